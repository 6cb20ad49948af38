/*
 * Drives modal dialogs through the installed answerer and compares the dialog result, the totals
 * in PlausiAnswer and the text on stderr. One test fills the plausibility dialog from a
 * CPlauCtrlV2, the other shows a dialog of its own. Both install a local PlausiAnswer before
 * DoModal and withdraw it afterwards, because the answerer keeps only a pointer to it.
 */
#include "PlausiAnswer.h"

#include "CPlauCtrlV2.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

struct Case
{
  const char* what;
  int errors, warnings;
  bool stopOnWarnings, alwaysCancel;
  int expected;  // the dialog's result: 3 calculate, 2 cancelled
};

TEST(PlausiAnswer, CalculatesOnWarningsOnlyAndCancelsOtherwise)
{
  const std::vector<Case> cases = {
      {"warnings only", 0, 2, false, false, 3},
      {"an error", 1, 1, false, false, 2},
      {"warnings, stop asked", 0, 1, true, false, 2},
      {"the check", 0, 1, false, true, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    CPlauCtrlV2 plau;
    for (int i = 0; i < c.errors; ++i)
      plau.AddMessage(CPlauCtrlV2::KindError, "Linker Sparren\\Sparrenlänge = 0", 2, nullptr, 0, 1);
    for (int i = 0; i < c.warnings; ++i)
      plau.AddMessage(CPlauCtrlV2::KindWarning, "Belastung\\Schneelast gering", 3, nullptr, -1, -1);
    // Fresh for each case, since the answerer adds to its counts: a reused one would give nDialogs
    // 2 in the second case.
    PlausiAnswer answer;
    answer.bStopOnWarnings = c.stopOnWarnings;
    answer.bAlwaysCancel = c.alwaysCancel;
    InstallPlausiAnswer(&answer);
    testing::internal::CaptureStderr();
    CPlauCtrlV2::CPlauDlg dlg;
    dlg.SetMessages(&plau);
    const INT_PTR result = dlg.DoModal();
    const std::string err = testing::internal::GetCapturedStderr();
    InstallPlausiAnswer(nullptr);
    EXPECT_EQ(result, c.expected);
    EXPECT_EQ(answer.nDialogs, 1);
    EXPECT_EQ(answer.nErrors, c.errors);
    EXPECT_EQ(answer.nWarnings, c.warnings);
    EXPECT_EQ(answer.bCancelled, c.expected == 2);
    // The answerer prints each backslash of a message path as ": ". Comparing the two conditions
    // also requires that the line is absent when the case has no errors.
    EXPECT_EQ(err.find("Fehler: Linker Sparren: Sparrenlänge = 0") != std::string::npos, c.errors > 0) << err;
    EXPECT_EQ(err.find("Warnung: Belastung: Schneelast gering") != std::string::npos, c.warnings > 0) << err;
  }
}

TEST(PlausiAnswer, AnyOtherDialogIsCancelled)
{
  PlausiAnswer answer;
  InstallPlausiAnswer(&answer);
  testing::internal::CaptureStderr();
  DialogTemplate t;
  t.id = 32711;
  t.caption = "Andere Frage";
  t.cx = 100;
  t.cy = 50;
  // With only this button the dialog lacks the tree and count controls that mark a plausibility
  // dialog, so it is cancelled before nDialogs is raised.
  t.items = {{"BUTTON", "OK", IDOK, WS_TABSTOP, 5, 30, 40, 14}};
  RegisterDialogTemplate(t);
  CDialog other(32711);
  const INT_PTR result = other.DoModal();
  const std::string err = testing::internal::GetCapturedStderr();
  InstallPlausiAnswer(nullptr);
  EXPECT_EQ(result, IDCANCEL);
  EXPECT_EQ(answer.nDialogs, 0);
  EXPECT_NE(err.find("brevanix: Dialog 'Andere Frage' abgebrochen"), std::string::npos) << err;
}

}  // namespace
