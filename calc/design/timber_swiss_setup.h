// Set-up shared by the two SIA timber designs (codes 13 and 23) at construction.
#pragma once

#include "C1BemessungEC5.h"

// design code, no national annex, 81 result values, only the stress check switched on and the
// partial factors of both combinations
inline void SchweizerHolzEinrichten(C1BemessungEC5& bem, int code, double gammaM)
{
  bem.m_iBemessungsart = code;
  bem.Bemetyp = code;
  bem.m_iLaendercode = 0;
  bem.m_nWerte = 81;
  bem.m_iMitSpannung = 1;
  bem.m_iMitKnicken = 0;
  bem.m_iMitKippen = 0;
  bem.m_iMitZusatz = 0;
  bem.m_Mate.gamma_mg = gammaM;
  bem.m_Mate.gamma_ma = gammaM;
}
