// Stress, shear, stability and glulam checks of the DIN 1052 limit-state timber design.
#include "C1BemessungDIN1052_1.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159;

// depth factor of glulam (DIN 1052 7.2.3), d in cm
double KhBS(double d)
{
  if (d <= 30.0)
    return 1.1;
  // At 45 cm the factor is 1.04. At 30 cm the power gives 1.10, so it joins the constant above
  // without a visible step.
  if (d < 60.0)
    return std::pow(60.0 / d, 0.14);
  return 1.0;
}
}  // namespace

// Works out design strengths, then stress, glulam, shear, stability and deflection utilisations,
// and merges them in Ausnutzungen. Missing section values or strengths leave early through
// NichtNachweisbar, before anything is divided by them.
int C1BemessungDIN1052_1::CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand)
{
  const double h = GetHNachweis(bBrand), b = GetBNachweis(bBrand);
  if (bBrand && (b < 0.01 || h < 0.01))
    return NichtNachweisbar(res, "Restquerschnitt im Brandfall zu klein", true);
  const double A = GetANachweis(bBrand);
  const double Wy = GetWNachweis(1, bBrand), Wz = GetWNachweis(2, bBrand);
  const double I1 = GetINachweis(1, bBrand), I2 = GetINachweis(2, bBrand);
  if (A <= 0.0 || Wy <= 0.0 || Wz <= 0.0)
    return NichtNachweisbar(res, "Querschnittswerte fehlen, Nachweis nicht möglich", bBrand);

  double My = in.My, Mz = in.Mz;
  const double N = in.N;
  double Av = A / 1.5, km = 0.7;
  const bool kreis = m_Quer.iQuer == 2;
  // A circle has no preferred axis, so both moments merge into one resultant and km has nothing
  // left to reduce. Its peak shear stress is 4/3 of the mean, against 1.5 for the other shapes.
  if (kreis) {
    My = std::sqrt(My * My + Mz * Mz);
    Mz = 0.0;
    Av = 0.75 * A;
    km = 1.0;
  }
  double khy = 1.0, khz = 1.0;
  // Each bending axis takes the dimension that acts as its depth: h for My and b for Mz.
  if (m_Mate.Art == "BS") {
    khy = KhBS(h);
    khz = KhBS(b);
  }
  const int art = GetHolzArt();
  double kmod = Calc_kMod(in.Nutzungsklasse, in.KLED, art);
  double kdef = Calc_kDef(in.Nutzungsklasse, in.KLED, art);
  double gM = in.iNachweisArt == 2 ? m_Mate.Wert(14) : m_Mate.Wert(13);
  // Fire drops the modification and partial factors here; the reduction comes from the GetKmodFi
  // factors below.
  if (bBrand) {
    kmod = gM = 1.0;
    kdef = 0.0;
  }
  if (gM <= 0.0)
    return NichtNachweisbar(res, "Teilsicherheitsbeiwert fehlt, Nachweis nicht möglich", bBrand);
  // The 0.1 turns N/mm² into kN/cm². With kmod 0.8 and gM 1.3, a strength of 24 N/mm² becomes 1.48
  // kN/cm².
  const double k = 0.1 * kmod / gM;
  const double fmyd = m_Mate.Wert(1) * GetKmodFiBiegung(bBrand) * khy * k;
  const double fmzd = m_Mate.Wert(1) * GetKmodFiBiegung(bBrand) * khz * k;
  const double fc0d = m_Mate.Wert(4) * GetKmodFiDruck(bBrand) * k;
  const double ft0d = m_Mate.Wert(2) * GetKmodFiZugfest(bBrand) * k;
  const double ft90d = m_Mate.Wert(3) * GetKmodFiZugfest(bBrand) * k;
  const double fc90d = m_Mate.Wert(5) * GetKmodFiDruck(bBrand) * k;
  const double fvd = m_Mate.Wert(6) * GetKmodFiSchub(bBrand) * k * m_Mate.Wert(16);
  const double Ed = m_Mate.Wert(7) * GetKmodFiZug(bBrand) * k;
  // Strengths across the grain may be 0 at this point, because they matter just for a tapered
  // edge, where a zero factor is rejected later.
  if (fmyd <= 0.0 || fmzd <= 0.0 || fc0d <= 0.0 || ft0d <= 0.0 || ft90d < 0.0 || fc90d < 0.0 ||
      fvd <= 0.0 || Ed < 0.0)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            bBrand);

  const double sN = std::fabs(N) / A;
  // The 100 turns kNm into kNcm, giving kN/cm² with W in cm³.
  double sy1 = 100.0 * My / Wy, sy2 = -100.0 * My / Wy;
  // In a composite section the neutral axis is off centre, so the two edges get different
  // distances, e and d - e, and therefore different stresses.
  if (m_Quer.zVerbund > 0.001 && m_Quer.IyVerbund > 0.0) {
    const double e = m_Quer.zVerbund - m_Quer.hz;
    const double d = m_Quer.iQuer == 1 ? m_Quer.W(2) : m_Quer.W(1);
    sy2 = -100.0 * My * e / m_Quer.IyVerbund;
    sy1 = 100.0 * My * (d - e) / m_Quer.IyVerbund;
  }
  double fyEff = fmyd;
  if (m_Quer.bVerH) {
    const double alpha = m_Quer.delta - m_Quer.beta;
    const double t = std::tan(alpha * kPi / 180.0);
    // The taper raises the edge stress while fyEff lowers the strength it is compared with. At 10
    // degrees the stress grows by 12 %.
    sy1 *= 1.0 + 4.0 * t * t;
    sy2 *= 1.0 + 4.0 * t * t;
    // the tapered edge is the upper edge: compression under a positive moment
    fyEff *= My > 0.0 ? GetKmAlphaD(alpha, fmyd, fc90d, fvd) : GetKmAlphaZ(alpha, fmyd, ft90d, fvd);
    if (fyEff <= 0.0)
      return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                              bBrand);
  }
  const double smy = std::max(std::fabs(sy1), std::fabs(sy2));
  const double smz = 100.0 * std::fabs(Mz) / Wz;
  res.Spannung = sN + smy + smz;

  double etaS = 0.0;
  if (N < 0.0) {
    // Pure compression is compared linearly. The squared term below belongs to combined bending;
    // used alone it would turn a utilisation of 0.8 into 0.64.
    if (std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) {
      etaS = sN / fc0d;
    } else {
      const double q = (sN / fc0d) * (sN / fc0d);
      etaS = std::max(q + smy / fyEff + km * smz / fmzd, q + km * smy / fyEff + smz / fmzd);
    }
  } else {
    const double p = N > 0.0 ? sN / ft0d : 0.0;
    // Tension enters linearly. Both sums are needed because km relieves one axis at a time, and
    // either axis may govern.
    etaS = std::max(p + smy / fyEff + km * smz / fmzd, p + km * smy / fyEff + smz / fmzd);
  }
  // CalcBemessungswerte works on res, so the stress utilisation must be stored before the call and
  // read back afterwards to carry the glulam result into the rest of the check.
  res.AusnSpann = etaS;
  res.iArt = 0;
  if (CalcBemessungswerte(in, res, bBrand) == 99)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            bBrand);
  etaS = res.AusnSpann;

  const double Wt = m_Quer.Wt;
  // Both shear forces are added without regard to direction, and torsion is added on top when the
  // section has a torsional modulus.
  double etaT = (std::fabs(in.Qy) / Av + std::fabs(in.Qz) / Av) / fvd;
  if (Wt > 0.0)
    etaT += 100.0 * std::fabs(in.Mx) / Wt / fvd;

  const int kled = in.KLED, nkl = in.Nutzungsklasse;
  const double ly = GetLambda(1, in.sky, kled, bBrand);
  const double lz = GetLambda(2, in.skz, kled, bBrand);
  double kcy = GetKc(1, ly, nkl, kled, kdef, in.dAnteilG, bBrand);
  double kcz = GetKc(2, lz, nkl, kled, kdef, in.dAnteilG, bBrand);
  const double lrmy = GetLambdaRelM(1, in.lKipp, in.iFeldTyp, in.lFeld, bBrand);
  const double lrmz = GetLambdaRelM(2, in.lKipp, in.iFeldTyp, in.lFeld, bBrand);
  // A negligible moment gets factor 1, so a slender beam is not penalised about an axis that
  // hardly bends.
  double kcrity = std::fabs(My) < 0.1 ? 1.0 : GetKcrit(lrmy);
  double kcritz = std::fabs(Mz) < 0.1 ? 1.0 : GetKcrit(lrmz);
  // The relief for the second axis holds for rectangles up to h/b 4; a 10 by 50 section gets 1.
  const double kmStab = (m_Quer.iQuer == 1 && b > 0.0 && h / b <= 4.0) ? 0.7 : 1.0;
  // At a support, or with the buckling check switched off, compression is not magnified.
  if (m_iMitKnicken == 0 || in.iAuflager != 0)
    kcy = kcz = 1.0;
  if (m_iMitKippen == 0)
    kcrity = kcritz = 1.0;
  // Tension is left out and gives no relief to the stability sum.
  const double sc = N < 0.0 ? sN : 0.0;
  double etaStab = 0.0;
  if (m_iMitKnicken != 0 || m_iMitKippen != 0)
    etaStab = std::max(sc / (kcy * fc0d) + smy / (kcrity * fmyd) + kmStab * smz / fmzd,
                       sc / (kcz * fc0d) + smz / (kcritz * fmzd) + kmStab * smy / fmyd);

  const double etaW =
      m_iMitZusatz ? DurchbiegungsAusnutzung(in, I1, I2, m_Quer.Nachweis != 1) : 0.0;
  // Cleared after the glulam step, so its result is suppressed together with the plain stress
  // check.
  if (m_iMitSpannung == 0)
    etaS = etaT = 0.0;

  const int art1 = Ausnutzungen(res, etaS, etaStab, etaT, etaW);
  res.fvd = fvd;
  res.TauD = fvd * etaT;
  res.lambday = ly;
  res.lambdaz = lz;
  res.kcy = kcy;
  res.kcz = kcz;
  res.kcrity = kcrity;
  res.kcritz = kcritz;
  res.lambdaRelMy = lrmy;
  res.lambdaRelMz = lrmz;
  res.gammaM = gM;
  res.kMod = kmod;
  res.fmd = fyEff;
  res.iArt = art1;
  res.sText = GetNormText("EC5Spann", 0);
  res.sHinweis.Empty();

  // Fire results stay out of the governing values, which describe the normal design.
  if (!bBrand) {
    const SExtremStelle s{N, My, Mz, etaS, etaStab, etaT, etaW,
                          Schlankheit(in.sky, m_Quer.Iy, m_Quer.A),
                          Schlankheit(in.skz, m_Quer.Iz, m_Quer.A), std::max(lrmy, lrmz)};
    // the stress record of this code keeps no torsional moment
    ExtremeErfassen(s, in, kmod, kcy, kcz, kcrity, kcritz, false);
  }
  return art1;
}

// Returns 0 when there is nothing to check and 99 when inputs are missing, which CalcSpannungen
// reports as not verifiable. The glulam results are cleared first, so an early return leaves no
// values from a previous position.
int C1BemessungDIN1052_1::CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis& res,
                                              bool bBrand)
{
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
  const double Wy = GetWNachweis(1, bBrand);
  const double My = q.iQuer == 2 ? std::sqrt(in.My * in.My + in.Mz * in.Mz) : in.My;
  if (A <= 0.0 || Wy <= 0.0)
    return 99;
  double kmod = Calc_kMod(in.Nutzungsklasse, in.KLED, GetHolzArt());
  double gM = in.iNachweisArt == 2 ? m_Mate.Wert(14) : m_Mate.Wert(13);
  if (bBrand)
    kmod = gM = 1.0;
  if (gM <= 0.0)
    return 99;
  const double k = 0.1 * kmod / gM;
  const double fmd = GetKmodFiBiegung(bBrand) * m_Mate.fmk * k;
  const double fc90d = GetKmodFiDruck(bBrand) * m_Mate.fc90k * k;
  const double ft90d = GetKmodFiZugfest(bBrand) * m_Mate.ft90k * k;
  const double fvd = GetKmodFiSchub(bBrand) * m_Mate.fvk * k;
  // Stricter than the test in CalcSpannungen: strengths across the grain must be positive too,
  // since the ridge check divides by them.
  if (fmd <= 0.0 || fc90d <= 0.0 || ft90d <= 0.0 || fvd <= 0.0)
    return 99;

  const double s1 = 100.0 * My / Wy, s2 = -100.0 * My / Wy;
  // The two edge stresses have equal size, so the tie goes to s1 and sigma keeps the sign of My.
  const double sigma = std::fabs(s1) >= std::fabs(s2) ? s1 : s2;
  const double sc = -100.0 * My / Wy;
  const double tau = 1.5 * (std::fabs(in.Qy) + std::fabs(in.Qz)) / A;
  if (q.bVerH)
    NachweisVoutenrand(My, sigma, sc, fmd, fc90d, ft90d, fvd, res);
  if (q.bFirst && (q.bSattel || q.bGekruemmt)) {
    const double st90 = NachweisFirstBiegung(h, sigma, fmd, res);
    // The notch depth tKerbe is taken off, so the volume effect follows the remaining depth.
    const double kdis = GetKdisDIN(q.bSattel, q.bGekruemmt, h - q.tKerbe);
    // Tension across the grain counts linearly and shear squared: 0.6 and 0.5 give 0.85.
    res.AusnApT90 = st90 / (kdis * ft90d) + (tau / fvd) * (tau / fvd);
  }
  return GlulamErgebnis(res);
}
