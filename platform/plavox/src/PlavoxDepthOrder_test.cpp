// The depth order of the 3D pictures: a long face behind a short one and two faces crossing in
// depth show as the eye sees them, in the scene the vector pictures (EMF, SVG) draw item by item
// and in the bitmap (BMP).
#include "PlavoxControl.h"
#include "PlavoxDepthOrder.h"
#include "PlavoxRender.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
constexpr long kRed = 0x0000FF, kGreen = 0x00FF00;

// The camera looks along -x (azimuth 0, elevation 0): the picture shows y to the right and z up,
// and a point's depth is its x (larger is nearer).
CPlavoxModel3D ModelLookingAlongMinusX(int width, int height)
{
  CPlavoxModel3D m;
  m.SetClientSize(width, height);
  PlavoxCamera camera;
  camera.azimuth = 0;
  camera.elevation = 0;
  camera.up = 2;
  m.SetCamera(camera);
  m.Invoke(kP3BeginScene, PlavoxArgs().Long(FALSE).Long(TRUE).Long(TRUE));
  m.Invoke(kP3SetBackColour, PlavoxArgs().Long(0xFFFFFF));
  return m;
}

// A quad over y from -w to w and z from z1 to z2, at depth x = a + b z.
void Quad(CPlavoxModel3D& m, long colour, double w, double z1, double z2, double a, double b)
{
  m.Invoke(kP3SetFont, PlavoxArgs().Long(colour).Long(TRUE).Text("Arial").Long(16).Double(0));
  const float p[] = {float(a + b * z1), float(-w), float(z1), float(a + b * z1), float(w), float(z1),
                     float(a + b * z2), float(w), float(z2), float(a + b * z2), float(-w), float(z2)};
  m.Invoke(kP3DrawPolygon, PlavoxArgs().Long(4).Floats(p, 12).Long(TRUE));
}

bool Inside(const std::vector<PlavoxPoint>& poly, double x, double y)
{
  bool in = false;
  for (std::size_t i = 0, j = poly.size() - 1; i < poly.size(); j = i++)
    if ((poly[i].y > y) != (poly[j].y > y) &&
        x < (poly[j].x - poly[i].x) * (y - poly[i].y) / (poly[j].y - poly[i].y) + poly[i].x)
      in = !in;
  return in;
}

// The colour the scene paints last at a device point, as a vector picture draws it.
COLORREF PaintedAt(const PlavoxScene& scene, double x, double y)
{
  COLORREF c = scene.background;
  for (const PlavoxSceneItem& it : scene.items)
    if (it.type == PlavoxSceneItem::kPath && it.filled && Inside(it.points, x, y))
      c = it.colour;
  return c;
}

// The colour of a bitmap's pixel (x right, y down) as red, green, blue.
struct Rgb
{
  int r, g, b;
};
Rgb Pixel(const std::string& bmp, int width, int height, int x, int y)
{
  const std::size_t row = (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4;
  const std::size_t at = 54 + static_cast<std::size_t>(height - 1 - y) * row + static_cast<std::size_t>(x) * 3;
  return {static_cast<unsigned char>(bmp[at + 2]), static_cast<unsigned char>(bmp[at + 1]),
          static_cast<unsigned char>(bmp[at])};
}

struct Probe
{
  int x, y;
  bool green;   // the face seen there: green, else red
};

void ExpectSeen(CPlavoxModel3D& m, int width, int height, const std::vector<Probe>& probes)
{
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  TempFolder dir;
  ASSERT_EQ(m.Invoke(kP3SaveBitmap, PlavoxArgs().Text((dir / "3D.bmp").c_str())), 1.0);
  // the vector pictures draw the scene's items in its order
  ASSERT_TRUE(PlavoxWriteEmf(scene, dir / "3D.emf"));
  ASSERT_TRUE(PlavoxWriteSvg(scene, dir / "3D.svg"));
  const std::string bmp = dir.Read("3D.bmp");
  ASSERT_EQ(bmp.size(), 54 + (static_cast<std::size_t>(width) * 3 + 3) / 4 * 4 * height);
  for (const Probe& p : probes)
  {
    SCOPED_TRACE(std::to_string(p.x) + ", " + std::to_string(p.y));
    const COLORREF v = PaintedAt(scene, p.x + 0.5, p.y + 0.5);
    const Rgb b = Pixel(bmp, width, height, p.x, p.y);
    if (p.green)
    {
      EXPECT_GT(GetGValue(v), GetRValue(v)) << "vector picture";
      EXPECT_GT(b.g, b.r) << "bitmap";
    }
    else
    {
      EXPECT_GT(GetRValue(v), GetGValue(v)) << "vector picture";
      EXPECT_GT(b.r, b.g) << "bitmap";
    }
  }
}

TEST(PlavoxDepthOrder, ALongFaceBehindAShortOneStaysBehind)
{
  // The long red face runs from depth -2 (z = 0) to 8 (z = 10): its mean depth 3 is nearer than
  // the short green face at depth 0 (z from 0 to 1), yet where both show (z up to 1) red lies
  // at depth -2 to -1, behind green.
  // Extents y -1..1, z 0..10 in 100 x 200 pixels: k = min(88 / 2, 176 / 10) = 17.6, the
  // drawing 35.2 x 176 from (32.4, 12). Green's middle (y 0, z 0.5): (50, 12 + 9.5 * 17.6) =
  // (50, 179); red alone at z = 5: (50, 12 + 5 * 17.6) = (50, 100).
  CPlavoxModel3D m = ModelLookingAlongMinusX(100, 200);
  Quad(m, kRed, 1.0, 0.0, 10.0, -2.0, 1.0);
  Quad(m, kGreen, 0.5, 0.0, 1.0, 0.0, 0.0);
  ExpectSeen(m, 100, 200, {{50, 179, true}, {50, 100, false}, {38, 179, false}});
}

TEST(PlavoxDepthOrder, FacesCrossingInDepthEachShowTheirNearPart)
{
  // Red at depth z - 0.5 and green at depth 0.5 - z cross at z = 0.5: above it red is nearer,
  // below it green. Extents y -1..1, z 0..1 in 200 x 100 pixels: k = 88, the drawing from
  // (12, 6). z = 0.75: y = 6 + 0.25 * 88 = 28; z = 0.25: y = 6 + 0.75 * 88 = 72; y 0: x = 100.
  for (const bool redFirst : {true, false})
  {
    SCOPED_TRACE(redFirst ? "red drawn first" : "green drawn first");
    CPlavoxModel3D m = ModelLookingAlongMinusX(200, 100);
    if (redFirst)
      Quad(m, kRed, 1.0, 0.0, 1.0, -0.5, 1.0);
    Quad(m, kGreen, 1.0, 0.0, 1.0, 0.5, -1.0);
    if (!redFirst)
      Quad(m, kRed, 1.0, 0.0, 1.0, -0.5, 1.0);
    ExpectSeen(m, 200, 100, {{100, 28, false}, {100, 72, true}, {40, 20, false}, {160, 80, true}});
  }
}

TEST(PlavoxDepthOrder, CutsAreNoEdges)
{
  // Two squares crossing at right angles along x = 0: one is cut in two, its pieces keep the
  // original edges and mark the cut; a line through both is split at the plane it crosses.
  std::vector<PlavoxDepthPiece> in(3);
  in[0].face = true;
  in[0].points = {{-1, -1, 0}, {1, -1, 0}, {1, 1, 0}, {-1, 1, 0}};
  in[0].source = 0;
  in[1].face = true;
  in[1].points = {{0, -1, -1}, {0, 1, -1}, {0, 1, 1}, {0, -1, 1}};
  in[1].source = 1;
  in[2].points = {{-2, 0.5, 0.5}, {2, 0.5, 0.5}};
  in[2].source = 2;
  const std::vector<PlavoxDepthPiece> out = PlavoxDepthOrder(in);
  int faces = 0, cuts = 0, lines = 0;
  for (const PlavoxDepthPiece& p : out)
  {
    if (!p.face)
    {
      ++lines;
      continue;
    }
    ++faces;
    for (bool e : p.edges)
      cuts += e ? 0 : 1;
  }
  EXPECT_EQ(faces, 3);   // one of the squares in two pieces
  EXPECT_EQ(cuts, 2);    // the cut is an edge of both pieces, drawn by neither
  EXPECT_GE(lines, 2);   // the line split where it crosses a plane
}

} // namespace

namespace
{
// Texts drawn onto one another move apart, each with a leader line to its place where it lands
// away from it.
TEST(PlavoxTexts, OverlappingTextsMoveApartWithALeader)
{
  CPlavoxModel2D m;
  m.SetClientSize(400, 300);
  m.Invoke(kP2SetStyle, PlavoxArgs().Long(0).Long(0).Long(0).Long(FALSE));
  const double xs[] = {0, 100, 100, 0}, ys[] = {0, 0, 60, 60};
  m.Invoke(kP2DrawPolygon, PlavoxArgs().Long(4).Doubles(xs, 4).Doubles(ys, 4));
  // a dimension chain's values run together: "8.4", "6.00" and "5.00" at nearly one place, and a
  // turned text across them
  m.Invoke(kP2DrawText, PlavoxArgs().Double(40).Double(30).Double(0).Double(5).Text("8.4"));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(43).Double(30).Double(0).Double(5).Text("6.00"));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(41).Double(31).Double(0).Double(5).Text("5.00"));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(45).Double(25).Double(90).Double(5).Text("q = 0.65"));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(5).Double(5).Double(0).Double(5).Text("frei"));
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  EXPECT_TRUE(PlavoxOverlappingTexts(scene).empty());
  int texts = 0, leaders = 0;
  for (const PlavoxSceneItem& it : scene.items)
  {
    texts += it.type == PlavoxSceneItem::kText ? 1 : 0;
    leaders += it.type == PlavoxSceneItem::kPath && it.points.size() == 2 && it.penWidth == 0.5 ? 1 : 0;
  }
  EXPECT_EQ(texts, 5);
  // the first text and the free one stay where they were; of the three that move, those that
  // still touch their place but for half a text height need no leader
  const PlavoxView2D view = PlavoxViewOf2D(m);
  const struct
  {
    const char* text;
    double x, y;
  } drawn[] = {{"8.4", 40, 30}, {"6.00", 43, 30}, {"5.00", 41, 31}, {"q = 0.65", 45, 25}, {"frei", 5, 5}};
  int moved = 0;
  for (const auto& d : drawn)
    for (const PlavoxSceneItem& it : scene.items)
      if (it.type == PlavoxSceneItem::kText && it.text == d.text)
      {
        const PlavoxPoint own = view.ToDevice({d.x, d.y});
        moved += std::hypot(it.x - own.x, it.y - own.y) > 1e-9 ? 1 : 0;
      }
  EXPECT_EQ(moved, 3);
  EXPECT_GE(leaders, 1);
  EXPECT_LE(leaders, 3);
  // the first of the crowd keeps its place
  const PlavoxPoint at = view.ToDevice({40, 30});
  bool kept = false;
  for (const PlavoxSceneItem& it : scene.items)
    kept = kept || (it.type == PlavoxSceneItem::kText && it.text == "8.4" && std::fabs(it.x - at.x) < 1e-9 &&
                    std::fabs(it.y - at.y) < 1e-9);
  EXPECT_TRUE(kept);
}
} // namespace
