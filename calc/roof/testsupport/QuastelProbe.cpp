// QuastelProbe: a stand-in of the timber-connection module for the coupling tests. It exports
// the module's three routines, records every call with its arguments, and marks each result
// element it is handed with the attribute "probeAufruf" (the call's number from 1).
#include <trelm.h>

#include <string>

namespace
{
std::string g_calls;
int g_nCalculate = 0;

void Record(const std::string& line)
{
  g_calls += line;
  g_calls += '\n';
}
}  // namespace

extern "C" {

__attribute__((visibility("default"))) int CreateWimbra()
{
  Record("CreateWimbra");
  return 1;
}

__attribute__((visibility("default"))) int CalculatePosition2(int hInput, int hData, int hResult,
                                                              int bReport, int iValue)
{
  Record("CalculatePosition2 " + std::to_string(hInput) + " " + std::to_string(hData) + " " +
         std::to_string(hResult) + " " + std::to_string(bReport) + " " + std::to_string(iValue));
  if (hResult)
    TRELM_SetInt(hResult, "probeAufruf", ++g_nCalculate);
  return 1;
}

__attribute__((visibility("default"))) void DestroyWimbra()
{
  Record("DestroyWimbra");
}

// The calls since the last reset, one line each.
__attribute__((visibility("default"))) const char* QuastelProbe_Calls()
{
  return g_calls.c_str();
}

__attribute__((visibility("default"))) void QuastelProbe_Reset()
{
  g_calls.clear();
  g_nCalculate = 0;
}
}
