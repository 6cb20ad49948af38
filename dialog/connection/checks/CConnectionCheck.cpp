/*
 * Picks the check for a connection position and passes its result back. CheckConnection takes the
 * program and module names from the input element, stores both handles in members, reports
 * impossible numbers and then branches by program: "TIRSK" chooses by module name, "STAB" by the
 * number under "calc", "DOZA" goes to the roof details. CheckByCode starts from the stored input
 * handle, so CheckConnection has to run first. A program, module or code without a branch gives
 * FALSE.
 */
#include "CConnectionCheck.h"

CConnectionCheck::CConnectionCheck()
{
  m_strProgName.Empty();
  m_strModuleName.Empty();
}

CConnectionCheck::~CConnectionCheck() = default;

// Codes of several kinds share one check: 71 to 74 reach the same function as module "H7". Dowel
// circle, step joint, roof details and cross pressure have no code here.
BYTE CConnectionCheck::ByCalcCode(int nCalc, CPlausiMessageList* pMessages, BOOL bCallerData)
{
  switch (nCalc) {
  case 10: return CheckHanger(pMessages, bCallerData);
  case 21:
  case 22: return CheckLapJoint(pMessages, bCallerData);
  case 41:
  case 42: return CheckSplicePlates(pMessages, bCallerData);
  case 51:
  case 52:
  case 53: return CheckSlottedPlate(pMessages, bCallerData);
  case 71:
  case 72:
  case 73:
  case 74: return CheckBeamSupport(pMessages, bCallerData);
  case 100: return CheckGluedRods(pMessages, bCallerData);
  default: return FALSE;
  }
}

BYTE CConnectionCheck::CheckConnection(TRELM_HANDLE hInput, TRELM_HANDLE hData, CPlausiMessageList* pMessages,
                                       BOOL bCallerData)
{
  m_strProgName = TRELM_GetString(hInput, "progname");
  m_strModuleName = TRELM_GetString(hInput, "modulename");
  m_hInput = hInput;
  m_hData = hData;
  m_hResult = 0;
  // The members are already overwritten at this point, so a call with a zero handle still replaces
  // the previous position's state.
  if (!hInput || !hData)
    return FALSE;
  // The roof checks its own input's numbers; its details' data come with the calculation.
  if (pMessages && (m_strProgName != "DOZA" || bCallerData))
    for (const CString& text : ImpossibleNumbers(hInput, hData)) {
      // Adding a message does not end the call; the module's check still runs and alone decides
      // the return value.
      CPlausiMessages m;
      m.Set(1, text, 2, 0, 0, 0);
      pMessages->Add(m);
    }

  if (m_strProgName == "TIRSK") {
    m_bOwnProgram = true;
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    struct Module
    {
      LPCTSTR name;
      int n;
    };
    static const Module kModules[] = {{"H1", 1}, {"H2", 2}, {"H3", 3}, {"H4", 4}, {"H5", 5},
                                      {"H6", 6}, {"H7", 7}, {"H8", 8}, {"H9", 9}, {"H10", 10}};
    int n = 0;
    // Whole names are compared, so "H10" gives 10 and not 1; an unknown name leaves 0 and ends in
    // the default.
    for (const Module& m : kModules)
      if (m_strModuleName == m.name)
        n = m.n;
    switch (n) {
    case 1: return CheckHanger(pMessages, bCallerData);
    case 2: return CheckLapJoint(pMessages, bCallerData);
    case 3: return CheckDowelCircle(pMessages);
    case 4: return CheckSplicePlates(pMessages, bCallerData);
    case 5: return CheckSlottedPlate(pMessages, bCallerData);
    case 6: return CheckStepJoint(pMessages);
    case 7: return CheckBeamSupport(pMessages, bCallerData);
    case 8: return CheckRoofDetails(pMessages, bCallerData);
    case 9: return CheckCrossPressure(pMessages);
    case 10: return CheckGluedRods(pMessages, bCallerData);
    default: return FALSE;
    }
  }
  if (m_strProgName == "STAB") {
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    // Refused whatever "calc" holds, though the norm has already been set.
    if (m_strModuleName == "H8")
      return FALSE;
    return ByCalcCode(TRELM_GetInt(hInput, "calc"), pMessages, bCallerData);
  }
  if (m_strProgName == "DOZA") {
    // the roof's details store the norm in lower case
    m_bOwnProgram = false;
    SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    return CheckRoofDetails(pMessages, bCallerData);
  }
  return FALSE;
}

// Sets neither the norm nor m_bOwnProgram itself.
BYTE CConnectionCheck::CheckByCode(CPlausiMessageList* pMessages, BOOL bCallerData)
{
  return ByCalcCode(TRELM_GetInt(m_hInput, "calc"), pMessages, bCallerData);
}

