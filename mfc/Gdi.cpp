// GDI object wrappers: pens, brushes, fonts, bitmaps and regions.
#include "mfc/HandleMaps.h"

// Wraps GDI handles in objects that hold at most one handle each and delete it on destruction.
// Creating members send a fresh handle through AttachCreated to Attach, which takes it only into
// an empty wrapper; Detach gives it up and DeleteObject frees it. The FromHandle functions work
// differently: they find or make a temporary wrapper in the current thread's handle maps. Queries
// and region operations pass m_hObject on to GDI.
IMPLEMENT_DYNAMIC(CGdiObject, CObject)
IMPLEMENT_DYNAMIC(CPen, CGdiObject)
IMPLEMENT_DYNAMIC(CBrush, CGdiObject)
IMPLEMENT_DYNAMIC(CFont, CGdiObject)
IMPLEMENT_DYNAMIC(CBitmap, CGdiObject)
IMPLEMENT_DYNAMIC(CRgn, CGdiObject)

namespace
{

// A failed creation arrives here as null: Attach refuses it, there is nothing to destroy, and the
// creating member returns FALSE.
BOOL AttachCreated(CGdiObject& object, HGDIOBJ hCreated)
{
    return AfxAttachCreated(object, hCreated, &::DeleteObject);
}

} // namespace

CGdiObject::CGdiObject() : m_hObject(nullptr)
{
}

CGdiObject::~CGdiObject()
{
    // Whatever handle is still held dies with the wrapper, so code that only borrows a handle must
    // call Detach or clear m_hObject first.
    DeleteObject();
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    // The lookup covers temporaries only, so a handle created by a permanent wrapper yields a
    // different object here. The thread's maps own the result: callers must not delete it or keep
    // it past AfxDeleteTempMaps.
    return AfxGdiObjectFromHandle<CGdiObject>(hObject);
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // Refusing a second handle keeps the first from being overwritten and leaked. On FALSE the
    // caller still owns hObject.
    if (hObject == nullptr || m_hObject != nullptr)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    const HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

BOOL CGdiObject::DeleteObject()
{
    if (m_hObject == nullptr)
        return FALSE;
    // Detach runs first, so the wrapper is empty whatever GDI answers, and a second call returns
    // FALSE without reaching GDI.
    return ::DeleteObject(Detach()); // a stock object ignores the deletion
}

int CGdiObject::GetObject(int nCount, LPVOID lpObject) const
{
    ASSERT(m_hObject != nullptr);
    return ::GetObjectA(m_hObject, nCount, lpObject);
}

UINT CGdiObject::GetObjectType() const
{
    return static_cast<UINT>(::GetObjectType(m_hObject));
}

BOOL CGdiObject::CreateStockObject(int nIndex)
{
    ASSERT(m_hObject == nullptr); // a stock handle needs no deletion when refused
    return Attach(::GetStockObject(nIndex));
}

CPen::CPen(int nPenStyle, int nWidth, COLORREF crColor)
{
    // A constructor cannot return the result, so after a failure m_hObject is simply null and the
    // caller has to test for that.
    CreatePen(nPenStyle, nWidth, crColor);
}

CPen::CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    CreatePen(nPenStyle, nWidth, pLogBrush, nStyleCount, lpStyle);
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, COLORREF crColor)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreatePen(nPenStyle, nWidth, crColor));
}

BOOL CPen::CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount, const DWORD* lpStyle)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::ExtCreatePen(static_cast<DWORD>(nPenStyle), static_cast<DWORD>(nWidth), pLogBrush,
                                               static_cast<DWORD>(nStyleCount), lpStyle));
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return AfxGdiObjectFromHandle<CPen>(hPen);
}

CBrush::CBrush(COLORREF crColor)
{
    CreateSolidBrush(crColor);
}

BOOL CBrush::CreateSolidBrush(COLORREF crColor)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreateSolidBrush(crColor));
}

BOOL CBrush::CreateSysColorBrush(int nIndex)
{
    ASSERT(m_hObject == nullptr); // a stock handle needs no deletion when refused
    return Attach(::GetSysColorBrush(nIndex));
}

BOOL CBrush::CreatePatternBrush(CBitmap* pBitmap)
{
    ASSERT(pBitmap != nullptr);
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreatePatternBrush(static_cast<HBITMAP>(pBitmap->GetSafeHandle())));
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return AfxGdiObjectFromHandle<CBrush>(hBrush);
}

BOOL CFont::CreateFontIndirect(const LOGFONT* lpLogFont)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreateFontIndirectA(lpLogFont));
}

int CFont::GetLogFont(LOGFONT* pLogFont) const
{
    // Returns the number of bytes GDI stored, or 0 on failure. GetObject goes to the ANSI call, so
    // LOGFONT must be the ANSI structure here.
    return GetObject(sizeof(LOGFONT), pLogFont);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return AfxGdiObjectFromHandle<CFont>(hFont);
}

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::LoadBitmapA(AfxGetResourceHandle(), MAKEINTRESOURCEA(nIDResource)));
}

BOOL CBitmap::LoadBitmap(LPCTSTR lpszResourceName)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::LoadBitmapA(AfxGetResourceHandle(), lpszResourceName));
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    ASSERT(pDC != nullptr);
    ASSERT(m_hObject == nullptr);
    // The colour format follows what is selected into pDC. A fresh memory DC holds a monochrome
    // bitmap, so passing one gives a monochrome result; pass the screen or window DC for colour.
    return AttachCreated(*this, ::CreateCompatibleBitmap(pDC->m_hDC, nWidth, nHeight));
}

int CBitmap::GetBitmap(BITMAP* pBitMap) const
{
    return GetObject(sizeof(BITMAP), pBitMap);
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return AfxGdiObjectFromHandle<CBitmap>(hBitmap);
}

BOOL CRgn::CreateRectRgn(int x1, int y1, int x2, int y2)
{
    ASSERT(m_hObject == nullptr);
    // The right and bottom edges lie outside the region: with corners 0, 0, 10, 10 the point (9,
    // 9) is inside and (10, 10) is not.
    return AttachCreated(*this, ::CreateRectRgn(x1, y1, x2, y2));
}

BOOL CRgn::CreateRectRgnIndirect(LPCRECT lpRect)
{
    ASSERT(m_hObject == nullptr);
    return AttachCreated(*this, ::CreateRectRgnIndirect(lpRect));
}

void CRgn::SetRectRgn(LPCRECT lpRect)
{
    ASSERT(m_hObject != nullptr);
    ::SetRectRgn(static_cast<HRGN>(m_hObject), lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CRgn::CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode)
{
    ASSERT(m_hObject != nullptr && pRgn1 != nullptr);
    // GDI writes the result into an existing region, hence the assertion on m_hObject; this object
    // may also be one of the sources. A null pRgn2 suits RGN_COPY, which reads only the first
    // source. The result is the region's complexity, or ERROR.
    return ::CombineRgn(static_cast<HRGN>(m_hObject), static_cast<HRGN>(pRgn1->m_hObject),
                        pRgn2 != nullptr ? static_cast<HRGN>(pRgn2->m_hObject) : nullptr, nCombineMode);
}

int CRgn::GetRgnBox(LPRECT lpRect) const
{
    ASSERT(m_hObject != nullptr);
    return ::GetRgnBox(static_cast<HRGN>(m_hObject), lpRect);
}

int CRgn::GetRegionData(LPRGNDATA lpRgnData, int nCount) const
{
    ASSERT(m_hObject != nullptr);
    // With a null lpRgnData the call returns the buffer size needed, so callers usually call
    // twice: once to size the buffer, once to fill it.
    return static_cast<int>(::GetRegionData(static_cast<HRGN>(m_hObject), static_cast<DWORD>(nCount), lpRgnData));
}

BOOL CRgn::PtInRegion(int x, int y) const
{
    ASSERT(m_hObject != nullptr);
    return ::PtInRegion(static_cast<HRGN>(m_hObject), x, y);
}

CRgn* CRgn::FromHandle(HRGN hRgn)
{
    return AfxGdiObjectFromHandle<CRgn>(hRgn);
}
