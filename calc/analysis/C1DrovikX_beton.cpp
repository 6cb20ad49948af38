// The reinforced-concrete worker of the design run: longitudinal reinforcement for bending
// about y and z (or by the section check) and links for shear in z and y at one design
// location, for the fundamental and the accidental state, into the location's reinforcement
// block.
#include "C1DrovikX.h"

#include "C1BemessungBeton.h"
#include "C1Exception.h"

#include <algorithm>
#include <cmath>

namespace
{
// how the concrete design codes differ
struct BetonCode
{
  bool schalter;      // the location's check switches are read
  bool beideZustaende;
  int minMasque;      // minimum flag of the section check
  bool laengsAusBiegung;
  bool stabende;      // shear at member ends and the support value
  bool zustaendeKopieren;
  bool zustandSchreiben;
  bool mxSetzen;      // torsion and the shear parameter go into the shear input
  bool alleSchubwerte;
  bool asTSchreiben;  // AsT and the value after it
};

BetonCode CodeVon(int code)
{
  switch (code) {
    case 4:
      return {false, false, 1, false, false, false, false, false, false, false};
    case 11:
      return {false, true, 1, true, false, false, true, false, true, false};
    default:  // 1, 7, 21
      return {true, true, 0, true, true, true, true, true, true, true};
  }
}
}  // namespace

double C1DrovikX::CalcXKombStab(int iStabzug, double x, int iKomb, CString KombStr, int iTyp)
{
  return CalcQStelle(iStabzug, x, iKomb, KombStr, iTyp);
}

double C1DrovikX::CalcXKombAuflager(int iStabzug, double x, int iKomb, CString KombStr,
                                    int iTyp)
{
  return CalcQFeldrand(iStabzug, x, iKomb, KombStr, iTyp);
}

int C1DrovikX::BemessBeton(int iStabzug, SOrtErgebnis& ort, int, int, int iKombNr,
                           CString KombStr, C1Quer& quer, int, int, int, double, double, double,
                           double, double, double, int* piFlag)
{
  const char* place = "C1DrovikX::BemessBeton";
  *piFlag = 0;
  int flag = 0;
  const int code = quer.Bemetyp;
  const BetonCode c = CodeVon(code);
  SBewehrung& B = ort.Bewe;
  auto* D = dynamic_cast<C1BemessungBeton*>(GetBemessungObjekt(1, place));
  // 1: only the design object of the section's own code designs
  if (D && D->Bemetyp == code) {
    // 2: partial section 1 as it stands in the chain
    C1Quer q1, q2;
    int n1 = 0, n2 = 0;
    GetQuerStabzugAt(iStabzug, ort.xgl, q1, q2, n1, n2);
    D->SetQuer(q1);

    const bool biege = !c.schalter || ort.CalcBetonB != 0;
    const bool schubZ = !c.schalter || ort.CalcBetonQz != 0;
    const bool schubY = !c.schalter || ort.CalcBetonQy != 0;
    const int nZ = c.beideZustaende ? 2 : 1;
    const SZustand* Z[2] = {&ort.ZustandT, &ort.ZustandA};
    const bool masque = D->GetBiegeArt() == 1;
    const bool routine = D->GetBiegeArt() == 0;  // the stress-state methods design no bending

    BetonDatenA Ay[2], Az[2];
    BetonDatenB Bm[2];
    auto governing = [&](double v0, double v1) { return nZ == 2 && v1 > v0 ? 1 : 0; };
    auto bendingStatus = [&](int status, const CString& text, int g) {
      if (c.zustandSchreiben)
        B.iZustand = g;
      if (c.zustaendeKopieren)
        B.ZustandB = *Z[g];
      if (status > 0) {
        B.iStatusB = status;
        B.sTextB = text;
      }
    };

    // 3: bending by the section check
    if (masque && biege) {
      for (int s = 0; s < nZ; ++s) {
        MasqueEingabe m;
        m.N = Z[s]->N;
        m.My = Z[s]->My;
        m.Mz = Z[s]->Mz;
        m.iLastfall = s + 1;
        m.dGrenze = 9.0;
        D->CalcMasque(m, Bm[s], c.minMasque);
      }
      const int g = governing(Bm[0].As, Bm[1].As);
      const BetonDatenB& r = Bm[g];
      if (r.As > B.AsGes)
        flag = 1;
      B.AsGes = B.Asy = B.Asz = r.As;
      B.Aso = B.Asu = B.Asl = B.Asr = r.As * 0.5;
      bendingStatus(r.iStatus, r.Text, g);
    }
    // bending about one axis (1 y, 2 z) by the bending routine into A; the governing state's
    // reinforcement replaces the stored one (As of the axis, As1 and As2 of its two faces)
    auto biegung = [&](int achse, BetonDatenA* A, double& As, double& As1, double& As2) {
      for (int s = 0; s < nZ; ++s) {
        BiegeEinwirkung e;
        e.N = Z[s]->N;
        e.M = achse == 1 ? Z[s]->My : Z[s]->Mz;
        e.iLastfall = s + 1;
        e.iAchse = achse;
        D->CalcBiegung(e, A[s], 1);
      }
      const int g = governing(A[0].As, A[1].As);
      const BetonDatenA& r = A[g];
      if (r.As1 > As1 || r.As2 > As2)
        flag = 1;
      As = r.As;
      As1 = r.As1;
      As2 = r.As2;
      bendingStatus(r.iCode, r.Text, g);
    };
    // 4: bending about y
    if (routine && biege)
      biegung(1, Ay, B.Asy, B.Asu, B.Aso);
    // 5: without bending the stored reinforcement stands in
    if (!biege) {
      for (int s = 0; s < 2; ++s) {
        Bm[s].As = B.AsGes;
        Ay[s].As1 = B.Asu;
        Ay[s].As2 = B.Aso;
        Az[s].As1 = B.Asl;
        Az[s].As2 = B.Asr;
      }
    }

    // 6: member end. With the base analysis's member bounds (none) every position would count
    // as a member end and take the shear of the chain start; the chain's own member table
    // gives the bounds then.
    double xa = 0.0, xe = 0.0;
    bool amEnde = false;
    if (c.stabende) {
      amEnde = IsAtMemberEnd(iStabzug, ort.xgl, xa, xe);
      int iStab = 0;
      double xl = 0.0;
      if (xe - xa <= 0.001 && Stabzug2Stab(iStabzug, ort.xgl, iStab, xl)) {
        xa = Stabzug[iStabzug].xa[iStab];
        xe = Stabzug[iStabzug].xe[iStab];
        amEnde = !(xa + 0.001 < ort.xgl && ort.xgl < xe - 0.001);
      }
    }

    auto schub = [&](int richtung, const BetonDatenA* A, double& asw, SZustand& zustand) {
      double V = 0.0;
      if (amEnde) {
        if (ort.xgl <= xa + 0.001)
          V = CalcXKombStab(iStabzug, xa, iKombNr, KombStr, richtung);
        if (ort.xgl >= xe - 0.001)
          V = CalcXKombStab(iStabzug, xe, iKombNr, KombStr, richtung);
      }
      BetonDatenC C[2];
      for (int s = 0; s < nZ; ++s) {
        SchubEingabe e;
        e.dEinw[1] = amEnde ? V : (richtung == 1 ? Z[s]->Qz : Z[s]->Qy);
        // the support value is 0 strictly inside a member
        e.dEinw[2] = amEnde ? CalcXKombAuflager(iStabzug, ort.xgl, iKombNr, KombStr, richtung)
                            : 0.0;
        e.dEinw[4] = c.mxSetzen ? Z[s]->Mx : 0.0;
        e.dEinw[6] = Z[s]->N;
        e.dEinw[7] = richtung == 1 ? Z[s]->My : Z[s]->Mz;
        e.dBiege = A[s].dWert[8];
        e.iLastfall = s + 1;
        e.iAchse = richtung;
        e.dLetzt = c.mxSetzen ? m_dSchubParameter : 0.0;
        if (c.laengsAusBiegung)
          D->GetSchubInputFromBiegung(A[s], Bm[s], e);
        D->CalcSchub(e, C[s], nullptr);
      }
      const int g = governing(C[0].dWert[4], C[1].dWert[4]);
      const BetonDatenC& r = C[g];
      const double erf = std::max(r.dWert[4], r.dWert[5]);
      if (erf > asw)
        flag = 1;
      asw = erf;
      if (c.zustandSchreiben)
        B.iZustand = g;
      if (c.asTSchreiben) {
        B.AsT = r.dWert[6];
        B.d[0] = r.dWert[14];
      }
      B.iBuegel = static_cast<int>(r.dWert[7]);
      if (richtung == 1) {
        B.d[3] = r.dWert[8];
        B.d[4] = r.dWert[9];
        if (c.alleSchubwerte)
          B.d[5] = r.dWert[10];
      } else {
        B.d[3] = MinPositive(r.dWert[8], B.d[3]);
        B.d[4] = MinPositive(r.dWert[9], B.d[4]);
        if (c.alleSchubwerte)
          B.d[5] = std::max(r.dWert[10], B.d[5]);
      }
      if (c.alleSchubwerte) {
        const int k = richtung == 1 ? 0 : 1;
        B.d[6 + k] = r.dWert[1];
        B.d[8 + k] = r.dWert[2];
        B.d[10 + k] = r.dWert[15];
      }
      if (c.zustaendeKopieren)
        zustand = *Z[g];
      if (r.iCode > 0) {
        B.iStatusS = r.iCode;
        B.sTextS = r.Text;
      }
    };

    // 7: shear in z
    if (schubZ)
      schub(1, Ay, B.aswz, B.ZustandQz);
    // 8: bending about z, then shear in y
    if (routine && biege) {
      biegung(2, Az, B.Asz, B.Asl, B.Asr);
      B.AsGes = B.Asz + B.Asy;
    }
    if (schubY)
      schub(2, Az, B.aswy, B.ZustandQy);
  }
  // 9: a stored status keeps the location governing
  if (B.iStatusB > 0 || B.iStatusS > 0)
    flag = 1;
  *piFlag = flag;
  return 0;
}
