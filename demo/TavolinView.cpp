// CTavolinView: builds the grid on WM_CREATE and maps the Settings commands onto it.
//   WM_CREATE   -> grid window, header of six columns, custom draw, rows, background, filter
//   WM_DESTROY  -> uninstalls the custom draw and the filter before the grid goes
//   Settings    -> Expand/Collapse the fixed tree, grid lines, colours, icons, fixed content
#include "demo/TavolinView.h"

#include "demo/Order.h"
#include "demo/TavolinDoc.h"
#include "demo/res/resource.h"

#include "grid/header/Column.h"
#include "grid/header/Header.h"
#include "grid/rows/RowTypes.h"
#include "grid/view/BackgroundImage.h"
#include "grid/view/GridAppearance.h"

#include <cstddef>

using Quorix::GUI::AsItem;
using Quorix::GUI::CBackgroundImage;
using Quorix::GUI::CColumn;
using Quorix::GUI::CGridAppearance;
using Quorix::GUI::CGridItem;
using Quorix::GUI::CHeader;
using Quorix::GUI::PositionLast;
using Quorix::GUI::RootFixed;
using Quorix::GUI::RootScrollable;

namespace
{

// Hosts a grid control that fills the view and does the visible work, while the view itself paints
// nothing. The grid is given pointers to the view's custom draw and filter, and its rows are the
// document's own orders, so creation and destruction have to follow a set order. Menu commands
// flip a switch on one of these helpers and then make the grid repaint or filter again. The
// matching update handlers read the same switches, so the menu's check marks follow the real
// state.
const int kAlignAuto = 0;
const int kAlignLeft = 1;
const int kNoImage = -1;
const std::size_t kFirstOrderChildren = 3; // orders shown under the first one in the fixed list
const int kBackgroundModeStretched = 1;
const int kBackgroundBlend = 125;

// One grid column. The field id selects the order's value to show and is also the column id that
// COrderCustomDraw compares with.
struct ColumnSpec
{
    int fieldId;
    const char* caption;
    int widthPx;
    int alignment;
    bool editable;
};

// Columns are added in this order. The editable ones are exactly those whose field is declared
// with a setter in Order.cpp: count, time stamp and status.
const ColumnSpec kColumns[] = {
    {COrder::kProductField, "Product", 150, kAlignLeft, false},
    {COrder::kUnitPriceField, "Unit price", 80, kAlignAuto, false},
    {COrder::kCountField, "Count", 80, kAlignAuto, true},
    {COrder::kPriceField, "Price", 80, kAlignAuto, false},
    {COrder::kTimeStampField, "Time", 100, kAlignLeft, true},
    {COrder::kStatusField, "Status", 100, kAlignLeft, true},
};

} // namespace

IMPLEMENT_DYNCREATE(CTavolinView, CView)

BEGIN_MESSAGE_MAP(CTavolinView, CView)
ON_WM_CREATE()
ON_WM_DESTROY()
ON_WM_SIZE()
ON_WM_ERASEBKGND()
ON_COMMAND(ID_FILE_PRINT, &CTavolinView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_DIRECT, &CTavolinView::OnFilePrint)
ON_COMMAND(ID_FILE_PRINT_PREVIEW, &CTavolinView::OnFilePrintPreview)
ON_COMMAND(ID_SETTINGS_EXPAND, &CTavolinView::OnExpand)
ON_COMMAND(ID_SETTINGS_COLLAPSE, &CTavolinView::OnCollapse)
ON_COMMAND(ID_SETTINGS_LINES, &CTavolinView::OnLines)
ON_UPDATE_COMMAND_UI(ID_SETTINGS_LINES, &CTavolinView::OnUpdateLines)
ON_COMMAND(ID_SETTINGS_COLORS, &CTavolinView::OnColors)
ON_UPDATE_COMMAND_UI(ID_SETTINGS_COLORS, &CTavolinView::OnUpdateColors)
ON_COMMAND(ID_SETTINGS_ICONS, &CTavolinView::OnIcons)
ON_UPDATE_COMMAND_UI(ID_SETTINGS_ICONS, &CTavolinView::OnUpdateIcons)
ON_COMMAND(ID_SETTINGS_FIXED, &CTavolinView::OnFixedContent)
ON_UPDATE_COMMAND_UI(ID_SETTINGS_FIXED, &CTavolinView::OnUpdateFixedContent)
END_MESSAGE_MAP()

CTavolinDoc* CTavolinView::GetDocument() const
{
    // Gives nullptr when no document is attached or it is of another class; AddRows then adds no
    // rows.
    return dynamic_cast<CTavolinDoc*>(m_pDocument);
}

void CTavolinView::OnDraw(CDC*)
{
}

BOOL CTavolinView::PreCreateWindow(CREATESTRUCT& cs)
{
    return CView::PreCreateWindow(cs);
}

BOOL CTavolinView::OnPreparePrinting(CPrintInfo* pInfo)
{
    return DoPreparePrinting(pInfo);
}

void CTavolinView::OnBeginPrinting(CDC*, CPrintInfo*)
{
}

void CTavolinView::OnEndPrinting(CDC*, CPrintInfo*)
{
}

int CTavolinView::OnCreate(LPCREATESTRUCT lpCreateStruct)
{
    // The base class attaches the view to its document here, and AddRows needs that document.
    if (CView::OnCreate(lpCreateStruct) == -1)
        return -1;
    // Created with an empty rectangle, as OnSize gives the grid its real size. Returning -1 makes
    // the creation of the view's window fail.
    if (!m_grid.Create(nullptr, nullptr, WS_CHILD | WS_VISIBLE, CRect(0, 0, 0, 0), this, kGridId))
        return -1;

    // Not attached yet, so the additions notify nobody; the grid deletes the header (auto-delete on).
    CHeader* header = new CHeader(true);
    for (const ColumnSpec& spec : kColumns)
        header->AddColumn(new CColumn(spec.fieldId, spec.caption, spec.widthPx, spec.alignment, spec.editable, kNoImage,
                                      kNoImage, nullptr, nullptr, nullptr, ""));
    m_grid.SetHeader(header);
    m_grid.SetCustomDraw(&m_customDraw);

    AddRows();

    // The background is optional: if the bitmap cannot be loaded, the grid goes without it and
    // creation continues.
    if (m_background.LoadBitmap(IDB_BACKGROUND))
    {
        CBackgroundImage image;
        // The image object is local but is given the address of a member, so the bitmap itself
        // lives on after this block.
        image.SetBitmap(&m_background);
        image.SetMode(kBackgroundModeStretched);
        image.SetBlend(kBackgroundBlend);
        m_grid.SetBackgroundImage(image);
    }
    m_grid.EnableHighlighting(false);
    m_grid.SetFilter(&m_filter);
    return 0;
}

// The first order heads the fixed list, expanded, with the next three as its children; the other orders scroll.
// The document's own line closes the fixed list.
void CTavolinView::AddRows()
{
    CTavolinDoc* doc = GetDocument();
    if (doc == nullptr)
        return;
    const std::vector<COrder*>& orders = doc->GetOrders();
    if (!orders.empty())
    {
        CGridItem* first = m_grid.AddObject(orders[0], AsItem(RootFixed), AsItem(PositionLast));
        m_grid.Expand(first, false);
        // One index runs through both loops. With 100 orders, 1 to 3 become children of the first
        // and 4 to 99 become 96 scrolling rows; with only two orders the second loop adds nothing.
        std::size_t next = 1;
        for (; next < orders.size() && next <= kFirstOrderChildren; ++next)
            m_grid.AddObject(orders[next], first, AsItem(PositionLast));
        for (; next < orders.size(); ++next)
            m_grid.AddObject(orders[next], AsItem(RootScrollable), AsItem(PositionLast));
    }
    // The document derives from both CDocument and CDataObject; the cast selects the data-object
    // side, which the grid displays.
    m_grid.AddObject(static_cast<Quorix::Common::CDataObject*>(doc), AsItem(RootFixed), AsItem(PositionLast));
}

void CTavolinView::OnDestroy()
{
    // The custom draw and the filter are detached while the grid window still exists, before the
    // base class handles the message.
    m_grid.SetCustomDraw(nullptr);
    m_grid.SetFilter(nullptr);
    CView::OnDestroy();
}

void CTavolinView::OnSize(UINT nType, int cx, int cy)
{
    CView::OnSize(nType, cx, cy);
    // A size message can arrive before the grid's window has been created, and then there is
    // nothing to move.
    if (m_grid.GetSafeHwnd() != nullptr)
    {
        CRect client;
        GetClientRect(&client);
        m_grid.MoveWindow(&client, TRUE);
    }
}

BOOL CTavolinView::OnEraseBkgnd(CDC*)
{
    // Reports the background as erased. The grid covers the whole client area, so erasing beneath
    // it would only cause flicker.
    return TRUE;
}

void CTavolinView::OnExpand()
{
    // Applies to the fixed list alone; the scrolling rows are left as they are.
    m_grid.Expand(AsItem(RootFixed), true);
}

void CTavolinView::OnCollapse()
{
    m_grid.Collapse(AsItem(RootFixed), true);
}

void CTavolinView::OnLines()
{
    CGridAppearance* appearance = m_grid.GetAppearance();
    if (appearance == nullptr)
        return;
    // If either kind of line is visible, both are hidden; otherwise both are shown. With only
    // vertical lines on, the first use hides them and the second shows both kinds.
    const bool show = !(appearance->AreVertLinesShown() || appearance->AreHorzLinesShown());
    appearance->ShowVertLines(show);
    appearance->ShowHorzLines(show);
    m_grid.Invalidate(FALSE);
}

void CTavolinView::OnUpdateLines(CCmdUI* pCmdUI)
{
    CGridAppearance* appearance = m_grid.GetAppearance();
    // The same either-kind test as in OnLines, so a checked item means that the next use hides the
    // lines.
    pCmdUI->SetCheck(appearance != nullptr && (appearance->AreVertLinesShown() || appearance->AreHorzLinesShown()));
}

void CTavolinView::OnColors()
{
    m_customDraw.ShowColors(!m_customDraw.IsShowingColors());
    // The switch only sets a flag in the custom draw, so the grid has to be told to repaint.
    m_grid.Invalidate(FALSE);
}

void CTavolinView::OnUpdateColors(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_customDraw.IsShowingColors());
}

void CTavolinView::OnIcons()
{
    m_customDraw.ShowIcons(!m_customDraw.IsShowingIcons());
    m_grid.Invalidate(FALSE);
}

void CTavolinView::OnUpdateIcons(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_customDraw.IsShowingIcons());
}

void CTavolinView::OnFixedContent()
{
    m_filter.ShowFixedContent(!m_filter.IsFixedContentShown());
    // This switch decides which rows pass the filter, so the rows must be filtered again; a
    // repaint alone would keep the old selection.
    m_grid.Refilter();
}

void CTavolinView::OnUpdateFixedContent(CCmdUI* pCmdUI)
{
    pCmdUI->SetCheck(m_filter.IsFixedContentShown());
}
