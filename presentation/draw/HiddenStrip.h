// CHiddenStrip: keeps a rectangle out of a DC's clipping region for one scope.
#ifndef PRESENTATION_DRAW_HIDDENSTRIP_H
#define PRESENTATION_DRAW_HIDDENSTRIP_H

#include "mfc/afxgdi.h"

namespace Quorix
{
namespace GUI
{

// The line and header walks draw a scrolled column with its full rectangle; the strip of it that lies under
// the fixed columns is excluded while it is drawn and given back (RGN_OR) afterwards. An empty strip or a
// null DC does nothing. Grid-window thread only.
class CHiddenStrip
{
public:
    CHiddenStrip(CDC* dc, const RECT& strip) : m_pDC(dc), m_strip(strip)
    {
        if (IsActive())
            m_pDC->ExcludeClipRect(&m_strip);
    }
    ~CHiddenStrip()
    {
        if (!IsActive())
            return;
        // Regions are in device units, the strip in logical ones (a printer DC may map them).
        RECT device = m_strip;
        m_pDC->LPtoDP(&device);
        HRGN region = CreateRectRgnIndirect(&device);
        ExtSelectClipRgn(m_pDC->GetSafeHdc(), region, RGN_OR);
        DeleteObject(region);
    }
    CHiddenStrip(const CHiddenStrip&) = delete;
    CHiddenStrip& operator=(const CHiddenStrip&) = delete;

private:
    bool IsActive() const { return m_pDC != nullptr && m_pDC->GetSafeHdc() != nullptr && !IsRectEmpty(&m_strip); }

    CDC* m_pDC;   // not owned
    RECT m_strip; // logical coordinates of the DC
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_HIDDENSTRIP_H
