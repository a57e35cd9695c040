// CColumn: defaults, width and visibility changes, listeners, destruction order and the column record;
// CSortInfo's record.
#include "grid/header/Column.h"

#include "HeaderTestSupport.h"

#include "common/base/Format.h"
#include "grid/header/SortInfo.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{

using namespace QxTest;
using Quorix::Common::CFormat;
using Quorix::Common::CFormatRegistry;
using Quorix::GUI::CColumn;
using Quorix::GUI::CSortInfo;

// Records the codes a column sends and, on ColumnDestroyed, how many counted paint formats were alive.
class CColumnRecorder : public CColumn::INotify
{
public:
    void OnColumnChanged(CColumn*, int code) override
    {
        codes.push_back(code);
        // The count has to be taken inside the notification, since the column deletes its formats
        // right afterwards and a later look would miss them.
        if (code == Quorix::GUI::ColumnDestroyed)
            liveAtDestroy = LivePaintFormats();
    }
    std::vector<int> codes;
    // Stays -1 unless a ColumnDestroyed arrives, which no real count can be mistaken for.
    int liveAtDestroy = -1;
};

// A value format that refuses to be stored.
class CUnstoredFormat : public CFormat
{
public:
    CUnstoredFormat() : CFormat(0) {}
    CFormat* Clone() const override { return new CUnstoredFormat; }
};

// The column most record tests use: every field set, a stored value format and both counting paint formats.
std::unique_ptr<CColumn> FullColumn()
{
    CFormat* format = CFormatRegistry::Create("Common::CLongFormat");
    // The column takes over the formats and deletes them. The numbers 11 and 12 tell the two paint
    // formats apart after a load.
    return std::unique_ptr<CColumn>(new CColumn(7, "Qty", 80, Quorix::GUI::AlignRight, true, 2, 3, format,
                                                new CCountingCellPaintFormat(11), new CCountingColumnPaintFormat(12),
                                                "count"));
}

TEST(Column, DefaultsAndConstructorArguments)
{
    CColumn plain;
    // A default CSortInfo names the same -2 as its column id.
    EXPECT_EQ(-2, plain.GetId());
    EXPECT_EQ("", plain.GetCaption());
    EXPECT_EQ(0, plain.GetWidth());
    EXPECT_EQ(Quorix::GUI::AlignLeft, plain.GetAlignment());
    EXPECT_EQ(-1, plain.GetImageIndex());
    EXPECT_EQ(-1, plain.GetHeaderImageIndex());
    EXPECT_EQ(nullptr, plain.GetFormat());
    EXPECT_EQ(nullptr, plain.GetCellPaintFormat());
    EXPECT_TRUE(plain.IsVisible());
    EXPECT_FALSE(plain.IsEditable());
    EXPECT_EQ(0, plain.GetImagePosition());

    std::unique_ptr<CColumn> full = FullColumn();
    EXPECT_EQ(7, full->GetId());
    EXPECT_EQ("Qty", full->GetCaption());
    EXPECT_EQ("count", full->GetDescription());
    EXPECT_EQ(80, full->GetWidth());
    EXPECT_EQ(Quorix::GUI::AlignRight, full->GetAlignment());
    EXPECT_TRUE(full->IsEditable());
    EXPECT_TRUE(full->IsVisible());

    // The constructor corrects a bad width to 0, whereas SetWidth refuses 0 and negative values
    // and keeps the old one. A width of 0 can thus come from construction but not from SetWidth.
    CColumn negative(1, "n", -15, 0, false, -1, -1, nullptr, nullptr, nullptr, "");
    EXPECT_EQ(0, negative.GetWidth()) << "a negative width from the constructor is taken as 0";
}

TEST(Column, WidthAndVisibilityChangesNotifyOnlyWhenTheyChange)
{
    struct Case
    {
        const char* name;
        int width;
        bool expected;
        std::vector<int> codes;
    };
    const Case cases[] = {
        {"zero is refused", 0, false, {}},
        {"negative is refused", -4, false, {}},
        {"the present width is accepted silently", 50, true, {}},
        {"one pixel is the smallest width", 1, true, {Quorix::GUI::ColumnWidthChanged}},
        {"a new width notifies", 120, true, {Quorix::GUI::ColumnWidthChanged}},
    };
    for (const Case& c : cases)
    {
        CColumn column(1, "a", 50, 1, false, -1, -1, nullptr, nullptr, nullptr, "");
        CColumnRecorder recorder;
        column.Advise(&recorder);
        // The result says whether the width is acceptable, not whether it changed: 50 on a column
        // of width 50 gives true with no notification.
        EXPECT_EQ(c.expected, column.SetWidth(c.width)) << c.name;
        EXPECT_EQ(c.expected ? c.width : 50, column.GetWidth()) << c.name;
        EXPECT_EQ(c.codes, recorder.codes) << c.name;
        // The recorder is declared after the column and so dies first. Left registered, it would
        // be called by the column's destructor when it no longer exists.
        column.Unadvise(&recorder);
    }

    CColumn column;
    CColumnRecorder recorder;
    column.Advise(&recorder);
    // A new column is visible, so this call changes nothing. Of the three calls only the first
    // SetVisible(false) is a change, hence a single code.
    column.SetVisible(true);
    column.SetVisible(false);
    column.SetVisible(false);
    EXPECT_FALSE(column.IsVisible());
    EXPECT_EQ(std::vector<int>{Quorix::GUI::ColumnVisibilityChanged}, recorder.codes);
    column.Unadvise(&recorder);
}

TEST(Column, ListenersAreAddedOnceAndRemovedCleanly)
{
    CColumn column(1, "a", 10, 1, false, -1, -1, nullptr, nullptr, nullptr, "");
    CColumnRecorder first;
    CColumnRecorder second;
    column.Advise(&first);
    // Were the listener stored twice, the first recorder would get the 5 two times. The null below
    // must not be stored either, as Notify would call through it.
    column.Advise(&first);
    column.Advise(nullptr);
    column.Advise(&second);
    column.Notify(5);
    column.Unadvise(&first);
    // Removing a listener that is already gone must do nothing, in particular not take the second
    // one away.
    column.Unadvise(&first);
    column.Notify(6);
    EXPECT_EQ((std::vector<int>{5}), first.codes);
    EXPECT_EQ((std::vector<int>{5, 6}), second.codes);
    column.Unadvise(&second);
}

TEST(Column, DestructionNotifiesBeforeTheFormatsGo)
{
    // The counter is shared by all tests of the process, so only differences from this value mean
    // anything.
    const int before = LivePaintFormats();
    // Declared outside the block so that it outlives the column and can hear of its destruction.
    CColumnRecorder recorder;
    {
        std::unique_ptr<CColumn> column = FullColumn();
        // Two, not three: the value format is not a counted paint format.
        EXPECT_EQ(before + 2, LivePaintFormats());
        column->Advise(&recorder);
    }
    EXPECT_EQ(std::vector<int>{Quorix::GUI::ColumnDestroyed}, recorder.codes);
    EXPECT_EQ(before + 2, recorder.liveAtDestroy) << "the formats must still exist while listeners hear of it";
    EXPECT_EQ(before, LivePaintFormats()) << "the column deletes both paint formats";
}

TEST(ColumnRecord, BytesOfAColumnWithoutFormats)
{
    CColumn column(7, "Qty", 80, Quorix::GUI::AlignRight, true, 2, 3, nullptr, new CUnversionedCellPaintFormat, nullptr,
                   "n");
    // Numbers are four bytes, low byte first, and each text has its length in front. The record
    // starts with version 1, id 7 and the caption; 50 is the width 80 in hexadecimal. The
    // alignment, both image indexes and the two flags follow, then the description. The closing
    // zeros stand where the value format and the two paint formats would be.
    const std::string expected = FromHex("01000000 07000000 03") + "Qty" +
                                 FromHex("50000000 02000000 02000000 03000000 01 01") + FromHex("01") + "n" +
                                 FromHex("00 00000000 00000000");
    EXPECT_EQ(ToHex(expected), ToHex(StoreObject(column)))
        << "no value format, and a paint format of version 0 is not stored";
}

TEST(ColumnRecord, RoundTripKeepsEveryField)
{
    std::unique_ptr<CColumn> original = FullColumn();
    const std::string bytes = StoreObject(*original);

    CColumn loaded;
    CColumnRecorder recorder;
    loaded.Advise(&recorder);
    // LoadArchiveCause gives -1 when the load raised no archive exception, otherwise the cause of
    // that exception.
    ASSERT_EQ(-1, LoadArchiveCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_TRUE(recorder.codes.empty()) << "loading does not notify";
    EXPECT_EQ(7, loaded.GetId());
    EXPECT_EQ("Qty", loaded.GetCaption());
    EXPECT_EQ("count", loaded.GetDescription());
    EXPECT_EQ(80, loaded.GetWidth());
    EXPECT_EQ(Quorix::GUI::AlignRight, loaded.GetAlignment());
    EXPECT_EQ(2, loaded.GetImageIndex());
    EXPECT_EQ(3, loaded.GetHeaderImageIndex());
    EXPECT_TRUE(loaded.IsEditable());
    ASSERT_NE(nullptr, loaded.GetFormat());
    EXPECT_EQ("Common::CLongFormat", loaded.GetFormat()->GetClassName());
    // The cast proves that the load created the right class again, and the 11 that its own data
    // was read too.
    CCountingCellPaintFormat* cell = dynamic_cast<CCountingCellPaintFormat*>(loaded.GetCellPaintFormat());
    ASSERT_NE(nullptr, cell);
    EXPECT_EQ(11, cell->m_value);
    CCountingColumnPaintFormat* head = dynamic_cast<CCountingColumnPaintFormat*>(loaded.GetColumnPaintFormat());
    ASSERT_NE(nullptr, head);
    EXPECT_EQ(12, head->m_value);
    // Storing the loaded column again also covers what is not compared one by one above, such as
    // the visibility.
    EXPECT_EQ(ToHex(bytes), ToHex(StoreObject(loaded)));
    loaded.Unadvise(&recorder);
}

TEST(ColumnRecord, FormatsThatAreNotStoredLoadAsNone)
{
    CColumn column(4, "x", 10, 1, false, -1, -1, new CUnstoredFormat, new CUnversionedCellPaintFormat, nullptr, "");
    // The target starts with all three formats, so a load that merely skipped the missing ones
    // would leave the old formats behind.
    CColumn loaded(9, "old", 5, 1, false, -1, -1, CFormatRegistry::Create("Common::CLongFormat"),
                   new CCountingCellPaintFormat, new CCountingColumnPaintFormat, "");
    // Taken when the target already has its two counted paint formats, hence the drop by 2 after
    // the load.
    const int before = LivePaintFormats();
    ASSERT_EQ(-1, LoadArchiveCause(StoreObject(column), [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(nullptr, loaded.GetFormat());
    EXPECT_EQ(nullptr, loaded.GetCellPaintFormat());
    EXPECT_EQ(nullptr, loaded.GetColumnPaintFormat());
    EXPECT_EQ(before - 2, LivePaintFormats()) << "the formats the column had are deleted";
}

TEST(ColumnRecord, UnknownValueFormatClassIsSkipped)
{
    // Both names are 19 characters long, so the stored length and everything behind the name stay
    // valid and only the class is unknown.
    const std::string bytes = ReplaceSame(StoreObject(*FullColumn()), "Common::CLongFormat", "Common::CNoSuchForm");
    // Makes sure the name was really replaced; an untouched record would not test the unknown
    // class at all.
    ASSERT_NE(std::string::npos, bytes.find("Common::CNoSuchForm"));
    CColumn loaded;
    ASSERT_EQ(-1, LoadArchiveCause(bytes, [&](CArchive& ar) { loaded.Serialize(ar); }));
    EXPECT_EQ(nullptr, loaded.GetFormat());
    // An unknown value format is tolerated, unlike an unknown paint format class, which fails the
    // load with badSchema in the next test.
    CCountingCellPaintFormat* cell = dynamic_cast<CCountingCellPaintFormat*>(loaded.GetCellPaintFormat());
    ASSERT_NE(nullptr, cell) << "the unknown format's data was skipped, the rest read in place";
    EXPECT_EQ(11, cell->m_value);
}

// Every failing load must leave the target column exactly as it was and free what it created.
TEST(ColumnRecord, FailedLoadsLeaveTheColumnUnchanged)
{
    const std::string full = StoreObject(*FullColumn());
    struct Case
    {
        std::string name;
        std::string bytes;
        int cause;
    };
    std::vector<Case> cases = {
        {"newer version", FromHex("02000000") + full.substr(4), CArchiveException::badSchema},
        {"unknown cell paint format class", ReplaceSame(full, kCountingCellName, "Test::CMissingCellPaintFormat1"),
         CArchiveException::badSchema},
        {"unknown column paint format class",
         ReplaceSame(full, kCountingColumnName, "Test::CMissingColumnPaintFormat1"), CArchiveException::badSchema},
    };
    // Each proper prefix is tried, from no bytes at all to one byte short. The full length is left
    // out because it would load.
    for (size_t cut = 0; cut < full.size(); ++cut)
        cases.push_back(
            {"cut after " + std::to_string(cut) + " bytes", full.substr(0, cut), CArchiveException::endOfFile});

    for (const Case& c : cases)
    {
        // Its values differ from the stored column's, so a field assigned before the failure shows
        // in the bytes. Its own paint format, holding 5, must not be deleted early.
        CColumn target(3, "keep", 33, Quorix::GUI::AlignCenter, false, 1, 1, nullptr, new CCountingCellPaintFormat(5),
                       nullptr, "d");
        const std::string before = StoreObject(target);
        const int live = LivePaintFormats();
        EXPECT_EQ(c.cause, LoadArchiveCause(c.bytes, [&](CArchive& ar) { target.Serialize(ar); })) << c.name;
        EXPECT_EQ(ToHex(before), ToHex(StoreObject(target))) << c.name;
        // A late cut can come after a paint format has already been created, and the failing load
        // has to delete it again.
        EXPECT_EQ(live, LivePaintFormats()) << c.name << ": nothing created by the load may survive it";
    }
}

TEST(ColumnRecord, VersionZeroReadsNothingMore)
{
    CColumn target(3, "keep", 33, 1, false, -1, -1, nullptr, nullptr, nullptr, "");
    const std::string before = StoreObject(target);
    CArchive* seen = nullptr;
    EXPECT_EQ(-1, LoadArchiveCause(FromHex("00000000 FF"),
                                   [&](CArchive& ar)
                                   {
                                       target.Serialize(ar);
                                       // Only shows that the lambda got past Serialize, so the
                                       // checks in it really ran; the pointer is not used
                                       // afterwards.
                                       seen = &ar;
                                       BYTE next = 0;
                                       ar >> next;
                                       EXPECT_EQ(0xFF, next) << "the byte after the version is left for the caller";
                                   }));
    EXPECT_NE(nullptr, seen);
    EXPECT_EQ(ToHex(before), ToHex(StoreObject(target)));
}

TEST(SortInfoRecord, RoundTripAndRefusals)
{
    CSortInfo level(12, true);
    const std::string bytes = StoreArchive([&](CArchive& ar) { level.Serialize(ar); });
    // Version 1, then the column id 12 as 0C in four bytes, low byte first, then one byte for
    // descending.
    EXPECT_EQ("01 00 00 00 0C 00 00 00 01", ToHex(bytes));

    struct Case
    {
        const char* name;
        std::string bytes;
        int cause;
        CSortInfo expected;
    };
    // Three of the four cases expect 5 and ascending, the values each target starts with. The last
    // record ends inside the column id, so no part of that id may reach the target.
    const Case cases[] = {
        {"stored level", bytes, -1, CSortInfo(12, true)},
        {"version 2 is refused", FromHex("02000000 0C000000 01"), CArchiveException::badSchema, CSortInfo(5, false)},
        {"version 0 reads nothing more", FromHex("00000000"), -1, CSortInfo(5, false)},
        {"cut short", FromHex("01000000 0C00"), CArchiveException::endOfFile, CSortInfo(5, false)},
    };
    for (const Case& c : cases)
    {
        CSortInfo target(5, false);
        EXPECT_EQ(c.cause, LoadArchiveCause(c.bytes, [&](CArchive& ar) { target.Serialize(ar); })) << c.name;
        EXPECT_EQ(c.expected.m_columnId, target.m_columnId) << c.name;
        EXPECT_EQ(c.expected.m_descending, target.m_descending) << c.name;
    }
    CSortInfo missing;
    EXPECT_EQ(-2, missing.m_columnId);
    EXPECT_FALSE(missing.m_descending);
}

} // namespace
