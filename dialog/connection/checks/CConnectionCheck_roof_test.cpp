// The roof-details check: its frame (callers, norm, detail by "calc" or by the element's name)
// and the ridge, on detail elements built here, against the exact message lists.
#include "CConnectionCheck.h"

#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Feeds ridge details to the roof-details check and compares the messages with the exact list
// expected. The helpers lay down a sound detail, either with nailed plates or notched over a
// purlin; table rows then pair a change with the messages it must cause, an empty list meaning
// silence. The helpers ask IsOwn because a roof's detail and an own position's detail store the
// same input under different names. The later tests build details by hand to show where the norm,
// the check mode and the kind of detail are read from.
class RoofDetailsCheckRidge : public TimberMaterials
{
protected:
  // An own position holds the right rafter as a member with its own width of 8 cm. A roof detail
  // gets no second width here, so a change to b_Sp acts on both rafters.
  static void RightRafter(RoofDetail& d, double h, const char* mat, double angle)
  {
    if (d.IsOwn())
      return d.Member("Sparren_rechts", 8.0, h, mat, angle);
    d.Double("h_SpR", h);
    d.String("Mat_SpR", mat);
    d.Double("Alpha_SpR", angle);
  }
  // Rafters 8/20 at 45°, ridge plates 4/20 nailed to them: 2 x 2 pre-drilled nails.
  static void WithPlates(RoofDetail& d, const char* kind = "Nägel", const char* type = nullptr,
                         const char* plate = "C24")
  {
    d.Rafter("Sparren_links", 8.0, 20.0, "C24", 45.0);
    RightRafter(d, 20.0, "C24", 45.0);
    d.Member("Firstlasche", 4.0, 20.0, plate);
    Nails(d, kind, type, 4.0, plate, 1);
  }
  // The plate is the group's first member and the rafter its second. The group is given its own
  // plate width and material, so a row that wants the nails to see another plate calls this again
  // beside changing Firstlasche.
  static void Nails(RoofDetail& d, const char* kind, const char* type, double plateWidth, const char* plate, int bohr,
                    int along = 2, int across = 2)
  {
    d.Group(81, 81, kind, type, [=](CVerbind& v) {
      v.SetMemberSize(true, plateWidth, 20.0);
      v.SetMemberSize(false, 8.0, 20.0);
      v.SetMemberMaterials(plate, "C24");
      v.AnzF = along;
      v.AnzS = across;
      v.bohr = bohr;
      // Comes after both counts so that the total follows them: 2 x 2 gives 4 nails, 1 x 1 the
      // single nail behind message 79.
      v.UpdateFastenerCount();
    });
  }
  // Rafters notched over a ridge purlin 20/24, a formed anchor on the left.
  static void WithoutPlates(RoofDetail& d, const char* rafter = "C24", const char* purlin = "C24", bool steel = false)
  {
    d.Rafter("Sparren_links", 8.0, 20.0, rafter, 45.0);
    RightRafter(d, 20.0, rafter, 45.0);
    d.Member("Firstpfette", steel ? 0.0 : 20.0, steel ? 0.0 : 24.0, steel ? "S235" : purlin, 0.0, steel);
    // Own and roof details keep the notch depths under different names. With the wrong pair the
    // depths would be missing and message 29 would come for inputs 47 and 48.
    d.Double(d.IsOwn() ? "Ausklink_links" : "tvl", 2.0);
    d.Double(d.IsOwn() ? "Ausklink_rechts" : "tvr", 2.0);
    Anchor(d, "Verankerung_links", "Sparrenpfettenanker", 0);
  }
  // A count of 0 is accepted for the formed anchor but gives 205 for nails or screws. With "nach"
  // at 1 the anchor takes part in the check.
  static void Anchor(RoofDetail& d, const char* name, const char* kind, int max)
  {
    const int h = d.Child(name);
    TRELM_SetString(h, "Art", kind);
    TRELM_SetInt(h, "max", max);
    TRELM_SetInt(h, "nach", 1);
  }
  static void RunTable(RoofDetail::Caller caller, const std::function<void(RoofDetail&)>& base,
                       const std::vector<DetailCase>& cases)
  {
    RunDetailCases(caller, 1, 2, 1, base, cases);
  }
};

// In these messages the fourth number is the part (0 left rafter, 1 right rafter, 2 plate, 3
// nails) and the fifth the input (4 width, 6 height, 25 angle, 5 fastener count). A zero gives 29,
// a negative size 75, and the angles 90° and 95° both give 33.
TEST_F(RoofDetailsCheckRidge, RoofRidgeWithPlates)
{
  // Spax and Würth screws 8x100: 4 * 0.8 + 4 = 7.2 <= 10 <= 4 + 8 cm fit plate and rafter.
  const std::vector<DetailCase> cases = {
      {"sound", nullptr, {}},
      {"calc 0", [](RoofDetail& d) { d.Int("calc", 0); }, {}},
      {"calc 5", [](RoofDetail& d) { d.Int("calc", 5); }, {}},
      {"rafter angle 95°", [](RoofDetail& d) { d.Double("Alpha_Sp", 95.0); }, {{33, 1, 2, 0, 25, 1}}},
      {"rafter angle 90°", [](RoofDetail& d) { d.Double("Alpha_Sp", 90.0); }, {{33, 1, 2, 0, 25, 1}}},
      {"rafter angle 0", [](RoofDetail& d) { d.Double("Alpha_Sp", 0.0); }, {{29, 1, 2, 0, 25, 1}}},
      // the right rafter has the left one's width: the one value is named once
      {"rafter width 0", [](RoofDetail& d) { d.Double("b_Sp", 0.0); }, {{29, 1, 2, 0, 4, 1}}},
      {"right rafter height negative", [](RoofDetail& d) { d.Double("h_SpR", -20.0); }, {{75, 1, 2, 1, 6, 1}}},
      {"plate width 0", [](RoofDetail& d) { d.Member("Firstlasche", 0.0, 20.0, "C24"); }, {{29, 1, 2, 2, 4, 1}}},
      {"plate height negative", [](RoofDetail& d) { d.Member("Firstlasche", 4.0, -20.0, "C24"); },
       {{75, 1, 2, 2, 6, 1}}},
      {"one nail", [](RoofDetail& d) { Nails(d, "Nägel", nullptr, 4.0, "C24", 1, 1, 1); }, {{79, 1, 2, 3, 5, 1}}},
      {"one nail, its count designed",
       [](RoofDetail& d) {
         Nails(d, "Nägel", nullptr, 4.0, "C24", 1, 1, 1);
         // The same single nail as in the row before; outside check mode, with "BemAuf" at 1, the
         // count is a result still to be found, so 79 must not come.
         d.CheckMode(false);
         d.Int("BemAuf", 1);
       },
       {}},
      {"nails not pre-drilled in rafters of 520 kg/m³",
       [](RoofDetail& d) {
         d.String("Mat_Sp", "NH-520");
         d.String("Mat_SpR", "NH-520");
         Nails(d, "Nägel", nullptr, 4.0, "C24", 0);
       },
       {{80, 1, 2, 3, 3, 1}}},
      {"product screws in service class 3, only flag 1",
       [](RoofDetail& d) {
         Nails(d, "Schrauben", "Spax T-Star+ Vollg. Senkk.", 4.0, "C24", 1);
         // The roof counts service classes from 0, so 2 means class 3. Plates of C24 and four
         // pre-drilled screws keep the other approval flags out.
         d.Int("nutzklasse", 2);
       },
       {{138, 1, 2, 3, 0, 1}}},
      // Flags 32 and 8 belong to different makers; Würth gives 32 for "NH C45" and 2 for the kind XF.
      {"Würth in NH C45 plates and XF rafters",
       [](RoofDetail& d) {
         d.Member("Firstlasche", 4.0, 20.0, "NH C45");
         d.String("Mat_Sp", "XF-400");
         d.String("Mat_SpR", "XF-400");
         // The flags add up to 32 + 2 = 34, and each of the two gives its own message 40, although
         // the texts are equal.
         Nails(d, "Schrauben", "Würth ASSY plus VG Senkk.", 4.0, "NH C45", 1);
       },
       {{40, 1, 2, 3, 0, 1}, {40, 1, 2, 3, 0, 1}}},
      {"roof's single point: one fastener from the selection",
       [](RoofDetail& d) {
         // The base detail still holds its four nails; 79 shows that the single fastener of this
         // selection is counted instead.
         d.Int("eipu", 1);
         d.Int("VMTyp", 0);
         d.Int("VMArt", -1);
         d.Int("VMDurchm", 0);
       },
       {{79, 1, 2, 3, 5, 1}}},
      {"the loads are not the roof check's", [](RoofDetail& d) { d.Int("Anzahl", 0); }, {}},
      {"no loaded case with the caller's data", [](RoofDetail& d) { d.Int("Anzahl", 0); }, {{3, 1, 2, 4, 0, 0}},
       TRUE},
      // the share of permanent load under the French annex only
      {"permanent share 1.2, French annex",
       [](RoofDetail& d) {
         d.Int("NAD", 3);
         d.Double("AnteilG", 1.2);
       },
       {{207, 1, 5, 0, 0, 0}}},
      {"permanent share -0.1, French annex",
       [](RoofDetail& d) {
         d.Int("NAD", 3);
         d.Double("AnteilG", -0.1);
       },
       {{207, 1, 5, 0, 0, 0}}},
      {"permanent share 1.2, German annex", [](RoofDetail& d) { d.Double("AnteilG", 1.2); }, {}},
  };
  // The lambda is needed because default arguments are not part of a function's type: WithPlates
  // itself takes four parameters and does not fit a std::function with one.
  RunTable(RoofDetail::Roof, [](RoofDetail& d) { WithPlates(d); }, cases);
}

// Here part 2 is the purlin, and parts 5 and 6 are the left and right anchors. Message 195 stands
// for a density below the anchor's range and 196 for one above it.
TEST_F(RoofDetailsCheckRidge, RoofRidgeNotchedOverThePurlin)
{
  const std::vector<DetailCase> cases = {
      {"sound", nullptr, {}},
      {"no notch depths", [](RoofDetail& d) {
         d.Double("tvl", 0.0);
         d.Double("tvr", 0.0);
       },
       {{29, 1, 2, 2, 47, 1}, {29, 1, 2, 2, 48, 1}}},
      {"design mode tests neither depths nor anchors",
       [](RoofDetail& d) {
         // In check mode the missing depth would give 29 and the rafter of 250 kg/m³ would give
         // 195.
         d.CheckMode(false);
         d.Double("tvl", 0.0);
         d.String("Mat_Sp", "NH-250");
       },
       {}},
      {"purlin 0 x 0", [](RoofDetail& d) { d.Member("Firstpfette", 0.0, 0.0, "C24"); },
       {{29, 1, 2, 2, 44, 1}, {29, 1, 2, 2, 45, 1}}},
      {"purlin width negative", [](RoofDetail& d) { d.Member("Firstpfette", -20.0, 24.0, "C24"); },
       {{75, 1, 2, 2, 44, 1}}},
      // the formed anchor of the approval: 290 <= rho < 460 in both members
      {"rafter 300, purlin 250", [](RoofDetail& d) {
         d.String("Mat_Sp", "NH-300");
         d.Member("Firstpfette", 20.0, 24.0, "NH-250");
       },
       {{195, 1, 4, 2, 14, 1}}},
      {"rafter 300, steel purlin 0 x 0",
       [](RoofDetail& d) {
         // A steel purlin has neither a timber size nor a density to test, so the zeros that give
         // two messages for C24 pass here.
         d.String("Mat_Sp", "NH-300");
         d.Member("Firstpfette", 0.0, 0.0, "S235", 0.0, true);
       },
       {}},
      {"rafter 250", [](RoofDetail& d) { d.String("Mat_Sp", "NH-250"); }, {{195, 1, 4, 0, 14, 1}}},
      {"rafter 600", [](RoofDetail& d) { d.String("Mat_Sp", "LH-600"); }, {{196, 1, 4, 0, 14, 1}}},
      {"purlin 600", [](RoofDetail& d) { d.Member("Firstpfette", 20.0, 24.0, "LH-600"); }, {{196, 1, 4, 2, 14, 1}}},
      {"nails without a count: no density test",
       [](RoofDetail& d) {
         d.String("Mat_Sp", "NH-250");
         Anchor(d, "Verankerung_links", "Nägel", 0);
       },
       {{205, 1, 4, 5, 5, 1}}},
      {"\"nägel\" is a formed anchor",
       [](RoofDetail& d) {
         d.String("Mat_Sp", "NH-250");
         const int h = TRELM_FindFirstChild(d.element, "Verankerung_links");
         // The kind is compared with regard to case, so this text does not count as nails: no 205
         // for the count of 0, but the density test of the formed anchor.
         TRELM_SetString(h, "Art", "nägel");
       },
       {{195, 1, 4, 0, 14, 1}}},
      {"right screws without a count", [](RoofDetail& d) { Anchor(d, "Verankerung_rechts", "Schrauben", 0); },
       {{205, 1, 4, 6, 5, 1}}},
      {"right anchor not calculated",
       [](RoofDetail& d) {
         Anchor(d, "Verankerung_rechts", "Schrauben", 0);
         // Must follow Anchor, which sets "nach" to 1.
         TRELM_SetInt(TRELM_FindFirstChild(d.element, "Verankerung_rechts"), "nach", 0);
       },
       {}},
  };
  RunTable(RoofDetail::Roof, [](RoofDetail& d) { WithoutPlates(d); }, cases);
}

TEST_F(RoofDetailsCheckRidge, OwnRidgeWithItsLoadCases)
{
  // LVL plates 1.5 cm thick (not a grade that splits, so the nail sizes stay listed) nailed with
  // the first nail 2.5x60 without pre-drilling: EN 1995-1-1 (8.18) asks
  // t = max(7 * 2.5, (13 * 2.5 - 30) * 480 / 400) = max(17.5, 3.0) = 17.5 mm > 15 mm, once for
  // every loaded case; the rafters of 80 mm are thick enough.
  const auto thinPlates = [](RoofDetail& d) {
    d.Rafter("Sparren_links", 8.0, 20.0, "C24", 45.0);
    RightRafter(d, 20.0, "C24", 45.0);
    d.Member("Firstlasche", 1.5, 20.0, "LVL-480");
    Nails(d, "Nägel", nullptr, 1.5, "LVL-480", 0);
    // Five cases are announced and four carry load, so message 44 comes four times; deleting
    // lasten_1 leaves three.
    d.Int("AnzahlFi", 5);
    d.Load(0, {{"N_Fi", 5.0}});
    d.Load(1, {{"Q_Fi", -2.0}});
    // Exactly 0.01 already counts as loaded.
    d.Load(2, {{"Ahr_Fi", 0.01}});    // the plates' forces count as well
    d.Load(3, {{"N_Fi", 0.004}, {"Q_Fi", -0.005}});   // 0.009 below 0.01: not loaded
    d.Load(4, {{"N_Fi", 3.0}});
  };
  // TRUE as the last value hands over the caller's data and with it the loads. Rows without it see
  // no message 44 even though the thin plates are still there, as the KERTO row shows.
  const std::vector<DetailCase> cases = {
      {"four loaded cases, plate too thin", nullptr,
       {{44, 1, 2, 2, 4, 1}, {44, 1, 2, 2, 4, 1}, {44, 1, 2, 2, 4, 1}, {44, 1, 2, 2, 4, 1}}, TRUE},
      {"a missing case is skipped", [](RoofDetail& d) { TRELM_DeleteElement(TRELM_FindFirstChild(d.element, "lasten_1")); },
       {{44, 1, 2, 2, 4, 1}, {44, 1, 2, 2, 4, 1}, {44, 1, 2, 2, 4, 1}}, TRUE},
      {"plates of 17.5 mm are thick enough",
       [](RoofDetail& d) {
         d.Member("Firstlasche", 1.75, 20.0, "LVL-480");
         // The thickness stands in the member and in the nail group, so both are changed. At 17.5
         // mm it equals the required value, which is enough.
         Nails(d, "Nägel", nullptr, 1.75, "LVL-480", 0);
       },
       {}, TRUE},
      {"no load case", [](RoofDetail& d) { d.Int("AnzahlFi", 0); }, {{3, 1, 2, 4, 0, 0}}, TRUE},
      {"without the caller's data no loads", nullptr, {}, FALSE},
      {"rafter of KERTO: one note", [](RoofDetail& d) {
         d.Member("Sparren_links", 8.0, 20.0, "KERTO-Q", 45.0);
         d.Member("Sparren_rechts", 8.0, 20.0, "KERTO-Q", 45.0);
       },
       {{173, 0, 2, 0, 14, 1}}},
      {"class text of any case", [](RoofDetail& d) {
         // An own position gives its service class as text in "anschluss", where the roof uses the
         // number "nutzklasse"; both lead to flag 1 and message 138.
         TRELM_SetString(d.anschluss, "Feuchte", "NUTZUNGSKLASSE 3");
         d.Member("Firstlasche", 4.0, 20.0, "C24");
         Nails(d, "Schrauben", "Spax T-Star+ Vollg. Senkk.", 4.0, "C24", 1);
       },
       {{138, 1, 2, 3, 0, 1}}},
  };
  RunTable(RoofDetail::Own, thinPlates, cases);
}

TEST_F(RoofDetailsCheckRidge, OwnPositionTakesItsCommonInputFromThePosition)
{
  // Without "anschluss" in the position's input there is nothing to check.
  {
    RoofDetail d(RoofDetail::Own, 1);
    TRELM_DeleteElement(d.anschluss);
    d.Double("Alpha_Sp", 95.0);
    // Starts at neither TRUE nor FALSE, so the comparison below proves that the run wrote it.
    BYTE result = 2;
    EXPECT_TRUE(d.Run(TRUE, &result).empty());
    EXPECT_EQ(result, FALSE);
  }
  // The norm of the position, not of the detail: NH-520 is a material of EC5 with the German annex.
  {
    RoofDetail d(RoofDetail::Own, 1);
    d.Int("Norm", 0);
    // One dense rafter is enough for message 80; the right one stays C24.
    d.Rafter("Sparren_links", 8.0, 20.0, "NH-520", 45.0);
    d.Member("Sparren_rechts", 8.0, 20.0, "C24", 45.0);
    d.Member("Firstlasche", 4.0, 20.0, "C24");
    Nails(d, "Nägel", nullptr, 4.0, "C24", 0);
    EXPECT_EQ(d.Run(FALSE), DescribeMessages({{80, 1, 2, 3, 3, 1}}));
  }
  // The check mode comes from "anschluss", not from the detail.
  {
    RoofDetail d(RoofDetail::Own, 1);
    d.Member("Sparren_links", 8.0, 20.0, "C24", 45.0);
    d.Member("Sparren_rechts", 8.0, 20.0, "C24", 45.0);
    d.Member("Firstpfette", 20.0, 24.0, "C24");
    // Read from the detail, this 0 would switch the depth tests off. The two messages for the
    // missing notches show that it is ignored.
    d.Int("Nachweis", 0);
    EXPECT_EQ(d.Run(FALSE), DescribeMessages({{29, 1, 2, 2, 47, 1}, {29, 1, 2, 2, 48, 1}}));
  }
}

TEST_F(RoofDetailsCheckRidge, OwnDetailWithoutCalcIsKnownByItsName)
{
  // Older own positions carry no "calc" in their details: each kind's first test of a detail
  // without members names it by its section.
  struct Case
  {
    int nCalc;
    ExpectedMessage first;
  };
  // The third number is the section, one more than the detail's calc: 2 for the ridge up to 5 for
  // the fourth kind.
  const Case cases[] = {{1, {29, 1, 2, 0, 4, 1}}, {2, {29, 1, 3, 0, 4, 1}}, {3, {29, 1, 4, 0, 4, 1}},
                        {4, {29, 1, 5, 0, 4, 1}}};
  for (const Case& c : cases)
  {
    RoofDetail d(RoofDetail::Own, c.nCalc);
    TRELM_DeleteAttr(d.element, "calc");
    // If the attribute were still there, the loop would pass without the name ever being used.
    ASSERT_FALSE(TRELM_DoesAttributeExist(d.element, "calc"));
    if (c.nCalc == 3)
      d.Child("Verankerung");
    const std::vector<std::string> messages = d.Run(FALSE);
    // Stops the test before front() is called on an empty vector, which is undefined. Only the
    // first message is compared, since a detail without members may give more.
    ASSERT_FALSE(messages.empty()) << c.nCalc;
    EXPECT_EQ(messages.front(), DescribeMessages({c.first}).front()) << c.nCalc;
  }
  // A roof detail without "calc" is none of them.
  RoofDetail roof(RoofDetail::Roof, 1);
  TRELM_DeleteAttr(roof.element, "calc");
  // With "calc" at 1 this angle gives message 33, so silence means that no kind was chosen.
  roof.Double("Alpha_Sp", 95.0);
  EXPECT_TRUE(roof.Run(FALSE).empty());
}

TEST_F(RoofDetailsCheckRidge, ScrewFlagsEachGiveTheirMessageInOrder)
{
  struct Probe : CConnectionCheck
  {
    std::vector<std::string> Report(int nFlags, bool bCount)
    {
      CPlausiMessageList list;
      ReportScrewFlags(&list, nFlags, 2, 3, 0, bCount);
      return DescribeMessages(list);
    }
  } probe;
  // 63 sets all six flags, reported from the highest down: 32, 8 and 2 give 40, while 16 gives
  // 139, 4 gives 24 and 1 gives 138.
  EXPECT_EQ(probe.Report(63, true), DescribeMessages({{40, 1, 2, 3, 0, 1},
                                                      {139, 1, 2, 3, 3, 1},
                                                      {40, 1, 2, 3, 0, 1},
                                                      {24, 1, 2, 3, 5, 1},
                                                      {40, 1, 2, 3, 0, 1},
                                                      {138, 1, 2, 3, 0, 1}}));
  EXPECT_EQ(probe.Report(32 | 8, true), DescribeMessages({{40, 1, 2, 3, 0, 1}, {40, 1, 2, 3, 0, 1}}));
  // Flag 4 concerns the fastener count and stays silent when the caller does not want the count
  // reported.
  EXPECT_EQ(probe.Report(4, false), std::vector<std::string>{});
}

}  // namespace
