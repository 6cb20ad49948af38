// A small sketch drawn through the painter and written as SVG must match the stored picture,
// so that a change of the geometry of any primitive shows up. OSTREL_UPDATE_GOLDEN=1 rewrites it.
#include "SketchPainter.h"

#include "CPlavox2D.h"
#include "PlavoxControl.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>

namespace
{
void SmallSketch(CPlavox2D& c)
{
  SketchPainter p;
  c.Model().SetClientSize(400, 240);
  const double t = p.SetupView(&c, XY{-1, -1}, XY{9, 5}, 4.0, nullptr, TRUE, TRUE);
  p.ClearWithFrame(&c, XY{-1, -1}, XY{9, 5}, 0xFFFFFF);
  c.SetViewOption(TRUE);
  p.SetTextSize(&c, static_cast<float>(t), 16);
  p.SetLineStyle(&c, 0, 3, 0x4585B4, 0);
  p.DrawPolygon(&c, XYVector{XY{0, 0}, XY{8, 0}, XY{8, 0.4}, XY{0, 0.4}});
  p.DrawSupport(&c, XY{0, 0}, 1, 270.0, "A");
  p.DrawSupport(&c, XY{8, 0}, 2, 270.0, "B");
  p.DrawFilledCircle(&c, 4, 2.5, 1.0);
  p.SetColour(&c, 0, FALSE);
  p.DrawTextCentered(&c, XY{4, 4}, 32, "Einfeldträger", 0);
  p.Refresh2D(&c);
}

std::string ReadFile(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace

TEST(SketchGolden, SmallSketchAsSvg)
{
  TempFolder dir;
  CPlavox2D c;
  SmallSketch(c);
  ASSERT_TRUE(c.SaveSvg((dir / "small.svg").c_str()));
  const std::string golden = std::string(OSTREL_TESTDATA) + "/small_sketch.svg";
  if (std::getenv("OSTREL_UPDATE_GOLDEN"))
    std::ofstream(golden, std::ios::binary) << dir.Read("small.svg");
  EXPECT_EQ(dir.Read("small.svg"), ReadFile(golden));
}
