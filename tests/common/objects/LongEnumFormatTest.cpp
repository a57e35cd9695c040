// The enumeration format: text by item, parsing in the order of addition, the item list, and its record
// with the checks a restored record gets.
#include "common/objects/LongEnumFormat.h"

#include "SampleObjects.h"
#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <memory>

using namespace Quorix::Common;
using namespace QxObjectsTest;

namespace
{

const EnumItem kStatusItems[] = {{0, "Ordered"}, {1, "Payed"}, {2, "Refunded"}, {3, "Cancelled"}};

// Joins the items as value=text with blanks between them, in the order GetItems delivers. One
// comparison thus checks values, texts and order together: 5 "X" followed by 2 "b" gives "5=X
// 2=b", and an empty table gives "".
std::string Listed(const CLongEnumFormat& format)
{
    CLongEnumFormat::ItemList items;
    format.GetItems(items);
    std::string text;
    for (const auto& item : items)
        text += (text.empty() ? "" : " ") + std::to_string(item.first) + "=" + item.second;
    return text;
}

TEST(LongEnumFormat, FormatsAndParsesByItemText)
{
    CLongEnumFormat format(kStatusItems, 4);
    EXPECT_EQ(TypeLong, format.GetType());
    EXPECT_TRUE(format.IsEnumFormat());
    EXPECT_FALSE(format.IsDateTimeFormat());

    struct FormatCase
    {
        long value;
        const char* expected;
    };
    // A value without an item formats as the empty text, not as its number, and that goes for
    // negative values too.
    const FormatCase formatCases[] = {{2, "Refunded"}, {0, "Ordered"}, {7, ""}, {-1, ""}};
    for (const FormatCase& c : formatCases)
    {
        EXPECT_EQ(c.expected, format.FormatLongStl(c.value, nullptr)) << c.value;
        EXPECT_EQ(CString(c.expected), format.FormatLongMfc(c.value, nullptr)) << c.value;
    }

    struct ParseCase
    {
        const char* name;
        const char* text;
        bool accepted;
        long expected;
    };
    // No item has the value 99, so finding it after a refused parse shows that the output argument
    // was left alone.
    const long kUntouched = 99;
    const ParseCase parseCases[] = {
        {"item text", "Payed", true, 1},
        {"letter case counts", "payed", false, kUntouched},
        {"leading blank", " Payed", false, kUntouched},
        {"trailing blank", "Payed ", false, kUntouched},
        {"empty text without an empty item", "", false, kUntouched},
    };
    for (const ParseCase& c : parseCases)
    {
        // Each string kind gets an output of its own, so a result from one parse cannot hide a
        // missing result from the other.
        long stl = kUntouched;
        long mfc = kUntouched;
        EXPECT_EQ(c.accepted, format.ParseLongStl(c.text, stl, nullptr)) << c.name;
        EXPECT_EQ(c.accepted, format.ParseLongMfc(CString(c.text), mfc, nullptr)) << c.name;
        EXPECT_EQ(c.expected, stl) << c.name;
        EXPECT_EQ(c.expected, mfc) << c.name;
    }

    EXPECT_EQ("Refunded", format.FormatStl(CValue(2L), nullptr));
    // Item 2 exists, yet the unsigned value gives the empty text: the type held by the CValue is
    // checked, not just its number.
    EXPECT_EQ("", format.FormatStl(CValue(2UL), nullptr)) << "only long values";
    // Parsing into a CValue sets its type along with the number, so the caller need not prepare it
    // as a long.
    CValue parsed;
    EXPECT_TRUE(format.ParseStl("Cancelled", parsed, nullptr));
    EXPECT_EQ(TypeLong, parsed.GetType());
    EXPECT_EQ(3, parsed.GetLong());
}

TEST(LongEnumFormat, TableKeepsTheFirstTextOfARepeatedValue)
{
    // Of the two texts for 1, "A" stays and "B" is dropped. The null text for 2 is stored as an
    // empty one, which makes it equal to the text of 3.
    const EnumItem repeated[] = {{1, "A"}, {1, "B"}, {2, nullptr}, {3, ""}};
    CLongEnumFormat format(repeated, 4);
    EXPECT_EQ("1=A 2= 3=", Listed(format));
    // A repeated value makes the result false, though the constructor above, which has no result
    // to give, still builds a usable table from the same items.
    EXPECT_FALSE(format.InitItems(repeated, 4));
    EXPECT_TRUE(format.InitItems(kStatusItems, 4));
    EXPECT_EQ("0=Ordered 1=Payed 2=Refunded 3=Cancelled", Listed(format)) << "InitItems replaces the table";
    // A null array means an empty table whatever the count says. The call succeeds and removes the
    // four items set before.
    EXPECT_TRUE(format.InitItems(nullptr, 3));
    EXPECT_EQ("", Listed(format));

    // A fresh format is needed here because the one above has just been emptied.
    CLongEnumFormat withEmpty(repeated, 4);
    long value = 0;
    EXPECT_TRUE(withEmpty.ParseLongStl("", value, nullptr));
    EXPECT_EQ(2, value) << "two items with the empty text parse to the one added first";
}

TEST(LongEnumFormat, AddsRemovesAndListsItemsInTheOrderOfAddition)
{
    CLongEnumFormat format;
    // GetItems appends to the caller's list, so this pair has to survive both the call on the
    // empty format and the later one. With three items added the list grows to 1 + 3 = 4.
    CLongEnumFormat::ItemList items = {{-5, "kept"}};
    EXPECT_FALSE(format.GetItems(items));
    EXPECT_EQ(1u, items.size());

    EXPECT_TRUE(format.AddItem(5, "X"));
    // A taken value is refused and keeps its text. Changing a text means removing the item first
    // and adding it again.
    EXPECT_FALSE(format.AddItem(5, "Y"));
    EXPECT_EQ("X", format.FormatLongStl(5, nullptr));
    EXPECT_TRUE(format.AddItem(2, "b"));
    EXPECT_TRUE(format.AddItem(1, "a"));
    EXPECT_TRUE(format.GetItems(items));
    ASSERT_EQ(4u, items.size());
    EXPECT_EQ(-5, items[0].first) << "the caller's pairs stay in front";
    EXPECT_EQ("5=X 2=b 1=a", Listed(format));

    EXPECT_TRUE(format.RemoveItem(5));
    EXPECT_FALSE(format.RemoveItem(5));
    EXPECT_EQ("2=b 1=a", Listed(format));
    EXPECT_EQ("", format.FormatLongStl(5, nullptr));
    // Removing an item gives up its place in the order as well. 5 was first before, and after
    // being added again it comes last.
    EXPECT_TRUE(format.AddItem(5, "Z"));
    EXPECT_EQ("2=b 1=a 5=Z", Listed(format));
}

TEST(LongEnumFormat, ReadingAnItemTextNeverAddsAnItem)
{
    CLongEnumFormat format(kStatusItems, 4);
    EXPECT_EQ("Payed", format.GetItemText(1));
    // A lookup that inserted missing keys, as operator[] of std::map does, would leave a 9 with an
    // empty text behind. The list and the parse of "" below would both reveal it.
    EXPECT_EQ("", format.GetItemText(9));
    EXPECT_EQ("0=Ordered 1=Payed 2=Refunded 3=Cancelled", Listed(format));
    long value = -1;
    EXPECT_FALSE(format.ParseLongStl("", value, nullptr));
}

TEST(LongEnumFormat, CopiesHaveTablesOfTheirOwn)
{
    CLongEnumFormat format(kStatusItems, 2);
    std::unique_ptr<CFormat> clone(format.Clone());
    CLongEnumFormat* enumClone = dynamic_cast<CLongEnumFormat*>(clone.get());
    ASSERT_NE(nullptr, enumClone);
    // Independence is checked in both directions: an addition to the clone must not reach the
    // original, and a removal from the original must not reach the copy made before it.
    EXPECT_TRUE(enumClone->AddItem(7, "seven"));
    EXPECT_EQ("0=Ordered 1=Payed 7=seven", Listed(*enumClone));
    EXPECT_EQ("0=Ordered 1=Payed", Listed(format));
    CLongEnumFormat copy(format);
    format.RemoveItem(0);
    EXPECT_EQ("0=Ordered 1=Payed", Listed(copy));
}

TEST(LongEnumFormat, RecordListsTheOrderThenTheItemsByValue)
{
    CLongEnumFormat format;
    format.AddItem(2, "b");
    format.AddItem(1, "a");
    CSerializer store(0);
    store.SerializeFormat(format);
    // All numbers are four bytes, lowest byte first: version 1, order count 2, the values 2 and 1,
    // item count 2. Then each item follows with its value, text length 1, the character and a zero
    // byte. That makes 20 bytes up to the item count and 10 for each item, 40 in all.
    const std::string expected = "01 00 00 00 02 00 00 00 02 00 00 00 01 00 00 00 02 00 00 00 "
                                 "01 00 00 00 01 00 00 00 61 00 02 00 00 00 01 00 00 00 62 00";
    EXPECT_EQ(expected, StoredHex(store));
    EXPECT_EQ(40, store.GetSize());

    // The target starts with other items, so a load that merged instead of replacing would show
    // them in the list.
    CLongEnumFormat restored(kStatusItems, 4);
    CSerializer load(1);
    LoadHex(load, expected);
    load.SerializeFormat(restored);
    EXPECT_EQ("2=b 1=a", Listed(restored));
    EXPECT_EQ("a", restored.FormatLongStl(1, nullptr));

    CLongEnumFormat emptyText;
    emptyText.AddItem(4, "");
    CSerializer storeEmpty(0);
    storeEmpty.SerializeFormat(emptyText);
    // An empty text is stored as length 0 alone, with no zero byte after it, which gives six
    // numbers and 24 bytes.
    EXPECT_EQ("01 00 00 00 01 00 00 00 04 00 00 00 01 00 00 00 04 00 00 00 00 00 00 00", StoredHex(storeEmpty));
}

TEST(LongEnumFormat, RestoredRecordIsMadeConsistent)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        const char* expectedList;
    };
    // The order list and the items are reconciled after loading. Order 1, 2, 1 becomes 1, 2; a
    // listed 5 without an item gets an empty text; an unlisted 1 goes to the end. For an item
    // stored twice the later text wins, unlike AddItem, which keeps the first.
    const Case cases[] = {
        {"value listed twice is kept once",
         "01 00 00 00 03 00 00 00 01 00 00 00 02 00 00 00 01 00 00 00 "
         "02 00 00 00 01 00 00 00 01 00 00 00 61 00 02 00 00 00 01 00 00 00 62 00",
         "1=a 2=b"},
        {"listed value without an item shows the empty text",
         "01 00 00 00 02 00 00 00 05 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 01 00 00 00 61 00", "5= 1=a"},
        {"item that is not listed joins the end",
         "01 00 00 00 01 00 00 00 02 00 00 00 "
         "02 00 00 00 01 00 00 00 01 00 00 00 61 00 02 00 00 00 01 00 00 00 62 00",
         "2=b 1=a"},
        {"item stored twice keeps the later text",
         "01 00 00 00 01 00 00 00 01 00 00 00 "
         "02 00 00 00 01 00 00 00 01 00 00 00 61 00 01 00 00 00 01 00 00 00 7A 00",
         "1=z"},
        {"version 0 keeps the table", "00 00 00 00", "0=Ordered 1=Payed"},
    };
    for (const Case& c : cases)
    {
        // The table starts with two items because the version 0 case must find them unchanged,
        // while every other record must replace them.
        CLongEnumFormat format(kStatusItems, 2);
        CSerializer load(1);
        LoadHex(load, c.bytes);
        load.SerializeFormat(format);
        EXPECT_EQ(c.expectedList, Listed(format)) << c.name;
    }
}

TEST(LongEnumFormat, DamagedRecordIsRefusedAndTheTableKept)
{
    struct Case
    {
        const char* name;
        const char* bytes;
    };
    // FF FF FF FF reads as -1 and FE FF FF FF as -2. FF FF FF 7F is 2147483647, far more than the
    // few bytes that follow could hold.
    const Case cases[] = {
        {"negative order count", "01 00 00 00 FF FF FF FF"},
        {"negative item count", "01 00 00 00 00 00 00 00 FE FF FF FF"},
        {"order count beyond the data", "01 00 00 00 FF FF FF 7F 01 00 00 00"},
        {"item count beyond the data", "01 00 00 00 00 00 00 00 FF FF FF 7F 01 00 00 00 00 00 00 00"},
        {"text length beyond the data", "01 00 00 00 00 00 00 00 01 00 00 00 01 00 00 00 FF FF FF 7F 61 00"},
    };
    for (const Case& c : cases)
    {
        CLongEnumFormat format(kStatusItems, 2);
        CSerializer load(1);
        LoadHex(load, c.bytes);
        EXPECT_THROW(load.SerializeFormat(format), CSerializer::SerializationException) << c.name;
        // A load that fails part way must not leave a half-filled table. In the last case the
        // order and an item value precede the bad length, yet the old items remain.
        EXPECT_EQ("0=Ordered 1=Payed", Listed(format)) << c.name;
    }

    CLongEnumFormat format(kStatusItems, 2);
    CSerializer load(1);
    LoadHex(load, "02 00 00 00");
    // The message is compared as well as the type, hence the explicit catch. Without ADD_FAILURE
    // the test would pass when nothing is thrown.
    try
    {
        load.SerializeFormat(format);
        ADD_FAILURE() << "a newer record must be refused";
    }
    catch (const CSerializer::BadVersionException& error)
    {
        EXPECT_STREQ("CLongEnumFormat doesn't support current version and can't be deserialized.", error.what());
    }
    EXPECT_EQ("0=Ordered 1=Payed", Listed(format));
}

TEST(LongEnumFormat, IsCreatedByItsClassName)
{
    // The registered name carries the "Common::" prefix, and the caller owns the created format.
    std::unique_ptr<CFormat> created(CFormatRegistry::Create("Common::CLongEnumFormat"));
    ASSERT_NE(nullptr, created);
    EXPECT_TRUE(created->IsEnumFormat());
    EXPECT_TRUE(created->IsSerializable());
    EXPECT_EQ("Common::CLongEnumFormat", created->GetClassName());
    EXPECT_EQ(CLongEnumFormat::StaticClassName(), created->GetClassName());
    // A format created by name starts without items. The cast to a reference throws std::bad_cast
    // if the class is a different one.
    EXPECT_EQ("", Listed(dynamic_cast<CLongEnumFormat&>(*created)));
}

} // namespace
