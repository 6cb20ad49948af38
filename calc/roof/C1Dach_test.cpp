// Tests of the roof model: construction, records, roof-type queries and position conversion.
#include "C1Dach.h"

#include "C1BemessungSCHolz.h"
#include "C1Exception.h"
#include "C1Exception_test_support.h"
#include "C1Ostrel.h"
#include "RoofInputBuilder.h"
#include "RoofTest.h"

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

namespace fs = std::filesystem;

namespace
{
// Checks the roof model as it stands straight after construction. A test describes a roof through
// the builder m_b, Read() turns that into m_input and a C1Dach, and the queries are then compared
// with hand-worked values. The static system is not built here, so a test that needs a value from
// that step writes it into m_input itself.
class C1DachTest : public RoofTest
{
protected:
  C1DachTest() : RoofTest("roofmodel") {}
  // Hides the base fixture's Read(). Whatever the document should hold must be added through m_b
  // before this call; later changes go straight into m_input.
  C1Dach& Read()
  {
    m_b->Querschnitte();
    ReadInput();
    return NewDach(nullptr, false);
  }
};
}  // namespace

TEST_F(C1DachTest, ConstructionSetsTheFixedNumbersAndLists)
{
  New(2);
  m_b->Bauteil(1, 4.0, 3.0, 30.0);
  C1Dach& d = Read();
  EXPECT_EQ(d.m_iLagerFest, 1);
  EXPECT_EQ(d.m_iLagerVertikal, 2);
  EXPECT_EQ(d.m_iLagerHorizontal, 3);
  EXPECT_EQ(d.m_iLagerFrei, 4);
  EXPECT_EQ(d.m_nFedern, 0);
  EXPECT_EQ(d.m_iGelenk, 5);
  EXPECT_EQ(d.m_iGelenkOhneN, 6);
  EXPECT_EQ(d.m_iDurchlauf, 7);
  EXPECT_EQ(d.m_iGelenkOhneQ, 8);
  EXPECT_EQ(d.m_nBauteile, 7);
  // Each component owns a block of ten numbers for its nodes and members: index 0 starts at 1,
  // index 2 at 21, index 6 at 61.
  for (int k = 0; k < 7; ++k)
    EXPECT_EQ(d.m_iErsteNummer[k], 1 + 10 * k);
  ASSERT_EQ(d.m_EinwGruppe.GetSize(), 50);
  // -1 means that an action belongs to no group; the groups are filled in when the model is built.
  for (int i = 0; i < 50; ++i)
    EXPECT_EQ(d.m_EinwGruppe[i], -1);
  ASSERT_EQ(d.m_QuerZusVonQuer.size(), 1000u);
  for (int v : d.m_QuerZusVonQuer)
    EXPECT_EQ(v, -1);
  ASSERT_EQ(d.m_VerbMittel.size(), 10u);
  EXPECT_EQ(d.m_VerbMittel[9].n, 0);
  EXPECT_EQ(d.m_VerbMittel[9].d[10][20], 0.0);
  EXPECT_EQ(d.m_WindZonen.size(), 360u);
  EXPECT_EQ(d.m_bFlag, 0);
  EXPECT_EQ(d.m_Lasten.GetSize(), 0);
  // outside developer mode the kernel database lies in the temporary folder
  EXPECT_FALSE(d.m_sDatenbank.IsEmpty());
  // Only the end of the name is compared, because the folder in front of it depends on the
  // machine.
  EXPECT_TRUE(std::string(d.m_sDatenbank).ends_with(std::string(m_ostrel->m_sFileF)));
}

// Every timber standard of the input gets the design object of its code; SIA 265 (code 23)
// gets the SIA 265 design with the input's timber material.
TEST_F(C1DachTest, DesignObjectOfTheStandard)
{
  New(2);
  m_b->Bauteil(1, 4.0, 3.0, 30.0);
  C1Dach& d = Read();
  // The standard is changed in the input after the roof exists, so CreateBemessung() has to read
  // it at the call. Code 23 must stay last: the checks after the loop look at the object left by
  // the final pass.
  for (int code : {3, 9, 6, 23}) {
    m_input->m_iBemetyp = code;
    m_input->m_MateEC5.Name = "C24";
    d.CreateBemessung();
    ASSERT_NE(d.m_pBemessung, nullptr) << code;
    EXPECT_EQ(d.m_pBemessung->Bemetyp, code);
  }
  // The cast proves the class itself, which a matching Bemetyp number alone would not; any other
  // design class gives null.
  auto* sc = dynamic_cast<C1BemessungSCHolz*>(d.m_pBemessung);
  ASSERT_NE(sc, nullptr);
  EXPECT_EQ(sc->m_Mate.Name, "C24");
  EXPECT_EQ(sc->GetOstrel(), m_ostrel.get());
}

TEST_F(C1DachTest, DeveloperModeLeavesTheDatabaseNameEmpty)
{
  New(2);
  m_b->Bauteil(1, 4.0, 3.0, 30.0);
  Read();
  ::setenv("OSTRELUSER", "developer", 1);
  // The variable is set only around this constructor, after Read() has made its own roof, and is
  // removed at once so that later tests in the same process run in normal mode.
  C1Dach d(m_ostrel.get(), nullptr, nullptr);
  ::unsetenv("OSTRELUSER");
  EXPECT_TRUE(d.m_sDatenbank.IsEmpty());
}

TEST_F(C1DachTest, DestructorKeepsAForeignDatabaseFileAway)
{
  New(2);
  m_b->Bauteil(1, 4.0, 3.0, 30.0);
  Read();
  const std::string target = std::string(m_ostrel->m_sFileF) + ".sdb";
  {
    // The inner block ends this roof's life while both files exist, so its destructor runs before
    // the target is read. Both files are closed by then, which puts their contents on disk.
    C1Dach d(m_ostrel.get(), nullptr, nullptr);
    // a stranger's file under the temporary database name
    std::FILE* f = std::fopen((std::string(d.m_sDatenbank) + ".sdb").c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("fremd", f);
    std::fclose(f);
    f = std::fopen(target.c_str(), "w");
    ASSERT_NE(f, nullptr);
    std::fputs("eigen", f);
    std::fclose(f);
  }
  std::FILE* f = std::fopen(target.c_str(), "r");
  ASSERT_NE(f, nullptr);
  char buf[16] = {};
  ASSERT_NE(std::fgets(buf, sizeof(buf), f), nullptr);
  std::fclose(f);
  // "fremd" here would mean that the destructor had put the stranger's file in place of the
  // existing one.
  EXPECT_STREQ(buf, "eigen");
  // The name comes from m_dach because d is gone; a file that no longer exists is no error for
  // fs::remove.
  fs::remove(std::string(m_dach->m_sDatenbank) + ".sdb");
}

TEST_F(C1DachTest, RoofTypeQueries)
{
  struct Row { int dachtyp; bool einzel, pfette, sparren, kehl, grat, kehls; };
  const Row rows[] = {{0, true, false, false, false, false, false},
                      {1, false, true, false, false, false, false},
                      {2, false, false, true, false, false, false},
                      {3, false, false, false, true, false, false},
                      {4, false, false, false, true, false, false},
                      {5, false, false, false, false, true, false},
                      {6, false, false, false, false, false, true}};
  New(2);
  m_b->Bauteil(1, 4.0, 3.0, 30.0);
  C1Dach& d = Read();
  for (const Row& r : rows) {
    SCOPED_TRACE(r.dachtyp);
    // One roof serves all rows, since the queries follow the input's current type. Document code
    // 2, for example, is stored as 3 and must satisfy IsSparrendach() alone.
    m_input->m_iDachtyp = r.dachtyp + 1;  // the reader's type: document code + 1
    EXPECT_EQ(d.GetDachtyp(), r.dachtyp + 1);
    EXPECT_EQ(d.IsEinzelsparren(), r.einzel);
    EXPECT_EQ(d.IsPfettendach(), r.pfette);
    EXPECT_EQ(d.IsSparrendach(), r.sparren);
    EXPECT_EQ(d.IsKehlbalkendach(), r.kehl);
    EXPECT_EQ(d.IsGratsparren(), r.grat);
    EXPECT_EQ(d.IsKehlsparren(), r.kehls);
    EXPECT_EQ(d.IsGratOderKehlsparren(), r.grat || r.kehls);
  }
}

TEST_F(C1DachTest, ComponentsPresent)
{
  New(3);
  m_b->Bauteil(1, 4.0, 4.0, 45.0);
  m_b->Bauteil(2, 4.0, 4.0, 45.0);
  m_b->Bauteil(3, 3.0, 1.5, 0.0);
  C1Dach& d = Read();
  EXPECT_TRUE(d.IsBauteilVorhanden(1));
  EXPECT_TRUE(d.IsBauteilVorhanden(2));
  EXPECT_TRUE(d.IsBauteilVorhanden(3));
  // Component 4 is a valid number without a component, while 0 and 8 lie just outside 1 to 7; all
  // three answer false instead of throwing.
  EXPECT_FALSE(d.IsBauteilVorhanden(4));
  EXPECT_FALSE(d.IsBauteilVorhanden(0));
  EXPECT_FALSE(d.IsBauteilVorhanden(8));
  // an index outside the input's component array is the collection's error
  EXPECT_THROWS_FRAMEWORK(d.FindAuflager(9, 1), CInvalidArgException);
}

TEST_F(C1DachTest, TransformXOnARafter)
{
  New(2);
  // cos 30° = √3/2 exactly: the pitch is turned into radians with π itself
  const double c30 = std::sqrt(3.0) / 2.0;
  const int b1 = m_b->Bauteil(1, 4.0, 4.0 / std::sqrt(3.0), 30.0, 0.5);
  m_b->Lager(b1, 1, 0.0, 1, 1, "A");
  m_b->Lager(b1, 2, 4.0, 1, 0, "B");
  C1Dach& d = Read();
  // the position along the member of support index 1 as the static system writes it
  auto& a = m_input->m_Bauteile[1].Auflager;
  // Only the two supports read from the input are in the list, so the foot has index 0. Its
  // distance from the rafter's lower end is the overhang along the slope, 0.5 / 0.8660 = 0.5774.
  a[0].d1 = 0.5 / c30;
  struct Row { int k, b; double x; int c; double expect; };
  // With c = 1 a horizontal position becomes a length along the member, with c = 2 the reverse: x
  // = 2.0 gives (0.5 + 2.0) / cos 30° = 2.8868. The special positions -1000 and -2000 stand for
  // the foot at 0.0 and the upper end at 4.0. Component 3, not described in this input, returns x
  // unchanged.
  const Row rows[] = {{1, 0, 2.0, 1, 2.5 / c30},
                      {1, 0, 2.5 / c30, 2, 2.0},
                      {1, 0, -2000.0, 1, 4.5 / c30},
                      {1, 0, -2000.0, 2, 4.0},
                      {1, -1, -1000.0, 2, 0.0},
                      {3, 0, 1.7, 1, 1.7}};
  for (const Row& r : rows) {
    SCOPED_TRACE(r.x);
    EXPECT_NEAR(d.TransformX(r.k, r.b, r.x, r.c), r.expect, 1e-12);
  }
  EXPECT_EQ(Thrown([&] { d.TransformX(8, 0, 1.0, 1); }),
            "C1Dach::TransformX; Parameter iBauteil ungültig");
  EXPECT_EQ(Thrown([&] { d.TransformX(0, 0, 1.0, 1); }),
            "C1Dach::TransformX; Parameter iBauteil ungültig");
}

TEST(C1DachRecords, SupportCopyAndStableSort)
{
  C1Dach::AuflagerDef a;
  EXPECT_TRUE(a.desc.IsEmpty());
  EXPECT_EQ(a.iKnoten + a.art + a.i1 + a.i2 + a.ausb, 0);
  EXPECT_FALSE(a.vertikal || a.horizontal);
  a.desc = "A";
  a.artDesc = "Fußlager";
  a.iKnoten = 2;
  a.art = 1;
  a.x = 0.5;
  a.d1 = 1.0;
  a.d2 = 2.0;
  a.d3 = 3.0;
  a.vertikal = a.horizontal = true;
  a.i1 = 1;
  a.i2 = 4;
  a.d4 = 0.7;
  a.feder_cv = 1.2;
  a.feder_ch = 1.3;
  a.ausb = 5;
  const C1Dach::AuflagerDef b = a;
  EXPECT_EQ(b.desc, "A");
  EXPECT_EQ(b.artDesc, "Fußlager");
  // 2 + 1 + 1 + 4 + 5 = 13; none of the five is zero, so a field left out of the copy would lower
  // the sum.
  EXPECT_EQ(b.iKnoten + b.art + b.i1 + b.i2 + b.ausb, 13);
  const double v[] = {b.x, b.d1, b.d2, b.d3, b.d4, b.feder_cv, b.feder_ch};
  const double w[] = {0.5, 1.0, 2.0, 3.0, 0.7, 1.2, 1.3};
  for (int i = 0; i < 7; ++i)
    EXPECT_EQ(v[i], w[i]);

  CArray<C1Dach::AuflagerDef, const C1Dach::AuflagerDef&> list;
  const double xs[] = {4.0, 2.0, 0.0, 2.0, -0.5};
  for (int i = 0; i < 5; ++i) {
    C1Dach::AuflagerDef s;
    s.x = xs[i];
    // The insertion index travels along as a tag, so the two entries at 2.0, tagged 1 and 3, can
    // be told apart after sorting.
    s.ausb = i;
    list.Add(s);
  }
  C1Dach::SortAuflager(list);
  const double sorted[] = {-0.5, 0.0, 2.0, 2.0, 4.0};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(list[i].x, sorted[i]);
  EXPECT_EQ(list[2].ausb, 1);  // equal positions keep their order
  EXPECT_EQ(list[3].ausb, 3);

  C1Dach::LastDef l;
  EXPECT_EQ(l.iBauteil + l.iEinw + l.iArt, 0);
  EXPECT_EQ(l.xa + l.l + l.qa + l.qe + l.P1 + l.P2 + l.P3, 0.0);
  C1Dach::EipuLagerDef e;
  EXPECT_EQ(e.dVertA + e.dVertB + e.dHoriA + e.dHoriB, 0.0);
  EXPECT_EQ(e.pAuflager, nullptr);
}
