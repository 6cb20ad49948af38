// The annotations of the hip-rafter sketches: proportional defaults, angles and derived lengths,
// texts, support letters with their object codes, and additional loads, from hip rafters set in
// code and from the shipped example.
#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using HipAnnotations = RoofSketchTest;

constexpr double kDeg = std::numbers::pi / 180;

} // namespace

TEST_F(HipAnnotations, ValuesWithProportionalDefaultsAnglesAndTexts)
{
  using A = HipRafterSketchAnnotations;
  const RecordCase<A> cases[] = {
      // Nothing entered: "e" (reference 1, value 0.8) is the base: lh = 5 · 0.8 = 4, lwt = lwf =
      // hh = 4 · 0.8 = 3.2, sh = 0.8, qb = 0.06 · 0.8 = 0.048, qd = 0.18 · 0.8 = 0.144; the
      // overhang and the notch (reference 0) stay 0; aT = atan(3.2 / 4) = 0.6747409.
      {"nothing entered",
       [](CDachData& d) { MakeHipRoof(d, 0, 0, 0, 0); },
       {{&A::lh, 4},      {&A::lwt, 3.2}, {&A::lwf, 3.2},     {&A::hh, 3.2},   {&A::sh, 0.8},     {&A::qb, 0.048},
        {&A::qd, 0.144},  {&A::lkh, 0},   {&A::t, 0},         {&A::e, 0.8},    {&A::aF, 0},       {&A::aT, 0.6747409},
        {&A::extent, 4}},
       {{&A::txtLh, "lh"}, {&A::txtLwt, "lwt"}, {&A::txtLwf, "lwf"}, {&A::txtHh, "hh"}, {&A::txtLkh, "lkh"},
        {&A::txtSh, "sh"}}},
      // lwt = 4 alone: "lh" has no value, so "lwt" (4, 4) becomes the base: lh = 5 / 4 · 4 = 5,
      // hh = lwf = 4, qb = 0.06, qd = 0.18; sh = lwt / 5 = 0.8 is entered.
      {"lwt 4",
       [](CDachData& d) { MakeHipRoof(d, 0, 4, 0, 0); },
       {{&A::lh, 5}, {&A::lwf, 4}, {&A::hh, 4}, {&A::sh, 0.8}, {&A::qb, 0.06}, {&A::qd, 0.18}},
       {{&A::txtLwt, "4.00 m"}, {&A::txtSh, "0.80 m"}, {&A::txtLh, "lh"}}},
      // lh = 6 and lwt = 4: base lh, lwf = 4 / 5 · 6 = 4.8, aF = atan((4 − 4.8) / 6) = −0.1325515.
      {"lh 6, lwt 4",
       [](CDachData& d) { MakeHipRoof(d, 6, 4, 0, 0); },
       {{&A::lwf, 4.8}, {&A::hh, 4.8}, {&A::aF, -0.1325515}, {&A::qb, 0.072}, {&A::qd, 0.216}},
       {{&A::txtSh, "0.80 m"}, {&A::txtLh, "6.00 m"}, {&A::txtLwf, "lwf"}}},
      // Without the check of given sections the entered depth counts as missing: 0.18 / 5 · 6;
      // the width stays as entered.
      {"berart 0",
       [](CDachData& d) {
         MakeHipRoof(d, 6, 4, 4, 3, 0, 10, 24);
         d.m_Steu.grafik.berart = 0;
       },
       {{&A::qd, 0.216}, {&A::qb, 0.10}},
       {}},
      // An overhang of 1 m, lwt 4, lwf 2: tan aT = 1, tan aF = 0.5, tan aH = 0.75;
      // lkhTanT = 1, dF = 1 − 0.5 = 0.5, lkhTanH = 0.75, hipPlanLength = 5 / cos 45° = 7.0710678,
      // hipTrueLength = √(50 + 3.75²) = √64.0625 = 8.0039053; the wind from below 0.5 + 1.
      {"overhang",
       [](CDachData& d) {
         MakeHipRoof(d, 4, 4, 2, 3, 1, 10, 28);
         d.m_Last.unterWindLU = 0.5;
       },
       {{&A::aF, std::atan(0.5)}, {&A::lkhTanT, 1}, {&A::dF, 0.5}, {&A::lkhTanH, 0.75}, {&A::hipPlanLength, 7.0710678},
        {&A::hipTrueLength, 8.0039053}, {&A::underWind, 1.5}, {&A::loadReference, 1.5}},
       {{&A::txtLkh, "1.00 m"}, {&A::txtLwf, "2.00 m"}}},
  };
  ExpectRecordCases(cases, [](CDachData& d) { return HipAnnotate(d); }, 1e-7);
  // The sketch is drawn mirrored, with both views.
  CDachData d;
  MakeHipRoof(d, 0, 0, 0, 0);
  const HipRafterSketchAnnotations a = HipAnnotate(d);
  EXPECT_TRUE(a.mirrored && a.drawPlan && a.drawSection);
}

TEST_F(HipAnnotations, ShippedExampleAnglesLengthsAndSizes)
{
  // gratsparren.vkx: lh = lwt = lwf = 4, hh = 3, lkh = 0, 10/28 cm. aT = 45°, aH = atan(3/4) =
  // 36.869898° (above 30°: the long gust text); qbVertT = 0.1 / cos 45° = 0.1414214, qdVertH =
  // 0.28 / 0.8 = 0.35, dT = 0.0707107 − 0.05 = 0.0207107, qdSinH = 0.14 · 0.6 = 0.084, qdCosH =
  // 0.112; hipPlanLength = 4 / cos 45° = 5.6568542, hipTrueLength = √(32 + 9) = 6.4031242,
  // hipTrueAngle = atan(3 / 5.6568542) = atan(0.5303301) = 27.938353°; M = 4: symbols 0.16,
  // dimension spacing 0.28.
  using A = HipRafterSketchAnnotations;
  auto d = ReadExample("gratsparren.vkx");
  const HipRafterSketchAnnotations a = HipAnnotate(*d);
  const std::pair<double A::*, double> values[] = {
      {&A::qb, 0.10},           {&A::qd, 0.28},           {&A::aT, 45 * kDeg},
      {&A::aH, 36.869898 * kDeg}, {&A::qbVertT, 0.1414214}, {&A::qdVertH, 0.35},
      {&A::dT, 0.0207107},      {&A::qdSinH, 0.084},      {&A::qdCosH, 0.112},
      {&A::hipPlanLength, 5.6568542}, {&A::hipTrueLength, 6.4031242}, {&A::hipTrueAngle, 27.938353 * kDeg},
      {&A::extent, 4},          {&A::supportSymbolSize, 0.16}, {&A::dimensionSpacing, 0.28},
      {&A::sectionGap, 2},      {&A::otherSideLength, 1.4}};
  for (const auto& [field, value] : values)
    EXPECT_NEAR(a.*field, value, 1e-7);
  EXPECT_EQ(a.txtGust, "Böengeschw.druck q= 0.65");
  EXPECT_EQ(a.txtSk, "char. Schneelast sk = 0.85");
  EXPECT_EQ(a.txtG, "0.75");
  EXPECT_EQ(a.txtLh, "4.00 m");
  EXPECT_EQ(a.txtHh, "3.00 m");
  EXPECT_EQ(a.txtLkh, "lkh");
  EXPECT_NEAR(a.loadReference, 0.85, 1e-12);  // sk, the largest of 0.75, 0.85 and 0.65
  EXPECT_FALSE(a.hasDrift);

  // A flatter roof, lh 4 and hh 2 (26.57°): the gust text alone; a drift of 1 m at the ridge.
  CDachData flat;
  MakeHipRoof(flat, 4, 4, 4, 2);
  flat.m_Last.q = -0.65;
  flat.m_Last.schneeAnsammHL = 1;
  flat.m_Last.schneeAnsammSL = 1;
  const HipRafterSketchAnnotations b = HipAnnotate(flat);
  EXPECT_EQ(b.txtGust, "q= 0.65");
  EXPECT_TRUE(b.hasDrift);
  EXPECT_FALSE(b.driftAtEave);
  EXPECT_EQ(b.txtDrift, "Schneesack (h=1.00m)");
}

TEST_F(HipAnnotations, SupportLettersKindsAndObjectCodes)
{
  struct Support
  {
    int art;
    double x;
    int vertical, horizontal;
  };
  struct Case
  {
    const char* name;
    std::vector<Support> supports;       // input order
    std::vector<std::string> letters;    // input order
    std::vector<int> kinds, codes;       // of the annotations, in sorted order
  } cases[] = {
      {"foot, intermediates", {{1, 0, 1, 1}, {3, 1.5, 1, 0}, {3, 3.0, 0, 1}}, {"A", "B", "C"}, {2, 1, 1},
       {256, 257, 258}},
      // A second foot is "A" again; the counter goes on for the others.
      {"two feet", {{1, 0, 1, 1}, {3, 2.0, 1, 0}, {1, 2.5, 1, 0}, {2, 4.0, 1, 0}}, {"A", "B", "A", "C"},
       {2, 1, 1, 1}, {256, 257, 258, 259}},
      // An intermediate support that holds nothing is lettered, but has no annotation; from it on
      // the annotations lead to their own supports of the roof's list (256 + 2, not 256 + 1).
      {"free intermediate", {{1, 0, 1, 1}, {3, 1.0, 0, 0}, {3, 2.0, 1, 0}}, {"A", "B", "C"}, {2, 1}, {256, 258}},
      // The same in another input order: sorted foot (j = 1), 1.0 (j = 2), 2.0 (j = 0).
      {"input order", {{3, 2.0, 1, 0}, {1, 0, 1, 1}, {3, 1.0, 0, 0}}, {"C", "A", "B"}, {2, 1}, {257, 256}},
      // A foot without restraint keeps an annotation of kind 0.
      {"free foot", {{1, 0, 0, 0}, {2, 4.0, 1, 0}}, {"A", "B"}, {0, 1}, {256, 257}},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    MakeHipRoof(d, 4, 4, 4, 3);
    for (const Support& s : c.supports)
      AddHipSupport(d, s.art, s.x, s.vertical, s.horizontal);
    const HipRafterSketchAnnotations a = HipAnnotate(d);
    EXPECT_EQ(Letters(d.m_Syst.SupportList), c.letters);
    EXPECT_EQ(Letters(d.m_Syst.grat.lager), c.letters);  // the list the document is written from
    std::vector<int> kinds, codes;
    for (const SupportAnnotation& s : a.supports)
      kinds.push_back(s.kind), codes.push_back(s.objectCode);
    EXPECT_EQ(kinds, c.kinds);
    EXPECT_EQ(codes, c.codes);
  }

  // Held horizontally only: kind 1, the symbol at 0° pointing along −x; its construction is kept.
  CDachData d;
  MakeHipRoof(d, 4, 4, 4, 3);
  AddHipSupport(d, 3, 2.0, 0, 1, 2);
  const HipRafterSketchAnnotations a = HipAnnotate(d);
  ASSERT_EQ(a.supports.size(), 1u);
  EXPECT_EQ(a.supports[0].kind, 1);
  EXPECT_EQ(a.supports[0].symbolAngle, 0.0);
  EXPECT_EQ(a.supports[0].direction.x, -1.0);
  EXPECT_EQ(a.supports[0].ausb, 2);
  EXPECT_EQ(a.supports[0].index, 1);
}

TEST_F(HipAnnotations, ShippedExampleIsLetteredAndKeepsItsLetters)
{
  TempFolder folder;
  auto hip = ReadExample("gratsparren.vkx");
  for (DACH_LagerType& s : hip->m_Syst.SupportList)
    s.desc.Empty();
  // The notch offset of the 3D sketch: t = 4 cm at aH = atan(3/4): (0.04 · 0.6, 0.04 · 0.8).
  hip->m_Quer.t = 4;
  const HipRafterSketchAnnotations a = HipAnnotate(*hip, true);
  ASSERT_EQ(a.supports.size(), 2u);
  EXPECT_EQ(a.supports[0].letter, "A");
  EXPECT_EQ(a.supports[0].kind, 2);
  EXPECT_EQ(a.supports[0].objectCode, 256);
  EXPECT_EQ(a.supports[1].letter, "B");
  EXPECT_EQ(a.supports[1].kind, 1);
  EXPECT_EQ(a.supports[1].symbolAngle, 270.0);
  EXPECT_EQ(a.supports[1].direction.y, 1.0);
  EXPECT_EQ(a.supports[1].objectCode, 257);
  EXPECT_NEAR(a.supports[1].dx, 0.024, 1e-12);
  EXPECT_NEAR(a.supports[1].dy, 0.032, 1e-12);

  // Saved and read again, the document holds the letters.
  const auto again = SavedAndReadAgain(*hip, folder / "gratsparren.vkx");
  EXPECT_EQ(Letters(again->m_Syst.SupportList), (std::vector<std::string>{"A", "B"}));
}

TEST_F(HipAnnotations, AdditionalLoadsTheirAnglesUnitsAndTexts)
{
  // gratsparren.vkx: aH = atan(3/4).
  auto d = ReadExample("gratsparren.vkx");
  const double aH = std::atan(0.75), halfPi = std::numbers::pi / 2;
  struct Load
  {
    int art, direction, perMember;
    double xa, xl, qa, qe;
    const char* text;
    double angle, qeAfter, xlAfter;
  } loads[] = {
      {1, 0, 1, 1, 2, 1.5, 2.25, "1.50,2.25 kN/m", -aH, 2.25, 2},     // trapezoid, referred to the member
      {1, 0, 0, 1, 2, 1.5, 2.25, "1.50,2.25 kN/m²", -aH, 2.25, 2},    // … to the running metre
      {0, 1, 0, 0, 3, 2, 0, "2.00 kN/m²", halfPi - aH, 2, 3},          // uniform, horizontal: qe = qa
      {2, 0, 1, 2, 1, -3, 4, "-3.00 kN", 0, 0, 0},                      // point load: xl = qe = 0
      {2, 1, 0, 2, 0, 1, 0, "1.00 kN/m", -halfPi, 0, 0},
      {2, 2, 1, 2, 0, 1, 0, "1.00 kN", -aH, 0, 0},                       // normal to the roof
      {2, 3, 1, 2, 0, 1, 0, "1.00 kN", 0, 0, 0},                         // along the roof
  };
  for (const Load& l : loads)
  {
    AddLoad(*d, 5, l.art, l.direction, l.xa, l.xl, l.qa, l.qe);
    d->m_Last.zusatz.back().lastbreite = l.perMember;
  }
  const HipRafterSketchAnnotations a = HipAnnotate(*d);
  ASSERT_EQ(a.additionalLoads.size(), std::size(loads));
  for (std::size_t k = 0; k < std::size(loads); ++k)
  {
    SCOPED_TRACE(k);
    const AdditionalLoadAnnotation& n = a.additionalLoads[k];
    EXPECT_EQ(n.valueText, loads[k].text);
    EXPECT_NEAR(n.angle, loads[k].angle, 1e-12);
    EXPECT_EQ(n.qe, loads[k].qeAfter);
    EXPECT_EQ(n.xl, loads[k].xlAfter);
    EXPECT_EQ(n.objectCode, 0x2001 + static_cast<int>(k));
    EXPECT_TRUE(n.secondText.IsEmpty());
  }
  EXPECT_EQ(a.additionalLoadReference, 3.0);  // |−3|, the largest of the values
}

TEST_F(HipAnnotations, ReinforcementsOfTimberAndSteel)
{
  CDachData d;
  MakeHipRoof(d, 4, 4, 4, 3, 0, 10, 28);
  for (int kind : {2, 0, 1})
  {
    DACH_SubZusatzQuerType r;
    r.bauteil = 5;
    r.art = kind;
    r.xa = 1, r.xl = 2, r.z = 2, r.b = 8, r.d = 10;
    r.profilSerie = "HEA", r.profilName = "gibt es nicht";
    d.m_Quer.zusatz.push_back(r);
  }
  const HipRafterSketchAnnotations a = HipAnnotate(d);
  // Kind 0 is not kept; timber 8 × 10 cm: half-width 0.04, its rectangle; an unknown steel
  // profile has no outline and no size.
  ASSERT_EQ(a.reinforcements.size(), 2u);
  const ReinforcementAnnotation& timber = a.reinforcements[0];
  EXPECT_EQ(timber.kind, 2);
  EXPECT_NEAR(timber.z, 0.02, 1e-12);
  EXPECT_NEAR(timber.depth, 0.10, 1e-12);
  EXPECT_NEAR(timber.halfWidth, 0.04, 1e-12);
  ASSERT_EQ(timber.outline.size(), 4u);
  EXPECT_NEAR(timber.outline[1].y, 0.05, 1e-12);
  const ReinforcementAnnotation& steel = a.reinforcements[1];
  EXPECT_EQ(steel.kind, 1);
  EXPECT_TRUE(steel.outline.empty());
  EXPECT_EQ(steel.depth, 0.0);
  EXPECT_EQ(steel.halfWidth, 0.0);
}
