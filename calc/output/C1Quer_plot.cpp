// The figures of a cross-section in the plots: its fill by material, the section itself with its
// dimensions, and its strip in the elevation of a member.
#include "C1Quer.h"

#include "C1Plot.h"
#include "plot_formats.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
int T(double v)
{
  return static_cast<int>(v);
}

// The pattern bitmaps of the fills, loaded once per bitmap library and kept for the process (the
// brushes of a plot borrow them).
CBitmap* Pattern(C1Plot* pPlot, const char* name)
{
  static std::map<std::pair<HMODULE, std::string>, std::unique_ptr<CBitmap>> cache;
  const HMODULE lib = pPlot->GetBitmapLibrary();
  if (!lib)
    return nullptr;
  auto& slot = cache[{lib, name}];
  if (!slot)
    slot.reset(pPlot->LoadPattern(name));
  return slot.get();
}

// The design code of the section fill selected last.
int g_iLastQuerCode = -1;

// A point of the section in its own frame: u along the axis from the reference point, v across.
struct Frame
{
  int x1, y1, x2, y2;
  double ref; // along the axis, internal units
  int o;      // perpendicular offset
  CPoint At(double u, double v) const { return PlotPointOnLine(x1, y1, x2, y2, ref + u, o + v); }
};

void Extend(RECT& box, CPoint p)
{
  box.left = std::min<LONG>(box.left, p.x);
  box.top = std::min<LONG>(box.top, p.y);
  box.right = std::max<LONG>(box.right, p.x);
  box.bottom = std::max<LONG>(box.bottom, p.y);
}

CString Mass(double v)
{
  return PlotFormatNumber(v, 1, 1);
}

using Corner = std::pair<double, double>;   // along the axis, across it (scaled)

std::vector<Corner> Rectangle(double h, double w)
{
  return {{0, 0}, {h, 0}, {h, w}, {0, w}};
}

// A flange of width bf and thickness tf at the top (u from 0) or the bottom of a web w wide and
// h deep, both centred: the eight corners of a T.
std::vector<Corner> TShape(double h, double w, double bf, double tf, bool top)
{
  const double c = std::max(bf, w) / 2;
  std::vector<Corner> t = {{0, c - bf / 2}, {0, c + bf / 2}, {tf, c + bf / 2}, {tf, c + w / 2},
                           {h, c + w / 2},  {h, c - w / 2},  {tf, c - w / 2},  {tf, c - bf / 2}};
  if (!top)
    for (Corner& q : t)
      q.first = h - q.first;
  return t;
}

// The corners of a section in its frame, listed from its upper side, by the design-code family and its shape or profile code;
// a hollow section's inside into inner. A shape without its values falls back to the rectangle
// of the section's depth h and width w.
std::vector<Corner> CornersFromTop(const C1Quer& q, bool steel, double s, double h, double w, std::vector<Corner>& inner)
{
  inner.clear();
  if (!steel)
  {
    auto v = [&](int i) { return q.W(i) * s; };
    const double c = w / 2;
    switch (q.iQuer)
    {
    case 2: // upper part w1 x w2, a taper of w4, lower part w3 x w5, centred
      if (v(1) > 0 && v(3) > 0 && h > 0)
      {
        const double a = v(2), b = v(2) + v(4);
        return {{0, c - v(1) / 2}, {0, c + v(1) / 2}, {a, c + v(1) / 2}, {b, c + v(3) / 2},
                {h, c + v(3) / 2}, {h, c - v(3) / 2}, {b, c - v(3) / 2}, {a, c - v(1) / 2}};
      }
      break;
    case 3: // web w1 x w2, plates of w4 (w3 thick) and w6 (w5 thick) to the sides at the top
      if (v(1) > 0 && h > 0)
      {
        const double l = v(4), r = v(4) + v(1);
        return {{0, 0}, {0, w}, {v(5), w}, {v(5), r}, {h, r}, {h, l}, {v(3), l}, {v(3), 0}};
      }
      break;
    case 4: // upper plate w1 x w2, taper w3, web w4 x w5, taper w7, lower plate w6 x w8
      if (v(1) > 0 && v(4) > 0 && v(6) > 0 && h > 0)
      {
        const double a = v(2), b = a + v(3), d = b + v(5), e = d + v(7);
        return {{0, c - v(1) / 2}, {0, c + v(1) / 2}, {a, c + v(1) / 2}, {b, c + v(4) / 2},
                {d, c + v(4) / 2}, {e, c + v(6) / 2}, {h, c + v(6) / 2}, {h, c - v(6) / 2},
                {e, c - v(6) / 2}, {d, c - v(4) / 2}, {b, c - v(4) / 2}, {a, c - v(1) / 2}};
      }
      break;
    case 5: // trapezoid: w1 and w2 either side of a line at the top, w3 and w4 at the bottom, w5 deep
      if (h > 0 && w > 0)
      {
        const double m = std::max(v(1), v(3));
        return {{0, m - v(1)}, {0, m + v(2)}, {h, m + v(4)}, {h, m - v(3)}};
      }
      break;
    case 6: // regular hexagon of side w1
      if (v(1) > 0)
      {
        const double e = v(1);
        return {{0, e / 2}, {0, 1.5 * e}, {h / 2, 2 * e}, {h, 1.5 * e}, {h, e / 2}, {h / 2, 0}};
      }
      break;
    case 7: // circle of diameter w1, as the octagon around it (its flats on the circle)
    {
      const double d = v(1) > 0 ? v(1) : w, r = d / 2, R = r / std::cos(22.5 * 3.14159265358979323846 / 180.0);
      std::vector<Corner> o;
      for (int k = 0; k < 8; ++k)
      {
        const double a = (22.5 + 45.0 * k) * 3.14159265358979323846 / 180.0;
        o.push_back({r + R * std::cos(a), r + R * std::sin(a)});
      }
      return o;
    }
    default:
      break;
    }
    return Rectangle(h, w);
  }
  // Steel: values 10 to 15 (upper and lower flange width, height, upper and lower flange
  // thickness, web thickness), turned by 90 degrees with the axis flag 2.
  const double b = q.W(10) * s, bu = std::max(q.W(11), q.W(10)) * s, hs = q.W(12) * s;
  const double to = q.W(13) * s, tu = (q.W(14) > 0 ? q.W(14) : q.W(13)) * s, ts = q.W(15) * s;
  std::vector<Corner> c;
  const int code = q.iProf;
  if ((code >= 1 && code <= 8) && b > 0 && hs > 0 && to > 0 && ts > 0)
  {
    const double m = std::max(b, bu) / 2;
    c = {{0, m - b / 2},       {0, m + b / 2},       {to, m + b / 2},      {to, m + ts / 2},
         {hs - tu, m + ts / 2}, {hs - tu, m + bu / 2}, {hs, m + bu / 2},     {hs, m - bu / 2},
         {hs - tu, m - bu / 2}, {hs - tu, m - ts / 2}, {to, m - ts / 2},     {to, m - b / 2}};
  }
  else if ((code == 11 || code == 12) && b > ts && hs > 2 * to && to > 0 && ts > 0)
    // channel: the web along the axis at one side, the flanges across
    c = {{0, 0}, {0, b}, {to, b}, {to, ts}, {hs - to, ts}, {hs - to, b}, {hs, b}, {hs, 0}};
  else if ((code == 21 || code == 22) && b > 0 && hs > 0 && (ts > 0 || to > 0))
  {
    // angle: one leg along the axis, the other across at its end
    const double t = ts > 0 ? ts : to;
    if (t < b && t < hs)
      c = {{0, 0}, {0, t}, {hs - t, t}, {hs - t, b}, {hs, b}, {hs, 0}};
  }
  else if (code == 31 && b > ts && hs > to && to > 0 && ts > 0)
    c = TShape(hs, ts, b, to, true);
  else if (code == 41 && b > 0 && hs > 0 && ts > 0 && 2 * ts < b && 2 * ts < hs)
  {
    c = Rectangle(hs, b);
    inner = {{ts, ts}, {hs - ts, ts}, {hs - ts, b - ts}, {ts, b - ts}};
  }
  else if (code == 81 && b > 0 && hs > 0)
    c = Rectangle(hs, b);
  if (c.empty())
    c = Rectangle(hs > 0 ? hs : h, b > 0 ? b : w);
  if (q.ProfAchse == 2)
  {
    for (Corner& p : c)
      std::swap(p.first, p.second);
    for (Corner& p : inner)
      std::swap(p.first, p.second);
  }
  return c;
}

// A flange or web of a steel section as a rectangle in the section's frame, listed from its
// upper side like the corners (u along the axis, v across): its row among the section's parts
// (1 the upper flange, 2 the lower flange, 3 the web, 4 a box's second web).
struct SteelPart
{
  int row;
  double u0, u1, v0, v1;
};

// The flanges and webs of the profiles whose corners CornersFromTop knows, with their
// thicknesses; empty for a shape without parts (a flat bar, a tube, a missing value).
std::vector<SteelPart> SteelPartsFromTop(const C1Quer& q, double s)
{
  const double b = q.W(10) * s, bu = std::max(q.W(11), q.W(10)) * s, hs = q.W(12) * s;
  const double to = q.W(13) * s, tu = (q.W(14) > 0 ? q.W(14) : q.W(13)) * s, ts = q.W(15) * s;
  const int code = q.iProf;
  std::vector<SteelPart> parts;
  if ((code >= 1 && code <= 8) && b > 0 && hs > 0 && to > 0 && ts > 0)
  {
    const double m = std::max(b, bu) / 2;
    parts = {{1, 0, to, m - b / 2, m + b / 2}, {2, hs - tu, hs, m - bu / 2, m + bu / 2},
             {3, to, hs - tu, m - ts / 2, m + ts / 2}};
  }
  else if ((code == 11 || code == 12) && b > ts && hs > 2 * to && to > 0 && ts > 0)
    parts = {{1, 0, to, 0, b}, {2, hs - to, hs, 0, b}, {3, to, hs - to, 0, ts}};
  else if ((code == 21 || code == 22) && b > 0 && hs > 0 && (ts > 0 || to > 0))
  {
    const double t = ts > 0 ? ts : to;
    if (t < b && t < hs)
      parts = {{2, hs - t, hs, 0, b}, {3, 0, hs - t, 0, t}};
  }
  else if (code == 31 && b > ts && hs > to && to > 0 && ts > 0)
  {
    const double c = b / 2;
    parts = {{1, 0, to, 0, b}, {3, to, hs, c - ts / 2, c + ts / 2}};
  }
  else if (code == 41 && b > 0 && hs > 0 && ts > 0 && 2 * ts < b && 2 * ts < hs)
    parts = {{1, 0, ts, 0, b}, {2, hs - ts, hs, 0, b}, {3, ts, hs - ts, 0, ts}, {4, ts, hs - ts, b - ts, b}};
  if (q.ProfAchse == 2)
    for (SteelPart& p : parts)
    {
      std::swap(p.u0, p.v0);
      std::swap(p.u1, p.v1);
    }
  return parts;
}

double TopOf(const std::vector<Corner>& c)
{
  double top = 0.0;
  for (const Corner& p : c)
    top = std::max(top, p.first);
  return top;
}

// The corners with the upper side of the section at the far end of the axis (the axis runs from
// the lower side of the section upwards).
std::vector<Corner> Corners(const C1Quer& q, bool steel, double s, double h, double w, std::vector<Corner>& inner)
{
  std::vector<Corner> c = CornersFromTop(q, steel, s, h, w, inner);
  const double top = TopOf(c);
  for (Corner& p : c)
    p.first = top - p.first;
  for (Corner& p : inner)
    p.first = top - p.first;
  return c;
}

// The steel parts in the frame of Corners (the upper side at the far end of the axis).
std::vector<SteelPart> SteelParts(const C1Quer& q, double s, const std::vector<Corner>& outline)
{
  std::vector<SteelPart> parts = SteelPartsFromTop(q, s);
  const double top = TopOf(outline);
  for (SteelPart& p : parts)
  {
    const double u0 = top - p.u1, u1 = top - p.u0;
    p.u0 = u0;
    p.u1 = u1;
  }
  return parts;
}
}

int C1Quer::SelectQuerBrush(C1Plot* pPlot) const
{
  if (!pPlot)
    return 0;
  const int b = Bemetyp;
  CBitmap* pattern = nullptr;
  if (IsStahl(b))
    pattern = Pattern(pPlot, "BITMAP_BRUSH_STAHL");
  else if (IsHolz(b))
    pattern = Pattern(pPlot, "BITMAP_BRUSH_HOLZ");
  if (pattern)
    pPlot->SelectBrush(-1, 0, pattern);
  else if (b == 0)
    pPlot->SelectBrush(-1, RGB(255, 255, 255), nullptr);
  else if (b == 1 || b == 4 || b == 7 || b == 11)
    pPlot->SelectBrush(-1, RGB(233, 233, 233), nullptr);
  else if (b == 2 || b == 5 || b == 12)
    pPlot->SelectBrush(-1, RGB(0, 0, 153), nullptr);
  else if (b == 3 || b == 6 || b == 13)
    pPlot->SelectBrush(-1, RGB(204, 153, 51), nullptr);
  else
    return 0;
  g_iLastQuerCode = b;
  return 1;
}

int C1Quer::PlotQuerschnitt(C1Plot* pPlot, double dScale, int x1, int y1, int x2, int y2, double dPos, int iT,
                            int iKind, int iOffset, tagRECT* pBox) const
{
  if (!pPlot)
    return 0;
  C1Plot& p = *pPlot;
  const int D = T(0.8 * iT);
  const double axis = PlotDistance(x1, y1, x2, y2);
  const double hd = GetH(), bd = GetB();
  const double h = hd * dScale, w = bd * dScale;
  const Frame f{x1, y1, x2, y2, axis * dPos, iOffset};
  RECT box{f.At(0, 0).x, f.At(0, 0).y, f.At(0, 0).x, f.At(0, 0).y};

  p.SelectPen(1, 0, 0, 1);
  const int pushed = SelectQuerBrush(pPlot);
  std::vector<std::pair<double, double>> outline, inner;
  bool circle = false;
  double diameter = 0.0;
  const bool steel = IsStahl(Bemetyp), timber = IsHolz(Bemetyp);
  if (steel && iProf == 51)
  {
    circle = true;
    diameter = W(12) * dScale;
  }
  else if (timber && iQuer == 2)
  {
    circle = true;
    diameter = h;
  }
  else
  {
    outline = Corners(*this, steel, dScale, h, w, inner);
  }
  std::vector<POINT> hole;
  for (const auto& q : inner)
    hole.push_back(f.At(q.first, q.second));
  // The extents of the figure along and across the axis, for its dimensions.
  double hu = 0.0, wv = 0.0;
  std::vector<POINT> points;
  for (const auto& q : outline)
  {
    hu = std::max(hu, q.first);
    wv = std::max(wv, q.second);
    points.push_back(f.At(q.first, q.second));
  }

  if (circle)
  {
    const CPoint c = f.At(0, 0);
    const int r = T(diameter / 2);
    if (timber)
    {
      p.DrawBitmap("BITMAP_HOLZ_QUER_KREIS", c.x - r, c.y - r, c.x + r, c.y + r);
      p.SelectStockBrush(NULL_BRUSH);
      p.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
      p.PopBrush();
    }
    else
    {
      p.SelectBrush(-1, RGB(0, 0, 153), nullptr);
      p.Ellipse(c.x - r, c.y - r, c.x + r, c.y + r);
      p.PopBrush();
    }
    Extend(box, CPoint(c.x - r, c.y - r));
    Extend(box, CPoint(c.x + r, c.y + r));
    const double value = steel ? W(12) : hd;
    p.Bemassung(c.x - r, c.y + r, c.x + r, c.y + r, value, D, 2 * D, Mass(steel ? value * 10 : value));
    p.AddZeichenObj(204, 1, -1, p.m_LastFigure);
    if (steel && W(15) > 0)
    {
      p.SelectFont(D, 0.0, 0, 0);
      p.LabelInRow(0, T(c.x - r - 0.005 * p.GetWidth()), c.y, "s=" + Mass(W(15) * 10), D, 2, 0.1);
      p.PopFont();
    }
  }
  else
  {
    if (timber && iQuer == 1)
    {
      RECT r{points[0].x, points[0].y, points[0].x, points[0].y};
      for (const POINT& q : points)
        Extend(r, CPoint(q));
      p.DrawBitmap("BITMAP_HOLZ_QUER_RECHTECK", r.left, r.top, r.right, r.bottom);
      p.SelectStockBrush(NULL_BRUSH);
      p.Polygon(points.data(), static_cast<int>(points.size()));
      p.PopBrush();
    }
    else
      p.Polygon(points.data(), static_cast<int>(points.size()));
    if (!hole.empty())
    {
      // The inside of a hollow section, left white.
      p.SelectBrush(-1, RGB(255, 255, 255), nullptr);
      p.Polygon(hole.data(), static_cast<int>(hole.size()));
      p.PopBrush();
    }
    for (const POINT& q : points)
      Extend(box, CPoint(q));
    // Depth along the far side, width across the lower end (steel in millimetres), both outside
    // the figure at the same distance.
    const CPoint P1 = f.At(0, 0), P2 = f.At(hu, 0), P3 = f.At(hu, wv), P4 = f.At(0, wv);
    if (IsBeton(Bemetyp) && (iQuer == 1 || iQuer == 11))
    {
      // The reinforcement layers along the long sides from 15 % to 85 % of the depth, at the
      // axis distances d1 (from P1 P2) and d2 (from P4 P3); shape 11 closes them to a stirrup.
      const double a1 = d1 * dScale, a2 = d2 * dScale;
      const CPoint A = f.At(0.15 * hu, a1), B = f.At(0.85 * hu, a1);
      const CPoint C = f.At(0.85 * hu, wv - a2), E = f.At(0.15 * hu, wv - a2);
      const int lw = std::max(1, p.GetLineUnit());
      if (iKind == 1 && iQuer == 11 && a1 > 0 && a2 > 0)
      {
        p.SelectPen(lw, 0, 0, 1);
        p.MoveTo(A.x, A.y);
        p.LineTo(B.x, B.y);
        p.LineTo(C.x, C.y);
        p.LineTo(E.x, E.y);
        p.LineTo(A.x, A.y);
        p.PopPen();
      }
      else if (iKind == 1)
      {
        if (a1 > 0)
          p.DrawLine(A.x, A.y, B.x, B.y, lw, 0, 0);
        if (a2 > 0)
          p.DrawLine(E.x, E.y, C.x, C.y, lw, 0, 0);
      }
      // The axis distances dimensioned from the side to their layer, below the width.
      int row = 3;
      if (a1 > 0)
      {
        const CPoint Q = f.At(0, a1);
        p.Bemassung(P1.x, P1.y, Q.x, Q.y, d1, D, 4 * D, Mass(d1));
        p.AddZeichenObj(204, row++, -1, p.m_LastFigure);
      }
      if (a2 > 0)
      {
        const CPoint Q = f.At(0, wv - a2);
        p.Bemassung(Q.x, Q.y, P4.x, P4.y, d2, D, 4 * D, Mass(d2));
        p.AddZeichenObj(204, row, -1, p.m_LastFigure);
      }
    }
    const double depth = hu / dScale, width = wv / dScale;
    p.Bemassung(P4.x, P4.y, P3.x, P3.y, depth, D, 2 * D, Mass(steel ? depth * 10 : depth));
    p.AddZeichenObj(204, 1, -1, p.m_LastFigure);
    if (width > 0)
    {
      p.Bemassung(P1.x, P1.y, P4.x, P4.y, width, D, 2 * D, Mass(steel ? width * 10 : width));
      p.AddZeichenObj(204, 2, -1, p.m_LastFigure);
    }
    if (steel)
    {
      // The flanges and webs as drawing objects of their own; each flange labelled with its
      // thickness "t=" at its height (an I section's two flanges both, of their own thickness),
      // the web with "s=", left of the figure; the labels are the dimension objects 3 to 5.
      const std::vector<SteelPart> parts = SteelParts(*this, dScale, outline);
      for (const SteelPart& q : parts)
      {
        const CPoint A = f.At(q.u0, q.v0), B = f.At(q.u1, q.v0), C = f.At(q.u1, q.v1), E = f.At(q.u0, q.v1);
        p.AddZeichenObj(4, q.row, -1, C1Rect(A.x, A.y, B.x, B.y, C.x, C.y, E.x, E.y));
      }
      const auto part = [&](int row) -> const SteelPart* {
        for (const SteelPart& q : parts)
          if (q.row == row)
            return &q;
        return nullptr;
      };
      p.SelectFont(D, 0.0, 0, 0);
      const int left = T(std::min(P1.x, P2.x) - 0.005 * p.GetWidth());
      // the baseline that centres a label of height D on a point of the axis
      const auto level = [&](double u) { return T(f.At(u, 0).y + 0.45 * D); };
      const bool turned = ProfAchse == 2;
      const double tUpper = W(13), tLower = W(14) > 0 ? W(14) : W(13);
      const SteelPart* upper = part(1);
      const SteelPart* lower = part(2);
      // an angle's legs and a box's walls have the wall thickness, labelled "s=" alone
      const bool flanges = !(iProf == 21 || iProf == 22 || iProf == 41);
      if (flanges && upper && tUpper > 0)
      {
        p.LabelInRow(0, left, turned ? P2.y : level((upper->u0 + upper->u1) / 2), "t=" + Mass(tUpper * 10), D, 2, 0.1);
        p.AddZeichenObj(204, 3, -1, p.m_LastText);
      }
      if (flanges && lower && tLower > 0)
      {
        p.LabelInRow(0, left, turned ? T(P1.y + 0.9 * D) : level((lower->u0 + lower->u1) / 2),
                     "t=" + Mass(tLower * 10), D, 2, 0.1);
        p.AddZeichenObj(204, 4, -1, p.m_LastText);
      }
      if (W(15) > 0)
      {
        p.LabelInRow(0, left, (P1.y + P2.y) / 2, "s=" + Mass(W(15) * 10), D, 2, 0.1);
        p.AddZeichenObj(204, 5, -1, p.m_LastText);
      }
      p.PopFont();
      // an upper flange narrower than the lower one: its width along the upper side, the sixth
      // dimension object (the width beside the lower side is the section's)
      if (upper && !turned && iProf >= 1 && iProf <= 8 && W(10) > 0 && W(11) > W(10) * 1.001)
      {
        const CPoint Q1 = f.At(upper->u1, upper->v1), Q2 = f.At(upper->u1, upper->v0);
        p.Bemassung(Q1.x, Q1.y, Q2.x, Q2.y, W(10), D, 2 * D, Mass(W(10) * 10));
        p.AddZeichenObj(204, 6, -1, p.m_LastFigure);
        Extend(box, f.At(upper->u1 + 3 * D, 0));
      }
    }
  }
  if (pushed)
    p.PopBrush();
  p.PopPen();

  // The name above the top left corner.
  if (!Name.IsEmpty())
  {
    const CPoint c = f.At(0, 0);
    p.LabelAtPoint(c.x, T(box.top - 1.2 * iT), PlotAngle(x1, y1, x2, y2), Name, iT, 0, 1, 0, 0, 0);
  }
  // The box with the room of its dimensions.
  const bool layers = IsBeton(Bemetyp) && (iQuer == 1 || iQuer == 11) && (d1 > 0 || d2 > 0);
  const int room = (layers ? 5 : 3) * D;
  if (pBox)
    *pBox = RECT{box.left - room, box.top - room, box.right + room, box.bottom + room};
  return 1;
}

int C1Quer::PlotLaengs(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iHeight, int iOffset) const
{
  if (!pPlot || !(L > 0))
    return 0;
  const double len = PlotDistance(x1, y1, x2, y2), k = len / L;
  const double a = std::max(0.0, xa) * k, e = std::min(L, xe) * k;
  if (e <= a)
    return 0;
  const POINT strip[4] = {PlotPointOnLine(x1, y1, x2, y2, a, iOffset), PlotPointOnLine(x1, y1, x2, y2, e, iOffset),
                          PlotPointOnLine(x1, y1, x2, y2, e, iOffset + iHeight),
                          PlotPointOnLine(x1, y1, x2, y2, a, iOffset + iHeight)};
  pPlot->SelectPen(1, 0, 0, 1);
  const int pushed = SelectQuerBrush(pPlot);
  pPlot->Polygon(strip, 4);
  if (pushed)
    pPlot->PopBrush();
  pPlot->PopPen();
  return 1;
}

int C1Quer::PlotLaengsTeil(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iHeight, int iOffset) const
{
  // The partner section's strip lies beside the first one.
  return PlotLaengs(pPlot, x1, y1, x2, y2, L, iHeight / 2, iOffset + iHeight);
}

int C1Quer::BemassLaengs(C1Plot* pPlot, int x1, int y1, int x2, int y2, double L, int iT, int iOffset) const
{
  if (!pPlot || !(L > 0))
    return 0;
  const double k = PlotDistance(x1, y1, x2, y2) / L;
  const double a = std::max(0.0, xa), e = std::min(L, xe);
  if (e - a <= 0.01)
    return 0;
  const CPoint A = PlotPointOnLine(x1, y1, x2, y2, a * k, 0), B = PlotPointOnLine(x1, y1, x2, y2, e * k, 0);
  pPlot->Bemassung(A.x, A.y, B.x, B.y, e - a, T(0.8 * iT), iOffset, "");
  return 1;
}
