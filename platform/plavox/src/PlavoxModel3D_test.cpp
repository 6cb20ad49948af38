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
  // Four sides and two end faces; the sides of a bar along x lie 0.5 to either side and 1 up and down.
  ASSERT_EQ(m.Items().size(), 6u);
  double zmax = -1e9, ymax = -1e9;
  for (const PlavoxItem3D& it : m.Items())
    for (const PlavoxPoint3& p : it.points)
    {
      zmax = std::max(zmax, p.z);
      ymax = std::max(ymax, p.y);
    }
  EXPECT_NEAR(zmax, 1.0, 1e-12);
  EXPECT_NEAR(ymax, 0.5, 1e-12);
  // An end profile 0 makes the body end in a point: four triangles and one end face.
  Call(m, kP3BeginScene, PlavoxArgs().Long(FALSE).Long(TRUE).Long(TRUE));
  Call(m, kP3DrawBar, PlavoxArgs().Floats(s, 3).Floats(e, 3).Long(1).Long(0).Double(0));
  ASSERT_EQ(m.Items().size(), 5u);
  EXPECT_EQ(m.Items()[0].points.size(), 3u);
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

TEST(PlavoxModel3D, FontColourColoursTheFacesAndNonFinitePointsAreDropped)
{
  ClearMessageLog();
  CPlavoxModel3D m;
  Call(m, kP3SetFont, PlavoxArgs().Long(0x4585B4).Long(TRUE).Text("Arial").Long(16).Double(0.2));
  const float quad[] = {0, 0, 0, 1, 0, 0, 1, 1, 0, 0, 1, 0};
  Call(m, kP3DrawPolygon, PlavoxArgs().Long(4).Floats(quad, 12).Long(TRUE));
  const float bad[] = {0, 0, 0, std::numeric_limits<float>::quiet_NaN(), 0, 0, 1, 1, 0};
  Call(m, kP3DrawPolygon, PlavoxArgs().Long(3).Floats(bad, 9).Long(TRUE));
  const float at[] = {0, 0, 1};
  Call(m, kP3DrawText, PlavoxArgs().Floats(at, 3).Text("First"));
  ASSERT_EQ(m.Items().size(), 2u);
  EXPECT_EQ(m.Items()[0].colour, 0x4585B4u);
  EXPECT_EQ(m.Items()[1].type, PlavoxItem3D::kText);
  EXPECT_DOUBLE_EQ(m.Items()[1].textHeight, 0.2);
  bool logged = false;
  for (const std::string& line : GetMessageLogLines())
    logged = logged || line.find("DrawPolygonPtr(3)") != std::string::npos;
  EXPECT_TRUE(logged);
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
