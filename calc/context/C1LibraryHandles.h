// C1LibraryHandles: the calculation library's one handle per library it loads by name (the
// bitmaps of the report pictures, the connection module), taken on the first use and kept for
// the process, so that every picture does not load and free its library again; the
// calculation library's own unload releases them.
#pragma once

#include <windows.h>

class C1LibraryHandles
{
public:
  // The library's handle, loaded on the first call for its name (names match without regard to
  // case); 0 when it does not load, and the next call tries again. bQuiet loads without the
  // loader's entry in the message log.
  static HMODULE Get(const char* pszName, bool bQuiet = false);
  // Frees every handle taken so far.
  static void ReleaseAll();
};
