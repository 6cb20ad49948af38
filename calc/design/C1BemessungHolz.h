// C1BemessungHolz: base of the timber designs: design kind, national annex, switches of the
// checks, governing values, the timber section set-up and the check entry of the design run.
#pragma once

#include "C1Bemessung.h"
#include "timber_records.h"

#include <functional>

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

  // governing values: cleared, kept aside and put back around a run that must not leave its
  // results in them
  void ResetErgebnisse() override;
  void SaveErgebnisse() override;
  void RestoreErgebnisse() override;

  int m_iBemessungsart = 0;  // 3 EC 5, 6 DIN 1052:1988, 9 DIN 1052, 13 and 23 SIA
  int m_iLaendercode = 0;    // 0 recommended values, 1 German annex, 2 and up other annexes
  double m_dWichte = 0.0;    // unit weight, kN/m³
  int m_iMitSpannung = 1;
  int m_iMitKnicken = 0;
  int m_iMitKippen = 0;
  int m_iMitZusatz = 0;
  SHolzExtrem m_ExtremSpann, m_ExtremStabi, m_ExtremSchub, m_ExtremDubi;
  SHolzExtrem m_SavedSpann, m_SavedStabi, m_SavedSchub, m_SavedDubi;

protected:
  // the entry's loop around the check of one position: the forces turned into the section's
  // axes, one check in check mode, in design mode checks enlarging the section in 2 cm steps;
  // the record is handed back unchanged
  using Pruefung = std::function<int(SNachweisInput&, NachweisErgebnis&)>;
  int NachweisSchleife(SNachweisInput& in, NachweisErgebnis& res, double& eta, int maxSchritte,
                       const Pruefung& pruefe);

  // values of one checked position that go into the stress and stability records
  struct SExtremStelle
  {
    double N = 0.0, My = 0.0, Mz = 0.0;
    double etaS = 0.0, etaStab = 0.0, etaT = 0.0, etaW = 0.0;
    double lambday = 0.0, lambdaz = 0.0, lambdaRelM = 0.0;
  };
  // a record is replaced by a larger utilisation, or in design mode by a larger section
  bool ExtremErsetzen(const SHolzExtrem& rec, double eta, double etaRec) const;
  // section, forces, utilisations and slendernesses of the position into a record
  void ExtremFuellen(SHolzExtrem& r, const SExtremStelle& s) const;
  // the shear and deflection records, where the position governs; true where replaced
  bool ExtremSchubErsetzen(double etaT, const SNachweisInput& in);
  bool ExtremDubiErsetzen(double etaW, const SNachweisInput& in);
  // the four utilisations of a position and their maximum into the result; returns the kind of
  // the failure: 1 stress, 2 shear, otherwise artSonst
  int Ausnutzungen(NachweisErgebnis& res, double etaS, double etaStab, double etaT, double etaW,
                   int artSonst = 0) const;
  // the larger ratio of deflection to its limit; with bSkalieren the deflections of the section
  // they were computed with (in.Iyw, in.Izw) are scaled to the second moments I1, I2 (cm⁴)
  // kind of timber by the material's kind code: 1 NH, 2 BS, 3 LH, 4 FSH and, with bOSB, 5 to 7
  // OSB2 to OSB4; 0 for any other code
  static int HolzArtNachKuerzel(const CString& art, bool bOSB);
  static double DurchbiegungsAusnutzung(const SNachweisInput& in, double I1, double I2,
                                        bool bSkalieren);
};

// Slenderness (1) of buckling length l (m) with second moment I (cm⁴) and area A (cm²); 0 without
// a section.
double Schlankheit(double l, double I, double A);

// Turns two principal values by an angle in degrees (no turn below 0.1 degrees).
void DreheHauptwerte(double angle, double a, double b, double& out1, double& out2);
