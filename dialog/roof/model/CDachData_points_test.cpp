// The preparation of the single points' connection objects on the shipped purlin roof (H2) and
// collar-beam roof (H1), and the timber standard names of the material catalogue.
#include "CDachData.h"
#include "TimberStandardName.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <utility>

#include <cmath>
#include <filesystem>
#include <string>

namespace
{
// Loads a shipped example into a CDachData, changes a few sections and edit flags, calls
// PreparePoint and compares the fields it leaves in m_Eipu. The edit flag steers each point: 0
// runs the steps with defaults, 1 skips both, and 2 runs the steps on the values already there.
// Values such as 7 or 77 are put in beforehand as marks, so that a field left alone can be told
// from one written again. Expected sizes like 8/20 come from the example documents, so a change to
// those examples changes the results here. The timber standard names are checked first, without a
// document.
constexpr double kPi = 3.14159265358979323846;

// The shipped example read into the model; both have "berart" 1, so the rafter depths are the
// entered ones.
void LoadExample(CDachData& d, const char* pszName)
{
  // A failed ASSERT here returns from this helper but not from the calling test, which runs on
  // with whatever the model then holds. The helper has to return void for ASSERT to compile.
  const std::string path = std::string(OSTREL_BUILD_ROOT) + "/examples/" + pszName;
  ASSERT_TRUE(std::filesystem::exists(path)) << path;
  const int doc = TRELM_OpenDoc(path.c_str());
  ASSERT_NE(doc, 0);
  d.ReadDocument(doc);
  TRELM_CloseDoc(doc);
  // Checked after the document is closed, so that a failure here does not leave it open. With 1,
  // PreparePoint takes ld and rd instead of min_ld and min_rd.
  ASSERT_EQ(d.m_Steu.grafik.berart, 1);
}

// Compares whole names, so a part of a name does not match. An empty list gives false.
bool HasKind(const CVerbind& v, const char* pszKind)
{
  for (INT_PTR i = 0; i < v.m_arrKinds.GetSize(); ++i)
    if (v.m_arrKinds[i] == pszKind)
      return true;
  return false;
}
}  // namespace

// Holds the free function and the model's method to the same names, so that a name stored by one
// can be found through the other.
TEST(TimberStandardName, OneTableForTheCatalogueAndTheModel)
{
  struct Case
  {
    int code, annex;
    const char* name;
  };
  // The annex tells the names of code 32 apart: 0, 1 and 2 each have their own. Annex 7 and code 9
  // have no name of their own and both end at "DIN1052_2004".
  const Case cases[] = {{3, 0, "EC5"},          {4, 0, "DIN 1052 Neu"}, {5, 0, "DIN 1052"},
                        {14, 0, "SIA 265:2003"}, {32, 0, "EC5 NA (DE)"}, {32, 1, "EC5 NA (F)"},
                        {32, 2, "EC5 NA (GB)"},  {32, 7, "DIN1052_2004"}, {9, 0, "DIN1052_2004"}};
  CDachData d;
  for (const Case& c : cases) {
    EXPECT_EQ(TimberStandardName(c.code, c.annex), c.name) << c.code << " " << c.annex;
    // GetMaterialStandardName takes no arguments and works from these two fields, so both must be
    // set before it is asked.
    d.m_nNorm = c.code, d.m_nLaendercode = c.annex;
    EXPECT_EQ(d.GetMaterialStandardName(), c.name) << c.code << " " << c.annex;
  }
}

// ---- Ridge

TEST(PointPreparation, NeverEditedRidgeOfAPurlinRoofGetsItsPurlinAndNotches)
{
  CDachData d;
  LoadExample(d, "pfettendach.vkx");
  ASSERT_EQ(d.m_strModuleName, "H2");
  // One notch depth reaches two places: the defaults copy it to first_tvl and first_tvr, and the
  // anchorages receive it through Init. Both are compared with 3.0 below.
  d.m_Quer.t.SetValue(3.0);
  d.m_Eipu.first.first_edit = 0;
  // Set to true first, so that the false found later must come from the defaults of PreparePoint.
  d.m_Eipu.first.verankerung[0].SetCalculate(true);
  d.m_Eipu.first.verankerung[1].SetCalculate(true);
  d.PreparePoint(1);
  const DACH_EipuFirstType& f = d.m_Eipu.first;
  const CBauteil& purlin = f.bauteil[DACH_FIRST_PFETTE];
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 20.0);
  EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 24.0);
  // a name of the timber catalogue: the roof's own timber
  EXPECT_EQ(purlin.Mat, "C24");
  EXPECT_EQ(purlin.Mat, d.m_Quer.material);
  EXPECT_DOUBLE_EQ(f.first_tvl.GetValue(), 3.0);
  EXPECT_DOUBLE_EQ(f.first_tvr.GetValue(), 3.0);
  EXPECT_EQ(f.bauteil[DACH_FIRST_LASCHE].Exist, 1);
  for (int s = 0; s < 2; ++s) {
    EXPECT_FALSE(f.verankerung[s].GetCalculateFlag());
    EXPECT_FALSE(f.verankerung[s].IsHorizontal());
    // The ridge anchorages take indices 7 and 8; the intermediate supports use 3 and 4, the feet 5
    // and 6.
    EXPECT_EQ(f.verankerung[s].GetPositionIndex(), 7 + s);
    EXPECT_DOUBLE_EQ(f.verankerung[s].GetNotchDepth(), 3.0);
  }
}

// The purlin's default timber: the roof's own where the catalogue has it, else C24.
TEST(PointPreparation, NeverEditedRidgePurlinTakesTheRoofsTimberOfTheCatalogue)
{
  for (const auto& [roof, expected] : {std::pair<const char*, const char*>{"C30", "C30"}, {"XY 99", "C24"}}) {
    // A new model for each pair, so that the purlin timber of the first round cannot pass for the
    // result of the second.
    CDachData d;
    LoadExample(d, "pfettendach.vkx");
    d.m_Quer.material = roof;
    d.m_Eipu.first.first_edit = 0;
    d.PreparePoint(1);
    EXPECT_EQ(d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE].Mat, expected) << roof;
    EXPECT_TRUE(d.IsCatalogueMaterial(d.m_Eipu.first.bauteil[DACH_FIRST_PFETTE])) << roof;
  }
}

// With flag 1 the whole purlin roof branch is skipped. LoadSteelSection and SetupPointMembers
// still run, since they stand outside the flag tests.
TEST(PointPreparation, EditedRidgeKeepsItsValuesButReloadsThePurlinSection)
{
  CDachData d;
  LoadExample(d, "pfettendach.vkx");
  DACH_EipuFirstType& f = d.m_Eipu.first;
  f.first_edit = 1;
  f.first_tvl.SetValue(1.5);
  f.verankerung[0].SetCalculate(true);
  // Init would set index 7 here, so a 0 that survives shows that the anchorage was not initialised
  // again.
  f.verankerung[0].SetPositionIndex(0);
  CBauteil& purlin = f.bauteil[DACH_FIRST_PFETTE];
  purlin.b.SetValue(16.0);
  purlin.h.SetValue(20.0);
  purlin.Mat = "C30";
  d.PreparePoint(1);
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 16.0);
  EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 20.0);
  EXPECT_EQ(purlin.Mat, "C30");
  EXPECT_DOUBLE_EQ(f.first_tvl.GetValue(), 1.5);
  EXPECT_TRUE(f.verankerung[0].GetCalculateFlag());
  EXPECT_EQ(f.verankerung[0].GetPositionIndex(), 0);

  // a steel flat bar purlin: "Fl 120x10" is 12.0 cm wide and 1.0 cm thick, read again from its name
  ASSERT_GE(purlin.Categories.GetSize(), 2);
  // The category is chosen by its index below, so the test first makes sure that index 1 is steel
  // in this list.
  ASSERT_EQ(purlin.Categories[1], "Stahl");
  purlin.Kat = 1;
  purlin.Pfami = "Breitflachstahl";
  purlin.PName = "Fl 120x10";
  // The flag is still 1, yet 16/20 gives way to 12/1: for a steel purlin the section name decides,
  // not the entered width and height.
  d.PreparePoint(1);
  EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 12.0);
  EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 1.0);
}

// Any module name other than "H2" leads to the ridge plate branch, which fills the fastener group
// and leaves the ridge anchorages uninitialised.
TEST(PointPreparation, RidgePlatesOfACollarBeamRoof)
{
  CDachData d;
  LoadExample(d, "kehlbalkendach_unverschieblich.vkx");
  ASSERT_EQ(d.m_strModuleName, "H1");
  DACH_EipuFirstType& f = d.m_Eipu.first;
  f.first_edit = 0;
  // The opposite of the expected value, so that the 0 below must have been written by
  // PreparePoint.
  f.bauteil[DACH_FIRST_LASCHE].Exist = 1;
  d.PreparePoint(1);
  const CBauteil& plate = f.bauteil[DACH_FIRST_LASCHE];
  EXPECT_EQ(plate.Exist, 0);
  EXPECT_DOUBLE_EQ(plate.b.GetValue(), 4.0);
  EXPECT_DOUBLE_EQ(plate.h.GetValue(), 12.0);
  const CVerbind& v = f.verb;
  EXPECT_EQ(v.m_nSys, 20);
  EXPECT_EQ(v.m_nCode, 2);  // code 32: the Eurocode objects
  // member 1 the plate, member 0 the left rafter 8/20 of the example
  EXPECT_DOUBLE_EQ(v.Breite1, 4.0);
  EXPECT_DOUBLE_EQ(v.Hoehe1, 12.0);
  EXPECT_DOUBLE_EQ(v.Breite2, 8.0);
  EXPECT_DOUBLE_EQ(v.Hoehe2, 20.0);
  // the ridge's kinds: nails and screws only
  EXPECT_TRUE(HasKind(v, "Nägel"));
  EXPECT_FALSE(HasKind(v, "Bolzen"));
  EXPECT_EQ(v.Typ, 0);
  EXPECT_EQ(v.AnzF, 1);
  EXPECT_EQ(v.AnzS, 1);
  EXPECT_EQ(v.Fest, 0);

  // flag 2: the steps run on the user's plate, no default
  f.first_edit = 2;
  // The group's member size is read from the plate after the point where defaults would be set, so
  // 6/16 has to arrive in Breite1 and Hoehe1.
  f.bauteil[DACH_FIRST_LASCHE].b.SetValue(6.0);
  f.bauteil[DACH_FIRST_LASCHE].h.SetValue(16.0);
  f.verb.AnzF = 3;
  d.PreparePoint(1);
  EXPECT_DOUBLE_EQ(f.bauteil[DACH_FIRST_LASCHE].b.GetValue(), 6.0);
  EXPECT_DOUBLE_EQ(f.verb.Breite1, 6.0);
  EXPECT_DOUBLE_EQ(f.verb.Hoehe1, 16.0);
  // At the ridge the counts belong to the defaults, so 3 stays with flag 2. The foot group
  // differs: its count is set in the steps.
  EXPECT_EQ(f.verb.AnzF, 3);
}

// ---- Collar beams

TEST(PointPreparation, OnePieceCollarBeamGetsPlatesAndBothGroups)
{
  CDachData d;
  LoadExample(d, "kehlbalkendach_unverschieblich.vkx");
  // One piece means that plates join beam and rafter, which needs two groups: plate to rafter and
  // plate to beam.
  d.m_Quer.k1nt = 1;
  DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[0];
  k.edit_l = 0;
  k.verb[1].AnzF = 7;  // the right side is another point
  // Point 2 is even and so the left end of the first collar beam: groups 0 and 2. The right end,
  // point 3, has groups 1 and 3.
  d.PreparePoint(2);
  EXPECT_DOUBLE_EQ(k.la_l_b.GetValue(), 5.0);
  EXPECT_DOUBLE_EQ(k.la_l_h.GetValue(), 12.0);
  const CVerbind& atRafter = k.verb[0];
  EXPECT_EQ(atRafter.m_nSys, 20);
  EXPECT_EQ(atRafter.AnzF, 1);
  EXPECT_EQ(atRafter.AnzS, 1);
  EXPECT_EQ(atRafter.Typ, 1);
  EXPECT_DOUBLE_EQ(atRafter.Breite1, 5.0);
  EXPECT_DOUBLE_EQ(atRafter.Hoehe1, 12.0);
  EXPECT_DOUBLE_EQ(atRafter.Breite2, 8.0);   // left rafter 8/20
  EXPECT_DOUBLE_EQ(atRafter.Hoehe2, 20.0);
  // The group holds its angle in radians: 45° is about 0.7854.
  EXPECT_NEAR(atRafter.m_dAngle2, 45.0 * kPi / 180.0, 1e-12);  // the example's pitch
  EXPECT_TRUE(HasKind(atRafter, "Bolzen"));
  EXPECT_TRUE(HasKind(atRafter, "Nägel"));
  const CVerbind& atBeam = k.verb[2];
  // The beam side starts with two fasteners along the member, the rafter side with one.
  EXPECT_EQ(atBeam.AnzF, 2);
  EXPECT_EQ(atBeam.AnzS, 1);
  EXPECT_DOUBLE_EQ(atBeam.Breite1, 5.0);
  EXPECT_DOUBLE_EQ(atBeam.Hoehe1, 12.0);
  EXPECT_DOUBLE_EQ(atBeam.Breite2, 8.0);     // collar beam 8/16
  EXPECT_DOUBLE_EQ(atBeam.Hoehe2, 16.0);
  EXPECT_EQ(k.verb[1].AnzF, 7);
}

// A two-part beam is fastened to the rafter directly, so its own section takes the plate's place
// as member 1 and the group at the beam is skipped.
TEST(PointPreparation, TwoPartCollarBeamPreparesOnlyTheRafterSide)
{
  CDachData d;
  LoadExample(d, "kehlbalkendach_unverschieblich.vkx");
  d.m_Quer.k1nt = 2;
  DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[0];
  k.edit_r = 0;
  k.verb[3].AnzF = 7;
  d.PreparePoint(3);
  const CVerbind& atRafter = k.verb[1];
  EXPECT_DOUBLE_EQ(atRafter.Breite1, 8.0);  // the collar beam itself, 8/16
  EXPECT_DOUBLE_EQ(atRafter.Hoehe1, 16.0);
  EXPECT_DOUBLE_EQ(atRafter.Breite2, 8.0);  // right rafter 8/20
  EXPECT_DOUBLE_EQ(atRafter.Hoehe2, 20.0);
  EXPECT_EQ(atRafter.AnzF, 1);
  // The plate defaults are written before the code asks whether plates are used, so they appear
  // for a two-part beam as well.
  EXPECT_DOUBLE_EQ(k.la_r_b.GetValue(), 5.0);
  EXPECT_EQ(k.verb[3].AnzF, 7);
}

// ---- Feet and intermediate supports

TEST(PointPreparation, FeetAndIntermediateSupportsOfAPurlinRoof)
{
  CDachData d;
  LoadExample(d, "pfettendach.vkx");
  d.m_Quer.t.SetValue(2.5);
  // Makes the right rafter 10 wide against 8 on the left, so that a mix-up of the sides shows in
  // the widths.
  d.m_Quer.rb.SetValue(10.0);
  DACH_EipuFussType& f = d.m_Eipu.fuss;
  DACH_EipuZwischenType& z = d.m_Eipu.zwischen;
  f.fuss_edit0 = f.fuss_edit1 = 0;
  z.zwischen_edit_l = z.zwischen_edit_r = 0;
  for (int p = 6; p <= 9; ++p)
    d.PreparePoint(p);

  struct Side
  {
    int side;
    bool versatz;
    double l, tv, ho, a1, a2, width;
  };
  // The table copies the values when it is built, so it has to come after the PreparePoint calls.
  const Side sides[] = {{0, f.fuss_versatz0, f.fuss_l0.GetValue(), f.fuss_tv0.GetValue(), f.fuss_ho0.GetValue(),
                         f.fuss_a10.GetValue(), f.fuss_a20.GetValue(), 8.0},
                        {1, f.fuss_versatz1, f.fuss_l1.GetValue(), f.fuss_tv1.GetValue(), f.fuss_ho1.GetValue(),
                         f.fuss_a11.GetValue(), f.fuss_a21.GetValue(), 10.0}};
  for (const Side& s : sides) {
    SCOPED_TRACE(s.side);
    EXPECT_TRUE(s.versatz);
    EXPECT_DOUBLE_EQ(s.l, 50.0);
    EXPECT_DOUBLE_EQ(s.tv, 2.5);
    EXPECT_DOUBLE_EQ(s.ho, 0.0);
    EXPECT_DOUBLE_EQ(s.a1, 10.0);
    EXPECT_DOUBLE_EQ(s.a2, 30.0);
    const CBauteil& purlin = f.bauteil[s.side == 0 ? DACH_PFETTE_L : DACH_PFETTE_R];
    EXPECT_DOUBLE_EQ(purlin.b.GetValue(), 14.0);
    EXPECT_DOUBLE_EQ(purlin.h.GetValue(), 14.0);
    const CVerbind& v = f.verb[s.side];
    EXPECT_EQ(v.m_nSys, 10);
    EXPECT_DOUBLE_EQ(v.Breite1, 4.0);
    // The rafter width serves twice: as the height of the 4.0 thick member 1 and as the width of
    // member 2, so 8/8 on the left and 10/10 on the right.
    EXPECT_DOUBLE_EQ(v.Hoehe1, s.width);
    EXPECT_DOUBLE_EQ(v.Breite2, s.width);
    EXPECT_DOUBLE_EQ(v.Hoehe2, 18.0);  // the example's rafters are 8/18
    EXPECT_FALSE(HasKind(v, "Nägel"));
    EXPECT_FALSE(HasKind(v, "Stabdübel"));
    EXPECT_EQ(v.AnzF, 2);
    EXPECT_EQ(v.AnzS, 1);
    EXPECT_EQ(f.verankerung[s.side].GetPositionIndex(), 5 + s.side);
    EXPECT_FALSE(f.verankerung[s.side].GetCalculateFlag());

    const CBauteil& zp = z.bauteil[s.side == 0 ? DACH_PFETTE_L : DACH_PFETTE_R];
    EXPECT_DOUBLE_EQ(zp.b.GetValue(), 14.0);
    EXPECT_DOUBLE_EQ(zp.h.GetValue(), 14.0);
    EXPECT_DOUBLE_EQ((s.side == 0 ? z.zwischen_tv_l : z.zwischen_tv_r).GetValue(), 2.5);
    EXPECT_EQ(z.verankerung[s.side].GetPositionIndex(), 3 + s.side);
    EXPECT_DOUBLE_EQ(z.verankerung[s.side].GetNotchDepth(), 2.5);
  }
}

TEST(PointPreparation, EditFlagsDecideBetweenNothingStepsAndDefaults)
{
  CDachData d;
  LoadExample(d, "pfettendach.vkx");
  DACH_EipuFussType& f = d.m_Eipu.fuss;
  f.fuss_l0.SetValue(77.0);
  f.verb[0].AnzF = 5;
  f.verankerung[0].SetPositionIndex(0);

  // 1: the user's values stand, nothing is prepared
  f.fuss_edit0 = 1;
  d.PreparePoint(6);
  EXPECT_DOUBLE_EQ(f.fuss_l0.GetValue(), 77.0);
  EXPECT_EQ(f.verb[0].AnzF, 5);
  EXPECT_EQ(f.verankerung[0].GetPositionIndex(), 0);

  // 2: the steps run, no default
  f.fuss_edit0 = 2;
  d.PreparePoint(6);
  EXPECT_DOUBLE_EQ(f.fuss_l0.GetValue(), 77.0);
  // The count of 2 is set in the steps, not with the defaults, so the 5 is replaced although
  // fuss_l0 keeps its 77.
  EXPECT_EQ(f.verb[0].AnzF, 2);
  EXPECT_EQ(f.verankerung[0].GetPositionIndex(), 5);
  // PreparePoint reads the flag and leaves it as it is, so a second call would take the same path.
  EXPECT_EQ(f.fuss_edit0, 2);

  // outside the points nothing happens
  d.PreparePoint(0);
  // The range test returns before the switch, whose default case would otherwise take 10 for the
  // right intermediate support.
  d.PreparePoint(10);
  EXPECT_DOUBLE_EQ(d.m_Eipu.fuss.fuss_l0.GetValue(), 77.0);
}

// ---- Members

TEST(PointPreparation, RafterMembersAndTheAnchoragesCopies)
{
  CDachData d;
  LoadExample(d, "pfettendach.vkx");
  // Differs from the example's 8/18, so that the member is seen to follow the model's current
  // section.
  d.m_Quer.lb.SetValue(10.0);
  d.m_Quer.ld.SetValue(22.0);
  d.m_Eipu.fuss.fuss_edit0 = 0;
  d.PreparePoint(6);
  const CBauteil& rafter = d.m_Eipu.fuss.bauteil[DACH_SPARREN_L];
  EXPECT_EQ(rafter.Exist, 1);
  EXPECT_DOUBLE_EQ(rafter.b.GetValue(), 10.0);
  EXPECT_DOUBLE_EQ(rafter.h.GetValue(), 22.0);
  EXPECT_EQ(rafter.Mat, d.m_Quer.material);
  EXPECT_NEAR(rafter.WinkG.GetValue(), 30.0, 1e-9);
  EXPECT_NEAR(rafter.WinkR, 30.0 * kPi / 180.0, 1e-12);  // 0.5236 rad
  EXPECT_GT(rafter.EModul.GetValue(), 0.0);               // strength values loaded
  const CVerankerung& a = d.m_Eipu.fuss.verankerung[0];
  EXPECT_DOUBLE_EQ(a.m_Rafter.b.GetValue(), 10.0);
  EXPECT_DOUBLE_EQ(a.m_Rafter.h.GetValue(), 22.0);
  // The anchorage gets its geometry at the end of PreparePoint, after the 14/14 default is set. An
  // earlier call would hand it the previous purlin.
  EXPECT_DOUBLE_EQ(a.m_Purlin.b.GetValue(), 14.0);
  EXPECT_DOUBLE_EQ(a.m_Purlin.h.GetValue(), 14.0);

  // the hip rafter's own pitch: atan(hh / sqrt(lh² + lwt²)) = atan(5 / sqrt(9 + 16)) = 45°
  d.m_strModuleName = "H5";
  d.m_Syst.grat.lh.SetValue(3.0);
  d.m_Syst.grat.lwt.SetValue(4.0);
  d.m_Syst.grat.hh.SetValue(5.0);
  // Called directly, so no edit flag or default plays a part. For point 9 the side is (9 - 6) % 2
  // = 1, the right rafter and anchorage 1.
  d.SetupPointMembers(9);
  const CBauteil& right = d.m_Eipu.zwischen.bauteil[DACH_SPARREN_R];
  EXPECT_NEAR(right.WinkG.GetValue(), 45.0, 1e-9);
  EXPECT_NEAR(right.WinkR, kPi / 4.0, 1e-12);
  EXPECT_DOUBLE_EQ(d.m_Eipu.zwischen.verankerung[1].m_Rafter.b.GetValue(), d.m_Quer.rb.GetValue());
}
