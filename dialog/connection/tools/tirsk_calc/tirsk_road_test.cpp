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
#include <fstream>
#include <iterator>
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

int CalcRoof(const TempFolder& folder, const std::string& name = "sparrendach.vkx", const std::string& out = "/dev/null")
{
  return Shell("cd '" + folder.Path() + "' && OSTREL_REGISTRY='" + (folder / ".registry.xml") + "' '" +
             OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc '" + name + "' >'" + out + "' 2>&1");
}

std::string ReadText(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::size_t Count(const std::string& text, const std::string& part)
{
  std::size_t n = 0;
  for (std::size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + part.size()))
    ++n;
  return n;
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
  {
    // written complete: its report shows the materials, the load pictures, the geometry and the
    // result pictures, as the position's own report does
    const int d = TRELM_OpenDoc(position.c_str());
    EXPECT_EQ(TRELM_GetIntByPath(d, "input", "Ausgabe", -1), 1 | 2 | 4 | 8);
    TRELM_CloseDoc(d);
  }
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

// The shipped purlin roof with its details in the connection-detail form, designed (eipu Nachweis
// 0) and kept as a position: its middle purlins' anchors name no kind, nor do the ridge's, whose
// rafters lift off the ridge purlin in the edge zone's suction, so no anchor can be designed.
// The roof, its report and the position say so once per anchor with the reason and read "--", not
// verified, with no placeholder of a result (999, 1e9) anywhere; the roof and the position exit 3.
TEST(RoofToPosition, AnAnchorThatCannotBeDesignedIsNotVerifiedWithItsReason)
{
  TempFolder folder;
  const std::string path = folder / "pfettendach.vkx";
  fs::copy_file(fs::path(OSTREL_BUILD_ROOT) / "examples" / "pfettendach.vkx", path);
  {
    const int doc = TRELM_OpenDoc(path.c_str());
    TRELM_SetIntByPath(doc, "input\\steu", "eipu", 0);
    TRELM_SetIntByPath(doc, "input\\eipu", "Nachweis", 0);
    TRELM_SetIntByPath(doc, "input\\eipu", "SaveAs", 1);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  const std::string out = folder / "roof.txt";
  EXPECT_EQ(CalcRoof(folder, "pfettendach.vkx", out), 3);
  const std::string roof = ReadText(out);
  EXPECT_NE(roof.find("Lager D: --"), std::string::npos) << roof;
  EXPECT_NE(roof.find("Nachweis nicht erfüllt: Lager E --"), std::string::npos) << roof;
  const std::string report = ReadText(folder / "pfettendach.rtf");
  ASSERT_FALSE(report.empty());
  const std::string reason = "Die Verankerung ist nicht nachgewiesen: es ist keine Ankerart gew\\'e4hlt.";
  EXPECT_EQ(Count(report, reason), 4u);   // Lager D and Lager E, the ridge's left and right rafter, once each
  // (the pictures' hex data hold digits alone: a number with its point is text of the report)
  for (const std::string& placeholder : {"999.0", "1e+09", "1000000000.", "Anzahl pro Schenkel", "mit vertikalen n"})
    EXPECT_EQ(report.find(placeholder), std::string::npos) << placeholder;

  const std::string position = folder / "pfettendach_TIRSK_H8.vkx";
  ASSERT_TRUE(fs::exists(position));
  const std::string calc = folder / "calc.txt";
  EXPECT_EQ(Shell("'" + std::string(OSTREL_BUILD_ROOT) + "/tools/tirsk_calc' --bericht '" + position + "' >'" + calc +
                  "' 2>&1"),
            3);
  const std::string verdict = ReadText(calc);
  EXPECT_NE(verdict.find("Auskl_0: Anker: rRdv nicht nachgewiesen"), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("999"), std::string::npos) << verdict;
  EXPECT_EQ(verdict.find("1000000000"), std::string::npos) << verdict;
  const std::string own = ReadText(folder / "pfettendach_TIRSK_H8.rtf");
  ASSERT_FALSE(own.empty());
  // the position is written complete ("Ausgabe"): its report has its pictures (it had none)
  EXPECT_GT(Count(own, "\\pict"), 0u);
  EXPECT_EQ(Count(own, reason), 4u);
  for (const std::string& placeholder : {"999.0", "1e+09", "1000000000."})
    EXPECT_EQ(own.find(placeholder), std::string::npos) << placeholder;
}

}  // namespace
