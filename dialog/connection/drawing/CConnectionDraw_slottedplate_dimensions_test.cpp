// The slotted-in plate's dimension chains and fastener labels on recorded calls: labels of given,
// missing and open values, the chains of the hinged connection and of the hinge, and the fastener
// label by size text.
#include "slottedplate_test_support.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using SlottedPlateDimensions = SketchTest;

RecordedCalls Dimensions2D(const RecordedCalls& c2)
{
  RecordedCalls out;
  for (const RecordedCall& c : c2)
    if (c.id == kP2DrawDimension)
      out.push_back(c);
  return out;
}

// The 2D dimension from (x1, y1) to (x2, y2); a call with id 0 when there is none.
RecordedCall Dimension2D(const RecordedCalls& c2, double x1, double y1, double x2, double y2)
{
  for (const RecordedCall& c : Dimensions2D(c2))
    if (std::fabs(c.numbers[0] - x1) < 1e-6 && std::fabs(c.numbers[1] - y1) < 1e-6 &&
        std::fabs(c.numbers[2] - x2) < 1e-6 && std::fabs(c.numbers[3] - y2) < 1e-6)
      return c;
  return RecordedCall();
}

bool HasGroup2D(const RecordedCalls& c2, long n)
{
  for (const RecordedCall& c : c2)
    if (c.id == kP2SetObjectId && c.numbers.at(0) == n)
      return true;
  return false;
}

// Every value given: the 2D control writes each measured length itself (empty texts), the 3D one
// gets the number formats. Places by hand for the worked example (x0 -79, x1 79, XR 109, zp 5):
// plate length (-79, 0)-(79, 0) 30 below; the two fields on the left, centres at -1 - 8 - 6 = -15
// and -15 - 50 = -65; the edge distance at the right end from 0 to ars = (30 - 10) / 2 = 10.
TEST_F(SlottedPlateDimensions, EveryValueGiven)
{
  SketchDocument doc("TIRSK", "H5");
  SlotPosition(doc, Slot());
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  for (const RecordedCall& c : Dimensions2D(d.c2))
    EXPECT_EQ(c.texts, std::vector<std::string>{""}) << Dump(c);
  // in 3D the number formats, and the fastener spacing (group 17) the text its 2D end distance left
  int n3 = 0;
  long group = 0;
  for (const RecordedCall& c : d.c3)
  {
    if (c.id == kP3SetGroup)
      group = static_cast<long>(c.numbers.at(0));
    if (c.id != kP3DrawAlignedText)
      continue;
    ++n3;
    ASSERT_EQ(c.texts.size(), 1u);
    if (group == 17)
      EXPECT_EQ(c.texts[0], "") << Dump(c);
    else
      EXPECT_TRUE(c.texts[0] == "%.0f" || c.texts[0] == "%.1f") << Dump(c);
  }
  EXPECT_GT(n3, 5);
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -79, 0, 79, 0), kP2DrawDimension, {-79, 0, 79, 0, 0, -30, 6, 4, 1, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -65, 0, -15, 0), kP2DrawDimension, {-65, 0, -15, 0, 0, -10, 6, 4, 0, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, 109, 0, 109, 10), kP2DrawDimension, {109, 0, 109, 10, 10, 0, 6, 4, 1, 0, -1}, {""}));
  // the plate-end distance of the bending-stiff side, on the fastener chain's line 10 below, its
  // text beyond the chain's far end
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, 71, 0, 79, 0), kP2DrawDimension, {71, 0, 79, 0, 0, -10, 6, 4, 1, 0, 1}, {""}));
  // plate height on the left at XL, 10 out
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -109, 5, -109, 25), kP2DrawDimension, {-109, 5, -109, 25, -10, 0, 6, 4, 0, 0, 0}, {""}));
}

// Hinged: A 0, no distance of two fields (group 9), the plate-end distance (x1 = 29) on the
// fastener chain's line 10 below, its text beyond the chain's far end.
TEST_F(SlottedPlateDimensions, HingedConnection)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.art = "Gelenkiger Anschluss";
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  EXPECT_FALSE(HasGroup2D(d.c2, 9));
  EXPECT_TRUE(InGroup3D(d.c3, 9).empty());
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, 21, 0, 29, 0), kP2DrawDimension, {21, 0, 29, 0, 0, -10, 6, 4, 1, 0, 1}, {""}));
}

// The hinge: the left member has its own chains (groups 21 to 24) and its verticals 8 further out:
// x0 = -29, XL = -59; plate height at dx -18, member height at dx -28; the left end distance
// (-1, 0)-(-9, 0) and the left plate-end distance (-29, 0)-(-21, 0).
TEST_F(SlottedPlateDimensions, HingeHasLeftChains)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.system = 2;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  for (long n : {21, 23, 24})
    EXPECT_TRUE(HasGroup2D(d.c2, n)) << n;
  EXPECT_TRUE(HasGroup2D(d.c2, 22));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -59, 5, -59, 25), kP2DrawDimension, {-59, 5, -59, 25, -18, 0, 6, 4, 0, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -59, 0, -59, 30), kP2DrawDimension, {-59, 0, -59, 30, -28, 0, 6, 4, 0, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -1, 0, -9, 0), kP2DrawDimension, {-1, 0, -9, 0, 0, -10, 6, 4, 1, 0, 0}, {""}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, -29, 0, -21, 0), kP2DrawDimension, {-29, 0, -21, 0, 0, -20, 6, 4, 1, 0, 0}, {""}));
  // the right-hand member is group 1's: arp 7, its end distance from (1, zt) to (8, zs) in 3D,
  // zt = zs + PH/10 = 24.9
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 18), kP3DrawAlignedText, 0), kP3DrawAlignedText,
                         {1, 0, 24.9, 8, 0, 4.9, -29, 0, -10, 1, 0, 0}, {"%.1f"}));
}

// Spacings still to be designed: edge, row and end distances read "?", and every chain along the
// member goes to group 1.
TEST_F(SlottedPlateDimensions, OpenSpacingsAreQuestionMarks)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.check = 0;
  s.task = 0;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  EXPECT_EQ(Dimension2D(d.c2, 109, 0, 109, 10).texts, std::vector<std::string>{"?"});
  EXPECT_EQ(Dimension2D(d.c2, 109, 10, 109, 20).texts, std::vector<std::string>{"?"});
  EXPECT_EQ(Dimension2D(d.c2, 1, 0, 9, 0).texts, std::vector<std::string>{"?"});
  EXPECT_EQ(Dimension2D(d.c2, 9, 0, 15, 0).texts, std::vector<std::string>{"?"});
  EXPECT_FALSE(HasGroup2D(d.c2, 18));
  EXPECT_FALSE(HasGroup2D(d.c2, 20));
}

// Counts still to be designed: no edge distances; the spacings read "?*" with the drawn spacing:
// along x from 1 + 8 to 9 + 2 * 6 = 21, "?*6.0"; across about BH/2 = 15, "?*10.0".
TEST_F(SlottedPlateDimensions, OpenCountSpacings)
{
  SketchDocument doc("TIRSK", "H5");
  Slot s;
  s.check = 0;
  s.task = 1;
  SlotPosition(doc, s);
  const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
  EXPECT_EQ(Dimension2D(d.c2, 109, 0, 109, 10).id, 0);
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, 9, 0, 21, 0), kP2DrawDimension, {9, 0, 21, 0, 0, -10, 6, 4, 1, 0, 1}, {"?*6.0"}));
  EXPECT_TRUE(ExpectCall(Dimension2D(d.c2, 109, 25, 109, 5), kP2DrawDimension, {109, 25, 109, 5, 10, 0, 6, 4, 1, 0, -1}, {"?*10.0"}));
  EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 17), kP3DrawAlignedText, 0), kP3DrawAlignedText,
                         {21, 0, 4.9, 9, 0, 4.9, -79, 0, -10, -1, 0, 0}, {"?*6.0"}));
}

// The fastener label at xF = 1 + 8 + 50 = 59, zF = 4.9 + 10 = 14.9, text at (64, 35) in 2D and at
// (54, -10, 35) in 3D: "M" sizes as they stand, others behind the diameter sign. In 2D the leader
// ends on the edge of the drawn fastener nearest to (xF, zF), the one at (59, 10) (rows at
// BH/2 ∓ 10 / 2 = 10 and 20: 4.9 against 5.1 away), on the side towards the text: the unit
// (5, 25) / 25.4951 = (0.19612, 0.98058) times the radius, 0.8 for M 16: (59.15689, 10.78446),
// 0.6 for Ø12: (59.11767, 10.58835). Counts or diameters still to be designed keep (xF, zF).
TEST_F(SlottedPlateDimensions, FastenerLabel)
{
  const struct
  {
    const char* name;
    int kind, size, check, task;
    std::string label;
    double height;
    double tipX, tipY;
  } cases[] = {
      {"bolts", 0, 1, 1, 0, "M 16", 6, 59.1568929, 10.7844645},
      {"dowels", 2, 2, 1, 0, "Ø12 mm", 6, 59.1176697, 10.5883484},
      {"open count", 2, 2, 0, 1, "? * Ø12 mm", 6, 59, 14.9},
      {"open diameter", 2, 2, 0, 2, "?", 9, 59, 14.9},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    SketchDocument doc("TIRSK", "H5");
    Slot s;
    s.kind = c.kind;
    s.size = c.size;
    s.check = c.check;
    s.task = c.task;
    SlotPosition(doc, s);
    const SlotDrawn d = DrawSlot(doc, 1, 0, 0);
    const double xF = 59;
    EXPECT_TRUE(ExpectCall(Nth(InGroup2D(d.c2, 13), kP2DrawLeaderText, 0), kP2DrawLeaderText,
                           {c.tipX, c.tipY, xF + 5, 35, 0, c.height}, {c.label}));
    EXPECT_TRUE(ExpectCall(Nth(InGroup3D(d.c3, 13), kP3DrawText, 0), kP3DrawText, {xF - 5, -10, 35}, {c.label}));
  }
}

}  // namespace
