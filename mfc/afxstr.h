// CString: the framework's ANSI string, plus the debug macros every framework header relies on.
// This is the lowest framework header: it pulls in <windows.h> for the win32 typedefs.
#ifndef MFC_AFXSTR_H
#define MFC_AFXSTR_H

#include <windows.h>

#include <cstdarg>
#include <string>

// Programmer errors are caught in debug builds; release builds compile the checks away.
void AfxAssertFailedLine(const char* file, int line);

#ifndef ASSERT
#ifdef NDEBUG
#define ASSERT(f) ((void)0)
#define VERIFY(f) ((void)(f))
#else
#define ASSERT(f) ((void)((f) || (AfxAssertFailedLine(__FILE__, __LINE__), 0)))
#define VERIFY(f) ASSERT(f)
#endif
#endif

// CString owns its buffer outright (no shared copy-on-write), so a copy handed to another thread is
// independent. An empty string holds no buffer; the default constructor is constexpr, so a CString at
// namespace scope is constant-initialised and usable from any translation unit's static initialisers.
// The text may hold embedded NULs when built from (pointer, length); comparisons then use the full length.
// Any thread may use a CString; one object is not to be shared between threads without a lock.
class CString
{
public:
    constexpr CString() noexcept : m_pchData(nullptr), m_nDataLength(0), m_nAllocLength(0) {}
    CString(const CString& other);
    CString(CString&& other) noexcept;
    CString(LPCSTR psz); // nullptr gives an empty string
    CString(LPCSTR pch, int nLength);
    CString(char ch, int nRepeat = 1);
    CString(const std::string& str);
    ~CString();

    CString& operator=(const CString& other);
    CString& operator=(CString&& other) noexcept;
    CString& operator=(LPCSTR psz);
    CString& operator=(char ch);
    CString& operator=(const std::string& str);

    int GetLength() const { return m_nDataLength; }
    bool IsEmpty() const { return m_nDataLength == 0; }
    void Empty(); // also frees the buffer
    operator LPCSTR() const { return m_pchData != nullptr ? m_pchData : ""; }
    LPCSTR GetString() const { return *this; }

    char GetAt(int nIndex) const;
    char operator[](int nIndex) const { return GetAt(nIndex); }
    void SetAt(int nIndex, char ch);

    // Ordinal byte comparison (unsigned chars); CompareNoCase folds ASCII letters only, so the order does not
    // depend on the locale - both are safe as map keys.
    int Compare(LPCSTR psz) const;
    int Compare(const CString& other) const;
    int CompareNoCase(LPCSTR psz) const;
    int CompareNoCase(const CString& other) const;

    CString& operator+=(const CString& other);
    CString& operator+=(LPCSTR psz);
    CString& operator+=(char ch);

    void Format(LPCSTR pszFormat, ...) __attribute__((format(__MINGW_PRINTF_FORMAT, 2, 3)));
    void FormatV(LPCSTR pszFormat, va_list args);

    // GetBuffer returns room for at least nMinBufLength characters plus a terminator, keeping the current
    // text; after writing, ReleaseBuffer sets the length (-1: up to the first NUL) and no other member may
    // be called in between. GetBufferSetLength sets the length to nNewLength right away.
    LPSTR GetBuffer(int nMinBufLength);
    LPSTR GetBufferSetLength(int nNewLength);
    void ReleaseBuffer(int nNewLength = -1);

    // Counts and positions out of range are clamped, as MFC does.
    CString Left(int nCount) const;
    CString Mid(int nFirst) const;
    CString Mid(int nFirst, int nCount) const;
    CString Right(int nCount) const;

    // Index of the first match at or after nStart, -1 when there is none.
    int Find(char ch, int nStart = 0) const;
    int Find(LPCSTR pszSub, int nStart = 0) const;
    int ReverseFind(char ch) const;

    // ASCII letters only, independent of the locale.
    CString& MakeUpper();
    CString& MakeLower();

    // Without an argument, whitespace (space, tab, CR, LF, VT, FF) is trimmed.
    CString& TrimLeft();
    CString& TrimLeft(char chTarget);
    CString& TrimLeft(LPCSTR pszTargets);
    CString& TrimRight();
    CString& TrimRight(char chTarget);
    CString& TrimRight(LPCSTR pszTargets);
    CString& Trim();

private:
    void Assign(LPCSTR pch, int nLength);
    void Append(LPCSTR pch, int nLength);
    void Reserve(int nCapacity); // keeps the text; nCapacity excludes the terminator
    void SetLength(int nLength); // nLength <= m_nAllocLength

    char* m_pchData;    // owned, NUL-terminated; nullptr while nothing was ever stored (or after Empty)
    int m_nDataLength;  // characters in use, excluding the terminator
    int m_nAllocLength; // characters the buffer can hold, excluding the terminator; 0 when m_pchData is null
};

CString operator+(const CString& lhs, const CString& rhs);
CString operator+(const CString& lhs, LPCSTR rhs);
CString operator+(LPCSTR lhs, const CString& rhs);
CString operator+(const CString& lhs, char rhs);
CString operator+(char lhs, const CString& rhs);

inline bool operator==(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) == 0;
}
inline bool operator==(const CString& lhs, LPCSTR rhs)
{
    return lhs.Compare(rhs) == 0;
}
inline bool operator==(LPCSTR lhs, const CString& rhs)
{
    return rhs.Compare(lhs) == 0;
}
inline bool operator!=(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) != 0;
}
inline bool operator!=(const CString& lhs, LPCSTR rhs)
{
    return lhs.Compare(rhs) != 0;
}
inline bool operator!=(LPCSTR lhs, const CString& rhs)
{
    return rhs.Compare(lhs) != 0;
}
inline bool operator<(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) < 0;
}
inline bool operator<(const CString& lhs, LPCSTR rhs)
{
    return lhs.Compare(rhs) < 0;
}
inline bool operator<(LPCSTR lhs, const CString& rhs)
{
    return rhs.Compare(lhs) > 0;
}
inline bool operator>(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) > 0;
}
inline bool operator<=(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) <= 0;
}
inline bool operator>=(const CString& lhs, const CString& rhs)
{
    return lhs.Compare(rhs) >= 0;
}

#endif // MFC_AFXSTR_H
