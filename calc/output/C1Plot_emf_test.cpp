// The sample picture of the plot engine, drawn into build/tests/output/plot_core.emf so that it can
// be looked at (soffice --headless --convert-to pdf, then pdftoppm -png).
#include "C1Plot.h"

#include "plot_formats.h"
#include "plot_geometry.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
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

std::vector<std::uint32_t> RecordTypes(const Bytes& b)
{
  std::vector<std::uint32_t> types;
  for (std::size_t at = 0; at + 8 <= b.size();)
  {
    const std::uint32_t size = U32(b, at + 4);
    if (size < 8 || at + size > b.size())
      break;
    types.push_back(U32(b, at));
    at += size;
  }
  return types;
}

// The text as the metafile's text records hold it (UTF-16).
bool HoldsText(const Bytes& b, const std::string& text)
{
  Bytes wide;
  for (char c : text)
    wide.push_back(static_cast<unsigned char>(c)), wide.push_back(0);
  return std::search(b.begin(), b.end(), wide.begin(), wide.end()) != b.end();
}

int Count(const std::vector<std::uint32_t>& types, std::uint32_t type)
{
  return static_cast<int>(std::count(types.begin(), types.end(), type));
}

// A 12 m × 6 m picture on 1200 × 600 device units: internal units are 1/10000 m.
void DrawSample(C1Plot& p)
{
  const int m = 10000; // one metre
  // Lines of several widths and colours (a line widens the picture's box by its end point, so
  // they run towards the left edge of the picture).
  p.DrawLine(4 * m, m / 2, m / 2, m / 2, 1, 0, 0);
  p.DrawLine(4 * m, m, m / 2, m, 300, 9, 0);
  p.DrawLine(4 * m, 3 * m / 2, m / 2, 3 * m / 2, 600, 12, 0);
  p.DrawLine(4 * m, 2 * m, m / 2, 2 * m, 900, -1, RGB(0, 160, 0));
  // An arc, a pie and a polygon.
  p.SelectPen(200, 4, 0, 1);
  p.Arc(5 * m, m / 2, 7 * m, 5 * m / 2, 7 * m, 3 * m / 2, 5 * m, 3 * m / 2);
  p.SelectBrush(11, 0, nullptr);
  p.Pie(15 * m / 2, m / 2, 19 * m / 2, 5 * m / 2, 19 * m / 2, 3 * m / 2, 17 * m / 2, m / 2);
  p.PopBrush();
  p.SelectBrush(10, 0, nullptr);
  const POINT triangle[3] = {{10 * m, 5 * m / 2}, {23 * m / 2, 5 * m / 2}, {43 * m / 4, m / 2}};
  p.Polygon(triangle, 3);
  p.PopBrush();
  p.PopPen();

  // A member with supports 101 and 102 and a load value, labels placed clear of each other.
  const int y = 34 * m / 10, x1 = m, x2 = 7 * m;
  p.DrawLine(x2, y, x1, y, 400, 0, 0);
  const int s = 6000; // symbol size
  p.DrawAuflager(101, x1 - s / 2, y, x1 + s / 2, y + s);
  p.DrawAuflager(102, x2 - s / 2, y, x2 + s / 2, y + s);
  const int h = 4 * p.GetTextUnit();
  p.LabelAlong(x1, y, x2, y, "Sparren 1", h, 1, 0, 0, 0, 0);
  p.LabelAlong(x1, y, x2, y, "q = " + PlotFormatLoadValue(2.5) + " kN/m", h, 1, 0, 0, 0, 0);
  // A rising member with a label along it and one at its end.
  const int ya = 56 * m / 10, yb = 44 * m / 10, xb = 5 * m;
  p.DrawLine(xb, yb, x1, ya, 300, 1, 0);
  p.LabelAlong(x1, ya, xb, yb, "l = " + PlotFormatNumber(4.176, 2, 1) + " m", h, 1, 0, 1, 0, 0);
  p.LabelAtPoint(xb, yb, PlotAngle(x1, ya, xb, yb), "Firstpunkt", h, 1, 1, 0, 500, 0);
  // Two rows of labels asked for the same place: the second moves clear.
  p.SelectFont(h, 0, 0, 0);
  p.LabelInRow(0, 9 * m, 4 * m, "Auflager A", 30, 1, 0.5);
  p.LabelInRow(1, 9 * m, 4 * m, "Auflager B", 30, 1, 0.5);
  p.PopFont();
  p.DrawFrame(1.05);
}
}

TEST(C1PlotEmf, SamplePictureIsACompleteMetafileWithLabelsAndBitmaps)
{
  const std::filesystem::path folder = std::filesystem::path(OSTREL_BUILD_ROOT) / "tests" / "output";
  std::filesystem::create_directories(folder);
  const std::string path = (folder / "plot_core.emf").string();
  // The frame in 0.01 mm of a 1200 × 600 picture on the reference device.
  const RECT frame{0, 0, 1200 * 32000 / 1024, 600 * 24000 / 768};
  const HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, "plot core sample\0");
  ASSERT_TRUE(dc != 0);
  {
    CDC out;
    out.Attach(dc);
    C1Plot plot(&out, 12, 6, 1200, 600, 1.0, 4.0, 1.0, 1);
    ASSERT_TRUE(plot.GetBitmapLibrary() != 0) << "libJaspen.so in the lib folder";
    DrawSample(plot);
    // The two row labels do not overlap.
    const RECT& a = plot.GetLabelRect(0);
    const RECT& b = plot.GetLabelRect(1);
    RECT common;
    EXPECT_FALSE(IntersectRect(&common, &a, &b));
    out.Detach();
  }
  const HENHMETAFILE mf = CloseEnhMetaFile(dc);
  ASSERT_TRUE(mf != 0);
  DeleteEnhMetaFile(mf);

  std::ifstream in(path, std::ios::binary);
  const Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  const auto types = RecordTypes(bytes);
  ASSERT_GT(types.size(), 20u);
  EXPECT_EQ(types.front(), static_cast<std::uint32_t>(EMR_HEADER));
  EXPECT_EQ(types.back(), static_cast<std::uint32_t>(EMR_EOF));
  EXPECT_EQ(U32(bytes, 48), bytes.size());
  EXPECT_EQ(Count(types, EMR_STRETCHDIBITS), 2); // supports 101 and 102
  EXPECT_EQ(Count(types, EMR_PIE), 1);
  EXPECT_GE(Count(types, EMR_ARC), 1);
  EXPECT_GE(Count(types, EMR_POLYGON) + Count(types, EMR_POLYGON16), 1);
  for (const char* text : {"Sparren 1", "q = 2.50 kN/m", "l = 4.18 m", "Firstpunkt", "Auflager A", "Auflager B"})
    EXPECT_TRUE(HoldsText(bytes, text)) << text;
  const HENHMETAFILE again = GetEnhMetaFileA(path.c_str());
  EXPECT_TRUE(again != 0);
  DeleteEnhMetaFile(again);

  // LibreOffice, when installed (and always under CI), converts it.
  if (ProgramsInstalled({"soffice"}) || std::getenv("CI"))
  {
    TempFolder tmp;
    EXPECT_EQ(std::system(OfficeConvertCommand(tmp.Path(), "'" + path + "'").c_str()), 0);
    EXPECT_TRUE(std::filesystem::exists(tmp / "plot_core.pdf"));
  }
}
