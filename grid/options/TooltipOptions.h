// How a grid's tooltip looks and when it shows.
#ifndef GRID_OPTIONS_TOOLTIPOPTIONS_H
#define GRID_OPTIONS_TOOLTIPOPTIONS_H

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A handle on one private heap block (see CPasteOptions for the shape). A grid holds two: the cell tooltip's and
// the in-place tooltip's. The colours are the system colours read when the record is constructed. Used on the
// grid's thread (other threads go through the grid's set operations).
class CTooltipOptions
{
public:
    CTooltipOptions();
    CTooltipOptions(const CTooltipOptions& other);
    CTooltipOptions& operator=(const CTooltipOptions& other);
    ~CTooltipOptions();

    COLORREF GetBackColor() const;
    COLORREF GetTextColor() const;
    COLORREF GetBorderColor() const;
    int GetHoverTime() const;      // ms the mouse must rest before the tooltip shows
    int GetDuration() const;       // ms a tooltip shown after hovering stays
    POINT GetOffset() const;       // distance from the cursor
    SIZE GetPadding() const;       // space between border and text
    int GetPlacement() const;      // 0 above the cursor, 1 below, 2 left, 3 right
    int GetShowAfterHover() const; // non-zero: wait for the hover time; 0: show at once

    void SetHoverTime(int hoverTimeMs);

    // Version 1: colours, hover time and duration as five 4-byte values, offset (x, y), padding (cx, cy),
    // placement and show-after-hover as two 4-byte values (rules as CPasteOptions). Colours are stored as
    // numbers, not as system-colour indices.
    void Serialize(CArchive& ar);

    struct Block;

private:
    Block* m_pBlock; // owned; null when its allocation failed
};

} // namespace GUI
} // namespace Quorix

#endif
