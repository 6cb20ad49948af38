// The named bitmaps of the pictures, drawn on first request and kept. Support symbols are drawn
// in a local frame (u across, v from the node outwards) that each number maps into its box the
// way the pictures place it: below the node, above it, left or right of it, or centred on it.
#include "jaspen.h"
#include "jaspen_canvas.h"

#include <cmath>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>

namespace
{
using jaspen::Canvas;
using jaspen::Pt;

constexpr int kSymbol = 64;
constexpr std::uint32_t kBlack = 0x000000, kWhite = 0xFFFFFF;
constexpr double kLine = 3.0, kThin = 1.6;

// Where the node sits in the box and which way the symbol grows from it.
enum class Frame
{
  Down,       // node at the top centre, symbol below
  Up,         // node at the bottom centre, symbol above
  Left,       // node at the right middle, symbol to its left
  Right,      // node at the left middle, symbol to its right
  CentreDown, // node at the centre, symbol below it
  CentreUp    // node at the centre, symbol above it
};

struct Symbol
{
  Canvas& c;
  Frame frame;
  double v0 = 0.0, vScale = 1.0; // the part of the frame left after a spring

  Pt P(double u, double v) const
  {
    v = v0 + v * vScale;
    const double s = kSymbol;
    switch (frame)
    {
    case Frame::Down: return {u * s, v * s};
    case Frame::Up: return {u * s, (1 - v) * s};
    case Frame::Left: return {(1 - v) * s, u * s};
    case Frame::Right: return {v * s, u * s};
    case Frame::CentreDown: return {u * s, (0.5 + v * 0.5) * s};
    case Frame::CentreUp: return {u * s, (0.5 - v * 0.5) * s};
    }
    return {0, 0};
  }
  void Line(double u1, double v1, double u2, double v2, double t = kLine) { c.Line(P(u1, v1), P(u2, v2), t, kBlack); }
  // A ground line at v with short hatch strokes beyond it.
  void Ground(double v, double depth = 0.18)
  {
    Line(0.06, v, 0.94, v);
    for (double u = 0.14; u <= 0.95; u += 0.13)
      Line(u, v, u - 0.12, v + depth, kThin);
  }
  void Triangle(double base)
  {
    const std::vector<Pt> t = {P(0.5, 0.06), P(0.24, base), P(0.76, base)};
    c.FillPolygon(t, kWhite);
    c.Polyline({t[0], t[1], t[2], t[0]}, kLine, kBlack);
    c.FillCircle(P(0.5, 0.06), 3.2, kBlack);
  }
  void Pin()
  {
    Triangle(0.56);
    Ground(0.56);
  }
  void Roller()
  {
    Triangle(0.5);
    Ground(0.66);
  }
  void Clamp()
  {
    Line(0.5, 0.0, 0.5, 0.2);
    Ground(0.2, 0.25);
  }
  void SlidingClamp()
  {
    Line(0.5, 0.0, 0.5, 0.2);
    Line(0.06, 0.2, 0.94, 0.2);
    Ground(0.36, 0.22);
  }
  void Block()
  {
    const std::vector<Pt> b = {P(0.3, 0.0), P(0.7, 0.0), P(0.7, 0.42), P(0.3, 0.42)};
    c.FillPolygon(b, kBlack);
    Ground(0.42);
  }
  void SlidingBlock()
  {
    const std::vector<Pt> b = {P(0.3, 0.0), P(0.7, 0.0), P(0.7, 0.36), P(0.3, 0.36)};
    c.FillPolygon(b, kBlack);
    Line(0.06, 0.36, 0.94, 0.36);
    Ground(0.52);
  }
  // A coil spring from the node over the first part of the frame; the rest takes the symbol.
  void Spring()
  {
    std::vector<Pt> z = {P(0.5, 0.0), P(0.5, 0.05)};
    for (int i = 0; i < 6; ++i)
      z.push_back(P(i % 2 ? 0.32 : 0.68, 0.08 + 0.05 * i));
    z.push_back(P(0.5, 0.38));
    z.push_back(P(0.5, 0.42));
    c.Polyline(z, kThin + 0.6, kBlack);
    v0 = 0.42;
    vScale = 0.58;
  }
};

// The base symbols 1 to 12 of the support table and how each is drawn.
bool DrawBase(Symbol& s, int base)
{
  switch (base)
  {
  case 1: s.Pin(); return true;
  case 2: s.Roller(); return true;
  case 3: case 4: s.Clamp(); return true;
  case 5: case 6: s.SlidingClamp(); return true;
  case 7: s.Block(); return true;
  case 8: s.SlidingBlock(); return true;
  case 9: case 11: s.Pin(); return true;
  case 10: case 12: s.Clamp(); return true;
  default: return false;
  }
}

// The frame of a support number: 1xx on a horizontal member, 2xx on a vertical one.
bool SupportFrame(int number, Frame& frame, int& base, bool& spring)
{
  const int family = number / 100, rest = number % 100;
  spring = rest > 50;
  base = spring ? rest - 50 : rest;
  if (family == 1)
  {
    if (base < 1 || base > 12 || (spring && base > 8))
      return false;
    switch (base)
    {
    case 3: case 5: frame = Frame::Left; break;
    case 4: case 6: frame = Frame::Right; break;
    case 9: case 10: frame = Frame::Up; break;
    default: frame = Frame::Down; break;
    }
    return true;
  }
  if (family == 2)
  {
    if (base < 2 || base > 8)
      return false;
    switch (base)
    {
    case 3: case 5: frame = Frame::CentreDown; break;
    case 4: case 6: frame = Frame::CentreUp; break;
    default: frame = Frame::Right; break;
    }
    return true;
  }
  return false;
}

bool DrawSupport(int number, Canvas& c)
{
  Frame frame;
  int base;
  bool spring;
  if (!SupportFrame(number, frame, base, spring))
    return false;
  Symbol s{c, frame};
  if (spring)
    s.Spring();
  return DrawBase(s, base);
}

void DrawSettlement(Canvas& c)
{
  // The support's old place (thin, broken) and the settled ground with the arrow between.
  for (double x = 4; x < 60; x += 10)
    c.Line({x, 14}, {x + 6, 14}, kThin, kBlack);
  c.Line({32, 6}, {32, 44}, kLine, kBlack);
  c.FillPolygon({{22, 38}, {42, 38}, {32, 50}}, kBlack);
  c.Line({4, 52}, {60, 52}, kLine, kBlack);
  for (double x = 10; x <= 60; x += 8)
    c.Line({x, 52}, {x - 7, 62}, kThin, kBlack);
}

void DrawHinge(Canvas& c)
{
  c.FillCircle({16, 16}, 12, kWhite);
  c.Circle({16, 16}, 11, 3, kBlack);
}

void DrawBeddingSpring(Canvas& c)
{
  std::vector<Pt> z = {{16, 0}, {16, 4}};
  for (int i = 0; i < 6; ++i)
    z.push_back({i % 2 ? 8.0 : 24.0, 6.0 + 3.5 * i});
  z.push_back({16, 26});
  z.push_back({16, 28});
  c.Polyline(z, 1.8, kBlack);
  c.Line({4, 29}, {28, 29}, 2.4, kBlack);
}

void DrawSectionCut(Canvas& c)
{
  // Two short strokes across a column stub: the column continues beyond the picture.
  c.Line({4, 22}, {20, 6}, 3, kBlack);
  c.Line({12, 26}, {28, 10}, 3, kBlack);
}

void DrawPattern(Canvas& c, std::uint32_t back, std::uint32_t stroke)
{
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      c.Set(x, y, (x + y) % 8 == 0 ? stroke : back);
}

void DrawTimberRectangle(Canvas& c)
{
  for (int y = 0; y < c.Height(); ++y)
    for (int x = 0; x < c.Width(); ++x)
      c.Set(x, y, 0xE6C38A);
  // Growth rings about a pith below the section.
  for (double r = 12; r < 110; r += 9)
    c.Circle({32, 84}, r, 1.4, 0xA0723A);
}

void DrawTimberCircle(Canvas& c)
{
  c.FillCircle({32, 32}, 31, 0xE6C38A);
  for (double r = 5; r < 31; r += 6)
    c.Circle({32, 32}, r, 1.4, 0xA0723A);
  c.Circle({32, 32}, 30.5, 1.8, 0x6E4A20);
}

// Draws the bitmap of that name into a new canvas; false for a name the library lacks.
bool Draw(const std::string& name, std::unique_ptr<Canvas>& out)
{
  static const char kSupport[] = "BITMAP_AUFL";
  if (name.compare(0, sizeof kSupport - 1, kSupport) == 0)
  {
    const std::string digits = name.substr(sizeof kSupport - 1);
    if (digits.empty() || digits.size() > 3 || digits.find_first_not_of("0123456789") != std::string::npos)
      return false;
    out = std::make_unique<Canvas>(kSymbol, kSymbol);
    return DrawSupport(std::stoi(digits), *out);
  }
  static const std::map<std::string, std::pair<int, std::function<void(Canvas&)>>> kNamed = {
      {"BITMAP_SENKUNG", {64, DrawSettlement}},
      {"BITMAP_GELE", {32, DrawHinge}},
      {"BITMAP_ELBA_FEDER", {32, DrawBeddingSpring}},
      {"BITMAP_SCHNITTH", {32, DrawSectionCut}},
      {"BITMAP_BRUSH_STAHL", {8, [](Canvas& c) { DrawPattern(c, 0xC8D2E6, 0x000099); }}},
      {"BITMAP_BRUSH_HOLZ", {8, [](Canvas& c) { DrawPattern(c, 0xE6C38A, 0xA0723A); }}},
      {"BITMAP_HOLZ_QUER_RECHTECK", {64, DrawTimberRectangle}},
      {"BITMAP_HOLZ_QUER_KREIS", {64, DrawTimberCircle}},
  };
  auto it = kNamed.find(name);
  if (it == kNamed.end())
    return false;
  out = std::make_unique<Canvas>(it->second.first, it->second.first);
  it->second.second(*out);
  return true;
}

std::mutex g_mutex;
std::map<std::string, std::unique_ptr<Canvas>>& Cache()
{
  // An object of the library, not of the heap: it goes with the library when it is unloaded.
  static std::map<std::string, std::unique_ptr<Canvas>> cache;
  return cache;
}
}

extern "C" int OstrelBitmapResource(const char* name, int* width, int* height, std::uint32_t* pixels, int capacity)
{
  if (!name || !width || !height)
    return 0;
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = Cache().find(name);
  if (it == Cache().end())
  {
    std::unique_ptr<Canvas> canvas;
    if (!Draw(name, canvas) || !canvas)
      return 0;
    it = Cache().emplace(name, std::move(canvas)).first;
  }
  const Canvas& c = *it->second;
  *width = c.Width();
  *height = c.Height();
  if (pixels && capacity >= c.Width() * c.Height())
    std::memcpy(pixels, c.Pixels().data(), c.Pixels().size() * sizeof(std::uint32_t));
  return 1;
}
