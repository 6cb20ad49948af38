// Small store helpers the connection calculation's and the defaults' sources share.
#pragma once

#include "CDouble.h"

#include <trelm.h>

#include <cstddef>
#include <initializer_list>

namespace connection_store {

// The pattern with its one number, "lasten_%ld" and the like.
inline CString Indexed(LPCTSTR pszPattern, long n)
{
  CString s;
  s.Format(pszPattern, n);
  return s;
}

inline TRELM_HANDLE FindOrAdd(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  if (!hParent)
    return 0;
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  return h ? h : TRELM_AddChildElement(hParent, pszName);
}

// A number with its formula, as it is stored.
inline void CopyNumber(TRELM_HANDLE hFrom, LPCTSTR pszFrom, TRELM_HANDLE hTo, LPCTSTR pszTo)
{
  CDouble v = CDouble::CreateFromStore(hFrom, pszFrom);
  WriteCDoubleToStore(hTo, pszTo, v);
}

inline void CopyNumbers(TRELM_HANDLE hFrom, TRELM_HANDLE hTo, std::initializer_list<LPCTSTR> keys)
{
  for (LPCTSTR k : keys)
    CopyNumber(hFrom, k, hTo, k);
}

inline void CopyInts(TRELM_HANDLE hFrom, TRELM_HANDLE hTo, std::initializer_list<LPCTSTR> keys)
{
  for (LPCTSTR k : keys)
    TRELM_SetInt(hTo, k, TRELM_GetInt(hFrom, k));
}

// The values the design library answered, each under its key.
template <std::size_t N>
inline void WriteNumbers(TRELM_HANDLE h, const LPCTSTR (&keys)[N], const double (&v)[N])
{
  for (std::size_t k = 0; k < N; ++k)
    TRELM_SetDouble(h, keys[k], v[k]);
}

// A splitting check's values as the design library answers them (EN 1995-1-1 8.1.4: F_v,Ed,
// F_90,Rd, the utilisation, b, h_e, h; the German annex's rule, NCI to 8.1.4: k_s, k_r, t_ef, 0
// under (8.4)), under their keys.
constexpr int kSplitValues = 9;
inline void WriteSplitting(TRELM_HANDLE h, const double (&v)[kSplitValues])
{
  static const LPCTSTR kKeys[kSplitValues] = {"FvEd",     "F90Rd",   "rel_Spalt", "b_Spalt",  "he_Spalt",
                                              "h_Spalt",  "ks_Spalt", "kr_Spalt",  "tef_Spalt"};
  WriteNumbers(h, kKeys, v);
}

inline int CountChildren(TRELM_HANDLE h)
{
  int n = 0;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
    ++n;
  return n;
}

}  // namespace connection_store
