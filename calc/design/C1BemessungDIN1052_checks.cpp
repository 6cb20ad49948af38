// Admissible-stress check, buckling factor omega, lateral-torsional buckling and support
// pressure of the DIN 1052:1988 timber design.
#include "C1BemessungDIN1052.h"

#include "C1Exception.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159;

// omega of Kerto veneer lumber at lambda = 0, 10, ..., 120, 140, ..., 200
constexpr double kLambda[17] = {0, 10, 20, 30, 40, 50, 60, 70, 80, 90, 100, 110, 120,
                                140, 160, 180, 200};
constexpr double kOmegaS1[17] = {1.00, 1.00, 1.00, 1.00, 1.07, 1.22, 1.45, 1.83, 2.39,
                                 3.03, 3.74, 4.53, 5.39, 7.33, 9.58, 12.12, 14.96};
constexpr double kOmegaS2[17] = {1.00, 1.00, 1.00, 1.01, 1.05, 1.13, 1.26, 1.45, 1.70,
                                 2.08, 2.57, 3.11, 3.70, 5.04, 6.58, 8.33, 10.29};
constexpr double kOmegaQ1[17] = {1.00, 1.00, 1.00, 1.00, 1.07, 1.21, 1.43, 1.79, 2.33,
                                 2.95, 3.65, 4.41, 5.25, 7.15, 9.34, 11.82, 14.59};
constexpr double kOmegaQ2[17] = {1.00, 1.00, 1.00, 1.01, 1.05, 1.12, 1.24, 1.41, 1.64,
                                 1.97, 2.43, 2.94, 3.50, 4.77, 6.23, 7.88, 9.73};

double Interpoliere(const double* table, double lambda)
{
  // The first support point not below lambda closes the interval. In kOmegaS1, 55 lies midway
  // between 1.22 and 1.45 and gives 1.335. Intervals widen to 20 beyond 120, so the width is taken
  // from the table.
  for (int i = 1; i < 17; ++i)
    if (lambda <= kLambda[i]) {
      const double t = (lambda - kLambda[i - 1]) / (kLambda[i] - kLambda[i - 1]);
      return table[i - 1] + (table[i] - table[i - 1]) * t;
    }
  return table[16];
}

double Schlankheit(double l, double I, double A)
{
  // Length comes in m and the radius of gyration in cm. A length of 3 m and a depth of 20 cm give
  // 52; missing section values give 0 instead of a division by zero.
  return (A > 0.0 && I > 0.0) ? 100.0 * l / std::sqrt(I / A) : 0.0;
}

// the governing-value rule of the timber designs: a larger utilisation, or in design mode a
// larger section than the stored one
bool Ersetzen(const C1Quer& q, const SHolzExtrem& rec, double eta, double etaRec)
{
  // An equal utilisation keeps the earlier record.
  if (eta > etaRec)
    return true;
  // In design mode one larger side is enough to replace the record, even at a lower utilisation,
  // so the record follows the growing section.
  return q.Nachweis == 2 && (q.GetB() > rec.b || q.GetH() > rec.h);
}
}  // namespace

// Three branches that meet almost without a step: about 1 at 0.75 and 0.51 at 1.4. A slenderness
// of 1.0 gives 0.81.
double C1BemessungDIN1052::GetKippbeiwert(double lB)
{
  if (lB <= 0.75)
    return 1.0;
  if (lB <= 1.4)
    return 1.56 - 0.75 * lB;
  return 1.0 / (lB * lB);
}

double C1BemessungDIN1052::Omega(double l1, double l2)
{
  const C1Quer& q = m_Quer;
  const double A = q.A;
  double I1 = 0.0, I2 = 0.0;
  // The rectangle is built from its sides and turned by its angle, so I1 and I2 belong to the same
  // directions as l1 and l2.
  if (q.iQuer == 1) {
    const double b = q.GetB(), h = q.GetH();
    DreheHauptwerte(q.al, b * h * h * h / 12.0, h * b * b * b / 12.0, I1, I2);
  } else if (q.iQuer == 2) {
    I1 = I2 = q.Iy;
  }
  const double h = q.GetH();
  // The key holds every value the calculation reads. A changed section or material therefore finds
  // no old entry, and the cache needs no clearing. Any new input to the formula has to join the
  // key.
  const OmegaKey key{l1, l2, I1, I2, A, h, q.al, q.iQuer, m_Mate.Name.GetString(),
                     m_Mate.Art.GetString(), m_Mate.Ep, m_Mate.sigma_dp};
  const auto hit = m_OmegaCache.find(key);
  if (hit != m_OmegaCache.end())
    return hit->second;

  double omega = 1.0;
  if (m_Mate.Art == "FSH") {
    double lambda = 0.0;
    // The larger of the two slendernesses governs, giving one omega for both directions.
    if (q.iQuer == 1 || q.iQuer == 2)
      lambda = std::max(Schlankheit(l1, I1, A), Schlankheit(l2, I2, A));
    const double* table = nullptr;
    // Depth selects the table: up to 90 cm the first of each pair, above it the second.
    if (m_Mate.Name.Find("KERTO-Q") >= 0)
      table = h <= 90.0 ? kOmegaQ1 : kOmegaQ2;
    else if (m_Mate.Name.Find("KERTO-S") >= 0)
      table = h <= 90.0 ? kOmegaS1 : kOmegaS2;
    if (!table)
      throw C1Exception("C1BemessungDIN1052::Omega; ungültiger Materialname");
    // Rounding to float first lets a lambda that exceeds 200 by mere rounding noise pass the limit
    // below. A throw leaves the cache untouched.
    const double lf = static_cast<float>(lambda);
    if (lf > 200.0)
      throw C1Exception("C1BemessungDIN1052::Omega; lamda>200 bei Kerto");
    omega = Interpoliere(table, lf);
  }
  m_OmegaCache.emplace(key, omega);
  return omega;
}

double C1BemessungDIN1052::GetLambdaB(int dir, double l, int euler, double L)
{
  l *= 100.0;
  L *= 100.0;
  // Without a given length the Euler case derives it from the span: case 4 with 4 m gives 280 cm.
  // A given length takes precedence.
  if (l <= 0.001) {
    switch (euler) {
      case 1: l = L; break;
      case 2: l = 2.0 * L; break;
      case 3: l = 0.5 * L; break;
      case 4: l = 0.7 * L; break;
      default: break;
    }
  }
  // At least 1 cm remains, also for an unknown Euler case without a length.
  l = std::max(l, 1.0);
  const C1Quer& q = m_Quer;
  // The result 0 makes GetKippbeiwert return 1, so other shapes get no reduction.
  if (q.iQuer != 1 && q.iQuer != 0)
    return 0.0;
  const double phi = q.al * 3.1415 / 180.0;
  const double h = q.GetH() * std::cos(phi), b = q.GetB() * std::cos(phi);
  const double k = std::sqrt(0.1 * m_Mate.Wert(15) * 0.1 * m_Mate.Wert(17));
  const double sigma = 0.1 * m_Mate.Wert(1);
  double first = 0.0, second = 0.0;
  // The side in the bending direction enters once and the side across it squared, so a narrow
  // section soon becomes slender.
  if (dir == 1) {
    first = h;
    second = b;
  } else if (dir == 2) {
    first = b;
    second = h;
  } else {
    return 0.0;
  }
  if (first <= 0.0 || second == 0.0 || k <= 0.0)
    return 0.0;
  return std::sqrt(2.0 * l * first * sigma / (3.14 * second * second * k));
}

int C1BemessungDIN1052::CalcAuflagerpressung(double F, double ue, int bHZ, double& ausn)
{
  const double h = m_Quer.GetH();
  double kD = 0.8;
  // From 10 cm overhang on, a short contact length earns a bonus: h 10 gives 1.11. The cap of 1.8
  // stops the growth as h nears 0, and smaller overhangs keep 0.8.
  if (ue >= 10.0)
    kD = h < 15.0 ? std::min(std::pow(15.0 / h, 0.25), 1.8) : 1.0;
  const double zul = bHZ ? m_Mate.Wert(12) : m_Mate.Wert(5);
  // The 10 turns kN/cm² into N/mm², the unit of the material values.
  ausn = (m_Quer.A > 0.0 && zul > 0.0) ? 10.0 * std::fabs(F) / m_Quer.A / (zul * kD) : 0.0;
  return 1;
}

// Checks one position against admissible stresses, writes the result to res and updates the
// governing records. The order matters: stresses are reduced first, then tested for zero, then
// used as divisors.
int C1BemessungDIN1052::CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool)
{
  const C1Quer& q = m_Quer;
  // admissible stresses of load case H or HZ, kN/cm²
  const double m = in.iNachweisArt == 2 ? 2.0 : 1.0;
  const double n = in.Nutzungsklasse == 2 ? 0.8333 : in.Nutzungsklasse == 3 ? 0.75 : 1.0;
  // The values for HZ sit seven places after those for H. With service class 2, 10 N/mm² becomes
  // 0.833 kN/cm².
  const int o = in.iLastfallHZ ? 7 : 0;
  const double f = 0.1 * m * n;
  double sB = m_Mate.Wert(1 + o) * f;
  double sZ = m_Mate.Wert(2 + o) * f;
  const double sZs = m_Mate.Wert(3 + o) * f;
  double sD = m_Mate.Wert(4 + o) * f;
  const double sDs = m_Mate.Wert(5 + o) * f;
  const double tau = m_Mate.Wert(6 + o) * f;
  const double h = q.GetH();
  if (m_iAuflagerErhoehung && in.iAuflager == 2)
    sB *= 1.1;
  // Veneer lumber loses bending strength with depth: at 60 cm the factor is 0.92.
  if (m_Mate.Art == "FSH" && h > 30.0)
    sB *= std::pow(30.0 / h, 0.12);
  const double alpha = in.dWinkel;
  // Up to half a degree counts as parallel to the grain.
  if (std::fabs(alpha) > 0.5) {
    if (IsEqualTol(alpha, 90.0)) {
      sD = sDs;
      sZ = sZs;
    } else {
      // Compression falls with the sine of the angle: 0.85 along and 0.25 across the grain give
      // 0.55 at 30 degrees.
      sD = sD - (sD - sDs) * std::sin(alpha * kPi / 180.0);
    }
  }

  // section
  const double A = q.A;
  double I1 = q.Iy, I2 = q.Iz;
  if (q.iQuer == 1)
    DreheHauptwerte(q.al, q.Iy, q.Iz, I1, I2);
  double Av = A / 1.5;
  double My = in.My, Mz = in.Mz;
  const double N = in.N;
  if (q.iQuer == 2) {
    Av = 0.75 * A;
    My = std::sqrt(My * My + Mz * Mz);
    Mz = 0.0;
  }
  if (A <= 0.0 || q.Wy <= 0.0 || q.Wz <= 0.0 || sB <= 0.0 || sD <= 0.0 || sZ <= 0.0 ||
      tau <= 0.0) {
    // no section constants or no admissible stress: the position cannot be verified
    res = NachweisErgebnis();
    res.AusnSpann = res.Ausn = 999.0;
    res.iArt = 99;
    res.sHinweis = "Querschnittswerte oder zulässige Spannungen fehlen, Nachweis nicht möglich";
    return 99;
  }

  // stresses
  const double sN = std::fabs(N) / A;
  double sy1 = -100.0 * My / q.Wy, sy2 = 100.0 * My / q.Wy;
  if (q.zVerbund > 0.001 && q.IyVerbund > 0.0) {
    const double e = q.zVerbund - q.hz;
    const double d = q.iQuer == 1 ? q.W(2) : q.W(1);
    sy1 = -100.0 * My * e / q.IyVerbund;
    sy2 = 100.0 * My * (d - e) / q.IyVerbund;
  }
  const double sz1 = -100.0 * Mz / q.Wz, sz2 = 100.0 * Mz / q.Wz;
  const double axial = N <= 0.0 ? sN / sD : sN / sZ;
  double etaS = 0.0, sMax = 0.0;
  // All four corners are tried because the edge stresses of a composite section differ in size.
  // The axial part is added unsigned, as the worst case.
  for (double sy : {sy1, sy2})
    for (double sz : {sz1, sz2}) {
      const double s = std::fabs(sy + sz);
      etaS = std::max(etaS, s / sB + axial);
      sMax = std::max(sMax, s);
    }
  res.Spannung = sN + sMax;
  double etaT = (std::fabs(in.Qz) + std::fabs(in.Qy)) / Av / tau;

  // flexural and lateral-torsional buckling
  double omega = 1.0;
  if (m_iMitKnicken && !in.iAuflager)
    omega = Omega(in.sky, in.skz);
  // Calculated even with the check switched off, since both values are reported in res.
  const double lB1 = GetLambdaB(1, in.lKipp, in.iFeldTyp, in.lFeld);
  const double lB2 = GetLambdaB(2, in.lKipp, in.iFeldTyp, in.lFeld);
  double kB1 = std::fabs(My) < 0.1 ? 1.0 : GetKippbeiwert(lB1);
  double kB2 = std::fabs(Mz) < 0.1 ? 1.0 : GetKippbeiwert(lB2);
  if (!m_iMitKippen)
    kB1 = kB2 = 1.0;
  const double sc = N <= 0.0 ? sN : 0.0;
  const double smy = std::max(std::fabs(sy1), std::fabs(sy2));
  const double smz = std::max(std::fabs(sz1), std::fabs(sz2));
  // Stability allows 1.1 times the bending stress, and each line reduces one axis by its own kB. A
  // stress of 0.5 with kB 0.8 and sB 1 uses 0.57.
  double etaStab = std::max(smy / (1.1 * kB1 * sB) + omega * sc / sD + smz / (1.1 * sB),
                            smz / (1.1 * kB2 * sB) + smy / (1.1 * sB) + omega * sc / sD);
  const double lamy = Schlankheit(in.sky, I1, A), lamz = Schlankheit(in.skz, I2, A);
  int artStab = 0;
  // A compressed member with a slenderness above 150 fails whatever its stress, so the utilisation
  // is lifted to at least 1.01 and marked with 4.
  if (N < -0.001 && std::max(lamy, lamz) > 150.0 && !in.iAuflager && m_iMitKnicken) {
    etaStab = std::max(etaStab, 1.01);
    artStab = 4;
  }

  // deflections, in design mode scaled to the current section
  double ez = in.wzZul > 1e-6 ? in.wz / in.wzZul : 0.0;
  double ey = in.wyZul > 1e-6 ? in.wy / in.wyZul : 0.0;
  if (q.Nachweis >= 2) {
    // Deflections were found with the stiffness Iyw and Izw and shrink as the section grows: 0.9
    // with Iyw 8000 and I1 10000 becomes 0.72.
    if (I1 > 0.0)
      ez *= in.Iyw / I1;
    if (I2 > 0.0)
      ey *= in.Izw / I2;
  }
  const double etaW = m_iMitZusatz ? std::max(std::fabs(ez), std::fabs(ey)) : 0.0;
  if (!m_iMitSpannung)
    etaS = etaT = 0.0;

  int art = artStab;
  // Stress outranks shear, and both outrank the slenderness mark 4.
  if (etaS >= 1.0)
    art = 1;
  else if (etaT >= 1.0)
    art = 2;
  const double eta = std::max({etaS, etaT, etaW, etaStab});
  res.AusnSpann = etaS;
  res.AusnStabi = etaStab;
  res.AusnSchub = etaT;
  res.AusnDubi = etaW;
  res.Ausn = eta;
  // Multiplying back gives the acting shear stress, or 0 when the stress check is off.
  res.TauD = tau * etaT;
  // Both fields carry omega, which multiplies the stress, whereas a kc divides it.
  res.kcy = res.kcz = omega;
  res.kcrity = kB1;
  res.kcritz = kB2;
  res.lambday = lamy;
  res.lambdaz = lamz;
  res.lambdaRelMy = lB1;
  res.lambdaRelMz = lB2;
  res.fmd = sB;
  res.fvd = tau;
  res.iArt = art;
  res.sText = GetNormText("DIN1052Spann", 0);

  // governing values over every position
  auto fill = [&](SHolzExtrem& r) {
    r.b = q.GetB();
    r.h = q.GetH();
    r.N = N;
    r.My = My;
    r.Mz = Mz;
    r.AusnSpann = etaS;
    r.AusnStabi = etaStab;
    r.AusnSchub = etaT;
    r.AusnDubi = etaW;
    r.omega = omega;
    r.kcrity = kB1;
    r.kcritz = kB2;
    r.lambday = lamy;
    r.lambdaz = lamz;
    r.lambdaRelM = std::max(lB1, lB2);
  };
  // Each record is compared by its own utilisation, so the four may come from different positions.
  if (Ersetzen(q, m_ExtremSpann, etaS, m_ExtremSpann.AusnSpann))
    fill(m_ExtremSpann);
  if (Ersetzen(q, m_ExtremStabi, etaStab, m_ExtremStabi.AusnStabi))
    fill(m_ExtremStabi);
  // Just the size, shear forces and utilisation are replaced; other fields of this record keep
  // their values.
  if (Ersetzen(q, m_ExtremSchub, etaT, m_ExtremSchub.AusnSchub)) {
    m_ExtremSchub.b = q.GetB();
    m_ExtremSchub.h = q.GetH();
    m_ExtremSchub.Qz = in.Qz;
    m_ExtremSchub.Qy = in.Qy;
    m_ExtremSchub.AusnSchub = etaT;
  }
  if (Ersetzen(q, m_ExtremDubi, etaW, m_ExtremDubi.AusnDubi)) {
    m_ExtremDubi.b = q.GetB();
    m_ExtremDubi.h = q.GetH();
    m_ExtremDubi.wz = in.wz;
    m_ExtremDubi.wy = in.wy;
    m_ExtremDubi.AusnDubi = etaW;
  }
  return art;
}
