// How a grid marks updated cells for a while.
#ifndef GRID_VIEW_HIGHLIGHTSETTINGS_H
#define GRID_VIEW_HIGHLIGHTSETTINGS_H

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A plain value with the defaults every grid starts with; copied into every draw pass. Styles: 0 swaps text and
// back colours; 1 text, 2 back, 3 both in the highlight colours; 4-6 the same blended with their alpha; 7-9 the
// same with an alpha falling linearly to 0 over the duration. Used on the grid's thread.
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

    void SetDuration(int durationMs) { m_duration = durationMs; }
    void SetTextColor(COLORREF color) { m_textColor = color; }
    void SetBackColor(COLORREF color) { m_backColor = color; }
    void SetTextAlpha(BYTE alpha) { m_textAlpha = alpha; }
    void SetBackAlpha(BYTE alpha) { m_backAlpha = alpha; }
    void SetRepaintInterval(int intervalMs) { m_repaintIntervalMs = intervalMs; }
    void SetStyle(int style) { m_style = style; }

    // The alpha of a fading style (7-9) for a cell with remainingMs of its highlight left: alpha x remaining /
    // duration, clamped to 0..alpha; the alpha itself for the other styles; 0 when the duration is 0 or less.
    BYTE FadedAlpha(BYTE alpha, int remainingMs) const;

    bool operator==(const CHighlightSettings& other) const;
    bool operator!=(const CHighlightSettings& other) const { return !(*this == other); }

    // Version 1: int duration, DWORD text and back colours, BYTE text and back alpha, int repaint interval, int
    // style. Loading throws badSchema for a newer version, reads nothing more for a version of 0 or less, and a
    // record that fails part-way changes nothing.
    void Serialize(CArchive& ar);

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
