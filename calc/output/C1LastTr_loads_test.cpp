// Tests of the load figure of a plot slot: cuts at the member ends, rows by load case, settlements,
// dimension chains and their numbers.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "C1Plot_symbols_test_support.h"
#include "plot_formats.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
// 10 m x 10 m on 1000 device units (100 internal units a device unit), T = 400: T8 = 320,
// t1 = 440, t2 = 572. The member runs from (10000, 50000) to (90000, 50000).
struct Figure
{
  EmfPicture pic{10.0, 10.0, 1000, 1000};
  C1LastTr tr;
  Figure(double L)
  {
    pic.plot->charWidth = 300;
    pic.plot->textHeight = 400;
    SelectBase(*pic.plot);
    tr.m_pPlot = pic.plot.get();
    tr.m_dL = L;
  }
  int Draw(int art, int typ, int common, int byCase)
  {
    return tr.PlotLasten(400, 10000, 50000, 90000, 50000, art, typ, common, byCase);
  }
  // x of the first corner of the load outlines (drawing objects of kind 3), internal units
  std::vector<int> LoadStarts() const
  {
    std::vector<int> out;
    const auto& list = pic.plot->GetZeichenObjList();
    for (POSITION p = list.GetHeadPosition(); p;)
    {
      const C1ZeichenObj* o = list.GetNext(p);
      if (o->iArt == 3)
        out.push_back(o->m_Rect.m_P[0].x * 100);
    }
    return out;
  }
  int CountText(const std::string& t)
  {
    const auto texts = pic.Texts();
    return static_cast<int>(std::count(texts.begin(), texts.end(), t));
  }
};
}

TEST(C1LastTrLoads, ArtZeroDrawsNothing)
{
  Figure f(8.0);
  f.tr.AddTrapezLast(1, 0, 0.0, 8.0, 2.0, 2.0, "", 1);
  EXPECT_EQ(f.Draw(0, 3, 1, 1), 0);
  EXPECT_TRUE(f.pic.Texts().empty());
  EXPECT_TRUE(f.pic.Lines().empty());
  EXPECT_TRUE(f.pic.Polygons().empty());
}

TEST(C1LastTrLoads, PointLoadAtTheEndIsDrawnJustInsideAndDimensionedToL)
{
  Figure f(8.0);
  f.tr.AddEinzelLast(1, 0, 8.0, 5.0, "", 1);
  EXPECT_EQ(f.Draw(1, 1, 1, 0), 1);
  // Drawn at 7.99 m; the concentrated symbol starts W * 0.001 before it:
  // 10000 + 7.99 * 10000 - 100 = 89800 (at 8.0 it would be 89900); the outline keeps hundredths
  // of the truncated point (79799.99 truncates to 79799).
  const auto starts = f.LoadStarts();
  ASSERT_EQ(starts.size(), 1u);
  EXPECT_GE(starts[0], 89700);
  EXPECT_LT(starts[0], 89850);
  EXPECT_TRUE(f.pic.HasText("5.00"));
  EXPECT_EQ(f.CountText("8.00"), 1); // 0 to L, nothing after it
}

TEST(C1LastTrLoads, TrapezoidBeforeTheStartIsCutWithItsValueInterpolated)
{
  // -0.5 to 0.5 m, q 1 to 3 on a 4 m member: drawn from 0 to 0.5 with q(0) = 1 + 2 * 0.5 / 1.0 = 2.
  Figure f(4.0);
  f.tr.AddTrapezLast(1, 0, -0.5, 1.0, 1.0, 3.0, "", 1);
  EXPECT_EQ(f.Draw(1, 2, 1, 0), 1);
  EXPECT_TRUE(f.pic.HasText("2.00"));
  EXPECT_TRUE(f.pic.HasText("3.00"));
  EXPECT_FALSE(f.pic.HasText("1.00"));
  EXPECT_TRUE(f.pic.HasText("0.50")); // the load's length
  EXPECT_TRUE(f.pic.HasText("3.50")); // the rest to L
}

TEST(C1LastTrLoads, TrapezoidPastTheEndIsCutAtL)
{
  // 3 to 5 m, q 2 to 6 on a 4 m member: q(4) = 2 + 4 * 1 / 2 = 4.
  Figure f(4.0);
  f.tr.AddTrapezLast(1, 0, 3.0, 2.0, 2.0, 6.0, "", 1);
  f.Draw(1, 0, 1, 0);
  EXPECT_TRUE(f.pic.HasText("2.00"));
  EXPECT_TRUE(f.pic.HasText("4.00"));
  EXPECT_FALSE(f.pic.HasText("6.00"));
}

TEST(C1LastTrLoads, ByLoadCaseOnlyCaseZeroDrawsNoRowButTheSettlement)
{
  Figure f(8.0);
  f.tr.AddTrapezLast(0, 0, 1.0, 2.0, 2.0, 2.0, "", 1);
  f.tr.AddStsLast(0, 0, 1.5, "");
  EXPECT_EQ(f.Draw(1, 0, 1, 1), 1);
  EXPECT_TRUE(f.pic.HasText("ds=1.50cm"));
  EXPECT_FALSE(f.pic.HasText("2.00"));
}

TEST(C1LastTrLoads, EqualChainsShareTheirNumber)
{
  Figure f(8.0);
  f.tr.AddEinzelLast(1, 0, 2.0, 5.0, "", 1);
  f.tr.AddEinzelLast(2, 0, 2.0, 7.0, "", 1);
  f.tr.AddEinzelLast(3, 0, 3.0, 9.0, "", 1);
  f.tr.m_Lastfall[1].Name = "Eigengewicht";
  EXPECT_EQ(f.Draw(1, 3, 1, 1), 1);
  // rows 1 and 2 at 2 m: chain 1 twice; row 3 at 3 m: chain 2. Each number is written twice.
  EXPECT_EQ(f.CountText("1"), 4);
  EXPECT_EQ(f.CountText("2"), 2);
  EXPECT_EQ(f.CountText("3"), 0);
  EXPECT_TRUE(f.pic.HasText("Eigengewicht"));
}

TEST(C1LastTrLoads, NoChainNumbersFromTypTen)
{
  Figure f(8.0);
  f.tr.AddEinzelLast(1, 0, 2.0, 5.0, "", 1);
  f.Draw(1, 11, 1, 1);
  EXPECT_EQ(f.CountText("1"), 0);
  EXPECT_TRUE(f.pic.HasText("2.00")); // the dimensions stay
  EXPECT_TRUE(f.pic.HasText("6.00"));
}

TEST(C1LastTrLoads, LoadValueTexts)
{
  const struct
  {
    double v;
    const char* text;
  } cases[] = {{12345.678, "12345.68"}, {1234.5, "1234"}, {123.4, "123"}, {12.345, "12.3"}, {1.234, "1.23"}};
  for (const auto& c : cases)
    EXPECT_EQ(PlotFormatLoadValue(c.v), c.text) << c.v;
}

TEST(C1LastTrLoads, LoadsBeyondTheMemberAreSkipped)
{
  Figure f(4.0);
  f.tr.AddTrapezLast(1, 0, 4.5, 1.0, 7.0, 7.0, "", 1);  // starts beyond L
  f.tr.AddTrapezLast(1, 0, 1.0, 0.005, 8.0, 8.0, "", 1); // shorter than 0.01
  f.tr.AddEinzelLast(1, 0, 4.2, 9.0, "", 1);            // beyond L
  f.Draw(1, 0, 1, 0);
  EXPECT_TRUE(f.LoadStarts().empty());
  EXPECT_FALSE(f.pic.HasText("7.00"));
  EXPECT_FALSE(f.pic.HasText("9.00"));
}

// A member with three load-case rows, settlements, chains and supports, drawn into
// build/tests/output/member_rows.emf to be looked at (rows must not cover each other).
TEST(C1LastTrLoads, SamplePictureOfRows)
{
  const std::filesystem::path folder = std::filesystem::path(OSTREL_BUILD_ROOT) / "tests" / "output";
  std::filesystem::create_directories(folder);
  {
    EmfPicture pic(10.0, 7.0, 1000, 700, (folder / "member_rows.emf").string());
    FixedPlot& p = *pic.plot;
    // the text height of a roof picture: 4 mm of a 100 mm wide picture of 10 m
    p.charWidth = 1100;
    p.textHeight = 2000;
    SelectBase(p);
    C1LastTr tr;
    tr.m_pPlot = &p;
    tr.m_dL = 8.0;
    tr.m_iModus = 1;
    for (int i = 1; i <= 3; ++i)
    {
      Knotensatz k;
      k.x = 4.0 * (i - 1), k.iTrans = 1, k.iDritt = i == 1 ? 1 : 0;
      tr.SetKnoten(i, k);
    }
    tr.m_nKnoten = 3;
    tr.AddTrapezLast(1, 0, 0.0, 8.0, 2.0, 2.0, "", 1);
    tr.AddTrapezLast(2, 0, 1.0, 4.0, 1.0, 3.0, "", 1);
    tr.AddEinzelLast(2, 0, 6.0, 10.0, "", 2);
    tr.AddTrapezLast(3, 0, 0.0, 8.0, 0.8, 0.8, "", 1);
    tr.AddMomentLast(3, 0, 8.0, 4.0, "");
    tr.AddStsLast(0, 2, 1.5, "");
    tr.m_Lastfall[1].cKlasse = 'g', tr.m_Lastfall[1].Name = "Eigengewicht";
    tr.m_Lastfall[2].cKlasse = 'q', tr.m_Lastfall[2].Name = "Nutzlast";
    tr.m_Lastfall[3].cKlasse = 's', tr.m_Lastfall[3].Name = "Schnee";
    int x1 = 10000, y1 = 45000, x2 = 90000, y2 = 45000;
    tr.PlotSystemLinie(0, 1.0, 1.0, 2500, 300, x1, y1, x2, y2);
    EXPECT_EQ(tr.PlotLasten(2500, x1, y1, x2, y2, 1, 3, 1, 1), 1);
    EXPECT_TRUE(StacksAtBase(p));
    for (const char* t : {"Eigengewicht", "Nutzlast", "Schnee", "ds=1.50cm", "10.0", "4.00"})
      EXPECT_TRUE(pic.HasText(t)) << t;
  }
  EXPECT_TRUE(std::filesystem::exists(folder / "member_rows.emf"));
}

TEST(C1LastTrLoads, MoreSymbolsThanLoadRectanglesAreAllDrawn)
{
  Figure f(8.0);
  for (int k = 0; k < 120; ++k)
    f.tr.AddEinzelLast(1, 0, 0.05 * k, 1.0 + k, "", 1);
  EXPECT_EQ(f.Draw(1, 0, 1, 0), 1);
  EXPECT_EQ(f.LoadStarts().size(), 120u);
}
