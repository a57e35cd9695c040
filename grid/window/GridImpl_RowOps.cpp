// CGrid::CGridImpl: the row operations: creating, inserting, detaching, moving, clearing, finding and walking rows,
// and reading and writing their cells.
//   AddObject -> new row in the detached list -> InsertItem -> CGridItem::InsertChild (sorted place) -> RowAdded
//   InsertDetachedItem -> InsertItem (not placed) -> sort the subtree -> AddToDisplay -> RowInserted
//   MoveItem -> DetachItem (RowDetached) -> InsertDetachedItem (RowInserted)
//   Clear -> RowRemoved for every row, children first -> unbind -> delete -> ApplySort
//   SetCellValue / SetCellText -> CDataObject setter -> NotifyUpdate -> dispatcher -> RowUpdated later
// Every entry checks its rows by membership (no pointer is read before a list vouched for it) and answers the
// empty result for rows that are not this grid's.
#include "grid/window/GridImpl.h"

#include "common/objects/DataObject.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridNotifications.h"
#include "grid/window/IRowVisitor.h"

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Impl = CGrid::CGridImpl;

namespace
{

const UINT kMarshalledRelayoutDelayMs = 10;

// Compares addresses only. A handle is a special value in place of a row pointer and must not be
// dereferenced.
bool IsHandle(const CGridItem* row, RowHandle handle)
{
    return row == AsItem(handle);
}

// Pre-order below node (node itself only when it is not a root); false when the visitor stopped the walk.
bool VisitSubtree(CGrid* grid, IRowVisitor* visitor, CGridItem* node)
{
    // A root has no parent, so it is passed over and only its descendants reach the visitor.
    if (node->GetParent() != nullptr && !visitor->Visit(grid, node, node->GetDataObject()))
        return false;
    // A copy: a visitor that changes the tree does not derail the walk.
    const std::vector<CGridItem*> children = node->GetChildren().ToVector();
    for (CGridItem* child : children)
    {
        // A false answer is handed up through every level of the recursion, which ends the whole
        // walk and not just this branch.
        if (!VisitSubtree(grid, visitor, child))
            return false;
    }
    return true;
}

} // namespace

// Membership.

bool Impl::IsValidItem(const CGridItem* row) const
{
    // Null and handles are sorted out before the lists are asked, so a true answer means a real
    // row that may be read. The roots' handles give false here; ResolveParent deals with those.
    if (row == nullptr || IsRowHandle(row))
        return false;
    return m_pScrollingRows->Contains(row) || m_pFixedRows->Contains(row);
}

// The same test as IsValidItem, but it tells which list holds the row; detached rows and strangers
// give null.
CRowList* Impl::GetListOfItem(const CGridItem* row) const
{
    if (row == nullptr || IsRowHandle(row))
        return nullptr;
    if (m_pScrollingRows->Contains(row))
        return m_pScrollingRows;
    if (m_pFixedRows->Contains(row))
        return m_pFixedRows;
    return nullptr;
}

// Accepts a root as a handle or as its pointer, else a row of either list. Null means that the
// parent is not this grid's, and callers then change nothing.
CGridItem* Impl::ResolveParent(CGridItem* parent) const
{
    if (IsHandle(parent, RootScrollable) || parent == m_pScrollingRows->GetRoot())
        return m_pScrollingRows->GetRoot();
    if (IsHandle(parent, RootFixed) || parent == m_pFixedRows->GetRoot())
        return m_pFixedRows->GetRoot();
    return IsValidItem(parent) ? parent : nullptr;
}

// Placement.

namespace
{

// The index among parent's children where a row given `position` goes (before any sorting replaces it).
size_t ResolvePosition(CGridItem* parent, CGridItem* position)
{
    const size_t end = parent->GetChildren().size();
    // Index 0 comes from the handle for the first place, or from naming the parent itself as the
    // position.
    if (IsHandle(position, PositionFirst) || position == parent)
        return 0;
    // No position, any other handle, or a row outside the parent's list means: append at the end.
    if (position == nullptr || IsRowHandle(position) || !parent->GetRowList()->Contains(position))
        return end;
    // The position may lie deeper than the parent's children, so the search climbs to the ancestor
    // directly below the parent. If A is the parent's child 0 and the position is a grandchild of
    // A, the climb ends at A and the new row goes to index 1.
    CGridItem* child = position;
    while (child != nullptr && child->GetParent() != parent)
        child = child->GetParent();
    // The climb left the tree without meeting the parent, so the position belongs to another
    // branch and the row is appended.
    if (child == nullptr)
        return end;
    const size_t at = parent->FindChildPosition(child);
    return at < end ? at + 1 : end;
}

} // namespace

// Links a detached row into the tree. AddObject has it placed at once; InsertDetachedItem passes
// place as false and does the sorting and displaying itself. On false the row is still the
// caller's to keep or delete.
bool Impl::InsertItem(CGridItem* row, CGridItem* parent, CGridItem* position, bool place, bool marshalled)
{
    // The callers vouch that the row is not this grid's: a new row, or one InsertDetachedItem checked.
    if (row == nullptr || IsRowHandle(row))
        return false;
    // Both must hold: no parent, and the detached list as owner. A row still linked somewhere
    // would otherwise end up under two parents.
    if (row->GetParent() != nullptr || row->GetRowList() != &CRowList::GetDetachedList())
        return false;
    CGridItem* target = ResolveParent(parent);
    if (target == nullptr)
        return false;
    const size_t at = ResolvePosition(target, position);
    // The row is given its new list before it is linked; the handler below takes that back when
    // the insertion fails.
    row->SetRowList(target->GetRowList());
    try
    {
        target->InsertChild(row, at, place);
    }
    catch (...)
    {
        // The sort keys could not be read: the row stays detached, the tree as it was.
        if (row->GetParent() == nullptr)
        {
            row->SetRowList(&CRowList::GetDetachedList());
            return false;
        }
    }
    // Setting a timer that is already running restarts it, so a burst of marshalled inserts, each
    // within 10 ms of the one before, leads to a single tick after the last.
    if (marshalled && IsWindowLive())
        m_marshal.pOwner->SetTimer(TimerMarshalledRelayout, kMarshalledRelayoutDelayMs, nullptr);
    // The answer is read off the tree: if an exception came after the row had been linked, the row
    // counts as inserted.
    return row->GetParent() == target;
}

void Impl::AddObject(AddObjectArgs& args)
{
    args.result = nullptr;
    if (args.object == nullptr)
        return;
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), args.object);
    if (!InsertItem(row, args.parent, args.position, true, args.marshalled))
    {
        // A refused row belongs to nobody, so it is released from its data object and deleted
        // here. After a successful insertion the tree holds it and the caller only gets a pointer.
        row->ClearDataObjects();
        delete row;
        return;
    }
    // Stored before the notification, so the receiver runs when the new row is already in the
    // arguments.
    args.result = row;
    NotifyRow(GridRowAdded, row);
}

// The parent travels as a data object and becomes a row only now, since rows may have come and
// gone since the request was made. If the object has no row here any more, the new row goes below
// the scrolling root.
void Impl::AddObjectPosted(const AddObjectRequest& request)
{
    CGridItem* parent = request.parentObject != nullptr ? FindItem(request.parentObject) : nullptr;
    AddObjectArgs args{request.object, parent != nullptr ? parent : AsItem(RootScrollable), request.position};
    args.marshalled = request.marshalled;
    AddObject(args);
}

void Impl::InsertDetachedItem(InsertDetachedArgs& args)
{
    CGridItem* row = args.row;
    // The checks up to the subscription test return without touching args.result, so the caller's
    // initial value stands in those cases.
    if (row == nullptr || IsRowHandle(row) || IsValidItem(row))
        return;
    if (row->GetParent() != nullptr || row->GetListKind() != ListDetached)
        return;
    // A row whose object was destroyed lost its pair: it may not come back.
    if (!IsSubscribed(row->GetDataObject(), row))
        return;
    if (!InsertItem(row, args.parent, args.position, false, false))
    {
        args.result = false;
        return;
    }
    CRowList* list = row->GetRowList();
    // The criteria belong to the target list, which is known only after the insertion. The subtree
    // may carry keys from another list or an earlier order, so they are read again before its
    // children are sorted.
    if (list->HasSortCriteria())
    {
        try
        {
            row->RefreshSortKeysRecursive();
            row->SortChildren(list->GetSortCriteria());
        }
        catch (...)
        {
            // Keys that cannot be read leave the subtree in its old order.
        }
    }
    // Comes after the sorting, so the subtree enters the display in its final order; the
    // notification follows once the row can be found there.
    row->AddToDisplay();
    args.result = true;
    NotifyRow(GridRowInserted, row);
}

// The row is announced while it is still in the tree, so the receiver can ask for its place. On
// true it is alive in the detached list, without a parent, and the caller has to insert or delete
// it.
bool Impl::DetachItem(CGridItem* row)
{
    if (!IsValidItem(row) || row->GetParent() == nullptr)
        return false;
    CGridItem* parent = row->GetParent();
    NotifyRow(GridRowDetached, row);
    // The receiver may have removed or moved the row meanwhile.
    if (!IsValidItem(row) || row->GetParent() != parent)
        return false;
    // Cleared only once it is certain that the row goes; a detach that is refused keeps the focus.
    // It is cleared whichever row had it.
    SetFocusRow(-1, 0, true);
    // Has to precede the unlinking, so that painting does not meet rows in the set which are no
    // longer in a list of this grid.
    ForgetEmbeddedRows(row);
    parent->RemoveChild(row);
    row->SetRowList(&CRowList::GetDetachedList());
    return true;
}

void Impl::MoveItem(MoveItemArgs& args)
{
    CGridItem* row = args.row;
    if (!IsValidItem(row))
        return;
    // A null parent means that the row stays below its present one and only changes its place
    // there.
    CGridItem* parent = args.parent == nullptr ? row->GetParent() : ResolveParent(args.parent);
    // A row cannot go below itself or one of its descendants; that would cut the subtree loose
    // from the root and close it into a ring.
    if (parent == nullptr || parent == row || parent->IsInSubtreeOf(row))
        return;
    CGridItem* sibling = args.sibling;
    if (sibling == nullptr)
        return;
    CGridItem* position = sibling;
    if (!IsHandle(sibling, PositionFirst) && !IsHandle(sibling, PositionLast))
    {
        // A sibling given as a row must be a direct child of the target parent; otherwise nothing
        // is moved.
        if (!IsValidItem(sibling) || sibling->GetParent() != parent)
            return;
        if (args.before || sibling == row)
        {
            // Right after the child before the sibling, the moved row not counted.
            const RowSequence& children = parent->GetChildren();
            // Insertion works with "after this row", so "before the sibling" becomes "after the
            // nearest earlier child that is not the moved row". With children A, B, C, moving C
            // before B starts at 1 and finds A, giving A, C, B. Moving B before C starts at 2,
            // skips B and finds A, so the order stays. With no such child the row goes first.
            const size_t at = parent->FindChildPosition(sibling);
            position = AsItem(PositionFirst);
            for (size_t i = at; i-- > 0;)
            {
                if (children[i] != row)
                {
                    position = children[i];
                    break;
                }
            }
        }
    }
    // The position was worked out before this, while the row still had its index among the
    // children. When the detach is refused, args.result is left alone.
    if (!DetachItem(row))
        return;
    InsertDetachedArgs insert{row, parent, position};
    InsertDetachedItem(insert);
    args.result = insert.result;
}

// Removal.

bool Impl::RemoveGridItem(CGridItem* row)
{
    // A row that is in neither list gives null here, so RemoveItem is not reached.
    CRowList* list = GetListOfItem(row);
    return list != nullptr && RemoveItem(list, row);
}

bool Impl::RemoveRow(int index, int listMask)
{
    // The index is applied to each list in the mask separately: with both bits set, index 0
    // removes the first fixed and the first scrolling row. One removal is enough for true.
    bool removed = false;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((listMask & list->GetKind()) == 0)
            continue;
        CGridItem* row = list->GetRow(index);
        if (row != nullptr && RemoveItem(list, row))
            removed = true;
    }
    return removed;
}

bool Impl::Clear(int listMask)
{
    // The focus goes first, while the row it names still exists.
    SetFocusRow(-1, 0, true);
    // The sort criteria of both lists are dropped whatever the mask says; the mask limits only the
    // removal of rows.
    m_pScrollingRows->ClearSortCriteria();
    m_pFixedRows->ClearSortCriteria();
    bool cleared = false;
    for (CRowList* list : {m_pScrollingRows, m_pFixedRows})
    {
        if ((listMask & list->GetKind()) == 0)
            continue;
        CGridItem* root = list->GetRoot();
        // The order matters: receivers are told while the rows are intact, then the embedded set
        // forgets them, then they let go of their data objects, and only then are they deleted.
        NotifySubtree(GridRowRemoved, root, true);
        ForgetEmbeddedRows(root);
        root->ClearDataObjects();
        root->RemoveAllChildren(true);
        cleared = true;
    }
    // Runs once after both lists, also when the mask matched neither, because the criteria were
    // changed in any case.
    ApplySort();
    return cleared;
}

// Takes a whole subtree out of the set that painting walks and reads. It must run while the
// subtree is still linked, since the descendants are collected through the tree.
void Impl::ForgetEmbeddedRows(CGridItem* top)
{
    std::set<CGridItem*>& rows = m_edit.embeddedRows;
    if (rows.empty() || top == nullptr)
        return;
    std::vector<CGridItem*> subtree;
    top->CollectDescendants(subtree);
    rows.erase(top);
    for (CGridItem* row : subtree)
        rows.erase(row);
}

// Lookup.

CGridItem* Impl::FindItem(CDataObject* object) const
{
    std::vector<CGridItem*> rows;
    CDispatchRegistry::Instance().GetItems(object, &rows, m_marshal.pOwner);
    // One object can have several rows in this grid, and the loop keeps the best so far. With rows
    // at scrolling 5, scrolling 2 and fixed 7, the second replaces the first and the fixed row
    // replaces that. Without rows the answer is null.
    CGridItem* best = nullptr;
    int bestKind = 0;
    int bestIndex = 0;
    for (CGridItem* row : rows)
    {
        const int kind = row->GetListKind();
        const int index = row->GetRowList()->GetRowIndex(row);
        // The fixed list wins, then the smaller index (-1, not displayed, before every displayed row).
        const bool better =
            best == nullptr || (kind == ListFixed && bestKind != ListFixed) || (kind == bestKind && index < bestIndex);
        if (better)
        {
            best = row;
            bestKind = kind;
            bestIndex = index;
        }
    }
    return best;
}

void Impl::FindItems(const FindItemsArgs& args) const
{
    if (args.out == nullptr)
        return;
    std::vector<CGridItem*> rows;
    CDispatchRegistry::Instance().GetItems(args.object, &rows, m_marshal.pOwner);
    for (CGridItem* row : rows)
    {
        // A list kind is a single bit that can be tested against the mask, so one call can cover
        // several lists.
        if ((args.listMask & row->GetListKind()) == 0)
            continue;
        if (args.displayedOnly && !row->IsDisplayed())
            continue;
        // Appended: what the caller already had in the vector stays, unlike in GetChildren.
        args.out->push_back(row);
    }
}

void Impl::GetAllItems(const GetAllItemsArgs& args) const
{
    if (args.out == nullptr)
        return;
    // The rows come from the tree, not from the display, with the fixed ones ahead of the
    // scrolling ones; they are added to what the vector holds.
    if ((args.listMask & MaskFixed) != 0)
        m_pFixedRows->GetRoot()->CollectDescendants(*args.out);
    if ((args.listMask & MaskScrolling) != 0)
        m_pScrollingRows->GetRoot()->CollectDescendants(*args.out);
}

CGridItem* Impl::GetItemFromPoint(int x, int y) const
{
    CRowList* list = GetRowList(x, y);
    // A point outside both areas gets the detached list from GetRowList, and no row can be hit
    // there.
    if (list == nullptr || list->GetKind() == ListDetached)
        return nullptr;
    RECT area = {};
    GetListArea(list->GetKind(), area);
    int top = area.top;
    // Adds up row heights from the first row shown. The fixed list starts at row 0, the scrolling
    // list at topRow; a negative topRow ends the loop at once.
    for (int i = list == m_pScrollingRows ? m_layout.topRow : 0; i >= 0 && top < area.bottom; ++i)
    {
        CGridItem* row = list->GetRow(i);
        if (row == nullptr)
            break;
        const int bottom = top + row->GetHeight();
        // The bottom edge belongs to the next row. With area.top = 40, topRow = 3 and rows 20
        // high, y = 59 hits row 3 and y = 60 hits row 4.
        if (y >= top && y < bottom)
            return row;
        top = bottom;
    }
    return nullptr;
}

int Impl::GetListKind(const CGridItem* row) const
{
    CRowList* list = GetListOfItem(row);
    return list != nullptr ? list->GetKind() : ListDetached;
}

bool Impl::IsItemDisplayed(const CGridItem* row) const
{
    return IsValidItem(row) && row->IsDisplayed();
}

bool Impl::IsExpanded(const CGridItem* row) const
{
    return IsValidItem(row) && row->IsExpanded();
}

void Impl::GetChildren(const GetChildrenArgs& args) const
{
    if (args.out == nullptr)
        return;
    // Emptied before the parent is checked, so an unknown parent leaves an empty vector and not
    // old contents.
    args.out->clear();
    CGridItem* parent = ResolveParent(args.parent);
    if (parent == nullptr)
        return;
    for (CGridItem* child : parent->GetChildren())
    {
        if (!args.displayedOnly || child->IsDisplayed())
            args.out->push_back(child);
    }
}

bool Impl::HasChildren(CGridItem* rowOrRoot) const
{
    CGridItem* parent = ResolveParent(rowOrRoot);
    return parent != nullptr && !parent->GetChildren().empty();
}

int Impl::GetLevel(const CGridItem* row) const
{
    // The answer -1 is for rows that are not in this grid's lists.
    return IsValidItem(row) ? row->GetDepth() : -1;
}

CGridItem* Impl::GetParentItem(const CGridItem* row) const
{
    if (!IsValidItem(row))
        return nullptr;
    CGridItem* parent = row->GetParent();
    // A root is given out as its handle, not as its pointer. ResolveParent understands the handle,
    // so the answer can be passed back as a parent.
    if (parent == m_pScrollingRows->GetRoot())
        return AsItem(RootScrollable);
    if (parent == m_pFixedRows->GetRoot())
        return AsItem(RootFixed);
    return parent;
}

int Impl::GetRowIndex(CGridItem* row) const
{
    CRowList* list = GetListOfItem(row);
    // The answer -1 has two causes: the row is not this grid's, or it is but is not displayed.
    return list != nullptr ? list->GetRowIndex(row) : -1;
}

CGridItem* Impl::GetRowAt(int index, int listKind) const
{
    CRowList* list = GetListOfKind(listKind);
    return list != nullptr ? list->GetRow(index) : nullptr;
}

int Impl::GetRowCount(int listKind) const
{
    CRowList* list = GetListOfKind(listKind);
    return list != nullptr ? list->GetRowCount() : 0;
}

CGridItem* Impl::GetPrevRow(CGridItem* row, bool crossLists) const
{
    CRowList* list = GetListOfItem(row);
    const int index = list != nullptr ? list->GetRowIndex(row) : -1;
    if (index > 0)
        return list->GetRow(index - 1);
    // From scrolling row 0 the step goes to the last fixed row, and only on request. A row that is
    // not displayed has index -1 and gets no neighbour.
    if (index == 0 && crossLists && list == m_pScrollingRows && m_pFixedRows->GetRowCount() > 0)
        return m_pFixedRows->GetRow(m_pFixedRows->GetRowCount() - 1);
    return nullptr;
}

CGridItem* Impl::FindNextRow(CGridItem* row, bool crossLists) const
{
    CRowList* list = GetListOfItem(row);
    const int index = list != nullptr ? list->GetRowIndex(row) : -1;
    if (index < 0)
        return nullptr;
    if (index + 1 < list->GetRowCount())
        return list->GetRow(index + 1);
    // The mirror of GetPrevRow: from the last fixed row on to scrolling row 0, if there is one.
    if (crossLists && list == m_pFixedRows && m_pScrollingRows->GetRowCount() > 0)
        return m_pScrollingRows->GetRow(0);
    return nullptr;
}

CDataObject* Impl::GetDataObject(const DataObjectArgs& args) const
{
    // A given row decides alone: if it is not this grid's the answer is null, and index and kind
    // are not tried.
    if (args.row != nullptr)
        return IsValidItem(args.row) ? args.row->GetDataObject() : nullptr;
    CGridItem* row = GetRowAt(args.index, args.listKind);
    return row != nullptr ? row->GetDataObject() : nullptr;
}

bool Impl::IsSubscribed(CDataObject* object, CGridItem* row) const
{
    return CDispatchRegistry::Instance().IsSubscribed(object, row);
}

// Walks.

void Impl::VisitItems(IRowVisitor* visitor, CGridItem* start)
{
    if (visitor == nullptr)
        return;
    CGridItem* fixedRoot = m_pFixedRows->GetRoot();
    CGridItem* scrollingRoot = m_pScrollingRows->GetRoot();
    CGridItem* from = nullptr;
    // Without a start the walk begins with the fixed rows, or with the scrolling ones when there
    // are no fixed ones.
    if (start == nullptr || IsHandle(start, PositionFirst))
        from = !fixedRoot->GetChildren().empty() ? fixedRoot : scrollingRoot;
    else if (IsHandle(start, RootFixed))
        from = fixedRoot;
    else if (IsHandle(start, RootScrollable))
        from = scrollingRoot;
    else if (IsValidItem(start))
        from = start;
    // A root without children ends the walk here, so starting at the handle of an empty fixed list
    // visits nothing.
    if (from == nullptr || (from->GetParent() == nullptr && from->GetChildren().empty()))
        return;
    CGrid* grid = m_marshal.pOwner;
    // Read before the visitor runs, since a visitor may move rows to the other list.
    const bool fromFixed = from->GetRowList() == m_pFixedRows;
    // Below root with A (children A1, A2) and B, a start at A1 visits A1, then A2 as its following
    // sibling, then B one level up. A itself comes before the start and is not visited.
    bool going = VisitSubtree(grid, visitor, from);
    // Then the subtrees of the following siblings, level by level up to the root.
    for (CGridItem* node = from; going && node->GetParent() != nullptr; node = node->GetParent())
    {
        CGridItem* parent = node->GetParent();
        const std::vector<CGridItem*> siblings = parent->GetChildren().ToVector();
        for (size_t i = parent->FindChildPosition(node) + 1; going && i < siblings.size(); ++i)
            going = VisitSubtree(grid, visitor, siblings[i]);
    }
    // The fixed rows are followed by the scrolling ones; a walk that began in the scrolling list
    // ends with that list.
    if (going && fromFixed)
        VisitSubtree(grid, visitor, scrollingRoot);
}

void Impl::VisitRows(IRowVisitor* visitor, CGridItem* start)
{
    if (visitor == nullptr)
        return;
    CRowList* list = nullptr;
    int index = 0;
    if (start == nullptr || IsHandle(start, PositionFirst))
        list = m_pFixedRows->GetRowCount() > 0 ? m_pFixedRows : m_pScrollingRows;
    else if (IsHandle(start, RootFixed))
        list = m_pFixedRows;
    else if (IsHandle(start, RootScrollable))
        list = m_pScrollingRows;
    else if ((list = GetListOfItem(start)) != nullptr)
        index = list->GetRowIndex(start);
    // A start row that is not displayed has index -1 and no place in the row order, so nothing is
    // visited.
    if (list == nullptr || index < 0)
        return;
    CGrid* grid = m_marshal.pOwner;
    for (;;)
    {
        // The count is read again at each step, so the loop stays within the list when a visitor
        // changes the number of rows.
        for (int i = index; i < list->GetRowCount(); ++i)
        {
            CGridItem* row = list->GetRow(i);
            if (!visitor->Visit(grid, row, row->GetDataObject()))
                return;
        }
        if (list != m_pFixedRows)
            return;
        // After the fixed list the walk goes on with scrolling row 0; the test above ends it after
        // that list, so the outer loop runs at most twice.
        list = m_pScrollingRows;
        index = 0;
    }
}

void Impl::ExpandCollapse(const ExpandCollapseArgs& args)
{
    // The roots' handles are accepted too, so one call can expand or collapse from the top of a
    // list.
    CGridItem* row = ResolveParent(args.row);
    if (row == nullptr)
        return;
    if (args.collapse)
        row->Collapse(args.recursive);
    else
        row->Expand(args.recursive);
}

// Cells. A data object that raises while read or written gives the empty answer; nothing escapes into the
// window procedure that runs a marshalled call.

const Common::CFormat* Impl::GetCellFormat(const Common::CFormat* format, int columnId) const
{
    // A format given by the caller wins. Otherwise the column's own is taken, and null is passed
    // on when there is no header, no such column or no format.
    if (format != nullptr || m_header.pHeader == nullptr)
        return format;
    CColumn* column = m_header.pHeader->GetColumnById(columnId);
    return column != nullptr ? column->GetFormat() : nullptr;
}

void Impl::GetCellValue(CellValueArgs& args) const
{
    // For an unknown row or one without an object the arguments stay as the caller set them; the
    // value is emptied only when reading it raises.
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return;
    try
    {
        args.value = args.row->GetDataObject()->GetValue(args.columnId);
    }
    catch (...)
    {
        args.value = Common::CValue();
    }
}

void Impl::GetCellText(CellTextArgs& args) const
{
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return;
    try
    {
        // Unlike GetCellValue, the text depends on a format, so GetCellFormat chooses between the
        // caller's and the column's.
        args.text = args.row->GetDataObject()->GetTextStl(args.columnId, GetCellFormat(args.format, args.columnId));
    }
    catch (...)
    {
        args.text.clear();
    }
}

void Impl::GetCellTextMfc(CellTextArgs& args) const
{
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return;
    try
    {
        args.textMfc = args.row->GetDataObject()->GetTextMfc(args.columnId, GetCellFormat(args.format, args.columnId));
    }
    catch (...)
    {
        args.textMfc.Empty();
    }
}

namespace
{

// Runs the setter; a value it took is announced like any other change, so the rows re-filter, re-sort and
// repaint when the dispatcher delivers it.
template<class Setter> bool Commit(CDataObject* object, int fieldId, Setter set)
{
    bool committed = false;
    try
    {
        committed = set(object);
    }
    catch (...)
    {
        // A setter that raised counts as refused: no change is announced.
        return false;
    }
    if (committed)
        object->NotifyUpdate(fieldId);
    return committed;
}

} // namespace

bool Impl::SetCellValue(const CellValueArgs& args)
{
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return false;
    // The lambda captures by reference, which holds because Commit runs it before it returns.
    return Commit(args.row->GetDataObject(), args.columnId,
                  [&](CDataObject* object) { return object->SetValue(args.columnId, args.value); });
}

bool Impl::SetCellText(const CellTextArgs& args)
{
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return false;
    // Resolved as in GetCellText, so text is read back in under the same format that it is shown
    // with.
    const Common::CFormat* format = GetCellFormat(args.format, args.columnId);
    return Commit(args.row->GetDataObject(), args.columnId,
                  [&](CDataObject* object) { return object->SetTextStl(args.columnId, args.text, format); });
}

bool Impl::SetCellTextMfc(const CellTextArgs& args)
{
    if (!IsValidItem(args.row) || args.row->GetDataObject() == nullptr)
        return false;
    const Common::CFormat* format = GetCellFormat(args.format, args.columnId);
    return Commit(args.row->GetDataObject(), args.columnId,
                  [&](CDataObject* object) { return object->SetTextMfc(args.columnId, args.textMfc, format); });
}

} // namespace GUI
} // namespace Quorix
