// The 2D sketch of the hip rafter on a windowless control of 900 × 600: the control it draws
// into, its titles, object codes, options, menus, the sides its figures stand on, the purlins and
// the golden picture.
#include "roof_sketch2d_test_support.h"
#include "roof_sketch_test_support.h"
#include "roof_sketch_shared.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

namespace
{
using HipSketch2D = RoofSketchTest;

bool HasText(const CPlavox2D& c, const std::string& text)
{
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kText && it.text == text)
      return true;
  return false;
}

// The filled polygons of a colour (the fill is drawn in the fill colour, the outline after it).
std::vector<PlavoxItem2D> FilledIn(const CPlavox2D& c, COLORREF colour)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kPolygon && it.style.width != 3 && (it.style.colour & 0xFFFFFF) == colour)
      out.push_back(it);
  return out;
}

std::vector<PlavoxItem2D> LinesIn(const CPlavox2D& c, COLORREF colour)
{
  std::vector<PlavoxItem2D> out;
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kLine && it.style.colour == colour)
      out.push_back(it);
  return out;
}

// A load band's four corners run Q1, Q2, Q5, Q4: its height above the line at the left end (Q2
// over Q1) and at the right end (Q5 over Q4), from its first filled polygon.
void BandHeights(const CPlavox2D& c, long id, double& left, double& right)
{
  left = right = 0;
  for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kPolygon, id))
    if (it.points.size() == 4)
    {
      left = std::hypot(it.points[1].x - it.points[0].x, it.points[1].y - it.points[0].y);
      right = std::hypot(it.points[2].x - it.points[3].x, it.points[2].y - it.points[3].y);
      return;
    }
}

// The example's hip with supports at the given distances from the foot (the first a foot) and
// field loads 0.5, 0.6, … on the spans.
void HipWithSupports(CDachData& d, int count)
{
  MakeHipRoof(d, 8, 8, 8, 6, 0, 10, 28);
  d.m_Last.g_l = 0.75;
  for (int i = 0; i < count; ++i)
    AddHipSupport(d, i == 0 ? 1 : 3, i * 1.0, 1, i == 0 ? 1 : 0);
  for (int i = 0; i < 7; ++i)
    d.m_Last.ga_l[i] = 0.5 + 0.1 * i;
}
} // namespace

TEST_F(HipSketch2D, DrawsIntoTheGivenOrTheRegisteredControl)
{
  // No control at all: the records are built (the letters written), nothing is drawn.
  auto d = ReadExample("gratsparren.vkx");
  for (DACH_LagerType& s : d->m_Syst.SupportList)
    s.desc.Empty();
  d->DrawHipRafterSketch2D(nullptr, FALSE);
  EXPECT_EQ(d->m_p2DControl, nullptr);
  EXPECT_EQ(d->m_Syst.SupportList[1].desc, "B");
  // A given control gets the drawing; the registered one is back afterwards, untouched.
  SketchControl registered, given;
  d->m_p2DControl = &registered;
  d->DrawRoofSketch2D(&given, FALSE);
  EXPECT_EQ(d->m_p2DControl, &registered);
  EXPECT_TRUE(registered.Model().Trace().empty());
  EXPECT_FALSE(given.Model().Items().empty());
  // The preview: the registered control, both views with their titles, the full roof menu.
  d->DrawRoofSketch2D(nullptr, FALSE);
  EXPECT_EQ(d->m_p2DControl, &registered);
  EXPECT_EQ(TraceOf(registered, "ShowInfoText(30)"), std::vector<std::string>{"ShowInfoText(30) \"Gratsparren\" 36 25"});
  EXPECT_TRUE(HasText(registered, "Draufsicht"));
  EXPECT_TRUE(HasText(registered, "Schnitt durch Hauptdach"));
  EXPECT_EQ(MenuTexts(registered).size(), 10u);
  EXPECT_EQ(registered.Model().Trace().back(), "SetViewWindow(34) 0 0 0 0");  // the refresh ends the call
}

TEST_F(HipSketch2D, ShippedExampleNumbersItsDimensionsLoadsAndSupports)
{
  // The plan's lh, lwt and lwf (the overhang lkh has no length); the dead load, gust and snow
  // (cantilever, wind from below and the one field load have no value); the height hh and the
  // position of B (the foot's has no length). The gust figure runs along hh = 3.00 m, shorter
  // than its named text, so it reads the value alone.
  auto d = ReadExample("gratsparren.vkx");
  SketchControl c;
  d->DrawHipRafterSketch2D(&c, FALSE);
  EXPECT_EQ(ObjectIds(c), (std::vector<long>{15, 16, 17, 0x1000, 0x1035, 0x1036, 18, 257}));
  const std::vector<PlavoxItem2D> position = ItemsOf(c, PlavoxItem2D::kDimension, 257);
  ASSERT_EQ(position.size(), 1u);
  EXPECT_EQ(position[0].text, "4.00 m");
  EXPECT_EQ(TextsOf(c, 0x1000), std::vector<std::string>{"0.75"});
  EXPECT_EQ(TextsOf(c, 0x1035), std::vector<std::string>{"q= 0.65"});
  // The supports carry their letters in both views; each symbol is drawn twice.
  int letters = 0;
  for (const PlavoxItem2D& it : c.Model().Items())
    letters += it.type == PlavoxItem2D::kText && (it.text == "A" || it.text == "B");
  EXPECT_EQ(letters, 4);
  EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kSupport, 0).size(), 8u);
}

TEST(GustLabel, TheNamedTextWhereItFitsAlongTheFigureElseTheValue)
{
  SketchControl c;
  const CString named = "Böengeschw.druck q= 0.65";
  const double h = 0.2, w = c.GetTextWidth(h, named);
  ASSERT_GT(w, 1.0);
  EXPECT_EQ(GustLabel(&c, h, named, XY{0, 0}, XY{0, w}), named);
  EXPECT_EQ(GustLabel(&c, h, named, XY{0, 0}, XY{0.606 * w, 0.808 * w}), named); // 1.01 w, slanted
  EXPECT_EQ(GustLabel(&c, h, named, XY{0, 0}, XY{0, 0.9 * w}), "q= 0.65");
  // a text without a name, and no control to measure with, stay as they are
  EXPECT_EQ(GustLabel(&c, h, "q= 0.65", XY{0, 0}, XY{0, 0.01}), "q= 0.65");
  EXPECT_EQ(GustLabel(nullptr, h, named, XY{0, 0}, XY{0, 0.01}), named);
}

TEST_F(HipSketch2D, TheAdditionalLoadsPageDrawsTheSectionAlone)
{
  auto d = ReadExample("gratsparren.vkx");
  AddLoad(*d, 5, 0, 0, 1, 2, 1.5, 0);
  SketchControl page;
  d->DrawHipRafterSketch2D(&page, TRUE);
  EXPECT_FALSE(HasText(page, "Draufsicht"));
  EXPECT_FALSE(HasText(page, "Schnitt durch Hauptdach"));
  EXPECT_EQ(TraceOf(page, "ShowInfoText(30)").size(), 1u);
  EXPECT_EQ(MenuTexts(page).size(), 4u);                  // dimensions and the font size
  EXPECT_EQ(TraceOf(page, "Clear(1)").size(), 4u);        // view set-up twice, the frame, the page's own
  EXPECT_TRUE(Has(ObjectIds(page), 0x2001));
  EXPECT_FALSE(Has(ObjectIds(page), 15));                 // no plan
  // The section about its own origin: the hip's top at the ridge (0, qdVertH / 2 = 0.175).
  SketchColourSet colours;
  InitSketchColours(colours);
  const std::vector<PlavoxItem2D> hip = FilledIn(page, colours[0] & 0xFFFFFF);
  ASSERT_EQ(hip.size(), 1u);
  EXPECT_NEAR(hip[0].points[0].x, 0, 1e-12);
  EXPECT_NEAR(hip[0].points[0].y, 0.175, 1e-12);
}

TEST_F(HipSketch2D, FieldLoadsOfTheSpansUpToTheSixth)
{
  struct Case
  {
    int supports;
    std::vector<long> drawn, absent;
  } cases[] = {
      {1, {}, {0x1001}},
      {3, {0x1001, 0x1002}, {0x1003}},
      // Eight supports give seven spans: the seventh has no field load of its own.
      {8, {0x1001, 0x1002, 0x1003, 0x1004, 0x1005, 0x1006}, {0x1007}},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.supports);
    CDachData d;
    HipWithSupports(d, k.supports);
    SketchControl c;
    d.DrawHipRafterSketch2D(&c, FALSE);
    const std::vector<long> ids = ObjectIds(c);
    for (long code : k.drawn)
      EXPECT_TRUE(Has(ids, code)) << code;
    for (long code : k.absent)
      EXPECT_FALSE(Has(ids, code)) << code;
  }
  // A to B carries ga1, B to C ga2.
  CDachData d;
  HipWithSupports(d, 3);
  SketchControl c;
  d.DrawHipRafterSketch2D(&c, FALSE);
  EXPECT_EQ(TextsOf(c, 0x1001), std::vector<std::string>{"0.50"});
  EXPECT_EQ(TextsOf(c, 0x1002), std::vector<std::string>{"0.60"});
}

TEST_F(HipSketch2D, Options)
{
  struct Case
  {
    const char* name;
    int loads, additional, dimensions, supports, berart;
    std::vector<long> drawn, absent;
    std::size_t symbols;      // support symbols (each drawn twice)
    std::size_t timberBars;   // reinforcements of timber
  } cases[] = {
      {"all", 1, 1, 1, 1, 1, {0x1000, 0x2001, 15, 18, 257}, {}, 8, 1},
      {"no loads", 0, 1, 1, 1, 1, {0x2001, 15, 18}, {0x1000, 0x1035, 0x1036}, 8, 1},
      {"no additional loads", 1, 0, 1, 1, 1, {0x1000}, {0x2001}, 8, 1},
      {"no dimensions", 1, 1, 0, 1, 1, {0x1000}, {15, 16, 17, 18, 257}, 8, 1},
      {"no supports", 1, 1, 1, 0, 1, {15, 18}, {257}, 0, 1},
      {"no check of given sections", 1, 1, 1, 1, 0, {0x1000}, {}, 8, 0},
  };
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.name);
    auto d = ReadExample("gratsparren.vkx");
    AddLoad(*d, 5, 0, 0, 1, 2, 1.5, 0);
    DACH_SubZusatzQuerType r;
    r.bauteil = 5, r.art = 2, r.xa = 1, r.xl = 2, r.b = 8, r.d = 10;
    d->m_Quer.zusatz.push_back(r);
    DACH_GrafikType& o = d->m_Steu.grafik;
    o.lasten2d = k.loads, o.zlasten2d = k.additional, o.bemassung2d = k.dimensions, o.auflager2d = k.supports;
    o.berart = k.berart;
    o.querschnittsverst2d = 1;
    SketchControl c;
    d->DrawHipRafterSketch2D(&c, FALSE);
    const std::vector<long> ids = ObjectIds(c);
    for (long code : k.drawn)
      EXPECT_TRUE(Has(ids, code)) << code;
    for (long code : k.absent)
      EXPECT_FALSE(Has(ids, code)) << code;
    EXPECT_EQ(ItemsOf(c, PlavoxItem2D::kSupport, 0).size(), k.symbols);
    EXPECT_EQ(FilledIn(c, 0x01B3FE).size(), k.timberBars);
  }
}

TEST_F(HipSketch2D, FiguresStandOnTheSidesTheirLoadsMean)
{
  // The mirrored sketch has the eaves on the left: the gust figure stands left of its line,
  // outside the roof; a drift at the eaves is highest at its left end, one at the ridge at its
  // right end; a trapezoid from 1.5 (at 1 m from the foot) to 2.25 (at 3 m) is higher at its
  // right end, the far one.
  for (int atRidge : {0, 1})
  {
    SCOPED_TRACE(atRidge);
    auto d = ReadExample("gratsparren.vkx");
    d->m_Last.schneeAnsammHL = 1;
    d->m_Last.schneeAnsammSL = atRidge;
    AddLoad(*d, 5, 1, 0, 1, 2, 1.5, 2.25);
    SketchControl c;
    d->DrawHipRafterSketch2D(&c, FALSE);
    const HipRafterSketchGeometry g = HipGeometry(*d, HipAnnotate(*d));
    for (const PlavoxItem2D& it : ItemsOf(c, PlavoxItem2D::kPolygon, 0x1035))
      for (const PlavoxPoint& p : it.points)
        EXPECT_LE(p.x, g.gustLineStart.x + 1e-6);
    double left = 0, right = 0;
    BandHeights(c, 0x1040, left, right);
    EXPECT_GT(atRidge ? right : left, atRidge ? left : right);
    BandHeights(c, 0x2001, left, right);
    EXPECT_GT(right, left);
  }
}

TEST_F(HipSketch2D, PurlinsFollowTheHipEndsWallAndTheRidge)
{
  // Mirrored plan: the hip foot at (−lh, lwt), the hip end's wall to (0, lwf). An intermediate
  // support round the hip end ("ausb" 3) gets a purlin parallel to that wall up to the centre
  // line x = 0; one of the main roof ("ausb" 5) a purlin along the ridge up to y = 0; "ausb" 2
  // both.
  struct Case
  {
    double lwf;
    int ausb;
    std::size_t lines;
  } cases[] = {{4, 3, 1}, {4, 5, 1}, {2, 2, 2}, {4, 1, 0}};
  for (const Case& k : cases)
  {
    SCOPED_TRACE(k.ausb);
    CDachData d;
    MakeHipRoof(d, 4, 4, k.lwf, 3, 0, 10, 28);
    AddHipSupport(d, 1, 0, 1, 1);
    AddHipSupport(d, 3, 2, 1, 0, k.ausb);
    SketchControl c;
    d.DrawHipRafterSketch2D(&c, FALSE);
    const std::vector<PlavoxItem2D> purlins = LinesIn(c, 0x808080);
    ASSERT_EQ(purlins.size(), k.lines);
    // The support 2 m from the foot lies on the hip at (−2, 2).
    for (const PlavoxItem2D& line : purlins)
    {
      EXPECT_NEAR(line.points[0].x, -2, 1e-9);
      EXPECT_NEAR(line.points[0].y, 2, 1e-9);
    }
    if (k.ausb == 3)
    {
      // lwt = lwf: parallel to x.
      EXPECT_NEAR(purlins[0].points[1].x, 0, 1e-6);
      EXPECT_NEAR(purlins[0].points[1].y, 2, 1e-9);
    }
    if (k.ausb == 5)
    {
      EXPECT_NEAR(purlins[0].points[1].x, -2, 1e-6);
      EXPECT_NEAR(purlins[0].points[1].y, 0, 1e-6);
    }
    if (k.ausb == 2)
    {
      // lwt 4 > lwf 2: the wall falls by 2 over 4 towards the centre line: (0, 2 − 1).
      EXPECT_NEAR(purlins[0].points[1].x, 0, 1e-6);
      EXPECT_NEAR(purlins[0].points[1].y, 1, 1e-6);
      EXPECT_NEAR(purlins[1].points[1].y, 0, 1e-6);
    }
  }
}

TEST_F(HipSketch2D, GoldenPictureOfTheHipRafter)
{
  // The SVG of gratsparren.vkx's sketch as a person has looked at it; OSTREL_UPDATE_GOLDEN=1
  // writes it anew after a change that was looked at.
  auto d = ReadExample("gratsparren.vkx");
  d->RefreshSketchColours();
  SketchControl c;
  d->DrawRoofSketch2D(&c, FALSE);
  ASSERT_TRUE(c.SaveSvg((dir / "gratsparren_2d.svg").c_str()));
  const std::string golden = std::string(OSTREL_TESTDATA) + "/gratsparren_2d.svg";
  if (std::getenv("OSTREL_UPDATE_GOLDEN"))
    std::ofstream(golden, std::ios::binary) << dir.Read("gratsparren_2d.svg");
  EXPECT_EQ(dir.Read("gratsparren_2d.svg"), ReadFile(golden));
}
