// Started programs: process creation from an argument vector (posix_spawn), waiting, exit codes,
// and the system texts of the layer's error codes.
#include "winsys_layer.h"

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <mutex>
#include <string>
#include <vector>

extern char** environ;

namespace
{
// One started program as its handle sees it. Once ended is set, the system may give the pid to
// another program, so PollEnded answers from this record instead of asking waitpid again.
struct Process
{
  pid_t pid = 0;
  bool ended = false;
  DWORD exitCode = 0;
  bool exitCodeFixed = false; // set by TerminateProcess
};

// Guards the three variables below. WaitForSingleObject lets it go while it blocks or sleeps, so
// other calls can go on meanwhile.
std::mutex g_mutex;
std::map<HANDLE, Process> g_processes;
std::vector<pid_t> g_detached; // closed handles of programs still running
// Counts up with each start, so a closed handle is not soon given to another program and a stale
// one fails the lookup.
HANDLE g_nextHandle = 0x50000001u;

// A normal exit gives its own status, 0 to 255. Death by a signal gives 128 plus the signal
// number, as shells report it: SIGTERM (15) becomes 143.
DWORD ExitCodeOf(int status)
{
  if (WIFEXITED(status))
    return static_cast<DWORD>(WEXITSTATUS(status));
  if (WIFSIGNALED(status))
    return static_cast<DWORD>(128 + WTERMSIG(status));
  return 0;
}

// Caller holds g_mutex.
void RecordEnd(Process& p, int status, bool known)
{
  p.ended = true;
  if (!p.exitCodeFixed)
    p.exitCode = known ? ExitCodeOf(status) : 0;
}

// Caller holds g_mutex. Reaps closed programs that have ended meanwhile.
void SweepDetached()
{
  // A running child makes waitpid return 0 and keeps its entry. ECHILD means that nothing is left
  // to reap, so that entry goes too; without this reaping, ended programs would stay behind as
  // zombies.
  for (auto it = g_detached.begin(); it != g_detached.end();)
  {
    int status = 0;
    const pid_t r = ::waitpid(*it, &status, WNOHANG);
    if (r == *it || (r < 0 && errno == ECHILD))
      it = g_detached.erase(it);
    else
      ++it;
  }
}

// Caller holds g_mutex. True when the process has ended (reaping it without blocking).
bool PollEnded(Process& p)
{
  if (p.ended)
    return true;
  int status = 0;
  pid_t r;
  do
    r = ::waitpid(p.pid, &status, WNOHANG);
  while (r < 0 && errno == EINTR);
  if (r == p.pid)
    RecordEnd(p, status, true);
  else if (r < 0) // not our child any more (SIGCHLD ignored by the host): it is gone
    RecordEnd(p, 0, false);
  return p.ended;
}

// The caller holds g_mutex for as long as it uses the pointer, because CloseHandle erases the
// entry it points to.
Process* Find(HANDLE h)
{
  auto it = g_processes.find(h);
  return it == g_processes.end() ? nullptr : &it->second;
}

// The length must exceed 4, so a name that is just ".exe" is not cut down to an empty one.
bool EndsWithExe(const std::string& s)
{
  return s.size() > 4 && ::strcasecmp(s.c_str() + s.size() - 4, ".exe") == 0;
}

std::string ProgramFolder()
{
  char buf[PATH_MAX];
  const DWORD n = GetModuleFileNameA(0, buf, sizeof buf);
  if (n == 0 || n >= sizeof buf)
    return {};
  const std::string path(buf, n);
  const std::size_t slash = path.rfind('/');
  return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

// 0 when the file is an executable program; else the Windows error.
DWORD CheckProgram(const std::string& path)
{
  struct stat st;
  // ENOTDIR means that a part of the path before the last is a file, not a folder, hence the
  // different error.
  if (::stat(path.c_str(), &st) != 0)
    return errno == ENOTDIR ? ERROR_PATH_NOT_FOUND : ERROR_FILE_NOT_FOUND;
  // Folders usually carry the execute bit as well, so access alone would let them pass.
  if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0)
    return ERROR_ACCESS_DENIED;
  return 0;
}

// The file to run for argv[0], or the Windows error.
DWORD ResolveProgram(const char* name, std::string& resolved)
{
  std::string s = name;
  for (char& c : s)
    if (c == '\\')
      c = '/';
  if (s.find('/') != std::string::npos)
  {
    DWORD err = CheckProgram(s);
    // "/bin/sh.exe" is tried again as "/bin/sh" when it does not exist. After ERROR_ACCESS_DENIED
    // there is no second try: the file exists under its full name, and that error tells the caller
    // more.
    if (err != 0 && err != ERROR_ACCESS_DENIED && EndsWithExe(s))
    {
      const std::string bare = s.substr(0, s.size() - 4);
      if (CheckProgram(bare) == 0)
        err = 0, s = bare;
    }
    resolved = s;
    return err;
  }
  std::vector<std::string> folders;
  const std::string own = ProgramFolder();
  if (!own.empty())
    folders.push_back(own);
  // Empty PATH entries would mean the current folder; the search leaves it out, as a name typed
  // into a document must not run whatever lies in the folder the user happens to be in.
  const char* path = std::getenv("PATH");
  std::string all = path && *path ? path : "/usr/local/bin:/usr/bin:/bin";
  std::size_t start = 0;
  // "/a::/b" yields "/a" (start 0), nothing for the empty entry at 3, and "/b" (start 4); start
  // then becomes 7, past the size of 6, which ends the loop.
  while (start <= all.size())
  {
    std::size_t colon = all.find(':', start);
    if (colon == std::string::npos)
      colon = all.size();
    if (colon > start)
      folders.push_back(all.substr(start, colon - start));
    start = colon + 1;
  }
  DWORD firstError = ERROR_FILE_NOT_FOUND;
  for (const std::string& folder : folders)
  {
    // Both spellings are tried in one folder before the next, so the order of folders outranks the
    // spelling.
    for (int bare = 0; bare < 2; ++bare)
    {
      if (bare && !EndsWithExe(s))
        break;
      const std::string candidate = folder + "/" + (bare ? s.substr(0, s.size() - 4) : s);
      const DWORD err = CheckProgram(candidate);
      if (err == 0)
      {
        resolved = candidate;
        return 0;
      }
      // A match that may not be run does not stop the search, but if nothing better turns up its
      // error replaces "not found".
      if (err == ERROR_ACCESS_DENIED)
        firstError = err;
    }
  }
  return firstError;
}

// Takes the error number posix_spawn returns. ENOEXEC shows up only here, since CheckProgram looks
// at permissions and not at contents; ENOENT can still occur for a script whose interpreter is
// missing.
DWORD ErrorFromSpawn(int e)
{
  switch (e)
  {
  case ENOENT: return ERROR_FILE_NOT_FOUND;
  case ENOTDIR: return ERROR_PATH_NOT_FOUND;
  case EACCES:
  case EPERM: return ERROR_ACCESS_DENIED;
  case ENOEXEC: return ERROR_BAD_EXE_FORMAT;
  case ENOMEM:
  case EAGAIN: return ERROR_NOT_ENOUGH_MEMORY;
  case E2BIG: return ERROR_INVALID_PARAMETER;
  default: return ERROR_GEN_FAILURE;
  }
}

struct SystemText
{
  DWORD code;
  const char* text;
};

// FormatMessageA searches this table from the top; a code without a row makes it fail with
// ERROR_MR_MID_NOT_FOUND.
const SystemText kSystemTexts[] = {
    {ERROR_SUCCESS, "The operation completed successfully."},
    {ERROR_INVALID_FUNCTION, "The function is not valid here."},
    {ERROR_FILE_NOT_FOUND, "The file was not found."},
    {ERROR_PATH_NOT_FOUND, "The path was not found."},
    {ERROR_ACCESS_DENIED, "Access denied."},
    {ERROR_INVALID_HANDLE, "The handle is not valid."},
    {ERROR_NOT_ENOUGH_MEMORY, "There is not enough memory to complete the operation."},
    {ERROR_NO_MORE_FILES, "There are no more files."},
    {ERROR_GEN_FAILURE, "The program could not be started."},
    {ERROR_SHARING_VIOLATION, "The file is in use by another process."},
    {ERROR_NOT_SUPPORTED, "The request is not supported."},
    {ERROR_FILE_EXISTS, "The file exists."},
    {ERROR_INVALID_PARAMETER, "A parameter is not valid."},
    {ERROR_INSUFFICIENT_BUFFER, "The buffer is too small."},
    {ERROR_MOD_NOT_FOUND, "The library was not found."},
    {ERROR_PROC_NOT_FOUND, "The routine was not found."},
    {ERROR_ALREADY_EXISTS, "The file already exists."},
    {ERROR_BAD_EXE_FORMAT, "The file is not a program this system can run."},
    {ERROR_DIRECTORY, "The name is not a folder."},
};
}

extern "C" BOOL WINAPI OstrelCreateProcessA(const char* const* argv, LPPROCESS_INFORMATION info)
{
  if (!argv || !argv[0] || !*argv[0] || !info)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  std::string program;
  if (DWORD err = ResolveProgram(argv[0], program))
  {
    SetLastError(err);
    return FALSE;
  }
  std::vector<std::string> args;
  // The program sees its resolved path as argv[0], not the name the caller gave.
  args.push_back(program);
  for (const char* const* p = argv + 1; *p; ++p)
    args.emplace_back(*p);
  // These pointers lead into the strings of args, so args must stay unchanged and alive until
  // posix_spawn has returned.
  std::vector<char*> vec;
  for (std::string& a : args)
    vec.push_back(a.data());
  vec.push_back(nullptr);

  posix_spawn_file_actions_t actions;
  posix_spawnattr_t attr;
  ::posix_spawn_file_actions_init(&actions);
  ::posix_spawn_file_actions_addclosefrom_np(&actions, 3); // no inherited handles
  ::posix_spawnattr_init(&attr);
  // Blocked and ignored signals survive the start of a new program. An empty mask and default
  // actions keep the host's settings from making the child deaf to SIGTERM, for example.
  sigset_t none, reset;
  sigemptyset(&none);
  sigemptyset(&reset);
  for (int sig : {SIGPIPE, SIGCHLD, SIGINT, SIGQUIT, SIGTERM, SIGHUP})
    sigaddset(&reset, sig);
  ::posix_spawnattr_setsigmask(&attr, &none);
  ::posix_spawnattr_setsigdefault(&attr, &reset);
  ::posix_spawnattr_setflags(&attr, POSIX_SPAWN_SETSIGMASK | POSIX_SPAWN_SETSIGDEF);

  pid_t pid = 0;
  const int rc = ::posix_spawn(&pid, program.c_str(), &actions, &attr, vec.data(), environ);
  ::posix_spawnattr_destroy(&attr);
  ::posix_spawn_file_actions_destroy(&actions);
  if (rc != 0)
  {
    SetLastError(ErrorFromSpawn(rc));
    return FALSE;
  }

  std::lock_guard<std::mutex> lock(g_mutex);
  SweepDetached();
  const HANDLE h = g_nextHandle++;
  Process p;
  p.pid = pid;
  g_processes[h] = p;
  info->hProcess = h;
  // There is no thread handle to close. The process id serves as thread id too, as it does for a
  // main thread on Linux.
  info->hThread = 0;
  info->dwProcessId = static_cast<DWORD>(pid);
  info->dwThreadId = static_cast<DWORD>(pid);
  return TRUE;
}

extern "C" DWORD WINAPI WaitForSingleObject(HANDLE handle, DWORD milliseconds)
{
  struct timespec start;
  ::clock_gettime(CLOCK_MONOTONIC, &start);
  // The pid is copied so that the lock is not held during the wait.
  pid_t pid;
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    Process* p = Find(handle);
    if (!p)
    {
      SetLastError(ERROR_INVALID_HANDLE);
      return WAIT_FAILED;
    }
    if (PollEnded(*p))
      return WAIT_OBJECT_0;
    pid = p->pid;
  }
  for (;;)
  {
    int status = 0;
    const pid_t r = ::waitpid(pid, &status, milliseconds == INFINITE ? 0 : WNOHANG);
    if (r < 0 && errno == EINTR)
      continue;
    // A result of pid means the program was reaped here, and -1 that it is no longer there to be
    // waited for. Another call may have recorded the end or closed the handle by now, so the
    // record is looked up again and an existing result is kept.
    if (r != 0)
    {
      std::lock_guard<std::mutex> lock(g_mutex);
      if (Process* p = Find(handle); p && !p->ended)
        RecordEnd(*p, status, r == pid);
      return WAIT_OBJECT_0;
    }
    struct timespec now;
    ::clock_gettime(CLOCK_MONOTONIC, &now);
    // The nanosecond part may be negative: from 1.999 s to 2.001 s gives 1000 - 998 = 2 ms.
    const long long elapsed = (now.tv_sec - start.tv_sec) * 1000LL + (now.tv_nsec - start.tv_nsec) / 1000000LL;
    if (elapsed >= static_cast<long long>(milliseconds))
      return WAIT_TIMEOUT;
    const long long left = static_cast<long long>(milliseconds) - elapsed;
    // Polls at least every 2 ms or so, and sleeps no longer than the time left. A timeout of 0
    // never gets here, as the check above ends it after one look.
    Sleep(static_cast<DWORD>(left < 2 ? left : 2));
  }
}

extern "C" BOOL WINAPI GetExitCodeProcess(HANDLE process, LPDWORD exitCode)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  Process* p = Find(process);
  if (!p || !exitCode)
  {
    SetLastError(p ? ERROR_INVALID_PARAMETER : ERROR_INVALID_HANDLE);
    return FALSE;
  }
  *exitCode = PollEnded(*p) ? p->exitCode : STILL_ACTIVE;
  return TRUE;
}

extern "C" BOOL WINAPI TerminateProcess(HANDLE process, DWORD exitCode)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  Process* p = Find(process);
  if (!p)
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  if (PollEnded(*p))
  {
    SetLastError(ERROR_ACCESS_DENIED); // as Windows answers for a program that has ended
    return FALSE;
  }
  ::kill(p->pid, SIGKILL);
  // SIGKILL cannot be caught or ignored, so a blocking wait is enough. It also reaps the child
  // before the record is marked as ended.
  int status = 0;
  pid_t r;
  do
    r = ::waitpid(p->pid, &status, 0);
  while (r < 0 && errno == EINTR);
  // The caller's code stands in place of the 137 (128 + 9) that the signal would give.
  p->exitCode = exitCode;
  p->exitCodeFixed = true;
  p->ended = true;
  return TRUE;
}

extern "C" BOOL WINAPI OstrelRequestProcessEnd(HANDLE process)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  Process* p = Find(process);
  if (!p)
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // SIGTERM can be handled or ignored by the program, so TRUE does not mean that it has ended;
  // callers wait on the handle to learn that. An already ended program also gives TRUE.
  if (!PollEnded(*p))
    ::kill(p->pid, SIGTERM);
  return TRUE;
}

extern "C" BOOL WINAPI CloseHandle(HANDLE handle)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_processes.find(handle);
  if (it == g_processes.end())
  {
    SetLastError(ERROR_INVALID_HANDLE);
    return FALSE;
  }
  // Closing a handle does not end the program. Its pid moves to g_detached so that a later sweep
  // can reap it.
  if (!PollEnded(it->second))
    g_detached.push_back(it->second.pid);
  g_processes.erase(it);
  SweepDetached();
  return TRUE;
}

extern "C" DWORD WINAPI FormatMessageA(DWORD flags, LPCVOID source, DWORD messageId, DWORD languageId,
                                       LPSTR buffer, DWORD size, va_list* arguments)
{
  (void)source;
  (void)languageId;
  (void)arguments;
  if (!(flags & FORMAT_MESSAGE_FROM_SYSTEM) || (flags & FORMAT_MESSAGE_ALLOCATE_BUFFER) || !buffer)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return 0;
  }
  for (const SystemText& t : kSystemTexts)
  {
    if (t.code != messageId)
      continue;
    const std::size_t n = std::strlen(t.text);
    // The terminator needs room too: "Access denied." has 14 characters and needs a size of at
    // least 15.
    if (n >= size)
    {
      SetLastError(ERROR_INSUFFICIENT_BUFFER);
      return 0;
    }
    std::memcpy(buffer, t.text, n + 1);
    return static_cast<DWORD>(n);
  }
  SetLastError(ERROR_MR_MID_NOT_FOUND);
  return 0;
}
