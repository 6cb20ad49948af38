// The take-over's document form: "lastUebernahme" with one "lu" per take-over.
#include "CLUData.h"

#include "takeover_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

// The length is 0.4 whatever the kind, so a test can see whether writing clears it for point
// loads.
CLoad Load(int lc, int kind, double v2)
{
  CLoad l;
  l.lc = lc;
  l.ltype = kind;
  l.node = 1;
  l.direction = 2;
  l.length.SetValue(0.4);
  l.val2.SetValue(v2);
  return l;
}

// Version, e and Faktor differ from the values Reset gives (1, 1.0 and 1.0), so a setting lost on
// the way through the document shows up as a default.
CLUDataObj FullTakeOver()
{
  CLUDataObj o;
  o.m_nVersion = 3;
  o.m_strPosition = "Pos 12";
  o.m_strAuflager = "Auflager B";
  o.m_strProgModul = "pemlorh";
  o.m_strProgModulDest = "dozah3";
  o.m_iEinwModus = 2;
  o.m_iEinwKatModus = 1;
  o.m_iRichtung = 3;
  // Given as a formula, so that both the text and its result 1.25 can be checked after reading.
  o.xa = "1+0.25";
  o.xl.SetValue(0.6);
  o.e = 0.8;
  o.Faktor = -2.0;
  o.m_bEModByUser = true;
  o.m_iEinzelLast = 1;
  o.m_iStreckenLast = 1;
  // Has to be active, because an inactive take-over is written without its loads.
  o.m_bAktiv = true;
  o.einwMod = 7;
  for (int v : {0, 4, -1})
    o.m_arrEinwSrc2DestMax.Add(v);
  // 70000 does not fit into 16 bits, so it comes back intact only if whole ints are stored.
  for (int v : {0, 0, 9, 70000})
    o.m_arrEinwSrc2DestMin.Add(v);
  o.m_load.Add(Load(4, 10, 2.5));
  o.m_load.Add(Load(9, 10, -1.5));
  return o;
}

int Input(int doc) { return TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input"); }

TEST(TakeOverDocument, WrittenAndReadBackKeepsEverySetting)
{
  TakeOverPos pos;
  CLUData list;
  list.Add(FullTakeOver());
  CLUDataObj second;
  second.m_strPosition = "Pos 13";
  list.Add(second);
  // Added to the entry in the list and not before list.Add, since assigning a take-over leaves its
  // reaction records behind. Reading back must find none, as they are not part of the document.
  list.m_arrLU[0].m_arrLastDef.Add(CLUDataObj::LastDef());
  list.Write(Input(pos.m_hDoc));

  // the stored order of the attributes of one "lu"
  const int lu = TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme\\lu");
  std::vector<std::string> names;
  for (int a = TRELM_GetFirstAttrHandle(lu); a; a = TRELM_GetNextAttrHandle(a))
    names.push_back(TRELM_GetAttrNameByHandle(a));
  const std::vector<std::string> order = {"version", "position",   "auflager", "progModul",  "einwModus",  "einwKatModus",
                                          "richtung", "xa",        "xl",       "e",          "Faktor",     "eModByUser",
                                          "einzelLast", "streckenLast", "aktiv", "einwMod"};
  // Comparing the whole list also catches an additional attribute. The destination kind is set in
  // the take-over but missing here: it is not stored and has to be found again after reading.
  EXPECT_EQ(names, order);

  CLUData back;
  back.Read(Input(pos.m_hDoc));
  // Stops the test here if an entry is missing, before the list is indexed.
  ASSERT_EQ(back.GetCount(), 2);
  const CLUDataObj& r = back[0];
  EXPECT_EQ(r.m_nVersion, 3);
  EXPECT_EQ(r.m_strPosition, "Pos 12");
  EXPECT_EQ(r.m_strAuflager, "Auflager B");
  EXPECT_EQ(r.m_strProgModul, "pemlorh");
  EXPECT_EQ(r.m_iEinwModus, 2);
  EXPECT_EQ(r.m_iEinwKatModus, 1);
  EXPECT_EQ(r.m_iRichtung, 3);
  EXPECT_EQ(r.xa.m_strFormula, "1+0.25");
  EXPECT_DOUBLE_EQ(r.xa.GetValue(), 1.25);
  EXPECT_DOUBLE_EQ(r.xl.GetValue(), 0.6);
  EXPECT_DOUBLE_EQ(r.e, 0.8);
  EXPECT_DOUBLE_EQ(r.Faktor, -2.0);
  EXPECT_TRUE(r.m_bEModByUser);
  EXPECT_EQ(r.m_iEinzelLast, 1);
  EXPECT_EQ(r.m_iStreckenLast, 1);
  EXPECT_TRUE(r.m_bAktiv);
  EXPECT_EQ(r.einwMod, 7);
  EXPECT_EQ(ToVector(r.m_arrEinwSrc2DestMax), (std::vector<int>{0, 4, -1}));
  EXPECT_EQ(ToVector(r.m_arrEinwSrc2DestMin), (std::vector<int>{0, 0, 9, 70000}));
  ASSERT_EQ(r.m_load.GetSize(), 2);
  EXPECT_EQ(r.m_load[1].lc, 9);
  EXPECT_DOUBLE_EQ(r.m_load[1].val2.GetValue(), -1.5);
  EXPECT_EQ(r.m_arrLastDef.GetSize(), 0);
  EXPECT_EQ(back[1].m_strPosition, "Pos 13");
  // the maps: 4-byte little-endian ints
  const int mx = TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme\\lu\\EinwSrc2DestMax");
  unsigned char bytes[12] = {};
  // Three entries of 4 bytes each make 12.
  ASSERT_EQ(TRELM_GetBinDataLength(mx, "data"), 12);
  TRELM_GetBinData(mx, "data", bytes);
  // Entry 1 begins at byte 4, and its value 4 sits in the lowest byte, which comes first. Entry 2
  // is -1, so its bytes 8 to 11 are all 0xff; the first and the last are checked.
  EXPECT_EQ(bytes[4], 4);
  EXPECT_EQ(bytes[8], 0xff);
  EXPECT_EQ(bytes[11], 0xff);
}

TEST(TakeOverDocument, StoredValuesThatAreReplaced)
{
  struct Case
  {
    double e, faktor;
    int eModByUser;
    double eRead, faktorRead;
    bool bSet;
  };
  // A spacing below 0.001 is replaced by 1.0, negative ones included, while 0.001 itself is kept.
  // The factor is judged by its size without the sign: -0.0005 becomes 1.0 but -2.0 stays. Any
  // flag other than 0, here 5, reads as true.
  const Case cases[] = {
      {0.0, -0.0005, 5, 1.0, 1.0, true},
      {-0.5, -2.0, 0, 1.0, -2.0, false},
      {0.0009, 0.0009, 1, 1.0, 1.0, true},
      {0.001, 0.001, 0, 0.001, 0.001, false},
  };
  for (const Case& c : cases) {
    const int doc = TRELM_CreateDoc("root");
    const int lu = TRELM_AddChildElement(TRELM_AddChildElement(TRELM_GetRootElement(doc), "lastUebernahme"), "lu");
    TRELM_SetDouble(lu, "e", c.e);
    TRELM_SetDouble(lu, "Faktor", c.faktor);
    TRELM_SetInt(lu, "eModByUser", c.eModByUser);
    CLUDataObj o;
    // Read expects the parent of the "lu" elements and looks for the element itself; true starts
    // with the first one.
    ASSERT_TRUE(o.Read(TRELM_GetParentElement(lu), true));
    EXPECT_DOUBLE_EQ(o.e, c.eRead) << c.e;
    EXPECT_DOUBLE_EQ(o.Faktor, c.faktorRead) << c.faktor;
    EXPECT_EQ(o.m_bEModByUser, c.bSet) << c.eModByUser;
    // With false the search goes on behind the "lu" just read; there is no second one, so the
    // result is false.
    EXPECT_FALSE(o.Read(TRELM_GetParentElement(lu), false));
    TRELM_CloseDoc(doc);
  }
}

// The loads are dropped on writing, so a take-over that is switched off comes back without them
// and with its inactive state kept.
TEST(TakeOverDocument, InactiveTakeOverStoresNoLoads)
{
  TakeOverPos pos;
  CLUData list;
  CLUDataObj o = FullTakeOver();
  o.m_bAktiv = false;
  list.Add(o);
  list.Write(Input(pos.m_hDoc));
  const int lu = TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme\\lu");
  EXPECT_EQ(TRELM_FindFirstChild(lu, "load"), 0);
  CLUData back;
  back.Read(Input(pos.m_hDoc));
  ASSERT_EQ(back.GetCount(), 1);
  EXPECT_FALSE(back[0].m_bAktiv);
  EXPECT_EQ(back[0].m_load.GetSize(), 0);
}

TEST(TakeOverDocument, WritingGivesTheLoadsTheKindOfTheTakeOver)
{
  // source kind, destination kind known from a calculation (empty: from the document written
  // into, a roof here), the kind and length written
  struct Case
  {
    const char* source;
    const char* destination;
    int kind;
    double length;
  };
  // Source and destination together decide the kind. Point loads lose their length, so 0.4 becomes
  // 0.0, while line loads keep it.
  const Case cases[] = {
      {"pemlorh", "dozah3", 10, 0.0},  // a post on a roof: point loads
      {"wand", "dozah3", 13, 0.4},     // a wall on a roof: line loads
      {"stabh", "", 10, 0.0},          // not calculated since reading: the roof document decides
  };
  for (const Case& c : cases) {
    TakeOverPos pos;
    CLUDataObj o;
    o.m_strProgModul = c.source;
    o.m_strProgModulDest = c.destination;
    // Kind 8 is expected in no case, so each result shows that writing replaced it.
    o.m_load.Add(Load(1, 8, 2.0));
    CLUData list;
    list.Add(o);
    list.Write(Input(pos.m_hDoc));
    const int load = TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme\\lu\\load");
    EXPECT_EQ(TRELM_GetInt(load, "ltype"), c.kind) << c.source;
    EXPECT_DOUBLE_EQ(TRELM_GetDouble(load, "length"), c.length) << c.source;
    // Writing also changes the loads held in the list, not just the document, so memory and
    // document agree afterwards.
    EXPECT_EQ(list[0].m_load[0].ltype, c.kind) << c.source;
  }
}

TEST(TakeOverDocument, DamagedMapsReadOnlyWhatIsStored)
{
  struct Case
  {
    int count;
    int bytes;
    std::vector<int> entries;
  };
  // The number of entries read is the smaller of the stated count and the whole ints stored, and
  // never below 0. A count of 100 with 8 bytes gives 8 / 4 = 2 entries; a count of 2 with 7 bytes
  // gives only 1.
  const Case cases[] = {
      {100, 8, {5, 6}},    // a count beyond the stored bytes
      {-1, 8, {}},         // a negative count
      {1, 8, {5}},         // fewer than stored
      {2, 7, {5}},         // a partial last entry is not read
  };
  for (const Case& c : cases) {
    const int doc = TRELM_CreateDoc("root");
    const int parent = TRELM_AddChildElement(TRELM_GetRootElement(doc), "lastUebernahme");
    const int map = TRELM_AddChildElement(TRELM_AddChildElement(parent, "lu"), "EinwSrc2DestMax");
    const unsigned char data[8] = {5, 0, 0, 0, 6, 0, 0, 0};
    // Despite its name, "dataLength" counts entries and not bytes.
    TRELM_SetInt(map, "dataLength", c.count);
    // The byte count must not exceed the 8 bytes of the array it is taken from.
    TRELM_SetBinData(map, "data", c.bytes, data, 0);
    CLUDataObj o;
    ASSERT_TRUE(o.Read(parent, true));
    EXPECT_EQ(ToVector(o.m_arrEinwSrc2DestMax), c.entries) << c.count << " " << c.bytes;
    TRELM_CloseDoc(doc);
  }
}

TEST(TakeOverDocument, AnEmptyListRemovesTheElement)
{
  TakeOverPos pos;
  CLUData list;
  list.Add(FullTakeOver());
  list.Write(Input(pos.m_hDoc));
  ASSERT_NE(TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme"), 0);
  list.RemoveAt(0);
  // Writing an empty list has to remove what the earlier write left; otherwise the next read would
  // bring the deleted take-over back.
  list.Write(Input(pos.m_hDoc));
  EXPECT_EQ(TRELM_GetHandleByPath(pos.m_hDoc, "input\\lastUebernahme"), 0);
  CLUData back;
  back.Read(Input(pos.m_hDoc));
  EXPECT_EQ(back.GetCount(), 0);
}

// Assignment and Reset each treat the fields selectively. A copy takes the settings, owner, loads
// and actions but no reaction records or read cache; Reset restores the defaults and drops the
// owner but leaves loads and reaction records in place.
TEST(TakeOverDocument, CopyAndReset)
{
  TakeOverPos pos;
  CLUDataObj o = FullTakeOver();
  o.m_pOwner = &pos;
  o.m_nIndex = 2;
  o.m_arrLastDef.Add(CLUDataObj::LastDef());
  o.m_strLastRead = "Pos 12";
  o.m_arrAssignedGroups.Add(3);
  // The envelopes are kept by group number, matching the assigned group 3 above.
  o.m_mapEnvelopes[3].env[4].SetValue(2.0);
  CLKData::LK_EinwType a;
  a.einw = 5;
  o.m_LKData.m_arrEinw.Add(a);

  CLUDataObj c;
  c = o;
  EXPECT_EQ(c.m_strPosition, "Pos 12");
  EXPECT_EQ(c.m_pOwner, &pos);
  EXPECT_EQ(c.m_nIndex, 2);
  EXPECT_EQ(c.m_load.GetSize(), 2);
  EXPECT_EQ(c.m_LKData.m_arrEinw.GetSize(), 1);
  EXPECT_EQ(c.m_arrAssignedGroups.GetSize(), 1);
  EXPECT_DOUBLE_EQ(c.m_mapEnvelopes[3].env[4].GetValue(), 2.0);
  EXPECT_EQ(c.m_arrLastDef.GetSize(), 0);  // reaction records and cache stay behind
  EXPECT_EQ(c.m_strLastRead, "");
  // Assignment to itself must not clear the arrays before copying from them, or the loads would be
  // gone.
  c = c;
  EXPECT_EQ(c.m_load.GetSize(), 2);

  o.Reset();
  EXPECT_EQ(o.m_nVersion, 1);
  EXPECT_EQ(o.m_iEinwKatModus, 1);
  EXPECT_EQ(o.e, 1.0);
  EXPECT_EQ(o.Faktor, 1.0);
  EXPECT_TRUE(o.m_bAktiv);
  EXPECT_EQ(o.m_strPosition, "");
  EXPECT_EQ(o.m_pOwner, nullptr);
  EXPECT_EQ(o.m_arrEinwSrc2DestMax.GetSize(), 0);
  EXPECT_TRUE(o.m_mapEnvelopes.empty());
  // Code that wants an empty take-over after Reset must clear the loads and the reaction records
  // itself.
  EXPECT_EQ(o.m_load.GetSize(), 2);       // kept
  EXPECT_EQ(o.m_arrLastDef.GetSize(), 1);  // kept
}

}  // namespace
