#include "C1LastTool.h"

#include "C1Exception.h"
#include "debug_streams.h"
#include "numeric_helpers.h"

#include <cmath>

double C1LastTool::Interpolier(double x, const double* xs, const double* ys, int n, int iSogDruck)
{
  if (n < 1)
    throw C1Exception("C1LastTool::Interpolier; Parameter n");
  if (x <= xs[0])
    return ys[0];
  if (x >= xs[n - 1])
    return ys[n - 1];

  int i = 0;
  while (i < n - 2 && x > xs[i + 1])
    ++i;
  double y0 = ys[i];
  double y1 = ys[i + 1];

  // Values of opposite sign are not interpolated across (EN 1991-1-4 7.2.5, note to Table
  // 7.4a): pressure counts the negative neighbour as 0, suction the positive one. In a pressure
  // table a 0.0 is the standard's "+0.0", a value of the positive sign: between it and a
  // negative value the upper value stays +0.0.
  const bool opposite = iSogDruck == 1 ? (y0 < 0.0 && y1 >= 0.0) || (y0 >= 0.0 && y1 < 0.0)
                                       : (y0 < 0.0 && y1 > 0.0) || (y0 > 0.0 && y1 < 0.0);
  if (opposite && !IsEqualTol(x, xs[i]) && !IsEqualTol(x, xs[i + 1])) {
    if (iSogDruck == 1) {
      if (y0 < 0.0)
        y0 = 0.0;
      else
        y1 = 0.0;
    } else if (iSogDruck == 2) {
      if (y0 > 0.0)
        y0 = 0.0;
      else
        y1 = 0.0;
    }
  }
  if (IsEqualTol(xs[i], xs[i + 1]))
    return y0;
  return y0 + (y1 - y0) * (x - xs[i]) / (xs[i + 1] - xs[i]);
}

double C1LastTool::CalcWindCP(double alpha, double A, const double* cp1, const double* cp10,
                              const double* xs, int n, int iSogDruck)
{
  if (n < 1)
    throw C1Exception("C1LastTool::CalcWindCP; Parameter n");
  const double c1 = Interpolier(alpha, xs, cp1, n, iSogDruck);
  const double c10 = Interpolier(alpha, xs, cp10, n, iSogDruck);
  if (A <= 1.0)
    return c1;
  if (A <= 10.0)
    return c1 + (c10 - c1) * std::log10(A);
  return c10;
}

namespace
{
// Coefficients of one zone over the angle grid of its table: c_pe,1 and c_pe,10.
struct ZoneRow
{
  double cp1[11];
  double cp10[11];
};

// Each pressure table holds the upper value of the standard at each angle, each suction table the
// lower one. So at 45° the suction of F, G and H is the standard's −0.0 (not its +0.7, which would
// jump from suction to pressure at that one angle), and at 5° the Eurocode's pressure of G and H is
// its +0.0, like that of F: one face never mixes pressure and suction. In the Eurocode's table
// zone I has the pair +0.2/−0.6 at −5° but −0.6 alone at +5°, zone J the pair at ±5°; both have
// the upper +0.0 from 15° to 45°.

// German tables, θ = 0°. Zone G keeps c_pe,1 = −1.5 at 30° in suction.
const double kDin0Grid[11] = {-45, -30, -15, -5, 5, 10, 15, 30, 45, 60, 75};
const ZoneRow kDin0Druck[5] = {
  {{-0.6, -2.0, -2.8, -2.5, -2.5, -2.2, 0.2, 0.7, 0.7, 0.7, 0.8},
   {-0.6, -1.1, -2.5, -2.3, -1.7, -1.3, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{-0.6, -1.5, -2.0, -2.0, -2.0, -1.7, 0.2, 0.7, 0.7, 0.7, 0.8},
   {-0.6, -0.8, -1.3, -1.2, -1.2, -1.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{-0.8, -0.8, -1.2, -1.2, -1.2, -0.4, 0.2, 0.4, 0.6, 0.7, 0.8},
   {-0.8, -0.8, -0.9, -0.8, -0.6, -0.4, 0.2, 0.4, 0.6, 0.7, 0.8}},
  {{-0.7, -0.6, -0.5, 0.2, 0.2, 0.2, -0.4, -0.4, -0.4, -0.4, -0.4},
   {-0.7, -0.6, -0.5, 0.2, 0.2, 0.2, -0.4, -0.4, -0.4, -0.4, -0.4}},
  {{-1.5, -1.4, -1.2, 0.2, 0.2, 0.2, -1.5, -0.5, -0.5, -0.5, -0.5},
   {-1.0, -0.8, -0.7, 0.2, 0.2, 0.2, -1.0, -0.5, -0.5, -0.5, -0.5}},
};
const ZoneRow kDin0Sog[5] = {
  {{-0.6, -2.0, -2.8, -2.5, -2.5, -2.2, -2.0, -1.5, 0.0, 0.7, 0.8},
   {-0.6, -1.1, -2.5, -2.3, -1.7, -1.3, -0.9, -0.5, 0.0, 0.7, 0.8}},
  {{-0.6, -1.5, -2.0, -2.0, -2.0, -1.7, -1.5, -1.5, 0.0, 0.7, 0.8},
   {-0.6, -0.8, -1.3, -1.2, -1.2, -1.0, -0.8, -0.5, 0.0, 0.7, 0.8}},
  {{-0.8, -0.8, -1.2, -1.2, -1.2, -0.4, -0.3, -0.2, 0.0, 0.7, 0.8},
   {-0.8, -0.8, -0.9, -0.8, -0.6, -0.4, -0.3, -0.2, 0.0, 0.7, 0.8}},
  {{-0.7, -0.6, -0.5, -0.6, -0.6, -0.5, -0.4, -0.4, -0.4, -0.4, -0.4},
   {-0.7, -0.6, -0.5, -0.6, -0.6, -0.5, -0.4, -0.4, -0.4, -0.4, -0.4}},
  {{-1.5, -1.4, -1.2, -0.6, -0.6, -0.8, -1.5, -0.5, -0.5, -0.5, -0.5},
   {-1.0, -0.8, -0.7, -0.6, -0.6, -0.8, -1.0, -0.5, -0.5, -0.5, -0.5}},
};

// German tables, θ = 90°, suction, zones F to I.
const double kDin90Grid[10] = {-45, -30, -15, -5, 5, 10, 15, 30, 45, 60};
const ZoneRow kDin90Sog[4] = {
  {{-2.0, -2.1, -2.5, -2.5, -2.2, -2.1, -2.0, -1.5, -1.5, -1.5},
   {-1.4, -1.5, -1.9, -1.8, -1.6, -1.4, -1.3, -1.1, -1.1, -1.1}},
  {{-2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0},
   {-1.2, -1.2, -1.2, -1.2, -1.3, -1.3, -1.3, -1.4, -1.4, -1.2}},
  {{-1.3, -1.3, -1.2, -1.2, -1.2, -1.2, -1.2, -1.2, -1.2, -1.0},
   {-1.0, -1.0, -0.8, -0.7, -0.7, -0.6, -0.6, -0.8, -0.9, -0.8}},
  {{-1.2, -1.2, -1.2, -0.6, -0.6, -0.6, -0.5, -0.5, -0.5, -0.5},
   {-0.9, -0.9, -0.8, -0.6, -0.6, -0.6, -0.5, -0.5, -0.5, -0.5}},
};

// Eurocode tables (EN 1991-1-4 Tables 7.4a and 7.4b), both directions on one grid.
const double kEcGrid[10] = {-45, -30, -15, -5, 5, 15, 30, 45, 60, 75};
const ZoneRow kEc0Druck[5] = {
  {{-0.6, -2.0, -2.8, -2.5, 0.0, 0.2, 0.7, 0.7, 0.7, 0.8},
   {-0.6, -1.1, -2.5, -2.3, 0.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{-0.6, -1.5, -2.0, -2.0, 0.0, 0.2, 0.7, 0.7, 0.7, 0.8},
   {-0.6, -0.8, -1.3, -1.2, 0.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{-0.8, -0.8, -1.2, -1.2, 0.0, 0.2, 0.4, 0.6, 0.7, 0.8},
   {-0.8, -0.8, -0.9, -0.8, 0.0, 0.2, 0.4, 0.6, 0.7, 0.8}},
  {{-0.7, -0.6, -0.5, 0.2, -0.6, 0.0, 0.0, 0.0, -0.2, -0.2},
   {-0.7, -0.6, -0.5, 0.2, -0.6, 0.0, 0.0, 0.0, -0.2, -0.2}},
  {{-1.5, -1.4, -1.2, 0.2, 0.2, 0.0, 0.0, 0.0, -0.3, -0.3},
   {-1.0, -0.8, -0.7, 0.2, 0.2, 0.0, 0.0, 0.0, -0.3, -0.3}},
};
const ZoneRow kEc0Sog[5] = {
  {{-0.6, -2.0, -2.8, -2.5, -2.5, -2.0, -1.5, 0.0, 0.7, 0.8},
   {-0.6, -1.1, -2.5, -2.3, -1.7, -0.9, -0.5, 0.0, 0.7, 0.8}},
  {{-0.6, -1.5, -2.0, -2.0, -2.0, -1.5, -1.5, 0.0, 0.7, 0.8},
   {-0.6, -0.8, -1.3, -1.2, -1.2, -0.8, -0.5, 0.0, 0.7, 0.8}},
  {{-0.8, -0.8, -1.2, -1.2, -1.2, -0.3, -0.2, 0.0, 0.7, 0.8},
   {-0.8, -0.8, -0.9, -0.8, -0.6, -0.3, -0.2, 0.0, 0.7, 0.8}},
  {{-0.7, -0.6, -0.5, -0.6, -0.6, -0.4, -0.4, -0.2, -0.2, -0.2},
   {-0.7, -0.6, -0.5, -0.6, -0.6, -0.4, -0.4, -0.2, -0.2, -0.2}},
  {{-1.5, -1.4, -1.2, -0.6, -0.6, -1.5, -0.5, -0.3, -0.3, -0.3},
   {-1.0, -0.8, -0.7, -0.6, -0.6, -1.0, -0.5, -0.3, -0.3, -0.3}},
};
// θ = 90°: the values of EN 1991-1-4 Table 7.4b on its own grid (zones G and I differ from
// the German lists, which carry an extra 10° point).
const ZoneRow kEc90Sog[4] = {
  {{-2.0, -2.1, -2.5, -2.5, -2.2, -2.0, -1.5, -1.5, -1.5, -1.5},
   {-1.4, -1.5, -1.9, -1.8, -1.6, -1.3, -1.1, -1.1, -1.1, -1.1}},
  {{-2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0, -2.0},
   {-1.2, -1.2, -1.2, -1.2, -1.3, -1.3, -1.4, -1.4, -1.2, -1.2}},
  {{-1.3, -1.3, -1.2, -1.2, -1.2, -1.2, -1.2, -1.2, -1.0, -1.0},
   {-1.0, -1.0, -0.8, -0.7, -0.7, -0.6, -0.8, -0.9, -0.8, -0.8}},
  {{-1.2, -1.2, -1.2, -1.2, -0.6, -0.5, -0.5, -0.5, -0.5, -0.5},
   {-0.9, -0.9, -0.8, -0.6, -0.6, -0.5, -0.5, -0.5, -0.5, -0.5}},
};

int ZoneIndex(char Bereich, char first, char last)
{
  return (Bereich >= first && Bereich <= last) ? Bereich - first : -1;
}
}  // namespace

double C1LastTool::CalcWindCPSatteldach(int iWindRichtg, int iSogDruck, char Bereich,
                                        double alpha, double A, int NormEC, int NormNAD)
{
  (void)NormNAD;  // the duo-pitch tables have no national-annex variant
  if (A <= 0.0)
    throw C1Exception("C1LastTool::CalcWindCPSatteldach; parameter A < 0");

  const bool ec = NormEC != 0;
  double cp = 0.0;
  if ((iWindRichtg == 1 || iWindRichtg == 2) && (iSogDruck == 1 || iSogDruck == 2)) {
    const int k = ZoneIndex(Bereich, 'F', 'J');
    if (k >= 0) {
      const ZoneRow& row = ec ? (iSogDruck == 1 ? kEc0Druck : kEc0Sog)[k]
                              : (iSogDruck == 1 ? kDin0Druck : kDin0Sog)[k];
      cp = ec ? CalcWindCP(alpha, A, row.cp1, row.cp10, kEcGrid, 10, iSogDruck)
              : CalcWindCP(alpha, A, row.cp1, row.cp10, kDin0Grid, 11, iSogDruck);
    }
  } else if (iWindRichtg == 3 && iSogDruck == 2) {
    const int k = ZoneIndex(Bereich, 'F', 'I');
    if (k >= 0) {
      const ZoneRow& row = ec ? kEc90Sog[k] : kDin90Sog[k];
      cp = ec ? CalcWindCP(alpha, A, row.cp1, row.cp10, kEcGrid, 10, iSogDruck)
              : CalcWindCP(alpha, A, row.cp1, row.cp10, kDin90Grid, 10, iSogDruck);
    }
  }

  if (g_pDebug && IsDebugUser())
    std::fprintf(g_pDebug,
                 "CalcWindCPPultdach   iWindRichtg=%d,  iSogDruck=%d, Bereich=%c, alpha=%5.2lf, "
                 "A=%5.2lf,  cp=%5.2lf\n",
                 iWindRichtg, iSogDruck, Bereich, alpha, A, cp);
  return cp;
}
