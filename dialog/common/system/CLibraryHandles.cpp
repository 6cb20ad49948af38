#include "CLibraryHandles.h"

#include <winapi_layer.h>

namespace {

// Built on the first use; its end, at the dialog library's unload (or the process's end), frees
// the handles.
OstrelLibraryTable& Table()
{
  static OstrelLibraryTable table;
  return table;
}

}  // namespace

HMODULE CLibraryHandles::Get(LPCTSTR pszName, bool bQuiet)
{
  return Table().Get(pszName, bQuiet);
}

void CLibraryHandles::ReleaseAll()
{
  Table().Release();
}
