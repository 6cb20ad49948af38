// C1BemessungSCHolz: timber design after SIA 265 (design code 23): strengths reduced by a factor
// of the service class, the material's partial factors, no fire, its own buckling forms.
#pragma once

#include "C1BemessungEC5.h"

class C1BemessungSCHolz : public C1BemessungEC5
{
public:
  // construction; without a material both partial factors are 1.5
  C1BemessungSCHolz();
  explicit C1BemessungSCHolz(const MateHolz& mate);
  ~C1BemessungSCHolz() override;

  // factor tables: kdef (throws C1Exception outside service classes 1 to 3), the factors of the
  // service class for strengths (flag > 0: the reduced row) and the second, unused set
  static double Calc_kDef(int iNKL, double dFrei = 0.0);
  static double GetNKLFaktor(int iFlag, int iNKL);
  static double GetNKLFaktor2(int iFlag, int iNKL);
  // strength factor of the stress check: 1.0, 0.8, 0.6 for service classes 1, 2, 3 and up
  static double GetFestigkeitsFaktor(int iNKL);

  // the check at one position (the entry of the design run for code 23) and the check itself
  int CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta, int maxSchritte);
  int CalcSpannungenSC(SNachweisInput& in, NachweisErgebnis& res);

  // stability: kc with the creep-reduced modulus from service class 2, and the relative
  // slenderness of lateral-torsional buckling
  double GetKc(int axis, double lambda, int iNKL, double dFrei, double kdef, int iFrei);
  double GetLambdaRelM(int axis, double lKipp, int iFeldTyp, double lFeld, double dFrei);

  // compression perpendicular to the grain at a support over the overhang ue (cm), F in kN
  int CalcAuflagerpressung(double F, double dFrei, double ue, double dFrei2, int iNKL,
                           double& eta);
};
