// The sill support on recorded calls: the sill's place and length by arrangement, the two views,
// the post's tenon, the chart and the load arrows by the sign of the labelled force.
#include "beamsupport_test_support.h"

#include <gtest/gtest.h>

namespace {

using SillSupportSketch = SupportSketchTest;

void Sill(const SketchDocument& doc, int typC, int eine)
{
  doc.Int("input/anschluss", "Art", 1).Int("input/anschluss", "TypC", typC).Int("input/anschluss", "Eine", eine);
}

TEST_F(SillSupportSketch, DefaultsTwoBeamsAcross)
{
  SketchDocument doc("TIRSK", "H7");
  Sill(doc, 0, 0);
  Draw(doc, 1, 0, 0, 1);
  const RecordedCalls& c2 = m_controls.Calls2D();
  // b1 24, h1 20, b0 16, h0 20, Abst 40: u = 2*20 + 40 + 30 = 110 from s = 0; the beams 0 … 16 and
  // 40 + 16 = 56 … 72 on the sill (y 20 … 40); view B at max(2*110, 200) = 220, its beam from
  // 220 - 2*24 = 172 to 220 + 3*24 = 292.
  const std::vector<Polygon2D> polygons = Polygons(c2);
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0], Rect(0, 110, 0, 20));
  EXPECT_TRUE(HasPolygon(c2, Rect(-10, 120, 0, -2)));
  EXPECT_TRUE(HasPolygon(c2, Rect(0, 16, 20, 40)));
  EXPECT_TRUE(HasPolygon(c2, Rect(56, 72, 20, 40)));
  EXPECT_TRUE(HasPolygon(c2, Rect(220, 244, 0, 20)));
  EXPECT_TRUE(HasPolygon(c2, Rect(172, 292, 20, 40)));
  // the view-B width and the clear distance between the beams
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 202), kP2DrawDimension, 0), kP2DrawDimension,
                         {220, 0, 244, 0, 0, -20, 9, 4, 0, 0, 0}, {"b"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 208), kP2DrawDimension, 0), kP2DrawDimension,
                         {16, 70, 56, 70, 0, -20, 9, 4, 1, 0, 0}, {"l"}));
  // 3D: the sill, then the two beams under it, in the system turned half round x so that the
  // beams at negative z stand on the sill
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3SetCoordinateSystem, 0), kP3SetCoordinateSystem,
                         {0, 0, 0, 1, 0, 0, 0, -1, 0, 0, 0, -1, 0}));
  EXPECT_EQ(Nth(c3, kP3SetCoordinateSystem, 1).numbers.back(), 1);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {0, 0, 0, 110, 24, 20, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 1), kP3DrawBox, {0, -48, 0, 16, 72, -20, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 2), kP3DrawBox, {56, -48, 0, 72, 72, -20, 1, 1}));
}

TEST_F(SillSupportSketch, PlacementByArrangement)
{
  const struct
  {
    int typC, eine;
    double abst;     // 0: the default 40
    double s, u, xB;
    bool dim208;
  } cases[] = {
      {2, 1, 0, -30, 80, 200, false},   // u = 20 + 60
      {1, 1, 0, 0, 50, 200, false},     // u = 20 + 30
      {3, 0, 0, -30, 140, 280, true},   // u = 40 + 40 + 60
      {4, 0, 10, 0, 80, 200, true},     // u = 40 + 10 + 30 < 100
      {5, 0, 0, -30, 140, 280, true},   // beyond the arrangements: the row of 2 and 3
  };
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H7");
    Sill(doc, k.typC, k.eine);
    if (k.abst != 0)
      doc.Double("input/anschluss", "Abst", k.abst);
    m_controls.Clear();
    Draw(doc, 1, 0, 0, 1);
    const RecordedCalls& c2 = m_controls.Calls2D();
    const std::vector<Polygon2D> polygons = Polygons(c2);
    ASSERT_FALSE(polygons.empty()) << k.typC;
    EXPECT_EQ(polygons[0], Rect(k.s, k.s + k.u, 0, 20)) << k.typC;
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 202), kP2DrawDimension, 0), kP2DrawDimension,
                           {k.xB, 0, k.xB + 24, 0, 0, -20, 9, 4, 0, 0, 0}, {"b"}))
        << k.typC;
    EXPECT_EQ(Count(InGroup2D(c2, 208), kP2DrawDimension) > 0, k.dim208) << k.typC;
  }
}

TEST_F(SillSupportSketch, PostTenonIsDashedOnlyWhenGiven)
{
  auto lines = [&](double zab) {
    SketchDocument doc("TIRSK", "H7");
    Sill(doc, 4, 0);
    if (zab != 0)
      doc.Double("input/anschluss", "ZaB", zab);
    m_controls.Clear();
    Draw(doc, 0, 0, 0, 1);
    return Count(m_controls.Calls2D(), kP2DrawLine);
  };
  // View A: 3, 5 and 3 segments draw 2 + 3 + 2 lines; view B the same again.
  EXPECT_EQ(lines(8) - lines(0), 14);
}

TEST_F(SillSupportSketch, ChartInsteadOfTheSecondView)
{
  SketchDocument doc("TIRSK", "H7");
  Sill(doc, 0, 0);
  doc.Double("result/LF_1", "v11", 0.4).Double("result/LF_1", "v12", 0.8);
  Draw(doc, 0, 0, 1, 1);
  const RecordedCalls& c2 = m_controls.Calls2D();
  // x = 1.5*110 = 165, height h0 + h1 = 40
  const Chart chart = FindChart(c2);
  ASSERT_TRUE(chart.found);
  EXPECT_EQ(chart.x, 165);
  EXPECT_EQ(chart.y, 0);
  EXPECT_EQ(chart.zeroY, -40);
  EXPECT_EQ(Labels(chart), (std::vector<std::string>{"Schwelle", "Balken "}));
  EXPECT_EQ(chart.texts.back(), "Querpressung");
  EXPECT_FALSE(HasPolygon(c2, Rect(220, 244, 0, 20)));
  EXPECT_TRUE(InGroup2D(c2, 202).empty());
}

TEST_F(SillSupportSketch, ArrowsFollowTheSignOfTheirLabel)
{
  const struct
  {
    const char* program;
    const char* key;
    double N;
    double x, dx;     // 2D arrow
    long colour;
    const char* label;
  } cases[] = {
      // own, N 5: e = 50, x = 0 + 110 + 50, red, pointing right
      {"TIRSK", "Nb", 5, 160, 5, 0x4040C0, "5.0"},
      // other program with its key "N" -5: e = 20, x = 130, blue, pointing left, labelled with
      // its magnitude
      {"STAB", "N", -5, 130, -5, 0xC04040, "5.0"},
  };
  for (const auto& k : cases)
  {
    const bool other = std::string(k.program) == "STAB";
    SketchDocument doc(k.program, other ? "H1" : "H7");
    Sill(doc, 4, 0);
    TRELM_SetInt(doc.Input(), "calc", 72);
    doc.Double("input/lasten_0", k.key, k.N);
    m_controls.Clear();
    Draw(doc, 0, 1, 0, other ? 99 : 1);
    const RecordedCalls normal = InGroup2D(m_controls.Calls2D(), 211);
    EXPECT_TRUE(ExpectCall(Nth(normal, kP2SetStyle, 0), kP2SetStyle, {double(k.colour), 0, 0, 0})) << k.program;
    EXPECT_TRUE(ExpectCall(Nth(normal, kP2DrawArrow, 0), kP2DrawArrow, {k.x, 10, k.dx, 0, 20}, {k.label}))
        << k.program;
    const RecordedCalls n3 = InGroup3D(m_controls.Calls3D(), 211);
    EXPECT_TRUE(ExpectCall(Nth(n3, kP3DrawArrow, 0), kP3DrawArrow,
                           {k.x, 12, 10, k.dx / 5, 0, 0, 3, -30 * k.dx / 5}, {k.label}))
        << k.program;
    // the moment and shear force of zero are not drawn
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 212), kP2DrawArrow), 0) << k.program;
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 213), kP2DrawScaledArrow), 0) << k.program;
    EXPECT_EQ(Count(InGroup3D(m_controls.Calls3D(), 213), kP3DrawArrow), 0) << k.program;
  }
}

// Each beam carries the support force A (the cross pressure is checked under each beam with it):
// two beams across the sill (b0 16, h0 20 on the sill h1 20, the second Abst 40 beyond the first:
// x 0 … 16 and 56 … 72) draw it onto both top faces, y = 40, at x = 8 and 56 + 8 = 64, pointing
// down, labelled "9.0"; in 3D from (8, b1/2 = 12, -h0 - 20 = -40) and (64, 12, -40) along +z.
// One beam: one arrow.
TEST_F(SillSupportSketch, TheSupportForceActsOnEveryBeam)
{
  for (const int eine : {0, 1})
  {
    SketchDocument doc("TIRSK", "H7");
    Sill(doc, 0, eine);
    doc.Double("input/lasten_0", "Az", 9);
    m_controls.Clear();
    Draw(doc, 0, 1, 0, 1);
    const RecordedCalls a2 = InGroup2D(m_controls.Calls2D(), 214), a3 = InGroup3D(m_controls.Calls3D(), 214);
    ASSERT_EQ(Count(a2, kP2DrawArrow), eine ? 1 : 2) << eine;
    ASSERT_EQ(Count(a3, kP3DrawArrow), eine ? 1 : 2) << eine;
    EXPECT_TRUE(ExpectCall(Nth(a2, kP2DrawArrow, 0), kP2DrawArrow, {8, 40, 0, -5, 20}, {"9.0"}));
    EXPECT_TRUE(ExpectCall(Nth(a3, kP3DrawArrow, 0), kP3DrawArrow, {8, 12, -40, 0, 0, 1, 3, 30}, {"9.0"}));
    if (eine)
      continue;
    EXPECT_TRUE(ExpectCall(Nth(a2, kP2DrawArrow, 1), kP2DrawArrow, {64, 40, 0, -5, 20}, {"9.0"}));
    EXPECT_TRUE(ExpectCall(Nth(a3, kP3DrawArrow, 1), kP3DrawArrow, {64, 12, -40, 0, 0, 1, 3, 30}, {"9.0"}));
    EXPECT_TRUE(HasPolygon(m_controls.Calls2D(), Rect(56, 72, 20, 40)));
  }
}

}  // namespace
