// PlavoxSeparateTexts: no two texts of one picture run into each other. Texts are taken in the
// order they were drawn; one whose box meets a text already placed moves to the nearest free
// place in rows beside it (across its direction first, then along it) and gets a thin leader
// line from the middle of its own place to the nearest corner of where it now stands.
#include "PlavoxRender.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
constexpr double kPi = 3.14159265358979323846;

struct Box
{
  PlavoxPoint c[4];
};

// The box of a text in device space (y down): from its baseline start along its direction for
// its width, upwards (against device y, turned with the text) for its height.
Box BoxOf(const PlavoxSceneItem& t, double dx = 0, double dy = 0)
{
  const double a = t.angle * kPi / 180.0;
  const PlavoxPoint u{std::cos(a), -std::sin(a)}, v{-std::sin(a), -std::cos(a)};
  // a glyph box a little inside the em box, so that texts set one line apart do not count
  const double h0 = -0.15 * t.height, h1 = 0.8 * t.height, w = std::max(t.width, 0.0);
  const PlavoxPoint o{t.x + dx, t.y + dy};
  Box b;
  b.c[0] = {o.x + u.x * 0 + v.x * h0, o.y + u.y * 0 + v.y * h0};
  b.c[1] = {o.x + u.x * w + v.x * h0, o.y + u.y * w + v.y * h0};
  b.c[2] = {o.x + u.x * w + v.x * h1, o.y + u.y * w + v.y * h1};
  b.c[3] = {o.x + v.x * h1, o.y + v.y * h1};
  return b;
}

// Separating axes of two convex quadrilaterals; touching is no overlap.
bool Overlap(const Box& a, const Box& b)
{
  for (const Box* p : {&a, &b})
    for (int i = 0; i < 4; ++i)
    {
      const PlavoxPoint e{p->c[(i + 1) % 4].x - p->c[i].x, p->c[(i + 1) % 4].y - p->c[i].y};
      const PlavoxPoint n{-e.y, e.x};
      if (std::fabs(n.x) + std::fabs(n.y) < 1e-12)
        continue;
      double a1 = 1e300, a2 = -1e300, b1 = 1e300, b2 = -1e300;
      for (int k = 0; k < 4; ++k)
      {
        const double pa = a.c[k].x * n.x + a.c[k].y * n.y, pb = b.c[k].x * n.x + b.c[k].y * n.y;
        a1 = std::min(a1, pa), a2 = std::max(a2, pa), b1 = std::min(b1, pb), b2 = std::max(b2, pb);
      }
      const double tol = 1e-9 * (std::fabs(a2) + std::fabs(b2) + 1.0);
      if (a2 <= b1 + tol || b2 <= a1 + tol)
        return false;
    }
  return true;
}

bool Free(const Box& b, const std::vector<Box>& placed)
{
  return std::none_of(placed.begin(), placed.end(), [&](const Box& p) { return Overlap(b, p); });
}

// The same text drawn twice at one place (to stand out) is one text.
bool SameText(const PlavoxSceneItem& a, const PlavoxSceneItem& b)
{
  return a.text == b.text && std::fabs(a.x - b.x) < 0.5 && std::fabs(a.y - b.y) < 0.5 &&
         std::fabs(a.height - b.height) < 0.5 && std::fabs(a.angle - b.angle) < 0.5;
}

bool Inside(const Box& b, double width, double height)
{
  return std::all_of(b.c, b.c + 4, [&](const PlavoxPoint& p) {
    return p.x >= 0 && p.y >= 0 && p.x <= width && p.y <= height;
  });
}
} // namespace

void PlavoxSeparateTexts(PlavoxScene& scene)
{
  std::vector<Box> placed;
  std::vector<const PlavoxSceneItem*> placedTexts;
  std::vector<PlavoxSceneItem> leaders;
  for (PlavoxSceneItem& t : scene.items)
  {
    if (t.type != PlavoxSceneItem::kText || t.text.empty() || t.height <= 0)
      continue;
    if (std::any_of(placedTexts.begin(), placedTexts.end(), [&](const PlavoxSceneItem* p) { return SameText(*p, t); }))
      continue;
    placedTexts.push_back(&t);
    const Box own = BoxOf(t);
    if (Free(own, placed))
    {
      placed.push_back(own);
      continue;
    }
    // Rows across the text's direction, nearest first and both sides, then steps along it.
    const double a = t.angle * kPi / 180.0;
    const PlavoxPoint u{std::cos(a), -std::sin(a)}, v{-std::sin(a), -std::cos(a)};
    const double across = 1.0 * t.height, along = std::max(0.5 * t.width, 0.5 * t.height);
    bool moved = false;
    PlavoxPoint best{0, 0};
    for (int ring = 1; ring <= 12 && !moved; ++ring)
      for (int side : {1, -1})
        for (int shift = 0; shift <= ring && !moved; ++shift)
          for (int shiftSide : {1, -1})
          {
            if (shift == 0 && shiftSide < 0)
              continue;
            const double r = side * ring * across, s = shiftSide * shift * along;
            const PlavoxPoint d{v.x * r + u.x * s, v.y * r + u.y * s};
            const Box b = BoxOf(t, d.x, d.y);
            if (Free(b, placed) && (Inside(b, scene.width, scene.height) || !Inside(own, scene.width, scene.height)))
            {
              best = d;
              moved = true;
              break;
            }
          }
    if (!moved)
    {
      // nothing near is free: beside everything placed, below the lowest text
      double lowest = t.y;
      for (const Box& p : placed)
        for (const PlavoxPoint& c : p.c)
          lowest = std::max(lowest, c.y);
      best = {0, lowest - t.y + 1.2 * t.height};
    }
    const Box now = BoxOf(t, best.x, best.y);
    placed.push_back(now);
    // the leader from the middle of the own place's edge nearest to the new box to the nearest
    // corner of the new box
    const PlavoxPoint target{(now.c[0].x + now.c[2].x) / 2, (now.c[0].y + now.c[2].y) / 2};
    PlavoxPoint from = own.c[0];
    for (int i = 0; i < 4; ++i)
    {
      const PlavoxPoint m{(own.c[i].x + own.c[(i + 1) % 4].x) / 2, (own.c[i].y + own.c[(i + 1) % 4].y) / 2};
      if (i == 0 || std::hypot(m.x - target.x, m.y - target.y) < std::hypot(from.x - target.x, from.y - target.y))
        from = m;
    }
    PlavoxPoint to = now.c[0];
    for (const PlavoxPoint& c : now.c)
      if (std::hypot(c.x - from.x, c.y - from.y) < std::hypot(to.x - from.x, to.y - from.y))
        to = c;
    t.x += best.x;
    t.y += best.y;
    PlavoxSceneItem leader;
    leader.colour = t.colour;
    leader.penWidth = 0.5;
    leader.points = {from, to};
    leaders.push_back(std::move(leader));
  }
  scene.items.insert(scene.items.end(), leaders.begin(), leaders.end());
}

std::vector<std::pair<std::size_t, std::size_t>> PlavoxOverlappingTexts(const PlavoxScene& scene)
{
  std::vector<std::pair<std::size_t, std::size_t>> out;
  for (std::size_t i = 0; i < scene.items.size(); ++i)
  {
    const PlavoxSceneItem& a = scene.items[i];
    if (a.type != PlavoxSceneItem::kText || a.text.empty() || a.height <= 0)
      continue;
    for (std::size_t j = i + 1; j < scene.items.size(); ++j)
    {
      const PlavoxSceneItem& b = scene.items[j];
      if (b.type == PlavoxSceneItem::kText && !b.text.empty() && b.height > 0 && !SameText(a, b) &&
          Overlap(BoxOf(a), BoxOf(b)))
        out.emplace_back(i, j);
    }
  }
  return out;
}
