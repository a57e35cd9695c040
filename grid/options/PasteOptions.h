// What copy, cut and paste may take from a grid and where pasted rows go.
#ifndef GRID_OPTIONS_PASTEOPTIONS_H
#define GRID_OPTIONS_PASTEOPTIONS_H

class CArchive;

namespace Quorix
{
namespace GUI
{

// A handle on one private heap block, so the layout can grow without changing the handle. A block that could not
// be allocated stays null: the getters then answer the defaults and loading changes nothing. Used on the grid's
// thread (other threads go through CGrid::SetPasteOptions).
class CPasteOptions
{
public:
    CPasteOptions();
    CPasteOptions(const CPasteOptions& other);
    CPasteOptions& operator=(const CPasteOptions& other);
    ~CPasteOptions();

    bool CanCopyFixedRows() const;
    bool CanCopyScrollingRows() const;
    bool CopiesChildren() const;
    bool CopiesFilteredChildren() const;
    bool CanCutFixedRows() const;
    bool CanCutScrollingRows() const;
    bool CanPasteIntoFixed() const;
    bool CanPasteIntoScrolling() const;
    bool CanPasteWithoutFocus() const;
    bool PastesAtEnd() const;
    bool HandsImporterToFormats() const;
    int GetPositionMode() const; // 0 first children, 1 last children, 2 after under its parent, 3 after, root named
    int GetVisibleAfterPaste() const; // 1 first pasted, 2 last of the last subtree, 3 the focus row, else none
    int GetFocusAfterPaste() const;   // 0 cleared, 1 first pasted, 2 last of the last subtree, 3 last pasted

    // Version 1: the eleven switches as bytes, then the three modes as 4-byte ints. Loading a newer version
    // throws CArchiveException badSchema; version 0 or less reads nothing more; a record cut short changes nothing.
    void Serialize(CArchive& ar);

    struct Block;

private:
    Block* m_pBlock; // owned; null when its allocation failed
};

} // namespace GUI
} // namespace Quorix

#endif
