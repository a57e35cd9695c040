// The smallest world of the layout tests.
#include "ViewFixture.h"

#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
#include "grid/window/GridRegistry.h"
#include "support/PumpUntil.h"

namespace QxTest
{

using namespace Quorix::GUI;

// Builds a fresh grid window for each test and gives the tests short ways to fill and measure it.
// SetUp creates the parent, then the grid as its child, and finds the implementation through the
// registry; AddRows, Row and the measuring helpers work on that m_impl. TearDown undoes this in an
// order that keeps the rows' objects alive longest.
void ViewTest::SetUp()
{
    ASSERT_TRUE(m_parent.CreateEx(0, nullptr, "view parent", WS_POPUP, 0, 0, 300, 300, nullptr, nullptr));
    m_grid.reset(new CGrid);
    ASSERT_TRUE(m_grid->Create(nullptr, "", WS_VISIBLE, CRect(0, 0, kGridWidthPx, kGridHeightPx), &m_parent, 1000));
    // Hidden windows collect no update region; shown without activation (no window manager runs).
    m_parent.ShowWindow(SW_SHOWNOACTIVATE);
    m_impl = CGridRegistry::Instance().Find(m_grid.get());
    ASSERT_NE(nullptr, m_impl);
    PumpPending();
}

void ViewTest::TearDown()
{
    // The grid goes first: its rows refer to the objects in m_objects, which are therefore freed
    // last.
    m_grid.reset();
    m_parent.DestroyWindow();
    m_objects.clear();
}

void ViewTest::AddRows(int listKind, int count, int heightPx)
{
    CGridItem* root = reinterpret_cast<CGridItem*>(listKind == ListFixed ? RootFixed : RootScrollable);
    for (int i = 0; i < count; ++i)
    {
        m_objects.emplace_back(new Quorix::Common::CDynamicObject(false));
        AddObjectArgs args{m_objects.back().get(), root, nullptr};
        m_impl->AddObject(args);
        ASSERT_NE(nullptr, args.result);
        args.result->SetHeight(heightPx);
    }
    // Heights change after AddObject, so index 0 is marked as changed before the relayout.
    m_impl->m_layout.lowestChangedIndex = 0;
    m_impl->UpdateLayout();
}

CGridItem* ViewTest::Row(int listKind, int index) const
{
    return m_impl->GetListOfKind(listKind)->GetRow(index);
}

RECT ViewTest::RowRect(int listKind, int index) const
{
    // The -1 values show a caller that GetRowRect wrote nothing.
    RECT rect = {-1, -1, -1, -1};
    m_impl->GetRowRect(m_impl->GetListOfKind(listKind), index, rect);
    return rect;
}

SCROLLINFO ViewTest::VerticalBar() const
{
    SCROLLINFO info = {};
    info.cbSize = sizeof(info);
    info.fMask = SIF_ALL;
    GetScrollInfo(m_grid->m_hWnd, SB_VERT, &info);
    return info;
}

int ViewTest::ClientHeight() const
{
    RECT client = {};
    m_grid->GetClientRect(&client);
    return client.bottom - client.top;
}

} // namespace QxTest
