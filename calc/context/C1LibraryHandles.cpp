#include "C1LibraryHandles.h"

#include <winapi_layer.h>

namespace
{
// Built on the first use; its end, at the calculation library's unload (or the process's end),
// frees the handles.
OstrelLibraryTable& Table()
{
  static OstrelLibraryTable table;
  return table;
}
}  // namespace

HMODULE C1LibraryHandles::Get(const char* pszName, bool bQuiet)
{
  return Table().Get(pszName, bQuiet);
}

void C1LibraryHandles::ReleaseAll()
{
  Table().Release();
}
