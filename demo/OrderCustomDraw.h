// COrderCustomDraw: the demonstration grid's drawing hook, with the view's colour and icon switches.
#ifndef DEMO_ORDERCUSTOMDRAW_H
#define DEMO_ORDERCUSTOMDRAW_H

#include "mfc/afxgdi.h"
#include "presentation/draw/CustomDraw.h"

// Changes four operations of the default custom draw: the document's row becomes one line of text, cells get a font
// per column and a text colour per order status, the unit-price column animates an icon, and rows are 16 pixels
// high. Owns the animation's icon strip. Grid thread only.
class COrderCustomDraw : public Quorix::GUI::CCustomDraw
{
public:
    explicit COrderCustomDraw(bool autoDelete); // loads the icon strip; both switches on
    ~COrderCustomDraw() override;

    void ShowColors(bool show);
    bool IsShowingColors() const;
    void ShowIcons(bool show);
    bool IsShowingIcons() const;
    CImageList* GetIconStrip(); // empty when the bitmap could not be loaded

    void DrawLine(const Quorix::GUI::LineDrawContext& line, const Quorix::GUI::GridDrawContext& grid,
                  int flags) override;
    // Asks the grid to repaint the unit-price cell 30 ms later while icons are shown.
    void DrawCell(const Quorix::GUI::CellDrawContext& cell, const Quorix::GUI::GridDrawContext& grid,
                  int flags) override;
    int GetLineHeight(CFont* font, CDC* dc) override; // 16, whatever the font
    // Measures every column in bold, the widest case; the unit-price column keeps room for its square icon.
    int MeasureCell(const Quorix::GUI::CellDrawContext& cell, const Quorix::GUI::GridDrawContext& grid,
                    int flags) override;

    // The animation frame of a row at a clock reading: frames change every 300 ms, shifted by 30 ms per display
    // index, in unsigned 32-bit arithmetic.
    static int GetAnimationFrame(unsigned tickCount, int displayIndex);

private:
    // Fills font from the cell's font with the per-column changes; false when the cell has no font to start from.
    static bool MakeCellFont(const Quorix::GUI::CellDrawContext& cell, const Quorix::GUI::GridDrawContext& grid,
                             bool bold, CFont& font);

    CImageList m_iconStrip; // six 16 x 16 frames of the unit-price animation
    bool m_showColors;      // fonts per column and text colours per order status
    bool m_showIcons;       // the unit-price column's animated icon
};

#endif
