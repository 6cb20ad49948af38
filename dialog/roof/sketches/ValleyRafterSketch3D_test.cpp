// The 3D model of the valley rafter: its sets and their colours, the mirroring, the rafters of a
// roof of one plan rafter, the supports by their construction, the reinforcements, the axis of
// valley rafter B and the sketch on windowless controls.
#include "ValleyRafterSketch.h"

#include "CPlavox3D.h"
#include "roof_sketch2d_test_support.h"
#include "roof_sketch_test_support.h"
#include "toolbox_builders.h"

#include <gtest/gtest.h>

#include <cmath>

namespace
{
using ValleySketch3D = RoofSketchTest;

// The data of a new valley position (every value its reference) and its unmirrored geometry.
struct Valley
{
  CDachData roof;
  ValleyRafterSketchData data;
  ValleyRafterGeometry geometry;

  explicit Valley(const std::function<void(CDachData&)>& setup = {})
  {
    MakeRoof(roof, 6);
    roof.m_Quer.lb = 0, roof.m_Quer.ld = 0;
    if (setup)
      setup(roof);
    PrepareValleyRafterSketchData(roof, data, true);
    data.mirrorX = false;
    ComputeValleyRafterGeometry(geometry, data, false);
  }
  ValleyRafterModel Model(bool mirrored, bool supports = true, bool reinforcements = true) const
  {
    ValleyRafterSketchData d = data;
    d.mirrorX = mirrored;
    return BuildValleyRafterModel(d, geometry, nullptr, supports, reinforcements);
  }
};

void AddValleySupport(CDachData& d, int art, double x, int ausb)
{
  AddSupport(d, 6, art, x, 1, 0);
  d.m_Syst.SupportList.back().ausb = ausb;
  d.DistributeSupports();
}
} // namespace

TEST_F(ValleySketch3D, TheElevenSetsInTheirOrderAndColours)
{
  const Valley v;
  const ValleyRafterModel m = v.Model(false);
  ASSERT_EQ(m.sets.size(), 11u);
  const COLORREF timber = v.data.colours[3];
  const COLORREF expected[] = {timber, timber, 0x417D, timber, timber, timber, timber, timber, 0x64B4,
                               v.data.colours[11], v.data.colours[13]};
  for (std::size_t i = 0; i < 11; ++i)
    EXPECT_EQ(m.sets[i].GetColour(), expected[i]) << i;
  for (int i : {ValleyRafterModel::kRidgePurlin, ValleyRafterModel::kSecondaryRidge, ValleyRafterModel::kValleyB,
                ValleyRafterModel::kValleyA, ValleyRafterModel::kFarRafters, ValleyRafterModel::kNearRafters,
                ValleyRafterModel::kSecondaryRafters, ValleyRafterModel::kSecondaryRaftersMirrored})
    EXPECT_FALSE(m.sets[i].IsEmpty()) << i;
  // No supports, no reinforcements.
  EXPECT_TRUE(m.sets[ValleyRafterModel::kSupports].IsEmpty());
  EXPECT_TRUE(m.sets[ValleyRafterModel::kSteel].IsEmpty());
}

TEST_F(ValleySketch3D, MirroredIsUnmirroredWithXNegated)
{
  const Valley v;
  const ValleyRafterModel plain = v.Model(false), mirrored = v.Model(true);
  for (std::size_t i = 0; i < plain.sets.size(); ++i)
  {
    const XYZVectorVector a = plain.sets[i].GetPolygons(), b = mirrored.sets[i].GetPolygons();
    ASSERT_EQ(a.size(), b.size()) << i;
    for (std::size_t k = 0; k < a.size(); ++k)
    {
      ASSERT_EQ(a[k].size(), b[k].size());
      for (std::size_t j = 0; j < a[k].size(); ++j)
      {
        EXPECT_NEAR(b[k][j].x, -a[k][j].x, 1e-12);
        EXPECT_NEAR(b[k][j].y, a[k][j].y, 1e-12);
        EXPECT_NEAR(b[k][j].z, a[k][j].z, 1e-12);
      }
    }
  }
}

// One plan main rafter gives two rafters on each main slope, one at each end of the roof: the
// far slope (never cut by the valleys) holds twice the faces of one rafter.
TEST_F(ValleySketch3D, OnePlanMainRafterGivesTwoPerSlope)
{
  Valley v;
  v.geometry.mainRafters.resize(1);
  const std::size_t two = v.Model(false).sets[ValleyRafterModel::kFarRafters].GetPolygons().size();
  v.geometry.mainRafters.clear();
  const std::size_t one = v.Model(false).sets[ValleyRafterModel::kFarRafters].GetPolygons().size();
  EXPECT_EQ(two, 2 * one);
  // The second at the other end: y from P11.y = 5 down by |P10.y − P11.y| − qb = 9.94.
  v.geometry.mainRafters.resize(1);
  double lo = 1e9, hi = -1e9;
  for (const XYZVector& poly : v.Model(false).sets[ValleyRafterModel::kFarRafters].GetPolygons())
    for (const XYZ& p : poly)
      lo = std::min(lo, p.y), hi = std::max(hi, p.y);
  EXPECT_NEAR(hi, 5.0, 1e-6);
  EXPECT_NEAR(lo, -5.0, 1e-6);
}

// Supports: one at lh = 5 is drawn only as a post ("ausb" 1); "ausb" 3 draws nothing anywhere;
// "ausb" 2 at 2 m both purlins.
TEST_F(ValleySketch3D, SupportsByTheirConstruction)
{
  const struct
  {
    double x;
    int ausb;
    bool drawn;
  } cases[] = {{5.0, 2, false}, {5.0, 1, true}, {2.0, 3, false}, {2.0, 2, true}, {2.0, 4, true}, {2.0, 5, true}};
  for (const auto& k : cases)
  {
    SCOPED_TRACE(k.x);
    SCOPED_TRACE(k.ausb);
    const Valley v([&](CDachData& d) { AddValleySupport(d, 3, k.x, k.ausb); });
    const ValleyRafterModel model = v.Model(false);
    EXPECT_EQ(!model.sets[ValleyRafterModel::kSupports].IsEmpty(), k.drawn);
    EXPECT_TRUE(v.Model(false, false).sets[ValleyRafterModel::kSupports].IsEmpty());
  }
  // Both purlins of "ausb" 2 are two bars: as many faces as "ausb" 4 and 5 together.
  auto faces = [](int ausb) {
    const Valley v([&](CDachData& d) { AddValleySupport(d, 3, 2.0, ausb); });
    return v.Model(false).sets[ValleyRafterModel::kSupports].GetPolygons().size();
  };
  EXPECT_EQ(faces(2), faces(4) + faces(5));
}

TEST_F(ValleySketch3D, ReinforcementsOnlyWhenAsked)
{
  const Valley v([](CDachData& d) {
    DACH_SubZusatzQuerType timber;
    timber.bauteil = 6, timber.art = 2, timber.xa = 1, timber.xl = 2, timber.b = 4, timber.d = 10;
    d.m_Quer.zusatz = {timber};
  });
  EXPECT_FALSE(v.Model(false).sets[ValleyRafterModel::kTimber].IsEmpty());
  EXPECT_TRUE(v.Model(false, true, false).sets[ValleyRafterModel::kTimber].IsEmpty());
}

// Valley rafter B of the default roof: dv = 0.18 / cos φ = 0.2197180, ze = −dv/2 − 3.5,
// zs = −dv/2; from (P4, ze) = (0, −3, ze) to (V, zs) = (−5, 0, zs) in space
// √(25 + 9 + 3.5²) = 6.800735: tB = asin(3.5 / 6.800735) = asin(0.5146502) = 0.5405997,
// gB = atan(5 / 3) = 1.030377.
// Its axis, placed, runs from (P4, ze + qd/2) through (V, zs + qd/2).
TEST_F(ValleySketch3D, ValleyRafterBRunsFromTheEavesCornerToV)
{
  const Valley v;
  const ValleyRafterTurns t = ValleyRafterAngles(v.data, v.geometry);
  EXPECT_NEAR(t.tiltB, 0.5405997, 1e-6);
  EXPECT_NEAR(t.turnB, 1.030377, 1e-6);
  EXPECT_NEAR(t.tiltA, 0.5405997, 1e-6);
  CPolyField axis;
  axis.AddPolygon({MakePoint3D(0, 0, 0), MakePoint3D(0, 6.800735, 0)});
  PlaceOnValleyB(v.data, v.geometry, axis);
  const XYZVector p = axis.GetPolygons()[0];
  const double dv = 0.2197180, ze = -dv / 2 - 3.5, zs = -dv / 2;
  EXPECT_NEAR(p[0].x, 0, 1e-9);
  EXPECT_NEAR(p[0].y, -3, 1e-9);
  EXPECT_NEAR(p[0].z, ze + 0.09, 1e-6);
  EXPECT_NEAR(p[1].x, -5, 1e-5);
  EXPECT_NEAR(p[1].y, 0, 1e-5);
  EXPECT_NEAR(p[1].z, zs + 0.09, 1e-5);
}

TEST_F(ValleySketch3D, DrawsOnlyWithA3DControl)
{
  CDachData d;
  MakeRoof(d, 6);
  SketchControl c2d;
  d.m_p2DControl = &c2d;
  DrawValleyRafterSketch3D(d);  // no 3D control: nothing
  EXPECT_TRUE(c2d.Model().Trace().empty());
  CPlavox3D c3d;
  c3d.Model().SetClientSize(900, 600);
  d.m_p3DControl = &c3d;
  d.DrawRoofSketch3D();
  std::size_t valleyB = 0, eaves = 0;
  for (const PlavoxItem3D& it : c3d.Model().Items())
  {
    valleyB += it.type == PlavoxItem3D::kPolygon && (it.colour & 0xFFFFFF) == 0x417D;
    eaves += it.type == PlavoxItem3D::kPolyline;
  }
  EXPECT_GT(valleyB, 0u);
  EXPECT_GE(eaves, 5u);
  d.m_p2DControl = nullptr;
  d.m_p3DControl = nullptr;
}
