// RoofDialogHost: the headless host the roof dialog tests walk with: a shipped example copied into
// a temporary folder, the main roof dialog opened on it through the host entry's call documents,
// the user's clicks and keys through the window layer, and the calculation through brevanix.
#pragma once

#include "CDachDlg.h"
#include "dialog_test_support.h"
#include "ostrel_test_support.h"

#include <winapi_layer.h>

#include <memory>
#include <string>
#include <vector>

class COstrelGridCtrl;
class CDachPreviewDlg;
class CPlavox2D;

namespace roofdlg {

struct CallParam
{
  std::string type;
  long long value;
};

// A call document of the host: the action, the parameters in a given child order (their own
// order when none is given) and, unless told otherwise, their count.
int MakeCall(const char* pszAction, int nWarn, const std::vector<CallParam>& params, const std::vector<int>& order = {},
             bool bWithCount = true);
// Sends a call document to interfaceFunc and closes it; the function's result.
long long SendCall(const char* pszAction, const std::vector<CallParam>& params, const std::vector<int>& order = {});
long long AddressOf(const void* p);

// ---- What a user does with the window layer
void EditCell(COstrelGridCtrl& grid, int nRow, int nCol, const char* pszText);
bool ClickCell(COstrelGridCtrl& grid, int nRow, int nCol, bool bRight = false);
bool ClickControl(CWnd& page, UINT nId);
bool ChooseCombo(CWnd& page, UINT nId, int nIndex);
// Chooses the entry of a grid cell's combo list.
bool ChooseCellCombo(COstrelGridCtrl& grid, int nRow, int nCol, int nIndex);
// Opens the cell's context menu and chooses the entry of that path; whether a menu was shown.
bool ChooseMenu(COstrelGridCtrl& grid, int nRow, int nCol, const char* pszPath);

// A left click at the middle of the object's first shape as the control shows it at its client
// size; false when the control shows no such object or has no window.
bool ClickSketchObject(CPlavox2D& control, long nCode);
// A right click in the middle of a graphics control with the pop-up menu's entry of that path
// chosen; whether a menu was shown.
bool ChooseSketchMenu(CWnd& control, const char* pszPath);

// An RTF text with its escapes decoded, control words and pictures dropped, cells joined by
// " | " and rows ended by a new line.
std::string PlainRtf(const std::string& rtf);

class RoofDialogHost
{
public:
  explicit RoofDialogHost(const char* pszExample = "sparrendach.vkx");
  ~RoofDialogHost();
  RoofDialogHost(const RoofDialogHost&) = delete;
  RoofDialogHost& operator=(const RoofDialogHost&) = delete;

  // Opens the host window and the dialog, and gives it the document; false when one step failed.
  bool Open();

  // The preview through "CreatePreviewDlg" beside the dialog; null when the host entry refused it.
  CDachPreviewDlg* OpenPreview();

  CDachDlg& Dialog() { return *m_pDlg; }
  CDachData& Data() { return m_pDlg->m_Data; }
  CDachSteuDlg& Steu() { return m_pDlg->m_SteuDlg; }
  CDachSystDlg& Syst() { return m_pDlg->m_SystDlg; }
  CDachEipuDlg& Eipu() { return m_pDlg->m_EipuDlg; }
  int Document() const { return m_hDoc; }
  int SavedDocument() const { return m_hSaved; }
  std::string DocumentPath() const { return m_folder / m_strName; }
  const TempFolder& Folder() const { return m_folder; }

  // The roof in the connection-detail mode with the check of entered connections, no point
  // chosen and no notch, shown by every page.
  void PrepareConnectionDetailMode();
  // Clicks the tab of a page.
  bool SelectTab(int nPageId);
  // Scripts the modal dialogs opened while the scope lives.
  std::unique_ptr<DialogAnswererScope> Answer(AfxDialogAnswerer answerer);

  // "GetData" into the document, then every attribute of it as "path/attribute=value" lines in
  // document order (binary data by its length), for comparing the document before and after.
  std::vector<std::string> DocumentState();
  // The lines of two states that differ, each as "- line" (only before) or "+ line" (only after).
  static std::vector<std::string> StateDifferences(const std::vector<std::string>& before,
                                                   const std::vector<std::string>& after);

  // "GetData", the document saved, and brevanix's silent calculation of it with private settings;
  // its exit status. The calculated file is opened beside the dialog's document (SavedDocument()).
  int SaveAndCalculate();
  // The report of the last calculation as PlainRtf.
  std::string ReportText() const;
  // What brevanix wrote to its error output in the last calculation.
  const std::string& CalculationErrors() const { return m_strErrors; }

private:
  TempFolder m_folder;
  std::string m_strName;
  CTestHostDlg m_host;
  CDachDlg* m_pDlg = nullptr;
  int m_hDoc = 0;
  int m_hSaved = 0;
  std::string m_strErrors;
};

}  // namespace roofdlg
