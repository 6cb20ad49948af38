// The script dialog with its macro files and the symbol palette.
#include "CPelagonDlgVBS.h"

#include "CPelagonDlgSymbol.h"
#include "CRegSettings.h"
#include "editor_dialog_test_support.h"

#include <vospa.h>

#include <gtest/gtest.h>

namespace {

using namespace editor_dialog_test;

// The script engine's editor: records what it was handed and answers a text of the test.
struct EditorCall
{
  int calls = 0;
  std::string code, error;
  int line = 0, column = 0;
  // Null means the editor hands back no text. The pointer is passed on as it is, so the text must
  // outlive the call.
  const char* answer = nullptr;
};

// user is the EditorCall given to VOSPA_SetEditor; the texts are copied so that a test can compare
// them after the call has ended.
const char* StandIn(void* user, const char* code, const char* error, int line, int column)
{
  auto* call = static_cast<EditorCall*>(user);
  ++call->calls;
  call->code = code;
  call->error = error;
  call->line = line;
  call->column = column;
  return call->answer;
}

class EditorScripts : public EditorDialogTest
{
protected:
  EditorScripts()
  {
    VOSPA_SetEditor(&StandIn, &m_call);
    GetRegSettings().SetStringValue("Pelagon", "ostrelMacroFile", (m_dir / "VBScriptOstrel.bas").c_str());
    GetRegSettings().SetStringValue("Pelagon", "userMacroFile", (m_dir / "VBScriptUSER.bas").c_str());
  }
  ~EditorScripts() override { VOSPA_SetEditor(nullptr, nullptr); }
  EditorCall m_call;
};

// The function is closed with End Sub, so the file does not load. kGood doubles its argument,
// which tells the two apart by their result.
const char* const kFaulty = "Function g(x)\r\n  g = x\r\nEnd Sub\r\n";
const char* const kGood = "Function g(x)\r\n  g = x * 2\r\nEnd Function\r\n";

}  // namespace

TEST_F(EditorScripts, AUserFileThatDoesNotLoadOpensTheDialogAgain)
{
  m_dir.Write("faulty.bas", kFaulty);
  m_dir.Write("good.bas", kGood);
  CPelagonSubData data;
  std::vector<std::string> shown;
  // Runs once for each DoModal: the first round enters faulty.bas, the second good.bas, chosen by
  // how many paths have been noted so far.
  Answer<CPelagonDlgVBS> answer([&](CPelagonDlgVBS& d) -> INT_PTR {
    CString maker, user;
    d.GetDlgItemText(CPelagonDlgVBS::IDC_MAKER_FILE, maker);
    d.GetDlgItemText(CPelagonDlgVBS::IDC_USER_FILE, user);
    shown.push_back(user.str());
    EXPECT_EQ(maker, CString((m_dir / "VBScriptOstrel.bas").c_str()));
    d.SetDlgItemText(CPelagonDlgVBS::IDC_USER_FILE, (m_dir / (shown.size() == 1 ? "faulty.bas" : "good.bas")).c_str());
    Click(d, IDOK);
    return IDOK;
  });
  EXPECT_EQ(CPelagonDlgVBS::RunScriptDialog(data, &m_host), IDOK);
  // the faulty file went to the engine's editor once, then the dialog came again with it
  EXPECT_EQ(answer.calls, 2);
  // The answer is null in this test, so the faulty file stays uncorrected and the dialog must come
  // back.
  EXPECT_EQ(m_call.calls, 1);
  ASSERT_EQ(shown.size(), 2u);
  EXPECT_EQ(shown[1], m_dir / "faulty.bas");
  CString stored;
  GetRegSettings().GetStringValue("Pelagon", "userMacroFile", stored, "");
  EXPECT_EQ(stored, CString((m_dir / "good.bas").c_str()));
  // 4 * 2 = 8 shows that good.bas is loaded; the body of faulty.bas would give 4.
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "g( 4)"), 8.0);

  // cancelled at once: nothing is stored or loaded
  Answer<CPelagonDlgVBS> cancel([](CPelagonDlgVBS& d) -> INT_PTR {
    d.SetDlgItemText(CPelagonDlgVBS::IDC_USER_FILE, "/nirgends.bas");
    return IDCANCEL;
  });
  // The typed path stays in the dialog: RunScriptDialog returns on Cancel before it writes the
  // settings.
  EXPECT_EQ(CPelagonDlgVBS::RunScriptDialog(data, &m_host), IDCANCEL);
  GetRegSettings().GetStringValue("Pelagon", "userMacroFile", stored, "");
  EXPECT_EQ(stored, CString((m_dir / "good.bas").c_str()));
}

TEST_F(EditorScripts, TheEditButtonsHandTheirTextsToTheEngineEditor)
{
  CPelagonSubData data;
  data.m_strScript = "Function h(x): h = 1: End Function";
  m_call.answer = kGood;
  Answer<CPelagonDlgVBS> answer([&](CPelagonDlgVBS& d) -> INT_PTR {
    // a user file that does not exist is made with what the editor returns
    d.SetDlgItemText(CPelagonDlgVBS::IDC_USER_FILE, (m_dir / "neu.bas").c_str());
    Click(d, CPelagonDlgVBS::IDC_EDIT_USER);
    // neu.bas does not exist yet, so the editor gets an empty text, and -1 for line and column
    // from OnEditUser.
    EXPECT_EQ(m_call.code, "");
    EXPECT_EQ(m_call.line, -1);
    EXPECT_EQ(m_call.column, -1);
    EXPECT_EQ(m_dir.Read("neu.bas"), kGood);
    // the page's script becomes what the editor returns
    m_call.answer = "Function h(x): h = 5: End Function";
    Click(d, CPelagonDlgVBS::IDC_EDIT_SCRIPT);
    // The old script reaches the editor because RunScriptDialog copied it from data into the
    // dialog; the new one reaches data with OK.
    EXPECT_EQ(m_call.code, "Function h(x): h = 1: End Function");
    Click(d, IDOK);
    return IDOK;
  });
  ASSERT_EQ(CPelagonDlgVBS::RunScriptDialog(data, &m_host), IDOK);
  EXPECT_EQ(data.m_strScript, "Function h(x): h = 5: End Function");
  EXPECT_EQ(VOSPA_Execute(data.GetScriptSession(), "h( 0)"), 5.0);
}

TEST_F(EditorScripts, TheUserFileIsChosenFromItsFolder)
{
  m_dir.Write("andere.bas", kGood);
  CPelagonSubData data;
  std::string initial;
  // Typed to CDialog, the answer serves both the script dialog and the file dialog that opens
  // inside its click; dynamic_cast tells them apart.
  Answer<CDialog> answer([&](CDialog& d) -> INT_PTR {
    if (auto* f = dynamic_cast<CFileDialog*>(&d))
    {
      initial = f->GetInitialFolder().str();
      EXPECT_EQ(f->GetDefaultExtension(), "bas");
      CString desc, patterns;
      EXPECT_TRUE(f->GetFilter(0, desc, patterns));
      EXPECT_EQ(patterns, "*.bas;*.vbs");
      return f->ChooseFile("andere") ? IDOK : IDCANCEL;
    }
    // The click returns after the file dialog has closed, so the field already holds the new path.
    Click(d, CPelagonDlgVBS::IDC_CHOOSE_USER);
    CString user;
    d.GetDlgItemText(CPelagonDlgVBS::IDC_USER_FILE, user);
    EXPECT_EQ(user, CString((m_dir / "andere.bas").c_str()));
    return IDCANCEL;
  });
  CPelagonDlgVBS::RunScriptDialog(data, &m_host);
  EXPECT_EQ(initial, m_dir.Path());
}

// ---- Symbols

TEST(EditorDialogSymbols, TheButtonsCarryTheirCharacters)
{
  struct Case
  {
    int id;
    unsigned code;
  };
  // The ends of each run of ids: 26 small letters, 26 capitals, then the codes from 0xA1, where
  // 11713 - 11622 = 91 and 0xA1 + 91 = 0xFC. The ids just outside the range give 0.
  const Case cases[] = {{11570, 'a'}, {11595, 'z'}, {11596, 'A'}, {11621, 'Z'},
                        {11622, 0xA1}, {11713, 0xFC}, {11714, '^'}, {11569, 0}, {11715, 0}};
  // The code goes through unsigned char, as a signed char would turn 0xA1 into a negative number.
  for (const Case& c : cases)
    EXPECT_EQ(static_cast<unsigned char>(CPelagonDlgSymbol::SymbolOfButton(c.id)), c.code) << c.id;
  // 0xA1 is written as the text's character U+00A1
  EXPECT_EQ(CPelagonDlgSymbol::SymbolCaption(11622), "\xC2\xA1");
  EXPECT_EQ(CPelagonDlgSymbol::SymbolCaption(11570), "a");
}

TEST_F(EditorScripts, APaletteButtonInsertsItsCharacterAtTheSelectionsHeight)
{
  // \fs counts half points, so 24 is 12 pt.
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 ab\\par}");
  // The palette takes its place and offset from these settings when it is created.
  GetRegSettings().SetIntValue("Pelagon", "symbolH", 0);
  GetRegSettings().SetIntValue("Pelagon", "symbolDlgPosX", 40);
  GetRegSettings().SetIntValue("Pelagon", "symbolDlgPosY", 60);
  int shown = 1;
  CPelagonDlgSymbol dlg(&m_ctrl, &shown, &m_host);
  ASSERT_TRUE(dlg.Create(&m_host));
  dlg.ShowWindow(SW_SHOW);
  CRect rc;
  dlg.GetWindowRect(&rc);
  EXPECT_EQ(rc.left, 40);
  EXPECT_EQ(rc.top, 60);
  CString caption;
  dlg.GetDlgItemText(11571, caption);
  EXPECT_EQ(caption, "b");
  // offset 0: the selection's own height, 12 pt = 240 twips
  m_ctrl.SetSel(1, 1);
  Click(dlg, 11571);
  EXPECT_EQ(Text(), "abb");
  m_ctrl.SetSel(1, 2);
  CHARFORMAT2 cf{};
  m_ctrl.GetSelectionCharFormat(cf);
  EXPECT_STREQ(cf.szFaceName, "Symbol");
  EXPECT_EQ(cf.yHeight, 240);
  // offset 3: 240 + 3 * 20 = 300 twips
  dlg.SetDlgItemText(CPelagonDlgSymbol::IDC_SIZE_OFFSET, "3");
  m_ctrl.SetSel(0, 0);
  Click(dlg, 11596);
  m_ctrl.SetSel(0, 1);
  m_ctrl.GetSelectionCharFormat(cf);
  EXPECT_EQ(Text(), "Aabb");
  EXPECT_EQ(cf.yHeight, 300);

  // the spin stops at 32
  dlg.m_Spin.SetPos(31);
  CRect spin;
  dlg.m_Spin.GetClientRect(&spin);
  // Three clicks on the upper half, from 31: the first reaches 32, the other two must change
  // nothing.
  for (int i = 0; i < 3; ++i)
    AfxSimulateClick(&dlg.m_Spin, CPoint(spin.Width() / 2, 1));
  dlg.UpdateData(TRUE);
  EXPECT_EQ(dlg.m_nSizeOffset, 32);

  // Cancel hides it and clears the editor's flag; OK does nothing
  Click(dlg, IDOK);
  EXPECT_TRUE(dlg.IsWindowVisible());
  EXPECT_EQ(shown, 1);
  Click(dlg, IDCANCEL);
  EXPECT_EQ(shown, 0);
  EXPECT_FALSE(dlg.IsWindowVisible());

  // the window's place and the offset are kept when it goes
  dlg.SetWindowPos(nullptr, 70, 80, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
  dlg.DestroyWindow();
  EXPECT_EQ(GetRegSettings().GetIntValue("Pelagon", "symbolDlgPosX", 0), 70);
  EXPECT_EQ(GetRegSettings().GetIntValue("Pelagon", "symbolDlgPosY", 0), 80);
  // The offset stored is the 32 left by the spin above.
  EXPECT_EQ(GetRegSettings().GetIntValue("Pelagon", "symbolH", 0), 32);
}
