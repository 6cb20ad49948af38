// The splice plates' annotation on recorded calls: size and length labels, the fastener chains
// and their open values, the fastener label, the forces and the charts.
#include "spliceplates_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using SplicePlateAnnotation = SketchTest;

SpliceDrawn DrawOf(const Splice& s, BYTE f1, BYTE f2, BYTE f3, long detail = 0,
                   const std::function<void(const SketchDocument&)>& change = nullptr)
{
  SketchDocument doc("TIRSK", "H4");
  SplicePosition(doc, s);
  if (change)
    change(doc);
  return DrawSplice(doc, f1, f2, f3, detail);
}

std::vector<std::string> Texts3D(const RecordedCalls& c3, long group)
{
  return TextsOf(InGroup3D(c3, group), kP3DrawAlignedText);
}
std::vector<std::string> Texts2D(const RecordedCalls& c2, long group)
{
  return TextsOf(InGroup2D(c2, group), kP2DrawDimension);
}

// A given size: the 3D control formats the measured length, the 2D one writes it itself (empty
// text); a size of 0 is drawn at its default and named by its symbol.
TEST_F(SplicePlateAnnotation, SizeLabels)
{
  Splice given;
  SpliceDrawn d = DrawOf(given, 1, 0, 0);
  EXPECT_EQ(Texts3D(d.c3, 5), std::vector<std::string>{"%.0f"});
  EXPECT_EQ(Texts2D(d.c2, 5), (std::vector<std::string>{"", ""}));
  Splice none;
  none.b = 0;
  d = DrawOf(none, 1, 0, 0);
  EXPECT_EQ(Texts3D(d.c3, 5), std::vector<std::string>{"b"});
  EXPECT_EQ(Texts2D(d.c2, 5), (std::vector<std::string>{"b", "b"}));
}

// The plate length (group 4): "Art" 1 without a distance has no known length (label "l", no
// dimension); in design mode without results it reads "?".
TEST_F(SplicePlateAnnotation, PlateLength)
{
  const struct
  {
    const char* name;
    int art;
    double distance;
    int design;
    std::vector<std::string> texts3D;
  } cases[] = {
      {"known", 0, 30, 0, {"%.0f"}},
      {"no distance", 1, 0, 0, {}},
      {"designed", 0, 30, 1, {"?"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Splice s;
    s.art = c.art;
    s.distance = c.distance;
    s.design = c.design;
    const SpliceDrawn d = DrawOf(s, 1, 0, 0);
    EXPECT_EQ(Texts3D(d.c3, 4), c.texts3D);
  }
}

// The chain right of the joint: "?" where the spacings are designed; "?*" with the spacing where
// the counts are (aup 6, aus 4 of group 0); no spacing along for nF 1, none across for nS 1.
TEST_F(SplicePlateAnnotation, FastenerChains)
{
  Splice spacings;
  spacings.design = 1;
  spacings.task = 0;
  SpliceDrawn d = DrawOf(spacings, 1, 0, 0);
  EXPECT_EQ(Texts3D(d.c3, 7), std::vector<std::string>{"?"});
  EXPECT_EQ(Texts2D(d.c2, 7), std::vector<std::string>{"?"});

  Splice counts;
  counts.design = 1;
  counts.task = 1;
  d = DrawOf(counts, 1, 0, 0);
  EXPECT_EQ(Texts3D(d.c3, 8), std::vector<std::string>{"?*6.0"});
  EXPECT_EQ(Texts2D(d.c2, 8), std::vector<std::string>{"?*6.0"});
  EXPECT_EQ(Texts2D(d.c2, 16), std::vector<std::string>{"?*4.0"});

  Splice single;
  single.g[0].nF = 1;
  single.g[0].nS = 1;
  d = DrawOf(single, 1, 0, 0);
  // one row: no spacing, the row's edge distances below (16) and above it up to the plate's
  // upper edge (15)
  EXPECT_EQ(Count(InGroup2D(d.c2, 8), kP2DrawDimension), 0);
  EXPECT_EQ(Count(InGroup2D(d.c2, 15), kP2DrawDimension), 1);
  EXPECT_EQ(Count(InGroup2D(d.c2, 16), kP2DrawDimension), 1);
  d = DrawOf(Splice(), 1, 0, 0);
  EXPECT_EQ(Count(InGroup2D(d.c2, 8), kP2DrawDimension), 1);
  // two rows: the spacing and the top row's edge distance
  EXPECT_EQ(Count(InGroup2D(d.c2, 15), kP2DrawDimension), 2);
}

// The fastener label points at a fastener of group 0 at mid plate depth zm = 0 + 20/2 = 10 and
// stands at zt + 5 = 25: A 0: xf = 1 + arp_0 + a = 6, text at xf - 5 + 10 = 11; A 4 (hinge):
// xf = -1 - 5 = -6, text 15 further left at -6 - 5 + 10 - 15 = -16, and the right chain 15 lower
// (offset -25). Sizes beginning with "M" carry no diameter sign.
TEST_F(SplicePlateAnnotation, FastenerLabel)
{
  const struct
  {
    const char* name;
    int art;
    const char* kind;
    const char* size;
    double xf, xt;
    std::string text;
    double chainOffset;
  } cases[] = {
      {"bolts", 0, "Bolzen", "M 12", 6, 11, "M 12", -10},
      {"dowels", 0, "Stabdübel", "12 mm", 6, 11, "Ø12 mm", -10},
      {"hinge", 4, "Bolzen", "M 12", -6, -16, "M 12", -25},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    Splice s;
    s.art = c.art;
    s.kind = c.kind;
    s.size = c.size;
    const SpliceDrawn d = DrawOf(s, 1, 0, 0);
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 13), kP2DrawLeaderText, 0), kP2DrawLeaderText,
                           {c.xf, 10, c.xt, 25, 0, 9}, {c.text}));
    const RecordedCall chain = Nth(InGroup2D(d.c2, 7), kP2DrawDimension, 0);
    ASSERT_EQ(chain.numbers.size(), 11u);
    EXPECT_EQ(chain.numbers[5], c.chainOffset);
  }
}

// xRb = 23 + 30 = 53, xLb = -53, h = 20. Forces of zero are not drawn. Each force acts on a
// beam's end: N 5 ≥ 0 red, from the end face away, its tail on it: heads at (53 + 20, 10)
// pointing +5 and (-73, 10) pointing -5, labelled "5.0". Arrangements 2 and 3 have no left beam
// and no left forces.
TEST_F(SplicePlateAnnotation, Forces)
{
  SpliceDrawn d = DrawOf(Splice(), 0, 1, 0);
  EXPECT_EQ(Count(d.c2, kP2DrawArrow), 0);
  EXPECT_EQ(Count(d.c2, kP2DrawScaledArrow), 0);
  EXPECT_EQ(Count(d.c3, kP3DrawArrow), 0);

  const auto tension = [](const SketchDocument& doc) { doc.Double("input/lasten_0", "Nb", 5); };
  d = DrawOf(Splice(), 0, 1, 0, 0, tension);
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2SetStyle, 0), kP2SetStyle, {0x4040C0, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2DrawArrow, 0), kP2DrawArrow, {73, 10, 5, 0, 20}, {"5.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2DrawArrow, 1), kP2DrawArrow, {-73, 10, -5, 0, 20}, {"5.0"}));
  EXPECT_EQ(Count(d.c2, kP2DrawArrow), 2);

  // N -12: blue, onto the end face (head at 53, pointing -5), labelled with its magnitude "12.0";
  // Q 3 ≥ 0: blue, downwards onto the top face 4 before the end, head (49, 20); the left one
  // upwards onto the bottom face, head (-49, 0); M -2 < 0: red, the scaled arrow at xRb + 50 = 103
  // of length 13, labelled "2.0"
  d = DrawOf(Splice(), 0, 1, 0, 0, [](const SketchDocument& doc) {
    doc.Double("input/lasten_0", "Nb", -12).Double("input/lasten_0", "Qz", 3).Double("input/lasten_0", "My", -2);
  });
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2DrawArrow, 0), kP2DrawArrow, {53, 10, -5, 0, 20}, {"12.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 10), kP2SetStyle, 0), kP2SetStyle, {0xC04040, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 11), kP2DrawArrow, 0), kP2DrawArrow, {49, 20, 0, -5, 20}, {"3.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 11), kP2DrawArrow, 1), kP2DrawArrow, {-49, 0, 0, 5, 20}, {"3.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 12), kP2DrawScaledArrow, 0), kP2DrawScaledArrow, {103, 10, -5, 0, 13},
                         {"2.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 12), kP2SetStyle, 0), kP2SetStyle, {0x4040C0, 0, 0, 0}));

  for (int art : {2, 3})
  {
    Splice s;
    s.art = art;
    EXPECT_EQ(Count(DrawOf(s, 0, 1, 0, 0, tension).c2, kP2DrawArrow), 1) << art;
  }
}

// Charts of width (n + 1)·20 + (n - 1)·10: 70 for two bars, 40 for one, their line for 1 at y0:
// 0 for detail -1, else -yo - h = -60 - 20 = -80. The plates' chart is titled by the number of
// plates; a hinge adds the chart of group 1 at x 175.
TEST_F(SplicePlateAnnotation, Charts)
{
  auto chartLines = [](const RecordedCalls& c2, double y) {
    std::vector<double> xs;
    for (const RecordedCall& c : OnlyCalls(c2, kP2DrawLine))
      if (c.numbers[1] == y && c.numbers[3] == y)
        xs.push_back(c.numbers[0]);
    return xs;
  };
  SpliceDrawn d = DrawOf(Splice(), 0, 0, 1);
  EXPECT_EQ(chartLines(d.c2, -80), (std::vector<double>{-100, 0, 100}));
  std::vector<std::string> texts = TextsOf(d.c2, kP2DrawText);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Laschen"), texts.end());

  Splice one;
  one.plates = 0;
  one.art = 4;
  d = DrawOf(one, 0, 0, 0, -1);
  EXPECT_EQ(Count(d.c2, kP2DrawPolygon), 0);
  EXPECT_EQ(chartLines(d.c2, 0), (std::vector<double>{-100, 0, 100, 175}));
  texts = TextsOf(d.c2, kP2DrawText);
  EXPECT_NE(std::find(texts.begin(), texts.end(), "Lasche"), texts.end());

  // another detail without results: nothing at all
  d = DrawOf(Splice(), 0, 0, 0, 2);
  EXPECT_EQ(Count(d.c2, kP2DrawLine), 0);
}

}  // namespace
