// The notch detail of the roof-details check: a rafter notched over the middle purlin and held
// down by an anchorage, on detail elements built here, against the exact message lists.
#include "CConnectionCheck.h"

#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

namespace
{

class RoofDetailsCheckNotch : public TimberMaterials
{
protected:
  // Rafter 8/20 at 35°, middle purlin 12/20, notch 4 cm deep, a formed anchor to be calculated.
  static void Base(RoofDetail& d)
  {
    d.Rafter("Sparren_Auskl", 8.0, 20.0, "C24", 35.0);
    d.Member("Mittelpfette", 12.0, 20.0, "C24");
    Depth(d, 4.0);
    Anchor(d, "Sparrenpfettenanker", 1);
  }
  static void Depth(RoofDetail& d, double t) { d.Double(d.IsOwn() ? "Ausklink" : "t", t); }
  static void Angle(RoofDetail& d, double angle)
  {
    if (d.IsOwn())
      return d.Member("Sparren_Auskl", 8.0, 20.0, "C24", angle);
    d.Double("Alpha_Sp", angle);
  }
  static void Anchor(RoofDetail& d, const char* kind, int nach, int max = 0)
  {
    const int h = d.Child("Verankerung");
    TRELM_SetString(h, "Art", kind);
    TRELM_SetInt(h, "max", max);
    TRELM_SetInt(h, "nach", nach);
  }
  static void RemoveAnchor(RoofDetail& d)
  {
    TRELM_DeleteElement(TRELM_FindFirstChild(d.element, "Verankerung"));
  }
  static void RunTable(RoofDetail::Caller caller, const std::vector<DetailCase>& cases)
  {
    RunDetailCases(caller, 3, 2, 1, Base, cases);
  }
};

TEST_F(RoofDetailsCheckNotch, DepthOfTheNotch)
{
  // beta = 90° - rafter angle; the rafter 20 high takes h / divisor:
  // 35° -> beta 55, divisor 4 + 0.2 * 5 = 5, 4 cm;  45° -> beta 45, divisor 4, 5 cm;
  // 30° -> beta 60, divisor 4 + 0.2 * 10 = 6, 3.333 cm;  25° -> beta 65, divisor 6, 3.333 cm.
  const auto at = [](double angle, double t) {
    return [=](RoofDetail& d) {
      Angle(d, angle);
      Depth(d, t);
    };
  };
  const std::vector<DetailCase> cases = {
      {"35°, 4.00", nullptr, {}},
      {"35°, 4.01", at(35.0, 4.01), {{70, 1, 4, 1, 1, 1}}},
      {"45°, 5.00", at(45.0, 5.0), {}},
      {"45°, 5.01", at(45.0, 5.01), {{70, 1, 4, 1, 1, 1}}},
      {"30°, 3.33", at(30.0, 3.33), {}},
      {"30°, 3.34", at(30.0, 3.34), {{70, 1, 4, 1, 1, 1}}},
      {"25°, 3.33", at(25.0, 3.33), {}},
      {"25°, 3.34", at(25.0, 3.34), {{70, 1, 4, 1, 1, 1}}},
      {"no depth", at(35.0, 0.0), {{29, 1, 4, 1, 1, 1}}},
      {"design mode, no depth",
       [=](RoofDetail& d) {
         at(35.0, 0.0)(d);
         d.CheckMode(false);
       },
       {}},
      {"design mode, too deep",
       [=](RoofDetail& d) {
         at(35.0, 10.0)(d);
         d.CheckMode(false);
       },
       {}},
  };
  RunTable(RoofDetail::Roof, cases);
  RunTable(RoofDetail::Own, cases);
}

TEST_F(RoofDetailsCheckNotch, RoofNotch)
{
  const std::vector<DetailCase> cases = {
      {"rafter width 0", [](RoofDetail& d) { d.Double("b_Sp", 0.0); }, {{29, 1, 4, 0, 4, 1}}},
      // no guard of the depth test against a negative height: 4 > -20 / 5
      {"rafter height negative", [](RoofDetail& d) { d.Double("h_Sp", -20.0); },
       {{75, 1, 4, 0, 6, 1}, {70, 1, 4, 1, 1, 1}}},
      // beta 90: the divisor 6 holds the notch to 3.33 cm as well
      {"rafter angle 0", [](RoofDetail& d) { d.Double("Alpha_Sp", 0.0); },
       {{29, 1, 4, 0, 25, 1}, {70, 1, 4, 1, 1, 1}}},
      {"rafter angle 90°", [](RoofDetail& d) { d.Double("Alpha_Sp", 90.0); }, {{33, 1, 4, 0, 25, 1}}},
      {"purlin 0 x 0", [](RoofDetail& d) { d.Member("Mittelpfette", 0.0, 0.0, "C24"); },
       {{29, 1, 4, 1, 4, 1}, {29, 1, 4, 1, 6, 1}}},
      // neither sizes nor the anchor's density are tested for a steel purlin
      {"steel purlin of width 0", [](RoofDetail& d) { d.Member("Mittelpfette", 0.0, 0.0, "S235", 0.0, true); }, {}},
      // the formed anchor of the approval: 290 <= rho <= 460 in rafter and timber purlin
      {"rafter 250", [](RoofDetail& d) { d.String("Mat_Sp", "NH-250"); }, {{195, 1, 4, 0, 14, 1}}},
      {"purlin 250", [](RoofDetail& d) { d.Member("Mittelpfette", 12.0, 20.0, "NH-250"); },
       {{195, 1, 4, 1, 14, 1}}},
      {"purlin 600", [](RoofDetail& d) { d.Member("Mittelpfette", 12.0, 20.0, "LH-600"); },
       {{196, 1, 4, 1, 14, 1}}},
      // KERTO-Q of 480 kg/m³ is too dense for the formed anchor; the KERTO note is the own positions'
      {"KERTO rafter", [](RoofDetail& d) { d.String("Mat_Sp", "KERTO-Q"); }, {{196, 1, 4, 0, 14, 1}}},
      {"nails without a count", [](RoofDetail& d) { Anchor(d, "Nägel", 1); }, {{205, 1, 4, 3, 5, 1}}},
      {"nails with a count, rafter 250",
       [](RoofDetail& d) {
         Anchor(d, "Nägel", 1, 4);
         d.String("Mat_Sp", "NH-250");
       },
       {}},
      {"anchor not calculated, rafter 250",
       [](RoofDetail& d) {
         Anchor(d, "Sparrenpfettenanker", 0);
         d.String("Mat_Sp", "NH-250");
       },
       {}},
      {"no anchor chosen, rafter 250",
       [](RoofDetail& d) {
         RemoveAnchor(d);
         d.String("Mat_Sp", "NH-250");
       },
       {}},
      {"single point, anchor calculated, rafter 250",
       [](RoofDetail& d) {
         RemoveAnchor(d);
         d.Int("eipu", 1);
         d.Int("rechneAnker", 1);
         d.String("Mat_Sp", "NH-250");
       },
       {{195, 1, 4, 0, 14, 1}}},
      {"single point, anchor not calculated",
       [](RoofDetail& d) {
         d.Int("eipu", 1);
         d.Int("rechneAnker", 0);
         d.String("Mat_Sp", "NH-250");
       },
       {}},
      {"permanent share 1.2, French annex",
       [](RoofDetail& d) {
         d.Int("NAD", 3);
         d.Double("AnteilG", 1.2);
       },
       {{207, 1, 4, 0, 0, 0}}},
      {"the loads are not the roof check's", nullptr, {}},
      {"no loaded case with the caller's data",
       [](RoofDetail& d) {
         d.Int("Anzahl", 1);
         d.Load(0, {{"N", 0.0}});
       },
       {{3, 1, 4, 2, 0, 0}},
       TRUE},
      // the support-force notes are the own positions'
      {"a lifting case of the roof",
       [](RoofDetail& d) {
         d.Int("Anzahl", 1);
         d.Load(0, {{"Av", -1.0}});
       },
       {}, TRUE},
  };
  RunTable(RoofDetail::Roof, cases);
}

TEST_F(RoofDetailsCheckNotch, OwnNotch)
{
  // Three cases: 0 lifts, 1 lifts and pulls, 2 below the threshold (|N| + |A_A| = 0.009 < 0.01).
  const auto cases3 = [](RoofDetail& d) {
    d.Int("AnzahlAk", 3);
    d.Load(0, {{"N_A", 2.0}, {"A_A", -1.0}});
    d.Load(1, {{"A_A", -2.0}, {"A_Ah", -0.5}});
    d.Load(2, {{"N_A", 0.005}, {"A_A", -0.004}});
  };
  const std::vector<DetailCase> cases = {
      {"anchor calculated: no notes", cases3, {}, TRUE},
      {"anchor not calculated: the notes",
       [=](RoofDetail& d) {
         cases3(d);
         Anchor(d, "Sparrenpfettenanker", 0);
       },
       {{72, 0, 4, 2, 0, 4}, {72, 0, 4, 2, 1, 4}, {73, 0, 4, 2, 1, 5}}, TRUE},
      {"the count of the roof is not the own one's",
       [](RoofDetail& d) {
         d.Int("Anzahl", 1);
         d.Load(0, {{"N_A", 2.0}});
       },
       {{3, 1, 4, 2, 0, 0}}, TRUE},
      {"purlin 250", [](RoofDetail& d) { d.Member("Mittelpfette", 12.0, 20.0, "NH-250"); },
       {{195, 1, 4, 1, 14, 1}}},
      {"KERTO rafter: the note and the density",
       [](RoofDetail& d) { d.Member("Sparren_Auskl", 8.0, 20.0, "KERTO-Q", 35.0); },
       {{173, 0, 4, 0, 14, 1}, {196, 1, 4, 0, 14, 1}}},
      {"KERTO purlin, anchor not calculated",
       [](RoofDetail& d) {
         d.Member("Mittelpfette", 12.0, 20.0, "KERTO-Q");
         Anchor(d, "Sparrenpfettenanker", 0);
       },
       {{173, 0, 4, 1, 14, 1}}},
      {"KERTO in both: the rafter is named",
       [](RoofDetail& d) {
         d.Member("Sparren_Auskl", 8.0, 20.0, "KERTO-Q", 35.0);
         d.Member("Mittelpfette", 12.0, 20.0, "KERTO-Q");
         Anchor(d, "Sparrenpfettenanker", 0);
       },
       {{173, 0, 4, 0, 14, 1}}},
      {"anchor not calculated, purlin 250",
       [](RoofDetail& d) {
         d.Member("Mittelpfette", 12.0, 20.0, "NH-250");
         Anchor(d, "Sparrenpfettenanker", 0);
       },
       {}},
  };
  RunTable(RoofDetail::Own, cases);

  // Without an anchorage child an own position is not checked.
  RoofDetail d(RoofDetail::Own, 3);
  Base(d);
  RemoveAnchor(d);
  Depth(d, 0.0);
  BYTE result = 2;
  EXPECT_TRUE(d.Run(TRUE, &result).empty());
  EXPECT_EQ(result, FALSE);
}

}  // namespace
