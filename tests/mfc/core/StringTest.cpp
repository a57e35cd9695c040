// CString behaviours callers rely on: formatting, ordering as map keys, buffer round trips, slicing.
#include "mfc/afxstr.h"

#include <gtest/gtest.h>

#include <map>
#include <thread>

namespace
{

// Constant-initialised: must already be a valid empty string when other units' initialisers run.
const CString g_beforeMain;
// Dynamically initialised from a literal in a static initialiser.
const CString g_fromInitialiser("ready");

TEST(CString, NamespaceScopeStringsWorkBeforeAndAfterInitialisation)
{
    // A string without an initialiser must give a pointer to an empty text, not null.
    EXPECT_STREQ("", static_cast<LPCSTR>(g_beforeMain));
    EXPECT_TRUE(g_beforeMain.IsEmpty());
    EXPECT_EQ(CString("ready"), g_fromInitialiser);
}

TEST(CString, FormatProducesTextOfAnyLength)
{
    struct Case
    {
        const char* name;
        int width;
    };
    // An empty string padded to a width yields exactly that many blanks, so width 4096 must give
    // length 4096. Width 0 checks that an empty result still replaces the old text.
    const Case cases[] = {{"empty result", 0}, {"short", 3}, {"one page", 4096}, {"large", 100000}};
    for (const Case& c : cases)
    {
        CString s("old text");
        s.Format("%*s", c.width, "");
        EXPECT_EQ(c.width, s.GetLength()) << c.name;
        // GetLength reports the stored length and strlen finds the terminator; the two agree only
        // if the terminator sits right behind the last character.
        EXPECT_EQ(static_cast<size_t>(c.width), strlen(s)) << c.name;
    }
    CString s;
    s.Format("%s=%d (%.2f) %c%%", "rows", -12, 2.5, 'x');
    EXPECT_STREQ("rows=-12 (2.50) x%", s);
}

TEST(CString, FormatMayReadItsOwnText)
{
    CString s("abc");
    // Both arguments point into the buffer of s, so Format has to finish reading them before it
    // overwrites or releases the old text. The casts are needed because a variadic call does not
    // convert a CString to a pointer.
    s.Format("[%s|%s]", static_cast<LPCSTR>(s), static_cast<LPCSTR>(s));
    EXPECT_STREQ("[abc|abc]", s);
}

TEST(CString, OrdersAsMapKeyByBytes)
{
    std::map<CString, int> map;
    // Seven keys with "a" given twice make six entries, and the entry for "a" counts to 2. The
    // escape \xE9 ends before the t, which is not a hex digit.
    const char* const keys[] = {"b", "a", "", "ab", "B", "\xE9t\xE9", "a"};
    for (const char* key : keys)
        ++map[CString(key)];
    // Bytes compare as unsigned values: B (0x42) comes before a (0x61), and 0xE9 comes last, where
    // a signed comparison would put it ahead of the letters. A prefix precedes the longer text, so
    // "a" comes before "ab".
    const char* const expected[] = {"", "B", "a", "ab", "b", "\xE9t\xE9"};
    ASSERT_EQ(6u, map.size());
    int i = 0;
    for (const auto& entry : map)
        EXPECT_STREQ(expected[i++], entry.first) << "position " << i;
    EXPECT_EQ(2, map[CString("a")]);
}

TEST(CString, ComparisonsTable)
{
    struct Case
    {
        const char* name;
        CString lhs;
        const char* rhs;
        int compare;
        int compareNoCase;
    };
    // The expected values are signs, not differences. 0xE9 is 233 and z is 122, so the high byte
    // is greater. The three-character text with a NUL inside is longer than "a" and therefore
    // greater. 0xC9 and 0xE9 stay different without case, because folding covers ASCII letters
    // alone.
    const Case cases[] = {
        {"equal", "abc", "abc", 0, 0},
        {"prefix sorts first", "ab", "abc", -1, -1},
        {"case differs", "ABC", "abc", -1, 0},
        {"high bytes are unsigned", "\xE9", "z", 1, 1},
        {"null pointer is empty", "", nullptr, 0, 0},
        {"embedded NUL is part of the text", CString("a\0b", 3), "a", 1, 1},
        {"only ASCII folds", "\xC9", "\xE9", -1, -1},
    };
    for (const Case& c : cases)
    {
        const int compare = c.lhs.Compare(c.rhs);
        // Only the sign of the result is relied on, so it is reduced to -1, 0 or 1 before it is
        // compared.
        EXPECT_EQ(c.compare, compare < 0 ? -1 : (compare > 0 ? 1 : 0)) << c.name;
        const int noCase = c.lhs.CompareNoCase(c.rhs);
        EXPECT_EQ(c.compareNoCase, noCase < 0 ? -1 : (noCase > 0 ? 1 : 0)) << c.name;
        // The operators must agree with Compare, or equality and the ordering used by a map would
        // contradict each other.
        EXPECT_EQ(c.compare == 0, c.lhs == c.rhs) << c.name;
        EXPECT_EQ(c.compare != 0, c.lhs != c.rhs) << c.name;
        EXPECT_EQ(c.compare < 0, c.lhs < c.rhs) << c.name;
    }
}

TEST(CString, ComparisonsOfTwoStringsUseBothFullLengths)
{
    struct Case
    {
        const char* name;
        CString lhs;
        CString rhs;
        int compare;
        int compareNoCase;
    };
    // Here both sides carry a length, so the bytes after a NUL count. "ab" with a trailing NUL has
    // length 3 against 2 and is greater. In the last row x (0x78) is above X (0x58), but folding
    // case makes the two equal.
    const Case cases[] = {
        {"texts differ after an embedded NUL", CString("a\0b", 3), CString("a\0c", 3), -1, -1},
        {"case differs after an embedded NUL", CString("a\0B", 3), CString("a\0b", 3), -1, 0},
        {"trailing NUL makes it longer", CString("ab\0", 3), CString("ab"), 1, 1},
        {"equal with embedded NULs", CString("\0x\0", 3), CString("\0X\0", 3), 1, 0},
    };
    for (const Case& c : cases)
    {
        const int compare = c.lhs.Compare(c.rhs);
        EXPECT_EQ(c.compare, compare < 0 ? -1 : (compare > 0 ? 1 : 0)) << c.name;
        const int noCase = c.lhs.CompareNoCase(c.rhs);
        EXPECT_EQ(c.compareNoCase, noCase < 0 ? -1 : (noCase > 0 ? 1 : 0)) << c.name;
        // Swapping the operands must flip the sign and keep zero at zero; an ordering that fails
        // this is unusable for sorting.
        const int noCaseSwapped = c.rhs.CompareNoCase(c.lhs);
        EXPECT_EQ(-c.compareNoCase, noCaseSwapped < 0 ? -1 : (noCaseSwapped > 0 ? 1 : 0)) << c.name << ", swapped";
    }
}

TEST(CString, BufferRoundTrips)
{
    CString s("keep");
    // The text is kept while room for ten characters is made: "keep" takes 4 and "ing it" takes 6,
    // which fills the request exactly, with the terminator behind it.
    char* p = s.GetBuffer(10);
    EXPECT_STREQ("keep", p);
    strcpy(p + 4, "ing it");
    // Without an argument the length is measured up to the first NUL, so the text written through
    // p must be terminated.
    s.ReleaseBuffer();
    EXPECT_STREQ("keeping it", s);
    EXPECT_EQ(10, s.GetLength());

    // A request for 0 characters does not shrink the text, so index 4 is still inside it. The NUL
    // written there makes the measured length 4.
    p = s.GetBuffer(0);
    p[4] = '\0';
    s.ReleaseBuffer();
    EXPECT_STREQ("keep", s);

    CString empty;
    p = empty.GetBuffer(0);
    ASSERT_NE(nullptr, p);
    EXPECT_EQ('\0', p[0]);
    empty.ReleaseBuffer();
    EXPECT_TRUE(empty.IsEmpty());

    CString fixed;
    p = fixed.GetBufferSetLength(3);
    memcpy(p, "x\0z", 3);
    // The length is passed explicitly because measuring would stop at the NUL in the middle and
    // leave one character instead of three.
    fixed.ReleaseBuffer(3);
    EXPECT_EQ(3, fixed.GetLength());
    EXPECT_EQ('z', fixed[2]);

    CString win32;
    // The function returns the number of characters copied without the terminator, which is just
    // what ReleaseBuffer takes as the new length.
    const DWORD n = GetModuleFileNameA(nullptr, win32.GetBuffer(MAX_PATH), MAX_PATH);
    win32.ReleaseBuffer(static_cast<int>(n));
    EXPECT_EQ(static_cast<int>(n), win32.GetLength());
    EXPECT_NE(-1, win32.Find(".exe"));
}

TEST(CString, SlicesClampOutOfRangeArguments)
{
    const CString s("abcdef");
    struct Case
    {
        const char* name;
        CString actual;
        const char* expected;
    };
    // A negative start moves to 0 and the count stays whole, so Mid(-2, 2) gives "ab" rather than
    // an empty text. A count beyond the end is cut to what is left: Mid(5, 99) gives "f".
    const Case cases[] = {
        {"Left", s.Left(2), "ab"},
        {"Left past end", s.Left(99), "abcdef"},
        {"Left negative", s.Left(-1), ""},
        {"Mid", s.Mid(2, 3), "cde"},
        {"Mid to end", s.Mid(4), "ef"},
        {"Mid past end", s.Mid(9), ""},
        {"Mid negative", s.Mid(-2, 2), "ab"},
        {"Mid long count", s.Mid(5, 99), "f"},
        {"Right", s.Right(2), "ef"},
        {"Right past end", s.Right(99), "abcdef"},
    };
    for (const Case& c : cases)
        EXPECT_STREQ(c.expected, c.actual) << c.name;
}

TEST(CString, FindTrimAndCase)
{
    const CString s("a.b.c");
    EXPECT_EQ(1, s.Find('.'));
    // The result is an index into the whole string, not an offset from the start position: the
    // dots are at 1 and 3, and a search from 2 answers 3. A start beyond the end finds nothing.
    EXPECT_EQ(3, s.Find('.', 2));
    EXPECT_EQ(-1, s.Find('.', 9));
    EXPECT_EQ(2, s.Find("b."));
    EXPECT_EQ(-1, s.Find("c.", 0));
    EXPECT_EQ(3, s.ReverseFind('.'));

    CString t(" \t x y \r\n");
    t.TrimLeft();
    EXPECT_STREQ("x y \r\n", t);
    t.TrimRight();
    EXPECT_STREQ("x y", t);
    CString z("00120");
    z.TrimLeft('0');
    EXPECT_STREQ("120", z);
    // The blank after \xE9 matters: C is a hex digit and would become part of the escape if it
    // followed directly. The byte itself must pass through both case conversions unchanged.
    CString u("Mixed \xE9 Case");
    u.MakeUpper();
    EXPECT_STREQ("MIXED \xE9 CASE", u);
    u.MakeLower();
    EXPECT_STREQ("mixed \xE9 case", u);
}

TEST(CString, ConcatenationAndSelfAssignment)
{
    CString s("ab");
    // Source and target are the same text, so growing the buffer must not lose the characters
    // still to be copied.
    s += s;
    EXPECT_STREQ("abab", s);
    // The source is a pointer into the string's own buffer, at the second "ab" of "abab", so the
    // assignment has to cope with overlapping memory.
    s = s.GetString() + 2;
    EXPECT_STREQ("ab", s);
    EXPECT_STREQ("<ab>", '<' + s + ">");
    EXPECT_STREQ("x-ab", "x-" + s);
    s += 'c';
    EXPECT_STREQ("abc", CString(std::string("abc")));
    EXPECT_EQ(CString("abc"), s);
    CString grow;
    for (int i = 0; i < 1000; ++i)
        grow += "xy";
    EXPECT_EQ(2000, grow.GetLength());
}

TEST(CString, CopiesAreIndependentAcrossThreads)
{
    const CString source("shared text");
    CString copies[4];
    std::thread workers[4];
    for (int i = 0; i < 4; ++i)
    {
        // The index is captured by value because the loop goes on changing i while the thread
        // runs. Each thread writes its own slot of copies and just reads source, so the test needs
        // no lock.
        workers[i] = std::thread(
            [&source, &copies, i]
            {
                for (int n = 0; n < 2000; ++n)
                {
                    CString local(source);
                    // Writing to the local copy must leave source alone even if copying shares the
                    // text, so a shared buffer has to be separated before the write.
                    local.SetAt(0, static_cast<char>('0' + i));
                    copies[i] = local;
                }
            });
    }
    // All threads are joined before any result is read, and before the strings they refer to go
    // out of scope.
    for (std::thread& worker : workers)
        worker.join();
    EXPECT_STREQ("shared text", source);
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ('0' + i, copies[i][0]);
}

} // namespace
