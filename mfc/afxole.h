// OLE drag and drop: the drop target a window registers. It registers nothing with OLE and refuses every drop.
#ifndef MFC_AFXOLE_H
#define MFC_AFXOLE_H

#include "mfc/afxwin.h"

#include <ole2.h>
#include <oleidl.h>

class COleDataObject;

// The DROPEFFECT_ bits of a drop (MFC declares the type; the platform headers have only the values).
typedef DWORD DROPEFFECT;

// A window's OLE drop target. The five virtuals are the hooks of a drag over the registered window; the defaults
// refuse every drop.
// NOTE: Register answers FALSE and registers nothing with OLE, so no drag reaches the virtuals; Revoke only forgets
// the window. Code that needs drops to arrive cannot use this class as it is.
class COleDropTarget : public CCmdTarget
{
    DECLARE_DYNAMIC(COleDropTarget)

public:
    COleDropTarget();
    ~COleDropTarget() override;

    BOOL Register(CWnd* pWnd);
    virtual void Revoke();

    virtual DROPEFFECT OnDragEnter(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual DROPEFFECT OnDragOver(CWnd* pWnd, COleDataObject* pDataObject, DWORD dwKeyState, CPoint point);
    virtual BOOL OnDrop(CWnd* pWnd, COleDataObject* pDataObject, DROPEFFECT dropEffect, CPoint point);
    virtual void OnDragLeave(CWnd* pWnd);
    virtual DROPEFFECT OnDragScroll(CWnd* pWnd, DWORD dwKeyState, CPoint point);

protected:
    HWND m_hWnd; // the registered window; null while none is
};

#endif
