// CToolBar: the toolbar control with buttons from a TOOLBAR resource, idle button states and fly-by prompts.
#include "mfc/afxext.h"

#include <cstring>
#include <vector>

// Drives a toolbar control whose buttons and image strip come from a TOOLBAR resource and a bitmap
// of the same name. LoadToolBar parses the resource, then sets the sizes, the bitmap and the
// buttons in that order. The control holds the button list and states, while the object keeps the
// sizes and owns the bitmap the control draws from. At idle time OnUpdateCmdUI walks the buttons
// and lets CToolCmdUI change their states; hot item changes send prompts to the dock site.
IMPLEMENT_DYNAMIC(CToolBar, CControlBar)

namespace
{

const WORD kToolBarResourceVersion = 1;
const int kButtonExtraPx = 7;   // a button is its image plus this much, each way
const int kBarPaddingPx = 2;    // above and below the buttons
const int kDefaultImagePx = 16; // image size before a resource gave one

// The TOOLBAR resource comes in two layouts: the Microsoft compiler's (WORD version 1, width, height, count, then
// count WORD ids) and the GNU windres one (DWORD width, height, count, then count DWORD ids, no version). Both are
// read; a resource that fits neither is refused.
bool ParseToolBarResource(const BYTE* pData, DWORD cbData, CSize& sizeImage, std::vector<UINT>& ids)
{
    WORD words[4] = {};
    if (cbData >= sizeof(words))
    {
        std::memcpy(words, pData, sizeof(words));
        // The two layouts are told apart by the first words. A windres resource with width 16
        // starts with the words 16 and 0, so the version test fails; with width 1 it starts with 1
        // and 0, and the zero width fails.
        if (words[0] == kToolBarResourceVersion && words[1] != 0 && words[2] != 0 &&
            cbData >= sizeof(words) + words[3] * sizeof(WORD))
        {
            sizeImage = CSize(words[1], words[2]);
            const WORD* pItems = reinterpret_cast<const WORD*>(pData + sizeof(words));
            ids.assign(pItems, pItems + words[3]);
            return true;
        }
    }
    DWORD dwords[3] = {};
    if (cbData < sizeof(dwords))
        return false;
    std::memcpy(dwords, pData, sizeof(dwords));
    // The count is held against the space left before it is multiplied, so the product cannot
    // overflow. This layout must fill the resource exactly: three ids need 12 + 12 = 24 bytes. The
    // limit of 0xFFFF lets the sizes fit the WORD halves sent to the control.
    if (dwords[0] == 0 || dwords[1] == 0 || dwords[0] > 0xFFFF || dwords[1] > 0xFFFF ||
        dwords[2] > (cbData - sizeof(dwords)) / sizeof(DWORD) || cbData != sizeof(dwords) + dwords[2] * sizeof(DWORD))
        return false;
    sizeImage = CSize(static_cast<int>(dwords[0]), static_cast<int>(dwords[1]));
    ids.resize(dwords[2]);
    for (DWORD i = 0; i < dwords[2]; ++i)
    {
        DWORD id = 0;
        // Copied byte by byte, so the data needs no DWORD alignment.
        std::memcpy(&id, pData + sizeof(dwords) + i * sizeof(DWORD), sizeof(id));
        ids[i] = id;
    }
    return true;
}

// The update state of one button; it changes the control's state only when the handler's answer differs.
class CToolCmdUI : public CCmdUI
{
public:
    void Enable(BOOL bOn) override
    {
        m_bEnableChanged = TRUE;
        ChangeState(TBSTATE_ENABLED, bOn ? TBSTATE_ENABLED : 0);
    }
    void SetCheck(int nCheck) override
    {
        // 1 means checked and 2 indeterminate; any other value clears both bits, so the two are
        // never set together.
        ChangeState(TBSTATE_CHECKED | TBSTATE_INDETERMINATE,
                    nCheck == 1 ? TBSTATE_CHECKED : (nCheck == 2 ? TBSTATE_INDETERMINATE : 0));
    }
    void SetText(LPCTSTR) override {} // buttons show no text

private:
    // Replaces only the bits in mask and keeps the others: an enabled button (4) that gets checked
    // (1) goes to 5. The value must lie within the mask.
    void ChangeState(BYTE mask, BYTE value)
    {
        // The control looks the button up by command id, not by position, and answers -1 when it
        // has no such button.
        const LRESULT lState = m_pOther->SendMessage(TB_GETSTATE, m_nID);
        if (lState == -1)
            return;
        const BYTE oldState = static_cast<BYTE>(lState);
        const BYTE newState = static_cast<BYTE>((oldState & ~mask) | value);
        // Idle updates run often, and setting an equal state again would only cost messages and
        // repaints.
        if (newState != oldState)
            m_pOther->SendMessage(TB_SETSTATE, m_nID, MAKELONG(newState, 0));
    }
};

} // namespace

BEGIN_MESSAGE_MAP(CToolBar, CControlBar)
ON_NOTIFY_REFLECT(TBN_HOTITEMCHANGE, &CToolBar::OnHotItemChange)
END_MESSAGE_MAP()

CToolBar::CToolBar()
    : m_sizeButton(kDefaultImagePx + kButtonExtraPx, kDefaultImagePx + kButtonExtraPx),
      m_sizeImage(kDefaultImagePx, kDefaultImagePx), m_hbmImageWell(nullptr)
{
}

CToolBar::~CToolBar()
{
    DestroyWindow(); // the control lets go of the bitmap before it is deleted
    if (m_hbmImageWell != nullptr)
        DeleteObject(m_hbmImageWell);
}

BOOL CToolBar::Create(CWnd* pParentWnd, DWORD dwStyle, UINT nID)
{
    return CreateEx(pParentWnd, 0, dwStyle, CRect(0, 0, 0, 0), nID);
}

BOOL CToolBar::CreateEx(CWnd* pParentWnd, DWORD dwCtrlStyle, DWORD dwStyle, CRect rcBorders, UINT nID)
{
    if (pParentWnd == nullptr || pParentWnd->m_hWnd == nullptr)
        return FALSE;
    // Kept before the window is created, so that layout during creation already sees these
    // borders.
    m_rectBorders = rcBorders;
    DWORD dwWndStyle = SplitBarStyle(dwStyle);
    // The frame places the bar; the control must neither move nor size itself.
    dwWndStyle |= CCS_NOPARENTALIGN | CCS_NOMOVEY | CCS_NODIVIDER | CCS_NORESIZE | dwCtrlStyle;
    if ((m_dwStyle & CBRS_TOOLTIPS) != 0)
        dwWndStyle |= TBSTYLE_TOOLTIPS;
    if (!CWnd::CreateEx(0, TOOLBARCLASSNAME, nullptr, dwWndStyle, CRect(0, 0, 0, 0), pParentWnd, nID))
        return FALSE;
    // The control must know the structure size before any button is added.
    SendMessage(TB_BUTTONSTRUCTSIZE, sizeof(TBBUTTON));
    // Sends the sizes kept in the object, so a SetSizes call made before the window existed takes
    // effect now.
    SetSizes(m_sizeButton, m_sizeImage);
    return TRUE;
}

void CToolBar::SetSizes(SIZE sizeButton, SIZE sizeImage)
{
    m_sizeButton = sizeButton;
    m_sizeImage = sizeImage;
    // Without a window the sizes are only remembered; CreateEx passes them on later.
    if (m_hWnd == nullptr)
        return;
    SendMessage(TB_SETBITMAPSIZE, 0, MAKELONG(sizeImage.cx, sizeImage.cy));
    SendMessage(TB_SETBUTTONSIZE, 0, MAKELONG(sizeButton.cx, sizeButton.cy));
}

BOOL CToolBar::LoadToolBar(UINT nIDResource)
{
    return LoadToolBar(MAKEINTRESOURCEA(nIDResource));
}

BOOL CToolBar::LoadToolBar(LPCTSTR lpszResourceName)
{
    if (m_hWnd == nullptr || lpszResourceName == nullptr)
        return FALSE;
    const HINSTANCE hInst = AfxGetResourceHandle();
    HRSRC hResource = FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCEA(RT_TOOLBAR_ID));
    // The bitmap is looked up before anything changes, so a missing one leaves the present buttons
    // and sizes alone.
    if (hResource == nullptr || FindResourceA(hInst, lpszResourceName, MAKEINTRESOURCEA(2)) == nullptr) // RT_BITMAP
        return FALSE;
    HGLOBAL hData = LoadResource(hInst, hResource);
    const DWORD cbData = SizeofResource(hInst, hResource);
    const BYTE* pData = hData != nullptr ? static_cast<const BYTE*>(LockResource(hData)) : nullptr;
    CSize sizeImage;
    std::vector<UINT> ids;
    if (pData == nullptr || !ParseToolBarResource(pData, cbData, sizeImage, ids))
        return FALSE;

    // Sizes first: the control takes the image size when the bitmap is added.
    SetSizes(CSize(sizeImage.cx + kButtonExtraPx, sizeImage.cy + kButtonExtraPx), sizeImage);
    if (!LoadBitmap(lpszResourceName))
        return FALSE;
    // A resource with no ids gives a count of 0, which SetButtons accepts and which leaves the bar
    // empty.
    return SetButtons(ids.data(), static_cast<int>(ids.size()));
}

BOOL CToolBar::LoadBitmap(LPCTSTR lpszResourceName)
{
    if (m_hWnd == nullptr)
        return FALSE;
    // LR_LOADMAP3DCOLORS replaces certain greys in the image with the current system colours for
    // 3D surfaces.
    HBITMAP hbm = static_cast<HBITMAP>(
        LoadImageA(AfxGetResourceHandle(), lpszResourceName, IMAGE_BITMAP, 0, 0, LR_LOADMAP3DCOLORS));
    if (hbm == nullptr)
        return FALSE;
    BITMAP bm = {};
    GetObjectA(hbm, sizeof(bm), &bm);
    // The strip holds its images side by side: 64 pixels at an image width of 16 make 4 images.
    // This relies on m_sizeImage being set before the bitmap is loaded.
    const int nImages = m_sizeImage.cx > 0 ? bm.bmWidth / m_sizeImage.cx : 0;
    BOOL bResult = FALSE;
    if (m_hbmImageWell == nullptr)
    {
        // A null instance tells the control that the second field is a bitmap handle and not a
        // resource id.
        TBADDBITMAP addBitmap = {nullptr, reinterpret_cast<UINT_PTR>(hbm)};
        bResult = SendMessage(TB_ADDBITMAP, static_cast<WPARAM>(nImages), reinterpret_cast<LPARAM>(&addBitmap)) != -1;
    }
    else
    {
        // A later bitmap takes the place of the old one, so image indexes start at 0 again instead
        // of following the old images.
        TBREPLACEBITMAP replace = {nullptr, reinterpret_cast<UINT_PTR>(m_hbmImageWell), nullptr,
                                   reinterpret_cast<UINT_PTR>(hbm), nImages};
        bResult = SendMessage(TB_REPLACEBITMAP, 0, reinterpret_cast<LPARAM>(&replace)) != 0;
    }
    if (!bResult)
    {
        // The control did not take the new bitmap, so it is freed here, and m_hbmImageWell still
        // names the one in use.
        DeleteObject(hbm);
        return FALSE;
    }
    // The old bitmap may go only now, after the control has switched to the new one.
    if (m_hbmImageWell != nullptr)
        DeleteObject(m_hbmImageWell);
    m_hbmImageWell = hbm;
    return TRUE;
}

BOOL CToolBar::SetButtons(const UINT* lpIDArray, int nIDCount)
{
    if (m_hWnd == nullptr || nIDCount < 0 || (lpIDArray == nullptr && nIDCount > 0))
        return FALSE;
    // Deletes from the end, so the positions still to be visited do not shift.
    for (int i = static_cast<int>(SendMessage(TB_BUTTONCOUNT)) - 1; i >= 0; --i)
        SendMessage(TB_DELETEBUTTON, static_cast<WPARAM>(i));
    std::vector<TBBUTTON> buttons(static_cast<size_t>(nIDCount));
    // Separators take no image, so the strip holds pictures for real buttons only: a button, a
    // separator and a button use images 0 and 1.
    int nImage = 0;
    for (int i = 0; i < nIDCount; ++i)
    {
        TBBUTTON& button = buttons[static_cast<size_t>(i)];
        button = TBBUTTON();
        button.idCommand = static_cast<int>(lpIDArray[i]);
        if (lpIDArray[i] == ID_SEPARATOR)
        {
            button.fsStyle = TBSTYLE_SEP;
        }
        else
        {
            button.iBitmap = nImage++;
            button.fsState = TBSTATE_ENABLED;
            button.fsStyle = TBSTYLE_BUTTON;
        }
        // -1 means the button has no text.
        button.iString = -1;
    }
    // With a count of 0 the old buttons are already gone and there is nothing to add, which counts
    // as success.
    if (nIDCount == 0)
        return TRUE;
    return SendMessage(TB_ADDBUTTONS, static_cast<WPARAM>(nIDCount), reinterpret_cast<LPARAM>(buttons.data())) != 0;
}

int CToolBar::CommandToIndex(UINT nIDFind) const
{
    // The position counts separators too; -1 means no such button or no window.
    return m_hWnd != nullptr ? static_cast<int>(SendMessage(TB_COMMANDTOINDEX, nIDFind)) : -1;
}

UINT CToolBar::GetItemID(int nIndex) const
{
    TBBUTTON button = {};
    // A failed lookup gives the same answer as a separator.
    if (m_hWnd == nullptr || !SendMessage(TB_GETBUTTON, static_cast<WPARAM>(nIndex), reinterpret_cast<LPARAM>(&button)))
        return ID_SEPARATOR;
    return (button.fsStyle & TBSTYLE_SEP) != 0 ? ID_SEPARATOR : static_cast<UINT>(button.idCommand);
}

CSize CToolBar::CalcFixedLayout(BOOL bStretch, BOOL bHorz)
{
    CSize size = CControlBar::CalcFixedLayout(bStretch, bHorz);
    const LRESULT lButton = m_hWnd != nullptr ? SendMessage(TB_GETBUTTONSIZE) : 0;
    // The high word of the answer is the button height; the stored size serves while there is no
    // window. With the default of 16 + 7 = 23 pixels, the bar adds 23 + 4 = 27 to the base height.
    const int cyButton = lButton != 0 ? HIWORD(lButton) : m_sizeButton.cy;
    size.cy += cyButton + 2 * kBarPaddingPx;
    return size;
}

void CToolBar::OnUpdateCmdUI(CFrameWnd* pTarget, BOOL bDisableIfNoHndler)
{
    CToolCmdUI state;
    state.m_pOther = this;
    const int nCount = static_cast<int>(SendMessage(TB_BUTTONCOUNT));
    for (int i = 0; i < nCount; ++i)
    {
        TBBUTTON button = {};
        // Separators are no commands, so they get no update.
        if (!SendMessage(TB_GETBUTTON, static_cast<WPARAM>(i), reinterpret_cast<LPARAM>(&button)) ||
            (button.fsStyle & TBSTYLE_SEP) != 0)
            continue;
        state.m_nIndex = static_cast<UINT>(i);
        // CToolCmdUI reads and sets the state by this id, so it must be the current button's
        // before DoUpdate runs.
        state.m_nID = static_cast<UINT>(button.idCommand);
        state.DoUpdate(pTarget, bDisableIfNoHndler);
    }
}

void CToolBar::OnHotItemChange(NMHDR* pNMHDR, LRESULT* pResult)
{
    *pResult = 0;
    // Prompts need both the fly-by style and a dock site to show them.
    if ((m_dwStyle & CBRS_FLYBY) == 0 || m_pDockSite == nullptr)
        return;
    const NMTBHOTITEM* pHot = reinterpret_cast<const NMTBHOTITEM*>(pNMHDR);
    // When the pointer leaves the bar there is no new item, so the idle message returns; otherwise
    // the new button's command id selects the prompt.
    if ((pHot->dwFlags & HICF_LEAVING) != 0)
        m_pDockSite->SetMessageText(AFX_IDS_IDLEMESSAGE);
    else
        m_pDockSite->SetMessageText(static_cast<UINT>(pHot->idNew));
}
