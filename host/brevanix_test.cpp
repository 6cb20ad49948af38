// brevanix run as the host would run it: the program of the build, on copies in a temporary
// folder, its exit status and its output looked at.
#include "CDachData.h"
#include "ImpVal.h"
#include "import_values.h"
#include "ostrel_test_support.h"
#include "brevanix_test_support.h"
#include "report_cells.h"
#include "working_files.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <regex>
#include <vector>

#include <algorithm>
#include <cctype>
#include <functional>
#include <cmath>
#include <cstdint>
#include <csignal>
#include <cstdlib>

#include <dlfcn.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

using namespace brevanix_test;

// The saved document's "details" element as text (empty when it has none).
std::string DetailsText(const std::string& path)
{
  const std::string text = ReadFile(path);
  const std::size_t from = text.find("<details"), to = text.find("</details>");
  return from == std::string::npos || to == std::string::npos ? std::string() : text.substr(from, to - from);
}

// The summary the calculation kept as the result's "message".
std::string ResultMessage(const std::string& path)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  if (!doc)
    return std::string();
  const std::string message = TRELM_GetString(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "result"), "message");
  TRELM_CloseDoc(doc);
  return message;
}

// A calculated roof document's connection details: per detail its name (of the roof's detail
// document in "input"), whether its result
// holds "all" with "LF_0", and the "Value" of each summary "result".
struct DetailResult
{
  std::string name;
  bool withCases = false;
  std::vector<double> values;
};

std::vector<DetailResult> DetailResults(const std::string& path)
{
  std::vector<DetailResult> out;
  const int doc = TRELM_OpenDoc(path.c_str());
  if (!doc)
    return out;
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  const TRELM_HANDLE details = TRELM_FindFirstChild(root, "details");
  const TRELM_HANDLE written = TRELM_FindFirstChild(root, "input");
  for (int i = 0; details; ++i) {
    const std::string index = std::to_string(i);
    const TRELM_HANDLE detail = TRELM_FindFirstChild(written, ("detail_" + index).c_str());
    if (!detail || !TRELM_FindFirstChild(details, ("detail_input_" + index).c_str()))
      break;
    DetailResult d;
    d.name = TRELM_GetString(detail, "extName");
    if (const TRELM_HANDLE result = TRELM_FindFirstChild(details, ("detail_result_" + index).c_str())) {
      const TRELM_HANDLE all = TRELM_FindFirstChild(result, "all");
      d.withCases = all && TRELM_FindFirstChild(all, "LF_0");
      for (TRELM_HANDLE r = TRELM_FindFirstChild(result, "result"); r; r = TRELM_FindNextChild(r, "result"))
        d.values.push_back(TRELM_GetDouble(r, "Value"));
    }
    out.push_back(d);
  }
  TRELM_CloseDoc(doc);
  return out;
}

// An installation of its own in the folder: the program and the libraries as files of their own
// (hard links where the file system allows, else copies: the libraries are found beside the
// real path of the window layer), the shipped data linked; without the libraries named.
std::string Installation(const TempFolder& dir, const std::vector<std::string>& without)
{
  const fs::path build(OSTREL_BUILD_ROOT), root = fs::path(dir.Path()) / "inst";
  fs::create_directories(root / "bin");
  fs::create_directories(root / "lib");
  auto place = [](const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::create_hard_link(from, to, ec);
    if (ec)
      fs::copy_file(from, to);
  };
  place(build / "bin" / "brevanix", root / "bin" / "brevanix");
  for (const auto& e : fs::directory_iterator(build / "lib"))
    if (std::find(without.begin(), without.end(), e.path().filename().string()) == without.end())
      place(e.path(), root / "lib" / e.path().filename());
  for (const char* data : {"pi", "materials", "cf", "profil.qzw", "schneelastzonen.dat", "windzonen.dat"})
    if (fs::exists(build / data))
      fs::create_symlink(build / data, root / data);
  return (root / "bin" / "brevanix").string();
}

// The shipped rafter roof, copied to path and opened, with its foot points alone checked in the
// connection-detail form (the classic form's details written into the input go with it): the
// feet edited, spacings a1 10 and a2 30 cm, length 50 cm, and the named foot purlins 14/14 in
// C24. The caller adds its own settings, saves and closes the document; 0 when it does not open.
int FootPointsInDetailForm(const fs::path& path, std::initializer_list<const char*> purlins)
{
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", path);
  const int doc = TRELM_OpenDoc(path.c_str());
  if (!doc)
    return 0;
  TRELM_SetIntByPath(doc, "input\\steu", "eipu", 0);
  const TRELM_HANDLE input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  for (TRELM_HANDLE h = TRELM_GetFirstChild(input); h;) {
    const TRELM_HANDLE next = TRELM_GetNextChild(h);
    if (std::string(TRELM_GetElementName(h)).rfind("detail_", 0) == 0)
      TRELM_DeleteElement(h);
    h = next;
  }
  TRELM_SetIntByPath(doc, "input\\eipu", "first_chk", 0);
  TRELM_SetIntByPath(doc, "input\\eipu", "Nachweis", 0);
  for (const char* key : {"fuss_chk", "FusspktTyp", "fuss_edit0", "fuss_edit1"})
    TRELM_SetIntByPath(doc, "input\\eipu", key, 1);
  for (const auto& [key, value] : {std::pair<const char*, double>{"fuss_a10", 10.0}, {"fuss_a11", 10.0},
                                   {"fuss_a20", 30.0}, {"fuss_a21", 30.0}, {"fuss_l0", 50.0}, {"fuss_l1", 50.0}})
    TRELM_SetDoubleByPath(doc, "input\\eipu", key, value);
  for (const char* purlin : purlins) {
    TRELM_SetDoubleByPath(doc, purlin, "b", 14.0);
    TRELM_SetDoubleByPath(doc, purlin, "h", 14.0);
    TRELM_SetStringByPath(doc, purlin, "Mat", "C24");
  }
  return doc;
}

// The first line of the program's own, past the message log's lines ("[Trelm] …"), which say
// more about the same cause.
std::string FirstLine(const std::string& text)
{
  std::size_t at = 0;
  while (at < text.size() && text[at] == '[') {
    const std::size_t end = text.find('\n', at);
    at = end == std::string::npos ? text.size() : end + 1;
  }
  return text.substr(at, text.find('\n', at) - at);
}

// Calls, their exit status and the first line they print: the usage on stdout when asked for,
// on stderr after a wrong call, which the first line names; file errors named by their cause,
// before the document store is asked.
TEST(Brevanix, CallsAndTheirExitStatus)
{
  TempFolder dir;
  dir.Write("kaputt.vkx", "kein XML");
  dir.Write("fremd.vkx", "<?xml version=\"1.0\"?>\n<root a=\"1\"/>\n");
  fs::create_directory(dir / "ordner.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "a.vkx");
  dir.Write("vorhanden.vkx", "nicht überschreiben");
  struct Case
  {
    std::vector<std::string> args;
    int status;
    bool onStdout;      // the line looked at: the first of stdout, else the first of stderr
    std::string first;  // its beginning
  };
  const Case cases[] = {
      {{}, 2, false, "brevanix: kein Befehl"},
      {{"--help"}, 0, true, "Aufruf: brevanix [OPTIONEN] BEFEHL"},
      {{"-h", "silentcalc", "a.vkx"}, 0, true, "Aufruf: brevanix [OPTIONEN] BEFEHL"},
      {{"--version"}, 0, true, "brevanix 2026.01"},
      {{"silentcalc"}, 2, false, "brevanix: silentcalc erwartet POS.vkx"},
      {{"targets", "a.vkx"}, 2, false, "brevanix: targets erwartet keine Argumente"},
      {{"--schnell", "targets"}, 2, false, "brevanix: unbekannte Option --schnell"},
      {{"rechne", "a.vkx"}, 2, false, "brevanix: unbekannter Befehl rechne"},
      {{"silentcalc", "fehlt.vkx"}, 2, false, "brevanix: fehlt.vkx: Datei nicht gefunden"},
      {{"check", "fehlt.vkx"}, 2, false, "brevanix: fehlt.vkx: Datei nicht gefunden"},
      {{"export", "fehlt.vkx", "H5", "b.vkx"}, 2, false, "brevanix: fehlt.vkx: Datei nicht gefunden"},
      {{"silentcalc", "ordner.vkx"}, 2, false, "brevanix: ordner.vkx: ist ein Ordner"},
      {{"silentcalc", "kaputt.vkx"}, 2, false, "brevanix: kaputt.vkx ist kein Positionsdokument"},
      {{"check", "fremd.vkx"}, 2, false, "brevanix: fremd.vkx ist kein Positionsdokument"},
      {{"export", "a.vkx", "H5", "a.vkx"}, 2, false, "brevanix: export schreibt nicht über seine Quelle a.vkx"},
      {{"--ueberschreiben", "export", "a.vkx", "H5", "./a.vkx"}, 2, false,
       "brevanix: export schreibt nicht über seine Quelle a.vkx"},
      {{"export", "a.vkx", "H5", "vorhanden.vkx"}, 2, false, "brevanix: vorhanden.vkx existiert bereits"},
      {{"empty", "H3", "vorhanden.vkx"}, 2, false, "brevanix: vorhanden.vkx existiert bereits"},
      {{"empty", "H3", "fehlt/neu.vkx"}, 2, false, "brevanix: fehlt: Ordner nicht gefunden"},
      {{"--ueberschreiben", "empty", "H3", "vorhanden.vkx"}, 0, false, ""},
  };
  for (const Case& c : cases) {
    std::string call;
    for (const std::string& a : c.args)
      call += a + " ";
    SCOPED_TRACE(call);
    const RunResult r = Brevanix(c.args, dir.Path());
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    const std::string first = FirstLine(c.onStdout ? r.out : r.err);
    EXPECT_EQ(first.substr(0, c.first.size()), c.first) << r.out << r.err;
    if (c.onStdout) {
      EXPECT_EQ(r.err, "");
    }
  }
  EXPECT_EQ(ReadFile(dir / "kaputt.vkx"), "kein XML");
  EXPECT_EQ(ReadFile(dir / "a.vkx"), ReadFile((fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx").string()));
  EXPECT_FALSE(fs::exists(dir / "fehlt"));
  // written over when asked: a roof document now
  EXPECT_EQ(ReadFile(dir / "vorhanden.vkx").rfind("<?xml", 0), 0u);
}

// Without the right to read a file or write into a folder, the call says so (root may do both).
TEST(Brevanix, FilesWithoutPermissionAreNamedSo)
{
  if (::geteuid() == 0)
    GTEST_SKIP() << "root reads and writes regardless of the permissions";
  TempFolder dir;
  fs::create_directory(dir / "nur_lesen");
  for (const char* name : {"pos.vkx", "nur_lesen/pos.vkx"})
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / name);
  fs::permissions(dir / "pos.vkx", fs::perms::none);
  fs::permissions(dir / "nur_lesen", fs::perms::owner_read | fs::perms::owner_exec);
  struct Case
  {
    std::vector<std::string> args;
    std::string first;
  };
  const Case cases[] = {
      {{"silentcalc", "pos.vkx"}, "brevanix: pos.vkx: Datei nicht lesbar"},
      {{"check", "pos.vkx"}, "brevanix: pos.vkx: Datei nicht lesbar"},
      {{"silentcalc", "nur_lesen/pos.vkx"}, "brevanix: nur_lesen: Ordner nicht beschreibbar"},
      {{"empty", "H3", "nur_lesen/neu.vkx"}, "brevanix: nur_lesen: Ordner nicht beschreibbar"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.first);
    const RunResult r = Brevanix(c.args, dir.Path());
    EXPECT_EQ(r.status, 2);
    EXPECT_EQ(FirstLine(r.err), c.first) << r.err;
  }
  EXPECT_FALSE(fs::exists(dir / "nur_lesen/pos.rtf"));
}

TEST(Brevanix, TargetsAreTheSixRoofModulesWithTheirRoofTypes)
{
  TempFolder dir;
  const RunResult r = Brevanix({"targets"}, dir.Path());
  EXPECT_EQ(r.status, 0);
  EXPECT_EQ(r.out,
            "DOZA H1 Kehlbalkendach\nDOZA H2 Pfettendach\nDOZA H3 Sparrendach\nDOZA H4 Einzelsparren\n"
            "DOZA H5 Gratsparren\nDOZA H6 Kehlsparren\n");
}

TEST(Brevanix, AnEmptyDocumentIsARoofOfTheModuleThatIsNotCalculated)
{
  TempFolder dir;
  const RunResult empty = Brevanix({"--verbose", "empty", "H3", "leer.vkx"}, dir.Path());
  ASSERT_EQ(empty.status, 0) << empty.err;
  const int doc = TRELM_OpenDoc((dir / "leer.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int root = TRELM_GetRootElement(doc);
  EXPECT_STREQ(TRELM_GetString(root, "progname"), "DOZA");
  EXPECT_STREQ(TRELM_GetString(root, "modulename"), "H3");
  EXPECT_NE(TRELM_FindFirstChild(root, "input"), 0);
  CDachData roof;
  roof.ReadData(doc);
  TRELM_CloseDoc(doc);
  EXPECT_EQ(roof.m_Steu.dachtyp, 2);  // a rafter roof
  EXPECT_DOUBLE_EQ(roof.m_Syst.bauteil[0].l.GetValue(), 0.0);  // defaulted: no span

  const RunResult calc = Brevanix({"silentcalc", "leer.vkx"}, dir.Path());
  EXPECT_EQ(calc.status, 1);
  EXPECT_TRUE(Contains(calc.out, "brevanix: leer.vkx nicht gerechnet")) << calc.out;
  EXPECT_FALSE(fs::exists(dir / "leer.rtf"));
  // The document is still a position document after the attempt.
  EXPECT_EQ(Brevanix({"export", "leer.vkx", "H6", "kehl.vkx"}, dir.Path()).status, 0);
  // no roof module H11 (H7 to H10 alone name connection modules)
  EXPECT_EQ(Brevanix({"empty", "H11", "x.vkx"}, dir.Path()).status, 2);
}

TEST(Brevanix, CheckLeavesTheUsersDocumentAlone)
{
  TempFolder dir;
  ASSERT_EQ(Brevanix({"empty", "H1", "pos.vkx"}, dir.Path()).status, 0);
  const std::string before = ReadFile(dir / "pos.vkx");
  struct stat st1 {};
  ::stat((dir / "pos.vkx").c_str(), &st1);
  const RunResult r = Brevanix({"check", "pos.vkx"}, dir.Path());
  EXPECT_NE(r.status, 2) << r.err;
  struct stat st2 {};
  ::stat((dir / "pos.vkx").c_str(), &st2);
  EXPECT_EQ(ReadFile(dir / "pos.vkx"), before);
  EXPECT_EQ(st1.st_mtim.tv_sec, st2.st_mtim.tv_sec);
  EXPECT_EQ(st1.st_mtim.tv_nsec, st2.st_mtim.tv_nsec);
  EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
}


std::string InputFingerprint(const std::string& path, int* roofType = nullptr)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  unsigned char print[TRELM_FINGERPRINT_SIZE] = {};
  TRELM_GetFingerPrint(TRELM_GetHandleByPath(doc, "input"), print);
  if (roofType)
    *roofType = TRELM_GetIntByPath(doc, "input\\steu", "dachtyp", -1);
  TRELM_CloseDoc(doc);
  return std::string(reinterpret_cast<char*>(print), sizeof print);
}

// The support folders among the exports of a calculated position, in sorted order.
std::vector<std::string> SupportFolders(const std::string& path)
{
  std::vector<std::string> out;
  const int doc = TRELM_OpenDoc(path.c_str());
  const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  for (int c = exports ? TRELM_FindFirstChild(exports, "folder") : 0; c > 0;
       c = TRELM_FindNextChild(c, "folder")) {
    const std::string name = TRELM_GetString(c, "desc");
    if (name.rfind("Auflager ", 0) == 0 && std::find(out.begin(), out.end(), name) == out.end())
      out.push_back(name);
  }
  TRELM_CloseDoc(doc);
  std::sort(out.begin(), out.end());
  return out;
}

TEST(Brevanix, TheShippedExamplesAreTheWritersOutput)
{
  TempFolder dir;
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/roof_examples";
  ASSERT_EQ(std::system((tool + " " + dir.Path()).c_str()), 0);
  const std::vector<std::string> examples = Examples();
  EXPECT_EQ(examples.size(), 7u);
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    EXPECT_EQ(ReadFile(dir / name), ReadFile((fs::path(OSTREL_SOURCE_ROOT) / "examples" / name).string()));
  }
}

// Every shipped example calculates, its input as it was (the examples are what the model writes:
// a calculation changes nothing the user entered), and a second run finds it unchanged; while
// the roof's calculation routine is missing, each stops with that message and keeps its input.
TEST(Brevanix, EveryShippedExampleGoesAsFarAsTheCalculationDoes)
{
  const std::vector<std::string> examples = Examples();
  ASSERT_FALSE(examples.empty());
  const bool calculates = HasRoofCalculation();
  const int types[] = {0, 1, 2, 3, 4, 5, 6};
  std::vector<int> seen;
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    int typeBefore = -1;
    const std::string printBefore = InputFingerprint(dir / name, &typeBefore);
    seen.push_back(typeBefore);
    const RunResult first = Brevanix({"silentcalc", name}, dir.Path());
    const std::string stem = name.substr(0, name.size() - 4);
    if (!calculates) {
      EXPECT_EQ(first.status, 1);
      EXPECT_TRUE(Contains(first.out, "brevanix: " + name + " nicht gerechnet\nkeine Ergebnisse")) << first.out;
      EXPECT_TRUE(Contains(first.err, "DACH_Calc")) << first.err;
      EXPECT_FALSE(fs::exists(dir / (stem + ".rtf")));
      int typeAfter = -2;
      InputFingerprint(dir / name, &typeAfter);
      EXPECT_EQ(typeAfter, typeBefore);  // still a position document of the same roof
      continue;
    }
    EXPECT_EQ(first.status, 0) << first.out << first.err;
    EXPECT_TRUE(Contains(first.out, "brevanix: " + name + " gerechnet, Bericht " + stem + ".rtf")) << first.out;
    EXPECT_EQ(InputFingerprint(dir / name), printBefore);
    EXPECT_FALSE(Contains(first.err, "Hinweis")) << first.err;
    const std::string report = ReadFile(dir / (stem + ".rtf"));
    EXPECT_EQ(report.rfind("{\\rtf1", 0), 0u);
    // the full calculation: system, loads and combinations are in the report
    for (const char* heading : {"Abmessungen\\par", "Belastung\\par", "Kombinationsregeln\\par"})
      EXPECT_TRUE(Contains(report, heading)) << heading;
    // no header, number or text of its tables wraps in the report's font
    for (const report_cells::Cell& cell : report_cells::TableCells(report))
      if (cell.textMm > 0.0) {
        EXPECT_LE(cell.textMm, cell.roomMm) << (cell.header ? "header " : "") << cell.rtf;
      }
    // service class 1, snow and wind zone 2 as the example describes, every check passed
    EXPECT_TRUE(Contains(report, "Nutzklasse  1\\par"));
    EXPECT_TRUE(Contains(report, "Windzone: Zone 2,  Mischprofil Binnenland\\par"));
    EXPECT_FALSE(Contains(report, "nicht erf"));
    EXPECT_FALSE(Contains(first.out, "nicht erf")) << first.out;
    // one export folder per support, named by its letter
    const std::vector<std::string> folders = SupportFolders(dir / name);
    EXPECT_GE(folders.size(), 2u);
    EXPECT_EQ(folders.front(), "Auflager A");
    EXPECT_EQ(folders[1], "Auflager B");
    for (const std::string& f : folders)
      EXPECT_NE(f, "Auflager _");
    const RunResult second = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(second.status, 0);
    EXPECT_TRUE(Contains(second.out, "unverändert")) << second.out;
    EXPECT_EQ(ReadFile(dir / (stem + ".rtf")), report);
  }
  std::sort(seen.begin(), seen.end());
  EXPECT_TRUE(std::equal(seen.begin(), seen.end(), std::begin(types), std::end(types)));
}

// The seven reports as an engineer reads them: LibreOffice converts each to PDF, every report's
// text reads without a check lacking its verdict, a broken unit or a caption alone at a page's
// foot, and the rafter roof's text holds its load and combination chapters and no header word cut
// by a line break.
TEST(Brevanix, TheReportsOfTheExamplesConvertAndReadWhole)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftotext");
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const std::vector<std::string> examples = Examples();
  for (const std::string& name : examples) {
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    ASSERT_EQ(Brevanix({"silentcalc", name}, dir.Path()).status, 0) << name;
  }
  ASSERT_EQ(std::system(OfficeConvertCommand(dir.Path(), "*.rtf").c_str()), 0);
  for (const std::string& name : examples) {
    const std::string pdf = name.substr(0, name.size() - 4) + ".pdf";
    EXPECT_EQ(ReadFile(dir / pdf).rfind("%PDF-", 0), 0u) << pdf;
  }
  // every roof's report, its connection details among it: each check with its verdict, no unit
  // broken off, no "-0.00", no caption alone at a page's foot
  for (const std::string& name : examples) {
    const std::string stem = name.substr(0, name.size() - 4);
    SCOPED_TRACE(stem);
    ASSERT_EQ(std::system(("cd '" + dir.Path() + "' && pdftotext -layout " + stem + ".pdf " + stem + ".layout.txt").c_str()), 0);
    for (const std::string& finding : ReportTextFindings(ReadFile(dir / (stem + ".layout.txt"))))
      ADD_FAILURE() << finding;
  }
  ASSERT_EQ(std::system(("cd '" + dir.Path() + "' && pdftotext sparrendach.pdf sparrendach.txt").c_str()), 0);
  const std::string text = ReadFile(dir / "sparrendach.txt");
  for (const char* heading : {"Abmessungen\n", "Belastung\n", "Kombinationsregeln\n", "Bemessung nach DIN EN 1995-1-1\n"})
    EXPECT_TRUE(Contains(text, heading)) << heading;
  // what the narrow columns made of their headers
  for (const char* cut : {"Kragar\n", "vorhanden\n", "vorhanden e", "Ausnutz\n", "Gebrauchstauglichk\n"})
    EXPECT_FALSE(Contains(text, cut)) << cut;
  for (const char* whole : {"Kragarm\n", "vorhandene\n", "Gebrauchstauglichkeit\n"})
    EXPECT_TRUE(Contains(text, whole)) << whole;
}

// A shipped example edited by hand: a key added without its kind (the kinds string left as it
// was), misspelt "sK" for "sk". The document opens, the key reads back as text, the check and the
// calculation list it as an entry the model does not know with the key closest to it, and the
// calculation keeps it as it was.
TEST(Brevanix, AHandEditedExampleOpensAndItsUnknownKeyIsShown)
{
  TempFolder dir;
  std::string text = ReadFile((fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx").string());
  const std::size_t last = text.find("<last ");
  ASSERT_NE(last, std::string::npos);
  text.insert(last + 6, "sK=\"0.85\" ");
  dir.Write("hand.vkx", text);

  const int doc = TRELM_OpenDoc((dir / "hand.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int element = TRELM_GetHandleByPath(doc, "input\\last");
  EXPECT_EQ(TRELM_GetAttrType(element, "sK"), TRELM_TYPE_STRING);
  EXPECT_STREQ(TRELM_GetString(element, "sK"), "0.85");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(element, "sk"), 0.85);
  TRELM_CloseDoc(doc);

  const RunResult check = Brevanix({"check", "hand.vkx"}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_TRUE(Contains(check.err, "Warnung: unbekannter Eintrag input\\last\\sK (ähnlichster bekannter Eintrag: sk)\n"))
      << check.err;
  EXPECT_FALSE(Contains(check.out, "keine Meldungen")) << check.out;

  const RunResult calc = Brevanix({"silentcalc", "hand.vkx"}, dir.Path());
  EXPECT_EQ(calc.status, 0) << calc.out << calc.err;
  // the calculation warns of it as the check does
  EXPECT_TRUE(Contains(calc.err, "Warnung: unbekannter Eintrag input\\last\\sK (ähnlichster bekannter Eintrag: sk)\n"))
      << calc.err;
  const int after = TRELM_OpenDoc((dir / "hand.vkx").c_str());
  ASSERT_NE(after, 0);
  EXPECT_STREQ(TRELM_GetStringByPath(after, "input\\last", "sK", "(fehlt)"), "0.85");
  TRELM_CloseDoc(after);
}

// A value added by hand to the system section and an element of a newer version under the input:
// the calculation keeps both (and the report is the example's own), a second calculation too, and
// the check names both, the element once for all that is in it.
TEST(Brevanix, InputTheModelDoesNotReadSurvivesTheCalculationAndTheCheckNamesIt)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  TempFolder dir, plain;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", plain / "hand.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "hand.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "hand.vkx").c_str());
    ASSERT_NE(doc, 0);
    ASSERT_EQ(TRELM_SetStringByPath(doc, "input\\syst", "notiz", "von Hand"), 1);
    const int zukunft = TRELM_AddChildElement(TRELM_GetHandleByPath(doc, "input"), "zukunft");
    TRELM_SetInt(TRELM_AddChildElement(zukunft, "tief"), "stufe", 2);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult check = Brevanix({"check", "hand.vkx"}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.err;
  EXPECT_TRUE(Contains(check.err, "Warnung: unbekannter Eintrag input\\syst\\notiz (")) << check.err;
  EXPECT_TRUE(Contains(check.err, "Warnung: unbekannter Eintrag input\\zukunft (")) << check.err;
  EXPECT_FALSE(Contains(check.err, "tief")) << check.err;

  EXPECT_EQ(Brevanix({"silentcalc", "hand.vkx"}, plain.Path()).status, 0);
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE(run);
    // the second run finds the input unchanged only when the first kept what the model did not read
    const RunResult calc = Brevanix({"silentcalc", "hand.vkx"}, dir.Path());
    EXPECT_EQ(calc.status, 0) << calc.out << calc.err;
    EXPECT_TRUE(Contains(calc.out, run == 1 ? " gerechnet" : " unverändert")) << calc.out;
    const int doc = TRELM_OpenDoc((dir / "hand.vkx").c_str());
    ASSERT_NE(doc, 0);
    EXPECT_STREQ(TRELM_GetStringByPath(doc, "input\\syst", "notiz", ""), "von Hand");
    EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\zukunft\\tief", "stufe", 0), 2);
    TRELM_CloseDoc(doc);
  }
  // what the model does not read changes nothing it calculates
  EXPECT_EQ(ReadFile(dir / "hand.rtf"), ReadFile(plain / "hand.rtf"));
}

// A load that cannot be stops the calculation with the plausibility error naming its field.
TEST(Brevanix, ANegativeSnowLoadIsAPlausibilityError)
{
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "schnee.vkx");
  const int doc = TRELM_OpenDoc((dir / "schnee.vkx").c_str());
  ASSERT_NE(doc, 0);
  TRELM_SetDoubleByPath(doc, "input\\last", "sk", -0.5);
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  const RunResult r = Brevanix({"silentcalc", "schnee.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 1) << r.out << r.err;
  EXPECT_TRUE(Contains(r.err, "Fehler: Schneelast s_k < 0\n")) << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: schnee.vkx nicht gerechnet\n")) << r.out;
  EXPECT_FALSE(fs::exists(dir / "schnee.rtf"));
}

// Where two byte strings first differ, for a message that does not print whole reports.
std::string FirstDifference(const std::string& a, const std::string& b)
{
  const auto at = std::mismatch(a.begin(), a.end(), b.begin(), b.end());
  const std::size_t i = static_cast<std::size_t>(at.first - a.begin());
  return "first difference at byte " + std::to_string(i) + " of " + std::to_string(a.size()) + " and " +
         std::to_string(b.size()) + ": \"" + a.substr(i, 40) + "\" against \"" + b.substr(i, 40) + "\"";
}

// Every shipped example prints, reports and saves byte for byte what the code of the reference
// commit did (pictures included, as the report embeds them). The files in testdata/reference
// and the commit that wrote them (COMMIT) are rewritten by scripts/reference-reports after a
// change that is meant to change the output.
TEST(Brevanix, TheExamplesPrintAndWriteWhatTheReferenceCommitDid)
{
  const fs::path reference = fs::path(OSTREL_TESTDATA) / "reference";
  std::string commit = ReadFile((reference / "COMMIT").string());
  commit.erase(std::remove(commit.begin(), commit.end(), '\n'), commit.end());
  ASSERT_EQ(commit.size(), 40u) << "no commit id in " << (reference / "COMMIT");
  RecordProperty("reference_commit", commit);
  SCOPED_TRACE("reference written by commit " + commit + " (scripts/reference-reports rewrites it)");
  const std::vector<std::string> examples = Examples();
  ASSERT_EQ(examples.size(), 7u);
  for (const std::string& name : examples) {
    SCOPED_TRACE(name);
    const std::string stem = name.substr(0, name.size() - 4);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    const struct
    {
      const char* kind;
      std::string now;
    } outputs[] = {{".out", r.out}, {".err", r.err}, {".rtf", ReadFile(dir / (stem + ".rtf"))},
                   {".vkx", ReadFile(dir / name)}};
    for (const auto& o : outputs) {
      const std::string expected = ReadFile((reference / (stem + o.kind)).string());
      EXPECT_FALSE(expected.empty() && std::string(o.kind) != ".err") << stem << o.kind << " missing";
      EXPECT_TRUE(o.now == expected) << stem << o.kind << ": " << FirstDifference(o.now, expected);
    }
  }
}


// The document's texts reach the report as they stand: the free text and an annotation that
// try to close the report's groups, start a document or change the formatting.
TEST(Brevanix, TextsOfTheDocumentCannotBreakTheReport)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "einzelsparren.vkx", dir / "text.vkx");
  const int doc = TRELM_OpenDoc((dir / "text.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  TRELM_SetString(input, "freeText", "}{\\rtf1 injected}{\\par\\page \\b\\i\\ul\\fs400 x");
  TRELM_SetString(TRELM_FindFirstChild(input, "annotations"), "syst", "}{\\bin 999999 A");
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  const RunResult r = Brevanix({"silentcalc", "text.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string rtf = ReadFile(dir / "text.rtf");
  EXPECT_TRUE(WellFormedRtf(rtf));
  EXPECT_TRUE(Contains(rtf, "\\}\\{\\\\rtf1 injected\\}\\{\\\\par\\\\page \\\\b\\\\i\\\\ul\\\\fs400 x\\tab Seite"));
  EXPECT_TRUE(Contains(rtf, "\\}\\{\\\\bin 999999 A"));
}

// Every text of the roof that reaches its report holds RTF controls: the position's title, the
// free text and each support's description (the connection details' headings and the support
// tables name them). The report parses whole and prints each as written; the headings keep the
// braces, the tables' lines write them as parentheses as all their braces; the summary on stdout
// prints them as they stand.
TEST(Brevanix, RtfControlsInEveryTextOfTheRoofArePrintedAsText)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  const std::string planted = "QZX\\'Y \\par\\page X {\\*\\x hidden} Z";
  const std::string escaped = "QZX\\\\'Y \\\\par\\\\page X \\{\\\\*\\\\x hidden\\} Z";
  const std::string inTable = "QZX\\\\'Y \\\\par\\\\page X (\\\\*\\\\x hidden) Z";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", dir / "text.vkx");
  const int doc = TRELM_OpenDoc((dir / "text.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  TRELM_SetString(input, "posDesc", ("Pos " + planted).c_str());
  TRELM_SetString(input, "freeText", ("Frei " + planted).c_str());
  std::vector<std::string> supports;
  for (int member = TRELM_FindFirstChild(TRELM_FindFirstChild(input, "syst"), "bauteil"); member;
       member = TRELM_FindNextChild(member, "bauteil"))
    for (int s = TRELM_FindFirstChild(member, "lager"); s; s = TRELM_FindNextChild(s, "lager")) {
      supports.push_back(TRELM_GetString(s, "desc"));
      TRELM_SetString(s, "desc", (supports.back() + " " + planted).c_str());
    }
  ASSERT_EQ(supports, (std::vector<std::string>{"A", "D", "C", "B", "E", "C"}));
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  const RunResult r = Brevanix({"silentcalc", "text.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string rtf = ReadFile(dir / "text.rtf");
  EXPECT_TRUE(WellFormedRtf(rtf));
  EXPECT_TRUE(Contains(rtf, "Pos " + escaped));
  EXPECT_TRUE(Contains(rtf, "Frei " + escaped));
  for (const char* s : {"A", "B", "C", "D", "E"})
    EXPECT_TRUE(Contains(rtf, "\\qc " + std::string(s) + " " + inTable)) << s << ": the support table";
  for (const char* s : {"D", "E"}) {
    EXPECT_TRUE(Contains(rtf, "Lager " + std::string(s) + " " + escaped)) << s << ": the detail's heading";
    EXPECT_TRUE(Contains(r.out, "Lager " + std::string(s) + " " + planted + ": 0.96")) << r.out;
  }
}

// Texts of the document stored as numbers that are none read as empty texts, and an annotation with
// a broken hex escape is shown as its text: the report is valid RTF without "nan" or "inf".
TEST(Brevanix, TextsStoredAsNumbersThatAreNoneOrWithABrokenEscapeLeaveTheReportSound)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "einzelsparren.vkx", dir / "text.vkx");
  const int doc = TRELM_OpenDoc((dir / "text.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
  const int annotations = TRELM_FindFirstChild(input, "annotations");
  TRELM_SetDouble(annotations, "syst", std::nan(""));
  TRELM_SetDouble(annotations, "steu", -HUGE_VAL);
  TRELM_SetDouble(input, "posDesc", std::nan(""));
  TRELM_SetString(annotations, "quer", "Gr\\'f");
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  const RunResult r = Brevanix({"silentcalc", "text.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::string rtf = ReadFile(dir / "text.rtf");
  EXPECT_TRUE(WellFormedRtf(rtf));
  EXPECT_TRUE(Contains(rtf, "Gr\\\\'f")) << "the broken escape as its text";
  for (const char* word : {"nan", "inf"})
    for (std::size_t at = rtf.find(word); at != std::string::npos; at = rtf.find(word, at + 1)) {
      const bool before = at > 0 && std::isalpha(static_cast<unsigned char>(rtf[at - 1]));
      const bool after = at + 3 < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[at + 3]));
      EXPECT_TRUE(before || after) << rtf.substr(at > 40 ? at - 40 : 0, 80);
    }
}

// A fastener count beyond the layout's limit in a group of a single point of the valley rafter
// is a plausibility error at once (it ran for minutes); the largest count allowed calculates.
TEST(Brevanix, AFastenerCountBeyondTheLayoutIsAPlausibilityError)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  const struct
  {
    int count;
    int status;
    const char* error;
  } cases[] = {
      {65536, 1, "Fehler: Anzahl Verbindungsmittel 65536 zu groß (höchstens 100)\n"},
      {100, 0, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.count);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "kehlsparren.vkx", dir / "anz.vkx");
    const int doc = TRELM_OpenDoc((dir / "anz.vkx").c_str());
    ASSERT_NE(doc, 0);
    TRELM_SetIntByPath(doc, "input\\eipu\\GruppeKb1l", "AnzF", c.count);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
    const RunResult r = Brevanix({"silentcalc", "anz.vkx"}, dir.Path());
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, c.error)) << r.err;
    EXPECT_EQ(fs::exists(dir / "anz.rtf"), c.status == 0);
    const int after = TRELM_OpenDoc((dir / "anz.vkx").c_str());
    ASSERT_NE(after, 0);
    EXPECT_EQ(TRELM_GetIntByPath(after, "input\\eipu\\GruppeKb1l", "AnzF", 0), c.count);
    TRELM_CloseDoc(after);
  }
}

// Lists of a damaged document longer than the calculation takes are plausibility errors naming
// the count at once: two thousand additional loads ran for minutes (the analysis and the sketch
// labels grow with their square); the largest count allowed still calculates.
TEST(Brevanix, ListsLongerThanTheCalculationTakesArePlausibilityErrors)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  const auto loads = [](int doc, int n) {
    const int last = TRELM_GetHandleByPath(doc, "input\\last");
    for (int i = 0; i < n; ++i) {
      const int e = TRELM_AddChildElement(last, "zusatzLast");
      for (const char* key : {"art", "richtg", "bauteil", "lastbreite", "einwArt"})
        TRELM_SetInt(e, key, 1);
      TRELM_SetDouble(e, "xa", 0.001 * i);
      TRELM_SetDouble(e, "xl", 0.5);
      TRELM_SetDouble(e, "qa", 0.1);
      TRELM_SetDouble(e, "qe", 0.1);
    }
  };
  const auto supports = [](int doc, int n) {
    const int rafter = TRELM_GetHandleByPath(doc, "input\\syst\\bauteil");
    TRELM_SetDouble(rafter, "l", 0.2 * n + 1.0);
    for (int i = 0; i < n; ++i) {
      const int e = TRELM_AddChildElement(rafter, "lager");
      TRELM_CloneElementTree(TRELM_FindFirstChild(rafter, "lager"), e);
      TRELM_SetInt(e, "art", 3);
      TRELM_SetDouble(e, "x", 0.2 * (i + 1));
    }
  };
  const auto reinforcements = [](int doc, int n) {
    const int quer = TRELM_GetHandleByPath(doc, "input\\quer");
    for (int i = 0; i < n; ++i) {
      const int e = TRELM_AddChildElement(quer, "querZus");
      TRELM_SetInt(e, "bauteil", 1);
      TRELM_SetInt(e, "art", 2);
      TRELM_SetDouble(e, "xa", 0.1 * i);
      TRELM_SetDouble(e, "xl", 0.5);
      TRELM_SetDouble(e, "b", 0.08);
      TRELM_SetDouble(e, "d", 0.04);
    }
  };
  const struct
  {
    const char* name;
    std::function<void(int, int)> add;
    int count;
    int status;
    const char* error;
  } cases[] = {
      {"loads", loads, 2000, 1, "Fehler: Anzahl Zusatzlasten 2000 zu groß (höchstens 100)\n"},
      {"loads", loads, 100, 0, ""},
      {"supports", supports, 100, 1, "Fehler: Linker Sparren: Anzahl Lager 102 zu groß (höchstens 10)\n"},
      {"reinforcements", reinforcements, 11, 1, "Fehler: Anzahl Querschnittsverstärkungen 11 zu groß (höchstens 10)\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.count));
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "einzelsparren.vkx", dir / "liste.vkx");
    const int doc = TRELM_OpenDoc((dir / "liste.vkx").c_str());
    ASSERT_NE(doc, 0);
    c.add(doc, c.count);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
    const RunResult r = Brevanix({"silentcalc", "liste.vkx"}, dir.Path());
    EXPECT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, c.error)) << r.err;
    EXPECT_EQ(fs::exists(dir / "liste.rtf"), c.status == 0);
  }
}

// Numbers of a hand-edited document that are no number, or of no magnitude a roof has, are
// plausibility errors naming the field; nothing is calculated, no report written.
TEST(Brevanix, NumbersThatAreNoNumberOrTooLargeArePlausibilityErrors)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "roof calculation not built";
  const struct
  {
    const char* path;
    const char* name;
    double value;
    const char* error;
  } cases[] = {
      {"input\\last", "sk", std::nan(""), "Fehler: Schneelast s_k ist keine Zahl\n"},
      {"input\\last", "q", INFINITY, "Fehler: Böengeschwindigkeitsdruck q ist keine Zahl\n"},
      {"input\\syst\\bauteil", "l", 1e300, "Fehler: input: syst: bauteil: l: Zahl zu groß\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "zahl.vkx");
    const int doc = TRELM_OpenDoc((dir / "zahl.vkx").c_str());
    ASSERT_NE(doc, 0);
    TRELM_SetDoubleByPath(doc, c.path, c.name, c.value);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
    const RunResult r = Brevanix({"silentcalc", "zahl.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, c.error)) << r.err;
    EXPECT_FALSE(fs::exists(dir / "zahl.rtf"));
  }
}

// The shipped roofs design their connection details through the connection module: every
// detail's result holds its load cases and one summary whose largest utilisation lies in (0, 1],
// the report lists each detail with it, and a second run on another copy gives the same
// details and the same report.
TEST(Brevanix, TheShippedRoofsDesignTheirConnectionDetails)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const std::vector<std::string> collarRoof{"Firstpunkt", "Kehlbalken 1 links", "Kehlbalken 1 rechts",
                                            "Fußpunkt links", "Fußpunkt rechts"};
  const struct
  {
    const char* file;
    std::vector<std::string> details;
  } cases[] = {
      {"einzelsparren.vkx", {}},
      {"pfettendach.vkx", {"Firstpunkt", "Fußpunkt links", "Fußpunkt rechts", "Lager D", "Lager E"}},
      {"sparrendach.vkx", {"Firstpunkt", "Fußpunkt links", "Fußpunkt rechts"}},
      {"kehlbalkendach_verschieblich.vkx", collarRoof},
      {"kehlbalkendach_unverschieblich.vkx", collarRoof},
      {"gratsparren.vkx", {"Fußpunkt"}},
      {"kehlsparren.vkx", {"Fußpunkt"}},
  };
  // the report's RTF writes ß as \'df
  auto inReport = [](std::string name) {
    const std::size_t at = name.find("ß");
    if (at != std::string::npos)
      name.replace(at, std::string("ß").size(), "\\'df");
    return name + "\\par";
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.file);
    TempFolder one, two;
    for (const TempFolder* dir : {&one, &two}) {
      fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / c.file, *dir / c.file);
      const RunResult r = Brevanix({"silentcalc", c.file}, dir->Path());
      ASSERT_EQ(r.status, 0) << r.out << r.err;
    }
    const std::vector<DetailResult> details = DetailResults(one / c.file);
    ASSERT_EQ(details.size(), c.details.size());
    const std::string stem = std::string(c.file).substr(0, std::string(c.file).size() - 4);
    const std::string report = ReadFile(one / (stem + ".rtf"));
    for (std::size_t i = 0; i < details.size(); ++i) {
      SCOPED_TRACE(c.details[i]);
      EXPECT_EQ(details[i].name, c.details[i]);
      EXPECT_TRUE(details[i].withCases);
      ASSERT_EQ(details[i].values.size(), 1u);
      EXPECT_GT(details[i].values[0], 0.0);
      EXPECT_LE(details[i].values[0], 1.0);
      EXPECT_TRUE(Contains(report, inReport(c.details[i])));
    }
    // the summary names each detail with its largest utilisation, two decimals, under
    // "Anschlussdetails:"; none fails and no uplift is left unanchored
    if (!c.details.empty()) {
      const std::string summary = ResultMessage(one / c.file);
      EXPECT_TRUE(Contains(summary, "Anschlussdetails:\n")) << summary;
      for (std::size_t i = 0; i < details.size(); ++i) {
        char line[160];
        std::snprintf(line, sizeof line, "\n%s: %.2f\n", c.details[i].c_str(),
                      std::ceil(details[i].values[0] * 100.0 - 1e-9) / 100.0);
        EXPECT_TRUE(Contains(summary, line)) << line << summary;
      }
      EXPECT_FALSE(Contains(summary, "Nachweis nicht erfüllt")) << summary;
      EXPECT_FALSE(Contains(summary, "Hinweis: abhebende Kraft")) << summary;
    }
    // each detail writes its chapter of the roof-details report, no summary line
    EXPECT_FALSE(Contains(report, "Max. Ausnutzung: "));
    EXPECT_EQ(DetailsText(one / c.file), DetailsText(two / c.file));
    EXPECT_EQ(report, ReadFile(two / (stem + ".rtf")));
  }
}

// The classic single points are checked with what the document holds: the shipped purlin roof
// with its middle purlins 14/14 (instead of 14/24) and its left foot in a birdsmouth of 2 cm
// (instead of 3) keeps them through the calculation, and its details are calculated with them.
//   The feet, rafter 8/18 at 30°: the birdsmouth's seat and plumb face A = 8 · t_v / sin 30° and
//   8 · t_v / cos 30°: 32.0 and 18.475 cm² at 2 cm (left), 48.0 and 27.713 cm² at 3 cm (right).
//   Lager D, the anchor SPA 170 on the purlin 14/14 (German annex, NCI to 8.1.4): its four purlin
//   nails 28, 70, 70 and 56 mm from the loaded edge, h_e = 70 of h = 140 mm, h_1 = 70 mm,
//   Σ (70 / h_i)² = (70/112)² + 1 + 1 + (70/84)² = 3.085069, k_r = 4 / 3.085069 = 1.296567; k_s = 1
//   (0.7 + 1.4 · 16 / 140 = 0.86); t_ef = min(40 - 2, 15 · 4, 140) = 38 mm, (38 · 140)^0.8 =
//   956.598; 6.5 + 18 · 0.5² = 11; under the governing wind uplift (k_mod 1.0):
//   F_90,Rd = 1.296567 · 11 · 956.598 · 0.4 / 1300 = 4.19792 kN (the 14/24 purlin: 4.16203).
TEST(Brevanix, ClassicSinglePointsAreCheckedWithTheDocumentsPurlinsAndDepths)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const fs::path path = dir / "pfette.vkx";
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", path);
  {
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0);
    for (const char* purlin : {"input\\eipu\\zwischen_PfetteL", "input\\eipu\\zwischen_PfetteR"}) {
      ASSERT_EQ(TRELM_GetDoubleByPath(doc, purlin, "h", 0.0), 24.0);
      TRELM_SetDoubleByPath(doc, purlin, "h", 14.0);
    }
    ASSERT_EQ(TRELM_GetDoubleByPath(doc, "input\\eipu", "fuss_tv0", 0.0), 3.0);
    TRELM_SetDoubleByPath(doc, "input\\eipu", "fuss_tv0", 2.0);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", "pfette.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  // none of the values set is replaced
  EXPECT_FALSE(Contains(r.err, "zwischen_PfetteL\\h:")) << r.err;
  EXPECT_FALSE(Contains(r.err, "zwischen_PfetteR\\h:")) << r.err;
  EXPECT_FALSE(Contains(r.err, "fuss_tv0:")) << r.err;

  const int doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(doc, 0);
  const auto value = [doc](const char* at, const char* key) { return TRELM_GetDoubleByPath(doc, at, key, -1.0); };
  EXPECT_EQ(value("input\\eipu\\zwischen_PfetteL", "h"), 14.0);
  EXPECT_EQ(value("input\\eipu", "fuss_tv0"), 2.0);
  // the details the connection module calculated: 1 and 2 the feet, 3 and 4 the supports D and E
  EXPECT_EQ(value("input\\detail_1", "tv"), 2.0);
  EXPECT_EQ(value("input\\detail_2", "tv"), 3.0);
  for (const char* detail : {"input\\detail_3\\Mittelpfette", "input\\detail_4\\Mittelpfette"}) {
    EXPECT_EQ(value(detail, "b"), 14.0) << detail;
    EXPECT_EQ(value(detail, "h"), 14.0) << detail;
  }
  EXPECT_NEAR(value("details\\detail_result_1\\all\\LF_0", "AefRv"), 32.0, 1e-9);
  EXPECT_NEAR(value("details\\detail_result_1\\all\\LF_0", "AefRh"), 18.475, 1e-3);
  EXPECT_NEAR(value("details\\detail_result_2\\all\\LF_0", "AefRv"), 48.0, 1e-9);
  EXPECT_NEAR(value("details\\detail_result_2\\all\\LF_0", "AefRh"), 27.713, 1e-3);
  for (const char* qz : {"details\\detail_result_3\\all\\LF_0\\QZ", "details\\detail_result_4\\all\\LF_0\\QZ"})
    EXPECT_NEAR(value(qz, "R90d_H"), 4.19792, 1e-5) << qz;
  TRELM_CloseDoc(doc);
}

// k_mod of C24 in service class 1 by the connection module's load-duration class (0 permanent …
// 4 very short, 5 the German annex's short/very short of wind, the mean of both).
double Kmod(int kled)
{
  static const double k[] = {0.6, 0.7, 0.8, 0.9, 1.1, 1.0};
  return kled >= 0 && kled <= 5 ? k[kled] : 0.0;
}

// The shipped purlin roof (rafters 8/18 of C24 at 30°, middle purlins 14/24) with its middle
// purlins' notch set to the document's 2.5, 4 and 8 cm: each detail is checked at that depth,
// not at the one its design would choose, and prints the depth the bearing needs beside it.
//   (6.62) with h = 180 mm, h_n = 18 - t, alpha = h_n / 18, x = l_s / 2 = t / sin 30 / 2 = t (cm):
//   k_v = 5 / (sqrt 180 (sqrt(alpha (1 - alpha)) + 0.8 x / 180 sqrt(1 / alpha - alpha²)))
//     t 2.5: 5 / (13.416 (0.34583 + 0.11111 · 0.64790)) = 0.8920
//     t 4.0: 5 / (13.416 (0.41574 + 0.17778 · 0.82509)) = 0.6626
//     t 8.0: 5 / (13.416 (0.49690 + 0.35556 · 1.22121)) = 0.4003
//   (6.60) tau_d = 1.5 Q / (k_cr b h_n), k_cr 0.5 (German annex), against k_v f_v,d, f_v,d =
//   k_mod 4.0 / 1.3, with Q and k_mod of the governing case: at 4 cm 0.451 as an independent
//   calculation of the issue gives; at 8 cm the rafter's shear fails (exit 3, "Lager D" named).
//   The middle purlin takes the rafter on its face between its posts: k_c,90 = 1.0 (6.1.5(2)),
//   sigma = A_v / ((8 + 2 · 3) l_s) against f_c,90,d = k_mod 2.5 / 1.3, l_s = t / sin 30.
TEST(Brevanix, TheMiddlePurlinNotchIsCheckedAtTheDocumentsDepth)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const struct
  {
    double t, kv;
    int status;
  } cases[] = {{2.5, 0.8920, 0}, {4.0, 0.6626, 0}, {8.0, 0.4003, 3}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.t);
    TempFolder dir;
    const fs::path path = dir / "pfette.vkx";
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", path);
    {
      const int doc = TRELM_OpenDoc(path.c_str());
      ASSERT_NE(doc, 0);
      TRELM_SetDoubleByPath(doc, "input\\eipu", "zwischen_tv_l", c.t);
      TRELM_SetDoubleByPath(doc, "input\\eipu", "zwischen_tv_r", c.t);
      ASSERT_TRUE(TRELM_SaveDoc(doc));
      TRELM_CloseDoc(doc);
    }
    const RunResult r = Brevanix({"silentcalc", "pfette.vkx"}, dir.Path());
    ASSERT_EQ(r.status, c.status) << r.out << r.err;
    EXPECT_EQ(Contains(r.out, "Nachweis nicht erfüllt: Lager D"), c.status == 3) << r.out;
    const int doc = TRELM_OpenDoc(path.c_str());
    ASSERT_NE(doc, 0);
    for (const char* n : {"3", "4"}) {
      const std::string input = std::string("details\\detail_input_") + n;
      const std::string all = std::string("details\\detail_result_") + n + "\\all";
      const std::string lf0 = all + "\\LF_0";
      const auto value = [doc](const std::string& at, const char* key) {
        return TRELM_GetDoubleByPath(doc, at.c_str(), key, -1.0);
      };
      EXPECT_DOUBLE_EQ(value(lf0, "v38"), c.t) << n;
      EXPECT_DOUBLE_EQ(value(lf0, "v39"), 18.0 - c.t) << n;
      EXPECT_NEAR(value(lf0, "v43"), c.kv, 1e-4) << n;
      // the bearing needs 2.0 cm whatever depth is cut: the design's depth of the shipped roof
      EXPECT_DOUBLE_EQ(value(lf0, "erf_tv"), 2.0) << n;
      // the net section's shear from the governing case's Q and class
      const TRELM_HANDLE hAll = TRELM_GetHandleByPath(doc, all.c_str());
      const std::string shear = input + "\\lasten_" + std::to_string(TRELM_GetInt(hAll, "LFT") - 1);
      const TRELM_HANDLE hShear = TRELM_GetHandleByPath(doc, shear.c_str());
      ASSERT_NE(hShear, 0) << shear;
      const double hn = 18.0 - c.t;
      const double tau = 1.5 * std::fabs(TRELM_GetDouble(hShear, "Q")) / (0.5 * 8.0 * hn) * 10.0;
      const double relTau = tau / (c.kv * Kmod(TRELM_GetInt(hShear, "kled")) * 4.0 / 1.3);
      EXPECT_NEAR(value(lf0, "v47"), relTau, 2e-4) << n;
      if (c.t == 4.0)
        EXPECT_NEAR(value(lf0, "v47"), 0.451, 5e-4) << n;
      EXPECT_EQ(value(lf0, "v47") > 1.0, c.status == 3) << n;
      // the purlin's bearing, the largest over the cases, at k_c,90 = 1.0
      double relPurlin = 0.0;
      for (int i = 0;; ++i) {
        const TRELM_HANDLE h = TRELM_GetHandleByPath(doc, (input + "\\lasten_" + std::to_string(i)).c_str());
        if (!h)
          break;
        const double sigma = std::fabs(TRELM_GetDouble(h, "Av")) / ((8.0 + 6.0) * c.t / 0.5) * 10.0;
        relPurlin = std::max(relPurlin, sigma / (Kmod(TRELM_GetInt(h, "kled")) * 2.5 / 1.3));
      }
      EXPECT_GT(relPurlin, 0.0) << n;
      EXPECT_NEAR(value(lf0, "v32"), relPurlin, 2e-4) << n;
    }
    TRELM_CloseDoc(doc);
  }
}

// Middle supports the user named ("Pfette D", a name of capitals "MD") keep their names, and
// each detail takes its support's loads: the same loads and results as the shipped roof's
// supports D and E, which stand at the same places; nothing of the input is changed.
TEST(Brevanix, ANamedSupportKeepsItsNameAndItsDetailsLoads)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", dir / "plain.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", dir / "named.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "named.vkx").c_str());
    ASSERT_NE(doc, 0);
    int renamed = 0;
    for (int member = TRELM_FindFirstChild(TRELM_GetHandleByPath(doc, "input\\syst"), "bauteil"); member;
         member = TRELM_FindNextChild(member, "bauteil"))
      for (int s = TRELM_FindFirstChild(member, "lager"); s; s = TRELM_FindNextChild(s, "lager"))
        if (TRELM_GetInt(s, "art") == 3)
          TRELM_SetString(s, "desc", renamed++ == 0 ? "Pfette D" : "MD");
    ASSERT_EQ(renamed, 2);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult plain = Brevanix({"silentcalc", "plain.vkx"}, dir.Path());
  const RunResult named = Brevanix({"silentcalc", "named.vkx"}, dir.Path());
  ASSERT_EQ(plain.status, 0) << plain.out << plain.err;
  ASSERT_EQ(named.status, 0) << named.out << named.err;
  EXPECT_FALSE(Contains(named.err, "desc:")) << named.err;
  EXPECT_FALSE(Contains(named.out + named.err, "keine Lasten")) << named.out << named.err;
  EXPECT_TRUE(Contains(named.out, "Lager Pfette D: 0.96")) << named.out;
  EXPECT_TRUE(Contains(named.out, "Lager MD: 0.96")) << named.out;
  const std::vector<DetailResult> a = DetailResults(dir / "plain.vkx");
  const std::vector<DetailResult> b = DetailResults(dir / "named.vkx");
  ASSERT_EQ(a.size(), 5u);
  ASSERT_EQ(b.size(), a.size());
  EXPECT_EQ(b[3].name, "Lager Pfette D");
  EXPECT_EQ(b[4].name, "Lager MD");
  for (std::size_t i = 3; i < 5; ++i) {
    EXPECT_TRUE(b[i].withCases) << i;
    EXPECT_EQ(b[i].values, a[i].values) << i;
  }
  const int doc = TRELM_OpenDoc((dir / "named.vkx").c_str());
  ASSERT_NE(doc, 0);
  for (const char* n : {"3", "4"}) {
    const std::string at = std::string("details\\detail_input_") + n + "\\lasten_0";
    EXPECT_NE(TRELM_GetHandleByPath(doc, at.c_str()), 0) << at;
  }
  TRELM_CloseDoc(doc);
}

// The shipped collar-beam roofs' collar beam is one 8/16 member: each joint's detail designs it
// between plates 5/12 ("Teile" 0; at the M 12 of its group, hole 13 mm, the one member's net
// section 8 · 16 − 8 · 1.3 = 117.6 cm², the two plates' 2 · (5 · 12 − 5 · 1.3) = 107.0 cm²), and
// the two joints of the symmetric roof alike. The fixed roof's permanent case:
// the collar beam's shear beside the joint Qk = 0.3 · 0.8 · (2.0 − 0.001) = 0.47976 kN at both
// joints; with its compression Nk (the frame's, −3.1457 kN) it pushes the rafters outwards and
// down, atan(Qk / |Nk|) = 8.672° below the horizontal: the force meets the rafter at 45° − 8.672°
// = 36.33°, the plates and the collar beam at 8.67°.
TEST(Brevanix, TheCollarBeamDetailsDesignTheRoofsOneCollarBeamAlikeOnBothSides)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const std::string name = "kehlbalkendach_unverschieblich.vkx";
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const int doc = TRELM_OpenDoc((dir / name).c_str());
  ASSERT_NE(doc, 0);
  const auto value = [doc](const std::string& at, const char* key) {
    return TRELM_GetDoubleByPath(doc, at.c_str(), key, -1.0);
  };
  // details 1 and 2: collar beam 1 left and right
  for (const std::string n : {"1", "2"}) {
    SCOPED_TRACE(n);
    const std::string input = "input\\detail_" + n, result = "details\\detail_result_" + n + "\\all\\";
    EXPECT_EQ(TRELM_GetIntByPath(doc, input.c_str(), "Teile", -1), 0);
    const double Qk = value("details\\detail_input_" + n + "\\lasten_0", "Qk");
    const double Nk = value("details\\detail_input_" + n + "\\lasten_0", "Nk");
    EXPECT_NEAR(Qk, 0.47976, 1e-5);
    ASSERT_LT(Nk, 0.0);
    const double below = std::atan(Qk / -Nk) * 180.0 / M_PI;
    EXPECT_NEAR(value(result + "LF_1", "vw4") * 180.0 / M_PI, 45.0 - below, 1e-6);
    EXPECT_NEAR(value(result + "LF_1", "vw5") * 180.0 / M_PI, below, 1e-6);
    EXPECT_NEAR(45.0 - below, 36.33, 0.01);
    // both groups designed: at the rafter (to the plates) and at the collar beam
    EXPECT_GT(value(result + "LF_0\\VG_1", "relF"), 0.0);
    EXPECT_NEAR(value(result + "LF_0\\VG_1", "A_Mitte"), 117.6, 1e-9);
    EXPECT_NEAR(value(result + "LF_0\\VG_1", "A_Seite"), 107.0, 1e-9);
    EXPECT_GT(value(result + "LF_0\\VG_3", "relF"), 0.0);
  }
  for (const char* key : {"vw4", "vw5", "v26"})
    EXPECT_NEAR(value("details\\detail_result_1\\all\\LF_0", key),
                value("details\\detail_result_2\\all\\LF_0", key), 1e-9) << key;
  EXPECT_NEAR(value("details\\detail_result_1\\all\\LF_0\\VG_3", "relF"),
              value("details\\detail_result_2\\all\\LF_0\\VG_3", "relF"), 1e-9);
  TRELM_CloseDoc(doc);
}

// Without the connection module (an installation of its own without libQuastel.so) a roof
// still calculates: its details stay, their results empty, and the report has no detail.
TEST(Brevanix, WithoutTheConnectionModuleTheRoofCalculatesWithEmptyDetailResults)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const std::string program = Installation(dir, {"libQuastel.so"});
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
  const RunResult r = Brevanix({"silentcalc", "sparrendach.vkx"}, dir.Path(), program);
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: sparrendach.vkx gerechnet, Bericht sparrendach.rtf")) << r.out;
  const std::vector<DetailResult> details = DetailResults(dir / "sparrendach.vkx");
  ASSERT_EQ(details.size(), 3u);
  for (const DetailResult& d : details) {
    EXPECT_FALSE(d.withCases) << d.name;
    EXPECT_TRUE(d.values.empty()) << d.name;
  }
  EXPECT_FALSE(Contains(ReadFile(dir / "sparrendach.rtf"), "Max. Ausnutzung"));
}

// The roof's check runs the connection check on its single points; in the connection-detail form
// (steu "eipu" 0) the foot point with a cleat, designed, takes bolts M 12 first, which need
// three diameters to either edge of the rafter: 2 x 3.6 = 7.2 cm, more than rafters 6 wide have.
TEST(Brevanix, CheckFindsTheFootPointOfRaftersTooNarrowForTheCleat)
{
  for (const std::string& name : Examples()) {
    SCOPED_TRACE(name);
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
    const RunResult r = Brevanix({"check", name}, dir.Path());
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(Contains(r.out, "brevanix: " + name + ": keine Meldungen")) << r.out;
  }

  const std::string message =
      "Fußpunkt links: Aufgrund der Geometrie der Knagge können am Fußpunkt keine Verbindungsmittel "
      "untergebracht werden.";
  for (const auto& [width, found] : {std::pair<double, bool>{6.0, true}, {8.0, false}}) {
    SCOPED_TRACE(width);
    TempFolder dir;
    const int doc = FootPointsInDetailForm(dir / "fuss.vkx", {"input\\eipu\\fuss_PfetteL"});
    ASSERT_NE(doc, 0);
    for (const char* key : {"lb", "rb"})
      TRELM_SetDoubleByPath(doc, "input\\quer", key, width);
    for (const char* key : {"ld", "rd"})
      TRELM_SetDoubleByPath(doc, "input\\quer", key, 22.0);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);

    const RunResult r = Brevanix({"check", "fuss.vkx"}, dir.Path());
    EXPECT_EQ(r.status, found ? 1 : 0) << r.out << r.err;
    EXPECT_EQ(Contains(r.err, message), found) << r.err;
    if (!found) {
      EXPECT_TRUE(Contains(r.out, "brevanix: fuss.vkx: keine Meldungen")) << r.out << r.err;
    }
  }
}

// A rafter roof whose feet sit in a birdsmouth too shallow for the rafter's seat (1.0 cm, in the
// connection-detail form): calculated, exit 3, and the foot points named as failing in the
// summary's verdict.
TEST(Brevanix, AFootPointWhoseSeatFailsFailsTheRoof)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const int doc =
      FootPointsInDetailForm(dir / "fuss.vkx", {"input\\eipu\\fuss_PfetteL", "input\\eipu\\fuss_PfetteR"});
  ASSERT_NE(doc, 0);
  // both feet in a birdsmouth of 1.0 cm
  for (const char* key : {"fuss_versatz0", "fuss_versatz1"})
    TRELM_SetIntByPath(doc, "input\\eipu", key, 1);
  for (const char* key : {"fuss_tv0", "fuss_tv1"})
    TRELM_SetDoubleByPath(doc, "input\\eipu", key, 1.0);
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);

  const RunResult r = Brevanix({"silentcalc", "fuss.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: fuss.vkx gerechnet, Nachweise nicht erfüllt, Bericht fuss.rtf\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nNachweis nicht erfüllt: Fußpunkt links ")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nNachweis nicht erfüllt: Fußpunkt rechts ")) << r.out;
  // the foot point's chapter of the report closes with the verdict
  const std::string report = ReadFile(dir / "fuss.rtf");
  EXPECT_TRUE(Contains(report, "Nachweis nicht erf\\'fcllt: Fu\\'dfpunkt links ")) << report.size();
  const RunResult again = Brevanix({"silentcalc", "fuss.vkx"}, dir.Path());
  EXPECT_EQ(again.status, 3);
  EXPECT_TRUE(Contains(again.out, "unverändert, Nachweise nicht erfüllt")) << again.out;
  EXPECT_TRUE(Contains(again.out, "Nachweis nicht erfüllt: Fußpunkt links ")) << again.out;
}

// The shipped valley rafter with the 10/24 section it had before it was enlarged fails its
// checks: calculated, reported, and exit 3 with the members that fail; so does the unchanged run
// after it.
TEST(Brevanix, AFailingCheckIsReportedAsFailing)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  {
    const int doc = TRELM_OpenDoc((fs::path(OSTREL_SOURCE_ROOT) / "examples" / "kehlsparren.vkx").c_str());
    CDachData valley;
    valley.ReadData(doc);
    auto& q = valley.m_Quer;
    for (auto* b : {&q.lb, &q.rb, &q.lbK, &q.rbK})
      b->SetValue(10.0);
    for (auto* d : {&q.ld, &q.rd, &q.ldK, &q.rdK})
      d->SetValue(24.0);
    valley.m_hDoc = doc;
    ASSERT_TRUE(valley.WriteDocument(doc));
    valley.m_hDoc = 0;
    ASSERT_TRUE(TRELM_SaveDocAs(doc, (dir / "kehl.vkx").c_str()));
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", "kehl.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: kehl.vkx gerechnet, Nachweise nicht erfüllt, Bericht kehl.rtf\n")) << r.out;
  EXPECT_TRUE(Contains(r.out, "b/d=10/24")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nNachweis nicht erfüllt: Kehlsparren ")) << r.out;
  const std::string report = ReadFile(dir / "kehl.rtf");
  EXPECT_TRUE(Contains(report, "nicht erf\\'fcllt: Ausnutzung > 1"));
  const RunResult again = Brevanix({"silentcalc", "kehl.vkx"}, dir.Path());
  EXPECT_EQ(again.status, 3);
  // the unchanged position prints its summary again, the failing checks in it
  EXPECT_TRUE(Contains(again.out, "brevanix: kehl.vkx unverändert, Nachweise nicht erfüllt, Bericht kehl.rtf\n"
                                  "Querschnitte:\n"))
      << again.out;
  EXPECT_TRUE(Contains(again.out, "\nNachweis nicht erfüllt: Kehlsparren ")) << again.out;
}

// A purlin roof whose rafters differ, 6.0 m on the left and 5.0 m on the right, both up to a
// ridge 6·tan 30° = 3.46410 m high (the right one at atan(3.46410/5) = 34.715°): each ridge
// support lies at the top of its own rafter. Put at the left rafter's 6.0 m, the right one
// would lie beyond its rafter and the frame could not be built.
TEST(Brevanix, APurlinRoofWithUnequalRaftersCalculatesAndKeepsItsRidgeSupports)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", dir / "pfette.vkx");
  const double h = 6.0 * std::tan(30.0 * M_PI / 180.0);
  {
    const int doc = TRELM_OpenDoc((dir / "pfette.vkx").c_str());
    ASSERT_NE(doc, 0);
    CDachData roof;
    roof.ReadData(doc);
    ASSERT_EQ(roof.m_Steu.dachtyp, 1);
    DACH_BauteilType& left = roof.m_Syst.bauteil[0];
    DACH_BauteilType& right = roof.m_Syst.bauteil[1];
    left.l = 6.0;
    left.h = h;
    right.l = 5.0;
    right.h = h;
    right.alpha = std::atan(h / 5.0) * 180.0 / M_PI;
    for (DACH_LagerType& s : roof.m_Syst.SupportList)
      if (s.art == 2)
        s.x = s.bauteil == 1 ? 6.0 : 5.0;
      else if (s.art == 3 && s.bauteil == 1)
        s.x = 3.0;
    roof.DistributeSupports();
    roof.m_hDoc = doc;
    ASSERT_TRUE(roof.WriteDocument(doc));
    roof.m_hDoc = 0;
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", "pfette.vkx"}, dir.Path());
  // calculated; the rafters pass, while the middle purlins, which the longer rafter lifts more,
  // need more than the shipped roof's anchors hold: those two details fail, nothing else
  EXPECT_EQ(r.status, 3) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "brevanix: pfette.vkx gerechnet, Nachweise nicht erfüllt, Bericht pfette.rtf")) << r.out;
  EXPECT_TRUE(Contains(r.out, "\nNachweis nicht erfüllt: Lager D ")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Nachweis nicht erfüllt: Sparren")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Nachweis nicht erfüllt: First")) << r.out;
  EXPECT_FALSE(Contains(r.out, "Nachweis nicht erfüllt: Fuß")) << r.out;
  EXPECT_EQ(ReadFile(dir / "pfette.rtf").rfind("{\\rtf1", 0), 0u);
  const int doc = TRELM_OpenDoc((dir / "pfette.vkx").c_str());
  ASSERT_NE(doc, 0);
  CDachData saved;
  saved.ReadData(doc);
  TRELM_CloseDoc(doc);
  int ridges = 0;
  for (const DACH_LagerType& s : saved.m_Syst.SupportList)
    if (s.art == 2) {
      ++ridges;
      EXPECT_DOUBLE_EQ(s.x.GetValue(), s.bauteil == 1 ? 6.0 : 5.0) << s.bauteil;
    }
  EXPECT_EQ(ridges, 2);
  EXPECT_DOUBLE_EQ(saved.m_Syst.bauteil[1].l.GetValue(), 5.0);
}

namespace {

// The first child of that name whose attribute reads as the text.
int ChildWith(int parent, const char* name, const char* attr, const char* value)
{
  for (int c = TRELM_FindFirstChild(parent, name); c; c = TRELM_FindNextChild(c, name))
    if (std::string(TRELM_GetString(c, attr)) == value)
      return c;
  return 0;
}

}  // namespace

// A collar-beam roof whose left rafter carries more frame points than a member may have (ten):
// foot, ridge, intermediate supports and the collar-beam joints. The calculation refuses it with
// its message, and the check says the same instead of "keine Meldungen".
TEST(Brevanix, CheckGivesTheCalculationsRefusalOfACollarBeamRoofWithTooManyPoints)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "kehlbalkendach_unverschieblich.vkx", dir / "kehl.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "kehl.vkx").c_str());
    ASSERT_NE(doc, 0);
    CDachData roof;
    roof.ReadData(doc);
    std::size_t onLeft = 0;
    for (const DACH_LagerType& s : roof.m_Syst.SupportList)
      onLeft += s.bauteil == 1;
    // intermediate supports up to the ten a member may have, spread between foot and ridge
    const double l = roof.m_Syst.bauteil[0].l.GetValue();
    ASSERT_GT(l, 2.0);
    for (std::size_t i = 1; onLeft < 10; ++i, ++onLeft) {
      DACH_LagerType s;
      s.bauteil = 1;
      s.art = 3;
      s.x.SetValue(l * (0.05 + 0.09 * static_cast<double>(i)));
      s.vertikal = 1;
      s.horizontal = 0;
      s.feder_cv.SetValue(-1.0);
      s.feder_ch.SetValue(0.0);
      roof.m_Syst.SupportList.push_back(s);
    }
    roof.DistributeSupports();
    roof.m_hDoc = doc;
    ASSERT_TRUE(roof.WriteDocument(doc));
    roof.m_hDoc = 0;
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  fs::copy_file(dir / "kehl.vkx", dir / "geprueft.vkx");
  const std::string refusal = "Bauteil 1: mehr als 10 Punkte";
  const RunResult calc = Brevanix({"silentcalc", "kehl.vkx"}, dir.Path());
  EXPECT_EQ(calc.status, 1) << calc.out << calc.err;
  EXPECT_TRUE(Contains(calc.err, refusal)) << calc.err;
  const RunResult check = Brevanix({"check", "geprueft.vkx"}, dir.Path());
  EXPECT_EQ(check.status, 1) << check.out << check.err;
  EXPECT_TRUE(Contains(check.err, "Fehler: C1Dach::BuildRoofSystem; " + refusal)) << check.err;
  EXPECT_FALSE(Contains(check.out, "keine Meldungen")) << check.out;
}

// Hostile documents of the store and the roof's reader: a nesting 30,000 deep is refused when it
// is opened, naming the reason; a rafter-pair count far beyond the preview's range is brought into
// it (and said so); a support on a member that is not there is an error of the check.
// Sizes of no building: a valley rafter whose two roofs differ by 65,536 m in height (its plan
// then holds thousands of rafters) and the shipped dowel circle with a column 21,474 km deep,
// stored as a whole number, each end in a few seconds: the one refused by its supports, the
// other by its number.
TEST(Brevanix, AbsurdSizesEndWithoutDrawingWithoutEnd)
{
  if (!HasRoofCalculation())
    return;
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "kehlsparren.vkx", dir / "kehle.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / "h3_duebelkreis.vkx", dir / "kreis.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "kehle.vkx").c_str());
    const int valley = TRELM_FindFirstChild(TRELM_FindFirstChild(
        TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "syst"), "bauteil");
    ASSERT_NE(valley, 0);
    TRELM_SetInt(valley, "dhn", 65536);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  {
    const int doc = TRELM_OpenDoc((dir / "kreis.vkx").c_str());
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    TRELM_SetInt(TRELM_FindFirstChild(input, "Stuetze"), "h", 2147483647);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult valley = Brevanix({"silentcalc", "kehle.vkx"}, dir.Path(), BuildProgram(), 120);
  EXPECT_FALSE(valley.timedOut);
  EXPECT_EQ(valley.status, 1) << valley.out << valley.err;
  EXPECT_TRUE(Contains(valley.out + valley.err, "Lager müssen min. 10cm auseinander liegen")) << valley.out << valley.err;
  const RunResult circle = Brevanix({"silentcalc", "kreis.vkx"}, dir.Path(), BuildProgram(), 120);
  EXPECT_FALSE(circle.timedOut);
  EXPECT_EQ(circle.status, 1) << circle.out << circle.err;
  EXPECT_TRUE(Contains(circle.err, "Fehler: input\\Stuetze\\h: Zahl zu groß")) << circle.err;
}

TEST(Brevanix, HostileDocumentsAreRefusedOrBroughtIntoRange)
{
  TempFolder dir;
  {
    std::string xml = ReadFile(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx");
    const std::size_t end = xml.rfind("</");
    ASSERT_NE(end, std::string::npos);
    std::string nest;
    for (int i = 0; i < 30000; ++i)
      nest += "<a>";
    for (int i = 0; i < 30000; ++i)
      nest += "</a>";
    xml.insert(end, "<annotations>" + nest + "</annotations>\n");
    std::ofstream(dir / "tief.vkx", std::ios::binary) << xml;
  }
  const std::string deep = ReadFile(dir / "tief.vkx");
  for (const char* command : {"silentcalc", "check"}) {
    SCOPED_TRACE(command);
    const RunResult r = Brevanix({command, "tief.vkx"}, dir.Path(), BuildProgram(), 60);
    EXPECT_FALSE(r.timedOut);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "its elements nest deeper than 256 levels")) << r.err.substr(0, 2000);
    EXPECT_EQ(ReadFile(dir / "tief.vkx"), deep);
  }

  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "paare.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "paare.vkx").c_str());
    TRELM_SetIntByPath(doc, "input\\steu", "anzsparren3d", 2147483647);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  if (!HasRoofCalculation())
    return;
  const RunResult pairs = Brevanix({"silentcalc", "paare.vkx"}, dir.Path(), BuildProgram(), 60);
  EXPECT_FALSE(pairs.timedOut);
  EXPECT_TRUE(pairs.status == 0 || pairs.status == 3) << pairs.out << pairs.err;
  EXPECT_TRUE(Contains(pairs.err, "input\\steu\\anzsparren3d: 2147483647 → 20")) << pairs.err;
  {
    const int doc = TRELM_OpenDoc((dir / "paare.vkx").c_str());
    EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\steu", "anzsparren3d", 0), 20);
    TRELM_CloseDoc(doc);
  }
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx", dir / "pfette.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "pfette.vkx").c_str());
    const int syst = TRELM_GetHandleByPath(doc, "input\\syst");
    int moved = 0;
    for (int m = TRELM_FindFirstChild(syst, "bauteil"); m && !moved; m = TRELM_FindNextChild(m, "bauteil"))
      for (int l = ChildWith(m, "lager", "art", "3"); l && !moved; l = 0)
        moved = TRELM_SetInt(l, "bauteil", 99);
    ASSERT_EQ(moved, 1);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const std::string purlin = ReadFile(dir / "pfette.vkx");
  const RunResult dropped = Brevanix({"silentcalc", "pfette.vkx"}, dir.Path(), BuildProgram(), 60);
  EXPECT_EQ(dropped.status, 1) << dropped.out << dropped.err;
  EXPECT_TRUE(Contains(dropped.err, ": Bauteil 99 ist nicht vorhanden")) << dropped.err;
  EXPECT_FALSE(fs::exists(dir / "pfette.rtf"));
  const int doc = TRELM_OpenDoc((dir / "pfette.vkx").c_str());
  ASSERT_NE(doc, 0);
  int kept = 0;
  const int syst = TRELM_GetHandleByPath(doc, "input\\syst");
  for (int m = TRELM_FindFirstChild(syst, "bauteil"); m; m = TRELM_FindNextChild(m, "bauteil"))
    kept += ChildWith(m, "lager", "bauteil", "99") != 0;
  TRELM_CloseDoc(doc);
  EXPECT_EQ(kept, 1);
}

TEST(Brevanix, ExportCarriesTheRafterSpanIntoAValleyRafter)
{
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
  const std::string before = ReadFile(dir / "sparrendach.vkx");
  const RunResult r = Brevanix({"export", "sparrendach.vkx", "H6", "kehl.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.err;
  EXPECT_EQ(ReadFile(dir / "sparrendach.vkx"), before);  // the source is closed unsaved
  const int doc = TRELM_OpenDoc((dir / "kehl.vkx").c_str());
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(doc), "modulename"), "H6");
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\steu", "dachtyp", -1), 6);
  CDachData valley;
  valley.ReadData(doc);
  TRELM_CloseDoc(doc);
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.lh.GetValue(), 5.0);  // the rafter's span, both ways
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.ln.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(valley.m_Syst.kehl.a.GetValue(), 90.0);
}

// ---- The sketches of the silent calculation

// What the report has right after a heading: "emf" or "png" for a picture, "" for none, "-" when
// the heading is missing.
std::string PictureAfter(const std::string& report, const std::string& heading)
{
  const std::string mark = " " + heading + "\\par\n";
  const std::size_t at = report.find(mark);
  if (at == std::string::npos)
    return "-";
  const std::size_t next = at + mark.size();
  const std::size_t end = report.find('\n', next);
  const std::string line = report.substr(next, end - next);
  if (Contains(line, "{\\pict\\emfblip"))
    return "emf";
  if (Contains(line, "{\\pict\\pngblip"))
    return "png";
  return "";
}

// The sketch files a calculation may leave in a folder.
std::vector<std::string> SketchFiles(const std::string& folder)
{
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder)) {
    const std::string n = e.path().filename().string();
    if ((n.size() > 6 && n.substr(n.size() - 6) == "2D.emf") || (n.size() > 6 && n.substr(n.size() - 6) == "3D.bmp"))
      out.push_back(n);
  }
  return out;
}

std::vector<std::string> FolderListing(const std::string& folder)
{
  std::vector<std::string> out;
  for (const auto& e : fs::directory_iterator(folder))
    out.push_back(e.path().filename().string() + " " + std::to_string(e.is_regular_file() ? e.file_size() : 0));
  std::sort(out.begin(), out.end());
  return out;
}

void SetSketchSwitches(const std::string& path, int b2D, int b3D)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  TRELM_SetIntByPath(doc, "input\\steu", "skizze2d", b2D);
  TRELM_SetIntByPath(doc, "input\\steu", "skizze3d", b3D);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
}

std::string SteuText(const std::string& path, const char* name)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const char* text = TRELM_GetString(TRELM_GetHandleByPath(doc, "input\\steu"), name);
  std::string out = text ? text : "";
  TRELM_CloseDoc(doc);
  return out;
}

TEST(Brevanix, TheSilentCalculationPutsBothSketchesIntoTheReport)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder a, b;
  for (const TempFolder* dir : {&a, &b})
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", *dir / "sparrendach.vkx");
  const RunResult first = Brevanix({"silentcalc", "sparrendach.vkx"}, a.Path());
  ASSERT_EQ(first.status, 0) << first.out << first.err;
  const std::string report = a.Read("sparrendach.rtf");
  EXPECT_EQ(PictureAfter(report, "System"), "emf");
  EXPECT_EQ(PictureAfter(report, "System 3D"), "png");
  // The names stay in the input (same each run), the files are gone.
  EXPECT_EQ(SteuText(a / "sparrendach.vkx", "skizze2d_datei"), "sparrendach2D.emf");
  EXPECT_EQ(SteuText(a / "sparrendach.vkx", "skizze3d_datei"), "sparrendach3D.bmp");
  EXPECT_TRUE(SketchFiles(a.Path()).empty());
  CDachData d;
  const int doc = TRELM_OpenDoc((a / "sparrendach.vkx").c_str());
  d.ReadData(doc);
  TRELM_CloseDoc(doc);
  std::vector<std::string> letters;
  for (const DACH_LagerType& s : d.m_Syst.SupportList)
    letters.push_back(static_cast<const char*>(s.desc));
  EXPECT_EQ(letters, (std::vector<std::string>{"A", "C", "B"}));

  // Unchanged: the report and the folder stay as they are.
  const std::vector<std::string> listing = FolderListing(a.Path());
  const RunResult second = Brevanix({"silentcalc", "sparrendach.vkx"}, a.Path());
  EXPECT_EQ(second.status, 0);
  EXPECT_TRUE(Contains(second.out, "unverändert")) << second.out;
  EXPECT_EQ(a.Read("sparrendach.rtf"), report);
  EXPECT_EQ(FolderListing(a.Path()), listing);
  // Another folder gives the same report, byte for byte.
  ASSERT_EQ(Brevanix({"silentcalc", "sparrendach.vkx"}, b.Path()).status, 0);
  EXPECT_EQ(b.Read("sparrendach.rtf"), report);
}

TEST(Brevanix, TheSystemSketchesPrintTenCentimetresHighAsTheirTextsAreSizedFor)
{
  // The dialog sizes the sketches' texts for the height the report prints them at
  // (CBaseData::kSketchPrintedHeightCm); the report prints both 10 cm high (5669 twips), as wide
  // as their 900 x 600 pixels make them (15 cm, 8504 twips).
  EXPECT_EQ(CBaseData::kSketchPrintedHeightCm, 10.0);
  const fs::path reference = fs::path(OSTREL_SOURCE_ROOT) / "host" / "testdata" / "reference";
  for (const char* name : {"sparrendach", "einzelsparren", "gratsparren", "kehlsparren"}) {
    SCOPED_TRACE(name);
    const std::string report = ReadFile((reference / (std::string(name) + ".rtf")).string());
    for (const char* heading : {" System\\par\n", " System 3D\\par\n"}) {
      const std::size_t at = report.find(heading);
      ASSERT_NE(at, std::string::npos) << heading;
      const std::size_t pict = report.find("{\\pict", at);
      ASSERT_NE(pict, std::string::npos);
      const std::string head = report.substr(pict, 80);
      EXPECT_TRUE(Contains(head, "\\picwgoal8504\\pichgoal5669")) << head;
    }
  }
}

TEST(Brevanix, EveryRoofTypeWithSketchesShowsThem)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  struct Case
  {
    const char* name;
    const char* picture2D;
    const char* picture3D;
  };
  const Case cases[] = {{"einzelsparren", "emf", "png"},
                        {"pfettendach", "emf", "png"},
                        {"kehlbalkendach_verschieblich", "emf", "png"},
                        {"kehlbalkendach_unverschieblich", "emf", "png"},
                        {"gratsparren", "emf", "png"},
                        {"kehlsparren", "emf", "png"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string file = std::string(c.name) + ".vkx";
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / file, dir / file);
    ASSERT_EQ(Brevanix({"silentcalc", file}, dir.Path()).status, 0);
    const std::string report = dir.Read(std::string(c.name) + ".rtf");
    EXPECT_EQ(PictureAfter(report, "System"), c.picture2D);
    EXPECT_EQ(PictureAfter(report, "System 3D"), c.picture3D);
    EXPECT_TRUE(SketchFiles(dir.Path()).empty());
  }
}

TEST(Brevanix, TheSketchSwitchesChooseThePicturesOfTheReport)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  {
    // Only the 3D sketch: no "System" heading.
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
    SetSketchSwitches(dir / "sparrendach.vkx", 0, 1);
    ASSERT_EQ(Brevanix({"silentcalc", "sparrendach.vkx"}, dir.Path()).status, 0);
    const std::string report = dir.Read("sparrendach.rtf");
    EXPECT_EQ(PictureAfter(report, "System"), "-");
    EXPECT_EQ(PictureAfter(report, "System 3D"), "png");
    EXPECT_EQ(SteuText(dir / "sparrendach.vkx", "skizze2d_datei"), "");
  }
  {
    // No sketch at all: the supports are still lettered, each exported into its own folder.
    TempFolder dir;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
    SetSketchSwitches(dir / "sparrendach.vkx", 0, 0);
    ASSERT_EQ(Brevanix({"silentcalc", "sparrendach.vkx"}, dir.Path()).status, 0);
    EXPECT_EQ(SupportFolders(dir / "sparrendach.vkx"), (std::vector<std::string>{"Auflager A", "Auflager B"}));
  }
}

// What holds the name of the report or of a working file of the run already (a link to a file
// elsewhere, a folder, a file left behind) refuses the run with a message naming it: nothing is
// written through the link or replaces it, the file elsewhere keeps its content, no report is
// written and nothing is left behind.
TEST(Brevanix, ALinkOrFolderNamedLikeTheReportOrAWorkingFileRefusesTheRun)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  enum Kind { Link, Folder, File };
  const struct
  {
    const char* name;
    Kind kind;
    const char* error;
  } cases[] = {
      {"pos.rtf", Link, "Die Ausgabedatei {dir}/pos.rtf ist eine Verknüpfung; sie wird nicht ersetzt.\n"},
      {"pos.rtf", Folder, "Die Ausgabedatei {dir}/pos.rtf ist ein Ordner; sie wird nicht ersetzt.\n"},
      {"pos2D.emf", Link, "Arbeitsdatei pos2D.emf ist eine Verknüpfung\n"},
      {"pos3D.bmp", Folder, "Arbeitsdatei pos3D.bmp ist ein Ordner\n"},
      {"pos2D.emf", File, "Arbeitsdatei pos2D.emf existiert bereits\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.name) + " " + std::to_string(c.kind));
    TempFolder dir, outside;
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
    const fs::path target = fs::path(outside.Path()) / "elsewhere.txt";
    std::ofstream(target) << "elsewhere";
    const fs::path named = fs::path(dir.Path()) / c.name;
    if (c.kind == Link)
      fs::create_symlink(target, named);
    else if (c.kind == Folder)
      fs::create_directory(named);
    else
      std::ofstream(named) << "left behind";
    const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    std::string error = c.error;
    if (const std::size_t at = error.find("{dir}"); at != std::string::npos)
      error.replace(at, 5, fs::canonical(dir.Path()).string());
    EXPECT_TRUE(Contains(r.err, error)) << r.err;
    EXPECT_EQ(ReadFile(target.string()), "elsewhere");
    EXPECT_EQ(c.kind == Link, fs::is_symlink(named));
    EXPECT_EQ(c.kind == Folder, fs::is_directory(named));
    std::vector<std::string> left;
    for (const auto& e : fs::directory_iterator(dir.Path()))
      if (e.path().filename().string()[0] != '.' && e.path() != named)
        left.push_back(e.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"pos.vkx"});
  }
}

// A run killed outright leaves its sketch files behind: the next run calculates as if they were
// not there, writes the report a clean run writes, and leaves nothing behind.
TEST(Brevanix, AKilledRunsSketchFilesDoNotBlockTheNextRun)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir, clean;
  for (const TempFolder* d : {&dir, &clean})
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", *d / "pos.vkx");
  // the killed run: its working files made and half written, then SIGKILL
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OstrelWorkingFiles files;
    std::string error;
    if (files.Create(dir / "pos2D.emf", error) && files.Create(dir / "pos3D.bmp", error)) {
      std::ofstream(dir / "pos2D.emf") << "half a picture";
      ::kill(::getpid(), SIGKILL);
    }
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_TRUE(fs::exists(dir / "pos2D.emf"));

  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_EQ(Brevanix({"silentcalc", "pos.vkx"}, clean.Path()).status, 0);
  EXPECT_EQ(ReadFile(dir / "pos.rtf"), ReadFile(clean / "pos.rtf"));
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir.Path()))
    if (e.path().filename() != ".registry.xml" && e.path().filename() != ".config")  // the test runner's own settings
      left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  EXPECT_EQ(left, (std::vector<std::string>{"pos.rtf", "pos.vkx"}));
}

// The names a writer of the run could once be expected to take beside its outputs: the output's
// name with ".tmp" and the process id (the pictures, the report's probe), or ".~", the id and a
// count (the metafile). Links planted there before the run, to a file outside and as hard links
// of a file in the folder, are never written through: the run calculates as a clean one does,
// what they name keeps its bytes and they stay as they were.
TEST(Brevanix, LinksPlantedUnderTheWritersTemporaryNamesAreNotWrittenThrough)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir, clean, outside;
  for (const TempFolder* d : {&dir, &clean})
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", *d / "pos.vkx");
  const fs::path elsewhere = fs::path(outside.Path()) / "elsewhere.txt";
  std::ofstream(elsewhere) << "elsewhere";
  std::ofstream(dir / "victim.txt") << "kept";
  std::vector<fs::path> links, hardLinks;
  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path(), BuildProgram(), 0, [&](pid_t pid) {
    const std::string id = std::to_string(pid);
    for (const char* output : {"pos2D.emf", "pos3D.bmp", "pos.rtf", "pos.vkx"}) {
      const fs::path base = fs::path(dir.Path()) / output;
      links.push_back(base.string() + ".tmp" + id);
      hardLinks.push_back(base.string() + ".~" + id + "-0");
      links.push_back(base.string() + ".~" + id + "-1");
    }
    for (const fs::path& l : links)
      fs::create_symlink(elsewhere, l);
    for (const fs::path& h : hardLinks)
      fs::create_hard_link(dir / "victim.txt", h);
  });
  ASSERT_FALSE(links.empty());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_EQ(Brevanix({"silentcalc", "pos.vkx"}, clean.Path()).status, 0);
  EXPECT_EQ(ReadFile(dir / "pos.rtf"), ReadFile(clean / "pos.rtf"));
  EXPECT_EQ(ReadFile(elsewhere.string()), "elsewhere");
  EXPECT_EQ(ReadFile(dir / "victim.txt"), "kept");
  for (const fs::path& l : links)
    EXPECT_TRUE(fs::is_symlink(l)) << l;
  for (const fs::path& h : hardLinks)
    EXPECT_EQ(fs::hard_link_count(h), hardLinks.size() + 1) << h;
  EXPECT_FALSE(fs::exists(dir / "pos2D.emf"));
  EXPECT_FALSE(fs::exists(dir / "pos3D.bmp"));
}

// What holds the name of a claim of the run (of the document, or of a sketch file) and is no
// claim of a calculation (a link, a hard link of a file elsewhere, a user's own file) refuses
// the run, named; it and what it names stay as they were, and so does the document.
TEST(Brevanix, WhatHoldsAClaimsNameRefusesTheRunAndStaysAsItWas)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  enum Kind { Link, HardLink, UsersFile };
  const struct
  {
    const char* claim;
    int status;
    const char* error;
  } names[] = {
      {".pos.vkx.lauf", 2, "brevanix: Position pos.vkx: .pos.vkx.lauf ist keine Belegung einer Berechnung"},
      {".pos2D.emf.lauf", 1, "Arbeitsdatei pos2D.emf: .pos2D.emf.lauf ist keine Belegung einer Berechnung"},
      {".pos3D.bmp.lauf", 1, "Arbeitsdatei pos3D.bmp: .pos3D.bmp.lauf ist keine Belegung einer Berechnung"},
  };
  for (const auto& n : names)
    for (const Kind kind : {Link, HardLink, UsersFile}) {
      SCOPED_TRACE(std::string(n.claim) + " " + std::to_string(kind));
      TempFolder dir, outside;
      fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
      const std::string before = ReadFile(dir / "pos.vkx");
      const fs::path elsewhere = fs::path(outside.Path()) / "elsewhere.txt";
      std::ofstream(elsewhere) << "elsewhere";
      std::ofstream(dir / "victim.txt") << "kept";
      const fs::path claim = fs::path(dir.Path()) / n.claim;
      if (kind == Link)
        fs::create_symlink(elsewhere, claim);
      else if (kind == HardLink)
        fs::create_hard_link(dir / "victim.txt", claim);
      else
        std::ofstream(claim) << "my notes";
      const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
      EXPECT_EQ(r.status, n.status) << r.out << r.err;
      EXPECT_TRUE(Contains(r.err, std::string(n.error) + " und bleibt unverändert")) << r.err;
      EXPECT_EQ(ReadFile(elsewhere.string()), "elsewhere");
      EXPECT_EQ(ReadFile(dir / "victim.txt"), "kept");
      EXPECT_EQ(kind == Link, fs::is_symlink(claim));
      if (kind == HardLink) {
        EXPECT_EQ(fs::hard_link_count(claim), 2u);
      }
      if (kind == UsersFile) {
        EXPECT_EQ(ReadFile(claim.string()), "my notes");
      }
      if (n.status == 2) {
        EXPECT_EQ(ReadFile(dir / "pos.vkx"), before);
      }
      EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
      EXPECT_FALSE(fs::exists(dir / "pos2D.emf"));
      EXPECT_FALSE(fs::exists(dir / "pos3D.bmp"));
    }
}

// A position a running calculation holds is neither calculated nor saved by another one: the
// claim of the document stands for the whole run, from its reading to its saving.
TEST(Brevanix, APositionThatARunningCalculationHoldsIsRefused)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
  const std::string before = ReadFile(dir / "pos.vkx");
  {
    OstrelClaim running;
    std::string error;
    ASSERT_TRUE(running.Take(dir / "pos.vkx", error)) << error;
    const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 2) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "brevanix: Position pos.vkx wird von einer laufenden Berechnung benutzt")) << r.err;
    EXPECT_EQ(ReadFile(dir / "pos.vkx"), before);
    EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
  }
  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_FALSE(fs::exists(dir / ".pos.vkx.lauf"));
}

// The purlin roof keyed as a single rafter (the root's "modulename" H4, as a hand edit or another
// program leaves it) is refused by the calculation and by the check, naming the key and the
// members; the document stays byte for byte as it was, its right rafter and supports with it.
TEST(Brevanix, APurlinRoofKeyedAsASingleRafterIsRefusedAndKeptByteForByte)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  std::string bytes = ReadFile((fs::path(OSTREL_SOURCE_ROOT) / "examples" / "pfettendach.vkx").string());
  const std::size_t at = bytes.find("modulename=\"H2\"");
  ASSERT_NE(at, std::string::npos);
  ASSERT_LT(at, bytes.find("<info"));   // the root's key
  bytes.replace(at, 15, "modulename=\"H4\"");
  dir.Write("pos.vkx", bytes);
  const std::string error = "Modulkennung H4 (Einzelsparren) passt nicht zu den Bauteilen der Position (Pfettendach: "
                            "Sparren links, Sparren rechts); nicht gerechnet, nichts entfernt";
  for (const char* command : {"silentcalc", "check"}) {
    SCOPED_TRACE(command);
    const RunResult r = Brevanix({command, "pos.vkx"}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "Fehler: ") && Contains(r.err, error)) << r.err;
    EXPECT_TRUE(Contains(r.out, "Plausibilitätskontrolle: 1 Fehler, 0 Warnung(en)")) << r.out;
    // a refused roof's entries are not reported as entries the roof does not know
    EXPECT_FALSE(Contains(r.err, "unbekannter Eintrag")) << r.err;
    EXPECT_EQ(ReadFile(dir / "pos.vkx"), bytes);
    EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
  }
  EXPECT_TRUE(Contains(Brevanix({"silentcalc", "pos.vkx"}, dir.Path()).out, "brevanix: pos.vkx nicht gerechnet"));
}

namespace {

// The path of the first value among a calculated position's exports ("<name>\<folder>\…\<value>"),
// the way a value take-over names its source.
std::string FirstExportPath(const std::string& path, const std::string& name)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  std::string address = name;
  int h = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  while (h && !TRELM_FindFirstChild(h, "value") && TRELM_FindFirstChild(h, "folder")) {
    h = TRELM_FindFirstChild(h, "folder");
    address += std::string("\\") + TRELM_GetString(h, "desc");
  }
  const int value = h ? TRELM_FindFirstChild(h, "value") : 0;
  address = value ? address + "\\" + TRELM_GetString(value, "desc") : std::string();
  TRELM_CloseDoc(doc);
  return address;
}

// Gives the position a value take-over from that source address.
void AddValueTakeOver(const std::string& path, const std::string& address)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  CDachData data;
  data.m_hDoc = doc;
  data.ReadDocument(doc);
  ImpVal value;
  value.varPath = address.c_str();
  value.desc = "übernommen";
  value.varName = "quelle_wert";
  value.value = 1.0;
  value.unit = "kN";
  AddImportedValueToVarDef(&data, value);
  data.WriteDocument(doc);
  TRELM_SaveDoc(doc);
  data.m_hDoc = 0;
  TRELM_CloseDoc(doc);
}

}  // namespace

// The check calculates a private copy but takes over from the sources beside the original, as
// silentcalc does: a sound take-over is silent under both, one whose source is not there is
// named by both.
TEST(Brevanix, CheckTakesOverFromTheSourcesBesideTheDocument)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const fs::path examples = fs::path(OSTREL_SOURCE_ROOT) / "examples";
  fs::copy_file(examples / "pfettendach.vkx", dir / "quelle.vkx");
  ASSERT_EQ(Brevanix({"silentcalc", "quelle.vkx"}, dir.Path()).status, 0);
  const std::string address = FirstExportPath(dir / "quelle.vkx", "quelle");
  ASSERT_FALSE(address.empty());
  fs::copy_file(examples / "einzelsparren.vkx", dir / "pos.vkx");
  AddValueTakeOver(dir / "pos.vkx", address);
  fs::copy_file(dir / "pos.vkx", dir / "ohne.vkx");
  AddValueTakeOver(dir / "ohne.vkx", "fehlt" + address.substr(6));
  const std::string quelle = ReadFile(dir / "quelle.vkx");

  const RunResult check = Brevanix({"check", "pos.vkx"}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_TRUE(Contains(check.out, "brevanix: pos.vkx: keine Meldungen")) << check.out << check.err;
  EXPECT_FALSE(Contains(check.err, "Wertübernahme")) << check.err;
  const RunResult calc = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_FALSE(Contains(calc.out + calc.err, "Wertübernahme")) << calc.out << calc.err;

  const RunResult missing = Brevanix({"check", "ohne.vkx"}, dir.Path());
  EXPECT_TRUE(Contains(missing.err, "Warnung: Wertübernahme nicht aktualisiert: fehlt\\")) << missing.err;
  EXPECT_FALSE(Contains(missing.out, "keine Meldungen")) << missing.out;
  EXPECT_EQ(ReadFile(dir / "quelle.vkx"), quelle);
}

// The shipped roofs with their details in the connection-detail form, designed (eipu Nachweis 0):
// the ridge plates' and collar beams' fasteners are designed at the sizes of the members the
// document holds (a group's stored member sizes are not its geometry), and the foot bolts are of
// 4.6, the lowest class of EN 1993-1-8 Table 3.1: M 12 in tension F_t,Rd = 0.9 400 84.3 / 1.25 =
// 24.28 kN (of 3.6 it would be 18.21 kN).
TEST(Brevanix, OwnDetailsDesignedDesignTheRidgeAndCollarFastenersAndBoltsOfFourSix)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  for (const char* name : {"sparrendach", "kehlbalkendach_unverschieblich", "kehlbalkendach_verschieblich", "pfettendach"}) {
    SCOPED_TRACE(name);
    const std::string file = std::string(name) + ".vkx";
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / file, dir / file);
    const int doc = TRELM_OpenDoc((dir / file).c_str());
    ASSERT_NE(doc, 0);
    TRELM_SetIntByPath(doc, "input\\steu", "eipu", 0);
    TRELM_SetIntByPath(doc, "input\\eipu", "Nachweis", 0);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
    const RunResult r = Brevanix({"silentcalc", file}, dir.Path());
    EXPECT_FALSE(Contains(r.out + r.err, "keine Durchmesser")) << r.out << r.err;
    // (the purlin roof's ridge lifts in the edge zone's suction and names no anchor either)
    EXPECT_TRUE(Contains(r.out, std::string(name) == "pfettendach" ? "Firstpunkt: --" : "Firstpunkt: 0.")) << r.out << r.err;
    const std::string report = ReadFile(dir / (std::string(name) + ".rtf"));
    EXPECT_TRUE(Contains(report, "R{\\sub ax,d} = 24.28 kN"));
    EXPECT_FALSE(Contains(report, "R{\\sub ax,d} = 18.21 kN"));
    // the purlin roof's middle purlins name no anchor: not verified (see the road to a position)
    EXPECT_EQ(r.status, std::string(name) == "pfettendach" ? 3 : 0) << r.out << r.err;
  }
}

// A roof that keeps its details as a position of their own writes NAME_TIRSK_H8.vkx beside it on
// every calculation; the check's own calculation writes a private copy of it, never the user's file
// (nor refuses to write through a link to it): its messages are the document's.
TEST(Brevanix, CheckOfARoofThatSavesItsDetailsWritesAPrivateCopyOfThem)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "pos.vkx").c_str());
    ASSERT_NE(TRELM_GetHandleByPath(doc, "input\\eipu"), 0);
    TRELM_SetIntByPath(doc, "input\\eipu", "SaveAs", 1);
    TRELM_SaveDoc(doc);
    TRELM_CloseDoc(doc);
  }
  ASSERT_EQ(Brevanix({"silentcalc", "pos.vkx"}, dir.Path()).status, 0);
  ASSERT_TRUE(fs::is_regular_file(dir / "pos_TIRSK_H8.vkx"));
  const std::string details = ReadFile(dir / "pos_TIRSK_H8.vkx"), roof = ReadFile(dir / "pos.vkx");

  const RunResult check = Brevanix({"check", "pos.vkx"}, dir.Path());
  EXPECT_EQ(check.status, 0) << check.out << check.err;
  EXPECT_TRUE(Contains(check.out, "brevanix: pos.vkx: keine Meldungen")) << check.out << check.err;
  EXPECT_FALSE(Contains(check.out + check.err, "Verknüpfung")) << check.out << check.err;
  EXPECT_FALSE(Contains(check.out + check.err, "brevanix-")) << check.out << check.err;
  EXPECT_EQ(ReadFile(dir / "pos_TIRSK_H8.vkx"), details);
  EXPECT_EQ(ReadFile(dir / "pos.vkx"), roof);
  EXPECT_FALSE(fs::is_symlink(dir / "pos_TIRSK_H8.vkx"));
}

TEST(Brevanix, TheConvertedReportShowsTheThreeDimensionalSketch)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  if (std::system("command -v soffice >/dev/null 2>&1 && command -v pdfimages >/dev/null 2>&1") != 0)
    GTEST_SKIP() << "soffice or pdfimages not installed";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "sparrendach.vkx");
  ASSERT_EQ(Brevanix({"silentcalc", "sparrendach.vkx"}, dir.Path()).status, 0);
  const std::string convert = OfficeConvertCommand(dir.Path(), "sparrendach.rtf") +
                              " && pdfimages -list sparrendach.pdf > images.txt 2>/dev/null";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  // The 3D picture is a bitmap of 900 × 600 in the PDF.
  EXPECT_TRUE(Contains(dir.Read("images.txt"), "  900   600 ")) << dir.Read("images.txt");
}

}  // namespace

namespace
{
// The texts of the table cells of one chapter of a report: from its heading (RTF text) to the
// next heading of its level.
std::vector<std::string> ChapterCells(const std::string& rtf, const std::string& heading)
{
  const std::size_t from = rtf.find(heading);
  if (from == std::string::npos)
    return {};
  const std::size_t to = rtf.find("\\outlinelevel1", from + heading.size());
  std::vector<std::string> out;
  for (const report_cells::Cell& c : report_cells::TableCells(rtf.substr(from, to == std::string::npos ? to : to - from))) {
    // without the paragraph marks of alignment and weight
    static const std::regex marks(R"(\\(ql|qc|b)( |$))");
    const std::string t = std::regex_replace(c.rtf, marks, "");
    const std::size_t a = t.find_first_not_of(' '), e = t.find_last_not_of(' ');
    out.push_back(a == std::string::npos ? std::string() : t.substr(a, e - a + 1));
  }
  return out;
}

// The four values (min Ah, max Ah, min Av, max Av) of each "Extremal (Design)" row, in the
// order of the supports.
std::vector<std::vector<std::string>> DesignReactionRows(const std::string& rtf)
{
  const std::vector<std::string> cells = ChapterCells(rtf, "Auflagerreaktionen (charakteristisch)");
  std::vector<std::vector<std::string>> rows;
  for (std::size_t i = 0; i + 4 < cells.size(); ++i)
    if (cells[i] == "Extremal (Design)")
      rows.push_back({cells[i + 1], cells[i + 2], cells[i + 3], cells[i + 4]});
  return rows;
}

RunResult CalculatedExample(const TempFolder& dir, const std::string& example)
{
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / example, dir / example);
  return Brevanix({"silentcalc", example}, dir.Path());
}
}  // namespace

// A design extreme that never changes sign prints its value (EN 1990 eq. 6.10 with the German
// annex, γG,inf = 1.0, γQ = 1.5, wind leading, class "kurz/sehr kurz" (5)):
// - the valley rafter's foot A: permanent Av 7.500 kN, the smallest wind Av −1.3764 kN:
//   min Av = 1.0·7.500 + 1.5·(−1.3764) = 5.435 kN;
// - the purlin roof's foot A (its rafters notched 3 cm at the supports): permanent Av 1.3102
//   kN/m, the smallest wind Av −0.6941 kN/m (the characteristic values of the analysis):
//   min Av = 1.0·1.3102 + 1.5·(−0.6941) = 0.269 kN/m.
TEST(Brevanix, DesignReactionsThatNeverChangeSignArePrinted)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  const struct
  {
    const char* example;
    const char* minAv;
  } cases[] = {{"kehlsparren", "5.44 (5)"}, {"pfettendach", "0.27 (5)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.example);
    TempFolder dir;
    const RunResult r = CalculatedExample(dir, std::string(c.example) + ".vkx");
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const auto rows = DesignReactionRows(ReadFile(dir / (std::string(c.example) + ".rtf")));
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0][2], c.minAv);
  }
}

// The combinations the rules generate are numbered 1, 2, 3 … without a gap in the printed
// list (duplicates leave no empty place behind).
TEST(Brevanix, CombinationsAreNumberedWithoutGaps)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  for (const char* example : {"sparrendach.vkx", "kehlbalkendach_verschieblich.vkx", "pfettendach.vkx"}) {
    SCOPED_TRACE(example);
    TempFolder dir;
    const RunResult r = CalculatedExample(dir, example);
    ASSERT_EQ(r.status, 0) << r.out << r.err;
    const std::string rtf = ReadFile(dir / (fs::path(example).stem().string() + ".rtf"));
    const std::vector<std::string> cells = ChapterCells(rtf, "Kombinationsregeln");
    // eight columns: number, action, class, three factors, an empty one, relevance
    int expected = 1;
    for (std::size_t i = 8; i < cells.size(); i += 8) {
      if (!cells[i].empty()) {
        EXPECT_EQ(cells[i], std::to_string(expected++));
      }
    }
    EXPECT_GT(expected, 2);
  }
}

// The non-sway collar-beam roof's rafter is checked in two segments, foot to collar beam and
// collar beam to ridge, each with its own buckling length: the printed table shows the length
// of each, among them the upper segment's 2.83 m.
TEST(Brevanix, TheBucklingTablePrintsTheLengthOfEachSegment)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const RunResult r = CalculatedExample(dir, "kehlbalkendach_unverschieblich.vkx");
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  const std::vector<std::string> cells =
      ChapterCells(ReadFile(dir / "kehlbalkendach_unverschieblich.rtf"), "Knickl\\'e4ngen und Schlankheiten");
  ASSERT_GE(cells.size(), 12u);
  // six columns: member, range, lef,y, lef,z, λy, λz
  std::vector<std::string> lefy;
  for (std::size_t i = 6; i + 5 < cells.size(); i += 6)
    lefy.push_back(cells[i + 2]);
  EXPECT_NE(std::find(lefy.begin(), lefy.end(), "2.83"), lefy.end()) << ::testing::PrintToString(lefy);
}

// The sway collar-beam roof with its rafters at 52°: print and check take one buckling length.
// Every segment of the rafter prints l_ef,y = 0.8 · 5.0 / cos 52° = 6.497 m (the collar beam at
// 3.44 m, below 0.7 l) and λ_y = 6497 / (200 / √12) = 112.53; the design table's rows in the
// field are eq. 6.23 with it (EN 1995-1-1 6.3.2): C24, λ_rel = 112.53 / π · √(21 / 7400) = 1.9082,
// k = 0.5 · (1 + 0.2 · (1.9082 − 0.3) + 1.9082²) = 2.4814, k_c = 1 / (2.4814 + √(2.4814² −
// 1.9082²)) = 0.24584; σ_c = |N| / 160 cm², σ_m = |M_y| / 533.33 cm³, f_c,0,d = k_mod · 21 / 1.3,
// f_m,d = k_mod · 24 / 1.3 (the row at 1.79 m: 5.51 / 16 / (0.24584 · 16.154) + 7.9688 / 18.462 =
// 0.5183, printed 0.519). The printed forces are rounded to 0.01: the rows agree within 0.0025.
TEST(Brevanix, TheSwayCollarRoofAt52DegreesChecksTheBucklingLengthItPrints)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  const std::string name = "kehlbalkendach_verschieblich.vkx";
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / name, dir / name);
  {
    const int doc = TRELM_OpenDoc((dir / name).c_str());
    const int syst = TRELM_GetHandleByPath(doc, "input\\syst");
    ASSERT_NE(syst, 0);
    for (int b = TRELM_FindFirstChild(syst, "bauteil"); b; b = TRELM_FindNextChild(b, "bauteil"))
      if (TRELM_GetInt(b, "art") == 1 || TRELM_GetInt(b, "art") == 2)
        TRELM_SetDouble(b, "alpha", 52.0);
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
  ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
  const std::vector<std::string> cells =
      ChapterCells(ReadFile(dir / "kehlbalkendach_verschieblich.rtf"), "Knickl\\'e4ngen und Schlankheiten");
  // the buckling table: six columns (member, range, lef,y, lef,z, λy, λz) up to the design table
  const auto header = std::find(cells.begin() + 1, cells.end(), "Bauteil");
  ASSERT_NE(header, cells.end());
  std::string member;
  int segments = 0;
  for (auto c = cells.begin() + 6; c + 5 < header; c += 6) {
    if (!c->empty())
      member = *c;
    if (member.rfind("Sparren", 0) != 0)
      continue;
    ++segments;
    EXPECT_EQ(c[2], "6.50") << member << " " << c[1];
    EXPECT_EQ(c[4], "112.53") << member << " " << c[1];
  }
  EXPECT_EQ(segments, 6);
  // the design table: its header up to "Verf.", then ten columns (member, xA, N, Qz, My, wz, kMod,
  // bending, shear, deflection)
  const auto last = std::find(header, cells.end(), "Verf.");
  ASSERT_NE(last, cells.end());
  const double kc = 0.24584;
  int checked = 0;
  member.clear();
  for (auto c = last + 1; c + 9 < cells.end(); c += 10) {
    if (!c->empty())
      member = *c;
    if (member.rfind("Sparren", 0) != 0)
      break;
    const double xA = std::atof(c[1].c_str()), N = std::atof(c[2].c_str()), My = std::atof(c[4].c_str());
    const double kmod = std::atof(c[6].c_str()), printed = std::atof(c[7].c_str());
    // the field under compression: not the overhang, nor the foot (0.00) or the ridge (5.00)
    if (xA < 0.01 || xA > 4.99 || N > -0.01)
      continue;
    const double sc = -N / 16.0, sm = std::fabs(My) * 1e6 / 533333.3;
    const double eq623 = sc / (kc * kmod * 21.0 / 1.3) + sm / (kmod * 24.0 / 1.3);
    EXPECT_NEAR(printed, eq623, 0.0025) << member << " at " << c[1];
    ++checked;
  }
  EXPECT_GE(checked, 8);
}

// A support the user named keeps its name through a calculation: in the saved document, in the
// report and as the folder of its exports; the unnamed ones keep their letters.
TEST(Brevanix, ANamedSupportKeepsItsNameThroughTheCalculation)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "named.vkx");
  {
    const int doc = TRELM_OpenDoc((dir / "named.vkx").c_str());
    ASSERT_NE(doc, 0);
    CDachData roof;
    roof.ReadData(doc);
    bool named = false;
    for (DACH_LagerType& s : roof.m_Syst.SupportList)
      if (s.art == 1 && s.bauteil == 1)
        s.desc = "Fuss links", named = true;
    ASSERT_TRUE(named);
    roof.DistributeSupports();
    roof.m_hDoc = doc;
    ASSERT_TRUE(roof.WriteDocument(doc));
    roof.m_hDoc = 0;
    ASSERT_TRUE(TRELM_SaveDoc(doc));
    TRELM_CloseDoc(doc);
  }
  const RunResult r = Brevanix({"silentcalc", "named.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Contains(ReadFile(dir / "named.rtf"), "Fuss links"));
  const int doc = TRELM_OpenDoc((dir / "named.vkx").c_str());
  ASSERT_NE(doc, 0);
  CDachData saved;
  saved.ReadData(doc);
  std::vector<std::string> names;
  for (const DACH_LagerType& s : saved.m_Syst.SupportList)
    names.push_back(static_cast<const char*>(s.desc));
  EXPECT_EQ(names, (std::vector<std::string>{"Fuss links", "C", "B"}));
  const TRELM_HANDLE exports = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "exports");
  ASSERT_NE(exports, 0);
  const std::string folder = std::string("Auflager ") + TRELM_MakeValidElementName("Fuss links");
  EXPECT_NE(TRELM_FindFirstChildWithAttr(exports, "desc", folder.c_str()), 0) << folder;
  EXPECT_EQ(TRELM_FindFirstChildWithAttr(exports, "desc", "Auflager A"), 0);
  EXPECT_NE(TRELM_FindFirstChildWithAttr(exports, "desc", "Auflager B"), 0);
  TRELM_CloseDoc(doc);
}

// The valley rafter's foot detail takes the pitch of the valley line as the frame does, so that
// the forces handed to it (N and Q along and across the rafter) resolve into the support's
// reactions. A 105° valley with unequal runs, l_h 3.5 m, l_n 5.5 m, h_n 3 m:
// l_n / sin a = 5.69402, l_h / tan a = −0.93782, β = atan(3.5 / 4.75620) = 36.3487°,
// L = 3.5 / sin β = 5.90520 m, α = atan(3 / 5.90520) = 26.9318° (the half-angle form
// atan(3 / (5.5 / sin 52.5°)) = 23.40° left 0.44 kN of horizontal force under G alone where the
// support has none). For every case A_h = N cos α + Q sin α, A_v = −N sin α + Q cos α, within
// 0.01 kN: N and Q are the rafter's forces just beside the support node.
TEST(Brevanix, TheValleyFootTakesThePitchOfTheValleyLine)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "kehlsparren.vkx", dir / "kehle105.vkx");
  int doc = TRELM_OpenDoc((dir / "kehle105.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int syst = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "syst");
  int valley = 0;
  for (int b = TRELM_FindFirstChild(syst, "bauteil"); b > 0 && !valley; b = TRELM_FindNextChild(b, "bauteil"))
    if (TRELM_GetInt(b, "art") == 6)
      valley = b;
  ASSERT_NE(valley, 0);
  TRELM_SetDouble(valley, "lh", 3.5);
  TRELM_SetDouble(valley, "ln", 5.5);
  TRELM_SetDouble(valley, "a", 105.0);
  ASSERT_TRUE(TRELM_SaveDoc(doc));
  TRELM_CloseDoc(doc);
  const RunResult r = Brevanix({"silentcalc", "kehle105.vkx"}, dir.Path());
  ASSERT_EQ(r.status, 0) << r.out << r.err;

  doc = TRELM_OpenDoc((dir / "kehle105.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int root = TRELM_GetRootElement(doc);
  const int detail = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "input"), "detail_0");
  const double alpha = TRELM_GetDouble(detail, "Alpha_Sp");
  EXPECT_NEAR(alpha, 26.9318, 1e-4);
  const int forces = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "details"), "detail_input_0");
  ASSERT_NE(forces, 0);
  const double a = alpha * M_PI / 180.0;
  int n = 0;
  for (int l = TRELM_GetFirstChild(forces); l > 0; l = TRELM_GetNextChild(l), ++n) {
    SCOPED_TRACE(TRELM_GetElementName(l));
    const double N = TRELM_GetDouble(l, "N"), Q = TRELM_GetDouble(l, "Q");
    EXPECT_NEAR(N * std::cos(a) + Q * std::sin(a), TRELM_GetDouble(l, "Ah"), 0.01);
    EXPECT_NEAR(-N * std::sin(a) + Q * std::cos(a), TRELM_GetDouble(l, "Av"), 0.01);
  }
  EXPECT_GT(n, 1);
  // under G alone (the first case) the support takes no horizontal force, and the handed forces
  // give none
  const int g = TRELM_FindFirstChild(forces, "lasten_0");
  EXPECT_NEAR(TRELM_GetDouble(g, "Ah"), 0.0, 1e-9);
  EXPECT_NEAR(TRELM_GetDouble(g, "N") * std::cos(a) + TRELM_GetDouble(g, "Q") * std::sin(a), 0.0, 0.01);
  EXPECT_GT(TRELM_GetDouble(g, "Av"), 0.0);
  // the seat governs the foot: 0.816 at the valley line's pitch (0.756 at the half-angle form's),
  // as the independent recheck of this roof found it
  const int result = TRELM_FindFirstChild(
      TRELM_FindFirstChild(TRELM_FindFirstChild(root, "details"), "detail_result_0"), "result");
  EXPECT_NEAR(TRELM_GetDouble(result, "Value"), 0.816, 6e-4);
  TRELM_CloseDoc(doc);
}

namespace
{
// The rafter roof with the given attributes of "last" set and the named ones removed.
std::string SiteEdited(const TempFolder& dir, const char* name,
                       std::initializer_list<std::pair<const char*, double>> values,
                       std::initializer_list<const char*> removed = {})
{
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / name);
  const int doc = TRELM_OpenDoc((dir / name).c_str());
  const int last = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"), "last");
  for (const auto& [key, value] : values) {
    if (std::string(key) == "schneeGelaendeH" || std::string(key) == "windBauH" || std::string(key) == "sk" ||
        std::string(key) == "q")
      TRELM_SetDouble(last, key, value);
    else
      TRELM_SetInt(last, key, static_cast<int>(value));
  }
  for (const char* key : removed)
    TRELM_DeleteAttr(last, key);
  TRELM_SaveDoc(doc);
  TRELM_CloseDoc(doc);
  return name;
}

double LastValue(const fs::path& path, const char* key)
{
  const int doc = TRELM_OpenDoc(path.c_str());
  const double v = TRELM_GetDoubleByPath(doc, "input\\last", key, -1.0);
  TRELM_CloseDoc(doc);
  return v;
}
}  // namespace

// Editing a roof's site inputs changes its loads as the standards give them, at every calculation
// and in the saved document and the report, also in a document of a version before the own-value
// mark. The shipped rafter roof: snow zone 2 at 200 m, wind zone 2, inland mixed profile, 8 m.
// - DIN EN 1991-1-3/NA: zone 3 at 200 m: 0.31 + 2.91 (340 / 760)² = 0.892 → the minimum 1.10;
//   zone 2 at 400 m: 0.25 + 1.91 (540 / 760)² = 1.214259; zone 1 at 600 m:
//   0.19 + 0.91 (740 / 760)² = 1.052735;
// - DIN EN 1991-1-4/NA Table NA.B.3: wind zone 4 inland up to 10 m 0.95; zone 2 inland 10 to 18 m
//   0.80, 18 to 25 m 0.90.
TEST(Brevanix, SnowAndWindFollowTheEditedSiteInputs)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  struct Case
  {
    const char* name;
    std::initializer_list<std::pair<const char*, double>> values;
    bool bUnmarked;
    double sk, q;
    const char *skText, *qText;
  };
  const Case cases[] = {
      {"zone3.vkx", {{"schneeZone", 4}}, false, 1.10, 0.65, "sk =  1.10 kN/m", "q =  0.65 kN/m"},
      {"hoehe400.vkx", {{"schneeGelaendeH", 400.0}}, false, 1.214259, 0.65, "sk =  1.21 kN/m", "q =  0.65 kN/m"},
      {"zone1.vkx", {{"schneeZone", 0}, {"schneeGelaendeH", 600.0}}, false, 1.052735, 0.65, "sk =  1.05 kN/m",
       "q =  0.65 kN/m"},
      {"wind4.vkx", {{"iWindZone", 3}}, false, 0.85, 0.95, "sk =  0.85 kN/m", "q =  0.95 kN/m"},
      {"hoehe12.vkx", {{"windBauH", 12.0}}, false, 0.85, 0.80, "sk =  0.85 kN/m", "q =  0.80 kN/m"},
      {"hoehe25.vkx", {{"windBauH", 25.0}}, false, 0.85, 0.90, "sk =  0.85 kN/m", "q =  0.90 kN/m"},
      // an older document: no marks; its 0.85 and 0.65 lie below the new site's values
      {"alt.vkx", {{"schneeZone", 4}, {"iWindZone", 3}}, true, 1.10, 0.95, "sk =  1.10 kN/m", "q =  0.95 kN/m"},
      // s_k 0 and q 0 without a mark are no "no snow" or "no wind": they follow the site
      {"null.vkx", {{"sk", 0.0}, {"q", 0.0}}, true, 0.85, 0.65, "sk =  0.85 kN/m", "q =  0.65 kN/m"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TempFolder dir;
    const std::string name = c.bUnmarked ? SiteEdited(dir, c.name, c.values, {"skEigen", "qEigen"})
                                         : SiteEdited(dir, c.name, c.values);
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
    EXPECT_NEAR(LastValue(dir / name, "sk"), c.sk, 5e-7);
    EXPECT_NEAR(LastValue(dir / name, "q"), c.q, 5e-7);
    EXPECT_EQ(LastValue(dir / name, "skEigen"), 0.0);
    EXPECT_EQ(LastValue(dir / name, "qEigen"), 0.0);
    const std::string report = ReadFile(dir / (name.substr(0, name.size() - 4) + ".rtf"));
    EXPECT_TRUE(Contains(report, std::string("charakteristischer Wert der Schneelast ") + c.skText)) << c.skText;
    EXPECT_TRUE(Contains(report, std::string("geschwindigkeitsdruck ") + c.qText)) << c.qText;
    EXPECT_FALSE(Contains(report, "eigener Wert"));
  }
}

// A value the document marks as the user's own is calculated with as it stands; below the
// standard's value it is a warning naming both, and the report names the standard's beside it.
// A zone code outside the table is an error: the roof is not calculated.
TEST(Brevanix, OwnSnowAndWindValuesWarnAndZonesOutsideTheTableAreRefused)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  {
    TempFolder dir;
    const std::string name = SiteEdited(dir, "eigen.vkx", {{"sk", 0.0}, {"skEigen", 1}, {"q", 1.2}, {"qEigen", 1}});
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    ASSERT_TRUE(r.status == 0 || r.status == 3) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, "Warnung: Schneelast: eigener Wert sk = 0.00 kN/m² liegt unter dem Wert der "
                                "Lastnorm sk = 0.85 kN/m²\n"))
        << r.err;
    // an own value above the standard's is the user's choice, without a word
    EXPECT_FALSE(Contains(r.err, "Böengeschwindigkeitsdruck: eigener Wert")) << r.err;
    EXPECT_EQ(LastValue(dir / name, "sk"), 0.0);
    EXPECT_EQ(LastValue(dir / name, "q"), 1.2);
    const std::string report = ReadFile(dir / "eigen.rtf");
    EXPECT_TRUE(Contains(report, "charakteristischer Wert der Schneelast sk =  0.00 kN/m")) << report.size();
    EXPECT_TRUE(Contains(report, "eigener Wert; nach Lastnorm f\\'fcr Zone und Gel\\'e4ndeh\\'f6he sk =  0.85 kN/m"));
    EXPECT_TRUE(Contains(report, "geschwindigkeitsdruck q =  1.20 kN/m"));
  }
  for (const auto& [key, text] : {std::pair<const char*, const char*>{"schneeZone", "Schneelastzone: Code 5 ist "
                                                                                    "keiner der Tabelle (0 bis 4)"},
                                  {"iWindZone", "Windzone: Code 5 ist keiner der Tabelle (0 bis 3)"}}) {
    SCOPED_TRACE(key);
    TempFolder dir;
    const std::string name = SiteEdited(dir, "zone5.vkx", {{key, 5}});
    const RunResult r = Brevanix({"silentcalc", name}, dir.Path());
    EXPECT_EQ(r.status, 1) << r.out << r.err;
    EXPECT_TRUE(Contains(r.err, std::string("Fehler: ") + text + "\n")) << r.err;
    EXPECT_FALSE(fs::exists(dir / "zone5.rtf"));
  }
}

namespace {

void SetOld(const fs::path& p)
{
  struct timespec times[2];
  ::clock_gettime(CLOCK_REALTIME, &times[0]);
  times[0].tv_sec -= 3600;
  times[1] = times[0];
  ::utimensat(AT_FDCWD, p.c_str(), times, AT_SYMLINK_NOFOLLOW);
}

// What a run left in the folder besides the test runner's own settings, sorted.
std::vector<std::string> LeftIn(const fs::path& dir)
{
  std::vector<std::string> left;
  for (const auto& e : fs::directory_iterator(dir))
    if (e.path().filename() != ".registry.xml" && e.path().filename() != ".config")
      left.push_back(e.path().filename().string());
  std::sort(left.begin(), left.end());
  return left;
}

}  // namespace

// Positions whose names take 250 and 255 bytes, the most a file system takes, calculate: their
// claims, sketch files and temporaries get names that fit, and nothing of them is left.
TEST(Brevanix, PositionsWithTheLongestNamesCalculate)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  for (const std::size_t bytes : {250u, 255u}) {
    SCOPED_TRACE(bytes);
    TempFolder dir;
    const std::string stem(bytes - 4, 'p');
    fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / (stem + ".vkx"));
    const RunResult r = Brevanix({"silentcalc", stem + ".vkx"}, dir.Path());
    EXPECT_EQ(r.status, 0) << r.out << r.err;
    EXPECT_TRUE(Contains(r.out, "gerechnet, Bericht " + stem + ".rtf")) << r.out;
    EXPECT_EQ(LeftIn(dir.Path()), (std::vector<std::string>{stem + ".rtf", stem + ".vkx"}));
  }
}

// A run killed while it saved left its temporaries beside the document (a partial document, a
// partial picture, a partial report) and a connection run its private folder in TMPDIR: the next run of the
// position removes them, as it calculates like a clean run. A link of a temporary's pattern and
// the folder of a running run stay.
TEST(Brevanix, WhatARunKilledWhileSavingLeftGoesWithTheNextRun)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir, tmp, clean;
  ScopedEnv env("TMPDIR", tmp.Path().c_str());
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", clean / "pos.vkx");
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "tirsk" / "h3_duebelkreis.vkx", dir / "h3.vkx");
  std::ofstream(dir / ".pos.vkx.zTpciS") << "<?xml version=\"1.0\"?><position><input><da";
  std::ofstream(dir / ".pos2D.emf.fIMv5y") << "half a picture";
  std::ofstream(dir / ".pos.rtf.Q1w2E3") << "{\\rtf1 half a report";
  std::ofstream(dir / ".h3.vkx.Ab12Cd") << "<?xml";
  std::ofstream(tmp / "elsewhere.txt") << "kept";
  fs::create_symlink(tmp / "elsewhere.txt", dir / ".pos.vkx.Link01");
  for (const char* name : {".pos.vkx.zTpciS", ".pos2D.emf.fIMv5y", ".pos.rtf.Q1w2E3", ".h3.vkx.Ab12Cd", ".pos.vkx.Link01"})
    SetOld(dir / name);
  OstrelRunFolder running("ostrel-tirsk");
  const std::string runningFolder = fs::path(running.Path("bild.emf")).parent_path().string();
  // the connection run killed with its folder made
  const pid_t child = ::fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    OstrelRunFolder folder("ostrel-tirsk");
    std::ofstream(folder.Path("bild.emf")) << "picture";
    ::kill(::getpid(), SIGKILL);
    ::_exit(1);
  }
  int status = 0;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  ASSERT_TRUE(WIFSIGNALED(status));
  ASSERT_EQ(LeftIn(tmp.Path()).size(), 3u);   // the killed run's folder, the running one's, the file

  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  ASSERT_EQ(Brevanix({"silentcalc", "pos.vkx"}, clean.Path()).status, 0);
  EXPECT_EQ(ReadFile(dir / "pos.rtf"), ReadFile(clean / "pos.rtf"));
  const RunResult h3 = Brevanix({"silentcalc", "h3.vkx"}, dir.Path());
  EXPECT_TRUE(h3.status == 0 || h3.status == 3) << h3.out << h3.err;
  EXPECT_EQ(LeftIn(dir.Path()), (std::vector<std::string>{".pos.vkx.Link01", "h3.rtf", "h3.vkx", "pos.rtf", "pos.vkx"}));
  EXPECT_EQ(LeftIn(tmp.Path()), (std::vector<std::string>{"elsewhere.txt", fs::path(runningFolder).filename().string()}));
  EXPECT_EQ(ReadFile(tmp / "elsewhere.txt"), "kept");
}

// A page of the editor that its limits refuse (1001 colours) is left out of the roof's report;
// the summary says so and why, and --warnungen=stop stops the run at that warning, the
// calculation not started.
TEST(Brevanix, APageLeftOutOfTheReportIsNamedInTheSummary)
{
  if (!HasRoofCalculation())
    GTEST_SKIP() << "the roof's calculation routine is missing";
  TempFolder dir;
  std::ofstream(dir / ".registry.xml")
      << "<registry><key name=\"HKEY_CURRENT_USER\"><key name=\"software\"><key name=\"Ostrel\"><key "
         "name=\"Brevanix\"><value name=\"bPelagon\" type=\"REG_SZ\" data=\"1\"/></key></key></key></key></registry>";
  std::string page = "{\\rtf1\\ansi{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}}{\\colortbl ;";
  for (int i = 0; i < 1000; ++i)
    page += "\\red" + std::to_string(i % 256) + "\\green" + std::to_string(i / 256) + "\\blue7;";
  page += "}\\cf1 Vortext der Seite\\cf0\\par\r\n}\r\n";
  std::ofstream(dir / "page.rtf") << page;
  std::ofstream(dir / "script.bas") << "";
  fs::copy_file(fs::path(OSTREL_SOURCE_ROOT) / "examples" / "sparrendach.vkx", dir / "pos.vkx");
  const std::string tool = std::string(OSTREL_BUILD_ROOT) + "/tools/pelagon_page";
  ASSERT_EQ(Brevanix({"set", "pos.vkx", "page.rtf", "script.bas"}, dir.Path(), tool).status, 0);
  const std::string why = "Die Seite wird nicht gerechnet: ihre Farbtabelle hat 1001 Einträge, höchstens 1000 sind "
                          "möglich. Sie fehlt im Bericht.";
  const RunResult stop = Brevanix({"--warnungen=stop", "silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(stop.status, 1) << stop.out << stop.err;
  EXPECT_TRUE(Contains(stop.err, "Warnung: " + why + "\n")) << stop.err;
  EXPECT_TRUE(Contains(stop.out, "brevanix: pos.vkx nicht gerechnet\nPlausibilitätskontrolle: 0 Fehler, 1 Warnung(en)"))
      << stop.out;
  EXPECT_FALSE(fs::exists(dir / "pos.rtf"));
  const RunResult r = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_EQ(r.status, 0) << r.out << r.err;
  EXPECT_TRUE(Contains(r.out, "gerechnet, Bericht pos.rtf\nWarnung: " + why + "\n")) << r.out;
  EXPECT_FALSE(Contains(ReadFile(dir / "pos.rtf"), "Vortext der Seite"));
  // unchanged, the summary of that calculation says it again
  const RunResult again = Brevanix({"silentcalc", "pos.vkx"}, dir.Path());
  EXPECT_TRUE(Contains(again.out, "unverändert, Bericht pos.rtf\nWarnung: " + why + "\n")) << again.out;
}

namespace {
// The value labels of a report's result diagrams: each number the calculation's pictures write
// (their fonts given by the cell height, a positive height; the sketches' and details' pictures,
// drawn by character height, are left out: their texts are kept apart as they are drawn), its
// reference point, the font's height and escapement (tenths of a degree) and its width as the
// writer spaced it.
struct PictureText {
  std::string text;
  double x = 0, y = 0, height = 0, angle = 0, width = 0;
};

// The bytes of a picture's hex digits from rtf[from] up to its closing brace (at most limit).
std::vector<unsigned char> PictureBytes(const std::string& rtf, std::size_t from, std::size_t limit = SIZE_MAX)
{
  std::vector<unsigned char> data;
  int high = -1;
  for (std::size_t k = from; k < rtf.size() && rtf[k] != '}' && data.size() < limit; ++k) {
    const char ch = rtf[k];
    if (!std::isxdigit(static_cast<unsigned char>(ch)))
      continue;
    const int v = std::isdigit(static_cast<unsigned char>(ch)) ? ch - '0' : std::tolower(ch) - 'a' + 10;
    if (high < 0)
      high = v;
    else
      data.push_back(static_cast<unsigned char>(high * 16 + v)), high = -1;
  }
  return data;
}

// A little-endian 32-bit value at byte o (0 beyond the data).
std::int32_t LittleEndian32(const std::vector<unsigned char>& data, std::size_t o)
{
  return o + 4 <= data.size() ? static_cast<std::int32_t>(data[o] | data[o + 1] << 8 | data[o + 2] << 16 |
                                                           static_cast<std::uint32_t>(data[o + 3]) << 24)
                              : 0;
}

std::vector<std::vector<PictureText>> NumberTextsOfThePictures(const std::string& rtf)
{
  std::vector<std::vector<PictureText>> pictures;
  static const std::regex number(R"(-?\d+\.\d+)");
  for (std::size_t at = rtf.find("\\emfblip"); at != std::string::npos; at = rtf.find("\\emfblip", at + 1)) {
    // the picture's hex digits after its control words, up to its closing brace
    std::size_t k = at;
    while (k < rtf.size() && rtf[k] == '\\') {
      for (++k; k < rtf.size() && std::isalpha(static_cast<unsigned char>(rtf[k]));)
        ++k;
      for (k += k < rtf.size() && rtf[k] == '-'; k < rtf.size() && std::isdigit(static_cast<unsigned char>(rtf[k]));)
        ++k;
    }
    const std::vector<unsigned char> data = PictureBytes(rtf, k);
    auto i32 = [&](std::size_t o) { return LittleEndian32(data, o); };
    std::vector<std::pair<std::uint32_t, std::pair<int, int>>> fonts;
    std::pair<int, int> font{0, 0};
    std::vector<PictureText> texts;
    for (std::size_t off = 0; off + 8 <= data.size();) {
      const std::uint32_t type = static_cast<std::uint32_t>(i32(off)), size = static_cast<std::uint32_t>(i32(off + 4));
      if (size < 8 || off + size > data.size())
        break;
      if (type == 82) // a font made: its handle, height and escapement
        fonts.push_back({static_cast<std::uint32_t>(i32(off + 8)), {i32(off + 12), i32(off + 20)}});
      else if (type == 37) // an object selected
        for (const auto& [handle, f] : fonts)
          if (handle == static_cast<std::uint32_t>(i32(off + 8)))
            font = f;
      if (type == 84) { // a text written: reference point, characters, their advances
        const std::size_t n = static_cast<std::size_t>(i32(off + 44)), chars = off + static_cast<std::size_t>(i32(off + 48));
        const std::size_t dx = static_cast<std::size_t>(i32(off + 72));
        PictureText t;
        for (std::size_t k = 0; k < n && chars + 2 * k + 1 < data.size(); ++k)
          t.text += static_cast<char>(data[chars + 2 * k]);
        t.x = i32(off + 36), t.y = i32(off + 40);
        t.height = std::abs(font.first), t.angle = font.second / 10.0;
        for (std::size_t k = 0; dx && k < n; ++k)
          t.width += i32(off + dx + 4 * k);
        if (font.first > 0 && std::regex_match(t.text, number))
          texts.push_back(t);
      }
      off += size;
    }
    pictures.push_back(texts);
  }
  return pictures;
}
} // namespace

namespace {
// The millimetres a device unit of each of a report's metafile pictures prints at, in the order
// of NumberTextsOfThePictures: the printed width (picwgoal, twips) over the width of the
// picture's bounds (device units), and the same of the heights; the smaller of the two.
std::vector<double> PrintedScalesOfThePictures(const std::string& rtf)
{
  std::vector<double> scales;
  static const std::regex goal(R"(\\picwgoal(\d+)\\pichgoal(\d+))");
  for (std::size_t at = rtf.find("\\emfblip"); at != std::string::npos; at = rtf.find("\\emfblip", at + 1)) {
    const std::size_t line = rtf.find('\n', at);
    std::smatch m;
    const std::string head = rtf.substr(at, line - at);
    double scale = 0;
    if (std::regex_search(head, m, goal)) {
      // the header's bounds: four 32-bit values from byte 8, the hex digits after the line break
      const std::vector<unsigned char> data = PictureBytes(rtf, line, 24);
      auto i32 = [&](std::size_t o) { return LittleEndian32(data, o); };
      if (data.size() >= 24) {
        const double w = i32(16) - i32(8), h = i32(20) - i32(12);
        const double mmW = std::stod(m[1]) / 56.6929, mmH = std::stod(m[2]) / 56.6929;
        if (w > 0 && h > 0)
          scale = std::min(mmW / w, mmH / h);
      }
    }
    scales.push_back(scale);
  }
  return scales;
}
} // namespace

// The shipped roofs whose reports are kept as references.
const char* const kReferenceRoofs[] = {"sparrendach",  "pfettendach", "kehlbalkendach_verschieblich",
                                       "kehlbalkendach_unverschieblich", "einzelsparren", "gratsparren",
                                       "kehlsparren"};

TEST(Brevanix, TheDiagramsValueLabelsPrintAtAReadableSize)
{
  // Every value label of the shipped roofs' result diagrams, as the report prints the picture
  // (16 × 6 cm over the picture's bounds, the smaller scale): its font's cell height over 1.12
  // (the sans face's ascent and descent) is the size it prints at, 7 pt or a little more, never
  // the 4.5 to 5 pt the labels printed at when their height followed the picture's scale.
  const fs::path reference = fs::path(OSTREL_SOURCE_ROOT) / "host" / "testdata" / "reference";
  int labels = 0;
  for (const char* name : kReferenceRoofs) {
    SCOPED_TRACE(name);
    const std::string rtf = ReadFile((reference / (std::string(name) + ".rtf")).string());
    const auto pictures = NumberTextsOfThePictures(rtf);
    const auto scales = PrintedScalesOfThePictures(rtf);
    ASSERT_EQ(pictures.size(), scales.size());
    for (std::size_t p = 0; p < pictures.size(); ++p)
      for (const PictureText& t : pictures[p]) {
        ASSERT_GT(scales[p], 0.0) << "picture " << p;
        ++labels;
        const double points = t.height * scales[p] / 1.12 / 25.4 * 72;
        EXPECT_GE(points, 7.0) << "picture " << p << ": \"" << t.text << "\"";
        EXPECT_LE(points, 9.0) << "picture " << p << ": \"" << t.text << "\"";
      }
  }
  EXPECT_GT(labels, 100);
}

TEST(Brevanix, NeighbouringValueLabelsOfTheDiagramsStandApart)
{
  // The result diagrams of the shipped roofs' reports: two value labels that read along one line
  // (the same angle, a row across of less than a text height) keep at least a quarter of their
  // height apart along it, so that "-0.25" and "-0.23" never read as "-0.25-0.23".
  const fs::path reference = fs::path(OSTREL_SOURCE_ROOT) / "host" / "testdata" / "reference";
  int pairs = 0;
  for (const char* name : kReferenceRoofs) {
    SCOPED_TRACE(name);
    const auto pictures = NumberTextsOfThePictures(ReadFile((reference / (std::string(name) + ".rtf")).string()));
    for (std::size_t p = 0; p < pictures.size(); ++p)
      for (std::size_t i = 0; i < pictures[p].size(); ++i)
        for (std::size_t j = i + 1; j < pictures[p].size(); ++j) {
          const PictureText &a = pictures[p][i], &b = pictures[p][j];
          ++pairs;
          if (a.angle != b.angle || a.height <= 0)
            continue;
          const double r = a.angle * 3.14159265358979 / 180.0, ux = std::cos(r), uy = -std::sin(r);
          const double along = (b.x - a.x) * ux + (b.y - a.y) * uy, across = (b.x - a.x) * -uy + (b.y - a.y) * ux;
          if (std::fabs(across) >= a.height)
            continue;
          const double gap = along >= 0 ? along - a.width : -along - b.width;
          EXPECT_GE(gap, 0.25 * a.height) << "picture " << p << ": \"" << a.text << "\" and \"" << b.text << "\"";
        }
  }
  EXPECT_GT(pairs, 0);
}
