#include "PlavoxControl.h"

#include "winapi_layer.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace
{
double Call(CPlavoxModel& m, long id, const PlavoxArgs& a = PlavoxArgs()) { return m.Invoke(id, a); }

double TriangleArea(const PlavoxPoint3& a, const PlavoxPoint3& b, const PlavoxPoint3& c)
{
  const double ux = b.x - a.x, uy = b.y - a.y, uz = b.z - a.z, vx = c.x - a.x, vy = c.y - a.y, vz = c.z - a.z;
  const double cx = uy * vz - uz * vy, cy = uz * vx - ux * vz, cz = ux * vy - uy * vx;
  return 0.5 * std::sqrt(cx * cx + cy * cy + cz * cz);
}
} // namespace

TEST(PlavoxModel3D, ProfilesGetConsecutiveIdsAndBarsBecomeFaces)
{
  CPlavoxModel3D m;
  const float rect[] = {-0.5f, -1, 0.5f, -1, 0.5f, 1, -0.5f, 1};
  EXPECT_EQ(Call(m, kP3DefineProfile, PlavoxArgs().Long(4).Floats(rect, 8)), 1.0);
  EXPECT_EQ(Call(m, kP3DefineProfile, PlavoxArgs().Long(4).Floats(rect, 8)), 2.0);
  const float s[] = {0, 0, 0}, e[] = {4, 0, 0};
  Call(m, kP3DrawBar, PlavoxArgs().Floats(s, 3).Floats(e, 3).Long(1).Long(2).Double(0));
  // Four sides and two end faces. Along x the profile stands upright: its x (±0.5) across z,
  // its y (±1) up the y axis.
  ASSERT_EQ(m.Items().size(), 6u);
  double zmax = -1e9, ymax = -1e9;
  for (const PlavoxItem3D& it : m.Items())
    for (const PlavoxPoint3& p : it.points)
    {
      zmax = std::max(zmax, p.z);
      ymax = std::max(ymax, p.y);
    }
  EXPECT_NEAR(zmax, 0.5, 1e-12);
  EXPECT_NEAR(ymax, 1.0, 1e-12);
  // An end profile 0 makes the body end in a point: four triangles and one end face. A negative
  // id (reduced detail) is drawn with the profile of its magnitude; an unknown id draws nothing.
  struct Case
  {
    long a, b;
    std::size_t faces;
  };
  const Case cases[] = {{1, 0, 5}, {-1, -2, 6}, {-2, 1, 6}, {-1, 0, 5}, {3, 3, 0}, {0, 1, 0}};
  for (const Case& c : cases)
  {
    // A new scene starts without profiles and menu entries: the sketch defines its own again.
    Call(m, kP3AddMenuItem, PlavoxArgs().Text("Perspektive merken").Long(10).Long(TRUE).Long(FALSE));
    Call(m, kP3BeginScene, PlavoxArgs().Long(FALSE).Long(TRUE).Long(TRUE));
    EXPECT_EQ(m.ProfileCount(), 0u);
    EXPECT_TRUE(m.MenuItems().empty());
    EXPECT_EQ(Call(m, kP3DefineProfile, PlavoxArgs().Long(4).Floats(rect, 8)), 1.0);
    EXPECT_EQ(Call(m, kP3DefineProfile, PlavoxArgs().Long(4).Floats(rect, 8)), 2.0);
    Call(m, kP3DrawBar, PlavoxArgs().Floats(s, 3).Floats(e, 3).Long(c.a).Long(c.b).Double(0));
    EXPECT_EQ(m.Items().size(), c.faces) << c.a << " " << c.b;
  }
}

TEST(PlavoxModel3D, SectionFrameOfABarFollowsItsDirection)
{
  struct Case
  {
    PlavoxPoint3 d;
    double angle;
    PlavoxPoint3 ux, uy;
  };
  // x = unit((0, 1, 0) × d), y = d × x (d as a unit vector); along y the x axis is (1, 0, 0).
  // Along -z the profile x runs along -x: an outline drawn there with its x negated comes out as
  // given. The angle turns both about d: 90 degrees along x takes x to y and y to -x's old place.
  const Case cases[] = {
      {{4, 0, 0}, 0, {0, 0, -1}, {0, 1, 0}},  {{0, 0, -1}, 0, {-1, 0, 0}, {0, 1, 0}},
      {{0, 0, 2}, 0, {1, 0, 0}, {0, 1, 0}},   {{0, 3, 0}, 0, {1, 0, 0}, {0, 0, -1}},
      {{0, -2, 0}, 0, {1, 0, 0}, {0, 0, 1}},  {{1, 0, 0}, 90, {0, 1, 0}, {0, 0, 1}},
  };
  for (const Case& c : cases)
  {
    PlavoxPoint3 ux, uy;
    CPlavoxModel3D::SectionFrame(c.d, c.angle, ux, uy);
    EXPECT_NEAR(ux.x, c.ux.x, 1e-12);
    EXPECT_NEAR(ux.y, c.ux.y, 1e-12);
    EXPECT_NEAR(ux.z, c.ux.z, 1e-12);
    EXPECT_NEAR(uy.x, c.uy.x, 1e-12);
    EXPECT_NEAR(uy.y, c.uy.y, 1e-12);
    EXPECT_NEAR(uy.z, c.uy.z, 1e-12);
  }
  // The faces follow the frame: an L outline with x negated, swept from z 0 to -1, has its
  // corners back at their own x and y.
  CPlavoxModel3D m;
  const float l[] = {0, 0, -2, 0, -2, 1, -1, 1, -1, 3, 0, 3};
  Call(m, kP3DefineProfile, PlavoxArgs().Long(6).Floats(l, 12));
  const float s[] = {0, 0, 0}, e[] = {0, 0, -1};
  Call(m, kP3DrawBar, PlavoxArgs().Floats(s, 3).Floats(e, 3).Long(1).Long(1).Double(0));
  ASSERT_EQ(m.Items().size(), 8u);
  const PlavoxItem3D& end = m.Items().back();
  ASSERT_EQ(end.points.size(), 6u);
  const double expected[6][2] = {{0, 0}, {2, 0}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  for (int i = 0; i < 6; ++i)
  {
    EXPECT_NEAR(end.points[i].x, expected[i][0], 1e-12);
    EXPECT_NEAR(end.points[i].y, expected[i][1], 1e-12);
    EXPECT_NEAR(end.points[i].z, -1.0, 1e-12);
  }
}

TEST(PlavoxModel3D, TriangulationCoversThePolygon)
{
  struct Case
  {
    std::vector<float> points;
    long floats;
    double area;
  };
  // A unit square in a vertical plane; an L of a 2 × 2 square less a 1 × 1 corner (area 3).
  const std::vector<Case> cases = {
      {{0, 0, 0, 1, 0, 0, 1, 0, 1, 0, 0, 1}, 18, 1.0},
      {{0, 0, 0, 2, 0, 0, 2, 1, 0, 1, 1, 0, 1, 2, 0, 0, 2, 0}, 36, 3.0},
  };
  for (const Case& c : cases)
  {
    CPlavoxModel3D m;
    const long n = static_cast<long>(c.points.size() / 3);
    EXPECT_EQ(Call(m, kP3Triangulate, PlavoxArgs().Long(n).Floats(c.points.data(), c.points.size())),
              static_cast<double>(c.floats));
    std::vector<float> buffer(static_cast<std::size_t>(c.floats));
    EXPECT_EQ(Call(m, kP3GetTriangles, PlavoxArgs().OutFloats(buffer.data())), static_cast<double>(c.floats));
    double area = 0;
    for (std::size_t i = 0; i + 8 < buffer.size(); i += 9)
      area += TriangleArea({buffer[i], buffer[i + 1], buffer[i + 2]}, {buffer[i + 3], buffer[i + 4], buffer[i + 5]},
                           {buffer[i + 6], buffer[i + 7], buffer[i + 8]});
    EXPECT_NEAR(area, c.area, 1e-6);
  }
  CPlavoxModel3D m;
  const float two[] = {0, 0, 0, 1, 0, 0};
  EXPECT_EQ(Call(m, kP3Triangulate, PlavoxArgs().Long(2).Floats(two, 6)), 0.0);
}

TEST(PlavoxModel3D, FontColourColoursTheFacesAndRefusedPolygonsAnswerZero)
{
  ClearMessageLog();
  CPlavoxModel3D m;
  Call(m, kP3SetFont, PlavoxArgs().Long(0x4585B4).Long(TRUE).Text("Arial").Long(16).Double(0.2));
  const float quad[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  EXPECT_EQ(Call(m, kP3DrawPolygon, PlavoxArgs().Long(4).Floats(quad, 12).Long(TRUE)), 1.0);
  // A polygon the control refuses is answered with 0, without a line in the message log: the
  // caller hears of it. Other primitives with a coordinate that is not finite are logged.
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float bad[] = {0, 0, 0, nan, 0, 0, 1, 1, 0};
  EXPECT_EQ(Call(m, kP3DrawPolygon, PlavoxArgs().Long(3).Floats(bad, 9).Long(TRUE)), 0.0);
  EXPECT_EQ(Call(m, kP3DrawPolygon, PlavoxArgs().Long(2).Floats(quad, 6).Long(TRUE)), 0.0);
  EXPECT_TRUE(GetMessageLogLines().empty());
  const float badLine[] = {0, 0, 0, nan, 0, 0};
  Call(m, kP3DrawPolyline, PlavoxArgs().Long(2).Floats(badLine, 6));
  const float at[] = {0, 0, 1};
  Call(m, kP3DrawText, PlavoxArgs().Floats(at, 3).Text("First"));
  ASSERT_EQ(m.Items().size(), 2u);
  EXPECT_EQ(m.Items()[0].colour, 0x4585B4u);
  EXPECT_EQ(m.Items()[1].type, PlavoxItem3D::kText);
  EXPECT_DOUBLE_EQ(m.Items()[1].textHeight, 0.2);
  bool logged = false;
  for (const std::string& line : GetMessageLogLines())
    logged = logged || line.find("DrawPolyline(2)") != std::string::npos;
  EXPECT_TRUE(logged);
}

TEST(PlavoxModel3D, SetFontWithoutFaceAndSizeChangesOnlyColourAndReflection)
{
  struct Case
  {
    const char* face;
    long size;
    double height;
    std::string faceAfter;
    int sizeAfter;
    double heightAfter;
  };
  // After a full call ("Arial", 16, 0.3): an empty face with size 0 keeps the font; any other
  // call sets all five, a height of 0 or below (or not finite) meaning the font size in pixels.
  const Case cases[] = {
      {"", 0, 0.0, "Arial", 16, 0.3},          {"", 0, 5.0, "Arial", 16, 0.3},
      {"Courier", 12, 0.5, "Courier", 12, 0.5}, {"", 12, -1.0, "", 12, 0.0},
      {"Arial", 0, 0.0, "Arial", 0, 0.0},
      {"Arial", 14, std::numeric_limits<double>::infinity(), "Arial", 14, 0.0},
  };
  for (const Case& c : cases)
  {
    CPlavoxModel3D m;
    Call(m, kP3SetFont, PlavoxArgs().Long(0).Long(FALSE).Text("Arial").Long(16).Double(0.3));
    Call(m, kP3SetFont, PlavoxArgs().Long(0x40C040).Long(TRUE).Text(c.face).Long(c.size).Double(c.height));
    EXPECT_EQ(m.Colour(), 0x40C040u);
    EXPECT_EQ(m.Reflective(), TRUE);
    EXPECT_EQ(m.FontFace(), c.faceAfter) << c.face << " " << c.size;
    EXPECT_EQ(m.FontSize(), c.sizeAfter);
    EXPECT_DOUBLE_EQ(m.TextHeight(), c.heightAfter);
  }
}

TEST(PlavoxModel3D, LocalCoordinateSystemMovesWhatFollows)
{
  CPlavoxModel3D m;
  const float o[] = {10, 0, 0}, x[] = {0, 1, 0}, y[] = {-1, 0, 0}, z[] = {0, 0, 1};
  Call(m, kP3SetCoordinateSystem, PlavoxArgs().Floats(o, 3).Floats(x, 3).Floats(y, 3).Floats(z, 3).Long(FALSE));
  const float line[] = {0, 0, 0, 2, 0, 0};
  Call(m, kP3DrawPolyline, PlavoxArgs().Long(2).Floats(line, 6));
  Call(m, kP3SetCoordinateSystem, PlavoxArgs().Floats(o, 3).Floats(x, 3).Floats(y, 3).Floats(z, 3).Long(TRUE));
  Call(m, kP3DrawPolyline, PlavoxArgs().Long(2).Floats(line, 6));
  ASSERT_EQ(m.Items().size(), 2u);
  EXPECT_DOUBLE_EQ(m.Items()[0].points[1].x, 10.0);
  EXPECT_DOUBLE_EQ(m.Items()[0].points[1].y, 2.0);
  EXPECT_DOUBLE_EQ(m.Items()[1].points[1].x, 2.0);
}

TEST(PlavoxModel3D, AlignedTextsFillOnlyASingleNumberFormat)
{
  struct Case
  {
    const char* text;
    const char* shown;
  };
  // From (0, 0, 0) to (3, 4, 0) along (3, 4, 0): length 5. Only "%[.digits][l]f" is a number
  // format of a dimension.
  const Case cases[] = {{"%.2f m", "5.00 m"}, {"l = %g", "l = %g"}, {"%s", "%s"},          {"50 %", "50 %"},
                        {"%d", "%d"},         {"%.1f %.1f", "%.1f %.1f"}, {"100 %% %.0f", "100 % 5"}};
  for (const Case& c : cases)
  {
    CPlavoxModel3D m;
    const float p1[] = {0, 0, 0}, p2[] = {3, 4, 0}, up[] = {0.001f, 0, 0};
    Call(m, kP3DrawAlignedText, PlavoxArgs().Floats(p1, 3).Floats(p2, 3).Floats(up, 3).Floats(p2, 3).Text(c.text));
    // the segment as its dimension line with its two ticks, then the text
    ASSERT_EQ(m.Items().size(), 4u);
    const PlavoxItem3D& text = m.Items().back();
    EXPECT_EQ(text.text, c.shown) << c.text;
    // The text keeps both points: the picture lays it along them.
    ASSERT_EQ(text.points.size(), 2u);
    EXPECT_DOUBLE_EQ(text.points[1].y, 4.0);
  }
}

TEST(PlavoxModel3D, TheViewTravelsAsThreeValues)
{
  CPlavoxModel3D m;
  EXPECT_EQ(Call(m, kP3GetViewValueCount, PlavoxArgs()), 3.0);
  const float view[] = {1, 30, 20};
  EXPECT_EQ(Call(m, kP3SetViewValues, PlavoxArgs().Floats(view, 3)), 1.0);
  float back[3] = {};
  EXPECT_EQ(Call(m, kP3GetViewValues, PlavoxArgs().OutFloats(back)), 3.0);
  EXPECT_EQ(back[0], 1.0f);
  EXPECT_EQ(back[1], 30.0f);
  EXPECT_EQ(back[2], 20.0f);
  EXPECT_EQ(m.Camera().up, 1);
  // −z up (3) is a camera of its own
  const float minusZ[] = {3, 30, 20};
  EXPECT_EQ(Call(m, kP3SetViewValues, PlavoxArgs().Floats(minusZ, 3)), 1.0);
  EXPECT_EQ(m.Camera().up, 3);
  // Too few values or an unknown up axis: the camera stays.
  const float bad[] = {4, 10, 10};
  EXPECT_EQ(Call(m, kP3SetViewValues, PlavoxArgs().Floats(bad, 3)), 0.0);
  EXPECT_EQ(Call(m, kP3SetViewValues, PlavoxArgs().Floats(view, 2)), 0.0);
  EXPECT_EQ(m.Camera().azimuth, 30.0);
}
