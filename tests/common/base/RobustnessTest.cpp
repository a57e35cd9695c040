// Randomised robustness: restoring from truncated and random bytes and parsing random texts must end
// in a result or the serializer's own exception, with bounded memory and lossless round trips.
#include "common/base/BoolFormat.h"
#include "common/base/DefaultMfcStringFormat.h"
#include "common/base/DefaultStlStringFormat.h"
#include "common/base/EmptyFormat.h"
#include "common/base/Serializer.h"
#include "common/base/Value.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <random>

#include "support/ByteRecords.h"
#include "support/RandomText.h"

using namespace Quorix::Common;

namespace
{

// The largest single allocation while armed; the one process-wide instrument of this program.
struct AllocationWatch
{
    bool armed;
    size_t largest;
};

AllocationWatch& Allocations()
{
    static AllocationWatch watch = {false, 0};
    return watch;
}

// Arms the watch for one scope.
struct WatchedScope
{
    WatchedScope()
    {
        Allocations().largest = 0;
        Allocations().armed = true;
    }
    ~WatchedScope() { Allocations().armed = false; }
};

} // namespace

void* operator new(size_t size)
{
    AllocationWatch& watch = Allocations();
    if (watch.armed && size > watch.largest)
        watch.largest = size;
    void* block = std::malloc(size != 0 ? size : 1);
    if (block == nullptr)
        throw std::bad_alloc();
    return block;
}

void operator delete(void* block) noexcept
{
    std::free(block);
}

void operator delete(void* block, size_t) noexcept
{
    std::free(block);
}

namespace
{

const unsigned kSeed = 20240601u;
const int kRandomBuffers = 20000;
const int kMaxRandomBufferBytes = 48;
const int kRandomTexts = 20000;
const int kMaxTextChars = 16;
const int kRoundTripValues = 3000;
const size_t kMaxAllocationBytes = 64 * 1024; // far above any buffer here, far below a stored length

// Lengths that must never wrap a bounds test or reach an allocator.
const unsigned long kHostileLengths[] = {0x00000000UL, 0xFFFFFFFFUL, 0x7FFFFFFFUL, 0x80000000UL, 0xFFFFFFFEUL,
                                         0x7FFFFFFEUL, 0x00000001UL, 0x00000010UL, 0x0000FFFFUL};

// Every record reader of this program, as it would be driven by a caller.
struct RecordReader
{
    const char* name;
    std::function<void(CSerializer&)> read;
};

const RecordReader kReaders[] = {
    {"value",
     [](CSerializer& s)
     {
         CValue v(std::string("before"));
         s.SerializeValue(v);
     }},
    {"std::string",
     [](CSerializer& s)
     {
         std::string t;
         s.ReadStlString(t);
     }},
    {"CString",
     [](CSerializer& s)
     {
         CString t;
         s.ReadMfcString(t);
     }},
    {"long",
     [](CSerializer& s)
     {
         long l;
         s.ReadLong(l);
     }},
    {"int64",
     [](CSerializer& s)
     {
         long long l;
         s.ReadInt64(l);
     }},
    {"bool format",
     [](CSerializer& s)
     {
         CBoolFormat f;
         s.SerializeFormat(f);
     }},
    {"empty format",
     [](CSerializer& s)
     {
         CEmptyFormat f(TypePointer);
         s.SerializeFormat(f);
     }},
    {"stl string format",
     [](CSerializer& s)
     {
         CDefaultStlStringFormat f;
         s.SerializeFormat(f);
     }},
    {"mfc string format",
     [](CSerializer& s)
     {
         CDefaultMfcStringFormat f;
         s.SerializeFormat(f);
     }},
};

// Random bytes, often with a value-record header and a hostile length in them.
std::string RandomBuffer(std::mt19937& rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    std::uniform_int_distribution<int> length(0, kMaxRandomBufferBytes);
    std::string bytes;
    if (rng() % 2 == 0)
    {
        bytes += static_cast<char>(rng() % 3);  // version 0, 1 or 2
        bytes += static_cast<char>(rng() % 16); // type codes 0-15
    }
    if (rng() % 2 == 0)
    {
        const unsigned long hostile = kHostileLengths[rng() % (sizeof(kHostileLengths) / sizeof(kHostileLengths[0]))];
        for (int i = 0; i < 4; ++i)
            bytes += static_cast<char>((hostile >> (8 * i)) & 0xFF);
    }
    const int tail = length(rng);
    for (int i = 0; i < tail; ++i)
        bytes += static_cast<char>(byte(rng));
    return bytes;
}

// Reads records one after another until the bytes run out; only the serializer's exception may end it.
void ReadUntilExhausted(const RecordReader& reader, const std::string& bytes)
{
    CSerializer serializer(1);
    serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
    // Each successful record consumes at least one byte, so this ends.
    for (size_t round = 0; round <= bytes.size(); ++round)
    {
        try
        {
            reader.read(serializer);
        }
        catch (const CSerializer::SerializationException&)
        {
            return;
        }
        catch (const std::exception& e)
        {
            ADD_FAILURE() << reader.name << " let " << e.what() << " escape on " << QxTest::ToHex(bytes);
            return;
        }
    }
    ADD_FAILURE() << reader.name << " kept reading from " << QxTest::ToHex(bytes);
}

TEST(Robustness, RandomAndHostileBuffersOnlyRaiseTheSerializersException)
{
    std::mt19937 rng(kSeed);
    for (int i = 0; i < kRandomBuffers; ++i)
    {
        const std::string bytes = RandomBuffer(rng);
        const RecordReader& reader = kReaders[i % (sizeof(kReaders) / sizeof(kReaders[0]))];
        WatchedScope scope;
        ReadUntilExhausted(reader, bytes);
        ASSERT_LE(Allocations().largest, kMaxAllocationBytes) << reader.name << " on " << QxTest::ToHex(bytes);
    }
}

TEST(Robustness, EveryHostileStringLengthIsRefusedWithoutAllocating)
{
    for (unsigned long hostile : kHostileLengths)
    {
        for (int type : {TypeMfcString, TypeStlString})
        {
            std::string bytes = "\x01";
            bytes += static_cast<char>(type);
            for (int i = 0; i < 4; ++i)
                bytes += static_cast<char>((hostile >> (8 * i)) & 0xFF);
            bytes += "abc"; // three bytes: enough only for lengths up to 2
            CSerializer serializer(1);
            serializer.SetData(bytes.data(), static_cast<int>(bytes.size()));
            CValue value(1.5);
            const bool fits = hostile <= 2 || (type == TypeMfcString && static_cast<long>(hostile) <= 0);
            WatchedScope scope;
            try
            {
                serializer.SerializeValue(value);
                EXPECT_TRUE(fits) << "length " << std::hex << hostile << " type " << type;
                EXPECT_EQ(type, value.GetType());
            }
            catch (const CSerializer::SerializationException&)
            {
                EXPECT_FALSE(fits) << "length " << std::hex << hostile << " type " << type;
                EXPECT_EQ(TypeNone, value.GetType());
            }
            EXPECT_LE(Allocations().largest, kMaxAllocationBytes) << "length " << std::hex << hostile;
        }
    }
}

// A random value of a random storable type; strings hold zero bytes and bytes 0x80-0xFF.
CValue RandomValue(std::mt19937& rng)
{
    std::uniform_int_distribution<int> byte(0, 255);
    const unsigned long long bits = (static_cast<unsigned long long>(rng()) << 32) | rng();
    std::string text;
    const int length = static_cast<int>(rng() % 8);
    for (int i = 0; i < length; ++i)
        text += static_cast<char>(byte(rng));
    switch (1 + rng() % 12)
    {
    case TypeMfcString:
        return CValue(CString(text.data(), length));
    case TypeStlString:
        return CValue(text);
    case TypeChar:
        return CValue(static_cast<char>(bits));
    case TypeUChar:
        return CValue(static_cast<unsigned char>(bits));
    case TypeShort:
        return CValue(static_cast<short>(bits));
    case TypeUShort:
        return CValue(static_cast<unsigned short>(bits));
    case TypeLong:
        return CValue(static_cast<long>(bits));
    case TypeULong:
        return CValue(static_cast<unsigned long>(bits));
    case TypeInt64:
        return CValue(static_cast<long long>(bits));
    case TypeBool:
        return CValue((bits & 1) != 0);
    case TypeFloat:
    {
        float number = 0;
        const unsigned long low = static_cast<unsigned long>(bits);
        std::memcpy(&number, &low, sizeof(number)); // NaNs and infinities included
        return CValue(number);
    }
    default:
    {
        double number = 0;
        std::memcpy(&number, &bits, sizeof(number));
        return CValue(number);
    }
    }
}

TEST(Robustness, StoreRestoreStoreIsByteExactAndTruncationsRaise)
{
    std::mt19937 rng(kSeed + 1);
    for (int i = 0; i < kRoundTripValues; ++i)
    {
        CValue original = RandomValue(rng);
        const std::string bytes = QxTest::StoreBytes([&](CSerializer& s) { s.SerializeValue(original); });

        CValue restored;
        {
            QxTest::Reader reader(bytes);
            reader.serializer.SerializeValue(restored);
        }
        ASSERT_EQ(original.GetType(), restored.GetType()) << QxTest::ToHex(bytes);
        const std::string again = QxTest::StoreBytes([&](CSerializer& s) { s.SerializeValue(restored); });
        ASSERT_EQ(QxTest::ToHex(bytes), QxTest::ToHex(again));

        for (size_t cut = 0; cut < bytes.size(); ++cut)
        {
            CSerializer serializer(1);
            serializer.SetData(bytes.data(), static_cast<int>(cut));
            CValue value(std::string("before"));
            EXPECT_THROW(serializer.SerializeValue(value), CSerializer::SerializationException)
                << "cut at " << cut << " of " << QxTest::ToHex(bytes);
            EXPECT_EQ(TypeNone, value.GetType()) << "cut at " << cut << " of " << QxTest::ToHex(bytes);
        }
    }
}

// The value's record, which tells two values apart bit for bit (NaNs included).
std::string RecordHex(CValue value)
{
    return QxTest::ToHex(QxTest::StoreBytes([&](CSerializer& s) { s.SerializeValue(value); }));
}

// Text fragments that number, bool and string parsers trip over.
const char* const kTextPieces[] = {"0", "1",  "7",    "9",     "-",    "+", " ",  ",",    ".",    "0x",   "e",    "E",
                                   "d", "e+", "true", "false", "TRUE", "t", "\t", "\r\n", "\x80", "\xE9", "\xFF", "\0"};

TEST(Robustness, RandomTextsParseConsistently)
{
    std::mt19937 rng(kSeed + 2);
    CBoolFormat boolFormat;
    CEmptyFormat emptyFormat(TypePointer);
    CDefaultStlStringFormat stlFormat;
    CDefaultMfcStringFormat mfcFormat;
    for (int i = 0; i < kRandomTexts; ++i)
    {
        const std::string text = QxTest::RandomText(rng, kTextPieces, kMaxTextChars);
        const CString mfcText(text.data(), static_cast<int>(text.size()));
        const std::string shown = QxTest::ToHex(text);

        // Bool: both forms agree; a refusal leaves the out-value; an accepted value shows and reads back.
        for (bool start : {false, true})
        {
            bool viaStl = start;
            bool viaMfc = start;
            const bool acceptedStl = boolFormat.ParseBoolStl(text, viaStl, nullptr);
            const bool acceptedMfc = boolFormat.ParseBoolMfc(mfcText, viaMfc, nullptr);
            ASSERT_EQ(acceptedStl, acceptedMfc) << shown;
            ASSERT_EQ(viaStl, viaMfc) << shown;
            if (!acceptedStl)
            {
                ASSERT_EQ(start, viaStl) << shown;
                continue;
            }
            bool again = !viaStl;
            ASSERT_TRUE(boolFormat.ParseBoolStl(boolFormat.FormatBoolStl(viaStl, nullptr), again, nullptr));
            ASSERT_EQ(viaStl, again) << shown;
        }

        // Strings: every text is taken whole and shows as itself, in both forms.
        std::string stlOut;
        ASSERT_TRUE(stlFormat.ParseStlStringMfc(mfcText, stlOut, nullptr)) << shown;
        ASSERT_EQ(text, stlOut) << shown;
        ASSERT_EQ(text, stlFormat.FormatStlStringStl(stlOut, nullptr)) << shown;
        CString mfcOut;
        ASSERT_TRUE(mfcFormat.ParseMfcStringStl(text, mfcOut, nullptr)) << shown;
        ASSERT_EQ(text, mfcFormat.FormatMfcStringStl(mfcOut, nullptr)) << shown;

        // Empty: refuses everything and never writes.
        CValue value(reinterpret_cast<void*>(0x1234));
        ASSERT_FALSE(emptyFormat.ParseStl(text, value, nullptr)) << shown;
        ASSERT_EQ(reinterpret_cast<void*>(0x1234), value.GetPointer()) << shown;

        // Through the dispatcher into a random value: refused and unchanged, or stored with the format's type.
        CValue target = RandomValue(rng);
        const std::string before = RecordHex(target);
        if (boolFormat.ParseStl(text, target, nullptr))
            ASSERT_EQ(TypeBool, target.GetType()) << shown;
        else
            ASSERT_EQ(before, RecordHex(target)) << shown;
    }
}

} // namespace
