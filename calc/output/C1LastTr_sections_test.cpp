// Tests of the section figures: the fill by design code, the section slots and stretch records,
// and the drawing of a section and of an elevation.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "C1Plot_symbols_test_support.h"
#include "C1Quer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <map>

namespace
{
COLORREF CurrentBrushColour(const C1Plot& p)
{
  for (int i = 0; i < p.GetGdiCount(); ++i)
    if (p.GetGdiEntry(i).brush && p.GetGdiEntry(i).brush == p.GetCurrentBrush())
      return p.GetGdiEntry(i).colour;
  return 0xFFFFFFFF;
}

// A picture with the text sizes of the section figures' tests: characters 100 wide, 150 high.
void Prepare(EmfPicture& pic)
{
  pic.plot->charWidth = 100;
  pic.plot->textHeight = 150;
  SelectBase(*pic.plot);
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
  Prepare(pic);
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

TEST(C1QuerPlot, ConcreteShapesAndSteelProfilesByTheirCorners)
{
  // Values in cm: 1 width, 2 depth; 10, 11 upper and lower flange width, 12 height, 13, 14 upper
  // and lower flange thickness, 15 web thickness. Steel dimensions are written in millimetres.
  struct Case
  {
    const char* name;
    int bemetyp, shape, profile, axis;
    std::vector<std::pair<int, double>> values;
    double scale;
    std::size_t corners;   // of the outline, the first polygon
    std::size_t polygons;  // 2 for a hollow section
    std::vector<const char*> texts;
  } cases[] = {
    {"rectangle", 1, 1, 0, 1, {{1, 30}, {2, 60}}, 50, 4, 1, {"60", "30"}},
    {"rectangle with stirrup", 1, 11, 0, 1, {{1, 30}, {2, 60}}, 50, 4, 1, {"60", "30"}},
    // Shape 2: upper part 100 x 15, taper 5, lower part 30 x 40: depth 15 + 5 + 40 = 60.
    {"T-beam", 1, 2, 0, 1, {{1, 100}, {2, 15}, {3, 30}, {4, 5}, {5, 40}}, 50, 8, 1, {"60", "100"}},
    // Shape 3: web 30 x 60 with plates of 25 either side: width 25 + 30 + 25 = 80.
    {"web with plates", 1, 3, 0, 1, {{1, 30}, {2, 60}, {3, 15}, {4, 25}, {5, 15}, {6, 25}}, 50, 8, 1, {"60", "80"}},
    // Shape 4: 15 + 5 + 40 + 5 + 15 = 80 deep, the upper plate 80 wide.
    {"I-beam", 1, 4, 0, 1, {{1, 80}, {2, 15}, {3, 5}, {4, 20}, {5, 40}, {6, 60}, {7, 5}, {8, 15}}, 50, 12, 1,
     {"80"}},
    // Shape 5: 20 + 20 at the top, 15 + 15 at the bottom, 60 deep.
    {"trapezoid", 1, 5, 0, 1, {{1, 20}, {2, 20}, {3, 15}, {4, 15}, {5, 60}}, 50, 4, 1, {"60", "40"}},
    // Shape 6: side 20, width 40, depth 2 · 20 · 0.866 = 34.64.
    {"hexagon", 1, 6, 0, 1, {{1, 20}}, 50, 6, 1, {"40", "34.6"}},
    {"round", 1, 7, 0, 1, {{1, 40}}, 50, 8, 1, {"40"}},
    {"HEA 200", 2, 3, 2, 1, {{10, 20}, {11, 20}, {12, 19}, {13, 1.0}, {14, 1.0}, {15, 0.65}}, 200, 12, 1,
     {"190", "200", "t=10", "s=6.5"}},
    {"HEA 200 turned", 2, 3, 2, 2, {{10, 20}, {11, 20}, {12, 19}, {13, 1.0}, {14, 1.0}, {15, 0.65}}, 200, 12, 1,
     {"200", "190"}},
    {"UPN 200", 2, 3, 11, 1, {{10, 7.5}, {12, 20}, {13, 1.15}, {15, 0.85}}, 200, 8, 1,
     {"200", "75", "t=11.5", "s=8.5"}},
    {"L 100x10", 2, 3, 21, 1, {{10, 10}, {12, 10}, {15, 1.0}}, 400, 6, 1, {"100", "s=10"}},
    {"T 100", 2, 3, 31, 1, {{10, 10}, {12, 10}, {13, 1.1}, {15, 1.1}}, 400, 8, 1, {"100", "t=11", "s=11"}},
    {"RHS 200x100x8", 2, 3, 41, 1, {{10, 10}, {12, 20}, {15, 0.8}}, 200, 4, 2, {"200", "100", "s=8"}},
    {"flat 100x12", 2, 3, 81, 1, {{10, 1.2}, {12, 10}}, 400, 4, 1, {"100", "12"}},
  };
  for (const Case& c : cases)
  {
    EmfPicture pic(1.0, 1.0, 1000, 1000);
    Prepare(pic);
    C1Quer q(81);
    q.Bemetyp = c.bemetyp;
    q.iQuer = c.shape;
    q.iProf = c.profile;
    q.ProfAchse = c.axis;
    for (const auto& v : c.values)
      q.SetW(v.first, v.second);
    q.Name = c.name;
    RECT box{};
    ASSERT_EQ(q.PlotQuerschnitt(pic.plot.get(), c.scale, 1000, 9000, 1000, 1000, 0.0, 200, 1, 0, &box), 1) << c.name;
    EXPECT_TRUE(StacksAtBase(*pic.plot)) << c.name;
    const std::vector<std::vector<POINT>> polygons = pic.Polygons();
    ASSERT_GE(polygons.size(), c.polygons) << c.name;
    EXPECT_EQ(polygons[0].size(), c.corners) << c.name;
    if (c.polygons == 2)
    {
      EXPECT_EQ(polygons[1].size(), 4u) << c.name;
    }
    for (const char* t : c.texts)
      EXPECT_TRUE(pic.HasText(t)) << c.name << ": " << t;
    EXPECT_TRUE(pic.HasText(c.name)) << c.name;
  }
}

TEST(C1QuerPlot, ReinforcementLayersAndTheStirrup)
{
  // Rectangle 30 x 60 cm, axis distances 4 and 5 cm, scale 50: the layers run along the long
  // sides from 0.15 · 3000 to 0.85 · 3000 along the axis, 200 and 1500 - 250 = 1250 across it.
  for (int shape : {1, 11})
  {
    EmfPicture pic(1.0, 1.0, 1000, 1000);
    Prepare(pic);
    C1Quer q(81);
    q.Bemetyp = 1;
    q.iQuer = shape;
    q.SetW(1, 30.0);
    q.SetW(2, 60.0);
    q.d1 = 4.0;
    q.d2 = 5.0;
    ASSERT_EQ(q.PlotQuerschnitt(pic.plot.get(), 50.0, 1000, 9000, 1000, 1000, 0.0, 200, 1, 0, nullptr), 1);
    EXPECT_TRUE(StacksAtBase(*pic.plot));
    EXPECT_TRUE(pic.HasText("4")) << shape;
    EXPECT_TRUE(pic.HasText("5")) << shape;
    const std::vector<std::vector<POINT>> polygons = pic.Polygons();
    ASSERT_FALSE(polygons.empty());
    const std::vector<POINT>& o = polygons[0];   // P1, P2 (along), P3, P4 (across from P1)
    ASSERT_EQ(o.size(), 4u);
    auto at = [&](double u, double v) {
      return POINT{static_cast<LONG>(std::lround(o[0].x + u * (o[1].x - o[0].x) + v * (o[3].x - o[0].x))),
                   static_cast<LONG>(std::lround(o[0].y + u * (o[1].y - o[0].y) + v * (o[3].y - o[0].y)))};
    };
    const POINT A = at(0.15, 200.0 / 1500), B = at(0.85, 200.0 / 1500);
    const POINT C = at(0.85, 1250.0 / 1500), E = at(0.15, 1250.0 / 1500);
    auto same = [](POINT p, POINT q) { return std::abs(p.x - q.x) <= 2 && std::abs(p.y - q.y) <= 2; };
    auto has = [&](POINT p, POINT q) {
      for (const EmfSegment& s : pic.Lines())
        if ((same(s.a, p) && same(s.b, q)) || (same(s.a, q) && same(s.b, p)))
          return true;
      return false;
    };
    EXPECT_TRUE(has(A, B)) << shape;
    EXPECT_TRUE(has(E, C)) << shape;
    // Shape 11 joins the layers' ends to a closed stirrup.
    EXPECT_EQ(has(B, C), shape == 11);
    EXPECT_EQ(has(E, A), shape == 11);
  }
}

TEST(C1QuerPlot, DepthAndWidthAreDimensionedOutsideTheFigure)
{
  // The axis runs up the picture at x = 1000 (from y = 9000): the depth lies along y, the width
  // along x. Scaled lengths in internal units (a tenth of them on the picture): rectangle
  // 60 cm · 50 = 3000 deep, 30 · 50 = 1500 wide; HEB 200 turned (flange 20 cm across, height
  // 20 cm) 20 · 200 = 4000 both ways; HEA 200 19 · 200 = 3800 deep, 20 · 200 = 4000 wide; timber
  // 10/24 at 200: 4800 deep, 2000 wide.
  struct Case
  {
    const char* name;
    int bemetyp, shape, profile, axis;
    std::vector<std::pair<int, double>> values;
    double scale, d1, d2;
    int depth, width;  // scaled, internal units (ten to a picture unit)
  } cases[] = {
      {"rectangle with stirrup", 1, 11, 0, 1, {{1, 30}, {2, 60}}, 50, 4, 5, 3000, 1500},
      {"HEB 200 turned", 2, 3, 2, 2, {{10, 20}, {11, 20}, {12, 20}, {13, 1.5}, {14, 1.5}, {15, 0.9}}, 200, 0, 0, 4000, 4000},
      {"HEA 200", 2, 3, 2, 1, {{10, 20}, {11, 20}, {12, 19}, {13, 1.0}, {14, 1.0}, {15, 0.65}}, 200, 0, 0, 3800, 4000},
      {"KVH 10/24", 3, 1, 0, 1, {{1, 10}, {2, 24}}, 200, 0, 0, 4800, 2000},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.name);
    EmfPicture pic(1.0, 1.0, 1000, 1000);
    Prepare(pic);
    C1Quer q(81);
    q.Bemetyp = c.bemetyp;
    q.iQuer = c.shape;
    q.iProf = c.profile;
    q.ProfAchse = c.axis;
    for (const auto& v : c.values)
      q.SetW(v.first, v.second);
    q.d1 = c.d1;
    q.d2 = c.d2;
    ASSERT_EQ(q.PlotQuerschnitt(pic.plot.get(), c.scale, 1000, 9000, 1000, 1000, 0.0, 200, 1, 0, nullptr), 1);
    const std::vector<std::vector<POINT>> polygons = pic.Polygons();
    ASSERT_FALSE(polygons.empty());
    LONG left = polygons[0][0].x, right = left, top = polygons[0][0].y, bottom = top;
    for (const POINT& p : polygons[0])
    {
      left = std::min(left, p.x), right = std::max(right, p.x);
      top = std::min(top, p.y), bottom = std::max(bottom, p.y);
    }
    const LONG depth = c.depth / 10, width = c.width / 10;
    EXPECT_NEAR(bottom - top, depth, 2);
    EXPECT_NEAR(right - left, width, 2);
    int depthLines = 0, widthLines = 0;
    for (const EmfSegment& s : pic.Lines())
    {
      const LONG dx = std::abs(s.b.x - s.a.x), dy = std::abs(s.b.y - s.a.y);
      if (dx <= 1 && std::abs(dy - depth) <= 2)
      {
        ++depthLines;
        EXPECT_TRUE(s.a.x > right || s.a.x < left) << "depth line at x = " << s.a.x << " in " << left << " to " << right;
      }
      if (dy <= 1 && std::abs(dx - width) <= 2)
      {
        ++widthLines;
        EXPECT_TRUE(s.a.y > bottom || s.a.y < top) << "width line at y = " << s.a.y << " in " << top << " to " << bottom;
      }
    }
    EXPECT_EQ(depthLines, 1);
    EXPECT_EQ(widthLines, 1);
  }
}

TEST(C1QuerPlot, EveryFlangeHasItsThicknessAndEveryPartIsADrawingObject)
{
  // A welded I section (values in cm): upper flange 15 x 1.2, lower flange 20 x 2.0, height 30,
  // web 1.0; scale 100 internal units a cm, the axis up the picture at x = 1000 from y = 9000.
  // Along the axis from the lower side: lower flange 0 to 200, web 200 to 3000 - 120 = 2880,
  // upper flange 2880 to 3000, so y 8800 to 9000, 6120 to 8800 and 6000 to 6120; across it the
  // lower flange 2000 wide, the upper 1500 and the web 100, centred on the lower one.
  EmfPicture pic(1.0, 1.0, 1000, 1000);
  Prepare(pic);
  C1Quer q(81);
  q.Bemetyp = 2;
  q.iQuer = 3;
  q.iProf = 1;
  for (const auto& v : std::vector<std::pair<int, double>>{{10, 15}, {11, 20}, {12, 30}, {13, 1.2}, {14, 2.0}, {15, 1.0}})
    q.SetW(v.first, v.second);
  ASSERT_EQ(q.PlotQuerschnitt(pic.plot.get(), 100.0, 1000, 9000, 1000, 1000, 0.0, 200, 1, 0, nullptr), 1);
  struct Extent
  {
    LONG top, bottom, width;
  };
  std::map<int, Extent> parts;
  std::map<int, int> dimensions;
  for (POSITION at = pic.plot->GetZeichenObjList().GetHeadPosition(); at;)
  {
    const C1ZeichenObj* o = pic.plot->GetZeichenObjList().GetNext(at);
    if (o->iArt == 204)
      ++dimensions[o->iRow];
    if (o->iArt != 4)
      continue;
    LONG top = o->m_Rect.m_P[0].y, bottom = top, left = o->m_Rect.m_P[0].x, right = left;
    for (const CPoint& p : o->m_Rect.m_P)
    {
      top = std::min<LONG>(top, p.y), bottom = std::max<LONG>(bottom, p.y);
      left = std::min<LONG>(left, p.x), right = std::max<LONG>(right, p.x);
    }
    EXPECT_EQ(parts.count(o->iRow), 0u) << o->iRow;
    parts[o->iRow] = {top, bottom, right - left};
  }
  ASSERT_EQ(parts.size(), 3u);
  // the drawing objects hold hundredths of the internal unit
  const Extent expected[] = {{60, 61, 15}, {88, 90, 20}, {61, 88, 1}};
  for (int row = 1; row <= 3; ++row)
  {
    SCOPED_TRACE(row);
    EXPECT_NEAR(parts[row].top, expected[row - 1].top, 1);
    EXPECT_NEAR(parts[row].bottom, expected[row - 1].bottom, 1);
    EXPECT_NEAR(parts[row].width, expected[row - 1].width, 1);
  }
  // the dimension objects: height, width, the two "t=", "s=" and the upper flange's width
  for (int row = 1; row <= 6; ++row)
    EXPECT_EQ(dimensions[row], 1) << row;
  // both flanges labelled, each with its own thickness, the web with its own; the narrower upper
  // flange's width 150 mm dimensioned beside the section's 200 and its height 300 (the picture
  // is read once the plot is done)
  for (const char* t : {"t=12", "t=20", "s=10", "150", "200", "300"})
    EXPECT_TRUE(pic.HasText(t)) << t;
}
