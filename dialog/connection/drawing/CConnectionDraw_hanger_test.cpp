// The hanger sketch on recorded calls: the default sizes of an empty position, rods, washers and
// nuts by bolt size, what each detail code draws, the load arrows by sign and arrangement, the
// member program's placement and the fastener-distance dimensions.
#include "CConnectionDraw_hanger.h"
#include "connection_drawing_test_support.h"

#include "ColourScheme.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using HangerSketch = SketchTest;

// An own hanger with nothing but "anschluss".
void EmptyHanger(const SketchDocument& doc, int bore = 0, int cross = 0)
{
  doc.Int("input/anschluss", "Bohrung", bore).Int("input/anschluss", "Querholz", cross);
}

void Draw(CConnectionDraw& draw, SketchControls& controls, const SketchDocument& doc, BYTE f1, BYTE f2, BYTE f3,
          long detail, long lc = 1, long extra = 0, bool with3D = true)
{
  controls.Attach(draw, true, with3D);
  draw.DrawConnection(doc.Input(), doc.Input(), doc.Result(), lc, f1, f2, f3, detail, extra);
}

// The numbers of a call from its first one on (for calls whose tail holds a control's number).
std::vector<double> Head(const RecordedCall& c, std::size_t n)
{
  return std::vector<double>(c.numbers.begin(), c.numbers.begin() + std::min(n, c.numbers.size()));
}

void ExpectNear(const std::vector<double>& got, const std::vector<double>& want)
{
  ASSERT_EQ(got.size(), want.size());
  for (std::size_t i = 0; i < want.size(); ++i)
    EXPECT_NEAR(got[i], want[i], 1e-4) << i;
}

TEST(HangerBolt, DiameterFromTheSizeText)
{
  const struct
  {
    const char* text;
    double d;
  } cases[] = {{"M 24", 24}, {"M 8", 8}, {"M8", 8}, {"M 100", 100}, {"", 0}, {"M", 0}, {"M x", 0}};
  for (const auto& c : cases)
    EXPECT_EQ(BoltDiameterMm(c.text), c.d) << c.text;
}

TEST_F(HangerSketch, EmptyPositionDrawsTheDefaults)
{
  SketchDocument doc("TIRSK", "H1");
  EmptyHanger(doc);
  SketchControls controls;
  CConnectionDraw draw;
  Draw(draw, controls, doc, 1, 0, 0, -2);

  // Members 0 -> 20 cm: X1 = 3*20 + 20/2 = 70, XC = 70 + 60 + 60 = 190, Y0 = 20; the straps
  // flush with the post's end: YP = Y0 = 20, YP2 = 20 + 570/10 = 77, YE = 77 + 1.5*20 = 107, the
  // weld's end YW = 20 + 100/10 = 30.
  HangerValues v;
  PrepareHangerValues(draw, 1, false, v);
  EXPECT_EQ(v.X1, 70);
  EXPECT_EQ(v.XC, 190);
  EXPECT_EQ(v.Y0, 20);
  EXPECT_EQ(v.YP, 20);
  EXPECT_EQ(v.YP2, 77);
  EXPECT_EQ(v.YE, 107);
  EXPECT_EQ(v.YW, 30);
  const std::vector<CString> labels = {v.Lb0, v.Lh0, v.Lb1, v.Lh1, v.Lb2, v.Lh2};
  EXPECT_EQ(labels, (std::vector<CString>{"b", "h", "b", "d", "b", "h"}));

  const RecordedCalls& c3 = controls.Calls3D();
  // beam (-70, -10, 0)-(70, 10, 20); hanger (-10, -10, 107)-(10, 10, 20); side plate 1 without
  // bore holes (-150/20, -20/2, 20)-(7.5, -10 - 1.5, 77); bearing plate (-7.5, -320/20, 0)-(7.5, 16, -3).
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {-70, -10, 0, 70, 10, 20, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 1), kP3DrawBox, {-10, -10, 107, 10, 10, 20, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 2), kP3DrawBox, {-7.5, -10, 20, 7.5, -11.5, 77, 1, 1}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 4), kP3DrawBox, {-7.5, -16, 0, 7.5, 16, -3, 1, 1}));

  // Rods at y = +-(10 + 1.5 + 1.2) = +-12.7 from the weld's end z 30 down by
  // -3 - 0.4 - 2*1.9 - 30 = -37.2, radius 24/20; washers 44 mm below the plate (z -3, -0.4 long,
  // radius 2.2); nuts across flats 4.1, across corners 4.52 from z -3.4 to -5.3.
  EXPECT_EQ(Count(c3, kP3DrawCylinder), 4);
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 0), kP3DrawCylinder, {0, 12.7, 30, 0, 0, -37.2, 1.2, 1.2}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 1), kP3DrawCylinder, {0, 12.7, -3, 0, 0, -0.4, 2.2, 2.2}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 2), kP3DrawCylinder, {0, -12.7, 30, 0, 0, -37.2, 1.2, 1.2}));
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DefineProfile, 0), kP3DefineProfile,
                         {6, 2.05, 1.13, 0, 2.26, -2.05, 1.13, -2.05, -1.13, 0, -2.26, 2.05, -1.13}));
  ExpectNear(Head(Nth(c3, kP3DrawBar, 0), 6), {0, 12.7, -3.4, 0, 12.7, -5.3});

  // 3D dimension labels: members by symbol, plates and weld by symbol, rows 2 3 6 7 8 9 10 12 13,
  // and the fastener distances of the reset group's 2 x 2 pattern.
  std::vector<std::string> texts;
  for (const RecordedCall& c : c3)
    if (c.id == kP3DrawAlignedText)
      texts.push_back(c.texts.at(0));
  EXPECT_EQ(texts, (std::vector<std::string>{"b", "h", "b", "d", "l", "l", "b", "b", "l", "%.1f", "%.1f"}));

  // The thickness leaders show the stored 0; the group got the plate size 0 x 0.
  int leaders = 0;
  for (const RecordedCall& c : controls.Calls2D())
    if (c.id == kP2DrawLeaderText)
    {
      EXPECT_EQ(c.texts.at(0), "t=0");
      ++leaders;
    }
  EXPECT_EQ(leaders, 2);
  EXPECT_EQ(draw.m_Groups[0].Breite1, 0.0);
  EXPECT_EQ(draw.m_Groups[0].Hoehe1, 0.0);
}

// Rods, washers and nuts by bolt text; an empty text draws the default M 24 with its own washer and
// nut.
TEST_F(HangerSketch, RodsWashersAndNutsBySize)
{
  const struct
  {
    const char* bolt;
    double r, rod, washer, sf, sc, hn;
  } cases[] = {
      // r = 10 + 1.5 + d/20; rod = -3 - tw - 2*hn - 30 (from the weld's end at 30)
      {"M 24", 12.7, 1.2, 2.2, 4.1, 4.52, 1.9},
      {"", 12.7, 1.2, 2.2, 4.1, 4.52, 1.9},
      {"M 16", 12.3, 0.8, 1.5, 2.7, 2.956, 1.3},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.bolt);
    SketchDocument doc("TIRSK", "H1");
    EmptyHanger(doc);
    doc.Text("input/anschluss", "Bolzen", c.bolt);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 0, 0, 0, -2);
    const RecordedCalls& c3 = controls.Calls3D();
    EXPECT_EQ(Count(c3, kP3DrawCylinder), 4);
    const double length = -3 - 0.4 - 2 * c.hn - 30;
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawCylinder, 0), kP3DrawCylinder, {0, c.r, 30, 0, 0, length, c.rod, c.rod}));
    EXPECT_TRUE(
        ExpectCall(Nth(c3, kP3DrawCylinder, 1), kP3DrawCylinder, {0, c.r, -3, 0, 0, -0.4, c.washer, c.washer}));
    const double f = c.sf / 2, k = c.sc / 4, t = c.sc / 2;
    EXPECT_TRUE(ExpectCall(Nth(c3, kP3DefineProfile, 0), kP3DefineProfile, {6, f, k, 0, t, -f, k, -f, -k, 0, -t, f, -k}));
    ExpectNear(Head(Nth(c3, kP3DrawBar, 1), 6), {0, -c.r, -3.4, 0, -c.r, -3.4 - c.hn});
  }
}

// A hanger with every size and plate given and one load case with results.
void SizedHanger(const SketchDocument& doc)
{
  EmptyHanger(doc, 1, 0);
  for (const char* m : {"input/balken_0", "input/balken_1", "input/balken_2"})
    doc.Double(m, "b", 12).Double(m, "h", 24);
  doc.Double("input/blech_0", "b", 60).Double("input/blech_0", "h", 8).Double("input/blech_0", "l", 200);
  doc.Double("input/blech_1", "b", 120).Double("input/blech_1", "h", 15).Double("input/blech_1", "l", 220);
  doc.Double("input/lasten_0", "Ab", 10);
  doc.Double("input/lasten_0", "A", 10);
  const char* keys[] = {"relSigma0", "relSchub0", "relSigma2", "relSchub2", "relSigma3", "relSchub3", "relSigma4",
                        "relSigmaQuer0", "relSigmaQuer1", "relSigmaQuer2", "relSigma5", "relSigma1", "relN_Verb",
                        "rel_N_Blz"};
  for (const char* k : keys)
  {
    doc.Double("result/LF_1", k, 0.5);
    doc.Double("result/all/LF_1", k, 0.5);
  }
  // the pressure plate's span between the bolts, 12 + 2 · 0.8 + 2.4 = 16 cm
  doc.Double("result/LF_1", "l", 16.0);
  doc.Double("result/all/LF_1", "l", 16.0);
}

TEST_F(HangerSketch, DetailCodeChoosesThePicture)
{
  const struct
  {
    const char* name;
    bool own;
    long detail;
    bool sketch;    // 3D bodies drawn
    bool diagram;   // the bearing plate on its supports
    double chart;   // title height of the chart, 0 for none
    std::vector<long> ids2D;   // exact 2D calls when not empty
  } cases[] = {
      {"own -3", true, -3, false, false, 0, {}},
      {"own -1", true, -1, false, true, 0, {}},
      {"own 0", true, 0, false, false, 10.0 / 6, {}},   // plain chart: title H/6
      {"own 13", true, 13, false, false, 0,
       {kP2Clear, kP2SetViewOption, kP2SetObjectId, kP2SetStyle, kP2SetOption28, kP2ShowInfoText, kP2Refresh,
        kP2SetViewWindow}},
      {"other 13", false, 13, true, false, 0, {}},
      {"other 12", false, 12, true, false, 1.25 * 15, {}},   // the wide chart: title 1.25 T
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc(c.own ? "TIRSK" : "STAB", "H1");
    doc.Int("input", "calc", 10);
    SizedHanger(doc);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 1, 1, 0, c.detail);
    const RecordedCalls &c2 = controls.Calls2D(), &c3 = controls.Calls3D();
    if (c.detail == -3)
    {
      EXPECT_TRUE(c2.empty());
      EXPECT_TRUE(c3.empty());
      continue;
    }
    EXPECT_EQ(Count(c3, kP3DrawBox) > 0, c.sketch);
    EXPECT_EQ(Count(c2, kP2DrawSupportSymbol) == 2, c.diagram);
    double title = 0;
    for (const RecordedCall& call : c2)
      if (call.id == kP2DrawText && call.texts.at(0) == "Auslastung")
        title = call.numbers.at(3);
    EXPECT_NEAR(title, c.chart, 1e-9);
    if (!c.sketch)
    {
      EXPECT_TRUE(c3.empty()) << Dump(c3);
    }
    if (!c.ids2D.empty())
    {
      EXPECT_EQ(Ids(c2), c.ids2D);
    }
    if (c.detail == 13 && !c.own)
    {
      // the sketch's closing, then the chart part's closing alone
      const std::vector<long> ids = Ids(c2);
      ASSERT_GE(ids.size(), 4u);
      EXPECT_EQ(std::vector<long>(ids.end() - 4, ids.end()),
                (std::vector<long>{kP2Refresh, kP2SetViewWindow, kP2Refresh, kP2SetViewWindow}));
    }
  }
}

TEST_F(HangerSketch, LoadLabels)
{
  SketchDocument doc("TIRSK", "H1");
  EmptyHanger(doc);
  CConnectionDraw draw;
  SketchControls controls;
  controls.Attach(draw, true, false);
  draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), 1, 0);
  HangerValues v;
  PrepareHangerValues(draw, 1, false, v);
  EXPECT_EQ(v.AL, "A");
  EXPECT_EQ(v.NhL, "N");
  // The beam's forces are drawn in their own directions: their labels are the magnitudes. A
  // compression of 12.34 reads "12.3" on the arrow pointing at the beam.
  doc.Double("input/lasten_0", "Nb", -12.34).Double("input/lasten_0", "Qz", 2.0).Double("input/lasten_0", "Ab", 1.25);
  doc.Double("input/lasten_0", "Aq", 0.5).Double("input/lasten_0", "My", -0.96);
  PrepareHangerValues(draw, 1, false, v);
  EXPECT_EQ(v.NL, "12.3");
  EXPECT_EQ(v.ML, "1.0");
  EXPECT_EQ(v.QAL, "3.2");   // 1.25 + 2.0 = 3.25, an exact half: rounded to even
  EXPECT_EQ(v.NhL, "1.8");   // 1.25 + 0.5 = 1.75 -> 1.8
}

std::set<long> Groups(const RecordedCalls& calls, long id, long from, long to)
{
  std::set<long> groups;
  for (const RecordedCall& c : calls)
    if (c.id == id && c.numbers.at(0) >= from && c.numbers.at(0) <= to)
      groups.insert(long(c.numbers[0]));
  return groups;
}

TEST_F(HangerSketch, LoadGroupsByArrangement)
{
  {
    SCOPED_TRACE("bore holes with cross timber");
    SketchDocument doc("TIRSK", "H1");
    EmptyHanger(doc, 1, 1);
    doc.Double("input/lasten_0", "Ab", 3.0).Double("input/lasten_0", "Aq", 2.0);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 0, 1, 0, -2);
    EXPECT_EQ(Groups(controls.Calls2D(), kP2SetObjectId, 17, 24), (std::set<long>{17, 18, 19, 20, 24}));
    EXPECT_EQ(Groups(controls.Calls3D(), kP3SetGroup, 17, 24), (std::set<long>{17, 20}));
    // YE = h0 + h2 + 57 + 30 = 127: each force from the hanger's top face up, 20 long, its head at
    // 147; the beam's A on the left half of the face (a quarter of its width b1 = 20 or h1 = 20
    // left of the middle: 190 - 5 = 185 at XC, -5 in the front view), the cross timber's Aq on
    // the right half (195, 5); their labels outwards, 0.15 * 20 = 3 off the shaft, at the
    // shaft's middle 137 less half their height 0.22 * 20 / 2 = 2.2: 134.8.
    const RecordedCalls g20 = InGroup2D(controls.Calls2D(), 20), g24 = InGroup2D(controls.Calls2D(), 24);
    EXPECT_TRUE(ExpectCall(Nth(g20, kP2DrawArrow, 0), kP2DrawArrow, {185, 147, 0, 1, 20}, {""}));
    EXPECT_TRUE(ExpectCall(Nth(g20, kP2DrawArrow, 1), kP2DrawArrow, {-5, 147, 0, 1, 20}, {""}));
    EXPECT_TRUE(ExpectCall(Nth(g24, kP2DrawArrow, 0), kP2DrawArrow, {195, 147, 0, 1, 20}, {""}));
    EXPECT_TRUE(ExpectCall(Nth(g24, kP2DrawArrow, 1), kP2DrawArrow, {5, 147, 0, 1, 20}, {""}));
    const RecordedCall a = Nth(g20, kP2DrawText, 1), aq = Nth(g24, kP2DrawText, 1);
    ASSERT_EQ(a.numbers.size(), 4u);
    EXPECT_NEAR(a.numbers[0] + CPlavoxModel2D::TextWidth(4.4, "3.0"), -5 - 3, 1e-6);
    ExpectNear({a.numbers[1], a.numbers[2], a.numbers[3]}, {134.8, 0, 4.4});
    EXPECT_EQ(a.texts, std::vector<std::string>{"3.0"});
    EXPECT_TRUE(ExpectCall(aq, kP2DrawText, {5 + 3, 134.8, 0, 4.4}, {"2.0"}));
    // the beam's N, M and V are zero and not drawn: of its forces only V+A = 0 + 3.0 stands
    const RecordedCalls beam3 = InGroup3D(controls.Calls3D(), 17);
    ASSERT_EQ(Count(beam3, kP3DrawArrow), 1);
    EXPECT_EQ(Nth(beam3, kP3DrawArrow, 0).texts.at(0), "3.0");
    int beam2 = 0;
    for (long group : {17, 18, 19})
      beam2 += Count(InGroup2D(controls.Calls2D(), group), kP2DrawArrow) +
               Count(InGroup2D(controls.Calls2D(), group), kP2DrawScaledArrow);
    EXPECT_EQ(beam2, 1);
  }
  {
    SCOPED_TRACE("no bore holes, no cross timber");
    SketchDocument doc("TIRSK", "H1");
    EmptyHanger(doc, 0, 0);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 0, 1, 0, -2);
    EXPECT_EQ(Groups(controls.Calls2D(), kP2SetObjectId, 17, 24), (std::set<long>{20}));
  }
}

TEST_F(HangerSketch, NormalForceArrowsBySign)
{
  // 2D: on the beam's end faces x = ±X1 = ±70 at h0/2 = 10, 20 long: a tension from the face away
  // (head at 90), its label over the shaft, 3 above it and ending at the head; a compression
  // onto the face (head at 70), labelled behind its tail.
  const struct
  {
    double N;
    double e, s;
    long colour;
  } cases[] = {{0.0, 50, -1, 0x4040C0}, {5.0, 50, -1, 0x4040C0}, {-5.0, 20, 1, 0xC04040}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.N);
    SketchDocument doc("TIRSK", "H1");
    EmptyHanger(doc, 1, 0);
    doc.Double("input/lasten_0", "Nb", c.N);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 0, 1, 0, -2);
    // the arrow's direction shows the sign, its label the magnitude; a zero force is not drawn
    const std::string label = "5.0";
    const RecordedCalls g3 = InGroup3D(controls.Calls3D(), 17);
    if (c.N == 0)
    {
      EXPECT_EQ(Count(g3, kP3DrawArrow), 0);
      EXPECT_EQ(Count(InGroup2D(controls.Calls2D(), 17), kP2DrawArrow), 0);
      continue;
    }
    // X1 = 70, h0/2 = 10; 3D arrows at -(X1 + e) along (s, 0, 0) and X1 + e along (-s, 0, 0), 30*s long.
    EXPECT_TRUE(ExpectCall(Nth(g3, kP3DrawArrow, 0), kP3DrawArrow, {-70 - c.e, 0, 10, c.s, 0, 0, 3, 30 * c.s}, {label}));
    EXPECT_TRUE(ExpectCall(Nth(g3, kP3DrawArrow, 1), kP3DrawArrow, {70 + c.e, 0, 10, -c.s, 0, 0, 3, 30 * c.s}, {label}));
    const RecordedCalls g2 = InGroup2D(controls.Calls2D(), 17);
    EXPECT_TRUE(ExpectCall(Nth(g2, kP2SetStyle, 0), kP2SetStyle, {double(c.colour), 0, 0, 0}));
    if (c.N > 0)
    {
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawArrow, 0), kP2DrawArrow, {90, 10, 1, 0, 20}, {""}));
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawText, 0), kP2DrawText,
                             {90 - CPlavoxModel2D::TextWidth(4.4, "5.0"), 13, 0, 4.4}, {label}));
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawArrow, 1), kP2DrawArrow, {-90, 10, -1, 0, 20}, {""}));
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawText, 1), kP2DrawText, {-90, 13, 0, 4.4}, {label}));
    }
    else
    {
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawArrow, 0), kP2DrawArrow, {70, 10, -1, 0, 20}, {label}));
      EXPECT_TRUE(ExpectCall(Nth(g2, kP2DrawArrow, 1), kP2DrawArrow, {-70, 10, 1, 0, 20}, {label}));
      EXPECT_EQ(Count(g2, kP2DrawText), 0);
    }
  }
}

// The shear forces across the beam 4 inside its ends (x = ±66), onto the face they come from:
// V + A downwards at the right end onto the top face h0 = 20, V upwards at the left end onto the
// bottom face 0, and the other way round where the sums are negative.
TEST_F(HangerSketch, ShearForcesOnTheBeamsFaces)
{
  const struct
  {
    double Q, A;
    std::vector<double> right, left;
  } cases[] = {{2.0, 1.0, {66, 20, 0, -1, 20}, {-66, 0, 0, 1, 20}}, {-2.0, 1.0, {66, 0, 0, 1, 20}, {-66, 20, 0, -1, 20}}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.Q);
    SketchDocument doc("TIRSK", "H1");
    EmptyHanger(doc, 1, 0);
    doc.Double("input/lasten_0", "Qz", c.Q).Double("input/lasten_0", "Ab", c.A);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 0, 1, 0, -2);
    const RecordedCalls g18 = InGroup2D(controls.Calls2D(), 18);
    ExpectNear(Head(Nth(g18, kP2DrawArrow, 0), 5), {c.right[0], c.right[1], 0, c.right[3] * 5, 20});
    ExpectNear(Head(Nth(g18, kP2DrawArrow, 1), 5), {c.left[0], c.left[1], 0, c.left[3] * 5, 20});
  }
}

TEST_F(HangerSketch, MemberProgramPlacesTheFasteners)
{
  SketchDocument doc("STAB", "H1");
  EmptyHanger(doc, 0, 0);
  doc.Int("input", "calc", 10).Double("input", "globalX", 2.5).Double("input", "hz", 30).Double("input", "TL", 600);
  SketchControls controls;
  CConnectionDraw draw;
  Draw(draw, controls, doc, 0, 0, 0, -2);
  const RecordedCalls& c3 = controls.Calls3D();
  // no beam body: the first box is the hanger's
  EXPECT_TRUE(ExpectCall(Nth(c3, kP3DrawBox, 0), kP3DrawBox, {-10, -10, 107, 10, 10, 20, 1, 1}));
  const CVerbind& g = draw.m_Groups[0];
  // (h0 + hz) * 0.01 = (20 + 30) * 0.01 = 0.5
  EXPECT_DOUBLE_EQ(g.m_dDrawOffset[0], 2.5);
  EXPECT_DOUBLE_EQ(g.m_dDrawOffset[2], 0.5);
  EXPECT_DOUBLE_EQ(g.m_dScale, 0.01);
  EXPECT_EQ(g.m_nColour3D, 0xFFFFFF);
  // title at (0, 0, -(107 + 50)) with height 600/50 = 12
  const RecordedCall text = Nth(c3, kP3DrawText, 0);
  EXPECT_TRUE(ExpectCall(text, kP3DrawText, {0, 0, -157}, {"Aufhängung"}));
  bool titled = false;
  for (const RecordedCall& c : c3)
    titled = titled || (c.id == kP3SetFont && c.numbers.at(0) == 0x808080 && c.numbers.back() == 12.0);
  EXPECT_TRUE(titled);

  // f3 replaces the beam's section by the caller's.
  doc.Double("input", "b", 16).Double("input", "h", 32);
  CConnectionDraw again;
  SketchControls more;
  Draw(again, more, doc, 0, 0, 1, -2);
  EXPECT_EQ(again.m_Members[0].b.GetValue(), 16);
  EXPECT_EQ(again.m_Members[0].h.GetValue(), 32);
}

}  // namespace
namespace {

// The fastener distances of the fixture's fitted bolts (bore holes, cross timber: h0 24, h2 16),
// measured as the calculation takes them from the straps' lower edge flush with the post's end
// (YP = 24 + 16 = 40, at x = -h1/2 = -6), not from the weld's end (40 + 60/10 = 46), with the minima of EC 5 Table 8.4 for
// alpha 0: end distance a3,t = max(7 d, 80 mm), spacing a1 = (3 + 2) d.
TEST_F(HangerSketch, FastenerDistanceDimensions)
{
  const struct
  {
    int size;        // index in the fitted bolts' list
    int along;       // AnzF
    double a, s;     // cm
    const char *arpText, *aupText;
    double arpLast;
  } cases[] = {
      {2, 2, 8.4, 6.0, "84", "60", 1},      // 12 mm: 84 mm, 60 mm
      {4, 2, 14.0, 10.0, "140", "100", 1},  // 20 mm: 140 mm is not above 14 cm
      {5, 1, 16.8, 0, "168", nullptr, 0},   // 24 mm: 168 mm; one fastener along: no spacing
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.arpText);
    SketchDocument doc(SketchTestdata("skizze_h1.vkx"));
    doc.Int("input/Gruppe", "Durchm", c.size).Int("input/Gruppe", "AnzF", c.along);
    SketchControls controls;
    CConnectionDraw draw;
    Draw(draw, controls, doc, 1, 0, 0, -2);
    const RecordedCalls g15 = InGroup2D(controls.Calls2D(), 15), g16 = InGroup2D(controls.Calls2D(), 16);
    EXPECT_TRUE(ExpectCall(Nth(g15, kP2DrawDimension, 0), kP2DrawDimension,
                           {-6, 40, -6, 40 + c.a, -15, 0, 9, 4, 0, 0, c.arpLast}, {c.arpText}));
    if (c.aupText)
    {
      EXPECT_TRUE(ExpectCall(Nth(g16, kP2DrawDimension, 0), kP2DrawDimension,
                             {-6, 40 + c.a, -6, 40 + c.a + c.s, -15, 0, 9, 4, 0, 0, -1}, {c.aupText}));
    }
    else
    {
      EXPECT_TRUE(g16.empty());
    }
  }
}

}  // namespace
