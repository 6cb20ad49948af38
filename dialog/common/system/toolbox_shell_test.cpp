#include "toolbox_shell.h"

#include <gtest/gtest.h>

#include <ctime>

#include "toolbox_folders.h"

TEST(OpenFiles, DataAndProgramFilesGoToTheShellBelowTheirFolders)
{
  ShellRequestRecorder shell;
  OpenDataFile("help\\Velk-DOZA Steuerwerte.pdf");
  OpenProgramFile("ostrel.ini");
  OpenDataFile("\\lead.pdf"); // a leading separator doubles, as the text is passed on unchanged
  ASSERT_EQ(shell.Requests().size(), 3u);
  EXPECT_EQ(shell.Requests()[0].file, (GetInstallRootDir() + "/help\\Velk-DOZA Steuerwerte.pdf").GetString());
  EXPECT_EQ(shell.Requests()[0].verb, "open");
  EXPECT_EQ(shell.Requests()[0].parameters, "");
  EXPECT_EQ(shell.Requests()[0].directory, "");
  EXPECT_EQ(shell.Requests()[0].show, SW_SHOWNORMAL);
  EXPECT_EQ(shell.Requests()[1].file, (GetProgramDir() + "/ostrel.ini").GetString());
  EXPECT_EQ(shell.Requests()[2].file, (GetInstallRootDir() + "/\\lead.pdf").GetString());
}

TEST(ShowMessage, ABoxWithTheCaptionTextAndStyle)
{
  MessageBoxRecorder boxes({IDNO});
  EXPECT_EQ(ShowMessage("Titel", "Weiter?", MB_YESNO | MB_ICONQUESTION), IDNO);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  EXPECT_EQ(boxes.Calls()[0].caption, "Titel");
  EXPECT_EQ(boxes.Calls()[0].text, "Weiter?");
  EXPECT_EQ(boxes.Calls()[0].type, static_cast<unsigned>(MB_YESNO | MB_ICONQUESTION));
}

TEST(StopWatch, SecondsAndMillisecondsOfOneReading)
{
  struct Case
  {
    std::time_t sec;
    long nsec;
    std::int64_t seconds;
    std::int32_t milliseconds;
  };
  // the milliseconds are cut, never rounded up into the next second
  for (const Case& c : {Case{10, 0, 10, 0}, Case{10, 999999999, 10, 999}, Case{10, 500000000, 10, 500},
                        Case{1767225600, 1999999, 1767225600, 1}}) {
    SCOPED_TRACE(c.nsec);
    const StopWatch stamp(timespec{c.sec, c.nsec});
    EXPECT_EQ(stamp.seconds, c.seconds);
    EXPECT_EQ(stamp.milliseconds, c.milliseconds);
  }
  const StopWatch given(10, 900);
  EXPECT_EQ(given.seconds, 10);
  EXPECT_EQ(given.milliseconds, 900);
}

// The stamp of now lies between two readings of the same clock taken around it, however long the
// process waits in between. (time() reads a coarser clock that may still show the last second.)
TEST(StopWatch, StampOfNowLiesBetweenReadingsOfItsClock)
{
  for (int i = 0; i < 200; ++i) {
    struct timespec before{}, after{};
    ::clock_gettime(CLOCK_REALTIME, &before);
    const StopWatch stamp;
    ::clock_gettime(CLOCK_REALTIME, &after);
    EXPECT_GE(stamp.milliseconds, 0);
    EXPECT_LE(stamp.milliseconds, 999);
    EXPECT_GE(stamp.seconds * 1000 + stamp.milliseconds, before.tv_sec * 1000LL + before.tv_nsec / 1000000);
    EXPECT_LE(stamp.seconds * 1000 + stamp.milliseconds, after.tv_sec * 1000LL + after.tv_nsec / 1000000);
  }
}
