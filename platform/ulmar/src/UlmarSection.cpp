/*
 * Turns a parametrised cross-section into a stack of trapezoidal strips and works out the forces
 * that a plane strain state produces in it. Strips::Build samples width and depth from the shape
 * formulas and has to succeed before the other strip functions give meaningful values. Integrate
 * then applies the material laws to the strips and adds the reinforcement layers. UltimateState
 * drives Integrate along a one-parameter family of limit strain planes until the normal force
 * matches the wanted one.
 */
#include "UlmarSection.h"

#include <algorithm>
#include <cmath>

namespace ulmar
{
namespace
{
// width of the shape at depth z (0 <= z <= h) for bending about y (axis 1) or z (axis 2)
double ShapeWidth(int iForm, const double* w, int axis, double h, double z)
{
  switch (iForm) {
    case 1:
    case 11:
      return axis == 1 ? w[1] : w[2];
    case 2: {
      const double hw = w[4] + w[5];
      if (axis == 1)
        return z < w[2] ? w[1] : w[3];
      // Bent about the other axis, flange and web are both centred on the mid-depth, so their
      // thicknesses add where they overlap. A flange 100/15 over a web 30/45 gives 15 + 45 = 60 at
      // z = 50, but only 15 at z = 20.
      const double c = h / 2.0;
      double b = 0.0;
      if (std::fabs(z - c) <= w[1] / 2.0)
        b += w[2];
      if (std::fabs(z - c) <= w[3] / 2.0)
        b += hw;
      return b;
    }
    case 6: {
      const double a = w[1];
      if (axis == 1) {
        // t is 0 at mid-depth and 1 at both faces, so the hexagon's width falls linearly from 2a
        // to a.
        const double t = std::fabs(z - h / 2.0) / (h / 2.0);
        return 2.0 * a - a * t;
      }
      const double s = std::sqrt(3.0) * a;
      if (z < a / 2.0)
        return s * z / (a / 2.0);
      if (z > 1.5 * a)
        return s * (2.0 * a - z) / (a / 2.0);
      return s;
    }
    case 7: {
      const double r = w[1] / 2.0;
      const double q = r * r - (z - r) * (z - r);
      return q > 0.0 ? 2.0 * std::sqrt(q) : 0.0;
    }
    default:
      return 0.0;
  }
}

double ShapeDepth(int iForm, const double* w, int axis)
{
  switch (iForm) {
    case 1:
    case 11:
      return axis == 1 ? w[2] : w[1];
    case 2:
      return axis == 1 ? w[2] + w[4] + w[5] : std::max(w[1], w[3]);
    case 6:
      return axis == 1 ? std::sqrt(3.0) * w[1] : 2.0 * w[1];
    case 7:
      return w[1];
    default:
      return 0.0;
  }
}
}  // namespace

bool Strips::Build(int iForm, const double* w, int axis, int n)
{
  z0.clear();
  dz.clear();
  b0.clear();
  b1.clear();
  h = ShapeDepth(iForm, w, axis);
  // The negated comparison also rejects a NaN depth; the strip vectors are already empty then.
  if (!(h > 0.0))
    return false;
  // the T-beam's flange edge is a strip bound, so that the step of its width is exact
  std::vector<double> bounds;
  for (int i = 0; i <= n; ++i)
    bounds.push_back(h * i / n);
  if (iForm == 2 && axis == 1 && w[2] > 0.0 && w[2] < h)
    bounds.push_back(w[2]);
  std::sort(bounds.begin(), bounds.end());
  for (size_t i = 0; i + 1 < bounds.size(); ++i) {
    const double a = bounds[i], e = bounds[i + 1];
    // A flange edge can coincide with a regular bound, as 15 does for h = 60 and n = 200; the
    // resulting strip of zero thickness would make WidthAt divide by zero.
    if (e - a <= 1e-12)
      continue;
    z0.push_back(a);
    dz.push_back(e - a);
    // widths just inside the strip, so that a step at a bound belongs to the right strip
    const double eps = (e - a) * 1e-9;
    b0.push_back(ShapeWidth(iForm, w, axis, h, a + eps));
    b1.push_back(ShapeWidth(iForm, w, axis, h, e - eps));
  }
  return Area() > 0.0;
}

void Strips::Mirror()
{
  const size_t n = z0.size();
  Strips m;
  m.h = h;
  // Walking backwards keeps z0 ascending. With h = 60, a strip at 0 of thickness 0.3 moves to
  // 59.7, and its top and bottom widths change places.
  for (size_t k = n; k-- > 0;) {
    m.z0.push_back(h - z0[k] - dz[k]);
    m.dz.push_back(dz[k]);
    m.b0.push_back(b1[k]);
    m.b1.push_back(b0[k]);
  }
  *this = m;
}

double Strips::Area() const
{
  double A = 0.0;
  for (size_t k = 0; k < z0.size(); ++k)
    A += 0.5 * (b0[k] + b1[k]) * dz[k];
  return A;
}

double Strips::Centroid() const
{
  double A = 0.0, S = 0.0;
  for (size_t k = 0; k < z0.size(); ++k) {
    const double a = 0.5 * (b0[k] + b1[k]) * dz[k];
    A += a;
    S += a * (z0[k] + 0.5 * dz[k]);
  }
  return A > 0.0 ? S / A : 0.0;
}

double Strips::WidthAt(double z) const
{
  for (size_t k = 0; k < z0.size(); ++k)
    if (z >= z0[k] && z <= z0[k] + dz[k]) {
      const double t = (z - z0[k]) / dz[k];
      return b0[k] + t * (b1[k] - b0[k]);
    }
  return 0.0;
}

double Material::Concrete(double eps) const
{
  if (eps >= 0.0)
    return 0.0;
  // With the default strains and exponent, -1 per mille gives 1 - (1 - 0.5)² = 0.75 fcd. The
  // plateau has no end here: keeping strains within eps_cu is up to the caller.
  const double e = -eps, e2 = -eps_c2;
  if (e < e2)
    return -fcd * (1.0 - std::pow(1.0 - e / e2, n));
  return -fcd;
}

double Material::Steel(double eps) const
{
  const double s = Es * eps * 0.001;
  return std::max(-fyd, std::min(fyd, s));
}

void Integrate(const Strips& s, const std::vector<Layer>& layers, const Material& m, double e0,
               double k, double zRef, double& N, double& M, bool concreteOnly)
{
  // three-point Gauss rule per strip on the linear strain and width; stresses N/mm² times cm²
  // give 0.1 kN
  static const double gx[3] = {-0.7745966692414834, 0.0, 0.7745966692414834};
  static const double gw[3] = {5.0 / 9.0, 8.0 / 9.0, 5.0 / 9.0};
  double n = 0.0, mo = 0.0;
  for (size_t i = 0; i < s.z0.size(); ++i) {
    const double a = s.z0[i], d = s.dz[i];
    // Strain is linear over the strip, so two edges without compression rule it out in between as
    // well.
    if (e0 + k * a >= 0.0 && e0 + k * (a + d) >= 0.0)
      continue;  // no compression in the strip
    for (int g = 0; g < 3; ++g) {
      const double t = 0.5 * (1.0 + gx[g]);
      const double z = a + t * d;
      const double b = s.b0[i] + t * (s.b1[i] - s.b0[i]);
      const double f = m.Concrete(e0 + k * z) * b * 0.5 * d * gw[g] * 0.1;
      n += f;
      mo += f * (z - zRef);
    }
  }
  if (!concreteOnly)
    for (const Layer& l : layers) {
      // the bar displaces concrete where that is compressed
      const double eps = e0 + k * l.z;
      const double f = (m.Steel(eps) - m.Concrete(eps)) * l.As * 0.1;
      n += f;
      mo += f * (l.z - zRef);
    }
  N = n;
  // From kN cm to kNm.
  M = mo * 0.01;
}

namespace
{
// strain plane of the ultimate path parameter t in [0, 4]: from uniform tension at the
// steel limit through bending (concrete at its ultimate strain) to uniform compression at the
// strain of peak stress
void PathState(const Strips& s, double zs, const Material& m, double t, double& eTop,
               double& eBot)
{
  const double h = s.h, eud = m.eps_ud, ecu = m.eps_cu, ec2 = m.eps_c2;
  if (t <= 1.0) {
    eTop = eud * (1.0 - t);
    // The line through eTop and eud at depth zs is extended to the bottom face, so the lowest
    // steel stays at its limit while the top edge goes from eud to 0.
    eBot = eTop + (eud - eTop) * h / zs;
  } else if (t <= 2.0) {
    eTop = ecu * (t - 1.0);
    eBot = eTop + (eud - eTop) * h / zs;
  } else if (t <= 3.0) {
    eTop = ecu;
    const double b0 = ecu + (eud - ecu) * h / zs;
    // The top edge now stays at ecu and the bottom strain runs from b0 to 0, which unloads the
    // steel.
    eBot = b0 + (0.0 - b0) * (t - 2.0);
  } else {
    // All planes of this last stretch pass through ec2 at depth hc, 3/7 h for -2.0 and -3.5. At t
    // = 3 the bottom is -2 + 1.5 x 4/3 = 0, so the path joins the previous stretch without a jump.
    const double hc = (1.0 - ec2 / ecu) * h;
    eTop = ecu + (ec2 - ecu) * (t - 3.0);
    eBot = ec2 + (ec2 - eTop) * (h - hc) / hc;
  }
}
}  // namespace

bool UltimateState(const Strips& s, const std::vector<Layer>& layers, const Material& m,
                   double N, double& eTop, double& eBot)
{
  double zs = 0.0;
  for (const Layer& l : layers)
    if (l.As > 0.0)
      zs = std::max(zs, l.z);
  // Without any reinforcement the bottom face takes the place of the steel as the point held at
  // eps_ud.
  if (zs <= 0.0)
    zs = s.h;
  auto nOf = [&](double t) {
    double a, b, n, mo;
    PathState(s, zs, m, t, a, b);
    Integrate(s, layers, m, a, (b - a) / s.h, 0.0, n, mo);
    return n;
  };
  double lo = 0.0, hi = 4.0;
  const double nlo = nOf(lo), nhi = nOf(hi);
  // Outside the range between both path ends nothing is written to eTop and eBot.
  if (N > nlo + 1e-9 || N < nhi - 1e-9)
    return false;
  // The bisection takes the normal force as falling with t: a value above N means the state lies
  // further towards compression. Eighty halvings of the interval of 4 exhaust double precision.
  for (int it = 0; it < 80; ++it) {
    const double mid = 0.5 * (lo + hi);
    if (nOf(mid) > N)
      lo = mid;
    else
      hi = mid;
  }
  PathState(s, zs, m, 0.5 * (lo + hi), eTop, eBot);
  return true;
}
}  // namespace ulmar
