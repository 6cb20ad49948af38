#include "korvel_strings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// The blocks the roof report loads: first id and line count.
struct Block
{
  int first;
  int n;
};
const Block kBlocks[] = {
    {1, 10},    {21, 30},   {101, 20},  {121, 10},  {160, 3},   {161, 10},  {171, 10},
    {181, 10},  {201, 21},  {231, 3},   {301, 10},  {311, 10},  {351, 27},  {401, 20},
    {421, 20},  {501, 30},  {531, 10},  {561, 20},  {581, 20},  {621, 10},  {871, 28},
    {901, 20},  {1001, 39}, {1601, 30}, {1701, 38}, {2051, 20}, {2071, 30}, {2181, 20},
};

// The block an id is loaded with: of the blocks that hold it, the one that starts nearest.
const Block* OwningBlock(int id)
{
  const Block* owner = nullptr;
  for (const Block& b : kBlocks)
    if (id >= b.first && id < b.first + b.n && (!owner || b.first > owner->first))
      owner = &b;
  return owner;
}
}  // namespace

TEST(KorvelStrings, LookUpById)
{
  CString text;
  ASSERT_TRUE(LoadKorvelString(21, text));
  EXPECT_EQ(text.Find("Abmessungen"), 0);
  EXPECT_FALSE(LoadKorvelString(20, text));
  EXPECT_TRUE(text.IsEmpty());
  EXPECT_FALSE(LoadKorvelString(65509, text));
  ASSERT_TRUE(LoadKorvelString(361, text));
  EXPECT_EQ(text[0], '\x01');
}

// Every stored template line names its own place in the block it is loaded with, and every line
// belongs to a block the report loads.
TEST(KorvelStrings, RowNumbersEqualThePlaceInTheBlock)
{
  int count = 0;
  const SKorvelString* strings = GetKorvelStrings(count);
  ASSERT_GT(count, 0);
  for (int i = 0; i < count; ++i) {
    const std::string line = strings[i].pszText;
    const int id = static_cast<int>(strings[i].nID);
    if (i > 0) {
      EXPECT_LT(strings[i - 1].nID, strings[i].nID);
    }
    const Block* block = OwningBlock(id);
    ASSERT_NE(block, nullptr) << "id " << id << " is in no block of the report";
    const size_t v = line.find("#V");
    if (v == std::string::npos) {
      EXPECT_EQ(line[0], '\x01') << "plain label " << id << " without its 0x01";
      EXPECT_EQ(line.find("#Z"), std::string::npos) << id;
      continue;
    }
    const size_t z = line.find("#Z");
    ASSERT_NE(z, std::string::npos) << id;
    EXPECT_EQ(v, z + 5) << "id " << id << ": \"#V\" five characters after \"#Z\"";
    const int row = std::atoi(line.substr(z + 2, 3).c_str());
    EXPECT_EQ(row, id - block->first + 1) << "id " << id << " in block " << block->first;
    EXPECT_GE(z, 1u) << id;
    EXPECT_EQ(line[z - 1], ' ') << "id " << id << ": blanks between body and trailer";
  }
}
