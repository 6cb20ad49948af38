// The elementary drawing operations of C1Plot: each widens the bounding box and, when drawing,
// draws on the output device context in device units; frames and the bitmaps of the library.
#include "C1Plot.h"

#include <algorithm>
#include <vector>

// Records the current position without touching the bounding box, which LineTo widens by its end
// point alone, so a move that no line follows leaves the extent as it was.
int C1Plot::MoveTo(int x, int y)
{
  m_Pos = CPoint(x, y);
  if (m_bZeichnen)
    ::MoveToEx(m_pDC->m_hDC, Dev(x), Dev(y), nullptr);
  return 1;
}

int C1Plot::MoveToWorld(double x, double y)
{
  const CPoint p = WorldToInternal(x, y);
  return MoveTo(p.x, p.y);
}

int C1Plot::LineTo(int x, int y)
{
  // Widening stands outside the drawing test, so a pass with m_bZeichnen off measures the same
  // extent without output.
  Widen(x, y);
  m_Pos = CPoint(x, y);
  if (m_bZeichnen)
    ::LineTo(m_pDC->m_hDC, Dev(x), Dev(y));
  return 1;
}

int C1Plot::LineToWorld(double x, double y)
{
  const CPoint p = WorldToInternal(x, y);
  return LineTo(p.x, p.y);
}

// A dot is a diagonal of one internal unit; it widens the box to (x + 1, y + 1) and leaves the
// current position there.
int C1Plot::Dot(int x, int y)
{
  MoveTo(x, y);
  return LineTo(x + 1, y + 1);
}

int C1Plot::DrawLine(int x1, int y1, int x2, int y2, int iWidth, int iColourIndex, COLORREF colour)
{
  // A width of 0 or less is raised to 1. The pen selected here is popped after the line, which
  // gives the caller's pen back.
  SelectPen(iWidth <= 0 ? 1 : iWidth, iColourIndex, colour, 1);
  MoveTo(x1, y1);
  LineTo(x2, y2);
  PopPen();
  return 1;
}

// The box takes in the rectangle of the whole ellipse, even if only a part is drawn. The start and
// end points merely give directions from the centre, and when both coincide GDI draws the full
// outline.
int C1Plot::Arc(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
  Widen(l, t);
  Widen(r, b);
  if (m_bZeichnen)
    ::Arc(m_pDC->m_hDC, Dev(l), Dev(t), Dev(r), Dev(b), Dev(xs), Dev(ys), Dev(xe), Dev(ye));
  return 1;
}

int C1Plot::ArcWorld(double l, double t, double r, double b, double xs, double ys, double xe, double ye)
{
  const CPoint p1 = WorldToInternal(l, t), p2 = WorldToInternal(r, b), s = WorldToInternal(xs, ys),
               e = WorldToInternal(xe, ye);
  return Arc(p1.x, p1.y, p2.x, p2.y, s.x, s.y, e.x, e.y);
}

int C1Plot::Ellipse(int l, int t, int r, int b, int /*iUnused*/)
{
  Widen(l, t);
  Widen(r, b);
  if (m_bZeichnen)
    ::Ellipse(m_pDC->m_hDC, Dev(l), Dev(t), Dev(r), Dev(b));
  return 1;
}

int C1Plot::EllipseWorld(double l, double t, double r, double b, int iUnused)
{
  const CPoint p1 = WorldToInternal(l, t), p2 = WorldToInternal(r, b);
  return Ellipse(p1.x, p1.y, p2.x, p2.y, iUnused);
}

int C1Plot::Pie(int l, int t, int r, int b, int xs, int ys, int xe, int ye)
{
  Widen(l, t);
  Widen(r, b);
  if (m_bZeichnen)
    ::Pie(m_pDC->m_hDC, Dev(l), Dev(t), Dev(r), Dev(b), Dev(xs), Dev(ys), Dev(xe), Dev(ye));
  return 1;
}

int C1Plot::Polygon(const POINT* pts, int n)
{
  // An empty or missing outline counts as done and leaves the box alone.
  if (!pts || n < 1)
    return 1;
  for (int i = 0; i < n; ++i)
    Widen(pts[i].x, pts[i].y);
  if (m_bZeichnen)
  {
    std::vector<POINT> d(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i)
      d[static_cast<std::size_t>(i)] = POINT{Dev(pts[i].x), Dev(pts[i].y)};
    ::SetPolyFillMode(m_pDC->m_hDC, ALTERNATE);
    ::Polygon(m_pDC->m_hDC, d.data(), n);
  }
  return 1;
}

int C1Plot::PolygonWorld(const double* xs, const double* ys, int n)
{
  // This has to precede the vector, since a negative n cast to size_t would ask for a huge
  // allocation.
  if (!xs || !ys || n < 1)
    return 1;
  std::vector<POINT> p(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i)
    p[static_cast<std::size_t>(i)] = WorldToInternal(xs[i], ys[i]);
  return Polygon(p.data(), n);
}

int C1Plot::Rectangle(int l, int t, int r, int b)
{
  Widen(l, t);
  Widen(r, b);
  if (m_bZeichnen)
    ::Rectangle(m_pDC->m_hDC, Dev(l), Dev(t), Dev(r), Dev(b));
  return 1;
}

// Enlarges the current box about its centre by the factor f: a width of 1000 with f = 1.5 gives dx
// = 750 - 500 = 250 on either side. Rectangle widens the box in turn, so a second call starts from
// the larger one. The null brush keeps the picture underneath visible.
int C1Plot::DrawFrame(double f)
{
  const int W = m_iMaxX - m_iMinX, H = m_iMaxY - m_iMinY;
  const int dx = static_cast<int>(W * f * 0.5 - W * 0.5), dy = static_cast<int>(H * f * 0.5 - H * 0.5);
  const int l = m_iMinX - dx, t = m_iMinY - dy, r = m_iMaxX + dx, b = m_iMaxY + dy;
  SelectStockBrush(NULL_BRUSH);
  SelectStockPen2(BLACK_PEN);
  Rectangle(l, t, r, b);
  PopPen();
  PopBrush();
  return 1;
}

// The factors come in the order left, bottom, right, top, and each adds its excess over 1 as a
// share of the full size: fl = 1.25 on a W of 1000 moves the left edge out by 250. W and H are at
// least m_iWidth and m_iHeight, so a small drawing still gets full margins.
int C1Plot::DrawBorder(double fl, double fb, double fr, double ft)
{
  const int W = std::max(m_iMaxX - m_iMinX, m_iWidth), H = std::max(m_iMaxY - m_iMinY, m_iHeight);
  const int l = m_iMinX - static_cast<int>((fl - 1) * W), t = m_iMinY - static_cast<int>((ft - 1) * H);
  const int r = m_iMaxX + static_cast<int>((fr - 1) * W), b = m_iMaxY + static_cast<int>((fb - 1) * H);
  // Invisible on the white page: it only widens the picture by the margins.
  SelectStockBrush(NULL_BRUSH);
  SelectStockPen2(WHITE_PEN);
  Rectangle(l, t, r, b);
  PopPen();
  PopBrush();
  return 1;
}

// The library is consulted only when drawing; a measuring pass returns true for any non-empty name
// and still sets m_LastBitmap.
bool C1Plot::DrawBitmap(const CString& sName, int l, int t, int r, int b)
{
  if (sName.IsEmpty())
    return false;
  CString name = sName;
  name.TrimLeft();
  if (m_bZeichnen)
  {
    if (!m_hBitmapLib)
      return false;
    const HBITMAP bitmap = ::LoadBitmapA(m_hBitmapLib, name);
    if (!bitmap)
      return false;
    BITMAP bm{};
    ::GetObjectA(bitmap, sizeof bm, &bm);
    const HDC memory = ::CreateCompatibleDC(0);
    if (memory)
    {
      // The old object must go back before the bitmap is deleted, because GDI does not delete a
      // bitmap still selected into a device context.
      const HGDIOBJ old = ::SelectObject(memory, bitmap);
      const CRect d = ToDevice(RECT{l, t, r, b});
      ::StretchBlt(m_pDC->m_hDC, d.left, d.top, d.right - d.left, d.bottom - d.top, memory, 0, 0, bm.bmWidth,
                   bm.bmHeight, SRCCOPY);
      ::SelectObject(memory, old);
      ::DeleteDC(memory);
    }
    ::DeleteObject(bitmap);
  }
  m_LastBitmap = C1Rect(l, t, r, b, 0);
  return true;
}

// The kind becomes part of the resource name, 101 giving BITMAP_AUFL101. The result 1 means the
// symbol was attempted; that the bitmap was found is not reported.
int C1Plot::DrawAuflager(int iKind, int l, int t, int r, int b)
{
  if (iKind < 1 || !m_hBitmapLib)
    return 0;
  CString name;
  name.Format("BITMAP_AUFL%d", iKind);
  DrawBitmap(name, l, t, r, b);
  return 1;
}

// The caller owns the returned object; nullptr stands for a blank name, no library or an unknown
// bitmap.
CBitmap* C1Plot::LoadPattern(const CString& sName)
{
  CString name = sName;
  name.TrimLeft();
  if (name.IsEmpty() || !m_hBitmapLib)
    return nullptr;
  const HBITMAP bitmap = ::LoadBitmapA(m_hBitmapLib, name);
  if (!bitmap)
    return nullptr;
  auto* result = new CBitmap;
  result->Attach(bitmap);
  return result;
}
