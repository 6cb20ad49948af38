// The tenon support on recorded calls: the derived sizes in the section view, the 3D faces of a
// mortise closed, open at the top and open at the bottom, the dimensions that depend on given
// values and the label of the difference of shear force and support force.
#include "beamsupport_test_support.h"

#include <gtest/gtest.h>

namespace {

using TenonSupportSketch = SupportSketchTest;

void Tenon(const SketchDocument& doc) { doc.Int("input/anschluss", "Art", 3); }

// The corner counts of the faces after the mortise's end face (the eleventh face on), with the
// z of their corners.
std::vector<int> LaterFaces(const RecordedCalls& calls)
{
  std::vector<int> counts;
  int k = 0;
  for (const RecordedCall& c : calls)
    if (c.id == kP3DrawPolygon && ++k > 6)
      counts.push_back(static_cast<int>(c.numbers[0]));
  return counts;
}

TEST_F(TenonSupportSketch, DefaultsMortiseOpenAtTheTop)
{
  SketchDocument doc("TIRSK", "H7");
  Tenon(doc);
  Draw(doc, 1, 0, 0, 3);
  // Lp = 5*16 = 80, Lb = 100, hz = 20/3, bz = 16, tz = 5, yb = 30 - 20 - 0 = 10,
  // u = 20 - 20/3 - 0 = 13.3333, ys = 23.3333, xB = 120, xE = 120 + 20 + 10 = 150.
  const RecordedCalls& c2 = m_controls.Calls2D();
  EXPECT_TRUE(HasPolygon(c2, Rect(-40, 40, 0, 30)));
  EXPECT_TRUE(HasPolygon(c2, Rect(120, 140, 0, 30)));
  EXPECT_TRUE(HasPolygon(c2, Rect(150, 200, 10, 30)));
  const std::vector<Polygon2D> polygons = Polygons(c2);
  ASSERT_EQ(polygons.size(), 4u);
  EXPECT_NEAR(polygons[3].xs[0], 145, 1e-9);
  EXPECT_NEAR(polygons[3].ys[0], 70.0 / 3, 1e-9);
  EXPECT_NEAR(polygons[3].ys[2], 30, 1e-9);
  // no tenon width given: no shoulder line at xE
  for (const RecordedCall& c : c2)
    if (c.id == kP2DrawLine)
    {
      EXPECT_FALSE(c.numbers[0] == 150 && c.numbers[2] == 150);
    }

  // zt = -10 - 20 + 0 = -30 = -h1: the front face as two six-point halves open at the top, the
  // top face with the mortise cut out; zb = -30 + 20/3 is not 0: the underside and the floor.
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_EQ(LaterFaces(c3), (std::vector<int>{6, 6, 8, 4, 4}));
  // 3D dimension 10 of the tenon's distance from the top needs "Zapfen_ao"
  EXPECT_TRUE(InGroup3D(c3, 10).empty());
  EXPECT_FALSE(InGroup3D(c3, 9).empty());
}

TEST_F(TenonSupportSketch, ClosedMortise)
{
  SketchDocument doc("TIRSK", "H7");
  Tenon(doc);
  doc.Double("input", "Zapfen_dh", 5).Double("input", "Zapfen_ao", 2);
  Draw(doc, 1, 0, 0, 3);
  // yb = 30 - 20 - 5 = 5, zt = -5 - 20 + 2 = -23, zb = -23 + 20/3 = -16.3333: two eight-point
  // halves, then top and mortise ceiling, underside and floor.
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_EQ(LaterFaces(c3), (std::vector<int>{8, 8, 4, 4, 4, 4}));
  // the first half: (b1, 0, 0), (b1, 40, 0), (b1, 40, zb), (b1, 32, zb), (b1, 32, zt), ...
  const RecordedCall half = Nth(c3, kP3DrawPolygon, 6);
  EXPECT_NEAR(half.numbers[9], -16.3333, 1e-4);
  EXPECT_NEAR(half.numbers[15], -23, 1e-5);
  EXPECT_NEAR(half.numbers[11], 32, 1e-5);
  EXPECT_FALSE(InGroup3D(c3, 10).empty());
}

TEST_F(TenonSupportSketch, MortiseOpenAtTheBottomAndThroughTheHeight)
{
  const struct
  {
    double dh, ao, hz;
    std::vector<int> faces;
  } cases[] = {
      // yb = 30 - 20 + 10 = 20, zt = -20 - 20 + 12 = -28, zb = -28 + 28 = 0 … with hz 28 the
      // tenon runs out at the underside: closed top, six-point halves open at the bottom
      {-10, 12, 28, {4, 4, 6, 6, 8}},
      // yb = 10, zt = -30, hz 30: zb = 0, through the whole height: both pairs of halves
      {0, 0, 30, {6, 6, 8, 6, 6, 8}},
  };
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H7");
    Tenon(doc);
    doc.Double("input", "Zapfen_dh", k.dh).Double("input", "Zapfen_ao", k.ao).Double("input", "Zapfen_h", k.hz);
    m_controls.Clear();
    Draw(doc, 0, 0, 0, 3);
    EXPECT_EQ(LaterFaces(m_controls.Calls3D()), k.faces) << k.hz;
  }
}

TEST_F(TenonSupportSketch, DepthDimensionWithResults)
{
  SketchDocument doc("TIRSK", "H7");
  Tenon(doc);
  Draw(doc, 1, 0, 0, 3);
  const RecordedCalls d6 = InGroup2D(m_controls.Calls2D(), 6);
  EXPECT_TRUE(ExpectCall(Nth(d6, kP2DrawDimension, 0), kP2DrawDimension, {40, 30, 40, 30, 10, 0, 9, 4, 0, 0, 1},
                         {"dh"}));
  m_controls.Clear();
  Draw(doc, 0, 0, 1, 3);
  EXPECT_TRUE(InGroup2D(m_controls.Calls2D(), 6).empty());
  // the chart at x = b0, y = min(-3*0, -20) with the stored main beam height 0
  const Chart chart = FindChart(m_controls.Calls2D());
  ASSERT_TRUE(chart.found);
  EXPECT_EQ(chart.x, 16);
  EXPECT_EQ(chart.y, -20);
}

// V - A is drawn in its own direction labelled with its magnitude (3 - 5 and 5 - 3 both "2.0");
// V = A, and any other force of zero, is not drawn.
TEST_F(TenonSupportSketch, ShearLessSupportForceLabel)
{
  const struct
  {
    double Q, A;
    const char* label;
  } cases[] = {{3, 5, "2.0"}, {5, 3, "2.0"}, {4, 4, nullptr}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.Q - k.A);
    SketchDocument doc("TIRSK", "H7");
    Tenon(doc);
    doc.Double("input/lasten_0", "Qz", k.Q).Double("input/lasten_0", "Az", k.A);
    m_controls.Clear();
    Draw(doc, 0, 1, 0, 3);
    const RecordedCalls shear = InGroup3D(m_controls.Calls3D(), 1);
    if (k.label)
    {
      const RecordedCall arrow = Nth(shear, kP3DrawArrow, 0);
      ASSERT_EQ(arrow.texts.size(), 1u);
      EXPECT_EQ(arrow.texts[0], k.label);
      EXPECT_NEAR(arrow.numbers.at(5), k.Q > k.A ? 1 : -1, 1e-12);
    }
    else
      EXPECT_EQ(Count(shear, kP3DrawArrow), 0);
    // N and M of zero: not drawn at either end of the main beam
    EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 13), kP3DrawArrow), 0);
    EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 15), kP3DrawArrow), 0);
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 13), kP2DrawArrow), 0);
  }
  // N 2 and M 1 at both ends of the main beam: two normal force arrows, four moment heads
  SketchDocument doc("TIRSK", "H7");
  Tenon(doc);
  doc.Double("input/lasten_0", "Nb", 2).Double("input/lasten_0", "My", 1);
  m_controls.Clear();
  Draw(doc, 0, 1, 0, 3);
  EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 13), kP3DrawArrow), 2);
  EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 15), kP3DrawArrow), 4);
}

}  // namespace
