// CGrid::CGridImpl: the public operations of tooltips, editing,
// exchange, printing and storage in the form they have now. Each answers what the grid can tell without the
// machinery its concern still lacks; a NOTE says what it does until then.
//   layout: the list under a point
//   tooltips and editing    copy, paste, drag image    print, storage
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
