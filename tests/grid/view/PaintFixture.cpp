// The smallest world of the painting tests.
#include "PaintFixture.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/GridRegistry.h"
#include "support/DibSection.h"

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

const UINT kGridId = 1000;
const int kColumnWidthPx = 60;

} // namespace

COLORREF RowColor(int listKind, long value, bool selected)
{
    // Each channel carries one fact: a selected scrolling row of value 2 becomes 12, 200, 255. Red
    // is cut to a byte, so values above 245 wrap round and stop being distinct. Green is never 0
    // here, which keeps real rows apart from the empty-row colours.
    return RGB(10 + value, listKind == ListFixed ? 100 : 200, selected ? 255 : 0);
}

COLORREF EmptyRowColor(int index)
{
    return index % 2 == 0 ? kEvenBackColor : kOddBackColor;
}

void CProbeDraw::DrawHeader(const HeaderDrawContext& header, const GridDrawContext& grid, int)
{
    ++headerCalls;
    // A copy is kept because the tests look at the context after the paint has returned. The
    // pointers in it still refer to the live header and fonts.
    lastHeader = header;
    RECT client = {};
    grid.grid->GetClientRect(&client);
    RECT band = {client.left, 0, client.right, grid.header->GetHeight()};
    RECT part = {};
    // Only the part inside the update rectangle is filled, so a partial paint leaves the other
    // header pixels untouched.
    if (IntersectRect(&part, &band, &grid.update))
        grid.dc->FillSolidRect(&part, kHeaderColor);
}

void CProbeDraw::DrawLine(const LineDrawContext& line, const GridDrawContext& grid, int)
{
    Quorix::Common::CDataObject* object = line.GetDataObject();
    // An empty row has no object and is logged as -1, so it cannot be mistaken for a row of value
    // 0.
    const long value = object != nullptr ? object->GetLong(kValueField) : -1;
    lines.push_back({line.listKind, line.index, value, line.previousSelected != 0, line.nextSelected != 0,
                     line.info.full, grid.rubberBand});
    COLORREF color = line.row != nullptr ? RowColor(line.listKind, value, line.IsSelected()) : line.info.backColor;
    // The shift applies to empty rows too. A test can change it between paints and see from the
    // red channel which pixels were drawn again.
    color = RGB(GetRValue(color) + colorShift, GetGValue(color), GetBValue(color));
    grid.dc->FillSolidRect(&line.info.update, color);
}

int CProbeDraw::MeasureCell(const CellDrawContext& cell, const GridDrawContext&, int)
{
    measuredColumns.push_back(cell.column);
    const long value = cell.line->GetDataObject() != nullptr ? cell.line->GetDataObject()->GetLong(kValueField) : 0;
    // The row's value serves as its width in pixels, so a test sets measured widths through the
    // values it adds. A line without an object measures 0.
    return static_cast<int>(value);
}

PaintWorld::PaintWorld() : impl(nullptr), header(new CHeader(true))
{
    parent.CreateEx(0, nullptr, "paint parent", WS_POPUP, 0, 0, kGridWidthPx + 40, kGridHeightPx + 40, nullptr,
                    nullptr);
    // Shown without being activated, so the test does not take the focus. The grid, as a child
    // window, is visible and gets WM_PAINT only while its parent is shown.
    parent.ShowWindow(SW_SHOWNOACTIVATE);
    const CRect rect(0, 0, kGridWidthPx, kGridHeightPx);
    grid.Create(nullptr, "", WS_VISIBLE | WS_CHILD, rect, &parent, kGridId);
    impl = CGridRegistry::Instance().Find(&grid);
    header->AddColumn(new CColumn(1, "One", kColumnWidthPx, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header->AddColumn(new CColumn(2, "Two", kColumnWidthPx, 0, false, -1, -1, nullptr, nullptr, nullptr, ""));
    grid.SetHeader(header);
    header->SetHeight(kHeaderHeightPx); // after installing, which measures the header's own height
    // This has to come before the fixed row heights below, because installing a custom draw
    // re-measures the default heights of both lists.
    grid.SetCustomDraw(&probe);
    impl->m_view.separatorHeightPx = 4;
    impl->m_view.appearance.SetEvenBackColor(kEvenBackColor);
    impl->m_view.appearance.SetOddBackColor(kOddBackColor);
    // Fixed heights, so the layout does not depend on the fonts of the machine.
    Fixed().SetDefaultRowHeight(kRowHeightPx, true);
    Scrolling().SetDefaultRowHeight(kRowHeightPx, true);
}

PaintWorld::~PaintWorld()
{
    // The probe is detached while the grid window still exists, and the child window goes before
    // its parent.
    grid.SetCustomDraw(nullptr);
    grid.DestroyWindow();
    parent.DestroyWindow();
}

CGridItem* PaintWorld::Add(CRowList& list, CGridItem* under, long value)
{
    // Rows hold plain pointers to these objects. A growing vector moves only the unique_ptrs, so
    // the objects stay where they are and the pointers remain valid.
    objects.emplace_back(new Quorix::Common::CDynamicObject(false));
    objects.back()->SetLong(kValueField, value);
    // The row starts out in the detached list, is then assigned to its real list, and only after
    // that is inserted as the last child, so it already belongs to the right list when it enters
    // the tree.
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), objects.back().get());
    row->SetRowList(&list);
    under->InsertChild(row, under->GetChildren().size(), true);
    return row;
}

void PaintWorld::Repaint()
{
    // Only the line log is cleared. headerCalls and measuredColumns keep growing from paint to
    // paint.
    probe.lines.clear();
    grid.InvalidateRect(nullptr, FALSE);
    // UpdateWindow sends WM_PAINT at once, but only if there is an update region, so the
    // invalidation before it is what guarantees a paint.
    grid.UpdateWindow();
}

std::vector<long> PaintWorld::DrawnValues() const
{
    std::vector<long> values;
    for (const LineCall& call : probe.lines)
        values.push_back(call.value);
    return values;
}

namespace
{

std::vector<COLORREF> Pixels(const CDibSection& dib)
{
    std::vector<COLORREF> pixels;
    // Row by row from the top, the order At relies on: the pixel at (3, 2) is entry 2 * 160 + 3 =
    // 323.
    for (int y = 0; y < dib.GetHeight(); ++y)
        for (int x = 0; x < dib.GetWidth(); ++x)
            pixels.push_back(dib.GetPixel(x, y));
    return pixels;
}

} // namespace

std::vector<COLORREF> PaintWorld::RenderDirect()
{
    probe.lines.clear();
    CDibSection dib(kGridWidthPx, kGridHeightPx);
    // Magenta is none of the fixture's colours, so a pixel the painting loop missed stands out in
    // the result.
    dib.Fill(RGB(255, 0, 255));
    const RECT client = {0, 0, kGridWidthPx, kGridHeightPx};
    // The whole client area is passed for both rectangles, so nothing is clipped away. The paint
    // goes straight into the bitmap, with no WM_PAINT and no change to the window's own pixels.
    impl->PaintArea(client, client, CDC::FromHandle(dib.GetDC()), impl->m_view.paintFlags);
    return Pixels(dib);
}

std::vector<COLORREF> PaintWorld::CaptureScreen()
{
    CDibSection dib(kGridWidthPx, kGridHeightPx);
    // Paints nothing and leaves the line log alone: it reads what earlier paints left in the
    // window, so call Repaint first for a current picture.
    dib.CaptureClient(grid.GetSafeHwnd());
    return Pixels(dib);
}

} // namespace QxTest
