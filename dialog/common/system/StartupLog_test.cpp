#include "StartupLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <regex>

#include "ostrel_test_support.h"
#include "toolbox_folders.h"

TEST(StartupLog, StampOfASystemTime)
{
  SYSTEMTIME st{};
  st.wYear = 2025;
  st.wMonth = 3;
  st.wDay = 5;
  st.wHour = 14;
  st.wMinute = 7;
  st.wSecond = 9;
  st.wMilliseconds = 42;
  EXPECT_EQ(StartupLog::Stamp(st), "[05.03.2025 / 14:07:09:0042]");
}

TEST(StartupLog, AppendsOneStampedLinePerWrite)
{
  TempFolder dir;
  dir.Write("startup.log", "earlier line\n");
  StartupLog log((dir / "startup.log").c_str());
  log.Write("CRegSettings():29");
  log.Write("CRegSettings():50");
  const std::string text = dir.Read("startup.log");
  const std::regex lines("earlier line\n"
                         "\\[\\d\\d\\.\\d\\d\\.\\d{4} / \\d\\d:\\d\\d:\\d\\d:\\d{4}\\] CRegSettings\\(\\):29\n"
                         "\\[\\d\\d\\.\\d\\d\\.\\d{4} / \\d\\d:\\d\\d:\\d\\d:\\d{4}\\] CRegSettings\\(\\):50\n");
  EXPECT_TRUE(std::regex_match(text, lines)) << text;
}

// At 1 MB the trace is moved to "startup.log.1" (an older one replaced) and a new one begun.
TEST(StartupLog, AFullTraceIsMovedAsideAndANewOneBegun)
{
  struct Case
  {
    long bytes;
    bool moved;
  };
  for (const Case& c : {Case{StartupLog::kMaxBytes - 1, false}, Case{StartupLog::kMaxBytes, true},
                        Case{StartupLog::kMaxBytes + 5000, true}}) {
    SCOPED_TRACE(c.bytes);
    TempFolder dir;
    const std::string old(static_cast<std::size_t>(c.bytes), 'x');
    dir.Write("startup.log", old);
    dir.Write("startup.log.1", "older trace\n");
    StartupLog log((dir / "startup.log").c_str());
    log.Write("neu");
    const std::string now = dir.Read("startup.log");
    if (c.moved) {
      EXPECT_EQ(dir.Read("startup.log.1"), old);
      EXPECT_EQ(now.front(), '[');
      EXPECT_NE(now.find("] neu\n"), std::string::npos);
      EXPECT_LT(now.size(), 100u);
    } else {
      EXPECT_EQ(dir.Read("startup.log.1"), "older trace\n");
      EXPECT_EQ(now.substr(0, old.size()), old);
      EXPECT_EQ(now.size(), old.size() + 33u);  // stamp of 28, blank, "neu", end of line
    }
  }
}

TEST(StartupLog, WindowsSeparatorsInThePath)
{
  TempFolder dir;
  std::string path = dir / "win.log";
  for (char& c : path)
    if (c == '/')
      c = '\\';
  StartupLog(path.c_str()).Write("x");
  EXPECT_NE(dir.Read("win.log").find("] x\n"), std::string::npos);
}

TEST(StartupLog, AFileThatCannotBeOpenedLosesTheLineQuietly)
{
  TempFolder dir;
  ClearMessageLog();
  StartupLog log((dir / "no/such/folder/startup.log").c_str());
  const auto start = std::chrono::steady_clock::now();
  log.Write("lost");
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start);
  EXPECT_GE(ms.count(), 180); // ten tries, 20 ms apart
  EXPECT_FALSE(std::filesystem::exists(dir / "no"));
  EXPECT_TRUE(GetMessageLogLines().empty());
}

// The trace goes beside the user's settings, never into the installation; a settings folder
// that is not there yet is made for it.
TEST(StartupLog, TheDefaultFileIsBesideTheUsersSettings)
{
  TempFolder dir;
  const ScopedEnv env("XDG_CONFIG_HOME", (dir / "neu").c_str());
  StartupLog log;
  EXPECT_EQ(std::string(log.GetPath()), dir / "neu/ostrel/startup.log");
  EXPECT_NE(std::string(log.GetPath()), std::string(GetInstallRootDir() + "/startup.log"));
  log.Write("CRegSettings():29");
  EXPECT_NE(dir.Read("neu/ostrel/startup.log").find("] CRegSettings():29\n"), std::string::npos);
}
