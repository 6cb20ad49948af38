// The shapes of the 2D display list and the 2D scene: the one place where a primitive becomes
// geometry, so the extents and every picture agree.
#include "PlavoxRender.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct V
{
  double x, y;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double k) { return {a.x * k, a.y * k}; }
double Len(V a) { return std::hypot(a.x, a.y); }
V Unit(V a, V fallback)
{
  const double l = Len(a);
  return l > 0 ? a * (1.0 / l) : fallback;
}
V Normal(V u) { return {-u.y, u.x}; }
PlavoxPoint P(V a) { return {a.x, a.y}; }
V Of(const PlavoxPoint& p) { return {p.x, p.y}; }

// Style rules of the control: a closed shape is filled unless its width is 3 (outline only);
// kind 1 lines are dash-dotted axes, kind 2 lines dashed; widths above 3 make wider pens.
struct Pen
{
  COLORREF colour;
  double width;
  int dash;
  bool fill;
};
Pen PenOf(const PlavoxStyle2D& s)
{
  Pen p;
  p.colour = s.colour & 0xFFFFFF;
  p.width = s.width > 3 ? s.width * 0.5 : 1.0;
  p.dash = s.kind == 1 ? 1 : s.kind == 2 ? 2 : 0;
  p.fill = s.width != 3;
  return p;
}

PlavoxShape2D Line(const Pen& pen, std::vector<PlavoxPoint> pts)
{
  PlavoxShape2D s;
  s.points = std::move(pts);
  s.colour = pen.colour;
  s.penWidth = pen.width;
  s.dash = pen.dash;
  return s;
}

PlavoxShape2D Closed(const Pen& pen, std::vector<PlavoxPoint> pts, bool fill)
{
  PlavoxShape2D s = Line(pen, std::move(pts));
  s.dash = fill ? 0 : s.dash;
  s.closed = true;
  s.filled = fill;
  return s;
}

PlavoxShape2D Text(const Pen& pen, V at, double angle, double height, const std::string& text)
{
  PlavoxShape2D s;
  s.isText = true;
  s.at = P(at);
  s.angle = angle;
  s.height = height;
  s.text = text;
  s.colour = pen.colour;
  return s;
}

std::vector<PlavoxPoint> ArcPoints(V c, double r, double a0, double sweep)
{
  const int n = std::max(8, static_cast<int>(std::ceil(std::fabs(sweep) / (2 * kPi) * 72)));
  std::vector<PlavoxPoint> pts;
  for (int i = 0; i <= n; ++i)
  {
    const double a = a0 + sweep * i / n;
    pts.push_back({c.x + r * std::cos(a), c.y + r * std::sin(a)});
  }
  return pts;
}

// An arrow head with its tip at t pointing along u.
PlavoxShape2D Head(const Pen& pen, V t, V u, double size)
{
  const V n = Normal(u);
  const V b = t - u * size;
  return Closed(pen, {P(t), P(b + n * (size * 0.35)), P(b - n * (size * 0.35))}, true);
}

// A ground line across the direction at g, hatched on the far side.
void Ground(std::vector<PlavoxShape2D>& out, const Pen& pen, V g, V u, V n, double s)
{
  out.push_back(Line(pen, {P(g - n * (0.8 * s)), P(g + n * (0.8 * s))}));
  for (int i = 0; i < 6; ++i)
  {
    const V a = g + n * (-0.55 * s + i * 0.27 * s);
    out.push_back(Line(pen, {P(a), P(a - u * (0.25 * s) - n * (0.25 * s))}));
  }
}
} // namespace

std::vector<PlavoxShape2D> PlavoxExpandItem2D(const PlavoxItem2D& it, const PlavoxTextRange& texts)
{
  std::vector<PlavoxShape2D> out;
  const Pen pen = PenOf(it.style);
  auto num = [&it](std::size_t i) { return i < it.numbers.size() ? it.numbers[i] : 0.0; };
  switch (it.type)
  {
  case PlavoxItem2D::kLine: out.push_back(Line(pen, it.points)); break;
  case PlavoxItem2D::kPolygon:
  case PlavoxItem2D::kRectangle:
    if (!it.points.empty())
      out.push_back(Closed(pen, it.points, pen.fill));
    break;
  case PlavoxItem2D::kCircle:
  {
    std::vector<PlavoxPoint> pts = ArcPoints(Of(it.points[0]), num(0), 0.0, 2 * kPi);
    pts.pop_back();
    out.push_back(Closed(pen, std::move(pts), pen.fill));
    break;
  }
  case PlavoxItem2D::kArc:
  {
    const V c = Of(it.points[0]), s = Of(it.points[1]), e = Of(it.points[2]);
    const double r = Len(s - c);
    const double a0 = std::atan2(s.y - c.y, s.x - c.x);
    double a1 = std::atan2(e.y - c.y, e.x - c.x);
    if (Len(e - s) <= 1e-12 * std::max(1.0, r))
    {
      std::vector<PlavoxPoint> pts = ArcPoints(c, r, a0, 2 * kPi);
      pts.pop_back();
      out.push_back(Closed(pen, std::move(pts), pen.fill));
      break;
    }
    while (a1 <= a0)
      a1 += 2 * kPi;
    out.push_back(Line(pen, ArcPoints(c, r, a0, a1 - a0)));
    break;
  }
  case PlavoxItem2D::kText:
    out.push_back(Text(pen, Of(it.points[0]), num(0), texts.Fit(num(1)), it.text));
    break;
  case PlavoxItem2D::kLeaderText:
  {
    out.push_back(Line(pen, it.points));
    PlavoxShape2D label = Text(pen, Of(it.points[1]), num(0), texts.Fit(num(1)), it.text);
    label.ownLinesFree = true;
    label.offFaces = true;
    out.push_back(std::move(label));
    break;
  }
  case PlavoxItem2D::kDimension:
  {
    const V p1 = Of(it.points[0]), p2 = Of(it.points[1]), o{num(0), num(1)};
    const double length = Len(p2 - p1);
    const double h = num(2) > 0 ? num(2) : std::max(length * 0.05, 1e-6);
    const V a = p1 + o, b = p2 + o;
    const V u = Unit(b - a, {1, 0});
    V n = Normal(u);
    if (Len(o) > 0 && (o.x * n.x + o.y * n.y) < 0)
      n = n * -1.0;
    out.push_back(Line(pen, {P(p1), P(a + n * (0.3 * h))}));
    out.push_back(Line(pen, {P(p2), P(b + n * (0.3 * h))}));
    // its own text may touch the dimension line and its ticks, never the extension lines
    const V tick = (u + n) * (0.35 * h);
    for (const auto& [from, to] : {std::pair<V, V>{a, b}, {a - tick, a + tick}, {b - tick, b + tick}})
    {
      out.push_back(Line(pen, {P(from), P(to)}));
      out.back().ownLinesFree = true;
    }
    const std::string text = PlavoxDimensionLabel(it.text, length);
    double angle = std::atan2(u.y, u.x) * 180.0 / kPi;
    V along = u;
    if (angle > 90.0 || angle <= -90.0)
    {
      angle += angle > 0 ? -180.0 : 180.0;
      along = along * -1.0;
    }
    const V up = Normal(along);
    const double gap = num(3) > 0 ? num(3) : 0.25 * h;
    // the lines are sized by the dimension's own height, its text by the picture's range
    const double th = texts.Fit(h);
    const double w = CPlavoxModel2D::TextWidth(th, text);
    const V mid = (a + b) * 0.5;
    // The text stands on the side the dimension was moved to: centred between the extension
    // lines where it fits (its width and a tenth of its height within the span), else beyond an
    // end of the dimension line, half its height past the tick: the end the text position names
    // (1 the end it reads towards, -1 the one it reads from), with 0 the far end first. The
    // other places serve where the picture finds the first one taken.
    const bool below = (up.x * n.x + up.y * n.y) < 0;
    const V rise = up * (below ? -(gap + th) : gap);
    const bool forward = (along.x * (b - a).x + along.y * (b - a).y) >= 0;
    const V first = forward ? a : b, last = forward ? b : a;
    const V centred = mid - along * (w / 2) + rise;
    const V afterLast = last + along * (0.5 * th) + rise, beforeFirst = first - along * (0.5 * th + w) + rise;
    const double position = num(6);
    const bool fits = w + 0.1 * th <= length;
    PlavoxShape2D label = Text(pen, centred, angle, th, text);
    label.span = {P(a), P(b), P(centred)};
    // beside the members, not over them
    label.offFaces = true;
    if (!fits && position != 0)
    {
      label.at = P(position > 0 ? afterLast : beforeFirst);
      label.places = {P(centred), P(position > 0 ? beforeFirst : afterLast)};
    }
    else
    {
      label.places = {P(position < 0 ? beforeFirst : afterLast), P(position < 0 ? afterLast : beforeFirst)};
      label.placesInExtents = fits ? 0 : 2;
      label.overflows = !fits;
    }
    out.push_back(std::move(label));
    break;
  }
  case PlavoxItem2D::kArrow:
  case PlavoxItem2D::kScaledArrow:
  {
    const V t = Of(it.points[0]), d{num(0), num(1)};
    const V u = Unit(d, {0, -1});
    const double length = it.type == PlavoxItem2D::kArrow && num(2) <= 0 ? Len(d) : num(2);
    if (length == 0)
      break;
    const V tail = t - u * length;
    const V towards = Unit(t - tail, u);
    const double al = std::fabs(length);
    out.push_back(Line(pen, {P(tail), P(t)}));
    out.push_back(Head(pen, t, towards, al * 0.25));
    if (!it.text.empty())
    {
      const double h = texts.Fit(al * 0.22);
      const double w = CPlavoxModel2D::TextWidth(h, it.text);
      V at = tail - towards * (0.15 * al);
      // the label beyond the tail, on the side away from the head
      at = at + V{towards.x > 0.5 ? -w : towards.x < -0.5 ? 0.0 : -w / 2, towards.y > 0.5 ? -h : towards.y < -0.5 ? 0.0 : -h / 2};
      PlavoxShape2D label = Text(pen, at, 0.0, h, it.text);
      label.offFaces = true;
      out.push_back(std::move(label));
    }
    break;
  }
  case PlavoxItem2D::kLineLoad:
  {
    const V p1 = Of(it.points[0]), p2 = Of(it.points[1]);
    const V u = Unit({num(0), num(1)}, {0, -1});
    const double o1 = num(2), o2 = num(3);
    const V q1 = p1 - u * o1, q2 = p2 - u * o2;
    out.push_back(Closed(pen, {P(p1), P(p2), P(q2), P(q1)}, false));
    const double span = Len(p2 - p1);
    const double om = std::max(std::fabs(o1), std::fabs(o2));
    const int count = om > 0 ? std::clamp(static_cast<int>(span / (0.6 * om)) + 1, 2, 40) : 0;
    for (int i = 0; i < count; ++i)
    {
      const double t = static_cast<double>(i) / (count - 1);
      const V base = p1 + (p2 - p1) * t;
      const double o = o1 + (o2 - o1) * t;
      if (std::fabs(o) < 1e-12)
        continue;
      const V top = base - u * o;
      out.push_back(Line(pen, {P(top), P(base)}));
      out.push_back(Head(pen, base, Unit(base - top, u), std::min(std::fabs(o), om) * 0.3));
    }
    const double h = texts.Fit(om * 0.35);
    if (!it.text.empty() && h > 0)
    {
      out.push_back(Text(pen, q1 - u * (0.15 * om), 0.0, h, it.text));
      out.back().offFaces = true;
    }
    if (!it.text2.empty() && h > 0)
    {
      out.push_back(Text(pen, q2 - u * (0.15 * om) - V{CPlavoxModel2D::TextWidth(h, it.text2), 0}, 0.0, h,
                         it.text2));
      out.back().offFaces = true;
    }
    break;
  }
  case PlavoxItem2D::kSupport:
  {
    // The symbol lies behind the point, against the direction (dx, dy), which points from the
    // symbol to the supported point; its size is the length of that direction.
    const V p = Of(it.points[0]), d{num(0), num(1)};
    const double s = Len(d);
    if (s <= 0)
      break;
    const V u = d * (1.0 / s), n = Normal(u);
    const double kind = num(3);
    const V b = p - u * (0.9 * s);
    out.push_back(Closed(pen, {P(p), P(b + n * (0.55 * s)), P(b - n * (0.55 * s))}, pen.fill));
    if (kind > 0.5)
    {
      // A hinge at the point.
      std::vector<PlavoxPoint> ring = ArcPoints(p, 0.15 * s, 0, 2 * kPi);
      ring.pop_back();
      out.push_back(Closed(pen, std::move(ring), pen.fill));
    }
    if (kind < -0.5)
    {
      // Rollers: a second line below the triangle with a gap.
      out.push_back(Line(pen, {P(b - n * (0.7 * s)), P(b + n * (0.7 * s))}));
      Ground(out, pen, p - u * (1.15 * s), u, n, s);
    }
    else
      Ground(out, pen, b, u, n, s);
    break;
  }
  case PlavoxItem2D::kInfoText: break;
  }
  return out;
}

namespace
{
// A dashed line becomes its dashes here, so that every back end draws the same strokes (the
// metafile pens of the viewers do not agree on dash patterns).
void AddDashed(std::vector<PlavoxSceneItem>& out, const PlavoxSceneItem& line)
{
  static const double dashDot[] = {8.0, 3.0, 2.0, 3.0}, dashed[] = {6.0, 4.0};
  const double* pattern = line.dash == 1 ? dashDot : dashed;
  const int parts = line.dash == 1 ? 4 : 2;
  std::vector<PlavoxPoint> pts = line.points;
  if (line.closed && !pts.empty())
    pts.push_back(pts.front());
  int part = 0;
  double left = pattern[0];
  PlavoxSceneItem dash = line;
  dash.dash = 0;
  dash.closed = false;
  dash.points = {pts.empty() ? PlavoxPoint{} : pts[0]};
  for (std::size_t i = 0; i + 1 < pts.size(); ++i)
  {
    PlavoxPoint a = pts[i];
    const PlavoxPoint b = pts[i + 1];
    double length = std::hypot(b.x - a.x, b.y - a.y);
    while (length > 0)
    {
      const double step = std::min(left, length);
      const double f = step / length;
      a = {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
      length -= step;
      left -= step;
      if (part % 2 == 0)
        dash.points.push_back(a);
      if (left <= 1e-9)
      {
        if (part % 2 == 0 && dash.points.size() >= 2)
          out.push_back(dash);
        part = (part + 1) % parts;
        left = pattern[part];
        dash.points = {a};
      }
    }
  }
  if (part % 2 == 0 && dash.points.size() >= 2)
    out.push_back(dash);
}
} // namespace

namespace
{
// The view of the drawing x1..x2, y1..y2 in the picture: scaled in with a margin of 3 %, centred.
void Frame(PlavoxView2D& v, double x1, double y1, double x2, double y2)
{
  double w = x2 - x1, h = y2 - y1;
  if (w <= 0 && h <= 0)
    w = h = 1;
  else if (w <= 0)
    w = h * 1e-3;
  else if (h <= 0)
    h = w * 1e-3;
  const double margin = 0.03;
  v.k = std::min(v.width * (1 - 2 * margin) / w, v.height * (1 - 2 * margin) / h);
  v.ox = (v.width - w * v.k) / 2;
  v.oy = (v.height - h * v.k) / 2;
  v.x1 = x1;
  v.top = y1 + h;
}
} // namespace

PlavoxView2D PlavoxViewOf2D(const CPlavoxModel2D& model, int width, int height)
{
  PlavoxView2D v;
  v.width = width > 0 ? width : std::max<int>(1, model.ClientSize().cx);
  v.height = height > 0 ? height : std::max<int>(1, model.ClientSize().cy);
  double x1 = 0, y1 = 0, x2 = 1, y2 = 1;
  const double* vw = model.ViewWindow();
  if (vw[0] != vw[2] && vw[1] != vw[3])
  {
    x1 = std::min(vw[0], vw[2]);
    x2 = std::max(vw[0], vw[2]);
    y1 = std::min(vw[1], vw[3]);
    y2 = std::max(vw[1], vw[3]);
  }
  else if (!model.AllExtents(x1, y1, x2, y2))
  {
    x1 = y1 = 0;
    x2 = y2 = 1;
  }
  else if (model.PrintedWidth() > 0)
  {
    // A printed picture's texts take their printed sizes: the drawing is framed as it is drawn
    // with them (twice, as the sizes follow the scale the frame gives).
    for (int pass = 0; pass < 2; ++pass)
    {
      PlavoxView2D drawn = v;
      Frame(drawn, x1, y1, x2, y2);
      model.ExtentsWith(PlavoxPrintedTextRange(model, drawn), x1, y1, x2, y2);
    }
  }
  Frame(v, x1, y1, x2, y2);
  return v;
}

PlavoxPoint PlavoxView2D::ToDevice(const PlavoxPoint& p) const { return {ox + (p.x - x1) * k, oy + (top - p.y) * k}; }

PlavoxPoint PlavoxView2D::ToDrawing(const PlavoxPoint& p) const { return {x1 + (p.x - ox) / k, top - (p.y - oy) / k}; }

PlavoxTextRange PlavoxPrintedPixelRange(double widthCm, int pixels)
{
  PlavoxTextRange range;
  const double points = widthCm / 2.54 * 72.0;
  if (points <= 0)
    return range;
  // pixels per printed point: the picture's width in pixels spans its printed width
  const double pixelsPerPoint = pixels / points;
  range.smallest = kPlavoxSmallestPrintedText * pixelsPerPoint;
  range.largest = kPlavoxLargestPrintedText * pixelsPerPoint;
  return range;
}

PlavoxTextRange PlavoxPrintedTextRange(const CPlavoxModel2D& model, const PlavoxView2D& view)
{
  if (model.PrintedWidth() <= 0 || view.k <= 0)
    return {};
  // in drawing units
  const PlavoxTextRange pixels = PlavoxPrintedPixelRange(model.PrintedWidth(), view.width);
  return {pixels.smallest / view.k, pixels.largest / view.k};
}

double PlavoxPrintedPoints(const PlavoxScene& scene, const PlavoxSceneItem& text, double widthCm)
{
  return scene.width > 0 ? text.height * widthCm / 2.54 * 72.0 / scene.width : 0.0;
}

PlavoxScene PlavoxBuildScene2D(const CPlavoxModel2D& model, int width, int height)
{
  PlavoxScene scene;
  const PlavoxView2D view = PlavoxViewOf2D(model, width, height);
  const PlavoxTextRange texts = PlavoxPrintedTextRange(model, view);
  scene.width = view.width;
  scene.height = view.height;
  const double k = view.k;
  auto map = [&view](const PlavoxPoint& p) { return view.ToDevice(p); };

  for (std::size_t index = 0; index < model.Items().size(); ++index)
  {
    const PlavoxItem2D& it = model.Items()[index];
    if (it.type == PlavoxItem2D::kInfoText)
    {
      PlavoxSceneItem t;
      t.type = PlavoxSceneItem::kText;
      t.owner = static_cast<long>(index);
      t.colour = it.style.colour & 0xFFFFFF;
      if (t.colour == 0xFFFFFF)
        t.colour = 0; // an info text is never invisible
      t.height = it.numbers.size() > 1 && it.numbers[1] > 0 ? it.numbers[1] : 16.0;
      // (in pixels: a printed picture's title prints at the size of its other texts at most)
      if (model.PrintedWidth() > 0)
        t.height = std::min(std::max(t.height, texts.smallest * k), texts.largest * k);
      t.width = CPlavoxModel2D::TextWidth(t.height, it.text);
      t.text = it.text;
      const long code = it.numbers.empty() ? 0 : static_cast<long>(it.numbers[0]);
      if (code == 0)
      {
        t.x = 4;
        t.y = 4 + t.height;
      }
      else if (code & 32)
      {
        // A title: centred above the drawing.
        t.x = (scene.width - t.width) / 2;
        t.y = 4 + t.height;
      }
      else
      {
        t.x = (scene.width - t.width) / 2;
        t.y = (scene.height + t.height * 0.7) / 2;
      }
      scene.items.push_back(std::move(t));
      continue;
    }
    for (const PlavoxShape2D& s : PlavoxExpandItem2D(it, texts))
    {
      PlavoxSceneItem out;
      out.colour = s.colour;
      out.owner = static_cast<long>(index);
      out.ownLinesFree = s.ownLinesFree;
      out.offFaces = s.offFaces;
      out.overflows = s.overflows;
      if (s.isText)
      {
        if (s.text.empty() || s.height <= 0)
          continue;
        out.type = PlavoxSceneItem::kText;
        const PlavoxPoint at = map(s.at);
        out.x = at.x;
        out.y = at.y;
        out.angle = s.angle;
        out.height = s.height * k;
        out.width = CPlavoxModel2D::TextWidth(s.height, s.text) * k;
        out.text = s.text;
        for (const PlavoxPoint& p : s.places)
          out.places.push_back(map(p));
        for (const PlavoxPoint& p : s.span)
          out.span.push_back(map(p));
      }
      else
      {
        if (s.points.size() < 2)
          continue;
        for (const PlavoxPoint& p : s.points)
          out.points.push_back(map(p));
        out.closed = s.closed;
        out.filled = s.filled;
        out.penWidth = s.penWidth;
        out.dash = s.filled ? 0 : s.dash;
        if (out.dash != 0)
        {
          AddDashed(scene.items, out);
          continue;
        }
      }
      scene.items.push_back(std::move(out));
    }
  }
  PlavoxSeparateTexts(scene);
  return scene;
}
