// GDI wrappers: pens, brushes, fonts, bitmaps, regions, the device-context family and image lists.
// Each wrapper owns the handle it created or was given with Attach, and deletes it when destroyed; FromHandle
// answers a temporary that owns nothing and is deleted at the thread's next idle time. Members are thin: one
// handle assertion and one win32 call, whose result they return unchanged.
#ifndef MFC_AFXGDI_H
#define MFC_AFXGDI_H

#include "mfc/afx.h"

#include <commctrl.h>

class CBitmap;
class CDC;
class CWnd;

// ---------------------------------------------------------------------------------------------------------------
// GDI objects

class CGdiObject : public CObject
{
    DECLARE_DYNAMIC(CGdiObject)

public:
    CGdiObject();
    ~CGdiObject() override; // deletes an owned handle

    HGDIOBJ m_hObject; // owned unless this object is a temporary; null when empty

    operator HGDIOBJ() const { return m_hObject; }
    HGDIOBJ GetSafeHandle() const { return m_hObject; }
    static CGdiObject* FromHandle(HGDIOBJ hObject);

    BOOL Attach(HGDIOBJ hObject); // FALSE for null or when this object holds a handle already
    HGDIOBJ Detach();
    BOOL DeleteObject(); // FALSE when empty
    int GetObject(int nCount, LPVOID lpObject) const;
    UINT GetObjectType() const;
    BOOL CreateStockObject(int nIndex);
};

class CPen : public CGdiObject
{
    DECLARE_DYNAMIC(CPen)

public:
    CPen() = default;
    // NOTE: MFC's constructors throw a resource exception when creation fails; these leave the pen empty
    // (GetSafeHandle() null), which callers can test and which selects nothing.
    CPen(int nPenStyle, int nWidth, COLORREF crColor);
    CPen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0, const DWORD* lpStyle = nullptr);

    BOOL CreatePen(int nPenStyle, int nWidth, COLORREF crColor);
    BOOL CreatePen(int nPenStyle, int nWidth, const LOGBRUSH* pLogBrush, int nStyleCount = 0,
                   const DWORD* lpStyle = nullptr); // ExtCreatePen
    operator HPEN() const { return static_cast<HPEN>(m_hObject); }
    static CPen* FromHandle(HPEN hPen);
};

class CBrush : public CGdiObject
{
    DECLARE_DYNAMIC(CBrush)

public:
    CBrush() = default;
    explicit CBrush(COLORREF crColor); // a solid brush; empty when creation fails

    BOOL CreateSolidBrush(COLORREF crColor);
    BOOL CreateSysColorBrush(int nIndex);
    BOOL CreatePatternBrush(CBitmap* pBitmap);
    operator HBRUSH() const { return static_cast<HBRUSH>(m_hObject); }
    static CBrush* FromHandle(HBRUSH hBrush);
};

class CFont : public CGdiObject
{
    DECLARE_DYNAMIC(CFont)

public:
    CFont() = default;

    BOOL CreateFontIndirect(const LOGFONT* lpLogFont);
    int GetLogFont(LOGFONT* pLogFont) const; // the bytes GetObject copied; 0 on failure
    operator HFONT() const { return static_cast<HFONT>(m_hObject); }
    static CFont* FromHandle(HFONT hFont);
};

class CBitmap : public CGdiObject
{
    DECLARE_DYNAMIC(CBitmap)

public:
    CBitmap() = default;

    BOOL LoadBitmap(UINT nIDResource); // from AfxGetResourceHandle()
    BOOL LoadBitmap(LPCTSTR lpszResourceName);
    BOOL CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, const void* lpBits);
    BOOL CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight);
    int GetBitmap(BITMAP* pBitMap) const; // the bytes GetObject copied; 0 on failure
    operator HBITMAP() const { return static_cast<HBITMAP>(m_hObject); }
    static CBitmap* FromHandle(HBITMAP hBitmap);
};

class CRgn : public CGdiObject
{
    DECLARE_DYNAMIC(CRgn)

public:
    CRgn() = default;

    BOOL CreateRectRgn(int x1, int y1, int x2, int y2);
    BOOL CreateRectRgnIndirect(LPCRECT lpRect);
    void SetRectRgn(LPCRECT lpRect);
    int CombineRgn(const CRgn* pRgn1, const CRgn* pRgn2, int nCombineMode); // into this region
    int GetRgnBox(LPRECT lpRect) const;
    // GetRegionData: with a null buffer or a too small count the size needed in bytes; else the bytes written.
    int GetRegionData(LPRGNDATA lpRgnData, int nCount) const;
    BOOL PtInRegion(int x, int y) const;
    operator HRGN() const { return static_cast<HRGN>(m_hObject); }
    static CRgn* FromHandle(HRGN hRgn);
};

// ---------------------------------------------------------------------------------------------------------------
// Device contexts

// Output goes to m_hDC; queries (metrics, extents, device caps, current colours) read m_hAttribDC, as in MFC.
// Both name the same DC here: Attach and the creators set them together.
// NOTE: setters do not mirror a separate attribute DC (MFC's print-preview DC); nothing in the system makes one.
class CDC : public CObject
{
    DECLARE_DYNAMIC(CDC)

public:
    CDC();
    ~CDC() override; // deletes an owned DC (created here or attached)

    HDC m_hDC;       // output DC; owned unless this is a temporary or a paint/client/window DC
    HDC m_hAttribDC; // attribute DC; the same handle

    operator HDC() const { return m_hDC; }
    HDC GetSafeHdc() const { return m_hDC; }
    static CDC* FromHandle(HDC hDC);

    BOOL Attach(HDC hDC); // FALSE for null or when this object holds a DC already
    HDC Detach();
    BOOL DeleteDC();
    BOOL CreateCompatibleDC(CDC* pDC); // null: compatible with the screen
    BOOL CreateDC(LPCTSTR lpszDriverName, LPCTSTR lpszDeviceName, LPCTSTR lpszOutput, const void* lpInitData);
    int SaveDC();
    BOOL RestoreDC(int nSavedDC);

    // Selection answers what was selected before, as a temporary (null on failure).
    CPen* SelectObject(CPen* pPen);
    CBrush* SelectObject(CBrush* pBrush);
    CFont* SelectObject(CFont* pFont);
    CBitmap* SelectObject(CBitmap* pBitmap);
    int SelectObject(CRgn* pRgn);                  // a clipping region: answers the region type
    CGdiObject* SelectObject(CGdiObject* pObject); // any object but a region (e.g. one SelectStockObject answered)
    HGDIOBJ SelectObject(HGDIOBJ hObject);
    CGdiObject* SelectStockObject(int nIndex);

    COLORREF SetTextColor(COLORREF crColor);
    COLORREF GetTextColor() const;
    COLORREF SetBkColor(COLORREF crColor);
    COLORREF GetBkColor() const;
    int SetBkMode(int nBkMode);
    int GetBkMode() const;
    int SetStretchBltMode(int nStretchMode);
    int GetStretchBltMode() const;
    int GetDeviceCaps(int nIndex) const;

    int SetMapMode(int nMapMode);
    int GetMapMode() const;
    CSize SetWindowExt(int cx, int cy);
    CSize SetWindowExt(SIZE size);
    CSize GetWindowExt() const;
    CSize SetViewportExt(int cx, int cy);
    CSize SetViewportExt(SIZE size);
    CSize GetViewportExt() const;
    CPoint SetWindowOrg(int x, int y);
    CPoint SetWindowOrg(POINT point);
    CPoint GetWindowOrg() const;
    CPoint SetViewportOrg(int x, int y);
    CPoint SetViewportOrg(POINT point);
    CPoint GetViewportOrg() const;
    BOOL LPtoDP(LPPOINT lpPoints, int nCount = 1) const;
    BOOL LPtoDP(LPRECT lpRect) const;
    BOOL DPtoLP(LPPOINT lpPoints, int nCount = 1) const;
    BOOL DPtoLP(LPRECT lpRect) const;

    CPoint MoveTo(int x, int y);
    CPoint MoveTo(POINT point);
    BOOL LineTo(int x, int y);
    BOOL LineTo(POINT point);
    BOOL Rectangle(int x1, int y1, int x2, int y2);
    BOOL Rectangle(LPCRECT lpRect);
    BOOL Polygon(const POINT* lpPoints, int nCount);
    void FillRect(LPCRECT lpRect, CBrush* pBrush);
    void FrameRect(LPCRECT lpRect, CBrush* pBrush);
    // As MFC's: these paint with the background colour (ExtTextOut, ETO_OPAQUE) and leave it set to crColor (the
    // last colour drawn for Draw3dRect).
    void FillSolidRect(LPCRECT lpRect, COLORREF crColor);
    void FillSolidRect(int x, int y, int cx, int cy, COLORREF crColor);
    void Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight);
    void Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight);
    BOOL DrawFrameControl(LPRECT lpRect, UINT nType, UINT nState);
    BOOL DrawEdge(LPRECT lpRect, UINT nEdge, UINT nFlags);

    int DrawText(LPCTSTR lpszString, int nCount, LPRECT lpRect, UINT nFormat);
    int DrawText(const CString& str, LPRECT lpRect, UINT nFormat);
    BOOL TextOut(int x, int y, LPCTSTR lpszString, int nCount);
    BOOL TextOut(int x, int y, const CString& str);
    CSize GetTextExtent(LPCTSTR lpszString, int nCount) const;
    CSize GetTextExtent(const CString& str) const;
    BOOL GetTextMetrics(LPTEXTMETRIC lpMetrics) const;

    BOOL BeginPath();
    BOOL EndPath();
    BOOL CloseFigure();
    BOOL StrokePath();
    BOOL FillPath();
    BOOL StrokeAndFillPath();

    int SelectClipRgn(CRgn* pRgn); // null removes the clipping region
    int SelectClipRgn(CRgn* pRgn, int nMode);
    int ExcludeClipRect(int x1, int y1, int x2, int y2);
    int ExcludeClipRect(LPCRECT lpRect);
    int IntersectClipRect(int x1, int y1, int x2, int y2);
    int IntersectClipRect(LPCRECT lpRect);
    int GetClipBox(LPRECT lpRect) const;

    BOOL BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop);
    BOOL StretchBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, int nSrcWidth,
                    int nSrcHeight, DWORD dwRop);

    int StartDoc(LPDOCINFO lpDocInfo);
    int StartDoc(LPCTSTR lpszDocName);
    int StartPage();
    int EndPage();
    int EndDoc();
    int AbortDoc();
};

// BeginPaint/EndPaint around the object's life; the DC is empty when BeginPaint failed.
class CPaintDC : public CDC
{
    DECLARE_DYNAMIC(CPaintDC)

public:
    explicit CPaintDC(CWnd* pWnd);
    ~CPaintDC() override;

    PAINTSTRUCT m_ps; // what BeginPaint filled in

protected:
    HWND m_hWnd; // the painted window
};

// GetDC/ReleaseDC of the client area; a null window gives the screen DC.
class CClientDC : public CDC
{
    DECLARE_DYNAMIC(CClientDC)

public:
    explicit CClientDC(CWnd* pWnd);
    ~CClientDC() override;

protected:
    HWND m_hWnd; // the window whose DC this is; null for the screen
};

// GetWindowDC/ReleaseDC of the whole window; a null window gives the screen DC.
class CWindowDC : public CDC
{
    DECLARE_DYNAMIC(CWindowDC)

public:
    explicit CWindowDC(CWnd* pWnd);
    ~CWindowDC() override;

protected:
    HWND m_hWnd; // the window whose DC this is; null for the screen
};

// ---------------------------------------------------------------------------------------------------------------
// Image lists

class CImageList : public CObject
{
    DECLARE_DYNAMIC(CImageList)

public:
    CImageList();
    ~CImageList() override; // destroys an owned list

    HIMAGELIST m_hImageList; // owned; null when empty

    operator HIMAGELIST() const { return m_hImageList; }
    HIMAGELIST GetSafeHandle() const { return m_hImageList; }

    BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow);
    BOOL Attach(HIMAGELIST hImageList); // FALSE for null or when this object holds a list already
    HIMAGELIST Detach();
    BOOL DeleteImageList();

    int GetImageCount() const;
    BOOL GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const;
    int Add(CBitmap* pbmImage, CBitmap* pbmMask); // the index of the first new image; -1 on failure
    int Add(CBitmap* pbmImage, COLORREF crMask);  // ImageList_AddMasked
    BOOL Remove(int nImage);                      // -1 removes every image
    BOOL Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle);
    BOOL DrawIndirect(IMAGELISTDRAWPARAMS* pimldp);

    // Drag images (one per thread, as in win32). A null lock window means the desktop.
    BOOL BeginDrag(int nImage, CPoint ptHotSpot);
    static BOOL DragEnter(CWnd* pWndLock, CPoint point);
    static BOOL DragMove(CPoint pt);
    static BOOL DragLeave(CWnd* pWndLock);
    static BOOL DragShowNolock(BOOL bShow);
    static void EndDrag();
};

#endif
