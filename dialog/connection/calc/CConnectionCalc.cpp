// CConnectionCalc: construction, the drivers not built yet, and the frame of every driver:
// required input, plausibility, results node, check mode, the session with its settings, the
// calculation call and the result nodes.
#include "CConnectionCalc.h"

#include "bolt_sizes.h"

#include "toolbox_utilities.h"

#include <haskel.h>
#include <sarnik.h>

#include <algorithm>

// The object starts without a results node and as its own program, which decides where settings
// are read from and where results are written.
CConnectionCalc::CConnectionCalc() : m_hResults(0)
{
  m_strProgName.Empty();
  m_strModuleName.Empty();
  m_bOwnProgram = true;
  FillBoltTable();
}

CConnectionCalc::~CConnectionCalc() = default;

void CConnectionCalc::ListBoltSizes()
{
  FillBoltTable();
}

// ---- drivers: each comes with its connection type


// ---- the frame

TRELM_HANDLE CConnectionCalc::FindOrAddChild(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  // A missing parent gives 0 and not an error, so node calls can be chained and checked at the
  // end.
  if (!hParent)
    return 0;
  // Looking first means that repeated calls with one name return the same node and do not add a
  // second one.
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  return h ? h : TRELM_AddChildElement(hParent, pszName);
}

// Returns 0 when no session was opened. Input and plausibility are checked before the results node
// is touched, so a refused input does not clear earlier results there. The check mode and design
// tasks are set before the session opens. hAnschluss may be set even when the plausibility check
// then gives 0, so callers go by the return value.
int CConnectionCalc::BeginSession(const FrameSpec& spec, TRELM_HANDLE& hAnschluss)
{
  hAnschluss = FindRequiredInput(spec.required);
  if (!hAnschluss)
    return 0;
  if (spec.bPlausibility && !CheckPlausibility())
    return 0;
  OpenResultsNode(spec.bResultElementAlways);
  ReadCheckMode(hAnschluss, spec.eCheck, spec.bReadTask, spec.bSecondTask);
  return OpenSession(spec.nKind, ReadSessionSettings(hAnschluss, spec.eMoisture, spec.eKcr));
}

// Gathers every missing child before reporting, so one message names them all. Without an input
// node it gives 0 and writes nothing.
TRELM_HANDLE CConnectionCalc::FindRequiredInput(const std::vector<CString>& required)
{
  if (!m_hInput)
    return 0;
  const TRELM_HANDLE hAnschluss = TRELM_FindFirstChild(m_hInput, "anschluss");
  std::vector<CString> missing;
  if (!hAnschluss)
    missing.push_back("anschluss");
  // These children are sought beside "anschluss", directly below the input node, and not inside
  // it.
  for (const CString& child : required)
    if (!TRELM_FindFirstChild(m_hInput, child))
      missing.push_back(child);
  if (missing.empty())
    return hAnschluss;
  WriteMissingInput(missing);
  return 0;
}

void CConnectionCalc::WriteMissingInput(const std::vector<CString>& missing)
{
  if (!m_hResult || missing.empty())
    return;
  CString list;
  // The separator goes before each name but the first: "anschluss" and "x" missing give
  // "input\anschluss, input\x".
  for (const CString& name : missing)
    list += (list.IsEmpty() ? "input\\" : ", input\\") + name;
  const CString text = CString(SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE",
                                                "Die Eingabe ist unvollständig, es fehlt: ")) +
                       list;
  TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", text);
}

BOOL CConnectionCalc::CheckPlausibility()
{
  // A plausibility error stops every position, as it stops a roof: an input the check refuses has
  // no result. An own position goes on with its notes (warnings), which stay with its results;
  // another program's stops at any message.
  bool bErrors = false;
  if (WritePlausiErrors(m_hInput, m_hData, m_hResult, &bErrors))
    return TRUE;
  return m_bOwnProgram && !bErrors;
}

TRELM_HANDLE CConnectionCalc::OpenResultsNode(BOOL bResultElementAlways)
{
  // Here results go straight into the result element and nothing old is deleted.
  if (m_bOwnProgram || bResultElementAlways)
  {
    m_hResults = m_hResult;
    return m_hResults;
  }
  // The old results and summaries of this result element go: a reader that takes the largest
  // summary would otherwise keep an earlier utilisation.
  TRELM_DeleteAllElements(m_hResult, "all");
  TRELM_DeleteAllElements(m_hResult, "result");
  // Has to follow the deletions, which would otherwise remove the new node too.
  m_hResults = TRELM_AddChildElement(m_hResult, "all");
  return m_hResults;
}

void CConnectionCalc::ReadCheckMode(TRELM_HANDLE hAnschluss, CheckReading eCheck, BOOL bReadTask, BOOL bSecondTask)
{
  // Zero and non-zero change sides between Nachweis and Inverted; with None the mode keeps its
  // earlier value.
  const int nNachweis = TRELM_GetInt(hAnschluss, "Nachweis");
  switch (eCheck)
  {
  case CheckReading::Nachweis:
    m_bCheckMode = nNachweis != 0;
    break;
  case CheckReading::Inverted:
    m_bCheckMode = nNachweis == 0;
    break;
  case CheckReading::AlwaysSet:
    m_bCheckMode = true;
    break;
  case CheckReading::None:
    break;
  }
  if (!bReadTask)
    return;
  // The second task is a copy of the first. Without bSecondTask it keeps whatever it held before.
  m_nDesignTask1 = TRELM_GetInt(hAnschluss, "BemAuf");
  if (bSecondTask)
    m_nDesignTask2 = m_nDesignTask1;
}

CConnectionCalc::SessionSettings CConnectionCalc::ReadSessionSettings(TRELM_HANDLE hAnschluss,
                                                                      MoistureReading eMoisture, KcrPassing eKcr)
{
  ListMoistureClasses();
  SessionSettings settings;
  // Another program gives the class as a number at the input node; an own position gives an index
  // or a name at the connection. A name that is not found yields -1, which max turns into class 0.
  if (!m_bOwnProgram)
    settings.nClass = std::max(0, TRELM_GetInt(m_hInput, "nutzklasse"));
  else if (eMoisture == MoistureReading::ByIndex)
    settings.nClass = std::max(0, TRELM_GetInt(hAnschluss, "Feuchte"));
  else
    settings.nClass = std::max(0, FindStringNoCase(m_arrFeuchte, TRELM_GetString(hAnschluss, "Feuchte")));
  m_nFeuchte = settings.nClass;

  switch (eKcr)
  {
  case KcrPassing::Zero:
    m_nKeinKCR = 0;
    settings.nKcr = 0;
    break;
  case KcrPassing::OwnOnly:
    // Leaves nKcr at its initial value, unlike Zero, which sets 0 and so has that 0 passed to the
    // library.
    if (!m_bOwnProgram)
      break;
    [[fallthrough]];
  case KcrPassing::Always:
    m_nKeinKCR = TRELM_GetInt(m_bOwnProgram ? hAnschluss : m_hInput, "keinKCR");
    settings.nKcr = m_nKeinKCR != 0 ? 1 : 0;
    break;
  }
  return settings;
}

int CConnectionCalc::OpenSession(int nKind, const SessionSettings& settings)
{
  const int nSession = HASKEL_StartSession(nKind);
  HASKEL_SetCode(nSession, m_nNorm, m_nNAD);
  HASKEL_SetDampness(nSession, settings.nClass);
  // A negative nKcr means that nothing is passed; 0 is a real setting and is passed.
  if (settings.nKcr >= 0)
    HASKEL_SetKCR(nSession, settings.nKcr);
  return nSession;
}

void CConnectionCalc::DefineSystem(int nSession, int nSystem, int nFlag, double dValue)
{
  HASKEL_DefineSystemValues(nSession, nSystem, TRELM_GetInt(m_hInput, "Verfahren") != 0 ? 1 : 0, nFlag, dValue);
}

// The member is set up from the input in both cases. For another program, b and h are then
// replaced by those of m_hData, so this must stay after SetupMember. The index test keeps the
// access within 0 to 4.
void CConnectionCalc::SetupCallerMember(int nMember, LPCTSTR pszChild, int nMaterialSet)
{
  SetupMember(m_hInput, nMember, pszChild, nMaterialSet);
  if (m_bOwnProgram || nMember < 0 || nMember >= 5)
    return;
  m_Members[nMember].b.SetValue(TRELM_GetDouble(m_hData, "b"));
  m_Members[nMember].h.SetValue(TRELM_GetDouble(m_hData, "h"));
}

// The size is open only when designing with task 2; check mode fixes it whatever the task.
// ReadCheckMode must have run before.
BYTE CConnectionCalc::SizeFixed() const
{
  return (m_bCheckMode || m_nDesignTask1 != 2) ? 1 : 0;
}

void CConnectionCalc::PassPermanentShare(int nSession, TRELM_HANDLE hAnschluss)
{
  m_dAnteilG = TRELM_GetDouble(hAnschluss, "AnteilG");
  HASKEL_SetPartofGforNAF(nSession, m_dAnteilG);
}

BOOL CConnectionCalc::StartCalculation(int nSession, CString& strMessage)
{
  const char* pszMessage = "";
  const BOOL bOk = HASKEL_StartCalculation(nSession, &pszMessage) != 0;
  // The text is copied here because RunCalculation may close the session before its caller is
  // done; a null message becomes an empty one.
  strMessage = pszMessage ? pszMessage : "";
  return bOk;
}

// After TRUE the session is still open and the caller has to close it. After FALSE it is already
// closed and must not be used or closed again.
BOOL CConnectionCalc::RunCalculation(int nSession)
{
  CString strMessage;
  if (StartCalculation(nSession, strMessage))
    return TRUE;
  // A design the library could not make has no results: its outputs would all read 0 and look
  // like a connection without utilisation.
  if (strMessage.IsEmpty())
    strMessage = "Die Verbindung wurde nicht bemessen.";
  const TRELM_HANDLE hError = TRELM_AddChildElement(m_hResult, "error");
  TRELM_SetString(hError, "Message", strMessage);
  // Only a separate "all" node is deleted. When results go straight into m_hResult, deleting it
  // would take the error just written with it.
  if (m_hResults && m_hResults != m_hResult)
    TRELM_DeleteElement(m_hResults);
  // With the handle at 0, later calls for load case nodes give 0 and do not reach a deleted node.
  m_hResults = 0;
  HASKEL_CloseSession(nSession);
  return FALSE;
}

void CConnectionCalc::WriteCaseCount(int nCases)
{
  TRELM_SetInt(m_hResults, "maxLF", nCases);
}

// Case 3 gives "LF_3"; asking again returns the same node.
TRELM_HANDLE CConnectionCalc::LoadCaseNode(long nCase)
{
  CString name;
  name.Format("LF_%ld", nCase);
  return FindOrAddChild(m_hResults, name);
}

TRELM_HANDLE CConnectionCalc::FastenerNode(TRELM_HANDLE hLoadCase, long nIndex)
{
  CString name;
  name.Format("Erg_%ld", nIndex);
  return FindOrAddChild(hLoadCase, name);
}

// Clears earlier summaries first, so one remains however often this is called. It goes below
// m_hResult even when the load cases lie below the "all" node.
void CConnectionCalc::WriteSummary(double dUtilisation)
{
  TRELM_DeleteAllElements(m_hResult, "result");
  const TRELM_HANDLE h = TRELM_AddChildElement(m_hResult, "result");
  TRELM_SetString(h, "Short", "max.");
  TRELM_SetString(h, "Long", "Max. Ausnutzung");
  TRELM_SetDouble(h, "Value", dUtilisation);
  TRELM_SetString(h, "Unit", " ");
}

// The result is the same on every call, so a driver can end by returning it.
BYTE CConnectionCalc::CloseSession(int nSession)
{
  HASKEL_CloseSession(nSession);
  return TRUE;
}
