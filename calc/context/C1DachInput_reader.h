// Small document-store helpers shared by the section readers of C1DachInput.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <cmath>

namespace dach_reader
{
// A text of the document. A text stored as a number that is none (NaN, ±infinity) is no text a
// report could show ("nan"): it reads as empty.
inline CString Str(int h, const char* name)
{
  if (TRELM_GetAttrType(h, name) == TRELM_TYPE_DOUBLE && !std::isfinite(TRELM_GetDouble(h, name)))
    return CString();
  const char* s = TRELM_GetString(h, name);
  return CString(s ? s : "");
}
inline bool Bool(int h, const char* name)
{
  return TRELM_GetInt(h, name) != 0;
}
inline int Child(int h, const char* name)
{
  const int c = TRELM_FindFirstChild(h, name);
  return c > 0 ? c : 0;
}
}  // namespace dach_reader
