#include "CDachData.h"

#include <gtest/gtest.h>

namespace
{
DACH_LagerType Support(int member, int kind, int vertical)
{
  DACH_LagerType s;
  s.bauteil = member;
  s.art = kind;
  s.vertikal = vertical;
  return s;
}

// A symmetric rafter roof: both rafters 10/20 at 45°.
void MakeSymmetricRoof(CDachData& d)
{
  d.m_Syst.bauteil[0].alpha.SetValue(45.0);
  d.m_Syst.bauteil[1].alpha.SetValue(45.0);
  d.m_Quer.lb.SetValue(10.0);
  d.m_Quer.rb.SetValue(10.0);
  d.m_Quer.ld.SetValue(20.0);
  d.m_Quer.rd.SetValue(20.0);
}
}  // namespace

TEST(SinglePointFasteners, CountInLengthRoundsUpOnlyWithinTolerance)
{
  struct Case
  {
    double L, e, s;
    int n;
  } cases[] = {
      {12.0, 1.5, 3.0, 4},     // (12 - 3) / 3 + 1 = 4
      {11.9999, 1.5, 3.0, 4},  // v = 8.9999 / 3 + 1 = 3.99997, 0.00003 below 4
      {11.99, 1.5, 3.0, 3},    // v = 3.99667, too far below 4
      {2.0, 1.5, 3.0, 0},      // v = -1 / 3 + 1 = 0.667, never negative
      {0.0, 1.5, 3.0, 0},      // v = 0
      {12.0, 1.5, 0.0, -1},    // no spacing: no limit known
      {12.0, 1.5, -1.0, -1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(CDachData::FastenersInLength(c.L, c.e, c.s), c.n) << c.L << " " << c.e << " " << c.s;
}

TEST(SinglePointFasteners, CountAlongRafterUsesTheProjectedLengthAndDistances)
{
  // α 45°, sin α = 0.70711: L = 20 / 0.70711 = 28.284, e = max(3, 2 / 0.70711 = 2.828) = 3,
  // s = max(5, 4 / 0.70711 = 5.657) = 5.657, v = (28.284 - 6) / 5.657 + 1 = 4.939 -> 4.
  EXPECT_EQ(CDachData::FastenersAlongRafter(20.0, 45.0, 3.0, 2.0, 5.0, 4.0), 4);
  // α 30°, sin α = 0.5: L = 40, e = max(3, 4) = 4, s = max(5, 8) = 8, v = 32 / 8 + 1 = 5.
  EXPECT_EQ(CDachData::FastenersAlongRafter(20.0, 30.0, 3.0, 2.0, 5.0, 4.0), 5);
  // A flat rafter has no length along it: no limit, not an infinite one.
  EXPECT_EQ(CDachData::FastenersAlongRafter(20.0, 0.0, 3.0, 2.0, 5.0, 4.0), -1);
}

TEST(SinglePointFasteners, RidgeGroupAcrossAndAlongBothRafters)
{
  CDachData d;
  MakeSymmetricRoof(d);
  CVerbind& v = d.m_Eipu.first.verb;
  d.m_Eipu.first.bauteil[DACH_FIRST_LASCHE].h.SetValue(12.0);
  v.min_ars.SetValue(1.5);
  v.aus.SetValue(3.0);
  v.min_arp.SetValue(3.0);
  v.aup.SetValue(5.0);
  v.min_aus.SetValue(4.0);
  // across the plate: (12 - 3) / 3 + 1 = 4
  EXPECT_EQ(d.MaxFastenersPerRow(0, 1), 4);
  // along: left 20 cm at 45° gives 4 (hand working above); the right rafter 16 cm at 45° gives
  // L = 22.627, v = (22.627 - 6) / 5.657 + 1 = 3.939 -> 3, the smaller of the two.
  EXPECT_EQ(d.MaxFastenersPerRow(0, 0), 4);
  d.m_Quer.rd.SetValue(16.0);
  EXPECT_EQ(d.MaxFastenersPerRow(0, 0), 3);
  // the group is left set up for the left rafter
  EXPECT_DOUBLE_EQ(v.Hoehe2, 20.0);
  // no pitch on either side: no limit known
  d.m_Syst.bauteil[0].alpha.SetValue(0.0);
  d.m_Syst.bauteil[1].alpha.SetValue(0.0);
  EXPECT_EQ(d.MaxFastenersPerRow(0, 0), -1);
  EXPECT_EQ(d.MaxFastenersPerRow(9, 0), -1);
}

TEST(SinglePointFasteners, CollarBeamGroupsUseTheirOwnLengths)
{
  CDachData d;
  MakeSymmetricRoof(d);
  d.m_Quer.k2d.SetValue(16.0);
  DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[1];
  // point 5 (collar beam 2 right): rafter side group 4, collar-beam side group 8
  CVerbind& rafterSide = k.verb[1];
  rafterSide.min_ars.SetValue(2.0);
  rafterSide.aus.SetValue(4.0);
  // across the collar beam depth: (16 - 4) / 4 + 1 = 4
  EXPECT_EQ(d.MaxFastenersPerRow(4, 1), 4);
  CVerbind& collarSide = k.verb[3];
  collarSide.min_ars.SetValue(2.0);
  collarSide.aus.SetValue(4.0);
  k.la_r_h.SetValue(12.0);
  // the smaller of plate height 12 and depth 16: (12 - 4) / 4 + 1 = 3
  EXPECT_EQ(d.MaxFastenersPerRow(8, 1), 3);
  // a spacing of 0 (a single fastener's default) imposes no limit
  collarSide.aus.SetValue(0.0);
  EXPECT_EQ(d.MaxFastenersPerRow(8, 1), -1);
}

TEST(SinglePointDepths, MinimumMemberDepthsFollowTheCheckedPoints)
{
  CDachData d;
  DACH_EipuType& e = d.m_Eipu;
  e.first.first_min_ld = 12.0;
  e.kehlbalken[1].min_kld = 14.0;
  e.kehlbalken[1].min_krd = 10.0;
  d.ComputeMinimumMemberDepths();
  EXPECT_DOUBLE_EQ(d.m_Quer.min_ld, 8.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_rd, 8.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_k1d, 8.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_k2d, 8.0);

  // the second collar beam takes both of its connections, the first stays
  e.kehlbalken[1].chk = 1;
  d.ComputeMinimumMemberDepths();
  EXPECT_DOUBLE_EQ(d.m_Quer.min_k2d, 14.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_k1d, 8.0);

  e.first.first_chk = 1;
  d.ComputeMinimumMemberDepths();
  EXPECT_DOUBLE_EQ(d.m_Quer.min_ld, 12.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_rd, 8.0);
}

TEST(SinglePointDepths, NotchInTheDesignModeRaisesTheSideMinimum)
{
  CDachData d;
  d.m_Steu.grafik.berart = 0;
  d.m_Quer.ld.SetValue(20.0);
  d.m_Quer.rd.SetValue(20.0);
  d.m_Eipu.fuss.fuss_chk = 1;
  d.m_Eipu.zwischen.zwischen_chk = 1;

  // foot: 4 t = 22 > 20, so fuss_min_d0 = max(8, 2 · 5.5) = 11 and the left rafter minimum 11
  EXPECT_TRUE(d.ApplyNotchMinimum(6, 5.5));
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_min_d0, 11.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_ld, 11.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_rd, 8.0);
  // a notch of at most a quarter of the depth asks for nothing: 4 · 5 = 20 is not above 20
  d.m_Eipu.fuss.fuss_min_d1 = 0.0;
  EXPECT_FALSE(d.ApplyNotchMinimum(7, 5.0));
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_min_d1, 0.0);
  // intermediate right: max(8, 4 · 6) = 24
  EXPECT_TRUE(d.ApplyNotchMinimum(9, 6.0));
  EXPECT_DOUBLE_EQ(d.m_Eipu.zwischen.zwischen_min_d1, 24.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_rd, 24.0);
  // the check mode keeps the user's sections
  d.m_Steu.grafik.berart = 1;
  d.m_Eipu.zwischen.zwischen_min_d0 = 0.0;
  EXPECT_FALSE(d.ApplyNotchMinimum(8, 9.0));
  EXPECT_DOUBLE_EQ(d.m_Eipu.zwischen.zwischen_min_d0, 0.0);
}

TEST(SinglePointDepths, RidgeAndFootMinima)
{
  CDachData d;
  DACH_EipuFirstType& f = d.m_Eipu.first;
  f.bauteil[DACH_FIRST_LASCHE].Exist = 0;  // a ridge purlin's fasteners
  f.first_min_ld = f.first_min_rd = 0.0;
  f.verb.AnzF = 3;
  f.verb.aup.SetValue(5.0);
  f.verb.min_arp.SetValue(3.0);
  // α 30°: (3 - 1) · 5 · 0.5 + 2 · 3 · 0.5 + 1 = 5 + 3 + 1 = 9
  d.UpdateRidgeMinimum(1, 30.0);
  EXPECT_DOUBLE_EQ(f.first_min_rd, 9.0);
  EXPECT_DOUBLE_EQ(f.first_min_ld, 0.0);
  // with plates both sides from the notches: max(8, 4 · 2.5) = 10, max(8, 4 · 1) = 8
  f.bauteil[DACH_FIRST_LASCHE].Exist = 1;
  f.first_tvl.SetValue(2.5);
  f.first_tvr.SetValue(1.0);
  d.UpdateRidgeMinimum(0, 30.0);
  EXPECT_DOUBLE_EQ(f.first_min_ld, 10.0);
  EXPECT_DOUBLE_EQ(f.first_min_rd, 8.0);

  d.m_Eipu.fuss.fuss_tv1.SetValue(4.6);
  d.UpdateFootMinimum(1);
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_min_d1, 9.2);  // 2 · 4.6
  d.m_Eipu.fuss.fuss_tv0.SetValue(1.0);
  d.UpdateFootMinimum(0);
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_min_d0, 8.0);
}

TEST(SinglePointNotch, DeepestNotchCutToWholeCentimetres)
{
  struct Case
  {
    double tvl, tvr, foot0;
    bool versatz0;
    const char* module;
    bool verticalRidge;
    double ridgeR;
    int t;
  } cases[] = {
      {2.7, 1.2, 0.0, false, "H3", false, 0.0, 2},
      {2.7, 1.2, 3.9, true, "H3", false, 0.0, 3},
      {2.7, 1.2, 3.9, false, "H3", false, 0.0, 2},  // a foot without versatz does not count
      {0.0, 0.0, 0.0, false, "H2", true, 4.5, 4},
      {0.0, 0.0, 0.0, false, "H2", false, 4.5, 0},  // no vertical ridge support
      {0.0, 0.0, 0.0, false, "H3", true, 4.5, 0},   // only the purlin roof has a ridge notch
  };
  for (const Case& c : cases) {
    CDachData d;
    d.m_strModuleName = c.module;
    d.m_Eipu.zwischen.zwischen_tv_l.SetValue(c.tvl);
    d.m_Eipu.zwischen.zwischen_tv_r.SetValue(c.tvr);
    d.m_Eipu.fuss.fuss_tv0.SetValue(c.foot0);
    d.m_Eipu.fuss.fuss_versatz0 = c.versatz0;
    d.m_Eipu.first.first_tvr.SetValue(c.ridgeR);
    if (c.verticalRidge)
      d.m_Syst.SupportList.push_back(Support(1, 2, 1));
    EXPECT_EQ(d.GetMaxNotchDepth(), c.t) << c.tvl << " " << c.foot0 << " " << c.module;
  }
}

TEST(SinglePointSymmetry, LeftPointsCopiedToTheRightOfASymmetricRoof)
{
  CDachData d;
  MakeSymmetricRoof(d);
  d.m_strModuleName = "H3";
  DACH_EipuType& e = d.m_Eipu;
  e.fuss.fuss_tv0.SetValue(3.0);
  e.fuss.fuss_edit0 = 1;
  e.fuss.fuss_versatz0 = true;
  e.fuss.bauteil[DACH_PFETTE_L].b.SetValue(14.0);
  e.fuss.verb[0].AnzF = 4;
  e.fuss.verankerung[0].SetPositionIndex(5);
  e.fuss.verankerung[0].SetNotchDepth(3.0);
  e.zwischen.zwischen_tv_l.SetValue(2.0);
  e.zwischen.verankerung[0].SetPositionIndex(3);
  e.kehlbalken[0].la_l_h.SetValue(18.0);
  e.kehlbalken[0].min_kld = 12.0;
  e.kehlbalken[0].chk = 1;
  e.kehlbalken[0].edit_l = 1;
  d.m_Steu.bemaufs10 = 2;
  e.fuss.fuss_min_d0 = 10.0;
  e.fuss.fuss_chk = 1;

  d.SymmetrizeSinglePoints();
  EXPECT_DOUBLE_EQ(e.fuss.fuss_tv1.GetValue(), 3.0);
  EXPECT_EQ(e.fuss.fuss_edit1, 1);
  EXPECT_TRUE(e.fuss.fuss_versatz1);
  EXPECT_DOUBLE_EQ(e.fuss.bauteil[DACH_PFETTE_R].b.GetValue(), 14.0);
  EXPECT_EQ(e.fuss.verb[1].AnzF, 4);
  EXPECT_EQ(e.fuss.verankerung[1].GetPositionIndex(), 6);
  EXPECT_EQ(e.fuss.verankerung[0].GetPositionIndex(), 5);
  EXPECT_DOUBLE_EQ(e.zwischen.zwischen_tv_r.GetValue(), 2.0);
  EXPECT_EQ(e.zwischen.verankerung[1].GetPositionIndex(), 4);
  EXPECT_DOUBLE_EQ(e.kehlbalken[0].la_r_h.GetValue(), 18.0);
  EXPECT_DOUBLE_EQ(e.kehlbalken[0].min_krd, 12.0);
  EXPECT_EQ(e.kehlbalken[0].edit_r, 1);
  EXPECT_EQ(d.m_Steu.bemaufs11, 2);
  // the minima recomputed: the foot's 10 on the left; its right twin is not copied
  EXPECT_DOUBLE_EQ(d.m_Quer.min_ld, 10.0);
  EXPECT_DOUBLE_EQ(d.m_Quer.min_k1d, 12.0);
}

TEST(SinglePointSymmetry, OtherRoofsKeepTheirRightSide)
{
  for (const char* module : {"H3", "H4"}) {
    CDachData d;
    MakeSymmetricRoof(d);
    d.m_strModuleName = module;
    if (CString(module) == "H3")
      d.m_Quer.rd.SetValue(22.0);  // the sides differ
    d.m_Eipu.fuss.fuss_tv0.SetValue(3.0);
    d.m_Eipu.fuss.fuss_tv1.SetValue(1.0);
    d.SymmetrizeSinglePoints();
    EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_tv1.GetValue(), 1.0) << module;
  }
}

TEST(SinglePointQueries, SupportsOfTheRoof)
{
  CDachData d;
  EXPECT_FALSE(d.HasVerticalRidgeSupport());
  d.m_Syst.SupportList = {Support(1, 1, 1), Support(1, 2, 0), Support(1, 3, 1), Support(1, 3, 1), Support(2, 3, 1)};
  EXPECT_FALSE(d.HasVerticalRidgeSupport());  // the ridge support is not held vertically
  d.m_Syst.SupportList.push_back(Support(2, 2, 1));
  EXPECT_TRUE(d.HasVerticalRidgeSupport());
  d.DistributeSupports();
  EXPECT_EQ(d.CountIntermediateSupports(), 2);  // those of the first rafter only
  d.m_strModuleName = "H5";
  EXPECT_EQ(d.CountIntermediateSupports(), 0);
  d.m_Syst.grat.lager.push_back(Support(5, 3, 1));
  EXPECT_EQ(d.CountIntermediateSupports(), 1);
}

TEST(SinglePointQueries, MaterialStandardOfConnectionMembers)
{
  struct Case
  {
    int code, annex;
    const char* timber;
    const char* steel;
  } cases[] = {
      {5, 0, "DIN 1052", "DIN 18800"},
      {4, 0, "DIN 1052 Neu", "DIN 18800"},
      {3, 0, "EC5", "EC 3"},
      {14, 0, "SIA 265:2003", "SIA 263:2003"},
      {32, 0, "EC5 NA (DE)", "EC3 NA (DE)"},
      {32, 1, "EC5 NA (F)", "EC3 NA (F)"},     // not the Swiss catalogue
      {32, 2, "EC5 NA (GB)", "EC3 NA (GB)"},
      {32, 7, "DIN1052_2004", "DIN 18800"},
      {99, 0, "DIN1052_2004", "DIN 18800"},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(CDachData::GetMaterialStandard(c.code, c.annex, false), c.timber) << c.code << " " << c.annex;
    EXPECT_EQ(CDachData::GetMaterialStandard(c.code, c.annex, true), c.steel) << c.code << " " << c.annex;
  }
}
