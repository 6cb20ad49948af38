#include "RidgeGeometry.h"

#include <algorithm>
#include <cmath>

void RidgeGeometry::Compute(bool bPlates, bool bBoard)
{
  const double sL = std::sin(alphaL), cL = std::cos(alphaL), tL = std::tan(alphaL);
  const double sR = std::sin(alphaR), cR = std::cos(alphaR), tR = std::tan(alphaR);

  // Both rafters are as long as the flatter one needs to carry the plate with 10 to spare.
  const double c = 10.0 + hLa;
  L = c / sL > c / sR ? 2.0 * c / sL : 2.0 * c / sR;
  xA = cL * L;
  yA = sL * L;
  span = (cL + cR) * L;

  // Plumb depths of the rafters at the ridge line.
  const double dL = hL / cL, dR = hR / cR;
  P0 = {0.0, 0.0};
  P1 = {xA, yA};
  P2 = {xA, yA - dL};
  P3 = {hL * sL, -hL * cL};
  Q0 = {span, yA - sR * L};
  Q1 = {xA, yA};
  Q2 = {xA, yA - dR};
  Q3 = {span - hR * sR, yA - sR * L - hR * cR};

  // The board is 5 wide: its faces meet the rafter undersides 2.5 to either side of the ridge.
  yBoard = std::max(yA - 2.5 * tL - dL, yA - 2.5 * tR - dR);
  yTop = bBoard ? yBoard : yA - std::max(dL, dR);
  yBottom = yTop - hLa;
  xSection = xA + span;
  xTopL = xA - (yA - yTop) / tL;
  xBottomL = xA - (yA - yBottom) / tL;
  xTopR = xA + (yA - yTop) / tR;
  xBottomR = xA + (yA - yBottom) / tR;

  N1 = N2 = N3 = M1 = M2 = M3 = RidgePoint();
  yPurlin = 0.0;
  if (bPlates)
    return;
  // The purlin sits between the rafter undersides; each rafter has a birdsmouth of depth tv across
  // it: a seat tv/sin long on the purlin's top and a face tv/cos high at the purlin's edge.
  const double seatL = tvL / sL, seatR = tvR / sR;
  const double d = (bPf - seatL - seatR + dL / tL + dR / tR) / (1.0 / tL + 1.0 / tR);
  yPurlin = yA - d;
  yBottom = yPurlin - hPf;
  xTopL = xA - seatL - ((yA - dL) - yPurlin) / tL;
  xTopR = xTopL + bPf;
  N1 = {xTopL + seatL, yPurlin};
  N2 = {xTopL, yPurlin};
  N3 = {xTopL, yPurlin - tvL / cL};
  M1 = {xTopR - seatR, yPurlin};
  M2 = {xTopR, yPurlin};
  M3 = {xTopR, yPurlin - tvR / cR};
}
