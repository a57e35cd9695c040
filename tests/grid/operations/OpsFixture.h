// The smallest world of the row-operation tests: a hidden owner window that records the grid's notifications
// (with the rows they name), one grid window with a header of two columns, and small data objects.
#ifndef TESTS_GRID_OPERATIONS_OPSFIXTURE_H
#define TESTS_GRID_OPERATIONS_OPSFIXTURE_H

#include "common/objects/DynamicObject.h"
#include "common/objects/Field.h"
#include "grid/header/Header.h"
#include "grid/window/Grid.h"
#include "support/NotifyRecorder.h"

#include <memory>
#include <vector>

namespace QxTest
{

const int kValueField = 1; // a long, shown in hexadecimal by its column
const int kNameField = 2;  // a std::string

// A data object that does not announce its own changes: every announcement a test sees comes from the grid or
// from the test itself.
class COpsObject : public Quorix::Common::CDynamicObject
{
public:
    explicit COpsObject(long value) : CDynamicObject(false)
    {
        // Text is parsed only for a declared field; a dynamic object never calls its accessors.
        AddField(new Quorix::Common::CField(kValueField, "value", &COpsObject::GetDeclared, &COpsObject::SetDeclared,
                                            nullptr, nullptr, nullptr));
        SetLong(kValueField, value);
    }
    long GetDeclared() const { return 0; }
    void SetDeclared(long) {}
};

// One notification as the owner saw it, with the row it named (codes 0-10) and the thread it ran on.
struct SeenNotify
{
    UINT code;
    Quorix::GUI::CGridItem* row; // null for column and header notifications
    DWORD threadId;
};

struct OpsWorld
{
    explicit OpsWorld(bool withWindow = true);
    ~OpsWorld();

    // A new row of a new object with the value under parent at position (defaults: last top-level scrolling).
    Quorix::GUI::CGridItem* Add(long value, Quorix::GUI::CGridItem* parent = nullptr,
                                Quorix::GUI::CGridItem* position = nullptr);
    COpsObject* NewObject(long value);
    // The value field of each child of parent (a row or a root handle), in order.
    std::vector<long> ChildValues(Quorix::GUI::CGridItem* parent);
    std::vector<long> DisplayedValues(int listKind);
    long ValueOf(Quorix::GUI::CGridItem* row);
    std::vector<SeenNotify> Seen(UINT code) const;
    size_t Count(UINT code) const;

    CNotifyRecorder owner;
    std::vector<SeenNotify> seen;
    std::vector<std::unique_ptr<COpsObject>> objects; // outlive the grid's rows
    Quorix::GUI::CGrid grid;
    Quorix::GUI::CHeader* header; // owned by the grid
};

} // namespace QxTest

#endif
