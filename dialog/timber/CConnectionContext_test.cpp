// The connection context: members and fastener groups prepared from a connection's input element.
#include "CConnectionContext.h"

#include "timber_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

namespace {

using ConnectionContext = TimberMaterials;

TEST_F(ConnectionContext, MembersAndGroupsFromTheInput)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  CBauteil beam;
  beam.Mat = "C24";
  beam.b.SetValue(10.0);
  beam.h.SetValue(20.0);
  beam.WriteToDocument(input, "balken");
  // Group 1 of base code 10 is stored under group code 11 ("Gruppe").
  CVerbind stored;
  stored.SetDesignCode(2, 0);
  stored.FillKindList(10);
  stored.AnzF = 4;
  stored.AnzS = 1;
  stored.WriteToDocument(input, 11);

  CConnectionContext c;
  EXPECT_EQ(c.m_nFirstMember[0], -2);
  EXPECT_TRUE(c.m_bCheckMode);
  c.SetNorm(2, 0);
  c.m_hInput = input;
  c.SetupMember(input, 0, "balken", 0);
  EXPECT_EQ(c.m_Members[0].Mat, "C24");
  EXPECT_EQ(c.m_Members[0].ZulBieg, 24.0);   // h = 20 cm: no size factor
  EXPECT_EQ(c.m_Members[0].rho, 350.0);

  // Both sides in one member: each side is half its width (base code 40: group 1 is "Gruppe1",
  // which the document lacks, so the sizes stay as the members give them).
  c.SetGroupMembers(1, 0, 0);
  c.SetupJointPart(1, 40, false, false, 0, "");
  EXPECT_EQ(c.m_Groups[1].Breite1, 5.0);
  EXPECT_EQ(c.m_Groups[1].Breite2, 5.0);
  EXPECT_EQ(c.m_Groups[1].Hoehe1, 20.0);
  EXPECT_EQ(c.m_Groups[1].m_strClass1, "NH");
  EXPECT_EQ(c.m_Groups[1].m_nCode, 2);
  EXPECT_EQ(c.m_Groups[1].AnzF, 2);
  // Base code 10: group 1 reads group code 11, stored as "Gruppe".
  c.SetupJointPart(1, 10, false, false, 0, "");
  EXPECT_EQ(c.m_Groups[1].AnzF, 4);

  // A turned member: its b is the height and its h the thickness (group code 41, not stored).
  c.SetGroupMembers(0, 0, -1);
  c.SetupJointPart(0, 41, true, false, 0, "GL24h");
  EXPECT_EQ(c.m_Groups[0].Breite1, 20.0);
  EXPECT_EQ(c.m_Groups[0].Hoehe1, 10.0);
  EXPECT_EQ(c.m_Groups[0].m_strClass2, "BS");
  TRELM_CloseDoc(doc);
}

// The roof's collar-beam single point: its bolts take the class the input states (the writer's
// 4.6, index 1, where an older document states none), the calculation and the report alike;
// nails, dowels, screws and glued-in rods have no class of this kind.
TEST_F(ConnectionContext, RoofCollarFastenerClass)
{
  const TRELM_HANDLE doc = TRELM_CreateDoc("root");
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  CConnectionContext c;
  c.SetNorm(2, 1);
  c.m_hInput = input;
  CVerbind g;
  g.SetDesignCode(2, 1);
  g.FillKindList(82);
  const auto select = [&](const char* kind) {
    for (INT_PTR i = 0; i < g.m_arrKinds.GetSize(); ++i)
      if (g.m_arrKinds[i] == kind)
        g.Typ = static_cast<int>(i);
    g.RefreshTypeList(false);
  };
  select("Bolzen");
  ASSERT_TRUE(g.IsBolt());
  EXPECT_EQ(c.RoofCollarFastenerClass(g, "Fest"), 1);   // no key: 4.6
  TRELM_SetInt(input, "Fest", 0);
  EXPECT_EQ(c.RoofCollarFastenerClass(g, "Fest"), 0);   // 3.6 as stated
  TRELM_SetInt(input, "FestK", 3);
  EXPECT_EQ(c.RoofCollarFastenerClass(g, "FestK"), 3);
  select("Nägel");
  ASSERT_TRUE(g.IsNail());
  EXPECT_EQ(c.RoofCollarFastenerClass(g, "FestK"), 0);
  TRELM_CloseDoc(doc);
}

}  // namespace
