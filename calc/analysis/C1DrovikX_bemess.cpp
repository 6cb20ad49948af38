// The design run of one combination at a design location and its timber worker: the partial
// sections at the location, two checks per combination, the governing check, the serviceability
// reduction and the design-mode store-back.
#include "C1DrovikX.h"

#include "C1Bemessung.h"
#include "C1BemessungHolz.h"
#include "C1BemessungSCHolz.h"
#include "C1BemessungSIAHolz.h"
#include "C1Exception.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
SAusnutzung& SpanRecord(SOrtErgebnis& ort, int i)
{
  return i == 1 ? ort.Span1 : i == 2 ? ort.Span2 : ort.Span3;
}

bool IsHolzCode(int t) { return t == 3 || t == 6 || t == 9 || t == 13 || t == 23; }
bool IsStahlCode(int t) { return t == 2 || t == 5 || t == 8 || t == 12 || t == 22; }
bool IsBetonCode(int t) { return t == 1 || t == 4 || t == 7 || t == 11 || t == 21; }

// the glued-laminated values of a check in the order of the utilisation record's block
void CopyBSH(const NachweisErgebnis& e, double out[16])
{
  const double v[16] = {e.AusnBSH,     e.AusnAlpha,   e.AusnAlphaZ, e.AusnAlphaD,
                        e.AusnApM,     e.AusnApT90,   e.SigmaAlpha1, e.SigmaAlpha2,
                        e.SigmaC,      e.SigmaMap,    e.SigmaT90,   e.kmAlphaZ,
                        e.kmAlphaD,    e.kl,          e.kr,         e.kp};
  std::copy(v, v + 16, out);
}

void ClearBSH(NachweisErgebnis& e)
{
  e.AusnBSH = e.AusnAlpha = e.AusnAlphaZ = e.AusnAlphaD = e.AusnApM = e.AusnApT90 = 0.0;
  e.SigmaAlpha1 = e.SigmaAlpha2 = e.SigmaC = e.SigmaMap = e.SigmaT90 = 0.0;
  e.kmAlphaZ = e.kmAlphaD = e.kl = e.kr = e.kp = 0.0;
}

// a serviceability check keeps its deflection utilisation only
void ReduceToDeflection(NachweisErgebnis& e, bool keepDeflection)
{
  e.AusnSpann = e.AusnStabi = e.AusnSchub = 0.0;
  e.AusnDubi = keepDeflection ? e.AusnDubi : 0.0;
  e.Ausn = e.AusnDubi;
  e.Spannung = e.TauD = 0.0;
  e.iArt = 0;
  e.sText.Empty();
  ClearBSH(e);
}
}  // namespace

C1Bemessung* C1DrovikX::GetBemessungObjekt(int iMate, const char* place) const
{
  CString s;
  if (iMate < 1 || iMate > 3) {
    s.Format("%s, unzul. Materialnummer %d (zulässig 1 bis 3)", place, iMate);
    ThrowText(s);
  }
  if (!m_pBemessung[iMate]) {
    s.Format("%s, kein Bemessungsobjekt für Material %d", place, iMate);
    ThrowText(s);
  }
  return m_pBemessung[iMate];
}

const SKombination& C1DrovikX::GetBemessungKomb(int iKombNr, const char* place) const
{
  const SKombination* k = m_Komb.GetKombination(iKombNr);
  if (!k) {
    CString s;
    s.Format("%s, Kombination %d nicht vorhanden", place, iKombNr);
    ThrowText(s);
  }
  return *k;
}

int C1DrovikX::BemessNachweisX(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt,
                               int iKombNr, CString KombStr, const double tN[3],
                               const double tQy[3], const double tQz[3], const double tMx[3],
                               const double tMy[3], const double tMz[3], double zVerbund,
                               double yVerbund, double Iy1, double Iy2, double Iy3,
                               int* piMaxAusn)
{
  const char* place = "C1DrovikX::BemessNachweisX";
  int flag = 0;
  if (piMaxAusn)
    *piMaxAusn = 0;
  int result = 0;
  C1Quer q[3];
  int nr[3] = {0, 0, 0};
  const int n = GetQuerStabzug(iStabzug, ort.xgl, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  const double IyV[3] = {Iy1, Iy2, Iy3};
  for (int i = 1; i <= n && i <= 3; ++i) {
    const int k = i - 1;
    if (!m_bTeilQuer[k] || nr[k] == 0)
      continue;
    C1Quer& quer = q[k];
    quer.zVerbund = zVerbund;
    quer.yVerbund = yVerbund;
    quer.IyVerbund = IyV[k];
    const int code = quer.Bemetyp;
    int f = 0;
    if (IsHolzCode(code)) {
      // refuse what would otherwise reach a null design object or combination record
      GetBemessungObjekt(quer.iMate, place);
      if (iKombNr != 0)  // 0: the unit states of the stress-estimate pass
        GetBemessungKomb(iKombNr, place);
      result = BemessHolz(iStabzug, ort, iResize, iAuflArt, iKombNr, KombStr, quer, i,
                          quer.iMate, nr[k], tN[k], tQz[k], tQy[k], tMx[k], tMy[k], tMz[k], &f);
    } else if (IsStahlCode(code)) {
      GetBemessungObjekt(quer.iMate, place);
      if (iKombNr != 0)
        GetBemessungKomb(iKombNr, place);
      result = BemessStahl(iStabzug, ort, iResize, iAuflArt, iKombNr, KombStr, quer, i,
                           quer.iMate, nr[k], tN[k], tQz[k], tQy[k], tMx[k], tMy[k], tMz[k], &f);
    } else if (IsBetonCode(code)) {
      // the concrete worker designs partial section 1 with the design object of slot 1
      GetBemessungObjekt(1, place);
      if (iKombNr != 0)
        GetBemessungKomb(iKombNr, place);
      result = BemessBeton(iStabzug, ort, iResize, iAuflArt, iKombNr, KombStr, quer, i,
                           quer.iMate, nr[k], tN[k], tQz[k], tQy[k], tMx[k], tMy[k], tMz[k], &f);
    }
    SAusnutzung& span = SpanRecord(ort, i);
    span.Name = quer.Name;
    span.QuerNr = nr[k];
    if (f > 0) {
      const double beton = ort.Bewe.AsGes;  // the concrete utilisation: As total
      if (i == 1 && beton > 0.01)
        flag = std::max(flag, f);
      const SAusnutzung& a = SpanRecord(ort, i == 1 ? 2 : 1);
      const SAusnutzung& b = SpanRecord(ort, i == 3 ? 2 : 3);
      if (span.Ausn > MaxOf(3, a.Ausn, b.Ausn, beton))
        flag = std::max(flag, f);
    }
  }
  if (piMaxAusn)
    *piMaxAusn = flag;
  return result;
}

void C1DrovikX::DurchbiegungenAmOrt(const SOrtErgebnis& ort, double& wz, double& wy,
                                    double& limZ, double& limY) const
{
  limY = limZ = 99999.0;
  if (IndexDubi >= 0 && IndexDubi < 5) {
    limY = ort.zulfy[IndexDubi];
    limZ = ort.zulfz[IndexDubi];
  }
  const SVerformung& vmax = ort.VerformungMax;
  const SVerformung& vmin = ort.VerformungMin;
  if (m_iBemSchalter != 0) {
    wz = std::fabs(vmax.dz) >= std::fabs(vmin.dz) ? vmax.dz : vmin.dz;
    wy = std::fabs(vmax.dy) >= std::fabs(vmin.dy) ? vmax.dy : vmin.dy;
  } else {
    wz = vmax.dz > 0.0 ? vmax.dz : 0.0;
    wy = vmax.dy > 0.0 ? vmax.dy : 0.0;
  }
}

int C1DrovikX::BemessHolz(int iStabzug, SOrtErgebnis& ort, int iResize, int iAuflArt,
                          int iKombNr, CString KombStr, C1Quer& quer, int i, int iMate,
                          int iQuerNr, double fN, double fQz, double fQy, double fMx, double fMy,
                          double fMz, int* piFlag)
{
  const char* place = "C1DrovikX::BemessHolz";
  *piFlag = 0;
  const int code = quer.Bemetyp;
  auto* bem = dynamic_cast<C1BemessungHolz*>(GetBemessungObjekt(iMate, place));
  if (!bem) {
    CString s;
    s.Format("%s, Material %d ist kein Holz", place, iMate);
    ThrowText(s);
  }
  // the two SIA designs check by their own entries
  auto* sia = code == 13 ? dynamic_cast<C1BemessungSIAHolz*>(bem) : nullptr;
  auto* sc = code == 23 ? dynamic_cast<C1BemessungSCHolz*>(bem) : nullptr;
  const bool swiss = code == 13 || code == 23;
  if ((code == 13 && !sia) || (code == 23 && !sc)) {
    CString s;
    s.Format("%s, Bemessungsobjekt von Material %d passt nicht zu Bemessungstyp %d", place,
             iMate, code);
    ThrowText(s);
  }
  const int kind = iKombNr == 0 ? 0 : GetBemessungKomb(iKombNr, place).Art;

  // 1, 2: span length and type; the permissible deflections are read with the check inputs
  const double L = code == 13 ? 0.0 : CalcFeldL(iStabzug, ort.xgl, 1);
  const int T = code == 13 ? 1 : CalcFeldTyp(iStabzug, ort.xgl, 1);

  // 4: the states; a serviceability combination checks its state against a zero state. The
  // serviceability flags tell the combination being designed, so an ultimate combination after
  // a serviceability one is checked in full again. The SIA designs always check the ultimate
  // states and leave the flags alone.
  const bool gzg = swiss ? false : code == 9 ? (kind >= 3 && kind != 6) : kind >= 3;
  const SZustand null;
  const SZustand& S1 = gzg ? ort.ZustandGZG : ort.ZustandT;
  const SZustand& S2 = gzg ? null : ort.ZustandA;
  const int flagGzg = gzg ? 1 : 0;
  if (!swiss)
    ort.Span1.iGZG = flagGzg;
  if (code == 3)
    ort.Span2.iGZG = ort.Span3.iGZG = flagGzg;

  // 6: the design object takes the section and completes it
  NachweisErgebnis E1, E2;
  C1Quer copy(quer);
  bem->SetQuer(copy);
  const int profNr = copy.ProfNr;

  // 7: check inputs
  double wz = 0.0, wy = 0.0, limZ = 0.0, limY = 0.0;
  DurchbiegungenAmOrt(ort, wz, wy, limZ, limY);
  auto fill = [&](const SZustand& S, SNachweisInput& in, int art) {
    in.N = S.N * fN;
    in.My = S.My * fMy;
    in.Mz = S.Mz * fMz;
    in.Mx = S.Mx * fMx;
    in.Qz = S.Qz * fQz;
    in.Qy = S.Qy * fQy;
    in.sky = ort.sky;
    in.skz = ort.skz;
    in.lKipp = ort.lKipp;
    in.lFeld = L;
    in.dWinkel = 0.0;
    in.iNachweisArt = art;
    in.Nutzungsklasse = m_iNutzungsklasse;
    // a state without a combination (the zero state, or the other kind's cleared state)
    // takes the load-duration class of the combination being designed
    in.KLED = S.KombNr != 0 ? m_Komb.GetKombKLED(S.KombNr, S.KombStr)
                            : m_Komb.GetKombKLED(iKombNr, KombStr);
    // the unit states of the stress-estimate pass have no combination; their stresses do
    // not depend on the class, which the factor tables still need
    if (iKombNr == 0 && (in.KLED < KLED_STAENDIG || in.KLED > KLED_SEHR_KURZ))
      in.KLED = KLED_STAENDIG;
    in.iLastfallHZ = code == 6 ? (m_bKombFlag ? 1 : 0) : 0;
    in.iAuflager = iAuflArt;
    in.iFeldTyp = T;
    // the roof's loads stand on the members' top edges
    in.iLastangriff = 1;
    in.dAnteilG = code == 6 ? 0.0 : m_dAuflFeder;
    in.bKurzSehrKurz = 0;
  };
  SNachweisInput I1, I2;
  fill(S1, I1, 1);
  fill(S2, I2, 2);
  I1.wz = wz;
  I1.wy = wy;
  I1.wzZul = limZ;
  I1.wyZul = limY;
  I1.Iyw = ort.Iy;
  I1.Izw = ort.Iz;
  if (code == 3 && bem->GetLaendercode() == 1)
    I1.bKurzSehrKurz = m_Komb.IsWindKurz(S1.KombNr, S1.KombStr) ? 1 : 0;

  // 8, 9: switches of the location, then both checks
  bem->SetMitSpannung(ort.CalcSpannP);
  bem->SetMitKnicken(ort.CalcKnick);
  bem->SetMitKippen(ort.CalcKipp);
  bem->SetMitZusatznachweis(ort.CalcVerform);
  double u1 = 0.0, u2 = 0.0;
  auto pruefe = [&](SNachweisInput& in, NachweisErgebnis& e, double& u) {
    if (sia)
      sia->CalcNachweis(in, e, u, 999);
    else if (sc)
      sc->CalcNachweis(in, e, u, 999);
    else
      bem->CalcNachweis(in, e, u, 999);
  };
  pruefe(I1, E1, u1);
  pruefe(I2, E2, u2);

  // 10: serviceability reduction
  if (ort.Span1.iGZG == 1) {
    ReduceToDeflection(E1, true);
    u1 = E1.Ausn;
    ReduceToDeflection(E2, false);
    u2 = 0.0;
  }

  // 11: the check with the larger overall utilisation governs (stability included); check 1
  // on equal values
  const bool first = E1.Ausn >= E2.Ausn;
  const NachweisErgebnis& G = first ? E1 : E2;
  const SNachweisInput& I = first ? I1 : I2;
  const double u = first ? u1 : u2;

  // 12: the record of the partial section
  SAusnutzung& span = SpanRecord(ort, i);
  if (u > span.Ausn)
    *piFlag = i;
  // code 13 keeps the kind and text of check 1 and writes no forces, factors or strengths
  const bool sia13 = code == 13;
  span.iArt = sia13 ? E1.iArt : G.iArt;
  span.infolgeA = first ? 0 : 1;
  span.Text = sia13 ? E1.sText : G.sText;
  span.Gx = G.Spannung;
  span.Tau = G.TauD;
  span.Ausn = u;
  span.AusnGv = std::max(G.AusnSpann, G.AusnSchub);
  if (!sia13) {
    span.AusnGx = G.AusnSpann;
    span.AusnTau = G.AusnSchub;
  }
  span.AusnStabi = G.AusnStabi;
  span.AusnF = code == 6 ? std::max(E1.AusnDubi, E2.AusnDubi) : G.AusnDubi;
  if (!sia13) {
    if ((code != 9 && code != 23) || i == 1) {
      span.kcy = G.kcy;
      span.kcz = G.kcz;
      span.kcrity = G.kcrity;
      span.kcritz = G.kcritz;
      span.lambday = G.lambday;
      span.lambdaz = G.lambdaz;
      span.lambdaRelMy = G.lambdaRelMy;
      span.lambdaRelMz = G.lambdaRelMz;
    }
    if (code != 6) {
      span.kMod = G.kMod;
      span.gammaM = G.gammaM;
      span.Zustand.Mx = I.Mx;
      CopyBSH(G, span.BSH);
    }
    span.fd = G.fmd;
    span.fvd = G.fvd;
    span.Zustand.My = I.My;
    span.Zustand.Qz = I.Qz;
    span.Zustand.Mz = I.Mz;
    span.Zustand.Qy = I.Qy;
    span.Zustand.N = I.N;
  }
  span.Zustand.KombNr = iKombNr;
  span.Zustand.KombStr = KombStr;

  // 13: design mode stores an enlarged partial section 1 back into the chain
  if (iResize == 1 && i == 1) {
    copy = bem->m_Quer;
    copy.zVerbund = copy.yVerbund = 0.0;
    SetQuerStabzug(iStabzug, iQuerNr, &copy);
    return copy.ProfNr > profNr ? 1 : 0;
  }
  return 0;
}

int C1DrovikX::GetBemessungStabzug(int iStabzug, double x, C1Bemessung** p1, C1Bemessung** p2,
                                   C1Bemessung** p3)
{
  C1Quer q[3];
  int nr[3] = {0, 0, 0};
  const int n = GetQuerStabzug(iStabzug, x, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  C1Bemessung** out[3] = {p1, p2, p3};
  for (int k = 0; k < 3; ++k) {
    if (!out[k])
      continue;
    if (k >= n || nr[k] == 0) {
      *out[k] = nullptr;
      continue;
    }
    const int m = q[k].iMate;
    if (m >= 1 && m <= 3)
      *out[k] = m_pBemessung[m];
  }
  return n;
}
