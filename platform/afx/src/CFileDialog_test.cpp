#include "afxdlgs.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// A dialog answerer that chooses a file (or cancels when the name is empty).
class ChooseScope {
 public:
  explicit ChooseScope(std::vector<std::string> names)
      : m_old(AfxSetDialogAnswerer([this](CDialog& d) -> INT_PTR {
          auto* f = dynamic_cast<CFileDialog*>(&d);
          if (!f) return IDCANCEL;
          dialogs.push_back(f);
          for (const std::string& n : m_names) {
            if (n.empty()) return IDCANCEL;
            if (f->ChooseFile(n.c_str())) return IDOK;
          }
          return IDCANCEL;
        })),
        m_names(std::move(names)) {}
  ~ChooseScope() { AfxSetDialogAnswerer(std::move(m_old)); }
  std::vector<CFileDialog*> dialogs;

 private:
  AfxDialogAnswerer m_old;
  std::vector<std::string> m_names;
};

// Records the hooks the selection calls and refuses a chosen name when told to.
class CHookedDialog : public CFileDialog {
 public:
  CHookedDialog() : CFileDialog(TRUE, "ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, "Vorlagen|*.ttp||") {}
  std::vector<std::string> changes;
  int oks = 0;
  CString refuse;

 protected:
  void OnFileNameChange() override { changes.emplace_back(GetPathName()); }
  BOOL OnFileNameOK() override {
    ++oks;
    return GetFileName() == refuse;
  }
};

}  // namespace

TEST(FileDialog, FiltersAndNameParts) {
  CFileDialog dlg(TRUE, "bas", nullptr, OFN_HIDEREADONLY, "Visual BasicScript Dateien|*.bas;*.vbs|Alle|*.*||");
  ASSERT_EQ(dlg.GetFilterCount(), 2);
  CString d, p;
  ASSERT_TRUE(dlg.GetFilter(0, d, p));
  EXPECT_EQ(d, "Visual BasicScript Dateien");
  EXPECT_EQ(p, "*.bas;*.vbs");
  ASSERT_TRUE(dlg.GetFilter(1, d, p));
  EXPECT_EQ(p, "*.*");
  EXPECT_FALSE(dlg.GetFilter(2, d, p));
  EXPECT_FALSE(dlg.GetFilter(-1, d, p));
  // the zero-separated form of the system structure
  ASSERT_NE(dlg.m_ofn.lpstrFilter, nullptr);
  EXPECT_STREQ(dlg.m_ofn.lpstrFilter, "Visual BasicScript Dateien");
  EXPECT_STREQ(dlg.m_ofn.lpstrFilter + 27, "*.bas;*.vbs");
  EXPECT_TRUE(dlg.m_ofn.Flags & OFN_HIDEREADONLY);
  EXPECT_TRUE(dlg.m_ofn.Flags & OFN_FILEMUSTEXIST);

  dlg.SelectFile("/daten/Makros/VBScriptUSER");
  EXPECT_EQ(dlg.GetPathName(), "/daten/Makros/VBScriptUSER.bas");  // the default extension added
  EXPECT_EQ(dlg.GetFileName(), "VBScriptUSER.bas");
  EXPECT_EQ(dlg.GetFileTitle(), "VBScriptUSER");
  EXPECT_EQ(dlg.GetFileExt(), "bas");
  EXPECT_EQ(dlg.GetFolderPath(), "/daten/Makros");
  dlg.SelectFile("C:\\alt\\makro.vbs");
  EXPECT_EQ(dlg.GetFileName(), "makro.vbs");
  EXPECT_EQ(dlg.GetFolderPath(), "C:\\alt");

  // no filter, no extension: nothing to add or list
  CFileDialog bare(FALSE);
  EXPECT_EQ(bare.GetFilterCount(), 0);
  EXPECT_EQ(bare.m_ofn.lpstrFilter, nullptr);
  bare.SelectFile("/x/datei");
  EXPECT_EQ(bare.GetPathName(), "/x/datei");
}

TEST(FileDialog, ModalRunChoosesOrCancels) {
  TempFolder dir;
  dir.Write("tabelle.ttp", "x");
  {
    ChooseScope scope({"tabelle"});
    CHookedDialog dlg;
    dlg.m_ofn.lpstrInitialDir = dir.Path().c_str();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetPathName(), CString((dir / "tabelle.ttp").c_str()));
    EXPECT_STREQ(dlg.m_ofn.lpstrFile, (dir / "tabelle.ttp").c_str());
    ASSERT_EQ(dlg.changes.size(), 1u);
    EXPECT_EQ(dlg.oks, 1);
  }
  {
    ChooseScope scope({""});
    CHookedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
    EXPECT_EQ(dlg.oks, 0);
  }
  {
    // without an answerer the run ends as Cancel
    CHookedDialog dlg;
    EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  }
}

TEST(FileDialog, OwnChecksAndRefusalKeepTheDialogOpen) {
  TempFolder dir;
  dir.Write("a.ttp", "x");
  dir.Write("b.ttp", "x");
  {
    // a missing file to open is reported and not taken; a refused one is not taken either
    MessageBoxRecorder boxes;
    ChooseScope scope({"fehlt", "a", "b"});
    CHookedDialog dlg;
    dlg.refuse = "a.ttp";
    dlg.m_ofn.lpstrInitialDir = dir.Path().c_str();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "b.ttp");
    EXPECT_EQ(dlg.oks, 2);  // a and b reached the hook, the missing file did not
    ASSERT_EQ(boxes.Texts().size(), 1u);
    EXPECT_NE(boxes.Texts()[0].find("fehlt.ttp"), std::string::npos);
  }
  {
    // saving over a file asks; "no" keeps the dialog open, "yes" takes it
    MessageBoxRecorder boxes({IDNO, IDYES});
    ChooseScope scope({"a", "a"});
    CFileDialog dlg(FALSE, "ttp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, "V|*.ttp||");
    dlg.m_ofn.lpstrInitialDir = dir.Path().c_str();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(boxes.Calls().size(), 2u);
  }
  {
    // a new file to save needs no question
    MessageBoxRecorder boxes;
    ChooseScope scope({"neu"});
    CFileDialog dlg(FALSE, "ttp", nullptr, OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT | OFN_NOCHANGEDIR, "V|*.ttp||");
    dlg.m_ofn.lpstrInitialDir = dir.Path().c_str();
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(dlg.GetFileName(), "neu.ttp");
    EXPECT_TRUE(boxes.Calls().empty());
  }
}

TEST(FileDialog, ChoiceMovesTheCurrentFolderUnlessTold) {
  ScopedCurrentFolder cwd;
  TempFolder other;
  other.Write("d.vkx", "x");
  {
    ChooseScope scope({other / "d.vkx"});
    CFileDialog dlg(TRUE, "vkx", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, "P|*.vkx||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::filesystem::current_path(), std::filesystem::path(cwd.Path()));
  }
  {
    ChooseScope scope({other / "d.vkx"});
    CFileDialog dlg(TRUE, "vkx", nullptr, OFN_HIDEREADONLY, "P|*.vkx||");
    ASSERT_EQ(dlg.DoModal(), IDOK);
    EXPECT_EQ(std::filesystem::canonical(std::filesystem::current_path()),
              std::filesystem::canonical(other.Path()));
  }
}
