// The value take-over on the shipped examples, calculated by the host stand-in: a support value
// of the calculated purlin roof chosen for a load of the single rafter.
#include "CDachData.h"
#include "CDlgSimpleImportVal.h"
#include "dialog_test_support.h"
#include "impval_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace fs = std::filesystem;

namespace {

int ValueElement(int hFolder, const CString& desc)
{
  for (int v = TRELM_FindFirstChild(hFolder, "value"); v; v = TRELM_FindNextChild(v, "value"))
    if (CString(TRELM_GetString(v, "desc")) == desc)
      return v;
  return 0;
}

// The support of the purlin roof with the largest permanent reaction in z and its "max …z" value.
struct Chosen
{
  CString support;  // "B"
  CString varPath;  // "pfettendach\Auflager B\z-z\Extremal\max Bz"
  CString varName;  // of the source
  double value = NAN;
  double g = NAN;   // its permanent part, kN/m
};

Chosen LargestPermanentSupport(const std::string& path)
{
  Chosen c;
  double g = -1.0;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  for (int f = TRELM_FindFirstChild(exports, "folder"); f; f = TRELM_FindNextChild(f, "folder")) {
    const CString folder = TRELM_GetString(f, "desc");
    const CString s = folder.Mid(9);  // after "Auflager "
    const int ext = ChildWithDesc(ChildWithDesc(f, "z-z"), "Extremal");
    const int gv = ValueElement(ext, s + "z (g)");
    const int mv = ValueElement(ext, "max " + s + "z");
    if (gv && mv && TRELM_GetDouble(gv, "val") > g) {
      g = TRELM_GetDouble(gv, "val");
      c.g = g;
      c.support = s;
      c.varPath = "pfettendach\\" + folder + "\\z-z\\Extremal\\max " + s + "z";
      c.varName = TRELM_GetString(mv, "varName");
      c.value = TRELM_GetDouble(mv, "val");
    }
  }
  TRELM_CloseDoc(doc);
  return c;
}

// Every exported number of a position by its folder path.
void CollectNumbers(int hElement, const std::string& path, std::map<std::string, double>& out)
{
  for (int v = TRELM_FindFirstChild(hElement, "value"); v; v = TRELM_FindNextChild(v, "value"))
    out[path + "\\" + TRELM_GetString(v, "desc")] = TRELM_GetDouble(v, "val");
  for (int f = TRELM_FindFirstChild(hElement, "folder"); f; f = TRELM_FindNextChild(f, "folder"))
    CollectNumbers(f, path + "\\" + TRELM_GetString(f, "desc"), out);
}

std::map<std::string, double> Exports(const std::string& path)
{
  std::map<std::string, double> out;
  const int doc = TRELM_OpenDoc(path.c_str());
  CollectNumbers(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports"), "", out);
  TRELM_CloseDoc(doc);
  return out;
}

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Adds a point load at xa = 2.0 m on the rafter of the position file, its value a formula text or
// a number, and saves the file; the chosen value is applied to the position first when given.
void AddPointLoad(const std::string& path, const char* qa, CDlgSimpleImportVal* pChosen)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  CDachData data;
  data.m_hDoc = doc;
  data.ReadDocument(doc);
  if (pChosen)
    pChosen->ApplyToPosition(&data);
  DACH_ZusatzLastType z;
  z.bauteil = 1;
  z.art = 2;  // point load
  z.richtg = 0;
  z.einwArt = 0;
  z.lastbreite = 0;
  z.xa.SetValue(2.0);
  z.qa.m_pParser = &data.m_Parser;
  z.qa.SetText(qa);
  data.m_Last.zusatz.push_back(z);
  data.WriteDocument(doc);
  TRELM_SaveDoc(doc);
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
}

void SetPurlinRoofDeadLoad(const std::string& path, double g)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  CDachData data;
  data.m_hDoc = doc;
  data.ReadDocument(doc);
  data.m_Last.g_l.SetValue(g);
  data.m_Last.g_r.SetValue(g);
  data.WriteDocument(doc);
  TRELM_SaveDoc(doc);
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
}

}  // namespace

TEST(ValueTakeOverExamples, ASupportValueOfThePurlinRoofIsTheSingleRaftersPointLoad)
{
  ProjectFolder dir;
  const fs::path examples = fs::path(OSTREL_SOURCE_ROOT) / "examples";
  fs::copy_file(examples / "pfettendach.vkx", dir / "pfettendach.vkx");
  fs::copy_file(examples / "einzelsparren.vkx", dir / "einzelsparren.vkx");
  fs::copy_file(examples / "einzelsparren.vkx", dir / "getippt.vkx");
  // supports of distinct names, so that each exports its own folder
  ASSERT_TRUE(NameSupportsDistinctly(dir / "pfettendach.vkx"));
  // rafters of one section throughout, as the three-moment equation below takes them
  ASSERT_TRUE(WithoutNotches(dir / "pfettendach.vkx"));
  ASSERT_EQ(SilentCalc(dir.Path(), "pfettendach.vkx", false), 0);
  const Chosen chosen = LargestPermanentSupport(dir / "pfettendach.vkx");
  ASSERT_FALSE(chosen.support.IsEmpty());
  ASSERT_GT(chosen.value, 0.0);
  // The middle purlin: horizontal spans 2 × 2.5 m, overhang 0.5 m, g = 0.75 kN/m² of roof surface,
  // q = 0.75 / cos 30° = 0.866025 kN/m per metre of roof; three-moment equation
  // M_A = -q·0.5²/2 = -0.108253, M_B = (-q·2.5²/2 - M_A)/4 = -0.649519 kNm/m,
  // R_B = 1.299038 + 1.342340 = 2.641377 kN/m.
  EXPECT_NEAR(chosen.g, 2.641377, 2.641377 * 0.001);

  // the user chooses that value below its support folder
  CDlgSimpleImportVal::LastPosition().Empty();
  CDlgSimpleImportVal::LastTreePath().Empty();
  CDlgSimpleImportVal dlg;
  {
    DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
      auto& simple = static_cast<CDlgSimpleImportVal&>(d);
      EXPECT_TRUE(ChoosePosition(simple, "pfettendach"));
      HTREEITEM item = nullptr;
      EXPECT_TRUE(simple.m_mapTreeItems.Lookup(chosen.varPath, item));
      simple.m_Tree.SelectItem(item);
      ClickButton(simple, IDOK);
      return IDCANCEL;
    });
    ASSERT_EQ(dlg.DoModal(), IDOK);
  }
  const CString name = dlg.m_ImpVal.varName;
  EXPECT_EQ(name, "pfettendach_" + chosen.varName);
  AddPointLoad(dir / "einzelsparren.vkx", name, &dlg);
  CString typed;
  typed.Format("%.17g", chosen.value);
  AddPointLoad(dir / "getippt.vkx", typed, nullptr);

  // calculated (3: calculated with a check not met, which a point load of this size may cause)
  const int status = SilentCalc(dir.Path(), "einzelsparren.vkx", false);
  ASSERT_TRUE(status == 0 || status == 3) << status;
  ASSERT_EQ(SilentCalc(dir.Path(), "getippt.vkx", false), status);
  CString shown;
  shown.Format("%.2f", chosen.value);
  const std::string report = ReadFile(dir / "einzelsparren.rtf");
  EXPECT_NE(report.find(std::string(name)), std::string::npos);
  EXPECT_NE(report.find(std::string(shown)), std::string::npos);
  const std::string typedReport = ReadFile(dir / "getippt.rtf");
  EXPECT_NE(typedReport.find(std::string(shown)), std::string::npos);  // the load section shows the same value

  // the reactions with the taken-over value equal those with the number typed in
  const auto taken = Exports(dir / "einzelsparren.vkx");
  const auto plain = Exports(dir / "getippt.vkx");
  ASSERT_FALSE(plain.empty());
  ASSERT_EQ(taken.size(), plain.size());
  for (const auto& [path, v] : plain) {
    ASSERT_TRUE(taken.count(path)) << path;
    EXPECT_NEAR(taken.at(path), v, 1e-9 * std::max(1.0, std::fabs(v))) << path;
  }

  // a heavier purlin roof: the single rafter's next calculation takes the new value
  SetPurlinRoofDeadLoad(dir / "pfettendach.vkx", 1.5);
  // calculated (3: its rafters' seat on the middle purlins, notched the document's 2 cm, does not
  // carry twice the dead load; the reactions are written all the same)
  const int purlinStatus = SilentCalc(dir.Path(), "pfettendach.vkx", false);
  ASSERT_TRUE(purlinStatus == 0 || purlinStatus == 3) << purlinStatus;
  const Chosen heavier = LargestPermanentSupport(dir / "pfettendach.vkx");
  ASSERT_EQ(heavier.varPath, chosen.varPath);
  ASSERT_GT(heavier.value, chosen.value);
  // twice the dead load, twice the permanent reaction: 2 × 2.641377 = 5.282754 kN/m
  EXPECT_NEAR(heavier.g, 5.282754, 5.282754 * 0.001);
  const int heavierStatus = SilentCalc(dir.Path(), "einzelsparren.vkx", false);
  ASSERT_TRUE(heavierStatus == 0 || heavierStatus == 3) << heavierStatus;
  CString shownHeavier;
  shownHeavier.Format("%.2f", heavier.value);
  EXPECT_NE(ReadFile(dir / "einzelsparren.rtf").find(std::string(shownHeavier)), std::string::npos);
  const auto after = Exports(dir / "einzelsparren.vkx");
  EXPECT_NE(after, taken);

  // with the source gone the last value is used, and the warning names the take-over with it
  fs::remove(dir / "pfettendach.vkx");
  std::string err;
  EXPECT_EQ(SilentCalc(dir.Path(), "einzelsparren.vkx", false, &err), heavierStatus);
  EXPECT_NE(err.find("Warnung: Wertübernahme nicht aktualisiert: pfettendach\\"), std::string::npos) << err;
  EXPECT_NE(err.find("= " + std::string(shownHeavier) + "\n"), std::string::npos) << err;
  EXPECT_NE(ReadFile(dir / "einzelsparren.rtf").find(std::string(shownHeavier)), std::string::npos);
  EXPECT_EQ(Exports(dir / "einzelsparren.vkx"), after);
}
