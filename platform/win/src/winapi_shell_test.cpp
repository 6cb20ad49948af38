/*
 * Checks the shell folder lookup and ShellExecuteA against a temporary home directory and a
 * controlled environment. The folder tests set the variables first and then ask through Folder,
 * which compares the status and returns the buffer. The launch tests take both routes: a recorder
 * that captures the request, and the default launcher with a PATH that holds no xdg-open, whose
 * failures are read back from the message log.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "ostrel_test_support.h"

namespace
{
std::string Folder(int csidl, HRESULT expected = S_OK)
{
  // The initial text makes a failing call prove that it empties the buffer: the expected "" could
  // not come from an untouched one.
  char path[MAX_PATH] = "unchanged";
  EXPECT_EQ(SHGetFolderPathA(0, csidl, 0, SHGFP_TYPE_CURRENT, path), expected) << csidl;
  return path;
}
}

TEST(ShellFolders, FollowTheXdgVariablesOfTheUser)
{
  TempFolder home;
  ScopedEnv h("HOME", home.Path().c_str());
  ScopedEnv c("XDG_CONFIG_HOME", (home / "cfg/").c_str());
  ScopedEnv d("XDG_DATA_HOME", (home / "data").c_str());
  ScopedEnv s("XDG_DATA_DIRS", "relative/skipped:/srv/share:/usr/share");
  ScopedEnv docs("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_EQ(Folder(CSIDL_APPDATA), home / "cfg"); // without its trailing '/'
  EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), home / "data");
  EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), "/srv/share");
  EXPECT_EQ(Folder(CSIDL_PROGRAM_FILESX86), "/opt");
  EXPECT_EQ(Folder(CSIDL_PERSONAL), home / "Documents");
  // A recognised number without a folder fails differently from the unknown 0x7F below.
  EXPECT_EQ(Folder(CSIDL_COMMON_DOCUMENTS, E_FAIL), "");
  EXPECT_EQ(Folder(0x7F, E_INVALIDARG), "");
  char buf[PATH_MAX];
  ASSERT_GT(::readlink("/proc/self/exe", buf, sizeof buf), 0);
  EXPECT_EQ(std::string(buf).find(Folder(CSIDL_WINDOWS) + "/"), 0u);
}

TEST(ShellFolders, DefaultsAndTheDocumentsFolderOfXdgUserDirs)
{
  TempFolder home;
  ScopedEnv h("HOME", home.Path().c_str());
  ScopedEnv c("XDG_CONFIG_HOME", nullptr);
  ScopedEnv d("XDG_DATA_HOME", nullptr);
  ScopedEnv s("XDG_DATA_DIRS", nullptr);
  ScopedEnv docs("XDG_DOCUMENTS_DIR", nullptr);
  EXPECT_EQ(Folder(CSIDL_APPDATA), home / ".config");
  EXPECT_EQ(Folder(CSIDL_LOCAL_APPDATA), home / ".local/share");
  EXPECT_EQ(Folder(CSIDL_COMMON_APPDATA), "/usr/local/share");
  std::filesystem::create_directories(home / ".config");
  // The comment line does not start with the key and is skipped; the quotes are stripped before
  // $HOME is replaced.
  home.Write(".config/user-dirs.dirs", "# written by xdg-user-dirs-update\nXDG_DOCUMENTS_DIR=\"$HOME/Dokumente\"\n");
  EXPECT_EQ(Folder(CSIDL_PERSONAL), home / "Dokumente");
  // The plain lookup must not create the folder; only the call with TRUE below does.
  EXPECT_FALSE(std::filesystem::exists(home / "Dokumente"));
  char path[MAX_PATH];
  ASSERT_TRUE(SHGetSpecialFolderPathA(0, path, CSIDL_PERSONAL, TRUE));
  EXPECT_EQ(std::string(path), home / "Dokumente");
  EXPECT_TRUE(std::filesystem::is_directory(home / "Dokumente"));
}

TEST(ShellExecute, ARecorderSeesTheRequestAndNothingIsStarted)
{
  ShellRequestRecorder recorder;
  HINSTANCE r = ShellExecuteA(0, "open", "C:\\dir\\hilfe.pdf", nullptr, nullptr, SW_SHOWNORMAL);
  EXPECT_GT(static_cast<int>(r), 32);
  ASSERT_EQ(recorder.Requests().size(), 1u);
  EXPECT_EQ(recorder.Requests()[0].verb, "open");
  // The backslashes arrive unchanged, since only the default launcher converts them.
  EXPECT_EQ(recorder.Requests()[0].file, "C:\\dir\\hilfe.pdf");
  EXPECT_EQ(recorder.Requests()[0].show, SW_SHOWNORMAL);
}

TEST(ShellExecute, TheMachinesLauncherReportsWhatItCannotOpen)
{
  TempFolder dir;
  dir.Write("doc.pdf", "%PDF-1.4\n");
  ScopedEnv path("PATH", dir.Path().c_str()); // no xdg-open along it
  ClearMessageLog();
  EXPECT_EQ(static_cast<int>(ShellExecuteA(0, "open", (dir / "missing.pdf").c_str(), nullptr, nullptr, 1)),
            SE_ERR_FNF);
  EXPECT_EQ(static_cast<int>(ShellExecuteA(0, "open", (dir / "doc.pdf").c_str(), nullptr, nullptr, 1)),
            SE_ERR_NOASSOC);
  // The relative name is found through the directory argument, so the refusal comes from the
  // parameters "/p".
  EXPECT_EQ(static_cast<int>(ShellExecuteA(0, "open", "doc.pdf", "/p", dir.Path().c_str(), 1)), SE_ERR_NOASSOC);
  EXPECT_EQ(static_cast<int>(ShellExecuteA(0, "open", "", nullptr, nullptr, 1)), SE_ERR_FNF);
  const auto lines = GetMessageLogLines();
  // Four calls leave three lines because an empty file name returns before anything is logged.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_NE(lines[0].find("missing.pdf"), std::string::npos);
  EXPECT_NE(lines[1].find("xdg-open is not installed"), std::string::npos);
}
