// Creating and filling the list view that serves as the baseline.
#include "bench/ListViewHost.h"

#include <commctrl.h>

namespace QxBench
{

namespace
{
// Builds a hidden pop-up host with a report-style list view inside, then fills it with benchmark
// records. The constructor creates host, list, font and columns in that order, and a failure on
// the way leaves m_hList null, which Fill and GetRowHeightPx test before they send anything. Both
// window handles are shared state: the host owns the list, so destroying the host ends both.
const int kColumnWidthPx = kPaintWidthPx / kRecordColumns;
const int kHiddenOriginPx = 0;
} // namespace

CListViewHost::CListViewHost(bool shown)
{
    // The host needs no behaviour of its own: a static control ignores the list view's notifications.
    RECT frame = {0, 0, kPaintWidthPx, kPaintHeightPx};
    const DWORD hostStyle = WS_POPUP | WS_CLIPCHILDREN;
    // Grows the rectangle from client size to outer size, so the client area keeps 800 by 600
    // whatever frame the style brings.
    AdjustWindowRectEx(&frame, hostStyle, FALSE, 0);
    m_hHost = CreateWindowExA(0, "STATIC", "Quorix benchmark", hostStyle, kHiddenOriginPx, kHiddenOriginPx,
                              frame.right - frame.left, frame.bottom - frame.top, nullptr, nullptr,
                              GetModuleHandleA(nullptr), nullptr);
    if (!m_hHost)
        return;
    m_hList = CreateWindowExA(0, WC_LISTVIEWA, "", WS_CHILD | WS_VISIBLE | LVS_REPORT | LVS_SHOWSELALWAYS, 0, 0,
                              kPaintWidthPx, kPaintHeightPx, m_hHost, nullptr, GetModuleHandleA(nullptr), nullptr);
    if (!m_hList)
        return;
    SendMessageA(m_hList, WM_SETFONT, WPARAM(GetStockObject(DEFAULT_GUI_FONT)), FALSE);
    for (int column = 0; column < kRecordColumns; ++column)
    {
        LVCOLUMNA lvc = {};
        lvc.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        // With six columns this is 800 / 6 = 133 pixels, 798 in total, so the columns fit the
        // width without horizontal scrolling.
        lvc.cx = kColumnWidthPx;
        lvc.pszText = const_cast<char*>(ColumnTitle(column));
        lvc.iSubItem = column;
        if (SendMessageA(m_hList, LVM_INSERTCOLUMNA, WPARAM(column), LPARAM(&lvc)) != column)
        {
            // Takes the child list with it; both handles are then cleared so that IsValid answers
            // false and the destructor does not destroy the host again.
            DestroyWindow(m_hHost);
            m_hHost = nullptr;
            m_hList = nullptr;
            return;
        }
    }
    if (shown)
    {
        ShowWindow(m_hHost, SW_SHOWNOACTIVATE);
        UpdateWindow(m_hHost);
    }
}

CListViewHost::~CListViewHost()
{
    if (m_hHost)
        DestroyWindow(m_hHost);
}

bool CListViewHost::Fill(const std::vector<BenchRecord>& records)
{
    if (!m_hList)
        return false;
    bool ok = true;
    SendMessageA(m_hList, WM_SETREDRAW, FALSE, 0);
    for (size_t i = 0; i < records.size() && ok; ++i)
    {
        const BenchRecord& r = records[i];
        LVITEMA item = {};
        item.mask = LVIF_TEXT | LVIF_PARAM;
        item.iItem = int(i);
        item.pszText = const_cast<char*>(r.text[0].c_str());
        item.lParam = LPARAM(i);
        const int index = int(SendMessageA(m_hList, LVM_INSERTITEMA, 0, LPARAM(&item)));
        ok = index >= 0;
        // Column 0 went in as the item's own text, so the subitems start at 1.
        for (int column = 1; column < kRecordColumns && ok; ++column)
        {
            LVITEMA sub = {};
            sub.iSubItem = column;
            sub.pszText = const_cast<char*>(r.text[column].c_str());
            ok = SendMessageA(m_hList, LVM_SETITEMTEXTA, WPARAM(index), LPARAM(&sub)) != FALSE;
        }
    }
    // Reached after a refused insert too, because the loops end through ok instead of returning.
    SendMessageA(m_hList, WM_SETREDRAW, TRUE, 0);
    return ok;
}

int CListViewHost::GetRowHeightPx() const
{
    RECT item = {};
    // LVM_GETITEMRECT reads left as the choice of rectangle before it overwrites the structure.
    item.left = LVIR_BOUNDS;
    if (!m_hList || !SendMessageA(m_hList, LVM_GETITEMRECT, 0, LPARAM(&item)))
        return 0;
    return item.bottom - item.top;
}

} // namespace QxBench
