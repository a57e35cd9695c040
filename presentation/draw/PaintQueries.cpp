// The grid queries of the paint formats. They read the header and the rows the draw contexts carry; the grid
// window itself is asked only for its switches.
#include "presentation/draw/PaintQueries.h"

#include "grid/header/Header.h"
#include "grid/header/SortInfo.h"
#include "grid/options/DragOptions.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"
#include "grid/rows/RowTypes.h"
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

bool IsGridListKind(int kind)
{
    return kind == ListFixed || kind == ListScrolling;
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
    return options != nullptr ? options->GetMarkerColor() : CDragOptions().GetMarkerColor();
}

int GetBackgroundBlend(const GridDrawContext& /*grid*/)
{
    // NOTE: the grid does not offer its background record to the formats yet, so cell backgrounds are
    // painted opaque over a background picture.
    return kOpaqueBlend;
}

int FindSortLevel(const GridDrawContext& grid, int columnId)
{
    // The grid's sort levels are its header's; reading them here spares a round trip per cell.
    if (grid.header == nullptr)
        return -1;
    const int count = grid.header->GetSortLevelCount();
    for (int level = 0; level < count; ++level)
    {
        const CSortInfo info = grid.header->GetSortInfo(level);
        if (info.m_columnId == kNoColumnId)
            return -1;
        if (info.m_columnId == columnId)
            return level;
    }
    return -1;
}

CColumn* GetTreeColumn(const GridDrawContext& grid)
{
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

int GetCellUpdateAge(const LineDrawContext& line, int columnId)
{
    if (line.row == nullptr)
        return -1;
    if (columnId == kNoColumnId || columnId == kAllFieldsId)
        return line.row->GetAge();
    return line.row->GetFieldAge(columnId);
}

int GetListRowCount(const LineDrawContext& line, int listKind)
{
    // NOTE: an empty row below the last one carries no row to reach its list through, so it answers 0.
    if (line.row == nullptr || line.row->GetRowList() == nullptr)
        return 0;
    CRowList* list = line.row->GetRowList();
    if (list->GetKind() != listKind || !IsGridListKind(listKind))
        return 0;
    return list->GetRowCount();
}

void RequestCellRepaint(const LineDrawContext& line, int columnId, int ms)
{
    if (line.row == nullptr || !IsGridListKind(line.row->GetListKind()))
        return;
    // NOTE: only the row's expiry is set here; the highlight timer and the immediate repaint for 0 or less
    // come with the grid's own highlight operation.
    if (ms > 0)
    {
        if (columnId == kNoColumnId || columnId == kAllFieldsId)
            line.row->SetHighlight(ms);
        else
            line.row->SetFieldHighlight(columnId, ms);
    }
}

} // namespace GUI
} // namespace Quorix
