// CGrid::CGridImpl: the entry points the grid window calls for sizing, input and editing (painting is in
// GridImpl_Paint.cpp). NOTE: selection, tooltips and editing live in their own files once they exist; until then
// these entry points keep only the bookkeeping that the window itself relies on.
#include "grid/window/GridImpl.h"

namespace Quorix
{
namespace GUI
{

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

CWnd* CGrid::CGridImpl::GetEditorWindow() const
{
    return nullptr;
}

bool CGrid::CGridImpl::EndEdit(int)
{
    // No edit runs yet: there is nothing to end.
    return false;
}

} // namespace GUI
} // namespace Quorix
