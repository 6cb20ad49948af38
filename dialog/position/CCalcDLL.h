// CCalcDLL: the calculation or report routine of a module, bound by library and routine name
// for one calculation step and called with the position document; the library stays loaded
// for the process (CLibraryHandles).
#pragma once

#include <afx.h>
#include <windows.h>

class CCalcDLL
{
public:
  // The routine's form: the position document and a flag (1: write the report as well).
  typedef void (*CalcRoutine)(int hDoc, int nFlag);

  // Binds the routine; a failure is told to the user and leaves the routine empty.
  CCalcDLL(LPCTSTR pszLibraryName, LPCTSTR pszRoutineName);
  virtual ~CCalcDLL();
  CCalcDLL(const CCalcDLL&) = delete;
  CCalcDLL& operator=(const CCalcDLL&) = delete;

  // Calls the routine, shielding the caller from exceptions thrown inside it.
  void Call(int hDoc, int nFlag);
  bool IsBound() const { return m_pRoutine != nullptr; }

  // Routines that live in the host program ("brevanix.exe"): the host registers them by name;
  // a descriptor names one of them, never an address. A null routine removes the name.
  static void RegisterHostRoutine(LPCTSTR pszName, CalcRoutine pRoutine);

private:
  HMODULE m_hDLL = 0;
  CalcRoutine m_pRoutine = nullptr;
};
