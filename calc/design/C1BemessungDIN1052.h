// C1BemessungDIN1052: timber design after DIN 1052:1988 with admissible stresses of the load
// cases H and HZ; holds its own material record MateHolz1052.
#pragma once

#include "C1BemessungHolz.h"
#include "MateHolz.h"

#include <map>
#include <string>
#include <tuple>

class C1BemessungDIN1052 : public C1BemessungHolz
{
public:
  // construction
  C1BemessungDIN1052();
  explicit C1BemessungDIN1052(const MateHolz1052& mate);
  ~C1BemessungDIN1052() override;

  // material
  int SetMate(MateHolz1052 mate);
  int GetMate(MateHolz1052& out) const;
  int GetQuer(C1Quer& out) const;
  double GetE() override { return m_Mate.Ep; }
  double GetWichte() override { return m_Mate.gamma; }
  int GetHolzArt() override;

  // stability: buckling factor omega of the buckling lengths l1, l2 (m); slenderness of
  // lateral-torsional buckling about direction 1 or 2 (length l and span L in m, Euler case
  // 1 to 4 deriving l from L when l is 0); kB of that slenderness
  double Omega(double l1, double l2);
  double GetLambdaB(int iRichtung, double l, int iEulerfall, double L);
  static double GetKippbeiwert(double lambdaB);

  // checks
  int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  double SpannEDubi(SNachweisInput& in) override;
  // support pressure of force F (kN) with overhang ue (cm); utilisation to ausn
  int CalcAuflagerpressung(double F, double ue, int bHZ, double& ausn);

  MateHolz1052 m_Mate;
  NachweisErgebnis m_Ergebnis;
  int m_iAuflagerErhoehung = 0;  // 1: admissible bending stress +10 % at supports
  int m_iLastfallModus = 0;

private:
  // omega by lengths, section (I1, I2, A, depth, angle, shape) and material (name, kind,
  // modulus, admissible compression)
  using OmegaKey = std::tuple<double, double, double, double, double, double, double, int,
                              std::string, std::string, double, double>;
  std::map<OmegaKey, double> m_OmegaCache;
};
