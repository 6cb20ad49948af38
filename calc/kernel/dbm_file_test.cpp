#include "dbm.h"
#include "drovik.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <zlib.h>

namespace fs = std::filesystem;

namespace {

class DbmFileTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    dbm_free();
    char tmpl[] = "/tmp/dbm_file_test_XXXXXX";
    ASSERT_NE(::mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override
  {
    dbm_free();
    fs::remove_all(dir);
  }
  std::vector<unsigned char> read(const fs::path& p)
  {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  }
  fs::path dir;
};

int32_t i32(const std::vector<unsigned char>& b, size_t at)
{
  return static_cast<int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                              static_cast<uint32_t>(b[at + 3]) << 24);
}

TEST_F(DbmFileTest, EmptyDatabaseGivesTheHeaderOnly)
{
  const fs::path p = dir / "empty.drovik.dvk";
  ASSERT_EQ(dbm_write(p.c_str()), 1);
  const auto b = read(p);
  ASSERT_EQ(b.size(), 32u);
  EXPECT_EQ(std::string(b.begin(), b.begin() + 8), "VL-DROV ");
  for (size_t at = 8; at < 32; at += 4)
    EXPECT_EQ(i32(b, at), 0) << at;
}

TEST_F(DbmFileTest, ChaptersRecordsAndOffsets)
{
  // Chapter 4 is filled before chapter 2; the file lists them in chapter order. Chapter 3 has
  // no records and leaves no entry.
  dbm_define(4, 5, 16, 0, 0, "LATE");
  dbm_define(3, 1, 8, 0, 0, "NONE");
  dbm_define(2, 2, 24, 0, 0, "EARLY");
  unsigned char r16[16];
  std::memset(r16, 0x44, sizeof r16);
  dbm_put(4, 2, r16);
  for (int s : {7, 1, 4}) {
    unsigned char r24[24];
    std::memset(r24, s, sizeof r24);
    dbm_put(2, s, r24);
  }
  const fs::path p = dir / "model.drovik.dvk";
  ASSERT_EQ(dbm_write(p.c_str()), 1);
  const auto b = read(p);

  // 32 header + 2 entries of 32, then 3 × 24 and 1 × 16 bytes of records.
  ASSERT_EQ(b.size(), 32u + 64u + 72u + 16u);
  EXPECT_EQ(i32(b, 12), 2);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[32])), "EARLY");
  EXPECT_EQ(b[32 + 7], 0);
  EXPECT_EQ(i32(b, 32 + 8), 0);
  EXPECT_EQ(i32(b, 32 + 12), 0);
  EXPECT_EQ(i32(b, 32 + 16), 3);  // nrec
  EXPECT_EQ(i32(b, 32 + 20), 96); // data offset 32 + 32·2
  EXPECT_EQ(i32(b, 32 + 24), 24); // lrec
  EXPECT_EQ(i32(b, 32 + 28), 2);  // iver
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[64])), "LATE");
  EXPECT_EQ(i32(b, 64 + 16), 1);
  EXPECT_EQ(i32(b, 64 + 20), 96 + 72);
  EXPECT_EQ(i32(b, 64 + 24), 16);
  EXPECT_EQ(i32(b, 64 + 28), 5);
  // Records in slot order 1, 4, 7.
  EXPECT_EQ(b[96], 1);
  EXPECT_EQ(b[96 + 24], 4);
  EXPECT_EQ(b[96 + 48], 7);
  EXPECT_EQ(b[96 + 72], 0x44);
}

TEST_F(DbmFileTest, KernelSchemaRecordsAreByteImages)
{
  drovik_create(1);
  const fs::path p = dir / "schema.drovik.dvk";
  ASSERT_EQ(dbm_write(p.c_str()), 1);
  const auto b = read(p);
  // Chapters with records after creation: 1 DROVIK, 18 VIEW, 19 AGRP, 21 LIST.
  ASSERT_EQ(i32(b, 12), 4);
  EXPECT_EQ(std::string(reinterpret_cast<const char*>(&b[32])), "DROVIK");
  const size_t ctl = static_cast<size_t>(i32(b, 32 + 20));
  double version;
  std::memcpy(&version, &b[ctl], 8);
  EXPECT_DOUBLE_EQ(version, 12.23);
  EXPECT_EQ(b[ctl + 8], 1);                 // system type
  EXPECT_EQ(b[ctl + 9], 3);                 // DOFs per node
  EXPECT_EQ(i32(b, ctl + 16), -1);          // active output group
  EXPECT_EQ(i32(b, ctl + 120), 100);        // iterations
  EXPECT_EQ(b.size(), static_cast<size_t>(32 + 4 * 32 + 288 + 30 * 88 + 300 * 24 + 208));
}

// 100,001 records of one chapter written one after the other, sorted by a key and made the
// storage order, 10,000 deleted in the middle and 5,000 written again into the first empty
// slots. testdata/big_chapter.dvk.gz is the record file the same steps wrote with the record
// database of commit bcb89f7 (one heap block per record), gzip -9 -n.
struct BigRec {
  int32_t key;
  int32_t triple;
};

void FillBigChapter()
{
  dbm_define(3, 2, 8, 0, 1000, "BIG");
  for (int i = 1; i <= 100001; ++i) {
    const int32_t key = (i * 7919) % 100003; // 7919 and 100003 are primes: keys all differ
    const BigRec r{key, 3 * key};
    dbm_put(3, i, &r);
  }
  dbm_sort(3, "i4:0 ");
  dbm_sort(3, "perm");
  for (int s = 45001; s <= 55000; ++s)
    dbm_delete(3, s);
  for (int i = 1; i <= 5000; ++i) {
    const BigRec r{-i, -3 * i};
    dbm_put(3, 0, &r);
  }
}

std::vector<unsigned char> gunzip(const fs::path& p)
{
  std::vector<unsigned char> out;
  gzFile f = gzopen(p.c_str(), "rb");
  if (!f)
    return out;
  unsigned char buf[65536];
  for (int n; (n = gzread(f, buf, sizeof buf)) > 0;)
    out.insert(out.end(), buf, buf + n);
  gzclose(f);
  return out;
}

TEST_F(DbmFileTest, ALargeChapterAnswersAndWritesAsTheReferenceFileSays)
{
  FillBigChapter();
  // The permutation made the capacity the record count; the deletions and the writes into the
  // gap left it there.
  EXPECT_EQ(dbm_count(3), 100001 - 10000 + 5000);
  EXPECT_EQ(dbm_capacity(3), 100001);
  const fs::path p = dir / "big.drovik.dvk";
  ASSERT_EQ(dbm_write(p.c_str()), 1);
  const auto written = read(p);
  const auto reference = gunzip(fs::path(OSTREL_TESTDATA) / "big_chapter.dvk.gz");
  ASSERT_EQ(reference.size(), 32u + 32u + 95001u * 8u);
  EXPECT_TRUE(written == reference) << "the record file differs from the reference";

  // Every slot answers what the reference file holds for it: the records follow the entries in
  // slot order, the re-written ones in slots 45,001 to 50,000, slots 50,001 to 55,000 empty.
  size_t at = 64;
  int32_t last = 0;
  for (int s = 1; s <= 100001; ++s) {
    BigRec r{};
    const bool empty = s > 50000 && s <= 55000;
    ASSERT_EQ(dbm_get(3, s, &r), empty ? 0 : s) << s;
    if (empty)
      continue;
    ASSERT_EQ(r.key, i32(reference, at)) << s;
    ASSERT_EQ(r.triple, i32(reference, at + 4)) << s;
    at += 8;
    if (s <= 45000 || s > 55000) {
      EXPECT_GT(r.key, last) << s; // ascending keys where the sorted records stayed
      last = r.key;
    } else {
      EXPECT_EQ(r.key, 45000 - s) << s; // -1, -2, … in the first empty slots
    }
  }
}

TEST_F(DbmFileTest, ExistingFileIsReplaced)
{
  const fs::path p = dir / "x.drovik.dvk";
  std::ofstream(p) << std::string(1000, 'x');
  ASSERT_EQ(dbm_write(p.c_str()), 1);
  EXPECT_EQ(fs::file_size(p), 32u);
  // Nothing but the file is left in the folder.
  EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()), 1);
}

TEST_F(DbmFileTest, UnwritablePathFails)
{
  const fs::path p = dir / "missing" / "x.drovik.dvk";
  EXPECT_EQ(dbm_write(p.c_str()), -1);
  EXPECT_FALSE(fs::exists(p));
  EXPECT_EQ(dbm_write(nullptr), -1);
  EXPECT_EQ(dbm_write(""), -1);
}

} // namespace
