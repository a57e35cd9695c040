// The image-strip loader of the demonstration program.
#include "demo/ImageStrip.h"

#include "mfc/afxwin.h"

#include <commctrl.h>

bool LoadImageStrip(CImageList& list, UINT bitmapId, COLORREF mask)
{
    if (list.GetSafeHandle() != nullptr)
        return false;
    // A DIB section: a true-colour picture cannot be selected into a DC compatible with the 32-bit screen as a
    // device-dependent bitmap of its own depth.
    HANDLE hImage =
        LoadImageA(AfxGetResourceHandle(), MAKEINTRESOURCEA(bitmapId), IMAGE_BITMAP, 0, 0, LR_CREATEDIBSECTION);
    if (hImage == nullptr)
        return false;
    CBitmap bitmap;
    bitmap.Attach(hImage);
    BITMAP info = {};
    if (bitmap.GetBitmap(&info) == 0 || info.bmHeight <= 0 || info.bmWidth < info.bmHeight)
        return false;
    const int side = info.bmHeight;
    const int count = info.bmWidth / side;
    if (!list.Create(side, side, ILC_COLOR32 | ILC_MASK, count, 0))
        return false;
    if (list.Add(&bitmap, mask) < 0)
    {
        list.DeleteImageList();
        return false;
    }
    return true;
}
