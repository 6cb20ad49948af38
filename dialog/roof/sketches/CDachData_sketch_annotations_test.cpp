// The annotations of the rafter-roof sketches: proportional defaults, texts, support letters and
// additional loads, from roofs set in code and from the shipped examples.
#include "roof_sketch_shared.h"
#include "roof_sketch_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cmath>
#include <functional>
#include <numbers>
#include <string>
#include <vector>

namespace
{
using Annotations = RoofSketchTest;

constexpr double kDeg = std::numbers::pi / 180;

using SizeCase = RecordCase<RoofSketchAnnotations>;
} // namespace

TEST_F(Annotations, SizesWithProportionalDefaultsAndTheirTexts)
{
  using A = RoofSketchAnnotations;
  const SizeCase cases[] = {
      // Every member there, nothing entered: the references themselves (base "ll" seeded with
      // its reference 5); no heights, so no slopes.
      {"all nineteen 0",
       [](CDachData& d) {
         MakeRoof(d, 3);
         for (int m = 0; m < 4; ++m)
           d.m_Syst.bauteil[m].exist = true;
       },
       {{&A::ll, 5},      {&A::rl, 5},     {&A::lb, 0.18},  {&A::rb, 0.18},  {&A::ld, 0.08},   {&A::rd, 0.08},
        {&A::k1b, 0.08},  {&A::k2b, 0.08}, {&A::k1d, 0.14}, {&A::k2d, 0.14}, {&A::k1h, 2},     {&A::k2h, 3},
        {&A::e, 0.8},     {&A::k1ab, 0.08}, {&A::k1ad, 0.14}, {&A::k2ab, 0.08}, {&A::k2ad, 0.14}, {&A::lh, 0},
        {&A::rh, 0},      {&A::la, 0},     {&A::ra, 0}},
       {{&A::txtLl, "ll"}, {&A::txtLh, "lh"}, {&A::txtLa, "la"}, {&A::txtK1h, "k1h"}, {&A::txtRku, "rku"}}},
      // The span entered: ld = 0.08 / 5 × 6 = 0.096, lb = 0.18 / 5 × 6 = 0.216.
      {"ll 6, ld missing",
       [](CDachData& d) {
         MakeRoof(d, 2);
         SetRafter(d, 1, 6, 0);
         SetRafter(d, 2, 6, 0);
       },
       {{&A::ll, 6}, {&A::ld, 0.096}, {&A::lb, 0.216}, {&A::rd, 0.096}, {&A::e, 0.8 / 5 * 6}},
       {{&A::txtLl, "6.00 m"}, {&A::txtLh, "lh"}}},
      // A single rafter without span or height: the first known row, lb = 0.08, is the base:
      // ll = 5 / 0.18 × 0.08 = 2.2222; the right side is absent (0.00001 each, never derived).
      {"single rafter from lb",
       [](CDachData& d) {
         MakeRoof(d, 0);
         d.m_Syst.bauteil[0].exist = true;
         d.m_Quer.lb = 8;
       },
       {{&A::lb, 0.08}, {&A::ll, 5 / 0.18 * 0.08}, {&A::ld, 0.08 / 0.18 * 0.08}, {&A::rl, 0.00001},
        {&A::rd, 0.00001}, {&A::k1h, 0.00001}, {&A::la, 0}},
       {{&A::txtLl, "ll"}, {&A::txtRl, "0.00 m"}, {&A::txtK1h, "0.00 m"}, {&A::txtRa, "0.00\xC2\xB0"}}},
      // Without the check of given sections the entered depths count as missing: ld = 0.08 / 5 × 5.
      {"berart 0",
       [](CDachData& d) {
         MakeRoof(d, 3);
         d.m_Steu.grafik.berart = 0;
         SetRafter(d, 1, 5, 5);
         SetRafter(d, 2, 5, 5);
         SetRafterSections(d, 10, 24);
         SetCollar(d, 3, 2, 8, 16);
       },
       {{&A::ld, 0.08}, {&A::rd, 0.08}, {&A::k1d, 0.14}, {&A::lb, 0.10}, {&A::k1b, 0.08}, {&A::k1ad, 0.16},
        {&A::la, 45 * kDeg}},
       {{&A::txtLa, "45.00\xC2\xB0"}, {&A::txtK1h, "2.00 m"}}},
      // A single rafter of 4 m at 30°: heights and slopes as entered, cantilevers by their keys.
      {"texts of a single rafter",
       [](CDachData& d) {
         MakeRoof(d, 0);
         SetRafter(d, 1, 4, 4 * std::tan(30 * kDeg), 0.5, 0);
         SetRafterSections(d, 8, 20);
       },
       {{&A::ldVertical, 0.2 / std::cos(30 * kDeg)}, {&A::lTotal, 4.5}, {&A::lRise, 4.5 * std::tan(30 * kDeg)},
        {&A::ldSin, 0.1}, {&A::ldCos, 0.2 * std::cos(30 * kDeg)}, {&A::extent, 4}},
       {{&A::txtLku, "0.50 m"}, {&A::txtLl, "4.00 m"}, {&A::txtLko, "lko"}, {&A::txtLh, "2.31 m"},
        {&A::txtLa, "30.00\xC2\xB0"}, {&A::txtLg, "lg"}}},
  };
  ExpectRecordCases(cases, [](CDachData& d) { return Annotate(d); }, 1e-9);
}

TEST_F(Annotations, SupportLettersGoIntoTheRoofsSupports)
{
  struct Support
  {
    int member, art;
    double x;
    const char* desc = "";
  };
  struct Case
  {
    const char* name;
    int roofType;
    std::vector<Support> supports;
    std::vector<std::string> letters;  // in input order
  };
  std::vector<Case> cases = {
      {"single rafter", 0, {{1, 1, 0}, {1, 3, 3.0}, {1, 3, 1.5}}, {"A", "C", "B"}},
      {"purlin roof", 1, {{1, 1, 0}, {1, 3, 1.5}, {1, 3, 3.0}, {1, 2, 5}}, {"A", "D", "E", "C"}},
      // Two equal supports both take the first one's letter.
      {"equal supports", 2, {{1, 1, 0}, {1, 3, 2.0}, {1, 3, 2.0}, {2, 1, 0}}, {"A", "D", "D", "B"}},
      // A support the user named keeps its name, one of capitals ("Q", "MD") too; the others
      // take the letters they would have without it. A mark an earlier lettering gave after "Z"
      // is lettered anew.
      {"named supports",
       1,
       {{1, 1, 0, "Fuss links"}, {1, 3, 1.5, "["}, {1, 3, 3.0, "Pfette oben"}, {1, 3, 4.0, "MD"}, {1, 2, 5, "Q"}},
       {"Fuss links", "D", "Pfette oben", "MD", "Q"}},
  };
  // 30 supports: the foot A, the ridge C and 28 intermediate supports lettered on past "Z"
  // without punctuation: D … Z, then AA … AE.
  {
    Case many{"30 supports", 1, {{1, 1, 0}, {1, 2, 5}}, {"A", "C"}};
    const char* const after[] = {"AA", "AB", "AC", "AD", "AE"};
    for (int k = 0; k < 28; ++k)
    {
      many.supports.push_back({1, 3, 0.1 + 0.15 * k});
      many.letters.push_back(k < 23 ? std::string(1, static_cast<char>('D' + k)) : after[k - 23]);
    }
    cases.push_back(many);
  }
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    CDachData d;
    MakeRoof(d, c.roofType);
    SetRafter(d, 1, 5, 3);
    if (c.roofType != 0)
      SetRafter(d, 2, 5, 3);
    for (const Support& s : c.supports)
    {
      AddSupport(d, s.member, s.art, s.x);
      d.m_Syst.SupportList.back().desc = s.desc;
      d.DistributeSupports();
    }
    const RoofSketchAnnotations a = Annotate(d);
    // the sketch labels the supports as the roof names them
    for (const SupportAnnotation& n : a.supports)
    {
      for (int i = 0; i < n.letter.GetLength(); ++i)
        EXPECT_TRUE(std::isalpha(static_cast<unsigned char>(n.letter[i])) || n.letter[i] == ' ')
            << static_cast<const char*>(n.letter);
    }
    EXPECT_EQ(Letters(d.m_Syst.SupportList), c.letters);
    // The member's list, which the document is written from, holds the same letters.
    std::vector<std::string> fromMembers = Letters(d.m_Syst.bauteil[0].lager);
    const std::vector<std::string> right = Letters(d.m_Syst.bauteil[1].lager);
    fromMembers.insert(fromMembers.end(), right.begin(), right.end());
    EXPECT_EQ(fromMembers, c.letters);
  }
}

TEST(SupportLetters, LettersOnPastZ)
{
  const struct
  {
    int n;
    const char* letter;
  } cases[] = {{0, "A"}, {3, "D"}, {25, "Z"}, {26, "AA"}, {27, "AB"}, {51, "AZ"}, {52, "BA"}, {701, "ZZ"},
               {702, "AAA"}};
  for (const auto& c : cases)
    EXPECT_EQ(SupportLetter(c.n), CString(c.letter)) << c.n;
  for (const char* own : {"Fuss links", "Lager 1", "a", "AAAA", "D1"})
    EXPECT_FALSE(IsSupportLetter(own)) << own;
  for (const char* letter : {"A", "Z", "AE", "[", "\\", "`"})
    EXPECT_TRUE(IsSupportLetter(letter)) << letter;
}

TEST_F(Annotations, ExamplesAreLetteredLeftFootFirst)
{
  // Feet, intermediates at 2.5 and ridges on both members, in input order.
  auto purlin = ReadExample("pfettendach.vkx");
  const RoofSketchAnnotations p = Annotate(*purlin);
  EXPECT_EQ(Letters(purlin->m_Syst.SupportList), (std::vector<std::string>{"A", "D", "C", "B", "E", "C"}));
  // The positions along each rafter: foot, intermediate, ridge (x + ld·sin α / 2 on the left,
  // rl + rko + rd·sin α / 2 on the right): 5 + 0.18 · 0.5 / 2 = 5.045.
  ASSERT_EQ(p.leftPositions.size(), 3u);
  EXPECT_NEAR(p.leftPositions[1], 2.5, 1e-12);
  EXPECT_NEAR(p.leftPositions[2], 5 + 0.18 * 0.5 / 2, 1e-9);
  ASSERT_EQ(p.rightPositions.size(), 3u);
  EXPECT_NEAR(p.rightPositions[2], 5 + 0.18 * 0.5 / 2, 1e-9);

  // The rafter roof's ridge joint is free (kind 0): no annotation of its own, and the two feet
  // lead to the supports 0 and 2 of the roof's list.
  TempFolder folder;
  auto rafter = ReadExample("sparrendach.vkx");
  const RoofSketchAnnotations a = Annotate(*rafter);
  EXPECT_EQ(Letters(rafter->m_Syst.SupportList), (std::vector<std::string>{"A", "C", "B"}));
  ASSERT_EQ(a.supports.size(), 2u);
  EXPECT_EQ(a.supports[0].objectCode, 256);
  EXPECT_EQ(a.supports[1].objectCode, 258);
  for (const SupportAnnotation& s : a.supports)
  {
    EXPECT_EQ(s.kind, 2);
    EXPECT_EQ(s.symbolAngle, 270.0);
  }
  EXPECT_EQ(a.supports[0].letter, "A");
  EXPECT_EQ(a.supports[1].letter, "B");

  // Saved and read again, the document holds the letters.
  const auto again = SavedAndReadAgain(*rafter, folder / "sparrendach.vkx");
  EXPECT_EQ(Letters(again->m_Syst.SupportList), (std::vector<std::string>{"A", "C", "B"}));
}

// The sketches draw no more additional loads than the calculation takes (100), the first ones.
TEST_F(Annotations, AtMostTheHundredAdditionalLoadsTheCalculationTakesAreDrawn)
{
  CDachData d;
  MakeRoof(d, 2);
  SetRafter(d, 1, 5, 5 * std::tan(35 * kDeg));
  SetRafter(d, 2, 5, 5 * std::tan(35 * kDeg));
  for (const std::size_t count : {99u, 100u, 2000u}) {
    SCOPED_TRACE(count);
    d.m_Last.zusatz.clear();
    for (std::size_t k = 0; k < count; ++k)
      AddLoad(d, 1, 2, 1, 0.001 * static_cast<double>(k), 0, 1, 0);
    const RoofSketchAnnotations a = Annotate(d);
    ASSERT_EQ(a.additionalLoads.size(), std::min<std::size_t>(count, 100));
    EXPECT_EQ(a.additionalLoads.back().objectCode, 0x2001 + static_cast<int>(a.additionalLoads.size()) - 1);
  }
}

TEST_F(Annotations, AdditionalLoadsAndLoadTexts)
{
  CDachData d;
  MakeRoof(d, 2);
  SetRafter(d, 1, 5, 5 * std::tan(35 * kDeg));
  SetRafter(d, 2, 5, 5 * std::tan(35 * kDeg));
  d.m_Last.q = 0.65;
  d.m_Last.schneeAnsammHL = 1.0;
  AddLoad(d, 1, 1, 0, 1, 2, 1.5, 2.25);  // trapezoid
  AddLoad(d, 2, 2, 1, 2, 0, 5, 0);       // horizontal point load on the right rafter
  AddLoad(d, 1, 0, 1, 0, 3, -1.2, 0);    // uniform, horizontal
  const RoofSketchAnnotations a = Annotate(d);
  ASSERT_EQ(a.additionalLoads.size(), 3u);
  const AdditionalLoadAnnotation& t = a.additionalLoads[0];
  EXPECT_EQ(t.valueText, "1.50,2.25 kN/m");
  EXPECT_EQ(t.objectCode, 0x2001);
  EXPECT_NEAR(t.angle, 35 * kDeg, 1e-9);
  const AdditionalLoadAnnotation& p = a.additionalLoads[1];
  EXPECT_EQ(p.valueText, "5.00 kN");
  EXPECT_EQ(p.qa, -5.0);
  EXPECT_EQ(p.qe, 0.0);
  EXPECT_EQ(p.xl, 0.0);
  EXPECT_EQ(p.objectCode, 0x2002);
  EXPECT_NEAR(p.angle, -std::numbers::pi / 2, 1e-12);
  const AdditionalLoadAnnotation& u = a.additionalLoads[2];
  EXPECT_EQ(u.valueText, "1.20 kN/m");
  EXPECT_EQ(u.qe, -1.2);
  EXPECT_NEAR(u.angle, 35 * kDeg - std::numbers::pi / 2, 1e-9);
  EXPECT_EQ(a.additionalLoadReference, 5.0);
  // Gust pressure at 35°: the long text; a drift of 1 m.
  EXPECT_EQ(a.txtGust, "Böengeschw.druck q= 0.65");
  EXPECT_TRUE(a.hasLeftDrift);
  EXPECT_EQ(a.txtLeftDrift, "Schneesack (h=1.00m)");

  CDachData flat;
  MakeRoof(flat, 2);
  SetRafter(flat, 1, 5, 5 * std::tan(25 * kDeg));
  SetRafter(flat, 2, 5, 5 * std::tan(25 * kDeg));
  flat.m_Last.q = 0.65;
  flat.m_Last.sk = -0.85;
  const RoofSketchAnnotations b = Annotate(flat);
  EXPECT_EQ(b.txtGust, "q= 0.65");
  EXPECT_EQ(b.txtSk, "char. Schneelast sk = 0.85");
  EXPECT_FALSE(b.hasLeftDrift);
  // The largest load magnitude: |sk| = 0.85.
  EXPECT_EQ(b.loadReference, 0.85);
}
