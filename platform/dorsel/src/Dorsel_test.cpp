/*
 * Drives the DORSEL_ interface through a session handle and compares its answers with the
 * standards' tables and with combinations worked out by hand. The usual path is to choose a
 * standard, look up group and category positions in it, define load cases and actions, run
 * DORSEL_Calc and read the rules back by index. Positions belong to the chosen standard, so the
 * lookups come after DORSEL_SetNorm.
 */
#include "dorsel.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <string>

namespace {

// GoogleTest builds a new fixture for each test, so a standard, variable or load case set in one
// test does not reach the next.
class Dorsel : public ::testing::Test
{
protected:
  void SetUp() override { s = DORSEL_StartSession(); }
  void TearDown() override { DORSEL_CloseSession(s); }
  int s = 0;
};

// Finds the group by its type 1 instead of a fixed position; the alternative variable group has
// type 2 and is passed over. Gives -1 when there is none.
int VariableGroup(int s)
{
  for (int i = 0; i < DORSEL_GetNumOfLastGruppen(s); ++i)
    if (DORSEL_GetLastGruppeType(s, i) == 1)
      return i;
  return -1;
}

int CategoryIndex(int s, const std::string& name)
{
  // The category calls below take no group argument; they answer for the group selected here by
  // name.
  DORSEL_SetLastGruppe(s, DORSEL_GetLastGruppe(s, VariableGroup(s)));
  for (int k = 0; k < DORSEL_GetNumOfLastKat(s); ++k)
    if (name == DORSEL_GetLastKat(s, k))
      return k;
  return -1;
}

// psi of DIN EN 1990/NA table NA.A.1.1 and DIN 1055-100 table A.2.
struct PsiCase
{
  const char* norm;
  const char* category;
  double psi0, psi1, psi2;
};

TEST_F(Dorsel, CombinationFactorsFollowTheStandardsTables)
{
  // "Windlasten" appears under three standards because only the standard tells the rows apart:
  // psi1 is 0.2 in EC_NAD and 0.5 in DIN 1055-100, while DIN 18800 has 0.9 for all three factors.
  const PsiCase cases[] = {
      {"EC_NAD", "Schnee- und Eislasten, Orte bis NN +1000 m", 0.5, 0.2, 0.0},
      {"EC_NAD", "Schnee- und Eislasten, Orte über NN +1000 m", 0.7, 0.5, 0.2},
      {"EC_NAD", "Windlasten", 0.6, 0.2, 0.0},
      {"EC_NAD", "Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"EC_NAD", "Kategorie A - Wohn- und Aufenthaltsräume", 0.7, 0.5, 0.3},
      {"EC_NAD", "Kategorie E - Lagerräume", 1.0, 0.9, 0.8},
      {"DIN 1055-100", "Windlasten", 0.6, 0.5, 0.0},
      {"EC", "Schneelasten, Orte bis 1000 m ü. NN", 0.5, 0.2, 0.0},
      {"EC", "Kategorie H - Dächer", 0.0, 0.0, 0.0},
      {"DIN 18800", "Windlasten", 0.9, 0.9, 0.9},
  };
  for (const PsiCase& c : cases) {
    ASSERT_EQ(DORSEL_SetNorm(s, c.norm), 1) << c.norm;
    int k = CategoryIndex(s, c.category);
    ASSERT_GE(k, 0) << c.norm << " " << c.category;
    // No table holds a negative factor, so an element left unwritten fails even where 0.0 is
    // expected.
    double psi[3] = {-1, -1, -1};
    ASSERT_EQ(DORSEL_GetPsi(s, VariableGroup(s), k, psi), 1);
    EXPECT_DOUBLE_EQ(psi[0], c.psi0) << c.norm << " " << c.category;
    EXPECT_DOUBLE_EQ(psi[1], c.psi1) << c.norm << " " << c.category;
    EXPECT_DOUBLE_EQ(psi[2], c.psi2) << c.norm << " " << c.category;
  }
}

TEST_F(Dorsel, PartialFactorsOfTheGermanAnnex)
{
  DORSEL_SetNorm(s, "EC_NAD");
  double g[2];
  // The arguments are action kind and verification; g[0] receives the favourable factor and g[1]
  // the unfavourable one.
  ASSERT_EQ(DORSEL_GetGamma(s, 0, 0, g), 1);
  EXPECT_DOUBLE_EQ(g[0], 1.0);
  EXPECT_DOUBLE_EQ(g[1], 1.35);
  ASSERT_EQ(DORSEL_GetGamma(s, 1, 0, g), 1);
  EXPECT_DOUBLE_EQ(g[0], 0.0);
  EXPECT_DOUBLE_EQ(g[1], 1.5);
  ASSERT_EQ(DORSEL_GetGamma(s, 0, 6, g), 1);  // EQU
  EXPECT_DOUBLE_EQ(g[0], 0.9);
  EXPECT_DOUBLE_EQ(g[1], 1.1);
  DORSEL_SetVariable(s, "GInfFactor", 0.9);
  DORSEL_GetGamma(s, 0, 0, g);
  EXPECT_DOUBLE_EQ(g[0], 0.9);
  DORSEL_SetNorm(s, "SIA 260:2003");
  // With GInfFactor at 1.0 the table's 0.80 must still come back, so the variable may not simply
  // replace the table value.
  DORSEL_SetVariable(s, "GInfFactor", 1.0);
  DORSEL_GetGamma(s, 0, 0, g);
  EXPECT_DOUBLE_EQ(g[0], 0.8);
}

TEST_F(Dorsel, UltimateCombinationsOfPermanentSnowAndWind)
{
  DORSEL_SetNorm(s, "EC_NAD");
  DORSEL_EnableNachweis(s, 1, 0);
  int snow = CategoryIndex(s, "Schnee- und Eislasten, Orte bis NN +1000 m");
  int wind = CategoryIndex(s, "Windlasten");
  int var = VariableGroup(s);
  DORSEL_ClearLFEW(s);
  DORSEL_SetLastfall(s, 1, 1);
  DORSEL_SetLastfall(s, 2, 2);
  DORSEL_SetLastfall(s, 3, 3);
  DORSEL_DefEinw(s, 1, 0, 0, 0);
  DORSEL_DefEinw(s, 2, var, snow, 1);
  DORSEL_DefEinw(s, 3, var, wind, 1);
  int n = DORSEL_Calc(s);
  ASSERT_EQ(n, DORSEL_GetNumOfKombi(s));
  // 1.35 G; leading snow alone and with wind (1.5 * 0.6 = 0.90); leading wind alone and with
  // snow (1.5 * 0.5 = 0.75).
  std::vector<std::string> rules;
  for (int j = 0; j < n; ++j)
    rules.push_back(DORSEL_GetKombiStr(s, j));
  // The comparison covers order as well as text. The leading action is written before the
  // accompanying one, which is why the last rule names load case 3 ahead of 2.
  std::vector<std::string> expected = {"1.35*(1)", "1.35*(1) + 1.50*(2)", "1.35*(1) + 1.50*(2) + 0.90*(3)",
                                       "1.35*(1) + 1.50*(3)", "1.35*(1) + 1.50*(3) + 0.75*(2)"};
  EXPECT_EQ(rules, expected);
  // Checked before the read because f has room for exactly three factors.
  ASSERT_EQ(DORSEL_GetNumOfFaktoren(s), 3);
  double f[3];
  // Index 2 is the third rule, 1.35*(1) + 1.50*(2) + 0.90*(3); its factors come back in load case
  // order.
  ASSERT_EQ(DORSEL_GetKombi(s, 2, f), 1);
  EXPECT_DOUBLE_EQ(f[0], 1.35);
  EXPECT_DOUBLE_EQ(f[1], 1.5);
  EXPECT_DOUBLE_EQ(f[2], 0.9);
  EXPECT_STREQ(DORSEL_GetKombiTypStr(s, 0), "GZT ständig/vorübergehend");
}

TEST_F(Dorsel, FavourablePermanentFactorAndServiceability)
{
  DORSEL_SetNorm(s, "EC_NAD");
  int var = VariableGroup(s);
  int wind = CategoryIndex(s, "Windlasten");
  DORSEL_EnableNachweis(s, 0, 1);
  DORSEL_EnableNachweis(s, 1, 0);
  DORSEL_EnableNachweis(s, 2, 1);
  DORSEL_SetLastfall(s, 1, 1);
  DORSEL_SetLastfall(s, 2, 2);
  // The last argument is 1 here and 0 for the permanent action of the previous test; the expected
  // rules now also contain the permanent load at 1.00.
  DORSEL_DefEinw(s, 1, 0, 0, 1);
  DORSEL_DefEinw(s, 2, var, wind, 1);
  DORSEL_Calc(s);
  std::vector<std::string> rules;
  for (int j = 0; j < DORSEL_GetNumOfKombi(s); ++j)
    rules.push_back(std::string(DORSEL_GetKombiTypStr(s, j)) + ": " + DORSEL_GetKombiStr(s, j));
  // Two permanent factors, each with and without wind, make four GZT rules. The characteristic
  // rules use 1.00 throughout, so the permanent load has one variant there and two rules remain.
  std::vector<std::string> expected = {
      "GZT ständig/vorübergehend: 1.35*(1)", "GZT ständig/vorübergehend: 1.35*(1) + 1.50*(2)",
      "GZT ständig/vorübergehend: 1.00*(1)", "GZT ständig/vorübergehend: 1.00*(1) + 1.50*(2)",
      "GZG charakteristisch: 1.00*(1)", "GZG charakteristisch: 1.00*(1) + 1.00*(2)"};
  EXPECT_EQ(rules, expected);
}

TEST_F(Dorsel, UnknownNamesAndHandlesAnswerEmpty)
{
  EXPECT_EQ(DORSEL_SetNorm(s, "DIN 1052"), 0);
  // A refused name leaves the standard of a new session in place.
  EXPECT_STREQ(DORSEL_GetNorm(s), "DIN 1055-100");
  EXPECT_EQ(DORSEL_GetNumOfLastGruppen(9999), 0);
  EXPECT_STREQ(DORSEL_GetLastGruppe(s, 99), "");
  EXPECT_EQ(DORSEL_GetLastGruppeType(s, -1), -1);
  // The 7 is a marker: a failed query must leave the caller's buffer as it was.
  double psi[3] = {7, 7, 7};
  EXPECT_EQ(DORSEL_GetPsi(s, 1, 99, psi), 0);
  EXPECT_EQ(psi[0], 7);
  EXPECT_EQ(DORSEL_Calc(s), 0);
}

TEST_F(Dorsel, ProtocolFileNamesTheRules)
{
  // The rule is entered by hand, without DORSEL_Calc, so the protocol is tested apart from the
  // calculation.
  DORSEL_SetNumOfKombi(s, 1);
  DORSEL_SetKombiStr(s, 0, "1.35*(1)");
  DORSEL_SetKombiTypStr(s, 0, "GZT");
  std::string path = ::testing::TempDir() + "dorsel_protocol.rtf";
  ASSERT_EQ(DORSEL_Protokoll(s, 1, 1, path.c_str()), 1);
  std::ifstream in(path);
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Searching backwards from position 0 can match only at the very start, so this tests the
  // prefix.
  EXPECT_EQ(text.rfind("{\\rtf1", 0), 0u);
  // The protocol counts rules from 1, while the interface counts from 0.
  EXPECT_NE(text.find("1. GZT: 1.35*(1)"), std::string::npos);
  EXPECT_NE(text.find("Windlasten"), std::string::npos);
  std::remove(path.c_str());
}

}  // namespace
