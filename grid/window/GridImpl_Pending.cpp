// CGrid::CGridImpl: the public operations of layout, selection, appearance, painting, tooltips, editing,
// exchange, printing and storage in the form they have now. Each answers what the grid can tell without the
// machinery its concern still lacks; a NOTE says what it does until then.
//   layout: GetListArea, rectangles, rows per page, heights, visibility, top item
//   selection: counts, selected rows, select and deselect, focusable lists, selectable lists
//   appearance: settings records, background, double buffering, highlights, update ages
//   painting: measured heights and widths    tooltips and editing    copy, paste, drag image    print, storage
#include "grid/window/GridImpl.h"

#include "grid/header/Column.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/RowList.h"

#include <algorithm>

namespace Quorix
{
namespace GUI
{

using Impl = CGrid::CGridImpl;

// Layout and scrolling.

void Impl::GetListArea(int listKind, RECT& out) const
{
    out = RECT{0, 0, 0, 0};
    CRowList* list = GetListOfKind(listKind);
    if (list == nullptr || !IsWindowLive())
        return;
    // NOTE: until the layout keeps its own rectangles, the bands are stacked from the row heights: header,
    // fixed rows, separator, scrolling rows to the bottom.
    RECT client = {};
    m_marshal.pOwner->GetClientRect(&client);
    int top = client.top;
    if (m_header.headerShown && m_header.pHeader != nullptr)
        top += m_header.pHeader->GetHeight();
    int fixedHeight = 0;
    for (int i = 0; i < m_pFixedRows->GetRowCount(); ++i)
        fixedHeight += m_pFixedRows->GetRow(i)->GetHeight();
    const int fixedBottom = std::min(static_cast<int>(client.bottom), top + fixedHeight);
    if (list == m_pFixedRows)
    {
        out = RECT{client.left, top, client.right, fixedBottom};
        return;
    }
    int scrollingTop = fixedBottom;
    if (m_view.separatorShown && fixedHeight > 0)
        scrollingTop += m_view.separatorHeightPx;
    out = RECT{client.left, std::min(scrollingTop, static_cast<int>(client.bottom)), client.right, client.bottom};
}

CRowList* Impl::GetRowList(int x, int y) const
{
    const POINT point = {x, y};
    RECT area = {};
    GetListArea(ListScrolling, area);
    if (PtInRect(&area, point))
        return m_pScrollingRows;
    GetListArea(ListFixed, area);
    if (PtInRect(&area, point))
        return m_pFixedRows;
    return &CRowList::GetDetachedList();
}

void Impl::GetItemRect(CGridItem*, RECT& out, bool) const
{
    // NOTE: rows have no geometry of their own until the layout places them: the rectangle is empty.
    out = RECT{0, 0, 0, 0};
}

void Impl::GetCellRect(CGridItem*, int, RECT& out, bool) const
{
    // NOTE: cells have no geometry until the layout places rows: the rectangle is empty.
    out = RECT{0, 0, 0, 0};
}

int Impl::GetRowsPerPage(bool) const
{
    // NOTE: pages are counted by the layout; until then there are none.
    return 0;
}

int Impl::GetItemHeight(const CGridItem* row) const
{
    return IsValidItem(row) ? row->GetHeight() : 0;
}

void Impl::SetItemHeight(CGridItem* row, int heightPx)
{
    if (!IsValidItem(row) || heightPx < 0 || row->GetHeight() == heightPx)
        return;
    row->SetHeight(heightPx);
    RequestRelayout();
}

int Impl::GetLastVisibleIndex(int listKind) const
{
    CRowList* list = GetListOfKind(listKind);
    return list != nullptr ? GetLastVisibleIndexOf(list) : -1;
}

void Impl::EnsureVisible(int, CGridItem*)
{
    // NOTE: scrolling a row into view waits for the layout; the top row stays.
}

bool Impl::IsRowVisible(int index, int listKind, CGridItem* row) const
{
    CRowList* list = row != nullptr ? GetListOfItem(row) : GetListOfKind(listKind);
    if (list == nullptr)
        return false;
    if (row != nullptr)
        index = list->GetRowIndex(row);
    const int first = list == m_pScrollingRows ? m_layout.topRow : 0;
    // NOTE: without row geometry every displayed row from the first shown one counts as visible.
    return index >= 0 && index >= first && index <= GetLastVisibleIndexOf(list);
}

void Impl::SetTopItem(CGridItem* row)
{
    if (GetListOfItem(row) != m_pScrollingRows)
        return;
    const int index = m_pScrollingRows->GetRowIndex(row);
    if (index >= 0)
        SetTopRow(index, true);
}

int Impl::GetScrollPos() const
{
    return IsWindowLive() ? m_marshal.pOwner->GetScrollPos(SB_HORZ) : 0;
}

void Impl::SetScrollPos(int position)
{
    // NOTE: the scroll range is set by the layout; until then the bar keeps whatever range it has.
    if (IsWindowLive())
        m_marshal.pOwner->SetScrollPos(SB_HORZ, std::max(position, 0), TRUE);
}

// Selection and focus.

int Impl::GetSelectedCount() const
{
    return static_cast<int>(m_pFixedRows->GetSelectedRows().size() + m_pScrollingRows->GetSelectedRows().size());
}

void Impl::GetSelectedItems(const SelectedItemsArgs& args) const
{
    if (args.out == nullptr)
        return;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((args.listMask & list->GetKind()) == 0)
            continue;
        std::vector<std::pair<int, CGridItem*>> rows;
        for (CGridItem* row : list->GetSelectedRows())
            rows.push_back({list->GetRowIndex(row), row});
        std::sort(rows.begin(), rows.end());
        for (const auto& entry : rows)
            args.out->push_back(entry.second);
    }
}

void Impl::Select(SelectionArgs& args)
{
    CGridItem* row = args.row != nullptr ? args.row : GetRowAt(args.index, args.listKind);
    args.result = false;
    if (!IsValidItem(row))
        return;
    // NOTE: the keyboard and mouse rules of selection (anchors, ranges) come with input; this sets one row.
    row->SetSelected(args.select);
    args.result = row->IsSelected() == args.select;
}

bool Impl::IsRowSelected(int index, int listKind) const
{
    CGridItem* row = GetRowAt(index, listKind);
    return row != nullptr && row->IsSelected();
}

bool Impl::IsItemSelected(const CGridItem* row) const
{
    return IsValidItem(row) && row->IsSelected();
}

void Impl::SelectAll()
{
    if (!m_focus.selectionEnabled)
        return;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((m_focus.selectableLists & list->GetKind()) != 0)
            list->SelectAll();
    }
}

void Impl::ClearSelection()
{
    m_pFixedRows->ClearSelection();
    m_pScrollingRows->ClearSelection();
}

void Impl::SetSelectableLists(int listMask)
{
    const int removed = m_focus.selectableLists & ~listMask;
    m_focus.selectableLists = listMask;
    bool any = false;
    for (CRowList* list : {m_pFixedRows, m_pScrollingRows})
    {
        if ((removed & list->GetKind()) == 0 || list->GetRowCount() == 0)
            continue;
        for (int i = 0; i < list->GetRowCount(); ++i)
            list->GetRow(i)->SetSelected(false);
        any = true;
    }
    if (any)
        InvalidateAll();
}

void Impl::SetFocusableLists(int listMask)
{
    m_focus.focusableLists = listMask;
    if (m_focus.focusList != 0 && (listMask & m_focus.focusList) == 0)
        SetFocusRow(-1, 0, true);
}

// Appearance, background, highlighting.

void Impl::SetAppearance(const CGridAppearance& appearance)
{
    m_view.appearance = appearance;
    InvalidateAll();
}

void Impl::SetBackgroundImage(const CBackgroundImage& image)
{
    m_view.background = image;
    if (IsWindowLive())
        ::PostMessageA(m_marshal.window.load(), CGrid::GetSyncMessage(), static_cast<WPARAM>(opRebuildBackground), 0);
}

void Impl::RebuildBackground()
{
    // NOTE: the picture is rendered for the client size once painting exists; until then only repaint.
    InvalidateAll();
}

void Impl::EnableDoubleBuffering(bool enable)
{
    if (m_view.doubleBuffering == enable)
        return;
    m_view.doubleBuffering = enable;
    InvalidateAll();
}

void Impl::HighlightRow(const HighlightRowArgs& args)
{
    CGridItem* row = args.row != nullptr ? args.row : GetRowAt(args.index, args.listKind);
    if (!IsValidItem(row))
        return;
    // NOTE: the highlight is kept on the row and its cells repainted; painting it waits for the cell painter.
    row->SetHighlight(args.durationMs);
    InvalidateItem(row, -1);
    ScheduleHighlightTimer(args.durationMs);
}

void Impl::HighlightCell(const HighlightCellArgs& args)
{
    CGridItem* row = args.row != nullptr ? args.row : GetRowAt(args.index, args.listKind);
    if (!IsValidItem(row))
        return;
    row->SetFieldHighlight(args.columnId, args.durationMs);
    InvalidateItem(row, args.columnId);
    ScheduleHighlightTimer(args.durationMs);
}

void Impl::UpdateItem(const UpdateItemRequest& request)
{
    CGridItem* row = request.row != nullptr ? request.row : GetRowAt(request.index, request.listKind);
    if (!IsValidItem(row))
        return;
    // NOTE: value snapshots do not exist in this system: the row is marked and repainted.
    if (request.fieldId >= 0)
        row->MarkFieldUpdated(request.fieldId);
    else
        row->MarkUpdated();
    InvalidateItem(row, request.fieldId);
}

int Impl::GetUpdateAge(const UpdateAgeArgs& args) const
{
    CGridItem* row = args.row != nullptr ? args.row : GetRowAt(args.index, args.listKind);
    return IsValidItem(row) ? row->GetFieldAge(args.columnId) : -1;
}

// Painting measures.

int Impl::MeasureHeaderHeight() const
{
    // NOTE: text is not measured until the custom draw does it: the header keeps the height it has.
    return m_header.pHeader != nullptr ? m_header.pHeader->GetHeight() : 0;
}

int Impl::MeasureRowHeight(int listKind) const
{
    // NOTE: text is not measured until the custom draw does it: the list's default row height stands.
    CRowList* list = GetListOfKind(listKind);
    return list != nullptr ? list->GetDefaultRowHeight() : 0;
}

int Impl::GetOptimalColumnWidth(int, int, int columnId) const
{
    // NOTE: cells are not measured until the custom draw does it: a column keeps its width, so fitting it
    // changes nothing.
    CColumn* column = m_header.pHeader != nullptr ? m_header.pHeader->GetColumnById(columnId) : nullptr;
    return column != nullptr ? column->GetWidth() : 0;
}

// Tooltips and editing.

void Impl::EnableTooltip(bool enable)
{
    m_tooltips.cellEnabled = enable;
    if (!enable)
        HideTooltips();
}

void Impl::EnableInPlaceTooltip(bool enable)
{
    m_tooltips.inPlaceEnabled = enable;
    if (!enable)
        HideTooltips();
}

void Impl::EmbedControl(EmbedControlArgs& args)
{
    // NOTE: no adapter is made until editing exists; the answer stays null.
    args.result = nullptr;
}

void Impl::HasEmbeddedControl(HasEmbeddedArgs& args) const
{
    CGridItem* row = args.row != nullptr ? args.row : GetRowAt(args.index, args.listKind);
    args.result = IsValidItem(row) && row->HasControlAdapter(args.columnId);
}

void Impl::CanStartEdit(CanStartEditArgs& args) const
{
    // NOTE: the edit policy is not asked until editing exists: no cell can start an edit.
    args.result = false;
}

void Impl::BeginEdit(BeginEditArgs& args)
{
    // NOTE: no editor is made until editing exists.
    args.result = false;
}

void Impl::SetEditSettings(const CEditSettings& settings)
{
    m_edit.settings = settings;
    InvalidateAll();
}

// Copy, paste and drag.

bool Impl::Copy()
{
    // NOTE: the copy/paste handler has no operations yet: nothing is copied.
    return false;
}

bool Impl::Cut()
{
    // NOTE: as Copy: nothing is cut.
    return false;
}

bool Impl::Paste()
{
    // NOTE: as Copy: nothing is pasted.
    return false;
}

bool Impl::PasteAt(CGridItem*, CGridItem*)
{
    // NOTE: as Copy: nothing is pasted.
    return false;
}

void Impl::CreateDragImage(CreateDragImageArgs& args)
{
    // NOTE: rows are not painted until the custom draw exists: no drag image is made.
    args.imageList = nullptr;
    args.hotSpotX = 0;
    args.hotSpotY = 0;
}

// Printing and storage.

void Impl::Print(CPrintSettings*, CPrintInfo*)
{
    // NOTE: there is no page renderer yet: nothing is printed.
}

void Impl::PrintPreview(CPrintSettings*)
{
    // NOTE: there is no print preview yet: nothing is shown.
}

void Impl::Serialize(CArchive&)
{
    // NOTE: the grid's settings are not stored yet: nothing is written or read.
}

} // namespace GUI
} // namespace Quorix
