// CLibraryHandles: the dialog library's one handle per library it loads by name, taken on the
// first use and kept for the process, so that a run does not load and free a library again for
// every call; the dialog library's own unload releases them.
#pragma once

#include <windows.h>

class CLibraryHandles
{
public:
  // The library's handle, loaded on the first call for its name (names match without regard to
  // case); 0 when it does not load, and the next call tries again. bQuiet loads without the
  // loader's entry in the message log.
  static HMODULE Get(LPCTSTR pszName, bool bQuiet = false);
  // Frees every handle taken so far.
  static void ReleaseAll();
};
