// brevanix on input a user got wrong: a geometry value missing or outside its range, a misspelt
// site key, a value of the wrong kind and a section repeated thousands of times are each refused
// with an error naming the value and what it takes, and every refusal leaves the document byte
// for byte as it was.
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"

#include <gtest/gtest.h>
#include <trelm.h>

#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

fs::path Example(const std::string& name) { return fs::path(OSTREL_SOURCE_ROOT) / "examples" / name; }

// The member element of the system section with that "art".
int Member(int doc, int art)
{
  for (int h = TRELM_FindFirstChild(TRELM_GetHandleByPath(doc, "input\\syst"), "bauteil"); h;
       h = TRELM_FindNextChild(h, "bauteil"))
    if (TRELM_GetInt(h, "art") == art)
      return h;
  return 0;
}

// Writes the example, changed by edit, to the path and gives its bytes.
std::string EditedExample(const std::string& example, const std::string& to, const std::function<void(int)>& edit)
{
  const int doc = TRELM_OpenDoc(Example(example).c_str());
  EXPECT_NE(doc, 0) << example;
  edit(doc);
  EXPECT_TRUE(TRELM_SaveDocAs(doc, to.c_str()));
  TRELM_CloseDoc(doc);
  return ReadFile(to);
}

// Texts of the calculation's and the library's inner workings that never stand where an input is
// wrong.
const char* const kInnerTexts[] = {"iQuerAnz", "C1", "Fehler in der Stabwerksberechnung", "System ist unzulässig",
                                   "verschieblich", "[Trelm]", "kein Positionsdokument"};

// Both commands refuse the document (exit 1) with the error, name nothing of the inner workings,
// write no report and leave the document byte for byte as it was.
void ExpectRefusedUnchanged(const TempFolder& dir, const std::string& bytes, const std::string& error)
{
  for (const char* command : {"silentcalc", "check"}) {
    SCOPED_TRACE(command);
    const RunResult r = Brevanix({command, "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "Fehler: " + error + "\n")) << r.err;
    for (const char* inner : kInnerTexts)
      EXPECT_FALSE(Contains(r.out + r.err, inner)) << inner << "\n" << r.out << r.err;
    EXPECT_TRUE(ReadFile(dir / "pos.vkx") == bytes) << "the document was rewritten";
    EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
  }
}

}  // namespace

// Each geometry value of each roof type missing, 0, negative or beyond its range. The ranges:
// span, run and height greater than 0; the pitch between 0° and 90° (both excluded); a collar
// beam's height below the ridge between 0 and the rise, which on the collar-beam example is
// l·tan α = 5 m · tan 45° = 5 m; the valley's angle between the eaves from 10° to 170°; an
// overhang and the valley's difference of heights not below 0.
TEST(BrevanixInput, AGeometryValueMissingOrOutOfItsRangeIsNamedAndNothingIsWritten)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const char* const kMissing = nullptr;
  const struct
  {
    const char* example;
    int art;
    const char* key;
    const char* value;  // kMissing: the key taken out
    const char* error;
  } cases[] = {
      {"pfettendach.vkx", 1, "alpha", kMissing,
       "Sparren links: Dachneigung α (input/syst/bauteil/alpha) fehlt, erwartet einen Winkel in Grad, zwischen 0° "
       "und 90°"},
      {"pfettendach.vkx", 1, "alpha", "0", "Sparren links: Dachneigung α = 0° liegt nicht zwischen 0° und 90°"},
      {"pfettendach.vkx", 1, "alpha", "-10", "Sparren links: Dachneigung α = -10° liegt nicht zwischen 0° und 90°"},
      {"pfettendach.vkx", 1, "alpha", "90", "Sparren links: Dachneigung α = 90° liegt nicht zwischen 0° und 90°"},
      {"pfettendach.vkx", 2, "alpha", "95", "Sparren rechts: Dachneigung α = 95° liegt nicht zwischen 0° und 90°"},
      {"pfettendach.vkx", 2, "l", kMissing,
       "Sparren rechts: Spannweite l (input/syst/bauteil/l) fehlt, erwartet eine Länge in m, größer als 0"},
      {"pfettendach.vkx", 1, "l", "0", "Sparren links: Spannweite l = 0 m muss größer als 0 m sein"},
      {"pfettendach.vkx", 1, "l", "-5", "Sparren links: Spannweite l = -5 m muss größer als 0 m sein"},
      {"einzelsparren.vkx", 1, "alpha", "0", "Sparren: Dachneigung α = 0° liegt nicht zwischen 0° und 90°"},
      {"kehlbalkendach_verschieblich.vkx", 3, "h", kMissing,
       "Kehlbalken 1: Höhe h unter dem First (input/syst/bauteil/h) fehlt, erwartet eine Länge in m, zwischen 0 m "
       "und der Firsthöhe"},
      {"kehlbalkendach_verschieblich.vkx", 3, "h", "0",
       "Kehlbalken 1: Höhe h unter dem First = 0 m liegt nicht zwischen 0 m und 5 m"},
      {"kehlbalkendach_verschieblich.vkx", 3, "h", "-1",
       "Kehlbalken 1: Höhe h unter dem First = -1 m liegt nicht zwischen 0 m und 5 m"},
      {"kehlbalkendach_verschieblich.vkx", 3, "h", "6",
       "Kehlbalken 1: Höhe h unter dem First = 6 m liegt nicht zwischen 0 m und 5 m"},
      {"gratsparren.vkx", 5, "lh", "0", "Gratsparren: Spannweite des Hauptdachs lh = 0 m muss größer als 0 m sein"},
      {"gratsparren.vkx", 5, "lwt", kMissing,
       "Gratsparren: Länge an der Traufe lwt (input/syst/bauteil/lwt) fehlt, erwartet eine Länge in m, größer als 0"},
      {"gratsparren.vkx", 5, "lwf", "-1", "Gratsparren: Länge am First lwf = -1 m darf nicht kleiner als 0 m sein"},
      {"gratsparren.vkx", 5, "hh", "0", "Gratsparren: Höhe des Hauptdachs hh = 0 m muss größer als 0 m sein"},
      {"kehlsparren.vkx", 6, "a", "5",
       "Kehlsparren: Winkel zwischen den Traufen a = 5° liegt nicht zwischen 10° und 170°"},
      {"kehlsparren.vkx", 6, "a", "200",
       "Kehlsparren: Winkel zwischen den Traufen a = 200° liegt nicht zwischen 10° und 170°"},
      {"kehlsparren.vkx", 6, "ln", kMissing,
       "Kehlsparren: Spannweite des Nebendachs ln (input/syst/bauteil/ln) fehlt, erwartet eine Länge in m, größer "
       "als 0"},
      {"kehlsparren.vkx", 6, "hn", "0", "Kehlsparren: Höhe des Nebendachs hn = 0 m muss größer als 0 m sein"},
      {"kehlsparren.vkx", 6, "dhn", "-1",
       "Kehlsparren: Höhenunterschied der Dächer dhn = -1 m darf nicht kleiner als 0 m sein"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.example) + " " + c.key + "=" + (c.value ? c.value : "(fehlt)"));
    TempFolder dir;
    const std::string bytes = EditedExample(c.example, dir / "pos.vkx", [&](int doc) {
      const int member = Member(doc, c.art);
      ASSERT_NE(member, 0);
      if (c.value)
        TRELM_SetDouble(member, c.key, std::stod(c.value));
      else
        ASSERT_EQ(TRELM_DeleteAttr(member, c.key), 1);
    });
    ExpectRefusedUnchanged(dir, bytes, c.error);
  }
}

// A misspelt site key leaves the value it was meant for missing: a warning names the unknown entry
// and the known key closest to it, an error the missing key and what it takes; nothing is
// calculated with the default (zone 1 for "schneZone" would lower s_k from 2.11 to 0.88 kN/m²).
TEST(BrevanixInput, AMisspeltSiteKeyIsWarnedOfAndItsKeyIsMissing)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const struct
  {
    const char* key;
    const char* misspelt;
    const char* error;
  } cases[] = {
      {"schneeZone", "schneZone",
       "Schneelastzone (input/last/schneeZone) fehlt, erwartet Code 0 bis 4 (Zone 1, 1a, 2, 2a, 3)"},
      {"schneeGelaendeH", "schneeGelandeH",
       "Geländehöhe für Schneelast (input/last/schneeGelaendeH) fehlt, erwartet eine Höhe in m über NN"},
      {"iWindZone", "windZone", "Windzone (input/last/iWindZone) fehlt, erwartet Code 0 bis 3 (Zone 1, 2, 3, 4)"},
      {"windBauH", "windBauHoehe",
       "Gebäudehöhe für Windlast (input/last/windBauH) fehlt, erwartet eine Höhe in m, größer als 0"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.misspelt);
    TempFolder dir;
    const std::string bytes = EditedExample("pfettendach.vkx", dir / "pos.vkx", [&](int doc) {
      const int last = TRELM_GetHandleByPath(doc, "input\\last");
      const std::string value = TRELM_GetString(last, c.key);
      ASSERT_EQ(TRELM_DeleteAttr(last, c.key), 1);
      TRELM_SetString(last, c.misspelt, value.c_str());
    });
    ExpectRefusedUnchanged(dir, bytes, c.error);
    const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
    EXPECT_TRUE(Contains(r.err, std::string("Warnung: unbekannter Eintrag input\\last\\") + c.misspelt +
                                    " (ähnlichster bekannter Eintrag: " + c.key + ")\n"))
        << r.err;
  }
}

// A value of the wrong kind, as typed into the file: the zone "2a" where the code 3 stands for
// it. One error names the attribute and what it takes; the document opens and stays as it was.
TEST(BrevanixInput, AValueOfTheWrongKindIsNamedWithWhatItTakes)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const struct
  {
    const char* from;
    const char* to;
    const char* error;
  } cases[] = {
      {" schneeZone=\"2\" ", " schneeZone=\"2a\" ",
       "Schneelastzone: '2a' ist kein Code, erwartet 0 bis 4 (Zone 1, 1a, 2, 2a, 3)"},
      {" schneeZone=\"2\" ", " schneeZone=\"2.5\" ",
       "Schneelastzone: '2.5' ist kein Code, erwartet 0 bis 4 (Zone 1, 1a, 2, 2a, 3)"},
      {" windBauH=\"8\" ", " windBauH=\"acht\" ",
       "Gebäudehöhe für Windlast: 'acht' ist keine Zahl, erwartet eine Höhe in m, größer als 0"},
      {" alpha=\"30\" ", " alpha=\"30°\" ",
       "Sparren links: Dachneigung α: '30°' ist keine Zahl, erwartet einen Winkel in Grad, zwischen 0° und 90°"},
      // the example's left rafter is 8 cm wide
      {" lb=\"", " lb=\"x", "input/quer/lb: 'x8' ist keine Zahl, erwartet eine Zahl"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.to);
    TempFolder dir;
    std::string bytes = ReadFile(Example("pfettendach.vkx"));
    const std::size_t at = bytes.find(c.from);
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, std::strlen(c.from), c.to);
    dir.Write("pos.vkx", bytes);
    ExpectRefusedUnchanged(dir, bytes, c.error);
  }
}

// Every refusal leaves the document byte for byte: a plausibility error (a negative snow load), a
// code outside its list, a collar beam narrower than its rafters, and the messages say what the
// calculation would have changed.
TEST(BrevanixInput, ARefusedPositionIsLeftByteForByteAndTheMessagesSayWhatWouldHaveChanged)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const struct
  {
    const char* example;
    const char* path;
    const char* key;
    double value;
    const char* error;
  } cases[] = {
      {"sparrendach.vkx", "input\\last", "sk", -0.5, "Schneelast s_k < 0"},
      {"pfettendach.vkx", "input\\last", "schneeZone", 7,
       "Schneelastzone: Code 7 ist keiner der Tabelle (0 bis 4)"},
      {"kehlbalkendach_verschieblich.vkx", "input\\quer", "k1b", 4, "Kehlbalken 1: Breite muß gleich der Sparrenbreite sein"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    TempFolder dir;
    const std::string bytes = EditedExample(c.example, dir / "pos.vkx", [&](int doc) {
      TRELM_SetDouble(TRELM_GetHandleByPath(doc, c.path), c.key, c.value);
    });
    ExpectRefusedUnchanged(dir, bytes, c.error);
    const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
    EXPECT_TRUE(Contains(r.out, "brevanix: pos.vkx nicht gerechnet\n")) << r.out;
    EXPECT_FALSE(Contains(r.err, "Hinweis: Eingabe geändert:")) << r.err;
  }
  // the collar beam's refusal: what the calculation would have written, said and not saved
  TempFolder dir;
  const std::string bytes = EditedExample("kehlbalkendach_verschieblich.vkx", dir / "pos.vkx", [&](int doc) {
    TRELM_SetDouble(TRELM_GetHandleByPath(doc, "input\\quer"), "k1b", 4);
    TRELM_SetDouble(TRELM_GetHandleByPath(doc, "input\\last"), "sk", 0);
  });
  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 1);
  EXPECT_TRUE(Contains(r.err, "Hinweis: nicht gespeichert, die Eingabe bleibt unverändert; die Berechnung hätte "
                              "geändert:\n  input\\last\\sk: 0 → "))
      << r.err;
  EXPECT_TRUE(ReadFile(dir / "pos.vkx") == bytes);
}

// A rafter roof whose single-points section stands 2,000 times: refused while it is read, naming
// the element and its count, by the calculation and by the check; the document stays as it was.
TEST(BrevanixInput, ASectionRepeatedThousandsOfTimesIsRefusedNamingIt)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  std::string bytes = ReadFile(Example("sparrendach.vkx"));
  const std::size_t from = bytes.find("<eipu ");
  const std::size_t to = bytes.find("</eipu>", from);
  ASSERT_NE(from, std::string::npos);
  ASSERT_NE(to, std::string::npos);
  const std::string section = bytes.substr(from, to + 7 - from) + "\n";
  std::string copies;
  for (int i = 1; i < 2000; ++i)
    copies += section;
  bytes.insert(to + 8, copies);
  dir.Write("pos.vkx", bytes);
  ExpectRefusedUnchanged(dir, bytes,
                         "Das Element input/eipu steht 2000-mal in der Position, es darf nur einmal stehen; nicht "
                         "gerechnet, nichts geändert");
}

// An empty position's first check names the geometry values still to be given, the span first,
// then the sections and dead loads of each member the type has (the hip and valley rafter by its
// name), and no check that follows from them: the supports' spacing along a span of 0, the notch
// (t = 3 cm of the classic details) against a depth of 0, the foot's bolt against a width of 0,
// nor a right rafter on the hip or valley.
TEST(BrevanixInput, AnEmptyPositionsCheckNamesTheValuesStillMissing)
{
  const struct
  {
    const char* module;
    const char* first;
    std::vector<const char*> named;
  } cases[] = {
      {"H1", "Sparren links: Spannweite l = 0 m muss größer als 0 m sein",
       {"Linker Sparren: Keine Breite angegeben", "Rechter Sparren: Keine Dicke angegeben",
        "Kehlbalken 1: Keine Dicke angegeben", "Kehlbalken 1: Kein Eigengewicht angegeben",
        "Kein Sparrenabstand angegeben"}},
      {"H2", "Sparren links: Spannweite l = 0 m muss größer als 0 m sein",
       {"Linker Sparren: Keine Dicke angegeben", "Rechter Sparren: Keine Breite angegeben",
        "Kein Sparrenabstand angegeben"}},
      {"H3", "Sparren links: Spannweite l = 0 m muss größer als 0 m sein",
       {"Linker Sparren: Keine Dicke angegeben", "Rechter Sparren: Keine Breite angegeben",
        "Rechter Sparren: Kein Eigengewicht angegeben"}},
      {"H4", "Sparren: Spannweite l = 0 m muss größer als 0 m sein",
       {"Linker Sparren: Keine Breite angegeben", "Linker Sparren: Keine Dicke angegeben"}},
      {"H5", "Gratsparren: Spannweite des Hauptdachs lh = 0 m muss größer als 0 m sein",
       {"Gratsparren: Keine Breite angegeben", "Gratsparren: Keine Dicke angegeben",
        "Gratsparren: Kein Eigengewicht angegeben"}},
      {"H6", "Kehlsparren: Spannweite des Hauptdachs lh = 0 m muss größer als 0 m sein",
       {"Kehlsparren: Keine Breite angegeben", "Kehlsparren: Keine Dicke angegeben",
        "Kehlsparren: Kein Eigengewicht angegeben"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.module);
    TempFolder dir;
    ASSERT_EQ(Brevanix({"empty", c.module, "pos.vkx"}, dir.Path()).status, 0);
    const RunResult r = Brevanix({"check", "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_EQ(r.err.rfind(std::string("Fehler: ") + c.first + "\n", 0), 0u) << r.err;
    for (const char* text : c.named)
      EXPECT_TRUE(Contains(r.err, std::string("Fehler: ") + text + "\n")) << text << "\n" << r.err;
    for (const char* followOn :
         {"Lager müssen min. 10cm auseinander liegen", "Aufklauung ist größer als", "Mindestbreite von 7,2 cm"})
      EXPECT_FALSE(Contains(r.err, followOn)) << followOn << "\n" << r.err;
    // the hip and valley rafter have no left and right rafters
    if (std::string(c.module) == "H5" || std::string(c.module) == "H6") {
      EXPECT_FALSE(Contains(r.err, "Linker Sparren")) << r.err;
      EXPECT_FALSE(Contains(r.err, "Rechter Sparren")) << r.err;
    }
  }
}

// A connection position's number of the wrong kind ("1a" for the cross-grain code): the document
// opens, and the calculation and the check both name the attribute (the check's private copy
// keeps the kind the file gave it).
TEST(BrevanixInput, AConnectionValueOfTheWrongKindIsNamedByTheCalculationAndTheCheck)
{
  for (const char* command : {"silentcalc", "check"}) {
    SCOPED_TRACE(command);
    TempFolder dir;
    std::string bytes = ReadFile(Example("tirsk/h1_aufhaengung.vkx"));
    const std::size_t at = bytes.find(" Querholz=\"1\" ");
    ASSERT_NE(at, std::string::npos);
    bytes.replace(at, 14, " Querholz=\"1a\" ");
    dir.Write("pos.vkx", bytes);
    const RunResult r = Brevanix({command, "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out + r.err, "input\\anschluss\\Querholz: '1a' ist keine Zahl")) << r.out << r.err;
    EXPECT_FALSE(Contains(r.out + r.err, "kein Positionsdokument")) << r.out << r.err;
  }
}
