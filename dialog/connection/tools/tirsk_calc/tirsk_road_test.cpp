// The road from a calculated roof to its own connection position: the host stand-in calculates a
// copy of the shipped rafter roof whose details are asked to be kept as a position, and tirsk_calc
// then calculates that position.
#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <sys/wait.h>

namespace fs = std::filesystem;

namespace {

int Shell(const std::string& command)
{
  const int status = std::system(command.c_str());
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Copies the shipped rafter roof into the folder with the "keep as position" switch set.
std::string RoofCopy(const TempFolder& folder, int nSaveAs)
{
  const std::string path = folder / "sparrendach.vkx";
  fs::copy_file(fs::path(OSTREL_BUILD_ROOT) / "examples" / "sparrendach.vkx", path);
  const int doc = TRELM_OpenDoc(path.c_str());
  EXPECT_NE(TRELM_GetHandleByPath(doc, "input\\eipu"), 0);
  TRELM_SetIntByPath(doc, "input\\eipu", "SaveAs", nSaveAs);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  return path;
}

int CalcRoof(const TempFolder& folder)
{
  return Shell("cd '" + folder.Path() + "' && OSTREL_REGISTRY='" + (folder / ".registry.xml") + "' '" +
             OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc sparrendach.vkx >/dev/null 2>&1");
}

int Child(int hParent, const char* pattern, int i)
{
  char name[32];
  std::snprintf(name, sizeof name, pattern, i);
  return TRELM_FindFirstChild(hParent, name);
}

// The loads of a roof detail as the roof wrote them and as the position took them over.
void ExpectSameLoads(int hRoofDetail, int hPositionDetail, const char* count, const char* n, const char* q,
                     const char* kled)
{
  const int nCases = TRELM_GetInt(hRoofDetail, "Anzahl");
  ASSERT_GT(nCases, 0);
  EXPECT_EQ(TRELM_GetInt(hPositionDetail, count), nCases);
  for (int i = 0; i < nCases; ++i)
  {
    const int r = Child(hRoofDetail, "lasten_%d", i);
    const int p = Child(hPositionDetail, "lasten_%d", i);
    ASSERT_NE(p, 0) << i;
    EXPECT_EQ(TRELM_GetDouble(p, n), TRELM_GetDouble(r, "N")) << i;
    EXPECT_EQ(TRELM_GetDouble(p, q), TRELM_GetDouble(r, "Q")) << i;
    EXPECT_EQ(TRELM_GetInt(p, kled), TRELM_GetInt(r, "kled")) << i;
  }
}

TEST(RoofToPosition, ShippedRoofKeepsNoPositionUnlessAsked)
{
  TempFolder folder;
  RoofCopy(folder, 0);
  ASSERT_EQ(CalcRoof(folder), 0);
  for (const auto& e : fs::directory_iterator(folder.Path()))
    EXPECT_EQ(e.path().filename().string().find("_TIRSK_"), std::string::npos) << e.path();
}

TEST(RoofToPosition, RafterRoofDetailsBecomeAPositionThatCalculates)
{
  TempFolder folder;
  RoofCopy(folder, 1);
  ASSERT_EQ(CalcRoof(folder), 0);
  const std::string position = folder / "sparrendach_TIRSK_H8.vkx";
  ASSERT_TRUE(fs::exists(position));

  // One ridge and two feet, each with the loads the roof wrote for its detail.
  {
    const int roof = TRELM_OpenDoc((folder / "sparrendach.vkx").c_str());
    const int doc = TRELM_OpenDoc(position.c_str());
    const int input = TRELM_GetHandleByPath(doc, "input");
    EXPECT_STREQ(TRELM_GetString(input, "progname"), "TIRSK");
    EXPECT_STREQ(TRELM_GetString(input, "modulename"), "H8");
    EXPECT_EQ(TRELM_GetInt(input, "AnzFirst"), 1);
    EXPECT_EQ(TRELM_GetInt(input, "AnzKehlb"), 0);
    EXPECT_EQ(TRELM_GetInt(input, "AnzAuskl"), 0);
    EXPECT_EQ(TRELM_GetInt(input, "AnzFuss"), 2);
    const int details = TRELM_GetHandleByPath(roof, "details");
    ExpectSameLoads(Child(details, "detail_input_%d", 0), Child(input, "First_%d", 0), "AnzahlFi", "N_Fi", "Q_Fi",
                    "KLED_Fi");
    ExpectSameLoads(Child(details, "detail_input_%d", 1), Child(input, "Fuss_%d", 0), "AnzahlFu", "N_Fu", "Q_Fu",
                    "KLED_Fu");
    ExpectSameLoads(Child(details, "detail_input_%d", 2), Child(input, "Fuss_%d", 1), "AnzahlFu", "N_Fu", "Q_Fu",
                    "KLED_Fu");
    TRELM_CloseDoc(doc);
    TRELM_CloseDoc(roof);
  }

  ASSERT_EQ(Shell("'" + std::string(OSTREL_BUILD_ROOT) + "/tools/tirsk_calc' '" + position + "' >/dev/null 2>&1"), 0);
  const int doc = TRELM_OpenDoc(position.c_str());
  const int input = TRELM_GetHandleByPath(doc, "input");
  const int result = TRELM_GetHandleByPath(doc, "result");

  // The ridge counts its cases up to the last one with a load; its first case repeats the case of
  // the largest utilisation.
  const int hRidgeIn = Child(input, "First_%d", 0);
  const int hRidge = Child(result, "First_%d", 0);
  ASSERT_NE(hRidge, 0);
  int nLastLoaded = 0;
  for (int i = 0; i < TRELM_GetInt(hRidgeIn, "AnzahlFi"); ++i)
  {
    const int h = Child(hRidgeIn, "lasten_%d", i);
    if (TRELM_GetDouble(h, "N_Fi") != 0.0 || TRELM_GetDouble(h, "Q_Fi") != 0.0)
      nLastLoaded = i + 1;
  }
  EXPECT_EQ(TRELM_GetInt(hRidge, "v10"), nLastLoaded);
  double dMax = 0.0;
  for (int i = 1; i <= nLastLoaded; ++i)
    dMax = std::max(dMax, TRELM_GetDouble(TRELM_FindFirstChild(Child(hRidge, "LF_%d", i), "VG_0"), "relF"));
  const double dFirst = TRELM_GetDouble(TRELM_FindFirstChild(Child(hRidge, "LF_%d", 0), "VG_0"), "relF");
  EXPECT_GT(dFirst, 0.0);
  EXPECT_DOUBLE_EQ(dFirst, dMax);

  // Both feet have a result for every case.
  for (int f = 0; f < 2; ++f)
  {
    const int hFoot = Child(result, "Fuss_%d", f);
    ASSERT_NE(hFoot, 0) << f;
    EXPECT_EQ(TRELM_GetInt(hFoot, "v69"), 32) << f;
    EXPECT_NE(Child(hFoot, "LF_%d", 32), 0) << f;
  }
  TRELM_CloseDoc(doc);
}

}  // namespace
