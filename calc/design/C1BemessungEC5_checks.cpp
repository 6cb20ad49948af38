// Stress, shear, stability and deflection checks of the EN 1995-1-1 timber design.
#include "C1BemessungEC5.h"

#include "C1Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
// Finite and far above 1, so a position without a valid check still wins a comparison of
// utilisations and no division by zero is needed to mark it.
constexpr double kNichtNachweisbar = 999.0;
}

// Callers return this 99 directly, so the checks after the failure are skipped. Only stress
// utilisation, total, kind and note are written to res; the governing stress record is touched
// only outside fire.
int C1BemessungEC5::NichtNachweisbar(NachweisErgebnis& res, const char* grund, bool bBrand)
{
  res.AusnSpann = kNichtNachweisbar;
  res.Ausn = kNichtNachweisbar;
  res.iArt = 99;
  res.sHinweis = grund;
  if (!bBrand && ExtremErsetzen(m_ExtremSpann, kNichtNachweisbar, m_ExtremSpann.AusnSpann)) {
    m_ExtremSpann.b = m_Quer.GetB();
    m_ExtremSpann.h = m_Quer.GetH();
    m_ExtremSpann.AusnSpann = kNichtNachweisbar;
  }
  return 99;
}

// kcr of EN 1995-1-1 6.1.7(2): the German annex gives 2.0 / fvk (solid softwood) and 2.5 / fvk
// (glulam); the recommended value 0.67 holds for solid timber and glulam otherwise.
double C1BemessungEC5::GetKcr()
{
  if (kcrIrrevant)
    return 1.0;
  const int art = GetHolzArt();
  if (m_iLaendercode == 1) {
    // The cap at 1 matters for low strengths: softwood with fvk 4.0 N/mm² gives 2.0 / 4.0 = 0.5,
    // while fvk 1.6 would give 1.25 and is held at 1.
    const double fvk = m_Mate.fvk * GetKmodFiSchub(false);
    if (art == 1)
      return fvk > 0.0 ? std::min(1.0, 2.0 / fvk) : 1.0;
    if (art == 2)
      return fvk > 0.0 ? std::min(1.0, 2.5 / fvk) : 1.0;
    if (art == 3)
      return 0.67;
    return 1.0;
  }
  return (art == 1 || art == 2 || art == 3) ? 0.67 : 1.0;
}

// Adds the utilisations of both shear forces and of torsion linearly. Av is already the reduced
// shear area, so force / Av is the peak stress, not the mean; fvd is in kN/cm².
double C1BemessungEC5::CalcSchub(const SNachweisInput& in, double fvd, double Av, bool)
{
  const double kcr = GetKcr();
  double kshape = 1.2;
  if (m_Quer.iQuer == 1) {
    const double s = std::min(m_Quer.W(1), m_Quer.W(2));
    const double l = std::max(m_Quer.W(1), m_Quer.W(2));
    // The torsional shape factor grows with the side ratio: 10/20 gives 1 + 0.05 * 2 = 1.1, and
    // the cap of 1.3 is reached at a ratio of 6.
    kshape = s > 0.0 ? std::min(1.0 + 0.05 * l / s, 1.3) : 1.0;
  }
  if (fvd <= 0.0 || Av <= 0.0)
    return kNichtNachweisbar;
  // The factor 100 turns kNm into kNcm. Without a torsional modulus a section passes only if there
  // is no torsional moment; otherwise the marker value is added.
  const double etaTor = m_Quer.Wt > 0.0 ? 100.0 * std::fabs(in.Mx) / m_Quer.Wt / (kshape * fvd)
                                        : (std::fabs(in.Mx) > 1e-9 ? kNichtNachweisbar : 0.0);
  // Cracks reduce the area for the shear forces only; the torsion term stays without kcr.
  const double Aef = kcr * Av;
  return (std::fabs(in.Qz) + std::fabs(in.Qy)) / (Aef * fvd) + etaTor;
}

int C1BemessungEC5::ErgebnisEintragen(NachweisErgebnis& res, double& etaS, double etaStab,
                                      double& etaT, double& etaW, const SStabErgebnis& st,
                                      double kmod, double gM, double fmd, double fvd)
{
  // Switched-off checks must be zeroed before Ausnutzungen, or they could still decide the
  // governing kind. The stability value needs no switch here, as the caller has already applied
  // its own.
  if (m_iMitSpannung == 0)
    etaS = etaT = 0.0;
  if (m_iMitZusatz == 0)
    etaW = 0.0;

  const int art = Ausnutzungen(res, etaS, etaStab, etaT, etaW);
  // The stress is recovered from the utilisation, so it includes torsion and the crack factor and
  // becomes 0 when the stress check is off.
  res.TauD = fvd * etaT;
  res.kcy = st.kcy;
  res.kcz = st.kcz;
  res.kcrity = st.kcrity;
  res.kcritz = st.kcritz;
  res.lambday = st.lambday;
  res.lambdaz = st.lambdaz;
  res.lambdaRelMy = st.lambdaRelMy;
  res.lambdaRelMz = st.lambdaRelMz;
  res.kMod = kmod;
  res.gammaM = gM;
  res.fmd = fmd;
  res.fvd = fvd;
  res.iArt = art;
  res.sText = GetNormText("EC5Spann", 0);
  res.sHinweis.Empty();
  return art;
}

// Order matters: section values, design strengths, stress check, glulam check, shear, stability,
// deflection, then the result and the governing records. Each group of divisors is tested before
// its first use, and a failed test ends the check through NichtNachweisbar.
int C1BemessungEC5::CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand)
{
  const double b = GetBNachweis(bBrand);
  const double h = GetHNachweis(bBrand);
  if (bBrand && (b < 0.01 || h < 0.01))
    return NichtNachweisbar(res, "Restquerschnitt im Brandfall zu klein", true);
  const double A = GetANachweis(bBrand);
  const double Wy = GetWNachweis(1, bBrand);
  const double Wz = GetWNachweis(2, bBrand);
  if (A <= 0.0 || Wy <= 0.0 || Wz <= 0.0)
    return NichtNachweisbar(res, "Querschnittswerte fehlen, Nachweis nicht möglich", bBrand);

  double My = in.My, Mz = in.Mz;
  const double N = in.N;
  // A / 1.5 yields the parabolic peak 1.5 Q / A of a rectangle; km = 0.7 reduces the secondary
  // bending term under biaxial bending.
  double Av = A / 1.5, km = 0.7;
  if (m_Quer.iQuer == 2) {
    // A round section has no preferred axis, so both moments merge into one resultant, which is
    // never negative. The area 0.75 A gives the peak 4/3 Q / A, and km = 1 allows no reduction.
    My = std::sqrt(My * My + Mz * Mz);
    Mz = 0.0;
    Av = 0.75 * A;
    km = 1.0;
  }

  // size factors (EN 1995-1-1 3.2(3), 3.3(3)); tension takes the largest dimension
  const int art = GetHolzArt();
  // Factors stay 1 above the reference size, 15 cm for solid timber and 60 cm for glulam. A solid
  // depth of 10 cm gives (15 / 10)^0.2 = 1.084; a glulam depth of 40 cm gives (60 / 40)^0.1 =
  // 1.041.
  double khy = 1.0, khz = 1.0, kht = 1.0;
  if ((art == 1 || art == 3) && m_Mate.rhok <= 700.0) {
    if (h <= 15.0 && h > 0.0)
      khy = std::min(std::pow(15.0 / h, 0.2), 1.3);
    if (b <= 15.0 && b > 0.0)
      khz = std::min(std::pow(15.0 / b, 0.2), 1.3);
    const double d = std::max(b, h);
    if (d <= 15.0 && d > 0.0)
      kht = std::min(std::pow(15.0 / d, 0.2), 1.3);
  } else if (art == 2) {
    if (h <= 60.0 && h > 0.0)
      khy = std::min(std::pow(60.0 / h, 0.1), 1.1);
    khz = 1.2;
    const double d = std::max(b, h);
    if (d <= 60.0 && d > 0.0)
      kht = std::min(std::pow(60.0 / d, 0.1), 1.1);
  }

  double gM = in.iNachweisArt == 2 ? m_Mate.gamma_ma : m_Mate.gamma_mg;
  // Both tables are read even in fire, so a service class without a value throws C1Exception there
  // too, although the results are then overwritten.
  double kmod = Calc_kMod(in.Nutzungsklasse, in.KLED, art, KurzFlag(in));
  double kdef = Calc_kDef(in.Nutzungsklasse, in.KLED, art);
  // In fire the reduction comes from the GetKmodFi factors below instead, and kdef = 0 keeps GetKc
  // from lowering the stiffness for creep.
  if (bBrand) {
    gM = 1.0;
    kmod = 1.0;
    kdef = 0.0;
  }
  if (gM <= 0.0)
    return NichtNachweisbar(res, "Teilsicherheitsbeiwert fehlt, Nachweis nicht möglich", bBrand);
  // The 0.1 converts N/mm² to kN/cm²: fmk 24 with kmod 0.8 and gM 1.3 becomes 24 * 0.1 * 0.8 / 1.3
  // = 1.477 kN/cm².
  const double k = 0.1 * kmod / gM;
  const double kfm = GetKmodFiBiegung(bBrand), kfc = GetKmodFiDruck(bBrand);
  const double kft = GetKmodFiZugfest(bBrand), kfv = GetKmodFiSchub(bBrand);
  const double fmyd = kfm * m_Mate.fmk * khy * k;
  const double fmzd = kfm * m_Mate.fmk * khz * k;
  const double fc0d = kfc * m_Mate.fc0k * k;
  const double ft0d = kft * m_Mate.ft0k * kht * k;
  const double fc90d = kfc * m_Mate.fc90k * k;
  const double ft90d = kft * m_Mate.ft90k * kht * k;
  const double fvd = kfv * m_Mate.fvk * k * m_Mate.kv;
  const double Ed = GetKmodFiZug(bBrand) * m_Mate.E0 * k;
  // These strengths are divisors below. The shear strength is missing here because CalcSchub tests
  // it itself.
  if (fmyd <= 0.0 || fmzd <= 0.0 || fc0d <= 0.0 || ft0d <= 0.0 || Ed < 0.0)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            bBrand);

  // stresses, kN/cm²
  const double sN = std::fabs(N) / A;
  double sPlus = 100.0 * My / Wy, sMinus = -100.0 * My / Wy;
  // For a composite section the two edge distances e and d - e from the shared axis replace the
  // modulus Wy, so the edge stresses may differ in size.
  if (m_Quer.zVerbund > 0.001 && m_Quer.IyVerbund > 0.0) {
    const double e = m_Quer.zVerbund - m_Quer.hz;
    const double d = m_Quer.iQuer == 1 ? m_Quer.W(2) : m_Quer.W(1);
    sMinus = -100.0 * My * e / m_Quer.IyVerbund;
    sPlus = 100.0 * My * (d - e) / m_Quer.IyVerbund;
  }
  const double alpha = m_Quer.delta - m_Quer.beta;
  const double tanA = std::tan(alpha * 3.14159 / 180.0);
  // With an angle of 10 degrees the factor is 1 + 4 * 0.1763² = 1.124.
  if (m_Quer.bVerH)
    sPlus *= 1.0 + 4.0 * tanA * tanA;
  const double smy = std::max(std::fabs(sPlus), std::fabs(sMinus));
  const double smz = 100.0 * std::fabs(Mz) / Wz;
  res.Spannung = smy + sN + smz;

  // tapered edge (the upper edge): compression under a positive moment, tension under a
  // negative one (EN 1995-1-1 eq. 6.39 and 6.40)
  double kmat = 1.0, kmac = 1.0;
  if (m_Quer.bVerH) {
    kmat = GetKmAlphaZ(alpha, fmyd, ft90d, fvd);
    kmac = GetKmAlphaD(alpha, fmyd, fc90d, fvd);
  }
  // The sign of My selects the taper factor; with My = 0 the choice has no effect because the
  // bending stress is 0.
  const double fEff = My > 0.0 ? kmac * fmyd : kmat * fmyd;
  if (fEff <= 0.0 || fmzd <= 0.0)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            bBrand);

  double etaS = 0.0;
  if (N < -0.01) {
    if (std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) {
      etaS = sN / fc0d;
    } else {
      // eq. 6.19/6.20 never below eq. 6.2: under a small moment the squared compression term
      // alone would fall below σc / fc,0,d
      const double q = (sN / fc0d) * (sN / fc0d);
      // With σc / fc,0,d = 0.5 and a bending utilisation of 0.1 about y, the squared form gives
      // only 0.25 + 0.1 = 0.35, so the floor of 0.5 governs.
      etaS = std::max({sN / fc0d, q + km * smy / fEff + smz / fmzd,
                       q + smy / fEff + km * smz / fmzd});
    }
  } else {
    // Axial forces within 0.01 kN of zero are ignored here; tension enters linearly, not squared
    // as compression does.
    const double p = N > 0.01 ? sN / ft0d : 0.0;
    etaS = std::max(p + km * smy / fEff + smz / fmzd, p + smy / fEff + km * smz / fmzd);
  }
  // CalcBemessungswerte receives the stress utilisation through res, so it must be stored before
  // the call and read back afterwards.
  res.AusnSpann = etaS;
  res.iArt = 0;
  const int glulam = CalcBemessungswerte(in, res, bBrand);
  if (glulam == 99)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            bBrand);
  etaS = res.AusnSpann;

  double etaT = CalcSchub(in, fvd, Av, bBrand);

  // stability
  const int nkl = in.Nutzungsklasse, kled = in.KLED;
  // Slendernesses are computed before the switches below, so the result shows them even where kc
  // is reset to 1. A buckling length of 0 gives slenderness 0 and kc = 1.
  const double ly = GetLambda(1, in.sky, kled, bBrand);
  const double lz = GetLambda(2, in.skz, kled, bBrand);
  double kcy = GetKc(1, ly, nkl, kled, kdef, in.dAnteilG, bBrand);
  double kcz = GetKc(2, lz, nkl, kled, kdef, in.dAnteilG, bBrand);
  const double lrmy = GetLambdaRelMLef(1, GetKippLaengeNachweis(1, in, bBrand), bBrand);
  const double lrmz = GetLambdaRelMLef(2, GetKippLaengeNachweis(2, in, bBrand), bBrand);
  double kcrity = std::fabs(My) < 0.1 ? 1.0 : GetKcrit(lrmy);
  double kcritz = std::fabs(Mz) < 0.1 ? 1.0 : GetKcrit(lrmz);
  // A support suppresses flexural buckling only; kcrit keeps its value there unless its own switch
  // is off.
  if (m_iMitKnicken == 0 || in.iAuflager != 0)
    kcy = kcz = 1.0;
  if (m_iMitKippen == 0)
    kcrity = kcritz = 1.0;

  // Members in bending and compression (EN 1995-1-1 6.3.2(3)): where flexural buckling applies
  // (kc < 1 about an axis) eq. 6.23 and 6.24; at a support or for a stocky member (kc = 1 both
  // ways) the cross-section check (6.2 without moment, else 6.19 and 6.20). Where lateral-torsional
  // buckling applies (kcrit < 1 about the axis of the moment), the form of 6.33 and 6.35
  // (6.3.3(6), with kc,z under My) is added to them, it never replaces them; with kcrit = 1 there
  // is no lateral-torsional buckling and 6.35 does not apply. The bending strengths carry the
  // size factor (3.2(3)).
  const double sc = N <= 0.0 ? sN : 0.0;
  // Tension leaves sc at 0, so it never relieves the bending terms of the stability check.
  const bool druck = N < -0.01;
  const bool hasY = std::fabs(My) > 0.01, hasZ = std::fabs(Mz) > 0.01;
  double etaKnick = 0.0;
  if (druck && (m_iMitKnicken != 0 || m_iMitKippen != 0)) {
    if (kcy < 1.0 || kcz < 1.0) {
      // With sc / fc0d = 0.2, kcy 0.8, kcz 0.5 and a y bending utilisation of 0.4, the lines give
      // 0.65 and 0.2 / 0.5 + 0.7 * 0.4 = 0.68: the weak axis governs. The strengths omit the taper
      // factors.
      etaKnick = std::max(sc / (kcy * fc0d) + smy / fmyd + km * smz / fmzd,
                          sc / (kcz * fc0d) + km * smy / fmyd + smz / fmzd);
    } else if (std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) {
      etaKnick = sc / fc0d;
    } else {
      const double q = (sc / fc0d) * (sc / fc0d);
      etaKnick = std::max({sc / fc0d, q + smy / fmyd + km * smz / fmzd,
                           q + km * smy / fmyd + smz / fmzd});
    }
  }
  double etaKipp = 0.0;
  const bool kippY = hasY && kcrity < 1.0, kippZ = hasZ && kcritz < 1.0;
  if (m_iMitKippen != 0 && (kippY || kippZ)) {
    // A y bending utilisation of 0.5 with kcrity 0.8 gives my = 0.625. Without compression that is
    // the result; with a compression term of 0.4 it becomes 0.4 + 0.625² = 0.791.
    const double my = smy / (kcrity * fmyd), mz = smz / (kcritz * fmzd);
    if (hasY && hasZ)
      etaKipp = std::max(sc / (kcy * fc0d) + my + (smz / fmzd) * (smz / fmzd),
                         sc / (kcz * fc0d) + my * my + smz / fmzd);
    else if (druck)
      etaKipp = hasY ? sc / (kcz * fc0d) + my * my : sc / (kcy * fc0d) + mz * mz;
    else
      etaKipp = hasY ? my : mz;
  }
  const double etaStab = std::max(etaKnick, etaKipp);

  // This call also offers its value to the governing deflection record, so it is more than a
  // query.
  double etaW = SpannEDubi(in);
  // Must run before the records are filled, since it zeroes the utilisations of switched-off
  // checks in place. The bending strength handed over includes the taper factor.
  const int art1 = ErgebnisEintragen(res, etaS, etaStab, etaT, etaW,
                                     {kcy, kcz, kcrity, kcritz, ly, lz, lrmy, lrmz}, kmod, gM,
                                     fEff, fvd);

  if (!bBrand) {
    const SExtremStelle s{N, My, Mz, etaS, etaStab, etaT, etaW,
                          Schlankheit(in.sky, m_Quer.Iy, m_Quer.A),
                          Schlankheit(in.skz, m_Quer.Iz, m_Quer.A), std::max(lrmy, lrmz)};
    ExtremeErfassen(s, in, kmod, kcy, kcz, kcrity, kcritz, true);
  }
  return art1;
}

// Each record is replaced on its own utilisation, so the stress, stability, shear and deflection
// records may come from different positions.
void C1BemessungEC5::ExtremeErfassen(const SExtremStelle& s, const SNachweisInput& in,
                                     double kmod, double kcy, double kcz, double kcrity,
                                     double kcritz, bool bMxSpann)
{
  auto fill = [&](SHolzExtrem& r) {
    ExtremFuellen(r, s);
    r.KLED = in.KLED;
    r.kMod = kmod;
  };
  if (ExtremErsetzen(m_ExtremSpann, s.etaS, m_ExtremSpann.AusnSpann)) {
    fill(m_ExtremSpann);
    if (bMxSpann)
      m_ExtremSpann.Mx = in.Mx;
  }
  if (ExtremErsetzen(m_ExtremStabi, s.etaStab, m_ExtremStabi.AusnStabi)) {
    fill(m_ExtremStabi);
    m_ExtremStabi.Mx = in.Mx;
    m_ExtremStabi.kcy = kcy;
    m_ExtremStabi.kcz = kcz;
    m_ExtremStabi.kcrity = kcrity;
    m_ExtremStabi.kcritz = kcritz;
  }
  if (ExtremSchubErsetzen(s.etaT, in)) {
    m_ExtremSchub.Mx = in.Mx;
    m_ExtremSchub.KLED = in.KLED;
    m_ExtremSchub.kMod = kmod;
  }
  ExtremDubiErsetzen(s.etaW, in);
}

// Takes the larger deflection ratio of the two directions, not their resultant. A limit of 0
// switches a direction off; -0.012 against 0.02 gives 0.6, as the sign is dropped at the end.
double C1BemessungEC5::SpannEDubi(SNachweisInput& in)
{
  // the stiffness of the checked section as the analysis holds it: every part of a built-up
  // section counts, as in the analysis's second moment
  const double iy = GetINachweis(1, false), iz = GetINachweis(2, false);
  double ez = in.wzZul > 1e-6 ? in.wz / in.wzZul : 0.0;
  double ey = in.wyZul > 1e-6 ? in.wy / in.wyZul : 0.0;
  if (m_Quer.Nachweis != 1) {
    // Deflection is inversely proportional to the second moment, so the ratio is rescaled from the
    // value in the input to the checked section: 0.8 with Iyw 6000 and iy 8000 becomes 0.6.
    // Without a second moment it stays unscaled.
    ez = iy > 0.0 ? in.Iyw * ez / iy : ez;
    ey = iz > 0.0 ? in.Izw * ey / iz : ey;
  }
  const double eta = std::max(std::fabs(ez), std::fabs(ey));
  ExtremDubiErsetzen(eta, in);
  return eta;
}
