// The colour scheme of a grid and its colour-with-blend value.
#ifndef GRID_VIEW_GRIDAPPEARANCE_H
#define GRID_VIEW_GRIDAPPEARANCE_H

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A colour with the alpha it is blended with: 0 leaves what is under it (the layer is not drawn), 255 replaces it.
// A plain value, copied by assignment.
class CAlphaColor
{
public:
    CAlphaColor() = default;
    CAlphaColor(COLORREF color, BYTE alpha) : m_color(color), m_alpha(alpha) {}

    COLORREF GetColor() const { return m_color; }
    BYTE GetAlpha() const { return m_alpha; }
    bool IsDrawn() const { return m_alpha != 0; }
    void SetColor(COLORREF color) { m_color = color; }
    void SetAlpha(BYTE alpha) { m_alpha = alpha; }

    bool operator==(const CAlphaColor& other) const { return m_color == other.m_color && m_alpha == other.m_alpha; }
    bool operator!=(const CAlphaColor& other) const { return !(*this == other); }

    // Version 1: DWORD colour, BYTE alpha. Loading throws badSchema for a newer version and reads nothing more for
    // a version of 0 or less (the value stays as it was).
    void Serialize(CArchive& ar);

private:
    COLORREF m_color = RGB(255, 255, 255);
    BYTE m_alpha = 0;
};

// The process-wide defaults hold one; every grid starts with a copy. A plain value, copied by assignment. Row
// parity is that of the row's display index in its list: index 0 is even. Used on the grid's thread.
class CGridAppearance
{
public:
    COLORREF GetOddTextColor() const { return m_oddTextColor; }
    COLORREF GetEvenTextColor() const { return m_evenTextColor; }
    COLORREF GetOddBackColor() const { return m_oddBackColor; }
    COLORREF GetEvenBackColor() const { return m_evenBackColor; }
    COLORREF GetVertLineColor() const { return m_vertLineColor; }
    COLORREF GetHorzLineColor() const { return m_horzLineColor; }
    const CAlphaColor& GetSelectionLayer() const { return m_selection; }
    const CAlphaColor& GetFocusLayer() const { return m_focus; }
    const CAlphaColor& GetSortColumnLayer() const { return m_sortColumn; }
    const CAlphaColor& GetRubberBandLayer() const { return m_rubberBand; }
    bool AreVertLinesShown() const { return m_vertLinesShown; }
    bool AreHorzLinesShown() const { return m_horzLinesShown; }

    // The text and back colour of the row at a display index (negative indices count by the same parity rule).
    COLORREF GetTextColor(int displayIndex) const { return IsEven(displayIndex) ? m_evenTextColor : m_oddTextColor; }
    COLORREF GetBackColor(int displayIndex) const { return IsEven(displayIndex) ? m_evenBackColor : m_oddBackColor; }

    void SetOddTextColor(COLORREF color) { m_oddTextColor = color; }
    void SetEvenTextColor(COLORREF color) { m_evenTextColor = color; }
    void SetOddBackColor(COLORREF color) { m_oddBackColor = color; }
    void SetEvenBackColor(COLORREF color) { m_evenBackColor = color; }
    void SetVertLineColor(COLORREF color) { m_vertLineColor = color; }
    void SetHorzLineColor(COLORREF color) { m_horzLineColor = color; }
    void SetSelectionLayer(const CAlphaColor& layer) { m_selection = layer; }
    void SetFocusLayer(const CAlphaColor& layer) { m_focus = layer; }
    void SetSortColumnLayer(const CAlphaColor& layer) { m_sortColumn = layer; }
    void SetRubberBandLayer(const CAlphaColor& layer) { m_rubberBand = layer; }
    void ShowVertLines(bool show) { m_vertLinesShown = show; }
    void ShowHorzLines(bool show) { m_horzLinesShown = show; }

    bool operator==(const CGridAppearance& other) const;
    bool operator!=(const CGridAppearance& other) const { return !(*this == other); }

    // Version 1: the six colours as 4-byte values, the four layers (each its own record), the two switches as
    // 4-byte ints. Loading follows CAlphaColor's version rule; a record that fails part-way changes nothing.
    void Serialize(CArchive& ar);

private:
    static bool IsEven(int displayIndex) { return (displayIndex & 1) == 0; }

    COLORREF m_oddTextColor = RGB(0, 0, 0);
    COLORREF m_evenTextColor = RGB(0, 0, 0);
    COLORREF m_oddBackColor = RGB(255, 255, 255);
    COLORREF m_evenBackColor = RGB(255, 255, 255);
    COLORREF m_vertLineColor = RGB(128, 128, 128);
    COLORREF m_horzLineColor = RGB(128, 128, 128);
    CAlphaColor m_selection{RGB(100, 100, 180), 60};  // over selected rows; also the selection frame
    CAlphaColor m_focus{RGB(100, 100, 180), 30};      // over the focus row; also the focus frame
    CAlphaColor m_sortColumn{RGB(180, 150, 180), 50}; // over cells of columns that are sort levels
    CAlphaColor m_rubberBand{RGB(180, 180, 180), 128};
    bool m_vertLinesShown = false; // PaintVertLines draws only while on
    bool m_horzLinesShown = false; // PaintHorzLines draws only while on
};

} // namespace GUI
} // namespace Quorix

#endif
