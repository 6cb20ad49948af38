/*
 * Exercises CLKData against real documents and generator sessions: storing and reading back,
 * factors, generated combinations, refusals, conversion of older documents, change of standard,
 * protocols and copying. The fixture supplies a fresh document whose input element the tests write
 * to or fill by hand. Expected message boxes are caught by a MessageBoxRecorder, which has to
 * exist before the call that shows them. Several expectations are literal German texts or index
 * numbers, so a change to the category lists or messages shows up here.
 */
#include "CLKData.h"

#include "ostrel_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// Each test gets its own document with a root and an "input" child, closed again in TearDown, so
// handles must not outlive a test.
class CLKDataTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    doc = TRELM_CreateDoc("position");
    root = TRELM_GetRootElement(doc);
    input = TRELM_AddChildElement(root, "input");
  }
  void TearDown() override { TRELM_CloseDoc(doc); }
  // Gives 0 while the element does not exist; AddLoadCase relies on that.
  int Element() { return TRELM_FindFirstChild(input, "lastUeberlagerung"); }
  // Creates the missing parents on the first call and reuses them afterwards, so repeated calls
  // extend one list. Returns the element, to which a test can add further attributes.
  int AddLoadCase(int lf, int einw)
  {
    int e = Element() ? Element() : TRELM_AddChildElement(input, "lastUeberlagerung");
    int lfs = TRELM_FindFirstChild(e, "lastfaelle");
    if (!lfs)
      lfs = TRELM_AddChildElement(e, "lastfaelle");
    int c = TRELM_AddChildElement(lfs, "lastfall");
    TRELM_SetInt(c, "lf", lf);
    TRELM_SetInt(c, "einw", einw);
    return e;
  }
  int doc = 0, root = 0, input = 0;
};

// Gives both group indices the same value. That suits groups 0 and 1; under standard 4 list index
// 2 would belong to generator index 3.
CLKData::LK_EinwType Action(int einw, int gruppe, int kat, CString lastfaelle)
{
  CLKData::LK_EinwType a;
  a.einw = einw;
  a.indexGruppe = gruppe;
  a.indexGruppeHHHH = gruppe;
  a.indexKategorie = kat;
  a.lastfaelle = lastfaelle;
  return a;
}

// Writes a filled object, reads it into a second one and compares. The fourth action has no number
// and must be missing afterwards, while the fourth entry in memory still receives its texts.
TEST_F(CLKDataTest, ElementRoundTripsThroughTheDocument)
{
  CLKData lk;
  lk.SetNorm(4);
  lk.SetModus(3);
  lk.m_dSchneeHoehe = 640.0;
  lk.m_dPsi2Kran = 0.9;
  lk.m_bMitAlternativLasten = true;
  lk.m_arrLastfaelle.Add({1, 1, 0});
  lk.m_arrLastfaelle.Add({2, 2, 0});
  lk.m_arrLastfaelle.Add({3, 3, 0});
  lk.m_arrEinw.Add(Action(1, 0, 0, "1 "));
  lk.m_arrEinw.Add(Action(2, 1, 7, "2 "));
  lk.m_arrEinw.Add(Action(3, 1, 6, "3 "));
  lk.m_arrEinw[2].einwNichtAufteilen = true;
  lk.m_arrEinw[2].indexKLED = 3;
  lk.m_arrEinw.Add(Action(0, 1, 0, ""));
  CLKData::LK_ResultType r;
  r.art = "GZT";
  r.regel = "1.35*(1)";
  r.regelUser = "1.35*(1 )";
  lk.m_arrResults.Add(r);
  lk.Write(input);
  // The second write must replace the element; the count of 1 below proves that it is not added
  // again.
  lk.Write(input);
  int count = 0;
  for (int c = TRELM_FindFirstChild(input, "lastUeberlagerung"); c; c = TRELM_FindNextChild(c, "lastUeberlagerung"))
    ++count;
  EXPECT_EQ(count, 1);
  EXPECT_EQ(TRELM_GetInt(Element(), "version"), 2);
  // The action without a number is not stored but gets its texts.
  EXPECT_EQ(lk.m_arrEinw[3].desc, "0: veränderlich, Kategorie A - Wohn- und Aufenthaltsräume");
  EXPECT_EQ(lk.m_arrEinw[2].desc, "3: veränderlich, Windlasten");
  EXPECT_EQ(lk.m_arrEinw[0].title, "1: ständig");
  EXPECT_EQ(lk.m_arrEinw[1].title, "2: veränderlich, Schnee- und Eislasten, Orte bis NN +1000 m");

  CLKData back;
  back.Read(input);
  EXPECT_EQ(back.m_nLKNorm, 4);
  EXPECT_EQ(back.m_nModus, 3);
  EXPECT_DOUBLE_EQ(back.m_dSchneeHoehe, 640.0);
  EXPECT_DOUBLE_EQ(back.m_dPsi2Kran, 0.9);
  EXPECT_TRUE(back.m_bMitAlternativLasten);
  ASSERT_EQ(back.m_arrLastfaelle.GetSize(), 3);
  // Three of the four actions return, since the one numbered 0 was not stored.
  ASSERT_EQ(back.m_arrEinw.GetSize(), 3);
  EXPECT_EQ(back.m_arrEinw[2].indexKategorie, 6);
  EXPECT_TRUE(back.m_arrEinw[2].einwNichtAufteilen);
  EXPECT_EQ(back.m_arrEinw[2].indexKLED, 3);
  EXPECT_EQ(back.m_arrEinw[1].title, lk.m_arrEinw[1].title);
  ASSERT_EQ(back.m_arrResults.GetSize(), 1);
  // The label with its blank must survive unchanged, as it differs from regel only by that blank.
  EXPECT_EQ(back.m_arrResults[0].regelUser, "1.35*(1 )");
  EXPECT_EQ(back.m_Factors.kombinationsbeiwerte.GetSize(), lk.m_Factors.kombinationsbeiwerte.GetSize());
}

// Compares the factors in memory and then the stored attributes with fixed values for standard 4.
TEST_F(CLKDataTest, StoredFactorsOfPermanentImposedSnowAndWindFollowTheGermanAnnex)
{
  CLKData lk;
  lk.SetNorm(4);  // EN 1990 with DIN EN 1990/NA
  lk.Write(input);
  const auto& f = lk.m_Factors;
  EXPECT_DOUBLE_EQ(f.gamma_g_unguenstig, 1.35);
  EXPECT_DOUBLE_EQ(f.gamma_g_guenstig, 1.0);
  EXPECT_DOUBLE_EQ(f.gamma_q_unguenstig, 1.5);
  EXPECT_DOUBLE_EQ(f.gamma_q_guenstig, 0.0);
  // This pair comes from index 6 of kind 0, not from the index 0 pair checked above.
  EXPECT_DOUBLE_EQ(f.gamma_g_sup, 1.1);  // EQU, NA.A.1.2(A)
  EXPECT_DOUBLE_EQ(f.gamma_g_inf, 0.9);
  EXPECT_DOUBLE_EQ(f.gamma_e0g_1, 1.2);
  // Returns -1 for an unknown name, so a missing category cannot pass for the real 0.0 of category
  // H.
  auto psi0 = [&](const char* name) {
    for (int i = 0; i < f.kombinationsbeiwerte.GetSize(); ++i)
      if (f.kombinationsbeiwerte[i].name == name)
        return f.kombinationsbeiwerte[i].psi0;
    return -1.0;
  };
  EXPECT_DOUBLE_EQ(psi0("Schnee- und Eislasten, Orte bis NN +1000 m"), 0.5);
  EXPECT_DOUBLE_EQ(psi0("Windlasten"), 0.6);
  EXPECT_DOUBLE_EQ(psi0("Kategorie H - Dächer"), 0.0);
  // And as stored.
  int sb = TRELM_FindFirstChild(Element(), "sicherheitsbeiwerte");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(sb, "gamma_g_unguenstig"), 1.35);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(sb, "gamma_q_unguenstig"), 1.5);
}

// Runs mode 3 with one permanent, one snow and one wind action and compares the complete rule
// list, order included. The rules carry the load case numbers 1 to 3 directly, as mode 3 invents
// no slots.
TEST_F(CLKDataTest, CombinationsOfPermanentSnowAndWindUnderTheGermanAnnex)
{
  MessageBoxRecorder boxes;
  CLKData lk;
  lk.SetNorm(4);
  lk.SetModus(3);
  // No action here is accidental, so this switch would not enable the second check in any case.
  lk.m_bNachweis[1] = false;
  lk.m_bNachweis[3] = lk.m_bNachweis[4] = lk.m_bNachweis[5] = false;  // no serviceability families
  // The permanent action is thereby defined with flag 0.
  lk.m_bNachweisMitGammaInf = false;
  lk.m_arrLastfaelle.Add({1, 1, 0});
  lk.m_arrLastfaelle.Add({2, 2, 0});
  lk.m_arrLastfaelle.Add({3, 3, 0});
  lk.m_arrEinw.Add(Action(1, 0, 0, "1 "));
  lk.m_arrEinw.Add(Action(2, 1, 7, "2 "));  // snow up to 1000 m
  lk.m_arrEinw.Add(Action(3, 1, 6, "3 "));  // wind
  ASSERT_TRUE(lk.GenerateCombinations());
  std::vector<std::string> rules;
  for (int i = 0; i < lk.m_arrResults.GetSize(); ++i)
    rules.push_back(std::string(lk.m_arrResults[i].regel));
  // 1.5 * 0.6 = 0.90 for accompanying wind, 1.5 * 0.5 = 0.75 for accompanying snow.
  std::vector<std::string> expected = {"1.35*(1)", "1.35*(1) + 1.50*(2)", "1.35*(1) + 1.50*(2) + 0.90*(3)",
                                       "1.35*(1) + 1.50*(3)", "1.35*(1) + 1.50*(3) + 0.75*(2)"};
  // Each variable action leads once: wind accompanies snow with 0.90, snow accompanies wind with
  // 0.75. The permanent action alone comes first.
  EXPECT_EQ(rules, expected);
  // A successful run must not show a message.
  EXPECT_TRUE(boxes.Calls().empty());
}

// The permanent action gets slot 1, the variable one slots 2 (max) and 3 (min). The user's rules
// must contain the labels in place of these numbers.
TEST_F(CLKDataTest, ModeTwoGivesSlotsWithLabels)
{
  CLKData lk;
  lk.SetNorm(4);
  lk.SetModus(2);
  lk.m_arrLastfaelle.Add({1, 1, 0});
  lk.m_arrLastfaelle.Add({2, 2, 0});
  lk.m_arrEinw.Add(Action(1, 0, 0, "1 "));
  lk.m_arrEinw.Add(Action(2, 1, 6, "2 "));
  ASSERT_TRUE(lk.GenerateCombinations());
  EXPECT_EQ(lk.m_arrEinw[0].lastfallMax, 1);
  // 0 means that there is no separate min slot.
  EXPECT_EQ(lk.m_arrEinw[0].lastfallMin, 0);
  EXPECT_EQ(lk.m_arrEinw[1].lastfallMax, 2);
  EXPECT_EQ(lk.m_arrEinw[1].lastfallMin, 3);
  bool sawMax = false, sawMin = false;
  for (int i = 0; i < lk.m_arrResults.GetSize(); ++i) {
    const CString& u = lk.m_arrResults[i].regelUser;
    // The bare mark must be gone, while "(1 )" with its blank, the inserted label, must be present
    // in each rule.
    EXPECT_EQ(u.Find("(1)"), -1);
    sawMax = sawMax || u.Find("(max 2 )") >= 0;
    sawMin = sawMin || u.Find("(min 2 )") >= 0;
    EXPECT_GE(u.Find("(1 )"), 0) << u;
  }
  EXPECT_TRUE(sawMax);
  EXPECT_TRUE(sawMin);
}

// Three refusals, each with a new object: load cases without actions, actions without load cases,
// and a number used twice.
TEST_F(CLKDataTest, GenerationRefusals)
{
  {
    MessageBoxRecorder boxes;
    CLKData lk;  // load cases without actions
    lk.m_arrLastfaelle.Add({1, 1, 0});
    // The load case counts as sent, so the run gets past the silent return and reaches the message
    // about missing actions.
    EXPECT_FALSE(lk.GenerateCombinations());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Es ist keine Einwirkung definiert worden"});
  }
  {
    MessageBoxRecorder boxes;
    CLKData lk;  // actions without load cases
    lk.m_arrEinw.Add(Action(1, 0, 0, ""));
    // Nothing was sent, so the run ends before any message.
    EXPECT_FALSE(lk.GenerateCombinations());
    EXPECT_TRUE(boxes.Calls().empty());
  }
  {
    MessageBoxRecorder boxes;
    CLKData lk;
    lk.m_arrLastfaelle.Add({1, 1, 0});
    lk.m_arrEinw.Add(Action(1, 0, 0, ""));
    lk.m_arrEinw.Add(Action(1, 1, 0, ""));
    // The two actions differ in group but share number 1, and the number alone decides.
    EXPECT_FALSE(lk.GenerateCombinations());
    EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"Einwirkung 1 ist mehrfach definiert worden"});
  }
}

// With no element to read, the standard goes from 4 to 1, but the mode keeps its 2.
TEST_F(CLKDataTest, ReadingWithoutTheElementOnlySetsTheStandard)
{
  CLKData lk;
  lk.m_nLKNorm = 4;
  lk.m_nModus = 2;
  lk.Read(input);
  EXPECT_EQ(lk.m_nLKNorm, 1);
  EXPECT_EQ(lk.m_nModus, 2);
}

// The value is set to 0.5 before the second read, so 0.77 can only be the default and not a
// leftover of the first read.
TEST_F(CLKDataTest, StoredCranePsiIsReadBackAndAbsentOneDefaults)
{
  int e = TRELM_AddChildElement(input, "lastUeberlagerung");
  TRELM_SetInt(e, "version", 2);
  TRELM_SetDouble(e, "psi2_kran", 0.9);
  CLKData lk;
  lk.Read(input);
  EXPECT_DOUBLE_EQ(lk.m_dPsi2Kran, 0.9);
  TRELM_DeleteAttr(e, "psi2_kran");
  lk.m_dPsi2Kran = 0.5;
  lk.Read(input);
  EXPECT_DOUBLE_EQ(lk.m_dPsi2Kran, 0.77);
}

// Load cases 2 and 3 share action 2 and are joined as "2 , 3 ". Action 3 becomes wind, category 6,
// and is marked not to be split.
TEST_F(CLKDataTest, LoadCasesWithoutActionsReadAsTheSimplifiedActions)
{
  AddLoadCase(1, 1);
  AddLoadCase(2, 2);
  AddLoadCase(3, 2);
  AddLoadCase(4, 3);
  CLKData lk;
  lk.Read(input);
  ASSERT_EQ(lk.m_arrEinw.GetSize(), 3);
  EXPECT_EQ(lk.m_arrEinw[1].lastfaelle, "2 , 3 ");
  EXPECT_EQ(lk.m_arrEinw[2].indexKategorie, 6);
  EXPECT_TRUE(lk.m_arrEinw[2].einwNichtAufteilen);
  EXPECT_EQ(lk.m_arrEinw[2].indexKLED, 3);

  MessageBoxRecorder boxes;
  // Action number 4 lies beyond the three simplified actions: none is created and the message
  // appears.
  AddLoadCase(5, 4);
  CLKData four;
  four.Read(input);
  EXPECT_EQ(four.m_arrEinw.GetSize(), 0);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                               "vereinfachte Kombinationsregeln können nicht generiert werden, da EinwirkungsNr. > 3 vorhanden"});
}

// The element carries no version, so the stored indices are converted: generator group 9 becomes 2
// and category 4 becomes 6, while the list index stays 0. The message about the alternative action
// is expected with it.
TEST_F(CLKDataTest, OlderGroupNumberingIsConverted)
{
  int e = AddLoadCase(1, 1);
  TRELM_SetInt(e, "lknorm", 0);
  int ews = TRELM_AddChildElement(e, "einwirkungen");
  int a = TRELM_AddChildElement(ews, "einwirkung");
  TRELM_SetInt(a, "einw", 1);
  TRELM_SetInt(a, "indexGruppe", 0);
  TRELM_SetInt(a, "indexGruppeHHHH", 9);
  TRELM_SetInt(a, "indexKategorie", 4);
  MessageBoxRecorder boxes;
  CLKData lk;
  lk.Read(input);
  ASSERT_EQ(lk.m_arrEinw.GetSize(), 1);
  EXPECT_EQ(lk.m_arrEinw[0].indexGruppeHHHH, 2);
  EXPECT_EQ(lk.m_arrEinw[0].indexGruppe, 0);
  EXPECT_EQ(lk.m_arrEinw[0].indexKategorie, 6);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{
                               "Beim Konvertieren der Einwirkungen ist ein Fehler mit einer alternativen Einwirkung aufgetreten"});
}

// Going from standard 0 to 3 and back must restore all twelve categories, which needs a one-to-one
// renumbering. Category 7, for example, becomes 11 and returns to 7.
TEST_F(CLKDataTest, ChangingTheStandardRenumbersTheCategories)
{
  CLKData lk;
  lk.SetNorm(0);
  // Alternates between groups 1 and 2, so both are seen to be renumbered.
  for (int k = 0; k < 12; ++k)
    lk.m_arrEinw.Add(Action(k + 1, 1 + k % 2, k, ""));
  lk.m_arrEinw.Add(Action(20, 0, 3, ""));
  lk.SetNorm(3);
  EXPECT_EQ(lk.m_arrEinw[7].indexKategorie, 11);
  EXPECT_EQ(lk.m_arrEinw[12].indexKategorie, 3);  // permanent group untouched
  lk.SetNorm(0);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(lk.m_arrEinw[k].indexKategorie, k);
  // From 0 over 4 to 5 the numbers stay as they are.
  lk.SetNorm(4);
  lk.SetNorm(5);
  for (int k = 0; k < 12; ++k)
    EXPECT_EQ(lk.m_arrEinw[k].indexKategorie, k);
}

// Checks the lists and defaults for standard 4, where the hidden group shifts the numbering: list
// index 2 is generator index 3, and generator index 2 has no list entry, hence -1.
TEST_F(CLKDataTest, ListsAndDefaults)
{
  CLKData lk;
  lk.SetNorm(4);
  CStringArray groups;
  lk.GetLoadGroupNames(groups);
  ASSERT_EQ(groups.GetSize(), 4);  // the alternative group is hidden
  EXPECT_EQ(groups[1], "veränderlich");
  EXPECT_EQ(lk.GetGeneratorGroupIndex(2), 3);
  EXPECT_EQ(lk.GetGroupListIndex(3), 2);
  EXPECT_EQ(lk.GetGroupListIndex(2), -1);
  EXPECT_EQ(lk.GetGroupListIndex(-1), -1);
  CStringArray cats;
  lk.GetLoadCategoryNames("veränderlich", cats);
  EXPECT_EQ(cats.GetSize(), 12);
  EXPECT_EQ(lk.GetDefaultKLED(1, 6), 3);
  EXPECT_EQ(lk.GetDefaultKLED(0, 6), 0);
  EXPECT_EQ(lk.GetDefaultKLED(3, 1), 4);
  EXPECT_TRUE(lk.GetDefaultNichtAufteilen(6));
  CStringArray kled;
  lk.GetLoadDurationNames(kled);
  EXPECT_EQ(kled[4], "sehr kurz");
  MessageBoxRecorder boxes;
  lk.SetModus(7);
  // The unknown mode is reported but still taken over.
  EXPECT_EQ(lk.m_nModus, 7);
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{"CLKData::SetModus unzulässiger Modus vorgegeben"});
}

// Checks that only the selected protocol is stored and that none is left at the given path.
TEST_F(CLKDataTest, ProtocolsGoIntoTheDocumentAndTheFilesAway)
{
  TempFolder dir;
  CLKData lk;
  lk.m_strFactorProtocolFile = (dir / "gp.rtf").c_str();
  lk.m_strRulesProtocolFile = (dir / "kr.rtf").c_str();
  // Before the standard is set the object counts as unmodified, so not even rtfFiles is created.
  lk.StoreProtocolFiles(doc);  // not modified yet: nothing
  EXPECT_EQ(TRELM_FindFirstChild(root, "rtfFiles"), 0);
  lk.SetNorm(4);
  lk.m_bRulesProtocol = false;
  lk.StoreProtocolFiles(doc);
  int files = TRELM_FindFirstChild(root, "rtfFiles");
  EXPECT_GT(TRELM_GetBinDataLength(files, "lastueberlagerung_gammaPsi"), 0);
  EXPECT_FALSE(TRELM_DoesAttributeExist(files, "lastueberlagerung_kombRegeln"));
  // Only the last component of the given name is used, and the file is written in the run's folder
  // instead.
  EXPECT_FALSE(std::filesystem::exists(dir / "gp.rtf"));
}

// The protocols are written in a private folder of the run: a link planted in the current folder
// under a protocol's name is not written through, a user's file of the other name is not touched,
// and nothing of the run stays in the temporary folder.
TEST_F(CLKDataTest, ProtocolFilesOfTheCurrentFolderAreLeftAlone)
{
  namespace fs = std::filesystem;
  TempFolder elsewhere, tmp;
  ScopedCurrentFolder cwd;
  // Has to be set before the protocols are stored, so the run's folder lies in tmp and its removal
  // can be checked at the end.
  ScopedEnv env("TMPDIR", tmp.Path().c_str());
  elsewhere.Write("ziel.rtf", "fremde Datei");
  fs::create_symlink(elsewhere / "ziel.rtf", "DORSEL_GammaPsi.rtf");
  cwd.Write("DORSEL_KombRegeln.rtf", "eigene Datei");
  CLKData lk;
  lk.SetNorm(4);
  lk.StoreProtocolFiles(doc);
  const int files = TRELM_FindFirstChild(root, "rtfFiles");
  EXPECT_GT(TRELM_GetBinDataLength(files, "lastueberlagerung_gammaPsi"), 0);
  EXPECT_GT(TRELM_GetBinDataLength(files, "lastueberlagerung_kombRegeln"), 0);
  EXPECT_TRUE(fs::is_symlink("DORSEL_GammaPsi.rtf"));
  EXPECT_EQ(elsewhere.Read("ziel.rtf"), "fremde Datei");
  EXPECT_EQ(cwd.Read("DORSEL_KombRegeln.rtf"), "eigene Datei");
  // The run's folder is gone once StoreProtocolFiles has returned.
  EXPECT_TRUE(fs::is_empty(tmp.Path()));
}

}  // namespace

// Copies a filled object and checks values, arrays and group map, then that the copy works with
// its own session.
TEST(CLKDataCopy, CopiesTheDataButNotTheSession)
{
  CLKData source;
  source.SetNorm(4);
  source.m_nModus = 2;
  source.m_bMitAlternativLasten = true;
  source.m_dPsi2Kran = 0.5;
  // Differs from the 1.1 that standard 4 yields, so the check below fails if the copy fetches
  // factors instead of copying them.
  source.m_Factors.gamma_g_sup = 1.35;
  source.m_arrEinw.Add(Action(3, 1, 6, "2 "));
  source.m_arrLastfaelle.Add({2, 3, 0});
  CLKData::LK_ResultType r;
  r.regel = "1.35*(1)";
  source.m_arrResults.Add(r);
  CStringArray groups;
  source.GetLoadGroupNames(groups);

  CLKData copy;
  copy.CopyFrom(source);
  EXPECT_EQ(copy.m_nLKNorm, 4);
  EXPECT_EQ(copy.m_nModus, 2);
  EXPECT_TRUE(copy.m_bMitAlternativLasten);
  EXPECT_EQ(copy.m_dPsi2Kran, 0.5);
  EXPECT_EQ(copy.m_Factors.gamma_g_sup, 1.35);
  ASSERT_EQ(copy.m_arrEinw.GetSize(), 1);
  EXPECT_EQ(copy.m_arrEinw[0].indexKategorie, 6);
  EXPECT_EQ(copy.m_arrLastfaelle[0].einw, 3);
  EXPECT_EQ(copy.m_arrResults[0].regel, "1.35*(1)");
  EXPECT_EQ(copy.m_arrGroupMap.GetSize(), source.m_arrGroupMap.GetSize());
  // Two objects sharing a session would overwrite each other's standard and load cases.
  EXPECT_NE(copy.GetSession(), source.GetSession());
  // the own session took the copied standard
  CStringArray copied;
  // Asks the copy's session, whose lists must match the source's standard without another SetNorm
  // call by the test.
  copy.GetLoadGroupNames(copied);
  ASSERT_EQ(copied.GetSize(), groups.GetSize());
  CStringArray categories;
  copy.GetLoadCategoryNames(copied[1], categories);
  ASSERT_GT(categories.GetSize(), 6);
  EXPECT_EQ(categories[6], "Windlasten");
}
