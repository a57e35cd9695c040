// The smallest world of the row-operation tests.
#include "OpsFixture.h"

#include "common/numeric/IntegerFormat.h"
#include "grid/header/Column.h"
#include "grid/window/GridNotifications.h"
#include "support/PumpUntil.h"

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

const UINT kGridId = 1000;
const int kGridSizePx = 300;
const int kColumnWidthPx = 80;
const int kHexMode = 1;

} // namespace

// The inspector is set before the grid window exists, and whatever setup announces is wiped at the
// end, so a test counts from zero. Without a window the grid still gets its header.
OpsWorld::OpsWorld(bool withWindow) : header(new CHeader(true))
{
    owner.SetInspector(
        [this](const NMHDR* header)
        {
            CGridItem* row = nullptr;
            // Codes up to GridRowUpdated are read as a GridRowNotify; for a higher one only the
            // NMHDR is read and the row stays null.
            if (header->code <= GridRowUpdated)
                row = reinterpret_cast<const GridRowNotify*>(header)->row;
            seen.push_back(SeenNotify{header->code, row, GetCurrentThreadId()});
        });
    header->AddColumn(new CColumn(kValueField, "value", kColumnWidthPx, 0, true, -1, -1,
                                  new Quorix::Common::CLongFormat(kHexMode, true, ' ', true, false), nullptr, nullptr,
                                  ""));
    header->AddColumn(new CColumn(kNameField, "name", kColumnWidthPx, 0, true, -1, -1, nullptr, nullptr, nullptr, ""));
    if (withWindow)
    {
        const CRect rect(0, 0, kGridSizePx, kGridSizePx);
        grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(owner.GetHwnd()), kGridId);
        PumpPending();
    }
    grid.SetHeader(header);
    seen.clear();
}

OpsWorld::~OpsWorld()
{
    // The window goes while owner and seen can still take its notifications; the rows are then
    // cleared while their objects are alive.
    if (grid.m_hWnd != nullptr)
        grid.DestroyWindow();
    grid.Clear(MaskBoth);
}

COpsObject* OpsWorld::NewObject(long value)
{
    // The vector holds pointers, so an object keeps its address when the vector grows, and its
    // index is its order of creation.
    objects.emplace_back(new COpsObject(value));
    return objects.back().get();
}

CGridItem* OpsWorld::Add(long value, CGridItem* parent, CGridItem* position)
{
    // Null turns into the scrolling root here, so a test of a null parent has to call the grid
    // itself.
    return grid.AddObject(NewObject(value), parent != nullptr ? parent : AsItem(RootScrollable), position);
}

long OpsWorld::ValueOf(CGridItem* row)
{
    Quorix::Common::CDataObject* object = grid.GetDataObject(row);
    // A row without an object reads as -1.
    return object != nullptr ? object->GetLong(kValueField) : -1;
}

std::vector<long> OpsWorld::ChildValues(CGridItem* parent)
{
    std::vector<long> values;
    for (CGridItem* child : grid.GetChildren(parent, false))
        values.push_back(ValueOf(child));
    return values;
}

std::vector<long> OpsWorld::DisplayedValues(int listKind)
{
    std::vector<long> values;
    for (int i = 0; i < grid.GetRowCount(listKind); ++i)
        values.push_back(ValueOf(grid.GetRow(i, listKind)));
    return values;
}

std::vector<SeenNotify> OpsWorld::Seen(UINT code) const
{
    std::vector<SeenNotify> out;
    for (const SeenNotify& each : seen)
    {
        if (each.code == code)
            out.push_back(each);
    }
    return out;
}

size_t OpsWorld::Count(UINT code) const
{
    return Seen(code).size();
}

} // namespace QxTest
