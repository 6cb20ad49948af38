// The 2D sketch of the valley rafter on a windowless control of 900 × 600: what it draws for the
// default roof, its options, the dialog mode, the purlins of the supports, a roof without loads
// and the control it draws into.
#include "ValleyRafterSketch.h"

#include "ValleyRafterGeometry.h"
#include "ValleyRafterSketchData.h"

#include "roof_sketch2d_test_support.h"
#include "roof_sketch_test_support.h"

#include "CBaseData.h"
#include "CDachPreviewStandIn.h"
#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
using ValleySketch2D = RoofSketchTest;

// A new valley position (every value its reference) with every sketch option on.
void DefaultValley(CDachData& d)
{
  MakeRoof(d, 6);
  d.m_Quer.lb = 0, d.m_Quer.ld = 0;
  DACH_GrafikType& o = d.m_Steu.grafik;
  o.bemassung2d = o.lasten2d = o.auflager2d = o.zlasten2d = o.querschnittsverst2d = 1;
  d.m_Last.g_l = 0.75;
  d.m_Last.sk = 0.85;
  d.m_Last.q = 0.65;
}

std::size_t Count(const CPlavox2D& c, PlavoxItem2D::Type type, COLORREF colour = 0xFFFFFFFF, long kind = -1)
{
  std::size_t n = 0;
  for (const PlavoxItem2D& it : c.Model().Items())
    n += it.type == type && (colour == 0xFFFFFFFF || it.style.colour == colour) && (kind < 0 || it.style.kind == kind);
  return n;
}

bool HasText(const CPlavox2D& c, const std::string& text)
{
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kText && it.text == text)
      return true;
  return false;
}

// The dimensions but the empty one that marks the view's lower corner.
std::size_t Dimensions(const CPlavox2D& c)
{
  std::size_t n = 0;
  for (const PlavoxItem2D& it : c.Model().Items())
    n += it.type == PlavoxItem2D::kDimension && it.text != " ";
  return n;
}
} // namespace

// 12 main and 11 secondary rafters in the plan, 11 rafters in the section (the geometry's
// counts), all light grey and dashed; the titles and the info text.
TEST_F(ValleySketch2D, TheDefaultRoofWithEveryOption)
{
  CDachData d;
  DefaultValley(d);
  {
    // Without loads every rafter is drawn whole.
    d.m_Steu.grafik.lasten2d = 0;
    SketchControl bare;
    DrawValleyRafterSketch2D(d, &bare, false);
    EXPECT_EQ(Count(bare, PlavoxItem2D::kLine, 0xC0C0C0, 2), 34u);
    d.m_Steu.grafik.lasten2d = 1;
  }
  SketchControl c;
  DrawValleyRafterSketch2D(d, &c, false);
  // With them the section's rafters end short of the valley rafter's load figure and its text:
  // none comes nearer its line than the band's height (and 1.2 text heights more).
  ValleyRafterSketchData data;
  PrepareValleyRafterSketchData(d, data, false);
  ValleyRafterGeometry g;
  ComputeValleyRafterGeometry(g, data, false);
  const double clear = data.loadBandHeight;
  const XY a = g.dimValleyEaves, b = g.dimValleyTop;
  const double L = std::hypot(b.x - a.x, b.y - a.y);
  int kept = 0;
  for (const PlavoxItem2D& it : c.Model().Items())
  {
    if (it.type != PlavoxItem2D::kLine || it.style.colour != 0xC0C0C0 || it.style.kind != 2 || it.points.size() < 2)
      continue;
    const XY p{it.points[0].x, it.points[0].y}, q{it.points[1].x, it.points[1].y};
    // only the section's lines: those whose ends lie within the section's rafters' span
    bool section = false;
    for (const XYPair& r : g.sectionRafters)
      section = section || (std::fabs(r.p1.x - p.x) < 1e-9 && std::fabs(r.p1.y - p.y) < 1e-9) ||
                (std::fabs(r.p2.x - q.x) < 1e-9 && std::fabs(r.p2.y - q.y) < 1e-9);
    if (!section)
      continue;
    ++kept;
    for (const XY& e : {p, q})
      EXPECT_GE(std::fabs((b.x - a.x) * (e.y - a.y) - (b.y - a.y) * (e.x - a.x)) / L, clear - 1e-9);
  }
  EXPECT_GT(kept, 0);
  EXPECT_TRUE(HasText(c, "Draufsicht"));
  EXPECT_TRUE(HasText(c, "Schnitt durch Hauptdach"));
  EXPECT_EQ(TraceOf(c, "ShowInfoText(30)"), std::vector<std::string>{"ShowInfoText(30) \"Kehlsparren\" 36 25"});
  // The dimensions of lkh (0x17) and dhn (0x1a) have no length here and are left out.
  const std::vector<long> ids = ObjectIds(c);
  for (long id : {0x15L, 0x16L, 0x18L, 0x1000L, 0x1035L, 0x1036L})
    EXPECT_TRUE(Has(ids, id)) << std::hex << id;
  std::vector<std::string> ownTexts;
  for (const std::string& t : TextsOf(c, 0x1000))
    if (!t.empty())
      ownTexts.push_back(t);
  EXPECT_EQ(ownTexts, std::vector<std::string>{"0.75"});
  EXPECT_EQ(MenuTexts(c).size(), 10u);
}

TEST_F(ValleySketch2D, OptionsLeaveTheirPartsOut)
{
  {
    CDachData d;
    DefaultValley(d);
    AddSupport(d, 6, 1, 0, 1, 1);
    AddSupport(d, 6, 3, 2, 1, 0);
    d.m_Steu.grafik.bemassung2d = 0;
    SketchControl c;
    DrawValleyRafterSketch2D(d, &c, false);
    EXPECT_EQ(Dimensions(c), 0u);
    EXPECT_GT(Count(c, PlavoxItem2D::kSupport), 0u);
  }
  {
    CDachData d;
    DefaultValley(d);
    AddSupport(d, 6, 1, 0, 1, 1);
    d.m_Steu.grafik.auflager2d = 0;
    SketchControl c;
    DrawValleyRafterSketch2D(d, &c, false);
    EXPECT_EQ(Count(c, PlavoxItem2D::kSupport), 0u);
    EXPECT_FALSE(Has(ObjectIds(c), 0x100));  // nor its position
  }
  {
    // Reinforcements only with the check of given sections ("berart" 1).
    CDachData d;
    DefaultValley(d);
    DACH_SubZusatzQuerType timber;
    timber.bauteil = 6, timber.art = 2, timber.xa = 1, timber.xl = 2, timber.b = 4, timber.d = 10;
    d.m_Quer.zusatz = {timber};
    SketchColourSet colours;
    InitSketchColours(colours);
    SketchControl with, without;
    DrawValleyRafterSketch2D(d, &with, false);
    d.m_Steu.grafik.berart = 2;
    DrawValleyRafterSketch2D(d, &without, false);
    auto filledIn = [&](const CPlavox2D& c) {
      std::size_t n = 0;
      for (const PlavoxItem2D& it : c.Model().Items())
        n += it.type == PlavoxItem2D::kPolygon && it.style.width != 3 && (it.style.colour & 0xFFFFFF) == (colours[12] & 0xFFFFFF);
      return n;
    };
    EXPECT_GT(filledIn(with), filledIn(without));
  }
}

// The additional-loads page: the section alone without its title, the reduced menu, the loads.
TEST_F(ValleySketch2D, DialogModeDrawsTheSectionAlone)
{
  CDachData d;
  DefaultValley(d);
  AddLoad(d, 6, 0, 0, 1, 2, 1.5, 0);
  SketchControl page;
  DrawValleyRafterSketch2D(d, &page, true);
  EXPECT_FALSE(HasText(page, "Draufsicht"));
  EXPECT_FALSE(HasText(page, "Schnitt durch Hauptdach"));
  EXPECT_FALSE(Has(ObjectIds(page), 0x15));
  EXPECT_TRUE(Has(ObjectIds(page), 0x2001));
  EXPECT_TRUE(Has(ObjectIds(page), 0x1000));
  EXPECT_EQ(MenuTexts(page).size(), 4u);
  // 11 section rafters only.
  EXPECT_EQ(Count(page, PlavoxItem2D::kLine, 0xC0C0C0, 2), 11u);
}

// A purlin at an intermediate support: "ausb" 2 both lines, 4 the one to the gable, 5 the one
// across the main roof, any other none.
TEST_F(ValleySketch2D, PurlinsOfTheIntermediateSupports)
{
  const struct
  {
    int ausb;
    std::size_t lines;
  } cases[] = {{2, 2}, {4, 1}, {5, 1}, {1, 0}, {3, 0}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.ausb);
    CDachData d;
    DefaultValley(d);
    AddSupport(d, 6, 3, 2, 1, 0);
    d.m_Syst.SupportList.back().ausb = k.ausb;
    d.DistributeSupports();
    SketchControl c;
    DrawValleyRafterSketch2D(d, &c, false);
    EXPECT_EQ(Count(c, PlavoxItem2D::kLine, 0x808080), k.lines);
  }
  // Mirrored plan: the support at 2 m lies at (2, −3 + 1.2); its purlin across the main roof runs
  // to the plan's lower edge y = −5, the one to the gable along y to x = −4.5.
  CDachData d;
  DefaultValley(d);
  AddSupport(d, 6, 3, 2, 1, 0);
  d.m_Syst.SupportList.back().ausb = 2;
  d.DistributeSupports();
  SketchControl c;
  DrawValleyRafterSketch2D(d, &c, false);
  std::vector<PlavoxItem2D> purlins;
  for (const PlavoxItem2D& it : c.Model().Items())
    if (it.type == PlavoxItem2D::kLine && it.style.colour == 0x808080)
      purlins.push_back(it);
  ASSERT_EQ(purlins.size(), 2u);
  EXPECT_NEAR(purlins[0].points[0].x, 2, 1e-9);
  EXPECT_NEAR(purlins[0].points[0].y, -1.8, 1e-9);
  EXPECT_NEAR(purlins[0].points[1].x, -4.5, 1e-6);
  EXPECT_NEAR(purlins[0].points[1].y, -1.8, 1e-6);
  EXPECT_NEAR(purlins[1].points[1].x, 2, 1e-9);
  EXPECT_NEAR(purlins[1].points[1].y, -5, 1e-9);
}

// Every load 0 (and no additional load value): the load figures are scaled by 1, not by 0, so
// every coordinate stays finite.
TEST_F(ValleySketch2D, ARoofWithoutLoadsDrawsFiniteFigures)
{
  CDachData d;
  DefaultValley(d);
  d.m_Last.g_l = 0, d.m_Last.sk = 0, d.m_Last.q = 0;
  AddLoad(d, 6, 0, 0, 1, 2, 0, 0);
  AddSupport(d, 6, 1, 0, 1, 1);
  AddSupport(d, 6, 3, 2, 1, 0);
  SketchControl c;
  DrawValleyRafterSketch2D(d, &c, false);
  EXPECT_FALSE(c.Model().Items().empty());
  for (const PlavoxItem2D& it : c.Model().Items())
    for (const PlavoxPoint& p : it.points)
      ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << it.type << " " << it.objectId;
}

TEST_F(ValleySketch2D, DrawsIntoTheGivenOrTheRegisteredControl)
{
  CDachData d;
  DefaultValley(d);
  AddSupport(d, 6, 1, 0, 1, 1);
  // No control at all: the letters are written, nothing is drawn.
  DrawValleyRafterSketch2D(d, nullptr, false);
  EXPECT_EQ(d.m_Syst.SupportList[0].desc, "A");
  SketchControl registered, given;
  d.m_p2DControl = &registered;
  d.DrawRoofSketch2D(&given, FALSE);
  EXPECT_EQ(d.m_p2DControl, &registered);
  EXPECT_TRUE(registered.Model().Trace().empty());
  EXPECT_FALSE(given.Model().Items().empty());
  d.DrawRoofSketch2D(nullptr, FALSE);
  EXPECT_FALSE(registered.Model().Items().empty());
  d.m_p2DControl = nullptr;
}

// A largest load below 1e-9 scales the figures by 1: the dead load band of 1e-12 kN/m² keeps its
// arrows' height 0.2 B (B = 0.17 S = 0.85) with no value height on top, where a scale of 1e-12
// would raise it by the full 0.6 B to 0.8 B = 0.68.
TEST_F(ValleySketch2D, ATinyLargestLoadScalesByOne)
{
  CDachData d;
  DefaultValley(d);
  d.m_Last.g_l = 1e-12, d.m_Last.sk = 0, d.m_Last.q = 0;
  SketchControl c;
  DrawValleyRafterSketch2D(d, &c, false);
  const std::vector<PlavoxItem2D> band = ItemsOf(c, PlavoxItem2D::kPolygon, 0x1000);
  ASSERT_FALSE(band.empty());
  ASSERT_EQ(band[0].points.size(), 4u);
  const double left = std::hypot(band[0].points[1].x - band[0].points[0].x, band[0].points[1].y - band[0].points[0].y);
  EXPECT_NEAR(left, 0.2 * 0.85, 1e-6);
}

TEST_F(ValleySketch2D, TheShippedSketchReadsInOneUnitWithItsVerticalTextsUpwards)
{
  // kehlsparren.vkx as the report prints it (900 × 600, 15 cm wide): every length in metres,
  // named; the plan's 4.00 m gable, drawn from its lower end, reads upwards (90°) as the
  // section's 3.00 m does, beside its line; the gust pressure's figure (3 m high) is too short
  // for "Böengeschw.druck q= 0.65" and carries its value alone.
  auto d = ReadExample("kehlsparren.vkx");
  CDachPreviewStandIn preview(*d);
  preview.Control2D().Model().SetPrintedWidth(CBaseData::kSketchPrintedHeightCm * CDachPreviewStandIn::kWidth /
                                              CDachPreviewStandIn::kHeight);
  preview.SelectPage(1, 0);
  const PlavoxScene scene = PlavoxBuildScene2D(preview.Control2D().Model());
  std::vector<std::string> vertical;
  bool gust = false;
  for (const PlavoxSceneItem& t : scene.items)
  {
    if (t.type != PlavoxSceneItem::kText)
      continue;
    if (t.text == "3.00" || t.text == "4.00")
      ADD_FAILURE() << "\"" << t.text << "\" without its unit";
    if (std::fabs(std::fabs(t.angle) - 90) < 1e-6 && t.text.size() > 2 && t.text.substr(t.text.size() - 2) == " m")
    {
      vertical.push_back(t.text);
      EXPECT_NEAR(t.angle, 90.0, 1e-6) << t.text;
    }
    gust = gust || t.text == "q= 0.65";
    EXPECT_EQ(t.text.find("Böengeschw"), std::string::npos);
  }
  std::sort(vertical.begin(), vertical.end());
  EXPECT_EQ(vertical, (std::vector<std::string>{"3.00 m", "4.00 m"}));
  EXPECT_TRUE(gust);
}
