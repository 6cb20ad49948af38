/*
 * Runs real programs, mostly short /bin/sh scripts, through the start functions and CExecProg, and
 * checks exit codes, message boxes, elapsed time and whether the process is gone afterwards. Time
 * limits are lower bounds taken from the script's own sleep or the 250 ms poll; upper bounds are
 * kept wide so that a loaded machine does not fail them. The CExecProg tests that end a program
 * put the object in an inner block, because the destructor is what ends it, and look for the
 * process only after that block. The last test calls routines in shared libraries instead of
 * starting programs.
 */
#include "CExecProg.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <filesystem>

#include "ostrel_test_support.h"

namespace
{
using Clock = std::chrono::steady_clock;

long long MillisecondsSince(Clock::time_point start)
{
  return std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - start).count();
}

// A process keeps its /proc entry until its parent has collected its exit status, so a false
// result means both ended and reaped.
bool ProcessExists(DWORD pid)
{
  return std::filesystem::exists("/proc/" + std::to_string(pid));
}

// Counts the two hooks, so that a test can tell slices of waiting from the single call at the end.
class CountingExecProg : public CExecProg
{
public:
  using CExecProg::CExecProg;
  void OnWait() override { ++waits; }
  void OnEnd() override { ++ends; }
  int waits = 0;
  int ends = 0;
};
}

TEST(RunProgramAndWait, GivesTheExitCodeAfterTheEnd)
{
  EXPECT_EQ(RunProgramAndWait({"/bin/sh", "-c", "exit 3"}, 0), 3);
  const auto start = Clock::now();
  EXPECT_EQ(RunProgramAndWait({"/bin/sh", "-c", "sleep 0.3; exit 2"}, 1), 2);
  EXPECT_GE(MillisecondsSince(start), 300);
}

TEST(RunProgramAndWait, ANameWithBlanksAndQuotesStaysOneArgument)
{
  TempFolder dir;
  dir.Write("Pos 1 'Dach' \"alt\".vkx", "x");
  const CString file = (dir / "Pos 1 'Dach' \"alt\".vkx").c_str();
  // With sh -c, the first argument after the script becomes $0, so test -f sees the name exactly
  // as it was passed.
  EXPECT_EQ(RunProgramAndWait({"/bin/sh", "-c", "test -f \"$0\"", file}, 1), 0);
  CStringArray args;
  args.Add("/bin/sh");
  args.Add("-c");
  // "sh" fills $0, which leaves "a b" and "c; rm -rf x" as $1 and $2. Splitting at the blank or
  // the semicolon would change the count and give exit code 1.
  args.Add("test $# -eq 2");
  args.Add("sh");
  args.Add("a b");
  args.Add("c; rm -rf x");
  EXPECT_EQ(RunProgramAndWait(args, 1), 0);
}

TEST(StartedPrograms, AProgramThatCannotBeStartedShowsTheSystemText)
{
  MessageBoxRecorder boxes;
  EXPECT_EQ(RunProgramAndWait({"/no/such/program.exe"}, 0), 0);
  EXPECT_EQ(StartProgram({"no-such-program-of-ostrel"}, 1), 0);
  CExecProg prog({"/no/such/program"}, FALSE, 100);
  EXPECT_EQ(prog.Run(), 0);
  // One box for each of the three failed starts: waiting, not waiting and watched.
  ASSERT_EQ(boxes.Calls().size(), 3u);
  for (const auto& call : boxes.Calls())
  {
    EXPECT_EQ(call.caption, "Error");
    EXPECT_EQ(call.text, "The file was not found.");
    EXPECT_EQ(call.type, static_cast<unsigned>(MB_OK | MB_ICONINFORMATION));
  }
}

TEST(TryRunProgramAndWait, ShowsNoMessageAndGivesTheReasonOrTheExitCode)
{
  MessageBoxRecorder boxes;
  DWORD error = 0;
  // Starts at -1 so that a value left over from before the call cannot pass for an exit code.
  int code = -1;
  CStringArray missing;
  missing.Add("no-such-program-of-ostrel.exe");
  EXPECT_FALSE(TryRunProgramAndWait(missing, error, code));
  EXPECT_EQ(error, static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  CStringArray shell;
  shell.Add("/bin/sh");
  shell.Add("-c");
  shell.Add("exit 4");
  EXPECT_TRUE(TryRunProgramAndWait(shell, error, code));
  EXPECT_EQ(error, 0u);
  EXPECT_EQ(code, 4);
  EXPECT_TRUE(boxes.Calls().empty());
}

TEST(StartProgram, GoesOnWhileTheProgramRuns)
{
  // The program writes only after the test has let it go (or after 30 s): had StartProgram waited
  // for its end, "out" would be there when it returns.
  TempFolder dir;
  // $0 is the "out" file and $1 the "go" file; 3000 rounds of 10 ms make the 30 s limit.
  const char* script = "i=0; while [ ! -e \"$1\" ] && [ $i -lt 3000 ]; do sleep 0.01; i=$((i+1)); done; "
                       "echo done > \"$0\"";
  EXPECT_NE(StartProgram({"/bin/sh", "-c", script, (dir / "out").c_str(), (dir / "go").c_str()}, 1), 0);
  EXPECT_FALSE(std::filesystem::exists(dir / "out"));
  dir.Write("go", "");
  for (int i = 0; i < 3000 && dir.Read("out") != "done\n"; ++i)
    Sleep(10);
  EXPECT_EQ(dir.Read("out"), "done\n");
}

TEST(CExecProg, ReturnsAtTheFirstPollWhileTheProgramRunsAndEndsItWhenDestroyed)
{
  DWORD pid = 0;
  {
    CExecProg prog({"/bin/sleep", "30"}, FALSE, 100);
    const auto start = Clock::now();
    ASSERT_EQ(prog.Run(), 1);
    const long long ms = MillisecondsSince(start);
    // Run sleeps a full poll interval before it looks whether the program runs, so it cannot
    // return sooner.
    EXPECT_GE(ms, 250);
    EXPECT_LT(ms, 20000);  // not the program's 30 s, however loaded the machine
    pid = prog.GetThreadId();
    ASSERT_NE(pid, 0u);
    EXPECT_TRUE(ProcessExists(pid));
    EXPECT_TRUE(prog.IsWindowOpen());
    CArray<HWND, HWND> windows;
    EXPECT_EQ(prog.GetWindows(windows), 0); // no screen, no windows
  }
  EXPECT_FALSE(ProcessExists(pid));
}

TEST(CExecProg, AProgramThatIgnoresTheCloseRequestIsEndedAnyway)
{
  DWORD pid = 0;
  {
    // The empty trap makes the shell ignore the termination request, so the destructor has to use
    // up its 2000 ms grace and then call TerminateProcess.
    CExecProg prog({"/bin/sh", "-c", "trap '' TERM; sleep 30"}, FALSE, 100);
    ASSERT_EQ(prog.Run(), 1);
    pid = prog.GetThreadId();
  }
  EXPECT_FALSE(ProcessExists(pid));
}

TEST(CExecProg, WaitsForTheEndInSlices)
{
  CountingExecProg prog({"/bin/sh", "-c", "sleep 0.7"}, TRUE, 100);
  const auto start = Clock::now();
  ASSERT_EQ(prog.Run(), 1);
  EXPECT_GE(MillisecondsSince(start), 700);
  EXPECT_GE(prog.waits, 3); // about 0.45 s after the first poll, in 100 ms slices
  EXPECT_EQ(prog.ends, 1);
  EXPECT_FALSE(prog.IsWindowOpen());
}

TEST(CExecProg, AProgramThatEndsAtOnceEndsRunAtTheNextPoll)
{
  CountingExecProg prog({"/bin/true"}, FALSE, 100);
  const auto start = Clock::now();
  ASSERT_EQ(prog.Run(), 1);
  // The end may be noticed only in the second round of Run's loop, after about 2 x 250 ms, hence
  // 1000 and not 250.
  EXPECT_LT(MillisecondsSince(start), 1000);
  EXPECT_EQ(prog.ends, 0); // OnEnd belongs to waiting for the end
  EXPECT_EQ(prog.Run(), 0); // one program per object
}

TEST(OpenProfileDatabase, CallsTheRoutineOfALibraryWhenThereIsOne)
{
  // The result tells only that the routine was called; what the routine itself returns is dropped.
  EXPECT_EQ(CallDocumentRoutine("WinTestLib.dll", "WinTestLib_Add", 7), 1);
  EXPECT_EQ(CallDocumentRoutine("WinTestLib.dll", "NoSuchRoutine", 7), 0);
  EXPECT_EQ(CallDocumentRoutine("NoSuchLibraryOfOstrel.dll", "Nolberg", 7), 0);
  // The installation ships the profile-data library: its routine is called, and it leaves a
  // handle that is no document alone.
  ASSERT_TRUE(std::filesystem::exists(OSTREL_BUILD_ROOT "/lib/libNolberg.so"));
  EXPECT_EQ(OpenProfileDatabase(7), 1);
}
