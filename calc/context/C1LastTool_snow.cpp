#include "C1LastTool.h"

#include "C1Exception.h"

#include <algorithm>
#include <cmath>

double C1LastTool::CalcSchneeMu1(double alpha, bool bSchneefang)
{
  const double a = std::fabs(alpha);
  double mu = 0.0;
  if (a <= 30.0)
    mu = 0.8;
  else if (a <= 60.0)
    mu = 0.8 * (60.0 - a) / 30.0;
  // Snow held on the roof (snow guards, parapet) does not slide off.
  if (bSchneefang)
    mu = std::max(mu, 0.8);
  return mu;
}

double C1LastTool::CalcSchneeMu2(double alpha, bool bSchneefang)
{
  const double a = std::fabs(alpha);
  double mu = a <= 30.0 ? 0.8 + 0.8 * a / 30.0 : 1.6;
  if (bSchneefang)
    mu = std::max(mu, 0.8);
  return mu;
}

namespace
{
// European climatic regions with a formula, EN 1991-1-3 Annex C; Z is the zone number.
double RegionFormula(int iRegion, double Z, double A)
{
  switch (iRegion) {
    case 0: return (0.642 * Z + 0.009) * (1.0 + std::pow(A / 728.0, 2));  // Alpine region
    case 1: return (0.264 * Z - 0.002) * (1.0 + std::pow(A / 256.0, 2));  // Central East
    case 2: return (0.420 * Z - 0.030) * (1.0 + std::pow(A / 917.0, 2));  // Greece
    case 3: return (0.190 * Z - 0.095) * (1.0 + std::pow(A / 524.0, 2));  // Iberian Peninsula
    case 4: return (0.498 * Z - 0.209) * (1.0 + std::pow(A / 452.0, 2));  // Mediterranean
    case 5: return 0.164 * Z - 0.082 + A / 966.0;                         // Central West
    case 6: return 0.790 * Z + 0.375 + A / 336.0;                         // Sweden, Finland
    case 7: return 0.140 * Z - 0.1 + A / 501.0;                           // UK, Ireland
  }
  return 0.0;
}

// Minima of the formula regions for iZone 0, 1, 2 and 3 or 4.
const double kRegionMin[8][4] = {
  {0.7, 1.3, 1.9, 2.9},  {0.3, 0.5, 0.8, 1.2}, {0.4, 0.4, 0.8, 1.7}, {0.1, 0.1, 0.3, 0.7},
  {0.3, 0.8, 1.3, 2.0},  {0.1, 0.2, 0.4, 0.7}, {1.2, 2.0, 2.7, 3.9}, {0.04, 0.2, 0.3, 0.5},
};

// Regions with a table by zone.
const double kRegionTable[3][5] = {
  {1.75, 3.25, 4.75, 6.25, 9.55},
  {0.75, 1.05, 1.5, 2.25, 2.26},
  {2.1, 3.85, 6.1, 6.11, 6.11},
};

double Region11(int iZone, double A)
{
  switch (iZone) {
    case 0: return std::max(0.007 * A - 1.4, 0.7);
    case 1: return 0.9;
    case 2: return std::max(0.006 * A - 0.6, 1.2);
    case 3: return 0.9;
    default: return std::max(0.93 * std::exp(0.00134 * A), 2.0);
  }
}
}  // namespace

double C1LastTool::CalcSchneelastSK(int iZone, double A, int iNormEC, int iLand, int iRegion)
{
  if (iZone < 0 || iZone > 4)
    throw C1Exception("C1LastTool::CalcSchneelastSK; Parameter iZone");
  if (A < 0.01)
    throw C1Exception("C1LastTool::CalcSchneelastSK; Parameter A");
  if (iNormEC != 0 && iNormEC != 1)
    throw C1Exception("C1LastTool::CalcSchneelastSK; Parameter iNormEC");

  if (iNormEC == 0 || iLand == 1) {
    // German snow-load zones 1, 1a, 2, 2a, 3 with their minima.
    const double z = (A + 140.0) / 760.0;
    const double z2 = z * z;
    switch (iZone) {
      case 0: return std::max(0.19 + 0.91 * z2, 0.65);
      case 1: return std::max(1.25 * (0.19 + 0.91 * z2), 0.81);
      case 2: return std::max(0.25 + 1.91 * z2, 0.85);
      case 3: return std::max(1.25 * (0.25 + 1.91 * z2), 1.06);
      default: return std::max(0.31 + 2.91 * z2, 1.10);
    }
  }

  if (iRegion >= 0 && iRegion <= 7) {
    const double Z = iZone + 1;
    return std::max(RegionFormula(iRegion, Z, A), kRegionMin[iRegion][std::min(iZone, 3)]);
  }
  if (iRegion >= 8 && iRegion <= 10)
    return kRegionTable[iRegion - 8][iZone];
  if (iRegion == 11)
    return Region11(iZone, A);
  return 0.0;
}

double C1LastTool::CalcSchneelastSKOrt(int iZone, double A, int iNormEC, int iLand, int iRegion)
{
  // the tool takes altitudes from 0.01 m on; a site at sea level is as good as 0.01 m there (the
  // zone formulas differ by less than 1e-7 kN/m²), not refused with a snow load of 0
  if (A >= 0.0 && A < 0.01)
    A = 0.01;
  return CalcSchneelastSK(iZone, A, iNormEC, iLand, iRegion);
}
