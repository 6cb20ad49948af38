// C1Dach: the coupling to the timber-connection module: the governing force sets of every
// connection detail and extra output point written into the position document, and the
// connection module run for each detail.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1LibraryHandles.h"
#include "C1Ostrel.h"
#include "debug_streams.h"
#include "wind_actions.h"

#include <trelm.h>
#include <windows.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

// The connection module is looked up by this name; a test points it at a probe library.
const char* C1Dach::s_pszQuastelDll = "Quastel.dll";

namespace
{
// One of the 20 roles of a case: the leading quantity, its extreme and the situation.
struct Rolle
{
  int iKomp = 7;         // result component: 7 N (node: Ah), 9 Q (node: Av), 11 M
  int iModus = 1;        // 1 max, 2 min
  int iSituation = 1;    // combination rule
  bool bKnoten = false;  // led by a node reaction
};

Rolle RolleVon(int r)
{
  Rolle ro;
  ro.iModus = r % 2 == 0 ? 1 : 2;
  if (r < 12) {
    static const int kKomp[3] = {7, 9, 11};
    ro.iKomp = kKomp[(r % 6) / 2];
    ro.iSituation = r < 6 ? 1 : 2;
  } else {
    const int q = r - 12;
    ro.bKnoten = true;
    ro.iKomp = q < 4 ? 9 : 7;
    ro.iSituation = q % 4 < 2 ? 1 : 2;
  }
  return ro;
}

// true when an action in use has the load-duration class
bool HatKLED(const C1Komb& komb, int iKLED)
{
  for (int a = 1; a <= komb.mEinwAnz && a < C1KOMB_EINW; ++a) {
    SEinwirkung e;
    if (komb.GetEinwirkung(a, e) && e.use && e.KLED == iKLED)
      return true;
  }
  return false;
}

// Values 10 to 15 of a rectangular or notched section merged into 12 and 15, as the design
// object sees the section.
void MergeWerte(C1Quer& q)
{
  if ((q.iQuer != 2 && q.iQuer != 5) || q.GetWerteSize() != 81)
    return;
  q.SetW(15, std::max({q.W(15), q.W(10), q.W(11)}));
  q.SetW(12, std::max({q.W(12), q.W(13), q.W(14)}));
  for (int i : {10, 11, 13, 14})
    q.SetW(i, 0.0);
}

// The connection module's routines as it exports them.
using FnCreateWimbra = int (*)();
using FnCalculatePosition2 = unsigned char (*)(int, int, int, unsigned char, int);
using FnDestroyWimbra = int (*)();

CString Kombination(int iKomb)
{
  CString s;
  s.Format("Kombination %d", iKomb);
  return s;
}

// The forces of both rafters on the ridge purlin of a purlin roof: each rafter's end forces N, Q
// (its last member at the ridge, x from its foot towards the ridge, z below the rafter) resolved
// with its pitch into the force pressing the purlin down ("Av…") and the one pushing towards the
// ridge ("Ah…"). A direction the ridge support does not hold carries nothing.
void SetPurlinReactions(int h, double N, double Q, double Nr, double Qr, double dAlphaL, double dAlphaR,
                        const C1Dach::AuflagerDef& ridge)
{
  if (!h)
    return;
  const double kPi = 3.141592654;
  const double al = dAlphaL * kPi / 180.0, ar = dAlphaR * kPi / 180.0;
  // the left rafter in X to the right and Z downwards: axis (cos, −sin), z (sin, cos); the end
  // forces act on the purlin as −N·axis − Q·z. The right rafter is its mirror image (its
  // forces come in the same sense), so the same resolution holds with the ridge to its left.
  double Avl = N * std::sin(al) - Q * std::cos(al);
  double Ahl = -N * std::cos(al) - Q * std::sin(al);
  double Avr = Nr * std::sin(ar) - Qr * std::cos(ar);
  double Ahr = -Nr * std::cos(ar) - Qr * std::sin(ar);
  if (std::fabs(Ahl) < 0.1)
    Ahl = 0.0;
  if (std::fabs(Ahr) < 0.1)
    Ahr = 0.0;
  if (!ridge.vertikal)
    Avl = Avr = 0.0;
  if (!ridge.horizontal)
    Ahl = Ahr = 0.0;
  TRELM_SetDouble(h, "Avl", Avl);
  TRELM_SetDouble(h, "Ahl", Ahl);
  TRELM_SetDouble(h, "Avr", Avr);
  TRELM_SetDouble(h, "Ahr", Ahr);
  TRELM_SetDouble(h, "Nr", Nr);
  TRELM_SetDouble(h, "Qr", Qr);
}

// A purlin roof's ridge under wind suction, as the uplift check sees it (the model in its uplift
// state): each rafter's end forces under the dead load (0.9 where it presses the purlin, else
// γG, times the uplift factor) and under the wind action of the zone that lifts that rafter most
// (γQ). One entry per wind zone (middle, then edge, as the feet's) in which a rafter lifts off
// the purlin; the number written.
int RidgeUpliftEntries(C1Dach& dach, const C1Dach::EipuDef& e)
{
  C1DrovikX& d = *dach.m_pDrovik;
  const C1DachInput& in = *dach.m_pInput;
  const C1Dach::AuflagerDef* ridge = dach.FindDetailAuflager(1, CString());
  if (!ridge || !ridge->vertikal || !dach.IsBauteilVorhanden(1) || !dach.IsBauteilVorhanden(2))
    return 0;
  const bool code6 = in.m_iBemetyp == 6;
  const double gammaG = code6 ? 1.0 : 1.35, gammaQ = code6 ? 1.1 : 1.5, fG = in.FaktorEGSog;
  const double kPi = 3.141592654;
  const std::string alle(C1KOMB_LF, '1');
  struct Seite
  {
    int iStab;
    double x, alpha;
  };
  const auto laenge = [&d](int iStab) { return iStab >= 1 && iStab <= d.m_nMaxStab ? d.Stab[iStab].L : 0.0; };
  const Seite seiten[2] = {
      {dach.m_iLetzterStab1, laenge(dach.m_iLetzterStab1) - std::min(0.00001, laenge(dach.m_iLetzterStab1)),
       in.m_Bauteile[1].alpha * kPi / 180.0},
      {dach.m_iLetzterStab2, laenge(dach.m_iLetzterStab2) - std::min(0.001, laenge(dach.m_iLetzterStab2)),
       in.m_Bauteile[2].alpha * kPi / 180.0}};
  // N and Q of a rafter's end under one action (all its load cases); the purlin's share pressed
  // down, as SetPurlinReactions resolves it
  const auto kraefte = [&](int iEinw, const Seite& s, double& N, double& Q) {
    double r[12] = {};
    const bool ok = d.CalcXEinw(iEinw, CString(alle.c_str()), "STAB", s.iStab, s.x, 1, 1, r) != 0;
    N = ok ? r[6] : 0.0;
    Q = ok ? r[8] : 0.0;
  };
  const auto drueckt = [](double N, double Q, double alpha) { return N * std::sin(alpha) - Q * std::cos(alpha); };
  int n = 0;
  for (const int iZone : {2, 1}) {
    if ((iZone == 2 && in.m_Texte.windMitteNicht) || (iZone == 1 && in.m_Texte.windRandNicht))
      continue;
    double N[2] = {}, Q[2] = {};
    bool bHebt = false;
    for (int k = 0; k < 2; ++k) {
      const Seite& s = seiten[k];
      double NG = 0.0, QG = 0.0;
      kraefte(1, s, NG, QG);
      const double f = (drueckt(NG, QG, s.alpha) >= 0.0 ? 0.9 : gammaG) * fG;
      double NW = 0.0, QW = 0.0, kleinste = 0.0;
      for (int i = 0; i < kWindEinwAnz; ++i) {
        const WindEinwDef& w = GetWindEinwirkungen()[i];
        SEinwirkung ew;
        if ((w.iZone == 2) != (iZone == 2) || !d.m_Komb.GetEinwirkung(w.iEinw, ew) || !ew.use)
          continue;
        double Nw = 0.0, Qw = 0.0;
        kraefte(w.iEinw, s, Nw, Qw);
        const double v = gammaQ * drueckt(Nw, Qw, s.alpha);
        if (v < kleinste)
          kleinste = v, NW = gammaQ * Nw, QW = gammaQ * Qw;
      }
      N[k] = f * NG + NW;
      Q[k] = f * QG + QW;
      bHebt = bHebt || drueckt(N[k], Q[k], s.alpha) < -1e-6;
    }
    if (!bHebt)
      continue;
    const int h = dach.CalcTirskSetLasten(e.hLast, e.nEintraege + n, N[0], Q[0], 0.0, 0.0, 0.0, 0.0, 0.0, 0, 0,
                                          CString());
    SetPurlinReactions(h, N[0], Q[0], N[1], Q[1], in.m_Bauteile[1].alpha, in.m_Bauteile[2].alpha, *ridge);
    ++n;
  }
  return n;
}

// The load entries of a connection detail at its support; the number written.
template <class Skip>
int DetailLasten(C1Dach& dach, const C1Dach::EipuDef& e, const C1Dach::AuflagerDef& a, int k,
                 const Skip& skip)
{
  C1DrovikX& d = *dach.m_pDrovik;
  const int iArt = e.iArt;
  auto laenge = [&d](int iStab) {
    return iStab >= 1 && iStab <= d.m_nMaxStab ? d.Stab[iStab].L : 0.0;
  };
  // the rafter member and position of the detail
  int iStab = a.i2;
  double x = 0.0;
  if (iArt == 1) {
    iStab = dach.m_iLetzterStab1;
    const double L = laenge(iStab);
    x = L - std::min(0.00001, L);
  } else {
    const double L = laenge(iStab);
    x = std::min(a.d4 + std::min(iArt >= 8 ? 0.02 : 0.001, L), L);
  }
  // the collar beam's end at the connection. Each detail is drawn and designed as the left
  // joint, the collar beam running from it towards the ridge's plumb line; the collar beam
  // itself runs from left to right, so at its right end its shear is mirrored (as the right
  // rafter's forces come mirrored by its own direction) and a symmetric roof gives both joints
  // the same forces.
  int iStabKb = 0;
  double xKb = 0.0, fQk = 1.0;
  if (iArt >= 2 && iArt <= 5) {
    const auto& A = dach.m_pInput->m_Bauteile[iArt <= 3 ? 3 : 4].Auflager;
    const bool bAnfang = iArt == 2 || iArt == 4;
    iStabKb = bAnfang ? A[0].i2 : A[A.GetSize() - 1].i2;
    const double L = laenge(iStabKb);
    xKb = bAnfang ? std::min(0.001, L) : L - std::min(0.001, L);
    fQk = bAnfang ? 1.0 : -1.0;
  }
  // foot points and intermediate supports: the main section's shares of N, Q and M
  const bool bLager = iArt >= 6;
  double fN = 1.0, fQ = 1.0, fM = 1.0;
  if (bLager) {
    double t[6][3] = {};
    double V[5] = {};
    d.CalcTeilSchnittgr(k, a.d1, t[0], t[1], t[2], t[3], t[4], t[5], &V[0], &V[1], &V[2], &V[3],
                        &V[4]);
    fN = t[0][0];
    fQ = t[2][0];
    fM = t[4][0];
  }

  int n = 0;
  for (int c = 0; c < 120; ++c) {
    const int g = c / 20 + 1;
    const Rolle ro = RolleVon(c % 20);
    if (skip(g, ro, iArt))
      continue;
    double N = 0.0, Q = 0.0, M = 0.0, Nk = 0.0, Qk = 0.0, Av = 0.0, Ah = 0.0;
    int iKomb = 0;
    CString sKomb;
    // ridge and collar-beam connections have no support reactions to lead with
    if (!ro.bKnoten || bLager) {
      if (ro.bKnoten)
        d.CalcXZ(ro.iModus, ro.iSituation, g, "KNOT", a.iKnoten, 0.0, ro.iKomp, 1, 1, &iKomb, &sKomb);
      else
        d.CalcXZ(ro.iModus, ro.iSituation, g, "STAB", iStab, x, ro.iKomp, 1, 1, &iKomb, &sKomb);
    }
    if (iKomb > 0) {
      double r[12] = {};
      d.CalcXKomb(iKomb, sKomb, "STAB", iStab, x, 1, 1, r);
      N = r[6];
      Q = r[8];
      M = r[10];
      if (iStabKb > 0) {
        double rk[12] = {};
        d.CalcXKomb(iKomb, sKomb, "STAB", iStabKb, xKb, 1, 1, rk);
        Nk = rk[6];
        Qk = fQk * rk[8];
      }
      if (bLager) {
        N *= fN;
        Q *= fQ;
        M *= fM;
        double rn[12] = {};
        d.CalcXKomb(iKomb, sKomb, "KNOT", a.iKnoten, 0.0, 1, 1, rn);
        Av = rn[8];
        Ah = iStab > 10 ? -rn[6] : rn[6];
      }
    }
    const int h = dach.CalcTirskSetLasten(e.hLast, n, N, Q, M, Nk, Qk, Av, Ah, g, iKomb, sKomb);
    if (iArt == 1 && dach.IsPfettendach()) {
      double Nr = 0.0, Qr = 0.0;
      if (iKomb > 0) {
        const int iRechts = dach.m_iLetzterStab2;
        const double L = laenge(iRechts);
        double r[12] = {};
        d.CalcXKomb(iKomb, sKomb, "STAB", iRechts, L - std::min(0.001, L), 1, 1, r);
        Nr = r[6];
        Qr = r[8];
      }
      SetPurlinReactions(h, N, Q, Nr, Qr, dach.m_pInput->m_Bauteile[1].alpha, dach.m_pInput->m_Bauteile[2].alpha, a);
    }
    ++n;
  }
  return n;
}
}  // namespace

C1Dach::AuflagerDef* C1Dach::FindDetailAuflager(int iArt, const CString& sName,
                                                int* pBauteil, int nMember, int nPlace) const
{
  if (pBauteil)
    *pBauteil = 0;
  auto at = [&](int k, AuflagerDef* p) {
    if (p && pBauteil)
      *pBauteil = k;
    return p;
  };
  if (iArt < 1)
    return nullptr;
  if (iArt <= 7) {
    // 1 ridge, 2 to 5 the collar-beam connections, 6 and 7 the feet
    static const int kBauteil[8] = {0, 1, 1, 2, 1, 2, 1, 2};
    static const int kSelektor[8] = {0, 2, 4, 4, 5, 5, 1, 1};
    const int k = kBauteil[iArt];
    if (!IsBauteilVorhanden(k))
      return nullptr;
    return at(k, FindAuflager(k, kSelektor[iArt]));
  }
  // intermediate supports: the support the detail names by its member and place among that
  // member's supports (the hip and valley rafter are the calculation's member 1); a detail of an
  // older document names it by the last character of its name
  if (nMember >= 1 && nPlace >= 0) {
    const int k = nMember == 5 || nMember == 6 ? 1 : nMember;
    if (k > 2 || !IsBauteilVorhanden(k))
      return nullptr;
    auto& a = m_pInput->m_Bauteile[k].Auflager;
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].nr == nPlace)
        return a[i].art == 2 || a[i].art == 3 ? at(k, &a[i]) : nullptr;
    return nullptr;
  }
  if (sName.IsEmpty())
    return nullptr;
  const CString letzter = sName.Right(1);
  const int t = GetDachtyp();
  const int nSeiten = t == 1 || t == 6 || t == 7 ? 1 : 2;
  for (int k = 1; k <= nSeiten; ++k) {
    if (!IsBauteilVorhanden(k))
      continue;
    auto& a = m_pInput->m_Bauteile[k].Auflager;
    for (int i = 0; i < a.GetSize(); ++i)
      if (a[i].desc == letzter)
        return at(k, &a[i]);
  }
  return nullptr;
}

int C1Dach::CalcTirskSetLasten(int hParent, long n, double N, double Q, double M, double Nk,
                               double Qk, double Av, double Ah, int iKLED, int iKomb,
                               const CString& sKomb)
{
  // The roof counts its classes 1 "ständig" … 4 "kurz", 5 "kurz/sehr kurz", 6 "sehr kurz"; the
  // connection module 0 permanent … 3 short, 4 very short, 5 short/very short of wind with the
  // mean k_mod of the German annex. Entries without a combination are the uplift entries (wind)
  // and the empty ones.
  const bool bAnnex = m_pInput->m_iLaendercode == 1;
  int kled = iKLED - 1;
  if (iKomb == 0)
    kled = bAnnex ? 5 : 4;
  else if (iKomb > 0 && bAnnex && m_pDrovik->m_Komb.IsWindKurz(iKomb, sKomb))
    kled = 5;
  else if (iKLED == 6)
    kled = 4;
  if (g_pDebug2)
    std::fprintf(g_pDebug2,
                 "CalcTirskSetLasten index=%3d, N=%8.2lf, Q=%8.2lf, M=%8.2lf, Nk=%8.2lf, "
                 "Qk=%8.2lf,  Av=%8.2lf, Ah=%8.2lf, KLED=%d, KombNr=%3d, KombStr=%10s\n",
                 static_cast<int>(n), N, Q, M, Nk, Qk, Av, Ah, kled, iKomb,
                 static_cast<const char*>(sKomb));
  if (!hParent)
    return 0;
  CString name;
  name.Format("lasten_%ld", n);
  TRELM_DeleteAllElements(hParent, name);
  const int h = TRELM_AddChildElement(hParent, name);
  if (!h)
    return 0;
  TRELM_SetDouble(h, "N", N);
  TRELM_SetDouble(h, "Q", Q);
  TRELM_SetDouble(h, "M", M);
  TRELM_SetDouble(h, "Nk", Nk);
  TRELM_SetDouble(h, "Qk", Qk);
  TRELM_SetDouble(h, "Av", Av);
  TRELM_SetDouble(h, "Ah", Ah);
  TRELM_SetInt(h, "kled", kled);
  TRELM_SetInt(h, "KombNr", iKomb);
  return h;
}

void C1Dach::WriteTirskDetails()
{
  C1DachInput& in = *m_pInput;
  C1DrovikX& d = *m_pDrovik;
  m_Eipu.RemoveAll();
  m_EipuLager.RemoveAll();
  m_LastStellen.RemoveAll();

  const int doc = m_pOstrel ? m_pOstrel->m_hDoc : 0;
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  int details = 0, input = 0;
  if (root) {
    TRELM_DeleteAllElements(root, "details");
    details = TRELM_AddChildElement(root, "details");
    input = TRELM_FindFirstChild(root, "input");
  }
  // the count of a damaged document never reaches beyond the detail documents it holds
  const int nCount = input ? TRELM_GetInt(input, "Anzahl_Detail") : 0;
  int nA = 0;
  for (CString name; nA < nCount; ++nA) {
    name.Format("detail_%d", nA);
    if (!TRELM_FindFirstChild(input, name))
      break;
  }
  const int nK = in.m_Detail.fuerAuflager ? d.m_nMaxKnot : 0;
  const int nS = static_cast<int>(std::min(in.m_Detail.Wert.GetSize(), in.m_Detail.Bauteil.GetSize()));

  bool bKLED[7] = {true, true, false, false, false, false, true};
  for (int g = 2; g <= 4; ++g)
    bKLED[g] = HatKLED(d.m_Komb, g);
  const bool bSituation2 = in.m_Texte.schneeZusatzBetrachtung;
  // the cases of a detail: class g = c / 20 + 1, role c mod 20
  auto skip = [&](int g, const Rolle& ro, int iArt) {
    if (ro.iSituation == 2 && !bSituation2)
      return true;
    if (g == 5 || !bKLED[g])
      return true;
    return iArt >= 8 && !ro.bKnoten && ro.iKomp == 11;
  };

  for (int i = 0; i < nA + nK + nS; ++i) {
    EipuDef e;
    CString sDetail, sInput, sResult;
    sDetail.Format("detail_%d", i);
    sInput.Format("detail_input_%d", i);
    sResult.Format("detail_result_%d", i);
    if (details) {
      e.hLast = TRELM_AddChildElement(details, sInput);
      e.hErgebnis = TRELM_AddChildElement(details, sResult);
    }
    e.sEingabe = "input\\" + sDetail;
    e.sLast = "details\\" + sInput;
    e.sErgebnis = "details\\" + sResult;

    if (i < nA) {
      // a connection detail of the input
      e.hEingabe = input ? TRELM_FindFirstChild(input, sDetail) : 0;
      e.iArt = TRELM_GetInt(e.hEingabe, "Index");
      const CString sName = TRELM_GetString(e.hEingabe, "Name");
      const bool bPlaced = TRELM_DoesAttributeExist(e.hEingabe, "LagerNr");
      int k = 0;
      AuflagerDef* pA = FindDetailAuflager(e.iArt, sName, &k, bPlaced ? TRELM_GetInt(e.hEingabe, "LagerBauteil") : -1,
                                           bPlaced ? TRELM_GetInt(e.hEingabe, "LagerNr") : -1);
      if (pA)
        e.iKnot = pA->iKnoten;
      const int iKb = e.iArt <= 3 ? 3 : 4;
      const bool bKehlbalken = e.iArt >= 2 && e.iArt <= 5;
      if (pA && (!bKehlbalken || IsBauteilVorhanden(iKb)))
        e.nEintraege = DetailLasten(*this, e, *pA, k, skip);
      if (e.nEintraege > 0 && e.iArt >= 6) {
        EipuLagerDef l;
        l.pAuflager = pA;
        l.iKnot = pA->iKnoten;
        m_EipuLager.Add(l);
      }
    } else if (i < nA + nK) {
      // a support node: report lines of its reactions
      const int iKnot = i - nA + 1;
      if (d.IsAufl(iKnot)) {
        for (int c = 0; c < 120; ++c) {
          const int g = c / 20 + 1;
          const Rolle ro = RolleVon(c % 20);
          if (!ro.bKnoten || skip(g, ro, 0))
            continue;
          int iKomb = 0;
          CString sKomb;
          d.CalcXZ(ro.iModus, ro.iSituation, g, "KNOT", iKnot, 0.0, ro.iKomp, 1, 1, &iKomb, &sKomb);
          if (iKomb <= 0)
            continue;
          double r[12] = {};
          d.CalcXKomb(iKomb, sKomb, "KNOT", iKnot, 0.0, 1, 1, r);
          if (std::fabs(r[8]) <= 0.01 && std::fabs(r[6]) <= 0.01)
            continue;
          LastStellenDef s;
          s.R1 = r[8];  // Av
          s.R2 = r[6];  // Ah
          s.iKLED = g;
          s.iKomb = iKomb;
          s.sName = GetAuflagerName(iKnot);
          s.sKomb = Kombination(iKomb);
          m_LastStellen.Add(s);
        }
      }
    } else {
      // an extra output point on a component
      const int j = i - nA - nK;
      const int k = in.m_Detail.Bauteil[j];
      double w = in.m_Detail.Wert[j];
      if (std::fabs(w) < 0.01)
        w = 0.001;
      const double xs = TransformX(k, 0, w, 1);
      int iStab = 0;
      double xLoc = 0.0;
      if (d.EinzelAufStabzug(k, xs, iStab, xLoc)) {
        for (int c = 0; c < 120; ++c) {
          const int g = c / 20 + 1;
          const Rolle ro = RolleVon(c % 20);
          if (ro.bKnoten || skip(g, ro, 0))
            continue;
          int iKomb = 0;
          CString sKomb;
          d.CalcXZ(ro.iModus, ro.iSituation, g, "STAB", iStab, xLoc, ro.iKomp, 1, 1, &iKomb, &sKomb);
          if (iKomb <= 0)
            continue;
          double r[12] = {};
          d.CalcXKomb(iKomb, sKomb, "STAB", iStab, xLoc, 1, 1, r);
          if (std::fabs(r[6]) <= 0.01 && std::fabs(r[8]) <= 0.01 && std::fabs(r[10]) <= 0.01)
            continue;
          LastStellenDef s;
          s.iStab = k;  // the component, as the report lists it
          s.x = in.m_Detail.Wert[j];
          s.N = r[6];
          s.Qz = r[8];
          s.My = r[10];
          s.iKLED = g;
          s.iKomb = iKomb;
          s.sKomb = Kombination(iKomb);
          m_LastStellen.Add(s);
        }
      }
    }
    m_Eipu.Add(e);
  }
}

void C1Dach::CalcTirskPositions()
{
  C1DachInput& in = *m_pInput;
  // loaded without the loader's error report: a module that is not installed is simply not used
  const HMODULE lib = C1LibraryHandles::Get(s_pszQuastelDll, true);
  const auto create = lib ? reinterpret_cast<FnCreateWimbra>(GetProcAddress(lib, "CreateWimbra")) : nullptr;
  const auto calc =
      lib ? reinterpret_cast<FnCalculatePosition2>(GetProcAddress(lib, "CalculatePosition2")) : nullptr;
  const auto destroy =
      lib ? reinterpret_cast<FnDestroyWimbra>(GetProcAddress(lib, "DestroyWimbra")) : nullptr;
  if (create)
    create();

  for (int i = 0; i < m_Eipu.GetSize(); ++i) {
    EipuDef& e = m_Eipu[i];
    const int iArt = e.iArt;
    const bool bRechts = iArt == 3 || iArt == 5 || iArt == 7 ||
                         (iArt > 7 && e.iKnot >= 10 && e.iKnot <= 19);
    // the member depths (cm) of the detail's components
    for (int k = 1; k <= std::min(m_nBauteile, 4); ++k) {
      if (!IsBauteilVorhanden(k))
        continue;
      const int slot = k <= 2 ? (bRechts ? 3 : 1) : (k == 3 ? 7 : 8);
      C1Quer q = in.m_Quer[slot];
      MergeWerte(q);
      const char* key = k <= 2 ? "h_Sp" : (k == 3 ? "h_Kb1" : "h_Kb2");
      TRELM_SetDouble(e.hLast, key, q.GetH());
      if (iArt == 1 && k == 2) {
        C1Quer r = in.m_Quer[3];
        MergeWerte(r);
        TRELM_SetDouble(e.hLast, "h_SpR", r.GetH());
      }
    }
    // the uplift forces of a foot point or intermediate support as extra wind entries
    if (iArt > 5) {
      for (int j = 0; j < m_EipuLager.GetSize(); ++j) {
        const EipuLagerDef& l = m_EipuLager[j];
        if (l.iKnot != e.iKnot)
          continue;
        const double alpha = Bauteil(e.iKnot < 10 ? 1 : 2).alpha * M_PI / 180.0;
        const double ca = std::cos(alpha), sa = std::sin(alpha);
        const double paare[2][2] = {{l.dVertA, l.dHoriA}, {l.dVertB, l.dHoriB}};
        const int nPaare = in.m_Texte.windRandNicht ? 1 : 2;
        for (int p = 0; p < nPaare; ++p) {
          const double Av = paare[p][0], Ah = paare[p][1];
          // the inverse of the support's resolution F_v = Q cos - N sin, F_h = N cos + Q sin
          const double N = ca * Ah - sa * Av;
          const double Q = ca * Av + sa * Ah;
          CalcTirskSetLasten(e.hLast, e.nEintraege, N, Q, 0.0, 0.0, 0.0, Av, Ah, 0, 0, CString());
          ++e.nEintraege;
        }
        break;
      }
    }
    // a purlin roof's ridge: the rafters' uplift from the ridge purlin under wind suction
    if (iArt == 1 && IsPfettendach() && m_bSogZustand)
      e.nEintraege += RidgeUpliftEntries(*this, e);
    TRELM_SetInt(e.hLast, "Index", iArt);
    TRELM_SetInt(e.hLast, "Anzahl", e.nEintraege);
    if (calc)
      calc(e.hEingabe, e.hLast, e.hErgebnis, 1, 0);
  }
  if (destroy)
    destroy();
}
