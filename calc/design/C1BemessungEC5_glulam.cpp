// Tapered, curved and pitched glued-laminated members of the EN 1995 timber design
// (EN 1995-1-1 6.4).
#include "C1BemessungEC5.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159;
// Angles reach this code in degrees; the formulas below go through this conversion before calling
// a trigonometric function.
double Rad(double deg)
{
  return deg * kPi / 180.0;
}
}  // namespace

// eq. 6.40 (compression at the tapered edge)
double C1BemessungEC5::GetKmAlphaD(double alpha, double fmd, double fc90d, double fvd)
{
  // The sign of the angle does not matter. An edge parallel to the grain returns 1 before the
  // strengths are looked at, while a missing strength gives 0, which the caller must test before
  // dividing. With tan α = 0.1, fmd = 2.0 and fvd = fc90d = 0.2, a = 0.667 and b = 0.1, so the
  // factor is 0.829.
  const double t = std::tan(std::fabs(Rad(alpha)));
  if (t == 0.0)
    return 1.0;
  if (fvd <= 0.0 || fc90d <= 0.0)
    return 0.0;
  const double a = fmd * t / (1.5 * fvd), b = fmd * t * t / fc90d;
  return 1.0 / std::sqrt(1.0 + a * a + b * b);
}

// eq. 6.39 (tension at the tapered edge)
double C1BemessungEC5::GetKmAlphaZ(double alpha, double fmd, double ft90d, double fvd)
{
  // Tension is penalised harder through 0.75 instead of 1.5: with tan α = 0.1, fmd = 2.0, fvd =
  // 0.2 and ft90d = 0.04, a = 1.333 and b = 0.5, so the factor drops to 0.575.
  const double t = std::tan(std::fabs(Rad(alpha)));
  if (t == 0.0)
    return 1.0;
  if (fvd <= 0.0 || ft90d <= 0.0)
    return 0.0;
  const double a = fmd * t / (0.75 * fvd), b = fmd * t * t / ft90d;
  return 1.0 / std::sqrt(1.0 + a * a + b * b);
}

// eq. 6.43 to 6.47; c is the apex depth over the mean radius (hap / rmean)
double C1BemessungEC5::GetKl(bool bSattel, bool bGekruemmt, double, double delta, double hap,
                             double r)
{
  // hap is in cm and r, the inner radius, in m, so 0.005 · hap is half the apex depth in m. For
  // hap = 100 and r = 9.5, den = 10 and c = 0.1; a curved beam without a ridge then gets 1 + 0.035
  // + 0.006 = 1.041.
  const double den = 0.005 * hap + r;
  const double c = den > 0.0 ? 0.01 * hap / den : 0.0;
  if (!bSattel)
    return bGekruemmt ? 1.0 + 0.35 * c + 0.6 * c * c : 1.0;
  const double e = std::tan(Rad(delta));
  const double k1 = 1.0 + 1.4 * e + 5.4 * e * e;
  // A straight member has no curvature terms, but c can still be non-zero here, so it must leave
  // before they are added.
  if (!bGekruemmt)
    return k1;
  return k1 + (0.35 - 8.0 * e) * c + (0.6 + 8.3 * e - 7.8 * e * e) * c * c + 6.0 * e * e * c * c * c;
}

// eq. 6.56 to 6.59
double C1BemessungEC5::GetKp(bool bSattel, bool bGekruemmt, double, double delta, double hap,
                             double r)
{
  const double den = 0.005 * hap + r;
  const double c = den > 0.0 ? 0.01 * hap / den : 0.0;
  if (!bSattel)
    return bGekruemmt ? 0.25 * c : 1.0;
  const double e = std::tan(Rad(delta));
  if (!bGekruemmt)
    return 0.2 * e;
  return (0.25 - 1.5 * e + 2.6 * e * e) * c + 0.2 * e + (2.1 * e - 4.0 * e * e) * c * c;
}

// eq. 6.49: kr from the inner radius r (m) and the lamination thickness t (cm)
double C1BemessungEC5::GetKr(bool bSattel, bool bGekruemmt, double, double t, double r)
{
  if (bSattel && !bGekruemmt)
    return 1.0;
  // The curve meets 1 exactly at the limit r/t = 240, so there is no jump. For r = 6 m and t = 3
  // cm, r/t = 200 and kr = 0.96. An unset lamination thickness means no reduction.
  if (t <= 0.0 || 100.0 * r >= 240.0 * t)
    return 1.0;
  return 0.76 + 0.001 * r / (0.01 * t);
}

double C1BemessungEC5::GetKdis(bool bSattel, bool bGekruemmt)
{
  if (bSattel && bGekruemmt)
    return 1.7;
  if (bSattel || bGekruemmt)
    return 1.4;
  return 1.0;
}

// eq. 6.51 with V0 = 0.01 m³. The apex volume of a double-tapered beam is b·hap²·(1 − tan δ / 4)
// (EN 1995-1-1 Figure 6.9), at most 2/3 of the beam volume (taken as b·hap·span when known).
double C1BemessungEC5::GetKvol(bool bSattel, bool bGekruemmt, double beta, double delta,
                               double hap, double r, double lFeld, double width)
{
  const int art = GetHolzArt();
  if (art == 1 || art == 3)
    return 1.0;
  const double h = hap * 0.01, w = width * 0.01;
  double V = 0.0;  // apex volume per width, m²
  if (bSattel && bGekruemmt) {
    // Two triangles from the centre of curvature up to the ridge, less the circular sector inside
    // the inner radius.
    V = std::cos(Rad(delta)) * (h + r) * (h + r) * std::sin(Rad(beta)) / std::cos(Rad(delta - beta)) -
        r * r * beta * kPi / 180.0;
  } else if (bGekruemmt) {
    V = (2.0 * r * h + h * h) * delta * kPi / 180.0;
  } else if (bSattel) {
    V = h * h * (1.0 - 0.25 * std::tan(Rad(delta)));
    if (lFeld > 0.0)
      V = std::min(V, 2.0 / 3.0 * h * lFeld);
  }
  if (V * w <= 0.0)
    return 1.0;
  // Volumes up to 0.01 m³ are not rewarded with a factor above 1. An apex volume of 0.32 m³ gives
  // (1/32)^0.2 = 0.5.
  return std::min(1.0, std::pow(0.01 / (V * w), 0.2));
}

// Returns 0 when the checks pass or do not apply, 1 when a utilisation exceeds 1, and 99 when
// section or material values allow no calculation. The section and design strengths are settled
// first, then the tapered edge and the apex write their utilisations into res, and GlulamErgebnis
// condenses them.
int C1BemessungEC5::CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis& res, bool bBrand)
{
  // GlulamErgebnis takes the maximum over all five, so a check skipped for this member must not
  // leave an old value behind. After a return of 99 they are still zero, so the return code has to
  // be read first.
  res.AusnAlpha = res.AusnAlphaZ = res.AusnAlphaD = res.AusnApM = res.AusnApT90 = 0.0;
  const C1Quer& q = m_Quer;
  if (q.zVerbund > 0.001 || std::fabs(in.Mz) > 0.001)
    return 0;
  if (!q.bFirst && !q.bVerH && !q.bGekruemmt && !q.bSattel)
    return 0;
  const double b = GetBNachweis(bBrand), h = GetHNachweis(bBrand);
  if (bBrand && (b < 0.01 || h < 0.01))
    return 99;
  const double A = GetANachweis(bBrand);
  double Wy = q.Wy;
  if (bBrand)
    Wy = q.iQuer == 2 ? 0.7853981635 * std::pow(b / 2.0, 3) : h * h * b / 6.0;
  double My = in.My;
  if (q.iQuer == 2)
    My = std::sqrt(in.My * in.My + in.Mz * in.Mz);
  if (A <= 0.0 || Wy <= 0.0)
    return 99;

  const int art = GetHolzArt();
  double gM = in.iNachweisArt == 2 ? m_Mate.gamma_ma : m_Mate.gamma_mg;
  double kmod = Calc_kMod(in.Nutzungsklasse, in.KLED, art, KurzFlag(in));
  // In fire the material factor and kmod drop out; the GetKmodFi factors below take over their
  // role.
  if (bBrand)
    gM = kmod = 1.0;
  if (gM <= 0.0)
    return 99;
  // The 0.1 turns N/mm² into kN/cm²: fmk = 28 with kmod = 0.9 and gM = 1.25 gives 2.016.
  const double k = 0.1 * kmod / gM;
  const double fmd = GetKmodFiBiegung(bBrand) * m_Mate.fmk * k;
  const double fc0d = GetKmodFiDruck(bBrand) * m_Mate.fc0k * k;
  const double ft0d = GetKmodFiZugfest(bBrand) * m_Mate.ft0k * k;
  const double fc90d = GetKmodFiDruck(bBrand) * m_Mate.fc90k * k;
  const double ft90d = GetKmodFiZugfest(bBrand) * m_Mate.ft90k * k;
  const double fvd = GetKmodFiSchub(bBrand) * m_Mate.fvk * k;
  const double Ed = GetKmodFiZug(bBrand) * m_Mate.E0 * k;
  // The checks below divide by these strengths, so a missing one ends the calculation here.
  if (fmd <= 0.0 || fc0d <= 0.0 || ft0d <= 0.0 || fc90d <= 0.0 || ft90d <= 0.0 || fvd <= 0.0 ||
      Ed < 0.0)
    return 99;

  // The 100 turns kNm into kNcm, which over cm³ gives kN/cm², the unit of the strengths.
  const double s1 = 100.0 * My / Wy, s2 = -100.0 * My / Wy;
  const double sigma = std::fabs(s1) >= std::fabs(s2) ? s1 : s2;
  const double sc = -100.0 * My / Wy;
  const double tau = 1.5 * std::fabs(in.Qy) / A + 1.5 * std::fabs(in.Qz) / A;

  if (q.bVerH)
    NachweisVoutenrand(My, sigma, sc, fmd, fc90d, ft90d, fvd, res);
  if (q.bFirst && (q.bSattel || q.bGekruemmt)) {
    const double hap = h - q.tKerbe;
    const double st90 = NachweisFirstBiegung(h, sigma, fmd, res);
    const double kdis = GetKdis(q.bSattel, q.bGekruemmt);
    const double kvol = GetKvol(q.bSattel, q.bGekruemmt, q.beta, q.delta, hap, q.r, in.lFeld, b);
    // Tension across the grain and shear act together at the apex, so their ratios are added (eq.
    // 6.53) instead of being checked apart.
    res.AusnApT90 = st90 / (kvol * kdis * ft90d) + tau / fvd;
  }
  return GlulamErgebnis(res);
}

// Expects positive design strengths, which CalcBemessungswerte has checked. The sign of My decides
// whether the tension or the compression factor governs; the other utilisation stays 0, and both
// do without a moment. The value 999 stands for a factor of 0, which cannot be divided by.
void C1BemessungEC5::NachweisVoutenrand(double My, double sigma, double sc, double fmd,
                                        double fc90d, double ft90d, double fvd,
                                        NachweisErgebnis& res)
{
  // the tapered edge is the upper edge: in compression under a positive moment
  const C1Quer& q = m_Quer;
  const double alpha = q.delta - q.beta;
  const double t = std::tan(Rad(alpha));
  const double sa = (1.0 + 4.0 * t * t) * std::fabs(sigma);
  res.SigmaAlpha1 = res.SigmaAlpha2 = sa;
  res.AusnAlpha = sa / fmd;
  const double kmat = GetKmAlphaZ(alpha, fmd, ft90d, fvd);
  const double kmac = GetKmAlphaD(alpha, fmd, fc90d, fvd);
  res.AusnAlphaZ = My < 0.0 ? (kmat > 0.0 ? sa / (kmat * fmd) : 999.0) : 0.0;
  res.AusnAlphaD = My > 0.0 ? (kmac > 0.0 ? std::fabs(sc) / (kmac * fmd) : 999.0) : 0.0;
  res.SigmaC = sc;
  res.kmAlphaZ = kmat;
  res.kmAlphaD = kmac;
  res.Spannung = std::max(res.Spannung, sa);
}

// Raises the bending stress by kl and lowers the strength by kr, then derives the tension across
// the grain from the same bending stress through kp. That tension is returned because its
// utilisation also needs kdis, kvol and the shear stress, which the caller holds.
double C1BemessungEC5::NachweisFirstBiegung(double h, double sigma, double fmd,
                                            NachweisErgebnis& res)
{
  const C1Quer& q = m_Quer;
  const double hap = h - q.tKerbe;
  const double kl = GetKl(q.bSattel, q.bGekruemmt, q.beta, q.delta, hap, q.r);
  const double kr = GetKr(q.bSattel, q.bGekruemmt, hap, q.tLamelle, q.r);
  const double smap = kl * std::fabs(sigma);
  res.AusnApM = smap / (kr * fmd);
  res.Spannung = std::max(res.Spannung, smap);
  const double kp = GetKp(q.bSattel, q.bGekruemmt, q.beta, q.delta, hap, q.r);
  const double st90 = kp * std::fabs(sigma);
  res.kl = kl;
  res.kr = kr;
  res.kp = kp;
  res.SigmaMap = smap;
  res.SigmaT90 = st90;
  return st90;
}

// AusnBSH receives the result of these checks alone, while AusnSpann is only ever raised, so a
// higher value already in res survives. iArt is touched only when the limit of 1 is exceeded;
// exactly 1 still passes.
int C1BemessungEC5::GlulamErgebnis(NachweisErgebnis& res) const
{
  const double eta = std::max({res.AusnAlphaD, res.AusnAlphaZ, res.AusnAlpha, res.AusnApM, res.AusnApT90});
  res.AusnBSH = eta;
  res.AusnSpann = std::max(res.AusnSpann, eta);
  if (eta > 1.0) {
    res.iArt = 1;
    return 1;
  }
  return 0;
}
