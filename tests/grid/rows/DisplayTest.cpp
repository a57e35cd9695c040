// Display bookkeeping of rows: expand and collapse, filters, focus and selection as rows come and go, update
// times, embedded controls and the subscription of bound objects.
#include "RowsFixture.h"

#include "grid/Milliseconds.h"
#include "grid/dispatch/DispatchRegistry.h"
#include "grid/dispatch/UpdateRecord.h"
#include "grid/rows/RowCompare.h"
#include "presentation/edit/EmbeddedControlAdapter.h"

#include "mfc/afxobj.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

// Rows 1 (children 11, 12 (child 121)), 2 (child 21), all collapsed, in the scrolling list.
struct Tree
{
    // Declared first, so the list and the data objects exist before the constructor body adds rows
    // and go away last, after the row pointers below have stopped being used.
    RowWorld world;
    CGridItem* r1;
    CGridItem* r11;
    CGridItem* r12;
    CGridItem* r121;
    CGridItem* r2;
    CGridItem* r21;

    // Each Add takes the parent row as a pointer, so a parent must be added before its children.
    // No row is expanded here, so a new tree displays 1 and 2, and the other four rows exist but
    // are hidden.
    Tree()
    {
        CGridItem* root = world.Scrolling().GetRoot();
        r1 = world.Add(root, 1);
        r11 = world.Add(r1, 11);
        r12 = world.Add(r1, 12);
        r121 = world.Add(r12, 121);
        r2 = world.Add(root, 2);
        r21 = world.Add(r2, 21);
    }
    std::vector<long> Shown() { return DisplayedValues(world.Scrolling()); }
};

TEST(ExpandCollapse, ShowsAndHidesWholeSubtreesInPreOrder)
{
    struct Case
    {
        const char* name;
        std::function<void(Tree&)> act;
        // The values of the displayed rows from top to bottom, after act has run.
        std::vector<long> expected;
    };
    // Each case states the whole display, not just the rows it touches, so a row left behind or
    // put in the wrong place fails as well.
    const Case cases[] = {
        {"new tree shows the top level", [](Tree&) {}, {1, 2}},
        {"expand one row", [](Tree& t) { t.r1->Expand(false); }, {1, 11, 12, 2}},
        {"expand recursively", [](Tree& t) { t.r1->Expand(true); }, {1, 11, 12, 121, 2}},
        {"expanded grandchild appears with its parent",
         [](Tree& t)
         {
             // Row 12 is still hidden at this point, so its expansion changes nothing on screen
             // but is remembered. When row 1 opens next, 121 comes up together with 12.
             t.r12->Expand(false);
             t.r1->Expand(false);
         },
         {1, 11, 12, 121, 2}},
        {"collapse hides the subtree",
         [](Tree& t)
         {
             t.r1->Expand(true);
             t.r1->Collapse(false);
         },
         {1, 2}},
        {"collapse keeps the inner expanded state",
         [](Tree& t)
         {
             // Collapse(false) closes row 1 alone. Row 12 keeps its own expanded state from the
             // recursive expand, so reopening row 1 without recursion still brings 121 back.
             t.r1->Expand(true);
             t.r1->Collapse(false);
             t.r1->Expand(false);
         },
         {1, 11, 12, 121, 2}},
        {"collapse the root recursively keeps the top level",
         [](Tree& t)
         {
             // The recursive collapse closes the rows below the root, but the root itself stays
             // expanded, as the check after each case requires. Otherwise rows 1 and 2 would
             // vanish too.
             t.world.Scrolling().GetRoot()->Expand(true);
             t.world.Scrolling().GetRoot()->Collapse(true);
         },
         {1, 2}},
        {"expand the root recursively shows everything",
         [](Tree& t) { t.world.Scrolling().GetRoot()->Expand(true); },
         {1, 11, 12, 121, 2, 21}},
        {"collapsing the root alone changes nothing",
         [](Tree& t)
         {
             // Row 2 must keep its child on display afterwards: collapsing the root without
             // recursion neither hides the top level nor closes the rows in it.
             t.r2->Expand(false);
             t.world.Scrolling().GetRoot()->Collapse(false);
         },
         {1, 2, 21}},
        {"a child added under a collapsed row stays hidden", [](Tree& t) { t.world.Add(t.r2, 22); }, {1, 2}},
        {"a child added under an expanded row shows at its place",
         [](Tree& t)
         {
             t.r1->Expand(false);
             // Position 0 puts the new row before 11. Row 1 is expanded, so the row takes display
             // index 1 and pushes 11, 12 and 2 down by one.
             t.r1->InsertChild(new CGridItem(&t.world.Scrolling(), t.world.NewObject(10)), 0, true);
         },
         {1, 10, 11, 12, 2}},
        {"removing a row takes its subtree out",
         [](Tree& t)
         {
             t.r1->Expand(true);
             t.world.Remove(t.r12);
         },
         {1, 11, 2}},
        {"removing all children of a root",
         [](Tree& t) { t.world.Scrolling().GetRoot()->RemoveAllChildren(true); },
         {}},
    };
    for (const Case& c : cases)
    {
        // A fresh tree for each case, because the actions leave expanded states and removed rows
        // behind.
        Tree tree;
        c.act(tree);
        EXPECT_EQ(c.expected, tree.Shown()) << c.name;
        // Comparing the check's text with an empty string, not testing a flag, lets a failing case
        // print what the check reported.
        EXPECT_EQ("", CheckList(tree.world.Scrolling())) << c.name;
        EXPECT_TRUE(tree.world.Scrolling().GetRoot()->IsExpanded()) << c.name;
    }
}

TEST(ExpandCollapse, LastDisplayedDescendantAndChild)
{
    Tree tree;
    // The display is now 1, 11, 12, 121, 2. The last descendant of row 1 is 121, two levels down,
    // while its last direct child is 12.
    tree.r1->Expand(true);
    EXPECT_EQ(tree.r121, tree.r1->GetLastDisplayedDescendant());
    EXPECT_EQ(tree.r12, tree.r1->GetLastDisplayedChild());
    EXPECT_EQ(nullptr, tree.r21->GetLastDisplayedDescendant()); // not displayed
    EXPECT_EQ(tree.r2, tree.r2->GetLastDisplayedDescendant());  // displayed, nothing below
    // The filter hides rows whose value divides evenly by m_modulo, and 0 turns it off. Here 12
    // goes and takes 121 with it, though 121 leaves a remainder of 1, so 11 becomes the last
    // displayed child.
    tree.world.filter.m_modulo = 12;
    tree.world.impl.Refilter();
    EXPECT_EQ(tree.r11, tree.r1->GetLastDisplayedChild()); // the last child is hidden
}

TEST(Filter, HidingAParentHidesItsSubtreeAndShowingItBringsItBack)
{
    struct Case
    {
        const char* name;
        int modulo;
        std::vector<long> expected;
    };
    // With modulo 2 the rows 12 and 2 are hidden by their own values. 121 and 21 are odd and would
    // pass, but they go with their parents, which leaves 1 and 11. Modulo 1 divides every value,
    // so the display is empty.
    const Case cases[] = {
        {"no filter", 0, {1, 11, 12, 121, 2, 21}},
        {"hides the parent 12 and its child", 12, {1, 11, 2, 21}},
        {"hides row 1 with its whole subtree", 1, {}},
        {"even rows hide with their subtrees", 2, {1, 11}},
        {"hides the child of the last top row", 21, {1, 11, 12, 121, 2}},
        {"hides only the leaf 121", 121, {1, 11, 12, 2, 21}},
    };
    for (const Case& c : cases)
    {
        Tree tree;
        // Everything is expanded first, so a row missing from the display can only have been taken
        // out by the filter, not by a collapsed parent.
        tree.world.Scrolling().GetRoot()->Expand(true);
        tree.world.filter.m_modulo = c.modulo;
        tree.world.impl.Refilter();
        EXPECT_EQ(c.expected, tree.Shown()) << c.name;
        EXPECT_EQ("", CheckList(tree.world.Scrolling())) << c.name;
        // Taking the filter away must restore the full display without another Expand: being
        // hidden by the filter does not cost a row its expanded state.
        tree.world.filter.m_modulo = 0;
        tree.world.impl.Refilter();
        EXPECT_EQ((std::vector<long>{1, 11, 12, 121, 2, 21}), tree.Shown()) << c.name << ", filter removed";
    }
}

TEST(Filter, AnUpdatedRowIsFilteredAgainAndRowsUnderCollapsedRowsAreJudgedWhenShown)
{
    Tree tree;
    // None of the six starting values divides by 5, so this filter hides nothing until a value
    // changes.
    tree.world.filter.m_modulo = 5;
    tree.world.impl.Refilter();
    CGridItem* row = tree.r2;
    row->GetDataObject()->SetLong(kValueField, 5);
    // The test hands the change to the row itself. With the value 5 the row now fails the filter
    // and leaves the display, without a re-filter of the whole list.
    row->Update(UpdateRecord{row->GetDataObject(), kValueField});
    EXPECT_EQ((std::vector<long>{1}), tree.Shown());
    // No Update follows this change. The new value 25 fails the filter, but that must only come
    // out when row 2 is expanded below.
    tree.r21->GetDataObject()->SetLong(kValueField, 25); // hidden under a collapsed row: nothing asks yet
    row->GetDataObject()->SetLong(kValueField, 2);
    row->Update(UpdateRecord{row->GetDataObject(), kValueField});
    EXPECT_EQ((std::vector<long>{1, 2}), tree.Shown());
    // Expanding asks the filter about the child now, with its current value. 25 divides by 5, so
    // row 21 stays hidden although its parent is open.
    row->Expand(false);
    EXPECT_EQ((std::vector<long>{1, 2}), tree.Shown());
    EXPECT_EQ("", CheckList(tree.world.Scrolling()));
}

TEST(Focus, FollowsItsRowAndIsClearedWhenTheRowLeaves)
{
    Tree tree;
    tree.r1->Expand(true);
    // Index 4 is row 2 in the display 1, 11, 12, 121, 2. The focus is stored as an index, so each
    // change above it has to move that index for the focus to stay on the same row.
    ASSERT_TRUE(tree.world.impl.SetFocusRow(4, ListScrolling, false)); // row 2
    tree.world.Remove(tree.r11);
    EXPECT_EQ(3, tree.world.impl.m_focus.focusRow) << "removing a row above";
    EXPECT_EQ(tree.r2, tree.world.impl.GetFocusItem());
    // Row 1 closes over 12 and 121, so row 2 moves from index 3 to 1, and the expand that follows
    // moves it back to 3.
    tree.r1->Collapse(false);
    EXPECT_EQ(tree.r2, tree.world.impl.GetFocusItem()) << "collapsing a row above";
    tree.r1->Expand(false);
    EXPECT_EQ(tree.r2, tree.world.impl.GetFocusItem()) << "expanding a row above";
    tree.world.Add(tree.world.Scrolling().GetRoot(), 3);
    EXPECT_EQ(tree.r2, tree.world.impl.GetFocusItem()) << "adding a row below";
    // Hides 12 and, with it, 121, both above the focus. Rows 2 and 3 do not divide by 12 and stay.
    tree.world.filter.m_modulo = 12;
    tree.world.Scrolling().RefilterAll();
    EXPECT_EQ(tree.r2, tree.world.impl.GetFocusItem()) << "filtering rows above";

    tree.world.filter.m_modulo = 0;
    tree.world.Scrolling().RefilterAll();
    // Without the filter the display is 1, 12, 121, 2, 3, so index 2 is row 121. It lies two
    // levels below row 1, which makes the removal below one of an ancestor and not of the focused
    // row itself.
    ASSERT_TRUE(tree.world.impl.SetFocusRow(2, ListScrolling, false));
    ASSERT_EQ(tree.r121, tree.world.impl.GetFocusItem());
    tree.world.Remove(tree.r1);
    EXPECT_EQ(-1, tree.world.impl.m_focus.focusRow) << "removing an ancestor of the focus";
    // Only rows 2 and 3 are left, so the valid indexes are 0 and 1.
    EXPECT_FALSE(tree.world.impl.SetFocusRow(9, ListScrolling, false)) << "beyond the list";
    EXPECT_FALSE(tree.world.impl.SetFocusRow(0, 7, false)) << "unknown kind";
}

TEST(Selection, FollowsTheSwitchesAndTheDisplay)
{
    Tree tree;
    CGrid::CGridImpl& impl = tree.world.impl;
    // Row 11 lies under the collapsed row 1. Selection is limited to displayed rows, so the
    // request is ignored and not kept for later.
    tree.r11->SetSelected(true);
    EXPECT_FALSE(tree.r11->IsSelected()) << "a hidden row stays deselected";
    tree.r1->SetSelected(true);
    tree.r2->SetSelected(true);
    EXPECT_TRUE(tree.r1->IsSelected() && tree.r2->IsSelected()) << "multiple selection";
    tree.world.Scrolling().ClearSelection();
    EXPECT_FALSE(tree.r1->IsSelected() || tree.r2->IsSelected()) << "cleared";
    // In single selection the first row keeps its place: a request for a second row is refused and
    // does not replace the first.
    impl.m_focus.multiSelection = false;
    tree.r1->SetSelected(true);
    tree.r2->SetSelected(true);
    EXPECT_TRUE(tree.r1->IsSelected()) << "single selection, first row";
    EXPECT_FALSE(tree.r2->IsSelected()) << "single selection, second row";
    tree.world.Scrolling().ClearSelection();
    // SelectAll obeys the same limit, so with two rows on display it still ends with one selected.
    tree.world.Scrolling().SelectAll();
    EXPECT_EQ(1u, tree.world.Scrolling().GetSelectedRows().size()) << "select all with single selection";
    impl.m_focus.multiSelection = true;
    // Multiple selection is back on, so the refusal below can only come from the selectionEnabled
    // switch.
    impl.m_focus.selectionEnabled = false;
    tree.r2->SetSelected(true);
    EXPECT_FALSE(tree.r2->IsSelected()) << "selection off";
    impl.m_focus.selectionEnabled = true;
    tree.r2->SetSelected(true);
    // Moving a selected row to another list must take its entry out of the old selected set and
    // put it into the new one, or the old list would keep a row that is no longer its own.
    tree.r2->SetRowList(&tree.world.Fixed());
    EXPECT_EQ(1u, tree.world.Fixed().GetSelectedRows().count(tree.r2)) << "the selected set follows the list";
    EXPECT_EQ(0u, tree.world.Scrolling().GetSelectedRows().count(tree.r2));
    // The row returns to the list its parent belongs to before the tree is torn down.
    tree.r2->SetRowList(&tree.world.Scrolling());
}

TEST(UpdateTimes, AgesAndHighlights)
{
    RowWorld world;
    CGridItem* row = world.Add(world.Scrolling().GetRoot(), 1);
    EXPECT_EQ(-1, row->GetAge()) << "never updated";
    EXPECT_EQ(-1, row->GetFieldAge(kValueField)) << "a field falls back to the row";
    EXPECT_EQ(-1, row->GetNextExpiry());
    // A negative duration stamps the field with an update time but sets no end for a highlight.
    // The field therefore gets an age of its own while highlightEndMs stays -1.
    row->SetFieldHighlight(kGroupField, -1);
    ASSERT_EQ(1u, row->GetFieldUpdates().size()) << "a negative duration records the field";
    EXPECT_EQ(-1, row->GetFieldUpdates()[0].highlightEndMs);
    EXPECT_GE(row->GetFieldAge(kGroupField), 0);
    // Field id -1 means the whole object. It sets the row's own time and adds no field entry,
    // which is why three entries are counted below and not four.
    row->Update(UpdateRecord{row->GetDataObject(), -1});
    EXPECT_GE(row->GetAge(), 0) << "a whole-object change";
    // Field 7 arrives before field 3 on purpose: the entries must come out ordered by id as 2, 3,
    // 7, not by arrival.
    row->Update(UpdateRecord{row->GetDataObject(), 7});
    row->Update(UpdateRecord{row->GetDataObject(), 3});
    ASSERT_EQ(3u, row->GetFieldUpdates().size());
    EXPECT_EQ(2, row->GetFieldUpdates()[0].fieldId) << "entries sorted by field id";
    EXPECT_EQ(3, row->GetFieldUpdates()[1].fieldId);
    EXPECT_EQ(7, row->GetFieldUpdates()[2].fieldId);
    // Read before the highlights are set, so their end times cannot lie below now plus the
    // duration. The upper bound leaves 50 seconds of slack for a slow run.
    const int now = GetMilliseconds();
    row->SetHighlight(100000);
    row->SetFieldHighlight(3, 50000);
    EXPECT_GE(row->GetNextExpiry(), now + 50000);
    EXPECT_LT(row->GetNextExpiry(), now + 100000) << "the earliest expiry";
    // A duration of 0 ends at the current time, so the next call finds it reached and resets it to
    // -1. What remains is the row's own highlight of 100000 ms, which then becomes the next
    // expiry.
    row->SetFieldHighlight(3, 0);
    row->ExpireHighlights();
    EXPECT_EQ(-1, row->GetFieldUpdates()[1].highlightEndMs) << "a reached expiry is cleared";
    EXPECT_GE(row->GetNextExpiry(), now + 100000);
}

// Adapter that counts its Show and Hide calls and reports its destruction through an outside
// counter, since a member could not be read once the object is gone.
class CCountedAdapter : public CEmbeddedControlAdapter
{
public:
    // The counter behind deleted must outlive the adapter, because the destructor writes to it.
    CCountedAdapter(bool autoDelete, int* deleted) : m_autoDelete(autoDelete), m_pDeleted(deleted) {}
    ~CCountedAdapter() override { ++*m_pDeleted; }
    // The row reads this to decide whether the adapter is deleted along with it.
    bool IsAutoDelete() const override { return m_autoDelete; }
    void Show() override { ++m_shows; }
    void Hide() override { ++m_hides; }
    bool m_autoDelete;
    int* m_pDeleted;
    int m_shows = 0;
    int m_hides = 0;
};

TEST(EmbeddedControls, FollowTheDisplayAndAutoDeleteOnesDieWithTheRow)
{
    // Declared before kept, so it still exists when kept is destroyed at the end of the test and
    // counts itself.
    int deleted = 0;
    CCountedAdapter kept(false, &deleted);
    // Handed over to the row below. The test never deletes it, and after the inner block the
    // pointer must not be used.
    CCountedAdapter* owned = new CCountedAdapter(true, &deleted);
    {
        Tree tree;
        // Row 11 is hidden while the adapters are attached. Attaching alone must not call Show, or
        // the count after the expand would be 2.
        tree.r11->SetControlAdapter(1, &kept);
        tree.r11->SetControlAdapter(2, owned);
        EXPECT_TRUE(tree.r11->HasControlAdapter(2));
        EXPECT_EQ(owned, tree.r11->GetControlAdapter(2));
        EXPECT_EQ(nullptr, tree.r11->GetControlAdapter(3));
        tree.r1->Expand(false);
        EXPECT_EQ(1, kept.m_shows) << "shown with the row";
        tree.r1->Collapse(false);
        EXPECT_EQ(1, kept.m_hides) << "hidden with the row";
        // The same adapter under a second id. Removing it there must not delete it, as the final
        // count shows, and its entry under id 1 stays.
        tree.r11->SetControlAdapter(3, &kept);
        tree.r11->RemoveControlAdapter(3);
        EXPECT_FALSE(tree.r11->HasControlAdapter(3));
    }
    // Checked after the tree is gone but before kept leaves its scope, whose destructor would
    // raise the count to 2.
    EXPECT_EQ(1, deleted) << "only the auto-delete adapter";
}

TEST(Binding, RowsSubscribeTheirObjectsWhileBound)
{
    // One registry serves the whole process, so the checks ask about particular objects and rows
    // and not about totals.
    CDispatchRegistry& registry = CDispatchRegistry::Instance();
    RowWorld world;
    CGridItem* row = world.Add(world.Scrolling().GetRoot(), 1);
    CTestObject* object = world.objects[0].get();
    EXPECT_TRUE(registry.IsSubscribed(object, row));
    CTestObject* other = world.NewObject(2);
    // Rebinding has to drop the old subscription as well as add the new one. Otherwise changes of
    // the first object would still reach this row.
    row->SetDataObject(other);
    EXPECT_FALSE(registry.IsSubscribed(object, row));
    EXPECT_FALSE(registry.HasSubscribers(object));
    EXPECT_TRUE(registry.IsSubscribed(other, row));
    // This creates the world's third object, after those with the values 1 and 2, hence objects[2]
    // below.
    CGridItem* child = world.Add(row, 3);
    // Clears the bindings of the row and of its child. The rows themselves stay in the list.
    row->ClearDataObjects();
    EXPECT_FALSE(registry.HasSubscribers(other));
    EXPECT_FALSE(registry.IsSubscribed(world.objects[2].get(), child)) << "the subtree too";
    EXPECT_FALSE(registry.IsSubscribed(nullptr, row));
    // Binding works without a grid as well: a row on the detached list subscribes like any other.
    // No parent holds it, so the test deletes it.
    CGridItem* detached = new CGridItem(&CRowList::GetDetachedList(), object);
    EXPECT_TRUE(registry.IsSubscribed(object, detached));
    delete detached;
    EXPECT_FALSE(registry.HasSubscribers(object)) << "a deleted row unsubscribes";
}

TEST(RowList, RefusesBadInput)
{
    RowWorld world;
    CRowList& list = world.Scrolling();
    CGridItem* row = world.Add(list.GetRoot(), 1);
    EXPECT_EQ(nullptr, list.GetRow(-1));
    // The list displays one row, so 0 is its only valid index and 1 is already past the end.
    EXPECT_EQ(nullptr, list.GetRow(1));
    EXPECT_EQ(-1, list.GetRowIndex(nullptr));
    // The root is the parent of the top level but takes no display index itself.
    EXPECT_EQ(-1, list.GetRowIndex(list.GetRoot()));
    EXPECT_EQ(-1, world.Fixed().GetRowIndex(row)) << "a row of another list";
    // A refused insert answers the current number of children, here 1, and adds nothing.
    EXPECT_EQ(list.GetRoot()->GetChildren().size(), list.GetRoot()->InsertChild(nullptr, 0, true));
    list.GetRoot()->RemoveChild(nullptr);
    // A position constant cast to a pointer does not point to a row. The list has to recognise it
    // by its value, because reading through it would be invalid.
    list.RegisterRow(reinterpret_cast<CGridItem*>(static_cast<uintptr_t>(PositionLast)));
    EXPECT_EQ(1u, list.GetAllRows().size()) << "handle values never join the set";
    list.SetSortLevel(3, CSortInfo(1, false));
    list.SetSortLevel(-1, CSortInfo(1, false));
    EXPECT_FALSE(list.HasSortCriteria()) << "levels beyond the count are ignored";
    list.OnItemUpdated(nullptr, UpdateRecord{nullptr, -1});
    // The root has no siblings to move among, so this must leave the list intact, which the check
    // below confirms.
    list.Reposition(list.GetRoot(), 99);
    EXPECT_EQ("", CheckList(list));
    EXPECT_EQ(CRowList::kDefaultRowHeightPx, row->GetHeight());
    // The second argument applies the height to rows that already exist. A row added later takes
    // the new default from the list.
    list.SetDefaultRowHeight(20, true);
    EXPECT_EQ(20, row->GetHeight());
    EXPECT_EQ(20, world.Add(list.GetRoot(), 2)->GetHeight());
}

TEST(RowList, RecordStoresTheRowHeightAndRefusesNewerVersions)
{
    struct Case
    {
        const char* name;
        int version;
        bool throws;
        int heightAfter;
    };
    // Each record holds a version and then a height of 30. The height is used for version 1 alone,
    // so in the other cases the default must be unchanged.
    const Case cases[] = {
        {"version 1 loads the height", 1, false, 30},
        {"version 0 loads nothing", 0, false, CRowList::kDefaultRowHeightPx},
        {"version 2 is refused", 2, true, CRowList::kDefaultRowHeightPx},
    };
    for (const Case& c : cases)
    {
        CMemFile file;
        {
            CArchive store(&file, CArchive::store);
            store << c.version << 30;
            // Closing flushes the archive's buffer into the file. Without it the load below could
            // find nothing to read.
            store.Close();
        }
        file.SeekToBegin();
        RowWorld world;
        CArchive load(&file, CArchive::load);
        bool threw = false;
        try
        {
            world.Scrolling().Serialize(load);
        }
        catch (CArchiveException* e)
        {
            // Any other cause leaves threw false, so the version 2 case passes only if the version
            // itself was the reason for the refusal.
            threw = e->m_cause == CArchiveException::badSchema;
            // MFC throws its exceptions as pointers, and whoever catches one must release it with
            // Delete.
            e->Delete();
        }
        EXPECT_EQ(c.throws, threw) << c.name;
        EXPECT_EQ(c.heightAfter, world.Scrolling().GetDefaultRowHeight()) << c.name;
    }
}

} // namespace
} // namespace QxTest

namespace QxTest
{
namespace
{

using namespace Quorix::GUI;

TEST(DisplayOrder, SortsRowsByDisplayPositionAndFindsAnIndex)
{
    Tree tree;
    tree.r1->Expand(false); // 1, 11, 12, 2
    // A position constant in place of a row, which the search has to place by its value without
    // reading through it.
    CGridItem* handle = reinterpret_cast<CGridItem*>(static_cast<uintptr_t>(PositionFirst));
    CGridItem* fixedRow = tree.world.Add(tree.world.Fixed().GetRoot(), 9);
    // Row 12 is collapsed, so 121 has no display index and goes to the end. The others have the
    // indexes 0 (row 1), 1 (row 11) and 3 (row 2).
    std::vector<CGridItem*> rows = {tree.r2, tree.r121, tree.r11, tree.r1};
    SortByDisplayPosition(rows, tree.world.Scrolling());
    EXPECT_EQ((std::vector<CGridItem*>{tree.r1, tree.r11, tree.r2, tree.r121}), rows) << "hidden rows last";

    // The first three entries have no index in the scrolling list and count as lying before index
    // 0. The rows after them have the indexes 0, 2 and 3. The search needs this order to hold
    // already.
    std::vector<CGridItem*> sorted = {nullptr, handle, fixedRow, tree.r1, tree.r12, tree.r2};
    struct Case
    {
        const char* name;
        int index;
        size_t expected; // position in sorted
    };
    // The answer is the first entry whose index is not below the one asked for. Index 1 is row 11,
    // which is not in the vector, so the search stops at row 12 with index 2, position 4. Index 4
    // gives the end.
    const Case cases[] = {
        {"below every row", 0, 3}, {"an index between rows", 1, 4}, {"an exact index", 2, 4},
        {"the last row", 3, 5},    {"beyond the display", 4, 6},
    };
    for (const Case& c : cases)
    {
        auto found = LowerBoundByDisplayIndex(sorted, tree.world.Scrolling(), c.index);
        EXPECT_EQ(c.expected, static_cast<size_t>(found - sorted.begin())) << c.name;
    }
}

} // namespace
} // namespace QxTest

namespace QxTest
{
namespace
{

TEST(Filter, AFilterThatRaisesLeavesTheListAsItWas)
{
    struct Case
    {
        const char* name;
        std::function<void(Tree&)> act;
        long throwFor; // the row the filter refuses
        std::vector<long> expected;
    };
    // In the last case the root's recursive expand would open both 12 and 2. The filter throws at
    // 121, and row 2 must stay closed as well: no part of the work done may remain.
    const Case cases[] = {
        {"re-filtering", [](Tree& t) { t.world.Scrolling().RefilterAll(); }, 11, {1, 11, 12, 2}},
        {"expanding", [](Tree& t) { t.r12->Expand(false); }, 121, {1, 11, 12, 2}},
        {"expanding recursively", [](Tree& t) { t.world.Scrolling().GetRoot()->Expand(true); }, 121, {1, 11, 12, 2}},
    };
    for (const Case& c : cases)
    {
        Tree tree;
        tree.r1->Expand(false);
        // Set after row 1 is expanded, so the preparation does not run into the exception.
        tree.world.filter.m_throwFor = c.throwFor;
        bool threw = false;
        try
        {
            c.act(tree);
        }
        catch (const std::exception&)
        {
            threw = true;
        }
        // No row has the value -1, so the filter no longer throws while the checks below read the
        // list.
        tree.world.filter.m_throwFor = -1;
        EXPECT_TRUE(threw) << c.name;
        EXPECT_EQ(c.expected, tree.Shown()) << c.name;
        // The expanded state has to be undone along with the display, or row 12 would count as
        // open while its child is not shown.
        EXPECT_FALSE(tree.r12->IsExpanded()) << c.name;
        EXPECT_EQ("", CheckList(tree.world.Scrolling())) << c.name;
    }
}

} // namespace
} // namespace QxTest
