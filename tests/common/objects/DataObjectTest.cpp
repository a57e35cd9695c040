// Data objects: access by field id, exact value conversion, text through formats, the object record,
// sinks and their unlocking rule, destruction notifications, and a class with two bases.
#include "common/objects/DataObject.h"

#include "SampleObjects.h"
#include "common/objects/Field.h"
#include "common/objects/FieldMap.h"
#include "common/numeric/FloatFormat.h"
#include "common/objects/LongEnumFormat.h"
#include "common/base/Serializer.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <sstream>
#include <stdexcept>
#include <thread>

using namespace Quorix::Common;
using namespace QxObjectsTest;

namespace
{

// Drives data objects through their public access by field id and checks three things after each
// access: the returned result, the stored member, and whether the setter or a sink was called.
// CSample counts setter calls, so a refused write can be told from one that stored an equal value.
// CRecordingSink logs its calls and can run a callback, which lets the later tests change the sink
// list, throw, or start a thread from inside a notification. Table tests that modify an object
// build a fresh one per row, so counts and values do not carry over. A sink must outlive its
// object or be removed from it first.
const std::chrono::seconds kDeadlockDeadline(20);

// Names the type number as well as the text, because two values of different types can print
// alike, such as a long 1 and a short 1, and the text alone would not explain a failed IsEqual.
std::string Describe(const CValue& value)
{
    return "type " + std::to_string(value.GetType()) + " text '" +
           CFormat::GetDefaultFormat(value.GetType())->FormatStl(value, nullptr) + "'";
}

TEST(DataObject, ReadsAndWritesEveryTypeById)
{
    // Lends its address to the pointer field. The tests compare that address and do not read
    // through it.
    int pointee = 0;
    struct Case
    {
        const char* name;
        int id;
        CValue written;
    };
    // Several values sit at the edge of their type, such as -32768, 65535 and 4294967295, so a
    // pass through a narrower or differently signed type would change them. The floating values
    // compare exactly because they go in and come out in the same type.
    const Case cases[] = {
        {"CString", kMfcStringField, CValue(CString("new"))},
        {"std::string", kStlStringField, CValue(std::string("new"))},
        {"char", kCharField, CValue('z')},
        {"unsigned char", kUCharField, CValue(static_cast<unsigned char>(255))},
        {"short", kShortField, CValue(static_cast<short>(-32768))},
        {"unsigned short", kUShortField, CValue(static_cast<unsigned short>(65535))},
        {"long", kLongField, CValue(-5L)},
        {"unsigned long", kULongField, CValue(4294967295UL)},
        {"64-bit", kInt64Field, CValue(-(1LL << 50))},
        {"bool", kBoolField, CValue(false)},
        {"float", kFloatField, CValue(-0.25f)},
        {"double", kDoubleField, CValue(1e300)},
        {"pointer", kPointerField, CValue(static_cast<void*>(&pointee))},
        {"int accessors", kCountField, CValue(-3L)},
    };
    for (const Case& c : cases)
    {
        CSample sample;
        // The written value must already have the field's type. Otherwise SetValue would convert
        // it, and this table would no longer cover the plain store and read of each type.
        EXPECT_EQ(c.written.GetType(), sample.GetFieldType(c.id)) << c.name;
        EXPECT_TRUE(sample.HasGetter(c.id) && sample.HasSetter(c.id)) << c.name;
        EXPECT_TRUE(sample.SetValue(c.id, c.written)) << c.name;
        EXPECT_EQ(1, sample.m_setterCalls) << c.name;
        const CValue read = sample.GetValue(c.id);
        EXPECT_TRUE(read.IsEqual(c.written)) << c.name << ": read " << Describe(read);
    }

    // The loop's objects are gone, so these getters read the initial values of a new one. Some of
    // them need the full unsigned or 64-bit range: 60000 read as a signed 16-bit number would be
    // -5536, and 200 as a signed 8-bit one would be -56.
    CSample sample;
    EXPECT_EQ(CString("mfc"), sample.GetMfcString(kMfcStringField));
    EXPECT_EQ("stl", sample.GetStlString(kStlStringField));
    EXPECT_EQ('c', sample.GetChar(kCharField));
    EXPECT_EQ(200, sample.GetUChar(kUCharField));
    EXPECT_EQ(-300, sample.GetShort(kShortField));
    EXPECT_EQ(60000, sample.GetUShort(kUShortField));
    EXPECT_EQ(258, sample.GetLong(kLongField));
    EXPECT_EQ(4000000000UL, sample.GetULong(kULongField));
    EXPECT_EQ(1LL << 40, sample.GetInt64(kInt64Field));
    EXPECT_TRUE(sample.GetBool(kBoolField));
    EXPECT_EQ(1.5f, sample.GetFloat(kFloatField));
    EXPECT_EQ(2.25, sample.GetDouble(kDoubleField));
    EXPECT_EQ(nullptr, sample.GetPointer(kPointerField));
    // The field described as having int accessors is declared as a long, so the long getter and
    // setter are the matching ones for it.
    EXPECT_EQ(2, sample.GetLong(kCountField));

    EXPECT_TRUE(sample.SetMfcString(kMfcStringField, "a"));
    EXPECT_TRUE(sample.SetStlString(kStlStringField, "b"));
    EXPECT_TRUE(sample.SetChar(kCharField, 'd'));
    EXPECT_TRUE(sample.SetUChar(kUCharField, 1));
    EXPECT_TRUE(sample.SetShort(kShortField, 2));
    EXPECT_TRUE(sample.SetUShort(kUShortField, 3));
    EXPECT_TRUE(sample.SetLong(kLongField, 4));
    EXPECT_TRUE(sample.SetULong(kULongField, 5));
    EXPECT_TRUE(sample.SetInt64(kInt64Field, 6));
    EXPECT_TRUE(sample.SetBool(kBoolField, false));
    EXPECT_TRUE(sample.SetFloat(kFloatField, 7.5f));
    EXPECT_TRUE(sample.SetDouble(kDoubleField, 8.5));
    EXPECT_TRUE(sample.SetPointer(kPointerField, &pointee));
    EXPECT_TRUE(sample.SetLong(kCountField, 9));
    // The members are read directly here rather than through the getters, so a setter and getter
    // that are wrong in the same way cannot cancel out.
    EXPECT_EQ(CString("a"), sample.m_mfc);
    EXPECT_EQ("b", sample.m_stl);
    EXPECT_EQ('d', sample.m_char);
    EXPECT_EQ(1, sample.m_uchar);
    EXPECT_EQ(2, sample.m_short);
    EXPECT_EQ(3, sample.m_ushort);
    EXPECT_EQ(4, sample.m_long);
    EXPECT_EQ(5UL, sample.m_ulong);
    EXPECT_EQ(6, sample.m_int64);
    EXPECT_FALSE(sample.m_bool);
    EXPECT_EQ(7.5f, sample.m_float);
    EXPECT_EQ(8.5, sample.m_double);
    EXPECT_EQ(&pointee, sample.m_pointer);
    EXPECT_EQ(9, sample.m_count);
}

TEST(DataObject, WrongTypeMissingFieldOrAccessorGiveEmptyResults)
{
    CSample sample;
    CRecordingSink sink;
    sample.AddSink(&sink);

    // Typed getters do not convert: the field holds 258, yet asking for it as a double or an
    // unsigned long gives zero. Conversion belongs to SetValue, so a caller cannot tell a wrong
    // type from a stored zero by the result alone.
    EXPECT_EQ(0.0, sample.GetDouble(kLongField));
    EXPECT_EQ(0, sample.GetULong(kLongField));
    EXPECT_FALSE(sample.SetDouble(kLongField, 1.5));
    // Refused although 1 would fit, because the typed setters compare types and not values.
    EXPECT_FALSE(sample.SetULong(kCountField, 1));
    // Zero calls show that the mismatch is found before the setter is reached, so a setter's side
    // effects cannot happen on a refused write.
    EXPECT_EQ(0, sample.m_setterCalls);
    EXPECT_TRUE(sample.SetLong(kLongField, 3));
    EXPECT_EQ(3, sample.m_long);
    EXPECT_TRUE(sink.calls.empty()) << "the base's setters notify nobody";

    EXPECT_TRUE(sample.GetStlString(kMissingField).empty());
    EXPECT_TRUE(sample.GetMfcString(kMissingField).IsEmpty());
    EXPECT_EQ(0, sample.GetLong(kMissingField));
    // A missing field yields a value of no type, whereas an existing field without a getter yields
    // a zero of its own type, as checked below. GetValue's result type therefore tells the two
    // cases apart.
    EXPECT_EQ(TypeNone, sample.GetValue(kMissingField).GetType());
    EXPECT_FALSE(sample.SetValue(kMissingField, CValue(1L)));
    EXPECT_EQ(TypeNone, sample.GetFieldType(kMissingField));
    EXPECT_EQ("", sample.GetFieldName(kMissingField));
    EXPECT_EQ(nullptr, sample.GetFieldFormat(kMissingField));
    EXPECT_FALSE(sample.HasGetter(kMissingField));
    EXPECT_TRUE(sample.GetTextStl(kMissingField, nullptr).empty());
    EXPECT_FALSE(sample.SetTextStl(kMissingField, "1", nullptr));

    const CValue writeOnly = sample.GetValue(kWriteOnlyField);
    EXPECT_EQ(TypeLong, writeOnly.GetType()) << "a field without getter reads as its type's zero";
    EXPECT_EQ(0, writeOnly.GetLong());
    EXPECT_FALSE(sample.HasGetter(kWriteOnlyField));
    EXPECT_FALSE(sample.HasSetter(kReadOnlyField));
    EXPECT_FALSE(sample.SetValue(kReadOnlyField, CValue(1L)));
    EXPECT_FALSE(sample.SetTextStl(kReadOnlyField, "1", nullptr));
    EXPECT_EQ(41, sample.GetLong(kReadOnlyField));
    // The sink was declared after the object, so it is destroyed first. The object's destructor
    // tells the sinks it still holds, and without this call it would reach a sink that no longer
    // exists.
    sample.RemoveSink(&sink);
}

// SetValue accepts a value of another type when the field can hold it exactly. Otherwise it
// returns false, leaves the field as it was and does not call the setter; it neither rounds, clips
// nor parses text.
TEST(DataObject, SetValueConvertsOnlyWithoutLoss)
{
    int pointee = 0;
    struct Case
    {
        const char* name;
        int id;
        CValue given;
        bool accepted;
        CValue expected; // the field's value afterwards
    };
    const long kLongBefore = 258; // CSample's initial long
    // The refused numbers lie just past what the target holds. A float has 24 significant bits, so
    // 16777217 (2^24 + 1) would become 16777216; a double has 53, so 2^60 fits but 2^60 + 1 does
    // not. 0x80000000 is one above the largest 32-bit long, and 1e19 exceeds the 64-bit maximum of
    // about 9.22e18. A long 2 would read back from a bool as 1. The two string types convert into
    // each other, but not to or from numbers.
    const Case cases[] = {
        {"whole double into long", kLongField, CValue(2.0), true, CValue(2L)},
        {"fractional double into long", kLongField, CValue(2.5), false, CValue(kLongBefore)},
        {"unsigned long that fits into long", kLongField, CValue(5UL), true, CValue(5L)},
        {"unsigned long beyond long", kLongField, CValue(0x80000000UL), false, CValue(kLongBefore)},
        {"64-bit beyond long", kLongField, CValue(1LL << 40), false, CValue(kLongBefore)},
        {"negative into unsigned long", kULongField, CValue(-1L), false, CValue(4000000000UL)},
        {"bool into long", kLongField, CValue(true), true, CValue(1L)},
        {"long 0 into bool", kBoolField, CValue(0L), true, CValue(false)},
        {"long 2 into bool", kBoolField, CValue(2L), false, CValue(true)},
        {"short into int accessors", kCountField, CValue(static_cast<short>(-9)), true, CValue(-9L)},
        {"long into float, exact", kFloatField, CValue(3L), true, CValue(3.0f)},
        {"long into float, rounded", kFloatField, CValue(16777217L), false, CValue(1.5f)},
        {"double into float, rounded", kFloatField, CValue(0.1), false, CValue(1.5f)},
        {"double beyond float", kFloatField, CValue(1e300), false, CValue(1.5f)},
        {"float into double", kDoubleField, CValue(0.1f), true, CValue(static_cast<double>(0.1f))},
        {"64-bit into double, exact", kDoubleField, CValue(1LL << 60), true, CValue(1152921504606846976.0)},
        {"64-bit into double, rounded", kDoubleField, CValue((1LL << 60) + 1), false, CValue(2.25)},
        {"large double into 64-bit", kInt64Field, CValue(1e19), false, CValue(1LL << 40)},
        {"CString into std::string", kStlStringField, CValue(CString("text")), true, CValue(std::string("text"))},
        {"std::string into CString", kMfcStringField, CValue(std::string("t")), true, CValue(CString("t"))},
        {"number text into long", kLongField, CValue(std::string("12")), false, CValue(kLongBefore)},
        {"long into std::string", kStlStringField, CValue(12L), false, CValue(std::string("stl"))},
        {"empty value into long", kLongField, CValue(), false, CValue(kLongBefore)},
        {"pointer into long", kLongField, CValue(static_cast<void*>(&pointee)), false, CValue(kLongBefore)},
        {"long into pointer", kPointerField, CValue(0L), false, CValue(static_cast<void*>(nullptr))},
    };
    for (const Case& c : cases)
    {
        CSample sample;
        EXPECT_EQ(c.accepted, sample.SetValue(c.id, c.given)) << c.name;
        // Counting the calls catches a refusal that still runs the setter with the old value,
        // which the comparison of the field below would miss.
        EXPECT_EQ(c.accepted ? 1 : 0, sample.m_setterCalls) << c.name;
        const CValue read = sample.GetValue(c.id);
        EXPECT_TRUE(read.IsEqual(c.expected)) << c.name << ": read " << Describe(read);
    }
}

TEST(DataObject, TextUsesTheGivenTheFieldsOrTheDefaultFormat)
{
    CSample sample;
    sample.m_long = 1234;
    CDoubleFormat doubleFormat(2, false, true, 0, 0, ' ');
    // The number 2 is the status a new CSample holds. The field's own format shows it as
    // \"Refunded\" and this one as \"two\", so the text reveals which format was used.
    const EnumItem items[] = {{2, "two"}};
    CLongEnumFormat enumFormat(items, 1);

    struct Case
    {
        const char* name;
        int id;
        const CFormat* format;
        std::string expected;
    };
    // The order of choice is the given format, then the field's own, then the default for the
    // type. A given format of the wrong type does not fall back to the next choice: the double
    // format on a long field gives an empty text. The first expected text comes from the default
    // format itself, so the row does not depend on how that format writes 1234.
    const Case cases[] = {
        {"default long format", kLongField, nullptr, CFormat::GetDefaultFormat(TypeLong)->FormatLongStl(1234, nullptr)},
        {"format of another type answers with its base", kLongField, &doubleFormat, ""},
        {"the field's own format", kStatusField, nullptr, "Refunded"},
        {"the given format wins over the field's", kStatusField, &enumFormat, "two"},
        {"field without getter", kWriteOnlyField, nullptr, ""},
        {"string field", kStlStringField, nullptr, "stl"},
        {"CString field", kMfcStringField, nullptr, "mfc"},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(c.expected, sample.GetTextStl(c.id, c.format)) << c.name;
        EXPECT_EQ(CString(c.expected.c_str()), sample.GetTextMfc(c.id, c.format)) << c.name;
    }
    // Guards the first row: if the default format returned an empty text, both sides there would
    // be equal without proving anything.
    EXPECT_FALSE(sample.GetTextStl(kLongField, nullptr).empty());
}

// Text is parsed by the same choice of formats as in reading. Text that the format cannot read
// leaves a number field unchanged, while a string field stores the text as typed.
TEST(DataObject, TextSettersParseOrRefuseWithoutNotifying)
{
    const EnumItem items[] = {{9, "nine"}};
    CLongEnumFormat enumFormat(items, 1);
    struct Case
    {
        const char* name;
        int id;
        std::string text;
        const CFormat* format;
        bool accepted;
        CValue expected;
    };
    // Expected values of refused rows are CSample's initial ones: 2 for the status, 258 for the
    // long, 41 for the read-only field. The two string rows pass an enum format that knows just
    // \"nine\", and the setter still succeeds and keeps \"as typed\".
    const Case cases[] = {
        {"status text through the field's format", kStatusField, "Cancelled", nullptr, true, CValue(3L)},
        {"unknown status text", kStatusField, "Lost", nullptr, false, CValue(2L)},
        {"given format", kStatusField, "nine", &enumFormat, true, CValue(9L)},
        {"long text the default format reads", kLongField, "-17", nullptr, true, CValue(-17L)},
        {"long text the default format refuses", kLongField, "seventeen", nullptr, false, CValue(258L)},
        {"int accessors", kCountField, "3", nullptr, true, CValue(3L)},
        {"string field keeps a refused text", kMfcStringField, "as typed", &enumFormat, true,
         CValue(CString("as typed"))},
        {"std::string field keeps a refused text", kStlStringField, "as typed", &enumFormat, true,
         CValue(std::string("as typed"))},
        {"read-only field", kReadOnlyField, "1", nullptr, false, CValue(41L)},
    };
    for (const Case& c : cases)
    {
        // Each row runs once through SetTextStl and once through SetTextMfc, with a new object
        // each time, so the second form cannot pass on what the first one stored.
        for (int form = 0; form < 2; ++form)
        {
            const std::string label = std::string(c.name) + (form == 0 ? " (Stl)" : " (Mfc)");
            CSample sample;
            CRecordingSink sink;
            sample.AddSink(&sink);
            const bool accepted = form == 0 ? sample.SetTextStl(c.id, c.text, c.format)
                                            : sample.SetTextMfc(c.id, CString(c.text.c_str()), c.format);
            EXPECT_EQ(c.accepted, accepted) << label;
            EXPECT_EQ(c.accepted ? 1 : 0, sample.m_setterCalls) << label;
            const CValue read = sample.GetValue(c.id);
            EXPECT_TRUE(read.IsEqual(c.expected)) << label << ": read " << Describe(read);
            // Holds for accepted texts too. A caller that wants sinks to learn of the change has
            // to call NotifyUpdate itself.
            EXPECT_TRUE(sink.calls.empty()) << label;
            sample.RemoveSink(&sink);
        }
    }
}

TEST(DataObject, DescribesItsFields)
{
    CSample sample;
    std::set<int> ids;
    sample.GetFieldIds(ids);
    // The count covers the 14 fields of the first table plus the status, read-only and write-only
    // fields. Adding a field to CSample changes this number and the one below.
    EXPECT_EQ(17u, ids.size());
    EXPECT_EQ(1u, ids.count(kCountField));

    // Each entry pairs a field with the object it belongs to, so a set can hold the fields of
    // several objects. Here the second half must be this object throughout.
    std::set<CDataObject::FieldRef> fields;
    sample.GetFields(fields);
    EXPECT_EQ(17u, fields.size());
    for (const CDataObject::FieldRef& ref : fields)
        EXPECT_EQ(&sample, ref.second) << ref.first->GetName();

    EXPECT_EQ("Status", sample.GetFieldName(kStatusField));
    // Compares pointers: the object hands out the very format held in its class's field map. A
    // field without one answers null, which is what makes the text functions turn to the default
    // format.
    EXPECT_EQ(CSample::Fields().GetField(kStatusField)->GetFormat(), sample.GetFieldFormat(kStatusField));
    EXPECT_EQ(nullptr, sample.GetFieldFormat(kLongField));
    EXPECT_EQ("", sample.GetClassName());
    EXPECT_FALSE(sample.IsSerializable());
}

TEST(DataObject, ClassWithTwoBasesCallsAccessorsOnTheWholeObject)
{
    CTwoBaseDoc doc;
    CDataObject* object = &doc;
    // Without the casts the compiler would convert &doc to the base type and the two would compare
    // equal. The raw addresses must differ, because accessors called on an unadjusted pointer
    // would work by chance if the data-object part lay at the start.
    ASSERT_NE(static_cast<void*>(object), static_cast<void*>(&doc)) << "the data-object part must be offset";

    EXPECT_EQ(100, object->GetLong(CTwoBaseDoc::kOrdersCountField));
    EXPECT_EQ(0, object->GetLong(CTwoBaseDoc::kObjectTypeField));
    EXPECT_TRUE(object->HasGetter(CTwoBaseDoc::kObjectTypeField));
    EXPECT_EQ(6, object->GetLong(CTwoBaseDoc::kTitleLengthField));
    EXPECT_EQ(6, object->GetLong(CTwoBaseDoc::kTitleLengthRwField));

    EXPECT_TRUE(object->SetLong(CTwoBaseDoc::kOrdersCountField, 42));
    EXPECT_EQ(42, doc.m_ordersCount);
    // The setter behind this field rewrites the title to the given length, so 3 gives \"xxx\".
    // Reading 3 through the other length field then shows that both work on the same whole object.
    EXPECT_TRUE(object->SetValue(CTwoBaseDoc::kTitleLengthRwField, CValue(3L)));
    EXPECT_EQ("xxx", doc.m_title);
    EXPECT_EQ(3, object->GetLong(CTwoBaseDoc::kTitleLengthField));
    EXPECT_FALSE(object->SetLong(CTwoBaseDoc::kObjectTypeField, 1));
    EXPECT_EQ(CFormat::GetDefaultFormat(TypeLong)->FormatLongStl(42, nullptr),
              object->GetTextStl(CTwoBaseDoc::kOrdersCountField, nullptr));
}

TEST(DataObject, RecordHoldsOnePairPerFieldInIdOrder)
{
    CRecordSample record;
    record.m_number = 258;
    record.m_flag = true;
    // The argument picks the direction: 0 stores and 1 loads. Serialize is the same call for both.
    CSerializer store(0);
    record.Serialize(store);
    // The stored bytes are compared as well as restored. A round trip alone would still pass if
    // storing and loading changed together, and records stored earlier could then no longer be
    // read.
    EXPECT_EQ("01 00 00 00 02 00 00 00 03 00 00 00 01 0A 01 07 00 00 00 01 07 02 01 00 00", StoredHex(store));

    CRecordSample restored;
    CSerializer load(1);
    LoadHex(load, StoredHex(store));
    restored.Serialize(load);
    EXPECT_EQ(258, restored.m_number);
    EXPECT_TRUE(restored.m_flag);
}

TEST(DataObject, RestoringSkipsWhatItCannotSetExactly)
{
    struct Case
    {
        const char* name;
        const char* bytes;
        long expectedNumber;
        bool expectedFlag;
    };
    // Restoring follows SetValue's rule: a whole double sets the long to 4, while a fractional or
    // empty value is passed over without an exception. Skipping an unknown id must still consume
    // its value, or the pair behind it would be misread; that row checks this by expecting the
    // flag to be set.
    const Case cases[] = {
        {"version 0 ends the record", "00 00 00 00 01 00 00 00 07 00 00 00 01 07 05 00 00 00", 1, false},
        {"any later version is read", "05 00 00 00 01 00 00 00 07 00 00 00 01 07 05 00 00 00", 5, false},
        {"negative count reads nothing", "01 00 00 00 FF FF FF FF 07 00 00 00 01 07 05 00 00 00", 1, false},
        {"unknown id is skipped", "01 00 00 00 02 00 00 00 63 00 00 00 01 07 05 00 00 00 03 00 00 00 01 0A 01", 1,
         true},
        {"whole double converts", "01 00 00 00 01 00 00 00 07 00 00 00 01 0C 00 00 00 00 00 00 10 40", 4, false},
        {"fractional double is refused", "01 00 00 00 01 00 00 00 07 00 00 00 01 0C 00 00 00 00 00 00 12 40", 1, false},
        {"empty value is refused", "01 00 00 00 01 00 00 00 07 00 00 00 01 00", 1, false},
    };
    for (const Case& c : cases)
    {
        CRecordSample record;
        // The start value 1 differs from the numbers the rows can restore, so an untouched field
        // is recognizable.
        record.m_number = 1;
        CSerializer load(1);
        LoadHex(load, c.bytes);
        record.Serialize(load);
        EXPECT_EQ(c.expectedNumber, record.m_number) << c.name;
        EXPECT_EQ(c.expectedFlag, record.m_flag) << c.name;
    }

    // A count beyond the data: the pairs read before the end stay set, then the serializer refuses.
    CRecordSample record;
    CSerializer load(1);
    LoadHex(load, "01 00 00 00 FF FF FF 7F 07 00 00 00 01 07 09 00 00 00");
    EXPECT_THROW(record.Serialize(load), CSerializer::SerializationException);
    // Nothing is rolled back when the data ends early. Code that catches the exception is left
    // with a partly restored object.
    EXPECT_EQ(9, record.m_number);
}

TEST(DataObject, SinksAreHeldOnceAndCalledInOrderOfAddition)
{
    CSample sample;
    std::vector<std::string> order;
    CRecordingSink first;
    CRecordingSink second;
    first.onUpdated = [&](int, CDataObject*) { order.push_back("first"); };
    second.onUpdated = [&](int, CDataObject*) { order.push_back("second"); };

    // Null is ignored on adding and on removing. Adding a held sink again neither duplicates nor
    // moves it, so the order stays \"second\", \"first\".
    sample.AddSink(nullptr);
    sample.AddSink(&second);
    sample.AddSink(&first);
    sample.AddSink(&second);
    // The id is passed to the sinks as given and need not belong to a field; -1 and -2 arrive
    // unchanged.
    sample.NotifyUpdate(-1);
    EXPECT_EQ((std::vector<std::string>{"second", "first"}), order);
    EXPECT_EQ(std::vector<int>{-1}, second.UpdatedIds());
    ASSERT_EQ(1u, first.calls.size());
    EXPECT_EQ(&sample, first.calls[0].object);

    sample.RemoveSink(nullptr);
    sample.RemoveSink(&second);
    sample.RemoveSink(&second);
    sample.NotifyUpdate(-2);
    EXPECT_EQ((std::vector<int>{-1, -2}), first.UpdatedIds());
    EXPECT_EQ(std::vector<int>{-1}, second.UpdatedIds());
    sample.RemoveSink(&first);
}

TEST(DataObject, SinkRemovedDuringANotificationStillGetsThatOne)
{
    CSample sample;
    CRecordingSink leaving;
    CRecordingSink staying;
    CRecordingSink joining;
    // A notification walks a copy of the list taken at its start, so changes made by a sink apply
    // from the next one. Update 5 reaches leaving and staying, update 6 reaches staying and
    // joining.
    leaving.onUpdated = [&](int, CDataObject* object)
    {
        object->RemoveSink(&leaving);
        object->AddSink(&joining);
    };
    sample.AddSink(&leaving);
    sample.AddSink(&staying);

    sample.NotifyUpdate(5);
    sample.NotifyUpdate(6);
    EXPECT_EQ(std::vector<int>{5}, leaving.UpdatedIds());
    EXPECT_EQ((std::vector<int>{5, 6}), staying.UpdatedIds());
    EXPECT_EQ(std::vector<int>{6}, joining.UpdatedIds()) << "a sink added during a notification waits for the next";
    sample.RemoveSink(&staying);
    sample.RemoveSink(&joining);
}

// Sinks named 'a' to 'j', each logging its name when called. Up to two are held inline and more on the heap, and a
// notification copies up to eight on the stack: the cases cross both limits in each direction.
struct SinkOrderCase
{
    const char* name;
    const char* steps; // "+a" adds sink a, "-a" removes it
};

// Every step is checked, not just the final list. For \"+a +b +c -a +a\" the expected orders are
// a, ab, abc, bc and bca. Names must stay within a to j, because they index an array of ten sinks.
const SinkOrderCase kSinkOrderCases[] = {
    {"removing the inline first sink while others follow keeps the order", "+a +b +c -a"},
    {"removing the first of two inline sinks, then adding", "+a +b -a +c"},
    {"dropping back from the heap to inline keeps the order", "+a +b +c -b +d"},
    {"removing the last sink on the heap", "+a +b +c -c"},
    {"a removed sink added again comes last", "+a +b +c -a +a"},
    {"adding a held sink changes nothing", "+a +b +c +a +b"},
    {"more sinks than a notification copies on the stack", "+a +b +c +d +e +f +g +h +i +j -a -e"},
    {"shrinking from many to one and growing again", "+a +b +c +d +e +f +g +h +i +j -j -a -b -c -d -e -f -g -h +a"},
    {"removing every sink and adding again", "+a +b +c -a -b -c +c +a"},
};

TEST(DataObject, SinkOrderSurvivesEveryMixOfAddingAndRemoving)
{
    for (const SinkOrderCase& c : kSinkOrderCases)
    {
        SCOPED_TRACE(c.name);
        std::string called;
        CRecordingSink sinks[10];
        for (int i = 0; i < 10; ++i)
        {
            // Captured by value in the callbacks, since this variable ends with the loop pass
            // while the callbacks run much later.
            const char name = static_cast<char>('a' + i);
            sinks[i].onUpdated = [&called, name](int, CDataObject*) { called += name; };
            sinks[i].onDestroyed = [&called, name](CDataObject*) { called += name; };
        }
        // Created with new so that its destruction can be triggered and observed at a chosen
        // point, while the sinks and the log still exist.
        CSample* sample = new CSample;
        std::string expected; // the sinks held, in order of addition
        std::istringstream steps(c.steps);
        std::string step;
        while (steps >> step)
        {
            const char name = step[1];
            CRecordingSink* sink = &sinks[name - 'a'];
            if (step[0] == '+')
            {
                sample->AddSink(sink);
                if (expected.find(name) == std::string::npos)
                    expected += name;
            }
            else
            {
                sample->RemoveSink(sink);
                // A step may remove just a sink that is held: for any other name find returns
                // npos, and erase would throw std::out_of_range.
                expected.erase(expected.find(name), 1);
            }
            called.clear();
            sample->NotifyUpdate(kLongField);
            EXPECT_EQ(expected, called) << "notified after " << step;
        }
        called.clear();
        delete sample;
        EXPECT_EQ(expected, called) << "told of the destruction";
    }
}

TEST(DataObject, SinksAddedPastTheInlineOnesDuringANotificationWaitForTheNext)
{
    CSample sample;
    std::string called;
    CRecordingSink sinks[10];
    for (int i = 1; i < 10; ++i)
    {
        const char name = static_cast<char>('a' + i);
        sinks[i].onUpdated = [&called, name](int, CDataObject*) { called += name; };
    }
    // The first notification copies a list holding a alone, so the log is \"a\". In the second,
    // a's additions change nothing because the sinks are already held, and all ten are called,
    // more than the stack copy takes.
    sinks[0].onUpdated = [&](int, CDataObject* object)
    {
        called += 'a';
        for (int i = 1; i < 10; ++i)
            object->AddSink(&sinks[i]); // moves the list to the heap and grows it while the copy is walked
    };
    sample.AddSink(&sinks[0]);
    sample.NotifyUpdate(kLongField);
    EXPECT_EQ("a", called);
    called.clear();
    sample.NotifyUpdate(kLongField);
    EXPECT_EQ("abcdefghij", called);
    for (CRecordingSink& sink : sinks)
        sample.RemoveSink(&sink);
}

// The sink starts a thread that needs the object's lock and waits for it to finish: a lock still held by
// the notifying thread would keep it from finishing until the notification is over.
TEST(DataObject, SinksRunWithTheObjectUnlocked)
{
    CSample sample;
    CRecordingSink other;
    CRecordingSink sink;
    std::mutex mutex;
    std::condition_variable done;
    bool finished = false;
    bool finishedInSink = false;
    long readInSink = 0;
    std::thread helper;
    sink.onUpdated = [&](int, CDataObject* object)
    {
        // The object pointer is copied into the thread because it is a parameter of the callback,
        // which may return before the thread ends. The other captures are locals of the test and
        // last until the join.
        helper = std::thread(
            [&, object]
            {
                object->AddSink(&other);
                object->RemoveSink(&other);
                std::lock_guard<std::mutex> guard(mutex);
                finished = true;
                done.notify_all();
            });
        std::unique_lock<std::mutex> lock(mutex);
        // The condition covers a helper that finishes before the wait begins, as well as spurious
        // wakeups. If the object were still locked, the wait would end after 20 seconds with
        // false; the sink then returns, the helper can proceed, and the test fails instead of
        // hanging.
        finishedInSink = done.wait_for(lock, kDeadlockDeadline, [&] { return finished; });
        readInSink = object->GetLong(kLongField);
    };
    sample.AddSink(&sink);
    sample.NotifyUpdate(kLongField);
    helper.join();
    EXPECT_TRUE(finishedInSink) << "another thread could not take the object's lock while the sink ran";
    EXPECT_EQ(258, readInSink) << "reading the object from its sink";
    sample.RemoveSink(&sink);
}

TEST(DataObject, DefaultOnFieldsUpdatedCallsEachIdInAscendingOrder)
{
    CSample sample;
    CRecordingSink sink;
    CDataObject::ISink& asSink = sink;
    // The set sorts 5, 1, 3 into 1, 3, 5, and the default turns the one call into a single update
    // per id. A sink that handles just single updates therefore misses nothing from a grouped one.
    asSink.OnFieldsUpdated(std::set<int>{5, 1, 3}, &sample);
    EXPECT_EQ((std::vector<int>{1, 3, 5}), sink.UpdatedIds());
}

TEST(DataObject, DestructionTellsEverySinkInOrder)
{
    CRecordingSink first;
    CRecordingSink second;
    std::vector<std::string> order;
    first.onDestroyed = [&](CDataObject*) { order.push_back("first"); };
    second.onDestroyed = [&](CDataObject*) { order.push_back("second"); };
    CSample* sample = new CSample;
    sample->AddSink(&first);
    sample->AddSink(&second);
    // Taken before the delete, while the conversion to the base is still valid. Afterwards it
    // serves for comparison and is not dereferenced.
    CDataObject* address = sample;
    delete sample;
    EXPECT_EQ((std::vector<std::string>{"first", "second"}), order);
    ASSERT_EQ(1u, first.calls.size());
    EXPECT_EQ(address, first.calls[0].object);
}

TEST(DataObject, SinkExceptionOnDestructionReachesTheDeleterAndStopsTheLoop)
{
    CRecordingSink throwing;
    CRecordingSink later;
    throwing.onDestroyed = [](CDataObject*) { throw std::runtime_error("sink failed"); };
    CSample* sample = new CSample;
    sample->AddSink(&throwing);
    sample->AddSink(&later);
    // An exception can leave the destructor only if it is declared to allow that, because
    // destructors are noexcept by default and a throw would end the program. The sinks after the
    // throwing one are not told.
    EXPECT_THROW(delete sample, std::runtime_error);
    EXPECT_EQ(1u, throwing.calls.size());
    EXPECT_TRUE(later.calls.empty());
}

TEST(DataObject, DestructionDuringUnwindingTellsEverySinkAndKeepsTheFirstException)
{
    CRecordingSink throwing;
    CRecordingSink later;
    throwing.onDestroyed = [](CDataObject*) { throw std::runtime_error("sink failed"); };
    try
    {
        // Declared inside the try block so that unwinding destroys it, with the sinks outside so
        // that they are still alive then.
        CSample sample;
        sample.AddSink(&throwing);
        sample.AddSink(&later);
        // While this exception is unwinding the stack, a second one leaving the destructor would
        // call std::terminate. The sink's exception therefore has to be swallowed inside, and the
        // loop goes on to the later sink, unlike in a plain delete.
        throw std::logic_error("first");
    }
    catch (const std::logic_error& error)
    {
        EXPECT_STREQ("first", error.what());
    }
    EXPECT_EQ(1u, throwing.calls.size());
    EXPECT_EQ(1u, later.calls.size());
}

} // namespace
