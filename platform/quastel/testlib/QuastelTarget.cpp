// QuastelTarget: a library with the exports the connection module forwards to, for its tests:
// each call is recorded with its arguments; CalculatePosition1 is left out on purpose.
#include <string>

namespace {
std::string g_calls;
}

extern "C" {

__attribute__((visibility("default"))) int CreateWimbra()
{
  g_calls += "CreateWimbra\n";
  return 7;
}

__attribute__((visibility("default"))) int DestroyWimbra()
{
  g_calls += "DestroyWimbra\n";
  return 8;
}

__attribute__((visibility("default"))) unsigned char CalculatePosition2(int a, int b, int c, unsigned char d, int e)
{
  g_calls += "CalculatePosition2 " + std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + " " +
             std::to_string(d) + " " + std::to_string(e) + "\n";
  return 1;
}

__attribute__((visibility("default"))) const char* QuastelTarget_Calls()
{
  return g_calls.c_str();
}
}
