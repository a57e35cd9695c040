// The smallest world of the grid-window tests.
#include "GridFixture.h"

#include "grid/window/GridRegistry.h"

namespace QxTest
{

namespace
{

// Supplies the parent window, the grid window and the two counters with which tests look for
// leaked GDI objects and windows. The counters are meant to be called before and after the work
// and compared, since each returns a total for that moment.
const int kParentSizePx = 300;
const int kGridSizePx = 200;
const UINT_PTR kLastProbedHandle = 0xFFFF;

BOOL CALLBACK CountChild(HWND, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

BOOL CALLBACK CountTopLevel(HWND hWnd, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    // EnumThreadWindows reports only top-level windows, while EnumChildWindows also descends into
    // nested children, so each top-level call adds its whole tree to the shared count.
    EnumChildWindows(hWnd, CountChild, count);
    return TRUE;
}

} // namespace

Quorix::GUI::CGrid::CGridImpl& ImplOf(Quorix::GUI::CGrid& grid)
{
    return *Quorix::GUI::CGridRegistry::Instance().Find(&grid);
}

CParentWindow::CParentWindow()
{
    CreateEx(0, nullptr, "grid parent", WS_POPUP, 0, 0, kParentSizePx, kParentSizePx, nullptr, nullptr);
}

CParentWindow::~CParentWindow()
{
    DestroyWindow();
}

bool CreateGridWindow(Quorix::GUI::CGrid& grid, CWnd& parent)
{
    const CRect rect(0, 0, kGridSizePx, kGridSizePx);
    return grid.Create(nullptr, "", WS_VISIBLE, rect, &parent, kGridId) != FALSE;
}

int CountGdiObjects()
{
    int count = 0;
    for (UINT_PTR handle = 1; handle <= kLastProbedHandle; ++handle)
    {
        if (GetObjectType(reinterpret_cast<HGDIOBJ>(handle)) != 0)
            ++count;
    }
    return count;
}

int CountThreadWindows()
{
    int count = 0;
    EnumThreadWindows(GetCurrentThreadId(), CountTopLevel, reinterpret_cast<LPARAM>(&count));
    return count;
}

} // namespace QxTest
