// C1Bemessung: base of every design object; one object designs one cross-section at a time
// for one material and standard, embedding the section and the design code.
#pragma once

#include "C1Quer.h"

#include <afx.h>

#include <map>
#include <memory>
#include <tuple>

class C1Ostrel;

class C1Bemessung
{
public:
  // construction
  C1Bemessung();
  C1Bemessung(const C1Bemessung& other);
  C1Bemessung& operator=(const C1Bemessung& other);
  virtual ~C1Bemessung();

  // hooks of every design object
  virtual void SetText(CString text);
  virtual void ResetErgebnisse() {}
  virtual void SaveErgebnisse() {}
  virtual void RestoreErgebnisse() {}

  // material values of the design object: modulus (N/mm²) and unit weight (kN/m³); 0 for a
  // design object without material
  virtual double GetE() { return 0.0; }
  virtual double GetWichte() { return 0.0; }
  // the section set-up of the design object's material on its own section
  virtual int SetQuerschnitt() { return 0; }

  // completes a caller's section by the object's material; the object's own section is kept
  int InitQuer(C1Quer& q);

  // 1 / (1 - |N| / Ncr) about axis 1 (y) or 2 (z); N in kN, lengths in m
  double GetAmplification(int axis, double N, double Ly, double Lz);
  int ExchangeQuerWerteF(float* p, int mode);
  int ExchangeQuerWerteD(double* p, int mode);
  virtual CString GetNormText(const char* key, int number);

  void SetOstrel(C1Ostrel* p) { m_pOstrel = p; }
  C1Ostrel* GetOstrel() const { return m_pOstrel; }

  int Bemetyp = 0;
  int m_nWerte = 81;
  C1Quer m_Quer;
  C1Ostrel* m_pOstrel = nullptr;  // not owned
  bool m_bDrehen = true;          // turn forces into the axes of a section with an angle
  std::map<std::tuple<int, int, int, int>, double> m_KeyTable;
};
