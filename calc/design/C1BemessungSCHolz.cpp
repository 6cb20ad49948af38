// Timber design after SIA 265: stress, shear, stability and deflection check of one position.
#include "C1BemessungSCHolz.h"

#include "C1Exception.h"
#include "timber_swiss_setup.h"

#include <algorithm>
#include <cmath>

C1BemessungSCHolz::C1BemessungSCHolz()
{
  SchweizerHolzEinrichten(*this, 23, 1.5);
}

// The common set-up runs first, so the material handed in replaces whatever m_Mate held after it.
C1BemessungSCHolz::C1BemessungSCHolz(const MateHolz& mate) : C1BemessungSCHolz()
{
  m_Mate = mate;
}

C1BemessungSCHolz::~C1BemessungSCHolz() = default;

// Classes outside 1 to 3 throw. CalcSpannungenSC calls this for each position it gets as far as
// stability, so a class of 0 ends there although GetFestigkeitsFaktor would accept it.
double C1BemessungSCHolz::Calc_kDef(int nkl, double)
{
  static const double v[3] = {0.6, 0.8, 2.0};
  if (nkl >= 1 && nkl <= 3)
    return v[nkl - 1];
  throw C1Exception("C1BemessungSCHolz::Calc_kDef:  kDef kann nicht ermittelt werden");
}

double C1BemessungSCHolz::GetNKLFaktor(int flag, int nkl)
{
  if (nkl == 2)
    return flag <= 0 ? 0.8 : 0.6;
  if (nkl >= 3)
    return flag > 0 ? 0.4 : 0.6;
  return 1.0;
}

double C1BemessungSCHolz::GetNKLFaktor2(int flag, int nkl)
{
  if (nkl == 2)
    return flag > 0 ? 0.4 : 0.9;
  if (nkl >= 3)
    return flag > 0 ? 0.3 : 0.75;
  return 1.0;
}

double C1BemessungSCHolz::GetFestigkeitsFaktor(int nkl)
{
  if (nkl >= 3)
    return 0.6;
  return nkl == 2 ? 0.8 : 1.0;
}

int C1BemessungSCHolz::CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta,
                                    int maxSchritte)
{
  return NachweisSchleife(
      in, res, eta, maxSchritte,
      [this](SNachweisInput& i, NachweisErgebnis& r) { return CalcSpannungenSC(i, r); });
}

// the modulus is reduced by creep from service class 2 whatever the share of permanent load
double C1BemessungSCHolz::GetKc(int, double lambda, int nkl, double, double kdef, int)
{
  // With kdef = 0.8 in class 2 the modulus falls to 1 / 1.8 = 0.56 of its value, which raises the
  // relative slenderness and lowers kc.
  const double f = nkl >= 2 ? 1.0 / (1.0 + kdef) : 1.0;
  const double E = m_Mate.E0_05 * f;
  if (E <= 0.0)
    return 1.0;
  const double lrel = lambda / 3.14159 * std::sqrt(m_Mate.fc0k / E);
  const int art = GetHolzArt();
  // Kinds 1 and 3 (NH and LH) get the larger imperfection factor, the other kinds 0.1.
  const double bc = (art == 1 || art == 3) ? 0.2 : 0.1;
  const double k = 0.5 * (1.0 + bc * (lrel - 0.3) + lrel * lrel);
  // Stocky members would exceed 1 without the cap: lrel = 0 with bc = 0.2 gives k = 0.47 and 1 /
  // 0.94 = 1.06. k stays above lrel, so the root is real.
  return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lrel * lrel)));
}

double C1BemessungSCHolz::GetLambdaRelM(int axis, double l1, int typ, double l2, double)
{
  // A result of 0 stands for no lateral buckling, here without an effective length and below
  // without stiffness or section values.
  const double lef = GetKippLaengeEff(l1, typ, l2);
  if (lef <= 0.0)
    return 0.0;
  const double E = 0.1 * m_Mate.E0_05, G = 0.1 * m_Mate.G_05;
  if (E <= 0.0 || G <= 0.0)
    return 0.0;
  const double ratio = std::sqrt(0.1 * m_Mate.fmk / std::sqrt(E * G));
  if (m_Quer.iQuer == 1) {
    const double c = std::cos(m_Quer.al * 3.1415 / 180.0);
    const double b = m_Quer.GetB(), h = m_Quer.GetH();
    if (c * b <= 0.0 || c * h <= 0.0)
      return 0.0;
    return std::sqrt(c * h * lef / (3.14159 * (c * b) * (c * b))) * ratio;
  }
  // lateral buckling out of the plane of bending: the second moment about the other axis
  const double I = GetINachweis(axis == 1 ? 2 : 1, false);
  const double W = axis == 1 ? m_Quer.Wy : m_Quer.Wz;
  if (I * m_Quer.Ix <= 0.0)
    return 0.0;
  return std::sqrt(lef * W / (3.14159 * std::sqrt(I * m_Quer.Ix))) * ratio;
}

int C1BemessungSCHolz::CalcSpannungenSC(SNachweisInput& in, NachweisErgebnis& res)
{
  const C1Quer& q = m_Quer;
  const double A = q.A, Wy = q.Wy, Wz = q.Wz;
  // These three are divisors below, so the check stops here before any stress is formed.
  if (A <= 0.0 || Wy <= 0.0 || Wz <= 0.0)
    return NichtNachweisbar(res, "Querschnittswerte fehlen, Nachweis nicht möglich", false);
  const double h = q.GetH() > 0.0 ? q.GetH() : q.ProfNr;
  const double b = q.GetB();

  double My = in.My, Mz = in.Mz;
  const double N = in.N;
  double Av = A / 1.5;
  // A circle has no preferred axis, so both moments merge into their resultant. Av is the area
  // divided by the peak factor of the shear stress: 1.5 for a rectangle, 4/3 for a circle.
  if (q.iQuer == 2) {
    My = std::sqrt(My * My + Mz * Mz);
    Mz = 0.0;
    Av = 0.75 * A;
  }

  // strengths, kN/cm²: characteristic values reduced for the service class, over γM; deep
  // glulam sections lose bending strength
  const double k = GetFestigkeitsFaktor(in.Nutzungsklasse);
  const double gM = in.iNachweisArt == 2 ? m_Mate.gamma_ma : m_Mate.gamma_mg;
  if (gM <= 0.0)
    return NichtNachweisbar(res, "Teilsicherheitsbeiwert fehlt, Nachweis nicht möglich", false);
  // The factor 0.1 turns N/mm² into kN/cm²; reduction and partial factor are the same for all four
  // strengths.
  const double s = 0.1 * k / gM;
  const double fc0d = s * m_Mate.fc0k;
  double fmd = s * m_Mate.fmk;
  const double ft0d = s * m_Mate.ft0k;
  const double fvd = s * m_Mate.fvk;
  // Depth in cm is brought to mm against 600 mm: h = 80 gives 0.75^0.1 = 0.97. Up to 60 cm nothing
  // is reduced.
  if (h > 60.0)
    fmd *= std::pow(600.0 / (10.0 * h), 0.1);
  if (fc0d <= 0.0 || fmd <= 0.0 || ft0d <= 0.0 || fvd <= 0.0)
    return NichtNachweisbar(res, "Bemessungsfestigkeit nicht positiv, Nachweis nicht möglich",
                            false);

  const double sN = std::fabs(N) / A;
  double sPlus = 100.0 * My / Wy, sMinus = -100.0 * My / Wy;
  // In a composite section the neutral axis is off the part's middle, so the edges lie at the
  // unequal distances e and d - e and the larger stress governs.
  if (q.zVerbund > 0.001 && q.IyVerbund > 0.0) {
    const double e = q.zVerbund - q.hz;
    const double d = q.iQuer == 1 ? q.W(2) : q.W(1);
    sMinus = -100.0 * My * e / q.IyVerbund;
    sPlus = 100.0 * My * (d - e) / q.IyVerbund;
  }
  const double smy = std::max(std::fabs(sPlus), std::fabs(sMinus));
  const double smz = 100.0 * std::fabs(Mz) / Wz;
  res.Spannung = smy + sN + smz;

  // bending with tension adds the tension ratio linearly (brittle failure); with compression
  // the ratio enters squared for its plastic reserve, alone it counts as it is
  const double eb = smy / fmd + smz / fmd;
  double etaS = eb;
  // Axial forces below 0.01 kN are ignored. With an axial ratio of 0.5 and a bending ratio of 0.4,
  // tension gives 0.9 but compression 0.25 + 0.4 = 0.65. Pure compression stays unsquared, since
  // 0.9 would otherwise shrink to 0.81.
  if (std::fabs(N) >= 0.01) {
    const double rc = sN / fc0d;
    if (N > 0.0)
      etaS = sN / ft0d + eb;
    else
      etaS = (std::fabs(My) < 0.001 && std::fabs(Mz) < 0.001) ? rc : rc * rc + eb;
  }

  double etaT = (std::fabs(in.Qy) + std::fabs(in.Qz)) / (fvd * Av);
  // Torsion adds linearly to shear. Without a torsion modulus the stress cannot be formed, so 999
  // marks the position as failed in shear.
  if (q.Wt > 0.0)
    etaT += 100.0 * std::fabs(in.Mx) / q.Wt / fvd;
  else if (std::fabs(in.Mx) > 1e-9)
    etaT = 999.0;

  const int nkl = in.Nutzungsklasse;
  const double kdef = Calc_kDef(nkl);
  const double ly = GetLambda(1, in.sky, in.KLED, false);
  const double lz = GetLambda(2, in.skz, in.KLED, false);
  double kcy = GetKc(1, ly, nkl, 0.0, kdef, 0);
  double kcz = GetKc(2, lz, nkl, 0.0, kdef, 0);
  const double lrmy = GetLambdaRelM(1, in.lKipp, in.iFeldTyp, in.lFeld, 0.0);
  const double lrmz = GetLambdaRelM(2, in.lKipp, in.iFeldTyp, in.lFeld, 0.0);
  // Moments under 0.1 kNm are too small to count for lateral buckling.
  double kcrity = std::fabs(My) < 0.1 ? 1.0 : GetKcrit(lrmy);
  double kcritz = std::fabs(Mz) < 0.1 ? 1.0 : GetKcrit(lrmz);
  // The secondary bending term is reduced only for rectangles up to h/b = 4: 10/20 takes 0.7, 6/28
  // with 4.67 takes 1.
  const double km = (q.iQuer == 1 && b > 0.0 && h / b <= 4.0) ? 0.7 : 1.0;
  // Positions at a support are checked without buckling reduction, even with the switch on.
  if (m_iMitKnicken == 0 || in.iAuflager != 0)
    kcy = kcz = 1.0;
  if (m_iMitKippen == 0)
    kcrity = kcritz = 1.0;

  // Tension does not drive buckling, so only compression enters. Each axis is checked in turn as
  // the main one, with km on the other axis's bending.
  const double sc = N <= 0.0 ? sN : 0.0;
  double etaStab = 0.0;
  if (m_iMitKnicken != 0 || m_iMitKippen != 0)
    etaStab = std::max(smy / (kcrity * fmd) + sc / (kcy * fc0d) + km * smz / fmd,
                       smz / (kcritz * fmd) + sc / (kcz * fc0d) + km * smy / fmd);

  // deflections of the analysis's section are scaled to the designed one in design mode
  double etaW = DurchbiegungsAusnutzung(in, q.Iy, q.Iz, q.Nachweis != 1);
  const int art = ErgebnisEintragen(res, etaS, etaStab, etaT, etaW,
                                    {kcy, kcz, kcrity, kcritz, ly, lz, lrmy, lrmz}, k, gM, fmd,
                                    fvd);

  // the governing values carry the strength factor as kmod and no load-duration class
  SNachweisInput stelle = in;
  // Changed on a copy, so the caller's load-duration class stays as it was.
  stelle.KLED = 1;
  const SExtremStelle st{N, My, Mz, etaS, etaStab, etaT, etaW, Schlankheit(in.sky, q.Iy, q.A),
                         Schlankheit(in.skz, q.Iz, q.A), std::max(lrmy, lrmz)};
  ExtremeErfassen(st, stelle, k, kcy, kcz, kcrity, kcritz, true);
  return art;
}

int C1BemessungSCHolz::CalcAuflagerpressung(double F, double, double ue, double, int nkl,
                                            double& eta)
{
  const char* place = "C1BemessungSCHolz::CalcAuflagerpressung";
  const double h = m_Quer.GetH();
  // The bearing length grows by the overhang on both sides, each at most 3 cm and at most h: width
  // 10, h = 20 and ue = 5 give u = 3 and Aef = 10 · 26 = 260 cm².
  const double u = std::min({ue, 3.0, h});
  const double Aef = m_Quer.GetB() * (h + 2.0 * u);
  ThrowIf(!(Aef > 0.0), "Auflagerfläche ist 0", place);
  const double f = nkl <= 1 ? 1.0 : nkl == 2 ? 0.6 : 0.4;
  const double gM = m_Mate.gamma_mg;
  // A missing partial factor yields 0 here, so it ends in the same message as a missing strength,
  // before the division by fc90d.
  const double fc90d = gM > 0.0 ? f * 0.1 * m_Mate.fc90k / gM : 0.0;
  ThrowIf(!(fc90d > 0.0), "Druckfestigkeit quer zur Faser fehlt", place);
  eta = (std::fabs(F) / Aef) / fc90d;
  return 1;
}
