// Design at one design location: every internal-force state that can govern there (the full
// enumeration or the location's state array) is designed on a working copy of the location's
// result block, and the governing results, extremes and deflections are folded into the block.
#include "C1DrovikX.h"

#include "C1Exception.h"
#include "numeric_helpers.h"

#include <algorithm>
#include <cmath>

namespace
{
SAusnutzung& Span(SOrtErgebnis& o, int k)
{
  return k == 1 ? o.Span1 : k == 2 ? o.Span2 : o.Span3;
}

void TakeLarger(double& target, double other)
{
  if (std::fabs(other) > std::fabs(target))
    target = other;
}

// A serviceability result carries no strength state of its own: the strength side of the record
// (governing kind, check, text, stability values, kmod and the design strengths) stays that of
// the strength state already met, so that the record's kmod is the one its stresses were
// computed with.
void StaerkeBehalten(SAusnutzung& c, const SAusnutzung& o)
{
  c.iArt = o.iArt;
  c.infolgeA = o.infolgeA;
  c.Text = o.Text;
  c.kcy = o.kcy;
  c.kcz = o.kcz;
  c.kcrity = o.kcrity;
  c.kcritz = o.kcritz;
  c.lambday = o.lambday;
  c.lambdaz = o.lambdaz;
  c.lambdaRelMy = o.lambdaRelMy;
  c.lambdaRelMz = o.lambdaRelMz;
  c.kMod = o.kMod;
  c.gammaM = o.gammaM;
  c.fd = o.fd;
  c.fvd = o.fvd;
}

// one internal-force state of the walk, before the design value hooks
struct OrtZustand
{
  int komb = 0;
  CString str;
  double ux = 0.0, uy = 0.0, uz = 0.0;
  double N = 0.0, Qy = 0.0, Qz = 0.0, Mx = 0.0, My = 0.0, Mz = 0.0;
};
}  // namespace

int C1DrovikX::BemessOrtX(int iStabzug, int iModus, int iSchalter1, int iSchalter2,
                          SOrtErgebnis& ort, int iFlag, int iAuflArt, int* pBemessen)
{
  // 1 to 3: chain, state array, position on a member
  if (iStabzug < 0 || iStabzug > 9)
    ThrowText("C1DrovikX::BemessOrtX, unzul. Parameter iStabzug");
  m_ZustandsArray.clear();
  if (pBemessen)
    *pBemessen = 0;
  int iStab = 0;
  double xLoc = 0.0;
  if (!Stabzug2Stab(iStabzug, ort.xgl, iStab, xLoc))
    return -1;

  // 4 to 6: deflection situation, displacement start values, extremes and records
  IndexDubi = 0;
  const double ux0 = ErgWertUx(CalcStab(iStab, 1, xLoc, 1, 1, 1), iStab, xLoc, 1, 1);
  const double uy0 = ErgWertUy(CalcStab(iStab, 1, xLoc, 2, 1, 1), iStab, xLoc, 1, 1);
  const double uz0 = ErgWertUz(CalcStab(iStab, 1, xLoc, 3, 1, 1), iStab, xLoc, 1, 1);
  for (SVerformung* v : {&ort.VerformungMax, &ort.VerformungMin}) {
    v->dx = ux0;
    v->dy = uy0;
    v->dz = uz0;
  }
  SZustand& emax = ort.ZustandEMax;
  SZustand& emin = ort.ZustandEMin;
  emax.N = emax.Qy = emax.Qz = emax.Mx = emax.My = emax.Mz = -9999999.0;
  emin.N = emin.Qy = emin.Qz = emin.Mx = emin.My = emin.Mz = 9999999.0;
  ort.Span1.Reset();
  ort.Span2.Reset();
  ort.Span3.Reset();
  ort.ZustandT = SZustand();
  ort.ZustandA = SZustand();

  // 7, 8: split onto the partial sections; unit stresses of the stress-estimate search
  double tN[3], tQy[3], tQz[3], tMx[3], tMy[3], tMz[3];
  double V[5] = {0.0, 0.0, 0.0, 0.0, 0.0};
  CalcTeilSchnittgr(iStabzug, ort.xgl, tN, tQy, tQz, tMx, tMy, tMz, &V[0], &V[1], &V[2], &V[3],
                    &V[4]);
  if (iModus == 2)
    CalcXG(iStab, xLoc, &ort, iSchalter1, iSchalter2, tN, tQy, tQz, tMx, tMy, tMz, V[0], V[1],
           V[2], V[3], V[4]);

  // 9, 10: the state array when it is not longer than the enumeration
  const int nZustaende = AnzZustaende();
  if (iModus == 2 && CalcZustandsArray(iStab, xLoc, iSchalter1, iSchalter2, &ort) > nZustaende)
    iModus = 1;

  const bool din1988 = m_iBemetyp[1] == 6;
  int pending = 0;
  // the working copy: the location as it stands when a state is designed (only the states that
  // are designed take the copy)
  SOrtErgebnis copy;
  // 11 to 19 for one state
  auto design = [&](const OrtZustand& z) {
    const SKombination* rec = m_Komb.GetKombination(z.komb);
    int kind = rec ? rec->Art : 0;
    if (din1988 && m_Komb.IsAussergewKomb(z.komb)) {
      if (kind >= 3)
        return;
      if (kind == 1)
        kind = 2;
    }
    if (m_Komb.HasNichtBemessen(z.komb))
      return;
    copy = ort;

    // 12: design value hooks and the combination flag
    const double hux = BemWertUx(z.ux, z.komb, z.str, copy);
    const double huy = BemWertUy(z.uy, z.komb, z.str, copy);
    const double huz = BemWertUz(z.uz, z.komb, z.str, copy);
    SZustand s;
    s.N = BemWertN(z.N, z.komb, z.str, copy);
    s.Qy = BemWertQy(z.Qy, z.komb, z.str, copy);
    s.Qz = BemWertQz(z.Qz, z.komb, z.str, copy);
    s.Mx = BemWertMx(z.Mx, z.komb, z.str, copy);
    s.My = BemWertMy(z.My, z.komb, z.str, copy);
    s.Mz = BemWertMz(z.Mz, z.komb, z.str, copy);
    s.KombNr = z.komb;
    s.KombStr = z.str;
    m_bKombFlag = KombFlag(z.komb, z.str);

    // 13: the state in the copy by kind
    auto nullVerformung = [&copy]() {
      for (SVerformung* v : {&copy.VerformungMax, &copy.VerformungMin})
        v->dx = v->dy = v->dz = 0.0;
    };
    if (kind == 1 || kind == 6) {
      copy.ZustandT = s;
      copy.ZustandA = SZustand();
      copy.ZustandGZG = SZustand();
      nullVerformung();
    } else if (kind == 2) {
      copy.ZustandA = s;
      copy.ZustandT = SZustand();
      copy.ZustandGZG = SZustand();
      nullVerformung();
    } else {
      SZustand& g = copy.ZustandGZG;
      g.N = s.N;
      g.Qy = s.Qy;
      g.Qz = s.Qz;
      g.Mx = s.Mx;
      g.My = s.My;
      g.Mz = s.Mz;
      for (SVerformung* v : {&copy.VerformungMax, &copy.VerformungMin}) {
        v->dx = hux;
        v->dy = huy;
        v->dz = huz;
      }
    }

    // 14, 15: design run and line store
    int counter = 0;
    const int result = BemessNachweisX(iStabzug, copy, iFlag, iAuflArt, z.komb, z.str, tN, tQy,
                                       tQz, tMx, tMy, tMz, V[0], V[1], V[2], V[3], V[4],
                                       &counter);
    AddZustandsL(iStabzug, z.komb, m_iTheorie, z.str, &copy, hux, huy, huz, true);

    // 16: names and deflection utilisations; a serviceability result keeps the stresses met
    for (int k = 1; k <= 3; ++k) {
      SAusnutzung& o = Span(ort, k);
      SAusnutzung& c = Span(copy, k);
      o.Name = c.Name;
      o.AusnF = std::max(o.AusnF, c.AusnF);
      if (copy.Span1.iGZG != 0) {
        TakeLarger(c.AusnGv, o.AusnGv);
        TakeLarger(c.AusnGx, o.AusnGx);
        TakeLarger(c.AusnTau, o.AusnTau);
        TakeLarger(c.AusnStabi, o.AusnStabi);
        TakeLarger(c.Gx, o.Gx);
        TakeLarger(c.Tau, o.Tau);
        TakeLarger(c.Gv, o.Gv);
        if (o.BSH[0] > c.BSH[0])
          std::copy(o.BSH, o.BSH + 16, c.BSH);
        c.Zustand = o.Zustand;
      }
      if (kind >= 3 && kind <= 5)
        StaerkeBehalten(c, o);
    }

    // 17, 18: a governing combination replaces the stored states and results
    if (pBemessen)
      *pBemessen = counter >= 1 ? 1 : 0;
    pending = result != 0 ? 1 : 0;
    if (counter >= 1) {
      ort.ZustandT = copy.ZustandT;
      ort.ZustandA = copy.ZustandA;
      ort.ZustandGZG = copy.ZustandGZG;
      for (int k = 1; k <= 3; ++k)
        if (Span(copy, k).Ausn > Span(ort, k).Ausn)
          Span(ort, k) = Span(copy, k);
      ort.Bewe = copy.Bewe;
      ort.xgl = copy.xgl;
      ort.i1 = copy.i1;
      ort.i2 = copy.i2;
      ort.Feldy = copy.Feldy;
      ort.Feldz = copy.Feldz;
      ort.sky = copy.sky;
      ort.skz = copy.skz;
      for (int k = 0; k < m_nDubi && k < 5; ++k) {
        ort.zulfy[k] = copy.zulfy[k];
        ort.zulfz[k] = copy.zulfz[k];
      }
      ort.Iy = copy.Iy;
      ort.Iz = copy.Iz;
      ort.CalcNetto = copy.CalcNetto;
      ort.CalcSpannP = copy.CalcSpannP;
      ort.CalcSpann = copy.CalcSpann;
      ort.CalcKnick = copy.CalcKnick;
      ort.CalcKipp = copy.CalcKipp;
      ort.CalcVerform = copy.CalcVerform;
      ort.CalcBT = copy.CalcBT;
      const double beton = ort.Bewe.AsGes;  // the concrete utilisation: As total
      if (ort.Span1.Ausn > m_dMaxAusn || beton > m_dMaxAusn) {
        m_dMaxAusn = std::max(ort.Span1.Ausn, beton);
        m_iMaxAusnKomb = z.komb;
        m_sMaxAusnKomb = z.str;
      }
    }

    // 19: extremes of the forces (before the hooks) and of the displacements
    if (kind == 1 || kind == 2 || kind == 6) {
      const double f[6] = {z.N, z.Qy, z.Qz, z.Mx, z.My, z.Mz};
      double* mx[6] = {&emax.N, &emax.Qy, &emax.Qz, &emax.Mx, &emax.My, &emax.Mz};
      double* mn[6] = {&emin.N, &emin.Qy, &emin.Qz, &emin.Mx, &emin.My, &emin.Mz};
      for (int c = 0; c < 6; ++c) {
        *mx[c] = std::max(*mx[c], f[c]);
        *mn[c] = std::min(*mn[c], f[c]);
      }
    } else {
      const double u[3] = {hux, huy, huz};
      double* mx[3] = {&ort.VerformungMax.dx, &ort.VerformungMax.dy, &ort.VerformungMax.dz};
      double* mn[3] = {&ort.VerformungMin.dx, &ort.VerformungMin.dy, &ort.VerformungMin.dz};
      for (int c = 0; c < 3; ++c) {
        *mx[c] = std::max(*mx[c], u[c]);
        *mn[c] = std::min(*mn[c], u[c]);
        if (std::fabs(*mx[c]) < 1e-25)
          *mx[c] = u[c];
        if (std::fabs(*mn[c]) < 1e-25)
          *mn[c] = u[c];
      }
      if (IndexDubi >= 0 && IndexDubi < 5 && kind == m_iDubi[IndexDubi]) {
        SVerformung& v = ort.Verformung[IndexDubi];
        double w[3] = {hux, huy, huz};
        if (m_iBemSchalter == 0)
          for (double& x : w)
            x = std::max(x, 0.0);
        TakeLarger(v.dx, w[0]);
        TakeLarger(v.dy, w[1]);
        TakeLarger(v.dz, w[2]);
        v.Ausn = MaxOf(4, v.Ausn, copy.Span1.AusnF, copy.Span2.AusnF, copy.Span3.AusnF);
      }
    }
  };

  if (iModus == 1) {
    for (int nr = 1;; ++nr) {
      OrtZustand z;
      double r[12] = {};
      const int last = NextSchnittgrKomb(nr, iStab, xLoc, iSchalter1, iSchalter2, &z.komb,
                                         &z.str, &r[0], &r[1], &r[2], &r[3], &r[4], &r[5],
                                         &r[6], &r[7], &r[8], &r[9], &r[10], &r[11]);
      if (last)
        break;
      if (z.komb == 0)
        continue;
      z.ux = r[0];
      z.uy = r[1];
      z.uz = r[2];
      z.N = r[6];
      z.Qy = r[7];
      z.Qz = r[8];
      z.Mx = r[9];
      z.My = r[10];
      z.Mz = r[11];
      design(z);
    }
  } else {
    for (size_t e = 0; e < m_ZustandsArray.size(); ++e) {
      const ZustandX& a = m_ZustandsArray[e];
      if (a.KombNr == 0)
        continue;
      IndexDubi = a.IndexDubi;
      if (IsKombBekannt(a.KombNr, a.KombStr, iStab, xLoc))
        continue;
      OrtZustand z;
      z.komb = a.KombNr;
      z.str = a.KombStr;
      z.uy = a.wy;
      z.uz = a.wz;
      z.N = a.N;
      z.Qy = a.Qy;
      z.Qz = a.Qz;
      z.Mx = a.Mx;
      z.My = a.My;
      z.Mz = a.Mz;
      design(z);
    }
  }
  return pending;
}
