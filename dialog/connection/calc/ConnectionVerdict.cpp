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
  std::snprintf(text, sizeof text, " = %.3f > 1.00", std::fabs(value));
  return where + name + text;
}

// What the walk over the checks finds: the failing ones, one line each, and the largest
// utilisation (NaN once a utilisation is no number: then nothing is verified).
struct Checks
{
  std::string lines;
  double largest = 0.0;

  void Take(const std::string& where, const char* name, double value)
  {
    if (Fails(value))
      lines += Line(where, name, value) + "\n";
    if (!std::isfinite(value))
      largest = std::nan("");
    else if (!std::isnan(largest))
      largest = std::fmax(largest, std::fabs(value));
  }
};

// The "rel…" utilisations of an element and its children, under the name of their load case.
void Utilisations(TRELM_HANDLE h, const std::string& where, Checks& checks)
{
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
  {
    const char* name = TRELM_GetAttrNameByHandle(a);
    if (!name || std::strncmp(name, "rel", 3) != 0 || TRELM_GetAttrTypeByHandle(a) != TRELM_TYPE_DOUBLE)
      continue;
    checks.Take(where, name, TRELM_GetDoubleByHandle(a));
  }
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
    Utilisations(c, where + TRELM_GetElementName(c) + ": ", checks);
}

Checks WalkChecks(TRELM_HANDLE hResult)
{
  Checks checks;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "result"); h; h = TRELM_FindNextChild(h, "result"))
    checks.Take("", TRELM_GetString(h, "Long"), TRELM_GetDouble(h, "Value"));
  // Load case 0 repeats the governing case: the load cases from 1 are enough where they exist.
  bool bCases = false;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(hResult); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    if (name && std::strncmp(name, "LF_", 3) == 0 && std::strcmp(name, "LF_0") != 0)
    {
      bCases = true;
      Utilisations(c, std::string("Lastfall ") + (name + 3) + ": ", checks);
    }
  }
  if (!bCases)
    if (const TRELM_HANDLE lf0 = TRELM_FindFirstChild(hResult, "LF_0"))
      Utilisations(lf0, "", checks);
  return checks;
}

}  // namespace

std::string FailingConnectionChecks(TRELM_HANDLE hResult)
{
  return WalkChecks(hResult).lines;
}

double LargestConnectionUtilisation(TRELM_HANDLE hResult)
{
  return WalkChecks(hResult).largest;
}

void WriteConnectionVerdict(TRELM_HANDLE hResult)
{
  const Checks checks = WalkChecks(hResult);
  std::string lines = checks.lines;
  while (!lines.empty() && lines.back() == '\n')
    lines.pop_back();
  TRELM_SetString(hResult, "nicht_erfuellt", lines.c_str());
  // a largest utilisation that is no number is left out: the verdict lines name it
  if (std::isfinite(checks.largest))
    TRELM_SetDouble(hResult, "max_ausnutzung", checks.largest);
  else
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
}
