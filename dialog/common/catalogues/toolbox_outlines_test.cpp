// Outlines of catalogue profiles and section forms, and the measures of catalogue profiles.
#include "toolbox_outlines.h"

#include "CStdProfile.h"

#include <zanvo.h>

#include <gtest/gtest.h>

#include <cmath>

namespace {

double Area(const XYVector& p, size_t from, size_t to)
{
  double a = 0.0;
  for (size_t i = from; i < to; ++i)
  {
    const XY& u = p[i];
    const XY& v = p[i + 1 < to ? i + 1 : from];
    a += 0.5 * (u.x * v.y - v.x * u.y);
  }
  return a;
}

TEST(ProfileOutlines, ScaledAndPlaced)
{
  XYVector base, big, moved;
  GetProfileOutline("IPE", "IPE 200", 0, 0, base, 100);
  ASSERT_FALSE(base.empty());
  CStdProfile& cat = GetProfileCatalogue();
  int s, p;
  cat.LocateProfile("IPE", "IPE 200", s, p);
  CArray<double, double> x, y;
  cat.GetOutlinePolygon(s, p, x, y, 3);
  ASSERT_EQ(base.size(), static_cast<size_t>(x.GetSize()));
  for (size_t i = 0; i < base.size(); ++i)
  {
    EXPECT_EQ(base[i].x, x[i]);
    EXPECT_EQ(base[i].y, y[i]);
  }
  GetProfileOutline("IPE", "IPE 200", 0, 0, big, 1000);
  GetProfileOutline("ipe", "ipe 200", 5, -2, moved, 100);
  for (size_t i = 0; i < base.size(); ++i)
  {
    EXPECT_NEAR(big[i].x, 10 * base[i].x, 1e-12);
    EXPECT_NEAR(moved[i].x, base[i].x + 5, 1e-12);
    EXPECT_NEAR(moved[i].y, base[i].y - 2, 1e-12);
  }
  // The IPE 200 outline in cm with three points per fillet: each quarter arc becomes four
  // chords, which keep four segments of r²/2·(π/8 - sin π/8) = 0.00721 cm² (r = 1.2 cm) each,
  // so the area is 28.48 + 4·4·0.00721 = 28.60 cm².
  EXPECT_NEAR(std::fabs(Area(base, 0, base.size())), 28.60, 0.01);
  XYVector none;
  GetProfileOutline("Nichts", "IPE 200", 0, 0, none, 100);
  EXPECT_TRUE(none.empty());
  GetProfileOutlinePoints(-1, 0, 0, 0, none, 100);
  EXPECT_TRUE(none.empty());
}

TEST(ProfileOutlines, ExtentsAndValues)
{
  double w = -1, h = -1, t = -1;
  EXPECT_EQ(GetProfileSectionExtent("IPE", "IPE 200", &w, &h, &t), 0);
  EXPECT_NEAR(w, 100.0, 1e-9);
  EXPECT_NEAR(h, 200.0, 1e-9);
  EXPECT_NEAR(t, 100.0, 1e-9);   // the bottom fibre 100 mm below the centroid
  EXPECT_NEAR(GetProfileThirdValue("UPE", "UPE 200"), 100.0, 1e-9);
  EXPECT_EQ(GetProfileSectionExtent("IPE", "IPE 999", &w, &h, &t), -1);
  EXPECT_EQ(w, 0.0);
  EXPECT_EQ(t, 0.0);
  // With only the width asked for, no section object is made.
  const int before = ZANVO_PRO_Create();
  EXPECT_EQ(GetProfileSectionExtent("IPE", "IPE 200", &w, nullptr, nullptr), 0);
  const int after = ZANVO_PRO_Create();
  EXPECT_EQ(after, before + 1);
  ZANVO_PRO_Delete(before);
  ZANVO_PRO_Delete(after);

  int s, p;
  GetProfileCatalogue().LocateProfile("IPE", "IPE 200", s, p);
  double size[2];
  GetProfileOutlineSize(s, p, size);
  EXPECT_NEAR(size[0], 1000.0, 1e-9);
  EXPECT_NEAR(size[1], 2000.0, 1e-9);
  // Sheet values of a type-0 profile (mm): ts, bo, hs, to, bu, tu and the middle radius 12.
  double v[7] = {};
  EXPECT_EQ(GetSheetProfileValues(s, p, &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6]), 0);
  const double expected[7] = {5.6, 100, 183, 8.5, 100, 8.5, 12};
  for (int i = 0; i < 7; ++i)
    EXPECT_NEAR(v[i], expected[i], 1e-9) << i;
  double hh = 0, ww = 0, tt = -1;
  EXPECT_EQ(GetSpecialProfileSizesByName("IPE", "IPE 200", &hh, &ww, &tt), 0);
  EXPECT_NEAR(hh, 200, 1e-9);
  EXPECT_NEAR(ww, 100, 1e-9);
  EXPECT_EQ(tt, -1);
}

TEST(SectionForms, RectangleSymbolsAndISections)
{
  XYVector o;
  MakeRectanglePoints(o, 0, 0, 2, 4);
  ASSERT_EQ(o.size(), 4u);
  EXPECT_EQ(o[0].x, -1);
  EXPECT_EQ(o[0].y, 2);
  EXPECT_EQ(o[1].x, 1);
  EXPECT_EQ(o[2].y, -2);
  EXPECT_EQ(o[3].x, -1);
  MakeSymbolOutline(o, 0, 0, 1.0);
  EXPECT_EQ(o.size(), 28u);
  EXPECT_NEAR(o[7].y, 1.0, 1e-12);   // a quarter round
  MakeSymbolOutline(o, 1, 0, 2.0);
  ASSERT_EQ(o.size(), 20u);
  // Four arms 0.6 wide and 0.9 long from the centre square 0.6 across, pointed from 0.7 to 0.9,
  // the four inner corners filled by chamfers of 0.3: 0.36 + 4·(0.6·0.4 + 0.6·0.2/2) + 4·0.045.
  EXPECT_NEAR(Area(o, 0, o.size()), 0.36 + 4 * (0.24 + 0.06) + 4 * 0.045, 1e-12);
  MakeSymbolOutline(o, 3, 10, 1.0);
  EXPECT_TRUE(o.empty());

  // I-section 10 x 20 with flanges 1 and web 0.6 thick, chamfers 0.5 filling the four corners:
  // A = 2·10·1 + 18·0.6 + 4·0.5²/2 = 31.3.
  MakeISectionOutline(o, 3, 4, 10, 20, 1, 0.6, 0.5);
  ASSERT_EQ(o.size(), 16u);
  EXPECT_NEAR(Area(o, 0, 16), 31.3, 1e-12);
  EXPECT_EQ(o[0].x, 3 - 5.0);
  EXPECT_EQ(o[0].y, 4 - 10.0);
  XYVector at;
  MakeISectionOutlineAt(at, XY{3, 4}, 10, 20, 1, 0.6, 0.5);
  EXPECT_EQ(at.size(), o.size());

  MakeTwoWebOutline(o, 0, 0, 10, 20, 1, 0.6, 0.5, 2);
  ASSERT_EQ(o.size(), 22u);
  EXPECT_EQ(o[16].x, 0.0);   // the centre point between the contours
  EXPECT_EQ(o[17].x, o[21].x);
  EXPECT_EQ(o[17].y, o[21].y);
  // The opening between the webs: inner faces at ±(5 - 2 - 0.6) = ±2.4, between the flanges.
  EXPECT_NEAR(std::fabs(Area(o, 17, 21)), 4.8 * 18, 1e-12);

  MakeUnequalISectionOutline(o, XY{0, 0}, 8, 12, 18, 1.5, 1, 0.6, 0);
  ASSERT_EQ(o.size(), 16u);
  EXPECT_EQ(o[0].y, -9 - 1.5);   // the bottom: half the web and the bottom flange below
  EXPECT_EQ(o[8].y, 9 + 1.0);
  EXPECT_EQ(o[1].x, 6.0);
  EXPECT_EQ(o[8].x, 4.0);
}

// A wall section: web 20 x 0.5 and flanges 10 x 1: A = 30 cm², centroid moved to the origin.
TEST(SectionForms, WallSection)
{
  const int s = MakeWallSection(20, 0.5, 10, 1, 10, 1, 0);
  ASSERT_GE(s, 0);
  ZANVOdefGqs g{};
  ZANVO_PRO_GetResultGqs(s, &g);
  EXPECT_NEAR(g.A, 30.0, 1e-9);
  EXPECT_NEAR(g.y0, 0.0, 1e-12);
  EXPECT_NEAR(g.z0, 0.0, 1e-12);
  ZANVO_PRO_Delete(s);
  const int t = MakeWallSection(20, 0.5, 0, 0, 10, 1, 3);   // a T: web off the flange middle
  ZANVO_PRO_GetResultGqs(t, &g);
  EXPECT_NEAR(g.A, 20.0, 1e-9);
  EXPECT_NEAR(g.z0, 0.0, 1e-9);
  ZANVO_PRO_Delete(t);
  EXPECT_LT(MakeWallSection(0, 0, 0, 0, 0, 0, 0), 0);
}

} // namespace
