// QuastelForwarder: the library loaded through the win layer, so that in a process that holds it
// already the loaded one is bound and both share one document store and one report.
#include "QuastelForwarder.h"

#include <winapi_layer.h>

void* QuastelForwarder::Find(const char* pszRoutine)
{
  std::lock_guard<std::mutex> lock(m_mutex);
  if (!m_bLoaded)
  {
    m_bLoaded = true;
    // A library that is not there is reported below, with the routine asked for.
    const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
    m_hLibrary = LoadLibraryA(m_strLibrary.c_str());
    SetErrorMode(old);
  }
  void* p = m_hLibrary ? reinterpret_cast<void*>(GetProcAddress(m_hLibrary, pszRoutine)) : nullptr;
  if (!p && !m_bReported)
  {
    m_bReported = true;
    const std::string text = "Quastel: " + m_strLibrary + " oder " + pszRoutine + " nicht gefunden";
    WriteMessageLog("Quastel", text.c_str());
  }
  return p;
}
