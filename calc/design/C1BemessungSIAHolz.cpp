// The older SIA timber design: stress, shear, buckling, lateral buckling and deflection check
// of one position.
#include "C1BemessungSIAHolz.h"

#include "C1Exception.h"
#include "timber_swiss_setup.h"

#include <algorithm>
#include <cmath>

C1BemessungSIAHolz::C1BemessungSIAHolz()
{
  // Runs before the other constructor replaces the material, so the partial factor 1.0 set here
  // holds only for an object built without one.
  SchweizerHolzEinrichten(*this, 13, 1.0);
}

C1BemessungSIAHolz::C1BemessungSIAHolz(const MateHolz& mate) : C1BemessungSIAHolz()
{
  m_Mate = mate;
}

C1BemessungSIAHolz::~C1BemessungSIAHolz() = default;

int C1BemessungSIAHolz::CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta,
                                     int maxSchritte)
{
  return NachweisSchleife(
      in, res, eta, maxSchritte,
      [this](SNachweisInput& i, NachweisErgebnis& r) { return CalcSpannungenSIA(i, r); });
}

double C1BemessungSIAHolz::GetKnickbeiwert(double l)
{
  // The pieces nearly meet at their limits: at 22 the line gives 1.002 against 1.0, at 96 it gives
  // 0.336 and the hyperbola 3100 / 9216 = 0.3364.
  if (l <= 22.0)
    return 1.0;
  if (l <= 96.0)
    return 1.2 - 0.009 * l;
  return 3100.0 / (l * l);
}

double C1BemessungSIAHolz::GetKippbeiwert(double l)
{
  if (l <= 10.0)
    return 1.0;
  if (l <= 20.0)
    return 1.5 - 0.05 * l;
  return 200.0 / (l * l);
}

int C1BemessungSIAHolz::CalcSpannungenSIA(SNachweisInput& in, NachweisErgebnis& res)
{
  const C1Quer& q = m_Quer;
  const double A = q.A, Wy = q.Wy, Wz = q.Wz;
  if (A <= 0.0 || Wy <= 0.0 || Wz <= 0.0 || q.Iy <= 0.0 || q.Iz <= 0.0)
    return NichtNachweisbar(res, "Querschnittswerte fehlen, Nachweis nicht möglich", false);
  const double iy = std::sqrt(q.Iy / A), iz = std::sqrt(q.Iz / A);
  const double h = q.GetH() > 0.0 ? q.GetH() : q.ProfNr;
  const double b = q.GetB();

  double My = in.My, Mz = in.Mz;
  const double N = in.N;
  // A / 1.5 reflects the parabolic shear stress of a rectangle, whose peak is 1.5 V / A: 200 cm²
  // gives 133.33. For iQuer 2 the factor is 0.75, that of a solid circle, and both moments merge
  // into one resultant.
  double Av = A / 1.5;
  if (q.iQuer == 2) {
    My = std::sqrt(My * My + Mz * Mz);
    Mz = 0.0;
    Av = 0.75 * A;
  }

  if (m_dFaktor1 <= 0.01)
    m_dFaktor1 = 1.0;
  if (m_dFaktor2 <= 0.01)
    m_dFaktor2 = 1.0;
  // strengths, kN/cm², 1.5 times the material's values; deep sections lose bending strength
  const double s = 0.15 * m_dFaktor1 * m_dFaktor2;
  const double fc = s * m_Mate.fc0k;
  double fm = s * m_Mate.fmk;
  const double ft = s * m_Mate.ft0k;
  const double fv = s * m_Mate.fvk;
  // h is in cm and the rule in mm: 40 cm gives (300 / 400)^(1/9) = 0.9685, while 30 cm or less
  // keeps the full strength.
  if (h > 30.0)
    fm *= std::pow(300.0 / (10.0 * h), 1.0 / 9.0);
  if (fc <= 0.0 || fm <= 0.0 || ft <= 0.0 || fv <= 0.0)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            false);

  const double sN = std::fabs(N) / A;
  const double smy = 100.0 * std::fabs(My) / Wy;
  const double smz = 100.0 * std::fabs(Mz) / Wz;
  res.Spannung = smy + sN + smz;

  // tension and bending add linearly
  const double e = smy / fm + smz / fm;
  double etaS = e;
  // An axial force within ±0.01 kN counts as none here. Under compression the divisor can push the
  // interaction below the bending share alone, so that share stays the lower bound.
  if (N >= 0.01)
    etaS = sN / ft + e;
  else if (N <= -0.01)
    etaS = std::max(e, (sN / (1.1 * fc) + e) / (m_iDruck == 0 ? 2.0 : 1.33));

  double etaT = (std::fabs(in.Qy) + std::fabs(in.Qz)) / Av / fv;

  // buckling: the factor rules end at a slenderness of 200, beyond it a compressed member is
  // refused
  const double lambda = std::max(100.0 * in.sky / iy, 100.0 * in.skz / iz);
  double kc = 1.0;
  if (m_iMitKnicken != 0) {
    // Without compression sc below is 0 and kc drops out of the sum, so a slender tension member
    // can still be checked.
    if (lambda > 200.0 && N <= -0.01) {
      CString t;
      t.Format("C1BemessungSIAHolz::CalcSpannungenSIA: Schlankheit lambda = %.1lf > 200 "
               "unzulässig",
               lambda);
      throw C1Exception(t, "C1BemessungSIAHolz::CalcSpannungenSIA");
    }
    kc = GetKnickbeiwert(lambda);
  }
  const double lambdaD = b > 0.0 ? std::sqrt(100.0 * in.lKipp * h) / b : 0.0;
  const double kL = m_iMitKippen != 0 ? GetKippbeiwert(lambdaD) : 1.0;

  // a smaller buckling factor lowers the compression the member can take
  const double sc = N < 0.0 ? sN : 0.0;
  double etaStab = 0.0;
  if (m_iMitKnicken != 0 || m_iMitKippen != 0)
    etaStab = sc / (kc * fc) + smy / (kL * fm) + smz / (kL * fm);

  double etaW = DurchbiegungsAusnutzung(in, q.Iy, q.Iz, q.Nachweis != 1);
  if (m_iMitSpannung == 0)
    etaS = etaT = 0.0;
  if (m_iMitZusatz == 0)
    etaW = 0.0;

  const int art = Ausnutzungen(res, etaS, etaStab, etaT, etaW);
  // Turned back from the ratio into a stress, 0.075 · 0.6 = 0.045 kN/cm². With the stress check
  // switched off etaT is already 0, and so is this value.
  res.TauD = fv * etaT;
  res.lambday = res.lambdaz = lambda;
  res.lambdaRelMy = lambdaD;
  res.lambdaRelMz = 0.0;
  res.kcy = res.kcz = kc;
  res.kcrity = res.kcritz = kL;
  res.iArt = art;
  res.sText = GetNormText("EC5Spann", 0);
  res.sHinweis.Empty();
  return art;
}
