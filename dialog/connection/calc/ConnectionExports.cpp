// The timber-connection exports: the dispatch by calling program and connection type, the report
// step, and the guard that keeps every exception inside the library.
#include "ConnectionExports.h"

#include "CConnectionCalc.h"
#include "CConnectionDefaults.h"
#include "CProgDB.h"
#include "ConnectionReportStep.h"
#include "ConnectionVerdict.h"

#include <sarnik.h>
#include <wimbra.h>

#include <cmath>
#include <exception>
#include <vector>

namespace {

CString Tr(LPCTSTR text)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_tirskholz", "FAMILYBASE", text);
}

void Message(LPCTSTR text)
{
  MessageBoxA(0, text, nullptr, MB_OK);
}

// The roof and member programs speak the single-point interface from version 1 on.
bool InterfaceVersionOk(TRELM_HANDLE hInput)
{
  if (TRELM_GetInt(hInput, "Version") >= 1)
    return true;
  Message(Tr("Falsche Versionsnummer der Einzelpunktschnittstelle!"));
  return false;
}

BYTE ByModuleName(CConnectionCalc& calc)
{
  struct Driver
  {
    LPCTSTR module;
    BYTE (CConnectionCalc::*run)();
  };
  static const Driver kDrivers[] = {
      {"H1", &CConnectionCalc::CalcHanger},       {"H2", &CConnectionCalc::CalcLapJoint},
      {"H3", &CConnectionCalc::CalcDowelCircle},  {"H4", &CConnectionCalc::CalcSplicePlates},
      {"H5", &CConnectionCalc::CalcSlottedPlate}, {"H6", &CConnectionCalc::CalcStepJoint},
      {"H7", &CConnectionCalc::CalcBeamSupport},  {"H8", &CConnectionCalc::CalcRoofDetails},
      {"H9", &CConnectionCalc::CalcCrossPressure}, {"H10", &CConnectionCalc::CalcGluedRods}};
  for (const Driver& d : kDrivers)
    if (calc.m_strModuleName == d.module)
      return (calc.*d.run)();
  return FALSE;
}

// The defaults of the calling program's connection, for the duration of the driver.
template <class Run>
BYTE WithDefaults(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, Run run)
{
  const std::unique_ptr<CConnectionDefaults> defaults = calc.MakeDefaults();
  defaults->FillDefaults(hInput, hData, hResult);
  return run();
}

}  // namespace

int RunGuarded(const std::function<int()>& run)
{
  try
  {
    return run();
  }
  catch (CException* e)
  {
    char text[512] = "";
    e->GetErrorMessage(text, sizeof text);
    e->Delete();
    Message(text);
  }
  catch (const std::exception& e)
  {
    Message(e.what());
  }
  catch (...)
  {
    Message(Tr("Unbekannter Fehler in der Verbindungsberechnung"));
  }
  return 0;
}

namespace {

// The results of a calculation that are no number ("nan", "inf": a divisor of 0, an emptied
// fastener group) or of a size no connection has (1e12 and more: a divisor near 0): each an
// "error" child naming its path, and the summaries go, so that nothing reads as a pass. True
// when every result is a number of a connection.
bool ComputableResults(TRELM_HANDLE hResult)
{
  constexpr double kLargestResult = 1e12;
  constexpr int kMostMessages = 20;
  constexpr int kDeepest = 64;
  std::vector<CString> messages;
  struct Level
  {
    TRELM_HANDLE h;
    int depth;
  };
  std::vector<Level> stack{{hResult, 0}};
  while (!stack.empty() && static_cast<int>(messages.size()) < kMostMessages)
  {
    const Level level = stack.back();
    stack.pop_back();
    for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(level.h); a; a = TRELM_GetNextAttrHandle(a))
      if (TRELM_GetAttrTypeByHandle(a) == TRELM_TYPE_DOUBLE &&
          !(std::fabs(TRELM_GetDoubleByHandle(a)) < kLargestResult))
      {
        const bool bFinite = std::isfinite(TRELM_GetDoubleByHandle(a));
        CString text;
        text.Format("%s\\%s: %s", static_cast<LPCTSTR>(CConnectionCalc::ElementPath(level.h)),
                    TRELM_GetAttrNameByHandle(a),
                    static_cast<LPCTSTR>(Tr(bFinite ? "Ergebnis zu groß, nicht nachgewiesen"
                                                    : "Ergebnis ist keine Zahl, nicht nachgewiesen")));
        messages.push_back(text);
        break;
      }
    if (level.depth < kDeepest)
      for (TRELM_HANDLE c = TRELM_GetFirstChild(level.h); c; c = TRELM_GetNextChild(c))
        stack.push_back({c, level.depth + 1});
  }
  if (messages.empty())
    return true;
  TRELM_DeleteAllElements(hResult, "result");
  for (const CString& text : messages)
    TRELM_SetString(TRELM_AddChildElement(hResult, "error"), "Message", text);
  return false;
}

BYTE DispatchCalculatePosition1(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData,
                                TRELM_HANDLE hResult);

}  // namespace

BYTE RunCalculatePosition1(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult)
{
  if (!hInput || !hData || !hResult)
    return FALSE;
  calc.m_hInput = hInput;
  calc.m_hData = hData;
  calc.m_hResult = hResult;
  calc.m_strProgName = TRELM_GetString(hInput, "progname");
  calc.m_strModuleName = TRELM_GetString(hInput, "modulename");
  // A load-case count beyond the cases the document holds, or a number no calculation takes,
  // stops every program's calculation.
  if (!calc.RefuseDamagedInput())
    return FALSE;
  if (!DispatchCalculatePosition1(calc, hInput, hData, hResult))
    return FALSE;
  return ComputableResults(hResult) ? TRUE : FALSE;
}

namespace {

BYTE DispatchCalculatePosition1(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult)
{
  calc.m_hInput = hInput;
  calc.m_hData = hData;
  calc.m_hResult = hResult;
  calc.m_strProgName = TRELM_GetString(hInput, "progname");
  calc.m_strModuleName = TRELM_GetString(hInput, "modulename");
  const CString& prog = calc.m_strProgName;
  const CString& module = calc.m_strModuleName;

  if (prog == "TIRSK")
  {
    calc.SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    calc.m_bOwnProgram = true;
    TRELM_DeleteAttr(hResult, "nicht_erfuellt");
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
    // The step joint and the post on a sill run no check of their own: a plausibility error stops
    // them here, as it stops every other type (their notes are written and they go on).
    bool bErrors = false;
    if ((module == "H6" || module == "H9") && !calc.WritePlausiErrors(hInput, hData, hResult, &bErrors) && bErrors)
      return FALSE;
    if (!ByModuleName(calc))
      return FALSE;
    // the checks above 1.0 or not computed, as the roof keeps them, for the host and the tools
    // to show; each kind keeps its utilisations under keys of its own
    WriteConnectionVerdict(hResult, ConnectionKindOf(hInput));
    return TRUE;
  }
  if (prog == "HOLZ")
  {
    calc.SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    TRELM_SetInt(hData, "DocOpen", 0);
    TRELM_SetInt(hData, "fullOutput", 1);
    TRELM_DeleteAttr(hResult, "nicht_erfuellt");
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
    if ((module != "Q1" && module != "Q2") || !calc.CalcMemberConnection())
      return FALSE;
    // its shear, stresses and fasteners above 1.0 or not computed, for the host and the tools
    WriteConnectionVerdict(hResult, ConnectionKindOf(hInput));
    return TRUE;
  }
  if (prog == "DOZA")
  {
    if (!InterfaceVersionOk(hInput))
      return FALSE;
    // The roof's details keep the norm in lower case.
    calc.SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
    calc.m_bOwnProgram = false;
    TRELM_DeleteAttr(hResult, "nicht_erfuellt");
    TRELM_DeleteAttr(hResult, "max_ausnutzung");
    if (!WithDefaults(calc, hInput, hData, hResult, [&] { return calc.CalcRoofDetailsForRoof(); }))
      return FALSE;
    // the detail's checks above 1.0 or not computed, as an own position keeps them, for the
    // tools to name
    WriteConnectionVerdict(hResult, ConnectionKindOf(hInput));
    return TRUE;
  }
  if (prog == "STAB")
  {
    if (!InterfaceVersionOk(hInput))
      return FALSE;
    calc.SetNorm(TRELM_GetInt(hInput, "Norm"), TRELM_GetInt(hInput, "NAD"));
    calc.m_bOwnProgram = false;
    return WithDefaults(calc, hInput, hData, hResult, [&]() -> BYTE {
      if (module == "H8")
        return TRUE;   // the member program's roof details: nothing to design here
      if (module.Left(1) != "H")
        return FALSE;
      return calc.CalculateByCode();
    });
  }
  if (prog == "PEMLOR")
  {
    calc.m_bOwnProgram = false;
    // The post program's norm is set after its defaults.
    return WithDefaults(calc, hInput, hData, hResult, [&]() -> BYTE {
      calc.SetNorm(TRELM_GetInt(hInput, "norm"), TRELM_GetInt(hInput, "NAD"));
      return (module == "H1" || module == "H2") ? calc.CalcPostOnSill() : FALSE;
    });
  }
  return FALSE;
}

}  // namespace

BYTE RunCalculatePosition2(CConnectionCalc& calc, TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult,
                           BYTE bAppend, int nReport)
{
  // Without its three elements nothing is calculated, whoever calls.
  if (!hInput || !hData || !hResult)
    return FALSE;
  const CString prog = TRELM_GetString(hInput, "progname");
  if (prog == "TIRSK" || prog == "PEMLOR" || prog == "DOZA" || prog == "STAB")
  {
    if (RunCalculatePosition1(calc, hInput, hData, hResult))
    {
      WriteConnectionReport(hInput, hData, hResult, bAppend, nReport);
      if (prog == "DOZA")
        for (LPCTSTR key : {"IFi", "IKb", "IAk", "IFu"})
          TRELM_SetInt(hInput, key, 0);
      return TRUE;
    }
    if (bAppend)
    {
      calc.WriteParagraph(-2, TRELM_GetString(hInput, prog == "DOZA" ? "extName" : "Name"));
      calc.WriteParagraph(0, "");
      for (TRELM_HANDLE h = TRELM_FindFirstChild(hResult, "error"); h; h = TRELM_FindNextChild(h, "error"))
        calc.WriteParagraph(0, TRELM_GetString(h, "Message"));
    }
    else if (prog == "TIRSK")
      RemoveConnectionReport(hInput);
    return FALSE;
  }
  if (prog == "HOLZ")
  {
    // Module "Q1" stands for both modules of the timber member program.
    const std::unique_ptr<CProgDB> db = calc.MakeProgDB();
    const ProgDBEntry* entry = db ? db->FindModule("HOLZ", "Q1") : nullptr;
    if (!entry)
      return FALSE;
    if (entry->m_dProgVersion < 2013.02 - 1e-9)
    {
      Message(Tr("Velk-HOLZ V2013 SP2 oder höher erforderlich!"));
      return FALSE;
    }
    return calc.CallLibraryFunction(calc.MemberProgramLibrary(), "calcFunc", TRELM_GetDocument(hInput), 1) ? TRUE
                                                                                                          : FALSE;
  }
  return TRUE;
}

extern "C" {

BYTE CalculatePosition1(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult)
{
  return static_cast<BYTE>(RunGuarded([&]() -> int {
    CConnectionCalc calc;
    return RunCalculatePosition1(calc, hInput, hData, hResult);
  }));
}

BYTE CalculatePosition2(TRELM_HANDLE hInput, TRELM_HANDLE hData, TRELM_HANDLE hResult, BYTE bAppend, int nReport)
{
  return static_cast<BYTE>(RunGuarded([&]() -> int {
    CConnectionCalc calc;
    return RunCalculatePosition2(calc, hInput, hData, hResult, bAppend, nReport);
  }));
}

int CreateWimbra()
{
  return RunGuarded([] { return Wimbra_Create2D(600, 400, 1); });
}

int DestroyWimbra()
{
  return RunGuarded([] { return Wimbra_Destroy(); });
}

}  // extern "C"
