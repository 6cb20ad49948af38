#include "C1Plot.h"

#include "C1Plot_symbols_test_support.h"
#include "plot_geometry.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
bool HasPolygon(const std::vector<std::vector<POINT>>& polygons, const std::vector<POINT>& wanted)
{
  for (const auto& p : polygons)
    if (p.size() == wanted.size() && std::equal(p.begin(), p.end(), wanted.begin()))
      return true;
  return false;
}
}

TEST(C1PlotArrow, HeadIsFourTenthsLongAndWideAtTheChosenEnd)
{
  // l = 1000, r = 0.2 l = 200: with end 'A' the tip is the first point and the base lies
  // 0.4 l from it; otherwise the tip is the second point and the base 0.6 l from the first.
  EmfPicture pic;
  SelectBase(*pic.plot);
  pic.plot->Arrow(0, 0, 0, 1000, 'A', 1, 1);
  pic.plot->Arrow(2000, 0, 2000, 1000, 0, 1, 1);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  const auto polygons = pic.Polygons();
  ASSERT_EQ(polygons.size(), 2u);
  EXPECT_TRUE(HasPolygon(polygons, {{200, 400}, {0, 0}, {-200, 400}}));
  EXPECT_TRUE(HasPolygon(polygons, {{2200, 600}, {2000, 1000}, {1800, 600}}));
  // The shaft runs from the tail to the tip.
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_TRUE(lines[0].a == (POINT{0, 1000}) && lines[0].b == (POINT{0, 0}));
  EXPECT_TRUE(lines[1].a == (POINT{2000, 0}) && lines[1].b == (POINT{2000, 1000}));
  // Drawn in copy-pen mode, the previous mode restored.
  EXPECT_GE(pic.Count(EMR_SETROP2), 2);
}

TEST(C1PlotArrow, ForceArrowHasAShaftThatBecomesTheLastBand)
{
  EmfPicture pic;
  pic.plot->ForceArrow(0, 0, 0, 1000, 'A', 1, 1);
  // e = 0.4 r = 80 about the line from the head's base (0, 400) to the second point; the band
  // outline is kept in hundredths.
  const C1Rect band = pic.plot->m_LastBand;
  EXPECT_EQ(band.m_P[0], CPoint(0, 4));
  EXPECT_EQ(band.m_P[1], CPoint(0, 10));
  EXPECT_EQ(band.m_P[3], CPoint(0, 4));
  const auto all = pic.Polygons();
  ASSERT_EQ(all.size(), 2u);
  EXPECT_TRUE(HasPolygon(all, {{80, 400}, {80, 1000}, {-80, 1000}, {-80, 400}}));
}

TEST(C1PlotAxialForce, StandsTwoPercentFurtherAlong)
{
  // Member of length 4 drawn 4000 long: position 2.0 is drawn at 2.04, i.e. x = 2040; the arrow
  // 500 long along the member, its head at the far end for a tension (value >= 0).
  EmfPicture pic;
  pic.plot->DrawAxialForce(0, 0, 4000, 0, 4.0, "N", 3.0, 2.0, 500, 0.0, 0, 1);
  const auto lines = pic.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_TRUE(lines[0].a == (POINT{2040, 0}) && lines[0].b == (POINT{2540, 0}));
  // A compression puts the head on the position; with a reference value the length follows it.
  EmfPicture neg;
  neg.plot->DrawAxialForce(0, 0, 4000, 0, 4.0, "N", -3.0, 2.0, 500, 6.0, 0, 1);
  const auto l2 = neg.Lines();
  ASSERT_EQ(l2.size(), 1u);
  EXPECT_TRUE(l2[0].a == (POINT{1790, 0}) && l2[0].b == (POINT{2040, 0}));
  // A member of length 0 stands the arrow on its start instead of dividing by zero.
  EmfPicture zero;
  zero.plot->DrawAxialForce(100, 0, 4100, 0, 0.0, "", 1.0, 2.0, 500, 0.0, 0, 1);
  ASSERT_EQ(zero.Lines().size(), 1u);
  EXPECT_TRUE(zero.Lines()[0].a == (POINT{100, 0}));
}

TEST(C1PlotDrawPoint, ColourFromTheTableOrTheArgument)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 4.0, 1.0, 0);
  auto hasEntry = [&](int kind, COLORREF c) {
    for (int i = 0; i < p.GetGdiCount(); ++i)
      if (p.GetGdiEntry(i).kind == kind && p.GetGdiEntry(i).colour == c)
        return true;
    return false;
  };
  p.DrawPoint(100, 100, 50, 2, 3, RGB(1, 2, 3));
  EXPECT_TRUE(hasEntry(1, p.GetColour(3)));
  EXPECT_TRUE(hasEntry(2, p.GetColour(3)));
  EXPECT_FALSE(hasEntry(1, RGB(1, 2, 3)));
  p.DrawPoint(100, 100, 50, 2, 20, RGB(1, 2, 3));
  EXPECT_TRUE(hasEntry(1, RGB(1, 2, 3)));
  EXPECT_TRUE(hasEntry(2, RGB(1, 2, 3)));
  EXPECT_EQ(p.GetBoundingBox(), CRect(75, 75, 125, 125));
  // A negative style draws and selects nothing.
  const int entries = p.GetGdiCount();
  p.DrawPoint(5000, 5000, 50, -1, 4, 0);
  EXPECT_EQ(p.GetGdiCount(), entries);
  EXPECT_EQ(p.GetBoundingBox(), CRect(75, 75, 125, 125));

  // Style 0 is a filled disc, a style from 1 an outline of that pen width.
  EmfPicture pic;
  pic.plot->DrawPoint(0, 0, 40, 0, 0, 0);
  pic.plot->DrawPoint(0, 0, 40, 3, 0, 0);
  EXPECT_EQ(pic.Count(EMR_ELLIPSE), 1);
  EXPECT_EQ(pic.Count(EMR_ARC), 1);
}

TEST(C1PlotBemassung, ValueFormatsAndReturnedStart)
{
  struct Case
  {
    double value;
    const char* text;
  };
  const Case cases[] = {{12.346, "12.35"}, {0.25, "0.25"}, {0.125, "0.125"}, {12345.6, "12345.6"}, {3.0, "3.00"}};
  for (const Case& c : cases)
  {
    EmfPicture pic;
    SelectBase(*pic.plot);
    const CPoint S = pic.plot->Bemassung(0, 0, 1000, 0, c.value, 20, 50, "");
    EXPECT_EQ(S, CPoint(0, 50)) << c.text;
    EXPECT_TRUE(StacksAtBase(*pic.plot));
    EXPECT_TRUE(pic.HasText(c.text)) << c.text;
  }
  // A text of its own is written as given.
  EmfPicture own;
  own.plot->Bemassung(0, 0, 1000, 0, 2.5, 20, 0, "l = 2.5 m");
  EXPECT_TRUE(own.HasText("l = 2.5 m"));
}

TEST(C1PlotBemassung, NothingForAValueOfZeroWithoutText)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 4.0, 1.0, 0);
  const CRect before = p.GetBoundingBox();
  EXPECT_EQ(p.Bemassung(100, 100, 1000, 100, 0.0, 20, 50, ""), CPoint(0, 0));
  EXPECT_EQ(p.Bemassung(100, 100, 1000, 100, -2.0, 20, 50, ""), CPoint(0, 0));
  EXPECT_EQ(p.GetBoundingBox(), before);
  EXPECT_EQ(p.GetGdiCount(), 0);
}

TEST(C1PlotBemassung, TicksOfHalfTheLineOnAShortLine)
{
  // Text height 100: ticks J = 60. A line 1000 long keeps them; one 100 long (<= 2 J) gets 50.
  EmfPicture pic;
  pic.plot->Bemassung(0, 0, 1000, 0, 10.0, 100, 0, "");
  pic.plot->Bemassung(0, 2000, 100, 2000, 0.1, 100, 0, "");
  EXPECT_TRUE(pic.HasLine({0, -60}, {0, 60}));
  EXPECT_TRUE(pic.HasLine({1000, -60}, {1000, 60}));
  EXPECT_TRUE(pic.HasLine({0, 1950}, {0, 2050}));
  EXPECT_TRUE(pic.HasLine({100, 1950}, {100, 2050}));
  // The ticks along the line are half as long; a dot at each end.
  EXPECT_TRUE(pic.HasLine({-30, 0}, {30, 0}));
  EXPECT_EQ(pic.Count(EMR_ELLIPSE), 4);
  EXPECT_TRUE(pic.HasText("0.10"));
}

TEST(C1PlotBemassung, HorizontalVerticalAndProjectedForms)
{
  EmfPicture pic;
  EXPECT_EQ(pic.plot->BemassungH(100, 7, 900, 9, 8.0, 20, 0, 300, ""), CPoint(100, 300));
  EXPECT_EQ(pic.plot->BemassungV(7, 100, 9, 900, 8.0, 20, 400, 0, ""), CPoint(400, 100));
  // The segment from (100, 0) to (1100, -1000) on a horizontal reference: its horizontal
  // projection ends at (1100, 0), its projection on the normal at (100, -1000).
  EXPECT_EQ(pic.plot->BemassungProj(0, 0, 1000, 0, 100, 0, 1100, -1000, 1.0, 20, 0, 1, ""), CPoint(100, 0));
  EXPECT_EQ(pic.plot->BemassungProj(0, 0, 1000, 0, 100, 0, 1100, -1000, 1.0, 20, 0, 2, ""), CPoint(1100, 0));
  EXPECT_EQ(pic.plot->BemassungProj2(0, 0, 1000, 0, 100, 0, 1100, -1000, 1.0, 20, 0, 1, ""), CPoint(100, 0));
  EXPECT_EQ(pic.plot->BemassungProj(0, 0, 1000, 0, 100, 0, 1100, -1000, 1.0, 20, 0, 3, ""), CPoint(0, 0));
  EXPECT_TRUE(pic.HasLine({100, 300}, {900, 300}));
  EXPECT_TRUE(pic.HasLine({400, 100}, {400, 900}));
  EXPECT_TRUE(pic.HasLine({100, 0}, {1100, 0}));
  EXPECT_TRUE(pic.HasLine({100, 0}, {100, -1000}));
}

TEST(C1PlotRightAngle, SquareAndWhiteArcAtTheCorner)
{
  EmfPicture pic;
  SelectBase(*pic.plot);
  // Quadrant 1 of a horizontal direction at (0, 0), size 100: M1 (-100, 0), M2 (-100, 100), M3 (0, 100).
  pic.plot->DrawRightAngle(0, 0, 1000, 0, 0, 0, 100, 1, 1);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_TRUE(HasPolygon(pic.Polygons(), {{0, 0}, {-100, 0}, {-100, 100}, {0, 100}}));
  EXPECT_TRUE(pic.HasLine({-100, 0}, {-100, 100}));
  EXPECT_TRUE(pic.HasLine({-100, 100}, {0, 100}));
  EXPECT_EQ(pic.Count(EMR_PIE), 1);
  // The stock white brush (0) asked as a pen and the white pen (6) as a brush.
  bool brush0 = false, pen6 = false;
  for (const EmfRecord& r : pic.Finish())
    if (r.type == EMR_SELECTOBJECT)
    {
      brush0 |= static_cast<std::uint32_t>(r.I32(8)) == 0x80000000u;
      pen6 |= static_cast<std::uint32_t>(r.I32(8)) == 0x80000006u;
    }
  EXPECT_TRUE(brush0);
  EXPECT_TRUE(pen6);
}

TEST(C1PlotRightAngle, OutOfRangeDrawsNothing)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 4.0, 1.0, 0);
  const CRect before = p.GetBoundingBox();
  EXPECT_EQ(p.DrawRightAngle(0, 0, 10, 0, 0, 0, 0, 1, 1), 1);
  EXPECT_EQ(p.DrawRightAngle(0, 0, 10, 0, 0, 0, 10, 5, 1), 1);
  EXPECT_EQ(p.DrawRightAngle(0, 0, 10, 0, 0, 0, 10, 1, 4), 1);
  EXPECT_EQ(p.GetBoundingBox(), before);
  // Style 3 fills the square only; quadrant 3 mirrors quadrant 1 through the corner.
  p.DrawRightAngle(0, 0, 10, 0, 500, 500, 100, 3, 3);
  EXPECT_EQ(p.GetBoundingBox(), CRect(500, 400, 600, 500));
}

TEST(C1PlotKnoten, DiscOrFramedBoxWithTicks)
{
  // Text "12": 20 wide, height 30. The disc is 1.4 * 30 = 42 across; ticks from 21 to 33.
  EmfPicture pic;
  SelectBase(*pic.plot);
  pic.plot->DrawKnoten(500, 500, "12", 30, 0.0, 1, 0, 0, 1, 0);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_EQ(pic.Count(EMR_ELLIPSE), 1);
  EXPECT_EQ(pic.Count(EMR_ARC), 1);
  EXPECT_TRUE(pic.HasLine({479, 500}, {467, 500}));
  EXPECT_TRUE(pic.HasLine({500, 479}, {500, 467}));
  EXPECT_EQ(pic.Lines().size(), 2u);
  EXPECT_TRUE(pic.HasText("12"));

  // Framed: a box 1.2 times the text (24 x 36), a tick of 0.5 * 24 = 12 below it.
  EmfPicture framed;
  framed.plot->DrawKnoten(500, 500, "12", 30, 0.0, 0, 1, 0, 0, 1);
  const auto polygons = framed.Polygons();
  ASSERT_EQ(polygons.size(), 1u);
  ASSERT_EQ(polygons[0].size(), 4u);
  for (const POINT& q : polygons[0])
  {
    EXPECT_NEAR(std::abs(q.x - 500), 12, 1);
    EXPECT_NEAR(std::abs(q.y - 500), 18, 1);
  }
  const auto lines = framed.Lines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NEAR(lines[0].a.y, 518, 1);
  EXPECT_NEAR(lines[0].b.y, 530, 1);
}

TEST(C1PlotStrip, CornersAlongAndAcross)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 4.0, 1.0, 0);
  CPoint P1, P2, P3, P4;
  p.DrawStrip(0, 0, 1000, 0, 100, 0, 300, 40, 1, P1, P2, P3, P4);
  EXPECT_EQ(P1, CPoint(100, 0));
  EXPECT_EQ(P2, PlotPointOnLine(0, 0, 1000, 0, 100, -40));
  EXPECT_EQ(P3, PlotPointOnLine(0, 0, 1000, 0, 400, -40));
  EXPECT_EQ(P4, CPoint(400, 0));
  // Orientation 2 takes the length across and the width along; the second entry swaps them back.
  p.DrawStrip(0, 0, 1000, 0, 100, 0, 300, 40, 2, P1, P2, P3, P4);
  EXPECT_EQ(P3, PlotPointOnLine(0, 0, 1000, 0, 140, -300));
  p.DrawStrip2(0, 0, 1000, 0, 100, 0, 40, 300, 1, P1, P2, P3, P4);
  EXPECT_EQ(P3, PlotPointOnLine(0, 0, 1000, 0, 400, -40));
  // Another orientation keeps the outputs and widens the box to the origin.
  NullDC out2;
  FixedPlot q(&out2.dc, 10, 10, 1000, 1000, 1.0, 4.0, 1.0, 0);
  CPoint k(7, 7);
  q.DrawStrip(0, 0, 1000, 0, 100, 0, 300, 40, 3, k, k, k, k);
  EXPECT_EQ(k, CPoint(7, 7));
  EXPECT_EQ(q.GetBoundingBox(), CRect(0, 0, 0, 0));
}
