/*
 * Checks the Windows module calls on a Unix system: loading a library by several spellings of its
 * name, finding routines, counting references and reporting paths and errors. Tests that run in
 * one process share the loaded modules, the load counter, the last error, the error mode and the
 * message log. So each handle taken is freed again, the error mode is put back, and counts are
 * compared with a starting value. Where a last error or log line is to be proved, it is mostly
 * cleared just before the call.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <climits>
#include <cstdlib>
#include <fstream>
#include <ostream>
#include <string>
#include <unistd.h>

namespace
{
using AddFn = int (*)(int, int);
using UnaryFn = int (*)(int);
using ValueFn = int (*)();

// Resolves symbolic links, so that two spellings of one file compare equal. A path that cannot be
// resolved comes back unchanged.
std::string Real(const std::string& path)
{
  char buf[PATH_MAX];
  return ::realpath(path.c_str(), buf) ? buf : path;
}

std::string TestLibPath()
{
  return Real(OSTREL_BUILD_ROOT "/lib/libWinTestLib.so");
}

// The returned length excludes the terminator, so it sizes the string directly; a length of 0, the
// failure result, becomes an empty string.
std::string FileNameOf(HMODULE h)
{
  char buf[PATH_MAX];
  const DWORD n = GetModuleFileNameA(h, buf, sizeof buf);
  return n ? std::string(buf, n) : std::string();
}

// Searches the whole log by substring, so callers clear the log first or an older line could
// match.
bool LogMentions(const std::string& what)
{
  for (const std::string& line : GetMessageLogLines())
    if (line.find(what) != std::string::npos)
      return true;
  return false;
}
}

// A name to load the test library by; one under the build root is held relative to it, so that
// the test's name does not hold the checkout's path.
struct LibraryName
{
  // Not owned: it must outlive the parameter, as the string literals below do.
  const char* text;
  bool bUnderBuild = false;

  // The two parts are joined without a separator, so a text under the build root must begin with
  // its own slash or backslash.
  std::string Path() const { return bUnderBuild ? std::string(OSTREL_BUILD_ROOT) + text : std::string(text); }
};

void PrintTo(const LibraryName& n, std::ostream* os) { *os << (n.bUnderBuild ? "BUILD" : "") << n.text; }

class LoadLibraryByName : public ::testing::TestWithParam<LibraryName>
{
};

TEST_P(LoadLibraryByName, LoadsTheTestLibraryAndCallsByNameAndOrdinal)
{
  const std::string name = GetParam().Path();
  const HMODULE h = LoadLibraryA(name.c_str());
  ASSERT_NE(h, 0u) << name;
  // Whatever spelling was asked for, the module must report the one resolved file.
  EXPECT_EQ(FileNameOf(h), TestLibPath());

  auto add = reinterpret_cast<AddFn>(GetProcAddress(h, "WinTestLib_Add"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(2, 3), 5);

  // The ordinal travels in the pointer value itself, so this argument must not be read as a
  // string.
  auto third = reinterpret_cast<UnaryFn>(GetProcAddress(h, MAKEINTRESOURCEA(3)));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third(7), 21);

  EXPECT_TRUE(FreeLibrary(h));
}

// The names vary the extension, the "lib" prefix, the letter case, the folder and the slash
// direction; all must lead to libWinTestLib.so.
INSTANTIATE_TEST_SUITE_P(Names, LoadLibraryByName,
                         ::testing::Values(LibraryName{"WinTestLib.dll"}, LibraryName{"WinTestLib"},
                                           LibraryName{"libWinTestLib.so"}, LibraryName{"wintestlib.DLL"},
                                           LibraryName{"WINTESTLIB"}, LibraryName{"/lib/libWinTestLib.so", true},
                                           LibraryName{"/lib/WinTestLib.dll", true},
                                           LibraryName{"\\lib\\WinTestLib.dll", true}));

// The loader's counter: every successful LoadLibraryA of a library counts, under whichever of
// its names; a failed one does not.
TEST(LoadLibrary, CountsEveryLoadOfALibraryUnderAnyOfItsNames)
{
  // Earlier tests may already have loaded the library, so only the difference from this value is
  // checked.
  const int before = OstrelLoadLibraryCount("WinTestLib.dll");
  const HMODULE a = LoadLibraryA("WinTestLib.dll");
  const HMODULE b = LoadLibraryA(OSTREL_BUILD_ROOT "/lib/libWinTestLib.so");
  ASSERT_NE(a, 0u);
  ASSERT_NE(b, 0u);
  EXPECT_EQ(OstrelLoadLibraryCount("wintestlib"), before + 2);
  FreeLibrary(b);
  FreeLibrary(a);
  EXPECT_EQ(OstrelLoadLibraryCount("WinTestLib.dll"), before + 2);  // freeing does not count

  // Keeps the expected failure out of the message log; the call returns the previous mode, which
  // is restored below.
  const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
  EXPECT_EQ(LoadLibraryA("NoSuchLibrary.dll"), 0u);
  SetErrorMode(old);
  EXPECT_EQ(OstrelLoadLibraryCount("NoSuchLibrary.dll"), 0);
  EXPECT_EQ(OstrelLoadLibraryCount(nullptr), 0);
}

TEST(LoadLibrary, MissingLibraryFailsWithModNotFoundAndALogLine)
{
  for (const char* name : {"NoSuchLibrary.dll", "/nonexistent/folder/Korvel.dll", "libnosuch.so.7"})
  {
    // Clearing both in each round keeps the result of one name from satisfying the checks of the
    // next.
    ClearMessageLog();
    SetLastError(0);
    EXPECT_EQ(LoadLibraryA(name), 0u) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND)) << name;
    EXPECT_TRUE(LogMentions(name)) << name;
  }
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA(nullptr), 0u);
  EXPECT_EQ(LoadLibraryA(""), 0u);
}

// With SEM_FAILCRITICALERRORS the loader reports nothing: the failure is in the result alone.
TEST(LoadLibrary, FailCriticalErrorsModeLoadsWithoutALogLine)
{
  const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
  EXPECT_EQ(GetErrorMode(), static_cast<UINT>(SEM_FAILCRITICALERRORS));
  ClearMessageLog();
  SetLastError(0);
  EXPECT_EQ(LoadLibraryA("NoSuchLibrary.dll"), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_TRUE(GetMessageLogLines().empty());
  // The mode silences failures only; a library that exists must still load.
  const HMODULE h = LoadLibraryA("WinTestLib.dll");
  EXPECT_NE(h, 0u);
  if (h)
    FreeLibrary(h);
  SetErrorMode(old);
  EXPECT_EQ(GetErrorMode(), old);
}

TEST(LoadLibrary, AFileThatIsNoLibraryFailsWithoutHarm)
{
  // Must be a writable array, because mkdtemp replaces the X characters in place.
  char dir[] = "/tmp/win_test_XXXXXX";
  ASSERT_NE(::mkdtemp(dir), nullptr);
  const std::string path = std::string(dir) + "/libBroken.so";
  // The temporary stream closes at the end of this statement, so the text is in the file before
  // the load is tried.
  std::ofstream(path) << "not a shared object\n";
  ClearMessageLog();
  // Asking for Broken.dll must lead to libBroken.so, and a file that is there but cannot be loaded
  // gives the same error as a missing one.
  EXPECT_EQ(LoadLibraryA((std::string(dir) + "/Broken.dll").c_str()), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_MOD_NOT_FOUND));
  EXPECT_TRUE(LogMentions("Broken.dll"));
  ::unlink(path.c_str());
  ::rmdir(dir);
}

TEST(GetProcAddress, MissingRoutineAndMissingOrdinalFailWithProcNotFound)
{
  const HMODULE h = LoadLibraryA("WinTestLib.dll");
  ASSERT_NE(h, 0u);
  // The casts give the list one element type. Two entries are ordinals, so the name is not
  // streamed into the failure text: printing it would read memory at address 4 or 0.
  for (LPCSTR name : {static_cast<LPCSTR>("NoSuchRoutine"), static_cast<LPCSTR>(MAKEINTRESOURCEA(4)),
                      static_cast<LPCSTR>(MAKEINTRESOURCEA(0))})
  {
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(h, name), nullptr);
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND));
  }
  FreeLibrary(h);
}

// A plain dlsym search on a library handle also covers its dependencies, while Windows looks only
// at the library's own exports. This test pins the Windows behaviour.
TEST(GetProcAddress, SymbolsOfDependenciesAreNotFoundThroughTheDependentLibrary)
{
  const HMODULE lib = LoadLibraryA("WinTestLib.dll");
  ASSERT_NE(lib, 0u);
  // The library itself reaches its dependency ...
  auto depValue = reinterpret_cast<ValueFn>(GetProcAddress(lib, "WinTestLib_DepValue"));
  ASSERT_NE(depValue, nullptr);
  EXPECT_EQ(depValue(), 42);
  // ... but neither the dependency's symbol nor the C library's are the library's own.
  for (const char* foreign : {"WinTestDep_Value", "printf", "LoadLibraryA"})
  {
    SetLastError(0);
    EXPECT_EQ(GetProcAddress(lib, foreign), nullptr) << foreign;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_PROC_NOT_FOUND)) << foreign;
  }
  // Through its own library the dependency's symbol is found.
  const HMODULE dep = LoadLibraryA("WinTestDep.dll");
  ASSERT_NE(dep, 0u);
  auto value = reinterpret_cast<ValueFn>(GetProcAddress(dep, "WinTestDep_Value"));
  ASSERT_NE(value, nullptr);
  EXPECT_EQ(value(), 42);
  FreeLibrary(dep);
  FreeLibrary(lib);
}

// Follows the reference count: two loads make 2, the first free leaves 1 and the routine still
// works, the second leaves 0 and the handle dies. It needs a library that nothing else in the
// process still holds.
TEST(LoadLibrary, LoadingTwiceGivesOneCountedHandle)
{
  const HMODULE first = LoadLibraryA("WinTestLib.dll");
  const HMODULE second = LoadLibraryA(TestLibPath().c_str());
  ASSERT_NE(first, 0u);
  EXPECT_EQ(first, second);
  // Takes no reference: the two frees below are enough to unload the library.
  EXPECT_EQ(GetModuleHandleA("WinTestLib.dll"), first);

  EXPECT_TRUE(FreeLibrary(first));
  auto add = reinterpret_cast<AddFn>(GetProcAddress(second, "WinTestLib_Add"));
  ASSERT_NE(add, nullptr);
  EXPECT_EQ(add(1, 1), 2);

  EXPECT_TRUE(FreeLibrary(second));
  // The handle is gone with the last reference.
  EXPECT_EQ(GetProcAddress(second, "WinTestLib_Add"), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
  EXPECT_FALSE(FreeLibrary(second));
  EXPECT_EQ(GetModuleFileNameA(second, nullptr, 0), 0u);
  EXPECT_EQ(GetModuleHandleA("WinTestLib.dll"), 0u);
}

TEST(GetModuleHandle, FindsTheProgramAndLinkedLibrariesWithoutLoading)
{
  const HMODULE program = GetModuleHandleA(nullptr);
  ASSERT_NE(program, 0u);
  EXPECT_EQ(FileNameOf(program), FileNameOf(0));

  // This library is linked into the program, so it is found without a load, and there is nothing
  // to free.
  const HMODULE win = GetModuleHandleA("win.dll");
  ASSERT_NE(win, 0u);
  EXPECT_EQ(FileNameOf(win), OstrelLibraryFolder() + "/libwin.so");
  EXPECT_NE(GetProcAddress(win, "LoadLibraryA"), nullptr);

  EXPECT_EQ(GetModuleHandleA("NoSuchLibrary.dll"), 0u);
}

TEST(GetModuleFileName, GivesTheProgramWithWindowsTruncation)
{
  char exe[PATH_MAX];
  // readlink writes no terminator, so the string is built from the returned length.
  const ssize_t len = ::readlink("/proc/self/exe", exe, sizeof exe - 1);
  ASSERT_GT(len, 0);
  const std::string program(exe, static_cast<std::size_t>(len));
  EXPECT_EQ(FileNameOf(0), program);
  EXPECT_EQ(OstrelLibraryFolder(), Real(OSTREL_BUILD_ROOT "/lib"));

  const auto n = static_cast<DWORD>(program.size());
  // The filler and the spare bytes make a missing terminator visible, as the compared string would
  // then run on into x characters.
  std::string buf(program.size() + 8, 'x');
  // Exactly fits with its terminator.
  EXPECT_EQ(GetModuleFileNameA(0, buf.data(), n + 1), n);
  EXPECT_EQ(std::string(buf.c_str()), program);
  // One short: cut, terminated, the buffer size returned, ERROR_INSUFFICIENT_BUFFER.
  SetLastError(0);
  // For a path of 20 characters, a buffer of 20 receives 19 and the terminator, yet the call
  // returns 20.
  EXPECT_EQ(GetModuleFileNameA(0, buf.data(), n), n);
  EXPECT_EQ(std::string(buf.c_str()), program.substr(0, n - 1));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  EXPECT_EQ(GetModuleFileNameA(0, buf.data(), 0), 0u);
}
