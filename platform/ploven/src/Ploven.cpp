// The exports of the report generator, bound by ordinal: one open report, the run named by the
// command line, and the key-value settings. No exception leaves an export.
#include "ploven.h"

#include "CPlovenRun.h"
#include "CPlovenSettings.h"
#include "CRtfPicture.h"
#include "CRtfReport.h"
#include "rtf_text.h"

#include "winapi_layer.h"

#include <cctype>
#include <dlfcn.h>
#include <fstream>
#include <iterator>
#include <memory>
#include <mutex>
#include <string>
#include <sys/stat.h>
#include <vector>

namespace {

// Shared by the exports, which hold the mutex while they use it. level counts the opens not yet
// closed and is 0 while report is null.
struct PlovenState {
  std::mutex mutex;
  CPlovenRun run;
  std::string outputFile;  // ordinal 26
  std::unique_ptr<CRtfReport> report;
  int level = 0;
};

PlovenState& State()
{
  // Built on the first call rather than at library load; the language makes this initialisation
  // run once even when threads race for it.
  static PlovenState state;
  return state;
}

void Log(const std::string& text) { WriteMessageLog("Ploven", text.c_str()); }

// The installation's folders: lib/ holds this library; the shipped data lies in the root above it.
std::string LibFolder()
{
  // dladdr finds the library that contains the address of PLOVEN_1, so the folder follows the
  // installation and not the working directory. The result ends in a slash.
  Dl_info info{};
  if (dladdr(reinterpret_cast<void*>(&PLOVEN_1), &info) == 0 || !info.dli_fname) return std::string();
  std::string path = info.dli_fname;
  const auto slash = path.rfind('/');
  return slash == std::string::npos ? std::string("./") : path.substr(0, slash + 1);
}

// Strips the last folder from LibFolder: "/opt/x/lib/" loses its slash, then "lib", leaving
// "/opt/x/". A library path without a parent folder, such as "./", gives an empty string.
std::string DataFolder()
{
  std::string lib = LibFolder();
  if (lib.size() < 2) return std::string();
  lib.pop_back();
  const auto slash = lib.rfind('/');
  return slash == std::string::npos ? std::string() : lib.substr(0, slash + 1);
}

bool FileExists(const std::string& path)
{
  struct stat st{};
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A picture or RTF file named by a caller: as given, else with the separators mended.
std::string FindInputFile(const char* name)
{
  if (!name || !*name) return std::string();
  // The name as given is tried first because a backslash is a legal character in a file name here.
  // An empty result means that neither form names a regular file.
  if (FileExists(name)) return name;
  const std::string normal = NormalisePath(name);
  return FileExists(normal) ? normal : std::string();
}

bool ReadWholeFile(const std::string& path, std::string& bytes)
{
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

// Copies value into the caller's buffer of size bytes, cut at a character boundary.
void CopyToBuffer(const std::string& value, char* buffer, int size)
{
  // A null buffer or a size of 0 leaves the caller's memory untouched, which allows a mere probe
  // for a key.
  if (!buffer || size <= 0) return;
  std::size_t n = value.size();
  if (n > static_cast<std::size_t>(size - 1)) {
    // size includes the closing zero. If the first byte left out is a UTF-8 continuation byte, the
    // cut moves back to the start of that character: "Mü" with size 3 starts at n = 2, inside the
    // ü, and ends as "M".
    n = static_cast<std::size_t>(size - 1);
    while (n > 0 && (static_cast<unsigned char>(value[n]) & 0xC0) == 0x80) --n;
  }
  value.copy(buffer, n);
  buffer[n] = '\0';
}

// Call with the mutex held. The pointer still belongs to the state and is valid only until the
// report is closed or discarded, so don't keep it past the lock.
CRtfReport* OpenReport(PlovenState& s, const char* operation)
{
  if (!s.report) {
    if (OstrelDeveloperMode()) Log(std::string(operation) + " ohne offenen Bericht");
    return nullptr;
  }
  return s.report.get();
}

bool LoadPicture(const char* file, CRtfPicture& picture)
{
  const std::string path = FindInputFile(file);
  if (path.empty()) {
    Log(std::string("Bilddatei nicht gefunden: ") + (file ? file : ""));
    return false;
  }
  std::string error;
  if (!picture.LoadFile(path, error)) {
    Log(error);
    return false;
  }
  return true;
}

// Runs an export's body and turns an exception into a log line and the result 0. A lock taken
// inside f is released by unwinding before the handler logs.
template <class F>
int Guarded(F f)
{
  try {
    return f();
  } catch (const std::exception& e) {
    Log(std::string("Fehler: ") + e.what());
  } catch (...) {
    Log("unbekannter Fehler");
  }
  return 0;
}

}  // namespace

// Opens a report or goes one level deeper into the open one. The path comes from file, else from
// the name set by PLOVEN_26, else from the run's default. Each successful call needs its own
// PLOVEN_2, unless PLOVEN_42 drops the report.
extern "C" int PLOVEN_1(const char* file, int append, int /*option*/, int firstPage, const char* block)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    const bool named = file && *file;
    std::string path = named ? NormalisePath(file) : s.outputFile;
    if (path.empty()) path = s.run.DefaultReportFile();
    if (s.report) {
      // An open without a name always means the current report, even if PLOVEN_26 has set another
      // output file since. A different path is refused and leaves the level alone.
      if (!named || path == s.report->Path()) {
        ++s.level;
        return 1;
      }
      Log("Bericht " + s.report->Path() + " ist noch offen; " + path + " wird nicht geöffnet");
      return 0;
    }
    if (path.empty()) {
      Log("Bericht ohne Dateinamen");
      return 0;
    }
    CRtfReport::Header header = CRtfReport::ParseHeaderBlock(block);
    const CPlovenSettings settings(CPlovenSettings::DefaultPath());
    // Reads the settings Customer0 to Customer4; a missing one is skipped, so the lines after it
    // move up.
    for (int i = 0; i < 5; ++i) {
      std::string line;
      if (settings.Get("Customer" + std::to_string(i), line)) header.customerLines.push_back(line);
    }
    auto report = std::make_unique<CRtfReport>(path, firstPage, std::move(header));
    std::string error;
    // Append mode with no file there yet simply starts a new report. If the old content can't be
    // taken over, the open fails here, before anything is written over it.
    if (append == 1 && FileExists(path)) {
      std::string existing;
      if (!ReadWholeFile(path, existing) || !report->TakeOver(existing, error)) {
        Log("Bericht " + path + " kann nicht fortgesetzt werden: " + error);
        return 0;
      }
    }
    if (!report->CanWrite(error)) {
      Log(error);
      return 0;
    }
    // The report enters the state only after every check has passed; the early returns above
    // destroy the local object and leave nothing open.
    s.report = std::move(report);
    s.level = 1;
    return 1;
  });
}

// Closes one level; the file is written when the last one closes. After two opens the level is 2:
// the first call lowers it to 1 and returns 1, the second writes. With nothing open the result is
// 0.
extern "C" int PLOVEN_2(int /*flag*/)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.report) return 0;
    if (--s.level > 0) return 1;
    std::string error;
    const bool ok = s.report->Write(error);
    if (!ok) Log(error);
    // The report is dropped even when writing failed, so a second call can't retry and the next
    // open starts afresh.
    s.report.reset();
    s.level = 0;
    return ok ? 1 : 0;
  });
}

extern "C" int PLOVEN_3(const char* rtf)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "RTF-Text");
    if (!r) return 0;
    r->Raw(rtf ? rtf : "");
    return 1;
  });
}

extern "C" int PLOVEN_6(HENHMETAFILE metafile, double widthCm, double heightCm)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Metafile");
    if (!r) return 0;
    if (!metafile) {
      Log("Metafile ohne Handle");
      return 0;
    }
    // The first call, without a buffer, only asks for the size; the second copies the bytes and
    // must deliver exactly that many. The handle is not released here and stays the caller's.
    const UINT size = GetEnhMetaFileBits(metafile, 0, nullptr);
    if (size == 0) {
      Log("Metafile ohne Inhalt");
      return 0;
    }
    std::string bytes(size, '\0');
    if (GetEnhMetaFileBits(metafile, size, reinterpret_cast<LPBYTE>(bytes.data())) != size) {
      Log("Metafile nicht lesbar");
      return 0;
    }
    CRtfPicture picture;
    std::string error;
    if (!picture.Load(std::move(bytes), error) || picture.GetKind() != CRtfPicture::Emf) {
      Log("Metafile: " + error);
      return 0;
    }
    r->PictureParagraph(picture, widthCm, heightCm);
    return 1;
  });
}

extern "C" int PLOVEN_7(int style, const char* text)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Absatz");
    if (!r) return 0;
    r->Paragraph(style, text ? text : "");
    return 1;
  });
}

extern "C" int PLOVEN_9(const char* file, int /*reserved*/, double widthCm, double heightCm)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Bild");
    if (!r) return 0;
    CRtfPicture picture;
    if (!LoadPicture(file, picture)) return 0;
    r->PictureParagraph(picture, widthCm, heightCm);
    return 1;
  });
}

extern "C" int PLOVEN_11(int n, const double* widthsCm)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Tabelle");
    if (!r) return 0;
    std::string error;
    if (!r->BeginTable(n, widthsCm, error)) {
      Log("Tabelle nicht angelegt: " + error);
      return 0;
    }
    return 1;
  });
}

extern "C" int PLOVEN_12(int style)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Zeilenstil");
    if (!r) return 0;
    r->SetRowStyle(style);
    return 1;
  });
}

extern "C" int PLOVEN_13(void)
{
  return 1;
}

extern "C" int PLOVEN_14(void)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    // Ending a table with no report open counts as success and, unlike the calls that add content,
    // logs nothing.
    if (s.report) s.report->EndTable();
    return 1;
  });
}

extern "C" int PLOVEN_17(const char* templ, double value)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Zahlenzelle");
    if (!r) return 0;
    r->NumberCell(templ ? templ : "", value);
    return 1;
  });
}

extern "C" int PLOVEN_18(const char* text)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Textzelle");
    if (!r) return 0;
    r->TextCell(text ? text : "");
    return 1;
  });
}

extern "C" int PLOVEN_19(const char* file, int /*reserved*/, double widthCm, double heightCm)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "Bildzelle");
    if (!r) return 0;
    CRtfPicture picture;
    // The result 0 still means that a cell was written, so the caller must not add a substitute or
    // the following cells shift by one column.
    if (!LoadPicture(file, picture)) {
      r->TextCell("");  // the row keeps its columns
      return 0;
    }
    r->PictureCell(picture, widthCm, heightCm);
    return 1;
  });
}

// Forgets the run and the output file name, but leaves an open report and its level as they are.
extern "C" int PLOVEN_22(void)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    s.run.Reset();
    s.outputFile.clear();
    return 1;
  });
}

// One entry for several kinds of key. The header table keys are matched first, since the general
// "sets/" and "gets/" branches would treat them as stored settings; a key with neither prefix is a
// question to the run. For "sets/" keys buffer is the input and size is ignored. An answer cut to
// fit still returns 1.
extern "C" int PLOVEN_23(const char* key, char* buffer, int size)
{
  return Guarded([&] {
    if (!key) return 0;
    const std::string k = key;
    const CPlovenSettings settings(CPlovenSettings::DefaultPath());
    // Only copies are folded to lower case: "Sets/Vorlage" matches "sets/", while the setting's
    // name passes on as "Vorlage".
    std::string head = k.substr(0, 5);
    for (char& c : head) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    std::string folded = k;
    for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    if (folded == "gets/headertables") {  // derived, never stored
      std::string tables;
      // A fresh object supplies the tables a new report starts with, not those of the report now
      // open, so no lock is needed.
      CRtfTables().AppendTables(tables);
      CopyToBuffer(tables, buffer, size);
      return 1;
    }
    if (folded == "sets/headertables") {
      PlovenState& s = State();
      std::lock_guard lock(s.mutex);
      CRtfReport* r = OpenReport(s, "Kopftabellen");
      if (!r) return 0;
      std::string error;
      if (!r->SetHeaderTables(buffer ? buffer : "", error)) {
        Log("Kopftabellen nicht übernommen: " + error);
        return 0;
      }
      return 1;
    }
    if (head == "sets/") {
      std::string error;
      if (!settings.Set(k.substr(5), buffer ? buffer : "", error)) {
        Log("Einstellung nicht gespeichert: " + error);
        return 0;
      }
      return 1;
    }
    std::string value;
    if (head == "gets/") {
      const std::string name = k.substr(5);
      // A stored value wins; the installation's data folder is the fallback for this single name.
      if (!settings.Get(name, value)) {
        std::string folded = name;
        for (char& c : folded) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        if (folded != "programdatadir") return 0;  // the caller's default stays
        value = DataFolder();
      }
      CopyToBuffer(value, buffer, size);
      return 1;
    }
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.run.Query(k, DataFolder(), LibFolder(), value)) return 0;
    CopyToBuffer(value, buffer, size);
    return 1;
  });
}

extern "C" int PLOVEN_25(int pos, int max, const char* text)
{
  return Guarded([&] {
    if (!OstrelDeveloperMode() || !text) return 1;
    const std::string t = text;
    // Handles three forms: "1 " plus a title, "e" for the end, and "p" with a position, where 40
    // and 100 give "Fortschritt: 40/100". Other texts are ignored and still return 1.
    if (t.size() >= 2 && t[0] == '1' && t[1] == ' ') Log("Fortschritt: " + t.substr(2));
    else if (t == "e") Log("Fortschritt: Ende");
    else if (t == "p" && max > 0) Log("Fortschritt: " + std::to_string(pos) + "/" + std::to_string(max));
    return 1;
  });
}

extern "C" int PLOVEN_26(const char* path)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    // Takes effect at the next PLOVEN_1 without a file name; null clears it, so that the run's
    // default applies again.
    s.outputFile = path ? NormalisePath(path) : std::string();
    return 1;
  });
}

extern "C" int PLOVEN_35(const char* file, const char* /*text*/, int /*a*/, int /*b*/)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    CRtfReport* r = OpenReport(s, "RTF-Datei einfügen");
    if (!r) return 0;
    const std::string path = FindInputFile(file);
    std::string text, error;
    if (path.empty() || !ReadWholeFile(path, text)) {
      Log(std::string("RTF-Datei nicht gefunden: ") + (file ? file : ""));
      return 0;
    }
    if (!r->InsertRtf(text, error)) {
      Log("RTF-Datei " + path + " nicht eingefügt: " + error);
      return 0;
    }
    return 1;
  });
}

extern "C" int PLOVEN_41(const char* commandLine)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    // Cleared before the command line is examined, so an output file set for an earlier run is
    // gone even when this start fails. PLOVEN_26 therefore has to come after this call.
    s.outputFile.clear();
    if (!commandLine || !s.run.Start(commandLine)) {
      Log(std::string("Befehlszeile ohne Dokument: ") + (commandLine ? commandLine : ""));
      return 0;
    }
    return 1;
  });
}

extern "C" int PLOVEN_42(void)
{
  return Guarded([&] {
    PlovenState& s = State();
    std::lock_guard lock(s.mutex);
    if (!s.report) return 0;
    // Dropped without Write, whatever the level; the PLOVEN_2 calls still due for it then return
    // 0.
    s.report.reset();
    s.level = 0;
    return 1;
  });
}

std::string PlovenLiteralText(std::string_view text)
{
  std::string out;
  // Only a starting size: escaping can make the text longer, and the string then grows.
  out.reserve(text.size());
  AppendRtfLiteral(out, text);
  return out;
}

bool PlovenSafeRtfFragment(std::string_view rtf) { return IsSafeRtfFragment(rtf); }
