// CConnectionDraw: readers of connection results the drawings share.
#include "CConnectionDraw.h"

#include "CDouble.h"

double CConnectionDraw::GetNotchDepth(TRELM_HANDLE hDetailInput, TRELM_HANDLE hDetailResult, long nPosition,
                                      BYTE bResults)
{
  if (bResults && !m_bCheckMode)
    return TRELM_GetDouble(hDetailResult, "v38");
  const bool bLeft = nPosition == 1 || nPosition == 4 || nPosition == 5 || nPosition == 8;
  if (m_bOwnProgram)
  {
    const char* key = nPosition == -1 || nPosition == -5 ? "Ausklink" : bLeft ? "Ausklink_links" : "Ausklink_rechts";
    const double t = TRELM_GetDouble(hDetailInput, key);
    return t == 0.0 ? 3.0 : t;
  }
  // Roof details: one notch depth for both rafters when the position has one, else per side.
  if (m_hInput && TRELM_DoesAttributeExist(m_hInput, "t"))
    return CDouble::CreateFromStore(hDetailInput, "t").GetValue();
  return CDouble::CreateFromStore(hDetailInput, bLeft ? "tvl" : "tvr").GetValue();
}

bool ReadDesignedGroupValues(CVerbind& group, TRELM_HANDLE hResult, int nTask)
{
  if (nTask == 0)
  {
    group.aup.SetValue(TRELM_GetDouble(hResult, "aup"));
    group.aus.SetValue(TRELM_GetDouble(hResult, "aus"));
    group.arp.SetValue(TRELM_GetDouble(hResult, "arp"));
    group.ars.SetValue(TRELM_GetDouble(hResult, "ars"));
    return false;
  }
  if (nTask == 1)
  {
    group.AnzF = TRELM_GetInt(hResult, "AnzF");
    group.AnzS = TRELM_GetInt(hResult, "AnzS");
  }
  else
    group.Durchm = TRELM_GetInt(hResult, "Durchm");
  return true;
}
