// The 3D sketches of the rafter roofs and of the hip rafter on windowless controls: the members
// of the pairs, their colours and places, the supports, texts and loads, the controls the sketch
// touches, and the view the preview gives them.
#include "CPlavox3D.h"
#include "PlavoxRender.h"
#include "CDachPreviewStandIn.h"
#include "DachSketchCamera.h"
#include "ValleyRafterSketch.h"
#include "roof_sketch2d_test_support.h"
#include "roof_sketch_shared.h"
#include "roof_sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <cstdio>
#include <set>
#include <string>
#include <vector>

namespace
{
using RoofSketch3D = RoofSketchTest;
using HipSketch3D = RoofSketchTest;

struct Controls
{
  SketchControl c2d;
  CPlavox3D c3d;
  explicit Controls(CDachData& d)
  {
    c3d.Model().SetClientSize(900, 600);
    // as the report saves it: 10 cm high, 15 cm wide
    c3d.Model().SetPrintedWidth(CBaseData::kSketchPrintedHeightCm * 900 / 600);
    d.m_p2DControl = &c2d;
    d.m_p3DControl = &c3d;
  }
};

// The faces of the display list in a colour (the top byte left out).
std::vector<PlavoxItem3D> Faces(const CPlavox3D& c, COLORREF colour)
{
  std::vector<PlavoxItem3D> out;
  for (const PlavoxItem3D& it : c.Model().Items())
    if (it.type == PlavoxItem3D::kPolygon && (it.colour & 0xFFFFFF) == (colour & 0xFFFFFF))
      out.push_back(it);
  return out;
}

void ZRange(const std::vector<PlavoxItem3D>& faces, double& lo, double& hi)
{
  lo = 1e9, hi = -1e9;
  for (const PlavoxItem3D& f : faces)
    for (const PlavoxPoint3& p : f.points)
      lo = std::min(lo, p.z), hi = std::max(hi, p.z);
}

double MeanZ(const PlavoxItem3D& f)
{
  double z = 0;
  for (const PlavoxPoint3& p : f.points)
    z += p.z;
  return z / static_cast<double>(f.points.size());
}

std::vector<const PlavoxItem3D*> Texts(const CPlavox3D& c)
{
  std::vector<const PlavoxItem3D*> out;
  for (const PlavoxItem3D& it : c.Model().Items())
    if (it.type == PlavoxItem3D::kText)
      out.push_back(&it);
  return out;
}

// The numbers of the trace lines of a call, in order.
std::vector<std::vector<double>> CallNumbers(const CPlavox3D& c, const std::string& call)
{
  std::vector<std::vector<double>> out;
  for (const std::string& line : c.Model().Trace())
    if (line.rfind(call + " ", 0) == 0)
    {
      std::vector<double> v;
      std::string numbers = line.substr(call.size());
      std::replace_if(numbers.begin(), numbers.end(), [](char ch) { return ch == '[' || ch == ']' || ch == ','; }, ' ');
      const char* s = numbers.c_str();
      char* end = nullptr;
      for (double x = std::strtod(s, &end); end != s; x = std::strtod(s, &end))
        v.push_back(x), s = end;
      out.push_back(v);
    }
  return out;
}

constexpr COLORREF kColour2 = 0x0064B4;
constexpr COLORREF kColour3 = 0x0096DC;
} // namespace

TEST_F(RoofSketch3D, PairsOfRaftersInTheirColoursAlongTheRoof)
{
  auto d = ReadExample("sparrendach.vkx");
  Controls k(*d);
  d->m_Steu.grafik.auflager3d = 0;
  d->m_Steu.anzsparren3d = 1;
  d->DrawSketch3D();
  // Two rafters, each a prism of a four-point outline: four sides and two ends.
  EXPECT_EQ(Faces(k.c3d, kColour2).size(), 12u);
  EXPECT_TRUE(Faces(k.c3d, kColour3).empty());

  d->m_Steu.anzsparren3d = 3;
  d->DrawSketch3D();
  EXPECT_EQ(Faces(k.c3d, kColour2).size(), 12u);
  const auto further = Faces(k.c3d, kColour3);
  ASSERT_EQ(further.size(), 24u);
  // The rafters 10 cm wide stand about z = 0, the further pairs e = 0.80 m and 1.60 m behind.
  std::set<long> centres;
  for (const PlavoxItem3D& f : further)
    centres.insert(std::lround(MeanZ(f) * 1000));
  EXPECT_EQ(centres, (std::set<long>{-1650, -1600, -1550, -850, -800, -750}));
  // The lighter colour reaches the control with its top byte: 0x010096DC = 16815836.
  bool topByte = false;
  for (const std::string& line : k.c3d.Model().Trace())
    topByte = topByte || line.rfind("SetFont(16) 16815836 ", 0) == 0;
  EXPECT_TRUE(topByte);
}

TEST_F(RoofSketch3D, SupportsAsBeamsAlongTheRoofOrAsSymbolsAtEveryPair)
{
  auto d = ReadExample("sparrendach.vkx");
  Controls k(*d);
  d->m_Steu.anzsparren3d = 3;
  d->m_Steu.grafik.auflager3d = 1;
  d->m_Steu.previewauflager = 1;
  d->m_Steu.grafik.lasten3d = 0;
  d->DrawSketch3D();
  // Beams of side ld = 0.22 m from zFront − 0.001 = 0.05 − 0.001 = 0.049 to
  // zFar = −0.05 − 2 × 0.8 = −1.65, one per support.
  std::vector<PlavoxItem3D> beams;
  for (const PlavoxItem3D& f : Faces(k.c3d, kColour3))
  {
    double lo, hi;
    ZRange({f}, lo, hi);
    if (hi > 0.0489)
      beams.push_back(f);
  }
  // Per beam four sides and its front end reach z = 0.049.
  const std::size_t supports = Geometry(*d).supports.size();
  ASSERT_EQ(supports, 2u);
  EXPECT_EQ(beams.size(), supports * 5u);
  double lo, hi;
  ZRange(beams, lo, hi);
  EXPECT_NEAR(hi, 0.049, 1e-6);
  EXPECT_NEAR(lo, -1.65, 1e-6);
  for (const PlavoxItem3D& f : beams)
    if (std::fabs(MeanZ(f) - 0.049) < 1e-9)
    {
      double x1 = 1e9, x2 = -1e9, y1 = 1e9, y2 = -1e9;
      for (const PlavoxPoint3& p : f.points)
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x), y1 = std::min(y1, p.y), y2 = std::max(y2, p.y);
      EXPECT_NEAR(x2 - x1, 0.22, 1e-6);
      EXPECT_NEAR(y2 - y1, 0.22, 1e-6);
    }

  // Symbols: the pyramids (0x4040C0) of both supports about z = 0.05, 0.05 − 0.8 and 0.05 − 1.6,
  // none further.
  d->m_Steu.previewauflager = 0;
  d->DrawSketch3D();
  std::set<long> pairs;
  const double size = Annotate(*d).supportSymbolSize3D;
  for (const PlavoxItem3D& f : Faces(k.c3d, 0x4040C0))
  {
    const long i = std::lround((0.05 - MeanZ(f)) / 0.8);
    EXPECT_LT(std::fabs(MeanZ(f) - (0.05 - 0.8 * static_cast<double>(i))), size);
    pairs.insert(i);
  }
  EXPECT_EQ(pairs, (std::set<long>{0, 1, 2}));
}

TEST_F(RoofSketch3D, TheSingleRafterStandsWhereTheTwoDimensionalSketchHasIt)
{
  auto d = ReadExample("einzelsparren.vkx");
  Controls k(*d);
  d->DrawSketch3D();
  const auto faces = Faces(k.c3d, kColour2);
  ASSERT_FALSE(faces.empty());
  for (const PlavoxItem3D& f : faces)
    for (const PlavoxPoint3& p : f.points)
      EXPECT_LE(p.x, 1e-9);
}

TEST_F(RoofSketch3D, DimensionTextsOnTheFrontFaceAndTheControlsItTouches)
{
  auto d = ReadExample("sparrendach.vkx");
  Controls k(*d);
  d->m_Steu.grafik.bemassung3d = 1;
  d->m_Steu.grafik.auflager3d = 1;
  d->m_Steu.grafik.lasten3d = 0;
  d->m_Steu.grafik.zlasten3d = 0;
  d->DrawSketch2D(nullptr, FALSE);
  ASSERT_FALSE(k.c2d.Model().Items().empty());
  d->DrawSketch3D();
  const auto texts = Texts(k.c3d);
  ASSERT_FALSE(texts.empty());
  bool span = false;
  for (const PlavoxItem3D* t : texts)
  {
    EXPECT_EQ(t->source, kP3DrawAlignedText);
    EXPECT_EQ(t->text.find("°"), std::string::npos) << t->text;
    for (const PlavoxPoint3& p : t->points)
      EXPECT_NEAR(p.z, 0.05, 1e-6) << t->text;
    span = span || t->text == "5.00 m";
  }
  EXPECT_TRUE(span);
  // The text height came from the 2D control, which the sketch leaves cleared.
  EXPECT_TRUE(k.c2d.Model().Items().empty());
  EXPECT_GT(k.c3d.Model().TextHeight(), 0.0);
  // The menu once, however often the sketch is drawn.
  const std::size_t entries = k.c3d.Model().MenuItems().size();
  d->DrawSketch3D();
  EXPECT_EQ(k.c3d.Model().MenuItems().size(), entries);
  EXPECT_EQ(k.c3d.Model().MenuItems().front().text, "Perspektive merken");

  // Without a 2D control the texts have height 0; without a 3D control nothing is drawn.
  d->m_p2DControl = nullptr;
  d->DrawSketch3D();
  EXPECT_EQ(k.c3d.Model().TextHeight(), 0.0);
  CPlavox3D untouched;
  d->m_p3DControl = nullptr;
  d->m_p2DControl = &k.c2d;
  d->DrawSketch2D(nullptr, FALSE);
  d->DrawSketch3D();
  EXPECT_FALSE(k.c2d.Model().Items().empty());
}

TEST_F(RoofSketch3D, NoTwoTextsOfThePictureOverlapNorLieOnAMember)
{
  // the system picture with its dimensions, supports and loads, as the report saves it: no text
  // over another, over a member's faces or across a line
  for (const char* name : ShippedRoofExamples())
  {
    SCOPED_TRACE(name);
    auto d = ReadExample(name);
    Controls k(*d);
    d->m_Steu.grafik.bemassung3d = 1;
    d->m_Steu.grafik.auflager3d = 1;
    d->m_Steu.grafik.lasten3d = 1;
    d->m_Steu.grafik.zlasten3d = 1;
    d->DrawSketch2D(nullptr, FALSE);
    if (std::string(name) == "gratsparren.vkx")
      d->DrawHipRafterSketch3D();
    else if (std::string(name) == "kehlsparren.vkx")
      DrawValleyRafterSketch3D(*d);
    else
      d->DrawSketch3D();
    const PlavoxScene scene = PlavoxBuildScene3D(k.c3d.Model());
    EXPECT_FALSE(Texts(k.c3d).empty());
    ExpectTextsClear(scene, true);
  }
}

TEST_F(RoofSketch3D, ANegativePointLoadPointsTheOtherWay)
{
  std::vector<std::vector<double>> arrows[2];
  for (int k = 0; k < 2; ++k)
  {
    auto d = ReadExample("sparrendach.vkx");
    Controls c(*d);
    d->m_Last.zusatz.clear();
    AddLoad(*d, 1, 2, 0, 2.0, 0.0, k == 0 ? 3.0 : -3.0, 0.0);
    d->m_Steu.grafik.zlasten3d = 1;
    d->m_Steu.grafik.lasten3d = 0;
    d->DrawSketch3D();
    arrows[k] = CallNumbers(c.c3d, "DrawArrow(13)");
  }
  ASSERT_EQ(arrows[0].size(), 1u);
  ASSERT_EQ(arrows[1].size(), 1u);
  ASSERT_GE(arrows[0][0].size(), 6u);
  // The point, then the direction: vertical load on the left rafter, (0, −1, 0) for +3.
  for (int i = 0; i < 3; ++i)
  {
    EXPECT_DOUBLE_EQ(arrows[0][0][i], arrows[1][0][i]);
    EXPECT_NEAR(arrows[0][0][3 + i], -arrows[1][0][3 + i], 1e-7);
  }
  EXPECT_NEAR(arrows[0][0][4], -1.0, 1e-7);
}

TEST(RoofSketchShared, FieldLoadSegmentsPassOverCoincidentPoints)
{
  // A support and a collar junction 3 mm apart: that pair carries no value, the next one the
  // second value.
  const XYVector points{MakePoint2D(0, 0), MakePoint2D(1, 0.5), MakePoint2D(1.002, 0.501), MakePoint2D(3, 1.5)};
  const XYPairVector s = FieldLoadSegments(points);
  ASSERT_EQ(s.size(), 2u);
  EXPECT_DOUBLE_EQ(s[0].p2.x, 1.0);
  EXPECT_DOUBLE_EQ(s[1].p1.x, 1.002);
  EXPECT_DOUBLE_EQ(s[1].p2.x, 3.0);
}

TEST(DachSketchCamera, RafterRoofsFromTheFrontRightHipFromItsEnd)
{
  const PlavoxCamera roof = DachSketchCamera(2), hip = DachSketchCamera(5);
  EXPECT_EQ(roof.up, 1);
  EXPECT_EQ(hip.up, 2);
  // y up: the camera frame has −z as its y; the eye (cos el cos az, cos el sin az, sin el) there
  // is at +z (in front of the first pair) and +x in the world.
  const double pi = 3.14159265358979323846;
  const double az = roof.azimuth * pi / 180, el = roof.elevation * pi / 180;
  EXPECT_GT(-std::cos(el) * std::sin(az), 0.0);
  EXPECT_GT(std::cos(el) * std::cos(az), 0.0);
  EXPECT_DOUBLE_EQ(roof.elevation, 30.0);
  EXPECT_DOUBLE_EQ(hip.azimuth, 60.0);
  EXPECT_DOUBLE_EQ(hip.elevation, 30.0);
}

TEST_F(HipSketch3D, MainRaftersRidgeAndHipOnBothSides)
{
  auto d = ReadExample("gratsparren.vkx");
  Controls k(*d);
  d->m_Steu.anzsparren3d = 3;
  d->m_Steu.grafik.auflager3d = 0;
  d->DrawHipRafterSketch3D();
  const auto& items = k.c3d.Model().Items();
  ASSERT_FALSE(items.empty());
  // dT = 0.05 / cos 45° − 0.05 × tan 45° = 0.0707107 − 0.05 = 0.0207107; three main rafters at
  // qb + e = 0.10 + 0.80 = 0.9: the last one's far face at −dT − 0.10 − 2 × 0.9 = −1.9207107.
  double yMin = 1e9;
  for (const PlavoxItem3D& it : items)
    for (const PlavoxPoint3& p : it.points)
      yMin = std::min(yMin, p.y);
  EXPECT_NEAR(yMin, -1.9207107, 1e-6);
  // The eaves outline ends there too (its last segment, grey).
  const PlavoxItem3D* lastLine = nullptr;
  for (const PlavoxItem3D& it : items)
    if (it.type == PlavoxItem3D::kPolyline && it.colour == 0x808080)
      lastLine = &it;
  ASSERT_NE(lastLine, nullptr);
  EXPECT_NEAR(lastLine->points.back().y, -1.9207107, 1e-6);
  // The hip drawn twice: first at +x in colour 3, its mirror image on the −x side the 2D sketch
  // shows in colour 2 (the only colour-2 faces beyond the ridge purlin's y ≤ 0).
  EXPECT_EQ(items.front().colour & 0xFFFFFF, kColour3);
  double first = 0;
  for (const PlavoxPoint3& p : items.front().points)
    first += p.x;
  EXPECT_GT(first, 0.0);
  double hip2 = 0;
  int n2 = 0;
  for (const PlavoxItem3D& it : items)
    if (it.type == PlavoxItem3D::kPolygon && (it.colour & 0xFFFFFF) == kColour2)
      for (const PlavoxPoint3& p : it.points)
        if (p.y > 0.1)
          hip2 += p.x, ++n2;
  ASSERT_GT(n2, 0);
  EXPECT_LT(hip2 / n2, 0.0);
  // The menu: one set after two draws, without load entries.
  const std::size_t entries = k.c3d.Model().MenuItems().size();
  d->DrawHipRafterSketch3D();
  EXPECT_EQ(k.c3d.Model().MenuItems().size(), entries);
  for (const PlavoxMenuItem& m : k.c3d.Model().MenuItems())
    EXPECT_EQ(m.text.find("Lasten"), std::string::npos) << m.text;
}

TEST_F(HipSketch3D, SupportsByTheirConstructionAndNoTwoDimensionalControl)
{
  auto d = ReadExample("gratsparren.vkx");
  Controls k(*d);
  d->m_Steu.grafik.auflager3d = 1;
  d->m_Syst.SupportList.clear();
  const double lh = HipAnnotate(*d).lh;
  // At the ridge end "ausb" 5 draws nothing, "ausb" 1 a post (colour 0x64B4, running down to the
  // eaves level).
  auto supportFaces = [&](int ausb) {
    d->m_Syst.SupportList.clear();
    AddHipSupport(*d, 2, lh, 1, 0, ausb);
    d->DrawHipRafterSketch3D();
    std::size_t n = 0;
    for (const PlavoxItem3D& it : Faces(k.c3d, 0x64B4))
      for (const PlavoxPoint3& p : it.points)
        if (p.y > 0.05)
        {
          ++n;
          break;
        }
    return n;
  };
  const std::size_t none = supportFaces(4);
  EXPECT_EQ(supportFaces(5), none);
  EXPECT_GT(supportFaces(1), none);

  d->m_p2DControl = nullptr;
  d->DrawHipRafterSketch3D();
  EXPECT_EQ(k.c3d.Model().TextHeight(), 0.0);
  d->m_p3DControl = nullptr;
  CPlavox3D other;
  d->DrawHipRafterSketch3D();
  EXPECT_TRUE(other.Model().Items().empty());
}


TEST_F(RoofSketch3D, TheSystemPicturesPrintReadableTextsCentredOnTheirSpansWithLeadersFromWhatTheyLabel)
{
  // The 3D system picture of each shipped roof as the report prints it (900 x 600 pixels, 15 cm
  // wide): every text at 6 to 10.5 pt; a dimension text over its segment (or beyond its end),
  // or moved with a leader; a leader starts at what its text labels (the middle of a dimension's segment, a line
  // of the text's own figure) and is short.
  for (const char* name : ShippedRoofExamples())
  {
    SCOPED_TRACE(name);
    auto d = ReadExample(name);
    CDachPreviewStandIn preview(*d);
    preview.Control3D().Model().SetPrintedWidth(15.0);
    preview.SelectPage(0, 0);
    const PlavoxScene scene = PlavoxBuildScene3D(preview.Control3D().Model());
    std::vector<const PlavoxSceneItem*> texts, leaders;
    for (const PlavoxSceneItem& it : scene.items)
      if (it.type == PlavoxSceneItem::kText)
        texts.push_back(&it);
      else if (it.ownLinesFree && it.penWidth == 0.5 && it.points.size() == 2)
        leaders.push_back(&it);
    ASSERT_FALSE(texts.empty());
    for (const PlavoxSceneItem* t : texts)
    {
      const double pt = PlavoxPrintedPoints(scene, *t, 15.0);
      EXPECT_GE(pt, 6.0) << t->text;
      EXPECT_LE(pt, 10.5) << t->text;
    }
    for (const PlavoxSceneItem* l : leaders)
    {
      const auto own = std::find_if(texts.begin(), texts.end(), [&](const PlavoxSceneItem* t) { return t->owner == l->owner; });
      ASSERT_NE(own, texts.end());
      const PlavoxSceneItem& t = **own;
      const PlavoxPoint from = l->points[0];
      EXPECT_LE(std::hypot(l->points[1].x - from.x, l->points[1].y - from.y), 5 * t.height) << t.text;
      if (t.span.size() == 3)
      {
        EXPECT_NEAR(from.x, (t.span[0].x + t.span[1].x) / 2, 0.5) << t.text;
        EXPECT_NEAR(from.y, (t.span[0].y + t.span[1].y) / 2, 0.5) << t.text;
        continue;
      }
      // on a line of its own figure
      bool onOwn = false;
      for (const PlavoxSceneItem& it : scene.items)
        if (it.type == PlavoxSceneItem::kPath && it.owner == l->owner && &it != l)
          for (std::size_t k = 0; k + 1 < it.points.size(); ++k)
          {
            const PlavoxPoint a = it.points[k], b = it.points[k + 1];
            const double len = std::hypot(b.x - a.x, b.y - a.y);
            const double u = len > 0 ? ((from.x - a.x) * (b.x - a.x) + (from.y - a.y) * (b.y - a.y)) / (len * len) : 0;
            const double cu = std::clamp(u, 0.0, 1.0);
            onOwn = onOwn || std::hypot(a.x + cu * (b.x - a.x) - from.x, a.y + cu * (b.y - a.y) - from.y) < 1.0;
          }
      EXPECT_TRUE(onOwn) << t.text;
    }
    // a dimension text that kept its place stands centred on its segment
    for (const PlavoxSceneItem* t : texts)
    {
      if (t->span.size() != 3 || t->overflows)
        continue;
      // (one wider than its span stands beyond its chain's end)
      const double length = std::hypot(t->span[1].x - t->span[0].x, t->span[1].y - t->span[0].y);
      if (t->width + 0.1 * t->height > length)
        continue;
      const bool led = std::any_of(leaders.begin(), leaders.end(), [&](const PlavoxSceneItem* l) { return l->owner == t->owner; });
      if (led)
        continue;
      const double a = t->angle * std::numbers::pi / 180.0;
      const PlavoxPoint m{(t->span[0].x + t->span[1].x) / 2, (t->span[0].y + t->span[1].y) / 2};
      const PlavoxPoint mid{t->x + std::cos(a) * t->width / 2, t->y - std::sin(a) * t->width / 2};
      // its middle over the segment, or just beyond an end of it where its own place is taken
      const double along = (mid.x - m.x) * std::cos(a) - (mid.y - m.y) * std::sin(a);
      const double half = length / 2;
      EXPECT_LE(std::fabs(along), half + t->width / 2 + 3 * t->height) << t->text;
    }
  }
}
