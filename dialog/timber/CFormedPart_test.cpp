// The formed-part catalogue: the folder scan and file headers, sort, series and type lists in
// priority order, selection, accessors and the formula variables of a part's resistances.
#include "CFormedPart.h"

#include "CCrossTensionResult.h"
#include "timber_test_support.h"
#include "toolbox_folders.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CStringArray& a)
{
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    out.push_back(std::string(a[i]));
  return out;
}

using FormedParts = TimberMaterials;

std::string Header(const char* sort, const char* series, int programs, int sortPrio, int seriesPrio)
{
  return std::string("<?xml version=\"1.0\"?>\n<root sortName=\"") + sort + "\" seriesName=\"" + series +
         "\" sortPriority=\"" + std::to_string(sortPrio) + "\" seriesPriority=\"" + std::to_string(seriesPrio) +
         "\" programs=\"" + std::to_string(programs) + "\" forces=\"1\">\n";
}

const char* const kType =
    "<common><check><check value=\"1\" /></check></common>\n"
    "<type typeName=\"T1\" minnF1=\"1\" maxnF1=\"2\" minnF2=\"1\" maxnF2=\"2\" />\n</root>\n";

TEST_F(FormedParts, ShippedCatalogue)
{
  CFormedPart p;
  EXPECT_EQ(p.GetSeriesCount(), 4);
  CStringArray a;
  EXPECT_EQ(p.ListSorts(0, a), 2);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"Balkenschuhe", "Anschlussprofile"}));
  EXPECT_EQ(p.ListSorts(1, a), 2);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"Sparrenpfettenanker", "Schrauben"}));
  EXPECT_EQ(p.ListSorts(6, a), 0);
  EXPECT_EQ(a.GetSize(), 2);   // unchanged
  EXPECT_EQ(p.ListSorts(-1, a), 0);
  // the post program's post bases: the sample one
  EXPECT_EQ(p.ListSorts(3, a), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{"Stützenfüße"});
  // The header's "&#xDF;" is read as "ß"; a joist of 8/16 cm fits the hangers.
  CBauteil joist;
  joist.b.SetValue(8.0);
  joist.h.SetValue(16.0);
  p.SetMember(false, joist);
  EXPECT_EQ(p.ListSuitableSeries("Balkenschuhe", a, true), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{"BS außen"});
}

TEST_F(FormedParts, TypesByTheirChecks)
{
  CFormedPart p;
  CBauteil sub;
  sub.b.SetValue(8.0);
  sub.h.SetValue(16.0);
  sub.rho = 350;
  p.SetMember(false, sub);
  CStringArray a;
  // bN 80 <= B and hN 160 >= H: the 80/120 hanger fits, the 100/140 one too (80 <= 100, 160 >= 140).
  EXPECT_EQ(p.ListTypesMatching("", "BS außen", a, true), 2);
  sub.b.SetValue(9.0);
  p.SetMember(false, sub);
  EXPECT_EQ(p.ListTypesMatching("", "BS außen", a, true), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{"BSA 100/140"});
  sub.h.SetValue(12.0);
  p.SetMember(false, sub);
  EXPECT_EQ(p.ListTypesMatching("", "BS außen", a, true), 0);
  EXPECT_EQ(Names(a), std::vector<std::string>{" "});
  EXPECT_EQ(p.ListSuitableSeries("Balkenschuhe", a, true), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{" "});
  // The anchor's second type needs a rafter of at least 160 mm; the first uses the common check.
  sub.h.SetValue(14.0);
  p.SetMember(false, sub);
  EXPECT_EQ(p.ListTypesMatching("", "SPA Standard", a, true), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{"SPA 170"});
  EXPECT_EQ(p.ListTypesMatching("", "nicht da", a, true), 0);
}

TEST_F(FormedParts, SelectionAndAccessors)
{
  CFormedPart p;
  CBauteil sub;
  sub.b.SetValue(10.0);
  sub.h.SetValue(20.0);
  p.SetMember(false, sub);
  EXPECT_FALSE(p.SelectPartType("Anschlussprofile", "Winkelprofil 90", " ", false, false));
  ASSERT_TRUE(p.SelectPartType("Anschlussprofile", "Winkelprofil 90", "WP 90x90x65", false, false));
  EXPECT_EQ(p.GetTypeName(), "WP 90x90x65");
  EXPECT_EQ(p.GetSelection().strProducer, "Ostrel Beispielteile");
  EXPECT_TRUE(p.GetSelection().bLoadVertical);   // always vertical for connection profiles
  EXPECT_EQ(p.GetSelection().nF1, 5);            // partial nailing: the largest counts
  EXPECT_EQ(p.GetSelection().nF2, 5);
  EXPECT_EQ(p.GetSelection().nurH, 1);
  EXPECT_TRUE(p.m_bTypeFixed);
  EXPECT_TRUE(p.GetCTPos());
  EXPECT_FALSE(p.HasPencilFlag());
  bool f1p, f1n, h1, h2, mx, my, mz;
  p.GetForceFlags(f1p, f1n, h1, h2, mx, my, mz);
  EXPECT_TRUE(f1p && h1);
  EXPECT_FALSE(f1n || h2 || mx || my || mz);
  double t, A;
  p.GetPlateDimensions(t, A);
  EXPECT_EQ(t, 3.0);
  EXPECT_EQ(A, 65.0);
  double dn1, ln1, ln1t, dn2, ln2, ln2t;
  p.GetNailSizes(dn1, ln1, ln1t, dn2, ln2, ln2t);
  EXPECT_EQ(ln1t, 47.0);
  EXPECT_EQ(ln2, 100.0);   // "-1": the secondary member's width in mm
  double h1l, h2l;
  p.GetLoadHeights(h1l, h2l);
  EXPECT_EQ(h1l, 4.5);
  EXPECT_EQ(p.GetHeight(), 90.0);

  p.SelectSeries("Sparrenpfettenanker", "SPA Standard", true);
  EXPECT_FALSE(p.m_bTypeFixed);
  EXPECT_EQ(p.GetTypeName(), "SPA 170");
  EXPECT_EQ(p.GetSelection().nF1, 0);
  CStringArray notes;
  p.ReadPartNotes(notes);
  EXPECT_EQ(Names(notes), std::vector<std::string>{"Nagelung beidseitig des Sparrens anordnen."});

  // A copy has no open document of its own.
  CFormedPart copy(p);
  EXPECT_EQ(copy.GetTypeName(), "SPA 170");
  copy.GetPlateDimensions(t, A);
  EXPECT_EQ(t, 0.0);
}

TEST_F(FormedParts, ResistanceFormulaOfTheAnchor)
{
  // SPA 170 with four nails 4.0 in C24 (rho_k 350) each side, kmod 0.9:
  // fh = 0.082 * 350 * 4^-0.3 = 18.935 N/mm², My = 6616 Nmm,
  // per nail 2.3 * sqrt(6616 * 18.935 * 4) = 1628.1 N; four nails 6.512 kN; design 6.512 * 0.9 / 1.3 = 4.509 kN.
  CFormedPart p;
  CBauteil m;
  m.rho = 350;
  m.h.SetValue(20.0);
  p.SetMember(true, m);
  p.SetMember(false, m);
  ASSERT_TRUE(p.SelectPartType("Sparrenpfettenanker", "SPA Standard", "SPA 170", false, true));
  p.m_Selection.nF1 = p.m_Selection.nF2 = 4;
  p.m_dKmod1 = 0.9;
  const TRELM_HANDLE doc = TRELM_OpenDoc((GetInstallRootDir() + "/cf/sfp/sparrenpfettenanker.sfp").GetString());
  ASSERT_NE(doc, 0);
  const TRELM_HANDLE type = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "type");
  const TRELM_HANDLE value = TRELM_FindFirstChild(TRELM_FindFirstChild(type, "force"), "value");
  p.DefineFormulaVariables(type, true);
  CDouble fc = CDouble::CreateFromStore(value, "fc");
  CDouble fd = CDouble::CreateFromStore(value, "fd");
  fc.m_pParser = fd.m_pParser = &p.GetVariables();
  EXPECT_NEAR(fc.GetValue(), 6.5124, 0.0005);
  EXPECT_NEAR(fd.GetValue(), 6.5124 * 0.9 / 1.3, 0.0005);
  TRELM_CloseDoc(doc);
}

TEST_F(FormedParts, ResistanceFormulasOfTheSamplePostBase)
{
  // SF 100 with two bolts M 12 (4.6) through a C24 post (rho_k 350) 10 cm wide, kmod 0.9; per
  // bolt and shear plane min(0.5 f_h t2 d; 2.3 sqrt(M_y f_h d)), M_y = 0.3 * 400 * 12^2.6 =
  // 76750 Nmm. Along the grain f_h,0 = 0.082 * 0.88 * 350 = 25.256 N/mm²:
  // min(0.5 * 25.256 * 100 * 12 = 15153.6; 2.3 * sqrt(76750 * 25.256 * 12) = 11092.8) = 11092.8 N,
  // two bolts in two planes 44.371 kN, design 44.371 * 0.9 / 1.3 = 30.718 kN. Across it f_h,90 =
  // 25.256 / 1.53 = 16.507 N/mm²: min(9904.3; 8968.0) = 8968.0 N, 35.872 kN; the moment of two
  // bolts 0.06 m apart 2 * 8.968 * 0.06 = 1.0762 kNm.
  CFormedPart p;
  CBauteil post;
  post.rho = 350;
  post.b.SetValue(10.0);
  post.h.SetValue(10.0);
  p.SetMember(true, post);
  ASSERT_TRUE(p.SelectPartType("Stützenfüße", "SF Beispiel", "SF 100 (Beispiel)", false, true));
  p.m_Selection.nF1 = 2;
  p.m_dKmod1 = 0.9;
  const TRELM_HANDLE doc = TRELM_OpenDoc((GetInstallRootDir() + "/cf/sfp/stuetzenfuesse.sfp").GetString());
  ASSERT_NE(doc, 0);
  const TRELM_HANDLE type = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "type");
  p.DefineFormulaVariables(type, true);
  const struct
  {
    const char* name;
    double fc;
  } cases[] = {{"Druck", 44.3711}, {"Abheben", 44.3711}, {"Quer", 35.8719}, {"Moment", 1.07616}};
  TRELM_HANDLE force = TRELM_FindFirstChild(type, "force");
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    ASSERT_NE(force, 0);
    EXPECT_STREQ(TRELM_GetString(force, "name"), c.name);
    const TRELM_HANDLE value = TRELM_FindFirstChild(force, "value");
    CDouble fc = CDouble::CreateFromStore(value, "fc");
    CDouble fd = CDouble::CreateFromStore(value, "fd");
    fc.m_pParser = fd.m_pParser = &p.GetVariables();
    EXPECT_NEAR(fc.GetValue(), c.fc, 0.0005);
    EXPECT_NEAR(fd.GetValue(), c.fc * 0.9 / 1.3, 0.0005);
    force = TRELM_FindNextChild(force, "force");
  }
  TRELM_CloseDoc(doc);
}

TEST_F(FormedParts, HeadersDuplicatesAndPriorities)
{
  TempFolder dir;
  dir.Write("a.sfp", Header("Haken", "Reihe A", 0, 0, 0) + kType);
  // Sort priority 2 leaves an empty place at 1; the same series a second time is ignored.
  dir.Write("b.sfp", Header("Winkel", "Reihe B", 0, 2, 0) + kType);
  dir.Write("c.sfp", Header("Winkel", "Reihe B", 0, 1, 0) + kType);
  // Negative and absurd priorities name no list position and are skipped.
  dir.Write("d.sfp", Header("Minus", "Reihe D", 0, -3, 0) + kType);
  dir.Write("e.sfp", Header("Riesig", "Reihe E", 0, 2000000000, 0) + kType);
  dir.Write("f.sfp", Header("Haken", "Reihe F", 0, 0, -1) + kType);
  CFormedPart p(dir.Path().c_str());
  CStringArray a;
  EXPECT_EQ(p.ListSorts(0, a), 3);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"Haken", "", "Winkel"}));
  CStringArray s;
  EXPECT_EQ(p.ListSuitableSeries("Haken", s, true), 1);
  EXPECT_EQ(Names(s), std::vector<std::string>{"Reihe A"});
  EXPECT_EQ(p.GetSeriesCount(), 5);   // c.sfp repeats "Reihe B"

  // A header beyond byte 255 reads as empty; references other than the four letters stay.
  dir.Write("late.sfp", "<?xml version=\"1.0\"?>\n<!--" + std::string(300, ' ') + "-->\n" +
                            Header("Spät", "Reihe G", 0, 0, 0).substr(22) + kType);
  dir.Write("refs.sfp", Header("Tr&#xE4;ger &amp; &#228;", "Reihe &#xFC;", 3, 0, 0) + kType);
  CFormedPartFileData late, refs;
  late.ReadHeader((dir / "late.sfp").c_str());
  EXPECT_EQ(late.strSortName, "");
  EXPECT_EQ(late.nPrograms, 0);
  refs.ReadHeader((dir / "refs.sfp").c_str());
  EXPECT_EQ(refs.strSortName, "Träger &amp; &#228;");
  EXPECT_EQ(refs.strSeriesName, "Reihe ü");
  EXPECT_EQ(refs.nPrograms, 3);
  CFormedPartFileData missing;
  missing.ReadHeader((dir / "nicht.sfp").c_str());
  EXPECT_EQ(missing.nPrograms, -1);
}

TEST_F(FormedParts, NoFiles)
{
  TempFolder dir;
  MessageBoxRecorder boxes;
  CFormedPart p(dir.Path().c_str());
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].text, "Datendateien der Stahlformteile nicht gefunden!");
  CStringArray a;
  EXPECT_EQ(p.ListSorts(0, a), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{" "});
  EXPECT_EQ(p.ListSorts(1, a), 1);
  EXPECT_EQ(Names(a), std::vector<std::string>{"Schrauben"});
}

TEST_F(FormedParts, AnchorDesignedForALoadCase)
{
  // SPA 170 in C24 (rho_k 350), kmod 0.9, gamma_M 1.3, uplift 5 kN (F1 = -5, direction 6) and pull
  // 2 kN (H1 = -2, direction 7). Per nail 2.3 sqrt(6616 * 18.935 * 4) = 1.6281 kN, design
  // 1.6281 * 0.9 / 1.3 = 1.12716 kN; the part counts min(nF1, nF2) nails. Superposition:
  // u(lift) + u(shear) <= 1. 6 nails: 5 / 6.763 + 2 / 6.763 = 1.035 fails; 7 nails: 0.6337 + 0.2535 =
  // 0.8872 passes.
  CFormedPart p;
  CBauteil m;
  m.rho = 350;
  m.h.SetValue(20.0);
  p.SetMember(true, m);
  p.SetMember(false, m);
  ASSERT_TRUE(p.SelectPartType("Sparrenpfettenanker", "SPA Standard", "SPA 170", false, true));
  p.ClearResults();
  p.DesignLoadCase(-5.0, -2.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 3, 0.0);
  EXPECT_EQ(p.GetSelection().nF1, 7);
  EXPECT_EQ(p.GetSelection().nF2, 7);
  EXPECT_NEAR(p.m_Current.fd[6], 7.8901, 0.0005);
  EXPECT_NEAR(p.m_Current.fc[6], 7 * 1.62812, 0.0005);
  EXPECT_NEAR(p.m_Current.rel[6], 0.63370, 0.0001);
  EXPECT_NEAR(p.m_Current.rel[7], 0.25348, 0.0001);
  EXPECT_NEAR(p.m_Current.relTotal, 0.88718, 0.0001);
  EXPECT_EQ(p.m_Decisive.names[6], "Abheben");
  EXPECT_EQ(p.m_Decisive.strType1, "Ankernagel 4,0x40");
  EXPECT_EQ(p.m_Decisive.strProducer, "Ostrel Beispielteile");
  // Load-duration class 5 is offered to the formulas as 3 and recorded as 5.
  p.DesignLoadCase(-6.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 5, 0.0);
  EXPECT_EQ(p.m_nKled, 3);
  EXPECT_NEAR(p.m_Decisive.rel[6], 6.0 / 7.8901, 0.0001);
  EXPECT_EQ(p.m_Decisive.kled[6], 5);
  EXPECT_NEAR(p.m_Decisive.rel[7], 0.25348, 0.0001);   // kept from the first load case

  // Pressure of the rafter on the purlin (F1 > 0) is no load of the anchor: it has no resistance for
  // it, so the part cannot take it.
  p.ClearResults();
  p.DesignLoadCase(5.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 3, 0.0);
  EXPECT_LT(p.m_Current.fc[0], -0.01);
}

TEST_F(FormedParts, ZeroResistanceUnderAForceFails)
{
  // Without a density the hanger's resistance is 0: a force on it is not verified (the marker 1e9
  // of a check not computed; this test pinned the placeholder 999 before, which reports printed).
  CFormedPart p;
  CBauteil joist;
  joist.b.SetValue(8.0);
  joist.h.SetValue(16.0);
  p.SetMember(false, joist);
  ASSERT_TRUE(p.SelectPartType("Balkenschuhe", "BS außen", "BSA 80/120", false, true));
  p.DesignLoadCase(1.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 2, 0.0);
  EXPECT_EQ(p.m_Current.fd[0], 0.0);
  EXPECT_EQ(p.m_Current.rel[0], 1e9);
  EXPECT_EQ(p.m_Decisive.rel[0], 1e9);
}

TEST_F(FormedParts, SeveralParts)
{
  CFormedPart p;
  p.SetMaxCount(3);
  EXPECT_TRUE(p.ComputePartUtilisation(0.0, 1.5, 1.0, 1.0));
  EXPECT_EQ(p.GetSelection().nF1, 2);
  EXPECT_NEAR(p.m_Current.rel[0], 0.75, 1e-12);
  EXPECT_EQ(p.m_Current.fd[0], 2.0);
  CFormedPart q;
  q.SetMaxCount(1);
  EXPECT_FALSE(q.ComputePartUtilisation(0.0, 1.5, 1.0, 1.0));
  EXPECT_EQ(q.GetSelection().nF1, 1);
  EXPECT_NEAR(q.m_Current.rel[0], 1.5, 1e-12);
  // A count above the maximum (0 by default of a caller that sets none) is still evaluated.
  CFormedPart r;
  r.SetMaxCount(0);
  EXPECT_FALSE(r.ComputePartUtilisation(0.0, 1.5, 1.0, 1.0));
  EXPECT_NEAR(r.m_Current.rel[0], 1.5, 1e-12);
  EXPECT_NEAR(r.m_Decisive.rel[0], 1.5, 1e-12);
}

TEST_F(FormedParts, SplittingCapacityByBothRules)
{
  // The angle's five nails in the secondary member, rows y = 30 (x = 45, 59, 73) and y = 50 (x =
  // 52, 66) mm; with an offset of 10 cm the loaded edge distance is he = 5 + 10 = 15 cm in a member
  // of b/h = 10/20 cm, and the spread along the grain 73 - 45 = 28 mm.
  CFormedPart p;
  CBauteil sub;
  sub.b.SetValue(10.0);
  sub.h.SetValue(20.0);
  sub.ZulZugS = 0.4;
  p.SetMember(false, sub);
  ASSERT_TRUE(p.SelectPartType("Anschlussprofile", "Winkelprofil 90", "WP 90x90x65", false, true));
  p.DesignLoadCase(2.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 3, 0.0);
  double spread = 0.0;
  EXPECT_NEAR(p.GetLoadedEdgeDistance(false, 10.0, spread), 15.0, 1e-12);
  EXPECT_NEAR(spread, 2.8, 1e-12);
  EXPECT_EQ(p.GetLoadedEdgeDistance(true, 10.0, spread), 0.0);

  // EN 1995-1-1 (8.4): 14 * 100 * sqrt(150 / (1 - 150/200)) = 34292.9 N; * 0.9 / 1.3 = 23.741 kN.
  p.SetDesignCode(2, 0);
  EXPECT_NEAR(p.GetSplittingCapacity(false, 10.0, false), 23.7412, 0.0005);

  // DIN 1052:2008 (the German rule): h = 10 * (20 + 10) = 300 mm, he/h = 0.5, k_s = max(1, 0.7 +
  // 1.4 * 28 / 300) = 1, h1 = 150 mm; the rows at 100 + 30 and 100 + 50 mm are h_i = 170 (three nails) and
  // 150 mm (two) from the far edge: k_r = 5 / (3 * (150/170)² + 2) = 5 / 4.335640 = 1.153232;
  // t_ef = min(100 - 3, 30 * 4, 100) = 97 mm;
  // R = 1.153232 * 0.9 * (6.5 + 18 * 0.25) * (97 * 300)^0.8 * 0.4 / 1300 = 13.0853 kN.
  p.SetDesignCode(1, 0);
  EXPECT_NEAR(p.GetSplittingCapacity(false, 10.0, false), 13.0853, 0.0005);
  // he/h above 0.7 (150 / 140 mm): no check.
  sub.h.SetValue(4.0);
  p.SetMember(false, sub);
  EXPECT_EQ(p.GetSplittingCapacity(false, 10.0, false), -1.0);
  // SIA 265: no rule.
  p.SetDesignCode(3, 0);
  EXPECT_EQ(p.GetSplittingCapacity(false, 10.0, false), 0.0);
}

TEST_F(FormedParts, SplittingCapacityOfAnEdgeCloseJointUnderShortActions)
{
  // The angle's nails at most 50 mm from the loaded edge of a member b/h = 10/30 cm, no offset:
  // a/h = 50 / 300 = 0.167 < 0.2, which the German rule admits under short-term actions only.
  // Very-short actions (wind) are shorter still and take their own k_mod; the longer classes get
  // no capacity. h1 = 250 mm, the rows h_i = 270 (three nails) and 250 mm (two) from the far
  // edge: k_r = 5 / (3 * (250/270)² + 2) = 5 / 4.572016 = 1.093609; k_s = max(1, 0.7 + 1.4 * 28
  // / 300) = 1; t_ef = min(100 - 3, 30 * 4, 100) = 97 mm;
  // R = k_mod * 1.093609 * (6.5 + 18 * (50/300)²) * (97 * 300)^0.8 * 0.4 / 1300 = k_mod * 8.77387 kN.
  CFormedPart p;
  CBauteil sub;
  sub.b.SetValue(10.0);
  sub.h.SetValue(30.0);
  sub.ZulZugS = 0.4;
  p.SetMember(false, sub);
  ASSERT_TRUE(p.SelectPartType("Anschlussprofile", "Winkelprofil 90", "WP 90x90x65", false, true));
  p.SetDesignCode(2, 1);
  struct Case
  {
    int kled;
    double kmod, expected;
  } const cases[] = {
      {3, 0.9, 0.9 * 8.77387},   // kurz
      {4, 1.1, 1.1 * 8.77387},   // sehr kurz
      {5, 1.0, 1.0 * 8.77387},   // kurz/sehr kurz, the mean k_mod of the German annex
      {2, 0.8, 0.0},             // mittel: not admitted, no capacity
  };
  for (const Case& c : cases)
  {
    p.DesignLoadCase(2.0, 0.0, 0.0, 0.0, 0.0, 0.0, c.kmod, c.kmod, 1.3, 1.3, c.kled, 0.0);
    double spread = 0.0;
    ASSERT_NEAR(p.GetLoadedEdgeDistance(false, 0.0, spread), 5.0, 1e-12) << c.kled;
    EXPECT_NEAR(p.GetSplittingCapacity(false, 0.0, false), c.expected, 0.0005) << c.kled;
  }
}

// The German annex's splitting of both members at the sample joist hanger BSA 80/120 with its
// holes (DIN EN 1995-1-1/NA, NCI to 8.1.4): a joist 8/20 flush with the top of a main beam 12/24
// (C24, f_t,90,k = 0.4 N/mm²), so the hanger's seat lies 240 - 200 = 40 mm above the main beam's
// lower edge. One flange's nails at x = 55 and 69 mm, rows y = 100 and 70 mm above the seat, the
// other flange their mirror image; the side walls' nails at (45, 30) and (59, 50) on both walls.
TEST_F(FormedParts, SplittingOfTheSampleJoistHangerByTheGermanRule)
{
  CFormedPart p;
  CBauteil main, joist;
  main.b.SetValue(12.0);
  main.h.SetValue(24.0);
  main.ZulZugS = 0.4;
  joist.b.SetValue(8.0);
  joist.h.SetValue(20.0);
  joist.ZulZugS = 0.4;
  p.SetMember(true, main);
  p.SetMember(false, joist);
  ASSERT_TRUE(p.SelectPartType("Balkenschuhe", "BS außen", "BSA 80/120", false, true));
  p.SetDesignCode(2, 1);
  p.m_dEdgeOffset = 0.0;
  const double tef = std::pow(38.0 * 240.0, 0.8);   // t_ef = min(40 - 2, 15 * 4, 120) = 38 mm

  // Downwards, F1 = 3 kN: the main beam's nails pull to its lower edge. h_e = 40 + 100 = 140 mm of
  // h = 240 mm (he/h = 0.583, checked). The flanges' clear distance 2 * 55 = 110 mm <= 0.5 h =
  // 120 mm makes one group, spread a_r = 2 * 69 = 138 mm: k_s = 0.7 + 1.4 * 138 / 240 = 1.505.
  // h1 = 240 - 140 = 100 mm; rows at 40 + 100 = 140 and 40 + 70 = 110 mm from the lower edge are
  // h_i = 100 and 130 mm from the upper edge: k_r = 4 / (2 * (100/100)² + 2 * (100/130)²) =
  // 4 / 3.183432 = 1.256506. R = 1.505 * 1.256506 * 0.9 * (6.5 + 18 * (140/240)²) * (38 * 240)^0.8
  // * 0.4 / 1300 = 1.505 * 1.256506 * 0.9 * 12.625 * 1472.2985 * 0.4 / 1300 = 9.7339 kN.
  p.DesignLoadCase(3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 3, 0.0);
  double spread = 0.0;
  EXPECT_NEAR(p.GetLoadedEdgeDistance(true, 0.0, spread), 14.0, 1e-9);
  EXPECT_NEAR(spread, 13.8, 1e-9);
  const double ks = 0.7 + 1.4 * 138.0 / 240.0;
  const double krDown = 4.0 / (2.0 + 2.0 * std::pow(100.0 / 130.0, 2));
  EXPECT_NEAR(p.GetSplittingCapacity(true, 0.0, false), ks * krDown * 0.9 * 12.625 * tef * 0.4 / 1300.0, 1e-9);
  EXPECT_NEAR(p.GetSplittingCapacity(true, 0.0, false), 9.7339, 0.0005);

  // Uplift, F1 = -3 kN: the main beam's nails pull to its upper edge, h_e = 200 - 70 = 130 mm;
  // h1 = 240 - 130 = 110 mm, the rows 140 and 110 mm from the lower edge: k_r = 4 / (2 *
  // (110/140)² + 2) = 1.236593; R = 1.505 * 1.236593 * 0.9 * (6.5 + 18 * (130/240)²) * 1472.2985 *
  // 0.4 / 1300 = 1.505 * 1.236593 * 0.9 * 11.78125 * 1472.2985 * 0.4 / 1300 = 8.9394 kN.
  p.DesignLoadCase(-3.0, 0.0, 0.0, 0.0, 0.0, 0.0, 0.9, 0.9, 1.3, 1.3, 3, 0.0);
  EXPECT_NEAR(p.GetLoadedEdgeDistance(true, 0.0, spread), 13.0, 1e-9);
  EXPECT_NEAR(p.GetSplittingCapacity(true, 0.0, false), 8.9394, 0.0005);

  // The joist under uplift: its nails push to its lower edge, h_e = the highest nail, 50 mm of h =
  // 200 mm (0.25); spread 59 - 45 = 14 mm: k_s = max(1, 0.7 + 1.4 * 14 / 200) = 1. h1 = 150 mm, the
  // nails 170 and 150 mm from the upper edge: k_r = 4 / (2 * (150/170)² + 2) = 1.124514; t_ef =
  // min(40 - 2, 30 * 4, 80) = 38 mm; R = 1.124514 * 0.9 * (6.5 + 18 * 0.25²) * (38 * 200)^0.8 * 0.4
  // / 1300 = 1.124514 * 0.9 * 7.625 * 1272.4797 * 0.4 / 1300 = 3.0214 kN.
  EXPECT_NEAR(p.GetLoadedEdgeDistance(false, 0.0, spread), 5.0, 1e-9);
  EXPECT_NEAR(spread, 1.4, 1e-9);
  EXPECT_NEAR(p.GetSplittingCapacity(false, 0.0, false), 3.0214, 0.0005);
}

TEST(CrossTension, RecordRoundTrip)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  CCrossTensionResult r;
  EXPECT_EQ(r.kein_H, 1.0);
  EXPECT_EQ(r.R90d_H, 0.0);
  r.R90d_H = 12.5;
  r.Ft90d_N_V[5] = 3.25;
  r.kein_N = 0.7;   // written truncated
  r.WriteToDocument(root, "Querzug");
  CCrossTensionResult b;
  b.R90d_N = 9.0;
  b.ReadFromDocument(root, "Querzug");
  EXPECT_EQ(b.R90d_H, 12.5);
  EXPECT_EQ(b.R90d_N, 0.0);
  EXPECT_EQ(b.Ft90d_N_V[5], 3.25);
  EXPECT_EQ(b.kein_H, 1.0);
  EXPECT_EQ(b.kein_N, 0.0);
  CCrossTensionResult c;
  c.R90d_H = 4.0;
  c.kein_H = 0.0;
  c.ReadFromDocument(root, "fehlt");
  EXPECT_EQ(c.R90d_H, 4.0);
  EXPECT_EQ(c.kein_H, 0.0);
  TRELM_CloseDoc(doc);
}

}  // namespace
