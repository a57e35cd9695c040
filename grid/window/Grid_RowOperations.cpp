// CGrid's operations on rows, cells, the header band, sorting and filtering: one line each through Call or
// CallRecord (the marshalling rule in Grid.cpp).
#include "grid/window/Grid.h"

#include "grid/window/GridImpl.h"
#include "grid/window/detail/GridCall.h"

namespace Quorix
{
namespace GUI
{

using Common::CDataObject;
using Common::CFormat;
using Common::CValue;
using GridCall::ToArg;

// Rows.

CGridItem* CGrid::AddObject(CDataObject* object, CGridItem* parent, CGridItem* position)
{
    // A null object is answered here, so this method sends opAddObject only for a real one.
    if (object == nullptr)
        return nullptr;
    // CallRecord works on its own copy of the record and hands that copy back, so the new row is
    // read from the returned record. The braces leave result out: it starts empty, and the caller
    // gets null when the dispatch does not run.
    return CallRecord(opAddObject, AddObjectArgs{object, parent, position}).result;
}

bool CGrid::RemoveItem(CGridItem* row)
{
    return Call<bool>(opRemoveItem, ToArg(row));
}

bool CGrid::RemoveRow(int index, int listMask)
{
    // One lParam cannot carry both values as they are, so the address of this local travels
    // instead. It is valid only until this method returns, so the operation has to be done with it
    // inside the call.
    RemoveRowArgs args{index, listMask};
    // The answer arrives as the message result, not in the record. CallRecord throws that result
    // away, so an operation that answers this way has to go through Call.
    return Call<bool>(opRemoveRow, ToArg(&args));
}

bool CGrid::Clear(int listMask)
{
    return Call<bool>(opClear, ToArg(listMask));
}

bool CGrid::InsertDetachedItem(CGridItem* row, CGridItem* parent, CGridItem* position)
{
    return CallRecord(opInsertDetachedItem, InsertDetachedArgs{row, parent, position}).result;
}

bool CGrid::DetachItem(CGridItem* row)
{
    return Call<bool>(opDetachItem, ToArg(row));
}

bool CGrid::MoveItemBefore(CGridItem* row, CGridItem* parent, CGridItem* sibling)
{
    // The record takes sibling before parent, the reverse of this method's parameters. Both are
    // CGridItem pointers, so a swap would still compile. The final true asks for the place before
    // the sibling; MoveItemAfter sends the same operation with false.
    return CallRecord(opMoveItem, MoveItemArgs{row, sibling, parent, true}).result;
}

bool CGrid::MoveItemAfter(CGridItem* row, CGridItem* parent, CGridItem* sibling)
{
    return CallRecord(opMoveItem, MoveItemArgs{row, sibling, parent, false}).result;
}

void CGrid::Expand(CGridItem* row, bool recursive)
{
    // The leading flag picks the direction, false to expand and true to collapse; otherwise Expand
    // and Collapse send the same record.
    CallRecord(opExpandCollapse, ExpandCollapseArgs{false, row, recursive});
}

void CGrid::Collapse(CGridItem* row, bool recursive)
{
    CallRecord(opExpandCollapse, ExpandCollapseArgs{true, row, recursive});
}

void CGrid::FindItems(CDataObject* object, std::vector<CGridItem*>* out, bool displayedOnly, int listMask) const
{
    // The record holds only the vector's address, so rows go straight into the caller's vector and
    // the returned record can be dropped. If the dispatch does not run, out keeps what it held.
    CallRecord(opFindItems, FindItemsArgs{object, out, displayedOnly, listMask});
}

void CGrid::GetAllItems(int listMask, std::vector<CGridItem*>* out) const
{
    CallRecord(opGetAllItems, GetAllItemsArgs{listMask, out});
}

CGridItem* CGrid::FindItem(CDataObject* object) const
{
    return Call<CGridItem*>(opFindItem, ToArg(object));
}

bool CGrid::IsValidItem(CGridItem* row) const
{
    return Call<bool>(opIsValidItem, ToArg(row));
}

int CGrid::GetListKind(CGridItem* row) const
{
    // For an integer result, a dispatch that does not run gives -1 if GetSyncOpInfo lists the
    // operation as MinusOne, and 0 otherwise. That choice is made per operation code, not in the
    // wrapper.
    return Call<int>(opGetListKind, ToArg(row));
}

bool CGrid::IsItemDisplayed(CGridItem* row) const
{
    return Call<bool>(opIsItemDisplayed, ToArg(row));
}

bool CGrid::IsExpanded(CGridItem* row) const
{
    return Call<bool>(opIsExpanded, ToArg(row));
}

std::vector<CGridItem*> CGrid::GetChildren(CGridItem* parent, bool displayedOnly) const
{
    std::vector<CGridItem*> children;
    // The operation fills this local through its address, so a call that does not run returns an
    // empty vector.
    CallRecord(opGetChildren, GetChildrenArgs{parent, &children, displayedOnly});
    return children;
}

bool CGrid::HasChildren(CGridItem* row) const
{
    return Call<bool>(opHasChildren, ToArg(row));
}

int CGrid::GetLevel(CGridItem* row) const
{
    return Call<int>(opGetLevel, ToArg(row));
}

CGridItem* CGrid::GetParentItem(CGridItem* row) const
{
    return Call<CGridItem*>(opGetParentItem, ToArg(row));
}

int CGrid::GetRowIndex(CGridItem* row) const
{
    return Call<int>(opGetRowIndex, ToArg(row));
}

CGridItem* CGrid::GetRow(int index, int listKind) const
{
    RowAtArgs args{index, listKind};
    return Call<CGridItem*>(opGetRow, ToArg(&args));
}

int CGrid::GetRowCount(int listKind) const
{
    return Call<int>(opGetRowCount, ToArg(listKind));
}

CGridItem* CGrid::GetItemFromPoint(int x, int y) const
{
    PointArgs args{x, y};
    return Call<CGridItem*>(opGetItemFromPoint, ToArg(&args));
}

CGridItem* CGrid::GetPrevRow(CGridItem* row, bool crossLists) const
{
    return CallRecord(opGetPrevRow, AdjacentRowArgs{row, crossLists}).result;
}

CGridItem* CGrid::GetNextRow(CGridItem* row, bool crossLists) const
{
    // Same record type as GetPrevRow; only the operation code sets the direction.
    return CallRecord(opGetNextRow, AdjacentRowArgs{row, crossLists}).result;
}

CDataObject* CGrid::GetDataObject(CGridItem* row) const
{
    // One record serves both overloads: this one names the row and puts -1 and 0 in the index and
    // list slots, the other passes a null row with a real index.
    DataObjectArgs args{row, -1, 0};
    // A null row must stop here. Sent on, the record would be {nullptr, -1, 0}, exactly what the
    // index overload sends for index -1 in list 0.
    return row != nullptr ? Call<CDataObject*>(opGetDataObject, ToArg(&args)) : nullptr;
}

CDataObject* CGrid::GetDataObject(int index, int listKind) const
{
    DataObjectArgs args{nullptr, index, listKind};
    return Call<CDataObject*>(opGetDataObject, ToArg(&args));
}

void CGrid::VisitItems(IRowVisitor* visitor, CGridItem* start)
{
    // Nothing comes back from the walk, so a caller that needs to know whether it ended early has
    // to note that in its visitor.
    CallRecord(opVisitItems, VisitArgs{visitor, start});
}

void CGrid::VisitRows(IRowVisitor* visitor, CGridItem* start)
{
    CallRecord(opVisitRows, VisitArgs{visitor, start});
}

// Cells.

CValue CGrid::GetCellValue(CGridItem* row, int columnId) const
{
    // The third field is the out value here and the in value in SetCellValue. It starts as a
    // default CValue, which is what the caller gets if the dispatch does not run.
    return CallRecord(opGetCellValue, CellValueArgs{row, columnId, CValue()}).value;
}

std::string CGrid::GetCellText(CGridItem* row, int columnId, const CFormat* format) const
{
    // CellTextArgs has a std::string slot and a CString slot. This read takes its answer from
    // text, GetCellTextMfc from textMfc, so the operation code and the field read must be changed
    // together.
    return CallRecord(opGetCellText, CellTextArgs{row, columnId, std::string(), CString(), false, format}).text;
}

CString CGrid::GetCellTextMfc(CGridItem* row, int columnId, const CFormat* format) const
{
    return CallRecord(opGetCellTextMfc, CellTextArgs{row, columnId, std::string(), CString(), false, format}).textMfc;
}

bool CGrid::SetCellValue(CGridItem* row, int columnId, const CValue& value)
{
    CellValueArgs args{row, columnId, value};
    return Call<bool>(opSetCellValue, ToArg(&args));
}

bool CGrid::SetCellText(CGridItem* row, int columnId, const std::string& text, const CFormat* format)
{
    CellTextArgs args{row, columnId, text, CString(), false, format};
    return Call<bool>(opSetCellText, ToArg(&args));
}

bool CGrid::SetCellTextMfc(CGridItem* row, int columnId, const CString& text, const CFormat* format)
{
    // The text goes into the CString slot and the std::string slot stays empty, the mirror image
    // of SetCellText.
    CellTextArgs args{row, columnId, std::string(), text, false, format};
    return Call<bool>(opSetCellTextMfc, ToArg(&args));
}

// The header band.

void CGrid::ShowHeader(bool show)
{
    Call<void>(opShowHeader, ToArg(show));
}

void CGrid::HideHeader()
{
    // Hiding has no operation code of its own: ToArg turns false into 0 for the one ShowHeader
    // uses.
    Call<void>(opShowHeader, ToArg(false));
}

bool CGrid::IsHeaderVisible() const
{
    return Call<bool>(opIsHeaderVisible);
}

void CGrid::ShowHeaderConfigurationDialog()
{
    Call<void>(opShowHeaderConfigurationDialog);
}

void CGrid::AutoFitColumn(int columnId)
{
    Call<void>(opAutoFitColumn, ToArg(columnId));
}

void CGrid::AutoFitVisibleColumn(int visibleIndex)
{
    // Takes a visible index where AutoFitColumn takes a column id. Both are plain ints, so the
    // compiler will not catch one passed for the other.
    Call<void>(opAutoFitVisibleColumn, ToArg(visibleIndex));
}

void CGrid::AutoFitColumns()
{
    Call<void>(opAutoFitColumns);
}

int CGrid::MeasureHeaderHeight() const
{
    return Call<int>(opMeasureHeaderHeight);
}

CColumn* CGrid::HitTestColumn(int x, int y) const
{
    PointArgs args{x, y};
    return Call<CColumn*>(opHitTestColumn, ToArg(&args));
}

CColumn* CGrid::GetSearchColumn() const
{
    return Call<CColumn*>(opGetSearchColumn);
}

CColumn* CGrid::GetTreeColumn() const
{
    return Call<CColumn*>(opGetTreeColumn);
}

void CGrid::EnsureColumnVisible(int columnId)
{
    Call<void>(opEnsureColumnVisible, ToArg(columnId));
}

// Sorting and filtering.

void CGrid::SetSortableLists(int listMask)
{
    Call<void>(opSetSortableLists, ToArg(listMask));
}

int CGrid::GetSortableLists() const
{
    return Call<int>(opGetSortableLists);
}

void CGrid::ClearSort(bool repaint)
{
    Call<void>(opClearSort, ToArg(repaint));
}

void CGrid::SetSortLevel(int level, const CSortInfo& info, bool apply)
{
    CallRecord(opSetSortLevel, SetSortLevelArgs{level, info, apply});
}

CSortInfo CGrid::GetSortLevel(int level) const
{
    // The out field is preset to CSortInfo(-2, false), so that pair is what a caller sees when the
    // dispatch does not run.
    return CallRecord(opGetSortLevel, GetSortLevelArgs{level, CSortInfo(-2, false)}).result;
}

void CGrid::ApplySort()
{
    Call<void>(opApplySort);
}

int CGrid::GetSortLevelCount() const
{
    return Call<int>(opGetSortLevelCount);
}

void CGrid::Refilter()
{
    // A void Call drops the outcome of Dispatch, so the caller cannot tell whether the operation
    // ran.
    Call<void>(opRefilter);
}

} // namespace GUI
} // namespace Quorix
