// Generation of the load combinations against lists worked out by hand from EN 1990 with the
// German annex (and DIN 1052:1988 for permissible stresses).
#include "C1Komb.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// load cases of the roof model below
constexpr int LF_G = 1, LF_Q = 2, LF_SMAX = 3, LF_SMIN = 4, LF_WMAX = 5, LF_WMIN = 6;

KombBeiwerteDef DachBeiwerte()
{
  KombBeiwerteDef b;
  b.SetKategorie(6, "Kategorie H: Dächer", 0.0, 0.0, 0.0);
  b.SetKategorie(7, "Windlasten", 0.6, 0.2, 0.0);
  b.SetKategorie(8, "Schneelasten bis NN +1000 m", 0.5, 0.2, 0.0);
  b.SetKategorie(9, "Schneelasten über NN +1000 m", 0.7, 0.5, 0.2);
  return b;
}

// The roof's actions: self-weight, roof imposed load, snow max/min and wind max/min, each pair
// in its own exclusion group. Snow up to 1000 m is category 8 ("kurz"), above category 9
// ("mittel"); wind is category 7 ("kurz"). The roof imposed load (category H) has a group of its
// own that excludes snow and wind (EN 1991-1-1 3.3.2(1)).
std::unique_ptr<C1Komb> Dach(bool bHoch, int artKomb)
{
  auto k = std::make_unique<C1Komb>(DachBeiwerte());
  k->ArtKomb = artKomb;
  k->mRegelFlags[3] = 1;
  k->mRegelFlags[5] = 1;
  const int catS = bHoch ? 9 : 8;
  const int kledS = bHoch ? KLED_MITTEL : KLED_KURZ;
  k->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "Eigengewicht", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 6, KLED_KURZ, "Nutzlast Dach", 3, false, false, false);
  k->SetEinwirkung(3, 'S', catS, kledS, "Schnee max", 1, false, false, false);
  k->SetEinwirkung(4, 'S', catS, kledS, "Schnee min", 1, false, false, false);
  k->SetEinwirkung(5, 'S', 7, KLED_KURZ, "Wind max", 2, false, false, false);
  k->SetEinwirkung(6, 'S', 7, KLED_KURZ, "Wind min", 2, false, false, false);
  k->SetGruppenAusschluss(3, 1);
  k->SetGruppenAusschluss(3, 2);
  EXPECT_EQ(k->GetLastfall(1, 0), LF_G);
  EXPECT_EQ(k->GetLastfall(2, 1), LF_Q);
  EXPECT_EQ(k->GetLastfall(3, 1), LF_SMAX);
  EXPECT_EQ(k->GetLastfall(4, 1), LF_SMIN);
  EXPECT_EQ(k->GetLastfall(5, 1), LF_WMAX);
  EXPECT_EQ(k->GetLastfall(6, 1), LF_WMIN);
  return k;
}

struct Pos
{
  int lf;
  double ga_o, ga_u, ksi;
};

struct Komb
{
  int rule;
  std::vector<Pos> pos;
};

void ExpectKombinationen(const C1Komb& k, const std::vector<Komb>& expected)
{
  ASSERT_EQ(k.mKombAnz, static_cast<int>(expected.size()));
  for (size_t i = 0; i < expected.size(); ++i) {
    const SKombination* c = k.GetKombination(static_cast<int>(i) + 1);
    ASSERT_NE(c, nullptr);
    const Komb& e = expected[i];
    EXPECT_EQ(c->Art, e.rule) << "combination " << i + 1;
    ASSERT_EQ(c->Anz, static_cast<int>(e.pos.size())) << "combination " << i + 1;
    for (size_t j = 0; j < e.pos.size(); ++j) {
      EXPECT_EQ(c->Lf[j + 1], e.pos[j].lf) << "combination " << i + 1 << " position " << j + 1;
      EXPECT_NEAR(c->ga_o[j + 1], e.pos[j].ga_o, 1e-12) << "combination " << i + 1;
      EXPECT_NEAR(c->ga_u[j + 1], e.pos[j].ga_u, 1e-12) << "combination " << i + 1;
      EXPECT_NEAR(c->ksi[j + 1], e.pos[j].ksi, 1e-12) << "combination " << i + 1;
    }
  }
}

int CountRule(const C1Komb& k, int rule)
{
  int n = 0;
  for (int i = 1; i <= k.mKombAnz; ++i)
    if (k.GetKombination(i)->Art == rule)
      ++n;
  return n;
}

// factor sets: 6.10 with gamma_G 1.35/1.0 and gamma_Q 1.5/0; characteristic 1.0/1.0 and 1.0/0
const Pos G_ULS{LF_G, 1.35, 1.0, 1.0};
const Pos G_SLS{LF_G, 1.0, 1.0, 1.0};
Pos Uls(int lf, double psi) { return {lf, 1.5, 0.0, psi}; }
Pos Sls(int lf, double psi) { return {lf, 1.0, 0.0, psi}; }
}  // namespace

// Snow below 1000 m: psi0 0.5. The roof imposed load leads alone, without snow or wind, and
// with psi0 0 it never accompanies.
TEST(C1KombGen, RoofBelow1000mPartialFactors)
{
  auto k = Dach(false, 2);
  ASSERT_EQ(k->Calc(2), 1);
  const std::vector<Komb> expected = {
      // rule 1, imposed load leading: neither snow nor wind
      {1, {G_ULS, Uls(LF_Q, 1.0)}},
      // snow leading, wind accompanying with psi0 0.6
      {1, {G_ULS, Uls(LF_SMAX, 1.0), Uls(LF_WMAX, 0.6)}},
      {1, {G_ULS, Uls(LF_SMAX, 1.0), Uls(LF_WMIN, 0.6)}},
      {1, {G_ULS, Uls(LF_SMIN, 1.0), Uls(LF_WMAX, 0.6)}},
      {1, {G_ULS, Uls(LF_SMIN, 1.0), Uls(LF_WMIN, 0.6)}},
      // wind leading, snow accompanying with psi0 0.5
      {1, {G_ULS, Uls(LF_WMAX, 1.0), Uls(LF_SMAX, 0.5)}},
      {1, {G_ULS, Uls(LF_WMAX, 1.0), Uls(LF_SMIN, 0.5)}},
      {1, {G_ULS, Uls(LF_WMIN, 1.0), Uls(LF_SMAX, 0.5)}},
      {1, {G_ULS, Uls(LF_WMIN, 1.0), Uls(LF_SMIN, 0.5)}},
      // rule 3 (characteristic), the same pattern with partial factors 1.0
      {3, {G_SLS, Sls(LF_Q, 1.0)}},
      {3, {G_SLS, Sls(LF_SMAX, 1.0), Sls(LF_WMAX, 0.6)}},
      {3, {G_SLS, Sls(LF_SMAX, 1.0), Sls(LF_WMIN, 0.6)}},
      {3, {G_SLS, Sls(LF_SMIN, 1.0), Sls(LF_WMAX, 0.6)}},
      {3, {G_SLS, Sls(LF_SMIN, 1.0), Sls(LF_WMIN, 0.6)}},
      {3, {G_SLS, Sls(LF_WMAX, 1.0), Sls(LF_SMAX, 0.5)}},
      {3, {G_SLS, Sls(LF_WMAX, 1.0), Sls(LF_SMIN, 0.5)}},
      {3, {G_SLS, Sls(LF_WMIN, 1.0), Sls(LF_SMAX, 0.5)}},
      {3, {G_SLS, Sls(LF_WMIN, 1.0), Sls(LF_SMIN, 0.5)}},
      // rule 5: the four snow-and-wind choices, then the imposed load alone; psi2 of all three
      // is 0, so only the permanent load is left, once: the four duplicates leave no place
      {5, {G_SLS}},
  };
  ExpectKombinationen(*k, expected);
  EXPECT_EQ(CountRule(*k, 1), 9);
  EXPECT_EQ(CountRule(*k, 3), 9);
  EXPECT_EQ(CountRule(*k, 5), 1);
  EXPECT_TRUE(k->IsRegelVorhanden(1));
  EXPECT_FALSE(k->IsRegelVorhanden(2));  // no accidental action
  EXPECT_TRUE(k->IsRegelVorhanden(3));
  EXPECT_FALSE(k->IsRegelVorhanden(4));
  EXPECT_TRUE(k->IsRegelVorhanden(5));
  // no combination holds the imposed load with snow or wind
  for (int i = 1; i <= k->mKombAnz; ++i) {
    const SKombination& c = *k->GetKombination(i);
    bool q = false, sw = false;
    for (int j = 1; j <= c.Anz; ++j) {
      q |= c.Lf[j] == LF_Q;
      sw |= c.Lf[j] >= LF_SMAX;
    }
    EXPECT_FALSE(q && sw) << i;
  }

  // governing class: everything variable is "kurz"
  k->SetKLED("kurz");
  EXPECT_EQ(k->GetKombKLED(5, ""), KLED_KURZ);
  EXPECT_EQ(k->GetKombKLED(19, ""), KLED_STAENDIG);
  EXPECT_STREQ(k->GetKombKLEDText(9, "", nullptr, "", false), "kurz");
  EXPECT_STREQ(k->GetKombKLEDText(19, "", nullptr, "", false), "ständig");

  // names
  EXPECT_STREQ(k->GetKombText(1, "0111111", nullptr, "", false),
               "(Tragfähigkeit) LF 1 ungünstig LF 2 ungünstig ");
  EXPECT_STREQ(k->GetKombText(6, "0001000", nullptr, "", false),
               "(Tragfähigkeit) LF 1 günstig LF 3 ungünstig LF 5 günstig ");
  EXPECT_STREQ(k->GetKombFormel(1, "0111111", nullptr, "", false),
               "(Tragfähigkeit) 1.35*(lc.1) + 1.50*(lc.2)   ");
  EXPECT_STREQ(k->GetKombFormel(6, "0001110", nullptr, "", false),
               "(Tragfähigkeit) 1.00*(lc.1) + 1.50*(lc.5) + 0.75*(lc.3)   ");
  EXPECT_STREQ(k->GetKombText(19, "", nullptr, "", false), "(quasi-ständig) LF 1 günstig ");
  EXPECT_TRUE(k->GetKombText(29, "", nullptr, "", false).IsEmpty());
  EXPECT_TRUE(k->GetKombText(0, "", nullptr, "", false).IsEmpty());
}

// Snow above 1000 m: psi0 0.7, psi2 0.2, class "mittel"; the imposed load again alone.
TEST(C1KombGen, RoofAbove1000mPartialFactors)
{
  auto k = Dach(true, 2);
  k->Calc(2);
  const std::vector<Komb> expected = {
      {1, {G_ULS, Uls(LF_Q, 1.0)}},
      {1, {G_ULS, Uls(LF_SMAX, 1.0), Uls(LF_WMAX, 0.6)}},
      {1, {G_ULS, Uls(LF_SMAX, 1.0), Uls(LF_WMIN, 0.6)}},
      {1, {G_ULS, Uls(LF_SMIN, 1.0), Uls(LF_WMAX, 0.6)}},
      {1, {G_ULS, Uls(LF_SMIN, 1.0), Uls(LF_WMIN, 0.6)}},
      {1, {G_ULS, Uls(LF_WMAX, 1.0), Uls(LF_SMAX, 0.7)}},
      {1, {G_ULS, Uls(LF_WMAX, 1.0), Uls(LF_SMIN, 0.7)}},
      {1, {G_ULS, Uls(LF_WMIN, 1.0), Uls(LF_SMAX, 0.7)}},
      {1, {G_ULS, Uls(LF_WMIN, 1.0), Uls(LF_SMIN, 0.7)}},
      {3, {G_SLS, Sls(LF_Q, 1.0)}},
      {3, {G_SLS, Sls(LF_SMAX, 1.0), Sls(LF_WMAX, 0.6)}},
      {3, {G_SLS, Sls(LF_SMAX, 1.0), Sls(LF_WMIN, 0.6)}},
      {3, {G_SLS, Sls(LF_SMIN, 1.0), Sls(LF_WMAX, 0.6)}},
      {3, {G_SLS, Sls(LF_SMIN, 1.0), Sls(LF_WMIN, 0.6)}},
      {3, {G_SLS, Sls(LF_WMAX, 1.0), Sls(LF_SMAX, 0.7)}},
      {3, {G_SLS, Sls(LF_WMAX, 1.0), Sls(LF_SMIN, 0.7)}},
      {3, {G_SLS, Sls(LF_WMIN, 1.0), Sls(LF_SMAX, 0.7)}},
      {3, {G_SLS, Sls(LF_WMIN, 1.0), Sls(LF_SMIN, 0.7)}},
      // quasi-permanent: snow with psi2 0.2, wind dropped (psi2 0); the imposed load's own
      // choice leaves the permanent load alone
      {5, {G_SLS, Sls(LF_SMAX, 0.2)}},
      {5, {G_SLS, Sls(LF_SMIN, 0.2)}},
      // the two duplicates of the snow cases leave no place
      {5, {G_SLS}},
  };
  ExpectKombinationen(*k, expected);
  EXPECT_EQ(CountRule(*k, 1), 9);
  EXPECT_EQ(CountRule(*k, 3), 9);
  EXPECT_EQ(CountRule(*k, 5), 3);

  k->SetKLED("kurz");
  EXPECT_EQ(k->GetKombKLED(2, ""), KLED_KURZ);     // with wind: "kurz"
  EXPECT_EQ(k->GetKombKLED(19, ""), KLED_MITTEL);  // snow alone: "mittel"
  // wind acting favourably with its lower factor 0 does not govern: snow's "mittel"
  EXPECT_EQ(k->GetKombKLED(2, "0111100"), KLED_MITTEL);
  EXPECT_EQ(k->GetKombKLED(2, "0111110"), KLED_KURZ);
  EXPECT_TRUE(k->IsWindKurz(2, "0111110"));
  EXPECT_FALSE(k->IsWindKurz(2, "0111100"));
  EXPECT_STREQ(k->GetKombKLEDText(19, "", nullptr, "", false), "mittel");

  k->SetKLED("lang");
  EXPECT_EQ(k->GetKombKLED(2, ""), KLED_STAENDIG);
  EXPECT_THROW(k->SetKLED("mittel"), C1Exception);
  EXPECT_STREQ(k->mKLEDModus, "mittel");
}

// The creep factor 1 + kdef psi2 of a load case in a deflection combination, with kdef of
// EN 1995-1-1 table 3.2 for solid timber (0.6 in service class 1, 0.8 in class 2).
TEST(C1KombGen, CreepFactorOfDeflectionCombinations)
{
  auto k = Dach(true, 2);
  k->Calc(2);
  const int iChar = 11;  // characteristic: G, snow max leading, wind max
  const int iQs = 19;    // quasi-permanent: G, snow max with psi2
  ASSERT_EQ(k->GetKombination(iChar)->Art, 3);
  ASSERT_EQ(k->GetKombination(iQs)->Art, 5);
  struct Case
  {
    int lf, iKomb;
    double kdef, factor;
  };
  const Case cases[] = {
      {LF_G, iChar, 0.6, 1.6},      {LF_SMAX, iChar, 0.6, 1.12}, {LF_WMAX, iChar, 0.6, 1.0},
      {LF_SMAX, iChar, 0.8, 1.16},  {LF_Q, iChar, 0.6, 1.0},     {LF_G, iQs, 0.8, 1.8},
      {LF_SMAX, iQs, 0.6, 1.6},  // quasi-permanent combinations are already scaled by psi2
      {LF_SMAX, 5, 0.6, 1.0},    // no creep in ultimate limit-state combinations
  };
  for (const auto& c : cases)
    EXPECT_NEAR(1.0 + c.kdef * k->GetKriechPsi(c.lf, c.iKomb), c.factor, 1e-12)
        << "load case " << c.lf << " combination " << c.iKomb;
}

// DIN 1052:1988: every load with factor 1, permanent load never relieving; one combination per
// choice of the exclusion groups for the load case and the quasi-permanent check, the roof
// imposed load in choices of its own, without snow and wind.
TEST(C1KombGen, PermissibleStressesWithExclusionGroups)
{
  auto k = Dach(false, 1);
  k->m_Beiwerte.SetNorm(1);
  k->Calc(1);
  const Pos g{LF_G, 1.0, 1.0, 1.0};
  auto p = [](int lf) { return Pos{lf, 1.0, 0.0, 1.0}; };
  std::vector<Komb> expected;
  for (int rule : {1, 5}) {
    expected.push_back({rule, {g, p(LF_SMAX), p(LF_WMAX)}});
    expected.push_back({rule, {g, p(LF_SMIN), p(LF_WMAX)}});
    expected.push_back({rule, {g, p(LF_SMAX), p(LF_WMIN)}});
    expected.push_back({rule, {g, p(LF_SMIN), p(LF_WMIN)}});
    expected.push_back({rule, {g, p(LF_Q)}});
  }
  ExpectKombinationen(*k, expected);
}

TEST(C1KombGen, PermissibleStressesWithoutGroupsListsAllLoadCases)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 1;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'S', 5, 4, "S", 0, false, false, false);
  k->SetEinwirkung(3, 'S', 4, 4, "W", 0, false, false, false);
  k->GetLastfall(1, 0);
  k->GetLastfall(2, 1);
  k->GetLastfall(3, 1);
  k->Calc(1);
  const Pos g{1, 1.0, 1.0, 1.0};
  ExpectKombinationen(*k, {{1, {g, {2, 1.0, 0.0, 1.0}, {3, 1.0, 0.0, 1.0}}},
                           {5, {g, {2, 1.0, 0.0, 1.0}, {3, 1.0, 0.0, 1.0}}}});

  k->Calc(11);  // factor 2.0 on everything
  ExpectKombinationen(*k, {{1, {{1, 2.0, 2.0, 1.0}, {2, 2.0, 0.0, 1.0}, {3, 2.0, 0.0, 1.0}}}});
}

// Permanent load, imposed load (category 1, psi 0.7/0.5/0.3) and wind (category 4, psi
// 0.6/0.5/0) with the default factors and no groups.
TEST(C1KombGen, NoGroupsLeadingAndAccompanying)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 2;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 1, 2, "Nutzlast", 0, false, false, false);
  k->SetEinwirkung(3, 'S', 4, 4, "Wind", 0, false, false, false);
  k->GetLastfall(1, 0);
  k->GetLastfall(2, 1);
  k->GetLastfall(3, 1);
  k->Calc(2);
  ExpectKombinationen(*k, {
                              {1, {G_ULS, Uls(2, 1.0), Uls(3, 0.6)}},
                              {1, {G_ULS, Uls(3, 1.0), Uls(2, 0.7)}},
                              {5, {G_SLS, Sls(2, 0.3)}},  // wind with psi2 0 is gone
                              {5, {G_SLS}},
                          });
  k->SetKLED("kurz");
  EXPECT_EQ(k->GetKombKLED(3, ""), 2);
  EXPECT_EQ(k->GetKombKLED(1, ""), 4);
  // wind acting favourably (lower factor 0) does not count: the imposed load's class 2
  EXPECT_EQ(k->GetKombKLED(1, "0010"), 2);
  k->SetKLED("lang");
  EXPECT_EQ(k->GetKombKLED(1, ""), 1);
  EXPECT_EQ(k->GetKombKLED(1, "0000"), 1);  // the permanent load acts with 1.0 in any pattern
  EXPECT_EQ(k->GetKombKLED(3000, ""), 0);
}

TEST(C1KombGen, AccidentalAndEquilibriumRules)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 2;
  k->mRegelFlags[6] = 1;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 1, 2, "Nutzlast", 0, false, false, false);
  k->SetEinwirkung(3, 'A', 6, 5, "Anprall", 0, false, false, false);
  k->GetLastfall(1, 0);
  k->GetLastfall(2, 1);
  k->GetLastfall(3, 1);
  k->Calc(2);
  ExpectKombinationen(*k, {
                              {1, {G_ULS, Uls(2, 1.0)}},
                              {6, {{1, 1.1, 0.9, 1.0}, Uls(2, 1.0)}},
                              // accidental: psi1 = 0.5 on the leading imposed load
                              {2, {{1, 1.0, 1.0, 1.0}, {2, 1.0, 0.0, 0.5}, {3, 1.0, 1.0, 1.0}}},
                              {5, {G_SLS, Sls(2, 0.3)}},
                              {5, {G_SLS}},
                          });
  EXPECT_TRUE(k->IsAussergewKomb(3));
  EXPECT_FALSE(k->IsAussergewKomb(1));
  EXPECT_TRUE(k->IsRegelVorhanden(6));
  EXPECT_EQ(k->GetKombText(2, "", nullptr, "", false), CString("() LF 1 günstig LF 2 günstig "));

  k->SetGammaG(true, 0);
  EXPECT_EQ(k->GetKombination(1)->ga_u[1], 0.0);
  EXPECT_EQ(k->GetKombination(1)->ga_o[1], 1.35);
  k->SetGammaG(false, 1);
  EXPECT_EQ(k->GetKombination(1)->ga_u[1], 0.0);
}

TEST(C1KombGen, SimplifiedRuleKindThree)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 3;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 1, 2, "Nutzlast", 0, false, false, false);
  k->SetEinwirkung(3, 'S', 5, 3, "Schnee", 0, false, false, false);
  k->GetLastfall(1, 0);
  k->GetLastfall(2, 1);
  k->GetLastfall(3, 1);
  k->Calc(3);
  ExpectKombinationen(*k, {
                              {1, {G_ULS, Uls(2, 0.9), Uls(3, 0.9)}},
                              {1, {G_ULS, Uls(2, 1.0)}},
                              {1, {G_ULS, Uls(3, 1.0)}},
                              {5, {G_SLS, Sls(2, 0.9), Sls(3, 0.9)}},
                          });
}

TEST(C1KombGen, FireNotDesignedAndFlags)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 2;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 1, 2, "Brand", 0, true, true, false);
  k->SetEinwirkung(3, 'Q', 1, 2, "leer", 0, false, false, false);  // never loaded
  k->GetLastfall(1, 0);
  k->GetLastfall(2, 1);
  k->Calc(2);
  EXPECT_EQ(k->GetEinwirkungPtr(3)->use, 0);  // taken out of use: no load cases
  EXPECT_TRUE(k->IsBrandKomb(1));
  EXPECT_TRUE(k->HasNichtBemessen(1));
  EXPECT_FALSE(k->IsBrandKomb(99));
  // the combination led by the unloaded action holds the permanent and accompanying actions
  EXPECT_EQ(k->GetKombination(2)->Art, 1);
  ASSERT_EQ(k->GetKombination(2)->Anz, 2);
  EXPECT_DOUBLE_EQ(k->GetKombination(2)->ksi[2], 0.7);
  EXPECT_TRUE(k->IsBrandKomb(2));
  EXPECT_EQ(k->mKombAnz, 4);
  EXPECT_FALSE(k->IsBrandKomb(4));  // quasi-permanent: permanent load alone
}

TEST(C1KombGen, CalcRefusesUnknownKindsAndCanRunTwice)
{
  auto k = Dach(false, 2);
  EXPECT_THROW(k->Calc(6), C1Exception);
  EXPECT_THROW(k->Calc(0), C1Exception);
  k->Calc(2);
  const int n = k->mKombAnz;
  const int anz = k->GetKombination(1)->Anz;
  k->Calc(2);
  EXPECT_EQ(k->mKombAnz, n);
  EXPECT_EQ(k->GetKombination(1)->Anz, anz);
  EXPECT_EQ(k->VorhandeneAusschlussEinwirkungen, 5);
  EXPECT_EQ(k->MaxAusschlussGruppe, 3);
  EXPECT_TRUE(k->HasAusschlussgruppen());
  EXPECT_EQ(k->Calc(11), 1);
}

TEST(C1KombGen, SetLastKombLimits)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 2;
  k->SetEinwirkung(2, 'Q', 1, 2, "Q", 0, false, false, false);
  SEinwirkung* e = k->GetEinwirkungPtr(2);
  e->AnzLf = 79;
  for (int j = 1; j <= 79; ++j)
    e->Lf[j] = j;
  EXPECT_EQ(k->SetLastKomb(1, 2, 1.0, 1.5, 0.0), 1);
  EXPECT_EQ(k->m_Komb[1].Anz, 79);
  EXPECT_THROW(k->SetLastKomb(1, 2, 1.0, 1.5, 0.0), C1Exception);  // no room for 79 more
  e->AnzLf = 80;
  EXPECT_THROW(k->SetLastKomb(2, 2, 1.0, 1.5, 0.0), C1Exception);
  EXPECT_THROW(k->SetLastKomb(2500, 2, 1.0, 1.5, 0.0), C1Exception);
  EXPECT_THROW(k->SetLastKomb(2, 50, 1.0, 1.5, 0.0), C1Exception);
  EXPECT_EQ(k->SetLastKomb(0, 2, 1.0, 1.5, 0.0), 0);
  EXPECT_EQ(k->SetLastKomb(2, 5, 1.0, 1.5, 0.0), 0);  // not in use
}

TEST(C1KombGen, DuplicatesToTwoDecimalsAreDeleted)
{
  auto k = std::make_unique<C1Komb>();
  k->mKombAnz = 3;
  for (int i = 1; i <= 3; ++i) {
    SKombination& c = k->m_Komb[i];
    c.Art = 1;
    c.Anz = 1;
    c.Lf[1] = 1;
    c.ga_o[1] = i == 2 ? 1.351 : 1.35;  // agrees to two decimals
    c.ga_u[1] = 1.0;
    c.ksi[1] = i == 3 ? 0.9 : 1.0;
  }
  k->BereinigeKombinationen();
  // the duplicate leaves no gap: the third combination moves up to number 2
  EXPECT_EQ(k->mKombAnz, 2);
  EXPECT_EQ(k->m_Komb[1].Art, 1);
  EXPECT_DOUBLE_EQ(k->m_Komb[1].ksi[1], 1.0);
  EXPECT_EQ(k->m_Komb[2].Art, 1);
  EXPECT_EQ(k->m_Komb[2].Anz, 1);
  EXPECT_DOUBLE_EQ(k->m_Komb[2].ksi[1], 0.9);
  EXPECT_EQ(k->m_Komb[3].Art, 0);
  EXPECT_EQ(k->m_Komb[3].Anz, 0);
  EXPECT_EQ(k->GetKombination(3), nullptr);
}

TEST(C1KombGen, EmptyCombinationsLeaveNoGap)
{
  // a combination whose load cases all act with factor 0 is empty after the clean-up and is
  // dropped with the duplicates; the others are numbered 1, 2, 3 without a gap
  auto k = std::make_unique<C1Komb>();
  k->mKombAnz = 5;
  const double ksi[6] = {0.0, 1.0, 0.0, 0.7, 1.0, 0.6};
  for (int i = 1; i <= 5; ++i) {
    SKombination& c = k->m_Komb[i];
    c.Art = 1;
    c.Anz = 1;
    c.Lf[1] = 1;
    c.ga_o[1] = 1.5;
    c.ga_u[1] = 0.0;
    c.ksi[1] = ksi[i];
  }
  k->BereinigeKombinationen();  // 2 empty, 4 a duplicate of 1
  ASSERT_EQ(k->mKombAnz, 3);
  EXPECT_DOUBLE_EQ(k->m_Komb[1].ksi[1], 1.0);
  EXPECT_DOUBLE_EQ(k->m_Komb[2].ksi[1], 0.7);
  EXPECT_DOUBLE_EQ(k->m_Komb[3].ksi[1], 0.6);
  for (int i = 1; i <= 3; ++i)
    EXPECT_EQ(k->m_Komb[i].Anz, 1) << i;
}

TEST(C1KombGen, KombinationCopyKeepsTargetClass)
{
  SKombination a, b;
  a.Art = 3;
  a.Anz = 1;
  a.Lf[1] = 4;
  a.KLED = 4;
  b.KLED = 2;
  b = a;
  EXPECT_EQ(b.Art, 3);
  EXPECT_EQ(b.Lf[1], 4);
  EXPECT_EQ(b.KLED, 2);
}

TEST(C1KombGen, PatternsOfFavourableAndUnfavourableFactors)
{
  int out[8] = {0};
  EXPECT_EQ(GetKombMuster(3, 1, out), 1);
  EXPECT_EQ(out[1] * 100 + out[2] * 10 + out[3], 111);
  GetKombMuster(3, 8, out);
  EXPECT_EQ(out[1] * 100 + out[2] * 10 + out[3], 0);
  GetKombMuster(2, 2, out);
  EXPECT_EQ(out[1], 1);
  EXPECT_EQ(out[2], 0);
  EXPECT_EQ(GetKombMuster(2, 5, out), 0);
  EXPECT_EQ(GetKombMuster(2, 0, out), 0);
}

TEST(C1KombGen, KLEDTableExcludesShorterClasses)
{
  auto k = Dach(true, 2);
  k->Calc(2);
  // "kurz": the evaluation for class k uses only load cases of class k or longer
  EXPECT_TRUE(k->IsLfInKLED(LF_G, 1));
  EXPECT_FALSE(k->IsLfInKLED(LF_SMAX, 1));
  EXPECT_TRUE(k->IsLfInKLED(LF_SMAX, 3));
  EXPECT_FALSE(k->IsLfInKLED(LF_WMAX, 3));
  EXPECT_TRUE(k->IsLfInKLED(LF_WMAX, 4));
  EXPECT_TRUE(k->IsLfWind(LF_WMAX));
  EXPECT_FALSE(k->IsLfWind(LF_SMAX));
  k->mKLEDModus = "lang";
  k->FillKLEDTabelle();
  EXPECT_FALSE(k->IsLfInKLED(LF_G, 3));
  EXPECT_TRUE(k->IsLfInKLED(LF_SMAX, 3));
  EXPECT_TRUE(k->IsLfInKLED(LF_WMAX, 3));
}

// ---- the combination store: capacities, copies and cleared combinations

namespace
{
// The refusal text of a call, empty when it does not throw.
template <class F>
std::string Refusal(F f)
{
  try {
    f();
  } catch (const C1Exception& e) {
    return static_cast<const char*>(e.m_sText);
  }
  return {};
}

// Every position a query reaches (0 to 79) of combination i as the const interface reads it.
void ExpectCleared(const C1Komb& k, int i)
{
  const SKombination& c = k.m_Komb[i];
  EXPECT_EQ(c.Art, 0) << i;
  EXPECT_EQ(c.Anz, 0) << i;
  EXPECT_EQ(c.KLED, 1) << i;
  for (int j = 0; j < C1KOMB_LF; ++j) {
    EXPECT_EQ(c.Lf[j], 0) << i << " " << j;
    EXPECT_EQ(c.ga_o[j], 0.0) << i << " " << j;
    EXPECT_EQ(c.ga_u[j], 0.0) << i << " " << j;
    EXPECT_EQ(c.ksi[j], 0.0) << i << " " << j;
  }
}
}  // namespace

// The capacities stay: 79 load cases and C1KOMB_KOMB - 1 combinations work, the 80th load case
// and the combination after the last are refused with the texts they always had.
TEST(C1KombStore, TheCapacitiesHoldAndBeyondThemIsRefused)
{
  auto k = std::make_unique<C1Komb>();
  k->ArtKomb = 2;
  for (int a = 1; a <= 2; ++a)
    k->SetEinwirkung(a, a == 1 ? 'G' : 'Q', a == 1 ? 0 : 1, 2, "", 0, false, false, false);
  k->GetLastfall(1, 0);
  for (int b = 1; b <= 78; ++b)
    EXPECT_EQ(k->GetLastfall(2, b), b + 1);  // load cases 2 to 79
  EXPECT_EQ(Refusal([&] { k->GetLastfall(2, 79); }),
            "C1Komb::GetLastfall, kein freier Lastfall (höchstens 79 Lastfälle)");
  EXPECT_EQ(k->mLfAnz, 79);

  constexpr int kLetzte = C1KOMB_KOMB - 1;
  for (int i = 1; i <= kLetzte; ++i)
    ASSERT_EQ(k->SetLastKomb(i, i % 2 == 0 ? 1 : 2, 1.0, 1.0 + i / 100000.0, 0.5), 1) << i;
  k->mKombAnz = kLetzte;
  const SKombination* last = k->GetKombination(kLetzte);
  ASSERT_NE(last, nullptr);
  EXPECT_EQ(last->Anz, 78);  // the variable action's load cases 2 to 79
  EXPECT_EQ(last->Lf[78], 79);
  EXPECT_DOUBLE_EQ(last->ga_o[78], 1.0 + kLetzte / 100000.0);
  EXPECT_EQ(k->GetKombination(C1KOMB_KOMB), nullptr);
  EXPECT_EQ(Refusal([&] { k->SetLastKomb(C1KOMB_KOMB, 1, 1.0, 1.0, 1.0); }),
            "C1Komb::SetLastKomb, zu viele Lastkombinationen");
  EXPECT_EQ(Refusal([&] { k->SetLastKomb(kLetzte, 2, 1.0, 1.0, 1.0); }),
            "C1Komb::SetLastKomb, zu viele Lastfälle");  // 78 more do not fit in 79
}

// A copy taken after 10 combinations and cleared answers, once filled as a fresh object is,
// exactly what the fresh one answers.
TEST(C1KombStore, ACopyClearedAndRefilledAnswersAsAFreshOne)
{
  auto ten = std::make_unique<C1Komb>(DachBeiwerte());
  ten->ArtKomb = 2;
  ten->SetEinwirkung(1, 'G', 0, KLED_STAENDIG, "G", 0, false, false, false);
  ten->GetLastfall(1, 0);
  for (int i = 1; i <= 10; ++i)
    ten->SetLastKomb(i, 1, 0.1 * i, 2.0, 3.0);
  ten->mKombAnz = 10;

  C1Komb copy(*ten);
  ASSERT_EQ(copy.GetKombination(10)->Anz, 1);
  EXPECT_DOUBLE_EQ(copy.GetKombination(10)->ksi[1], 1.0);
  copy.Reset();
  copy.m_Beiwerte = DachBeiwerte();

  auto fresh = Dach(false, 2);
  fresh->Calc(2);
  fresh->SetKLED("kurz");
  // the copy filled the same way
  copy.mRegelFlags[3] = 1;
  copy.mRegelFlags[5] = 1;
  const char* names[] = {"", "Eigengewicht", "Nutzlast Dach", "Schnee max", "Schnee min", "Wind max", "Wind min"};
  for (int a = 1; a <= 6; ++a) {
    const SEinwirkung& e = fresh->m_Einw[a];
    copy.SetEinwirkung(a, e.cArt, e.Art, e.KLED, names[a], e.AltGrp, false, false, false);
  }
  for (const auto& [g1, g2] : fresh->m_GruppenAusschluss)
    copy.SetGruppenAusschluss(g1, g2);
  for (int a = 1; a <= 6; ++a)
    copy.GetLastfall(a, a == 1 ? 0 : 1);
  copy.Calc(2);
  copy.SetKLED("kurz");

  ASSERT_EQ(copy.mKombAnz, fresh->mKombAnz);
  ASSERT_GT(fresh->mKombAnz, 10);
  for (int i = 1; i < C1KOMB_KOMB; ++i) {
    const SKombination& a = static_cast<const C1Komb&>(copy).m_Komb[i];
    const SKombination& b = static_cast<const C1Komb&>(*fresh).m_Komb[i];
    ASSERT_EQ(a.Art, b.Art) << i;
    ASSERT_EQ(a.Anz, b.Anz) << i;
    ASSERT_EQ(a.KLED, b.KLED) << i;
    for (int j = 0; j < C1KOMB_LF; ++j) {
      ASSERT_EQ(a.Lf[j], b.Lf[j]) << i << " " << j;
      ASSERT_EQ(a.ga_o[j], b.ga_o[j]) << i << " " << j;
      ASSERT_EQ(a.ga_u[j], b.ga_u[j]) << i << " " << j;
      ASSERT_EQ(a.ksi[j], b.ksi[j]) << i << " " << j;
    }
    for (const char* pattern : {"", "0111111", "0100000"})
      ASSERT_EQ(copy.GetKombKLED(i, pattern), fresh->GetKombKLED(i, pattern)) << i << " " << pattern;
    ASSERT_EQ(copy.IsWindKurz(i, "0111111"), fresh->IsWindKurz(i, "0111111")) << i;
  }
  for (int rule = 1; rule <= 6; ++rule)
    for (int a = 1; a <= 6; ++a)
      for (int mode = 0; mode <= 1; ++mode) {
        double k1, o1, u1, k2, o2, u2;
        EXPECT_EQ(copy.GetKsiGamma(rule, a, mode, k1, o1, u1), fresh->GetKsiGamma(rule, a, mode, k2, o2, u2));
        EXPECT_EQ(k1, k2);
        EXPECT_EQ(o1, o2);
        EXPECT_EQ(u1, u2);
      }
}

// A cleared combination, also one deleted as a duplicate (which keeps its positions), and one
// never written read as empty in every position: rule 0, no load cases, class 1, factors 0.
TEST(C1KombStore, ClearedCombinationsReadEmptyEverywhere)
{
  SKombination c;
  c.Art = 3;
  c.Anz = 79;
  c.KLED = 0;
  for (int j = 0; j < C1KOMB_LF; ++j) {
    c.Lf[j] = j;
    c.ga_o[j] = c.ga_u[j] = c.ksi[j] = 1.5;
  }
  c.Clear();
  C1Komb one;
  one.m_Komb[1] = c;  // the copy keeps the fresh row's class 1
  ExpectCleared(one, 1);
  ExpectCleared(one, 2);  // never written

  auto k = Dach(false, 2);
  k->Calc(2);
  // the duplicates the clean-up deletes leave no place: every combination within the count has
  // load cases, and the places behind it read as cleared
  for (int i = 1; i <= k->mKombAnz; ++i)
    EXPECT_GT(k->GetKombination(i)->Anz, 0) << i;
  for (int i = k->mKombAnz + 1; i <= k->mKombAnz + 4; ++i)
    EXPECT_EQ(k->m_Komb[i].Lf[1], 0) << i;
  k->ClearKombinationen();
  k->mKombAnz = C1KOMB_KOMB - 1;  // every number a query can reach
  for (int i = 1; i < C1KOMB_KOMB; ++i) {
    ExpectCleared(*k, i);
    EXPECT_EQ(k->GetKombKLED(i, ""), 1) << i;
  }
}
