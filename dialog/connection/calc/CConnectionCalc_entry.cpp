// CConnectionCalc: the services of the entry points: the driver of a member-program code, the
// plausibility messages as "error" children, and the call of a function of a library by name.
#include "CConnectionCalc.h"

#include "CConnectionCheck.h"
#include "CConnectionDefaults.h"
#include "CProgDB.h"

#include <windows.h>

#include <cstring>
#include <exception>
#include <map>
#include <string>
#include <vector>

std::unique_ptr<CConnectionCheck> CConnectionCalc::MakeCheck()
{
  return std::make_unique<CConnectionCheck>();
}

std::unique_ptr<CConnectionDefaults> CConnectionCalc::MakeDefaults()
{
  return std::make_unique<CConnectionDefaults>();
}

std::unique_ptr<CProgDB> CConnectionCalc::MakeProgDB()
{
  return std::make_unique<CProgDB>();
}

CString CConnectionCalc::MemberProgramLibrary() const
{
  return "Fendrik";
}

BYTE CConnectionCalc::CalculateByCode()
{
  // Without its elements there is nothing to calculate.
  if (!m_hInput || !m_hData || !m_hResult)
    return FALSE;
  switch (TRELM_GetInt(m_hInput, "calc"))
  {
  case 10:
    return CalcHanger();
  case 21:
  case 22:
    return CalcLapJoint();
  case 41:
  case 42:
    return CalcSplicePlates();
  case 51:
  case 52:
  case 53:
    return CalcSlottedPlate();
  case 71:
  case 72:
  case 73:
  case 74:
    return CalcBeamSupport();
  case 100:
    return CalcGluedRods();
  default:
    return FALSE;
  }
}

BYTE CConnectionCalc::WritePlausiErrors(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult,
                                        bool* pbErrors)
{
  if (pbErrors)
    *pbErrors = false;
  const std::unique_ptr<CConnectionCheck> check = MakeCheck();
  CPlausiMessageList messages;
  check->CheckConnection(hInput, hData, &messages, TRUE);
  if (messages.GetSize() == 0)
    return TRUE;
  // Every message is written, error or note; a note says so, so that a reader can tell a warning
  // from an error. A text the check gives for several fields (the edge distance of both members
  // of a dowel circle) is written once, as an error where one of them is.
  std::map<std::string, TRELM_HANDLE> written;
  for (INT_PTR i = 0; i < messages.GetSize(); ++i)
  {
    const bool bError = messages[i].m_nKind != 0;
    if (bError && pbErrors)
      *pbErrors = true;
    const std::string text = static_cast<LPCTSTR>(messages[i].m_strText);
    const auto found = written.find(text);
    if (found != written.end())
    {
      if (bError)
        TRELM_DeleteAttr(found->second, "Warnung");
      continue;
    }
    const TRELM_HANDLE h = TRELM_AddChildElement(hResult, "error");
    written.emplace(text, h);
    TRELM_SetString(h, "Message", messages[i].m_strText);
    if (!bError)
      TRELM_SetInt(h, "Warnung", 1);
  }
  return FALSE;
}

BOOL CConnectionCalc::CallLibraryFunction(LPCTSTR pszLibrary, LPCTSTR pszFunction, TRELM_HANDLE hDocument,
                                          BYTE bFlag)
{
  using Function = void (*)(TRELM_HANDLE, BYTE);
  // The library stays loaded: its function may keep state between calls.
  const HMODULE hLibrary = LoadLibraryA(pszLibrary);
  const auto pFunction = hLibrary ? reinterpret_cast<Function>(GetProcAddress(hLibrary, pszFunction)) : nullptr;
  CString strMessage;
  if (!hLibrary)
    strMessage.Format(GetMessageText(98), pszLibrary);
  else if (!pFunction)
    strMessage.Format(GetMessageText(97), pszFunction, pszLibrary);
  if (!strMessage.IsEmpty())
  {
    MessageBoxA(0, strMessage, nullptr, MB_OK);
    return FALSE;
  }
  // A C++ exception leaving the function is caught; a processor fault inside it is not
  // catchable portably and ends the program.
  bool bFault = false;
  try
  {
    pFunction(hDocument, bFlag);
  }
  catch (CException* e)
  {
    e->Delete();
    bFault = true;
  }
  catch (...)
  {
    bFault = true;
  }
  if (!bFault)
    return TRUE;
  strMessage.Format(GetMessageText(99), pszFunction, pszLibrary);
  MessageBoxA(0, strMessage, nullptr, MB_OK);
  return FALSE;
}

BYTE CConnectionCalc::RefuseDamagedInput()
{
  std::vector<CString> messages;
  const auto test = [&messages](TRELM_HANDLE h, LPCTSTR pszCount) {
    const CString text = LoadCaseCountError(h, pszCount);
    if (!text.IsEmpty())
      messages.push_back(text);
  };
  if (m_strProgName == "TIRSK" && m_strModuleName == "H8")
  {
    // The own roof details keep their load cases each below its detail element.
    struct Kind
    {
      LPCTSTR pattern, count;
    };
    static const Kind kKinds[] = {
        {"First_", "AnzahlFi"}, {"Kehlb_", "Anzahl"}, {"Auskl_", "AnzahlAk"}, {"Fuss_", "AnzahlFu"}};
    for (TRELM_HANDLE h = TRELM_GetFirstChild(m_hInput); h; h = TRELM_GetNextChild(h))
      for (const Kind& k : kKinds)
        if (CString(TRELM_GetElementName(h)).Left(static_cast<int>(std::strlen(k.pattern))) == k.pattern)
          test(h, k.count);
  }
  else
  {
    test(m_hData, "Anzahl");
    if (m_hInput != m_hData && m_strProgName == "HOLZ")
      test(m_hInput, "Anzahl");
  }
  for (const CString& text : CConnectionCheck::ImpossibleNumbers(m_hInput, m_hData))
    messages.push_back(text);
  for (const CString& text : messages)
    TRELM_SetString(TRELM_AddChildElement(m_hResult, "error"), "Message", text);
  return messages.empty() ? TRUE : FALSE;
}
