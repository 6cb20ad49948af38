// SketchPainter: two-panel section diagrams: a left panel over the first half of the box and a
// right panel over its last quarter, each with two zones whose blocks are a rectangle over 3/7
// and a parabola over 4/7 of the zone depth, and rows of arrows. The panels change the current
// style without restoring it.
#include "SketchPainter.h"

#include "CPlavox2D.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr COLORREF kFrameColour = 0x4040C0;
constexpr COLORREF kMidLineColour = 0xFF3787;
constexpr COLORREF kGridColour = 0x40C040;

// A depth or width that is not a finite number (a division by 0) is drawn as none.
double FiniteOrZero(double v) { return std::isfinite(v) ? v : 0.0; }

// The section values scaled to the box: the panels' corners, zone depths and block widths, and
// the heads of the zone arrows (0: none) and of the middle arrows (negative: none, nor mid lines).
struct TwoPanels
{
  XY left1, left2, right1, right2;
  double a1, b1, c1, a2, b2, c2, d, e;
};

TwoPanels ScaleTwoPanels(double x1, double y1, double x2, double y2, double upper1, double upper2, double level1,
                         double level2, double force1, double force2, double height, double size, BOOL zoneArrows,
                         BOOL middleArrows)
{
  const double W = std::fabs(x1 - x2), H = std::fabs(y1 - y2), fmax = std::max(force1, force2);
  TwoPanels p;
  p.left1 = XY{x1, y1};
  p.left2 = XY{x1 + 0.5 * W, y2};
  p.right1 = XY{x1 + 0.75 * W, y1};
  p.right2 = XY{x2, y2};
  p.a1 = FiniteOrZero(upper1 / height * H);
  p.b1 = FiniteOrZero(std::fabs(height - level1) / height * H);
  p.a2 = FiniteOrZero(upper2 / height * H);
  p.b2 = FiniteOrZero(std::fabs(height - level2) / height * H);
  p.c1 = FiniteOrZero(force1 / fmax * W * 0.05);
  p.c2 = FiniteOrZero(force2 / fmax * W * 0.05);
  p.d = zoneArrows ? 0.75 * size : 0.0;
  p.e = middleArrows ? 0.5 * size : -size;
  return p;
}
} // namespace

// What tells the two panel forms apart: where the inner lines, blocks and arrows stand and which
// are drawn. Insets are from x1 (and from x2 on the other side).
struct SketchPainter::PanelLayout
{
  double lineInset = 0;      // the mid lines run between the insets
  std::vector<double> grid;  // x of the dotted green verticals
  bool innerBlocks = false;  // the upper block at x1 + blockInset, the lower one at x2 - blockInset,
  double blockInset = 0;     // and the inner zone arrows beside them
  bool innerMiddle = false;  // the inner middle arrows at middleInset
  double middleInset = 0;
};

void SketchPainter::DrawTwoPanelDiagram(CPlavox2D* c, double x1, double y1, double x2, double y2, double upper1,
                                        double upper2, double level1, double level2, double force1, double force2,
                                        double height, double size, BOOL zoneArrows, BOOL middleArrows)
{
  const TwoPanels p = ScaleTwoPanels(x1, y1, x2, y2, upper1, upper2, level1, level2, force1, force2, height, size,
                                     zoneArrows, middleArrows);
  DrawDiagramPanel(c, p.left1, p.left2, p.a1, p.b1, p.c1, p.d, p.e, TRUE);
  DrawDiagramPanel(c, p.right1, p.right2, p.a2, p.b2, p.c2, p.d, p.e, FALSE);
}

void SketchPainter::DrawTwoPanelDiagramEx(CPlavox2D* c, double x1, double y1, double x2, double y2, double upper1,
                                          double upper2, double level1, double level2, double force1, double force2,
                                          double height, double size, BOOL zoneArrows, BOOL middleArrows,
                                          double extra)
{
  const TwoPanels p = ScaleTwoPanels(x1, y1, x2, y2, upper1, upper2, level1, level2, force1, force2, height, size,
                                     zoneArrows, middleArrows);
  DrawDiagramPanelEx(c, p.left1, p.left2, p.a1, p.b1, p.c1, p.d, p.e, 0.0);
  DrawDiagramPanelEx(c, p.right1, p.right2, p.a2, p.b2, p.c2, p.d, p.e, extra);
}

void SketchPainter::DrawDiagramPanel(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw, double d,
                                     double e, BOOL left)
{
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
  const double W = std::fabs(x1 - x2);
  const double m = left ? 0.05 * W : 0.0;
  SetColourAndKind(c, kFrameColour, 0);
  DrawLine(c, x1, y1, x1, y2);
  DrawLine(c, x2, y1, x2, y2);
  if (left)
  {
    DrawLine(c, x1 + m, y1, x1 + m, y2);
    DrawLine(c, x2 - m, y1, x2 - m, y2);
  }
  PanelLayout layout;
  layout.lineInset = m;
  layout.grid = left ? std::vector<double>{x1 + 0.5 * W} : std::vector<double>{x1 + 0.48 * W, x1 + 0.52 * W};
  layout.innerBlocks = layout.innerMiddle = left != FALSE;
  layout.blockInset = layout.middleInset = m;
  DrawPanel(c, corner1, corner2, a, b, cw, d, e, layout);
}

void SketchPainter::DrawDiagramPanelEx(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw,
                                       double d, double e, double v)
{
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
  const double W = std::fabs(x1 - x2), inset = 0.05 * W + v;
  SetColourAndKind(c, kFrameColour, 0);
  DrawLine(c, x1, y1, x1, y2);
  DrawLine(c, x2, y1, x2, y2);
  PanelLayout layout;
  if (v > 0)
  {
    SetColourAndKind(c, kFrameColour, 3);
    DrawLine(c, x1 + inset, y1, x1 + inset, y2);
    DrawLine(c, x2 - inset, y1, x2 - inset, y2);
    SetColourAndKind(c, kFrameColour, 0);
    DrawLine(c, x1 + v, y1, x1 + v, y2);
    DrawLine(c, x2 - v, y1, x2 - v, y2);
    layout.grid = {x1 + v, x2 - v};
  }
  layout.lineInset = inset;
  // Below 0.001 the extra value still counts as none for the inner blocks and zone arrows.
  layout.innerBlocks = v < 0.001;
  layout.blockInset = inset;
  layout.innerMiddle = true;
  layout.middleInset = 0.05 * W;
  DrawPanel(c, corner1, corner2, a, b, cw, d, e, layout);
}

void SketchPainter::DrawPanel(CPlavox2D* c, XY corner1, XY corner2, double a, double b, double cw, double d,
                              double e, const PanelLayout& layout)
{
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
  const double W = std::fabs(x1 - x2), H = std::fabs(y1 - y2), q = 0.01 * W;
  // A zone or block of nothing is still drawn, as a sliver.
  if (a == 0)
    a = 0.001;
  if (b == 0)
    b = 0.001;
  if (cw == 0)
    cw = 0.001;
  const double li = layout.lineInset;
  if (e >= 0)
  {
    SetColourAndKind(c, kMidLineColour, 0);
    DrawLine(c, x1 + li, y1 + 0.5 * H, x2 - li, y1 + 0.5 * H);
    DrawLine(c, x1 + li, y1 + 0.4 * H, x2 - li, y1 + 0.6 * H);
  }
  SetColourAndKind(c, kGridColour, 3);
  for (double x : layout.grid)
    DrawLine(c, x, y1, x, y2);
  DrawLine(c, x1, y1, x2, y1);
  DrawLine(c, x1, y2, x2, y2);

  // Each block: two lines of the rectangle part, then the parabola from the other side.
  SetColourAndKind(c, 0, 0);
  const double k = cw, bi = layout.blockInset;
  const auto block = [&](XY r0, XY r1, XY r2, XY p0, XY p1, XY p2) {
    DrawLine(c, r0.x, r0.y, r1.x, r1.y);
    DrawLine(c, r1.x, r1.y, r2.x, r2.y);
    DrawParabola(c, p0, p1, p2, 10);
  };
  block({x1, y1}, {x1 - k, y1}, {x1 - k, y1 + 3 * b / 7}, {x1 - k, y1 + 3 * b / 7}, {x1 - 6 * k / 7, y1 + 4 * b / 7},
        {x1, y1 + b});
  if (layout.innerBlocks)
    block({x1 + bi, y2}, {x1 + bi + k, y2}, {x1 + bi + k, y2 - 3 * a / 7}, {x1 + bi, y2 - a},
          {x1 + bi + 6 * k / 7, y2 - 4 * a / 7}, {x1 + bi + k, y2 - 3 * a / 7});
  block({x2, y2}, {x2 + k, y2}, {x2 + k, y2 - 3 * a / 7}, {x2, y2 - a}, {x2 + 6 * k / 7, y2 - 4 * a / 7},
        {x2 + k, y2 - 3 * a / 7});
  if (layout.innerBlocks)
    block({x2 - bi, y1}, {x2 - bi - k, y1}, {x2 - bi - k, y1 + 3 * b / 7}, {x2 - bi - k, y1 + 3 * b / 7},
          {x2 - bi - 6 * k / 7, y1 + 4 * b / 7}, {x2 - bi, y1 + b});

  // Arrows 0.9 of their row step long: down on the x1 side, up on the x2 side.
  SetFillColourAndWidth(c, 0, 0);
  const auto down = [&](double x, double top, double length, double head) {
    DrawArrowLine(c, x, top, x, top - length, head, 0);
  };
  const auto up = [&](double x, double top, double length, double head) {
    DrawArrowLine(c, x, top - length, x, top, head, 0);
  };
  const double xr = x1 + W;
  if (d > 0)
    for (int i = 0; i < 3; ++i)
    {
      const double t = y2 - i * a / 3, len = 0.9 * a / 3;
      if (layout.innerBlocks)
        down(x1 + bi + q, t, len, d);
      up(xr + q, t, len, d);
    }
  if (e > 0)
  {
    const double s = (H - a - b) / 6, mi = layout.middleInset;
    for (int i = 0; i < 6; ++i)
    {
      const double t = y2 - a - i * s, len = 0.9 * s;
      down(x1 - q, t, len, e);
      if (layout.innerMiddle)
      {
        down(x1 + mi + q, t, len, e);
        up(xr - mi - q, t, len, e);
      }
      up(xr + q, t, len, e);
    }
  }
  if (d > 0)
    for (int i = 0; i < 3; ++i)
    {
      const double t = y1 + i * b / 3, len = 0.9 * b / 3;
      down(x1 - q, t + len, len, d);
      if (layout.innerBlocks)
        up(xr - bi - q, t + len, len, d);
    }
}
