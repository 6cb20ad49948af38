// Connection materials: lists by norm and annex, boards, kind codes, kmod after EN 1995-1-1
// Table 3.1 and DIN 1052:2008 Tabelle F.1, gamma_M after EN 1995-1-1 Table 2.3 and the norms.
#include "CConnectionBase.h"

#include "timber_test_support.h"

#include <winapi_layer.h>

#include <gtest/gtest.h>

#include "framework_throw_test.h"

#include "ostrel_test_support.h"

#include <string>
#include <vector>

namespace {

std::vector<std::string> Names(const CStringArray& a)
{
  std::vector<std::string> out;
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    out.push_back(std::string(a[i]));
  return out;
}

bool Contains(const CStringArray& a, const char* s)
{
  for (INT_PTR i = 0; i < a.GetSize(); ++i)
    if (a[i] == s)
      return true;
  return false;
}

using ConnectionMaterials = TimberMaterials;

// kmod rows for load-duration classes 0 (permanent) to 4 (instantaneous), then 5, the mean of
// classes 3 and 4 (short/very short with wind).
struct KmodCase
{
  int norm, nad;
  const char* material;
  int service;          // index of the service class
  double kmod[6];
};

TEST_F(ConnectionMaterials, KmodEurocode)
{
  const KmodCase cases[] = {
      // EN 1995-1-1 Table 3.1, solid and glued laminated timber, service classes 1 and 2 alike.
      {2, 0, "C24", 0, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}},
      {2, 0, "GL24h", 1, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}},
      {2, 0, "C24", 2, {0.50, 0.55, 0.65, 0.70, 0.90, 0.80}},
      {2, 1, "C24", 2, {0.50, 0.55, 0.65, 0.70, 0.90, 0.80}},
      {2, 0, "Kerto-S", 0, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}},
      // OSB/3 (EN 300): service classes 1 and 2; OSB/2 only in service class 1.
      {2, 0, "OSB/3 EN 300", 0, {0.40, 0.50, 0.70, 0.90, 1.10, 1.00}},
      {2, 0, "OSB/3 EN 300", 1, {0.30, 0.40, 0.55, 0.70, 0.90, 0.80}},
      {2, 0, "OSB/3 EN 300", 2, {0, 0, 0, 0, 0, 0}},
      {2, 0, "OSB/2 EN 300", 0, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},
      {2, 0, "OSB/2 EN 300", 1, {0, 0, 0, 0, 0, 0}},
      // Particle board P5 (EN 312).
      {2, 0, "Spanplatte P5 EN 312", 0, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},
      {2, 0, "Spanplatte P5 EN 312", 1, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70}},
      // Gypsum board only under the German annex; without it the kind rule gives 1.0.
      {2, 1, "Gipskarton-Bauplatte GKB", 1, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70}},
      {2, 0, "Gipskarton-Bauplatte GKB", 1, {1, 1, 1, 1, 1, 1}},
      // Gypsum fibre: service class 3 as service class 2; MH boards.
      {2, 0, "Gipsfaser XF", 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70}},
      {2, 0, "Faserplatte MH", 1, {0, 0, 0, 0.45, 0.80, 0.625}},
      // Italian annex: nothing above 1.0.
      {2, 5, "C24", 0, {0.60, 0.70, 0.80, 0.90, 1.00, 1.00}},
      // Not found, and LVL: 1.0.
      {2, 0, "kein Material", 0, {1, 1, 1, 1, 1, 1}},
      {2, 0, "Furnierschichtholz LVL", 0, {1, 1, 1, 1, 1, 1}},
  };
  for (const KmodCase& t : cases)
  {
    CConnectionBase c;
    c.SetNorm(t.norm, t.nad);
    c.m_nFeuchte = t.service;
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(c.GetKmod(k, t.material, FALSE), t.kmod[k], 1e-12)
          << t.material << " NAD " << t.nad << " NK" << t.service + 1 << " class " << k;
    EXPECT_EQ(c.GetKmod(6, t.material, FALSE), 1.0);
  }
}

TEST_F(ConnectionMaterials, KmodDin1052)
{
  const KmodCase cases[] = {
      // DIN 1052:2008, Tabelle F.1; class 5 the mean of classes 3 and 4.
      {1, 0, "C24", 0, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}},
      {1, 0, "GL28h", 1, {0.60, 0.70, 0.80, 0.90, 1.10, 1.00}},
      {1, 0, "C24", 2, {0.50, 0.55, 0.65, 0.70, 0.90, 0.80}},
      {1, 0, "OSB/3 EN 300", 1, {0.30, 0.40, 0.55, 0.70, 0.90, 0.80}},
      {1, 0, "Gipskarton-Bauplatte GKB", 0, {0.20, 0.40, 0.60, 0.80, 1.10, 0.95}},
      {1, 0, "Gipskarton-Bauplatte GKB", 2, {0, 0, 0, 0, 0, 0}},
      {1, 0, "Spanplatte P5 EN 312", 1, {0.20, 0.30, 0.45, 0.60, 0.80, 0.70}},
      // Fibre boards by name: MBH.LA2 as gypsum board, HB.LA2 as particle board.
      {1, 0, "Faserplatte MBH.LA2", 1, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70}},
      {1, 0, "Faserplatte HB.LA2", 0, {0.30, 0.45, 0.65, 0.85, 1.10, 0.975}},
      {1, 0, "Gipsfaserplatte (Zulassung)", 2, {0.15, 0.30, 0.45, 0.60, 0.80, 0.70}},
  };
  for (const KmodCase& t : cases)
  {
    CConnectionBase c;
    c.SetNorm(t.norm, t.nad);
    c.m_nFeuchte = t.service;
    for (int k = 0; k < 6; ++k)
      EXPECT_NEAR(c.GetKmod(k, t.material, FALSE), t.kmod[k], 1e-12)
          << t.material << " NK" << t.service + 1 << " class " << k;
  }
}

TEST_F(ConnectionMaterials, KmodDin1988AndSia)
{
  CConnectionBase c;
  c.SetNorm(0, 0);
  c.m_nFeuchte = 1;   // "allseitig bewittert (kein Gerüst)"
  EXPECT_NEAR(c.GetKmod(13, "NH S10", FALSE), 1.25 * 5.0 / 6.0, 1e-15);
  EXPECT_EQ(c.GetKmod(13, "LH mG C", FALSE), 1.25);
  c.m_nFeuchte = 0;
  EXPECT_EQ(c.GetKmod(12, "NH S10", FALSE), 1.5);
  EXPECT_EQ(c.GetKmod(12, "NH S10", TRUE), 1.25);
  EXPECT_EQ(c.GetKmod(11, "NH S10", FALSE), 2.0);
  EXPECT_EQ(c.GetKmod(0, "NH S10", FALSE), 1.0);
  c.m_nFeuchte = 3;   // "dauernd im Wasser stehend"
  EXPECT_NEAR(c.GetKmod(10, "NH S10", FALSE), 2.0 * 2.0 / 3.0, 1e-15);
  c.m_nFeuchte = 7;
  EXPECT_THROWS_FRAMEWORK(c.GetKmod(0, "NH S10", FALSE), CInvalidArgException);

  CConnectionBase s;
  s.SetNorm(3, 0);
  const double expected[3][2] = {{0.6, 1.4}, {0.8, 1.12}, {0.6, 0.84}};
  for (int fk = 0; fk < 3; ++fk)
  {
    s.m_nFeuchte = fk;
    EXPECT_EQ(s.GetKmod(0, "C24", FALSE), expected[fk][0]);
    EXPECT_EQ(s.GetKmod(1, "GL24h", FALSE), expected[fk][1]);
    EXPECT_EQ(s.GetKmod(2, "C24", FALSE), 1.0);
  }
}

TEST_F(ConnectionMaterials, GammaM)
{
  struct Case
  {
    int norm, nad;
    const char* material;
    double gamma;
  } cases[] = {
      // EN 1995-1-1 Table 2.3: solid timber 1.3, glued laminated timber 1.25, OSB 1.2; the
      // German annex 1.3 for all.
      {2, 0, "C24", 1.3},
      {2, 0, "GL24h", 1.25},
      {2, 0, "OSB/3 EN 300", 1.2},
      {2, 1, "GL24h", 1.3},
      {2, 1, "OSB/3 EN 300", 1.3},
      // Steel: the material's gamma_m (EN 1993-1-1 6.1: gamma_M1 = 1.0; German annex 1.1).
      {2, 0, "S235", 1.0},
      {2, 1, "S355", 1.1},
      // DIN 1052:2008 Tabelle 1: 1.3; DIN 18800-1: 1.1.
      {1, 0, "C24", 1.3},
      {1, 0, "S235", 1.1},
      {1, 0, "nichts", 1.3},
      // SIA 265: 1.7 solid timber, 1.5 glued laminated timber.
      {3, 0, "C24", 1.7},
      {3, 0, "GL24h", 1.5},
      // Italian annex.
      {2, 5, "GL24h", 1.45},
      {2, 5, "OSB/3 EN 300", 1.4},
      {2, 5, "C24", 1.5},
      {2, 5, "nichts", 1.5},
      {0, 0, "NH S10", 1.0},
  };
  for (const Case& t : cases)
  {
    CConnectionBase c;
    c.SetNorm(t.norm, t.nad);
    EXPECT_NEAR(c.GetGammaM(t.material), t.gamma, 1e-12) << t.material << " " << t.norm << "/" << t.nad;
  }

  // kmod / gamma_M: C24, service class 1, medium term: 0.8 / 1.3.
  CConnectionBase c;
  c.SetNorm(2, 0);
  EXPECT_NEAR(c.GetKmodOverGammaM(2, "C24", FALSE), 0.8 / 1.3, 1e-12);
  EXPECT_EQ(c.GetKmodOverGammaM(2, "C24", TRUE), 0.8);
}

TEST_F(ConnectionMaterials, TimberLists)
{
  CConnectionBase c;
  CStringArray a;
  c.SetNorm(2, 0);
  const int nAll = c.ListTimberMaterials(a, "");
  EXPECT_TRUE(Contains(a, "C24"));
  EXPECT_TRUE(Contains(a, "Kerto-S"));
  EXPECT_FALSE(Contains(a, "C24 nur GB"));   // annex 2 only
  c.SetNorm(2, 2);
  EXPECT_EQ(c.ListTimberMaterials(a, ""), nAll + 1);
  EXPECT_TRUE(Contains(a, "C24 nur GB"));

  c.SetNorm(2, 0);
  c.ListTimberMaterials(a, "H3");
  EXPECT_EQ(a.GetSize(), 14);   // GL20h to GL32h and GL20c to GL32c
  EXPECT_EQ(a[0], "GL20h");
  c.ListMaterialsByNorm("Holz", "Natur- u. Brettschichtholz", a, "", TRUE);
  EXPECT_EQ(Names(a), std::vector<std::string>{"Kerto-S"});

  // The norms of the older standards are there too.
  for (int norm : {0, 1, 3})
  {
    c.SetNorm(norm, 0);
    EXPECT_GT(c.ListTimberMaterials(a, ""), 5) << norm;
  }
  c.SetNorm(0, 0);
  c.ListTimberMaterials(a, "");
  EXPECT_TRUE(Contains(a, "LH mG C"));
  c.SetNorm(1, 0);
  c.ListMaterialsByNorm("Stahl", "Baustahl", a, "", FALSE);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"S235", "S355"}));
}

TEST_F(ConnectionMaterials, SelectMaterialCategory)
{
  CConnectionBase c;
  c.SetNorm(0, 0);
  CString s = "S235";
  c.SelectMaterialCategory(s, 1, "");
  EXPECT_EQ(s, "Stahl St37");
  s = "Stahl St52";
  c.SelectMaterialCategory(s, 1, "");
  EXPECT_EQ(s, "Stahl St52");

  c.SetNorm(2, 1);
  s = "C30";
  c.SelectMaterialCategory(s, 0, "");
  EXPECT_EQ(s, "C30");
  s = "Quatsch";
  c.SelectMaterialCategory(s, 0, "");
  EXPECT_EQ(s, "C14");
  s = "Quatsch";
  c.SelectMaterialCategory(s, 0, "H3");
  EXPECT_EQ(s, "GL20h");
  c.SetNorm(3, 0);
  s = "S999";
  c.SelectMaterialCategory(s, 1, "");
  EXPECT_EQ(s, "S235");
}

TEST_F(ConnectionMaterials, Boards)
{
  CConnectionBase c;
  CStringArray a;
  {
    MessageBoxRecorder boxes;
    c.SetNorm(1, 0);
    c.ListBoardMaterials(a, FALSE);
    EXPECT_EQ(Names(a), (std::vector<std::string>{"OSB/3 EN 300", "Spanplatte P5 EN 312", "Sperrholz EN 636",
                                                  "Gipskarton-Bauplatte GKB", "Gipsfaserplatte (Zulassung)",
                                                  "Zulassungsplatte"}));
    ASSERT_EQ(boxes.Calls().size(), 3u);
    EXPECT_EQ(boxes.Calls()[2].text,
              "Ungültiger Eintrag 'Art' für die Beplankung in der Materialdatenbank: Art=QQ für Unbekannte Platte");
  }
  {
    MessageBoxRecorder boxes;
    c.SetNorm(2, 0);
    c.ListBoardMaterials(a, FALSE);
    // Gypsum board (German annex) and the Romanian board are dropped silently; MH and LVL are
    // not board kinds of the list and are reported.
    EXPECT_EQ(Names(a), (std::vector<std::string>{"OSB/3 EN 300", "OSB/2 EN 300", "Spanplatte P5 EN 312",
                                                  "Sperrholz EN 636", "Gipsfaser XF", "Gipsfaserplatte (Zulassung)",
                                                  "Zulassungsplatte"}));
    EXPECT_EQ(boxes.Calls().size(), 2u);
    c.SetNorm(2, 1);
    c.ListBoardMaterials(a, FALSE);
    EXPECT_TRUE(Contains(a, "Gipskarton-Bauplatte GKB"));
    c.ListBoardMaterials(a, TRUE);
    EXPECT_EQ(Names(a), std::vector<std::string>{"Sperrholz EN 636"});
  }

  c.SetNorm(1, 0);
  EXPECT_EQ(c.ListBoardThicknesses("OSB/3 EN 300", a, FALSE), 5);
  EXPECT_EQ(Names(a), (std::vector<std::string>{"12.0 mm", "15.0 mm", "18.0 mm", "22.0 mm", "25.0 mm"}));
  // An approved board whose first thickness is 10 only with the flag.
  EXPECT_EQ(c.ListBoardThicknesses("Zulassungsplatte", a, FALSE), 0);
  EXPECT_EQ(c.ListBoardThicknesses("Zulassungsplatte", a, TRUE), 2);
  EXPECT_EQ(a[1], "12.5 mm");

  CMateObj m;
  c.FindBoardByThickness(m, "OSB/3 EN 300", "18.0 mm");
  EXPECT_TRUE(m.IsFound());
  EXPECT_EQ(m.GetProperty("Art"), "O3");
  c.FindBoardByThickness(m, "OSB/3 EN 300", "19.0 mm");
  EXPECT_FALSE(m.IsFound());
  c.FindBoardByThickness(m, "Zulassungsplatte", "12.5 mm");
  EXPECT_EQ(m.GetProperty("Art"), "GK");

  EXPECT_EQ(c.GetMaterialKindCode("Spanplatte P5 EN 312"), "SP");
  EXPECT_EQ(c.GetMaterialKindCode("GL28h"), "BS");
  EXPECT_EQ(c.GetMaterialKindCode("unbekannt"), "");
  EXPECT_NEAR(c.GetMaterialValue("OSB/3 EN 300", "fmk"), 16.4, 1e-12);
  EXPECT_NEAR(c.GetMaterialValue("C24", "fc90k"), 2.5, 1e-12);
  EXPECT_EQ(c.GetMaterialValue("unbekannt", "fmk"), 0.0);
}

}  // namespace
