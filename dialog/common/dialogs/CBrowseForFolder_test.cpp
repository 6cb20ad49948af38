/*
 * Tests the folder dialog without a user: an installed answerer receives a view of what the dialog
 * would show and returns the choice. The cases follow a choice from the hooks to the returned
 * path, check the answers that must give no path, the limit set by a root folder, and the way from
 * the settings object to the browser. Folders are created below temporary directories.
 */
#include "CBrowseForFolder.h"
#include "CRegSettings.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
// Installs an answerer for the life of the scope and puts the former one back at the end, so no
// test leaves its answerer to the next. Variables captured by reference must be declared before
// the scope, so that they outlive it.
struct FolderAnswerScope
{
  explicit FolderAnswerScope(FolderBrowserAnswerer a) : old(SetFolderBrowserAnswerer(std::move(a))) {}
  ~FolderAnswerScope() { SetFolderBrowserAnswerer(std::move(old)); }
  FolderBrowserAnswerer old;
};

// A browser whose hooks preset the selection and status and see the changes.
class CTestBrowser : public CBrowseForFolder
{
public:
  CTestBrowser(LPCITEMIDLIST pidlRoot, const std::string& preset) : CBrowseForFolder(0, pidlRoot, "Ordner"), m_preset(preset) {}
  ~CTestBrowser() override = default;

  int inits = 0;
  int changes = 0;
  bool refuse = false;

protected:
  void OnInit() override
  {
    ++inits;
    SetStatusText("Ordner wählen");
    SetSelection(m_preset.c_str());
  }
  void OnSelChanged(LPCITEMIDLIST) override
  {
    ++changes;
    // With refuse set, OK is disabled as soon as the selection changes, which makes the dialog
    // reject the folder.
    EnableOK(!refuse);
  }

private:
  std::string m_preset;
};
}

TEST(CBrowseForFolderTest, TheChosenFolderIsThePath)
{
  TempFolder dir;
  std::filesystem::create_directories(dir / "Projekte/Halle");
  // The browser keeps only the pointer, so the list is freed at the end of the test, after the
  // last use of the dialog.
  LPITEMIDLIST root = PathToItemList((dir / "Projekte").c_str());
  ASSERT_NE(root, nullptr);
  CTestBrowser browser(root, dir / "Projekte/Halle");
  FolderBrowserView seen;
  FolderAnswerScope scope([&](HWND, const FolderBrowserView& view) {
    seen = view;
    // Returns the selection that OnInit preset. The path expected below therefore proves that the
    // hook reached the dialog.
    return FolderBrowserAnswer{true, view.selection, false};
  });
  EXPECT_TRUE(browser.SelectFolder());
  EXPECT_EQ(browser.GetFolderPath(), CString((dir / "Projekte/Halle").c_str()));
  EXPECT_EQ(seen.title, "Ordner");
  EXPECT_EQ(seen.statusText, "Ordner wählen");
  EXPECT_EQ(seen.root, dir / "Projekte");
  EXPECT_EQ(browser.inits, 1);
  // One change is expected in all, although the folder is both preset and then chosen.
  EXPECT_EQ(browser.changes, 1);
  // Settings change only while no dialog is shown.
  browser.SetTitle("Anderer Titel");
  EXPECT_EQ(browser.GetTitle(), "Anderer Titel");
  // Id 0 is rejected by the range check; 9999 passes it and fails because there is no such string.
  EXPECT_FALSE(browser.LoadTitle(0));
  EXPECT_FALSE(browser.LoadTitle(9999));
  CoTaskMemFree(root);
}

// Three ways to end without a path: the default answer stands for cancel, "Netzwerk" is marked as
// a virtual folder, and the last folder exists but the hook has disabled OK for it.
TEST(CBrowseForFolderTest, CancelAVirtualFolderOrARefusedFolderGiveNoPath)
{
  CTestBrowser browser(nullptr, "");
  {
    FolderAnswerScope scope([](HWND, const FolderBrowserView&) { return FolderBrowserAnswer{}; });
    EXPECT_FALSE(browser.SelectFolder());
  }
  {
    FolderAnswerScope scope([](HWND, const FolderBrowserView&) { return FolderBrowserAnswer{true, "Netzwerk", true}; });
    EXPECT_FALSE(browser.SelectFolder());
  }
  {
    TempFolder dir;
    browser.refuse = true;
    FolderAnswerScope scope([&](HWND, const FolderBrowserView&) { return FolderBrowserAnswer{true, dir.Path(), false}; });
    EXPECT_FALSE(browser.SelectFolder());
  }
}

TEST(CBrowseForFolderTest, AProjectBrowserIsLimitedToItsRootFolder)
{
  TempFolder dir;
  std::filesystem::create_directories(dir / "Projekte/Halle");
  std::filesystem::create_directories(dir / "Privat");
  FolderBrowserView seen;
  // Captured by reference, so one answerer serves both browsers while the test changes the choice
  // between the calls.
  std::string choice = dir / "Privat";
  FolderAnswerScope scope([&](HWND, const FolderBrowserView& view) {
    seen = view;
    return FolderBrowserAnswer{true, choice, false};
  });
  CProjectBrowser limited("Projekte", (dir / "Projekte").c_str());
  EXPECT_FALSE(limited.SelectFolder());  // outside the root
  EXPECT_EQ(seen.root, dir / "Projekte");
  EXPECT_EQ(seen.flags, static_cast<UINT>(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS));
  choice = dir / "Projekte/Halle";
  EXPECT_TRUE(limited.SelectFolder());
  EXPECT_EQ(limited.GetFolderPath(), CString((dir / "Projekte/Halle").c_str()));
  // Without a root the whole tree is offered.
  CProjectBrowser open("Projekte", "");
  choice = dir / "Privat";
  EXPECT_TRUE(open.SelectFolder());
  EXPECT_EQ(seen.root, "");
  // A root that does not exist says so and offers the whole tree.
  MessageBoxRecorder boxes;
  // The message comes from the constructor, where the root path is converted, so the recorder has
  // to exist before this line.
  CProjectBrowser missing("Projekte", (dir / "fehlt").c_str());
  ASSERT_EQ(boxes.Texts().size(), 1u);
  EXPECT_EQ(boxes.Texts()[0], "Fehler beim Erzeugen der ItemIDList");
}

TEST(CBrowseForFolderTest, TheSettingsAskForTheProjectFolderWithTheBrowser)
{
  TempFolder dir;
  std::filesystem::create_directories(dir / "Projekte");
  std::filesystem::create_directories(dir / "home");
  // The environment is redirected before the settings object is constructed, which keeps the test
  // apart from the user's own settings and folders.
  ScopedEnv registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str());
  ScopedEnv home("HOME", (dir / "home").c_str());
  ScopedEnv ploven("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str());
  ScopedEnv documents("XDG_DOCUMENTS_DIR", (dir / "Dokumente").c_str());
  std::string title;
  FolderAnswerScope scope([&](HWND, const FolderBrowserView& view) {
    title = view.title;
    return FolderBrowserAnswer{true, dir / "Projekte", false};
  });
  CRegSettings settings;
  // Emptied first, so that a folder already held by the settings cannot pass for the one chosen in
  // the dialog.
  settings.ProjectDir.Empty();
  EXPECT_EQ(settings.ChooseProjectDir(), CString((dir / "Projekte").c_str()));
  EXPECT_EQ(title, "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen");
}
