// The valley-rafter sketch data: defaults of a new position, derived angles, load texts, the
// supports with their letters written back into the roof, additional loads and reinforcements.
#include "ValleyRafterSketchData.h"

#include "roof_sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace
{
using ValleySketchDataTest = RoofSketchTest;

// A valley rafter of the given plan and height values (m, degrees; 0 is "not entered").
void MakeValleyRoof(CDachData& d, double lh = 0, double ln = 0, double hn = 0, double a = 0, double lkh = 0,
                    double dhn = 0)
{
  MakeRoof(d, 6);
  DACH_KehlType& k = d.m_Syst.kehl;
  k.exist = true;
  k.lh = lh, k.ln = ln, k.hn = hn, k.a = a, k.lkh = lkh, k.dhn = dhn;
  d.m_Quer.lb = 0, d.m_Quer.ld = 0;
}

ValleyRafterSketchData Prepare(CDachData& d, bool offset = false)
{
  ValleyRafterSketchData data;
  PrepareValleyRafterSketchData(d, data, offset);
  return data;
}

void AddValleySupport(CDachData& d, int art, double x, int vertical, int horizontal, int ausb = 0)
{
  AddSupport(d, 6, art, x, vertical, horizontal);
  d.m_Syst.SupportList.back().ausb = ausb;
  d.DistributeSupports();
}
} // namespace

// A new position: every valley value 0, so the references stand: lh 5, ln 3, hn 3.5, a 90°,
// 6/18 cm. S = max(5, 3, 0 + 3.5) = 5.
// φ = atan(3.5 / 5) = 0.6107260; valleyRun = 3.5 · cot φ = 3.5 · 5 / 3.5 = 5;
// β = π/2 − atan(((0 + 5) · cot 90° + 3 + 0) / (0 + 5)) = π/2 − atan(0.6) = 1.0303768;
// ψ = atan(3.5 / 3) = 0.8621701; depthVertical = 0.18 / cos φ = 0.18 / 0.8192319 = 0.2197180.
TEST_F(ValleySketchDataTest, ANewPositionShowsTheReferenceValues)
{
  CDachData d;
  MakeValleyRoof(d);
  const ValleyRafterSketchData s = Prepare(d);
  const double pi = std::numbers::pi;
  const std::pair<double, double> values[] = {
      {s.lh, 5.0},          {s.ln, 3.0},           {s.hn, 3.5},          {s.a, pi / 2},
      {s.dhn, 0},           {s.lkh, 0},            {s.lkh2, 0},          {s.qb, 0.06},
      {s.qd, 0.18},         {s.e, 0.8},            {s.t, 0},             {s.sketchScale, 5},
      {s.gableOffset, 4.5}, {s.planMargin, 2},     {s.symbolSize, 0.25}, {s.dimensionGap, 0.75},
      {s.sectionGap, 2},    {s.ridgeExtension, 4.5}, {s.loadBandHeight, 0.85}, {s.labelRowStep, 0.75},
      {s.loadLineGap, 0.35}, {s.angleMarkOffset, 1}, {s.extension3D, 2.5}, {s.viewMargin, 0.75},
      {s.pitchMain, 0.6107260}, {s.valleyPlanAngle, 1.0303768}, {s.pitchSecondary, 0.8621701},
      {s.valleyRun, 5.0},   {s.depthVertical, 0.2197180}, {s.overhangDrop, 0}, {s.widthA, 3},
      {s.overhangA, 0},     {s.eavesLengthA, 4.5}, {s.eavesLengthB, 4.5}};
  for (std::size_t i = 0; i < std::size(values); ++i)
    EXPECT_NEAR(values[i].first, values[i].second, 1e-6) << "value " << i;
  EXPECT_TRUE(s.mirrorX && s.planView && s.sectionView);
  EXPECT_FALSE(s.supportOffset);
  EXPECT_TRUE(s.supports.empty() && s.additionalLoads.empty() && s.reinforcements.empty());
  for (const CString& text : s.dimensionTexts)
    EXPECT_TRUE(text.IsEmpty());
  // φ = 34.99° is steeper than 30°.
  EXPECT_EQ(std::string(s.gustText.Left(21)), "Böengeschw.druck q= ");  // 21 bytes: the umlaut takes two
  EXPECT_EQ(s.colours[1], 0x6FA5CEu);
}

TEST_F(ValleySketchDataTest, GivenValuesSectionsAndLoads)
{
  CDachData d;
  MakeValleyRoof(d, 6, 4, 2, 60, 0.5, 1);
  d.m_Quer.lb = 8, d.m_Quer.ld = 24, d.m_Quer.t = 3;
  d.m_Last.g_l = -1.25;
  d.m_Last.ga_l[2] = 0.5;
  d.m_Last.sk = 0.85;
  d.m_Last.q = 0.4;
  d.m_Last.unterWindLU = 1.5;
  d.m_Last.schneeAnsammHL = 1.2;
  d.m_Last.schneeAnsammSL = 1;
  const ValleyRafterSketchData s = Prepare(d, true);
  // φ = atan((1 + 2) / 6) = 0.4636476 (26.57°: no gust prefix); S = max(6, 4, 3) = 6.
  EXPECT_NEAR(s.pitchMain, 0.4636476, 1e-7);
  EXPECT_NEAR(s.sketchScale, 6, 1e-12);
  EXPECT_NEAR(s.qb, 0.08, 1e-12);
  EXPECT_NEAR(s.qd, 0.24, 1e-12);
  EXPECT_NEAR(s.t, 0.03, 1e-12);
  // widthA = 4 / sin 60° = 4.6188022, overhangA = 0.5 / sin 60° = 0.5773503;
  // valleyRun = 2 · cot φ = 4; β = π/2 − atan((4.5 · cot 60° + 5.1961524) / 4.5)
  //   = π/2 − atan((2.5980762 + 5.1961524) / 4.5) = π/2 − atan(1.7320508) = π/6.
  EXPECT_NEAR(s.widthA, 4.6188022, 1e-7);
  EXPECT_NEAR(s.overhangA, 0.5773503, 1e-7);
  EXPECT_NEAR(s.valleyRun, 4.0, 1e-9);
  EXPECT_NEAR(s.valleyPlanAngle, std::numbers::pi / 6, 1e-9);
  // ψ = atan(2 / 4); overhangDrop = 0.5 · tan φ = 0.25.
  EXPECT_NEAR(s.pitchSecondary, std::atan(0.5), 1e-12);
  EXPECT_NEAR(s.overhangDrop, 0.25, 1e-9);
  // maxLoad: the largest magnitude, here underWindExtent = 1.5 + 0.5 = 2.
  EXPECT_NEAR(s.underWindExtent, 2.0, 1e-12);
  EXPECT_NEAR(s.maxLoad, 2.0, 1e-12);
  EXPECT_EQ(s.loadTexts[0], "1.25");
  EXPECT_EQ(s.loadTexts[3], "0.50");
  EXPECT_EQ(s.snowText, "char. Schneelast sk = 0.85");
  EXPECT_EQ(s.gustText, "q= 0.40");
  EXPECT_EQ(s.driftText, "Schneesack (h=1.20m)");
  EXPECT_TRUE(s.driftHeightGiven);
  EXPECT_FALSE(s.driftAtEaves);
  EXPECT_TRUE(s.supportOffset);
  // Without the check of given sections the depth counts as not entered.
  d.m_Steu.grafik.berart = 0;
  EXPECT_NEAR(Prepare(d).qd, 0.18, 1e-12);
}

// Supports of the valley rafter (member 6), sorted by position; an intermediate support that
// holds nothing is left out and uses no letter.
TEST_F(ValleySketchDataTest, SupportsTheirSymbolsAndLetters)
{
  CDachData d;
  MakeValleyRoof(d);
  d.m_Quer.t = 2;
  AddValleySupport(d, 3, 3.0, 0, 1);  // index 0: horizontal only
  AddValleySupport(d, 1, 0.0, 1, 1);  // index 1: the foot, both ways
  AddValleySupport(d, 3, 1.0, 0, 0);  // index 2: holds nothing
  AddValleySupport(d, 3, 2.0, 1, 0);  // index 3: vertical only
  AddValleySupport(d, 1, 5.0, 1, 0);  // index 4: a second foot
  d.m_Syst.SupportList[2].desc = "frei";
  const ValleyRafterSketchData s = Prepare(d, true);
  struct Expected
  {
    int kind;
    double angle;
    const char* letter;
    int code;
    double x;
  } expected[] = {{2, 270, "A", 0x101, 0}, {1, 270, "B", 0x103, 2}, {1, 0, "C", 0x100, 3}, {1, 270, "A", 0x104, 5}};
  ASSERT_EQ(s.supports.size(), std::size(expected));
  for (std::size_t i = 0; i < std::size(expected); ++i)
  {
    SCOPED_TRACE(i);
    EXPECT_EQ(s.supports[i].kind, expected[i].kind);
    EXPECT_EQ(s.supports[i].symbolAngle, expected[i].angle);
    EXPECT_EQ(s.supports[i].letter, expected[i].letter);
    EXPECT_EQ(s.supports[i].objectCode, expected[i].code);
    EXPECT_EQ(s.supports[i].x, expected[i].x);
    EXPECT_EQ(s.supports[i].member, 6);
  }
  EXPECT_EQ(s.supports[2].direction, MakePoint3D(-1, 0, 0));
  EXPECT_EQ(s.supports[1].direction, MakePoint3D(0, 1, 0));
  // The notch offset (t cos φ, t sin φ) with t = 0.02: (0.0163846, 0.0114692).
  EXPECT_NEAR(s.supports[0].dx, 0.02 * 0.8192319, 1e-7);
  EXPECT_NEAR(s.supports[0].dy, 0.02 * 0.5734623, 1e-7);
  // The letters arrive in the roof's list and in the valley rafter's; the left-out one keeps
  // its description.
  EXPECT_EQ(Letters(d.m_Syst.SupportList), (std::vector<std::string>{"C", "A", "frei", "B", "A"}));
  EXPECT_EQ(Letters(d.m_Syst.kehl.lager), (std::vector<std::string>{"C", "A", "frei", "B", "A"}));
}

TEST_F(ValleySketchDataTest, AdditionalLoadsAndReinforcements)
{
  CDachData d;
  MakeValleyRoof(d);
  // φ = atan(0.7) = 0.6107260.
  const double phi = 0.6107260, halfPi = std::numbers::pi / 2;
  AddLoad(d, 6, 1, 0, 0.5, 2, 1, 2);  // trapezoid, vertical
  AddLoad(d, 6, 2, 1, 1.0, 3, 4, 5);  // point load, horizontal
  d.m_Last.zusatz.back().lastbreite = 1;
  AddLoad(d, 6, 0, 1, 0.0, 1, -3, 0);  // uniform, horizontal
  AddLoad(d, 6, 2, 2, 0.0, 0, 1, 0);   // point load normal to the roof
  DACH_SubZusatzQuerType timber;
  timber.bauteil = 6, timber.art = 2, timber.xa = 1, timber.xl = 2, timber.z = 2, timber.b = 4, timber.d = 10;
  DACH_SubZusatzQuerType none;
  d.m_Quer.zusatz = {timber, none};
  const ValleyRafterSketchData s = Prepare(d);
  ASSERT_EQ(s.additionalLoads.size(), 4u);
  const SketchAdditionalLoadEntry& trapezoid = s.additionalLoads[0];
  EXPECT_EQ(trapezoid.valueText, "1.00,2.00 kN/m²");
  EXPECT_NEAR(trapezoid.angle, -phi, 1e-7);
  EXPECT_EQ(trapezoid.objectCode, 0x2001);
  const SketchAdditionalLoadEntry& point = s.additionalLoads[1];
  EXPECT_EQ(point.valueText, "4.00 kN");
  EXPECT_EQ(point.xl, 0);
  EXPECT_EQ(point.qe, 0);
  EXPECT_NEAR(point.angle, -halfPi, 1e-12);
  EXPECT_EQ(point.objectCode, 0x2002);
  const SketchAdditionalLoadEntry& uniform = s.additionalLoads[2];
  EXPECT_EQ(uniform.qe, -3);
  EXPECT_EQ(uniform.valueText, "-3.00 kN/m²");
  EXPECT_NEAR(uniform.angle, halfPi - phi, 1e-7);
  EXPECT_NEAR(s.additionalLoads[3].angle, -phi, 1e-7);
  EXPECT_EQ(s.additionalLoads[3].valueText, "1.00 kN/m");
  EXPECT_EQ(s.maxAdditionalLoad, 4);
  // Timber: the rectangle ±b/2, ±d/2 in metres; a reinforcement of kind 0 has no entry.
  ASSERT_EQ(s.reinforcements.size(), 1u);
  EXPECT_NEAR(s.reinforcements[0].halfWidth, 0.02, 1e-12);
  EXPECT_NEAR(s.reinforcements[0].depth, 0.10, 1e-12);
  EXPECT_NEAR(s.reinforcements[0].z, 0.02, 1e-12);
  EXPECT_EQ(s.reinforcements[0].outline.size(), 4u);
}

// A value record: a copy is equal and independent.
TEST_F(ValleySketchDataTest, CopiesCopyEveryMember)
{
  CDachData d;
  MakeValleyRoof(d);
  AddValleySupport(d, 1, 0, 1, 1);
  ValleyRafterSketchData s = Prepare(d);
  ValleyRafterSketchData copy = s;
  EXPECT_EQ(copy, s);
  copy.supports[0].letter = "Z";
  EXPECT_EQ(s.supports[0].letter, "A");
}
