// Tests of the plot front end: pictures, slots, loads and lines, and the member redrawn over a
// diagram.
#include "plot_frontend.h"

#include "C1LastTr.h"
#include "C1Plot.h"
#include "ZustandsLinie.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <string>
#include <vector>

namespace
{
std::vector<std::string> g_calls;
std::vector<unsigned char> g_last;

int RecMetafile(HENHMETAFILE mf, double w, double h)
{
  g_calls.push_back("6 " + std::to_string(static_cast<int>(w * 10)) + " " + std::to_string(static_cast<int>(h * 10)));
  const UINT n = GetEnhMetaFileBits(mf, 0, nullptr);
  g_last.assign(n, 0);
  if (n)
    GetEnhMetaFileBits(mf, n, g_last.data());
  return 1;
}
int RecPicture(const char* file, int, double, double)
{
  g_calls.push_back(std::string("9 ") + file);
  return 1;
}
int RecPictureFile(const char* file, int, double, double)
{
  g_calls.push_back(std::string("19 ") + file);
  return 1;
}
const SPlotGenerator kRecorder = {RecMetafile, RecPicture, RecPictureFile};

std::int32_t I32(const std::vector<unsigned char>& b, std::size_t at)
{
  std::int32_t v;
  std::memcpy(&v, b.data() + at, 4);
  return v;
}

struct Segment
{
  POINT a, b;
};

std::vector<Segment> LinesOf(const std::vector<unsigned char>& b)
{
  std::vector<Segment> out;
  POINT at{0, 0};
  for (std::size_t i = 0; i + 8 <= b.size();)
  {
    const std::uint32_t type = static_cast<std::uint32_t>(I32(b, i)), size = static_cast<std::uint32_t>(I32(b, i + 4));
    if (size < 8)
      break;
    if (type == EMR_MOVETOEX)
      at = POINT{I32(b, i + 8), I32(b, i + 12)};
    else if (type == EMR_LINETO)
    {
      const POINT to{I32(b, i + 8), I32(b, i + 12)};
      out.push_back(Segment{at, to});
      at = to;
    }
    i += size;
  }
  return out;
}

class FrontEnd : public testing::Test
{
protected:
  void SetUp() override
  {
    SetPlotGenerator(&kRecorder);
    g_calls.clear();
    g_last.clear();
  }
  void TearDown() override
  {
    PlotFreeAll();
    SetPlotGenerator(nullptr);
  }
  // 10 m x 10 m on 100 mm: 100000 internal units, 1000 device units.
  void Init(int n, int createFile, const char* name = "p")
  {
    PlotInit(n, 4.0, 0.7, "", 10.0, 10.0, 100, 100, 0, createFile, 0, name);
  }
};
}

TEST_F(FrontEnd, CloseWithoutPictureFileInsertsNothing)
{
  Init(2, 0);
  EXPECT_NE(PlotGetEngine(), nullptr);
  EXPECT_TRUE(PlotGetFileName().IsEmpty());
  EXPECT_EQ(PlotClose(1), HENHMETAFILE(0));
  EXPECT_EQ(PlotGetEngine(), nullptr);
  EXPECT_TRUE(g_calls.empty());
}

TEST_F(FrontEnd, ClosedPictureGoesToTheReportInCentimetres)
{
  PlotInit(1, 4.0, 0.7, "", 10.0, 5.0, 160, 60, 0, 1, 0, "plt1");
  EXPECT_NE(PlotClose(1), HENHMETAFILE(0));
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], "6 160 60");
}

TEST_F(FrontEnd, SecondInitDiscardsTheOpenPicture)
{
  Init(2, 1, "a");
  PlotAddLasten(1, 1, 0, 0.0, 1.0, 2.0, 2.0, 0, 1, "", "", 1);
  Init(3, 1, "b");
  EXPECT_EQ(PlotGetSlotCount(), 3);
  EXPECT_EQ(PlotGetSlot(1)->GetTrapezLastCount(), 0);
  EXPECT_EQ(PlotGetSlot(1)->m_iModus, 0);
  PlotClose(1);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], "6 100 100");
}

TEST_F(FrontEnd, SlotOutsideTheRangeAnswersZero)
{
  Init(2, 0);
  EXPECT_EQ(PlotStab(0, 0, 0, 1, 0, 1, 0, 0, 1, 1), 0);
  EXPECT_EQ(PlotStab(3, 0, 0, 1, 0, 1, 0, 0, 1, 1), 0);
  EXPECT_EQ(PlotDiagrammWert(3, 1, "A", 1.0, 1, 0, 1), 0);
  EXPECT_EQ(PlotAddLasten(-1, 1, 0, 0.0, 1.0, 2.0, 2.0, 0, 1, "", "", 1), 0);
  EXPECT_EQ(PlotAddLinienPunkt(3, 1, 0.0, 1.0), 0);
  EXPECT_EQ(PlotErgebnis(3, 0, 0, 1, 0, 1, 0, 1, 1, 1, 1, 1), 0);
  EXPECT_EQ(PlotGetSlot(3), nullptr);
}

TEST_F(FrontEnd, LoadsGoToTheCarrierByKind)
{
  Init(1, 0);
  // both values within 1e-4: nothing added
  EXPECT_EQ(PlotAddLasten(1, 1, 0, 0.0, 1.0, 1e-4, -1e-4, 0, 1, "", "", 1), 0);
  EXPECT_EQ(PlotGetSlot(1)->GetTrapezLastCount(), 0);
  // a trapezoid: case = the action, span = the load-case argument, a = x, b = the length
  EXPECT_EQ(PlotAddLasten(1, 1, 4, 0.5, 2.0, 1.0, 3.0, 1, 3, "Text 1", "Schnee", -2), 1);
  const C1LastTr& c = *PlotGetSlot(1);
  ASSERT_EQ(c.GetTrapezLastCount(), 1);
  const C1TrapezLast& t = c.m_TrapezLast[0];
  EXPECT_EQ(t.Lf, 3);
  EXPECT_EQ(t.Feld, 4);
  EXPECT_DOUBLE_EQ(t.a, 0.5);
  EXPECT_DOUBLE_EQ(t.b, 2.0);
  EXPECT_EQ(t.Marke, -2);
  EXPECT_EQ(t.Text, "Text 1");
  EXPECT_EQ(c.m_Lastfall[3].cKlasse, 'q');
  EXPECT_EQ(c.m_Lastfall[3].Name, "Schnee");
  // an action outside 1 to 99 counts as 2 and leaves the table alone
  EXPECT_EQ(PlotAddLasten(1, 2, 0, 1.5, 0.0, 5.0, 0.0, 0, 120, "", "x", 3), 1);
  ASSERT_EQ(c.GetEinzelLastCount(), 1);
  EXPECT_EQ(c.m_EinzelLast[0].Lf, 2);
  EXPECT_DOUBLE_EQ(c.m_EinzelLast[0].c, 1.5);
  EXPECT_DOUBLE_EQ(c.m_EinzelLast[0].P, 5.0);
  EXPECT_EQ(c.m_Lastfall[2].Name, "");
  for (int kind : {0, 3, 4, 5})
    EXPECT_EQ(PlotAddLasten(1, kind, 0, 1.0, 1.0, 2.0, 0.0, 0, 1, "", "", 1), 1);
  EXPECT_EQ(c.GetNormalKraftCount(), 1);
  EXPECT_EQ(c.GetMomentLastCount(), 1);
  EXPECT_EQ(c.GetTempLastCount(), 1);
  EXPECT_EQ(c.GetStsLastCount(), 1);
  EXPECT_EQ(c.m_Lastfall[1].cKlasse, 'g');
}

TEST_F(FrontEnd, LinePointsOnlyForLinesOneAndTwo)
{
  Init(1, 0);
  EXPECT_EQ(PlotAddLinienPunkt(1, 3, 1.0, 2.0), 1);
  EXPECT_EQ(PlotGetLine(1, 1)->GetAnz(), 0);
  EXPECT_EQ(PlotGetLine(1, 2)->GetAnz(), 0);
  PlotAddLinienPunkt(1, 1, 0.0, 1.0);
  PlotAddLinienPunkt(1, 1, 2.0, 3.0);
  PlotAddLinienPunkt(1, 2, 2.0, -1.0);
  EXPECT_EQ(PlotGetLine(1, 1)->GetAnz(), 2);
  EXPECT_DOUBLE_EQ(PlotGetLine(1, 1)->GetZ(1), 3.0);
  EXPECT_EQ(PlotGetLine(1, 2)->GetAnz(), 1);
}

TEST_F(FrontEnd, NodesRaiseLengthAndCount)
{
  Init(1, 0);
  EXPECT_EQ(PlotDiagrammWert(1, 3, "C", 6.5, 1, 0, 1), 1);
  EXPECT_EQ(PlotDiagrammWert(1, 1, "A", 0.0, 1, 0, 0), 1);
  EXPECT_EQ(PlotDiagrammWert(1, 100, "X", 9.0, 1, 0, 0), 1); // refused by the slot, swallowed
  const C1LastTr& c = *PlotGetSlot(1);
  EXPECT_EQ(c.m_nKnoten, 3);
  EXPECT_DOUBLE_EQ(c.m_dL, 6.5);
  EXPECT_EQ(c.GetKnotenName(3), "C");
  EXPECT_EQ(c.GetKnotenDritt(3), 1);
}

TEST_F(FrontEnd, ResultRedrawsTheMemberWhereTheDiagramLies)
{
  // An inclined member from (1, 5) to (9, 2) m: device (100, 500) to (900, 200).
  Init(1, 1, "erg");
  for (int k = 0; k <= 4; ++k)
    PlotAddLinienPunkt(1, 1, 8.544 * k / 4, k * (4 - k));
  EXPECT_EQ(PlotErgebnis(1, 1.0, 5.0, 9.0, 2.0, 1, 0, 1, 1, 1, 2, 1), 1);
  EXPECT_EQ(PlotGetSlot(1)->m_iModus, 0);
  PlotClose(1);
  ASSERT_FALSE(g_last.empty());
  int member = 0, standard = 0;
  for (const Segment& s : LinesOf(g_last))
  {
    if (s.a.x == 100 && s.a.y == 500 && s.b.x == 900 && s.b.y == 200)
      ++member;
    if (s.a.x == 0 && s.b.x == 1000 && s.a.y == s.b.y)
      ++standard;
  }
  EXPECT_EQ(member, 2); // the first pass and the redraw over the diagram
  EXPECT_EQ(standard, 0);
}

TEST_F(FrontEnd, PictureFilesLiveInAPrivateFolderUntilFreed)
{
  PlotInit(1, 4.0, 0.7, "", 10.0, 10.0, 100, 100, 1, 1, 0, "plt7");
  const std::string folder = static_cast<const char*>(PlotGetFolder());
  const std::string file = static_cast<const char*>(PlotGetFileName());
  EXPECT_EQ(file, folder + "/plt7.emf");
  EXPECT_EQ(std::filesystem::status(folder).permissions() & std::filesystem::perms::group_all,
            std::filesystem::perms::none);
  PlotClose(1);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], "19 " + file);
  EXPECT_TRUE(std::filesystem::exists(file));
  PlotFreeAll();
  EXPECT_FALSE(std::filesystem::exists(folder));
  EXPECT_EQ(PlotGetSlotCount(), -1);
}

TEST_F(FrontEnd, PictureHandedOverAsMetafileStaysInMemory)
{
  Init(1, 1, "plt8");
  EXPECT_TRUE(PlotGetFileName().IsEmpty());
  EXPECT_TRUE(PlotGetFolder().IsEmpty());
  PlotStab(1, 1.0, 5.0, 9.0, 8.0, 1, 0, 0, 1, 1);
  EXPECT_NE(PlotClose(1), HENHMETAFILE(0));
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0], "6 100 100");
  EXPECT_FALSE(LinesOf(g_last).empty());
  EXPECT_TRUE(PlotGetFolder().IsEmpty());
}

namespace
{
// The fonts of a metafile's texts (their heights, device units) and its bounds' width and height.
struct EmfTexts
{
  std::vector<int> heights;
  int width = 0, height = 0;
};

EmfTexts TextsOf(const std::vector<unsigned char>& b)
{
  EmfTexts out;
  if (b.size() >= 24)
    out.width = I32(b, 16) - I32(b, 8), out.height = I32(b, 20) - I32(b, 12);
  std::vector<std::pair<std::uint32_t, int>> fonts;
  int current = 0;
  for (std::size_t i = 0; i + 8 <= b.size();)
  {
    const std::uint32_t type = static_cast<std::uint32_t>(I32(b, i)), size = static_cast<std::uint32_t>(I32(b, i + 4));
    if (size < 8)
      break;
    if (type == EMR_EXTCREATEFONTINDIRECTW)
      fonts.emplace_back(static_cast<std::uint32_t>(I32(b, i + 8)), I32(b, i + 12));
    else if (type == EMR_SELECTOBJECT)
      for (const auto& [handle, h] : fonts)
        if (handle == static_cast<std::uint32_t>(I32(b, i + 8)))
          current = h;
    if (type == EMR_EXTTEXTOUTW)
      out.heights.push_back(current);
    i += size;
  }
  return out;
}
}

TEST_F(FrontEnd, DiagramLabelsPrintAtOneSizeWhateverTheMembersLength)
{
  // A picture of 10 m × 3.75 m printed 160 × 60 mm: 100000 × 37500 internal units, 0.01 device
  // units each. The member's extent marks stand a tenth of the width beyond the picture's sides
  // (x = -10000 and 110000); the diagram stands 0.45 · 37500 = 16875 high at its largest value,
  // its box reaching 1.1 of that above the member and a text unit (100000 · 4 / 160 = 2500) below.
  // A label of 8 pt takes a cell of 8 · 1.12 / 72 · 25.4 = 3.161 mm.
  // - 40 m member (400000 long): the box is 410000 wide, 160 mm over it is 0.00039 mm a unit (the
  //   height's 60 mm over some 30000 is more), so the cell is 3.161 / 0.00039 = 8100 units, 81
  //   device units.
  // - 1 m member (10000 long): the marks make the box 120000 wide, 0.00133 mm a unit; the height,
  //   19375 and the label's 4/3 of its cell, about 22500, gives 0.0027: the width governs again,
  //   3.161 / 0.00133 = 2371 units, 24 device units.
  // The old labels were 0.8 of a text unit whatever the picture's scale: 2000 units, which print
  // at 0.8 mm (2 pt) on the long member and at 2.7 mm (7 pt) on the short one.
  const struct
  {
    double length;
    int cell; // device units
  } cases[] = {{40.0, 81}, {1.0, 24}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.length);
    g_last.clear();
    PlotInit(1, 4.0, 0.7, "", 10.0, 3.75, 160, 60, 0, 1, 0, "labels");
    for (int k = 0; k <= 4; ++k)
      PlotAddLinienPunkt(1, 1, c.length * k / 4, k * (4 - k));
    PlotErgebnis(1, 0.0, 0.0, c.length, 0.0, 1, 0, 1, 1, 1, 2, 1);
    PlotClose(1);
    const EmfTexts t = TextsOf(g_last);
    ASSERT_EQ(t.heights.size(), 1u); // the one peak, 4.00 at midspan
    EXPECT_NEAR(t.heights[0], c.cell, 2);
    // As printed: the cell over 1.12, at the smaller of the two scales of the picture's bounds.
    ASSERT_GT(t.width, 0);
    ASSERT_GT(t.height, 0);
    const double mm = t.heights[0] * std::min(160.0 / t.width, 60.0 / t.height) / 1.12;
    const double points = mm / 25.4 * 72;
    EXPECT_GE(points, 7.0);
    EXPECT_LE(points, 9.0);
  }
}
