// The notched end support on recorded calls: the profile of a notch at the bottom and at the top,
// the dashed notch line of the section, the dimensions that depend on given sizes, the plates'
// thickness text and the glued-in rods across the notch in 3D.
#include "beamsupport_test_support.h"

#include <gtest/gtest.h>

namespace {

using NotchedSupportSketch = SupportSketchTest;

void Notch(const SketchDocument& doc, int typN)
{
  doc.Int("input/anschluss", "Art", 2).Int("input/anschluss", "TypN", typN);
}

// Glued-in threaded rods M 16 (kind 2 of the notch's list, type 0, size 4), two along the beam.
void Rods(const SketchDocument& doc)
{
  doc.Int("input/Ausklinkung", "version", 1).Int("input/Ausklinkung", "brac", 1).Int("input/Ausklinkung", "out", 0);
  doc.Int("input/Ausklinkung/Gruppe", "Version", 1).Int("input/Ausklinkung/Gruppe", "Typ", 2);
  doc.Int("input/Ausklinkung/Gruppe", "Art", 0).Int("input/Ausklinkung/Gruppe", "Durchm", 4);
  doc.Int("input/Ausklinkung/Gruppe", "AnzF", 2).Int("input/Ausklinkung/Gruppe", "AnzS", 1);
}

TEST_F(NotchedSupportSketch, DefaultsNotchAtTheBottom)
{
  SketchDocument doc("TIRSK", "H7");
  Notch(doc, 0);
  Draw(doc, 1, 0, 0, 2);
  const RecordedCalls& c2 = m_controls.Calls2D();
  // b1 20, h1 24, t 24, c 20, he 15: x1 = 20 + 12 = 32, L = h1 = 24, x3 = 32 + 48 = 80,
  // xB = 1.5*80 = 120, d = 24 - 15 = 9, m = 10 - 9 = 1.
  const std::vector<Polygon2D> polygons = Polygons(c2);
  ASSERT_FALSE(polygons.empty());
  EXPECT_EQ(polygons[0], (Polygon2D{{0, 32, 32, 80, 80, 0}, {9, 9, 0, 0, 24, 24}}));
  // the support under the notch: d … d - 1 and d - 1 … d - 10
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 0), kP2DrawRectangle, {0, 9, 24, 8}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 1), kP2DrawRectangle, {0, 8, 24, -1}));
  // int(20/5) = 4 -> 5 segments of 4: lines 120…124, 128…132, 136…140 at y 9
  std::vector<std::vector<double>> dashes;
  for (const RecordedCall& c : c2)
    if (c.id == kP2DrawLine)
      dashes.push_back(c.numbers);
  EXPECT_EQ(dashes,
            (std::vector<std::vector<double>>{{120, 9, 124, 9}, {128, 9, 132, 9}, {136, 9, 140, 9}}));
  // c from t/2 = 12 to x1 at p = -15 - m = -16; t at -30 - m = -31
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 303), kP2DrawDimension, 0), kP2DrawDimension,
                         {12, 0, 32, 0, 0, -16, 9, 4, 0, 0, 0}, {"c"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 306), kP2DrawDimension, 0), kP2DrawDimension,
                         {0, 0, 24, 0, 0, -31, 9, 4, 0, 0, 0}, {"t"}));
  EXPECT_TRUE(InGroup2D(c2, 304).empty());
  // the remaining height over the support, measured
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(c2, 305), kP2DrawDimension, 0), kP2DrawDimension,
                         {0, 9, 0, 24, -15, 0, 9, 4, 0, 0, 0}, {""}));
}

TEST_F(NotchedSupportSketch, NotchAtTheTop)
{
  SketchDocument doc("TIRSK", "H7");
  Notch(doc, 1);
  Draw(doc, 1, 0, 0, 2);
  const RecordedCalls& c2 = m_controls.Calls2D();
  EXPECT_EQ(Polygons(c2)[0], (Polygon2D{{0, 32, 32, 80, 80, 0}, {15, 15, 24, 24, 0, 0}}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 0), kP2DrawRectangle, {0, 0, 24, -1}));
  EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 1), kP2DrawRectangle, {0, -1, 24, -10}));
  // 3D: the section as (x, z) pairs, swept across the width
  const RecordedCalls& c3 = m_controls.Calls3D();
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DefineProfile, 0), kP3DefineProfile,
                         {6, 0, 15, 32, 15, 32, 24, 80, 24, 80, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {-5, -5, 0, 24, 25, -1, 1, 1}));
}

TEST_F(NotchedSupportSketch, DepthAndSupportChainsOnlyForGivenSizes)
{
  const struct
  {
    double h1, t;
    int group1;   // dimensions of group 1 (the notch depth, half the support)
    double le;
  } cases[] = {{0, 0, 0, 0}, {24, 0, 1, 0}, {24, 20, 2, 6}, {0, 20, 1, 0}};
  for (const auto& k : cases)
  {
    SketchDocument doc("TIRSK", "H7");
    Notch(doc, 0);
    if (k.h1 != 0)
      doc.Double("input/balken_1", "h", k.h1);
    if (k.t != 0)
      doc.Double("input/anschluss", "AufT", k.t);
    if (k.le != 0)
      doc.Double("input/Ausklinkung", "le", k.le);
    m_controls.Clear();
    Draw(doc, 1, 0, 0, 2);
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 1), kP2DrawDimension), k.group1) << k.h1 << " " << k.t;
    EXPECT_EQ(Count(InGroup2D(m_controls.Calls2D(), 304), kP2DrawDimension), k.le != 0 ? 1 : 0);
  }
}

TEST_F(NotchedSupportSketch, PlateThicknessText)
{
  for (double tb : {0.0, 1.5})
  {
    SketchDocument doc("TIRSK", "H7");
    Notch(doc, 0);
    doc.Int("input/Ausklinkung", "brac", 1).Int("input/Ausklinkung", "out", 1);
    if (tb != 0)
      doc.Double("input/Ausklinkung", "tb", tb);
    m_controls.Clear();
    Draw(doc, 1, 0, 0, 2);
    const RecordedCalls t309 = InGroup2D(m_controls.Calls2D(), 309);
    // at (x1 + lb, h1 + 5) = (37, 29); 1.5 cm are 15 mm
    EXPECT_TRUE(ExpectCall(Nth(t309, kP2DrawText, 0), kP2DrawText, {37, 29, 0, 5}, {tb == 0 ? "t=?mm" : "t=15.0mm"}));
    EXPECT_TRUE(ExpectCall(Nth(t309, kP2DrawLine, 0), kP2DrawLine, {37, 29, tb == 0 ? 51.0 : 57.0, 29}));
    // the plates beside the section, drawn the default 1.2 thick when not given
    const double t = tb == 0 ? 1.2 : tb;
    EXPECT_TRUE(ExpectCall(Nth(m_controls.Calls2D(), kP2DrawRectangle, 4), kP2DrawRectangle, {120 - t, 0, 120, 24}));
  }
}

TEST_F(NotchedSupportSketch, GluedRodsReachTwiceTheNotchDepthIntoTheBeam)
{
  for (int typN : {0, 1})
  {
    SketchDocument doc("TIRSK", "H7");
    Notch(doc, typN);
    Rods(doc);
    m_controls.Clear();
    Draw(doc, 0, 0, 0, 2);
    // M 16: f = 1.6; x = x1 + 2f = 35.2; y from (20 - 3*1.6)/2 = 7.6 at the pitch 4.8; the rod
    // reaches min(24, 2*9) + 0.2 = 18.2 from just outside the notched face: z -0.1 up, or z 24.1 down.
    const RecordedCalls& c3 = m_controls.Calls3D();
    ASSERT_EQ(Count(c3, kP3DrawCylinder), 2) << typN;
    const double z = typN == 0 ? -0.1 : 24.1, a = typN == 0 ? 18.2 : -18.2;
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 0), kP3DrawCylinder, {35.2, 7.6, z, 0, 0, a, 0.8, 0.8})) << typN;
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 1), kP3DrawCylinder, {35.2, 12.4, z, 0, 0, a, 0.8, 0.8})) << typN;
    // 2D: view B from xB + (20 - 4*1.6)/2 = 126.8 at the pitch 4.8, each 1.6 wide, 2*9 deep
    const double y1 = typN == 0 ? 0 : 24, y2 = typN == 0 ? 18 : 6;
    const RecordedCalls& c2 = m_controls.Calls2D();
    EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 3), kP2DrawRectangle, {35.2, y1, 36.8, y2})) << typN;
    EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 4), kP2DrawRectangle, {126, y1, 127.6, y2})) << typN;
    EXPECT_TRUE(ExpectCall(Nth(c2, kP2DrawRectangle, 5), kP2DrawRectangle, {130.8, y1, 132.4, y2})) << typN;
  }
}

TEST_F(NotchedSupportSketch, OtherProgramsRodsAndTitle)
{
  SketchDocument doc("STAB", "H1");
  TRELM_SetInt(doc.Input(), "calc", 73);
  Notch(doc, 0);
  Rods(doc);
  Draw(doc, 0, 0, 0, 99);
  const RecordedCalls& c3 = m_controls.Calls3D();
  ASSERT_EQ(Count(c3, kP3DrawCylinder), 2);
  // radius 0.005*1.6 = 0.008, in white
  EXPECT_NEAR(Nth(c3, kP3DrawCylinder, 0).numbers[6], 0.008, 1e-6);
  bool white = false;
  for (const RecordedCall& c : c3)
  {
    if (c.id == kP3SetFont)
      white = c.numbers[0] == 0xFFFFFF;
    if (c.id == kP3DrawCylinder)
    {
      EXPECT_TRUE(white);
    }
  }
  ASSERT_EQ(Count(c3, kP3DrawText), 1);
  EXPECT_EQ(Nth(c3, kP3DrawText, 0).texts[0], "Ausgeklinktes Endauflager");
}

TEST_F(NotchedSupportSketch, ChartUnderTheSection)
{
  SketchDocument doc("TIRSK", "H7");
  Notch(doc, 0);
  doc.Element("result/LF_1");
  Draw(doc, 0, 0, 1, 2);
  // three bars: x = (120 + 20)/2 - 40 = 30, y = -4*24 = -96, height 24
  const Chart chart = FindChart(m_controls.Calls2D());
  ASSERT_TRUE(chart.found);
  EXPECT_EQ(chart.x, 30);
  EXPECT_EQ(chart.y, -96);
  EXPECT_EQ(chart.zeroY, -120);
  EXPECT_EQ(Labels(chart), (std::vector<std::string>{"Schub", "Querpr.", "Faser"}));
}

}  // namespace
