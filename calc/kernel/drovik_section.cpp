// Section values of member segments: flexibilities, principal axes and outer dimensions of a
// cross-section record, or of the library section object at one of its stations.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>

namespace {

// 10 / (E·A) and the like; a value that is not positive leaves the term rigid (0). A
// non-finite one comes from a damaged record and is reported as a fault.
double flexibility(double numerator, double denominator)
{
  if (!std::isfinite(denominator)) {
    drovik_nonfinite();
    return 0.0;
  }
  return denominator > 0.0 ? numerator / denominator : 0.0;
}

int station_limit(const drovik_quer* q)
{
  return std::min(q->nstations, 23);
}

} // namespace

void drovik_section_values(double f[6], double R[9], double* hy, double* hz,
                           const drovik_quer* quer, int station, const drovik_mate* mate,
                           int divide)
{
  const drovik_ctrl& ctl = drovik_ctl();
  double alpha = quer->alpha, A = quer->A, Ay = quer->Ay, Az = quer->Az, It = quer->It;
  double Iy = quer->Iy, Iz = quer->Iz;
  double dy = quer->hy, dz = quer->hz;

  const int n = station_limit(quer);
  drovik_zanvo_result s;
  if (n >= 2 && station >= 0 && station < n && drovik_library_section(quer->station[station], &s)) {
    A = s.A;
    alpha = s.alpha;
    Iy = s.Iy;
    Iz = s.Iz;
    It = (s.It1 < 0.0001 ? quer->It : s.It1) + s.It2;
    dy = s.ymax - s.ymin;
    dz = s.zmax - s.zmin;
    // The end stations of an 11-station section lean on their neighbours.
    const int neighbour = station == 0 ? 1 : (station == 10 ? 9 : -1);
    drovik_zanvo_result o;
    if (neighbour >= 0 && neighbour < n && drovik_library_section(quer->station[neighbour], &o)) {
      A = 0.88 * A + 0.12 * o.A;
      Iy = 0.88 * Iy + 0.12 * o.Iy;
      Iz = 0.88 * Iz + 0.12 * o.Iz;
    }
  }

  double E = mate->E, G = mate->G;
  if (divide == 1 && mate->divisor > 0.0) {
    E /= mate->divisor;
    G /= mate->divisor;
  }

  for (int i = 0; i < 9; ++i)
    R[i] = (i % 4 == 0) ? 1.0 : 0.0;
  if (std::fabs(alpha) > 0.0017) {
    if (ctl.systype == 3) {
      const double c = std::cos(alpha), si = std::sin(alpha);
      R[4] = c;
      R[8] = c;
      R[7] = si;
      R[5] = -si;
    } else {
      // Moment of inertia about the bending axis of the plane model. cos 2α keeps its sign, so
      // that beyond 45° the smaller inertia governs (at 90° it is Iz).
      Iy = (Iy + Iz) / 2.0 + (Iy - Iz) / 2.0 * std::cos(2.0 * alpha);
    }
  }

  const double s_shear = ctl.shear;
  f[0] = flexibility(10.0, E * A);
  f[1] = flexibility(10.0, G * Ay * s_shear);
  f[2] = flexibility(10.0, G * Az * s_shear);
  f[3] = flexibility(100000.0, G * It);
  f[4] = flexibility(100000.0, E * Iy);
  f[5] = flexibility(100000.0, E * Iz);
  if (ctl.systype == 1)
    f[3] = 1.0; // no torsion in the plane frame; the value keeps the transfer matrix regular
  *hy = dy;
  *hz = dz;
}

drovik_section_ref drovik_section_at(const drovik_stab* stab, double x, int* created)
{
  if (created)
    *created = 0;
  const int nseg = std::clamp(stab->nseg, 1, 40);
  double start = 0.0;
  int seg = nseg - 1;
  for (int i = 0; i < nseg; ++i) {
    if (start + stab->len[i] >= x) {
      seg = i;
      break;
    }
    if (i < nseg - 1)
      start += stab->len[i];
  }
  drovik_quer q;
  if (!dbm_get(DROVIK_CH_QUER, stab->quer[seg], &q))
    return {-1, 0};
  const int n = q.nstations;
  if (n <= 0 || n > 23)
    return {-1, n};
  if (n == 1)
    return {q.station[0], n};

  const double len = stab->len[seg];
  const double b = len > 0.0 ? (x - start) / len : 0.0;
  for (int j = 0; j < n; ++j)
    if (std::fabs(b * len - len * j / (n - 1)) <= 0.0001)
      return {q.station[j], n};
  const int first = q.station[0], last = q.station[n - 1];
  if (first == last || b <= 0.0)
    return {first, n};
  if (b >= 1.0)
    return {last, n};
  const int h = drovik_library_interpolate(first, last, b);
  if (h >= 0 && created)
    *created = 1;
  return {h, n};
}
