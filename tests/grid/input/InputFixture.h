// The world of the selection and key tests: an owner window recording the grid's notifications with their rows,
// a 300 x 300 grid with a number column (grouped digits) and a text column, and rows of small objects.
#ifndef TESTS_GRID_INPUT_INPUTFIXTURE_H
#define TESTS_GRID_INPUT_INPUTFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"
#include "support/NotifyRecorder.h"

#include <memory>
#include <string>
#include <vector>

namespace QxTest
{

const int kNumberField = 1; // a long, shown as "1 234"
const int kTextField = 2;   // a std::string

struct SeenRow
{
    UINT code;
    Quorix::GUI::CGridItem* row;
};

struct InputWorld
{
    InputWorld();
    ~InputWorld();

    // A new top-level row (or a child of parent) in the list of the given kind.
    Quorix::GUI::CGridItem* Add(long number, const std::string& text, int listKind = 2,
                                Quorix::GUI::CGridItem* parent = nullptr);
    // Adds count scrolling rows numbered from 0.
    void AddRows(int count);
    std::vector<SeenRow> Seen(UINT code) const;
    Quorix::GUI::CGrid::CGridImpl& Impl();

    CNotifyRecorder owner;
    std::vector<SeenRow> seen;
    std::vector<std::unique_ptr<Quorix::Common::CDynamicObject>> objects; // outlive the grid's rows
    Quorix::GUI::CGrid grid;
    Quorix::GUI::CHeader* header; // owned by the grid
};

} // namespace QxTest

#endif
