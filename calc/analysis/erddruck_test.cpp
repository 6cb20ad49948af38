#include "erddruck.h"

#include "C1Exception.h"
#include "ZustandsLinie.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
struct Punkt
{
  double z, e;
};

void ExpectLinie(const ZustandsLinie& l, const std::vector<Punkt>& soll, double tol)
{
  ASSERT_EQ(l.GetAnz(), static_cast<int>(soll.size()));
  for (int i = 0; i < l.GetAnz(); ++i) {
    EXPECT_NEAR(l.GetX(i), soll[i].z, 1e-12) << i;
    EXPECT_NEAR(l.GetZ(i), soll[i].e, tol) << i;
  }
}
}  // namespace

TEST(Erddruck, CoefficientsOfAVerticalWallBehindLevelGround)
{
  // alpha = beta = delta = 0, phi = 30°:
  //   Kah = cos²30 / (1 + sqrt(sin30 · sin30))² = 0.75 / 1.5² = 1/3
  //   Kch = 2 cos30 / (1 + sin30) = 1.7320508 / 1.5 = 1.1547005
  //   K0  = (sin30 − sin²30) / sin30 = 1 − sin30 = 0.5
  EXPECT_NEAR(CalcKah(0, 0, 0, 30), 1.0 / 3.0, 1e-9);
  EXPECT_NEAR(CalcKch(0, 0, 0, 30), 1.1547005, 1e-6);
  EXPECT_NEAR(CalcK0(0, 0, 0, 30), 0.5, 1e-9);
  // level terrain carries a surcharge with the coefficient itself
  EXPECT_NEAR(CalcKph(0, 0, 1.0 / 3.0), 1.0 / 3.0, 1e-12);
}

TEST(Erddruck, ActiveCoefficientWithWallFrictionSlopeAndInclinedBack)
{
  struct Fall
  {
    double alpha, beta, delta, phi, Kah;
  };
  const Fall faelle[] = {
      // delta = 20: sin50 · sin30 / cos20 = 0.766044 · 0.5 / 0.939693 = 0.407604,
      // Kah = 0.75 / (1 + 0.638439)² = 0.75 / 2.684482 = 0.279384
      {0, 0, 20, 30, 0.279384},
      // beta = 20: sin30 · sin10 / cos20 = 0.5 · 0.173648 / 0.939693 = 0.092396,
      // Kah = 0.75 / (1 + 0.303967)² = 0.75 / 1.700330 = 0.441091
      {0, 20, 0, 30, 0.441091},
      // alpha 10, beta 15, delta 20, phi 32.5: sin52.5 · sin17.5 / (cos30 · cos(−5))
      // = 0.793353 · 0.300706 / (0.866025 · 0.996195) = 0.276524;
      // Kah = cos²22.5 / (cos²10 · (1 + 0.525856)²) = 0.853553 / (0.969846 · 2.328237) = 0.378008
      {10, 15, 20, 32.5, 0.378008},
      // phi 40, level: (1 − sin40) / (1 + sin40) = 0.357212 / 1.642788 = 0.217443
      {0, 0, 0, 40, 0.217443},
  };
  for (const Fall& f : faelle)
    EXPECT_NEAR(CalcKah(f.alpha, f.beta, f.delta, f.phi), f.Kah, 2e-6)
        << f.alpha << " " << f.beta << " " << f.delta << " " << f.phi;
}

TEST(Erddruck, CohesionAtRestAndSurchargeCoefficientsOnSlopedTerrain)
{
  // Kch, alpha 10, beta 15, delta 20, phi 32.5:
  //   2 cos32.5 · cos(−5) · cos30 / (cos10 · (1 + sin47.5))
  //   = 2 · 0.843391 · 0.996195 · 0.866025 / (0.984808 · 1.737277) = 0.850577
  EXPECT_NEAR(CalcKch(10, 15, 20, 32.5), 0.850577, 2e-6);
  // K0, beta 20, phi 30: k = (0.5 − 0.25) · cos²20 / (0.5 − sin²20)
  //   = 0.25 · 0.883022 / (0.5 − 0.116978) = 0.576352; alpha 10 reduces it by
  //   1 − tan10 · tan20 = 1 − 0.176327 · 0.363970 = 0.935822 to 0.539363
  EXPECT_NEAR(CalcK0(0, 20, 0, 30), 0.576352, 2e-6);
  EXPECT_NEAR(CalcK0(10, 20, 0, 30), 0.539363, 2e-6);
  EXPECT_EQ(CalcK0(10, 20, 0, 30), CalcK0(10, 20, 45, 30));  // the limit slope plays no part
  // Kph, alpha 10, beta 20: K · cos20 · cos10 / cos(−10) = K · cos20 = 0.939693 K
  EXPECT_NEAR(CalcKph(10, 20, 0.5), 0.5 * 0.939693, 1e-6);
  EXPECT_EQ(CalcKph2(10, 20, 0.5), CalcKph(10, 20, 0.5));
}

TEST(Erddruck, VanishingDenominatorGivesZero)
{
  // cos(alpha − beta) = cos(−90°) is 1e-10 with the stored pi
  EXPECT_EQ(CalcKph(0, 90, 0.5), 0.0);
  // phi = beta = 0: sin phi − sin²beta = 0
  EXPECT_EQ(CalcK0(0, 0, 0, 0), 0.0);
  // alpha + phi + delta − beta = −90°: 1 + sin(−90°) = 0
  EXPECT_EQ(CalcKch(0, 60, 0, -30), 0.0);
}

TEST(Erddruck, TerrainSteeperThanTheFrictionAngleIsRefused)
{
  // sin(phi − beta) < 0 would put a negative value under the root of Kah, and the at-rest k
  // of beta 50 with phi 30 would be negative: no coefficient, a clear error instead
  EXPECT_THROW(CalcKah(0, 35, 0, 30), C1Exception);
  EXPECT_THROW(CalcK0(0, 50, 0, 30), C1Exception);
  ZustandsLinie l;
  EXPECT_THROW(CalcErddruckAktiv(0, 35, 0, 30, 3, 0, 18, 18, 0, 0, l), C1Exception);
  // as steep as the friction angle is still a limit state: sin(phi − beta) = 0
  EXPECT_NEAR(CalcKah(0, 30, 0, 30), 0.75, 1e-9);
}

TEST(Erddruck, ActiveLineWithSurchargeAndLowerLayer)
{
  // Kah = Kph = 1/3, no cohesion. H 3 m, lowest layer 1 m of 10 kN/m³ under 18 kN/m³, p 10:
  //   e(0) = 10/3 = 3.3333; e(2) = (18 · 2 + 10) / 3 = 15.3333; e(3) = (36 + 10 + 10) / 3 = 18.6667
  ZustandsLinie l;
  CalcErddruckAktiv(0, 0, 0, 30, 3.0, 1.0, 18.0, 10.0, 0.0, 10.0, l);
  ExpectLinie(l, {{0, 10.0 / 3.0}, {2, 46.0 / 3.0}, {3, 56.0 / 3.0}}, 1e-7);
  // a layer of 1 cm gives no point of its own; with equal unit weights e(3) = 54/3 + 10/3
  CalcErddruckAktiv(0, 0, 0, 30, 3.0, 0.01, 18.0, 18.0, 0.0, 10.0, l);
  ExpectLinie(l, {{0, 10.0 / 3.0}, {3, 64.0 / 3.0}}, 1e-7);
}

TEST(Erddruck, CohesionReducesTheActivePressureDownToTheMinimum)
{
  // c 10 kN/m², no surcharge: ec = 1.1547005 · 10 = 11.547005 > ep = 0, so e(0) = 0. The
  // minimum of phi 40°, Kmin = 0.217443, governs below:
  //   z 2: 36/3 − 11.547005 = 0.452995 < 0.217443 · 36 = 7.827942
  //   z 3: 46/3 − 11.547005 = 3.786328 < 0.217443 · 46 = 10.002370
  ZustandsLinie l;
  CalcErddruckAktiv(0, 0, 0, 30, 3.0, 1.0, 18.0, 10.0, 10.0, 0.0, l);
  ExpectLinie(l, {{0, 0.0}, {2, 7.827942}, {3, 10.002370}}, 2e-5);
  // deeper down the active pressure takes over again: H 6, gamma 20, c 5:
  //   120/3 − 5.773503 = 34.226497 > 0.217443 · 120 = 26.093
  CalcErddruckAktiv(0, 0, 0, 30, 6.0, 0.0, 20.0, 20.0, 5.0, 0.0, l);
  ExpectLinie(l, {{0, 0.0}, {6, 34.226497}}, 1e-5);
  // the same soil without cohesion has no minimum at all
  CalcErddruckAktiv(0, 0, 0, 30, 6.0, 0.0, 20.0, 20.0, 0.0, 0.0, l);
  ExpectLinie(l, {{0, 0.0}, {6, 40.0}}, 1e-7);
}

TEST(Erddruck, AtRestLine)
{
  // K0 = 0.5, p 10: e(0) = 5; e(2) = 5 + 0.5 · 36 = 23; e(3) = 5 + 0.5 · 46 = 28. The cohesion
  // place (ninth value) takes no part.
  ZustandsLinie l;
  CalcErddruckRuhe(0, 0, 0, 30, 3.0, 1.0, 18.0, 10.0, 99.0, 10.0, l);
  ExpectLinie(l, {{0, 5}, {2, 23}, {3, 28}}, 1e-7);
  // a line filled before is replaced
  CalcErddruckRuhe(0, 0, 0, 30, 4.0, 0.0, 18.0, 18.0, 0.0, 0.0, l);
  ExpectLinie(l, {{0, 0}, {4, 36}}, 1e-7);
}

TEST(Erddruck, SumOfTwoLinesAndItsVerticalShare)
{
  ZustandsLinie A, B, h, v;
  A.AddPunkt(0, 1);
  A.AddPunkt(2, 3);
  B.AddPunkt(4, 8);  // B unsorted on purpose
  B.AddPunkt(0, 0);
  // fa 1, fb 2: from A: (0, 1 + 2 · 0), (2, 3 + 2 · B(2) = 3 + 8 = 11); from B: (0, A(0) + 0 = 1)
  // (the same point, compacted away), (4, A(4) + 16 = 3 + 16 = 19), A held at its last value.
  // alpha 10 + delta 20: tan30 = 0.577350
  CalcErddruckSumme(A, B, 1.0, 2.0, 10.0, 20.0, h, v);
  ExpectLinie(h, {{0, 1}, {2, 11}, {4, 19}}, 1e-9);
  ExpectLinie(v, {{0, 0.577350}, {2, 11 * 0.577350}, {4, 19 * 0.577350}}, 1e-5);
}

TEST(Erddruck, SumOfActiveAndAtRestPressure)
{
  // the mean of the two lines of the layered wall: (3.3333 + 5)/2, (15.3333 + 23)/2,
  // (18.6667 + 28)/2; vertical wall with delta 20: tan20 = 0.363970
  ZustandsLinie A, B, h, v;
  CalcErddruckAktiv(0, 0, 0, 30, 3.0, 1.0, 18.0, 10.0, 0.0, 10.0, A);
  CalcErddruckRuhe(0, 0, 0, 30, 3.0, 1.0, 18.0, 10.0, 0.0, 10.0, B);
  CalcErddruckSumme(A, B, 0.5, 0.5, 0.0, 20.0, h, v);
  ExpectLinie(h, {{0, 25.0 / 6.0}, {2, 115.0 / 6.0}, {3, 140.0 / 6.0}}, 1e-7);
  ExpectLinie(v, {{0, 25.0 / 6.0 * 0.363970}, {2, 115.0 / 6.0 * 0.363970},
                  {3, 140.0 / 6.0 * 0.363970}},
              1e-5);
}

TEST(Erddruck, SumWithNothingToAddLeavesBothOutputsEmpty)
{
  ZustandsLinie A, B, h, v;
  A.AddPunkt(0, 1);
  A.AddPunkt(3, 4);
  h.AddPunkt(1, 1);
  v.AddPunkt(1, 1);
  CalcErddruckSumme(A, B, 0.0, 0.0, 0, 0, h, v);
  EXPECT_EQ(h.GetAnz(), 0);
  EXPECT_EQ(v.GetAnz(), 0);
  ZustandsLinie leer1, leer2;
  CalcErddruckSumme(leer1, leer2, 1.0, 1.0, 0, 0, h, v);
  EXPECT_EQ(h.GetAnz(), 0);
  EXPECT_EQ(v.GetAnz(), 0);
  // one line alone is scaled
  CalcErddruckSumme(A, leer2, 2.0, 1.0, 0, 0, h, v);
  ExpectLinie(h, {{0, 2}, {3, 8}}, 1e-12);
  ExpectLinie(v, {{0, 0}, {3, 0}}, 1e-12);
}
