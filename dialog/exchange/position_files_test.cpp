/*
 * Checks the position file readers against small files written into a temporary folder. One
 * document comes from the store itself, the other heads are plain strings that each aim at one
 * parsing rule, and the packages are real zip archives built through AddEntry. Missing files are
 * tried with each reader, because the readers report failure only through untouched, empty or zero
 * results.
 */
#include "position_files.h"

#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <minizip/zip.h>

#include <cctype>

namespace {

TEST(PositionFiles, HeadOfADocumentWrittenByTheStore)
{
  TempFolder dir;
  std::string path = dir / "pos.vkx";
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "DOZA");
  TRELM_SetString(root, "modulename", "H1");
  TRELM_SetString(root, "version", "2013.12");
  TRELM_AddChildElement(root, "info");
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  TRELM_CloseDoc(doc);
  CString prog, module, version;
  EXPECT_EQ(ReadPositionFileInfo(path.c_str(), &prog, &module, &version), 1);
  EXPECT_EQ(prog, "DOZA");
  EXPECT_EQ(module, "H1");
  EXPECT_EQ(version, "2013.12");
}

TEST(PositionFiles, HeadRules)
{
  struct Case
  {
    std::string head;
    const char *prog, *module, *version;
  };
  // With 16 characters of text before it, this name puts its closing quote behind the 127
  // characters that are read. The value therefore counts as unterminated and comes back empty, and
  // "modulename" is not reached at all.
  const std::string longName(120, 'X');
  const Case cases[] = {
      {"<?xml version=\"1.0\"?>\n<root progname=\"DOZA\" modulename=\"H1\" version=\"2013.12\">", "DOZA", "H1", "2013.12"},
      // the version before the word root is not taken
      {"<?xml version=\"1.0\"?>\n<x progname=\"A\" modulename=\"\">", "A", "", ""},
      {"<root progname=\"" + longName + "\" modulename=\"H1\">", "", "", ""},
  };
  TempFolder dir;
  for (const Case& c : cases) {
    dir.Write("h.vkx", c.head);
    // The preset "alt" tells an assigned empty text from a variable that was never written.
    CString prog = "alt", module = "alt", version = "alt";
    ReadPositionFileInfo((dir / "h.vkx").c_str(), &prog, &module, &version);
    EXPECT_EQ(prog, c.prog) << c.head;
    EXPECT_EQ(module, c.module) << c.head;
    EXPECT_EQ(version, c.version) << c.head;
  }
  // An unreadable file leaves the caller's text as it was, and null is accepted for the outputs
  // not wanted.
  CString prog = "alt";
  ReadPositionFileInfo((dir / "fehlt.vkx").c_str(), &prog, nullptr, nullptr);
  EXPECT_EQ(prog, "alt");
}

TEST(PositionFiles, ProgramNameOfAnOlderPosition)
{
  // A quote goes before a hyphen, and only the first line counts. In "xxVL-RAHM 1995" the hyphen
  // is at index 4, so seven characters from index 2 give "VL-RAHM"; the quoted name on the second
  // line is ignored. A hyphen at index 0 starts the name right there.
  const std::pair<std::string, const char*> cases[] = {
      {"Position 'VL-STAB' und mehr", "VL-STAB"},
      {"xxVL-RAHM 1995\nzweite Zeile 'VL-FALS'", "VL-RAHM"},
      {"-ABCDEFGH", "-ABCDEF"},
      {"Alter DROVIK Kopf", "Velk-DROVIK"},
      {"nichts hier", ""},
      {"'VL-DACH'", "Velk-DOZA/H1"},  // the roof's older code
  };
  TempFolder dir;
  for (const auto& [head, name] : cases) {
    dir.Write("alt.vk1", head);
    EXPECT_EQ(ReadPositionProgramName((dir / "alt.vk1").c_str()), name) << head;
  }
  EXPECT_EQ(ReadPositionProgramName((dir / "fehlt.vk1").c_str()), "");
}

TEST(PositionFiles, OlderProgramCodesNameTheCurrentPrograms)
{
  // Each code of the table, in any case of letters, after the quote or the hyphen.
  const std::pair<const char*, const char*> codes[] = {
      {"DACH", "Velk-DOZA/H1"}, {"PFET", "Velk-DOZA/H2"}, {"SPDA", "Velk-DOZA/H3"}, {"EISP", "Velk-DOZA/H4"},
      {"GRAT", "Velk-DOZA/H5"}, {"KEHL", "Velk-DOZA/H6"}, {"HVBD", "Velk-TIRSK/H1"},
  };
  TempFolder dir;
  for (const auto& [code, name] : codes) {
    std::string lower = code;
    for (char& ch : lower)
      ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    // The first head takes the quote path although it also has a hyphen; the second has no quote
    // and takes the hyphen path with the code in lower case.
    for (const std::string& head : {"Pos 'VL-" + std::string(code) + "' 1996", "VL-" + lower + " alt"}) {
      dir.Write("alt.vk1", head);
      EXPECT_EQ(ReadPositionProgramName((dir / "alt.vk1").c_str()), name) << head;
    }
  }
}

TEST(PositionFiles, PackageTypesNameTheProgramsOfTheOtherFamily)
{
  // 100 and 107 lie just outside the table and must give an empty name, as must 0.
  const std::pair<int, const char*> types[] = {{101, "VESHDLT"}, {102, "VESHSTU"}, {103, "VESHRAH"},
                                               {104, "VESHPLA"}, {105, "VESHWAN"}, {106, "VESHFUN"},
                                               {0, ""},          {100, ""},        {107, ""}};
  for (const auto& [type, name] : types)
    EXPECT_EQ(PackageTypeProgramName(type), name) << type;
}

void AddEntry(zipFile zip, const char* name, const std::string& text)
{
  zip_fileinfo info = {};
  // A failed assertion leaves only this helper; the calling test runs on.
  ASSERT_EQ(zipOpenNewFileInZip(zip, name, &info, nullptr, 0, nullptr, 0, nullptr, Z_DEFLATED, Z_DEFAULT_COMPRESSION),
            ZIP_OK);
  zipWriteInFileInZip(zip, text.data(), static_cast<unsigned>(text.size()));
  zipCloseFileInZip(zip);
}

TEST(PositionFiles, ModuleTypeOfAPackage)
{
  TempFolder dir;
  std::string path = dir / "paket.zip";
  zipFile zip = zipOpen(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  // The two decoys come before the real entry because the reader stops at the first name that
  // fits. Accepting either would return 7 or 5 instead of 101.
  AddEntry(zip, "readme.txt", "ModuleType=\"7\"");
  AddEntry(zip, "Vesh1234", "ModuleType=\"5\"");           // name too short
  AddEntry(zip, "VeshInfo.xml", "<a ModuleType=\"101\"/>");
  // Closing writes the archive's directory, so it must happen before the package is read.
  zipClose(zip, nullptr);
  EXPECT_EQ(ReadModuleTypeFromPackage(path.c_str()), 101);

  // A file that is not an archive cannot be opened as one and gives 0, just like a missing file.
  dir.Write("kaputt.zip", "kein Archiv");
  EXPECT_EQ(ReadModuleTypeFromPackage((dir / "kaputt.zip").c_str()), 0);
  EXPECT_EQ(ReadModuleTypeFromPackage((dir / "fehlt.zip").c_str()), 0);
}

}  // namespace
