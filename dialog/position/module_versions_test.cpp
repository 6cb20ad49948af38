/*
 * Checks the module lookups against a register built from description files in a temporary folder,
 * so the expected versions do not depend on an installation. The template paths and the developer
 * switch are tested without a register, the latter by setting the environment variable for each
 * case.
 */
#include "module_versions.h"

#include "CProgDB.h"
#include "ostrel_test_support.h"
#include "toolbox_folders.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace {

TEST(ModuleVersions, VersionAndVersionDocumentFromTheRegister)
{
  TempFolder root;
  std::filesystem::create_directories(root / "pi");
  root.Write("pi/t.pi",
             "<root shortProgName=\"Tirsk\" shortModuleName=\"\" progType=\"0\" bModularisieren=\"1\" "
             "progVersion=\"3.25\" versionDoc=\"2026.03\"><interface/><icon/><additionalFiles num=\"0\"/></root>");
  root.Write("pi/h.pi",
             "<root shortProgName=\"Halvorn\" shortModuleName=\"\" progType=\"0\" bModularisieren=\"1\" "
             "progVersion=\"7.5\"><interface/><icon/><additionalFiles num=\"0\"/></root>");
  CProgDB db(root.Path().c_str());
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "Velk-Tirsk", ""), 3.25);
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "Tirsk", ""), 3.25);
  // The prefix is removed only in its exact spelling, so "velk-Tirsk" is looked up unchanged and
  // misses.
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "velk-Tirsk", ""), -1.0);
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "Tirsk", "H1"), -1.0);
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "Halvorn", ""), 7.5);
  // The exemption from prefix removal ignores case, but the register search does not, so the
  // lower-case name finds nothing.
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "halvorn", ""), -1.0);
  EXPECT_EQ(GetModuleVersionDoc(db, "Velk-Tirsk", ""), "2026.03");
  EXPECT_EQ(GetModuleVersionDoc(db, "Fehlt", ""), "");
}

TEST(ModuleVersions, AnEmptyRegisterKnowsNoVersion)
{
  TempFolder root;
  CProgDB db(root.Path().c_str());
  // Only the built-in modules, which carry no short module name of "X".
  EXPECT_DOUBLE_EQ(GetModuleVersion(db, "Tirsk", "X"), -1.0);
}

TEST(ModuleVersions, TemplatePath)
{
  // The expected path is built from GetCommonDataDir as well, so the test holds wherever that
  // folder lies.
  EXPECT_EQ(GetTemplatePath("Tirsk", "H1"), GetCommonDataDir() + "/Vorlagen/Velk-Tirsk_H1 Vorbelegung.vkx");
  EXPECT_EQ(GetTemplatePath("Tirsk", ""), GetCommonDataDir() + "/Vorlagen/Velk-Tirsk Vorbelegung.vkx");
}

TEST(ModuleVersions, DeveloperSwitch)
{
  // A null value stands for the unset variable. "Developer" shows that mixed case does not count.
  const std::pair<const char*, bool> cases[] = {
      {nullptr, false}, {"", false}, {"developer", true}, {"DEVELOPER", true}, {"Developer", false}};
  for (const auto& [value, on] : cases) {
    ScopedEnv env("OSTRELUSER", value);
    EXPECT_EQ(IsDeveloperUser(), on) << (value ? value : "(unset)");
  }
}

}  // namespace
