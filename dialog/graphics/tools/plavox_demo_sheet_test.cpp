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

} // namespace

TEST(PlavoxDemoSheet, WritesTheSheetOfLoads)
{
  TempFolder dir;
  const std::string command =
      std::string("'") + OSTREL_BUILD_ROOT + "/tools/plavox_demo_sheet' '" + dir.Path() + "' >/dev/null 2>&1";
  ASSERT_EQ(std::system(command.c_str()), 0);
  const std::string emf = dir.Read("demo_loads.emf");
  ASSERT_GT(emf.size(), 100u);
  EXPECT_EQ(U32(emf, 0), 1u);           // EMR_HEADER
  EXPECT_EQ(U32(emf, 40), 0x464D4520u); // " EMF"
  EXPECT_EQ(dir.Read("demo_loads.png").substr(1, 3), "PNG");
  const std::string svg = dir.Read("demo_loads.svg");
  EXPECT_NE(svg.find(">Beschriftungsreihen</text>"), std::string::npos);
  EXPECT_FALSE(dir.Read("demo_2d.emf").empty());
  OSTREL_REQUIRE_PROGRAMS("soffice");
  ASSERT_EQ(std::system(OfficeConvertCommand(dir.Path(), "demo_loads.emf").c_str()), 0);
  EXPECT_EQ(dir.Read("demo_loads.pdf").substr(0, 5), "%PDF-");
}
