/*
 * Checks GDI calls against numbers worked out by hand: text widths and heights, clip boxes and
 * enhanced metafiles. The measuring and clipping tests use a context from CreateNullDC, whose two
 * arguments are the extent its clip box starts with. The metafile tests write into the temporary
 * folder and remove their file at the end. Fonts and metafiles are compared with 0u, so a handle
 * is a number here and 0 means failure.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <filesystem>
#include <ostream>
#include <string>
#include <vector>

namespace
{
LOGFONTA Font(const char* face, LONG height, LONG weight = FW_NORMAL)
{
  LOGFONTA lf{};
  lf.lfHeight = height;
  lf.lfWeight = weight;
  // At most LF_FACESIZE - 1 characters are copied, so the last byte stays 0 from the initialiser
  // and a longer name is cut but still terminated.
  std::strncpy(lf.lfFaceName, face, LF_FACESIZE - 1);
  return lf;
}

// The process id keeps test programs running at the same time off each other's files. The name
// follows it directly: process 4711 and "window.emf" give "ostrel-gdi-4711window.emf".
std::string TempPath(const char* name)
{
  return (std::filesystem::temp_directory_path() / (std::string("ostrel-gdi-") + std::to_string(getpid()) + name))
      .string();
}
}

struct ExtentCase
{
  const char* text;
  // Negative is the em height in pixels, positive the height of the whole cell, from which the em
  // is derived.
  LONG height;
  LONG weight;
  int width;
};

// GoogleTest finds this through the argument's namespace, so it must stay in the same one as
// ExtentCase; otherwise a failing case would be shown as raw bytes.
void PrintTo(const ExtentCase& c, std::ostream* os)
{
  *os << '"' << c.text << "\" " << c.height << ' ' << c.weight;
}

class TextExtent : public ::testing::TestWithParam<ExtentCase>
{
};

// Widths by hand from the table (thousandths of the em): narrow 250, semi 333, normal 556,
// wide 667, extra 833; each character rounds to whole pixels, bold is 7 % wider.
TEST_P(TextExtent, ComesFromTheFontTable)
{
  const ExtentCase& c = GetParam();
  const HDC dc = CreateNullDC(100, 100);
  const LOGFONTA lf = Font("Tahoma", c.height, c.weight);
  const HFONT font = CreateFontIndirectA(&lf);
  const HGDIOBJ old = SelectObject(dc, font);
  SIZE size{};
  // The length is in bytes, so an umlaut stored as UTF-8 counts twice although it has one width.
  // The empty text passes 0 and must still succeed.
  ASSERT_TRUE(GetTextExtentPoint32A(dc, c.text, static_cast<int>(std::strlen(c.text)), &size));
  EXPECT_EQ(size.cx, c.width);
  // The font goes out of the context before it is deleted, as Win32 expects of a selected object.
  SelectObject(dc, old);
  DeleteObject(font);
  DeleteDC(dc);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, TextExtent,
    ::testing::Values(
        // em 11: H 7.3→7, e 6.1→6, l 2.75→3, o 6 → 7+6+3+3+6 = 25
        ExtentCase{"Hello", -11, FW_NORMAL, 25},
        // "2.5 cm": 2 6, . 3, 5 6, blank 3, c 6, m 9.2→9 → 33
        ExtentCase{"2.5 cm", -11, FW_NORMAL, 33},
        // ä measures as a: 6; Ü as U: 7 → 13
        ExtentCase{"äÜ", -11, FW_NORMAL, 13},
        // em 20, bold: W 833·1.07 = 891 → 17.8→18; i 267 → 5.3→5 → 23
        ExtentCase{"Wi", -20, FW_BOLD, 23},
        // positive height 23 is the cell: em (2300+57)/115 = 20 → W 16.7→17, i 5 → 22
        ExtentCase{"Wi", 23, FW_NORMAL, 22},
        ExtentCase{"", -11, FW_NORMAL, 0}));

TEST(TextMetrics, HeightAndAscentOfTheTable)
{
  const HDC dc = CreateNullDC(10, 10);
  const LOGFONTA lf = Font("Arial", -11);
  const HFONT font = CreateFontIndirectA(&lf);
  SelectObject(dc, font);
  TEXTMETRICA tm{};
  ASSERT_TRUE(GetTextMetricsA(dc, &tm));
  // ascent round(0.91 · 11) = 10, descent ceil(0.21 · 11) = 3
  EXPECT_EQ(tm.tmAscent, 10);
  EXPECT_EQ(tm.tmDescent, 3);
  EXPECT_EQ(tm.tmHeight, 13);
  // Leading is what the cell has beyond the em: 13 - 11 = 2.
  EXPECT_EQ(tm.tmInternalLeading, 2);
  // A saved state comes back with its font.
  const int level = SaveDC(dc);
  // The other font must give a different height, 15 instead of 13; otherwise the check after
  // RestoreDC would pass even if the font had not come back.
  SelectObject(dc, GetStockObject(SYSTEM_FONT));
  GetTextMetricsA(dc, &tm);
  EXPECT_EQ(tm.tmHeight, 12 + 3);
  RestoreDC(dc, level);
  GetTextMetricsA(dc, &tm);
  EXPECT_EQ(tm.tmHeight, 13);
  // The font is still selected here, so the context goes first.
  DeleteDC(dc);
  DeleteObject(font);
}

TEST(FormattedText, CalcRectMeasuresLinesAndWordBreaks)
{
  const HDC dc = CreateNullDC(200, 200);
  SelectObject(dc, GetStockObject(DEFAULT_GUI_FONT));
  // DT_CALCRECT draws nothing and writes the measured extent back into the rectangle, so the
  // bottom may start at 0 and the rectangle is set anew before each call. The result is the text
  // height.
  RECT r{0, 0, 1000, 0};
  EXPECT_EQ(DrawTextA(dc, "Hello", -1, &r, DT_CALCRECT | DT_SINGLELINE), 13);
  EXPECT_EQ(r.right, 25);
  // "&Datei" shows as "Datei" (the prefix underlines): D 7, a 6, t 3, e 6, i 3 = 25
  r = RECT{0, 0, 1000, 0};
  DrawTextA(dc, "&Datei", -1, &r, DT_CALCRECT | DT_SINGLELINE);
  EXPECT_EQ(r.right, 25);
  // Two lines of "Hello" when the width takes only one word.
  r = RECT{0, 0, 40, 0};
  // Both words on one line need 25 + 3 + 25 = 53 pixels, more than 40, so the text breaks at the
  // blank into two lines of 13.
  EXPECT_EQ(DrawTextA(dc, "Hello Hello", -1, &r, DT_CALCRECT | DT_WORDBREAK), 26);
  DeleteDC(dc);
}

TEST(Clipping, ClipBoxFollowsIntersectionsAndRegions)
{
  const HDC dc = CreateNullDC(100, 80);
  RECT box;
  // A new context clips to its whole surface; right and bottom are exclusive, hence 100 and 80.
  EXPECT_EQ(GetClipBox(dc, &box), SIMPLEREGION);
  EXPECT_EQ(box.right, 100);
  EXPECT_EQ(box.bottom, 80);
  IntersectClipRect(dc, 10, 10, 50, 60);
  GetClipBox(dc, &box);
  EXPECT_EQ(box.left, 10);
  EXPECT_EQ(box.bottom, 60);
  EXPECT_TRUE(PtVisible(dc, 20, 20));
  EXPECT_FALSE(PtVisible(dc, 60, 20));
  // Takes rows 10 to 29 out of the clip and leaves rows 30 to 59, so the point (20, 20), visible
  // before, is now outside.
  ExcludeClipRect(dc, 10, 10, 50, 30);
  EXPECT_FALSE(PtVisible(dc, 20, 20));
  const HRGN r = CreateRectRgn(0, 0, 5, 5);
  // Selecting a region replaces the clip instead of intersecting it: the 5 x 5 square lies wholly
  // outside the remaining area, so an intersection would be empty.
  SelectClipRgn(dc, r);
  GetClipBox(dc, &box);
  EXPECT_EQ(box.right, 5);
  // A null region removes the clip, which brings back the full surface.
  SelectClipRgn(dc, 0);
  GetClipBox(dc, &box);
  EXPECT_EQ(box.right, 100);
  DeleteObject(r);
  DeleteDC(dc);
}

namespace
{
// Fills the client area and centres one line of text on WM_PAINT, which gives the window content
// of its own to record; other messages take the default path.
LRESULT CALLBACK PaintingProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  if (msg == WM_PAINT)
  {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(h, &ps);
    RECT rc;
    GetClientRect(h, &rc);
    // A system colour brush belongs to the system and is not deleted here.
    FillRect(dc, &rc, GetSysColorBrush(COLOR_WINDOW));
    DrawTextA(dc, "Sparren", -1, &rc, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
    EndPaint(h, &ps);
    return 0;
  }
  return DefWindowProcA(h, msg, wParam, lParam);
}
}

TEST(Metafile, AWindowAndItsChildrenAreSavedAsAnEnhancedMetafile)
{
  WNDCLASSA wc{};
  wc.lpfnWndProc = PaintingProc;
  wc.lpszClassName = "OstrelPainting";
  RegisterClassA(&wc);
  const HWND top = CreateWindowExA(0, "OstrelPainting", "", WS_OVERLAPPED | WS_VISIBLE, 0, 0, 200, 100, 0, 0, 0, nullptr);
  CreateWindowExA(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE, 10, 60, 60, 24, top, 0, 0, nullptr);
  CreateWindowExA(WS_EX_CLIENTEDGE, "EDIT", "2,5", WS_CHILD | WS_VISIBLE, 80, 60, 60, 24, top, 0, 0, nullptr);
  const std::string path = TempPath("window.emf");
  ASSERT_TRUE(SaveWindowAsMetafile(top, path.c_str()));
  const HENHMETAFILE mf = GetEnhMetaFileA(path.c_str());
  ASSERT_NE(mf, 0u);
  // Without a buffer the call only returns the size needed; the second call copies the bytes.
  const UINT size = GetEnhMetaFileBits(mf, 0, nullptr);
  std::vector<BYTE> bytes(size);
  GetEnhMetaFileBits(mf, size, bytes.data());
  ASSERT_GT(size, 200u);
  // Reads a little-endian 32-bit value byte by byte, so the offset needs no alignment: 01 00 00 00
  // gives 1.
  auto u32 = [&](std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) | bytes[at + 1] << 8 | bytes[at + 2] << 16 |
           static_cast<std::uint32_t>(bytes[at + 3]) << 24;
  };
  EXPECT_EQ(u32(0), static_cast<std::uint32_t>(EMR_HEADER));
  // In the enhanced metafile header the signature follows the type, the size and two rectangles of
  // 16 bytes: 4 + 4 + 32 = 40.
  EXPECT_EQ(u32(40), static_cast<std::uint32_t>(ENHMETA_SIGNATURE));
  // The text of the edit field went in as UTF-16.
  const std::u16string wide = u"2,5";
  // The three characters are searched for as six bytes, 32 00 2C 00 35 00 on a little-endian
  // machine.
  const auto* raw = reinterpret_cast<const char*>(wide.data());
  EXPECT_NE(std::string(bytes.begin(), bytes.end()).find(std::string(raw, raw + wide.size() * 2)), std::string::npos);
  DeleteEnhMetaFile(mf);
  std::filesystem::remove(path);
  // Destroying the parent destroys the button and the edit field too. The handle is then stale,
  // and saving it must fail.
  DestroyWindow(top);
  EXPECT_FALSE(SaveWindowAsMetafile(top, path.c_str()));
}

TEST(Metafile, AFontOutlivesTheContextsItWasSelectedInto)
{
  LOGFONTA lf{};
  lf.lfHeight = -12;
  std::strcpy(lf.lfFaceName, "Tahoma");
  const HFONT font = CreateFontIndirectA(&lf);
  ASSERT_NE(font, 0u);
  const std::string path = TempPath("font.emf");
  for (int round = 0; round < 3; ++round)
  {
    // A painting context that draws nowhere, and a metafile written and deleted.
    const HDC nowhere = CreateNullDC(100, 50);
    HGDIOBJ old = SelectObject(nowhere, font);
    TextOutA(nowhere, 2, 2, "Pfette", 6);
    SelectObject(nowhere, old);
    DeleteDC(nowhere);
    // The frame is in hundredths of a millimetre: 20 mm by 10 mm.
    const RECT frame{0, 0, 2000, 1000};
    const HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, nullptr);
    ASSERT_NE(dc, 0u);
    old = SelectObject(dc, font);
    TextOutA(dc, 2, 2, "Sparren", 7);
    SelectObject(dc, old);
    // Closing ends the context and turns it into a metafile handle, so there is no DeleteDC for
    // it.
    const HENHMETAFILE mf = CloseEnhMetaFile(dc);
    ASSERT_NE(mf, 0u);
    // This frees the handle but leaves the file on disk; the next round writes the same path again
    // and the last file is removed after the loop.
    EXPECT_TRUE(DeleteEnhMetaFile(mf));
  }
  // The contexts are gone; deleting the font writes into none of them.
  EXPECT_TRUE(DeleteObject(font));
  std::filesystem::remove(path);
}
