// C1Dach: the uplift run (permanent loads against wind suction).
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "dbm.h"
#include "debug_streams.h"

#include <cstdio>

void C1Dach::CalcSognachweis()
{
  C1DachInput& in = *m_pInput;
  C1DachInput::InputTexteDef& t = in.m_Texte;
  // no wind acts at all: nothing to lift
  if (t.windLNicht && t.windRNicht && t.windGNicht)
    return;
  if (t.windRandNicht && t.windMitteNicht)
    return;
  // the uplift state: permanent loads and wind only; variable roof loads kept just above 0 so
  // that their actions stay defined
  dbm_clear(9);
  t.q_K1 = 0.001;
  t.q_K2 = 0.001;
  t.sk = 0.001;
  BuildLastfaelle(!in.sogMitcp1);
  m_pDrovik->ClearMaps();
  m_pDrovik->CalcSystem(0, 0, 0);
  m_bSogZustand = true;
}
