// How a grid marks updated cells for a while.
#ifndef GRID_VIEW_HIGHLIGHTSETTINGS_H
#define GRID_VIEW_HIGHLIGHTSETTINGS_H

#include <windows.h>

namespace Quorix
{
namespace GUI
{

// A plain value with the defaults every grid starts with. NOTE: holds the fields only; no archive record yet.
class CHighlightSettings
{
public:
    int GetDuration() const { return m_duration; }
    COLORREF GetTextColor() const { return m_textColor; }
    COLORREF GetBackColor() const { return m_backColor; }
    BYTE GetTextAlpha() const { return m_textAlpha; }
    BYTE GetBackAlpha() const { return m_backAlpha; }
    int GetRepaintInterval() const { return m_repaintIntervalMs; }
    int GetStyle() const { return m_style; }

private:
    int m_duration = 2000;                 // ms an updated cell counts as highlighted; 0 or less: never
    COLORREF m_textColor = RGB(255, 0, 0); // text highlight colour
    COLORREF m_backColor = RGB(255, 0, 0); // back highlight colour
    BYTE m_textAlpha = 150;                // blend of the text colour, 0 none to 255 full
    BYTE m_backAlpha = 150;                // blend of the back colour
    int m_repaintIntervalMs = 30;          // fading styles repaint at least this often
    int m_style = 8;                       // 0-9, how the paint formats mark the cell
};

} // namespace GUI
} // namespace Quorix

#endif
