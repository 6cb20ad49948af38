// brevanix: command-line stand-in for the host program. It loads the dialog library by name and
// drives it through call documents: the silent calculation of a position, the plausibility
// check alone, empty documents and the export into another roof module. Positions of the
// connection module (TIRSK, H1 to H10) it calculates through that module's exports.
#include "CallDocument.h"
#include "ConnectionPosition.h"
#include "HostInterface.h"
#include "InputSnapshot.h"
#include "PlausiAnswer.h"

#include <afxwin.h>
#include <file_save.h>
#include <trelm.h>
#include <windows.h>
#include <working_files.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace {

const char* const kVersion = "2026.01";

const char* const kUsage =
    "Aufruf: brevanix [OPTIONEN] BEFEHL\n"
    "  silentcalc POS.vkx             rechnet die Position, Bericht POS.rtf daneben\n"
    "  check POS.vkx                  nur die Plausibilitätskontrolle, an einer Kopie\n"
    "  empty MODUL OUT.vkx            eine leere Position des Dachmoduls MODUL (H1 bis H6)\n"
    "                                 oder der Verbindung TIRSK/H1 bis TIRSK/H10 (H7 bis H10 auch allein)\n"
    "  export SRC.vkx MODUL OUT.vkx   die Position als Position eines anderen Dachmoduls\n"
    "  targets                        die Module, in die eine Dachposition exportiert werden kann\n"
    "Optionen:\n"
    "  --warnungen=stop               bei Warnungen der Plausibilitätskontrolle nicht rechnen\n"
    "  --ueberschreiben               empty und export schreiben über eine vorhandene OUT.vkx\n"
    "  --verbose                      die Tipps der Bibliothek und die Meldungen der Zeichnungen zeigen\n"
    "  -h, --help                     diese Hilfe\n"
    "  --version                      die Versionen von brevanix und der Dachmodule\n"
    "Ende: 0 erledigt, 1 nicht gerechnet, 2 Aufruf oder Dateien, 3 gerechnet, Nachweise nicht erfüllt";

TYPE_INTERFACEFUNC g_pInterface = nullptr;
HMODULE g_hLibrary = 0;
bool g_bVerbose = false;
bool g_bOverwrite = false;

void ShowTip(LPCTSTR pszFile)
{
  if (g_bVerbose)
    std::printf("brevanix: Tipp %s\n", pszFile ? pszFile : "");
}

long long Call(CallDocument& doc) { return g_pInterface(doc.Handle()); }

// The report beside the document: its final ".vkx" replaced by ".rtf".
std::string ReportPath(const std::string& path)
{
  if (path.size() >= 4 && strcasecmp(path.c_str() + path.size() - 4, ".vkx") == 0)
    return path.substr(0, path.size() - 4) + ".rtf";
  return path + ".rtf";
}

bool SameFingerprint(int element, const char* name, const unsigned char print[TRELM_FINGERPRINT_SIZE])
{
  unsigned char stored[TRELM_FINGERPRINT_SIZE] = {};
  if (TRELM_GetBinDataLength(element, name) != TRELM_FINGERPRINT_SIZE)
    return false;
  TRELM_GetBinDataEx(element, name, stored, sizeof stored);
  return std::memcmp(stored, print, sizeof stored) == 0;
}

// The stored input fingerprint is that of "input" and a result is there: nothing to calculate.
bool InputUnchanged(int hDoc)
{
  const int root = TRELM_GetRootElement(hDoc);
  const int input = TRELM_FindFirstChild(root, "input");
  unsigned char print[TRELM_FINGERPRINT_SIZE] = {};
  if (!input || !TRELM_FindFirstChild(root, "result") || !TRELM_GetFingerPrint(input, print))
    return false;
  return SameFingerprint(TRELM_FindFirstChild(root, "info"), "input_fingerprint", print);
}

// ---- files: what is wrong with them, from errno, before the document store is asked

int FileError(const std::string& path, const char* pszWhat)
{
  std::fprintf(stderr, "brevanix: %s: %s\n", path.c_str(), pszWhat);
  return 2;
}

std::string FolderOf(const std::string& path)
{
  const fs::path folder = fs::path(path).parent_path();
  return folder.empty() ? "." : folder.string();
}

// 0 when the file can be read (and, for bWrite, saved in its folder); else the exit status 2
// after the message.
int CheckSourceFile(const std::string& path, bool bWrite)
{
  struct stat st{};
  if (::stat(path.c_str(), &st) != 0)
    return FileError(path, errno == ENOENT || errno == ENOTDIR ? "Datei nicht gefunden" : "Datei nicht lesbar");
  if (S_ISDIR(st.st_mode))
    return FileError(path, "ist ein Ordner");
  if (::access(path.c_str(), R_OK) != 0)
    return FileError(path, "Datei nicht lesbar");
  if (bWrite) {
    // a save writes a temporary file beside the document and renames it over it
    const std::string folder = FolderOf(path);
    if (::access(folder.c_str(), W_OK | X_OK) != 0)
      return FileError(folder, "Ordner nicht beschreibbar");
    if (::access(path.c_str(), W_OK) != 0)
      return FileError(path, "Datei nicht beschreibbar");
  }
  return 0;
}

// 0 when a new document may be written to the path: its folder is there and writable, and no
// file of that name is there unless --ueberschreiben was given; else 2 after the message.
int CheckTargetFile(const std::string& path)
{
  const std::string folder = FolderOf(path);
  struct stat st{};
  if (::stat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode))
    return FileError(folder, "Ordner nicht gefunden");
  if (::access(folder.c_str(), W_OK | X_OK) != 0)
    return FileError(folder, "Ordner nicht beschreibbar");
  if (::lstat(path.c_str(), &st) == 0) {
    if (S_ISDIR(st.st_mode))
      return FileError(path, "ist ein Ordner");
    if (!g_bOverwrite) {
      std::fprintf(stderr, "brevanix: %s existiert bereits (--ueberschreiben schreibt darüber)\n", path.c_str());
      return 2;
    }
  }
  return 0;
}

// The position document, or 0 after the message "kein Positionsdokument": the file opened by the
// store is no document, or one without the program code and the input. A connection position
// names its program on its input; a position of the timber member program is named as such.
int OpenPosition(const std::string& path)
{
  const int hDoc = TRELM_OpenDoc(path.c_str());
  const int root = TRELM_GetRootElement(hDoc);
  const int input = root ? TRELM_FindFirstChild(root, "input") : 0;
  // the timber member program's jointed section is a position of its own program, which the
  // connection module calculates for it: named, and the tool that calculates it
  const bool bMember = input && TRELM_GetAttrType(input, "progname") == TRELM_TYPE_STRING &&
                       std::strcmp(TRELM_GetString(input, "progname"), "HOLZ") == 0;
  if (hDoc && input && !bMember && (*TRELM_GetString(root, "progname") || IsConnectionPosition(hDoc)))
    return hDoc;
  const std::string module = bMember ? TRELM_GetString(input, "modulename") : "";
  if (hDoc)
    TRELM_CloseDoc(hDoc);
  if (bMember)
    std::fprintf(stderr,
                 "brevanix: %s ist eine Position des Holzbauteil-Moduls (Programm HOLZ, Modul %s), keine Dach- "
                 "oder Verbindungsposition; sie wird mit tirsk_calc gerechnet\n",
                 path.c_str(), module.empty() ? "?" : module.c_str());
  else
    std::fprintf(stderr, "brevanix: %s ist kein Positionsdokument\n", path.c_str());
  return 0;
}

InputSnapshot InputOf(int hDoc)
{
  return InputSnapshot::Of(TRELM_FindFirstChild(TRELM_GetRootElement(hDoc), "input"));
}

// Says on stderr which values of the input the calculation changed, so that no change of what
// the user entered goes unseen; of a position that was not calculated (and so not saved), what
// the calculation would have changed.
void ReportInputChanges(const InputSnapshot& before, const InputSnapshot& after, bool bSaved)
{
  std::vector<std::string> lines;
  for (const InputChange& c : before.ChangesTo(after)) {
    // the sketch files are named after the document by every calculation (a renamed copy
    // gets its own names), and the connection details "detail_N" are written anew from the
    // single points: the program's entries, not the user's
    if (c.path == "input\\steu\\skizze2d_datei" || c.path == "input\\steu\\skizze3d_datei" ||
        c.path.rfind("input\\detail_", 0) == 0)
      continue;
    lines.push_back(c.path + ": " + c.before + " → " + c.after);
  }
  PrintLimited(bSaved ? "Hinweis: Eingabe geändert:" : "Hinweis: nicht gespeichert, die Eingabe bleibt unverändert; "
                                                        "die Berechnung hätte geändert:",
               "  ", lines);
}

// ---- silentcalc

// 0 calculated, 1 not calculated, 2 not a position or not saved, 3 calculated with a check that
// fails (the result's "nicht_erfuellt" lines, printed after the first line when the input was
// unchanged; otherwise they close the summary printed there).
// The input as it was before and after the run are handed back through the pointers when given.
int SilentCalc(const std::string& path, PlausiAnswer& answer, bool bReport, InputSnapshot* pBefore = nullptr,
               InputSnapshot* pAfter = nullptr)
{
  if (const int status = CheckSourceFile(path, true))
    return status;
  // The document is claimed from its reading to its saving, so that no other calculation or
  // tool saves over what this one writes (the claim of the file a link names, that is saved).
  OstrelClaim claim;
  std::string busy;
  if (!claim.Take(OstrelFileSave::ResolveTarget(path), busy)) {
    std::fprintf(stderr, "brevanix: Position %s\n", busy.c_str());
    return 2;
  }
  // what a run of this position killed while it saved its report left beside it
  claim.RemoveKilledTemporariesOf(OstrelFileSave::ResolveTarget(ReportPath(path)));
  const int hDoc = OpenPosition(path);
  if (!hDoc)
    return 2;
  if (IsConnectionPosition(hDoc)) {
    int errors = 0;
    const int status = ConnectionSilentCalc(g_hLibrary, path, hDoc, bReport, &errors);
    answer.nErrors += errors;
    return status;
  }
  const bool unchangedBefore = InputUnchanged(hDoc);
  const InputSnapshot before = InputOf(hDoc);
  InstallPlausiAnswer(&answer);
  {
    CallDocument call("SilentCalc", false);
    call.Add(HOST_TYPE_INT, static_cast<long long>(hDoc));
    Call(call);
  }
  InstallPlausiAnswer(nullptr);
  const InputSnapshot after = InputOf(hDoc);
  if (pBefore)
    *pBefore = before;
  if (pAfter)
    *pAfter = after;
  const int root = TRELM_GetRootElement(hDoc);
  const int result = TRELM_FindFirstChild(root, "result");
  const int info = TRELM_FindFirstChild(root, "info");
  const std::string report = ReportPath(path);
  unsigned char print[TRELM_FINGERPRINT_SIZE] = {};
  const bool reportOk = TRELM_GetFingerPrintOfFile(report.c_str(), print) && SameFingerprint(info, "output_fingerprint", print);
  const bool aborted = result && TRELM_GetIntWithDefault(result, "abbruch", 0, 0) != 0;
  const bool calculated = result && !aborted && reportOk && answer.nErrors == 0 && !answer.bCancelled;
  if (bReport) {
    // entries the model does not know, each with the known key closest to it (a misspelt key
    // leaves the value it was meant for at its default)
    PrintLimited(nullptr, "Warnung: unbekannter Eintrag ", after.UnreadWithClosest());
    ReportInputChanges(before, after, calculated);
  }
  const std::string message = calculated ? TRELM_GetString(result, "message") : "";
  // the verdict lines of the checks that fail, one per member; empty when all pass
  std::string failed = calculated ? TRELM_GetString(result, "nicht_erfuellt") : "";
  while (!failed.empty() && failed.back() == '\n')
    failed.pop_back();
  // the notes of the result the user must act on (an uplift no anchor takes), also on stderr
  std::string notes = calculated ? TRELM_GetString(result, "hinweis") : "";
  while (!notes.empty() && notes.back() == '\n')
    notes.pop_back();
  // the editor's page its limits left out of the report
  const std::string pageLeftOut = calculated ? TRELM_GetString(result, "seite_fehlt") : "";
  // A position that is not calculated is not saved: the document stays byte for byte as it was.
  const bool saved = !calculated || TRELM_SaveDoc(hDoc);
  TRELM_CloseDoc(hDoc);
  if (!saved) {
    std::fprintf(stderr, "brevanix: %s konnte nicht gespeichert werden\n", path.c_str());
    return 2;
  }

  if (calculated) {
    if (bReport) {
      const char* state = unchangedBefore ? "unverändert" : "gerechnet";
      const char* verdict = failed.empty() ? "" : ", Nachweise nicht erfüllt";
      std::printf("brevanix: %s %s%s, Bericht %s\n", path.c_str(), state, verdict, report.c_str());
      // values taken over from positions that could not be read: calculated with the last ones
      for (const std::string& t : answer.takeOvers)
        std::printf("Warnung: Wertübernahme mit altem Wert gerechnet: %s\n", t.c_str());
      if (!pageLeftOut.empty())
        std::printf("Warnung: %s\n", pageLeftOut.c_str());
      // the summary of the calculation, also that of an earlier run of the unchanged input
      if (!message.empty())
        std::printf("%s\n", message.c_str());
      else if (!failed.empty())
        std::printf("%s\n", failed.c_str());
      if (!notes.empty())
        std::fprintf(stderr, "%s\n", notes.c_str());
    }
    return failed.empty() ? 0 : 3;
  }
  if (bReport) {
    std::printf("brevanix: %s nicht gerechnet\n", path.c_str());
    if (answer.nErrors > 0 || answer.bCancelled)
      std::printf("Plausibilitätskontrolle: %d Fehler, %d Warnung(en)\n", answer.nErrors, answer.nWarnings);
    else if (aborted)
      std::printf("Berechnung abgebrochen\n");
    else
      std::printf("keine Ergebnisse\n");
  }
  return 1;
}

// ---- check: the silent calculation of a copy in a private folder, the dialog cancelled

// The sources of the document's take-overs are positions beside the original, named by their
// file names: the private folder shows every position beside the original under its name, as a
// link the calculation only reads through, so that the check takes over what silentcalc takes.
// The roof's own detail position (NAME_TIRSK_H8.vkx, which the calculation of a roof that saves
// its details writes) goes in as a copy the check's calculation may write, as silentcalc writes
// the original; where the original is itself a link it stays one, so that the check names what
// silentcalc would name.
void LinkNeighbours(const std::string& path, const fs::path& folder)
{
  std::error_code ec;
  const fs::path original = fs::absolute(path, ec);
  const std::string file = original.filename().string();
  const std::string details = file.size() > 4 ? file.substr(0, file.size() - 4) + "_TIRSK_H8.vkx" : std::string();
  for (fs::directory_iterator it(original.parent_path(), ec), end; !ec && it != end; it.increment(ec)) {
    const fs::path name = it->path().filename();
    std::error_code kind;
    if (name == original.filename() || name.extension() != ".vkx" || !it->is_regular_file(kind))
      continue;
    std::error_code linked;
    if (name.string() == details && !it->is_symlink(kind))
      fs::copy_file(it->path(), folder / name, linked);
    else
      fs::create_symlink(it->path(), folder / name, linked);
  }
}

// Entries of the input that the roof model never read are keys it does not know (a misspelt one
// among them, or one of another version): listed, not an error. The calculation keeps them.
int Check(const std::string& path)
{
  if (const int status = CheckSourceFile(path, false))
    return status;
  // The document is opened once: the store's messages on it name the user's file, and the
  // private copy is written from what the store read, so that opening the copy repeats none.
  int hOriginal = OpenPosition(path);
  if (!hOriginal)
    return 2;
  const bool bConnection = IsConnectionPosition(hOriginal);
  std::error_code ec;
  std::string pattern = (fs::temp_directory_path(ec) / "brevanix-XXXXXX").string();
  std::vector<char> buffer(pattern.begin(), pattern.end());
  buffer.push_back('\0');
  if (!::mkdtemp(buffer.data())) {
    TRELM_CloseDoc(hOriginal);
    std::fprintf(stderr, "brevanix: kein temporärer Ordner\n");
    return 2;
  }
  const fs::path folder = buffer.data();
  const fs::path copy = folder / fs::path(path).filename();
  const fs::path back = fs::current_path(ec);
  int status = 2;
  // a document whose file repeats an element that must stand once is read without the repeats
  // and not written: its copy is the file itself, so that the calculation refuses it the same way
  int nRepeats = 0;
  TRELM_GetRepeatedElement(hOriginal, &nRepeats);
  const bool copied = nRepeats > 0 ? fs::copy_file(path, copy, ec)
                                   : TRELM_SaveDocAs(hOriginal, copy.string().c_str()) != 0;
  TRELM_CloseDoc(hOriginal);
  hOriginal = 0;
  if (copied && (LinkNeighbours(path, folder), fs::current_path(folder, ec), !ec)) {
    PlausiAnswer answer;
    answer.bAlwaysCancel = true;
    if (bConnection) {
      // the connection module's plausibility messages come back with its results
      // (taken from the run, since a refused run saves nothing)
      const int hCopy = OpenPosition(copy.string());
      int errors = 0;
      ConnectionMessages found;
      if (hCopy)
        ConnectionSilentCalc(g_hLibrary, copy.string(), hCopy, false, &errors, &found);
      // every message on stderr, a warning as well, and their count as a roof's check gives it;
      // only errors fail the check
      const int messages = found.nErrors + found.nWarnings;
      PrintConnectionMessages(found);
      if (hCopy && messages == 0)
        std::printf("brevanix: %s: keine Meldungen\n", path.c_str());
      else if (hCopy)
        std::printf("Plausibilitätskontrolle: %d Fehler, %d Warnung(en)\n", found.nErrors, found.nWarnings);
      status = !hCopy ? 2 : errors > 0 ? 1 : 0;
      fs::current_path(back, ec);
      fs::remove_all(folder, ec);
      return status;
    }
    InputSnapshot before, after;
    SilentCalc(copy.string(), answer, false, &before, &after);
    if (answer.nDialogs > 0)
      std::printf("Plausibilitätskontrolle: %d Fehler, %d Warnung(en)\n", answer.nErrors, answer.nWarnings);
    const std::vector<std::string>& unknown = after.Unread();
    PrintLimited(nullptr, "Warnung: unbekannter Eintrag ", after.UnreadWithClosest());
    if (answer.nDialogs == 0 && unknown.empty() && answer.takeOvers.empty())
      std::printf("brevanix: %s: keine Meldungen\n", path.c_str());
    status = answer.nErrors > 0 ? 1 : 0;
  } else
    std::fprintf(stderr, "brevanix: %s kann nicht kopiert werden\n", path.c_str());
  fs::current_path(back, ec);
  fs::remove_all(folder, ec);
  return status;
}

// ---- targets, export, empty

vecExportToStruct Targets()
{
  vecExportToStruct targets;
  CString unused;
  CallDocument call("CanExportTo", true);
  call.Add(HOST_TYPE_EXPORTLIST, &targets);
  call.Add(HOST_TYPE_STRING, &unused);
  Call(call);
  return targets;
}

// The program code the library lists for the module; false when it lists none.
bool ProgramOf(const std::string& module, CString& program, CString& moduleName)
{
  for (const ExportToStruct& t : Targets())
    if (strcasecmp(t.strModuleName, module.c_str()) == 0) {
      program = t.strProgName;
      moduleName = t.strModuleName;
      return true;
    }
  std::fprintf(stderr, "brevanix: Modul %s unbekannt\n", module.c_str());
  return false;
}

long long Export(int hSource, const CString& program, const CString& module, const std::string& out)
{
  CString prog = program, mod = module, target = out.c_str();
  CallDocument call("Export", true);
  call.Add(HOST_TYPE_INT, static_cast<long long>(hSource));
  call.Add(HOST_TYPE_STRING, &prog);
  call.Add(HOST_TYPE_STRING, &mod);
  call.Add(HOST_TYPE_STRING, &target);
  return Call(call);
}

int ExportCommand(const std::string& source, const std::string& module, const std::string& out)
{
  CString program, moduleName;
  if (!ProgramOf(module, program, moduleName))
    return 2;
  if (const int status = CheckSourceFile(source, false))
    return status;
  std::error_code ec;
  if (fs::equivalent(source, out, ec)) {
    std::fprintf(stderr, "brevanix: export schreibt nicht über seine Quelle %s\n", source.c_str());
    return 2;
  }
  if (const int status = CheckTargetFile(out))
    return status;
  const int hDoc = OpenPosition(source);
  if (!hDoc)
    return 2;
  const long long result = Export(hDoc, program, moduleName, out);
  TRELM_CloseDoc(hDoc);  // the source stays as it was
  return result ? 0 : 1;
}

int Empty(const std::string& module, const std::string& out)
{
  std::string connection;
  if (ConnectionModuleOf(module, connection)) {
    if (const int status = CheckTargetFile(out))
      return status;
    return ConnectionEmpty(connection, out);
  }
  CString program, moduleName;
  if (!ProgramOf(module, program, moduleName))
    return 2;
  if (const int status = CheckTargetFile(out))
    return status;
  CWnd host;
  if (!host.CreateEx(0, "STATIC", "brevanix", WS_POPUP, 0, 0, 800, 600, 0, 0)) {
    std::fprintf(stderr, "brevanix: kein Host-Fenster\n");
    return 2;
  }
  CWnd* dialog = nullptr;
  {
    CallDocument call("CreateInputDlg", true);
    call.Add(HOST_TYPE_WND, &host);
    dialog = reinterpret_cast<CWnd*>(static_cast<std::intptr_t>(Call(call)));
  }
  if (!dialog) {
    host.DestroyWindow();
    return 1;
  }
  auto createEmpty = [dialog] {
    CallDocument call("CreateEmptyDoc", true);
    call.Add(HOST_TYPE_WND, dialog);
    return static_cast<int>(Call(call));
  };
  // The dialog is given a new position of the module first, as the host opens the module's
  // dialog, so that the empty position is one of the module's roof type, set up as it needs.
  auto showDocument = [dialog](int h) {
    CallDocument call("SetData", true);
    call.Add(HOST_TYPE_WND, dialog);
    call.Add(HOST_TYPE_INT, static_cast<long long>(h));
    Call(call);
  };
  int hDoc = 0;
  if (const int hModule = TRELM_CreateDoc("")) {
    const int root = TRELM_GetRootElement(hModule);
    TRELM_SetString(root, "progname", program);
    TRELM_SetString(root, "modulename", moduleName);
    showDocument(hModule);
    hDoc = createEmpty();
    showDocument(0);  // the dialog lets go of the module's position before it is closed
    TRELM_CloseDoc(hModule);
  }
  const long long result = hDoc ? Export(hDoc, program, moduleName, out) : 0;
  if (hDoc)
    TRELM_CloseDoc(hDoc);
  dialog->DestroyWindow();
  delete dialog;
  host.DestroyWindow();
  return result ? 0 : 1;
}

// ---- the roof modules' descriptors (pi/*.pi in the installation root): names and versions

struct ModuleInfo
{
  std::string program, module, name, version;
};

fs::path InstallRoot()
{
  std::error_code ec;
  const fs::path program = fs::read_symlink("/proc/self/exe", ec);
  return ec ? fs::path("..") : program.parent_path().parent_path();
}

std::vector<ModuleInfo> Modules()
{
  std::vector<fs::path> files;
  std::error_code ec;
  for (const auto& e : fs::directory_iterator(InstallRoot() / "pi", ec))
    if (e.path().extension() == ".pi")
      files.push_back(e.path());
  std::sort(files.begin(), files.end());
  std::vector<ModuleInfo> modules;
  for (const fs::path& f : files) {
    const int hDoc = TRELM_OpenDoc(f.c_str());
    if (const int root = TRELM_GetRootElement(hDoc))
      modules.push_back({TRELM_GetString(root, "shortProgName"), TRELM_GetString(root, "shortModuleName"),
                         TRELM_GetString(root, "moduleName"), TRELM_GetString(root, "progVersion")});
    if (hDoc)
      TRELM_CloseDoc(hDoc);
  }
  return modules;
}

// "DOZA H3 Sparrendach": the program code and module key with the module's name.
std::string ModuleLine(const std::string& program, const std::string& module, const std::vector<ModuleInfo>& known)
{
  std::string line = program + " " + module;
  for (const ModuleInfo& m : known)
    if (m.program == program && m.module == module && !m.name.empty())
      line += " " + m.name;
  return line;
}

int Version()
{
  std::printf("brevanix %s\n", kVersion);
  for (const ModuleInfo& m : Modules())
    std::printf("%s %s\n", ModuleLine(m.program, m.module, {m}).c_str(), m.version.c_str());
  return 0;
}

int Usage(bool bAsked)
{
  std::fprintf(bAsked ? stdout : stderr, "%s\n", kUsage);
  return bAsked ? 0 : 2;
}

}  // namespace

int main(int argc, char** argv)
{
  PlausiAnswer answer;
  std::vector<std::string> args;
  for (int i = 1; i < argc; ++i) {
    const std::string a = argv[i];
    if (a == "--verbose")
      g_bVerbose = true;
    else if (a == "--warnungen=stop")
      answer.bStopOnWarnings = true;
    else if (a == "--ueberschreiben")
      g_bOverwrite = true;
    else if (a == "-h" || a == "--help")
      return Usage(true);
    else if (a == "--version")
      return Version();
    else if (a.rfind("-", 0) == 0 && a.size() > 1) {
      std::fprintf(stderr, "brevanix: unbekannte Option %s\n", a.c_str());
      return Usage(false);
    } else
      args.push_back(a);
  }
  if (args.empty()) {
    std::fprintf(stderr, "brevanix: kein Befehl\n");
    return Usage(false);
  }
  const std::string& command = args[0];
  const std::size_t count = command == "targets"                              ? 1
                            : (command == "silentcalc" || command == "check") ? 2
                            : command == "empty"                              ? 3
                            : command == "export"                             ? 4
                                                                              : 0;
  if (count == 0) {
    std::fprintf(stderr, "brevanix: unbekannter Befehl %s\n", command.c_str());
    return Usage(false);
  }
  if (args.size() != count) {
    // what the command takes, as the usage names it
    static const char* const kArguments[] = {"", "keine Argumente", "POS.vkx", "MODUL OUT.vkx",
                                             "SRC.vkx MODUL OUT.vkx"};
    std::fprintf(stderr, "brevanix: %s erwartet %s\n", command.c_str(), kArguments[count]);
    return Usage(false);
  }
  // drawing diagnostics (a primitive a sketch could not draw) only when asked for: the message
  // that names the cause of a refusal comes first
  ShowMessageLogDiagnostics(g_bVerbose ? 1 : 0);

  HMODULE library = ::LoadLibraryA(HOST_INTERFACE_LIBRARY);
  g_hLibrary = library;
  g_pInterface = library ? reinterpret_cast<TYPE_INTERFACEFUNC>(::GetProcAddress(library, HOST_INTERFACE_PROC)) : nullptr;
  if (!g_pInterface) {
    std::fprintf(stderr, "brevanix: Morvane.dll oder interfaceFunc nicht gefunden\n");
    return 2;
  }
  {
    CallDocument call("RegisterShowRtfTip", true);
    call.Add(HOST_TYPE_SHOWRTFTIP, static_cast<long long>(reinterpret_cast<std::intptr_t>(&ShowTip)));
    Call(call);
  }

  int status = 2;
  if (command == "silentcalc")
    status = SilentCalc(args[1], answer, true);
  else if (command == "check")
    status = Check(args[1]);
  else if (command == "empty")
    status = Empty(args[1], args[2]);
  else if (command == "export")
    status = ExportCommand(args[1], args[2], args[3]);
  else if (command == "targets") {
    const std::vector<ModuleInfo> known = Modules();
    for (const ExportToStruct& t : Targets())
      std::printf("%s\n", ModuleLine(static_cast<LPCTSTR>(t.strProgName), static_cast<LPCTSTR>(t.strModuleName), known).c_str());
    status = 0;
  }
  std::fflush(stdout);
  // The library stays loaded until the process ends: its windows and objects are gone by now,
  // and its global objects go with the process.
  return status;
}
