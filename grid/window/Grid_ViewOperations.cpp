// CGrid's operations on layout, selection, appearance, painting measures, tooltips, editing, exchange, printing
// and storage: one line each through Call or CallRecord (the marshalling rule in Grid.cpp).
#include "grid/window/Grid.h"

#include "grid/window/GridImpl.h"
#include "grid/window/detail/GridCall.h"

namespace Quorix
{
namespace GUI
{

using GridCall::ToArg;

// Layout and scrolling.

CRect CGrid::GetListRect(int listKind) const
{
    // The inner braces fill the rect, which comes first in the record and so has to be spelled out
    // to reach listKind. If the dispatch does not run, the caller gets (0, 0, 0, 0), a rectangle
    // of zero width and height.
    return CRect(CallRecord(opGetListRect, ListRectArgs{{0, 0, 0, 0}, listKind}).rect);
}

CRect CGrid::GetItemRect(CGridItem* row) const
{
    return CRect(CallRecord(opGetItemRect, ItemRectArgs{{0, 0, 0, 0}, row}).rect);
}

CRect CGrid::GetItemFullRect(CGridItem* row) const
{
    // Sends the same record as GetItemRect; only the operation code asks for the full rectangle.
    // GetCellRect and GetCellFullRect are paired in the same way.
    return CRect(CallRecord(opGetItemFullRect, ItemRectArgs{{0, 0, 0, 0}, row}).rect);
}

CRect CGrid::GetCellRect(CGridItem* row, int columnId) const
{
    return CRect(CallRecord(opGetCellRect, CellRectArgs{{0, 0, 0, 0}, row, columnId}).rect);
}

CRect CGrid::GetCellFullRect(CGridItem* row, int columnId) const
{
    return CRect(CallRecord(opGetCellFullRect, CellRectArgs{{0, 0, 0, 0}, row, columnId}).rect);
}

int CGrid::GetRowsPerPage(bool forward) const
{
    // ToArg sees a bool and sends exactly 1 or 0.
    return Call<int>(opGetRowsPerPage, ToArg(forward));
}

int CGrid::GetItemHeight(CGridItem* row) const
{
    return Call<int>(opGetItemHeight, ToArg(row));
}

void CGrid::SetItemHeight(CGridItem* row, int heightPx)
{
    CallRecord(opSetItemHeight, ItemHeightArgs{row, heightPx});
}

void CGrid::UpdateLayout()
{
    Call<void>(opUpdateLayout);
}

int CGrid::GetLastVisibleIndex(int listKind) const
{
    return Call<int>(opGetLastVisibleIndex, ToArg(listKind));
}

void CGrid::EnsureVisible(int index)
{
    // Both EnsureVisible overloads share one operation. This one leaves the row null and gives the
    // index; the other gives the row and puts -1 in the index slot.
    CallRecord(opEnsureVisible, EnsureVisibleArgs{index, nullptr});
}

void CGrid::EnsureVisible(CGridItem* row)
{
    CallRecord(opEnsureVisible, EnsureVisibleArgs{-1, row});
}

bool CGrid::IsRowVisible(int index, int listKind) const
{
    // The row is identified by index and list kind alone, so the last slot stays null.
    RowVisibleArgs args{index, listKind, nullptr};
    return Call<bool>(opIsRowVisible, ToArg(&args));
}

void CGrid::SetTopRow(int index)
{
    Call<void>(opSetTopRow, ToArg(index));
}

void CGrid::SetTopItem(CGridItem* row)
{
    Call<void>(opSetTopItem, ToArg(row));
}

// Selection and focus.

int CGrid::GetSelectedCount() const
{
    return Call<int>(opGetSelectedCount);
}

std::vector<CGridItem*> CGrid::GetSelectedItems(int listMask) const
{
    std::vector<CGridItem*> rows;
    // The rows are collected in the local vector through its address. The record that CallRecord
    // returns holds nothing more of use and is dropped; if the dispatch does not run, the result
    // is empty.
    CallRecord(opGetSelectedItems, SelectedItemsArgs{&rows, listMask});
    return rows;
}

bool CGrid::SelectItem(CGridItem* row, bool select)
{
    // SelectItem and SelectRow use one record type but different operation codes. Here the row
    // pointer identifies the target, and -1 and 0 only fill the index and list slots. The select
    // flag travels along, so one code covers both of its values.
    return CallRecord(opSelectItem, SelectionArgs{-1, 0, row, select}).result;
}

bool CGrid::SelectRow(int index, int listKind, bool select)
{
    return CallRecord(opSelectRow, SelectionArgs{index, listKind, nullptr, select}).result;
}

bool CGrid::IsRowSelected(int index, int listKind) const
{
    // RowAtArgs is the index and list kind pair that GetRow and SetFocusRow send as well, so a
    // change to its fields touches all three.
    RowAtArgs args{index, listKind};
    return Call<bool>(opIsRowSelected, ToArg(&args));
}

bool CGrid::IsItemSelected(CGridItem* row) const
{
    return Call<bool>(opIsItemSelected, ToArg(row));
}

void CGrid::SelectAll()
{
    Call<void>(opSelectAll);
}

void CGrid::ClearSelection()
{
    Call<void>(opClearSelection);
}

bool CGrid::SetFocusRow(int index, int listKind)
{
    RowAtArgs args{index, listKind};
    return Call<bool>(opSetFocusRow, ToArg(&args));
}

void CGrid::SetFocusableLists(int listMask)
{
    Call<void>(opSetFocusableLists, ToArg(listMask));
}

// Appearance and highlighting.

void CGrid::SetAppearance(const CGridAppearance& appearance)
{
    // Only the address of the caller's object travels. The cast to LPARAM also drops the const, so
    // the compiler no longer stops the receiving side from writing to it; the const reference here
    // is a promise that side has to keep.
    Call<void>(opSetAppearance, ToArg(&appearance));
}

CBackgroundImage* CGrid::GetBackgroundImage() const
{
    return Call<CBackgroundImage*>(opGetBackgroundImage);
}

void CGrid::SetBackgroundImage(const CBackgroundImage& image)
{
    Call<void>(opSetBackgroundImage, ToArg(&image));
}

void CGrid::EnableDoubleBuffering(bool enable)
{
    Call<void>(opEnableDoubleBuffering, ToArg(enable));
}

void CGrid::HighlightRow(int index, int listKind, CGridItem* row, int durationMs)
{
    // Index, list kind and row are all passed on as given, whereas each HighlightCell overload
    // fills in one way of naming the row and puts placeholders in the other.
    CallRecord(opHighlightRow, HighlightRowArgs{index, listKind, row, durationMs});
}

void CGrid::HighlightCell(int index, int listKind, int columnId, int durationMs)
{
    CallRecord(opHighlightCell, HighlightCellArgs{index, listKind, nullptr, columnId, durationMs});
}

void CGrid::HighlightCell(CGridItem* row, int columnId, int durationMs)
{
    // With the row given, -1 and 0 are placeholders for index and list kind. The overload above
    // does the opposite and sends a null row.
    CallRecord(opHighlightCell, HighlightCellArgs{-1, 0, row, columnId, durationMs});
}

int CGrid::GetUpdateAge(int index, int listKind, int columnId) const
{
    // Needs a named record and Call because the age comes back as the message result, which
    // CallRecord would discard.
    UpdateAgeArgs args{index, listKind, nullptr, columnId};
    return Call<int>(opGetUpdateAge, ToArg(&args));
}

// Painting measures.

int CGrid::MeasureRowHeight(int listKind) const
{
    return Call<int>(opMeasureRowHeight, ToArg(listKind));
}

int CGrid::GetOptimalColumnWidth(int index, int listKind, int columnId) const
{
    OptimalWidthArgs args{index, listKind, columnId};
    return Call<int>(opGetOptimalColumnWidth, ToArg(&args));
}

int CGrid::GetOptimalColumnWidth(int listKind, int columnId) const
{
    // Puts -1 where the three-argument overload expects a row index. The overloads differ only in
    // their number of ints: (2, 5) means list kind 2 and column 5, while in (2, 5, 7) the 2 is a
    // row index.
    return GetOptimalColumnWidth(-1, listKind, columnId);
}

// Tooltips and editing.

void CGrid::EnableTooltip(bool enable)
{
    Call<void>(opEnableTooltip, ToArg(enable));
}

bool CGrid::IsTooltipEnabled() const
{
    return Call<bool>(opIsTooltipEnabled);
}

void CGrid::EnableInPlaceTooltip(bool enable)
{
    Call<void>(opEnableInPlaceTooltip, ToArg(enable));
}

bool CGrid::IsInPlaceTooltipEnabled() const
{
    return Call<bool>(opIsInPlaceTooltipEnabled);
}

CEmbeddedControlAdapter* CGrid::EmbedControl(CWnd* control, CGridItem* row, int columnId, int layout)
{
    // The adapter is read from the returned record and is null if the dispatch does not run, so
    // callers have to check it before use.
    return CallRecord(opEmbedControl, EmbedControlArgs{control, row, columnId, layout}).result;
}

bool CGrid::HasEmbeddedControl(CGridItem* row, int columnId) const
{
    // The row comes first in this record, unlike in SelectionArgs, and -1 and 0 fill the unused
    // index and list slots. The index overload sends the same operation with a null row.
    return CallRecord(opHasEmbeddedControl, HasEmbeddedArgs{row, -1, 0, columnId}).result;
}

bool CGrid::HasEmbeddedControl(int index, int listKind, int columnId) const
{
    return CallRecord(opHasEmbeddedControl, HasEmbeddedArgs{nullptr, index, listKind, columnId}).result;
}

bool CGrid::CanStartEdit(CGridItem* row, int columnId, int trigger) const
{
    // This record has index and list slots that BeginEditArgs lacks, hence the extra -1 and 0
    // before the column. The two initialiser lists are not interchangeable, although both methods
    // take the same parameters.
    return CallRecord(opCanStartEdit, CanStartEditArgs{row, -1, 0, columnId, trigger}).result;
}

bool CGrid::BeginEdit(CGridItem* row, int columnId, int trigger)
{
    return CallRecord(opBeginEdit, BeginEditArgs{row, columnId, trigger}).result;
}

CWnd* CGrid::GetEditorWindow() const
{
    return Call<CWnd*>(opGetEditorWindow);
}

void CGrid::SetEditSettings(const CEditSettings& settings)
{
    Call<void>(opSetEditSettings, ToArg(&settings));
}

// Exchange.

bool CGrid::Copy()
{
    return Call<bool>(opCopy);
}

bool CGrid::Cut()
{
    return Call<bool>(opCut);
}

bool CGrid::Paste()
{
    return Call<bool>(opPaste);
}

bool CGrid::PasteAt(CGridItem* parent, CGridItem* position)
{
    PasteAtArgs args{parent, position};
    return Call<bool>(opPasteAt, ToArg(&args));
}

CImageList* CGrid::CreateDragImage(std::vector<CGridItem*>* rows, int listKind, CHeader* header, POINT* hotSpot)
{
    // The whole record is kept because three out fields are read from it: the image list and the
    // two hot spot coordinates. The braces set only the inputs, so the out fields begin at their
    // empty values.
    const CreateDragImageArgs args = CallRecord(opCreateDragImage, CreateDragImageArgs{rows, listKind, header});
    // The hot spot is optional. When it is wanted it is written even if no image list came back,
    // so callers should test the returned pointer, not the point.
    if (hotSpot != nullptr)
        *hotSpot = POINT{args.hotSpotX, args.hotSpotY};
    return args.imageList;
}

// Printing and storage.

void CGrid::Print(CPrintSettings* settings, CPrintInfo* printInfo)
{
    CallRecord(opPrint, PrintArgs{settings, printInfo});
}

void CGrid::PrintPreview(CPrintSettings* settings)
{
    // A single pointer fits in lParam by itself, so no record is needed; Print has two and sends
    // PrintArgs.
    Call<void>(opPrintPreview, ToArg(settings));
}

void CGrid::Serialize(CArchive& ar)
{
    // NOTE: the two version ints of the grid record are written and checked here once the grid is stored.
    Call<void>(opSerialize, ToArg(&ar));
}

} // namespace GUI
} // namespace Quorix
