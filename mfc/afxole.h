// OLE drag and drop: the drop target a window registers. Placeholder until the OLE issue completes it.
#ifndef MFC_AFXOLE_H
#define MFC_AFXOLE_H

#include "mfc/afxwin.h"

#include <ole2.h>
#include <oleidl.h>

class COleDataObject;

// The DROPEFFECT_ bits of a drop (MFC declares the type; the platform headers have only the values).
typedef DWORD DROPEFFECT;

// A window's OLE drop target. The five virtuals are called while a drag passes over the registered window; the
// defaults refuse every drop.
// NOTE: placeholder: Register answers FALSE (nothing is registered with OLE) and the virtuals are never called,
// until the OLE issue replaces this class with the real one.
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
