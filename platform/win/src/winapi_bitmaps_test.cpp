/*
 * Draws into metafiles on disk, closes them and then checks the bytes written, record by record.
 * DrawSample makes the picture that several tests share, a stretched bitmap and a pie; Records and
 * Find locate the record a test looks at. Other tests check bitmap loading, the raster mode and
 * pattern brushes through the API's answers, and one renders the sample with LibreOffice and
 * counts coloured pixels.
 */
#include <windows.h>
#include <winres_layer.h>

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace
{
using Bytes = std::vector<unsigned char>;

std::uint32_t U32(const Bytes& b, std::size_t at)
{
  return b[at] | b[at + 1] << 8 | b[at + 2] << 16 | static_cast<std::uint32_t>(b[at + 3]) << 24;
}
std::int32_t I32(const Bytes& b, std::size_t at)
{
  return static_cast<std::int32_t>(U32(b, at));
}

// at is the record's offset in the file; field offsets in the tests are added to it.
struct Record
{
  std::uint32_t type;
  std::size_t at, size;
};

std::vector<Record> Records(const Bytes& b)
{
  std::vector<Record> out;
  for (std::size_t at = 0; at + 8 <= b.size();)
  {
    const std::uint32_t size = U32(b, at + 4);
    // A size below 8 would keep the loop from advancing past a damaged record.
    if (size < 8)
      break;
    out.push_back(Record{U32(b, at), at, size});
    at += size;
  }
  return out;
}

// The first record of the type, or null. The pointer goes into rs, so the list must outlive it.
const Record* Find(const std::vector<Record>& rs, std::uint32_t type)
{
  for (const Record& r : rs)
    if (r.type == type)
      return &r;
  return nullptr;
}

// A file that cannot be opened gives an empty result, which the callers' assertions then catch.
Bytes ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

HDC NewMetafile(const std::string& path)
{
  const RECT frame{0, 0, 5000, 5000}; // 0.01 mm
  return CreateEnhMetaFileA(0, path.c_str(), &frame, nullptr);
}

// The bitmap test library, loaded by its Windows name from the lib folder.
struct BitmapLibrary
{
  HMODULE h = LoadLibraryA("WinTestBitmaps.dll");
  ~BitmapLibrary()
  {
    // The handle is null when loading failed; tests assert it before use.
    if (h)
      FreeLibrary(h);
  }
};

// The metafile of the stretched checker bitmap and the pie of the tests, in path.
void DrawSample(const std::string& path, HMODULE library)
{
  HDC dc = NewMetafile(path);
  ASSERT_TRUE(dc != 0);
  HBITMAP bitmap = LoadBitmapA(library, "CHECKER");
  ASSERT_TRUE(bitmap != 0);
  HDC memory = CreateCompatibleDC(dc);
  // The bitmap must be selected into a memory context to serve as a source, and the old object
  // goes back before the bitmap is deleted.
  HGDIOBJ old = SelectObject(memory, bitmap);
  EXPECT_TRUE(StretchBlt(dc, 10, 20, 80, 40, memory, 0, 0, 4, 2, SRCCOPY));
  SelectObject(memory, old);
  DeleteDC(memory);
  DeleteObject(bitmap);
  HBRUSH brush = CreateSolidBrush(RGB(0, 160, 0));
  SelectObject(dc, brush);
  EXPECT_TRUE(Pie(dc, 100, 100, 180, 180, 180, 140, 140, 100));
  // Closing replaces the markers, so the file is complete only after this call.
  ASSERT_TRUE(CloseEnhMetaFile(dc) != 0);
  DeleteObject(brush);
}
}

TEST(LoadBitmap, NamedBitmapOfALoadedLibrary)
{
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  HBITMAP bitmap = LoadBitmapA(lib.h, "CHECKER");
  ASSERT_TRUE(bitmap != 0);
  BITMAP bm{};
  ASSERT_EQ(GetObjectA(bitmap, sizeof bm, &bm), static_cast<int>(sizeof bm));
  EXPECT_EQ(bm.bmWidth, 4);
  EXPECT_EQ(bm.bmHeight, 2);
  EXPECT_EQ(bm.bmBitsPixel, 32);
  DeleteObject(bitmap);
  // A number is looked up under a key of its own, here "#7".
  HBITMAP byNumber = LoadBitmapA(lib.h, MAKEINTRESOURCEA(7));
  EXPECT_TRUE(byNumber != 0);
  DeleteObject(byNumber);
}

TEST(LoadBitmap, MissingNameOrLibraryWithoutBitmapsAnswersNull)
{
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  EXPECT_TRUE(LoadBitmapA(lib.h, "BITMAP_NONE") == 0);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  HMODULE plain = LoadLibraryA("WinTestLib.dll");
  ASSERT_TRUE(plain != 0);
  EXPECT_TRUE(LoadBitmapA(plain, "CHECKER") == 0);
  FreeLibrary(plain);
  // Without a library there is nothing to search, and the call fails before any lookup.
  EXPECT_TRUE(LoadBitmapA(0, "CHECKER") == 0);
}

TEST(StretchBlt, BitmapGoesIntoTheMetafileAsStretchDIBits)
{
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  TempFolder tmp;
  const std::string path = tmp / "bitmap.emf";
  DrawSample(path, lib.h);
  const Bytes b = ReadFile(path);
  // The header fields read below need these bytes; a failed assertion in DrawSample ends only that
  // function, not this test.
  ASSERT_GT(b.size(), 100u);
  EXPECT_EQ(U32(b, 48), b.size()); // the header's size follows the spliced records
  const auto rs = Records(b);
  ASSERT_FALSE(rs.empty());
  EXPECT_EQ(rs.back().type, static_cast<std::uint32_t>(EMR_EOF));
  // Byte 52 holds the header's record count, which must equal the records actually found.
  EXPECT_EQ(U32(b, 52), rs.size());
  EXPECT_TRUE(Find(rs, EMR_SETMITERLIMIT) == 0); // no marker left
  const Record* s = Find(rs, EMR_STRETCHDIBITS);
  ASSERT_TRUE(s != 0);
  const std::size_t a = s->at;
  EXPECT_EQ(I32(b, a + 24), 10); // xDest, yDest
  EXPECT_EQ(I32(b, a + 28), 20);
  EXPECT_EQ(I32(b, a + 40), 4); // cxSrc, cySrc
  EXPECT_EQ(I32(b, a + 44), 2);
  EXPECT_EQ(U32(b, a + 68), static_cast<std::uint32_t>(SRCCOPY));
  EXPECT_EQ(I32(b, a + 72), 80); // cxDest, cyDest
  EXPECT_EQ(I32(b, a + 76), 40);
  // Byte 48 of the record holds the offset of the info header and byte 56 that of the pixels, both
  // counted from the start of the record.
  const std::size_t info = a + U32(b, a + 48);
  EXPECT_EQ(I32(b, info + 4), 4);
  EXPECT_EQ(I32(b, info + 8), 2);
  EXPECT_EQ(U32(b, info + 12) >> 16, 24u);
  // The first DIB row is the bitmap's bottom row: blue, blue, red, red (as blue, green, red bytes).
  const std::size_t bits = a + U32(b, a + 56);
  // Four pixels of three bytes make 12, so this row has no padding.
  const Bytes row(b.begin() + static_cast<long>(bits), b.begin() + static_cast<long>(bits + 12));
  EXPECT_EQ(row, (Bytes{0xFF, 0, 0, 0xFF, 0, 0, 0, 0, 0xFF, 0, 0, 0xFF}));
  // The header's bounds take in the bitmap.
  EXPECT_LE(I32(b, 8), 10);
  // Bytes 8 and 20 are the left and bottom edges; the bitmap reaches from 20 down to 20 + 40 = 60.
  EXPECT_GE(I32(b, 20), 60);
  // What was written is a complete metafile the layer opens again.
  HENHMETAFILE again = GetEnhMetaFileA(path.c_str());
  EXPECT_TRUE(again != 0);
  DeleteEnhMetaFile(again);
}

TEST(StretchBlt, WithoutPixelsOrOntoAPlainContextNothingIsDrawn)
{
  HDC null = CreateNullDC(100, 100);
  HDC memory = CreateCompatibleDC(null);
  HBITMAP empty = CreateCompatibleBitmap(null, 4, 4);
  SelectObject(memory, empty);
  // The bitmap has no pixel data and the target is no metafile; the call still reports success.
  EXPECT_TRUE(StretchBlt(null, 0, 0, 10, 10, memory, 0, 0, 4, 4, SRCCOPY));
  DeleteDC(memory);
  DeleteObject(empty);
  DeleteDC(null);
}

TEST(Pie, WedgeRecordWithItsBoxAndRays)
{
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  TempFolder tmp;
  const std::string path = tmp / "pie.emf";
  DrawSample(path, lib.h);
  const Bytes b = ReadFile(path);
  const auto rs = Records(b);
  const Record* p = Find(rs, EMR_PIE);
  ASSERT_TRUE(p != 0);
  // Eight bytes for type and size, then eight integers: the box and the two ray points.
  ASSERT_EQ(p->size, 40u);
  const std::vector<int> fields = {I32(b, p->at + 8),  I32(b, p->at + 12), I32(b, p->at + 16), I32(b, p->at + 20),
                                   I32(b, p->at + 24), I32(b, p->at + 28), I32(b, p->at + 32), I32(b, p->at + 36)};
  EXPECT_EQ(fields, (std::vector<int>{100, 100, 180, 180, 180, 140, 140, 100}));
}

TEST(SetROP2, ModeIsRecordedAndAnsweredBack)
{
  TempFolder tmp;
  const std::string path = tmp / "rop.emf";
  HDC dc = NewMetafile(path);
  ASSERT_TRUE(dc != 0);
  EXPECT_EQ(GetROP2(dc), R2_COPYPEN);
  EXPECT_EQ(SetROP2(dc, R2_NOTXORPEN), R2_COPYPEN);
  EXPECT_EQ(GetROP2(dc), R2_NOTXORPEN);
  // Each call answers with the mode set before it, so the default comes back first and
  // R2_NOTXORPEN second.
  EXPECT_EQ(SetROP2(dc, R2_COPYPEN), R2_NOTXORPEN);
  ASSERT_TRUE(CloseEnhMetaFile(dc) != 0);
  const Bytes b = ReadFile(path);
  const auto rs = Records(b);
  std::vector<int> modes;
  for (const Record& r : rs)
    if (r.type == EMR_SETROP2)
      modes.push_back(I32(b, r.at + 8));
  // Both changes appear in the file in call order, including the return to the default.
  EXPECT_EQ(modes, (std::vector<int>{R2_NOTXORPEN, R2_COPYPEN}));
}

TEST(CreatePatternBrush, SolidInThePatternsMeanColour)
{
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  HBITMAP bitmap = LoadBitmapA(lib.h, "CHECKER");
  HBRUSH brush = CreatePatternBrush(bitmap);
  ASSERT_TRUE(brush != 0);
  LOGBRUSH lb{};
  ASSERT_EQ(GetObjectA(brush, sizeof lb, &lb), static_cast<int>(sizeof lb));
  // Half of the eight pixels are red and half blue: 4 * 255 / 8 is 127 after truncation.
  EXPECT_EQ(lb.lbColor, RGB(127, 0, 127));
  DeleteObject(brush);
  DeleteObject(bitmap);
}

// LibreOffice, when installed, renders the sample with the bitmap in place: the top half of the
// stretched checker is red on its left and blue on its right.
TEST(StretchBlt, LibreOfficeShowsTheBitmap)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftoppm");
  BitmapLibrary lib;
  ASSERT_TRUE(lib.h != 0);
  TempFolder tmp;
  DrawSample(tmp / "sample.emf", lib.h);
  // At 72 dpi, pdftoppm turns the single page into sample.ppm, which is read below.
  const std::string cmd = OfficeConvertCommand(tmp.Path(), "sample.emf") +
                          " && pdftoppm -r 72 -singlefile sample.pdf sample >/dev/null 2>&1";
  ASSERT_EQ(std::system(cmd.c_str()), 0);
  const Bytes ppm = ReadFile(tmp / "sample.ppm");
  // P6 header: "P6\n<w> <h>\n255\n".
  std::size_t at = 0;
  std::vector<int> header;
  std::string token;
  // Collects four values: 6 for the P6 mark, width, height and the maximum 255. The one whitespace
  // byte after the last value is consumed too, so at then points to the first pixel.
  while (header.size() < 4 && at < ppm.size())
  {
    const char c = static_cast<char>(ppm[at++]);
    if (std::isspace(static_cast<unsigned char>(c)))
    {
      if (!token.empty())
        header.push_back(token == "P6" ? 6 : std::atoi(token.c_str())), token.clear();
    }
    else
      token += c;
  }
  ASSERT_EQ(header.size(), 4u);
  const int w = header[1], h = header[2];
  ASSERT_GT(w, 0);
  // Count clearly red and clearly blue pixels of the page.
  int red = 0, blue = 0, green = 0;
  // The second condition keeps a file shorter than its header claims from being read past its end.
  for (int i = 0; i < w * h && at + 3 * static_cast<std::size_t>(i) + 2 < ppm.size(); ++i)
  {
    const unsigned char* p = &ppm[at + 3 * static_cast<std::size_t>(i)];
    // The thresholds leave room for blended edge pixels, so only clear colours count.
    red += p[0] > 200 && p[1] < 60 && p[2] < 60;
    blue += p[2] > 200 && p[0] < 60 && p[1] < 60;
    green += p[1] > 120 && p[0] < 60 && p[2] < 60;
  }
  // Low minimums, because the page's scale and margins are not fixed here; they show that each
  // colour is present, not where it lies.
  EXPECT_GT(red, 20);
  EXPECT_GT(blue, 20);
  EXPECT_GT(green, 20); // the pie
}
