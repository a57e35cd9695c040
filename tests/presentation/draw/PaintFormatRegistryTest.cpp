// CPaintFormatRegistry: one map per kind, first registration wins, unknown names create nothing.
#include "presentation/draw/PaintFormatRegistry.h"

#include "presentation/draw/CellPaintFormat.h"
#include "presentation/draw/ColumnPaintFormat.h"
#include "presentation/draw/HeaderPaintFormat.h"
#include "presentation/draw/LinePaintFormat.h"
#include "presentation/draw/PaintFormats.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{

using namespace Quorix::GUI;

// Registers factories under test names, creates formats by name and tells from the resulting
// object which factory ran. The cell probe carries a tag for this, while the column probe is
// recognised by its dynamic type. The tests share the one registry behind Instance(), and nothing
// here takes a name out again, so the probes use names starting with "Test::" and the defaults'
// names are only offered again to see them refused.
class CProbeCellFormat : public ICellPaintFormat
{
public:
    explicit CProbeCellFormat(int tag) : m_tag(tag) {}
    void Draw(const CellDrawContext&, const GridDrawContext&, int) override {}
    COLORREF GetBackColor(const CellDrawContext&, const GridDrawContext&, int) override { return 0; }
    COLORREF GetTextColor(const CellDrawContext&, const GridDrawContext&, int) override { return 0; }
    int GetPreferredWidth(const CellDrawContext&, const GridDrawContext&, int) override { return 0; }
    RECT GetImageRect(const CellDrawContext&, const GridDrawContext&, int) override { return RECT{}; }
    RECT GetTextRect(const CellDrawContext&, const GridDrawContext&, int) override { return RECT{}; }
    ICellPaintFormat* Clone() const override { return new CProbeCellFormat(m_tag); }
    int m_tag; // which factory made it
};

class CProbeColumnFormat : public IColumnPaintFormat
{
public:
    IColumnPaintFormat* Clone() const override { return new CProbeColumnFormat; }
    void Draw(const ColumnDrawContext&, const GridDrawContext&, int) override {}
};

// MakeFirst and MakeSecond differ only in the tag, which is how a created format reveals whether a
// refused registration replaced the first.
ICellPaintFormat* MakeFirst()
{
    return new CProbeCellFormat(1);
}

ICellPaintFormat* MakeSecond()
{
    return new CProbeCellFormat(2);
}

IColumnPaintFormat* MakeColumn()
{
    return new CProbeColumnFormat;
}

TEST(PaintFormatRegistry, EachKindHasItsOwnMapAndTheFirstFactoryWins)
{
    CPaintFormatRegistry& registry = CPaintFormatRegistry::Instance();
    EXPECT_TRUE(registry.RegisterCellPaintFormat("Test::Probe", &MakeFirst));
    EXPECT_FALSE(registry.RegisterCellPaintFormat("Test::Probe", &MakeSecond));
    EXPECT_TRUE(registry.RegisterColumnPaintFormat("Test::Probe", &MakeColumn)) << "another kind, another map";
    // A null factory is accepted and occupies its name; it shows only at creation, which then
    // gives null.
    EXPECT_TRUE(registry.RegisterCellPaintFormat("Test::NullFactory", nullptr));

    std::unique_ptr<ICellPaintFormat> cell(registry.CreateCellPaintFormat("Test::Probe"));
    ASSERT_NE(nullptr, cell);
    // The static_cast relies on both cell factories making a CProbeCellFormat; the ASSERT above
    // stops the test before a null is dereferenced.
    EXPECT_EQ(1, static_cast<CProbeCellFormat*>(cell.get())->m_tag);
    std::unique_ptr<IColumnPaintFormat> column(registry.CreateColumnPaintFormat("Test::Probe"));
    // dynamic_cast of null gives null, so this one check covers both a failed creation and an
    // object of the wrong class.
    EXPECT_NE(nullptr, dynamic_cast<CProbeColumnFormat*>(column.get()));

    struct Case
    {
        const char* name;
        const char* className;
    };
    const Case cases[] = {
        {"unknown name", "Test::Unknown"},
        {"names compare case-sensitively", "test::probe"},
        {"a null factory creates nothing", "Test::NullFactory"},
        {"the empty name", ""},
    };
    for (const Case& c : cases)
    {
        std::unique_ptr<ICellPaintFormat> none(registry.CreateCellPaintFormat(c.className));
        EXPECT_EQ(nullptr, none) << c.name;
    }
    std::unique_ptr<IColumnPaintFormat> noColumn(registry.CreateColumnPaintFormat("Test::NullFactory"));
    EXPECT_EQ(nullptr, noColumn) << "registered as a cell format only";
}

// The probes override neither GetVersion nor GetClassName, so 0 and the empty name come from the
// interfaces themselves.
TEST(PaintFormats, InterfaceDefaultsAreNotStored)
{
    CProbeCellFormat cell(0);
    EXPECT_EQ(0, cell.GetVersion());
    EXPECT_TRUE(cell.GetClassName().IsEmpty());
    CProbeColumnFormat column;
    EXPECT_EQ(0, column.GetVersion());
    EXPECT_TRUE(column.GetClassName().IsEmpty());
}

TEST(PaintFormatRegistry, TheDefaultsAreRegisteredAtStartUp)
{
    // A program that uses the defaults links their registration with them (the grid's defaults hold one each).
    const CLinePaintFormat line;
    const CHeaderPaintFormat header;
    // Reading both versions, 1 * 1, also makes real use of the two objects.
    EXPECT_EQ(1, line.GetVersion() * header.GetVersion());
    CPaintFormatRegistry& registry = CPaintFormatRegistry::Instance();
    // A refusal proves that the name is already taken. The factory passed along is therefore never
    // stored, which is why null will do for the line and header kinds.
    EXPECT_FALSE(registry.RegisterCellPaintFormat("GUI::CCellPaintFormat", &MakeFirst));
    EXPECT_FALSE(registry.RegisterLinePaintFormat("GUI::CLinePaintFormat", nullptr));
    EXPECT_FALSE(registry.RegisterColumnPaintFormat("GUI::CColumnPaintFormat", &MakeColumn));
    EXPECT_FALSE(registry.RegisterHeaderPaintFormat("GUI::CHeaderPaintFormat", nullptr));
    std::unique_ptr<ICellPaintFormat> cell(registry.CreateCellPaintFormat("GUI::CCellPaintFormat"));
    // The class check shows that the name leads to the real default and not to the probe factory
    // offered above.
    EXPECT_NE(nullptr, dynamic_cast<CCellPaintFormat*>(cell.get()));
    std::unique_ptr<IColumnPaintFormat> column(registry.CreateColumnPaintFormat("GUI::CColumnPaintFormat"));
    EXPECT_NE(nullptr, dynamic_cast<CColumnPaintFormat*>(column.get()));
    std::unique_ptr<IColumnPaintFormat> wrongKind(registry.CreateColumnPaintFormat("GUI::CCellPaintFormat"));
    EXPECT_EQ(nullptr, wrongKind) << "each kind has its own map";
}

} // namespace
