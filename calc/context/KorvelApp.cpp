#include "KorvelApp.h"

#include <dlfcn.h>

extern "C" const char* KORVEL_ModuleName()
{
  return "Korvel";
}

HMODULE KorvelModuleHandle()
{
  // The file this very code was loaded from, wherever the library lies.
  Dl_info info{};
  if (!dladdr(reinterpret_cast<void*>(&KorvelModuleHandle), &info) || !info.dli_fname)
    return 0;
  return GetModuleHandleA(info.dli_fname);
}
