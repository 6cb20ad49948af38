// Where the pictures put their texts: dimension texts between their extension lines or beyond an
// end of the dimension line, arrow labels beyond the tail, texts off lines and faces, inside the
// picture and over every shape.
#include "PlavoxControl.h"
#include "PlavoxRender.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// Widths in em heights of the layer's font table: a digit 0.556, the point 0.25.
constexpr double kDigit = 0.556, kPoint = 0.25;

void Dimension(CPlavoxModel2D& m, double x1, double y1, double x2, double y2, double dx, double dy, double h,
               const char* text, long position = 0)
{
  m.Invoke(kP2DrawDimension, PlavoxArgs()
                                 .Double(x1).Double(y1).Double(x2).Double(y2)
                                 .Double(dx).Double(dy).Double(h).Double(0.25 * h)
                                 .Text(text).Long(0).Long(FALSE).Long(position));
}

const PlavoxSceneItem* TextOf(const PlavoxScene& scene, const std::string& text, int nth = 0)
{
  for (const PlavoxSceneItem& it : scene.items)
    if (it.type == PlavoxSceneItem::kText && it.text == text && nth-- == 0)
      return &it;
  return nullptr;
}

int Leaders(const PlavoxScene& scene)
{
  return static_cast<int>(std::count_if(scene.items.begin(), scene.items.end(), [](const PlavoxSceneItem& it) {
    return it.type == PlavoxSceneItem::kPath && it.points.size() == 2 && it.penWidth == 0.5;
  }));
}

double MinX(const std::vector<PlavoxPoint>& box)
{
  return std::min_element(box.begin(), box.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}
double MaxX(const std::vector<PlavoxPoint>& box)
{
  return std::max_element(box.begin(), box.end(), [](auto& a, auto& b) { return a.x < b.x; })->x;
}
double MinY(const std::vector<PlavoxPoint>& box)
{
  return std::min_element(box.begin(), box.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
double MaxY(const std::vector<PlavoxPoint>& box)
{
  return std::max_element(box.begin(), box.end(), [](auto& a, auto& b) { return a.y < b.y; })->y;
}
} // namespace

TEST(PlavoxTextPlacement, ADimensionTextStandsBetweenItsExtensionLinesOrBeyondAnEnd)
{
  // A dimension from (0, 0) to (L, 0), moved down by 3, text height 1: the text reads left to
  // right below the line, its baseline gap + h = 0.25 + 1 below it. "2.00" is 3 digits and a
  // point wide, 1.918; it fits where 1.918 + 0.1 h <= L. Where it does not, it stands 0.5 h
  // beyond the end the text position names (1: the end it reads towards, -1: the one it reads
  // from; 0: the far end first).
  const double w = 3 * kDigit + kPoint;
  const struct
  {
    double length;
    long position;
    double x; // the text's baseline start
  } cases[] = {
      {10.0, 0, 5.0 - w / 2}, {10.0, 1, 5.0 - w / 2}, {10.0, -1, 5.0 - w / 2}, // fits: centred
      {2.0, 0, 2.5},          {2.0, 1, 2.5},          {2.0, -1, -0.5 - w},     // beyond an end
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE("length " + std::to_string(c.length) + ", position " + std::to_string(c.position));
    CPlavoxModel2D m;
    m.SetClientSize(800, 400);
    Dimension(m, 0, 0, c.length, 0, 0, -3, 1.0, "2.00", c.position);
    const PlavoxScene scene = PlavoxBuildScene2D(m);
    const PlavoxSceneItem* t = TextOf(scene, "2.00");
    ASSERT_NE(t, nullptr);
    const PlavoxView2D view = PlavoxViewOf2D(m);
    const PlavoxPoint at = view.ToDevice({c.x, -3.0 - 1.25});
    EXPECT_NEAR(t->x, at.x, 1e-6);
    EXPECT_NEAR(t->y, at.y, 1e-6);
    EXPECT_TRUE(PlavoxTextsOnLines(scene).empty());
    EXPECT_EQ(Leaders(scene), 0);
  }
}

TEST(PlavoxTextPlacement, EachSpanOfAChainKeepsItsOwnText)
{
  // The glued rods' edge distance and spacing: 0 to 4 and 4 to 12, text height 3, moved down by
  // 7. "8.00" (3 (3 · 0.556 + 0.25) = 5.754 wide) fits its 8 (5.754 + 0.3 <= 8) and stays centred
  // at 8 - 2.877 = 5.123; "4.00" does not fit its 4, its far end is taken by "8.00", so it stands
  // before the chain's start: it ends 0.5 h = 1.5 before 0 and starts at -1.5 - 5.754 = -7.254.
  const double w = 3 * kDigit * 3 + kPoint * 3;
  CPlavoxModel2D m;
  m.SetClientSize(800, 400);
  Dimension(m, 0, 0, 4, 0, 0, -7, 3.0, "4.00");
  Dimension(m, 4, 0, 12, 0, 0, -7, 3.0, "8.00");
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  const PlavoxView2D view = PlavoxViewOf2D(m);
  const PlavoxSceneItem* four = TextOf(scene, "4.00");
  const PlavoxSceneItem* eight = TextOf(scene, "8.00");
  ASSERT_NE(four, nullptr);
  ASSERT_NE(eight, nullptr);
  EXPECT_NEAR(eight->x, view.ToDevice({8.0 - w / 2, 0}).x, 1e-6);
  EXPECT_NEAR(four->x, view.ToDevice({-1.5 - w, 0}).x, 1e-6);
  EXPECT_TRUE(PlavoxOverlappingTexts(scene).empty());
  EXPECT_TRUE(PlavoxTextsOnLines(scene).empty());
  EXPECT_EQ(Leaders(scene), 0);
}

TEST(PlavoxTextPlacement, AChainsTextsReadInTheOrderOfItsSpansWhenNoneFits)
{
  // Two straps and the member between them, 6 | 8 | 6, text height 3, moved down by 7: each
  // text is 3 (3 · 0.556 + 0.25) = 5.754 wide, so "8.00" fits its 8 (5.754 + 0.3 <= 8) and
  // stays centred at 10 - 2.877; "6.00" does not fit its 6 (5.754 + 0.3 > 6). The
  // first "6.00" stands before the chain's start (ending 0.5 h = 1.5 before 0: starting at
  // -7.254), the last one after its end (from 20 + 1.5 = 21.5); the chain reads 6.00 8.00 6.00
  // from left to right, never "6.00 6.00 8.00".
  const double w = 3 * kDigit * 3 + kPoint * 3;
  CPlavoxModel2D m;
  m.SetClientSize(800, 400);
  Dimension(m, 0, 0, 6, 0, 0, -7, 3.0, "6.00");
  Dimension(m, 6, 0, 14, 0, 0, -7, 3.0, "8.00");
  Dimension(m, 14, 0, 20, 0, 0, -7, 3.0, "6.00");
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  const PlavoxView2D view = PlavoxViewOf2D(m);
  const PlavoxSceneItem* first = TextOf(scene, "6.00", 0);
  const PlavoxSceneItem* member = TextOf(scene, "8.00");
  const PlavoxSceneItem* last = TextOf(scene, "6.00", 1);
  ASSERT_TRUE(first && member && last);
  if (first->x > last->x)
    std::swap(first, last);
  EXPECT_NEAR(first->x, view.ToDevice({-1.5 - w, 0}).x, 1e-6);
  EXPECT_NEAR(last->x, view.ToDevice({21.5, 0}).x, 1e-6);
  EXPECT_NEAR(member->x, view.ToDevice({10.0 - w / 2, 0}).x, 1e-6);
  EXPECT_TRUE(PlavoxOverlappingTexts(scene).empty());
  EXPECT_TRUE(PlavoxTextsOnLines(scene).empty());

  // The member 4 wide between straps of 6 (0 | 6 | 10 | 16): none fits, the middle one stays over
  // its own span (its middle at 8), a row away from the line where the extension lines are.
  CPlavoxModel2D n;
  n.SetClientSize(800, 400);
  Dimension(n, 0, 0, 6, 0, 0, -7, 3.0, "6.00");
  Dimension(n, 6, 0, 10, 0, 0, -7, 3.0, "4.00");
  Dimension(n, 10, 0, 16, 0, 0, -7, 3.0, "6.00");
  const PlavoxScene narrow = PlavoxBuildScene2D(n);
  const PlavoxView2D nv = PlavoxViewOf2D(n);
  const PlavoxSceneItem* middle = TextOf(narrow, "4.00");
  ASSERT_NE(middle, nullptr);
  const std::vector<PlavoxPoint> box = PlavoxTextBox(*middle);
  EXPECT_NEAR((MinX(box) + MaxX(box)) / 2, nv.ToDevice({8.0, 0}).x, 1e-6);
  std::vector<double> starts;
  for (const PlavoxSceneItem& it : narrow.items)
    if (it.type == PlavoxSceneItem::kText)
      starts.push_back(it.x);
  ASSERT_EQ(starts.size(), 3u);
  const double left = std::min(starts[0], starts[2]), right = std::max(starts[0], starts[2]);
  EXPECT_LT(left + w * nv.k, MinX(box));
  EXPECT_GT(right, MaxX(box));
  EXPECT_TRUE(PlavoxOverlappingTexts(narrow).empty());
}

TEST(PlavoxTextPlacement, TwoTextsInARowKeepASpaceApart)
{
  // "4.00" ending where "8.00" begins read as "4.008.00": the later one moves, so that at least
  // a space (0.2 h each side) stands between them.
  CPlavoxModel2D m;
  m.SetClientSize(800, 400);
  const double w = 3 * kDigit + kPoint;
  m.Invoke(kP2DrawText, PlavoxArgs().Double(0).Double(0).Double(0).Double(1).Text("4.00"));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(w).Double(0).Double(0).Double(1).Text("8.00"));
  m.Invoke(kP2DrawLine, PlavoxArgs().Double(-5).Double(-5).Double(10).Double(5));
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  const PlavoxView2D view = PlavoxViewOf2D(m);
  const std::vector<PlavoxPoint> a = PlavoxTextBox(*TextOf(scene, "4.00")), b = PlavoxTextBox(*TextOf(scene, "8.00"));
  const bool apartAlong = MinX(b) - MaxX(a) >= 0.4 * view.k - 1e-9;
  const bool apartAcross = MinY(a) >= MaxY(b) || MinY(b) >= MaxY(a);
  EXPECT_TRUE(apartAlong || apartAcross);
}

TEST(PlavoxTextPlacement, AnArrowsLabelStandsBeyondItsTailInEveryDirection)
{
  // The tip at (0, 0), the arrow 4 long: the tail 4 back along the direction, the label
  // (0.22 · 4 high) beyond it, clear of the shaft, on the side away from the head.
  const struct
  {
    double dx, dy;
  } cases[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {0.6, 0.8}, {-0.8, -0.6}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(std::to_string(c.dx) + ", " + std::to_string(c.dy));
    CPlavoxModel2D m;
    m.SetClientSize(600, 600);
    m.Invoke(kP2DrawArrow, PlavoxArgs().Double(0).Double(0).Double(c.dx).Double(c.dy).Double(4).Text("40.00 kN"));
    const PlavoxScene scene = PlavoxBuildScene2D(m);
    const PlavoxSceneItem* t = TextOf(scene, "40.00 kN");
    ASSERT_NE(t, nullptr);
    EXPECT_TRUE(PlavoxTextsOnLines(scene).empty());
    const PlavoxView2D view = PlavoxViewOf2D(m);
    const PlavoxPoint tail = view.ToDevice({-4 * c.dx, -4 * c.dy});
    const std::vector<PlavoxPoint> box = PlavoxTextBox(*t);
    // device y runs down
    if (c.dx > 0.5)
    {
      EXPECT_LE(MaxX(box), tail.x + 1e-9);
    }
    if (c.dx < -0.5)
    {
      EXPECT_GE(MinX(box), tail.x - 1e-9);
    }
    if (c.dy > 0.5)
    {
      EXPECT_GE(MinY(box), tail.y - 1e-9);
    }
    if (c.dy < -0.5)
    {
      EXPECT_LE(MaxY(box), tail.y + 1e-9);
    }
  }
}

TEST(PlavoxTextPlacement, ALineMovesATextAsideButTheBackgroundsColourDoesNot)
{
  // A black line through "rel.F" moves it off the line, to a place next to its own (no leader);
  // a white line (the background's colour) leaves it where it is. Either way the text is
  // drawn after the line, over it.
  for (const long colour : {0x000000L, 0xFFFFFFL})
  {
    SCOPED_TRACE(colour);
    CPlavoxModel2D m;
    m.SetClientSize(800, 400);
    m.Invoke(kP2DrawText, PlavoxArgs().Double(0).Double(0).Double(0).Double(1).Text("rel.F"));
    m.Invoke(kP2SetStyle, PlavoxArgs().Long(colour).Long(0).Long(0).Long(FALSE));
    m.Invoke(kP2DrawLine, PlavoxArgs().Double(-4).Double(0.3).Double(6).Double(0.3));
    m.Invoke(kP2DrawLine, PlavoxArgs().Double(-4).Double(-4).Double(6).Double(4));
    const PlavoxScene scene = PlavoxBuildScene2D(m);
    const PlavoxView2D view = PlavoxViewOf2D(m);
    const PlavoxSceneItem& last = scene.items.back();
    ASSERT_EQ(last.type, PlavoxSceneItem::kText);
    EXPECT_EQ(last.text, "rel.F");
    const PlavoxPoint own = view.ToDevice({0, 0});
    const bool moved = std::hypot(last.x - own.x, last.y - own.y) > 1e-6;
    EXPECT_EQ(moved, colour == 0);
    EXPECT_TRUE(PlavoxTextsOnLines(scene).empty());
    EXPECT_EQ(Leaders(scene), 0);
  }
}

TEST(PlavoxTextPlacement, ATextCutOffByThePicturesEdgeMovesInside)
{
  // The view window ends at x = 10; "Schwelle" from (8, 0) reaches 8 + 3.835 beyond it.
  CPlavoxModel2D m;
  m.SetClientSize(600, 300);
  m.Invoke(kP2DrawLine, PlavoxArgs().Double(0).Double(-3).Double(10).Double(-3));
  m.Invoke(kP2DrawText, PlavoxArgs().Double(8).Double(0).Double(0).Double(1).Text("Schwelle"));
  m.Invoke(kP2SetViewWindow, PlavoxArgs().Double(0).Double(-4).Double(10).Double(2));
  const PlavoxScene scene = PlavoxBuildScene2D(m);
  const std::vector<PlavoxPoint> box = PlavoxTextBox(*TextOf(scene, "Schwelle"));
  EXPECT_GE(MinX(box), 0.0);
  EXPECT_LE(MaxX(box), scene.width);
  EXPECT_GE(MinY(box), 0.0);
  EXPECT_LE(MaxY(box), scene.height);
}

TEST(PlavoxTextPlacement, ThreeDimensionalLabelsKeepOffTheMembers)
{
  // A member as a box and a label at its middle: the picture moves the label off the member's
  // faces, with a leader back when it lands away from its place.
  CPlavoxModel3D m;
  m.SetClientSize(600, 400);
  const float box[] = {-10, -1, -1, 10, 1, 1};
  m.Invoke(kP3DrawBox, PlavoxArgs().Floats(box, 6).Long(TRUE).Long(TRUE));
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0).Long(FALSE).Text("Arial").Long(16).Double(1.0));
  const float at[] = {0, 0, 0};
  m.Invoke(kP3DrawText, PlavoxArgs().Floats(at, 3).Text("q = 0.65"));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  ASSERT_NE(TextOf(scene, "q = 0.65"), nullptr);
  EXPECT_TRUE(PlavoxTextsOnLines(scene, true).empty());
}

TEST(PlavoxTextPlacement, AThreeDimensionalDimensionTextStandsCentredOnItsLine)
{
  // From (0, 0, 0) to (20, 0, 0) along x, its line through (0, 0, -5), seen from the front
  // (azimuth -90, elevation 0): the text "20.0" centred between the
  // extension lines, so its middle is the middle of the line, x = 10.
  CPlavoxModel3D m;
  m.SetClientSize(600, 400);
  PlavoxCamera camera;
  camera.azimuth = -90.0;
  camera.elevation = 0.0;
  m.SetCamera(camera);
  m.Invoke(kP3SetFont, PlavoxArgs().Long(0).Long(FALSE).Text("Arial").Long(16).Double(1.0));
  const float p1[] = {0, 0, 0}, p2[] = {20, 0, 0}, on[] = {0, 0, -5}, along[] = {1, 0, 0};
  m.Invoke(kP3DrawAlignedText, PlavoxArgs().Floats(p1, 3).Floats(p2, 3).Floats(on, 3).Floats(along, 3).Text("%.1f"));
  const PlavoxScene scene = PlavoxBuildScene3D(m);
  const PlavoxSceneItem* t = TextOf(scene, "20.0");
  ASSERT_NE(t, nullptr);
  double x1 = 1e300, x2 = -1e300;
  for (const PlavoxSceneItem& it : scene.items)
    if (it.type == PlavoxSceneItem::kPath)
      for (const PlavoxPoint& p : it.points)
        x1 = std::min(x1, p.x), x2 = std::max(x2, p.x);
  // the extension lines stand at the picture's x of 0 and 20 (the ticks reach 0.35 h beyond)
  const std::vector<PlavoxPoint> box = PlavoxTextBox(*t);
  EXPECT_NEAR((MinX(box) + MaxX(box)) / 2, (x1 + x2) / 2, 1e-6);
  EXPECT_TRUE(PlavoxTextsOnLines(scene, true).empty());
}
