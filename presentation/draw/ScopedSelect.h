// Scoped selections into a DC: an object for one scope, then what it replaced is put back.
#ifndef PRESENTATION_DRAW_SCOPEDSELECT_H
#define PRESENTATION_DRAW_SCOPEDSELECT_H

#include "mfc/afxgdi.h"

namespace Quorix
{
namespace GUI
{

// Raw-handle form for the painters. A null object selects nothing.
class CScopedSelect
{
public:
    CScopedSelect(HDC dc, HGDIOBJ object) : m_dc(dc), m_old(object != nullptr ? SelectObject(dc, object) : nullptr) {}
    ~CScopedSelect()
    {
        if (m_old != nullptr)
            SelectObject(m_dc, m_old);
    }
    CScopedSelect(const CScopedSelect&) = delete;
    CScopedSelect& operator=(const CScopedSelect&) = delete;

private:
    HDC m_dc;
    HGDIOBJ m_old; // what the selection replaced; null when nothing was selected
};

// Font form for code that holds a CDC. A null font selects nothing.
class CFontSelection
{
public:
    CFontSelection(CDC* dc, CFont* font) : m_pDC(dc), m_pPrevious(font != nullptr ? dc->SelectObject(font) : nullptr) {}
    ~CFontSelection()
    {
        if (m_pPrevious != nullptr)
            m_pDC->SelectObject(m_pPrevious);
    }
    CFontSelection(const CFontSelection&) = delete;
    CFontSelection& operator=(const CFontSelection&) = delete;

private:
    CDC* m_pDC;
    CFont* m_pPrevious; // temporary wrapper of the replaced font; null when nothing was selected
};

} // namespace GUI
} // namespace Quorix

#endif // PRESENTATION_DRAW_SCOPEDSELECT_H
