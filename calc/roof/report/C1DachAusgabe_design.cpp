// C1DachAusgabe: the deflections of the serviceability situations and the design chapter of the
// roof report: the code and its settings, buckling lengths and slendernesses, and the
// utilisations at the design locations with the rows of load-carrying reinforcements.
#include "C1DachAusgabe.h"

#include "C1BemessungEC5.h"
#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1DrovikX.h"
#include "C1Ostrel.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

namespace
{
// the main cross-section slot of components 1 to 4
int HauptQuer(int i)
{
  static const int kQuer[] = {0, 1, 3, 7, 8};
  if (i < 1 || i > 4)
    AfxThrowInvalidArgException();
  return kQuer[i];
}

double Biegung(const SAusnutzung& a)
{
  return std::max(a.AusnGx, a.AusnStabi);
}
}  // namespace

std::vector<int> C1DachAusgabe::DubiSituationen() const
{
  std::vector<int> out;
  for (int k = 0; k < 3; ++k)
    if (m_Input.berechneDubi[k])
      out.push_back(k);
  return out;
}

int C1DachAusgabe::WriteVerformungen()
{
  const std::vector<int> sit = DubiSituationen();
  if (m_Input.m_iBemetyp == 6 || sit.empty())
    return 0;
  C1DrovikX& d = *m_Dach.m_pDrovik;
  m_Rtf.Liesformat(621, 10);
  Zeile(1, {}, 150);
  Zeile(2, {}, 150);
  Zeile(3, {}, 150);
  for (int i : BerichtsBauteile()) {
    if (m_Input.m_Bauteile[i].art > 4)
      continue;
    // per situation in use: the largest utilisation and its deflection
    double ausn[3] = {}, dz[3] = {};
    SOrt o;
    for (int r = d.GetOrt(i, "Begin", o); r; r = d.GetOrt(i, "Next", o))
      for (size_t s = 0; s < sit.size(); ++s) {
        // the records follow the situations in use: the first in use is the first record
        const SVerformung& v = o.Ergebnis.Verformung[s];
        if (v.Ausn > ausn[s]) {
          ausn[s] = v.Ausn;
          dz[s] = v.dz;
        }
      }
    bool first = true;
    for (size_t s = 0; s < sit.size(); ++s) {
      const int k = sit[s];
      const int art = m_Input.m_Bauteile[i].art;
      const double feld = art == 3   ? m_Input.zulF_Kehlbalken1[k]
                          : art == 4 ? m_Input.zulF_Kehlbalken2[k]
                                     : m_Input.zulF_Feld[k];
      const double u = Aufgerundet(ausn[s], 3);
      if (IsNichtErfuellt(u))
        m_Rtf.SetFett(4 + k, 7, 1);
      Zeile(4 + k, {first ? BauteilText(i) : CString(), static_cast<int>(feld),
                    static_cast<int>(m_Input.zulF_Kragarm[k]), dz[s] * 1000.0, u},
            150);
      first = false;
    }
  }
  m_Rtf.EndTabelle();
  return 1;
}

double C1DachAusgabe::Knicklaenge(int i, double x, int iAchse)
{
  if (m_KnicklaengeFn)
    return m_KnicklaengeFn(i, x, iAchse);
  // the buckling lengths the design stored at the nearest design location
  SOrt o;
  if (!m_Dach.m_pDrovik->GetOrt(i, x, 1.0e6, o))
    return 0.0;
  return iAchse == 1 ? o.Ergebnis.sky : o.Ergebnis.skz;
}

double C1DachAusgabe::Schlankheit(const C1Quer& q, int iAchse, double lef)
{
  C1BemessungEC5 b;
  C1Quer c = q;
  b.SetQuer(c);
  b.SetQuerschnitt();
  try {
    return b.GetLambda(iAchse, lef, 1, false);
  } catch (...) {
    // a section without a slenderness (a three-part section too far apart) shows 0
    return 0.0;
  }
}

int C1DachAusgabe::WriteBemessung()
{
  if (!m_Input.m_Ausg.protBemess)
    return 0;
  const int code = m_Input.m_iBemetyp;
  const int land = m_Input.m_iLaendercode;
  const int codeIdx = code == 3 ? 0 : code == 9 ? 1 : code == 6 ? 2 : -1;
  m_Rtf.Liesformat(501, 30);
  if (codeIdx >= 0)
    Zeile(1 + codeIdx);
  if (code == 3 && land >= 1 && land <= 3)
    Zeile(10 + land, {}, 150);
  int g = 0;
  bool stahl = false, holz = false;
  for (const C1DachInput::QuerZusDef& z : m_Input.m_QuerZus) {
    if (z.art > 0)
      ++g;
    stahl |= z.art == 1;
    holz |= z.art == 2;
  }
  if (stahl && codeIdx >= 0)
    Zeile(4 + codeIdx);
  if (holz && codeIdx >= 0)
    Zeile(7 + codeIdx);
  Zeile(16, {m_Input.nutzKlasse});
  if (code == 3 && land == 1)
    Zeile(18, {}, 250);
  Zeile(m_Input.negativF_relevant ? 22 : 23);
  Zeile(24);
  Zeile(25);
  // the rule of the lateral-torsional buckling length of the EN 1995-1-1 design
  if (code == 3) {
    Zeile(29, {}, 250);
    Zeile(30, {}, 250);
  }
  // the combination of the deflections where one situation is checked; several are named by
  // the deflection table
  const std::vector<int> sit = DubiSituationen();
  if ((code == 9 || code == 3) && sit.size() == 1)
    Zeile(26 + sit[0]);

  // buckling lengths and slendernesses
  m_Rtf.Liesformat(531, 10);
  Zeile(1);
  Zeile(2);
  // one row per segment of the member chain as the design checked it: between two supports
  // and the overhangs beyond the outer ones, each with the lengths the design used at its middle
  for (int i : BerichtsBauteile()) {
    const C1DachInput::BauteilDef& b = m_Input.m_Bauteile[i];
    if (b.art > 4)
      continue;
    std::vector<std::pair<double, double>> abschnitte;
    const int n = b.Auflager.GetSize();
    const double tl = m_Dach.m_pDrovik->GetTL(i);
    if (n > 0 && b.Auflager[0].d1 > 0.01)
      abschnitte.emplace_back(0.0, b.Auflager[0].d1);
    for (int j = 1; j < n; ++j)
      abschnitte.emplace_back(b.Auflager[j - 1].d1, b.Auflager[j].d1);
    if (n > 0 && tl - b.Auflager[n - 1].d1 > 0.01)
      abschnitte.emplace_back(b.Auflager[n - 1].d1, tl);
    const C1Quer& q = m_Input.m_Quer[HauptQuer(b.art)];
    CString name = BauteilText(i);
    for (const auto& [xa, xe] : abschnitte) {
      const double xm = 0.5 * (xa + xe);
      const double lefy = Knicklaenge(i, xm, 1), lefz = Knicklaenge(i, xm, 2);
      // a position that rounds to 0 prints as 0.00, not as "-0.00"
      auto pos = [&](double x) {
        const double v = m_Dach.TransformX(i, 0, x, 2);
        return std::fabs(v) < 0.005 ? 0.0 : v;
      };
      CString bereich;
      bereich.Format("%.2f - %.2f", pos(xa), pos(xe));
      Zeile(3, {name, bereich, lefy, lefz, Schlankheit(q, 1, lefy), Schlankheit(q, 2, lefz)});
      name = CString();
    }
  }
  m_Rtf.EndTabelle();
  m_Rtf.WriteLeer(1);

  // utilisations at the design locations
  C1DrovikX& d = *m_Dach.m_pDrovik;
  m_Rtf.Liesformat(g == 0 ? 561 : 581, 20);
  Zeile(1);
  Zeile(2);
  for (int i : BerichtsBauteile()) {
    const int art = m_Input.m_Bauteile[i].art;
    if (art == 7)
      continue;
    CString name = BauteilText(i);
    double xLast = -999.9;
    SOrt o;
    for (int r = d.GetOrt(i, "Begin", o); r; r = d.GetOrt(i, "Next", o)) {
      int iStab = 0;
      double xLoc = 0.0;
      if (!d.Stabzug2Stab(i, o.x, iStab, xLoc) || o.x - xLast <= 0.001)
        continue;
      const bool grund = o.bAuflMitte || o.bEinzelLastL || o.bEinzelLastR || o.bQuerSprungL ||
                         o.bQuerSprungR || o.bMaxFeldM || o.bSonder;
      if (!grund)
        continue;
      if ((art == 1 || art == 2) && !o.bAuflMitte && o.x < 0.05)
        continue;
      const SOrtErgebnis& e = o.Ergebnis;
      const SAusnutzung& s1 = e.Span1;
      const SZustand& S = s1.infolgeA == 1 ? e.ZustandA : e.ZustandT;
      double aMax = 0.0, wz = 0.0;
      for (const SVerformung& v : e.Verformung)
        if (v.Ausn > aMax) {
          aMax = v.Ausn;
          wz = v.dz * 1000.0;
        }
      const double xA = m_Dach.TransformX(i, 0, o.x, 2);
      // printed rounded up; a check above 1 is set bold and the row followed by its verdict
      const double u[3] = {Aufgerundet(Biegung(s1), 3), Aufgerundet(s1.AusnTau, 3),
                           Aufgerundet(s1.AusnF, 3)};
      bool versagt = false;
      auto markiere = [&](int row, const double* a, int n) {
        for (int c = 0; c < n; ++c)
          if (IsNichtErfuellt(a[c])) {
            m_Rtf.SetFett(row, 8 + c, 1);
            versagt = true;
          }
      };
      if (g == 0) {
        m_Rtf.FormatZeile(7, {name, xA, S.N, S.Qz, S.My, wz, s1.kMod, u[0], u[1], u[2]});
        if (s1.iArt == 4)
          m_Rtf.SetZelle(7, 8, Tr("Schlankheit > 150"));
        markiere(7, u, 3);
        m_Rtf.WriteZeile(1);
      } else {
        const SAusnutzung* zus[2] = {&e.Span2, &e.Span3};
        const bool traegt = zus[0]->Gx > 0.0 || zus[0]->Tau > 0.0 || zus[1]->Gx > 0.0 ||
                            zus[1]->Tau > 0.0;
        if (!traegt) {
          markiere(7, u, 3);
          Zeile(7, {name, xA, S.N, S.Qz, S.My, s1.kMod, u[0], u[1], u[2]});
        } else {
          markiere(9, u, 3);
          Zeile(9, {name, xA, s1.Zustand.N, s1.Zustand.Qz, s1.Zustand.My, s1.kMod, u[0], u[1],
                    u[2]});
          for (const SAusnutzung* a : zus) {
            if (a->Ausn <= 0.0)
              continue;
            const auto& tab = m_Dach.m_QuerZusVonQuer;
            const int l = a->QuerNr >= 0 && a->QuerNr < static_cast<int>(tab.size())
                              ? tab[a->QuerNr]
                              : -1;
            const double v[2] = {Aufgerundet(Biegung(*a), 3), Aufgerundet(a->AusnTau, 3)};
            markiere(10, v, 2);
            Zeile(10, {l + 1, a->Zustand.N, a->Zustand.Qz, a->Zustand.My, a->kMod, v[0], v[1]});
          }
        }
      }
      if (versagt)
        Zeile(11);
      name = CString();
      xLast = o.x;
    }
  }
  m_Rtf.EndTabelle();
  return 1;
}
