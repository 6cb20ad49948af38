/*
 * Exercises the roof model through GoogleTest: the reset to defaults, the preparation of
 * connections, working copies, derived geometry, sketch selection, the calculation call and the
 * snow and wind values. Most tests build a CDachData, set a few inputs, call one method and
 * compare fields. Dialogs are replaced by a fake that logs calls as text, so both the calls and
 * their order can be checked. Tests that touch the environment, the current folder or message
 * boxes use helper objects for it. Results of trigonometry and load formulas are compared with a
 * tolerance, plain values mostly exactly.
 */
#include "CDachData.h"

#include "COstrelParser.h"
#include "CPlavox2D.h"
#include "PlavoxControl.h"
#include "sketch_test_support.h"

#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// Builds a support from the three values the sorting and position tests depend on; the other
// fields keep their defaults.
DACH_LagerType Support(int member, int kind, double x)
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = kind;
  s.x.SetValue(x);
  return s;
}

// The input dialog and preview, recording what the model asks of them.
struct FakeDialogs : CDachInputDialog, CDachPreviewDialog
{
  // The four methods that open or focus something return different numbers, 11, 22, 33 and 44, so
  // a test can tell whose result the model handed back.
  int SelectTabPage(int nPage) override { calls.push_back("page " + std::to_string(nPage)); return 11; }
  int SetFocusCell(DachInputGrid grid, int nRow, int nColumn) override
  {
    // The grid is logged as its enum number, so the expected lines in the tests depend on the
    // order of DachInputGrid.
    calls.push_back("focus " + std::to_string(grid) + " " + std::to_string(nRow) + " " + std::to_string(nColumn));
    return 22;
  }
  int OpenSnowWindDialog(int nGrid, int nRow, int nColumn) override
  {
    calls.push_back("snow " + std::to_string(nGrid) + " " + std::to_string(nRow) + " " + std::to_string(nColumn));
    return 33;
  }
  int OpenAdditionalLoadsDialog(int nGrid, int nRow, int nColumn) override
  {
    calls.push_back("extra " + std::to_string(nGrid) + " " + std::to_string(nRow) + " " + std::to_string(nColumn));
    return 44;
  }
  void SelectPage(int nPage, int) override
  {
    calls.push_back("preview " + std::to_string(nPage));
    // Remembered so that GetCurrentPage answers as a real preview would after a page change.
    page = nPage;
  }
  // The refresh's one question to the preview: each call is one redraw.
  int GetCurrentPage() override
  {
    calls.push_back("redraw");
    return page;
  }
  std::vector<std::string> calls;
  // Stays at -1 until the model selects a page.
  int page = -1;
};
}  // namespace

// ---- Defaults

TEST(RoofDefaults, EveryRoofTypeResetsToTheTablesOfANewPosition)
{
  // Each pass spoils a fresh object with values that differ from the defaults. The checks below
  // then show that SetDefaults restores them, not merely that the constructor set them.
  for (int type = 0; type <= 6; ++type) {
    CDachData d;
    d.m_Steu.dachtyp = type;
    d.m_Steu.grafik.bemassung2d = 0;
    // A formula instead of a number: the reset must bring back the value 300 and also drop the
    // formula text, which is checked separately below.
    d.m_Steu.norm.zulF_Feld2.SetText("1+2");
    d.m_Last.schneeKlima = 1;
    d.m_Last.zusatz.resize(2);
    d.m_Last.einzug.resize(2);
    d.m_Quer.zusatz.resize(3);
    d.m_Quer.min_ld = 20.0;
    d.m_Syst.SupportList.push_back(Support(1, 1, 0.0));
    d.m_Eipu.fuss.FusspktVerArt = "x";
    d.m_User.protSyst = 1;
    d.SetDefaults();
    SCOPED_TRACE(type);

    // The roof type itself is reset too, so all seven passes expect the same tables.
    EXPECT_EQ(d.m_Steu.dachtyp, 0);
    EXPECT_EQ(d.m_Steu.anzsparren3d, 3);
    EXPECT_EQ(d.m_Steu.previewauflager, 1);
    EXPECT_FALSE(d.m_Steu.eipu);
    EXPECT_EQ(d.m_Steu.bemauff, 1);
    EXPECT_EQ(d.m_Steu.bemaufk21, 0);
    EXPECT_EQ(d.m_Steu.grafik.bemassung2d, 1);
    EXPECT_EQ(d.m_Steu.grafik.normGrund, -1);
    EXPECT_EQ(d.m_Steu.grafik.schriftgrad3d, 1.0);

    const DACH_NormType& n = d.m_Steu.norm;
    EXPECT_EQ(n.berechneDubi0, 1);
    EXPECT_EQ(n.berechneDubi2, 0);
    EXPECT_EQ(n.sogMitcp1, 1);
    // Paired with the expected values by index, so the two lists must be kept in the same order. A
    // failure prints that index.
    const double limits[] = {n.zulF_Feld0.GetValue(), n.zulF_Kragarm0.GetValue(), n.zulF_Kehlbalken10.GetValue(),
                             n.zulF_Kehlbalken20.GetValue(), n.zulF_Feld1.GetValue(), n.zulF_Kragarm1.GetValue(),
                             n.zulF_Feld2.GetValue(), n.zulF_Kragarm2.GetValue(), n.zulF_Kehlbalken22.GetValue()};
    const double expected[] = {200, 100, 200, 200, 200, 100, 300, 150, 300};
    for (int i = 0; i < 9; ++i)
      EXPECT_EQ(limits[i], expected[i]) << i;
    EXPECT_TRUE(n.zulF_Feld2.m_bPlain);
    EXPECT_TRUE(n.zulF_Feld2.m_strFormula.IsEmpty());
    EXPECT_EQ(n.brand.nNorm, 3);
    EXPECT_EQ(n.brand.modus, 1);
    EXPECT_EQ(n.brand.k3.GetValue(), 2.0);

    EXPECT_EQ(d.m_Last.schneeKlima, 5);
    EXPECT_EQ(d.m_Last.schneeCest.GetValue(), 2.3);
    EXPECT_EQ(d.m_Last.windCo.GetValue(), 1.0);
    EXPECT_TRUE(d.m_Last.zusatz.empty());
    EXPECT_TRUE(d.m_Last.einzug.empty());
    EXPECT_TRUE(d.m_Quer.zusatz.empty());
    EXPECT_EQ(d.m_Quer.min_ld, 8.0);
    EXPECT_TRUE(d.m_Syst.SupportList.empty());
    // The member kinds are numbered 1 to 4 by place, and hip and valley continue with 5 and 6.
    // Supports use the same numbers to name their member.
    for (int i = 0; i < 4; ++i)
      EXPECT_EQ(d.m_Syst.bauteil[i].art, i + 1);
    EXPECT_EQ(d.m_Syst.grat.art, 5);
    EXPECT_EQ(d.m_Syst.kehl.art, 6);

    EXPECT_EQ(d.m_Eipu.Nachweis, 1);
    EXPECT_EQ(d.m_Eipu.fuss.FusspktVerArt, "Sparrenpfettenanker");
    EXPECT_EQ(d.m_Eipu.zwischen.ZwischenpktVerReihe, "Strong-Tie SPF");
    EXPECT_EQ(d.m_Eipu.zwischen.zwischen_tv_l.GetValue(), 2.0);
    EXPECT_TRUE(d.m_Eipu.fuss.fuss_versatz1);
    EXPECT_EQ(d.m_Eipu.kehlbalken[1].min_krd, 8.0);

    // One entry of -1 is the default state of the detail list, not an empty list.
    EXPECT_EQ(d.m_Detail.bauteil.size(), 1u);
    EXPECT_EQ(d.m_Detail.bauteil[0], -1);
    EXPECT_EQ(d.m_User.protSyst, 0);
    EXPECT_EQ(d.m_Ausg.vorgabe, 0);
  }
}

TEST(RoofDefaults, OutputPresetsAndTheDesignReactionsSwitch)
{
  // SetDefaults is not called here: the constructor alone must leave the output records and
  // presets filled.
  CDachData d;
  // every record and preset reports the design support reactions (never left undefined)
  EXPECT_EQ(d.m_Ausg.protAuflDesign, 1);
  EXPECT_EQ(d.m_User.protAuflDesign, 1);
  for (const DACH_AusgType& p : d.m_Vorgabe)
    EXPECT_EQ(p.protAuflDesign, 1);
  EXPECT_EQ(d.m_Vorgabe[0].protMate, d.m_User.protMate);
  struct Row
  {
    // A pointer to member lets one row check the same flag in presets 1, 2 and 3. The first row
    // says that protSyst is off in presets 1 and 2 and on in 3.
    int DACH_AusgType::*flag;
    int v1, v2, v3;
  };
  const Row rows[] = {{&DACH_AusgType::protSyst, 0, 0, 1},     {&DACH_AusgType::protAuflEinw, 0, 1, 1},
                      {&DACH_AusgType::protSognachweis, 0, 1, 1}, {&DACH_AusgType::plotSchnittgrExtr, 0, 1, 1},
                      {&DACH_AusgType::protBemess, 1, 1, 1},   {&DACH_AusgType::vorgabe, 1, 2, 3}};
  for (const Row& r : rows) {
    EXPECT_EQ(d.m_Vorgabe[1].*r.flag, r.v1);
    EXPECT_EQ(d.m_Vorgabe[2].*r.flag, r.v2);
    EXPECT_EQ(d.m_Vorgabe[3].*r.flag, r.v3);
  }
}

TEST(RoofDefaults, ChargingStartTakesTheFailureTimeAtTheReset)
{
  CDachData d;
  // The formula gives 10 + 5 = 15, and the reset copies that number into tch. When tf becomes 40
  // afterwards, tch stays at 15: it is a snapshot, not a link.
  d.m_Steu.norm.brand.tf.SetText("10+5");
  d.m_Steu.norm.brand.typ = 2;
  d.SetDefaults();
  EXPECT_EQ(d.m_Steu.norm.brand.tch.GetValue(), 15.0);
  EXPECT_EQ(d.m_Steu.norm.brand.typ, 2);  // cladding values stay
  d.m_Steu.norm.brand.tf.SetValue(40.0);
  EXPECT_EQ(d.m_Steu.norm.brand.tch.GetValue(), 15.0);
}

TEST(RoofConstruction, SelectsTheNewPlausibilityCheckAndRegistersTheAnnotations)
{
  CDachData d;
  EXPECT_TRUE(d.m_bPlausiV2);
  // An assertion rather than an expectation, because the loop below indexes seven entries.
  ASSERT_EQ(d.m_vecAnnotations.size(), 7u);
  const char* keys[] = {"var", "steu", "syst", "last", "quer", "eipu", "resu"};
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(d.m_vecAnnotations[i].nTab, i);
    EXPECT_EQ(d.m_vecAnnotations[i].strName, keys[i]);
  }
  CStringArray texts;
  // The classic check reports success and adds no text.
  EXPECT_TRUE(d.CheckPlausibilityClassic(texts, 0));
  EXPECT_EQ(texts.GetSize(), 0);
}

TEST(RoofConstruction, TheDeveloperLogIsSharedAndClosedOnce)
{
  ScopedEnv developer("OSTRELUSER", "developer");
  // Removes a log left from an earlier run, so the file opened at the end can only come from this
  // test.
  std::remove("dach.log");
  {
    // Created on the heap so that the test decides when each one is destroyed while the other
    // still exists.
    auto* a = new CDachData;
    auto* b = new CDachData;
    EXPECT_NE(CDachData::s_pLogFile, nullptr);
    delete a;
    // The log belongs to the class, not to one object: deleting the first closes it although b is
    // still alive. Deleting b must then cope with the null pointer and not close the file a second
    // time.
    EXPECT_EQ(CDachData::s_pLogFile, nullptr);
    delete b;
    EXPECT_EQ(CDachData::s_pLogFile, nullptr);
  }
  FILE* f = std::fopen("dach.log", "r");
  ASSERT_NE(f, nullptr);
  // The first read already hits the end: the log was created, but nothing was written to it.
  EXPECT_EQ(std::fgetc(f), EOF);
  std::fclose(f);
  std::remove("dach.log");
}

TEST(RoofConnections, PreparationByDesignCode)
{
  CDachData d;
  d.m_nNorm = 5;  // no connection objects for this code: the single points stay at their defaults
  d.m_Quer.material = "GL24h";
  // Spoiled on purpose, since the call has to put the single points back even when it prepares no
  // connection for the code.
  d.m_Eipu.fuss.fuss_chk = 1;
  d.PrepareConnections();
  EXPECT_EQ(d.m_Eipu.fuss.fuss_chk, 0);
  EXPECT_EQ(d.m_Eipu.fuss.verb[0].m_nSys, CVerbind().m_nSys);

  d.m_nNorm = 32;
  d.m_nLaendercode = 1;
  // Different widths left and right show which rafter each foot connection takes: verb[0] gets 8
  // from the left, verb[1] gets 10 from the right.
  d.m_Quer.lb.SetValue(8.0);
  d.m_Quer.rb.SetValue(10.0);
  d.PrepareConnections();
  EXPECT_EQ(d.m_Eipu.first.bauteil[0].Mat, "GL24h");
  EXPECT_EQ(d.m_Eipu.first.verb.m_nSys, 20);
  // The last connection of the second collar beam stands for the far end of the nested arrays,
  // which a loop with too small a bound would miss.
  EXPECT_EQ(d.m_Eipu.kehlbalken[1].verb[3].m_nSys, 20);
  for (int f = 0; f < 2; ++f) {
    const CVerbind& v = d.m_Eipu.fuss.verb[f];
    EXPECT_EQ(v.m_nSys, 10);
    EXPECT_EQ(v.m_nCode, 2);
    EXPECT_EQ(v.m_nAnnex, 3);  // NA (F)
    EXPECT_EQ(v.AnzF, 2);
    EXPECT_EQ(v.AnzS, 1);
    EXPECT_EQ(v.Breite1, 4.0);
    EXPECT_EQ(v.Hoehe1, f == 0 ? 8.0 : 10.0);
    EXPECT_EQ(v.Breite2, 8.0);  // the minimum depth of a new position
  }
}

TEST(RoofConnections, ReinforcementFastenersByKindAndCode)
{
  CDachData d;
  d.m_nNorm = 32;
  d.m_nLaendercode = 2;
  d.m_Quer.material = "GL24h";
  // The reinforcement below sits on member 2, so the second part of its connection must take the
  // right rafter's 10 x 24. The first part takes the reinforcement's own 6 x 12.
  d.m_Quer.rb.SetValue(10.0), d.m_Quer.rd.SetValue(24.0);
  d.m_Quer.zusatz.resize(1);
  DACH_SubZusatzQuerType& z = d.m_Quer.zusatz[0];
  z.bauteil = 2, z.art = 2, z.holz = "C24";
  z.b.SetValue(6.0), z.d.SetValue(12.0);
  d.PrepareReinforcements();
  EXPECT_EQ(z.verbMittel.m_nSys, 10);
  EXPECT_EQ(z.verbMittel.m_nCode, 2);
  EXPECT_EQ(z.verbMittel.m_nAnnex, 2);  // NA (GB)
  EXPECT_EQ(z.verbMittel.Breite1, 6.0);
  EXPECT_EQ(z.verbMittel.Hoehe1, 12.0);
  EXPECT_EQ(z.verbMittel.Breite2, 10.0);
  EXPECT_EQ(z.verbMittel.Hoehe2, 24.0);
}

// ---- Working copies

TEST(RoofAssignment, CopiesInputsButNotTheDocumentResultsOrPresets)
{
  CDachData main;
  // Source and target get different document handles, so the check for 9 below proves that the
  // assignment leaves the target's own handle alone.
  main.m_hDoc = 7;
  main.m_nNorm = 32;
  main.m_nLaendercode = 2;
  main.m_strComment = "Dach Nord";
  main.m_Steu.dachtyp = 4;
  main.m_Steu.grafik.perspektive3d = {1.0f, 2.0f};
  main.m_Syst.SupportList.push_back(Support(1, 3, 2.5));
  main.m_Last.g_l.SetValue(0.85);
  // The zone's description is not carried over, unlike the other load inputs: the copy ends with
  // an empty text.
  main.m_Last.schneeZoneDesc = "Zone 2";
  main.m_Quer.zusatz.resize(2);
  main.m_Quer.lb.SetValue(8.0);
  // Within the same fire record tp0 is left out while brandKlasse is copied. The target keeps its
  // default of 30 instead of taking 12.
  main.m_Steu.norm.brand.tp0 = 12.0;
  main.m_Steu.norm.brand.brandKlasse = 2;
  main.m_Detail.bauteil[0] = 1;
  main.m_Result.strMessage = "ok";
  main.m_Vorgabe[1].protSyst = 1;
  // Binds the source's numbers to its own parser. Without this step the pointer checks on the copy
  // would not show that the binding was moved.
  main.CollectExports();
  main.m_Parser.SetVariable("\\b", "b", "", 3.0);

  CDachData copy;
  copy.m_hDoc = 9;
  copy = main;
  EXPECT_EQ(copy.m_hDoc, 9);
  EXPECT_EQ(copy.m_nNorm, 32);
  EXPECT_EQ(copy.m_nLaendercode, 2);
  EXPECT_EQ(copy.m_strComment, "Dach Nord");
  EXPECT_EQ(copy.m_Steu.dachtyp, 4);
  EXPECT_EQ(copy.m_Steu.grafik.perspektive3d.size(), 2u);
  ASSERT_EQ(copy.m_Syst.SupportList.size(), 1u);
  EXPECT_EQ(copy.m_Syst.SupportList[0].x.GetValue(), 2.5);
  EXPECT_EQ(copy.m_Last.g_l.GetValue(), 0.85);
  EXPECT_EQ(copy.m_Last.schneeZoneDesc, "");
  EXPECT_EQ(copy.m_Quer.zusatz.size(), 2u);
  EXPECT_EQ(copy.m_Steu.norm.brand.brandKlasse, 2);
  EXPECT_EQ(copy.m_Steu.norm.brand.tp0, 30.0);
  EXPECT_EQ(copy.m_Detail.bauteil[0], -1);
  EXPECT_EQ(copy.m_Result.strMessage, "");
  EXPECT_EQ(copy.m_Vorgabe[1].protSyst, 0);
  // the copy's values follow its own variable table, a deep copy of the source's
  EXPECT_EQ(copy.m_Last.g_l.m_pParser, &copy.m_Parser);
  EXPECT_EQ(copy.m_Syst.SupportList[0].x.m_pParser, &copy.m_Parser);
  // The variable b was defined as 3 in the source alone, so 3 * 2 = 6 shows that the table itself
  // was copied.
  copy.m_Quer.lb.SetText("b*2");
  EXPECT_EQ(copy.m_Quer.lb.GetValue(), 6.0);

  // Assigning an object to itself must keep its values, which would be lost if the operator
  // cleared the target before reading the source.
  CDachData& self = copy;
  copy = self;
  EXPECT_EQ(copy.m_Last.g_l.GetValue(), 0.85);
}

TEST(RoofAssignment, TheLinksFollowTheSource)
{
  FakeDialogs dialogs;
  CDachData main, copy;
  main.SetInputDialog(&dialogs);
  main.SetPreviewDialog(&dialogs);
  // The copy refers to the same dialog objects as the source, so a working copy can reach the open
  // windows.
  copy = main;
  EXPECT_EQ(copy.GetInputDialog(), &dialogs);
  EXPECT_EQ(copy.GetPreviewDialog(), &dialogs);
}

TEST(RoofBinding, CollectExportsBindsEveryNumberToThePositionsTable)
{
  CDachData d;
  // The lists are filled before CollectExports, because list entries can be bound only once they
  // exist.
  d.m_Syst.SupportList.push_back(Support(2, 1, 0.0));
  d.m_Last.zusatz.resize(1);
  d.m_Quer.zusatz.resize(1);
  d.CollectExports();
  d.m_Parser.SetVariable("\\spann", "spann", "", 4.5);
  // A sample of numbers from the nested records, including entries of the three lists, each of
  // which must point to this position's parser.
  for (const CDouble* p : {&d.m_Steu.norm.zulF_Feld0, &d.m_Steu.norm.brand.beta, &d.m_Syst.zugBand_Flaeche,
                           &d.m_Syst.bauteil[3].alpha, &d.m_Syst.kehl.dhn, &d.m_Syst.SupportList[0].feder_ch,
                           &d.m_Last.zusatz[0].qe, &d.m_Last.unterWindLO, &d.m_Quer.k2skz, &d.m_Quer.zusatz[0].d,
                           &d.m_Eipu.fuss.fuss_a21, &d.m_Eipu.kehlbalken[1].la_r_h})
    EXPECT_EQ(p->m_pParser, &d.m_Parser);
  // Evaluates through the bound table: 4.5 + 1 = 5.5.
  d.m_Syst.bauteil[0].l.SetText("spann+1");
  EXPECT_EQ(d.m_Syst.bauteil[0].l.GetValue(), 5.5);
}

// ---- Derived values

TEST(RoofDerived, SupportsSortByMemberThenOverhangThenPosition)
{
  // Kind 3 at a negative position is the overhang case. It comes first within its member, so -0.5
  // stands ahead of the kind 1 support at -2.0. The rest of member 1 follows by position, and
  // member 2 comes last.
  std::vector<DACH_LagerType> s = {Support(2, 1, 0.0), Support(1, 3, 1.0), Support(1, 1, -2.0),
                                   Support(1, 1, 0.0), Support(1, 3, -0.5)};
  CDachData::SortSupports(s);
  const double x[] = {-0.5, -2.0, 0.0, 1.0, 0.0};
  const int member[] = {1, 1, 1, 1, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(s[i].x.GetValue(), x[i]) << i;
    EXPECT_EQ(s[i].bauteil, member[i]) << i;
  }
  // within 0.001 the order stays
  std::vector<DACH_LagerType> t = {Support(1, 3, 1.0004), Support(1, 3, 1.0001)};
  // The two positions differ by 0.0003, so they count as equal and the larger one stays in front.
  CDachData::SortSupports(t);
  EXPECT_EQ(t[0].x.GetValue(), 1.0004);
}

TEST(RoofDerived, AdditionalLoadsSortByMemberKindAndStart)
{
  std::vector<DACH_ZusatzLastType> l(3);
  // The kind outranks the start: the load of kind 0 at 2.0 moves ahead of those of kind 1, which
  // are then ordered -1.0 before 0.5.
  l[0].bauteil = 1, l[0].art = 1, l[0].xa.SetValue(0.5);
  l[1].bauteil = 1, l[1].art = 0, l[1].xa.SetValue(2.0);
  l[2].bauteil = 1, l[2].art = 1, l[2].xa.SetValue(-1.0);
  CDachData::SortLoads(l);
  EXPECT_EQ(l[0].xa.GetValue(), 2.0);
  EXPECT_EQ(l[1].xa.GetValue(), -1.0);
  EXPECT_EQ(l[2].xa.GetValue(), 0.5);
}

TEST(RoofDerived, RidgeAndFootSupportPositionsByRoofType)
{
  CDachData d;
  d.m_Steu.dachtyp = 6;
  d.m_Syst.kehl.lh.SetValue(4.0);
  d.m_Syst.kehl.hn.SetValue(1.0);
  d.m_Syst.kehl.dhn.SetValue(1.0);
  // Kinds 2, 1 and 3 in turn: the first is moved to the ridge, the second to the foot at 0, and
  // the third keeps the position entered.
  d.m_Syst.SupportList = {Support(6, 2, 9.0), Support(6, 1, 3.0), Support(6, 3, 1.25)};
  d.UpdateSupportPositions();
  // tan φ = (1 + 1) / 4, x = hn / tan φ = 2
  EXPECT_NEAR(d.m_Syst.SupportList[0].x.GetValue(), 2.0, 1e-12);
  EXPECT_EQ(d.m_Syst.SupportList[1].x.GetValue(), 0.0);
  EXPECT_EQ(d.m_Syst.SupportList[2].x.GetValue(), 1.25);
  EXPECT_EQ(d.m_Syst.SupportList[0].x.m_pParser, &d.m_Parser);

  // With no plan length the slope would be vertical. The position must come out tiny but above
  // zero, hence the separate check for greater than 0.
  d.m_Syst.kehl.lh.SetValue(0.0);
  d.UpdateSupportPositions();
  // the valley angle stops just short of π/2: π/2 − 1.5707963093416042 ≈ 1.745329e-8
  EXPECT_GT(d.m_Syst.SupportList[0].x.GetValue(), 0.0);
  EXPECT_NEAR(d.m_Syst.SupportList[0].x.GetValue(), 1.745329e-8, 1e-13);

  d.m_Steu.dachtyp = 5;
  d.m_Parser.SetVariable("\\lg", "lg", "", 6.0);
  // The length needs its parser before the text is set, since "lg/2" refers to a variable of that
  // table.
  d.m_Syst.grat.lh.m_pParser = &d.m_Parser;
  d.m_Syst.grat.lh.SetText("lg/2");
  d.UpdateSupportPositions();
  EXPECT_EQ(d.m_Syst.SupportList[0].x.GetValue(), 3.0);
  // The formula is carried over along with the value 6 / 2 = 3, so the position remains an
  // expression.
  EXPECT_EQ(d.m_Syst.SupportList[0].x.m_strFormula, "lg/2");

  d.m_Steu.dachtyp = 1;
  d.m_Syst.bauteil[0].l.SetValue(5.75);
  d.UpdateSupportPositions();
  EXPECT_EQ(d.m_Syst.SupportList[0].x.GetValue(), 5.75);

  // a purlin roof with rafters of 6.0 and 5.0: each ridge support at its own rafter's length
  d.m_Syst.bauteil[0].l.SetValue(6.0);
  d.m_Syst.bauteil[1].l.SetValue(5.0);
  d.m_Syst.SupportList = {Support(1, 2, 9.0), Support(2, 2, 9.0), Support(2, 1, 1.0)};
  d.UpdateSupportPositions();
  EXPECT_EQ(d.m_Syst.SupportList[0].x.GetValue(), 6.0);
  EXPECT_EQ(d.m_Syst.SupportList[1].x.GetValue(), 5.0);
  EXPECT_EQ(d.m_Syst.SupportList[2].x.GetValue(), 0.0);
}

// The hip's pitch from its plan run √(lh² + lwt²) and the main roof's height: lh 3, lwt 4, hh 5
// gives atan(5 / 5) = 45°; lh 4, lwt 3, hh 3 gives atan(3 / 5) = 30.964°, lwf does not enter; a
// hip without a plan run (an empty position) has no pitch to give, 0, rather than atan(0/0).
TEST(RoofDerived, HipPitchFromItsPlanRunAndTheMainRoofsHeight)
{
  struct Case
  {
    double lh, lwt, lwf, hh, degrees;
  };
  const Case cases[] = {{3, 4, 4, 5, 45.0}, {4, 3, 7, 3, 30.963757}, {0, 0, 0, 0, 0.0}, {0, 0, 0, 3, 0.0}};
  for (const Case& c : cases) {
    DACH_GratType g;
    g.lh.SetValue(c.lh);
    g.lwt.SetValue(c.lwt);
    g.lwf.SetValue(c.lwf);
    g.hh.SetValue(c.hh);
    // DachHipPitch returns radians; the table holds degrees, so the result is converted before the
    // comparison.
    EXPECT_NEAR(DachHipPitch(g) * 180.0 / 3.14159265358979323846, c.degrees, 1e-6) << c.lh << " " << c.lwt;
  }
}

TEST(RoofDerived, CollarBeamLengthFromItsHeightBetweenTheRafters)
{
  CDachData d;
  d.m_Syst.bauteil[0].alpha.SetValue(45.0);
  d.m_Syst.bauteil[1].alpha.SetValue(30.0);
  d.m_Syst.bauteil[2].h.SetValue(1.5);
  // A collar beam at height 0 has no length, as both parts of the sum vanish.
  d.m_Syst.bauteil[3].h.SetValue(0.0);
  d.ComputeCollarBeamLengths();
  // 1.5·cot 45° + 1.5·cot 30° = 1.5 + 1.5·√3
  EXPECT_NEAR(d.m_Syst.bauteil[2].l.GetValue(), 4.098076211353316, 1e-12);
  EXPECT_NEAR(d.m_Syst.bauteil[3].l.GetValue(), 0.0, 1e-15);
}

TEST(RoofDerived, SupportsAreDistributedToTheirMembers)
{
  CDachData d;
  // Two old entries are put in first: the list must end with one support, so it is rebuilt and not
  // appended to.
  d.m_Syst.bauteil[0].lager = {Support(1, 1, 9.0), Support(1, 1, 8.0)};
  // Members 1, 2 and 5 go to the left rafter, the right rafter and the hip. Member 7 names nothing
  // in the roof and is dropped.
  d.m_Syst.SupportList = {Support(1, 1, 0.0), Support(5, 2, 4.0), Support(2, 3, 1.0), Support(7, 3, 1.0)};
  d.DistributeSupports();
  EXPECT_EQ(d.m_Syst.bauteil[0].lager.size(), 1u);
  EXPECT_EQ(d.m_Syst.bauteil[1].lager.size(), 1u);
  EXPECT_EQ(d.m_Syst.grat.lager.size(), 1u);
  EXPECT_TRUE(d.m_Syst.kehl.lager.empty());
}

TEST(RoofDerived, MinimumDepthsWithoutCheckedSinglePoints)
{
  CDachData d;
  // Depths above the minimum are set beforehand, so the calculation has to lower them to 8 and
  // can't just keep the larger value.
  d.m_Quer.min_ld = d.m_Quer.min_k2d = 30.0;
  d.ComputeMinimumDepths();
  EXPECT_EQ(d.m_Quer.min_ld, 8.0);
  EXPECT_EQ(d.m_Quer.min_rd, 8.0);
  EXPECT_EQ(d.m_Quer.min_k1d, 8.0);
  EXPECT_EQ(d.m_Quer.min_k2d, 8.0);
  // foot points checked with a 3 cm plate: max(8, 4·3) = 12 for the rafters only
  d.m_Eipu.fuss.fuss_chk = 1;
  d.m_Quer.t.SetValue(3.0);
  d.ComputeMinimumDepths();
  EXPECT_EQ(d.m_Quer.min_ld, 12.0);
  EXPECT_EQ(d.m_Quer.min_rd, 12.0);
  EXPECT_EQ(d.m_Quer.min_k1d, 8.0);
}

TEST(RoofDerived, AnUnknownFastenerSizeLeavesTheDepthsAtTheirDefaults)
{
  CDachData d;
  d.m_nNorm = 3;
  d.m_Eipu.first.first_chk = 1;
  d.m_Eipu.first.first_verb = "Ng 99x999";
  // Starting from -1 shows that the call writes its outputs: an unknown size gives zeros rather
  // than leaving the arguments untouched.
  double arp = -1, aup = -1, ars = -1, aus = -1;
  d.GetFastenerMinimumSpacings(0, "Ng 99x999", arp, aup, ars, aus);
  EXPECT_EQ(arp, 0.0);
  EXPECT_EQ(aus, 0.0);
  // With zero spacings the checked ridge point demands nothing more, and the minimum of 8 remains.
  d.ComputeMinimumDepths();
  EXPECT_EQ(d.m_Quer.min_ld, 8.0);
  EXPECT_EQ(d.m_Quer.min_rd, 8.0);
}

TEST(RoofDerived, ReinforcedSectionByMemberAndOverhang)
{
  CDachData d;
  d.m_Quer.lb.SetValue(8.0), d.m_Quer.ld.SetValue(20.0);
  d.m_Quer.lbK.SetValue(6.0), d.m_Quer.ldK.SetValue(16.0);
  d.m_Quer.k2b.SetValue(10.0), d.m_Quer.k2d.SetValue(18.0);
  d.m_Quer.zusatz.resize(4);
  // A negative start puts the piece on the overhang, which has its own section of 6 x 16. A start
  // of exactly 0.0, as in the next entry, belongs to the field with 8 x 20.
  d.m_Quer.zusatz[0].bauteil = 1, d.m_Quer.zusatz[0].xa.SetValue(-0.5);
  d.m_Quer.zusatz[1].bauteil = 1, d.m_Quer.zusatz[1].xa.SetValue(0.0);
  d.m_Quer.zusatz[2].bauteil = 4;
  // No member has number 9, and the expected result is -1 for both sizes.
  d.m_Quer.zusatz[3].bauteil = 9;
  const double expected[4][2] = {{6, 16}, {8, 20}, {10, 18}, {-1, -1}};
  for (int i = 0; i < 4; ++i) {
    double w = -1, h = -1;
    d.GetReinforcedSection(i, w, h);
    EXPECT_EQ(w, expected[i][0]) << i;
    EXPECT_EQ(h, expected[i][1]) << i;
  }
  double w = 0, h = 0;
  // Four entries allow indices 0 to 3, so the first index past the end and a negative one must
  // both throw.
  EXPECT_THROWS_FRAMEWORK(d.GetReinforcedSection(4, w, h), CInvalidArgException);
  EXPECT_THROWS_FRAMEWORK(d.GetReinforcedSection(-1, w, h), CInvalidArgException);
}

TEST(RoofDerived, SymmetryOfTheRoof)
{
  CDachData d;
  // Module "H5" gives 2 although the two pitches differ. For "H1" the same input counts as
  // asymmetric.
  d.m_strModuleName = "H5";
  d.m_Syst.bauteil[0].alpha.SetValue(30.0);
  EXPECT_EQ(d.GetSymmetry(), 2);
  d.m_strModuleName = "H1";
  EXPECT_EQ(d.GetSymmetry(), 0);
  // A difference of 0.0005 in the pitch still counts as equal.
  d.m_Syst.bauteil[1].alpha.SetValue(30.0005);
  EXPECT_EQ(d.GetSymmetry(), 1);
  // The sections enter as well: changing the right depth alone ends the symmetry.
  d.m_Quer.rd.SetValue(0.001);
  EXPECT_EQ(d.GetSymmetry(), 0);
}

TEST(RoofDerived, StandardNamesAndNationalAnnexes)
{
  CDachData d;
  struct Case
  {
    int norm, country;
    const char* name;
  };
  // The last two rows cover the fallback: code 32 with a country outside 0 to 2, and an unknown
  // code, both give "DIN1052_2004".
  const Case cases[] = {{3, 0, "EC5"},          {4, 0, "DIN 1052 Neu"}, {14, 0, "SIA 265:2003"},
                        {32, 0, "EC5 NA (DE)"}, {32, 1, "EC5 NA (F)"},  {32, 2, "EC5 NA (GB)"},
                        {32, 3, "DIN1052_2004"}, {7, 0, "DIN1052_2004"}};
  for (const Case& c : cases) {
    d.m_nNorm = c.norm, d.m_nLaendercode = c.country;
    EXPECT_EQ(d.GetMaterialStandardName(), c.name) << c.norm << " " << c.country;
  }
  // one mapping from the country to the connection objects' annex codes
  EXPECT_EQ(DachAnnexOfCountry(0), 1);
  EXPECT_EQ(DachAnnexOfCountry(1), 3);
  EXPECT_EQ(DachAnnexOfCountry(2), 2);
  EXPECT_EQ(DachAnnexOfCountry(5), 0);
}

TEST(RoofDerived, LoadStandardFollowsTheDesignCode)
{
  CDachData d;
  const int codes[][2] = {{4, 0}, {3, 3}, {14, 2}, {32, 4}};
  for (const auto& c : codes) {
    d.SyncLoadStandard(c[0]);
    EXPECT_EQ(d.m_nLKNorm, c[1]);
  }
  // Code 5 has no load standard of its own and leaves the field alone. The 4 is what the loop's
  // last pair set, so reordering the pairs would change this expectation.
  d.SyncLoadStandard(5);
  EXPECT_EQ(d.m_nLKNorm, 4);
}

// ---- Sketch objects

TEST(RoofSketchObjects, CodesLeadToTheirPageRowAndColumn)
{
  struct Case
  {
    unsigned code;
    int page;
    DachInputGrid grid;
    int row, column;
    bool snow;
  };
  // The input places that sketch codes lead to, numbered from the codes of single dimensions up to
  // 0x102 for a support. Snow and wind codes have no grid: they set bSnowWind, which sends the
  // selection to the pop-up instead of a cell.
  const Case cases[] = {
      {3, 2, DACH_GRID_RAFTERS, 3, 2, false},       {9, 2, DACH_GRID_RAFTERS, 3, 3, false},
      {14, 2, DACH_GRID_COLLARBEAMS, 2, 2, false},  {19, 2, DACH_GRID_HIP, 5, 2, false},
      {26, 2, DACH_GRID_VALLEY, 6, 2, false},       {4113, 3, DACH_GRID_ROOFLOADS, 3, 3, false},
      {4103, 3, DACH_GRID_ROOFLOADS, 10, 3, false}, {4128, 3, DACH_GRID_ROOFLOADS, 4, 4, false},
      {4144, 3, DACH_GRID_ROOFLOADS, 2, 4, false},  {4148, 3, DACH_GRID_COLLARLOADS, 2, 3, false},
      {0x102, 2, DACH_GRID_SUPPORTS, 3, 1, false},  {4150, 3, DACH_GRID_NONE, 5, 3, true},
      {4149, 3, DACH_GRID_NONE, 22, 3, true},       {4153, 3, DACH_GRID_NONE, 30, 3, true},
  };
  for (const Case& c : cases) {
    DachSketchTarget t;
    ASSERT_TRUE(CDachData::FindSketchTarget(c.code, t)) << c.code;
    EXPECT_EQ(t.nPage, c.page) << c.code;
    EXPECT_EQ(t.grid, c.grid) << c.code;
    EXPECT_EQ(t.nRow, c.row) << c.code;
    EXPECT_EQ(t.nColumn, c.column) << c.code;
    EXPECT_EQ(t.bSnowWind, c.snow) << c.code;
  }
  DachSketchTarget t;
  // Codes have gaps: 19 and 26 have a target, 20 has none.
  EXPECT_FALSE(CDachData::FindSketchTarget(20, t));
}


TEST(RoofSketchObjects, SelectingOpensTheInputPlace)
{
  FakeDialogs f;
  CDachData d;
  CPlavox2D control;
  // The control is attached so that the highlighting can be read back; the dialogs record the
  // navigation separately.
  d.m_p2DControl = &control;
  d.SetInputDialog(&f);
  d.SetPreviewDialog(&f);
  using Lines = std::vector<std::string>;

  // 0x4040C0 = 4210880, the highlight colour; fill code 3 for an object not filled.
  EXPECT_EQ(d.SelectSketchObjectCode(0x102), 22);
  EXPECT_EQ(f.calls, (Lines{"page 2", "focus 2 3 1"}));
  EXPECT_EQ(Recolourings(control), (Lines{"258 4210880 1 3"}));

  f.calls.clear();
  // The former object gets its colour back before the new one, 0x2003 = 8195, is highlighted. The
  // result is -1 although the fake's additional loads dialog returned 44.
  EXPECT_EQ(d.SelectSketchObjectCode(0x2003), -1);
  EXPECT_EQ(f.calls, (Lines{"extra 1 3 2"}));
  EXPECT_EQ(Recolourings(control), (Lines{"258 0 0 3", "8195 4210880 1 3"}));

  f.calls.clear();
  // A code without a target reaches neither the dialog nor the preview.
  EXPECT_EQ(d.SelectSketchObjectCode(20), -1);
  EXPECT_EQ(f.calls, (Lines{}));

  // Code 6 (the snow load) redraws the preview, forgets the highlight and opens the pop-up.
  f.calls.clear();
  EXPECT_EQ(d.SelectSketchObjectCode(6), 33);
  EXPECT_EQ(d.m_nHighlightId, 0);
  EXPECT_EQ(f.calls, (Lines{"redraw", "page 3", "redraw", "snow 1 4 3"}));

  // Code 3 is valid, but with no dialog linked there is nothing to open.
  CDachData alone;
  EXPECT_EQ(alone.SelectSketchObjectCode(3), -1);
}

TEST(RoofCalculate, ThePreviewsSketchFilesReplaceStaleNames)
{
  // The calculation saves its sketch in the current folder, so the test works in one of its own.
  ScopedCurrentFolder folder;
  CDachData d;
  d.m_Steu.grafik.skizze2d_datei = "alt2D.emf";
  d.m_Steu.grafik.skizze3d_datei = "alt3D.bmp";
  // The document's name supplies the base name: "pos.vkx" leads to "pos2D.emf".
  d.m_hDoc = TRELM_CreateDoc((folder.Path() + "/pos.vkx").c_str());
  FakeDialogs f;
  CPlavox2D control;
  d.m_p2DControl = &control;
  d.SetPreviewDialog(&f);
  d.m_Steu.grafik.skizze3d = 0;
  MessageBoxRecorder boxes;
  d.Calculate(0, 0);
  // Saved in the current folder under the report's base name; no 3D control: no 3D name.
  EXPECT_EQ(d.m_Steu.grafik.skizze2d_datei, "pos2D.emf");
  EXPECT_EQ(d.m_Steu.grafik.skizze3d_datei, "");
  EXPECT_EQ(f.calls, (std::vector<std::string>{"preview 1"}));
  // The file lives for the call only.
  EXPECT_FALSE(std::filesystem::exists(folder.Path() + "/pos2D.emf"));

  // With the 2D sketch switched off, the name left by the first call must be cleared, or the
  // report would refer to a file that no longer exists.
  d.m_Steu.grafik.skizze2d = 0;
  d.Calculate(0, 0);
  EXPECT_EQ(d.m_Steu.grafik.skizze2d_datei, "");
  TRELM_CloseDoc(d.m_hDoc);
}

// ---- Interfaces of the dialog framework

TEST(RoofInterfaces, SketchOptionsAndGeneralOutput)
{
  CDachData d;
  // Goes through the base class pointer, as the dialog framework sees the model. The switch comes
  // back as a pointer into the model's own record, so writing 0 through it changes the setting
  // directly.
  CSketchOptions* options = &d.m_Steu.grafik;
  int* sw = options->GetSketchSwitch("skizzeresult_auflast");
  ASSERT_NE(sw, nullptr);
  *sw = 0;
  EXPECT_EQ(d.m_Steu.grafik.skizzeresult_auflast, 0);
  EXPECT_EQ(options->GetSketchSwitch("lasten3d"), &d.m_Steu.grafik.lasten3d);
  // An unknown name gives null, which a caller has to check before using the pointer.
  EXPECT_EQ(options->GetSketchSwitch("unbekannt"), nullptr);
  EXPECT_EQ(options->GetSketchTextScale(true), &d.m_Steu.grafik.schriftgrad3d);

  CGeneralOutputSettings* settings = &d;
  GeneralOutputValues v;
  v.strFreeText = "Projekt 12";
  v.nFirstPage = 4;
  v.nPageBreak = 1;
  v.bThickLines = true;
  // One call sets all values together; the checks then look at the model's own fields and read one
  // value back through the interface.
  settings->SetGeneralOutput(v);
  EXPECT_EQ(d.m_strFreeText, "Projekt 12");
  EXPECT_EQ(d.m_nPage, 4);
  EXPECT_TRUE(d.m_bDickeLinie);
  EXPECT_EQ(settings->GetGeneralOutput().nPageBreak, 1);
}

// ---- Snow and wind through the load exports

TEST(RoofLoads, SnowLoadOfAPositionThroughTheLoadExport)
{
  CDachData d;
  d.m_Last.schneeZone = 2;
  d.m_Last.schneeGelaendeH.SetValue(300.0);
  // zone 2: s_k = 0.25 + 1.91·((A + 140) / 760)² = 0.25 + 1.91·(440/760)² ≥ 0.85
  const double expected = 0.25 + 1.91 * (440.0 / 760.0) * (440.0 / 760.0);
  // The position's fields are passed on unchanged, so this also checks that the zone and altitude
  // stored in the model fit what the load export expects.
  const double sk = CalcSnowLoadSk(d.m_Last.schneeZone, d.m_Last.schneeGelaendeH.GetValue(), d.m_Last.NormEC,
                                   d.m_Last.NormNAD, d.m_Last.schneeKlima);
  EXPECT_NEAR(sk, expected, 1e-9);
  EXPECT_NEAR(sk, 0.890194, 1e-6);
  // wind zone 2 (code 1), terrain II, 3 m: q = 1.7·0.39 below 4 m
  EXPECT_NEAR(CalcGustPressure(1, 2, 3.0, 1.0, 0, 0), 0.663, 1e-9);
}

TEST(RoofLoads, ASiteAtSeaLevelHasTheZoneMinimumAndANegativeAltitudeNone)
{
  // DIN EN 1991-1-3/NA at A = 0 m: zone 2: max(0.25 + 1.91·(140/760)², 0.85) = max(0.3148, 0.85) = 0.85;
  // zone 3: max(0.31 + 3.91·(140/760)², 1.10) = max(0.4427, 1.10) = 1.10 kN/m².
  EXPECT_NEAR(CalcSnowLoadSk(2, 0.0, 0, 0, 0), 0.85, 1e-9);
  // The first argument is a code, not the zone's number: 4 stands for zone 3, and 3 for zone 2a.
  EXPECT_NEAR(CalcSnowLoadSk(4, 0.0, 0, 0, 0), 1.10, 1e-9);
  // Zone 2a: 1.25 times zone 2 at 0 m is 0.3935, below its minimum 1.06 kN/m².
  EXPECT_NEAR(CalcSnowLoadSk(3, 0.005, 0, 0, 0), 1.06, 1e-9);
  // Below sea level the load tool refuses the site: no snow load comes back.
  EXPECT_EQ(CalcSnowLoadSk(2, -5.0, 0, 0, 0), 0.0);
}

TEST(RoofLoads, AMissingLibraryOrExportIsReportedAndGivesZero)
{
  // Collects the message texts so that they can be compared after the calls.
  MessageBoxRecorder boxes;
  EXPECT_EQ(CalcSnowLoadSk(2, 300.0, 0, 0, 5, "Fehlt.dll"), 0.0);
  EXPECT_EQ(CalcGustPressure(1, 2, 3.0, 1.0, 0, 0, "Fehlt.dll"), 0.0);
  // This library can be loaded but lacks the function, which has to give a different message from
  // a missing file.
  EXPECT_EQ(CalcSnowLoadSk(2, 300.0, 0, 0, 5, "Morvane.dll"), 0.0);
  // One message for each of the three calls. The count is asserted because the checks below index
  // the list up to 2.
  ASSERT_EQ(boxes.Texts().size(), 3u);
  EXPECT_EQ(boxes.Texts()[0], "Die dll 'Fehlt.dll' wurde nicht gefunden!");
  EXPECT_EQ(boxes.Texts()[2], "Die Funktion 'LAST_CalcSchneelastSK' in der dll 'Morvane.dll' wurde nicht gefunden!");
}
