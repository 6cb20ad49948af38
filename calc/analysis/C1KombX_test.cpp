/*
 * Checks C1KombX in both modes. Without lists it has to behave like C1Komb; with lists the built
 * tables are compared entry by entry, including the shift from list index to action number; a
 * reference to a missing load case has to end the build.
 */
#include "C1KombX.h"

#include <gtest/gtest.h>

#include <memory>

TEST(C1KombX, WithoutListsItIsC1Komb)
{
  auto k = std::make_unique<C1KombX>();
  EXPECT_FALSE(k->IsListenModus());
  // No combination has been added yet, so there is no list mode and nothing to build from.
  EXPECT_EQ(k->BuildKombinationen(), -1);
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 1, 2, "Q", 0, false, false, false);
  EXPECT_EQ(k->GetLastfall(1, 0), 1);
  EXPECT_EQ(k->GetLastfall(2, 1), 2);
  k->Calc(2);
  EXPECT_EQ(k->mKombAnz, 3);  // rule 1 with Q leading, rule 5 with and without Q
}

TEST(C1KombX, ActionsAndCombinationsFromLists)
{
  auto k = std::make_unique<C1KombX>();
  k->AddLoadCase(0, 1);
  k->AddLoadCase(1, 3);
  k->AddLoadCase(2, 4);
  k->AddLoadCase(3, 5);
  // Indices from 0: {0, 1} becomes load cases 1 and 2 in the built combination.
  const int lfA[2] = {0, 1};
  const double fA[2] = {1.35, 1.5};
  const int lfB[2] = {0, 3};
  const double fB[2] = {1.0, 1.0};
  const int lfC[1] = {0};
  const double fC[1] = {1.0};
  EXPECT_TRUE(k->AddLoadCombination(1, 2, lfA, fA));
  EXPECT_TRUE(k->AddLoadCombination(4, 2, lfB, fB));
  EXPECT_TRUE(k->AddLoadCombination(6, 1, lfC, fC));
  // Refused by the count alone, before the two-element arrays would be read.
  EXPECT_FALSE(k->AddLoadCombination(1, 80, lfA, fA));
  EXPECT_TRUE(k->IsListenModus());
  ASSERT_EQ(k->BuildKombinationen(), 1);

  EXPECT_EQ(k->ArtKomb, 2);
  EXPECT_EQ(k->GetEinwirkungPtr(1)->cArt, 'G');
  EXPECT_EQ(k->GetEinwirkungPtr(1)->desc, CString("Eigengewicht"));
  EXPECT_EQ(k->GetEinwirkungPtr(2)->desc, CString("Nutzlast rechts"));
  EXPECT_EQ(k->GetLfSub(2), 2);
  EXPECT_EQ(k->GetEinwirkungPtr(3)->AltGrp, 1);
  EXPECT_EQ(k->GetEinwirkungPtr(4)->Art, 5);
  EXPECT_EQ(k->FindLastfall(4, 0), 4);
  EXPECT_EQ(k->GetEinwirkungPtr(5)->cArt, 'A');  // added by the accidental combination
  // Type 4 was given with index 2, hence action 3.
  EXPECT_EQ(k->MapEinwirkung(4), 3);
  EXPECT_EQ(k->MapEinwirkung(9), -1);

  ASSERT_EQ(k->mKombAnz, 3);
  const SKombination* a = k->GetKombination(1);
  EXPECT_EQ(a->Art, 1);
  ASSERT_EQ(a->Anz, 2);
  EXPECT_EQ(a->Lf[2], 2);
  EXPECT_DOUBLE_EQ(a->ga_o[1], 1.35);
  EXPECT_DOUBLE_EQ(a->ga_u[1], 1.35);
  EXPECT_DOUBLE_EQ(a->ksi[2], 1.0);
  // List type 4 becomes rule 5, and type 6 below becomes rule 2.
  EXPECT_EQ(k->GetKombination(2)->Art, 5);
  EXPECT_EQ(k->GetKombination(2)->Lf[2], 4);
  EXPECT_EQ(k->GetKombination(3)->Art, 2);
  EXPECT_TRUE(k->IsRegelVorhanden(2));

  // list mode: nothing generated, load cases are the action numbers
  EXPECT_EQ(k->Calc(2), 1);
  EXPECT_EQ(k->mKombAnz, 3);
  // The sub-index 7 has no influence here.
  EXPECT_EQ(k->GetLastfall(3, 7), 3);
}

TEST(C1KombX, LoadCaseBeyondTheActionsEndsTheBuild)
{
  auto k = std::make_unique<C1KombX>();
  k->AddLoadCase(0, 1);
  // Index 4 means load case 5, but only action 1 exists.
  const int lf[1] = {4};
  const double f[1] = {1.0};
  k->AddLoadCombination(1, 1, lf, f);
  EXPECT_EQ(k->BuildKombinationen(), -1);
}
