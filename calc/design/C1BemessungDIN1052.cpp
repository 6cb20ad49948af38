/*
 * Sets up the admissible-stress timber design, keeps its material record and sorts that material
 * into one of four kinds.
 */
#include "C1BemessungDIN1052.h"

#include "C1Exception.h"

C1BemessungDIN1052::C1BemessungDIN1052() : C1BemessungHolz(6)
{
  Bemetyp = 6;
  m_nWerte = 81;
  m_iLaendercode = 0;
  m_iMitSpannung = 1;
  m_iMitKnicken = 0;
  m_iMitKippen = 0;
  m_iMitZusatz = 1;
}

C1BemessungDIN1052::C1BemessungDIN1052(const MateHolz1052& mate) : C1BemessungDIN1052()
{
  m_Mate = mate;
}

C1BemessungDIN1052::~C1BemessungDIN1052() = default;

int C1BemessungDIN1052::SetMate(MateHolz1052 mate)
{
  m_Mate = mate;
  // The inherited field receives the unit weight too, while GetWichte reads the record itself.
  m_dWichte = m_Mate.gamma;
  return 1;
}

int C1BemessungDIN1052::GetMate(MateHolz1052& out) const
{
  out = m_Mate;
  return 1;
}

int C1BemessungDIN1052::GetQuer(C1Quer& out) const
{
  out = m_Quer;
  return 1;
}

// The code in Art wins over Name, and a material that matches neither counts as kind 1.
int C1BemessungDIN1052::GetHolzArt()
{
  const CString& a = m_Mate.Art;
  if (a.Left(2) == "NH")
    return 1;
  if (a.Left(2) == "BS")
    return 2;
  if (a.Left(2) == "LH")
    return 3;
  if (a.Left(3) == "FSH")
    return 4;
  if (m_Mate.Name.Left(2) == "BS")
    return 2;
  if (m_Mate.Name.Left(2) == "LH")
    return 3;
  return 1;
}

double C1BemessungDIN1052::SpannEDubi(SNachweisInput&)
{
  throw C1Exception("Funktion für DIN 1052:1988 nicht zugelassenin C1BemessungDIN1052::SpannEDubi");
}
