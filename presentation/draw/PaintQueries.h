// What the paint formats ask of the grid beyond the draw contexts: sort levels, tree column, update ages,
// list sizes and repaint requests, in one place so the formats never reach into the window.
#ifndef PRESENTATION_DRAW_PAINTQUERIES_H
#define PRESENTATION_DRAW_PAINTQUERIES_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

class CColumn;
class CEditSettings;
class CGrid;
class CGridAppearance;
class CGridItem;
class IEditInPlace;
struct GridDrawContext;
struct LineDrawContext;

// The grid's records, or the defaults a grid starts with when the context names no grid.
const CGridAppearance& GetPaintAppearance(const GridDrawContext& grid);
const CEditSettings& GetPaintEditSettings(const GridDrawContext& grid);
// The grid's installed edit policy, else the default one.
IEditInPlace* GetPaintEditHandler(const GridDrawContext& grid);
// Colour of the drop marker and the drop-target arrows.
COLORREF GetDropMarkerColor(const GridDrawContext& grid);
// Alpha of cell backgrounds over the background picture; 255 paints them opaque.
int GetBackgroundBlend(const GridDrawContext& grid);

// The grid's sort level (0-based) whose column is columnId; -1 when none. Levels are read in order and a
// missing level ends the search.
int FindSortLevel(const GridDrawContext& grid, int columnId);
// The grid's tree column; null without a header or a visible column.
CColumn* GetTreeColumn(const GridDrawContext& grid);
// The grid's value-change highlighting switch; false without a grid.
bool IsHighlightingOn(const GridDrawContext& grid);
// The grid's always-show-tree-buttons switch; false without a grid.
bool IsTreeButtonAlwaysOn(const GridDrawContext& grid);
// Milliseconds since the line's row (columnId -1 or -2) or that field of it was last updated; -1 never or
// without a row.
int GetCellUpdateAge(const GridDrawContext& grid, const LineDrawContext& line, int columnId);
// Rows displayed by the grid's list of the kind; 0 without a grid.
int GetListRowCount(const GridDrawContext& grid, int listKind);
// Asks the row's grid to repaint the line's cell after ms (at once for 0 or less); nothing for a row outside a
// grid.
void RequestCellRepaint(const LineDrawContext& line, int columnId, int ms);

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_PAINTQUERIES_H
