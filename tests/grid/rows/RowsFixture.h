// The smallest world of the row tests: a grid (with or without its window) whose lists are driven directly,
// data objects with a few fields, a filter by value, and a checker of every invariant a list keeps.
#ifndef TESTS_GRID_ROWS_ROWSFIXTURE_H
#define TESTS_GRID_ROWS_ROWSFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "grid/rows/GridItem.h"
#include "grid/rows/IRowFilter.h"
#include "grid/rows/RowList.h"
#include "grid/window/Grid.h"
#include "grid/window/GridImpl.h"

#include <memory>
#include <string>
#include <vector>

namespace QxTest
{

// Field ids of the test objects.
const int kValueField = 1; // a long
const int kGroupField = 2; // a long with few distinct values, for ties
const int kMixedField = 3; // empty, a long or a string

// A data object whose reads can be made to raise, as an application's getter might.
class CTestObject : public Quorix::Common::CDynamicObject
{
public:
    CTestObject() : CDynamicObject(false) {}
    explicit CTestObject(long value, long group = 0) : CDynamicObject(false)
    {
        SetLong(kValueField, value);
        SetLong(kGroupField, group);
    }
    Quorix::Common::CValue GetValue(int id) override;
    bool m_throwOnRead = false;
};

// Hides rows whose value field is a multiple of modulo (none when modulo is 0).
class CModuloFilter : public Quorix::GUI::IRowFilter
{
public:
    bool IsFiltered(Quorix::GUI::CGrid*, Quorix::GUI::CGridItem* row, Quorix::Common::CDataObject* object) override;
    bool IsAutoDelete() const override { return false; }
    int m_modulo = 0;
    int m_calls = 0;
    long m_throwFor = -1; // raises when asked about the row of this value
};

// A grid without a window and its implementation; objects live as long as the world.
struct RowWorld
{
    RowWorld();
    ~RowWorld();

    Quorix::GUI::CGrid grid;
    Quorix::GUI::CGrid::CGridImpl& impl;
    CModuloFilter filter;
    std::vector<std::unique_ptr<CTestObject>> objects;

    Quorix::GUI::CRowList& Scrolling() { return *impl.m_pScrollingRows; }
    Quorix::GUI::CRowList& Fixed() { return *impl.m_pFixedRows; }
    CTestObject* NewObject(long value, long group = 0);
    // A new row of a new object appended under parent (a root or a row) and placed.
    Quorix::GUI::CGridItem* Add(Quorix::GUI::CGridItem* parent, long value, long group = 0);
    // Removes the row with its subtree the way the grid does.
    void Remove(Quorix::GUI::CGridItem* row);
    void SetSort(Quorix::GUI::CRowList& list, const std::vector<Quorix::GUI::CSortInfo>& levels);
};

// Every invariant of the list: display = pre-order of displayed rows, entries and cached indexes, displayed
// descendant counts, who is displayed, children indexes and parents, sibling order under the criteria with
// current keys, selected set = selected bits, the set of all rows. Empty when all hold, else what broke.
std::string CheckList(Quorix::GUI::CRowList& list);

// The values of the value field of the list's displayed rows, in display order.
std::vector<long> DisplayedValues(Quorix::GUI::CRowList& list);

} // namespace QxTest

#endif
