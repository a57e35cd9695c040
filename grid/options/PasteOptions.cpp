// What copy, cut and paste may take from a grid and where pasted rows go.
#include "grid/options/PasteOptions.h"

#include "grid/options/detail/OptionRecord.h"

namespace Quorix
{
namespace GUI
{

struct CPasteOptions::Block
{
    bool copyFixed = true;          // copy takes rows of the fixed list
    bool copyScrolling = true;      // copy takes rows of the scrolling list
    bool copyChildren = true;       // a copied row takes its children
    bool copyFiltered = true;       // ... also those filtered out
    bool cutFixed = true;           // cut takes rows of the fixed list
    bool cutScrolling = true;       // cut takes rows of the scrolling list
    bool pasteFixed = true;         // paste may go into the fixed list
    bool pasteScrolling = true;     // paste may go into the scrolling list
    bool pasteWithoutFocus = true;  // without a focus row, rows go under a list's root
    bool pasteAtEnd = true;         // ... after the root's last child (false: before its first)
    bool importerToFormats = false; // the importer is handed to the clipboard formats
    int positionMode = 3;           // where rows go relative to the focus row
    int visibleAfterPaste = 3;      // which row is brought into view
    int focusAfterPaste = 3;        // which row gets the focus
};

namespace
{

using Block = CPasteOptions::Block;

// The switches in record order.
constexpr bool Block::*kFlags[] = {&Block::copyFixed,    &Block::copyScrolling,    &Block::copyChildren,
                                   &Block::copyFiltered, &Block::cutFixed,         &Block::cutScrolling,
                                   &Block::pasteFixed,   &Block::pasteScrolling,   &Block::pasteWithoutFocus,
                                   &Block::pasteAtEnd,   &Block::importerToFormats};
constexpr int Block::*kModes[] = {&Block::positionMode, &Block::visibleAfterPaste, &Block::focusAfterPaste};

} // namespace

CPasteOptions::CPasteOptions() : m_pBlock(OptionRecord::NewBlock<Block>())
{
}

CPasteOptions::CPasteOptions(const CPasteOptions& other) : m_pBlock(OptionRecord::NewBlock<Block>())
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
}

CPasteOptions& CPasteOptions::operator=(const CPasteOptions& other)
{
    OptionRecord::CopyBlock(m_pBlock, other.m_pBlock);
    return *this;
}

CPasteOptions::~CPasteOptions()
{
    delete m_pBlock;
}

bool CPasteOptions::CanCopyFixedRows() const
{
    return OptionRecord::Read(m_pBlock).copyFixed;
}

bool CPasteOptions::CanCopyScrollingRows() const
{
    return OptionRecord::Read(m_pBlock).copyScrolling;
}

bool CPasteOptions::CopiesChildren() const
{
    return OptionRecord::Read(m_pBlock).copyChildren;
}

bool CPasteOptions::CopiesFilteredChildren() const
{
    return OptionRecord::Read(m_pBlock).copyFiltered;
}

bool CPasteOptions::CanCutFixedRows() const
{
    return OptionRecord::Read(m_pBlock).cutFixed;
}

bool CPasteOptions::CanCutScrollingRows() const
{
    return OptionRecord::Read(m_pBlock).cutScrolling;
}

bool CPasteOptions::CanPasteIntoFixed() const
{
    return OptionRecord::Read(m_pBlock).pasteFixed;
}

bool CPasteOptions::CanPasteIntoScrolling() const
{
    return OptionRecord::Read(m_pBlock).pasteScrolling;
}

bool CPasteOptions::CanPasteWithoutFocus() const
{
    return OptionRecord::Read(m_pBlock).pasteWithoutFocus;
}

bool CPasteOptions::PastesAtEnd() const
{
    return OptionRecord::Read(m_pBlock).pasteAtEnd;
}

bool CPasteOptions::HandsImporterToFormats() const
{
    return OptionRecord::Read(m_pBlock).importerToFormats;
}

int CPasteOptions::GetPositionMode() const
{
    return OptionRecord::Read(m_pBlock).positionMode;
}

int CPasteOptions::GetVisibleAfterPaste() const
{
    return OptionRecord::Read(m_pBlock).visibleAfterPaste;
}

int CPasteOptions::GetFocusAfterPaste() const
{
    return OptionRecord::Read(m_pBlock).focusAfterPaste;
}

void CPasteOptions::Serialize(CArchive& ar)
{
    if (ar.IsStoring())
    {
        const Block& block = OptionRecord::Read(m_pBlock);
        OptionRecord::StoreVersion(ar);
        for (bool Block::*flag : kFlags)
            OptionRecord::StoreFlag(ar, block.*flag);
        for (int Block::*mode : kModes)
            ar << block.*mode;
        return;
    }
    if (!OptionRecord::LoadVersion(ar))
        return;
    Block loaded;
    for (bool Block::*flag : kFlags)
        loaded.*flag = OptionRecord::LoadFlag(ar);
    for (int Block::*mode : kModes)
        ar >> loaded.*mode;
    OptionRecord::CopyBlock(m_pBlock, &loaded);
}

} // namespace GUI
} // namespace Quorix
