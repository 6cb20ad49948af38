// C1BemessungHolz: base of the timber designs: design kind, national annex, switches of the
// checks, governing values, the timber section set-up and the check entry of the design run.
#pragma once

#include "C1Bemessung.h"
#include "timber_records.h"

class C1BemessungHolz : public C1Bemessung
{
public:
  // construction
  C1BemessungHolz();
  explicit C1BemessungHolz(int bemessungsart);
  C1BemessungHolz(const C1BemessungHolz& other);
  C1BemessungHolz& operator=(const C1BemessungHolz& other);
  ~C1BemessungHolz() override;

  // the standard's checks at one position
  virtual int CalcSpannungen(SNachweisInput& in, NachweisErgebnis& res, bool bBrand) = 0;
  virtual int CalcBemessungswerte(SNachweisInput& in, NachweisErgebnis& res, bool bBrand);
  virtual double SpannEDubi(SNachweisInput& in) = 0;
  virtual int GetHolzArt() { return 1; }

  // switches of the checks
  int SetMitSpannung(int v) { m_iMitSpannung = v; return 1; }
  int SetMitKnicken(int v) { m_iMitKnicken = v; return 1; }
  int SetMitKippen(int v) { m_iMitKippen = v; return 1; }
  int SetMitZusatznachweis(int v) { m_iMitZusatz = v; return 1; }
  int GetMitSpannung() const { return m_iMitSpannung; }
  int GetMitKnicken() const { return m_iMitKnicken; }
  int GetMitKippen() const { return m_iMitKippen; }
  int GetMitZusatznachweis() const { return m_iMitZusatz; }
  void SetLaendercode(int v) { m_iLaendercode = v; }
  int GetLaendercode() const { return m_iLaendercode; }
  void SetBemessungsart(int v) { m_iBemessungsart = v; }
  void ResetWichte() { m_dWichte = 0.0; }

  // timber section set-up of the object's section: 0 computed, 1 a dimension is missing in
  // check mode
  int SetQuerschnitt() override;
  int SetQuer(C1Quer& q);

  // the check at one position; the overall utilisation goes to eta
  int CalcNachweis(SNachweisInput& in, NachweisErgebnis& res, double& eta, int maxSchritte);
  void DreheSchnittgroessen(double angle, SNachweisInput& in) const;

  int m_iBemessungsart = 0;  // 3 EC 5, 6 DIN 1052:1988, 9 DIN 1052, 13 and 23 SIA
  int m_iLaendercode = 0;    // 0 recommended values, 1 German annex, 2 and up other annexes
  double m_dWichte = 0.0;    // unit weight, kN/m³
  int m_iMitSpannung = 1;
  int m_iMitKnicken = 0;
  int m_iMitKippen = 0;
  int m_iMitZusatz = 0;
  SHolzExtrem m_ExtremSpann, m_ExtremStabi, m_ExtremSchub, m_ExtremDubi;
};

// Turns two principal values by an angle in degrees (no turn below 0.1 degrees).
void DreheHauptwerte(double angle, double a, double b, double& out1, double& out2);
