// COrderCustomDraw: the demonstration grid's drawing hook, with the view's colour and icon switches.
#ifndef DEMO_ORDERCUSTOMDRAW_H
#define DEMO_ORDERCUSTOMDRAW_H

#include "mfc/afxgdi.h"
#include "presentation/draw/CustomDraw.h"

// Holds the price animation's icon strip and the two switches the Colors and Icons commands flip.
// NOTE: draws and measures as the default custom draw does for now: the grid's default custom draw does not draw
// or measure yet, so there is nothing to change. GUI thread only.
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

private:
    CImageList m_iconStrip; // six 16 x 16 frames of the unit-price animation
    bool m_showColors;      // fonts per column and text colours per order status
    bool m_showIcons;       // the unit-price column's animated icon
};

#endif
