/*
 * Checks the drive and volume queries against the POSIX file system beneath them. A path that
 * names an existing folder counts as a drive, while drive letters and missing folders do not, and
 * the sizes are compared with what statvfs reports. The tests share no data, and the last one puts
 * the process-wide error mode back.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <sys/statvfs.h>

#include "ostrel_test_support.h"

TEST(Drives, TheRootIsAFolderAndDriveLettersNameNothing)
{
  EXPECT_NE(GetDriveTypeA("/"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  EXPECT_NE(GetDriveTypeA("\\"), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  TempFolder dir;
  EXPECT_NE(GetDriveTypeA(dir.Path().c_str()), static_cast<UINT>(DRIVE_NO_ROOT_DIR));
  for (const char* none : {"c:\\", "C:", "z:/", "/no/such/folder"})
    EXPECT_EQ(GetDriveTypeA(none), static_cast<UINT>(DRIVE_NO_ROOT_DIR)) << none;
  EXPECT_EQ(GetLogicalDrives(), 0u);
}

TEST(Drives, FreeAndTotalSpaceComeFromTheFileSystem)
{
  struct statvfs vfs;
  ASSERT_EQ(::statvfs("/", &vfs), 0);
  ULARGE_INTEGER freeToCaller, total, totalFree;
  ASSERT_TRUE(GetDiskFreeSpaceExA("/", &freeToCaller, &total, &totalFree));
  // f_blocks counts in units of f_frsize; the cast makes the product 64 bits wide.
  EXPECT_EQ(total.QuadPart, static_cast<unsigned long long>(vfs.f_blocks) * vfs.f_frsize);
  // Free space can change between two calls, so only its upper bound is tested.
  EXPECT_LE(totalFree.QuadPart, total.QuadPart);
  DWORD spc = 0, bps = 0, freeClusters = 0, totalClusters = 0;
  ASSERT_TRUE(GetDiskFreeSpaceA("/", &spc, &bps, &freeClusters, &totalClusters));
  EXPECT_EQ(spc, 1u);
  EXPECT_EQ(bps, vfs.f_frsize);
  EXPECT_FALSE(GetDiskFreeSpaceExA("q:\\", &freeToCaller, &total, &totalFree));
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DRIVE));
  EXPECT_FALSE(GetDiskFreeSpaceA("/no/such/folder", &spc, &bps, &freeClusters, &totalClusters));
}

TEST(Drives, VolumesHaveNoLabel)
{
  // Starts non-empty, so an empty label proves that the call wrote to the buffer.
  char name[256] = "x";
  char fs[64] = "";
  DWORD serial = 0, maxLen = 0, flags = 0;
  ASSERT_TRUE(GetVolumeInformationA("/", name, sizeof name, &serial, &maxLen, &flags, fs, sizeof fs));
  EXPECT_STREQ(name, "");
  EXPECT_GT(maxLen, 0u);
  EXPECT_STRNE(fs, "");
  EXPECT_FALSE(GetVolumeInformationA("c:\\", name, sizeof name, &serial, &maxLen, &flags, fs, sizeof fs));
}

TEST(Drives, ErrorModeIsKeptAndReturned)
{
  const UINT old = SetErrorMode(SEM_FAILCRITICALERRORS);
  // Restores the old mode and, by its result, shows that the first call took effect.
  EXPECT_EQ(SetErrorMode(old), static_cast<UINT>(SEM_FAILCRITICALERRORS));
}
