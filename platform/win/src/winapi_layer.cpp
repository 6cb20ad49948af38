/*
 * Keeps the message log and the last error code of each thread. Both write functions end in Log,
 * which stores every line and differs only in whether it also prints to stderr. One mutex guards
 * the stored lines and the diagnostics switch, while the error code is thread-local and needs no
 * lock.
 */
#include "winapi_layer.h"
#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>

namespace
{
constexpr std::size_t kKeptLogLines = 1000;

std::mutex g_logMutex;
std::deque<std::string> g_logLines;
bool g_bShowDiagnostics = false;

void Log(const char* source, const char* text, bool bPrint)
{
  // Built before the lock is taken; null counts as empty, so two nulls give "[] ".
  std::string line = "[";
  line += source ? source : "";
  line += "] ";
  line += text ? text : "";
  std::lock_guard<std::mutex> lock(g_logMutex);
  if (bPrint || g_bShowDiagnostics)
    std::fprintf(stderr, "%s\n", line.c_str());
  // Moving empties the line's claim to its text, so printing has to come first. Entry 1001 pushes
  // out the oldest.
  g_logLines.push_back(std::move(line));
  if (g_logLines.size() > kKeptLogLines)
    g_logLines.pop_front();
}

thread_local DWORD t_lastError = 0;
}

extern "C" void WriteMessageLog(const char* source, const char* text)
{
  Log(source, text, true);
}

extern "C" void WriteMessageLogDiagnostic(const char* source, const char* text)
{
  Log(source, text, false);
}

extern "C" int ShowMessageLogDiagnostics(int show)
{
  std::lock_guard<std::mutex> lock(g_logMutex);
  const bool before = g_bShowDiagnostics;
  g_bShowDiagnostics = show != 0;
  return before ? 1 : 0;
}

std::vector<std::string> GetMessageLogLines()
{
  std::lock_guard<std::mutex> lock(g_logMutex);
  return {g_logLines.begin(), g_logLines.end()};
}

void ClearMessageLog()
{
  std::lock_guard<std::mutex> lock(g_logMutex);
  g_logLines.clear();
}

extern "C" int OstrelDeveloperMode(void)
{
  const char* v = std::getenv("OSTRELUSER");
  return v && std::strcmp(v, "developer") == 0;
}

extern "C" DWORD WINAPI OstrelGetLastError(void)
{
  return t_lastError;
}

extern "C" void WINAPI OstrelSetLastError(DWORD error)
{
  t_lastError = error;
}

// The plain Win32 names as well, for code that reaches them without this system's windows.h.
#undef GetLastError
#undef SetLastError

// Shares its variable with OstrelGetLastError, so a code set under either name is read under both.
extern "C" DWORD WINAPI GetLastError(void)
{
  return t_lastError;
}

extern "C" void WINAPI SetLastError(DWORD error)
{
  t_lastError = error;
}

extern "C" VOID WINAPI OutputDebugStringA(LPCSTR text)
{
  if (!text || !OstrelDeveloperMode())
    return;
  // No newline is added, unlike in the log; the caller's text brings its own.
  std::fputs(text, stderr);
  std::fflush(stderr);
}
