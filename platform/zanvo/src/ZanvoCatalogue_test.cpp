// Profile catalogues of the cross-section library: reading, walking, changing and saving.
#include <zanvo.h>

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "ostrel_test_support.h"

namespace {

std::string Fixture(const char* name)
{
  return std::string(OSTREL_TESTDATA) + "/" + name;
}


// Walks one folder until -1. Each pair holds 1 for a folder or 0 for a project, and the name,
// copied out before the next call overwrites the buffer. A folder that does not exist gives an
// empty list.
std::vector<std::pair<int, std::string>> Members(int db, const char* folder)
{
  std::vector<std::pair<int, std::string>> out;
  char name[ZANVO_MAX_PATH];
  for (int r = ZANVO_DB_GetFirstFolderMember(db, folder, name); r != -1; r = ZANVO_DB_GetNextFolderMember(db, name))
    out.push_back({r, name});
  return out;
}

TEST(ZanvoCatalogue, FoldersAndProjectsInOrder)
{
  const int db = ZANVO_DB_Open(Fixture("small.qzw").c_str(), 0);
  ASSERT_GT(db, 0);
  using M = std::vector<std::pair<int, std::string>>;
  EXPECT_EQ(Members(db, ""), (M{{0, "Root Plate"}, {1, "IPE"}, {1, "A"}}));
  EXPECT_EQ(Members(db, "\\"), Members(db, ""));
  EXPECT_EQ(Members(db, "\\ipe"), (M{{0, "IPE 200"}, {0, "IPE 100"}}));
  EXPECT_EQ(Members(db, "\\A"), (M{{1, "B"}, {0, "UPE 200"}}));
  EXPECT_EQ(Members(db, "\\A\\B"), (M{{0, "Wall \"quoted\" section"}}));
  EXPECT_TRUE(Members(db, "\\Missing").empty());

  char path[ZANVO_MAX_PATH];
  // The search ignores case, yet the path comes back in the stored spelling. A miss returns 0 and
  // empties the path.
  EXPECT_EQ(ZANVO_DB_FindFirstMember(db, "upe 200", path), 1);
  EXPECT_STREQ(path, "\\A\\UPE 200");
  EXPECT_EQ(ZANVO_DB_FindFirstMember(db, "HEB 200", path), 0);
  EXPECT_STREQ(path, "");
  EXPECT_EQ(ZANVO_DB_GetFilePath(db, path), 0);
  EXPECT_EQ(std::string(path), Fixture("small.qzw"));

  const int s = ZANVO_PRO_Create();
  ASSERT_EQ(ZANVO_DB_GetProject(db, "\\IPE\\IPE 200", s), 0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  // In square centimetres, with the usual dimensions 200, 100, 5.6, 8.5 and 12 mm: flanges 2 * 10
  // * 0.85 = 17, web (20 - 1.7) * 0.56 = 10.25, fillets (4 - pi) * 1.2 * 1.2 = 1.24, together
  // about 28.48. Leaving out the fillets would miss the tolerance.
  EXPECT_NEAR(g.A, 28.48, 0.01);
  ASSERT_EQ(ZANVO_DB_GetProject(db, "\\A\\B\\Wall \"quoted\" section", s), 0);
  EXPECT_EQ(ZANVO_PRO_GetType(s), 1);
  EXPECT_EQ(ZANVO_PRO_GetnWLine(s), 2);
  int group = 0;
  ZANVO_PRO_GetWLineGroup(s, 0, &group);
  EXPECT_EQ(group, 3);
  ZANVOdefWLineParam p{};
  ZANVO_PRO_GetWLineParam(s, 0, &p);
  EXPECT_EQ(p.r[3], 4.0);
  EXPECT_EQ(ZANVO_DB_GetProject(db, "\\IPE\\IPE 999", s), -1);
  ZANVO_PRO_Delete(s);
  EXPECT_EQ(ZANVO_DB_Close(db), 0);
  EXPECT_EQ(ZANVO_DB_Close(db), -1);
}

TEST(ZanvoCatalogue, DamagedFilesAreRefusedWithAMessage)
{
  for (const char* name : {"damaged.qzw", "foreign.qzw", "unended.qzw"})
  {
    ClearMessageLog();
    // Mode 1 must refuse as well, although it starts a new catalogue when the path has no file.
    for (int mode : {0, 1, 2, 3})
      EXPECT_EQ(ZANVO_DB_Open(Fixture(name).c_str(), mode), -1) << name << " " << mode;
    const auto log = GetMessageLogLines();
    ASSERT_FALSE(log.empty()) << name;
    EXPECT_NE(log.back().find("cannot be read"), std::string::npos) << log.back();
  }
  EXPECT_EQ(ZANVO_DB_Open("/nonexistent/folder/x.qzw", 0), -1);
  EXPECT_EQ(ZANVO_DB_Open("/nonexistent/folder/x.qzw", 2), -1);
  EXPECT_EQ(ZANVO_DB_Open(nullptr, 1), -1);
}

TEST(ZanvoCatalogue, ADeviceAPipeOrAnEndlessLineIsRefusedAtOnce)
{
  TempFolder tmp;
  // The pipe has no writer, so a blocking open for reading would wait without end and the test
  // would hang instead of failing.
  ASSERT_EQ(::mkfifo((tmp / "pipe.qzw").c_str(), 0600), 0);
  // One line of 100000 characters: longer than any catalogue line may be.
  tmp.Write("long.qzw", "zanvo-catalogue 1\nfolder \"" + std::string(100000, 'x') + "\"\n");
  const struct
  {
    std::string path;
    const char* reason;
  } cases[] = {{"/dev/zero", "not a regular file"},
               {tmp / "pipe.qzw", "not a regular file"},
               {tmp.Path(), "not a regular file"},
               {tmp / "long.qzw", "line 2: a line longer than 65536 characters"}};
  for (const auto& c : cases)
    for (int mode : {0, 2, 3})
    {
      ClearMessageLog();
      EXPECT_EQ(ZANVO_DB_Open(c.path.c_str(), mode), -1) << c.path;
      const auto log = GetMessageLogLines();
      ASSERT_EQ(log.size(), 1u) << c.path;
      EXPECT_NE(log[0].find("cannot be read (" + std::string(c.reason) + ")"), std::string::npos) << log[0];
    }
}

TEST(ZanvoCatalogue, NamesWithControlCharactersAreRefused)
{
  TempFolder tmp;
  // The length 8 is given because construction from a plain C string would stop at the zero byte
  // and leave the valid name HEB.
  for (const std::string& name : {std::string("HEB\0 200", 8), std::string("HEB\t200"), std::string("HEB\x7f")})
  {
    tmp.Write("nul.qzw", "zanvo-catalogue 1\nfolder \"Stahl\"\nprofile \"" + name + "\" I 200 200 9 15 18\n");
    ClearMessageLog();
    EXPECT_EQ(ZANVO_DB_Open((tmp / "nul.qzw").c_str(), 0), -1);
    const auto log = GetMessageLogLines();
    ASSERT_FALSE(log.empty());
    EXPECT_NE(log.back().find("a profile name that is not valid"), std::string::npos) << log.back();
    // Folder names are checked at another place in the reader, so they are tried separately.
    tmp.Write("nul.qzw", "zanvo-catalogue 1\nfolder \"St" + name + "\"\n");
    EXPECT_EQ(ZANVO_DB_Open((tmp / "nul.qzw").c_str(), 0), -1);
  }
  // Nor can a program make one.
  const int db = ZANVO_DB_Open((tmp / "new.qzw").c_str(), 1);
  ASSERT_GT(db, 0);
  EXPECT_EQ(ZANVO_DB_MakeFolder(db, "\\Ein\tOrdner"), -1);
  ZANVO_DB_Close(db);
}

TEST(ZanvoCatalogue, ASaveKeepsTheModeAndTheLink)
{
  TempFolder tmp;
  const int db = ZANVO_DB_Open((tmp / "real.qzw").c_str(), 1);
  ASSERT_GT(db, 0);
  EXPECT_EQ(ZANVO_DB_MakeFolder(db, "\\Eigene"), 0);
  ASSERT_EQ(ZANVO_DB_Save(db, nullptr), 0);
  ZANVO_DB_Close(db);
  // The mode is narrowed after the first save, so the second has to carry it over; a replacement
  // file created with default permissions would fail the last check.
  ASSERT_EQ(::chmod((tmp / "real.qzw").c_str(), 0600), 0);
  ASSERT_EQ(::symlink("real.qzw", (tmp / "link.qzw").c_str()), 0);
  const int linked = ZANVO_DB_Open((tmp / "link.qzw").c_str(), 3);
  ASSERT_GT(linked, 0);
  EXPECT_EQ(ZANVO_DB_MakeFolder(linked, "\\Zweite"), 0);
  ASSERT_EQ(ZANVO_DB_Save(linked, nullptr), 0);
  ZANVO_DB_Close(linked);
  // A rename onto the link's own path would leave a regular file there and real.qzw without the
  // new folder. The two checks together show that the save went through the link.
  EXPECT_TRUE(std::filesystem::is_symlink(tmp / "link.qzw"));
  EXPECT_NE(tmp.Read("real.qzw").find("Zweite"), std::string::npos);
  struct stat st {};
  ASSERT_EQ(::stat((tmp / "real.qzw").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777u, 0600u);
}

TEST(ZanvoCatalogue, ChangesSurviveSavingAndReading)
{
  TempFolder tmp;
  const std::string file = (tmp / "user.qzw");
  const int db = ZANVO_DB_Open(file.c_str(), 1);   // no file yet: a new catalogue
  ASSERT_GT(db, 0);
  // Opening alone writes nothing; the file appears with the save further down.
  EXPECT_FALSE(std::filesystem::exists(file));
  EXPECT_EQ(ZANVO_DB_MakeFolder(db, "\\Eigene Profile\\Träger"), 0);
  // This folder has no members, so it comes back only if a folder statement is written for it.
  EXPECT_EQ(ZANVO_DB_MakeFolder(db, "\\Leer"), 0);

  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams heb{};
  const double dims[] = {200, 200, 9, 15, 18};
  for (int i = 0; i < 5; ++i)
    heb.v[i] = dims[i];
  ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_I, &heb, nullptr);
  EXPECT_EQ(ZANVO_DB_AddProject(db, "\\Eigene Profile\\Träger\\HEB 200", s), 0);
  EXPECT_EQ(ZANVO_DB_AddProject(db, "\\Eigene Profile\\Träger\\heb 200", s), -1);   // exists
  EXPECT_EQ(ZANVO_DB_AddProject(db, "\\Neu\\HEB 200", s), 0);                      // folder made
  // A profile statement has no place for an offset, so the moved shape has to be saved in the
  // longer section form.
  ZANVO_PRO_Move(s, 1.5, 0.25);
  EXPECT_EQ(ZANVO_DB_AddProject(db, "\\Eigene Profile\\HEB 200 moved", s), 0);
  const int w = ZANVO_PRO_Create();
  // 0.1 and 3.3 have no exact binary form, so comparing them without a tolerance after reading
  // shows that enough digits were written.
  const ZANVOdefWLine l{0.1, 0.2, 3.3, 0.2, 0.3};
  ZANVO_PRO_AddWLine(w, &l);
  ZANVO_PRO_SetWLineGroup(w, 0, 0, 7);
  EXPECT_EQ(ZANVO_DB_AddProject(db, "\\Wall", w), 0);
  EXPECT_EQ(ZANVO_DB_SetProject(db, "\\Missing", w), -1);
  EXPECT_EQ(ZANVO_DB_Save(db, nullptr), 0);
  EXPECT_EQ(ZANVO_DB_Close(db), 0);

  const int again = ZANVO_DB_Open(file.c_str(), 2);
  ASSERT_GT(again, 0);
  using M = std::vector<std::pair<int, std::string>>;
  // Members come back in the order they were added, folders and projects mixed. Neu is there
  // because adding a project made its folder.
  EXPECT_EQ(Members(again, ""), (M{{1, "Eigene Profile"}, {1, "Leer"}, {1, "Neu"}, {0, "Wall"}}));
  EXPECT_EQ(Members(again, "\\Eigene Profile"), (M{{1, "Träger"}, {0, "HEB 200 moved"}}));
  const int r = ZANVO_PRO_Create();
  ASSERT_EQ(ZANVO_DB_GetProject(again, "\\Eigene Profile\\HEB 200 moved", r), 0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(r, &g);
  EXPECT_NEAR(g.y0, 1.5, 1e-12);
  EXPECT_NEAR(g.z0, 0.25, 1e-12);
  ASSERT_EQ(ZANVO_DB_GetProject(again, "\\Wall", r), 0);
  ZANVOdefWLine back{};
  ZANVO_PRO_GetWLine(r, 0, &back);
  EXPECT_EQ(back.y1, 0.1);   // numbers read back bit for bit
  EXPECT_EQ(back.y2, 3.3);
  int group = 0;
  ZANVO_PRO_GetWLineGroup(r, 0, &group);
  EXPECT_EQ(group, 7);

  EXPECT_EQ(ZANVO_DB_DeleteProject(again, "\\Wall"), 0);
  EXPECT_EQ(ZANVO_DB_DeleteProject(again, "\\Wall"), -1);
  // Saves the changed tree under a second name; reopening that file shows that the deletion
  // reached it.
  EXPECT_EQ(ZANVO_DB_Save(again, (tmp / "copy.qzw").c_str()), 0);
  const int copy = ZANVO_DB_Open((tmp / "copy.qzw").c_str(), 0);
  EXPECT_EQ(Members(copy, ""), (M{{1, "Eigene Profile"}, {1, "Leer"}, {1, "Neu"}}));
  for (int h : {s, w, r})
    ZANVO_PRO_Delete(h);
  ZANVO_DB_Close(again);
  ZANVO_DB_Close(copy);
}

TEST(ZanvoCatalogue, ADamagedFileIsNeverOverwritten)
{
  TempFolder tmp;
  const std::string file = (tmp / "user.qzw");
  std::filesystem::copy_file(Fixture("damaged.qzw"), file);
  EXPECT_EQ(ZANVO_DB_Open(file.c_str(), 3), -1);
  std::ifstream in(file);
  std::string first;
  std::getline(in, first);
  // Save begins with a comment line and puts the header second. Finding the header on the first
  // line therefore shows that the file was not written anew.
  EXPECT_EQ(first, "zanvo-catalogue 1");
}

// The shipped standard catalogue reads and holds the series the system offers.
TEST(ZanvoCatalogue, ShippedStandardCatalogue)
{
  const std::string file = std::string(OSTREL_BUILD_ROOT) + "/profil.qzw";
  const int db = ZANVO_DB_Open(file.c_str(), 0);
  ASSERT_GT(db, 0);
  for (const char* series : {"IPE", "HEA", "HEB", "HEM", "UPE", "UPN", "L", "RHS", "CHS"})
    EXPECT_GE(Members(db, (std::string("\\") + series).c_str()).size(), 8u) << series;
  char path[ZANVO_MAX_PATH];
  ASSERT_EQ(ZANVO_DB_FindFirstMember(db, "HEB 200", path), 1);
  const int s = ZANVO_PRO_Create();
  ASSERT_EQ(ZANVO_DB_GetProject(db, path, s), 0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  // With 200, 200, 9, 15 and 18 mm: flanges 2 * 20 * 1.5 = 60, web (20 - 3) * 0.9 = 15.3 and
  // fillets (4 - pi) * 1.8 * 1.8 = 2.78 give 78.08 square centimetres.
  EXPECT_NEAR(g.A, 78.1, 0.05);
  // Every profile makes a section.
  for (const auto& [kind, series] : Members(db, ""))
    for (const auto& [k, name] : Members(db, ("\\" + series).c_str()))
    {
      // Expects two levels: a folder inside a series would fail here, as it is no project. A
      // project in the root is passed over, because Members finds no folder of that name.
      ASSERT_EQ(ZANVO_DB_GetProject(db, ("\\" + series + "\\" + name).c_str(), s), 0);
      EXPECT_EQ(ZANVO_PRO_Calculate(s), 1) << name;
    }
  ZANVO_PRO_Delete(s);
  ZANVO_DB_Close(db);
}

} // namespace
