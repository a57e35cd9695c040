// The field map's header stands alone; its behaviour is tested with the fields in FieldTest.cpp.
#include "common/objects/FieldMap.h"
