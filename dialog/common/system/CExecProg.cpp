#include "CExecProg.h"

#include <windows.h>

#include <cstdio>
#include <string>
#include <vector>

namespace
{
constexpr DWORD kPollInterval = 250;   // ms between looks at a program that is being watched
constexpr DWORD kEndGrace = 2000;      // ms a program has to end after a close request

void CopyArguments(std::initializer_list<CString> from, CStringArray& to)
{
  for (const CString& s : from)
    to.Add(s);
}

void ShowStartError()
{
  const DWORD err = GetLastError();
  if (err == 0)
    return;
  char text[512] = "";
  if (!FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, NULL, err,
                      MAKELANGID(LANG_NEUTRAL, SUBLANG_DEFAULT), text, sizeof text, NULL))
    std::snprintf(text, sizeof text, "Error %u", static_cast<unsigned>(err));
  MessageBoxA(0, text, "Error", MB_OK | MB_ICONINFORMATION);
}

// Creates the program's process; false with the system's error code left for GetLastError.
bool Create(const CStringArray& arguments, PROCESS_INFORMATION& pi)
{
  std::vector<const char*> argv;
  for (INT_PTR i = 0; i < arguments.GetSize(); ++i)
    argv.push_back(arguments[i]);
  argv.push_back(nullptr);
  pi = PROCESS_INFORMATION{};
  SetLastError(0);
  return OstrelCreateProcessA(argv.data(), &pi);
}

// Waits for the process to end; its exit code, the handle closed.
int WaitAndClose(HANDLE h)
{
  WaitForSingleObject(h, INFINITE);
  DWORD code = 0;
  GetExitCodeProcess(h, &code);
  CloseHandle(h);
  return static_cast<int>(code);
}

// Starts the program; its process handle and id, or 0 after the message box.
HANDLE Start(const CStringArray& arguments, DWORD* pThreadId = nullptr)
{
  PROCESS_INFORMATION pi;
  if (!Create(arguments, pi))
  {
    ShowStartError();
    return 0;
  }
  if (pThreadId)
    *pThreadId = pi.dwThreadId;
  return pi.hProcess;
}
}

int StartProgram(const CStringArray& arguments, int nShow)
{
  (void)nShow;
  const HANDLE h = Start(arguments);
  if (!h)
    return 0;
  CloseHandle(h); // not waited for; the process layer reaps it when it ends
  return 1;
}

int StartProgram(std::initializer_list<CString> arguments, int nShow)
{
  CStringArray a;
  CopyArguments(arguments, a);
  return StartProgram(a, nShow);
}

int RunProgramAndWait(const CStringArray& arguments, int nShow)
{
  (void)nShow;
  const HANDLE h = Start(arguments);
  return h ? WaitAndClose(h) : 0;
}

bool TryRunProgramAndWait(const CStringArray& arguments, DWORD& nError, int& nExitCode)
{
  nError = 0;
  nExitCode = 0;
  PROCESS_INFORMATION pi;
  if (!Create(arguments, pi))
  {
    nError = GetLastError() ? GetLastError() : static_cast<DWORD>(ERROR_FILE_NOT_FOUND);
    return false;
  }
  nExitCode = WaitAndClose(pi.hProcess);
  return true;
}

int RunProgramAndWait(std::initializer_list<CString> arguments, int nShow)
{
  CStringArray a;
  CopyArguments(arguments, a);
  return RunProgramAndWait(a, nShow);
}

CExecProg::CExecProg(const CStringArray& arguments, BOOL bWaitForEnd, UINT nWaitSlice)
    : m_bWaitForEnd(bWaitForEnd), m_nWaitSlice(nWaitSlice), m_dwThreadId(0), m_hProcess(0)
{
  m_arguments.Copy(arguments);
}

CExecProg::CExecProg(std::initializer_list<CString> arguments, BOOL bWaitForEnd, UINT nWaitSlice)
    : m_bWaitForEnd(bWaitForEnd), m_nWaitSlice(nWaitSlice), m_dwThreadId(0), m_hProcess(0)
{
  CopyArguments(arguments, m_arguments);
}

CExecProg::~CExecProg()
{
  if (!m_hProcess)
    return;
  if (!m_bWaitForEnd && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT)
  {
    // The counterpart of a close request to the program's windows; one that ignores it is ended.
    OstrelRequestProcessEnd(m_hProcess);
    if (WaitForSingleObject(m_hProcess, kEndGrace) == WAIT_TIMEOUT)
      TerminateProcess(m_hProcess, 1);
  }
  CloseHandle(m_hProcess);
}

int CExecProg::Run()
{
  if (m_hProcess)
    return 0; // one program per object
  m_hProcess = Start(m_arguments, &m_dwThreadId);
  if (!m_hProcess)
    return 0;
  for (;;)
  {
    const bool bEnded = WaitForSingleObject(m_hProcess, 1) != WAIT_TIMEOUT;
    Sleep(kPollInterval);
    // Without a screen a program shows no window; its running stands for the main window.
    if (bEnded || IsWindowOpen())
      break;
  }
  if (m_bWaitForEnd)
  {
    const DWORD slice = m_nWaitSlice ? m_nWaitSlice : 1;
    while (WaitForSingleObject(m_hProcess, slice) == WAIT_TIMEOUT)
      OnWait();
    OnEnd();
  }
  return 1;
}

void CExecProg::OnWait()
{
}

void CExecProg::OnEnd()
{
}

int CExecProg::GetWindows(CArray<HWND, HWND>& windows) const
{
  windows.RemoveAll();
  windows.Append(m_windowsFound);
  return static_cast<int>(windows.GetSize());
}

BOOL CExecProg::IsWindowOpen() const
{
  return m_hProcess && WaitForSingleObject(m_hProcess, 0) == WAIT_TIMEOUT;
}

int CallDocumentRoutine(LPCTSTR pszLibrary, LPCTSTR pszRoutine, int hDocument)
{
  const HMODULE h = LoadLibraryA(pszLibrary);
  if (!h)
    return 0;
  typedef int (*DocumentRoutine)(int hDocument, int nReserved);
  const DocumentRoutine routine = reinterpret_cast<DocumentRoutine>(GetProcAddress(h, pszRoutine));
  if (!routine)
    return 0;
  routine(hDocument, 0);
  return 1;
}

int OpenProfileDatabase(int hDocument)
{
  return CallDocumentRoutine("Nolberg.dll", "Nolberg", hDocument);
}
