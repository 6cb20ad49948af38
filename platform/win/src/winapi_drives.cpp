// Drives and volumes of this machine: no drive letters, one root "/", file systems by statvfs.
#include "winsys_layer.h"

#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <atomic>
#include <cctype>
#include <cstring>
#include <string>

namespace
{
// Only stored and handed back. The exchange in SetErrorMode reads the old mode and sets the new
// one in one step, so no concurrent change is lost.
std::atomic<UINT> g_errorMode{0};

// The folder a drive query names, or empty for a drive letter (which names nothing here).
std::string RootFolder(LPCSTR root)
{
  // A missing root stands for the current folder.
  if (!root || !*root)
    return ".";
  std::string s = root;
  for (char& c : s)
    if (c == '\\')
      c = '/';
  // "C:\data" gives an empty string, which IsFolder and Query turn into a failure. The cast is
  // needed because isalpha is undefined for negative char values.
  if (s.size() >= 2 && std::isalpha(static_cast<unsigned char>(s[0])) && s[1] == ':')
    return {};
  return s;
}

bool IsFolder(const std::string& path)
{
  struct stat st;
  return !path.empty() && ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

struct FileSystemKind
{
  unsigned long magic;
  UINT driveType;
  const char* name;
};

const FileSystemKind kKinds[] = {
    {0xEF53ul, DRIVE_FIXED, "ext4"},
    {0x58465342ul, DRIVE_FIXED, "xfs"},
    {0x9123683Eul, DRIVE_FIXED, "btrfs"},
    {0x794C7630ul, DRIVE_FIXED, "overlay"},
    {0x4d44ul, DRIVE_FIXED, "vfat"},
    {0x5346544Eul, DRIVE_FIXED, "ntfs"},
    {0x6969ul, DRIVE_REMOTE, "nfs"},
    {0x517Bul, DRIVE_REMOTE, "smb"},
    {0xFF534D42ul, DRIVE_REMOTE, "cifs"},
    {0xFE534D42ul, DRIVE_REMOTE, "smb2"},
    {0x01021997ul, DRIVE_REMOTE, "9p"},
    {0x73757245ul, DRIVE_REMOTE, "coda"},
    {0x5346414Ful, DRIVE_REMOTE, "afs"},
    {0x01021994ul, DRIVE_RAMDISK, "tmpfs"},
    {0x858458F6ul, DRIVE_RAMDISK, "ramfs"},
    {0x9660ul, DRIVE_CDROM, "iso9660"},
    {0x15013346ul, DRIVE_CDROM, "udf"},
};

// Null only if statfs fails; a file system not in the table counts as a fixed drive named
// "unknown". The entries are static, so the caller frees nothing.
const FileSystemKind* KindOf(const std::string& folder)
{
  struct statfs fs;
  if (::statfs(folder.c_str(), &fs) != 0)
    return nullptr;
  // f_type may be signed, and a value such as 0xFF534D42 would then be sign-extended and miss its
  // table entry without the mask.
  const unsigned long magic = static_cast<unsigned long>(fs.f_type) & 0xFFFFFFFFul;
  for (const FileSystemKind& k : kKinds)
    if (k.magic == magic)
      return &k;
  static const FileSystemKind other = {0, DRIVE_FIXED, "unknown"};
  return &other;
}

// Fills vfs only when it returns true; otherwise the last error tells a drive letter from a path
// that is no readable folder.
bool Query(LPCSTR root, struct statvfs& vfs)
{
  const std::string folder = RootFolder(root);
  if (folder.empty())
  {
    SetLastError(ERROR_INVALID_DRIVE);
    return false;
  }
  if (!IsFolder(folder) || ::statvfs(folder.c_str(), &vfs) != 0)
  {
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
  }
  return true;
}

// Saturates instead of wrapping, so a huge count does not show up as a small one.
DWORD Clamp(unsigned long long v)
{
  return v > 0xFFFFFFFFull ? 0xFFFFFFFFu : static_cast<DWORD>(v);
}
}

extern "C" UINT WINAPI SetErrorMode(UINT mode)
{
  return g_errorMode.exchange(mode);
}

extern "C" UINT WINAPI GetErrorMode(void)
{
  return g_errorMode.load();
}

extern "C" DWORD WINAPI GetLogicalDrives(void)
{
  // No bits set, as there are no drive letters.
  return 0;
}

extern "C" UINT WINAPI GetDriveTypeA(LPCSTR root)
{
  const std::string folder = RootFolder(root);
  // A drive letter ends here too, since its empty folder name is not a folder.
  if (!IsFolder(folder))
    return DRIVE_NO_ROOT_DIR;
  const FileSystemKind* k = KindOf(folder);
  return k ? k->driveType : DRIVE_UNKNOWN;
}

extern "C" BOOL WINAPI GetDiskFreeSpaceExA(LPCSTR root, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                                           PULARGE_INTEGER totalFree)
{
  struct statvfs vfs;
  if (!Query(root, vfs))
    return FALSE;
  // Block counts are in units of f_frsize; f_bsize stands in when that is zero.
  const unsigned long long unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  // f_bavail leaves out blocks reserved for privileged users, while f_bfree below includes them.
  // With a unit of 4096, 1000 available blocks give 4096000 bytes.
  if (freeToCaller)
    freeToCaller->QuadPart = unit * static_cast<unsigned long long>(vfs.f_bavail);
  if (total)
    total->QuadPart = unit * static_cast<unsigned long long>(vfs.f_blocks);
  if (totalFree)
    totalFree->QuadPart = unit * static_cast<unsigned long long>(vfs.f_bfree);
  return TRUE;
}

extern "C" BOOL WINAPI GetDiskFreeSpaceA(LPCSTR root, LPDWORD sectorsPerCluster, LPDWORD bytesPerSector,
                                         LPDWORD freeClusters, LPDWORD totalClusters)
{
  struct statvfs vfs;
  if (!Query(root, vfs))
    return FALSE;
  const unsigned long long unit = vfs.f_frsize ? vfs.f_frsize : vfs.f_bsize;
  if (sectorsPerCluster)
    *sectorsPerCluster = 1;
  if (bytesPerSector)
    *bytesPerSector = Clamp(unit);
  if (freeClusters)
    *freeClusters = Clamp(vfs.f_bavail);
  if (totalClusters)
    *totalClusters = Clamp(vfs.f_blocks);
  return TRUE;
}

extern "C" BOOL WINAPI GetVolumeInformationA(LPCSTR root, LPSTR volumeName, DWORD volumeNameSize, LPDWORD serial,
                                             LPDWORD maxComponentLength, LPDWORD fileSystemFlags,
                                             LPSTR fileSystemName, DWORD fileSystemNameSize)
{
  struct statvfs vfs;
  if (!Query(root, vfs))
    return FALSE;
  const FileSystemKind* k = KindOf(RootFolder(root));
  const char* fsName = k ? k->name : "unknown";
  // Checked before anything is written, so a failure leaves the caller's buffers as they were. The
  // name needs room for its terminator: "ext4" takes 5 bytes.
  if ((volumeName && volumeNameSize < 1) || (fileSystemName && fileSystemNameSize <= std::strlen(fsName)))
  {
    SetLastError(ERROR_INSUFFICIENT_BUFFER);
    return FALSE;
  }
  if (volumeName)
    volumeName[0] = 0; // volumes carry no label here
  // Keeps only the low 32 bits of the file system id.
  if (serial)
    *serial = static_cast<DWORD>(vfs.f_fsid);
  if (maxComponentLength)
    *maxComponentLength = static_cast<DWORD>(vfs.f_namemax);
  if (fileSystemFlags)
    *fileSystemFlags = FILE_CASE_SENSITIVE_SEARCH | FILE_CASE_PRESERVED_NAMES;
  if (fileSystemName)
    std::strcpy(fileSystemName, fsName);
  return TRUE;
}
