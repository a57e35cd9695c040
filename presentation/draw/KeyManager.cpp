// The default key manager.
//   OnKeyDown -> the move operations, ToggleExpand, ClearSelection, SelectAll and the clipboard keys
//   every move -> a target position -> Commit (usable list, EnsureVisible, SetFocusRow, selection rules)
#include "presentation/draw/KeyManager.h"

#include "grid/rows/RowTypes.h"
#include "grid/window/Grid.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

// Fixed rows come before scrolling rows in the moves: up from scrolling row 0 leads to the last
// fixed row, and down from the last fixed row leads into the scrolling list.
const int kFixed = 1;
const int kScrolling = 2;

// A display index in a list; list 0 is no position.
struct Position
{
    int index;
    int list;
};

// List 0 fails Usable, so a move that finds no target and passes this to Commit changes neither
// focus nor selection.
const Position kNone = {-1, 0};

bool operator==(const Position& a, const Position& b)
{
    return a.index == b.index && a.list == b.list;
}

// The high bit of GetKeyState means the key is down, as of the message being processed and not of
// the hardware at this instant.
bool IsKeyDown(int virtualKey)
{
    return (GetKeyState(virtualKey) & 0x8000) != 0;
}

bool Usable(CGrid* grid, int list)
{
    return list != 0 && grid->IsNavigableList(list);
}

// The focus as the moves see it: none when its list is not navigable.
Position ReadFocus(CGrid* grid)
{
    const Position focus = {grid->GetFocusRow(), grid->GetFocusList()};
    // Folding both cases into kNone lets the moves test just the list or just the index of the old
    // focus.
    if (focus.index < 0 || !Usable(grid, focus.list))
        return kNone;
    return focus;
}

bool IsSelectedAt(CGrid* grid, int index, int list)
{
    return grid->IsRowSelected(index, list);
}

// Visits the rows of one list from one index to another; a visited row is selected while keep is on, deselected
// once it is off, and keep turns off after the first row that was already selected, so walking from the new
// focus towards the old one grows the selection up to the old block and shrinks it when moving back into it.
void Walk(CGrid* grid, int list, int from, int to, bool keep)
{
    // Both ends are visited. Growing: with 5 to 7 selected and the focus going from 5 to 2, the
    // walk 2, 3, 4, 5 selects the new rows and stops keeping at 5. Shrinking: with 2 to 5 selected
    // and the focus going from 2 to 4, row 4 stays, 3 and 2 are deselected, and 4 to 5 remain.
    const int step = from <= to ? 1 : -1;
    for (int i = from;; i += step)
    {
        CGridItem* row = grid->GetRow(i, list);
        if (row != nullptr)
        {
            // Read before SelectItem overwrites it; the row that turns keep off is itself still
            // selected.
            const bool wasSelected = grid->IsItemSelected(row);
            grid->SelectItem(row, keep);
            if (keep && wasSelected)
                keep = false;
        }
        // The end test follows the visit, so one loop serves both directions and from equal to to
        // still handles one row.
        if (i == to)
            break;
    }
}

enum class ShiftRule
{
    Step,     // MoveUp, MoveDown
    Home,     // MoveHome
    PageUp,   // PageUp
    PageDown, // PageDown
    End,      // MoveEnd
};

// Selection for a Shift step of one row. wasOld and wasTarget are the states before the move: an
// unselected target means the block grows and a selected old row stays, a selected target means
// the focus steps back into the block and the old row is dropped. With 4 and 5 selected and the
// focus going from 5 to 4, row 5 is deselected.
void SelectStep(CGrid* grid, const Position& old, const Position& target, bool wasOld, bool wasTarget)
{
    const int fixedCount = grid->GetRowCount(kFixed);
    const bool crossDown = old.list == kFixed && old.index == fixedCount - 1 && target.list == kScrolling;
    if (crossDown)
    {
        // Leaving the fixed rows downwards joins the selection across the separator.
        grid->SelectRow(old.index, kFixed, true);
        // MoveDown enters the scrolling list at its top visible row, so the rows scrolled off
        // above it are selected too. With row 3 on top, rows 3, 2, 1 and 0 join the last fixed row
        // without a gap.
        for (int i = target.index; i >= 0; --i)
            grid->SelectRow(i, kScrolling, true);
        return;
    }
    grid->SelectRow(target.index, target.list, true);
    // Without an earlier focus there is no block to grow or shrink, and the target alone is added.
    if (old.index < 0)
        return;
    CGridItem* oldRow = grid->GetRow(old.index, old.list);
    if (oldRow != nullptr)
        grid->SelectItem(oldRow, wasOld && !wasTarget);
}

// Walks from the new focus down to the old one. When the two lie in different lists, the fixed
// part runs to the last fixed row and the scrolling part continues from row 0.
void SelectHome(CGrid* grid, const Position& old, const Position& target)
{
    const int fixedCount = grid->GetRowCount(kFixed);
    if (Usable(grid, kFixed) && target.list == kFixed && old.index >= 0)
        Walk(grid, kFixed, target.index, old.list == kFixed ? old.index : fixedCount - 1, true);
    if (Usable(grid, kScrolling) && old.list == kScrolling)
    {
        // Depends on the fixed walk having run first: the state it left on the last fixed row
        // decides whether the scrolling rows start out selected or deselected. Without usable
        // fixed rows there is nothing to carry over and the walk starts by selecting.
        const bool keep = fixedCount > 0 && Usable(grid, kFixed) ? IsSelectedAt(grid, fixedCount - 1, kFixed) : true;
        Walk(grid, kScrolling, target.list == kScrolling ? target.index : 0, old.index, keep);
    }
}

void SelectPageUp(CGrid* grid, const Position& old, const Position& target)
{
    const int fixedCount = grid->GetRowCount(kFixed);
    // True when the page move ends in the fixed rows; the scrolling walk below then takes its
    // starting state from the last fixed row, as in SelectHome.
    const bool firstWalk = target.list == kFixed && old.index >= 0;
    if (firstWalk)
        Walk(grid, kFixed, target.index, old.list == kFixed ? old.index : fixedCount - 1, true);
    if (old.list == kScrolling && old.index >= 0)
    {
        bool keep = false;
        if (firstWalk)
            keep = fixedCount > 0 && IsSelectedAt(grid, fixedCount - 1, kFixed);
        else
        {
            // The top row is asked for again because PageUp may have called SetTopRow since it
            // read its own copy.
            const int top = grid->GetTopRow();
            keep = top >= 0 && !IsSelectedAt(grid, top, kScrolling);
        }
        Walk(grid, kScrolling, target.list == kScrolling ? target.index : 0, old.index, keep);
    }
}

// The mirror of SelectHome for PageDown and End: the scrolling rows are walked first, from the
// target up to the old focus or to row 0, then the fixed rows from the last one up to the old
// focus. With three fixed rows, only fixed 1 selected and focused, and scrolling 4 as target, it
// selects scrolling 4 to 0, then fixed 2, and ends on fixed 1.
void SelectDownwards(CGrid* grid, const Position& old, const Position& target)
{
    const int fixedCount = grid->GetRowCount(kFixed);
    const int scrollingCount = grid->GetRowCount(kScrolling);
    if (target.list == kScrolling && old.index >= 0 && Usable(grid, kScrolling))
        Walk(grid, kScrolling, target.index, old.list == kScrolling ? old.index : 0, true);
    if (old.list == kFixed && old.index >= 0 && Usable(grid, kFixed))
    {
        // Scrolling row 0 is the neighbour of the last fixed row, so its state after the first
        // walk carries the selecting or deselecting across the separator.
        const bool keep = scrollingCount > 0 && Usable(grid, kScrolling) ? IsSelectedAt(grid, 0, kScrolling) : true;
        Walk(grid, kFixed, target.list == kFixed ? target.index : fixedCount - 1, old.index, keep);
    }
}

// The common tail of every move. stopWhenUnchanged: the page and end moves leave the selection alone when the
// focus stays where it was.
void Commit(CGrid* grid, const Position& old, const Position& target, bool shift, bool ctrl, ShiftRule rule,
            bool stopWhenUnchanged)
{
    // Also catches kNone, before anything is scrolled, focused or selected.
    if (!Usable(grid, target.list))
        return;
    // Both states are taken before the focus and selection calls below, since SelectStep needs to
    // know how the rows stood before the move.
    const bool wasOld = old.index >= 0 && IsSelectedAt(grid, old.index, old.list);
    const bool wasTarget = IsSelectedAt(grid, target.index, target.list);
    if (target.list == kScrolling)
        grid->EnsureVisible(target.index);
    // A refused focus change leaves the selection as it was, so the two do not drift apart.
    if (!grid->SetFocusRow(target.index, target.list))
        return;
    // The arrow moves pass false for stopWhenUnchanged: a plain Up on the first fixed row keeps
    // the focus there but still reduces a larger selection to that row, while a repeated Home
    // leaves it alone.
    if (ctrl || (stopWhenUnchanged && target == old))
        return;
    if (!shift)
    {
        grid->ClearSelection();
        grid->SelectRow(target.index, target.list, true);
        return;
    }
    // The selection is not cleared on this path, so rows outside the walked range keep their
    // state.
    switch (rule)
    {
    case ShiftRule::Step:
        SelectStep(grid, old, target, wasOld, wasTarget);
        break;
    case ShiftRule::Home:
        SelectHome(grid, old, target);
        break;
    case ShiftRule::PageUp:
        SelectPageUp(grid, old, target);
        break;
    case ShiftRule::PageDown:
    case ShiftRule::End:
        SelectDownwards(grid, old, target);
        break;
    }
}

// The end of a tree move: the target alone is selected.
void MoveTreeFocus(CGrid* grid, int index, int list)
{
    // Same order as in Commit: scroll, focus, then select, with a refused focus ending the move
    // before the selection is touched. The tree moves never look at Shift or Ctrl.
    if (list == kScrolling)
        grid->EnsureVisible(index);
    if (!grid->SetFocusRow(index, list))
        return;
    grid->ClearSelection();
    grid->SelectRow(index, list, true);
}

} // namespace

CKeyManager::CKeyManager(bool autoDelete) : m_autoDelete(autoDelete)
{
}

bool CKeyManager::IsAutoDelete() const
{
    return m_autoDelete;
}

// Navigation keys count as handled even when the focus has nowhere to go, so their messages stop
// here. The letter keys count only as Ctrl shortcuts; otherwise false lets the message go on and
// typing still works.
bool CKeyManager::OnKeyDown(CGrid* grid, UINT key, UINT, UINT)
{
    if (grid == nullptr)
        return false;
    const bool shift = IsKeyDown(VK_SHIFT);
    const bool ctrl = IsKeyDown(VK_CONTROL);
    // Ctrl+Shift with a letter is not taken as a shortcut and is passed on.
    const bool shortcut = ctrl && !shift;
    switch (key)
    {
    case VK_RETURN:
        ToggleExpand(grid);
        return true;
    case VK_ESCAPE:
        ClearSelection(grid);
        return true;
    case VK_SPACE:
        // Space reads like a pager: it never extends the selection.
        if (shift)
            PageUp(grid, false, false);
        else
            PageDown(grid, false, false);
        return true;
    case VK_PRIOR:
        PageUp(grid, shift, ctrl);
        return true;
    case VK_NEXT:
        PageDown(grid, shift, ctrl);
        return true;
    case VK_END:
        MoveEnd(grid, shift, ctrl);
        return true;
    case VK_HOME:
        MoveHome(grid, shift, ctrl);
        return true;
    case VK_LEFT:
        MoveLeft(grid, shift, ctrl);
        return true;
    case VK_UP:
        MoveUp(grid, shift, ctrl);
        return true;
    case VK_RIGHT:
        MoveRight(grid, shift, ctrl);
        return true;
    case VK_DOWN:
        MoveDown(grid, shift, ctrl);
        return true;
    // Virtual key codes of letters equal the capital letters, whatever the state of Shift or Caps
    // Lock.
    case 'A':
        if (shortcut)
            SelectAll(grid);
        return shortcut;
    case 'C':
        if (shortcut)
            Copy(grid);
        return shortcut;
    case 'V':
        if (shortcut)
            Paste(grid);
        return shortcut;
    case 'X':
        if (shortcut)
            Cut(grid);
        return shortcut;
    default:
        return false;
    }
}

// Everything happens on key down, so releases are passed on.
bool CKeyManager::OnKeyUp(CGrid*, UINT, UINT, UINT)
{
    return false;
}

void CKeyManager::MoveUp(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    const int fixedCount = grid->GetRowCount(kFixed);
    const int top = grid->GetTopRow();
    Position target = kNone;
    // The order of the cases matters. A row above in the same list wins; from scrolling row 0 the
    // move crosses to the last fixed row, so with three fixed rows it lands on fixed 2. Fixed row
    // 0 targets itself, and without a focus the move starts at the first fixed row or, failing
    // that, at the top visible scrolling row.
    if (old.index >= 1)
        target = {old.index - 1, old.list};
    else if (fixedCount > 0 && old.list == kScrolling && Usable(grid, kFixed))
        target = {fixedCount - 1, kFixed};
    else if (fixedCount > 0 && Usable(grid, kFixed))
        target = {0, kFixed};
    else if (top >= 0 && Usable(grid, kScrolling))
        target = {top, kScrolling};
    Commit(grid, old, target, shift, ctrl, ShiftRule::Step, false);
}

void CKeyManager::MoveDown(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    const int fixedCount = grid->GetRowCount(kFixed);
    const int scrollingCount = grid->GetRowCount(kScrolling);
    const int top = grid->GetTopRow();
    Position target = kNone;
    if (old.list == kFixed)
    {
        // Leaving the fixed rows goes to the top visible scrolling row, not to row 0, so the view
        // need not jump. If the scrolling list is not navigable nothing changes at all; if it has
        // no valid top row the last fixed row stays the target.
        if (old.index + 1 < fixedCount)
            target = {old.index + 1, kFixed};
        else if (!Usable(grid, kScrolling))
            return;
        else if (top >= 0 && top < scrollingCount)
            target = {top, kScrolling};
        else
            target = {fixedCount - 1, kFixed};
    }
    else if (old.list == kScrolling)
    {
        // The limit keeps the focus on the last row: with 10 rows, row 9 gives min(10, 9) = 9.
        if (scrollingCount > 0 && Usable(grid, kScrolling))
            target = {std::min(old.index + 1, scrollingCount - 1), kScrolling};
    }
    else if (scrollingCount > 0 && Usable(grid, kScrolling))
        target = {top + grid->GetRowsPerPage(true) - 1, kScrolling};
    else if (fixedCount > 0 && Usable(grid, kFixed))
        target = {grid->GetLastVisibleIndex(kFixed), kFixed};
    Commit(grid, old, target, shift, ctrl, ShiftRule::Step, false);
}

void CKeyManager::PageUp(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    const int fixedCount = grid->GetRowCount(kFixed);
    const int scrollingCount = grid->GetRowCount(kScrolling);
    const int top = grid->GetTopRow();
    Position target = kNone;
    if (old.list == kFixed)
        target = {0, kFixed};
    else if (old.list == kScrolling)
    {
        // In the scrolling list the key works in stages: first to the top visible row, then, once
        // the focus is there, back by a page, and with row 0 on top to the first fixed row if
        // there is one.
        if (scrollingCount == 0)
            target = {0, kFixed};
        else if (top == 0)
            target = fixedCount > 0 ? Position{0, kFixed} : Position{0, kScrolling};
        else if (old.index == top)
        {
            // One row less than a page keeps the old top row in view as the last one: top 20 with
            // 10 rows per page gives 11, showing 11 to 20. Near the start the result is held at 0,
            // as for top 4.
            const int newTop = std::max(top - (grid->GetRowsPerPage(false) - 1), 0);
            // Scrolling before Commit makes the target the top row and not merely a visible one.
            grid->SetTopRow(newTop);
            target = {newTop, kScrolling};
        }
        else
            target = {top, kScrolling};
    }
    else if (fixedCount > 0 && Usable(grid, kFixed))
        target = {0, kFixed};
    else if (scrollingCount > 0 && Usable(grid, kScrolling))
        target = {top, kScrolling};
    else
        return;
    Commit(grid, old, target, shift, ctrl, ShiftRule::PageUp, true);
}

void CKeyManager::PageDown(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    const int fixedCount = grid->GetRowCount(kFixed);
    const int scrollingCount = grid->GetRowCount(kScrolling);
    const int top = grid->GetTopRow();
    const int pageForward = grid->GetRowsPerPage(true);
    Position target = kNone;
    if (old.list == kFixed)
    {
        if (Usable(grid, kScrolling))
        {
            // With the scrolling rows unscrolled, the fixed index is carried over and advanced by
            // a page less one: fixed row 1, 10 rows per page and 50 scrolling rows give 1 + 10 - 1
            // = 10. If they are scrolled, the first press only enters them at their top row.
            if (top == 0)
            {
                const int index =
                    old.index < scrollingCount - 1 && pageForward > 1 ? old.index + pageForward - 1 : old.index;
                // Never past the last scrolling row, so the key always lands on a row.
                target = {std::min(index, scrollingCount - 1), kScrolling};
            }
            else if (top > 0)
                target = {top, kScrolling};
            else
                target = {fixedCount - 1, kFixed};
        }
        else if (Usable(grid, kFixed))
            target = {grid->GetLastVisibleIndex(kFixed), kFixed};
    }
    else if (old.list == kScrolling)
    {
        // A visible focus first goes to the bottom row of the page, then on by a page less one
        // row, but not past the end. With 50 rows, 10 per page and row 0 on top, 3 goes to 9 and 9
        // to 18; from 45 at the bottom of a page, min(9, 4) leads to 49.
        if (scrollingCount == 0)
            return;
        if (!grid->IsRowVisible(old.index, kScrolling))
            target = {std::max(old.index + 1 - grid->GetRowsPerPage(false), 0), kScrolling};
        else if (old.index < top + pageForward - 1)
            target = {top + pageForward - 1, kScrolling};
        else
            target = {old.index + std::min(pageForward - 1, scrollingCount - old.index - 1), kScrolling};
    }
    else if (scrollingCount > 0 && Usable(grid, kScrolling))
        target = {pageForward > 1 ? top + pageForward - 1 : -1, kScrolling};
    else if (fixedCount > 0 && Usable(grid, kFixed))
        target = {grid->GetLastVisibleIndex(kFixed), kFixed};
    Commit(grid, old, target, shift, ctrl, ShiftRule::PageDown, true);
}

void CKeyManager::MoveHome(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    Position target = kNone;
    // A list that is empty or not navigable is passed over, so Home reaches the first row that can
    // take the focus, fixed rows before scrolling ones.
    if (grid->GetRowCount(kFixed) > 0 && Usable(grid, kFixed))
        target = {0, kFixed};
    else if (grid->GetRowCount(kScrolling) > 0 && Usable(grid, kScrolling))
        target = {0, kScrolling};
    Commit(grid, old, target, shift, ctrl, ShiftRule::Home, true);
}

void CKeyManager::MoveEnd(CGrid* grid, bool shift, bool ctrl)
{
    const Position old = ReadFocus(grid);
    const int fixedCount = grid->GetRowCount(kFixed);
    const int scrollingCount = grid->GetRowCount(kScrolling);
    Position target = kNone;
    // The reverse preference of MoveHome: the last scrolling row, and the last fixed row only when
    // the scrolling list has none to offer.
    if (scrollingCount > 0 && Usable(grid, kScrolling))
        target = {scrollingCount - 1, kScrolling};
    else if (fixedCount > 0 && Usable(grid, kFixed))
        target = {fixedCount - 1, kFixed};
    Commit(grid, old, target, shift, ctrl, ShiftRule::End, true);
}

void CKeyManager::MoveLeft(CGrid* grid, bool, bool)
{
    const Position old = ReadFocus(grid);
    CGridItem* row = old.list != 0 ? grid->GetRow(old.index, old.list) : nullptr;
    if (row == nullptr)
        return;
    // Expansion is judged by what is shown: the row is collapsed only if the row right below is
    // its child. An expanded row with no child below it falls through to the parent step.
    CGridItem* next = grid->GetRow(old.index + 1, old.list);
    if (next != nullptr && grid->GetParentItem(next) == row)
    {
        grid->Collapse(row, false);
        return;
    }
    CGridItem* parent = grid->GetParentItem(row);
    // The parent's own list is asked for along with its index, because it need not be the list of
    // the focus row.
    if (parent != nullptr && !IsRowHandle(parent))
    {
        MoveTreeFocus(grid, grid->GetRowIndex(parent), grid->GetListKind(parent));
        return;
    }
    // Without a parent to go to, the focus climbs to the nearest level 0 row above by jumping from
    // parent to parent. With levels 0, 1, 2 in rows 0 to 2 and the focus on row 3, the walk goes
    // 2, 1, 0 and stops at 0. The index must fall on each pass, which is what ends the loop.
    for (int i = old.index - 1; i >= 0;)
    {
        CGridItem* above = grid->GetRow(i, old.list);
        if (above == nullptr)
            break;
        if (grid->GetLevel(above) == 0)
        {
            MoveTreeFocus(grid, i, old.list);
            return;
        }
        const int parentIndex = grid->GetRowIndex(grid->GetParentItem(above));
        if (parentIndex >= i)
            break; // a parent is always shown above its child; anything else ends the walk
        i = parentIndex;
    }
    // Reached when no level 0 row was found above in the list; from the scrolling rows the focus
    // then crosses to the last fixed row.
    if (old.list == kScrolling && grid->GetRowCount(kFixed) > 0)
        MoveTreeFocus(grid, grid->GetRowCount(kFixed) - 1, kFixed);
}

void CKeyManager::MoveRight(CGrid* grid, bool, bool)
{
    const Position old = ReadFocus(grid);
    CGridItem* row = old.list != 0 ? grid->GetRow(old.index, old.list) : nullptr;
    if (row == nullptr)
        return;
    // The first press only expands and the focus stays; a further press on the expanded row moves
    // on.
    if (!grid->IsExpanded(row))
    {
        grid->Expand(row, false);
        return;
    }
    // Goes to the next shown row, child or not, and from the last fixed row to scrolling row 0.
    if (grid->GetRow(old.index + 1, old.list) != nullptr)
        MoveTreeFocus(grid, old.index + 1, old.list);
    else if (old.list == kFixed && grid->GetRowCount(kScrolling) > 0 && Usable(grid, kScrolling))
        MoveTreeFocus(grid, 0, kScrolling);
}

void CKeyManager::ClearSelection(CGrid* grid)
{
    grid->ClearSelection();
    // These are the values of kNone, so the next move starts as if the grid had never had a focus.
    grid->SetFocusRow(-1, 0);
}

void CKeyManager::ToggleExpand(CGrid* grid)
{
    // Reads the focus directly and not through ReadFocus, so a focused row in a list that is not
    // navigable can still be toggled.
    const int index = grid->GetFocusRow();
    const int list = grid->GetFocusList();
    CGridItem* row = index >= 0 && list != 0 ? grid->GetRow(index, list) : nullptr;
    if (row == nullptr)
        return;
    if (grid->IsExpanded(row))
        grid->Collapse(row, false);
    else
        grid->Expand(row, false);
}

// OnKeyDown gets here through a virtual call, as with Copy, Cut and Paste below, so an override
// changes what the shortcut does while the key mapping stays.
void CKeyManager::SelectAll(CGrid* grid)
{
    grid->SelectAll();
}

void CKeyManager::Copy(CGrid* grid)
{
    grid->Copy();
}

void CKeyManager::Cut(CGrid* grid)
{
    grid->Cut();
}

void CKeyManager::Paste(CGrid* grid)
{
    grid->Paste();
}

} // namespace GUI
} // namespace Quorix
