// The smallest world of the paint-format tests.
#include "PaintFixture.h"

#include "grid/header/Column.h"
#include "grid/rows/RowList.h"
#include "grid/window/GridImpl.h"
#include "grid/window/GridRegistry.h"

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

// Sets up a grid in memory whose drawing lands in a DIB, and hands out the draw contexts that
// paint code expects. Add fills the scrolling list, Line turns a row index into a band of the
// bitmap, and Cell crosses that band with a column's horizontal extent from the header. The
// contexts hold plain pointers into the world and a cell points at its line, so both must outlive
// the context.
const int kDibWidthPx = 200;
const int kDibHeightPx = 160;

} // namespace

PaintWorld::PaintWorld() : header(false), dib(kDibWidthPx, kDibHeightPx), dc(new CDC)
{
    // The widths 60 + 60 + 40 end at x = 160, which leaves 40 of the DIB's 200 pixels for the
    // filler behind the last column.
    header.AddColumn(new CColumn(kTextColumn, "Text", 60, AlignAuto, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.AddColumn(new CColumn(kNumberColumn, "Number", 60, AlignAuto, false, -1, -1, nullptr, nullptr, nullptr, ""));
    header.AddColumn(new CColumn(kThirdColumn, "Third", 40, AlignAuto, false, -1, -1, nullptr, nullptr, nullptr, ""));
    dc->Attach(dib.GetDC());
    dib.Fill(kPaper);
    grid.SetHeader(&header);
}

PaintWorld::~PaintWorld()
{
    // The DC belongs to the DIB; without the detach, ~CDC would delete it as well.
    dc->Detach();
    // Members die in reverse order, so the header goes before the grid, which must not keep
    // pointing at it.
    grid.SetHeader(nullptr);
    CGrid::CGridImpl* impl = CGridRegistry::Instance().Find(&grid);
    CGridItem* root = impl->m_pScrollingRows->GetRoot();
    while (!root->GetChildren().empty())
    {
        CGridItem* row = root->GetChildren().back();
        // The row lets go of its object while that still exists: the objects vector is destroyed
        // only after this body.
        row->ClearDataObjects();
        root->RemoveChild(row);
        delete row;
    }
}

CGridItem* PaintWorld::Add(const std::string& text, long number, CGridItem* parent)
{
    CGrid::CGridImpl* impl = CGridRegistry::Instance().Find(&grid);
    if (parent == nullptr)
        parent = impl->m_pScrollingRows->GetRoot();
    objects.emplace_back(new Quorix::Common::CDynamicObject(false));
    Quorix::Common::CDynamicObject* object = objects.back().get();
    object->SetValue(kTextColumn, Quorix::Common::CValue(std::string(text)));
    object->SetLong(kNumberColumn, number);
    object->SetValue(kThirdColumn, Quorix::Common::CValue(std::string("x")));
    CGridItem* row = new CGridItem(&CRowList::GetDetachedList(), object);
    row->SetRowList(parent->GetRowList());
    row->SetHeight(kRowHeightPx);
    parent->InsertChild(row, parent->GetChildren().size(), true);
    return row;
}

GridDrawContext PaintWorld::Grid() const
{
    GridDrawContext context;
    context.grid = const_cast<CGrid*>(&grid);
    context.header = const_cast<CHeader*>(&header);
    context.update = RECT{0, 0, dib.GetWidth(), dib.GetHeight()};
    context.dc = dc.get();
    context.rubberBand = RECT{-1, -1, -1, -1};
    return context;
}

// Index 1 gives the band {0, 16, 200, 32}.
LineDrawContext PaintWorld::Line(int index) const
{
    CGrid::CGridImpl* impl = CGridRegistry::Instance().Find(const_cast<CGrid*>(&grid));
    LineDrawContext line;
    line.listKind = ListScrolling;
    line.index = index;
    line.row = impl->m_pScrollingRows->GetRow(index);
    line.info.textColor = kInk;
    line.info.backColor = kPaper;
    line.info.full = RECT{0, index * kRowHeightPx, dib.GetWidth(), (index + 1) * kRowHeightPx};
    line.info.visible = line.info.full;
    line.info.update = line.info.full;
    return line;
}

CellDrawContext PaintWorld::Cell(const LineDrawContext& line, int columnId) const
{
    CellDrawContext cell;
    cell.info = line.info;
    cell.line = &line;
    cell.column = header.GetColumnById(columnId);
    // The header supplies left and right, the line top and bottom: the number column in row 1
    // becomes {60, 16, 120, 32}.
    RECT r = {0, 0, 0, 0};
    header.GetColumnRect(r, nullptr, columnId);
    r.top = line.info.full.top;
    r.bottom = line.info.full.bottom;
    cell.info.full = r;
    cell.info.visible = r;
    cell.info.update = r;
    return cell;
}

// Right and bottom are exclusive, so {60, 0, 120, 15} examines 60 * 15 = 900 pixels.
int CountNear(const CDibSection& dib, const RECT& area, COLORREF colour, int tolerance)
{
    int count = 0;
    for (int y = area.top; y < area.bottom; ++y)
    {
        for (int x = area.left; x < area.right; ++x)
        {
            if (ColorsNear(dib.GetPixel(x, y), colour, tolerance))
                ++count;
        }
    }
    return count;
}

} // namespace QxTest
