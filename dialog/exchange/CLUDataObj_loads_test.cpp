// Making the loads of a take-over per action mode, with the destination actions they need.
#include "CLUDataObj.h"

#include "takeover_test_support.h"

#include <gtest/gtest.h>

namespace {

// A take-over of a timber beam for a roof, its source actions and reaction records given.
struct Fixture
{
  Fixture(int nMode)
  {
    o.m_pOwner = &pos;
    o.m_nIndex = 1;
    o.m_iEinwModus = nMode;
    o.m_iEinwKatModus = nMode == 2 ? 1 : nMode == 3 ? 2 : 0;
    o.m_strProgModul = "stabh";
    o.m_strProgModulDest = "dozah3";
    o.m_LKData.SetNorm(4);
  }
  void Source(const SourceAction& a)
  {
    CLKData::LK_EinwType e;
    e.einw = a.einw;
    e.indexGruppeHHHH = a.group;
    e.indexKategorie = a.category;
    e.alternativgruppe = a.alt;
    e.desc = a.desc;
    o.m_LKData.m_arrEinw.Add(e);
  }
  CLUDataObj::LastDef& Record(int nEinw, int d = 2)
  {
    CLUDataObj::LastDef r;
    r.iEinw = nEinw;
    r.iRichtg = d;
    r.iLastTyp = 10;
    o.m_arrLastDef.Add(r);
    return o.m_arrLastDef[o.m_arrLastDef.GetSize() - 1];
  }
  // the steps of a calculation from the envelopes to the sorted loads
  void Make()
  {
    o.BuildAlternativeEnvelopes();
    o.MapSourceActions();
    for (int i = 0; i < o.m_arrLastDef.GetSize(); ++i)
      o.MakeLoads(o.m_arrLastDef[i]);
    o.MakeEnvelopeLoads();
    SortLoadsByCase(o.m_load);
  }
  int Actions() const { return static_cast<int>(pos.m_LKData.m_arrEinw.GetSize()); }

  TakeOverPos pos;
  CLUDataObj o;
};

TEST(TakeOverLoads, ModeZeroPutsTheExtremeValuesOnActionsOneAndTwo)
{
  Fixture t(0);
  t.Source({1, 0, 0, 0, "1: Eigengewicht"});
  CLUDataObj::LastDef& r = t.Record(0);
  r.Ag.SetValue(3.0);
  r.AmaxG.SetValue(2.0);
  r.Amax.SetValue(5.0);
  t.Record(1).Amax.SetValue(4.0);  // a numbered action: no load in mode 0
  t.Make();
  ASSERT_EQ(t.Actions(), 2);
  const CLKData::LK_EinwType* g = t.pos.Action(1);
  const CLKData::LK_EinwType* q = t.pos.Action(2);
  ASSERT_TRUE(g && q);
  EXPECT_EQ(g->indexGruppeHHHH, 0);
  EXPECT_EQ(q->indexGruppeHHHH, 1);
  EXPECT_EQ(g->indexLuda, 1);
  EXPECT_EQ(q->indexLuda, 1);
  EXPECT_EQ(g->title, "1: Eigengewicht");
  ASSERT_EQ(t.o.m_load.GetSize(), 2);
  EXPECT_EQ(t.o.m_load[0].lc, 1);
  EXPECT_DOUBLE_EQ(t.o.m_load[0].val2.GetValue(), 3.0);
  EXPECT_EQ(t.o.m_load[1].lc, 2);
  EXPECT_DOUBLE_EQ(t.o.m_load[1].val2.GetValue(), 2.0);
  EXPECT_EQ(t.o.m_load[0].desc, "extremal");
  EXPECT_EQ(t.o.m_load[0].ltype, 10);
  EXPECT_EQ(t.o.m_load[0].direction, 2);
  EXPECT_EQ(t.o.m_load[0].node, 1);
}

TEST(TakeOverLoads, ModeZeroWithoutPermanentPartNamesAnExistingAction)
{
  // no permanent part: the variable part alone, on the one action made for it; without
  // separate parts the maximum stands for them
  Fixture t(0);
  t.Source({1, 0, 0, 0, "1: Eigengewicht"});
  t.Record(0).Amax.SetValue(2.5);
  t.Make();
  ASSERT_EQ(t.Actions(), 1);
  EXPECT_EQ(t.pos.Action(1)->indexGruppeHHHH, 1);
  ASSERT_EQ(t.o.m_load.GetSize(), 1);
  EXPECT_EQ(t.o.m_load[0].lc, 1);
  EXPECT_DOUBLE_EQ(t.o.m_load[0].val2.GetValue(), 2.5);
}

TEST(TakeOverLoads, ModeTwoMakesMaximumAndMinimumInAnAlternativeGroup)
{
  Fixture t(2);
  t.Source({1, 0, 0, 0, "1: Eigengewicht"});
  t.Source({3, 1, 7, 0, "3: Wind"});
  CLUDataObj::LastDef& r = t.Record(3);
  r.Amax.SetValue(5.0);
  r.Amin.SetValue(-2.0);
  t.Make();
  ASSERT_EQ(t.Actions(), 2);
  ASSERT_EQ(t.o.m_load.GetSize(), 2);
  const CLoad& mx = t.o.m_load[0];
  const CLoad& mn = t.o.m_load[1];
  EXPECT_DOUBLE_EQ(mx.val2.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(mn.val2.GetValue(), -2.0);
  EXPECT_EQ(mx.desc, "infolge Einw. 3: Wind");
  const CLKData::LK_EinwType* a = t.pos.Action(mx.lc);
  const CLKData::LK_EinwType* b = t.pos.Action(mn.lc);
  ASSERT_TRUE(a && b);
  EXPECT_NE(mx.lc, mn.lc);
  EXPECT_EQ(a->maxmin, 0);
  EXPECT_EQ(b->maxmin, 1);
  EXPECT_EQ(a->indexKategorie, 7);
  EXPECT_EQ(a->alternativgruppe, 1);  // the first free group
  EXPECT_EQ(b->alternativgruppe, 1);
  EXPECT_EQ(t.o.GetMappedAction(3, 0), mx.lc);
  EXPECT_EQ(t.o.GetMappedAction(3, 1), mn.lc);
}

TEST(TakeOverLoads, ModeTwoWithoutNegativeValuesMakesTheMaximumAlone)
{
  // Amax and Amin differ by less than 0.001: the minimum force counts as 0
  for (double amin : {4.9995, 2.0}) {
    Fixture t(2);
    t.Source({3, 1, 7, 0, "3: Wind"});
    CLUDataObj::LastDef& r = t.Record(3);
    r.Amax.SetValue(5.0);
    r.Amin.SetValue(amin);
    t.Make();
    ASSERT_EQ(t.o.m_load.GetSize(), 1) << amin;
    EXPECT_DOUBLE_EQ(t.o.m_load[0].val2.GetValue(), 5.0);
    EXPECT_EQ(t.Actions(), 1);
    EXPECT_EQ(t.pos.Action(t.o.m_load[0].lc)->alternativgruppe, 0);
  }
}

TEST(TakeOverLoads, NumbersWithoutSourceActionMakeNothing)
{
  for (int mode : {1, 2, 3}) {
    Fixture t(mode);
    t.Source({3, 1, 7, 0, "3: Wind"});
    CLUDataObj::LastDef& r = t.Record(5);  // the source has no action 5
    r.Amax.SetValue(5.0);
    r.Amin.SetValue(-2.0);
    CLUDataObj::LastDef& big = t.Record(2000000000);
    big.Amax.SetValue(1.0);
    t.Make();
    EXPECT_EQ(t.o.m_load.GetSize(), 0) << mode;
    EXPECT_EQ(t.Actions(), 0) << mode;
  }
}

TEST(TakeOverLoads, SingleComponentGroupsTakeTheirEnvelope)
{
  // snow a and b in alternative group 1, both in z only: one load with the envelope,
  // max(2, 3) = 3 kN, on the action of the first
  Fixture t(1);
  t.Source({4, 1, 7, 1, "4: Schnee a"});
  t.Source({5, 1, 7, 1, "5: Schnee b"});
  t.Record(4).Amax.SetValue(2.0);
  t.Record(5).Amax.SetValue(3.0);
  t.Make();
  ASSERT_EQ(t.o.m_load.GetSize(), 1);
  EXPECT_DOUBLE_EQ(t.o.m_load[0].val2.GetValue(), 3.0);
  EXPECT_EQ(t.o.m_load[0].lc, t.o.GetMappedAction(4, 0));
  EXPECT_EQ(t.o.m_load[0].desc, "infolge Einw. 4: Schnee a");
  // a second component (x) makes each action carry its own load
  Fixture u(1);
  u.Source({4, 1, 7, 1, "4: Schnee a"});
  u.Source({5, 1, 7, 1, "5: Schnee b"});
  u.Record(4).Amax.SetValue(2.0);
  u.Record(5, 0).Amax.SetValue(3.0);
  u.Make();
  ASSERT_EQ(u.o.m_load.GetSize(), 2);
  EXPECT_DOUBLE_EQ(u.o.m_load[0].val2.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(u.o.m_load[1].val0.GetValue(), 3.0);
}

TEST(TakeOverLoads, DestinationActionsTakeTheOwnersDefaults)
{
  // the destination's standard EC with the German annex: wind (category 6) lasts short (class 3)
  // and is not split; exceptional actions are named after the variable categories
  Fixture t(1);
  CLKData::LK_EinwType own;
  own.einw = 4;
  t.pos.m_LKData.m_arrEinw.Add(own);
  EXPECT_EQ(t.o.CreateDestinationAction(7, 1, 6, -1, 1), 5);
  EXPECT_EQ(t.o.CreateDestinationAction(8, 3, 7, 2, 0), 6);
  const CLKData::LK_EinwType* wind = t.pos.Action(5);
  EXPECT_EQ(wind->title, "5: Windlasten");
  EXPECT_EQ(wind->desc, wind->title);
  EXPECT_EQ(wind->indexGruppe, 1);
  EXPECT_EQ(wind->indexKLED, 3);
  EXPECT_TRUE(wind->einwNichtAufteilen);
  EXPECT_EQ(wind->maxmin, 1);
  EXPECT_EQ(wind->alternativgruppe, 0);
  EXPECT_EQ(wind->indexLuda, 1);
  const CLKData::LK_EinwType* snow = t.pos.Action(6);
  EXPECT_EQ(snow->title, "6: außergew. Schnee- und Eislasten, Orte bis NN +1000 m");
  EXPECT_EQ(snow->indexKLED, 4);
  EXPECT_EQ(snow->alternativgruppe, 2);
  EXPECT_EQ(t.o.GetMappedAction(7, 1), 5);
  EXPECT_EQ(t.o.GetMappedAction(8, 0), 6);
  EXPECT_EQ(t.o.m_arrAssignedGroups.GetSize(), 1);
  EXPECT_EQ(t.o.CreateDestinationAction(9, 1, -1, 0, 0), 7);
  EXPECT_EQ(t.pos.Action(7)->title, "");  // no category, no title
}

TEST(TakeOverLoads, LoadValuesByKindAndDirections)
{
  struct Case
  {
    int kind, forceDir, momentDir;
    double v[6];
  };
  // force 2, moment 7
  const Case cases[] = {
      {10, 1, -1, {0, 2, 0, 7, 0, 0}}, {10, 0, -1, {2, 0, 0, 0, 7, 0}}, {13, 2, -1, {0, 0, 2, 0, 0, 7}},
      {10, 2, 0, {0, 0, 2, 7, 0, 0}},  {0, 1, -1, {0, 2, 0, 0, 0, 0}},  {6, 2, -1, {0, 0, 0, 0, 0, 7}},
      {6, 2, 1, {0, 0, 0, 0, 7, 0}},   {8, 2, -1, {0, 0, 0, 0, 0, 0}},  {10, 5, 9, {0, 0, 0, 0, 0, 0}},
  };
  for (const Case& c : cases) {
    CLoad l;
    l.val0.SetValue(99.0);
    CLUDataObj::SetLoadValues(c.kind, c.forceDir, c.momentDir, l, 2.0, 7.0);
    for (int i = 0; i < 6; ++i)
      EXPECT_EQ(l.Value(i).GetValue(), c.v[i]) << c.kind << " " << c.forceDir << " " << c.momentDir << " " << i;
  }
  CLoad l;
  l.lc = 1;
  l.direction = 2;
  l.ltype = 10;
  l.val2.SetValue(0.001);
  l.val4.SetValue(-0.001);
  EXPECT_FALSE(CLUDataObj::IsValidLoad(l));  // never stored
  l.val4.SetValue(-0.0011);
  EXPECT_TRUE(CLUDataObj::IsValidLoad(l));
  l.lc = 0;
  EXPECT_FALSE(CLUDataObj::IsValidLoad(l));
  l.lc = 1;
  l.direction = 3;
  EXPECT_FALSE(CLUDataObj::IsValidLoad(l));
}

}  // namespace
