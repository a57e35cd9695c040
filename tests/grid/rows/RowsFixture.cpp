// The smallest world of the row tests and the list invariant checker.
#include "RowsFixture.h"

#include "grid/rows/RowCompare.h"
#include "grid/window/GridRegistry.h"

#include <set>
#include <sstream>
#include <stdexcept>

namespace QxTest
{

using namespace Quorix::GUI;
using Quorix::Common::CValue;

// Supplies the row tests with data, a filter and a grid, and judges the state of a list. Objects
// come from NewObject and belong to the world; Add places a row holding one under a parent, and
// Remove takes the row away but leaves its object. CheckList walks the tree from the root, works
// out afresh what should be displayed and counted, and compares this with what the list has
// stored. Its answer is text, empty when everything agrees.
CValue CTestObject::GetValue(int id)
{
    if (m_throwOnRead)
        throw std::runtime_error("read refused");
    return CDynamicObject::GetValue(id);
}

// The throw is decided before the modulus, so it also happens with m_modulo 0, and the call is
// counted either way. With modulus 3 the values 0, 3 and 6 are hidden; a row without an object
// never is.
bool CModuloFilter::IsFiltered(CGrid*, CGridItem*, Quorix::Common::CDataObject* object)
{
    ++m_calls;
    if (m_throwFor != -1 && object != nullptr && object->GetLong(kValueField) == m_throwFor)
        throw std::runtime_error("filter refused");
    if (m_modulo == 0 || object == nullptr)
        return false;
    return object->GetLong(kValueField) % m_modulo == 0;
}

// impl follows grid among the members, so the grid exists when the registry is asked for it. The
// filter is constructed after both and is therefore installed in the body.
RowWorld::RowWorld() : impl(*CGridRegistry::Instance().Find(&grid))
{
    impl.m_installed.pFilter = &filter;
}

// Members are destroyed in reverse order, filter before grid, so the pointer is cleared first to
// keep the grid from holding a destroyed filter.
RowWorld::~RowWorld()
{
    impl.m_installed.pFilter = nullptr;
}

CTestObject* RowWorld::NewObject(long value, long group)
{
    objects.emplace_back(new CTestObject(value, group));
    return objects.back().get();
}

CGridItem* RowWorld::Add(CGridItem* parent, long value, long group)
{
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), NewObject(value, group));
    row->SetRowList(parent->GetRowList());
    parent->InsertChild(row, parent->GetChildren().size(), true);
    return row;
}

// The row must have a parent, so a root cannot be passed. It is unlinked before it is deleted,
// otherwise the parent would keep a dangling child.
void RowWorld::Remove(CGridItem* row)
{
    row->ClearDataObjects();
    row->GetParent()->RemoveChild(row);
    delete row;
}

void RowWorld::SetSort(CRowList& list, const std::vector<CSortInfo>& levels)
{
    list.ClearSortCriteria();
    for (size_t i = 0; i < levels.size(); ++i)
        list.SetSortLevel(static_cast<int>(i), levels[i]);
    list.Sort();
}

namespace
{

struct Checker
{
    CRowList& list;
    std::ostringstream problems;
    std::vector<CGridItem*> expectedDisplay;
    std::set<CGridItem*> seen;

    // Answers the number of displayed rows below node.
    int Walk(CGridItem* node, bool nodeShown)
    {
        int displayedBelow = 0;
        const std::vector<CGridItem*> children = node->GetChildren().ToVector();
        for (size_t i = 0; i < children.size(); ++i)
        {
            CGridItem* child = children[i];
            seen.insert(child);
            if (child->GetParent() != node)
                problems << "child " << i << " has another parent; ";
            if (child->GetRowList() != &list)
                problems << "row of another list; ";
            if (node->FindChildPosition(child) != i)
                problems << "child position " << i << " not found; ";
            // A positive result puts child ahead of the sibling before it; ties give 0 and may
            // stand in either order.
            if (i > 0 && list.HasSortCriteria() && CompareRows(child, children[i - 1], list.GetSortCriteria()) > 0)
                problems << "siblings " << i - 1 << " and " << i << " out of order; ";
            if (list.HasSortCriteria() && !child->GetSortKeys().empty())
            {
                const Quorix::GUI::CSortKeys current = child->ReadSortKeys();
                for (size_t k = 0; k < current.size(); ++k)
                {
                    if (Quorix::GUI::CompareSortKeys(current[k], child->GetSortKeys()[k]) != 0)
                        problems << "stale sort key; ";
                }
            }
            const bool shouldShow = nodeShown && node->IsExpanded() && !child->IsFiltered();
            if (child->IsDisplayed() != shouldShow)
                problems << "row " << child->GetDataObject()->GetLong(kValueField) << " displayed "
                         << child->IsDisplayed() << " expected " << shouldShow << "; ";
            if (child->IsDisplayed())
                expectedDisplay.push_back(child);
            // A displayed child is already in expectedDisplay, which makes that list pre-order.
            // Its actual state is passed down, so one wrongly shown row does not make its whole
            // subtree count as wrong.
            const int below = Walk(child, child->IsDisplayed());
            if (child->IsDisplayed() && child->GetDisplayedDescendantCount() != below)
                problems << "descendant count " << child->GetDisplayedDescendantCount() << " expected " << below
                         << "; ";
            if (!child->IsDisplayed() && child->GetDisplayedDescendantCount() != 0)
                problems << "hidden row counts descendants; ";
            // The row counts itself and what is below: with two displayed leaves under it, it adds
            // 3 to its parent's total.
            if (child->IsDisplayed())
                displayedBelow += 1 + below;
            if (child->IsSelected() != (list.GetSelectedRows().count(child) != 0))
                problems << "selected bit and set disagree; ";
        }
        return displayedBelow;
    }
};

} // namespace

std::string CheckList(CRowList& list)
{
    Checker checker{list, {}, {}, {}};
    CGridItem* root = list.GetRoot();
    // The root counts as shown although it must not be displayed itself, or no top-level row could
    // be expected.
    const int total = checker.Walk(root, true);
    if (root->IsDisplayed() || !root->IsExpanded())
        checker.problems << "root displayed or collapsed; ";
    if (root->GetDisplayedDescendantCount() != total)
        checker.problems << "root count " << root->GetDisplayedDescendantCount() << " expected " << total << "; ";
    if (list.GetRowCount() != static_cast<int>(checker.expectedDisplay.size()))
        checker.problems << "display holds " << list.GetRowCount() << " rows, expected "
                         << checker.expectedDisplay.size() << "; ";
    // Bounded by both sizes, because a differing count was only noted above and the comparison
    // still runs.
    for (size_t i = 0; i < checker.expectedDisplay.size() && static_cast<int>(i) < list.GetRowCount(); ++i)
    {
        CGridItem* row = list.GetRow(static_cast<int>(i));
        if (row != checker.expectedDisplay[i])
        {
            checker.problems << "display " << i << " is not in pre-order; ";
            break;
        }
        if (row->GetDisplayEntry()->row != row || list.GetRowIndex(row) != static_cast<int>(i))
            checker.problems << "entry " << i << " index or back pointer wrong; ";
    }
    if (std::set<CGridItem*>(list.GetAllRows().begin(), list.GetAllRows().end()) != checker.seen)
        checker.problems << "set of all rows differs from the tree; ";
    for (CGridItem* row : list.GetSelectedRows())
    {
        // Membership is tested first, so a pointer that is not in the tree is not dereferenced.
        if (checker.seen.count(row) == 0 || !row->IsSelected())
            checker.problems << "selected set holds a row that is not selected; ";
    }
    return checker.problems.str();
}

std::vector<long> DisplayedValues(CRowList& list)
{
    std::vector<long> values;
    for (int i = 0; i < list.GetRowCount(); ++i)
        values.push_back(list.GetRow(i)->GetDataObject()->GetLong(kValueField));
    return values;
}

} // namespace QxTest
