// What a row drag may take from a grid, where drops are allowed and how they are placed and marked.
#ifndef GRID_OPTIONS_DRAGOPTIONS_H
#define GRID_OPTIONS_DRAGOPTIONS_H

#include <windows.h>

class CArchive;

namespace Quorix
{
namespace GUI
{

// A handle on one private heap block (see CPasteOptions for the shape). Used on the grid's thread (other threads
// go through CGrid::SetDragOptions).
class CDragOptions
{
public:
    CDragOptions();
    CDragOptions(const CDragOptions& other);
    CDragOptions& operator=(const CDragOptions& other);
    ~CDragOptions();

    bool CanDragFixedRows() const;
    bool CanDragScrollingRows() const;
    bool DragsChildren() const;
    bool DragsFilteredChildren() const;
    bool CanDropOnFixed() const;
    bool CanDropOnScrolling() const;
    bool CanCopyWithinGrid() const;
    bool CanMoveWithinGrid() const;
    bool CanCopyFromOtherGrid() const;
    bool CanMoveFromOtherGrid() const;
    bool CanDropFromOtherProcess() const;
    bool ShowsDragImage() const;
    bool CanDropIntoRow() const; // false: a drop position never names a parent row
    bool KeepsLevel() const;
    bool KeepsParent() const;
    COLORREF GetMarkerColor() const;

    void SetDragScrollingRows(bool allowed);
    void SetDropOnScrolling(bool allowed);
    void SetCopyWithinGrid(bool allowed);
    void SetMoveWithinGrid(bool allowed);
    void SetCopyFromOtherGrid(bool allowed);
    void SetMoveFromOtherGrid(bool allowed);
    void SetDropFromOtherProcess(bool allowed);
    void SetShowDragImage(bool show);
    void SetDropIntoRow(bool allowed);

    // Version 1: the fifteen switches as bytes, then the marker colour as 4 bytes (rules as CPasteOptions).
    void Serialize(CArchive& ar);

    struct Block;

private:
    Block* m_pBlock; // owned; null when its allocation failed
};

} // namespace GUI
} // namespace Quorix

#endif
