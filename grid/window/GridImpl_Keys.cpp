// CGrid::CGridImpl: keyboard actions and the type-ahead search.
//   opHandleKey -> HandleKey -> key manager moves (kinds 0-5) or TypeAhead (kind 6)
//   TypeAhead -> buffer with timeout -> FindTypeAheadMatch (from the focus row, then from the first row)
//   -> ClearSelection, EnsureVisible, SelectRowAt, SetFocusRow
#include "grid/window/GridImpl.h"

#include "common/base/Value.h"
#include "common/objects/DataObject.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "presentation/draw/IKeyManager.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

namespace
{

// The values arrive as plain numbers in HandleKeyArgs::kind, so they must stay in step with the
// sender.
enum KeyActionKind
{
    KeyMoveUp = 0,
    KeyMoveDown = 1,
    KeyPageUp = 2,
    KeyPageDown = 3,
    KeyMoveHome = 4,
    KeyMoveEnd = 5,
    KeyTypeAhead = 6,
};

// Numbers are shown with group separators and padding; typing their digits should still find them.
bool IsNumericType(int type)
{
    switch (type)
    {
    case Common::TypeChar:
    case Common::TypeUChar:
    case Common::TypeShort:
    case Common::TypeUShort:
    case Common::TypeLong:
    case Common::TypeULong:
    case Common::TypeInt64:
    case Common::TypeFloat:
    case Common::TypeDouble:
        return true;
    default:
        return false;
    }
}

// The search text of a row in the column; empty without a data object.
std::string SearchTextOf(CGridItem* row, CColumn* column)
{
    Common::CDataObject* object = row->GetDataObject();
    if (object == nullptr)
        return std::string();
    // The column's own format is used, so the search compares formatted text and not the raw field
    // value.
    std::string text = object->GetTextStl(column->GetId(), column->GetFormat());
    // A number formatted as "  1 234" becomes "1234" here, so typing 12 finds it. Text fields keep
    // their blanks.
    if (IsNumericType(object->GetFieldType(column->GetId())))
        text.erase(std::remove_if(text.begin(), text.end(), [](char c) { return c == ' ' || c == '\t'; }), text.end());
    return text;
}

// Compares only the first prefix.size() bytes of the text, so "Smith" matches "sm". Both lengths
// are passed explicitly, which cuts the longer text. An empty prefix matches nothing rather than
// everything.
bool StartsWithIgnoringCase(const std::string& text, const std::string& prefix)
{
    if (prefix.empty() || text.size() < prefix.size())
        return false;
    const int length = static_cast<int>(prefix.size());
    return CompareStringA(LOCALE_USER_DEFAULT, NORM_IGNORECASE, text.c_str(), length, prefix.c_str(), length) ==
           CSTR_EQUAL;
}

// Plain ASCII ranges keep the result independent of the locale, and they also work for negative
// char values, for which isalnum is undefined.
bool IsLetterOrDigit(char c)
{
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
}

} // namespace

// Keys do nothing while the scrolling list is empty, even if there are fixed rows, and while the
// left button is held down. TypeAhead relies on the first test when it takes scrolling row 0 as
// its starting point.
void Impl::HandleKey(const HandleKeyArgs& key)
{
    if (m_pScrollingRows->GetRowCount() == 0 || (GetKeyState(VK_LBUTTON) & 0x8000) != 0)
        return;
    // Handled before the key manager is fetched, so the search also works when none is in force.
    if (key.kind == KeyTypeAhead)
    {
        TypeAhead(static_cast<char>(key.character));
        return;
    }
    CGrid* grid = m_marshal.pOwner;
    IKeyManager* manager = GetKeyManagerInForce();
    if (grid == nullptr || manager == nullptr)
        return;
    const bool shift = key.shift != 0;
    const bool control = key.control != 0;
    switch (key.kind)
    {
    case KeyMoveUp:
        manager->MoveUp(grid, shift, control);
        break;
    case KeyMoveDown:
        manager->MoveDown(grid, shift, control);
        break;
    case KeyPageUp:
        manager->PageUp(grid, shift, control);
        break;
    case KeyPageDown:
        manager->PageDown(grid, shift, control);
        break;
    case KeyMoveHome:
        manager->MoveHome(grid, shift, control);
        break;
    case KeyMoveEnd:
        manager->MoveEnd(grid, shift, control);
        break;
    default:
        break;
    }
}

// Typing s and then m within the timeout searches for "sm"; after a longer pause the m starts a
// new text. Other characters are ignored and touch neither the buffer nor the time of the last
// key. A text without a match stays in the buffer until the pause ends it.
void Impl::TypeAhead(char character)
{
    CColumn* column = GetSearchColumn();
    if (column == nullptr || !IsLetterOrDigit(character))
        return;
    const int now = static_cast<int>(m_edit.typeAheadClock != nullptr ? m_edit.typeAheadClock() : GetTickCount());
    // The difference of two readings stays right when the tick count wraps.
    const int pauseMs = static_cast<int>(static_cast<unsigned>(now) - static_cast<unsigned>(m_edit.typeAheadLastKeyMs));
    if (m_edit.typeAheadText.empty() || pauseMs > m_edit.typeAheadTimeoutMs)
        m_edit.typeAheadText.assign(1, character);
    else
        m_edit.typeAheadText += character;
    m_edit.typeAheadLastKeyMs = now;

    CGrid* grid = m_marshal.pOwner;
    if (grid == nullptr)
        return;
    CGridItem* focus = GetFocusItem();
    // The walk over all rows begins with the fixed rows when there are some.
    CGridItem* first = m_pFixedRows->GetRowCount() > 0 ? m_pFixedRows->GetRow(0) : m_pScrollingRows->GetRow(0);
    CGridItem* match = nullptr;
    if (focus != nullptr && grid->GetNextRow(focus, true) != nullptr)
    {
        // Starts at the focus row itself, so typing more letters of the same word stays on that
        // row while it still matches.
        for (CGridItem* row = focus; row != nullptr && match == nullptr; row = grid->GetNextRow(row, true))
        {
            if (StartsWithIgnoringCase(SearchTextOf(row, column), m_edit.typeAheadText))
                match = row;
        }
    }
    // Wraps around to the rows before the focus. With rows A to D and the focus on C the order is
    // C, D, A, B. Without a focus row this loop covers the whole walk.
    for (CGridItem* row = first; match == nullptr && row != nullptr && row != focus; row = grid->GetNextRow(row, true))
    {
        if (StartsWithIgnoringCase(SearchTextOf(row, column), m_edit.typeAheadText))
            match = row;
    }
    if (match == nullptr)
        return;
    CRowList* list = GetListOfItem(match);
    const int index = list->GetRowIndex(match);
    ClearSelection();
    // Only the scrolling list can be scrolled to bring a row into view.
    if (list == m_pScrollingRows)
        EnsureVisible(index, match);
    // A list's kind serves as a bit in these masks. Selecting and focusing are permitted
    // separately, so a match may get one without the other; the old selection is gone in either
    // case.
    if ((m_focus.selectableLists & list->GetKind()) != 0)
        SelectRowAt(index, list->GetKind(), true);
    if ((m_focus.focusableLists & list->GetKind()) != 0)
        SetFocusRow(index, list->GetKind(), true);
}

} // namespace GUI
} // namespace Quorix
