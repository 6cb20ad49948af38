// The picture frame of a metafile that holds a bitmap: a metafile made without a frame gets the
// frame of its bounds, the bitmap included; a frame given by the caller stays.
#include <windows.h>

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cctype>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

std::int32_t I32(const Bytes& b, std::size_t at)
{
  return static_cast<std::int32_t>(b[at] | b[at + 1] << 8 | b[at + 2] << 16 |
                                   static_cast<std::uint32_t>(b[at + 3]) << 24);
}

Bytes ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

struct Header
{
  RECT bounds, frame;  // device units; 0.01 mm
  SIZE device, mm;
};

Header ReadHeader(const Bytes& b)
{
  Header h{};
  h.bounds = RECT{I32(b, 8), I32(b, 12), I32(b, 16), I32(b, 20)};
  h.frame = RECT{I32(b, 24), I32(b, 28), I32(b, 32), I32(b, 36)};
  h.device = SIZE{I32(b, 72), I32(b, 76)};
  h.mm = SIZE{I32(b, 80), I32(b, 84)};
  return h;
}

// A short line near the origin and, well away from it, a 2 x 2 bitmap (red top row, blue bottom
// row) stretched to (600, 400)-(900, 700): only the bitmap reaches that far.
void Draw(const std::string& path, const RECT* frame)
{
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), frame, nullptr);
  ASSERT_TRUE(dc != 0);
  MoveToEx(dc, 10, 10, nullptr);
  LineTo(dc, 100, 100);
  const std::uint32_t pixels[4] = {0x00FF0000, 0x00FF0000, 0x000000FF, 0x000000FF};
  HBITMAP bitmap = CreateBitmap(2, 2, 1, 32, pixels);
  ASSERT_TRUE(bitmap != 0);
  HDC memory = CreateCompatibleDC(dc);
  HGDIOBJ old = SelectObject(memory, bitmap);
  EXPECT_TRUE(StretchBlt(dc, 600, 400, 300, 300, memory, 0, 0, 2, 2, SRCCOPY));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  HENHMETAFILE mf = CloseEnhMetaFile(dc);
  ASSERT_TRUE(mf != 0);
  DeleteEnhMetaFile(mf);
}
}  // namespace

// The reference device of the layer is 1024 x 768 pixels on 320 x 240 mm: one pixel is
// 32000 / 1024 = 24000 / 768 = 31.25 hundredths of a millimetre. The bitmap's far corner
// (900, 700) therefore lies at 900 · 31.25 = 28125 and 700 · 31.25 = 21875 in the frame.
TEST(MetafileFrame, FollowsTheBoundsOfABitmapWithoutAGivenFrame)
{
  TempFolder tmp;
  const std::string path = tmp / "frame.emf";
  Draw(path, nullptr);
  const Header h = ReadHeader(ReadFile(path));
  ASSERT_EQ(h.device.cx, 1024);
  ASSERT_EQ(h.mm.cx, 320);
  EXPECT_GE(h.bounds.right, 900);
  EXPECT_GE(h.bounds.bottom, 700);
  EXPECT_GE(h.frame.right, 28125);
  EXPECT_GE(h.frame.bottom, 21875);
  // the frame is the bounds at the device's resolution, no wider
  EXPECT_NEAR(h.frame.left, h.bounds.left * 31.25, 1.0);
  EXPECT_NEAR(h.frame.top, h.bounds.top * 31.25, 1.0);
  EXPECT_NEAR(h.frame.right, h.bounds.right * 31.25, 1.0);
  EXPECT_NEAR(h.frame.bottom, h.bounds.bottom * 31.25, 1.0);
}

TEST(MetafileFrame, AGivenFrameStays)
{
  TempFolder tmp;
  const std::string path = tmp / "given.emf";
  const RECT frame{0, 0, 5000, 4000};
  Draw(path, &frame);
  const Header h = ReadHeader(ReadFile(path));
  EXPECT_EQ(h.frame.left, 0);
  EXPECT_EQ(h.frame.top, 0);
  EXPECT_EQ(h.frame.right, 5000);
  EXPECT_EQ(h.frame.bottom, 4000);
  EXPECT_GE(h.bounds.right, 900);  // the bounds still take in the bitmap
}

// LibreOffice, when installed, shows the whole bitmap of a metafile without a given frame: the
// page holds red and blue pixels in about equal numbers (a clipped bitmap would lose most of one
// of its rows).
TEST(MetafileFrame, LibreOfficeShowsTheWholeBitmap)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftoppm");
  TempFolder tmp;
  Draw(tmp / "whole.emf", nullptr);
  const std::string cmd = OfficeConvertCommand(tmp.Path(), "whole.emf") +
                          " && pdftoppm -r 72 -singlefile whole.pdf whole >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const Bytes ppm = ReadFile(tmp / "whole.ppm");
  std::size_t at = 0;
  std::vector<int> header;
  std::string token;
  while (header.size() < 4 && at < ppm.size()) {
    const char c = static_cast<char>(ppm[at++]);
    if (std::isspace(static_cast<unsigned char>(c))) {
      if (!token.empty())
        header.push_back(token == "P6" ? 6 : std::atoi(token.c_str())), token.clear();
    } else {
      token += c;
    }
  }
  ASSERT_EQ(header.size(), 4u);
  const int w = header[1], h = header[2];
  int red = 0, blue = 0;
  for (int i = 0; i < w * h && at + 3 * static_cast<std::size_t>(i) + 2 < ppm.size(); ++i) {
    const unsigned char* p = &ppm[at + 3 * static_cast<std::size_t>(i)];
    red += p[0] > 200 && p[1] < 60 && p[2] < 60;
    blue += p[2] > 200 && p[0] < 60 && p[1] < 60;
  }
  ASSERT_GT(red, 50);
  ASSERT_GT(blue, 50);
  EXPECT_NEAR(static_cast<double>(red) / blue, 1.0, 0.25);
}

// A text turned by its font's escapement reaches beyond its reference point: a metafile made
// without a frame takes in its glyphs, so a label at the picture's edge is not cut off (the
// state-line diagrams label their ends turned with the member).
TEST(MetafileFrame, TakesInATurnedTextWholly)
{
  TempFolder tmp;
  const std::string path = tmp / "text.emf";
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), nullptr, nullptr);
  ASSERT_TRUE(dc != 0);
  MoveToEx(dc, 10, 100, nullptr);
  LineTo(dc, 200, 100);
  LOGFONTA lf{};
  lf.lfHeight = -20;
  lf.lfEscapement = lf.lfOrientation = 300; // 30°
  std::strcpy(lf.lfFaceName, "Arial");
  HFONT font = CreateFontIndirectA(&lf);
  HGDIOBJ old = SelectObject(dc, font);
  // "-8.67" at 20 px: 0.333 + 3 · 0.556 + 0.25 = 2.251 em, about 45 px, from (200, 100) up to
  // the right: its far end near (200 + 45 cos 30°, 100 - 45 sin 30°) = (239, 77.5)
  TextOutA(dc, 200, 100, "-8.67", 5);
  SelectObject(dc, old);
  DeleteObject(font);
  HENHMETAFILE mf = CloseEnhMetaFile(dc);
  ASSERT_TRUE(mf != 0);
  DeleteEnhMetaFile(mf);
  const Header h = ReadHeader(ReadFile(path));
  EXPECT_LE(h.bounds.top, 80);
  EXPECT_GE(h.bounds.right, 235);
  // the frame follows the bounds
  EXPECT_NEAR(h.frame.top, h.bounds.top * 31.25, 1.0);
  EXPECT_NEAR(h.frame.right, h.bounds.right * 31.25, 1.0);
}
