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

constexpr int kNullBrush = 5; // hollow
constexpr int kNullPen = 8;   // kept as the white pen

std::vector<DiagramLabelRequest>* g_pLabelSink = nullptr;

double Clamp(double v, double lo, double hi)
{
  return std::max(lo, std::min(hi, v));
}
}

std::vector<int> DiagramPeaks(ZustandsLinie& line, int kind)
{
  std::vector<int> peaks;
  line.Sort();
  const int n = line.GetAnz();
  if (n < 1 || (kind != 1 && kind != 2 && kind != 4))
    return peaks;
  if (kind == 4)
  {
    for (int X = -1, guard = 0; guard <= n + 1; ++guard)
    {
      const int found = line.FindNextJump(X, 1);
      if (found < 0 || (X >= 0 && found <= X))
        break;
      peaks.push_back(X = found);
    }
    return peaks;
  }
  const double A = std::max(std::fabs(line.Zmax), std::fabs(line.Zmin));
  const double t = 0.001 * A;
  const double s = kind == 1 ? 1.0 : -1.0; // minima are the maxima of -Z
  const double middle = (line.GetX(0) + line.GetX(n - 1)) / 2;
  // The stations: the points at one position (a jump has two), each with its largest value (of
  // -Z for minima) and the point that holds it. The order of a jump's points is the sort's, not
  // the line's, so a station's values are taken as a whole.
  struct Station
  {
    double x, top, bottom;
    int index;
  };
  std::vector<Station> st;
  for (int i = 0; i < n; ++i)
  {
    const double v = s * line.GetZ(i);
    if (!st.empty() && std::fabs(line.GetX(i) - st.back().x) <= 0.001)
    {
      Station& c = st.back();
      if (v > c.top)
        c.top = v, c.index = i;
      c.bottom = std::min(c.bottom, v);
    }
    else
      st.push_back({line.GetX(i), v, v, i});
  }
  const int m = static_cast<int>(st.size());
  // Runs of stations of one top value; a run above every value of the stations beside it (one at
  // an end) is a peak, and its station nearer the middle stands for it.
  struct Candidate
  {
    int station;
    double value; // the line's
  };
  std::vector<Candidate> candidates;
  for (int a = 0; a < m;)
  {
    int b = a;
    while (b + 1 < m && std::fabs(st[static_cast<std::size_t>(b + 1)].top - st[static_cast<std::size_t>(a)].top) <= t)
      ++b;
    const double v = st[static_cast<std::size_t>(a)].top;
    const bool left = a == 0 || st[static_cast<std::size_t>(a - 1)].top < v - t;
    const bool right = b == m - 1 || st[static_cast<std::size_t>(b + 1)].top < v - t;
    if (left && right && std::fabs(v) > 0.01 * A && std::fabs(v) > 0.0001)
    {
      int best = a;
      for (int k = a; k <= b; ++k)
        if (std::fabs(st[static_cast<std::size_t>(k)].x - middle) < std::fabs(st[static_cast<std::size_t>(best)].x - middle) - 1e-9)
          best = k;
      candidates.push_back({best, s * v});
    }
    a = b + 1;
  }
  // Of peaks at most two stations apart only the larger is labelled (of two equal ones the one
  // nearer the middle, both when they stand alike about it).
  for (const Candidate& c : candidates)
  {
    const double dc = std::fabs(st[static_cast<std::size_t>(c.station)].x - middle);
    const bool beaten = std::any_of(candidates.begin(), candidates.end(), [&](const Candidate& o) {
      if (o.station == c.station || std::abs(o.station - c.station) > 2)
        return false;
      const double d = std::fabs(o.value) - std::fabs(c.value);
      return d > t || (d >= -t && std::fabs(st[static_cast<std::size_t>(o.station)].x - middle) < dc - 1e-9);
    });
    if (!beaten)
      peaks.push_back(st[static_cast<std::size_t>(c.station)].index);
  }
  return peaks;
}

void SetDiagramLabelSink(std::vector<DiagramLabelRequest>* pSink)
{
  g_pLabelSink = pSink;
}

std::vector<DiagramLabelPlacement> PlaceDiagramLabels(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels,
                                                      int h)
{
  std::vector<DiagramLabelPlacement> placed(labels.size());
  std::vector<std::size_t> order(labels.size());
  for (std::size_t i = 0; i < order.size(); ++i)
    order[i] = i;
  std::stable_sort(order.begin(), order.end(),
                   [&](std::size_t a, std::size_t b) { return labels[a].magnitude > labels[b].magnitude; });
  // The outlines taken so far, each a quarter of the height wider all round.
  std::vector<C1Rect> taken;
  const double gap = h / 3.0, pad = 0.25 * h;
  for (std::size_t k : order)
  {
    const DiagramLabelRequest& l = labels[k];
    const double w = 1.02 * plot.TextWidth(l.text, h);
    // The place next to the peak, then places further along either way and further out.
    struct Offset
    {
      double along, out;
    };
    std::vector<Offset> offsets;
    for (int o = 0; o <= 6; ++o)
      for (int a = -4; a <= 4; ++a)
        offsets.push_back({a * 0.55 * w, o * 1.15 * h});
    std::stable_sort(offsets.begin(), offsets.end(), [](const Offset& a, const Offset& b) {
      return std::hypot(a.along, a.out) < std::hypot(b.along, b.out);
    });
    auto box = [&](const Offset& o, double grow, CPoint* q) {
      const double a0 = l.pos + o.along - w / 2 - grow, a1 = l.pos + o.along + w / 2 + grow;
      const double inner = l.scaled + l.side * (gap + o.out);
      const double c0 = (l.side > 0 ? inner : inner - h) - grow, c1 = (l.side > 0 ? inner + h : inner) + grow;
      q[0] = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, a0, c0);
      q[1] = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, a0, c1);
      q[2] = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, a1, c1);
      q[3] = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, a1, c0);
    };
    const Offset* chosen = &offsets.front();
    for (const Offset& o : offsets)
    {
      CPoint q[4];
      box(o, pad, q);
      const C1Rect r(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y);
      if (std::none_of(taken.begin(), taken.end(), [&](const C1Rect& t) { return r.Intersects(t); }))
      {
        chosen = &o;
        break;
      }
    }
    DiagramLabelPlacement& p = placed[k];
    CPoint q[4];
    box(*chosen, pad, q);
    taken.emplace_back(q[0].x, q[0].y, q[1].x, q[1].y, q[2].x, q[2].y, q[3].x, q[3].y);
    box(*chosen, 0.0, p.corners);
    p.angle = PlotAngle(l.x1, l.y1, l.x2, l.y2);
    // TextAt writes from the corner at the smaller across value, along the member.
    const double a0 = l.pos + chosen->along - w / 2;
    const double inner = l.scaled + l.side * (gap + chosen->out);
    p.at = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, a0, l.side > 0 ? inner : inner - h);
    if (chosen->along != 0 || chosen->out != 0)
    {
      p.leader = true;
      p.from = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, l.pos, l.scaled);
      p.to = PlotPointOnLine(l.x1, l.y1, l.x2, l.y2, Clamp(l.pos, a0, a0 + w), inner);
    }
  }
  return placed;
}

void DrawDiagramLabels(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels, int h)
{
  const std::vector<DiagramLabelPlacement> placed = PlaceDiagramLabels(plot, labels, h);
  plot.SelectPen(1, 0, 0, 1);
  for (std::size_t i = 0; i < labels.size(); ++i)
  {
    const DiagramLabelPlacement& p = placed[i];
    if (p.leader)
    {
      plot.MoveTo(p.from.x, p.from.y);
      plot.LineTo(p.to.x, p.to.y);
    }
    plot.SelectFont(h, p.angle * 180.0 / 3.1415, 0, 0);
    plot.TextAt(p.at.x, p.at.y, labels[i].text);
    plot.PopFont();
  }
  plot.PopPen();
}

int DiagramLabelHeight(C1Plot& plot, const std::vector<DiagramLabelRequest>& labels, double dWidthMm,
                       double dHeightMm, double dPoints)
{
  const CRect base = plot.GetBoundingBox();
  // A font's height is its cell: the sans face's ascent and descent, 1.12 of the size it prints at.
  const double wanted = 1.12 * dPoints / 72.0 * 25.4; // mm
  auto heightFor = [&](const CRect& b) {
    const double sx = b.Width() > 0 ? dWidthMm / b.Width() : 0.0, sy = b.Height() > 0 ? dHeightMm / b.Height() : 0.0;
    const double s = std::min(sx > 0 ? sx : sy, sy > 0 ? sy : sx);
    return s > 0 ? std::max(1, T(wanted / s)) : std::max(1, T(0.8 * plot.GetTextUnit()));
  };
  int h = heightFor(base);
  // The labels widen the box a little, which makes the picture print smaller: a few rounds settle it.
  for (int round = 0; round < 6; ++round)
  {
    CRect b = base;
    for (const DiagramLabelPlacement& p : PlaceDiagramLabels(plot, labels, h))
    {
      for (const CPoint& q : p.corners)
      {
        b.left = std::min<LONG>(b.left, q.x), b.right = std::max<LONG>(b.right, q.x);
        b.top = std::min<LONG>(b.top, q.y), b.bottom = std::max<LONG>(b.bottom, q.y);
      }
    }
    const int next = heightFor(b);
    if (next == h)
      break;
    h = next;
  }
  return h;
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

  // Labels of the extremes, each by its own peak.
  std::vector<int> kinds;
  switch (iLabelMode)
  {
  case 1: kinds = {1}; break;
  case 2: kinds = {2}; break;
  case 3: kinds = {1, 2}; break;
  case 4: kinds = {4}; break;
  default: break;
  }
  std::vector<DiagramLabelRequest> labels;
  for (int kind : kinds)
    for (int X : DiagramPeaks(*this, kind))
    {
      const double raw = GetZ(X);
      DiagramLabelRequest l;
      l.x1 = x1, l.y1 = y1, l.x2 = x2, l.y2 = y2;
      l.pos = GetX(X) * xs;
      l.scaled = T(raw * vs);
      l.side = kind == 1 || (kind == 4 && raw > 0) ? 1 : -1;
      l.magnitude = std::fabs(raw);
      l.text = DiagramLabelText(bSigned ? raw : std::fabs(raw), bRoundUp);
      labels.push_back(l);
      if (iLayout > 0)
      {
        const CPoint D = PlotPointOnLine(x1, y1, x2, y2, T(l.pos), T(l.scaled));
        const CPoint foot = PlotPerpendicularFoot(x1, y1, x2, y2, D.x, D.y);
        pPlot->MoveTo(D.x, D.y);
        pPlot->LineTo(foot.x, foot.y);
      }
    }
  if (g_pLabelSink)
    g_pLabelSink->insert(g_pLabelSink->end(), labels.begin(), labels.end());
  else
    DrawDiagramLabels(*pPlot, labels, fh);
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
