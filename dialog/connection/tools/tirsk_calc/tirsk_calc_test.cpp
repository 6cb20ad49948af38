// tirsk_calc as a developer runs it: usage, files, and the outcome of a connection position and of
// a roof detail.
#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <limits>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

struct ToolRun
{
  int status = -1;
  std::string output;
};

ToolRun Tool(const std::string& args)
{
  const std::string command = std::string(OSTREL_BUILD_ROOT) + "/tools/tirsk_calc " + args + " 2>&1";
  ToolRun r;
  FILE* p = popen(command.c_str(), "r");
  if (!p)
    return r;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p))
    r.output += buf;
  const int status = pclose(p);
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}

// A copy of the document source in the folder as name, its input element changed by edit before
// the run.
std::string EditedCopy(const TempFolder& folder, const std::string& source, const std::string& name,
                       const std::function<void(int)>& edit)
{
  const std::string path = folder / name;
  std::filesystem::copy_file(source, path);
  const int doc = TRELM_OpenDoc(path.c_str());
  edit(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"));
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  return path;
}

// A position document with an input element of a program and module; a roof detail 0 below it
// with its data and result elements when asked.
std::string Position(const TempFolder& folder, const char* prog, const char* module, bool detail = false)
{
  const std::string path = folder / "pos.vkx";
  const int doc = TRELM_CreateDoc("root");
  const int root = TRELM_GetRootElement(doc);
  const int input = TRELM_AddChildElement(root, "input");
  TRELM_SetString(input, "progname", prog);
  TRELM_SetString(input, "modulename", module);
  TRELM_AddChildElement(input, "anschluss");
  TRELM_SetString(TRELM_AddChildElement(root, "result"), "alt", "x");
  if (detail)
  {
    const int d = TRELM_AddChildElement(input, "detail_0");
    TRELM_SetString(d, "progname", "DOZA");
    TRELM_SetString(d, "modulename", "H3");
    TRELM_SetInt(d, "Version", 0);
    const int details = TRELM_AddChildElement(root, "details");
    TRELM_AddChildElement(details, "detail_input_0");
    TRELM_AddChildElement(TRELM_AddChildElement(details, "detail_result_0"), "alt");
  }
  TRELM_SaveDocAs(doc, path.c_str());
  TRELM_CloseDoc(doc);
  return path;
}

std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

TEST(TirskCalc, UsageAndFiles)
{
  TempFolder folder;
  folder.Write("kein.vkx", "kein Dokument");
  const std::string position = Position(folder, "TIRSK", "H1");
  struct Case
  {
    std::string args;
    int status;
  };
  const Case cases[] = {{"", 2},
                        {"--bericht", 2},
                        {"--detail 0", 2},
                        {"--detail x " + position, 2},
                        {"--detail 0 --kurz " + position, 2},
                        {position + " " + position, 2},
                        {folder / "kein.vkx", 2},
                        {folder / "fehlt.vkx", 2},
                        {"--detail 3 " + position, 2}};
  for (const Case& c : cases)
    EXPECT_EQ(Tool(c.args).status, c.status) << c.args;
}

// Without an option the calculation names the largest utilisation, as brevanix prints it: the
// largest "rel…" check of the hanger's load cases, read back from the saved result; the usage
// says what each option writes, and a missing file is named so.
TEST(TirskCalc, WithoutOptionTheLargestUtilisationIsNamed)
{
  TempFolder folder;
  const std::string path = folder / "h1.vkx";
  std::filesystem::copy_file(std::string(EXAMPLES_FOLDER) + "/h1_aufhaengung.vkx", path);
  const ToolRun r = Tool(path);
  ASSERT_EQ(r.status, 0) << r.output;
  const std::string key = "\n  Größte Ausnutzung: ";
  const std::size_t at = r.output.find(key);
  ASSERT_NE(at, std::string::npos) << r.output;
  const double shown = std::stod(r.output.substr(at + key.size()));
  double largest = 0.0;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
  for (int lf = TRELM_GetFirstChild(result); lf; lf = TRELM_GetNextChild(lf))
  {
    if (std::strncmp(TRELM_GetElementName(lf), "LF_", 3) != 0)
      continue;
    for (int a = TRELM_GetFirstAttrHandle(lf); a; a = TRELM_GetNextAttrHandle(a))
      if (std::strncmp(TRELM_GetAttrNameByHandle(a), "rel", 3) == 0)
        largest = std::max(largest, std::atof(TRELM_GetStringByHandle(a)));
  }
  TRELM_CloseDoc(doc);
  EXPECT_GT(largest, 0.1);
  EXPECT_NEAR(shown, largest, 5e-4) << r.output;

  const ToolRun usage = Tool("");
  for (const char* line : {"--bericht     dazu der Bericht POS.rtf mit den Eingabedaten",
                           "--kurz        dazu der kurze Bericht POS.rtf, die Ergebnisse ohne die Eingabedaten"})
    EXPECT_NE(usage.output.find(line), std::string::npos) << usage.output;
  const ToolRun missing = Tool(folder / "fehlt.vkx");
  EXPECT_EQ(missing.status, 2);
  EXPECT_NE(missing.output.find("fehlt.vkx: Datei nicht gefunden"), std::string::npos) << missing.output;
}

TEST(TirskCalc, ConnectionNotCalculated)
{
  TempFolder folder;
  // A module the connection module does not know.
  const std::string path = Position(folder, "TIRSK", "H99");
  const std::string before = ReadBytes(path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("tirsk_calc: " + path + " nicht gerechnet"), std::string::npos) << r.output;
  // Not calculated, so not saved: the document is byte for byte as it was, its old result kept.
  EXPECT_EQ(ReadBytes(path), before);

  for (const char* option : {"--bericht ", "--kurz "})
  {
    const ToolRun report = Tool(option + Position(folder, "TIRSK", "H1"));
    EXPECT_EQ(report.status, 1) << option;
    EXPECT_NE(report.output.find("nicht gerechnet"), std::string::npos);
  }
}

TEST(TirskCalc, RoofDetail)
{
  TempFolder folder;
  const std::string path = Position(folder, "DOZA", "H3", true);
  const std::string before = ReadBytes(path);
  const ToolRun r = Tool("--detail 0 " + path);
  EXPECT_EQ(r.status, 1);
  EXPECT_NE(r.output.find("nicht gerechnet"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Falsche Versionsnummer der Einzelpunktschnittstelle!"), std::string::npos) << r.output;
  // a detail that is not calculated leaves the roof's document byte for byte, its old result kept
  EXPECT_EQ(ReadBytes(path), before);
}

// A roof's foot detail as the collar-beam roof leaves it (rafter 8/20 at 45° on the foot purlin
// 14/14 C24, its permanent case N -7.9884, Q 1.0268 kN inside the support, the support's
// reaction A_v 6.9483 kN), its birdsmouth made 2.8 cm: the seat face 8 · 2.8 / sin 45° = 31.678
// cm² bears 69.483 / 31.678 = 2.1934 N/mm² against f_c,45,d = 0.6 · 21 / 1.3 / (8.4 · 0.5 + 0.5) =
// 2.0622, 1.064 > 1 (the end force inside the support would give 0.976): exit 3 with the check
// named; at its 3 cm it passes, 0.993.
TEST(TirskCalc, RoofDetailAboveOneExitsThreeNamingTheCheck)
{
  for (const auto& [tv, status] : {std::pair<double, int>{2.8, 3}, {3.0, 0}})
  {
    SCOPED_TRACE(tv);
    TempFolder folder;
    const std::string path = EditedCopy(folder, ROOF_FOOT_FIXTURE, "dach.vkx", [&](int input) {
      TRELM_SetDouble(TRELM_FindFirstChild(input, "detail_0"), "tv", tv);
    });
    const ToolRun r = Tool("--detail 0 " + path);
    EXPECT_EQ(r.status, status) << r.output;
    EXPECT_NE(r.output.find(status == 3 ? "Max. Ausnutzung: 1.064" : "Max. Ausnutzung: 0.993"), std::string::npos)
        << r.output;
    EXPECT_EQ(r.output.find("Lastfall 1: relRv = 1.064 > 1.00") != std::string::npos, status == 3) << r.output;
  }
}

// The hanger fixture (A 24 kN on straps with welds aw 4, al 100 mm and a bolt M 16 of S235):
// calculated, with its load case under "LF_1": A_Naht = 2 · 4 · 100 = 800 mm², the weld stress of
// one bolt, (24 + 0.04239 plate) / 2 + 0.0083525 own weight = 12.0295 kN, 12029.5 / 800 = 15.0369
// N/mm² (self-weights 1.35 · 78.5 kN/m³ of 400 and 78.8 cm³) and the bolt's 1.57 cm² · 235 / 1.25 = 29.516 kN. The beam 10 cm wide
// bears on the plate 10 cm wide with 24 kN: 2.4 N/mm² against k_c,90 f_c,90,d = 1.25 · 1.7308,
// 2.4 / 2.1635 = 1.1093 > 1 (shown rounded up, 1.110): exit 3 with the check named.
TEST(TirskCalc, HangerFixture)
{
  TempFolder folder;
  const std::string path = folder / "h1_hanger.vkx";
  std::filesystem::copy_file(std::string(HANGER_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("Lastfall 1: relSigmaQuer0 = 1.110 > 1.00"), std::string::npos) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int lf = TRELM_GetHandleByPath(doc, "result\\LF_1");
  ASSERT_NE(lf, 0);
  EXPECT_NEAR(TRELM_GetDouble(lf, "A_Naht"), 800.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(lf, "Sigma5"), 15.0369, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf, "zulN_Blz"), 29.516, 1e-3);
  EXPECT_NE(TRELM_GetHandleByPath(doc, "result\\LF_0"), 0);
  TRELM_CloseDoc(doc);
}

// The shipped hanger with the bolt through its cross timber 12/20 of C24 ("Bohrung" 2): without the
// cross timber's own forces at the hanger its bending and shear are not verified, exit 3 with them
// named. With V_q 8 kN and M_q 3 kNm in both cases it is computed (EN 1995-1-1 6.1.6, 6.1.7) on the
// section less the hole of the bolt M 20, 12 - 2.1 = 9.9 cm: A_n = 198 cm², W_n = 9.9 · 20² / 6 = 660
// cm³ (20 cm deep: k_h = 1), sigma_m = 300 / 660 · 10 = 4.54545 N/mm², tau = 1.5 · 8 / (0.5 · 198) ·
// 10 = 1.21212 N/mm²; case 1 medium (k_mod 0.8): f_m,d = 14.7692, f_v,d = 2.46154, 0.307765 and
// 0.492424; case 2 short (0.9): 16.6154, 2.76923, 0.273569 and 0.437710. Every check passes: exit 0.
TEST(TirskCalc, HangerCrossTimberThroughBoltNeedsItsForces)
{
  for (const bool bForces : {false, true})
  {
    SCOPED_TRACE(bForces);
    TempFolder folder;
    const std::string path =
        EditedCopy(folder, std::string(EXAMPLES_FOLDER) + "/h1_aufhaengung.vkx", "h1.vkx", [&](int input) {
          TRELM_SetInt(TRELM_FindFirstChild(input, "anschluss"), "Bohrung", 2);
          for (const char* name : {"lasten_0", "lasten_1"})
            if (bForces)
            {
              TRELM_SetDouble(TRELM_FindFirstChild(input, name), "Qq", 8.0);
              TRELM_SetDouble(TRELM_FindFirstChild(input, name), "Mq", 3.0);
            }
        });
    const ToolRun r = Tool(path);
    EXPECT_EQ(r.status, bForces ? 0 : 3) << r.output;
    for (const char* line : {"Lastfall 1: relSigma1 nicht nachgewiesen", "Lastfall 1: relSchub1 nicht nachgewiesen",
                             "Lastfall 2: relSigma1 nicht nachgewiesen"})
      EXPECT_EQ(r.output.find(line) != std::string::npos, !bForces) << r.output;
    if (!bForces)
      continue;
    const int doc = TRELM_OpenDoc(path.c_str());
    const int lf1 = TRELM_GetHandleByPath(doc, "result\\LF_1"), lf2 = TRELM_GetHandleByPath(doc, "result\\LF_2");
    EXPECT_NEAR(TRELM_GetDouble(lf1, "NettoA4"), 198.0, 1e-9);
    EXPECT_NEAR(TRELM_GetDouble(lf1, "Sigma1"), 4.54545, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(lf1, "Schub1"), 1.21212, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(lf1, "relSigma1"), 0.307765, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(lf1, "relSchub1"), 0.492424, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(lf2, "relSigma1"), 0.273569, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(lf2, "relSchub1"), 0.437710, 1e-5);
    TRELM_CloseDoc(doc);
  }
}

// The hanger fixture with its support force a hundredfold (2400 kN on a bolt M 16 of 29.516 kN):
// calculated, exit 3, the failing checks named, the bolt's among them.
TEST(TirskCalc, ACheckAboveOneFails)
{
  TempFolder folder;
  const std::string path = EditedCopy(folder, HANGER_FIXTURE, "h1_hanger.vkx", [](int input) {
    for (int i = 0;; ++i)
    {
      const int h = TRELM_FindFirstChild(input, ("lasten_" + std::to_string(i)).c_str());
      if (!h)
        break;
      TRELM_SetDouble(h, "Ab", 100.0 * TRELM_GetDouble(h, "Ab"));
    }
  });
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("gerechnet, Nachweise nicht erfüllt"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("Nicht erfüllt:"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("rel_N_Blz = "), std::string::npos) << r.output;
}

// The splice-plate fixture (beam 10/20 of C24 between plates of S235 12 × 200 mm on both sides,
// 2 × 2 bolts M 12 4.6, N 20 kN, class 3): per bolt (8.13) with thick plates R_k = 2 · 2.3 ·
// sqrt(76747 · 25.256 · 12) = 22.185 kN, R_d = 0.9 · 22.185 / 1.3 = 15.359 kN; the two rows of two
// with n_ef = 2^0.9 (84 / 156)^0.25 = 1.5986 carry 20 / (2 · 1.5986 · 2 · 7.679) = 0.4073, the
// summary.
// The slotted-plate fixture (beam 11/24 of C24, one plate of S235 10 mm, 2 × 2 dowels 12 mm, N 20
// kN): 50 mm of timber beside the plate, (8.11) 2 · 8.149 = 16.297 kN, R_d = 11.283 kN per dowel,
// 20 / (2 · 1.5986 · 2 · 5.641) = 0.5545.
TEST(TirskCalc, PlateFixtures)
{
  struct Fixture
  {
    const char* source;
    const char* name;
    double Rd, relF;
  };
  const Fixture fixtures[] = {{SPLICE_FIXTURE, "h4_splice_plates.vkx", 15.359, 0.4073},
                              {SLOTTED_FIXTURE, "h5_slotted_plate.vkx", 11.283, 0.5545}};
  for (const Fixture& f : fixtures)
  {
    TempFolder folder;
    const std::string path = folder / f.name;
    std::filesystem::copy_file(std::string(f.source), path);
    const ToolRun r = Tool(path);
    EXPECT_EQ(r.status, 0) << r.output;
    const int doc = TRELM_OpenDoc(path.c_str());
    const int erg = TRELM_GetHandleByPath(doc, "result\\LF_1\\Erg_0");
    ASSERT_NE(erg, 0) << f.name;
    EXPECT_NEAR(TRELM_GetDouble(erg, "Rd"), f.Rd, 1e-3) << f.name;
    EXPECT_NEAR(TRELM_GetDouble(erg, "relF"), f.relF, 1e-4) << f.name;
    EXPECT_NE(TRELM_GetHandleByPath(doc, "result\\LF_0\\Erg_1"), 0) << f.name;
    EXPECT_NEAR(TRELM_GetDouble(TRELM_GetHandleByPath(doc, "result\\result"), "Value"), f.relF, 1e-4) << f.name;
    TRELM_CloseDoc(doc);
  }
}

// The lap joint fixture (dowels 12 mm through two halves of 50 mm, N 20 kN): R_d = 0.9 · 6.277 /
// 1.3 = 4.345 kN per dowel ((8.6) mode c 6277 N) under "LF_0" and "LF_1"; the row of two with
// n_ef = 1.5986 carries 20 / (1.5986 · 2 · 4.3455) = 1.440 > 1: exit 3.
TEST(TirskCalc, LapJointFixture)
{
  TempFolder folder;
  const std::string path = folder / "h2_lap_joint.vkx";
  std::filesystem::copy_file(std::string(LAPJOINT_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("Lastfall 1: Erg_0: relF = 1.440 > 1.00"), std::string::npos) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  for (const char* lf : {"result\\LF_0\\Erg_0", "result\\LF_1\\Erg_0"})
  {
    const int erg = TRELM_GetHandleByPath(doc, lf);
    ASSERT_NE(erg, 0) << lf;
    EXPECT_NEAR(TRELM_GetDouble(erg, "Rd"), 4.345, 0.001);
  }
  TRELM_CloseDoc(doc);
}

// The dowel circle fixture (M 10 kNm on 8 dowels 12 mm at r 20 cm, post 14/60, beam 16/60, so
// that the dowels keep h_e = 30 + 20 = 50 cm of h 60 cm for the splitting of (8.4)): DM =
// 1000 / (8 · 20) = 6.25 kN per dowel, Qv = Qh, the shear in the section through the centre, = 1000 /
// (pi · 20) = 15.9155 kN (the discrete sum over half the circle 15.089 kN is smaller), the post's tau
// ("Schub0") over its two parts = 1.5 · 15.9155 / (0.5 · 2 · 840) = 0.28421 N/mm².
TEST(TirskCalc, DowelCircleFixture)
{
  TempFolder folder;
  const std::string path = folder / "h3_dowel_circle.vkx";
  std::filesystem::copy_file(std::string(CIRCLE_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 0) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int lf = TRELM_GetHandleByPath(doc, "result\\LF_0");
  ASSERT_NE(lf, 0);
  EXPECT_NEAR(TRELM_GetDouble(lf, "DM"), 6.25, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(lf, "Qv"), 15.9155, 0.0001);
  const int erg = TRELM_GetHandleByPath(doc, "result\\LF_1\\Erg_0");
  ASSERT_NE(erg, 0);
  EXPECT_NEAR(TRELM_GetDouble(erg, "Schub0"), 0.28421, 0.0001);
  TRELM_CloseDoc(doc);
}

// The fixture of two circles: the dowel circle fixture's 8 dowels on r 20 and, the spacing across 6 cm
// inside, on r 14 cm (60 mm = 5 d apart), M 10 kNm and Q 8 kN. Polar moment 8 · (20² + 14²) = 4768
// cm²: each outer dowel takes 1000 · 20 / 4768 = 4.1946 kN, each inner one 1000 · 14 / 4768 = 2.9362
// kN, all of them V/n = 8 / 16 = 0.5 kN; the governing dowel of each circle (level with the centre on
// the right) 4.6946 kN, 4.6946 / 9.1604 = 0.51249, and 3.4362 kN, 0.37512. The shear in the section
// through the centre 1000 · 8 · 34 / (pi · 4768) = 18.1586 kN (the discrete sum (4.1946 + 2.9362) ·
// 2.41421 = 17.215 kN is smaller): the post's tau 1.5 · 18.1586 / (0.5 · 2 · 840) = 0.32426 N/mm², the
// beam's 1.5 · (18.1586 + 4) / (0.5 · 960) = 0.69246 N/mm². Its report names both circles.
TEST(TirskCalc, TwoCirclesFixture)
{
  TempFolder folder;
  const std::string path = folder / "h3_dowel_circles_two.vkx";
  std::filesystem::copy_file(std::string(CIRCLES_FIXTURE), path);
  const ToolRun r = Tool("--bericht " + path);
  EXPECT_EQ(r.status, 0) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  for (const char* lf : {"result\\LF_0", "result\\LF_1"})
  {
    const int h = TRELM_GetHandleByPath(doc, lf);
    ASSERT_NE(h, 0) << lf;
    EXPECT_EQ(TRELM_GetInt(h, "Anzahl"), 2);
    EXPECT_NEAR(TRELM_GetDouble(h, "DM"), 4.19463, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(h, "Qh"), 18.1586, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(h, "mrF"), 0.51249, 0.0002);
    const int outer = TRELM_FindFirstChild(h, "Erg_0"), inner = TRELM_FindFirstChild(h, "Erg_1");
    ASSERT_NE(inner, 0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(outer, "Radius"), 20.0);
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(inner, "Radius"), 14.0);
    EXPECT_NEAR(TRELM_GetDouble(outer, "resP"), 4.69463, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(inner, "resP"), 3.43624, 1e-5);
    EXPECT_NEAR(TRELM_GetDouble(inner, "relVE"), 0.37512, 0.0002);
    EXPECT_NEAR(TRELM_GetDouble(outer, "Schub0"), 0.32426, 0.0001);
    EXPECT_NEAR(TRELM_GetDouble(outer, "Schub1"), 0.69246, 0.0001);
    EXPECT_EQ(TRELM_FindFirstChild(h, "Erg_2"), 0);
  }
  TRELM_CloseDoc(doc);
  const std::string report = folder.Read("h3_dowel_circles_two.rtf");
  EXPECT_NE(report.find("Kreis 1: r = 20.0 cm, n = 8"), std::string::npos);
  EXPECT_NE(report.find("Kreis 2: r = 14.0 cm, n = 8"), std::string::npos);
}

// The step joint fixture (Stirnversatz t_v 3.5 cm, strut 12/14 at 45°, N1 -30 kN, C24 class 3):
// sigma = 30·cos²22.5°/(12·3.5)·10 = 6.097 N/mm² against f_c,22.5°,d = 14.538/(8.400·0.14645 +
// 0.85355) = 6.977, relN1 0.874; allowed depth 20/4 = 5.0 cm.
TEST(TirskCalc, StepJointFixture)
{
  TempFolder folder;
  const std::string path = folder / "h6_step_joint.vkx";
  std::filesystem::copy_file(std::string(STEPJOINT_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 0) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int lf = TRELM_GetHandleByPath(doc, "result\\LF_1");
  ASSERT_NE(lf, 0);
  EXPECT_NEAR(TRELM_GetDouble(lf, "Sigma1v"), 6.097, 0.002);
  EXPECT_NEAR(TRELM_GetDouble(lf, "relN1"), 0.874, 0.001);
  EXPECT_EQ(TRELM_GetInt(lf, "ok"), 1);
  EXPECT_NEAR(TRELM_GetDouble(TRELM_GetHandleByPath(doc, "result"), "maxtv"), 5.0, 1e-12);
  TRELM_CloseDoc(doc);
}

}  // namespace

namespace {

// The glued-in rods fixture (one rod M 16, 8.8, glued 20 cm along the grain of C24 16/16; N 20,
// Qy 2 kN, class 3): bond pi·16·200·4.0·0.9/1.3 = 27.84 kN, 20/27.84 = 0.7184; combined with the
// lateral 2/3.661: 0.7184² + 0.5463² = 0.8146.
TEST(TirskCalc, GluedRodsFixture)
{
  TempFolder folder;
  const std::string path = folder / "h10_glued_rods.vkx";
  std::filesystem::copy_file(std::string(GLUED_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 0) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int rod = TRELM_GetHandleByPath(doc, "result\\LK_0\\St_0");
  ASSERT_NE(rod, 0);
  EXPECT_NEAR(TRELM_GetDouble(rod, "Raxd"), 27.839, 0.001);
  EXPECT_NEAR(TRELM_GetDouble(rod, "RelRax"), 0.7184, 0.0001);
  EXPECT_NEAR(TRELM_GetDouble(rod, "RelKomb"), 0.8146, 0.0001);
  EXPECT_EQ(TRELM_GetInt(TRELM_GetHandleByPath(doc, "result"), "Anzahl"), 1);
  EXPECT_EQ(TRELM_GetHandleByPath(doc, "result\\error"), 0);
  TRELM_CloseDoc(doc);
}

}  // namespace

namespace {

// The timber member program's jointed section (program "HOLZ", module "Q1"): a flange 20/6 of
// C24 nailed onto a web 6/20 by nails 4.2 × 100 at 10 cm over 400 cm, My 5 kNm, Qz 5 kN, class 3:
// gamma_2 = 1/(1 + pi²·11000·12000·100/(602.92·4000²)) = 0.06894 (EN 1995-1-1 (B.5), K_u = 2/3 ·
// 420^1.5·4.2^0.8/30); the web's edge 0.7396/10.038 + 8.8215/16.615 = 0.6046. The nail takes
// 0.06894·11000·12000·121.62·100·5000/EI_ef = 0.8876 kN (B.10) against R_d = 0.9·1247.8/1.3 =
// 863.87 N: 1.0274, a failed check (exit 3; this test read exit 0 while the verdict counted no
// key of this kind).
TEST(TirskCalc, MemberConnectionFixture)
{
  TempFolder folder;
  const std::string path = folder / "q1_member_connection.vkx";
  std::filesystem::copy_file(std::string(MEMBER_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("    Lastfall 1: Rdm = 1.028 > 1.00"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("  Größte Ausnutzung: 1.028"), std::string::npos) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int qw = TRELM_GetHandleByPath(doc, "result\\QW");
  ASSERT_NE(qw, 0);
  EXPECT_NEAR(TRELM_GetDouble(qw, "Gammay2"), 0.06894, 0.00001);
  const int lc = TRELM_GetHandleByPath(doc, "result\\lasten_1");
  ASSERT_NE(lc, 0);
  EXPECT_NEAR(TRELM_GetDouble(lc, "rRSy1u"), 0.6046, 0.0001);
  TRELM_CloseDoc(doc);
}

// The same section under ten times the loads, My 50 kNm and Qz 50 kN: the web's shear at the
// neutral axis (B.9 with E_2 = E_1 and S over the part below it, 60·108.38²/2 = 352415 mm³,
// z_s = 151.62 mm): tau = 50000·352415/(60·EI_ef/E) = 50000·352415/(60·5.6680e7) = 5.1814 N/mm²,
// over k_cr = 2.0/f_v,k = 0.5 (DIN EN 1995-1-1/NA, NCI to 6.1.7) 10.363 against f_v,d = 0.9·4.0/1.3
// = 2.7692: "rTauz" 3.7421; the web's edges 7.3963/10.0385 + 88.215/16.6154 = 6.0460 (6.2.3,
// 6.2.4 with (B.7), (B.8)); the nail 10.274. Every one fails by name, exit 3, and the largest
// utilisation is the nail's.
TEST(TirskCalc, AMemberSectionAboveItsStrengthFails)
{
  TempFolder folder;
  const std::string path = EditedCopy(folder, MEMBER_FIXTURE, "q1_member_connection.vkx", [](int input) {
    const int loads = TRELM_FindFirstChild(input, "lasten_0");
    TRELM_SetDouble(loads, "Qz", 50.0);
    TRELM_SetDouble(loads, "My", 50.0);
  });
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("gerechnet, Nachweise nicht erfüllt"), std::string::npos) << r.output;
  for (const char* line : {"    Lastfall 1: rTauz = 3.743 > 1.00", "    Lastfall 1: rRSy1o = 6.04",
                           "    Lastfall 1: rRSy1u = 6.04", "    Lastfall 1: Rdm = 10.27"})
    EXPECT_NE(r.output.find(line), std::string::npos) << line << "\n" << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int result = TRELM_GetHandleByPath(doc, "result");
  const int lc = TRELM_GetHandleByPath(doc, "result\\lasten_1");
  ASSERT_NE(lc, 0);
  EXPECT_NEAR(TRELM_GetDouble(lc, "rTauz"), 3.7421, 0.0002);
  EXPECT_NEAR(TRELM_GetDouble(lc, "rRSy1u"), 6.0460, 0.0002);
  EXPECT_NEAR(TRELM_GetDouble(result, "max_ausnutzung"), 10.274, 0.002);
  TRELM_CloseDoc(doc);
}

// The end support fixture (C24 12/24 notched to h_ef 18, c 15, support 10, A 8 kN class 3, then
// 5 kN class 2): k_v = 5/(√240·(√(0.75·0.25) + 0.8·100/240·√(1/0.75 - 0.5625))) = 0.4448,
// tau = 1.5·8/(0.5·12·18)·10 = 1.111 N/mm² against 0.4448·2.7692 = 1.2316, "rTd" 0.902; bearing
// 8/156·10 = 0.5128 N/mm², "rsc90d" 0.1975. The second case (k_mod 0.8): tau 0.6944 against
// 0.4448·4·0.8/1.3 = 1.0948, 0.634.
TEST(TirskCalc, BeamSupportFixture)
{
  TempFolder folder;
  const std::string path = folder / "h7_beam_support.vkx";
  std::filesystem::copy_file(std::string(BEAMSUPPORT_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 0) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  EXPECT_EQ(TRELM_GetInt(TRELM_GetHandleByPath(doc, "result"), "maxLF"), 2);
  const int lf1 = TRELM_GetHandleByPath(doc, "result\\LF_1");
  const int lf2 = TRELM_GetHandleByPath(doc, "result\\LF_2");
  ASSERT_NE(lf1, 0);
  ASSERT_NE(lf2, 0);
  EXPECT_NEAR(TRELM_GetDouble(lf1, "kv"), 0.4448, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf1, "rTd"), 0.902, 1e-3);
  EXPECT_NEAR(TRELM_GetDouble(lf1, "rsc90d"), 0.1975, 1e-4);
  EXPECT_NEAR(TRELM_GetDouble(lf2, "rTd"), 0.634, 1e-3);
  TRELM_CloseDoc(doc);
}

// The end support fixture with its first support force 12 kN instead of 8: tau = 1.5·12/(0.5·12·18)
// ·10 = 1.6667 N/mm² against k_v f_v,d = 1.2316 N/mm², "rTd" 1.6667 / 1.2316 = 1.3533 (EN 1995-1-1
// 6.5.2, shown rounded up as 1.354): a failed check, exit 3 and named; the second case (0.634) passes.
TEST(TirskCalc, ANotchedEndAboveItsShearFails)
{
  TempFolder folder;
  const std::string path = EditedCopy(folder, BEAMSUPPORT_FIXTURE, "h7_beam_support.vkx", [](int input) {
    TRELM_SetDouble(TRELM_FindFirstChild(input, "lasten_0"), "Az", 12.0);
  });
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 3) << r.output;
  EXPECT_NE(r.output.find("gerechnet, Nachweise nicht erfüllt"), std::string::npos) << r.output;
  EXPECT_NE(r.output.find("    Lastfall 1: rTd = 1.354 > 1.00"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("Lastfall 2:"), std::string::npos) << r.output;
}

// The beam support in a formed part under the German annex: the main beam's splitting
// (DIN EN 1995-1-1/NA, NCI to 8.1.4) computed from the sample hanger's holes, R = k_mod * 10.81546
// kN (k_s = 1.505, k_r = 1.256506, h_e = 140 of 240 mm, t_ef = 38 mm, f_t,90,k = 0.4 N/mm², γ_M =
// 1.3): load case 1 (mittel) 2 / 8.65236 = 0.2312, load case 2 (kurz) 3 / 9.73391 = 0.3082; passed.
TEST(TirskCalc, TheSplittingAtAFormedPartIsComputed)
{
  TempFolder folder;
  const std::string path = folder / "h7_formteil_na.vkx";
  std::filesystem::copy_file(std::string(FORMEDPART_NA_FIXTURE), path);
  const ToolRun r = Tool(path);
  EXPECT_EQ(r.status, 0) << r.output;
  EXPECT_NE(r.output.find(" gerechnet"), std::string::npos) << r.output;
  EXPECT_EQ(r.output.find("nicht"), std::string::npos) << r.output;
  const int doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(doc, 0);
  std::vector<double> capacities, utilisations;
  const std::function<void(TRELM_HANDLE)> walk = [&](TRELM_HANDLE e) {
    if (std::string(TRELM_GetElementName(e)) == "Querzug" && TRELM_DoesAttributeExist(e, "R90d_H"))
    {
      capacities.push_back(TRELM_GetDouble(e, "R90d_H"));
      utilisations.push_back(TRELM_GetDouble(e, "rel_R90d_H"));
    }
    for (TRELM_HANDLE c = TRELM_GetFirstChild(e); c; c = TRELM_GetNextChild(c))
      walk(c);
  };
  walk(TRELM_GetRootElement(doc));
  TRELM_CloseDoc(doc);
  EXPECT_TRUE(std::any_of(capacities.begin(), capacities.end(), [](double v) { return std::fabs(v - 0.8 * 10.81546) < 1e-4; }));
  EXPECT_TRUE(std::any_of(capacities.begin(), capacities.end(), [](double v) { return std::fabs(v - 0.9 * 10.81546) < 1e-4; }));
  EXPECT_TRUE(std::any_of(utilisations.begin(), utilisations.end(), [](double v) { return std::fabs(v - 0.3082) < 1e-4; }));
}

}  // namespace

namespace {

// A copy of a shipped connection example in the folder, changed before the run.
std::string DamagedExample(const TempFolder& folder, const std::string& name, const std::function<void(int)>& damage)
{
  return EditedCopy(folder, std::string(EXAMPLES_FOLDER) + "/" + name, name, damage);
}

}  // namespace

// Every shipped example with numbered load cases, its counts 2000000000 where it holds 2 load
// cases: refused, the count's path named, with or without the report.
TEST(TirskCalc, LoadCaseCountBeyondTheDocumentRefused)
{
  struct Example
  {
    const char* name;
    std::vector<std::string> paths;   // each count's path, below the input
  };
  const Example examples[] = {
      {"h1_aufhaengung.vkx", {"input\\Anzahl"}},
      {"h2_blattverbindung.vkx", {"input\\Anzahl"}},
      {"h3_duebelkreis.vkx", {"input\\Anzahl"}},
      {"h4_laschenstoss.vkx", {"input\\Anzahl"}},
      {"h5_schlitzblech.vkx", {"input\\Anzahl"}},
      {"h6_versatz.vkx", {"input\\Anzahl"}},
      {"h7_balkenauflager.vkx", {"input\\Anzahl"}},
      {"h8_dachdetails.vkx",
       {"input\\First_0\\AnzahlFi", "input\\Kehlb_0\\Anzahl", "input\\Auskl_0\\AnzahlAk", "input\\Fuss_0\\AnzahlFu"}},
      {"h9_querpressung.vkx", {"input\\Anzahl"}}};
  for (const Example& e : examples)
    for (const char* option : {"", "--bericht "})
    {
      SCOPED_TRACE(std::string(option) + e.name);
      TempFolder folder;
      const std::string path = DamagedExample(folder, e.name, [&](int input) {
        for (const std::string& p : e.paths)
        {
          const std::string element = p.substr(0, p.rfind('\\')), key = p.substr(p.rfind('\\') + 1);
          const int h = element == "input" ? input : TRELM_FindFirstChild(input, element.substr(6).c_str());
          ASSERT_NE(h, 0) << p;
          TRELM_SetInt(h, key.c_str(), 2000000000);
        }
      });
      const ToolRun r = Tool(option + path);
      EXPECT_EQ(r.status, 1) << r.output;
      EXPECT_NE(r.output.find("nicht gerechnet"), std::string::npos) << r.output;
      for (const std::string& p : e.paths)
        EXPECT_NE(r.output.find(p + ": 2000000000 Lastfälle angegeben, das Dokument enthält 2"), std::string::npos)
            << r.output;
      EXPECT_FALSE(std::filesystem::exists(folder / (std::string(e.name).substr(0, std::strlen(e.name) - 4) + ".rtf")));
    }
}

// A position whose program name or whole input was emptied is not calculated, and says why; a
// number no connection has is refused naming its path; a result that is no number is no pass.
TEST(TirskCalc, DamagedInputRefusedWithItsReason)
{
  struct Case
  {
    const char* name;
    std::function<void(int)> damage;
    const char* expected;
  };
  const Case cases[] = {
      {"h1_aufhaengung.vkx", [](int input) { TRELM_SetString(input, "progname", ""); },
       "input\\progname: kein Programmname"},
      {"h2_blattverbindung.vkx",
       [](int input) {
         while (const int a = TRELM_GetFirstAttrHandle(input))
           TRELM_DeleteAttr(input, TRELM_GetAttrNameByHandle(a));
       },
       "input\\progname: kein Programmname"},
      {"h4_laschenstoss.vkx", [](int input) { TRELM_SetString(input, "progname", "ANDERS"); },
       "input\\progname: \"ANDERS\" ist kein Programm der Verbindungsberechnung"},
      // a program name stored as a number is none, not "-inf" nor the 309 digits of 1e308
      {"h4_laschenstoss.vkx", [](int input) { TRELM_SetDouble(input, "progname", -HUGE_VAL); },
       "input\\progname: kein Programmname"},
      {"h1_aufhaengung.vkx", [](int input) { TRELM_SetDouble(input, "progname", 1e308); },
       "input\\progname: kein Programmname"},
      {"h1_aufhaengung.vkx",
       [](int input) { TRELM_SetDouble(TRELM_FindFirstChild(input, "balken_0"), "h", 1e300); },
       "input\\balken_0\\h: Zahl zu groß"},
      {"h5_schlitzblech.vkx",
       [](int input) {
         TRELM_SetDouble(TRELM_FindFirstChild(input, "lasten_1"), "Nb", std::numeric_limits<double>::quiet_NaN());
       },
       "input\\lasten_1\\Nb: keine Zahl"}};
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.expected);
    TempFolder folder;
    const std::string path = DamagedExample(folder, c.name, c.damage);
    const ToolRun r = Tool("--bericht " + path);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("nicht gerechnet"), std::string::npos) << r.output;
    EXPECT_NE(r.output.find(c.expected), std::string::npos) << r.output;
    EXPECT_EQ(r.output.find(" gerechnet,"), std::string::npos) << r.output;
  }
}

// The shipped dowel circle with its dowels 0.5 cm from the edges (r 11.5 cm in post and beam 24 cm
// deep: h/2 - r = 0.5 cm against the 4 d = 4.8 cm of EN 1995-1-1 Table 8.5): a plausibility error,
// so not calculated, with the message (once, though post and beam both fall short; on stderr as
// "Fehler: …"), exit 1 and no report, with or without the report asked for.
TEST(TirskCalc, APlausibilityErrorIsNotCalculated)
{
  TempFolder folder;
  for (const char* option : {"", "--bericht "})
  {
    SCOPED_TRACE(option);
    std::filesystem::remove(folder / "h3_duebelkreis.vkx");
    std::filesystem::remove(folder / "h3_duebelkreis.rtf");
    const std::string path = DamagedExample(folder, "h3_duebelkreis.vkx", [](int input) {
      TRELM_SetDouble(TRELM_FindFirstChild(input, "Gruppe"), "Radius", 11.5);
    });
    const ToolRun r = Tool(option + path);
    EXPECT_EQ(r.status, 1) << r.output;
    EXPECT_NE(r.output.find("nicht gerechnet"), std::string::npos) << r.output;
    const std::string message = "Fehler: Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit "
                                "diesem Durchmesser untergebracht werden.\n";
    const std::size_t at = r.output.find(message);
    EXPECT_NE(at, std::string::npos) << r.output;
    EXPECT_EQ(r.output.find("Mindestrandabstände", at + message.size()), std::string::npos) << r.output;
    EXPECT_FALSE(std::filesystem::exists(folder / "h3_duebelkreis.rtf"));
    // no results that read as a calculation
    const int doc = TRELM_OpenDoc(path.c_str());
    const int result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
    EXPECT_EQ(TRELM_FindFirstChild(result, "LF_0"), 0);
    TRELM_CloseDoc(doc);
  }
}
