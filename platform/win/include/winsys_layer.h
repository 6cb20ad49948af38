// System services of the Windows API subset: system time and sleeping, started programs,
// file search and attributes, drives and volumes, shell folders and opening files with the shell.
#pragma once

#include <windows.h>

#ifndef INVALID_FILE_ATTRIBUTES
#define INVALID_FILE_ATTRIBUTES ((DWORD)-1)
#endif
#ifndef FILE_ATTRIBUTE_REPARSE_POINT
#define FILE_ATTRIBUTE_REPARSE_POINT 0x00000400
#endif

#ifndef E_FAIL
#define E_FAIL       ((HRESULT)0x80004005L)
#define E_INVALIDARG ((HRESULT)0x80070057L)
#endif

// Shell folders (SHGetFolderPathA). CSIDL_FLAG_CREATE creates the folder when it is missing.
#ifndef CSIDL_PERSONAL
#define CSIDL_PERSONAL          0x0005
#define CSIDL_APPDATA           0x001a
#define CSIDL_LOCAL_APPDATA     0x001c
#define CSIDL_WINDOWS           0x0024
#define CSIDL_PROGRAM_FILES     0x0026
#define CSIDL_PROGRAM_FILESX86  0x002a
#define CSIDL_COMMON_APPDATA    0x0023
#define CSIDL_COMMON_DOCUMENTS  0x002e
#define CSIDL_FLAG_CREATE       0x8000
#define SHGFP_TYPE_CURRENT      0
#endif

// Results of ShellExecuteA: above 32 on success.
#ifndef SE_ERR_NOASSOC
#define SE_ERR_FNF       2
#define SE_ERR_NOASSOC   31
#endif

#ifdef __cplusplus
extern "C" {
#endif

// ---- Time ------------------------------------------------------------------------------------
// GetSystemTime (UTC) and GetLocalTime fill SYSTEMTIME from one reading of the real-time clock;
// Sleep and GetTickCount as declared in libEMF's winbase.h.
DWORD WINAPI GetTickCount(void);

// ---- Started programs ------------------------------------------------------------------------
// Starts a program from an argument vector (argv[0] the program, null-terminated), never through
// a shell, so no name or path in the vector can change what is run. The program is a path when
// argv[0] holds '/' or '\', else it is looked for in the program folder (the running program's
// own) and then along PATH; "name.exe" that is not there is tried as "name". The child gets the
// caller's environment and current folder and no open files beyond stdin, stdout and stderr.
// On success info->hProcess is a process handle (for WaitForSingleObject, GetExitCodeProcess,
// TerminateProcess, CloseHandle), dwProcessId and dwThreadId the process id, hThread 0.
// On failure FALSE with SetLastError: ERROR_FILE_NOT_FOUND (no such program),
// ERROR_ACCESS_DENIED (not executable), ERROR_BAD_EXE_FORMAT, ERROR_INVALID_PARAMETER.
BOOL WINAPI OstrelCreateProcessA(const char* const* argv, LPPROCESS_INFORMATION info);

// Asks a started program to end, as a close request to its windows would (SIGTERM).
BOOL WINAPI OstrelRequestProcessEnd(HANDLE process);

// WaitForSingleObject on a process handle: WAIT_OBJECT_0 once it has ended, WAIT_TIMEOUT, or
// WAIT_FAILED for a handle that is not a process. GetExitCodeProcess gives STILL_ACTIVE while it
// runs, then its exit status (128 + the signal number when a signal ended it).
// TerminateProcess ends it at once (SIGKILL) and records the exit code given. CloseHandle
// releases the handle; a program still running goes on and is reaped when it ends.
// (Declared in libEMF's winbase.h.)

// FormatMessageA (winbase.h) knows FORMAT_MESSAGE_FROM_SYSTEM with the Windows error codes this
// layer sets, into the caller's buffer; other sources fail with ERROR_INVALID_PARAMETER.

// ---- Files -----------------------------------------------------------------------------------
// FindFirstFileA/FindNextFileA/FindClose: the entries of one folder whose names match a pattern
// with '*' and '?' (without regard to case; "*.*" matches every name), "." and ".." included as
// Windows lists them, sorted by name. GetFileAttributesA of a path. Attribute words: a folder is
// FILE_ATTRIBUTE_DIRECTORY (plus FILE_ATTRIBUTE_REPARSE_POINT when it is a link); a file is
// FILE_ATTRIBUTE_READONLY when its owner may not write it, FILE_ATTRIBUTE_HIDDEN when its name
// begins with a dot, FILE_ATTRIBUTE_REPARSE_POINT when it is a link, else FILE_ATTRIBUTE_NORMAL.
// Times are FILETIMEs (100 ns since 1601, UTC). (Declared in libEMF's winbase.h.)
BOOL WINAPI FindClose(HANDLE find);

// ---- Drives and volumes ----------------------------------------------------------------------
// This machine has no drive letters: its one root is "/", and any existing folder may be asked
// about its file system. A text "x:" or "x:\" names no drive here (DRIVE_NO_ROOT_DIR, failure).
// GetLogicalDrives answers 0. GetDriveTypeA gives DRIVE_FIXED, DRIVE_REMOTE (network file
// systems), DRIVE_RAMDISK (memory file systems), DRIVE_CDROM, or DRIVE_NO_ROOT_DIR.
// GetDiskFreeSpaceA/ExA and GetVolumeInformationA answer from statvfs; volumes have no label
// here (an empty name). SetErrorMode keeps and returns the mode; there are no system boxes.
// (Declared in libEMF's winbase.h.) GetErrorMode answers the mode kept; with
// SEM_FAILCRITICALERRORS set, LoadLibraryA reports a library that does not load only through
// its result and the last error, as the loader shows no error then.
UINT WINAPI GetErrorMode(void);

// ---- Shell -----------------------------------------------------------------------------------
// Shell folders of this machine: CSIDL_APPDATA $XDG_CONFIG_HOME (else ~/.config),
// CSIDL_LOCAL_APPDATA $XDG_DATA_HOME (else ~/.local/share), CSIDL_COMMON_APPDATA the first
// folder of $XDG_DATA_DIRS (else /usr/local/share), CSIDL_PERSONAL the user's documents folder
// ($XDG_DOCUMENTS_DIR, else ~/Documents), CSIDL_PROGRAM_FILES(X86) /opt, CSIDL_WINDOWS the
// program folder (where ini files live). CSIDL_COMMON_DOCUMENTS has no counterpart (E_FAIL).
// The path is written without a trailing '/' into a buffer of MAX_PATH (260) bytes; S_OK,
// E_FAIL, or E_INVALIDARG for an unknown folder.
HRESULT WINAPI SHGetFolderPathA(HWND owner, int folder, HANDLE token, DWORD flags, LPSTR path);
BOOL WINAPI SHGetSpecialFolderPathA(HWND owner, LPSTR path, int folder, BOOL create);

// Opens a file (or an address) with the program this machine associates with it. Every request
// goes to one launcher: a test's (SetShellLauncher), else xdg-open when it is installed (started
// with an argument vector, not waited for), else a line in the message log. Returns a value
// above 32 when the request was handed on, SE_ERR_FNF for a missing file, SE_ERR_NOASSOC when
// nothing can open it.
HINSTANCE WINAPI ShellExecuteA(HWND owner, LPCSTR verb, LPCSTR file, LPCSTR parameters,
                               LPCSTR directory, INT show);

#ifdef __cplusplus
}

#include <functional>
#include <string>
#include <vector>

// A stand-in for the shell's launcher; it sees each request and returns ShellExecuteA's result.
// An empty function restores the machine's launcher. Returns the one it replaces.
struct ShellRequest
{
  std::string verb;
  std::string file;        // as given ('\' kept)
  std::string parameters;
  std::string directory;
  int show;
};
using ShellLauncher = std::function<int(const ShellRequest& request)>;
ShellLauncher SetShellLauncher(ShellLauncher launcher);

// Records every shell request while it lives and answers it as handed on (42); restores the
// previous launcher when it goes.
class ShellRequestRecorder
{
public:
  ShellRequestRecorder();
  ~ShellRequestRecorder();
  ShellRequestRecorder(const ShellRequestRecorder&) = delete;
  ShellRequestRecorder& operator=(const ShellRequestRecorder&) = delete;

  const std::vector<ShellRequest>& Requests() const { return m_requests; }

private:
  std::vector<ShellRequest> m_requests;
  ShellLauncher m_previous;
};
#endif
