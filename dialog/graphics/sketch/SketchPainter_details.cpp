// SketchPainter: detail symbols and small charts of the detail and result drawings: dot
// patterns, dowel circles, fastener and anchor plates, the axis cross at the drawing's edge, a
// member with broken ends, a value scale and a utilisation chart.
#include "SketchPainter.h"
#include "SketchPainter_text_internal.h"

#include "CPlavox2D.h"
#include "toolbox_numeric.h"
#include "toolbox_pointlist.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

namespace
{
constexpr COLORREF kPlateGrey = 0xD4D4D4;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kAxisGrey = 0x808080;

// The lower left corner of a figure of w × h placed in the box by the flags.
XY PlaceInBox(double x1, double y1, double x2, double y2, double w, double h, int flags)
{
  const double xl = std::min(x1, x2), xr = std::max(x1, x2), yb = std::min(y1, y2), yt = std::max(y1, y2);
  XY p{xl, yb};
  if (flags & 0x20)
    p.x = (xl + xr - w) / 2;
  else if (flags & 2)
    p.x = xr - w;
  if (flags & 0x10)
    p.y = (yb + yt - h) / 2;
  else if (flags & 4)
    p.y = yt - h;
  return p;
}
} // namespace

void SketchPainter::DrawDotPattern(CPlavox2D* c, XY centre, int count, double size)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  SetLineStyle(c, 0, 0, 0, 0);
  const double s = size, b = 1.5 * size;
  std::vector<XY> offsets;
  switch (count)
  {
  case 1: offsets = {{0, 0}}; break;
  case 2: offsets = {{-s, 0}, {s, 0}}; break;
  case 3: offsets = {{-s, -s}, {s, -s}, {0, s}}; break;
  case 4: offsets = {{-s, -s}, {s, -s}, {-s, s}, {s, s}}; break;
  case 5: offsets = {{-b, -s}, {0, -s}, {b, -s}, {-s, s}, {s, s}}; break;
  case 6: offsets = {{-b, -s}, {0, -s}, {b, -s}, {-b, s}, {0, s}, {b, s}}; break;
  case 7: offsets = {{-s, -b}, {s, -b}, {-b, 0}, {0, 0}, {b, 0}, {-s, b}, {s, b}}; break;
  case 8: offsets = {{-b, -b}, {0, -b}, {b, -b}, {-b, 0}, {0, 0}, {b, 0}, {-s, b}, {s, b}}; break;
  default:
    for (double dy : {-b, 0.0, b})
      for (double dx : {-b, 0.0, b})
        offsets.push_back(XY{dx, dy});
  }
  for (const XY& o : offsets)
    DrawFilledCircle(c, centre.x + o.x, centre.y + o.y, s);
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawDowelCircle(CPlavox2D* c, XY p1, XY p2, double /*size*/, int flags, int dotCount)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double D = std::min(std::fabs(p2.x - p1.x), std::fabs(p2.y - p1.y));
  const XY low = PlaceInBox(p1.x, p1.y, p2.x, p2.y, D, D, flags);
  const XY m{low.x + D / 2, low.y + D / 2};
  SetLineStyle(c, 0, 0, kPlateGrey, 0);
  DrawFilledCircle(c, m.x, m.y, D);
  // Below one dot there is no step between dots: the disc stands alone.
  if (dotCount >= 1)
  {
    SetLineStyle(c, 0, 0, 0, 0);
    for (int i = 0; i < dotCount; ++i)
    {
      const double phi = std::numbers::pi / 2 + 2 * std::numbers::pi * i / dotCount;
      DrawFilledCircle(c, m.x + 0.4 * D * std::cos(phi), m.y + 0.4 * D * std::sin(phi), 0.05 * D);
    }
  }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawFastenerPlate(CPlavox2D* c, double x1, double y1, double x2, double y2, double width,
                                      double height, int flags, int rows)
{
  // A ratio without both sides positive gives no plate.
  if (!c || !(width > 0) || !(height > 0))
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double k = std::min(std::fabs(x2 - x1) / width, std::fabs(y2 - y1) / height);
  const double w = k * width, h = k * height;
  const XY low = PlaceInBox(x1, y1, x2, y2, w, h, flags);
  SetLineStyle(c, 0, 0, kPlateGrey, 0);
  DrawStyledRectangle(c, low, XY{low.x + w, low.y + h});
  SetLineStyle(c, 0, 0, 0, 0);
  for (int i = 0; i < rows; ++i)
  {
    const double y = low.y + (i + 0.5) * h / rows;
    DrawFilledCircle(c, low.x + 0.1 * w, y, 0.05 * w);
    DrawFilledCircle(c, low.x + 0.9 * w, y, 0.05 * w);
  }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawAnchorPlate(CPlavox2D* c, XY p1, XY p2, double plateWidth, double plateHeight,
                                    double stemWidth, double stemHeight, int patternCount, int anchorCount,
                                    int anchorsPerColumn, double pitch, double dotSize, double edgeTerm)
{
  if (!c || !(plateWidth > 0) || !(plateHeight > 0) || !(stemWidth > 0) || !(stemHeight > 0))
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double W = std::fabs(p2.x - p1.x), H = std::fabs(p2.y - p1.y);
  const double k = std::min({H / plateHeight, H / stemHeight, W / plateWidth, W / stemWidth});
  const double pw = k * plateWidth, ph = k * plateHeight, sw = k * stemWidth, sh = k * stemHeight;
  const double mx = (p1.x + p2.x) / 2, y1 = std::min(p1.y, p2.y);
  const XYVector outline{{mx - pw / 2, y1},      {mx + pw / 2, y1},      {mx + pw / 2, y1 + ph},
                         {mx + sw / 2, y1 + ph}, {mx + sw / 2, y1 + ph + sh}, {mx - sw / 2, y1 + ph + sh},
                         {mx - sw / 2, y1 + ph}, {mx - pw / 2, y1 + ph}};
  SetLineStyle(c, kLightGrey, 4, kLightGrey, 0);
  DrawPolygon(c, outline);
  SetLineStyle(c, 0, 0, 0, 3);
  for (std::size_t i = 0; i < outline.size(); ++i)
  {
    const XY& a = outline[i];
    const XY& b = outline[(i + 1) % outline.size()];
    c->DrawLine(a.x, a.y, b.x, b.y);
  }
  // Pairs of anchor groups from the plate's lower corners inwards and upwards; a column holds at
  // least one pair, so that the passes always advance.
  const double edge = k * std::min(2.5 * dotSize + edgeTerm, pitch), step = k * pitch;
  const int perColumn = std::max(1, anchorsPerColumn);
  int drawn = 0;
  for (int column = 0; drawn < anchorCount; ++column)
    for (int j = 0; j < perColumn && drawn < anchorCount; ++j, ++drawn)
    {
      const double y = y1 + edge + j * step, inward = edge + column * step;
      DrawDotPattern(c, XY{mx - pw / 2 + inward, y}, patternCount, k * dotSize);
      DrawDotPattern(c, XY{mx + pw / 2 - inward, y}, patternCount, k * dotSize);
    }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawAxisCross(CPlavox2D* c, int flags, BOOL mirrorX, const char* textX, BOOL mirrorY,
                                  const char* textY, int percent)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  c->UpdateExtents();
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
  c->GetExtents(&x1, &y1, &x2, &y2);
  const double L = percent * std::min(std::fabs(x2 - x1), std::fabs(y2 - y1)) / 100.0;
  const double head = 0.25 * L, th = 0.35 * L;
  XY o{0, 0};
  if (flags & 0x20)
    o.x = (x1 + x2) / 2;
  else if (flags & 1)
    o.x = x1;
  else if (flags & 2)
    o.x = x2;
  if (flags & 0x10)
    o.y = (y1 + y2) / 2;
  else if (flags & 4)
    o.y = y2;
  else if (flags & 8)
    o.y = y1;
  // Moved inwards so that both arrows stay within the extents.
  if ((flags & 1) && mirrorX)
    o.x += L;
  if ((flags & 2) && !mirrorX)
    o.x -= L;
  if ((flags & 4) && mirrorY)
    o.y -= L;
  if ((flags & 8) && !mirrorY)
    o.y += L;
  if (flags & 0x20)
    o.x += mirrorX ? L / 2 : -L / 2;
  if (flags & 0x10)
    o.y += mirrorY ? -L / 2 : L / 2;
  const XY ex{o.x + (mirrorX ? -L : L), o.y};
  const XY ey{o.x, o.y + (mirrorY ? L : -L)};
  m_current.textHeight = static_cast<float>(th);
  m_current.fontSize = 16;
  SetLineStyle(c, kAxisGrey, 0, kAxisGrey, 0);
  DrawArrowLine(c, o.x, o.y, ex.x, ex.y, head, 0);
  DrawArrowLine(c, o.x, o.y, ey.x, ey.y, head, 0);
  const char* tx = textX ? textX : "";
  const char* ty = textY ? textY : "";
  // The x text ends at the tip (starts there when mirrored), below the x arrow when the y arrow
  // points down, above it otherwise; the y text stands beside the y arrow's tip.
  XY px{ex.x - (mirrorX ? 0.0 : c->GetTextWidth(th, tx)), ex.y};
  px.y += mirrorY ? 0.4 * head : -(0.4 * head + th);
  DrawLabel(c, px, tx, 0);
  DrawLabel(c, XY{ey.x + head / 2, ey.y - (mirrorY ? th : 0.0)}, ty, 0);
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawBrokenMember(CPlavox2D* c, XY p1, XY p2, double toothDepth, double teeth,
                                     double grainStrokes)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double xl = std::min(p1.x, p2.x), xr = std::max(p1.x, p2.x);
  const double yb = std::min(p1.y, p2.y), yt = std::max(p1.y, p2.y);
  const double W = xr - xl, H = yt - yb;
  const int n = std::max(1, static_cast<int>(std::lround(teeth)));
  const double depth = toothDepth > 0 ? toothDepth : 0.075 * H;
  const double half = H / n / 2;
  // The break lines zigzag inwards from the ends: up the right end, down the left one.
  XYVector outline{{xl, yb}};
  for (int j = 0; j <= 2 * n; ++j)
    outline.push_back(XY{j % 2 == 1 ? xr - depth : xr, yb + j * half});
  for (int j = 2 * n; j >= 1; --j)
    outline.push_back(XY{j % 2 == 1 ? xl + depth : xl, yb + j * half});
  SetLineStyle(c, 0, 0, kPlateGrey, 0);
  DrawPolygon(c, outline);
  SetColourAndKind(c, kLightGrey, 1);
  c->DrawLine(xl, yb, xr, yb);
  c->DrawLine(xl, yt, xr, yt);
  // Grain: one short stroke along the member per share of the length, at three heights in turn.
  SetColourAndKind(c, 0, 0);
  const int strokes = static_cast<int>(grainStrokes);
  for (int i = 0; i < strokes; ++i)
  {
    const double x = xl + (i + 0.5) * W / strokes, half = 0.3 * W / strokes;
    const double y = yb + H * (0.3 + 0.2 * (i % 3));
    c->DrawLine(x - half, y, x + half, y);
  }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawValueScale(CPlavox2D* c, XY p1, XY p2, int side, double textHeight, double maximum,
                                   const std::vector<std::pair<double, double>>& marks, const char* text1,
                                   const char* text2)
{
  if (!c || side < 1 || side > 4)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double xl = std::min(p1.x, p2.x), xr = std::max(p1.x, p2.x);
  const double yb = std::min(p1.y, p2.y), yt = std::max(p1.y, p2.y);
  const double tick = 0.02 * std::max(xr - xl, yt - yb), th = textHeight, gap = 0.3 * textHeight;
  const bool horizontal = side <= 2;
  // The axis along the side: start s, direction u, outward normal n.
  const XY s = side == 2 ? XY{xl, yt} : side == 4 ? XY{xr, yb} : XY{xl, yb};
  const XY u = horizontal ? XY{1, 0} : XY{0, 1};
  const XY n = side == 1 ? XY{0, -1} : side == 2 ? XY{0, 1} : side == 3 ? XY{-1, 0} : XY{1, 0};
  const double length = horizontal ? xr - xl : yt - yb;
  auto at = [&](double along, double out) { return XY{s.x + along * u.x + out * n.x, s.y + along * u.y + out * n.y}; };
  m_current.textHeight = static_cast<float>(th);
  m_current.fontSize = 16;
  SetLineStyle(c, 0, 0, 0, 0);
  const XY tip = at(length + 4 * tick, 0);
  DrawArrowLine(c, s.x, s.y, tip.x, tip.y, 1.2 * tick, 0);
  // A text beside a point of the axis, outwards (out > 0) or inwards, clear of the point: along
  // a horizontal side turned by 90° and centred on the point, along a vertical side level with it.
  auto text = [&](double along, double out, const std::string& label) {
    const double w = c->GetTextWidth(th, label.c_str());
    XY q = at(along, out);
    if (horizontal)
    {
      const bool away = (n.y > 0) == (out >= 0); // the text runs away from the side, upwards
      q.x += th / 2;
      if (!away)
        q.y -= w;
      DrawValueLabel(c, 90.0, q, label.c_str(), 0);
    }
    else
    {
      const bool right = (n.x > 0) == (out >= 0);
      if (!right)
        q.x -= w;
      q.y -= th / 2;
      DrawValueLabel(c, 0.0, q, label.c_str(), 0);
    }
  };
  for (int i = 0; i <= 3; ++i)
  {
    const XY a = at(length * i / 3.0, 0), b = at(length * i / 3.0, tick);
    c->DrawLine(a.x, a.y, b.x, b.y);
  }
  // The values at the thirds of the axis, each the value its tick stands for (0.666 of the
  // maximum would write 7.99 at the 8 of a scale to 12).
  for (int i = 3; i >= 1; --i)
    text(length * i / 3.0, tick + gap, Number2(maximum * i / 3.0));
  // The axis's own text level beyond the arrow: after it along a horizontal side, above it along a
  // vertical one.
  if (text1 && *text1)
  {
    const double w = c->GetTextWidth(th, text1);
    DrawLabel(c, horizontal ? XY{tip.x + gap, tip.y - th / 2} : XY{tip.x - w / 2, tip.y + gap}, text1, 0);
  }
  if (text2 && *text2)
    text(0.0, tick + gap, text2);
  for (const auto& [position, value] : marks)
  {
    if (!(value > 0))
      continue;
    const double along = position - (horizontal ? xl : yb);
    const XY a = at(along, tick), b = at(along, -tick);
    c->DrawLine(a.x, a.y, b.x, b.y);
    text(along, -(tick + gap), Number2(value));
  }
  RestoreEntryStyle(c, entry);
}

void SketchPainter::DrawUtilisationChart(CPlavox2D* c, XYPair box, double textHeight,
                                         const std::vector<UtilisationBar>& bars, const char* title, double gap,
                                         double barWidth, BOOL grid, BOOL limitLine)
{
  if (!c)
    return;
  const SketchStyle entry = m_current;
  SaveStyle();
  const double xl = std::min(box.p1.x, box.p2.x), xr = std::max(box.p1.x, box.p2.x);
  const double yb = std::min(box.p1.y, box.p2.y), yt = std::max(box.p1.y, box.p2.y);
  const double W = xr - xl, th = textHeight;
  double top = 1.0;
  for (const UtilisationBar& bar : bars)
    top = std::max(top, bar.value);
  const double scale = (yt - yb) / top, y1 = yb + scale;
  const int n = static_cast<int>(bars.size());
  const double bw = barWidth > 0 || n == 0 ? barWidth : (W - (n + 1) * gap) / n;
  const COLORREF barColour = m_current.colour, barFill = m_current.fillColour;
  const int barKind = m_current.kind, barLine = m_current.width;
  m_current.textHeight = static_cast<float>(th);
  m_current.fontSize = 16;
  // Grid lines at every tenth of the ratio behind the bars.
  SetLineStyle(c, kLightGrey, 3, 0, 3);
  if (grid)
    for (int k = 1; k * 0.1 < top - 1e-9; ++k)
      c->DrawLine(xl, yb + k * 0.1 * scale, xr, yb + k * 0.1 * scale);
  SetLineStyle(c, 0, 0, 0, 3);
  c->DrawLine(xl, yb, xr, yb);
  c->DrawLine(xl, yb, xl, yt);
  c->DrawLine(xl - 0.5 * th, y1, xl, y1);
  const double w0 = c->GetTextWidth(th, "0"), w1 = c->GetTextWidth(th, "1");
  DrawLabel(c, XY{xl - 0.7 * th - w0, yb - th / 2}, "0", 0);
  DrawLabel(c, XY{xl - 0.7 * th - w1, y1 - th / 2}, "1", 0);
  for (int i = 0; i < n; ++i)
  {
    const UtilisationBar& bar = bars[i];
    const double x = xl + gap + i * (bw + gap), h = std::max(0.0, bar.value) * scale;
    SetLineStyle(c, barColour, barKind, barFill, barLine);
    DrawStyledRectangle(c, XY{x, yb}, XY{x + bw, yb + h});
    SetLineStyle(c, 0, 0, 0, 3);
    const std::string value = Number2(bar.value);
    const double wv = c->GetTextWidth(th, value.c_str());
    DrawLabel(c, XY{x + bw / 2 - wv / 2, yb + h + 0.3 * th}, value.c_str(), 0);
    if (!bar.label.IsEmpty())
    {
      // Turned by 90°: it reads upwards and ends just below the base line.
      const double wl = c->GetTextWidth(th, bar.label);
      DrawValueLabel(c, 90.0, XY{x + bw / 2 + th / 2, yb - 0.3 * th - wl}, bar.label, 0);
    }
  }
  // The limit line at 1 over the bars, dashed, so that it shows which bars pass it.
  if (limitLine)
  {
    SetLineStyle(c, kLightGrey, 2, 0, 3);
    c->DrawLine(xl, y1, xr, y1);
  }
  SetLineStyle(c, 0, 0, 0, 3);
  if (title && *title)
    DrawLabel(c, XY{xl, yt + 0.6 * th}, title, 0);
  RestoreEntryStyle(c, entry);
}
