/*
 * Draws small metafiles, closes, reopens, copies and drops them, and checks the resulting bytes,
 * both on disk and as GetEnhMetaFileBits returns them. An independent walk over the records
 * decides whether a file is valid, so the tests do not lean on the library's own check. Each test
 * works in a fresh folder that is removed afterwards, which lets it also assert that no temporary
 * file stays beside the target. Failure cases look at the last error as well as the zero result.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <dirent.h>
#include <fstream>
#include <iterator>
#include <string>
#include <unistd.h>
#include <vector>

namespace
{
using Bytes = std::vector<std::uint8_t>;

// Reads a little-endian value; the caller must make sure that four bytes exist at the offset. The
// top byte is cast before the shift because a value of 0x80 or more would not fit a signed int.
std::uint32_t U32(const Bytes& b, std::size_t at)
{
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}

// What a reader of the format needs: the header record (type 1) with " EMF" at offset 40 and
// the total size at 48, records tiling that size, the end-of-file record (type 14) last.
::testing::AssertionResult IsValidEmf(const Bytes& b)
{
  // Covers the fixed offsets read below, the last of them the record count at 52 to 55.
  if (b.size() < 88)
    return ::testing::AssertionFailure() << "only " << b.size() << " bytes";
  if (U32(b, 0) != 1)
    return ::testing::AssertionFailure() << "first record type " << U32(b, 0);
  if (std::string(b.begin() + 40, b.begin() + 44) != " EMF")
    return ::testing::AssertionFailure() << "no signature";
  // Stricter than opening a file, which accepts trailing bytes and cuts them off.
  if (U32(b, 48) != b.size())
    return ::testing::AssertionFailure() << "header says " << U32(b, 48) << " bytes, has " << b.size();
  std::size_t at = 0;
  std::uint32_t last = 0;
  std::uint32_t records = 0;
  while (at + 8 <= b.size())
  {
    last = U32(b, at);
    const std::uint32_t size = U32(b, at + 4);
    // A size of zero would keep the loop on the same record for ever. A record that is too long
    // ends the loop instead and is caught by the comparison of the end position.
    if (size < 8)
      return ::testing::AssertionFailure() << "record of " << size << " bytes";
    at += size;
    ++records;
  }
  if (at != b.size() || last != 14)
    return ::testing::AssertionFailure() << "records end at " << at << " with type " << last;
  // The count includes the header and the end-of-file record. The library's completeness check
  // does not look at this field, so a wrong count would show up only here.
  if (U32(b, 52) != records)
    return ::testing::AssertionFailure() << "header counts " << U32(b, 52) << " records, has " << records;
  return ::testing::AssertionSuccess();
}

Bytes ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteFile(const std::string& path, const Bytes& bytes)
{
  std::ofstream(path, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()),
                                              static_cast<std::streamsize>(bytes.size()));
}

// Asks for the size with a null buffer first, then fetches exactly that many bytes. An unknown
// handle yields an empty vector.
Bytes BitsOf(HENHMETAFILE h)
{
  const UINT size = GetEnhMetaFileBits(h, 0, nullptr);
  Bytes bytes(size);
  if (size == 0 || GetEnhMetaFileBits(h, size, bytes.data()) != size)
    return {};
  return bytes;
}

// The text length is passed explicitly, without the terminator: "Sparren 8/20" has 12 characters.
void DrawSketch(HDC dc)
{
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 400, 300);
  Rectangle(dc, 10, 10, 200, 100);
  TextOutA(dc, 20, 20, "Sparren 8/20", 12);
}

class Metafile : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // mkdtemp replaces the X's in place, so this must be a writable array and not a pointer to a
    // literal.
    char dir[] = "/tmp/win_emf_XXXXXX";
    ASSERT_NE(::mkdtemp(dir), nullptr);
    m_dir = dir;
  }
  void TearDown() override
  {
    // rmdir removes only an empty folder, so the files have to go first.
    for (const std::string& name : Files())
      ::unlink((m_dir + "/" + name).c_str());
    ::rmdir(m_dir.c_str());
  }
  // Skipping names with a leading dot drops "." and "..". The order is whatever readdir gives, so
  // compare whole lists only when one name is expected.
  std::vector<std::string> Files() const
  {
    std::vector<std::string> names;
    if (DIR* d = ::opendir(m_dir.c_str()))
    {
      while (dirent* e = ::readdir(d))
        if (e->d_name[0] != '.')
          names.push_back(e->d_name);
      ::closedir(d);
    }
    return names;
  }
  std::string Path(const char* name) const { return m_dir + "/" + name; }

  std::string m_dir;
};
}

TEST_F(Metafile, NamedMetafileIsAValidEmfAndItsBitsAreTheFile)
{
  const std::string path = Path("skizze.emf");
  // The description is two strings closed by a double null; the literal's own terminator supplies
  // the second one.
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), nullptr, "Ostrel\0Skizze\0");
  ASSERT_NE(dc, 0u);
  DrawSketch(dc);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  ASSERT_NE(h, 0u);

  const Bytes file = ReadFile(path);
  EXPECT_TRUE(IsValidEmf(file));
  EXPECT_EQ(GetEnhMetaFileBits(h, 0, nullptr), file.size());
  EXPECT_EQ(BitsOf(h), file);
  EXPECT_EQ(Files(), std::vector<std::string>{"skizze.emf"}); // nothing left beside it
  EXPECT_TRUE(DeleteEnhMetaFile(h));
  // Deleting the handle also drops the bytes kept for it, so the lookup fails.
  EXPECT_EQ(GetEnhMetaFileBits(h, 0, nullptr), 0u);
}

TEST_F(Metafile, MetafileWithoutANameHasItsBitsToo)
{
  HDC dc = CreateEnhMetaFileA(0, nullptr, nullptr, nullptr);
  ASSERT_NE(dc, 0u);
  DrawSketch(dc);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  ASSERT_NE(h, 0u);
  const Bytes bits = BitsOf(h);
  EXPECT_TRUE(IsValidEmf(bits));

  // All or nothing with a small buffer.
  Bytes small(bits.size() - 1, 0xAB);
  // Cleared first, so that the code checked below must come from this call.
  SetLastError(0);
  EXPECT_EQ(GetEnhMetaFileBits(h, static_cast<UINT>(small.size()), small.data()), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
  // The 0xAB filling is intact, so a refused call wrote nothing, not even a partial copy.
  EXPECT_EQ(small, Bytes(bits.size() - 1, 0xAB));
  DeleteEnhMetaFile(h);
}

TEST_F(Metafile, OpenedAndCopiedMetafilesGiveTheSameBits)
{
  const std::string path = Path("a.emf");
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), nullptr, nullptr);
  DrawSketch(dc);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  ASSERT_NE(h, 0u);
  const Bytes bits = BitsOf(h);

  HENHMETAFILE opened = GetEnhMetaFileA(path.c_str());
  ASSERT_NE(opened, 0u);
  EXPECT_EQ(BitsOf(opened), bits);

  const std::string copyPath = Path("b.emf");
  // A named copy is written to its target and then opened from there, so both the file and the new
  // handle's bytes are compared.
  HENHMETAFILE copy = CopyEnhMetaFileA(h, copyPath.c_str());
  ASSERT_NE(copy, 0u);
  EXPECT_EQ(ReadFile(copyPath), bits);
  EXPECT_EQ(BitsOf(copy), bits);

  // Without a name the copy passes through a temporary file that is unlinked before the call
  // returns; its bytes remain available by handle.
  HENHMETAFILE inMemory = CopyEnhMetaFileA(h, nullptr);
  ASSERT_NE(inMemory, 0u);
  EXPECT_EQ(BitsOf(inMemory), bits);

  for (HENHMETAFILE m : {h, opened, copy, inMemory})
    DeleteEnhMetaFile(m);
}

TEST_F(Metafile, DamagedOrMissingFilesAreRefused)
{
  const std::string good = Path("good.emf");
  HDC dc = CreateEnhMetaFileA(0, good.c_str(), nullptr, nullptr);
  DrawSketch(dc);
  DeleteEnhMetaFile(CloseEnhMetaFile(dc));
  Bytes bytes = ReadFile(good);
  ASSERT_TRUE(IsValidEmf(bytes));

  // The header still declares the full length, which now exceeds the file, and that alone gets it
  // refused.
  Bytes truncated(bytes.begin(), bytes.end() - 20); // the end-of-file record cut off
  WriteFile(Path("truncated.emf"), truncated);
  Bytes badSize = bytes;
  // Byte 50 holds bits 16 to 23 of the total size, so the claim becomes at least 0x7F0000, over
  // eight million bytes.
  badSize[48 + 2] = 0x7F; // claims far more bytes than there are
  WriteFile(Path("badsize.emf"), badSize);
  WriteFile(Path("text.emf"), Bytes{'h', 'a', 'l', 'l', 'o'});

  for (const char* name : {"truncated.emf", "badsize.emf", "text.emf"})
  {
    SetLastError(0);
    EXPECT_EQ(GetEnhMetaFileA(Path(name).c_str()), 0u) << name;
    EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_DATA)) << name;
  }
  // A file that cannot be found reports a different error from one that is found but damaged.
  EXPECT_EQ(GetEnhMetaFileA(Path("missing.emf").c_str()), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_FILE_NOT_FOUND));
  EXPECT_EQ(GetEnhMetaFileBits(12345, 0, nullptr), 0u);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_HANDLE));
}

TEST_F(Metafile, UnwritableTargetFailsAndADroppedMetafileLeavesTheOldFile)
{
  // The temporary file is created beside the target, so a missing folder already fails here and
  // not at closing.
  EXPECT_EQ(CreateEnhMetaFileA(0, Path("no/such/folder.emf").c_str(), nullptr, nullptr), 0u);

  const std::string path = Path("alt.emf");
  WriteFile(path, Bytes{'a', 'l', 't'});
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), nullptr, nullptr);
  ASSERT_NE(dc, 0u);
  DrawSketch(dc);
  EXPECT_EQ(ReadFile(path), (Bytes{'a', 'l', 't'})); // not touched while drawing
  // Drawing went to a temporary file, which is unlinked without the rename that would have
  // replaced the old content.
  EXPECT_TRUE(DeleteDC(dc));                       // dropped without closing
  EXPECT_EQ(ReadFile(path), (Bytes{'a', 'l', 't'}));
  EXPECT_EQ(Files(), std::vector<std::string>{"alt.emf"});
}
