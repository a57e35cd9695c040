// Option records: defaults, copies, the archive records and their version rule, and the grid's set operations.
#include "GridFixture.h"

#include "grid/options/DragOptions.h"
#include "grid/options/DropPosition.h"
#include "grid/options/PasteOptions.h"
#include "grid/options/TooltipOptions.h"
#include "mfc/afxobj.h"

#include <functional>
#include <vector>

using namespace Quorix::GUI;

namespace
{

// Checks the option records through the bytes they write and read, and then how a grid takes them
// over. Store and Load run a record's Serialize against a memory file, and WithVersion puts the
// version number in front of a body written out by hand. The drag tests share kDragFields, whose
// order is also the byte order of the record, so an index there names the same field in the
// getters, the defaults and the stored bytes.
typedef std::vector<BYTE> Bytes;

// The record is taken by non-const reference because the same Serialize call also loads. The
// archive lives in an inner scope and is closed there, so its buffer has reached the file before
// the length is read.
template<class Record> Bytes Store(Record& record)
{
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        record.Serialize(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Loads bytes into the record; the archive exception's cause, or -1 when none was thrown.
template<class Record> int Load(Record& record, Bytes bytes)
{
    // The file works directly on the buffer of bytes and does not own it. The parameter is a copy,
    // so the caller's data stays as it was and the buffer outlives both file and archive.
    CMemFile file(bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        record.Serialize(ar);
    }
    catch (CArchiveException* exception)
    {
        // The cause is copied out first, because Delete may free the exception object. The -1 for
        // success can't be confused with a cause, as those start at 0.
        const int cause = exception->m_cause;
        exception->Delete();
        return cause;
    }
    return -1;
}

// Writes the version as four bytes, lowest first: 1 becomes 01 00 00 00, the way the archive
// stores an int on this platform.
Bytes WithVersion(int version, Bytes body)
{
    Bytes bytes = {static_cast<BYTE>(version), static_cast<BYTE>(version >> 8), static_cast<BYTE>(version >> 16),
                   static_cast<BYTE>(version >> 24)};
    bytes.insert(bytes.end(), body.begin(), body.end());
    return bytes;
}

struct DragField
{
    const char* name;
    std::function<DWORD(const CDragOptions&)> get;
    DWORD defaultValue;
};

// The order matters. Entries 0 to 14 are the switches in the order of their stored bytes and entry
// 15 is the colour; InvertedDragRecord and the setter test both count on these positions, so a new
// field must go where the record stores it.
const DragField kDragFields[] = {
    {"drag fixed", [](const CDragOptions& o) { return DWORD(o.CanDragFixedRows()); }, 1},
    {"drag scrolling", [](const CDragOptions& o) { return DWORD(o.CanDragScrollingRows()); }, 1},
    {"drag children", [](const CDragOptions& o) { return DWORD(o.DragsChildren()); }, 1},
    {"drag filtered", [](const CDragOptions& o) { return DWORD(o.DragsFilteredChildren()); }, 1},
    {"drop fixed", [](const CDragOptions& o) { return DWORD(o.CanDropOnFixed()); }, 1},
    {"drop scrolling", [](const CDragOptions& o) { return DWORD(o.CanDropOnScrolling()); }, 1},
    {"copy within", [](const CDragOptions& o) { return DWORD(o.CanCopyWithinGrid()); }, 0},
    {"move within", [](const CDragOptions& o) { return DWORD(o.CanMoveWithinGrid()); }, 1},
    {"copy from other", [](const CDragOptions& o) { return DWORD(o.CanCopyFromOtherGrid()); }, 0},
    {"move from other", [](const CDragOptions& o) { return DWORD(o.CanMoveFromOtherGrid()); }, 0},
    {"other process", [](const CDragOptions& o) { return DWORD(o.CanDropFromOtherProcess()); }, 0},
    {"drag image", [](const CDragOptions& o) { return DWORD(o.ShowsDragImage()); }, 0},
    {"into row", [](const CDragOptions& o) { return DWORD(o.CanDropIntoRow()); }, 0},
    {"keep level", [](const CDragOptions& o) { return DWORD(o.KeepsLevel()); }, 1},
    {"keep parent", [](const CDragOptions& o) { return DWORD(o.KeepsParent()); }, 0},
    {"marker", [](const CDragOptions& o) { return DWORD(o.GetMarkerColor()); }, RGB(32, 128, 223)},
};

// Every field differs from its default: the fifteen switches inverted, another colour.
Bytes InvertedDragRecord()
{
    // A switch with default 1 is written as 0 and the other way round. The colour bytes 11 22 33
    // 00 read back as RGB(0x11, 0x22, 0x33), since red is the lowest byte.
    Bytes body;
    for (int i = 0; i < 15; ++i)
        body.push_back(kDragFields[i].defaultValue ? 0 : 1);
    body.insert(body.end(), {0x11, 0x22, 0x33, 0x00});
    return WithVersion(1, body);
}

void ExpectDragEqual(const CDragOptions& expected, const CDragOptions& actual, const char* how)
{
    for (const DragField& field : kDragFields)
        EXPECT_EQ(field.get(expected), field.get(actual)) << how << ": " << field.name;
}

} // namespace

TEST(DragOptions, DefaultsAndRecordLayout)
{
    CDragOptions options;
    for (const DragField& field : kDragFields)
        EXPECT_EQ(field.defaultValue, field.get(options)) << field.name;
    // 23 bytes in all: four for the version, one for each of the fifteen switches and four for the
    // colour. 20 80 DF is 32, 128, 223, the default marker colour.
    const Bytes expected = WithVersion(1, {1, 1, 1, 1, 1, 1, 0, 1, 0, 0, 0, 0, 0, 1, 0, 0x20, 0x80, 0xDF, 0x00});
    EXPECT_EQ(expected, Store(options));
}

// Starting from a record in which every field differs from its default means that a field left out
// of a copy would show up with its default value.
TEST(DragOptions, CopiesAndAssignmentsCarryAllSixteenFields)
{
    CDragOptions loaded;
    ASSERT_EQ(-1, Load(loaded, InvertedDragRecord()));
    EXPECT_EQ(RGB(0x11, 0x22, 0x33), loaded.GetMarkerColor());
    EXPECT_FALSE(loaded.CanDragFixedRows());
    const CDragOptions copied(loaded);
    ExpectDragEqual(loaded, copied, "copy");
    CDragOptions assigned;
    assigned = loaded;
    ExpectDragEqual(loaded, assigned, "assignment");
    EXPECT_EQ(InvertedDragRecord(), Store(assigned));
}

TEST(DragOptions, SettersChangeOnlyTheirField)
{
    struct Case
    {
        const char* name;
        std::function<void(CDragOptions&)> set;
        int field;
    } const kCases[] = {
        {"scrolling", [](CDragOptions& o) { o.SetDragScrollingRows(false); }, 1},
        {"drop scrolling", [](CDragOptions& o) { o.SetDropOnScrolling(false); }, 5},
        {"copy within", [](CDragOptions& o) { o.SetCopyWithinGrid(true); }, 6},
        {"move within", [](CDragOptions& o) { o.SetMoveWithinGrid(false); }, 7},
        {"copy other", [](CDragOptions& o) { o.SetCopyFromOtherGrid(true); }, 8},
        {"move other", [](CDragOptions& o) { o.SetMoveFromOtherGrid(true); }, 9},
        {"process", [](CDragOptions& o) { o.SetDropFromOtherProcess(true); }, 10},
        {"image", [](CDragOptions& o) { o.SetShowDragImage(true); }, 11},
        {"into row", [](CDragOptions& o) { o.SetDropIntoRow(true); }, 12},
    };
    for (const Case& c : kCases)
    {
        CDragOptions options;
        c.set(options);
        // All sixteen fields are read after each single setter call. For "copy within", field 6
        // must turn from 0 to 1 while the other fifteen keep their defaults.
        for (int i = 0; i < 16; ++i)
        {
            const DWORD expected = i == c.field ? !kDragFields[i].defaultValue : kDragFields[i].defaultValue;
            EXPECT_EQ(expected, kDragFields[i].get(options)) << c.name << ": " << kDragFields[i].name;
        }
    }
}

// The stored form is a version, eleven one-byte switches and three four-byte numbers, 27 bytes
// together. The same object is used for the loads that follow, so each check starts from the
// values the first load left.
TEST(PasteOptions, DefaultsRecordAndVersionRule)
{
    CPasteOptions options;
    const Bytes defaults = WithVersion(1, {1, 1, 1, 1, 1, 1, 1, 1, 1, 1, 0, 3, 0, 0, 0, 3, 0, 0, 0, 3, 0, 0, 0});
    EXPECT_EQ(defaults, Store(options));

    // The switches mostly alternate and the numbers are 0, 1 and 2, all different, so two numbers
    // read in the wrong order would be noticed.
    const Bytes changed = WithVersion(1, {0, 1, 0, 1, 0, 1, 0, 1, 0, 1, 1, 0, 0, 0, 0, 1, 0, 0, 0, 2, 0, 0, 0});
    ASSERT_EQ(-1, Load(options, changed));
    EXPECT_FALSE(options.CanCopyFixedRows());
    EXPECT_TRUE(options.HandsImporterToFormats());
    EXPECT_EQ(0, options.GetPositionMode());
    EXPECT_EQ(1, options.GetVisibleAfterPaste());
    EXPECT_EQ(2, options.GetFocusAfterPaste());

    // The body is empty, yet the cause is badSchema and not endOfFile: the version is judged
    // before any field is read.
    EXPECT_EQ(CArchiveException::badSchema, Load(options, WithVersion(2, {})));
    EXPECT_EQ(changed, Store(options)) << "a newer version changes nothing";
    // Three bytes would be too few for a version 1 body, but no exception comes: for version 0 the
    // fields are not read.
    EXPECT_EQ(-1, Load(options, WithVersion(0, {1, 1, 1})));
    EXPECT_EQ(changed, Store(options)) << "version 0 keeps the values";
    // Two bytes short, the record ends in the middle of its last number, so the load fails with
    // endOfFile.
    Bytes cut(changed.begin(), changed.end() - 2);
    EXPECT_EQ(CArchiveException::endOfFile, Load(options, cut));
    EXPECT_EQ(changed, Store(options)) << "a record cut short changes nothing";
    CPasteOptions fresh;
    fresh = options;
    EXPECT_EQ(changed, Store(fresh));
}

TEST(TooltipOptions, StoresColoursAsNumbersAndDefaults)
{
    CTooltipOptions options;
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), options.GetBackColor());
    EXPECT_EQ(GetSysColor(COLOR_INFOTEXT), options.GetTextColor());
    EXPECT_EQ(GetSysColor(COLOR_ACTIVEBORDER), options.GetBorderColor());
    EXPECT_EQ(500, options.GetHoverTime());
    EXPECT_EQ(10000, options.GetDuration());
    EXPECT_EQ(0, options.GetOffset().x);
    EXPECT_EQ(1, options.GetPadding().cy);
    EXPECT_EQ(0, options.GetPlacement());
    EXPECT_EQ(1, options.GetShowAfterHover());

    const Bytes bytes = Store(options);
    // Asserted before the bytes are indexed below.
    ASSERT_EQ(48u, bytes.size());
    const DWORD storedBack = bytes[4] | (bytes[5] << 8) | (bytes[6] << 16) | (bytes[7] << 24);
    EXPECT_EQ(GetSysColor(COLOR_INFOBK), storedBack) << "the colour itself, not its index";

    // The hover time starts at byte 16, where the default 500 is stored as F4 01 00 00. Replacing
    // the two low bytes with C8 00 gives 200.
    Bytes changed = bytes;
    changed[16] = 0xC8; // hover time 200
    changed[17] = 0x00;
    CTooltipOptions loaded;
    ASSERT_EQ(-1, Load(loaded, changed));
    EXPECT_EQ(200, loaded.GetHoverTime());
    loaded.SetHoverTime(700);
    EXPECT_EQ(700, CTooltipOptions(loaded).GetHoverTime());
    EXPECT_EQ(CArchiveException::badSchema, Load(loaded, WithVersion(2, {})));
}

TEST(DropPosition, DefaultNamesNothing)
{
    const CDropPosition none;
    EXPECT_EQ(0, none.GetList());
    EXPECT_EQ(-1, none.GetIndex());
    EXPECT_TRUE(none.IsAfter());
    EXPECT_EQ(-1, none.GetParentIndex());
    // None of these values equals its default, so a field missing from the copy would be noticed.
    CDropPosition copy(2, 5, false, 3);
    const CDropPosition other = copy;
    EXPECT_EQ(2, other.GetList());
    EXPECT_EQ(5, other.GetIndex());
    EXPECT_FALSE(other.IsAfter());
    EXPECT_EQ(3, other.GetParentIndex());
}

TEST(GridOptions, SetOperationsAssignIntoTheGridsOwnRecords)
{
    CGrid grid;
    CDragOptions drag;
    ASSERT_EQ(-1, Load(drag, InvertedDragRecord()));
    // The address is kept to show that SetDragOptions copies values into the grid's own record; a
    // pointer obtained earlier stays usable and sees the new values.
    CDragOptions* own = grid.GetDragOptions();
    grid.SetDragOptions(drag);
    EXPECT_EQ(own, grid.GetDragOptions()) << "the record is assigned, not replaced";
    ExpectDragEqual(drag, *grid.GetDragOptions(), "grid");

    CTooltipOptions tooltip;
    tooltip.SetHoverTime(123);
    grid.SetTooltipOptions(tooltip);
    EXPECT_EQ(123, grid.GetTooltipOptions()->GetHoverTime());
    // Cell tooltips and in-place tooltips have separate records: setting the first to 123 leaves
    // the second at its default of 500 until it is set itself.
    EXPECT_EQ(500, grid.GetInPlaceTooltipOptions()->GetHoverTime());
    grid.SetInPlaceTooltipOptions(tooltip);
    EXPECT_EQ(123, grid.GetInPlaceTooltipOptions()->GetHoverTime());

    CPasteOptions paste;
    grid.SetPasteOptions(paste);
    EXPECT_TRUE(grid.GetPasteOptions()->CanPasteWithoutFocus());
}
