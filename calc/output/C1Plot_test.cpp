/*
 * Checks the scaling, GDI table, primitives and bitmap drawing of C1Plot on a throwaway device
 * context. Each test builds a NullDC and then a plot on it, so the context outlives the plot. Most
 * plots run with drawing off, where calls still update the bounding box, position, GDI entries and
 * stacks that the tests read back; drawing is switched on where device sizes or bitmap output
 * matter. Expected numbers follow from the usual 10 x 10 world on 1000 x 1000 pixels: 10000
 * internal units per world unit and 100 per pixel.
 */
#include "C1Plot.h"

#include "C1Exception.h"
#include "plot_test_support.h"

#include <gtest/gtest.h>

#include <winapi_layer.h>

#include <cmath>
#include <functional>
#include <memory>

namespace
{
// The result of one scaling: picture extent, scale and the two units (internal units).
struct ScaleCase
{
  // A zero side is derived from the other one and the pixel ratio, as in the third case below.
  double W, H;
  int w, h;
  // Values of zero or less select the defaults, 4 for text and 1 for lines.
  double textFactor, lineFactor;
  int width, height;
  double scale;
  int textUnit, lineUnit;
};

// With tf and lf left at 0 the plot takes its default unit factors, and draw = 0 keeps it from
// drawing.
std::unique_ptr<C1Plot> Plot(CDC& dc, double W, double H, int w, int h, double tf = 0, double lf = 0, int draw = 0)
{
  return std::make_unique<C1Plot>(&dc, W, H, w, h, 1.0, tf, lf, draw);
}

// Runs f and compares place and text exactly. A missing exception is a non-fatal failure, so the
// calling test goes on; an exception of another type is not caught here.
void ExpectThrows(const std::function<void()>& f, const char* place, const char* text)
{
  try
  {
    f();
    ADD_FAILURE() << "no exception for " << text;
  }
  catch (const C1Exception& e)
  {
    EXPECT_STREQ(e.m_sText, text);
    EXPECT_STREQ(e.m_sPlace, place);
    EXPECT_EQ(e.m_iCode, -1); // category "debug": an internal error
  }
}
}

TEST(C1PlotInit, ScalingTable)
{
  // First case: 10/500 is larger than 10/1000, so height governs. Its 500 pixels span 100000
  // internal units, 200 per pixel, which gives a text unit of 4 * 200 = 800 and a line unit of
  // 200. A line factor of 0.7 gives 140.
  NullDC out;
  // By hand: the side with the larger world-per-device ratio governs and spans 1000 device
  // units; the units are factor device pixels of that side in internal units.
  const ScaleCase cases[] = {
      {10, 10, 1000, 500, 0, 0, 200000, 100000, 0.01, 800, 200},    // height governs, default factors
      {10, 5, 1000, 1000, 0, 0, 100000, 100000, 0.01, 400, 100},    // width governs
      {0, 5, 400, 300, 0, 0, 66666, 49999, 1000.0 / 66666, 666, 166}, // W = 400 * 5 / 300, width governs
      {10, 10, 1000, 500, 4.0, 0.7, 200000, 100000, 0.01, 800, 140}, // the front end's factors
      {10, 10, 1000, 500, -1, -2, 200000, 100000, 0.01, 800, 200},  // factors <= 0 become 4 and 1
  };
  for (const ScaleCase& c : cases)
  {
    auto p = Plot(out.dc, c.W, c.H, c.w, c.h, c.textFactor, c.lineFactor);
    SCOPED_TRACE(testing::Message() << c.W << " x " << c.H << " on " << c.w << " x " << c.h);
    EXPECT_EQ(p->GetWidth(), c.width);
    EXPECT_EQ(p->GetHeight(), c.height);
    EXPECT_DOUBLE_EQ(p->GetScale(), c.scale);
    EXPECT_EQ(p->GetTextUnit(), c.textUnit);
    EXPECT_EQ(p->GetLineUnit(), c.lineUnit);
  }
}

TEST(C1PlotInit, NullDeviceContextIsRefusedAndChangesNothing)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 500);
  EXPECT_EQ(p->GetInitCount(), 0);
  EXPECT_EQ(p->Init(nullptr, 1, 1, 100, 100, 1, 0, 0, 0), 0);
  // A CDC object without a handle is refused just like a null pointer.
  CDC empty;
  EXPECT_EQ(p->Init(&empty, 1, 1, 100, 100, 1, 0, 0, 0), 0);
  EXPECT_EQ(p->GetInitCount(), 0);
  EXPECT_EQ(p->GetWidth(), 200000);
  // Sizes with nothing to scale by are refused as well instead of dividing by zero.
  EXPECT_EQ(p->Init(&out.dc, 0, 0, 100, 100, 1, 0, 0, 0), 0);
  EXPECT_EQ(p->Init(&out.dc, 10, 10, 0, 0, 1, 0, 0, 0), 0);
  // Only a successful Init raises the count; the one done by the constructor left it at 0.
  EXPECT_EQ(p->Init(&out.dc, 20, 10, 1000, 500, 1, 0, 0, 0), 1);
  EXPECT_EQ(p->GetInitCount(), 1);
  EXPECT_EQ(p->GetWidth(), 200000);
}

TEST(C1PlotGdi, FontsOfNearlyEqualAnglesShareOneEntryAnd180IsMadeAt0)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000, 0, 0, 1);
  CFont* a = p->SelectFont(1000, 45.0, 0, 0);
  CFont* b = p->SelectFont(1000, 45.00001, 0, 0);
  EXPECT_EQ(a, b);
  EXPECT_EQ(p->GetGdiCount(), 1);
  LOGFONTA lf{};
  a->GetLogFont(&lf);
  // LOGFONT angles are in tenths of a degree, so 45° reads 450.
  EXPECT_EQ(lf.lfEscapement, 450);
  EXPECT_EQ(lf.lfOrientation, 450);
  EXPECT_EQ(lf.lfHeight, 10); // 1000 internal units at scale 0.01
  EXPECT_STREQ(lf.lfFaceName, "Arial");
  CFont* c = p->SelectFont(1000, 180.0, 1, 0);
  c->GetLogFont(&lf);
  EXPECT_EQ(lf.lfEscapement, 0);
  EXPECT_EQ(lf.lfWeight, 700);
  EXPECT_EQ(p->GetGdiEntry(1).angle, 0.0);
  // The 180° font is the 0° one.
  EXPECT_EQ(p->SelectFont(1000, 0.0, 1, 0), c);
}

TEST(C1PlotGdi, NullStockPenYieldsTheWhitePen)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  // NULL_PEN is replaced by WHITE_PEN, and the entry stores the replacement. The repeated request
  // must match that entry, or the count would grow to 2.
  CPen* pen = p->SelectStockPen2(NULL_PEN);
  EXPECT_EQ(pen->m_hObject, GetStockObject(WHITE_PEN));
  EXPECT_EQ(p->GetGdiEntry(0).stockIndex, WHITE_PEN);
  EXPECT_EQ(p->SelectStockPen2(NULL_PEN), pen);
  EXPECT_EQ(p->GetGdiCount(), 1);
}

TEST(C1PlotGdi, TheFirstPenPushedStaysSelected)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  CPen* first = p->SelectPen(100, 0, 0, 1);
  // The stack top is an index, so 0 means one pen is left. Popping that one returns null and
  // leaves it selected; later pops return the pen that becomes current.
  EXPECT_EQ(p->PopPen(), nullptr);
  EXPECT_EQ(p->GetCurrentPen(), first);
  CPen* second = p->SelectPen(200, 0, 0, 1);
  EXPECT_NE(second, first);
  EXPECT_EQ(p->PopPen(), first);
  EXPECT_EQ(p->GetCurrentPen(), first);
  EXPECT_EQ(p->GetPenStackTop(), 0);
}

TEST(C1PlotGdi, ExhaustedTableAndStacksAreRefused)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  // A thousand different widths fill the table and the pen stack together. This needs drawing off:
  // at scale 0.01 with drawing on, widths 1 to 1000 would collapse into a few device widths.
  for (int i = 0; i < MAX_GDI; ++i)
    p->SelectPen(i + 1, -1, 0, 1);
  EXPECT_EQ(p->GetGdiCount(), 1000);
  // Width 5000 has no entry yet, so the full table is reported although the pen stack is full too.
  ExpectThrows([&] { p->SelectPen(5000, -1, 0, 1); }, "C1Plot::SelectPen", "nGDI>=MAX_GDI-1");
  ExpectThrows([&] { p->SelectBrush(-1, RGB(1, 2, 3), nullptr); }, "C1Plot::SelectBrush", "nGDIk>=MAX_GDI-1");
  ExpectThrows([&] { p->SelectFont(100, 0, 0, 0); }, "C1Plot::SelectFont", "nGDI>=MAX_GDI-1");
  ExpectThrows([&] { p->SelectStockBrush(NULL_BRUSH); }, "C1Plot::SelectStockBrush", "nGDI>=MAX_GDI-1");
  ExpectThrows([&] { p->SelectStockPen2(BLACK_PEN); }, "C1Plot::SelectStockPen2", "nGDI>=MAX_GDI-1");
  // A pen of the table still fits the table, but not the full stack; nothing changes.
  const CPen* current = p->GetCurrentPen();
  ExpectThrows([&] { p->SelectPen(7, -1, 0, 1); }, "C1Plot::SelectPen", "iPenStack>=MAX_GDI");
  EXPECT_EQ(p->GetCurrentPen(), current);
  EXPECT_EQ(p->GetPenStackTop(), 999);
  EXPECT_EQ(p->GetGdiCount(), 1000);
}

TEST(C1PlotGdi, StackOverflowOfOneSharedEntry)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  // Equal requests reuse one entry but still push each time, so the stack fills while the table
  // stays nearly empty.
  for (int i = 0; i < MAX_GDI; ++i)
    p->SelectPen(100, 0, 0, 1);
  ExpectThrows([&] { p->SelectPen(100, 0, 0, 1); }, "C1Plot::SelectPen", "iPenStack>=MAX_GDI");
  for (int i = 0; i < MAX_GDI; ++i)
    p->SelectFont(100, 0, 0, 0);
  ExpectThrows([&] { p->SelectFont(100, 0, 0, 0); }, "C1Plot::SelectFont", "iFontStack>=MAX_GDI");
  for (int i = 0; i < MAX_GDI; ++i)
    p->SelectFillBrush(1);
  // The place is SelectBrush because the fill brush is selected through it.
  ExpectThrows([&] { p->SelectFillBrush(1); }, "C1Plot::SelectBrush", "iBrushStack>=MAX_GDI");
  ExpectThrows([&] { p->SelectStockBrush(NULL_BRUSH); }, "C1Plot::SelectStockBrush", "iBrushStack>=MAX_GDI");
  ExpectThrows([&] { p->SelectStockPen2(BLACK_PEN); }, "C1Plot::SelectStockPen2", "iPenStack>=MAX_GDI");
  // One pen, one font and one brush; the refused stock objects left no entry behind.
  EXPECT_EQ(p->GetGdiCount(), 3);
}

TEST(C1PlotGdi, PensAreMatchedByInternalWidthWhenNotDrawingAndByDeviceWidthWhenDrawing)
{
  NullDC out;
  auto off = Plot(out.dc, 10, 10, 1000, 1000);
  off->SelectPen(150, 0, 0, 1);
  off->SelectPen(199, 0, 0, 1);
  EXPECT_EQ(off->GetGdiCount(), 2);
  EXPECT_EQ(off->GetGdiEntry(0).width, 150);
  auto on = Plot(out.dc, 10, 10, 1000, 1000, 0, 0, 1);
  on->SelectPen(150, 0, 0, 1);
  // 1.5 and 1.99 device units are both cut to 1, not rounded.
  on->SelectPen(199, 0, 0, 1); // both one device unit at scale 0.01
  EXPECT_EQ(on->GetGdiCount(), 1);
  EXPECT_EQ(on->GetGdiEntry(0).width, 1);
}

TEST(C1PlotGdi, ColourIndexTakesTheColourTable)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  // Index 9 overrides the RGB value passed along, while 16 below lies outside the colour table and
  // lets the RGB value through. Entries are numbered in order of creation, which the indices below
  // rely on.
  p->SelectPen(1, 9, RGB(1, 2, 3), 1);
  EXPECT_EQ(p->GetGdiEntry(0).colour, p->GetColour(9));
  p->SelectPen(1, 16, RGB(1, 2, 3), 0);
  EXPECT_EQ(p->GetGdiEntry(1).colour, RGB(1, 2, 3));
  EXPECT_EQ(p->GetGdiEntry(1).solid, 0);
  p->SelectFillBrush(1);
  p->SelectFillBrush(2);
  EXPECT_EQ(p->GetGdiEntry(2).colour, p->GetColour(8));
  EXPECT_EQ(p->GetGdiEntry(3).colour, p->GetColour(14));
  p->SelectLinePen(1, 0, 1);
  EXPECT_EQ(p->GetGdiEntry(4).width, p->GetLineUnit());
}

TEST(C1PlotPrimitives, LineToWithoutDrawingWidensTheBoxAndMoves)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  // The empty box is inside out, so the first point added sets all four sides.
  EXPECT_EQ(p->GetBoundingBox(), CRect(100000, 100000, -100000, -100000));
  p->MoveTo(100, 200);
  EXPECT_EQ(p->GetBoundingBox(), CRect(100000, 100000, -100000, -100000));
  p->LineTo(300, -50);
  EXPECT_EQ(p->GetPosition(), CPoint(300, -50));
  // Only the end point of a line enters the box; the start at (100, 200) does not.
  EXPECT_EQ(p->GetBoundingBox(), CRect(300, -50, 300, -50));
  p->Dot(-10, 400);
  // Just (-9, 401) is added, one unit beyond the dot's own position in both directions.
  EXPECT_EQ(p->GetBoundingBox(), CRect(-9, -50, 300, 401));
  p->MoveToWorld(1.0, 2.0);
  EXPECT_EQ(p->GetPosition(), CPoint(10000, 20000));
}

TEST(C1PlotPrimitives, FrameIsTheBoundingBoxGrownAboutItsCentre)
{
  NullDC out;
  auto p = Plot(out.dc, 10, 10, 1000, 1000);
  p->Rectangle(0, 0, 1000, 500);
  p->DrawFrame(1.0);
  EXPECT_EQ(p->GetBoundingBox(), CRect(0, 0, 1000, 500));
  p->DrawFrame(1.2); // 20 % wider and higher: 100 and 50 on each side
  EXPECT_EQ(p->GetBoundingBox(), CRect(-100, -50, 1100, 550));
  // The first pen and brush pushed cannot be popped, so balanced drawing rests at index 0.
  EXPECT_EQ(p->GetPenStackTop(), 0);
  EXPECT_EQ(p->GetBrushStackTop(), 0);
}

TEST(C1PlotPrimitives, BorderAddsMarginsOfThePictureSize)
{
  NullDC out;
  auto p = Plot(out.dc, 1, 1, 100, 100); // picture 10000 x 10000 internal
  p->Rectangle(0, 0, 1000, 500);
  p->DrawBorder(1.1, 1.25, 1.3, 1.0);
  // Margins are shares of the picture, not of the box: 0.1, 0.25 and 0.3 of 10000 give 1000 at the
  // left, 2500 at the larger y and 3000 at the right. The last factor, 1.0, adds nothing at the
  // smaller y.
  EXPECT_EQ(p->GetBoundingBox(), CRect(-1000, 0, 1000 + 3000, 500 + 2500));
}

TEST(C1PlotBitmaps, SupportKindsNameTheirBitmap)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  ASSERT_TRUE(p.GetBitmapLibrary() != 0) << "libJaspen.so in the lib folder";
  p.recordOnly = true;
  EXPECT_EQ(p.DrawAuflager(0, 0, 0, 10, 10), 0);
  EXPECT_EQ(p.DrawAuflager(3, 0, 0, 10, 10), 1);
  // Kind 0 returned before asking for a bitmap, so only kind 3 is recorded.
  EXPECT_EQ(p.asked, std::vector<std::string>{"BITMAP_AUFL3"});
  p.DropBitmapLibrary();
  EXPECT_EQ(p.DrawAuflager(3, 0, 0, 10, 10), 0);
}

// Every plot of the process uses the one handle of the bitmap library: it is loaded once, not
// for each plot.
TEST(C1PlotBitmaps, PlotsShareOneLoadOfTheLibrary)
{
  NullDC out;
  FixedPlot first(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  // Counted after the first plot exists, so any load made by the later plots would show up as a
  // difference.
  const int loads = OstrelLoadLibraryCount("Jaspen.dll");
  for (int i = 0; i < 3; ++i) {
    FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
    EXPECT_EQ(p.GetBitmapLibrary(), first.GetBitmapLibrary());
  }
  EXPECT_EQ(OstrelLoadLibraryCount("Jaspen.dll"), loads);
  EXPECT_NE(GetModuleHandleA("Jaspen.dll"), 0u);
}

TEST(C1PlotBitmaps, DrawnWithTheLibraryAndRefusedWithoutIt)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 1);
  // Leading blanks in the name are ignored. The outline is kept in device units: 1000 * 0.01 = 10.
  EXPECT_TRUE(p.DrawBitmap("  BITMAP_AUFL101", 1000, 2000, 3000, 4000));
  EXPECT_EQ(p.m_LastBitmap.m_P[0], CPoint(10, 20));
  EXPECT_EQ(p.m_LastBitmap.m_P[2], CPoint(30, 40));
  EXPECT_FALSE(p.DrawBitmap("BITMAP_NONE", 0, 0, 500, 500));
  EXPECT_FALSE(p.DrawBitmap("", 0, 0, 500, 500));
  p.DropBitmapLibrary();
  EXPECT_FALSE(p.DrawBitmap("BITMAP_AUFL101", 0, 0, 500, 500));
  // The refused calls would have put this corner at (0, 0).
  EXPECT_EQ(p.m_LastBitmap.m_P[0], CPoint(10, 20)); // unchanged
  // Without drawing only the outline is kept.
  FixedPlot off(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 0);
  off.DropBitmapLibrary();
  // This succeeds even without the library, because no bitmap is needed when not drawing.
  EXPECT_TRUE(off.DrawBitmap("BITMAP_AUFL101", 0, 0, 500, 500));
  EXPECT_EQ(off.m_LastBitmap.m_P[2], CPoint(5, 5));
}

TEST(C1PlotBitmaps, PatternsComeFromTheLibrary)
{
  NullDC out;
  FixedPlot p(&out.dc, 10, 10, 1000, 1000, 1.0, 0, 0, 1);
  // The caller owns the bitmap that LoadPattern returns.
  std::unique_ptr<CBitmap> pattern(p.LoadPattern("  BITMAP_BRUSH_HOLZ"));
  ASSERT_NE(pattern, nullptr);
  BITMAP bm{};
  pattern->GetBitmap(&bm);
  EXPECT_EQ(bm.bmWidth, 8);
  CBrush* brush = p.SelectBrush(-1, 0, pattern.get());
  ASSERT_NE(brush, nullptr);
  // Brushes are matched by the bitmap pointer, so the same pattern yields the same brush while
  // being pushed again.
  EXPECT_EQ(p.SelectBrush(-1, 0, pattern.get()), brush);
  p.PopBrush();
  p.PopBrush();
  EXPECT_EQ(p.LoadPattern(""), nullptr);
  EXPECT_EQ(p.LoadPattern("BITMAP_NONE"), nullptr);
}
