// The smallest world of the layout tests: a hidden parent, one grid window of known size, rows of known height.
#ifndef TESTS_GRID_VIEW_VIEWFIXTURE_H
#define TESTS_GRID_VIEW_VIEWFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace QxTest
{

const int kGridWidthPx = 200;
const int kGridHeightPx = 200;
const int kRowHeightPx = 20;

class ViewTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends count rows of the given height to the list (kind 1 or 2), then runs the relayout.
    void AddRows(int listKind, int count, int heightPx = kRowHeightPx);
    Quorix::GUI::CGridItem* Row(int listKind, int index) const;
    RECT RowRect(int listKind, int index) const;
    SCROLLINFO VerticalBar() const;
    int ClientHeight() const;

    std::vector<std::unique_ptr<Quorix::Common::CDynamicObject>> m_objects; // outlive the grid's rows
    CWnd m_parent;
    std::unique_ptr<Quorix::GUI::CGrid> m_grid;
    Quorix::GUI::CGrid::CGridImpl* m_impl = nullptr;
};

} // namespace QxTest

#endif
