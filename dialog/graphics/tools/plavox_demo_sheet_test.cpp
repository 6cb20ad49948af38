// The demonstration sheets are written by the built tool: the sheet of loads as an enhanced
// metafile that LibreOffice converts, and as PNG and SVG.
#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>

namespace
{
std::uint32_t U32(const std::string& b, std::size_t at)
{
  std::uint32_t v = 0;
  for (int i = 3; i >= 0; --i)
    v = (v << 8) | static_cast<unsigned char>(b[at + i]);
  return v;
}

bool HaveOffice() { return std::system("command -v soffice >/dev/null 2>&1") == 0; }

// Runs the built tool into the folder; true when it wrote everything.
bool WriteSheets(const TempFolder& dir)
{
  const std::string command =
      std::string("'") + OSTREL_BUILD_ROOT + "/tools/plavox_demo_sheet' '" + dir.Path() + "' >/dev/null 2>&1";
  return std::system(command.c_str()) == 0;
}

// The header of an enhanced metafile: record type 1 and the signature " EMF".
void ExpectEmfHeader(const std::string& emf)
{
  ASSERT_GT(emf.size(), 100u);
  EXPECT_EQ(U32(emf, 0), 1u);           // EMR_HEADER
  EXPECT_EQ(U32(emf, 40), 0x464D4520u); // " EMF"
}
} // namespace

TEST(PlavoxDemoSheet, WritesTheSheetOfLoads)
{
  TempFolder dir;
  ASSERT_TRUE(WriteSheets(dir));
  ExpectEmfHeader(dir.Read("demo_loads.emf"));
  EXPECT_EQ(dir.Read("demo_loads.png").substr(1, 3), "PNG");
  const std::string svg = dir.Read("demo_loads.svg");
  EXPECT_NE(svg.find(">Beschriftungsreihen</text>"), std::string::npos);
  EXPECT_FALSE(dir.Read("demo_2d.emf").empty());
  if (!HaveOffice())
    GTEST_SKIP() << "LibreOffice is not installed";
  const std::string convert = "cd '" + dir.Path() + "' && HOME='" + dir.Path() +
                              "' soffice --headless --convert-to pdf demo_loads.emf >/dev/null 2>&1";
  ASSERT_EQ(std::system(convert.c_str()), 0);
  EXPECT_EQ(dir.Read("demo_loads.pdf").substr(0, 5), "%PDF-");
}

TEST(PlavoxDemoSheet, WritesTheSheetsOfDetails)
{
  TempFolder dir;
  ASSERT_TRUE(WriteSheets(dir));
  ExpectEmfHeader(dir.Read("demo_details.emf"));
  EXPECT_EQ(dir.Read("demo_details.png").substr(1, 3), "PNG");
  const std::string svg = dir.Read("demo_details.svg");
  EXPECT_NE(svg.find(">Gesicht</text>"), std::string::npos);
  EXPECT_NE(svg.find(">Gebrochener Stab</text>"), std::string::npos);
  EXPECT_EQ(dir.Read("demo_details_3d.png").substr(1, 3), "PNG");
  EXPECT_EQ(dir.Read("demo_details_3d.bmp").substr(0, 2), "BM");
}
