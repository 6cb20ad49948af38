// The take-over on the shipped examples, calculated by the host stand-in: the purlin roof's
// middle-purlin reaction taken over by the rafter roof.
#include "takeover_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>


namespace fs = std::filesystem;

namespace {

double ValueWith(int hFolder, const char* text)
{
  for (int v = TRELM_FindFirstChild(hFolder, "value"); v; v = TRELM_FindNextChild(v, "value"))
    if (CString(TRELM_GetString(v, "desc")).Find(text) >= 0)
      return TRELM_GetDouble(v, "val");
  return NAN;
}

struct Snapshot
{
  std::vector<std::vector<double>> loads;  // lc, ltype, direction, val2
  std::vector<std::pair<int, int>> actions;  // einw, indexLuda
  std::string kind;
  bool operator==(const Snapshot&) const = default;
};

Snapshot Read(const std::string& path)
{
  Snapshot s;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int lu = TRELM_GetHandleByPath(doc, "input\\lastUebernahme\\lu");
  s.kind = TRELM_GetString(lu, "progModul");
  for (int l = TRELM_FindFirstChild(lu, "load"); l; l = TRELM_FindNextChild(l, "load"))
    s.loads.push_back({static_cast<double>(TRELM_GetInt(l, "lc")), static_cast<double>(TRELM_GetInt(l, "ltype")),
                       static_cast<double>(TRELM_GetInt(l, "direction")), TRELM_GetDouble(l, "val2")});
  const int ews = TRELM_GetHandleByPath(doc, "input\\lastUeberlagerung\\einwirkungen");
  for (int a = TRELM_FindFirstChild(ews, "einwirkung"); a; a = TRELM_FindNextChild(a, "einwirkung"))
    s.actions.emplace_back(TRELM_GetInt(a, "einw"), TRELM_GetInt(a, "indexLuda"));
  TRELM_CloseDoc(doc);
  return s;
}

TEST(TakeOverExamples, MiddlePurlinOfThePurlinRoofOnTheRafterRoof)
{
  TempFolder dir;
  const fs::path examples = fs::path(OSTREL_SOURCE_ROOT) / "examples";
  fs::copy_file(examples / "pfettendach.vkx", dir / "pfettendach.vkx");
  fs::copy_file(examples / "sparrendach.vkx", dir / "sparrendach.vkx");

  // supports of distinct names, so that each exports its own folder
  ASSERT_TRUE(NameSupportsDistinctly(dir / "pfettendach.vkx"));
  // rafters of one section throughout, as the three-moment equation below takes them
  ASSERT_TRUE(WithoutNotches(dir / "pfettendach.vkx"));
  ASSERT_EQ(SilentCalc(dir.Path(), "pfettendach.vkx", false), 0);

  // the support whose permanent reaction in z is largest: a middle purlin
  CString support;
  double g = -1.0, maxG = 0.0;
  {
    const int doc = TRELM_OpenDoc((dir / "pfettendach.vkx").c_str());
    const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
    for (int f = TRELM_FindFirstChild(exports, "folder"); f; f = TRELM_FindNextChild(f, "folder")) {
      const int ext = ChildWithDesc(ChildWithDesc(f, "z-z"), "Extremal");
      const double v = ValueWith(ext, "(g)");
      if (ext && v > g) {
        g = v;
        maxG = ValueWith(ext, "(max-g)");
        support = TRELM_GetString(f, "desc");
      }
    }
    TRELM_CloseDoc(doc);
  }
  ASSERT_FALSE(support.IsEmpty());
  // The middle purlin under the purlin roof: horizontal spans 2 × 2.5 m, overhang 0.5 m,
  // g = 0.75 kN/m² on the roof surface, q = 0.75 / cos 30° = 0.866025 kN/m per metre of roof.
  // Three-moment equation: M_A = -q·0.5²/2 = -0.108253, M_B = (-q·2.5²/2 - M_A)/4 = -0.649519 kNm/m;
  // R_B = (q·2.5 - (q·2.5/2 + (M_B - M_A)/2.5)) + (q·2.5/2 - M_B/2.5) = 1.299038 + 1.342340
  //     = 2.641377 kN/m.
  EXPECT_NEAR(g, 2.641377, 2.641377 * 0.001);

  // the rafter roof takes it over with the extreme values on its actions 1 and 2
  {
    const int doc = TRELM_OpenDoc((dir / "sparrendach.vkx").c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    const int lu = TRELM_AddChildElement(TRELM_AddChildElement(input, "lastUebernahme"), "lu");
    TRELM_SetInt(lu, "version", 1);
    TRELM_SetString(lu, "position", "pfettendach");
    TRELM_SetString(lu, "auflager", support);
    TRELM_SetInt(lu, "einwModus", 0);
    TRELM_SetInt(lu, "aktiv", 1);
    ASSERT_EQ(TRELM_SaveDoc(doc), 1);
    TRELM_CloseDoc(doc);
  }
  ASSERT_EQ(SilentCalc(dir.Path(), "sparrendach.vkx", false), 0);
  for (const char* log : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"})
    EXPECT_FALSE(fs::exists(dir / log)) << log;

  const Snapshot first = Read(dir / "sparrendach.vkx");
  EXPECT_EQ(first.kind, "dozah2");
  ASSERT_EQ(first.loads.size(), 2u);
  EXPECT_EQ(first.loads[0][0], 1);
  EXPECT_EQ(first.loads[1][0], 2);
  for (const auto& l : first.loads) {
    EXPECT_EQ(l[1], 10);  // point loads
    EXPECT_EQ(l[2], 2);   // in z
  }
  EXPECT_NEAR(first.loads[0][3], g, std::fabs(g) * 1e-9);
  EXPECT_NEAR(first.loads[1][3], maxG, std::fabs(maxG) * 1e-9);
  for (int n : {1, 2})
    EXPECT_NE(std::find(first.actions.begin(), first.actions.end(), std::make_pair(n, 1)), first.actions.end()) << n;

  // a second run changes nothing, and in developer mode writes the take-over's logs
  ASSERT_EQ(SilentCalc(dir.Path(), "sparrendach.vkx", true), 0);
  EXPECT_EQ(Read(dir / "sparrendach.vkx"), first);
  for (const char* log : {"LuData_1.log", "Lasten.log", "LastenGetrenntt.log"})
    EXPECT_TRUE(fs::exists(dir / log)) << log;

  // without its source the take-over keeps its loads and their actions
  fs::remove(dir / "pfettendach.vkx");
  std::string err;
  ASSERT_EQ(SilentCalc(dir.Path(), "sparrendach.vkx", false, &err), 0);
  EXPECT_EQ(Read(dir / "sparrendach.vkx"), first);
  EXPECT_NE(err.find("LUData: Pos. pfettendach nicht gelesen, Lasten unverändert übernommen"), std::string::npos) << err;
}

}  // namespace
