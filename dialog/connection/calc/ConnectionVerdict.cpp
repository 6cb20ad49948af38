// The verdict of a calculated own connection position.
#include "ConnectionVerdict.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

// A utilisation of exactly 1.0 passes; anything above it fails.
bool Fails(double value) { return std::isfinite(value) ? std::fabs(value) > 1.0 : true; }

std::string Line(const std::string& where, const char* name, double value)
{
  char text[64];
  std::snprintf(text, sizeof text, " = %.3f > 1,00", std::fabs(value));
  return where + name + text;
}

// The "rel…" utilisations of an element and its children, under the name of their load case.
void Utilisations(TRELM_HANDLE h, const std::string& where, std::string& lines)
{
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
  {
    const char* name = TRELM_GetAttrNameByHandle(a);
    if (!name || std::strncmp(name, "rel", 3) != 0 || TRELM_GetAttrTypeByHandle(a) != TRELM_TYPE_DOUBLE)
      continue;
    const double v = TRELM_GetDoubleByHandle(a);
    if (Fails(v))
      lines += Line(where, name, v) + "\n";
  }
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
    Utilisations(c, where + TRELM_GetElementName(c) + ": ", lines);
}

}  // namespace

std::string FailingConnectionChecks(TRELM_HANDLE hResult)
{
  std::string lines;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "result"); h; h = TRELM_FindNextChild(h, "result"))
  {
    const double v = TRELM_GetDouble(h, "Value");
    if (Fails(v))
      lines += Line("", TRELM_GetString(h, "Long"), v) + "\n";
  }
  // Load case 0 repeats the governing case: the load cases from 1 are enough where they exist.
  bool bCases = false;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(hResult); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    if (name && std::strncmp(name, "LF_", 3) == 0 && std::strcmp(name, "LF_0") != 0)
    {
      bCases = true;
      Utilisations(c, std::string("Lastfall ") + (name + 3) + ": ", lines);
    }
  }
  if (!bCases)
    if (const TRELM_HANDLE lf0 = TRELM_FindFirstChild(hResult, "LF_0"))
      Utilisations(lf0, "", lines);
  return lines;
}

void WriteConnectionVerdict(TRELM_HANDLE hResult)
{
  std::string lines = FailingConnectionChecks(hResult);
  while (!lines.empty() && lines.back() == '\n')
    lines.pop_back();
  TRELM_SetString(hResult, "nicht_erfuellt", lines.c_str());
}
