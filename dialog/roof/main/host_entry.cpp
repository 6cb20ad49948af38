// interfaceFunc: the host's one way into the library. A call document names the command and
// carries its numbered, typed parameters; every command runs under one guard, so nothing the
// library throws reaches the host.
#include "host_entry.h"

#include "CDachDlg.h"
#include "CDachPreviewDlg.h"
#include "CMorvaneApp.h"
#include "CPlauCtrlV2.h"
#include "host_tip.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <exception>
#include <functional>
#include <vector>

namespace {

template <class T> T* FromValue(long long value) { return reinterpret_cast<T*>(static_cast<std::intptr_t>(value)); }

void PlainMessage(LPCTSTR pszText) { ::MessageBoxA(0, pszText, nullptr, MB_OK); }

// One command: its parameter count, the expected type texts (null: not checked) and its run.
struct Command
{
  const char* name;
  int count;
  const char* types[4];
  std::function<long long(const long long*)> run;
};

long long AddressOf(const void* p) { return static_cast<long long>(reinterpret_cast<std::intptr_t>(p)); }

const std::vector<Command>& Commands()
{
  static const std::vector<Command> commands = {
      {"PreTranslateMessage", 1, {HOST_TYPE_MSG},
       [](const long long* p) -> long long { return GetMorvaneApp().PreTranslateMessage(FromValue<MSG>(p[0])); }},
      {"CreateInputDlg", 1, {HOST_TYPE_WND},
       [](const long long* p) -> long long { return AddressOf(CreateInputDialog(FromValue<CWnd>(p[0]))); }},
      {"CreatePreviewDlg", 3, {HOST_TYPE_WND, HOST_TYPE_WND, HOST_TYPE_BOOL},
       [](const long long* p) -> long long {
         return AddressOf(CreatePreviewDialog(FromValue<CWnd>(p[0]), FromValue<CWnd>(p[1]), static_cast<BOOL>(p[2])));
       }},
      {"SetData", 2, {HOST_TYPE_WND, HOST_TYPE_INT},
       [](const long long* p) -> long long { return SetDialogData(FromValue<CWnd>(p[0]), static_cast<int>(p[1])); }},
      {"GetData", 2, {HOST_TYPE_WND, HOST_TYPE_INT},
       [](const long long* p) -> long long { return GetDialogData(FromValue<CWnd>(p[0]), static_cast<int>(p[1])); }},
      {"CreateEmptyDoc", 1, {HOST_TYPE_WND},
       [](const long long* p) -> long long { return CreateEmptyDocument(FromValue<CWnd>(p[0])); }},
      {"SilentCalc", 1, {HOST_TYPE_INT},
       [](const long long* p) -> long long { return RunSilentCalc(static_cast<int>(p[0])); }},
      {"Annotation", 3, {HOST_TYPE_WND, HOST_TYPE_STRING, HOST_TYPE_BOOL},
       [](const long long* p) -> long long {
         return AccessAnnotation(FromValue<CWnd>(p[0]), FromValue<CString>(p[1]), static_cast<BOOL>(p[2] != 0));
       }},
      {"PosAnnotation", 3, {HOST_TYPE_WND, HOST_TYPE_STRING, HOST_TYPE_BOOL},
       [](const long long* p) -> long long {
         return AccessPosAnnotation(FromValue<CWnd>(p[0]), FromValue<CString>(p[1]), static_cast<BOOL>(p[2] != 0));
       }},
      {"RegisterShowRtfTip", 1, {HOST_TYPE_SHOWRTFTIP},
       [](const long long* p) -> long long {
         SetShowRtfTipRoutine(reinterpret_cast<TYPE_SHOWRTFTIP>(static_cast<std::intptr_t>(p[0])));
         return 1;
       }},
      {"CanExportTo", 2, {HOST_TYPE_EXPORTLIST, nullptr},
       [](const long long* p) -> long long { return ListExportTargets(FromValue<vecExportToStruct>(p[0])); }},
      {"Export", 4, {HOST_TYPE_INT, HOST_TYPE_STRING, HOST_TYPE_STRING, HOST_TYPE_STRING},
       [](const long long* p) -> long long {
         const CString* prog = FromValue<CString>(p[1]);
         const CString* module = FromValue<CString>(p[2]);
         const CString* path = FromValue<CString>(p[3]);
         if (!prog || !module || !path)
           return 0;
         return ExportToRoofModule(static_cast<int>(p[0]), *prog, *module, *path);
       }},
  };
  return commands;
}

// The six roof modules: the export key after the program code, the roof type it sets.
struct RoofModule
{
  const char* module;
  int roofType;
};
const RoofModule kRoofModules[] = {{"H1", 3}, {"H2", 1}, {"H3", 2}, {"H4", 0}, {"H5", 5}, {"H6", 6}};

void MoveSupports(std::vector<DACH_LagerType>& from, int nMember, std::vector<DACH_LagerType>& member,
                  std::vector<DACH_LagerType>& all)
{
  for (DACH_LagerType support : from) {
    support.bauteil = nMember;
    member.push_back(support);
    all.push_back(support);
  }
}

}  // namespace

void CarryRoofGeometry(CDachData& d, int nPrevious, int nTarget)
{
  DACH_SystType& s = d.m_Syst;
  const DACH_BauteilType left = s.bauteil[0];
  if (nTarget == 5 && nPrevious != 5) {
    const DACH_KehlType valley = s.kehl;
    s.grat.lager.clear();
    s.SupportList.clear();
    if (nPrevious == 6) {
      s.grat.lh = valley.lh;
      s.grat.lwt = valley.lh;
      s.grat.lwf = valley.lh;
      s.grat.hh = valley.hn;
      s.grat.lkh = valley.lkh;
      std::vector<DACH_LagerType> supports = valley.lager;
      MoveSupports(supports, 5, s.grat.lager, s.SupportList);
    } else {
      s.grat.lh = left.l;
      s.grat.lwt = left.l;
      s.grat.lwf = left.l;
      s.grat.hh = left.h;
      s.grat.lkh = left.lku;
      std::vector<DACH_LagerType> supports = left.lager;
      MoveSupports(supports, 5, s.grat.lager, s.SupportList);
    }
  } else if (nTarget == 6 && nPrevious != 6) {
    const DACH_GratType hip = s.grat;
    s.kehl.lager.clear();
    s.SupportList.clear();
    if (nPrevious == 5) {
      s.kehl.lh = hip.lh;
      s.kehl.ln = hip.lh;
      s.kehl.hn = hip.hh;
      s.kehl.lkh = hip.lkh;
      std::vector<DACH_LagerType> supports = hip.lager;
      MoveSupports(supports, 6, s.kehl.lager, s.SupportList);
    } else {
      s.kehl.lh = left.l;
      s.kehl.ln = left.l;
      s.kehl.hn = left.h;
      s.kehl.lkh = left.lku;
      std::vector<DACH_LagerType> supports = left.lager;
      MoveSupports(supports, 6, s.kehl.lager, s.SupportList);
    }
    s.kehl.a = 90.0;
  } else if (nTarget <= 4 && (nPrevious == 5 || nPrevious == 6)) {
    // the main roof of the hip or valley rafter becomes the left rafter: its span, its height
    // and its overhang, the pitch α = atan(h/l); the supports move with it
    const bool hip = nPrevious == 5;
    const double l = hip ? s.grat.lh.GetValue() : s.kehl.lh.GetValue();
    const double h = hip ? s.grat.hh.GetValue() : s.kehl.hn.GetValue();
    DACH_BauteilType& r = s.bauteil[0];
    r.exist = true;
    r.l.SetValue(l);
    r.h.SetValue(h);
    r.alpha.SetValue(l > 0.0 ? std::atan(h / l) * 180.0 / 3.14159265358979323846 : 0.0);
    r.lku = hip ? s.grat.lkh : s.kehl.lkh;
    std::vector<DACH_LagerType> supports = hip ? s.grat.lager : s.kehl.lager;
    s.grat.lager.clear();
    s.kehl.lager.clear();
    s.SupportList.clear();
    r.lager.clear();
    MoveSupports(supports, 1, r.lager, s.SupportList);
  }
  // a roof of two rafters made from one: the right rafter as the left one
  if (nTarget >= 1 && nTarget <= 4 && !s.bauteil[1].exist) {
    DACH_BauteilType& right = s.bauteil[1];
    const DACH_BauteilType& from = s.bauteil[0];
    right.exist = from.exist;
    right.l = from.l;
    right.h = from.h;
    right.alpha = from.alpha;
    right.lku = from.lku;
    if (d.m_Quer.rb.GetValue() <= 0.0 && d.m_Quer.rd.GetValue() <= 0.0) {
      d.m_Quer.rb = d.m_Quer.lb;
      d.m_Quer.rd = d.m_Quer.ld;
      d.m_Quer.rbK = d.m_Quer.lbK;
      d.m_Quer.rdK = d.m_Quer.ldK;
    }
  }
}

// ---- Call documents

CString GetInterfaceAction(int hCallDoc)
{
  const int root = TRELM_GetRootElement(hCallDoc);
  return root ? CString(TRELM_GetString(root, "action")) : CString();
}

int GetInterfaceParamCount(int hCallDoc)
{
  const int root = TRELM_GetRootElement(hCallDoc);
  return root ? TRELM_GetInt(root, "numOfParams") : 0;
}

void GetInterfaceParam(int hCallDoc, int n, CString& strType, long long& nValue)
{
  const int root = TRELM_GetRootElement(hCallDoc);
  if (!root)
    return;
  CString num;
  num.Format("%ld", static_cast<long>(n));
  const int param = TRELM_FindFirstChildWithAttr(root, "num", num);
  if (!param)
    return;
  strType = TRELM_GetString(param, "type");
  nValue = TRELM_GetInt64(param, "value");
}

// ---- Commands

CDachDlg* AsDachDlg(CWnd* pWnd)
{
  if (!pWnd)
    return nullptr;
  const CRuntimeClass* rc = pWnd->GetRuntimeClass();
  if (!rc || !rc->m_lpszClassName || std::strcmp(rc->m_lpszClassName, "CDachDlg") != 0)
    return nullptr;
  return static_cast<CDachDlg*>(pWnd);
}

CDachDlg* CreateInputDialog(CWnd* pHost)
{
  auto* dlg = new CDachDlg(nullptr);
  // The dialog is a child window, which needs a parent from the start: the host window, whose
  // window the framework would have taken as the main window.
  if (!dlg->Create(CDachDlg::IDD, pHost)) {
    delete dlg;
    return nullptr;
  }
  if (pHost)
    dlg->SetParent(pHost);
  dlg->m_SteuDlg.RefreshRoofTypeOptions();
  return dlg;
}

CWnd* CreatePreviewDialog(CWnd* pHost, CWnd* pInputDlg, BOOL bFlag)
{
  (void)bFlag;
  // the address comes from the host: only a main roof dialog is used as one
  CDachDlg* dlg = AsDachDlg(pInputDlg);
  if (!dlg) {
    WriteMessageLog("interfaceFunc", "CreatePreviewDlg: kein Eingabedialog");
    return nullptr;
  }
  auto* preview = new CDachPreviewDlg(nullptr);
  CDachData& data = dlg->m_Data;
  preview->SetData(&data);
  if (!preview->Create(CDachPreviewDlg::IDD, nullptr)) {
    delete preview;
    return nullptr;
  }
  // the host destroys the window, and the preview goes with it
  preview->SetAutoDelete(true);
  if (pHost)
    preview->SetParent(pHost);
  // an earlier preview of the dialog lets go of the data it no longer shows
  if (CDachPreviewDialog* old = data.GetPreviewDialog())
    old->ForgetData();
  data.SetInputDialog(dlg);
  data.SetPreviewDialog(preview);
  data.LinkSketchControl3D(&preview->m_Page3D.m_Control);
  data.m_p2DControl = &preview->m_Page2D.m_Control;
  data.m_pResultControl = &preview->m_PageResu.m_Control;
  dlg->m_ResultsDlg.SetResultTables(&dlg->m_ResultTables);
  dlg->m_ResultsDlg.SetResultControl(&preview->m_PageResu.m_Control);
  preview->ShowWindow(SW_SHOWNORMAL);
  data.RefreshPreview(nullptr);
  return preview;
}

int SetDialogData(CWnd* pWnd, int hDoc)
{
  CDachDlg* dlg = AsDachDlg(pWnd);
  if (!dlg)
    return 1;
  CDachData& data = dlg->m_Data;
  if (hDoc != data.m_hDoc) {
    dlg->ForgetShownResults();
    data.m_hDoc = hDoc;
    if (hDoc) {
      data.ReadData(hDoc);
      data.m_hDoc = hDoc;
      dlg->UpdateAllTabs(FALSE);
      dlg->m_SteuDlg.RefreshRoofTypeOptions();
    }
  }
  dlg->SelectTabPage(data.GetStartTab(CDachDlg::PAGE_SYST), &dlg->m_TabCtrl);
  if (CDachPreviewDialog* preview = data.GetPreviewDialog())
    preview->SelectPage(1, 1);
  data.m_VarDef.CalculateVariables();
  if (dlg->m_VarDefDlg.m_hWnd)
    dlg->m_VarDefDlg.ExchangeData(0);
  data.CollectExports();
  dlg->OnTabChanged();
  return 1;
}

int GetDialogData(CWnd* pWnd, int hDoc)
{
  CDachDlg* dlg = AsDachDlg(pWnd);
  if (!dlg || !hDoc || hDoc != dlg->m_Data.m_hDoc)
    return 1;
  dlg->UpdateAllTabs(TRUE);
  dlg->m_Data.WriteData(hDoc);
  dlg->m_Data.RememberTab(dlg->m_TabCtrl.GetCurrentPageId());
  return 1;
}

int CreateEmptyDocument(CWnd* pWnd)
{
  CDachDlg* dlg = AsDachDlg(pWnd);
  if (!dlg)
    return 0;
  // A model of its own: the dialog's model stays bound to its position with its values, so a
  // later GetData cannot write defaults over that position.
  // It is set up as the shipped examples are (standard, report chapters, single points, the
  // supports of the roof type the dialog's module fixes) and left for the user to enter the
  // building.
  CDachData empty;
  empty.SetNewPosition(CDachData::RoofTypeOfModuleKey(dlg->m_Data.m_strModuleName, dlg->m_Data.m_Steu.dachtyp));
  empty.m_strProgName = dlg->m_Data.m_strProgName;
  empty.m_strModuleName = dlg->m_Data.m_strModuleName;
  if (empty.m_strProgName.IsEmpty())  // a dialog that never held a position
    empty.m_strProgName = HOST_ROOF_PROGRAM;
  const int hDoc = TRELM_CreateDoc("");
  if (!hDoc)
    return 0;
  empty.m_hDoc = hDoc;
  empty.WriteData(hDoc);
  empty.m_hDoc = 0;
  return hDoc;
}

int RunSilentCalc(int hDoc)
{
  CDachData data;
  data.m_hDoc = hDoc;
  data.ReadData(hDoc);
  data.m_hDoc = hDoc;
  if (!data.ModuleRefusal().IsEmpty()) {
    // Refused before anything is written: shown as the plausibility error it is, the document
    // left exactly as it was read. Its entries were never looked at by the calculation, so none
    // of them counts as an entry the roof does not know.
    TRELM_MarkRead(TRELM_FindFirstChild(TRELM_GetRootElement(hDoc), "input"));
    CPlauCtrlV2 plau;
    plau.AddMessage(CPlauCtrlV2::KindError, data.ModuleRefusal(), 0, nullptr, -1, -1);
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetMessages(&plau);
    dlg.DoModal();
    return 1;
  }
  data.UpdateExports();
  return 1;
}

int AccessAnnotation(CWnd* pWnd, CString* pText, BOOL bSet)
{
  CDachDlg* dlg = AsDachDlg(pWnd);
  if (!dlg || !pText)
    return 1;
  const int tab = dlg->m_TabCtrl.m_hWnd ? dlg->m_TabCtrl.GetCurrentPageId() : -1;
  if (bSet)
    dlg->m_Data.SetAnnotationText(tab, *pText);
  else
    dlg->m_Data.GetAnnotationText(tab, *pText);
  return 1;
}

int AccessPosAnnotation(CWnd* pWnd, CString* pText, BOOL bSet)
{
  CDachDlg* dlg = AsDachDlg(pWnd);
  if (!dlg || !pText)
    return 1;
  if (bSet)
    dlg->m_Data.m_strPosDesc = *pText;
  else
    *pText = dlg->m_Data.m_strPosDesc;
  return 1;
}

int ListExportTargets(vecExportToStruct* pTargets)
{
  if (!pTargets)
    return 0;
  pTargets->clear();
  for (const RoofModule& m : kRoofModules)
    pTargets->push_back({HOST_ROOF_PROGRAM, m.module});
  return 1;
}

int ExportToRoofModule(int hSource, const CString& strProgName, const CString& strModuleName, const CString& strPath)
{
  const int hDoc = TRELM_CreateDoc(strPath);
  CDachData data;
  data.ReadData(hDoc);
  data.ReadData(hSource);
  data.m_hDoc = hDoc;
  CString key = strProgName + strModuleName;
  key.MakeUpper();
  int result = 0;
  for (const RoofModule& m : kRoofModules)
    if (key == CString(HOST_ROOF_PROGRAM) + m.module) {
      const int previous = data.m_Steu.dachtyp;
      data.m_Steu.dachtyp = m.roofType;
      data.m_strProgName = HOST_ROOF_PROGRAM;
      data.m_strModuleName = m.module;
      CarryRoofGeometry(data, previous, m.roofType);
      if (previous != m.roofType)
        for (const CString& change : data.FitSupportsToRoofType())
          WriteMessageLog("Export", change);
      result = 1;
      break;
    }
  data.WriteData(hDoc);
  if (!TRELM_SaveDocAs(hDoc, strPath))
    result = 0;
  TRELM_CloseDoc(hDoc);
  data.m_hDoc = 0;
  return result;
}

// ---- The entry

extern "C" __attribute__((visibility("default"))) long long interfaceFunc(int hCallDoc)
{
  const CString action = GetInterfaceAction(hCallDoc);
  for (const Command& command : Commands()) {
    if (action != command.name)
      continue;
    if (GetInterfaceParamCount(hCallDoc) != command.count) {
      PlainMessage("Wrong number of parameters!");
      return 0;
    }
    long long values[4] = {0, 0, 0, 0};
    CString types[4];
    for (int i = 0; i < command.count; ++i)
      GetInterfaceParam(hCallDoc, i, types[i], values[i]);
    for (int i = 0; i < command.count; ++i)
      if (command.types[i] && types[i] != command.types[i]) {
        PlainMessage("Type mismatch!");
        return 0;
      }
    try {
      return command.run(values);
    } catch (CException* e) {
      char text[512] = "";
      e->GetErrorMessage(text, sizeof text);
      e->Delete();
      PlainMessage(text);
    } catch (const std::exception& e) {
      PlainMessage(e.what());
    } catch (...) {
      PlainMessage("interfaceFunc: unbekannter Fehler");
    }
    return 0;
  }
  const int root = TRELM_GetRootElement(hCallDoc);
  if (root && TRELM_GetInt(root, "NotImplementedWarning")) {
    CString msg;
    msg.Format("Funktion '%s' nicht implementiert!", (LPCTSTR)action);
    PlainMessage(msg);
  }
  return 0;
}
