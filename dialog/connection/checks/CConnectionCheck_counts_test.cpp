// The load-case counts and the numbers of the shipped connection examples, damaged as a
// hand-edited document has them: each check names the count's path, or the number's, and reads
// no further than the load cases the document holds.
#include "CConnectionCheck.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct Checked
{
  std::string element;   // the element the check ran on
  std::vector<std::string> messages;
};

// Runs the check of an own position as its callers do: the position's input, or for the roof
// details (H8) each detail element with its own count key.
std::vector<Checked> CheckExample(int doc, const std::function<void(int, const char*)>& damage)
{
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  std::vector<std::pair<int, const char*>> targets;
  if (std::string(TRELM_GetString(input, "modulename")) == "H8") {
    const std::pair<const char*, const char*> kinds[] = {
        {"First_", "AnzahlFi"}, {"Kehlb_", "Anzahl"}, {"Auskl_", "AnzahlAk"}, {"Fuss_", "AnzahlFu"}};
    for (int h = TRELM_GetFirstChild(input); h; h = TRELM_GetNextChild(h))
      for (const auto& [prefix, count] : kinds)
        if (std::string(TRELM_GetElementName(h)).rfind(prefix, 0) == 0) {
          TRELM_SetString(h, "progname", "TIRSK");
          TRELM_SetString(h, "modulename", "H8");
          targets.emplace_back(h, count);
        }
  } else {
    targets.emplace_back(input, "Anzahl");
  }
  std::vector<Checked> out;
  for (const auto& [h, count] : targets) {
    damage(h, count);
    CConnectionCheck check;
    CPlausiMessageList list;
    check.CheckConnection(h, h, &list, TRUE);
    Checked c{TRELM_GetElementName(h), {}};
    for (INT_PTR i = 0; i < list.GetSize(); ++i)
      c.messages.push_back(static_cast<LPCTSTR>(list[i].m_strText));
    out.push_back(c);
  }
  return out;
}

bool AnyStartsWith(const std::vector<std::string>& messages, const std::string& start)
{
  for (const std::string& m : messages)
    if (m.rfind(start, 0) == 0)
      return true;
  return false;
}

std::vector<fs::path> ConnectionExamples()
{
  std::vector<fs::path> paths;
  for (const auto& e : fs::directory_iterator(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk"))
    if (e.path().extension() == ".vkx")
      paths.push_back(e.path());
  std::sort(paths.begin(), paths.end());
  return paths;
}

}  // namespace

// A count of 2000000000 load cases where the document holds 2: an error naming the count's path,
// and the check over at once (it reads the two cases there are, not two thousand million).
TEST(ConnectionCheckCounts, CountBeyondTheLoadCasesIsAnErrorNamingItsPath)
{
  int nChecked = 0;
  for (const fs::path& path : ConnectionExamples()) {
    SCOPED_TRACE(path.filename().string());
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0);
    const std::vector<Checked> checked = CheckExample(doc, [](int h, const char* count) {
      if (TRELM_DoesAttributeExist(h, count))
        TRELM_SetInt(h, count, 2000000000);
    });
    for (const Checked& c : checked) {
      const int h = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), c.element.c_str());
      const std::string prefix = h ? "input\\" + c.element : std::string("input");
      // the gluing program's loads are no numbered load cases: it has no such count
      if (path.filename() == "h10_gewindestangen.vkx")
        continue;
      const std::string key = c.element.rfind("First_", 0) == 0   ? "AnzahlFi"
                              : c.element.rfind("Auskl_", 0) == 0 ? "AnzahlAk"
                              : c.element.rfind("Fuss_", 0) == 0  ? "AnzahlFu"
                                                                  : "Anzahl";
      EXPECT_TRUE(AnyStartsWith(c.messages, prefix + "\\" + key + ": 2000000000 Lastfälle angegeben, das Dokument "
                                                                  "enthält 2"))
          << c.element << ": " << ::testing::PrintToString(c.messages);
      ++nChecked;
    }
    TRELM_CloseDoc(doc);
  }
  EXPECT_GE(nChecked, 9) << "every example with numbered load cases was checked";
}

// The examples as shipped have no such message; a number that is none, or one of no building's
// size, is an error naming its path (the roof's check of input numbers).
TEST(ConnectionCheckCounts, ImpossibleNumbersAreErrorsNamingTheirPath)
{
  struct Case
  {
    double value;
    const char* text;
    bool whole = false;   // stored as a whole number
  };
  const Case cases[] = {{0.0, nullptr},
                        {std::numeric_limits<double>::quiet_NaN(), "keine Zahl"},
                        {-std::numeric_limits<double>::infinity(), "keine Zahl"},
                        {1e300, "Zahl zu groß"},
                        {-2e9, "Zahl zu groß"},
                        {std::numeric_limits<int>::max(), "Zahl zu groß", true},
                        {std::numeric_limits<int>::min(), "Zahl zu groß", true},
                        {24, nullptr, true}};
  const fs::path path = fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / "h1_aufhaengung.vkx";
  for (const Case& k : cases) {
    SCOPED_TRACE(k.value);
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0);
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    const int beam = TRELM_FindFirstChild(input, "balken_0");
    ASSERT_NE(beam, 0);
    const std::vector<Checked> checked = CheckExample(doc, [&](int, const char*) {
      if (k.whole)
        TRELM_SetInt(beam, "b", static_cast<int>(k.value));
      else if (k.text)
        TRELM_SetDouble(beam, "b", k.value);
    });
    ASSERT_EQ(checked.size(), 1u);
    const std::string expected = std::string("input\\balken_0\\b: ") + (k.text ? k.text : "");
    EXPECT_EQ(AnyStartsWith(checked[0].messages, expected), k.text != nullptr)
        << ::testing::PrintToString(checked[0].messages);
    for (const std::string& m : checked[0].messages)
      EXPECT_EQ(m.find("Lastfälle angegeben"), std::string::npos) << m;
    TRELM_CloseDoc(doc);
  }
}

// A document that does hold its 10,001 load cases: beyond the most a connection takes (10,000),
// an error naming the count's path; 10,000 of them are read and no more.
TEST(ConnectionCheckCounts, MoreLoadCasesThanAConnectionTakesAreAnError)
{
  const fs::path path = fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / "h1_aufhaengung.vkx";
  const int doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(doc, 0);
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  const int first = TRELM_FindFirstChild(input, "lasten_0");
  for (int i = 2; i < 10001; ++i)
    TRELM_CloneElementTree(first, TRELM_AddChildElement(input, ("lasten_" + std::to_string(i)).c_str()));
  TRELM_SetInt(input, "Anzahl", 10001);
  EXPECT_EQ(CConnectionContext::LoadCaseBound(input), 10000);
  const std::vector<Checked> checked = CheckExample(doc, [](int, const char*) {});
  ASSERT_EQ(checked.size(), 1u);
  EXPECT_TRUE(AnyStartsWith(checked[0].messages, "input\\Anzahl: 10001 Lastfälle angegeben, höchstens 10000 sind möglich"))
      << ::testing::PrintToString(checked[0].messages);
  TRELM_SetInt(input, "Anzahl", 10000);
  EXPECT_TRUE(CConnectionContext::LoadCaseCountError(input).IsEmpty());
  TRELM_CloseDoc(doc);
}
