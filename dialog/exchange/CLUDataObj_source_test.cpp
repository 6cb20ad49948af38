// Reading the source of a take-over: its kind, its actions and the reactions of its support.
#include "CLUDataObj.h"

#include "ImpVal.h"
#include "module_kinds.h"
#include "takeover_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>

namespace {

// A timber beam ("stabh", class 1) with one support: action 1 and the extreme values in z.
void WriteBeamSource(const char* name = "quelle.vkx", double dPermanent = 5.0)
{
  SourceDoc src("STAB", "H");
  // Action number 2 is left out, so a lookup can ask for a number that lies between two known ones
  // and is still missing.
  src.Act({1, 0, 0, 0, "1: Eigengewicht"}).Act({3, 1, 7, 0, "3: Schnee"});
  // Parent 0 puts the support directly below "exports", the level that ReadSupport searches; the
  // direction folder "z-z" hangs below the support.
  const int z = src.Folder(src.Folder(0, "Auflager A"), "z-z");
  src.Reaction(z, "1: Eigengewicht", "Az", dPermanent, dPermanent);
  const int ext = src.Folder(z, "Extremal");
  // The values fit together for the default permanent load: 5.0 + 3.0 gives the maximum 8.0 and
  // 5.0 - 3.0 the minimum 2.0. Another dPermanent changes only the permanent values, not the
  // extremes.
  SourceDoc::Value(ext, "Az (g)", dPermanent, "kN");
  SourceDoc::Value(ext, "max Az", 8.0, "kN");
  SourceDoc::Value(ext, "min Az", 2.0, "kN");
  SourceDoc::Value(ext, "Az (max-g)", 3.0, "kN");
  SourceDoc::Value(ext, "Az (min-g)", -3.0, "kN");
  src.Folder(0, "Auflager B");
  src.Save(name);
}

// The position name goes in without ".vkx". The default support is in lower case while the folder
// is "Auflager A", so the match has to ignore case. The object keeps a bare pointer to pos, so pos
// must outlive it; the tests declare pos first for that reason.
void Prepare(CLUDataObj& o, TakeOverPos& pos, const char* position = "quelle", const char* support = "auflager a")
{
  o.m_strPosition = position;
  o.m_strAuflager = support;
  o.m_pOwner = &pos;
  o.m_nIndex = 1;
}

// Needs Prepare first, because ReadSource finds the document through the position name and leaves
// its handle in m_hDocSource. The records end up in m_arrLastDef.
void ReadSupport(CLUDataObj& o)
{
  o.ReadSource();
  const int exports = TRELM_FindFirstChild(TRELM_GetRootElement(o.m_hDocSource), "exports");
  // ClassifyActionFolder leaves the action in m_LastDef as it is when a folder name has no number,
  // so a value left from an earlier read would carry over into the new records.
  o.m_LastDef = CLUDataObj::LastDef();
  for (int f = TRELM_FindFirstChild(exports, "folder"); f; f = TRELM_FindNextChild(f, "folder"))
    if (o.MatchesSupport(f))
      o.ReadReactionFolder(f);
}

TEST(TakeOverSource, ReactionRecordsOfABeam)
{
  ProjectFolder dir;
  WriteBeamSource();
  TakeOverPos pos;
  CLUDataObj o;
  Prepare(o, pos);
  ReadSupport(o);
  EXPECT_EQ(o.m_strProgModul, "stabh");
  EXPECT_EQ(o.m_strProgModulDest, "dozah3");
  EXPECT_EQ(o.GetSourceClass(), 1);
  EXPECT_FALSE(o.IsGroupedSource());
  EXPECT_EQ(o.m_LKData.m_arrEinw.GetSize(), 2);
  // One record comes from the action folder and one from "Extremal". The folder "z-z" makes no
  // record of its own; it supplies direction 2 to both.
  ASSERT_EQ(o.m_arrLastDef.GetSize(), 2);
  const CLUDataObj::LastDef& g = o.m_arrLastDef[0];
  EXPECT_EQ(g.iEinw, 1);
  EXPECT_EQ(g.EinwDesc, "1: Eigengewicht");
  EXPECT_EQ(g.iRichtg, 2);
  EXPECT_EQ(g.iLastTyp, 10);
  // Maximum and minimum are equal because the source gives the same permanent value for both.
  EXPECT_DOUBLE_EQ(g.Amax.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(g.Amin.GetValue(), 5.0);
  const CLUDataObj::LastDef& x = o.m_arrLastDef[1];
  // Action 0 marks the record of the extreme values, which belongs to no single action; its
  // description is stored in lower case.
  EXPECT_EQ(x.iEinw, 0);
  EXPECT_EQ(x.EinwDesc, "extremal");
  EXPECT_EQ(x.iRichtg, 2);
  EXPECT_DOUBLE_EQ(x.Ag.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(x.Amax.GetValue(), 8.0);
  EXPECT_DOUBLE_EQ(x.Amin.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(x.AmaxG.GetValue(), 3.0);
  EXPECT_DOUBLE_EQ(x.AminG.GetValue(), -3.0);
  EXPECT_EQ(o.FindSourceAction(3)->desc, "3: Schnee");
  EXPECT_EQ(o.FindSourceAction(2), nullptr);
  // Number 0 names the extremes, a known action gets its description behind a fixed prefix, and an
  // unknown number gives an empty text.
  EXPECT_EQ(o.GetReactionDesc(0), "extremal");
  EXPECT_EQ(o.GetReactionDesc(3), "infolge Einw. 3: Schnee");
  EXPECT_EQ(o.GetReactionDesc(2), "");
}

// A record holding both a force and a moment is divided so that each half has zero where the other
// has its value. Both halves come from the same action; the force half keeps the last place in the
// list.
TEST(TakeOverSource, ForceAndMomentOfOneRecordBecomeTwo)
{
  ProjectFolder dir;
  SourceDoc src("STAB", "H");
  src.Act({2, 1, 0, 0, "2: Nutzlast"});
  const int a = src.Folder(src.Folder(0, "A"), "2: Nutzlast");
  SourceDoc::Value(a, "max Az", 5.0, "kN");
  SourceDoc::Value(a, "max My", 2.0, "kNm");
  src.Save("quelle.vkx");
  TakeOverPos pos;
  CLUDataObj o;
  Prepare(o, pos, "quelle", "A");
  ReadSupport(o);
  ASSERT_EQ(o.m_arrLastDef.GetSize(), 1);
  o.SplitForcesAndMoments();
  ASSERT_EQ(o.m_arrLastDef.GetSize(), 2);
  EXPECT_DOUBLE_EQ(o.m_arrLastDef[0].Mmax.GetValue(), 2.0);  // the moment record first
  EXPECT_DOUBLE_EQ(o.m_arrLastDef[0].Amax.GetValue(), 0.0);
  EXPECT_DOUBLE_EQ(o.m_arrLastDef[1].Amax.GetValue(), 5.0);  // the force record last
  EXPECT_DOUBLE_EQ(o.m_arrLastDef[1].Mmax.GetValue(), 0.0);
  EXPECT_EQ(o.m_arrLastDef[1].iEinw, 2);
}

TEST(TakeOverSource, ActionFolders)
{
  struct Case
  {
    const char* kind;
    const char* desc;
    int einw;
    const char* einwDesc;
  };
  // For "stabh" the number must open the name, and 0 counts as no number. For "stabs3" it may
  // follow the text, and a name without one sets -1 instead of keeping the old action. "Extremal"
  // is found in any case of letters and inside a longer name.
  const Case cases[] = {
      {"stabh", "3: Schnee", 3, "3: Schnee"},
      {"stabh", "EXTREMAL", 0, "extremal"},
      {"stabh", "Werte eXtReMaL", 0, "werte extremal"},
      {"stabh", "z-z", 7, "vorher"},       // no number: the record keeps its action
      {"stabh", "0: nichts", 7, "vorher"},
      {"stabs3", "Lasten aus EW 4", 4, "Lasten aus EW 4"},
      {"stabs3", "Lasten ohne Nummer", -1, "lasten ohne nummer"},
      {"wand", "3: Schnee", 7, "vorher"},  // class 0 reads no actions
  };
  for (const Case& c : cases) {
    CLUDataObj o;
    o.m_strProgModul = c.kind;
    // No source is read here, so the class that reading would supply is derived from the kind by
    // hand.
    o.m_iSourceClass = GetSourceClassOfKind(c.kind);
    // The preset 7 and "vorher" occur in no folder name, so an untouched record can be told from
    // one that was set.
    o.m_LastDef.iEinw = 7;
    o.m_LastDef.EinwDesc = "vorher";
    const int doc = TRELM_CreateDoc("root");
    const int f = TRELM_AddChildElement(TRELM_GetRootElement(doc), "folder");
    TRELM_SetString(f, "desc", c.desc);
    o.ClassifyActionFolder(f);
    EXPECT_EQ(o.m_LastDef.iEinw, c.einw) << c.kind << " " << c.desc;
    EXPECT_EQ(o.m_LastDef.EinwDesc, c.einwDesc) << c.kind << " " << c.desc;
    TRELM_CloseDoc(doc);
  }
}

TEST(TakeOverSource, GroupedActionNumbersOfAPost)
{
  // actions by load group: 1 (g0), 10 11 12 (g1), 20 21 (g2), 30 (g3)
  CLUDataObj o;
  o.m_strProgModul = "pemlorb3";
  o.m_iEinwModusHHHH = 1;
  // The order mixes the groups on purpose: 12 is added after 20, yet it must still count as the
  // third action of group 1.
  const int groups[][2] = {{1, 0}, {10, 1}, {11, 1}, {20, 2}, {12, 1}, {21, 2}, {30, 3}};
  for (const auto& [n, g] : groups) {
    CLKData::LK_EinwType a;
    a.einw = n;
    a.indexGruppeHHHH = g;
    o.m_LKData.m_arrEinw.Add(a);
  }
  // Folder numbers count through the groups and are not action numbers. Folders 2 to 4 are the
  // three actions of group 1 in the order they were added, 7 and 8 those of group 2, and 14 the
  // one of group 3. Numbers that belong to no single action, such as 5, 9 and 15, give -1.
  const int expected[][2] = {{1, 1}, {2, 10}, {3, 11}, {4, 12}, {5, -1}, {7, 20}, {8, 21}, {9, -1}, {14, 30}, {15, -1}};
  for (const auto& [folder, einw] : expected)
    EXPECT_EQ(o.MapGroupedActionNumber(folder), einw) << folder;
  // after the normalisation the group-2 actions stand in group 1, marked by alternative group -1
  o.NormaliseGroupedSource();
  EXPECT_FALSE(o.IsGroupedSource());
  EXPECT_EQ(o.FindSourceAction(20)->indexGruppeHHHH, 1);
  EXPECT_EQ(o.FindSourceAction(20)->alternativgruppe, -1);
  // The mapping has to look at the alternative group as well as the group. By group alone, 20
  // would now be the third action of group 1, and folder 4 would give 20 instead of 12.
  for (const auto& [folder, einw] : expected)
    EXPECT_EQ(o.MapGroupedActionNumber(folder), einw) << folder;
}

TEST(TakeOverSource, OneCalculationReadsTheSourceOnce)
{
  ProjectFolder dir;
  WriteBeamSource();
  TakeOverPos pos;
  CLUDataObj o;
  Prepare(o, pos);
  o.ReadSource();
  EXPECT_EQ(o.m_LKData.m_arrEinw.GetSize(), 2);
  // a changed source is not read again while the calculation lasts
  SourceDoc other("WAND", "");
  // The new source takes the same file name, so the name cannot show that the content has changed;
  // only CloseSource makes the next read go to the file again.
  other.Save("quelle.vkx");
  o.ReadSource();
  EXPECT_EQ(o.m_strProgModul, "stabh");
  EXPECT_EQ(o.m_LKData.m_arrEinw.GetSize(), 2);
  // the next calculation sees it as it is now
  o.CloseSource();
  o.ReadSource();
  EXPECT_EQ(o.m_strProgModul, "wand");
  EXPECT_EQ(o.GetSourceClass(), 0);
  // The new source has no actions, so 0 shows that the old list was cleared and not added to.
  EXPECT_EQ(o.m_LKData.m_arrEinw.GetSize(), 0);
}

TEST(TakeOverSource, NamesOutsideTheProjectFolderAreNotOpened)
{
  ProjectFolder dir;
  std::filesystem::create_directory("projekt");
  // Seen from inside "projekt", "../x" leads to this existing file, so its refusal must come from
  // the name and not from a missing file.
  WriteBeamSource("x.vkx");
  WriteBeamSource("projekt/x.vkx");
  std::filesystem::current_path("projekt");
  TakeOverPos pos;
  for (const char* name : {"../x", "projekt/../x", "..\\x", "/tmp/x", "x"}) {
    CLUDataObj o;
    Prepare(o, pos, name, "Auflager A");
    const bool bPlain = CString(name) == "x";
    EXPECT_EQ(IsPlainPositionName(name), bPlain) << name;
    EXPECT_EQ(o.OpenSource(), bPlain) << name;
    // Closes what OpenSource opened, so that Calc has to open the source by itself.
    o.CloseSource();
    EXPECT_EQ(o.Calc(), bPlain ? CLUDataObj::CalcDone : CLUDataObj::CalcSourceNotRead) << name;
  }
  // the value import keeps to the same rule
  ImpVal v;
  // The path joins position, folders and value name with backslashes; its first part is checked
  // like a position name. On failure Refresh returns 1 and keeps the old value, on success 0.
  v.varPath = "../x\\Auflager A\\z-z\\Extremal\\max Az";
  v.value = 1.5;
  EXPECT_EQ(v.Refresh(), 1);
  EXPECT_DOUBLE_EQ(v.value, 1.5);
  v.varPath = "x\\Auflager A\\z-z\\Extremal\\max Az";
  EXPECT_EQ(v.Refresh(), 0);
  EXPECT_DOUBLE_EQ(v.value, 8.0);
  // The working folder belongs to the whole process, so it is set back before later tests run.
  std::filesystem::current_path(dir.Path());
}

TEST(TakeOverSource, Spacing)
{
  ProjectFolder dir;
  SourceDoc roof("DOZA", "H2");
  TRELM_SetDouble(TRELM_AddChildElement(roof.m_hInput, "quer"), "e", 0.8);
  roof.Save("dach.vkx");
  SourceDoc roofWithout("DOZA", "H2");
  roofWithout.Save("ohne.vkx");
  SourceDoc beam("STAB", "H");
  // The beam carries the same spacing as the roof, to show that the kind of the source decides and
  // not the presence of the value.
  TRELM_SetDouble(TRELM_AddChildElement(beam.m_hInput, "quer"), "e", 0.8);
  beam.Save("stab.vkx");
  struct Case
  {
    const char* name;
    bool bByUser;
    double spacing;
  };
  // A spacing set by the user wins over the source (0.625). Otherwise a roof gives its stored 0.8,
  // or 0.0 when it has none, and a beam gives 1.0.
  const Case cases[] = {{"dach", false, 0.8}, {"dach", true, 0.625}, {"ohne", false, 0.0}, {"stab", false, 1.0}};
  TakeOverPos pos;
  for (const Case& c : cases) {
    CLUDataObj o;
    Prepare(o, pos, c.name, "A");
    o.e = 0.625;
    o.m_bEModByUser = c.bByUser;
    o.ReadSource();
    EXPECT_DOUBLE_EQ(o.GetSpacing(), c.spacing) << c.name;
  }
}

TEST(ModuleKinds, KindsAndTheirClasses)
{
  const int doc = TRELM_CreateDoc("root");
  const int root = TRELM_GetRootElement(doc);
  // The padding blanks of both parts must go and the letters become lower case before the parts
  // are joined: "DOZA  " and "H2 " give "dozah2".
  TRELM_SetString(root, "progname", "DOZA  ");
  TRELM_SetString(root, "modulename", "H2 ");
  EXPECT_EQ(GetModuleKind(root), "dozah2");
  EXPECT_EQ(GetModuleKind(0), "");
  TRELM_CloseDoc(doc);

  struct Case
  {
    const char* kind;
    int sourceClass;
    bool bGrouped;
    KindFamily family;
  };
  // The beginning of a name settles the family but not the class: "stabs3" and "stabs5" are both
  // beams with classes 1 and 0. Likewise "kranbahndin" is grouped and "kranbahn" is not, so a
  // check on the shorter name alone would mix them up.
  const Case cases[] = {
      {"dozah2", 1, false, KindFamily::Roof},     {"dach", 1, false, KindFamily::Roof},
      {"stabh6", 1, false, KindFamily::Beam},     {"stabs3", 1, true, KindFamily::Beam},
      {"stabs5", 0, false, KindFamily::Beam},     {"pemlorb3", 1, true, KindFamily::Post},
      {"pemlors1", 1, false, KindFamily::Post},   {"pemlor", 0, false, KindFamily::Post},
      {"wandb", 1, false, KindFamily::Wall},      {"wand", 0, false, KindFamily::Wall},
      {"platte", 2, true, KindFamily::None},      {"kranbahndin", 3, true, KindFamily::None},
      {"kranbahn", 3, false, KindFamily::None},   {"hemrin", 0, false, KindFamily::None},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(GetSourceClassOfKind(c.kind), c.sourceClass) << c.kind;
    EXPECT_EQ(IsGroupedKind(c.kind), c.bGrouped) << c.kind;
    EXPECT_EQ(GetKindFamily(c.kind), c.family) << c.kind;
  }
}

}  // namespace
