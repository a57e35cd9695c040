// CValue: typed access, deep copies, equality and order, and the value record.
#include "common/base/Value.h"

#include "common/base/Serializer.h"
#include "common/base/detail/ValueTypeTraits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "support/ByteRecords.h"

using Quorix::Common::CSerializer;
using Quorix::Common::CValue;
using namespace Quorix::Common; // the ValueType codes
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// SerializeValue takes a non-const reference because one call serves both directions. Taking the
// value by copy lets the const table entries be stored, and it means the bytes come from a copy of
// the caller's value.
std::string Record(CValue value)
{
    return QxTest::StoreBytes([&](CSerializer& s) { s.SerializeValue(value); });
}

std::string Text(const char* bytes, size_t count)
{
    // The count keeps bytes after an embedded zero, which a plain literal conversion would cut
    // off.
    return std::string(bytes, count);
}

struct CompareCase
{
    const char* name;
    CValue a;
    CValue b;
    // All three flags are false when two values have no order, which happens for different types
    // and for NaN. Code that sorts values must therefore not read "not greater" as "less or
    // equal".
    bool equal;
    bool aGreater;
    bool bGreater;
};

TEST(Value, EqualityAndOrderFollowTheTypeRules)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // Many pairs are picked so that a wrong comparison reverses the answer. The char -56 is the
    // byte C8, which would beat 100 if read as unsigned. The int64 values 2^32 and 2^32 - 1 have
    // low words 0 and FFFFFFFF, so comparing low words alone would pick the wrong one. Negative
    // floating values have larger bit patterns the further they lie below zero, so comparing bits
    // would put -2.0 above -1.0. Strings that differ only after a zero byte fail any comparison
    // that stops there.
    const CompareCase cases[] = {
        {"two empty values", CValue(), CValue(), true, false, false},
        {"long 5 and ulong 5 are different types", CValue(5L), CValue(5UL), false, false, false},
        {"char and uchar of one byte", CValue('A'), CValue(static_cast<unsigned char>('A')), false, false, false},
        {"CString and std::string of one text", CValue(CString("a")), CValue(std::string("a")), false, false, false},
        {"uchar is unsigned", CValue(static_cast<unsigned char>(200)), CValue(static_cast<unsigned char>(100)), false,
         true, false},
        {"char is signed", CValue(static_cast<char>(-56)), CValue(static_cast<char>(100)), false, false, true},
        {"short is signed", CValue(static_cast<short>(-1)), CValue(static_cast<short>(1)), false, false, true},
        {"ushort is unsigned", CValue(static_cast<unsigned short>(0xFFFF)), CValue(static_cast<unsigned short>(1)),
         false, true, false},
        {"long is signed", CValue(-1L), CValue(1L), false, false, true},
        {"ulong is unsigned", CValue(0xFFFFFFFFUL), CValue(1UL), false, true, false},
        {"int64 high word decides", CValue(1LL << 32), CValue((1LL << 32) - 1), false, true, false},
        {"int64 is signed", CValue(-1LL), CValue(0LL), false, false, true},
        {"int64 equal", CValue(1LL << 40), CValue(1LL << 40), true, false, false},
        {"true sorts after false", CValue(true), CValue(false), false, true, false},
        {"float numerically", CValue(1.5f), CValue(1.25f), false, true, false},
        {"float NaN is neither", CValue(std::numeric_limits<float>::quiet_NaN()), CValue(1.0f), false, false, false},
        {"double NaN equals nothing", CValue(nan), CValue(nan), false, false, false},
        {"double zero and negative zero", CValue(0.0), CValue(-0.0), true, false, false},
        {"negative doubles order by value", CValue(-1.0), CValue(-2.0), false, true, false},
        {"negative float below positive", CValue(-1.5f), CValue(0.25f), false, false, true},
        {"float denormal above negative zero", CValue(std::numeric_limits<float>::denorm_min()), CValue(-0.0f), false,
         true, false},
        {"double infinity above the largest", CValue(std::numeric_limits<double>::infinity()),
         CValue(std::numeric_limits<double>::max()), false, true, false},
        {"float negative infinity below the lowest", CValue(-std::numeric_limits<float>::infinity()),
         CValue(std::numeric_limits<float>::lowest()), false, false, true},
        {"std::string longer is greater", CValue(std::string("ab")), CValue(std::string("a")), false, true, false},
        {"std::string bytes are unsigned", CValue(std::string("\xE9")), CValue(std::string("A")), false, true, false},
        {"std::string after embedded zero", CValue(Text("a\0b", 3)), CValue(Text("a\0a", 3)), false, true, false},
        {"CString ordered", CValue(CString("b")), CValue(CString("a")), false, true, false},
        {"CString equal", CValue(CString("same")), CValue(CString("same")), true, false, false},
        {"CString after embedded zero", CValue(CString("a\0c", 3)), CValue(CString("a\0b", 3)), false, true, false},
        {"CString prefix is smaller", CValue(CString("a")), CValue(CString("a\0", 2)), false, false, true},
        {"pointer compared unsigned", CValue(reinterpret_cast<void*>(0x80000000UL)),
         CValue(reinterpret_cast<void*>(0x10)), false, true, false},
    };
    for (const CompareCase& c : cases)
    {
        // Each pair is asked in both directions, since equality has to be symmetric and at most
        // one side may be greater.
        EXPECT_EQ(c.equal, c.a.IsEqual(c.b)) << c.name;
        EXPECT_EQ(c.equal, c.b.IsEqual(c.a)) << c.name;
        EXPECT_EQ(c.aGreater, c.a.IsGreater(c.b)) << c.name;
        EXPECT_EQ(c.bGreater, c.b.IsGreater(c.a)) << c.name;
    }
}

TEST(Value, GettersOfAnotherTypeAnswerZero)
{
    const CValue value(2.5);
    EXPECT_EQ(TypeDouble, value.GetType());
    EXPECT_EQ(2.5, value.GetDouble());
    EXPECT_EQ(0L, value.GetLong());
    EXPECT_EQ(0.0f, value.GetFloat());
    EXPECT_FALSE(value.GetBool());
    EXPECT_EQ(nullptr, value.GetPointer());
    // Addresses are compared, not texts: the string getters return references, and for a value of
    // another type they refer to the shared empty strings, not to a temporary that would dangle.
    EXPECT_EQ(&CValue::EmptyMfcString(), &value.GetMfcString());
    EXPECT_EQ(&CValue::EmptyStlString(), &value.GetStlString());
    EXPECT_TRUE(CValue::EmptyStlString().empty());
    EXPECT_TRUE(CValue::EmptyMfcString().IsEmpty());
}

TEST(Value, SetterTakesTypeOfEmptyValueAndRefusesOtherTypes)
{
    CValue value;
    // The first set gives the empty value its type. From then on only the setter of that type
    // succeeds, as the second SetLong does.
    EXPECT_TRUE(value.SetLong(7));
    EXPECT_EQ(TypeLong, value.GetType());
    EXPECT_TRUE(value.SetLong(-3));
    EXPECT_EQ(-3L, value.GetLong());

    CValue number(2.5);
    // A refused set must change neither the type nor the number, so callers can rely on the return
    // value alone.
    EXPECT_FALSE(number.SetLong(7));
    EXPECT_EQ(TypeDouble, number.GetType());
    EXPECT_EQ(2.5, number.GetDouble());

    CValue text;
    EXPECT_TRUE(text.SetMfcString("abc"));
    EXPECT_TRUE(text.SetMfcString("de"));
    EXPECT_EQ(CString("de"), text.GetMfcString());
    // The two string types do not convert into each other, even though both hold text.
    EXPECT_FALSE(text.SetStlString("x"));
    EXPECT_EQ(TypeMfcString, text.GetType());
}

TEST(Value, CopiesOwnTheirStrings)
{
    CValue source(CString("abc"));
    // The target starts as a long, so the assignment has to change the type as well as the
    // content.
    CValue target(5L);
    target = source;
    EXPECT_EQ(TypeMfcString, target.GetType());
    // Each value must own a string object of its own. With a shared one, the change to the source
    // below would show in the target.
    EXPECT_NE(&source.GetMfcString(), &target.GetMfcString());
    source.SetMfcString("changed");
    EXPECT_EQ(CString("abc"), target.GetMfcString());

    CValue copy(CValue(std::string("xyz")));
    CValue second(copy);
    copy.SetStlString("other");
    EXPECT_EQ("xyz", second.GetStlString());

    // Over a string value, and onto itself.
    second = CValue(1.5);
    EXPECT_EQ(TypeDouble, second.GetType());
    CValue& alias = target;
    // Through the alias this is a self-assignment. An assignment that freed its own string before
    // copying would lose the text here.
    target = alias;
    EXPECT_EQ(CString("abc"), target.GetMfcString());
}

TEST(Value, MovesHandTheStringOverAndLeaveTheSourceEmpty)
{
    CValue source(std::string("a text longer than any small-string buffer"));
    // The address of the held string is remembered so that the move can be told from a copy: it
    // must be the same object afterwards.
    const std::string* owned = &source.GetStlString();
    CValue moved(std::move(source));
    EXPECT_EQ(owned, &moved.GetStlString()) << "the string itself moved, not a copy";
    // Reading a moved-from value is intended here, because CValue promises the empty type after a
    // move, not merely some valid state.
    EXPECT_EQ(TypeNone, source.GetType());

    // Over a string value (which is freed), from a scalar, and onto itself.
    CValue target(CString("old"));
    target = std::move(moved);
    EXPECT_EQ(owned, &target.GetStlString());
    EXPECT_EQ(TypeNone, moved.GetType());
    target = CValue(7L);
    EXPECT_EQ(TypeLong, target.GetType());
    EXPECT_EQ(7L, target.GetLong());
    CValue& alias = target;
    // A self-move must keep the number. Emptying the source without checking for identity would
    // empty the target too.
    target = std::move(alias);
    EXPECT_EQ(7L, target.GetLong());
}

struct StoreCase
{
    const char* name;
    CValue value;
    const char* hex;
};

TEST(Value, RecordBytesAndRoundTrip)
{
    // A record is a version byte, a type code and the payload, low byte first. For the long 258
    // that is 01, then 07, then 02 01 00 00. An empty value ends after its type code 00. A float 1
    // has the bits 3F800000, hence 00 00 80 3F. For a pointer only the code 0D is written, since
    // an address means nothing to a later reader.
    const StoreCase cases[] = {
        {"long 258", CValue(258L), "01 07 02 01 00 00"},
        {"bool true", CValue(true), "01 0A 01"},
        {"bool false", CValue(false), "01 0A 00"},
        {"empty value", CValue(), "01 00"},
        {"std::string abc", CValue(std::string("abc")), "01 02 03 00 00 00 61 62 63 00"},
        {"empty std::string", CValue(std::string()), "01 02 00 00 00 00"},
        {"empty CString", CValue(CString()), "01 01 00 00 00 00"},
        {"CString with embedded zero", CValue(CString("a\0b", 3)), "01 01 03 00 00 00 61 00 62 00"},
        {"char -1", CValue(static_cast<char>(-1)), "01 03 FF"},
        {"uchar 200", CValue(static_cast<unsigned char>(200)), "01 04 C8"},
        {"short -2", CValue(static_cast<short>(-2)), "01 05 FE FF"},
        {"ushort 0x1234", CValue(static_cast<unsigned short>(0x1234)), "01 06 34 12"},
        {"ulong max", CValue(0xFFFFFFFFUL), "01 08 FF FF FF FF"},
        {"int64 -2", CValue(-2LL), "01 09 FE FF FF FF FF FF FF FF"},
        {"float 1", CValue(1.0f), "01 0B 00 00 80 3F"},
        {"double 1", CValue(1.0), "01 0C 00 00 00 00 00 00 F0 3F"},
        {"pointer is not stored", CValue(reinterpret_cast<void*>(0x1234)), "01 0D"},
    };
    for (const StoreCase& c : cases)
    {
        const std::string bytes = Record(c.value);
        EXPECT_EQ(c.hex, ToHex(bytes)) << c.name;

        QxTest::Reader reader(bytes);
        // The value starts with a string so that restoring has to replace old content of another
        // type.
        CValue restored(std::string("previous"));
        reader.serializer.SerializeValue(restored);
        // No address was stored, so a pointer record comes back as an empty value and cannot equal
        // the original.
        if (c.value.GetType() == TypePointer)
            EXPECT_EQ(TypeNone, restored.GetType()) << c.name;
        else
            EXPECT_TRUE(restored.IsEqual(c.value)) << c.name;
        EXPECT_THROW(reader.serializer.ReadBytes(nullptr, 1), CSerializer::SerializationException)
            << c.name << ": the record was not read to its end";
    }
}

struct RestoreCase
{
    const char* name;
    const char* hex; // the record followed by one sentinel byte AA that must remain unread
    CValue expected;
};

TEST(Value, RestoreReadsOnlyWhatTheRecordHolds)
{
    // Version 0 ends the record at once, and any other version is read like version 1. An unknown
    // type code takes two bytes and leaves the value empty. A CString with the negative length FB
    // FF FF FF consumes the length only, with no terminator behind it. In the last case the byte
    // 62 stands where the terminator belongs and is skipped whatever it holds.
    const RestoreCase cases[] = {
        {"version 0 stops after the version byte", "00 AA", CValue()},
        {"pointer type reads as empty", "01 0D AA", CValue()},
        {"type 0 reads as empty", "01 00 AA", CValue()},
        {"unknown type 14 reads as empty", "01 0E AA", CValue()},
        {"unknown type FF reads as empty", "01 FF AA", CValue()},
        {"any version but 0 is read", "05 07 02 01 00 00 AA", CValue(258L)},
        {"bool byte 7 reads as true", "01 0A 07 AA", CValue(true)},
        {"string with embedded zero reads back whole", "01 02 03 00 00 00 61 00 62 00 AA", CValue(Text("a\0b", 3))},
        {"CString negative length reads empty", "01 01 FB FF FF FF AA", CValue(CString())},
        {"terminator byte is not checked", "01 02 01 00 00 00 61 62 AA", CValue(std::string("a"))},
    };
    for (const RestoreCase& c : cases)
    {
        QxTest::Reader reader(FromHex(c.hex));
        // Even the records that read as empty must drop this old text.
        CValue value(CString("old text"));
        reader.serializer.SerializeValue(value);
        EXPECT_EQ(c.expected.GetType(), value.GetType()) << c.name;
        EXPECT_TRUE(value.IsEqual(c.expected)) << c.name;
        // The next byte has to be the sentinel. Reading too little would return a byte of the
        // record, and reading one byte too many would leave nothing and raise.
        char sentinel = 0;
        reader.serializer.ReadChar(sentinel);
        EXPECT_EQ('\xAA', sentinel) << c.name;
    }
}

TEST(Value, ShortRecordRaisesAndLeavesTheValueEmpty)
{
    // The input ends before the version, before the type code, one byte short of a long, just
    // before a string's terminator, and after two of the eight bytes of a double.
    const char* const records[] = {"", "01", "01 07 02 01 00", "01 02 03 00 00 00 61 62 63", "01 0C 00 00"};
    for (const char* hex : records)
    {
        const std::string bytes = FromHex(hex);
        CSerializer serializer(1);
        serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
        // Unlike ReadStlString, which keeps its output on failure, SerializeValue must leave the
        // value empty, so the old text may not survive.
        CValue value(std::string("old"));
        try
        {
            serializer.SerializeValue(value);
            ADD_FAILURE() << "no exception for \"" << hex << "\"";
        }
        catch (const CSerializer::SerializationException& e)
        {
            EXPECT_STREQ("Not enough space to restore the value", e.what()) << hex;
        }
        EXPECT_EQ(TypeNone, value.GetType()) << hex;
    }
}

struct BitPatternCase
{
    const char* name;
    const char* hex; // a whole value record
};

// Float and double payloads travel as bits: a value that passed through the FPU would come back with a
// signalling NaN quieted.
TEST(Value, FloatingRecordsStoreBackByteForByte)
{
    // The payloads are low byte first, so 01 00 80 7F is 0x7F800001: all exponent bits set and the
    // top mantissa bit clear, which makes it a signalling NaN. Quieting sets that bit and would
    // turn the bytes into 01 00 C0 7F.
    const BitPatternCase cases[] = {
        {"float signalling NaN", "01 0B 01 00 80 7F"},
        {"float signalling NaN, sign and payload set", "01 0B 55 55 A5 FF"},
        {"float quiet NaN", "01 0B 00 00 C0 7F"},
        {"float quiet NaN with payload", "01 0B 34 12 C0 FF"},
        {"float negative zero", "01 0B 00 00 00 80"},
        {"float smallest denormal", "01 0B 01 00 00 00"},
        {"float largest negative denormal", "01 0B FF FF 7F 80"},
        {"float infinity", "01 0B 00 00 80 7F"},
        {"double signalling NaN", "01 0C FF FF FF FF FF FF F7 7F"},
        {"double signalling NaN, lowest payload", "01 0C 01 00 00 00 00 00 F0 FF"},
        {"double quiet NaN", "01 0C 00 00 00 00 00 00 F8 7F"},
        {"double negative zero", "01 0C 00 00 00 00 00 00 00 80"},
        {"double smallest denormal", "01 0C 01 00 00 00 00 00 00 00"},
        {"double largest negative denormal", "01 0C FF FF FF FF FF FF 0F 80"},
    };
    for (const BitPatternCase& c : cases)
    {
        QxTest::Reader reader(FromHex(c.hex));
        CValue restored;
        reader.serializer.SerializeValue(restored);
        // Records are compared because IsEqual cannot help: a NaN is unequal even to itself, and
        // the two zeros are equal despite different bits.
        EXPECT_EQ(c.hex, ToHex(Record(restored))) << c.name << ": restored";

        CValue copied(restored);
        EXPECT_EQ(c.hex, ToHex(Record(copied))) << c.name << ": copy constructed";
        // Starting from a long makes the assignment switch the type and carry the bits across.
        CValue assigned(5L);
        assigned = restored;
        EXPECT_EQ(c.hex, ToHex(Record(assigned))) << c.name << ": assigned";
    }
}

TEST(Value, FloatingEqualityIsNumericOverTheStoredBits)
{
    // The operands come from records so that the exact bit patterns reach the comparison. Equal
    // bits are not enough, as the NaN rows show, and different bits may still be equal, as the
    // zeros show. The denormal rows fail if the comparison flushes tiny numbers to zero.
    const struct
    {
        const char* name;
        const char* a;
        const char* b;
        bool equal;
    } cases[] = {
        {"float signalling NaN is unequal to itself", "01 0B 01 00 80 7F", "01 0B 01 00 80 7F", false},
        {"double signalling NaN is unequal to itself", "01 0C FF FF FF FF FF FF F7 7F", "01 0C FF FF FF FF FF FF F7 7F",
         false},
        {"float zero equals negative zero", "01 0B 00 00 00 00", "01 0B 00 00 00 80", true},
        {"double zero equals negative zero", "01 0C 00 00 00 00 00 00 00 00", "01 0C 00 00 00 00 00 00 00 80", true},
        {"float denormal equals itself", "01 0B 01 00 00 00", "01 0B 01 00 00 00", true},
        {"float denormal differs from zero", "01 0B 01 00 00 00", "01 0B 00 00 00 00", false},
        {"double denormal differs from negative zero", "01 0C 01 00 00 00 00 00 00 80", "01 0C 00 00 00 00 00 00 00 80",
         false},
        {"double infinity equals itself", "01 0C 00 00 00 00 00 00 F0 7F", "01 0C 00 00 00 00 00 00 F0 7F", true},
    };
    for (const auto& c : cases)
    {
        QxTest::Reader readerA(FromHex(c.a));
        QxTest::Reader readerB(FromHex(c.b));
        CValue a;
        CValue b;
        readerA.serializer.SerializeValue(a);
        readerB.serializer.SerializeValue(b);
        EXPECT_EQ(c.equal, a.IsEqual(b)) << c.name;
        EXPECT_EQ(c.equal, b.IsEqual(a)) << c.name;
    }
}

// Every code 1-13 reaches the trait of its own code, whose setter makes a value of that code that its
// getter reads back; every other code gets the fallback.
TEST(ValueTypeVisitor, EachCodeReachesItsOwnTraitAndOthersTheFallback)
{
    // Both markers lie outside the tested codes -1 to 15, so neither can be mistaken for a reached
    // type. The lambda uses kWrongAccessors without capturing it, which works only while it is a
    // const int with a constant initialiser.
    const int kFallback = -1000;
    const int kWrongAccessors = -2000;
    // The range goes past both ends of the known codes, so -1, 0, 14 and 15 must take the
    // fallback.
    for (int code = -1; code <= TypePointer + 2; ++code)
    {
        const int reached = VisitValueType(
            code,
            [](auto trait)
            {
                typedef CarrierOf<decltype(trait)> T;
                CValue value;
                // The type check matters because T() is zero or empty, which is also what a getter
                // answers for a value of another type. Without it, a setter and getter of
                // different types could agree by accident.
                if (!trait.Set(value, T()) || value.GetType() != trait.kType || !(trait.Get(value) == T()))
                    return kWrongAccessors;
                // This checks the mapping the other way round, from the carrier type back to the
                // code, so two codes cannot share one carrier unnoticed.
                return ValueTypeOf<T>() == trait.kType ? trait.kType : kWrongAccessors;
            },
            kFallback);
        const bool known = code >= TypeMfcString && code <= TypePointer;
        EXPECT_EQ(known ? code : kFallback, reached) << "code " << code;
    }
}

} // namespace
