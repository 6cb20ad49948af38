// The temporary folder and the current folder.
#include "winapi_layer.h"
#include <windows.h>

#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <cstring>
#include <string>

namespace
{
// Windows for the folder queries: the length without the terminator when it fits, else the size
// needed including the terminator, with the buffer left alone.
DWORD CopyFolder(const std::string& text, LPSTR buffer, DWORD size)
{
  if (!buffer || text.size() >= size)
    return static_cast<DWORD>(text.size() + 1);
  std::memcpy(buffer, text.c_str(), text.size() + 1);
  return static_cast<DWORD>(text.size());
}

DWORD ErrorFromErrno(int e)
{
  switch (e)
  {
  case ENOENT: return ERROR_FILE_NOT_FOUND;
  case ENOTDIR: return ERROR_PATH_NOT_FOUND;
  case EACCES:
  case EPERM: return ERROR_ACCESS_DENIED;
  default: return ERROR_PATH_NOT_FOUND;
  }
}
}

extern "C" UINT WINAPI GetTempPathA(UINT size, LPSTR buffer)
{
  const char* tmp = std::getenv("TMPDIR");
  std::string path = tmp && *tmp ? tmp : "/tmp";
  if (path.back() != '/')
    path += '/';
  return CopyFolder(path, buffer, size);
}

extern "C" UINT WINAPI GetCurrentDirectoryA(UINT size, LPSTR buffer)
{
  char cwd[PATH_MAX];
  if (!::getcwd(cwd, sizeof cwd))
  {
    SetLastError(ErrorFromErrno(errno));
    return 0;
  }
  return CopyFolder(cwd, buffer, size);
}

extern "C" BOOL WINAPI SetCurrentDirectoryA(LPCSTR path)
{
  if (!path || !*path)
  {
    SetLastError(ERROR_INVALID_PARAMETER);
    return FALSE;
  }
  if (::chdir(path) != 0)
  {
    SetLastError(ErrorFromErrno(errno));
    return FALSE;
  }
  return TRUE;
}
