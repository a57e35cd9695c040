// Small value types: CPoint, CSize and CRect over the win32 structures, and CTime.
#ifndef MFC_AFXTYPES_H
#define MFC_AFXTYPES_H

#include "mfc/afxstr.h"

#include <ctime>

// <windows.h> maps GetCurrentTime() to GetTickCount(); CTime needs the name.
#undef GetCurrentTime

class CSize;
class CRect;

class CPoint : public tagPOINT
{
public:
    CPoint()
    {
        x = 0;
        y = 0;
    }
    CPoint(int initX, int initY)
    {
        x = initX;
        y = initY;
    }
    CPoint(POINT initPt)
    {
        x = initPt.x;
        y = initPt.y;
    }
    explicit CPoint(SIZE initSize)
    {
        x = initSize.cx;
        y = initSize.cy;
    }
    // From a message's lParam: signed low and high words.
    explicit CPoint(DWORD dwPoint)
    {
        x = static_cast<short>(LOWORD(dwPoint));
        y = static_cast<short>(HIWORD(dwPoint));
    }

    void Offset(int xOffset, int yOffset)
    {
        x += xOffset;
        y += yOffset;
    }
    void Offset(POINT point) { Offset(point.x, point.y); }
    void Offset(SIZE size) { Offset(size.cx, size.cy); }

    bool operator==(POINT point) const { return x == point.x && y == point.y; }
    bool operator!=(POINT point) const { return !(*this == point); }
    CPoint& operator+=(SIZE size)
    {
        Offset(size);
        return *this;
    }
    CPoint& operator-=(SIZE size)
    {
        Offset(-size.cx, -size.cy);
        return *this;
    }
    CPoint& operator+=(POINT point)
    {
        Offset(point);
        return *this;
    }
    CPoint& operator-=(POINT point)
    {
        Offset(-point.x, -point.y);
        return *this;
    }
    CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
    CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
    CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
    CSize operator-(POINT point) const; // the distance between two points
    CPoint operator-() const { return CPoint(-x, -y); }
};

class CSize : public tagSIZE
{
public:
    CSize()
    {
        cx = 0;
        cy = 0;
    }
    CSize(int initCX, int initCY)
    {
        cx = initCX;
        cy = initCY;
    }
    CSize(SIZE initSize)
    {
        cx = initSize.cx;
        cy = initSize.cy;
    }
    explicit CSize(POINT initPt)
    {
        cx = initPt.x;
        cy = initPt.y;
    }

    bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
    bool operator!=(SIZE size) const { return !(*this == size); }
    CSize& operator+=(SIZE size)
    {
        cx += size.cx;
        cy += size.cy;
        return *this;
    }
    CSize& operator-=(SIZE size)
    {
        cx -= size.cx;
        cy -= size.cy;
        return *this;
    }
    CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
    CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
    CSize operator-() const { return CSize(-cx, -cy); }
};

inline CSize CPoint::operator-(POINT point) const
{
    return CSize(x - point.x, y - point.y);
}

// Right and bottom are exclusive, as in win32. The set operations are the user32 calls of the same name.
class CRect : public tagRECT
{
public:
    CRect() { left = top = right = bottom = 0; }
    CRect(int l, int t, int r, int b)
    {
        left = l;
        top = t;
        right = r;
        bottom = b;
    }
    CRect(const RECT& srcRect) { *static_cast<RECT*>(this) = srcRect; }
    CRect(POINT point, SIZE size);
    CRect(POINT topLeft, POINT bottomRight);

    int Width() const { return right - left; }
    int Height() const { return bottom - top; }
    CSize Size() const { return CSize(Width(), Height()); }
    // The corners as points aliasing this rectangle's fields (RECT is two POINTs in a row).
    CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
    CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
    const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
    const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
    CPoint CenterPoint() const;

    operator LPRECT() { return this; }
    operator LPCRECT() const { return this; }

    BOOL IsRectEmpty() const;
    BOOL IsRectNull() const;
    BOOL PtInRect(POINT point) const;
    void SetRect(int x1, int y1, int x2, int y2);
    void SetRectEmpty();
    void CopyRect(LPCRECT lpSrcRect);
    BOOL EqualRect(LPCRECT lpRect) const;

    void InflateRect(int x, int y);
    void InflateRect(SIZE size);
    void InflateRect(int l, int t, int r, int b);
    void InflateRect(LPCRECT lpRect);
    void DeflateRect(int x, int y);
    void DeflateRect(SIZE size);
    void DeflateRect(int l, int t, int r, int b);
    void DeflateRect(LPCRECT lpRect);
    void OffsetRect(int x, int y);
    void OffsetRect(POINT point);
    void OffsetRect(SIZE size);
    void NormalizeRect(); // swaps the edges that are the wrong way round

    // Each answers whether the result is not empty; an empty result is {0, 0, 0, 0}.
    BOOL IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2);
    BOOL UnionRect(LPCRECT lpRect1, LPCRECT lpRect2);
    BOOL SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2);

    CRect& operator=(const RECT& srcRect);
    bool operator==(const RECT& rect) const;
    bool operator!=(const RECT& rect) const;
    CRect& operator+=(POINT point);
    CRect& operator+=(SIZE size);
    CRect& operator-=(POINT point);
    CRect& operator-=(SIZE size);
    CRect& operator&=(const RECT& rect);
    CRect& operator|=(const RECT& rect);
    CRect operator+(POINT point) const;
    CRect operator-(POINT point) const;
    CRect operator+(SIZE size) const;
    CRect operator-(SIZE size) const;
    CRect operator&(const RECT& rect2) const;
    CRect operator|(const RECT& rect2) const;
};

// A point in time as a 32-bit count of seconds since 1970-01-01 00:00 UTC. -1 is the invalid time (what a
// conversion answers for fields it cannot represent). Fields are local time; a negative time has none, and
// its field getters answer 0.
class CTime
{
public:
    static CTime GetCurrentTime();

    CTime() : m_time(0) {}
    CTime(time_t time) : m_time(time) {}
    // Local-time fields (month 1-12); out-of-range fields carry over as the C library's mktime does (hour 25 is
    // 01:00 of the next day). nDST: 1 summer time, 0 standard time, -1 decided by the conversion. Fields that
    // cannot be represented give the invalid time.
    CTime(int nYear, int nMonth, int nDay, int nHour, int nMin, int nSec, int nDST = -1);
    explicit CTime(const SYSTEMTIME& sysTime, int nDST = -1); // milliseconds are dropped

    time_t GetTime() const { return m_time; }
    // Fill *ptm with the local-time (resp. UTC) fields and answer ptm, or answer null when there are none.
    struct tm* GetLocalTm(struct tm* ptm) const;
    struct tm* GetGmtTm(struct tm* ptm) const;
    // The local-time fields; FALSE (st untouched) when there are none.
    BOOL GetAsSystemTime(SYSTEMTIME& st) const;

    int GetYear() const;
    int GetMonth() const; // 1-12
    int GetDay() const;   // 1-31
    int GetHour() const;
    int GetMinute() const;
    int GetSecond() const;
    int GetDayOfWeek() const; // 1 Sunday to 7 Saturday

    // strftime of the local (resp. UTC) fields; empty when there are none.
    CString Format(LPCSTR pszFormat) const;
    CString FormatGmt(LPCSTR pszFormat) const;

    bool operator==(CTime time) const { return m_time == time.m_time; }
    bool operator!=(CTime time) const { return m_time != time.m_time; }
    bool operator<(CTime time) const { return m_time < time.m_time; }
    bool operator>(CTime time) const { return m_time > time.m_time; }
    bool operator<=(CTime time) const { return m_time <= time.m_time; }
    bool operator>=(CTime time) const { return m_time >= time.m_time; }

private:
    time_t m_time; // seconds since 1970 UTC; -1 invalid
};

#endif // MFC_AFXTYPES_H
