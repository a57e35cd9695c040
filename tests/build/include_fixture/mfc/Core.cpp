// Fixture: a source of the core target.
#include "mfc/afxstr.h"
#include "mfc/afxwin.h"
