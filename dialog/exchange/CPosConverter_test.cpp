#include "CPosConverter.h"

#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

std::string WriteRoof(const TempFolder& dir, const char* prog, const char* module, int norm, int dachtyp)
{
  std::string path = dir / "dach.vkx";
  int doc = TRELM_CreateDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", prog);
  TRELM_SetString(root, "modulename", module);
  TRELM_SetIntByPath(doc, "info", "norm", norm);
  if (dachtyp >= 0)
    TRELM_SetIntByPath(doc, "input\\steu", "dachtyp", dachtyp);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  return path;
}

struct Head
{
  std::string prog, module;
  int norm;
};

Head ReadBack(const std::string& path)
{
  int doc = TRELM_OpenDoc(path.c_str());
  int root = TRELM_GetRootElement(doc);
  Head h{TRELM_GetString(root, "progname"), TRELM_GetString(root, "modulename"),
         TRELM_GetIntByPath(doc, "info", "norm", -1)};
  TRELM_CloseDoc(doc);
  return h;
}

TEST(CPosConverter, RoofPositionsGoToTheOlderProgramOnlyWhenItCanCalculateThem)
{
  TempFolder dir;
  CPosConverter conv;
  conv.SetInstallRoot(dir.Path().c_str());
  // Without the older program's library nothing changes.
  std::string path = WriteRoof(dir, "DOZA", "H1", 9, 1);
  EXPECT_TRUE(conv.Convert(path.c_str(), "DOZA", "H1", "1.0"));
  EXPECT_EQ(ReadBack(path).prog, "DOZA");
  std::filesystem::create_directories(dir / "prog");
  dir.Write("prog/Sutlow.dll", "");
  // A standard of the current program stays.
  path = WriteRoof(dir, "DOZA", "H1", 5, 1);
  conv.Convert(path.c_str(), "DOZA", "H1", "1.0");
  EXPECT_EQ(ReadBack(path).prog, "DOZA");
  path = WriteRoof(dir, "DOZA", "H1", 9, 1);
  conv.Convert(path.c_str(), "DOZA", "H1", "1.0");
  Head h = ReadBack(path);
  EXPECT_EQ(h.prog, "PRANDEL");
  EXPECT_EQ(h.module, "H2");  // purlin roof
  EXPECT_EQ(h.norm, 5);
}

TEST(CPosConverter, EarlierRoofCodeIsAlwaysConverted)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WriteRoof(dir, "DACH", "", 9, 5);
  EXPECT_TRUE(conv.Convert(path.c_str(), "DACH", "", ""));
  Head h = ReadBack(path);
  EXPECT_EQ(h.prog, "PRANDEL");
  EXPECT_EQ(h.module, "H5");
  path = WriteRoof(dir, "DACH", "H3", 9, -1);
  conv.Convert(path.c_str(), "DACH", "H3", "");
  EXPECT_EQ(ReadBack(path).module, "");
}

TEST(CPosConverter, UnregisteredKeysAndTheCurrentValleyRafterAreLeftAlone)
{
  TempFolder dir;
  CPosConverter conv;
  std::string path = WriteRoof(dir, "DOZA", "H6", 9, 6);
  auto before = std::filesystem::last_write_time(path);
  EXPECT_FALSE(conv.Convert(path.c_str(), "DOZA", "H6", ""));
  EXPECT_FALSE(conv.Convert(path.c_str(), "FREMD", "", ""));
  EXPECT_EQ(std::filesystem::last_write_time(path), before);
  EXPECT_TRUE(conv.Convert((dir / "fehlt.vkx").c_str(), "DACH", "", ""));  // registered: true
}

TEST(CPosConverter, RoofTypesToSubModules)
{
  const char* expected[] = {"H4", "H2", "H3", "H1", "H1", "H5", "H6", ""};
  for (int t = 0; t < 8; ++t)
    EXPECT_EQ(CPosConverter::RoofModuleOfType(t), expected[t]) << t;
  EXPECT_EQ(CPosConverter::RoofModuleOfType(-999999), "");
}

TEST(CPosConverter, MarkPositionModularised)
{
  int doc = TRELM_CreateDoc("pos");
  TRELM_AddChildElement(TRELM_GetRootElement(doc), "info");
  MarkPositionModularised(doc);
  EXPECT_EQ(TRELM_GetIntByPath(doc, "info", "bModularisieren", 0), 1);
  TRELM_CloseDoc(doc);
}

}  // namespace
