// CPoint, CSize and CRect: the framework's geometry types over the Windows POINT, SIZE and RECT
// (32-bit LONG coordinates; a rectangle's right and bottom edges lie outside it). Included by afx.h.
#pragma once

#include <windows.h>

// Gives points, sizes and rectangles arithmetic and comparison while they stay usable as the plain
// Windows structures they derive from. The operand's type chooses the meaning: a point or size
// moves a rectangle, while a RECT pointer on the right of a CRect grows or shrinks its four edges.
// Compound operators work in place and binary ones on a copy. Rectangles are not normalized on
// construction, so callers with swapped edges should use NormalizeRect before testing or combining
// them. CSize and CRect are declared ahead because CPoint's operators return them.
class CSize;
class CRect;

// Adds no fields, so it has the layout of POINT, which CRect::TopLeft and BottomRight depend on.
class CPoint : public POINT {
 public:
  // Starts at the origin, whereas a plain local POINT would be uninitialized.
  CPoint() : POINT{0, 0} {}
  CPoint(int initX, int initY) : POINT{initX, initY} {}
  CPoint(POINT initPt) : POINT(initPt) {}
  CPoint(SIZE initSize) : POINT{initSize.cx, initSize.cy} {}
  // A packed point: x in the low 16 bits, y in the high 16 bits, each signed.
  explicit CPoint(DWORD dwPoint)
      : POINT{static_cast<short>(LOWORD(dwPoint)), static_cast<short>(HIWORD(dwPoint))} {}

  void Offset(int xOffset, int yOffset) { x += xOffset; y += yOffset; }
  void Offset(POINT point) { Offset(point.x, point.y); }
  void Offset(SIZE size) { Offset(size.cx, size.cy); }
  void SetPoint(int X, int Y) { x = X; y = Y; }

  bool operator==(POINT point) const { return x == point.x && y == point.y; }
  bool operator!=(POINT point) const { return !(*this == point); }
  void operator+=(SIZE size) { Offset(size); }
  void operator-=(SIZE size) { Offset(-size.cx, -size.cy); }
  void operator+=(POINT point) { Offset(point); }
  void operator-=(POINT point) { Offset(-point.x, -point.y); }

  CPoint operator+(SIZE size) const { return CPoint(x + size.cx, y + size.cy); }
  CPoint operator-(SIZE size) const { return CPoint(x - size.cx, y - size.cy); }
  CPoint operator-() const { return CPoint(-x, -y); }
  CPoint operator+(POINT point) const { return CPoint(x + point.x, y + point.y); }
  // The difference of two points is a size, but a point minus a size is again a point. Only
  // declared here, as CSize is still incomplete; the bodies follow CRect.
  inline CSize operator-(POINT point) const;
  inline CRect operator+(const RECT* lpRect) const;
  inline CRect operator-(const RECT* lpRect) const;
};

class CSize : public SIZE {
 public:
  CSize() : SIZE{0, 0} {}
  CSize(int initCX, int initCY) : SIZE{initCX, initCY} {}
  CSize(SIZE initSize) : SIZE(initSize) {}
  CSize(POINT initPt) : SIZE{initPt.x, initPt.y} {}
  // Each half is read as a signed 16-bit number: 0xFFFE0005 gives cx 5 and cy -2. It is explicit
  // so that a plain number does not silently turn into a size.
  explicit CSize(DWORD dwSize) : SIZE{static_cast<short>(LOWORD(dwSize)), static_cast<short>(HIWORD(dwSize))} {}

  bool operator==(SIZE size) const { return cx == size.cx && cy == size.cy; }
  bool operator!=(SIZE size) const { return !(*this == size); }
  void operator+=(SIZE size) { cx += size.cx; cy += size.cy; }
  void operator-=(SIZE size) { cx -= size.cx; cy -= size.cy; }
  void SetSize(int CX, int CY) { cx = CX; cy = CY; }

  CSize operator+(SIZE size) const { return CSize(cx + size.cx, cy + size.cy); }
  CSize operator-(SIZE size) const { return CSize(cx - size.cx, cy - size.cy); }
  CSize operator-() const { return CSize(-cx, -cy); }
  // Adding a size to a point gives a position, hence CPoint and not CSize.
  CPoint operator+(POINT point) const { return CPoint(cx + point.x, cy + point.y); }
  CPoint operator-(POINT point) const { return CPoint(cx - point.x, cy - point.y); }
  inline CRect operator+(const RECT* lpRect) const;
  inline CRect operator-(const RECT* lpRect) const;
};

// Adds no fields to RECT. Edges are stored as given, so width and height can be negative until
// NormalizeRect is called.
class CRect : public RECT {
 public:
  CRect() : RECT{0, 0, 0, 0} {}
  CRect(int l, int t, int r, int b) : RECT{l, t, r, b} {}
  CRect(const RECT& srcRect) : RECT(srcRect) {}
  // Reads through the pointer at once, so it must not be null.
  CRect(const RECT* lpSrcRect) : RECT(*lpSrcRect) {}
  // The far corner is point plus size: (10, 20) with size (30, 40) gives right 40 and bottom 60.
  CRect(POINT point, SIZE size) : RECT{point.x, point.y, point.x + size.cx, point.y + size.cy} {}
  CRect(POINT topLeft, POINT bottomRight) : RECT{topLeft.x, topLeft.y, bottomRight.x, bottomRight.y} {}

  // Queries
  int Width() const { return right - left; }
  int Height() const { return bottom - top; }
  CSize Size() const { return CSize(Width(), Height()); }
  // The corners as points that alias the rectangle's fields, as the framework gives them.
  CPoint& TopLeft() { return *reinterpret_cast<CPoint*>(&left); }
  // Treats right and bottom as the x and y of a point, which works because RECT keeps them
  // adjacent in that order. Writing to the result changes the rectangle, and the reference lasts
  // only as long as the rectangle does.
  CPoint& BottomRight() { return *reinterpret_cast<CPoint*>(&right); }
  const CPoint& TopLeft() const { return *reinterpret_cast<const CPoint*>(&left); }
  const CPoint& BottomRight() const { return *reinterpret_cast<const CPoint*>(&right); }
  // Integer division rounds toward zero: edges 0 and 5 give 2, and edges -5 and 0 give -2.
  CPoint CenterPoint() const { return CPoint((left + right) / 2, (top + bottom) / 2); }
  // These conversions let a CRect be passed where a function takes a RECT pointer, without an
  // address operator.
  operator RECT*() { return this; }
  operator const RECT*() const { return this; }
  // Empty: no area (width or height not positive); Null: all four fields zero.
  BOOL IsRectEmpty() const { return right <= left || bottom <= top; }
  // Null is stricter than empty: (5, 5, 5, 5) is empty but not null.
  BOOL IsRectNull() const { return left == 0 && right == 0 && top == 0 && bottom == 0; }
  // Inside: left and top edges included, right and bottom edges excluded.
  BOOL PtInRect(POINT point) const {
    // With swapped edges no point can pass, so normalize first. In (0, 0, 10, 10) the point (9, 9)
    // is inside and (10, 9) is not.
    return point.x >= left && point.x < right && point.y >= top && point.y < bottom;
  }
  BOOL EqualRect(const RECT* lpRect) const {
    return left == lpRect->left && top == lpRect->top && right == lpRect->right && bottom == lpRect->bottom;
  }

  // Setting
  void SetRect(int x1, int y1, int x2, int y2) { left = x1; top = y1; right = x2; bottom = y2; }
  void SetRect(POINT topLeft, POINT bottomRight) { SetRect(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y); }
  void SetRectEmpty() { SetRect(0, 0, 0, 0); }
  // Assigns to the RECT base directly. Writing *this = *lpSrcRect would call operator=, which
  // calls CopyRect again without end.
  void CopyRect(const RECT* lpSrcRect) { *static_cast<RECT*>(this) = *lpSrcRect; }

  // Moving and sizing
  void InflateRect(int x, int y) { left -= x; top -= y; right += x; bottom += y; }
  void InflateRect(SIZE size) { InflateRect(size.cx, size.cy); }
  // The argument's fields are four separate distances, not a position; positive values push their
  // own edge outward.
  void InflateRect(const RECT* lpRect) {
    left -= lpRect->left; top -= lpRect->top; right += lpRect->right; bottom += lpRect->bottom;
  }
  void InflateRect(int l, int t, int r, int b) { left -= l; top -= t; right += r; bottom += b; }
  // Nothing stops the edges from crossing: shrinking a width of 10 by 6 a side leaves a width of
  // -2.
  void DeflateRect(int x, int y) { InflateRect(-x, -y); }
  void DeflateRect(SIZE size) { InflateRect(-size.cx, -size.cy); }
  void DeflateRect(const RECT* lpRect) {
    left += lpRect->left; top += lpRect->top; right -= lpRect->right; bottom -= lpRect->bottom;
  }
  void DeflateRect(int l, int t, int r, int b) { left += l; top += t; right -= r; bottom -= b; }
  void OffsetRect(int x, int y) { left += x; top += y; right += x; bottom += y; }
  void OffsetRect(POINT point) { OffsetRect(point.x, point.y); }
  void OffsetRect(SIZE size) { OffsetRect(size.cx, size.cy); }
  // The right edge must be set first, as Width() still needs the old left. From 10..30, moving to
  // 100 gives right 120, then left 100.
  void MoveToX(int x) { right = Width() + x; left = x; }
  void MoveToY(int y) { bottom = Height() + y; top = y; }
  void MoveToXY(int x, int y) { MoveToX(x); MoveToY(y); }
  void MoveToXY(POINT point) { MoveToXY(point.x, point.y); }
  // Swaps the edges where needed so that left <= right and top <= bottom.
  void NormalizeRect() {
    if (left > right) { LONG t = left; left = right; right = t; }
    if (top > bottom) { LONG t = top; top = bottom; bottom = t; }
  }

  // Combining: the intersection of two rectangles, empty (all zero) when they do not overlap;
  // the union of the non-empty ones among two.
  BOOL IntersectRect(const RECT* lpRect1, const RECT* lpRect2) {
    // Copying both inputs first lets either pointer refer to this same rectangle.
    CRect a(lpRect1), b(lpRect2);
    // Takes the inner edge on each side: (0, 0, 10, 10) with (5, 5, 20, 20) gives (5, 5, 10, 10).
    CRect r(a.left > b.left ? a.left : b.left, a.top > b.top ? a.top : b.top,
            a.right < b.right ? a.right : b.right, a.bottom < b.bottom ? a.bottom : b.bottom);
    // Rectangles that only touch do not overlap: 0..10 and 10..20 give left 10 and right 10, which
    // is empty. The result is then set to zero.
    if (a.IsRectEmpty() || b.IsRectEmpty() || r.IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    *this = r;
    return TRUE;
  }
  BOOL UnionRect(const RECT* lpRect1, const RECT* lpRect2) {
    CRect a(lpRect1), b(lpRect2);
    if (a.IsRectEmpty() && b.IsRectEmpty()) {
      SetRectEmpty();
      return FALSE;
    }
    // An empty input is left out, or its coordinates would stretch the result toward a place that
    // covers no area.
    if (a.IsRectEmpty()) { *this = b; return TRUE; }
    if (b.IsRectEmpty()) { *this = a; return TRUE; }
    // This is the bounding rectangle, so it includes gaps: 0..10 and 20..30 give 0..30.
    SetRect(a.left < b.left ? a.left : b.left, a.top < b.top ? a.top : b.top,
            a.right > b.right ? a.right : b.right, a.bottom > b.bottom ? a.bottom : b.bottom);
    return TRUE;
  }

  // Operators
  CRect& operator=(const RECT& srcRect) { CopyRect(&srcRect); return *this; }
  // Compares the raw edges, so two empty rectangles at different places are unequal.
  bool operator==(const RECT& rect) const { return EqualRect(&rect) != FALSE; }
  bool operator!=(const RECT& rect) const { return !(*this == rect); }
  void operator+=(POINT point) { OffsetRect(point); }
  void operator+=(SIZE size) { OffsetRect(size); }
  // Grows the edges and does not move the rectangle: (10, 10, 20, 20) += (1, 2, 3, 4) gives (9, 8,
  // 23, 24).
  void operator+=(const RECT* lpRect) { InflateRect(lpRect); }
  void operator-=(POINT point) { OffsetRect(-point.x, -point.y); }
  void operator-=(SIZE size) { OffsetRect(-size.cx, -size.cy); }
  void operator-=(const RECT* lpRect) { DeflateRect(lpRect); }
  // The BOOL result is dropped; without an overlap this rectangle becomes all zero.
  void operator&=(const RECT& rect) { CRect a(*this); IntersectRect(&a, &rect); }
  void operator|=(const RECT& rect) { CRect a(*this); UnionRect(&a, &rect); }
  CRect operator+(POINT pt) const { CRect r(*this); r.OffsetRect(pt); return r; }
  CRect operator-(POINT pt) const { CRect r(*this); r.OffsetRect(-pt.x, -pt.y); return r; }
  CRect operator+(SIZE size) const { CRect r(*this); r.OffsetRect(size); return r; }
  CRect operator-(SIZE size) const { CRect r(*this); r.OffsetRect(-size.cx, -size.cy); return r; }
  CRect operator+(const RECT* lpRect) const { CRect r(*this); r.InflateRect(lpRect); return r; }
  CRect operator-(const RECT* lpRect) const { CRect r(*this); r.DeflateRect(lpRect); return r; }
  CRect operator&(const RECT& rect2) const { CRect r; r.IntersectRect(this, &rect2); return r; }
  CRect operator|(const RECT& rect2) const { CRect r; r.UnionRect(this, &rect2); return r; }
};

inline CSize CPoint::operator-(POINT point) const { return CSize(x - point.x, y - point.y); }
// With the point on the left, the rectangle is moved, not inflated; the dereferenced operand
// selects CRect's POINT overload.
inline CRect CPoint::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
// The order does not reverse the subtraction: the rectangle moves back by the point. Point (3, 4)
// minus (10, 10, 20, 20) gives (7, 6, 17, 16).
inline CRect CPoint::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }
inline CRect CSize::operator+(const RECT* lpRect) const { return CRect(lpRect) + *this; }
inline CRect CSize::operator-(const RECT* lpRect) const { return CRect(lpRect) - *this; }
