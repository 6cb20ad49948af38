// brevanix on the connection module's positions (TIRSK, H1 to H10): the shipped examples calculated
// through the module's exports with their reports and summaries, a connection loaded beyond its
// capacity with exit 3 and the failing check named, an empty connection position and the check.
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"
#include "report_cells.h"

#include <gtest/gtest.h>
#include <trelm.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

const char* const kExamples[] = {"h1_aufhaengung.vkx",  "h2_blattverbindung.vkx", "h3_duebelkreis.vkx",
                                 "h4_laschenstoss.vkx", "h5_schlitzblech.vkx",    "h6_versatz.vkx",
                                 "h7_balkenauflager.vkx", "h8_dachdetails.vkx",   "h9_querpressung.vkx",
                                 "h10_gewindestangen.vkx"};

fs::path Example(const std::string& name) { return fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / name; }

// Multiplies every value of the element by the factor.
void ScaleValues(int h, double factor)
{
  for (int a = TRELM_GetFirstAttrHandle(h); a; a = TRELM_GetNextAttrHandle(a))
    if (TRELM_GetAttrTypeByHandle(a) == TRELM_TYPE_DOUBLE) {
      const std::string name = TRELM_GetAttrNameByHandle(a);
      TRELM_SetDouble(h, name.c_str(), TRELM_GetDouble(h, name.c_str()) * factor);
    }
}

// Multiplies the values of every load case below the element ("lasten_n", also each roof
// detail's; the glued-in rods' "last" of "Lasten") by the factor.
void ScaleLoadsBelow(int h, double factor)
{
  for (int c = TRELM_GetFirstChild(h); c; c = TRELM_GetNextChild(c)) {
    const std::string name = TRELM_GetElementName(c);
    if (name.rfind("lasten_", 0) == 0 || name == "last")
      ScaleValues(c, factor);
    else
      ScaleLoadsBelow(c, factor);
  }
}

void ScaleLoads(const fs::path& path, double factor)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  ScaleLoadsBelow(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), factor);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
}

// The positions of the connection kinds the shipped beam support (over cross pressure) and post
// on a sill (on the sill) are not: the beam support in a formed part (EN 1995-1-1 without a
// national annex), with a notched end (with its cut fibres; reinforced with glued-on boards) and
// with a tenon, the post on a steel post base; the slotted plates welded to a bending-stiff end
// plate.
fs::path Fixture(const std::string& name)
{
  return fs::path(OSTREL_SOURCE_ROOT) / "host" / "testdata" / "connection" / name;
}

const char* const kFixtures[] = {"h7_formteil.vkx", "h7_ausklinkung.vkx", "h7_ausklinkung_laschen.vkx", "h7_zapfen.vkx",
                                 "h9_stuetzenfuss.vkx", "h5_stirnplatte.vkx"};

// Every connection position: the shipped examples and the fixtures.
std::vector<fs::path> EveryPosition()
{
  std::vector<fs::path> paths;
  for (const char* name : kExamples)
    paths.push_back(Example(name));
  for (const char* name : kFixtures)
    paths.push_back(Fixture(name));
  // the formed part under the German annex, its splitting computed from the part's holes
  paths.push_back(Fixture("h7_formteil_na.vkx"));
  return paths;
}

// What a report marks as above its limit: each "\cf6" of a check (not the notes it colours; a
// steel grade or a strength class is an input and never red, so it counts as a mark) with the utilisation its cell or line
// prints, where it prints one (of three decimals, or in percent); a formed part "nicht möglich"
// counts as a mark.
struct ReportMarks
{
  int marks = 0;
  std::vector<std::string> utilisations;
};

ReportMarks MarksOf(const std::string& rtf)
{
  ReportMarks r;
  for (std::size_t at = rtf.find("\\cf6"); at != std::string::npos; at = rtf.find("\\cf6", at + 4)) {
    std::size_t from = at + 4;
    while (from < rtf.size() && rtf[from] == ' ')
      ++from;
    std::size_t end = rtf.size();
    for (const char* stop : {"\\cell", "\\par", "\\row"})
      end = std::min(end, rtf.find(stop, from));
    const std::string text = rtf.substr(from, end - from);
    ++r.marks;
    // the first number with three decimals: a utilisation as the reports print it
    static const std::regex kUtilisation(R"((\d+\.\d{3})(?![0-9]))");
    std::smatch m;
    // or one in percent with a decimal (109.9 % as 1.099); a check row's limit 1.000 stands in
    // the colour of its failed row and is no utilisation
    static const std::regex kPercent(R"((\d+)\.(\d)%)");
    if (std::regex_search(text, m, kPercent)) {
      std::string digits = m[1].str() + m[2].str();
      digits.insert(0, digits.size() < 4 ? 4 - digits.size() : 0, '0');
      r.utilisations.push_back(digits.substr(0, digits.size() - 3) + "." + digits.substr(digits.size() - 3));
    } else if (std::regex_search(text, m, kUtilisation) && m[1].str() != "1.000")
      r.utilisations.push_back(m[1].str());
  }
  // "nicht möglich" as the report writes it
  const std::string impossible = "nicht m\\'f6glich";
  for (std::size_t at = rtf.find(impossible); at != std::string::npos; at = rtf.find(impossible, at + 1))
    ++r.marks;
  return r;
}

std::string FailedChecks(const fs::path& path)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const std::string failed = TRELM_GetString(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result"), "nicht_erfuellt");
  TRELM_CloseDoc(doc);
  return failed;
}

// Every shipped connection example calculates with exit 0, writes its report beside it and
// names no failing check; a second run calculates again.
TEST(BrevanixConnection, EveryShippedExampleCalculatesAndWritesItsReport)
{
  for (const char* name : kExamples) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(Example(name), dir / name);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    const std::string stem = std::string(name).substr(0, std::string(name).size() - 4);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "brevanix: " + std::string(name) + " gerechnet, Bericht " + stem + ".rtf")) << r.out;
    EXPECT_FALSE(Contains(r.out, "nicht erfüllt")) << r.out;
    EXPECT_FALSE(Contains(r.err, "kein Positionsdokument")) << r.err;
    EXPECT_GT(fs::file_size(dir / (stem + ".rtf")), 1000u);
    EXPECT_EQ(Brevanix({"silentcalc", name}, dir.Path()).status, 0);
  }
}

// The hanger with its loads a hundredfold: calculated, exit 3, the failing checks named.
TEST(BrevanixConnection, ALoadBeyondTheCapacityIsAFailedCheck)
{
  TempFolder dir;
  const std::string name = "h1_aufhaengung.vkx";
  fs::copy_file(Example(name), dir / name);
  ScaleLoads(dir / name, 100.0);
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: " + name + " gerechnet, Nachweise nicht erfüllt, Bericht")) << r.out;
  // the screw bolt in tension among them
  EXPECT_TRUE(Contains(r.out, "nicht erfüllt: ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "rel_N_Blz = ")) << r.out;
}

// The types whose utilisations lie under numbered keys fail as well: the beam support on a sill
// and the post on a sill (the cross-pressure results).
TEST(BrevanixConnection, LoadsBeyondTheCapacityFailTheCrossPressureTypes)
{
  for (const char* name : {"h7_balkenauflager.vkx", "h9_querpressung.vkx"}) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(Example(name), dir / name);
    ScaleLoads(dir / name, 100.0);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "nicht erfüllt: Lastfall ")) << r.out;
  }
}

// Every connection position, each kind of the beam support and of the post on a sill among them,
// with its loads a hundredfold: calculated, exit 3 and its failing checks named; the fixtures'
// checks by name. Hand values: the notch's cross pressure, case 2, A 800 kN on l_ef = AufT + 3 cm
// = 13 cm of b 12 cm: 800000 / 15600 = 51.282 N/mm² over k_c,90 f_c,90,d = 1.5 · 2.5 · 0.9 / 1.3 =
// 2.5962 N/mm²: 19.7531 (EN 1995-1-1 6.1.5), shown 19.754; the tenon 8 × 6 × 4, case 2, A 300 kN
// over the resistance k_v f_v,d b h_z / 1.5 = 0.76447 · 2.7692 · 0.5 · 8 · 6 / 1.5 / 10 = 3.3872 kN:
// 88.569, shown 88.570.
TEST(BrevanixConnection, EveryKindLoadedAHundredfoldFailsByName)
{
  const struct
  {
    const char* name;
    const char* check;
  } named[] = {{"h7_formteil.vkx", "nicht erfüllt: Formteil: rRd0 = "},
               // every utilisation shown rounded up at its third decimal, as the report shows it
               {"h7_ausklinkung.vkx", "nicht erfüllt: Lastfall 2: rsc90d = 19.754 > 1.00"},
               {"h7_ausklinkung.vkx", "nicht erfüllt: Lastfall 2: rTd = "},
               {"h7_ausklinkung.vkx", "nicht erfüllt: Lastfall 2: rel_RmAlphad = "},
               {"h7_ausklinkung_laschen.vkx", "nicht erfüllt: Lastfall 2: rtefd = "},
               // the reinforced notch's residual section in shear, k_v = 1: 1.5 · 800 / (12 · 18) · 10 =
               // 55.556 N/mm² against k_cr f_v,d = 0.5 · 0.9 · 4.0 / 1.3 = 1.3846: 40.1235
               {"h7_ausklinkung_laschen.vkx", "nicht erfüllt: Lastfall 2: rTd_v = 40.124 > 1.00"},
               {"h7_zapfen.vkx", "nicht erfüllt: Lastfall 2: rel_Zapfen = 88.570 > 1.00"},
               {"h9_stuetzenfuss.vkx", "nicht erfüllt: Formteil: rRd0 = "},
               {"h5_stirnplatte.vkx", "nicht erfüllt: Lastfall 2: rSR = "},
               {"h8_dachdetails.vkx", "nicht erfüllt: Auskl_0: Anker: rRd6 = "},
               {"h8_dachdetails.vkx", "nicht erfüllt: Auskl_0: Lastfall 1: v30 = "}};
  for (const fs::path& path : EveryPosition()) {
    const std::string name = path.filename().string();
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(path, dir / name);
    ScaleLoads(dir / name, 100.0);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "brevanix: " + name + " gerechnet, Nachweise nicht erfüllt, Bericht")) << r.out;
    EXPECT_TRUE(Contains(r.out, "nicht erfüllt: ")) << r.out;
    for (const auto& n : named)
      EXPECT_TRUE(name != n.name || Contains(r.out, n.check)) << n.check << "\n" << r.out;
  }
}

// The reports as an engineer reads them, converted by LibreOffice and read as text, one of each
// kind (the shipped examples and the fixtures, and the formed part loaded 25-fold, whose part and
// cross tension fail): every check line that prints a utilisation "rel… = 0.452" carries its
// verdict against 1.00 on the same line ("≤", the symbol font's private-use U+F0A3, or ">"), the
// values that give it stand beside it, the charts show the checks' values under their own labels
// (each the largest over the load cases), and no text is cut or misspelt: no "MN/" broken from
// "m²", no "-0.00", "KN", "Stahlformnteil", "Verbindungsmittel:8", "238.000", and no "Lastfall n:"
// caption left at a page's foot without its picture.
TEST(BrevanixConnection, TheReportsReadWithEveryChecksValuesAndVerdict)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftotext");
  TempFolder dir;
  std::vector<std::string> stems;
  for (const fs::path& path : EveryPosition()) {
    fs::copy_file(path, dir / path.filename());
    stems.push_back(path.stem().string());
  }
  fs::copy_file(Fixture("h7_formteil.vkx"), dir / "h7_formteil_voll.vkx");
  ScaleLoads(dir / "h7_formteil_voll.vkx", 25.0);
  stems.push_back("h7_formteil_voll");
  for (const std::string& stem : stems) {
    const RunResult r = Brevanix({"silentcalc", stem + ".vkx"}, dir.Path());
    ASSERT_TRUE(r.status == 0 || (r.status == 3 && stem == "h7_formteil_voll")) << stem << "\n" << r.out << r.err;
  }
  ASSERT_EQ(std::system(OfficeConvertCommand(dir.Path(), "*.rtf").c_str()), 0);
  std::map<std::string, std::string> texts;
  for (const std::string& stem : stems) {
    ASSERT_EQ(std::system(("cd '" + dir.Path() + "' && pdftotext -layout " + stem + ".pdf " + stem + ".txt").c_str()), 0);
    texts[stem] = ReadFile(dir / (stem + ".txt"));
  }
  const std::string le = "\xEF\x82\xA3";  // the symbol font's "£", drawn as "≤"
  for (const auto& [stem, text] : texts) {
    SCOPED_TRACE(stem);
    int checks = 0;
    for (const std::string& finding : ReportTextFindings(text, &checks))
      ADD_FAILURE() << finding;
    // the post base's checks are the rows of its formed part's table
    if (stem != "h9_stuetzenfuss") {
      EXPECT_GT(checks, 0);
    }
    for (const char* cut : {"Verbindungsmittel:8", "238.000"})
      EXPECT_FALSE(Contains(text, cut)) << cut;
    // no text of a table cell wraps in the report's font (a picture cell aside)
    for (const report_cells::Cell& cell : report_cells::TableCells(ReadFile(dir / (stem + ".rtf"))))
      if (cell.textMm > 0.0 && cell.rtf.find("\\pict") == std::string::npos) {
        EXPECT_LE(cell.textMm, cell.roomMm) << cell.rtf;
      }
  }
  const auto has = [&](const std::string& stem, const std::string& part) {
    return Contains(texts[stem], part) ? ::testing::AssertionSuccess()
                                       : ::testing::AssertionFailure() << stem << ": no " << part;
  };
  // The dowel circle's members in shear: V_d, tau_d, f_v,d and the utilisation. The rail, load
  // case 2: V_d 11.524 kN, 1.5 * 11.524 / (k_cr 0.5 * 12 * 24 cm²) = 1.2004 N/mm² over f_v,d = 4.0 * 0.9 / 1.3 =
  // 2.769 N/mm²: 0.43348, shown rounded up 0.434.
  EXPECT_TRUE(has("h3_duebelkreis", "Schubfestigkeit:"));
  EXPECT_TRUE(has("h3_duebelkreis", "fv,d = 2.77 N/mm²"));
  EXPECT_TRUE(has("h3_duebelkreis", "= 0.434 " + le + " 1.00"));
  // The beam support's sill in bending and shear, load case 2 (kurz): f_m,d = k_h 24 * 0.9 / 1.3
  // with k_h = (15 / 14)^0.2 = 1.0139: 16.85 N/mm²; f_v,d = 4.0 * 0.9 / 1.3 = 2.77 N/mm².
  EXPECT_TRUE(has("h7_balkenauflager", "Biegespannung:"));
  EXPECT_TRUE(has("h7_balkenauflager", "fm,d = 16.85 N/mm²"));
  EXPECT_TRUE(has("h7_balkenauflager", "fv,d = 2.77 N/mm²"));
  // The tenon, load case 2: F_d = 3.00 kN on R_d = 3.39 kN: 0.8857, shown 0.886.
  EXPECT_TRUE(has("h7_zapfen", "rel. Fd = 0.886 " + le + " 1.00"));
  // The post on a sill, load case 2: the post's own end, 45 kN on 14 * 14 = 196 cm²: 2.30 N/mm²
  // over f_c,0,d = 21 * 0.9 / 1.3 = 14.54 N/mm²: 0.1579, shown 0.158.
  EXPECT_TRUE(has("h9_querpressung", "Nachweis der Druckspannung der Stütze:"));
  EXPECT_TRUE(has("h9_querpressung", "fc,0,d = 14.54 N/mm²"));
  EXPECT_TRUE(has("h9_querpressung", "= 0.158 " + le + " 1.00"));
  // The glued-in rods: ratios with their verdicts, no percentages; the kN of the timber's tension.
  EXPECT_TRUE(has("h10_gewindestangen", "Rrel,ax,d = 0.432 " + le + " 1.00"));
  EXPECT_TRUE(has("h10_gewindestangen", "Nt,d = 15.00 kN"));
  EXPECT_FALSE(Contains(texts["h10_gewindestangen"], "%"));
  // The ridge's nails: the force per nail the check uses (0.606 kN on R_d = 0.732 kN: 0.8273,
  // shown 0.828) under "Fd,max" beside its resistance, not the group's force.
  EXPECT_TRUE(has("h8_dachdetails", "Fd,max"));
  EXPECT_TRUE(has("h8_dachdetails", "0.61       0.828"));
  // A formed part beyond its resistance still prints the members' cross tension: the main beam's
  // of load case 2, 75 kN on 31.21 kN: 2.4032, shown 2.404, with the load case it governs in.
  EXPECT_TRUE(has("h7_formteil_voll", "ist nicht möglich"));
  EXPECT_TRUE(has("h7_formteil_voll", "(Lastfall 2)"));
  EXPECT_TRUE(std::regex_search(texts["h7_formteil_voll"], std::regex("rel\\. Ft,90d = 2\\.404 +> +1\\.00")))
      << texts["h7_formteil_voll"];
  EXPECT_TRUE(has("h7_formteil", "Erforderliche Verbindungsmittel: 8 "));
  // The charts' series: the slotted plate's beam (timber beside the plate), plate and dowels in
  // that order, each its check's largest of the two load cases (load case 2 here); the splice
  // plates' beam and plates of load case 1 (0.104/0.081, 0.182/0.142), the dowels of load case 2.
  // (the chart's values as one row of the page's text, however wide the spaces between them)
  const auto last = [](const std::string& text, const std::string& values) {
    std::string pattern;
    for (const char c : values)
      pattern += c == ' ' ? std::string(" +") : c == '.' ? std::string("\\.") : std::string(1, c);
    std::size_t at = std::string::npos;
    const std::regex row(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), row); it != std::sregex_iterator(); ++it)
      at = static_cast<std::size_t>(it->position());
    return at;
  };
  const std::string& slotted = texts["h5_schlitzblech"];
  ASSERT_NE(last(slotted, "0.135 0.268"), std::string::npos) << slotted;
  EXPECT_LT(last(slotted, "0.135 0.268"), last(slotted, "0.139 0.051"));
  EXPECT_LT(last(slotted, "0.139 0.051"), last(slotted, "0.652"));
  const std::string& splice = texts["h4_laschenstoss"];
  const std::size_t chart = splice.rfind("Laschen");
  ASSERT_NE(chart, std::string::npos);
  const std::string series = splice.substr(splice.rfind("Hinweis"), chart);
  EXPECT_NE(last(series, "0.104 0.081"), std::string::npos) << series;
  EXPECT_NE(last(series, "0.182 0.142"), std::string::npos) << series;
  EXPECT_TRUE(Contains(series, "0.828")) << series;
}

// The fixtures as they stand pass their checks and show their largest utilisation.
TEST(BrevanixConnection, TheFixturesOfTheOtherKindsPass)
{
  for (const char* name : kFixtures) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(Fixture(name), dir / name);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "Ausnutzung: 0.")) << r.out;
    EXPECT_FALSE(Contains(r.out, "nicht erfüllt")) << r.out;
  }
}

// Whatever a position's report marks as above its limit, its verdict fails: at loads from as
// they stand to a hundredfold, every connection position whose report marks a check exits 3, and
// each utilisation the report marks is one of its failing checks.
TEST(BrevanixConnection, WhatTheReportMarksAboveItsLimitTheVerdictFails)
{
  for (const fs::path& path : EveryPosition())
    for (double factor : {1.0, 1.5, 3.0, 100.0}) {
      const std::string name = path.filename().string();
      const std::string stem = name.substr(0, name.size() - 4);
      SCOPED_TRACE(name + " x" + std::to_string(factor));
      TempFolder dir;
      fs::copy_file(path, dir / name);
      ScaleLoads(dir / name, factor);
      const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
      ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
      const ReportMarks marks = MarksOf(ReadFile(dir / (stem + ".rtf")));
      const std::string failed = FailedChecks(dir / name);
      if (marks.marks > 0) {
        EXPECT_EQ(r.status, 3) << r.out;
        EXPECT_FALSE(failed.empty());
      }
      for (const std::string& u : marks.utilisations)
        EXPECT_TRUE(Contains(failed, "= " + u + " > 1.00")) << u << "\n" << failed;
    }
}

// The German annex's splitting of the main beam at a formed part (DIN EN 1995-1-1/NA, NCI to
// 8.1.4) takes the part's holes: the sample hanger BSA 80/120 with a joist 8/20 flush with the top
// of a main beam 12/24 (C24), its seat 40 mm above the main beam's lower edge. h_e = 40 + 100 =
// 140 mm of h = 240 mm, k_s = 0.7 + 1.4 * 138 / 240 = 1.505, k_r = 4 / (2 + 2 * (100/130)²) =
// 1.256506, t_ef = 38 mm: R = 1.505 * 1.256506 * k_mod * (6.5 + 18 * (140/240)²) * (38 * 240)^0.8 *
// 0.4 / 1300 = k_mod * 10.81546 kN; load case 2 (kurz, k_mod 0.9): 3 / 9.73391 = 0.308. The part
// itself governs: 3 / (4 * 1.628124 * 0.9 / 1.3) = 0.6654, shown rounded up as 0.666.
TEST(BrevanixConnection, TheSplittingAtAFormedPartIsComputedFromItsHoles)
{
  TempFolder dir;
  const std::string name = "h7_formteil_na.vkx";
  fs::copy_file(Fixture(name), dir / name);
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "Größte Ausnutzung: 0.666")) << r.out;
  EXPECT_FALSE(Contains(r.out, "nicht nachgewiesen")) << r.out;
  EXPECT_EQ(MarksOf(ReadFile(dir / "h7_formteil_na.rtf")).marks, 0);
  const std::string saved = ReadFile(dir / name);
  EXPECT_TRUE(Contains(saved, "rel_R90d_H=\"0.3082")) << saved;
}

// The shipped roof details' notch at the middle purlin with its anchor SPA 170 on the purlin 12/h:
// load case 1 presses the rafter down (A 6 kN), load case 2 lifts it (A −1.5 kN). Each load case's
// cross tension stands under its own number, and a check the German annex does not admit reads as
// not verified (DIN EN 1995-1-1/NA, NCI to 8.1.4).
//   As shipped, h 16, load case 2 "sehr kurz" (k_mod 1.1): the four purlin nails 28, 70, 70 and
//   56 mm from the loaded edge, h_e = 70, h_1 = 90 mm, Σ (90 / h_i)² = (90/132)² + 1 + 1 + (90/104)²
//   = 3.213767, k_r = 1.244645; k_s = 1; t_ef = 38 mm, (38 · 160)^0.8 = 1064.444; 6.5 + 18 ·
//   (70/160)² = 9.945313: F_90,Rd = 1.244645 · 1.1 · 9.945313 · 1064.444 · 0.4 / 1300 = 4.45960 kN
//   against the uplift 1.5 kN: 0.33635, under "LF_2"; load case 1 has none ("LF_1").
//   A purlin 12/40 with load case 2 "mittel": h_e / h = 70 / 400 = 0.175 < 0.2, which the annex
//   admits under short-term actions only: "Lastfall 2" not verified, exit 3.
TEST(BrevanixConnection, TheAnchorsCrossTensionStandsUnderItsLoadCaseAndANotAdmittedOneIsNotVerified)
{
  const auto prepare = [](const fs::path& path, double h, int kled) {
    fs::copy_file(Example("h8_dachdetails.vkx"), path);
    const int doc = TRELM_OpenDoc(path.c_str());
    TRELM_SetDoubleByPath(doc, "input\\Auskl_0\\Mittelpfette", "h", h);
    TRELM_SetIntByPath(doc, "input\\Auskl_0\\lasten_1", "KLED_A", kled);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  };
  {
    TempFolder dir;
    prepare(dir / "h8.vkx", 16.0, 4);
    const RunResult r = Brevanix({"silentcalc", "h8.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const int doc = TRELM_OpenDoc((dir / "h8.vkx").c_str());
    const auto qz = [doc](const char* node, const char* key) {
      return TRELM_GetDoubleByPath(doc, (std::string("result\\Auskl_0\\") + node + "\\QZ").c_str(), key, -1.0);
    };
    EXPECT_EQ(qz("LF_1", "Ft90d_H"), 0.0);
    EXPECT_EQ(qz("LF_1", "rel_R90d_H"), 0.0);
    for (const char* node : {"LF_2", "LF_0"}) {
      EXPECT_NEAR(qz(node, "Ft90d_H"), 1.5, 1e-12) << node;
      EXPECT_NEAR(qz(node, "R90d_H"), 4.45960, 1e-5) << node;
      EXPECT_NEAR(qz(node, "rel_R90d_H"), 0.33635, 1e-5) << node;
    }
    TRELM_CloseDoc(doc);
  }
  {
    TempFolder dir;
    prepare(dir / "h8.vkx", 40.0, 2);
    const RunResult r = Brevanix({"silentcalc", "h8.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "nicht erfüllt: Auskl_0: Lastfall 2: QZ: rel_R90d_H nicht nachgewiesen")) << r.out;
    EXPECT_FALSE(Contains(r.out, "Lastfall 1: QZ")) << r.out;
    EXPECT_FALSE(Contains(r.out, "Größte Ausnutzung")) << r.out;
    // the report's row of the purlin's cross tension: no utilisation, "--" and the verdict
    const std::string report = ReadFile(dir / "h8.rtf");
    EXPECT_TRUE(Contains(report, "\\qc \\cf6 --")) << report.size();
    EXPECT_TRUE(Contains(report, "nicht berechenbar: nicht nachgewiesen.")) << report.size();
  }
}

// The glued-in rods' combinations count from 0, each one its own: the shipped example with its
// first load N 120 kN instead of 40 (30 kN per rod of four, V_z 1.5 kN per rod) fails in the first
// combination by the interaction (N/R_ax,d)² + (V/R_la,d)² = (30/30.933)² + (1.5/3.771)² = 0.9406 +
// 0.1582 = 1.099 > 1, while its second one passes.
TEST(BrevanixConnection, TheGluedInRodsFirstCombinationIsChecked)
{
  TempFolder dir;
  const std::string name = "h10_gewindestangen.vkx";
  fs::copy_file(Example(name), dir / name);
  {
    const int doc = TRELM_OpenDoc((dir / name).c_str());
    const int loads = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "Lasten");
    TRELM_SetDouble(TRELM_FindFirstChild(loads, "last"), "N", 120.0);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "nicht erfüllt: Kollektiv 1: St_0: RelKomb = 1.099 > 1.00")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Kollektiv 2")) << r.out;
}

// An empty position of a connection module; H1 to H6 alone stay the roof's, H7 to H10 are the
// connection module's; the check of a shipped example runs on a copy.
TEST(BrevanixConnection, EmptyAndCheck)
{
  TempFolder dir;
  struct Case
  {
    const char* module;
    const char* program;
    const char* key;
  };
  for (const Case& c : {Case{"TIRSK/H1", "TIRSK", "H1"}, Case{"tirsk_h3", "TIRSK", "H3"}, Case{"H10", "TIRSK", "H10"}}) {
    const std::string out = std::string("leer_") + c.key + ".vkx";
    ASSERT_EQ(Brevanix({"empty", c.module, out}, dir.Path()).status, 0) << c.module;
    const int doc = TRELM_OpenDoc((dir / out).c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    EXPECT_EQ(std::string(TRELM_GetString(input, "progname")), c.program);
    EXPECT_EQ(std::string(TRELM_GetString(input, "modulename")), c.key);
    TRELM_CloseDoc(doc);
  }
  EXPECT_EQ(Brevanix({"empty", "TIRSK/H11", "x.vkx"}, dir.Path()).status, 2);

  const std::string name = "h4_laschenstoss.vkx";
  fs::copy_file(Example(name), dir / name);
  const std::string before = ReadFile(dir / name);
  const RunResult check = Brevanix({"check", name}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_TRUE(Contains(check.out, "keine Meldungen")) << check.out;
  EXPECT_EQ(ReadFile(dir / name), before);
}

// A plausibility error stops a connection position as it stops a roof: the shipped dowel circle
// with its dowels 0.5 cm from the edges (r 11.5 cm in members 24 cm deep, h/2 - r = 0.5 cm against
// 4 d = 4.8 cm of EN 1995-1-1 Table 8.5) is not calculated (exit 1, the message once on stderr as
// "Fehler: …", though post and beam both fall short, no report), and the check exits 1 with the
// same message; a note is printed as "Warnung: …".
TEST(BrevanixConnection, APlausibilityErrorIsNotCalculated)
{
  TempFolder dir;
  const std::string name = "h3_duebelkreis.vkx";
  fs::copy_file(Example(name), dir / name);
  {
    const int doc = TRELM_OpenDoc((dir / name).c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    TRELM_SetDouble(TRELM_FindFirstChild(input, "Gruppe"), "Radius", 11.5);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  const std::string message =
      "Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem Durchmesser untergebracht werden.";
  const auto count = [](const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1))
      ++n;
    return n;
  };
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "nicht gerechnet")) << r.out;
  EXPECT_EQ(count(r.err, "Fehler: " + message + "\n"), 1) << r.err;
  EXPECT_FALSE(Contains(r.out, message)) << r.out;
  EXPECT_TRUE(Contains(r.out, "Plausibilitätskontrolle: 1 Fehler, 0 Warnung(en)")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Bericht")) << r.out;
  EXPECT_FALSE(fs::exists(dir / "h3_duebelkreis.rtf"));
  const RunResult check = Brevanix({"check", name}, dir.Path());
  EXPECT_EQ(check.status, 1) << check.out << check.err;
  EXPECT_EQ(count(check.err, "Fehler: " + message + "\n"), 1) << check.err;
  EXPECT_TRUE(Contains(check.out, "Plausibilitätskontrolle: 1 Fehler, 0 Warnung(en)")) << check.out;

  // A note is a warning: the shipped hanger's beam of hardwood D30 brings the note on tannic acid,
  // and it is calculated, the note printed; the check prints it and passes.
  const std::string hanger = "h1_aufhaengung.vkx";
  fs::copy_file(Example(hanger), dir / hanger);
  {
    const int doc = TRELM_OpenDoc((dir / hanger).c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    TRELM_SetString(TRELM_FindFirstChild(input, "balken_0"), "Mat", "D30");
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  const std::string note = "Aufgrund der in frischem Laubholz enthaltenen Gerbsäure";
  const RunResult noted = Brevanix({"silentcalc", hanger}, dir.Path());
  EXPECT_EQ(noted.status, 0) << noted.out << noted.err;
  EXPECT_TRUE(Contains(noted.out, "gerechnet, Bericht")) << noted.out;
  EXPECT_TRUE(Contains(noted.err, "Warnung: " + note)) << noted.err;
  EXPECT_FALSE(Contains(noted.out, note)) << noted.out;
  const RunResult checked = Brevanix({"check", hanger}, dir.Path());
  EXPECT_EQ(checked.status, 0) << checked.out << checked.err;
  EXPECT_TRUE(Contains(checked.err, "Warnung: " + note)) << checked.err;
  EXPECT_TRUE(Contains(checked.out, "Plausibilitätskontrolle: 0 Fehler, 1 Warnung(en)")) << checked.out;
}

// A refused connection position is left byte for byte, under brevanix silentcalc as under
// tirsk_calc: a plausibility error (the shipped dowel circle at r 11.5 cm in members 24 cm deep,
// h/2 - r = 0.5 cm against 4 d = 4.8 cm of EN 1995-1-1 Table 8.5), a value no member can have (a
// beam depth of 1e300) and an incomplete input (the step joint without its beam) each exit 1
// naming the message, and the document's bytes are those before the run. The check (on its
// private copy) names the same message. A sound position still saves its results.
TEST(BrevanixConnection, ARefusedPositionIsLeftByteForByte)
{
  struct Case
  {
    const char* example;
    std::function<void(int)> edit;   // on the input element
    const char* message;
  };
  const Case cases[] = {
      {"h3_duebelkreis.vkx",
       [](int input) { TRELM_SetDouble(TRELM_FindFirstChild(input, "Gruppe"), "Radius", 11.5); },
       "Es können aufgrund der Mindestrandabstände keine Verbindungsmittel mit diesem Durchmesser untergebracht "
       "werden."},
      {"h1_aufhaengung.vkx",
       [](int input) { TRELM_SetDouble(TRELM_FindFirstChild(input, "balken_0"), "h", 1e300); },
       "input\\balken_0\\h: Zahl zu groß"},
      {"h6_versatz.vkx",
       [](int input) {
         while (const int h = TRELM_FindFirstChild(input, "balken"))
           TRELM_DeleteElement(h);
       },
       "Die Eingabe ist unvollständig, es fehlt: input\\balken"},
  };
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/tirsk_calc";
  for (const Case& c : cases)
    for (const std::string& program : {BuildProgram(), tool}) {
      SCOPED_TRACE(std::string(c.example) + " " + program);
      TempFolder dir;
      fs::copy_file(Example(c.example), dir / c.example);
      const int doc = TRELM_OpenDoc((dir / c.example).c_str());
      c.edit(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"));
      TRELM_SaveDoc(doc);
      TRELM_CloseDoc(doc);
      const std::string before = ReadFile(dir / c.example);
      const bool brevanix = program == BuildProgram();
      const RunResult r = Brevanix(brevanix ? std::vector<std::string>{"silentcalc", c.example}
                                            : std::vector<std::string>{c.example},
                                   dir.Path(), program);
      EXPECT_EQ(r.status, 1) << r.out << r.err;
      EXPECT_TRUE(Contains(r.out, "nicht gerechnet")) << r.out;
      EXPECT_TRUE(Contains(r.err, std::string("Fehler: ") + c.message)) << r.err;
      EXPECT_EQ(ReadFile(dir / c.example), before);
      if (brevanix) {
        const RunResult check = Brevanix({"check", c.example}, dir.Path());
        EXPECT_EQ(check.status, 1) << check.out << check.err;
        EXPECT_TRUE(Contains(check.err, std::string("Fehler: ") + c.message)) << check.err;
        EXPECT_EQ(ReadFile(dir / c.example), before);
      }
    }

  // the shipped dowel circle as it stands: calculated, its results saved (the result element
  // holds the load cases' checks, which the document did not hold before)
  for (const std::string& program : {BuildProgram(), tool}) {
    SCOPED_TRACE(program);
    TempFolder dir;
    const std::string name = "h3_duebelkreis.vkx";
    fs::copy_file(Example(name), dir / name);
    {
      const int doc = TRELM_OpenDoc((dir / name).c_str());
      TRELM_DeleteAllElements(TRELM_GetRootElement(doc), "result");
      TRELM_SaveDoc(doc);
      TRELM_CloseDoc(doc);
    }
    const RunResult r = Brevanix(program == BuildProgram() ? std::vector<std::string>{"silentcalc", name}
                                                           : std::vector<std::string>{name},
                                 dir.Path(), program);
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    const int doc = TRELM_OpenDoc((dir / name).c_str());
    const int result = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result");
    EXPECT_NE(result, 0);
    EXPECT_NE(TRELM_GetFirstChild(result), 0);
    TRELM_CloseDoc(doc);
  }
}

// A position of the timber member program's jointed section (program HOLZ, module Q1) is no
// roof or connection position of brevanix: named as what it is and the tool that calculates it,
// exit 2, the document left byte for byte.
TEST(BrevanixConnection, AMemberSectionPositionIsNamedAndLeftAsItIs)
{
  TempFolder dir;
  const std::string name = "q1.vkx";
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "dialog" / "connection" / "calc" / "testdata" / "q1_member_connection.vkx",
                dir / name);
  const std::string before = ReadFile(dir / name);
  for (const char* command : {"silentcalc", "check"}) {
    const RunResult r = Brevanix({command, name}, dir.Path());
    EXPECT_EQ(r.status, 2) << command << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "brevanix: q1.vkx ist eine Position des Holzbauteil-Moduls (Programm HOLZ, Modul Q1)"))
        << r.err;
    EXPECT_TRUE(Contains(r.err, "tirsk_calc")) << r.err;
    EXPECT_FALSE(Contains(r.err, "kein Positionsdokument")) << r.err;
    EXPECT_EQ(ReadFile(dir / name), before) << command;
  }
}

// The report of an earlier input does not stay beside a position whose edited input is refused:
// it would read as this input's. A link of the report's name is neither followed nor removed.
TEST(BrevanixConnection, ARefusedInputLeavesNoReportOfAnEarlierOne)
{
  TempFolder dir;
  const std::string name = "h3_duebelkreis.vkx";
  const fs::path report = dir / "h3_duebelkreis.rtf";
  const auto refuse = [&] {
    fs::copy_file(Example(name), dir / name, fs::copy_options::overwrite_existing);
    const int doc = TRELM_OpenDoc((dir / name).c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    TRELM_SetDouble(TRELM_FindFirstChild(input, "Gruppe"), "Radius", 11.5);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  };
  fs::copy_file(Example(name), dir / name);
  const RunResult first = Brevanix({"silentcalc", name}, dir.Path());
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  ASSERT_TRUE(fs::exists(report));
  refuse();
  const RunResult refused = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(refused.status, 1) << refused.out << refused.err;
  EXPECT_FALSE(fs::exists(report));

  const fs::path kept = dir / "kept.rtf";
  std::ofstream(kept) << "{\\rtf1 kept}";
  fs::create_symlink(kept, report);
  refuse();
  const RunResult linked = Brevanix({"silentcalc", name}, dir.Path());
  EXPECT_EQ(linked.status, 1) << linked.out << linked.err;
  EXPECT_TRUE(fs::is_symlink(report));
  EXPECT_EQ(ReadFile(kept.string()), "{\\rtf1 kept}");
}

// --version names the ten connection modules.
TEST(BrevanixConnection, VersionListsTheConnectionModules)
{
  TempFolder dir;
  const RunResult r = Brevanix({"--version"}, dir.Path());
  ASSERT_EQ(r.status, 0);
  for (int n = 1; n <= 10; ++n)
    EXPECT_TRUE(Contains(r.out, "TIRSK H" + std::to_string(n) + " ")) << n << r.out;
}

}  // namespace
