// How a grid's tooltip looks and when it shows.
#include "grid/options/TooltipOptions.h"

#include "grid/options/detail/OptionRecord.h"

namespace Quorix
{
namespace GUI
{

// Keeps a tooltip's settings in a heap block whose member initialisers are the defaults, and
// carries them between copies and archives. Getters read through OptionRecord::Read, which answers
// from a shared block of defaults when the handle is null; the setter and CopyBlock skip a null
// block. Storing and loading walk the same pointer-to-member tables, which keeps both directions
// in one field order.
struct CTooltipOptions::Block
{
    COLORREF back = GetSysColor(COLOR_INFOBK);         // back colour
    COLORREF text = GetSysColor(COLOR_INFOTEXT);       // text colour
    COLORREF border = GetSysColor(COLOR_ACTIVEBORDER); // border colour
    int hoverTimeMs = 500;                             // rest before showing
    int durationMs = 10000;                            // how long a hover tooltip stays
    POINT offset = {0, 0};                             // distance from the cursor, pixels
    SIZE padding = {1, 1};                             // between border and text, pixels
    int placement = 0;                                 // 0 above, 1 below, 2 left, 3 right of the cursor
    int showAfterHover = 1;                            // non-zero waits for the hover time
};

namespace
{

using Block = CTooltipOptions::Block;

// The 4-byte fields of the record's head, in record order.
constexpr COLORREF Block::*kColors[] = {&Block::back, &Block::text, &Block::border};
// Both halves of Serialize walk these tables, so adding or reordering an entry changes the record
// layout that version 1 stands for.
constexpr int Block::*kTimes[] = {&Block::hoverTimeMs, &Block::durationMs};

} // namespace

CTooltipOptions::CTooltipOptions() : m_pBlock(OptionRecord::NewBlock<Block>())
{
}

CTooltipOptions::CTooltipOptions(const CTooltipOptions& other) : m_pBlock(OptionRecord::NewBlock<Block>())
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
}

// CopyBlock covers self-assignment, and a source without a block leaves this record's values as
// they were.
CTooltipOptions& CTooltipOptions::operator=(const CTooltipOptions& other)
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
    return *this;
}

CTooltipOptions::~CTooltipOptions()
{
    delete m_pBlock;
}

COLORREF CTooltipOptions::GetBackColor() const
{
    return OptionRecord::Read(m_pBlock).back;
}

COLORREF CTooltipOptions::GetTextColor() const
{
    return OptionRecord::Read(m_pBlock).text;
}

COLORREF CTooltipOptions::GetBorderColor() const
{
    return OptionRecord::Read(m_pBlock).border;
}

int CTooltipOptions::GetHoverTime() const
{
    return OptionRecord::Read(m_pBlock).hoverTimeMs;
}

int CTooltipOptions::GetDuration() const
{
    return OptionRecord::Read(m_pBlock).durationMs;
}

POINT CTooltipOptions::GetOffset() const
{
    return OptionRecord::Read(m_pBlock).offset;
}

SIZE CTooltipOptions::GetPadding() const
{
    return OptionRecord::Read(m_pBlock).padding;
}

int CTooltipOptions::GetPlacement() const
{
    return OptionRecord::Read(m_pBlock).placement;
}

int CTooltipOptions::GetShowAfterHover() const
{
    return OptionRecord::Read(m_pBlock).showAfterHover;
}

void CTooltipOptions::SetHoverTime(int hoverTimeMs)
{
    if (m_pBlock != nullptr)
        m_pBlock->hoverTimeMs = hoverTimeMs;
}

void CTooltipOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        // A handle without a block still writes a full record, made of the defaults, so the reader
        // finds the same number of bytes.
        const Block& block = OptionRecord::Read(m_pBlock);
        OptionRecord::StoreVersion(ar);
        for (COLORREF Block::*color : kColors)
            ar << static_cast<DWORD>(block.*color);
        for (int Block::*time : kTimes)
            ar << block.*time;
        ar << block.offset << block.padding << block.placement << block.showAfterHover;
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    // Fields are read into a local block first: if the archive throws halfway, the record keeps
    // its old values instead of a mix.
    Block loaded;
    for (COLORREF Block::*color : kColors)
    {
        DWORD value = 0;
        ar >> value;
        loaded.*color = value;
    }
    for (int Block::*time : kTimes)
        ar >> loaded.*time;
    ar >> loaded.offset >> loaded.padding >> loaded.placement >> loaded.showAfterHover;
    // With a null handle the values are dropped here, but their bytes have been consumed, so
    // whatever follows in the archive is still read from the right place.
    OptionRecord::CopyBlock(m_pBlock, &loaded);
}

} // namespace GUI
} // namespace Quorix
