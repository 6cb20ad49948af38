/*
 * Tests the shared base classes and helpers of the dialogs: tool tips and sketch commands of
 * CDlgBase, the radio group exchange, page selection of CMainDlgBase, and the path and opening of
 * template defaults. The windows are created without a modal loop and driven by messages and
 * direct calls. Small classes defined here stand in for a page, a main dialog and the sketch
 * options and count the calls they receive. The template tests share a fixture that moves registry
 * and data folder into a temporary folder.
 */
#include "CDlgBase.h"
#include "CMainDlgBase.h"
#include "COstrelTabCtrl.h"
#include "CRegistry.h"
#include "toolbox_dialogs.h"
#include "toolbox_folders.h"

#include "dialog_test_support.h"
#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>

namespace
{
enum : UINT
{
  IDD_PAGE = 32710,
  IDC_NAME = 2101,
  IDC_LENGTH = 2102,
  // The four radio ids follow one another in the order of the template, so that the index of a
  // button is its id minus IDC_RADIO0.
  IDC_RADIO0 = 2103,
  IDC_RADIO1 = 2104,
  IDC_RADIO2 = 2105,
  IDC_RADIO3 = 2106,
};

void RegisterPageTemplate()
{
  DialogTemplate t;
  t.id = IDD_PAGE;
  t.caption = "Seite";
  t.cx = 200;
  t.cy = 120;
  // WS_GROUP on the first radio button starts the group that DDX_Radio walks through, and WS_GROUP
  // on the OK button ends it.
  t.items = {
      {"EDIT", "", IDC_NAME, WS_TABSTOP | WS_BORDER, 5, 5, 80, 12},
      {"EDIT", "", IDC_LENGTH, WS_TABSTOP | WS_BORDER, 5, 20, 80, 12},
      {"BUTTON", "a", IDC_RADIO0, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 5, 40, 30, 10},
      {"BUTTON", "b", IDC_RADIO1, BS_AUTORADIOBUTTON, 40, 40, 30, 10},
      {"BUTTON", "c", IDC_RADIO2, BS_AUTORADIOBUTTON, 75, 40, 30, 10},
      {"BUTTON", "d", IDC_RADIO3, BS_AUTORADIOBUTTON, 110, 40, 30, 10},
      {"BUTTON", "OK", IDOK, WS_TABSTOP | WS_GROUP, 50, 100, 40, 14},
  };
  RegisterDialogTemplate(t);
}

// The sketch options of a data class of the test's own, reached by key.
class TestSketchOptions : public CSketchOptions
{
public:
  // Every switch starts at 1, so a toggled one is recognised by its 0.
  TestSketchOptions()
  {
    for (const char* key : {"bemassung2d", "bemassung3d", "lasten2d", "lasten3d", "koecherloch2d", "koecherloch3d",
                            "fundtransparent2d", "fundtransparent3d", "skizzeresult_geom", "skizzeresult_bome",
                            "skizzeresult_druck_zusatz"})
      switches[key] = 1;
  }
  // The pointer leads into the map itself, so a command changes the stored value. An unknown key
  // gives null, which stands for a data class without that option.
  int* GetSketchSwitch(LPCTSTR pszKey) override
  {
    auto it = switches.find(pszKey);
    return it == switches.end() ? nullptr : &it->second;
  }
  double* GetSketchTextScale(bool b3D) override { return b3D ? &scale3d : &scale2d; }

  std::map<std::string, int> switches;
  double scale2d = 1.0;
  double scale3d = 1.0;
};

class CTestPage : public CDlgBase
{
public:
  // The base class gets only the template id; the template is registered here, before a test
  // creates the window.
  CTestPage() : CDlgBase(IDD_PAGE) { RegisterPageTemplate(); }
  void SetData(CBaseData* pData) override { data = pData; }
  void SavePerspective() override { ++saved; }
  void RestorePerspective() override { ++restored; }

  CBaseData* data = nullptr;
  int saved = 0;
  int restored = 0;
  int radio = 0;

protected:
  // Ties the radio group to the member radio, which the tests also pass to ExchangeRadioGroup as
  // the index.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Radio(pDX, IDC_RADIO0, radio); }
};
}

TEST(CDlgBaseTest, ToolTipsAnswerWithTheFirstTextOfTheControl)
{
  CTestPage page;
  ASSERT_TRUE(page.Create(IDD_PAGE));
  CWnd* name = page.GetDlgItem(IDC_NAME);
  CWnd* length = page.GetDlgItem(IDC_LENGTH);
  EXPECT_EQ(AfxToolTipTextFor(&page, name), "");  // tool tips are off until one is added
  page.AddToolTip(IDC_NAME, "Name des Sparrens");
  page.AddToolTip(IDC_NAME, "zweiter Text");
  EXPECT_EQ(AfxToolTipTextFor(&page, name), "Name des Sparrens");
  EXPECT_EQ(AfxToolTipTextFor(&page, length), "");
  page.SetToolTip(IDC_NAME, "Bezeichnung");
  EXPECT_EQ(AfxToolTipTextFor(&page, name), "Bezeichnung");
  // Switching off keeps the entries; only the display stops.
  page.ToolTipsOff();
  EXPECT_EQ(AfxToolTipTextFor(&page, name), "");
  page.ToolTipsOn();
  page.RemoveToolTip(IDC_NAME);
  EXPECT_EQ(AfxToolTipTextFor(&page, name), "");
  // A request for a tool whose id is not a window is not answered.
  page.AddToolTip(IDC_NAME, "Bezeichnung");
  NMTTDISPINFOA nm{};
  // The id is a plain control number and uFlags stays 0, so TTF_IDISHWND is missing and the
  // handler must decline.
  nm.hdr.idFrom = IDC_NAME;
  nm.hdr.code = TTN_NEEDTEXTA;
  nm.lpszText = nullptr;
  EXPECT_EQ(page.SendMessage(WM_NOTIFY, IDC_NAME, reinterpret_cast<LPARAM>(&nm)), 0);
  // Still null: the handler returns before it touches the text pointer.
  EXPECT_EQ(nm.lpszText, nullptr);
}

TEST(CDlgBaseTest, SetDataHandsThePageItsData)
{
  CTestPage page;
  CBaseData* pData = reinterpret_cast<CBaseData*>(&page);  // any address: the page only keeps it
  page.SetData(pData);
  EXPECT_EQ(page.data, pData);
}

TEST(SketchOptionsTest, CommandsSwitchTheirOptionOrChangeTheTextScale)
{
  struct Case
  {
    int nCommand;
    bool b3D;
    const char* pszKey;  // null: the command is not one of the handler's
  } cases[] = {
      {30, false, "bemassung2d"},        {30, true, "bemassung3d"},         {100, false, "lasten2d"},
      {100, true, "lasten3d"},           {70, true, "koecherloch3d"},       {180, false, "fundtransparent2d"},
      {1030, false, "skizzeresult_geom"}, {1031, false, "skizzeresult_bome"}, {1046, false, "skizzeresult_druck_zusatz"},
      {1030, true, nullptr},             {1047, false, nullptr},            {10, false, nullptr},
      {31, false, nullptr},              {0, true, nullptr},
  };
  CTestPage page;
  for (const Case& c : cases)
  {
    TestSketchOptions options;
    // The same number means different options in 2D and 3D, so each case goes through its own
    // entry point; 1030, for instance, exists in 2D only.
    const bool bHandled = c.b3D ? page.OnSketchMenu3D(c.nCommand, &options) : ToggleSketchOption(c.nCommand, &options);
    EXPECT_EQ(bHandled, c.pszKey != nullptr) << c.nCommand << (c.b3D ? " 3D" : " 2D");
    // Looks at all switches, not just the expected one: command 30 in 2D must set "bemassung2d" to
    // 0 and leave the other ten at 1. For an unhandled command all eleven stay at 1.
    for (const auto& [key, value] : options.switches)
      EXPECT_EQ(value, c.pszKey && key == c.pszKey ? 0 : 1) << c.nCommand << " " << key;
  }
  // A record without the option reports nothing to redraw.
  TestSketchOptions options;
  // The option of command 90 has no key in this object, so nothing changes and the result is
  // false.
  EXPECT_FALSE(ToggleSketchOption(90, &options));
  EXPECT_FALSE(ToggleSketchOption(30, nullptr));
  // Toggling twice gives the switch back.
  ToggleSketchOption(30, &options);
  ToggleSketchOption(30, &options);
  EXPECT_EQ(options.switches["bemassung2d"], 1);
}

TEST(SketchOptionsTest, TextScaleAndPerspectiveCommands)
{
  CTestPage page;
  TestSketchOptions options;
  // Command 40 adds 0.1 to the text scale, 60 takes 0.1 away and 50 sets it back to 1; 2D and 3D
  // have separate scales.
  EXPECT_TRUE(ToggleSketchOption(40, &options));
  EXPECT_DOUBLE_EQ(options.scale2d, 1.1);
  EXPECT_DOUBLE_EQ(options.scale3d, 1.0);
  EXPECT_TRUE(page.OnSketchMenu3D(60, &options));
  EXPECT_DOUBLE_EQ(options.scale3d, 0.9);
  options.scale2d = 0.05;
  EXPECT_TRUE(ToggleSketchOption(60, &options));  // 0.05 - 0.1 < 0: back to 1
  EXPECT_DOUBLE_EQ(options.scale2d, 1.0);
  options.scale3d = 2.7;
  EXPECT_TRUE(page.OnSketchMenu3D(50, &options));
  EXPECT_DOUBLE_EQ(options.scale3d, 1.0);
  EXPECT_TRUE(page.OnSketchMenu3D(10, &options));
  EXPECT_TRUE(page.OnSketchMenu3D(20, &options));
  EXPECT_TRUE(page.OnSketchMenu3D(20, nullptr));
  EXPECT_EQ(page.saved, 1);
  // Two restores, since the call without options counts as well.
  EXPECT_EQ(page.restored, 2);
}

TEST(ExchangeRadioGroupTest, ValuesAndRadioIndexesBothWays)
{
  CTestPage page;
  ASSERT_TRUE(page.Create(IDD_PAGE));
  int value = 7, index = -1;
  // 7 is value0 and value2: the last match counts.
  EXPECT_TRUE(ExchangeRadioGroup(&page, FALSE, value, page.radio, 7, 8, 7, 9));
  EXPECT_EQ(page.radio, 2);
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_RADIO2));
  value = 42;  // matches none: radio 0
  EXPECT_TRUE(ExchangeRadioGroup(&page, FALSE, value, page.radio, 7, 8, 7, 9));
  EXPECT_TRUE(page.IsDlgButtonChecked(IDC_RADIO0));
  // Checks the fourth button, index 3, which stands for the last of the four values, 9.
  page.GetDlgItem(IDC_RADIO3)->SendMessage(BM_CLICK);
  EXPECT_TRUE(ExchangeRadioGroup(&page, TRUE, value, page.radio, 7, 8, 7, 9));
  EXPECT_EQ(page.radio, 3);
  EXPECT_EQ(value, 9);
  // An index outside 0 to 3 leaves the value alone.
  index = 5;
  value = 1;
  CTestPage other;
  ASSERT_TRUE(other.Create(IDD_PAGE));
  // Leaves no button checked. The index 5 is a variable of the test that CTestPage does not tie to
  // its radio group, so the exchange with the window cannot replace it by a valid one.
  other.CheckDlgButton(IDC_RADIO0, 0);
  EXPECT_TRUE(ExchangeRadioGroup(&other, TRUE, value, index, 7, 8, 7, 9));
  EXPECT_EQ(value, 1);
}

namespace
{
class CTestMainDlg : public CMainDlgBase
{
public:
  CTestMainDlg() : CMainDlgBase(CTestHostDlg::IDD) {}
  void OnTabPageSelected() override { ++selected; }
  int selected = 0;
};
}

TEST(CMainDlgBaseTest, KeepsItsSizeIgnoresEnterAndEscapeAndSelectsPages)
{
  CTestHostDlg registerTemplate;
  CTestMainDlg dlg;
  ASSERT_TRUE(dlg.Create(CTestHostDlg::IDD));
  CRect rc;
  dlg.GetWindowRect(&rc);
  int width = 0, height = 0;
  // The size must be known right after creation, and must be that of the whole window with its
  // frame.
  dlg.GetInitialSize(width, height);
  EXPECT_EQ(width, rc.Width());
  EXPECT_EQ(height, rc.Height());
  EXPECT_GT(width, 0);
  // Enter and Escape reach a dialog as the commands IDOK and IDCANCEL, so sending these covers
  // both keys.
  dlg.SendMessage(WM_COMMAND, IDOK);
  dlg.SendMessage(WM_COMMAND, IDCANCEL);
  EXPECT_FALSE(IsDialogEnded(dlg.m_hWnd));

  COstrelTabCtrl tab;
  ASSERT_TRUE(tab.SubclassDlgItem(CTestHostDlg::IDC_TAB, &dlg));
  for (int id = 0; id < 4; ++id)
    tab.AddPage(id, "Seite");
  // With page 1 hidden, the tabs show the pages 0, 2 and 3. Page 2 then sits at tab index 1, which
  // tells page ids from tab indexes.
  tab.HidePage(1);
  dlg.SelectTabPage(2, &tab);
  EXPECT_EQ(tab.GetCurrentPageId(), 2);
  EXPECT_EQ(tab.GetCurrentTab(), 1);
  EXPECT_EQ(dlg.selected, 1);
  dlg.SelectTabPage(2, &tab);  // already shown
  EXPECT_EQ(dlg.selected, 1);
  dlg.SelectTabPage(0, &tab);
  // Page 0 is the exception to the rule tested above: both calls are reported, which takes the
  // count from 1 to 3.
  dlg.SelectTabPage(0, &tab);  // page 0 is selected and reported again
  EXPECT_EQ(dlg.selected, 3);
  EXPECT_EQ(tab.GetCurrentPageId(), 0);
  // The same control is attached to another object below, and a window can belong to only one CWnd
  // at a time.
  tab.UnsubclassWindow();

  // A plain tab control takes the page as its tab index.
  CTabCtrl plain;
  ASSERT_TRUE(plain.SubclassDlgItem(CTestHostDlg::IDC_TAB, &dlg));
  // Clears the tabs that the part above left in the control, so that index and text start afresh.
  plain.DeleteAllItems();
  plain.InsertItem(0, "a");
  plain.InsertItem(1, "b");
  dlg.SelectTabPage(1, &plain);
  EXPECT_EQ(plain.GetCurSel(), 1);
  // Already selected, so the count rises by one only for the two calls, from 3 to 4.
  dlg.SelectTabPage(1, &plain);
  EXPECT_EQ(dlg.selected, 4);
  dlg.SelectTabPage(1, nullptr);
  EXPECT_EQ(dlg.selected, 4);
  plain.UnsubclassWindow();
}

namespace
{
// A private registry and common data folder for the template-defaults tests.
struct TemplateDefaults : ::testing::Test
{
  // The initializers use dir, which works because dir is declared before the two environment
  // settings; members are built in the order of their declaration.
  TemplateDefaults()
      : registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str()),
        dataDirs("XDG_DATA_DIRS", (dir / "share").c_str())
  {
    std::filesystem::create_directories(dir / "share/ostrel/Vorlagen");
  }
  // Writes the folder under the key from which the template path is read; the registry is the
  // private file of the fixture.
  static void SetTemplateFolder(const char* pszFolder)
  {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER));
    ASSERT_TRUE(reg.Create("software\\Ostrel\\INI\\start"));
    ASSERT_TRUE(reg.SetStringValue("VorlagenDir", pszFolder));
  }
  // Saves a document whose root carries the marker, by which a test recognises later where a copy
  // came from.
  static void WriteTemplate(const std::string& path, const char* pszMarker)
  {
    const int doc = TRELM_CreateDoc("root");
    ASSERT_NE(doc, 0);
    TRELM_SetString(TRELM_GetRootElement(doc), "marker", pszMarker);
    ASSERT_TRUE(TRELM_SaveDocAs(doc, path.c_str()));
    TRELM_CloseDoc(doc);
  }

  TempFolder dir;
  ScopedEnv registry;
  ScopedEnv dataDirs;
};
}

TEST_F(TemplateDefaults, ThePathComesFromTheRegistryOrTheCommonDataFolder)
{
  // An empty second name leaves out the underscore part of the file name, and without a registry
  // entry the common data folder is used.
  EXPECT_EQ(GetTemplateDefaultsPath("Dach", ""), GetCommonDataDir() + "/Vorlagen/Velk-Dach Vorbelegung.vkx");
  EXPECT_EQ(GetCommonDataDir(), CString((dir / "share/ostrel").c_str()));
  SetTemplateFolder("D:\\V");
  // The backslash of the registry value comes back as a slash, and the second name joins the first
  // with an underscore.
  EXPECT_EQ(GetTemplateDefaultsPath("Dach", "Kehl"), "D:/V/Velk-Dach_Kehl Vorbelegung.vkx");
  EXPECT_EQ(GetTemplateDefaultsPath("Dach", NULL), "D:/V/Velk-Dach Vorbelegung.vkx");
}

TEST_F(TemplateDefaults, OpensAWritableCopyAndLeavesAnOldCopyAloneWhenTheTemplateIsMissing)
{
  const std::string templ = dir / "share/ostrel/Vorlagen/Velk-Dach_Kehl Vorbelegung.vkx";
  WriteTemplate(templ, "vorlage");
  // Makes the template read-only, so that the test notices if the copy merely inherits its
  // permissions.
  std::filesystem::permissions(templ, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
  const std::string target = dir / "work/defaults.vkx";
  std::filesystem::create_directories(dir / "work");
  const int doc = OpenTemplateDefaults("Dach", "Kehl", target.c_str());
  ASSERT_NE(doc, 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(doc), "marker"), "vorlage");
  TRELM_CloseDoc(doc);
  const auto perms = std::filesystem::status(target).permissions();
  EXPECT_NE(perms & std::filesystem::perms::owner_write, std::filesystem::perms::none);

  // No template for the module: nothing is opened, the old copy stays as it was.
  MessageBoxRecorder boxes;
  // The target still holds the copy of the first call. It must not be opened in place of the
  // missing template, hence the 0, and it must not be deleted or emptied either, which the marker
  // shows below.
  EXPECT_EQ(OpenTemplateDefaults("Pfette", "", target.c_str()), 0);
  const int again = TRELM_OpenDoc(target.c_str());
  ASSERT_NE(again, 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(again), "marker"), "vorlage");
  TRELM_CloseDoc(again);
}
