#include "CCalcDLL.h"

#include "CLibraryHandles.h"

#include <sarnik.h>
#include <winapi_layer.h>

#include <map>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "CalcDLL", pszText); }

std::map<CString, CCalcDLL::CalcRoutine>& HostRoutines()
{
  static std::map<CString, CCalcDLL::CalcRoutine> routines;
  return routines;
}

}  // namespace

void CCalcDLL::RegisterHostRoutine(LPCTSTR pszName, CalcRoutine pRoutine)
{
  if (!pszName)
    return;
  if (pRoutine)
    HostRoutines()[CString(pszName)] = pRoutine;
  else
    HostRoutines().erase(CString(pszName));
}

CCalcDLL::CCalcDLL(LPCTSTR pszLibraryName, LPCTSTR pszRoutineName)
{
  CString library = pszLibraryName ? pszLibraryName : "";
  CString routine = pszRoutineName ? pszRoutineName : "";
  if (library.CompareNoCase("brevanix.exe") == 0) {
    // The host's own routine, by its registered name; an unknown name binds nothing, and the
    // call then refuses.
    auto it = HostRoutines().find(routine);
    if (it != HostRoutines().end())
      m_pRoutine = it->second;
    return;
  }
  // The library stays loaded for the process: the next calculation finds it bound already.
  m_hDLL = CLibraryHandles::Get(library);
  if (!m_hDLL) {
    CString msg;
    msg.Format(Tr("Die dll '%s' wurde nicht gefunden!"), (LPCTSTR)library);
    MessageBoxA(0, msg, nullptr, MB_OK);
    return;
  }
  m_pRoutine = reinterpret_cast<CalcRoutine>(GetProcAddress(m_hDLL, routine));
  if (!m_pRoutine) {
    CString msg;
    msg.Format(Tr("Die Funktion '%s' in der dll '%s' wurde nicht gefunden!"), (LPCTSTR)routine, (LPCTSTR)library);
    MessageBoxA(0, msg, nullptr, MB_OK);
  }
}

CCalcDLL::~CCalcDLL() = default;

void CCalcDLL::Call(int hDoc, int nFlag)
{
  if (!m_pRoutine) {
    MessageBoxA(0, Tr("Fehler beim Aufruf der Berechnungsroutine.\nPosition kann nicht gerechnet werden!"),
                nullptr, MB_OK);
    return;
  }
  if (!m_hDLL) {
    m_pRoutine(hDoc, nFlag);
    return;
  }
  // A C++ exception leaving the routine is caught here; a processor fault inside it is not
  // catchable portably and ends the program.
  try {
    m_pRoutine(hDoc, nFlag);
  } catch (...) {
    MessageBoxA(0, Tr("Fehler in der Rechenroutine."), nullptr, MB_OK);
  }
}
