// CTime: conversions between the 32-bit time value and local-time fields.
#include "mfc/afxtypes.h"

#include <vector>

// Converts between a time value in m_time and calendar fields, using the C runtime. The getters
// and Format go through GetLocalTm, and FormatGmt through GetGmtTm. Both refuse a negative time,
// and that null result becomes 0 in the getters, FALSE in GetAsSystemTime and an empty string in
// the formatters.
static_assert(sizeof(time_t) == 4, "CTime keeps a 32-bit time value");

namespace
{
const int kTmBaseYear = 1900;
const int kMinSystemTimeYear = 1900; // SYSTEMTIME years below this are refused, as MFC does
const size_t kFirstFormatBufferChars = 256;
const size_t kMaxFormatBufferChars = 64 * 1024; // longer output gives an empty string

// strftime answers 0 both for output that does not fit and for empty output, so the buffer grows until the text
// fits or the bound is reached.
CString FormatTm(const struct tm* ptm, LPCSTR pszFormat)
{
    // A null ptm is how a failed conversion arrives here, so the formatters need no check of their
    // own.
    if (ptm == nullptr || pszFormat == nullptr || pszFormat[0] == '\0')
        return CString();
    std::vector<char> buffer;
    // The sizes run 256, 512 and so on up to 65536, nine tries in all. A format whose output is
    // really empty goes through all of them.
    for (size_t nChars = kFirstFormatBufferChars; nChars <= kMaxFormatBufferChars; nChars *= 2)
    {
        buffer.resize(nChars);
        const size_t nLength = std::strftime(buffer.data(), buffer.size(), pszFormat, ptm);
        if (nLength > 0)
            return CString(buffer.data(), static_cast<int>(nLength));
    }
    return CString();
}
} // namespace

CTime CTime::GetCurrentTime()
{
    return CTime(std::time(nullptr));
}

CTime::CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST)
{
    struct tm fields = {};
    fields.tm_year = nYear - kTmBaseYear;
    // The month counts from 0 in struct tm and from 1 here. mktime carries excess fields over, so
    // month 13 becomes January of the next year.
    fields.tm_mon = nMonth - 1;
    fields.tm_mday = nDay;
    fields.tm_hour = nHour;
    fields.tm_min = nMin;
    fields.tm_sec = nSec;
    // A negative value lets the runtime work out whether daylight saving time applies.
    fields.tm_isdst = nDST;
    // mktime answers -1 for fields outside the 32-bit range, which is the invalid time.
    m_time = nYear < kTmBaseYear ? static_cast<time_t>(-1) : std::mktime(&fields);
}

// Years below the limit are passed on as 1899, which the other constructor turns into the invalid
// time -1. Milliseconds and the day of the week are not used.
CTime::CTime(const SYSTEMTIME& sysTime, int nDST)
    : CTime(sysTime.wYear < kMinSystemTimeYear ? kTmBaseYear - 1 : sysTime.wYear, sysTime.wMonth, sysTime.wDay,
            sysTime.wHour, sysTime.wMinute, sysTime.wSecond, nDST)
{
}

struct tm* CTime::GetLocalTm(struct tm* ptm) const
{
    // Refused before the conversion, so ptm is left untouched.
    if (ptm == nullptr || m_time < 0)
        return nullptr;
    return localtime_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

struct tm* CTime::GetGmtTm(struct tm* ptm) const
{
    if (ptm == nullptr || m_time < 0)
        return nullptr;
    return gmtime_s(ptm, &m_time) == 0 ? ptm : nullptr;
}

BOOL CTime::GetAsSystemTime(SYSTEMTIME& st) const
{
    struct tm fields;
    // On failure st keeps its old contents.
    if (GetLocalTm(&fields) == nullptr)
        return FALSE;
    st.wYear = static_cast<WORD>(fields.tm_year + kTmBaseYear);
    st.wMonth = static_cast<WORD>(fields.tm_mon + 1);
    // Sunday is 0 here, as SYSTEMTIME wants it, while GetDayOfWeek counts it as 1.
    st.wDayOfWeek = static_cast<WORD>(fields.tm_wday);
    st.wDay = static_cast<WORD>(fields.tm_mday);
    st.wHour = static_cast<WORD>(fields.tm_hour);
    st.wMinute = static_cast<WORD>(fields.tm_min);
    st.wSecond = static_cast<WORD>(fields.tm_sec);
    st.wMilliseconds = 0;
    return TRUE;
}

int CTime::GetYear() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_year + kTmBaseYear : 0;
}

int CTime::GetMonth() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_mon + 1 : 0;
}

int CTime::GetDay() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_mday : 0;
}

int CTime::GetHour() const
{
    struct tm fields;
    // An invalid time also gives 0, the same as midnight; GetYear, GetMonth or GetDay can tell
    // them apart, since 0 is no valid result there.
    return GetLocalTm(&fields) != nullptr ? fields.tm_hour : 0;
}

int CTime::GetMinute() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_min : 0;
}

int CTime::GetSecond() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_sec : 0;
}

int CTime::GetDayOfWeek() const
{
    struct tm fields;
    return GetLocalTm(&fields) != nullptr ? fields.tm_wday + 1 : 0;
}

CString CTime::Format(LPCSTR pszFormat) const
{
    struct tm fields;
    return FormatTm(GetLocalTm(&fields), pszFormat);
}

CString CTime::FormatGmt(LPCSTR pszFormat) const
{
    struct tm fields;
    return FormatTm(GetGmtTm(&fields), pszFormat);
}
