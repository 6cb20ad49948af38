/*
 * Computes earth-pressure coefficients from angles in degrees and turns them into pressure lines
 * over the wall depth. Each pressure function empties its target line, gets its coefficients, and
 * sets points at the top, at the top of the lowest layer if there is one, and at the foot.
 * CalcErddruckSumme then combines two such lines with factors and derives the vertical share. The
 * coefficient functions hold no state, so the lines are the only thing changed.
 */
#include "erddruck.h"

#include "C1Exception.h"
#include "ZustandsLinie.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kNenner = 1e-5;  // a denominator this small gives a coefficient of 0

double Rad(double deg) { return Grad2Rad(deg); }

// Vertical overburden at depth z: gamma above the lowest layer, gammaW inside it.
double Ueberlagerung(double z, double H, double hw, double gamma, double gammaW)
{
  // With H = 5, hw = 2, gamma 18 and gammaW 10, depth 4 gives 18 · 3 + 10 · 1 = 64.
  const double top = H - hw;  // top of the lowest layer
  return gamma * std::min(z, top) + gammaW * std::max(0.0, z - top);
}

// The middle point at the top of the lowest layer exists only for a layer of some thickness
// that begins within the wall.
bool HatSchichtPunkt(double H, double hw) { return hw > 0.01 && H > hw - 0.01; }
}  // namespace

double CalcKah(double alpha, double beta, double delta, double phi)
{
  const double a = Rad(alpha), b = Rad(beta), d = Rad(delta), f = Rad(phi);
  const double q = std::cos(a + d) * std::cos(a - b);
  if (std::fabs(q) <= kNenner)
    return 0.0;
  // With the other angles 0 and phi = 30, w is 0.25 and r is 1.5, so the result is 0.75 / 2.25 =
  // 1/3.
  double w = std::sin(f + d) * std::sin(f - b) / q;
  // a terrain as steep as the friction angle leaves rounding below 0
  if (w < 0.0 && w > -1e-12)
    w = 0.0;
  if (w < 0.0)
    ThrowText("CalcKah, Geländeneigung größer als der Reibungswinkel");
  const double r = 1.0 + std::sqrt(w);
  const double n = std::cos(a) * std::cos(a) * r * r;
  if (std::fabs(n) <= kNenner)
    return 0.0;
  return std::cos(f - a) * std::cos(f - a) / n;
}

double CalcKch(double alpha, double beta, double delta, double phi)
{
  const double a = Rad(alpha), b = Rad(beta), d = Rad(delta), f = Rad(phi);
  const double n = std::cos(a) * (1.0 + std::sin(a + f + d - b));
  if (std::fabs(n) <= kNenner)
    return 0.0;
  return 2.0 * std::cos(f) * std::cos(a - b) * std::cos(a + d) / n;
}

double CalcK0(double alpha, double beta, double, double phi)
{
  const double a = Rad(alpha), b = Rad(beta), f = Rad(phi);
  const double sf = std::sin(f), sb = std::sin(b);
  const double n = sf - sb * sb;
  if (std::fabs(n) <= kNenner)
    return 0.0;
  const double k = (sf - sf * sf) * std::cos(b) * std::cos(b) / n;
  // A negative k comes from a negative denominator, and the root of 1 / k below needs k above 0.
  // On level ground k is 1 - sin phi, so 0.5 at 30°.
  if (k < 0.0)
    ThrowText("CalcK0, Geländeneigung größer als der Reibungswinkel");
  const double tb = std::tan(b);
  if (k > 0.0 && std::fabs(1.0 + tb * std::sqrt(1.0 / (tb * tb + 1.0 / k))) <= kNenner)
    return 0.0;
  return (1.0 - std::fabs(std::tan(a) * tb)) * k;
}

double CalcKph(double alpha, double beta, double K)
{
  const double a = Rad(alpha), b = Rad(beta);
  const double n = std::cos(a - b);
  if (std::fabs(n) <= kNenner)
    return 0.0;
  // For level terrain or a vertical wall the cosines cancel and K itself comes back.
  return K * std::cos(b) * std::cos(a) / n;
}

double CalcKph2(double alpha, double beta, double K) { return CalcKph(alpha, beta, K); }

void CalcErddruckAktiv(double alpha, double beta, double delta, double phi, double H, double hw,
                       double gamma, double gammaW, double c, double p, ZustandsLinie& line)
{
  // Emptied before the coefficients are computed, so a refused slope leaves no old points behind.
  line.Reset();
  const double Kah = CalcKah(alpha, beta, delta, phi);
  const double Kp = CalcKph(alpha, beta, Kah);
  const double Kc = CalcKch(alpha, beta, delta, phi);
  // The lower bound applies only with noticeable cohesion, and its own call also refuses terrain
  // steeper than 40°.
  const double Kmin = std::fabs(c) >= 0.01 ? CalcKah(alpha, beta, delta, 40.0) : 0.0;
  const double ep = Kp * p, ec = Kc * c;
  auto e = [&](double z) {
    const double s = Ueberlagerung(z, H, hw, gamma, gammaW);
    // Cohesion reduces the pressure, the surcharge raises it; the lower bound counts soil weight
    // alone.
    return std::max(Kah * s + ep - ec, Kmin * s);
  };
  line.AddPunkt(0.0, std::max(ep - ec, 0.0), false, 0.001);
  if (HatSchichtPunkt(H, hw))
    line.AddPunkt(H - hw, e(H - hw), false, 0.001);
  line.AddPunkt(H, e(H), false, 0.001);
  line.Sort();
}

void CalcErddruckRuhe(double alpha, double beta, double betaLimit, double phi, double H,
                      double hw, double gamma, double gammaW, double, double p,
                      ZustandsLinie& line)
{
  line.Reset();
  const double K0 = CalcK0(alpha, beta, betaLimit, phi);
  const double ep = CalcKph(alpha, beta, K0) * p;
  line.AddPunkt(0.0, ep, false, 0.001);
  // Pressure is linear within a layer, so one extra point where the unit weight changes describes
  // it fully.
  if (HatSchichtPunkt(H, hw))
    line.AddPunkt(H - hw, ep + K0 * gamma * (H - hw), false, 0.001);
  line.AddPunkt(H, ep + K0 * Ueberlagerung(H, H, hw, gamma, gammaW), false, 0.001);
  line.Sort();
}

void CalcErddruckSumme(ZustandsLinie& A, ZustandsLinie& B, double fa, double fb, double alpha,
                       double delta, ZustandsLinie& horizontal, ZustandsLinie& vertical)
{
  // The targets are emptied before A and B are read, so neither may be the same object as an
  // input.
  horizontal.Reset();
  vertical.Reset();
  const bool bA = A.HasPoints(), bB = B.HasPoints();
  if (bA)
    A.Sort();
  if (bB)
    B.Sort();
  // The magnitudes are added so that factors such as 1 and -1, a difference of two lines, still
  // count.
  if ((!bA && !bB) || std::fabs(fa) + std::fabs(fb) < 0.001)
    return;
  for (int i = 0; i < A.GetAnz(); ++i) {
    const double x = A.GetX(i);
    horizontal.AddPunkt(x, fa * A.GetZ(i) + fb * (bB ? B.GetZAt(x) : 0.0), false, 0.001);
  }
  for (int i = 0; i < B.GetAnz(); ++i) {
    const double x = B.GetX(i);
    horizontal.AddPunkt(x, fa * (bA ? A.GetZAt(x) : 0.0) + fb * B.GetZ(i), false, 0.001);
  }
  horizontal.Sort();
  // A depth found in both inputs was added twice; this folds the equal pairs into one point.
  horizontal.Compact();
  // With alpha 0 and delta 20 the factor is about 0.364, so 10 horizontal gives 3.64 vertical.
  const double t = std::tan(Rad(alpha) + Rad(delta));
  for (int i = 0; i < horizontal.GetAnz(); ++i)
    vertical.AddPunkt(horizontal.GetX(i), horizontal.GetZ(i) * t, false, 0.001);
}
