// Small document-store helpers shared by the section readers of C1DachInput.
#pragma once

#include <afx.h>
#include <trelm.h>

namespace dach_reader
{
inline CString Str(int h, const char* name)
{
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
