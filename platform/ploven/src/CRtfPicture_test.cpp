#include "CRtfPicture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include <zlib.h>

namespace {

void Le32(std::string& b, std::uint32_t v)
{
  for (int i = 0; i < 4; ++i) b += static_cast<char>((v >> (8 * i)) & 0xFF);
}
void Le16(std::string& b, unsigned v)
{
  b += static_cast<char>(v & 0xFF);
  b += static_cast<char>((v >> 8) & 0xFF);
}
std::uint32_t Be32(const std::string& b, std::size_t at)
{
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(b[at + i]);
  return v;
}

// A bitmap file of w × h pixels with the bit count; each pixel's blue, green and red bytes from
// its column and row, a palette of 256 grey entries for 8 bits; 3780 pixels per metre (96 dpi).
std::string Bitmap(int w, int h, unsigned bits)
{
  const std::uint32_t palette = bits == 8 ? 1024 : 0;
  const std::uint32_t stride = (static_cast<std::uint32_t>(w) * bits + 31) / 32 * 4;
  std::string b = "BM";
  Le32(b, 54 + palette + stride * h);
  Le32(b, 0);
  Le32(b, 54 + palette);
  Le32(b, 40);
  Le32(b, static_cast<std::uint32_t>(w));
  Le32(b, static_cast<std::uint32_t>(h));
  Le16(b, 1);
  Le16(b, bits);
  Le32(b, 0);
  Le32(b, stride * h);
  Le32(b, 3780);
  Le32(b, 3780);
  Le32(b, bits == 8 ? 256 : 0);
  Le32(b, 0);
  for (std::uint32_t i = 0; i < palette / 4; ++i) b += std::string{char(i), char(i), char(i), 0};
  for (int y = 0; y < h; ++y) {
    std::string row;
    for (int x = 0; x < w; ++x) {
      if (bits == 8) { row += static_cast<char>(x); continue; }
      row += static_cast<char>(x), row += static_cast<char>(y), row += static_cast<char>(7);
      if (bits == 32) row += '\xFF';
    }
    row.resize(stride, '\0');
    b += row;
  }
  return b;
}

// The bytes of the picture group's hex body.
std::string Body(const std::string& group)
{
  const std::string hex = group.substr(group.find('\n') + 1);
  std::string bytes;
  for (std::size_t i = 0; i + 1 < hex.size(); ) {
    if (hex[i] == '\n' || hex[i] == '}') { ++i; continue; }
    bytes += static_cast<char>(std::stoi(hex.substr(i, 2), nullptr, 16));
    i += 2;
  }
  return bytes;
}

}  // namespace

TEST(RtfPicture, TrueColourBitmapsBecomePngAtTheirSize)
{
  for (unsigned bits : {24u, 32u}) {
    SCOPED_TRACE(bits);
    CRtfPicture pic;
    std::string error;
    ASSERT_TRUE(pic.Load(Bitmap(900, 600, bits), error)) << error;
    EXPECT_EQ(pic.GetKind(), CRtfPicture::Png);
    // 900 px at 3780 px/m: 900 / 3780 m = 23.81 cm; 600 px: 15.87 cm.
    EXPECT_NEAR(pic.NaturalWidthCm(), 23.8095, 1e-3);
    EXPECT_NEAR(pic.NaturalHeightCm(), 15.8730, 1e-3);
    const std::string group = pic.Group(0, 10.0);
    // 10 cm high: 10 × 1440 / 2.54 = 5669 twips, 15 cm wide = 8504 twips.
    EXPECT_EQ(group.rfind("{\\pict\\pngblip\\picw900\\pich600\\picwgoal8504\\pichgoal5669\n", 0), 0u) << group.substr(0, 80);
    const std::string png = Body(group);
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(1, 3), "PNG");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    EXPECT_EQ(Be32(png, 16), 900u);
    EXPECT_EQ(Be32(png, 20), 600u);
    // The pixels come back top row first as red, green, blue: row 0 of the picture is the
    // bitmap's last stored row (y = 599, green 599 mod 256 = 87).
    const std::size_t idat = png.find("IDAT");
    ASSERT_NE(idat, std::string::npos);
    std::string raw((900 * 3 + 1) * 600, '\0');
    uLongf rawSize = raw.size();
    ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(raw.data()), &rawSize,
                         reinterpret_cast<const Bytef*>(png.data() + idat + 4), Be32(png, idat - 4)), Z_OK);
    EXPECT_EQ(rawSize, raw.size());
    EXPECT_EQ(raw[0], '\0');
    EXPECT_EQ(static_cast<unsigned char>(raw[1 + 3 * 5]), 7u);       // red of column 5
    EXPECT_EQ(static_cast<unsigned char>(raw[1 + 3 * 5 + 1]), 87u);  // green: the row
    EXPECT_EQ(static_cast<unsigned char>(raw[1 + 3 * 5 + 2]), 5u);   // blue: the column
    // The same bitmap gives the same bytes.
    CRtfPicture again;
    ASSERT_TRUE(again.Load(Bitmap(900, 600, bits), error));
    EXPECT_EQ(again.Group(0, 10.0), group);
  }
}

TEST(RtfPicture, PaletteBitmapsStayDeviceIndependentBitmaps)
{
  CRtfPicture pic;
  std::string error;
  ASSERT_TRUE(pic.Load(Bitmap(16, 8, 8), error)) << error;
  EXPECT_EQ(pic.GetKind(), CRtfPicture::Bmp);
  EXPECT_EQ(pic.Group(0, 0).rfind("{\\pict\\dibitmap0\\picw16\\pich8", 0), 0u);
}
