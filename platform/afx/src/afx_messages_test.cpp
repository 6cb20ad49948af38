/*
 * Tests message boxes through a recorder that notes the calls and supplies the answers, and tests
 * the trace by capturing stderr.
 */
#include "afx.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

TEST(AfxMessageBox, GoesThroughTheMessageBoxWithTheProgramAsCaption) {
  MessageBoxRecorder recorder({IDNO});
  EXPECT_EQ(AfxMessageBox("Position speichern?", MB_YESNO), IDNO);  // the scripted answer
  // The script held a single answer, which the first call used up.
  EXPECT_EQ(AfxMessageBox("Kapitel SYST fehlt\n\n"), IDOK);         // then the default button
  ASSERT_EQ(recorder.Calls().size(), 2u);
  EXPECT_EQ(recorder.Calls()[0].text, "Position speichern?");
  // The caption comes from the executable's name, so renaming the test program breaks this line.
  EXPECT_EQ(recorder.Calls()[0].caption, "afx_test");
  EXPECT_EQ(recorder.Calls()[0].type, static_cast<unsigned>(MB_YESNO));
  EXPECT_EQ(recorder.Calls()[1].text, "Kapitel SYST fehlt\n\n");
}

TEST(AfxMessageBox, ExceptionReportsItsMessage) {
  MessageBoxRecorder recorder;
  CFileException e(CFileException::fileNotFound, 2, "a.vkx");
  EXPECT_EQ(e.ReportError(), IDOK);
  ASSERT_EQ(recorder.Calls().size(), 1u);
  EXPECT_EQ(recorder.Calls()[0].text, "a.vkx wurde nicht gefunden.");
}

TEST(AfxTrace, WritesOnlyInDeveloperMode) {
  // Cleared first so that a setting inherited from the shell cannot switch the trace on.
  unsetenv("OSTRELUSER");
  ::testing::internal::CaptureStderr();
  TRACE("Wert %d\n", 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  setenv("OSTRELUSER", "developer", 1);
  ::testing::internal::CaptureStderr();
  TRACE("Wert %ld %.1lf\n", 2, 0.5);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "Wert 2 0.5\n");
  // The environment belongs to the whole process and would otherwise carry over into later tests.
  unsetenv("OSTRELUSER");
  int n = 0;
  VERIFY(++n == 1);  // VERIFY evaluates, ASSERT does not
  ASSERT(++n == 5);
  // An evaluated ASSERT argument would have left n at 2.
  EXPECT_EQ(n, 1);
}

}  // namespace
