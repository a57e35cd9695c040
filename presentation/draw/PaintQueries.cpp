// The grid queries of the paint formats, through the grid's public operations (the context's header and rows
// stand in when a context names no grid).
#include "presentation/draw/PaintQueries.h"

#include "grid/header/Header.h"
#include "grid/header/SortInfo.h"
#include "grid/options/DragOptions.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
#include "grid/view/BackgroundImage.h"
#include "grid/view/EditSettings.h"
#include "grid/view/GridAppearance.h"
#include "grid/window/Grid.h"
#include "grid/window/GridDefaults.h"
#include "presentation/draw/DrawContexts.h"
#include "presentation/edit/EditInPlace.h"

namespace Quorix
{
namespace GUI
{

namespace
{

const int kNoColumnId = -2;
const int kAllFieldsId = -1;

// Rows can sit in lists of other kinds too; this test keeps those kinds from reaching the grid's
// row count or being taken for a displayed list.
bool IsGridListKind(int kind)
{
    return kind == ListFixed || kind == ListScrolling;
}

// The grid whose list holds the row; null for a detached row.
CGrid* RowGrid(CGridItem* row)
{
    // The kind is tested before GetGrid is called, so a list that is neither fixed nor scrolling
    // gives null even if it could name a grid.
    CRowList* list = row->GetRowList();
    return list != nullptr && IsGridListKind(list->GetKind()) ? list->GetGrid() : nullptr;
}

const int kOpaqueBlend = 255;

} // namespace

const CGridAppearance& GetPaintAppearance(const GridDrawContext& grid)
{
    CGridAppearance* appearance = grid.grid != nullptr ? grid.grid->GetAppearance() : nullptr;
    return appearance != nullptr ? *appearance : *CGridDefaults::Instance().GetAppearance();
}

const CEditSettings& GetPaintEditSettings(const GridDrawContext& grid)
{
    // Static because the function returns a reference: the defaults must outlive the call, and all
    // contexts without settings share this one object.
    static const CEditSettings kDefaults;
    CEditSettings* settings = grid.grid != nullptr ? grid.grid->GetEditSettings() : nullptr;
    return settings != nullptr ? *settings : kDefaults;
}

IEditInPlace* GetPaintEditHandler(const GridDrawContext& grid)
{
    IEditInPlace* installed = grid.grid != nullptr ? grid.grid->GetEditInPlace() : nullptr;
    return installed != nullptr ? installed : CGridDefaults::Instance().GetEditInPlace();
}

COLORREF GetDropMarkerColor(const GridDrawContext& grid)
{
    CDragOptions* options = grid.grid != nullptr ? grid.grid->GetDragOptions() : nullptr;
    // The temporary options object lives until the end of this return statement, long enough for
    // its colour to be copied out by value.
    return options != nullptr ? options->GetMarkerColor() : CDragOptions().GetMarkerColor();
}

int GetBackgroundBlend(const GridDrawContext& grid)
{
    CBackgroundImage* image = grid.grid != nullptr ? grid.grid->GetBackgroundImage() : nullptr;
    return image != nullptr ? image->GetBlend() : kOpaqueBlend;
}

int FindSortLevel(const GridDrawContext& grid, int columnId)
{
    // Without a grid (measuring, tests) the context's header stands in for the grid's.
    const int count = grid.grid != nullptr ? grid.grid->GetSortLevelCount()
                                           : (grid.header != nullptr ? grid.header->GetSortLevelCount() : 0);
    for (int level = 0; level < count; ++level)
    {
        const CSortInfo info = grid.grid != nullptr ? grid.grid->GetSortLevel(level) : grid.header->GetSortInfo(level);
        // Tested before the match, so asking for column -2 gives -1. With levels 5, -2, 7, a
        // search for 7 also gives -1, because it stops at the second level.
        if (info.m_columnId == kNoColumnId)
            return -1;
        if (info.m_columnId == columnId)
            return level;
    }
    return -1;
}

CColumn* GetTreeColumn(const GridDrawContext& grid)
{
    if (grid.grid != nullptr)
        return grid.grid->GetTreeColumn();
    return grid.header != nullptr ? grid.header->GetTreeColumn() : nullptr;
}

bool IsHighlightingOn(const GridDrawContext& grid)
{
    return grid.grid != nullptr && grid.grid->IsHighlightingEnabled();
}

bool IsTreeButtonAlwaysOn(const GridDrawContext& grid)
{
    return grid.grid != nullptr && grid.grid->IsTreeButtonAlwaysShown();
}

int GetCellUpdateAge(const GridDrawContext& grid, const LineDrawContext& line, int columnId)
{
    if (line.row == nullptr)
        return -1;
    // The context's grid takes precedence; the row's own list is consulted only when the context
    // has none.
    CGrid* owner = grid.grid != nullptr ? grid.grid : RowGrid(line.row);
    if (owner != nullptr)
        return owner->GetUpdateAge(line.index, line.listKind, columnId);
    // Without a grid both special ids mean the whole row, while an id such as 3 asks the row for
    // that one field's age.
    if (columnId == kNoColumnId || columnId == kAllFieldsId)
        return line.row->GetAge();
    return line.row->GetFieldAge(columnId);
}

int GetListRowCount(const GridDrawContext& grid, int listKind)
{
    // The 0 given for a foreign list kind makes callers' "index >= count" tests fail every index,
    // so drop markers are not drawn there.
    if (grid.grid == nullptr || !IsGridListKind(listKind))
        return 0;
    return grid.grid->GetRowCount(listKind);
}

void RequestCellRepaint(const LineDrawContext& line, int columnId, int ms)
{
    // No grid context is passed in, so the grid is found from the row itself; ms goes on to it
    // unchanged.
    CGrid* owner = line.row != nullptr ? RowGrid(line.row) : nullptr;
    if (owner != nullptr)
        owner->HighlightCell(line.row, columnId, ms);
}

} // namespace GUI
} // namespace Quorix
