// CGridItem: binding, tree, selection, sort keys, update times and embedded controls. The display half of the
// row is in GridItem_Display.cpp.
#include "grid/rows/GridItem.h"

#include "common/objects/DataObject.h"
#include "grid/Milliseconds.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/UpdateRecord.h"
#include "grid/rows/RowCompare.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowPool.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridNotifications.h"
#include "presentation/edit/EmbeddedControlAdapter.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Common::CValue;

namespace
{

// Ties a row to its data object, its list and its place in the tree of rows, and keeps the row's
// sort keys, selection bit, update times and embedded controls. Children carry 64-bit labels that
// rise in sibling order, so a child's position and the order of two rows come from comparing
// labels instead of counting siblings. Changing the list or deleting a row spreads to its subtree.
// An update record enters through Update, which stamps the times before the list reacts, and
// highlights run out later through ExpireHighlights.
const std::uint64_t kNoLabelAbove = UINT64_MAX; // the bound past the last child
// The first child starts in the middle of the label range, which leaves equal room for appending
// and prepending.
const std::uint64_t kFirstLabel = std::uint64_t(1) << 63;
// From the middle, about 2^63 / 2^32 = 2^31 appends fit on one side before LabelChild has to halve
// gaps.
const std::uint64_t kLabelStep = std::uint64_t(1) << 32; // room left by appending at either end

// Tells whether the list is one of a grid's own; null and the detached list are not, and rows
// there are kept out of the all-rows and selected sets.
bool IsGridList(const CRowList* list)
{
    return list != nullptr && (list->GetKind() == ListFixed || list->GetKind() == ListScrolling);
}

// Binary search, so entries must stay sorted by field id. The result may be the insertion point of
// a missing id; callers compare the id before using it.
std::vector<FieldUpdateEntry>::iterator FindFieldEntry(std::vector<FieldUpdateEntry>& entries, int fieldId)
{
    return std::lower_bound(entries.begin(), entries.end(), fieldId,
                            [](const FieldUpdateEntry& entry, int id) { return entry.fieldId < id; });
}

// -1 means no highlight. A duration of 500 at clock 1000 gives 1500, and a negative duration gives
// -1, which is how callers clear one.
int ExpiryAfter(int durationMs)
{
    return durationMs < 0 ? -1 : GetMilliseconds() + durationMs;
}

} // namespace

void* CGridItem::operator new(size_t size)
{
    return CRowPool::Allocate(size);
}

void CGridItem::operator delete(void* block, size_t size)
{
    CRowPool::Free(block, size);
}

// List and object start as null so that the two setters see a change and do their registering;
// equal values would make them return at once.
CGridItem::CGridItem(CRowList* list, CDataObject* object)
    : m_keyPrefixes{}, m_siblingLabel(0), m_flags(0), m_pParent(nullptr),
      m_pObject(nullptr), m_displayEntry{-1, nullptr, nullptr}, m_pList(nullptr), m_displayedDescendants(0),
      m_heightPx(CRowList::kDefaultRowHeightPx), m_pTimes(nullptr)
{
    SetRowList(list);
    SetDataObject(object);
}

CGridItem::~CGridItem()
{
    // Normally the list took the row out of the display already; a row deleted while shown leaves it here,
    // while it still belongs to its grid list.
    if (IsDisplayed() && IsGridList(m_pList))
        RemoveFromDisplay();
    // Unsubscribes the row, so the registry no longer holds it as a subscriber of the object.
    SetDataObject(nullptr);
    // Takes the whole subtree out of the grid list's sets while the children are still linked.
    // Their own destructors then find a detached list and skip the display step.
    SetRowList(&CRowList::GetDetachedList());
    m_flags &= ~kSelectedBit;
    if (m_pParent != nullptr)
    {
        // Erased directly: a parent in the detached list would ignore RemoveChild.
        const size_t position = m_pParent->FindChildPosition(this);
        if (position < m_pParent->m_children.size())
            m_pParent->m_children.Erase(position, position + 1);
        m_pParent = nullptr;
    }
    for (CGridItem* child : m_children)
    {
        // The link is cut before the delete; otherwise the child's destructor would erase itself
        // from m_children while this loop walks it.
        child->m_pParent = nullptr;
        delete child;
    }
    m_children.clear();
    if (m_pControls)
    {
        for (auto& entry : *m_pControls)
        {
            // Adapters that are not auto-delete belong to someone else and are merely forgotten.
            if (entry.second != nullptr && entry.second->IsAutoDelete())
                delete entry.second;
        }
        m_pControls.reset();
    }
}

// The early return keeps a row from subscribing twice to one object. Sort keys are not reread
// here; that takes RefreshSortKeys.
void CGridItem::SetDataObject(CDataObject* object)
{
    if (object == m_pObject)
        return;
    if (m_pObject != nullptr)
        CDispatchRegistry::Instance().Unsubscribe(m_pObject, this);
    m_pObject = object;
    if (object != nullptr)
        CDispatchRegistry::Instance().Subscribe(object, this);
}

void CGridItem::ClearDataObjects()
{
    SetDataObject(nullptr);
    for (CGridItem* child : m_children)
        child->ClearDataObjects();
}

int CGridItem::GetListKind() const
{
    return m_pList != nullptr ? m_pList->GetKind() : ListDetached;
}

// Moves the row and its subtree to another list. The selected bit survives the move, so a selected
// row is entered in the new list's selected set. An unchanged list returns before the recursion,
// which relies on children sharing their parent's list.
void CGridItem::SetRowList(CRowList* list)
{
    if (list == m_pList)
        return;
    if (IsGridList(m_pList))
    {
        m_pList->m_allRows.Erase(this);
        m_pList->m_selected.erase(this);
    }
    m_pList = list;
    if (IsGridList(list))
    {
        list->m_allRows.Insert(this);
        if (IsSelected())
            list->m_selected.insert(this);
        // The height is reset to the new list's default, replacing whatever the row had; a move to
        // the detached list leaves it alone.
        m_heightPx = list->GetDefaultRowHeight();
    }
    for (CGridItem* child : m_children)
        child->SetRowList(list);
}

// Tree.

void CGridItem::LabelChild(size_t position)
{
    // Gives the newly inserted child a label strictly between its neighbours', with 0 and
    // kNoLabelAbove as the bounds at the ends. The child must already be in m_children. An end
    // position uses a full step when there is room, otherwise the gap is halved: neighbours 100
    // and 200 give 150, and 10 and 12 give 11, but 10 and 11 leave nothing between them.
    const size_t count = m_children.size();
    const std::uint64_t below = position > 0 ? m_children[position - 1]->m_siblingLabel : 0;
    const std::uint64_t above = position + 1 < count ? m_children[position + 1]->m_siblingLabel : kNoLabelAbove;
    std::uint64_t& label = m_children[position]->m_siblingLabel;
    if (count == 1)
        label = kFirstLabel;
    else if (position + 1 == count && above - below > kLabelStep)
        label = below + kLabelStep;
    else if (position == 0 && above > kLabelStep)
        label = above - kLabelStep;
    else if (above - below >= 2)
        label = below + (above - below) / 2;
    else
    {
        // No label is free, so a window around the child is spread out evenly, doubling its reach
        // until there is enough room. The labels just outside the window stay and bound it, which
        // limits the work to the crowded spot.
        for (size_t reach = 1;; reach *= 2)
        {
            const size_t first = position > reach ? position - reach : 0;
            const size_t last = std::min(count - 1, position + reach);
            const std::uint64_t low = first > 0 ? m_children[first - 1]->m_siblingLabel : 0;
            const std::uint64_t high = last + 1 < count ? m_children[last + 1]->m_siblingLabel : kNoLabelAbove;
            const std::uint64_t window = last - first + 1;
            const std::uint64_t gap = (high - low) / (window + 1);
            // The gap must exceed the window's length, so larger windows need more room and the
            // next insert here is unlikely to crowd again. Bounds 100 and 116 around 3 children
            // give 16 / 4 = 4, which passes, and the labels 104, 108 and 112. A window over all
            // children is accepted in any case, which ends the loop.
            if (gap > window || (first == 0 && last + 1 == count))
            {
                for (size_t i = first; i <= last; ++i)
                    m_children[i]->m_siblingLabel = low + gap * (i - first + 1);
                return;
            }
        }
    }
}

// Spreads the labels evenly over the whole range after a reordering. Dividing by the count plus
// one leaves a gap at both ends too: three children sit near a quarter, a half and three quarters.
void CGridItem::RelabelChildren()
{
    const std::uint64_t gap = kNoLabelAbove / (m_children.size() + 1);
    std::uint64_t label = 0;
    for (CGridItem* child : m_children)
        child->m_siblingLabel = label += gap;
}

// Returns the position the child ended up at. With sort criteria on the list the requested
// position is ignored. The keys are read through the child's own list, so the child must already
// belong to this list for them to match the criteria. A false place adds the child to the tree
// without displaying it.
size_t CGridItem::InsertChild(CGridItem* child, size_t position, bool place)
{
    if (child == nullptr)
        return m_children.size();
    position = std::min(position, m_children.size());
    if (m_pList != nullptr && m_pList->HasSortCriteria())
    {
        // Keys are read before anything changes, so a data object that raises leaves the tree as it was.
        CSortKeys keys = child->ReadSortKeys();
        child->SwapSortKeys(keys);
        const SiblingBefore before{&m_pList->GetSortCriteria()};
        // Finds the first sibling the child sorts before, so equal keys keep their order of
        // arrival: inserting 3 into 1, 3, 3, 5 gives position 3. The siblings must already be in
        // sorted order.
        position = m_children.PartitionPoint(0, m_children.size(),
                                             [&](const CGridItem* each) { return !before(child, each); });
    }
    m_children.Insert(position, child);
    // FindChildPosition and ComesBefore go by the label, so it has to be set before the display is
    // touched.
    LabelChild(position);
    child->m_pParent = this;

    // The root has no parent and is not displayed itself, yet its children can be, so it counts as
    // shown.
    const bool shown = m_pParent == nullptr || IsDisplayed();
    if (shown && place && IsExpanded())
    {
        if (m_pList == nullptr || m_pList->GetKind() == ListDetached || child->IsFiltered())
            return position;
        if (PlaceInDisplay(position) >= 0 && m_pList->GetKind() == ListScrolling)
        {
            CGrid::CGridImpl* grid = m_pList->GetGridImpl();
            // A negative top row means there is none yet; the first row to appear in the scrolling
            // list makes row 0 the top.
            if (grid->m_layout.topRow < 0 && m_pList->GetRowCount() > 0)
                grid->SetTopRow(0, false);
        }
    }
    else if (IsDisplayed() && m_children.size() == 1)
    {
        m_pList->GetGridImpl()->InvalidateItem(this, -1); // the expand button appears
    }
    return position;
}

// Unlinks the child without deleting it, so it stays with the caller. The display is handled
// first, while the child still has its parent.
void CGridItem::RemoveChild(CGridItem* child)
{
    if (m_pList == nullptr || m_pList->GetKind() == ListDetached || child == nullptr)
        return;
    child->RemoveFromDisplay();
    const size_t position = FindChildPosition(child);
    if (position < m_children.size())
    {
        m_children.Erase(position, position + 1);
        child->m_pParent = nullptr;
        if (IsDisplayed() && m_children.empty())
            m_pList->GetGridImpl()->InvalidateItem(this, -1);
    }
    if (m_pList->GetKind() == ListScrolling)
    {
        CGrid::CGridImpl* grid = m_pList->GetGridImpl();
        const int count = m_pList->GetRowCount();
        // Keeps the top row inside the shortened list. When the last row goes, count is 0 and the
        // top becomes -1, the state InsertChild tests for.
        if (grid->m_layout.topRow >= count)
            grid->SetTopRow(count - 1, false);
    }
}

// With deleteThem false the children are left without a parent but still in their list, and the
// caller has to deal with them.
void CGridItem::RemoveAllChildren(bool deleteThem)
{
    const bool shown = m_pParent == nullptr || IsDisplayed();
    if (shown && IsGridList(m_pList))
        m_pList->EraseDisplayBlock(this);
    // The children are copied out and unlinked before any delete, so their destructors do not
    // search and erase in this row's sequence one by one.
    const std::vector<CGridItem*> children = m_children.ToVector();
    m_children.clear();
    for (CGridItem* child : children)
        child->m_pParent = nullptr;
    if (deleteThem)
    {
        for (CGridItem* child : children)
            delete child;
    }
}

// Binary search over the labels, which must rise strictly along the children. The child count is
// the answer for null, for a row with another parent, and when the row found is a different one.
size_t CGridItem::FindChildPosition(const CGridItem* child) const
{
    if (child == nullptr || child->m_pParent != this)
        return m_children.size();
    const std::uint64_t label = child->m_siblingLabel;
    const size_t at = m_children.PartitionPoint(
        0, m_children.size(), [label](const CGridItem* each) { return each->m_siblingLabel < label; });
    return at < m_children.size() && m_children[at] == child ? at : m_children.size();
}

// Tells whether this row precedes the other in tree order, where a parent comes before its
// descendants. The deeper row climbs to the other's depth, then both climb until they share a
// parent, and the labels of those siblings decide. The answer has meaning for rows of one tree; a
// row does not come before itself.
bool CGridItem::ComesBefore(const CGridItem* other) const
{
    const CGridItem* x = this;
    const CGridItem* y = other;
    if (x == y)
        return false;
    int depthX = x->GetDepth();
    int depthY = y->GetDepth();
    for (; depthX > depthY; --depthX)
    {
        x = x->m_pParent;
        if (x == y)
            return false; // other is an ancestor
    }
    for (; depthY > depthX; --depthY)
    {
        y = y->m_pParent;
        if (y == x)
            return true; // this row is an ancestor
    }
    while (x->m_pParent != y->m_pParent)
    {
        x = x->m_pParent;
        y = y->m_pParent;
    }
    return x->m_siblingLabel < y->m_siblingLabel;
}

// Appends in tree order, a child before its own descendants, whether displayed or not; the row
// itself is left out.
void CGridItem::CollectDescendants(std::vector<CGridItem*>& out) const
{
    for (CGridItem* child : m_children)
    {
        out.push_back(child);
        child->CollectDescendants(out);
    }
}

// A row counts as part of its own subtree.
bool CGridItem::IsInSubtreeOf(const CGridItem* other) const
{
    for (const CGridItem* row = this; row != nullptr; row = row->m_pParent)
    {
        if (row == other)
            return true;
    }
    return false;
}

// The root is at -1, so its children are at depth 0.
int CGridItem::GetDepth() const
{
    int depth = -1;
    for (const CGridItem* row = m_pParent; row != nullptr; row = row->m_pParent)
        ++depth;
    return depth;
}

// Selection.

void CGridItem::SetSelected(bool select)
{
    // A detached row can lose its selection but not gain one.
    if (!IsGridList(m_pList))
    {
        if (!select)
            m_flags &= ~kSelectedBit;
        return;
    }
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    bool selected = false;
    // In single selection another row is refused while one is selected, so the old one must be
    // deselected first. A refused request leaves selected false, which also clears an existing
    // selection, for example on a row that is no longer displayed.
    if (select && IsDisplayed() && grid->m_focus.selectionEnabled)
        selected = IsSelected() || grid->m_focus.multiSelection || !grid->IsAnyRowSelected();
    if (selected == IsSelected())
        return;
    if (selected)
    {
        m_flags |= kSelectedBit;
        m_pList->m_selected.insert(this);
    }
    else
    {
        m_flags &= ~kSelectedBit;
        m_pList->m_selected.erase(this);
    }
    // Sent after the bit and the list's set agree again, and not at all when nothing changed.
    grid->NotifyRow(GridSelectionChanged, this);
}

// Sort keys.

CValue CGridItem::GetSortKey(int i) const
{
    if (i < 0 || static_cast<size_t>(i) >= m_sortKeys.size())
        return CValue();
    return m_sortKeys[i];
}

// Leaves the row unchanged, so a data object that throws does no harm; SwapSortKeys then installs
// the result. A row without an object answers its stored keys and so keeps them across a refresh.
CSortKeys CGridItem::ReadSortKeys() const
{
    if (m_pList == nullptr || m_pObject == nullptr)
        return m_sortKeys;
    CSortKeys keys;
    AppendSortKeys(keys);
    return keys;
}

// Appends without clearing, and adds at most kMaxSortKeys values however many criteria there are.
// False means that nothing was appended.
bool CGridItem::AppendSortKeys(CSortKeys& out) const
{
    if (m_pList == nullptr || m_pObject == nullptr)
        return false;
    const std::vector<CSortInfo>& criteria = m_pList->GetSortCriteria();
    const size_t levels = std::min(criteria.size(), static_cast<size_t>(kMaxSortKeys));
    for (size_t i = 0; i < levels; ++i)
        out.push_back(m_pObject->GetValue(criteria[i].m_columnId));
    return true;
}

// The caller's vector gets the old keys back. The prefixes are derived from the keys, so they have
// to be renewed with each swap.
void CGridItem::SwapSortKeys(CSortKeys& keys) noexcept
{
    m_sortKeys.swap(keys);
    NoteKeysChanged();
}

void CGridItem::NoteKeysChanged()
{
    for (int level = 0; level < kPrefixedLevels; ++level)
    {
        // Both bits and the prefix are cleared first, so a level that no longer holds a string
        // keeps nothing from its old key.
        m_flags &= ~((kPrefixBit | kExactPrefixBit) << level);
        m_keyPrefixes[level] = 0;
        if (static_cast<size_t>(level) >= m_sortKeys.size() || m_sortKeys[level].GetType() != Common::TypeStlString)
            continue;
        const std::string& text = m_sortKeys[level].GetStlString();
        m_keyPrefixes[level] = TextPrefix(text);
        m_flags |= kPrefixBit << level;
        // The exact bit is for text of up to 8 bytes without a NUL: "abc" gets it, a text of nine
        // characters does not.
        if (text.size() <= sizeof(std::uint64_t) && text.find('\0') == std::string::npos)
            m_flags |= kExactPrefixBit << level;
    }
}

// Renews the keys but does not move the row among its siblings.
void CGridItem::RefreshSortKeys()
{
    CSortKeys keys = ReadSortKeys();
    SwapSortKeys(keys);
}

void CGridItem::RefreshSortKeysRecursive()
{
    RefreshSortKeys();
    for (CGridItem* child : m_children)
        child->RefreshSortKeysRecursive();
}

void CGridItem::SortChildren(const std::vector<CSortInfo>& criteria)
{
    // Most rows of a large list are leaves.
    if (m_children.empty())
        return;
    std::vector<CGridItem*> children = m_children.ToVector();
    SortSiblings(children, criteria);
    // Sorting happens on a plain copy, after which the sequence is laid out anew. The labels still
    // follow the old order at this point and must be renewed before a child is looked up.
    m_children.Assign(children.begin(), children.end());
    RelabelChildren();
    for (CGridItem* child : m_children)
        child->SortChildren(criteria);
}

// Walks in tree order and numbers the entries by their place in out, so the numbering starts at 0
// only for an empty vector. A row that is not displayed cuts off its whole subtree.
void CGridItem::CollectDisplayEntries(std::vector<DisplayEntry*>& out)
{
    if (m_pParent != nullptr)
    {
        if (!IsDisplayed())
            return;
        m_displayEntry.index = static_cast<int>(out.size());
        out.push_back(&m_displayEntry);
    }
    for (CGridItem* child : m_children)
        child->CollectDisplayEntries(out);
}

// Update times and highlights.

CGridItem::UpdateTimes& CGridItem::Times()
{
    // Created on first use, so a row that was never updated or highlighted pays for one null
    // pointer.
    if (!m_pTimes)
        m_pTimes.reset(new UpdateTimes);
    return *m_pTimes;
}

const std::vector<FieldUpdateEntry>& CGridItem::GetFieldUpdates() const
{
    static const std::vector<FieldUpdateEntry> none;
    return m_pTimes ? m_pTimes->fieldUpdates : none;
}

void CGridItem::MarkFieldUpdated(int fieldId)
{
    const int now = GetMilliseconds();
    std::vector<FieldUpdateEntry>& updates = Times().fieldUpdates;
    auto it = FindFieldEntry(updates, fieldId);
    if (it != updates.end() && it->fieldId == fieldId)
        it->updateTimeMs = now;
    else
        updates.insert(it, FieldUpdateEntry{fieldId, now, -1});
}

void CGridItem::MarkUpdated()
{
    Times().updateTimeMs = GetMilliseconds();
}

// A field without an entry gets one stamped with the present time, so GetFieldAge counts from here
// even though no update came.
void CGridItem::SetFieldHighlight(int fieldId, int durationMs)
{
    const int expiry = ExpiryAfter(durationMs);
    std::vector<FieldUpdateEntry>& updates = Times().fieldUpdates;
    auto it = FindFieldEntry(updates, fieldId);
    if (it != updates.end() && it->fieldId == fieldId)
        it->highlightEndMs = expiry;
    else
        updates.insert(it, FieldUpdateEntry{fieldId, GetMilliseconds(), expiry});
}

void CGridItem::SetHighlight(int durationMs)
{
    const int expiry = ExpiryAfter(durationMs);
    // Clearing a highlight on a row without times does not create them.
    if (expiry != -1 || m_pTimes)
        Times().highlightEndMs = expiry;
}

// A field without an entry of its own answers the row's age, which is -1 if the row was never
// updated.
int CGridItem::GetFieldAge(int fieldId) const
{
    const std::vector<FieldUpdateEntry>& updates = GetFieldUpdates();
    auto it = std::lower_bound(updates.begin(), updates.end(), fieldId,
                               [](const FieldUpdateEntry& entry, int id) { return entry.fieldId < id; });
    if (it != updates.end() && it->fieldId == fieldId)
        return GetMilliseconds() - it->updateTimeMs;
    return GetAge();
}

int CGridItem::GetAge() const
{
    if (!m_pTimes || m_pTimes->updateTimeMs == -1)
        return -1;
    return GetMilliseconds() - m_pTimes->updateTimeMs;
}

int CGridItem::GetNextExpiry() const
{
    if (!m_pTimes)
        return -1;
    int next = m_pTimes->highlightEndMs;
    for (const FieldUpdateEntry& entry : m_pTimes->fieldUpdates)
    {
        // -1 stands for no highlight and would win a plain minimum, so it is tested apart: a row
        // at -1 with fields at 900 and 700 gives 700.
        if (entry.highlightEndMs != -1 && (next == -1 || entry.highlightEndMs < next))
            next = entry.highlightEndMs;
    }
    return next;
}

void CGridItem::ExpireHighlights()
{
    if (!IsGridList(m_pList) || !m_pTimes)
        return;
    CGrid::CGridImpl* grid = m_pList->GetGridImpl();
    const int now = GetMilliseconds();
    if (m_pTimes->highlightEndMs != -1 && now >= m_pTimes->highlightEndMs)
    {
        // Reset before the redraw is requested, so one expiry invalidates the row once.
        m_pTimes->highlightEndMs = -1;
        grid->InvalidateItem(this, -1);
    }
    for (FieldUpdateEntry& entry : m_pTimes->fieldUpdates)
    {
        if (entry.highlightEndMs != -1 && now >= entry.highlightEndMs)
        {
            entry.highlightEndMs = -1;
            if (IsDisplayed())
                grid->InvalidateItem(this, entry.fieldId);
        }
    }
}

// Embedded controls.

void CGridItem::SetControlAdapter(int columnId, CEmbeddedControlAdapter* adapter)
{
    if (!m_pControls)
        m_pControls.reset(new std::map<int, CEmbeddedControlAdapter*>);
    (*m_pControls)[columnId] = adapter;
}

// Does not delete the adapter, and neither does replacing one through SetControlAdapter. Dropping
// the emptied map lets a null map mean that there are no controls.
void CGridItem::RemoveControlAdapter(int columnId)
{
    if (!m_pControls)
        return;
    m_pControls->erase(columnId);
    if (m_pControls->empty())
        m_pControls.reset();
}

bool CGridItem::HasControlAdapter(int columnId) const
{
    return m_pControls && m_pControls->count(columnId) != 0;
}

CEmbeddedControlAdapter* CGridItem::GetControlAdapter(int columnId) const
{
    if (!m_pControls)
        return nullptr;
    auto it = m_pControls->find(columnId);
    return it != m_pControls->end() ? it->second : nullptr;
}

void CGridItem::ShowControls(bool show)
{
    if (!m_pControls)
        return;
    for (auto& entry : *m_pControls)
    {
        if (entry.second == nullptr)
            continue;
        if (show)
            entry.second->Show();
        else
            entry.second->Hide();
    }
}

// The update road.

void CGridItem::Update(const UpdateRecord& record)
{
    // The stamps come first, so the list finds the new times when it reacts. An id that is neither
    // a field nor kAllFieldsId stamps nothing but still reaches the list.
    if (record.fieldId >= 0)
        MarkFieldUpdated(record.fieldId);
    else if (record.fieldId == CDataObject::kAllFieldsId)
        MarkUpdated();
    if (IsGridList(m_pList))
        m_pList->OnItemUpdated(this, record);
}

} // namespace GUI
} // namespace Quorix
