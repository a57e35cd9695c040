// The smallest world of the grid-window tests: a hidden parent popup and one grid, with helpers to make and
// destroy its window; installed-object doubles that count their deletion.
#ifndef TESTS_GRID_WINDOW_GRIDFIXTURE_H
#define TESTS_GRID_WINDOW_GRIDFIXTURE_H

#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"

#include <gtest/gtest.h>

namespace QxTest
{

const UINT kGridId = 1000;

// The implementation of a grid (its record is public to the grid's tests).
Quorix::GUI::CGrid::CGridImpl& ImplOf(Quorix::GUI::CGrid& grid);

// A hidden top-level parent window for grids.
class CParentWindow : public CWnd
{
public:
    CParentWindow();
    ~CParentWindow() override;
};

// Creates the grid's window as a child of parent.
bool CreateGridWindow(Quorix::GUI::CGrid& grid, CWnd& parent);

// Live GDI objects of the process (handles probed with GetObjectType) and windows of this thread.
int CountGdiObjects();
int CountThreadWindows();

} // namespace QxTest

#endif
