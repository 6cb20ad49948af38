// The sample picture of the load drawing, drawn into build/tests/output/member_loads.emf so that it
// can be looked at (soffice --headless --convert-to pdf, then pdftoppm -png).
#include "C1Plot.h"

#include "C1BandPlacement.h"
#include "C1Plot_symbols_test_support.h"
#include "plot_geometry.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
std::string OutputPath(const char* name)
{
  const std::filesystem::path folder = std::filesystem::path(OSTREL_BUILD_ROOT) / "tests" / "output";
  std::filesystem::create_directories(folder);
  return (folder / name).string();
}

SPlotLast MemberLoad(int kind, int iLast, double v1, double v2, double a, double e, const char* t1, const char* t2)
{
  SPlotLast L;
  L.iLast = iLast;
  L.iArt = kind;
  L.x1 = 10000, L.y1 = 40000, L.x2 = 90000, L.y2 = 40000; // 8 m at 1:1
  L.dLength = 8.0;
  L.sText1 = t1, L.sText2 = t2;
  L.dValue1 = v1, L.dValue2 = v2;
  L.dStart = a, L.dExtent = e;
  L.iStep = 3500;
  L.iMaxHeight = 6000;
  L.dReference = 4.0;
  L.iTextHeight = 1500;
  L.iFill = 1;
  return L;
}
}

TEST(C1PlotPicture, MemberWithLoadsSymbolsAndDimensions)
{
  const std::string path = OutputPath("member_loads.emf");
  {
    // 10 m x 7 m on 1000 x 700 device units: the width governs, 100000 internal units wide.
    EmfPicture pic(10, 7, 1000, 700, path);
    FixedPlot& p = *pic.plot;
    p.charWidth = 800;
    p.textHeight = 1500;
    SelectBase(p);
    // The member and its supports, nodes at both ends.
    p.DrawLine(10000, 40000, 90000, 40000, 400, 0, 0);
    p.DrawAuflager(101, 8500, 40000, 11500, 43000);
    p.DrawAuflager(102, 88500, 40000, 91500, 43000);
    p.DrawKnoten(10000, 40000, "1", 1500, 0.0, 0, 0, 0, 0, 0);
    p.DrawKnoten(90000, 40000, "2", 1500, 0.0, 0, 0, 0, 0, 1);

    C1BandPlacement placement(8);
    auto place = [&](SPlotLast L) {
      L.pPlacement = &placement;
      return p.PlotLast(L);
    };
    place(MemberLoad(1, 1, 2.0, 2.0, 0.0, 8.0, "g = 2.00", "2.00"));           // uniform band
    place(MemberLoad(1, 2, 1.0, 4.0, 1.0, 4.0, "1.00", "4.00"));               // trapezoid above it
    SPlotLast f = MemberLoad(11, 3, 10.0, 10.0, 6.0, 0.0, "F = 10.0", "");    // point load
    f.dReference = 10.0;
    place(f);
    SPlotLast m = MemberLoad(21, 0, 5.0, 5.0, 2.5, 0.0, "M = 5", "");          // moment below
    m.iSide = -1;
    m.iGap = 3000;
    m.iMaxHeight = 5000;
    p.PlotLast(m);
    SPlotLast s = MemberLoad(31, 0, 1.0, 1.0, 7.6, 0.0, "s = 1 cm", "");       // settlement below
    s.iSide = -1;
    s.iGap = 3000;
    s.iMaxHeight = 4000;
    p.PlotLast(s);
    // Dimension line under the member, a right-angle marker and a marker dot.
    p.Bemassung(10000, 50000, 90000, 50000, 8.0, 1500, 0, "");
    p.Bemassung(10000, 50000, 35000, 50000, 2.5, 1500, 3000, "");
    p.DrawRightAngle(10000, 40000, 90000, 40000, 50000, 40000, 1500, 1, 1);
    p.DrawPoint(50000, 40000, 1000, 0, 4, 0);
    p.DrawAxialForce(10000, 40000, 90000, 40000, 8.0, "N = 3", 3.0, 4.2, 5000, 0.0, 1500, 2);
    EXPECT_TRUE(StacksAtBase(p));
    p.DrawFrame(1.05);
    const auto texts = pic.Texts();
    for (const char* t : {"g = 2.00", "1.00", "4.00", "F = 10.0", "M = 5", "s = 1 cm", "8.00", "2.50", "1", "2"})
      EXPECT_TRUE(pic.HasText(t)) << t;
    EXPECT_EQ(pic.Count(EMR_STRETCHDIBITS), 3); // two supports and the settlement
  }
  EXPECT_TRUE(std::filesystem::exists(path));
}
