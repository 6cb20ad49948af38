/*
 * Exercises CFileSystem and the free path helpers against real files, comparing results with what
 * the standard library and stat report independently. Pure text functions run as plain tests,
 * while tests that touch the disk use a fixture that gives each of them a newly written tree in
 * its own folder. Lists come back as heap objects, so they pass through one helper that turns them
 * into vectors and frees them. Tests that change the current directory save it first and set it
 * back at the end, because the whole process shares it.
 */
#include "CFileSystem.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "ostrel_test_support.h"

namespace
{
using Names = std::vector<std::string>;

// Consumes the list: the texts are copied out before the delete, so the caller must not use the
// pointer afterwards. The list must be a non-null heap object.
Names Take(CStringList* pList)
{
  Names names;
  for (POSITION pos = pList->GetHeadPosition(); pos;)
    names.push_back(pList->GetNext(pos).GetString());
  delete pList;
  return names;
}

// Looks at the owner's write bit alone. A path that cannot be read gives false, the same as a
// writable file, so a false result does not prove that the file exists.
bool IsReadOnly(const std::string& path)
{
  struct stat st;
  return ::stat(path.c_str(), &st) == 0 && !(st.st_mode & S_IWUSR);
}

// Gives the time with its nanoseconds, which a CTime, counting whole seconds, cannot show. The
// zeroed structure makes a failed stat yield time 0 instead of random bytes.
struct timespec MTime(const std::string& path)
{
  struct stat st{};
  ::stat(path.c_str(), &st);
  return st.st_mtim;
}

// A small tree with names holding blanks and umlauts:
//   a.vkx (5 bytes)  B.VKX  notiz.txt  "Pos 1 Dach.vkx"  sub/  sub/Ölung ä.vkx (3)  sub/deep/x.vkx (7)
class FileTree : public ::testing::Test
{
protected:
  // Runs before each test of the fixture, so a test may delete or alter files without affecting
  // the next one. The mixed case of B.VKX is needed by the checks that matching and sorting ignore
  // case.
  void SetUp() override
  {
    dir.Write("a.vkx", "12345");
    dir.Write("B.VKX", "");
    dir.Write("notiz.txt", "Notiz");
    dir.Write("Pos 1 Dach.vkx", "");
    std::filesystem::create_directories(dir / "sub/deep");
    dir.Write("sub/Ölung ä.vkx", "abc");
    dir.Write("sub/deep/x.vkx", "1234567");
  }
  // Returns a temporary string, so its c_str() is valid only until the end of the full expression;
  // the tests use it directly inside a call for that reason.
  std::string P(const std::string& name) const { return dir / name; }
  TempFolder dir;
  CFileSystem fsys;
};
}

TEST(CFileSystemPaths, SplittingAndJoining)
{
  EXPECT_EQ(CFileSystem::AppendPath("", "name"), "name");
  // A folder that already ends in a separator gets no second one, whichever of the two kinds it
  // is.
  EXPECT_EQ(CFileSystem::AppendPath("C:\\", "name"), "C:\\name");
  EXPECT_EQ(CFileSystem::AppendPath("/data", "name"), "/data/name");
  EXPECT_EQ(CFileSystem::AppendPath("/data/", "name"), "/data/name");
  EXPECT_EQ(CFileSystem::GetFolder("C:\\dir\\a.vkx", TRUE), "C:\\dir\\");
  // Without the drive only "C:" is dropped; the separator after it stays, so the result is still
  // an absolute folder.
  EXPECT_EQ(CFileSystem::GetFolder("C:\\dir\\a.vkx", FALSE), "\\dir\\");
  EXPECT_EQ(CFileSystem::GetFolder("/dir/sub/a.vkx", FALSE), "/dir/sub/");
  EXPECT_EQ(CFileSystem::GetFolder("a.vkx", TRUE), "");
  EXPECT_EQ(CFileSystem::GetNameOnly("C:\\dir/Pos 1.vkx"), "Pos 1.vkx");
  EXPECT_EQ(CFileSystem::GetNameOnly("a.vkx"), "a.vkx");
  // Only the last dot splits off the extension, so "pos.2.rtf" keeps "pos.2".
  EXPECT_EQ(CFileSystem::GetFileTitle("/x/pos.2.rtf"), "pos.2");
  EXPECT_EQ(CFileSystem::GetFileTitle("/x/pos"), "pos");
  CString drive = "unchanged";
  EXPECT_EQ(CFileSystem::GetDrive(drive, "C:\\dir\\x"), "C:\\");
  // "D:x" is relative to a drive, so there is no separator to include, unlike "C:\" above.
  EXPECT_EQ(CFileSystem::GetDrive(drive, "D:x"), "D:");
  // Set again because the earlier calls received the variable by reference. A path without a drive
  // must leave it alone and return its present text.
  drive = "unchanged";
  EXPECT_EQ(CFileSystem::GetDrive(drive, "/home/x"), "unchanged");
}

// Pins down which dots count. A leading dot (".profile") or a trailing one ("name.") starts no
// extension, and a dot left of the last separator belongs to a folder.
TEST(CFileSystemPaths, ExtensionsOfTheFileName)
{
  struct Case
  {
    const char* path;
    const char* extension;
  } cases[] = {
      {"X.VKX", "vkx"},        {"pos.rtf", "rtf"},     {".profile", ""},        {"name.", ""},
      {"/home/u/pos.VKX", "vkx"}, {"/home/u/.profile", ""}, {"a.b\\c", ""}, // a dot in a folder is no extension
      {"/proj.2024/pos", ""},  {"Ölung ä.Vkx", "vkx"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(GetFileExtension(c.path), c.extension) << c.path;
  // The new extension may be given with or without its dot; both forms end with exactly one.
  EXPECT_EQ(ChangeFileExtension("pos.rtf", ".pdf"), "pos.pdf");
  EXPECT_EQ(ChangeFileExtension("pos", "pdf"), "pos.pdf");
  EXPECT_EQ(ChangeFileExtension("C:\\Pos.VKX", "rtf"), "C:\\Pos.rtf");
  // Replacing from the last dot of the whole text would cut the folder name and give "/proj.rtf";
  // the search has to stay within the file name.
  EXPECT_EQ(ChangeFileExtension("/proj.2024/pos", "rtf"), "/proj.2024/pos.rtf");
}

TEST(CFileSystemPaths, SortingTextLists)
{
  CStringList list;
  list.AddTail("Gamma");
  list.AddTail("delta");
  list.AddTail("beta");
  SortStringList(list, FALSE);
  // Take deletes what it receives, so it gets a heap copy and the local list remains for the
  // second sort.
  EXPECT_EQ(Take(new CStringList(list)), (Names{"beta", "delta", "Gamma"}));
  SortStringList(list, TRUE);
  // By character code 'G' (71) comes before 'b' (98), so the capitalised text moves from last
  // place to first.
  EXPECT_EQ(Take(new CStringList(list)), (Names{"Gamma", "beta", "delta"}));
  CStringList empty;
  SortStringList(empty, TRUE);
  EXPECT_TRUE(empty.IsEmpty());
}

// FileMask 167 is 1+2+4+32+128. A directory (16) shares no bit with it and fails, but directory
// plus archive (48) shares 32 and passes as a file. An attribute word of 0 or a mask of 0 passes
// whatever the other one is.
TEST(CFileSystemPaths, AttributeMasks)
{
  struct Case
  {
    DWORD attributes, mask;
    BOOL passes;
  } cases[] = {
      {FILE_ATTRIBUTE_NORMAL, CFileSystem::FileMask, TRUE},
      {FILE_ATTRIBUTE_READONLY, CFileSystem::FileMask, TRUE},
      {FILE_ATTRIBUTE_DIRECTORY, CFileSystem::FileMask, FALSE},
      {FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_ARCHIVE, CFileSystem::FileMask, TRUE},
      {FILE_ATTRIBUTE_DIRECTORY, CFileSystem::FolderMask, TRUE},
      {FILE_ATTRIBUTE_NORMAL, CFileSystem::FolderMask, FALSE},
      {0, CFileSystem::FolderMask, TRUE},
      {FILE_ATTRIBUTE_NORMAL, 0, TRUE},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CFileSystem::PassesMask(c.attributes, c.mask), c.passes) << c.attributes << " " << c.mask;
}

// The expected order ignores case: by character code "B.VKX" would precede "a.vkx". It also shows
// that "*.vkx" matches the capital extension.
TEST_F(FileTree, FindFilesGivesThePatternsFolderAndTheNames)
{
  EXPECT_EQ(Take(fsys.FindFiles((dir / "*.vkx").c_str())),
            (Names{P("a.vkx"), P("B.VKX"), P("Pos 1 Dach.vkx")}));
  // "." and ".." pass the folder mask as well, but FindFiles leaves them out, so only the real
  // subfolder remains.
  EXPECT_EQ(Take(fsys.FindFiles((dir / "*.*").c_str(), CFileSystem::FolderMask)), (Names{P("sub")}));
  EXPECT_EQ(Take(fsys.FindFiles((dir / "*.none").c_str())), Names{});
  // An empty pattern would continue a running search in FindEntry; here it has to give an empty
  // list, not NULL, since Take dereferences the result.
  EXPECT_EQ(Take(fsys.FindFiles("")), Names{});
  const CString before = fsys.GetCurrentDirectory();
  ASSERT_TRUE(fsys.SetDirectory(dir.Path().c_str()));
  // A pattern without a folder part gives bare names, relative to the current directory; the
  // recursive search below prefixes only the subfolders it entered.
  EXPECT_EQ(Take(fsys.FindFiles("*.vkx")), (Names{"a.vkx", "B.VKX", "Pos 1 Dach.vkx"}));
  EXPECT_EQ(Take(fsys.FindFilesRecursive("*.vkx", CFileSystem::FileMask, TRUE)),
            (Names{"a.vkx", "B.VKX", "Pos 1 Dach.vkx", "sub/Ölung ä.vkx", "sub/deep/x.vkx"}));
  ASSERT_TRUE(fsys.SetDirectory(before));
}

// Steps through one search by hand, including the entries that the list functions hide. The search
// state lives in fsys, so an empty pattern means "go on with the last one".
TEST_F(FileTree, FindEntryAndFindNextName)
{
  CString name;
  ASSERT_TRUE(fsys.FindEntry(name, (dir / "*.*").c_str(), CFileSystem::FolderMask));
  EXPECT_EQ(name, ".");
  Names seen;
  while (fsys.FindEntry(name, "", CFileSystem::FolderMask))
    seen.push_back(name.GetString()); // files fail the mask: TRUE and an empty name
  // After "." the search meets "..", then the four files, which fail the folder mask and give
  // empty names, then "sub". An empty name therefore does not mark the end; only FALSE does.
  EXPECT_EQ(seen, (Names{"..", "", "", "", "", "sub"}));
  EXPECT_TRUE(name.IsEmpty());
  EXPECT_FALSE(fsys.FindEntry(name, "", CFileSystem::FileMask)); // no search runs any more
  // A non-empty pattern starts afresh although the previous search has run out. The text returned
  // belongs to the caller.
  CString* pName = fsys.FindNextName((dir / "*.txt").c_str(), CFileSystem::FileMask);
  ASSERT_NE(pName, nullptr);
  EXPECT_EQ(*pName, "notiz.txt");
  delete pName;
  // notiz.txt was the only match, so continuing gives NULL.
  EXPECT_EQ(fsys.FindNextName("", CFileSystem::FileMask), nullptr);
}

// The link sub/back leads to the top folder, so a walk that followed links blindly would find
// a.vkx again under sub/back and go round. The expected list holds each file once, under its
// direct path.
TEST_F(FileTree, RecursiveSearchDepthFirstAndThroughALinkLoopOnce)
{
  std::filesystem::create_directory_symlink(dir.Path(), dir / "sub/back");
  EXPECT_EQ(Take(fsys.FindFilesRecursive((dir / "*.vkx").c_str(), CFileSystem::FileMask, TRUE)),
            (Names{P("a.vkx"), P("B.VKX"), P("Pos 1 Dach.vkx"), P("sub/Ölung ä.vkx"), P("sub/deep/x.vkx")}));
  CStringList* pList = new CStringList;
  pList->AddTail("first");
  // New matches go behind the texts already in the list. The list passed in is also the result, so
  // Take frees it and pList must not be deleted again.
  EXPECT_EQ(Take(fsys.FindFilesRecursive((dir / "*.txt").c_str(), CFileSystem::FileMask, FALSE, pList)),
            (Names{"first", P("notiz.txt")}));
}

TEST_F(FileTree, FoldersAndDrives)
{
  EXPECT_EQ(Take(fsys.ListFolders(dir.Path().c_str(), TRUE)), (Names{P("sub")}));
  EXPECT_EQ(Take(fsys.ListFolders((dir / "sub").c_str(), FALSE)), (Names{"deep"}));
  EXPECT_EQ(Take(fsys.ListFolders((dir / "missing").c_str(), FALSE)), Names{});
  EXPECT_EQ(Take(fsys.ListDrives()), (Names{"/"}));
  EXPECT_TRUE(fsys.IsDriveRoot("/"));
  // Either separator alone names the root; a drive letter does not, since there are none here.
  EXPECT_TRUE(fsys.IsDriveRoot("\\"));
  EXPECT_FALSE(fsys.IsDriveRoot("c:\\"));
  EXPECT_FALSE(fsys.IsDriveRoot(dir.Path().c_str()));
  EXPECT_EQ(fsys.GetCurrentDriveRoot(), "/");
  EXPECT_FALSE(fsys.ChangeDrive('C')); // no drive letters on this machine
  // The kind of drive depends on the machine running the test, so only "no such root" is excluded.
  EXPECT_NE(fsys.GetDriveType("/"), DRIVE_NO_ROOT_DIR);
  EXPECT_EQ(fsys.GetDriveType("c:\\"), DRIVE_NO_ROOT_DIR);
  EXPECT_GE(fsys.GetFreeSpace("/"), 0);
  EXPECT_GE(fsys.GetTotalSpace("/"), fsys.GetFreeSpace("/"));
  // -1 marks a failed query and stays distinct from 0, which is a valid answer for a full drive.
  EXPECT_EQ(fsys.GetFreeSpace("q:\\"), -1);
  EXPECT_EQ(fsys.GetTotalSpace("/no/such/folder"), -1);
  EXPECT_EQ(fsys.GetVolumeLabel("/"), "");
}

TEST_F(FileTree, ExistenceSizesTimesAndAttributes)
{
  EXPECT_TRUE(fsys.FileExists(P("a.vkx").c_str()));
  EXPECT_TRUE(fsys.FileExists(P("sub").c_str())); // a folder has a status too
  EXPECT_FALSE(fsys.FileExists(P("missing").c_str()));
  EXPECT_TRUE(fsys.PathExists(P("Pos 1 Dach.vkx").c_str()));
  EXPECT_FALSE(fsys.PathExists(P("missing").c_str()));
  EXPECT_TRUE(fsys.FolderExists(P("sub").c_str()));
  // A trailing separator, here a backslash, must not hide the folder.
  EXPECT_TRUE(fsys.FolderExists((P("sub") + "\\").c_str()));
  EXPECT_FALSE(fsys.FolderExists(P("a.vkx").c_str()));
  EXPECT_FALSE(fsys.FolderExists(P("missing").c_str()));
  EXPECT_FALSE(fsys.FolderExists(""));

  ULONGLONG size = 0;
  ASSERT_TRUE(fsys.GetFileSize(P("a.vkx").c_str(), size));
  EXPECT_EQ(size, 5u);
  EXPECT_FALSE(fsys.GetFileSize(P("missing").c_str(), size));
  // 5 + 0 + 0 bytes in the top folder; with recurse 3 and 7 more below.
  EXPECT_EQ(fsys.GetFolderSize(dir.Path().c_str(), "*.vkx", FALSE), 5u);
  EXPECT_EQ(fsys.GetFolderSize(dir.Path().c_str(), "*.vkx", TRUE), 15u);

  // Starts with all bits set, so a call that returned TRUE without writing the value would fail
  // the read-only check that follows.
  BYTE attributes = 0xFF;
  ASSERT_TRUE(fsys.GetAttributes(P("a.vkx").c_str(), attributes));
  EXPECT_EQ(attributes & CFile::readOnly, 0);
  ASSERT_EQ(SetFileReadOnly(P("a.vkx").c_str(), TRUE), 1);
  ASSERT_TRUE(fsys.GetAttributes(P("a.vkx").c_str(), attributes));
  EXPECT_EQ(attributes & CFile::readOnly, CFile::readOnly);

  // A time in whole seconds, so it survives the conversion to a file time and back unchanged and
  // can be compared for equality.
  const CTime when(2024, 6, 1, 12, 0, 0);
  ASSERT_TRUE(fsys.SetModifiedTime(P("notiz.txt").c_str(), when));
  CTime back;
  ASSERT_TRUE(fsys.GetModifiedTime(P("notiz.txt").c_str(), back));
  EXPECT_EQ(back, when);
  // These two times are not under the test's control, so only the success of reading them is
  // checked.
  EXPECT_TRUE(fsys.GetCreationTime(P("notiz.txt").c_str(), back));
  EXPECT_TRUE(fsys.GetLastAccessTime(P("notiz.txt").c_str(), back));
  EXPECT_FALSE(fsys.GetModifiedTime(P("missing").c_str(), back));
  EXPECT_FALSE(fsys.SetModifiedTime(P("missing").c_str(), when));
}

// Compares the nanoseconds too: writing the time back through a CTime would keep tv_sec but lose
// the fraction.
TEST_F(FileTree, SetFileReadOnlyKeepsTheModificationTimeExactly)
{
  const struct timespec before = MTime(P("a.vkx"));
  ASSERT_EQ(SetFileReadOnly(P("a.vkx").c_str(), TRUE), 1);
  EXPECT_TRUE(IsReadOnly(P("a.vkx")));
  ASSERT_EQ(SetFileReadOnly(P("a.vkx").c_str(), FALSE), 1);
  EXPECT_FALSE(IsReadOnly(P("a.vkx")));
  const struct timespec after = MTime(P("a.vkx"));
  EXPECT_EQ(after.tv_sec, before.tv_sec);
  EXPECT_EQ(after.tv_nsec, before.tv_nsec);
  EXPECT_EQ(SetFileReadOnly(P("missing").c_str(), TRUE), 0);
}

TEST_F(FileTree, IsWriteProtectedLeavesNoTestFileAndNeverAnotherOne)
{
  EXPECT_FALSE(fsys.IsWriteProtected(dir.Path().c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("xxxxtest.999")));
  // A file that already bears this name must be neither overwritten nor removed by the probe, and
  // it does not make the folder count as protected.
  dir.Write("xxxxtest.999", "the user's own file");
  EXPECT_FALSE(fsys.IsWriteProtected(dir.Path().c_str()));
  EXPECT_EQ(dir.Read("xxxxtest.999"), "the user's own file");
  // No file can be made in a missing folder, so it counts as write-protected.
  EXPECT_TRUE(fsys.IsWriteProtected(P("missing").c_str()));
  if (::geteuid() != 0) // permissions do not bind the super-user
  {
    ::chmod(P("sub").c_str(), 0555);
    // Mode 0555 lets the folder be read and entered but takes no new entries. The write bit is
    // given back afterwards, because without it the folder's entries could not be removed either.
    EXPECT_TRUE(fsys.IsWriteProtected(P("sub").c_str()));
    ::chmod(P("sub").c_str(), 0755);
  }
}

TEST_F(FileTree, CopyFileKeepsContentPermissionsAndTime)
{
  // The source is made read-only first; with default permissions a copy that ignored them would
  // look the same.
  ASSERT_EQ(SetFileReadOnly(P("notiz.txt").c_str(), TRUE), 1);
  ASSERT_TRUE(fsys.CopyFile(P("notiz.txt").c_str(), P("Kopie ä.txt").c_str()));
  EXPECT_EQ(dir.Read("Kopie ä.txt"), "Notiz");
  EXPECT_TRUE(IsReadOnly(P("Kopie ä.txt")));
  EXPECT_EQ(MTime(P("Kopie ä.txt")).tv_sec, MTime(P("notiz.txt")).tv_sec);
  EXPECT_EQ(MTime(P("Kopie ä.txt")).tv_nsec, MTime(P("notiz.txt")).tv_nsec);
  // Over an existing, writable destination.
  ASSERT_TRUE(fsys.CopyFile(P("a.vkx").c_str(), P("B.VKX").c_str()));
  EXPECT_EQ(dir.Read("B.VKX"), "12345");
}

// The closing loop recognises leftovers by a leading dot in the name. That works because no file
// of the tree starts with one, and it depends on the temporary files being named that way.
TEST_F(FileTree, CopyFileFailuresLoseNothing)
{
  // A missing source: no destination appears.
  EXPECT_FALSE(fsys.CopyFile(P("missing.vkx").c_str(), P("target.vkx").c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("target.vkx")));
  // A read-only destination keeps its content.
  dir.Write("fest.vkx", "keep me");
  ASSERT_EQ(SetFileReadOnly(P("fest.vkx").c_str(), TRUE), 1);
  // Replacing a file by renaming another over it needs write permission on the folder only, so the
  // refusal has to come from looking at the destination itself.
  EXPECT_FALSE(fsys.CopyFile(P("a.vkx").c_str(), P("fest.vkx").c_str()));
  EXPECT_EQ(dir.Read("fest.vkx"), "keep me");
  // A folder is not a file, neither as source nor as destination.
  EXPECT_FALSE(fsys.CopyFile(P("sub").c_str(), P("sub2").c_str()));
  EXPECT_FALSE(fsys.CopyFile(P("a.vkx").c_str(), P("sub").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(P("sub")));
  // A destination folder that does not exist.
  EXPECT_FALSE(fsys.CopyFile(P("a.vkx").c_str(), P("missing/a.vkx").c_str()));
  // No temporary file is left behind by any of them.
  for (const auto& e : std::filesystem::directory_iterator(dir.Path()))
    EXPECT_NE(e.path().filename().string()[0], '.') << e.path();
}

// The matches come in the order a.vkx, B.VKX, "Pos 1 Dach.vkx", and the read-only out/B.VKX makes
// the second one fail. This shows what happens both before and after a failure.
TEST_F(FileTree, CopyFilesStopsAtTheFirstFailureUnlessToldToGoOn)
{
  std::filesystem::create_directory(P("out"));
  dir.Write("out/B.VKX", "fest");
  ASSERT_EQ(SetFileReadOnly(P("out/B.VKX").c_str(), TRUE), 1);
  EXPECT_FALSE(fsys.CopyFiles((dir / "*.vkx").c_str(), P("out").c_str(), FALSE));
  EXPECT_TRUE(std::filesystem::exists(P("out/a.vkx")));
  EXPECT_FALSE(std::filesystem::exists(P("out/Pos 1 Dach.vkx"))); // after the failure
  // Going on changes which files are copied, not the verdict: one failure still gives FALSE.
  EXPECT_FALSE(fsys.CopyFiles((dir / "*.vkx").c_str(), P("out").c_str(), TRUE));
  EXPECT_TRUE(std::filesystem::exists(P("out/Pos 1 Dach.vkx")));
  EXPECT_EQ(dir.Read("out/B.VKX"), "fest");
  EXPECT_TRUE(fsys.CopyFiles((dir / "*.txt").c_str(), P("out").c_str(), FALSE));
  EXPECT_EQ(dir.Read("out/notiz.txt"), "Notiz");
}

TEST_F(FileTree, CopyTreeCopiesEverythingAndSaysWhenItCouldNot)
{
  TempFolder target;
  ASSERT_TRUE(fsys.CopyTree(target.Path().c_str(), dir.Path().c_str()));
  EXPECT_EQ(target.Read("sub/Ölung ä.vkx"), "abc");
  EXPECT_EQ(target.Read("sub/deep/x.vkx"), "1234567");
  // Compares the two trees as sets, so a file missing on either side would show as well as a
  // changed one.
  EXPECT_TRUE(fsys.CompareFileSets((dir / "*.*").c_str(), (target / "*.*").c_str(), TRUE, TRUE));
  // A read-only file deep in the destination: the rest is copied, the result says so.
  dir.Write("sub/deep/x.vkx", "changed");
  dir.Write("sub/neu.vkx", "neu");
  // Protects the destination's copy, not the source. The second run then has one file it must
  // refuse and a new one, sub/neu.vkx, that must still arrive.
  ASSERT_EQ(SetFileReadOnly((target / "sub/deep/x.vkx").c_str(), TRUE), 1);
  EXPECT_FALSE(fsys.CopyTree(target.Path().c_str(), dir.Path().c_str()));
  EXPECT_EQ(target.Read("sub/deep/x.vkx"), "1234567");
  EXPECT_EQ(target.Read("sub/neu.vkx"), "neu");
  // Into itself, into a missing folder, from a missing folder.
  EXPECT_FALSE(fsys.CopyTree(P("sub").c_str(), dir.Path().c_str()));
  // A folder counts as lying inside itself, so copying it onto itself is refused.
  EXPECT_FALSE(fsys.CopyTree(dir.Path().c_str(), dir.Path().c_str()));
  EXPECT_FALSE(fsys.CopyTree(P("missing").c_str(), P("sub").c_str()));
  EXPECT_FALSE(fsys.CopyTree(target.Path().c_str(), P("missing").c_str()));
}

TEST_F(FileTree, ComparingFilesAndSets)
{
  dir.Write("same.vkx", "12345");
  dir.Write("other.vkx", "12346");
  // The files are 5 bytes long: size 1 reads them byte by byte, size 2 leaves a last block of one
  // byte, and 10240 takes them in one read. "12345" and "12346" differ only in the last byte, so a
  // short final block that was skipped would go unnoticed otherwise.
  for (int block : {1, 2, 10240})
  {
    EXPECT_TRUE(fsys.CompareFiles(P("a.vkx").c_str(), P("same.vkx").c_str(), block)) << block;
    EXPECT_FALSE(fsys.CompareFiles(P("a.vkx").c_str(), P("other.vkx").c_str(), block)) << block;
    EXPECT_FALSE(fsys.CompareFiles(P("a.vkx").c_str(), P("notiz.txt").c_str(), block)) << block;
  }
  EXPECT_TRUE(fsys.CompareFiles(P("B.VKX").c_str(), P("Pos 1 Dach.vkx").c_str(), 10)); // two empty files
  EXPECT_FALSE(fsys.CompareFiles(P("a.vkx").c_str(), P("missing").c_str(), 10));
  // A block size of 0 could never advance through the file, so it is refused even for a file
  // compared with itself.
  EXPECT_FALSE(fsys.CompareFiles(P("a.vkx").c_str(), P("a.vkx").c_str(), 0));

  TempFolder copy;
  ASSERT_TRUE(fsys.CopyTree(copy.Path().c_str(), dir.Path().c_str()));
  const std::string a = dir / "*.vkx", b = copy / "*.vkx";
  EXPECT_TRUE(fsys.CompareFileSets(a.c_str(), a.c_str(), TRUE, TRUE));
  EXPECT_TRUE(fsys.CompareFileSets(a.c_str(), b.c_str(), TRUE, TRUE));
  // The same length as the original "1234567", so only reading the bytes can tell the files apart;
  // the comparison by names alone still succeeds.
  copy.Write("sub/deep/x.vkx", "7654321");
  EXPECT_TRUE(fsys.CompareFileSets(a.c_str(), b.c_str(), TRUE, FALSE));
  EXPECT_FALSE(fsys.CompareFileSets(a.c_str(), b.c_str(), TRUE, TRUE));
  EXPECT_TRUE(fsys.CompareFileSets(a.c_str(), b.c_str(), FALSE, TRUE)); // the top folders agree
  // The extra file is only in the second set. Walking just the first set and looking up its names
  // would not find it.
  copy.Write("extra.vkx", "");
  EXPECT_FALSE(fsys.CompareFileSets(a.c_str(), b.c_str(), FALSE, FALSE));
  // A missing folder gives an empty set, which does not equal a set with files in it.
  EXPECT_FALSE(fsys.CompareFileSets(a.c_str(), (dir / "missing/*.vkx").c_str(), FALSE, FALSE));
}

TEST_F(FileTree, RenamingAndMoving)
{
  // Equal texts succeed before the test for an existing destination, which would otherwise refuse
  // them.
  EXPECT_TRUE(fsys.RenameFile(P("a.vkx").c_str(), P("a.vkx").c_str()));
  EXPECT_FALSE(fsys.RenameFile(P("missing").c_str(), P("x").c_str()));
  EXPECT_FALSE(fsys.MoveFile(P("missing").c_str(), P("x").c_str()));
  // An existing destination: both stay as they are.
  EXPECT_FALSE(fsys.RenameFile(P("a.vkx").c_str(), P("notiz.txt").c_str()));
  EXPECT_FALSE(fsys.MoveFile(P("a.vkx").c_str(), P("notiz.txt").c_str()));
  EXPECT_EQ(dir.Read("a.vkx"), "12345");
  EXPECT_EQ(dir.Read("notiz.txt"), "Notiz");
  ASSERT_TRUE(fsys.RenameFile(P("a.vkx").c_str(), P("Umbenannt ä.vkx").c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("a.vkx")));
  EXPECT_EQ(dir.Read("Umbenannt ä.vkx"), "12345");
  ASSERT_TRUE(fsys.MoveFile(P("Umbenannt ä.vkx").c_str(), P("sub/verschoben.vkx").c_str()));
  EXPECT_EQ(dir.Read("sub/verschoben.vkx"), "12345");
  // A move that fails for want of the destination folder must leave the source in place.
  EXPECT_FALSE(fsys.MoveFile(P("notiz.txt").c_str(), P("missing/notiz.txt").c_str()));
  EXPECT_EQ(dir.Read("notiz.txt"), "Notiz");
}

// A rename cannot cross file systems, so this is the case where a move has to copy and then remove
// the source. It needs a second file system and is skipped where there is none.
TEST_F(FileTree, MovingToAnotherFileSystem)
{
  struct stat a, b;
  // The device numbers are compared last, so they are read only after both stat calls have filled
  // their structures.
  if (::stat("/dev/shm", &b) != 0 || ::stat(dir.Path().c_str(), &a) != 0 || a.st_dev == b.st_dev)
    GTEST_SKIP() << "no second file system at hand";
  // The process id keeps test runs going on at the same time from sharing the file. It lies
  // outside the fixture's folder, so the test removes it itself.
  const std::string target = "/dev/shm/ostrel_move_" + std::to_string(::getpid()) + ".vkx";
  ASSERT_TRUE(fsys.MoveFile(P("a.vkx").c_str(), target.c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("a.vkx")));
  std::ifstream in(target);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  EXPECT_EQ(text, "12345");
  std::filesystem::remove(target);
}

TEST_F(FileTree, DeletingFilesRefusesReadOnlyOnesAndFolders)
{
  ASSERT_EQ(SetFileReadOnly(P("notiz.txt").c_str(), TRUE), 1);
  // Unlinking needs write permission on the folder, not on the file, so a read-only file stays
  // only because DeleteFile checks for it.
  EXPECT_FALSE(fsys.DeleteFile(P("notiz.txt").c_str()));
  EXPECT_TRUE(std::filesystem::exists(P("notiz.txt")));
  EXPECT_FALSE(fsys.DeleteFile(P("sub").c_str()));
  EXPECT_FALSE(fsys.DeleteFile(P("missing").c_str()));
  EXPECT_TRUE(fsys.DeleteFile(P("a.vkx").c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("a.vkx")));
  EXPECT_TRUE(fsys.DeleteFiles((dir / "*.vkx").c_str()));
  // "sub" is still there too, but FindFiles uses the file mask by default and does not list it.
  EXPECT_EQ(Take(fsys.FindFiles((dir / "*.*").c_str())), (Names{P("notiz.txt")}));
  // The only match is the read-only file, so the result is FALSE.
  EXPECT_FALSE(fsys.DeleteFiles((dir / "*.txt").c_str()));
}

TEST_F(FileTree, DeleteTreeRemovesLinksButNeverWhatTheyPointTo)
{
  TempFolder outside;
  outside.Write("wichtig.vkx", "keep");
  // The link sits inside the tree to be deleted. Recursing through it as if it were a folder would
  // erase wichtig.vkx.
  std::filesystem::create_directory_symlink(outside.Path(), dir / "sub/link");
  EXPECT_FALSE(fsys.DeleteTree(P("sub").c_str(), FALSE)); // not empty
  EXPECT_TRUE(fsys.DeleteTree(P("sub").c_str(), TRUE));
  EXPECT_FALSE(std::filesystem::exists(P("sub")));
  EXPECT_EQ(outside.Read("wichtig.vkx"), "keep");
  std::filesystem::create_directory_symlink(outside.Path(), dir / "link2");
  // Here the link itself is the folder named in the call, so the check for links must cover the
  // starting point and not just the entries below it.
  EXPECT_TRUE(fsys.DeleteTree(P("link2").c_str(), TRUE));
  EXPECT_EQ(outside.Read("wichtig.vkx"), "keep");
  // A read-only file keeps its folder.
  std::filesystem::create_directory(P("fest"));
  dir.Write("fest/f.vkx", "x");
  ASSERT_EQ(SetFileReadOnly(P("fest/f.vkx").c_str(), TRUE), 1);
  // The read-only file is not removed, so its folder cannot be emptied and stays as well.
  EXPECT_FALSE(fsys.DeleteTree(P("fest").c_str(), TRUE));
  EXPECT_EQ(dir.Read("fest/f.vkx"), "x");
  EXPECT_FALSE(fsys.DeleteTree(P("missing").c_str(), TRUE));
}

TEST_F(FileTree, CreatingFolders)
{
  EXPECT_FALSE(fsys.CreateFolder(P("sub").c_str()));
  EXPECT_TRUE(fsys.CreateFolder(P("neu ä").c_str()));
  // CreateFolder makes one level only, and the parent "x" does not exist.
  EXPECT_FALSE(fsys.CreateFolder(P("x/y").c_str()));
  // FALSE does not mean that the path is unusable: the result reports the last creation, and here
  // there was nothing to create.
  EXPECT_FALSE(fsys.CreateFolderPath(P("sub/deep").c_str())); // both exist
  EXPECT_TRUE(fsys.CreateFolderPath(P("sub/neu").c_str()));   // only sub exists
  std::string back = P("w/x/y");
  for (char& c : back)
    if (c == '/')
      c = '\\';
  // Three levels are made, with backslashes throughout. The trailing separator must not count as a
  // fourth step, because creating the existing last folder again would turn the result into FALSE.
  EXPECT_TRUE(fsys.CreateFolderPath((back + "\\").c_str()));
  EXPECT_TRUE(std::filesystem::is_directory(P("w/x/y")));
  EXPECT_FALSE(fsys.CreateFolderPath(""));
}

TEST_F(FileTree, CurrentAndFullPaths)
{
  const CString before = fsys.GetCurrentDirectory();
  ASSERT_TRUE(fsys.ChangeDirectory((P("sub") + "/").c_str()));
  // The system may report the current directory with links resolved, so both sides are made
  // canonical before comparing.
  EXPECT_EQ(std::filesystem::canonical(fsys.GetCurrentDirectory().GetString()), std::filesystem::canonical(P("sub")));
  // There is no x.vkx directly in "sub", so the path has to be resolved without requiring the file
  // to exist.
  EXPECT_EQ(fsys.GetFullPath("deep/../x.vkx"),
            (std::filesystem::current_path() / "x.vkx").string().c_str());
  EXPECT_EQ(fsys.GetFullPath("\\abs\\pos.vkx"), "/abs/pos.vkx");
  // Removing the trailing separator here would leave an empty text, so the root keeps its only
  // character.
  ASSERT_TRUE(fsys.ChangeDirectory("/"));
  EXPECT_EQ(fsys.GetCurrentDirectory(), "/");
  EXPECT_FALSE(fsys.SetDirectory(P("missing").c_str()));
  ASSERT_TRUE(fsys.SetDirectory(before));
}

TEST_F(FileTree, CopyFileWithStatusAndClosingFiles)
{
  const CTime when(2023, 1, 2, 3, 4, 5);
  ASSERT_TRUE(fsys.SetModifiedTime(P("a.vkx").c_str(), when));
  ASSERT_EQ(SetFileReadOnly(P("a.vkx").c_str(), TRUE), 1);
  // The destination comes first here, the reverse of CFileSystem::CopyFile.
  ASSERT_TRUE(CopyFileWithStatus(P("Vorlage kopiert.vkx").c_str(), P("a.vkx").c_str()));
  EXPECT_EQ(dir.Read("Vorlage kopiert.vkx"), "12345");
  CTime back;
  ASSERT_TRUE(fsys.GetModifiedTime(P("Vorlage kopiert.vkx").c_str(), back));
  // The time set before the read-only flag still holds, since SetFileReadOnly leaves times alone,
  // and the copy carries both over.
  EXPECT_EQ(back, when);
  EXPECT_TRUE(IsReadOnly(P("Vorlage kopiert.vkx")));
  EXPECT_FALSE(CopyFileWithStatus(P("x.vkx").c_str(), P("missing.vkx").c_str()));
  EXPECT_FALSE(std::filesystem::exists(P("x.vkx")));

  CFile file;
  ASSERT_TRUE(file.Open(P("notiz.txt").c_str(), CFile::modeRead));
  EXPECT_TRUE(fsys.CloseFile(file));
}

TEST(CFileSystemBoxes, FillAppendsEveryText)
{
  // Stands in for a control: the fill functions are templates that need nothing but AddString, so
  // no window is required.
  struct Box
  {
    void AddString(const CString& s) { items.push_back(s.GetString()); }
    Names items;
  } box;
  CStringList list;
  list.AddTail("DIN");
  list.AddTail("EC");
  CFileSystem::FillComboBox(&box, &list);
  CFileSystem::FillListBox(&box, &list);
  // The second call appends to the first one's texts; neither clears the box beforehand.
  EXPECT_EQ(box.items, (Names{"DIN", "EC", "DIN", "EC"}));
}
