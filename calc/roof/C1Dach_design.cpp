// C1Dach: the design of every component at its design locations, in design mode with one step
// that feeds the largest section used back into the model; the permissible deflections and
// buckling lengths handed to the design.
#include "C1Dach.h"

#include "C1Bemessung.h"
#include "C1BemessungEC5.h"
#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "debug_streams.h"

#include <algorithm>
#include <cmath>

namespace
{
// Values 10 to 15 of a rectangular or notched section are merged into 12 and 15.
void MergeWerte(C1Quer& q)
{
  if ((q.iQuer != 2 && q.iQuer != 5) || q.GetWerteSize() != 81)
    return;
  q.SetW(15, std::max({q.W(15), q.W(10), q.W(11)}));
  q.SetW(12, std::max({q.W(12), q.W(13), q.W(14)}));
  for (int i : {10, 11, 13, 14})
    q.SetW(i, 0.0);
}

void ClearErgebnis(SOrtErgebnis& e)
{
  e.ZustandT.Reset();
  e.ZustandA.Reset();
  e.ZustandGZG.Reset();
  e.ZustandE.Reset();
  e.ZustandEMax.Reset();
  e.ZustandEMin.Reset();
  e.VerformungMax = SVerformung();
  e.VerformungMin = SVerformung();
  for (SVerformung& v : e.Verformung)
    v = SVerformung();
  e.Bewe.Reset();
  e.Bewe2.Reset();
  e.Span1.Reset();
  e.Span2.Reset();
  e.Span3.Reset();
  e.i1 = e.i2 = 0;
  for (int n = 0; n < 5; ++n)
    e.zulfy[n] = e.zulfz[n] = 0.0;
}

// slots of the input's sections written for a component: span, notched, overhang
struct Slots
{
  int n;
  int s[3];
};
Slots SlotsOf(int k)
{
  switch (k) {
  case 1: return {3, {1, 2, 5}};
  case 2: return {3, {3, 4, 6}};
  case 3: return {1, {7, 0, 0}};
  case 4: return {1, {8, 0, 0}};
  default: return {0, {0, 0, 0}};
  }
}
}  // namespace

double C1Dach::CalcZulF(int iStabzug, double x, int iRichtung, double dTeilerFeld,
                        double dTeilerKrag)
{
  C1DrovikX& d = *m_pDrovik;
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1Dach::CalcZulF, unzul. Parameter iStabzug");
  int iStab = 0;
  double xl = 0.0;
  if (!d.Stabzug2Stab(iStabzug, x, iStab, xl))
    ThrowText("C1DrovikX::CalcZulF, StabZug2Stab");
  const int dir = iRichtung == 1 ? 2 : iRichtung == 2 ? 1 : iRichtung;
  auto gestuetzt = [&](int n) { return d.GetAuflArt(n, dir) != 0; };
  int A = d.Stab[iStab].ika, B = d.Stab[iStab].ike;
  bool bA = false, bB = false;
  if (iStabzug >= 1 && iStabzug <= 4) {
    int nLetzt = -1;
    const int typ = GetDachtyp();
    if (iStabzug <= 2 && typ >= 2 && typ <= 5)
      if (const AuflagerDef* a = FindAuflager(iStabzug, 7))
        nLetzt = a->iKnoten;
    auto gestuetztA = [&](int n) { return gestuetzt(n) || n == nLetzt; };
    auto gestuetztB = [&](int n) { return gestuetzt(n) || (n == nLetzt && typ >= 3); };
    const int nLast = [&] {
      int n = B;
      for (int p = d.NextKnotInStabzug(iStabzug, n, 1); p >= 0; p = d.NextKnotInStabzug(iStabzug, n, 1))
        n = p;
      return n;
    }();
    // towards the chain's start
    if ((iStabzug == 3 || iStabzug == 4) && (iStab == 21 || iStab == 31)) {
      bA = true;
    } else {
      bA = gestuetztA(A);
      for (int p = d.NextKnotInStabzug(iStabzug, A, 2); !bA && p >= 0;
           p = d.NextKnotInStabzug(iStabzug, A, 2)) {
        A = p;
        bA = gestuetztA(A);
      }
    }
    // towards the chain's end
    auto endB = [&](int n) { return gestuetztB(n) || ((iStabzug == 3 || iStabzug == 4) && n == nLast); };
    bB = endB(B);
    for (int n = d.NextKnotInStabzug(iStabzug, B, 1); !bB && n >= 0; n = d.NextKnotInStabzug(iStabzug, B, 1)) {
      B = n;
      bB = endB(B);
    }
  }
  const double dx = d.Knot[B].x - d.Knot[A].x, dy = d.Knot[B].y - d.Knot[A].y,
               dz = d.Knot[B].z - d.Knot[A].z;
  const double L = std::sqrt(dx * dx + dy * dy + dz * dz);
  const double teiler = bA && bB ? dTeilerFeld : dTeilerKrag;
  // a divisor of 0 or below would make every deflection pass
  if (teiler <= 0.0) {
    CString s;
    s.Format("C1Dach::CalcZulF; Durchbiegungsgrenze l/%g unzulässig", teiler);
    ThrowText(s);
  }
  return L / teiler;
}

double C1Dach::CalcSk(int k, double x, int iAchse, int bFlag)
{
  if (!IsBauteilVorhanden(k))
    return 0.0;
  C1DrovikX& d = *m_pDrovik;
  const C1DachInput& in = *m_pInput;
  if (iAchse == 1 && (k == 3 || k == 4))
    return d.CalcFeldL(k, x, 1);
  if (iAchse == 2 && !bFlag) {
    if (k == 3)
      return in.k1skz > 0.0 ? in.k1skz : 0.0;
    if (k == 4)
      return in.k2skz > 0.0 ? in.k2skz : 0.0;
    return 0.0;
  }
  const double r = d.CalcSkTraeger(k, x, iAchse);
  if (k > 2)
    return r;
  const int typ = GetDachtyp();
  const BauteilDef& b = Bauteil(k);
  if (typ == 3 || typ == 4) {
    int e = 0;
    double p = 0.0;
    bool bP = false;
    const AuflagerDef* kb1 = FindAuflager(k, 4);
    const AuflagerDef* kb2 = FindAuflager(k, 5);
    for (int i = 0; i < b.Auflager.GetSize(); ++i) {
      const AuflagerDef& a = b.Auflager[i];
      if (a.art == 3)
        ++e;
      if (!bP && (a.art == 3 || &a == kb1 || &a == kb2)) {
        p = a.x;
        bP = true;
      }
    }
    if ((typ == 3 && e > 1) || (typ == 4 && e > 0))
      return r;
    const double l = p < 0.7 * b.l ? 0.8 * b.l : b.l;
    return l / std::cos(b.alpha * M_PI / 180.0);
  }
  if (typ == 5) {
    // the collar beams hold the rafter: each member between its points buckles over its
    // length, an overhang with its free end as a cantilever over twice its length
    int iStab = 0;
    double xl = 0.0;
    if (!d.Stabzug2Stab(k, x, iStab, xl))
      ThrowText("C1Dach::CalcSk, StabZug2Stab");
    const SStab& s = d.Stab[iStab];
    const int dir = iAchse == 1 ? 2 : 1;
    auto frei = [&](int n) { return d.GetAuflArt(n, dir) == 0 && d.AnzStabAnKnot(n) <= 1; };
    return frei(s.ika) || frei(s.ike) ? 2.0 * s.L : s.L;
  }
  return r;
}

double C1Dach::Knicklaenge(int k, double x, int iAchse, int bFlag)
{
  if (!IsBauteilVorhanden(k))
    return 0.0;
  const BauteilDef& b = Bauteil(k);
  const int n = b.Auflager.GetSize();
  double xm = x;
  if (n > 0) {
    const double tl = m_pDrovik->GetTL(k);
    double xa = 0.0, xe = b.Auflager[0].d1;
    if (x >= b.Auflager[n - 1].d1) {
      xa = b.Auflager[n - 1].d1;
      xe = tl;
    } else {
      for (int j = 1; j < n && x >= xe; ++j) {
        xa = b.Auflager[j - 1].d1;
        xe = b.Auflager[j].d1;
      }
    }
    // a segment of no length (a point at the chain's end) leaves x as it is
    if (xe - xa > 0.01)
      xm = 0.5 * (xa + xe);
  }
  return CalcSk(k, xm, iAchse, bFlag);
}

void C1Dach::DesignPass(int iDurchgang)
{
  C1DrovikX& d = *m_pDrovik;
  C1DachInput& in = *m_pInput;
  const int iKonzept = in.m_iBemetyp == 6 ? 1 : 2;
  for (int k = 1; k <= m_nBauteile; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    m_pOstrel->SetProgress(0);
    C1Quer q1, q2;
    int n1 = 0, n2 = 0;
    d.GetQuerStabzugAt(k, d.GetTL(k) / 2.0, q1, q2, n1, n2);
    const double Iy = GetMaxIy(k), Iz = GetMaxIz(k);
    SOrt ort;
    for (int r = d.GetOrt(k, "Begin", ort); r > 0; r = d.GetOrt(k, "Next", ort)) {
      SOrtErgebnis& e = ort.Ergebnis;
      ClearErgebnis(e);
      e.Stabzug = k;
      e.xgl = ort.x;
      // The design checks the deflection w_z (in the roof's plane) of deflection check p against
      // zulfz[p], p being the place of the situation among those in use: the order of the
      // analysis's list of deflection situations and of the location's deflection records. The
      // plane roof has no lateral deflection to check: zulfy stays 0.
      for (int n = 0, p = 0; n < 5 && p < 5; ++n) {
        if (!in.berechneDubi[n])
          continue;
        double zul = 0.0;
        if (k == 1 || k == 2)
          zul = CalcZulF(k, ort.x, 1, in.zulF_Feld[n], in.zulF_Kragarm[n]);
        else if (k == 3)
          zul = CalcZulF(k, ort.x, 1, in.zulF_Kehlbalken1[n], in.zulF_Kehlbalken1[n]);
        else if (k == 4)
          zul = CalcZulF(k, ort.x, 1, in.zulF_Kehlbalken2[n], in.zulF_Kehlbalken2[n]);
        e.zulfz[p] = zul;
        ++p;
      }
      e.sky = Knicklaenge(k, ort.x, 1, 0);
      e.skz = k == 3 ? in.k1skz : k == 4 ? in.k2skz : 0.0;
      e.Iy = Iy;
      e.Iz = Iz;
      const int iKnot = d.GetiKnotVonX(k, ort.x, 0.02);
      const int iArt = iKnot >= 0 ? d.GetAuflArt(iKnot, 2) : 0;
      d.BemessOrtX(k, iKonzept, 1, 1, e, 1, iArt, nullptr);
      d.SetOrt(k, ort);
      if (IsDebugUser() && g_pDebug2) {
        if (iDurchgang == 1)
          std::fprintf(g_pDebug2, "nach Bemessung oder Nachweis: Bauteil=%d,  Ort=%g,\n", k, ort.x);
        else
          std::fprintf(g_pDebug2, "nach Nachrechnung bei Bemessung %d (Ort=%g)\n", k, ort.x);
        std::fprintf(g_pDebug2, "  Span1=%g Span2=%g Span3=%g VerformungMax=%g VerformungMin=%g\n",
                     e.Span1.Ausn, e.Span2.Ausn, e.Span3.Ausn, e.VerformungMax.dz, e.VerformungMin.dz);
      }
    }
  }
}

void C1Dach::DesignIteration(bool bBemessen)
{
  C1DrovikX& d = *m_pDrovik;
  C1DachInput& in = *m_pInput;
  DesignPass(1);
  if (!bBemessen) {
    for (int s = 1; s <= in.m_nQuer && s < 20; ++s) {
      if (s != 2 && s != 4)
        in.m_Quer[s].tKerbe = 0.0;
      m_pBemessung->InitQuer(in.m_Quer[s]);
    }
  } else {
    if (g_pDebug)
      std::fprintf(g_pDebug, "\n####################\nIterationsschritt %d\n####################\n", 1);
    for (int k = 1; k <= m_nBauteile; ++k) {
      if (!IsBauteilVorhanden(k))
        continue;
      const Slots sl = SlotsOf(k);
      if (sl.n == 0)
        continue;
      C1Quer best;
      double aMax = -1.0;
      SOrt ort;
      for (int r = d.GetOrt(k, "Begin", ort); r > 0; r = d.GetOrt(k, "Next", ort)) {
        C1Quer q1, q2;
        int n1 = 0, n2 = 0;
        d.GetQuerStabzugAt(k, ort.x, q1, q2, n1, n2);
        m_pBemessung->InitQuer(q1);
        m_pBemessung->InitQuer(q2);
        if (q1.A2 > aMax) {
          aMax = q1.A2;
          best = q1;
        }
      }
      if (aMax < 0.0)
        continue;
      MergeWerte(best);
      m_pBemessung->InitQuer(best);
      for (int i = 0; i < sl.n; ++i) {
        const int s = sl.s[i];
        if (s < 1 || s >= 20)
          continue;
        C1Quer q = best;
        q.tKerbe = (s == 2 || s == 4) ? in.m_dT : 0.0;
        MergeWerte(q);
        in.m_Quer[s] = q;
      }
    }
    SetQuerschnitte();
    d.ClearMaps();
    d.CalcSystem(0, 0, 0);
    if (in.m_iBemetyp == 3 || in.m_iBemetyp == 9 || in.m_iBemetyp == 23)
      if (auto* ec5 = dynamic_cast<C1BemessungEC5*>(m_pBemessung))
        ec5->ResetErgebnisse();
    DesignPass(2);
  }

  // the locations whose details the report prints: largest deflection per member away from
  // the supports, and the largest utilisations of the chain
  for (int k = 1; k <= 6; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    for (int m = 1; m <= d.m_nMaxStab; ++m) {
      if (!d.IsFeldInStabzug(k, m))
        continue;
      double wMax = 0.0;
      bool bFound = false;
      SOrt best, ort;
      for (int r = d.GetOrt(k, "Begin", ort); r > 0; r = d.GetOrt(k, "Next", ort)) {
        if (ort.iStab != m || ort.bAuflMitte || ort.bAuflRand)
          continue;
        const double w = ort.Ergebnis.VerformungMax.dz;
        if (!bFound || w > wMax) {
          wMax = w;
          best = ort;
          bFound = true;
        }
      }
      if (bFound && wMax > 0.0) {
        best.bMaxFeldM = 1;
        d.SetOrt(k, best);
      }
    }
    // the largest overall utilisation of partial sections 1/2 and 3, and the largest of the
    // strength checks (bending with stability, shear) and of the deflection: the summary gives
    // the last two, so the table prints where they occur
    double aMax[4] = {};
    SOrt oMax[4], ort;
    for (int r = d.GetOrt(k, "Begin", ort); r > 0; r = d.GetOrt(k, "Next", ort)) {
      const SAusnutzung& s1 = ort.Ergebnis.Span1;
      const double a[4] = {std::max(s1.Ausn, ort.Ergebnis.Span2.Ausn), ort.Ergebnis.Span3.Ausn,
                           std::max({s1.AusnGx, s1.AusnStabi, s1.AusnTau}), s1.AusnF};
      for (int i = 0; i < 4; ++i)
        if (a[i] > aMax[i]) {
          aMax[i] = a[i];
          oMax[i] = ort;
        }
    }
    for (int i = 0; i < 4; ++i) {
      SOrt o;
      if (aMax[i] > 0.0 && d.GetOrt(k, oMax[i].x, o) > 0) {
        o.bSonder = 1;
        d.SetOrt(k, o);
      }
    }
  }
  if (g_pDebug2) {
    std::fputs("//nach den Berechnungen/\n", g_pDebug2);
    DumpOrte(g_pDebug2);
  }
}
