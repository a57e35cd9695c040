// CRect: the rectangle helpers, thin over the user32 rectangle functions.
#include "mfc/afxtypes.h"

// Does arithmetic on the four edges inherited from RECT, either directly or through user32. The
// members that change the rectangle work in place, and the compound operators return it for
// chaining; the binary operators work on a separate result and leave both operands alone. Edges
// may be given in either order, since the constructors do not sort them, so code that needs left
// <= right and top <= bottom calls NormalizeRect first.
CRect::CRect(POINT point, SIZE size)
{
    left = point.x;
    top = point.y;
    right = point.x + size.cx;
    bottom = point.y + size.cy;
}

CRect::CRect(POINT topLeft, POINT bottomRight)
{
    left = topLeft.x;
    top = topLeft.y;
    right = bottomRight.x;
    bottom = bottomRight.y;
}

CPoint CRect::CenterPoint() const
{
    // Integer division drops the fraction towards zero: edges 0 and 5 give 2, edges -5 and 0 give
    // -2.
    return CPoint((left + right) / 2, (top + bottom) / 2);
}

BOOL CRect::IsRectEmpty() const
{
    // Empty means a width or height that is zero or negative, so a rectangle with swapped edges
    // counts as empty too.
    return ::IsRectEmpty(this);
}

BOOL CRect::IsRectNull() const
{
    // Stricter than empty: (5, 5, 5, 5) is empty but not null.
    return left == 0 && right == 0 && top == 0 && bottom == 0;
}

BOOL CRect::PtInRect(POINT point) const
{
    // The left and top edges belong to the rectangle, the right and bottom ones do not: (0, 0, 10,
    // 10) contains (0, 0) but not (10, 10).
    return ::PtInRect(this, point);
}

void CRect::SetRect(int x1, int y1, int x2, int y2)
{
    ::SetRect(this, x1, y1, x2, y2);
}

void CRect::SetRectEmpty()
{
    ::SetRectEmpty(this);
}

void CRect::CopyRect(LPCRECT lpSrcRect)
{
    ::CopyRect(this, lpSrcRect);
}

BOOL CRect::EqualRect(LPCRECT lpRect) const
{
    return ::EqualRect(this, lpRect);
}

void CRect::InflateRect(int x, int y)
{
    ::InflateRect(this, x, y);
}

void CRect::InflateRect(SIZE size)
{
    ::InflateRect(this, size.cx, size.cy);
}

void CRect::InflateRect(int l, int t, int r, int b)
{
    // Each side moves outwards by its own amount: (10, 10, 20, 20) with 1, 2, 3, 4 becomes (9, 8,
    // 23, 24).
    left -= l;
    top -= t;
    right += r;
    bottom += b;
}

void CRect::InflateRect(LPCRECT lpRect)
{
    // The four fields are read as amounts per side, not as coordinates.
    InflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::DeflateRect(int x, int y)
{
    ::InflateRect(this, -x, -y);
}

void CRect::DeflateRect(SIZE size)
{
    ::InflateRect(this, -size.cx, -size.cy);
}

void CRect::DeflateRect(int l, int t, int r, int b)
{
    // Nothing stops the edges from crossing: (0, 0, 4, 4) deflated by 3 on each side becomes (3,
    // 3, 1, 1).
    InflateRect(-l, -t, -r, -b);
}

void CRect::DeflateRect(LPCRECT lpRect)
{
    DeflateRect(lpRect->left, lpRect->top, lpRect->right, lpRect->bottom);
}

void CRect::OffsetRect(int x, int y)
{
    ::OffsetRect(this, x, y);
}

void CRect::OffsetRect(POINT point)
{
    ::OffsetRect(this, point.x, point.y);
}

void CRect::OffsetRect(SIZE size)
{
    ::OffsetRect(this, size.cx, size.cy);
}

void CRect::NormalizeRect()
{
    // The two axes are sorted independently, so (10, 0, 2, 5) becomes (2, 0, 10, 5).
    if (left > right)
    {
        const LONG swap = left;
        left = right;
        right = swap;
    }
    if (top > bottom)
    {
        const LONG swap = top;
        top = bottom;
        bottom = swap;
    }
}

BOOL CRect::IntersectRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    // Without an overlap the result is FALSE and this rectangle is set to all zeros.
    return ::IntersectRect(this, lpRect1, lpRect2);
}

BOOL CRect::UnionRect(LPCRECT lpRect1, LPCRECT lpRect2)
{
    // An empty source is ignored, so the union with it is the other rectangle.
    return ::UnionRect(this, lpRect1, lpRect2);
}

BOOL CRect::SubtractRect(LPCRECT lpRectSrc1, LPCRECT lpRectSrc2)
{
    // The result must be a rectangle itself, so a part is cut off only where the second source
    // spans the first fully in one direction: (0, 0, 10, 10) less (6, 0, 10, 10) leaves (0, 0, 6,
    // 10).
    return ::SubtractRect(this, lpRectSrc1, lpRectSrc2);
}

CRect& CRect::operator=(const RECT& srcRect)
{
    *static_cast<RECT*>(this) = srcRect;
    return *this;
}

bool CRect::operator==(const RECT& rect) const
{
    // Compares the coordinates, so two empty rectangles at different places are unequal.
    return ::EqualRect(this, &rect) != FALSE;
}

bool CRect::operator!=(const RECT& rect) const
{
    return !(*this == rect);
}

CRect& CRect::operator+=(POINT point)
{
    OffsetRect(point);
    return *this;
}

CRect& CRect::operator+=(SIZE size)
{
    OffsetRect(size);
    return *this;
}

CRect& CRect::operator-=(POINT point)
{
    OffsetRect(-point.x, -point.y);
    return *this;
}

CRect& CRect::operator-=(SIZE size)
{
    OffsetRect(-size.cx, -size.cy);
    return *this;
}

CRect& CRect::operator&=(const RECT& rect)
{
    ::IntersectRect(this, this, &rect);
    return *this;
}

CRect& CRect::operator|=(const RECT& rect)
{
    ::UnionRect(this, this, &rect);
    return *this;
}

CRect CRect::operator+(POINT point) const
{
    CRect rect(*this);
    rect.OffsetRect(point);
    return rect;
}

CRect CRect::operator-(POINT point) const
{
    CRect rect(*this);
    rect.OffsetRect(-point.x, -point.y);
    return rect;
}

CRect CRect::operator+(SIZE size) const
{
    CRect rect(*this);
    rect.OffsetRect(size);
    return rect;
}

CRect CRect::operator-(SIZE size) const
{
    CRect rect(*this);
    rect.OffsetRect(-size.cx, -size.cy);
    return rect;
}

CRect CRect::operator&(const RECT& rect2) const
{
    CRect rect;
    ::IntersectRect(&rect, this, &rect2);
    return rect;
}

CRect CRect::operator|(const RECT& rect2) const
{
    CRect rect;
    ::UnionRect(&rect, this, &rect2);
    return rect;
}
