#include "DachDocumentSections.h"

#include "CDachData.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// A fresh document with an empty "input" below its root.
class SectionDoc : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("root");
    input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  int Child(int h, const char* name) const { return TRELM_FindFirstChild(h, name); }
  int Steu() const { return Child(input, "steu"); }
  std::string Str(int h, const char* name) const { return TRELM_GetString(h, name); }

  int doc = 0;
  int input = 0;
};

DACH_LagerType Support(int member, int kind, double x, double cv = -1.0, double ch = 0.0)
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = kind;
  s.x.SetValue(x);
  s.feder_cv.SetValue(cv);
  s.feder_ch.SetValue(ch);
  s.vertikal = cv != 0.0;
  s.horizontal = ch != 0.0;
  return s;
}
}  // namespace

// ---- Control values, standard, fire and output settings

TEST_F(SectionDoc, ControlSectionRoundTrip)
{
  DACH_SteuType s;
  s.grafik.berart = 1;
  s.grafik.lastfall = 3;
  s.grafik.lasten3d = 0;
  s.grafik.koecherloch2d = 1;
  s.grafik.skizze2d_datei = "pos2D.emf";
  s.grafik.skizzeresult_auflast = 1;
  s.grafik.ausgabesw = true;
  s.grafik.schriftgrad3d = 1.5;
  s.grafik.perspektive3d = {1.0f, -2.5f, 3.25f};
  s.dachtyp = 4;
  s.drovik = 1;
  s.anzsparren3d = 5;
  s.eipu = false;
  s.bemauff = 2;
  s.bemaufk21 = 2;
  s.norm.nutzKlasse = 2;
  s.norm.lastkombDubi = 1;
  s.norm.berechneDubi2 = 1;
  s.norm.zulF_Kragarm2.SetValue(175.0);
  s.norm.MannlastFeld = 1;
  s.norm.brand.brandKlasse = 2;
  s.norm.brand.beta.SetValue(0.65);
  s.norm.brand.brandseitenDesc = "dreiseitig";
  WriteControlSection(s, input, 3);

  DACH_SteuType r;
  ReadGraphicsFlags(r.grafik, input);
  ReadControlValues(r, input, 2020.0);
  ReadStandardSettings(r.norm, Steu(), 2020.0);
  EXPECT_EQ(r.grafik.berart, 1);
  EXPECT_EQ(r.grafik.lastfall, 3);
  EXPECT_EQ(r.grafik.lasten3d, 0);
  EXPECT_EQ(r.grafik.koecherloch2d, 1);
  EXPECT_EQ(r.grafik.skizze2d_datei, "pos2D.emf");
  EXPECT_EQ(r.grafik.skizzeresult_auflast, 1);
  EXPECT_TRUE(r.grafik.ausgabesw);
  EXPECT_DOUBLE_EQ(r.grafik.schriftgrad3d, 1.5);
  ASSERT_EQ(r.grafik.perspektive3d.size(), 3u);
  EXPECT_EQ(r.grafik.perspektive3d[1], -2.5f);
  EXPECT_EQ(r.dachtyp, 4);
  EXPECT_EQ(r.drovik, 1);
  EXPECT_EQ(r.anzsparren3d, 5);
  EXPECT_FALSE(r.eipu);
  EXPECT_EQ(r.bemauff, 2);
  EXPECT_EQ(r.bemaufk21, 2);
  EXPECT_EQ(r.norm.nutzKlasse, 2);
  EXPECT_EQ(r.norm.berechneDubi2, 1);
  EXPECT_DOUBLE_EQ(r.norm.zulF_Kragarm2.GetValue(), 175.0);
  EXPECT_EQ(r.norm.MannlastFeld, 1);
  EXPECT_EQ(r.norm.brand.brandKlasse, 2);
  EXPECT_DOUBLE_EQ(r.norm.brand.beta.GetValue(), 0.65);
  EXPECT_EQ(r.norm.brand.brandseitenDesc, "dreiseitig");
  // "lastkombDubi" 1 switches creep on under every code but 5
  EXPECT_EQ(TRELM_GetInt(Child(Steu(), "norm"), "kriechen"), 1);
}

TEST_F(SectionDoc, StandardTextOfEachDesignCode)
{
  const std::pair<int, const char*> cases[] = {
      {3, "EC5"}, {32, "EC5"}, {4, "DIN 1052 - 2004"}, {5, "DIN 1052 - 1988"}, {14, ""}};
  for (const auto& [code, text] : cases) {
    DACH_SteuType s;
    WriteControlSection(s, input, code);
    EXPECT_EQ(Str(Steu(), "norm"), text) << code;
  }
}

TEST_F(SectionDoc, RidgeDesignSettingIsAtLeastOne)
{
  const std::pair<int, int> cases[] = {{0, 1}, {-3, 1}, {2, 2}, {1, 1}};
  const int steu = TRELM_AddChildElement(input, "steu");
  for (const auto& [stored, read] : cases) {
    TRELM_SetInt(steu, "bemauff", stored);
    DACH_SteuType s;
    ReadControlValues(s, input, 2020.0);
    EXPECT_EQ(s.bemauff, read) << stored;
  }
  TRELM_DeleteAttr(steu, "bemauff");
  DACH_SteuType s;
  ReadControlValues(s, input, 2020.0);
  EXPECT_EQ(s.bemauff, 1);
}

TEST_F(SectionDoc, SinglePointModeReadFrom2013_12)
{
  const int steu = TRELM_AddChildElement(input, "steu");
  TRELM_SetInt(steu, "eipu", 0);
  DACH_SteuType older, newer;
  ReadControlValues(older, input, 2013.11);
  ReadControlValues(newer, input, 2013.12);
  EXPECT_TRUE(older.eipu);
  EXPECT_FALSE(newer.eipu);
}

TEST_F(SectionDoc, OlderSingleDeflectionSetMovesIntoItsSet)
{
  const int norm = TRELM_AddChildElement(TRELM_AddChildElement(input, "steu"), "norm");
  TRELM_SetDouble(norm, "zulF_Feld", 250.0);
  TRELM_SetDouble(norm, "zulF_Kragarm", 150.0);
  TRELM_SetDouble(norm, "zulF_Kehlbalken1", 300.0);
  TRELM_SetDouble(norm, "zulF_Kehlbalken2", 300.0);
  TRELM_SetInt(norm, "berechneDubi2", 1);

  // rare combination (2): set 1 takes the old limits, the others get their standard values
  TRELM_SetInt(norm, "lastkombDubi", 2);
  DACH_NormType n;
  ReadStandardSettings(n, Steu(), 2014.5);
  EXPECT_EQ(n.lastkombDubi, 1);
  EXPECT_EQ(n.berechneDubi0, 0);
  EXPECT_EQ(n.berechneDubi1, 1);
  EXPECT_EQ(n.berechneDubi2, 0);
  const double set0[4] = {200, 100, 200, 200}, set1[4] = {250, 150, 300, 300}, set2[4] = {300, 150, 300, 300};
  const CDouble* got0[4] = {&n.zulF_Feld0, &n.zulF_Kragarm0, &n.zulF_Kehlbalken10, &n.zulF_Kehlbalken20};
  const CDouble* got1[4] = {&n.zulF_Feld1, &n.zulF_Kragarm1, &n.zulF_Kehlbalken11, &n.zulF_Kehlbalken21};
  const CDouble* got2[4] = {&n.zulF_Feld2, &n.zulF_Kragarm2, &n.zulF_Kehlbalken12, &n.zulF_Kehlbalken22};
  for (int i = 0; i < 4; ++i) {
    EXPECT_DOUBLE_EQ(got0[i]->GetValue(), set0[i]);
    EXPECT_DOUBLE_EQ(got1[i]->GetValue(), set1[i]);
    EXPECT_DOUBLE_EQ(got2[i]->GetValue(), set2[i]);
  }

  // quasi-permanent (0): set 0 takes them
  TRELM_SetInt(norm, "lastkombDubi", 0);
  DACH_NormType q;
  ReadStandardSettings(q, Steu(), 2014.5);
  EXPECT_EQ(q.berechneDubi0, 1);
  EXPECT_EQ(q.berechneDubi1, 0);
  EXPECT_DOUBLE_EQ(q.zulF_Feld0.GetValue(), 250.0);
  EXPECT_DOUBLE_EQ(q.zulF_Feld1.GetValue(), 200.0);

  // a current document keeps its three sets as stored
  DACH_NormType current;
  ReadStandardSettings(current, Steu(), 2015.01);
  EXPECT_EQ(current.berechneDubi2, 1);
}

TEST_F(SectionDoc, CreepFollowsTheCombinationExceptUnderDin1052_1988)
{
  struct Case
  {
    int code, lastkomb, kriechen, stored;
  } cases[] = {{3, 0, 0, 1}, {3, 1, 0, 1}, {3, 2, 1, 0}, {3, 4, 1, 1}, {5, 0, 0, 0}, {5, 2, 1, 1}};
  for (const Case& c : cases) {
    DACH_NormType n;
    n.lastkombDubi = c.lastkomb;
    n.kriechen = c.kriechen;
    const int steu = TRELM_AddChildElement(input, "steu");
    WriteStandardSettings(n, steu, c.code);
    EXPECT_EQ(TRELM_GetInt(Child(steu, "norm"), "kriechen"), c.stored) << c.code << " " << c.lastkomb;
    EXPECT_EQ(n.kriechen, c.stored);
    TRELM_DeleteElement(steu);
  }
}

TEST_F(SectionDoc, SuctionFactorFormulaIsWrittenButReadAsItsValue)
{
  DACH_SteuType s;
  s.norm.FaktorEGSog = CDouble("0.9");
  s.norm.FaktorEGSog.m_dValue = 0.9;
  WriteControlSection(s, input, 3);
  const int norm = Child(Steu(), "norm");
  EXPECT_EQ(Str(Child(norm, "FaktorEGSog"), "exp"), "0.9");
  DACH_NormType n;
  ReadStandardSettings(n, Steu(), 2020.0);
  EXPECT_TRUE(n.FaktorEGSog.IsPlain());
  EXPECT_DOUBLE_EQ(n.FaktorEGSog.GetValue(), 0.9);
  TRELM_DeleteAttr(norm, "FaktorEGSog");
  ReadStandardSettings(n, Steu(), 2020.0);
  EXPECT_DOUBLE_EQ(n.FaktorEGSog.GetValue(), 1.0);
}

// The value "tch" and the cladding child "tch" share a name; a save keeps both.
TEST_F(SectionDoc, CharringDelayAndCladdingSurviveASave)
{
  for (bool bFormula : {false, true}) {
    DACH_SteuType s;
    DACH_BrandType& b = s.norm.brand;
    if (bFormula) {
      b.tch = CDouble("10+5");
      b.tch.m_dValue = 15.0;
    } else {
      b.tch.SetValue(15.0);
    }
    b.typ = 1;
    b.typGips = 1;
    b.nL = 2;
    b.tp1 = 12.5;
    b.rho = 30.0;
    const int in = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    WriteControlSection(s, in, 3);
    // a second save writes the same
    WriteControlSection(s, in, 3);

    DACH_NormType n;
    n.brand.typ = n.brand.nL = 0;
    ReadStandardSettings(n, Child(in, "steu"), 2020.0);
    EXPECT_EQ(n.brand.tch.IsPlain(), !bFormula);
    EXPECT_DOUBLE_EQ(n.brand.tch.GetValue(), 15.0);
    if (bFormula) {
      EXPECT_EQ(n.brand.tch.m_strFormula, "10+5");
    }
    EXPECT_EQ(n.brand.typ, 1);
    EXPECT_EQ(n.brand.typGips, 1);
    EXPECT_EQ(n.brand.nL, 2);
    EXPECT_DOUBLE_EQ(n.brand.tp1, 12.5);
    EXPECT_DOUBLE_EQ(n.brand.rho, 30.0);
    TRELM_DeleteElement(in);
  }
}

TEST_F(SectionDoc, CladdingAndFormulaInOneChildOfAnOlderDocument)
{
  const int brand = TRELM_AddChildElement(TRELM_AddChildElement(TRELM_AddChildElement(input, "steu"), "norm"), "brand");
  TRELM_SetDouble(brand, "tch", 12.0);
  const int tch = TRELM_AddChildElement(brand, "tch");
  TRELM_SetString(tch, "exp", "a*2");
  TRELM_SetInt(tch, "typ", 2);
  TRELM_SetDouble(tch, "tp2", 40.0);
  DACH_NormType n;
  ReadStandardSettings(n, Steu(), 2020.0);
  EXPECT_FALSE(n.brand.tch.IsPlain());
  EXPECT_EQ(n.brand.tch.m_strFormula, "a*2");
  EXPECT_EQ(n.brand.typ, 2);
  EXPECT_DOUBLE_EQ(n.brand.tp2, 40.0);
}

TEST_F(SectionDoc, ViewBlockOfWholeFloatsOnly)
{
  const int steu = TRELM_AddChildElement(input, "steu");
  const unsigned char bytes[10] = {0, 0, 128, 63, 0, 0, 0, 64, 7, 7};  // 1.0f, 2.0f and two bytes more
  for (const auto& [length, count] : {std::pair<int, size_t>{3, 0}, {10, 2}, {8, 2}, {4, 1}}) {
    TRELM_SetBinData(steu, "perspektive3d", length, bytes, 1);
    DACH_GrafikType g;
    ReadGraphicsFlags(g, input);
    ASSERT_EQ(g.perspektive3d.size(), count) << length;
    if (count == 2) {
      EXPECT_EQ(g.perspektive3d[1], 2.0f);
    }
  }
}

TEST_F(SectionDoc, TextSizeOfZeroOrLessBecomesNormal)
{
  DACH_GrafikType g;
  g.schriftgrad2d = 0.0;
  g.schriftgrad3d = -2.0;
  WriteGraphicsFlags(g, input);
  EXPECT_DOUBLE_EQ(g.schriftgrad2d, 1.0);
  EXPECT_DOUBLE_EQ(g.schriftgrad3d, 1.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(Steu(), "schriftgrad2d"), 1.0);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(Steu(), "schriftgrad3d"), 1.0);
  EXPECT_EQ(TRELM_DoesAttributeExist(Steu(), "perspektive3d"), 0);  // an empty view is not stored
}

TEST_F(SectionDoc, MissingSwitchesReadAsTheirDefaults)
{
  TRELM_AddChildElement(input, "steu");
  DACH_GrafikType g;
  g.bLastfall3 = g.erdreich3d = g.skizze3d = 0;
  g.koecherloch2d = g.skizzeresult_geom = 1;
  g.schriftgrad2d = 3.0;
  ReadGraphicsFlags(g, input);
  EXPECT_EQ(g.bLastfall3, 1);
  EXPECT_EQ(g.erdreich3d, 1);
  EXPECT_EQ(g.skizze3d, 1);
  EXPECT_EQ(g.koecherloch2d, 0);
  EXPECT_EQ(g.skizzeresult_geom, 0);
  EXPECT_DOUBLE_EQ(g.schriftgrad2d, 1.0);
  // standard codes only with a child "norm"
  EXPECT_EQ(g.normHolz, DACH_GrafikType().normHolz);
  TRELM_SetInt(TRELM_AddChildElement(Steu(), "norm"), "holz", 7);
  ReadGraphicsFlags(g, input);
  EXPECT_EQ(g.normHolz, 7);
  EXPECT_EQ(g.normBeton, -1);
}

TEST_F(SectionDoc, ReportFlagsOfOutputAndUser)
{
  DACH_AusgType a, u;
  a.protKomb = 1;
  a.plotAusn = 1;
  a.vorgabe = 2;
  u.protSyst = 1;
  WriteReportFlags(a, input, "ausg");
  WriteReportFlags(u, Child(input, "ausg"), "user");
  DACH_AusgType ra, ru;
  ReadReportFlags(ra, input, "ausg");
  ReadReportFlags(ru, Child(input, "ausg"), "user");
  EXPECT_EQ(ra.protKomb, 1);
  EXPECT_EQ(ra.plotAusn, 1);
  EXPECT_EQ(ra.vorgabe, 2);
  EXPECT_EQ(ra.protSyst, 0);
  EXPECT_EQ(ru.protSyst, 1);
  EXPECT_EQ(ru.vorgabe, 0);
}
