// PlavoxSeparateTexts: every text of a picture in a free box. A box is free when it keeps a
// space's width from every text placed before it, no visible line of another item crosses it (in
// 3D pictures, and for the labels of arrows, leaders and loads, no face either) and it lies inside
// the picture. Texts whose own place is free are placed first (free-standing texts before
// dimension texts, then in the order they were drawn); the others go to the first of their
// further places that is free (a dimension text beyond an end of its dimension line), else to the
// nearest free place in rows across and steps along the text, with a thin leader line from the
// middle of the own place's nearest edge to the nearest corner of where they stand, unless they
// still touch their own place. A leader never crosses a text.
#include "PlavoxRender.h"

#include <algorithm>
#include <cmath>
#include <string_view>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct Box
{
  PlavoxPoint c[4];
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0; // the enclosing rectangle
};

// How far the glyphs of a text reach below and above its baseline, in em heights (Arial): a
// text without descenders stands on its baseline, capitals and digits reach 0.72 em, accents
// over capitals 0.9 em; so a text set on a line or one line below another does not count.
void GlyphExtent(const std::string& text, double& below, double& above)
{
  below = 0.0;
  above = 0.75;
  for (std::size_t i = 0; i < text.size(); ++i)
  {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (std::string_view("gjpqy(),;[]{}|_").find(static_cast<char>(c)) != std::string_view::npos)
      below = 0.22;
    // UTF-8 capitals with a mark above (C3 80..9E), and the micro sign's tail (C2 B5)
    if (c == 0xC3 && i + 1 < text.size())
    {
      const unsigned char d = static_cast<unsigned char>(text[i + 1]);
      if (d >= 0x80 && d <= 0x9E && d != 0x97 && d != 0x98)
        above = 0.92;
    }
    if (c == 0xC2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) == 0xB5)
      below = 0.22;
  }
}

// The box of a text in device space (y down): from its baseline start along its direction for
// its width, from its glyphs' foot to their top (against device y, turned with the text), grown
// by along at both ends and by across at its foot and top.
Box BoxOf(const PlavoxSceneItem& t, double dx = 0, double dy = 0, double along = 0, double across = 0)
{
  const double a = t.angle * kPi / 180.0;
  const PlavoxPoint u{std::cos(a), -std::sin(a)}, v{-std::sin(a), -std::cos(a)};
  double below = 0, above = 0;
  GlyphExtent(t.text, below, above);
  const double h0 = -below * t.height - across, h1 = above * t.height + across;
  const double s0 = -along, s1 = std::max(t.width, 0.0) + along;
  const PlavoxPoint o{t.x + dx, t.y + dy};
  Box b;
  b.c[0] = {o.x + u.x * s0 + v.x * h0, o.y + u.y * s0 + v.y * h0};
  b.c[1] = {o.x + u.x * s1 + v.x * h0, o.y + u.y * s1 + v.y * h0};
  b.c[2] = {o.x + u.x * s1 + v.x * h1, o.y + u.y * s1 + v.y * h1};
  b.c[3] = {o.x + u.x * s0 + v.x * h1, o.y + u.y * s0 + v.y * h1};
  b.x1 = b.x2 = b.c[0].x;
  b.y1 = b.y2 = b.c[0].y;
  for (const PlavoxPoint& p : b.c)
  {
    b.x1 = std::min(b.x1, p.x), b.x2 = std::max(b.x2, p.x);
    b.y1 = std::min(b.y1, p.y), b.y2 = std::max(b.y2, p.y);
  }
  return b;
}

// The box a text keeps free of other texts: a space's width at either end (two texts in a row
// never read as one), a hair above and below.
Box TextRoom(const PlavoxSceneItem& t, double dx, double dy) { return BoxOf(t, dx, dy, 0.2 * t.height, 0.04 * t.height); }
// The box a text keeps free of lines and faces.
Box LineRoom(const PlavoxSceneItem& t, double dx, double dy) { return BoxOf(t, dx, dy, 0.15 * t.height, 0.06 * t.height); }

// Projections of points on an axis.
void Project(const PlavoxPoint* p, int n, const PlavoxPoint& axis, double& lo, double& hi)
{
  lo = 1e300, hi = -1e300;
  for (int k = 0; k < n; ++k)
  {
    const double d = p[k].x * axis.x + p[k].y * axis.y;
    lo = std::min(lo, d), hi = std::max(hi, d);
  }
}

// Separating axes of two convex polygons (a box and a box, or a box and a segment); touching is
// no overlap.
bool Convex(const PlavoxPoint* a, int na, const PlavoxPoint* b, int nb)
{
  for (int which = 0; which < 2; ++which)
  {
    const PlavoxPoint* p = which == 0 ? a : b;
    const int n = which == 0 ? na : nb;
    for (int i = 0; i < n; ++i)
    {
      const PlavoxPoint e{p[(i + 1) % n].x - p[i].x, p[(i + 1) % n].y - p[i].y};
      const PlavoxPoint axis{-e.y, e.x};
      if (std::fabs(axis.x) + std::fabs(axis.y) < 1e-12)
        continue;
      double a1, a2, b1, b2;
      Project(a, na, axis, a1, a2);
      Project(b, nb, axis, b1, b2);
      const double tol = 1e-9 * (std::fabs(a2) + std::fabs(b2) + 1.0);
      if (a2 <= b1 + tol || b2 <= a1 + tol)
        return false;
    }
  }
  return true;
}

bool Overlap(const Box& a, const Box& b)
{
  if (a.x2 <= b.x1 || b.x2 <= a.x1 || a.y2 <= b.y1 || b.y2 <= a.y1)
    return false;
  return Convex(a.c, 4, b.c, 4);
}

bool PointInPolygon(const PlavoxPoint& q, const std::vector<PlavoxPoint>& poly)
{
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
  {
    const PlavoxPoint& a = poly[i];
    const PlavoxPoint& b = poly[j];
    if ((a.y > q.y) != (b.y > q.y) && q.x < (b.x - a.x) * (q.y - a.y) / (b.y - a.y) + a.x)
      in = !in;
  }
  return in;
}

// A visible line or face of the picture that texts keep clear of.
struct Obstacle
{
  long owner = -1;
  std::vector<PlavoxPoint> points;
  bool closed = false;
  bool face = false;
  bool ownTextFree = false; // its owner's texts may touch it
  double x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};

bool Meets(const Obstacle& o, const Box& b)
{
  if (o.x2 <= b.x1 || b.x2 <= o.x1 || o.y2 <= b.y1 || b.y2 <= o.y1)
    return false;
  const std::size_t n = o.points.size();
  const std::size_t edges = o.closed || o.face ? n : n - 1;
  for (std::size_t i = 0; i < edges; ++i)
  {
    const PlavoxPoint seg[2] = {o.points[i], o.points[(i + 1) % n]};
    const double sx1 = std::min(seg[0].x, seg[1].x), sx2 = std::max(seg[0].x, seg[1].x);
    const double sy1 = std::min(seg[0].y, seg[1].y), sy2 = std::max(seg[0].y, seg[1].y);
    if (sx2 <= b.x1 || b.x2 <= sx1 || sy2 <= b.y1 || b.y2 <= sy1)
      continue;
    if (Convex(b.c, 4, seg, 2))
      return true;
  }
  // a face that holds the whole box
  return o.face && n >= 3 && PointInPolygon(b.c[0], o.points);
}

std::vector<Obstacle> ObstaclesOf(const PlavoxScene& scene)
{
  std::vector<Obstacle> out;
  for (const PlavoxSceneItem& it : scene.items)
  {
    if (it.type != PlavoxSceneItem::kPath || it.points.size() < 2)
      continue;
    // what the background colour paints is not seen
    if ((it.colour & 0xFFFFFF) == (scene.background & 0xFFFFFF))
      continue;
    Obstacle o;
    o.face = it.filled && it.points.size() >= 3;
    o.owner = it.owner;
    o.ownTextFree = it.ownLinesFree;
    o.points = it.points;
    o.closed = it.closed;
    o.x1 = o.x2 = it.points[0].x;
    o.y1 = o.y2 = it.points[0].y;
    for (const PlavoxPoint& p : it.points)
    {
      o.x1 = std::min(o.x1, p.x), o.x2 = std::max(o.x2, p.x);
      o.y1 = std::min(o.y1, p.y), o.y2 = std::max(o.y2, p.y);
    }
    out.push_back(std::move(o));
  }
  return out;
}

// The same text drawn twice at one place (to stand out) is one text.
bool SameText(const PlavoxSceneItem& a, const PlavoxSceneItem& b)
{
  return a.text == b.text && std::fabs(a.x - b.x) < 0.5 && std::fabs(a.y - b.y) < 0.5 &&
         std::fabs(a.height - b.height) < 0.5 && std::fabs(a.angle - b.angle) < 0.5;
}

bool IsText(const PlavoxSceneItem& t) { return t.type == PlavoxSceneItem::kText && !t.text.empty() && t.height > 0; }

bool Inside(const Box& b, double width, double height)
{
  return std::all_of(b.c, b.c + 4, [&](const PlavoxPoint& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height;
  });
}

// A text moved by d whose box still touches its own place but for half a text height reads as
// where it was drawn: it needs no leader.
bool NextToOwnPlace(const PlavoxSceneItem& t, const PlavoxPoint& d)
{
  const double a = t.angle * kPi / 180.0;
  const PlavoxPoint u{std::cos(a), -std::sin(a)}, v{-std::sin(a), -std::cos(a)};
  double below = 0, above = 0;
  GlyphExtent(t.text, below, above);
  const double along = std::fabs(d.x * u.x + d.y * u.y) - std::max(t.width, 0.0);
  const double across = std::fabs(d.x * v.x + d.y * v.y) - (below + above) * t.height;
  return along <= 0.5 * t.height && across <= 0.5 * t.height;
}

// A dimension text moved by d that still stands along its own dimension line (its middle within
// a text height and a half across the line, within or beyond its ends) reads with that line: a
// leader there would run along the line itself.
bool AlongItsOwnLine(const PlavoxSceneItem& t, const PlavoxPoint& d)
{
  if (t.span.size() != 3)
    return false;
  const PlavoxPoint& a = t.span[0];
  const PlavoxPoint& b = t.span[1];
  const double l = std::hypot(b.x - a.x, b.y - a.y);
  if (l <= 1e-9)
    return false;
  const Box now = BoxOf(t, d.x, d.y);
  const PlavoxPoint m{(now.c[0].x + now.c[2].x) / 2, (now.c[0].y + now.c[2].y) / 2};
  const double across = std::fabs((m.x - a.x) * (b.y - a.y) - (m.y - a.y) * (b.x - a.x)) / l;
  return across <= 1.5 * t.height;
}

// The leader from the point the text labels (where it has none: the middle of the own place's
// edge nearest to the new box) to the nearest corner of the new box.
PlavoxSceneItem Leader(const PlavoxSceneItem& t, const PlavoxPoint& d)
{
  const Box own = BoxOf(t), now = BoxOf(t, d.x, d.y);
  const PlavoxPoint target{(now.c[0].x + now.c[2].x) / 2, (now.c[0].y + now.c[2].y) / 2};
  PlavoxPoint from = own.c[0];
  for (int i = 0; i < 4; ++i)
  {
    const PlavoxPoint m{(own.c[i].x + own.c[(i + 1) % 4].x) / 2, (own.c[i].y + own.c[(i + 1) % 4].y) / 2};
    if (i == 0 || std::hypot(m.x - target.x, m.y - target.y) < std::hypot(from.x - target.x, from.y - target.y))
      from = m;
  }
  if (!t.anchor.empty())
    from = t.anchor.front();
  PlavoxPoint to = now.c[0];
  for (const PlavoxPoint& c : now.c)
    if (std::hypot(c.x - from.x, c.y - from.y) < std::hypot(to.x - from.x, to.y - from.y))
      to = c;
  PlavoxSceneItem leader;
  leader.colour = t.colour;
  leader.penWidth = 0.5;
  leader.owner = t.owner;
  leader.ownLinesFree = true;
  leader.points = {from, to};
  return leader;
}

// Where along a line the middle of a text may stand (a text of a dimension chain keeps the order
// of the chain's spans): its projection on the axis within lo..hi.
struct Window
{
  bool set = false;
  PlavoxPoint axis{1, 0};
  double lo = -1e300, hi = 1e300;
  bool Holds(const Box& b) const
  {
    const double m = ((b.c[0].x + b.c[2].x) * axis.x + (b.c[0].y + b.c[2].y) * axis.y) / 2;
    return !set || (m >= lo - 0.5 && m <= hi + 0.5);
  }
};

// The steps of the search for a free place: rows across a text (0.6 text heights each) and steps
// along it (half a text height or a quarter of its width), up to 24 each way, nearest first.
struct Step
{
  int across, along;
};
const std::vector<Step>& Steps()
{
  static const std::vector<Step> steps = [] {
    constexpr int kFar = 24;
    std::vector<Step> out;
    for (int i = -kFar; i <= kFar; ++i)
      for (int j = -kFar; j <= kFar; ++j)
        if (i != 0 || j != 0)
          out.push_back({i, j});
    // a row weighs 0.6, a step 0.5: the distances of the places as a text of one height sees them
    const auto weight = [](const Step& s) { return 0.36 * s.across * s.across + 0.25 * s.along * s.along; };
    std::stable_sort(out.begin(), out.end(), [&](const Step& x, const Step& y) { return weight(x) < weight(y); });
    return out;
  }();
  return steps;
}

class Placer
{
public:
  Placer(const PlavoxScene& scene, bool facesTaken)
      : m_scene(scene), m_obstacles(ObstaclesOf(scene)), m_facesTaken(facesTaken)
  {
  }

  // A line (faces false) or face (faces true) of another item meets the text moved by (dx, dy).
  bool On(const PlavoxSceneItem& t, double dx, double dy, bool faces) const
  {
    const Box b = LineRoom(t, dx, dy);
    return std::any_of(m_obstacles.begin(), m_obstacles.end(), [&](const Obstacle& o) {
      const bool own = t.owner >= 0 && o.owner == t.owner && (t.ownLinesFree || o.ownTextFree);
      return o.face == faces && !own && Meets(o, b);
    });
  }
  bool OnText(const PlavoxSceneItem& t, double dx, double dy) const
  {
    const Box b = TextRoom(t, dx, dy);
    return std::any_of(m_placed.begin(), m_placed.end(), [&](const Box& p) { return Overlap(b, p); });
  }
  bool InPicture(const PlavoxSceneItem& t, double dx, double dy) const
  {
    return Inside(BoxOf(t, dx, dy), m_scene.width, m_scene.height);
  }
  // Where the drawing put it: inside the picture, clear of texts and lines, and of faces where
  // they count: in 3D pictures, and for the labels of arrows, leaders and loads, which belong
  // beside the members.
  bool Free(const PlavoxSceneItem& t, double dx, double dy) const
  {
    return InPicture(t, dx, dy) && !OnText(t, dx, dy) && !On(t, dx, dy, false) &&
           !((m_facesTaken || t.offFaces) && On(t, dx, dy, true));
  }
  void Place(const PlavoxSceneItem& t, double dx, double dy) { m_placed.push_back(TextRoom(t, dx, dy)); }
  // A leader line would cross a text placed before.
  bool LeaderOnText(const PlavoxSceneItem& leader) const
  {
    const PlavoxPoint seg[2] = {leader.points[0], leader.points[1]};
    return std::any_of(m_placed.begin(), m_placed.end(), [&](const Box& p) { return Convex(p.c, 4, seg, 2); });
  }
  void AddLeader(const PlavoxSceneItem& leader)
  {
    Obstacle o;
    o.owner = leader.owner;
    o.ownTextFree = true;
    o.points = leader.points;
    o.x1 = std::min(o.points[0].x, o.points[1].x), o.x2 = std::max(o.points[0].x, o.points[1].x);
    o.y1 = std::min(o.points[0].y, o.points[1].y), o.y2 = std::max(o.points[0].y, o.points[1].y);
    m_obstacles.push_back(std::move(o));
  }

  // The place of a text whose own place is taken: (dx, dy) and whether it needs a leader.
  PlavoxPoint Search(const PlavoxSceneItem& t, bool& leader, const Window& window) const
  {
    leader = false;
    for (const PlavoxPoint& p : t.places)
    {
      const double dx = p.x - t.x, dy = p.y - t.y;
      if (Free(t, dx, dy) && window.Holds(BoxOf(t, dx, dy)))
        return {dx, dy};
    }
    // a dimension text wider than its span stands over it where nothing else is there
    if (t.overflows && Free(t, 0, 0))
      return {0, 0};
    leader = true;
    // Places in rows across the text's direction and steps along it, nearest first. The best
    // place is inside the picture and clear of texts, lines and faces; the nearest one over a
    // face (a 2D picture's member; in 3D only when none further out is clear), else on a line,
    // else beyond the picture's edge is kept in case none is. A place on a text never serves.
    const double a = t.angle * kPi / 180.0;
    const PlavoxPoint u{std::cos(a), -std::sin(a)}, v{-std::sin(a), -std::cos(a)};
    // (a tiny text steps at least 3 pixels, so that it gets clear of a line's width)
    const double across = std::max(0.6 * t.height, 3.0), along = std::max({0.25 * t.width, 0.5 * t.height, 3.0});
    enum { kOverFace = 0, kOnLine = 1, kOutside = 2 };
    bool have[3] = {false, false, false};
    PlavoxPoint kept[3];
    const double nearby = 12 * across;
    for (const Step& step : Steps())
    {
      const double r = step.across * across, s = step.along * along;
      if (have[kOverFace] && !m_facesTaken && std::hypot(r, s) > nearby)
        return kept[kOverFace];
      const PlavoxPoint d{v.x * r + u.x * s, v.y * r + u.y * s};
      if (!window.Holds(BoxOf(t, d.x, d.y)) || OnText(t, d.x, d.y) ||
          (!NextToOwnPlace(t, d) && LeaderOnText(Leader(t, d))))
        continue;
      const int level = !InPicture(t, d.x, d.y)      ? kOutside
                        : On(t, d.x, d.y, false) ? kOnLine
                        : On(t, d.x, d.y, true)  ? kOverFace
                                                 : -1;
      if (level < 0)
        return d;
      if (!have[level])
        have[level] = true, kept[level] = d;
    }
    for (int level : {kOverFace, kOnLine, kOutside})
      if (have[level])
        return kept[level];
    // nothing near is free: beside everything placed, below the lowest text
    double lowest = t.y;
    for (const Box& p : m_placed)
      lowest = std::max(lowest, p.y2);
    return {0, lowest - t.y + 1.2 * t.height};
  }

private:
  const PlavoxScene& m_scene;
  std::vector<Obstacle> m_obstacles;
  bool m_facesTaken;
  std::vector<Box> m_placed;
};

// The reading direction of a text in device space (y down).
PlavoxPoint Along(const PlavoxSceneItem& t)
{
  const double a = t.angle * kPi / 180.0;
  return {std::cos(a), -std::sin(a)};
}

double Dot(const PlavoxPoint& a, const PlavoxPoint& b) { return a.x * b.x + a.y * b.y; }
double Cross(const PlavoxPoint& a, const PlavoxPoint& b) { return a.x * b.y - a.y * b.x; }
PlavoxPoint Minus(const PlavoxPoint& a, const PlavoxPoint& b) { return {a.x - b.x, a.y - b.y}; }

// Where a dimension text stands off its line: from the middle of the line to the middle of its
// centred baseline.
PlavoxPoint Rise(const PlavoxSceneItem& t)
{
  const PlavoxPoint u = Along(t);
  const PlavoxPoint& a = t.span[0];
  const PlavoxPoint& b = t.span[1];
  const PlavoxPoint& c = t.span[2];
  return {c.x + u.x * t.width / 2 - (a.x + b.x) / 2, c.y + u.y * t.width / 2 - (a.y + b.y) / 2};
}

// Two dimension texts of one chain: their lines parallel on one straight line, meeting or
// overlapping, their texts on one side of it (a pixel's tolerance).
bool OneChain(const PlavoxSceneItem& p, const PlavoxSceneItem& q)
{
  const PlavoxPoint u = Along(p), w = Along(q);
  if (std::fabs(Cross(u, w)) > 1e-3)
    return false;
  const PlavoxPoint& a = p.span[0];
  if (std::fabs(Cross(Minus(q.span[0], a), u)) > 1.0 || std::fabs(Cross(Minus(q.span[1], a), u)) > 1.0 ||
      std::fabs(Cross(Minus(p.span[1], a), u)) > 1.0)
    return false;
  const double p1 = std::min(Dot(p.span[0], u), Dot(p.span[1], u)), p2 = std::max(Dot(p.span[0], u), Dot(p.span[1], u));
  const double q1 = std::min(Dot(q.span[0], u), Dot(q.span[1], u)), q2 = std::max(Dot(q.span[0], u), Dot(q.span[1], u));
  if (q1 > p2 + 1.0 || q2 < p1 - 1.0)
    return false;
  const PlavoxPoint rp = Rise(p), rq = Rise(q);
  return Dot(Minus(rp, PlavoxPoint{u.x * Dot(rp, u), u.y * Dot(rp, u)}),
             Minus(rq, PlavoxPoint{u.x * Dot(rq, u), u.y * Dot(rq, u)})) > 0;
}

// The dimension texts of a chain keep the order of their spans. A text too wide for its span
// leaves it on the chain's own side: beyond the chain's first end for its first span, beyond its
// last end for its last span, over its own span for one between (where the neighbours' extension
// lines leave room, else a row further out); rows further out from the line serve where that
// place is taken. Wherever a chain's text goes, its middle stays within its own window along the
// chain: over its span, or beyond the chain's end it left by.
std::vector<Window> OrderChains(PlavoxScene& scene)
{
  std::vector<Window> windows(scene.items.size());
  std::vector<std::size_t> dims;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
    if (IsText(scene.items[i]) && scene.items[i].span.size() == 3)
      dims.push_back(i);
  std::vector<std::size_t> root(dims.size());
  for (std::size_t i = 0; i < root.size(); ++i)
    root[i] = i;
  const auto find = [&](std::size_t i) {
    while (root[i] != i)
      i = root[i] = root[root[i]];
    return i;
  };
  for (std::size_t p = 0; p < dims.size(); ++p)
    for (std::size_t q = p + 1; q < dims.size(); ++q)
      if (OneChain(scene.items[dims[p]], scene.items[dims[q]]))
        root[find(q)] = find(p);
  for (std::size_t r = 0; r < dims.size(); ++r)
  {
    if (find(r) != r)
      continue;
    std::vector<std::size_t> chain;
    for (std::size_t i = 0; i < dims.size(); ++i)
      if (find(i) == r)
        chain.push_back(dims[i]);
    if (chain.size() < 2)
      continue;
    const PlavoxPoint u = Along(scene.items[chain[0]]);
    const auto middle = [&](std::size_t i) {
      const PlavoxSceneItem& t = scene.items[i];
      return (Dot(t.span[0], u) + Dot(t.span[1], u)) / 2;
    };
    std::stable_sort(chain.begin(), chain.end(), [&](std::size_t i, std::size_t j) { return middle(i) < middle(j); });
    const auto from = [&](std::size_t i) { return std::min(Dot(scene.items[i].span[0], u), Dot(scene.items[i].span[1], u)); };
    const auto to = [&](std::size_t i) { return std::max(Dot(scene.items[i].span[0], u), Dot(scene.items[i].span[1], u)); };
    for (std::size_t k = 0; k < chain.size(); ++k)
    {
      PlavoxSceneItem& t = scene.items[chain[k]];
      const PlavoxPoint& a = t.span[0];
      const PlavoxPoint& b = t.span[1];
      const double length = std::hypot(b.x - a.x, b.y - a.y), h = t.height, w = t.width;
      Window& window = windows[chain[k]];
      window.set = true;
      window.axis = u;
      window.lo = from(chain[k]);
      window.hi = to(chain[k]);
      if (w + 0.1 * h <= length)
        continue;
      if (k == 0)
        window.lo = -1e300, window.hi = from(chain[0]);
      else if (k + 1 == chain.size())
        window.lo = to(chain[k]), window.hi = 1e300;
      const PlavoxPoint rise = Rise(t);
      PlavoxPoint out = Minus(rise, PlavoxPoint{u.x * Dot(rise, u), u.y * Dot(rise, u)});
      const double lo = std::hypot(out.x, out.y);
      out = lo > 1e-9 ? PlavoxPoint{out.x / lo, out.y / lo} : PlavoxPoint{u.y, -u.x};
      const bool forward = Dot(Minus(b, a), u) >= 0;
      const PlavoxPoint& first = forward ? a : b;
      const PlavoxPoint& last = forward ? b : a;
      PlavoxPoint own = t.span[2];
      if (k == 0)
        own = {first.x - u.x * (0.5 * h + w) + rise.x, first.y - u.y * (0.5 * h + w) + rise.y};
      else if (k + 1 == chain.size())
        own = {last.x + u.x * 0.5 * h + rise.x, last.y + u.y * 0.5 * h + rise.y};
      t.x = own.x;
      t.y = own.y;
      t.places.clear();
      for (int row = 1; row <= 3; ++row)
        t.places.push_back({own.x + out.x * 1.2 * h * row, own.y + out.y * 1.2 * h * row});
      t.overflows = k > 0 && k + 1 < chain.size();
    }
  }
  return windows;
}

} // namespace

void PlavoxSeparateTexts(PlavoxScene& scene, bool facesTaken)
{
  const std::vector<Window> windows = OrderChains(scene);
  Placer placer(scene, facesTaken);
  // The texts once each (a copy drawn onto a text follows it); the first pass places those whose
  // own place is free.
  std::vector<std::size_t> texts;
  std::vector<std::size_t> copyOf(scene.items.size(), SIZE_MAX);
  for (std::size_t i = 0; i < scene.items.size(); ++i)
  {
    if (!IsText(scene.items[i]))
      continue;
    const auto first = std::find_if(texts.begin(), texts.end(),
                                    [&](std::size_t k) { return SameText(scene.items[k], scene.items[i]); });
    if (first != texts.end())
      copyOf[i] = *first;
    else
      texts.push_back(i);
  }
  // Texts with further places yield to those without: the free-standing ones first.
  std::stable_partition(texts.begin(), texts.end(), [&](std::size_t i) { return scene.items[i].places.empty(); });
  std::vector<std::size_t> later;
  for (std::size_t i : texts)
  {
    const PlavoxSceneItem& t = scene.items[i];
    if (!t.overflows && placer.Free(t, 0, 0))
      placer.Place(t, 0, 0);
    else
      later.push_back(i);
  }
  std::vector<PlavoxPoint> moved(scene.items.size(), PlavoxPoint{0, 0});
  std::vector<PlavoxSceneItem> leaders;
  for (std::size_t i : later)
  {
    PlavoxSceneItem& t = scene.items[i];
    bool leader = false;
    const PlavoxPoint d = placer.Search(t, leader, windows[i]);
    placer.Place(t, d.x, d.y);
    if (leader && !NextToOwnPlace(t, d) && !(facesTaken && AlongItsOwnLine(t, d)))
    {
      leaders.push_back(Leader(t, d));
      placer.AddLeader(leaders.back());
    }
    moved[i] = d;
  }
  // Shapes first, then the leaders, then the texts over them all.
  std::vector<PlavoxSceneItem> shapes, words;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
  {
    PlavoxSceneItem& it = scene.items[i];
    if (it.type != PlavoxSceneItem::kText)
    {
      shapes.push_back(std::move(it));
      continue;
    }
    const PlavoxPoint d = moved[copyOf[i] != SIZE_MAX ? copyOf[i] : i];
    it.x += d.x;
    it.y += d.y;
    words.push_back(std::move(it));
  }
  shapes.insert(shapes.end(), std::make_move_iterator(leaders.begin()), std::make_move_iterator(leaders.end()));
  shapes.insert(shapes.end(), std::make_move_iterator(words.begin()), std::make_move_iterator(words.end()));
  scene.items = std::move(shapes);
}

std::vector<std::pair<std::size_t, std::size_t>> PlavoxOverlappingTexts(const PlavoxScene& scene)
{
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
  {
    const PlavoxSceneItem& a = scene.items[i];
    if (!IsText(a))
      continue;
    for (std::size_t j = i + 1; j < scene.items.size(); ++j)
    {
      const PlavoxSceneItem& b = scene.items[j];
      if (IsText(b) && !SameText(a, b) && Overlap(BoxOf(a), BoxOf(b)))
        out.emplace_back(i, j);
    }
  }
  return out;
}

std::vector<std::size_t> PlavoxTextsOnLines(const PlavoxScene& scene, bool facesTaken)
{
  const Placer placer(scene, facesTaken);
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
    if (IsText(scene.items[i]) && (placer.On(scene.items[i], 0, 0, false) || (facesTaken && placer.On(scene.items[i], 0, 0, true))))
      out.push_back(i);
  return out;
}

std::vector<PlavoxPoint> PlavoxTextBox(const PlavoxSceneItem& text)
{
  const Box b = BoxOf(text);
  return std::vector<PlavoxPoint>(b.c, b.c + 4);
}
