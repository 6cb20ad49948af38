// The collar-beam detail's layers: dimension chains and labels, force arrows and charts.
//
// Hand values for all sizes defaulted and "Alpha_Sp" 0 (45°: t = 1, s = c = 0.70711): bSp 10,
// hSp 20, hKb 18, bLa 6, hLa 12, bKb 6 (two-part); S0 (0, 0), S3 (14.142, −14.142), the end face's
// middle M = (7.071, −7.071); two-part: xEnd 100.284, xSection 200.284, yChart −69.142;
// xIn1 46.284, xIn2 64.284.
#include "collar_test_support.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

using CollarBeamDimensions = CollarBeamTest;
using CollarBeamForces = CollarBeamTest;
using CollarBeamCharts = CollarBeamTest;

// The identifiers passed before items, in order.
std::vector<long> Tags(const RecordedCalls& calls, long id)
{
  std::vector<long> tags;
  for (const RecordedCall& c : calls)
    if (c.id == id && !c.numbers.empty())
      tags.push_back(static_cast<long>(c.numbers[0]));
  return tags;
}

int CountTag(const RecordedCalls& calls, long id, long tag)
{
  int n = 0;
  for (long t : Tags(calls, id))
    n += t == tag ? 1 : 0;
  return n;
}

std::vector<std::string> Texts(const RecordedCalls& calls, long id)
{
  std::vector<std::string> out;
  for (const RecordedCall& c : Of(calls, id))
    out.insert(out.end(), c.texts.begin(), c.texts.end());
  return out;
}

TEST_F(CollarBeamDimensions, MemberDimensionsOfTheTwoPartBeam)
{
  Draw(2, 1, 0, 0, false);
  const RecordedCalls& c2 = Calls2D();
  // Rafter depth S0 → S3, the line 10 out along (−c, −s) = (−7.071, −7.071).
  const RecordedCalls depth = InGroup2D(c2, 32);
  ASSERT_FALSE(depth.empty());
  EXPECT_TRUE(ExpectCall(depth[0], kP2DrawDimension,
                         {0, 0, 14.1421356, -14.1421356, -7.0710678, -7.0710678, 5, 5, 0, 0, 0}, {"h"}));
  const RecordedCalls width = InGroup2D(c2, 33);
  ASSERT_FALSE(width.empty());
  EXPECT_TRUE(ExpectCall(width[0], kP2DrawDimension,
                         {200.284271, -14.1421356, 210.284271, -14.1421356, 0, -10, 5, 5, 0, 0, 0}, {"b"}));
  const RecordedCalls beam = InGroup2D(c2, 37);
  ASSERT_FALSE(beam.empty());
  EXPECT_TRUE(ExpectCall(beam[0], kP2DrawDimension, {100.284271, 18, 100.284271, 36, 10, 0, 5, 5, 0, 0, 0}, {"h"}));
  // The halves' widths on both sides of the section, 6 each.
  const RecordedCalls halves = InGroup2D(c2, 38);
  ASSERT_GE(halves.size(), 2u);
  EXPECT_TRUE(ExpectCall(halves[0], kP2DrawDimension,
                         {194.284271, -14.1421356, 200.284271, -14.1421356, 0, -10, 5, 5, 0, 0, 0}, {"b"}));
  EXPECT_TRUE(ExpectCall(halves[1], kP2DrawDimension,
                         {210.284271, -14.1421356, 216.284271, -14.1421356, 0, -10, 5, 5, 0, 0, 0}, {"b"}));
  // The angle mark at S3: a 20 long base line and the arc up to (S3.x + 20c, S3.y + 20s).
  const RecordedCalls angle = InGroup2D(c2, 39);
  ASSERT_GE(angle.size(), 3u);
  EXPECT_TRUE(ExpectCall(angle[0], kP2DrawLine, {14.1421356, -14.1421356, 34.1421356, -14.1421356}));
  EXPECT_TRUE(ExpectCall(angle[1], kP2SetStyle, {0, 0, 3, 1}));
  EXPECT_TRUE(ExpectCall(angle[2], kP2DrawArc,
                         {14.1421356, -14.1421356, 34.1421356, -14.1421356, 28.2842712, 0}));
  // No plates: no plate dimension and no group-1 spacing.
  for (long tag : {34L, 35L, 94L, 95L, 96L})
    EXPECT_EQ(CountTag(c2, kP2SetObjectId, tag), 0) << tag;
}

TEST_F(CollarBeamDimensions, GivenSizeShowsTheLengthIn2DAndItsFormatIn3D)
{
  m_doc.Double("input", "b_Sp", 10);
  Draw(2, 1, 0, 0);
  const RecordedCalls width = InGroup2D(Calls2D(), 33);
  ASSERT_FALSE(width.empty());
  EXPECT_EQ(width[0].texts, std::vector<std::string>{""});
  // 3D: the rafter's width at its upper inner corner S2 (86.142, 57.858), across w 0 → 10.
  const RecordedCalls width3D = InGroup3D(Calls3D(), 33);
  ASSERT_FALSE(width3D.empty());
  EXPECT_TRUE(ExpectCall(width3D[0], kP3DrawAlignedText,
                         {86.1421356, 0, 57.8578644, 86.1421356, 10, 57.8578644, 93.2132034, 0, 64.9289322, 0, 1, 0},
                         {"%.0f"}));
  // The defaulted depth keeps its letter in both.
  const RecordedCalls depth3D = InGroup3D(Calls3D(), 32);
  ASSERT_FALSE(depth3D.empty());
  EXPECT_EQ(depth3D[0].texts, std::vector<std::string>{"h"});
}

TEST_F(CollarBeamDimensions, SpacingsAlongTheRafterGroupsRows)
{
  // In 3D the first and the last spacing from three fasteners in a row; in 2D the last one only
  // from four on; the end distance (tag 92) whenever there is a fastener.
  struct Case
  {
    int nF;
    int n3D, n2D;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{2, 1, 1}, Case{3, 2, 1}, Case{4, 2, 2}})
  {
    SCOPED_TRACE(c.nF);
    m_doc.Int("input", "Nachweis", 1);
    Group("GruppeSp1", c.nF, 1, 6, 0, 5);
    Draw(2, 1, 0, 0);
    EXPECT_EQ(CountTag(Calls3D(), kP3SetGroup, 91), c.n3D);
    EXPECT_EQ(CountTag(Calls2D(), kP2SetObjectId, 91), c.n2D);
    EXPECT_EQ(CountTag(Calls3D(), kP3SetGroup, 92), 1);
    EXPECT_EQ(CountTag(Calls2D(), kP2SetObjectId, 92), 1);
  }
}

TEST_F(CollarBeamDimensions, RafterGroupChainIn2D)
{
  // Checked detail, "h_Kb" 18, group 0 "AnzF" 2, "AnzS" 2, "aup" 6, "aus" 4, "arp" 5:
  // ars0 = (18 − 4)/2 = 7; xOrigin0 = 55.284 − 14.142 − 3 − 5 = 33.142; xCol0 = 33.142 + 5 −
  // 0.5·4/1 = 36.142; xPlate = (18 + 3)/1 = 21; lines at 2·hKb = 36, the chain below the
  // rafter's lower end S3.y = −20·cos 45° = −14.142, 3 further down: offset −17.142 − 36 = −53.142.
  m_doc.Int("input", "Nachweis", 1).Double("input", "h_Kb", 18);
  Group("GruppeSp1", 2, 2, 6, 4, 5);
  Draw(2, 1, 0, 0);
  const RecordedCalls& c2 = Calls2D();
  const RecordedCalls first = InGroup2D(c2, 91);
  ASSERT_FALSE(first.empty());
  EXPECT_TRUE(ExpectCall(first[0], kP2DrawDimension, {36.1421356, 36, 42.1421356, 36, 0, -53.1421356, 5, 5, 1, 0, 0}, {""}));
  const RecordedCalls end = InGroup2D(c2, 92);
  ASSERT_FALSE(end.empty());
  EXPECT_TRUE(ExpectCall(end[0], kP2DrawDimension, {21, 36, 36.1421356, 36, 0, -53.1421356, 5, 5, 1, 0, 0}, {""}));
  const RecordedCalls rows = InGroup2D(c2, 93);
  ASSERT_FALSE(rows.empty());
  // the rows' chain a text row beyond the plate group's (at −10): 45 out
  EXPECT_TRUE(ExpectCall(rows[0], kP2DrawDimension, {21, 25, 21, 29, -45, 0, 5, 5, 1, 0, 0}, {""}));
  // The size label's leader from the rafter's axis xAxis = 27 + 14.142 = 41.142 at 27.
  const RecordedCalls labels = Of(c2, kP2DrawLeaderText);
  ASSERT_EQ(labels.size(), 1u);
  EXPECT_TRUE(ExpectCall(labels[0], kP2DrawLeaderText, {41.1421356, 27, 21.1421356, 39, 0, 5}, {"M 12"}));
  // 3D: the first spacing at z0 = 18 + 7 = 25 on the line through (0, −20, 25).
  const RecordedCalls first3D = InGroup3D(Calls3D(), 91);
  ASSERT_FALSE(first3D.empty());
  EXPECT_TRUE(ExpectCall(first3D[0], kP3DrawAlignedText,
                         {36.1421356, 0, 25, 42.1421356, 0, 25, 0, -20, 25, 1, 0, 0}, {"%.1f"}));
}

TEST_F(CollarBeamDimensions, OneFastenerPerRowOnThePlates)
{
  // Single beam, both groups one by one: no spacing along the rows, the end distances only; the
  // plate group's label leader starts at xIn2 = 64.284.
  m_doc.Int("input", "Teile", 0).Int("input", "Nachweis", 1).Double("input", "h_Kb", 18);
  Group("GruppeSp1", 1, 1, 6, 4, 5);
  Group("GruppeKb1", 1, 1, 6, 4, 5);
  Draw(2, 1, 0, 0);
  const RecordedCalls& c2 = Calls2D();
  for (long tag : {91L, 94L})
  {
    EXPECT_EQ(CountTag(c2, kP2SetObjectId, tag), 0) << tag;
    EXPECT_EQ(CountTag(Calls3D(), kP3SetGroup, tag), 0) << tag;
  }
  // the rafter group's end distance and the run on to the collar group's column: one chain
  EXPECT_EQ(CountTag(c2, kP2SetObjectId, 92), 2);
  EXPECT_EQ(CountTag(c2, kP2SetObjectId, 95), 1);
  const RecordedCalls labels = Of(c2, kP2DrawLeaderText);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_NEAR(labels[0].numbers[0], 64.2842712, 1e-6);
  EXPECT_NEAR(labels[0].numbers[2], 74.2842712, 1e-6);
}

TEST_F(CollarBeamDimensions, PlateDimensionsAndCollarSpacings)
{
  // Single beam, "h_Kb" 18, "h_Sp" 20 and "Alpha_Sp" 45 given; group 1 "AnzF" 2, "AnzS" 2, "aup"
  // 6, "aus" 4, "arp" 5: lLa = 6 + 10 − (6 − 2)/1 = 12, xPlateEnd = 64.284 + 12 = 76.284;
  // xEnd = max(64.284 + 18, 86.142) = 86.142; ars1 = 7.
  m_doc.Int("input", "Teile", 0).Int("input", "Nachweis", 1).Double("input", "h_Kb", 18);
  m_doc.Double("input", "h_Sp", 20).Double("input", "Alpha_Sp", 45);
  Group("GruppeSp1", 2, 2, 6, 4, 5);
  Group("GruppeKb1", 2, 2, 6, 4, 5);
  Draw(2, 1, 0, 0);
  const RecordedCalls& c2 = Calls2D();
  // The plates' lengths after the group (1, 0): the upper edge from u2 = (18 + 3 + 12)/1 = 33 at
  // its height 33, its line above the rafter's drawn end 4·18 = 72 by 10 (offset 82 − 33 = 49);
  // the lower edge from (21, 36), a text row (16) below the chain at −17.142: offset −69.142.
  const RecordedCalls lengths = Of(InGroup2D(c2, 1), kP2DrawDimension);
  ASSERT_GE(lengths.size(), 2u) << Dump(c2);
  EXPECT_TRUE(ExpectCall(lengths[0], kP2DrawDimension, {33, 33, 76.2842712, 33, 0, 49, 5, 5, 1, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(lengths[1], kP2DrawDimension, {21, 36, 76.2842712, 36, 0, -69.1421356, 5, 5, 1, 0, 0}, {""}));
  // Plate depth at xEnd between 21 and 33, 10 out; the beam's depth a text row beyond it, 45 out.
  const RecordedCalls plate = InGroup2D(c2, 34);
  ASSERT_FALSE(plate.empty());
  EXPECT_TRUE(ExpectCall(plate[0], kP2DrawDimension, {86.1421356, 21, 86.1421356, 33, 10, 0, 5, 5, 0, 0, 0}, {"h"}));
  const RecordedCalls beam = InGroup2D(c2, 37);
  ASSERT_FALSE(beam.empty());
  EXPECT_TRUE(ExpectCall(beam[0], kP2DrawDimension, {86.1421356, 18, 86.1421356, 36, 45, 0, 5, 5, 0, 0, 0}, {""}));
  // Group 1 from the plates' end back: end distance 76.284 − 5 = 71.284 → 76.284, the spacing
  // 65.284 → 71.284.
  const RecordedCalls spacing = InGroup2D(c2, 94);
  ASSERT_FALSE(spacing.empty());
  EXPECT_TRUE(ExpectCall(spacing[0], kP2DrawDimension, {65.2842712, 36, 71.2842712, 36, 0, -53.1421356, 5, 5, 1, 0, 0}, {""}));
  const RecordedCalls end = InGroup2D(c2, 95);
  ASSERT_FALSE(end.empty());
  EXPECT_TRUE(ExpectCall(end[0], kP2DrawDimension, {71.2842712, 36, 76.2842712, 36, 0, -53.1421356, 5, 5, 1, 0, 1}, {""}));
  // Group 1's label leader from xIn2 + aus1 = 68.284.
  const RecordedCalls labels = Of(c2, kP2DrawLeaderText);
  ASSERT_EQ(labels.size(), 2u);
  EXPECT_TRUE(ExpectCall(labels[0], kP2DrawLeaderText, {68.2842712, 27, 78.2842712, 39, 0, 5}, {"M 12"}));
}

TEST_F(CollarBeamDimensions, OpenDesignTasks)
{
  // Both flags clear: task 0 writes "?" on the spacings, task 1 drops them and marks the label
  // "?*", task 2 marks the size "?"; a checked detail has the plain size.
  struct Case
  {
    int nTask;
    int nCheck;
    int n92;
    const char* spacing2D;
    const char* spacing3D;
    const char* label;
  };
  for (const Case& c : {Case{0, 0, 1, "?", "?", "M 12"}, Case{1, 0, 0, "", "", "?*M 12"}, Case{2, 0, 1, "", "%.1f", "?"},
                        Case{1, 1, 1, "", "%.1f", "M 12"}})
  {
    SCOPED_TRACE(c.nTask * 10 + c.nCheck);
    m_doc.Int("input", "BemAufS", c.nTask).Int("input", "Nachweis", c.nCheck);
    Group("GruppeSp1", 2, 2, 6, 4, 5);
    Draw(2, 1, 0, 0);
    EXPECT_EQ(CountTag(Calls2D(), kP2SetObjectId, 92), c.n92);
    EXPECT_EQ(CountTag(Calls3D(), kP3SetGroup, 92), c.n92);
    if (c.n92)
    {
      const RecordedCalls end = InGroup2D(Calls2D(), 92);
      ASSERT_FALSE(end.empty());
      EXPECT_EQ(end[0].texts, std::vector<std::string>{c.spacing2D});
      const RecordedCalls end3D = InGroup3D(Calls3D(), 92);
      ASSERT_FALSE(end3D.empty());
      EXPECT_EQ(end3D[0].texts, std::vector<std::string>{c.spacing3D});
    }
    EXPECT_EQ(Texts(Calls2D(), kP2DrawLeaderText), std::vector<std::string>{c.label});
    EXPECT_EQ(Texts(Calls3D(), kP3DrawText), std::vector<std::string>{c.label});
  }
}

// The chains of the fastener pictures: no tags, sizes 3 and 5, empty texts, trailing (1, 0, 0).
TEST_F(CollarBeamDimensions, ChainsOfTheFastenerPictures)
{
  // With results the collar beam's depth is the designed one of the caller data (here the input).
  m_doc.Int("input", "Nachweis", 1).Double("input", "h_Kb1", 18);
  Group("GruppeSp1", 2, 2, 6, 4, 5);
  Draw(32, 1, 1, 1);
  {
    // From the outer face hKb/t = 18: rows 18 → 25 → 29, along the beam 18 → minxg → minxg + 6.
    const RecordedCalls dims = Of(Calls2D(), kP2DrawDimension);
    ASSERT_EQ(dims.size(), 4u) << Dump(Calls2D());
    const double minx = m_draw->m_Groups[0].minxg;
    EXPECT_TRUE(ExpectCall(dims[0], kP2DrawDimension, {18, 18, 18, 25, -10, 0, 3, 5, 1, 0, 0}, {""}));
    EXPECT_TRUE(ExpectCall(dims[1], kP2DrawDimension, {18, 25, 18, 29, -10, 0, 3, 5, 1, 0, 0}, {""}));
    EXPECT_TRUE(ExpectCall(dims[2], kP2DrawDimension, {18, 18, minx, 18, 0, -10, 3, 5, 1, 0, 0}, {""}));
    EXPECT_TRUE(ExpectCall(dims[3], kP2DrawDimension, {minx, 18, minx + 6, 18, 0, -10, 3, 5, 1, 0, 0}, {""}));
  }
  // Single beam, group 1 as above: lLa = 12, xPlateEnd 76.284, xLastCol1 = 76.284 − 5 − 6 =
  // 65.284, x = 60.284; xCol1 = 55.284 + 2 + 5 = 62.284; ars1 = 7.
  m_doc.Int("input", "Teile", 0);
  Group("GruppeKb1", 2, 2, 6, 4, 5);
  Draw(64, 1, 1, 1);
  {
    const RecordedCalls dims = Of(Calls2D(), kP2DrawDimension);
    ASSERT_EQ(dims.size(), 4u) << Dump(Calls2D());
    EXPECT_TRUE(ExpectCall(dims[0], kP2DrawDimension, {60.2842712, 18, 60.2842712, 25, -10, 0, 3, 5, 1, 0, 0}, {""}));
    EXPECT_TRUE(ExpectCall(dims[1], kP2DrawDimension, {60.2842712, 25, 60.2842712, 29, -10, 0, 3, 5, 1, 0, 0}, {""}));
    EXPECT_TRUE(ExpectCall(dims[2], kP2DrawDimension, {68.2842712, 36, 76.2842712, 36, 0, -28, 3, 5, 1, 0, 1}, {""}));
    EXPECT_TRUE(ExpectCall(dims[3], kP2DrawDimension, {65.2842712, 18, 71.2842712, 18, 0, -10, 3, 5, 1, 0, 0}, {""}));
  }
  // No member dimension, label, angle mark, force or chart in either.
  for (long code : {32L, 64L})
  {
    Draw(code, 1, 1, 1);
    for (long tag : Tags(Calls2D(), kP2SetObjectId))
      EXPECT_TRUE(tag == 1) << code << " " << tag;
    EXPECT_EQ(Count(Calls2D(), kP2DrawLeaderText), 0);
    EXPECT_EQ(Count(Calls2D(), kP2DrawArrow), 0);
    EXPECT_EQ(Count(Calls2D(), kP2DrawText), 0);
    // The 3D dimensions are those of the full picture.
    EXPECT_EQ(CountTag(Calls3D(), kP3SetGroup, 32), 1);
    EXPECT_EQ(Count(Calls3D(), kP3DrawArrow), 0);
  }
}

TEST_F(CollarBeamDimensions, OwnPositionWithoutCollarBeamsHasNoDimensions)
{
  Own(0);
  DrawOwn(2, 1, 1, 0, true, 1);
  EXPECT_EQ(Count(Calls2D(), kP2DrawDimension), 0);
  EXPECT_EQ(Count(Calls3D(), kP3DrawAlignedText), 0);
  EXPECT_EQ(Count(Calls2D(), kP2DrawArrow), 0);
  EXPECT_EQ(Count(Calls3D(), kP3DrawArrow), 0);
}

// ---- Forces

TEST_F(CollarBeamForces, ArrowsOfTheFiveForces)
{
  const TRELM_HANDLE data = m_doc.Element("data");
  m_doc.Double("data/lasten_0", "N", -2.5).Double("data/lasten_0", "Q", -3).Double("data/lasten_0", "M", 1.2);
  m_doc.Double("data/lasten_0", "Nk", -1).Double("data/lasten_0", "Qk", 1);
  Draw(2, 0, 1, 0, true, 1, data);
  const RecordedCalls& c2 = Calls2D();
  const RecordedCalls& c3 = Calls3D();
  EXPECT_EQ(Tags(c2, kP2SetObjectId), (std::vector<long>{1, 40, 41, 42, 43, 44}));
  EXPECT_EQ(Tags(c3, kP3SetGroup), (std::vector<long>{1, 40, 41, 42, 43, 44}));

  // Each labelled with its magnitude, each on the member it acts on. Rafter N −2.5 (compression):
  // blue, its head on the end face's middle M = (7.071, −7.071), pointing along (c, s) onto it.
  const RecordedCalls n = InGroup2D(c2, 40);
  ASSERT_EQ(n.size(), 2u);
  EXPECT_TRUE(ExpectCall(n[0], kP2SetStyle, {0xC04040, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(n[1], kP2DrawArrow, {7.0710678, -7.0710678, 1.41421356, 1.41421356, 15}, {"2.5"}));
  const RecordedCalls n3 = InGroup3D(c3, 40);
  ASSERT_EQ(n3.size(), 1u);
  EXPECT_TRUE(ExpectCall(n3[0], kP3DrawArrow, {7.0710678, 5, -7.0710678, 1.41421356, 0, 1.41421356, 3, 15}, {"2.5"}));
  // Rafter Q −3: red, across the rafter (2s, −2c) = (1.414, −1.414), which points from S0 (0, 0)
  // to S3 (14.142, −14.142): its head on the corner S0, its shaft on the end face's line beyond.
  const RecordedCalls q = InGroup2D(c2, 41);
  ASSERT_EQ(q.size(), 2u);
  EXPECT_TRUE(ExpectCall(q[0], kP2SetStyle, {0x4040C0, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(q[1], kP2DrawArrow, {0, 0, 1.41421356, -1.41421356, 15}, {"3.0"}));
  // Moment 1.2: 3D double arrow at (M.x − 10c, bSp, M.y − 10s) = (0, 10, −14.142) and 6 deeper;
  // 2D about P = M − 45·(c, s) = (−24.749, −38.891), radius 20 across the rafter.
  const RecordedCalls m3 = InGroup3D(c3, 42);
  ASSERT_EQ(m3.size(), 2u);
  EXPECT_TRUE(ExpectCall(m3[0], kP3DrawArrow, {0, 10, -14.1421356, 0, 1, 0, 3, 15}, {"1.2"}));
  EXPECT_TRUE(ExpectCall(m3[1], kP3DrawArrow, {0, 16, -14.1421356, 0, 1, 0, 3, 15}, {""}));
  const RecordedCalls m = InGroup2D(c2, 42);
  ASSERT_EQ(m.size(), 4u);
  EXPECT_TRUE(ExpectCall(m[0], kP2SetStyle, {16777215, 0, 3, 0}));
  EXPECT_TRUE(ExpectCall(m[1], kP2DrawArc,
                         {-24.7487373, -38.8908730, -38.8908730, -24.7487373, -10.6066017, -53.0330086}));
  EXPECT_TRUE(ExpectCall(m[2], kP2SetStyle, {12599360, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(m[3], kP2DrawScaledArrow, {-24.7487373, -38.8908730, 1.41421356, 1.41421356, 10}, {"1.2"}));
  // Collar-beam N −1: blue, its head on the end face at (xEnd, 1.5·hKb) = (100.284, 27), pointing
  // back onto it; Q 1: blue, downwards onto the end face's upper corner (xEnd, 2·hKb) = (100.284, 36).
  const RecordedCalls nk = InGroup2D(c2, 43);
  ASSERT_EQ(nk.size(), 2u);
  EXPECT_TRUE(ExpectCall(nk[0], kP2SetStyle, {0xC04040, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(nk[1], kP2DrawArrow, {100.284271, 27, -2, 0, 15}, {"1.0"}));
  const RecordedCalls nk3 = InGroup3D(c3, 43);
  ASSERT_EQ(nk3.size(), 1u);
  EXPECT_TRUE(ExpectCall(nk3[0], kP3DrawArrow, {100.284271, 5, 27, -1, 0, 0, 3, 15}, {"1.0"}));
  const RecordedCalls qk = InGroup2D(c2, 44);
  ASSERT_GE(qk.size(), 2u);
  EXPECT_TRUE(ExpectCall(qk[0], kP2SetStyle, {0xC04040, 0, 0, 1}));
  EXPECT_TRUE(ExpectCall(qk[1], kP2DrawArrow, {100.284271, 36, 0, -2, 15}, {"1.0"}));
  const RecordedCalls qk3 = InGroup3D(c3, 44);
  ASSERT_GE(qk3.size(), 1u);
  EXPECT_TRUE(ExpectCall(qk3[0], kP3DrawArrow, {100.284271, 5, 36, 0, 0, -1, 3, -15}, {"1.0"}));
}

TEST_F(CollarBeamForces, ZeroAndNegativeMoment)
{
  // Forces of zero (N, Q, Nk, Qk) are not drawn; M −0.8, labelled "0.8": red, P = (S0.x − 35c, S3.y − 35s) = (−24.749, −14.142 − 24.749), arrow −10 long, and
  // in 3D at w = 0 and −6 along −w.
  const TRELM_HANDLE data = m_doc.Element("data");
  m_doc.Double("data/lasten_0", "M", -0.8);
  Draw(2, 0, 1, 0, true, 1, data);
  for (long group : {40L, 41L, 43L, 44L})
  {
    EXPECT_TRUE(InGroup2D(Calls2D(), group).empty()) << group;
    EXPECT_TRUE(InGroup3D(Calls3D(), group).empty()) << group;
  }
  EXPECT_EQ(Tags(Calls2D(), kP2SetObjectId), (std::vector<long>{1, 42}));
  const RecordedCalls m = InGroup2D(Calls2D(), 42);
  ASSERT_GE(m.size(), 4u);
  EXPECT_TRUE(ExpectCall(m[2], kP2SetStyle, {0x4040C0, 0, 0, 0}));
  EXPECT_TRUE(ExpectCall(m[3], kP2DrawScaledArrow, {-24.7487373, -38.8908730, 1.41421356, 1.41421356, -10}, {"0.8"}));
  const RecordedCalls m3 = InGroup3D(Calls3D(), 42);
  ASSERT_GE(m3.size(), 2u);
  EXPECT_TRUE(ExpectCall(m3[0], kP3DrawArrow, {0, 0, -14.1421356, 0, -1, 0, 3, -15}, {"0.8"}));
  EXPECT_TRUE(ExpectCall(m3[1], kP3DrawArrow, {0, -6, -14.1421356, 0, -1, 0, 3, -15}, {""}));
}

// ---- Charts

TEST_F(CollarBeamCharts, RafterAndTwoPartBeam)
{
  m_doc.Double("result/all/LF_0/VG_3", "relF", 0.5).Double("result/all/LF_0/VG_3", "rel_Sigma1", 0.25);
  m_doc.Double("result/all/LF_0/VG_3", "rel_Schub1", 0.125).Double("result/all/LF_0/VG_3", "rel_Sigma0", 0.75);
  m_doc.Double("result/all/LF_0/VG_3", "rel_Schub0", 0.375);
  Draw(2, 0, 0, 1);
  EXPECT_EQ(Texts(Calls2D(), kP2DrawText),
            (std::vector<std::string>{"1", "0", "0.500", "Verb.", "0.250", "Sigma", "0.125", "Tau", "Sparren", "1", "0",
                                      "0.750", "Sigma", "0.375", "Tau", "Kehlbalken"}));
  // The charts' lines for 1 below the chains under the collar beam: the lower length's line at
  // −14.142 − 3 − 16 = −33.142, 45 below it yChart = −78.142 (lower than −14.142 − 55), from x
  // −50 and 50; the roof's white line 20 below.
  const RecordedCalls lines = Of(Calls2D(), kP2DrawLine);
  int nCharts = 0;
  for (const RecordedCall& c : lines)
    if (std::fabs(c.numbers[1] + 78.1421356) < 1e-6 && (c.numbers[0] == -50 || c.numbers[0] == 50))
      ++nCharts;
  EXPECT_EQ(nCharts, 2);
  ASSERT_FALSE(lines.empty());
  EXPECT_TRUE(ExpectCall(lines.back(), kP2DrawLine, {0, -98.1421356, 10, -98.1421356}));
  const RecordedCalls& c2 = Calls2D();
  ASSERT_GE(c2.size(), 5u);
  EXPECT_TRUE(ExpectCall(c2[c2.size() - 5], kP2SetObjectId, {0, 0}));
  EXPECT_TRUE(ExpectCall(c2[c2.size() - 4], kP2SetStyle, {16777215, 0, 0, 0}));
}

TEST_F(CollarBeamCharts, SingleBeamWithPlates)
{
  // "Laschen": the larger of VG_1's and VG_3's checks: Sigma max(0.4, 0.6), Tau max(0.3, 0.2).
  m_doc.Int("input", "Teile", 0);
  m_doc.Double("result/all/LF_0/VG_1", "relF", 0.9).Double("result/all/LF_0/VG_1", "rel_Sigma1", 0.8);
  m_doc.Double("result/all/LF_0/VG_1", "rel_Schub1", 0.7).Double("result/all/LF_0/VG_1", "rel_Sigma0", 0.4);
  m_doc.Double("result/all/LF_0/VG_1", "rel_Schub0", 0.3);
  m_doc.Double("result/all/LF_0/VG_3", "rel_Sigma0", 0.6).Double("result/all/LF_0/VG_3", "rel_Schub0", 0.2);
  Draw(2, 0, 0, 1);
  EXPECT_EQ(Texts(Calls2D(), kP2DrawText),
            (std::vector<std::string>{"1",     "0",     "0.000", "Verb.", "0.000", "Sigma", "0.000", "Tau",
                                      "Sparren", "1",   "0",     "0.900", "Verb.", "0.800", "Sigma", "0.700",
                                      "Tau",   "Kehlbalken", "1", "0",   "0.600", "Sigma", "0.300", "Tau",
                                      "Laschen"}));
}

TEST_F(CollarBeamCharts, OwnPositionsGetChartsWithoutTheWhiteLine)
{
  // Without "VG_1"/"VG_3" the bars are 0; "AnzKehlb" 0 does not stop the charts.
  Own(0);
  DrawOwn(2, 0, 0, 1, false);
  const std::vector<std::string> texts = Texts(Calls2D(), kP2DrawText);
  ASSERT_EQ(texts.size(), 16u);
  EXPECT_EQ(texts[2], "0.000");
  EXPECT_EQ(texts[8], "Sparren");
  EXPECT_EQ(texts[15], "Kehlbalken");
  for (const RecordedCall& c : Of(Calls2D(), kP2SetStyle))
    EXPECT_NE(c.numbers[0], 16777215.0);
}

TEST_F(CollarBeamCharts, OnlyTheFullPictureHasCharts)
{
  Draw(2, 0, 0, 0);
  EXPECT_EQ(Count(Calls2D(), kP2DrawText), 0);
  // the report's design picture draws the design without the charts
  m_doc.Double("result/all/LF_0/VG_3", "relF", 0.5);
  Draw(2, 0, 0, kRoofDesign);
  EXPECT_EQ(Count(Calls2D(), kP2DrawText), 0);
  Draw(2, 0, 0, kRoofResults);
  EXPECT_GT(Count(Calls2D(), kP2DrawText), 0);
}

}  // namespace
