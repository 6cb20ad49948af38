#include "StartupLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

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

namespace {
// The texts of the trace's lines, without their stamps; lines without a stamp as they stand.
std::vector<std::string> Texts(const std::string& trace)
{
  std::vector<std::string> texts;
  std::istringstream in(trace);
  for (std::string line; std::getline(in, line);) {
    const std::size_t stamp = line.rfind("] ", 30);
    texts.push_back(line.front() == '[' && stamp != std::string::npos ? line.substr(stamp + 2) : line);
  }
  return texts;
}

void AppendRaw(const std::string& path, const std::string& bytes)
{
  std::ofstream(path, std::ios::binary | std::ios::app) << bytes;
}
}  // namespace

// Lines of another writer between two of ours stay, and ours land after them.
TEST(StartupLog, LinesOfAnotherWriterInBetweenStay)
{
  TempFolder dir;
  const std::string path = dir / "startup.log";
  StartupLog log(path.c_str());
  log.Write("erste");
  AppendRaw(path, "fremde Zeile\n");
  log.Write("zweite");
  StartupLog(path.c_str()).Write("dritte");
  EXPECT_EQ(Texts(dir.Read("startup.log")), (std::vector<std::string>{"erste", "fremde Zeile", "zweite", "dritte"}));
}

// A trace another process moved aside or removed after our last line: the next line goes to the
// file the path names, never after the moved one.
TEST(StartupLog, ATraceMovedOrRemovedInBetweenIsBegunAnew)
{
  for (const bool moved : {true, false}) {
    SCOPED_TRACE(moved ? "moved" : "removed");
    TempFolder dir;
    const std::string path = dir / "startup.log";
    StartupLog log(path.c_str());
    log.Write("vorher");
    if (moved)
      std::filesystem::rename(path, path + ".1");
    else
      std::filesystem::remove(path);
    log.Write("nachher");
    EXPECT_EQ(Texts(dir.Read("startup.log")), std::vector<std::string>{"nachher"});
    if (moved) {
      EXPECT_EQ(Texts(dir.Read("startup.log.1")), std::vector<std::string>{"vorher"});
    }
  }
}

// A trace that reaches 1 MB while it is open (here by another writer) is moved aside before the
// next line, which begins the new one.
TEST(StartupLog, ATraceFilledWhileOpenIsMovedAside)
{
  TempFolder dir;
  const std::string path = dir / "startup.log";
  StartupLog log(path.c_str());
  log.Write("erste");
  AppendRaw(path, std::string(static_cast<std::size_t>(StartupLog::kMaxBytes), 'x') + "\n");
  log.Write("zweite");
  const std::vector<std::string> moved = Texts(dir.Read("startup.log.1"));
  ASSERT_EQ(moved.size(), 2u);
  EXPECT_EQ(moved[0], "erste");
  EXPECT_EQ(Texts(dir.Read("startup.log")), std::vector<std::string>{"zweite"});
}

// The user's settings folder removed while the trace is open is made again for the next line.
TEST(StartupLog, TheDefaultFolderRemovedInBetweenIsMadeAgain)
{
  TempFolder dir;
  const ScopedEnv env("XDG_CONFIG_HOME", (dir / "cfg").c_str());
  StartupLog log;
  log.Write("vorher");
  std::filesystem::remove_all(dir / "cfg");
  log.Write("nachher");
  EXPECT_EQ(Texts(dir.Read("cfg/ostrel/startup.log")), std::vector<std::string>{"nachher"});
}
