// CGrid::CGridImpl: the entry points the grid window calls for painting, sizing, input and editing.
// NOTE: layout, painting, scrolling, selection, tooltips and editing live in their own files once they exist;
// until then these entry points keep only the bookkeeping that the window itself relies on.
#include "grid/window/GridImpl.h"

namespace Quorix
{
namespace GUI
{

int PulledBackTopRow(int topRow, int displayedCount, int fittingCount)
{
    if (displayedCount <= 1)
        return -1;
    const int lowest = displayedCount - fittingCount;
    if (topRow < lowest)
        return -1;
    return lowest >= 0 && lowest < displayedCount ? lowest : -1;
}

char TypeAheadCharacter(UINT virtualKey, bool shift, bool control)
{
    if (shift || control)
        return 0;
    UINT key = virtualKey;
    if (key >= VK_NUMPAD0 && key <= VK_NUMPAD9)
        key = '0' + (key - VK_NUMPAD0);
    const bool letter = key >= 'A' && key <= 'Z';
    const bool digit = key >= '0' && key <= '9';
    return letter || digit ? static_cast<char>(key) : 0;
}

void CGrid::CGridImpl::CaptureUpdateRegion()
{
    m_view.wholeInvalidated = false;
    m_view.updateRects.clear();
    RECT update = {};
    if (m_marshal.pOwner->GetUpdateRect(&update, FALSE))
        m_view.updateRects.push_back(update);
}

void CGrid::CGridImpl::ClearUpdateRegion()
{
    m_view.updateRects.clear();
}

void CGrid::CGridImpl::OnPaint()
{
    // Validates the update region; nothing is drawn yet.
    CPaintDC dc(m_marshal.pOwner);
}

void CGrid::CGridImpl::HideTooltips()
{
    m_tooltips.cellShown = false;
    m_tooltips.inPlaceShown = false;
}

void CGrid::CGridImpl::RouteEditorCommand(WPARAM, LPARAM)
{
}

bool CGrid::CGridImpl::OnInputMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT* result)
{
    return CUserInputHelper::OnMessage(message, wParam, lParam, result);
}

void CGrid::CGridImpl::OnResized()
{
    CWnd* editor = GetEditorWindow();
    if (editor != nullptr)
        editor->SetFocus();
    // NOTE: with no rows yet nothing is displayed, so the top row stays where it is.
    const int top = PulledBackTopRow(m_layout.topRow, 0, 0);
    if (top >= 0)
        m_layout.topRow = top;
}

void CGrid::CGridImpl::OnMouseWheel(int)
{
}

void CGrid::CGridImpl::OnHScroll(UINT)
{
}

void CGrid::CGridImpl::OnVScroll(UINT)
{
}

void CGrid::CGridImpl::SetGridFont(const LOGFONT& logFont)
{
    CFont* font = new CFont;
    if (!font->CreateFontIndirect(&logFont))
    {
        delete font;
        return;
    }
    delete m_view.pFont;
    m_view.pFont = font;
    InvalidateAll();
}

CWnd* CGrid::CGridImpl::GetEditorWindow() const
{
    return nullptr;
}

bool CGrid::CGridImpl::EndEdit(int)
{
    // No edit runs yet: there is nothing to end.
    return false;
}

void CGrid::CGridImpl::HandleKey(const HandleKeyArgs&)
{
}

void CGrid::CGridImpl::InvalidateAll()
{
    // A burst of changes between two paints costs one call into the window system.
    if (m_view.wholeInvalidated || !IsWindowLive())
        return;
    m_marshal.pOwner->InvalidateRect(nullptr, FALSE);
    m_view.wholeInvalidated = true;
}

} // namespace GUI
} // namespace Quorix
