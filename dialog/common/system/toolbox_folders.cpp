/*
 * Finds the program's folders from two sources: the path of the running executable, cut once for
 * the program folder and twice for the install root, and the system's shell, temporary and current
 * folders. DataFolderBelow joins the two, taking a sub-folder of a shell folder if it exists and
 * else the install root. Nothing is cached, so a folder created later is found by the next call.
 */
#include "toolbox_folders.h"
#include "toolbox_utilities.h"

#include <windows.h>

#include <sys/stat.h>

namespace
{

// A text of one character is left alone, so the root "/" does not become empty.
CString WithoutTrailingSeparator(CString s)
{
  if (s.GetLength() > 1 && (s[s.GetLength() - 1] == '\\' || s[s.GetLength() - 1] == '/'))
    s = s.Left(s.GetLength() - 1);
  return s;
}

bool FolderExists(const CString& folder)
{
  CString p = folder;
  p.Replace('\\', '/');
  struct stat st;
  return !p.IsEmpty() && ::stat(p, &st) == 0 && S_ISDIR(st.st_mode);
}

CString ShellFolder(int csidl)
{
  char path[MAX_PATH] = "";
  if (SHGetFolderPathA(0, csidl, 0, SHGFP_TYPE_CURRENT, path) != S_OK)
    return CString();
  return WithoutTrailingSeparator(path);
}

// The shell folder followed by the sub-folder when that text is long enough to be a real folder
// and the result exists; else the install root.
CString DataFolderBelow(int csidl, LPCTSTR subFolder)
{
  const CString base = ShellFolder(csidl);
  // An empty base, the result of a failed lookup, would otherwise turn "/ostrel" into a folder
  // directly below the root.
  if (base.GetLength() > 4)
  {
    const CString folder = base + subFolder;
    if (FolderExists(folder))
      return folder;
  }
  return GetInstallRootDir();
}

CString ProgramPath()
{
  char path[4096] = "";
  const DWORD n = GetModuleFileNameA(0, path, sizeof path);
  // A length equal to the buffer size means the path was cut off, so it counts as unknown.
  return n > 0 && n < sizeof path ? CString(path) : CString();
}
}

CString ProgramDirOf(const CString& programPath)
{
  const int cut = FindLastPathSeparator(programPath);
  return cut < 0 ? CString() : programPath.Left(cut);
}

// Cuts twice: "/opt/ostrel/bin/brevanix" becomes "/opt/ostrel/bin", then "/opt/ostrel".
// "/bin/brevanix" ends up empty.
CString InstallRootOf(const CString& programPath)
{
  const CString programDir = ProgramDirOf(programPath);
  const int cut = FindLastPathSeparator(programDir);
  return cut < 0 ? CString() : programDir.Left(cut);
}

CString GetInstallRootDir()
{
  return InstallRootOf(ProgramPath());
}

CString GetProgramDir()
{
  return ProgramDirOf(ProgramPath());
}

CString GetCommonDataDir()
{
  return DataFolderBelow(CSIDL_COMMON_APPDATA, "/ostrel");
}

CString GetLocalAppDataDir()
{
  return DataFolderBelow(CSIDL_APPDATA, "/local/ostrel");
}

CString GetTraveskDataDir()
{
  return DataFolderBelow(CSIDL_COMMON_APPDATA, "/Dremlin/Travesk");
}

CString GetCommonAppDataDir()
{
  return ShellFolder(CSIDL_COMMON_APPDATA);
}

CString GetAppDataDir()
{
  return ShellFolder(CSIDL_APPDATA);
}

CString GetCommonDocumentsDir()
{
  return ShellFolder(CSIDL_COMMON_DOCUMENTS);
}

CString GetProgramFilesX86Dir()
{
  return ShellFolder(CSIDL_PROGRAM_FILESX86);
}

CString GetTempDir()
{
  char path[4096] = "";
  const UINT n = GetTempPathA(sizeof path, path);
  // When the buffer is too small the call returns the size it needs, so large values are failures
  // just like 0.
  if (n == 0 || n >= sizeof path)
  {
    MessageBoxA(0, "GetTempPath() failed!", AfxGetAppName(), MB_OK);
    return CString();
  }
  return WithoutTrailingSeparator(path);
}

CString GetWorkingDir()
{
  char path[4096] = "";
  const UINT n = GetCurrentDirectoryA(sizeof path, path);
  if (n == 0 || n >= sizeof path)
    return "/"; // this machine's root stands in for the system drive
  return WithoutTrailingSeparator(path);
}

CString GetCurrentDir()
{
  return GetWorkingDir();
}

BOOL RestoreCurrentDirectory(LPCTSTR folder)
{
  return SetCurrentDirectoryA(folder);
}
