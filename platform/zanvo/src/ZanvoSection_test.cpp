// Section values of the cross-section library against the published section tables and against
// values worked out by hand from the thin-walled theory.
#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;

int MakeShape(int shape, std::vector<double> dims)
{
  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams p{};
  for (size_t i = 0; i < dims.size(); ++i)
    p.v[i] = dims[i];
  EXPECT_EQ(ZANVO_PRO_SetCalcType(s, shape, &p, nullptr), 0);
  EXPECT_EQ(ZANVO_PRO_Calculate(s), 1);
  return s;
}

struct Values
{
  ZANVOdefGqs g{};
  ZANVOdefTqs t{};
  ZANVOdefPlastic p{};
};

Values Read(int s)
{
  Values v;
  EXPECT_EQ(ZANVO_PRO_GetResultGqs(s, &v.g), 0);
  EXPECT_EQ(ZANVO_PRO_GetResultTqs(s, 0, &v.t), 0);
  EXPECT_EQ(ZANVO_PRO_GetResultPlastic(s, &v.p), 0);
  return v;
}

// Published values of the rolled-section tables (EN 10365 dimensions; A cm², I cm⁴, W cm³,
// It cm⁴, Iw cm⁶), to the digits the tables give.
struct RolledCase
{
  const char* name;
  double h, b, tw, tf, r;   // mm
  double A, Iy, Wy, It, Iz, Wply, Wplz, Iw;
};

// Parameterised test names show the profile, not the case's bytes.
void PrintTo(const RolledCase& c, std::ostream* os)
{
  *os << c.name;
}

// IPE 200 by hand (mm): A = 2·100·8.5 + 183·5.6 + 4·(1 - π/4)·12² = 1700 + 1024.8 + 123.6
//   = 2848.4 mm² = 28.48 cm². Iy = 2·(100·8.5³/12 + 850·95.75²) + 5.6·183³/12 + fillets
//   (4 · 30.90 mm² at z = 91.5 - 0.2234·12 = 88.82 mm) = 15 595 937 + 2 859 912 + 975 700
//   = 19.43e6 mm⁴ = 1943 cm⁴; Wy = Iy / 10 cm = 194.3 cm³.
//   It = 2·100·8.5³/3·(1 - 0.63·8.5/100) + 183·5.6³/3 + 2·α·D⁴ with α = (0.145 + 0.1·12/8.5)
//   ·5.6/8.5 = 0.1885 and D = ((1.4 + 12)·5.6 + 20.5²)/32.5 = 15.24 mm: 38 749 + 10 713
//   + 20 339 = 69 801 mm⁴ = 6.98 cm⁴.
// HEB 200 likewise: A = 6000 + 1530 + 278.1 = 7808 mm² = 78.08 cm²; Iy = 51 450 000
//   + 3 684 750 + 1 826 980 = 56.96e6 mm⁴ = 5696 cm⁴; It = 428 738 + 41 310 + 122 758
//   = 592 805 mm⁴ = 59.28 cm⁴; Wpl,y = tw·h²/4 + (b - tw)(h - tf)·tf + (4 - π)/2·r²(h - 2tf)
//   + (3π - 10)/3·r³ = 90 000 + 530 025 + 23 640 - 1 118 = 642.5 cm³.
const RolledCase kRolled[] = {
  {"IPE 200", 200, 100, 5.6, 8.5, 12, 28.5, 1943, 194, 6.98, 142.4, 220.6, 44.61, 12.99e3},
  {"HEB 200", 200, 200, 9, 15, 18, 78.1, 5696, 570, 59.3, 2003, 642.5, 305.8, 171.1e3},
  {"HEA 300", 290, 300, 8.5, 14, 27, 112.5, 18260, 1260, 85.17, 6310, 1383, 641.2, 1200e3},
  {"IPE 400", 400, 180, 8.6, 13.5, 21, 84.46, 23130, 1156, 51.08, 1318, 1307, 229.0, 490.0e3},
};

class RolledSectionTest : public testing::TestWithParam<RolledCase>
{
};

TEST_P(RolledSectionTest, ValuesAgreeWithTheSectionTables)
{
  const RolledCase& c = GetParam();
  const int s = MakeShape(ZANVO_SHAPE_I, {c.h, c.b, c.tw, c.tf, c.r});
  const Values v = Read(s);
  // The tables round to three or four digits: the tolerances are half a unit of the last one.
  EXPECT_NEAR(v.g.A, c.A, 0.006 * c.A) << c.name;
  EXPECT_NEAR(v.t.Iy, c.Iy, 0.003 * c.Iy) << c.name;
  EXPECT_NEAR(v.g.Azz, v.t.Iy, 1e-9 * c.Iy) << c.name;
  EXPECT_NEAR(v.t.Wy, c.Wy, 0.003 * c.Wy) << c.name;
  EXPECT_NEAR(v.g.Ito + v.g.Itg, c.It, 0.005 * c.It) << c.name;
  EXPECT_NEAR(v.t.Iz, c.Iz, 0.003 * c.Iz) << c.name;
  EXPECT_NEAR(v.p.Wply, c.Wply, 0.003 * c.Wply) << c.name;
  EXPECT_NEAR(v.p.Wplz, c.Wplz, 0.003 * c.Wplz) << c.name;
  EXPECT_NEAR(v.g.Aww, c.Iw, 0.01 * c.Iw) << c.name;
  // Doubly symmetric: centroid and shear centre at the origin, principal axes along y and z.
  EXPECT_NEAR(v.g.y0, 0, 1e-9);
  EXPECT_NEAR(v.g.z0, 0, 1e-9);
  EXPECT_NEAR(v.g.ym, 0, 1e-9);
  EXPECT_NEAR(v.g.zm, 0, 1e-9);
  EXPECT_NEAR(v.g.phi, 0, 1e-12);
  EXPECT_NEAR(v.g.Ayz, 0, 1e-6);
  EXPECT_NEAR(v.t.zmax - v.t.zmin, c.h / 10, 1e-12);
  ZANVO_PRO_Delete(s);
}

INSTANTIATE_TEST_SUITE_P(Tables, RolledSectionTest, testing::ValuesIn(kRolled));

TEST(ZanvoShapeValues, IPE200ShapeRecord)
{
  const int s = MakeShape(ZANVO_SHAPE_I, {200, 100, 5.6, 8.5, 12});
  ZANVOdefSqs q{};
  ASSERT_EQ(ZANVO_PRO_GetResultSqs(s, &q), 0);
  EXPECT_EQ(q.family, ZANVO_FAMILY_ROLLED);
  EXPECT_EQ(q.Ptyp, ZANVO_SHAPE_I);
  EXPECT_DOUBLE_EQ(q.hs, 18.3);
  EXPECT_DOUBLE_EQ(q.ts, 0.56);
  EXPECT_DOUBLE_EQ(q.r, 1.2);
  EXPECT_DOUBLE_EQ(q.bo, 10.0);
  EXPECT_DOUBLE_EQ(q.to, 0.85);
  EXPECT_DOUBLE_EQ(q.hs + q.to + q.tu, 20.0);
  // One thin-walled part of five walls: the web first, with the root radius at both ends.
  EXPECT_EQ(ZANVO_PRO_GetnTqs(s), 1);
  EXPECT_EQ(ZANVO_PRO_GetnTqe(s, 0), 5);
  ZANVOdefTqe e{};
  ASSERT_EQ(ZANVO_PRO_GetResultTqe(s, 0, 0, &e), 0);
  EXPECT_DOUBLE_EQ(e.r0, 1.2);
  EXPECT_DOUBLE_EQ(e.t, 0.56);
  ZANVO_PRO_Delete(s);
}

// Channels, angles and hollow sections against their tables (UPN: DIN 1026-1; L: EN 10056-1;
// RHS and CHS: EN 10219-2), and the closed forms behind them.
TEST(ZanvoShapeValues, ChannelAngleAndHollowSections)
{
  // UPN 200: A 32.2 cm², Iy 1910 cm⁴, Iz 148 cm⁴, centroid 2.01 cm from the web's back.
  const int u = MakeShape(ZANVO_SHAPE_U, {200, 75, 8.5, 11.5, 11.5, 6, 8});
  Values v = Read(u);
  EXPECT_NEAR(v.g.A, 32.2, 0.1);
  EXPECT_NEAR(v.t.Iy, 1910, 10);
  EXPECT_NEAR(v.t.Iz, 148, 1.5);
  EXPECT_NEAR(v.g.y0, 2.01, 0.02);
  EXPECT_LT(v.g.ym, 0.0);   // the shear centre lies behind the web
  ZANVO_PRO_Delete(u);

  // L 100x10: A 19.2 cm², Iy = Iz = 177 cm⁴, centroid 2.82 cm from the heel, principal
  // values Iu 280 and Iv 73.0 cm⁴ with the major axis at 45°.
  const int l = MakeShape(ZANVO_SHAPE_L, {100, 100, 10, 12, 6});
  v = Read(l);
  EXPECT_NEAR(v.g.A, 19.2, 0.05);
  EXPECT_NEAR(v.t.Iy, 177, 1);
  EXPECT_NEAR(v.t.Iz, v.t.Iy, 1e-6 * v.t.Iy);
  EXPECT_NEAR(v.g.y0, 2.82, 0.01);
  EXPECT_NEAR(v.t.I1, 280, 1.5);
  EXPECT_NEAR(v.t.I2, 73.0, 0.6);
  EXPECT_NEAR(v.g.phi, kPi / 4, 1e-9);
  // The shear centre of an angle is where the midlines of its legs meet.
  EXPECT_NEAR(v.g.ym, 0.5, 1e-9);
  EXPECT_NEAR(v.g.zm, 0.5, 1e-9);
  ZANVO_PRO_Delete(l);

  // RHS 100x50x4 (ro = 8, ri = 4 mm): It by EN 10219-2 Annex B with Rc = 6 mm:
  // hp = 2·(46 + 96) - 12·(4 - π) = 273.70 mm, Ap = 46·96 - 36·(4 - π) = 4385.1 mm²,
  // K = 2·Ap·t/hp = 128.17 mm, It = 4³·273.70/3 + 2·128.17·4385.1 = 1.1299e6 mm⁴ = 113.0 cm⁴.
  // A by hand: 100·50 - 92·42 - 4·(1 - π/4)·(8² - 4²) = 5000 - 3864 - 41.2 = 1094.8 mm².
  const int r = MakeShape(ZANVO_SHAPE_RHS, {100, 50, 4, 8, 4});
  v = Read(r);
  EXPECT_NEAR(v.g.A, 10.948, 0.002);
  EXPECT_NEAR(v.g.Ito + v.g.Itg, 113.0, 0.1);
  EXPECT_NEAR(v.g.Ito, 0.5839, 0.0002);   // t³·hp/3 = 5839 mm⁴
  EXPECT_EQ(ZANVO_PRO_GetnTqs(r), 1);
  ZANVO_PRO_Delete(r);

  // CHS 168.3x6.3: A = π/4·(168.3² - 155.7²) = 3206.3 mm², I = π/64·(D⁴ - d⁴) = 1053 cm⁴,
  // It = 2·I = 2107 cm⁴ (the tables: 32.1, 1053, 2107).
  const int c = MakeShape(ZANVO_SHAPE_CHS, {168.3, 6.3});
  v = Read(c);
  const double D = 16.83, d = 16.83 - 1.26;
  EXPECT_NEAR(v.g.A, kPi / 4 * (D * D - d * d), 1e-9);
  EXPECT_NEAR(v.t.Iy, kPi / 64 * (std::pow(D, 4) - std::pow(d, 4)), 1e-8);
  EXPECT_NEAR(v.t.Iy, 1053, 0.5);
  EXPECT_NEAR(v.g.Ito + v.g.Itg, 2 * v.t.Iy, 1e-8);
  // Wpl = (D³ - d³)/6; the plastic moduli integrate arcs as chords of half a degree, which
  // keeps them within 2e-5 of the circle.
  EXPECT_NEAR(v.p.Wply, (std::pow(D, 3) - std::pow(d, 3)) / 6, 1e-4 * v.p.Wply);
  ZANVO_PRO_Delete(c);

  // A solid 10 x 20 cm rectangle: It = β·h·b³ with β = 0.229 for h/b = 2 (series solution
  // 0.2287): 0.2287·20·1000 = 4574 cm⁴; Wpl = b·h²/4 = 1000 cm³.
  const int q = MakeShape(ZANVO_SHAPE_RECT, {200, 100});
  v = Read(q);
  EXPECT_NEAR(v.g.A, 200, 1e-9);
  EXPECT_NEAR(v.t.Iy, 10.0 * 8000 / 12, 1e-8);
  EXPECT_NEAR(v.g.Ito, 4574, 2);
  EXPECT_NEAR(v.p.Wply, 1000, 1e-3);
  ZANVO_PRO_Delete(q);
}

TEST(ZanvoShapeValues, ImpossibleDimensionsAreRefused)
{
  const int s = ZANVO_PRO_Create();
  ZANVOdefCalcParams p{};
  const double flangesTooThick[] = {100, 50, 5, 60, 5};     // 2·tf > h
  const double filletTooLarge[] = {100, 50, 5, 8, 30};      // the root radius does not fit
  const double notANumber[] = {100, NAN, 5, 8, 5};
  for (const double* dims : {flangesTooThick, filletTooLarge, notANumber})
  {
    for (int i = 0; i < 5; ++i)
      p.v[i] = dims[i];
    EXPECT_EQ(ZANVO_PRO_SetCalcType(s, ZANVO_SHAPE_I, &p, nullptr), -1);
  }
  EXPECT_EQ(ZANVO_PRO_SetCalcType(s, 42, &p, nullptr), -1);
  EXPECT_EQ(ZANVO_PRO_GetCalcType(s, nullptr, nullptr), ZANVO_SHAPE_NONE);
  EXPECT_EQ(ZANVO_PRO_Calculate(s), 0);   // nothing defined, no values
  ZANVOdefGqs g{};
  EXPECT_EQ(ZANVO_PRO_GetResultGqs(s, &g), -1);
  ZANVO_PRO_Delete(s);
  EXPECT_EQ(ZANVO_PRO_Calculate(s), -1);
  EXPECT_EQ(ZANVO_PRO_Delete(s), -1);
}

// A channel of thin walls (web 20 cm at y = 0, flanges 8 cm, all 0.5 cm thick): shear centre
// e = 3b²/(6b + h) = 192/68 = 2.8235 cm behind the web, warping constant
// Iw = t·b³·h²/12·(3b + 2h)/(6b + h) = 0.5·512·400/12·64/68 = 8031.4 cm⁶.
TEST(ZanvoWallLines, ThinWalledChannel)
{
  const int s = ZANVO_PRO_Create();
  ZANVO_PRO_Init(s, 0);
  const ZANVOdefWLine lines[] = {{0, -10, 0, 10, 0.5}, {0, 10, 8, 10, 0.5}, {0, -10, 8, -10, 0.5}};
  for (const ZANVOdefWLine& l : lines)
    ZANVO_PRO_AddWLine(s, &l);
  ASSERT_EQ(ZANVO_PRO_Calculate(s), 1);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  EXPECT_NEAR(g.ym, -192.0 / 68.0, 1e-9);
  EXPECT_NEAR(g.zm, 0.0, 1e-9);
  EXPECT_NEAR(g.Aww, 0.5 * 512 * 400 / 12.0 * 64 / 68, 1e-6);
  // The open walls: Σ l·t³/3 = 36·0.125/3 = 1.5 cm⁴.
  EXPECT_NEAR(g.Ito, 1.5, 1e-12);
  EXPECT_EQ(g.Itg, 0.0);
  EXPECT_EQ(ZANVO_PRO_GetResultSqs(s, nullptr), -1);
  ZANVOdefSqs q{};
  EXPECT_EQ(ZANVO_PRO_GetResultSqs(s, &q), -1);
  EXPECT_EQ(q.Ptyp, -1);
  ZANVO_PRO_Delete(s);
}

// Closed cells: a 10 x 20 box of 0.5 cm walls has It = 4·A²·t/U = 4·200²·0.5/60 = 1333.3 cm⁴
// (Bredt); a middle web makes two cells whose shear flows are equal by symmetry, so the web
// carries none and It stays the same.
TEST(ZanvoWallLines, ClosedCellsByBredt)
{
  for (bool middleWeb : {false, true})
  {
    const int s = ZANVO_PRO_Create();
    const ZANVOdefWLine lines[] = {{-10, -5, 10, -5, 0.5}, {10, -5, 10, 5, 0.5}, {10, 5, -10, 5, 0.5},
                                   {-10, 5, -10, -5, 0.5}, {0, -5, 0, 5, 0.5}};
    for (int i = 0; i < (middleWeb ? 5 : 4); ++i)
      ZANVO_PRO_AddWLine(s, &lines[i]);
    ZANVOdefGqs g{};
    ASSERT_EQ(ZANVO_PRO_GetResultGqs(s, &g), 0);
    EXPECT_NEAR(g.Itg, 4 * 200.0 * 200.0 * 0.5 / 60, 1e-9) << middleWeb;
    EXPECT_EQ(g.Aww, 0.0);
    ZANVO_PRO_Delete(s);
  }
}

// Values the frame kernel reads: a 10 x 2 cm plate along y and two separate plates.
TEST(ZanvoWallLines, PlatesAndParts)
{
  const int s = ZANVO_PRO_Create();
  const ZANVOdefWLine plate{-5, 0, 5, 0, 2};
  ZANVO_PRO_AddWLine(s, &plate);
  ZANVOdefTqs t{};
  ASSERT_EQ(ZANVO_PRO_GetResultTqs(s, 0, &t), 0);
  EXPECT_DOUBLE_EQ(t.A, 20.0);
  EXPECT_NEAR(t.Iy, 10.0 * 8 / 12, 1e-12);     // b·h³/12 with h = 2
  EXPECT_NEAR(t.Iz, 2.0 * 1000 / 12, 1e-9);
  EXPECT_DOUBLE_EQ(t.ymax - t.ymin, 10.0);
  EXPECT_DOUBLE_EQ(t.zmax - t.zmin, 2.0);

  const ZANVOdefWLine second{-5, 20, 5, 20, 2};
  ZANVO_PRO_AddWLine(s, &second);
  EXPECT_EQ(ZANVO_PRO_GetnTqs(s), 2);
  ASSERT_EQ(ZANVO_PRO_GetResultTqs(s, 0, &t), 0);
  EXPECT_DOUBLE_EQ(t.A, 40.0);
  EXPECT_NEAR(t.zc, 10.0, 1e-12);
  EXPECT_NEAR(t.Iy, 2 * (10.0 * 8 / 12 + 20 * 100), 1e-9);   // Steiner: 20 cm² at ±10 cm
  ZANVOdefTqs part{};
  ASSERT_EQ(ZANVO_PRO_GetResultTqs(s, 2, &part), 0);
  EXPECT_DOUBLE_EQ(part.A, 20.0);
  EXPECT_NEAR(part.zc, 20.0, 1e-12);
  EXPECT_EQ(ZANVO_PRO_GetResultTqs(s, 3, &part), -1);
  ZANVO_PRO_Delete(s);
}

// Moving, copying line by line and the interpolation the frame kernel does between stations.
TEST(ZanvoWallLines, MoveCopyAndBlend)
{
  const int ipe = MakeShape(ZANVO_SHAPE_I, {200, 100, 5.6, 8.5, 12});
  ZANVO_PRO_Move(ipe, 3.0, -2.0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(ipe, &g);
  EXPECT_NEAR(g.y0, 3.0, 1e-12);
  EXPECT_NEAR(g.z0, -2.0, 1e-12);
  EXPECT_NEAR(g.ym, 3.0, 1e-12);
  int n = 0;
  ASSERT_EQ(ZANVO_PRO_GetDrawingPoints(ipe, nullptr, &n), 0);
  std::vector<ZANVOdefDrawPt> pts(n);
  ASSERT_EQ(ZANVO_PRO_GetDrawingPoints(ipe, pts.data(), &n), 0);
  double ymin = 1e9, ymax = -1e9;
  for (const auto& p : pts)
    if (p.kind == 0 || p.kind == 1)
    {
      ymin = std::min(ymin, p.x);
      ymax = std::max(ymax, p.x);
    }
  EXPECT_NEAR(ymin, -2.0, 1e-12);
  EXPECT_NEAR(ymax, 8.0, 1e-12);

  // The midlines of the shape, copied line by line with their radii, give the thin-walled
  // model of the section: the same torsion of the open walls, without the fillets' area.
  const int copy = ZANVO_PRO_Create();
  ZANVO_PRO_Init(copy, ZANVO_PRO_GetType(ipe));
  ASSERT_EQ(ZANVO_PRO_GetnWLine(ipe), 5);
  for (int j = 0; j < ZANVO_PRO_GetnWLine(ipe); ++j)
  {
    ZANVOdefWLine l{};
    ZANVOdefWLineParam p{};
    ZANVO_PRO_GetWLine(ipe, j, &l);
    ZANVO_PRO_GetWLineParam(ipe, j, &p);
    const int k = ZANVO_PRO_AddWLine(copy, &l);
    EXPECT_EQ(ZANVO_PRO_SetWLineParam(copy, k, &p), 0);
  }
  ZANVOdefGqs gc{};
  ZANVO_PRO_GetResultGqs(copy, &gc);
  EXPECT_NEAR(gc.y0, 3.0, 1e-9);
  // Midline model: A = 2·10·0.85 + 19.15·0.56 = 27.724 cm² (the web runs into the flanges).
  EXPECT_NEAR(gc.A, 27.724, 1e-9);
  ZANVOdefTqe e{};
  ZANVO_PRO_GetResultTqe(copy, 0, 0, &e);
  EXPECT_DOUBLE_EQ(e.r0, 1.2);

  // Blending two stations halfway, as the kernel does: wall coordinates mixed, thickness kept.
  const int deep = ZANVO_PRO_Create();
  const ZANVOdefWLine a{0, -10, 0, 10, 1}, b{0, -20, 0, 20, 1};
  ZANVO_PRO_AddWLine(deep, &a);
  const int deeper = ZANVO_PRO_Create();
  ZANVO_PRO_AddWLine(deeper, &b);
  const int mixed = ZANVO_PRO_Create();
  ZANVOdefWLine la{}, lb{};
  ZANVO_PRO_GetWLine(deep, 0, &la);
  ZANVO_PRO_GetWLine(deeper, 0, &lb);
  ZANVOdefWLine lm = la;
  lm.z1 = la.z1 + 0.5 * (lb.z1 - la.z1);
  lm.z2 = la.z2 + 0.5 * (lb.z2 - la.z2);
  ZANVO_PRO_AddWLine(mixed, &lm);
  ZANVOdefTqs t{};
  ZANVO_PRO_GetResultTqs(mixed, 0, &t);
  EXPECT_NEAR(t.Iy, 1.0 * 27000 / 12, 1e-6);   // a 30 cm deep plate
  for (int h : {ipe, copy, deep, deeper, mixed})
    ZANVO_PRO_Delete(h);
}

// The outline runs counter-clockwise, closes, and resolves its arcs with the rule of the
// callers: step = ||a1| - |a2|| / ((n + 1)·kind/2) gives points on the arc from start to end.
TEST(ZanvoOutline, ArcsResolveWithTheCallersRule)
{
  const int s = MakeShape(ZANVO_SHAPE_U, {200, 75, 8.5, 11.5, 11.5, 6, 8});
  int n = 0;
  ZANVO_PRO_GetDrawingPoints(s, nullptr, &n);
  std::vector<ZANVOdefDrawPt> p(n);
  ZANVO_PRO_GetDrawingPoints(s, p.data(), &n);
  ASSERT_GT(n, 10);
  EXPECT_EQ(p[0].kind, 0);
  EXPECT_DOUBLE_EQ(p[0].x, p[n - 1].x);
  EXPECT_DOUBLE_EQ(p[0].y, p[n - 1].y);
  int arcs = 0;
  for (int i = 1; i + 1 < n; ++i)
  {
    if (p[i].kind != 2 && p[i].kind != -2)
      continue;
    ++arcs;
    const double r = std::hypot(p[i - 1].x - p[i].x, p[i - 1].y - p[i].y);
    EXPECT_NEAR(std::hypot(p[i + 1].x - p[i].x, p[i + 1].y - p[i].y), r, 1e-9);
    const double a1 = std::atan2(p[i - 1].y - p[i].y, p[i - 1].x - p[i].x);
    const double a2 = std::atan2(p[i + 1].y - p[i].y, p[i + 1].x - p[i].x);
    const int points = 7;
    const double step = std::fabs(std::fabs(a1) - std::fabs(a2)) / ((points + 1) * p[i].kind / 2);
    const double last = a1 + (points + 1) * step;
    EXPECT_NEAR(std::cos(last), std::cos(a2), 1e-9);
    EXPECT_NEAR(std::sin(last), std::sin(a2), 1e-9);
  }
  EXPECT_EQ(arcs, 4);   // two root fillets and two toe roundings, each within one quadrant
  ZANVO_PRO_Delete(s);
}

} // namespace
