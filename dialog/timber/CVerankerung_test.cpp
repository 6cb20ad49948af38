// The rafter anchorage: defaults, set-up, copies, the document form of the anchor selection and the
// design per load case with its result block, against values worked by hand.
#include "CVerankerung.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

class Anchorage : public TimberMaterials
{
protected:
  Anchorage()
  {
    m_doc = TRELM_CreateDoc("position");
    m_root = TRELM_GetRootElement(m_doc);
    m_input = TRELM_AddChildElement(m_root, "input");
    m_loads = TRELM_AddChildElement(m_root, "lasten");
    m_results = TRELM_AddChildElement(m_root, "result");
    m_point = TRELM_AddChildElement(m_root, "punkt");
  }
  ~Anchorage() override { TRELM_CloseDoc(m_doc); }
  TRELM_HANDLE m_doc, m_root, m_input, m_loads, m_results, m_point;
};

TEST_F(Anchorage, NewAnchorage)
{
  CVerankerung a;
  EXPECT_TRUE(a.FixedSelection);
  EXPECT_TRUE(a.RoofDetailMode);
  EXPECT_EQ(a.GetPositionIndex(), 0);
  EXPECT_EQ(a.m_nLoadCases, 0);
  EXPECT_EQ(a.GetNotchDepth(), 0.0);
  EXPECT_EQ(a.m_hInput, 0);
  EXPECT_EQ(a.m_hAnkerResult, 0);
  const CAnkerDaten& d = a.m_Anker;
  EXPECT_TRUE(d.Art.IsEmpty());
  EXPECT_FALSE(d.hor);
  EXPECT_TRUE(d.nach);
  EXPECT_TRUE(d.konst);
  EXPECT_EQ(d.F1vorh, 1);
  EXPECT_EQ(d.H2vorh, 1);
  EXPECT_EQ(d.M1vorh, 0);
  EXPECT_EQ(d.max, 0);
  EXPECT_EQ(d.rRd[11], 0.0);
  EXPECT_EQ(a.m_CrossTension.kein_H, 1.0);
}

TEST_F(Anchorage, FastenerResultReadsBackTheResultBlock)
{
  CAnkerDaten w;
  w.Anz1 = 6;
  w.Anz2 = 4;
  w.Teil = true;
  w.Herst = "Hersteller";
  w.Typ = "Winkel 90";
  w.VM1 = "Kammnagel 4,0x40";
  w.VM2 = "Schraube 5x50";
  w.Fd[11] = 2.5;
  w.Rk[3] = 7.25;
  w.Rd[11] = 5.0;
  w.rRd[11] = 0.5;
  w.DirName[2] = "F2,ax";
  w.KLED[5] = 3;
  w.KLED_Rdv = 2;
  w.rRdv = 0.75;
  w.konst = false;
  w.nurH = 1;
  w.WriteResultBlock(m_results, "Formteil");

  CAnkerDaten r;
  r.Art = "Winkelverbinder";   // not part of the block: stays
  r.ReadFastenerResult(m_results, "Formteil");
  EXPECT_EQ(r.Art, "Winkelverbinder");
  EXPECT_EQ(r.Anz1, 6);
  EXPECT_EQ(r.Anz2, 4);
  EXPECT_TRUE(r.Teil);
  EXPECT_FALSE(r.WithPartial);
  EXPECT_EQ(r.Herst, "Hersteller");
  EXPECT_EQ(r.Typ, "Winkel 90");
  EXPECT_EQ(r.VM1, "Kammnagel 4,0x40");
  EXPECT_EQ(r.VM2, "Schraube 5x50");
  EXPECT_EQ(r.Fd[11], 2.5);
  EXPECT_EQ(r.Rk[3], 7.25);
  EXPECT_EQ(r.Rd[11], 5.0);
  EXPECT_EQ(r.rRd[11], 0.5);
  EXPECT_EQ(r.DirName[2], "F2,ax");
  EXPECT_EQ(r.KLED[5], 3);
  EXPECT_EQ(r.KLED_Rdv, 2);
  EXPECT_EQ(r.rRdv, 0.75);
  EXPECT_FALSE(r.konst);
  EXPECT_EQ(r.nurH, 1);

  // no such child: the record is left as it was
  CAnkerDaten kept;
  kept.Typ = "vorher";
  kept.Anz1 = 9;
  kept.ReadFastenerResult(m_results, "Anker");
  kept.ReadFastenerResult(0, "Formteil");
  EXPECT_EQ(kept.Typ, "vorher");
  EXPECT_EQ(kept.Anz1, 9);
}

TEST_F(Anchorage, InitFindsMoistureClassWithoutRegardToCase)
{
  CVerankerung a;
  a.Init(false, false, 2, 1, 3, 2.0, "nutzungsklasse 2", 4);
  EXPECT_FALSE(a.FixedSelection);
  EXPECT_FALSE(a.RoofDetailMode);
  EXPECT_EQ(a.m_Base.GetNorm(), 2);
  EXPECT_EQ(a.m_Base.m_nFeuchte, 1);
  EXPECT_EQ(a.m_Catalogue.m_nCode, 2);
  EXPECT_EQ(a.m_Screws.m_nCode, 2);
  EXPECT_EQ(a.m_Screws.m_nSys, 10);
  EXPECT_EQ(a.GetPositionIndex(), 3);
  EXPECT_EQ(a.GetNotchDepth(), 2.0);
  EXPECT_EQ(a.m_nLoadCases, 4);
  a.Init(true, true, 1, 0, 0, 0.0, "Nutzungsklasse 9", 1);
  EXPECT_EQ(a.m_Base.m_nFeuchte, 0);
}

TEST_F(Anchorage, SelectionRoundTripAndNotchKey)
{
  CVerankerung a;
  a.Init(true, true, 2, 1, 5, 1.5, "Nutzungsklasse 1", 2);
  a.AttachDocument(m_point, m_input, m_loads, m_results);
  a.m_Anker.Art = "Sparrenpfettenanker";
  a.m_Anker.Reihe = "SPA Standard";
  a.m_Anker.Typ = "SPA 210";
  a.m_Anker.hor = true;
  a.m_Anker.nach = false;
  a.m_Anker.max = 7;
  a.m_Anker.Geom = 2;
  a.m_Anker.F2vorh = 0;
  a.m_Anker.M2vorh = 1;
  a.WriteToDocument();
  const TRELM_HANDLE sel = TRELM_FindFirstChild(m_input, "AnkerFL");
  ASSERT_NE(sel, 0);
  EXPECT_STREQ(TRELM_GetString(sel, "Typ"), "SPA 210");
  EXPECT_EQ(TRELM_GetDouble(m_input, "necEFL"), 1.5);
  EXPECT_NE(TRELM_FindFirstChild(m_input, "AnchoringFL"), 0);

  CVerankerung b;
  b.Init(true, true, 2, 1, 5, 0.0, "Nutzungsklasse 1", 2);
  b.AttachDocument(m_point, m_input, m_loads, m_results);
  b.ReadFromDocument(2020.0);
  EXPECT_EQ(b.m_Anker.Art, "Sparrenpfettenanker");
  EXPECT_EQ(b.m_Anker.Reihe, "SPA Standard");
  EXPECT_EQ(b.m_Anker.Typ, "SPA 210");
  EXPECT_TRUE(b.m_Anker.hor);
  EXPECT_FALSE(b.m_Anker.nach);
  EXPECT_EQ(b.m_Anker.max, 7);
  EXPECT_EQ(b.m_Anker.Geom, 2);
  EXPECT_EQ(b.m_Anker.F2vorh, 0);
  EXPECT_EQ(b.m_Anker.M2vorh, 1);
  EXPECT_EQ(b.GetNotchDepth(), 1.5);
  EXPECT_EQ(b.m_Catalogue.GetTypeName(), "SPA 210");
}

TEST_F(Anchorage, OldDocumentGetsTheDefaultAnchor)
{
  TRELM_HANDLE sel = TRELM_AddChildElement(m_input, "Verankerung");
  TRELM_SetString(sel, "Art", "Anschlussprofile");
  TRELM_SetInt(m_input, "horizontal", 1);
  TRELM_SetInt(m_input, "rechneAnker", 0);
  CVerankerung a;
  a.Init(true, false, 1, 0, 0, 0.0, "Nutzungsklasse 1", 1);
  a.AttachDocument(m_point, m_input, m_loads, m_results);
  a.ReadFromDocument(2013.11);
  EXPECT_EQ(a.m_Anker.Art, "Sparrenpfettenanker");
  EXPECT_EQ(a.m_Anker.Reihe, "Strong-Tie SPF");
  EXPECT_EQ(a.m_Anker.Typ, "SPF170");
  EXPECT_TRUE(a.m_Anker.hor);
  EXPECT_FALSE(a.m_Anker.nach);
  // no screw group in the document: one screw of the first size
  EXPECT_EQ(a.m_Screws.Anz, 1);
  EXPECT_EQ(a.m_Screws.Durchm, 0);
  a.ReadFromDocument(2013.12);
  EXPECT_EQ(a.m_Anker.Art, "Anschlussprofile");
}

TEST_F(Anchorage, AttachNeedsTheSelectionElementUnlessPositionThreeOrSinglePointMode)
{
  struct Case
  {
    int position;
    bool withSelection;
    int eipu;
    bool attached;
    const char* result;
  } cases[] = {
      {0, true, 0, true, "Anker"},        {0, false, 0, false, "Anker"}, {0, false, 1, true, "Anker"},
      {1, true, 0, true, "Anker_links"},  {2, true, 0, true, "Anker_rechts"},
      {3, false, 0, true, "Anker"},       {4, true, 0, false, nullptr},
  };
  for (const Case& c : cases)
  {
    TRELM_DeleteAllElements(m_input, "Verankerung");
    TRELM_DeleteAllElements(m_input, "Verankerung_links");
    TRELM_DeleteAllElements(m_input, "Verankerung_rechts");
    if (c.withSelection && c.position <= 3)
      TRELM_AddChildElement(m_input, CVerankerung::SelectionElementName(c.position == 3 ? 0 : c.position));
    TRELM_SetInt(m_point, "eipu", c.eipu);
    CVerankerung a;
    a.SetPositionIndex(c.position);
    EXPECT_EQ(a.AttachDocument(m_point, m_input, m_loads, m_results), c.attached) << c.position;
    if (c.result)
      EXPECT_EQ(a.m_hAnkerResult, TRELM_FindFirstChild(m_results, c.result)) << c.position;
    else
      EXPECT_EQ(a.m_hAnkerResult, 0);
  }
}

TEST_F(Anchorage, CopiesKeepInputsAndHandles)
{
  TRELM_AddChildElement(m_input, "Verankerung");
  CVerankerung a;
  a.Init(false, false, 2, 1, 0, 3.0, "Nutzungsklasse 3", 5);
  a.AttachDocument(m_point, m_input, m_loads, m_results);
  a.m_Anker.Typ = "X";
  a.m_Rafter.b.SetValue(8.0);

  CVerankerung copy(a);
  EXPECT_EQ(copy.m_hInput, m_input);
  EXPECT_EQ(copy.m_hAnkerResult, a.m_hAnkerResult);
  EXPECT_EQ(copy.m_Anker.Typ, "X");
  EXPECT_EQ(copy.m_Rafter.b.GetValue(), 8.0);
  EXPECT_EQ(copy.m_Base.GetNorm(), 2);
  EXPECT_EQ(copy.m_Base.m_nFeuchte, 2);
  EXPECT_EQ(copy.m_nLoadCases, 5);
  EXPECT_EQ(copy.GetNotchDepth(), 3.0);
  EXPECT_FALSE(copy.FixedSelection);

  CVerankerung assigned;
  assigned.Assign(a);
  EXPECT_EQ(assigned.m_hInput, 0);
  EXPECT_EQ(assigned.m_hResults, m_results);
  EXPECT_EQ(assigned.m_Anker.Typ, "X");
}

TEST_F(Anchorage, GeometryLowersTheRafterByTheNotchForTheScrewsOnly)
{
  CBauteil rafter, purlin;
  rafter.b.SetValue(8.0);
  rafter.h.SetValue(20.0);
  rafter.WinkR = 0.5235987755982988;   // 30°
  rafter.Mat = "C24";
  purlin.b.SetValue(12.0);
  purlin.h.SetValue(16.0);
  purlin.Mat = "C30";
  CVerankerung a;
  a.SetNotchDepth(2.0);
  a.SetGeometry(rafter, purlin);
  EXPECT_EQ(a.m_Rafter.h.GetValue(), 20.0);
  EXPECT_EQ(a.m_Screws.Breite1, 8.0);
  EXPECT_DOUBLE_EQ(a.m_Screws.Hoehe1, 18.0);
  EXPECT_DOUBLE_EQ(a.m_Catalogue.m_Sub.h.GetValue(), 18.0);
  EXPECT_DOUBLE_EQ(a.m_Catalogue.m_Main.h.GetValue(), 16.0);
  // min(16 / cos 30°, 12 / sin 30°) = min(18.475, 24)
  EXPECT_NEAR(a.m_Screws.Breite2, 18.475, 1e-3);
  EXPECT_DOUBLE_EQ(a.m_Screws.Hoehe2, 16.0);
}

// Two sample anchors of the tests: a flat one with uplift (F1-, direction 6) and pull (H1-,
// direction 7) resistances per nail, and an inclined one along the rafter with a 10 mm plate.
const char* const kFlatAnchor = R"(<?xml version="1.0"?>
<root sortName="Sparrenpfettenanker" seriesName="Test flach" sortPriority="0" seriesPriority="0" programs="1" producer="Prüfteile" pencil="0" CTPos="0" forces="192">
  <common><check><check value="1" /></check></common>
  <type typeName="TF 1" minnF1="2" maxnF1="6" minnF2="2" maxnF2="6" Teil="0" nurH="0" VMTyp1="Nagel A" VMTyp2="Nagel B" dn1="4" ln1="40" dn2="4" ln2="40" t="2" A="0">
    <force directions="64" name="Abheben" deponsign="0"><value fc="0" fd="0"><fc exp="nF1*1.5" /><fd exp="nF1*1.5*kmod1/1.3" /></value></force>
    <force directions="128" name="Schub" deponsign="0"><value fc="0" fd="0"><fc exp="nF1*1.0" /><fd exp="nF1*1.0*kmod2/1.3" /></value></force>
    <holes><main x="0" y="40" /><sub x="0" y="30" /></holes>
    <note text="Beidseitig anordnen." />
  </type>
</root>
)";
const char* const kInclinedAnchor = R"(<?xml version="1.0"?>
<root sortName="Sparrenpfettenanker" seriesName="Test schräg" sortPriority="0" seriesPriority="1" programs="1" producer="Prüfteile" pencil="1" CTPos="0" forces="192">
  <common><check><check value="1" /></check></common>
  <type typeName="TS 1" minnF1="1" maxnF1="1" minnF2="1" maxnF2="1" Teil="0" nurH="0" dn1="4" ln1="40" dn2="4" ln2="40" t="10" A="0">
    <force directions="64" name="Zug" deponsign="0"><value fc="0" fd="0"><fc exp="nF1*10" /><fd exp="nF1*10*kmod1/1.3" /></value></force>
    <force directions="128" name="Quer" deponsign="0"><value fc="0" fd="0"><fc exp="nF1*5" /><fd exp="nF1*5*kmod2/1.3" /></value></force>
  </type>
</root>
)";

class AnchorageDesign : public Anchorage
{
protected:
  AnchorageDesign()
  {
    m_parts.Write("flach.sfp", kFlatAnchor);
    m_parts.Write("schraeg.sfp", kInclinedAnchor);
  }
  // An anchorage at position 0 under EC5 without annex, service class 1, with the given anchor
  // selection; rafter C24 8/20 at the angle, purlin C24 12/16, both of the density given.
  const char* Parts() const { return m_parts.Path().c_str(); }
  void Prepare(CVerankerung& a, const char* series, const char* type, int nCases, double alpha, int nCode = 2,
               bool bCheck = true, double rho = 0.0, int nAnnex = 0)
  {
    TRELM_HANDLE sel = TRELM_AddChildElement(m_input, "Verankerung");
    TRELM_SetString(sel, "Art", "Sparrenpfettenanker");
    TRELM_SetString(sel, "Reihe", series);
    TRELM_SetString(sel, "Typ", type);
    TRELM_SetInt(sel, "nach", 1);
    TRELM_SetInt(sel, "max", 2);
    a.Init(bCheck, false, nCode, nAnnex, 0, 2.0, "Nutzungsklasse 1", nCases);
    ASSERT_TRUE(a.AttachDocument(m_point, m_input, m_loads, m_results));
    CBauteil rafter, purlin;
    rafter.b.SetValue(8.0);
    rafter.h.SetValue(20.0);
    rafter.WinkR = alpha;
    rafter.Mat = "C24";
    purlin.b.SetValue(12.0);
    purlin.h.SetValue(16.0);
    purlin.Mat = "C24";
    rafter.rho = purlin.rho = rho;
    // the German annex's splitting takes the tension strength across the grain of C24
    if (nAnnex == 1)
      rafter.ZulZugS = purlin.ZulZugS = 0.4;
    a.SetGeometry(rafter, purlin);
    a.ReadFromDocument(2020.0);
  }
  void Load(int i, double V, double H, int kled)
  {
    TRELM_HANDLE h = TRELM_AddChildElement(m_loads, ("lasten_" + std::to_string(i)).c_str());
    TRELM_SetDouble(h, "Av", V);
    TRELM_SetDouble(h, "Ah", H);
    TRELM_SetInt(h, "kled", kled);
  }
  TRELM_HANDLE Case(int i) const { return TRELM_FindFirstChild(m_results, ("LF_" + std::to_string(i)).c_str()); }
  double Anker(const char* key) const { return TRELM_GetDouble(TRELM_FindFirstChild(m_results, "Anker"), key); }
  TempFolder m_parts;
};

TEST_F(AnchorageDesign, FlatPartPerLoadCase)
{
  // Case 0: uplift 4 kN, class "mittel": kmod1 = 1.3 * 0.8 / 1.3 = 0.8, per nail 1.5 * 0.8 / 1.3 =
  // 0.923077 kN: 5 nails (4.615385 kN, 0.866667). Case 1: pull 2 kN, class "kurz": kmod2 = 0.9,
  // 5 nails carry 5 * 0.9 / 1.3 = 3.461538 kN (0.577778). Case 2 has no uplift; the case beyond
  // the count of 3 must not be read.
  Load(0, -4.0, 0.0, 2);
  Load(1, 5.0, -2.0, 3);
  Load(2, 3.0, 1.0, 2);
  Load(3, -100.0, -100.0, 2);
  CVerankerung a(Parts());
  Prepare(a, "Test flach", "TF 1", 3, 0.0);
  const double r = a.Calculate();

  EXPECT_EQ(Anker("Anz1"), 5);
  EXPECT_EQ(Anker("Anz2"), 2);
  EXPECT_NEAR(Anker("Fd6"), 4.0, 1e-9);
  EXPECT_NEAR(Anker("Rd6"), 4.615385, 1e-6);
  EXPECT_NEAR(Anker("Rk6"), 7.5, 1e-9);
  EXPECT_NEAR(Anker("rRd6"), 0.866667, 1e-6);
  EXPECT_EQ(Anker("KLED6"), 2.0);
  EXPECT_NEAR(Anker("Fd7"), 2.0, 1e-9);
  EXPECT_NEAR(Anker("Rd7"), 3.461538, 1e-6);
  EXPECT_NEAR(Anker("rRd7"), 0.577778, 1e-6);
  EXPECT_EQ(Anker("KLED7"), 3.0);
  const TRELM_HANDLE anker = TRELM_FindFirstChild(m_results, "Anker");
  EXPECT_STREQ(TRELM_GetString(anker, "DirName6"), "Abheben");
  EXPECT_STREQ(TRELM_GetString(anker, "Herst"), "Prüfteile");
  EXPECT_STREQ(TRELM_GetString(anker, "VM1"), "Nagel A");
  EXPECT_STREQ(TRELM_GetString(anker, "Art"), "Sparrenpfettenanker");
  EXPECT_STREQ(TRELM_GetString(anker, "Reihe"), "Test flach");
  EXPECT_STREQ(TRELM_GetString(anker, "Typ"), "TF 1");
  EXPECT_EQ(TRELM_GetInt(anker, "konst"), 0);
  EXPECT_STREQ(TRELM_GetString(m_results, "Note0"), "Beidseitig anordnen.");
  EXPECT_EQ(TRELM_GetInt(m_results, "NumberOfNotes"), 1);

  // Splitting, EN 1995-1-1 (8.4), each load case i (from 0) under its own node "LF_<i + 1>", the
  // governing one repeated under "LF_0":
  // purlin he = 40 mm of h = 160 mm, b = 120 mm: 14 * 120 * sqrt(40 / 0.75) = 12268.98 N;
  // rafter above its 2 cm notch, h = 180 mm, he = 30 + 20 = 50 mm, b = 80 mm:
  // 14 * 80 * sqrt(50 / (1 - 50/180)) = 9318.96 N.
  // Load case 0, class "mittel" (kmod/gamma_M 0.8 / 1.3): 7.55014 and 5.73474 kN, both members
  // carry the 4 kN uplift. Load case 1, "kurz" (0.9 / 1.3): 8.49391 kN for the purlin, no
  // downward force on either member.
  struct Row
  {
    int node;
    double RH, FH, RN, FN;
  } const rows[] = {
      {0, 7.55014, 4.0, 5.73474, 4.0},
      {1, 7.55014, 4.0, 5.73474, 4.0},
      {2, 12268.98 * 0.9 / 1.3 / 1000.0, 0.0, 9318.96 * 0.9 / 1.3 / 1000.0, 0.0},
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.node);
    CCrossTensionResult qz;
    ASSERT_NE(Case(row.node), 0);
    qz.ReadFromDocument(Case(row.node), "QZ");
    EXPECT_NEAR(qz.R90d_H, row.RH, 1e-4);
    EXPECT_NEAR(qz.Ft90d_H, row.FH, 1e-12);
    EXPECT_NEAR(qz.rel_R90d_H, row.FH / row.RH, 1e-5);
    EXPECT_NEAR(qz.R90d_N, row.RN, 1e-4);
    EXPECT_NEAR(qz.Ft90d_N, row.FN, 1e-12);
    EXPECT_NEAR(qz.rel_R90d_N, row.FN / row.RN, 1e-5);
    EXPECT_EQ(qz.kein_H, 0.0);
    EXPECT_EQ(qz.kein_N, 0.0);
  }

  EXPECT_NEAR(r, 0.866667, 1e-6);
  // the flags of uplift and pull on the governing node and on each of the three load cases
  for (int i = 0; i <= 3; ++i)
  {
    ASSERT_NE(Case(i), 0) << i;
    EXPECT_EQ(TRELM_GetInt(Case(i), "v11"), 1);
    EXPECT_EQ(TRELM_GetInt(Case(i), "v12"), 1);
  }
  EXPECT_EQ(Case(4), 0);   // no result for a load case beyond the count
}

TEST_F(AnchorageDesign, NoUpliftNoDesign)
{
  Load(0, 3.0, 0.0, 2);
  Load(1, 0.0, 1.0, 2);
  CVerankerung a(Parts());
  Prepare(a, "Test flach", "TF 1", 2, 0.0);
  TRELM_HANDLE lf = TRELM_AddChildElement(m_results, "LF_0");
  TRELM_SetDouble(lf, "v40", 3.0);
  EXPECT_EQ(a.Calculate(), 0.0);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(m_results, "Anker"), "konst"), 1);
  EXPECT_EQ(Anker("Anz1"), 0);
  EXPECT_EQ(Anker("rRd6"), 0.0);
  for (int i = 0; i <= 2; ++i)
  {
    ASSERT_NE(Case(i), 0) << i;
    EXPECT_EQ(TRELM_GetInt(Case(i), "v11"), 0);
    EXPECT_EQ(TRELM_GetInt(Case(i), "v12"), 0);
  }
  EXPECT_EQ(TRELM_GetDouble(Case(0), "v40"), 3.0);
  EXPECT_EQ(Case(3), 0);
}

TEST_F(AnchorageDesign, NothingDesignedUnderOtherCodesOrWhenSwitchedOff)
{
  for (int variant = 0; variant < 3; ++variant)
  {
    TRELM_DeleteAllElements(m_input, "Verankerung");
    TRELM_DeleteAllElements(m_results, "Anker");
    TRELM_DeleteAllElements(m_results, "LF_0");
    TRELM_DeleteAllElements(m_loads, "lasten_0");
    Load(0, -4.0, 0.0, 2);
    CVerankerung a(Parts());
    Prepare(a, "Test flach", "TF 1", 1, 0.0, variant == 0 ? 0 : variant == 1 ? 3 : 2);
    if (variant == 2)
      TRELM_SetInt(TRELM_FindFirstChild(m_input, "Verankerung"), "nach", 0);
    EXPECT_EQ(a.Calculate(), 0.0) << variant;
    EXPECT_EQ(TRELM_GetInt(Case(0), "v11"), 1) << variant;
    EXPECT_EQ(TRELM_GetInt(Case(0), "v12"), 0) << variant;
    EXPECT_FALSE(TRELM_DoesAttributeExist(TRELM_FindFirstChild(m_results, "Anker"), "rRdv")) << variant;
  }
}

TEST_F(AnchorageDesign, InclinedPartAndTheWeakenedRafter)
{
  // V = -10 kN at 30°: along the part cos 30° * 10 = 8.660 kN, across sin 30° * 10 = 5.0 kN.
  // Up to max = 2 parts: one carries 10 * 0.8 / 1.3 = 6.154 kN (1.407), two 12.308 kN (0.7036)
  // and 2 * 5 * 0.8 / 1.3 = 6.154 kN across (0.8125).
  Load(0, -10.0, 0.0, 2);
  CVerankerung a(Parts());
  Prepare(a, "Test schräg", "TS 1", 1, 30.0 * M_PI / 180.0);
  TRELM_HANDLE lf = TRELM_AddChildElement(m_results, "LF_0");
  TRELM_SetDouble(lf, "v40", 3.0);
  TRELM_SetDouble(lf, "v43", 3.0);
  TRELM_SetDouble(lf, "v44", 3.0);
  // the load case's own node after the governing one: rewritten as well
  TRELM_SetDouble(TRELM_AddChildElement(m_results, "LF_1"), "v47", 0.75);
  const double r = a.Calculate();
  EXPECT_NEAR(Anker("Fd6"), 8.660254, 1e-6);
  EXPECT_NEAR(Anker("Fd7"), 5.0, 1e-9);
  EXPECT_EQ(Anker("Anz1"), 2);
  EXPECT_NEAR(Anker("rRd6"), 8.660254 / (2 * 10 * 0.8 / 1.3), 1e-6);
  EXPECT_NEAR(Anker("rRd7"), 5.0 / (2 * 5 * 0.8 / 1.3), 1e-6);
  EXPECT_NEAR(r, 0.8125, 1e-6);
  // Two plates of 10 mm in the rafter of 8 cm: factor 8 / (8 - 2) = 4/3.
  EXPECT_NEAR(TRELM_GetDouble(Case(0), "v40"), 2.25, 1e-12);
  EXPECT_EQ(TRELM_GetDouble(Case(0), "v43"), 3.0);
  EXPECT_NEAR(TRELM_GetDouble(Case(0), "v44"), 4.0, 1e-12);
  EXPECT_NEAR(TRELM_GetDouble(Case(1), "v47"), 1.0, 1e-12);
  EXPECT_FALSE(a.m_bWidthError);
  // an inclined part checks no splitting
  CCrossTensionResult qz;
  qz.ReadFromDocument(Case(0), "QZ");
  EXPECT_EQ(qz.kein_H, 1.0);
  EXPECT_EQ(qz.kein_N, 1.0);
}

// The shipped rafter-purlin anchor "SPA 170" (cf/sfp) takes an uplift V < 0 as its "Abheben"
// resistance, both mounted upright and horizontally. Rafter and purlin C24 (rho_k 350), class
// "kurz" in service class 1: kmod = 0.9, gamma_M = 1.3. Per nail 2.3 sqrt(My fh d) with
// My = 6616 Nmm, fh = 0.082 * 350 * 4^-0.3 = 18.935 N/mm², d = 4: 2.3 sqrt(6616 * 18.935 * 4) =
// 1628.12 N; design 1.62812 * 0.9 / 1.3 = 1.127163 kN per nail. Uplift 5 kN: 4 nails carry
// 4.50865 kN (1.109, fails), 5 nails 5.635815 kN: utilisation 5 / 5.635815 = 0.887183.
// Rk = 5 * 1.62812 = 8.14062 kN.
TEST_F(AnchorageDesign, ShippedAnchorTakesTheUplift)
{
  struct Mounting
  {
    int hor;
    int dir;          // direction that carries the uplift
    const char* name;
  };
  for (const Mounting& m : {Mounting{0, 6, "upright"}, Mounting{1, 7, "horizontal"}})
  {
    SCOPED_TRACE(m.name);
    // a fresh position for each mounting
    m_input = TRELM_AddChildElement(m_root, "input");
    m_loads = TRELM_AddChildElement(m_root, "lasten");
    m_results = TRELM_AddChildElement(m_root, "result");
    Load(0, -5.0, 0.0, 3);
    CVerankerung a;
    Prepare(a, "SPA Standard", "SPA 170", 1, 0.0, 2, true, 350.0);
    TRELM_SetInt(TRELM_FindFirstChild(m_input, "Verankerung"), "hor", m.hor);
    const double r = a.Calculate();
    const std::string k = std::to_string(m.dir);
    EXPECT_EQ(Anker("Anz1"), 5);
    EXPECT_EQ(Anker("Anz2"), 5);
    EXPECT_NEAR(Anker(("Fd" + k).c_str()), 5.0, 1e-9);
    EXPECT_NEAR(Anker(("Rk" + k).c_str()), 8.14062, 1e-4);
    EXPECT_NEAR(Anker(("Rd" + k).c_str()), 5.635815, 1e-5);
    EXPECT_NEAR(Anker(("rRd" + k).c_str()), 0.887183, 1e-5);
    EXPECT_NEAR(Anker("rRdv"), 0.887183, 1e-5);
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(m_results, "Anker"), "konst"), 0);
    EXPECT_EQ(TRELM_GetInt(Case(0), "v11"), 1);
    EXPECT_GE(r, 0.887183 - 1e-5);
    EXPECT_LT(r, 1.0);
  }
}

// The splitting of purlin and rafter at the shipped "SPA 170" under the German annex
// (DIN EN 1995-1-1/NA, 8.1.4: F90,Rd = k_s k_r (6.5 + 18 he²/h²) (t_ef h)^0.8 f_t,90,d), from its
// holes. Uplift 5 kN, class "kurz": kmod = 0.9, gamma_M = 1.3, f_t,90,k = 0.4 N/mm² (C24); 5
// nails per leg (1.127163 kN each), the first five holes: (x, y) = (-8, 28), (-8, 70), (8, 70),
// (-8, 56), (8, 56) mm; t_ef = min(l - t, 15d | 30d, b) = min(40 - 2, 60 | 120, 120 | 80) = 38 mm.
// Purlin 12/16: rows measured down from its top edge, the edge the nails pull to; h = 160 mm,
// he = 70 mm (he/h = 0.4375), h1 = 90 mm; a_r = 16 mm: k_s = max(1, 0.7 + 1.4 * 16/160) = 1;
// h_i = 160 - y = 132, 90, 90, 104, 104: sum (h1/h_i)² = 0.464876 + 2 * 1 + 2 * 0.748891 =
// 3.962657, k_r = 5 / 3.962657 = 1.261780; (6.5 + 18 * 0.4375²) = 9.945313; (38 * 160)^0.8 =
// 1064.444: R = 1.261780 * 0.9 * 9.945313 * 1064.444 * 0.4 / 1300 = 3.698997 kN against
// F = 5 kN: 1.351718, a reinforcement for (1 - 3 * 0.4375² + 2 * 0.4375³) * 5 = 2.966309 kN.
// Rafter 8/20 at 30° on its 2 cm notch: h = 10 (18 + 2) = 200 mm; a hole lies
// p = y cos 30° + 20 + x sin 30° above its lower edge: 40.249, 76.622, 84.622, 64.497, 72.497 mm,
// he = 84.622 mm (0.423109), h1 = 115.378 mm; h_i = 200 - p = 159.751, 123.378, 115.378,
// 135.503, 127.503: sum (h1/h_i)² = 3.940032, k_r = 1.269025; along the grain
// a = y sin 30° - x cos 30° from 20.928 to 41.928 mm: a_r = 21 mm, k_s = max(1, 0.847) = 1;
// (6.5 + 18 * 0.423109²) = 9.722380; (38 * 200)^0.8 = 1272.480:
// R = 1.269025 * 0.9 * 9.722380 * 1272.480 * 0.4 / 1300 = 4.347633 kN against
// F = cos 30° * 5 = 4.330127 kN: 0.995973.
TEST_F(AnchorageDesign, ShippedAnchorSplittingUnderTheGermanAnnex)
{
  Load(0, -5.0, 0.0, 3);
  CVerankerung a;
  Prepare(a, "SPA Standard", "SPA 170", 1, 30.0 * M_PI / 180.0, 2, true, 350.0, 1);
  a.Calculate();
  EXPECT_EQ(Anker("Anz1"), 5);
  CCrossTensionResult qz;
  qz.ReadFromDocument(Case(0), "QZ");
  EXPECT_EQ(qz.kein_H, 0.0);
  EXPECT_NEAR(qz.R90d_H, 3.698997, 1e-5);
  EXPECT_NEAR(qz.Ft90d_H, 5.0, 1e-12);
  EXPECT_NEAR(qz.rel_R90d_H, 1.351718, 1e-5);
  EXPECT_NEAR(qz.Ft90d_H_V[3], 2.966309, 1e-5);
  EXPECT_EQ(qz.kein_N, 0.0);
  EXPECT_NEAR(qz.R90d_N, 4.347633, 1e-5);
  EXPECT_NEAR(qz.Ft90d_N, 4.330127, 1e-5);
  EXPECT_NEAR(qz.rel_R90d_N, 0.995973, 1e-5);
  EXPECT_EQ(qz.Ft90d_N_V[3], 0.0);
}

// A part whose holes the catalogue does not give has no splitting capacity under the German
// annex (no rows for k_r): against an uplift that check of purlin and rafter is not verified (the
// library's 1e9), and the anchorage fails; without a force across the grain there is no check.
TEST_F(AnchorageDesign, ASplittingCapacityThatWasNotComputedIsNotVerified)
{
  std::string part = kFlatAnchor;
  const std::string holes = "<holes><main x=\"0\" y=\"40\" /><sub x=\"0\" y=\"30\" /></holes>";
  part.erase(part.find(holes), holes.size());
  const std::string series = "seriesName=\"Test flach\"";
  part.replace(part.find(series), series.size(), "seriesName=\"Test ohne Löcher\"");
  m_parts.Write("ohne.sfp", part.c_str());
  // class "kurz": an edge distance below 0.2 h is admitted, and the rows are looked for
  Load(0, -4.0, 0.0, 3);
  Load(1, 3.0, 0.0, 3);
  Load(2, -6.0, 0.0, 3);
  CVerankerung a(Parts());
  Prepare(a, "Test ohne Löcher", "TF 1", 3, 0.0, 2, true, 0.0, 1);
  const double r = a.Calculate();
  // Load cases 0 and 2 under "LF_1" and "LF_3": not verified; of the two checks not verified the
  // one with the larger force (6 kN, load case 2) governs, under "LF_0".
  for (const auto& [lf, F] : {std::pair<int, double>{0, 6.0}, {1, 4.0}, {3, 6.0}})
  {
    SCOPED_TRACE(lf);
    CCrossTensionResult qz;
    qz.ReadFromDocument(Case(lf), "QZ");
    EXPECT_EQ(qz.kein_H, 0.0);
    EXPECT_EQ(qz.kein_N, 0.0);
    EXPECT_EQ(qz.R90d_H, 0.0);
    EXPECT_EQ(qz.rel_R90d_H, 1e9);
    EXPECT_EQ(qz.rel_R90d_N, 1e9);
    EXPECT_NEAR(qz.Ft90d_H, F, 1e-12);
    EXPECT_NEAR(qz.Ft90d_N, F, 1e-12);
  }
  CCrossTensionResult none;
  none.ReadFromDocument(Case(2), "QZ");
  EXPECT_EQ(none.kein_H, 1.0);
  EXPECT_EQ(none.kein_N, 1.0);
  EXPECT_EQ(none.rel_R90d_H, 0.0);
  EXPECT_EQ(none.rel_R90d_N, 0.0);
  EXPECT_EQ(r, 1e9);
}

// The German annex admits a loaded edge closer than a fifth of the depth (a/h < 0.2) under
// short-term actions only (DIN EN 1995-1-1/NA, NCI to 8.1.4). The flat part's purlin hole 40 mm
// below the loaded edge of a purlin 12/24: a/h = 40 / 240 = 0.167. One hole: k_r = 1, k_s = 1;
// t_ef = min(40 - 2, 15 · 4, 120) = 38 mm; (38 · 240)^0.8 = 1472.299; 6.5 + 18 · 0.167² = 7.0.
//   Load case 1, "kurz" (k_mod 0.9): R = 0.9 · 7.0 · 1472.299 · 0.4 / 1300 = 2.85399 kN against
//   the uplift of 2 kN: 0.70077.
//   Load case 2, "mittel": not admitted, the check is not verified (1e9), and so the anchorage.
//   Load case 3 presses down: no check.
// The rafter 8/20, its hole 30 mm above its 2 cm notch, a/h = 50 / 200 = 0.25: admitted in both
// classes, R = k_mod · (6.5 + 18 · 0.25²) · (38 · 200)^0.8 · 0.4 / 1300 = k_mod · 7.625 · 1272.480
// · 0.4 / 1300 = 2.68689 kN (0.9), 2.38835 kN (0.8).
TEST_F(AnchorageDesign, AnEdgeCloserThanAFifthOfTheDepthIsNotAdmittedUnderLongerActions)
{
  Load(0, -2.0, 0.0, 3);
  Load(1, -2.0, 0.0, 2);
  Load(2, 3.0, 0.0, 0);
  CVerankerung a(Parts());
  Prepare(a, "Test flach", "TF 1", 3, 0.0, 2, true, 0.0, 1);
  CBauteil purlin(a.m_Purlin);
  purlin.h.SetValue(24.0);
  a.SetGeometry(a.m_Rafter, purlin);
  const double r = a.Calculate();
  EXPECT_EQ(r, 1e9);
  struct Row
  {
    int node;
    double FH, RH, relH, FN, RN;
    int keinH;
  } const rows[] = {
      {1, 2.0, 2.85399, 2.0 / 2.85399, 2.0, 2.68689, 0},
      {2, 2.0, 0.0, 1e9, 2.0, 2.38835, 0},
      {3, 0.0, 0.0, 0.0, 0.0, -1.0, 1},
      {0, 2.0, 0.0, 1e9, 2.0, 2.38835, 0},   // the governing: the one not verified
  };
  for (const Row& row : rows)
  {
    SCOPED_TRACE(row.node);
    CCrossTensionResult qz;
    ASSERT_NE(Case(row.node), 0);
    qz.ReadFromDocument(Case(row.node), "QZ");
    EXPECT_NEAR(qz.Ft90d_H, row.FH, 1e-12);
    EXPECT_NEAR(qz.R90d_H, row.RH, 1e-4);
    EXPECT_NEAR(qz.rel_R90d_H, row.relH, 1e-4);
    EXPECT_EQ(qz.kein_H, row.keinH);
    EXPECT_NEAR(qz.Ft90d_N, row.FN, 1e-12);
    if (row.RN >= 0.0)
    {
      EXPECT_NEAR(qz.R90d_N, row.RN, 1e-4);
      EXPECT_NEAR(qz.rel_R90d_N, row.FN / row.RN, 1e-4);
    }
  }
}

TEST_F(AnchorageDesign, WeakeningWiderThanTheRafterIsAnError)
{
  Load(0, -10.0, 0.0, 2);
  for (double width : {2.0, 1.5})
  {
    TRELM_DeleteAllElements(m_input, "Verankerung");
    TRELM_DeleteAllElements(m_results, "LF_0");
    TRELM_HANDLE lf = TRELM_AddChildElement(m_results, "LF_0");
    TRELM_SetDouble(lf, "v40", 3.0);
    TRELM_SetDouble(lf, "v44", 3.0);
    CVerankerung a(Parts());
    Prepare(a, "Test schräg", "TS 1", 1, 30.0 * M_PI / 180.0);
    a.m_Rafter.b.SetValue(width);   // the two plates take 2 cm
    EXPECT_GE(a.Calculate(), 999.0) << width;
    EXPECT_TRUE(a.m_bWidthError);
    EXPECT_EQ(TRELM_GetDouble(Case(0), "v40"), 3.0);
    EXPECT_EQ(TRELM_GetDouble(Case(0), "v44"), 3.0);
  }
}

TEST_F(AnchorageDesign, RoofDetailKeysAndSideChildren)
{
  // Position 1 reads "Avl_Fi"/"Ahl_Fi" and writes into the existing child "links" only.
  TRELM_HANDLE l0 = TRELM_AddChildElement(m_loads, "lasten_0");
  TRELM_SetDouble(l0, "Avl_Fi", -1.0);
  TRELM_SetDouble(l0, "Av", 5.0);
  TRELM_HANDLE l1 = TRELM_AddChildElement(m_loads, "lasten_1");
  TRELM_SetDouble(l1, "Ahl_Fi", -1.0);
  TRELM_AddChildElement(TRELM_AddChildElement(m_results, "LF_0"), "links");
  TRELM_AddChildElement(m_input, "Verankerung_links");
  CVerankerung a(Parts());
  a.Init(true, true, 0, 0, 1, 0.0, "trocken", 2);
  ASSERT_TRUE(a.AttachDocument(m_point, m_input, m_loads, m_results));
  EXPECT_EQ(a.Calculate(), 0.0);
  const TRELM_HANDLE links = TRELM_FindFirstChild(Case(0), "links");
  EXPECT_EQ(TRELM_GetInt(links, "v11"), 1);
  EXPECT_EQ(TRELM_GetInt(links, "v12"), 1);
  EXPECT_FALSE(TRELM_DoesAttributeExist(Case(0), "v11"));
  ASSERT_NE(Case(2), 0);
  EXPECT_EQ(TRELM_FindFirstChild(Case(1), "links"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(Case(2), "links"), 0);
  EXPECT_EQ(Case(3), 0);
}

TEST_F(AnchorageDesign, ScrewsThatFitNoMemberFailUnderUplift)
{
  // The test materials hold no product screws: no size fits, and an uplift cannot be anchored.
  Load(0, -2.0, 0.0, 2);
  Load(1, 1.0, -1.0, 2);
  CVerankerung a(Parts());
  Prepare(a, "x", "y", 2, 30.0 * M_PI / 180.0);
  TRELM_SetString(TRELM_FindFirstChild(m_input, "Verankerung"), "Art", "Schrauben");
  a.ReadFromDocument(2020.0);
  ASSERT_TRUE(a.IsScrew());
  ASSERT_EQ(a.m_Screws.m_arrSizes.GetSize(), 0);
  EXPECT_GE(a.Calculate(), 999.0);
  const TRELM_HANDLE anker = TRELM_FindFirstChild(m_results, "Anker");
  EXPECT_STREQ(TRELM_GetString(anker, "Art"), "Schrauben");
  EXPECT_STREQ(TRELM_GetString(anker, "Reihe"), TRELM_GetString(anker, "Herst"));
  EXPECT_EQ(TRELM_GetInt(anker, "konst"), 0);
  EXPECT_GE(Anker("rRdv"), 999.0);
  EXPECT_EQ(TRELM_GetInt(Case(2), "v11"), 1);
  EXPECT_EQ(TRELM_GetInt(Case(2), "v12"), 1);
  EXPECT_EQ(Case(3), 0);
}

// A formed part the catalogue does not hold, checked by its type or designed from its series,
// cannot take an uplift: the anchorage fails instead of passing with no part. Without uplift or
// pull it stays constructive.
TEST_F(AnchorageDesign, AnUpliftWithNoPartInTheCatalogueFails)
{
  const struct
  {
    const char* series;
    const char* type;
    bool check;
    double V;
    bool fails;
    const char* reason;   // why, as the report says it once
  } cases[] = {
      // an unknown type of a known series
      {"Test flach", "TF 9", true, -2.0, true, "der Typ TF 9 ist in der Reihe Test flach für diese Bauteile nicht vorhanden"},
      // an unknown series, checked and designed
      {"Keine Reihe", "X 1", true, -2.0, true, "der Typ X 1 ist in der Reihe Keine Reihe für diese Bauteile nicht vorhanden"},
      {"Keine Reihe", "X 1", false, -2.0, true, "die Reihe Keine Reihe enthält keinen Typ für diese Bauteile"},
      // no kind or no series chosen
      {"", "", false, -2.0, true, "für die Ankerart Sparrenpfettenanker ist keine Reihe gewählt"},
      {"Keine Reihe", "X 1", false, 2.0, false, nullptr},    // no uplift: nothing to anchor
      {"Test flach", "TF 1", false, -2.0, false, nullptr},   // designed from a series that has the part
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::string(c.series) + " " + c.type + (c.check ? " check" : " design"));
    TRELM_DeleteAllElements(m_input, "Verankerung");
    TRELM_DeleteAllElements(m_loads, "lasten_0");
    TRELM_DeleteAllElements(m_results, "Anker");
    Load(0, c.V, 0.0, 2);
    CVerankerung a(Parts());
    Prepare(a, c.series, c.type, 1, 0.0, 2, c.check);
    const double r = a.Calculate();
    const TRELM_HANDLE anker = TRELM_FindFirstChild(m_results, "Anker");
    if (c.fails)
    {
      // not verified: the marker of a check not computed, never a number a report could print
      EXPECT_GE(r, 1e9);
      EXPECT_GE(Anker("rRdv"), 1e9);
      EXPECT_EQ(TRELM_GetInt(anker, "konst"), 0);
      EXPECT_STREQ(TRELM_GetString(anker, "Grund"), c.reason);
      // no part, no splitting at it: the anchor alone is the check that is not verified
      const TRELM_HANDLE qz = TRELM_FindFirstChild(Case(1), "QZ");
      EXPECT_EQ(TRELM_GetDouble(qz, "rel_R90d_H"), 0.0);
      EXPECT_EQ(TRELM_GetDouble(qz, "rel_R90d_N"), 0.0);
    }
    else
    {
      EXPECT_LT(r, 1.0);
      EXPECT_FALSE(TRELM_DoesAttributeExist(anker, "Grund"));
    }
  }
}

TEST_F(AnchorageDesign, DialogLists)
{
  CVerankerung a(Parts());
  Prepare(a, "Test flach", "TF 1", 0, 0.0);
  CStringArray list;
  a.ListKinds(list, false);
  ASSERT_EQ(list.GetSize(), 2);   // the anchor sorts, then the screws
  EXPECT_EQ(list[0], "Sparrenpfettenanker");
  EXPECT_EQ(list[1], "Schrauben");
  EXPECT_EQ(a.ListSeries("Sparrenpfettenanker", list), 2);
  EXPECT_EQ(list[0], "Test flach");
  EXPECT_EQ(list[1], "Test schräg");
  // a kind without a usable series, and screws of which none fits: the single entry " "
  for (const char* kind : {"Balkenschuhe", "Schrauben"})
  {
    EXPECT_EQ(a.ListSeries(kind, list), 1) << kind;
    EXPECT_EQ(list[0], " ") << kind;
  }
  EXPECT_EQ(a.ListTypes("Sparrenpfettenanker", "Test flach", list), 1);
  EXPECT_EQ(list[0], "TF 1");
  EXPECT_TRUE(a.SelectProduct("Sparrenpfettenanker", "Test schräg", "TS 1", false));
  EXPECT_EQ(a.GetTypeText(), "Test schräg");
  EXPECT_EQ(a.GetSizeText(), "TS 1");
  EXPECT_TRUE(a.IsInclined());
  double t = 0, A = 0;
  a.GetAnchorDimensions(t, A);
  EXPECT_EQ(t, 10.0);
  a.SelectSeries("Sparrenpfettenanker", "Test flach");
  EXPECT_FALSE(a.IsInclined());
}

TEST_F(AnchorageDesign, DrawingsOfAFormedPart)
{
  // The anchor draws its formed part at scale 1, the solid without corrections.
  const std::string folder = std::string(OSTREL_TESTDATA) + "/sfp_drawing";
  CVerankerung a(folder.c_str());
  ASSERT_TRUE(a.SelectProduct("Sparrenpfettenanker", "Zeichenteil", "ZT 1", false));
  CPlavox2D plan;
  a.DrawPlan(&plan, true);
  const std::vector<std::string>& t = plan.Model().Trace();
  // The fill's style and two areas, the outlines' style and the two areas again, the bend line's
  // style and line, and four holes of five calls each (disc style, disc, rim style, two arcs).
  ASSERT_EQ(t.size(), 3u + 3u + 2u + 4u * 5u);
  EXPECT_EQ(t[1], "DrawPolygon(5) 4 [0,9,9,0] [0,0,3,3]");   // L = 90 mm, 30 mm high
  CPlavox2D side;
  a.DrawPlan(&side, false);
  // No areas in the side view: the fill's style, the bend line's style and its line.
  ASSERT_EQ(side.Model().Trace().size(), 3u);
  EXPECT_EQ(side.Model().Trace()[1], "SetStyle(35) 0 1 0 0");
  EXPECT_EQ(side.Model().Trace()[2], "DrawLine(3) -1 -7 1 -7");   // yOff = -70 mm
  CPlavox3D solid;
  a.Draw3D(&solid);
  ASSERT_GE(solid.Model().Trace().size(), 3u);
  EXPECT_EQ(solid.Model().Trace()[2], "DrawBar(6) [0,0,0] [0,10,0] 1 1 0");   // correction 2.5 left out
  a.DrawPlan(nullptr, true);
  a.Draw3D(nullptr);
}

TEST_F(AnchorageDesign, ScrewSolidSitsInTheSeat)
{
  Load(0, -2.0, 0.0, 2);
  CVerankerung a(Parts());
  Prepare(a, "x", "y", 1, 30.0 * M_PI / 180.0);
  TRELM_SetString(TRELM_FindFirstChild(m_input, "Verankerung"), "Art", "Schrauben");
  a.ReadFromDocument(2020.0);
  ASSERT_TRUE(a.IsScrew());
  CPlavox3D solid;
  a.Draw3D(&solid);
  const std::vector<std::string>& t = solid.Model().Trace();
  ASSERT_GE(t.size(), 3u);
  // No coordinate system of its own; the steel colour RGB(58, 110, 135).
  EXPECT_EQ(t[0], "SetFont(16) 8875578 0 \"Arial\" 14 0");
  // Seat min(16 / cos 30°, 12 / sin 30°) = 18.475209; shift z = (20 + 18.475209 - 2) / 2 - (20 - 2)
  // = 0.237604. Joint 8 + 18.475209 of system 10: the screw runs from
  // -26.475209 / 2 - 0.1 + 0.237604 = -13.1 to the shift.
  EXPECT_EQ(t[2], "DrawBar(6) [-13.1,0,0] [0.237604,0,0] 1 1 0");
  // The plan is the screw as a line of its length (no product screw here: 0).
  CPlavox2D plan;
  a.DrawPlan(&plan, true);
  const std::vector<std::string> expected = {"SetStyle(35) 8875578 1 0 0", "DrawLine(3) 0 0 0 0"};
  EXPECT_EQ(plan.Model().Trace(), expected);
}

}  // namespace
