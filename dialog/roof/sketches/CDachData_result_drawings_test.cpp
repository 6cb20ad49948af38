// The result drawings of the roof preview's results page: the dispatcher with a recording
// connection drawer, the state lines and the loads of an action, on results set up in code and
// on shipped examples calculated by the host stand-in, and the preview's results page.
#include "CDachPreviewStandIn.h"
#include "CPlavox3D.h"
#include "RoofDetailDrawer.h"
#include "roof_sketch2d_test_support.h"
#include "roof_sketch_test_support.h"
#include "toolbox_geometry.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <string>
#include <sys/wait.h>
#include <vector>

namespace
{
using Result = DACH_ResultType;

class ResultDrawings : public RoofSketchTest
{
protected:
  ResultDrawings() { data.m_pResultControl = &result; }
  ~ResultDrawings() override { SetRoofDetailDrawer(nullptr); }

  // A shipped example copied into the test's folder, calculated by the host stand-in and read back
  // with its results; its document stays open for the paths of the connection details.
  void Calculate(const std::string& name)
  {
    std::filesystem::copy_file(ExamplePath(name), dir / name);
    const std::string command = "cd '" + dir.Path() + "' && OSTREL_REGISTRY='" + (dir / "registry.xml") + "' '" +
                                OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc '" + name + "' >/dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << name;
    doc = TRELM_OpenDoc((dir / name).c_str());
    ASSERT_NE(doc, 0);
    data.m_hDoc = doc;
    data.ReadDocument(doc);
  }
  void TearDown() override
  {
    if (doc)
      TRELM_CloseDoc(doc);
  }

  std::vector<std::string> InfoTexts() const
  {
    std::vector<std::string> out;
    for (const PlavoxItem2D& it : ItemsOf(result, PlavoxItem2D::kInfoText))
      out.push_back(it.text);
    return out;
  }
  // The white line that marks the drawing's extents: from corner A to corner B raised by a line of
  // text.
  PlavoxItem2D FrameLine() const
  {
    const auto& items = result.Model().Items();
    return items.empty() ? PlavoxItem2D() : items.front();
  }

  // The drawing's region from corner A to corner B.x, its top above top (a line of text higher).
  void ExpectRegion(double ax, double ay, double bx, double top) const
  {
    const PlavoxItem2D frame = FrameLine();
    ASSERT_EQ(frame.points.size(), 2u);
    EXPECT_NEAR(frame.points[0].x, ax, 1e-6);
    EXPECT_NEAR(frame.points[0].y, ay, 1e-6);
    EXPECT_NEAR(frame.points[1].x, bx, 1e-6);
    EXPECT_GT(frame.points[1].y, top);
  }

  CDachData data;
  SketchControl result;
  int doc = 0;
};

// The records of one drawer call.
struct DrawerCall
{
  int hInput, hData, hResult;
  CPlavox2D* p2D;
  CPlavox3D* p3D;
};
std::vector<DrawerCall> g_calls;
void RecordingDrawer(int hInput, int hData, int hResult, CPlavox2D* p2D, CPlavox3D* p3D)
{
  g_calls.push_back({hInput, hData, hResult, p2D, p3D});
  p2D->DrawLine(0, 0, 1, 1);
}

Result::ResultCurve Curve(std::vector<Result::ResultPoint> points)
{
  Result::ResultCurve c;
  c.bPresent = true;
  c.points = std::move(points);
  return c;
}

// A couple roof (type 2) of two rafters of 5 m at the pitch, 8/20 cm, no overhangs.
void MakeCoupleRoof(CDachData& d, double degrees, int type = 2)
{
  MakeRoof(d, type);
  const double h = 5 * std::tan(degrees * kDegToRad);
  SetRafter(d, 1, 5, h);
  SetRafter(d, 2, 5, h);
  SetRafterSections(d, 8, 20);
}

// The extremal set of the bending moment with a parabola on the members asked for.
void AddMomentCurves(CDachData& d, const std::vector<int>& members, const char* unit = "kNm")
{
  Result::ResultDiagramSet& set = d.m_Result.extremal;
  set.bPresent = true;
  Result::ResultDiagram& my = set.diagrams[2];
  my.bPresent = true;
  my.strTitle = "Biegemoment My";
  my.strUnit = unit;
  for (int m : members)
    my.curves[m] = Curve({{0, 0, 0}, {2.5f, -1.0f, 3.0f}, {5, 0, 0}});
}

Result::ResultLoad Load(int art, int richtg, double xa, double xl, double qa, double qe, double px = 0, double pz = 0)
{
  Result::ResultLoad l;
  l.art = art, l.richtg = richtg, l.xa = xa, l.xl = xl, l.qa = qa, l.qe = qe, l.Px = px, l.Pz = pz;
  return l;
}

// Appends a load to the member's list (1 to 4) of action n (from 1).
void AddResultLoad(CDachData& d, int n, int member, Result::ResultLoad l, const char* title = "Last")
{
  if (d.m_Result.actions.size() < static_cast<std::size_t>(n))
    d.m_Result.actions.resize(static_cast<std::size_t>(n));
  Result::ResultAction& a = d.m_Result.actions[static_cast<std::size_t>(n - 1)];
  a.nNumber = n, a.strText = title;
  l.einw = n, l.bauteil = member;
  a.loads[member - 1].push_back(l);
}

// The load areas (filled four-cornered polygons in the load colour, each drawn twice), in drawing
// order.
std::vector<PlavoxItem2D> LoadAreas(const CPlavox2D& c)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kPolygon))
    if (it.points.size() == 4 && it.style.kind == 4 && it.style.colour == 0xC04040)
    {
      const bool again = !out.empty() && out.back().points[0].x == it.points[0].x &&
                         out.back().points[0].y == it.points[0].y && out.back().points[2].x == it.points[2].x;
      if (!again)
        out.push_back(it);
    }
  return out;
}
} // namespace

// ---- Dispatcher and connection detail

TEST_F(ResultDrawings, TheDispatcherDrawsEachCodeOnceAndTheConnectionDetailThroughTheDrawer)
{
  // A document holding the first entry's three elements; the second entry's input is gone.
  doc = TRELM_CreateDoc((dir / "pos.vkx").c_str());
  const int root = TRELM_GetRootElement(doc);
  const int input = TRELM_AddChildElement(root, "detail1"), load = TRELM_AddChildElement(input, "last"),
            res = TRELM_AddChildElement(input, "ergebnis");
  data.m_hDoc = doc;
  data.m_Result.connections = {{"detail1", "detail1\\last", "detail1\\ergebnis", 1, 0.5},
                               {"fehlt", "detail1\\last", "detail1\\ergebnis", 2, 0.5}};
  CPlavox3D control3D;
  data.m_p3DControl = &control3D;
  SetRoofDetailDrawer(&RecordingDrawer);
  g_calls.clear();

  data.ShowResultDrawing(0x03000000);
  EXPECT_TRUE(result.Model().Trace().empty());
  EXPECT_EQ(data.m_nShownDrawing, 0x03000000);

  data.ShowResultDrawing(0x03000001);
  ASSERT_EQ(g_calls.size(), 1u);
  EXPECT_EQ(g_calls[0].hInput, input);
  EXPECT_EQ(g_calls[0].hData, load);
  EXPECT_EQ(g_calls[0].hResult, res);
  EXPECT_EQ(g_calls[0].p2D, &result);
  EXPECT_EQ(g_calls[0].p3D, &control3D);
  // The frame's empty title, then the clear, the drawer and the completion.
  {
    const std::vector<std::string>& trace = result.Model().Trace();
    ASSERT_GE(trace.size(), 4u);
    EXPECT_EQ(trace[trace.size() - 4].rfind("ShowInfoText(30) \"\"", 0), 0u) << trace[trace.size() - 4];
    EXPECT_EQ(trace[trace.size() - 3].rfind("Clear(1)", 0), 0u);
    EXPECT_EQ(trace[trace.size() - 2].rfind("DrawLine(3) 0 0 1 1", 0), 0u);
    EXPECT_EQ(trace.back().rfind("Refresh(15)", 0), 0u);
  }

  // The same code draws once; after a reset to -1 again.
  data.ShowResultDrawing(0x03000001);
  EXPECT_EQ(g_calls.size(), 1u);
  data.m_nShownDrawing = -1;
  data.ShowResultDrawing(0x03000001);
  EXPECT_EQ(g_calls.size(), 2u);

  // A path that no longer resolves passes 0; a number past the entries draws nothing.
  data.ShowResultDrawing(0x03000002);
  ASSERT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(g_calls[2].hInput, 0);
  EXPECT_EQ(g_calls[2].hData, load);
  data.ShowResultDrawing(0x03000003);
  EXPECT_EQ(g_calls.size(), 3u);

  // An unknown drawing leaves the picture and is remembered.
  const std::size_t before = result.Model().Trace().size();
  data.ShowResultDrawing(0x04000000);
  EXPECT_EQ(result.Model().Trace().size(), before);
  EXPECT_EQ(data.m_nShownDrawing, 0x04000000);

  // Without a drawer: the frame, the empty title and the clear, nothing after it.
  SetRoofDetailDrawer(nullptr);
  result.Model().ClearTrace();
  data.ShowResultDrawing(0x03000001);
  EXPECT_EQ(g_calls.size(), 3u);
  ASSERT_FALSE(result.Model().Trace().empty());
  EXPECT_EQ(result.Model().Trace().back().rfind("Clear(1)", 0), 0u);
  EXPECT_TRUE(result.Model().Items().empty());

  // Without a results control nothing is drawn and the code is remembered.
  SetRoofDetailDrawer(&RecordingDrawer);
  data.m_pResultControl = nullptr;
  data.ShowResultDrawing(0x03000002);
  EXPECT_EQ(g_calls.size(), 3u);
  EXPECT_EQ(data.m_nShownDrawing, 0x03000002);
}

TEST_F(ResultDrawings, TheResultControlOffersTheFontSizeAlone)
{
  data.AddResultSketchMenu(&result);
  EXPECT_EQ(MenuTexts(result), (std::vector<std::string>{"Schriftgröße (100%)\\(+) erhöhen",
                                                         "Schriftgröße (100%)\\zurücksetzen",
                                                         "Schriftgröße (100%)\\(-) verringern"}));
  data.AddResultSketchMenu(nullptr);
}

// ---- State lines

TEST_F(ResultDrawings, StateLinesOfTheCalculatedCollarBeamRoof)
{
  Calculate("kehlbalkendach_unverschieblich.vkx");
  data.m_Result.extremal.diagrams[2].strUnit = "kNm";
  data.ShowResultDrawing(0x01140400);
  EXPECT_EQ(InfoTexts(),
            std::vector<std::string>{"Zustandslinien der Extremalwerte Biegemoment My (Kehlbalken 1) (kNm)"});
  // Only the first collar beam, in its lowered frame (-40, 0)-(40, 50).
  const auto fills = ItemsOf(result, PlavoxItem2D::kPolygon);
  ASSERT_FALSE(fills.empty());
  for (const PlavoxItem2D& it : fills)
    for (const PlavoxPoint& q : it.points)
    {
      EXPECT_GE(q.x, -40 - 1e-6);
      EXPECT_LE(q.x, 40 + 1e-6);
      EXPECT_GE(q.y, -1e-6);
      EXPECT_LE(q.y, 50 + 1e-6);
    }
  EXPECT_EQ(FrameLine().points.front().x, -40);
  EXPECT_EQ(FrameLine().points.front().y, 0);

  // All members of the first quantity present: both rafters and the collar beam.
  data.ShowResultDrawing(0x01000000);
  ASSERT_EQ(InfoTexts().size(), 1u);
  EXPECT_EQ(InfoTexts()[0].rfind("Zustandslinien der Extremalwerte Normalkraft", 0), 0u);
  EXPECT_EQ(InfoTexts()[0].find("(Kehlbalken"), std::string::npos);
}

TEST_F(ResultDrawings, StateLinesOfTheCalculatedHipRafterCarryItsNameAlways)
{
  Calculate("gratsparren.vkx");
  data.ShowResultDrawing(0x01100400);
  ASSERT_EQ(InfoTexts().size(), 1u);
  EXPECT_NE(InfoTexts()[0].find(" (Gratsparren)"), std::string::npos);
  EXPECT_FALSE(ItemsOf(result, PlavoxItem2D::kPolygon).empty());
  // Only the left frame: it ends at x = -20.
  EXPECT_EQ(FrameLine().points.back().x, -20);
  // The right rafter is not drawn for a hip roof.
  result.Model().ClearTrace();
  data.ShowResultDrawing(0x01120400);
  EXPECT_TRUE(result.Model().Trace().empty());
}

TEST_F(ResultDrawings, TheStateLineRegionHoldsTheTurnedRafters)
{
  MakeCoupleRoof(data, 45);
  AddMomentCurves(data, {0, 1});
  data.ShowResultDrawing(0x01100400);
  // The rafters' frames (-170, 0)-(-20, 75) and (20, 75)-(170, 0), raised to
  // 75 + 150 sin 45° = 75 + 106.066017 = 181.066017; the frame line ends a text line above it.
  ExpectRegion(-170, 0, 170, 181.066017);
  const auto setup = TraceOf(result, "DrawLine(3) -170 0 170 181.066");
  EXPECT_FALSE(setup.empty());
  // No member selected: no member text.
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Zustandslinien der Extremalwerte Biegemoment My (kNm)"});
}

TEST_F(ResultDrawings, StateLinesThatAreNotThereDrawNothing)
{
  MakeCoupleRoof(data, 30, 3);
  AddMomentCurves(data, {0, 1, 2}, "");
  data.ShowResultDrawing(0x01140400);
  // A unit "-" is read as empty: no unit bracket.
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Zustandslinien der Extremalwerte Biegemoment My (Kehlbalken 1)"});

  // One action only: the second draws nothing; neither a second collar beam nor a quantity not
  // present, nor an additional design section past the list.
  Result::ResultDiagramSet action;
  action.bPresent = true;
  action.strTitle = "Einwirkung 1";
  action.diagrams[0].bPresent = true;
  action.diagrams[0].strTitle = "Normalkraft Nx";
  action.diagrams[0].curves[0] = Curve({{0, 1, 2}, {5, 1, 2}});
  data.m_Result.actionSets = {action};
  for (int code : {0x01200002, 0x01180400, 0x01100100, 0x01102001})
  {
    SCOPED_TRACE(code);
    result.Model().ClearTrace();
    data.ShowResultDrawing(code);
    EXPECT_TRUE(result.Model().Trace().empty());
  }
  data.ShowResultDrawing(0x01200001);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Zustandslinien Einwirkung 1 Normalkraft Nx"});
}

// ---- Loads of an action

// The couple roof of 5 m at 30°: h = 5 tan 30° = 2.886751, so m = (2.886751 + 5) / 2 = 3.943376;
// loads stand 0.12 m high, stack by 0.12 m + 0.15 m = 0.27 m = 1.064711 and the region reaches
// 0.24 m = 0.946410 above the ridge.
constexpr double kM = 3.9433756729740645;

TEST_F(ResultDrawings, TheLoadsOfAnActionOnTheRafterRoof)
{
  MakeCoupleRoof(data, 30);
  AddResultLoad(data, 1, 1, Load(1, 1, 0, 5, 1, 1), "Eigengewicht");
  AddResultLoad(data, 1, 1, Load(1, 1, 1, 2, 1, 1), "Eigengewicht");
  AddResultLoad(data, 1, 2, Load(1, 1, 0, 5, 0.5, 1), "Eigengewicht");
  data.ShowResultDrawing(0x02000000);
  // Region: EL = (-5, -5 tan 30°) = (-5, -2.886751) to (ER.x, 0.24 m) = (5, 0.946410).
  ExpectRegion(-5, -2.886751, 5, 0.24 * kM);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Eigengewicht"});

  // The member lines in black, axis kind: O-EL and O-ER.
  std::vector<PlavoxItem2D> members;
  for (const PlavoxItem2D& it : ItemsOf(result, PlavoxItem2D::kLine))
    if (it.style.colour == 0 && it.style.kind == 1 && it.points.size() == 2 && it.points[0].x == 0 &&
        it.points[0].y == 0)
      members.push_back(it);
  ASSERT_EQ(members.size(), 2u);
  EXPECT_NEAR(members[1].points[1].y, -2.886751, 1e-6);

  // The second load overlaps the first on the left rafter and lands one row higher: moved by
  // (0, cos 30° · 0.27 m) = (0, 0.866025 · 1.064711) = (0, 0.922067), so its area's upper corner
  // at the common start x = -5 + 1 = -4 lies that much above the first one's there.
  const auto areas = LoadAreas(result);
  ASSERT_EQ(areas.size(), 3u);
  auto yAt = [](const PlavoxItem2D& area, double x) {
    // The lower edge of the area (Q1 to Q4): 0.2 B above the member along the vertical tilt.
    const PlavoxPoint a = area.points[0], b = area.points[3];
    return a.y + (b.y - a.y) * (x - a.x) / (b.x - a.x);
  };
  EXPECT_NEAR(yAt(areas[1], -3.5) - yAt(areas[0], -3.5), 0.866025 * 0.27 * kM, 1e-5);
  // The right rafter's load does not share the left rafter's rows.
  EXPECT_NEAR(yAt(areas[2], 2.5), -2.5 * std::tan(30 * kDegToRad) + 0.2 * 0.12 * kM, 1e-5);

  // One load of the right rafter: its number and the member in the title.
  data.ShowResultDrawing(0x02020101);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Eigengewicht  -Last 1-  (rechter Sparren)"});
  EXPECT_EQ(LoadAreas(result).size(), 1u);
  // The second load of the left rafter is titled as the second, not as "Last 1".
  data.ShowResultDrawing(0x02010102);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Eigengewicht  -Last 2-  (linker Sparren)"});
  // Past the end of a wanted list, or past the actions: nothing.
  for (int code : {0x02020102, 0x02000200})
  {
    result.Model().ClearTrace();
    data.ShowResultDrawing(code);
    EXPECT_TRUE(result.Model().Trace().empty());
  }
}

TEST_F(ResultDrawings, TheSupportsOfTheRafterRoofStandOnTheSystemLines)
{
  MakeCoupleRoof(data, 30, 3);
  SetCollar(data, 3, 2, 8, 16);
  AddSupport(data, 1, 3, 2.0, 1, 0);
  AddSupport(data, 2, 3, 1.0, 1, 0);
  AddSupport(data, 3, 3, 1.0, 1, 0);
  AddResultLoad(data, 1, 1, Load(1, 1, 0, 5, 1, 1));
  data.ShowResultDrawing(0x02000000);
  // Symbols are drawn twice; in the sorted order left rafter, right rafter, collar beam.
  const auto supports = ItemsOf(result, PlavoxItem2D::kSupport);
  ASSERT_EQ(supports.size(), 6u);
  const double t = std::tan(30 * kDegToRad);
  // On the rafters' lines through O = (0, 0): y = x tan 30° left, y = -x tan 30° right; on the
  // collar beam 2 m below O.
  EXPECT_NEAR(supports[0].points[0].y, supports[0].points[0].x * t, 1e-9);
  EXPECT_LT(supports[0].points[0].x, 0);
  EXPECT_NEAR(supports[2].points[0].y, -supports[2].points[0].x * t, 1e-9);
  EXPECT_GT(supports[2].points[0].x, 0);
  EXPECT_NEAR(supports[4].points[0].y, -2, 1e-9);
  // The collar beam's line from (-2 cot 30°, -2) = (-3.464102, -2) to (3.464102, -2).
  bool collar = false;
  for (const PlavoxItem2D& it : ItemsOf(result, PlavoxItem2D::kLine))
    collar = collar || (it.style.kind == 1 && it.points.size() == 2 && std::fabs(it.points[0].x + 3.464102) < 1e-6 &&
                        std::fabs(it.points[1].x - 3.464102) < 1e-6 && it.points[0].y == -2);
  EXPECT_TRUE(collar);
}

TEST_F(ResultDrawings, APointLoadPerpendicularToTheRoofIsDrawnReversedAndScalesTheLoads)
{
  MakeCoupleRoof(data, 30);
  // Px 2 reversed to -2, Pz 1: M = 2, so the Pz arrow is 0.4 B + 0.6 B · 1/2 = 0.7 B long and the
  // Px arrow B, with B = 0.12 m = 0.473205.
  AddResultLoad(data, 1, 1, Load(2, 5, 1, 0, 0, 0, 2, 1));
  data.ShowResultDrawing(0x02000000);
  const double B = 0.12 * kM;
  // The load point: SL + (1, tan 30°) = (-4, -2.886751 + 0.577350).
  const PlavoxPoint at{-4, -5 * std::tan(30 * kDegToRad) + std::tan(30 * kDegToRad)};
  std::vector<PlavoxItem2D> shafts;
  for (const PlavoxItem2D& it : ItemsOf(result, PlavoxItem2D::kLine))
    if (it.style.colour == 0xC04040)
      shafts.push_back(it);
  ASSERT_EQ(shafts.size(), 4u);  // each arrow twice
  auto length = [](const PlavoxItem2D& s) { return std::hypot(s.points[1].x - s.points[0].x, s.points[1].y - s.points[0].y); };
  // Px reversed: its shaft starts at the point and points away from it.
  EXPECT_NEAR(shafts[0].points[0].x, at.x, 1e-9);
  EXPECT_NEAR(shafts[0].points[0].y, at.y, 1e-9);
  EXPECT_NEAR(length(shafts[0]), B, 1e-9);
  // Pz points at the point.
  EXPECT_NEAR(shafts[2].points[1].x, at.x, 1e-9);
  EXPECT_NEAR(shafts[2].points[1].y, at.y, 1e-9);
  EXPECT_NEAR(length(shafts[2]), 0.7 * B, 1e-9);
}

TEST_F(ResultDrawings, AnActionOfZeroLoadsDrawsOnlyFiniteCoordinates)
{
  MakeCoupleRoof(data, 30);
  AddResultLoad(data, 1, 1, Load(1, 1, 0, 5, 0, 0));
  AddResultLoad(data, 1, 1, Load(2, 4, 1, 0, 0, 0, 0, 0));
  AddResultLoad(data, 1, 2, Load(1, 1, 0, 5, 1e-12, 0));
  data.ShowResultDrawing(0x02000000);
  EXPECT_FALSE(result.Model().Items().empty());
  for (const PlavoxItem2D& it : result.Model().Items())
    for (const PlavoxPoint& q : it.points)
      EXPECT_TRUE(std::isfinite(q.x) && std::isfinite(q.y));
  // The largest value below 1e-9 scales as 1: the load of 1e-12 lies flat, its upper edge 0.4 B
  // above the member and so 0.2 B above the area's lower edge (B = 0.12 m = 0.473205), where a
  // scale of 1e-12 would raise it to the full height.
  const auto areas = LoadAreas(result);
  ASSERT_EQ(areas.size(), 1u);
  const double B = 0.12 * kM;
  EXPECT_NEAR(std::hypot(areas[0].points[1].x - areas[0].points[0].x, areas[0].points[1].y - areas[0].points[0].y),
              0.2 * B, 1e-9);
}

TEST_F(ResultDrawings, TheSingleRaftersUpperOverhangLengthensItsLine)
{
  MakeRoof(data, 0);
  SetRafter(data, 1, 4, 4 * std::tan(30 * kDegToRad), 0, 1);
  SetRafterSections(data, 8, 20);
  AddResultLoad(data, 1, 1, Load(1, 1, 0, 4, 1, 1));
  data.ShowResultDrawing(0x02000000);
  // LL = l + lko = 5: EL = (-5, -2.886751); the region ends at x = 0.
  ExpectRegion(-5, -2.886751, 0, 0);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Last"});
}

TEST_F(ResultDrawings, TheLoadsOfTheCalculatedHipRafterStandOnItsElevation)
{
  Calculate("gratsparren.vkx");
  data.ShowResultDrawing(0x02000000);
  ASSERT_EQ(InfoTexts().size(), 1u);
  EXPECT_NE(InfoTexts()[0].find(" (Gratsparren)"), std::string::npos);
  // The foot support A stands at the eaves end of the hip's axis line, EL = (-LL, -LL tan α).
  const auto supports = ItemsOf(result, PlavoxItem2D::kSupport);
  ASSERT_FALSE(supports.empty());
  const PlavoxItem2D frame = FrameLine();
  EXPECT_NEAR(frame.points[1].x, 0, 1e-9);
  EXPECT_LT(frame.points[0].x, -1);
}

// ---- The preview and the tool

TEST_F(ResultDrawings, ThePreviewsResultsPageShowsTheSelectedCode)
{
  Calculate("sparrendach.vkx");
  CDachPreviewStandIn preview(data);
  data.m_nSelResult = 0x01100400;
  preview.SelectPage(3, 0);
  EXPECT_FALSE(preview.ResultControl().Model().Items().empty());
  EXPECT_EQ(data.m_nShownDrawing, 0x01100400);
}

TEST_F(ResultDrawings, TheSketchToolWritesTheResultDrawingOfACode)
{
  Calculate("sparrendach.vkx");
  const std::string tool = std::string("'") + OSTREL_BUILD_ROOT + "/tools/roof_sketches'";
  auto run = [&](const std::string& code, const char* options = "") {
    std::string out;
    FILE* pipe = ::popen((tool + options + " --ergebnis " + code + " '" + (dir / "out") + "' '" + (dir / "sparrendach.vkx") +
                          "' 2>/dev/null")
                             .c_str(),
                         "r");
    char buffer[512];
    while (pipe && std::fgets(buffer, sizeof buffer, pipe))
      out += buffer;
    const int status = pipe ? ::pclose(pipe) : -1;
    return std::make_pair(WIFEXITED(status) ? WEXITSTATUS(status) : -1, out);
  };
  auto [status, out] = run("0x01100400");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "sparrendach: sparrendach_ergebnis.emf sparrendach_ergebnis.png sparrendach_ergebnis.svg\n");
  // The metafile holds the filled diagram polygons (EMR_POLYGON 3 or EMR_POLYGON16 86).
  const std::string emf = ReadFile(dir / "out/sparrendach_ergebnis.emf");
  ASSERT_GT(emf.size(), 8u);
  bool polygon = false;
  for (std::size_t at = 0; at + 8 <= emf.size();)
  {
    const unsigned type = static_cast<unsigned char>(emf[at]) | static_cast<unsigned char>(emf[at + 1]) << 8;
    const unsigned size = static_cast<unsigned char>(emf[at + 4]) | static_cast<unsigned char>(emf[at + 5]) << 8 |
                          static_cast<unsigned char>(emf[at + 6]) << 16;
    polygon = polygon || type == 3 || type == 86;
    if (size < 8)
      break;
    at += size;
  }
  EXPECT_TRUE(polygon);
  EXPECT_FALSE(std::filesystem::exists(dir / "out/sparrendach_ergebnis.trace"));

  // with --trace the drawing's trace beside the pictures, one line per drawn item at least
  std::tie(status, out) = run("0x01100400", " --trace");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "sparrendach: sparrendach_ergebnis.emf sparrendach_ergebnis.png sparrendach_ergebnis.svg "
                 "sparrendach_ergebnis.trace\n");
  const std::string trace = ReadFile(dir / "out/sparrendach_ergebnis.trace");
  EXPECT_GT(std::count(trace.begin(), trace.end(), '\n'), 10) << trace;

  std::tie(status, out) = run("0x04000000");
  EXPECT_EQ(status, 0);
  EXPECT_EQ(out, "sparrendach: keine Ergebniszeichnung für Code 0x04000000\n");
  std::tie(status, out) = run("Zwei");
  EXPECT_EQ(status, 2);
  EXPECT_EQ(out, "");
}

// ---- The valley rafter

// A new valley position takes its defaults: lh 5, ln 3, hn 3.5, a 90°, no overhang; in plan the
// valley runs from the wall corner (0, -3) to the valley point (-5, 0), l = sqrt(25 + 9) =
// 5.830952, so its pitch is atan(3.5 / 5.830952) = atan(0.600245) = 0.540600 and a support entered at 2.5 m along
// the main roof (valley run 5.0) stands 2.5 · 5.830952 / 5 = 2.915476 from the eaves end
// EL = (-5.830952, -3.5), halfway: (-2.915476, -1.75).
TEST_F(ResultDrawings, TheValleyRaftersDrawingsTakeItsPitchAndSupportsFromItsSketch)
{
  MakeRoof(data, 6);
  AddSupport(data, 6, 1, 0, 1, 1);
  AddSupport(data, 6, 3, 2.5, 1, 0);
  AddMomentCurves(data, {0});
  data.ShowResultDrawing(0x01100400);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"Zustandslinien der Extremalwerte Biegemoment My (Kehlsparren) (kNm)"});
  std::vector<PlavoxItem2D> axes;
  for (const PlavoxItem2D& it : ItemsOf(result, PlavoxItem2D::kLine))
    if (it.style.kind == 1 && it.points.size() == 2)
      axes.push_back(it);
  ASSERT_EQ(axes.size(), 1u);
  EXPECT_NEAR(std::atan2(axes[0].points[1].y - axes[0].points[0].y, axes[0].points[1].x - axes[0].points[0].x),
              0.540600, 1e-6);

  AddResultLoad(data, 1, 1, Load(1, 1, 0, 5.830952, 2, 0), "ständige Lasten");
  data.ShowResultDrawing(0x02000000);
  EXPECT_EQ(InfoTexts(), std::vector<std::string>{"ständige Lasten (Kehlsparren)"});
  ExpectRegion(-5.830952, -3.5, 0, 0);
  // Each symbol is drawn twice, filled and outlined.
  const auto supports = ItemsOf(result, PlavoxItem2D::kSupport);
  ASSERT_EQ(supports.size(), 4u);
  EXPECT_NEAR(supports[0].points[0].x, -5.830952, 1e-6);
  EXPECT_NEAR(supports[0].points[0].y, -3.5, 1e-6);
  EXPECT_NEAR(supports[2].points[0].x, -2.915476, 1e-6);
  EXPECT_NEAR(supports[2].points[0].y, -1.75, 1e-6);
  EXPECT_EQ(LoadAreas(result).size(), 1u);
}
