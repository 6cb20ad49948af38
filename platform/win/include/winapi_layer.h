// Declarations of the Windows API subset this system's layer implements beyond libEMF's own
// declarations, and the few layer services without a Windows name (the message log, the
// developer switch, the message-box answerer for tests).
#pragma once

#include <windows.h>

// Message-box styles and answers that libEMF's winuser.h lacks.
#ifndef MB_CANCELTRYCONTINUE
#define MB_CANCELTRYCONTINUE 0x00000006
#endif
#ifndef IDTRYAGAIN
#define IDTRYAGAIN 10
#endif
#ifndef IDCONTINUE
#define IDCONTINUE 11
#endif

#ifdef __cplusplus
extern "C" {
#endif

// The message log: what a screen would have shown (message boxes, load failures, reasons
// why a document did not open) goes here, one entry per call, to stderr: "[source] text",
// the text as given (line breaks included).
void WriteMessageLog(const char* source, const char* text);

// A diagnostic of the message log (a primitive a sketch could not draw, and the like): kept with
// the other entries, on stderr only while ShowMessageLogDiagnostics is on (off at the start; a
// host's verbose mode turns it on), so that it never buries the message that names the cause.
// ShowMessageLogDiagnostics returns the setting it replaces.
void WriteMessageLogDiagnostic(const char* source, const char* text);
int ShowMessageLogDiagnostics(int show);

// True when the environment variable OSTRELUSER holds the developer value "developer".
int OstrelDeveloperMode(void);

// The calling thread's last error (what windows.h maps GetLastError/SetLastError to).
DWORD WINAPI OstrelGetLastError(void);
void WINAPI OstrelSetLastError(DWORD error);

// Library loading (LoadLibraryA, GetModuleHandleA, GetProcAddress, FreeLibrary,
// GetModuleFileNameA as declared in libEMF's winbase.h):
// - "Name.dll", "Name" and "libName.so" load libName.so from the installation's lib folder
//   (the folder that holds libwin.so), matching the file name without regard to case; a name
//   with '/' or '\' is a path, and "dir\Name.dll" loads dir/libName.so. A bare "*.so" name
//   that is not in the lib folder is looked up on the system's library path.
// - GetProcAddress finds only symbols defined in that very library file, never one of its
//   dependencies.
// - Ordinals: GetProcAddress(h, MAKEINTRESOURCEA(n)) looks up the exported C symbol
//   <BASENAME>_<n>, BASENAME being the library's base name in capitals: ordinal 1 of
//   libPloven.so is PLOVEN_1. Every layer that is called by ordinal exports its entry points
//   under these names.
// Failures return 0 with SetLastError: ERROR_MOD_NOT_FOUND for a library that is not there or
// does not load (with a line in the message log unless the error mode holds
// SEM_FAILCRITICALERRORS), ERROR_PROC_NOT_FOUND for a missing routine,
// ERROR_INVALID_HANDLE for a handle that is not (or no longer) a loaded library.

// MessageBoxA (winuser.h): no screen, so the caption and text go to the message log and the
// default button of the style is returned (unless a test installed an answerer).

// The answer a message box of this style gives when nobody chooses (MB_DEFBUTTONn of its
// buttons; the first button when n is beyond them).
int MessageBoxDefaultButton(UINT type);

// Debugger output: written to stderr in developer mode only.
// (OutputDebugStringA is declared in winbase.h.)

// Enhanced metafiles over libEMF. A metafile created without a file name is written to an
// anonymous temporary file. Closing or opening a metafile keeps its bytes with the handle, so
// GetEnhMetaFileBits (wingdi.h: null buffer → size; buffer too small → 0 and
// ERROR_INSUFFICIENT_BUFFER) and CopyEnhMetaFileA work on every handle made through these.
// Files that are not complete enhanced metafiles are refused (0, ERROR_INVALID_DATA).
HDC WINAPI OstrelCreateEnhMetaFileA(HDC reference, LPCSTR fileName, const RECT* frame,
                                    LPCSTR description);
HENHMETAFILE WINAPI OstrelCloseEnhMetaFile(HDC dc);
HENHMETAFILE WINAPI OstrelGetEnhMetaFileA(LPCSTR fileName);
BOOL WINAPI OstrelDeleteEnhMetaFile(HENHMETAFILE metafile);
// DeleteDC, which drops a metafile device context that was never closed without writing it.
BOOL WINAPI OstrelDeleteDC(HDC dc);

#ifdef __cplusplus
}

#include <functional>
#include <string>
#include <vector>

// The folder of the installation that holds libwin.so and the system's other libraries
// (absolute, without a trailing '/').
std::string OstrelLibraryFolder();

// How often LoadLibraryA has succeeded for the library a name stands for, in this process (each
// call counts, also one that finds the library loaded already); 0 for a name that finds none.
int OstrelLoadLibraryCount(const char* name);

// Library handles by name for a library that loads others by name and keeps them: the first
// Get of a name loads it (names match without regard to case), later ones give the same
// handle; a library that does not load gives 0 and the next Get tries again. quiet loads
// without the loader's message-log entry. Release, and the table's end, free every handle.
class OstrelLibraryTable
{
public:
  OstrelLibraryTable();
  ~OstrelLibraryTable();
  OstrelLibraryTable(const OstrelLibraryTable&) = delete;
  OstrelLibraryTable& operator=(const OstrelLibraryTable&) = delete;

  HMODULE Get(const char* name, bool quiet = false);
  void Release();

private:
  struct Entries;
  Entries* m_entries;
};

// The last entries written to the message log (the most recent 1000), oldest first, as
// "[source] text"; and a way to forget them.
std::vector<std::string> GetMessageLogLines();
void ClearMessageLog();

// A test's stand-in for the user in front of a message box: it sees text, caption and style
// and returns the button chosen. An empty function removes it. Returns the one it replaces.
using MessageBoxAnswerer = std::function<int(const char* text, const char* caption, unsigned type)>;
MessageBoxAnswerer SetMessageBoxAnswerer(MessageBoxAnswerer answerer);

// Records every message box shown while it lives and answers them: with the scripted answers
// in turn, then with the default button. Restores the previous answerer when it goes.
class MessageBoxRecorder
{
public:
  struct Call
  {
    std::string text;
    std::string caption;
    unsigned type;
    int answer;
  };

  explicit MessageBoxRecorder(std::vector<int> answers = {});
  ~MessageBoxRecorder();
  MessageBoxRecorder(const MessageBoxRecorder&) = delete;
  MessageBoxRecorder& operator=(const MessageBoxRecorder&) = delete;

  const std::vector<Call>& Calls() const { return m_calls; }
  std::vector<std::string> Texts() const;

private:
  std::vector<int> m_answers;
  std::size_t m_nextAnswer = 0;
  std::vector<Call> m_calls;
  MessageBoxAnswerer m_previous;
};
#endif
