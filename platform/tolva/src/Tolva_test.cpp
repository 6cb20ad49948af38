// Section drawings into an enhanced metafile.
#include <tolva.h>

#include <winapi_layer.h>
#include <zanvo.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

namespace {

// Records one drawing into a metafile in memory and returns its bytes; the return code of the
// drawing goes to result. The bytes are copied out before the metafile is deleted.
std::vector<std::uint8_t> Draw(int section, const RECT* frame, int* result)
{
  const RECT bounds{0, 0, 1000, 1000};
  HDC dc = OstrelCreateEnhMetaFileA(0, nullptr, &bounds, nullptr);
  *result = Tolva_DrawSection(section, dc, frame, TOLVA_FILL);
  HENHMETAFILE mf = OstrelCloseEnhMetaFile(dc);
  std::vector<std::uint8_t> bits(GetEnhMetaFileBits(mf, 0, nullptr));
  GetEnhMetaFileBits(mf, static_cast<UINT>(bits.size()), bits.data());
  OstrelDeleteEnhMetaFile(mf);
  return bits;
}

// The record types of a metafile, in order.
std::vector<std::uint32_t> Records(const std::vector<std::uint8_t>& b)
{
  std::vector<std::uint32_t> types;
  for (size_t at = 0; at + 8 <= b.size();)
  {
    // Each record begins with its type and its size in bytes, both 32-bit with the low byte first.
    const std::uint32_t type = b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
    const std::uint32_t size = b[at + 4] | b[at + 5] << 8 | b[at + 6] << 16 | static_cast<std::uint32_t>(b[at + 7]) << 24;
    types.push_back(type);
    // A size below the 8 bytes of type and size cannot lead to the next record, and a size of 0
    // would keep the loop in place forever.
    if (size < 8)
      break;
    at += size;
  }
  return types;
}

TEST(Tolva, DrawsAHollowSectionAsOnePolyPolygon)
{
  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams p{};
  p.v[0] = 168.3;
  p.v[1] = 6.3;
  ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_CHS, &p, nullptr);
  const RECT frame{100, 100, 900, 500};
  int result = 0;
  const auto types = Records(Draw(s, &frame, &result));
  EXPECT_EQ(result, 1);
  // Either record will do, as the 16-bit one is the compact form of the same drawing call.
  const bool polyPolygon = std::find(types.begin(), types.end(), 8u) != types.end() ||   // EMR_POLYPOLYGON
                           std::find(types.begin(), types.end(), 91u) != types.end();   // EMR_POLYPOLYGON16
  EXPECT_TRUE(polyPolygon);

  // Left equals right, so the width is 0 and nothing is drawn.
  const RECT empty{10, 10, 10, 50};
  // The missing device context is answered before the section is looked at.
  EXPECT_EQ(Tolva_DrawSection(s, 0, &frame, 0), -1);
  Draw(s, &empty, &result);
  EXPECT_EQ(result, 0);
  ZANVO_PRO_Delete(s);
  Draw(s, &frame, &result);   // a deleted section has no outline
  EXPECT_EQ(result, 0);
}

} // namespace
