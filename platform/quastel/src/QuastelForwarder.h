// QuastelForwarder: the binding of the connection module's exports to the library that holds the
// connection calculation, loaded by name on first use and kept loaded; a missing library or
// export is written to the message log once.
#pragma once

#include <windows.h>

#include <mutex>
#include <string>

class QuastelForwarder
{
public:
  explicit QuastelForwarder(const char* pszLibrary) : m_strLibrary(pszLibrary) {}

  // The routine of that name, or null (the message log told once).
  void* Find(const char* pszRoutine);
  template <class F>
  F Bind(const char* pszRoutine)
  {
    return reinterpret_cast<F>(Find(pszRoutine));
  }

private:
  std::mutex m_mutex;
  std::string m_strLibrary;
  bool m_bLoaded = false;
  bool m_bReported = false;
  HMODULE m_hLibrary = 0;
};
