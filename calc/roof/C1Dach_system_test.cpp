// Tests of the roof's static system, the support lookups, the actions and the design locations,
// on inputs written by the roof-input builder and read by the real readers.
#include "C1Dach.h"

#include "C1DrovikX.h"
#include "C1Exception.h"
#include "C1Exception_test_support.h"
#include "C1Ostrel.h"
#include "RoofInputBuilder.h"
#include "RoofTest.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
const double kS45 = 1.0 / std::sqrt(2.0);  // cos 45°

class RoofSystemTest : public RoofTest
{
protected:
  RoofSystemTest() : RoofTest("roofsystem") {}
  // the sway collar-beam roof of the tests
  void CollarBeamRoof(int dachtyp = 3)
  {
    New(dachtyp);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0, 0.5);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0, 0.5);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    m_b->Bauteil(3, 3.0, 1.5, 0.0);
  }
  const SKnot& Knot(int i) const { return m_drovik->Knot[i]; }
  const SStab& Stab(int i) const { return m_drovik->Stab[i]; }
  const C1DachInput::AuflagerDef& Aufl(int k, int i) const
  {
    return m_input->m_Bauteile[k].Auflager[i];
  }
};
}  // namespace

TEST_F(RoofSystemTest, SwayCollarBeamRoof)
{
  CollarBeamRoof();
  C1Dach& d = Build();
  struct N { int nr; double X, Z; int kind; };
  // tan 45° = 1: the collar beam 1.5 below the ridge meets the rafters at 4 − 1.5 = 2.5
  const N nodes[] = {{1, -0.5, 0.5, 4},   {2, 0.0, 0.0, 1},  {3, 2.5, -2.5, 4}, {4, 4.0, -4.0, 4},
                     {11, 8.5, 0.5, 4},   {12, 8.0, 0.0, 1}, {13, 5.5, -2.5, 4}};
  for (const N& n : nodes) {
    SCOPED_TRACE(n.nr);
    ASSERT_TRUE(Knot(n.nr).use);
    EXPECT_NEAR(Knot(n.nr).x, n.X, 1e-12);
    EXPECT_NEAR(Knot(n.nr).z, n.Z, 1e-12);
    EXPECT_EQ(Knot(n.nr).iGele, n.kind);
  }
  EXPECT_FALSE(Knot(14).use);  // component 2 ends in the ridge node
  EXPECT_FALSE(Knot(21).use);  // the collar beam has no node of its own
  struct S { int nr, a, e, ka, ke; };
  const S stabs[] = {{1, 1, 2, 0, 0},   {2, 2, 3, 0, 0},   {3, 3, 4, 0, 5}, {11, 11, 12, 0, 0},
                     {12, 12, 13, 0, 0}, {13, 13, 4, 0, 0}, {21, 3, 13, 5, 5}};
  for (const S& s : stabs) {
    SCOPED_TRACE(s.nr);
    ASSERT_TRUE(Stab(s.nr).use);
    EXPECT_EQ(Stab(s.nr).ika, s.a);
    EXPECT_EQ(Stab(s.nr).ike, s.e);
    EXPECT_EQ(Stab(s.nr).iCodeA, s.ka);
    EXPECT_EQ(Stab(s.nr).iCodeE, s.ke);
  }
  EXPECT_FALSE(Stab(4).use);
  EXPECT_FALSE(Stab(22).use);
  for (int z = 1; z <= 3; ++z) {
    const SStabzug c = d.GetStabzug(z);
    ASSERT_TRUE(c.use);
    const int first = z == 3 ? 21 : 1 + 10 * (z - 1);
    const int last = z == 3 ? 21 : first + 2;
    for (int m = first; m <= last; ++m)
      EXPECT_TRUE(c.bStab[m]) << z << " " << m;
    EXPECT_FALSE(c.bStab[last + 1]);
  }
  EXPECT_EQ(d.m_iFirstKnoten, 4);
  EXPECT_EQ(d.m_iLetzterStab1, 3);
  EXPECT_EQ(d.m_iLetzterStab2, 13);
  // completed supports of the left rafter
  ASSERT_EQ(m_input->m_Bauteile[1].Auflager.GetSize(), 4);
  const double xs[] = {-0.5, 0.0, 2.5, 4.0};
  const int knoten[] = {1, 2, 3, 4}, stab[] = {1, 2, 3, 3}, conn[] = {0, 0, 1, 0};
  for (int i = 0; i < 4; ++i) {
    SCOPED_TRACE(i);
    EXPECT_NEAR(Aufl(1, i).x, xs[i], 1e-12);
    EXPECT_NEAR(Aufl(1, i).d1, (xs[i] + 0.5) / kS45, 1e-12);
    EXPECT_EQ(Aufl(1, i).iKnoten, knoten[i]);
    EXPECT_EQ(Aufl(1, i).i1, conn[i]);
    EXPECT_EQ(Aufl(1, i).i2, stab[i]);
  }
  EXPECT_NEAR(Aufl(1, 3).d4, (4.0 - 2.5) / kS45, 1e-12);
  EXPECT_EQ(Aufl(2, 3).iKnoten, 4);
  EXPECT_EQ(Aufl(2, 3).desc, "C");

  // lookups
  EXPECT_EQ(d.FindAuflager(1, 1)->desc, "A");
  EXPECT_EQ(d.FindAuflager(1, 2)->iKnoten, 4);
  EXPECT_EQ(d.FindAuflager(1, 4)->iKnoten, 3);
  EXPECT_EQ(d.FindAuflager(1, 6)->iKnoten, 1);
  EXPECT_EQ(d.FindAuflager(1, 7)->iKnoten, 4);
  EXPECT_EQ(d.FindAuflager(1, 3, 0), nullptr);
  EXPECT_EQ(d.GetAuflagerName(2), "A");
  EXPECT_EQ(d.GetBauteilVonAuflager(12), 2);
  EXPECT_EQ(d.GetBauteilVonAuflager(99), -1);
  EXPECT_EQ(d.FindAuflagerKnoten(2, 13)->i1, 1);
  EXPECT_TRUE(d.IsFirstKnoten(1, 4));
  EXPECT_TRUE(d.IsFirstKnoten(2, 4));
  EXPECT_FALSE(d.IsFirstKnoten(1, 3));
  EXPECT_THROWS_FRAMEWORK(d.FindAuflager(9, 1), CInvalidArgException);
}

// The buckling lengths of the non-sway collar-beam roof's rafter, one per segment wherever in it
// the design asks (the report prints the same function at the segment's middle): the collar beam
// holds the rafter, so the segment from the foot (x 0) to the collar beam (x 2.5) buckles over
// 2.5 / cos 45° = 3.5355 m and the one from there to the ridge over 1.5 / cos 45° = 2.1213 m;
// the overhang of 0.5 m with its free end as a cantilever over 2 · 0.5 / cos 45° = 1.4142 m.
// Chain positions: the overhang 0 to 0.7071, the foot-collar segment to 4.2426, then 6.3640.
TEST_F(RoofSystemTest, NonSwayCollarBeamRoofBucklesSegmentBySegment)
{
  CollarBeamRoof(4);
  C1Dach& d = Build();
  struct Case
  {
    double x, sk;
  };
  const Case cases[] = {{0.05, 1.41421}, {0.70, 1.41421}, {0.72, 3.53553}, {2.4, 3.53553},
                        {4.23, 3.53553}, {4.26, 2.12132}, {6.3, 2.12132}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.x);
    EXPECT_NEAR(d.Knicklaenge(1, c.x, 1, 0), c.sk, 1e-5);
    EXPECT_NEAR(d.Knicklaenge(2, c.x, 1, 0), c.sk, 1e-5);
  }
}

TEST_F(RoofSystemTest, SingleRafterReadOfTheSameRoof)
{
  CollarBeamRoof(0);
  C1Dach& d = Build();
  EXPECT_EQ(d.m_nBauteile, 1);
  EXPECT_FALSE(d.IsFirstKnoten(1, 4));
  for (int m = 1; m <= 3; ++m) {
    SCOPED_TRACE(m);
    EXPECT_EQ(Stab(m).iCodeA, 0);
    EXPECT_EQ(Stab(m).iCodeE, 0);
  }
  EXPECT_FALSE(d.GetStabzug(2).use);
  // no collar-beam connection point on a single rafter
  EXPECT_EQ(m_input->m_Bauteile[1].Auflager.GetSize(), 3);
}

TEST_F(RoofSystemTest, RoofTypesCharacteristicPoints)
{
  // type 2: held ridge ends with a hinge, unheld ridge continuous; floor beam without axial
  // stiffening starts with kind 6
  for (int held = 0; held <= 1; ++held) {
    SCOPED_TRACE(held);
    New(1);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
    m_b->Flags(r1, 0, 0, 0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, held, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    const int k = m_b->Bauteil(3, 3.0, 1.5, 0.0);
    m_b->Flags(k, 0, 0, 0);
    Build();
    EXPECT_EQ(Stab(2).iCodeE, held ? 5 : 7);
    EXPECT_EQ(Stab(21).iCodeA, 6);
    EXPECT_EQ(Stab(21).iCodeE, 5);
  }
  // type 3: ridge hinge
  New(2);
  {
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    Build();
    EXPECT_EQ(Stab(1).iCodeE, 5);
    EXPECT_EQ(Stab(1).ike, 2);
    EXPECT_EQ(Stab(11).ike, 2);  // right rafter ends in the ridge node
  }
  // type 5: mid-span point held horizontally, moved by supports lying there
  for (int nSupports = 0; nSupports <= 2; ++nSupports) {
    SCOPED_TRACE(nSupports);
    CollarBeamRoof(4);
    // the collar beam element is the third "bauteil"
    int kb = 0;
    for (int e = TRELM_FindFirstChild(m_b->Syst(), "bauteil"); e > 0;
         e = TRELM_FindNextChild(e, "bauteil"))
      kb = e;
    if (nSupports >= 1)
      m_b->Lager(kb, 3, 1.5, 1, 0, "Z");
    if (nSupports >= 2)
      m_b->Lager(kb, 3, 1.4, 1, 0, "Z2");
    Build();
    const C1DachInput::AuflagerDef* mid = nullptr;
    const auto& A = m_input->m_Bauteile[3].Auflager;
    for (int i = 0; i < A.GetSize(); ++i)
      if (A[i].art == 5)
        mid = &A[i];
    ASSERT_NE(mid, nullptr);
    EXPECT_NEAR(mid->x, 1.5 - 0.1 * nSupports, 1e-12);
    EXPECT_EQ(mid->desc, "Scheibe 1");
    EXPECT_EQ(mid->i1, 2);
    if (nSupports == 0) {
      EXPECT_EQ(mid->iKnoten, 22);
      EXPECT_EQ(Knot(22).iGele, 3);
      EXPECT_TRUE(Stab(21).use && Stab(22).use);
      EXPECT_EQ(Stab(21).ike, 22);
      EXPECT_EQ(Stab(22).ike, 13);
    }
  }
}

TEST_F(RoofSystemTest, HangerAndTie)
{
  CollarBeamRoof(3);
  int kb = 0;
  for (int e = TRELM_FindFirstChild(m_b->Syst(), "bauteil"); e > 0;
       e = TRELM_FindNextChild(e, "bauteil"))
    kb = e;
  m_b->Flags(kb, 1, 1, 1);
  m_b->Zugband(210000.0, 2.0);
  C1Dach& d = Build();
  // hanger: collar-beam mid node 22 to the ridge node, no node of its own
  ASSERT_TRUE(Stab(41).use);
  EXPECT_EQ(Stab(41).ika, 22);
  EXPECT_EQ(Stab(41).ike, 4);
  EXPECT_EQ(Stab(41).iCodeA, 8);
  EXPECT_EQ(Stab(41).iCodeE, 5);
  EXPECT_FALSE(Knot(41).use);
  EXPECT_NEAR(m_input->m_Bauteile[5].l, 1.5, 1e-12);
  EXPECT_NEAR(m_drovik->GetTL(5), std::hypot(Knot(22).x - Knot(4).x, Knot(22).z - Knot(4).z),
              1e-12);
  EXPECT_NEAR(m_drovik->GetTL(5), 1.5, 1e-12);  // the ridge lies at 4 tan 45° = 4
  // tie between the foot nodes
  ASSERT_TRUE(Stab(61).use);
  EXPECT_EQ(Stab(61).ika, 2);
  EXPECT_EQ(Stab(61).ike, 12);
  EXPECT_EQ(Stab(61).iCodeA, 5);
  EXPECT_EQ(Stab(61).iCodeE, 5);
  EXPECT_NEAR(m_input->m_Bauteile[7].l, 8.0, 1e-12);
  EXPECT_NEAR(m_drovik->GetTL(7), 8.0, 1e-9);
  EXPECT_TRUE(d.IsBauteilVorhanden(7));
}

TEST_F(RoofSystemTest, EdgeCasesOfTheSupportLists)
{
  struct Row { double lku; bool overhang; };
  for (const Row& r : {Row{0.01, false}, Row{0.011, true}}) {
    SCOPED_TRACE(r.lku);
    New(2);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0, r.lku);
    m_b->Lager(r1, 1, 0.0, 1, 1, "A");
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    Build();
    EXPECT_EQ(Aufl(1, 0).x == -r.lku, r.overhang);
    if (r.overhang) {
      EXPECT_EQ(Knot(1).iGele, 4);
    }
  }
  // a rafter support near the connection point: 0.005 becomes it, 0.02 stays beside a new one
  for (double off : {0.005, 0.02}) {
    SCOPED_TRACE(off);
    CollarBeamRoof();
    const int r1 = TRELM_FindFirstChild(m_b->Syst(), "bauteil");
    const double x1 = 2.5;  // (4 − 1.5) / tan 45°
    m_b->Lager(r1, 3, x1 + off, 1, 0, "Z");
    Build();
    const auto& A = m_input->m_Bauteile[1].Auflager;
    int n1 = 0;
    for (int i = 0; i < A.GetSize(); ++i)
      n1 += A[i].i1 == 1;
    EXPECT_EQ(n1, 1);
    EXPECT_EQ(A.GetSize(), off < 0.01 ? 4 : 5);
  }
  // springs: one spring kind per spring support, numbered from 11
  struct Spring { double cv, ch; int kind; };
  for (const Spring& s : {Spring{1.2, 0.0, 11}, Spring{1.2, -1.0, 11}, Spring{0.8, 0.0, 2}}) {
    SCOPED_TRACE(s.cv);
    New(2);
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
    m_b->Lager(r1, 1, 0.0, 0, 0, "A", s.cv, s.ch);
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    C1Dach& d = Build();
    EXPECT_EQ(Knot(1).iGele, s.kind == 2 && s.ch < 0 ? 1 : s.kind);
    EXPECT_EQ(d.m_nFedern, s.kind > 10 ? 1 : 0);
  }
  New(2);
  {
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
    m_b->Lager(r1, 1, 0.0, 0, 0, "A", 1.5);
    m_b->Lager(r1, 2, 4.0, 0, 0, "");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 0, 0, "B", 2.5);
    C1Dach& d = Build();
    EXPECT_EQ(d.m_nFedern, 2);
    EXPECT_EQ(Knot(1).iGele, 11);
    EXPECT_EQ(Knot(11).iGele, 12);
  }
  // eleven points on one rafter take the next component's numbers: refused before any node
  New(2);
  {
    const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
    for (int i = 0; i < 11; ++i)
      m_b->Lager(r1, i == 0 ? 1 : 3, 0.4 * i, 1, 0, "A");
    const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
    m_b->Lager(r2, 1, 0.0, 1, 1, "B");
    C1Dach& d = Read();
    bool b = false;
    EXPECT_EQ(Thrown([&] { d.BuildModel(b); }),
              "C1Dach::BuildRoofSystem; Bauteil 1: mehr als 10 Punkte");
    for (int i = 0; i < 20; ++i)
      EXPECT_FALSE(Knot(i).use) << i;
  }
}

TEST_F(RoofSystemTest, TransformXOnTheBuiltRafter)
{
  New(2);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0 / std::sqrt(3.0), 30.0, 0.5);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 1, 0, "");
  const int r2 = m_b->Bauteil(2, 4.0, 4.0 / std::sqrt(3.0), 30.0, 0.5);
  m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  C1Dach& d = Build();
  // cos 30° = √3/2: 2.5 / cos 30° = 5/√3 = 2.886751, 4.5 / cos 30° = 9/√3 = 5.196152
  const double c = std::sqrt(3.0) / 2.0;
  EXPECT_NEAR(Aufl(1, 1).d1, 0.5 / c, 1e-12);
  EXPECT_NEAR(Aufl(1, 2).d1, 4.5 / c, 1e-12);
  EXPECT_NEAR(d.TransformX(1, 0, 2.0, 1), 5.0 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(d.TransformX(1, 0, 5.0 / std::sqrt(3.0), 2), 2.0, 1e-12);
  EXPECT_NEAR(d.TransformX(1, 0, -2000.0, 1), 9.0 / std::sqrt(3.0), 1e-12);
  EXPECT_NEAR(d.TransformX(1, 0, -2000.0, 2), 4.0, 1e-12);
  EXPECT_NEAR(d.TransformX(1, 0, -1000.0, 2), 0.0, 1e-12);
}

TEST_F(RoofSystemTest, PitchesTurnIntoRadiansWithPi)
{
  // A rafter roof of 5 m at 30°: the ridge lies at z = −5 tan 30° = −5/√3 = −2.886751, the
  // foot nodes and the ridge agree with the positions along the rafters (5 / cos 30° = 10/√3).
  New(2);
  for (int k = 1; k <= 2; ++k) {
    const int r = m_b->Bauteil(k, 5.0, 5.0 / std::sqrt(3.0), 30.0);
    m_b->Lager(r, 1, 0.0, 1, 1, k == 1 ? "A" : "B");
    if (k == 1)
      m_b->Lager(r, 2, 5.0, 0, 0, "");
  }
  C1Dach& d = Build();
  EXPECT_NEAR(Knot(d.m_iFirstKnoten).x, 5.0, 1e-9);
  EXPECT_NEAR(Knot(d.m_iFirstKnoten).z, -5.0 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(Stab(1).L, 10.0 / std::sqrt(3.0), 1e-9);
  EXPECT_NEAR(Aufl(1, 1).d1, 10.0 / std::sqrt(3.0), 1e-9);

  // A collar-beam roof of 4 m rafters at 45° with the collar beam 2.0 below the ridge: it meets
  // the rafters at x = (4 − 2)/tan 45° = 2 and 8 − 2 = 6, so it is 4.0 long.
  New(3);
  for (int k = 1; k <= 2; ++k) {
    const int r = m_b->Bauteil(k, 4.0, 4.0, 45.0);
    m_b->Lager(r, 1, 0.0, 1, 1, k == 1 ? "A" : "B");
    if (k == 1)
      m_b->Lager(r, 2, 4.0, 0, 0, "");
  }
  m_b->Bauteil(3, 4.0, 2.0, 0.0);
  Build();
  ASSERT_TRUE(Stab(21).use);
  EXPECT_NEAR(Knot(Stab(21).ika).x, 2.0, 1e-9);
  EXPECT_NEAR(Knot(Stab(21).ika).z, -2.0, 1e-9);
  EXPECT_NEAR(Knot(Stab(21).ike).x, 6.0, 1e-9);
  EXPECT_NEAR(Stab(21).L, 4.0, 1e-9);
  EXPECT_NEAR(m_drovik->GetTL(3), 4.0, 1e-9);
}

TEST_F(RoofSystemTest, ActionsAndTheirExport)
{
  struct Row { double hoehe; int lknorm; int sGrp, kled, wGrp; };
  // the Eurocode's own list (lknorm 3) holds snow above 1000 m at 11 and up to 1000 m at 12
  const Row rows[] = {{1000.0, 0, 8, 4, 7}, {1000.01, 0, 9, 3, 7}, {500.0, 3, 12, 4, 9},
                      {1500.0, 3, 11, 3, 9}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.hoehe);
    CollarBeamRoof();
    m_b->SetDouble(m_b->Last(), "schneeGelaendeH", r.hoehe);
    m_b->SetInt(m_b->Steu(), "lknorm", r.lknorm);
    m_b->SetInt(m_b->Ausg(), "protBrandschutz", 0);
    if (r.lknorm == 0)
      m_b->Kombinationsbeiwerte();  // the German list, "Kategorie H - Dächer" its 11th entry
    C1Dach& d = Read();
    m_input->lknorm = r.lknorm;
    bool b = false;
    d.BuildModel(b);
    const C1Komb& k = m_drovik->m_Komb;
    const SEinwirkung* s3 = k.GetEinwirkungPtr(3);
    ASSERT_NE(s3, nullptr);
    EXPECT_EQ(s3->cArt, 'S');
    EXPECT_EQ(s3->Art, r.sGrp);
    EXPECT_EQ(s3->KLED, r.kled);
    EXPECT_EQ(s3->AltGrp, 1);
    EXPECT_EQ(s3->desc, "Schnee Verteilung a");
    EXPECT_EQ(k.GetEinwirkungPtr(9)->Art, r.wGrp);
    EXPECT_EQ(k.GetEinwirkungPtr(9)->desc, "Wind von links, Mittelzone, min cp");
    EXPECT_EQ(k.GetEinwirkungPtr(25)->desc, "Mannlast auf  Kehlbalken 1");
    // the man loads are a roof's imposed load, category H (ψ 0, 0, 0), and never act with
    // snow (group 1) or wind (group 2); without a list in the document the entry is added
    // after the categories of the other actions
    for (int a = 21; a <= 26; ++a) {
      const int cat = k.GetEinwirkungPtr(a)->Art;
      EXPECT_EQ(cat, r.lknorm == 0 ? 11 : 13) << a;
      EXPECT_EQ(k.m_Beiwerte.GetName(cat), "Kategorie H - Dächer") << a;
      for (int j = 1; j <= 3; ++j)
        EXPECT_EQ(k.m_Beiwerte.GetPsi(cat, j), 0.0) << a;
      EXPECT_EQ(k.GetEinwirkungPtr(a)->AltGrp, 3);
    }
    EXPECT_TRUE(k.IsGruppenAusschluss(1, 3));
    EXPECT_TRUE(k.IsGruppenAusschluss(3, 2));
    EXPECT_FALSE(k.IsGruppenAusschluss(1, 2));
    for (int a : {18, 19, 20, 27, 28}) {
      const SEinwirkung* p = k.GetEinwirkungPtr(a);
      EXPECT_TRUE(!p || !p->use) << a;
    }
    // the mixed wind cases 29 to 36 count with their wind direction
    const int groups[] = {-1, 0, 1, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 6, 6, 6, 7,
                          7, 7, 7, 7, 7, -1, -1, 3, 3, 3, 3, 4, 4, 4, 4};
    for (int i = 0; i < 37; ++i)
      EXPECT_EQ(d.m_EinwGruppe[i], groups[i]) << i;
    for (int i = 37; i < 50; ++i)
      EXPECT_EQ(d.m_EinwGruppe[i], -1);
    // a second export leaves one node
    d.WriteExportEinw();
    const int root = TRELM_GetRootElement(m_b->Doc());
    int n = 0;
    for (int e = TRELM_FindFirstChild(root, "export_einw"); e > 0;
         e = TRELM_FindNextChild(e, "export_einw"))
      ++n;
    EXPECT_EQ(n, 1);
    const int lu = TRELM_FindFirstChild(TRELM_FindFirstChild(root, "export_einw"),
                                        "lastUeberlagerung");
    EXPECT_EQ(TRELM_GetInt(lu, "modus"), 0);
    EXPECT_EQ(TRELM_GetInt(lu, "version"), 2);
    EXPECT_EQ(TRELM_GetInt(lu, "lknorm"), r.lknorm);
    EXPECT_GT(TRELM_FindFirstChild(TRELM_FindFirstChild(lu, "einwirkungen"), "einwirkung"), 0);
  }
  // the optional actions
  CollarBeamRoof();
  m_b->SetInt(m_b->Last(), "schneeZusatzBetrachtung", 1);
  m_b->SetDouble(m_b->Last(), "sk", 0.85);  // snow actions carry loads and stay in use
  m_b->SetInt(m_b->Ausg(), "protBrandschutz", 1);
  Build();
  const C1Komb& k = m_drovik->m_Komb;
  for (int a : {18, 19, 20, 28})
    EXPECT_TRUE(k.GetEinwirkungPtr(a) && k.GetEinwirkungPtr(a)->use) << a;
  EXPECT_EQ(k.GetEinwirkungPtr(18)->cArt, 'A');
  EXPECT_TRUE(k.GetEinwirkungPtr(28)->Brandlast);
  ASSERT_EQ(m_drovik->m_nEinzelLast, 1);
  EXPECT_EQ(m_drovik->m_EinzelLast[1].iStabzug, 1);
  EXPECT_EQ(m_drovik->m_EinzelLast[1].iEinw, 28);
  EXPECT_EQ(m_drovik->m_EinzelLast[1].Code, "FGS");
  EXPECT_EQ(m_drovik->m_EinzelLast[1].P3, 0.01);
}

namespace
{
// positions and flags of a chain's design locations, ascending
std::vector<SOrt> Orte(C1DrovikX& d, int f)
{
  std::vector<SOrt> v;
  SOrt o;
  for (int r = d.GetOrt(f, "Begin", o); r > 0; r = d.GetOrt(f, "Next", o))
    v.push_back(o);
  std::sort(v.begin(), v.end(), [](const SOrt& a, const SOrt& b) { return a.x < b.x; });
  return v;
}
}  // namespace

TEST_F(RoofSystemTest, DesignLocations)
{
  New(2);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 0, 0, "");
  C1Dach& dach = Read();
  C1DrovikX& d = *m_drovik;
  ASSERT_GE(d.Init("", 1), 0);
  // chain 1: members of 1.0 and 1.5; chain 5: one member of 1.0
  d.SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
  d.SetKnot(2, 1.0, 0.0, 0.0, 4, nullptr);
  d.SetKnot(3, 2.5, 0.0, 0.0, 2, nullptr);
  d.SetKnot(4, 2.5, 0.0, -1.0, 4, nullptr);
  d.SetStab(1, 1, 2, 0, 0, 0);
  d.SetStab(2, 2, 3, 0, 0, 0);
  d.SetStab(41, 3, 4, 0, 0, 0);
  d.SetStabzug(1, 1, 2, 1, "S");
  d.SetStabzug(5, 41, 41, 5, "H");
  dach.SetzeBemessungsOrte();
  const std::vector<SOrt> o = Orte(d, 1);
  // member 1: ends and 1/6, 2/6, 3/6 (n = int(min(6, 4))); member 2: ends and five sixth points
  std::vector<double> expect = {0.001, 1.0 / 6, 2.0 / 6, 3.0 / 6, 0.999, 1.001};
  for (int i = 1; i <= 5; ++i)
    expect.push_back(1.0 + i * 1.5 / 6);
  expect.push_back(2.499);
  std::sort(expect.begin(), expect.end());
  ASSERT_EQ(o.size(), expect.size());
  for (size_t i = 0; i < o.size(); ++i)
    EXPECT_NEAR(o[i].x, expect[i], 1e-4) << i;
  EXPECT_TRUE(o.front().bAuflMitte);
  const std::vector<SOrt> h = Orte(d, 5);
  ASSERT_EQ(h.size(), 2u);  // only the member ends on chain 5
  EXPECT_NEAR(h[0].x, 0.001, 1e-4);
  EXPECT_NEAR(h[1].x, 0.999, 1e-4);
}

TEST_F(RoofSystemTest, PointLoadNearASupportLocation)
{
  New(2);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Lager(r1, 1, 0.0, 1, 1, "A");
  m_b->Lager(r1, 2, 4.0, 0, 0, "");
  C1Dach& dach = Read();
  C1DrovikX& d = *m_drovik;
  ASSERT_GE(d.Init("", 1), 0);
  d.SetKnot(1, 0.0, 0.0, 0.0, 1, nullptr);
  d.SetKnot(2, 4.0, 0.0, 0.0, 2, nullptr);
  d.SetStab(1, 1, 2, 0, 0, 0);
  d.SetStabzug(1, 1, 1, 1, "S");
  d.SetLastEinzel(1, 1, 3.985, 0.0, 0.0, 1.0, "FGS");
  dach.SetzeBemessungsOrte();
  bool left = false, right = false;
  for (const SOrt& o : Orte(d, 1)) {
    left |= o.bEinzelLastL && std::fabs(o.x - 3.975) < 1e-6;
    right |= o.bEinzelLastR != 0;
  }
  EXPECT_TRUE(left);    // 0.024 from the support location at 3.999
  EXPECT_FALSE(right);  // 3.995 lies within 0.02 of it
  EXPECT_TRUE(dach.IsAuflagerOrt(1, 3.98));
  EXPECT_FALSE(dach.IsAuflagerOrt(1, 3.975));
  // the dump writes one block per location, position first
  std::FILE* f = std::tmpfile();
  ASSERT_NE(f, nullptr);
  dach.DumpOrte(f);
  std::rewind(f);
  char line[128] = {};
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "--------------------------------\n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "x  =    0.00100 \n");
  ASSERT_NE(std::fgets(line, sizeof line, f), nullptr);
  EXPECT_STREQ(line, "iFeld         1 \n");
  std::fclose(f);
}

TEST_F(RoofSystemTest, SoundnessCheckOfAModelThatCannotBeBuilt)
{
  New(2);
  const int r1 = m_b->Bauteil(1, 4.0, 4.0, 45.0);
  for (int i = 0; i < 11; ++i)
    m_b->Lager(r1, i == 0 ? 1 : 3, 0.4 * i, 1, 0, "A");
  const int r2 = m_b->Bauteil(2, 4.0, 4.0, 45.0);
  m_b->Lager(r2, 1, 0.0, 1, 1, "B");
  C1Dach& d = Read();
  EXPECT_EQ(d.CalcPlausi(m_input.get()), 1);  // the calculation shows the message
}
