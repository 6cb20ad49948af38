#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

extern "C" void WriteMessageLog(const char* source, const char* text)
{
  std::fprintf(stderr, "[%s] %s\n", source ? source : "", text ? text : "");
}

extern "C" int OstrelDeveloperMode(void)
{
  const char* v = std::getenv("OSTRELUSER");
  return v && std::strcmp(v, "developer") == 0;
}
