/*
 * Sets up a run on a position document and keeps its names, folders, progress and debug streams
 * until the object ends. The constructor checks the document and the module, builds a command line
 * from both names, starts the report library with it, and then queries the keys and reads the
 * document root. Translation, data file paths and the dump later work from the fields filled
 * there. The object owns the files it opens; the destructor and RaiseError both close them through
 * CloseFiles.
 */
#include "C1Ostrel.h"

#include "C1Exception.h"
#include "KorvelApp.h"
#include "debug_streams.h"

#include <ploven.h>
#include <sarnik.h>
#include <trelm.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <thread>

namespace
{
// Program code, module name and the base name they share for their output texts. A pair that
// is not listed uses program code and module name side by side.
struct ModuleBaseRow
{
  // GetModuleBase compares upper-cased names with prog and module, so a row has to spell both in
  // capitals to match; base is returned as written.
  const char* prog;
  const char* module;
  const char* base;
};
// No module family shares its texts yet.
constexpr std::array<ModuleBaseRow, 0> kModuleBase{};

const char kRule[] = "---------------------------------------------------";  // 51 hyphens
}  // namespace

CString ReadKeyValue(const char* key)
{
  // Zeroed first, so a query that writes nothing yields an empty string.
  char buffer[1024] = {};
  PLOVEN_23(key, buffer, sizeof buffer);
  CString value(buffer);
  value.TrimRight(' ');
  return value;
}

void WaitMillis(int milliseconds)
{
  if (milliseconds > 0)
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

// The checks on document, module and name throw before PLOVEN_41 is called, so a bad argument does
// not start a run. If the constructor throws, the destructor does not run.
C1Ostrel::C1Ostrel(const char* sNameVersionsInfoDatei, const char* sNameRTFResDatei, int hDoc,
                   int bReport, int bProgress, int bDeleteResult)
{
  if (hDoc == 0)
    throw C1Exception("C1Ostrel::ctor()  hDoc =null", "debug");

  // Marks the document form: the progress methods work from here on, while OpenIn, ReadIn and
  // ReadOptionen throw.
  m_bBrevanix = 1;
  m_hDoc = hDoc;
  m_sNameVersionsInfoDatei = sNameVersionsInfoDatei;
  m_sNameRTFResDatei = sNameRTFResDatei;
  m_bProgressLib = bProgress != 0;

  m_hDLL = KorvelModuleHandle();
  if (!m_hDLL)
    throw C1Exception("C1Ostrel::ctor()  m_hDLL =null", "debug");
  // One byte longer than the size passed below, so the text still ends in a zero when a long path
  // is cut at 256.
  char path[257] = {};
  GetModuleFileNameA(m_hDLL, path, 256);
  CString full(path);
  // ReverseFind gives -1 for a separator that does not occur, so the larger result is the last
  // separator of either kind. For "C:\lib/a.dll" the positions are 2 and 6, and Mid(7) gives
  // "a.dll"; with no separator Mid(0) keeps the whole text.
  const int slash = std::max(full.ReverseFind('\\'), full.ReverseFind('/'));
  m_DLLName = full.Mid(slash + 1);
  if (m_DLLName.IsEmpty())
    throw C1Exception("C1Ostrel::ctor()  m_DLLName =null", "debug");

  const CString posName(TRELM_GetCompleteFileName(m_hDoc));
  if (posName.IsEmpty())
    throw C1Exception("C1Ostrel::ctor()  PosName ist leer");
  // The name goes into a quoted command line: a quote in it would cut the name and let the
  // rest be read as options of the run.
  if (posName.Find('"') >= 0)
    throw C1Exception("C1Ostrel::ctor()  PosName enthält ein Anführungszeichen");

  CString commandLine = "\"" + m_DLLName + "\" \"" + posName + "\"";
  if (IsDebugUser())
    commandLine += " /noform";
  int started = 0;
  // An exception counts as a failed start, so both kinds of failure end in the same message.
  try {
    started = PLOVEN_41(commandLine);
  } catch (...) {
    started = 0;
  }
  if (!started)
    RaiseError("Fehler bei velk-init()");

  // The keys describe the run just started, so this has to follow PLOVEN_41.
  ReadKeys(true);

  const TRELM_HANDLE root = TRELM_GetRootElement(m_hDoc);
  m_sProgName = TRELM_GetString(root, "progname");
  m_sProgName.Trim();
  m_sModuleName = TRELM_GetString(root, "modulename");
  m_sModuleName.Trim();
  m_LocFileName = GetModuleBase(m_sProgName, m_sModuleName);
  m_LocFileName.Trim();

  // A mode other than 0 makes IsInteractive return false.
  m_Quick.m_iQuickModus = 1;
  if (bReport == 0)
    m_Quick.m_bReportOff = 1;

  // Done last, so a run that fails to start leaves the old result in the document.
  if (bDeleteResult)
    DeleteResult();
}

// The two forms ask for partly different keys. Only the document form fills m_sFileF, and it puts
// "gets/" before ProgramDataDir.
void C1Ostrel::ReadKeys(bool bDocumentForm)
{
  m_sAuftrag = ReadKeyValue("Projekt");
  m_sProg = ReadKeyValue("Prog/dp");
  m_sFile = ReadKeyValue("File/fe");
  if (bDocumentForm)
    m_sFileF = ReadKeyValue("File/f");
  m_sFiledpf = ReadKeyValue("File/dpf");
  if (bDocumentForm) {
    m_sFiledpfe = ReadKeyValue("File/dpfe");
  } else {
    // the batch form's answer carries one character too many at its end
    char buffer[1024] = {};
    // Read without ReadKeyValue because the surplus character must go before the blanks do. If it
    // were a blank itself, as in "out ", trimming first would leave "out" and the deletion would
    // then cut it to "ou".
    PLOVEN_23("File/dpfe", buffer, sizeof buffer);
    m_sFiledpfe = buffer;
    if (!m_sFiledpfe.IsEmpty())
      m_sFiledpfe.Delete(m_sFiledpfe.GetLength() - 1);
    m_sFiledpfe.TrimRight(' ');
  }
  m_sPnam = ReadKeyValue("Velk-Name/");
  m_sTitel = ReadKeyValue("Velk-Titel/");
  m_sPver = ReadKeyValue("Velk-Version/");
  m_sPfadOstrel = ReadKeyValue("Common");
  m_sProgramDataDir = ReadKeyValue(bDocumentForm ? "gets/ProgramDataDir" : "ProgramDataDir");
}

C1Ostrel::~C1Ostrel()
{
  if (m_bProgressLib)
    PLOVEN_25(0, 0, "e");
  CloseFiles();
}

// The fallback is joined before the names are upper-cased, so it keeps their spelling: "Ab" and
// "c" give "Abc". While kModuleBase is empty, this is the result for every pair.
CString C1Ostrel::GetModuleBase(const char* progName, const char* moduleName)
{
  CString prog(progName);
  CString module(moduleName);
  CString base = prog + module;
  prog.MakeUpper();
  module.MakeUpper();
  for (const ModuleBaseRow& row : kModuleBase) {
    if (prog == row.prog && module == row.module)
      return CString(row.base);
  }
  return base;
}

// False means the batch form; in the document form the result is true even when the report library
// shows no progress.
bool C1Ostrel::SetProgressText(const char* text)
{
  if (!m_bBrevanix)
    return false;  // the batch form's window is not built
  if (m_bProgressLib) {
    const CString line = CString("1 ") + text;
    PLOVEN_25(0, 0, line);
    PLOVEN_25(0, 0, "2 ");
  }
  return true;
}

bool C1Ostrel::SetProgress(int position)
{
  if (!m_bBrevanix)
    return false;
  // A given position cannot move the display back. From 40, a call with 30 stays at 40, 60 goes to
  // 60, and 0 steps to 41. Anything beyond 100 starts again at 1, so a step on from 100 gives 1.
  int next = position > 0 ? std::max(position, m_iProgress) : m_iProgress + 1;
  if (next > 100)
    next = 1;
  m_iProgress = next;
  if (m_bProgressLib)
    PLOVEN_25(m_iProgress, 100, "p");
  return true;
}

// Closes the files itself because the constructors call it too, and a constructor that throws gets
// no destructor call.
void C1Ostrel::RaiseError(const char* message)
{
  CloseFiles();
  throw C1Exception(message);
}

// Each of the three closers does nothing on a null pointer and resets its own, so calling this
// again, as the destructor does after RaiseError, is harmless.
void C1Ostrel::CloseFiles()
{
  CloseIn();
  CloseDebugFile();
  CloseDebugFile2();
}

// Needs m_LocFileName, which the document constructor sets: with "AB" the text is looked up in
// "Statik_o_AB". Each lookup also goes to the debugger output with its result.
CString C1Ostrel::SARNIK_TranslateX(const char* text) const
{
  const CString library = "Statik_o_" + m_LocFileName;
  const CString result = SARNIK_Translate("Ostrel Ausgabe", library, "rtf", text);
  CString line;
  line.Format("C1Ostrel::SARNIK_TranslateX  string=%s, m_LocFileName=%s, resultstring=%s", text,
              m_LocFileName, result);
  OutputDebugStringA(line);
  return result;
}

// Static, so it works without a run context. bInput has to switch the library prefix and the
// context name together.
CString C1Ostrel::TranslateCtx(const char* module, const char* text, bool bInput)
{
  const CString library = CString(bInput ? "Statik_i_" : "Statik_o_") + module;
  return CString(
      SARNIK_Translate(bInput ? "Ostrel Eingabe" : "Ostrel Ausgabe", library, "rtf", text));
}

// Outside developer mode there is no stream: every writer asks for one first, so the listings
// (some megabytes of formatted numbers a roof) are never formatted only to be thrown away.
FILE* C1Ostrel::OpenDebugFile(const char* name)
{
  // An earlier stream is closed even if no new one is opened, so the object holds at most one
  // stream here.
  CloseDebugFile();
  if (!IsDebugUser())
    return nullptr;
  const CString file = (name && *name) ? CString(name) : CString("X.X");
  m_pDebug = std::fopen(file, "w");
  if (m_pDebug)
    std::fputs("X.X-Datei", m_pDebug);
  return m_pDebug;
}

FILE* C1Ostrel::OpenDebugFile2(const char* name)
{
  CloseDebugFile2();
  if (!IsDebugUser())
    return nullptr;
  const CString file = (name && *name) ? CString(name) : CString("x.y");
  m_pDebug2 = std::fopen(file, "w");
  return m_pDebug2;
}

// A published stream that is closed is unpublished too, so that no writer uses it afterwards.
void C1Ostrel::CloseDebugFile()
{
  if (!m_pDebug)
    return;
  // g_pDebug may point to some other stream, which must stay published.
  if (g_pDebug == m_pDebug)
    g_pDebug = nullptr;
  std::fclose(m_pDebug);
  m_pDebug = nullptr;
}

void C1Ostrel::CloseDebugFile2()
{
  if (!m_pDebug2)
    return;
  if (g_pDebug2 == m_pDebug2)
    g_pDebug2 = nullptr;
  std::fclose(m_pDebug2);
  m_pDebug2 = nullptr;
}

void C1Ostrel::CloseIn()
{
  if (!m_pIn)
    return;
  std::fclose(m_pIn);
  m_pIn = nullptr;
}

int C1Ostrel::Dump(const char* caption)
{
  OutputDebugStringA("Dump_Start");
  FILE* f = m_pDebug;
  if (!f)
    return 1;
  std::fprintf(f, "\n");
  std::fprintf(f, "%s \n", kRule);
  std::fprintf(f, "C1Ostrel - Dump \n");
  std::fprintf(f, "%s \n", caption ? caption : "");
  std::fprintf(f, "Auftrag:               %s \n", static_cast<const char*>(m_sAuftrag));
  std::fprintf(f, "Prog:                  %s \n", static_cast<const char*>(m_sProg));
  std::fprintf(f, "PfadOstrel:               %s \n", static_cast<const char*>(m_sPfadOstrel));
  std::fprintf(f, "File:                  %s \n", static_cast<const char*>(m_sFile));
  std::fprintf(f, "Filedpf:               %s \n", static_cast<const char*>(m_sFiledpf));
  std::fprintf(f, "Filedpfe:              %s \n", static_cast<const char*>(m_sFiledpfe));
  std::fprintf(f, "Pver:                  %s \n", static_cast<const char*>(m_sPver));
  std::fprintf(f, "Pnam:                  %s \n", static_cast<const char*>(m_sPnam));
  std::fprintf(f, "NameRTFResDatei      : %s \n", static_cast<const char*>(m_sNameRTFResDatei));
  std::fprintf(f, "NameVersionsInfoDatei: %s \n",
               static_cast<const char*>(m_sNameVersionsInfoDatei));
  // The options are queried afresh, as the document form does not store them. The temporary string
  // lives until fprintf returns, so its pointer stays valid for the call.
  std::fprintf(f, "Parameter            : %s \n",
               static_cast<const char*>(ReadKeyValue("Optionen")));
  std::fprintf(f, "\n");
  std::fprintf(f, "QuickModus           : %d \n", m_Quick.m_iQuickModus);
  std::fprintf(f, "Quick.iAnz           : %d \n", m_Quick.iAnz);
  std::fprintf(f, "Quick.Position       : %s \n", static_cast<const char*>(m_Quick.Position));
  std::fprintf(f, "Quick.Auftrag        : %s \n", static_cast<const char*>(m_Quick.Auftrag));
  std::fprintf(f, "Quick.DateiShortText : %s \n",
               static_cast<const char*>(m_Quick.DateiShortText));
  for (int i = 1; i <= 31; ++i)
    std::fprintf(f, "Datei, ToDo : %s  %s \n", static_cast<const char*>(m_Quick.F[i]),
                 static_cast<const char*>(m_Quick.O[i]));
  std::fprintf(f, "%s \n", kRule);
  return 1;
}

void C1Ostrel::DeleteResult()
{
  const TRELM_HANDLE root = TRELM_GetRootElement(m_hDoc);
  const TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
  // Handles of 0 or below count as not found, so a document without a result is left as it is.
  if (result > 0)
    TRELM_DeleteElement(result);
}

CString C1Ostrel::DataFilePath(const char* fileName) const
{
  // A folder of fewer than two characters counts as not set and gives an empty path. Otherwise
  // exactly one separator is added where none is present: "/d" and "/d/" both lead to
  // "/d/Bst.ostrel".
  if (m_sPfadOstrel.GetLength() < 2)
    return CString();
  const char last = m_sPfadOstrel[m_sPfadOstrel.GetLength() - 1];
  if (last == '\\' || last == '/')
    return m_sPfadOstrel + fileName;
  return m_sPfadOstrel + "/" + fileName;
}

CString C1Ostrel::GetBstPath() const
{
  return DataFilePath("Bst.ostrel");
}

CString C1Ostrel::GetMaterialPath() const
{
  return DataFilePath("Material.ostrel");
}

// Hands over the raw answer, without the trimming of ReadKeyValue. The result is 1 whatever
// PLOVEN_23 returns.
int C1Ostrel::QueryKey(const char* key, char* buffer, int size) const
{
  PLOVEN_23(key, buffer, size);
  return 1;
}
