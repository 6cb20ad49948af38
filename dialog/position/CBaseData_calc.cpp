// CBaseData's calculation step: the fingerprints that decide whether a calculation or only a
// report is due, the plausibility step, the bound routines and the report path.
#include "CBaseData.h"

#include "CCalcDLL.h"
#include "CFileSystem.h"
#include "CFingerPrint.h"
#include "CPlauCtrlV2.h"
#include "CProgDB.h"
#include "CRegSettings.h"
#include "toolbox_calcdocument.h"

#include <sarnik.h>
#include <trelm.h>
#include <winapi_layer.h>
#include <working_files.h>

#include <afxcmn.h>
#include <string>

#include <cstdio>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// What follows the reason of an editor page left out of the report.
constexpr const char* kPageLeftOut = " Sie fehlt im Bericht.";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "BaseData", pszText); }

bool FileExists(const CString& path)
{
  struct stat st;
  return !path.IsEmpty() && ::stat(path, &st) == 0 && S_ISREG(st.st_mode);
}

int Info(int hDoc) { return TRELM_FindFirstChild(TRELM_GetRootElement(hDoc), "info"); }

// The document path with its final ".vkx" (any case) replaced; the rest keeps its case, so the
// report lies beside the document under the same name whatever the file system.
CString ReplaceExtension(const CString& path, LPCTSTR pszNew)
{
  if (path.GetLength() >= 4 && path.Right(4).CompareNoCase(".vkx") == 0)
    return path.Left(path.GetLength() - 4) + pszNew;
  return path + pszNew;
}

}  // namespace

CString CBaseData::GetRtfPath() const
{
  return ReplaceExtension(TRELM_GetCompleteFileName(m_hDoc), ".rtf");
}

CString CBaseData::GetTempRtfPath() const
{
  return ReplaceExtension(TRELM_GetCompleteFileName(m_hDoc), ".tmp.rtf");
}

// ---- Fingerprints

void CBaseData::GetInputFingerprint(CFingerPrint& print) const
{
  print = CFingerPrint();
  int input = TRELM_FindFirstChild(TRELM_GetRootElement(m_hDoc), "input");
  if (input)
    GetElementFingerPrint(input, print);
}

void CBaseData::GetOutputFingerprint(CFingerPrint& print) const
{
  print = CFingerPrint();
  GetFileFingerPrint(GetRtfPath(), print);
}

bool CBaseData::IsInputChanged() const
{
  int root = TRELM_GetRootElement(m_hDoc);
  if (!TRELM_FindFirstChild(root, "result"))
    return true;
  CFingerPrint now, stored;
  GetInputFingerprint(now);
  ReadFingerPrint(Info(m_hDoc), "input_fingerprint", stored);
  return now != stored;
}

bool CBaseData::IsOutputChanged() const
{
  CFingerPrint now, stored;
  GetOutputFingerprint(now);
  ReadFingerPrint(Info(m_hDoc), "output_fingerprint", stored);
  return now != stored;
}

void CBaseData::ClearInputFingerprint()
{
  if (int info = Info(m_hDoc))
    StoreFingerPrint(info, "input_fingerprint", CFingerPrint());
}

void CBaseData::ClearOutputFingerprint()
{
  if (int info = Info(m_hDoc))
    StoreFingerPrint(info, "output_fingerprint", CFingerPrint());
}

void CBaseData::StoreInputFingerprint()
{
  CFingerPrint print;
  GetInputFingerprint(print);
  if (int info = Info(m_hDoc))
    StoreFingerPrint(info, "input_fingerprint", print);
}

void CBaseData::StoreOutputFingerprint()
{
  CFingerPrint print;
  // The report is read as the plain file it is, opened read-only and never through a link (a
  // link put in its place counts as no report, and nothing it names is opened or made); the
  // fingerprint is taken through that descriptor, so that it is of the file that was opened.
  const int fd = ::open(GetRtfPath(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
  if (fd >= 0) {
    struct stat st{};
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode))
      GetFileFingerPrint(("/proc/self/fd/" + std::to_string(fd)).c_str(), print);
    ::close(fd);
  }
  if (int info = Info(m_hDoc))
    StoreFingerPrint(info, "output_fingerprint", print);
}

// ---- The step

CalcOutcome CBaseData::Calculate(int bWithReport, int bRedraw)
{
  CalcOutcome out;
  if (m_bInCalc) {
    out.bPlausible = 1;
    return out;
  }
  m_bInCalc = 1;
  if (!m_hDoc) {
    m_bInCalc = 0;
    out.bPlausible = 1;
    return out;
  }
  try {
    const int bSaveAlways = GetRegSettings().GetIntValue("", "bSaveAlways", 0);
    WriteData(m_hDoc);
    const ProgDBEntry* module = GetProgDB().FindModule(m_strProgName, m_strModuleName);
    if (!module) {
      CString msg;
      msg.Format(Tr("Unbekannte Programm-Kennung %s/%s"), (LPCTSTR)m_strProgName, (LPCTSTR)m_strModuleName);
      MessageBoxA(0, msg, nullptr, MB_OK);
      m_bInCalc = 0;
      return out;
    }
    const int root = TRELM_GetRootElement(m_hDoc);
    const CString rtfPath = GetRtfPath();
    bool inputChanged = IsInputChanged();
    bool reportStale = false;
    if (bWithReport) {
      // a link or folder of the report's name is neither written through nor removed
      if (const char* reason = OstrelNoFileReason(rtfPath)) {
        MessageBoxA(0, "Die Ausgabedatei " + rtfPath + " " + reason + "; sie wird nicht ersetzt.", nullptr, MB_OK);
        m_bInCalc = 0;
        out.bPlausible = 1;
        return out;
      }
      reportStale = inputChanged || !FileExists(rtfPath) || IsOutputChanged();
      if (reportStale)
        std::remove(rtfPath);
    }
    const bool hasReportRoutine = !module->m_strRtfDLLName.IsEmpty() && !module->m_strRtfProcName.IsEmpty();
    if (module->m_strRtfDLLName.IsEmpty() && module->m_strRtfProcName.IsEmpty() && reportStale)
      inputChanged = true;
    if (reportStale) {
      m_LKData.StoreProtocolFiles(m_hDoc);
      BuildResultDocument();
    }
    if (inputChanged) {
      if (bSaveAlways)
        TRELM_SaveDoc(m_hDoc);
      bool classic = !m_bPlausiV2;
      if (m_bPlausiV2) {
        CPlauCtrlV2 plau;
        out.bPlausible = CheckPlausibility(plau, 0) ? 1 : 0;
        if (!m_strPageLeftOut.IsEmpty())
          plau.AddMessage(CPlauCtrlV2::KindWarning, m_strPageLeftOut + kPageLeftOut, -1, nullptr, -1, -1);
        if (!out.bPlausible || plau.CountWarnings() > 0) {
          CPlauCtrlV2::CPlauDlg dlg;
          dlg.SetMessages(&plau);
          INT_PTR answer = dlg.DoModal();
          if (answer == 1) {
            plau.GotoControl(dlg.GetSelectedMessage());
            out.bPlausible = 0;
          } else if (answer == 2) {
            // Leaving the messages with cancel cancels the calculation as well.
            out.bCancelled = 1;
          }
          ClearInputFingerprint();
        }
      } else {
        CStringArray texts;
        out.bPlausible = CheckPlausibilityClassic(texts, 0) ? 1 : 0;
        if (!out.bPlausible) {
          reportStale = false;
          out.bOK = 0;
          if (!texts.IsEmpty()) {
            CPlausibilitaetDlg dlg;
            dlg.SetMessages(texts);
            dlg.DoModal();
          }
          ClearInputFingerprint();
        }
      }
      (void)classic;
      if (out.bPlausible && !out.bCancelled) {
        CCalcDLL calc(module->m_strCalcDLLName, module->m_strCalcProcName);
        for (const char* name : {"result", "results", "exports"})
          if (int e = TRELM_FindFirstChild(root, name))
            TRELM_DeleteElement(e);
        calc.Call(m_hDoc, (bWithReport && module->m_strRtfDLLName.IsEmpty()) ? 1 : 0);
        int result = TRELM_FindFirstChild(root, "result");
        if (!result)
          result = TRELM_FindFirstChild(root, "results");
        if (result) {
          out.bOK = TRELM_GetIntWithDefault(result, "abbruch", 0, 0) == 0 ? 1 : 0;
        } else {
          out.bOK = 0;
          out.bNoResult = 1;
        }
        StoreInputFingerprint();
      }
    }
    // the result says whether the report being built leaves the editor's page out, and why
    if (reportStale)
      if (const int result = TRELM_FindFirstChild(root, "result")) {
        if (m_strPageLeftOut.IsEmpty())
          TRELM_DeleteAttr(result, "seite_fehlt");
        else
          TRELM_SetString(result, "seite_fehlt", m_strPageLeftOut + kPageLeftOut);
      }
    if (reportStale && hasReportRoutine && !out.bCancelled) {
      CCalcDLL report(module->m_strRtfDLLName, module->m_strRtfProcName);
      report.Call(m_hDoc, 1);
    }
    if (bWithReport)
      StoreOutputFingerprint();
    else if (inputChanged)
      ClearOutputFingerprint();
    ReadResults(m_hDoc);
    if (!bWithReport && bRedraw)
      RefreshSketch2D(nullptr);
    if (int files = TRELM_FindFirstChild(root, "rtfFiles"))
      TRELM_DeleteElement(files);
    if (bSaveAlways)
      TRELM_SaveDoc(m_hDoc);
  } catch (...) {
    // Whatever failed inside the step: not calculated, but not refused as implausible either.
    WriteMessageLog("BaseData", "Fehler im Berechnungsschritt; die Position wurde nicht gerechnet.");
    out = CalcOutcome();
    out.bPlausible = 1;
  }
  m_bInCalc = 0;
  return out;
}

void CBaseData::BuildResultDocument()
{
  m_strPageLeftOut.Empty();
  if (m_strProgName == "Pelagon")
    return;
  int root = TRELM_GetRootElement(m_hDoc);
  const bool bEditor = GetRegSettings().GetIntValue("", "bPelagon", 0) && m_strProgName != "Lodra";
  if (bEditor ? (m_PelagonData.isEmpty || m_PelagonData.m_Pages.GetCount() != 1) : !m_VarDef.HasEntries())
    return;
  // the variable block is a working file: written in the run's private folder, never beside the
  // document where a link or a user's file may carry its name
  OstrelRunFolder folder("ostrel-vardef");
  const CString temp = folder.Path(static_cast<const char*>(GetTempRtfPath())).c_str();
  if (temp.IsEmpty())
    return;
  if (bEditor) {
    // The formula colour RGB(7,13,255); the printout is opened with 1 and numbered from the
    // editor's first page. A page its limits refuse is left out with its reason, which the
    // plausibility check shows as a warning and the result keeps for the summary.
    int r = CalculateDocument(m_PelagonData.m_Pages, 0xFF0D07, &m_PelagonData, &m_strPageLeftOut);
    int files = TRELM_FindFirstChild(root, "rtfFiles");
    if (!files)
      files = TRELM_AddChildElement(root, "rtfFiles");
    if (r == 1 && ExportDocumentRtf(temp, 1, m_PelagonData.iPage, nullptr, m_PelagonData.m_Pages))
      TRELM_StoreFileInAttr(files, "vardef", temp, 1);
    else
      TRELM_DeleteAttr(files, "vardef");
    std::remove(temp);
    return;
  }
  if (m_VarDef.WriteRtf(temp, 0)) {
    int files = TRELM_FindFirstChild(root, "rtfFiles");
    if (!files)
      files = TRELM_AddChildElement(root, "rtfFiles");
    TRELM_StoreFileInAttr(files, "vardef", temp, 1);
  }
  std::remove(temp);
}

void CBaseData::UpdateExports()
{
  m_VarDef.CalculateVariables();
  CollectExports();
  Calculate(1, 1);
  int root = TRELM_GetRootElement(m_hDoc);
  int input = TRELM_FindFirstChild(root, "input");
  if (!root || !input)
    return;
  int exports = TRELM_FindFirstChild(root, "exports");
  if (!exports)
    exports = TRELM_AddChildElement(root, "exports");
  m_VarDef.WriteExports(exports);
  if (m_PelagonData.m_Pages.GetCount() == 1) {
    int pelagon = TRELM_FindFirstChild(input, "Pelagon");
    if (!pelagon)
      pelagon = TRELM_AddChildElement(input, "Pelagon");
    m_PelagonData.Write(pelagon, exports);
  }
}

void CBaseData::CalculateAndShow()
{
  Calculate(1, 1);
  CString path = GetRtfPath();
  if (FileExists(path))
    ShowRtfOutput(path);
}

void CBaseData::Recalculate()
{
  ClearInputFingerprint();
  CalculateAndShow();
}

void CBaseData::ShowOutput(CRichEditCtrl* pViewer)
{
  if (!pViewer)
    return;
  Calculate(1, 1);
  CString path = GetRtfPath();
  if (FileExists(path))
    LoadRtfIntoControl(pViewer, path);
  else
    pViewer->SetWindowText(Tr("\n\nAusgabedatei nicht vorhanden!"));
}
