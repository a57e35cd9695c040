// Fixture: the core root reaches afxstr.h.
#include "mfc/afxstr.h"
