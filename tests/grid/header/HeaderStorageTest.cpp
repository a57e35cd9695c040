// CHeader's archive record: bytes with class references, round trip, refusals and failed loads.
#include "grid/header/Header.h"

#include "HeaderTestSupport.h"

#include "grid/header/Column.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace QxTest
{
namespace HeaderStorage
{
// A column class that is serializable but not creatable by name; stored columns of it are skipped on loading.
class CFixedColumn : public Quorix::GUI::CColumn
{
    DECLARE_DYNAMIC(CFixedColumn)
};
// Schema 1 makes the class acceptable to CArchive::WriteClass, which throws for the schema 0xFFFF
// of non-serializable classes. The create function is null, so CreateObject yields no object and a
// loader meets a class it can name but not build.
CRuntimeClass CFixedColumn::classCFixedColumn = {
    "CFixedColumn", sizeof(CFixedColumn), 1, nullptr, RUNTIME_CLASS(Quorix::GUI::CColumn), nullptr};
CRuntimeClass* CFixedColumn::GetRuntimeClass() const
{
    return RUNTIME_CLASS(CFixedColumn);
}
// Enters the class in the module's class list, where CArchive looks up a stored class name.
// Without the entry, reading the name would throw instead of reaching the skipping under test.
const AFX_CLASSINIT kFixedColumnInit(RUNTIME_CLASS(CFixedColumn));

} // namespace HeaderStorage
} // namespace QxTest

namespace
{

using namespace QxTest;
using Quorix::GUI::CColumn;
using Quorix::GUI::CHeader;
using Quorix::GUI::CSortInfo;
using QxTest::HeaderStorage::CFixedColumn;
namespace GUI = Quorix::GUI;

// The stored header: three columns with paint formats, the middle one hidden, one fixed, two sort levels and
// every switch away from its default.
void FillStoredHeader(CHeader& header)
{
    header.AddColumn(new CColumn(1, "Name", 100, GUI::AlignLeft, true, -1, 0, nullptr, new CCountingCellPaintFormat(1),
                                 nullptr, "first"));
    header.AddColumn(new CColumn(2, "Price", 60, GUI::AlignRight, false, 2, -1, nullptr, nullptr,
                                 new CCountingColumnPaintFormat(2), ""));
    header.AddColumn(NewColumn(3, 40));
    header.HideColumn(2);
    header.SetFixedColumnCount(1);
    header.SetHeight(26);
    // Level 0 has to be set before level 1, because a level beyond the current count is ignored.
    // The result prints as "3- 1+", minus meaning descending.
    header.SetSortInfo(0, CSortInfo(3, true));
    header.SetSortInfo(1, CSortInfo(1, false));
    header.EnableScrollableColumnMove(false);
    header.SetSpareFlag(false);
    header.SetSearchColumn(2);
}

TEST(HeaderRecord, BytesWriteTheColumnClassOnceThenAReference)
{
    CHeader header(false);
    FillStoredHeader(header);
    // MFC's tag for a class met for the first time: FF FF, the schema 1, the name length 7 as a
    // word, then the seven letters.
    const std::string columnClass = FromHex("FF FF 01 00 07 00") + "CColumn";
    // Numbers are little-endian: version 1, three columns, each a class tag plus the column's own
    // record. 01 80 is 0x8001, a reference to class 1 in the archive's map; it stays 1 because the
    // columns themselves are not entered there. Then come fixed count 1, height 26, both sort
    // switches and level count 2. Each level is a dword 1, the column id and the descending byte.
    // The tail is fixed moves on, scrollable moves off, spare flag off and search column 2.
    const std::string expected = FromHex("01000000 03000000") + columnClass + StoreObject(*header.GetColumn(0)) +
                                 FromHex("01 80") + StoreObject(*header.GetColumn(1)) + FromHex("01 80") +
                                 StoreObject(*header.GetColumn(2)) + FromHex("01000000 1A000000 01 01 02000000") +
                                 FromHex("01000000 03000000 01 01000000 01000000 00") + FromHex("01 00 00 02000000");
    EXPECT_EQ(ToHex(expected), ToHex(StoreObject(header)));
}

TEST(HeaderRecord, RoundTripRestoresColumnsSettingsAndLevels)
{
    CHeader stored(false);
    FillStoredHeader(stored);
    const std::string bytes = StoreObject(stored);

    CHeader loaded(false);
    // Old content under other ids shows that loading replaces the columns and sort levels and does
    // not merge them.
    FillHeader(loaded, {{7, 10, true}, {8, 10, true}});
    loaded.SetSortInfo(0, CSortInfo(7, false));
    CRecordingHeaderListener listener;
    loaded.Advise(&listener);
    ASSERT_EQ(-1, LoadArchiveCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));

    EXPECT_EQ("1 2 3", Order(loaded));
    EXPECT_EQ("1 3", VisibleOrder(loaded));
    EXPECT_EQ(1, loaded.GetFixedColumnCount());
    // Column 1 is the one fixed column and 100 wide. Hidden column 2 adds none of its 60, which
    // leaves the 40 of column 3 for the scrolling part.
    EXPECT_EQ(100, loaded.GetFixedWidth());
    EXPECT_EQ(40, loaded.GetScrollableWidth());
    EXPECT_EQ(26, loaded.GetHeight());
    EXPECT_EQ("3- 1+", Levels(loaded));
    EXPECT_TRUE(loaded.IsFixedColumnMoveEnabled());
    EXPECT_FALSE(loaded.IsScrollableColumnMoveEnabled());
    EXPECT_FALSE(loaded.GetSpareFlag());
    EXPECT_EQ(2, loaded.GetSearchColumn());
    EXPECT_EQ("first", loaded.GetColumnById(1)->GetDescription());
    EXPECT_NE(nullptr, dynamic_cast<CCountingColumnPaintFormat*>(loaded.GetColumnById(2)->GetColumnPaintFormat()));
    EXPECT_EQ(ToHex(bytes), ToHex(StoreObject(loaded)));

    // The old columns leave first, the new ones follow in stored order, and the sort levels come
    // last with one event for each of the two.
    const std::vector<HeaderEvent> expected = {Ev(7, GUI::HeaderColumnRemoved), Ev(8, GUI::HeaderColumnRemoved),
                                               Ev(1, GUI::HeaderColumnAdded),   Ev(2, GUI::HeaderColumnAdded),
                                               Ev(3, GUI::HeaderColumnAdded),   Ev(-2, GUI::HeaderSortChanged),
                                               Ev(-2, GUI::HeaderSortChanged)};
    EXPECT_EQ(expected, listener.Events()) << Describe(listener.Events());
    loaded.Unadvise(&listener);

    // The loaded columns belong to the header and listen to it like added ones.
    listener.Clear();
    loaded.Advise(&listener);
    loaded.GetColumnById(3)->SetWidth(45);
    EXPECT_EQ(std::vector<HeaderEvent>{Ev(3, GUI::HeaderGeometryChanged)}, listener.Events());
    // The listener is declared after the header and so dies first. The header's destructor still
    // reports its columns as removed and must not find the dead listener registered.
    loaded.Unadvise(&listener);
}

TEST(HeaderRecord, ColumnsThatCannotBeCreatedOrAddedAreSkipped)
{
    CHeader stored(false);
    stored.AddColumn(NewColumn(1, 10));
    stored.AddColumn(NewColumn(3, 30));
    // A column of the non-creatable class and a second one with id 1, written by hand after the first.
    CColumn duplicate(1, "again", 5, 1, false, -1, -1, nullptr, new CCountingCellPaintFormat, nullptr, "");
    // The count 4 includes the two records that will be dropped, so the loader must read past each
    // of them to find the next one. The tail holds fixed count 0, height 20, both sort switches
    // on, no levels, both move switches and the spare flag on, and search column 0.
    std::string bytes = StoreArchive(
        [&](CArchive& ar)
        {
            ar << 1 << 4;
            ar.WriteClass(RUNTIME_CLASS(CColumn));
            stored.GetColumn(0)->Serialize(ar);
            ar.WriteClass(RUNTIME_CLASS(CFixedColumn));
            CColumn(5, "odd", 50, 1, false, -1, -1, nullptr, nullptr, nullptr, "").Serialize(ar);
            ar.WriteClass(RUNTIME_CLASS(CColumn));
            duplicate.Serialize(ar);
            ar.WriteClass(RUNTIME_CLASS(CColumn));
            stored.GetColumn(1)->Serialize(ar);
            ar << 0 << 20 << static_cast<BYTE>(1) << static_cast<BYTE>(1) << 0;
            ar << static_cast<BYTE>(1) << static_cast<BYTE>(1) << static_cast<BYTE>(1) << 0;
        });
    // Taken while the local duplicate is alive, so its format is counted. Loading builds another
    // one from the record, and the number returns to this value just when the refused column is
    // deleted.
    const int live = LivePaintFormats();
    CHeader loaded(false);
    ASSERT_EQ(-1, LoadArchiveCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ("1 3", Order(loaded));
    EXPECT_EQ("c1", loaded.GetColumnById(1)->GetCaption()) << "the first column of an id wins";
    EXPECT_EQ(live, LivePaintFormats()) << "the refused duplicate was deleted with its paint format";
}

TEST(HeaderRecord, VersionsAndLevelsThatCannotBeApplied)
{
    CHeader stored(false);
    FillStoredHeader(stored);
    const std::string bytes = StoreObject(stored);
    struct Case
    {
        const char* name;
        std::string bytes;
        // -1 stands for a load that threw no archive exception.
        int cause;
        bool changed;
    };
    // The first four bytes are the version. Versions 0 and -1 come with nothing behind them and
    // still load without an exception, so reading stops right after the version. FFFFFFFF has to
    // be taken as signed, or it would be refused like version 2.
    const Case cases[] = {
        {"version 2 is refused", FromHex("02000000") + bytes.substr(4), CArchiveException::badSchema, false},
        {"version 0 leaves the header unchanged", FromHex("00000000"), -1, false},
        {"a negative version too", FromHex("FFFFFFFF"), -1, false},
        {"the stored record", bytes, -1, true},
    };
    for (const Case& c : cases)
    {
        CHeader target(false);
        FillHeader(target, {{7, 10, true}});
        const std::string before = StoreObject(target);
        EXPECT_EQ(c.cause, LoadArchiveCause(c.bytes, [&](CArchive& ar) { target.Serialize(ar); })) << c.name;
        EXPECT_EQ(c.changed, before != StoreObject(target)) << c.name;
    }

    // Levels obey the switches just read: with sorting off none is applied.
    CHeader loaded(false);
    // The byte after the height 1A000000 is the sort switch. This record turns sorting off but
    // still carries two levels, which are read and then not applied.
    const std::string unsortedBytes =
        ReplaceSame(StoreObject(stored), FromHex("1A000000 01 01 02000000"), FromHex("1A000000 00 01 02000000"));
    ASSERT_EQ(-1, LoadArchiveCause(unsortedBytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_FALSE(loaded.IsSortEnabled());
    EXPECT_EQ("", Levels(loaded));
}

// Every prefix of a record fails to load and leaves the header, its columns and the listeners untouched.
TEST(HeaderRecord, TruncatedRecordChangesNothingAndLeaksNothing)
{
    CHeader stored(false);
    FillStoredHeader(stored);
    const std::string bytes = StoreObject(stored);

    CHeader target(false);
    target.AddColumn(
        new CColumn(9, "mine", 25, 1, false, -1, -1, nullptr, new CCountingCellPaintFormat(9), nullptr, ""));
    target.SetSortInfo(0, CSortInfo(9, true));
    const std::string before = StoreObject(target);
    CRecordingHeaderListener listener;
    target.Advise(&listener);
    const int live = LivePaintFormats();
    // The full length is left out because it would load. The longest prefix lacks just the last
    // byte of the search column, so the header has to read the entire record before it changes
    // anything.
    for (size_t cut = 0; cut < bytes.size(); ++cut)
    {
        const std::string name = "cut after " + std::to_string(cut) + " of " + std::to_string(bytes.size()) + " bytes";
        EXPECT_EQ(CArchiveException::endOfFile,
                  LoadArchiveCause(bytes.substr(0, cut), [&](CArchive& ar) { target.Serialize(ar); }))
            << name;
        EXPECT_EQ(ToHex(before), ToHex(StoreObject(target))) << name;
        EXPECT_EQ(live, LivePaintFormats()) << name;
        EXPECT_TRUE(listener.Events().empty()) << name << ": " << Describe(listener.Events());
    }
    target.Unadvise(&listener);
}

// Unlike a column class that cannot be created, an unknown paint format is not skipped. Column 1
// has already been read with its counted format when column 2 fails, so the equal live counts show
// that the half-read columns are deleted.
TEST(HeaderRecord, UnknownPaintFormatInAColumnRefusesTheWholeHeader)
{
    CHeader stored(false);
    FillStoredHeader(stored);
    const std::string bytes = ReplaceSame(StoreObject(stored), kCountingColumnName, "Test::CMissingColumnPaintFormat1");
    CHeader target(false);
    FillHeader(target, {{7, 10, true}});
    const std::string before = StoreObject(target);
    const int live = LivePaintFormats();
    EXPECT_EQ(CArchiveException::badSchema, LoadArchiveCause(bytes, [&](CArchive& ar) { target.Serialize(ar); }));
    EXPECT_EQ(ToHex(before), ToHex(StoreObject(target)));
    EXPECT_EQ(live, LivePaintFormats());
}

} // namespace
