// The collar-beam detail: reading the roof's and own positions' members and groups, the side
// view, the section, the 3D model and the fastener groups or their placeholders.
//
// Hand values for all sizes defaulted and "Alpha_Sp" 0 (45°: t = 1, s = c = 0.70711):
// bSp 10, hSp 20, hKb 18, bLa 6, hLa 12; bKb 6 two-part ("Teile" 1), 10 single ("Teile" 0);
// hSp/s = 28.284; xIn1 = 18 + 28.284 = 46.284, xIn2 = 36 + 28.284 = 64.284; yTopSp = 72;
// S0 (0, 0), S1 (72, 72), S2 (72 + 14.142, 72 − 14.142) = (86.142, 57.858), S3 (14.142, −14.142).
// Two-part: lLa = 24, xEnd = 64.284 + 36 = 100.284, xSection = 200.284.
#include "collar_test_support.h"

#include "CollarGeometry.h"

#include <algorithm>
#include <memory>

namespace {

using CollarBeamViews = CollarBeamTest;
using CollarBeamReading = CollarBeamTest;

// The branch's 2D calls: after the frame's five opening calls, before its two closing ones.
RecordedCalls Branch2D(const RecordedCalls& calls)
{
  if (calls.size() < 7)
    return {};
  return RecordedCalls(calls.begin() + 5, calls.end() - 2);
}

int CountTag(const RecordedCalls& calls, long id, long tag)
{
  int n = 0;
  for (const RecordedCall& c : calls)
    n += c.id == id && !c.numbers.empty() && c.numbers[0] == tag ? 1 : 0;
  return n;
}

// The branch's views (before its first extents update) and its fastener groups (after it).
RecordedCalls Views(const RecordedCalls& b)
{
  return RecordedCalls(b.begin(), std::find_if(b.begin(), b.end(), [](const RecordedCall& c) {
                         return c.id == kP2UpdateExtents;
                       }));
}
RecordedCalls Groups(const RecordedCalls& b)
{
  const std::size_t n = Views(b).size();
  return n < b.size() ? RecordedCalls(b.begin() + n + 1, b.end()) : RecordedCalls();
}

// The 3D faces drawn by the branch.
RecordedCalls Faces(const RecordedCalls& calls) { return Of(calls, kP3DrawPolygon); }

// The largest x among the 2D lines and polygons.
double LargestX(const RecordedCalls& calls)
{
  double x = -1e9;
  for (const RecordedCall& c : calls)
  {
    if (c.id == kP2DrawLine)
      x = std::max({x, c.numbers[0], c.numbers[2]});
    else if (c.id == kP2DrawPolygon)
      for (int i = 1; i <= static_cast<int>(c.numbers[0]); ++i)
        x = std::max(x, c.numbers[i]);
  }
  return x;
}

TEST_F(CollarBeamViews, TwoPartBeamSideViewAndSection)
{
  Draw(2, 0, 0, 0, false);
  const RecordedCalls b = Branch2D(Calls2D());
  ASSERT_GE(b.size(), 25u) << Dump(Calls2D());
  int i = 0;
  // Rafter piece S0 … S3 and beam C0 (18, 18), C1 (100.284, 18), C2 (100.284, 36), C3 (36, 36).
  EXPECT_TRUE(ExpectCall(b[i++], kP2SetStyle, {4530612, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawPolygon, {4, 0, 72, 86.1421356, 14.1421356, 0, 72, 57.8578644, -14.1421356}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawPolygon, {4, 18, 100.284271, 100.284271, 36, 18, 18, 36, 36}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2SetStyle, {0, 0, 0, 0}));
  // The hidden inner face (46.284, 18)–(64.284, 36) in five parts of (3.6, 3.6), parts 0, 2, 4.
  EXPECT_TRUE(ExpectCall(b[i++], kP2SetStyle, {0, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {46.2842712, 18, 49.8842712, 21.6}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {53.4842712, 25.2, 57.0842712, 28.8}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {60.6842712, 32.4, 64.2842712, 36}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {18, 18, 36, 36}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {18, 18, 46.2842712, 18}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, {36, 36, 64.2842712, 36}));
  // Section: rafter from −14.142 to 72 over 200.284 … 210.284, halves 6 wide at 18 … 36.
  EXPECT_TRUE(ExpectCall(b[i++], kP2SetStyle, {4530612, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawPolygon,
                         {4, 200.284271, 200.284271, 210.284271, 210.284271, -14.1421356, 72, 72, -14.1421356}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawPolygon, {4, 194.284271, 194.284271, 200.284271, 200.284271, 18, 36, 36, 18}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2DrawPolygon, {4, 210.284271, 210.284271, 216.284271, 216.284271, 18, 36, 36, 18}));
  EXPECT_TRUE(ExpectCall(b[i++], kP2SetStyle, {0, 0, 0, 0}));
  for (std::initializer_list<double> line :
       {std::initializer_list<double>{194.284271, 18, 194.284271, 36}, {216.284271, 18, 216.284271, 36},
        {194.284271, 18, 200.284271, 18}, {210.284271, 18, 216.284271, 18}, {194.284271, 36, 200.284271, 36},
        {210.284271, 36, 216.284271, 36}, {200.284271, 18, 200.284271, 36}, {210.284271, 18, 210.284271, 36}})
    EXPECT_TRUE(ExpectCall(b[i++], kP2DrawLine, line));
  // Then the fastener groups.
  EXPECT_TRUE(ExpectCall(b[i], kP2UpdateExtents, {}));
  EXPECT_TRUE(ExpectCall(b.back(), kP2UpdateExtents, {}));
}

TEST_F(CollarBeamViews, ThreeDModelIsTheSameForEveryCode)
{
  Draw(2, 0, 0, 0);
  const RecordedCalls faces = Faces(Calls3D());
  ASSERT_EQ(faces.size(), 18u) << Dump(Calls3D());
  // The rafter's near side S0 … S3 at w = 0, the near half's outer side at w = −6 from the
  // outer face (18, 36) to xEnd 100.284.
  EXPECT_TRUE(ExpectCall(faces[0], kP3DrawPolygon, {4, 0, 0, 0, 72, 0, 72, 86.1421356, 0, 57.8578644, 14.1421356, 0,
                                                    -14.1421356, 1}));
  EXPECT_TRUE(ExpectCall(faces[6], kP3DrawPolygon,
                         {4, 18, -6, 18, 100.284271, -6, 18, 100.284271, -6, 36, 36, -6, 36, 1}));
  // The far half's slanted end at w 10 … 16.
  EXPECT_TRUE(ExpectCall(faces[17], kP3DrawPolygon, {4, 18, 10, 18, 18, 16, 18, 36, 16, 36, 36, 10, 36, 1}));
  // Faces in the timber colour (0x4521B4), the two-part bodies closed by a refresh.
  const RecordedCalls& c3 = Calls3D();
  const auto first = std::find_if(c3.begin(), c3.end(), [](const RecordedCall& c) { return c.id == kP3DrawPolygon; });
  ASSERT_NE(first, c3.begin());
  EXPECT_TRUE(ExpectCall(*(first - 1), kP3SetFont, {4530612, 0, 14, 0}, {"Arial"}));
  EXPECT_TRUE(ExpectCall(*(first + 18), kP3Refresh, {}));
  for (long code : {32L, 64L, -2L, -64L})
  {
    SCOPED_TRACE(code);
    Draw(code, 0, 0, 0);
    const RecordedCalls other = Faces(Calls3D());
    ASSERT_EQ(other.size(), faces.size());
    for (std::size_t k = 0; k < faces.size(); ++k)
      EXPECT_EQ(Dump(other[k]), Dump(faces[k])) << k;
  }
}

TEST_F(CollarBeamViews, NegativeCodesDrawThePositiveOnes)
{
  for (long code : {2L, 32L, 64L})
  {
    SCOPED_TRACE(code);
    Draw(code, 1, 1, 1);
    const std::string want = Dump(Calls2D()) + Dump(Calls3D());
    Draw(-code, 1, 1, 1);
    EXPECT_EQ(Dump(Calls2D()) + Dump(Calls3D()), want);
  }
}

// Single beam with plates: dLa = 3, plates from yP1 21 to yP2 33; u1 = 21, u2 = 33; group 1
// "AnzF" 2, "AnzS" 1, "aup" 6, "arp" 5: lLa = 6 + 10 − (6 − 0)/1 = 10, xP = 64.284 + 10 = 74.284;
// xEnd = max(64.284 + 15, 86.142) = 86.142.
TEST_F(CollarBeamViews, SingleBeamCode32ShowsOnlyTheOverlap)
{
  m_doc.Int("input", "Teile", 0);
  Group("GruppeSp1", 2, 1, 6, 0, 5);
  Group("GruppeKb1", 2, 1, 6, 0, 5);
  Draw(32, 0, 0, 0);
  const RecordedCalls b = Branch2D(Calls2D());
  const RecordedCalls views = Views(b);
  const RecordedCalls polygons = Of(views, kP2DrawPolygon);
  ASSERT_EQ(polygons.size(), 1u) << Dump(views);
  // Beam between the faces: C0 (18, 18), C1 (46.284, 18), C2 (64.284, 36), C3 (36, 36).
  EXPECT_TRUE(ExpectCall(polygons[0], kP2DrawPolygon, {4, 18, 46.2842712, 64.2842712, 36, 18, 18, 36, 36}));
  const RecordedCalls lines = Of(views, kP2DrawLine);
  ASSERT_EQ(lines.size(), 6u);
  // The inner face behind the plate (49.284, 21)–(61.284, 33): part 0 ends at (51.684, 23.4).
  EXPECT_TRUE(ExpectCall(lines[0], kP2DrawLine, {49.2842712, 21, 51.6842712, 23.4}));
  EXPECT_TRUE(ExpectCall(lines[3], kP2DrawLine, {46.2842712, 18, 49.2842712, 21}));
  EXPECT_TRUE(ExpectCall(lines[4], kP2DrawLine, {64.2842712, 36, 61.2842712, 33}));
  EXPECT_TRUE(ExpectCall(lines[5], kP2DrawLine, {21, 21, 33, 33}));
  // Nothing beyond the rafter's inner face: no plate outline, no section; group 1 is not laid
  // out, group 0 is (its fasteners lie inside the rafter).
  EXPECT_LE(LargestX(views), 64.2842712 + 1e-6);
  EXPECT_EQ(m_draw->m_Groups[1].xref, 0.0);
  EXPECT_GT(Count(b, kP2DrawArc), 0);
  for (const RecordedCall& c : Of(b, kP2DrawArc))
    EXPECT_LT(c.numbers[0], 64.2842712);
}

TEST_F(CollarBeamViews, SingleBeamCode64StartsInsideTheRafter)
{
  m_doc.Int("input", "Teile", 0);
  Group("GruppeSp1", 2, 1, 6, 0, 5);
  Group("GruppeKb1", 2, 1, 6, 0, 5);
  Draw(64, 0, 0, 0);
  const RecordedCalls b = Branch2D(Calls2D());
  const RecordedCalls polygons = Of(b, kP2DrawPolygon);
  ASSERT_FALSE(polygons.empty());
  // No rafter: the first polygon is the beam from C0.x = 18 + 18/0.70711 = 43.456 (C3.x 61.456).
  EXPECT_NEAR(polygons[0].numbers[1], 43.4558441, 1e-5);
  EXPECT_NEAR(polygons[0].numbers[4], 61.4558441, 1e-5);
  // The plate's edges start hKb/s inside its end along the outer face: 21 + 25.456 = 46.456.
  const RecordedCalls lines = Of(b, kP2DrawLine);
  ASSERT_GE(lines.size(), 3u);
  EXPECT_NEAR(lines[0].numbers[0], 46.4558441, 1e-5);
  EXPECT_NEAR(lines[1].numbers[0], 58.4558441, 1e-5);
  // Group 0 is not laid out; group 1 is, at the plates' end xIn2 + lLa.
  EXPECT_EQ(m_draw->m_Groups[0].xref, 0.0);
  EXPECT_GT(m_draw->m_Groups[1].xref, 64.2842712);
}

TEST_F(CollarBeamViews, GroupZeroAtTheRaftersAxis)
{
  // xOrigin0 = 55.284 − 14.142 − (2 − 1)·6/2 − 5 = 33.142, at 1.5·hKb = 27.
  m_doc.Int("input", "Nachweis", 1);
  Group("GruppeSp1", 2, 1, 6, 0, 5);
  Draw(2, 0, 0, 0);
  EXPECT_NEAR(m_draw->m_Groups[0].xref, 33.1421356, 1e-6);
  EXPECT_NEAR(m_draw->m_Groups[0].yref, 27.0, 1e-9);
  EXPECT_GT(Count(Branch2D(Calls2D()), kP2DrawArc), 0);
  EXPECT_GT(Count(Calls3D(), kP3DrawBar), 0);
}

// a1 = 1.2·18 + 0.2·28.2843 = 27.2569, a2 = 21.6 + 22.6274 = 44.2274, a3 = 32.4 + 22.6274 =
// 55.0274, a4 = 32.4 + 5.6569 = 38.0569 at y1 = 21.6, y2 = 32.4; each side in five parts.
TEST_F(CollarBeamViews, PlaceholderOfARafterGroupStillToBeCounted)
{
  m_doc.Int("input", "BemAufS", 1);
  Group("GruppeSp1", 2, 1, 6, 0, 5);
  Draw(2, 0, 0, 0);
  const RecordedCalls b = Branch2D(Calls2D());
  const RecordedCalls after = Groups(b);
  const RecordedCalls lines = Of(after, kP2DrawLine);
  ASSERT_EQ(lines.size(), 12u) << Dump(after);
  // The first part of each side, a fifth of it.
  EXPECT_TRUE(ExpectCall(lines[0], kP2DrawLine, {27.2568542, 21.6, 30.6509668, 21.6}));
  EXPECT_TRUE(ExpectCall(lines[3], kP2DrawLine, {44.227417, 21.6, 46.387417, 23.76}));
  EXPECT_TRUE(ExpectCall(lines[6], kP2DrawLine, {55.027417, 32.4, 51.6333045, 32.4}));
  EXPECT_TRUE(ExpectCall(lines[9], kP2DrawLine, {38.0568542, 32.4, 35.8968542, 30.24}));
  EXPECT_EQ(Count(after, kP2DrawArc), 0);
  EXPECT_EQ(m_draw->m_Groups[0].xref, 0.0);
  // In 3D two faces in entry 7 at w = −6 − 0.1 and 10 + 6 + 0.1.
  const RecordedCalls faces = Faces(Calls3D());
  ASSERT_EQ(faces.size(), 20u);
  EXPECT_TRUE(ExpectCall(faces[18], kP3DrawPolygon, {4, 27.2568542, -6.1, 21.6, 44.227417, -6.1, 21.6, 55.027417,
                                                     -6.1, 32.4, 38.0568542, -6.1, 32.4, 1}));
  EXPECT_NEAR(faces[19].numbers[2], 16.1, 1e-5);
  EXPECT_EQ(Count(Calls3D(), kP3DrawBar), 0);
  // With results the group is drawn, with the designed counts.
  m_doc.Int("result/all/LF_0/VG_3", "AnzF", 2).Int("result/all/LF_0/VG_3", "AnzS", 1);
  Draw(2, 0, 0, 1);
  EXPECT_NEAR(m_draw->m_Groups[0].xref, 33.1421356, 1e-6);
}

TEST_F(CollarBeamViews, PlaceholderOfAPlateGroupStillToBeCounted)
{
  // Rectangle 2·"aus" = 8 wide from xIn2 = 64.284 between 21.6 and 32.4.
  m_doc.Int("input", "Teile", 0).Int("input", "BemAufK", 1);
  Group("GruppeKb1", 2, 2, 6, 4, 5);
  Draw(64, 0, 0, 0);
  const RecordedCalls lines = Of(Groups(Branch2D(Calls2D())), kP2DrawLine);
  ASSERT_EQ(lines.size(), 12u);
  EXPECT_TRUE(ExpectCall(lines[0], kP2DrawLine, {64.2842712, 21.6, 65.8842712, 21.6}));
  EXPECT_TRUE(ExpectCall(lines[3], kP2DrawLine, {72.2842712, 21.6, 72.2842712, 23.76}));
  EXPECT_EQ(m_draw->m_Groups[1].xref, 0.0);
  const RecordedCalls faces = Faces(Calls3D());
  ASSERT_EQ(faces.size(), 23u);
  EXPECT_NEAR(faces[21].numbers[2], -6.1, 1e-5);
  EXPECT_NEAR(faces[22].numbers[2], 16.1, 1e-5);
}

TEST_F(CollarBeamViews, OwnPositionWithoutCollarBeamsDrawsNoGroup)
{
  SketchDocument& own = Own(0);
  own.Int("input/Kehlb_0", "BemAufS", 1);
  own.Int("input/Kehlb_0/GruppeSp1", "Version", 1).Int("input/Kehlb_0/GruppeSp1", "AnzF", 2);
  own.Int("input/Kehlb_0/GruppeSp1", "AnzS", 1);
  for (int nCount : {0, 1})
  {
    SCOPED_TRACE(nCount);
    own.Int("input", "AnzKehlb", nCount);
    DrawOwn(2, 0, 0, 0);
    // The placeholder's four dashed sides, or nothing.
    EXPECT_EQ(Count(Groups(Branch2D(Calls2D())), kP2DrawLine), nCount == 0 ? 0 : 12);
    EXPECT_EQ(Faces(Calls3D()).size(), nCount == 0 ? 18u : 20u);
  }
}

// ---- Reading

TEST_F(CollarBeamReading, CollarBeamDepthFromTheCallerDataWithResults)
{
  const TRELM_HANDLE data = m_doc.Element("data");
  m_doc.Double("data", "h_Kb1", 22).Double("data", "h_Kb2", 26).Double("input", "h_Kb", 30);
  struct Case
  {
    int nIndex;
    BYTE bResults;
    double h;
  };
  for (const Case& c : {Case{3, 1, 22}, Case{4, 1, 26}, Case{0, 1, 22}, Case{7, 1, 26}, Case{3, 0, 30}})
  {
    m_doc.Int("data", "Index", c.nIndex);
    Draw(2, 0, 0, c.bResults, false, 0, data);
    EXPECT_DOUBLE_EQ(m_draw->m_Members[1].h.GetValue(), c.h) << c.nIndex << " " << int(c.bResults);
  }
}

TEST_F(CollarBeamReading, PlateSizesMayBeFormulas)
{
  m_doc.Text("input/b_La", "exp", "2*3");
  m_doc.Double("input", "h_La", 14);
  Draw(2, 0, 0, 0, false);
  EXPECT_DOUBLE_EQ(m_draw->m_Members[2].b.GetValue(), 6.0);
  EXPECT_DOUBLE_EQ(m_draw->m_Members[2].h.GetValue(), 14.0);
}

// The working values of one read, with the frame's elements.
CollarGeometry ReadDetail(CConnectionDraw& draw, const SketchDocument& doc, BYTE bResults)
{
  SketchControls controls;
  controls.Attach(draw, true, false);
  draw.PrepareConnection(doc.Input(), doc.Input(), doc.Result(), 0, 2);
  const RoofDetailElements e = draw.FindRoofDetailElements(0, 2);
  CollarGeometry g;
  draw.ReadCollarBeamDetail(e, bResults, g);
  return g;
}

TEST_F(CollarBeamReading, DesignedValuesOfACalculatedDetail)
{
  m_doc.Int("input", "Teile", 0).Int("input", "BemAufK", 1).Int("input", "BemAufS", 0);
  Group("GruppeSp1", 2, 1, 6, 0, 5);
  Group("GruppeKb1", 2, 1, 6, 0, 5);
  m_doc.Int("result/all/LF_0/VG_1", "AnzF", 4).Int("result/all/LF_0/VG_1", "AnzS", 2);
  m_doc.Double("result/all/LF_0/VG_3", "aup", 7.5).Double("result/all/LF_0/VG_3", "aus", 3.5);
  {
    CConnectionDraw draw;
    const CollarGeometry g = ReadDetail(draw, m_doc, 1);
    EXPECT_EQ(draw.m_Groups[1].AnzF, 4);
    EXPECT_EQ(draw.m_Groups[1].AnzS, 2);
    EXPECT_EQ(draw.m_Groups[1].Anz, 8);
    EXPECT_EQ(g.nF1, 4);
    EXPECT_EQ(g.nS1, 2);
    EXPECT_DOUBLE_EQ(draw.m_Groups[0].aup.GetValue(), 7.5);
    EXPECT_DOUBLE_EQ(draw.m_Groups[0].aus.GetValue(), 3.5);
    EXPECT_EQ(g.nF0, 2);
  }
  {
    // Being checked, the calculation designed nothing: the input's values stay.
    m_doc.Int("input", "Nachweis", 1);
    CConnectionDraw draw;
    const CollarGeometry g = ReadDetail(draw, m_doc, 1);
    EXPECT_EQ(draw.m_Groups[1].AnzF, 2);
    EXPECT_DOUBLE_EQ(draw.m_Groups[0].aup.GetValue(), 6.0);
    EXPECT_FALSE(g.bOpen[0]);
  }
}

TEST_F(CollarBeamReading, TheReportsPicturesOfACaseDrawTheDecisiveDesign)
{
  // Counts designed: "LF_0" answers 4 x 2 at the plates, the second case's own block 9 x 9.
  // The report's load picture of case 2 (flag 2) draws the decisive design, no placeholder.
  m_doc.Int("input", "Teile", 0).Int("input", "BemAufK", 1);
  Group("GruppeKb1", 2, 1, 6, 0, 5);
  m_doc.Int("result/all/LF_0/VG_1", "AnzF", 4).Int("result/all/LF_0/VG_1", "AnzS", 2);
  m_doc.Int("result/all/LF_2/VG_1", "AnzF", 9).Int("result/all/LF_2/VG_1", "AnzS", 9);
  CConnectionDraw draw;
  SketchControls controls;
  controls.Attach(draw, true, false);
  draw.PrepareConnection(m_doc.Input(), m_doc.Input(), m_doc.Result(), 2, 2);
  CollarGeometry g;
  draw.ReadCollarBeamDetail(draw.FindRoofDetailElements(2, 2), kRoofDesign, g);
  EXPECT_FALSE(g.bOpen[0] || g.bOpen[1]);
  EXPECT_EQ(g.nF1, 4);
  EXPECT_EQ(g.nS1, 2);
  EXPECT_EQ(draw.m_Groups[1].Anz, 8);
}

TEST_F(CollarBeamReading, OpenCountsAndCentredRows)
{
  // Both flags clear, group 1's count to be designed: it counts as one by one. The rows are
  // centred on the collar beam's stored depth: "h_Kb" 20, "AnzS" 2, "aus" 4 → (20 − 4)/2 = 8.
  m_doc.Int("input", "Teile", 0).Int("input", "BemAufK", 1).Double("input", "h_Kb", 20);
  Group("GruppeSp1", 3, 2, 6, 4, 5);
  Group("GruppeKb1", 3, 2, 6, 4, 5);
  CConnectionDraw draw;
  const CollarGeometry g = ReadDetail(draw, m_doc, 0);
  EXPECT_TRUE(g.bOpen[0] && g.bOpen[1]);
  EXPECT_EQ(g.nF1, 1);
  EXPECT_EQ(g.nS1, 1);
  EXPECT_EQ(g.nF0, 3);
  EXPECT_EQ(draw.m_Groups[1].AnzF, 3);
  EXPECT_DOUBLE_EQ(draw.m_Groups[0].ars.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(draw.m_Groups[1].ars.GetValue(), 8.0);
}

TEST_F(CollarBeamReading, OwnTwoPartBeamJoinsBothGroupsToItsHalves)
{
  // "Teile" is kept per detail; the position's input has none.
  SketchDocument& own = Own(1);
  own.Double("input/Kehlb_0/Kehlbalken", "b", 8).Double("input/Kehlb_0/Kehlbalken", "h", 20);
  own.Double("input/Kehlb_0/Laschen", "b", 3).Double("input/Kehlb_0/Laschen", "h", 12);
  CConnectionDraw draw;
  const CollarGeometry g = ReadDetail(draw, own, 0);
  EXPECT_EQ(g.nTeile, 1);
  EXPECT_EQ(draw.m_nFirstMember[0], 1);
  EXPECT_EQ(draw.m_nFirstMember[1], 1);
  EXPECT_EQ(draw.m_nSecondMember[0], 0);
  EXPECT_EQ(draw.m_nSecondMember[1], 1);
  // The group's first member is the beam half, 8 thick, not the plate.
  EXPECT_DOUBLE_EQ(draw.m_Groups[0].Breite1, 8.0);
  EXPECT_DOUBLE_EQ(g.bKb, 8.0);
}

}  // namespace

namespace {

TEST_F(CollarBeamReading, DamagedDesignedCountsStayWithinTheLayoutsLimits)
{
  // A result with counts near 2³¹: 100 in a row, and rows so that at most 1000 fasteners remain.
  m_doc.Int("input", "Teile", 0).Int("input", "BemAufK", 1).Int("input", "BemAufS", 1);
  m_doc.Int("result/all/LF_0/VG_1", "AnzF", 2147483647).Int("result/all/LF_0/VG_1", "AnzS", 2147483647);
  m_doc.Int("result/all/LF_0/VG_3", "AnzF", -5).Int("result/all/LF_0/VG_3", "AnzS", 3);
  CConnectionDraw draw;
  const CollarGeometry g = ReadDetail(draw, m_doc, 1);
  EXPECT_EQ(draw.m_Groups[1].AnzF, 100);
  EXPECT_EQ(draw.m_Groups[1].AnzS, 10);
  EXPECT_EQ(draw.m_Groups[1].Anz, 1000);
  EXPECT_EQ(g.nF1, 100);
  EXPECT_EQ(g.nS1, 10);
  // A negative count draws no fastener and no spacing.
  EXPECT_EQ(g.nF0, -5);
  Draw(2, 1, 1, 1);
  EXPECT_EQ(CountTag(Calls2D(), kP2SetObjectId, 92), 0);
}

TEST_F(CollarBeamViews, OddSizesAndPitchesDrawWithoutFailing)
{
  // Pitches the roof would refuse and negative sizes: the picture is drawn to its end.
  for (double pitch : {90.0, 180.0, -45.0, 1e-9})
  {
    SCOPED_TRACE(pitch);
    m_doc.Double("input", "Alpha_Sp", pitch).Double("input", "b_Sp", -4).Double("input", "h_Kb", -18);
    for (long code : {2L, 32L, 64L})
    {
      Draw(code, 1, 1, 1);
      ASSERT_GE(Calls2D().size(), 2u);
      EXPECT_EQ(Calls2D().back().id, kP2SetViewWindow);
    }
  }
}

}  // namespace
