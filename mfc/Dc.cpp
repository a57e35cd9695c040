// The device-context family: CDC and the paint, client and window DCs.
#include "mfc/HandleMaps.h"

// Wraps GDI device contexts in objects that own their handle. CDC forwards drawing, mapping,
// clipping, path and printing calls to GDI: output and settings go through m_hDC, while attribute
// queries mostly go through m_hAttribDC, and Attach and Detach set and clear both together.
// Overloads taking a rectangle, point or string unpack it and call the basic form, which asserts
// that a handle is present. The paint, client and window classes obtain their DC in the
// constructor and give it back in the destructor with the call that matches its origin.
IMPLEMENT_DYNAMIC(CDC, CObject)
IMPLEMENT_DYNAMIC(CPaintDC, CDC)
IMPLEMENT_DYNAMIC(CClientDC, CDC)
IMPLEMENT_DYNAMIC(CWindowDC, CDC)

namespace
{

// Hands ::DeleteDC along with the new handle, because a DC that was created is deleted, whereas
// one from GetDC is released.
BOOL AttachCreated(CDC& dc, HDC hCreated)
{
    return AfxAttachCreated(dc, hCreated, &::DeleteDC);
}

} // namespace

CDC::CDC() : m_hDC(nullptr), m_hAttribDC(nullptr)
{
}

// Deletes a handle that is still held. A derived class with a borrowed DC must therefore detach in
// its own destructor, which runs before this one.
CDC::~CDC()
{
    if (m_hDC != nullptr)
        ::DeleteDC(Detach());
}

// Searches the temporary map first, so repeated calls with one handle give the same object as long
// as its entry lasts. Null in gives null out.
CDC* CDC::FromHandle(HDC hDC)
{
    if (hDC == nullptr)
        return nullptr;
    CTempMap<CDC, HDC>& temps = AfxGetHandleMaps().m_tempDCs;
    CDC* pDC = temps.Find<CDC>(hDC);
    if (pDC == nullptr)
    {
        pDC = new CDC;
        pDC->m_hDC = pDC->m_hAttribDC = hDC;
        temps.Add(hDC, pDC);
    }
    return pDC;
}

// Refuses null, and refuses to replace a handle already held, since the old one would be lost
// without being freed.
BOOL CDC::Attach(HDC hDC)
{
    if (hDC == nullptr || m_hDC != nullptr)
        return FALSE;
    m_hDC = m_hAttribDC = hDC;
    return TRUE;
}

// Gives up the handle without freeing it. Used as an argument to a freeing call, it empties the
// object before the handle becomes invalid.
HDC CDC::Detach()
{
    const HDC hDC = m_hDC;
    m_hDC = m_hAttribDC = nullptr;
    return hDC;
}

BOOL CDC::DeleteDC()
{
    if (m_hDC == nullptr)
        return FALSE;
    return ::DeleteDC(Detach());
}

// A null pDC gives a memory DC compatible with the screen. The new DC starts with a 1 by 1
// monochrome bitmap, so a larger one has to be selected before drawing into it is useful.
BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    ASSERT(m_hDC == nullptr);
    return AttachCreated(*this, ::CreateCompatibleDC(pDC != nullptr ? pDC->m_hDC : nullptr));
}

BOOL CDC::CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData)
{
    ASSERT(m_hDC == nullptr);
    return AttachCreated(
        *this, ::CreateDCA(lpszDriverName, lpszDeviceName, lpszOutput, static_cast<const DEVMODEA*>(lpInitData)));
}

int CDC::SaveDC()
{
    ASSERT(m_hDC != nullptr);
    return ::SaveDC(m_hDC);
}

// A positive value is a level returned by SaveDC; a negative one counts back, so -1 undoes the
// latest save. Levels above the restored one are discarded.
BOOL CDC::RestoreDC(int nSavedDC)
{
    ASSERT(m_hDC != nullptr);
    return ::RestoreDC(m_hDC, nSavedDC);
}

// Returns a wrapper for the pen selected until now. Select that one back before deleting the new
// pen, because a GDI object must not be deleted while it is selected in a DC.
CPen* CDC::SelectObject(CPen* pPen)
{
    ASSERT(m_hDC != nullptr && pPen != nullptr);
    return CPen::FromHandle(static_cast<HPEN>(::SelectObject(m_hDC, pPen->m_hObject)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    ASSERT(m_hDC != nullptr && pBrush != nullptr);
    return CBrush::FromHandle(static_cast<HBRUSH>(::SelectObject(m_hDC, pBrush->m_hObject)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    ASSERT(m_hDC != nullptr && pFont != nullptr);
    return CFont::FromHandle(static_cast<HFONT>(::SelectObject(m_hDC, pFont->m_hObject)));
}

// GDI accepts a bitmap only in a memory DC, and in just one DC at a time.
CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    ASSERT(m_hDC != nullptr && pBitmap != nullptr);
    return CBitmap::FromHandle(static_cast<HBITMAP>(::SelectObject(m_hDC, pBitmap->m_hObject)));
}

// Unlike the other overloads, this returns the region's complexity code and not the previous
// object. GDI clips to a copy, so the caller may reuse or delete the region.
int CDC::SelectObject(CRgn* pRgn)
{
    ASSERT(m_hDC != nullptr && pRgn != nullptr);
    return ::SelectClipRgn(m_hDC, static_cast<HRGN>(pRgn->m_hObject));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    ASSERT(m_hDC != nullptr && pObject != nullptr);
    return CGdiObject::FromHandle(::SelectObject(m_hDC, pObject->m_hObject));
}

HGDIOBJ CDC::SelectObject(HGDIOBJ hObject)
{
    ASSERT(m_hDC != nullptr);
    return ::SelectObject(m_hDC, hObject);
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    ASSERT(m_hDC != nullptr);
    return CGdiObject::FromHandle(::SelectObject(m_hDC, ::GetStockObject(nIndex)));
}

COLORREF CDC::SetTextColor(COLORREF crColor)
{
    ASSERT(m_hDC != nullptr);
    return ::SetTextColor(m_hDC, crColor);
}

COLORREF CDC::GetTextColor() const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetTextColor(m_hAttribDC);
}

COLORREF CDC::SetBkColor(COLORREF crColor)
{
    ASSERT(m_hDC != nullptr);
    return ::SetBkColor(m_hDC, crColor);
}

COLORREF CDC::GetBkColor() const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetBkColor(m_hAttribDC);
}

int CDC::SetBkMode(int nBkMode)
{
    ASSERT(m_hDC != nullptr);
    return ::SetBkMode(m_hDC, nBkMode);
}

int CDC::GetBkMode() const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetBkMode(m_hAttribDC);
}

int CDC::SetStretchBltMode(int nStretchMode)
{
    ASSERT(m_hDC != nullptr);
    return ::SetStretchBltMode(m_hDC, nStretchMode);
}

int CDC::GetStretchBltMode() const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetStretchBltMode(m_hAttribDC);
}

int CDC::GetDeviceCaps(int nIndex) const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetDeviceCaps(m_hAttribDC, nIndex);
}

int CDC::SetMapMode(int nMapMode)
{
    ASSERT(m_hDC != nullptr);
    return ::SetMapMode(m_hDC, nMapMode);
}

int CDC::GetMapMode() const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetMapMode(m_hAttribDC);
}

// Returns the previous extent. Extents count only in MM_ISOTROPIC and MM_ANISOTROPIC; the fixed
// mapping modes ignore the call.
CSize CDC::SetWindowExt(int cx, int cy)
{
    ASSERT(m_hDC != nullptr);
    SIZE old = {0, 0};
    ::SetWindowExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CSize CDC::SetWindowExt(SIZE size)
{
    return SetWindowExt(size.cx, size.cy);
}

CSize CDC::GetWindowExt() const
{
    ASSERT(m_hAttribDC != nullptr);
    SIZE size = {0, 0};
    ::GetWindowExtEx(m_hAttribDC, &size);
    return CSize(size);
}

// In MM_ISOTROPIC set the window extent first, because Windows adjusts the viewport extent to keep
// the units of both axes equal.
CSize CDC::SetViewportExt(int cx, int cy)
{
    ASSERT(m_hDC != nullptr);
    SIZE old = {0, 0};
    ::SetViewportExtEx(m_hDC, cx, cy, &old);
    return CSize(old);
}

CSize CDC::SetViewportExt(SIZE size)
{
    return SetViewportExt(size.cx, size.cy);
}

CSize CDC::GetViewportExt() const
{
    ASSERT(m_hAttribDC != nullptr);
    SIZE size = {0, 0};
    ::GetViewportExtEx(m_hAttribDC, &size);
    return CSize(size);
}

// The point is in logical units, whereas SetViewportOrg takes device units. In MM_TEXT with window
// origin 10, 0 and viewport origin 0, 0, logical x 10 lands on device x 0.
CPoint CDC::SetWindowOrg(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    POINT old = {0, 0};
    ::SetWindowOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::SetWindowOrg(POINT point)
{
    return SetWindowOrg(point.x, point.y);
}

CPoint CDC::GetWindowOrg() const
{
    ASSERT(m_hAttribDC != nullptr);
    POINT point = {0, 0};
    ::GetWindowOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

CPoint CDC::SetViewportOrg(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    POINT old = {0, 0};
    ::SetViewportOrgEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::SetViewportOrg(POINT point)
{
    return SetViewportOrg(point.x, point.y);
}

CPoint CDC::GetViewportOrg() const
{
    ASSERT(m_hAttribDC != nullptr);
    POINT point = {0, 0};
    ::GetViewportOrgEx(m_hAttribDC, &point);
    return CPoint(point);
}

BOOL CDC::LPtoDP(LPPOINT lpPoints, int nCount) const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::LPtoDP(m_hAttribDC, lpPoints, nCount);
}

// A RECT is laid out like two POINTs, top left then bottom right, so a count of 2 converts it in
// place. If the mapping flips an axis, the edges on that axis come out in reverse order.
BOOL CDC::LPtoDP(LPRECT lpRect) const
{
    return LPtoDP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

BOOL CDC::DPtoLP(LPPOINT lpPoints, int nCount) const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::DPtoLP(m_hAttribDC, lpPoints, nCount);
}

BOOL CDC::DPtoLP(LPRECT lpRect) const
{
    return DPtoLP(reinterpret_cast<LPPOINT>(lpRect), 2);
}

CPoint CDC::MoveTo(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    POINT old = {0, 0};
    ::MoveToEx(m_hDC, x, y, &old);
    return CPoint(old);
}

CPoint CDC::MoveTo(POINT point)
{
    return MoveTo(point.x, point.y);
}

// Draws from the current position up to, but not including, the end point, which then becomes the
// current position.
BOOL CDC::LineTo(int x, int y)
{
    ASSERT(m_hDC != nullptr);
    return ::LineTo(m_hDC, x, y);
}

BOOL CDC::LineTo(POINT point)
{
    return LineTo(point.x, point.y);
}

BOOL CDC::Rectangle(int x1, int y1, int x2, int y2)
{
    ASSERT(m_hDC != nullptr);
    return ::Rectangle(m_hDC, x1, y1, x2, y2);
}

BOOL CDC::Rectangle(LPCRECT lpRect)
{
    return Rectangle(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

// GDI joins the last point to the first, so the start need not be repeated.
BOOL CDC::Polygon(const POINT* lpPoints, int nCount)
{
    ASSERT(m_hDC != nullptr);
    return ::Polygon(m_hDC, lpPoints, nCount);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    ASSERT(m_hDC != nullptr && pBrush != nullptr);
    ::FillRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

void CDC::FrameRect(LPCRECT lpRect, CBrush* pBrush)
{
    ASSERT(m_hDC != nullptr && pBrush != nullptr);
    ::FrameRect(m_hDC, lpRect, static_cast<HBRUSH>(pBrush->m_hObject));
}

// Fills by writing an empty text with an opaque background, which needs no brush. The DC's
// background colour remains crColor afterwards.
void CDC::FillSolidRect(LPCRECT lpRect, COLORREF crColor)
{
    ASSERT(m_hDC != nullptr);
    ::SetBkColor(m_hDC, crColor);
    ::ExtTextOutA(m_hDC, 0, 0, ETO_OPAQUE, lpRect, nullptr, 0, nullptr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor)
{
    // The right and bottom edges are exclusive: x 10 with cx 5 gives right 15 and fills pixels 10
    // to 14.
    const RECT rect = {x, y, x + cx, y + cy};
    FillSolidRect(&rect, crColor);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    Draw3dRect(lpRect->left, lpRect->top, lpRect->right - lpRect->left, lpRect->bottom - lpRect->top, clrTopLeft,
               clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // Top and left edges in one colour, bottom and right in the other, one pixel each.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    // The first two strips stop one pixel short. For 10 by 10 at 0, 0 they cover 0 to 8, while the
    // other two run from 0 to 9, so the corners 9, 0 and 0, 9 take clrBottomRight.
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

BOOL CDC::DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState)
{
    ASSERT(m_hDC != nullptr);
    return ::DrawFrameControl(m_hDC, lpRect, nType, nState);
}

BOOL CDC::DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags)
{
    ASSERT(m_hDC != nullptr);
    return ::DrawEdge(m_hDC, lpRect, nEdge, nFlags);
}

// A count of -1 means the text ends at its null character. With DT_CALCRECT nothing is drawn and
// lpRect is resized to fit the text.
int CDC::DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat)
{
    ASSERT(m_hDC != nullptr);
    return ::DrawTextA(m_hDC, lpszString, nCount, lpRect, nFormat);
}

int CDC::DrawText(const CString& str, LPRECT lpRect, UINT nFormat)
{
    return DrawText(str, str.GetLength(), lpRect, nFormat);
}

BOOL CDC::TextOut(int x, int y, LPCTSTR lpszString, int nCount)
{
    ASSERT(m_hDC != nullptr);
    return ::TextOutA(m_hDC, x, y, lpszString, nCount);
}

BOOL CDC::TextOut(int x, int y, const CString& str)
{
    return TextOut(x, y, str, str.GetLength());
}

// Measures with the font selected in the DC, so select the font first.
CSize CDC::GetTextExtent(LPCTSTR lpszString, int nCount) const
{
    ASSERT(m_hAttribDC != nullptr);
    SIZE size = {0, 0};
    ::GetTextExtentPoint32A(m_hAttribDC, lpszString, nCount, &size);
    return CSize(size);
}

CSize CDC::GetTextExtent(const CString& str) const
{
    return GetTextExtent(str, str.GetLength());
}

BOOL CDC::GetTextMetrics(LPTEXTMETRIC lpMetrics) const
{
    ASSERT(m_hAttribDC != nullptr);
    return ::GetTextMetricsA(m_hAttribDC, lpMetrics);
}

// Drawing calls up to EndPath are recorded instead of drawn. Only a path closed off by EndPath can
// be stroked or filled, and doing so uses it up.
BOOL CDC::BeginPath()
{
    ASSERT(m_hDC != nullptr);
    return ::BeginPath(m_hDC);
}

BOOL CDC::EndPath()
{
    ASSERT(m_hDC != nullptr);
    return ::EndPath(m_hDC);
}

BOOL CDC::CloseFigure()
{
    ASSERT(m_hDC != nullptr);
    return ::CloseFigure(m_hDC);
}

BOOL CDC::StrokePath()
{
    ASSERT(m_hDC != nullptr);
    return ::StrokePath(m_hDC);
}

// Closes open figures before filling, whereas StrokePath leaves them open.
BOOL CDC::FillPath()
{
    ASSERT(m_hDC != nullptr);
    return ::FillPath(m_hDC);
}

BOOL CDC::StrokeAndFillPath()
{
    ASSERT(m_hDC != nullptr);
    return ::StrokeAndFillPath(m_hDC);
}

// A null region removes the clipping. Region coordinates are device units, not logical ones.
int CDC::SelectClipRgn(CRgn* pRgn)
{
    ASSERT(m_hDC != nullptr);
    return ::SelectClipRgn(m_hDC, pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr);
}

// GDI accepts a null region only with RGN_COPY, which resets the clipping.
int CDC::SelectClipRgn(CRgn* pRgn, int nMode)
{
    ASSERT(m_hDC != nullptr);
    return ::ExtSelectClipRgn(m_hDC, pRgn != nullptr ? static_cast<HRGN>(pRgn->m_hObject) : nullptr, nMode);
}

int CDC::ExcludeClipRect(int x1, int y1, int x2, int y2)
{
    ASSERT(m_hDC != nullptr);
    return ::ExcludeClipRect(m_hDC, x1, y1, x2, y2);
}

int CDC::ExcludeClipRect(LPCRECT lpRect)
{
    return ExcludeClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::IntersectClipRect(int x1, int y1, int x2, int y2)
{
    ASSERT(m_hDC != nullptr);
    return ::IntersectClipRect(m_hDC, x1, y1, x2, y2);
}

int CDC::IntersectClipRect(LPCRECT lpRect)
{
    return IntersectClipRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

int CDC::GetClipBox(LPRECT lpRect) const
{
    ASSERT(m_hDC != nullptr);
    return ::GetClipBox(m_hDC, lpRect);
}

// A null pSrcDC suits raster operations that use no source, such as PATCOPY.
BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    ASSERT(m_hDC != nullptr);
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

// Opposite signs in source and destination sizes mirror the image. When shrinking, the mode from
// SetStretchBltMode decides what happens to the surplus pixels.
BOOL CDC::StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                     int nSrcHeight, DWORD dwRop)
{
    ASSERT(m_hDC != nullptr);
    return ::StretchBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC != nullptr ? pSrcDC->m_hDC : nullptr, xSrc, ySrc,
                        nSrcWidth, nSrcHeight, dwRop);
}

// Starts the print job. StartPage and EndPage then enclose each page, and EndDoc finishes the job
// or AbortDoc cancels it.
int CDC::StartDoc(LPDOCINFO lpDocInfo)
{
    ASSERT(m_hDC != nullptr);
    return ::StartDocA(m_hDC, lpDocInfo);
}

int CDC::StartDoc(LPCTSTR lpszDocName)
{
    // The zeroed output name sends the job to the device this DC was made for.
    DOCINFOA info = {};
    info.cbSize = sizeof(info);
    info.lpszDocName = lpszDocName;
    return StartDoc(&info);
}

int CDC::StartPage()
{
    ASSERT(m_hDC != nullptr);
    return ::StartPage(m_hDC);
}

int CDC::EndPage()
{
    ASSERT(m_hDC != nullptr);
    return ::EndPage(m_hDC);
}

int CDC::EndDoc()
{
    ASSERT(m_hDC != nullptr);
    return ::EndDoc(m_hDC);
}

int CDC::AbortDoc()
{
    ASSERT(m_hDC != nullptr);
    return ::AbortDoc(m_hDC);
}

// ---------------------------------------------------------------------------------------------------------------

CPaintDC::CPaintDC(CWnd* pWnd) : m_ps(), m_hWnd(pWnd->m_hWnd)
{
    ASSERT(m_hWnd != nullptr);
    // If BeginPaint yields null, Attach refuses it and the object stays without a DC.
    Attach(::BeginPaint(m_hWnd, &m_ps));
}

CPaintDC::~CPaintDC()
{
    // EndPaint also when BeginPaint answered no DC: it validates the update region either way.
    ::EndPaint(m_hWnd, &m_ps);
    // EndPaint has already released the DC, so the handle is just dropped; otherwise the base
    // destructor would try to delete it.
    Detach();
}

// A null window gives a DC for the whole screen.
CClientDC::CClientDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetDC(m_hWnd));
}

CClientDC::~CClientDC()
{
    // The DC goes back with the same window handle it was obtained for. Detach runs before the
    // release, which leaves the base destructor nothing to delete.
    if (m_hDC != nullptr)
        ::ReleaseDC(m_hWnd, Detach());
}

// The DC covers the entire window, title bar and borders included, with its origin at the window's
// top left corner.
CWindowDC::CWindowDC(CWnd* pWnd) : m_hWnd(pWnd != nullptr ? pWnd->m_hWnd : nullptr)
{
    Attach(::GetWindowDC(m_hWnd));
}

CWindowDC::~CWindowDC()
{
    if (m_hDC != nullptr)
        ::ReleaseDC(m_hWnd, Detach());
}
