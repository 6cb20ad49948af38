// C1BemessungDIN1052: timber design after DIN 1052:1988 with admissible stresses of the load
// cases H and HZ; holds its own material record MateHolz1052.
#pragma once

#include "C1BemessungHolz.h"
#include "MateHolz.h"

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

  // checks
  int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) override;
  double SpannEDubi(SNachweisInput& in) override;

  MateHolz1052 m_Mate;
  NachweisErgebnis m_Ergebnis;
  int m_iAuflagerErhoehung = 0;  // 1: admissible bending stress +10 % at supports
  int m_iLastfallModus = 0;
};
