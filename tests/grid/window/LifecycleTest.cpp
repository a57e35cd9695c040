// The implementation's lifecycle: initial values, shared defaults, ownership of installed objects, the registry
// of live grids, and a thousand grids that leave no window or GDI object behind.
#include "GridFixture.h"

#include "exchange/clipboard/CopyPaste.h"
#include "exchange/clipboard/DragDrop.h"
#include "exchange/clipboard/LocalDataFormat.h"
#include "exchange/clipboard/TextClipboardFormat.h"
#include "grid/header/Header.h"
#include "grid/rows/IRowFilter.h"
#include "grid/rows/RowList.h"
#include "grid/view/HighlightSettings.h"
#include "grid/window/GridDefaults.h"
#include "grid/window/GridRegistry.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/ITooltip.h"
#include "presentation/draw/InPlaceTooltipCtrl.h"
#include "presentation/draw/KeyManager.h"
#include "presentation/edit/EditInPlace.h"

#include <functional>
#include <memory>

using namespace Quorix::GUI;

namespace
{

// Installed-object doubles: each sets *deleted when it is destroyed.
// A header is constructed with its flag like the other objects.
template<class Base> class CCounted : public Base
{
public:
    // Checks what a grid starts with, which objects it shares, which it deletes, and that it
    // leaves nothing behind. The doubles report their destruction through a caller's bool, and
    // kInstallCases pairs each of them with the grid setter that installs it, so one ownership
    // test can run over the whole table. The other tests create grids directly, some without a
    // window, and look inside them through ImplOf or the registry. In all of them, an object
    // without the auto-delete flag stays the test's own to release or detach.
    CCounted(bool autoDelete, bool* deleted) : Base(autoDelete), m_pDeleted(deleted) {}
    // The bool must outlive the object, because the destructor writes through the pointer. Tests
    // therefore declare their flags before the grid that may do the deleting.
    ~CCounted() override { *m_pDeleted = true; }

private:
    bool* m_pDeleted;
};

// Unlike the bases used with CCounted, IRowFilter is not handed the flag, so this double stores it
// and answers IsAutoDelete itself. IsFiltered returns false for every row, so nothing is hidden.
class CCountedFilter : public IRowFilter
{
public:
    CCountedFilter(bool autoDelete, bool* deleted) : m_autoDelete(autoDelete), m_pDeleted(deleted) {}
    ~CCountedFilter() override { *m_pDeleted = true; }
    bool IsAutoDelete() const override { return m_autoDelete; }
    bool IsFiltered(CGrid*, CGridItem*, Quorix::Common::CDataObject*) override { return false; }

private:
    bool m_autoDelete;
    bool* m_pDeleted;
};

// Keeps its own flag for the same reason as CCountedFilter.
class CCountedTooltip : public ITooltip
{
public:
    CCountedTooltip(bool autoDelete, bool* deleted) : m_autoDelete(autoDelete), m_pDeleted(deleted) {}
    ~CCountedTooltip() override { *m_pDeleted = true; }
    bool IsAutoDelete() const override { return m_autoDelete; }

private:
    bool m_autoDelete;
    bool* m_pDeleted;
};

// Remembers the object made for a case, so the test can delete what the grid does not.
template<class T> T* Keep(IAutoDelete** made, T* object)
{
    *made = object;
    return object;
}

// One setter under test. The name goes into the failure messages, since all cases run inside a
// single test.
struct InstallCase
{
    const char* name;
    // Installs a counted object with the flag into the grid, answers what the setter handed back.
    std::function<IAutoDelete*(CGrid&, bool autoDelete, bool* deleted, IAutoDelete** made)> install;
};

// In each lambda Keep stores the new object in *m and passes it on with its concrete type, which
// the setter needs. The lambda's result is the object the setter hands back, seen as IAutoDelete,
// so one test body can treat all the kinds alike.
const InstallCase kInstallCases[] = {
    {"filter",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetFilter(Keep(m, new CCountedFilter(a, d))); }},
    {"custom draw",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetCustomDraw(Keep(m, new CCounted<CCustomDraw>(a, d))); }},
    {"drag and drop",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetDragDrop(Keep(m, new CCounted<CDragDrop>(a, d))); }},
    {"copy and paste",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetCopyPaste(Keep(m, new CCounted<CCopyPaste>(a, d))); }},
    {"cell tooltip control",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetTooltipCtrl(Keep(m, new CCounted<CInPlaceTooltipCtrl>(a, d))); }},
    {"in-place tooltip control",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetInPlaceTooltipCtrl(Keep(m, new CCounted<CInPlaceTooltipCtrl>(a, d))); }},
    {"tooltip provider",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetTooltip(Keep(m, new CCountedTooltip(a, d))); }},
    {"key manager",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetKeyManager(Keep(m, new CCounted<CKeyManager>(a, d))); }},
    {"edit policy",
     [](CGrid& g, bool a, bool* d, IAutoDelete** m) -> IAutoDelete*
     { return g.SetEditInPlace(Keep(m, new CCounted<CEditInPlace>(a, d))); }},
};

} // namespace

// The grid here has no window yet, so these are the values of construction alone; the in-place
// tooltip control, for example, is still null.
TEST(GridLifecycle, InitialValues)
{
    CGrid grid;
    CGrid::CGridImpl& impl = QxTest::ImplOf(grid);
    const CHighlightSettings& highlight = *grid.GetHighlightSettings();
    // Both columns are long long, so flags, counts, colours and the owner thread id fit in one
    // table. Pointers are entered as comparisons that yield 0 or 1.
    struct Case
    {
        const char* name;
        long long expected;
        long long actual;
    } const kCases[] = {
        {"initialized", 0, impl.m_marshal.initialized},
        {"marshal switch", 1, impl.m_marshal.marshal},
        {"owner thread", 0, static_cast<long long>(impl.m_marshal.ownerThread.load())},
        {"owner window", 1, impl.m_marshal.pOwner == &grid},
        {"fixed list kind", 1, impl.m_pFixedRows->GetKind()},
        {"scrolling list kind", 2, impl.m_pScrollingRows->GetKind()},
        {"focus row", -1, grid.GetFocusRow()},
        {"focus list", 0, grid.GetFocusList()},
        {"fixed focusable", 1, grid.IsFocusableList(1)},
        {"scrolling focusable", 1, grid.IsFocusableList(2)},
        {"rubber band", 0, impl.m_band.active},
        {"band list", 0, impl.m_band.list},
        {"paint flags", 0x7FFFF, grid.GetPaintFlags()},
        {"double buffering", 1, grid.IsDoubleBuffering()},
        {"grid font", 0, impl.m_view.pFont != nullptr},
        {"image list", 0, grid.GetImageList() != nullptr},
        {"stretch images", 0, grid.GetStretchImages()},
        {"top row", -1, grid.GetTopRow()},
        {"spare option", 1, grid.GetSpareOption()},
        {"selection", 1, grid.IsSelectionEnabled()},
        {"multiple selection", 1, grid.IsMultiSelectionEnabled()},
        {"fixed selectable", 1, grid.IsSelectableList(1)},
        {"scrolling selectable", 1, grid.IsSelectableList(2)},
        {"highlighting", 0, grid.IsHighlightingEnabled()},
        {"highlight duration", 2000, highlight.GetDuration()},
        {"highlight text colour", 255, static_cast<long long>(highlight.GetTextColor())},
        {"highlight back colour", 255, static_cast<long long>(highlight.GetBackColor())},
        {"highlight text alpha", 150, highlight.GetTextAlpha()},
        {"highlight back alpha", 150, highlight.GetBackAlpha()},
        {"highlight repaint interval", 30, highlight.GetRepaintInterval()},
        {"highlight style", 8, highlight.GetStyle()},
        {"separator shown", 1, grid.IsSeparatorVisible()},
        {"separator height", 2, grid.GetSeparatorHeight()},
        {"header", 0, grid.GetHeader() != nullptr},
        {"header shown", 1, impl.m_header.headerShown},
        {"cell tooltips", 0, impl.m_tooltips.cellEnabled},
        {"in-place tooltips", 1, impl.m_tooltips.inPlaceEnabled},
        {"in-place hover time", 500, grid.GetInPlaceTooltipOptions()->GetHoverTime()},
        {"in-place control before Initialize", 0, grid.GetInPlaceTooltipCtrl() != nullptr},
        {"filter", 0, grid.GetFilter() != nullptr},
        {"custom draw", 0, grid.GetCustomDraw() != nullptr},
        {"paste enabled", 1, grid.IsPasteEnabled()},
        {"drop target registered", 0, impl.m_exchange.dropTargetRegistered},
        {"drag and drop", 0, grid.IsDragDropEnabled()},
        {"drop position index", -1, impl.m_exchange.dropPosition.GetIndex()},
        {"fixed navigable", 1, grid.IsNavigableList(1)},
        {"scrolling navigable", 1, grid.IsNavigableList(2)},
        {"type-ahead timeout", 1000, impl.m_edit.typeAheadTimeoutMs},
        {"hover column", -2, impl.m_edit.hoverColumnId},
        {"notifications", 1, grid.AreNotificationsEnabled()},
        {"deferred ensure-visible", -1, impl.m_layout.deferredEnsureIndex},
        {"dragged column", -2, impl.m_header.draggedColumnId},
        {"resize cursor", 1, impl.m_header.hResizeCursor != nullptr},
        {"painted since scroll", 1, impl.m_layout.paintedSinceScroll},
        {"highlight timer start", 0, impl.m_timers.highlightStartMs},
        {"tree button on every row", 0, grid.IsTreeButtonAlwaysShown()},
        {"print information", 1, impl.m_pPrintInfo != nullptr},
        {"edit settings enabled", 1, grid.GetEditSettings()->IsEditingEnabled()},
        {"edit activation mode", 1, grid.GetEditSettings()->GetActivationMode()},
    };
    // EXPECT rather than ASSERT lets one run report every value that differs, each by its name.
    for (const Case& c : kCases)
        EXPECT_EQ(c.expected, c.actual) << c.name;
}

// Two grids must get the same key manager from CGridDefaults. An installed one takes its place
// only in the grid that received it, and installing null brings the shared one back.
TEST(GridLifecycle, DefaultsAreSharedAndInstalledObjectsFallBackToThem)
{
    CGrid first;
    CGrid second;
    CGridDefaults& defaults = CGridDefaults::Instance();
    EXPECT_EQ(&defaults, &CGridDefaults::Instance());
    EXPECT_EQ(QxTest::ImplOf(first).GetKeyManagerInForce(), QxTest::ImplOf(second).GetKeyManagerInForce());
    EXPECT_EQ(static_cast<IKeyManager*>(defaults.GetKeyManager()), QxTest::ImplOf(first).GetKeyManagerInForce());

    // This object lives on the stack, so its flag must be false: a grid that deleted it would free
    // memory that was never allocated. It is also destroyed before both grids, which is why it is
    // taken out again below.
    CKeyManager own(false);
    // The setter hands back null although a default is in force: the default never counts as an
    // installed object that a caller might delete.
    EXPECT_EQ(nullptr, first.SetKeyManager(&own));
    EXPECT_EQ(&own, QxTest::ImplOf(first).GetKeyManagerInForce());
    EXPECT_EQ(&own, first.SetKeyManager(nullptr));
    EXPECT_EQ(static_cast<IKeyManager*>(defaults.GetKeyManager()), QxTest::ImplOf(first).GetKeyManagerInForce());

    // The defaults serve all grids, so none may carry the flag. Otherwise the first grid to go
    // could delete an object that the others still use.
    EXPECT_FALSE(defaults.GetCustomDraw()->IsAutoDelete());
    EXPECT_FALSE(defaults.GetKeyManager()->IsAutoDelete());
    EXPECT_FALSE(defaults.GetEditInPlace()->IsAutoDelete());
    EXPECT_FALSE(defaults.GetCopyPaste()->IsAutoDelete());
    EXPECT_FALSE(defaults.GetDragDrop()->IsAutoDelete());
    EXPECT_NE(nullptr, defaults.GetFont());
    for (const std::vector<IClipboardFormat*>* formats :
         {&defaults.GetCopyPaste()->GetFormats(), &defaults.GetDragDrop()->GetFormats()})
    {
        // The size is asserted because the next lines index into the list; a shorter one has to
        // end the test here.
        ASSERT_EQ(2u, formats->size());
        EXPECT_NE(nullptr, dynamic_cast<CLocalDataFormat*>((*formats)[0])) << "the row format comes first";
        EXPECT_NE(nullptr, dynamic_cast<CTextClipboardFormat*>((*formats)[1]));
    }
    // Copy and paste and drag and drop each have a format object of their own, even though the
    // kinds and their order are the same.
    EXPECT_NE(defaults.GetCopyPaste()->GetFormats()[0], defaults.GetDragDrop()->GetFormats()[0]);
}

// Each setter runs twice per flag value. The first object always has the flag set, so if replacing
// it deleted it, replacedDeleted would show that; the second has the flag under test and is still
// installed when the grid goes.
TEST(GridLifecycle, DestructionDeletesExactlyTheAutoDeleteObjects)
{
    for (const InstallCase& c : kInstallCases)
    {
        for (bool autoDelete : {true, false})
        {
            bool deleted = false;
            bool replacedDeleted = false;
            std::unique_ptr<CGrid> grid(new CGrid);
            IAutoDelete* made = nullptr;
            c.install(*grid, true, &replacedDeleted, &made);
            // This overwrites made with the second object. The first can now be reached only
            // through previous, which is the pointer the setter hands back.
            IAutoDelete* previous = c.install(*grid, autoDelete, &deleted, &made);
            EXPECT_NE(nullptr, previous) << c.name << ": the setter hands back the previous object";
            EXPECT_FALSE(replacedDeleted) << c.name << ": replacing deletes nothing";
            // Destroying the grid is the moment under test: deleted must now equal the flag, while
            // the replaced object must still be alive.
            grid.reset();
            EXPECT_EQ(autoDelete, deleted) << c.name << ", auto-delete " << autoDelete;
            EXPECT_FALSE(replacedDeleted) << c.name << ": a replaced object is the caller's";
            // The caller's duty after a replacement. The deletion goes through the IAutoDelete
            // pointer, and the check after it shows that it reached the double's own destructor.
            delete previous;
            EXPECT_TRUE(replacedDeleted) << c.name;
            // With the flag set the grid has already freed this object and a second delete would
            // be an error; without it the test is the only owner left.
            if (!autoDelete)
                delete made;
        }
    }
}

TEST(GridLifecycle, SortSwitchesGoToTheInstalledHeader)
{
    CGrid grid;
    // The switch has nowhere to go without a header, so it is dropped and sorting reads as off.
    grid.EnableSort(true);
    EXPECT_FALSE(grid.IsSortEnabled()) << "without a header";
    CHeader header(false);
    grid.SetHeader(&header);
    grid.EnableSort(false);
    EXPECT_FALSE(header.IsSortEnabled());
    grid.EnableSort(true);
    EXPECT_TRUE(header.IsSortEnabled());
    EXPECT_TRUE(grid.IsSortEnabled());
    grid.EnableMultiSort(false);
    EXPECT_FALSE(header.IsMultiSortEnabled());
    EXPECT_FALSE(grid.IsMultiSortEnabled());
    // The header is on the stack and is destroyed before the grid, so it is detached first. The
    // returned pointer confirms that it was the installed one.
    EXPECT_EQ(&header, grid.SetHeader(nullptr));
}

TEST(GridLifecycle, EachGridMakesItsOwnInPlaceTooltipAndDeletesIt)
{
    // Declared before the grids so that it is destroyed after them and its window outlives theirs.
    QxTest::CParentWindow parent;
    CGrid first;
    CGrid second;
    ASSERT_TRUE(QxTest::CreateGridWindow(first, parent));
    ASSERT_TRUE(QxTest::CreateGridWindow(second, parent));
    // The control exists once the window has been created, with no setter call. Its auto-delete
    // flag puts it under the same ownership rule as an installed object, and each grid's control
    // points back to that grid.
    ITooltipCtrl* a = first.GetInPlaceTooltipCtrl();
    ASSERT_NE(nullptr, a);
    EXPECT_NE(a, second.GetInPlaceTooltipCtrl());
    EXPECT_TRUE(a->IsAutoDelete());
    EXPECT_EQ(&first, dynamic_cast<CInPlaceTooltipCtrl*>(a)->GetGrid());
}

// Constructing a grid registers it and destroying it removes it, with no window needed. A second
// Register is refused, as is an Unregister after the destructor has done its work.
TEST(GridRegistry, ListsLiveGridsOnly)
{
    CGridRegistry& registry = CGridRegistry::Instance();
    CGrid* grid = new CGrid;
    CGrid::CGridImpl* impl = registry.Find(grid);
    EXPECT_NE(nullptr, impl);
    EXPECT_FALSE(registry.Register(grid, impl)) << "a grid is registered once";
    CWnd notAGrid;
    EXPECT_EQ(nullptr, registry.Find(&notAGrid));
    delete grid;
    // The pointer is passed after the delete, so the lookup has to work from the address alone and
    // must not read the object behind it.
    EXPECT_EQ(nullptr, registry.Find(grid)) << "a stale pointer finds nothing";
    EXPECT_FALSE(registry.Unregister(grid));
}

TEST(GridLifecycle, AThousandGridsLeaveNoWindowsOrGdiObjects)
{
    QxTest::CParentWindow parent;
    // One full life of a grid: create the window, give it a font, destroy the window, then the
    // object. ASSERT_TRUE in here leaves only the lambda, so a failed creation does not stop the
    // loop below.
    auto cycle = [&]
    {
        CGrid grid;
        ASSERT_TRUE(QxTest::CreateGridWindow(grid, parent));
        grid.SendMessage(WM_SETFONT, reinterpret_cast<WPARAM>(GetStockObject(DEFAULT_GUI_FONT)), 0);
        grid.DestroyWindow();
    };
    cycle(); // the first grid builds the defaults and the first DC's stock objects
    // Both totals are taken after the warm-up cycle, so what is built once and kept is in the
    // before and the after count alike. The parent window is in both too.
    const int gdiBefore = QxTest::CountGdiObjects();
    const int windowsBefore = QxTest::CountThreadWindows();
    for (int i = 0; i < 1000; ++i)
        cycle();
    EXPECT_EQ(gdiBefore, QxTest::CountGdiObjects());
    EXPECT_EQ(windowsBefore, QxTest::CountThreadWindows());
}
