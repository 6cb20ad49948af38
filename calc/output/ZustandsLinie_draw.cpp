// The internal-force diagrams of the report pictures: a line's values plotted across its member,
// the area filled, the extremes labelled; and the pair of the largest and smallest values.
#include "ZustandsLinie.h"
#include "ZustandsLinie_draw.h"

#include "C1Plot.h"
#include "numeric_helpers.h"
#include "plot_geometry.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
int T(double v)
{
  return static_cast<int>(v);
}

struct DiagramLabel
{
  int kind;      // 1 maximum, 2 minimum, 4 jump
  double pos;    // along the member, internal units
  double scaled; // across, internal units
  double raw;    // the line's value
};

constexpr int kNullBrush = 5; // hollow
constexpr int kNullPen = 8;   // kept as the white pen
}

CString DiagramLabelText(double v, bool bRoundUp)
{
  // fewer decimals the larger the value
  const double a = std::fabs(v);
  int decimals = -1;  // -1: an integer
  int width = 0;
  if (a < 0.0001)
    return CString("0.00");
  if (a < 0.001)
    decimals = 5, width = 7;
  else if (a < 0.01)
    decimals = 4, width = 6;
  else if (a < 0.1)
    decimals = 3, width = 5;
  else if (a < 1)
    decimals = 2, width = 4;
  else if (a < 10)
    decimals = 2, width = 5;
  else if (a < 100)
    decimals = 2, width = 4;
  else if (a < 1000)
    decimals = 1, width = 7;
  char buffer[64];
  if (decimals < 0)
    std::snprintf(buffer, sizeof buffer, "%d", T(bRoundUp ? RoundUp(v, 0) : v));
  else
  {
    // a value that rounds to 0 at these decimals is shown without a sign
    double shown = bRoundUp ? RoundUp(v, decimals) : v;
    if (std::fabs(shown) < 0.5 * std::pow(10.0, -decimals))
      shown = 0.0;
    std::snprintf(buffer, sizeof buffer, "%*.*f", width, decimals, shown);
  }
  CString s(buffer);
  s.Trim();
  return s;
}

int ZustandsLinie::DrawDiagram(C1Plot* pPlot, int iLayout, int iLabelMode, double dTextUnit, int x1, int y1, int x2,
                               int y2, const unsigned int* /*pColours*/, const int* /*pWidths*/, double dLength,
                               int bFill, int bSigned, double dMaxSeed, double dMinSeed, std::vector<POINT>& points,
                               int& iLast, bool bPolygon, bool bRoundUp)
{
  if (!pPlot || !HasPoints())
    return 0;
  const double t = PlotAngle(x1, y1, x2, y2);
  const int fh = T(0.8 * dTextUnit);
  pPlot->SelectPen(1, 0, 0, 1);
  pPlot->SelectFont(fh, 0.0, 0, 0);

  const double maxV = std::max(Zmax, dMaxSeed), minV = std::min(Zmin, dMinSeed);
  const double Ld = PlotDistance(x1, y1, x2, y2);
  const double target = iLayout == 0 ? 0.3 * Ld : iLayout == 2 ? 0.45 * pPlot->GetWidth() : 0.45 * pPlot->GetHeight();
  const double m = std::fabs(maxV) > std::fabs(minV) ? maxV : minV;
  // A line that is 0 throughout has no value scale: it lies on the member.
  const double vs = m != 0 ? std::fabs(target / m) : 0.0;
  const double xs = dLength > 0 ? Ld / dLength : 0.0;

  Compact();
  Sort();
  const int n = GetAnz();
  if (n < 1)
  {
    pPlot->PopFont();
    pPlot->PopPen();
    return 0;
  }
  points.assign(static_cast<std::size_t>(n) + 3, POINT{0, 0});
  std::size_t k = 0;
  points[k++] = POINT{x1, y1};
  for (int i = 0; i < n; ++i)
  {
    const double xi = GetX(i) * xs, zi = GetZ(i) * vs;
    if (i == 0)
      points[k++] = PlotPointOnLine(x1, y1, x2, y2, T(xi), 0);
    points[k++] = PlotPointOnLine(x1, y1, x2, y2, T(xi), T(zi));
  }
  points[k++] = PlotPointOnLine(x1, y1, x2, y2, T(GetX(n - 1) * xs), 0);
  iLast = n + 2;

  if (!bFill)
    pPlot->SelectStockBrush(kNullBrush);
  if (bPolygon)
    pPlot->Polygon(points.data(), n + 3);
  if (!bFill)
    pPlot->PopBrush();

  // Labels of the extremes, neighbours within two indices grouped to the larger one.
  std::vector<int> kinds;
  switch (iLabelMode)
  {
  case 1: kinds = {1}; break;
  case 2: kinds = {2}; break;
  case 3: kinds = {1, 2}; break;
  case 4: kinds = {4}; break;
  default: break;
  }
  std::vector<DiagramLabel> labels;
  for (int kind : kinds)
  {
    double previous = -1.0;
    int R = -1; // index of the point last stored or replaced for this kind
    int X = -1;
    // Each search goes on after the point found; a count bound keeps a search that stands still
    // from running on.
    for (int guard = 0; guard <= n + 1; ++guard)
    {
      const int found = FindNextExtremum(X, kind, 1, 2);
      if (found < 0 || (X >= 0 && found <= X))
        break;
      X = found;
      const double raw = GetZ(X), pos = GetX(X) * xs, scaled = GetZ(X) * vs;
      const bool skip = (kind == 1 || kind == 2) && X == 1 && IsEqualTol(scaled, previous);
      previous = scaled;
      if (skip)
        continue;
      if (R < 0 || X - R > 2)
      {
        if (labels.size() < 200)
        {
          labels.push_back(DiagramLabel{kind, pos, scaled, raw});
          R = X;
        }
      }
      else if (std::fabs(raw) > std::fabs(labels.back().raw))
      {
        labels.back() = DiagramLabel{kind, pos, scaled, raw};
        R = X;
      }
    }
  }
  std::stable_sort(labels.begin(), labels.end(),
                   [](const DiagramLabel& a, const DiagramLabel& b) { return a.pos < b.pos; });
  for (const DiagramLabel& l : labels)
  {
    const CString text = DiagramLabelText(bSigned ? l.raw : std::fabs(l.raw), bRoundUp);
    const CPoint D = PlotPointOnLine(x1, y1, x2, y2, T(l.pos), T(l.scaled));
    const bool outside = l.kind == 1 || (l.kind == 4 && l.raw > 0);
    const CPoint anchor = outside ? PlotPointOnLine(x1, y1, x2, y2, T(l.pos), T(l.scaled) + dTextUnit) : D;
    pPlot->MoveTo(D.x, D.y);
    if (iLayout > 0)
    {
      const CPoint foot = PlotPerpendicularFoot(x1, y1, x2, y2, D.x, D.y);
      pPlot->LineTo(foot.x, foot.y);
    }
    if (iLabelMode != 0)
      pPlot->LabelAtPoint(anchor.x, anchor.y, t, text, fh, 1, 1, 0, 0, 0);
  }
  pPlot->PopFont();
  pPlot->PopPen();

  // White dots 10 % beyond the diagram widen the picture's box in the result layouts.
  pPlot->SelectStockPen2(kNullPen);
  const int top = T(std::max(maxV * 1.1 * vs, dTextUnit)), bottom = T(std::min(minV * 1.1 * vs, -dTextUnit));
  const int Le = T(xs * dLength);
  if (iLayout > 0)
    for (const CPoint& p : {PlotPointOnLine(x1, y1, x2, y2, 0, top), PlotPointOnLine(x1, y1, x2, y2, Le, top),
                            PlotPointOnLine(x1, y1, x2, y2, 0, bottom), PlotPointOnLine(x1, y1, x2, y2, Le, bottom)})
      pPlot->Dot(p.x, p.y);
  pPlot->PopPen();
  return 1;
}

int ZustandsLinie::DrawDiagramPair(C1Plot* pPlot, int iLayout, double dTextUnit, int x1, int y1, int x2, int y2,
                                   const unsigned int* pColours, const int* pWidths, double dLength, ZustandsLinie& other,
                                   int bFill1, int bFill2, int iLabelMode1, int iLabelMode2, int bSigned, bool bRoundUp)
{
  if (!pPlot || !HasPoints())
    return 0;
  // The buffers follow the lines' counts.
  std::vector<POINT> B1, B2;
  const double maxV = std::max(Zmax, other.Zmax), minV = std::min(Zmin, other.Zmin);
  int j1 = 0, j2 = 0;
  if (!other.HasPoints())
  {
    DrawDiagram(pPlot, iLayout, iLabelMode1, dTextUnit, x1, y1, x2, y2, pColours, pWidths, dLength, bFill1, bSigned,
                maxV, minV, B1, j1, true, bRoundUp);
    return 1;
  }
  other.DrawDiagram(pPlot, iLayout, 0, dTextUnit, x1, y1, x2, y2, pColours, pWidths, dLength, 0, bSigned, maxV, minV,
                    B2, j2, true);
  DrawDiagram(pPlot, iLayout, 0, dTextUnit, x1, y1, x2, y2, pColours, pWidths, dLength, 0, bSigned, maxV, minV, B1, j1,
              true);
  // Outline of line 1 (without or with its closing point) followed by line 2 backwards.
  auto combined = [&](int end1) {
    std::vector<POINT> c(B1.begin(), B1.begin() + end1 + 1);
    for (int i = j2; i >= 0; --i)
      c.push_back(B2[static_cast<std::size_t>(i)]);
    return c;
  };
  if (bFill1 == 1 && bFill2 == 1)
  {
    const auto c = combined(j1 - 1);
    pPlot->Polygon(c.data(), static_cast<int>(c.size()));
  }
  else if (bFill1 == 1 && bFill2 == 0)
  {
    pPlot->Polygon(B1.data(), j1 + 1);
    pPlot->SelectStockBrush(kNullBrush);
    pPlot->Polygon(B2.data(), j2 + 1);
    pPlot->PopBrush();
  }
  else if (bFill1 == 0 && bFill2 == 1)
  {
    pPlot->Polygon(B2.data(), j2 + 1);
    pPlot->SelectStockBrush(kNullBrush);
    pPlot->Polygon(B1.data(), j1 + 1);
    pPlot->PopBrush();
  }
  else if (bFill1 == 0 && bFill2 == 0)
  {
    const auto c = combined(j1);
    pPlot->SelectStockBrush(kNullBrush);
    pPlot->Polygon(c.data(), static_cast<int>(c.size()));
    pPlot->PopBrush();
  }
  other.DrawDiagram(pPlot, iLayout, iLabelMode2, dTextUnit, x1, y1, x2, y2, pColours, pWidths, dLength, 0, bSigned,
                    maxV, minV, B2, j2, true, bRoundUp);
  DrawDiagram(pPlot, iLayout, iLabelMode1, dTextUnit, x1, y1, x2, y2, pColours, pWidths, dLength, 0, bSigned, maxV,
              minV, B1, j1, true, bRoundUp);
  return 1;
}
