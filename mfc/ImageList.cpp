// CImageList over the common-controls image list, with the thread's drag-image calls.
#include "mfc/HandleMaps.h"

// Owns one common-controls image list handle and forwards image and drawing calls to it. Create or
// Attach fills the empty wrapper, and DeleteImageList or the destructor destroys the list. A drag
// starts with BeginDrag on a particular list; the calls that follow, from DragEnter to EndDrag, do
// not use m_hImageList but act on the drag image then in progress.
IMPLEMENT_DYNAMIC(CImageList, CObject)

CImageList::CImageList() : m_hImageList(nullptr)
{
}

CImageList::~CImageList()
{
    DeleteImageList();
}

BOOL CImageList::Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow)
{
    ASSERT(m_hImageList == nullptr);
    return AfxAttachCreated(*this, ImageList_Create(cx, cy, nFlags, nInitial, nGrow), &ImageList_Destroy);
}

BOOL CImageList::Attach(HIMAGELIST hImageList)
{
    if (hImageList == nullptr || m_hImageList != nullptr)
        return FALSE;
    m_hImageList = hImageList;
    return TRUE;
}

HIMAGELIST CImageList::Detach()
{
    const HIMAGELIST hImageList = m_hImageList;
    m_hImageList = nullptr;
    return hImageList;
}

BOOL CImageList::DeleteImageList()
{
    if (m_hImageList == nullptr)
        return FALSE;
    // The member is cleared before the list is destroyed, so the destructor cannot destroy it a
    // second time.
    return ImageList_Destroy(Detach());
}

int CImageList::GetImageCount() const
{
    ASSERT(m_hImageList != nullptr);
    return ImageList_GetImageCount(m_hImageList);
}

BOOL CImageList::GetImageInfo(int nImage, IMAGEINFO* pImageInfo) const
{
    ASSERT(m_hImageList != nullptr);
    return ImageList_GetImageInfo(m_hImageList, nImage, pImageInfo);
}

int CImageList::Add(CBitmap* pbmImage, CBitmap* pbmMask)
{
    ASSERT(m_hImageList != nullptr && pbmImage != nullptr);
    // The pixels are copied, so both bitmaps stay with the caller. The image count follows from
    // the width: a 64-pixel-wide bitmap added to a list of 16-pixel images gives four. Returns the
    // index of the first new image, or -1.
    return ImageList_Add(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()),
                         pbmMask != nullptr ? static_cast<HBITMAP>(pbmMask->GetSafeHandle()) : nullptr);
}

int CImageList::Add(CBitmap* pbmImage, COLORREF crMask)
{
    ASSERT(m_hImageList != nullptr && pbmImage != nullptr);
    return ImageList_AddMasked(m_hImageList, static_cast<HBITMAP>(pbmImage->GetSafeHandle()), crMask);
}

BOOL CImageList::Remove(int nImage)
{
    ASSERT(m_hImageList != nullptr);
    // Later images move down: after removing image 2, the former image 3 is image 2. An index of
    // -1 removes them all.
    return ImageList_Remove(m_hImageList, nImage);
}

BOOL CImageList::Draw(CDC* pDC, int nImage, POINT pt, UINT nStyle)
{
    ASSERT(m_hImageList != nullptr && pDC != nullptr);
    return ImageList_Draw(m_hImageList, nImage, pDC->m_hDC, pt.x, pt.y, nStyle);
}

BOOL CImageList::DrawIndirect(IMAGELISTDRAWPARAMS* pimldp)
{
    ASSERT(m_hImageList != nullptr);
    // The size and list fields of the caller's structure are overwritten; the other fields must
    // already be set.
    pimldp->cbSize = sizeof(IMAGELISTDRAWPARAMS);
    pimldp->himl = m_hImageList;
    return ImageList_DrawIndirect(pimldp);
}

BOOL CImageList::BeginDrag(int nImage, CPoint ptHotSpot)
{
    ASSERT(m_hImageList != nullptr);
    return ImageList_BeginDrag(m_hImageList, nImage, ptHotSpot.x, ptHotSpot.y);
}

BOOL CImageList::DragEnter(CWnd* pWndLock, CPoint point)
{
    // The point is relative to the window's upper-left corner, not its client area; with a null
    // window it is in screen coordinates. Updates to the window stay locked until DragLeave, which
    // must name the same window.
    return ImageList_DragEnter(pWndLock != nullptr ? pWndLock->m_hWnd : nullptr, point.x, point.y);
}

BOOL CImageList::DragMove(CPoint pt)
{
    return ImageList_DragMove(pt.x, pt.y);
}

BOOL CImageList::DragLeave(CWnd* pWndLock)
{
    return ImageList_DragLeave(pWndLock != nullptr ? pWndLock->m_hWnd : nullptr);
}

BOOL CImageList::DragShowNolock(BOOL bShow)
{
    return ImageList_DragShowNolock(bShow);
}

void CImageList::EndDrag()
{
    ImageList_EndDrag();
}
