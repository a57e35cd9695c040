// The world of the selection and key tests.
#include "InputFixture.h"

#include "common/numeric/IntegerFormat.h"
#include "grid/header/Column.h"
#include "grid/rows/RowTypes.h"
#include "grid/window/GridNotifications.h"
#include "grid/window/GridRegistry.h"
#include "support/PumpUntil.h"

namespace QxTest
{

using namespace Quorix::GUI;

namespace
{

const UINT kGridId = 1000;
const int kGridSizePx = 300;
const int kColumnWidthPx = 100;

} // namespace

InputWorld::InputWorld() : header(new CHeader(true))
{
    // Installed before the grid exists, so notifications sent during its creation already find the
    // inspector.
    owner.SetInspector(
        [this](const NMHDR* notify)
        {
            CGridItem* row = nullptr;
            // Codes up to GridRowUpdated are read as GridRowNotify. For higher codes the row stays
            // null, because the cast would read past a structure that has no row.
            if (notify->code <= GridRowUpdated)
                row = reinterpret_cast<const GridRowNotify*>(notify)->row;
            seen.push_back(SeenRow{notify->code, row});
        });
    header->AddColumn(new CColumn(kNumberField, "number", kColumnWidthPx, 0, true, -1, -1,
                                  new Quorix::Common::CLongFormat(), nullptr, nullptr, ""));
    header->AddColumn(new CColumn(kTextField, "text", kColumnWidthPx, 0, true, -1, -1, nullptr, nullptr, nullptr, ""));
    const CRect rect(0, 0, kGridSizePx, kGridSizePx);
    grid.Create(nullptr, "", WS_CHILD | WS_VISIBLE, rect, CWnd::FromHandle(owner.GetHwnd()), kGridId);
    PumpPending();
    grid.SetHeader(header);
    // Drops what creation and the header change reported, so a test starts with an empty record.
    seen.clear();
}

// The window goes first, then the rows are removed while the objects they show still exist. The
// member order matters too: objects is declared before grid and so is destroyed after it.
InputWorld::~InputWorld()
{
    if (grid.m_hWnd != nullptr)
        grid.DestroyWindow();
    grid.Clear(MaskBoth);
}

CGridItem* InputWorld::Add(long number, const std::string& text, int listKind, CGridItem* parent)
{
    // The grid receives a raw pointer. Holding each object in a unique_ptr keeps its address
    // stable when the vector grows.
    objects.emplace_back(new Quorix::Common::CDynamicObject(false));
    objects.back()->SetLong(kNumberField, number);
    objects.back()->SetStlString(kTextField, text);
    // A given parent decides the place and listKind is then ignored; listKind only picks the root
    // for a top-level row.
    CGridItem* under = parent != nullptr ? parent : AsItem(listKind == ListFixed ? RootFixed : RootScrollable);
    return grid.AddObject(objects.back().get(), under, nullptr);
}

void InputWorld::AddRows(int count)
{
    for (int i = 0; i < count; ++i)
        Add(i, "row " + std::to_string(i));
}

std::vector<SeenRow> InputWorld::Seen(UINT code) const
{
    std::vector<SeenRow> out;
    for (const SeenRow& entry : seen)
    {
        if (entry.code == code)
            out.push_back(entry);
    }
    return out;
}

// The lookup result is dereferenced directly, so the registry must know the grid when this is
// called.
CGrid::CGridImpl& InputWorld::Impl()
{
    return *CGridRegistry::Instance().Find(&grid);
}

} // namespace QxTest
