// The editor dialog in a roof position's input dialog, end to end: the variable-definition tab
// creates it when the editor is switched on, the page is edited, calculated and stored, and the
// host's silent calculation prints it.
#include "CDachDlg.h"
#include "CPelagonSubDlg.h"
#include "CRegSettings.h"
#include "RoofDialogHost.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

using namespace roofdlg;

namespace {
std::string StoredPage(int hDoc)
{
  const int pelagon = TRELM_GetHandleByPath(hDoc, "input\\Pelagon");
  const int n = pelagon ? TRELM_GetBinDataLength(pelagon, "rtfData") : 0;
  std::string rtf(static_cast<size_t>(n), '\0');
  if (n > 0)
    TRELM_GetBinData(pelagon, "rtfData", rtf.data());
  return rtf;
}
}  // namespace

// a = 2, so a * 3 = 6 with two decimals: "a * 3 = 6.00".
TEST(EditorDialogHost, APageEditedInTheTabIsCalculatedStoredAndPrinted)
{
  RoofDialogHost host("sparrendach.vkx");
  ScopedEnv registry("OSTREL_REGISTRY", (host.Folder() / ".registry.xml").c_str());
  const std::filesystem::path old = std::filesystem::current_path();
  std::filesystem::current_path(host.Folder().Path());
  GetRegSettings().SetIntValue("", "bPelagon", 1);
  ASSERT_TRUE(host.Open());

  IEditorDialog* editor = host.Dialog().m_VarDefDlg.GetEditorDialog();
  ASSERT_NE(editor, nullptr);
  auto* dlg = dynamic_cast<CPelagonSubDlg*>(editor->GetDialogWindow());
  ASSERT_NE(dlg, nullptr);
  EXPECT_EQ(dlg->GetDlgCtrlID(), CPelagonSubDlg::IDD);
  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_VARDEF));
  EXPECT_TRUE(dlg->IsWindowVisible());
  EXPECT_FALSE(host.Dialog().m_VarDefDlg.m_Grid.IsWindowVisible());

  dlg->m_Edit.SetFocus();
  dlg->m_Edit.SetSel(0, -1);
  AfxSimulateText("a = 2");
  AfxSimulateKey(VK_RETURN);
  AfxSimulateText("a * 3 = #.##");
  dlg->m_Edit.SetSel(0, -1);
  AfxSimulateKey(VK_F9);
  AfxSimulateKey(VK_F5);
  CString text;
  dlg->m_Edit.GetWindowText(text);
  EXPECT_NE(std::string(text).find("a * 3 = 6.00"), std::string::npos) << text;

  ASSERT_TRUE(host.SelectTab(CDachDlg::PAGE_STEU));
  EXPECT_EQ(host.Data().m_PelagonData.isEmpty, 0);
  ASSERT_EQ(host.SaveAndCalculate(), 0) << host.CalculationErrors();
  EXPECT_NE(StoredPage(host.SavedDocument()).find("a * 3 = 6.00"), std::string::npos);
  EXPECT_NE(host.ReportText().find("a * 3 = 6.00"), std::string::npos) << host.ReportText();
  std::filesystem::current_path(old);
}
