#include "korvel_strings.h"

#include "C1RTFX.h"
#include "C1RTFX_test_support.h"
#include "report_cells.h"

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

// Every header cell of the report's tables fits its column on one line in the report's font
// (bold 10 pt), the unit on a line of its own where a template breaks before it: no header word is
// cut. (Values and texts are looked at in the reports of the shipped examples.)
class KorvelTemplates : public rtfx_test::RtfxFixture
{
};

TEST_F(KorvelTemplates, EveryHeaderCellFitsItsColumn)
{
  MakeRun();
  UseRecording();
  C1RTFX rtf(m_ostrel.get());
  int headers = 0;
  for (const Block& b : kBlocks) {
    rtf.Liesformat(b.first, b.n);
    for (int k = 1; k <= b.n; ++k) {
      const C1RTFX::SZeilen* row = rtf.GetRow(k);
      if (!row || (row->kind != 11 && row->kind != 13) || row->style != 1 || row->columns.empty())
        continue;
      std::string body(rtf.GetSlot(k));
      body = body.substr(0, body.find("#Z"));
      std::vector<std::string> cells;
      for (std::size_t at = 0;;) {
        const std::size_t bar = body.find('|', at);
        // blanks around a cell are trimmed when it is written
        std::string cell = body.substr(at, bar == std::string::npos ? std::string::npos : bar - at);
        cell.erase(0, cell.find_first_not_of(' '));
        cell.erase(cell.find_last_not_of(' ') + 1);
        cells.push_back(cell);
        if (bar == std::string::npos)
          break;
        at = bar + 1;
      }
      double total = 0.0;
      for (std::size_t c = 0; c < row->columns.size(); ++c)
        total += std::abs(row->columns[c].width);
      // the page's text width, 210 mm less the margins of 25 and 20 mm, and the rows' gap
      EXPECT_LE(total, 165.0 + report_cells::kCellGapMm / 2) << "id " << b.first + k - 1;
      for (std::size_t c = 0; c < cells.size() && c < row->columns.size(); ++c) {
        if (cells[c].empty() || cells[c].find('%') != std::string::npos)
          continue;  // a gap, or a value, seen in the reports
        const double room = std::abs(row->columns[c].width) - report_cells::kCellGapMm;
        const double text = report_cells::CellWidthMm(cells[c], true);
        EXPECT_LE(text, room) << "id " << b.first + k - 1 << ", column " << c + 1 << ": \"" << cells[c] << "\"";
        ++headers;
      }
    }
  }
  EXPECT_GT(headers, 0);  // the loop found the tables
}
