// Crack control of the concrete library: the limit bar diameters of EN 1992-1-1, table 7.2N,
// and the tension zones of the minimum reinforcement under restraint (7.3.2).
#include <ulmar.h>

#include "UlmarSection.h"

#include <algorithm>
#include <cmath>

using namespace ulmar;

namespace
{
// table 7.2N: steel stress (N/mm²) and the largest bar diameter (mm) for wk 0.4, 0.3, 0.2 mm;
// the last entry of the 0.2 column, not tabulated, continues the line of the two before it
const double kSigma[8] = {160, 200, 240, 280, 320, 360, 400, 450};
const double kDs[3][8] = {{40, 32, 20, 16, 12, 10, 8, 6},
                          {32, 25, 16, 12, 10, 8, 6, 5},
                          {25, 16, 12, 8, 6, 5, 4, 2.75}};

int Column(int iKlasse)
{
  return iKlasse == 4 ? 0 : iKlasse == 3 ? 1 : 2;
}

void ToValues(const double* w, double v[10])
{
  for (int i = 0; i < 10; ++i)
    v[i] = w ? w[i] : 0.0;
}

// tension-zone values of a restraint zone (1 lower, 2 upper, 3 whole section)
bool Zone(int iForm, const double* w, int iZone, int iArt, double& G, double& depth, double& A)
{
  double v[10];
  ToValues(w, v);
  Strips s;
  if (!s.Build(iForm, v, 1))
    return false;
  depth = s.h;
  const double zc = s.Centroid();
  if (iZone == 3) {
    A = s.Area();
    G = iArt == 2 ? A * 0.1 : 0.0;
    if (iArt != 2) {
      // bending restraint of the whole section: the stress triangle below the centroid
      iZone = 1;
    } else {
      return true;
    }
  }
  A = 0.0;
  G = 0.0;
  const double edge = iZone == 1 ? s.h - zc : zc;
  for (size_t k = 0; k < s.z0.size(); ++k) {
    const double zm = s.z0[k] + 0.5 * s.dz[k];
    const bool in = iZone == 1 ? zm > zc : zm < zc;
    if (!in)
      continue;
    const double a = 0.5 * (s.b0[k] + s.b1[k]) * s.dz[k];
    A += a;
    // stress at cracking, per N/mm² of fct: 1 at the edge, 0 at the centroid (kind 1), or 1
    // throughout (kind 2)
    G += (iArt == 2 ? 1.0 : std::fabs(zm - zc) / edge) * a * 0.1;
  }
  return A > 0.0;
}
}  // namespace

extern "C" int CalcZWANG_TABELLE_LIM_DS(int, int iArt, int iKlasse, int, double* p1, double* p2)
{
  if (!p1 || !p2)
    return 9;
  const double* ds = kDs[Column(iKlasse)];
  if (iArt == 1) {
    const double s = std::max(kSigma[0], std::min(kSigma[7], *p2));
    for (int i = 0; i < 7; ++i)
      if (s <= kSigma[i + 1]) {
        const double t = (s - kSigma[i]) / (kSigma[i + 1] - kSigma[i]);
        *p1 = ds[i] + t * (ds[i + 1] - ds[i]);
        return 0;
      }
    *p1 = ds[7];
    return 0;
  }
  if (iArt == 2) {
    const double d = *p1;
    if (d >= ds[0]) {
      *p2 = kSigma[0];
      return 0;
    }
    for (int i = 0; i < 7; ++i)
      if (d >= ds[i + 1]) {
        const double t = (ds[i] - d) / (ds[i] - ds[i + 1]);
        *p2 = kSigma[i] + t * (kSigma[i + 1] - kSigma[i]);
        return 0;
      }
    *p2 = kSigma[7];
    return 0;
  }
  return 9;
}

extern "C" int CalcQUER_FLAECHEN(int iForm, const double* w, double* o1, double* o2, double* o3,
                                 double* o4, double* o5, double* o6, double* o7)
{
  double* o[7] = {o1, o2, o3, o4, o5, o6, o7};
  double r[7] = {};
  double G, h, A;
  int rc = 9;
  if (Zone(iForm, w, 3, 2, G, h, A)) {
    r[0] = A;
    double Gu, Au, Go, Ao;
    Zone(iForm, w, 2, 1, Go, h, Ao);
    Zone(iForm, w, 1, 1, Gu, h, Au);
    r[1] = Ao;
    r[2] = Au;
    r[3] = h;
    double v[10];
    ToValues(w, v);
    r[4] = iForm == 2 ? v[3] : iForm == 7 ? v[1] : iForm == 6 ? 2.0 * v[1] : v[1];
    r[5] = r[6] = h;
    rc = 0;
  }
  for (int i = 0; i < 7; ++i)
    if (o[i])
      *o[i] = r[i];
  return rc;
}

extern "C" int CalcZUGFLAECHE_I(int, int iForm, const double* w, double, int iZone, int iArt,
                                double* pG, double* pWert, double* pA)
{
  double G = 0.0, h = 0.0, A = 0.0;
  const int rc = Zone(iForm, w, iZone, iArt, G, h, A) ? 0 : 9;
  if (pG)
    *pG = G;
  if (pWert)
    *pWert = h;
  if (pA)
    *pA = A;
  return rc;
}

extern "C" double CalcDehnungSchwerAchse(int, int iForm, double, const double* w, double,
                                         int iZone, int iArt)
{
  if (iZone == 3)
    return iArt == 2 ? 2.25 : 0.0;
  double G = 0.0, h = 0.0, A = 0.0;
  if (!Zone(iForm, w, iZone, iArt, G, h, A) || A <= 0.0)
    return 0.0;
  return G / (A * 0.1);
}
