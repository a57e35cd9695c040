// Fixture: the data side.
#include "mfc/afx.h"
#include "mfc/afxstr.h"
// #include "mfc/afxwin.h" in a comment is no include
#include <windows.h>
