// The highlight and edit settings: comparison, fading and archive records.
#include "grid/options/detail/OptionRecord.h"
#include "grid/view/EditSettings.h"
#include "grid/view/HighlightSettings.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

namespace
{

const int kFirstFadingStyle = 7;
const int kLastFadingStyle = 9;

} // namespace

BYTE CHighlightSettings::FadedAlpha(BYTE alpha, int remainingMs) const
{
    // Tested before the style, so a duration of 0 or less gives 0 for every style and never
    // reaches the division below.
    if (m_duration <= 0)
        return 0;
    if (m_style < kFirstFadingStyle || m_style > kLastFadingStyle)
        return alpha;
    // The product is 64-bit because a long remaining time times 255 can exceed an int. With alpha
    // 150, duration 2000 and 500 ms left, 75000 / 2000 gives 37, the fraction being dropped.
    const long long faded = static_cast<long long>(alpha) * std::max(remainingMs, 0) / m_duration;
    // More time left than the duration, such as 3000 of 2000 ms, would give 225 for an alpha of
    // 150; the limit holds it at 150 and keeps the cast within a BYTE.
    return static_cast<BYTE>(std::min<long long>(faded, alpha));
}

bool CHighlightSettings::operator==(const CHighlightSettings& other) const
{
    // Covers all seven fields. A new field must be added here as well as to both halves of
    // Serialize.
    return m_duration == other.m_duration && m_textColor == other.m_textColor && m_backColor == other.m_backColor &&
           m_textAlpha == other.m_textAlpha && m_backAlpha == other.m_backAlpha &&
           m_repaintIntervalMs == other.m_repaintIntervalMs && m_style == other.m_style;
}

void CHighlightSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        OptionRecord::StoreVersion(ar);
        ar << m_duration << static_cast<DWORD>(m_textColor) << static_cast<DWORD>(m_backColor) << m_textAlpha
           << m_backAlpha << m_repaintIntervalMs << m_style;
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    // Reads go into a local that starts with the defaults, and the assignment comes after the last
    // read. An archive exception on the way therefore leaves this object as it was.
    CHighlightSettings loaded;
    DWORD text = 0;
    DWORD back = 0;
    ar >> loaded.m_duration >> text >> back >> loaded.m_textAlpha >> loaded.m_backAlpha >> loaded.m_repaintIntervalMs >>
        loaded.m_style;
    loaded.m_textColor = text;
    loaded.m_backColor = back;
    *this = loaded;
}

bool CEditSettings::operator==(const CEditSettings& other) const
{
    // Compares the same eight values that Serialize stores.
    return m_editingEnabled == other.m_editingEnabled && m_activationMode == other.m_activationMode &&
           m_askReflectorAboutClicks == other.m_askReflectorAboutClicks &&
           m_hoverFrameColor == other.m_hoverFrameColor && m_frameHoveredCell == other.m_frameHoveredCell &&
           m_marksOnHoveredCell == other.m_marksOnHoveredCell && m_marksOnEveryCell == other.m_marksOnEveryCell &&
           m_continueAfterNavigation == other.m_continueAfterNavigation;
}

void CEditSettings::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        OptionRecord::StoreVersion(ar);
        OptionRecord::StoreFlag(ar, m_editingEnabled);
        ar << m_activationMode;
        OptionRecord::StoreFlag(ar, m_askReflectorAboutClicks);
        ar << static_cast<DWORD>(m_hoverFrameColor);
        // The order in this list is part of the record format. The loading half reads these four
        // flags one by one in the same order, and a swap on one side only would exchange settings
        // without any error.
        for (bool flag : {m_frameHoveredCell, m_marksOnHoveredCell, m_marksOnEveryCell, m_continueAfterNavigation})
            OptionRecord::StoreFlag(ar, flag);
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    // Filled completely before it replaces this object, as for the highlight settings, so an
    // exception between two reads cannot leave a mixture of old and new values.
    CEditSettings loaded;
    loaded.m_editingEnabled = OptionRecord::LoadFlag(ar);
    ar >> loaded.m_activationMode;
    loaded.m_askReflectorAboutClicks = OptionRecord::LoadFlag(ar);
    DWORD color = 0;
    ar >> color;
    loaded.m_hoverFrameColor = color;
    loaded.m_frameHoveredCell = OptionRecord::LoadFlag(ar);
    loaded.m_marksOnHoveredCell = OptionRecord::LoadFlag(ar);
    loaded.m_marksOnEveryCell = OptionRecord::LoadFlag(ar);
    loaded.m_continueAfterNavigation = OptionRecord::LoadFlag(ar);
    *this = loaded;
}

} // namespace GUI
} // namespace Quorix
