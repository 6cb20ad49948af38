// The 3D scene: a fixed orthographic camera, faces flat-shaded by a light beside the eye and
// put in depth order by a space partition (crossing faces split), lines with them, texts on top.
#include "PlavoxRender.h"

#include "PlavoxDepthOrder.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159265358979323846;

using P3 = PlavoxPoint3;
double Dot(const P3& a, const P3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// A point in the frame the camera is set up in (z up): with y up the world is turned a quarter
// about x, so y goes up and +z towards the viewer; with −z up it is turned half about x.
P3 ToCameraFrame(const P3& p, int up)
{
  if (up == kPlavoxUpY)
    return P3{p.x, -p.z, p.y};
  if (up == kPlavoxUpMinusZ)
    return P3{p.x, -p.y, -p.z};
  return p;
}

// A text at this angle (degrees, counter-clockwise) would read upside down, or downwards: it is
// turned round, so that every text reads from the left or from below.
bool ReadsBackwards(double angle) { return angle > 90.0 + 1e-6 || angle < -90.0 + 1e-6; }

// A dimension text along the line a -> b (device), on the side of the gap point g (a moved by
// the gap): centred between the ends where it fits, else beyond the end it reads towards, then
// beyond the other (its further places).
void PlaceDimensionText(PlavoxSceneItem& t, const PlavoxPoint& a, const PlavoxPoint& b, const PlavoxPoint& g)
{
  const double dx = b.x - a.x, dy = b.y - a.y, length = std::hypot(dx, dy);
  PlavoxPoint u{1, 0};
  if (length > 1e-9)
    u = {dx / length, dy / length};
  t.angle = std::atan2(-u.y, u.x) * 180.0 / kPi;
  if (ReadsBackwards(t.angle))
  {
    t.angle += t.angle > 0 ? -180.0 : 180.0;
    u = {-u.x, -u.y};
  }
  const double r = t.angle * kPi / 180.0;
  const PlavoxPoint up{-std::sin(r), -std::cos(r)};
  const PlavoxPoint gap{g.x - a.x, g.y - a.y};
  // on the far side of the line the text's foot is its top
  const bool below = gap.x * up.x + gap.y * up.y < 0;
  const PlavoxPoint rise{gap.x - (below ? up.x * t.height : 0.0), gap.y - (below ? up.y * t.height : 0.0)};
  const bool forward = u.x * dx + u.y * dy >= 0;
  const PlavoxPoint first = forward ? a : b, last = forward ? b : a;
  const double w = t.width, h = t.height;
  const auto at = [&](const PlavoxPoint& p, double along) {
    return PlavoxPoint{p.x + u.x * along + rise.x, p.y + u.y * along + rise.y};
  };
  const PlavoxPoint centred = at(PlavoxPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}, -w / 2);
  t.x = centred.x;
  t.y = centred.y;
  t.span = {a, b, centred};
  if (w + 0.1 * h > length)
  {
    t.places = {at(last, 0.5 * h), at(first, -0.5 * h - w)};
    t.overflows = true;
  }
}

// A text of the display list as the picture places it at its own place: map takes a point to
// the device, k is the pixels per unit of the drawing, printed the heights a printed picture
// holds its texts within.
template <class Map>
PlavoxSceneItem MakeText(const PlavoxItem3D& it, const Map& map, double k, const PlavoxTextRange& printed)
{
  PlavoxSceneItem t;
  t.type = PlavoxSceneItem::kText;
  t.colour = it.colour;
  PlavoxPoint at = map(it.points[0]);
  t.anchor = {at};
  t.height = printed.Fit(it.textHeight > 0 ? it.textHeight * k : (it.fontSize > 0 ? it.fontSize : 16));
  t.text = it.text;
  t.width = CPlavoxModel2D::TextWidth(t.height, t.text);
  t.owner = it.owner;
  if (it.anchor == PlavoxItem3D::kDimension && it.ends.size() == 3)
  {
    const PlavoxPoint a = map(it.ends[0]), b = map(it.ends[1]);
    t.anchor = {PlavoxPoint{(a.x + b.x) / 2, (a.y + b.y) / 2}};
    PlaceDimensionText(t, a, b, map(it.ends[2]));
    return t;
  }
  if (it.anchor == PlavoxItem3D::kBeyond)
  {
    // wholly beyond the point, on the side away from `from`
    const PlavoxPoint tip = map(it.from);
    const double dx = at.x - tip.x, dy = at.y - tip.y, len = std::hypot(dx, dy);
    const double ux = len > 1e-9 ? dx / len : 0.0, uy = len > 1e-9 ? dy / len : 1.0;
    t.x = at.x + (ux > 0.5 ? 0.0 : ux < -0.5 ? -t.width : -t.width / 2);
    t.y = at.y + (uy > 0.5 ? 0.8 * t.height : uy < -0.5 ? -0.15 * t.height : 0.33 * t.height);
    return t;
  }
  // An aligned text runs along its direction as the picture shows it; one that would read
  // upside down is turned round and laid back from its point, still towards the direction.
  if (it.points.size() >= 2)
  {
    const PlavoxPoint to = map(it.points[1]);
    const double dx = to.x - at.x, dy = to.y - at.y, len = std::hypot(dx, dy);
    if (len > 1e-9)
    {
      t.angle = std::atan2(-dy, dx) * 180.0 / kPi;
      if (ReadsBackwards(t.angle))
      {
        t.angle += t.angle > 0 ? -180.0 : 180.0;
        at = {at.x + t.width * dx / len, at.y + t.width * dy / len};
      }
    }
  }
  t.x = at.x;
  t.y = at.y;
  return t;
}

COLORREF Shade(COLORREF c, double k)
{
  auto ch = [k](int v) { return std::clamp(static_cast<int>(std::lround(v * k)), 0, 255); };
  return RGB(ch(GetRValue(c)), ch(GetGValue(c)), ch(GetBValue(c)));
}
} // namespace

PlavoxScene PlavoxBuildScene3D(const CPlavoxModel3D& model, int width, int height)
{
  PlavoxScene scene;
  scene.width = width > 0 ? width : std::max<int>(1, model.ClientSize().cx);
  scene.height = height > 0 ? height : std::max<int>(1, model.ClientSize().cy);
  scene.background = model.BackColour();

  const double az = model.Camera().azimuth * kPi / 180.0, el = model.Camera().elevation * kPi / 180.0;
  const P3 eye{std::cos(el) * std::cos(az), std::cos(el) * std::sin(az), std::sin(el)};
  const P3 right{-std::sin(az), std::cos(az), 0.0};
  const P3 up{-std::sin(el) * std::cos(az), -std::sin(el) * std::sin(az), std::cos(el)};
  P3 light{eye.x + 0.4 * right.x + 0.6 * up.x, eye.y + 0.4 * right.y + 0.6 * up.y, eye.z + 0.4 * right.z + 0.6 * up.z};
  const double ll = std::sqrt(Dot(light, light));
  light = {light.x / ll, light.y / ll, light.z / ll};

  const int upAxis = model.Camera().up;
  bool any = false;
  double x1 = 0, x2 = 0, y1 = 0, y2 = 0;
  for (const PlavoxItem3D& it : model.Items())
    for (const P3& q : it.points)
    {
      const P3 p = ToCameraFrame(q, upAxis);
      const double sx = Dot(p, right), sy = Dot(p, up);
      if (!any)
      {
        x1 = x2 = sx;
        y1 = y2 = sy;
        any = true;
      }
      x1 = std::min(x1, sx);
      x2 = std::max(x2, sx);
      y1 = std::min(y1, sy);
      y2 = std::max(y2, sy);
    }
  const double px1 = x1, px2 = x2, py1 = y1, py2 = y2;
  double w = 1, h = 1, k = 1, ox = 0, oy = 0;
  const auto frame = [&] {
    w = x2 - x1, h = y2 - y1;
    if (w <= 0 && h <= 0)
      w = h = 1;
    else if (w <= 0)
      w = h;
    else if (h <= 0)
      h = w;
    const double margin = 0.06;
    k = std::min(scene.width * (1 - 2 * margin) / w, scene.height * (1 - 2 * margin) / h);
    ox = (scene.width - w * k) / 2, oy = (scene.height - h * k) / 2;
  };
  frame();
  auto map = [&](const P3& q) {
    const P3 p = ToCameraFrame(q, upAxis);
    return PlavoxPoint{ox + (Dot(p, right) - x1) * k, oy + (y1 + h - Dot(p, up)) * k};
  };
  // A printed picture holds its texts at a readable size on the page, however large the body
  // is drawn: pixels per printed point from the width the picture is printed at.
  const PlavoxTextRange printed = PlavoxPrintedPixelRange(model.PrintedWidth(), scene.width);
  const auto textOf = [&](const PlavoxItem3D& it) { return MakeText(it, map, k, printed); };
  // A printed picture is framed as it is drawn with its texts, so that none is pushed off its
  // place by the picture's edge (twice, as the texts' places follow the frame).
  if (model.PrintedWidth() > 0)
    for (int pass = 0; pass < 2; ++pass)
    {
      double tx1 = px1, tx2 = px2, ty1 = py1, ty2 = py2;
      for (const PlavoxItem3D& it : model.Items())
        if (it.type == PlavoxItem3D::kText && !it.points.empty())
          for (const PlavoxPoint& c : PlavoxTextBox(textOf(it)))
          {
            // device pixels back to the camera plane's units
            const double sx = x1 + (c.x - ox) / k, sy = y1 + h - (c.y - oy) / k;
            tx1 = std::min(tx1, sx), tx2 = std::max(tx2, sx);
            ty1 = std::min(ty1, sy), ty2 = std::max(ty2, sy);
          }
      x1 = tx1, x2 = tx2, y1 = ty1, y2 = ty2;
      frame();
    }

  // Faces and lines in the camera frame (x right, y up, z towards the viewer), put in the order
  // a painter draws them: faces that cross in depth are split, so long and short faces, crossing
  // and interlocking ones all show as the eye sees them, in the vector pictures and the bitmaps.
  struct Entry
  {
    std::size_t order;
    const PlavoxItem3D* item;
  };
  std::vector<Entry> texts;
  std::vector<PlavoxDepthPiece> pieces;
  for (std::size_t i = 0; i < model.Items().size(); ++i)
  {
    const PlavoxItem3D& it = model.Items()[i];
    if (it.points.empty())
      continue;
    if (it.type == PlavoxItem3D::kText)
    {
      texts.push_back({i, &it});
      continue;
    }
    PlavoxDepthPiece piece;
    piece.face = it.type != PlavoxItem3D::kPolyline;
    piece.source = i;
    for (const P3& q : it.points)
    {
      const P3 p = ToCameraFrame(q, upAxis);
      piece.points.push_back({Dot(p, right), Dot(p, up), Dot(p, eye)});
    }
    if (piece.points.size() >= 2)
      pieces.push_back(std::move(piece));
  }
  const auto toDevice = [&](const P3& c) { return PlavoxPoint{ox + (c.x - x1) * k, oy + (y1 + h - c.y) * k}; };

  for (const PlavoxDepthPiece& piece : PlavoxDepthOrder(pieces))
  {
    const PlavoxItem3D& it = model.Items()[piece.source];
    if (!piece.face)
    {
      PlavoxSceneItem s;
      s.owner = it.owner;
      s.ownLinesFree = it.ownLinesFree;
      s.points = {toDevice(piece.points[0]), toDevice(piece.points[1])};
      s.colour = it.colour;
      s.penWidth = 1.2;
      scene.items.push_back(std::move(s));
      continue;
    }
    // Newell's normal of the whole face; the light falls on both sides alike.
    P3 n;
    for (std::size_t i = 0; i < it.points.size(); ++i)
    {
      const P3 a = ToCameraFrame(it.points[i], upAxis);
      const P3 b = ToCameraFrame(it.points[(i + 1) % it.points.size()], upAxis);
      n.x += (a.y - b.y) * (a.z + b.z);
      n.y += (a.z - b.z) * (a.x + b.x);
      n.z += (a.x - b.x) * (a.y + b.y);
    }
    const double nl = std::sqrt(Dot(n, n));
    const double lit = nl > 0 ? std::fabs(Dot(n, light)) / nl : 0.0;
    PlavoxSceneItem s;
    s.owner = it.owner;
    for (const P3& c : piece.points)
      s.points.push_back(toDevice(c));
    s.colour = Shade(it.colour, 0.45 + 0.55 * lit);
    s.closed = true;
    s.filled = true;
    const std::vector<PlavoxPoint> outline = s.points;
    scene.items.push_back(std::move(s));
    // the edges of the face, not the cuts of the partition
    const std::size_t m = outline.size();
    const bool all = std::all_of(piece.edges.begin(), piece.edges.end(), [](bool e) { return e; });
    PlavoxSceneItem edge;
    edge.owner = it.owner;
    edge.colour = Shade(it.colour, 0.35);
    edge.penWidth = 0.6;
    if (all)
    {
      edge.points = outline;
      edge.closed = true;
      scene.items.push_back(std::move(edge));
      continue;
    }
    for (std::size_t e = 0; e < m; ++e)
      if (piece.edges[e])
      {
        PlavoxSceneItem one = edge;
        one.points = {outline[e], outline[(e + 1) % m]};
        scene.items.push_back(std::move(one));
      }
  }
  for (const Entry& e : texts)
    scene.items.push_back(textOf(*e.item));
  PlavoxSeparateTexts(scene, true);
  return scene;
}
