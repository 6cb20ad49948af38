// Tests of the roof's cross-sections, load widths, wind zones and load cases, on inputs written
// by the roof-input builder and read by the real readers. Expected values are worked by hand
// from EN 1991-1-3 and EN 1991-1-4 and the rules of the load builders.
#include "C1Dach.h"

#include "C1DrovikXX.h"
#include "C1Exception.h"
#include "C1Exception_test_support.h"
#include "C1Ostrel.h"
#include "PlaneFrameRef.h"
#include "RoofInputBuilder.h"
#include "RoofTest.h"
#include "numeric_helpers.h"
#include "wind_actions.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
const double kCos30 = std::cos(30.0 * M_PI / 180.0);

class RoofLoadsTest : public RoofTest
{
protected:
  RoofLoadsTest() : RoofTest("roofloads") {}
  void Last(const char* key, double v) { m_b->SetDouble(m_b->Last(), key, v); }
  void Norm(const char* key, int v) { m_b->SetInt(m_b->Norm(), key, v); }
  // zone i of the n loaded zones of face 1 in the wind-zone store under (direction, kind, case)
  void ExpectStoredZone(int richtg, int art, int fall, int n, int i, char zone, double cp)
  {
    SCOPED_TRACE(zone);
    const auto& st = m_dach->GetWindZonen(richtg, art, fall, 1);
    ASSERT_EQ(st.GetSize(), n);
    EXPECT_EQ(st[i].cZone, zone);
    EXPECT_NEAR(st[i].cp, cp, 1e-5);
  }
  // the house 8 m high and 12 m long, q = 0.65 kN/m², wind by the EN tables
  void WindEN()
  {
    Last("windBauH", 8.0);
    Last("windHausL", 12.0);
    Last("q", 0.65);
    m_b->SetInt(m_b->Last(), "NormEC", 1);
  }
  // reads the input and builds the model with sections, actions and loads
  C1Dach& Build(double e = 0.8)
  {
    m_b->Querschnitte(8.0, 20.0, e);
    ReadInput();
    NewDach(NewDrovikXX());
    return BuildModel(false);
  }
  void Solve() { m_drovik->CalcSystem(m_input->m_iArtKomb, false, false); }
  // duo-pitch rafter roof (type 3): both feet held both ways, the ridge a hinge
  void DuoPitch(double a1, double a2, double l = 5.0, double lku = 0.0)
  {
    New(2);
    const int r1 = m_b->Bauteil(1, l, l * std::tan(a1 * M_PI / 180.0), a1, lku);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, l, 0, 0, "");
    const int r2 = m_b->Bauteil(2, l, l * std::tan(a2 * M_PI / 180.0), a2, lku);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  }
  // single rafter (type 1): foot held both ways, top held vertically
  void SingleRafter(double l, double alpha, double lku = 0.0)
  {
    New(0);
    const int r1 = m_b->Bauteil(1, l, l * std::tan(alpha * M_PI / 180.0), alpha, lku);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 3, l, 1, 0, "B");
  }
  // the load pieces of an action on a component, in list order
  std::vector<C1Dach::LastDef> Pieces(int einw, int k, const char* code = nullptr) const
  {
    std::vector<C1Dach::LastDef> out;
    for (int i = 0; i < m_dach->m_Lasten.GetSize(); ++i) {
      const auto& l = m_dach->m_Lasten[i];
      if (l.iEinw == einw && l.iBauteil == k && (!code || l.sCode == code))
        out.push_back(l);
    }
    return out;
  }
  bool InUse(int einw) const
  {
    SEinwirkung e;
    return m_drovik->m_Komb.GetEinwirkung(einw, e) && e.use;
  }
  double StabX(int einw, int k, double x, int comp)
  {
    int m = 0;
    double xl = 0.0;
    EXPECT_TRUE(m_drovik->Stabzug2Stab(k, x, m, xl));
    double r[12], q[12];
    m_drovik->CalcXEinw(einw, "max", "stab", m, xl, 1, 1, r);
    m_drovik->CalcXEinw(einw, "min", "stab", m, xl, 1, 1, q);
    return std::fabs(r[comp]) >= std::fabs(q[comp]) ? r[comp] : q[comp];
  }
  // the value of one action: "max" and "min" of a variable action are the value and 0
  double Knot(int einw, int node, int comp)
  {
    const double a = m_drovik->CalcKnotEinw(einw, "max", node, 1, 1, comp);
    const double b = m_drovik->CalcKnotEinw(einw, "min", node, 1, 1, comp);
    return std::fabs(a) >= std::fabs(b) ? a : b;
  }
};
}  // namespace

// ---------------------------------------------------------------- cross-sections

TEST_F(RoofLoadsTest, SectionsOfARafterWithTwoSupports)
{
  // flat rafter: positions along the member equal the horizontal ones
  New(0);
  const int r1 = m_b->Bauteil(1, 4.0, 0.0, 0.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 3, 4.0, 1, 0, "B");
  Build();
  const double expect[3][2] = {{0.0, 0.1}, {0.1, 3.9}, {3.9, 4.0}};
  EXPECT_EQ(m_drovik->m_nMaxQuer[1], 3);
  for (int i = 0; i < 3; ++i) {
    const C1Quer& q = m_drovik->m_Quer[1 * DROVIKX_MAXQUER + i + 1];
    EXPECT_NEAR(q.xa, expect[i][0], 1e-9) << i;
    EXPECT_NEAR(q.xe, expect[i][1], 1e-9) << i;
  }
}

TEST_F(RoofLoadsTest, SectionsWithOneSupportAndAnUpperOverhang)
{
  New(0);
  const int r1 = m_b->Bauteil(1, 4.0, 0.0, 0.0, 0.0, 0.5);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  Build();
  // one support at 0: notched 0-0.1, span 0.1-L; the upper overhang adds notched 0-0.1 and
  // the overhang section 0.1-L under the next numbers
  const double expect[4][2] = {{0.0, 0.1}, {0.1, 4.5}, {0.0, 0.1}, {0.1, 4.5}};
  EXPECT_EQ(m_drovik->m_nMaxQuer[1], 4);
  for (int i = 0; i < 4; ++i) {
    const C1Quer& q = m_drovik->m_Quer[1 * DROVIKX_MAXQUER + i + 1];
    EXPECT_NEAR(q.xa, expect[i][0], 1e-9) << i;
    EXPECT_NEAR(q.xe, expect[i][1], 1e-9) << i;
  }
}

TEST_F(RoofLoadsTest, PurlinRoofRaftersHaveOneSectionRunAtTheirRidge)
{
  // Purlin roof, both rafters 5 m at 30° with a 0.5 m overhang, held at the foot, at 2.5 and at
  // the ridge. Along the member: foot (0.5)/cos 30° = 0.57735, middle 3.0/cos 30° = 3.46410,
  // ridge 5.5/cos 30° = 6.35085; notched 0.1 on both sides of each support, the overhang up to
  // 0.1 before the foot. The right rafter's own ridge support is the ridge purlin itself:
  // no second run of sections past its end.
  New(1);
  for (int k = 1; k <= 2; ++k) {
    const int r = m_b->Bauteil(k, 5.0, 5.0 * std::tan(30.0 * M_PI / 180.0), 30.0, 0.5);
    m_b->Lager(r, 1, 0.0, 1, 1, k == 1 ? "A" : "B");
    m_b->Lager(r, 3, 2.5, 1, 0, k == 1 ? "M" : "N");
    m_b->Lager(r, 2, 5.0, 1, 0, k == 1 ? "F" : "G");
  }
  Build();
  const double f = 0.57735, m = 3.46410, r = 6.35085;
  const double expect[8][2] = {{0.0, f - 0.1}, {f - 0.1, f}, {f, f + 0.1}, {f + 0.1, m - 0.1},
                               {m - 0.1, m},   {m, m + 0.1}, {m + 0.1, r - 0.1}, {r - 0.1, r}};
  for (int k = 1; k <= 2; ++k) {
    SCOPED_TRACE(k);
    ASSERT_EQ(m_drovik->m_nMaxQuer[k], 8);
    for (int i = 0; i < 8; ++i) {
      const C1Quer& q = m_drovik->m_Quer[k * DROVIKX_MAXQUER + i + 1];
      EXPECT_NEAR(q.xa, expect[i][0], 1e-5) << i;
      EXPECT_NEAR(q.xe, expect[i][1], 1e-5) << i;
    }
  }
}

TEST_F(RoofLoadsTest, SectionOfAnInclinedHangerReachesTheChainEnd)
{
  // asymmetric collar-beam roof: the hanger from the collar beam's middle to the ridge is
  // inclined and longer than its input length
  New(3);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 0, 0, "");
  const int r2 = m_b->Bauteil(2, 2.30940, 4.0, 60.0);
  m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  const int kb = m_b->Bauteil(3, 2.0 + 2.0 / std::tan(60.0 * M_PI / 180.0), 2.0, 0.0);
  m_b->Flags(kb, 1, 1, 1);
  Build();
  const double TL = m_drovik->GetTL(5);
  EXPECT_GT(TL, 2.0 + 0.01);
  const C1Quer& q = m_drovik->m_Quer[5 * DROVIKX_MAXQUER + 1];
  EXPECT_NEAR(q.xa, 0.0, 1e-12);
  EXPECT_NEAR(q.xe, TL, 1e-12);
}

// ---------------------------------------------------------------- snow

TEST_F(RoofLoadsTest, SnowDistributionsOnADuoPitchRoof)
{
  // EN 1991-1-3 Table 5.2: mu1(30°) = 0.8, mu1(45°) = 0.8·(60 − 45)/30 = 0.4; s = Ce·Ct·sk =
  // 0.85; times e = 0.8: 0.544 and 0.272 kN/m per horizontal projection; Figure 5.3 cases
  // (i) both full, (ii) left full, right half, (iii) left half, right full
  DuoPitch(30.0, 45.0);
  Last("sk", 0.85);
  Build();
  struct Row { int einw; double left, right; };
  const Row rows[] = {{3, 0.544, 0.272}, {4, 0.544, 0.136}, {5, 0.272, 0.272}};
  for (const Row& r : rows) {
    const auto l = Pieces(r.einw, 1, "SPZ"), g = Pieces(r.einw, 2, "SPZ");
    ASSERT_EQ(l.size(), 1u) << r.einw;
    ASSERT_EQ(g.size(), 1u) << r.einw;
    EXPECT_NEAR(l[0].qa, r.left, 1e-9) << r.einw;
    EXPECT_NEAR(l[0].qe, r.left, 1e-9) << r.einw;
    EXPECT_NEAR(g[0].qa, r.right, 1e-9) << r.einw;
    EXPECT_NEAR(l[0].xa, 0.0, 1e-12);
    EXPECT_NEAR(l[0].l, m_drovik->GetTL(1), 1e-9);
    EXPECT_TRUE(InUse(r.einw));
  }
  EXPECT_EQ(Pieces(3, 1)[0].sText, CString("Schneelast, Bereich 1"));
  EXPECT_EQ(Pieces(4, 1)[0].sText, CString("Schneelast, Bereich 2"));
  EXPECT_EQ(Pieces(5, 1)[0].sText, CString("Schneelast, Bereich 3"));
}

TEST_F(RoofLoadsTest, SnowShapeCoefficientThroughTheBuilder)
{
  // mu1 = 0.8 up to 30°, 0.8·(60 − a)/30 up to 60°, 0 beyond; a snow guard keeps 0.8
  struct Row { double alpha, gitter, mu; };
  const Row rows[] = {{0, 0, 0.8},  {20, 0, 0.8},        {30, 0, 0.8},  {35, 0, 0.8 * 25.0 / 30.0},
                      {45, 0, 0.4}, {60, 0, 0.0},        {70, 0, 0.0},  {45, 0.5, 0.8}};
  for (const Row& r : rows) {
    SingleRafter(4.0, r.alpha);
    Last("sk", 0.85);
    Last("schneeGitterL", r.gitter);
    Build();
    const auto p = Pieces(3, 1, "SPZ");
    if (r.mu == 0.0) {
      EXPECT_TRUE(p.empty()) << r.alpha;
      EXPECT_FALSE(InUse(3)) << r.alpha;
      continue;
    }
    ASSERT_EQ(p.size(), 1u) << r.alpha;
    EXPECT_NEAR(p[0].qa, r.mu * 0.85 * 0.8, 1e-9) << r.alpha;
    // a single rafter has no distribution 3
    EXPECT_FALSE(InUse(5));
    EXPECT_TRUE(Pieces(5, 1).empty());
  }
}

TEST_F(RoofLoadsTest, ExceptionalSnowAndAdditionalSnowLoad)
{
  DuoPitch(30.0, 45.0);
  Last("sk", 0.85);
  m_b->SetInt(m_b->Last(), "schneeZusatzBetrachtung", 1);
  Last("schneeCest", 2.3);
  const int z = TRELM_AddChildElement(m_b->Last(), "zusatzLast");
  m_b->SetInt(z, "art", 0);
  m_b->SetInt(z, "richtg", 0);
  m_b->SetInt(z, "bauteil", 1);
  m_b->SetInt(z, "einwArt", 2);
  m_b->SetDouble(z, "xa", 1.0);
  m_b->SetDouble(z, "xl", 2.0);
  m_b->SetDouble(z, "qa", 1.0);
  m_b->SetDouble(z, "qe", 1.0);
  Build();
  for (int v = 0; v < 3; ++v) {
    const auto a = Pieces(3 + v, 2, "SPZ"), b = Pieces(18 + v, 2, "SPZ");
    ASSERT_EQ(a.size(), 1u);
    ASSERT_EQ(b.size(), 1u);
    EXPECT_NEAR(b[0].qa, 2.3 * a[0].qa, 1e-9) << v;
  }
  // the additional snow load of 1.0 kN/m² × e = 0.8: unscaled in action 4, 2.3-fold in 19
  auto zus = [&](int einw) {
    for (const auto& p : Pieces(einw, 1, "SPZ"))
      if (p.sText == "Zusatzlast-Schnee, linker Sparren")
        return p.qa;
    return 0.0;
  };
  EXPECT_NEAR(zus(4), 0.8, 1e-9);
  EXPECT_NEAR(zus(19), 2.3 * 0.8, 1e-9);
  const auto p = Pieces(4, 1, "SPZ");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[1].xa, 1.0 / kCos30, 1e-4);
  EXPECT_NEAR(p[1].l, 2.0 / kCos30, 1e-4);
}

TEST_F(RoofLoadsTest, DriftAtTheLeftWall)
{
  // EN 1991-1-3 §6.2: mu2 = gamma·h/sk = 2·1.0/0.85 = 2.35 -> 2.0; peak 2.0·0.85 = 1.70
  // kN/m², ls = 2h = 2.0 -> 5.0 (not beyond the span 5.0), far end sL = 0.8·0.85 = 0.68;
  // along the member L = 5.0/cos 30° = 5.7735, times e = 0.8: 1.36 -> 0.544 kN/m
  for (int oben = 0; oben <= 1; ++oben) {
    SingleRafter(5.0, 30.0);
    Last("sk", 0.85);
    Last("schneeAnsammHL", 1.0);
    m_b->SetInt(m_b->Last(), "schneeAnsammSL", oben);
    Build();
    const auto p = Pieces(4, 1, "SPZ");
    ASSERT_EQ(p.size(), 1u);
    EXPECT_NEAR(p[0].l, 5.0 / kCos30, 1e-4);
    EXPECT_NEAR(p[0].qa, oben ? 0.544 : 1.36, 1e-9);
    EXPECT_NEAR(p[0].qe, oben ? 1.36 : 0.544, 1e-9);
    EXPECT_EQ(p[0].sText, CString("Schneelast, Bereich 2 (Verwehung)"));
    EXPECT_EQ(m_input->m_Verwehung[1].gamma, 2.0);
    EXPECT_NEAR(m_input->m_Verwehung[1].mu, 2.0, 1e-12);
    EXPECT_NEAR(m_input->m_Verwehung[1].ls, 5.0 / kCos30, 1e-9);
    EXPECT_TRUE(InUse(4));
  }
}

TEST_F(RoofLoadsTest, DriftLimits)
{
  // rafter l = 16 so that the drift length stays within the span; s = 0.85
  struct Row { double h; double mu, ls; };
  const Row rows[] = {
      {0.2125, 0.8, 5.0},          // mu 2·0.2125/0.85 = 0.5 -> 0.8, ls 0.425 -> 5
      {2.5 * 0.85 / 2.0, 2.0, 5.0},  // mu 2.5 -> 2.0, ls 2.125 -> 5
      {1.5, 2.0, 5.0},             // ls 3 -> 5
      {10.0, 2.0, 15.0},           // ls 20 -> 15
  };
  for (const Row& r : rows) {
    SingleRafter(16.0, 30.0);
    Last("sk", 0.85);
    Last("schneeAnsammHL", r.h);
    Build();
    const auto p = Pieces(4, 1, "SPZ");
    ASSERT_EQ(p.size(), 2u) << r.h;
    EXPECT_NEAR(p[0].qa, r.mu * 0.85 * 0.8, 1e-9) << r.h;
    EXPECT_NEAR(p[0].qe, 0.68 * 0.8, 1e-9) << r.h;
    EXPECT_NEAR(p[0].l, r.ls / kCos30, 1e-4) << r.h;
    EXPECT_NEAR(p[1].qa, 0.68 * 0.8, 1e-9) << r.h;
  }
  // a drift height of exactly 0.1 makes no drift: the uniform distribution 2 stays
  SingleRafter(16.0, 30.0);
  Last("sk", 0.85);
  Last("schneeAnsammHL", 0.1);
  Build();
  auto p = Pieces(4, 1, "SPZ");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_EQ(p[0].sText, CString("Schneelast, Bereich 2"));
  // below 0.1 a single rafter has no distribution 2 at all
  SingleRafter(16.0, 30.0);
  Last("sk", 0.85);
  Last("schneeAnsammHL", 0.05);
  Build();
  EXPECT_TRUE(Pieces(4, 1).empty());
  EXPECT_FALSE(InUse(4));
}

TEST_F(RoofLoadsTest, ExceptionalDriftAtTheRightWallIsCapped)
{
  // action 20 (distribution 3, exceptional): s = 2.3·0.85 = 1.955, mu = 2·2.0/1.955 = 2.046
  // -> 2.0 -> 4/2.3 at the right wall; the left wall (action 19) keeps 2.0
  DuoPitch(30.0, 30.0, 8.0);
  Last("sk", 0.85);
  Last("schneeAnsammHL", 2.0);
  Last("schneeAnsammHR", 2.0);
  m_b->SetInt(m_b->Last(), "schneeZusatzBetrachtung", 1);
  Last("schneeCest", 2.3);
  Build();
  EXPECT_DOUBLE_EQ(m_input->m_Verwehung[2].mu, 1.7391304347826089);
  EXPECT_DOUBLE_EQ(m_input->m_Verwehung[1].mu, 2.0);
  const auto p = Pieces(20, 2, "SPZ");
  ASSERT_FALSE(p.empty());
  EXPECT_NEAR(p[0].qa, 1.7391304347826089 * 1.955 * 0.8, 1e-9);
  EXPECT_EQ(p[0].sText, CString("Schneelast, Bereich 3 (Verwehung)"));
}

TEST_F(RoofLoadsTest, DriftOnATroughRoofIsRefused)
{
  DuoPitch(30.0, -2.0);
  Last("sk", 0.85);
  Last("schneeAnsammHL", 1.0);
  EXPECT_EQ(Thrown([&] { Build(); }),
            "C1Dach::BuildLastS; Bei Trogdächern können keine Verwehungen an Wänden berechnet "
            "werden");
}

TEST_F(RoofLoadsTest, SnowOverhangingTheEaves)
{
  // EN 1991-1-3 §6.3: se = k·s²/gamma with k = 0.4 and gamma = 3: 0.4·0.68²/3 = 0.061653 kN/m,
  // times the point factor e = 0.8: 0.049323 kN at 0.01; half of it in distribution 3
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  Last("sk", 0.85);
  Last("schneeAbminTraufe", 0.4);
  Build();
  auto eaves = [&](int einw, int k) {
    for (const auto& p : Pieces(einw, k, "FGS"))
      return p;
    return C1Dach::LastDef();
  };
  const double se = 0.4 * 0.68 * 0.68 / 3.0 * 0.8;
  EXPECT_NEAR(eaves(3, 1).P3, se, 1e-9);
  EXPECT_NEAR(eaves(3, 1).xa, 0.01, 1e-12);
  EXPECT_EQ(eaves(3, 1).sText, CString("Scheelast an linker Traufe"));
  EXPECT_NEAR(eaves(5, 1).P3, 0.5 * se, 1e-9);
  EXPECT_NEAR(eaves(4, 2).P3, 0.5 * se, 1e-9);
  EXPECT_EQ(eaves(3, 2).sText, CString("Scheelast an rechter Traufe"));
  // a snow guard holds the snow back
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  Last("sk", 0.85);
  Last("schneeAbminTraufe", 0.4);
  Last("schneeGitterL", 0.5);
  Build();
  EXPECT_TRUE(Pieces(3, 1, "FGS").empty());
  EXPECT_FALSE(Pieces(3, 2, "FGS").empty());
}

// ---------------------------------------------------------------- wind

namespace
{
struct Zone { char c; double xa, xe, b; };
void ExpectZones(const C1Dach::WindZonenListe& z, std::initializer_list<Zone> want,
                 const char* what)
{
  ASSERT_EQ(z.GetSize(), static_cast<int>(want.size())) << what;
  int i = 0;
  for (const Zone& w : want) {
    EXPECT_EQ(z[i].cZone, w.c) << what << " " << i;
    EXPECT_NEAR(z[i].xa, w.xa, 1e-9) << what << " " << i;
    EXPECT_NEAR(z[i].xe, w.xe, 1e-9) << what << " " << i;
    EXPECT_NEAR(z[i].b, w.b, 1e-9) << what << " " << i;
    ++i;
  }
}
}  // namespace

TEST_F(RoofLoadsTest, WindZonesOfADuoPitchRoof)
{
  // EN 1991-1-4 §7.2.5, Figure 7.8: e = min(b, 2h) = min(12, 16) = 12 across the ridge;
  // F and G reach e/10 = 1.2 from the eaves end (-0.5), F is e/4 = 3 wide, G b - e/2 = 6;
  // the leeward J starts e/10 before the ridge. Gable wind: d = 10, e = min(10, 16) = 10,
  // F up to e/4 = 2.5 from the end, widths e/10 = 1.0, H 0.4e = 4.0 wide.
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  C1Dach& d = Build();
  C1Dach::WindZonenListe z;
  d.CalcWindZone(1, 1, 1, 1, 1, z);
  ExpectZones(z, {{'F', -0.5, 0.7, 3.0}, {'H', 0.7, 5.0, 12.0}}, "1/1 rafter 1");
  d.CalcWindZone(1, 1, 1, 2, 1, z);
  ExpectZones(z, {{'G', -0.5, 0.7, 6.0}, {'H', 0.7, 5.0, 12.0}}, "1/2 rafter 1");
  for (int kind = 1; kind <= 2; ++kind) {
    d.CalcWindZone(2, 1, 1, kind, 1, z);
    ExpectZones(z, {{'I', -0.5, 3.8, 12.0}, {'J', 3.8, 5.0, 12.0}}, "leeward");
  }
  EXPECT_NEAR(d.m_dE4, 3.0, 1e-12);
  d.CalcWindZone(1, 1, 3, 1, 1, z);
  ExpectZones(z, {{'F', -0.5, 2.0, 1.0}, {'G', 2.0, 5.0, 1.0}}, "gable edge");
  d.CalcWindZone(1, 1, 3, 2, 1, z);
  ExpectZones(z, {{'H', -0.5, 5.0, 4.0}}, "gable middle");
  EXPECT_EQ(Thrown([&] { d.CalcWindZone(3, 1, 1, 1, 1, z); }),
            "C1Dach::CalcWindZone; Parameter iBauteil");
}

TEST_F(RoofLoadsTest, WindZonesOfSingleRafters)
{
  // mono-pitch (30°), l = 5, h = 8, b = 12: e = 12; flat (2°): H up to W + e/2, I beyond
  SingleRafter(5.0, 30.0);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  C1Dach::WindZonenListe z;
  Build().CalcWindZone(1, 1, 1, 1, 1, z);
  ExpectZones(z, {{'F', 0.0, 1.2, 3.0}, {'H', 1.2, 5.0, 12.0}}, "mono-pitch");
  m_dach->CalcWindZone(1, 1, 2, 2, 1, z);
  ExpectZones(z, {{'G', 3.8, 5.0, 6.0}, {'H', 0.0, 3.8, 12.0}}, "mono-pitch from the right");
  // gable wind with d = 5: e = min(5, 16) = 5, the two F zones of e/4 = 1.25 at both ends
  m_dach->CalcWindZone(1, 1, 3, 1, 1, z);
  ExpectZones(z, {{'F', 0.0, 1.25, 0.5}, {'G', 1.25, 3.75, 0.5}, {'F', 3.75, 5.0, 0.5}},
              "mono-pitch gable");
  EXPECT_EQ(z[0].iTeil, 1);
  EXPECT_EQ(z[2].iTeil, 2);
  SingleRafter(10.0, 2.0);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  Build().CalcWindZone(1, 1, 1, 1, 1, z);
  ExpectZones(z, {{'F', 0.0, 1.2, 3.0}, {'H', 1.2, 6.0, 12.0}, {'I', 6.0, 10.0, 12.0}}, "flat");
  // the rafter 2.0 from the gable (windxaSparren), house width 10: each zone end moves back
  // by 2.0, the next zone starts where the previous ends, the last one ends at the rafter end
  SingleRafter(5.0, 30.0);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  Last("windHausB", 10.0);
  Last("windxaSparren", 2.0);
  Build().CalcWindZone(1, 1, 3, 1, 1, z);
  // e = min(d = windHausB = 10, 16) = 10: F [0, 2.5], G [2.5, 2.5], F [2.5, 5.0] before the
  // shift; the ends move back by 2.0 (0.5, 0.5), each start follows the previous end and the
  // last zone ends at V = 5.0: F [0, 0.5], G [0.5, 0.5], F [0.5, 5.0]
  ExpectZones(z, {{'F', 0.0, 0.5, 1.0}, {'G', 0.5, 0.5, 1.0}, {'F', 0.5, 5.0, 1.0}},
              "shifted gable");
  // wind from the left: F [0, 1.2], H [1.2, 5.0]; F ends at -0.8 after the shift and drops out
  m_dach->CalcWindZone(1, 1, 1, 1, 1, z);
  ExpectZones(z, {{'H', -0.8, 5.0, 12.0}}, "shifted, from the left");
}

TEST_F(RoofLoadsTest, WindLoadsOnADuoPitchRoof)
{
  // q = 0.65 kN/m², e = 0.8, A = 10.1 m²: c_pe,10 at 30° (EN 1991-1-4 Table 7.4a): pressure
  // F = G = +0.7, H = +0.4, suction F = G = -0.5, H = -0.2, leeward I +0.0 or -0.4, J +0.0 or
  // -0.5. Each side of F, G, H goes with each side of I, J: action 6 (max, I/J max), 29 (max,
  // I/J min), 31 (min, I/J max), 8 (min, I/J min).
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  WindEN();
  C1Dach& d = Build();
  auto zones = [&](int einw, int k) {
    std::vector<C1Dach::LastDef> v;
    for (const auto& p : Pieces(einw, k, "SLZ"))
      if (p.sText != "Unterwind")
        v.push_back(p);
    return v;
  };
  const double tx07 = 1.2 / kCos30, tx50 = 5.5 / kCos30, tx38 = 4.3 / kCos30;
  auto p = zones(6, 1);
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0].qa, 0.7 * 0.52, 1e-6);
  EXPECT_NEAR(p[0].xa, 0.0, 1e-9);
  EXPECT_NEAR(p[0].l, tx07, 1e-6);
  EXPECT_NEAR(p[1].qa, 0.4 * 0.52, 1e-6);
  EXPECT_NEAR(p[1].xa + p[1].l, tx50, 1e-6);
  EXPECT_TRUE(zones(6, 2).empty());  // I and J +0.0: the leeward rafter carries nothing
  EXPECT_EQ(zones(29, 1).size(), 2u);
  EXPECT_NEAR(zones(29, 1)[0].qa, 0.7 * 0.52, 1e-6);
  for (int a : {29, 8}) {
    SCOPED_TRACE(a);
    p = zones(a, 2);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].qa, -0.208, 1e-6);
    EXPECT_NEAR(p[0].l, tx38, 1e-6);
    EXPECT_NEAR(p[1].qa, -0.26, 1e-6);
    EXPECT_NEAR(p[1].xa + p[1].l, tx50, 1e-6);
    EXPECT_EQ(p[0].sText,
              CString("Windlast infolge Windrichtung 1 auf Bauteil 2 im Dachbereich 1 mit SogDruck 2"));
  }
  EXPECT_TRUE(zones(31, 2).empty());
  for (int a : {8, 31}) {
    SCOPED_TRACE(a);
    p = zones(a, 1);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].qa, -0.26, 1e-6);
    EXPECT_NEAR(p[1].qa, -0.104, 1e-6);
    EXPECT_EQ(p[0].sText,
              CString("Windlast infolge Windrichtung 1 auf Bauteil 1 im Dachbereich 1 mit SogDruck 2"));
  }
  // the names say which side I and J take; four cases per zone kind and direction
  const C1Komb& komb = m_drovik->m_Komb;
  struct Name { int a; const char* desc; };
  for (const Name& n : {Name{6, "Wind von links, Randzone, max. cp, I/J max"},
                        Name{29, "Wind von links, Randzone, max. cp, I/J min"},
                        Name{31, "Wind von links, Randzone, min. cp, I/J max"},
                        Name{8, "Wind von links, Randzone, min. cp, I/J min"},
                        Name{32, "Wind von links, Mittelzone, min cp, I/J max"},
                        Name{34, "Wind von rechts, Mittelzone, max. cp, I/J min"},
                        Name{14, "Wind auf Giebel, Randzone, max. cp"}}) {
    ASSERT_NE(komb.GetEinwirkungPtr(n.a), nullptr) << n.a;
    EXPECT_EQ(komb.GetEinwirkungPtr(n.a)->desc, n.desc);
    EXPECT_EQ(komb.GetEinwirkungPtr(n.a)->AltGrp, 2);  // one exclusion group for all wind
  }
  // the wind-zone store keeps the loaded zones of face 1 under (direction, kind, case, part)
  const auto& st = d.GetWindZonen(1, 1, 2, 1);
  ASSERT_EQ(st.GetSize(), 2);
  EXPECT_EQ(st[0].cZone, 'F');
  EXPECT_NEAR(st[0].cp, -0.5, 1e-9);
  EXPECT_NEAR(st[0].w, -0.5 * 0.65, 1e-9);
  EXPECT_EQ(st[0].A, 10.1);
  EXPECT_EQ(C1Dach::WindZonenIndex(1, 1, 2, 1), 31);
  // the small loaded area 1.0 m²: c_pe,1 of F is -1.5
  d.m_Lasten.RemoveAll();
  d.BuildLastW(8, 1, 1, 1, 2, false);
  p = zones(8, 1);
  ASSERT_FALSE(p.empty());
  EXPECT_NEAR(p[0].qa, -1.5 * 0.52, 1e-6);
  // wind on the gable (θ = 90°, Table 7.4b) has suction only: its pressure cases carry nothing
  for (int a = 6; a <= 17; ++a)
    EXPECT_EQ(InUse(a), a != 14 && a != 15) << a;
  for (int a = 29; a <= 36; ++a)
    EXPECT_TRUE(InUse(a)) << a;
  // the German tables have one value of I and J: no mixed cases, the names as they were
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  Last("q", 0.65);
  Build();
  EXPECT_EQ(m_drovik->m_Komb.GetEinwirkungPtr(6)->desc, "Wind von links, Randzone, max. cp");
  for (int a = 29; a <= 36; ++a)
    EXPECT_FALSE(InUse(a)) << a;
}

TEST_F(RoofLoadsTest, SteepMonoPitchRoofKeepsItsPositiveSmallerCoefficients)
{
  // Single rafter 5 m at 52°, q = 0.65 kN/m², e = 0.8: EN 1991-1-4 Table 7.3a, θ = 0°, has
  // at 45° the smaller values F = G = H = -0.0 and the larger F = G = +0.7, H = +0.6; at 60°
  // one value +0.7 for all three. At 52°: smaller 0.7·7/15 = +0.32667 in F, G and H, larger
  // H = 0.6 + 0.1·7/15 = +0.64667. Wind from the left, middle zone (action 7 larger, 9
  // smaller): G over the first e/10 = 1.2 m of plan (e = min(12, 2·8)), H up to the top.
  // Per metre of rafter 0.65·0.8 = 0.52 kN/m times c_pe.
  SingleRafter(5.0, 52.0);
  WindEN();
  Build();
  const double c52 = std::cos(52.0 * M_PI / 180.0);
  struct Case { int einw; double g, h; };
  // kN/m: 0.52·0.32667 = 0.16987, 0.52·0.7 = 0.364, 0.52·0.64667 = 0.33627
  for (const Case& c : {Case{9, 0.16987, 0.16987}, Case{7, 0.364, 0.33627},
                        Case{8, 0.16987, 0.16987}}) {
    SCOPED_TRACE(c.einw);
    EXPECT_TRUE(InUse(c.einw));
    std::vector<C1Dach::LastDef> p;
    for (const auto& l : Pieces(c.einw, 1, "SLZ"))
      if (l.sText != "Unterwind")
        p.push_back(l);
    ASSERT_EQ(p.size(), 2u);
    EXPECT_NEAR(p[0].qa, c.g, 1e-5);  // G, or F in the edge zone (action 8)
    EXPECT_NEAR(p[0].l, 1.2 / c52, 1e-6);
    EXPECT_NEAR(p[1].qa, c.h, 1e-5);
    EXPECT_NEAR(p[1].xa + p[1].l, 5.0 / c52, 1e-6);
  }
}

TEST_F(RoofLoadsTest, WindWithoutTheEdgeZones)
{
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  WindEN();
  m_b->SetInt(m_b->Last(), "windRandNicht", 1);
  Build();
  for (int a : {6, 8, 10, 12, 14, 16}) {
    EXPECT_FALSE(InUse(a)) << a;
    EXPECT_TRUE(Pieces(a, 1).empty()) << a;
  }
  for (int a : {7, 9, 11, 13, 17})
    EXPECT_TRUE(InUse(a)) << a;
}

TEST_F(RoofLoadsTest, UnderWindAtTheWalls)
{
  // EN 1991-1-4 §7.2.2 Table 7.1: h/d = max(8 - 2.88675, 1)/10 = 0.51132;
  // D = 0.7 + 0.1·(0.51132 - 0.25)/0.75 = 0.73484, E = -0.3 - 0.2·(0.51132 - 0.25)/0.75 =
  // -0.36969; the windward overhang gets -0.73484·0.65·0.8 = -0.38212 kN/m, the leeward one
  // +0.36969·0.65·0.8 = +0.19224 kN/m, each over the overhang up to the foot, 0.5/cos 30°
  DuoPitch(30.0, 30.0, 5.0, 0.5);
  WindEN();
  Build();
  auto under = [&](int k) {
    for (const auto& p : Pieces(6, k, "SLZ"))
      if (p.sText == "Unterwind")
        return p;
    return C1Dach::LastDef();
  };
  const double hd = (8.0 - 5.0 * std::tan(30.0 * M_PI / 180.0)) / 10.0;
  const double D = 0.7 + 0.1 * (hd - 0.25) / 0.75, E = -0.3 - 0.2 * (hd - 0.25) / 0.75;
  EXPECT_NEAR(D, 0.73484, 1e-4);
  EXPECT_NEAR(under(1).qa, -D * 0.65 * 0.8, 1e-6);
  EXPECT_NEAR(under(1).qa, -0.38212, 1e-4);
  EXPECT_NEAR(under(1).l, 0.5 / kCos30, 1e-6);
  EXPECT_NEAR(under(2).qa, -E * 0.65 * 0.8, 1e-6);
  EXPECT_NEAR(under(2).qa, 0.19224, 1e-4);
}

// ---------------------------------------------------------------- dead loads, signs, widths

namespace
{
int ZusatzLast(RoofInputBuilder& b, int bauteil, int einwArt, int art, int richtg, double xa,
               double xl, double qa, double qe, int lastbreite)
{
  const int z = TRELM_AddChildElement(b.Last(), "zusatzLast");
  b.SetInt(z, "art", art);
  b.SetInt(z, "richtg", richtg);
  b.SetInt(z, "bauteil", bauteil);
  b.SetInt(z, "einwArt", einwArt);
  b.SetInt(z, "lastbreite", lastbreite);
  b.SetDouble(z, "xa", xa);
  b.SetDouble(z, "xl", xl);
  b.SetDouble(z, "qa", qa);
  b.SetDouble(z, "qe", qe);
  return z;
}
void Lastbreite(RoofInputBuilder& b, int bauteil, double xa, double xl, int iBreite)
{
  const int z = TRELM_AddChildElement(b.Last(), "lasteinzugsBreite");
  b.SetInt(z, "bauteil", bauteil);
  b.SetDouble(z, "xa", xa);
  b.SetDouble(z, "xl", xl);
  b.SetInt(z, "iBreite", iBreite);
}
}  // namespace

TEST_F(RoofLoadsTest, DeadAndFinishingLoads)
{
  // "g_l" 0.5 kN/m² × e 0.8 = 0.4 kN/m along the whole rafter; "ga_2_l" 1.0 on span 2: the
  // rafter has a lower cantilever, so span 2 opens at support entry 2 (x 2.5, s = 3.0/cos 30°)
  // and ends with member 3 at the upper support (s = 5.5/cos 30°)
  New(0);
  const int r1 = m_b->Bauteil(1, 5.0, 5.0 * std::tan(30.0 * M_PI / 180.0), 30.0, 0.5);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 3, 2.5, 1, 0, "B");
  m_b->Lager(r1, 3, 5.0, 1, 0, "C");
  Last("g_l", 0.5);
  Last("ga_2_l", 1.0);
  Build();
  const auto p = Pieces(1, 1, "SGZ");
  ASSERT_EQ(p.size(), 2u);
  EXPECT_NEAR(p[0].qa, 0.4, 1e-12);
  EXPECT_NEAR(p[0].xa, 0.0, 1e-12);
  EXPECT_NEAR(p[0].l, m_drovik->GetTL(1), 1e-12);
  EXPECT_EQ(p[0].sText, CString("ständige Last linker Sparren"));
  EXPECT_NEAR(p[1].qa, 0.8, 1e-12);
  EXPECT_NEAR(p[1].xa, 3.0 / kCos30 + 0.01, 1e-9);
  EXPECT_NEAR(p[1].xa + p[1].l, m_drovik->Stabzug[1].xe[3], 1e-9);
  EXPECT_NEAR(p[1].xa + p[1].l, 5.5 / kCos30, 1e-4);
  EXPECT_EQ(p[1].sText, CString("Ausbaulast links"));
}

TEST_F(RoofLoadsTest, RightRafterSignsAndTheSmallLoadRules)
{
  // perpendicular (+1.0 "SLZ") and horizontal (+1.0 "SGX") loads per running metre on both
  // rafters of a symmetric three-hinged roof: the right rafter's chain runs mirrored, so the
  // frame model must get the "SLZ" value negated and "SGX" unchanged for the loads to be the
  // mirror image (SLZ) or the same push (SGX); the load list shows the roof's own view
  for (int richtg : {2, 1}) {
    DuoPitch(30.0, 30.0);
    ZusatzLast(*m_b, 1, 0, 0, richtg, 0.0, 5.0, 1.0, 1.0, 1);
    ZusatzLast(*m_b, 2, 0, 0, richtg, 0.0, 5.0, 1.0, 1.0, 1);
    C1Dach& d = Build();
    const char* code = richtg == 2 ? "SLZ" : "SGX";
    const auto l = Pieces(1, 1, code), r = Pieces(1, 2, code);
    ASSERT_EQ(l.size(), 1u);
    ASSERT_EQ(r.size(), 1u);
    EXPECT_EQ(l[0].qa, 1.0);
    EXPECT_EQ(r[0].qa, richtg == 2 ? 1.0 : -1.0);
    Solve();
    const int footL = d.FindAuflager(1, 1)->iKnoten, footR = d.FindAuflager(2, 1)->iKnoten;
    const double vL = Knot(1, footL, 9), vR = Knot(1, footR, 9);
    if (richtg == 2) {
      // mirror image: equal vertical reactions
      EXPECT_GT(std::fabs(vL), 0.1);
      EXPECT_NEAR(vL, vR, 1e-6);
    } else {
      // both pushed to +X by 1.0 kN/m over their member length 5/cos 30° each: the vertical
      // reactions are opposite, the horizontal ones carry 2·5.7735 = 11.547 kN
      EXPECT_NEAR(vL, -vR, 1e-6);
      EXPECT_NEAR(std::fabs(Knot(1, footL, 7) + Knot(1, footR, 7)), 2.0 * 5.0 / kCos30, 1e-3);
    }
  }
  C1Dach& d = *m_dach;
  EXPECT_FALSE(d.BuildLinienLast(1, 1, 1, 1, 0, "SGZ", 0.0, 1.0, 0.0005, -0.0009, "t"));
  EXPECT_FALSE(d.BuildLinienLast(1, 1, 1, 1, 0, "SGZ", 0.0, 0.0, 1.0, 1.0, "t"));
  EXPECT_TRUE(d.BuildLinienLast(1, 1, 1, 1, 0, "sgz", 0.0, 1.0, 1.0, 1.0, "t"));
  EXPECT_FALSE(d.BuildLinienLast(1, 1, 1, 9, 0, "SGZ", 0.0, 1.0, 1.0, 1.0, "t"));
  EXPECT_EQ(Thrown([&] { d.BuildLinienLast(1, 1, 1, 1, 0, "XYZ", 0.0, 1.0, 1.0, 1.0, "t"); }),
            "C1Dach::BuildLinienLast; Parameter Richtg");
  EXPECT_EQ(Thrown([&] { d.BuildEinzelLast(1, 1, 1, 9, 0, "FGS", 0.0, 1.0, 0.0, 0.0, "t"); }),
            "C1Dach::BuildEinzellast; Parameter iBauteil ungültig");
  EXPECT_EQ(Thrown([&] { d.BuildEinzelLast(1, 1, 1, 1, 0, "SGZ", 0.0, 1.0, 0.0, 0.0, "t"); }),
            "C1Dach::BuildEinzelLast; Parameter Richtg");
}

TEST_F(RoofLoadsTest, LoadWidthRegions)
{
  // flat rafter of 6 m (positions along the member = horizontal), e = 0.8; "iBreite" 3 gives
  // 3 × e/2 = 1.2 m
  auto rafter = [&] {
    New(0);
    const int r1 = m_b->Bauteil(1, 6.0, 0.0, 0.0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 3, 6.0, 1, 0, "B");
  };
  rafter();
  Lastbreite(*m_b, 1, 2.0, 2.0, 3);
  Last("g_l", 1.0);
  C1Dach& d = Build();
  auto p = Pieces(1, 1, "SGZ");
  ASSERT_EQ(p.size(), 3u);
  const double w[3] = {0.8, 1.2, 0.8}, a[3] = {0.0, 2.0, 4.0};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p[i].qa, w[i], 1e-12) << i;
    EXPECT_NEAR(p[i].xa, a[i], 1e-9) << i;
    EXPECT_NEAR(p[i].l, 2.0, 1e-9) << i;
  }
  EXPECT_NEAR(d.CalcE(1, 0, 3.0, 0.0, 1, nullptr), 1.2, 1e-12);
  EXPECT_NEAR(d.CalcE(1, 0, 5.0, 0.0, 1, nullptr), 0.8, 1e-12);
  EXPECT_EQ(Thrown([&] { d.CalcE(1, 0, 0.0, 3.0, 1, nullptr); }), "Paramter Lastbreiten=NULL");
  EXPECT_EQ(Thrown([&] { d.CalcE(8, 0, 0.0, 3.0, 1, nullptr); }),
            "C1Dach::CalcE; Parameter iBauteil ungültig");
  // a region over the whole rafter widens a finishing load of one span inside it as well
  rafter();
  Lastbreite(*m_b, 1, 0.0, 6.0, 3);
  Last("ga_1_l", 1.0);
  Build();
  p = Pieces(1, 1, "SGZ");
  ASSERT_EQ(p.size(), 1u);
  EXPECT_NEAR(p[0].qa, 1.2, 1e-12);
  // two regions: both widths
  rafter();
  Lastbreite(*m_b, 1, 0.0, 2.0, 3);
  Lastbreite(*m_b, 1, 4.0, 2.0, 4);
  Last("g_l", 1.0);
  Build();
  p = Pieces(1, 1, "SGZ");
  ASSERT_EQ(p.size(), 3u);
  EXPECT_NEAR(p[0].qa, 1.2, 1e-12);
  EXPECT_NEAR(p[1].qa, 0.8, 1e-12);
  EXPECT_NEAR(p[2].qa, 1.6, 1e-12);
}

TEST_F(RoofLoadsTest, HipRafter)
{
  // regular hip lh = lwt = lwf = 4, hh = 3: beta = 45°, l = 4/sin 45° = 5.65685, pitch of the
  // hip line atan(3/5.65685) = 27.938°, face pitch atan(3/4) = 36.870°; the width grows from 0
  // at the foot to cos 45°·sin 45°·0.5·5.65685 = 1.41421 at the ridge in each face; the dead
  // load 0.75 is scaled by cos 27.938°/cos 36.870° = 1.10432: 0 -> 1.17130 kN/m per face
  New(5);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  for (const char* k : {"lh", "lwt", "lwf"})
    m_b->SetDouble(r1, k, 4.0);
  m_b->SetDouble(r1, "hh", 3.0);
  m_b->SetDouble(r1, "lkh", 0.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  Last("g_l", 0.75);
  C1Dach& d = Build();
  EXPECT_NEAR(m_input->m_Bauteile[1].l, 5.65685, 1e-5);
  EXPECT_NEAR(m_input->m_Bauteile[1].alpha, 27.938, 1e-3);
  EXPECT_NEAR(d.GetNeigung(1, 1), 36.870, 1e-3);
  EXPECT_NEAR(d.GetNeigung(1, 2), 36.870, 1e-3);
  EXPECT_EQ(d.CalcE(1, 0, 1.0, 0.0, 1, nullptr), 1.0);
  EXPECT_EQ(d.CalcE(1, 0, 1.0, 0.0, 2, nullptr), 0.0);
  const double TL = m_drovik->GetTL(1);
  for (int face = 1; face <= 2; ++face) {
    C1Dach::LastBreiten w;
    d.CalcE(1, 0, 0.0, TL, face, &w);
    ASSERT_EQ(w.GetSize(), 1);
    EXPECT_NEAR(w[0].ea, 0.0, 1e-12);
    EXPECT_NEAR(w[0].ee, 1.41421, 1e-5);
  }
  const auto p = Pieces(1, 1, "SGZ");
  ASSERT_EQ(p.size(), 2u);
  const double k = std::cos(std::atan(3.0 / 5.65685)) / 0.8;
  EXPECT_NEAR(k, 1.10432, 1e-5);
  for (const auto& x : p) {
    EXPECT_NEAR(x.qa, 0.0, 1e-9);
    EXPECT_NEAR(x.qe, 1.17130, 1e-4);
  }
  // solved: each face carries 0.5·1.1713·6.40312 = 3.75 kN as a triangle growing to the ridge:
  // one third at the foot, two thirds at the ridge
  Solve();
  const int foot = d.FindAuflager(1, 1)->iKnoten, top = d.FindAuflager(1, 2)->iKnoten;
  EXPECT_NEAR(std::fabs(Knot(1, foot, 9)), 2.5, 2e-4);
  EXPECT_NEAR(std::fabs(Knot(1, top, 9)), 5.0, 2e-4);
}

// ---------------------------------------------------------------- solved roofs

TEST_F(RoofLoadsTest, SolvedSingleRafter)
{
  // simply supported inclined rafter l = 4, loads per horizontal projection w:
  // action 1: w = 0.5·0.8/cos 30° = 0.46188, M = w·l²/8 = 0.92376 kNm, V = w·l/2 = 0.92376 kN;
  // action 3: w = 0.8·0.85·0.8 = 0.544, M = 0.544·16/8 = 1.088 kNm
  SingleRafter(4.0, 30.0);
  Last("g_l", 0.5);
  Last("sk", 0.85);
  C1Dach& d = Build();
  Solve();
  const double mid = m_drovik->GetTL(1) / 2.0;
  EXPECT_NEAR(std::fabs(StabX(1, 1, mid, 10)), 0.92376, 1e-4);
  EXPECT_NEAR(std::fabs(StabX(3, 1, mid, 10)), 1.088, 1e-4);
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 1)->iKnoten, 9)), 0.92376, 1e-4);
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 3)->iKnoten, 9)), 0.92376, 1e-4);
}

TEST_F(RoofLoadsTest, SolvedThreeHingedRoof)
{
  // l = 5, h = 5·tan 30° = 2.88675, both feet held both ways, ridge hinge.
  // action 1: w = 0.46188 both sides: V = w·l = 2.3094, H = w·l²/(2h) = 2.0, M(l/2) = w·l²/8 =
  // 1.44338. action 3: w = 0.544: M = 1.7, H = 0.544·25/(2·2.88675) = 2.35559, V = 2.72.
  // action 4: 0.544 left, 0.5·0.544 = 0.272 right: V_L = (2.72·7.5 + 1.36·2.5)/10 = 2.38,
  // V_R = 1.70, H = (2.38·5 − 2.72·2.5)/h = 1.76669, M left middle 2.38·2.5 − H·h/2 − 0.544·
  // 2.5²/2 = 1.70, right middle 1.70·2.5 − H·h/2 − 0.272·2.5²/2 = 0.85.
  // action 22: 1 kN at the middle of the left span: V 0.75 / 0.25, H = (0.75·5 − 2.5)/h =
  // 0.43301, M under the load 0.75·2.5 − H·h/2 = 1.25
  DuoPitch(30.0, 30.0);
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  Last("sk", 0.85);
  Norm("MannlastFeld", 1);
  C1Dach& d = Build();
  Solve();
  const int A = d.FindAuflager(1, 1)->iKnoten, B = d.FindAuflager(2, 1)->iKnoten;
  const double mid = m_drovik->GetTL(1) / 2.0;
  struct Row { int einw; double VL, VR, H, ML, MR; };
  const Row rows[] = {{1, 2.3094, 2.3094, 2.0, 1.44338, 1.44338},
                      {3, 2.72, 2.72, 2.35559, 1.70, 1.70},
                      {4, 2.38, 1.70, 1.76669, 1.70, 0.85},
                      {22, 0.75, 0.25, 0.43301, 1.25, -0.0}};
  for (const Row& r : rows) {
    const double tol = 2e-4;
    EXPECT_NEAR(std::fabs(Knot(r.einw, A, 9)), r.VL, tol) << r.einw;
    EXPECT_NEAR(std::fabs(Knot(r.einw, B, 9)), r.VR, tol) << r.einw;
    EXPECT_NEAR(std::fabs(Knot(r.einw, A, 7)), r.H, tol) << r.einw;
    EXPECT_NEAR(std::fabs(Knot(r.einw, B, 7)), r.H, tol) << r.einw;
    // the two feet push outwards: opposite horizontal reactions
    EXPECT_NEAR(Knot(r.einw, A, 7), -Knot(r.einw, B, 7), 1e-6) << r.einw;
    EXPECT_NEAR(std::fabs(StabX(r.einw, 1, mid, 10)), r.ML, tol) << r.einw;
    if (r.einw != 22) {
      EXPECT_NEAR(std::fabs(StabX(r.einw, 2, mid, 10)), r.MR, tol) << r.einw;
    }
  }
  // the man load is one load of 1 kN at s = 2.88675 (the middle between the support entries)
  const auto man = Pieces(22, 1, "FGS");
  ASSERT_EQ(man.size(), 1u);
  EXPECT_NEAR(man[0].xa, 2.5 / kCos30, 1e-9);
  EXPECT_EQ(man[0].P3, 1.0);
  EXPECT_EQ(man[0].sText, CString("Mannlast"));
}

TEST_F(RoofLoadsTest, SolvedPurlinRoofRafter)
{
  // two-span rafter (supports at x 0, 2.5, 5.0) on the horizontal projection,
  // w = 0.5·0.8/cos 30° = 0.46188: M over the middle support −w·2.5²/8 = −0.36084, reactions
  // 3/8·w·2.5 = 0.43301, 10/8·w·2.5 = 1.44338, 0.43301; span maximum 9/128·w·2.5² = 0.20297
  // at 3/8·2.5 = 0.9375 from the foot
  New(1);
  const int r1 = m_b->Bauteil(1, 5.0, 5.0 * std::tan(30.0 * M_PI / 180.0), 30.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 3, 2.5, 1, 0, "M");
  m_b->Lager(r1, 2, 5.0, 1, 0, "F");
  const int r2 = m_b->Bauteil(2, 5.0, 5.0 * std::tan(30.0 * M_PI / 180.0), 30.0);
  m_b->Lager(r2, 1, 0.0, 1, 0, "B");
  Last("g_l", 0.5);
  C1Dach& d = Build();
  Solve();
  // the kernel includes the shear and axial deformation of the 8/20 rafter, which the
  // Bernoulli formulas leave out: they shift the continuity moment by about 0.1 %
  const double tol = 1e-3;
  const double Ms = StabX(1, 1, 2.5 / kCos30 - 1e-6, 10);
  const double Mf = StabX(1, 1, 0.9375 / kCos30, 10);
  EXPECT_NEAR(std::fabs(Ms), 0.36084, tol);
  EXPECT_NEAR(std::fabs(Mf), 0.20297, tol);
  EXPECT_LT(Ms * Mf, 0.0);  // hogging over the support, sagging in the span
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 1)->iKnoten, 9)), 0.43301, tol);
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 3)->iKnoten, 9)), 1.44338, tol);
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 2)->iKnoten, 9)), 0.43301, tol);
}

// ---------------------------------------------------------------- results

TEST_F(RoofLoadsTest, SupportResultsOfTheThreeHingedRoof)
{
  DuoPitch(30.0, 30.0);
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  Norm("MannlastFeld", 1);
  C1Dach& d = Build();
  Solve();
  const int A = d.FindAuflager(1, 1)->iKnoten, B = d.FindAuflager(2, 1)->iKnoten;
  double x7, n7, x9, n9;
  ASSERT_EQ(d.GetAuflExtremEinw(B, 1, x7, n7, x9, n9), 1);
  EXPECT_NEAR(x7, -m_drovik->CalcKnotEinw(1, "min", B, 1, 1, 7), 1e-12);
  EXPECT_NEAR(n7, -m_drovik->CalcKnotEinw(1, "max", B, 1, 1, 7), 1e-12);
  // after the mirroring both feet report the same horizontal reaction
  double a7, b7, a9, b9;
  d.GetAuflExtremEinw(A, 1, a7, b7, a9, b9);
  EXPECT_NEAR(a7, x7, 1e-6);
  EXPECT_NEAR(a9, x9, 1e-6);
  // group 1 per metre: 2.3094/0.8 = 2.88675 and 2.0/0.8 = 2.5
  CString s[4];
  ASSERT_EQ(d.GetAuflExtrem(A, 1, 0.8, x7, n7, x9, n9, s[0], s[1], s[2], s[3]), 1);
  EXPECT_NEAR(std::fabs(x9), 2.88675, 2e-4);
  EXPECT_NEAR(std::fabs(n9), 2.88675, 2e-4);
  EXPECT_NEAR(std::fabs(x7), 2.5, 2e-4);
  const double v[4] = {n7, x7, n9, x9};
  for (int i = 0; i < 4; ++i) {
    CString want;
    want.Format("%10.2lf", v[i]);
    EXPECT_EQ(s[i], want) << i;
  }
  EXPECT_EQ(std::string(s[3]).substr(0, 6), "      ");
  // group 0 selects nothing; the man load's action is accepted, beyond 49 there is none
  d.GetAuflExtrem(A, 0, 0.8, x7, n7, x9, n9, s[0], s[1], s[2], s[3]);
  EXPECT_EQ(x7, 0.0);
  EXPECT_EQ(s[0], CString("\\qc - "));
  EXPECT_EQ(Thrown([&] { d.GetAuflExtrem(A, 13, 0.8, x7, n7, x9, n9, s[0], s[1], s[2], s[3]); }),
            "Parameter iEinwArt");
  EXPECT_EQ(Thrown([&] { d.GetAuflExtremEinw(A, 50, x7, n7, x9, n9); }), "Parameter iEinw");
  EXPECT_EQ(d.GetAuflExtremEinw(A, 22, x7, n7, x9, n9), 1);
  EXPECT_NEAR(std::fabs(x9), 0.75, 2e-4);
  // group 2 takes the man load: its largest vertical reaction 0.75 kN
  d.GetAuflExtrem(A, 2, 0.0, x7, n7, x9, n9, s[0], s[1], s[2], s[3]);
  EXPECT_NEAR(std::fabs(x9) + std::fabs(n9), 0.75, 2e-4);
  // a node without support
  EXPECT_EQ(d.GetAuflExtremEinw(m_dach->m_iFirstKnoten, 1, x7, n7, x9, n9), 0);
  EXPECT_EQ(x7, 0.0);
  // cell texts
  EXPECT_EQ(d.FormatAuflWert("", 0.0005, false, 0), CString("\\qc - "));
  EXPECT_EQ(d.FormatAuflWert("", -0.001, false, 0), CString("\\qc - "));
  EXPECT_EQ(d.FormatAuflWert("", 1.234, false, 0), CString("      1.23"));
}

TEST_F(RoofLoadsTest, StateLines)
{
  // three-hinged roof, action 1: My at the middle of the left rafter w·l²/8 = 1.44338
  DuoPitch(30.0, 30.0);
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  C1Dach& d = Build();
  Solve();
  d.SetzeBemessungsOrte();
  d.CalcZustandsLinien();
  const double mid = m_drovik->GetTL(1) / 2.0;
  ZustandsLinie& my = d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(2, 1, 1)];
  ASSERT_GT(my.GetAnz(), 0);
  const int i = my.FindX(mid, 1e-6);
  ASSERT_GE(i, 0);
  EXPECT_NEAR(std::fabs(my.GetZ(i)), 1.44338, 2e-4);
  // deflections in mm
  ZustandsLinie& wz = d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(3, 1, 1)];
  ASSERT_GT(wz.GetAnz(), i);
  int m = 0;
  double xl = 0.0;
  m_drovik->Stabzug2Stab(1, mid, m, xl);
  double r[12];
  m_drovik->CalcXEinw(1, "max", "stab", m, xl, 1, 1, r);
  EXPECT_NEAR(wz.GetZ(i), 1000.0 * r[2], 1e-9);
  // action 2 (nothing on the collar beams) has no lines, action 0 always
  EXPECT_EQ(d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(2, 1, 2)].GetAnz(), 0);
  EXPECT_GT(d.m_ZustandsLinien[C1Dach::ZustandsLinienIndex(2, 1, 0)].GetAnz(), 0);
  EXPECT_GT(d.m_ZustandsLinienA[1].GetAnz(), 0);
}

// ---------------------------------------------------------------- solved with loads of the test

TEST_F(RoofLoadsTest, ThreeHingedRoofUnderLoadsSetThroughTheAnalysis)
{
  // w = 0.5 kN/m² × e 0.8 / cos 30° = 0.46188 kN/m per horizontal projection on both rafters:
  // V = w·l = 2.3094, H = w·l²/(2h) = 2.0, M(l/2) = w·l²/8 = 1.44338; at the foot
  // N = −(H cos α + V sin α) = −2.88675, Qz = V cos α − H sin α = 1.0
  DuoPitch(30.0, 30.0);
  C1Dach& d = Build();
  const double w = 0.5 * 0.8 / kCos30;
  m_drovik->SetLastStrecke(1, 1, 0.0, -2000.0, w, w, "SPZ");
  m_drovik->SetLastStrecke(1, 2, 0.0, -2000.0, w, w, "SPZ");
  m_drovik->SetEinwUse(1, 1);
  Solve();
  const double tol = 2e-4, TL = m_drovik->GetTL(1);
  for (int k = 1; k <= 2; ++k) {
    const int foot = d.FindAuflager(k, 1)->iKnoten;
    EXPECT_NEAR(std::fabs(Knot(1, foot, 9)), 2.3094, tol) << k;
    EXPECT_NEAR(std::fabs(Knot(1, foot, 7)), 2.0, tol) << k;
    EXPECT_NEAR(std::fabs(StabX(1, k, TL / 2.0, 10)), 1.44338, tol) << k;
    EXPECT_NEAR(StabX(1, k, 1e-6, 6), -2.88675, tol) << k;
    EXPECT_NEAR(std::fabs(StabX(1, k, 1e-6, 8)), 1.0, tol) << k;
  }
  // mirrored chain 2: the same moment sign as chain 1
  EXPECT_NEAR(StabX(1, 1, TL / 2.0, 10), StabX(1, 2, TL / 2.0, 10), 1e-6);
}

TEST_F(RoofLoadsTest, TieTakesTheThrust)
{
  // the same roof with a tie and the right foot held vertically only: the tie carries the
  // whole thrust H = 2.0 as tension, the left foot none
  New(2);
  const double h = 5.0 * std::tan(30.0 * M_PI / 180.0);
  const int r1 = m_b->Bauteil(1, 5.0, h, 30.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 5.0, 0, 0, "");
  const int r2 = m_b->Bauteil(2, 5.0, h, 30.0);
  m_b->Lager(r2, 1, 0.0, 1, 0, "B");
  m_b->Zugband(210000.0, 2.0);
  C1Dach& d = Build();
  const double w = 0.5 * 0.8 / kCos30;
  m_drovik->SetLastStrecke(1, 1, 0.0, -2000.0, w, w, "SPZ");
  m_drovik->SetLastStrecke(1, 2, 0.0, -2000.0, w, w, "SPZ");
  m_drovik->SetEinwUse(1, 1);
  Solve();
  ASSERT_TRUE(d.IsBauteilVorhanden(7));
  EXPECT_NEAR(StabX(1, 7, m_drovik->GetTL(7) / 2.0, 6), 2.0, 2e-4);
  EXPECT_NEAR(Knot(1, d.FindAuflager(1, 1)->iKnoten, 7), 0.0, 2e-4);
  EXPECT_NEAR(std::fabs(Knot(1, d.FindAuflager(1, 1)->iKnoten, 9)), 2.3094, 2e-4);
}

TEST_F(RoofLoadsTest, SoundnessCheckOfAMechanism)
{
  // both feet held vertically only: nothing holds the roof horizontally
  New(2);
  const double h = 5.0 * std::tan(30.0 * M_PI / 180.0);
  const int r1 = m_b->Bauteil(1, 5.0, h, 30.0);
  m_b->Lager(r1, 1, 0.0, 1, 0, "A");
  m_b->Lager(r1, 2, 5.0, 0, 0, "");
  const int r2 = m_b->Bauteil(2, 5.0, h, 30.0);
  m_b->Lager(r2, 1, 0.0, 1, 0, "B");
  Last("g_l", 0.5);
  Last("g_r", 0.5);
  m_b->Querschnitte(8.0, 20.0, 0.8);
  m_ostrel = std::make_unique<C1Ostrel>("", "", m_b->Doc(), 0, 0, 0);
  m_input = std::make_unique<C1DachInput>(m_ostrel.get());
  m_input->ReadAll();
  auto xx = std::make_unique<C1DrovikXX>();
  xx->m_pInput = m_input.get();
  m_drovik = std::move(xx);
  m_dach = std::make_unique<C1Dach>(m_ostrel.get(), m_drovik.get(), nullptr);
  EXPECT_EQ(m_dach->CalcPlausi(m_input.get()), 0);
}

TEST_F(RoofLoadsTest, ZonesThatHipAndValleyRaftersDoNotHave)
{
  New(5);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  for (const char* k : {"lh", "lwt", "lwf"})
    m_b->SetDouble(r1, k, 4.0);
  m_b->SetDouble(r1, "hh", 3.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  C1Dach::WindZonenListe z;
  Build().CalcWindZone(1, 1, 1, 2, 1, z);
  EXPECT_EQ(z.GetSize(), 0);
  // zone kind 1, face 1, wind from the left: one zone L over the whole hip line, from
  // −c/s = 0 to r/s = 4/sin 45° = 5.65685
  m_dach->CalcWindZone(1, 1, 1, 1, 1, z);
  ASSERT_EQ(z.GetSize(), 1);
  EXPECT_EQ(z[0].cZone, 'L');
  EXPECT_NEAR(z[0].xe, 5.65685, 1e-5);
  EXPECT_EQ(Thrown([&] { m_drovik->CalcKehlbalkenLagerung(1, 'L', 1); }),
            "C1DrovikX::CalcKehlbalkenLagerung; falscher Dachtyp");
  EXPECT_EQ(Thrown([&] { m_drovik->CalcKehlbalkenLagerung(3, 'L', 1); }),
            "C1DrovikX::CalcKehlbalkenLagerung; Parameter iBauteil");
  EXPECT_EQ(Thrown([&] { m_drovik->CalcKehlbalkenLagerung(1, 'X', 1); }),
            "C1DrovikX::CalcKehlbalkenLagerung; Parameter Ort");
}

namespace
{
// The model the roof built, handed to the reference solver: nodes, supports, members with their
// end kinds and sections (no shear deformation, as the kernel gets no shear area), and the
// distributed loads of one action from the roof's load list (vertical per member length or
// per horizontal projection, perpendicular on the collar beams).
void FeedReference(PlaneFrameRef& ref, C1DrovikX& d, const C1Dach& dach, int einw, double E)
{
  for (int i = 0; i < DROVIKX_MAXKNOT; ++i) {
    const SKnot& k = d.Knot[i];
    if (!k.use)
      continue;
    ref.AddNode(i, k.x, k.z);
    if (k.iGele >= 1 && k.iGele <= 4)
      ref.SetSupportKind(i, k.iGele);
  }
  for (int m = 1; m <= d.m_nMaxStab; ++m) {
    const SStab& s = d.Stab[m];
    if (!s.use)
      continue;
    int chain = 0;
    for (int c = 1; c < DROVIKX_MAXSTABZUG; ++c)
      if (d.Stabzug[c].use && d.Stabzug[c].bStab[m])
        chain = c;
    const C1Quer& q = d.m_Quer[chain * DROVIKX_MAXQUER + 1];
    ref.AddMember(m, s.ika, s.ike, E, q.A * 1e-4, q.Iy * 1e-8, 0.0, 0.0, s.iCodeA, s.iCodeE);
    for (int i = 0; i < dach.m_Lasten.GetSize(); ++i) {
      const C1Dach::LastDef& l = dach.m_Lasten[i];
      if (l.iEinw != einw || l.iArt != 1 || l.iBauteil != chain)
        continue;
      double xl, ll, qa, qe;
      const double sgn = chain == 2 && l.sCode == "SLZ" ? -1.0 : 1.0;
      if (!d.TrapezAufStabzug(chain, m, l.xa, l.l, sgn * l.qa, sgn * l.qe, xl, ll, qa, qe))
        continue;
      const auto kind = l.sCode == "SGZ"   ? PlaneFrameRef::VerticalPerLength
                        : l.sCode == "SPZ" ? PlaneFrameRef::VerticalPerProjection
                                           : PlaneFrameRef::Perpendicular;
      ref.AddMemberLoad(m, kind, qa, qe, xl, ll);
    }
  }
}
}  // namespace

// A roof built and solved for the comparisons with the reference solver: the sway
// collar-beam roof with rafters l = 4, lku = 0.5, h = 4, 45°, feet held both ways, collar beam
// 1.5 below the ridge; dead load 0.5 kN/m² on the rafters, 0.3 kN/m on the collar beam, snow
// 0.85 kN/m² (actions 1, 3 and 4).
namespace
{
class CollarBeamRefTest : public RoofLoadsTest
{
protected:
  C1Dach& Roof()
  {
    New(3);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0, 0.5);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0, 0.5);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    m_b->Bauteil(3, 3.0, 1.5, 0.0);
    Last("g_l", 0.5);
    Last("g_r", 0.5);
    Last("g_K1", 0.3);
    Last("sk", 0.85);
    C1Dach& d = Build();
    Solve();
    return d;
  }
};
}  // namespace

TEST_F(CollarBeamRefTest, ReactionsAgainstTheReferenceSolver)
{
  C1Dach& d = Roof();
  const double E = 1.1e7;  // kN/m²
  for (int einw : {1, 3, 4}) {
    PlaneFrameRef ref;
    FeedReference(ref, *m_drovik, d, einw, E);
    ref.Solve();
    double sumL = 0.0;
    for (int node : {2, 12}) {
      // the analysis reports the force on the support, the reference the force on the roof
      const double Rz = ref.Reaction(node).Z;
      EXPECT_NEAR(Knot(einw, node, 9), -Rz, 1e-6 * std::max(1.0, std::fabs(Rz)))
          << einw << " " << node;
      sumL += Knot(einw, node, 7);
    }
    EXPECT_NEAR(sumL, 0.0, 1e-6) << einw;  // no horizontal load
  }
}

// The statically indeterminate forces: thrust, collar-beam force and the moments at the
// connection nodes agree with the reference solver.
TEST_F(CollarBeamRefTest, ForcesAgainstTheReferenceSolver)
{
  C1Dach& d = Roof();
  const double E = 1.1e7;  // kN/m²; a common factor of every stiffness
  for (int einw : {1, 3, 4}) {
    PlaneFrameRef ref;
    FeedReference(ref, *m_drovik, d, einw, E);
    ref.Solve();
    auto rel = [](double v) { return 1e-6 * std::max(1.0, std::fabs(v)); };
    for (int node : {2, 12}) {
      // the analysis reports the force on the support, the reference the force on the roof
      EXPECT_NEAR(Knot(einw, node, 7), -ref.Reaction(node).X, rel(ref.Reaction(node).X))
          << einw << " " << node;
      EXPECT_NEAR(Knot(einw, node, 9), -ref.Reaction(node).Z, rel(ref.Reaction(node).Z))
          << einw << " " << node;
    }
    // collar-beam axial force and the moments at the connection nodes
    const double Nk = ref.At(21, 1.0).N;
    EXPECT_NEAR(StabX(einw, 3, 1.0, 6), Nk, rel(Nk)) << einw;
    // the analysis answers a member query at most 1e-4 m from the member ends: the
    // reference is read at the same place
    const double M2 = ref.At(2, ref.Length(2) - 1e-4).M;
    EXPECT_NEAR(std::fabs(StabX(einw, 1, m_drovik->Stabzug[1].xe[2] - 1e-9, 10)), std::fabs(M2),
                rel(M2)) << einw;
    const double M12 = ref.At(12, ref.Length(12) - 1e-4).M;
    EXPECT_NEAR(std::fabs(StabX(einw, 2, m_drovik->Stabzug[2].xe[12] - 1e-9, 10)),
                std::fabs(M12), rel(M12)) << einw;
  }
}

TEST_F(CollarBeamRefTest, DeadLoadByTheForceMethod)
{
  // Action 1 by hand, force method with the collar-beam force X (tension positive) released.
  // Rafters 8/20 C24: EI = 11000 N/mm² · 5333.3 cm⁴ = 586.67 kNm², EA = 1100 · 160 = 176000 kN;
  // 0.4 kN/m along the rafter = q = 0.4·√2 = 0.56569 kN/m of run (run 4, overhang run 0.5);
  // the collar beam (3 m, 0.24 kN/m) puts 0.36 kN on each connection at run 2.5.
  // By symmetry the ridge carries a horizontal force R only; moments of the left rafter about
  // its foot: 4R = −(q(4² − 0.5²)/2 + 0.36·2.5 + 2.5X), so R0 = −1.33869, R1 = −0.625.
  // Along the run x: M1 = 0.625(4 − x) − (2.5 − x)[x < 2.5],
  // M0 = −q(4 − x)²/2 + 1.33869(4 − x) − 0.36(2.5 − x)[x < 2.5],
  // N1 = (−0.625 + [x < 2.5])/√2, N0 = (−q(4 − x) − 1.33869 − 0.36[x < 2.5])/√2, ds = √2 dx:
  // δ11 = 2√2∫(M1²/EI + N1²/EA) + 3/EA = 5.67441e-3, δ10 = 2√2∫(M1·M0/EI + N1·N0/EA) =
  // 1.01460e-2, X = −δ10/δ11 = −1.78803 kN (compression); H_A = −X − R = 2.00920 kN;
  // M at the connection = M0(2.5) + X·M1(2.5) = 1.37164 − 1.78803·0.9375 = −0.30463 kNm.
  // The member query sits 1e-4 m inside the member (shear 0.57 kN there: 6e-5 kNm).
  C1Dach& d = Roof();
  (void)d;
  EXPECT_NEAR(StabX(1, 3, 1.0, 6), -1.78803, 2e-4);
  EXPECT_NEAR(std::fabs(Knot(1, 2, 7)), 2.00920, 2e-4);
  EXPECT_NEAR(std::fabs(Knot(1, 12, 7)), 2.00920, 2e-4);
  EXPECT_NEAR(StabX(1, 1, m_drovik->Stabzug[1].xe[2] - 1e-9, 10), -0.30463, 2e-4);
  EXPECT_NEAR(StabX(1, 2, m_drovik->Stabzug[2].xe[12] - 1e-9, 10), -0.30463, 2e-4);
}

TEST_F(RoofLoadsTest, ThreeHingedRoofUnderWindFromTheLeft)
{
  // The rafter roof of 5 m at 30° without overhangs, hinged at the feet A (x = 0), B (x = 10)
  // and the ridge (x = 5, height 5 tan 30° = 2.88675); q = 0.65 kN/m², spacing 0.8, e = 12:
  // per metre of roof F +0.455 or -0.325 over x 0..1.2, H +0.26 or -0.13 over 1.2..5 on the
  // left rafter; I 0 or -0.26 over 0..3.8 from B, J 0 or -0.325 over 3.8..5 on the right one.
  // A line load p over a horizontal stretch Δx is P = p·Δx/cos 30° at the stretch's middle,
  // acting inwards: (P/2, P cos 30°) on the left rafter, (-P/2, P cos 30°) on the right one
  // (x right, z down). Moments about B give Az(A) = Σ[(10 − x)·Pz − y·Px]/10, Az(B) the rest;
  // moments of the left half about the ridge give Ah(A) = (Σleft[(5 − x)·Pz + (2.88675 − y)·Px]
  // − 5·Az(A))/2.88675, Ah(B) the rest (forces on the supports). Case (max, I/J max): F P =
  // 0.63047 at x 0.6
  // (y 0.34641), H P = 1.14087 at x 3.1 (y 1.78979): Az(A) = (9.4·0.54601 − 0.34641·0.31524 +
  // 6.9·0.98802 − 1.78979·0.57044)/10 = 1.08195 kN/m. So, per metre (Ah(A), Az(A), Ah(B),
  // Az(B)), times 0.8 per rafter:
  //   (max, I/J max)  0.10268  1.08195  0.78298  0.45205
  //   (max, I/J min)  0.93249  0.60285  0.74875 -0.44685
  //   (min, I/J max) -0.10268 -0.64861 -0.40770 -0.23539
  //   (min, I/J min)  0.72714 -1.12771 -0.44193 -1.13429
  DuoPitch(30.0, 30.0);
  WindEN();
  C1Dach& d = Build();
  Solve();
  const int A = d.FindAuflager(1, 1)->iKnoten, B = d.FindAuflager(2, 1)->iKnoten;
  struct Case { int a; double AhA, AzA, AhB, AzB; };
  for (const Case& c : {Case{6, 0.10268, 1.08195, 0.78298, 0.45205},
                        Case{29, 0.93249, 0.60285, 0.74875, -0.44685},
                        Case{31, -0.10268, -0.64861, -0.40770, -0.23539},
                        Case{8, 0.72714, -1.12771, -0.44193, -1.13429}}) {
    SCOPED_TRACE(c.a);
    EXPECT_NEAR(Knot(c.a, A, 7), 0.8 * c.AhA, 1e-4);
    EXPECT_NEAR(Knot(c.a, A, 9), 0.8 * c.AzA, 1e-4);
    EXPECT_NEAR(Knot(c.a, B, 7), 0.8 * c.AhB, 1e-4);
    EXPECT_NEAR(Knot(c.a, B, 9), 0.8 * c.AzB, 1e-4);
  }
  PlaneFrameRef ref;
  FeedReference(ref, *m_drovik, d, 29, 1.1e7);
  ref.Solve();
  for (int node : {A, B}) {
    EXPECT_NEAR(Knot(29, node, 7), -ref.Reaction(node).X, 1e-6) << node;
    EXPECT_NEAR(Knot(29, node, 9), -ref.Reaction(node).Z, 1e-6) << node;
  }
  // The foot's envelope per metre under wind perpendicular to the ridge: the largest Az is the
  // case (max, I/J max) from the left, +1.082 kN/m (the two cases of before reached +0.603
  // only), the smallest the case (min, I/J min) from the right, mirrored: -1.134 kN/m.
  double top = -1e9, bottom = 1e9;
  for (int a : {6, 7, 8, 9, 10, 11, 12, 13, 29, 30, 31, 32, 33, 34, 35, 36}) {
    double x7, n7, x9, n9;
    ASSERT_EQ(d.GetAuflExtremEinw(A, a, x7, n7, x9, n9), 1);
    top = std::max(top, x9 / 0.8);
    bottom = std::min(bottom, n9 / 0.8);
  }
  EXPECT_NEAR(top, 1.08195, 1e-4);
  EXPECT_NEAR(bottom, -1.13429, 1e-4);
}

TEST_F(RoofLoadsTest, TrapezoidKeepsItsSlopeAcrossLoadWidths)
{
  // flat rafter of 6 m, a trapezoidal additional dead load 0 -> 6 kN/m² over the whole rafter
  // and a widened region (1.2 m) over [2, 4]: the pieces carry the trapezoid's own values at
  // their ends times their width: 0.8·(0 -> 2), 1.2·(2 -> 4), 0.8·(4 -> 6)
  New(0);
  const int r1 = m_b->Bauteil(1, 6.0, 0.0, 0.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 3, 6.0, 1, 0, "B");
  Lastbreite(*m_b, 1, 2.0, 2.0, 3);
  ZusatzLast(*m_b, 1, 0, 1, 2, 0.0, 6.0, 0.0, 6.0, 0);
  Build();
  const auto p = Pieces(1, 1, "SLZ");
  ASSERT_EQ(p.size(), 3u);
  const double qa[3] = {0.0, 2.4, 3.2}, qe[3] = {1.6, 4.8, 4.8};
  for (int i = 0; i < 3; ++i) {
    EXPECT_NEAR(p[i].qa, qa[i], 1e-9) << i;
    EXPECT_NEAR(p[i].qe, qe[i], 1e-9) << i;
  }
}

TEST_F(RoofLoadsTest, OneManLoadOnAHipRafter)
{
  // the two roof faces of a hip rafter each add their loads, the man load of 1 kN only once
  New(5);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  for (const char* k : {"lh", "lwt", "lwf"})
    m_b->SetDouble(r1, k, 4.0);
  m_b->SetDouble(r1, "hh", 3.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  Norm("MannlastFeld", 1);
  Norm("MannlastKragarm", 1);
  Build();
  for (int a : {21, 22}) {
    const auto p = Pieces(a, 1, "FGS");
    ASSERT_EQ(p.size(), 1u) << a;
    EXPECT_EQ(p[0].P3, 1.0);
  }
  EXPECT_NEAR(Pieces(22, 1, "FGS")[0].xa, m_drovik->GetTL(1) / 2.0, 1e-3);
}

TEST_F(RoofLoadsTest, ValleyRafterZones)
{
  // valley lh = ln = 4, hn = 3, dhn = 0, a = 90°: beta = atan(4/(4/cos 0° + 4/tan 90°)) = 45°,
  // runs 4; e = min(12, 16) = 12; along the valley line s = sin 45°: G [0, 0.1e/s = 1.69706]
  // (b - e/2 = 6 wide), H [1.69706, 4/s = 5.65685] (12 wide); zone kind 1 and gable wind none
  New(6);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  m_b->SetDouble(r1, "lh", 4.0);
  m_b->SetDouble(r1, "ln", 4.0);
  m_b->SetDouble(r1, "hn", 3.0);
  m_b->SetDouble(r1, "dhn", 0.0);
  m_b->SetDouble(r1, "a", 90.0);
  m_b->SetDouble(r1, "lkh", 0.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  Last("windBauH", 8.0);
  Last("windHausL", 12.0);
  C1Dach& d = Build();
  C1Dach::WindZonenListe z;
  d.CalcWindZone(1, 1, 1, 2, 1, z);
  const double s = std::sin(Grad2Rad(45.0));
  ExpectZones(z, {{'G', 0.0, 1.2 / s, 6.0}, {'H', 1.2 / s, 4.0 / s, 12.0}}, "valley");
  d.CalcWindZone(1, 1, 1, 1, 1, z);
  EXPECT_EQ(z.GetSize(), 0);
  d.CalcWindZone(1, 1, 3, 2, 1, z);
  EXPECT_EQ(z.GetSize(), 0);
}

TEST_F(RoofLoadsTest, ValleyRafterFacesTakeTheirOwnAngles)
{
  // Valley a = 100°, lh = 4.5, ln = 3.5, hn = 3, dhn = 0, no overhang, held at its foot A and
  // vertically at the ridge. Plan angle to the main eave: cot β = (ln/lh)/sin a + cot a =
  // 0.61345, β = 58.473°, to the other eave γ = a − β = 41.527°; valley plan length
  // Lp = lh/sin β = 5.27925 (= ln/sin γ), member length Ls = √(Lp² + hn²) = 6.07211.
  // Face pitches: face 1 atan(3/4.5) = 33.690°, face 2 atan(3/3.5) = 40.601°, the valley's
  // atan(3/Lp) = 29.608°. Face 1's jack rafters run square to the main eave: at the foot they
  // span the whole run 4.5 and stand cos β apart per metre of valley plan, so its width there
  // is 4.5 cos β = 2.35305 (γ in its place gave Lp sin γ cos γ = 2.62025); face 2's is
  // 3.5 cos γ = 2.62025. Both shrink linearly to 0 at the ridge.
  // Dead load 0.75 kN/m² of roof face, per metre of valley: k = cos 29.608°/cos(face pitch)
  // = 1.04492 and 1.14510: at the foot 0.75·1.04492·2.35305 = 1.84406 (before 2.05347) and
  // 0.75·1.14510·2.62025 = 2.25034; triangles over Ls: R_A = (1.84406 + 2.25034)·Ls/3 =
  // 8.28722 kN (before 8.24659).
  // Snow 0.85 kN/m² on plan, μ1 = 0.8(60 − α)/30 = 0.70160 and 0.51730: at the foot
  // 0.70160·0.85·2.35305 = 1.40326 and 0.51730·0.85·2.62025 = 1.15214; triangles over Lp:
  // R_A = 2.55540·Lp/3 = 4.49686 kN (before 4.57052).
  New(6);
  const int r1 = m_b->Bauteil(1, 4.5, 3.0, 0.0);
  m_b->SetDouble(r1, "lh", 4.5);
  m_b->SetDouble(r1, "ln", 3.5);
  m_b->SetDouble(r1, "hn", 3.0);
  m_b->SetDouble(r1, "dhn", 0.0);
  m_b->SetDouble(r1, "a", 100.0);
  m_b->SetDouble(r1, "lkh", 0.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.5, 1, 0, "B");
  Last("g_l", 0.75);
  Last("sk", 0.85);
  WindEN();
  C1Dach& d = Build();
  const double a = 100.0 * M_PI / 180.0;
  const double beta = std::atan(1.0 / ((3.5 / 4.5) / std::sin(a) + 1.0 / std::tan(a)));
  const double gamma = a - beta;
  EXPECT_NEAR(beta * 180.0 / M_PI, 58.473, 1e-3);
  const double Lp = 4.5 / std::sin(beta), Ls = std::hypot(Lp, 3.0);
  const double cv = Lp / Ls;  // cos of the valley's pitch
  const double q1 = 0.75 * cv / (4.5 / std::hypot(4.5, 3.0)) * 4.5 * std::cos(beta);
  const double q2 = 0.75 * cv / (3.5 / std::hypot(3.5, 3.0)) * 3.5 * std::cos(gamma);
  EXPECT_NEAR(q1, 1.84406, 1e-5);
  // the first piece of each face's dead load starts at the foot
  const auto g = Pieces(1, 1, "SGZ");
  ASSERT_GE(g.size(), 2u);
  EXPECT_NEAR(g.front().qa, q1, 1e-6);
  EXPECT_NEAR(g.back().qe, 0.0, 1e-6);
  double face2 = 0.0;
  for (const auto& piece : g)
    if (piece.xa < 1e-9 && &piece != &g.front())
      face2 = piece.qa;
  EXPECT_NEAR(face2, q2, 1e-6);
  const double mu1 = 0.8 * (60.0 - std::atan(3.0 / 4.5) * 180.0 / M_PI) / 30.0;
  const double mu2 = 0.8 * (60.0 - std::atan(3.0 / 3.5) * 180.0 / M_PI) / 30.0;
  const double s1 = mu1 * 0.85 * 4.5 * std::cos(beta), s2 = mu2 * 0.85 * 3.5 * std::cos(gamma);
  Solve();
  const int A = d.FindAuflager(1, 1)->iKnoten;
  EXPECT_NEAR(Knot(1, A, 9), (q1 + q2) * Ls / 3.0, 1e-4);
  EXPECT_NEAR(Knot(1, A, 9), 8.28722, 1e-4);
  EXPECT_NEAR(Knot(3, A, 9), (s1 + s2) * Lp / 3.0, 1e-4);
  EXPECT_NEAR(Knot(3, A, 9), 4.49686, 1e-4);
  // face 1's wind at its own pitch 33.690° (before at face 2's, 40.62°: H 0.542, G -0.146):
  // c_pe,10 H max 0.4 + 0.2·3.690/15 = 0.44920, G min -0.5 + 0.5·3.690/15 = -0.37700
  ExpectStoredZone(1, 2, 1, 2, 1, 'H', 0.44920);
  ExpectStoredZone(1, 2, 2, 2, 0, 'G', -0.37700);
}

// A valley between faces of different pitch, each face with its own wind: an action whose loads
// lie on the second face alone is combined like the others. Every wind action that carries a
// load piece is in use and gives the foot a reaction, so its pieces printed in the load table
// are the pieces the combinations take.
TEST_F(RoofLoadsTest, ValleyWindOnOneFaceOnlyIsCombined)
{
  struct Case
  {
    double lh, ln, hn, a;
  };
  for (const Case& c : {Case{4.5, 3.5, 3.0, 100.0}, Case{6.0, 2.0, 0.4, 90.0}, Case{4.0, 4.0, 3.0, 90.0}}) {
    SCOPED_TRACE(testing::Message() << "lh " << c.lh << " ln " << c.ln << " hn " << c.hn);
    New(6);
    const int r1 = m_b->Bauteil(1, c.lh, c.hn, 0.0);
    m_b->SetDouble(r1, "lh", c.lh);
    m_b->SetDouble(r1, "ln", c.ln);
    m_b->SetDouble(r1, "hn", c.hn);
    m_b->SetDouble(r1, "dhn", 0.0);
    m_b->SetDouble(r1, "a", c.a);
    m_b->SetDouble(r1, "lkh", 0.0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, c.lh, 1, 0, "B");
    Last("g_l", 0.75);
    WindEN();
    C1Dach& d = Build();
    Solve();
    const int A = d.FindAuflager(1, 1)->iKnoten;
    for (int i = 0; i < kWindEinwAnz; ++i) {
      const int e = GetWindEinwirkungen()[i].iEinw;
      bool loaded = false;
      for (const auto& p : Pieces(e, 1, "SLZ"))
        loaded = loaded || std::fabs(p.qa) > 0.01 || std::fabs(p.qe) > 0.01;
      if (!loaded)
        continue;
      EXPECT_TRUE(InUse(e)) << "action " << e;
      EXPECT_GT(std::fabs(Knot(e, A, 9)), 1e-6) << "action " << e;
    }
  }
}

TEST_F(RoofLoadsTest, HipRafterFacesTakeTheirOwnAngles)
{
  // Hip lh = 4, lwt = 3, lwf = 2 (an oblique hip end), hh = 3, dead load 1 kN/m² of roof
  // face. The hip runs from the corner to the ridge end (3, 4): plan length 5, at β =
  // atan(4/3) = 53.130° to the main eave; the hip-end eave runs to (1, 4), at 75.964°, so
  // γ = 22.834° to the hip; the hip end's run is w = 2 cos 14.036° = 1.94029. Each face's
  // jack rafters run square to its own eave and give half their load to the hip: the main
  // face half its triangle ½·3·4/2 = 3 m² of plan, the hip end half of the triangle between
  // hip, eave and the ridge end's perpendicular, whose leg along the eave is
  // √(5² − 1.94029²) = 4.60818: ½·(½·4.60818·1.94029) = 2.23529 m² (γ and β swapped gave
  // 2.23529 and 3). Per roof face: 3/cos 36.870° = 3.75 kN and
  // 2.23529/cos(atan(3/1.94029)) = 2.23529/cos 57.107° = 4.11599 kN.
  New(5);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  m_b->SetDouble(r1, "lh", 4.0);
  m_b->SetDouble(r1, "lwt", 3.0);
  m_b->SetDouble(r1, "lwf", 2.0);
  m_b->SetDouble(r1, "hh", 3.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  Last("g_l", 1.0);
  Build();
  double total[2] = {}, last = -1.0;
  int face = 0;
  for (const auto& p : Pieces(1, 1, "SGZ")) {
    if (p.xa <= last)
      face = 1;  // the second pass starts again at the foot
    last = p.xa;
    total[face] += 0.5 * (p.qa + p.qe) * p.l;
  }
  const double w = 2.0 * std::cos(std::atan(0.25));
  EXPECT_NEAR(total[0], 3.0 / 0.8, 1e-6);
  EXPECT_NEAR(total[1], 0.5 * 0.5 * std::sqrt(25.0 - w * w) * w / (w / std::hypot(w, 3.0)), 1e-6);
  EXPECT_NEAR(total[1], 4.11599, 1e-5);
}

TEST_F(RoofLoadsTest, HipRafterWindAtTheWindwardFacesPitch)
{
  // Hip lh = 4, lwt = lwf = 3, hh = 3: the main face (face 1) at atan(3/4) = 36.870°, the hip
  // end (face 2) at 45°. The coefficients of a hipped roof follow the windward face: wind on
  // the main face (direction 3) puts F on face 1 at 36.870°: c_pe,10 0.5 + 0.2·6.870/15 =
  // 0.59160 (before 0.7, at the hip end's 45°); wind on the hip end (direction 1) puts L on
  // face 1 at 45°: -1.3, as before.
  New(5);
  const int r1 = m_b->Bauteil(1, 4.0, 3.0, 0.0);
  m_b->SetDouble(r1, "lh", 4.0);
  m_b->SetDouble(r1, "lwt", 3.0);
  m_b->SetDouble(r1, "lwf", 3.0);
  m_b->SetDouble(r1, "hh", 3.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "B");
  WindEN();
  Last("windHausB", 10.0);
  Build();
  ExpectStoredZone(3, 1, 1, 2, 0, 'F', 0.59160);
  ExpectStoredZone(1, 1, 1, 1, 0, 'L', -1.3);
}

TEST_F(RoofLoadsTest, DeflectionSignSettingReachesTheAnalysis)
{
  // "negativF_relevant" 0: only downward deflections count in the deflection checks
  for (int v : {0, 1}) {
    DuoPitch(30.0, 30.0);
    Norm("negativF_relevant", v);
    Build();
    EXPECT_EQ(m_drovik->m_iBemSchalter, v);
  }
}

TEST_F(RoofLoadsTest, TouchingWindZonesGiveTheStaticMoments)
{
  // Single rafter 5.5 m at 15° with a 0.4 m eaves overhang: member 5.9/cos 15° = 6.10813,
  // foot support at 0.4/cos 15° = 0.41411, roller at the top end. Wind on the gable, edge
  // zone, smaller values (EN 1991-1-4 Table 7.3b at 15°, q·e = 0.65·0.8 = 0.52): F -1.6 and
  // -2.4 at the two ends, G -1.9 between, so -0.832 on [0, 1.42350], -0.988 on [1.42350,
  // 4.68462], -1.248 on [4.68462, 6.10813], and +0.624 under the overhang [0, 0.41411]. The
  // last F zone starts one ulp before G ends. Moments about the foot: the top's reaction
  // across the rafter is (Σ q·l·arm)/(6.10813 - 0.41411) = 3.11960 kN, and from the top
  // M(x) = Σ q·l·arm of the loads above x + 3.11960·(L - x); the kernel gives M with the
  // opposite sign and V as the slope of its M: M(1.0) = -1.43224, M(3.0) = -4.03693, M(4.7) =
  // -3.15552, M(5.5) = -1.66635, M(6.0) = -0.33003, M(6.1) = -0.02532 (0 at the top);
  // V(4.7) = 1.36226, V(6.0) = 2.98466, V(6.1) = 3.10946. Counting the last zone over G as
  // well moved V by 1.248·3.26112 = 4.070 and gave M(6.0) = +11.66.
  SingleRafter(5.5, 15.0, 0.4);
  WindEN();
  Build();
  Solve();
  ASSERT_NE(m_drovik->m_Komb.GetEinwirkungPtr(16), nullptr);
  EXPECT_EQ(m_drovik->m_Komb.GetEinwirkungPtr(16)->desc, "Wind auf Giebel, Randzone, min. cp");
  struct Row { double x, M, V; };
  for (const Row& r : {Row{1.0, -1.43224, -2.23127}, Row{3.0, -4.03693, -0.32134},
                       Row{4.7, -3.15552, 1.36226}, Row{5.5, -1.66635, 2.36066},
                       Row{6.0, -0.33003, 2.98466}, Row{6.1, -0.02532, 3.10946}}) {
    SCOPED_TRACE(r.x);
    EXPECT_NEAR(StabX(16, 1, r.x, 10), r.M, 1e-4);
    EXPECT_NEAR(StabX(16, 1, r.x, 8), r.V, 1e-4);
  }
}
