/*
 * Checks the settings object against throw-away state. The first fixture redirects the registry,
 * the report generator's settings and the home folder to a temporary folder, and its helpers read
 * and write stored values with CRegistry and PLOVEN_23 directly, so the object's own accessors are
 * compared with what is really stored. Values the constructor should pick up have to be stored
 * before the object is made, whereas the typed accessors look into the registry at each call. The
 * second fixture lays out a small installation and runs a separate program in it, then compares
 * that program's output and the files it leaves behind.
 */
#include "CRegSettings.h"

#include <kindra.h>

#include <gtest/gtest.h>

#include <ploven.h>
#include <trelm.h>

#include <filesystem>
#include <regex>
#include <string>

#include <sys/stat.h>

#include "CExecProg.h"
#include "CRegistry.h"
#include "ostrel_test_support.h"
#include "toolbox_folders.h"

namespace
{
const char kLauncher[] = "software\\Ostrel\\Quillet";
// Also the expected default of BaseKey, so a typed read with the empty section finds what the
// helpers store under this key.
const char kHost[] = "software\\Ostrel\\Brevanix";

// Every test on a private registry, report-generator settings file and home folder.
class Settings : public ::testing::Test
{
protected:
  Settings()
      : registry("OSTREL_REGISTRY", (dir / "registry.xml").c_str()),
        ploven("PLOVEN_SETTINGS", (dir / "ploven.ini").c_str()), home("HOME", (dir / "home").c_str()),
        documents("XDG_DOCUMENTS_DIR", nullptr), config("XDG_CONFIG_HOME", nullptr)
  {
    // Only home itself is made. ChoosingTheProjectFolder relies on home/Documents not being there
    // yet, because it checks that the call creates it.
    std::filesystem::create_directories(dir / "home");
  }

  static bool KeyExists(HKEY root, const char* key)
  {
    CRegistry reg;
    return reg.Connect(root) && reg.Open(key, KEY_READ);
  }
  static CString Text(HKEY root, const char* key, const char* name)
  {
    CRegistry reg;
    CString value = "<none>";
    // The marker is set again after a failed read, so the result does not depend on what
    // GetStringValue leaves in value.
    if (reg.Connect(root) && reg.Open(key, KEY_READ) && !reg.GetStringValue(name, value))
      value = "<none>";
    return value;
  }
  // Returns void because ASSERT_TRUE needs that. A failure ends only this helper, and the calling
  // test runs on without the value. Create serves for an existing key too: several calls on one
  // key keep the earlier values.
  static void SetText(HKEY root, const char* key, const char* name, const char* value)
  {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(root) && reg.Create(key) && reg.SetStringValue(name, value));
  }
  static void SetDWord(const char* key, const char* name, DWORD value)
  {
    CRegistry reg;
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER) && reg.Create(key) && reg.SetDoubleWordValue(name, value));
  }
  // 0xDEAD stands for a key or value that cannot be read; tests that expect nothing to be stored
  // compare with it, so it must not be used as a stored number.
  static DWORD DWordOf(const char* key, const char* name)
  {
    CRegistry reg;
    DWORD v = 0xDEAD;
    if (!(reg.Connect(HKEY_CURRENT_USER) && reg.Open(key, KEY_READ) && reg.GetDoubleWordValue(name, v)))
      v = 0xDEAD;
    return v;
  }
  static CString Report(const char* key)
  {
    // The marker stays in the buffer if the call writes nothing. The command is the verb and the
    // key in one text, for example "gets/Customer2".
    char buffer[512] = "<none>";
    PLOVEN_23((std::string("gets/") + key).c_str(), buffer, sizeof buffer);
    return buffer;
  }
  static void SetReport(const char* key, const char* value)
  {
    // The parameter that receives the text in Report carries the text to store here, hence a
    // writable copy instead of the constant argument.
    std::string v = value;
    PLOVEN_23((std::string("sets/") + key).c_str(), v.data(), 0);
  }

  // dir has to stay the first member: the ScopedEnv members below take their paths from it while
  // they are constructed, and members are destroyed in reverse order, so the folder outlives them.
  TempFolder dir;
  ScopedEnv registry, ploven, home, documents, config;
};
}

TEST_F(Settings, DefaultsOnAnEmptyRegistry)
{
  CRegSettings s;
  EXPECT_EQ(s.BaseKey, kHost);
  EXPECT_EQ(s.ProjectDir, "C:");
  EXPECT_EQ(s.DocAppender, GetProgramDir() + "/sorbel.exe");
  // With nothing stored in the report generator, the program that shows reports falls back to the
  // same program as DocAppender.
  EXPECT_EQ(s.Lister, s.DocAppender);
  EXPECT_EQ(s.Vorlage, GetCommonDataDir() + "/Standard Vorlage.rtf");
  for (const CString* line : {&s.Customer0, &s.Customer1, &s.Customer2, &s.Customer3, &s.Customer4})
    EXPECT_EQ(*line, "");
  EXPECT_EQ(s.LastProject2005, "");
  EXPECT_EQ(s.Name, "unbekannt");
  EXPECT_EQ(s.usermatdoc, KINDRA_GetUserPath());   // the material database's user file
  EXPECT_EQ(s.defaultNorm, "DIN");
  EXPECT_EQ(s.projectLRU.GetSize(), 0);
  // The bitwise OR is 0 only if all four coordinates are 0, so one check covers them.
  EXPECT_EQ(s.mainWinRectX1 | s.mainWinRectY1 | s.mainWinRectX2 | s.mainWinRectY2, 0);
  EXPECT_EQ(s.mainSplitterPos, 200);
  EXPECT_EQ(s.leftSplitterPos, 540);
  EXPECT_EQ(s.leftTopSplitterPos, 210);
  EXPECT_EQ(s.dispFlags, 127);
  EXPECT_EQ(s.animFlag, 0);
  EXPECT_EQ(s.posListCol, 31);
  EXPECT_EQ(s.CreatePosWithVText, 0);
  EXPECT_FALSE(s.bSaveSettings);
  EXPECT_TRUE(s.bShowInfoScreen);
  // A descriptor in the installation the tests run from can supply another version, so the
  // built-in 2.42 is checked only where that file does not exist.
  if (!std::filesystem::exists((GetInstallRootDir() + "/pi/Halvorn.pi").GetString()))
  {
    EXPECT_EQ(s.progVersion, 2.42);
  }
  // Both keys are made, empty but for the splitter orientation written as the text 0.
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kLauncher));
  EXPECT_TRUE(KeyExists(HKEY_CURRENT_USER, kHost));
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "bLeftSplitterVertical"), "0");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "ProjectDir"), "<none>");
}

TEST_F(Settings, StoredValuesReplaceTheDefaults)
{
  SetText(HKEY_CURRENT_USER, kLauncher, "ProjectDir", "/home/ing/Projekte");
  SetText(HKEY_CURRENT_USER, kLauncher, "Name", "Jörg Müller");
  SetText(HKEY_CURRENT_USER, kLauncher, "usermatdoc", "eigene.material.dat");
  SetText(HKEY_CURRENT_USER, kLauncher, "defaultNorm", "EC");
  SetDWord(kLauncher, "CreatePosWithVText", 1);
  SetDWord(kHost, "dispFlags", 3);
  SetDWord(kHost, "mainWinRectX2", 1280);
  SetDWord(kHost, "mainSplitterPos", 300);
  SetDWord(kHost, "leftTopSplitterPos", 111);
  SetDWord(kHost, "posListCol", 7);
  // This flag is kept as a text, unlike the numbers above, which are DWORDs. Save writes it back
  // in the same form.
  SetText(HKEY_CURRENT_USER, kHost, "bShowInfoScreen", "0");
  {
    // The list is stored newest first, and its order must survive loading: "/p/b.vkx" is expected
    // at index 0.
    CRegistry reg;
    CStringArray lru;
    lru.Add("/p/b.vkx");
    lru.Add("/p/a.vkx");
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER) && reg.Open(kHost) && reg.SetStringArrayValue("projectLRU", lru));
  }
  CRegSettings s;
  EXPECT_EQ(s.ProjectDir, "/home/ing/Projekte");
  EXPECT_EQ(s.Name, "Jörg Müller");
  EXPECT_EQ(s.usermatdoc, "eigene.material.dat");
  EXPECT_EQ(s.defaultNorm, "EC");
  EXPECT_EQ(s.CreatePosWithVText, 1);
  EXPECT_EQ(s.dispFlags, 3);
  EXPECT_EQ(s.mainWinRectX2, 1280);
  EXPECT_EQ(s.mainSplitterPos, 300);
  EXPECT_EQ(s.leftTopSplitterPos, 111);
  EXPECT_EQ(s.posListCol, 7);
  EXPECT_FALSE(s.bShowInfoScreen);
  ASSERT_EQ(s.projectLRU.GetSize(), 2);
  EXPECT_EQ(s.projectLRU[0], "/p/b.vkx");
  // The stored leftTopSplitterPos of 111 keeps the constructor from resetting the splitters and so
  // from writing the orientation. On the empty registry of the defaults test the same value reads
  // "0".
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "bLeftSplitterVertical"), "<none>");
}

TEST_F(Settings, AnEmptyStandardIsDinAndAMissingTopSplitterResetsAllThree)
{
  SetText(HKEY_CURRENT_USER, kLauncher, "defaultNorm", "");
  // 300 and 400 are stored but leftTopSplitterPos is not, so the constructor discards both and
  // uses 200, 540 and 210. The three positions count only as a set, with leftTopSplitterPos
  // deciding.
  SetDWord(kHost, "mainSplitterPos", 300);
  SetDWord(kHost, "leftSplitterPos", 400);
  CRegSettings s;
  EXPECT_EQ(s.defaultNorm, "DIN");
  EXPECT_EQ(s.mainSplitterPos, 200);
  EXPECT_EQ(s.leftSplitterPos, 540);
  EXPECT_EQ(s.leftTopSplitterPos, 210);
}

TEST_F(Settings, TheDefaultOrientationIsWrittenOnlyWhereItIsNotThere)
{
  // No leftTopSplitterPos is stored, so the constructor takes the reset path and replaces this "1"
  // by "0".
  SetText(HKEY_CURRENT_USER, kHost, "bLeftSplitterVertical", "1");
  {
    CRegSettings first;
  }
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "bLeftSplitterVertical"), "0");
  // Started again with the defaults in place: the registry file is not written again (a save
  // puts a new file in place of the old one).
  const std::string file = dir / "registry.xml";
  struct stat before {};
  ASSERT_EQ(::stat(file.c_str(), &before), 0);
  {
    CRegSettings second;
    // The reset path is taken again, since leftTopSplitterPos still is not stored; it finds "0"
    // already there and has nothing to write.
    EXPECT_EQ(second.leftTopSplitterPos, 210);
  }
  struct stat after {};
  ASSERT_EQ(::stat(file.c_str(), &after), 0);
  // The inode number tells a replaced file from the old one even if the new content is identical,
  // which comparing the text would not show.
  EXPECT_EQ(after.st_ino, before.st_ino);
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "bLeftSplitterVertical"), "0");
}

TEST_F(Settings, PrintoutValuesComeFromTheReportGenerator)
{
  SetReport("Lister", "/usr/bin/rtfviewer");
  SetReport("Customer0", "Ingenieurbüro Müller");
  SetReport("Customer4", "Tragwerksplanung");
  SetReport("Vorlage", "/daten/Büro Vorlage.rtf");
  CRegSettings s;
  EXPECT_EQ(s.Lister, "/usr/bin/rtfviewer");
  EXPECT_EQ(s.Customer0, "Ingenieurbüro Müller");
  // Nothing was stored for Customer1, so it is empty, and Customer4 still lands in its own line
  // instead of moving up.
  EXPECT_EQ(s.Customer1, "");
  EXPECT_EQ(s.Customer4, "Tragwerksplanung");
  EXPECT_EQ(s.Vorlage, "/daten/Büro Vorlage.rtf");
}

TEST_F(Settings, TypedReadsParseTheStoredTextOrGiveTheDefault)
{
  CRegSettings s;
  // "%ld" reads the leading digits of "12abc" as 12, finds no number in "abc", and skips the blank
  // in " -7". 99999999999 is above the int maximum of 2147483647 and gives the default 5, not a
  // clipped number.
  SetText(HKEY_CURRENT_USER, kHost, "n1", "12abc");
  SetText(HKEY_CURRENT_USER, kHost, "n2", "abc");
  SetText(HKEY_CURRENT_USER, kHost, "n3", " -7");
  SetText(HKEY_CURRENT_USER, kHost, "n4", "99999999999");
  SetText(HKEY_CURRENT_USER, "software\\Ostrel\\Brevanix\\Pelagon", "iZoom", "12");
  struct Case
  {
    const char* section;
    const char* name;
    int expected;
  } cases[] = {
      {"", "n1", 12}, {"", "n2", 5}, {"", "n3", -7}, {"", "n4", 5}, {"", "missing", 5}, {"Pelagon", "iZoom", 12},
      {"NoSuchSection", "iZoom", 5},
  };
  for (const Case& c : cases)
  {
    // -1 is not among the expected results, so a call that left v untouched would fail the check.
    int v = -1;
    s.GetIntValue(c.section, c.name, v, 5);
    EXPECT_EQ(v, c.expected) << c.section << "/" << c.name;
  }
  // The loop has just read iZoom from this section; a read that created its key would show here.
  EXPECT_FALSE(KeyExists(HKEY_CURRENT_USER, "software\\Ostrel\\Brevanix\\NoSuchSection"));
  EXPECT_EQ(s.GetIntValue("", "n1", 0), 12);

  SetText(HKEY_CURRENT_USER, kHost, "d1", "0.5");
  SetText(HKEY_CURRENT_USER, kHost, "d2", "2,5");
  double d = 0;
  s.GetDoubleValue("", "d1", d, 9.0);
  EXPECT_EQ(d, 0.5);
  s.GetDoubleValue("", "d2", &d, 9.0);
  EXPECT_EQ(d, 2.0); // "%lg" stops at the comma
  s.GetDoubleValue("", "missing", d, 9.0);
  EXPECT_EQ(d, 9.0);

  CString text;
  s.GetStringValue("Pelagon", "ostrelMacroFile", text, "/x/VBScriptOstrel.bas");
  EXPECT_EQ(text, "/x/VBScriptOstrel.bas");
  SetText(HKEY_CURRENT_USER, "software\\Ostrel\\SARNIK", "Ostrel Eingabe", "english");
  // The root path replaces the base key, so the value is sought in software\Ostrel\SARNIK. The
  // next call, without it, looks in software\Ostrel\Brevanix\SARNIK and gets "deutsch".
  s.GetStringValue("SARNIK", "Ostrel Eingabe", text, "deutsch", "software\\Ostrel");
  EXPECT_EQ(text, "english");
  s.GetStringValue("SARNIK", "Ostrel Eingabe", text, "deutsch");
  EXPECT_EQ(text, "deutsch"); // below the host key there is none
}

TEST_F(Settings, TypedWritesStoreTexts)
{
  CRegSettings s;
  s.SetIntValue("", "formatOutput", 2);
  // Typed settings are stored as texts even for numbers, so Text reads them and DWordOf would not
  // fit. Members such as dispFlags, written by Save, are DWORDs.
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "formatOutput"), "2");
  s.SetDoubleValue("", "half", 0.5);
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "half"), "0.5");
  // The section key does not exist yet; the write creates it, in contrast to a read.
  s.SetIntValue("Pelagon", "iZoom", 11);
  EXPECT_EQ(Text(HKEY_CURRENT_USER, "software\\Ostrel\\Brevanix\\Pelagon", "iZoom"), "11");
  s.SetStringValue("Pelagon", "userMacroFile", "/home/u/Makros ä.bas");
  CString back;
  s.GetStringValue("Pelagon", "userMacroFile", back, "");
  EXPECT_EQ(back, "/home/u/Makros ä.bas");
  s.SetStringValue("SARNIK", "Ostrel Eingabe", "english", "software\\Ostrel");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, "software\\Ostrel\\SARNIK", "Ostrel Eingabe"), "english");
}

TEST_F(Settings, AKeyThatCannotBeMadeGivesAMessageAndStoresNothing)
{
  CRegSettings s;
  dir.Write("plain", "a file where the registry's folder should be");
  // "plain" is an ordinary file, so no folder of that name can be made for the registry file. The
  // variable is changed only after s is constructed, so that the constructor still works on the
  // usable registry.
  ScopedEnv broken("OSTREL_REGISTRY", (dir / "plain/registry.xml").c_str());
  MessageBoxRecorder boxes;
  s.SetIntValue("Neu", "bTest", 1);
  ASSERT_EQ(boxes.Calls().size(), 1u);
  // The first name in the message is the value, not the key; the second is the full key path
  // including the section.
  EXPECT_EQ(boxes.Calls()[0].text, "Fehler beim Anlegen des Registry-Schlüssels 'bTest' in 'software\\Ostrel\\Brevanix\\Neu'");
  // Had the write got through, this would give 1 instead of the default 0.
  EXPECT_EQ(s.GetIntValue("Neu", "bTest", 0), 0);
}

TEST_F(Settings, RegistryReferencesInPaths)
{
  // The last part of a reference names the value and the parts before it the key:
  // HLM\Software\X\Folder is the value Folder in Software\X. A reference with HCU or with no root
  // at all is looked up below HKEY_CURRENT_USER.
  SetText(HKEY_LOCAL_MACHINE, "Software\\X", "Folder", "/opt/x");
  SetText(HKEY_CURRENT_USER, "Software\\Y", "Folder", "/home/y");
  struct Case
  {
    const char* path;
    const char* expanded;
  } cases[] = {
      {"[$HLM\\Software\\X\\Folder]\\bin", "/opt/x\\bin"},
      {"[$HCU\\Software\\Y\\Folder]/pi", "/home/y/pi"},
      {"[$Software\\Y\\Folder]", "/home/y"},
      {"/plain/path", "/plain/path"},
      {"[$HLM\\Software\\X\\Missing]\\bin", "\\bin"},
      {"[$HLM\\Software\\X\\Folder\\bin", "[$HLM\\Software\\X\\Folder\\bin"},
      {"a[$HLM\\Software\\X\\Folder]b[$HCU\\Software\\Y\\Folder]", "a/opt/xb[$HCU\\Software\\Y\\Folder]"},
  };
  // An unreadable value leaves only the rest of the path ("\bin"), a reference without its closing
  // bracket stays untouched, and in a path with two references the second remains as text.
  for (const Case& c : cases)
  {
    CString path = c.path;
    ExpandRegistryReference(path);
    EXPECT_EQ(path, c.expanded) << c.path;
  }
}

TEST_F(Settings, ProjectPathsAndRecentProjects)
{
  CRegSettings s;
  // The trailing separator belongs to the stored folder here and is absent further down; both
  // forms must give a relative path without a leading separator.
  s.ProjectDir = "C:\\Projekte\\";
  CString path = "c:\\projekte\\Haus\\pos.vkx";
  EXPECT_TRUE(s.MakeProjectRelative(path));
  EXPECT_EQ(path, "Haus\\pos.vkx");
  s.ProjectDir = "C:\\Projekte";
  path = "C:\\Projekte2\\pos.vkx"; // beside the folder, not below it
  EXPECT_FALSE(s.MakeProjectRelative(path));
  EXPECT_EQ(path, "C:\\Projekte2\\pos.vkx");
  path = "D:\\anders\\pos.vkx";
  EXPECT_FALSE(s.MakeProjectRelative(path));
  s.ProjectDir = "/home/ing/Projekte";
  path = "/home/ing/projekte/Dach ä/pos.vkx";
  EXPECT_TRUE(s.MakeProjectRelative(path));
  EXPECT_EQ(path, "Dach ä/pos.vkx");
  // The folder is put back in the spelling of ProjectDir, so a path that came in as "projekte"
  // leaves as "Projekte". Stripping and prefixing does not restore the original text exactly.
  EXPECT_EQ(s.MakeProjectPath(path), 1);
  EXPECT_EQ(path, "/home/ing/Projekte/Dach ä/pos.vkx");

  s.projectLRU.RemoveAll();
  for (const char* p : {"b", "a", "c"})
    s.projectLRU.Add(p);
  // Compared without regard to case, "A" equals the stored "a": the new spelling goes to the
  // front, the old entry is removed and b, a, c becomes A, b, c.
  s.AddRecentProject("A");
  CStringArray list;
  ASSERT_EQ(s.GetRecentProjects(list), 3);
  EXPECT_EQ(list[0], "A");
  EXPECT_EQ(list[1], "b");
  EXPECT_EQ(list[2], "c");
  s.AddRecentProject("neu");
  // list still holds the three entries of the first call; a count of 4 with "neu" in front shows
  // that it is refilled, not appended to.
  EXPECT_EQ(s.GetRecentProjects(list), 4);
  EXPECT_EQ(list[0], "neu");
}

TEST_F(Settings, ChoosingTheProjectFolder)
{
  CRegSettings s;
  std::filesystem::create_directories(dir / "own");
  std::filesystem::create_directories(dir / "machine");
  std::filesystem::create_directories(dir / "picked");
  s.ProjectDir = (dir / "own").c_str();
  EXPECT_EQ(s.ChooseProjectDir(), (dir / "own").c_str());
  // Missing: the machine-wide folder of the launcher key.
  SetText(HKEY_LOCAL_MACHINE, kLauncher, "ProjectDir", (dir / "machine").c_str());
  s.ProjectDir = (dir / "gone").c_str();
  EXPECT_EQ(s.ChooseProjectDir(), (dir / "machine").c_str());
  // Neither: the user picks one.
  SetText(HKEY_LOCAL_MACHINE, kLauncher, "ProjectDir", (dir / "gone").c_str());
  s.ProjectDir = "";
  CString title;
  // The chooser is shared by the whole process and this lambda refers to locals of the test, so
  // the previous one has to be put back before the test ends. The checks until then are EXPECTs,
  // which go on after a failure; an ASSERT would leave the test with the wrong chooser installed.
  auto previous = CRegSettings::SetProjectFolderChooser([&](LPCTSTR t, CString& folder) {
    title = t;
    folder = (dir / "picked").c_str();
    return TRUE;
  });
  EXPECT_EQ(s.ChooseProjectDir(), (dir / "picked").c_str());
  EXPECT_EQ(title, "Wählen Sie bitte das Verzeichnis, unter dem Ihre Projekte abgelegt werden sollen");
  // Cancelled (or no browser at all): the documents folder, made when missing.
  CRegSettings::SetProjectFolderChooser([](LPCTSTR, CString&) { return FALSE; });
  // Cleared again so that nothing left from the pick above can satisfy the first step. The
  // machine-wide entry still names a folder that does not exist, so only the chooser and the
  // documents folder remain.
  s.ProjectDir = "";
  EXPECT_EQ(s.ChooseProjectDir(), (dir / "home/Documents").c_str());
  EXPECT_TRUE(std::filesystem::is_directory(dir / "home/Documents"));
  CRegSettings::SetProjectFolderChooser(previous);
  // The choice is not written to the registry.
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "ProjectDir"), "<none>");
}

TEST_F(Settings, SaveWritesTheMembersBackButNotTheMaterialDocument)
{
  {
    CRegSettings s;
    s.ProjectDir = "/home/ing/Projekte";
    s.Name = "Jörg";
    s.defaultNorm = "ECNA";
    s.usermatdoc = "anders.dat";
    s.CreatePosWithVText = 1;
    s.dispFlags = 5;
    s.mainWinRectY2 = 900;
    s.leftTopSplitterPos = 222;
    s.bShowInfoScreen = FALSE;
    s.Customer2 = "Zeile 3";
    s.Vorlage = "/v/Vorlage.rtf";
    s.AddRecentProject("/p/x.vkx");
    // The save flag is not set, so the destructor at the end of this block writes nothing and all
    // that is checked below comes from this call.
    s.Save();
  }
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "ProjectDir"), "/home/ing/Projekte");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "Name"), "Jörg");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "defaultNorm"), "ECNA");
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "usermatdoc"), "<none>");
  EXPECT_EQ(DWordOf(kLauncher, "CreatePosWithVText"), 1u);
  EXPECT_EQ(DWordOf(kHost, "dispFlags"), 5u);
  EXPECT_EQ(DWordOf(kHost, "mainWinRectY2"), 900u);
  EXPECT_EQ(DWordOf(kHost, "leftTopSplitterPos"), 222u);
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kHost, "bShowInfoScreen"), "0");
  EXPECT_EQ(Report("Customer2"), "Zeile 3");
  EXPECT_EQ(Report("Vorlage"), "/v/Vorlage.rtf");
  // A fresh object shows that the stored forms can be loaded again. leftTopSplitterPos is 222 only
  // because Save stored it; without it the constructor would reset the splitters to their
  // defaults.
  CRegSettings again;
  ASSERT_EQ(again.projectLRU.GetSize(), 1);
  EXPECT_EQ(again.projectLRU[0], "/p/x.vkx");
  EXPECT_EQ(again.leftTopSplitterPos, 222);
}

TEST_F(Settings, WithoutTheSaveFlagTheDestructorChangesNothing)
{
  {
    CRegSettings s;
    s.Name = "geändert";
    s.dispFlags = 1;
  }
  EXPECT_EQ(Text(HKEY_CURRENT_USER, kLauncher, "Name"), "<none>");
  EXPECT_EQ(DWordOf(kHost, "dispFlags"), 0xDEADu);
}

TEST_F(Settings, SupportFilesWithoutTheSystemInformation)
{
  CRegSettings s;
  // Leaves only the three basic files: template, material document and user profile. The flag is
  // an ordinary typed setting in the base key.
  s.SetIntValue("", "bAddInfo", 0);
  // Stored after s was made, when its Vorlage member already held the default. The head of the
  // list must still be this path, so the template is looked up when the files are collected.
  SetReport("vorlage", "/v/Standard Vorlage.rtf");
  CStringList files;
  MessageBoxRecorder boxes;
  s.CollectSystemInfo(files);
  ASSERT_EQ(files.GetCount(), 3);
  EXPECT_EQ(files.GetHead(), "/v/Standard Vorlage.rtf");
  EXPECT_EQ(files.GetAt(files.FindIndex(1)), KINDRA_GetUserPath());
  EXPECT_EQ(files.GetTail(), GetInstallRootDir() + "/userProfil.qzw");
  EXPECT_TRUE(boxes.Calls().empty());
  // Without this value the catalogue is expected in the installation's root folder, as checked
  // above; with it the stored path is taken as it stands.
  SetText(HKEY_CURRENT_USER, kLauncher, "userProfil", "/home/u/userProfil.qzw");
  files.RemoveAll();
  s.CollectSystemInfo(files);
  EXPECT_EQ(files.GetTail(), "/home/u/userProfil.qzw");
}

TEST_F(Settings, ExportOfAKeyInTheRegistryExportForm)
{
  // Backslashes and quotation marks both have to be escaped with a backslash in the exported text,
  // so the value contains each of them.
  SetText(HKEY_CURRENT_USER, "SOFTWARE\\OSTREL\\Brevanix", "Pfad", "C:\\Daten \"neu\"");
  SetDWord("SOFTWARE\\OSTREL\\Brevanix", "dispFlags", 127);
  SetText(HKEY_CURRENT_USER, "SOFTWARE\\OSTREL\\Brevanix\\Pelagon", "iZoom", "9");
  {
    CRegistry reg;
    CByteArray bytes;
    bytes.Add(1);
    bytes.Add(0xAB);
    CStringArray texts;
    texts.Add("a");
    texts.Add("bc");
    ASSERT_TRUE(reg.Connect(HKEY_CURRENT_USER) && reg.Open("SOFTWARE\\OSTREL\\Brevanix") &&
                reg.SetBinaryValue("rect", bytes) && reg.SetStringArrayValue("projectLRU", texts));
  }
  const std::string file = dir / "currentUser.reg";
  ASSERT_TRUE(ExportRegistryKey(HKEY_CURRENT_USER, "SOFTWARE\\OSTREL", file.c_str()));
  // 127 becomes dword:0000007f. The string list becomes the bytes of "a" and "bc", one per
  // character, each text closed by 00 and the list by a further 00. A key's own values come before
  // its subkeys, and a blank line ends every key, even one without values.
  EXPECT_EQ(dir.Read("currentUser.reg"), "Windows Registry Editor Version 5.00\r\n"
                                         "\r\n"
                                         "[HKEY_CURRENT_USER\\SOFTWARE\\OSTREL]\r\n"
                                         "\r\n"
                                         "[HKEY_CURRENT_USER\\SOFTWARE\\OSTREL\\Brevanix]\r\n"
                                         "\"Pfad\"=\"C:\\\\Daten \\\"neu\\\"\"\r\n"
                                         "\"dispFlags\"=dword:0000007f\r\n"
                                         "\"rect\"=hex:01,ab\r\n"
                                         "\"projectLRU\"=hex(7):61,00,62,63,00,00\r\n"
                                         "\r\n"
                                         "[HKEY_CURRENT_USER\\SOFTWARE\\OSTREL\\Brevanix\\Pelagon]\r\n"
                                         "\"iZoom\"=\"9\"\r\n"
                                         "\r\n");
  EXPECT_FALSE(ExportRegistryKey(HKEY_LOCAL_MACHINE, "SOFTWARE\\OSTREL", (dir / "localMachine.reg").c_str()));
  EXPECT_FALSE(std::filesystem::exists(dir / "localMachine.reg"));
}

TEST_F(Settings, ListingOfAFolderTree)
{
  // A folder of its own, because dir already contains the home folder, which would turn up in the
  // listing.
  TempFolder tree;
  tree.Write("b.dll", "12345");
  tree.Write("a.exe", "");
  std::filesystem::create_directories(tree / "pi");
  tree.Write("pi/Halvorn.pi", "123");
  const CTime when(2024, 3, 5, 14, 7, 9);
  for (const char* f : {"b.dll", "a.exe", "pi/Halvorn.pi"})
  {
    CFileStatus st;
    ASSERT_TRUE(CFile::GetStatus((tree / f).c_str(), st));
    // The status is read first and only the time changed, so SetStatus writes the other fields
    // back as they were. A fixed time makes the expected lines below independent of when the test
    // runs.
    st.m_mtime = when;
    CFile::SetStatus((tree / f).c_str(), st);
  }
  CStringList lines;
  // An entry made beforehand shows that the listing is appended and the list not cleared.
  lines.AddTail("earlier");
  ListFileVersions(tree.Path().c_str(), lines);
  std::vector<std::string> got;
  // GetNext returns the entry at pos and moves pos on; it becomes null after the last entry, which
  // ends the loop.
  for (POSITION pos = lines.GetHeadPosition(); pos;)
    got.push_back(lines.GetNext(pos).GetString());
  // "\t%-18s%9s %s": the local time padded to 18, the size right-aligned in 9.
  const std::vector<std::string> expected = {
      "earlier",
      tree.Path(),
      "\t05/03/24 14:07:09         0 a.exe",
      "\t05/03/24 14:07:09         5 b.dll",
      tree / "pi",
      "\t05/03/24 14:07:09         3 Halvorn.pi",
  };
  EXPECT_EQ(got, expected);
}

namespace
{
// An installation in a temporary folder: bin/brevanix (the probe program), lib/ (the build's
// libraries), pi/Halvorn.pi with the suite version 2.5.
class Installation : public ::testing::Test
{
protected:
  Installation()
      : registry("OSTREL_REGISTRY", (work / "registry.xml").c_str()), config("XDG_CONFIG_HOME", (work / "config").c_str()),
        ploven("PLOVEN_SETTINGS", (work / "ploven.ini").c_str()), shared("XDG_DATA_DIRS", work.Path().c_str()),
        tmp("TMPDIR", (work / "tmp").c_str())
  {
    // TMPDIR names this folder, so it has to exist before the probe is started.
    std::filesystem::create_directories(work / "tmp");
    std::filesystem::create_directories(root / "bin");
    std::filesystem::create_directories(root / "pi");
    // A real copy rather than a link like lib below, so that the executable itself lies in
    // root/bin, the program folder the tests expect.
    std::filesystem::copy_file(OSTREL_BUILD_ROOT "/tests/services_probe", root / "bin/brevanix");
    std::filesystem::create_directory_symlink(OSTREL_BUILD_ROOT "/lib", root / "lib");
    const TRELM_HANDLE doc = TRELM_CreateDoc("Halvorn");
    // 2.5 differs from the built-in 2.42, so a probe that prints 2.5 must have read this
    // descriptor.
    TRELM_SetDouble(TRELM_GetRootElement(doc), "progVersion", 2.5);
    TRELM_SaveDocAs(doc, (root / "pi/Halvorn.pi").c_str());
    TRELM_CloseDoc(doc);
  }

  // Runs the probe with the command in the folder given; its output.
  std::string Probe(const char* command, const std::string& folder)
  {
    // The probe is meant to work in the given folder, and a child process starts in its parent's,
    // so the test process changes there for the run and goes back afterwards. A failed run is
    // reported by an EXPECT, so the way back is still taken.
    const CString before = GetWorkingDir();
    RestoreCurrentDirectory(folder.c_str());
    // The output goes to work, not to the folder given, so it does not mix with files the probe
    // leaves there. Running the same command again uses the same file name.
    const std::string out = work / (std::string(command) + ".out");
    EXPECT_EQ(RunProgramAndWait({(root / "bin/brevanix").c_str(), command, out.c_str()}, 0), 0) << command;
    RestoreCurrentDirectory(before);
    return work.Read(std::string(command) + ".out");
  }

  TempFolder root, work;
  ScopedEnv registry, config, ploven, shared, tmp;
};

std::string Real(const std::string& path)
{
  // Resolves symbolic links, since the probe reports its resolved location while the temporary
  // folder may be reached through a link. canonical throws if the path does not exist.
  return std::filesystem::canonical(path).string();
}
}

TEST_F(Installation, FoldersOfTheProgramLaidOutThere)
{
  const std::string r = Real(root.Path());
  // The division binds tighter than the plus signs, so work / "tmp" is joined into a path first.
  // With no ostrel folder in the shared data folder, the common folder is the installation root.
  EXPECT_EQ(Probe("paths", work.Path()),
            "root=" + r + "\nprogram=" + r + "/bin\ncommon=" + r + "\ntemp=" + work / "tmp" + "\n");
  // XDG_DATA_DIRS names work, so an ostrel folder there now takes precedence over the installation
  // root.
  std::filesystem::create_directories(work / "ostrel");
  EXPECT_EQ(Probe("paths", work.Path()).find("common=" + work / "ostrel" + "\n") != std::string::npos, true);
}

// The trace goes into the user's settings folder, never into the installation.
TEST_F(Installation, TheSettingsObjectWritesItsTraceOnceBesideTheUsersSettings)
{
  const std::string r = Real(root.Path());
  EXPECT_EQ(Probe("settings", work.Path()),
            "Lister=" + r + "/bin/sorbel.exe\nVorlage=" + r + "/Standard Vorlage.rtf\nprogVersion=2.5\nonce=1\n");
  EXPECT_FALSE(std::filesystem::exists(root / "startup.log"));
  const std::string log = work.Read("config/ostrel/startup.log");
  // Date, time and a four-digit last field, for example "[05.03.2024 / 14:07:09:0123] ". The
  // closing blank is part of the pattern.
  const std::string stamp = "\\[\\d\\d\\.\\d\\d\\.\\d{4} / \\d\\d:\\d\\d:\\d\\d:\\d{4}\\] ";
  // The catalogues, built before the settings object when the library loads, trace first.
  const std::regex lines("(" + stamp + "(CMateHandler|CStdProfile)\\(\\):\\d+\n)*" + stamp +
                         "CRegSettings\\(\\):29\n" + stamp + "CRegSettings\\(\\):50\n" + stamp +
                         "CRegSettings\\(\\):66\n" + stamp + "CRegSettings\\(\\):86\n" + stamp +
                         "CRegSettings\\(\\):121\n");
  // regex_match has to cover the whole log, so an extra or repeated line fails too. The numbers
  // after CRegSettings() are matched literally and in order; those of the catalogues may be any.
  EXPECT_TRUE(std::regex_match(log, lines)) << log;
}

TEST_F(Installation, SupportFilesOfTheInstallation)
{
  // The probe writes currentUser.reg and version.dat into its current folder, so it gets an empty
  // one in which only its own files appear.
  TempFolder cwd;
  const std::string r = Real(root.Path());
  // The keys of HKEY_LOCAL_MACHINE\SOFTWARE\OSTREL do not exist here; the user's do once the
  // settings object has made them.
  EXPECT_EQ(Probe("collect", cwd.Path()), "\n" + std::string(KINDRA_GetUserPath()) + "\n" + r +
                                              "/userProfil.qzw\ncurrentUser.reg\n" + r +
                                              "/bin/ostrel.ini\nversion.dat\n");
  // An export of a key that does not exist leaves no file, and accordingly localMachine.reg is not
  // in the list above.
  EXPECT_FALSE(std::filesystem::exists(cwd / "localMachine.reg"));
  EXPECT_NE(cwd.Read("currentUser.reg").find("[HKEY_CURRENT_USER\\SOFTWARE\\OSTREL\\Quillet]\r\n"), std::string::npos);
  const std::string listing = cwd.Read("version.dat");
  // rfind with start position 0 can match only at the very beginning, so this checks that the
  // listing opens with the root folder.
  EXPECT_EQ(listing.rfind(r + "\n", 0), 0u) << listing;
  // The blank before and the line end after the name make it match a complete file name, not part
  // of a longer one.
  EXPECT_NE(listing.find(" brevanix\n"), std::string::npos);
  EXPECT_NE(listing.find(" Halvorn.pi\n"), std::string::npos);
  EXPECT_NE(listing.find("\n" + r + "/pi\n"), std::string::npos);
}
