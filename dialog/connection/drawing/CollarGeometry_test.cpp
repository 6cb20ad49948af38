// Tests of the collar-beam detail's working values against hand-worked geometry.
#include "CollarGeometry.h"

#include "CBauteil.h"
#include "CVerbind.h"

#include <gtest/gtest.h>

namespace {

// Members of the given sizes (0: the default is used), pitch in degrees.
struct Members
{
  Members(double b0, double h0, double b1, double h1, double b2, double h2, double pitch)
  {
    rafter.b.SetValue(b0);
    rafter.h.SetValue(h0);
    rafter.WinkG.SetValue(pitch);
    collar.b.SetValue(b1);
    collar.h.SetValue(h1);
    plates.b.SetValue(b2);
    plates.h.SetValue(h2);
  }
  CBauteil rafter, collar, plates;
};

CollarGeometry Prepared(int nTeile, long nCode, const CVerbind& g0, const CVerbind& g1, double hKb = 0.0)
{
  Members m(0, 0, 0, hKb, 0, 0, 0);
  CollarGeometry g;
  g.nTeile = nTeile;
  g.SetMembers(m.rafter, m.collar, m.plates);
  g.SetCounts(g0, g1);
  g.ComputePlates(g1);
  g.ComputeGeometry(nCode);
  g.ComputeDerived(g0, g1);
  return g;
}

constexpr double kTol = 1e-3;

}  // namespace

// All sizes 0, pitch 0 → defaults 10, 20, 6 (two-part), 18, 6, 12 and 45° (t = 1, s = c = 0.70711).
// xIn1 = 18/1 + 20/0.70711 = 18 + 28.284 = 46.284, xIn2 = 36 + 28.284 = 64.284; lLa = 2·12 = 24;
// xEnd = 64.284 + 1.5·24 = 100.284 > S2.x = 72 + 20·0.70711 = 86.142; yTopSp 72;
// S3 = (14.142, −14.142); xSection 200.284; yChart = −14.142 − 55 = −69.142.
TEST(CollarGeometry, TwoPartBeamWithDefaultSizes)
{
  CVerbind g0, g1;
  const CollarGeometry g = Prepared(1, 2, g0, g1);
  EXPECT_DOUBLE_EQ(g.bSp, 10.0);
  EXPECT_DOUBLE_EQ(g.hSp, 20.0);
  EXPECT_DOUBLE_EQ(g.bKb, 6.0);
  EXPECT_DOUBLE_EQ(g.hKb, 18.0);
  EXPECT_DOUBLE_EQ(g.bLa, 6.0);
  EXPECT_DOUBLE_EQ(g.hLa, 12.0);
  EXPECT_NEAR(g.alpha, 0.785398, 1e-6);
  EXPECT_NEAR(g.xIn1, 46.284, kTol);
  EXPECT_NEAR(g.xIn2, 64.284, kTol);
  EXPECT_NEAR(g.lLa, 24.0, kTol);
  EXPECT_NEAR(g.xEnd, 100.284, kTol);
  EXPECT_NEAR(g.xSection, 200.284, kTol);
  EXPECT_NEAR(g.yTopSp, 72.0, kTol);
  EXPECT_NEAR(g.S[1].x, 72.0, kTol);
  EXPECT_NEAR(g.S[1].y, 72.0, kTol);
  EXPECT_NEAR(g.S[2].x, 86.142, kTol);
  EXPECT_NEAR(g.S[2].y, 57.858, kTol);
  EXPECT_NEAR(g.S[3].x, 14.142, kTol);
  EXPECT_NEAR(g.S[3].y, -14.142, kTol);
  EXPECT_NEAR(g.C[0].x, 18.0, kTol);
  EXPECT_NEAR(g.C[0].y, 18.0, kTol);
  EXPECT_NEAR(g.C[1].x, 100.284, kTol);
  EXPECT_NEAR(g.C[1].y, 18.0, kTol);
  EXPECT_NEAR(g.C[2].x, 100.284, kTol);
  EXPECT_NEAR(g.C[2].y, 36.0, kTol);
  EXPECT_NEAR(g.C[3].x, 36.0, kTol);
  EXPECT_NEAR(g.C[3].y, 36.0, kTol);
  EXPECT_NEAR(g.yChart, -69.142, kTol);
  // dLa = (18 − 12)/2 = 3: plates from 21 to 33; xPlate = 21/1; xAxis = 27 + 10/0.70711 = 41.142.
  EXPECT_NEAR(g.dLa, 3.0, kTol);
  EXPECT_NEAR(g.yP1, 21.0, kTol);
  EXPECT_NEAR(g.yP2, 33.0, kTol);
  EXPECT_NEAR(g.xPlate, 21.0, kTol);
  EXPECT_NEAR(g.xAxis, 41.142, kTol);
  for (const CString* t : {&g.textBSp, &g.textBKb, &g.textBLa})
    EXPECT_EQ(*t, "b");
  for (const CString* t : {&g.textHSp, &g.textHKb, &g.textHLa})
    EXPECT_EQ(*t, "h");
}

// Code 32 ends the beam at the inner face: C1 = (46.284, 18), C2 = (64.284, 36). Code 64 moves the
// beam's start hKb/s = 18/0.70711 = 25.456 inside the outer face: C0.x = 43.456, C3.x = 61.456.
// A single beam ("Teile" 0) defaults to 10 wide.
TEST(CollarGeometry, OutlineByDetailCode)
{
  CVerbind g0, g1;
  const CollarGeometry g32 = Prepared(1, 32, g0, g1);
  EXPECT_NEAR(g32.C[0].x, 18.0, kTol);
  EXPECT_NEAR(g32.C[1].x, 46.284, kTol);
  EXPECT_NEAR(g32.C[2].x, 64.284, kTol);
  EXPECT_NEAR(g32.C[3].x, 36.0, kTol);
  const CollarGeometry g64 = Prepared(0, 64, g0, g1);
  EXPECT_DOUBLE_EQ(g64.bKb, 10.0);
  EXPECT_NEAR(g64.C[0].x, 43.456, kTol);
  EXPECT_NEAR(g64.C[3].x, 61.456, kTol);
  EXPECT_NEAR(g64.C[1].x, g64.xEnd, kTol);
}

// hKb 30: xIn2 = 60 + 28.284 = 88.284, + 1.5·24 = 124.284; S2.x = 120 + 14.142 = 134.142 is
// further right, so the beam ends at the rafter's upper inner corner.
TEST(CollarGeometry, ShortBeamEndsAtTheRaftersInnerCorner)
{
  CVerbind g0, g1;
  const CollarGeometry g = Prepared(1, 2, g0, g1, 30.0);
  EXPECT_NEAR(g.xEnd, 134.142, kTol);
  EXPECT_NEAR(g.xEnd, g.S[2].x, 1e-9);
}

// The plates' reach with group 1 "AnzF" 3, "AnzS" 2, "aup" 5, "aus" 4, "arp" 7, hLa 12, t = 1:
//   settled counts: (3 − 1)·5 + 2·7 = 24, less (0.5·12 − (2 − 1)·0.5·4)/1 = 4 → 20;
//   open with task 1: counts 1, 0 + 14 = 14, less 6 → 8, plus arp → 15;
//   "arp" 0, "AnzF" 1: 0 → 2·12 = 24, less (6 − 2) → 20.
TEST(CollarGeometry, PlateReach)
{
  struct Case
  {
    int nF;
    double arp;
    bool bOpen;
    int nTask;
    double lLa;
  };
  for (const Case& c : {Case{3, 7, false, 0, 20.0}, Case{3, 7, true, 1, 15.0}, Case{3, 7, true, 0, 20.0},
                        Case{1, 0, false, 0, 20.0}})
  {
    CVerbind g0, g1;
    g1.AnzF = c.nF;
    g1.AnzS = 2;
    g1.aup.SetValue(5);
    g1.aus.SetValue(4);
    g1.arp.SetValue(c.arp);
    Members m(0, 0, 0, 0, 0, 0, 0);
    CollarGeometry g;
    g.bOpen[0] = g.bOpen[1] = c.bOpen;
    g.nTaskK = c.nTask;
    g.SetMembers(m.rafter, m.collar, m.plates);
    g.SetCounts(g0, g1);
    g.ComputePlates(g1);
    EXPECT_NEAR(g.lLa, c.lLa, kTol) << c.nF << " " << c.arp << " " << c.bOpen << " " << c.nTask;
  }
}

// Group 0 "AnzF" 2, "aup" 6, "arp" 5, one row: xOrigin0 = 55.284 − 20/2/0.70711 − (2 − 1)·6/2 − 5
// = 55.284 − 14.142 − 3 − 5 = 33.142; xCol0 = 33.142 + 5 = 38.142.
// Group 1 "AnzF" 3, "AnzS" 2, "aup" 5, "aus" 4, "arp" 7, single beam: lLa 20 (above), xPlateEnd =
// 64.284 + 20 = 84.284; xCol1 = 55.284 + 0.5·4/1 + 7 = 64.284; xLastCol1 = 84.284 − 7 − 10 = 67.284.
TEST(CollarGeometry, FastenerColumns)
{
  CVerbind g0, g1;
  g0.AnzF = 2;
  g0.AnzS = 1;
  g0.aup.SetValue(6);
  g0.arp.SetValue(5);
  g1.AnzF = 3;
  g1.AnzS = 2;
  g1.aup.SetValue(5);
  g1.aus.SetValue(4);
  g1.arp.SetValue(7);
  const CollarGeometry g = Prepared(0, 2, g0, g1);
  EXPECT_NEAR(g.xOrigin0, 33.142, kTol);
  EXPECT_NEAR(g.xCol0, 38.142, kTol);
  EXPECT_NEAR(g.xPlateEnd, 84.284, kTol);
  EXPECT_NEAR(g.xCol1, 64.284, kTol);
  EXPECT_NEAR(g.xLastCol1, 67.284, kTol);
}

// Given sizes use the format; the pitch in degrees is converted (30° → 0.523599).
TEST(CollarGeometry, GivenSizesAndPitch)
{
  Members m(12, 24, 8, 20, 4, 14, 30);
  CollarGeometry g;
  g.SetMembers(m.rafter, m.collar, m.plates);
  EXPECT_DOUBLE_EQ(g.bSp, 12.0);
  EXPECT_DOUBLE_EQ(g.hLa, 14.0);
  EXPECT_NEAR(g.alpha, 0.523599, 1e-6);
  for (const CString* t : {&g.textBSp, &g.textHSp, &g.textBKb, &g.textHKb, &g.textBLa, &g.textHLa})
    EXPECT_EQ(*t, "%.0f");
}

// The labels of the design states: open task 0 "?" on the spacings; task 1 hides them and marks
// the size "?*"; task 2 "?" as size; settled groups the plain size and "%.1f"/"" spacings.
TEST(CollarGeometry, DesignStateTexts)
{
  struct Case
  {
    bool bOpen;
    int nTask;
    bool bHides;
    const char* spacing3D;
    const char* spacing2D;
    const char* label;
  };
  CVerbind group;
  group.m_arrSizes.Add("M 10");
  group.m_arrSizes.Add("M 12");
  group.Durchm = 1;
  for (const Case& c : {Case{true, 0, false, "?", "?", "M 12"}, Case{true, 1, true, "%.1f", "", "?*M 12"},
                        Case{true, 2, false, "%.1f", "", "?"}, Case{false, 1, false, "%.1f", "", "M 12"},
                        Case{false, 2, false, "%.1f", "", "M 12"}})
  {
    for (int n = 0; n < 2; ++n)
    {
      CollarGeometry g;
      g.bOpen[n] = c.bOpen;
      (n == 0 ? g.nTaskS : g.nTaskK) = c.nTask;
      EXPECT_EQ(g.HidesSpacings(n), c.bHides) << n << c.nTask;
      EXPECT_EQ(g.SpacingText(n, true), c.spacing3D) << n << c.nTask;
      EXPECT_EQ(g.SpacingText(n, false), c.spacing2D) << n << c.nTask;
      EXPECT_EQ(g.SizeLabel(n, group), c.label) << n << c.nTask;
    }
  }
  // A size index outside the list gives an empty size text.
  CollarGeometry g;
  group.Durchm = 7;
  EXPECT_EQ(g.SizeLabel(0, group), "");
}
