// tirsk_examples writes exactly what examples/tirsk ships, and its hanger and roof details calculate
// and get their reports through tirsk_calc --bericht.
#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>
#include <sys/wait.h>

namespace {

int RunCommand(const std::string& command, std::string* output = nullptr)
{
  FILE* p = popen((command + " 2>&1").c_str(), "r");
  if (!p)
    return -1;
  char buf[512];
  while (std::fgets(buf, sizeof buf, p))
    if (output)
      *output += buf;
  const int status = pclose(p);
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string Bytes(const std::filesystem::path& path)
{
  std::ifstream f(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>());
}

const std::string kTools = std::string(OSTREL_BUILD_ROOT) + "/tools/";

TEST(TirskExamples, ReproducesTheShippedExamplesByteForByte)
{
  TempFolder folder;
  ASSERT_EQ(RunCommand(kTools + "tirsk_examples " + folder.Path()), 0);
  size_t n = 0;
  for (const auto& entry : std::filesystem::directory_iterator(TIRSK_EXAMPLES))
  {
    ++n;
    const std::filesystem::path written = std::filesystem::path(folder.Path()) / entry.path().filename();
    ASSERT_TRUE(std::filesystem::exists(written)) << written;
    EXPECT_EQ(Bytes(written), Bytes(entry.path())) << entry.path().filename();
  }
  size_t m = 0;
  for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path()))
    ++m;
  EXPECT_EQ(n, m);   // nothing shipped that the program does not write, nor the other way round
  EXPECT_EQ(RunCommand(kTools + "tirsk_examples"), 2);
}

TEST(TirskExamples, HangerCalculatesWithItsReport)
{
  TempFolder folder;
  const std::filesystem::path pos = folder / "h1_aufhaengung.vkx";
  std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / "h1_aufhaengung.vkx", pos);
  std::string out;
  ASSERT_EQ(RunCommand(kTools + "tirsk_calc --bericht " + pos.string(), &out), 0) << out;
  const std::string rtf = folder / "h1_aufhaengung.rtf";
  EXPECT_NE(out.find("tirsk_calc: " + pos.string() + " gerechnet, Bericht " + rtf), std::string::npos) << out;
  const std::string report = Bytes(rtf);
  EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
  // the bolt M 20's stress area and the block headings of the checks are in the report
  EXPECT_NE(report.find("A = 2.45 cm"), std::string::npos);
  EXPECT_NE(report.find("Querholz \\'fcber dem aufzuh\\'e4ngenden Bauteil"), std::string::npos);
  const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
  const TRELM_HANDLE result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
  EXPECT_EQ(TRELM_GetInt(result, "maxLF"), 2);
  EXPECT_EQ(TRELM_FindFirstChild(result, "error"), 0);   // no plausibility message
  TRELM_CloseDoc(doc);
}

// The connection reports of the other examples: each calculates without a message, and its report
// opens as RTF with the texts that mark its sections (non-ASCII as the RTF writer escapes it).
TEST(TirskExamples, ConnectionExamplesCalculateWithTheirReports)
{
  const struct
  {
    const char* name;
    std::vector<std::string> texts;
  } cases[] = {
      {"h2_blattverbindung", {"Art des Blattes", "Nettobreite des Balkens", "Lastfall 2"}},
      {"h4_laschenstoss",
       {"Art der Laschenverbindung", "Aufteilung der Einwirkungen \\'fcber das polare Tr\\'e4gheitsmoment",
        "4.0/24.0", "14.0/24.0"}},
      {"h3_duebelkreis", {"Horizontalkraft", "KFW = Kraft-Faser-Winkel", "Schubnachweis der St\\'fctze",
                          "Schubnachweis des Riegels"}},
  };
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.name);
    TempFolder folder;
    const std::filesystem::path pos = folder / (std::string(c.name) + ".vkx");
    std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / pos.filename(), pos);
    std::string out;
    ASSERT_EQ(RunCommand(kTools + "tirsk_calc --bericht " + pos.string(), &out), 0) << out;
    const std::string report = Bytes(folder / (std::string(c.name) + ".rtf"));
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    for (const std::string& t : c.texts)
      EXPECT_NE(report.find(t), std::string::npos) << t;
    const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
    const TRELM_HANDLE result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
    EXPECT_EQ(TRELM_FindFirstChild(result, "error"), 0);
    TRELM_CloseDoc(doc);
  }
}

// The beam support over cross pressure and the post on a sill calculate without a plausibility
// message and get their reports. By hand, C24 with f_c,90,k = 2.5 N/mm², k_mod 0.8 (medium term,
// service class 1), gamma_M 1.3: f_c,90,d = 2.5 * 0.8 / 1.3 = 1.54 N/mm².
TEST(TirskExamples, BeamSupportAndPostOnSillCalculateWithTheirReports)
{
  const struct
  {
    const char* name;
    const char* count;
    std::vector<std::string> texts;
  } examples[] = {
      {"h7_balkenauflager", "maxLF",
       {"Balkenauflager:", "\\'fcber Querpressung", "Randbalken Endauflager", "Querdruckbeiwert",
        // load case 1: A_ef = 12 * (12 + 2 * 3) = 216 cm², sigma = 15 kN / 216 cm² = 0.69 N/mm²
        "A{\\sub ef} = 216.0 cm", "= 0.69 N/mm", "f{\\sub c,90,d} = 1.54 N/mm"}},
      {"h9_querpressung", "v32",
       {"Art des Anschlusses", "Randst\\'fctze \\'fcber Querpressung", "Auflagerkr\\'e4fte", "Querdruckbeiwert",
        // load case 1: an edge post spreads on one side, A_ef = 14 * (14 + 3) = 238 cm²,
        // sigma = 30 / 238 = 1.26 N/mm², k_c,90 = 1.25
        "A{\\sub ef} = 238.0 cm", "k{\\sub c,90} = 1.25", "= 1.26 N/mm", "f{\\sub c,90,d} = 1.54 N/mm"}}};
  for (const auto& e : examples)
  {
    SCOPED_TRACE(e.name);
    TempFolder folder;
    const std::filesystem::path pos = folder / (std::string(e.name) + ".vkx");
    std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / pos.filename(), pos);
    std::string out;
    ASSERT_EQ(RunCommand(kTools + "tirsk_calc --bericht " + pos.string(), &out), 0) << out;
    const std::string report = Bytes(folder / (std::string(e.name) + ".rtf"));
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    for (const std::string& text : e.texts)
      EXPECT_NE(report.find(text), std::string::npos) << text;
    const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
    const TRELM_HANDLE result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
    EXPECT_EQ(TRELM_GetInt(result, e.count), 2);
    EXPECT_EQ(TRELM_FindFirstChild(result, "error"), 0);
    TRELM_CloseDoc(doc);
  }
}

}  // namespace

namespace {

// A shipped example calculated on a copy with its report: no plausibility message, and the
// report holds the given texts (as the generator escapes them).
void CalculatesWithReport(const char* name, std::initializer_list<const char*> texts)
{
  TempFolder folder;
  const std::filesystem::path pos = folder / name;
  std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / name, pos);
  std::string out;
  ASSERT_EQ(RunCommand(kTools + "tirsk_calc --bericht " + pos.string(), &out), 0) << out;
  std::filesystem::path rtf = pos;
  rtf.replace_extension(".rtf");
  const std::string report = Bytes(rtf);
  EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
  for (const char* text : texts)
    EXPECT_NE(report.find(text), std::string::npos) << text;
  const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
  const TRELM_HANDLE result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
  EXPECT_EQ(TRELM_FindFirstChild(result, "error"), 0) << TRELM_GetString(TRELM_FindFirstChild(result, "error"), "text");
  TRELM_CloseDoc(doc);
}

TEST(TirskExamples, GluedRodsCalculateWithTheirReport)
{
  // the internal forces of both load cases and the utilisation tables in per cent
  CalculatesWithReport("h10_gewindestangen.vkx",
                       {"Herausziehen", "Abscheren", "60.00 kN", "Maximale Auslastungen des ma\\'dfgebenden Stabes"});
}

}  // namespace

namespace {

TEST(TirskExamples, StepJointCalculatesWithItsReport)
{
  // zul t_v = 240 mm / 4 = 6.0 cm for the 24 cm beam at 45°; f_v,d = 0.8 · 4.0 / 1.3 = 2.46 N/mm²
  // in the medium-term load case
  CalculatesWithReport("h6_versatz.vkx", {"Art des Versatzes", "Versatztiefe", "Kraft - Faser - Winkel", "zul t", "6.0",
                                          "2.46"});
}

}  // namespace

namespace {

TEST(TirskExamples, SlottedPlateCalculatesWithItsReport)
{
  // the fastener table's size and the closing notes; the moment between the groups in kNm
  CalculatesWithReport("h5_schlitzblech.vkx", {"Anzahl der Schlitzbleche", "12 mm", "Hinweis:", " kNm."});
}

TEST(TirskExamples, RoofDetailsCalculateWithTheirReport)
{
  TempFolder folder;
  const std::filesystem::path pos = folder / "h8_dachdetails.vkx";
  std::filesystem::copy_file(std::filesystem::path(TIRSK_EXAMPLES) / "h8_dachdetails.vkx", pos);
  std::string out;
  ASSERT_EQ(RunCommand(kTools + "tirsk_calc --bericht " + pos.string(), &out), 0) << out;
  const std::string report = Bytes(folder / "h8_dachdetails.rtf");
  EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
  // the four chapters in the order of the kinds, each with its input section
  size_t at = 0;
  for (const char* chapter : {"Firstpunkt", "Kehlbalken", "Mittelpfette", "Fusspunkt"})
  {
    const size_t found = report.find(chapter, at);
    ASSERT_NE(found, std::string::npos) << chapter;
    at = found;
  }
  // the notched foot point: the rafter's seat on the purlin, and no cleat
  EXPECT_EQ(report.find("Nachweis im Nettoquerschnitt der Knagge"), std::string::npos);
  for (const char* text : {"Nachweis der Ausklinkung", "Pressung Sparren", "Pressung Fu\\'dfpfette",
                           "Bolzen auf Zug", "Anschluss Kehlbalken - Laschen"})
    EXPECT_NE(report.find(text), std::string::npos) << text;
  // the foot point's bolt: e_N = (16 - 4.5) / 2 = 5.75 cm (printed 5.8), e_V = a1 + a2 - v48
  // with a1 5, a2 10
  EXPECT_NE(report.find("= 5.8 cm"), std::string::npos);
  const TRELM_HANDLE doc = TRELM_OpenDoc(pos.string().c_str());
  const TRELM_HANDLE result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
  EXPECT_EQ(TRELM_FindFirstChild(result, "error"), 0);   // no plausibility message
  for (const char* detail : {"First_0", "Kehlb_0", "Auskl_0", "Fuss_0"})
    EXPECT_NE(TRELM_FindFirstChild(TRELM_FindFirstChild(result, detail), "LF_0"), 0) << detail;
  TRELM_CloseDoc(doc);
}

TEST(TirskExamples, RoofProgramAppendsItsRidgeDetail)
{
  // the shipped rafter roof checks its ridge ("first_chk") as a single point ("eipu")
  TempFolder folder;
  const std::string path = folder / "sparrendach.vkx";
  std::filesystem::copy_file(std::filesystem::path(OSTREL_BUILD_ROOT) / "examples" / "sparrendach.vkx", path);
  const TRELM_HANDLE doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(TRELM_GetHandleByPath(doc, "input\\eipu"), 0);
  TRELM_SetIntByPath(doc, "input\\eipu", "first_chk", 1);
  const TRELM_HANDLE steu = TRELM_GetHandleByPath(doc, "input\\steu");
  ASSERT_NE(steu, 0);
  TRELM_SetInt(steu, "eipu", 1);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  ASSERT_EQ(RunCommand("cd '" + folder.Path() + "' && OSTREL_REGISTRY='" + (folder / ".registry.xml") + "' '" +
                       OSTREL_BUILD_ROOT + "/bin/brevanix' silentcalc sparrendach.vkx"),
            0);
  const std::string report = Bytes(folder / "sparrendach.rtf");
  // the ridge's chapter with its value table, not a summary line
  const size_t chapter = report.find("Firstpunkt");
  ASSERT_NE(chapter, std::string::npos);
  EXPECT_NE(report.find("Resultierende Kraft", chapter), std::string::npos);
  EXPECT_EQ(report.find("Max. Ausnutzung"), std::string::npos);
}

}  // namespace
