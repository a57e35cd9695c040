// CRowList: the row sets, the display vector, sorting, the re-placement of an updated row and filtering.
//   CGridItem::Update -> OnItemUpdated -> Refilter, Reposition, InvalidateItem, RowUpdated
//   ApplySort -> SetSortLevel..., Sort          Refilter / Expand / Collapse -> RebuildDisplayBlock
#include "grid/rows/RowList.h"

#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/UpdateRecord.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowCompare.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"
#include "mfc/afxobj.h"

#include <algorithm>
#include <functional>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kListRecordVersion = 1;

bool IsGridKind(int kind)
{
    return kind == ListFixed || kind == ListScrolling;
}

// The child of parent whose subtree holds row (row itself when it is a child).
CGridItem* ChildContaining(CGridItem* parent, CGridItem* row)
{
    while (row != nullptr && row->GetParent() != parent)
        row = row->GetParent();
    return row;
}

} // namespace

// DisplayVector.

int DisplayVector::IndexOf(DisplayEntry* entry)
{
    if (entry == nullptr)
        return -1;
    const size_t hint = entry->index >= 0 ? static_cast<size_t>(entry->index) : entries.size();
    const size_t found = entries.IndexOf(entry, entry->chunk, hint);
    if (found == entries.size())
        return -1;
    entry->index = static_cast<int>(found);
    return entry->index;
}

// Construction.

CRowList::CRowList(CGrid::CGridImpl* grid, int kind)
    : m_pGrid(grid), m_pRoot(nullptr), m_pDisplay(new DisplayVector), m_defaultRowHeightPx(kDefaultRowHeightPx),
      m_kind(ListDetached)
{
    // The root is made while the kind reads 0, so it joins no set.
    m_pRoot = new CGridItem(this, nullptr);
    m_pRoot->m_flags |= CGridItem::kExpandedBit;
    m_kind = kind;
}

CRowList::~CRowList()
{
    if (IsGridKind(m_kind))
        EraseDisplayBlock(m_pRoot);
    delete m_pRoot;
    m_pDisplay->entries.clear();
}

CRowList& CRowList::GetDetachedList()
{
    // The registry is built first so that it outlives the detached rows, which unsubscribe at exit.
    CDispatchRegistry::Instance();
    static CRowList detached(nullptr, ListDetached);
    return detached;
}

CGrid* CRowList::GetGrid() const
{
    return m_pGrid != nullptr ? m_pGrid->m_marshal.pOwner : nullptr;
}

// Row sets.

bool CRowList::Contains(const CGridItem* row) const
{
    return m_allRows.Contains(row);
}

void CRowList::RegisterRow(CGridItem* row)
{
    if (row != nullptr && !IsRowHandle(row))
        m_allRows.Insert(row);
}

bool CRowList::UnregisterRow(CGridItem* row, bool withSubtree)
{
    const bool found = m_allRows.Erase(row);
    if (withSubtree && row != nullptr && !IsRowHandle(row))
    {
        std::vector<CGridItem*> below;
        row->CollectDescendants(below);
        for (CGridItem* descendant : below)
            m_allRows.Erase(descendant);
    }
    return found;
}

// Display look-ups.

CGridItem* CRowList::GetRow(int index) const
{
    if (index < 0 || static_cast<size_t>(index) >= m_pDisplay->entries.size())
        return nullptr;
    return m_pDisplay->entries[index]->row;
}

int CRowList::GetRowIndex(CGridItem* row)
{
    if (row == nullptr || row->GetParent() == nullptr || row->GetRowList() != this || !row->IsDisplayed())
        return -1;
    // The entry knows its chunk, so a stale cached index costs a search of one chunk.
    return m_pDisplay->IndexOf(row->GetDisplayEntry());
}

int CRowList::GetRowCount() const
{
    return static_cast<int>(m_pDisplay->entries.size());
}

void CRowList::SetDefaultRowHeight(int heightPx, bool applyToAll)
{
    if (applyToAll && heightPx != m_defaultRowHeightPx)
    {
        for (CGridItem* row : m_allRows)
            row->SetHeight(heightPx);
    }
    m_defaultRowHeightPx = heightPx;
}

// Sorting.

void CRowList::SetSortLevel(int level, const CSortInfo& info)
{
    if (level < 0 || level >= kMaxSortLevels || level > static_cast<int>(m_criteria.size()))
        return;
    if (level == static_cast<int>(m_criteria.size()))
        m_criteria.push_back(info);
    else
        m_criteria[level] = info;
}

bool CRowList::Sort()
{
    if (m_criteria.empty())
        return true;
    // Every key is read before any is stored: a data object that raises leaves the rows as they were.
    std::vector<CGridItem*> rows;
    std::vector<CSortKeys> keys;
    try
    {
        // In address order: rows (and, as a rule, their objects) made one after another are read one after
        // another, not in the row set's hashed order.
        std::vector<CGridItem*> all(m_allRows.begin(), m_allRows.end());
        std::sort(all.begin(), all.end(), std::less<CGridItem*>());
        rows.reserve(all.size());
        keys.reserve(all.size());
        for (CGridItem* row : all)
        {
            CSortKeys read;
            if (row->AppendSortKeys(read))
            {
                rows.push_back(row);
                keys.push_back(std::move(read));
            }
        }
    }
    catch (...)
    {
        m_criteria.clear();
        return false;
    }
    for (size_t i = 0; i < rows.size(); ++i)
        rows[i]->SwapSortKeys(keys[i]);
    m_pRoot->SortChildren(m_criteria);
    std::vector<DisplayEntry*> entries;
    entries.reserve(m_pDisplay->entries.size());
    m_pRoot->CollectDisplayEntries(entries);
    m_pDisplay->entries.Assign(entries.begin(), entries.end());
    return true;
}

// The update road.

void CRowList::OnItemUpdated(CGridItem* row, const UpdateRecord& record)
{
    if (row == nullptr || !IsGridKind(m_kind) || row->GetParent() == nullptr)
        return;
    CGridItem* parent = row->GetParent();
    const size_t position = parent->FindChildPosition(row);
    if (position < parent->GetChildren().size())
    {
        const bool wasShown = row->IsDisplayed();
        Refilter(row);
        if (Contains(row) && row->IsDisplayed() != wasShown)
            m_pGrid->SetFocusRow(-1, 0, true);
        if (Contains(row) && HasSortCriteria() && row->GetParent() == parent)
            Reposition(parent, parent->FindChildPosition(row));
        if (Contains(row) && row->IsDisplayed())
            m_pGrid->InvalidateItem(row, record.fieldId);
    }
    m_pGrid->NotifyRow(GridRowUpdated, row);
}

void CRowList::Reposition(CGridItem* parent, size_t position)
{
    if (!IsGridKind(m_kind) || m_criteria.empty() || parent == nullptr)
        return;
    RowSequence& children = parent->m_children;
    if (position >= children.size())
        return;
    CGridItem* row = children[position];
    try
    {
        // Reading the keys is the only step that can raise; it runs before anything changes.
        CSortKeys keys = row->ReadSortKeys();
        auto before = [&](const CSortKeys& a, const CGridItem* b)
        { return CompareKeySets(a, b->GetSortKeys(), m_criteria) > 0; };
        auto after = [&](const CGridItem* a, const CSortKeys& b)
        { return CompareKeySets(a->GetSortKeys(), b, m_criteria) > 0; };
        size_t target = children.PartitionPoint(0, position, [&](const CGridItem* b) { return !before(keys, b); });
        if (target == position)
            target = children.PartitionPoint(position + 1, children.size(),
                                             [&](const CGridItem* a) { return after(a, keys); }) -
                     1;

        // The row's display position in the order before the move.
        const int p = row->IsDisplayed() ? GetRowIndex(row) : -1;

        // From here on nothing raises until the list is consistent again.
        row->SwapSortKeys(keys);
        if (target == position)
            return;
        if (target < position)
            children.Rotate(target, position, position + 1);
        else
            children.Rotate(position, position + 1, target + 1);
        parent->LabelChild(target);
        if (!row->IsDisplayed())
            return;

        DisplayVector& display = *m_pDisplay;
        const int length = 1 + row->GetDisplayedDescendantCount();
        const bool movedDown = target > position;
        const int first = parent->GetParent() == nullptr ? 0 : GetRowIndex(parent) + 1;
        const int last = first + parent->GetDisplayedDescendantCount();
        // The first entry of the parent's block that comes after the row's new place; its own block counts as
        // before it when it moved down and after it when it moved up.
        const int g =
            static_cast<int>(display.entries.PartitionPoint(static_cast<size_t>(first), static_cast<size_t>(last),
                                                            [&](DisplayEntry* entry)
                                                            {
                                                                CGridItem* top = ChildContaining(parent, entry->row);
                                                                if (top == row)
                                                                    return movedDown;
                                                                return top->m_siblingLabel < row->m_siblingLabel;
                                                            }));
        int changedFrom = p;
        int changedTo = p;
        if (!movedDown && g != p)
        {
            display.entries.Rotate(g, p, p + length);
            changedFrom = g;
            changedTo = p + length - 1;
        }
        else if (movedDown && g != p + length)
        {
            display.entries.Rotate(p, p + length, g);
            changedTo = g - 1;
        }
        if (changedTo != changedFrom || changedFrom != p)
        {
            const int firstVisible = m_kind == ListScrolling ? std::max(m_pGrid->m_layout.topRow, 0) : 0;
            const int lastVisible = m_pGrid->GetLastVisibleIndexOf(this);
            for (int i = std::max(changedFrom, firstVisible); i <= std::min(changedTo, lastVisible); ++i)
                m_pGrid->InvalidateRowAt(this, i, true);
        }
        m_pGrid->SetFocusRow(-1, 0, true);
        m_pGrid->NotifyRow(GridRowMoved, row);
    }
    catch (...)
    {
        // The keys were read before any change and the moves cannot raise: the list is as consistent as the
        // step that raised found it.
    }
}

// Filtering.

void CRowList::Refilter(CGridItem* row)
{
    if (row == nullptr || !IsGridKind(m_kind))
        return;
    const bool wasShown = row->IsDisplayed();
    if (row->IsFiltered())
    {
        if (!wasShown)
            return;
        row->RemoveFromDisplay();
    }
    else
    {
        CGridItem* parent = row->GetParent();
        if (wasShown || parent == nullptr || !parent->IsExpanded() ||
            (parent->GetParent() != nullptr && !parent->IsDisplayed()))
            return;
        row->AddToDisplay();
    }
    if (Contains(row) && row->IsDisplayed() != wasShown)
        m_pGrid->NotifyRow(GridFilterChanged, row);
}

void CRowList::RefilterAll()
{
    RebuildDisplayBlock(m_pRoot, true, true, true);
}

// Selection.

void CRowList::ClearSelection()
{
    if (!IsGridKind(m_kind))
        return;
    std::vector<CGridItem*> rows(m_selected.begin(), m_selected.end());
    m_selected.clear();
    const int firstVisible = m_kind == ListScrolling ? m_pGrid->m_layout.topRow : 0;
    for (CGridItem* row : rows)
    {
        if (!Contains(row))
            continue;
        row->m_flags &= ~CGridItem::kSelectedBit;
        m_pGrid->NotifyRow(GridSelectionChanged, row);
        if (!Contains(row))
            continue;
        const int index = GetRowIndex(row);
        if (index >= firstVisible && index >= 0 && index <= m_pGrid->GetLastVisibleIndexOf(this))
            m_pGrid->InvalidateRowAt(this, index, true);
    }
}

void CRowList::SelectAll()
{
    if (!IsGridKind(m_kind))
        return;
    std::vector<CGridItem*> rows;
    rows.reserve(m_pDisplay->entries.size());
    for (DisplayEntry* entry : m_pDisplay->entries)
        rows.push_back(entry->row);
    for (CGridItem* row : rows)
    {
        if (Contains(row))
            row->SetSelected(true);
    }
    m_pGrid->InvalidateAll();
}

// Storage.

void CRowList::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        ar << kListRecordVersion << m_defaultRowHeightPx;
        return;
    }
    int version = 0;
    ar >> version;
    if (version > kListRecordVersion)
        AfxThrowArchiveException(CArchiveException::badSchema);
    if (version <= 0)
        return;
    int height = m_defaultRowHeightPx;
    ar >> height;
    m_defaultRowHeightPx = height;
}

// Block rebuilding.

struct CRowList::BlockWalk
{
    bool mayAdd;                                    // rows not shown may enter
    bool judgeDisplayed;                            // rows shown are asked again
    bool descendIntoDisplayed;                      // walk below rows already shown
    std::vector<CGridItem*> rows;                   // the new block in pre-order
    std::vector<CGridItem*> toggled;                // rows re-filtered in place whose shown state changed
    std::vector<std::pair<CGridItem*, int>> counts; // walked rows and their new displayed-descendant counts
};

int CRowList::WalkBlock(CGridItem* node, bool parentStable, BlockWalk& walk)
{
    int count = 0;
    for (CGridItem* child : node->m_children)
    {
        const bool wasShown = child->IsDisplayed();
        bool show = wasShown;
        bool judged = false;
        if (wasShown ? walk.judgeDisplayed : walk.mayAdd)
        {
            show = !child->IsFiltered();
            judged = true;
        }
        if (judged && walk.judgeDisplayed && parentStable && show != wasShown)
            walk.toggled.push_back(child);
        if (!show)
            continue;
        walk.rows.push_back(child);
        child->m_flags |= CGridItem::kKeptBit;
        int below = 0;
        if (child->IsExpanded())
        {
            if (wasShown && !walk.descendIntoDisplayed)
            {
                // Its block stays as it is.
                const int own = GetRowIndex(child);
                below = child->m_displayedDescendants;
                auto it = m_pDisplay->entries.IteratorAt(static_cast<size_t>(own + 1));
                for (int i = 0; i < below; ++i, ++it)
                {
                    CGridItem* kept = (*it)->row;
                    kept->m_flags |= CGridItem::kKeptBit;
                    walk.rows.push_back(kept);
                }
            }
            else
            {
                below = WalkBlock(child, parentStable && wasShown, walk);
            }
        }
        walk.counts.emplace_back(child, below);
        count += 1 + below;
    }
    return count;
}

void CRowList::RebuildDisplayBlock(CGridItem* top, bool mayAdd, bool judgeDisplayed, bool descendIntoDisplayed)
{
    if (!IsGridKind(m_kind) || top == nullptr || top->m_pList != this)
        return;
    if (top->m_pParent != nullptr && !top->IsDisplayed())
        return;
    BlockWalk walk{mayAdd, judgeDisplayed, descendIntoDisplayed, {}, {}, {}};
    try
    {
        // The walk only reads and marks, so a filter that raises leaves the list as it was.
        if (top->IsExpanded())
            WalkBlock(top, true, walk);
    }
    catch (...)
    {
        for (CGridItem* row : walk.rows)
            row->m_flags &= ~CGridItem::kKeptBit;
        throw;
    }

    DisplayVector& display = *m_pDisplay;
    CGridItem* focus = m_pGrid->GetFocusItem();
    const int own = top->m_pParent == nullptr ? -1 : GetRowIndex(top);
    const int first = own + 1;
    const int oldLength = top->m_displayedDescendants;
    const int newLength = static_cast<int>(walk.rows.size());

    std::vector<CGridItem*> removed;
    const std::vector<DisplayEntry*> old = display.entries.Copy(first, first + oldLength);
    for (DisplayEntry* entry : old)
    {
        CGridItem* row = entry->row;
        if ((row->m_flags & CGridItem::kKeptBit) != 0)
            continue;
        row->m_displayEntry = DisplayEntry{-1, nullptr, nullptr};
        row->m_displayedDescendants = 0;
        removed.push_back(row);
    }
    std::vector<CGridItem*> added;
    std::vector<DisplayEntry*> rebuilt;
    rebuilt.reserve(newLength);
    for (CGridItem* row : walk.rows)
    {
        row->m_flags &= ~CGridItem::kKeptBit;
        if (!row->IsDisplayed())
        {
            row->m_displayEntry = DisplayEntry{0, row, nullptr};
            added.push_back(row);
        }
        rebuilt.push_back(&row->m_displayEntry);
    }
    // The block is replaced in place unless it is the same rows in the same order.
    if (rebuilt != old)
    {
        display.entries.Erase(first, first + oldLength);
        display.entries.Insert(first, rebuilt.begin(), rebuilt.end());
    }
    for (int i = 0; i < newLength; ++i)
        rebuilt[i]->index = first + i;
    for (const auto& entry : walk.counts)
        entry.first->m_displayedDescendants = entry.second;
    top->m_displayedDescendants = newLength;
    if (top->m_pParent != nullptr)
        top->m_pParent->AdjustAncestorCounts(newLength - oldLength);
    if (removed.empty() && added.empty())
        return;

    for (CGridItem* row : removed)
        row->ShowControls(false);
    for (CGridItem* row : added)
        row->ShowControls(true);
    m_pGrid->OnDisplayCountChanged(this, std::max(own, 0), !removed.empty());
    if (m_kind == ListScrolling && m_pGrid->m_layout.topRow < 0 && GetRowCount() > 0)
        m_pGrid->SetTopRow(0, true);
    if (focus != nullptr && !focus->IsDisplayed())
        m_pGrid->SetFocusRow(-1, 0, true);
    else
        top->RestoreFocus(focus);
    for (auto it = removed.rbegin(); it != removed.rend(); ++it)
        m_pGrid->NotifyRow(GridDisplayChanged, *it);
    for (CGridItem* row : added)
        m_pGrid->NotifyRow(GridDisplayChanged, row);
    for (CGridItem* row : walk.toggled)
        m_pGrid->NotifyRow(GridFilterChanged, row);
}

void CRowList::EraseDisplayBlock(CGridItem* top)
{
    // Nothing is kept: the walk is skipped, so every row of the block leaves.
    if (!IsGridKind(m_kind) || top == nullptr || top->m_pList != this || top->m_displayedDescendants == 0)
        return;
    const int flags = top->m_flags;
    top->m_flags &= ~CGridItem::kExpandedBit;
    RebuildDisplayBlock(top, false, false, false);
    top->m_flags = flags;
}

} // namespace GUI
} // namespace Quorix
