// The framework's core in one include: strings, value types, objects, exceptions, files and archives.
#ifndef MFC_AFX_H
#define MFC_AFX_H

#include "mfc/afxobj.h"
#include "mfc/afxstr.h"
#include "mfc/afxtypes.h"

#endif // MFC_AFX_H
