// C1BemessungDIN1052_1: timber design after DIN 1052 in its limit-state edition (partial
// factors, kmod and kdef), built on the EN 1995 design and replacing its code-specific rules.
#pragma once

#include "C1BemessungEC5.h"

class C1BemessungDIN1052_1 : public C1BemessungEC5
{
public:
  // construction
  C1BemessungDIN1052_1();
  explicit C1BemessungDIN1052_1(const MateHolz& mate);
  ~C1BemessungDIN1052_1() override;

  // factor tables; both throw C1Exception where the table holds no value
  static double Calc_kMod(int iNKL, int iKLED, int iHolzArt);
  static double Calc_kDef(int iNKL, int iKLED, int iHolzArt);
  int GetHolzArt() override;

  // checks
  int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  int CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  double GetLambdaRelM(int axis, double lKipp, int iFeldTyp, double lFeld, bool bBrand) override;
  int CalcAuflagerpressung(double F, double ue, int iNKL, int iKLED, double& ausn);

  // fire factors of the reduced-properties method; 1 outside fire and with that method off
  double GetKfi(bool bBrand) override;
  double GetKmodFiZug(bool bBrand) override;
  double GetKmodFiSchubmodul(bool bBrand) override;
  double GetKmodFiBiegung(bool bBrand) override;
  double GetKmodFiDruck(bool bBrand) override;
  double GetKmodFiZugfest(bool bBrand) override;
  double GetKmodFiSchub(bool bBrand) override;

  // glulam factors; angles in degrees
  double GetKmAlphaZ(double alpha, double fmd, double ft90d, double fvd) override;
  double GetKmAlphaD(double alpha, double fmd, double fc90d, double fvd) override;
  double GetKdisDIN(bool bSattel, bool bGekruemmt, double d) const;

private:
  void Init();
};
