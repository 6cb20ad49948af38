// C1BemessungSIAHolz: the older SIA timber design (design code 13): strengths without kmod and
// γM, buckling and lateral buckling factors by slenderness.
#pragma once

#include "C1BemessungEC5.h"

class C1BemessungSIAHolz : public C1BemessungEC5
{
public:
  // construction; without a material both partial factors are 1.0
  C1BemessungSIAHolz();
  explicit C1BemessungSIAHolz(const MateHolz& mate);
  ~C1BemessungSIAHolz() override;

  // the check at one position (the entry of the design run for code 13) and the check itself;
  // a member more slender than 200 is refused with C1Exception
  int CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta, int maxSchritte);
  int CalcSpannungenSIA(SNachweisInput& in, NachweisErgebnis& res);

  // buckling factor of the slenderness λ (up to 200) and lateral buckling factor of λD
  static double GetKnickbeiwert(double lambda);
  static double GetKippbeiwert(double lambdaD);

  double m_dFaktor1 = 1.0;  // strength factors; a value not above 0.01 counts as 1.0
  double m_dFaktor2 = 1.0;
  int m_iDruck = 0;         // divisor of the compression interaction: 0 gives 2, else 1.33
};
