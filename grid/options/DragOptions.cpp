// What a row drag may take from a grid, where drops are allowed and how they are placed and marked.
#include "grid/options/DragOptions.h"

#include "grid/options/detail/OptionRecord.h"

namespace Quorix
{
namespace GUI
{

struct CDragOptions::Block
{
    bool dragFixed = true;               // rows of the fixed list may be dragged
    bool dragScrolling = true;           // rows of the scrolling list may be dragged
    bool dragChildren = true;            // a dragged row takes its children
    bool dragFiltered = true;            // ... also those filtered out
    bool dropFixed = true;               // drops onto the fixed list allowed
    bool dropScrolling = true;           // drops onto the scrolling list allowed
    bool copyWithin = false;             // copy within the grid allowed
    bool moveWithin = true;              // move within the grid allowed
    bool copyFromOther = false;          // copy from another grid allowed
    bool moveFromOther = false;          // move from another grid allowed
    bool fromOtherProcess = false;       // drops from another process allowed
    bool dragImage = false;              // a drag shows an image of the dragged rows
    bool dropIntoRow = false;            // a drop may make rows children of a row
    bool keepLevel = true;               // drops keep the level of the dragged rows
    bool keepParent = false;             // drops keep the parent of the dragged rows
    COLORREF marker = RGB(32, 128, 223); // drop-marker colour
};

namespace
{

using Block = CDragOptions::Block;

// The switches in record order.
constexpr bool Block::*kFlags[] = {
    &Block::dragFixed,        &Block::dragScrolling, &Block::dragChildren, &Block::dragFiltered,  &Block::dropFixed,
    &Block::dropScrolling,    &Block::copyWithin,    &Block::moveWithin,   &Block::copyFromOther, &Block::moveFromOther,
    &Block::fromOtherProcess, &Block::dragImage,     &Block::dropIntoRow,  &Block::keepLevel,     &Block::keepParent};

void Set(Block* block, bool Block::*flag, bool value)
{
    if (block != nullptr)
        block->*flag = value;
}

} // namespace

CDragOptions::CDragOptions() : m_pBlock(OptionRecord::NewBlock<Block>())
{
}

CDragOptions::CDragOptions(const CDragOptions& other) : m_pBlock(OptionRecord::NewBlock<Block>())
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
}

CDragOptions& CDragOptions::operator=(const CDragOptions& other)
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
    return *this;
}

CDragOptions::~CDragOptions()
{
    delete m_pBlock;
}

bool CDragOptions::CanDragFixedRows() const
{
    return OptionRecord::Read(m_pBlock).dragFixed;
}

bool CDragOptions::CanDragScrollingRows() const
{
    return OptionRecord::Read(m_pBlock).dragScrolling;
}

bool CDragOptions::DragsChildren() const
{
    return OptionRecord::Read(m_pBlock).dragChildren;
}

bool CDragOptions::DragsFilteredChildren() const
{
    return OptionRecord::Read(m_pBlock).dragFiltered;
}

bool CDragOptions::CanDropOnFixed() const
{
    return OptionRecord::Read(m_pBlock).dropFixed;
}

bool CDragOptions::CanDropOnScrolling() const
{
    return OptionRecord::Read(m_pBlock).dropScrolling;
}

bool CDragOptions::CanCopyWithinGrid() const
{
    return OptionRecord::Read(m_pBlock).copyWithin;
}

bool CDragOptions::CanMoveWithinGrid() const
{
    return OptionRecord::Read(m_pBlock).moveWithin;
}

bool CDragOptions::CanCopyFromOtherGrid() const
{
    return OptionRecord::Read(m_pBlock).copyFromOther;
}

bool CDragOptions::CanMoveFromOtherGrid() const
{
    return OptionRecord::Read(m_pBlock).moveFromOther;
}

bool CDragOptions::CanDropFromOtherProcess() const
{
    return OptionRecord::Read(m_pBlock).fromOtherProcess;
}

bool CDragOptions::ShowsDragImage() const
{
    return OptionRecord::Read(m_pBlock).dragImage;
}

bool CDragOptions::CanDropIntoRow() const
{
    return OptionRecord::Read(m_pBlock).dropIntoRow;
}

bool CDragOptions::KeepsLevel() const
{
    return OptionRecord::Read(m_pBlock).keepLevel;
}

bool CDragOptions::KeepsParent() const
{
    return OptionRecord::Read(m_pBlock).keepParent;
}

COLORREF CDragOptions::GetMarkerColor() const
{
    return OptionRecord::Read(m_pBlock).marker;
}

void CDragOptions::SetDragScrollingRows(bool allowed)
{
    Set(m_pBlock, &Block::dragScrolling, allowed);
}

void CDragOptions::SetDropOnScrolling(bool allowed)
{
    Set(m_pBlock, &Block::dropScrolling, allowed);
}

void CDragOptions::SetCopyWithinGrid(bool allowed)
{
    Set(m_pBlock, &Block::copyWithin, allowed);
}

void CDragOptions::SetMoveWithinGrid(bool allowed)
{
    Set(m_pBlock, &Block::moveWithin, allowed);
}

void CDragOptions::SetCopyFromOtherGrid(bool allowed)
{
    Set(m_pBlock, &Block::copyFromOther, allowed);
}

void CDragOptions::SetMoveFromOtherGrid(bool allowed)
{
    Set(m_pBlock, &Block::moveFromOther, allowed);
}

void CDragOptions::SetDropFromOtherProcess(bool allowed)
{
    Set(m_pBlock, &Block::fromOtherProcess, allowed);
}

void CDragOptions::SetShowDragImage(bool show)
{
    Set(m_pBlock, &Block::dragImage, show);
}

void CDragOptions::SetDropIntoRow(bool allowed)
{
    Set(m_pBlock, &Block::dropIntoRow, allowed);
}

void CDragOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const Block& block = OptionRecord::Read(m_pBlock);
        OptionRecord::StoreVersion(ar);
        for (bool Block::*flag : kFlags)
            OptionRecord::StoreFlag(ar, block.*flag);
        ar << static_cast<DWORD>(block.marker);
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    Block loaded;
    for (bool Block::*flag : kFlags)
        loaded.*flag = OptionRecord::LoadFlag(ar);
    DWORD marker = 0;
    ar >> marker;
    loaded.marker = marker;
    OptionRecord::CopyBlock(m_pBlock, &loaded);
}

} // namespace GUI
} // namespace Quorix
