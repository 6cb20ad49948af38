#include "C1Plot.h"

#include "C1BandPlacement.h"
#include "C1Exception.h"
#include "C1Plot_symbols_test_support.h"
#include "plot_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
// A load on the horizontal member (0, 0)-(5000, 0) of length 5: 1000 internal units a metre.
SPlotLast Load(int kind, double v1, double v2, double start, double extent)
{
  SPlotLast L;
  L.iArt = kind;
  L.x1 = 0, L.y1 = 0, L.x2 = 5000, L.y2 = 0;
  L.dLength = 5.0;
  L.dValue1 = v1, L.dValue2 = v2;
  L.dStart = start, L.dExtent = extent;
  L.iGap = 100;
  L.iMaxHeight = 400;
  L.dReference = 4.0;
  L.iTextHeight = 20;
  L.iFill = 1;
  return L;
}

std::vector<POINT> Band(EmfPicture& pic, std::size_t i = 0)
{
  // The band is the first polygon of its load, drawn before its arrow heads.
  const auto polygons = pic.Polygons();
  std::vector<std::vector<POINT>> bands;
  for (const auto& p : polygons)
    if (p.size() == 4)
      bands.push_back(p);
  return i < bands.size() ? bands[i] : std::vector<POINT>();
}

const std::vector<POINT> kEmpty;
}

TEST(C1PlotLast, UniformLoadIsClippedToTheMemberEnd)
{
  // Start 4, extent 3 on a member of length 5: drawn from 4 to 5. Value 2 of reference 4 with
  // maximum height 400 is 200 high, 100 off the member on the upper side.
  EmfPicture pic;
  SPlotLast L = Load(1, 2.0, 2.0, 4.0, 3.0);
  L.sText1 = "2.00";
  L.sText2 = "2.00";
  EXPECT_EQ(pic.plot->PlotLast(L), 100);
  EXPECT_EQ(Band(pic), (std::vector<POINT>{{4000, -100}, {4000, -300}, {5000, -300}, {5000, -100}}));
  // Equal values: one label only, the end label is cleared.
  const auto texts = pic.Texts();
  EXPECT_EQ(std::count(texts.begin(), texts.end(), "2.00"), 1);
  // Two arrows with their heads on the member side.
  EXPECT_TRUE(pic.HasLine({4000, -300}, {4000, -100}));
  EXPECT_TRUE(pic.HasLine({5000, -300}, {5000, -100}));
}

TEST(C1PlotLast, TrapezoidStartingBeforeTheMemberTakesTheValueAtItsStart)
{
  // 1 -> 4 from -1 over 3: from 0 over 2, starting at 1 + (4 - 1) / 3 * 1 = 2, i.e. 200 high.
  EmfPicture pic;
  pic.plot->PlotLast(Load(1, 1.0, 4.0, -1.0, 3.0));
  EXPECT_EQ(Band(pic), (std::vector<POINT>{{0, -100}, {0, -300}, {2000, -500}, {2000, -100}}));
}

TEST(C1PlotLast, LoadOutsideTheMemberDrawsNothing)
{
  NullDC out;
  FixedPlot p(&out.dc, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 0);
  SPlotLast L = Load(1, 1.0, 1.0, 5.002, 1.0);
  L.iGap = 77;
  EXPECT_EQ(p.PlotLast(L), 77);
  L.dStart = -3.0;
  L.dExtent = 1.0;
  EXPECT_EQ(p.PlotLast(L), 77);
  // A member without length cannot carry a load.
  L = Load(1, 1.0, 1.0, 0.0, 0.0);
  L.iGap = 77;
  L.dLength = 0.0;
  EXPECT_EQ(p.PlotLast(L), 77);
  EXPECT_EQ(p.GetGdiCount(), 0);
  EXPECT_EQ(p.GetBoundingBox(), CRect(100000, 100000, -100000, -100000));
  // Just inside the tolerance it is drawn (the extent clipped to nothing).
  L = Load(1, 1.0, 1.0, 5.0005, 1.0);
  EXPECT_EQ(p.PlotLast(L), 100);
  EXPECT_GT(p.GetGdiCount(), 0);
}

TEST(C1PlotLast, WithoutReferenceTheValuesAreScaledAgainstEachOther)
{
  // 10 and 0.5: the start takes the maximum height; 0.5 is at most a tenth of 10, so the end
  // gets height 0 and loses its label.
  EmfPicture pic;
  SPlotLast L = Load(1, 10.0, 0.5, 0.0, 2.0);
  L.dReference = 0.0;
  L.sText1 = "10";
  L.sText2 = "0.5";
  pic.plot->PlotLast(L);
  EXPECT_EQ(Band(pic), (std::vector<POINT>{{0, -100}, {0, -500}, {2000, -100}, {2000, -100}}));
  EXPECT_TRUE(pic.HasText("10"));
  EXPECT_FALSE(pic.HasText("0.5"));
  // 4 and 8: the end 400 high, the start half of it.
  EmfPicture half;
  L = Load(1, 4.0, 8.0, 0.0, 2.0);
  L.dReference = 0.0;
  half.plot->PlotLast(L);
  EXPECT_EQ(Band(half), (std::vector<POINT>{{0, -100}, {0, -300}, {2000, -500}, {2000, -100}}));
}

TEST(C1PlotLast, SmallConcentratedLoadKeepsThreeTenthsOfTheHeight)
{
  // Kind 11, reference 10, maximum height 100, value 1: 10 by the reference, raised to 30.
  EmfPicture pic;
  SPlotLast L = Load(11, 1.0, 1.0, 2.0, 0.0);
  L.dReference = 10.0;
  L.iMaxHeight = 100;
  pic.plot->PlotLast(L);
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_EQ(lines[0].a.y, -130);
  EXPECT_EQ(lines[0].b.y, -100);
  // The arrow stands a thousandth of the picture width before the position: 1000 * 0.001 = 1.
  EXPECT_NEAR(lines[0].b.x, 1999, 1);
  EXPECT_EQ(pic.Count(EMR_POLYGON) + pic.Count(EMR_POLYGON16), 1); // the head, no band
}

TEST(C1PlotLast, OverlappingBandLosesItsLabelsButIsDrawn)
{
  EmfPicture pic;
  SPlotLast first = Load(1, 2.0, 3.0, 0.0, 3.0);
  first.iLast = 1;
  first.sText1 = "a1";
  first.sText2 = "e1";
  pic.plot->PlotLast(first);
  SPlotLast second = Load(1, 1.0, 2.0, 1.0, 3.0);
  second.iLast = 2;
  second.sText1 = "a2";
  second.sText2 = "e2";
  pic.plot->PlotLast(second);
  // A third clear of both keeps its labels.
  SPlotLast third = Load(1, 1.0, 2.0, 1.0, 3.0);
  third.iLast = 3;
  third.iSide = -1;
  third.sText1 = "a3";
  third.sText2 = "e3";
  pic.plot->PlotLast(third);
  for (const char* t : {"a1", "e1", "a3", "e3"})
    EXPECT_TRUE(pic.HasText(t)) << t;
  EXPECT_FALSE(pic.HasText("a2"));
  EXPECT_FALSE(pic.HasText("e2"));
  EXPECT_FALSE(Band(pic, 1).empty());
  EXPECT_FALSE(Band(pic, 2).empty());
}

TEST(C1PlotLast, LoadSlotsEndAtNinetyEight)
{
  NullDC out;
  FixedPlot p(&out.dc, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 0);
  SPlotLast L = Load(1, 2.0, 2.0, 0.0, 1.0);
  L.iLast = 98;
  EXPECT_EQ(p.PlotLast(L), 100);
  EXPECT_FALSE(p.m_LoadRects[98].IsDegenerate());
  const CRect box = p.GetBoundingBox();
  const int entries = p.GetGdiCount();
  L.iLast = 99;
  try
  {
    p.PlotLast(L);
    ADD_FAILURE() << "iLast 99 accepted";
  }
  catch (const C1Exception& e)
  {
    EXPECT_STREQ(e.m_sText, "iLast>=MAX_RECT-1");
    EXPECT_STREQ(e.m_sPlace, "C1Plot::PlotLast");
    EXPECT_EQ(e.m_iCode, -1);
  }
  // Nothing of it was drawn or stored.
  EXPECT_EQ(p.GetBoundingBox(), box);
  EXPECT_EQ(p.GetGdiCount(), entries);
  EXPECT_TRUE(p.m_LoadRects[99].IsDegenerate());
}

TEST(C1PlotLast, ContinuingBandRepeatsNoEqualStartValue)
{
  EmfPicture pic;
  SelectBase(*pic.plot);
  SPlotLast first = Load(1, 1.0, 2.0, 0.0, 2.0);
  first.sText1 = "a1";
  first.sText2 = "e2";
  pic.plot->PlotLast(first);
  SPlotLast second = Load(1, 2.0, 3.0, 2.0, 2.0);
  second.sText1 = "a2";
  second.sText2 = "e3";
  pic.plot->PlotLast(second);
  // A band that starts where the last one ended with another value keeps its start label.
  SPlotLast third = Load(1, 1.5, 3.0, 4.0, 1.0);
  third.sText1 = "a4";
  third.sText2 = "e4";
  pic.plot->PlotLast(third);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_TRUE(pic.HasText("a1"));
  EXPECT_TRUE(pic.HasText("e2"));
  EXPECT_FALSE(pic.HasText("a2"));
  EXPECT_TRUE(pic.HasText("e3"));
  EXPECT_TRUE(pic.HasText("a4"));
}

TEST(C1PlotLast, BandPlacementChoosesTheGap)
{
  NullDC out;
  FixedPlot p(&out.dc, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 0);
  C1BandPlacement placement(5);
  SPlotLast L = Load(1, 2.0, 2.0, 0.0, 3.0);
  L.iGap = 0;
  L.iStep = 250;
  L.pPlacement = &placement;
  L.iLast = 1;
  EXPECT_EQ(p.PlotLast(L), 1);
  L.iLast = 2;
  EXPECT_EQ(p.PlotLast(L), 250); // the same stretch one step further out
  // Without a placement context the gap stays as given.
  L.pPlacement = nullptr;
  L.iLast = 3;
  EXPECT_EQ(p.PlotLast(L), 1);
}

TEST(C1PlotLast, MomentSettlementAndTwoComponentLoads)
{
  EmfPicture pic;
  SelectBase(*pic.plot);
  pic.plot->recordOnly = true;
  SPlotLast m = Load(21, 5.0, 5.0, 2.5, 0.0);
  m.sText1 = "M=5";
  pic.plot->PlotLast(m);
  SPlotLast s = Load(31, 1.0, 1.0, 4.0, 0.0);
  s.sText1 = "s=1";
  pic.plot->PlotLast(s);
  SPlotLast two = Load(19, 3.0, 2.0, 1.0, 0.0);
  two.sText1 = "V=3";
  two.sText2 = "H=2";
  pic.plot->PlotLast(two);
  EXPECT_EQ(pic.plot->asked, std::vector<std::string>{"BITMAP_SENKUNG"});
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_EQ(pic.Count(EMR_ARC), 1);
  for (const char* t : {"M=5", "s=1", "V=3", "H=2"})
    EXPECT_TRUE(pic.HasText(t)) << t;
}

TEST(PlotLoadBandCorners, SidesAndNearlyZeroCosines)
{
  CPoint A, B, C, D;
  // Across a horizontal member: A and C at the gap, B and D at gap + height.
  PlotLoadBandCorners(0, 0, 1000, 0, 1, 1, 100, 300, 500, A, B, C, D);
  EXPECT_EQ(A, CPoint(0, -100));
  EXPECT_EQ(B, CPoint(0, -400));
  EXPECT_EQ(C, CPoint(1000, -100));
  EXPECT_EQ(D, CPoint(1000, -600));
  PlotLoadBandCorners(0, 0, 1000, 0, 1, -1, 100, 300, 500, A, B, C, D);
  EXPECT_EQ(A, CPoint(0, 400));
  EXPECT_EQ(B, CPoint(0, 100));
  EXPECT_EQ(C, CPoint(1000, 600));
  EXPECT_EQ(D, CPoint(1000, 100));
  // A vertical member has cos = 6e-17 from atan2: kinds 2, 12, 19 have no geometry there and
  // every corner lies at the start instead of an overflowing division.
  for (int kind : {2, 12, 19})
  {
    PlotLoadBandCorners(50, 0, 50, -1000, kind, 1, 100, 300, 300, A, B, C, D);
    EXPECT_EQ(A, CPoint(50, 0)) << kind;
    EXPECT_EQ(B, CPoint(50, 0)) << kind;
    EXPECT_EQ(C, CPoint(50, 0)) << kind;
    EXPECT_EQ(D, CPoint(50, 0)) << kind;
  }
  // A horizontal member drawn right to left has sin = 1e-16: kinds 3 and 13 likewise.
  for (int kind : {3, 13})
  {
    PlotLoadBandCorners(1000, 20, 0, 20, kind, 1, 100, 300, 300, A, B, C, D);
    EXPECT_EQ(A, CPoint(1000, 20)) << kind;
    EXPECT_EQ(D, CPoint(1000, 20)) << kind;
  }
}
