/*
 * Checks that the section writers and readers of the roof document agree with each other and with
 * documents of older layouts. The tests work on a small document in memory that the fixture
 * creates with an empty "input" and closes again. Round trips fill a structure, write it, look at
 * the stored attributes and read them into a fresh structure; the other tests build the elements
 * by hand and only read. Lookups find the first child of a name, so a test that runs several cases
 * overwrites its section, deletes it after each case or works through its own handle.
 */
#include "DachDocumentSections.h"

#include "CDachData.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <climits>

#include <cmath>
#include <cstring>
#include <string>

namespace
{
// A fresh document with an empty "input" below its root.
class SectionDoc : public ::testing::Test
{
protected:
  // GoogleTest builds a new fixture object for each test, so no test sees elements left by
  // another.
  void SetUp() override
  {
    doc = TRELM_CreateDoc("root");
    input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  // Gives 0 when there is no such child; the sibling loops below end on that 0, and some tests
  // check for it directly.
  int Child(int h, const char* name) const { return TRELM_FindFirstChild(h, name); }
  // Looked up anew at each call, because in many tests "steu" comes into being only when a writer
  // runs.
  int Steu() const { return Child(input, "steu"); }
  std::string Str(int h, const char* name) const { return TRELM_GetString(h, name); }

  int doc = 0;
  int input = 0;
};

// Builds a support whose hold flags already agree with its springs, by the same rule the reader
// applies: a spring other than 0 means held. Without further arguments it is rigid vertically (-1)
// and free horizontally (0).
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
  // The fire and standard settings hang below the control values, so one call of
  // WriteControlSection stores them all. Its last argument is the design code, here 3.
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
  // Reading takes three calls where writing took one. The first two start from "input" and find
  // "steu" themselves, the third is given "steu". The version 2020.0 lies above 2013.12 and
  // 2015.01, the values the tests below use for current documents, so nothing is converted.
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
  // An exact comparison is fine here: -2.5 has an exact float representation and the view is
  // stored as raw bytes.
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

// Below "steu" the name "norm" is used twice: as the attribute with the text checked here and as
// the child element with the settings. All cases write into the same document, so the last one,
// code 14, also shows that the text left by code 5 is replaced by an empty one.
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

// Stored values below 1 are raised to 1, higher ones stay: -3 and 0 read as 1, 2 as 2.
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
  // A missing attribute has to give 1 as well, not the 0 that a plain integer read might leave.
  TRELM_DeleteAttr(steu, "bemauff");
  DACH_SteuType s;
  ReadControlValues(s, input, 2020.0);
  EXPECT_EQ(s.bemauff, 1);
}

// The rafter pairs of the 3D sketches come into the preview's range 1 to 20 as they are read, so
// that no stored count drives the drawing unchecked.
TEST_F(SectionDoc, RafterPairsAreReadWithinThePreviewsRange)
{
  // Covers both edges and one step beyond each: 20 stays and 21 becomes 20, 1 stays and 0 becomes
  // 1. The int limits show that the bounds hold for any stored number.
  const std::pair<int, int> cases[] = {{3, 3}, {1, 1}, {20, 20}, {21, 20}, {100000, 20}, {INT_MAX, 20},
                                       {0, 1},  {-1, 1}, {INT_MIN, 1}};
  const int steu = TRELM_AddChildElement(input, "steu");
  for (const auto& [stored, read] : cases) {
    TRELM_SetInt(steu, "anzsparren3d", stored);
    DACH_SteuType s;
    ReadControlValues(s, input, 2020.0);
    EXPECT_EQ(s.anzsparren3d, read) << stored;
  }
}

// The same stored 0 is read under two versions. Before 2013.12 it is ignored and eipu comes out
// true; at 2013.12 itself it already counts, so the limit belongs to the newer side.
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

// An older document has one set of limits, under names without a digit, and "lastkombDubi" says
// which combination they were meant for. The reader moves them into one of three sets and switches
// on only that set.
TEST_F(SectionDoc, OlderSingleDeflectionSetMovesIntoItsSet)
{
  const int norm = TRELM_AddChildElement(TRELM_AddChildElement(input, "steu"), "norm");
  TRELM_SetDouble(norm, "zulF_Feld", 250.0);
  TRELM_SetDouble(norm, "zulF_Kragarm", 150.0);
  TRELM_SetDouble(norm, "zulF_Kehlbalken1", 300.0);
  TRELM_SetDouble(norm, "zulF_Kehlbalken2", 300.0);
  // Stored as 1 on purpose: an older document must have this switch overridden to 0, while the
  // last part of the test reads the same element as a current document and must find the 1 again.
  TRELM_SetInt(norm, "berechneDubi2", 1);

  // rare combination (2): set 1 takes the old limits, the others get their standard values
  TRELM_SetInt(norm, "lastkombDubi", 2);
  DACH_NormType n;
  ReadStandardSettings(n, Steu(), 2014.5);
  // The old code 2 turns into 1 in the structure that is read; the attribute in the document is
  // not expected to change here.
  EXPECT_EQ(n.lastkombDubi, 1);
  EXPECT_EQ(n.berechneDubi0, 0);
  EXPECT_EQ(n.berechneDubi1, 1);
  EXPECT_EQ(n.berechneDubi2, 0);
  const double set0[4] = {200, 100, 200, 200}, set1[4] = {250, 150, 300, 300}, set2[4] = {300, 150, 300, 300};
  // The last digit of a field name is the set, a digit before it the collar beam:
  // zulF_Kehlbalken12 is collar beam 1 in set 2. The order of the pointers has to match the
  // columns of the value tables above.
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
  // The 250 now lands in set 0, and set 1 falls back to its standard value of 200. Together with
  // the first part this shows that the old limits follow the code and do not always go to one set.
  EXPECT_DOUBLE_EQ(q.zulF_Feld0.GetValue(), 250.0);
  EXPECT_DOUBLE_EQ(q.zulF_Feld1.GetValue(), 200.0);

  // a current document keeps its three sets as stored
  DACH_NormType current;
  ReadStandardSettings(current, Steu(), 2015.01);
  EXPECT_EQ(current.berechneDubi2, 1);
}

// Under code 3 the combination decides and the given creep flag is overruled: 0, 1 and 4 store 1,
// while 2 stores 0 although the flag came in as 1. Under code 5 the flag is stored as given.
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
    // The writer also corrects the structure it is given, so that memory and document agree after
    // a save.
    EXPECT_EQ(n.kriechen, c.stored);
    TRELM_DeleteElement(steu);
  }
}

TEST_F(SectionDoc, SuctionFactorFormulaIsWrittenButReadAsItsValue)
{
  DACH_SteuType s;
  s.norm.FaktorEGSog = CDouble("0.9");
  // The text constructor makes a formula, and its result is set by hand so that the test does not
  // depend on an evaluation. The formula goes into a child element "FaktorEGSog", the value into
  // an attribute of the same name.
  s.norm.FaktorEGSog.m_dValue = 0.9;
  WriteControlSection(s, input, 3);
  const int norm = Child(Steu(), "norm");
  EXPECT_EQ(Str(Child(norm, "FaktorEGSog"), "exp"), "0.9");
  DACH_NormType n;
  ReadStandardSettings(n, Steu(), 2020.0);
  EXPECT_TRUE(n.FaktorEGSog.IsPlain());
  EXPECT_DOUBLE_EQ(n.FaktorEGSog.GetValue(), 0.9);
  // Removes only the value; the child with the formula stays. The result of 1.0 rather than 0.9
  // shows that the reader does not fall back on the formula, and that the 0.9 still held in n is
  // replaced.
  TRELM_DeleteAttr(norm, "FaktorEGSog");
  ReadStandardSettings(n, Steu(), 2020.0);
  EXPECT_DOUBLE_EQ(n.FaktorEGSog.GetValue(), 1.0);
}

// The value "tch" and the cladding child "tch" share a name; a save keeps both.
TEST_F(SectionDoc, CharringDelayAndCladdingSurviveASave)
{
  // Runs once with a plain value and once with a formula, because the formula is the case in which
  // both users of the name "tch" need a child element.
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
    // Each pass gets its own "input" beside the fixture's, so every lookup must go through this
    // handle; Steu() would search the wrong one.
    const int in = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    WriteControlSection(s, in, 3);
    // a second save writes the same
    WriteControlSection(s, in, 3);

    DACH_NormType n;
    // Set to 0 first, so that the 1 and 2 expected below can only come from the document.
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

// Here a single child "tch" holds the formula and the cladding together, next to a plain attribute
// of 12. The reader has to take both from that child: the formula "a*2" makes the value non-plain,
// while typ and tp2 still arrive.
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
  // The count is the length divided by 4, rounded down: 3 bytes give no float, 10 give two with
  // two bytes ignored, 8 give two and 4 give one.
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

// Both sizes are corrected in the structure as well as in the document, so the caller goes on with
// the same 1.0 that the next read would return.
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
  // Every field starts with the opposite of its expected default, so the test fails if the reader
  // merely leaves a field alone when its attribute is missing.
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
  // Once the child exists, all codes are taken from it: the stored 7 arrives, and a code without
  // an attribute becomes -1 instead of keeping its earlier value.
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
  // The same pair of functions serves two levels: "user" lies inside "ausg". The outer element
  // must be written first, as it is the parent handed to the second call.
  WriteReportFlags(a, input, "ausg");
  WriteReportFlags(u, Child(input, "ausg"), "user");
  DACH_AusgType ra, ru;
  ReadReportFlags(ra, input, "ausg");
  ReadReportFlags(ru, Child(input, "ausg"), "user");
  EXPECT_EQ(ra.protKomb, 1);
  EXPECT_EQ(ra.plotAusn, 1);
  EXPECT_EQ(ra.vorgabe, 2);
  // protSyst was set only for "user"; a 0 here and the 0 for vorgabe below show that neither level
  // picks up flags of the other.
  EXPECT_EQ(ra.protSyst, 0);
  EXPECT_EQ(ru.protSyst, 1);
  EXPECT_EQ(ru.vorgabe, 0);
}

// ---- System

TEST_F(SectionDoc, SystemWrittenPerMemberAndReadBackIntoTheSupportList)
{
  DACH_SystType s;
  s.zugBand_EModul.SetValue(210000.0);
  s.zugBand_Flaeche.SetValue(3.1);
  s.bauteil[0].l.SetValue(5.0);
  s.bauteil[0].lku.SetValue(0.5);
  s.bauteil[0].alpha.SetValue(45.0);
  s.bauteil[1].l.SetValue(5.0);
  s.bauteil[1].lko.SetValue(0.7);
  s.bauteil[1].alpha.SetValue(30.0);
  s.bauteil[2].exist = true;
  s.bauteil[2].h.SetValue(1.5);
  s.bauteil[2].aufhaengung = 1;
  // Member 7 has no list of its own, so its support is dropped on writing: five go in, four come
  // back. The rest already stand in member order, the order in which the reader rebuilds the list,
  // so the indices below match.
  s.SupportList = {Support(1, 1, 0.0), Support(1, 2, 5.0, -1.0, -1.0), Support(2, 1, 0.0, 500.0),
                   Support(3, 3, 1.0), Support(7, 1, 0.0)};
  s.SupportList[0].desc = "A";
  // The exist flags of members 1 and 2 were not set above; the writer sets them from roof type 3.
  // Member 3 was switched on by hand, and member 4 was not, so it must not appear.
  WriteSystemSection(s, input, 3);

  const int syst = Child(input, "syst");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(syst, "zugBand_EModul"), 210000.0);
  // members 1, 2 and 3 exist for a collar-beam roof with collar beam 1
  std::vector<int> arts;
  std::vector<std::string> descs;
  for (int b = Child(syst, "bauteil"); b; b = TRELM_FindNextChild(b, "bauteil")) {
    arts.push_back(TRELM_GetInt(b, "art"));
    descs.push_back(Str(b, "desc"));
    EXPECT_EQ(TRELM_GetInt(b, "firstgelenk"), 1);
    EXPECT_EQ(TRELM_GetInt(b, "kehlbalkenAussteifend"), 1);
  }
  EXPECT_EQ(arts, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(descs, (std::vector<std::string>{"Sparren links", "Sparren rechts", "Kehlbalken 1"}));
  // the collar beam between rafters of 45° and 30° at a height of 1.5:
  // l = 1.5·cot 45° + 1.5·cot 30° = 1.5 + 1.5·√3 = 4.0981
  const int k1 = TRELM_FindNextChild(TRELM_FindNextChild(Child(syst, "bauteil"), "bauteil"), "bauteil");
  EXPECT_NEAR(TRELM_GetDouble(k1, "l"), 1.5 + 1.5 * std::sqrt(3.0), 1e-12);
  EXPECT_EQ(Str(Child(k1, "lager"), "artdesc"), "Zwischenlager");

  DACH_SystType r;
  // The reader adds nothing here, as type 3 needs a foot and a ridge support on member 1 and a
  // foot on member 2, and all three are stored. The count of four below depends on that.
  ReadSystemSection(r, input, 3);
  ASSERT_EQ(r.SupportList.size(), 4u);  // the support of member 7 is not written
  EXPECT_EQ(r.SupportList[0].desc, "A");
  EXPECT_EQ(r.SupportList[1].horizontal, 1);
  EXPECT_DOUBLE_EQ(r.SupportList[2].feder_cv.GetValue(), 500.0);
  EXPECT_EQ(r.SupportList[3].bauteil, 3);
  EXPECT_DOUBLE_EQ(r.bauteil[0].lku.GetValue(), 0.5);
  EXPECT_DOUBLE_EQ(r.bauteil[1].lko.GetValue(), 0.0);  // derived, not read
  EXPECT_DOUBLE_EQ(r.bauteil[2].l.GetValue(), 0.0);    // derived again when written
  EXPECT_EQ(r.bauteil[2].aufhaengung, 1);
  EXPECT_TRUE(r.bauteil[2].exist);
  EXPECT_DOUBLE_EQ(r.zugBand_Flaeche.GetValue(), 3.1);
}

// The order of the names is also the order in which the members must be stored. A -1 marks the hip
// and valley roofs, whose elements do not carry the two flags and are therefore not checked for
// them.
TEST_F(SectionDoc, MemberNamesAndFlagsByRoofType)
{
  struct Case
  {
    int type;
    std::vector<std::string> descs;
    int firstgelenk, aussteifend;
  } cases[] = {{0, {"Sparren"}, 1, 0},
               {1, {"Sparren links", "Sparren rechts", "Holzbalkendecke 1", "Holzbalkendecke 2"}, 0, 0},
               {2, {"Sparren links", "Sparren rechts", "Holzbalkendecke 1", "Holzbalkendecke 2"}, 1, 0},
               {4, {"Sparren links", "Sparren rechts", "Kehlbalken 1", "Kehlbalken 2"}, 1, 1},
               {5, {"Gratsparren"}, -1, -1},
               {6, {"Kehlsparren"}, -1, -1}};
  for (const Case& c : cases) {
    DACH_SystType s;
    // Switched on for every roof type, so that types 0, 5 and 6 have to clear them; otherwise
    // collar beams would appear in the stored members.
    s.bauteil[2].exist = s.bauteil[3].exist = true;
    WriteSystemSection(s, input, c.type);
    std::vector<std::string> descs;
    for (int b = Child(Child(input, "syst"), "bauteil"); b; b = TRELM_FindNextChild(b, "bauteil")) {
      descs.push_back(Str(b, "desc"));
      if (c.firstgelenk >= 0) {
        EXPECT_EQ(TRELM_GetInt(b, "firstgelenk"), c.firstgelenk) << c.type;
        EXPECT_EQ(TRELM_GetInt(b, "kehlbalkenAussteifend"), c.aussteifend) << c.type;
      }
    }
    EXPECT_EQ(descs, c.descs) << c.type;
    // the collar beams keep their flags only where rafters pair
    EXPECT_EQ(s.bauteil[2].exist, c.type >= 1 && c.type <= 4) << c.type;
    TRELM_DeleteElement(Child(input, "syst"));
  }
}

TEST_F(SectionDoc, SupportsTheDocumentLacksAreAdded)
{
  // couple roof with only a ridge support on member 1: foot supports on members 1 and 2
  const int syst = TRELM_AddChildElement(input, "syst");
  const int b1 = TRELM_AddChildElement(syst, "bauteil");
  TRELM_SetInt(b1, "art", 1);
  const int l = TRELM_AddChildElement(b1, "lager");
  TRELM_SetInt(l, "bauteil", 1);
  TRELM_SetInt(l, "art", 2);
  TRELM_SetInt(l, "vertikal", 1);
  DACH_SystType s;
  ReadSystemSection(s, input, 2);
  // The ridge support comes first because it was read; the foot on member 1 is appended behind it,
  // and the one on member 2 follows since its list is copied later. No second ridge is added.
  ASSERT_EQ(s.SupportList.size(), 3u);
  EXPECT_EQ(s.SupportList[0].art, 2);
  EXPECT_EQ(s.SupportList[1].bauteil, 1);
  EXPECT_EQ(s.SupportList[1].art, 1);
  EXPECT_EQ(s.SupportList[2].bauteil, 2);
  EXPECT_EQ(s.SupportList[2].art, 1);
  // an added support stays held both ways through a save and a read
  EXPECT_EQ(s.SupportList[1].vertikal, 1);
  EXPECT_EQ(s.SupportList[1].horizontal, 1);
  WriteSystemSection(s, input, 2);
  DACH_SystType again;
  ReadSystemSection(again, input, 2);
  // Still three: the added supports were saved like any others, so the second read finds them and
  // adds none.
  ASSERT_EQ(again.SupportList.size(), 3u);
  EXPECT_EQ(again.SupportList[1].vertikal, 1);
  EXPECT_EQ(again.SupportList[1].horizontal, 1);
}

TEST_F(SectionDoc, HipRoofWithoutSupportsGainsThemOnTheHip)
{
  TRELM_AddChildElement(input, "syst");
  DACH_SystType s;
  s.grat.lh.SetValue(3.0);
  ReadSystemSection(s, input, 5);
  // With no member stored, type 5 gets both supports on the hip, the foot before the ridge. The
  // rafter list must stay empty, or the supports would belong to a member this roof does not have.
  ASSERT_EQ(s.grat.lager.size(), 2u);
  EXPECT_EQ(s.grat.lager[0].art, 1);
  EXPECT_EQ(s.grat.lager[1].art, 2);
  EXPECT_EQ(s.grat.lager[0].bauteil, 5);
  EXPECT_TRUE(s.bauteil[0].lager.empty());
  // The writer empties the member lists and refills them from SupportList, so the two supports
  // reach the document only because the reader copied them there with member number 5.
  WriteSystemSection(s, input, 5);
  const int hip = Child(Child(input, "syst"), "bauteil");
  EXPECT_EQ(TRELM_GetInt(hip, "art"), 5);
  EXPECT_EQ(Str(hip, "desc"), "Gratsparren");
  int n = 0;
  for (int l = Child(hip, "lager"); l; l = TRELM_FindNextChild(l, "lager"))
  {
    ++n;
    EXPECT_EQ(TRELM_GetInt(l, "bauteil"), 5);
  }
  EXPECT_EQ(n, 2);
}

TEST_F(SectionDoc, NoSystemMeansNoSupports)
{
  DACH_SystType s;
  s.SupportList.push_back(Support(1, 1, 0.0));
  s.zugBand_EModul.SetValue(5.0);
  // Without "syst" the reader returns before it rebuilds the list: the support put in by hand
  // stays, and none of the supports a roof of type 3 needs is added.
  ReadSystemSection(s, input, 3);
  EXPECT_EQ(s.SupportList.size(), 1u);  // unchanged
  EXPECT_DOUBLE_EQ(s.zugBand_EModul.GetValue(), 5.0);
}

TEST_F(SectionDoc, SpringsAndHoldFlagsOfASupport)
{
  struct Case
  {
    int vertikal;
    const char* cv;  // nullptr: no attribute
    double feder;
    // In the first two cases the spring is missing and follows the flag: 1 gives -1, 0 gives 0. In
    // the last two it is stored and wins over the flag: a 0 frees a support marked as held, 250
    // holds one marked as free.
    int held;
  } cases[] = {{1, nullptr, -1.0, 1}, {0, nullptr, 0.0, 0}, {1, "0", 0.0, 0}, {0, "250", 250.0, 1}};
  for (const Case& c : cases) {
    const int syst = TRELM_AddChildElement(input, "syst");
    const int b = TRELM_AddChildElement(syst, "bauteil");
    TRELM_SetInt(b, "art", 1);
    const int l = TRELM_AddChildElement(b, "lager");
    TRELM_SetInt(l, "bauteil", 1);
    TRELM_SetInt(l, "art", 1);
    TRELM_SetInt(l, "vertikal", c.vertikal);
    if (c.cv)
      TRELM_SetDouble(l, "feder_cv", std::atof(c.cv));
    DACH_SystType s;
    ReadSystemSection(s, input, 0);
    // The stored foot support is at index 0; the ridge support the reader adds for the roof comes
    // behind it and does not disturb the checks.
    ASSERT_FALSE(s.SupportList.empty());
    EXPECT_DOUBLE_EQ(s.SupportList[0].feder_cv.GetValue(), c.feder);
    EXPECT_EQ(s.SupportList[0].vertikal, c.held);
    // Needed because the reader takes the first "syst" it finds: without this the next case would
    // read the old one again.
    TRELM_DeleteElement(syst);
  }
}

// ---- Loads

TEST_F(SectionDoc, LoadsRoundTripWithTheirDescriptions)
{
  DACH_LastType l;
  l.g_l.SetValue(0.5);
  l.q_K2.SetValue(2.0);
  // The array counts from 0 and the attributes from 1, so index 6 is stored as "ga_7_l", as
  // checked below.
  l.ga_l[6].SetValue(2.5);  // span field 7
  l.ga_r[6].SetValue(1.5);
  l.ga_krag_ru.SetValue(0.3);
  l.NormEC = 1;
  l.NormNAD = 1;  // with the German annex: the German zones and terrain
  l.schneeZone = 1;
  l.iWindZone = 2;
  l.windGelKat = 3;
  l.schneeAbminTraufe.SetValue(0.0);
  l.txtgemeinde = "Köln";
  l.skEigen = 1;  // s_k the user's own, q following the site
  l.qEigen = 0;
  // The two load widths differ in their code: 2 has a text of its own that the writer fills in,
  // while 6 leaves the text to the user. In the same way the second additional load carries an
  // einwArt of 9, for which the writer has no text and stores an empty one.
  DACH_EinzugType e1, e2;
  e1.bauteil = 2, e1.iBreite = 2, e1.xl.SetValue(1.0);
  e2.bauteil = 1, e2.iBreite = 6, e2.iBreiteDesc = "eigene";
  l.einzug = {e1, e2};
  DACH_ZusatzLastType z1, z2;
  z1.art = 1, z1.richtg = 2, z1.lastbreite = 1, z1.einwArt = 4, z1.qe.SetValue(3.0);
  z2.bauteil = 2, z2.art = 2, z2.einwArt = 9;
  l.zusatz = {z1, z2};
  EXPECT_EQ(WriteLoadSection(l, input), 2);

  const int last = Child(input, "last");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(last, "ga_7_l"), 2.5);
  EXPECT_DOUBLE_EQ(l.ga_l[6].GetValue(), 2.5);
  EXPECT_EQ(Str(last, "schneeZoneDesc"), "Zone 1a");
  EXPECT_EQ(Str(last, "windZoneDesc"), "Zone 3");
  EXPECT_EQ(Str(last, "windGelKatDesc"), "Mischprofil Binnenland");
  const int w1 = Child(last, "lasteinzugsBreite");
  EXPECT_EQ(Str(w1, "iBreiteDesc"), "voller Sparrenabstand");
  EXPECT_EQ(Str(TRELM_FindNextChild(w1, "lasteinzugsBreite"), "iBreiteDesc"), "eigene");  // code 6 keeps its text
  const int a1 = Child(last, "zusatzLast");
  EXPECT_EQ(Str(a1, "artDesc"), "Trapezlast");
  EXPECT_EQ(Str(a1, "richtgDesc"), "senkrecht zur Dachfläche");
  EXPECT_EQ(Str(a1, "lastbreiteDesc"), "Bezug auf Bauteil");
  EXPECT_EQ(Str(a1, "einwArtDesc"), "Wind von rechts");
  EXPECT_EQ(Str(TRELM_FindNextChild(a1, "zusatzLast"), "einwArtDesc"), "");

  DACH_LastType r;
  ReadLoadSection(r, input);
  EXPECT_DOUBLE_EQ(r.g_l.GetValue(), 0.5);
  EXPECT_DOUBLE_EQ(r.q_K2.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(r.ga_l[6].GetValue(), 2.5);
  EXPECT_DOUBLE_EQ(r.ga_r[6].GetValue(), 1.5);
  EXPECT_DOUBLE_EQ(r.ga_krag_ru.GetValue(), 0.3);
  EXPECT_EQ(r.NormEC, 1);
  EXPECT_EQ(r.windGelKat, 3);
  // Worth checking apart because a missing attribute reads as 1.0; a reader that took 0 for
  // missing would turn this value into 1.
  EXPECT_DOUBLE_EQ(r.schneeAbminTraufe.GetValue(), 0.0);  // a stored 0 stays
  EXPECT_EQ(r.txtgemeinde, "Köln");
  EXPECT_TRUE(r.schneeZoneDesc.IsEmpty());  // derived texts are not read
  EXPECT_EQ(TRELM_GetInt(last, "skEigen"), 1);
  EXPECT_EQ(TRELM_GetInt(last, "qEigen"), 0);
  EXPECT_EQ(r.skEigen, 1);
  EXPECT_EQ(r.qEigen, 0);
  ASSERT_EQ(r.einzug.size(), 2u);
  EXPECT_EQ(r.einzug[0].bauteil, 2);
  EXPECT_EQ(r.einzug[1].iBreite, 6);
  ASSERT_EQ(r.zusatz.size(), 2u);
  EXPECT_EQ(r.zusatz[0].richtg, 2);
  EXPECT_DOUBLE_EQ(r.zusatz[0].qe.GetValue(), 3.0);
  EXPECT_EQ(r.zusatz[1].bauteil, 2);
}

// The Eurocode without the German annex names the codes by its own lists: snow zones 1 to 5,
// terrain categories 0 to IV. A document without the own-value marks reads them as unknown (-1).
TEST_F(SectionDoc, LoadsOfTheEurocodeWithoutTheAnnexAndWithoutMarks)
{
  DACH_LastType l;
  l.NormEC = 1;
  l.NormNAD = 0;
  l.schneeZone = 1;
  l.windGelKat = 3;
  l.skEigen = l.qEigen = -1;
  WriteLoadSection(l, input);
  const int last = Child(input, "last");
  // The same codes as in the test above get other texts here: snow zone 1 was "Zone 1a" with the
  // annex and is "Zone 2" without, terrain 3 was "Mischprofil Binnenland" and is now category III.
  EXPECT_EQ(Str(last, "schneeZoneDesc"), "Zone 2");
  EXPECT_EQ(Str(last, "windGelKatDesc"), "Geländekategorie III");
  // A mark of -1 is not written at all, so an unknown origin stays unknown through a save instead
  // of turning into a definite 0 or 1.
  EXPECT_FALSE(TRELM_DoesAttributeExist(last, "skEigen"));
  DACH_LastType r;
  ReadLoadSection(r, input);
  EXPECT_EQ(r.skEigen, -1);
  EXPECT_EQ(r.qEigen, -1);
  // a new roof's values follow its site
  EXPECT_EQ(DACH_LastType().skEigen, 0);
}

TEST_F(SectionDoc, EavesReductionDefaultsToOneWhenMissing)
{
  DACH_LastType l;
  // Starts from a value that is neither of the expected results, so the first read must really
  // reset it. The two cases differ: with no "last" the structure's own default applies, with an
  // empty "last" the reader's 1.0.
  l.schneeAbminTraufe.SetValue(0.7);
  ReadLoadSection(l, input);  // no "last": the defaults
  EXPECT_DOUBLE_EQ(l.schneeAbminTraufe.GetValue(), DACH_LastType().schneeAbminTraufe.GetValue());
  TRELM_AddChildElement(input, "last");
  ReadLoadSection(l, input);
  EXPECT_DOUBLE_EQ(l.schneeAbminTraufe.GetValue(), 1.0);
}

// ---- Cross-sections and reinforcements

TEST_F(SectionDoc, MinimumDepthsReadAsEightWhenMissing)
{
  const int quer = TRELM_AddChildElement(input, "quer");
  // A stored 0 must stay 0; only a missing attribute gives 8.
  TRELM_SetDouble(quer, "min_ld", 0.0);
  TRELM_SetDouble(quer, "min_k2d", 12.0);
  DACH_QuerType q;
  ReadCrossSectionSection(q, input, 3, 0);
  EXPECT_DOUBLE_EQ(q.min_ld, 0.0);
  EXPECT_DOUBLE_EQ(q.min_rd, 8.0);
  EXPECT_DOUBLE_EQ(q.min_k1d, 8.0);
  EXPECT_DOUBLE_EQ(q.min_k2d, 12.0);
}

TEST_F(SectionDoc, EmptyReinforcementTextsReadAsTheirDefaults)
{
  const int z = TRELM_AddChildElement(TRELM_AddChildElement(input, "quer"), "querZus");
  TRELM_SetInt(z, "art", 1);
  // An attribute that is present but empty has to be treated like a missing one, as for the
  // profile and steel grade, which are not stored here.
  TRELM_SetString(z, "holz", "");
  DACH_QuerType q;
  ReadCrossSectionSection(q, input, 3, 0);
  ASSERT_EQ(q.zusatz.size(), 1u);
  EXPECT_EQ(q.zusatz[0].holz, "NH C 24");
  EXPECT_EQ(q.zusatz[0].profilSerie, "U");
  EXPECT_EQ(q.zusatz[0].profilName, "U 100");
  EXPECT_EQ(q.zusatz[0].stahlguete, "S235");
  // without "verbMittel": no fastener, no resistance
  EXPECT_DOUBLE_EQ(q.zusatz[0].R, 0.0);
  EXPECT_DOUBLE_EQ(q.zusatz[0].gamma_m, 0.0);
  EXPECT_EQ(q.zusatz[0].verbMittel.Typ, 0);
}

TEST_F(SectionDoc, ReinforcementsKeepOrderMaterialAndProfile)
{
  DACH_QuerType q;
  q.lb.SetValue(8.0);
  q.rdK.SetValue(22.0);
  q.k1nt = 2;
  q.min_rd = 14.0;
  q.material = "C24";
  // The three reinforcements cover the three kinds of element: steel gets a material and a
  // profile, timber a material only, and one without reinforcement neither. Their order has to
  // survive, since the checks go by index.
  DACH_SubZusatzQuerType steel, timber, none;
  steel.art = 1, steel.bauteil = 2, steel.xa.SetValue(-0.3), steel.stahlguete = "S355";
  timber.art = 2, timber.holz = "GL24h", timber.b.SetValue(6.0), timber.fazit = "ok";
  q.zusatz = {steel, timber, none};
  WriteCrossSectionSection(q, input, 3);

  const int quer = Child(input, "quer");
  EXPECT_EQ(Str(Child(quer, "material"), "spez"), "C24");
  std::vector<int> zus;
  for (int z = Child(quer, "querZus"); z; z = TRELM_FindNextChild(z, "querZus"))
    zus.push_back(z);
  ASSERT_EQ(zus.size(), 3u);
  EXPECT_NE(Child(zus[0], "material"), 0);
  EXPECT_NE(Child(zus[0], "profil"), 0);
  EXPECT_EQ(TRELM_DoesAttributeExist(zus[0], "profil_reihe"), 1);
  EXPECT_NE(Child(zus[1], "material"), 0);
  EXPECT_EQ(Child(zus[1], "profil"), 0);
  EXPECT_EQ(Child(zus[2], "material"), 0);
  EXPECT_EQ(Str(zus[0], "artDesc"), "Stahlverstärkung");
  EXPECT_EQ(Str(zus[1], "artDesc"), "Holzverstärkung");
  EXPECT_EQ(Str(zus[2], "artDesc"), "keine Verstärkung");
  EXPECT_NE(Child(Child(zus[0], "verbMittel"), "VM"), 0);

  DACH_QuerType r;
  ReadCrossSectionSection(r, input, 3, 0);
  EXPECT_DOUBLE_EQ(r.lb.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(r.rdK.GetValue(), 22.0);
  EXPECT_EQ(r.k1nt, 2);
  EXPECT_DOUBLE_EQ(r.min_rd, 14.0);
  EXPECT_EQ(r.material, "C24");
  ASSERT_EQ(r.zusatz.size(), 3u);
  EXPECT_EQ(r.zusatz[0].stahlguete, "S355");
  EXPECT_DOUBLE_EQ(r.zusatz[0].xa.GetValue(), -0.3);
  EXPECT_EQ(r.zusatz[0].bauteil, 2);
  EXPECT_EQ(r.zusatz[1].holz, "GL24h");
  EXPECT_EQ(r.zusatz[1].fazit, "ok");
  EXPECT_EQ(r.zusatz[2].art, 0);
}

TEST_F(SectionDoc, StaleFastenerIndicesNeitherStopASaveNorSurviveARead)
{
  DACH_QuerType q;
  DACH_SubZusatzQuerType z;
  // Two kinds of stale index at once: 5 lies beyond a list with one entry, and 3 points into an
  // empty list. The writer stores a single space for each name it cannot look up.
  z.art = 2;
  z.verbMittel.m_arrKinds.Add("Nägel");
  z.verbMittel.m_arrTypes.Add("Sondernägel");
  z.verbMittel.Typ = 0;
  z.verbMittel.Art = 5;      // outside the type list
  z.verbMittel.Durchm = 3;   // the size list is empty
  // Stored twice, so that the count of two below shows that the save goes on after the first stale
  // entry.
  q.zusatz = {z, z};
  WriteCrossSectionSection(q, input, 3);
  int n = 0;
  for (int h = Child(Child(input, "quer"), "querZus"); h; h = TRELM_FindNextChild(h, "querZus"), ++n) {
    const int vm = Child(h, "verbMittel");
    EXPECT_EQ(Str(vm, "typ"), " ");
    EXPECT_EQ(Str(vm, "name"), " ");
    EXPECT_EQ(Str(h, "artDesc"), "Holzverstärkung");  // the rest of the element is written
  }
  EXPECT_EQ(n, 2);

  CVerbind v;
  v.m_arrKinds.Add("a"), v.m_arrKinds.Add("b");
  v.m_arrTypes.Add("t");
  v.Typ = 7, v.Art = -2, v.Durchm = 4;
  // Each index is brought into its own list: 7 with two kinds becomes 1, the last one; -2 becomes
  // 0; and 4 with an empty list becomes 0, though there is no entry at that index.
  ClampFastenerSelection(v);
  EXPECT_EQ(v.Typ, 1);
  EXPECT_EQ(v.Art, 0);
  EXPECT_EQ(v.Durchm, 0);
}

TEST_F(SectionDoc, ReinforcementGroupOfTheEurocodeWithAnnex)
{
  const int z = TRELM_AddChildElement(TRELM_AddChildElement(input, "quer"), "querZus");
  TRELM_SetInt(z, "art", 2);
  // Left empty on purpose: the code, annex and system expected below are not stored in it but
  // follow from the design code 32 and the country 1 passed to the reader.
  TRELM_AddChildElement(z, "verbMittel");
  // country 1 (France) takes the French annex, code 3, as the connection preparation does
  DACH_QuerType q;
  ReadCrossSectionSection(q, input, 32, 1);
  ASSERT_EQ(q.zusatz.size(), 1u);
  EXPECT_EQ(q.zusatz[0].verbMittel.m_nCode, 2);
  EXPECT_EQ(q.zusatz[0].verbMittel.m_nAnnex, 3);
  EXPECT_EQ(q.zusatz[0].verbMittel.m_nSys, 10);
}
