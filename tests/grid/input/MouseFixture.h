// The smallest world of the mouse tests: a shown popup parent, one grid with a three-column header and rows of
// known height, and real input through SendInput.
#ifndef TESTS_GRID_INPUT_MOUSEFIXTURE_H
#define TESTS_GRID_INPUT_MOUSEFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace QxTest
{

const int kMouseGridWidthPx = 240;
const int kMouseGridHeightPx = 200;
const int kMouseHeaderHeightPx = 20;
const int kMouseColumnWidthPx = 60; // columns 1, 2, 3 side by side from x 0
const int kMouseRowHeightPx = 20;

class MouseTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    // Appends count rows to the list (kind 1 or 2) or under a parent row; answers the last one.
    Quorix::GUI::CGridItem* AddRows(int listKind, int count, Quorix::GUI::CGridItem* parent = nullptr);
    Quorix::GUI::CGridItem* Row(int listKind, int index) const;
    // Client point of the middle of a displayed row (x in column 2).
    POINT RowPoint(int listKind, int index) const;

    // Real input: the cursor moves to a client point and the move is handled before these return.
    void MoveTo(int x, int y);
    void ForgetLastClick();
    void Press(int x, int y);   // moves, then the left button goes down (never the second press of a double click)
    void Release(int x, int y); // moves, then the left button goes up
    void Click(int x, int y) { Press(x, y), Release(x, y); }
    void DoubleClick(int x, int y);
    void PressHere(); // the left button goes down where the cursor is
    // A click with a modifier (VK_SHIFT, VK_CONTROL) held.
    void ClickWithKey(UINT vk, int x, int y);
    // Modifiers held for the clicks in between (VK_SHIFT, VK_CONTROL).
    void HoldKey(UINT vk);
    void ReleaseKey(UINT vk);

    std::vector<std::unique_ptr<Quorix::Common::CDynamicObject>> m_objects; // outlive the grid's rows
    CWnd m_parent;
    std::unique_ptr<Quorix::GUI::CHeader> m_header;
    std::unique_ptr<Quorix::GUI::CGrid> m_grid;
    Quorix::GUI::CGrid::CGridImpl* m_impl = nullptr;
    std::vector<UINT> m_heldKeys; // released by TearDown when a test failed midway
};

} // namespace QxTest

#endif
