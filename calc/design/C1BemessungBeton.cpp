// The concrete design object: construction, materials, settings, design strength and the
// section set-up.
#include "C1BemessungBeton.h"

#include "C1Exception.h"
#include "C1Ostrel.h"

#include <ulmar.h>

#include <algorithm>
#include <cmath>

namespace
{
// design code of the design run for a standard: EC 2 the Eurocode group, DIN 1045 the older and
// DIN 1045-1 the newer German group, SIA the Swiss group, standard 5 the fifth group
int CodeOfNorm(int iNorm)
{
  // Standards 0 and 6, like any number not listed, end in the default code 1.
  switch (iNorm) {
    case 1:
      return 4;
    case 3:
      return 7;
    case 4:
      return 11;
    case 5:
      return 21;
    default:
      return 1;
  }
}
}  // namespace

C1BemessungBeton::C1BemessungBeton()
{
  Bemetyp = CodeOfNorm(0);
  m_nWerte = 81;
}

C1BemessungBeton::C1BemessungBeton(int norm) : C1BemessungBeton()
{
  iNorm = norm;
  Bemetyp = CodeOfNorm(norm);
}

// Starts from the default state because Assign leaves out the cache of section checks and its
// counter; a copy therefore begins with an empty cache and a count of 0.
C1BemessungBeton::C1BemessungBeton(const C1BemessungBeton& other) : C1BemessungBeton()
{
  Assign(other);
}

C1BemessungBeton& C1BemessungBeton::operator=(const C1BemessungBeton& other)
{
  // Without this test std::copy in Assign would get a destination inside its own source range,
  // which it does not allow.
  if (this != &other)
    Assign(other);
  return *this;
}

C1BemessungBeton::~C1BemessungBeton() = default;

// Copies member by member for both the copy constructor and the assignment. A new member has to be
// added here, or copies silently lose it.
void C1BemessungBeton::Assign(const C1BemessungBeton& o)
{
  C1Bemessung::operator=(o);
  m_Beton = o.m_Beton;
  m_Biege = o.m_Biege;
  m_Schub = o.m_Schub;
  m_BiegeAllg = o.m_BiegeAllg;
  m_BiegeEinw = o.m_BiegeEinw;
  m_BiegeErg = o.m_BiegeErg;
  m_SchubAllg = o.m_SchubAllg;
  m_SchubVors = o.m_SchubVors;
  m_SchubErg = o.m_SchubErg;
  iBiegeArt = o.iBiegeArt;
  iNorm = o.iNorm;
  iNormVar = o.iNormVar;
  std::copy(o.iWahl, o.iWahl + 5, iWahl);
  iForm = o.iForm;
  nZulagey = o.nZulagey;
  nZulagez = o.nZulagez;
  AsI_AsEy = o.AsI_AsEy;
  AsI_AsEz = o.AsI_AsEz;
}

void C1BemessungBeton::Refuse(const char* text, const char* place) const
{
  throw C1Exception(text, place);
}

// Called before a field is read or stored, so a refused call leaves the object as it was.
void C1BemessungBeton::RefuseDIN1045(const char* place) const
{
  if (iNorm == 1)
    Refuse("Funktion für DIN 1045 (iNorm = 1) nicht zugelassen", place);
}

CString C1BemessungBeton::Translate(const char* text) const
{
  // The lookup is a static call; the pointer only decides whether to translate. Without it the
  // German text is returned unchanged.
  return m_pOstrel ? C1Ostrel::TranslateCtx("common", text, false) : CString(text);
}

void C1BemessungBeton::Distances(bool turned, double& d1, double& d2) const
{
  d1 = turned ? m_Quer.d1T : m_Quer.d1;
  d2 = turned ? m_Quer.d2T : m_Quer.d2;
}

int C1BemessungBeton::GetMate(MateBeton& beton, MateBetonstahl& biege,
                              MateBetonstahl& schub) const
{
  beton = m_Beton;
  biege = m_Biege;
  schub = m_Schub;
  return 1;
}

int C1BemessungBeton::SetMate(const MateBeton& beton, const MateBetonstahl& biege,
                              const MateBetonstahl& schub)
{
  m_Beton = beton;
  m_Biege = biege;
  m_Schub = schub;
  return 1;
}

double C1BemessungBeton::GetBeton_fctm() const
{
  RefuseDIN1045("C1BemessungBeton::GetBeton_fctm");
  return m_Beton.fctm;
}

int C1BemessungBeton::GetBiege_Dukt() const
{
  RefuseDIN1045("C1BemessungBeton::GetBiege_Dukt");
  return m_Biege.iDukt;
}

double C1BemessungBeton::GetBiege_Es() const
{
  RefuseDIN1045("C1BemessungBeton::GetBiege_Es");
  return m_Biege.Es;
}

// Picks the design strength by standard, concrete type and design situation; the special cases
// return early, so their order matters. In the plain case fck = 30 with a factor of 1.5 gives
// 0.85·30/1.5 = 17 N/mm².
double C1BemessungBeton::GetBeton_fcd(bool bAussergewoehnlich) const
{
  const double fck = m_Beton.fck;
  double g = bAussergewoehnlich ? m_Beton.gamma_ca : m_Beton.gamma_c;
  double a = bAussergewoehnlich ? 1.0 : 0.85;
  // Comes after the situation was evaluated, so type L takes 0.75 in the accidental case as well,
  // instead of 1.0.
  if (m_Beton.cArt == 'L' || m_Beton.cArt == 'l')
    a = 0.75;
  // SIA reduces by eta_fc instead of a, so it has to leave before a is used.
  if (iNorm == 4)
    return eta_fc(fck) * fck / g;
  // High strengths use a factor that grows with fck instead of the stored one: fck = 60 gives
  // 1.5/0.98 = 1.531 and, with a = 0.85, about 33.3 N/mm².
  if (iNorm == 3 && fck > 54.9)
    return a * fck / std::max(1.5, 1.5 / (1.1 - 0.002 * fck));
  // The stress state under EC 2 has its own reduction and fixed factors: fck = 30 with a = 0.85
  // gives 0.85·0.85·30/1.3 = 16.7 N/mm².
  if (iNorm == 6 && iBiegeArt == 2)
    return a * 0.85 * fck / (bAussergewoehnlich ? 1.1 : 1.3);
  return a * fck / g;
}

double C1BemessungBeton::eta_fc(double fck) const
{
  if (iNorm != 4)
    Refuse("Funktion ist nur für SIA (iNorm = 4) zugelassen", "C1BemessungBeton::eta_fc");
  // Up to fck = 30 the cap holds the factor at 1.0; above it falls, for fck = 50 to 0.6^0.333 =
  // 0.84.
  return std::min(1.0, std::pow(30.0 / fck, 0.333));
}

int C1BemessungBeton::SetiNorm(int i)
{
  iNorm = i;
  // Has to follow iNorm, since InitQuer decides by Bemetyp whether a section is set up at all.
  Bemetyp = CodeOfNorm(i);
  return 1;
}

int C1BemessungBeton::SetSchubVors(const SSchubVors& s)
{
  RefuseDIN1045("C1BemessungBeton::SetSchubVors");
  m_SchubVors = s;
  return 1;
}

namespace
{
void RefuseNewStandards(int iNorm, const char* place)
{
  if (iNorm == 6)
    throw C1Exception("Funktion für DIN EN 1992 nicht zugelassen", place);
  if (iNorm == 3)
    throw C1Exception("Funktion für DIN 1045-1 nicht zugelassen", place);
}

[[noreturn]] void RefuseAll(int iNorm, const char* place)
{
  throw C1Exception(iNorm == 6 ? "Funktion für DIN EN 1992 nicht zugelassen"
                               : "Funktion für DIN 1045-1 nicht zugelassen",
                    place);
}
}  // namespace

int C1BemessungBeton::SetiForm(int i)
{
  RefuseNewStandards(iNorm, "C1BemessungBeton::SetiForm");
  iForm = i;
  return 1;
}

int C1BemessungBeton::GetiForm() const
{
  RefuseNewStandards(iNorm, "C1BemessungBeton::GetiForm");
  return iForm;
}

// These four setters throw under every standard and store nothing. RefuseAll is marked noreturn,
// which is why the int functions need no return statement.
int C1BemessungBeton::SetAsI_AsEy(double) { RefuseAll(iNorm, "C1BemessungBeton::SetAsI_AsEy"); }
int C1BemessungBeton::SetAsI_AsEz(double) { RefuseAll(iNorm, "C1BemessungBeton::SetAsI_AsEz"); }
int C1BemessungBeton::SetnZulagey(int) { RefuseAll(iNorm, "C1BemessungBeton::SetnZulagey"); }
int C1BemessungBeton::SetnZulagez(int) { RefuseAll(iNorm, "C1BemessungBeton::SetnZulagez"); }

int C1BemessungBeton::SetQuer(const C1Quer& q)
{
  bool changed = q.iQuer != m_Quer.iQuer;
  const int n = std::min(m_nWerte, std::min(q.GetWerteSize(), m_Quer.GetWerteSize()));
  for (int i = 0; i < n && !changed; ++i)
    changed = q.W(i) != m_Quer.W(i);
  if (q.GetWerteSize() != m_Quer.GetWerteSize())
    changed = true;
  m_Quer = q;
  // the caller's section may come without its constants (area, second moments); the set-up
  // is cheap, so it also runs for an unchanged section rather than keep stale constants
  (void)changed;
  SetQuerschnitt();
  return 1;
}

int C1BemessungBeton::SetQuerWerte(int form, const double* w, double d1, double d2, double d1T,
                                   double d2T)
{
  // The array has to be long enough before the comparison and the exchange below index it up to
  // m_nWerte - 1.
  if (m_Quer.m_Werte.GetSize() < m_nWerte)
    m_Quer.m_Werte.SetSize(m_nWerte);
  // The comparison must run before the fields are overwritten. w starts at value 1, so w[0] is
  // compared with W(1).
  bool changed = form != m_Quer.iQuer;
  for (int i = 1; i < m_nWerte && !changed; ++i)
    changed = w[i - 1] != m_Quer.W(i);
  m_Quer.iQuer = form;
  m_Quer.d1 = d1;
  m_Quer.d2 = d2;
  m_Quer.d1T = d1T;
  m_Quer.d2T = d2T;
  m_Quer.Bemetyp = 1;
  // Mode 2 only reads from the array, so casting away const does not alter the caller's values.
  ExchangeQuerWerteD(const_cast<double*>(w), 2);
  if (changed)
    SetQuerschnitt();
  return 1;
}

int C1BemessungBeton::GetQuer(C1Quer& out) const
{
  out = m_Quer;
  return 1;
}

int C1BemessungBeton::GetQuerWerte(int& form, double* w, double& d1, double& d2, double& d1T,
                                   double& d2T) const
{
  form = m_Quer.iQuer;
  // Stops at the shorter of the two lengths; elements of w beyond that keep what the caller had in
  // them.
  for (int i = 1; i < m_nWerte && i < m_Quer.GetWerteSize(); ++i)
    w[i - 1] = m_Quer.W(i);
  d1 = m_Quer.d1;
  d2 = m_Quer.d2;
  d1T = m_Quer.d1T;
  d2T = m_Quer.d2T;
  return 1;
}

// Derives the section constants of m_Quer from its shape number and values. The library supplies
// area and Iy for a start, shapes 1, 2, 6 and 7 add or replace constants by closed formulas and
// build the name, and lower bounds at the end catch what stayed empty.
int C1BemessungBeton::SetQuerschnitt()
{
  C1Quer& q = m_Quer;
  // Values 0 to 9 are copied for the library below, so a shorter array is refused before the read.
  if (q.GetWerteSize() < 10)
    throw CInvalidArgException();
  double d1, d2;
  Distances(q.ProfAchse == 2, d1, d2);
  double w[10];
  for (int i = 0; i < 10; ++i)
    w[i] = q.W(i);
  // Of the nine results only o[3], o[4] and, for shape 2, o[7] are used; the zeros hold if the
  // library leaves one unset.
  double o[9] = {};
  ::CalcBEMEQUERX(q.iQuer, 0.0, w, &o[0], &o[1], &o[2], &o[3], &o[4], &o[5], &o[6], &o[7],
                  &o[8]);
  q.A = o[4];
  q.Iy = o[3];
  const double b = w[1], h = w[2];
  CString s;
  switch (q.iQuer) {
    case 1: {
      q.Wy = b * h * h / 6.0;
      q.Wz = h * b * b / 6.0;
      q.Iz = h * b * b * b / 12.0;
      const double m = std::max(b, h), n = std::min(b, h);
      // A side of zero would divide by zero; with r = 0 the first factor applies and Ix becomes 0,
      // which the lower bound then lifts.
      const double r = n > 0.0 ? m / n : 0.0;
      // A step table over the side ratio, without interpolation. For 30/50 the ratio 1.67 takes
      // 0.229, so Ix = 0.229·50·30³ = 309150.
      const double k = r < 1.25 ? 0.171 : r < 1.5 ? 0.196 : r < 2.0 ? 0.229 : r < 3.0 ? 0.263
                       : r < 4.0 ? 0.281 : r < 6.0 ? 0.299 : 0.313;
      q.Ix = k * m * n * n * n;
      s.Format("%s %d/%d", (const char*)Translate("Rechteck"), static_cast<int>(b),
               static_cast<int>(h));
      if (std::fabs(q.al) > 0.01) {
        CString a;
        a.Format("  alpha =%5.2lf", q.al);
        s += a;
      }
      CString t;
      t.Format(",  d1/d2 =%3.1f/%3.1f", d1, d2);
      s += t;
      break;
    }
    case 2: {
      q.Wy = o[7];
      s.Format("%s bo/do/bu/du=%d/%d/%d/%d  d1/d2=%3.1lf/%3.1lf",
               (const char*)Translate("Plattenbalken"), static_cast<int>(w[1]),
               static_cast<int>(w[2]), static_cast<int>(w[3]), static_cast<int>(w[4]), d1, d2);
      // Each part counts as a thin rectangle, length times thickness cubed: the wider one is thin
      // in height, the narrower one in width. For 100/20/30/40 this is 0.3333·(40·30³ + 100·20³) =
      // 626604.
      const bool firstWider = w[1] > w[3];
      const double wideB = std::max(w[1], w[3]), wideT = firstWider ? w[2] : w[4];
      const double narrowB = std::min(w[1], w[3]), narrowT = firstWider ? w[4] : w[2];
      q.Ix = 0.3333 * (narrowT * narrowB * narrowB * narrowB + wideB * wideT * wideT * wideT);
      break;
    }
    case 6: {
      // w[1] enters as the side of a regular hexagon, which makes sw the distance between opposite
      // sides: 20 gives 34.64 and an area of about 1039.
      const double sw = 2.0 * w[1] * 0.866;
      q.A = 0.866 * sw * sw;
      q.Iy = q.Iz = 0.06 * sw * sw * sw * sw;
      q.Wy = 0.12 * sw * sw * sw;
      q.Wz = 0.104 * sw * sw * sw;
      s.Format("%s d=%d,  d1=%3.1f", (const char*)Translate("6-Eck"), static_cast<int>(w[1]),
               d1);
      break;
    }
    case 7: {
      // w[1] is the diameter: 40 gives r = 20, an area of 1256.6 and Iy = 125664. Ix is twice Iy.
      const double r = w[1] / 2.0;
      q.A = 3.14159 * r * r;
      q.Iy = q.Iz = 0.7853975 * r * r * r * r;
      q.Wy = q.Wz = r > 0.0 ? q.Iy / r : 0.0;
      q.Ix = 1.570795 * r * r * r * r;
      s.Format("%s d=%d,  d1=%3.1f", (const char*)Translate("Kreis"), static_cast<int>(w[1]),
               d1);
      break;
    }
    default:
      break;
  }
  // Shapes without a case above build no text and keep the name they came with.
  if (!s.IsEmpty())
    q.Name = s;
  // These bounds keep area and second moments positive even for a section without usable
  // dimensions, so that later divisions do not meet a zero.
  if (q.A <= 0.1)
    q.A = 100.0;
  if (q.Iy <= 0.1)
    q.Iy = 1000.0;
  if (q.Iz <= 0.1)
    q.Iz = 1000.0;
  if (q.Ix <= 0.1)
    q.Ix = 1000.0;
  q.A2 = q.A;
  // Area in cm² to m², times 25 kN/m³: 30/50 has 1500 cm² and weighs 3.75 kN/m. The 25 is the same
  // value GetWichte returns, so both have to change together.
  q.gLaenge = q.A * 0.0001 * 25.0;
  return 0;
}

double C1BemessungBeton::CalcSTAHL_SPANNUNG(double eps, double fyd, double eps_yd) const
{
  // The leading :: selects the library function; without it the name would find this method, which
  // takes no standard.
  return ::CalcSTAHL_SPANNUNG(iNorm, eps, fyd, eps_yd);
}

double C1BemessungBeton::CalcDehnungSchwerAchse(int form, double A, const double* w, double My,
                                                int iZone, int iArt) const
{
  return ::CalcDehnungSchwerAchse(iNorm, form, A, w, My, iZone, iArt);
}

int C1BemessungBeton::CalcZUGFLAECHE_I(int form, const double* w, double My, int iZone,
                                       int iArt, double* pG, double* pWert, double* pA) const
{
  return ::CalcZUGFLAECHE_I(iNorm, form, w, My, iZone, iArt, pG, pWert, pA);
}

int C1BemessungBeton::CalcZWANG_TABELLE_LIM_DS(int iArt, int iKlasse, double* p1,
                                               double* p2) const
{
  // Besides the standard this call also passes on its variant iNormVar.
  return ::CalcZWANG_TABELLE_LIM_DS(iNorm, iArt, iKlasse, iNormVar, p1, p2);
}
