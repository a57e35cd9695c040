// The arithmetic of the grid's layout and scrolling over plain numbers: rows that fit, where a scroll code moves
// the top row, wheel steps, the wheel setting's value, and where a background picture is placed.
#ifndef GRID_VIEW_LAYOUTRULES_H
#define GRID_VIEW_LAYOUTRULES_H

#include <windows.h>

#include <functional>
#include <vector>

namespace Quorix
{
namespace GUI
{

class CHeader;

// The height in pixels of the displayed row at an index (callers keep the index within 0..count-1).
using RowHeightAt = std::function<int(int index)>;

// The rows of a list of count rows, walking from start towards its end (forward) or its beginning, whose running
// sum of heights does not exceed height. 0 for a start outside 0..count-1.
int CountFittingRows(const RowHeightAt& heightAt, int count, int start, bool forward, int height);

// The largest top row that still fills the area: count minus the rows that fit backwards from the last one.
int LargestTopRow(const RowHeightAt& heightAt, int count, int height);

// The top row a vertical scroll-bar code leads to, for a list of count rows (count > 0) and an area height;
// trackPos is the thumb's tracking position. The top row itself when the code does not move it.
int VerticalScrollTarget(UINT code, int topRow, const RowHeightAt& heightAt, int count, int height, int trackPos);

// The top row that brings row index into view: the row itself when above the top row, else the top row that
// makes it the last fully visible one (the row itself when it is taller than the area); the top row when it is
// visible already.
int EnsureVisibleTarget(int index, int topRow, const RowHeightAt& heightAt, int count, int height);

// The horizontal position (pixels) a horizontal scroll-bar code leads to, for a header at position pos and a
// client width; false when no column is found for the code.
bool HorizontalScrollTarget(const CHeader& header, UINT code, int pos, int clientWidth, int trackPos, int* target);

// What one wheel message does: send code (SB_LINEUP, SB_LINEDOWN, SB_PAGEUP or SB_PAGEDOWN) count times.
// wheelLines -1 scrolls pages.
struct WheelSteps
{
    UINT code;
    int count; // 0: nothing
};
WheelSteps WheelStepsFor(int delta, int wheelLines);

// The "WheelScrollLines" value as the registry gave it: type, the bytes and their count (never more than the
// buffer held). Text (REG_SZ, REG_EXPAND_SZ) is read as an unsigned decimal number, so "-1" gives -1; REG_DWORD
// as its number. False for other types, empty data or text without digits.
bool ParseWheelLines(DWORD type, const BYTE* data, DWORD size, int* lines);

// Where a picture of w x h goes on a client of the given size with the rows starting at y0.
RECT CentredPictureRect(const RECT& client, int y0, int w, int h);
std::vector<POINT> TiledPicturePositions(const RECT& client, int y0, int w, int h); // empty for w or h <= 0

} // namespace GUI
} // namespace Quorix

#endif
