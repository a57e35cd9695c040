// The colour scheme of a grid: comparison and archive records.
#include "grid/view/GridAppearance.h"

#include "grid/options/detail/OptionRecord.h"

namespace Quorix
{
namespace GUI
{

void CAlphaColor::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        OptionRecord::StoreVersion(ar);
        ar << static_cast<DWORD>(m_color) << m_alpha;
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    // Both values are read into locals first, so an archive exception between them cannot leave a
    // new colour with the old alpha.
    DWORD color = 0;
    BYTE alpha = 0;
    ar >> color >> alpha;
    m_color = color;
    m_alpha = alpha;
}

// Compares each stored field; a field added to the class must be added here too, or two schemes
// differing only in it would count as equal.
bool CGridAppearance::operator==(const CGridAppearance& other) const
{
    return m_oddTextColor == other.m_oddTextColor && m_evenTextColor == other.m_evenTextColor &&
           m_oddBackColor == other.m_oddBackColor && m_evenBackColor == other.m_evenBackColor &&
           m_vertLineColor == other.m_vertLineColor && m_horzLineColor == other.m_horzLineColor &&
           m_selection == other.m_selection && m_focus == other.m_focus && m_sortColumn == other.m_sortColumn &&
           m_rubberBand == other.m_rubberBand && m_vertLinesShown == other.m_vertLinesShown &&
           m_horzLinesShown == other.m_horzLinesShown;
}

void CGridAppearance::Serialize(CArchive& ar)
{
    // These three tables fix the order of the record for storing and loading alike, so reordering
    // an entry would make existing records load into the wrong members. Pointers to members let
    // the same tables serve this object when storing and the copy when loading.
    COLORREF CGridAppearance::*const colors[] = {&CGridAppearance::m_oddTextColor,  &CGridAppearance::m_evenTextColor,
                                                 &CGridAppearance::m_oddBackColor,  &CGridAppearance::m_evenBackColor,
                                                 &CGridAppearance::m_vertLineColor, &CGridAppearance::m_horzLineColor};
    CAlphaColor CGridAppearance::*const layers[] = {&CGridAppearance::m_selection, &CGridAppearance::m_focus,
                                                    &CGridAppearance::m_sortColumn, &CGridAppearance::m_rubberBand};
    bool CGridAppearance::*const switches[] = {&CGridAppearance::m_vertLinesShown, &CGridAppearance::m_horzLinesShown};
    if (ar.IsStoring())
    {
        OptionRecord::StoreVersion(ar);
        for (auto color : colors)
            ar << static_cast<DWORD>(this->*color);
        for (auto layer : layers)
            (this->*layer).Serialize(ar);
        for (auto flag : switches)
            ar << static_cast<int>(this->*flag ? 1 : 0);
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    // Read into a copy so that a record cut short leaves this one unchanged.
    CGridAppearance loaded = *this;
    for (auto color : colors)
    {
        DWORD value = 0;
        ar >> value;
        loaded.*color = value;
    }
    // Each layer checks its own version: one of 0 or less keeps the value copied from this object,
    // while a newer one throws before the final assignment and so discards the whole load.
    for (auto layer : layers)
        (loaded.*layer).Serialize(ar);
    for (auto flag : switches)
    {
        int value = 0;
        ar >> value;
        // Stored as 1 or 0, but any nonzero value loads as on.
        loaded.*flag = value != 0;
    }
    *this = loaded;
}

} // namespace GUI
} // namespace Quorix
