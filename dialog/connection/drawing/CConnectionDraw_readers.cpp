// CConnectionDraw: readers of connection results the drawings share.
#include "CConnectionDraw.h"

#include "CDouble.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// Pulls the drawings' input and result values out of TRELM records by key. The notch depth comes
// from the first source that applies: the designed result, the own program's key for the side or
// the middle, then the roof details' common or per-side value. The other two readers take over a
// design's group values, chosen by task, and reduce the load cases to one largest magnitude.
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
    // Only here does 0 turn into 3.0; the roof values below are handed on as they are, 0 included.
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

double LargestOverLoadCases(TRELM_HANDLE hResults, LPCTSTR pszRecord, LPCTSTR pszKey)
{
  double largest = 0.0;
  const long nMax = TRELM_GetInt(hResults, "maxLF");
  for (long n = 0; n <= nMax; ++n)
  {
    char name[32];
    std::snprintf(name, sizeof name, "LF_%ld", n);
    const TRELM_HANDLE hCase = hResults ? TRELM_FindFirstChild(hResults, name) : 0;
    const TRELM_HANDLE h = hCase && pszRecord && *pszRecord ? TRELM_FindFirstChild(hCase, pszRecord) : hCase;
    if (!h || !TRELM_DoesAttributeExist(h, pszKey))
      continue;
    const double v = TRELM_GetDouble(h, pszKey);
    // std::max would drop a NaN, since comparing with it is false, so a value that is not finite
    // ends the search at once. Otherwise -0.8 and 0.5 give 0.8.
    if (!std::isfinite(v))
      return v;
    largest = std::max(largest, std::fabs(v));
  }
  return largest;
}
