#include "C1BemessungStahl.h"

C1BemessungStahl::C1BemessungStahl()
{
  ResetSettings();
}

C1BemessungStahl::C1BemessungStahl(const char* normText) : C1BemessungStahl()
{
  m_sNorm = normText;
}

C1BemessungStahl::~C1BemessungStahl() = default;

void C1BemessungStahl::ResetSettings()
{
  Bemetyp = 2;
  m_nWerte = 41;
  m_Quer = C1Quer(41);
  m_sNorm = "DIN";
  m_iLibFlag = 0;
  for (int& s : m_iSchalter)
    s = 0;
  for (int& k : m_iKurve)
    k = 0;
  m_iFrei = 0;
  m_iMitDurchbiegung = 0;
  m_nProfilLaden = m_nProfilGeladen = 0;
}

int C1BemessungStahl::SetMate(const MateStahl& mate)
{
  m_Mate = mate;
  return 1;
}

void C1BemessungStahl::GetMate(MateStahl& out) const
{
  out = m_Mate;
}

int C1BemessungStahl::GetQuer(C1Quer& out) const
{
  out = m_Quer;
  return 1;
}

C1BemessungEC3::C1BemessungEC3()
{
  m_sNorm = "EC";
  Bemetyp = 2;
}
C1BemessungEC3::~C1BemessungEC3() = default;

C1BemessungDIN4114::C1BemessungDIN4114()
{
  m_sNorm = "DIN";
  Bemetyp = 5;
  m_Mate.gamma_m = m_Mate.gamma_m2 = m_Mate.gamma_m3 = 1.5;
}
C1BemessungDIN4114::~C1BemessungDIN4114() = default;

C1BemessungDIN18800::C1BemessungDIN18800()
{
  m_sNorm = "DIN";
  Bemetyp = 8;
}
C1BemessungDIN18800::~C1BemessungDIN18800() = default;
