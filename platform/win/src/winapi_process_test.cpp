/*
 * Runs real programs such as /bin/sh and /bin/sleep through the process functions and checks what
 * a caller sees: exit codes, arguments, error codes and the life of a handle. Short runs go
 * through one helper that starts a program, waits, reads the code and closes the handle; tests of
 * timeouts and early ends hold the handle themselves. Failed calls are judged by the last error,
 * which is read right after the call. The final test covers the error texts and starts no program.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <string>

#include "ostrel_test_support.h"

namespace
{
// A failed start returns 0xDEAD (57005). An exit status has only 8 bits, so this cannot be
// mistaken for a program's own code.
DWORD RunToEnd(std::initializer_list<const char*> args)
{
  std::vector<const char*> argv(args);
  argv.push_back(nullptr);
  PROCESS_INFORMATION pi;
  if (!OstrelCreateProcessA(argv.data(), &pi))
    return 0xDEADu;
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, INFINITE), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 0;
  EXPECT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  return code;
}
}

TEST(CreateProcess, ExitCodeOfAProgramStartedFromAnArgumentVector)
{
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "exit 3"}), 3u);
  EXPECT_EQ(RunToEnd({"/bin/true"}), 0u);
}

TEST(CreateProcess, ArgumentsReachTheProgramUnchanged)
{
  TempFolder dir;
  // The shell takes the argument after the script as "$0", here the output file, and prints the
  // remaining three through "$@", one per line.
  const std::string out = dir / "args.txt";
  // Blanks, quotes and shell characters in an argument stay one argument, never a command.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", "printf '%s\\n' \"$@\" > \"$0\"", out.c_str(), "a b", "it's \"quoted\"",
                      "$(touch pwned); x"}),
            0u);
  EXPECT_EQ(dir.Read("args.txt"), "a b\nit's \"quoted\"\n$(touch pwned); x\n");
  EXPECT_FALSE(std::filesystem::exists("pwned"));
}

TEST(CreateProcess, ProgramNamesWindowsStyle)
{
  EXPECT_EQ(RunToEnd({"\\bin\\sh", "-c", "exit 5"}), 5u); // backslashes are separators
  EXPECT_EQ(RunToEnd({"sh.exe", "-c", "exit 4"}), 4u);    // found along PATH without ".exe"
  EXPECT_EQ(RunToEnd({"/bin/sh.exe", "-c", "exit 6"}), 6u);
}

TEST(CreateProcess, FailuresGiveTheWindowsErrorAndNoHandle)
{
  TempFolder dir;
  dir.Write("plain.txt", "not a program\n");
  // Made executable below, this file passes the permission check, so the failure comes from the
  // start itself.
  dir.Write("garbage", "\x01\x02\x03 no format");
  ::chmod((dir / "garbage").c_str(), 0755);
  struct Case
  {
    std::string program;
    DWORD error;
  } cases[] = {
      {dir / "missing", ERROR_FILE_NOT_FOUND},
      {dir / "no/such/folder/prog", ERROR_FILE_NOT_FOUND},
      {"no-such-program-of-ostrel", ERROR_FILE_NOT_FOUND},
      {dir / "plain.txt", ERROR_ACCESS_DENIED},
      {dir.Path(), ERROR_ACCESS_DENIED},
      {dir / "garbage", ERROR_BAD_EXE_FORMAT},
  };
  for (const Case& c : cases)
  {
    const char* argv[] = {c.program.c_str(), nullptr};
    PROCESS_INFORMATION pi{};
    SetLastError(0);
    EXPECT_FALSE(OstrelCreateProcessA(argv, &pi)) << c.program;
    EXPECT_EQ(GetLastError(), c.error) << c.program;
  }
  // An argument vector without a program name is refused before any search.
  const char* empty[] = {nullptr};
  PROCESS_INFORMATION pi{};
  EXPECT_FALSE(OstrelCreateProcessA(empty, &pi));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
}

TEST(CreateProcess, OpenFilesAreNotInherited)
{
  TempFolder dir;
  // The child closes descriptors from 3 upwards, so the test needs one in that range.
  const int fd = ::open((dir / "held").c_str(), O_CREAT | O_WRONLY, 0644); // no close-on-exec
  ASSERT_GE(fd, 3);
  const std::string test = "test -e /proc/self/fd/" + std::to_string(fd);
  // "test -e" exits with 1 when the path is missing, that is, when the child does not have the
  // descriptor.
  EXPECT_EQ(RunToEnd({"/bin/sh", "-c", test.c_str()}), 1u);
  ::close(fd);
}

TEST(WaitForSingleObject, TimesOutWhileTheProgramRunsThenEndsIt)
{
  const char* argv[] = {"/bin/sleep", "10", nullptr};
  PROCESS_INFORMATION pi;
  ASSERT_TRUE(OstrelCreateProcessA(argv, &pi));
  EXPECT_GT(pi.dwProcessId, 0u);
  EXPECT_EQ(pi.dwThreadId, pi.dwProcessId);
  // A timeout of 0 only asks for the state; 30 ms goes through the polling loop.
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), static_cast<DWORD>(WAIT_TIMEOUT));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 30), static_cast<DWORD>(WAIT_TIMEOUT));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, static_cast<DWORD>(STILL_ACTIVE));
  ASSERT_TRUE(TerminateProcess(pi.hProcess, 7));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), static_cast<DWORD>(WAIT_OBJECT_0));
  // The code given to TerminateProcess is reported, not one derived from the signal, and the
  // refused second call with 8 leaves it alone.
  ASSERT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 7u);
  EXPECT_FALSE(TerminateProcess(pi.hProcess, 8)); // it has ended already
  EXPECT_TRUE(CloseHandle(pi.hProcess));
  // A closed handle is unknown from then on, both to a second close and to a wait.
  EXPECT_FALSE(CloseHandle(pi.hProcess));
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 0), static_cast<DWORD>(WAIT_FAILED));
}

TEST(RequestProcessEnd, EndsTheProgramAsACloseRequestWould)
{
  const char* argv[] = {"/bin/sleep", "10", nullptr};
  PROCESS_INFORMATION pi;
  ASSERT_TRUE(OstrelCreateProcessA(argv, &pi));
  ASSERT_TRUE(OstrelRequestProcessEnd(pi.hProcess));
  // The limit keeps the test from hanging on a program that does not react; sleep normally ends at
  // once.
  EXPECT_EQ(WaitForSingleObject(pi.hProcess, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
  DWORD code = 0;
  ASSERT_TRUE(GetExitCodeProcess(pi.hProcess, &code));
  EXPECT_EQ(code, 128u + 15u); // ended by SIGTERM
  CloseHandle(pi.hProcess);
}

TEST(FormatMessage, SystemTextsOfTheLayersCodes)
{
  char buf[256];
  ASSERT_GT(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, buf, sizeof buf, nullptr), 0u);
  EXPECT_STREQ(buf, "The file was not found.");
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, 987654, 0, buf, sizeof buf, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MR_MID_NOT_FOUND));
  // Five bytes cannot hold the text, and the call fails instead of cutting it short.
  EXPECT_EQ(FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM, nullptr, ERROR_FILE_NOT_FOUND, 0, buf, 5, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(FormatMessageA(0, nullptr, ERROR_FILE_NOT_FOUND, 0, buf, sizeof buf, nullptr), 0u);
}
