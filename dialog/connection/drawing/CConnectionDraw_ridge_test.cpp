// The ridge detail's reading: members and plate group into the context, the working values with
// their defaults, the counts by design task, the notch depths and the size labels.
#include "ridge_test_support.h"

#include <gtest/gtest.h>

namespace
{
using RidgeReading = SketchTest;

TEST_F(RidgeReading, OwnRidgeWithNothingGivenTakesTheDefaultsAndSymbols)
{
  OwnRidge r;
  CConnectionDraw draw;
  const RidgeGeometry g = r.Read(draw, FALSE);
  EXPECT_EQ(g.bL, 10.0);
  EXPECT_EQ(g.hL, 20.0);
  EXPECT_EQ(g.hLa, 15.0);
  EXPECT_EQ(g.bPf, 20.0);
  EXPECT_NEAR(g.alphaL, M_PI / 4.0, 1e-12);
  // No depth given: labelled "tv", drawn 2 deep.
  EXPECT_EQ(g.tvL, 2.0);
  EXPECT_EQ(g.tvR, 2.0);
  for (const CString* t : {&g.textBL, &g.textBR, &g.textBLa, &g.textBPf})
    EXPECT_EQ(*t, "b");
  for (const CString* t : {&g.textHL, &g.textHR, &g.textHLa, &g.textHPf})
    EXPECT_EQ(*t, "h");
  EXPECT_EQ(g.textTvL, "tv");
  EXPECT_EQ(g.textTvR, "tv");
  EXPECT_NEAR(g.yTop, 21.716, 1e-3);   // no board: the plain plate top of the geometry tests
  EXPECT_EQ(draw.m_Groups[0].m_nSys, 20);
}

TEST_F(RidgeReading, GivenSizesAreLabelledWithTheFormatAndNotchDepthsReadByFlags)
{
  OwnRidge r;
  r.doc.Double(OwnRidge::Path("Sparren_links"), "h", 24.0).Double(OwnRidge::Path("Sparren_links"), "WinkG", 30.0);
  r.doc.Double(OwnRidge::kIn, "Ausklink_links", 3.0);
  r.doc.Double(std::string(OwnRidge::kCase) + "/links", "v38", 4.5);
  {
    CConnectionDraw draw;
    const RidgeGeometry g = r.Read(draw, FALSE);
    EXPECT_EQ(g.hL, 24.0);
    EXPECT_NEAR(g.alphaL, M_PI / 6.0, 1e-12);
    EXPECT_EQ(g.textHL, "%.0f");
    EXPECT_EQ(g.textHR, "h");
    EXPECT_EQ(g.tvL, 3.0);
    EXPECT_EQ(g.textTvL, "%.0f");
  }
  {
    // Results without the check: the calculated depth of the load case.
    CConnectionDraw draw;
    const RidgeGeometry g = r.Read(draw, TRUE);
    EXPECT_EQ(g.tvL, 4.5);
    EXPECT_EQ(g.tvR, 2.0);
    EXPECT_EQ(g.textTvR, "tv");
  }
  {
    r.Check(true);
    CConnectionDraw draw;
    EXPECT_EQ(r.Read(draw, TRUE).tvL, 3.0);
  }
}

TEST_F(RidgeReading, EdgeDistanceFromThePlateHeightAsStored)
{
  // ars = (20 - (3 - 1)·5)/2 = 5.
  OwnRidge r;
  r.doc.Double(OwnRidge::Path("Firstlasche"), "h", 20.0);
  r.Group("AnzF", 4);
  r.Group("AnzS", 3);
  r.GroupValue("aus", 5.0);
  CConnectionDraw draw;
  r.Read(draw, FALSE);
  EXPECT_NEAR(draw.m_Groups[0].ars.GetValue(), 5.0, 1e-12);
  EXPECT_EQ(draw.m_Groups[0].AnzS, 3);
}

TEST_F(RidgeReading, CountsByDesignTaskAndFlags)
{
  struct Case
  {
    const char* name;
    bool check;
    BYTE f3;
    int task;
    int nF, nS;            // working counts
    int anzF, anzS, anz;   // the group's afterwards
  };
  // The group holds 4 x 3 = 12; the calculation's "VG_0" answers 3 x 2.
  const Case cases[] = {
      {"open design of the count", false, FALSE, 1, 1, 1, 4, 3, 12},
      {"designed count", false, TRUE, 1, 3, 2, 3, 2, 6},
      {"designed size", false, TRUE, 2, 4, 3, 4, 3, 12},
      {"checked", true, TRUE, 1, 4, 3, 4, 3, 12},
      {"open design of the size", false, FALSE, 2, 4, 3, 4, 3, 12},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    OwnRidge r;
    r.Check(c.check);
    r.doc.Int(OwnRidge::kIn, "BemAuf", c.task);
    r.Group("AnzF", 4);
    r.Group("AnzS", 3);
    r.Group("Anz", 12);
    const std::string vg = std::string(OwnRidge::kCase) + "/VG_0";
    r.doc.Int(vg, "AnzF", 3).Int(vg, "AnzS", 2).Int(vg, "Durchm", 1);
    CConnectionDraw draw;
    const RidgeGeometry g = r.Read(draw, c.f3);
    EXPECT_EQ(g.nF, c.nF);
    EXPECT_EQ(g.nS, c.nS);
    const CVerbind& group = draw.m_Groups[0];
    EXPECT_EQ(group.AnzF, c.anzF);
    EXPECT_EQ(group.AnzS, c.anzS);
    EXPECT_EQ(group.Anz, c.anz);
    EXPECT_EQ(group.Durchm, c.task == 2 && c.f3 ? 1 : 0);
    EXPECT_FALSE(g.bSizeOutsideList);
  }
}

TEST_F(RidgeReading, TheDesignIsTheDecisiveCasesWhicheverCaseIsDrawn)
{
  // "LF_0" designed 3 x 2; the second case's own block answers 5 x 5. The results and the
  // report's design pictures of the second case both draw the decisive design.
  for (const BYTE f3 : {BYTE(kRoofResults), BYTE(kRoofDesign)})
  {
    SCOPED_TRACE(int(f3));
    OwnRidge r;
    r.Check(false);
    r.doc.Int(OwnRidge::kIn, "BemAuf", 1);
    r.Group("AnzF", 4);
    r.Group("AnzS", 3);
    r.doc.Int(std::string(OwnRidge::kCase) + "/VG_0", "AnzF", 3).Int(std::string(OwnRidge::kCase) + "/VG_0", "AnzS", 2);
    r.doc.Int("result/First_0/LF_2/VG_0", "AnzF", 5).Int("result/First_0/LF_2/VG_0", "AnzS", 5);
    CConnectionDraw draw;
    const RidgeGeometry g = r.Read(draw, f3, 2);
    EXPECT_EQ(g.nF, 3);
    EXPECT_EQ(g.nS, 2);
    EXPECT_EQ(draw.m_Groups[0].Anz, 6);
  }
}

TEST_F(RidgeReading, DesignedSizeOutsideTheListIsRemembered)
{
  // The calculation answers -1 for a size in no entry; the list's validation makes it 0, which
  // would label the first size as the designed one.
  OwnRidge r;
  r.doc.Int(OwnRidge::kIn, "BemAuf", 2);
  r.Group("AnzF", 2);
  r.doc.Int(std::string(OwnRidge::kCase) + "/VG_0", "Durchm", -1);
  CConnectionDraw draw;
  const RidgeGeometry g = r.Read(draw, TRUE);
  EXPECT_TRUE(g.bSizeOutsideList);
  EXPECT_EQ(draw.m_Groups[0].Durchm, 0);
  ASSERT_GT(draw.m_Groups[0].m_arrSizes.GetSize(), 0);
}

// A roof connection point with ridge plates ("calc" 1).
struct RoofRidge
{
  SketchDocument doc{"DOZA", ""};
  TRELM_HANDLE data = 0;
  SketchControls controls;
  RoofRidge()
  {
    doc.Int("input", "calc", 1).Int("input/Firstlasche", "Exist", 1);
    data = doc.Element("data");
  }
  RidgeGeometry Read(CConnectionDraw& draw, BYTE f3)
  {
    controls.Attach(draw, true, false);
    draw.PrepareConnection(doc.Input(), data, doc.Result(), 0, 1);
    return draw.ReadRidgeDetail(draw.FindRoofDetailElements(0, 1), f3);
  }
};

TEST_F(RidgeReading, RoofPlatesAlwaysHaveTheBoard)
{
  RoofRidge r;
  r.doc.Double("data", "h_Sp", 22.0);
  CConnectionDraw draw;
  const RidgeGeometry g = r.Read(draw, FALSE);
  const CBauteil& board = draw.m_Members[3];
  EXPECT_EQ(board.Exist, 1);
  EXPECT_EQ(board.b.GetValue(), 5.0);
  EXPECT_EQ(board.h.GetValue(), 25.0);
  EXPECT_EQ(g.hL, 22.0);
  EXPECT_EQ(g.textHL, "%.0f");
  EXPECT_EQ(g.textHR, "h");
  EXPECT_EQ(g.textBL, "b");
  EXPECT_EQ(g.textTvL, "tv");
  EXPECT_EQ(g.yTop, g.yBoard);
  // 45°, h 22 left, 20 right: yBoard = 50 - 2.5 - max(22, 20)/0.70711 ... the higher underside:
  // left 50 - 2.5 - 31.113 = 16.387, right 50 - 2.5 - 28.284 = 19.216.
  EXPECT_NEAR(g.yBoard, 19.216, 1e-3);
}

TEST_F(RidgeReading, RoofFastenerFromItsSelection)
{
  RoofRidge r;
  r.doc.Int("input", "eipu", 1).Int("input", "VMTyp", 0).Int("input", "VMArt", 0).Int("input", "VMDurchm", -3);
  r.doc.Int("input/GruppeFi", "Version", 1).Int("input/GruppeFi", "AnzF", 5).Int("input/GruppeFi", "AnzS", 5);
  CConnectionDraw draw;
  r.Read(draw, FALSE);
  const CVerbind& g = draw.m_Groups[0];
  EXPECT_EQ(g.Typ, 0);
  EXPECT_EQ(g.Durchm, 0);
  EXPECT_EQ(g.Anz, 0);
  EXPECT_EQ(g.AnzF, 0);
  EXPECT_EQ(g.AnzS, 0);
  EXPECT_EQ(g.Fest, 0);
  EXPECT_GT(g.m_arrSizes.GetSize(), 0);
}

TEST_F(RidgeReading, RoofPurlinTakesTheNotchDepthsByFlags)
{
  RoofRidge r;
  r.doc.Int("input/Firstlasche", "Exist", 0).Int("input/Firstpfette", "Exist", 1);
  r.doc.Double("input", "tvl", 3.0).Double("input", "tvr", 0.0);
  r.doc.Double("result/all/LF_0/links", "v38", 4.0).Double("result/all/LF_0/rechts", "v38", 5.0);
  {
    CConnectionDraw draw;
    const RidgeGeometry g = r.Read(draw, FALSE);
    EXPECT_EQ(g.tvL, 3.0);
    EXPECT_EQ(g.tvR, 2.0);
    EXPECT_EQ(g.textTvR, "tv");
    EXPECT_EQ(draw.m_Members[3].Exist, 0);
  }
  CConnectionDraw draw;
  const RidgeGeometry g = r.Read(draw, TRUE);
  EXPECT_EQ(g.tvL, 4.0);
  EXPECT_EQ(g.tvR, 5.0);
}
} // namespace
