// Started programs: starting a program of the suite or of the system and going on, waiting for
// its end, or watching it until it runs (CExecProg); and the call of the profile-data library.
// Programs are always started from an argument vector, never from a command line pasted
// together, so no blank or quote in a name or path can change what is run.
#pragma once

#include <afx.h>
#include <afxcoll.h>
#include <afxtempl.h>

#include <initializer_list>

// Starts the program (arguments[0]) and goes on; nonzero when it was started. The show state
// (1 normal, 0 hidden) has no meaning without a screen and is accepted as given. A program that
// cannot be started gives a message box "Error" with the system's text, then 0.
int StartProgram(const CStringArray& arguments, int nShow);
int StartProgram(std::initializer_list<CString> arguments, int nShow);

// Starts the program and waits without a time limit for its end; its exit code, 0 when it
// cannot be started (after the message box).
int RunProgramAndWait(const CStringArray& arguments, int nShow);
int RunProgramAndWait(std::initializer_list<CString> arguments, int nShow);
// The same without the message box, for a caller that names the program in its own message:
// false with the system's error code (ERROR_FILE_NOT_FOUND for a program that is not there) when
// it cannot be started; else true with the program's exit code.
bool TryRunProgramAndWait(const CStringArray& arguments, DWORD& nError, int& nExitCode);

// Watches a started program: Run returns once the program runs (the counterpart of its main
// window appearing) or has ended, polling every 250 ms; with "wait for the end" it then waits in
// slices, calling OnWait after each slice and OnEnd once at the end. An object that did not wait
// asks its program to end when it is destroyed, so ending the owner ends the program.
class CExecProg
{
public:
  CExecProg(const CStringArray& arguments, BOOL bWaitForEnd, UINT nWaitSlice);
  CExecProg(std::initializer_list<CString> arguments, BOOL bWaitForEnd, UINT nWaitSlice);
  virtual ~CExecProg();
  CExecProg(const CExecProg&) = delete;
  CExecProg& operator=(const CExecProg&) = delete;

  // 1 when the program was started and runs or has ended, 0 when it cannot be started.
  virtual int Run();
  virtual void OnWait();
  virtual void OnEnd();

  // The program's windows seen so far (none without a screen) and whether one is open: here,
  // whether the program still runs.
  int GetWindows(CArray<HWND, HWND>& windows) const;
  BOOL IsWindowOpen() const;

  // The id of the program's main thread, which is its process id here; 0 before Run.
  DWORD GetThreadId() const { return m_dwThreadId; }

protected:
  CStringArray m_arguments;
  BOOL m_bWaitForEnd;
  UINT m_nWaitSlice;                // ms
  CArray<HWND, HWND> m_windowsFound;
  DWORD m_dwThreadId;
  HANDLE m_hProcess;                // 0 when no program is watched
};

// Loads the profile-data library "Nolberg" and calls its routine "Nolberg" with the document
// handle and 0; 1 when it was called, 0 when the library or the routine is missing. The library
// stays loaded.
int OpenProfileDatabase(int hDocument);

// The same for any library and routine of that form (library name as LoadLibraryA takes it).
int CallDocumentRoutine(LPCTSTR pszLibrary, LPCTSTR pszRoutine, int hDocument);
