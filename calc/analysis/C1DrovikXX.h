// C1DrovikXX: the roof's member-chain analysis: the second rafter's chain is mirrored, design
// deflections are taken net of the dead-load deflection, kmod and supports follow the roof input.
#pragma once

#include "C1DrovikX.h"

class C1DachInput;

class C1DrovikXX : public C1DrovikX
{
public:
  double BemWertUx(double v, int iKomb, CString s, const SOrtErgebnis& o) override;
  double BemWertUz(double v, int iKomb, CString s, const SOrtErgebnis& o) override;
  double ErgWertUz(double v, int nr, double, int, int) override { return Spiegel(v, nr); }
  double ErgWertQz(double v, int nr, double, int, int) override { return Spiegel(v, nr); }
  double ErgWertMy(double v, int nr, double, int, int) override { return Spiegel(v, nr); }
  bool KombFlag(int iKomb, CString pattern) override;
  bool IsAuflFeder(int iKnot, int iRichtung) override;
  double GetKmod(int iKLED, int) override;

  // chain holding a member: the lowest chain that flags it, -1 when none or not in use
  int GetiStabzugFromStab(int iStab) const;

  C1DachInput* m_pInput = nullptr;  // not owned

private:
  double Spiegel(double v, int nr) const { return GetiStabzugFromStab(nr) == 2 ? -v : v; }
  double NettoWert(double v, int iKomb, const SOrtErgebnis& o, int iKomp);
};
