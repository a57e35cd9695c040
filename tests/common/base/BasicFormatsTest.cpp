// The bool, empty and two string formats: texts, parsing, identity and their records.
#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"

#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

#include "support/ByteRecords.h"

using namespace Quorix::Common;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// Takes four concrete formats through CFormat's general format and parse calls and their typed
// ones, mostly in both std::string and CString form. The early tests take one format each and
// check what a refused parse leaves behind as well as its result. The last two walk kBasicFormats,
// so a row added there also gets the class name, clone, registry and record checks. The record
// checks run CSerializer over short byte strings, where a trailing sentinel byte shows how much
// was read.
struct BoolParseCase
{
    const char* text;
    bool accepted;
    bool value; // when accepted
};

TEST(BoolFormat, ShowsAndReadsItsTwoWords)
{
    CBoolFormat format;
    EXPECT_EQ(TypeBool, format.GetType());
    EXPECT_EQ("true", format.FormatBoolStl(true, nullptr));
    EXPECT_EQ("false", format.FormatBoolStl(false, nullptr));
    EXPECT_EQ(CString("true"), format.FormatBoolMfc(true, nullptr));
    EXPECT_EQ(CString("false"), format.FormatMfc(CValue(false), nullptr));

    // The accepted rows show that case is ignored and that blanks, tabs and line ends are dropped
    // wherever they stand, so "t r u e" reads as true. What remains must be exactly one of the two
    // words: "true false" would become "truefalse" and is refused, as are prefixes, longer words
    // and digits. The byte C9 in front of "true" must be neither skipped as a blank nor cause a
    // failure when characters are classified.
    const BoolParseCase cases[] = {
        {"true", true, true},         {"TRUE", true, true},       {" True ", true, true},    {"t r u e", true, true},
        {"tRuE\r\n", true, true},     {"false", true, false},     {"\tFaLsE ", true, false}, {"yes", false, false},
        {"1", false, false},          {"0", false, false},        {"truth", false, false},   {"", false, false},
        {"true false", false, false}, {"\xC9true", false, false}, {"tru", false, false},
    };
    for (const BoolParseCase& c : cases)
    {
        // Both starting values are needed to see that a refused parse writes nothing. For "yes", a
        // parser that stored false before returning false would pass from false and be caught only
        // from true.
        for (bool start : {false, true})
        {
            bool viaStl = start;
            bool viaMfc = start;
            EXPECT_EQ(c.accepted, format.ParseBoolStl(c.text, viaStl, nullptr)) << '"' << c.text << '"';
            EXPECT_EQ(c.accepted, format.ParseBoolMfc(c.text, viaMfc, nullptr)) << '"' << c.text << '"';
            const bool expected = c.accepted ? c.value : start;
            EXPECT_EQ(expected, viaStl) << '"' << c.text << "\" from " << start;
            EXPECT_EQ(expected, viaMfc) << '"' << c.text << "\" from " << start;
        }
    }
}

TEST(BoolFormat, ParseIntoValues)
{
    CBoolFormat format;
    CValue empty;
    // An empty value has no type to conflict with, so a successful parse gives it the format's
    // type along with the payload.
    EXPECT_TRUE(format.ParseMfc("True", empty, nullptr));
    EXPECT_EQ(TypeBool, empty.GetType());
    EXPECT_TRUE(empty.GetBool());

    CValue flag(true);
    // The flag starts as true so that a refused text which still stored false would show. The
    // accepted "false" after it proves that the same value can be overwritten.
    EXPECT_FALSE(format.ParseStl("yes", flag, nullptr));
    EXPECT_TRUE(flag.GetBool());
    EXPECT_TRUE(format.ParseStl("false", flag, nullptr));
    EXPECT_FALSE(flag.GetBool());

    // The text is valid here, so the refusal comes from the value's type alone: a value that
    // already holds a long is not turned into a bool.
    CValue number(5L);
    EXPECT_FALSE(format.ParseStl("true", number, nullptr));
    EXPECT_EQ(5L, number.GetLong());
}

TEST(EmptyFormat, ShowsNothingAndAcceptsNothing)
{
    // With TypePointer the first value below matches the format's type and the others do not. Both
    // kinds must give empty text, so the result can't be put down to a type mismatch alone.
    CEmptyFormat format(TypePointer);
    const CValue values[] = {CValue(reinterpret_cast<void*>(0x10)),
                             CValue(),
                             CValue(5L),
                             CValue(true),
                             CValue(std::string("text")),
                             CValue(CString("text")),
                             CValue(1.5)};
    for (const CValue& value : values)
    {
        EXPECT_EQ("", format.FormatStl(value, nullptr)) << "type " << value.GetType();
        EXPECT_TRUE(format.FormatMfc(value, nullptr).IsEmpty()) << "type " << value.GetType();
        // The target is a copy, which leaves the original for comparison after two refused parses.
        // The type is compared as well because the empty value must stay empty, where other
        // formats would give it their type.
        CValue target(value);
        EXPECT_FALSE(format.ParseStl("0x10", target, nullptr)) << "type " << value.GetType();
        EXPECT_FALSE(format.ParseMfc("", target, nullptr)) << "type " << value.GetType();
        EXPECT_TRUE(target.IsEqual(value)) << "type " << value.GetType();
        EXPECT_EQ(value.GetType(), target.GetType());
    }
    // These typed calls take raw arguments instead of a CValue, so no check of a value's type
    // comes before them and the answers are the slots' own.
    EXPECT_EQ("", format.FormatPointerStl(nullptr, nullptr));
    EXPECT_EQ("", format.FormatStlStringStl("text", nullptr));
    std::string text = "kept";
    EXPECT_FALSE(format.ParseStlStringStl("new", text, nullptr));
    EXPECT_EQ("kept", text);
    // The pointer starts out non-null so that a parse which read "0" as a null pointer and stored
    // it would be noticed.
    void* pointer = &text;
    EXPECT_FALSE(format.ParsePointerMfc("0", pointer, nullptr));
    EXPECT_EQ(&text, pointer);

    // A clone keeps the type given to the constructor. The registry gets only a class name and has
    // no type to pass on, so its object has TypeNone, like a default-constructed one.
    std::unique_ptr<CFormat> clone(format.Clone());
    EXPECT_EQ(TypePointer, clone->GetType());
    std::unique_ptr<CFormat> created(CFormatRegistry::Create("Common::CEmptyFormat"));
    ASSERT_NE(nullptr, created);
    EXPECT_EQ(TypeNone, created->GetType());
    EXPECT_EQ(TypeNone, CEmptyFormat().GetType());
}

TEST(StlStringFormat, IsTheIdentityOfStdStrings)
{
    CDefaultStlStringFormat format;
    EXPECT_EQ(TypeStlString, format.GetType());
    EXPECT_EQ("a b", format.FormatStl(CValue(std::string("a b")), nullptr));
    EXPECT_EQ(CString("a b"), format.FormatMfc(CValue(std::string("a b")), nullptr));
    EXPECT_EQ("", format.FormatStl(CValue(CString("abc")), nullptr)) << "a CString is not its kind";
    // The length is given because construction from a plain literal would stop at the zero byte
    // and keep only "a". The four bytes a, 00, b and FF must then pass through formatting and
    // parsing unchanged.
    const std::string zero("a\0b\xFF", 4);
    EXPECT_EQ(zero, format.FormatStlStringStl(zero, nullptr));
    EXPECT_EQ(4, format.FormatStlStringMfc(zero, nullptr).GetLength());

    CValue value;
    EXPECT_TRUE(format.ParseStl(" x ", value, nullptr));
    EXPECT_EQ(TypeStlString, value.GetType());
    EXPECT_EQ(" x ", value.GetStlString());
    EXPECT_TRUE(format.ParseMfc(CString(zero.data(), 4), value, nullptr));
    EXPECT_EQ(zero, value.GetStlString());
    // Empty text is a valid string here and replaces the old content; it is not treated as a
    // failed parse.
    EXPECT_TRUE(format.ParseStl("", value, nullptr));
    EXPECT_EQ("", value.GetStlString());

    CValue other(CString("keep"));
    EXPECT_FALSE(format.ParseMfc("new", other, nullptr));
    EXPECT_EQ(CString("keep"), other.GetMfcString());
}

TEST(MfcStringFormat, IsTheIdentityOfCStrings)
{
    CDefaultMfcStringFormat format;
    EXPECT_EQ(TypeMfcString, format.GetType());
    EXPECT_EQ(CString("abc"), format.FormatMfc(CValue(CString("abc")), nullptr));
    EXPECT_EQ("abc", format.FormatStl(CValue(CString("abc")), nullptr));
    EXPECT_EQ("", format.FormatStl(CValue(std::string("abc")), nullptr)) << "a std::string is not its kind";
    EXPECT_EQ("", format.FormatStl(CValue(CString()), nullptr));

    CValue value;
    EXPECT_TRUE(format.ParseMfc("abc", value, nullptr));
    EXPECT_EQ(TypeMfcString, value.GetType());
    EXPECT_EQ(CString("abc"), value.GetMfcString());
    // The three bytes are a space, a zero and z, so this one parse would reveal both trimming and
    // a cut at the zero byte.
    EXPECT_TRUE(format.ParseStl(std::string(" \0z", 3), value, nullptr));
    EXPECT_EQ(CString(" \0z", 3), value.GetMfcString());
}

struct BasicFormatCase
{
    const char* name; // the class name without namespace
    // Each call returns a new object that the caller owns; the tests put it into a unique_ptr at
    // once.
    std::function<CFormat*()> make;
    int type;
};

// The type column is what a default-constructed object reports, which is why CEmptyFormat stands
// here with TypeNone.
const BasicFormatCase kBasicFormats[] = {
    {"CBoolFormat", [] { return new CBoolFormat(); }, TypeBool},
    {"CEmptyFormat", [] { return new CEmptyFormat(); }, TypeNone},
    {"CDefaultStlStringFormat", [] { return new CDefaultStlStringFormat(); }, TypeStlString},
    {"CDefaultMfcStringFormat", [] { return new CDefaultMfcStringFormat(); }, TypeMfcString},
};

TEST(BasicFormats, IdentityAndRegistration)
{
    for (const BasicFormatCase& c : kBasicFormats)
    {
        std::unique_ptr<CFormat> format(c.make());
        const std::string className = std::string("Common::") + c.name;
        // The name an object reports must equal its registry key, or a format could not be created
        // again from its own class name.
        EXPECT_EQ(className, format->GetClassName()) << c.name;
        EXPECT_TRUE(format->IsSerializable()) << c.name;
        EXPECT_FALSE(format->IsDateTimeFormat()) << c.name;
        EXPECT_FALSE(format->IsEnumFormat()) << c.name;
        std::unique_ptr<CFormat> clone(format->Clone());
        EXPECT_EQ(className, clone->GetClassName()) << c.name;
        EXPECT_EQ(c.type, clone->GetType()) << c.name;
        std::unique_ptr<CFormat> created(CFormatRegistry::Create(className));
        ASSERT_NE(nullptr, created) << c.name;
        EXPECT_EQ(className, created->GetClassName()) << c.name;
        EXPECT_EQ(c.type, created->GetType()) << c.name;
    }
    EXPECT_EQ("Common::CBoolFormat", CBoolFormat::StaticClassName());
    EXPECT_EQ("Common::CEmptyFormat", CEmptyFormat::StaticClassName());
    EXPECT_EQ("Common::CDefaultStlStringFormat", CDefaultStlStringFormat::StaticClassName());
    EXPECT_EQ("Common::CDefaultMfcStringFormat", CDefaultMfcStringFormat::StaticClassName());
}

TEST(BasicFormats, RecordIsTheVersionAndNewerVersionsAreRefused)
{
    for (const BasicFormatCase& c : kBasicFormats)
    {
        std::unique_ptr<CFormat> format(c.make());
        // Version 1 is stored as four bytes with the lowest first, and nothing follows it: these
        // formats have no settings in their records.
        EXPECT_EQ("01 00 00 00", ToHex(QxTest::StoreBytes([&](CSerializer& s) { s.SerializeFormat(*format); })))
            << c.name;

        // Versions up to 1 are readable, and FF FF FF FF counts as -1, so the comparison must be
        // signed. Reading AA next proves that exactly four bytes were consumed.
        for (const char* readable : {"01 00 00 00 AA", "00 00 00 00 AA", "FF FF FF FF AA"})
        {
            QxTest::Reader reader(FromHex(readable));
            reader.serializer.SerializeFormat(*format);
            char sentinel = 0;
            reader.serializer.ReadChar(sentinel);
            EXPECT_EQ('\xAA', sentinel) << c.name << " reading " << readable;
        }

        QxTest::Reader newer(FromHex("02 00 00 00"));
        try
        {
            newer.serializer.SerializeFormat(*format);
            ADD_FAILURE() << c.name << ": version 2 was accepted";
        }
        catch (const CSerializer::BadVersionException& e)
        {
            EXPECT_EQ(std::string(c.name) + " doesn't support current version and can't be deserialized.", e.what());
        }

        // Two bytes can't fill the four-byte version. This must be reported as missing data, and
        // the handler for version errors stands first so that such an error is named as the wrong
        // kind.
        QxTest::Reader shortRecord(FromHex("01 00"));
        try
        {
            shortRecord.serializer.SerializeFormat(*format);
            ADD_FAILURE() << c.name << ": a short record was accepted";
        }
        catch (const CSerializer::BadVersionException&)
        {
            ADD_FAILURE() << c.name << ": a short record is not a version error";
        }
        catch (const CSerializer::SerializationException& e)
        {
            EXPECT_STREQ("Not enough space to restore the value", e.what()) << c.name;
        }
    }
}

} // namespace
