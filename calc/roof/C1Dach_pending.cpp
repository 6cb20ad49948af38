// C1Dach: the uplift run, and the steps after the design whose builders have not joined the
// roof model yet. A step that would leave a result out stops the run with a clear message
// instead of reporting an unchecked roof as calculated.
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
}

void C1Dach::CheckBrandschutz()
{
  // the fire checks of the components are not built yet: a timber roof whose input asks for them
  // is not reported as calculated (its fire section would print empty results as a pass)
  if (!m_pInput || !m_pInput->m_Ausg.protBrandschutz)
    return;
  const int code = m_pInput->m_iBemetyp;
  if (code == 3 || code == 9)
    throw C1Exception("C1Dach::CheckBrandschutz; Brandschutznachweis nicht verfügbar",
                      "C1Dach::CheckBrandschutz");
}

void C1Dach::CalcVerbindungsmittel()
{
  // fasteners of reinforcements are not designed yet: a roof that needs them is not reported
  // as calculated
  const C1DachInput& in = *m_pInput;
  if (in.m_iBerArt == 2)
    return;
  for (int i = 0; i < in.m_nQuerZus && i < 10; ++i)
    if (in.m_QuerZus[i].R > 0.001)
      throw C1Exception("C1Dach::CalcVerbindungsmittel; Nachweis der Verbindungsmittel nicht verfügbar",
                        "C1Dach::CalcVerbindungsmittel");
}

void C1Dach::WriteTirskDetails()
{
  // connection details are not written yet; the connection module is not shipped either
}

void C1Dach::CalcTirskPositions()
{
  // without the connection module ("Quastel.dll") the connection calculation is skipped
}
