// The verdict of a calculated own connection position.
#include "ConnectionVerdict.h"

#include <cmath>
#include <cstdio>
#include <cstring>

#include <strings.h>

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
  int found = 0;  // utilisations looked at
  bool crossPressure = false;  // the cross-pressure results' numbered utilisations are checks

  void Take(const std::string& where, const char* name, double value)
  {
    ++found;
    if (Fails(value))
      lines += Line(where, name, value) + "\n";
    if (!std::isfinite(value))
      largest = std::nan("");
    else if (!std::isnan(largest))
      largest = std::fmax(largest, std::fabs(value));
  }
};

// The cross-pressure results (the post on a sill, the beam support on a sill) keep the
// utilisations of their load cases as "v09" (stress from N and M), "v10" (shear), "v11" and
// "v12" (cross pressure of the two checks).
bool NumberedUtilisation(bool crossPressure, const char* name)
{
  if (!crossPressure)
    return false;
  for (const char* key : {"v09", "v10", "v11", "v12"})
    if (std::strcmp(name, key) == 0)
      return true;
  return false;
}

// The "rel…" utilisations of an element and its children, under the name of their load case.
void Utilisations(TRELM_HANDLE h, const std::string& where, Checks& checks)
{
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
  {
    const char* name = TRELM_GetAttrNameByHandle(a);
    // "rel…" of most types, "Rel…" of the glued-in rods
    if (!name || TRELM_GetAttrTypeByHandle(a) != TRELM_TYPE_DOUBLE ||
        (strncasecmp(name, "rel", 3) != 0 && !NumberedUtilisation(checks.crossPressure, name)))
      continue;
    checks.Take(where, name, TRELM_GetDoubleByHandle(a));
  }
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
    Utilisations(c, where + TRELM_GetElementName(c) + ": ", checks);
}

// The load cases of an element ("LF_n", the glued-in rods' "LK_n"). Case 0 repeats the
// governing case: the cases from 1 are enough where they exist.
void LoadCases(TRELM_HANDLE h, const std::string& where, Checks& checks)
{
  bool bCases = false;
  for (TRELM_HANDLE c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    if (name && (std::strncmp(name, "LF_", 3) == 0 || std::strncmp(name, "LK_", 3) == 0) &&
        std::strcmp(name + 3, "0") != 0)
    {
      bCases = true;
      Utilisations(c, where + "Lastfall " + (name + 3) + ": ", checks);
    }
  }
  if (!bCases)
    for (const char* zero : {"LF_0", "LK_0"})
      if (const TRELM_HANDLE c0 = TRELM_FindFirstChild(h, zero))
        Utilisations(c0, where, checks);
}

Checks WalkChecks(TRELM_HANDLE hResult, bool bCrossPressure)
{
  Checks checks;
  checks.crossPressure = bCrossPressure;
  for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "result"); h; h = TRELM_FindNextChild(h, "result"))
    checks.Take("", TRELM_GetString(h, "Long"), TRELM_GetDouble(h, "Value"));
  LoadCases(hResult, "", checks);
  // the own roof details keep their load cases under each detail
  for (TRELM_HANDLE c = TRELM_GetFirstChild(hResult); c; c = TRELM_GetNextChild(c))
  {
    const char* name = TRELM_GetElementName(c);
    for (const char* detail : {"First_", "Kehlb_", "Auskl_", "Fuss_"})
      if (name && std::strncmp(name, detail, std::strlen(detail)) == 0)
        LoadCases(c, std::string(name) + ": ", checks);
  }
  return checks;
}

}  // namespace

std::string FailingConnectionChecks(TRELM_HANDLE hResult, bool bCrossPressure)
{
  return WalkChecks(hResult, bCrossPressure).lines;
}

double LargestConnectionUtilisation(TRELM_HANDLE hResult, bool bCrossPressure)
{
  const Checks checks = WalkChecks(hResult, bCrossPressure);
  return checks.found > 0 ? checks.largest : std::nan("");
}

void WriteConnectionVerdict(TRELM_HANDLE hResult, bool bCrossPressure)
{
  const Checks checks = WalkChecks(hResult, bCrossPressure);
  std::string lines = checks.lines;
  while (!lines.empty() && lines.back() == '\n')
    lines.pop_back();
  TRELM_SetString(hResult, "nicht_erfuellt", lines.c_str());
  // a largest utilisation that is no number is left out (the verdict lines name it), and so is
  // one of a result whose utilisations are kept under keys of its own
  if (checks.found > 0 && std::isfinite(checks.largest))
    TRELM_SetDouble(hResult, "max_ausnutzung", checks.largest);
  else
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
}
