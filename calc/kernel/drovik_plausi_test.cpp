#include "drovik_analysis.h"
#include "drovik_fixture.h"
#include "drovik_host.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <string>
#include <vector>

namespace fx = drovik_fixture;

namespace {

std::vector<std::string> g_boxes;

int box(const char* text, const char*, unsigned)
{
  g_boxes.emplace_back(text);
  return DROVIK_IDOK;
}

constexpr double k_pi = 3.14159265358979323846;

// A sound plane frame: a cantilever of 4 m (node 1 clamped) with a tip load.
class PlausiTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    g_boxes.clear();
    drovik_host h = {box, nullptr, nullptr};
    drovik_set_host(&h);
    drovik_fatal('I', "Drovik");
    build();
  }
  void TearDown() override
  {
    drovik_messages_off();
    drovik_set_host(nullptr);
    dbm_free();
  }
  static void build()
  {
    drovik_create(1);
    fx::mate(1, 10000.0, 500.0);
    fx::quer(1, 1, 100.0, 80000.0, 20000.0, 300.0);
    fx::gele(1, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
    fx::knot(1, 0.0, 0.0, 1);
    fx::knot(2, 4.0, 0.0);
    fx::stab(1, 1, 2, 1);
    fx::load_case(1);
    fx::load(1, 2, 1, 5, 0.0, 0.0, 0.0, 0.0, 10.0);
  }
  // Runs the check alone (command 10); returns the text of the error that ended it.
  static std::string check()
  {
    const int r = drovik_run(10);
    int code = 0;
    const std::string text = drovik_last_error(&code);
    EXPECT_EQ(r, code);
    return r == 0 ? std::string() : text;
  }
  template <class R, class F> static void edit(int ic, int nr, F change)
  {
    R r;
    ASSERT_TRUE(dbm_get(ic, nr, &r));
    change(r);
    dbm_put(ic, nr, &r);
  }
};

TEST_F(PlausiTest, SoundModelPasses)
{
  EXPECT_EQ(check(), "");
  EXPECT_TRUE(g_boxes.empty());
  const drovik_knot n2 = fx::record<drovik_knot>(DROVIK_CH_KNOT, 2);
  EXPECT_EQ(n2.nload, 1);
  EXPECT_EQ(n2.first_load, 1);
  EXPECT_EQ(fx::stored_control().band, 6);
}

TEST_F(PlausiTest, EveryErrorFromAModelThatProvokesIt)
{
  struct Case {
    const char* text;
    void (*spoil)();
  } const cases[] = {
      {"Es ist kein Querschnitt definiert!", [] { dbm_clear(DROVIK_CH_QUER); }},
      {"Nicht definiertes Material 7 in Querschnitt 1!",
       [] { edit<drovik_quer>(DROVIK_CH_QUER, 1, [](drovik_quer& q) { q.mat = 7; }); }},
      {"Es ist kein Material definiert!", [] { dbm_clear(DROVIK_CH_MATE); }},
      {"Es ist kein Knoten definiert!",
       [] {
         dbm_clear(DROVIK_CH_KNOT);
         dbm_clear(DROVIK_CH_STAB);
       }},
      {"Es ist kein Auflager definiert!",
       [] { edit<drovik_knot>(DROVIK_CH_KNOT, 1, [](drovik_knot& k) { k.gele = 0; }); }},
      {"Nicht definierter Querschnitt 9 in Stab 1!",
       [] { edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.quer[0] = 9; }); }},
      {"Die Eigenschaften (zugsteif/drucksteif) aller\nQuerschnitte in Stab 1 müssen gleich "
       "sein!",
       [] {
         fx::quer(2, 1, 100.0, 80000.0, 20000.0, 300.0);
         edit<drovik_quer>(DROVIK_CH_QUER, 2, [](drovik_quer& q) { q.code = 1; });
         edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) {
           s.quer[1] = 2;
           s.len[0] = 2.0f;
         });
       }},
      {"Es ist kein Stab definiert!", [] { dbm_clear(DROVIK_CH_STAB); }},
      {"Beidseitige Normalkraft-, Querkraft- oder\nTorsionsgelenke können zu Instabilitäten "
       "führen!\n\nIn der 3D-Ansicht sind die betroffenen Stäbe markiert.",
       [] {
         fx::gele(2, 0.0, fx::rigid, fx::rigid, fx::rigid, fx::rigid, fx::rigid);
         edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.ga = s.gb = 2; });
       }},
      {"Es ist keine Last definiert!", [] { dbm_clear(DROVIK_CH_LAST); }},
      {"Das System ist nicht zusammenhängend!\nIn der 3D-Ansicht sind die betroffenen Knoten "
       "markiert.",
       [] { fx::knot(3, 9.0, 0.0); }},
  };
  for (const Case& c : cases) {
    build();
    c.spoil();
    g_boxes.clear();
    EXPECT_EQ(check(), c.text);
    ASSERT_FALSE(g_boxes.empty()) << c.text;
    EXPECT_EQ(g_boxes.back(), c.text);
  }
}

TEST_F(PlausiTest, MarkersOfTheErrors)
{
  // Both-end releases of Vz mark the member for the views (a torsion release is no release in
  // a plane frame, which has no φx); nodes the numbering cannot reach keep -1.
  fx::gele(2, fx::rigid, fx::rigid, 0.0, fx::rigid, fx::rigid, fx::rigid);
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.ga = s.gb = 2; });
  EXPECT_NE(check(), "");
  EXPECT_EQ(fx::record<drovik_stab>(DROVIK_CH_STAB, 1).res[0], -1);

  build();
  fx::knot(3, 9.0, 0.0);
  EXPECT_NE(check(), "");
  EXPECT_EQ(fx::record<drovik_knot>(DROVIK_CH_KNOT, 3).eq, -1);
  EXPECT_EQ(fx::record<drovik_knot>(DROVIK_CH_KNOT, 2).eq, 0);

  // Releases of the bending moment at both ends are allowed.
  build();
  fx::gele(2, fx::rigid, fx::rigid, fx::rigid, fx::rigid, 0.0, fx::rigid);
  fx::knot(2, 4.0, 0.0, 1);
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.ga = s.gb = 2; });
  EXPECT_EQ(check(), "");
}

TEST_F(PlausiTest, UndefinedReferencesAreRemovedWithWarnings)
{
  edit<drovik_knot>(DROVIK_CH_KNOT, 2, [](drovik_knot& k) {
    k.kosy = 4;
    k.gele = 8;
  });
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) { s.gb = 6; });
  fx::knot(3, 4.0, 0.0);
  fx::coupling(1, 2, 3, 9);
  edit<drovik_kopp>(DROVIK_CH_KOPP, 1, [](drovik_kopp& c) { c.kosy = 5; });
  fx::coupling(2, 2, 2);  // both ends on one node: deleted
  fx::coupling(3, 2, 77); // a missing node: deleted
  EXPECT_EQ(check(), "");
  const std::vector<std::string> expected = {
      "Nicht definierte Koordinatensysteme wurden aus den Knoten entfernt!",
      "Nicht definierte Lagertypen wurden aus den Knoten entfernt!",
      "Nicht definierte Koordinatensysteme wurden aus den Kopplungen entfernt!",
      "Nicht definierte Gelenktypen wurden aus den Kopplungen entfernt!",
      "Nicht definierte Gelenktypen wurden aus den Stäben entfernt!",
  };
  EXPECT_EQ(g_boxes, expected);
  const drovik_knot k = fx::record<drovik_knot>(DROVIK_CH_KNOT, 2);
  EXPECT_EQ(k.kosy, 0);
  EXPECT_EQ(k.gele, 0);
  EXPECT_EQ(fx::record<drovik_stab>(DROVIK_CH_STAB, 1).gb, 0);
  EXPECT_EQ(dbm_count(DROVIK_CH_KOPP), 1);
  EXPECT_EQ(fx::record<drovik_kopp>(DROVIK_CH_KOPP, 1).gele, 0);
}

TEST_F(PlausiTest, NormalisedRecords)
{
  fx::quer(2, 1, 100.0, 80000.0, 20000.0, 300.0);
  fx::quer(3, 1, 100.0, 80000.0, 20000.0, 300.0);
  edit<drovik_quer>(DROVIK_CH_QUER, 2, [](drovik_quer& q) { q.code = 21; });
  edit<drovik_quer>(DROVIK_CH_QUER, 3, [](drovik_quer& q) { q.code = -13; });
  drovik_gele g = {};
  g.nr = 5;
  const double c[6] = {5e15, 7.0, 0.0, 0.0, 0.0, 250.0};
  std::memcpy(g.c, c, sizeof c);
  dbm_put(DROVIK_CH_GELE, 5, &g);
  drovik_kosy cs = {};
  cs.nr = 1;
  cs.angle[0] = 30.0;
  cs.angle[1] = 370.0;
  cs.angle[2] = 50.0;
  dbm_put(DROVIK_CH_KOSY, 1, &cs);
  cs.nr = 2;
  cs.angle[1] = -370.0;
  dbm_put(DROVIK_CH_KOSY, 2, &cs);
  ASSERT_EQ(check(), "");

  EXPECT_EQ(fx::record<drovik_quer>(DROVIK_CH_QUER, 2).code, 1);
  EXPECT_EQ(fx::record<drovik_quer>(DROVIK_CH_QUER, 3).code, -3);
  // Plane frame: ux, uz, φy exist. c = 5e15 is rigid; a DOF the model lacks (uy, φx, φz) is
  // rigid whatever its value; 0 is free: 1e15 for a translation, 1e10 for a rotation.
  g = fx::record<drovik_gele>(DROVIK_CH_GELE, 5);
  EXPECT_EQ(g.c[0], -1e15);
  EXPECT_EQ(g.flex[0], 0.0);
  EXPECT_EQ(g.c[1], -1e15);
  EXPECT_EQ(g.flex[2], 1e15);
  EXPECT_EQ(g.flex[4], 1e10);
  EXPECT_EQ(g.c[5], -1e15);
  // Plane frame: only the angle about y stays; 370° becomes 10°, −370° becomes −10°; the
  // matrix turns local into global components.
  cs = fx::record<drovik_kosy>(DROVIK_CH_KOSY, 1);
  EXPECT_EQ(cs.angle[0], 0.0);
  EXPECT_EQ(cs.angle[2], 0.0);
  EXPECT_NEAR(cs.angle[1], 10.0, 1e-12);
  double T[9];
  drovik_rotation_member(T, 0.0, 10.0 * k_pi / 180.0, 0.0);
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(cs.m[i], T[i], 1e-15) << i;
  EXPECT_NEAR(fx::record<drovik_kosy>(DROVIK_CH_KOSY, 2).angle[1], -10.0, 1e-12);
}

TEST_F(PlausiTest, MemberGeometryAndSegments)
{
  // An inclined member from (0, 0) to (3, −4): L = 5, β = −atan2(−4, 3); two segments, the
  // second of which is stretched to the member end (1.5 + 3.5 = 5).
  fx::quer(2, 1, 100.0, 80000.0, 20000.0, 300.0);
  fx::knot(3, 3.0, -4.0);
  fx::stab(2, 1, 3, 1);
  edit<drovik_stab>(DROVIK_CH_STAB, 2, [](drovik_stab& s) {
    s.L = 0.0;
    s.angle[1] = 0.0;
    s.quer[1] = 2;
    s.len[0] = 1.5f;
    s.len[1] = 0.5f;
  });
  // 40 segments of 0.01 m on member 1: the 40th takes the rest of its 4 m.
  edit<drovik_stab>(DROVIK_CH_STAB, 1, [](drovik_stab& s) {
    for (int i = 0; i < 40; ++i) {
      s.quer[i] = 1;
      s.len[i] = 0.01f;
    }
  });
  ASSERT_EQ(check(), "");
  const drovik_stab s = fx::record<drovik_stab>(DROVIK_CH_STAB, 2);
  EXPECT_DOUBLE_EQ(s.L, 5.0);
  EXPECT_DOUBLE_EQ(s.angle[1], -std::atan2(-4.0, 3.0));
  EXPECT_EQ(s.nseg, 2);
  EXPECT_FLOAT_EQ(s.len[0], 1.5f);
  EXPECT_FLOAT_EQ(s.len[1], 3.5f);
  const drovik_stab m = fx::record<drovik_stab>(DROVIK_CH_STAB, 1);
  EXPECT_EQ(m.nseg, 40);
  EXPECT_NEAR(m.len[39], 4.0 - 39 * 0.01, 1e-5);
}

TEST_F(PlausiTest, DegenerateMembersAreDeleted)
{
  fx::knot(3, 4.0005, 0.0);
  fx::stab(2, 2, 3, 1); // shorter than 1 mm
  fx::stab(3, 2, 2, 1); // both ends on one node
  fx::stab(4, 2, 99, 1); // a missing node
  ASSERT_EQ(check(), "Das System ist nicht zusammenhängend!\nIn der 3D-Ansicht sind die "
                     "betroffenen Knoten markiert.");
  EXPECT_EQ(dbm_count(DROVIK_CH_STAB), 1);
}

// Internal form of loads on a member from (0, 0) to (3, −4) (L = 5; local x = (0.6, 0, −0.8),
// local z = (0.8, 0, 0.6)) and on node 2 with a coordinate system turned 90° about y.
TEST_F(PlausiTest, LoadsInTheirInternalForm)
{
  fx::knot(3, 3.0, -4.0);
  fx::stab(2, 1, 3, 1);
  drovik_kosy cs = {};
  cs.nr = 1;
  cs.angle[1] = 90.0;
  dbm_put(DROVIK_CH_KOSY, 1, &cs);
  fx::gele(2, 0.0, 0.0, 2000.0, 0.0, 0.0, 0.0);
  fx::knot(4, 8.0, 0.0, 2, 1);
  fx::stab(3, 2, 4, 1);
  dbm_clear(DROVIK_CH_LAST);
  struct Case {
    int target, nr, kind, proj;
    double a, l, P1, P2, P3;
    double xa, xb;
    double p[6];
  } const cases[] = {
      // Node force in the node system turned 90° about y: its x axis is global −z and its z
      // axis global x, so P = (1, 0, 2) is (2, 0, −1) in global axes.
      {1, 4, 3, 0, 0, 0, 1.0, 0.0, 2.0, 0, 0, {2.0, 0, -1.0, 0, 0, 0}},
      // Settlement 0.01 in the support's z: |c|·δ = 20 in local z, global x.
      {1, 4, 1, 0, 0, 0, 0.0, 0.0, 0.01, 0, 0, {20.0, 0, 0, 0, 0, 0}},
      // Global node moment: My kept, Mx and Mz of the plane frame dropped.
      {1, 2, 6, 0, 0, 0, 3.0, 4.0, 5.0, 0, 0, {0, 0, 0, 0, 4.0, 0}},
      // Point force in global z at a = 0.4 relative (code 8): x = 2; local (−0.8·P, 0, 0.6·P).
      {2, 2, 11, 8, 0.4, 0, 0.0, 0.0, 10.0, 2.0, 2.00001, {-8.0, 0, 6.0, 0, 0, 0}},
      // Point load beyond the end by 5 mm (code 7): placed 1.5e-5 before the end.
      {2, 2, 9, 7, 5.005, 0, 0.0, 0.0, 1.0, 5.0 - 1.5e-5, 5.0 - 0.5e-5, {0, 0, 1.0, 0, 0, 0}},
      // Local z from a = 1 over l = 2, 3 → 5 kN/m: slope 1 per m, intercept 2 at x = 0.
      {2, 2, 15, 7, 1.0, 2.0, 3.0, 5.0, 0.0, 1.0, 3.0, {0, 0, 2.0, 0, 0, 1.0}},
      // Length 0 runs to the member end.
      {2, 2, 15, 7, 1.0, 0.0, 3.0, 3.0, 0.0, 1.0, 5.0, {0, 0, 3.0, 0, 0, 0}},
      // Global z per member length, 10 kN/m: local (−8, 0, 6).
      {2, 2, 18, 7, 0.0, 0.0, 10.0, 10.0, 0.0, 0.0, 5.0, {-8.0, 0, 6.0, 0, 0, 0}},
      // Global z per projected length: times |Δx|/L = 3/5: local (−4.8, 0, 3.6).
      {2, 2, 21, 7, 0.0, 0.0, 10.0, 10.0, 0.0, 0.0, 5.0, {-4.8, 0, 3.6, 0, 0, 0}},
      // Positions along the horizontal projection (code 1, t = 3): a = 1.5 is x = 2.5.
      {2, 2, 15, 1, 1.5, 0.0, 4.0, 4.0, 0.0, 2.5, 5.0, {0, 0, 4.0, 0, 0, 0}},
      // Temperature: uniform and across h_z kept in a plane frame.
      {2, 2, 25, 7, 0.0, 0.0, 20.0, 5.0, 10.0, 0.0, 5.0, {20.0, 0, 10.0, 0, 0, 0}},
      // Bow imperfection of 0.02 m in z: −4e/L; as the ratio L/e = 250: −4/250.
      {2, 2, 26, 7, 0.0, 0.0, 0.0, 0.0, 0.02, 0.0, 5.0, {0, 0, -0.016, 0, 0, 0}},
      {2, 3, 27, 7, 0.0, 0.0, 0.0, 0.0, 250.0, 0.0, 4.0, {0, 0, -0.016, 0, 0, 0}},
      // Sway of 0.05 m over the length, and as the ratio 1/ψ = 200.
      {2, 2, 28, 7, 0.0, 0.0, 0.0, 0.0, 0.05, 0.0, 5.0, {0, 0, -0.01, 0, 0, 0}},
      {2, 3, 29, 7, 0.0, 0.0, 0.0, 0.0, 200.0, 0.0, 4.0, {0, 0, -0.005, 0, 0, 0}},
  };
  for (const Case& c : cases)
    fx::load(c.target, c.nr, 1, c.kind, c.a, c.l, c.P1, c.P2, c.P3, c.proj);
  // Deleted: a distributed load starting less than 0.01 before the end, an unknown kind, an
  // empty load, a load on a missing member, a settlement on a node without support.
  fx::load(2, 2, 1, 15, 4.995, 1.0, 1.0, 1.0, 0.0);
  fx::load(2, 2, 1, 33, 0.0, 0.0, 1.0, 1.0, 1.0);
  fx::load(2, 2, 1, 15, 0.0, 0.0, 0.0, 0.0, 0.0);
  fx::load(2, 55, 1, 15, 0.0, 0.0, 1.0, 1.0, 0.0);
  fx::load(1, 2, 1, 1, 0.0, 0.0, 0.0, 0.0, 0.01);
  ASSERT_EQ(check(), "");
  ASSERT_EQ(dbm_count(DROVIK_CH_LAST), static_cast<int>(std::size(cases)));
  // The loads are ordered by target, number, load case and kind; find each by its kind and
  // target among them.
  std::vector<bool> used(std::size(cases), false);
  for (int i = 1; i <= dbm_count(DROVIK_CH_LAST); ++i) {
    const drovik_last l = fx::record<drovik_last>(DROVIK_CH_LAST, i);
    bool found = false;
    for (size_t j = 0; j < std::size(cases) && !found; ++j) {
      const Case& c = cases[j];
      if (used[j] || c.target != l.target || c.nr != l.nr || c.kind != l.kind)
        continue;
      bool same = std::fabs(l.xa - c.xa) < 1e-9 && std::fabs(l.xb - c.xb) < 1e-9;
      for (int k = 0; k < 6; ++k)
        same = same && std::fabs(l.p[k] - c.p[k]) < 1e-9;
      if (same)
        used[j] = found = true;
    }
    EXPECT_TRUE(found) << "load " << i << " kind " << l.kind << " p " << l.p[0] << " "
                       << l.p[2] << " " << l.p[5] << " x " << l.xa << " " << l.xb;
  }
  // Links: member 2 carries its loads as one run.
  const drovik_stab s = fx::record<drovik_stab>(DROVIK_CH_STAB, 2);
  EXPECT_EQ(s.nload, 10);
  for (int j = 0; j < s.nload; ++j)
    EXPECT_EQ(fx::record<drovik_last>(DROVIK_CH_LAST, s.first_load + j).nr, 2);
}

TEST_F(PlausiTest, SelfWeightAloneIsALoad)
{
  dbm_clear(DROVIK_CH_LAST);
  fx::control([](drovik_ctrl& c) { c.selfweight_lc = 1; });
  EXPECT_EQ(check(), "");
}

TEST_F(PlausiTest, RunningTheCheckTwiceGivesTheSameModel)
{
  fx::knot(3, 3.0, -4.0);
  fx::stab(2, 1, 3, 1);
  fx::load(2, 2, 1, 15, 1.0, 10.0, 3.0, 5.0, 0.0); // shortened to the member end
  fx::load(2, 2, 1, 11, 0.5, 0.0, 0.0, 0.0, 2.0, 8);
  ASSERT_EQ(check(), "");
  std::vector<std::vector<unsigned char>> first;
  for (int ic = DROVIK_CH_KOSY; ic <= DROVIK_CH_LAST; ++ic)
    for (int i = 1; i <= dbm_capacity(ic); ++i) {
      std::vector<unsigned char> b(static_cast<size_t>(dbm_chapter(ic)->lrec));
      if (dbm_get(ic, i, b.data()))
        first.push_back(b);
    }
  ASSERT_EQ(check(), "");
  size_t k = 0;
  for (int ic = DROVIK_CH_KOSY; ic <= DROVIK_CH_LAST; ++ic)
    for (int i = 1; i <= dbm_capacity(ic); ++i) {
      std::vector<unsigned char> b(static_cast<size_t>(dbm_chapter(ic)->lrec));
      if (dbm_get(ic, i, b.data())) {
        ASSERT_LT(k, first.size());
        EXPECT_EQ(b, first[k]) << "chapter " << ic << " record " << i;
        ++k;
      }
    }
  EXPECT_EQ(k, first.size());
}

} // namespace
