#include "ZustandsLinie.h"
#include "ZustandsLinie_draw.h"

#include "C1Plot_symbols_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>

namespace
{
// The moment line of a simple span l = 5 m under q = 2 kN/m, every 0.5 m: M = q x (l - x) / 2,
// 6.25 kNm at midspan.
ZustandsLinie SpanMoment()
{
  ZustandsLinie m;
  for (int i = 0; i <= 10; ++i)
  {
    const double x = 0.5 * i;
    m.AddPunkt(x, 2.0 * x * (5.0 - x) / 2.0);
  }
  return m;
}

ZustandsLinie LineOf(const std::vector<double>& z)
{
  ZustandsLinie l;
  for (std::size_t i = 0; i < z.size(); ++i)
    l.AddPunkt(static_cast<double>(i), z[i]);
  return l;
}

const COLORREF kColours[16] = {};
const int kWidths[16] = {};
}

TEST(DiagramLabelText, FewerDecimalsTheLargerTheValue)
{
  struct Case
  {
    double v;
    const char* text;
  };
  const Case cases[] = {{1234.56, "1234"}, {523.4, "523.4"},     {52.34, "52.34"},     {5.234, "5.23"},
                        {0.5234, "0.52"},  {0.05234, "0.052"},   {0.005234, "0.0052"}, {0.0005234, "0.00052"},
                        {0.00005, "0.00"}, {-12.5, "-12.50"},    {12.5, "12.50"}};
  for (const Case& c : cases)
    EXPECT_STREQ(DiagramLabelText(c.v), c.text) << c.v;
}

// A utilisation diagram's labels round up at the decimals shown, as the design table and the
// summary show utilisations (0.474 reads 0.48, as the summary's 0.48); the other diagrams' labels
// round to the nearest value.
TEST(DiagramLabelText, UtilisationsRoundUp)
{
  const struct
  {
    double v;
    const char* up;
    const char* nearest;
  } cases[] = {{0.474, "0.48", "0.47"}, {0.2001, "0.21", "0.20"}, {0.8, "0.80", "0.80"},
               {0.0271, "0.028", "0.027"}, {1.0004, "1.01", "1.00"}, {0.00005, "0.00", "0.00"}};
  for (const auto& c : cases)
  {
    EXPECT_STREQ(DiagramLabelText(c.v, true), c.up) << c.v;
    EXPECT_STREQ(DiagramLabelText(c.v), c.nearest) << c.v;
  }
}

TEST(ZustandsLinieDraw, SpanMomentIsThreeTenthsOfTheMemberHigh)
{
  EmfPicture pic;
  SelectBase(*pic.plot);
  ZustandsLinie m = SpanMoment();
  std::vector<POINT> pts;
  int last = -1;
  // The member 50000 long: 0.3 of it is 15000 at 6.25 kNm.
  EXPECT_EQ(m.DrawDiagram(pic.plot.get(), 0, 1, 100, 0, 0, 50000, 0, kColours, kWidths, 5.0, 1, 1, 0.0, 0.0, pts,
                          last, true),
            1);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  ASSERT_EQ(last, 13);
  ASSERT_EQ(pts.size(), 14u);
  EXPECT_TRUE(pts[0] == (POINT{0, 0}));
  EXPECT_TRUE(pts[1] == (POINT{0, 0}));
  EXPECT_EQ(pts[7].x, 25000);
  EXPECT_NEAR(pts[7].y, 15000, 1); // 5 * sin(1.570795) truncates a unit short
  // x = 1 m: M = 4, 4 * 2400 = 9600
  EXPECT_NEAR(pts[4].y, 9600, 1);
  EXPECT_TRUE(pts[13] == (POINT{50000, 0}));
  EXPECT_TRUE(pic.HasText("6.25"));
  // Layout 0: no foot lines and no envelope dots.
  EXPECT_TRUE(pic.Lines().empty());
  const auto polygons = pic.Polygons();
  ASSERT_EQ(polygons.size(), 1u);
  EXPECT_EQ(polygons[0].size(), 14u);
}

TEST(ZustandsLinieDraw, OnePointGivesFourCorners)
{
  NullDC out;
  FixedPlot p(&out.dc, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 0);
  ZustandsLinie l;
  l.AddPunkt(2.0, 3.0);
  std::vector<POINT> pts;
  int last = -1;
  l.DrawDiagram(&p, 0, 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, 0, 1, 0.0, 0.0, pts, last, true);
  ASSERT_EQ(last, 3);
  ASSERT_EQ(pts.size(), 4u);
  EXPECT_TRUE(pts[0] == (POINT{0, 0}));
  EXPECT_TRUE(pts[1] == (POINT{500, 0}));
  EXPECT_EQ(pts[2].x, 500);
  EXPECT_NEAR(pts[2].y, 300, 1); // 0.3 * 1000 at the only value
  EXPECT_TRUE(pts[3] == (POINT{500, 0}));
  ZustandsLinie empty;
  EXPECT_EQ(empty.DrawDiagram(&p, 0, 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, 0, 1, 0.0, 0.0, pts, last, true),
            0);
}

TEST(ZustandsLinieDraw, NeighbouringMaximaShareOneLabel)
{
  // Maxima two indices apart (5 and 7) are one label, the larger; three apart (5 and 8) two.
  ZustandsLinie close = LineOf({0, 1, 2, 3, 4, 9, 4, 8, 3, 2, 1});
  ZustandsLinie apart = LineOf({0, 1, 2, 3, 4, 9, 4, 3, 8, 2, 1});
  ASSERT_EQ(close.FindNextExtremum(-1, 1, 1, 2), 5);
  ASSERT_EQ(close.FindNextExtremum(5, 1, 1, 2), 7);
  ASSERT_EQ(apart.FindNextExtremum(5, 1, 1, 2), 8);
  std::vector<POINT> pts;
  int last = 0;
  EmfPicture a;
  close.DrawDiagram(a.plot.get(), 0, 3, 100, 0, 0, 1000, 0, kColours, kWidths, 10.0, 1, 1, 0.0, 0.0, pts, last, true);
  EXPECT_TRUE(a.HasText("9.00"));
  EXPECT_FALSE(a.HasText("8.00"));
  EXPECT_TRUE(a.HasText("4.00")); // the minimum between them
  EmfPicture b;
  apart.DrawDiagram(b.plot.get(), 0, 3, 100, 0, 0, 1000, 0, kColours, kWidths, 10.0, 1, 1, 0.0, 0.0, pts, last, true);
  EXPECT_TRUE(b.HasText("9.00"));
  EXPECT_TRUE(b.HasText("8.00"));
  // Label mode 0 writes no text.
  EmfPicture c;
  apart.DrawDiagram(c.plot.get(), 0, 0, 100, 0, 0, 1000, 0, kColours, kWidths, 10.0, 1, 1, 0.0, 0.0, pts, last, true);
  EXPECT_TRUE(c.Texts().empty());
}

TEST(ZustandsLinieDraw, SignedSwitchOffWritesMagnitudes)
{
  ZustandsLinie l = LineOf({0, -5, -12.5, -5, 0});
  std::vector<POINT> pts;
  int last = 0;
  EmfPicture pic;
  l.DrawDiagram(pic.plot.get(), 0, 2, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, 1, 0, 0.0, 0.0, pts, last, true);
  EXPECT_TRUE(pic.HasText("12.50"));
  // Negative values are drawn to the other side.
  EXPECT_NEAR(pts[4].y, -300, 1);
}

TEST(ZustandsLinieDraw, ResultLayoutScalesByThePictureHeight)
{
  // 1 m x 40 m on 100 x 1000: the height governs, 400000 internal units; 0.45 of it is 180000.
  NullDC out;
  FixedPlot p(&out.dc, 1, 40, 100, 1000, 1.0, 4.0, 1.0, 0);
  ASSERT_EQ(p.GetHeight(), 400000);
  ZustandsLinie l = LineOf({0, 2, 5, -1, 0});
  std::vector<POINT> pts;
  int last = 0;
  l.DrawDiagram(&p, 1, 1, 1000, 0, 0, 40000, 0, kColours, kWidths, 4.0, 1, 1, 0.0, 0.0, pts, last, true);
  EXPECT_EQ(pts[4].x, 20000);
  EXPECT_NEAR(pts[4].y, 180000, 1);
  EXPECT_NEAR(pts[5].y, -36000, 1);
  // The white envelope dots widen the box to 110 % of the diagram: 198000 and -39600.
  EXPECT_NEAR(p.GetBoundingBox().bottom, 198000, 2);
  EXPECT_NEAR(p.GetBoundingBox().top, -39600, 2);
  // Layout 2 takes the width: 0.45 * 40000 = 18000.
  ZustandsLinie w = LineOf({0, 2, 5, -1, 0});
  w.DrawDiagram(&p, 2, 1, 1000, 0, 0, 40000, 0, kColours, kWidths, 4.0, 1, 1, 0.0, 0.0, pts, last, true);
  EXPECT_NEAR(pts[4].y, 18000, 1);
  // A seed above the line's largest value scales by the seed: 5 of 10 is half of 18000.
  ZustandsLinie s = LineOf({0, 2, 5, -1, 0});
  s.DrawDiagram(&p, 2, 1, 1000, 0, 0, 40000, 0, kColours, kWidths, 4.0, 1, 1, 10.0, 0.0, pts, last, true);
  EXPECT_NEAR(pts[4].y, 9000, 1);
}

TEST(ZustandsLinieDraw, LineOfZerosLiesOnTheMember)
{
  NullDC out;
  FixedPlot p(&out.dc, 0.1, 0.1, 1000, 1000, 1.0, 4.0, 1.0, 0);
  ZustandsLinie l = LineOf({0, 0, 0, 0});
  std::vector<POINT> pts;
  int last = 0;
  EXPECT_EQ(l.DrawDiagram(&p, 1, 3, 100, 0, 0, 900, 0, kColours, kWidths, 3.0, 1, 1, 0.0, 0.0, pts, last, true), 1);
  ASSERT_EQ(static_cast<int>(pts.size()), last + 1);
  for (const POINT& q : pts)
    EXPECT_EQ(q.y, 0);
}

TEST(ZustandsLinieDraw, PairFillsBetweenTheTwoLines)
{
  ZustandsLinie maxLine = LineOf({0, 4, 6, 4, 0});
  ZustandsLinie minLine = LineOf({0, -2, -3, -2, 0});
  const int n1 = 5, n2 = 5;
  {
    EmfPicture pic;
    SelectBase(*pic.plot);
    EXPECT_EQ(maxLine.DrawDiagramPair(pic.plot.get(), 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, minLine, 1, 1, 1, 2,
                                      1),
              1);
    EXPECT_TRUE(StacksAtBase(*pic.plot));
    const auto polygons = pic.Polygons();
    ASSERT_EQ(polygons.size(), 5u); // line 2, line 1, the fill, then both again for the labels
    // Line 1 without its closing point on the member, then line 2 backwards to the member start.
    const auto& fill = polygons[2];
    ASSERT_EQ(static_cast<int>(fill.size()), (n1 + 2) + (n2 + 3));
    EXPECT_TRUE(fill[0] == (POINT{0, 0}));
    EXPECT_TRUE(fill[static_cast<std::size_t>(n1 + 1)] == polygons[1][static_cast<std::size_t>(n1 + 1)]);
    EXPECT_TRUE(fill[static_cast<std::size_t>(n1 + 2)] == polygons[0][static_cast<std::size_t>(n2 + 2)]);
    EXPECT_TRUE(fill.back() == (POINT{0, 0}));
    EXPECT_TRUE(pic.HasText("6.00"));
    EXPECT_TRUE(pic.HasText("-3.00"));
  }
  {
    // Both switches off: the whole outline of both, hollow.
    EmfPicture pic;
    maxLine.DrawDiagramPair(pic.plot.get(), 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, minLine, 0, 0, 0, 0, 1);
    const auto polygons = pic.Polygons();
    ASSERT_EQ(polygons.size(), 5u);
    EXPECT_EQ(static_cast<int>(polygons[2].size()), (n1 + 3) + (n2 + 3));
  }
  {
    // Without a second line the first is drawn alone.
    EmfPicture pic;
    ZustandsLinie none;
    maxLine.DrawDiagramPair(pic.plot.get(), 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, none, 1, 1, 1, 2, 1);
    EXPECT_EQ(pic.Polygons().size(), 1u);
    ZustandsLinie empty;
    EXPECT_EQ(empty.DrawDiagramPair(nullptr, 0, 100, 0, 0, 1000, 0, kColours, kWidths, 4.0, maxLine, 1, 1, 1, 2, 1), 0);
  }
}

TEST(ZustandsLinieDraw, PicturePairOfMomentLines)
{
  const std::filesystem::path folder = std::filesystem::path(OSTREL_BUILD_ROOT) / "tests" / "output";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "member_diagram.emf").string();
  {
    EmfPicture pic(10, 6, 1000, 600, path);
    FixedPlot& p = *pic.plot;
    p.charWidth = 700;
    p.textHeight = 1500;
    SelectBase(p);
    p.SelectFillBrush(1);
    const int y = 20000;
    p.DrawLine(10000, y, 90000, y, 400, 0, 0);
    ZustandsLinie m = SpanMoment();
    std::vector<POINT> pts;
    int last = 0;
    m.DrawDiagram(&p, 0, 1, 1800, 10000, y, 90000, y, kColours, kWidths, 5.0, 1, 1, 0.0, 0.0, pts, last, true);
    p.Bemassung(10000, 53000, 90000, 53000, 5.0, 1500, 0, "");
    p.PopBrush();
    EXPECT_TRUE(StacksAtBase(p));
    p.DrawFrame(1.05);
    EXPECT_TRUE(pic.HasText("6.25"));
  }
  EXPECT_TRUE(std::filesystem::exists(path));
}

TEST(DiagramPeaks, AMirroredLineIsLabelledAtTheMirroredPoints)
{
  // A rafter's shear line from the eaves (x = 0) to the ridge (x = 6) and the same line read from
  // the ridge, as the right rafter is drawn. Its maxima by hand: 2.0 at the eaves end (above its
  // one neighbour -1.0), 1.5 at x = 3 (above 0.5 and 0.2) and 0.66 at the ridge, the top of the
  // jump there (above -0.5 at x = 5); its minima -1.0 at x = 1 and -1.67, the jump's foot. The old
  // search never took a line's last point, so the ridge's 0.66 and -1.67 went unlabelled on the
  // left rafter while the right one had them.
  const std::vector<std::pair<double, double>> left = {{0, 2.0},  {1, -1.0}, {2, 0.5},   {3, 1.5},
                                                       {4, 0.2},  {5, -0.5}, {6, -1.67}, {6, 0.66}};
  ZustandsLinie l, r;
  for (const auto& [x, z] : left)
  {
    l.AddPunkt(x, z);
    r.AddPunkt(6.0 - x, z);
  }
  auto values = [](ZustandsLinie& line, int kind, bool mirrored) {
    std::vector<std::pair<double, double>> out;
    for (int i : DiagramPeaks(line, kind))
      out.emplace_back(mirrored ? 6.0 - line.GetX(i) : line.GetX(i), line.GetZ(i));
    std::sort(out.begin(), out.end());
    return out;
  };
  const std::vector<std::pair<double, double>> maxima = {{0, 2.0}, {3, 1.5}, {6, 0.66}};
  const std::vector<std::pair<double, double>> minima = {{1, -1.0}, {6, -1.67}};
  EXPECT_EQ(values(l, 1, false), maxima);
  EXPECT_EQ(values(r, 1, true), maxima);
  EXPECT_EQ(values(l, 2, false), minima);
  EXPECT_EQ(values(r, 2, true), minima);
}

TEST(DiagramPeaks, OfPeaksTwoPointsApartTheLargerIsLabelled)
{
  // 3 1 2 0 2 1 3: maxima at both ends (3) and at the points 2 and 4 (2); each 2 stands two points
  // from a 3, so only the ends are labelled. 0 1 5 1 5 1 0: the two equal 5 stand alike about the
  // middle point 3: both are labelled.
  ZustandsLinie ends = LineOf({3, 1, 2, 0, 2, 1, 3});
  EXPECT_EQ(DiagramPeaks(ends, 1), (std::vector<int>{0, 6}));
  ZustandsLinie twins = LineOf({0, 1, 5, 1, 5, 1, 0});
  EXPECT_EQ(DiagramPeaks(twins, 1), (std::vector<int>{2, 4}));
  // A plateau is one peak, at its point nearest the middle.
  ZustandsLinie plateau = LineOf({0, 4, 4, 4, 4, 0, 0});
  EXPECT_EQ(DiagramPeaks(plateau, 1), (std::vector<int>{3}));
}

TEST(DiagramLabels, CrowdedPeaksKeepApartAndAMovedLabelHasItsLeader)
{
  // Three peaks 400 apart on a horizontal member, labels 1000 high: "-12.50" (the largest) takes
  // its place centred over its peak at x = 4000, a third of the height beyond the peak (4000
  // across plus 333); the two beside it would overlap it and move, each with a leader from its peak.
  EmfPicture pic;
  SelectBase(*pic.plot);
  pic.plot->charWidth = 500;
  pic.plot->textHeight = 1000;
  std::vector<DiagramLabelRequest> labels;
  const double at[3] = {3600, 4000, 4400};
  const double value[3] = {5.0, 12.5, 6.0};
  for (int i = 0; i < 3; ++i)
  {
    DiagramLabelRequest l;
    l.x1 = 0, l.y1 = 0, l.x2 = 10000, l.y2 = 0;
    l.pos = at[i];
    l.scaled = 4000;
    l.side = 1;
    l.magnitude = value[i];
    l.text = DiagramLabelText(i == 1 ? -value[i] : value[i]);
    labels.push_back(l);
  }
  const std::vector<DiagramLabelPlacement> placed = PlaceDiagramLabels(*pic.plot, labels, 1000);
  ASSERT_EQ(placed.size(), 3u);
  EXPECT_FALSE(placed[1].leader);
  // "-12.50": 6 characters of 500 wide, 3000 (3060 with the 2 % allowance), from 4000 - 1530.
  EXPECT_NEAR(placed[1].at.x, 2470, 2);
  EXPECT_NEAR(placed[1].at.y, 4333, 2);
  for (int i : {0, 2})
  {
    EXPECT_TRUE(placed[static_cast<std::size_t>(i)].leader) << i;
    EXPECT_NEAR(placed[static_cast<std::size_t>(i)].from.x, at[i], 1) << i;
    EXPECT_NEAR(placed[static_cast<std::size_t>(i)].from.y, 4000, 1) << i;
  }
  for (std::size_t i = 0; i < 3; ++i)
    for (std::size_t j = i + 1; j < 3; ++j)
    {
      const CPoint* a = placed[i].corners;
      const CPoint* b = placed[j].corners;
      const C1Rect ra(a[0].x, a[0].y, a[1].x, a[1].y, a[2].x, a[2].y, a[3].x, a[3].y);
      const C1Rect rb(b[0].x, b[0].y, b[1].x, b[1].y, b[2].x, b[2].y, b[3].x, b[3].y);
      EXPECT_FALSE(ra.Intersects(rb)) << i << " " << j;
    }
  // Written: the three texts and the two leaders.
  DrawDiagramLabels(*pic.plot, labels, 1000);
  EXPECT_TRUE(StacksAtBase(*pic.plot));
  EXPECT_TRUE(pic.HasText("-12.50"));
  EXPECT_TRUE(pic.HasText("5.00"));
  EXPECT_TRUE(pic.HasText("6.00"));
}
