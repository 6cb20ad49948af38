// Texts and labels of C1Plot: the one text output, labels along a segment tried at successive
// distances until they overlap nothing, labels at a point and labels in rows.
#include "C1Plot.h"

#include "plot_geometry.h"

#include <algorithm>
#include <cmath>

namespace
{
// Places every text of the plot and keeps track of the room it takes. All writing ends in TextAt,
// which widens the bounding box and puts out the text if drawing is on. LabelAtPoint turns a point
// and an angle into a segment about as long as the text and hands it to LabelAlong, which offers
// outlines to AddRect level by level until one is free. LabelInRow works apart from that register,
// with its own rectangles in m_LabelRects. LabelAlong and LabelInRow leave the outline of the
// written text in m_LastText.
constexpr double kPi = 3.14159;

int T(double v)
{
  return static_cast<int>(v);
}

// IsRectEmpty and IntersectRect take a rectangle with swapped edges as empty, so edges are ordered
// before they are asked.
RECT Normalised(RECT r)
{
  if (r.left > r.right)
    std::swap(r.left, r.right);
  if (r.top > r.bottom)
    std::swap(r.top, r.bottom);
  return r;
}
}

bool C1Plot::TextAt(int x, int y, const CString& sText)
{
  const double t = GetFontAngle() * kPi / 180.0;
  RECT r{0, 0, 0, 0};
  DrawText(sText, r, DT_CALCRECT);
  const int w = r.right - r.left, h = r.bottom - r.top;
  // The corners run from (x, y) down the height, along the width and back. y grows downwards, so a
  // positive angle lowers y along the text.
  const CPoint p1(x, y);
  const CPoint p2(T(x + h * std::sin(t)), T(y + h * std::cos(t)));
  const CPoint p3(T(p2.x + w * std::cos(t)), T(p2.y - w * std::sin(t)));
  const CPoint p4(T(x + w * std::cos(t)), T(y - w * std::sin(t)));
  // Tested before trimming: blanks still widen the box and return true, an empty text changes
  // nothing.
  if (sText.IsEmpty())
    return false;
  CString s = sText;
  s.Trim();
  for (const CPoint& p : {p1, p2, p3, p4})
    Widen(p.x, p.y);
  if (m_bZeichnen)
    ::TextOutA(m_pDC->m_hDC, Dev(x), Dev(y), s, s.GetLength());
  return true;
}

bool C1Plot::TextAtWorld(double x, double y, const CString& sText)
{
  return TextAt(T(x * 10000 - m_dOriginX * 10000), T(y * 10000 - m_dOriginY * 10000), sText);
}

bool C1Plot::LabelAlong(int Sx, int Sy, int Ex, int Ey, const CString& sText, int iHeight, int iMode, int iAlign,
                        int bBold, int oA, int oC)
{
  CString text = sText;
  text.Trim();
  if (text.IsEmpty())
    return false;
  if (iMode < 0)
    iMode = 0;
  const double t = std::atan2(static_cast<double>(Sy) - Ey, static_cast<double>(Ex) - Sx);
  SelectFont(iHeight, t * 180.0 / kPi, bBold, 0);
  RECT r{0, 0, 0, 0};
  int W = 0, H = 0;
  if (const UINT flags = AlignFlags(iAlign))
  {
    DrawText(text, r, flags);
    W = r.right - r.left, H = r.bottom - r.top;
  }
  const int L = T(PlotDistance(Sx, Sy, Ex, Ey));
  // Negative, because levels grow towards the upper side of a segment drawn left to right.
  const double K = -0.9 * H;
  int g = 0;
  switch (iAlign)
  {
  // A text of 120000 on a segment of 100000 starts at -10000, so it sticks out equally at both
  // ends.
  case 0: g = T(oA - (W - L) * 0.5); break;
  case 1: g = oA; break;
  case 2: g = L + oA - W; break;
  default: g = 0; break;
  }
  CPoint Q[4];
  auto corners = [&](int c1, int c2, int pad) {
    Q[0] = PlotPointOnLine(Sx, Sy, Ex, Ey, g - pad, c1);
    Q[1] = PlotPointOnLine(Sx, Sy, Ex, Ey, g - pad, c2);
    Q[2] = PlotPointOnLine(Sx, Sy, Ex, Ey, g + W + pad, c2);
    Q[3] = PlotPointOnLine(Sx, Sy, Ex, Ey, g + W + pad, c1);
  };
  // The room a text takes reaches a quarter of its height beyond either end, so that two texts
  // in a row keep half a height apart and never read as one ("-0.25-0.23").
  const int pad = T(0.25 * H);
  bool force = false;
  for (int n = 1;; ++n)
  {
    // With H = 10000, level 1 spans 0 to -9000 and level 2 spans -9000 to -18000.
    int lo = T((n - 1) * K), hi = T(n * K);
    // A text longer than its segment starts half a height further out.
    if (n == 1 && L < W)
      lo = T(T((n - 1) * K) - 0.5 * H), hi = T(T(n * K) - 0.5 * H);
    const int c1 = (iMode != 0 ? lo : 0) - oC, c2 = (iMode != 0 ? hi : -H) - oC;
    corners(c1, c2, pad);
    // AddRect both tests and registers: a free outline is stored with its padding, so it must be
    // called once per attempt.
    const bool taken = AddRect(Q[0].x, Q[0].y, Q[1].x, Q[1].y, Q[2].x, Q[2].y, Q[3].x, Q[3].y) != 0;
    // Back to the bare text, since Q[1] is the writing position and must not move by the padding.
    corners(c1, c2, 0);
    if (!taken)
      break;
    if (iMode == 1 && n < 9)
      continue;
    if (iMode == 2)
    {
      PopFont();
      return false;
    }
    // Mode 0 keeps its fixed place from 0 to -H; mode 1 arrives here after nine taken levels and
    // returns to the segment, unregistered.
    force = iMode != 0;
    break;
  }
  if (force)
  {
    const int e = L < W ? T(-0.5 * H) : 0;
    const int f = L < W ? T(-1.5 * H) : -H;
    corners(e - oC, f - oC, 0);
  }
  TextAt(Q[1].x, Q[1].y, text);
  m_LastText = C1Rect(Q[0].x, Q[0].y, Q[1].x, Q[1].y, Q[2].x, Q[2].y, Q[3].x, Q[3].y);
  PopFont();
  return true;
}

bool C1Plot::LabelAtPoint(int x, int y, double a, const CString& sText, int iHeight, int iMode, int iAlign, int bBold,
                          int oA, int oC)
{
  CString text = sText;
  text.Trim();
  if (text.IsEmpty())
    return false;
  // This font serves only for measuring; it is popped before LabelAlong selects its own.
  SelectFont(iHeight, a * 180.0 / 3.1415, bBold, 0);
  RECT r{0, 0, 1000, 1000};
  int W = 0;
  if (const UINT flags = AlignFlags(iAlign))
  {
    DrawText(text, r, flags);
    W = r.right - r.left;
  }
  // Two percent of slack counters truncation: a segment shorter than its text would push the label
  // half a height out.
  const int w = T(W * 1.02);
  const double c = std::cos(a), s = std::sin(a);
  CPoint S(0, 0), E(0, 0);
  switch (iAlign)
  {
  case 1:
    S = CPoint(x, y);
    E = CPoint(T(x + w * c), T(y - w * s));
    break;
  case 0:
  {
    const int half = w / 2;
    S = CPoint(T(x - half * c), T(y + half * s));
    E = CPoint(T(x + half * c), T(y - half * s));
    break;
  }
  case 2:
    E = CPoint(x, y);
    S = CPoint(T(x - w * c), T(y + w * s));
    break;
  default: break;
  }
  // The segment grows by the offset that LabelAlong applies again. Right aligned with -50, the
  // text thus ends 50 before the point.
  if (oA > 0)
    E = CPoint(T(E.x + oA * c), T(E.y - oA * s));
  else if (oA < 0)
    S = CPoint(T(S.x + oA * c), T(S.y - oA * s));
  PopFont();
  LabelAlong(S.x, S.y, E.x, E.y, text, iHeight, iMode, iAlign, bBold, oA, oC);
  return true;
}

int C1Plot::LabelInRow(int iRow, int x, int y, const CString& sText, int iStep, int iAlign, double m)
{
  if (sText.IsEmpty())
    return y;
  RECT r{0, 0, 1000, 1000};
  if (const UINT flags = AlignFlags(iAlign))
    DrawText(sText, r, flags);
  const int w = r.right - r.left, h = r.bottom - r.top;
  const int left = iAlign == 0 ? x - w / 2 : iAlign == 2 ? x - w : x;
  const int right = left + w;
  const int rise = T(0.9 * h);
  const double P = m_iWidth;
  // m is the margin on either side in picture widths: 0.1 of 100000 allows -10000 to 110000.
  if (right > (m + 1) * P || -m * P > left)
    return 0;
  if (iRow >= 1 && iRow <= 99 && iStep != 0)
    for (int k = 0; k < iRow; ++k)
    {
      const RECT slot = Normalised(m_LabelRects[k]);
      if (::IsRectEmpty(&slot))
        continue;
      for (int i = 0; i < 200; ++i)
      {
        // The first pass adds 0 and so tests the requested place; later shifts grow, and 200
        // passes bound the search.
        y += i * iStep / 10;
        const RECT box = Normalised(RECT{left, y - rise, right, y});
        RECT common;
        if (!::IntersectRect(&common, &box, &slot))
          break;
      }
    }
  TextAt(left, y, sText);
  if (iRow >= 0 && iRow <= 98)
    m_LabelRects[iRow] = RECT{left, y - rise, right, y};
  m_LastText = C1Rect(left, y - rise, right, y, 0);
  return y;
}
