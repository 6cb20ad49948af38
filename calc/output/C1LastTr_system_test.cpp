// Tests of the member line of a plot slot: support bitmaps by node kinds, texts, bedding springs and
// node dimensions.
#include "C1LastTr.h"

#include "C1Plot.h"
#include "C1Plot_symbols_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{
// Records every bitmap asked for with its box (internal units) and draws nothing.
class BoxPlot : public FixedPlot
{
public:
  using FixedPlot::FixedPlot;
  struct Asked
  {
    std::string name;
    RECT box;
  };
  bool DrawBitmap(const CString& sName, int l, int t, int r, int b) override
  {
    boxes.push_back(Asked{static_cast<const char*>(sName), RECT{l, t, r, b}});
    return true;
  }
  int Count(const std::string& name) const
  {
    return static_cast<int>(std::count_if(boxes.begin(), boxes.end(), [&](const Asked& a) { return a.name == name; }));
  }
  std::vector<Asked> boxes;
};

// A picture of 10 m x 10 m: 100000 internal units square; symbols s = 0.03 * 100000 = 3000.
struct Slot
{
  NullDC dc;
  BoxPlot plot{&dc.dc, 10.0, 10.0, 1000, 1000, 1.0, 4.0, 1.0, 1};
  C1LastTr tr;
  Slot()
  {
    tr.m_pPlot = &plot;
    tr.m_dL = 8.0;
  }
  void Node(int i, double x, int t, int r, int g)
  {
    Knotensatz k;
    k.x = x, k.iTrans = t, k.iRot = r, k.iDritt = g;
    tr.SetKnoten(i, k);
    tr.m_nKnoten = std::max(tr.m_nKnoten, i);
  }
};

bool Same(const RECT& a, const RECT& b)
{
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}
}

TEST(C1LastTrSystem, SupportBitmapsByNodeKinds)
{
  // Node 2 of three at (50000, 50000); w = h = 3000 (6000 on a vertical member).
  struct Case
  {
    int mode, orientation, t, r, g, node;
    const char* name;
    RECT box;
  } cases[] = {
      {1, 1, 1, 0, 1, 2, "BITMAP_AUFL101", {48500, 50000, 51500, 53000}},
      {1, 2, 1, 0, 1, 2, "BITMAP_AUFL101", {47000, 50000, 53000, 56000}},  // 201 becomes 101
      {1, 1, 1, 0, 0, 2, "BITMAP_AUFL102", {48500, 50000, 51500, 53000}},
      {1, 2, 1, 0, 0, 2, "BITMAP_AUFL202", {50000, 47000, 56000, 53000}},
      {1, 1, 0, 0, 1, 2, "BITMAP_AUFL102", {48500, 50000, 51500, 53000}},  // free node, third kind 1
      {1, 2, 0, 0, 1, 2, "BITMAP_AUFL102", {47000, 50000, 53000, 56000}},
      {1, 1, 1, 1, 1, 1, "BITMAP_AUFL103", {47000, 48500, 50000, 51500}},  // moved (-w/2, -h/2)
      {2, 1, 1, 1, 1, 1, "BITMAP_AUFL103", {47000, 48500, 50000, 51500}},
      {2, 1, 1, 1, 1, 3, "BITMAP_AUFL104", {50000, 48500, 53000, 51500}},  // moved (+w/2, -h/2)
      {2, 1, 1, 1, 0, 1, "BITMAP_AUFL105", {47000, 48500, 50000, 51500}},
      {2, 1, 1, 1, 1, 2, "BITMAP_AUFL107", {48500, 50000, 51500, 53000}},
      {2, 1, 1, 3, 0, 2, "BITMAP_AUFL108", {48500, 50000, 51500, 53000}},  // fixity counts as spring
      {2, 1, 2, 0, 1, 2, "BITMAP_AUFL151", {48500, 50000, 51500, 53000}},  // spring support: + 50
      {2, 2, 1, 1, 1, 1, "BITMAP_AUFL203", {45500, 45500, 54500, 54500}},  // 1.5 w x 1.5 h centred
  };
  for (const Case& c : cases)
  {
    Slot s;
    s.tr.m_iModus = c.mode;
    s.tr.m_iOrientierung = c.orientation;
    for (int i = 1; i <= 3; ++i)
      s.Node(i, 4.0 * (i - 1), 1, 0, 1);
    s.Node(c.node, 4.0 * (c.node - 1), c.t, c.r, c.g);
    const int size = c.orientation == 2 ? 6000 : 3000;
    EXPECT_EQ(s.tr.PlotAuflager(c.node, 50000, 50000, size, size, 400, 10), 1);
    ASSERT_EQ(s.plot.boxes.size(), 1u) << c.name;
    EXPECT_EQ(s.plot.boxes[0].name, c.name);
    EXPECT_TRUE(Same(s.plot.boxes[0].box, c.box)) << c.name << " " << s.plot.boxes[0].box.left << " "
                                                  << s.plot.boxes[0].box.top << " " << s.plot.boxes[0].box.right << " "
                                                  << s.plot.boxes[0].box.bottom;
  }
}

TEST(C1LastTrSystem, NothingForModeBelowOneOrNodeOutOfRange)
{
  Slot s;
  s.Node(1, 0.0, 1, 0, 1);
  s.tr.m_iModus = 0;
  EXPECT_EQ(s.tr.PlotAuflager(1, 0, 0, 10, 10, 1, 1), 1);
  s.tr.m_iModus = 1;
  EXPECT_EQ(s.tr.PlotAuflager(0, 0, 0, 10, 10, 1, 1), 1);
  EXPECT_EQ(s.tr.PlotAuflager(100, 0, 0, 10, 10, 1, 1), 1);
  EXPECT_TRUE(s.plot.boxes.empty());
}

TEST(C1LastTrSystem, FrameNodeDrawsItsStubsAndTheirEnds)
{
  Slot s;
  s.tr.m_iModus = 2;
  Knotensatz k;
  k.x = 4.0, k.iTrans = 1, k.iRot = 4, k.iDritt = 1;
  k.dStielOben = 3.0, k.dStielUnten = 2.5, k.bUntenFest = 1;
  s.tr.SetKnoten(1, k);
  s.tr.m_nKnoten = 1;
  EXPECT_DOUBLE_EQ(s.tr.m_dMaxStielOben, 3.0);
  int x1 = 10000, y1 = 50000, x2 = 90000, y2 = 50000;
  s.tr.PlotSystemLinie(0, 1.0, 1.0, 400, 10, x1, y1, x2, y2);
  EXPECT_EQ(s.tr.m_iStielOben, 10000); // 0.1 H
  EXPECT_EQ(s.plot.Count("BITMAP_AUFL109"), 1);
  EXPECT_EQ(s.plot.Count("BITMAP_AUFL112"), 1);
  EXPECT_EQ(s.plot.Count("BITMAP_SCHNITTH"), 2);
  // the upper end symbol sits on top of the upper stub: (x - w/2, top - h) to (x + w/2, top)
  for (const auto& a : s.plot.boxes)
  {
    if (a.name == "BITMAP_AUFL109")
    {
      EXPECT_TRUE(Same(a.box, RECT{48500, 37000, 51500, 40000}));
    }
  }
}

TEST(C1LastTrSystem, SettersRefuseOutsideTheirRanges)
{
  C1LastTr tr;
  tr.m_dL = 5.0;
  Knotensatz k;
  EXPECT_EQ(tr.SetKnoten(0, k), 0);
  EXPECT_EQ(tr.SetKnoten(100, k), 0);
  EXPECT_EQ(tr.SetKnoten(99, k), 1);
  EXPECT_EQ(tr.AddBettung(-0.1, 1.0, 10.0), 0);
  EXPECT_EQ(tr.AddBettung(4.5, 1.0, 10.0), 0);
  EXPECT_EQ(tr.AddBettung(4.0, 1.0, 10.0), 1);
  EXPECT_EQ(tr.AddGelenk(-0.1), 0);
  EXPECT_EQ(tr.AddGelenk(5.1), 0);
  for (int i = 0; i < 99; ++i)
    EXPECT_EQ(tr.AddGelenk(2.5), 1);
  EXPECT_EQ(tr.AddGelenk(2.5), 0);
  EXPECT_EQ(tr.GetKnotenName(0), "");
  EXPECT_EQ(tr.GetKnotenTrans(100), 0);
  EXPECT_DOUBLE_EQ(tr.GetKnotenX(-1), 0.0);
}

TEST(C1LastTrSystem, SlotDefaults)
{
  C1LastTr tr;
  EXPECT_EQ(tr.m_iOrientierung, 1);
  EXPECT_EQ(tr.m_iModus, 1);
  EXPECT_DOUBLE_EQ(tr.m_dRand, 0.1);
  EXPECT_EQ(tr.m_nKnoten, 0);
  EXPECT_EQ(tr.m_nGelenke, 0);
  EXPECT_EQ(tr.m_nBettung, 0);
  EXPECT_EQ(tr.m_nQuer, 0);
  EXPECT_EQ(tr.GetMaxLastfall(), 0);
  tr.AddTrapezLast(7, 0, 0.0, 1.0, 1.0, 1.0, "", 1);
  tr.AddEinzelLast(3, 0, 0.5, 1.0, "", 1);
  EXPECT_EQ(tr.GetMaxLastfall(), 7);
  tr.RemoveLf(7);
  EXPECT_EQ(tr.GetMaxLastfall(), 3);
  tr.RemoveAll();
  EXPECT_EQ(tr.GetMaxLastfall(), 0);
}

// ---- the whole figure on a metafile ------------------------------------------------------------

namespace
{
// 10 m x 10 m on 1000 device units: 100 internal units a device unit; texts 10 high, 10 a
// character (internal units of the measuring stand-in).
struct Figure
{
  EmfPicture pic{10.0, 10.0, 1000, 1000};
  C1LastTr tr;
  int x1 = 10000, y1 = 50000, x2 = 90000, y2 = 50000;
  Figure()
  {
    pic.plot->charWidth = 300;
    pic.plot->textHeight = 400;
    SelectBase(*pic.plot);
    tr.m_pPlot = pic.plot.get();
    tr.m_dL = 8.0;
  }
  void Node(int i, double x, int t, int r, int g, double cz = 0.0, double cm = 0.0)
  {
    Knotensatz k;
    k.x = x, k.iTrans = t, k.iRot = r, k.iDritt = g, k.cz = cz, k.cm = cm;
    k.Name.Format("%d", i);
    tr.SetKnoten(i, k);
    tr.m_nKnoten = std::max(tr.m_nKnoten, i);
  }
  void Draw() { tr.PlotSystemLinie(0, 1.0, 1.0, 400, 10, x1, y1, x2, y2); }
  // lines longer than the one-unit marks
  std::vector<EmfSegment> Long()
  {
    std::vector<EmfSegment> out;
    for (const EmfSegment& s : pic.Lines())
      if (std::abs(s.a.x - s.b.x) > 1 || std::abs(s.a.y - s.b.y) > 1)
        out.push_back(s);
    return out;
  }
};
}

TEST(C1LastTrSystem, ModeZeroDrawsOnlyTheLineAndModeMinusOneNothing)
{
  {
    Figure f;
    f.Node(1, 0.0, 1, 0, 1);
    f.Node(2, 8.0, 1, 0, 1);
    f.tr.m_iModus = 0;
    f.Draw();
    EXPECT_TRUE(f.pic.plot->asked.empty());
    const auto lines = f.Long();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_TRUE(f.pic.HasLine(POINT{100, 500}, POINT{900, 500}));
    EXPECT_EQ(f.pic.Count(EMR_STRETCHDIBITS), 0);
  }
  {
    Figure f;
    f.Node(1, 0.0, 1, 0, 1);
    f.tr.m_iModus = -1;
    f.Draw();
    EXPECT_TRUE(f.Long().empty());
    // the two extent marks only
    EXPECT_EQ(f.pic.Lines().size(), 2u);
  }
}

TEST(C1LastTrSystem, SpringAndFixityTexts)
{
  Figure f;
  f.tr.m_iModus = 2;
  f.Node(1, 0.0, 2, 3, 1, 1500.0, 50.0);  // "Einspanngrad=50 %" and "CZ=1500"
  f.Node(2, 4.0, 2, 2, 1, 0.05, 0.05);    // nothing: cz and cm at most 0.1
  f.Node(3, 8.0, 1, 3, 1, 0.0, 1.0);      // fixity of 1.0: nothing
  f.Draw();
  EXPECT_TRUE(f.pic.HasText("Einspanngrad=50 %"));
  EXPECT_TRUE(f.pic.HasText("CZ=1500"));
  for (const std::string& t : f.pic.Texts())
  {
    EXPECT_NE(t, "CZ=0");
    EXPECT_NE(t, "CM=1");
    EXPECT_NE(t, "Einspanngrad=1 %");
  }
}

TEST(C1LastTrSystem, NodeDimensionsSpanOnlyForTwoNodesOverallFromThree)
{
  {
    Figure f;
    f.tr.m_iModus = 2;
    f.Node(1, 0.0, 1, 0, 1);
    f.Node(2, 8.0, 1, 0, 0);
    f.Draw();
    const auto texts = f.pic.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "8.00"), 1);
  }
  {
    Figure f;
    f.tr.m_iModus = 2;
    f.Node(1, 0.0, 1, 0, 1);
    f.Node(2, 3.0, 1, 0, 0);
    f.Node(3, 8.0, 1, 0, 0);
    f.Draw();
    EXPECT_TRUE(f.pic.HasText("3.00"));
    EXPECT_TRUE(f.pic.HasText("5.00"));
    EXPECT_TRUE(f.pic.HasText("8.00"));
    // the bottom point is the end of the overall dimension, below the member
    EXPECT_EQ(f.tr.m_iUntenX, 90000);
    EXPECT_GT(f.tr.m_iUntenY, 50000);
  }
}

TEST(C1LastTrSystem, BeddingSpringsFollowTheModulus)
{
  // Stretch 0..4 m: xs = 10000, xe = 50000, bitmap side b = 0.02 W = 2000. With the largest
  // modulus the spacing is 0.015 W = 1500: x = 10100 + 1500 k <= xe - b = 48000 for k = 0..25.
  {
    Figure f;
    f.tr.m_iModus = 2;
    f.Node(1, 0.0, 1, 0, 1);
    f.Node(2, 8.0, 1, 0, 0);
    EXPECT_EQ(f.tr.AddBettung(0.0, 4.0, 500.0), 1);
    f.Draw();
    const auto& asked = f.pic.plot->asked;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "BITMAP_ELBA_FEDER"), 26);
    EXPECT_TRUE(f.pic.HasText("c=500"));
  }
  {
    Figure f;
    f.tr.m_iModus = 2;
    f.Node(1, 0.0, 1, 0, 1);
    f.Node(2, 8.0, 1, 0, 0);
    EXPECT_EQ(f.tr.AddBettung(0.0, 4.0, 0.0), 1);
    f.Draw();
    const auto& asked = f.pic.plot->asked;
    EXPECT_EQ(std::count(asked.begin(), asked.end(), "BITMAP_ELBA_FEDER"), 1);
  }
}

TEST(C1LastTrSystem, StandardPositionOfFlagOne)
{
  // rx = ry = 0.5: a horizontal member from (0, 0) to (W, 0).
  Figure f;
  f.tr.m_iModus = 0;
  f.Draw();
  int a = 5, b = 5, c = 5, d = 5;
  f.tr.PlotSystemLinie(1, 1.0, 1.0, 400, 10, a, b, c, d);
  EXPECT_EQ(a, 0);
  EXPECT_EQ(b, 0);
  EXPECT_EQ(c, 100000);
  EXPECT_EQ(d, 0);
  // sx = 3, sy = 1: rx = 0.75, ry = 0.3 (raised); y0 = int(-(0.3 - 0.75) * 0.5 H) = 22500
  f.tr.PlotSystemLinie(1, 3.0, 1.0, 400, 10, a, b, c, d);
  EXPECT_EQ(b, 22500);
}
