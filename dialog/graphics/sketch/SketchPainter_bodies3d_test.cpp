#include "SketchPainter.h"

#include "CSBGeometry.h"
#include "sketch3d.h"
#include "sketch3d_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
const XYVector kL = {XY{0, 0}, XY{2, 0}, XY{2, 1}, XY{1, 1}, XY{1, 3}, XY{0, 3}};
}

TEST(Sketch3DBodies, ExtrusionShowsTheOutlineUnmirroredAndIgnoresAClosingPoint)
{
  struct Case
  {
    const char* what;
    XYVector outline;
    double z1, z2;
  };
  XYVector closed = kL;
  closed.push_back(kL.front());
  const Case cases[] = {{"open", kL, 0, -1}, {"closed", closed, 0, -1}, {"heights swapped", kL, -1, 0}};
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.DrawExtrusion3D(&c, k.outline, k.z1, k.z2);
    // Six profile points with x negated for the control's frame, swept from z 0 down to -1.
    ASSERT_EQ(Calls(c, "DefineProfile(5)").size(), 1u) << k.what;
    EXPECT_EQ(Calls(c, "DefineProfile(5)")[0].rfind("DefineProfile(5) 6 ", 0), 0u) << k.what;
    EXPECT_EQ(Calls(c, "DrawBar(6)"), std::vector<std::string>{"DrawBar(6) [0,0,0] [0,0,-1] 1 1 0"}) << k.what;
    const std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
    ASSERT_EQ(faces.size(), 8u) << k.what; // six sides, two ends
    // Every face point has exactly an outline corner's x and y.
    for (const PlavoxItem3D& f : faces)
      for (const PlavoxPoint3& q : f.points)
      {
        bool corner = false;
        for (const XY& o : kL)
          corner = corner || (std::fabs(q.x - o.x) < 1e-6 && std::fabs(q.y - o.y) < 1e-6);
        EXPECT_TRUE(corner) << k.what << " " << q.x << " " << q.y;
      }
    const PlavoxItem3D& end = faces.back();
    ASSERT_EQ(end.points.size(), 6u);
    for (std::size_t i = 0; i < 6; ++i)
    {
      EXPECT_NEAR(end.points[i].x, kL[i].x, 1e-6) << k.what;
      EXPECT_NEAR(end.points[i].y, kL[i].y, 1e-6) << k.what;
      EXPECT_NEAR(end.points[i].z, -1.0, 1e-6) << k.what;
    }
  }
  // Nothing for an empty outline or one whose only point closes on itself.
  CPlavox3D c;
  SketchPainter p;
  p.DrawExtrusion3D(&c, XYVector{}, 0, 1);
  p.DrawExtrusion3D(&c, XYVector{XY{1, 1}}, 0, 1);
  p.DrawExtrusion3D(nullptr, kL, 0, 1);
  EXPECT_TRUE(c.Model().Trace().empty());
}

TEST(Sketch3DBodies, RodProfileFollowsTheFullProfileFlag)
{
  struct Case
  {
    unsigned char full;
    float diameter;
    int segments;
    const char* profile; // start of the DefineProfile line, or "" for nothing drawn
    const char* bar;
  };
  // 28 segments without the flag: 14 points and a negative id; diameter -0.2 counts as 0.2, the
  // first point lying at (r, 0) = (0.1, 0).
  const Case cases[] = {
      {FALSE, 0.2f, 28, "DefineProfile(5) 14 [0.1,0,", "DrawBar(6) [0,0,0] [3,0,0] -1 -1 0"},
      {TRUE, -0.2f, 28, "DefineProfile(5) 28 [0.1,0,", "DrawBar(6) [0,0,0] [3,0,0] 1 1 0"},
      {TRUE, 0.0f, 28, "", ""},
      {FALSE, 0.2f, 1, "", ""},
      {TRUE, 0.2f, 0, "", ""},
  };
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.Style().fullProfile = k.full;
    p.DrawRod3D(&c, MakePoint3D(0, 0, 0), MakePoint3D(3, 0, 0), k.diameter, k.segments);
    if (!*k.profile)
    {
      EXPECT_TRUE(c.Model().Trace().empty()) << k.segments;
      continue;
    }
    ASSERT_EQ(c.Model().Trace().size(), 2u);
    EXPECT_EQ(c.Model().Trace()[0].rfind(k.profile, 0), 0u) << c.Model().Trace()[0];
    EXPECT_EQ(c.Model().Trace()[1], k.bar);
    // The bar is drawn whatever the sign of its id: the sides and the two ends.
    EXPECT_EQ(ItemsOf(c, PlavoxItem3D::kPolygon).size(), static_cast<std::size_t>(k.full ? 30 : 16));
  }
}

TEST(Sketch3DBodies, SupportPlateLiesAcrossTheFirstRestrainedAxis)
{
  struct Case
  {
    int kind;
    XYZ restraints;
    const char* arrow;
    std::size_t faces;
    Bounds3 plate;
  };
  // Symbol size s = 2 at (1, 2, 3): the plate 0.65 s = 1.3 to 0.75 s = 1.5 below the point on the
  // restrained axis, ±0.25 s = ±0.5 across the others.
  const Case cases[] = {
      {1, MakePoint3D(0, 0, 1), "DrawLoadArrow(22) [1,2,3] [0,0,-1] [0,0,0] -2 1", 6,
       {{0.5, 1.5, 1.5}, {1.5, 2.5, 1.7}}},
      {1, MakePoint3D(1, 1, 0), "DrawLoadArrow(22) [1,2,3] [-1,-1,0] [0,0,0] -2 1", 6,
       {{0.5, 0.5, 2.5}, {1.5, 0.7, 3.5}}},
      {1, MakePoint3D(1, 0, 0), "DrawLoadArrow(22) [1,2,3] [-1,0,0] [0,0,0] -2 1", 6,
       {{-0.5, 1.5, 2.5}, {-0.3, 2.5, 3.5}}},
      {2, MakePoint3D(0, 0, 1), "DrawLoadArrow(22) [1,2,3] [0,0,-1] [0,0,0] -2 1", 0, {}},
      {1, MakePoint3D(0, 0, 0), "DrawLoadArrow(22) [1,2,3] [0,0,0] [0,0,0] -2 1", 0, {}},
  };
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.Style().symbolSize = 2.0;
    p.DrawSupport3D(&c, MakePoint3D(1, 2, 3), k.kind, k.restraints);
    EXPECT_EQ(c.Model().Trace()[0], "SetFont(16) 4210880 1 \"Arial\" 16 1"); // the symbol colour 0x4040C0
    EXPECT_EQ(Calls(c, "DrawLoadArrow(22)"), std::vector<std::string>{k.arrow});
    const std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
    ASSERT_EQ(faces.size(), k.faces) << k.arrow;
    if (faces.empty())
      continue;
    const Bounds3 b = BoundsOf(faces);
    EXPECT_NEAR(b.low.x, k.plate.low.x, 1e-6);
    EXPECT_NEAR(b.low.y, k.plate.low.y, 1e-6);
    EXPECT_NEAR(b.low.z, k.plate.low.z, 1e-6);
    EXPECT_NEAR(b.high.x, k.plate.high.x, 1e-6);
    EXPECT_NEAR(b.high.y, k.plate.high.y, 1e-6);
    EXPECT_NEAR(b.high.z, k.plate.high.z, 1e-6);
  }
  CPlavox3D c;
  SketchPainter p;
  p.DrawSupport3D(&c, MakePoint3D(0, 0, 0), 0, MakePoint3D(0, 0, 1));
  EXPECT_TRUE(c.Model().Trace().empty());
}

TEST(Sketch3DBodies, PyramidSquareBarAndPointLists)
{
  CPlavox3D c;
  SketchPainter p;
  // Apex (1, 2, 3), size 2: base corners at y = 0, x and z ±1 about the apex; four triangles.
  p.DrawSupportPyramid3D(&c, MakePoint3D(1, 2, 3), 2.0);
  std::vector<PlavoxItem3D> faces = ItemsOf(c, PlavoxItem3D::kPolygon);
  ASSERT_EQ(faces.size(), 4u);
  for (const PlavoxItem3D& f : faces)
  {
    ASSERT_EQ(f.points.size(), 3u);
    EXPECT_DOUBLE_EQ(f.points[0].y, 2.0);
    EXPECT_DOUBLE_EQ(f.points[1].y, 0.0);
    EXPECT_DOUBLE_EQ(f.points[2].y, 0.0);
  }
  Bounds3 b = BoundsOf(faces);
  EXPECT_DOUBLE_EQ(b.low.x, 0.0);
  EXPECT_DOUBLE_EQ(b.high.z, 4.0);

  // A square of side 0.4 hanging below (1, 2), from z 0.5 to -0.5; nothing with draw FALSE.
  CPlavox3D bar;
  p.DrawSquareBar3D(&bar, 1, 2, 0.5, -0.5, 0.4, FALSE);
  EXPECT_TRUE(bar.Model().Trace().empty());
  p.DrawSquareBar3D(&bar, 1, 2, 0.5, -0.5, 0.4, TRUE);
  b = BoundsOf(ItemsOf(bar, PlavoxItem3D::kPolygon));
  EXPECT_NEAR(b.low.x, 0.8, 1e-6);
  EXPECT_NEAR(b.high.x, 1.2, 1e-6);
  EXPECT_NEAR(b.low.y, 1.6, 1e-6);
  EXPECT_NEAR(b.high.y, 2.0, 1e-6);
  EXPECT_NEAR(b.low.z, -0.5, 1e-6);
  EXPECT_NEAR(b.high.z, 0.5, 1e-6);

  // Segment mode: one line per neighbours, none for one point; polygon mode: one polygon.
  struct Case
  {
    XYZVector points;
    BOOL segments;
    std::size_t lines, polygons;
  };
  const XYZ a = MakePoint3D(0, 0, 0), q = MakePoint3D(1, 0, 0), r = MakePoint3D(1, 1, 0);
  const Case cases[] = {{{a}, TRUE, 0, 0},           {{a, q, r}, TRUE, 2, 0}, {{a, q, r}, FALSE, 0, 1},
                        {{}, FALSE, 0, 0}};
  for (const Case& k : cases)
  {
    CPlavox3D d;
    p.DrawPoints3D(&d, k.points, k.segments);
    EXPECT_EQ(Calls(d, "DrawPolyline(2)").size(), k.lines);
    EXPECT_EQ(Calls(d, "DrawPolygonPtr(3)").size(), k.polygons);
  }
  CPlavox3D d;
  p.DrawPolygons3D(&d, XYZVectorVector{{a, q, r}, {a, r, q}});
  EXPECT_EQ(Calls(d, "DrawPolygonPtr(3)"), (std::vector<std::string>{"DrawPolygonPtr(3) 3 [0,0,0,1,0,0,1,1,0] 1",
                                                                     "DrawPolygonPtr(3) 3 [0,0,0,1,1,0,1,0,0] 1"}));
}

TEST(Sketch3DBodies, GeometryPolygonsAreDrawnByTheirCorners)
{
  CPlavox3D c;
  SketchPainter p;
  CSBPolygon polygon(SBCoordinatePlane(0));
  polygon.m_Vertices.Add(CSBDPunkt(0, 0, 0, 0));
  polygon.m_Vertices.Add(CSBDPunkt(2, 0, 0, 0));
  polygon.m_Vertices.Add(CSBDPunkt(2, 1, 0, 0));
  p.DrawCSBPolygon3D(&c, polygon);
  const double u[] = {0, 1, 1, 0}, v[] = {0, 0, 1, 1};
  p.DrawCSBVieleck3D(&c, CSBVieleck(SBCoordinatePlane(0), u, v, 4));
  EXPECT_EQ(Calls(c, "DrawPolygonPtr(3)"), (std::vector<std::string>{"DrawPolygonPtr(3) 3 [0,0,0,2,0,0,2,1,0] 1",
                                                                     "DrawPolygonPtr(3) 4 [0,0,0,1,0,0,1,1,0,0,1,0] 1"}));
}

TEST(Sketch3DBodies, PointMarksColourTheirAxesAndRestoreTheStyle)
{
  struct Case
  {
    BOOL coloured;
    std::vector<unsigned> colours; // of the x, y and z lines
  };
  const Case cases[] = {{TRUE, {0x4040C0, 0x40C040, 0xC04040}}, {FALSE, {0x123456, 0x123456, 0x123456}}};
  for (const Case& k : cases)
  {
    CPlavox3D c;
    SketchPainter p;
    p.Style().colour = 0x00FF00;
    p.SaveStyle();
    p.Style().colour = 0x0000FF;
    p.DrawPointMark3D(&c, MakePoint3D(1, 2, 3), 1.5, k.coloured, TRUE, 0x123456, "P");
    const std::vector<PlavoxItem3D> lines = ItemsOf(c, PlavoxItem3D::kPolyline);
    ASSERT_EQ(lines.size(), 3u);
    for (int axis = 0; axis < 3; ++axis)
    {
      EXPECT_EQ(lines[axis].colour, k.colours[axis]) << axis;
      // Half-length 1.5 along the axis through the point.
      const double lo[3] = {lines[axis].points[0].x, lines[axis].points[0].y, lines[axis].points[0].z};
      const double hi[3] = {lines[axis].points[1].x, lines[axis].points[1].y, lines[axis].points[1].z};
      const double at[3] = {1, 2, 3};
      for (int i = 0; i < 3; ++i)
      {
        EXPECT_NEAR(lo[i], at[i] - (i == axis ? 1.5 : 0.0), 1e-6);
        EXPECT_NEAR(hi[i], at[i] + (i == axis ? 1.5 : 0.0), 1e-6);
      }
    }
    // The texts: black Arial of the size truncated to 1 and the height s/3 = 0.5.
    const std::vector<std::string> texts = Calls(c, "DrawText(17)");
    EXPECT_EQ(texts, (std::vector<std::string>{"DrawText(17) [1,2,3] \"(1.00,2.00,3.00)\"", "DrawText(17) [1,2,3] \"P\""}));
    const std::vector<std::string> fonts = Calls(c, "SetFont(16)");
    EXPECT_EQ(fonts[fonts.size() - 3], "SetFont(16) 0 1 \"Arial\" 1 0.5");
    // The style of the entry is current again and applied.
    EXPECT_EQ(p.Style().colour, 0x0000FFu);
    EXPECT_EQ(fonts.back(), "SetFont(16) 255 1 \"Arial\" 16 1");
  }

  // Labelled points: size 5 × the text height, coloured axes, colour 0x4040C0, no coordinates.
  CPlavox3D c;
  SketchPainter p;
  p.Style().textHeight = 0.2f;
  p.DrawLabelledPoint3D(&c, MakePoint3D(0, 0, 0), "A");
  EXPECT_EQ(Calls(c, "SetFont(16)")[0], "SetFont(16) 4210880 1 \"Arial\" 16 0.2");
  EXPECT_NEAR(ItemsOf(c, PlavoxItem3D::kPolyline)[0].points[1].x, 1.0, 1e-6);
  EXPECT_EQ(Calls(c, "DrawText(17)"), std::vector<std::string>{"DrawText(17) [0,0,0] \"A\""});
  CPlavox3D marks;
  p.DrawPointMarks3D(&marks, XYZVector{MakePoint3D(0, 0, 0), MakePoint3D(1, 0, 0)}, 1.0, FALSE, FALSE, 0, "");
  EXPECT_EQ(ItemsOf(marks, PlavoxItem3D::kPolyline).size(), 6u);
  EXPECT_TRUE(Calls(marks, "DrawText(17)").empty());
}
