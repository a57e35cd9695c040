// CGridItem: the display half. A row's displayed subtree is the block [own index, own index + displayed
// descendants] of its list's display vector, so whole subtrees enter and leave in one vector operation.
//   InsertChild -> PlaceInDisplay (one row)       Refilter/OnItemUpdated -> AddToDisplay / RemoveFromDisplay
//   Expand / Collapse -> CRowList::RebuildDisplayBlock (the row's block rebuilt in one pass)
#include "grid/rows/GridItem.h"

#include "grid/rows/RowList.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

// The display code treats a row whose list is of any other kind like a row with no list: the
// methods below test this before they reach for the grid or touch the display vector.
bool IsGridKind(int kind)
{
    return kind == ListFixed || kind == ListScrolling;
}

} // namespace

bool CGridItem::IsFiltered()
{
    if (m_pList == nullptr || !IsGridKind(m_pList->GetKind()))
        return false;
    return m_pList->GetGridImpl()->IsRowFiltered(this);
}

// The walk starts at this row itself, so a caller passes the parent when the row's own count must
// stay as it is. It ends at the root, whose count therefore covers the displayed rows of the whole
// tree.
void CGridItem::AdjustAncestorCounts(int delta)
{
    for (CGridItem* row = this; row != nullptr; row = row->m_pParent)
        row->m_displayedDescendants += delta;
}

// Needs a list of grid kind: neither the list nor its grid is tested here, so callers check first.
CGridItem* CGridItem::GetFocusRowOfGrid() const
{
    return m_pList->GetGridImpl()->GetFocusItem();
}

// Puts the focus back on a row remembered before a display change. Its index is looked up only
// now, because insertions and removals shift indexes. Nothing happens when no row was remembered
// or the grid's focus is still on it.
void CGridItem::RestoreFocus(CGridItem* remembered) const
{
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    if (remembered == nullptr || remembered == grid->GetFocusItem())
        return;
    if (remembered->m_pList == m_pList && remembered->IsDisplayed())
        grid->SetFocusRow(m_pList->GetRowIndex(remembered), m_pList->GetKind(), true);
    else if (remembered->IsDisplayed())
        grid->SetFocusRow(-1, 0, true);
    else
        grid->SetFocusRow(-1, 0, false);
}

// Position must be a valid child index, as the label of that child is read. A root has no entry of
// its own, so own is -1 and its block starts at index 0. Example: a previous sibling at index 7
// with 2 displayed descendants gives 7 + 1 + 2 = 10.
size_t CGridItem::FindDisplayInsertPoint(size_t position)
{
    DisplayVector& display = m_pList->GetDisplay();
    const int own = m_pParent == nullptr ? -1 : m_pList->GetRowIndex(this);
    // Right after the displayed block of the sibling before, when that sibling is displayed (the common case).
    if (position == 0)
        return static_cast<size_t>(own + 1);
    CGridItem* previous = m_children[position - 1];
    if (previous->IsDisplayed())
        return static_cast<size_t>(m_pList->GetRowIndex(previous) + 1 + previous->m_displayedDescendants);
    const size_t first = static_cast<size_t>(own + 1);
    const size_t last = first + static_cast<size_t>(m_displayedDescendants);
    // Within this row's block every entry lies below one of its children; the entries of children after the
    // position come after the new one. Siblings compare by their labels.
    const std::uint64_t label = m_children[position]->m_siblingLabel;
    // Climbs from any depth to the direct child of this row that holds the entry. Labels rise
    // along the children and each child's block is contiguous, so the answer is true up to one
    // point and false after it, as the binary search requires.
    auto before = [&](DisplayEntry* entry)
    {
        const CGridItem* top = entry->row;
        while (top->m_pParent != this)
            top = top->m_pParent;
        return top->m_siblingLabel < label;
    };
    return display.entries.PartitionPoint(first, last, before);
}

int CGridItem::PlaceInDisplay(size_t position)
{
    if (m_pList == nullptr || !IsGridKind(m_pList->GetKind()) || position >= m_children.size())
        return -1;
    // A root passes without being displayed. Whether this row is expanded is not tested here; that
    // is up to the caller.
    if (m_pParent != nullptr && !IsDisplayed())
        return -1;
    CGridItem* child = m_children[position];
    if (child->IsDisplayed() || child->IsFiltered())
        return -1;
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    CGridItem* focus = GetFocusRowOfGrid();

    DisplayVector& display = m_pList->GetDisplay();
    const size_t at = FindDisplayInsertPoint(position);
    child->m_displayEntry = DisplayEntry{static_cast<int>(at), child, nullptr};
    display.entries.Insert(at, &child->m_displayEntry);
    // The child enters alone, so its count starts at zero. The one added below goes to this row
    // and its ancestors, not to the child.
    child->m_displayedDescendants = 0;
    child->ShowControls(true);
    AdjustAncestorCounts(1);

    const int from = m_pParent != nullptr ? m_pList->GetRowIndex(this) : static_cast<int>(at);
    grid->OnDisplayCountChanged(m_pList, from, false);
    grid->NotifyRow(GridDisplayChanged, child);
    RestoreFocus(focus);
    // Looked up again instead of returning the insert point, since the grid was called in between.
    return m_pList->GetRowIndex(child);
}

// Pre-order, as the display needs it; a filtered child is skipped with its whole subtree. Each row
// is paired with the number of collected rows below it. Example: an expanded child A with leaves
// a1 and a2, then a leaf B, gives A:2, a1:0, a2:0, B:0 and returns 4.
int CGridItem::CollectRowsToShow(CGridItem* row, std::vector<std::pair<CGridItem*, int>>& out)
{
    int count = 0;
    if (!row->IsExpanded())
        return 0;
    for (CGridItem* child : row->m_children)
    {
        if (child->IsDisplayed() || child->IsFiltered())
            continue;
        // An index and not a reference, because the recursion appends to the same vector and may
        // reallocate it.
        const size_t slot = out.size();
        out.emplace_back(child, 0);
        const int below = CollectRowsToShow(child, out);
        out[slot].second = below;
        count += 1 + below;
    }
    return count;
}

void CGridItem::AddToDisplay()
{
    if (m_pList == nullptr || !IsGridKind(m_pList->GetKind()) || m_pParent == nullptr || IsDisplayed())
        return;
    // A top-level row counts as having a shown parent, whatever the root's expanded flag says.
    const bool parentShown = m_pParent->m_pParent == nullptr || (m_pParent->IsDisplayed() && m_pParent->IsExpanded());
    if (!parentShown || IsFiltered())
        return;
    // This row goes in first and alone, which also sends its notification; the rest of its subtree
    // follows below as one block.
    const int index = m_pParent->PlaceInDisplay(m_pParent->FindChildPosition(this));
    if (index < 0)
        return;
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    if (m_pList->GetKind() == ListScrolling && grid->m_layout.topRow < 0)
        grid->SetTopRow(0, true);

    // Collecting only reads: a filter that raises leaves this row shown alone and the list consistent.
    std::vector<std::pair<CGridItem*, int>> collected;
    const int below = CollectRowsToShow(this, collected);
    if (collected.empty())
        return;
    std::vector<CGridItem*> shown;
    shown.reserve(collected.size());
    for (const auto& entry : collected)
    {
        shown.push_back(entry.first);
        entry.first->m_displayedDescendants = entry.second;
    }
    CGridItem* focus = GetFocusRowOfGrid();
    DisplayVector& display = m_pList->GetDisplay();
    const int own = m_pList->GetRowIndex(this);
    std::vector<DisplayEntry*> block;
    block.reserve(shown.size());
    for (size_t i = 0; i < shown.size(); ++i)
    {
        // Each entry carries the index it is about to get. With own = 5 and three rows these are
        // 6, 7 and 8, and the block is inserted at 6.
        shown[i]->m_displayEntry = DisplayEntry{own + 1 + static_cast<int>(i), shown[i], nullptr};
        block.push_back(&shown[i]->m_displayEntry);
    }
    display.entries.Insert(static_cast<size_t>(own + 1), block.begin(), block.end());
    m_displayedDescendants = below;
    // Starts at the parent and adds only the rows below, as PlaceInDisplay has already counted
    // this row.
    m_pParent->AdjustAncestorCounts(below);
    for (CGridItem* row : shown)
        row->ShowControls(true);
    grid->OnDisplayCountChanged(m_pList, own, false);
    RestoreFocus(focus);
    // Sent last, when entries, counts and focus agree again for the whole block.
    for (CGridItem* row : shown)
        grid->NotifyRow(GridDisplayChanged, row);
}

void CGridItem::RemoveFromDisplay()
{
    if (m_pList == nullptr || !IsGridKind(m_pList->GetKind()))
        return;
    if (m_pParent == nullptr)
    {
        m_pList->EraseDisplayBlock(this);
        return;
    }
    if (!IsDisplayed())
        return;
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    DisplayVector& display = m_pList->GetDisplay();
    CGridItem* focus = GetFocusRowOfGrid();
    const int own = m_pList->GetRowIndex(this);
    // For a top-level row the change is reported from its own index, as the root has no row in the
    // display.
    const int repaintFrom = m_pParent->m_pParent != nullptr ? m_pList->GetRowIndex(m_pParent) : own;
    const int count = 1 + m_displayedDescendants;
    // The pointers are copied because erasing drops them from the vector; the entries themselves
    // live in the rows and stay valid. Example: own = 3 with 4 displayed descendants takes indexes
    // 3 to 7.
    const std::vector<DisplayEntry*> taken = display.entries.Copy(own, own + count);
    for (DisplayEntry* entry : taken)
    {
        if (entry->row == focus)
        {
            // A focus inside the block is cleared while its row is still displayed, and forgotten
            // so that RestoreFocus does not bring it back.
            focus = nullptr;
            grid->SetFocusRow(-1, 0, true);
        }
    }
    display.entries.Erase(own, own + count);
    m_pParent->AdjustAncestorCounts(-count);
    std::vector<CGridItem*> rows;
    rows.reserve(taken.size());
    // Backwards through the pre-order, so descendants are cleared, and later notified, before
    // their ancestors.
    for (auto it = taken.rbegin(); it != taken.rend(); ++it)
    {
        CGridItem* row = (*it)->row;
        row->m_displayEntry = DisplayEntry{-1, nullptr, nullptr};
        row->m_displayedDescendants = 0;
        row->ShowControls(false);
        rows.push_back(row);
    }
    if (repaintFrom >= 0)
        grid->OnDisplayCountChanged(m_pList, repaintFrom, true);
    for (CGridItem* row : rows)
        grid->NotifyRow(GridDisplayChanged, row);
    RestoreFocus(focus);
}

void CGridItem::Expand(bool recursive)
{
    // Holds only rows whose flag really turned, so that the rollback and the notifications leave
    // rows that were already expanded alone.
    std::vector<CGridItem*> changed;
    auto expand = [&](CGridItem* row)
    {
        if (!row->IsExpanded())
        {
            row->m_flags |= kExpandedBit;
            changed.push_back(row);
        }
    };
    expand(this);
    if (recursive)
    {
        std::vector<CGridItem*> below;
        CollectDescendants(below);
        for (CGridItem* row : below)
            expand(row);
    }
    const bool gridList = m_pList != nullptr && IsGridKind(m_pList->GetKind());
    // A root gets no expand notification, and being taken out of the list it also stays expanded
    // if the rebuild raises.
    if (gridList && m_pParent == nullptr)
        changed.erase(std::remove(changed.begin(), changed.end(), this), changed.end());
    if (!gridList)
        return;
    // A row that is not displayed only keeps the new flags; they take effect when AddToDisplay
    // later collects its subtree.
    if (m_pParent == nullptr || IsDisplayed())
    {
        try
        {
            m_pList->RebuildDisplayBlock(this, true, false, recursive);
        }
        catch (...)
        {
            // A filter raised before the display changed: the rows are collapsed again as they were.
            for (CGridItem* row : changed)
                row->m_flags &= ~kExpandedBit;
            throw;
        }
    }
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    for (CGridItem* row : changed)
        grid->NotifyRow(GridExpandChanged, row);
}

void CGridItem::Collapse(bool recursive)
{
    std::vector<CGridItem*> changed;
    auto collapse = [&](CGridItem* row)
    {
        if (row->IsExpanded())
        {
            row->m_flags &= ~kExpandedBit;
            changed.push_back(row);
        }
    };
    // A root stays expanded.
    if (m_pParent != nullptr)
        collapse(this);
    // Descendants lose their flags even while hidden, so expanding this row again later shows only
    // its direct children.
    if (recursive)
    {
        std::vector<CGridItem*> below;
        CollectDescendants(below);
        for (CGridItem* row : below)
            collapse(row);
    }
    if (m_pList == nullptr || !IsGridKind(m_pList->GetKind()))
        return;
    // Collapsing the root alone changes no flag, so its display stays as it is.
    if ((m_pParent == nullptr && recursive) || (m_pParent != nullptr && IsDisplayed()))
        m_pList->RebuildDisplayBlock(this, false, false, true);
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    for (CGridItem* row : changed)
        grid->NotifyRow(GridExpandChanged, row);
}

CGridItem* CGridItem::GetLastDisplayedDescendant()
{
    if (!IsDisplayed())
        return nullptr;
    DisplayVector& display = m_pList->GetDisplay();
    // The block is contiguous, so its last entry lies at the row's index plus its count: index 4
    // with 3 descendants gives 7. With none, the answer is the row itself.
    const int index = m_pList->GetRowIndex(this) + m_displayedDescendants;
    return index >= 0 && static_cast<size_t>(index) < display.entries.size() ? display.entries[index]->row : nullptr;
}

CGridItem* CGridItem::GetLastDisplayedChild()
{
    if (!IsDisplayed() || m_children.empty())
        return nullptr;
    if (m_children.back()->IsDisplayed())
        return m_children.back();
    // The last child is hidden here, so the climb from the block's last entry finds the child
    // holding it. With no displayed descendants the climb starts at this row, never meets a child
    // of it and ends in null.
    CGridItem* row = GetLastDisplayedDescendant();
    while (row != nullptr && row->m_pParent != this)
        row = row->m_pParent;
    return row;
}

} // namespace GUI
} // namespace Quorix
