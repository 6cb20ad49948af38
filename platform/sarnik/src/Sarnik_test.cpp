/*
 * Checks the exported translation calls through the environment variables that choose the
 * catalogue. Each test starts with both variables unset and a folder named after the process;
 * Catalogue writes a file there and points SARNIK_CATALOGUE at it, after which T asks for
 * translations. The library keeps its state between tests in one process, so they rely on it
 * noticing a changed path, time or size by itself.
 */
#include "sarnik.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

class SarnikTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_dir = fs::temp_directory_path() / ("sarnik_test_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
  }
  void TearDown() override
  {
    ::unsetenv("SARNIK_CATALOGUE");
    ::unsetenv("SARNIK_LANGUAGE");
    fs::remove_all(m_dir);
  }
  std::string Catalogue(const std::string& text, const std::string& name = "cat.txt")
  {
    const fs::path p = m_dir / name;
    std::ofstream(p) << text;
    ::setenv("SARNIK_CATALOGUE", p.c_str(), 1);
    return p.string();
  }
  // Copies the answer at once, since the returned pointer can go stale when the catalogue is read
  // again.
  static std::string T(const char* app, const char* lib, const char* cls, const char* text)
  {
    return SARNIK_Translate(app, lib, cls, text);
  }

  fs::path m_dir;
};

TEST_F(SarnikTest, WithoutCatalogueEveryTextComesBackAsGiven)
{
  const char* text = "Schnittgrößen";
  // Both sides are const char pointers, so this compares addresses: the caller's own pointer comes
  // back, not a copy.
  EXPECT_EQ(SARNIK_Translate("Ostrel Ausgabe", "Statik_o_dach", "rtf", text), text);
  EXPECT_STREQ(SARNIK_Translate("a", "b", "c", nullptr), "");
  EXPECT_STREQ(SARNIK_Translate(nullptr, nullptr, nullptr, "Lastbild"), "Lastbild");
}

TEST_F(SarnikTest, CatalogueTranslatesInItsContextAndTheMostSpecificContextWins)
{
  Catalogue("# test catalogue\n"
            "Nachweis\tcheck\n"
            "[Ostrel Ausgabe|*|*]\n"
            "Lastbild\tload picture\n"
            "Nachweis\tverification\n"
            "[ostrel ausgabe|statik_o_tirsk|TimberRTF]\n"
            "Nachweis\tdesign check\n"
            "Zeile\\tmit Tab\tline\\nwith break\n");
  // Application, library, class, text and expected answer. Nachweis stands in three contexts: a
  // match of all three parts scores 3 and gives "design check", the application alone scores 1 and
  // gives "verification", and the entry before any context scores 0 and gives "check".
  const std::string cases[][5] = {
    {"Ostrel Ausgabe", "Statik_o_dach", "rtf", "Lastbild", "load picture"},
    {"Ostrel Eingabe", "Statik_i_dach", "rtf", "Lastbild", "Lastbild"},
    {"Ostrel Eingabe", "x", "y", "Nachweis", "check"},
    {"Ostrel Ausgabe", "Statik_o_dach", "rtf", "Nachweis", "verification"},
    {"Ostrel Ausgabe", "Statik_o_tirsk", "TimberRTF", "Nachweis", "design check"},
    {"Ostrel Ausgabe", "Statik_o_tirsk", "TimberRTF", "Zeile\tmit Tab", "line\nwith break"},
    {"Ostrel Ausgabe", "Statik_o_tirsk", "TimberRTF", "unbekannt", "unbekannt"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(T(c[0].c_str(), c[1].c_str(), c[2].c_str(), c[3].c_str()), c[4]) << c[3];
}

TEST_F(SarnikTest, ChangedCatalogueIsReadAgainAndAMissingOneTranslatesNothing)
{
  const std::string path = Catalogue("Lastbild\tload picture\n");
  EXPECT_EQ(T("a", "b", "c", "Lastbild"), "load picture");
  // The new file has 32 bytes against 22, so the size reveals the change even if both writes carry
  // the same time stamp.
  Catalogue("Lastbild\timage of loads, longer\n");
  EXPECT_EQ(T("a", "b", "c", "Lastbild"), "image of loads, longer");
  fs::remove(path);
  EXPECT_EQ(T("a", "b", "c", "Lastbild"), "Lastbild");
}

TEST_F(SarnikTest, LanguageNamesACatalogueOfTheDataFolderOnly)
{
  // A language that would leave the data folder is not taken as one.
  ::setenv("SARNIK_LANGUAGE", "../../etc/passwd", 1);
  EXPECT_EQ(T("a", "b", "c", "Lastbild"), "Lastbild");
  ::setenv("SARNIK_LANGUAGE", "xx-none", 1);
  // This name passes the check for slashes and double dots; the text comes back because no such
  // file is found.
  EXPECT_EQ(T("a", "b", "c", "Lastbild"), "Lastbild");
}

TEST_F(SarnikTest, WindowTranslationDoesNothing)
{
  EXPECT_EQ(SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", "CDachDlg", 0), 1);
}

}  // namespace
