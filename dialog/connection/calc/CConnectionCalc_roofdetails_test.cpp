// An own roof-detail position (H8) through CalcRoofDetails with the design library: the details
// of the position each in its own session, their results under the result child of their name,
// the counts once per detail. The ridge's numbers are the roof module's hand case (C24, k_mod 0.9,
// service class 1): nails 3.8 × 100 in plates 6/16, R_d = 0.9 · 1.0579 / 1.3 = 0.7324 kN per nail
// and plane, N −2.3383, Q −1.35 at 30° give F 2.700 kN along the rafter, n_ef 3.886:
// relF = 2.700 / (2 · 3.886 · 3 · 0.7324) = 0.158.
#include "CConnectionCalc.h"

#include "connection_calc_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::string Name(const char* pattern, int i)
{
  return pattern + std::to_string(i);
}

class RoofDetailPositions : public TimberMaterials
{
protected:
  // The ridge "First_0" of an own position: rafters 8/20 at 30°, plates 6/16 with 4 × 3 nails
  // 3.8 × 100 per plate, checked.
  void Ridge()
  {
    d = std::make_unique<RoofDetail>(RoofDetail::Own, 1);
    d->Member("Sparren_links", 8.0, 20.0, "C24", 30.0);
    d->Member("Sparren_rechts", 8.0, 20.0, "C24", 30.0);
    d->Member("Firstlasche", 6.0, 16.0, "C24");
    NailGroup(81, 81, 20.0);
    TRELM_SetInt(d->parent, "AnzFirst", 1);
  }
  void NailGroup(int nCode, int nKind, double dDepth)
  {
    d->Group(nCode, nKind, "Nägel", nullptr, [&](CVerbind& v) {
      v.SetMemberSize(true, 6.0, 16.0);
      v.SetMemberSize(false, 8.0, dDepth);
      v.SetMemberMaterials("C24", "C24");
      v.FillSizeList(true, false);
      for (INT_PTR i = 0; i < v.m_arrSizes.GetSize(); ++i)
        if (v.m_arrSizes[i].CompareNoCase("3.8x100") == 0)
          v.Durchm = static_cast<int>(i);
      v.AnzF = 4;
      v.AnzS = 3;
      v.aup.SetValue(5.0);
      v.aus.SetValue(2.5);
      v.arp.SetValue(8.0);
      v.ars.SetValue(3.0);
      v.UpdateFastenerCount();
    });
  }
  // Load case i of a detail element with its forces and class, the count under its key.
  static void Load(int hDetail, const char* count, const char* cls, int i,
                   std::initializer_list<std::pair<const char*, double>> forces, int kled = 3)
  {
    const std::string name = Name("lasten_", i);
    int h = TRELM_FindFirstChild(hDetail, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(hDetail, name.c_str());
    for (const auto& [key, value] : forces)
      TRELM_SetDouble(h, key, value);
    TRELM_SetInt(h, cls, kled);
    TRELM_SetInt(hDetail, count, std::max(TRELM_GetInt(hDetail, count), i + 1));
  }
  BYTE Run(int nNorm = 2)
  {
    if (!result)
      result = TRELM_AddChildElement(TRELM_GetParentElement(d->parent), "result");
    CConnectionCalc c;
    c.m_hInput = d->parent;
    c.m_hData = d->parent;
    c.m_hResult = result;
    c.m_strProgName = "TIRSK";
    c.m_strModuleName = "H8";
    c.SetNorm(nNorm, 1);
    c.m_bOwnProgram = true;
    return c.CalcRoofDetails();
  }
  int Node(const char* name) const { return TRELM_FindFirstChild(result, name); }
  static int LF(int node, int i) { return TRELM_FindFirstChild(node, Name("LF_", i).c_str()); }

  std::unique_ptr<RoofDetail> d;
  int result = 0;
};

TEST_F(RoofDetailPositions, RidgeAsOwnPositionGivesTheRoofsResult)
{
  Ridge();
  Load(d->element, "AnzahlFi", "KLED_Fi", 0, {{"N_Fi", -2.3383}, {"Q_Fi", -1.35}});
  TRELM_SetInt(d->parent, "IFi", 1);
  ASSERT_EQ(Run(), TRUE);
  const int first = Node("First_0");
  ASSERT_NE(first, 0);
  EXPECT_EQ(TRELM_GetInt(first, "v10"), 1);
  for (int i : {0, 1})
  {
    EXPECT_FALSE(TRELM_DoesAttributeExist(LF(first, i), "v10")) << i;
    EXPECT_NEAR(TRELM_GetDouble(TRELM_FindFirstChild(LF(first, i), "VG_0"), "relF"), 0.158, 2e-3) << i;
  }
  EXPECT_EQ(Node("result"), 0);
  EXPECT_EQ(Node("all"), 0);
  EXPECT_EQ(TRELM_GetInt(d->parent, "IFi"), 0);
}

// A second calculation with fewer load cases leaves the higher nodes of the first.
TEST_F(RoofDetailPositions, FewerLoadCasesKeepTheOlderNodes)
{
  Ridge();
  Load(d->element, "AnzahlFi", "KLED_Fi", 0, {{"N_Fi", -2.3383}, {"Q_Fi", -1.35}});
  Load(d->element, "AnzahlFi", "KLED_Fi", 1, {{"N_Fi", -3.0}, {"Q_Fi", -0.5}});
  ASSERT_EQ(Run(), TRUE);
  ASSERT_NE(LF(Node("First_0"), 2), 0);
  TRELM_SetInt(d->element, "AnzahlFi", 1);
  ASSERT_EQ(Run(), TRUE);
  EXPECT_EQ(TRELM_GetInt(Node("First_0"), "v10"), 1);
  EXPECT_NE(LF(Node("First_0"), 2), 0);
}

// A position without a detail calculates nothing and says so; the shown details are reset.
TEST_F(RoofDetailPositions, NoDetailsSaysSoAndResetsTheShownDetail)
{
  d = std::make_unique<RoofDetail>(RoofDetail::Own, 7);
  for (const char* key : {"IFi", "IKb", "IAk", "IFu"})
    TRELM_SetInt(d->parent, key, 2);
  ASSERT_EQ(Run(), FALSE);
  const int error = TRELM_GetFirstChild(result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"),
               "Die Position enthält kein Anschlussdetail: es fehlt input\\First_0, Kehlb_0, Auskl_0 oder Fuss_0 "
               "mit seiner Anzahl AnzFirst, AnzKehlb, AnzAuskl oder AnzFuss");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  for (const char* key : {"IFi", "IKb", "IAk", "IFu"})
    EXPECT_EQ(TRELM_GetInt(d->parent, key), 0) << key;
}

TEST_F(RoofDetailPositions, OldDesignCodeOrMissingConnectionInputCalculatesNothing)
{
  Ridge();
  Load(d->element, "AnzahlFi", "KLED_Fi", 0, {{"N_Fi", -2.3383}, {"Q_Fi", -1.35}});
  LibraryTrace trace;
  // each refusal with its one error
  EXPECT_EQ(Run(0), FALSE);
  int error = TRELM_GetFirstChild(result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Funktion für DIN 1052:1988 nicht zugelassen (input\\Norm 0)");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  TRELM_DeleteElement(error);
  TRELM_DeleteElement(d->anschluss);
  EXPECT_EQ(Run(), FALSE);
  error = TRELM_GetFirstChild(result);
  EXPECT_STREQ(TRELM_GetString(error, "Message"), "Die Eingabe ist unvollständig, es fehlt: input\\anschluss");
  EXPECT_EQ(TRELM_GetNextChild(error), 0);
  // (the fastener groups of the calculation object open sessions of kind 0 of their own)
  for (const std::string& a : trace.Calls("HASKEL_StartSession"))
    EXPECT_EQ(a, "0");
}

// A collar beam joined directly: checking passes the collar side's group (library group 2) all
// the same, designing does not.
TEST_F(RoofDetailPositions, CollarBeamJoinedDirectly)
{
  for (bool bCheck : {true, false})
  {
    SCOPED_TRACE(bCheck);
    d = std::make_unique<RoofDetail>(RoofDetail::Own, 2);
    result = 0;
    d->CheckMode(bCheck);
    d->Member("Sparren_Kehl", 8.0, 20.0, "C24", 45.0);
    d->Member("Kehlbalken", 8.0, 16.0, "C24");
    d->Int("Teile", 1);
    for (int code : {82, 83})
      NailGroup(code, 82, code == 82 ? 20.0 : 16.0);
    TRELM_SetInt(d->parent, "AnzKehlb", 1);
    Load(d->element, "Anzahl", "KLED_Kb", 0,
         {{"N_Kb", -4.0}, {"Q_Kb", 2.5}, {"M_Kb", 0.8}, {"Nk_Kb", 3.0}, {"Qk_Kb", 0.5}});
    LibraryTrace trace;
    Run();
    bool bGroup2 = false;
    for (const std::string& a : trace.Calls("HASKEL_SetGroupWithIndex"))
      bGroup2 = bGroup2 || a.compare(0, 2, "2 ") == 0;
    EXPECT_EQ(bGroup2, bCheck);
    EXPECT_EQ(TRELM_GetInt(Node("Kehlb_0"), "v71"), 1);
    // the joint carries the collar beam's force: F = hypot(3.0, 0.5) = 3.0414 kN
    EXPECT_NEAR(TRELM_GetDouble(LF(Node("Kehlb_0"), 1), "v26"), 3.0414, 1e-4);
  }
}

// A collar beam loaded at the rafter but given no force of its own (Nk, Qk) would be designed
// against nothing: the detail is refused with its message, never passed with 0.
TEST_F(RoofDetailPositions, CollarBeamWithoutItsForceIsRefused)
{
  for (int nParts : {0, 1})
  {
    SCOPED_TRACE(nParts);
    d = std::make_unique<RoofDetail>(RoofDetail::Own, 2);
    result = 0;
    d->CheckMode(true);
    d->Member("Sparren_Kehl", 8.0, 20.0, "C24", 45.0);
    d->Member("Kehlbalken", 8.0, 16.0, "C24");
    d->Member("Laschen", 4.0, 16.0, "C24");
    d->Int("Teile", nParts);
    for (int code : {82, 83})
      NailGroup(code, 82, code == 82 ? 20.0 : 16.0);
    TRELM_SetInt(d->parent, "AnzKehlb", 1);
    Load(d->element, "Anzahl", "KLED_Kb", 0, {{"N_Kb", 6.0}, {"Q_Kb", 0.5}});
    EXPECT_EQ(Run(), FALSE);
    const int error = TRELM_FindFirstChild(result, "error");
    ASSERT_NE(error, 0);
    EXPECT_STREQ(TRELM_GetString(error, "Message"),
                 "Die Kraft des Kehlbalkens (Nk, Qk) fehlt: der Anschluss wird nicht bemessen.");
    EXPECT_EQ(LF(Node("Kehlb_0"), 0), 0);
  }
}

// Three notches, the middle one without its anchorage input: the others are calculated, the
// middle one's result child is there and empty; a missing index is skipped.
TEST_F(RoofDetailPositions, NotchWithoutAnchorageIsSkippedAlone)
{
  d = std::make_unique<RoofDetail>(RoofDetail::Own, 3);
  TRELM_DeleteElement(d->element);
  for (int i : {0, 1, 2})
  {
    d->element = TRELM_AddChildElement(d->parent, Name("Auskl_", i).c_str());
    d->Member("Sparren_Auskl", 8.0, 20.0, "C24", 30.0);
    d->Member("Mittelpfette", 12.0, 16.0, "C24");
    d->Double("Ausklink", 3.0);
    if (i != 1)
      d->Child("Verankerung");
    Load(d->element, "AnzahlAk", "KLED_A", 0, {{"N_A", -5.0}, {"Q_A", 4.0}, {"M_A", 1.5}, {"A_A", 8.0}, {"A_Ah", 2.0}});
  }
  TRELM_SetInt(d->parent, "AnzAuskl", 4);
  LibraryTrace trace;
  ASSERT_EQ(Run(), TRUE);
  int nNotches = 0;
  for (const std::string& a : trace.Calls("HASKEL_StartSession"))
    nNotches += a == "83";
  EXPECT_EQ(nNotches, 2);
  for (int i : {0, 2})
  {
    const int h = Node(Name("Auskl_", i).c_str());
    EXPECT_EQ(TRELM_GetInt(h, "v70"), 1) << i;
    EXPECT_NEAR(TRELM_GetDouble(LF(h, 1), "v38"), 3.0, 1e-9) << i;
    EXPECT_NE(TRELM_FindFirstChild(h, "Anker"), 0) << i;
    EXPECT_TRUE(TRELM_DoesAttributeExist(h, "MT3_0")) << i;
  }
  ASSERT_NE(Node("Auskl_1"), 0);
  EXPECT_EQ(TRELM_GetFirstChild(Node("Auskl_1")), 0);
  EXPECT_EQ(Node("Auskl_3"), 0);
}

}  // namespace
