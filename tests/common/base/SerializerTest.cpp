// CSerializer: primitive encodings, strings, mode errors, short input and the buffer calls.
#include "common/base/Serializer.h"

#include "common/base/Format.h"

#include <gtest/gtest.h>

#include <functional>

#include "support/ByteRecords.h"

using Quorix::Common::CommonException;
using Quorix::Common::CSerializer;
using QxTest::FromHex;
using QxTest::ToHex;

namespace
{

// The tests compare these texts whole, so a changed wording in the serializer fails them. GetData
// and SetData word their mode errors differently, and those texts stand in the mode test itself.
const char kShortInput[] = "Not enough space to restore the value";
const char kWriteOnRestore[] = "Serializer was opened for restore operations";
const char kReadOnStore[] = "Serializer was opened for store operations";

// The message of the SerializationException that action raises; "no exception" otherwise.
std::string RaisedMessage(const std::function<void()>& action)
{
    // Only SerializationException and classes derived from it become a message. Anything else
    // leaves this function and fails the calling test, so a wrong exception type cannot pass as an
    // expected message.
    try
    {
        action();
    }
    catch (const CSerializer::SerializationException& e)
    {
        return e.what();
    }
    return "no exception";
}

struct WriteCase
{
    const char* name;
    std::function<void(CSerializer&)> write;
    const char* hex;
};

TEST(Serializer, PrimitiveWritesAreLittleEndian)
{
    // A string is a four-byte length, the bytes, then a zero that the length does not count: "abc"
    // gives 03 00 00 00, 61 62 63, 00. An empty string is the four length bytes alone, with no
    // terminator. The number 258 is 0x0102, so its low byte 02 comes first.
    const WriteCase cases[] = {
        {"long 258", [](CSerializer& s) { s.WriteLong(258); }, "02 01 00 00"},
        {"long -1", [](CSerializer& s) { s.WriteLong(-1); }, "FF FF FF FF"},
        {"short -2", [](CSerializer& s) { s.WriteShort(-2); }, "FE FF"},
        {"char 0x80", [](CSerializer& s) { s.WriteChar('\x80'); }, "80"},
        {"bool true", [](CSerializer& s) { s.WriteBool(true); }, "01"},
        {"bool false", [](CSerializer& s) { s.WriteBool(false); }, "00"},
        {"int64 1", [](CSerializer& s) { s.WriteInt64(1); }, "01 00 00 00 00 00 00 00"},
        {"int64 high word", [](CSerializer& s) { s.WriteInt64(0x0102030405060708LL); }, "08 07 06 05 04 03 02 01"},
        {"std::string abc", [](CSerializer& s) { s.WriteStlString("abc"); }, "03 00 00 00 61 62 63 00"},
        {"empty std::string", [](CSerializer& s) { s.WriteStlString(""); }, "00 00 00 00"},
        {"std::string with zero", [](CSerializer& s) { s.WriteStlString(std::string("a\0b", 3)); },
         "03 00 00 00 61 00 62 00"},
        {"CString abc", [](CSerializer& s) { s.WriteMfcString(CString("abc")); }, "03 00 00 00 61 62 63 00"},
        {"empty CString", [](CSerializer& s) { s.WriteMfcString(CString()); }, "00 00 00 00"},
        {"bytes then chained writes",
         [](CSerializer& s)
         {
             // WriteBytes adds the raw bytes without a length. Its result is a success flag, not
             // the serializer, so the chain has to start in a new statement.
             s.WriteBytes("xy", 2);
             s.WriteChar(1).WriteShort(2);
         },
         "78 79 01 02 00"},
    };
    for (const WriteCase& c : cases)
        EXPECT_EQ(c.hex, ToHex(QxTest::StoreBytes(c.write))) << c.name;
}

TEST(Serializer, ReadsGiveBackWhatWasWritten)
{
    const std::string bytes = QxTest::StoreBytes(
        [](CSerializer& s)
        {
            // The stream carries no type marks, so the reads below must follow exactly this order.
            // The int64 does not fit in 32 bits, which makes both of its halves matter, and the
            // explicit string lengths keep the text after the embedded zero.
            s.WriteChar('\xFE').WriteShort(-30000).WriteLong(-2000000000).WriteInt64(-5000000000LL);
            s.WriteBool(true).WriteStlString(std::string("a\0b", 3)).WriteMfcString(CString("x\0y", 3));
        });
    QxTest::Reader reader(bytes);
    char c = 0;
    short sh = 0;
    long l = 0;
    long long ll = 0;
    bool b = false;
    std::string stl;
    CString mfc;
    reader.serializer.ReadChar(c).ReadShort(sh).ReadLong(l).ReadInt64(ll).ReadBool(b);
    reader.serializer.ReadStlString(stl).ReadMfcString(mfc);
    EXPECT_EQ('\xFE', c);
    EXPECT_EQ(-30000, sh);
    EXPECT_EQ(-2000000000L, l);
    EXPECT_EQ(-5000000000LL, ll);
    EXPECT_TRUE(b);
    EXPECT_EQ(std::string("a\0b", 3), stl) << "embedded zero keeps the rest of the text";
    EXPECT_EQ(CString("x\0y", 3), mfc);
}

struct StringReadCase
{
    const char* name;
    const char* hex;
    bool stl;            // ReadStlString, else ReadMfcString
    const char* message; // the exception's message, or null when the read succeeds
    // For a failing read this is the text set before the call, because a refused read must not
    // touch its output.
    std::string expected;
};

TEST(Serializer, StringLengthsAreCheckedBeforeReading)
{
    // The same length bytes mean different things to the two readers. FB FF FF FF is -5 for a
    // CString, which reads as empty, but 4294967291 for a std::string, which is far beyond the
    // input. For FFFFFFFF and 7FFFFFFF, adding one for the terminator in 32 bits would wrap or
    // turn negative, so a careless bounds test would let them through. Length 2 needs seven bytes
    // in all, and the cases without a terminator have six.
    const StringReadCase cases[] = {
        {"stl length 0", "00 00 00 00", true, nullptr, ""},
        {"mfc length -5 is empty", "FB FF FF FF", false, nullptr, ""},
        {"stl length -5 is huge", "FB FF FF FF 61 00", true, kShortInput, "kept"},
        {"stl length FFFFFFFF", "FF FF FF FF 61 62 00", true, kShortInput, "kept"},
        {"stl length 7FFFFFFF", "FF FF FF 7F 61 62 00", true, kShortInput, "kept"},
        {"mfc length 7FFFFFFF", "FF FF FF 7F 61 62 00", false, kShortInput, "kept"},
        {"stl terminator missing", "02 00 00 00 61 62", true, kShortInput, "kept"},
        {"mfc terminator missing", "02 00 00 00 61 62", false, kShortInput, "kept"},
        {"length itself short", "02 00 00", true, kShortInput, "kept"},
        {"first byte zero", "02 00 00 00 00 62 00", true, nullptr, std::string("\0b", 2)},
    };
    for (const StringReadCase& c : cases)
    {
        QxTest::Reader reader(FromHex(c.hex));
        // Both outputs start with a text that no record here contains, so an output cleared or
        // partly filled before the failure shows up.
        std::string stl = "kept";
        CString mfc = "kept";
        const std::string message = RaisedMessage(
            [&]
            {
                if (c.stl)
                    reader.serializer.ReadStlString(stl);
                else
                    reader.serializer.ReadMfcString(mfc);
            });
        EXPECT_EQ(c.message != nullptr ? c.message : "no exception", message) << c.name;
        EXPECT_EQ(c.expected, c.stl ? stl : Quorix::Common::ToStlString(mfc)) << c.name;
    }
}

TEST(Serializer, FailedReadLeavesThePosition)
{
    // Three bytes are one too few for a long. Reading 0A afterwards proves that the failed read
    // consumed nothing.
    QxTest::Reader reader(FromHex("0A 0B 0C"));
    long value = 99;
    EXPECT_EQ(kShortInput, RaisedMessage([&] { reader.serializer.ReadLong(value); }));
    EXPECT_EQ(99L, value);
    char first = 0;
    reader.serializer.ReadChar(first);
    EXPECT_EQ(0x0A, first);

    char buffer[4] = {};
    // A zero count and a null destination raise the same message as short input, although two
    // bytes are still unread. The read that follows finds 0B 0C, so neither call moved the
    // position.
    EXPECT_EQ(kShortInput, RaisedMessage([&] { reader.serializer.ReadBytes(buffer, 0); }));
    EXPECT_EQ(kShortInput, RaisedMessage([&] { reader.serializer.ReadBytes(nullptr, 1); }));
    EXPECT_TRUE(reader.serializer.ReadBytes(buffer, 2));
    EXPECT_EQ("0B 0C", ToHex(std::string(buffer, 2)));
}

TEST(Serializer, ModeErrorsComeFirst)
{
    // The constructor argument picks the mode for the object: nonzero restores, zero stores.
    CSerializer restore(1);
    EXPECT_NE(0, restore.IsRestoring());
    EXPECT_EQ(kWriteOnRestore, RaisedMessage([&] { restore.WriteLong(1); }));
    // On a storing serializer bad arguments make WriteBytes return false, as checked further down.
    // Here the exception shows that the mode is tested before the arguments.
    EXPECT_EQ(kWriteOnRestore, RaisedMessage([&] { restore.WriteBytes(nullptr, 0); }));
    EXPECT_EQ(kWriteOnRestore, RaisedMessage([&] { restore.WriteStlString("a"); }));
    EXPECT_EQ(kWriteOnRestore, RaisedMessage([&] { restore.WriteMfcString(CString("a")); }));
    char byte = 0;
    EXPECT_EQ("Serializer was opened for the restore operation", RaisedMessage([&] { restore.GetData(&byte); }));
    // A null buffer is answered with 0 before the mode is looked at, so this call does not raise
    // while the one above does.
    EXPECT_EQ(0, restore.GetData(nullptr));

    CSerializer store(0);
    EXPECT_EQ(0, store.IsRestoring());
    long value = 0;
    std::string text;
    EXPECT_EQ(kReadOnStore, RaisedMessage([&] { store.ReadLong(value); }));
    EXPECT_EQ(kReadOnStore, RaisedMessage([&] { store.ReadBytes(nullptr, 0); }));
    EXPECT_EQ(kReadOnStore, RaisedMessage([&] { store.ReadStlString(text); }));
    EXPECT_EQ("Serializer was opened for the store operation", RaisedMessage([&] { store.SetData("a", 1); }));
    // SetData ignores a null pointer or a zero size before it checks the mode, so neither call
    // raises on this storing serializer and the size stays 0.
    store.SetData(nullptr, 1);
    store.SetData("a", 0);
    EXPECT_EQ(0, store.GetSize());
    EXPECT_FALSE(store.WriteBytes(nullptr, 1));
    EXPECT_FALSE(store.WriteBytes("a", 0));
    EXPECT_EQ(0, store.GetSize());
    EXPECT_EQ(0, store.GetData(&byte));
}

TEST(Serializer, SetDataRestartsReading)
{
    CSerializer serializer(1);
    serializer.SetData("\x01\x02", 2);
    char c = 0;
    serializer.ReadChar(c);
    // One byte of the old data has been read by now. If the position were kept, the next read
    // would give 8 instead of 7.
    serializer.SetData("\x07\x08\x09", 3);
    EXPECT_EQ(3, serializer.GetSize());
    serializer.ReadChar(c);
    EXPECT_EQ(7, c);
}

TEST(Serializer, ExceptionsFormOneHierarchy)
{
    try
    {
        throw CSerializer::BadVersionException("newer");
    }
    catch (const CSerializer::SerializationException& e)
    {
        EXPECT_STREQ("newer", e.what());
    }
    try
    {
        throw CSerializer::SerializationException("short");
    }
    catch (const CommonException& e)
    {
        EXPECT_STREQ("short", e.what());
    }
    // Copying into the base type slices the object, so the message has to be held by
    // CommonException itself to survive.
    const CommonException copy = CSerializer::BadVersionException("copied");
    EXPECT_STREQ("copied", copy.what());
}

TEST(Serializer, GrowsAcrossManyWrites)
{
    const std::string bytes = QxTest::StoreBytes(
        [](CSerializer& s)
        {
            // The cast keeps the low eight bits, so the pattern starts again at i = 256. The loop
            // below checks the bytes written early as well as the late ones, since growth must
            // carry them over.
            for (int i = 0; i < 1000; ++i)
                s.WriteChar(static_cast<char>(i));
        });
    // The size is asserted first because the loop indexes up to 999.
    ASSERT_EQ(1000u, bytes.size());
    for (int i = 0; i < 1000; ++i)
        ASSERT_EQ(static_cast<char>(i), bytes[i]) << "byte " << i;
}

} // namespace
