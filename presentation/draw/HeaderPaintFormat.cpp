// CHeaderPaintFormat: the default walk over the header band.
#include "presentation/draw/HeaderPaintFormat.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "grid/window/GridDefaults.h"
#include "mfc/afxwin.h"
#include "presentation/draw/CustomDraw.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/draw/HiddenStrip.h"
#include "presentation/draw/PaintFormatRegistry.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

// Walks the header band from left to right across the update area and has the custom draw paint
// each column found there. The position x drives the walk: a hit test names the column at x, and
// the column's right edge becomes the next x. Where no column follows, the filler is announced and
// the rest of the band filled. The drop bar comes last, so that no column paints over it.
const int kFormatVersion = 1;

IHeaderPaintFormat* CreateHeaderPaintFormat()
{
    return new CHeaderPaintFormat;
}

// Registered before the application runs, so stored columns can name the class.
const bool kRegistered =
    CPaintFormatRegistry::Instance().RegisterHeaderPaintFormat("GUI::CHeaderPaintFormat", &CreateHeaderPaintFormat);

const COLORREF kDropBarColor = RGB(128, 128, 255);
const int kDropBarLeftPx = 1;  // the bar starts this far left of the edge
const int kDropBarRightPx = 2; // and ends (exclusive) this far right of it

enum ColumnState
{
    StateNormal = 0,
    StatePressed = 1,
    StatePressedVariant = 2
};

RECT Intersection(const RECT& a, const RECT& b)
{
    // IntersectRect sets the result to all zeros when the two do not overlap, so callers can test
    // it with IsRectEmpty.
    RECT out = {0, 0, 0, 0};
    IntersectRect(&out, &a, &b);
    return out;
}

} // namespace

int CHeaderPaintFormat::GetVersion() const
{
    return kFormatVersion;
}

CString CHeaderPaintFormat::GetClassName() const
{
    return CString("GUI::CHeaderPaintFormat");
}

void CHeaderPaintFormat::Serialize(CArchive&)
{
}

void CHeaderPaintFormat::Draw(const HeaderDrawContext& header, const GridDrawContext& grid, int flags,
                              ICustomDraw* customDraw)
{
    if (grid.header == nullptr)
        return;
    // The fallback lets the format be called on its own; normally the custom draw passes itself,
    // which keeps its overrides in play.
    if (customDraw == nullptr)
        customDraw = CGridDefaults::Instance().GetCustomDraw();
    if (customDraw == nullptr || grid.dc == nullptr)
        return;
    CHeader* model = grid.header;
    const int fixed = model->GetFixedWidth();
    const int height = model->GetHeight();
    int x = grid.update.left;
    CColumn* column = model->HitTest(grid.grid, x, 0);
    while (column != nullptr && x < grid.update.right)
    {
        RECT r = {0, 0, 0, 0};
        model->GetColumnRect(r, grid.grid, column->GetId());
        // The hit column ends at or before x, so taking its right edge as the next x would not
        // move forward. One pixel further on the search starts again, which keeps the loop finite.
        if (x >= r.right)
        {
            x = x + 1;
            column = model->HitTest(grid.grid, x, 0);
            continue;
        }
        RECT visible = r;
        // Scrolled columns slide under the fixed ones. With a fixed width of 100, a column at
        // 60..140 is visible at 100..140 only, while its full rectangle keeps 60 so that frame and
        // caption stay in place.
        if (!model->IsFixedColumn(column->GetId()) && r.right >= fixed)
            visible.left = std::max(static_cast<int>(visible.left), fixed);

        ColumnDrawContext context;
        context.header = &header;
        context.column = column;
        context.visible = visible;
        context.full = r;
        context.state = StateNormal;
        // Columns are matched by id, not by pointer.
        if (header.pressedColumn != nullptr && header.pressedColumn->GetId() == column->GetId())
            context.state = header.pressedVariant != 0 ? StatePressedVariant : StatePressed;
        context.font = header.font;
        context.imageIndex = column->GetHeaderImageIndex();
        context.textColor = header.textColor;

        {
            // The part of the full rectangle that lies under the fixed columns, 60..100 in the
            // example above; it has no width for a column that is not covered. The guard lives for
            // this one drawing call only.
            const RECT strip = {r.left, visible.top, visible.left, visible.bottom};
            CHiddenStrip hidden(grid.dc, Intersection(strip, grid.update));
            customDraw->DrawColumnHeader(context, grid, flags);
        }
        x = r.right;
        column = model->HitTest(grid.grid, x, 0);
    }

    // The filler gets empty rectangles: a custom draw may still paint it its own way.
    ColumnDrawContext filler;
    filler.header = &header;
    // Right edge 0 makes the rectangle empty for every x from 0 up, yet left still tells where the
    // columns end.
    filler.visible = RECT{x, 0, 0, height};
    filler.full = filler.visible;
    filler.font = header.font;
    filler.imageIndex = 0;
    filler.textColor = header.textColor;
    customDraw->DrawColumnHeader(filler, grid, flags);

    // If the last column ends beyond the update area, the maximum gives a rectangle of no width
    // instead of a reversed one: x 300 with an update edge of 250 gives 300..300.
    const RECT rest = Intersection(RECT{x, 0, std::max(x, static_cast<int>(grid.update.right)), height}, grid.update);
    if (!IsRectEmpty(&rest))
        grid.dc->FillSolidRect(&rest, GetSysColor(COLOR_BTNFACE));

    // The drop bar of a dragged column, centred on the target's edge and not clipped to the update area.
    if (header.dropTargetColumn != nullptr && header.dropSide != 0)
    {
        RECT target = {0, 0, 0, 0};
        model->GetVisibleColumnRect(target, grid.grid, header.dropTargetColumn->GetId());
        // Side 2 marks the right edge of the target, any other side the left. An edge at 100 gives
        // a bar over pixels 99 to 101, since the right bound is exclusive.
        const int edge = header.dropSide == 2 ? target.right : target.left;
        const RECT bar = {edge - kDropBarLeftPx, target.top, edge + kDropBarRightPx, target.bottom};
        grid.dc->FillSolidRect(&bar, kDropBarColor);
    }
}

} // namespace GUI
} // namespace Quorix
