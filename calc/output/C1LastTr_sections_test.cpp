// Tests of the section figures: the fill by design code, the section slots and stretch records,
// and the drawing of a section and of an elevation.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "C1Plot_symbols_test_support.h"
#include "C1Quer.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
COLORREF CurrentBrushColour(const C1Plot& p)
{
  for (int i = 0; i < p.GetGdiCount(); ++i)
    if (p.GetGdiEntry(i).brush && p.GetGdiEntry(i).brush == p.GetCurrentBrush())
      return p.GetGdiEntry(i).colour;
  return 0xFFFFFFFF;
}
}

TEST(C1QuerPlot, SolidFillsWithoutPatternBitmaps)
{
  NullDC dc;
  FixedPlot p(&dc.dc, 10.0, 10.0, 1000, 1000, 1.0, 4.0, 1.0, 1);
  p.DropBitmapLibrary();
  SelectBase(p);
  const struct
  {
    int code;
    COLORREF colour;
  } cases[] = {{3, RGB(204, 153, 51)}, {6, RGB(204, 153, 51)}, {13, RGB(204, 153, 51)}, {2, RGB(0, 0, 153)},
               {5, RGB(0, 0, 153)},    {12, RGB(0, 0, 153)},    {1, RGB(233, 233, 233)}, {4, RGB(233, 233, 233)},
               {7, RGB(233, 233, 233)}, {11, RGB(233, 233, 233)}, {0, RGB(255, 255, 255)}};
  for (const auto& c : cases)
  {
    C1Quer q;
    q.Bemetyp = c.code;
    EXPECT_EQ(q.SelectQuerBrush(&p), 1) << c.code;
    EXPECT_EQ(CurrentBrushColour(p), c.colour) << c.code;
    p.PopBrush();
  }
  // codes without a solid colour keep the brush
  C1Quer q;
  q.Bemetyp = 8;
  const int top = p.GetBrushStackTop();
  EXPECT_EQ(q.SelectQuerBrush(&p), 0);
  EXPECT_EQ(p.GetBrushStackTop(), top);
}

TEST(C1QuerPlot, SetQuerRefusesSlotsAndShapesAndCompletesSteel)
{
  C1LastTr tr;
  C1Quer q(81);
  q.iQuer = 3;
  EXPECT_EQ(tr.SetQuer(0, q), 0);
  EXPECT_EQ(tr.SetQuer(51, q), 0);
  q.iQuer = 0;
  EXPECT_EQ(tr.SetQuer(1, q), 0);
  EXPECT_EQ(tr.m_nQuer, 0);

  q.iQuer = 3;
  q.Bemetyp = 2;
  q.Name = "  HEA 200 ";
  q.SetW(10, 20.0), q.SetW(11, 19.0), q.SetW(15, 0.65);
  q.SetW(12, 19.0), q.SetW(13, 1.0), q.SetW(14, 1.1);
  EXPECT_EQ(tr.SetQuer(2, q), 1);
  EXPECT_EQ(tr.m_nQuer, 2);
  C1Quer out;
  EXPECT_EQ(tr.GetQuer(2, out), 1);
  EXPECT_EQ(out.Name, "HEA 200");
  EXPECT_DOUBLE_EQ(out.W(15), 20.0); // max(20, 19, 0.65)
  EXPECT_DOUBLE_EQ(out.W(12), 19.0); // max(19, 1.0, 1.1)
  for (int k : {10, 11, 13, 14})
    EXPECT_DOUBLE_EQ(out.W(k), 0.0) << k;
  EXPECT_EQ(tr.GetQuer(1, out), 0);  // never set
  EXPECT_EQ(tr.GetQuer(3, out), 0);  // beyond the count
}

TEST(C1QuerPlot, StretchRecordsByIndexAndKind)
{
  C1LastTr tr;
  EXPECT_EQ(tr.SetStelle(0, 1, 1.0, 20.0, 0.0, 0.0), 0);
  EXPECT_EQ(tr.SetStelle(100, 1, 1.0, 20.0, 0.0, 0.0), 0);
  EXPECT_EQ(tr.SetStelle(5, 3, 1.0, 20.0, 0.0, 0.0), 0);
  EXPECT_EQ(tr.SetStelle(5, 2, 1.0, 20.0, 0.0, 0.0), 1);
  EXPECT_EQ(tr.SetStelle(2, 1, 1.0, 20.0, 0.0, 0.0), 1);
  EXPECT_EQ(tr.m_nStelle, 5);
}

TEST(C1QuerPlot, TimberRectangleWithItsDimensions)
{
  EmfPicture pic(1.0, 1.0, 1000, 1000);
  pic.plot->charWidth = 100;
  pic.plot->textHeight = 150;
  SelectBase(*pic.plot);
  C1Quer q(81);
  q.Bemetyp = 3;
  q.iQuer = 1;
  q.SetW(1, 10.0); // width, cm
  q.SetW(2, 24.0); // depth, cm
  q.Name = "KVH";
  RECT box{};
  // scale: 200 internal units a cm; the axis runs vertically through the picture
  EXPECT_EQ(q.PlotQuerschnitt(pic.plot.get(), 200.0, 2000, 8000, 2000, 1000, 0.0, 200, 1, 0, &box), 1);
  EXPECT_GT(box.right - box.left, 0);
  EXPECT_EQ(pic.plot->asked.front(), "BITMAP_HOLZ_QUER_RECHTECK");
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_TRUE(pic.HasText("24"));
  EXPECT_TRUE(pic.HasText("10"));
  EXPECT_TRUE(pic.HasText("KVH"));
}

TEST(C1QuerPlot, ElevationJoinsEqualSlotsAndNamesThem)
{
  EmfPicture pic(10.0, 10.0, 1000, 1000);
  pic.plot->charWidth = 300;
  pic.plot->textHeight = 400;
  SelectBase(*pic.plot);
  C1LastTr tr;
  tr.m_pPlot = pic.plot.get();
  tr.m_dL = 8.0;
  C1Quer q(81);
  q.Bemetyp = 3;
  q.iQuer = 1;
  q.SetW(1, 10.0), q.SetW(2, 24.0);
  q.xa = 0.0, q.xe = 3.0;
  tr.SetQuer(1, q);
  q.xa = 3.0, q.xe = 5.0;
  tr.SetQuer(2, q);
  q.SetW(2, 30.0);
  q.xa = 5.0, q.xe = 8.0;
  tr.SetQuer(3, q);
  EXPECT_EQ(tr.PlotQuerschnitte(400, 10, 10000, 50000, 90000, 50000, 2, 0), 1);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_TRUE(pic.HasText("Q 1"));
  EXPECT_FALSE(pic.HasText("Q 2")); // continues stretch 1
  EXPECT_TRUE(pic.HasText("Q 3"));
  EXPECT_TRUE(pic.HasText("5.00")); // 0 to 5 m
  EXPECT_TRUE(pic.HasText("3.00")); // 5 to 8 m
}
