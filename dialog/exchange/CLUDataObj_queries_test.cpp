// The queries that present take-overs and their possible sources; the document store's
// operations the take-over relies on.
#include "CLUData.h"

#include "takeover_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(TakeOverQueries, SourceCandidatesLeaveOutTheOwnPositionAndTextPositions)
{
  // Set up first: the documents below are saved under bare names, and the search for *.vkx has to
  // find them in this folder.
  ProjectFolder dir;
  SourceDoc("DOZA", "H2").Save("b_dach.vkx");
  SourceDoc("DOZA", "H3").Save("Eigene.vkx");
  // In lower case the kind becomes "hemrin", which begins with the excluded "hemr".
  SourceDoc("Hemrin", "").Save("a_text.vkx");
  SourceDoc("DOZA", "H4").Save("A_dach.vkx");
  dir.Write("notiz.txt", "kein Dokument");
  TakeOverPos pos;
  // Gives the owner's document the name Eigene.vkx, by which the query recognises the position
  // itself.
  TRELM_SaveDocAs(pos.m_hDoc, (dir / "Eigene.vkx").c_str());
  pos.m_LUData.SetOwner(&pos);
  CStringArray files;
  // An old entry shows that the list is emptied before it is filled.
  files.Add("alt");
  pos.m_LUData.GetSourceCandidates(files);
  EXPECT_EQ(ToVector(files), (std::vector<std::string>{"A_dach.vkx", "b_dach.vkx"}));
  EXPECT_FALSE(pos.m_LUData.IsLoadSourceCandidate("Eigene.vkx"));
  EXPECT_FALSE(pos.m_LUData.IsLoadSourceCandidate("a_text.vkx"));
}

TEST(TakeOverQueries, SupportNames)
{
  ProjectFolder dir;
  SourceDoc without("STAB", "H");
  // Without an exports element there are no folders to walk, and the old entry "alt" must still
  // disappear.
  TRELM_DeleteAllElements(without.m_hRoot, "exports");
  without.Save("ohne.vkx");
  SourceDoc with("STAB", "H");
  with.Folder(0, "Auflager A");
  // A folder without a name must not appear between A and B.
  with.Folder(0, "");
  with.Folder(0, "Auflager B");
  with.Save("mit.vkx");
  CStringArray names;
  names.Add("alt");
  GetSupportNames("ohne.vkx", names);
  EXPECT_TRUE(ToVector(names).empty());
  GetSupportNames("mit.vkx", names);
  EXPECT_EQ(ToVector(names), (std::vector<std::string>{"Auflager A", "Auflager B"}));
  // The list still holds two names here; a file that cannot be opened has to clear them.
  GetSupportNames("fehlt.vkx", names);
  EXPECT_TRUE(ToVector(names).empty());
}

TEST(TakeOverQueries, TakeOverInfo)
{
  CLUData list;
  CLUDataObj o;
  o.m_strPosition = "Pos 1";
  o.m_strAuflager = "A";
  o.xa.SetValue(1.5);
  o.xl.SetValue(0.5);
  CLoad l;
  l.val3.SetValue(0.02);  // a moment about x counts for x
  o.m_load.Add(l);
  l.val3.SetValue(0.0);
  l.val2.SetValue(-0.005);  // below 0.01: not counted
  o.m_load.Add(l);
  o.m_bAktiv = false;
  list.Add(o);
  CString position, support;
  // The start values differ from the expected ones, so each check proves that the call wrote its
  // result.
  double x = -1, length = -1;
  bool bx = false, by = true, bz = true;
  // Inactive means false, yet position, support, place and direction flags are filled in, as the
  // next lines check.
  EXPECT_FALSE(list.GetTakeOverInfo(0, position, support, x, length, bx, by, bz));
  EXPECT_EQ(position, "Pos 1");
  EXPECT_EQ(support, "A");
  EXPECT_EQ(x, 1.5);
  EXPECT_EQ(length, 0.5);
  EXPECT_TRUE(bx);
  EXPECT_FALSE(by);
  EXPECT_FALSE(bz);
  list[0].m_bAktiv = true;
  EXPECT_TRUE(list.GetTakeOverInfo(0, position, support, x, length, bx, by, bz));
  // Index 1 lies just past the single entry, so the results are reset.
  EXPECT_FALSE(list.GetTakeOverInfo(1, position, support, x, length, bx, by, bz));
  EXPECT_EQ(position, "");
  EXPECT_EQ(x, 0.0);
}

TEST(TakeOverQueries, MapsGroupsAndKindsOfThePair)
{
  CLUDataObj o;
  // The source number is the index, so entering 3 makes four slots, 0 to 3.
  o.SetActionMap(3, 0, 7);
  o.SetActionMap(2, 1, 9);
  o.SetActionMap(0, 0, 5);       // numbers below 1 are not entered
  o.SetActionMap(1000000, 0, 5);  // nor numbers beyond the kept range
  EXPECT_EQ(o.m_arrEinwSrc2DestMax.GetSize(), 4);
  EXPECT_EQ(o.GetMappedAction(3, 0), 7);
  EXPECT_EQ(o.GetMappedAction(2, 1), 9);
  // Slot 1 was passed over when the map grew and reads 0; slot 4 in the next line does not exist
  // and reads -1.
  EXPECT_EQ(o.GetMappedAction(1, 0), 0);
  EXPECT_EQ(o.GetMappedAction(4, 0), -1);
  EXPECT_EQ(o.GetMappedAction(3, 2), -1);

  TakeOverPos pos;
  EXPECT_EQ(FirstFreeAlternativeGroup(&pos), 1);
  // The first gap is 3; 150 lies beyond the searched range and plays no part.
  for (int g : {1, 2, 4, 150}) {
    CLKData::LK_EinwType a;
    a.einw = g;
    a.alternativgruppe = g;
    pos.m_LKData.m_arrEinw.Add(a);
  }
  EXPECT_EQ(FirstFreeAlternativeGroup(&pos), 3);
  EXPECT_EQ(FirstFreeAlternativeGroup(nullptr), 1);
  o.m_pOwner = &pos;
  // Only group 2 is recorded as assigned, so action 2 loses its group and action 4 keeps its own.
  o.m_arrAssignedGroups.Add(2);
  o.ReleaseCreatedGroups();
  EXPECT_EQ(pos.Action(2)->alternativgruppe, 0);
  EXPECT_EQ(pos.Action(4)->alternativgruppe, 4);
  EXPECT_EQ(o.m_arrAssignedGroups.GetSize(), 0);
}

TEST(TakeOverQueries, BeamDestinations)
{
  ProjectFolder dir;
  SourceDoc("DOZA", "H2").Save("dach.vkx");
  SourceDoc("STAB", "H6").Save("stabh6.vkx");
  SourceDoc("STAB", "B1").Save("stabb1.vkx");
  struct Case
  {
    const char* source;
    const char* prog;
    const char* module;
    bool bRoofOrTimber, bOther;
  };
  const Case cases[] = {
      {"dach", "STAB", "H", true, false},   {"stabh6", "STAB", "H", true, false},
      {"stabb1", "STAB", "H", false, true}, {"stabb1", "DOZA", "H3", false, false},
  };
  for (const Case& c : cases) {
    TakeOverPos pos(c.prog, c.module);
    CLUDataObj o;
    // The test sets no kinds on the object; the queries have to obtain them from the source and
    // the owner.
    o.m_strPosition = c.source;
    o.m_pOwner = &pos;
    EXPECT_EQ(o.IsRoofOrTimberBeamToBeam(), c.bRoofOrTimber) << c.source << " " << c.module;
    EXPECT_EQ(o.IsOtherBeamToBeam(), c.bOther) << c.source << " " << c.module;
    EXPECT_EQ(o.IsBeamDestinationTakeOver(), c.bRoofOrTimber || c.bOther) << c.source;
  }
}

TEST(DocumentStore, WhatTheTakeOverReliesOn)
{
  TempFolder dir;
  const std::string path = dir / "pos.vkx";
  const int doc = TRELM_CreateDoc(path.c_str());
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(TRELM_AddChildElement(root, "folder"), "desc", "A");
  TRELM_SetString(TRELM_AddChildElement(root, "value"), "desc", "A");
  TRELM_AddChildElement(root, "EinwSrc2DestMax");
  // Saved before the openings below, which read the file and not the document that is still open
  // here.
  ASSERT_EQ(TRELM_SaveDoc(doc), 1);
  // children of any name carrying the attribute
  const int first = TRELM_FindFirstChildWithAttr(root, "desc", "A");
  EXPECT_STREQ(TRELM_GetElementName(first), "folder");
  const int second = TRELM_FindNextChildWithAttr(first, "desc", "A");
  EXPECT_STREQ(TRELM_GetElementName(second), "value");
  EXPECT_EQ(TRELM_FindNextChildWithAttr(second, "desc", "A"), 0);
  // a missing count reads 0
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(root, "EinwSrc2DestMax"), "dataLength"), 0);
  EXPECT_EQ(TRELM_GetBinDataLength(TRELM_FindFirstChild(root, "EinwSrc2DestMax"), "data"), 0);
  // one file open twice: independent documents
  const int a = TRELM_OpenDoc(path.c_str());
  const int b = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(a, 0);
  ASSERT_NE(b, 0);
  EXPECT_NE(a, b);
  // The change in a must not show in b, and closing a must leave b usable.
  TRELM_SetInt(TRELM_GetRootElement(a), "x", 1);
  EXPECT_EQ(TRELM_GetInt(TRELM_GetRootElement(b), "x"), 0);
  TRELM_CloseDoc(a);
  EXPECT_NE(TRELM_FindFirstChild(TRELM_GetRootElement(b), "folder"), 0);
  TRELM_CloseDoc(b);
  TRELM_CloseDoc(doc);
}

}  // namespace
