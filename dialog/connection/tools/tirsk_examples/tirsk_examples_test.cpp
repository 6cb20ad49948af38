// tirsk_examples writes exactly what examples/tirsk ships, and its hanger calculates and gets its
// report through tirsk_calc --bericht.
#include "ostrel_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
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

}  // namespace
