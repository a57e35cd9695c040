// CString implementation and the debug assertion handler.
// Nothing here has static storage that needs dynamic initialisation: CString works before main.
#include "mfc/afxstr.h"

#include "mfc/afxobj.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>
#include <utility>

namespace
{
const int kMaxLength = 0x3FFFFFFF; // keeps capacity arithmetic far from int overflow

// Works on ASCII letters alone and ignores the locale, so bytes from 0x80 up pass through
// unchanged.
char FoldAscii(char ch)
{
    return (ch >= 'A' && ch <= 'Z') ? static_cast<char>(ch - 'A' + 'a') : ch;
}

bool IsTrimSpace(char ch)
{
    return ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' || ch == '\f';
}

// A null pointer counts as empty text, which is how the LPCSTR overloads below come to accept
// null.
int SafeLength(LPCSTR psz)
{
    return psz != nullptr ? static_cast<int>(std::strlen(psz)) : 0;
}

// Three-way ordinal comparison over unsigned bytes, shorter string first on a common prefix.
int CompareBytes(LPCSTR a, int nA, LPCSTR b, int nB)
{
    // Example: "ab" against "abc" compares 2 common bytes, finds them equal, and answers -1
    // because 2 < 3. Lengths are passed in, so a NUL inside the text takes part like any other
    // byte.
    const int nCommon = nA < nB ? nA : nB;
    const int result = nCommon > 0 ? std::memcmp(a, b, static_cast<size_t>(nCommon)) : 0;
    if (result != 0)
        return result < 0 ? -1 : 1;
    return nA < nB ? -1 : (nA > nB ? 1 : 0);
}

// CompareBytes with ASCII letters folded to lower case.
int CompareBytesNoCase(LPCSTR a, int nA, LPCSTR b, int nB)
{
    const int nCommon = nA < nB ? nA : nB;
    for (int i = 0; i < nCommon; ++i)
    {
        // Folding to lower case decides where punctuation sorts: '_' (95) comes before "A" here,
        // because 'A' becomes 'a' (97), while CompareBytes puts it after 'A' (65).
        const unsigned char chA = static_cast<unsigned char>(FoldAscii(a[i]));
        const unsigned char chB = static_cast<unsigned char>(FoldAscii(b[i]));
        if (chA != chB)
            return chA < chB ? -1 : 1;
    }
    return nA < nB ? -1 : (nA > nB ? 1 : 0);
}
// A buffer for nCapacity characters and a terminator; CMemoryException when the heap is exhausted.
char* AllocChars(int nCapacity)
{
    // The extra byte holds the terminator and is not counted in nCapacity. The contents are
    // uninitialised, so callers must write a terminator themselves.
    char* pch = new (std::nothrow) char[static_cast<size_t>(nCapacity) + 1];
    if (pch == nullptr)
        AfxThrowMemoryException();
    return pch;
}
} // namespace

void AfxAssertFailedLine(const char* file, int line)
{
    // The message is built on the stack, without a heap allocation by this function, and snprintf
    // cuts a long path to fit. The function never returns, since abort ends the process.
    char message[512];
    std::snprintf(message, sizeof(message), "Assertion failed: %s(%d)\n", file, line);
    OutputDebugStringA(message);
    std::fputs(message, stderr);
    std::fflush(stderr);
    std::abort();
}

// The default constructor runs first because Assign reads the fields. It also means the destructor
// runs if Assign throws. The copy gets its own buffer, with capacity equal to the length.
CString::CString(const CString& other) : CString()
{
    Assign(other.m_pchData, other.m_nDataLength);
}

CString::CString(CString&& other) noexcept
    : m_pchData(other.m_pchData), m_nDataLength(other.m_nDataLength), m_nAllocLength(other.m_nAllocLength)
{
    // The source must give up the pointer, or both destructors would free the same buffer. It is
    // left as a valid empty string.
    other.m_pchData = nullptr;
    other.m_nDataLength = 0;
    other.m_nAllocLength = 0;
}

CString::CString(LPCSTR psz) : CString()
{
    Assign(psz, SafeLength(psz));
}

CString::CString(LPCSTR pch, int nLength) : CString()
{
    // A null pointer is accepted with length 0; in that case no buffer is allocated. The text need
    // not be terminated, and NULs within nLength are kept.
    ASSERT(nLength >= 0 && (pch != nullptr || nLength == 0));
    if (pch != nullptr && nLength > 0)
        Assign(pch, nLength);
}

CString::CString(char ch, int nRepeat) : CString()
{
    if (nRepeat > 0)
    {
        // Reserve must come first: memset and SetLength both write into the buffer.
        Reserve(nRepeat);
        std::memset(m_pchData, ch, static_cast<size_t>(nRepeat));
        SetLength(nRepeat);
    }
}

CString::CString(const std::string& str) : CString()
{
    // The size is checked before the cast to int, which could otherwise lose the upper bits of a
    // size_t.
    if (str.size() > static_cast<size_t>(kMaxLength))
        AfxThrowMemoryException();
    Assign(str.data(), static_cast<int>(str.size()));
}

CString::~CString()
{
    delete[] m_pchData;
}

CString& CString::operator=(const CString& other)
{
    if (this != &other)
        Assign(other.m_pchData, other.m_nDataLength);
    return *this;
}

CString& CString::operator=(CString&& other) noexcept
{
    // On self-assignment the delete would free the very text being moved.
    if (this != &other)
    {
        delete[] m_pchData;
        m_pchData = other.m_pchData;
        m_nDataLength = other.m_nDataLength;
        m_nAllocLength = other.m_nAllocLength;
        other.m_pchData = nullptr;
        other.m_nDataLength = 0;
        other.m_nAllocLength = 0;
    }
    return *this;
}

CString& CString::operator=(LPCSTR psz)
{
    Assign(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator=(char ch)
{
    Assign(&ch, 1);
    return *this;
}

CString& CString::operator=(const std::string& str)
{
    if (str.size() > static_cast<size_t>(kMaxLength))
        AfxThrowMemoryException();
    Assign(str.data(), static_cast<int>(str.size()));
    return *this;
}

// Gives the buffer back, unlike assigning an empty text, which keeps it for reuse. A pointer
// obtained from GetBuffer dangles afterwards.
void CString::Empty()
{
    delete[] m_pchData;
    m_pchData = nullptr;
    m_nDataLength = 0;
    m_nAllocLength = 0;
}

char CString::GetAt(int nIndex) const
{
    ASSERT(nIndex >= 0 && nIndex < m_nDataLength);
    // An index equal to the length is out of range too, although the terminator is stored there.
    if (nIndex < 0 || nIndex >= m_nDataLength)
        return '\0';
    return m_pchData[nIndex];
}

void CString::SetAt(int nIndex, char ch)
{
    ASSERT(nIndex >= 0 && nIndex < m_nDataLength);
    // Storing '\0' does not shorten the string; the length stays as it was.
    if (nIndex >= 0 && nIndex < m_nDataLength)
        m_pchData[nIndex] = ch;
}

int CString::Compare(LPCSTR psz) const
{
    return CompareBytes(*this, m_nDataLength, psz != nullptr ? psz : "", SafeLength(psz));
}

int CString::Compare(const CString& other) const
{
    return CompareBytes(*this, m_nDataLength, other, other.m_nDataLength);
}

int CString::CompareNoCase(LPCSTR psz) const
{
    return CompareBytesNoCase(*this, m_nDataLength, psz != nullptr ? psz : "", SafeLength(psz));
}

int CString::CompareNoCase(const CString& other) const
{
    return CompareBytesNoCase(*this, m_nDataLength, other, other.m_nDataLength);
}

CString& CString::operator+=(const CString& other)
{
    Append(other.m_pchData, other.m_nDataLength);
    return *this;
}

CString& CString::operator+=(LPCSTR psz)
{
    Append(psz, SafeLength(psz));
    return *this;
}

CString& CString::operator+=(char ch)
{
    Append(&ch, 1);
    return *this;
}

void CString::Format(LPCSTR pszFormat, ...)
{
    va_list args;
    va_start(args, pszFormat);
    FormatV(pszFormat, args);
    va_end(args);
}

void CString::FormatV(LPCSTR pszFormat, va_list args)
{
    ASSERT(pszFormat != nullptr);
    if (pszFormat == nullptr)
    {
        Empty();
        return;
    }
    // Measure first, then format into a fresh buffer: an argument may point into this string's own text.
    va_list measureArgs;
    // The measuring pass consumes its argument list, so it works on a copy and leaves args for the
    // second pass.
    va_copy(measureArgs, args);
    const int nLength = std::vsnprintf(nullptr, 0, pszFormat, measureArgs);
    va_end(measureArgs);
    // A negative result is a formatting error and is treated like empty output: the previous text
    // is dropped.
    if (nLength <= 0)
    {
        Empty();
        return;
    }
    CString result;
    result.Reserve(nLength);
    std::vsnprintf(result.m_pchData, static_cast<size_t>(nLength) + 1, pszFormat, args);
    result.SetLength(nLength);
    *this = std::move(result);
}

LPSTR CString::GetBuffer(int nMinBufLength)
{
    ASSERT(nMinBufLength >= 0);
    // Asks for at least the current length, so existing text survives. Even GetBuffer(0) on an
    // empty string allocates, because Reserve returns early only when a buffer exists. The
    // recorded length stays the old one until ReleaseBuffer is called.
    Reserve(nMinBufLength > m_nDataLength ? nMinBufLength : m_nDataLength);
    return m_pchData;
}

LPSTR CString::GetBufferSetLength(int nNewLength)
{
    ASSERT(nNewLength >= 0);
    if (nNewLength < 0)
        nNewLength = 0;
    // Text up to the shorter of the old and new lengths is kept. Characters beyond the old length
    // are not initialised, so the caller has to fill them.
    Reserve(nNewLength);
    SetLength(nNewLength);
    return m_pchData;
}

void CString::ReleaseBuffer(int nNewLength)
{
    if (m_pchData == nullptr)
        return;
    // A negative length means the caller wrote terminated text. The scan stops at the capacity, so
    // text filling the whole buffer without a NUL gets length m_nAllocLength, and SetLength puts
    // the terminator in the extra byte.
    if (nNewLength < 0)
        nNewLength = static_cast<int>(strnlen(m_pchData, static_cast<size_t>(m_nAllocLength)));
    ASSERT(nNewLength <= m_nAllocLength);
    SetLength(nNewLength <= m_nAllocLength ? nNewLength : m_nAllocLength);
}

CString CString::Left(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    // Also covers the empty string, whose buffer may be null.
    if (nCount >= m_nDataLength)
        return *this;
    return CString(m_pchData, nCount);
}

CString CString::Mid(int nFirst) const
{
    // The full length is deliberately too large for nFirst > 0; the two-argument form cuts it to
    // what remains.
    return Mid(nFirst, m_nDataLength);
}

CString CString::Mid(int nFirst, int nCount) const
{
    if (nFirst < 0)
        nFirst = 0;
    if (nFirst > m_nDataLength)
        nFirst = m_nDataLength;
    if (nCount < 0)
        nCount = 0;
    // Comparing with the remainder avoids the sum nFirst + nCount, which could overflow. Example:
    // on "hello", Mid(3, 10) has 5 - 3 = 2 characters left and yields "lo".
    if (nCount > m_nDataLength - nFirst)
        nCount = m_nDataLength - nFirst;
    if (nFirst == 0 && nCount == m_nDataLength)
        return *this;
    return CString(m_pchData + nFirst, nCount);
}

CString CString::Right(int nCount) const
{
    if (nCount < 0)
        nCount = 0;
    if (nCount >= m_nDataLength)
        return *this;
    return CString(m_pchData + m_nDataLength - nCount, nCount);
}

int CString::Find(char ch, int nStart) const
{
    if (nStart < 0)
        nStart = 0;
    // The search is bounded by the length, so looking for '\0' finds one inside the text but not
    // the terminator.
    for (int i = nStart; i < m_nDataLength; ++i)
    {
        if (m_pchData[i] == ch)
            return i;
    }
    return -1;
}

int CString::Find(LPCSTR pszSub, int nStart) const
{
    const int nSub = SafeLength(pszSub);
    if (nStart < 0)
        nStart = 0;
    // A start equal to the length is still allowed: an empty or null pszSub matches right at
    // nStart, so Find("", 3) on "abc" answers 3.
    if (nStart > m_nDataLength)
        return -1;
    const LPCSTR self = *this;
    for (int i = nStart; i + nSub <= m_nDataLength; ++i)
    {
        if (std::memcmp(self + i, pszSub != nullptr ? pszSub : "", static_cast<size_t>(nSub)) == 0)
            return i;
    }
    return -1;
}

int CString::ReverseFind(char ch) const
{
    for (int i = m_nDataLength - 1; i >= 0; --i)
    {
        if (m_pchData[i] == ch)
            return i;
    }
    return -1;
}

CString& CString::MakeUpper()
{
    for (int i = 0; i < m_nDataLength; ++i)
    {
        if (m_pchData[i] >= 'a' && m_pchData[i] <= 'z')
            m_pchData[i] = static_cast<char>(m_pchData[i] - 'a' + 'A');
    }
    return *this;
}

CString& CString::MakeLower()
{
    for (int i = 0; i < m_nDataLength; ++i)
        m_pchData[i] = FoldAscii(m_pchData[i]);
    return *this;
}

CString& CString::TrimLeft()
{
    int nSkip = 0;
    while (nSkip < m_nDataLength && IsTrimSpace(m_pchData[nSkip]))
        ++nSkip;
    if (nSkip > 0)
    {
        // The ranges can overlap, hence memmove. The terminator is not moved; SetLength writes it.
        // For "  ab", nSkip is 2, two characters move to the front and the length becomes 2.
        std::memmove(m_pchData, m_pchData + nSkip, static_cast<size_t>(m_nDataLength - nSkip));
        SetLength(m_nDataLength - nSkip);
    }
    return *this;
}

CString& CString::TrimLeft(char chTarget)
{
    const char targets[2] = {chTarget, '\0'};
    return TrimLeft(targets);
}

CString& CString::TrimLeft(LPCSTR pszTargets)
{
    const int nTargets = SafeLength(pszTargets);
    if (nTargets == 0)
        return *this;
    int nSkip = 0;
    // The count leaves out the terminator of pszTargets, so a NUL inside the text is not taken for
    // a target. The scan ends before anything moves, so pszTargets may point into this string.
    while (nSkip < m_nDataLength && std::memchr(pszTargets, m_pchData[nSkip], static_cast<size_t>(nTargets)))
        ++nSkip;
    if (nSkip > 0)
    {
        std::memmove(m_pchData, m_pchData + nSkip, static_cast<size_t>(m_nDataLength - nSkip));
        SetLength(m_nDataLength - nSkip);
    }
    return *this;
}

CString& CString::TrimRight()
{
    int nLength = m_nDataLength;
    while (nLength > 0 && IsTrimSpace(m_pchData[nLength - 1]))
        --nLength;
    // SetLength is skipped when nothing was trimmed, which also keeps it away from the null buffer
    // of an empty string.
    if (nLength != m_nDataLength)
        SetLength(nLength);
    return *this;
}

CString& CString::TrimRight(char chTarget)
{
    const char targets[2] = {chTarget, '\0'};
    return TrimRight(targets);
}

CString& CString::TrimRight(LPCSTR pszTargets)
{
    const int nTargets = SafeLength(pszTargets);
    if (nTargets == 0)
        return *this;
    int nLength = m_nDataLength;
    while (nLength > 0 && std::memchr(pszTargets, m_pchData[nLength - 1], static_cast<size_t>(nTargets)))
        --nLength;
    if (nLength != m_nDataLength)
        SetLength(nLength);
    return *this;
}

CString& CString::Trim()
{
    // Trimming the right end first leaves TrimLeft fewer characters to move.
    TrimRight();
    return TrimLeft();
}

void CString::Assign(LPCSTR pch, int nLength)
{
    if (nLength <= 0)
    {
        // An existing buffer is kept for later use. SetLength needs one, so a string without a
        // buffer is left alone.
        if (m_pchData != nullptr)
            SetLength(0);
        return;
    }
    // The source may be part of this string (s = s.GetString() + 2): copy before any reallocation.
    if (nLength > m_nAllocLength)
    {
        CString fresh;
        // If this allocation throws, the string still holds its old text.
        fresh.Reserve(nLength);
        std::memcpy(fresh.m_pchData, pch, static_cast<size_t>(nLength));
        fresh.SetLength(nLength);
        *this = std::move(fresh);
        return;
    }
    // The text fits, but pch may overlap this buffer, so memcpy would not do.
    std::memmove(m_pchData, pch, static_cast<size_t>(nLength));
    SetLength(nLength);
}

void CString::Append(LPCSTR pch, int nLength)
{
    if (nLength <= 0)
        return;
    // Compared by subtraction because the sum of both lengths could overflow an int.
    if (nLength > kMaxLength - m_nDataLength)
        AfxThrowMemoryException();
    const int nTotal = m_nDataLength + nLength;
    if (nTotal > m_nAllocLength)
    {
        // Grow geometrically so repeated += stays linear; the source may live in the old buffer.
        int nCapacity = m_nAllocLength + m_nAllocLength / 2;
        // With capacity and length 10, adding 1 character gives 15; adding 20 gives 30, since half
        // as much again is not enough. The first append to an unallocated string gets exactly its
        // length.
        if (nCapacity < nTotal)
            nCapacity = nTotal;
        char* pNew = AllocChars(nCapacity);
        if (m_nDataLength > 0)
            std::memcpy(pNew, m_pchData, static_cast<size_t>(m_nDataLength));
        std::memcpy(pNew + m_nDataLength, pch, static_cast<size_t>(nLength));
        // The old buffer is freed only after both copies, so s += s reads valid text.
        delete[] m_pchData;
        m_pchData = pNew;
        m_nAllocLength = nCapacity;
    }
    else
    {
        std::memmove(m_pchData + m_nDataLength, pch, static_cast<size_t>(nLength));
    }
    SetLength(nTotal);
}

void CString::Reserve(int nCapacity)
{
    ASSERT(nCapacity >= 0);
    if (nCapacity > kMaxLength)
        AfxThrowMemoryException();
    // Never shrinks. A null buffer is replaced even for capacity 0, so m_pchData is non-null after
    // every normal return.
    if (m_pchData != nullptr && nCapacity <= m_nAllocLength)
        return;
    char* pNew = AllocChars(nCapacity);
    if (m_nDataLength > 0)
        std::memcpy(pNew, m_pchData, static_cast<size_t>(m_nDataLength));
    pNew[m_nDataLength] = '\0';
    delete[] m_pchData;
    m_pchData = pNew;
    m_nAllocLength = nCapacity;
}

// Requires a buffer and 0 <= nLength <= m_nAllocLength; neither is checked here. Writing at index
// nLength stays inside the allocation because of its extra byte.
void CString::SetLength(int nLength)
{
    m_nDataLength = nLength;
    m_pchData[nLength] = '\0';
}

CString operator+(const CString& lhs, const CString& rhs)
{
    // The copy has no spare capacity, so appending non-empty text allocates a second time.
    CString result(lhs);
    result += rhs;
    return result;
}

CString operator+(const CString& lhs, LPCSTR rhs)
{
    CString result(lhs);
    result += rhs;
    return result;
}

CString operator+(LPCSTR lhs, const CString& rhs)
{
    // A null lhs counts as empty, so the result is then just rhs.
    CString result(lhs);
    result += rhs;
    return result;
}

CString operator+(const CString& lhs, char rhs)
{
    CString result(lhs);
    result += rhs;
    return result;
}

CString operator+(char lhs, const CString& rhs)
{
    CString result(lhs);
    result += rhs;
    return result;
}
