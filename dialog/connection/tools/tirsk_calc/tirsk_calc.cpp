// tirsk_calc: calculates one timber connection of a position document through the dialog
// library's exports, bound by name as a host binds them, saves the document (one that is not
// calculated stays as it was) and prints the outcome: the summary results, or the messages of a
// connection that was not calculated.
//
//   tirsk_calc [--bericht | --kurz] POS.vkx   a connection position: input and data element
//                                             "input", result element "result" (made afresh);
//                                             --bericht writes the full report beside it, --kurz
//                                             the short one (the results without the input data)
//   tirsk_calc --detail N ROOF.vkx            detail N of a calculated roof position
//
// The document is claimed from its reading to its saving, as a silent calculation claims it.
//
// Exit status 0 calculated (with its report when one was asked for), 1 not calculated or the
// report asked for not written, 2 usage, files and libraries (a document that a running
// calculation holds among them), 3 calculated with a check whose
// utilisation is above 1.0 (the checks named).
#include <file_save.h>
#include <windows.h>
#include <winapi_layer.h>
#include <working_files.h>

#include <trelm.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>

namespace {

using CalculatePosition1Fn = unsigned char (*)(int, int, int);
using CalculatePosition2Fn = unsigned char (*)(int, int, int, unsigned char, int);

// A utilisation as the reports show it: rounded up at its third decimal (a value within 1e-9
// above a step stays on it), so that the summary never reads below the report.
double ShownUtilisation(double value)
{
  const double up = std::ceil((std::fabs(value) - 1e-9) * 1000.0) / 1000.0;
  return up == 0.0 ? 0.0 : std::copysign(up, value);
}

// The calling programs whose positions the connection calculation calculates.
bool KnownProgram(const std::string& prog)
{
  for (const char* known : {"TIRSK", "STAB", "DOZA", "PEMLOR", "HOLZ"})
    if (prog == known)
      return true;
  return false;
}

int Usage()
{
  std::fprintf(stderr,
               "usage: tirsk_calc [--bericht | --kurz] POS.vkx\n"
               "       tirsk_calc --detail N ROOF.vkx\n"
               "  ohne Option   rechnet die Verbindung und nennt ihre größte Ausnutzung\n"
               "  --bericht     dazu der Bericht POS.rtf mit den Eingabedaten\n"
               "  --kurz        dazu der kurze Bericht POS.rtf, die Ergebnisse ohne die Eingabedaten\n"
               "  --detail N    das Anschlussdetail N einer gerechneten Dachposition\n");
  return 2;
}

int Fail(const std::string& text)
{
  std::fprintf(stderr, "tirsk_calc: %s\n", text.c_str());
  return 2;
}

// The report of a connection: the document's name without its last four characters plus ".rtf".
std::string ReportPath(int doc)
{
  std::string path = TRELM_GetCompleteFileName(doc);
  if (path.size() >= 4)
    path.resize(path.size() - 4);
  return path + ".rtf";
}

std::filesystem::file_time_type WriteTime(const std::string& path)
{
  std::error_code ec;
  const auto t = std::filesystem::last_write_time(path, ec);
  return ec ? std::filesystem::file_time_type::min() : t;
}

// The messages of the plausibility check and the calculation, whether or not it calculated: on
// stderr as "Fehler: …", a note the calculation went on after (marked "Warnung") as "Warnung: …".
int PrintMessages(int result)
{
  int n = 0;
  std::fflush(stdout);
  for (int h = TRELM_FindFirstChild(result, "error"); h; h = TRELM_FindNextChild(h, "error"), ++n)
    std::fprintf(stderr, "%s: %s\n", TRELM_GetIntWithDefault(h, "Warnung", 0, 0) != 0 ? "Warnung" : "Fehler",
                 TRELM_GetString(h, "Message"));
  return n;
}

// The outcome; true when a check fails (a utilisation above 1.0).
bool PrintOutcome(const char* name, int result, bool calculated, const std::string& report)
{
  if (calculated)
  {
    const std::string failed = TRELM_GetString(result, "nicht_erfuellt");
    std::printf("tirsk_calc: %s gerechnet%s%s\n", name, failed.empty() ? "" : ", Nachweise nicht erfüllt",
                report.empty() ? "" : (", Bericht " + report).c_str());
    bool bSummary = false;
    for (int h = TRELM_FindFirstChild(result, "result"); h; h = TRELM_FindNextChild(h, "result"), bSummary = true)
    {
      // A value that is no number is not verified: never printed as one.
      const double v = TRELM_GetDouble(h, "Value");
      if (std::isfinite(v))
        std::printf("  %s: %.3f\n", TRELM_GetString(h, "Long"), ShownUtilisation(v));
      else
        std::printf("  %s: keine Zahl, nicht nachgewiesen\n", TRELM_GetString(h, "Long"));
    }
    // without a summary of its own (written with a report), the largest utilisation over every
    // check of its load cases, as brevanix prints it
    if (!bSummary && TRELM_DoesAttributeExist(result, "max_ausnutzung"))
    {
      const double v = TRELM_GetDouble(result, "max_ausnutzung");
      if (std::isfinite(v))
        std::printf("  Größte Ausnutzung: %.3f\n", ShownUtilisation(v));
      else
        std::printf("  Größte Ausnutzung: keine Zahl, nicht nachgewiesen\n");
    }
    PrintMessages(result);
    if (!failed.empty())
    {
      std::printf("  Nicht erfüllt:\n");
      std::size_t from = 0;
      while (from <= failed.size())
      {
        const std::size_t end = failed.find('\n', from);
        std::printf("    %s\n", failed.substr(from, end == std::string::npos ? std::string::npos : end - from).c_str());
        if (end == std::string::npos)
          break;
        from = end + 1;
      }
    }
    return !failed.empty();
  }
  std::printf("tirsk_calc: %s nicht gerechnet\n", name);
  if (PrintMessages(result) == 0)
    std::printf("  (keine Meldung: für diese Verbindung ist keine Berechnung verfügbar, oder ihre Eingabe ist "
                "unvollständig)\n");
  return false;
}

}  // namespace

int main(int argc, char** argv)
{
  enum class Mode { Calculate, Report, ShortReport, Detail } mode = Mode::Calculate;
  long nDetail = -1;
  int i = 1;
  if (i < argc && std::strcmp(argv[i], "--bericht") == 0)
    mode = Mode::Report, ++i;
  else if (i < argc && std::strcmp(argv[i], "--kurz") == 0)
    mode = Mode::ShortReport, ++i;
  else if (i < argc && std::strcmp(argv[i], "--detail") == 0)
  {
    if (i + 1 >= argc)
      return Usage();
    char* end = nullptr;
    nDetail = std::strtol(argv[i + 1], &end, 10);
    if (*end || end == argv[i + 1] || nDetail < 0)
      return Usage();
    mode = Mode::Detail;
    i += 2;
  }
  // A roof detail takes no report option: its report belongs in the roof's.
  if (i != argc - 1 || std::strncmp(argv[i], "--", 2) == 0)
    return Usage();
  const char* path = argv[i];
  // a file that is not there is named so, before the document store is asked
  std::error_code ec;
  if (!std::filesystem::exists(path, ec))
    return Fail(std::string(path) + ": Datei nicht gefunden");

  // the document is read and saved whole: claimed meanwhile, as a silent calculation claims it
  OstrelClaim claim;
  std::string busy;
  if (!claim.Take(OstrelFileSave::ResolveTarget(path), busy))
    return Fail("Position " + busy);
  const int doc = TRELM_OpenDoc(path);
  const int root = doc ? TRELM_GetRootElement(doc) : 0;
  const int input = root ? TRELM_FindFirstChild(root, "input") : 0;
  if (!input)
  {
    if (doc)
      TRELM_CloseDoc(doc);
    return Fail(std::string(path) + " ist kein Positionsdokument");
  }

  // A position of no program the connection calculation knows is not calculated: the library
  // leaves it to its own program and would write nothing.
  if (mode != Mode::Detail)
  {
    // a program name is a text: one stored as a number (a "nan", a 1e308 of 309 digits) is none
    const bool number = TRELM_GetAttrType(input, "progname") == TRELM_TYPE_DOUBLE;
    const std::string prog = number ? std::string() : TRELM_GetString(input, "progname");
    if (!KnownProgram(prog))
    {
      std::printf("tirsk_calc: %s nicht gerechnet\n  %s\n", path,
                  prog.empty() ? "input\\progname: kein Programmname, die Eingabe ist leer oder beschädigt"
                               : ("input\\progname: \"" + prog + "\" ist kein Programm der Verbindungsberechnung")
                                     .c_str());
      TRELM_CloseDoc(doc);
      return 1;
    }
  }

  int hInput = input, hData = input, hResult = 0;
  if (mode == Mode::Detail)
  {
    const std::string n = std::to_string(nDetail);
    const int details = TRELM_FindFirstChild(root, "details");
    hInput = TRELM_FindFirstChild(input, ("detail_" + n).c_str());
    hData = details ? TRELM_FindFirstChild(details, ("detail_input_" + n).c_str()) : 0;
    hResult = details ? TRELM_FindFirstChild(details, ("detail_result_" + n).c_str()) : 0;
    if (!hInput || !hData || !hResult)
    {
      TRELM_CloseDoc(doc);
      return Fail(std::string(path) + " hat kein gerechnetes Detail " + n);
    }
    while (const int child = TRELM_GetFirstChild(hResult))
      TRELM_DeleteElement(child);
  }
  else
  {
    TRELM_DeleteAllElements(root, "result");
    hResult = TRELM_AddChildElement(root, "result");
  }

  const HMODULE lib = LoadLibraryA("Morvane.dll");
  const auto calc1 = lib ? reinterpret_cast<CalculatePosition1Fn>(GetProcAddress(lib, "CalculatePosition1")) : nullptr;
  const auto calc2 = lib ? reinterpret_cast<CalculatePosition2Fn>(GetProcAddress(lib, "CalculatePosition2")) : nullptr;
  if (!calc1 || !calc2)
  {
    TRELM_CloseDoc(doc);
    return Fail("CalculatePosition1/2 von Morvane.dll nicht gefunden");
  }

  const std::string report = ReportPath(doc);
  const auto before = WriteTime(report);
  bool calculated = false;
  if (mode == Mode::Calculate || mode == Mode::Detail)
    calculated = calc1(hInput, hData, hResult) != 0;
  else
    calculated = calc2(hInput, hData, hResult, 0, mode == Mode::Report ? 1 : 0) != 0;

  // A connection that is not calculated is not saved: the document stays byte for byte as it was.
  if (calculated && !TRELM_SaveDoc(doc))
  {
    TRELM_CloseDoc(doc);
    return Fail(std::string(path) + " wurde nicht gespeichert");
  }
  const auto after = WriteTime(report);
  const bool reportWritten = after != std::filesystem::file_time_type::min() && after != before;
  // the report named as the user named the document
  std::string shown = path;
  if (shown.size() >= 4)
    shown.resize(shown.size() - 4);
  const bool failed = PrintOutcome(path, hResult, calculated, reportWritten ? shown + ".rtf" : std::string());
  TRELM_CloseDoc(doc);
  // A report was asked for: a calculation without it is not what the user wanted.
  if (calculated && !reportWritten && (mode == Mode::Report || mode == Mode::ShortReport))
  {
    std::printf("  kein Bericht geschrieben: %s.rtf wurde nicht erstellt (die Verbindung hat keinen eigenen "
                "Bericht, oder die Datei ließ sich nicht schreiben)\n",
                shown.c_str());
    return 1;
  }
  return !calculated ? 1 : failed ? 3 : 0;
}
