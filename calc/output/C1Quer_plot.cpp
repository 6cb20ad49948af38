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
                            int /*iKind*/, int iOffset, tagRECT* pBox) const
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
  std::vector<POINT> outline;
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
  else if (steel && W(10) > 0 && W(13) > 0 && W(14) > 0 && W(15) > 0)
  {
    // A rolled I outline: flanges bo x to and bu x tu, web ts, depth hs (values 10 to 15).
    const double hs = W(12) * dScale, bo = W(10) * dScale, bu = std::max(W(11), W(10)) * dScale;
    const double to = W(13) * dScale, tu = W(14) * dScale, ts = W(15) * dScale;
    const double c = std::max(bo, bu) / 2;
    const double pts[12][2] = {{0, c - bo / 2}, {0, c + bo / 2}, {to, c + bo / 2}, {to, c + ts / 2},
                               {hs - tu, c + ts / 2}, {hs - tu, c + bu / 2}, {hs, c + bu / 2}, {hs, c - bu / 2},
                               {hs - tu, c - bu / 2}, {hs - tu, c - ts / 2}, {to, c - ts / 2}, {to, c - bo / 2}};
    for (const auto& q : pts)
      outline.push_back(f.At(q[0], q[1]));
  }
  else
    for (const auto& q : {std::pair<double, double>{0, 0}, {h, 0}, {h, w}, {0, w}})
      outline.push_back(f.At(q.first, q.second));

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
      RECT r{outline[0].x, outline[0].y, outline[0].x, outline[0].y};
      for (const POINT& q : outline)
        Extend(r, CPoint(q));
      p.DrawBitmap("BITMAP_HOLZ_QUER_RECHTECK", r.left, r.top, r.right, r.bottom);
      p.SelectStockBrush(NULL_BRUSH);
      p.Polygon(outline.data(), static_cast<int>(outline.size()));
      p.PopBrush();
    }
    else
      p.Polygon(outline.data(), static_cast<int>(outline.size()));
    for (const POINT& q : outline)
      Extend(box, CPoint(q));
    // Depth along the far side, width across the end.
    const CPoint P1 = f.At(0, 0), P2 = f.At(h, 0), P3 = f.At(h, w), P4 = f.At(0, w);
    const double depth = steel ? W(12) : hd, width = steel ? std::max(W(10), W(11)) : bd;
    p.Bemassung(P4.x, P4.y, P3.x, P3.y, depth, D, -D, Mass(steel ? depth * 10 : depth));
    p.AddZeichenObj(204, 1, -1, p.m_LastFigure);
    if (width > 0)
    {
      p.Bemassung(P2.x, P2.y, P3.x, P3.y, width, D, 2 * D, Mass(steel ? width * 10 : width));
      p.AddZeichenObj(204, 2, -1, p.m_LastFigure);
    }
    if (steel && !outline.empty() && outline.size() == 12)
    {
      p.SelectFont(D, 0.0, 0, 0);
      const int left = T(std::min(P1.x, P2.x) - 0.005 * p.GetWidth());
      p.LabelInRow(0, left, P1.y, "t=" + Mass(W(13) * 10), D, 2, 0.1);
      p.LabelInRow(0, left, (P1.y + P2.y) / 2, "s=" + Mass(W(15) * 10), D, 2, 0.1);
      p.PopFont();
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
  const int room = 3 * D;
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
