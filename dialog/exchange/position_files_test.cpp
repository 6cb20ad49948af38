#include "position_files.h"

#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <minizip/zip.h>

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
    CString prog = "alt", module = "alt", version = "alt";
    ReadPositionFileInfo((dir / "h.vkx").c_str(), &prog, &module, &version);
    EXPECT_EQ(prog, c.prog) << c.head;
    EXPECT_EQ(module, c.module) << c.head;
    EXPECT_EQ(version, c.version) << c.head;
  }
  CString prog = "alt";
  ReadPositionFileInfo((dir / "fehlt.vkx").c_str(), &prog, nullptr, nullptr);
  EXPECT_EQ(prog, "alt");
}

TEST(PositionFiles, ProgramNameOfAnOlderPosition)
{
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

void AddEntry(zipFile zip, const char* name, const std::string& text)
{
  zip_fileinfo info = {};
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
  AddEntry(zip, "readme.txt", "ModuleType=\"7\"");
  AddEntry(zip, "Vesh1234", "ModuleType=\"5\"");           // name too short
  AddEntry(zip, "VeshInfo.xml", "<a ModuleType=\"101\"/>");
  zipClose(zip, nullptr);
  EXPECT_EQ(ReadModuleTypeFromPackage(path.c_str()), 101);

  dir.Write("kaputt.zip", "kein Archiv");
  EXPECT_EQ(ReadModuleTypeFromPackage((dir / "kaputt.zip").c_str()), 0);
  EXPECT_EQ(ReadModuleTypeFromPackage((dir / "fehlt.zip").c_str()), 0);
  EXPECT_EQ(PackageTypeProgramName(101), "");
}

}  // namespace
