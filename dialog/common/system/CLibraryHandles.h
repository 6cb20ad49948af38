// CLibraryHandles: the dialog library's one handle per library it loads by name, taken on the
// first use and kept for the process, so that a run does not load and free a library again for
// every call; the dialog library's own unload releases them.
#pragma once

#include <windows.h>

#include <mutex>

class CLibraryHandles
{
public:
  // The library's handle, loaded on the first call for its name (names match without regard to
  // case); 0 when it does not load, and the next call tries again. bQuiet loads without the
  // loader's entry in the message log.
  static HMODULE Get(LPCTSTR pszName, bool bQuiet = false);
  // Frees every handle taken so far.
  static void ReleaseAll();
  // The functions of a library, bound once for the call site: bind(handle, api) fills api and
  // answers whether it is complete; until it is, every call loads and binds again. Callers are
  // served one after the other.
  template <class Api, class Bind>
  static const Api& Bound(LPCTSTR pszName, Bind bind)
  {
    static Api api;
    static std::mutex m;
    std::lock_guard<std::mutex> lock(m);
    if (!api.ok)
      if (const HMODULE h = Get(pszName))
        api.ok = bind(h, api);
    return api;
  }
};
