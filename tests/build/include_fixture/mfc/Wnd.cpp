// Fixture: a windowing source.
#include "mfc/afxwin.h"

#include "common/base/Value.h"
