// C1BemessungStahl: base of the steel member designs (EN 1993, DIN 4114, DIN 18800) with the
// steel material; C1BemessungEC3, C1BemessungDIN4114 and C1BemessungDIN18800 fix the standard.
#pragma once

#include "C1Bemessung.h"
#include "MateHolz.h"

class C1BemessungStahl : public C1Bemessung
{
public:
  // construction
  C1BemessungStahl();
  explicit C1BemessungStahl(const char* normText);
  ~C1BemessungStahl() override;
  void ResetSettings();

  // material
  int SetMate(const MateStahl& mate);
  void GetMate(MateStahl& out) const;
  int GetQuer(C1Quer& out) const;
  double GetE() override { return m_Mate.E; }
  double GetWichte() override { return m_Mate.gamma; }

  MateStahl m_Mate;
  CString m_sNorm;           // "EC" or "DIN"
  int m_iLibFlag = 0;
  int m_iSchalter[5] = {0, 0, 0, 0, 0};  // elastic, plastic, fourth, buckling, lateral buckling
  int m_iFrei = 0;
  int m_iMitDurchbiegung = 0;
  int m_iKurve[3] = {0, 0, 0};  // buckling curves y, z and lateral-torsional
  int m_nProfilLaden = 0, m_nProfilGeladen = 0;
};

class C1BemessungEC3 : public C1BemessungStahl
{
public:
  C1BemessungEC3();
  ~C1BemessungEC3() override;
};

class C1BemessungDIN4114 : public C1BemessungStahl
{
public:
  C1BemessungDIN4114();
  ~C1BemessungDIN4114() override;
};

class C1BemessungDIN18800 : public C1BemessungStahl
{
public:
  C1BemessungDIN18800();
  ~C1BemessungDIN18800() override;
};
