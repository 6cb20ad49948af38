#include "C1BemessungEC5.h"

#include "C1Exception.h"

#include <algorithm>
#include <cmath>

C1BemessungEC5::C1BemessungEC5() : C1BemessungHolz(3)
{
  Bemetyp = 3;
  m_nWerte = 81;
  m_iLaendercode = 0;
  m_iMitSpannung = 1;
  m_iMitKnicken = 0;
  m_iMitKippen = 0;
  m_iMitZusatz = 0;
}

C1BemessungEC5::C1BemessungEC5(const MateHolz& mate) : C1BemessungEC5()
{
  m_Mate = mate;
}

C1BemessungEC5::~C1BemessungEC5() = default;

int C1BemessungEC5::SetMate(const MateHolz& mate)
{
  m_Mate = mate;
  m_dWichte = mate.gamma;
  return 1;
}

void C1BemessungEC5::GetMate(MateHolz& out, bool) const
{
  out = m_Mate;
}

int C1BemessungEC5::GetQuer(C1Quer& out, bool) const
{
  out = m_Quer;
  return 1;
}

double C1BemessungEC5::GetE()
{
  return m_Mate.E0 * GetKmodFiZug(false);
}

double C1BemessungEC5::GetWichte()
{
  return m_Mate.gamma;
}

// EN 1995-1-1 Table 3.1. Kinds: 1 solid softwood, 2 glulam, 3 solid hardwood, 4 LVL and
// veneer panels, 5 OSB/2, 6 OSB/3, 7 OSB/4. The short-term flag picks the German annex value
// of the combined class "kurz/sehr kurz" for KLED 4.
double C1BemessungEC5::Calc_kMod(int nkl, int kled, int art, int kurz)
{
  static const double solid12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  static const double solid3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  static const double osb2_1[5] = {0.3, 0.45, 0.65, 0.85, 1.1};
  static const double osb34_1[5] = {0.4, 0.5, 0.7, 0.9, 1.1};
  static const double osb34_2[5] = {0.3, 0.4, 0.55, 0.7, 0.9};
  const double* row = nullptr;
  double kurzWert = 0.0;
  if (kled >= 1 && kled <= 5) {
    if (art == 5) {
      if (nkl == 1) {
        row = osb2_1;
        kurzWert = 0.975;
      }
    } else if (art == 6 || art == 7) {
      if (nkl == 1) {
        row = osb34_1;
        kurzWert = 1.0;
      } else if (nkl == 2) {
        row = osb34_2;
        kurzWert = 0.8;
      }
    } else {
      if (nkl == 1 || nkl == 2) {
        row = solid12;
        kurzWert = 1.0;
      } else if (nkl == 3) {
        row = solid3;
        kurzWert = 0.8;
      }
    }
  }
  if (!row)
    throw C1Exception("C1BemessungEC5::Calc_kMod:  kMod kann nicht ermittelt werden");
  if (kled == 4 && kurz)
    return kurzWert;
  return row[kled - 1];
}

// EN 1995-1-1 Table 3.2 (the load-duration class does not enter).
double C1BemessungEC5::Calc_kDef(int nkl, int, int art)
{
  if (art == 4) {
    static const double v[3] = {0.8, 1.0, 2.5};
    if (nkl >= 1 && nkl <= 3)
      return v[nkl - 1];
  } else if (art == 5) {
    // OSB/2 only in service class 1
    if (nkl == 1)
      return 2.25;
  } else if (art == 6 || art == 7) {
    static const double v[2] = {1.5, 2.25};
    if (nkl >= 1 && nkl <= 2)
      return v[nkl - 1];
  } else {
    static const double v[3] = {0.6, 0.8, 2.0};
    if (nkl >= 1 && nkl <= 3)
      return v[nkl - 1];
  }
  throw C1Exception("C1BemessungEC5::Calc_kDef:  kDef kann nicht ermittelt werden");
}

int C1BemessungEC5::GetHolzArt()
{
  if (const int art = HolzArtNachKuerzel(m_Mate.Art, true))
    return art;
  return m_Mate.Name.Left(2) == "BH" ? 2 : 1;
}

int C1BemessungEC5::KurzFlag(const SNachweisInput& in) const
{
  return m_iLaendercode == 1 ? (in.bKurzSehrKurz ? 1 : 0) : 0;
}

// ---- section values of the check -------------------------------------------------------------

namespace
{
// charred faces of an exposure case: width faces, depth faces
void Faces(int seiten, int& nb, int& nh)
{
  static const int tb[8] = {0, 1, 0, 2, 1, 1, 2, 2};
  static const int th[8] = {1, 0, 2, 0, 1, 2, 1, 2};
  if (seiten >= 0 && seiten <= 7) {
    nb = tb[seiten];
    nh = th[seiten];
  } else {
    nb = nh = 0;
  }
}
}  // namespace

double C1BemessungEC5::GetBNachweis(bool bBrand)
{
  if (!bBrand)
    return m_Quer.GetB();
  int nb = 0, nh = 0;
  Faces(m_Brand.brandSeiten, nb, nh);
  if (m_Quer.iQuer == 2)
    nb = 2;
  return m_Quer.GetB() - GetDef(nb);
}

double C1BemessungEC5::GetHNachweis(bool bBrand)
{
  if (!bBrand)
    return m_Quer.GetH();
  if (m_Quer.GetH() <= 0.0)
    return 0.0;
  int nb = 0, nh = 0;
  Faces(m_Brand.brandSeiten, nb, nh);
  return m_Quer.GetH() - m_Quer.tKerbe - GetDef(nh);
}

double C1BemessungEC5::GetANachweis(bool bBrand)
{
  if (!bBrand)
    return m_Quer.A;
  const double b = GetBNachweis(true), h = GetHNachweis(true);
  return m_Quer.iQuer == 2 ? 0.7853981635 * b * b : b * h;
}

double C1BemessungEC5::GetINachweis(int axis, bool bBrand)
{
  const double b = GetBNachweis(bBrand), h = GetHNachweis(bBrand);
  if (m_Quer.iQuer == 2) {
    const double r = b / 2.0;
    return 0.7853981635 * r * r * r * r;
  }
  double i1 = 0.0, i2 = 0.0;
  DreheHauptwerte(m_Quer.al, b * h * h * h / 12.0, h * b * b * b / 12.0, i1, i2);
  // the parts of a built-up section count together, as in its area
  const double teile = (!bBrand && m_Quer.nTeile >= 2) ? 2.0 : 1.0;
  return teile * (axis == 1 ? i1 : i2);
}

double C1BemessungEC5::GetWNachweis(int axis, bool bBrand)
{
  if (!bBrand)
    return axis == 1 ? m_Quer.Wy : m_Quer.Wz;
  const double b = GetBNachweis(true), h = GetHNachweis(true);
  if (m_Quer.iQuer == 2) {
    const double r = b / 2.0;
    return 0.7853981635 * r * r * r;
  }
  return axis == 1 ? b * h * h / 6.0 : h * b * b / 6.0;
}

double C1BemessungEC5::GetItNachweis(bool bBrand)
{
  if (!bBrand)
    return m_Quer.Ix;
  const double b = GetBNachweis(true), h = GetHNachweis(true);
  if (m_Quer.iQuer == 2) {
    const double r = b / 2.0;
    return 3.141592654 * r * r * r * r / 2.0;
  }
  const double s = std::min(b, h), l = std::max(b, h);
  if (l <= 0.0)
    return 0.0;
  const double q = s / l;
  if (q <= 0.1)
    return 0.0;
  return s * s * s * l *
         ((((0.012301587 * q + 0.029206349) * q - 0.034670635) * q - 0.200170635) * q +
          0.3333333333333333) /
         3.0;
}

// ---- stability -------------------------------------------------------------------------------

double C1BemessungEC5::GetLambda(int axis, double sk, int, bool bBrand)
{
  if (axis != 1 && axis != 2)
    return 0.0;
  if (m_Quer.nTeile == 3) {
    const double b = m_Quer.W(1), a = m_Quer.aTeile;
    if (b > 0.0 && a / b > 3.0)
      throw C1Exception(
          "Knicknachweis beim 3-teiligen Querschnitt kann nicht durchgeführt werden, da a/h > 3");
    if (axis == 2)
      return 100.0 * sk * std::sqrt(12.0 / (3.0 * (b + a) * (b + a) + b * b));
  }
  const double A = GetANachweis(bBrand);
  const double I = GetINachweis(axis, bBrand);
  if (A <= 0.0 || I <= 0.0)
    return 0.0;
  return 100.0 * sk / std::sqrt(I / A);
}

// EN 1995-1-1 6.3.2; βc 0.2 for solid timber, 0.1 for glulam and LVL (eq. 6.29).
double C1BemessungEC5::GetKc(int, double lambda, int nkl, int, double kdef, double anteilG,
                             bool bBrand)
{
  const double f = (nkl > 1 && anteilG > 0.7) ? 1.0 / (1.0 + kdef) : 1.0;
  const double E = GetKmodFiZug(bBrand) * m_Mate.E0_05 * f;
  if (E <= 0.0)
    return 1.0;
  const double lrel = lambda / 3.14159 * std::sqrt(GetKmodFiDruck(bBrand) * m_Mate.fc0k / E);
  const int art = GetHolzArt();
  const double bc = (art == 1 || art == 3) ? 0.2 : 0.1;
  const double k = 0.5 * (1.0 + bc * (lrel - 0.3) + lrel * lrel);
  return std::min(1.0, 1.0 / (k + std::sqrt(k * k - lrel * lrel)));
}

double C1BemessungEC5::GetKippLaengeEff(double l1, int typ, double l2)
{
  l1 *= 100.0;
  l2 *= 100.0;
  if (l1 <= 0.001)
    l1 = l2;
  if (l1 <= 0.001)
    return 0.0;
  double a1 = 1.0;
  switch (typ) {
    case 1: a1 = 1.13; break;
    case 2: a1 = 2.05; break;
    case 3: a1 = 1.3; break;
    case 4: a1 = 2.05; break;
    default: a1 = 1.0;
  }
  // a length shorter than the span is taken without the moment factor
  if (l1 > 0.01 && l1 < 0.9 * l2)
    a1 = 1.0;
  return l1 / a1;
}

double C1BemessungEC5::GetKippLaengeEffTab61(double l1, int typ, double l2)
{
  // EN 1995-1-1 6.3.3(3), Table 6.1: lef = 0.9 l for a simply supported member (span type 1)
  // and 0.5 l for a cantilever (span type 2) under uniform load. The spans of continuous runs
  // (types 3 and 4), which the table does not give, keep their moment factors.
  if (typ != 1 && typ != 2)
    return GetKippLaengeEff(l1, typ, l2);
  l1 *= 100.0;
  l2 *= 100.0;
  if (l1 <= 0.001)
    l1 = l2;
  if (l1 <= 0.001)
    return 0.0;
  // a length shorter than the span is taken as it stands
  if (l1 > 0.01 && l1 < 0.9 * l2)
    return l1;
  return (typ == 1 ? 0.9 : 0.5) * l1;
}

double C1BemessungEC5::GetLambdaRelM(int axis, double l1, int typ, double l2, bool bBrand)
{
  return GetLambdaRelMLef(axis, GetKippLaengeEffTab61(l1, typ, l2), bBrand);
}

double C1BemessungEC5::GetKippLaengeNachweis(int axis, const SNachweisInput& in, bool bBrand)
{
  double lef = GetKippLaengeEffTab61(in.lKipp, in.iFeldTyp, in.lFeld);
  // EN 1995-1-1 6.3.3(3), note to Table 6.1: the table's lengths are for a load at the centroid;
  // a load on the compressed edge lengthens lef by 2 h. Loads on the top edge (a roof's) stand on
  // the compressed edge under a positive moment My. Under a negative one they act on the tension
  // edge, where the note allows 0.5 h less; that is not taken, on the safe side.
  if (lef > 0.0 && axis == 1 && in.iLastangriff == 1 && in.My > 0.0)
    lef += 2.0 * GetHNachweis(bBrand);
  return lef;
}

double C1BemessungEC5::GetLambdaRelMLef(int axis, double lef, bool bBrand)
{
  if (lef <= 0.0)
    return 0.0;
  const double E = 0.1 * GetKmodFiZug(bBrand) * m_Mate.E0_05;
  const double G = 0.1 * GetKmodFiSchubmodul(bBrand) * m_Mate.G_05;
  const double fm = 0.1 * GetKmodFiBiegung(bBrand) * m_Mate.fmk;
  if (E <= 0.0 || G <= 0.0)
    return 0.0;
  const double ratio = std::sqrt(fm / std::sqrt(E * G));
  if (m_Quer.iQuer == 2) {
    const double b = GetBNachweis(bBrand);
    const double rr = b / 2.0;
    const double I = 0.7853981635 * rr * rr * rr * rr;
    const double It = GetItNachweis(bBrand);
    const double W = GetWNachweis(axis, bBrand);
    if (I * It <= 0.0)
      return 0.0;
    return std::sqrt(lef * W / (3.14159 * std::sqrt(I * It))) * ratio;
  }
  const double b = GetBNachweis(bBrand), h = GetHNachweis(bBrand);
  const double s = std::min(b, h), l = std::max(b, h);
  const double c = std::cos(m_Quer.al * 3.14159 / 180.0);
  if (c * s <= 0.0)
    return 0.0;
  return std::sqrt(c * l * lef / (3.14159 * (c * s) * (c * s))) * ratio;
}

double GetKcrit(double l)
{
  if (l <= 0.75)
    return 1.0;
  if (l <= 1.4)
    return 1.56 - 0.75 * l;
  return 1.0 / (l * l);
}
