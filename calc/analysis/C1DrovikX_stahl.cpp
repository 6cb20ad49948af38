// The steel worker of the design run: one steel partial section at a design location for one
// combination, two checks (fundamental and accidental state), the governing one into the
// partial section's record and, in design mode, the profile reached back into the chain.
#include "C1DrovikX.h"

#include "C1BemessungStahl.h"
#include "C1Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
SAusnutzung& SpanRecord(SOrtErgebnis& ort, int i)
{
  return i == 1 ? ort.Span1 : i == 2 ? ort.Span2 : ort.Span3;
}

// the results of one steel check
struct StahlErgebnis
{
  BRENTHdefElastic elastic{};
  double plastic = 0.0;
  BRENTHdefBuckling knick{};
  BRENTHdefLTB kipp{};
  double dubi = 0.0;
  double ausn = 0.0;
  int status = 0;
};
}  // namespace

int C1DrovikX::BemessStahl(int iStabzug, SOrtErgebnis& ort, int iResize, int, int iKombNr,
                           CString KombStr, C1Quer& quer, int i, int iMate, int iQuerNr,
                           double fN, double fQz, double fQy, double fMx, double fMy,
                           double fMz, int* piFlag)
{
  const char* place = "C1DrovikX::BemessStahl";
  *piFlag = 0;
  const int code = quer.Bemetyp;
  auto* bem = dynamic_cast<C1BemessungStahl*>(GetBemessungObjekt(iMate, place));
  if (!bem) {
    CString s;
    s.Format("%s, Material %d ist kein Stahl", place, iMate);
    ThrowText(s);
  }

  // the design object loads the profile and completes the section; only design mode walks
  // the candidate profiles
  C1Quer copy(quer);
  if (iResize != 1)
    copy.Nachweis = 1;
  bem->SetQuer(copy);
  bem->InitQuer(copy);
  const int profNr = copy.ProfNr;

  // deflections and their limits
  double wz = 0.0, wy = 0.0, limZ = 0.0, limY = 0.0;
  DurchbiegungenAmOrt(ort, wz, wy, limZ, limY);
  auto record = [&](const SZustand& S, double F[10]) {
    F[0] = S.N * fN;
    F[1] = S.My * fMy;
    F[2] = S.Mz * fMz;
    F[3] = S.Mx * fMx;
    F[4] = S.Qz * fQz;
    F[5] = S.Qy * fQy;
    F[6] = F[7] = F[8] = F[9] = 0.0;
  };
  double F1[10], F2[10];
  record(ort.ZustandT, F1);
  record(ort.ZustandA, F2);
  F1[6] = wz;
  F1[7] = wy;
  F1[8] = limZ;
  F1[9] = limY;

  bem->m_iSchalter[0] = ort.CalcSpannP;
  bem->m_iSchalter[1] = ort.CalcSpann;
  bem->m_iSchalter[2] = ort.CalcBT;
  bem->m_iSchalter[3] = ort.CalcKnick;
  bem->m_iSchalter[4] = ort.CalcKipp;
  bem->m_iMitDurchbiegung = ort.CalcVerform;

  StahlErgebnis E1, E2;
  E1.status = bem->CalcNachweise(F1, 0, E1.elastic, E1.plastic, E1.knick, E1.kipp, E1.dubi,
                                 E1.ausn);
  E2.status = bem->CalcNachweise(F2, 0, E2.elastic, E2.plastic, E2.knick, E2.kipp, E2.dubi,
                                 E2.ausn);
  const int r = std::max(E1.status, E2.status);

  // the check with the larger overall utilisation governs (buckling and deflection included,
  // so an accidental state that buckles is not hidden behind a larger fundamental stress);
  // check 1 on equal values
  const bool first = E1.ausn >= E2.ausn;
  const StahlErgebnis& G = first ? E1 : E2;
  const double* F = first ? F1 : F2;

  SAusnutzung& span = SpanRecord(ort, i);
  if (G.ausn > span.Ausn)
    *piFlag = i;
  span.infolgeA = first ? 0 : 1;
  span.Gx = G.elastic.v[BRENTH_EL_SIGMA];
  span.Tau = G.elastic.v[BRENTH_EL_TAU];
  span.Gv = G.elastic.v[BRENTH_EL_SIGMAV];
  span.AusnGx = G.elastic.v[BRENTH_EL_AUSN_SIGMA];
  span.AusnGv = G.elastic.v[BRENTH_EL_AUSN_SIGMAV];
  span.AusnTau = G.elastic.v[BRENTH_EL_AUSN_TAU];
  span.AusnF = G.dubi;
  span.Ausn = G.ausn;
  if (code != 12) {
    // fy in N/mm², the design strengths in kN/cm²
    span.gammaM = bem->m_Mate.gamma_m;
    span.fd = bem->m_Mate.fyk * 0.1 / bem->m_Mate.gamma_m;
    span.fvd = span.fd / std::sqrt(3.0);
  }
  span.Zustand.N = F[0];
  span.Zustand.My = F[1];
  span.Zustand.Mz = F[2];
  span.Zustand.Qz = F[4];
  span.Zustand.Qy = F[5];
  if (code != 5 && code != 12)
    span.Zustand.Mx = F[3];
  span.Zustand.KombNr = iKombNr;
  span.Zustand.KombStr = KombStr;

  // design mode stores the profile reached into section 1 of the chain; it was enlarged
  // only when the candidate list did not run out
  if (iResize == 1 && i == 1) {
    bem->GetQuer(copy);
    copy.zVerbund = copy.yVerbund = 0.0;
    SetQuerStabzug(iStabzug, iQuerNr, &copy);
    return copy.ProfNr > profNr && r < 100 ? 1 : 0;
  }
  return 0;
}
