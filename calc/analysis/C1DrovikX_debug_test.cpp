#include "C1DrovikX.h"
#include "C1DrovikX_test_support.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace
{
std::string Printed(const std::function<void(FILE*)>& print)
{
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  print(f);
  std::fclose(f);
  std::string s(buf, len);
  std::free(buf);
  return s;
}

std::vector<std::string> Lines(const std::string& s)
{
  std::vector<std::string> v;
  std::istringstream in(s);
  for (std::string l; std::getline(in, l);)
    v.push_back(l);
  return v;
}

// index of the first line beginning with prefix at or after from, -1 when none
int Find(const std::vector<std::string>& v, const std::string& prefix, int from = 0)
{
  for (int i = from; i < static_cast<int>(v.size()); ++i)
    if (v[i].compare(0, prefix.size(), prefix) == 0)
      return i;
  return -1;
}

// A single span of 9 m made of nine members of 1 m (nodes 1..10, node 1 pinned, node 10 on a
// roller) as chain iChain; action 1, G, −1 kN/m along z over the whole chain. By the beam
// table, at a position x: Qz = ±(4.5 − x), My = −x (9 − x) / 2 (a load against +z gives
// negative moments in this sign convention).
class DumpTest : public DrovikTest
{
protected:
  void Build(int iChain, bool bLeereEinwirkung = false)
  {
    NewAnalysis();
    C1Quer q = Section("Balken", 200.0, 6667.0, 1667.0);
    SupportTypes();
    for (int k = 1; k <= 10; ++k)
      a->SetKnot(k, k - 1.0, 0.0, 0.0, k == 1 ? 1 : k == 10 ? 2 : 0, nullptr);
    for (int s = 1; s <= 9; ++s)
      a->SetStab(s, s, s + 1, 0, 0, 1);
    a->SetStabzug(iChain, 1, 9, 0, "Balken");
    if (iChain > 0)
      a->SetQuerStabzug(iChain, 1, &q);
    a->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false);
    a->SetLastStrecke(1, iChain, 0.0, -2000.0, -1.0, -1.0, "SGZ");
    if (bLeereEinwirkung)
      a->SetEinwirkung(2, 'S', 8, 3, "Schnee", 0, false, false);
    ASSERT_EQ(a->CalcSystem(0), 1);
  }
  std::string Listing(const char* title = "Titel")
  {
    return Printed([&](FILE* f) { EXPECT_EQ(a->Dump(f, title), 1); });
  }
};

// the points "i=.. x = .. Z = .." of the line dump headed by label
std::vector<std::pair<double, double>> Punkte(const std::vector<std::string>& v,
                                              const std::string& label)
{
  std::vector<std::pair<double, double>> p;
  int i = Find(v, label + ",");
  if (i < 0)
    return p;
  for (i += 3; i < static_cast<int>(v.size()) && v[i].compare(0, 2, "i=") == 0; ++i) {
    int n = 0;
    double x = 0, z = 0;
    if (std::sscanf(v[i].c_str(), "i=%d x =%lf Z =%lf", &n, &x, &z) == 3)
      p.emplace_back(x, z);
  }
  return p;
}
}  // namespace

TEST(DumpRecords, StateLineInItsOwnOrder)
{
  SZustand z;
  z.My = 1.5;
  z.Qz = -2.25;
  z.Mz = 3.0;
  z.Qy = 4.0;
  z.N = -5.126;
  z.Mx = 6.0;
  z.KombNr = 7;
  z.KombStr = "110";
  z.bBrand = true;
  EXPECT_EQ(Printed([&](FILE* f) { z.Dump(f, "ZustandT   "); }),
            "ZustandT   :  N =     -5.13  Qy =      4.00  Qz=     -2.25  Mx =      6.00  My=      "
            "1.50  Mz=      3.00  KombNr=  7   KombStr=                 110   bBrand=1 \n");
  // a pattern of 25 load cases prints its first 20
  z.KombStr = "1010101010101010101011111";
  z.bBrand = false;
  const std::string s = Printed([&](FILE* f) { z.Dump(f, "x"); });
  EXPECT_NE(s.find("KombStr=10101010101010101010   bBrand=0 \n"), std::string::npos) << s;
  z.Dump(nullptr, "x");  // no stream: nothing to do
}

TEST(DumpRecords, UtilisationLineAndTheGluedLaminatedLine)
{
  SAusnutzung u;
  u.kMod = 0.9;
  u.Gx = 1.234;
  u.Tau = 0.1;
  u.Gv = 0.2;
  u.Ausn = 0.75;
  u.AusnGx = 0.5;
  u.AusnTau = 0.25;
  u.AusnGv = 0.125;
  u.AusnStabi = 0.6;
  u.AusnF = 0.3;
  u.infolgeA = 2;
  u.QuerNr = 1;
  u.Name = "Sparren 8/20";
  u.Zustand.My = -9.79;
  u.Zustand.Mz = 0.5;
  u.Zustand.N = 10.0;
  u.Zustand.Qz = 4.5;
  u.Zustand.Qy = -1.0;
  const std::string one =
      "Span1: kMod=0.90  Gx  =   1.23  Tau =   0.10   Gv  =   0.20   Ausn = 0.75  AusnGx= 0.50  "
      "AusnTau= 0.25  AusnGv= 0.12  AusnStabi= 0.60  AusnF= 0.30  infolgeA=2  QuerNr= 1  Name=    "
      "    Sparren 8/20,  My=   -9.79  Mz=    0.50  N=   10.00  Qz=    4.50  Qy=   -1.00 \n";
  EXPECT_EQ(Printed([&](FILE* f) { u.Dump(f, "Span1"); }), one);
  // values at 0.0001 or below, or negative, are no glued-laminated result
  u.BSH[1] = 0.0001;
  u.BSH[3] = -0.5;
  u.BSH[4] = -1.0;
  u.BSH[0] = 5.0;  // not one of the four
  EXPECT_EQ(Printed([&](FILE* f) { u.Dump(f, "Span1"); }), one);
  u.BSH[3] = 0.25;  // AngRand
  EXPECT_EQ(Printed([&](FILE* f) { u.Dump(f, "Span1"); }),
            one + "BSH_Ausn: VerH=0.000, AngRand=0.250, First_Gl=-1.000, First_Gt=0.000 \n");
  u.Dump(nullptr, "Span1");
}

TEST_F(DumpTest, NoStreamWritesNothing)
{
  Build(1);
  EXPECT_EQ(a->Dump(nullptr, "Titel"), 0);
}

TEST_F(DumpTest, LocationBlockOfAChain)
{
  Build(1);
  ASSERT_EQ(a->SetOrtX(1, 4.5, 0), 1);
  SOrt o;
  ASSERT_EQ(a->GetOrt(1, 4.5, o), 1);
  SOrtErgebnis& r = o.Ergebnis;
  r.xgl = 4.5;
  r.Feldy = 1;
  r.Feldz = 2;
  r.sky = 9.0;
  r.skz = 1.0;
  for (int i = 0; i < 5; ++i) {
    r.zulfy[i] = 0.01 * (i + 1);
    r.zulfz[i] = 0.001 * (i + 1);
  }
  r.Iy = 6667.4;
  r.Iz = 1667.0;
  r.ZustandE.My = -10.126;
  r.ZustandGZG.My = 99.0;  // not listed
  r.Bewe.Aso = 1.5;
  r.Bewe.AsT = 0.25;
  r.Bewe.ZustandB.My = -10.13;
  r.Bewe.ZustandQz.Qz = 4.5;
  r.Bewe.ZustandQy.Qy = -0.5;
  r.Bewe.ZustandQy.Qz = 77.0;  // only Qy of the shear-y state is listed
  r.Span2.Ausn = 0.5;
  r.VerformungMax.dz = -0.012345;
  r.Verformung[4].Ausn = 0.75;
  ASSERT_EQ(a->SetOrt(1, o), 1);

  const std::vector<std::string> v = Lines(Listing());
  ASSERT_GE(v.size(), 3u);
  EXPECT_EQ(v[0], "");
  EXPECT_EQ(v[1], "Titel ");
  EXPECT_EQ(v[2], "Stabzug 1 ");
  EXPECT_EQ(v[3], std::string(83, '-') + " ");
  EXPECT_EQ(v[4],
            "Stabzug=1  xgl. =   4.50000  Feldy =1   Feldz =2  sky =    9.00  skz=    1.00  "
            "zul.fy0=0.010000  zul.fz0=0.001000  zul.fy1=0.020000  zul.fz1=0.002000 "
            "zul.fy2=0.030000  zul.fz2=0.003000  Iy=      6667  Iz=      1667 ");
  EXPECT_EQ(v[5], "CalcSpann =0  CalcSpannP =1  CalcKnick =1   CalcKipp =1  CalcVerform =1  "
                  "CalcBT =1  CalcNetto =0 ");
  const char* labels[] = {"ZustandT   :", "ZustandA   :", "ZustandE   :", "ZustandEMax:",
                          "ZustandEMin:"};
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(v[6 + i].compare(0, 12, labels[i]), 0) << v[6 + i];
  EXPECT_NE(v[8].find("My=    -10.13"), std::string::npos) << v[8];
  EXPECT_EQ(v[11], "Bewe : Aso =    1.50  Asu =    0.00   Asl =    0.00    Asr  =    0.00   "
                   "aswz =    0.00  aswy=    0.00  AsT=    0.25  My=  -10.13  Mz=    0.00  N=    "
                   "0.00  Qz=    4.50  Qy=   -0.50  ");
  EXPECT_EQ(v[12].compare(0, 6, "Span1:"), 0);
  EXPECT_NE(v[13].find("Ausn = 0.50"), std::string::npos) << v[13];
  EXPECT_EQ(v[14].compare(0, 6, "Span3:"), 0);
  EXPECT_EQ(v[15], "VerformungMax [m]:  dx =  0.000000  dy =  0.000000  dz= -0.012345  Ausn= 0.00 ");
  EXPECT_EQ(v[16].compare(0, 18, "VerformungMin [m]:"), 0);
  for (int i = 0; i < 5; ++i)
    EXPECT_EQ(v[17 + i].compare(0, 18, "Verformung i  [m]:"), 0) << v[17 + i];
  EXPECT_NE(v[21].find("Ausn= 0.75"), std::string::npos);
  EXPECT_EQ(v[22], "");  // end of the chain
  // then the chain's one section
  EXPECT_EQ(v[23], "");
  EXPECT_EQ(v[24], "C1Quer");
  EXPECT_EQ(Find(v, "Name=Balken"), 26);
}

TEST_F(DumpTest, EveryLocationOfAChainAndTheCallersWalkKept)
{
  Build(1);
  for (double x : {8.0, 1.0, 4.5}) {
    a->SetOrtX(1, x, 0);
    SOrt o;
    ASSERT_EQ(a->GetOrt(1, x, o), 1);
    o.Ergebnis.xgl = x;  // the block prints the result's own position
    a->SetOrt(1, o);
  }
  SOrt o;
  ASSERT_EQ(a->GetOrt(1, "Begin", o), 1);
  ASSERT_EQ(a->GetOrt(1, "Next", o), 1);
  EXPECT_DOUBLE_EQ(o.x, 4.5);
  const std::vector<std::string> v = Lines(Listing());
  // the three blocks in ascending order of position
  std::vector<std::string> xgl;
  for (int i = Find(v, "Stabzug="); i >= 0; i = Find(v, "Stabzug=", i + 1))
    xgl.push_back(v[i].substr(0, 27));
  const std::vector<std::string> soll = {"Stabzug=1  xgl. =   1.00000", "Stabzug=1  xgl. =   4.50000",
                                         "Stabzug=1  xgl. =   8.00000"};
  EXPECT_EQ(xgl, soll);
  // the caller's walk goes on from where it stood
  ASSERT_EQ(a->GetOrt(1, "Next", o), 1);
  EXPECT_DOUBLE_EQ(o.x, 8.0);
}

TEST_F(DumpTest, ChainWithoutLocations)
{
  Build(1);
  const std::string s = Listing("");
  // no title line for an empty title
  EXPECT_EQ(s.compare(0, 14, "\nStabzug 1 \n\n\n"), 0) << s.substr(0, 40);
}

TEST_F(DumpTest, ModelWithoutChainsListsOnlyTheInternalForces)
{
  Build(0);
  const std::string s = Listing();
  const std::string kopf = std::string("\nTitel \n\n------------------------------\n") +
                           "Schnittgr\xF6\xDF" "en einwirkungsweise\n" +
                           "------------------------------\n";
  EXPECT_EQ(s.compare(0, kopf.size(), kopf), 0) << s.substr(0, 120);
  EXPECT_EQ(s.find("Stabzug"), std::string::npos);
  EXPECT_EQ(s.find("C1Quer"), std::string::npos);
}

TEST_F(DumpTest, InternalForceLinesOfAnActionOverAllNineMembers)
{
  Build(1);
  const std::vector<std::string> v = Lines(Listing());
  // nine members of 1 m, six points each: 54 points, beyond a fresh line's 50
  const auto qz = Punkte(v, "Einw. 1: Qz"), my = Punkte(v, "Einw. 1: My"),
             mz = Punkte(v, "Einw. 1: Mz");
  ASSERT_EQ(qz.size(), 54u);
  ASSERT_EQ(my.size(), 54u);
  ASSERT_EQ(mz.size(), 54u);
  for (int m = 0; m < 9; ++m)
    for (int j = 0; j <= 5; ++j) {
      const int i = 6 * m + j;
      const double x = m + 0.2 * j;
      EXPECT_NEAR(my[i].first, x, 1e-9) << i;
      // by hand: My = −x (9 − x) / 2, |Qz| = |4.5 − x|; the kernel's member results agree to
      // about 5e-4
      EXPECT_NEAR(my[i].second, -x * (9.0 - x) / 2.0, 1e-3) << i;
      EXPECT_NEAR(std::fabs(qz[i].second), std::fabs(4.5 - x), 1e-3) << i;
      EXPECT_NEAR(mz[i].second, 0.0, 1e-9) << i;
    }
  // a member's end and the next member's start give two points at one position
  EXPECT_DOUBLE_EQ(my[5].first, my[6].first);
}

TEST_F(DumpTest, ActionWithoutLoadCasesGivesZeroLines)
{
  Build(1, true);
  SEinwirkung e;
  a->m_Komb.GetEinwirkung(2, e);
  ASSERT_EQ(e.AnzLf, 0);
  ASSERT_GE(a->m_Komb.mEinwAnz, 2);
  const std::vector<std::string> v = Lines(Listing());
  const auto my = Punkte(v, "Einw. 2: My");
  ASSERT_EQ(my.size(), 54u);
  for (const auto& p : my)
    EXPECT_EQ(p.second, 0.0);
}

TEST_F(DumpTest, ChainNumberBeyondTheLastIsRefusedAfterItsHeading)
{
  Build(1);
  a->m_nMaxStabzug = 10;  // the setters never let it get there
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  try {
    a->Dump(f, "Titel");
    ADD_FAILURE() << "no refusal";
  } catch (const C1Exception& e) {
    EXPECT_STREQ(e.m_sText, "C1DrovikX::GetAnzOrt, unzul. Parameter iStabzug");
  }
  std::fclose(f);
  const std::string s(buf, len);
  std::free(buf);
  const std::string ende = "Stabzug 10 \n";
  ASSERT_GE(s.size(), ende.size());
  EXPECT_EQ(s.substr(s.size() - ende.size()), ende);
}
