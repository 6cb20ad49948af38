#include "RidgeGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
constexpr double kTol = 1e-3;
constexpr double kDeg = 0.017453292519943295;

struct ComputeCase
{
  const char* name;
  double alphaL, alphaR;   // degrees
  bool bBoard;
  double L, xA, yA, span, yTop, yBottom, xTopL, xBottomL, xTopR, xBottomR;
};

// Parameterised test names show the case's name, not its bytes.
void PrintTo(const ComputeCase& c, std::ostream* os)
{
  *os << c.name;
}

// Defaults: b 10, h 20, plate 10 x 15, 45°; s = c = 0.70711, plumb depth 20/c = 28.284.
//   c = 10 + 15 = 25, L = 2·25/s = 70.711; xA = yA = c·L = 50; span = 2·50 = 100.
//   yTop = 50 − 28.284 = 21.716, yBottom = 21.716 − 15 = 6.716;
//   xTopL = 50 − (50 − 21.716)/1 = 21.716, xBottomL = 50 − 43.284 = 6.716, mirrored on the right.
// Board: yTop = yBoard = 50 − 2.5·tan 45° − 28.284 = 19.216, yBottom = 4.216;
//   xTopL = 50 − 30.784 = 19.216, xBottomL = 4.216, xTopR = 80.784, xBottomR = 95.784.
// 30° left, 60° right: 25/sin 30° = 50 > 25/sin 60° = 28.868, so L = 2·50 = 100;
//   xA = 86.603, yA = 50, span = (0.86603 + 0.5)·100 = 136.603;
//   plumb depths 20/0.86603 = 23.094 (left), 20/0.5 = 40 (right): yTop = 50 − 40 = 10, yBottom −5;
//   xTopL = 86.603 − 40/tan 30° = 86.603 − 69.282 = 17.321, xBottomL = 86.603 − 55/0.57735 = −8.660;
//   xTopR = 86.603 + 40/tan 60° = 86.603 + 23.094 = 109.697, xBottomR = 86.603 + 55/1.73205 = 118.357.
const ComputeCase kComputeCases[] = {
    {"defaults", 45, 45, false, 70.711, 50, 50, 100, 21.716, 6.716, 21.716, 6.716, 78.284, 93.284},
    {"board", 45, 45, true, 70.711, 50, 50, 100, 19.216, 4.216, 19.216, 4.216, 80.784, 95.784},
    {"flatter left decides", 30, 60, false, 100, 86.603, 50, 136.603, 10, -5, 17.321, -8.660, 109.697, 118.357},
    {"flatter right decides", 60, 30, false, 100, 50, 86.603, 136.603, 46.603, 31.603, 26.906, 18.246, 119.282, 145.263},
};

// 60° left, 30° right: L = 100 again (the right rafter decides); xA = 50, yA = 86.603, span 136.603;
//   plumb depths 40 (left), 23.094 (right): yTop = 46.603, yBottom 31.603;
//   xTopL = 50 − 40/1.73205 = 26.906, xBottomL = 50 − 55/1.73205 = 18.246;
//   xTopR = 50 + 40/0.57735 = 119.282, xBottomR = 50 + 55/0.57735 = 145.263.
class RidgeComputeTest : public testing::TestWithParam<ComputeCase>
{
};

TEST_P(RidgeComputeTest, ElevationFromHandWorkedValues)
{
  const ComputeCase& c = GetParam();
  RidgeGeometry g;
  g.alphaL = c.alphaL * kDeg;
  g.alphaR = c.alphaR * kDeg;
  g.Compute(true, c.bBoard);
  EXPECT_NEAR(g.L, c.L, kTol);
  EXPECT_NEAR(g.xA, c.xA, kTol);
  EXPECT_NEAR(g.yA, c.yA, kTol);
  EXPECT_NEAR(g.span, c.span, kTol);
  EXPECT_NEAR(g.yTop, c.yTop, kTol);
  EXPECT_NEAR(g.yBottom, c.yBottom, kTol);
  EXPECT_NEAR(g.xTopL, c.xTopL, kTol);
  EXPECT_NEAR(g.xBottomL, c.xBottomL, kTol);
  EXPECT_NEAR(g.xTopR, c.xTopR, kTol);
  EXPECT_NEAR(g.xBottomR, c.xBottomR, kTol);
  EXPECT_NEAR(g.xSection, c.xA + c.span, kTol);
  // Both rafters are L long along their top edges.
  EXPECT_NEAR(std::hypot(g.P1.x - g.P0.x, g.P1.y - g.P0.y), c.L, kTol);
  EXPECT_NEAR(std::hypot(g.Q1.x - g.Q0.x, g.Q1.y - g.Q0.y), c.L, kTol);
}

INSTANTIATE_TEST_SUITE_P(Cases, RidgeComputeTest, testing::ValuesIn(kComputeCases),
                         [](const testing::TestParamInfo<ComputeCase>& info) {
                           std::string name = info.param.name;
                           for (char& ch : name)
                             if (!std::isalnum(static_cast<unsigned char>(ch)))
                               ch = '_';
                           return name;
                         });

TEST(RidgeGeometry, RafterOutlinesAndBoardAtTheDefaults)
{
  // P2 = (50, 50 − 28.284) = (50, 21.716); P3 = (20·s, −20·c) = (14.142, −14.142);
  // Q0 = (100, 50 − 50) = (100, 0); Q3 = (100 − 14.142, −14.142) = (85.858, −14.142).
  RidgeGeometry g;
  g.Compute(true, false);
  EXPECT_NEAR(g.P0.x, 0.0, kTol);
  EXPECT_NEAR(g.P0.y, 0.0, kTol);
  EXPECT_NEAR(g.P2.x, 50.0, kTol);
  EXPECT_NEAR(g.P2.y, 21.716, kTol);
  EXPECT_NEAR(g.P3.x, 14.142, kTol);
  EXPECT_NEAR(g.P3.y, -14.142, kTol);
  EXPECT_NEAR(g.Q0.x, 100.0, kTol);
  EXPECT_NEAR(g.Q0.y, 0.0, kTol);
  EXPECT_NEAR(g.Q2.y, 21.716, kTol);
  EXPECT_NEAR(g.Q3.x, 85.858, kTol);
  EXPECT_NEAR(g.Q3.y, -14.142, kTol);
  // The board's underside 2.5·tan 45° below the plain plate top: 19.216; the plates move down by it.
  EXPECT_NEAR(g.yBoard, 19.216, kTol);
  RidgeGeometry withBoard;
  withBoard.Compute(true, true);
  EXPECT_NEAR(g.yTop - withBoard.yTop, 2.5, kTol);
}

TEST(RidgeGeometry, PurlinBetweenTheNotchedRafters)
{
  // tv 2 on both sides, purlin 20 x 24: seats 2/s = 2.828, faces 2/c = 2.828 high;
  //   d = (20 − 2.828 − 2.828 + 28.284 + 28.284)/(1 + 1) = 35.456, yPurlin = 50 − 35.456 = 14.544,
  //   yBottom = 14.544 − 24 = −9.456; xTopL = 50 − 2.828 − (21.716 − 14.544) = 40, xTopR = 60.
  RidgeGeometry g;
  g.bPf = 20.0;
  g.hPf = 24.0;
  g.Compute(false, false);
  EXPECT_NEAR(g.yPurlin, 14.544, kTol);
  EXPECT_NEAR(g.yBottom, -9.456, kTol);
  EXPECT_NEAR(g.xTopL, 40.0, kTol);
  EXPECT_NEAR(g.xTopR, 60.0, kTol);
  EXPECT_NEAR(g.N1.x, 42.828, kTol);
  EXPECT_NEAR(g.N1.y, 14.544, kTol);
  EXPECT_NEAR(g.N3.x, 40.0, kTol);
  EXPECT_NEAR(g.N3.y, 11.716, kTol);
  EXPECT_NEAR(g.M1.x, 57.172, kTol);
  EXPECT_NEAR(g.M3.y, 11.716, kTol);
  // The plate values stay those of the plain ridge.
  EXPECT_NEAR(g.yTop, 21.716, kTol);
  EXPECT_NEAR(g.xBottomL, 6.716, kTol);
  // The notch faces stand bPf apart, and both ends of each notch lie on the rafter's underside
  // (left: y = x − 28.284; right: y = 50 − (x − 50) − 28.284).
  EXPECT_NEAR(g.M2.x - g.N2.x, 20.0, kTol);
  for (const RidgePoint& p : {g.N1, g.N3})
    EXPECT_NEAR(p.y, p.x - 28.284, kTol);
  for (const RidgePoint& p : {g.M1, g.M3})
    EXPECT_NEAR(p.y, 50.0 - (p.x - 50.0) - 28.284, kTol);
}

TEST(RidgeGeometry, PurlinWithUnequalPitchesKeepsTheNotchesOnTheUndersides)
{
  // 30° left, 60° right, tv 3 and 1: the seats end on the undersides whatever the pitches.
  // Left underside: y = x·tan 30° − 23.094; right: y = 50 − (x − 86.603)·tan 60° − 40.
  RidgeGeometry g;
  g.alphaL = 30 * kDeg;
  g.alphaR = 60 * kDeg;
  g.tvL = 3.0;
  g.tvR = 1.0;
  g.Compute(false, false);
  const double tL = std::tan(30 * kDeg), tR = std::tan(60 * kDeg);
  for (const RidgePoint& p : {g.N1, g.N3})
    EXPECT_NEAR(p.y, p.x * tL - 23.094, kTol);
  for (const RidgePoint& p : {g.M1, g.M3})
    EXPECT_NEAR(p.y, 50.0 - (p.x - 86.603) * tR - 40.0, kTol);
  EXPECT_NEAR(g.xTopR - g.xTopL, 20.0, kTol);
  EXPECT_NEAR(g.yPurlin - g.yBottom, 24.0, kTol);
}
} // namespace
