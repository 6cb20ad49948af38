// brevanix's new positions and exports as a user meets them: an empty position filled in as the
// input page says calculates into the full report, and a position exported into another roof
// module has the supports its new type needs.
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <cmath>
#include <filesystem>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

// The first child of that name whose attribute reads as the text.
int ChildWith(int parent, const char* name, const char* attr, const char* value)
{
  for (int c = TRELM_FindFirstChild(parent, name); c; c = TRELM_FindNextChild(c, name))
    if (std::string(TRELM_GetString(c, attr)) == value)
      return c;
  return 0;
}

int Input(int doc, const char* section)
{
  return TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), section);
}

int Member(int doc, const char* art)
{
  return ChildWith(Input(doc, "syst"), "bauteil", "art", art);
}

struct Values
{
  const char* key;
  double value;
};

void SetAll(int element, const std::vector<Values>& values)
{
  ASSERT_NE(element, 0);
  for (const Values& v : values)
    TRELM_SetDouble(element, v.key, v.value);
}

// The worked example's roof as the input page's table fills an empty position: both rafters 6 m
// at 35°, 10/26, e = 0.8 m, 0.75 kN/m² dead load, snow zone 2a at 200 m, wind zone 2 in terrain 3,
// a building 8 m high and 12 m long; collar beam 1 2 m below the ridge, 10/16 with 0.3 kN/m²; the
// hip's and valley's main roof of the same span and height, h = 6 · tan 35° = 4.2012 m.
void FillAsTheInputPage(int doc, const std::string& module)
{
  SetAll(Input(doc, "quer"), {{"lb", 10}, {"ld", 26}, {"rb", 10}, {"rd", 26}, {"e", 0.8}, {"k1b", 10}, {"k1d", 16}});
  const int last = Input(doc, "last");
  SetAll(last, {{"g_l", 0.75}, {"g_r", 0.75}, {"g_K1", 0.3}, {"schneeGelaendeH", 200}, {"windBauH", 8},
                {"windHausL", 12}});
  TRELM_SetInt(last, "schneeZone", 3);
  TRELM_SetInt(last, "iWindZone", 1);
  TRELM_SetInt(last, "windGelKat", 3);
  if (module == "H5") {
    SetAll(Member(doc, "5"), {{"lh", 6}, {"lwt", 6}, {"lwf", 6}, {"hh", 4.2012}});
  } else if (module == "H6") {
    SetAll(Member(doc, "6"), {{"lh", 6}, {"ln", 6}, {"hn", 4.2012}, {"a", 90}});
  } else {
    SetAll(Member(doc, "1"), {{"l", 6}, {"alpha", 35}});
    if (module != "H4")
      SetAll(Member(doc, "2"), {{"l", 6}, {"alpha", 35}});
    if (module == "H1")
      SetAll(Member(doc, "3"), {{"h", 2}});
  }
}

}  // namespace

// Each roof module's empty position carries the shipped standards (EN 1995-1-1 with the German
// annex, C24, the load standard EN 1991 with its annex, the classic details, the sections
// checked) and, filled in with the building alone, calculates: its report holds every chapter
// the shipped examples print, and the details of its type.
TEST(BrevanixNewPosition, AnEmptyPositionFilledAsTheInputPageSaysCalculatesIntoTheFullReport)
{
  struct Case
  {
    const char* module;
    int roofType;  // -1: either collar-beam roof (3 free to sway, 4 held)
    const char* detail;  // a detail chapter of the type's classic points ("" none)
  };
  const Case cases[] = {{"H1", -1, "Firstpunkt"}, {"H2", 1, "Firstpunkt"}, {"H3", 2, "Firstpunkt"},
                        {"H4", 0, ""},           {"H5", 5, "Fu\\'dfpunkt"}, {"H6", 6, "Fu\\'dfpunkt"}};
  const char* const chapters[] = {"Abmessungen",
                                  "Material",
                                  "Querschnitte",
                                  "Belastung",
                                  "Kombinationsregeln",
                                  "Auflagerreaktionen (charakteristisch)",
                                  "Bemessung nach DIN EN 1995-1-1",
                                  "Verformungen f",
                                  "extremale Ausnutzung",
                                  "Sognachweis - Auflagerreaktionen"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.module);
    TempFolder dir;
    const RunResult empty = Brevanix({"empty", c.module, "neu.vkx"}, dir.Path());
    ASSERT_EQ(empty.status, 0) << empty.err;
    const int doc = TRELM_OpenDoc((dir / "neu.vkx").c_str());
    ASSERT_NE(doc, 0);
    const int root = TRELM_GetRootElement(doc);
    const int input = TRELM_FindFirstChild(root, "input");
    EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(root, "info"), "norm"), 32);
    const int roofType = TRELM_GetInt(Input(doc, "steu"), "dachtyp");
    if (c.roofType < 0)
      EXPECT_TRUE(roofType == 3 || roofType == 4) << roofType;
    else
      EXPECT_EQ(roofType, c.roofType);
    EXPECT_EQ(TRELM_GetInt(Input(doc, "steu"), "berart"), 1);
    EXPECT_EQ(TRELM_GetInt(Input(doc, "steu"), "eipu"), 1);
    EXPECT_EQ(TRELM_GetInt(Input(doc, "last"), "NormEC"), 1);
    EXPECT_EQ(TRELM_GetInt(Input(doc, "last"), "NormNAD"), 1);
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(Input(doc, "quer"), "material"), "spez"), "C24");
    EXPECT_STREQ(TRELM_GetString(TRELM_FindFirstChild(Input(doc, "quer"), "material"), "din"), "EC5 NA (DE)");
    for (const char* flag : {"protSyst", "protMate", "protQuer", "protLast", "protKomb", "protBemess"})
      EXPECT_EQ(TRELM_GetInt(Input(doc, "ausg"), flag), 1) << flag;
    ASSERT_NE(input, 0);
    // what it still lacks is named by the input it asks for, no derived value of a detail
    const RunResult check = Brevanix({"check", "neu.vkx"}, dir.Path());
    EXPECT_EQ(check.status, 1);
    EXPECT_FALSE(Contains(check.out + check.err, "keine Zahl")) << check.out << check.err;
    FillAsTheInputPage(doc, c.module);
    ASSERT_TRUE(TRELM_SaveDocAs(doc, (dir / "neu.vkx").c_str()));
    TRELM_CloseDoc(doc);

    const RunResult calc = Brevanix({"silentcalc", "neu.vkx"}, dir.Path());
    // calculated: every check passed (0) or one named as failing (3), never refused (1)
    EXPECT_TRUE(calc.status == 0 || calc.status == 3) << calc.status << "\n" << calc.out << calc.err;
    const std::string report = ReadFile(dir / "neu.rtf");
    ASSERT_FALSE(report.empty()) << calc.out << calc.err;
    for (const char* chapter : chapters)
      EXPECT_TRUE(Contains(report, std::string("\\fs24 ") + chapter)) << chapter;
    if (*c.detail) {
      EXPECT_TRUE(Contains(report, std::string("\\fs28 ") + c.detail)) << c.detail;
    }
  }
}

// The shipped rafter roof (H3: feet held both ways, the ridge support free) exported into the
// purlin roof, the single rafter and the hip rafter: each gets the ridge support its type rests
// on, held vertically, the message log names it, and each calculates. The hip takes the rafter's
// span as its main roof's (lh = 5 m) and its ridge support moves to it. The single rafter made a
// rafter roof gets a right rafter as its left one (4.0 m at 30°, 8/20) and its foot support.
TEST(BrevanixNewPosition, AnExportedPositionHasTheSupportsItsNewTypeNeeds)
{
  struct Case
  {
    const char* source;
    const char* module;
    std::vector<const char*> members;  // the members that must carry a held foot and a ridge support
    const char* changed;               // a text the export names
  };
  const Case cases[] = {
      {"sparrendach.vkx", "H2", {"1", "2"}, "Sparren links Firstlager: vertikal gehalten"},
      {"sparrendach.vkx", "H4", {"1"}, "Sparren Firstlager: vertikal gehalten"},
      {"sparrendach.vkx", "H5", {"5"}, "Gratsparren Firstlager: vertikal gehalten"},
      {"einzelsparren.vkx", "H3", {"1", "2"}, "Sparren rechts Fußlager hinzugefügt"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.source) + " → " + c.module);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / c.source, dir / c.source);
    const RunResult exported = Brevanix({"export", c.source, c.module, "neu.vkx"}, dir.Path());
    ASSERT_EQ(exported.status, 0) << exported.err;
    EXPECT_TRUE(Contains(exported.err, c.changed)) << exported.err;
    const int doc = TRELM_OpenDoc((dir / "neu.vkx").c_str());
    ASSERT_NE(doc, 0);
    const bool rafterRoof = std::string(c.module) == "H3";
    for (const char* art : c.members) {
      const int member = Member(doc, art);
      ASSERT_NE(member, 0) << art;
      const int foot = ChildWith(member, "lager", "art", "1");
      const int ridge = ChildWith(member, "lager", "art", "2");
      ASSERT_NE(foot, 0) << art;
      EXPECT_EQ(TRELM_GetInt(foot, "vertikal"), 1) << art;
      if (rafterRoof) {
        // the rafters hold each other in the ridge joint: a ridge support, if any, holds nothing
        if (ridge) {
          EXPECT_EQ(TRELM_GetInt(ridge, "vertikal"), 0) << art;
        }
      } else {
        ASSERT_NE(ridge, 0) << art;
        EXPECT_EQ(TRELM_GetInt(ridge, "vertikal"), 1) << art;
        EXPECT_DOUBLE_EQ(TRELM_GetDouble(ridge, "feder_cv"), -1.0) << art;
      }
    }
    if (std::string(c.module) == "H5") {
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(Member(doc, "5"), "lh"), 5.0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(ChildWith(Member(doc, "5"), "lager", "art", "2"), "x"), 5.0);
    }
    if (rafterRoof) {
      const int right = Member(doc, "2");
      EXPECT_EQ(TRELM_GetInt(right, "exist"), 1);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(right, "l"), 4.0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(right, "alpha"), 30.0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(Input(doc, "quer"), "rb"), 8.0);
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(Input(doc, "quer"), "rd"), 20.0);
    }
    TRELM_CloseDoc(doc);
    const RunResult calc = Brevanix({"silentcalc", "neu.vkx"}, dir.Path());
    EXPECT_TRUE(calc.status == 0 || calc.status == 3) << calc.status << "\n" << calc.out << calc.err;
    EXPECT_FALSE(Contains(calc.err, "Firstlager")) << calc.err;
    EXPECT_FALSE(Contains(calc.err, "Zu wenig Lager")) << calc.err;
  }
}

// A hip rafter exported into a rafter roof: its main roof becomes the rafters, l = lh = 4.0 m at
// α = atan(hh / lh) = atan(3 / 4) = 36.87°, and it calculates.
TEST(BrevanixNewPosition, AHipExportedIntoARafterRoofTakesItsMainRoof)
{
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "gratsparren.vkx", dir / "grat.vkx");
  ASSERT_EQ(Brevanix({"export", "grat.vkx", "H3", "neu.vkx"}, dir.Path()).status, 0);
  const int doc = TRELM_OpenDoc((dir / "neu.vkx").c_str());
  for (const char* art : {"1", "2"}) {
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(Member(doc, art), "l"), 4.0) << art;
    EXPECT_NEAR(TRELM_GetDouble(Member(doc, art), "alpha"), 36.8699, 1e-4) << art;
  }
  TRELM_CloseDoc(doc);
  const RunResult calc = Brevanix({"silentcalc", "neu.vkx"}, dir.Path());
  EXPECT_TRUE(calc.status == 0 || calc.status == 3) << calc.status << "\n" << calc.out << calc.err;
}

// The hip rafter's report prints the plan values it was calculated from. The shipped hip with the
// hip end 3 m long at the eaves and 5 m at the ridge: the hip runs √(lh² + lwt²) = √(16 + 9) = 5 m
// in plan, its pitch atan(hh / 5) = atan(3 / 5) = 30.96°; lwf leans the hip end's eaves and does
// not enter the pitch.
TEST(BrevanixNewPosition, TheHipsReportPrintsItsInputGeometry)
{
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "gratsparren.vkx", dir / "grat.vkx");
  const int doc = TRELM_OpenDoc((dir / "grat.vkx").c_str());
  SetAll(Member(doc, "5"), {{"lwt", 3}, {"lwf", 5}});
  ASSERT_TRUE(TRELM_SaveDocAs(doc, (dir / "grat.vkx").c_str()));
  TRELM_CloseDoc(doc);
  const RunResult calc = Brevanix({"silentcalc", "grat.vkx"}, dir.Path());
  EXPECT_TRUE(calc.status == 0 || calc.status == 3) << calc.status << "\n" << calc.out << calc.err;
  const std::string report = ReadFile(dir / "grat.rtf");
  EXPECT_TRUE(Contains(report, "Hauptdach: St\\'fctzweite lh=  4.00 m,   H\\'f6he hh=  3.00 m,   Kragarm lkh=  0.00 m"))
      << report.substr(report.find("Abmessungen"), 600);
  EXPECT_TRUE(Contains(report, "Walm: L\\'e4nge an der Traufe lwt=  3.00 m,   L\\'e4nge am First lwf=  5.00 m"));
  EXPECT_TRUE(Contains(report, "31.0 Grad\\cell"));
}
