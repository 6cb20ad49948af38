// The glued-in rod sketch on recorded calls: nothing without loads, the drawn member length and the
// gap of the side view by grain direction, the member body with its grain, the open design's rod
// field and labels, the running places of the load arrows and the chart over load combinations.
#include "beamsupport_test_support.h"

#include <gtest/gtest.h>

namespace {

using GluedRodSketch = SupportSketchTest;

// An own position with the loads element, grain code and rod group (version 1, threaded rods
// M 16: kind 0, type 0, size 4 of the group's lists).
void Rods(const SketchDocument& doc, int faser, double b = 20, double h = 20)
{
  doc.Int("input/anschluss", "Faser", faser).Int("input/anschluss", "Nachweis", 1);
  doc.Double("input/balken", "b", b).Double("input/balken", "h", h);
  doc.Int("input/Gruppe", "Version", 1).Int("input/Gruppe", "Durchm", 4);
  doc.Element("input/Lasten");
}

RecordedCall BoxCall(const RecordedCalls& calls)
{
  return Nth(calls, kP3DrawBox, 0);
}

TEST_F(GluedRodSketch, OwnPositionWithoutLoadsDrawsNothing)
{
  SketchDocument doc("TIRSK", "H10");
  doc.Int("input/anschluss", "Faser", 0);
  Draw(doc, 1, 1, 1, 0, 0);
  EXPECT_TRUE(m_controls.Calls2D().empty());
  EXPECT_TRUE(m_controls.Calls3D().empty());
}

TEST_F(GluedRodSketch, MemberLengthByGrain)
{
  const struct
  {
    int faser;
    double lad, ay, az;
    int anzF, anzS;
    std::vector<double> box;
  } cases[] = {
      // along the grain, b 20: lad 15 <= b gives 2*20 = 40; lad 25 gives 25 + 10 = 35
      {0, 15, 0, 0, 0, 0, {-40, -10, -10, 0, 10, 10, 1, 1}},
      {0, 25, 0, 0, 0, 0, {-35, -10, -10, 0, 10, 10, 1, 1}},
      // grain along y: 10*(3 - 1) + 20 = 40; no count given: the drawn 2 rods, 10*1 + 20 = 30
      {1, 15, 10, 0, 3, 0, {-20, -20, -10, 0, 20, 10, 1, 1}},
      {1, 15, 10, 0, 0, 0, {-20, -15, -10, 0, 15, 10, 1, 1}},
      // grain along z: 8*(4 - 1) + 20 = 44
      {2, 15, 0, 8, 0, 4, {-20, -10, -22, 0, 10, 22, 1, 1}},
  };
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H10");
    Rods(doc, k.faser);
    doc.Double("input/Gruppe", "lad", k.lad);
    if (k.ay != 0)
      doc.Double("input/Gruppe", "aup", k.ay);
    if (k.az != 0)
      doc.Double("input/Gruppe", "aus", k.az);
    doc.Int("input/Gruppe", "AnzF", k.anzF).Int("input/Gruppe", "AnzS", k.anzS);
    m_controls.Clear();
    Draw(doc, 0, 0, 0, 0, 0);
    const RecordedCall box = BoxCall(m_controls.Calls3D());
    ASSERT_EQ(box.numbers.size(), k.box.size()) << k.faser;
    for (std::size_t i = 0; i < k.box.size(); ++i)
      EXPECT_NEAR(box.numbers[i], k.box[i], 1e-5) << k.faser << " " << i;
  }
}

TEST_F(GluedRodSketch, SideViewGap)
{
  const struct
  {
    BYTE f1, f2;
    int design;
    std::vector<std::pair<int, int>> loads;   // art, Richtung
    double G;
  } cases[] = {
      {0, 1, 1, {}, 100},
      // 10 + 10 (force across) + 11.5 (moment across) + 20; the load along x takes no room
      {0, 1, 0, {{0, 1}, {1, 1}, {0, 0}}, 51.5},
      {0, 1, 0, {}, 50},                 // 10 + 20 = 30, at least 50
      {1, 0, 0, {}, 60},                 // max(3*20, 50)
      {0, 0, 0, {}, 40},                 // 2*20
  };
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H10");
    Rods(doc, 0);
    doc.Int("input/anschluss", "Design", k.design);
    const TRELM_HANDLE hLoads = doc.Element("input/Lasten");
    for (const auto& [art, direction] : k.loads)
    {
      const TRELM_HANDLE l = TRELM_AddChildElement(hLoads, "last");
      TRELM_SetInt(l, "art", art);
      TRELM_SetInt(l, "Richtung", direction);
      TRELM_SetDouble(l, "qa", 2);
    }
    m_controls.Clear();
    Draw(doc, k.f1, k.f2, 0, 0, 0);
    // the side view: x from G to G + L = G + 40
    const std::vector<Polygon2D> polygons = Polygons(m_controls.Calls2D());
    ASSERT_GE(polygons.size(), 2u);
    EXPECT_EQ(polygons[1], Rect(k.G, k.G + 40, 0, 20)) << k.G;
  }
}

TEST_F(GluedRodSketch, MemberBodyWithGrainOnlyForOwnPositionsAlongTheGrain)
{
  SketchDocument doc("TIRSK", "H10");
  Rods(doc, 0);
  Draw(doc, 0, 0, 0, 0, 0);
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_TRUE(ExpectCall(BoxCall(c3), kP3DrawBox, {-40, -10, -10, 0, 10, 10, 1, 1}));
  // b = h = 20: 21 lines on each of the four long faces, the first on the bottom at y = -10
  int grain = 0;
  for (const RecordedCall& c : c3)
    grain += c.id == kP3DrawPolyline && c.numbers.size() == 7 ? 1 : 0;
  EXPECT_EQ(grain, 84);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawPolyline, 0), kP3DrawPolyline, {2, -40, -10, -10.01, 0, -10, -10.01}));
  m_controls.Clear();

  SketchDocument other("STAB", "H1");
  TRELM_SetInt(other.Input(), "calc", 100);
  Rods(other, 0);
  Draw(other, 0, 0, 0, 0, 0);
  for (const RecordedCall& c : m_controls.Calls3D())
    if (c.id == kP3DrawBox)
    {
      EXPECT_NE(c.numbers[0], -40);
    }
  EXPECT_EQ(Nth(m_controls.Calls3D(), kP3DrawText, 0).texts, std::vector<std::string>{"Eingeklebte Endverankerung"});
}

TEST_F(GluedRodSketch, OpenDesignOfTheRodNumbers)
{
  SketchDocument doc("TIRSK", "H10");
  Rods(doc, 0);
  doc.Int("input/anschluss", "Nachweis", 0).Int("input/anschluss", "BemAuf", 1);
  doc.Int("input/Gruppe", "AnzF", 5).Int("input/Gruppe", "AnzS", 3);
  Draw(doc, 1, 0, 0, 0, 0);
  // counts drawn 2 x 2; the field +-10 x +-10 around the middle of the end face (h/2 = 10) in
  // dashed lines of 5 parts of 4: the first from (-10, 0) to (-6, 0)
  const RecordedCalls& c2 = m_controls.Calls2D();
  const std::vector<Polygon2D> polygons = Polygons(c2);
  ASSERT_GE(polygons.size(), 2u);
  EXPECT_EQ(polygons[1], Rect(60, 100, 0, 20));   // G = max(3*20, 50) = 60, L = 40
  std::vector<std::vector<double>> field;
  for (const RecordedCall& c : c2)
    if (c.id == kP2DrawLine && c.numbers[0] <= 10 && c.numbers[0] >= -10 && c.numbers[2] <= 10)
      field.push_back(c.numbers);
  ASSERT_EQ(field.size(), 12u);
  EXPECT_EQ(field[0], (std::vector<double>{-10, 0, -6, 0}));
  EXPECT_EQ(field[3], (std::vector<double>{10, 0, 10, 4}));
  // the open spacings and the rod label
  EXPECT_EQ(Nth(InGroup3D(m_controls.Calls3D(), 4), kP3DrawAlignedText, 0).texts,
            std::vector<std::string>{"?*10.0"});
  EXPECT_EQ(Nth(InGroup2D(c2, 6), kP2DrawDimension, 0).texts, std::vector<std::string>{"?*10.0"});
  // the rods' label as a leader text: it keeps off the section's face
  EXPECT_EQ(Nth(InGroup2D(c2, 8), kP2DrawLeaderText, 0).texts, std::vector<std::string>{"n*M 16"});
  // the rods of the open design as one plate at the end face, 3D
  EXPECT_TRUE(ExpectCall(Nth(m_controls.Calls3D(), kP3DrawBox, 1), kP3DrawBox, {0, -10, -10, 0.1, 10, 10, 1, 1}));
}

TEST_F(GluedRodSketch, LoadArrowsRunAlongTheirDirection)
{
  SketchDocument doc("TIRSK", "H10");
  Rods(doc, 0);
  doc.Double("input/Gruppe", "aup", 8).Double("input/Gruppe", "aus", 8);
  const TRELM_HANDLE hLoads = doc.Element("input/Lasten");
  for (int art : {0, 1})
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(hLoads, "last");
    TRELM_SetInt(l, "art", art);
    TRELM_SetInt(l, "Richtung", 0);
    TRELM_SetDouble(l, "qa", 12.5);
  }
  Draw(doc, 0, 1, 0, 0, 0);
  // the force at 32.5; the moment 22.5 further at 55 and its second arrow 2 further at 57
  const RecordedCalls& c3 = m_controls.Calls3D();
  ASSERT_EQ(Count(c3, kP3DrawArrow), 3);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawArrow, 0), kP3DrawArrow, {32.5, 0, 0, 1, 0, 0, 1, 15}, {"12.50 kN"}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawArrow, 1), kP3DrawArrow, {55, 0, 0, 1, 0, 0, 1, 15}, {"12.50 kNm"}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawArrow, 2), kP3DrawArrow, {57, 0, 0, 1, 0, 0, 1, 15}, {""}));
  // 2D: G = 10 + 20 -> 50, S = L = 40; the rods end 10 beyond the end face, at 100, their rows
  // at h/2 -+ 8/2 = 6 and 14. The force from the upper row's end away, 7.5 long: its head at
  // 107.5, its label 0.15 * 7.5 = 1.125 over the shaft (at 15.125), 0.22 * 7.5 = 1.65 high,
  // ending at the head but starting no nearer the rods than 101.125. The moment 10 further, its
  // head at 117.5, its second head 1.5 behind on the same shaft: 116, 6 long.
  const RecordedCalls& c2 = m_controls.Calls2D();
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawArrow, 0), kP2DrawArrow, {107.5, 14, 1, 0, 7.5}, {""}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawArrow, 1), kP2DrawArrow, {117.5, 14, 1, 0, 7.5}, {""}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawArrow, 2), kP2DrawArrow, {116, 14, 1, 0, 6}, {""}));
  RecordedCalls labels;
  for (const RecordedCall& c : c2)
    if (c.id == kP2DrawText && !c.texts.empty() && c.texts[0].find("12.50") == 0)
      labels.push_back(c);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_TRUE(ExpectCall(labels[0], kP2DrawText,
                         {std::max(101.125, 107.5 - CPlavoxModel2D::TextWidth(1.65, "12.50 kN")), 15.125, 0, 1.65},
                         {"12.50 kN"}));
  EXPECT_TRUE(ExpectCall(labels[1], kP2DrawText,
                         {std::max(111.125, 117.5 - CPlavoxModel2D::TextWidth(1.65, "12.50 kNm")), 15.125, 0, 1.65},
                         {"12.50 kNm"}));
}

// The forces across: Qy in the front view onto the section's left face (-b/2, h/2) = (-10, 10),
// pointing +y; Qz upwards (a load of the list) onto the side view's bottom face 4 inside its end:
// G = 10 + 10 (one load across in y) -> max(20 + 20, 50) = 50, S = 40, at (86, 0).
TEST_F(GluedRodSketch, ForcesAcrossActOnTheFaces)
{
  SketchDocument doc("TIRSK", "H10");
  Rods(doc, 0);
  const TRELM_HANDLE hLoads = doc.Element("input/Lasten");
  for (int direction : {1, 2})
  {
    const TRELM_HANDLE l = TRELM_AddChildElement(hLoads, "last");
    TRELM_SetInt(l, "art", 0);
    TRELM_SetInt(l, "Richtung", direction);
    TRELM_SetDouble(l, "qa", 3);
  }
  Draw(doc, 0, 1, 0, 0, 0);
  const RecordedCalls& c2 = m_controls.Calls2D();
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawArrow, 0), kP2DrawArrow, {-10, 10, 1, 0, 7.5}, {"3.00 kN"}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawArrow, 1), kP2DrawArrow, {86, 0, 0, 1, 7.5}, {"3.00 kN"}));
}

TEST_F(GluedRodSketch, ChartOverTheLoadCombinations)
{
  auto position = [](const SketchDocument& doc, int faser, double b) {
    Rods(doc, faser, b);
    doc.Int("result", "Anzahl", 2);
    doc.Int("result/LK_0", "AnzSt", 1).Int("result/LK_1", "AnzSt", 1);
    doc.Double("result/LK_0/St_0", "RelRax", 0.3).Double("result/LK_1/St_0", "RelRax", 0.6);
    doc.Double("result/LK_0/St_0", "RelSigmaZ", 0.2).Double("result/LK_1/St_0", "RelSigmaZ", 0.1);
    doc.Double("result/LK_1", "RelR90d", 0.45);
  };
  {
    // every combination: the larger axial utilisation 0.6 of LK_1, the larger 0.2 of LK_0
    SketchDocument doc("TIRSK", "H10");
    position(doc, 0, 20);
    Draw(doc, 0, 0, 1, 0, -1);
    const Chart chart = FindChart(m_controls.Calls2D());
    ASSERT_TRUE(chart.found);
    EXPECT_EQ(chart.y, -70);
    EXPECT_EQ(Values(chart), (std::vector<std::string>{"0.600", "0.000", "0.000", "0.200"}));
    EXPECT_EQ(Labels(chart), (std::vector<std::string>{"axial", "Scheren", "Komb.", "Zug par."}));
  }
  m_controls.Clear();
  {
    // with the loads the chart takes combination 0 alone
    SketchDocument doc("TIRSK", "H10");
    position(doc, 0, 20);
    Draw(doc, 0, 1, 1, 0, -1);
    EXPECT_EQ(Values(FindChart(m_controls.Calls2D())), (std::vector<std::string>{"0.300", "0.000", "0.000", "0.200"}));
  }
  m_controls.Clear();
  {
    // along the grain without rods in the combinations: three bars
    SketchDocument doc("TIRSK", "H10");
    Rods(doc, 0);
    doc.Int("result", "Anzahl", 1);
    doc.Element("result/LK_0");
    Draw(doc, 0, 0, 1, 0, -1);
    EXPECT_EQ(Labels(FindChart(m_controls.Calls2D())), (std::vector<std::string>{"axial", "Scheren", "Komb."}));
  }
  m_controls.Clear();
  {
    // grain along z, b 20: below max(70, 20 + 70) = 90; bar 4 the cross tension of the combination
    SketchDocument doc("TIRSK", "H10");
    position(doc, 2, 20);
    Draw(doc, 0, 0, 1, 0, -1);
    const Chart chart = FindChart(m_controls.Calls2D());
    EXPECT_EQ(chart.x, 0);
    EXPECT_EQ(chart.y, -90);
    EXPECT_EQ(Labels(chart).back(), "Querz.");
    EXPECT_EQ(Values(chart).back(), "0.450");
  }
}

TEST_F(GluedRodSketch, DamagedCountsOfCombinationsAndRods)
{
  // Counts far beyond the elements there are: the maxima over the elements present, at once.
  SketchDocument doc("TIRSK", "H10");
  Rods(doc, 0);
  doc.Int("result", "Anzahl", 2147483647);
  doc.Int("result/LK_3", "AnzSt", 2147483647);
  doc.Double("result/LK_3/St_7", "RelRax", 0.7).Double("result/LK_3/St_7", "RelSigmaZ", 0.25);
  // a name that only looks like a number is no combination
  doc.Double("result/LK_03/St_0", "RelRax", 0.9);
  Draw(doc, 0, 0, 1, 0, -1);
  EXPECT_EQ(Values(FindChart(m_controls.Calls2D())), (std::vector<std::string>{"0.700", "0.000", "0.000", "0.250"}));
}

}  // namespace
