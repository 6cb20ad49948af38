/*
 * Runs CDlgAllg modally against a small settings object and checks what reaches that object. In
 * each test a callback plays the user while DoModal runs, and the captured texts and states are
 * compared afterwards. The tests cover writing back, the hidden option, rejected input, the limits
 * of the spin arrows and the choice of the help document.
 */
#include "CDlgAllg.h"
#include "CRegSettings.h"

#include "dialog_test_support.h"
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

namespace
{
// The general output settings of a data class of the test's own.
class TestPosition : public CGeneralOutputSettings
{
public:
  GeneralOutputValues GetGeneralOutput() const override { return values; }
  void SetGeneralOutput(const GeneralOutputValues& v) override
  {
    values = v;
    ++writes;
  }
  GeneralOutputValues values;
  // Counts the calls, because storing equal values could not be told from storing none by the
  // values alone.
  int writes = 0;
};

CString Shown(CDialog& d, UINT nID)
{
  CString text;
  d.GetDlgItemText(static_cast<int>(nID), text);
  return text;
}
}

TEST(CDlgAllgTest, ShowsTheSettingsAndWritesThemBackOnOk)
{
  TestPosition position;
  position.values = {"Statik Halle 3", 12, 1, false};
  CString shownText, shownPage;
  // IsDlgButtonChecked does not return 9, so the 1 expected below proves that the callback has
  // read the box.
  UINT pageBreak = 9;
  bool thickVisible = false;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    shownText = Shown(d, CDlgAllg::IDC_FREETEXT);
    shownPage = Shown(d, CDlgAllg::IDC_FIRSTPAGE);
    pageBreak = d.IsDlgButtonChecked(CDlgAllg::IDC_PAGEBREAK);
    thickVisible = d.GetDlgItem(CDlgAllg::IDC_THICKLINES)->IsWindowVisible() != FALSE;
    d.SetDlgItemText(CDlgAllg::IDC_FREETEXT, "Statik Halle 4");
    d.SetDlgItemText(CDlgAllg::IDC_FIRSTPAGE, "20000");  // above the spin control's range
    // Each click flips its box: the page break goes from 1 to 0, the thicker lines from off to on.
    d.GetDlgItem(CDlgAllg::IDC_PAGEBREAK)->SendMessage(BM_CLICK);
    d.GetDlgItem(CDlgAllg::IDC_THICKLINES)->SendMessage(BM_CLICK);
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    return IDCANCEL;
  });
  CDlgAllg dlg;
  dlg.m_pSettings = &position;
  dlg.m_bShowThickLines = true;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_EQ(shownText, "Statik Halle 3");
  EXPECT_EQ(shownPage, "12");
  EXPECT_EQ(pageBreak, 1u);
  EXPECT_TRUE(thickVisible);
  EXPECT_EQ(position.values.strFreeText, "Statik Halle 4");
  // The range of the arrows does not hold for typed numbers, so 20000 arrives as it is.
  EXPECT_EQ(position.values.nFirstPage, 20000);
  EXPECT_EQ(position.values.nPageBreak, 0);
  EXPECT_TRUE(position.values.bThickLines);
}

TEST(CDlgAllgTest, AHiddenThickerLinesOptionKeepsItsValue)
{
  TestPosition position;
  position.values = {"", 1, 0, true};
  // Starts as true, so that only a real look at the hidden control can turn it to false.
  bool thickVisible = true;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    thickVisible = d.GetDlgItem(CDlgAllg::IDC_THICKLINES)->IsWindowVisible() != FALSE;
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    return IDCANCEL;
  });
  CDlgAllg dlg;
  dlg.m_pSettings = &position;
  ASSERT_EQ(dlg.DoModal(), IDOK);
  EXPECT_FALSE(thickVisible);
  // One write shows that OK did store the settings; the option below therefore survived a write
  // and was not merely left alone.
  EXPECT_EQ(position.writes, 1);
  EXPECT_TRUE(position.values.bThickLines);
}

TEST(CDlgAllgTest, CancelAndABadNumberChangeNothing)
{
  TestPosition position;
  position.values = {"alt", 3, 0, false};
  MessageBoxRecorder boxes;
  bool stayedOpen = false;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    d.SetDlgItemText(CDlgAllg::IDC_FREETEXT, "neu");
    d.SetDlgItemText(CDlgAllg::IDC_FIRSTPAGE, "drei");
    d.GetDlgItem(IDOK)->SendMessage(BM_CLICK);
    // The OK click has failed on "drei", so the dialog must still be open here; the IDCANCEL
    // returned next is what ends it.
    stayedOpen = !IsDialogEnded(d.m_hWnd);
    return IDCANCEL;
  });
  CDlgAllg dlg;
  dlg.m_pSettings = &position;
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_TRUE(stayedOpen);
  EXPECT_EQ(position.writes, 0);
  EXPECT_EQ(position.values.strFreeText, "alt");
  EXPECT_EQ(boxes.Texts().size(), 1u);
}

TEST(CDlgAllgTest, TheSpinArrowsStayInTheirRange)
{
  TestPosition position;
  // Opens at the upper limit, so that a single step up would already leave the range.
  position.values = {"", 16960, 0, false};
  CString afterUp, afterDown;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    CWnd* spin = d.GetDlgItem(CDlgAllg::IDC_FIRSTPAGE_SPIN);
    CRect rc;
    spin->GetClientRect(&rc);
    // In a vertical spin control the upper half counts up and the lower half counts down, hence
    // one click near the top edge and one near the bottom.
    AfxSimulateClick(spin, CPoint(rc.Width() / 2, 1));
    afterUp = Shown(d, CDlgAllg::IDC_FIRSTPAGE);
    // The control reads its position from the edit field before it steps, so the text alone puts
    // it at the lower limit.
    d.SetDlgItemText(CDlgAllg::IDC_FIRSTPAGE, "0");
    AfxSimulateClick(spin, CPoint(rc.Width() / 2, rc.Height() - 2));
    afterDown = Shown(d, CDlgAllg::IDC_FIRSTPAGE);
    return IDCANCEL;
  });
  CDlgAllg dlg;
  dlg.m_pSettings = &position;
  dlg.DoModal();
  EXPECT_EQ(afterUp, "16960");
  EXPECT_EQ(afterDown, "0");
}

TEST(CDlgAllgTest, HelpOpensTheDocumentOfTheLanguage)
{
  // Declared first and so destroyed last: the folder outlives the environment settings that point
  // into it.
  TempFolder dir;
  ScopedEnv registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str());
  ScopedEnv ploven("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str());
  ScopedEnv home("HOME", dir.Path().c_str());
  ShellRequestRecorder shell;
  DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
    d.GetDlgItem(IDHELP)->SendMessage(BM_CLICK);
    return IDCANCEL;
  });
  {
    // No language is stored yet, so the default "deutsch" leads to the PDF. The help needs no
    // m_pSettings.
    CDlgAllg dlg;
    dlg.DoModal();
  }
  {
    CRegSettings& settings = GetRegSettings();
    settings.SetBaseKey("software\\Ostrel");
    settings.SetStringValue("SARNIK", "Ostrel Eingabe", "französisch");
    // Puts the base key back by hand; the last expectation checks that the help button does the
    // same after its own read.
    settings.SetBaseKey("software\\Ostrel\\Brevanix");
    CDlgAllg dlg;
    dlg.DoModal();
  }
  ASSERT_EQ(shell.Requests().size(), 2u);
  EXPECT_EQ(shell.Requests()[0].verb, "open");
  EXPECT_NE(shell.Requests()[0].file.find("help\\Ausgabesteuerung Allgemeines.pdf"), std::string::npos);
  EXPECT_NE(shell.Requests()[1].file.find(".chm"), std::string::npos);
  EXPECT_EQ(GetRegSettings().BaseKey, "software\\Ostrel\\Brevanix");
}
