/*
 * Supplies the factors of the limit-state timber design: table values for modification and creep,
 * strength reductions in fire, edge and depth factors of glulam, the slenderness for
 * lateral-torsional buckling, and a support pressure check. Material values come from m_Mate and
 * section values from m_Quer, so both must be filled before a check runs. The kind found by
 * GetHolzArt steers the modification factor, the fire factor and the shear modulus.
 */
#include "C1BemessungDIN1052_1.h"

#include "C1Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
constexpr double kPi = 3.14159;
}

// Runs after the base-class constructor, so these values replace any set there.
void C1BemessungDIN1052_1::Init()
{
  m_iBemessungsart = 9;
  m_iLaendercode = 0;
  Bemetyp = 9;
  m_nWerte = 81;
  m_iMitSpannung = 1;
  m_iMitKnicken = 0;
  m_iMitKippen = 0;
  m_iMitZusatz = 0;
}

C1BemessungDIN1052_1::C1BemessungDIN1052_1()
{
  Init();
  m_Mate.gamma_mg = 1.0;
  m_Mate.gamma_ma = 1.0;
}

C1BemessungDIN1052_1::C1BemessungDIN1052_1(const MateHolz& mate)
{
  Init();
  m_Mate = mate;
}

C1BemessungDIN1052_1::~C1BemessungDIN1052_1() = default;

// Service class picks the row and load duration the column. Class 2, duration 3 and kind 6 give
// 0.55; class 3 with kind 6 has no row, so row stays null and the call throws.
double C1BemessungDIN1052_1::Calc_kMod(int nkl, int kled, int art)
{
  static const double osb1[5] = {0.4, 0.5, 0.7, 0.9, 1.1};
  static const double osb2[5] = {0.3, 0.4, 0.55, 0.7, 0.9};
  static const double h12[5] = {0.6, 0.7, 0.8, 0.9, 1.1};
  static const double h3[5] = {0.5, 0.55, 0.65, 0.7, 0.9};
  const double* row = nullptr;
  if (kled >= 1 && kled <= 5) {
    if (art >= 5 && art <= 7)
      row = nkl == 1 ? osb1 : (nkl == 2 ? osb2 : nullptr);
    else
      row = (nkl == 1 || nkl == 2) ? h12 : (nkl == 3 ? h3 : nullptr);
  }
  if (!row)
    throw C1Exception("C1BemessungDIN1052_1::Calc_kMod:  kMod kann nicht ermittelt werden");
  return row[kled - 1];
}

double C1BemessungDIN1052_1::Calc_kDef(int nkl, int, int art)
{
  if (nkl >= 1 && nkl <= 3) {
    if (art == 4) {
      static const double v[3] = {0.8, 1.0, 2.5};
      return v[nkl - 1];
    }
    if (art >= 5 && art <= 7) {
      // Kinds 5 to 7 have no value for class 3 and drop through to the throw.
      if (nkl <= 2)
        return nkl == 1 ? 1.5 : 2.25;
    } else {
      static const double v[3] = {0.6, 0.8, 2.0};
      return v[nkl - 1];
    }
  }
  throw C1Exception("C1BemessungDIN1052_1::Calc_kDef:  kDef kann nicht ermittelt werden");
}

int C1BemessungDIN1052_1::GetHolzArt()
{
  // A result of 0 means the short code was not recognised, and the name decides instead.
  if (const int art = HolzArtNachKuerzel(m_Mate.Art, true))
    return art;
  if (m_Mate.Name.Left(2) == "GL")
    return 2;
  if (m_Mate.Name.Left(2) == "LH")
    return 3;
  return 1;
}

// ---- fire factors ------------------------------------------------------------------------------

double C1BemessungDIN1052_1::GetKfi(bool bBrand)
{
  if (!bBrand)
    return 1.0;
  return GetHolzArt() == 2 ? 1.15 : 1.25;
}

double C1BemessungDIN1052_1::GetKmodFiZug(bool bBrand)
{
  if (!bBrand || m_Brand.modus == 0)
    return 1.0;
  // DIN 4102-22: 1 − p/Ar / 333 for tension and stiffness
  return std::min(GetKfi(true) * (1.0 - 0.003003003003003003 * GetPdurchAr()), 1.0);
}

double C1BemessungDIN1052_1::GetKmodFiSchubmodul(bool bBrand)
{
  return GetKmodFiZug(bBrand);
}

double C1BemessungDIN1052_1::GetKmodFiBiegung(bool bBrand)
{
  if (!bBrand || m_Brand.modus == 0)
    return 1.0;
  // The slope is 1/225, so with kfi 1.25 the reduction starts at a p/Ar of 45, and in compression,
  // with 1/125, at 25.
  return std::min(GetKfi(true) * (1.0 - 0.0044444444444444444 * GetPdurchAr()), 1.0);
}

double C1BemessungDIN1052_1::GetKmodFiDruck(bool bBrand)
{
  if (!bBrand || m_Brand.modus == 0)
    return 1.0;
  return std::min(GetKfi(true) * (1.0 - 0.008 * GetPdurchAr()), 1.0);
}

double C1BemessungDIN1052_1::GetKmodFiZugfest(bool bBrand)
{
  return GetKmodFiZug(bBrand);
}

double C1BemessungDIN1052_1::GetKmodFiSchub(bool bBrand)
{
  return GetKmodFiBiegung(bBrand);
}

// ---- glulam factors ----------------------------------------------------------------------------

double C1BemessungDIN1052_1::GetKmAlphaZ(double alpha, double fm, double ft90, double fv)
{
  const double a = alpha * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  if (s == 0.0)
    return 1.0;
  // A missing strength gives 0, which the caller turns into a failed check; an uncut edge has
  // already returned 1 without needing these strengths.
  if (fv <= 0.0 || ft90 <= 0.0)
    return 0.0;
  const double x = fm / fv * s * c, y = fm / ft90 * s * s;
  return 1.0 / std::sqrt(c * c * c * c + x * x + y * y);
}

double C1BemessungDIN1052_1::GetKmAlphaD(double alpha, double fm, double fc90, double fv)
{
  const double a = alpha * kPi / 180.0;
  const double c = std::cos(a), s = std::sin(a);
  if (s == 0.0)
    return 1.0;
  if (fv <= 0.0 || fc90 <= 0.0)
    return 0.0;
  // Shear counts half as much as on the tension edge: 10 degrees, fm 24, fv 2 and fc90 2.5 give
  // about 0.69.
  const double x = fm / (2.0 * fv) * s * c, y = fm / fc90 * s * s;
  return 1.0 / std::sqrt(c * c * c * c + x * x + y * y);
}

double C1BemessungDIN1052_1::GetKdisDIN(bool bSattel, bool bGekruemmt, double d) const
{
  // Depth lowers the factor from 60 cm on: at 120 cm it is 0.81, times 1.3 for bSattel, or 1.06.
  // If both flags are set, bSattel decides.
  const double f = std::pow(60.0 / std::max(60.0, d), 0.3);
  if (bSattel)
    return f * 1.3;
  if (bGekruemmt)
    return f * 1.15;
  return 1.0;
}

// ---- lateral-torsional buckling ----------------------------------------------------------------

double C1BemessungDIN1052_1::GetLambdaRelM(int axis, double l, int typ, double L, bool bBrand)
{
  const double lef = GetKippLaengeEff(l, typ, L);
  if (lef <= 0.0)
    return 0.0;
  const double E = GetKmodFiZug(bBrand) * m_Mate.Wert(8) * 0.1;
  double G = GetKmodFiSchubmodul(bBrand) * m_Mate.Wert(10) * 0.1;
  if (GetHolzArt() == 2)
    G *= 1.4;
  const double fm = GetKmodFiBiegung(bBrand) * m_Mate.Wert(1) * 0.1;
  if (E <= 0.0 || G <= 0.0)
    return 0.0;
  const double ratio = std::sqrt(fm / std::sqrt(E * G));
  const double hN = GetHNachweis(bBrand), bN = GetBNachweis(bBrand);
  // For a rectangle W / sqrt(Iz * It) shortens to h / b², with It taken as h * b³ / 3. The larger
  // side serves as h for both axes.
  if (m_Quer.iQuer == 1) {
    const double phi = m_Quer.al * 3.1415 / 180.0;
    const double b = std::cos(phi) * std::min(hN, bN);
    const double h = std::cos(phi) * std::max(hN, bN);
    if (b <= 0.0)
      return 0.0;
    return std::sqrt(lef * h / (kPi * b * b)) * ratio;
  }
  // Bending about one axis buckles sideways about the other, hence the swapped index.
  const double Iz = GetINachweis(axis == 1 ? 2 : 1, bBrand);
  const double It = GetItNachweis(bBrand);
  const double W = GetWNachweis(axis, bBrand);
  if (Iz * It <= 0.0)
    return 0.0;
  return std::sqrt(lef * W / (kPi * std::sqrt(Iz * It))) * ratio;
}

int C1BemessungDIN1052_1::CalcAuflagerpressung(double F, double ue, int nkl, int kled,
                                               double& ausn)
{
  const double h = m_Quer.GetH();
  // Load spreads by at most 3 cm at both ends: h 20 and ue 5 give a length of 26 cm.
  ue = std::min({ue, 3.0, h});
  const double area = m_Quer.GetB() * (h + 2.0 * ue);
  const int art = GetHolzArt();
  const double kc90 = art == 1 ? 1.25 : (art == 2 ? 1.5 : 1.0);
  const double kmod = Calc_kMod(nkl, kled, art);
  const double f = kmod * 0.1 * m_Mate.Wert(5) / m_Mate.Wert(13) * kc90;
  ausn = (area > 0.0 && f > 0.0) ? std::fabs(F) / area / f : 999.0;
  return 1;
}
