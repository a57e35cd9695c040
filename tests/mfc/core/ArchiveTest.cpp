// CArchive encodings byte by byte, class references and the causes of refused loads.
#include "mfc/afxobj.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "Samples.h"

namespace
{

using QxTest::Core::CCircle;
using QxTest::Core::CShape;
using Bytes = std::vector<BYTE>;

// A switch must be written as BYTE or int at the call site: no bool overload may be chosen.
template<typename T, typename = void> struct CanStore : std::false_type
{
};
// Chosen only when the expression inside decltype compiles; otherwise the substitution fails
// silently and the primary template answers false. The same pattern serves CanLoad below.
template<typename T>
struct CanStore<T, std::void_t<decltype(std::declval<CArchive&>() << std::declval<T>())>> : std::true_type
{
};
template<typename T, typename = void> struct CanLoad : std::false_type
{
};
// Loading is probed with T& because an extraction needs an lvalue to fill, while storing is probed
// with a plain value.
template<typename T>
struct CanLoad<T, std::void_t<decltype(std::declval<CArchive&>() >> std::declval<T&>())>> : std::true_type
{
};
// A bool converts implicitly to int, so merely having no bool overload would not be enough: the
// value would be stored at the width of whichever overload won.
static_assert(!CanStore<bool>::value, "writing a bool must not compile");
static_assert(!CanLoad<bool>::value, "reading a bool must not compile");
// These positive checks keep the two above meaningful: a trait that answered false for every type
// would pass them too.
static_assert(CanStore<BYTE>::value && CanStore<int>::value && CanStore<CString>::value, "the typed writes exist");
static_assert(CanLoad<BYTE>::value && CanLoad<int>::value && CanLoad<CString>::value, "the typed reads exist");

// Everything one archive stored, as bytes.
Bytes Store(const std::function<void(CArchive&)>& write)
{
    // Declared outside the inner block so that it outlives the archive, whose buffered bytes have
    // to reach it before its length is taken.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        write(ar);
        ar.Close();
    }
    Bytes bytes(file.GetLength());
    file.SeekToBegin();
    // An empty vector may answer null from data(), so nothing is read when the archive stored
    // nothing.
    if (!bytes.empty())
        file.Read(bytes.data(), static_cast<UINT>(bytes.size()));
    return bytes;
}

// Runs read over an archive loading bytes; answers the archive exception's cause, or -1 when nothing was thrown.
int LoadCause(Bytes bytes, const std::function<void(CArchive&)>& read)
{
    // The file works directly on the by-value parameter's memory, so bytes must outlive file, and
    // file must outlive ar; the declaration order ensures both. Empty input is passed as null with
    // size 0.
    CMemFile file(bytes.empty() ? nullptr : bytes.data(), static_cast<UINT>(bytes.size()));
    CArchive ar(&file, CArchive::load);
    try
    {
        read(ar);
    }
    catch (CArchiveException* pException)
    {
        // Copied out first because Delete may free the exception object. Exceptions of other types
        // are not caught here and end the calling test as a failure.
        const int cause = pException->m_cause;
        pException->Delete();
        return cause;
    }
    return -1;
}

// The head is taken by value and extended as a copy, so the shared record constants can be passed
// in again and again.
Bytes Concat(Bytes head, const Bytes& tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

// Stops at the first NUL and leaves the terminator out, as stored names have none. A NUL that
// belongs in the data has to be added as a byte.
Bytes Text(const char* text)
{
    return Bytes(text, text + strlen(text));
}

// Comparing hex strings instead of vectors makes a failed expectation readable: {0xFE, 0x01}
// becomes "FE 01 ".
std::string Hex(const Bytes& bytes)
{
    static const char kDigits[] = "0123456789ABCDEF";
    std::string hex;
    for (BYTE b : bytes)
    {
        hex += kDigits[b >> 4];
        hex += kDigits[b & 15];
        hex += ' ';
    }
    return hex;
}

// The stored class record of CShape (schema 2) and CCircle (schema 1).
const Bytes kNewShapeRecord = Concat({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}, Text("CShape"));
// Layout: tag 0xFFFF for a class not seen before, the schema as a WORD, the name length as a WORD,
// then the name. Here 07 00 counts the seven letters of CCircle.
const Bytes kNewCircleRecord = Concat({0xFF, 0xFF, 0x01, 0x00, 0x07, 0x00}, Text("CCircle"));

// One typed value: how it is written, the bytes it must give, and whether reading those bytes gives it back.
struct PrimitiveCase
{
    const char* name;
    std::function<void(CArchive&)> write;
    Bytes bytes;
    // Also run on truncated bytes, where the extraction throws before any answer is given.
    std::function<bool(CArchive&)> readsBack;
};

// The lambdas hold their own copy of value, since they run long after this call has returned. The
// bytes are compared with memcmp because POINT, SIZE and RECT have no operator==.
template<typename T> PrimitiveCase Primitive(const char* name, T value, Bytes bytes)
{
    return {name, [value](CArchive& ar) { ar << value; }, std::move(bytes),
            [value](CArchive& ar)
            {
                T read{};
                ar >> read;
                return memcmp(&read, &value, sizeof(T)) == 0;
            }};
}

TEST(CArchive, PrimitivesAreLittleEndianAtTheirWidth)
{
    // The expected bytes are written out by hand, so a mistake made alike in writing and reading
    // still shows. For example, 1.5f has the bit pattern 0x3FC00000 and is stored as 00 00 C0 3F;
    // short -2 is 0xFFFE and becomes FE FF.
    const PrimitiveCase cases[] = {
        Primitive("BYTE", BYTE(0xA5), {0xA5}),
        Primitive("char", 'x', {'x'}),
        Primitive("WORD", WORD(0x1234), {0x34, 0x12}),
        Primitive("short", short(-2), {0xFE, 0xFF}),
        Primitive("int", int(-2), {0xFE, 0xFF, 0xFF, 0xFF}),
        Primitive("UINT", UINT(0x80000001u), {0x01, 0x00, 0x00, 0x80}),
        Primitive("LONG", LONG(0x12345678), {0x78, 0x56, 0x34, 0x12}),
        Primitive("DWORD", DWORD(0x89ABCDEF), {0xEF, 0xCD, 0xAB, 0x89}),
        Primitive("float", 1.5f, {0x00, 0x00, 0xC0, 0x3F}),
        Primitive("double", -2.0, {0, 0, 0, 0, 0, 0, 0x00, 0xC0}),
        Primitive("POINT", POINT{1, -1}, {1, 0, 0, 0, 0xFF, 0xFF, 0xFF, 0xFF}),
        Primitive("SIZE", SIZE{2, 3}, {2, 0, 0, 0, 3, 0, 0, 0}),
        Primitive("RECT", RECT{1, 2, 3, 4}, {1, 0, 0, 0, 2, 0, 0, 0, 3, 0, 0, 0, 4, 0, 0, 0}),
    };
    for (const PrimitiveCase& c : cases)
    {
        EXPECT_EQ(Hex(c.bytes), Hex(Store(c.write))) << c.name;
        // Stays false when the load throws before the comparison, so the check below cannot pass
        // on a leftover value.
        bool same = false;
        EXPECT_EQ(-1, LoadCause(c.bytes, [&](CArchive& ar) { same = c.readsBack(ar); })) << c.name;
        EXPECT_TRUE(same) << c.name;
        // One byte short is enough to fail every width; for the one-byte types this leaves an
        // empty archive.
        Bytes truncated(c.bytes.begin(), c.bytes.end() - 1);
        EXPECT_EQ(CArchiveException::endOfFile, LoadCause(truncated, [&](CArchive& ar) { c.readsBack(ar); }))
            << c.name << " truncated";
    }
}

TEST(CArchive, TruncatedCompositeLeavesTheTargetUnchanged)
{
    // The six bytes hold the whole first LONG and half of the second. The left member must still
    // be 9 afterwards, so the composite may not be filled member by member as data arrives.
    RECT rect = {9, 9, 9, 9};
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause({1, 0, 0, 0, 2, 0}, [&](CArchive& ar) { ar >> rect; }));
    EXPECT_EQ(9, rect.left);
    CString text("unchanged");
    // The prefix promises five characters but only two follow; the old text must survive instead
    // of becoming "ab".
    EXPECT_EQ(CArchiveException::endOfFile, LoadCause({0x05, 'a', 'b'}, [&](CArchive& ar) { ar >> text; }));
    EXPECT_STREQ("unchanged", text);
}

TEST(CArchive, StringLengthPrefixes)
{
    struct Case
    {
        const char* name;
        int length;
        Bytes prefix;
    };
    // Lengths up to 254 take one byte. From 255 on, 0xFF announces a WORD, and a WORD of 0xFFFF
    // announces a DWORD. 65533 gives FF FD FF, but 65534 in the same form would give FF FE FF,
    // which is the UTF-16 marker, so it moves on to the DWORD form.
    const Case cases[] = {
        {"empty", 0, {0x00}},
        {"one", 1, {0x01}},
        {"longest one-byte", 254, {0xFE}},
        {"shortest WORD", 255, {0xFF, 0xFF, 0x00}},
        {"longest WORD", 65533, {0xFF, 0xFD, 0xFF}},
        {"0xFFFE needs the DWORD form", 65534, {0xFF, 0xFF, 0xFF, 0xFE, 0xFF, 0x00, 0x00}},
        {"0xFFFF needs the DWORD form", 65535, {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0x00, 0x00}},
    };
    for (const Case& c : cases)
    {
        CString text;
        for (int i = 0; i < c.length; ++i)
            text += static_cast<char>('a' + i % 26);
        const Bytes stored = Store([&](CArchive& ar) { ar << text; });
        // Must stop the test on a mismatch, because the next line forms an iterator prefix.size()
        // bytes into stored.
        ASSERT_EQ(c.prefix.size() + c.length, stored.size()) << c.name;
        EXPECT_EQ(Hex(c.prefix), Hex(Bytes(stored.begin(), stored.begin() + c.prefix.size()))) << c.name;

        // Starts non-empty so that loading the empty string has to replace the old text, not just
        // leave the target alone.
        CString back("previous");
        EXPECT_EQ(-1, LoadCause(stored, [&](CArchive& ar) { ar >> back; })) << c.name;
        EXPECT_TRUE(back == text) << c.name;
        if (c.length > 0)
        {
            const Bytes truncated(stored.begin(), stored.end() - 1);
            EXPECT_EQ(CArchiveException::endOfFile, LoadCause(truncated, [&](CArchive& ar) { ar >> back; })) << c.name;
        }
    }
}

TEST(CArchive, StringReadsTable)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        int cause;
        CString expected;
    };
    // In the UTF-16 case the count after FF FE FF is in characters: 3 stands for six bytes. The
    // huge length is 0x10000000 with a single byte behind it; it must end as endOfFile, since a
    // memory exception from reserving the full length up front would escape LoadCause. A length of
    // 0xFFFFFFFF is refused as generic instead.
    const Case cases[] = {
        {"no terminator is stored, NULs are text", {0x03, 'a', 0x00, 'b'}, -1, CString("a\0b", 3)},
        {"literal is written as a CString", Store([](CArchive& ar) { ar << "abc"; }), -1, "abc"},
        {"UTF-16 after the marker", {0xFF, 0xFE, 0xFF, 0x03, 'a', 0, 'b', 0, 'c', 0}, -1, "abc"},
        {"a second marker is refused", {0xFF, 0xFE, 0xFF, 0xFF, 0xFE, 0xFF, 0x00}, CArchiveException::generic, ""},
        {"huge stored length ends at the data",
         {0xFF, 0xFF, 0xFF, 0x00, 0x00, 0x00, 0x10, 'x'},
         CArchiveException::endOfFile,
         ""},
        {"length beyond any string", {0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}, CArchiveException::generic, ""},
    };
    for (const Case& c : cases)
    {
        CString text;
        EXPECT_EQ(c.cause, LoadCause(c.bytes, [&](CArchive& ar) { ar >> text; })) << c.name;
        // The comparison covers the full length including embedded NULs, whereas the text printed
        // on failure stops at the first one. After a refused load the target's content is not
        // checked.
        if (c.cause == -1)
        {
            EXPECT_TRUE(c.expected == text) << c.name << ": " << static_cast<LPCSTR>(text);
        }
    }
}

TEST(CArchive, ClassWrittenTwiceBecomesAReference)
{
    const Bytes stored = Store(
        [](CArchive& ar)
        {
            ar.WriteClass(RUNTIME_CLASS(CShape));
            ar.WriteClass(RUNTIME_CLASS(CShape));
            ar.WriteClass(RUNTIME_CLASS(CCircle));
            ar.WriteClass(RUNTIME_CLASS(CCircle));
            ar.WriteClass(RUNTIME_CLASS(CShape));
        });
    // Classes are numbered from 1 in the order they first appear, and a repeat is stored as the
    // WORD 0x8000 | number. The second CShape is 0x8001, bytes 01 80; the second CCircle is
    // 0x8002, bytes 02 80; the last CShape is 0x8001 again.
    const Bytes expected =
        Concat(Concat(Concat(kNewShapeRecord, {0x01, 0x80}), kNewCircleRecord), {0x02, 0x80, 0x01, 0x80});
    EXPECT_EQ(Hex(expected), Hex(stored));

    std::vector<const CRuntimeClass*> read;
    std::vector<UINT> schemas;
    EXPECT_EQ(-1, LoadCause(stored,
                            [&](CArchive& ar)
                            {
                                for (int i = 0; i < 5; ++i)
                                {
                                    // Reset in each round, so a call that left the schema unset
                                    // would show as 0 rather than as the previous class's value.
                                    UINT schema = 0;
                                    read.push_back(ar.ReadClass(RUNTIME_CLASS(CShape), &schema));
                                    schemas.push_back(schema);
                                }
                            }));
    // CShape is the requested base for all five reads, yet the circle records must answer CCircle
    // itself, the derived class that was stored.
    const std::vector<const CRuntimeClass*> expectedClasses = {RUNTIME_CLASS(CShape), RUNTIME_CLASS(CShape),
                                                               RUNTIME_CLASS(CCircle), RUNTIME_CLASS(CCircle),
                                                               RUNTIME_CLASS(CShape)};
    EXPECT_EQ(expectedClasses, read);
    // A reference carries no schema of its own, so the loader has to remember the one read with
    // the class record.
    EXPECT_EQ((std::vector<UINT>{2, 2, 1, 1, 2}), schemas);
}

TEST(CArchive, ObjectsRoundTripThroughTheirClassReference)
{
    CCircle circle;
    circle.m_corners = 7;
    circle.m_radius = 2.5;
    const Bytes stored = Store(
        [&](CArchive& ar)
        {
            // The class goes first because the reader needs it to create the object before it can
            // load the members.
            ar.WriteClass(circle.GetRuntimeClass());
            circle.Serialize(ar);
        });
    CObject* pLoaded = nullptr;
    EXPECT_EQ(-1, LoadCause(stored,
                            [&](CArchive& ar)
                            {
                                // The base is requested, but the object created is of the stored
                                // class, so the virtual Serialize that follows reads the circle's
                                // members too.
                                pLoaded = ar.ReadClass(RUNTIME_CLASS(CShape))->CreateObject();
                                pLoaded->Serialize(ar);
                            }));
    ASSERT_NE(nullptr, pLoaded);
    ASSERT_TRUE(pLoaded->IsKindOf(RUNTIME_CLASS(CCircle)));
    EXPECT_EQ(7, static_cast<CCircle*>(pLoaded)->m_corners);
    EXPECT_EQ(2.5, static_cast<CCircle*>(pLoaded)->m_radius);
    // CreateObject allocates on the heap and the test owns the result.
    delete pLoaded;
}

TEST(CArchive, RefusedClassReferencesTable)
{
    struct Case
    {
        const char* name;
        Bytes bytes;
        // Null asks for no particular base, leaving the checks on tag, name and schema.
        const CRuntimeClass* pRequested;
        int references; // class references to read
        int cause;      // of the last one; -1 when all of them are accepted
    };
    // A reference tag needs its high bit: 0x0000 and 0x0001 lack it and are refused, and 0x8000
    // fails because numbering starts at 1. The tag 0x7FFF switches to a DWORD tag, where the high
    // bit is 0x80000000, so FF 7F 01 00 00 80 refers to class 1. The qualified name's length 0x14
    // is its 20 characters, so only the name itself can be the reason for refusal.
    const Case cases[] = {
        {"unknown name", Concat({0xFF, 0xFF, 0x01, 0x00, 0x05, 0x00}, Text("CNope")), nullptr, 1,
         CArchiveException::badClass},
        {"qualified name", Concat({0xFF, 0xFF, 0x02, 0x00, 0x14, 0x00}, Text("QxTest::Core::CShape")), nullptr, 1,
         CArchiveException::badClass},
        {"schema mismatch", Concat({0xFF, 0xFF, 0x01, 0x00, 0x06, 0x00}, Text("CShape")), nullptr, 1,
         CArchiveException::badSchema},
        {"not derived from the requested base", kNewShapeRecord, RUNTIME_CLASS(CCircle), 1,
         CArchiveException::badClass},
        {"reference to a class of the wrong base", Concat(kNewShapeRecord, {0x01, 0x80}), RUNTIME_CLASS(CShape), 2, -1},
        {"reference before any class", {0x01, 0x80}, nullptr, 1, CArchiveException::badIndex},
        {"reference past the classes read", Concat(kNewShapeRecord, {0x02, 0x80}), nullptr, 2,
         CArchiveException::badIndex},
        {"index 0", Concat(kNewShapeRecord, {0x00, 0x80}), nullptr, 2, CArchiveException::badIndex},
        {"null tag", {0x00, 0x00}, nullptr, 1, CArchiveException::badIndex},
        {"object tag", Concat(kNewShapeRecord, {0x01, 0x00}), nullptr, 2, CArchiveException::badIndex},
        {"truncated tag", {0xFF}, nullptr, 1, CArchiveException::endOfFile},
        {"truncated name", Concat({0xFF, 0xFF, 0x02, 0x00, 0x06, 0x00}, Text("CSha")), nullptr, 1,
         CArchiveException::endOfFile},
        {"name with a NUL", Concat({0xFF, 0xFF, 0x02, 0x00, 0x07, 0x00}, Concat(Text("CShape"), {0x00})), nullptr, 1,
         CArchiveException::badClass},
        {"big tag reference", Concat(kNewShapeRecord, {0xFF, 0x7F, 0x01, 0x00, 0x00, 0x80}), nullptr, 2, -1},
        {"big tag past the classes read", Concat(kNewShapeRecord, {0xFF, 0x7F, 0x05, 0x00, 0x00, 0x80}), nullptr, 2,
         CArchiveException::badIndex},
    };
    for (const Case& c : cases)
    {
        int accepted = 0;
        const int cause = LoadCause(c.bytes,
                                    [&](CArchive& ar)
                                    {
                                        for (int i = 0; i < c.references; ++i)
                                        {
                                            // Every reference the table expects to be accepted
                                            // names CShape. A refused one throws out of this call,
                                            // so the counter below is not raised for it.
                                            EXPECT_EQ(RUNTIME_CLASS(CShape), ar.ReadClass(c.pRequested));
                                            ++accepted;
                                        }
                                    });
        EXPECT_EQ(c.cause, cause) << c.name;
        // Only the last reference may fail: with two references and a cause, exactly one is
        // accepted. This catches a refusal that has the right cause but comes too early.
        EXPECT_EQ(c.cause == -1 ? c.references : c.references - 1, accepted) << c.name;
    }
}

TEST(CArchive, WrongDirectionIsRefused)
{
    EXPECT_EQ(CArchiveException::readOnly, LoadCause({0x01}, [](CArchive& ar) { ar << 1; }));
    EXPECT_EQ(CArchiveException::readOnly, LoadCause({}, [](CArchive& ar) { ar.WriteClass(RUNTIME_CLASS(CShape)); }));

    CMemFile file;
    // The direction is tested here by hand because LoadCause opens loading archives only.
    CArchive ar(&file, CArchive::store);
    int value = 0;
    try
    {
        ar >> value;
        ADD_FAILURE() << "reading a storing archive succeeded";
    }
    catch (CArchiveException* pException)
    {
        EXPECT_EQ(CArchiveException::writeOnly, pException->m_cause);
        pException->Delete();
    }
}

TEST(CArchive, ReadAnswersWhatItCouldRead)
{
    Bytes block(10000);
    for (size_t i = 0; i < block.size(); ++i)
        block[i] = static_cast<BYTE>(i * 7);
    const Bytes stored = Store(
        [&](CArchive& ar)
        {
            // The single byte ahead of the block makes the large read begin in the middle of the
            // archive's data, not at its start.
            ar << BYTE(1);
            ar.Write(block.data(), static_cast<UINT>(block.size()));
        });
    ASSERT_EQ(block.size() + 1, stored.size());
    EXPECT_EQ(-1, LoadCause(stored,
                            [&](CArchive& ar)
                            {
                                BYTE first = 0;
                                ar >> first;
                                Bytes back(block.size() + 50);
                                // Asks for 10050 bytes where 10000 are left. Read reports the
                                // shorter count without throwing, unlike the typed extractions,
                                // which raise endOfFile; at the very end it answers 0.
                                EXPECT_EQ(block.size(), ar.Read(back.data(), static_cast<UINT>(back.size())));
                                back.resize(block.size());
                                EXPECT_TRUE(back == block);
                                EXPECT_EQ(0u, ar.Read(back.data(), 1));
                            }));
}

TEST(CArchive, FlushCloseAndAbort)
{
    // Abort drops what is buffered; Flush hands it to the file; the destructor closes.
    CMemFile file;
    {
        CArchive ar(&file, CArchive::store);
        ar << 1 << 2;
        ar.Abort();
    }
    EXPECT_EQ(0u, file.GetLength()) << "abort";
    {
        CArchive ar(&file, CArchive::store);
        ar << 1;
        ar.Flush();
        // Checked while the archive is still open, so the four bytes can only have come from
        // Flush.
        EXPECT_EQ(4u, file.GetLength()) << "flush";
        ar << 2;
    }
    // The second int was still pending when the scope ended; the destructor wrote it behind the
    // first, giving 4 + 4 bytes.
    EXPECT_EQ(8u, file.GetLength()) << "destructor";

    // Closing a loading archive gives back what it read ahead: the file continues after the last value read.
    file.SeekToBegin();
    {
        CArchive ar(&file, CArchive::load);
        int first = 0;
        ar >> first;
        EXPECT_EQ(1, first);
        ar.Close();
        EXPECT_EQ(nullptr, ar.GetFile());
    }
    // Eight bytes were available but only one int was extracted, so the position must be 4, not
    // the end of the file.
    EXPECT_EQ(4u, file.GetPosition());
}

TEST(CArchive, StoringIntoAFullBufferFails)
{
    BYTE fixed[4] = {};
    CMemFile file(fixed, sizeof(fixed));
    file.SeekToBegin();
    CArchive ar(&file, CArchive::store);
    // Eight bytes go in for a file of four, yet nothing is expected to throw here: the values wait
    // in the archive's buffer and the failure appears when Close hands them over.
    ar << 1 << 2;
    bool failed = false;
    try
    {
        ar.Close();
    }
    catch (CMemoryException* pException)
    {
        failed = true;
        pException->Delete();
    }
    EXPECT_TRUE(failed);
    // The archive lets go of its file even when the closing write throws.
    EXPECT_EQ(nullptr, ar.GetFile());
}

} // namespace
