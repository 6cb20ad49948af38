/*
 * Holds what the design objects share: completing a section, the amplification factor and the
 * exchange of section values with plain arrays. The material enters through the virtual GetE and
 * SetQuerschnitt, which work on the embedded m_Quer.
 */
#include "C1Bemessung.h"

#include <cmath>

C1Bemessung::C1Bemessung() = default;
C1Bemessung::C1Bemessung(const C1Bemessung& other) = default;
C1Bemessung& C1Bemessung::operator=(const C1Bemessung& other) = default;
C1Bemessung::~C1Bemessung() = default;

void C1Bemessung::SetText(CString) {}

CString C1Bemessung::GetNormText(const char*, int)
{
  return CString();
}

int C1Bemessung::InitQuer(C1Quer& q)
{
  // SetQuerschnitt works only on m_Quer, so the caller's section takes its place for the call and
  // the own one is put back afterwards.
  const C1Quer kept(m_Quer);
  m_Quer = q;
  int result = 0;
  // the code of the object decides, not the code of the section handed in
  if (C1Quer::IsBeton(Bemetyp) || C1Quer::IsStahl(Bemetyp) || C1Quer::IsHolz(Bemetyp))
    result = SetQuerschnitt();
  q = m_Quer;
  m_Quer = kept;
  return result;
}

double C1Bemessung::GetAmplification(int axis, double N, double Ly, double Lz)
{
  const double I = axis == 1 ? m_Quer.Iy : m_Quer.Iz;
  const double L = axis == 1 ? Ly : Lz;
  if (L <= 0.0)
    return 1.0;
  const double Ncr = GetE() * 1000.0 * 9.869587728099999 * I * 1e-8 / (L * L);
  if (Ncr <= 0.0)
    return 1.0;
  // N counts by magnitude: half of Ncr gives 2.0.
  return 1.0 / (1.0 - std::fabs(N) / Ncr);
}

int C1Bemessung::ExchangeQuerWerteF(float* p, int mode)
{
  const int n = m_nWerte;
  if (n <= 0)
    return 0;
  if (m_Quer.m_Werte.GetSize() < n)
    m_Quer.m_Werte.SetSize(n);
  // Value 0 is left out and p is shifted by one: with n = 81, p needs 80 elements. Mode 1 reads
  // the section out, any other mode writes it.
  for (int i = 1; i < n; ++i) {
    if (mode == 1)
      p[i - 1] = static_cast<float>(m_Quer.m_Werte[i]);
    else
      m_Quer.m_Werte[i] = p[i - 1];
  }
  return 1;
}

int C1Bemessung::ExchangeQuerWerteD(double* p, int mode)
{
  const int n = m_nWerte;
  if (n <= 0)
    return 0;
  if (m_Quer.m_Werte.GetSize() < n)
    m_Quer.m_Werte.SetSize(n);
  for (int i = 1; i < n; ++i) {
    if (mode == 1)
      p[i - 1] = m_Quer.m_Werte[i];
    else
      m_Quer.m_Werte[i] = p[i - 1];
  }
  return 1;
}
