/*
 * Drives the folder dialog from both sides: an answerer plays the user, and a recording callback
 * plays the calling program. Each browse call runs to its end without waiting, so the tests can
 * compare the returned item, the view the user saw and the messages the callback heard. Folders
 * are created on disk because the dialog checks that a chosen one exists.
 */
#include "shlobj.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

namespace {
// Installs an answerer for one block and puts the former one back at the end, even when an
// assertion leaves the test early. The answerer is shared by the whole process, so scopes must end
// in reverse order.
struct AnswererScope {
  explicit AnswererScope(FolderBrowserAnswerer a) { old = SetFolderBrowserAnswerer(std::move(a)); }
  ~AnswererScope() { SetFolderBrowserAnswerer(std::move(old)); }
  FolderBrowserAnswerer old;
};

// A callback that records what it hears and presets the selection and status text.
struct CallbackLog {
  std::vector<UINT> messages;
  std::string preset;
  bool disableOk = false;
};

int CALLBACK Callback(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData) {
  // The pointer is the one that Info stored in lParam; the dialog hands it through unchanged.
  CallbackLog* log = reinterpret_cast<CallbackLog*>(lpData);
  log->messages.push_back(uMsg);
  if (uMsg == BFFM_INITIALIZED) {
    ::SendMessageA(hwnd, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>("Bitte wählen"));
    // Passing TRUE marks the argument as a path; with 0 it would be taken for an item.
    if (!log->preset.empty()) ::SendMessageA(hwnd, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(log->preset.c_str()));
  }
  // The dialog reads the OK state right after this message, so disabling it here turns the choice
  // into a cancel.
  if (uMsg == BFFM_SELCHANGED && log->disableOk) ::SendMessageA(hwnd, BFFM_ENABLEOK, 0, FALSE);
  (void)lParam;
  return 0;
}

// The structure keeps plain pointers to log and name, so both must outlive the browse call.
BROWSEINFOA Info(CallbackLog& log, char* name, LPCITEMIDLIST root = nullptr) {
  BROWSEINFOA bi{};
  bi.pidlRoot = root;
  bi.pszDisplayName = name;
  bi.lpszTitle = "Projektverzeichnis";
  bi.ulFlags = BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT;
  bi.lpfn = Callback;
  bi.lParam = reinterpret_cast<LPARAM>(&log);
  return bi;
}
}  // namespace

TEST(FolderBrowserTest, TheUserChoosesAFolderBelowTheRoot) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "Projekte/Haus A");
  LPITEMIDLIST root = ILCreateFromPathA((folder / "Projekte").c_str());
  ASSERT_NE(root, nullptr);
  CallbackLog log;
  log.preset = folder / "Projekte/Haus A";
  FolderBrowserView seen;
  AnswererScope scope([&](HWND, const FolderBrowserView& view) {
    // The view is a temporary of the call, so it is copied for the checks after the dialog has
    // closed.
    seen = view;
    // The backslash is deliberate: the item must come back with '/' separators.
    return FolderBrowserAnswer{true, folder / "Projekte\\Haus A", false};
  });
  char name[MAX_PATH] = "";
  BROWSEINFOA bi = Info(log, name, root);
  LPITEMIDLIST item = SHBrowseForFolderA(&bi);
  ASSERT_NE(item, nullptr);
  char path[MAX_PATH] = "";
  EXPECT_TRUE(SHGetPathFromIDListA(item, path));
  EXPECT_EQ(std::string(path), folder / "Projekte/Haus A");
  EXPECT_STREQ(name, "Haus A");
  EXPECT_EQ(seen.title, "Projektverzeichnis");
  EXPECT_EQ(seen.root, folder / "Projekte");
  // The callback's preset replaced the root as selection before the user was asked.
  EXPECT_EQ(seen.selection, folder / "Projekte/Haus A");
  EXPECT_EQ(seen.statusText, "Bitte wählen");
  // Both the number and the order of the messages are compared.
  EXPECT_EQ(log.messages, (std::vector<UINT>{BFFM_INITIALIZED, BFFM_SELCHANGED}));
  CoTaskMemFree(item);
  ILFree(root);
}

TEST(FolderBrowserTest, FoldersOutsideTheRootMissingFoldersAndCancelGiveNothing) {
  TempFolder folder;
  std::filesystem::create_directories(folder / "Projekte");
  std::filesystem::create_directories(folder / "Andere");
  LPITEMIDLIST root = ILCreateFromPathA((folder / "Projekte").c_str());
  CallbackLog log;
  char name[MAX_PATH] = "";
  BROWSEINFOA bi = Info(log, name, root);
  // The answers are an existing folder outside the root, a missing one inside it, and a cancel.
  // The first two fail the dialog's own check even though the user chose them.
  for (const FolderBrowserAnswer& answer : {FolderBrowserAnswer{true, folder / "Andere", false},
                                            FolderBrowserAnswer{true, folder / "Projekte/fehlt", false},
                                            FolderBrowserAnswer{false, "", false}}) {
    AnswererScope scope([&](HWND, const FolderBrowserView&) { return answer; });
    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr) << answer.path;
  }
  {
    // Without anybody to choose, the dialog is cancelled.
    AnswererScope scope({});
    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);
  }
  {
    log.disableOk = true;
    // The root itself is a valid choice, so only the disabled OK button can make this call return
    // null.
    AnswererScope scope([&](HWND, const FolderBrowserView&) { return FolderBrowserAnswer{true, folder / "Projekte", false}; });
    EXPECT_EQ(SHBrowseForFolderA(&bi), nullptr);
  }
  ILFree(root);
  EXPECT_EQ(ILCreateFromPathA((folder / "fehlt").c_str()), nullptr);
}

TEST(FolderBrowserTest, AVirtualFolderHasNoPath) {
  CallbackLog log;
  char name[MAX_PATH] = "";
  BROWSEINFOA bi = Info(log, name);
  // A virtual name is taken over without looking at the disk, so "Netzwerk" need not exist as a
  // folder.
  AnswererScope scope([&](HWND, const FolderBrowserView&) { return FolderBrowserAnswer{true, "Netzwerk", true}; });
  LPITEMIDLIST item = SHBrowseForFolderA(&bi);
  ASSERT_NE(item, nullptr);
  // The initial "x" shows that the failing call empties the buffer.
  char path[MAX_PATH] = "x";
  EXPECT_FALSE(SHGetPathFromIDListA(item, path));
  EXPECT_STREQ(path, "");
  EXPECT_STREQ(name, "Netzwerk");
  CoTaskMemFree(item);
}
