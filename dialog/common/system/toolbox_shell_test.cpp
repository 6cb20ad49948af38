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

TEST(StopWatch, SecondsAndMillisecondsOfOneInstant)
{
  for (int i = 0; i < 200; ++i)
  {
    const std::time_t before = std::time(nullptr);
    const StopWatch stamp;
    const std::time_t after = std::time(nullptr);
    EXPECT_GE(stamp.milliseconds, 0);
    EXPECT_LE(stamp.milliseconds, 999);
    EXPECT_GE(stamp.seconds, static_cast<std::int64_t>(before));
    EXPECT_LE(stamp.seconds, static_cast<std::int64_t>(after));
  }
  const StopWatch given(10, 900);
  EXPECT_EQ(given.seconds, 10);
  EXPECT_EQ(given.milliseconds, 900);
}
