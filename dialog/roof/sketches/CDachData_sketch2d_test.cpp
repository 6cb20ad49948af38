// The 2D sketch of the rafter roofs on a windowless control of 900 × 600: the control it draws
// into, its title, text size, object codes, options, menus and the golden picture.
#include "roof_sketch_test_support.h"
#include "roof_sketch2d_test_support.h"

#include "CDachPreviewStandIn.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <numbers>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using RoofSketch2D = RoofSketchTest;

constexpr double kDeg = std::numbers::pi / 180;

using Control = SketchControl;

// A rafter roof with dead loads, snow and gust: two rafters 5 m × 5 m (45°), 8/20, held at the feet.
void LoadedRoof(CDachData& d, int roofType)
{
  MakeRoof(d, roofType);
  SetRafter(d, 1, 5, 5);
  SetRafter(d, 2, 5, 5);
  SetRafterSections(d, 8, 20);
  AddSupport(d, 1, 1, 0, 1, 1);
  AddSupport(d, 2, 1, 0, 1, 1);
  AddSupport(d, 1, 2, 5, 0, 0);  // the free ridge joint: the field points end there
  d.m_Last.g_l = d.m_Last.g_r = 0.75;
  d.m_Last.sk = 0.85;
  d.m_Last.q = 0.65;
}

} // namespace

TEST_F(RoofSketch2D, DrawsIntoTheGivenOrTheRegisteredControl)
{
  // No control at all: the records are built (the letters written), nothing is drawn.
  auto d = ReadExample("sparrendach.vkx");
  for (DACH_LagerType& s : d->m_Syst.SupportList)
    s.desc.Empty();
  d->DrawSketch2D(nullptr, FALSE);
  EXPECT_EQ(d->m_p2DControl, nullptr);
  EXPECT_EQ(d->m_Syst.SupportList[0].desc, "A");
  // A given control gets the drawing; the registered one is back afterwards, untouched.
  Control registered, given;
  d->m_p2DControl = &registered;
  d->DrawSketch2D(&given, FALSE);
  EXPECT_EQ(d->m_p2DControl, &registered);
  EXPECT_TRUE(registered.Model().Trace().empty());
  EXPECT_FALSE(given.Model().Items().empty());
  // Without one the registered control draws.
  d->DrawSketch2D(nullptr, FALSE);
  EXPECT_FALSE(registered.Model().Items().empty());
  EXPECT_EQ(d->m_p2DControl, &registered);
  // The valley rafter draws its own sketch (it and the hip rafter's have tests of their own).
  Control valley;
  d->m_Steu.dachtyp = 6;
  d->DrawRoofSketch2D(&valley, FALSE);
  EXPECT_FALSE(valley.Model().Items().empty());
}

TEST_F(RoofSketch2D, TitleIsTheRoofTypeAtTheTop)
{
  struct Case
  {
    int type;
    const char* title;
  } cases[] = {{0, "Einzelsparren"},
               {1, "Pfettendach"},
               {2, "Sparrendach"},
               {3, "Kehlbalkendach (verschieblich)"},
               {4, "Kehlbalkendach (unverschieblich)"},
               {9, ""}};
  for (const Case& k : cases)
  {
    CDachData d;
    LoadedRoof(d, k.type);
    Control c;
    d.DrawSketch2D(&c, FALSE);
    const std::vector<std::string> info = TraceOf(c, "ShowInfoText(30)");
    ASSERT_EQ(info.size(), 1u) << k.type;
    EXPECT_EQ(info[0], std::string("ShowInfoText(30) \"") + k.title + "\" 36 25");
    EXPECT_EQ(c.Model().Trace().back(), "SetViewWindow(34) 0 0 0 0");  // the refresh ends the call
  }
}

TEST_F(RoofSketch2D, TextHeightIsAShareOfTheWidenedView)
{
  // The view of the frame's corners is widened to 900 × 600 (aspect 1.5); the text height is
  // 4 % × "schriftgrad2d" of its height: doubled with the factor 2, i.e. 8 %.
  for (double factor : {1.0, 2.0})
  {
    auto d = ReadExample("sparrendach.vkx");
    d->m_Steu.grafik.schriftgrad2d = factor;
    const RoofSketchGeometry g = Geometry(*d, true);
    const double w = g.viewHigh.x - g.viewLow.x, h = g.viewHigh.y - g.viewLow.y;
    const double widened = std::max(h, w / 1.5);
    Control c;
    d->DrawSketch2D(&c, FALSE);
    const std::vector<PlavoxItem2D> dims = ItemsOf(c, PlavoxItem2D::kDimension, 1);
    ASSERT_EQ(dims.size(), 1u);
    EXPECT_NEAR(dims[0].numbers[2], 0.04 * factor * widened, 1e-6 * widened) << factor;
  }
}

TEST_F(RoofSketch2D, RafterRoofExampleNumbersItsLoadsAndDimensions)
{
  // Gust, snow, both dead loads; span, height and angle of each rafter. The cantilevers have no
  // length, the field loads and wind from below no value, the supports no position dimension.
  auto d = ReadExample("sparrendach.vkx");
  Control c;
  d->DrawSketch2D(&c, FALSE);
  EXPECT_EQ(ObjectIds(c), (std::vector<long>{0x1035, 0x1036, 0x1000, 0x1012, 1, 4, 5, 7, 10, 11}));
  // The feet carry their letters below the symbols.
  int letters = 0;
  for (const PlavoxItem2D& it : c.Model().Items())
    letters += it.type == PlavoxItem2D::kText && (it.text == "A" || it.text == "B");
  EXPECT_EQ(letters, 2);
  EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kSupport, 0).size(), 4u);  // two symbols, each drawn twice
}

TEST_F(RoofSketch2D, LoadOptionsAndFieldSegments)
{
  struct Case
  {
    int loads, additional;
    BOOL secondary;
    bool drawsLoads, drawsAdditional;
  } cases[] = {{1, 1, FALSE, true, true},
               {0, 1, FALSE, false, true},
               {0, 0, TRUE, false, true},
               {0, 0, FALSE, false, false},
               {1, 0, FALSE, true, false}};
  for (const Case& k : cases)
  {
    CDachData d;
    LoadedRoof(d, 2);
    AddLoad(d, 1, 0, 0, 1, 2, 1.5, 1.5);
    d.m_Steu.grafik.lasten2d = k.loads;
    d.m_Steu.grafik.zlasten2d = k.additional;
    Control c;
    d.DrawSketch2D(&c, k.secondary);
    const std::vector<long> ids = ObjectIds(c);
    EXPECT_EQ(Has(ids, 0x1000), k.drawsLoads) << k.loads << k.additional << k.secondary;
    EXPECT_EQ(Has(ids, 0x1036), k.drawsLoads) << k.loads << k.additional << k.secondary;
    EXPECT_EQ(Has(ids, 0x2001), k.drawsAdditional) << k.loads << k.additional << k.secondary;
  }

  // A support 3 mm from the foot: that pair of field points is skipped, the next segment is the
  // first (value, text and code of field 1). Seven segments: the seventh draws nothing.
  CDachData d;
  LoadedRoof(d, 2);
  AddSupport(d, 1, 3, 0.003);
  for (int i = 0; i < 7; ++i)
    d.m_Last.ga_l[i] = 1.25 * (i + 1);
  Control c;
  d.DrawSketch2D(&c, FALSE);
  std::vector<long> ids = ObjectIds(c);
  EXPECT_TRUE(Has(ids, 0x1001));
  EXPECT_FALSE(Has(ids, 0x1002));
  EXPECT_EQ(TextsOf(c, 0x1001), std::vector<std::string>{"1.25"});

  CDachData many;
  LoadedRoof(many, 2);
  for (double x : {0.5, 1.0, 1.5, 2.0, 2.5, 3.0})
    AddSupport(many, 1, 3, x);
  for (int i = 0; i < 7; ++i)
    many.m_Last.ga_l[i] = 1.0 + i;
  Control m;
  many.DrawSketch2D(&m, FALSE);
  ids = ObjectIds(m);
  for (long code = 0x1001; code <= 0x1006; ++code)
    EXPECT_TRUE(Has(ids, code)) << code;
  EXPECT_FALSE(Has(ids, 0x1007));
}

TEST_F(RoofSketch2D, CollarBeamTwoAloneAndTheNonSwayRestraints)
{
  // Collar beam 2 without collar beam 1: its outline, height dimension 14 and loads are drawn.
  {
    CDachData d;
    LoadedRoof(d, 3);
    SetCollar(d, 4, 3, 8, 16);
    d.m_Last.g_K1 = d.m_Last.q_K1 = 0.4;
    d.m_Last.g_K2 = 0.3;
    d.m_Last.q_K2 = 1.0;
    Control c;
    d.DrawSketch2D(&c, FALSE);
    const std::vector<long> ids = ObjectIds(c);
    for (long code : {14L, 0x1033L, 0x1034L})
      EXPECT_TRUE(Has(ids, code)) << code;
    for (long code : {13L, 0x1031L, 0x1032L})
      EXPECT_FALSE(Has(ids, code)) << code;
  }
  // The non-sway roof is held at its collar beam also without supports drawn; "auflager2d" off
  // leaves out the support symbols and the supports' dimensions, not the members' dimensions.
  for (int supports : {1, 0})
  {
    CDachData d;
    LoadedRoof(d, 4);
    SetCollar(d, 3, 2, 8, 16);
    AddSupport(d, 1, 3, 2.0);
    d.m_Steu.grafik.auflager2d = supports;
    const RoofSketchGeometry g = Geometry(d);
    Control c;
    d.DrawSketch2D(&c, FALSE);
    const std::vector<PlavoxItem2D> symbols = ItemsOf(c, PlavoxItem2D::kSupport, 0);
    // Each symbol is drawn twice (colour, then outline): feet and intermediate, then the restraint.
    ASSERT_EQ(symbols.size(), supports ? 8u : 2u) << supports;
    EXPECT_NEAR(symbols.back().points[0].x, g.collar1Centre.x, 1e-9);
    EXPECT_NEAR(symbols.back().points[0].y, g.collar1Centre.y, 1e-9);
    EXPECT_LT(symbols.back().numbers[0], 0);  // pointing along -x
    const std::vector<long> ids = ObjectIds(c);
    EXPECT_EQ(Has(ids, 256 + 3), supports == 1);  // the intermediate support's position
    for (long code : {1L, 4L, 5L, 7L, 10L, 11L, 13L})
      EXPECT_TRUE(Has(ids, code)) << code;
  }
}

TEST_F(RoofSketch2D, ReinforcementsAndPointLoads)
{
  CDachData d;
  LoadedRoof(d, 2);
  for (int kind : {2, 0, 3})
  {
    DACH_SubZusatzQuerType r;
    r.bauteil = 1;
    r.art = kind;
    r.xa = 1;
    r.xl = 2;
    r.b = 8;
    r.d = 10;
    d.m_Quer.zusatz.push_back(r);
  }
  AddLoad(d, 1, 2, 0, 2.0, 0, 3.0, 0);  // a point load
  AddLoad(d, 2, 1, 0, 1.0, 2.0, 1.0, 2.0);
  Control c;
  d.DrawSketch2D(&c, FALSE);
  // Timber (kind 2) in colour 12; the entries of kinds 0 and 3 are not drawn.
  const auto timberBars = [](const Control& control) {
    int n = 0;
    for (const PlavoxItem2D& it : control.Model().Items())
      n += it.type == PlavoxItem2D::kPolygon && (it.style.colour & 0xFFFFFF) == 0x01B3FE;
    return n;
  };
  EXPECT_EQ(timberBars(c), 1);
  // The point load is one arrow: no band carries its code.
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kPolygon, 0x2001))
    EXPECT_NE(it.points.size(), 4u);
  EXPECT_FALSE(ItemsOf(c, PlavoxItem2D::kLine, 0x2001).empty());
  EXPECT_FALSE(ItemsOf(c, PlavoxItem2D::kPolygon, 0x2002).empty());
  // On the right rafter the values run from the load's end: "qe,qa".
  EXPECT_EQ(TextsOf(c, 0x2002), std::vector<std::string>{"  2.00,  1.00"});
  // Without the option no bar.
  d.m_Steu.grafik.querschnittsverst2d = 0;
  Control off;
  d.DrawSketch2D(&off, FALSE);
  EXPECT_EQ(timberBars(off), 0);
}

TEST_F(RoofSketch2D, MenusOfTheMainAndTheSecondaryControl)
{
  const std::vector<std::string> full = {"Bemaßung zeichnen",
                                         "Schriftgröße (100%)\\(+) erhöhen",
                                         "Schriftgröße (100%)\\zurücksetzen",
                                         "Schriftgröße (100%)\\(-) verringern",
                                         "-------",
                                         "Lasten einzeichnen",
                                         "Zusatzlasten einzeichnen",
                                         "Auflager einzeichnen",
                                         "Skizze in Ausgabedokument übernehmen",
                                         "Querschnittsverstärkung einzeichnen"};
  CDachData d;
  LoadedRoof(d, 2);
  Control c;
  d.DrawSketch2D(&c, FALSE);
  EXPECT_EQ(MenuTexts(c), full);
  d.DrawSketch2D(&c, FALSE);  // a redraw clears the entries first
  EXPECT_EQ(MenuTexts(c), full);
  // A page's own control: the full set first, then Clear and the reduced set.
  Control page;
  d.DrawSketch2D(&page, TRUE);
  EXPECT_EQ(MenuTexts(page), std::vector<std::string>(full.begin(), full.begin() + 4));
  const std::vector<std::string> calls = TraceOf(page, "Clear(1)");
  EXPECT_EQ(calls.size(), 4u);  // view set-up twice, the frame, the page's own
  // The 3D entries of the roof: the same set after the perspective entries.
  CPlavox3D three;
  d.AddRoofMenu3D(&three);
  ASSERT_EQ(three.Model().MenuItems().size(), 13u);
  EXPECT_EQ(three.Model().MenuItems()[3].text, full[0]);
  EXPECT_EQ(three.Model().MenuItems()[12].text, full[9]);
  d.AddRoofMenu2D(nullptr);
  d.AddReducedMenu2D(nullptr);
  d.AddRoofMenu3D(nullptr);
}

TEST_F(RoofSketch2D, FlatRoofWithACollarBeamDrawsWhatIsFinite)
{
  CDachData d;
  MakeCollarRoof(d, 0);
  Control c;
  d.DrawSketch2D(&c, FALSE);
  ASSERT_FALSE(c.Model().Items().empty());
  double x1, y1, x2, y2;
  ASSERT_TRUE(c.Model().AllExtents(x1, y1, x2, y2));
  for (double v : {x1, y1, x2, y2})
    EXPECT_TRUE(std::isfinite(v));
}

TEST_F(RoofSketch2D, GoldenPictureOfTheRafterRoof)
{
  // The SVG of sparrendach.vkx's sketch as a person has looked at it; OSTREL_UPDATE_GOLDEN=1
  // writes it anew after a change that was looked at.
  auto d = ReadExample("sparrendach.vkx");
  d->RefreshSketchColours();
  Control c;
  d->DrawRoofSketch2D(&c, FALSE);
  ASSERT_TRUE(c.SaveSvg((dir / "sparrendach_2d.svg").c_str()));
  const std::string golden = std::string(OSTREL_TESTDATA) + "/sparrendach_2d.svg";
  if (std::getenv("OSTREL_UPDATE_GOLDEN"))
    std::ofstream(golden, std::ios::binary) << dir.Read("sparrendach_2d.svg");
  EXPECT_EQ(dir.Read("sparrendach_2d.svg"), ReadFile(golden));
}

namespace
{
// Whether the segment a–b runs through the inside of the convex quadrilateral q (its box shrunk
// by a tenth of its height all round, so that a line along an edge does not count).
bool CrossesInside(const std::vector<PlavoxPoint>& q, PlavoxPoint a, PlavoxPoint b)
{
  if (q.size() != 4)
    return false;
  PlavoxPoint c{0, 0};
  for (const PlavoxPoint& p : q)
    c.x += p.x / 4, c.y += p.y / 4;
  std::vector<PlavoxPoint> in;
  const double h = std::hypot(q[1].x - q[0].x, q[1].y - q[0].y), w = std::hypot(q[3].x - q[0].x, q[3].y - q[0].y);
  const double k = std::min(h, w) > 0 ? 0.1 * std::min(h, w) : 0.0;
  for (const PlavoxPoint& p : q)
  {
    const double d = std::hypot(p.x - c.x, p.y - c.y);
    in.push_back(d > 0 ? PlavoxPoint{c.x + (p.x - c.x) * (d - k * 1.4142) / d, c.y + (p.y - c.y) * (d - k * 1.4142) / d} : p);
  }
  // Clip the segment against the four half-planes (Cyrus–Beck).
  double t0 = 0, t1 = 1;
  double orient = 0;
  for (std::size_t i = 0; i < 4; ++i)
  {
    const PlavoxPoint& p = in[i];
    const PlavoxPoint& r = in[(i + 1) % 4];
    orient += (r.x - p.x) * (c.y - p.y) - (r.y - p.y) * (c.x - p.x);
  }
  for (std::size_t i = 0; i < 4; ++i)
  {
    const PlavoxPoint& p = in[i];
    const PlavoxPoint& r = in[(i + 1) % 4];
    const double ex = r.x - p.x, ey = r.y - p.y;
    auto side = [&](PlavoxPoint s) { return (orient > 0 ? 1 : -1) * (ex * (s.y - p.y) - ey * (s.x - p.x)); };
    const double sa = side(a), sb = side(b);
    if (sa < 0 && sb < 0)
      return false;
    if (sa < 0 || sb < 0)
    {
      const double t = sa / (sa - sb);
      if (sa < 0)
        t0 = std::max(t0, t);
      else
        t1 = std::min(t1, t);
    }
  }
  return t0 < t1;
}
}

// A failure for every text whose own dimension or leader line runs through it (the placement
// lets a text touch its own lines, never cross them).
void ExpectNoTextStruckByItsOwnLine(const PlavoxScene& scene)
{
  for (const PlavoxSceneItem& t : scene.items)
  {
    if (t.type != PlavoxSceneItem::kText || t.text.empty() || t.owner < 0)
      continue;
    const std::vector<PlavoxPoint> box = PlavoxTextBox(t);
    for (const PlavoxSceneItem& l : scene.items)
      if (l.type == PlavoxSceneItem::kPath && l.owner == t.owner && l.ownLinesFree && !l.filled)
        for (std::size_t i = 0; i + 1 < l.points.size(); ++i)
          if (CrossesInside(box, l.points[i], l.points[i + 1]))
            ADD_FAILURE() << "\"" << t.text << "\" struck through by its own line";
  }
}

TEST_F(RoofSketch2D, NoTextOfTheShippedSystemSketchesLiesOnATextOrALine)
{
  // the 2D system sketch as the report saves it (the stand-in's control of 900 × 600, printed
  // 15 cm wide, its texts at their printed size): no text over another or across a line (a load
  // figure's bars and arrows, a dimension or extension line)
  const double width = CBaseData::kSketchPrintedHeightCm * CDachPreviewStandIn::kWidth / CDachPreviewStandIn::kHeight;
  for (const char* name : ShippedRoofExamples())
  {
    SCOPED_TRACE(name);
    auto d = ReadExample(name);
    CDachPreviewStandIn preview(*d);
    preview.Control2D().Model().SetPrintedWidth(width);
    preview.SelectPage(1, 0);
    const PlavoxScene scene = PlavoxBuildScene2D(preview.Control2D().Model());
    EXPECT_TRUE(std::any_of(scene.items.begin(), scene.items.end(),
                            [](const PlavoxSceneItem& it) { return it.type == PlavoxSceneItem::kText; }));
    ExpectTextsClear(scene, false);
    ExpectNoTextStruckByItsOwnLine(scene);
  }
}
