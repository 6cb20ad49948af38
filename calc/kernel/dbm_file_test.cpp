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
