// Stress-estimate search of timber design: the governing combination and pattern by the normal
// or shear stress estimated from unit stresses of the design at a member position.
#include "C1DrovikX.h"

#include "C1Bemessung.h"
#include "C1Exception.h"
#include "numeric_helpers.h"

#include <cmath>
#include <cstring>

namespace {

bool IsBetonCode(int t) { return t == 1 || t == 4 || t == 7 || t == 11 || t == 21; }
bool IsHolzSuche(int t) { return t == 9 || t == 3 || t == 23; }

// state N, Qy, Qz, Mx, My, Mz
double Sigma(const double S[6], const double f[6])
{
  return std::fabs(S[0] * f[0]) + std::fabs(S[4] * f[1]) + std::fabs(S[5] * f[2]);
}
double Tau(const double S[6], const double f[6])
{
  return std::fabs(S[1] * f[3]) + std::fabs(S[2] * f[4]) + std::fabs(S[3] * f[5]);
}

} // namespace

int C1DrovikX::StabzugVonStab(int iStab) const
{
  if (iStab < 0 || iStab >= DROVIKX_MAXSTAB)
    return -1;
  for (int z = 0; z < DROVIKX_MAXSTABZUG; ++z)
    if (Stabzug[z].use && Stabzug[z].bStab[iStab])
      return z;
  return -1;
}

bool C1DrovikX::IsNachweisBemessung(int iStab, double x)
{
  const int z = StabzugVonStab(iStab);
  if (z < 0)
    return false;
  C1Quer q[3];
  int nr[3];
  GetQuerStabzug(z, Stabzug[z].xa[iStab] + x, q[0], q[1], q[2], nr[0], nr[1], nr[2]);
  return nr[0] != 0 && q[0].Nachweis > 1;
}

double C1DrovikX::CalcXZ(int iKombArt, int iStab, int iKLED, double x, int iSpannung,
                         int iSchalter1, int iSchalter2, const SOrtErgebnis&, int* piKomb,
                         CString* psKombStr, double* pSigma, double* pTau)
{
  if (static_cast<unsigned>(iStab) > 1000u)
    ThrowText("C1DrovikX::CalcXZ, unzul. Parameter iStab");
  *pSigma = 0.0;
  *pTau = 0.0;
  const int code = m_iBemetyp[1];
  if (IsBetonCode(code))
    return 0.0;
  const bool bKlasse = IsHolzSuche(code) && iKLED != 0;
  const int kled = iKLED == 6 ? 4 : iKLED;
  // sections in design mode are sized by the full design, not by estimates
  if (IsNachweisBemessung(iStab, x))
    return 0.0;
  ++m_nBerechnungenCalcXZ;
  *piKomb = 0;
  if (m_Komb.mKombAnz < 1)
    return 0.0;
  CalcXGKey key;
  key.iStab = iStab;
  key.xKey = RoundInt(x * 10000.0);
  CalcXGData g;
  if (!m_CalcXG.Lookup(key, g))
    return 0.0;
  const double* f = g.d;

  double best = 0.0;
  // kmod and the section forces of a load case are the same in every combination: each is
  // taken once per search (load cases 0 to 79; a query served so counts as one all the same)
  bool kmodBekannt[C1KOMB_LF] = {}, kraftBekannt[C1KOMB_LF] = {}, stabAbfrage[C1KOMB_LF] = {};
  double kmods[C1KOMB_LF], kraefte[C1KOMB_LF][6];
  for (int w = 1; w <= m_Komb.mKombAnz && w < C1KOMB_KOMB; ++w) {
    if (iKombArt >= 3 && iKombArt <= 5)
      break;  // serviceability combinations carry no stress
    const SKombination* pk = m_Komb.GetKombination(w);
    if (!IsKombGewaehlt(w, pk, iKombArt))
      continue;
    const SKombination& k = *pk;
    double S[6] = {};
    // the pattern of the taken factors, one digit per load case 0 to 79
    char P[81];
    std::memset(P, '0', 80);
    P[80] = '\0';
    double E = 0.0, sig = 0.0, tau = 0.0;
    for (int p = 1; p <= k.Anz && k.Art != 0; ++p) {
      const int lf = k.Lf[p];
      const bool merkbar = lf >= 0 && lf < C1KOMB_LF;
      if (merkbar && !kmodBekannt[lf]) {
        kmods[lf] = GetKmod(iKLED, lf);
        kmodBekannt[lf] = true;
      }
      const double kmod = merkbar ? kmods[lf] : GetKmod(iKLED, lf);
      const double a = k.ksi[p] * k.ga_o[p] / kmod, b = k.ksi[p] * k.ga_u[p] / kmod;
      const bool inKlasse = !bKlasse || m_Komb.IsLfInKLED(lf, kled);
      if (!inKlasse && b > 0.0)
        break;  // the rest of the combination is not taken
      const double* F = m_dLetztesStabErg + 6;
      if (!merkbar) {
        CalcStab(iStab, lf, x, 7, iSchalter1, iSchalter2);
      } else {
        if (!kraftBekannt[lf]) {
          CalcStab(iStab, lf, x, 7, iSchalter1, iSchalter2);
          std::memcpy(kraefte[lf], m_dLetztesStabErg + 6, sizeof kraefte[lf]);
          stabAbfrage[lf] = KurvenSatzVonLf(lf) < 0;
          kraftBekannt[lf] = true;
        } else if (stabAbfrage[lf]) {
          ++m_nCalcStabAufrufe;
        }
        F = kraefte[lf];
      }
      const double aa = inKlasse ? a : b;
      double A[6], B[6];
      for (int c = 0; c < 6; ++c) {
        A[c] = S[c] + aa * F[c];
        B[c] = S[c] + b * F[c];
      }
      const bool takeA = (inKlasse && iSpannung == 1 && Sigma(A, f) > Sigma(B, f)) ||
                         (iSpannung == 2 && Tau(A, f) > Tau(B, f));
      const double* T = takeA ? A : B;
      for (int c = 0; c < 6; ++c)
        S[c] = T[c];
      if (lf >= 0 && lf < 80)
        P[lf] = takeA ? '1' : '0';
      sig = Sigma(S, f);
      tau = Tau(S, f);
      E = iSpannung == 1 ? sig : tau;
    }
    if (E >= best) {
      best = E;
      *piKomb = w;
      *psKombStr = P;
      *pSigma = sig;
      *pTau = tau;
    }
  }
  return best;
}

void C1DrovikX::CalcXG(int iStab, double x, SOrtErgebnis* pOrt, int iSchalter1, int iSchalter2,
                       const double tN[3], const double tQy[3], const double tQz[3],
                       const double tMx[3], const double tMy[3], const double tMz[3], double V1,
                       double V2, double V3, double V4, double V5)
{
  if (IsBetonCode(m_iBemetyp[1]) || !pOrt)
    return;
  const int z = StabzugVonStab(iStab);
  if (z < 0)
    return;
  IndexDubi = 0;
  if (IsNachweisBemessung(iStab, x))
    return;
  SOrtErgebnis copy(*pOrt);
  for (int i = 1; i <= 3; ++i)
    if (m_pBemessung[i])
      m_pBemessung[i]->SaveErgebnisse();
  double f[6] = {};
  // unit states N, My, Mz (normal stress), then Qy, Qz, Mx (shear stress)
  for (int u = 0; u < 6; ++u) {
    SZustand S;
    switch (u) {
      case 0: S.N = 1.0; break;
      case 1: S.My = 1.0; break;
      case 2: S.Mz = 1.0; break;
      case 3: S.Qy = 1.0; break;
      case 4: S.Qz = 1.0; break;
      default: S.Mx = 1.0; break;
    }
    copy.ZustandT = S;
    copy.ZustandA = SZustand();
    copy.ZustandGZG = SZustand();
    int n = 0;
    BemessNachweisX(z, copy, iSchalter1, iSchalter2, 0, "01", tN, tQy, tQz, tMx, tMy, tMz, V1,
                    V2, V3, V4, V5, &n);
    f[u] = u < 3 ? copy.Span1.Gx : copy.Span1.Tau;
  }
  for (int i = 1; i <= 3; ++i)
    if (m_pBemessung[i])
      m_pBemessung[i]->RestoreErgebnisse();
  CalcXGKey key;
  key.iStab = iStab;
  key.xKey = RoundInt(x * 10000.0);
  CalcXGData& d = m_CalcXG[key];
  for (int c = 0; c < 6; ++c)
    d.d[c] = f[c];
}
