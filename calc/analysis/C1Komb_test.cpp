// Actions, load cases, factors per rule, load-duration classes and the export of the actions.
#include "C1Komb.h"

#include "C1Exception.h"

#include <gtest/gtest.h>

#include <trelm.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

namespace
{
// Passes no factor table, so tests that depend on particular psi values build the object from
// DachBeiwerte() instead.
std::unique_ptr<C1Komb> NewKomb()
{
  return std::make_unique<C1Komb>();
}

// Collects what DumpEinwirkungen writes to a FILE* in a memory stream, so that the tests can
// search the text without a file on disk.
std::string Dump(const C1Komb& k)
{
  char* buf = nullptr;
  size_t len = 0;
  FILE* f = open_memstream(&buf, &len);
  k.DumpEinwirkungen(f);
  // Close before reading: open_memstream brings buf and len up to date only on a flush or a close.
  std::fclose(f);
  // The length is passed explicitly and the text copied out first, because the buffer is malloc
  // memory that the next line releases.
  std::string s(buf, len);
  std::free(buf);
  return s;
}
}  // namespace

TEST(C1KombActions, NewObjectIsEmptyWithDefaultRuleFlags)
{
  auto k = NewKomb();
  EXPECT_EQ(k->mEinwAnz, 0);
  EXPECT_EQ(k->mKombAnz, 0);
  EXPECT_EQ(k->mLfAnz, 0);
  EXPECT_STREQ(k->mKLEDModus, "kurz");
  // No combination exists yet, so these answers come from the rule flags: 1, 2 and 5 start
  // switched on, while 3, 4 and 6 have to be enabled through mRegelFlags.
  EXPECT_TRUE(k->IsRegelVorhanden(1));
  EXPECT_TRUE(k->IsRegelVorhanden(2));
  EXPECT_FALSE(k->IsRegelVorhanden(3));
  EXPECT_FALSE(k->IsRegelVorhanden(4));
  EXPECT_TRUE(k->IsRegelVorhanden(5));
  EXPECT_FALSE(k->IsRegelVorhanden(6));
  SEinwirkung e;
  // Action numbers run from 1 to 49. Both numbers just outside are answered with 0 or nullptr
  // instead of an exception.
  EXPECT_EQ(k->GetEinwirkung(0, e), 0);
  EXPECT_EQ(k->GetEinwirkung(50, e), 0);
  EXPECT_EQ(k->GetEinwirkungPtr(50), nullptr);
  // Load cases run from 1 to 79; out of range, the kind reads as a blank and the action as 0.
  EXPECT_EQ(k->GetLfArt(80), ' ');
  EXPECT_EQ(k->GetLfEinw(-1), 0);
}

TEST(C1KombActions, SetEinwirkungChecksNumberAndKind)
{
  auto k = NewKomb();
  EXPECT_FALSE(k->SetEinwirkung(50, 'Q', 1, 4, "x", 0, false, false, false));
  EXPECT_FALSE(k->SetEinwirkung(0, 'Q', 1, 4, "x", 0, false, false, false));
  // Number 3 is valid here, so the refusal is due to the kind letter alone. The checks below show
  // that a refused call leaves neither a count nor an action in use behind.
  EXPECT_FALSE(k->SetEinwirkung(3, 'x', 1, 4, "x", 0, false, false, false));
  EXPECT_EQ(k->mEinwAnz, 0);
  EXPECT_EQ(k->GetEinwirkungPtr(3)->use, 0);

  // The lower-case kind is accepted and stored as 'Q'.
  EXPECT_TRUE(k->SetEinwirkung(3, 'q', -2, 0, "Nutzlast", 2, false, true, false));
  const SEinwirkung* e = k->GetEinwirkungPtr(3);
  EXPECT_EQ(e->cArt, 'Q');
  EXPECT_EQ(e->Art, 1);   // a negative category becomes 1
  EXPECT_EQ(e->KLED, 1);  // a class below 1 becomes 1
  EXPECT_EQ(e->AltGrp, 2);
  EXPECT_TRUE(e->NichtBemessen);
  // mEinwAnz is the highest action number set, not the number of actions: only action 3 exists,
  // yet it reads 3. Loops up to it must expect gaps.
  EXPECT_EQ(k->mEinwAnz, 3);
  EXPECT_EQ(k->mQEinwAnz, 1);
  // mQEinw is filled from index 1 and holds action numbers, so its first entry is 3.
  EXPECT_EQ(k->mQEinw[1], 3);

  // setting again changes the fields, not the lists
  EXPECT_TRUE(k->SetEinwirkung(3, 'S', 8, 4, "Schnee", 0, false, false, false));
  // Kinds Q and S share this list, so changing action 3 from Q to S must not enter it a second
  // time.
  EXPECT_EQ(k->mQEinwAnz, 1);
  EXPECT_EQ(k->GetEinwirkungPtr(3)->cArt, 'S');

  EXPECT_TRUE(k->SetEinwirkung(1, 'G', 5, 1, "Eigengewicht", 0, false, false, false));
  EXPECT_EQ(k->GetEinwirkungPtr(1)->Art, 0);  // permanent actions have no category
  EXPECT_EQ(k->mGEinwAnz, 1);
}

TEST(C1KombActions, AccidentalActionUnderPermissibleStressesActsAsSnow)
{
  auto k = NewKomb();
  // Has to be set before the action: SetEinwirkung looks at ArtKomb when it stores the kind, as
  // the unchanged 'A' under ArtKomb 2 further down shows.
  k->ArtKomb = 1;
  EXPECT_TRUE(k->SetEinwirkung(4, 'a', 6, 5, "Anprall", 0, false, false, false));
  const SEinwirkung* e = k->GetEinwirkungPtr(4);
  EXPECT_EQ(e->cArt, 'S');
  EXPECT_TRUE(e->bAussergewAlsSchnee);
  EXPECT_EQ(k->mAusgetauschtA, 1);
  // Still true although the stored kind is 'S' and the accidental list is empty, so a test of cArt
  // alone would miss an exchanged action.
  EXPECT_TRUE(k->HasAussergewEinw());
  EXPECT_EQ(k->mQEinwAnz, 1);
  EXPECT_EQ(k->mAEinwAnz, 0);

  auto k2 = NewKomb();
  k2->ArtKomb = 2;
  EXPECT_TRUE(k2->SetEinwirkung(4, 'a', 6, 5, "Anprall", 0, false, false, false));
  EXPECT_EQ(k2->GetEinwirkungPtr(4)->cArt, 'A');
  EXPECT_EQ(k2->mAEinwAnz, 1);
  EXPECT_TRUE(k2->HasAussergewEinw());
}

TEST(C1KombActions, FlagsAndQueries)
{
  auto k = NewKomb();
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  // The last three arguments are, in order, fire load, not designed and temperature load.
  k->SetEinwirkung(2, 'Q', 6, 4, "Brand", 0, true, false, false);
  k->SetEinwirkung(3, 'Q', 6, 3, "Temperatur", 1, false, false, true);
  EXPECT_EQ(k->GetBrandEinw(), 2);
  EXPECT_EQ(k->GetTempEinw(), 3);
  EXPECT_TRUE(k->HasKLED(3));
  EXPECT_FALSE(k->HasKLED(5));
  EXPECT_TRUE(k->IsAusschlussgruppeBelegt(1));
  EXPECT_FALSE(k->IsAusschlussgruppeBelegt(2));
  EXPECT_FALSE(k->HasAussergewEinw());
  EXPECT_EQ(k->SetEinwUse(2, 0), 1);
  EXPECT_EQ(k->GetEinwirkungPtr(2)->use, 0);
  EXPECT_EQ(k->SetEinwUse(50, 1), 0);
  // An action taken out of use can still be given a load case. It is number 2 because variable
  // actions never receive 1.
  EXPECT_EQ(k->GetLastfall(2, 1), 2);
  EXPECT_EQ(k->GetBrandLastfall(), 2);
  // The temperature action exists, but no load case has been requested for it, hence 0.
  EXPECT_EQ(k->GetTempLastfall(), 0);

  EXPECT_EQ(k->SetEinwirkungKurz(5, 'S', 7, 4, 0, false), 1);
  // The short form takes no description and leaves the field empty.
  EXPECT_TRUE(k->GetEinwirkungPtr(5)->desc.IsEmpty());
  EXPECT_EQ(k->SetEinwirkungKurz(5, '?', 7, 4, 0, false), 0);
}

TEST(C1KombLoadCases, NumberingFollowsKinds)
{
  auto k = NewKomb();
  k->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 6, 4, "Nutzlast", 0, false, false, false);
  k->SetEinwirkung(3, 'S', 8, 4, "Schnee", 0, false, false, false);
  EXPECT_EQ(k->GetLastfall(1, 0), 1);   // the single permanent action: load case 1
  EXPECT_EQ(k->GetLastfall(2, 1), 2);   // the first variable load case is 2, never 1
  EXPECT_EQ(k->GetLastfall(2, 2), 3);   // kind Q: one load case per sub-index
  // Asking again for a known sub-index returns the same number and uses up nothing.
  EXPECT_EQ(k->GetLastfall(2, 1), 2);
  EXPECT_EQ(k->GetLastfall(3, 1), 4);   // kind S: one load case whatever the sub-index
  EXPECT_EQ(k->GetLastfall(3, 2), 4);
  EXPECT_EQ(k->GetEinwirkungPtr(2)->AnzLf, 2);
  EXPECT_EQ(k->GetEinwirkungPtr(3)->AnzLf, 1);
  // One load case for G, two for Q and one for S, which ignores the sub-index: 1 + 2 + 1 = 4.
  EXPECT_EQ(k->mLfAnz, 4);
  EXPECT_EQ(k->GetLfEinw(3), 2);
  EXPECT_EQ(k->GetLfSub(3), 2);
  EXPECT_EQ(k->GetLfKLED(4), 4);
  EXPECT_EQ(k->GetLfArt(4), 'S');
  EXPECT_EQ(k->IsLfBelegt(4), 1);
  EXPECT_EQ(k->IsLfBelegt(5), 0);
  // Sub-index 0 finds the action's first load case. Unlike GetLastfall, the search creates
  // nothing, so the unknown sub-index 7 below gives 0.
  EXPECT_EQ(k->FindLastfall(2, 0), 2);
  EXPECT_EQ(k->FindLastfall(2, 2), 3);
  EXPECT_EQ(k->FindLastfall(2, 7), 0);
  // This only looks and does not reserve: action 4 is handed the same number 5 below.
  EXPECT_EQ(k->GetFreienLastfall(false), 5);

  // a second permanent action gets its own load case; asking again returns it
  k->SetEinwirkung(4, 'G', 0, 1, "Ausbau", 0, false, false, false);
  EXPECT_EQ(k->GetLastfall(4, 0), 5);
  EXPECT_EQ(k->GetLastfall(4, 0), 5);
  EXPECT_EQ(k->GetLastfall(1, 0), 1);
}

TEST(C1KombLoadCases, NoLoadCaseToHandOutIsAnError)
{
  auto k = NewKomb();
  EXPECT_THROW(k->GetLastfall(0, 1), C1Exception);
  EXPECT_THROW(k->GetLastfall(50, 1), C1Exception);

  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 6, 4, "Q", 0, false, false, false);
  // Sub-index b gets load case b + 1, so 78 calls fill the numbers 2 to 79 and the table is full.
  for (int b = 1; b <= 78; ++b)
    EXPECT_EQ(k->GetLastfall(2, b), b + 1);
  EXPECT_EQ(k->GetFreienLastfall(true), 0);
  // Caught by hand rather than with EXPECT_THROW because the text and the code of the exception
  // are checked as well.
  try {
    k->GetLastfall(2, 79);
    FAIL() << "a full load-case table must raise";
  } catch (const C1Exception& e) {
    EXPECT_NE(std::string(e.m_sText).find("C1Komb::GetLastfall"), std::string::npos);
    EXPECT_EQ(e.m_iCode, 1);
  }
  // The refused request leaves the count alone. It reads 79 after 78 requests because the
  // numbering of the variable action starts at 2.
  EXPECT_EQ(k->mLfAnz, 79);
}

TEST(C1KombLoadCases, DumpListsActionsAndCounts)
{
  auto k = NewKomb();
  k->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false, false);
  k->GetLastfall(1, 0);
  const std::string s = Dump(*k);
  EXPECT_NE(s.find("Einwirkungen   \n"), std::string::npos);
  // The whole line is compared, so column widths and the spelling of the labels are part of what
  // is fixed here.
  EXPECT_NE(s.find("  1   cArt =G   Art =  0   AnzLf =  1  use =  1  AltGrp=0  Brandlast=  0  "
                   "NichtBemessen=  0  Tempeaturlast=  0  desc=Eigengewicht  Lf=  1 \n"),
            std::string::npos);
  EXPECT_NE(s.find("mLfAnz    1\n"), std::string::npos);
  // Without a stream the dump returns 0 instead of writing.
  EXPECT_EQ(k->DumpEinwirkungen(nullptr), 0);
}

// ---------------------------------------------------------------------------------------------
// Factors

TEST(KombBeiwerteDef, DefaultsAndStandardSets)
{
  KombBeiwerteDef b;
  EXPECT_EQ(b.GetName(4), CString("Windlasten"));
  // The second argument picks the factor: 1 is psi0, 2 is psi1 and 3 is psi2.
  EXPECT_DOUBLE_EQ(b.GetPsi(1, 1), 0.7);
  EXPECT_DOUBLE_EQ(b.GetPsi(6, 3), 0.5);
  // Categories outside the table give 0 rather than an error, so a wrong category silently removes
  // an accompanying load.
  EXPECT_DOUBLE_EQ(b.GetPsi(50, 1), 0.0);
  EXPECT_DOUBLE_EQ(b.GetPsi(0, 1), 0.0);
  EXPECT_DOUBLE_EQ(b.gamma_g_unguenstig, 1.35);
  EXPECT_DOUBLE_EQ(b.gamma_q_guenstig, 0.0);
  EXPECT_DOUBLE_EQ(b.gamma_g_sup_equ, 1.1);
  EXPECT_DOUBLE_EQ(b.gamma_g_inf_equ, 0.9);

  b.SetKategorie(8, "Schnee", 0.5, 0.2, 0.0);
  b.SetNorm(1);
  // SetNorm(1) overwrites psi in every category checked here, also in one set by hand; the name
  // survives.
  EXPECT_DOUBLE_EQ(b.GetPsi(8, 1), 1.0);
  EXPECT_DOUBLE_EQ(b.GetPsi(4, 3), 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_g_unguenstig, 1.0);
  EXPECT_DOUBLE_EQ(b.gamma_q_guenstig, 0.0);
  EXPECT_EQ(b.GetName(8), CString("Schnee"));
  // Not a full undo of SetNorm(1): a category from 7 up that was set by hand has to be set again
  // afterwards.
  b.SetNorm(2);
  EXPECT_DOUBLE_EQ(b.GetPsi(4, 1), 0.6);
  EXPECT_DOUBLE_EQ(b.GetPsi(8, 1), 1.0);  // categories 7 to 49 keep their values
  EXPECT_DOUBLE_EQ(b.gamma_g_unguenstig, 1.35);
}

namespace
{
// Factors of EN 1990 with the German annex as the roof document carries them.
KombBeiwerteDef DachBeiwerte()
{
  KombBeiwerteDef b;
  // Replaces the default category 6, whose psi2 is 0.5, with zeros.
  b.SetKategorie(6, "Kategorie H: Dächer", 0.0, 0.0, 0.0);
  b.SetKategorie(7, "Windlasten", 0.6, 0.2, 0.0);
  b.SetKategorie(8, "Schneelasten bis NN +1000 m", 0.5, 0.2, 0.0);
  b.SetKategorie(9, "Schneelasten über NN +1000 m", 0.7, 0.5, 0.2);
  // Categories 10 and 11 matter beyond their psi: GetKsiGamma gives them upper factors of their
  // own, 1.35 and 1.1, whatever the rule.
  b.SetKategorie(10, "Radlast Kran", 0.8, 0.7, 0.5);
  b.SetKategorie(11, "Radpressung", 0.8, 0.7, 0.5);
  return b;
}
}  // namespace

// One expected answer of GetKsiGamma. Mode 1 asks for the action as leading, mode 0 as
// accompanying.
struct KsiGammaCase
{
  int rule;
  int iEinw;
  int mode;
  double ksi, ga_o, ga_u;
};

TEST(C1KombFactors, FactorsPerRuleAfterEn1990GermanAnnex)
{
  auto k = std::make_unique<C1Komb>(DachBeiwerte());
  // Set before the actions, since ArtKomb 1 would turn action 6 from 'A' into 'S'.
  k->ArtKomb = 2;
  k->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false, false);
  k->SetEinwirkung(2, 'Q', 6, 4, "Nutzlast Dach", 0, false, false, false);
  k->SetEinwirkung(3, 'S', 8, 4, "Schnee", 0, false, false, false);
  k->SetEinwirkung(4, 'S', 9, 3, "Schnee hoch", 0, false, false, false);
  k->SetEinwirkung(5, 'S', 7, 4, "Wind", 0, false, false, false);
  k->SetEinwirkung(6, 'A', 6, 5, "Anprall", 0, false, false, false);
  // Action 4 has category 9 with psi 0.7/0.5/0.2 and shows which psi a rule takes: accompanying in
  // rule 1 it gets 0.7, leading in rule 2 it gets 0.5, and accompanying there 0.2.
  const KsiGammaCase cases[] = {
      // 6.10: gamma_G 1.35/1.0, gamma_Q 1.5/0, leading psi 1, accompanying psi0
      {1, 1, 0, 1.0, 1.35, 1.0},
      {1, 2, 1, 1.0, 1.5, 0.0},
      {1, 2, 0, 0.0, 1.5, 0.0},
      {1, 3, 0, 0.5, 1.5, 0.0},
      {1, 4, 0, 0.7, 1.5, 0.0},
      {1, 5, 0, 0.6, 1.5, 0.0},
      {1, 5, 1, 1.0, 1.5, 0.0},
      {1, 6, 1, 0.0, 0.0, 0.0},
      // EQU: permanent 1.1/0.9, variable as 6.10
      {6, 1, 0, 1.0, 1.1, 0.9},
      {6, 5, 0, 0.6, 1.5, 0.0},
      // accidental: the accidental action and permanent actions 1/1, leading psi1, others psi2
      {2, 6, 0, 1.0, 1.0, 1.0},
      {2, 1, 0, 1.0, 1.0, 1.0},
      {2, 4, 1, 0.5, 1.0, 0.0},
      {2, 4, 0, 0.2, 1.0, 0.0},
      // characteristic, frequent, quasi-permanent
      {3, 1, 0, 1.0, 1.0, 1.0},
      {3, 5, 1, 1.0, 1.0, 0.0},
      {3, 5, 0, 0.6, 1.0, 0.0},
      {4, 4, 1, 0.5, 1.0, 0.0},
      {4, 4, 0, 0.2, 1.0, 0.0},
      {5, 4, 1, 0.2, 1.0, 0.0},
      {5, 4, 0, 0.2, 1.0, 0.0},
      {5, 3, 0, 0.0, 1.0, 0.0},
      {5, 6, 0, 0.0, 0.0, 0.0},
      // a mode other than leading or accompanying keeps the partial factors, not psi
      {1, 5, 2, 0.0, 1.5, 0.0},
  };
  for (const auto& c : cases) {
    // No expected value is negative, so an output the call failed to write would show up.
    double ksi = -1, ga_o = -1, ga_u = -1;
    EXPECT_EQ(k->GetKsiGamma(c.rule, c.iEinw, c.mode, ksi, ga_o, ga_u), 1);
    EXPECT_DOUBLE_EQ(ksi, c.ksi) << "rule " << c.rule << " action " << c.iEinw << " mode " << c.mode;
    EXPECT_DOUBLE_EQ(ga_o, c.ga_o) << "rule " << c.rule << " action " << c.iEinw;
    EXPECT_DOUBLE_EQ(ga_u, c.ga_u) << "rule " << c.rule << " action " << c.iEinw;
  }
  // Started at 9 to prove that a refused call also sets all three outputs to 0.
  double ksi = 9, ga_o = 9, ga_u = 9;
  EXPECT_EQ(k->GetKsiGamma(7, 1, 0, ksi, ga_o, ga_u), 0);
  EXPECT_EQ(ksi + ga_o + ga_u, 0.0);
  EXPECT_EQ(k->GetKsiGamma(1, 9, 0, ksi, ga_o, ga_u), 0);  // not in use
  EXPECT_EQ(k->GetKsiGamma(1, 50, 0, ksi, ga_o, ga_u), 0);
}

TEST(C1KombFactors, PermissibleStressesKindFiveAndWheelLoads)
{
  // DIN 1052:1988: every load with its characteristic value, permanent loads never relieve
  auto k = std::make_unique<C1Komb>(DachBeiwerte());
  // GetKsiGamma reads ArtKomb at each call, so the same two actions answer differently as it is
  // changed below.
  k->ArtKomb = 1;
  k->SetEinwirkung(1, 'G', 0, 1, "G", 0, false, false, false);
  k->SetEinwirkung(2, 'S', 8, 4, "S", 0, false, false, false);
  double ksi, ga_o, ga_u;
  k->GetKsiGamma(1, 1, 0, ksi, ga_o, ga_u);
  EXPECT_EQ(ksi, 1.0);
  EXPECT_EQ(ga_o, 1.0);
  EXPECT_EQ(ga_u, 1.0);
  // Category 8 has psi2 0 in this table and SetNorm(1) was not called, so the 1.0 comes from
  // ArtKomb 1 and not from the factors.
  k->GetKsiGamma(5, 2, 0, ksi, ga_o, ga_u);
  EXPECT_EQ(ksi, 1.0);
  EXPECT_EQ(ga_o, 1.0);
  EXPECT_EQ(ga_u, 0.0);

  k->ArtKomb = 0;
  // The return value 1 only says that rule and action are valid; with ArtKomb 0 all factors are
  // nevertheless 0.
  EXPECT_EQ(k->GetKsiGamma(1, 1, 0, ksi, ga_o, ga_u), 1);
  EXPECT_EQ(ksi + ga_o + ga_u, 0.0);

  k->ArtKomb = 5;  // accompanying variable actions with upper factor 1.0
  k->GetKsiGamma(1, 2, 0, ksi, ga_o, ga_u);
  EXPECT_EQ(ksi, 0.5);
  EXPECT_EQ(ga_o, 1.0);
  k->GetKsiGamma(1, 2, 1, ksi, ga_o, ga_u);
  EXPECT_EQ(ga_o, 1.5);

  k->ArtKomb = 2;
  k->SetEinwirkung(3, 'Q', 10, 4, "Kran", 0, false, false, false);
  k->SetEinwirkung(4, 'Q', 11, 4, "Pressung", 0, false, false, false);
  // The wheel-load factors hold in all six rules, even in rules 3 to 5 where other variable
  // actions have 1.0.
  for (int rule = 1; rule <= 6; ++rule) {
    k->GetKsiGamma(rule, 3, 1, ksi, ga_o, ga_u);
    EXPECT_EQ(ga_o, 1.35) << rule;
    k->GetKsiGamma(rule, 4, 1, ksi, ga_o, ga_u);
    EXPECT_EQ(ga_o, 1.1) << rule;
  }

  // quasi-permanent factors of their own replace the defaults when above 0.01
  k->m_Beiwerte.gamma_g_o_qs = 1.2;
  // 0.005 lies below the threshold of 0.01 and is ignored, so the lower factor stays 0, whereas
  // 1.2 replaces the upper factor 1.0 of the permanent load.
  k->m_Beiwerte.gamma_q_u_qs = 0.005;
  k->GetKsiGamma(5, 1, 0, ksi, ga_o, ga_u);
  EXPECT_EQ(ga_o, 1.2);
  EXPECT_EQ(ga_u, 1.0);
  k->GetKsiGamma(5, 2, 0, ksi, ga_o, ga_u);
  EXPECT_EQ(ga_u, 0.0);
}

// ---------------------------------------------------------------------------------------------
// Export

TEST(C1KombExport, ActionsGoIntoOneExportElement)
{
  auto k = NewKomb();
  k->ArtKomb = 2;
  k->SetEinwirkung(1, 'G', 0, 1, "Eigengewicht", 0, false, false, false);
  // Number 2 is left out on purpose, to see how the export treats a gap.
  k->SetEinwirkung(3, 'S', 8, 4, "Schnee max", 1, false, false, false);
  k->SetEinwirkung(4, 'A', 6, 5, "Anprall", 0, false, false, false);

  const int doc = TRELM_CreateDoc("position");
  ASSERT_NE(doc, 0);
  EXPECT_EQ(k->WriteExportEinw(doc, 7), 1);
  // The second export into the same document must replace the first; the search for a second
  // export_einw below has to find nothing.
  EXPECT_EQ(k->WriteExportEinw(doc, 7), 1);
  const int root = TRELM_GetRootElement(doc);
  const int exp = TRELM_FindFirstChild(root, "export_einw");
  ASSERT_NE(exp, 0);
  EXPECT_EQ(TRELM_FindNextChild(exp, "export_einw"), 0);

  const int lu = TRELM_FindFirstChild(exp, "lastUeberlagerung");
  EXPECT_EQ(TRELM_GetInt(lu, "modus"), 0);
  EXPECT_EQ(TRELM_GetInt(lu, "version"), 2);
  EXPECT_EQ(TRELM_GetInt(lu, "lknorm"), 7);
  const int einws = TRELM_FindFirstChild(lu, "einwirkungen");
  int n = 0;
  // A handle of 0 means there is no further element and ends the loop.
  for (int h = TRELM_FindFirstChild(einws, "einwirkung"); h; h = TRELM_FindNextChild(h, "einwirkung")) {
    ++n;
    EXPECT_EQ(TRELM_GetInt(h, "einw"), n);
    if (n == 1) {
      // The exported category counts from 0, so it is Art - 1: -1 for the permanent action with
      // Art 0, and 7 for the snow of category 8.
      EXPECT_EQ(TRELM_GetInt(h, "indexKategorie"), -1);
      EXPECT_EQ(TRELM_GetInt(h, "indexGruppe"), 0);
      EXPECT_EQ(TRELM_DoesAttributeExist(h, "einwNichtAufteilen"), 0);
      EXPECT_STREQ(TRELM_GetString(h, "desc"), "1: Eigengewicht");
    } else if (n == 2) {  // never set
      EXPECT_EQ(TRELM_GetInt(h, "indexKategorie"), -1);
      EXPECT_EQ(TRELM_DoesAttributeExist(h, "indexGruppe"), 0);
      EXPECT_EQ(TRELM_DoesAttributeExist(h, "indexGruppeHHHH"), 0);
      EXPECT_STREQ(TRELM_GetString(h, "title"), "2: ");
    } else if (n == 3) {
      EXPECT_EQ(TRELM_GetInt(h, "indexKategorie"), 7);
      EXPECT_EQ(TRELM_GetInt(h, "alternativgruppe"), 1);
      // The two group attributes count differently: snow has 1 in both, while the accidental
      // action has 3 here and 2 in indexGruppe.
      EXPECT_EQ(TRELM_GetInt(h, "indexGruppeHHHH"), 1);
      EXPECT_EQ(TRELM_GetInt(h, "indexGruppe"), 1);
      EXPECT_EQ(TRELM_GetInt(h, "einwNichtAufteilen"), 1);
      EXPECT_STREQ(TRELM_GetString(h, "desc"), "3: Schnee max");
      EXPECT_STREQ(TRELM_GetString(h, "title"), "3: Schnee max");
    } else if (n == 4) {
      EXPECT_EQ(TRELM_GetInt(h, "indexGruppeHHHH"), 3);
      EXPECT_EQ(TRELM_GetInt(h, "indexGruppe"), 2);
    }
  }
  // Three actions were set, but the gap is exported too, which keeps position and action number
  // equal.
  EXPECT_EQ(n, 4);
  TRELM_CloseDoc(doc);

  auto empty = NewKomb();
  const int doc2 = TRELM_CreateDoc("position");
  empty->WriteExportEinw(doc2, 1);
  const int einws2 = TRELM_GetHandleByPath(doc2, "export_einw\\lastUeberlagerung\\einwirkungen");
  // Without actions the container is still written, only without children.
  EXPECT_NE(einws2, 0);
  EXPECT_EQ(TRELM_GetFirstChild(einws2), 0);
  TRELM_CloseDoc(doc2);
  // Document handle 0 is refused with 0.
  EXPECT_EQ(empty->WriteExportEinw(0, 1), 0);
}

TEST(C1KombTexts, GroupAndColonTexts)
{
  // With nullptr as first argument the German text comes back as it is. Group 0 means no group and
  // gives an empty text.
  EXPECT_STREQ(AlternativgruppeText(nullptr, 2), "Alternativgruppe 2");
  EXPECT_TRUE(AlternativgruppeText(nullptr, 0).IsEmpty());
  EXPECT_STREQ(TranslateAfterColon(nullptr, "3: Schnee"), "3: Schnee");
}
