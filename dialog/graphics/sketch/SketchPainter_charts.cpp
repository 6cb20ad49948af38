// SketchPainter: a bar chart against two levels, the moment diagram of a single span and the
// force and moment symbols at a node.
#include "SketchPainter.h"
#include "SketchPainter_text_internal.h"

#include "CPlavox2D.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace
{
// A text at angle 0 with no object number before and after it.
void PlainText(CPlavox2D* c, double x, double y, double height, const char* text)
{
  c->SetObjectId(0, 0);
  c->DrawText(x, y, 0.0, height, text);
  c->SetObjectId(0, 0);
}
} // namespace

void SketchPainter::DrawBarChart(CPlavox2D* c, XY corner1, XY corner2, double textHeight, double level1,
                                 double level2, const std::vector<BarChartEntry>& bars, const char* label1,
                                 const char* label2, double barWidth, double gap)
{
  if (!c)
    return;
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
  const int n = static_cast<int>(bars.size());
  const double H = std::fabs(y1 - y2), W = std::fabs(x1 - x2);
  double m = level2;
  for (const BarChartEntry& bar : bars)
    m = std::max(m, bar.value);
  // Every height is a share of m: without a largest value there is nothing to draw.
  if (m == 0 || !std::isfinite(m))
    return;
  const double r1 = level1 / m, r2 = level2 / m;
  // The bars grow from y2 towards y1. A text occupies [y, y + t] above its base point, so the
  // texts beside the base and beyond a bar's end lie on the side away from the bar.
  const double dir = y1 > y2 ? 1.0 : -1.0;
  const double u = std::min(0.2 * W, W / n + 1);
  const double bw = barWidth != -1 ? barWidth : 0.9 * u;
  const double g = gap != 0 ? gap : 0.1 * u;
  const double p = bw + g, o = ((W - n * p) + g) * 0.5;
  const double xl = std::min(x1, x2);

  SaveStyle();
  if (textHeight != -1)
    m_current.textHeight = static_cast<float>(textHeight);
  const double t = m_current.textHeight;
  SetColourAndKind(c, 0, 0);
  const double yl1 = y2 + dir * r1 * H, yl2 = y2 + dir * r2 * H;
  c->DrawLine(x1, yl1, x2, yl1);
  c->DrawLine(x1, yl2, x2, yl2);
  for (int i = 0; i < n; ++i)
  {
    const BarChartEntry& bar = bars[i];
    const double h = bar.value / m * H;
    const XY foot{xl + o + i * p, y2};
    const double mid = foot.x + bw / 2;
    SetColour(c, 0, FALSE);
    // Upright, the glyphs (about 0.72 t tall above their base) keep the gaps they have hanging.
    const double labelY = dir < 0 ? y2 + 0.25 * t : y2 - t;
    const double valueY = dir < 0 ? y2 - h - t : y2 + h + 0.25 * t;
    PlainText(c, mid - c->GetTextWidth(t, bar.label) / 2, labelY, t, bar.label);
    PlainText(c, mid - c->GetTextWidth(t, bar.valueText) / 2, valueY, t, bar.valueText);
    const double rho = bar.value / m;
    const COLORREF colour = rho > r2 ? bar.highColour : rho < r1 ? bar.lowColour : bar.middleColour;
    SetLineStyle(c, colour, 0, colour, 0);
    DrawStyledRectangle(c, foot, XY{foot.x + bw, y2 + dir * h});
    ApplyStyle(c);
  }
  const std::string text1 = label1 && *label1 ? std::string(label1) : Number2(level1);
  const std::string text2 = label2 && *label2 ? std::string(label2) : Number2(level2);
  SetColour(c, 0, FALSE);
  const double shift = dir < 0 ? 0.0 : -t;
  c->DrawText(x1, yl1 + shift, 0.0, t, text1.c_str());
  c->DrawText(x1, yl2 + shift, 0.0, t, text2.c_str());
  RestoreStyle(c);
}

void DrawMomentDiagram(CPlavox2D* control, XY corner1, XY corner2, double spanLength, double position,
                       double maximum, BOOL grid, COLORREF fillColour, const char* leftText, const char* rightText,
                       double textHeight, BOOL endArrows)
{
  const double x1 = corner1.x, y1 = corner1.y, x2 = corner2.x, y2 = corner2.y;
  // The scale divides by the span and the position by the width.
  if (!control || spanLength == 0 || x2 == x1)
    return;
  CPlavox2D* c = control;
  const double t = textHeight;
  const std::string maxText = "max M=" + Number2(maximum) + " KNm";
  const std::string posText = "xM=" + Number2(position) + " m";
  const double s = (x2 - x1) / spanLength, xp = position * s, Mp = maximum * s;
  const double yb = Mp > 0 ? y2 : y1, yp = Mp > 0 ? y1 : y2;
  const XY A{x1, yb}, B{x2, yb}, K{x1 + xp, yp};
  const int P = static_cast<int>(xp / (x2 - x1) * 100);
  // Two parabola pieces with their vertex at the peak, P segments from A to K and 100 - P from K
  // to B. (A parabola through A and two points 0.001 of the width beside the peak would first
  // move the middle point by 0.01 drawing units off the peak's level, which at a small drawing
  // scale turns the peak into a cusp and lifts the curve over the base line near B.)
  XYVector curve;
  const auto piece = [&](XY from, XY to, int count, bool towardsPeak) {
    curve.push_back(from);
    for (int k = 1; k <= count; ++k)
    {
      const double r = static_cast<double>(k) / count, q = towardsPeak ? 1 - r : r;
      curve.push_back(XY{from.x + r * (to.x - from.x), yp + (yb - yp) * q * q});
    }
  };
  piece(A, K, P, true);
  piece(K, B, 100 - P, false);

  SketchPainter painter;
  painter.SaveStyle();
  painter.SetTextSize(c, static_cast<float>(t), 16);
  if (grid)
  {
    painter.SetColourAndKind(c, 0xC0C0C0, 3);
    for (int k = 0; k <= 7; ++k)
      c->DrawLine(x1, y1 + k / 7.0 * (y2 - y1), x2, y1 + k / 7.0 * (y2 - y1));
    for (int k = 0; k <= 11; ++k)
      c->DrawLine(x1 + k / 11.0 * (x2 - x1), y1, x1 + k / 11.0 * (x2 - x1), y2);
  }
  painter.SetColourAndKind(c, 0, 0);
  if (fillColour != 0)
    painter.SetFillColourAndWidth(c, fillColour, 0);
  else
    painter.SetWidth(c, 3);
  painter.DrawPolygon(c, curve);
  painter.SetColourAndKind(c, 0, 1);
  c->DrawLine(A.x, A.y, B.x, B.y);
  c->DrawLine(K.x, yp + 0.2 * t, K.x, yp - 0.2 * t);
  painter.SetFillColourAndWidth(c, 0, 0);
  painter.DrawArrowLine(c, x1, yb - 4 * t, x1, yb - t, t, 0);
  painter.DrawArrowLine(c, x2, yb - 4 * t, x2, yb - t, t, 0);
  const auto centred = [&](double x, double y, const char* text) {
    const char* shown = text ? text : "";
    PlainText(c, x - c->GetTextWidth(t, shown) / 2, y, t, shown);
  };
  centred(x1, yb - 5.3 * t, leftText);
  centred(x2, yb - 5.3 * t, rightText);
  centred(K.x, Mp > 0 ? yp - 1.3 * t : yp + 0.3 * t, maxText.c_str());
  const double yd = Mp > 0 ? yb + 0.5 * t : yb - 1.3 * t;
  painter.DrawDimension(c, x1, yd, K.x, yd, 0, -0.001, posText.c_str(), 0, 0, 0);
  if (endArrows)
  {
    painter.DrawArrowLine(c, x1 - t, yb, x1 - 4 * t, yb, t, 0);
    painter.DrawArrowLine(c, x2 + t, yb, x2 + 4 * t, yb, t, 0);
  }
  // The dimension used the saved slot itself: the defaults saved at the start are put back.
  painter.InitSketchStyles();
  painter.RestoreStyle(c);
}

void SketchPainter::DrawNodeForceSymbols(CPlavox2D* c, XY node, double length, double head, double size,
                                         BOOL labels, BOOL left, BOOL above, BOOL moment1, BOOL right, BOOL below,
                                         BOOL moment2)
{
  if (!c)
    return;
  const double s = size == -1 ? m_current.textHeight : size;
  const double L = length == -1 ? 2 * s : length, H = head == -1 ? 0.75 * s : head;
  const double g = 0.25 * H, x = node.x, y = node.y;
  const SketchStyle entry = m_current;
  SaveStyle();
  if (labels)
  {
    c->UpdateExtents();
    SetTextSize(c, static_cast<float>(s), 16);
  }
  SetLineStyle(c, 0, 0, 0, 0);
  const struct
  {
    BOOL on;
    XY tail, tip;
    const char* label;
    XY at;
  } forces[] = {
      {above, {x, y + L}, {x, y + g}, "P", {x - s, y + L - s}},
      {left, {x - L, y}, {x - g, y}, "H", {x - L, y}},
      {right, {x + L, y}, {x + g, y}, "H", {x + L - s, y}},
      {below, {x, y - L}, {x, y - g}, "P", {x - s, y - L}},
  };
  for (const auto& f : forces)
  {
    if (!f.on)
      continue;
    DrawArrowLine(c, f.tail.x, f.tail.y, f.tip.x, f.tip.y, H, 0);
    if (labels)
      DrawLabel(c, f.at, f.label, 0);
  }
  if (moment1 || moment2)
  {
    const double r = 0.5 * L;
    const XY A{x - r, y + r}, B{x + r, y + r};
    SetWidth(c, 3);
    c->DrawArc(x, y, B.x, B.y, A.x, A.y);
    SetWidth(c, 0);
    const double rise = y + r + 0.66 * 0.1 * L;
    if (moment1)
    {
      DrawArrowLine(c, B.x - 0.1 * L, rise, B.x, B.y, H, 0);
      if (labels)
        DrawLabel(c, XY{B.x + 0.25 * s, B.y + 0.25 * s}, "M", 0);
    }
    if (moment2)
    {
      DrawArrowLine(c, A.x + 0.1 * L, rise, A.x, A.y, H, 0);
      if (labels)
        DrawLabel(c, XY{A.x - 0.5 * s, A.y + 0.5 * s}, "M", 0);
    }
  }
  RestoreEntryStyle(c, entry);
}
