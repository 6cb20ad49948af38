// The rafter anchorage: defaults, set-up, copies and the document form of the anchor selection.
#include "CVerankerung.h"

#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <string>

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

}  // namespace
