// The foot-point detail of the roof-details check: the rafter on the foot purlin held by a cleat
// with one group of bolts or dowels, or notched over the purlin, on detail elements built here,
// against the exact message lists.
#include "CConnectionCheck.h"

#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

namespace
{

class RoofDetailsCheckFootPoint : public TimberMaterials
{
protected:
  // Rafter 10/24 at 30° on a foot purlin 14/14, not notched, 6 cm of timber above the bolts M 12
  // of the cleat 50 long: edge distance a1 10, spacing a2 30.
  // EC5 minima of bolts 12 mm at the most demanding angle: a1 = (4 + 1) d = 6.0 cm (0°),
  // a3,t = max(7 d, 8 cm) = 8.4 cm, a4,t = (2 + 2) d = 4.8 cm (90°); 2 x 4.8 = 9.6 <= 10,
  // 8.4 <= 10, 6.0 <= 30.
  static void Base(RoofDetail& d)
  {
    d.Rafter("Sparren_Fuss", 10.0, 24.0, "C24", 30.0);
    d.Member("Fusspfette", 14.0, 14.0, "C24");
    d.Double("ho", 6.0);
    d.Double("a1", 10.0);
    d.Double("a2", 30.0);
    d.Double("l", 50.0);
    Bolts(d, "Bolzen", 0);
  }
  // The fastener group: the roof by its selection (kind, type and size indices), an own position
  // by its group under the code 86.
  static void Bolts(RoofDetail& d, const char* kind, int nSize)
  {
    if (!d.IsOwn())
    {
      CVerbind v;
      v.FillKindList(83);
      for (int i = 0; i < v.m_arrKinds.GetSize(); ++i)
        if (v.m_arrKinds[i] == kind)
          d.Int("VMTyp", i);
      d.Int("VMArt", 0);
      d.Int("Durchm", nSize);
      return;
    }
    d.Group(86, 83, kind, nullptr, [=](CVerbind& v) {
      v.SetMemberSize(true, 10.0, 24.0);
      v.SetMemberSize(false, 6.0, 10.0);
      v.SetMemberMaterials("C24", "C24");
      v.Durchm = nSize;
      v.Anz = v.AnzF = 2;
      v.AnzS = 1;
    });
  }
  static void Width(RoofDetail& d, double b)
  {
    if (d.IsOwn())
      return d.Member("Sparren_Fuss", b, 24.0, "C24", 30.0);
    d.Double("b_Sp", b);
  }
  static void Notched(RoofDetail& d, double tv)
  {
    d.Double("tv", tv);
    if (!d.IsOwn())
      d.Int("ver", 1);
  }
  static void Lengths(RoofDetail& d, double a1, double a2, double l)
  {
    d.Double("a1", a1);
    d.Double("a2", a2);
    d.Double("l", l);
  }
  static void RunTable(RoofDetail::Caller caller, int nNorm, int nNAD, const std::vector<DetailCase>& cases)
  {
    RunDetailCases(caller, 4, nNorm, nNAD, Base, cases);
  }
};

TEST_F(RoofDetailsCheckFootPoint, SizesAndLengths)
{
  const auto design = [](const std::function<void(RoofDetail&)>& change) {
    return [=](RoofDetail& d) {
      d.CheckMode(false);
      change(d);
    };
  };
  const std::vector<DetailCase> cases = {
      {"sound", nullptr, {}},
      {"rafter width 0, design mode", design([](RoofDetail& d) { Width(d, 0.0); }),
       {{29, 1, 5, 0, 4, 1}, {210, 1, 5, 0, 4, 1}}},
      {"rafter angle 90°", [](RoofDetail& d) { d.Double("Alpha_Sp", 90.0); }, {{33, 1, 5, 0, 25, 1}}},
      {"purlin 0 x 0", [](RoofDetail& d) { d.Member("Fusspfette", 0.0, 0.0, "C24"); },
       {{29, 1, 5, 1, 4, 1}, {29, 1, 5, 1, 6, 1}}},
      {"purlin height negative", [](RoofDetail& d) { d.Member("Fusspfette", 14.0, -14.0, "C24"); },
       {{75, 1, 5, 1, 6, 1}}},
      {"a1 0, design mode", design([](RoofDetail& d) { d.Double("a1", 0.0); }), {{29, 1, 5, 2, 7, 1}}},
      {"a2 negative, design mode", design([](RoofDetail& d) { d.Double("a2", -30.0); }), {{75, 1, 5, 2, 8, 1}}},
      // 2 x 10 + 30 > 0
      {"l 0, design mode", design([](RoofDetail& d) { d.Double("l", 0.0); }),
       {{29, 1, 5, 2, 13, 1}, {76, 1, 5, 2, 13, 1}}},
      // 2 x 5 + 10 = 20 is not greater than 20
      {"a1 5, a2 10, l 20", design([](RoofDetail& d) { Lengths(d, 5.0, 10.0, 20.0); }), {}},
      {"a1 5, a2 10, l 19.9", design([](RoofDetail& d) { Lengths(d, 5.0, 10.0, 19.9); }), {{76, 1, 5, 2, 13, 1}}},
      {"permanent share 1.2, French annex",
       [](RoofDetail& d) {
         d.Int("NAD", 3);
         d.Double("AnteilG", 1.2);
       },
       {{207, 1, 5, 0, 0, 0}}},
  };
  RunTable(RoofDetail::Roof, 2, 1, cases);
}

TEST_F(RoofDetailsCheckFootPoint, NotchAndSpacings)
{
  const std::vector<DetailCase> cases = {
      // a quarter of the rafter height 24: 6 cm; "ho" is not tested for a notched rafter
      {"notched 6", [](RoofDetail& d) {
         Notched(d, 6.0);
         d.Double("ho", 0.0);
       },
       {}},
      {"notched 6.1", [](RoofDetail& d) { Notched(d, 6.1); }, {{71, 1, 5, 2, 11, 1}}},
      {"not notched, ho 0", [](RoofDetail& d) { d.Double("ho", 0.0); }, {{29, 1, 5, 2, 10, 1}}},
      {"rafter 9.6 wide", [](RoofDetail& d) { Width(d, 9.6); }, {}},
      {"rafter 9.59 wide", [](RoofDetail& d) { Width(d, 9.59); }, {{77, 1, 5, 0, 4, 1}}},
      {"a1 8.4", [](RoofDetail& d) { d.Double("a1", 8.4); }, {}},
      {"a1 8.3", [](RoofDetail& d) { d.Double("a1", 8.3); }, {{77, 1, 5, 2, 7, 1}}},
      {"a2 6.0", [](RoofDetail& d) { d.Double("a2", 6.0); }, {}},
      {"a2 5.9", [](RoofDetail& d) { d.Double("a2", 5.9); }, {{188, 1, 5, 2, 8, 1}}},
      // M 24: a4,t = 9.6, a3,t = max(16.8, 8) = 16.8, a1 = 12.0 cm
      {"bolts M 24 in the rafter 10 wide", [](RoofDetail& d) { Bolts(d, "Bolzen", 3); },
       {{77, 1, 5, 0, 4, 1}, {77, 1, 5, 2, 7, 1}}},
      // Design mode takes the first size, M 12, three diameters to either edge: 6 x 0.6 = 3.6 cm,
      // 2 x 3.6 = 7.2 (at the limit itself the last digit of the computed product decides).
      {"design mode, bolts M 24 chosen, rafter 8 wide",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Bolts(d, "Bolzen", 3);
         Width(d, 8.0);
       },
       {}},
      {"design mode, rafter 7.21 wide",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Width(d, 7.21);
       },
       {}},
      {"design mode, rafter 7.19 wide",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Width(d, 7.19);
       },
       {{210, 1, 5, 0, 4, 1}}},
      // fitted bolts of 8 mm first (20 mm chosen): 6 x 0.4 = 2.4 cm, 2 x 2.4 = 4.8
      {"design mode, fitted bolts, rafter 4.81 wide",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Bolts(d, "Passbolzen", 4);
         Width(d, 4.81);
       },
       {}},
      {"design mode, fitted bolts, rafter 4.79 wide",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Bolts(d, "Passbolzen", 4);
         Width(d, 4.79);
       },
       {{210, 1, 5, 0, 4, 1}}},
      // the cleat designed needs its height for its net section; a birdsmouth has no cleat
      {"design mode, not notched, ho 0",
       [](RoofDetail& d) {
         d.CheckMode(false);
         d.Double("ho", 0.0);
       },
       {{29, 1, 5, 2, 10, 1}}},
      {"design mode, notched, ho 0",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Notched(d, 3.0);
         d.Double("ho", 0.0);
       },
       {}},
      {"design mode: no notch test",
       [](RoofDetail& d) {
         d.CheckMode(false);
         Notched(d, 10.0);
       },
       {}},
  };
  RunTable(RoofDetail::Roof, 2, 1, cases);
  RunTable(RoofDetail::Own, 2, 1, cases);
}

TEST_F(RoofDetailsCheckFootPoint, TimberAboveTheBoltsUnderDin1052)
{
  // Bolt M 12 of grade 3.6 between two C24 members in single shear (DIN 1052:2008, 12.2.2):
  // M_y,k = 0.3 * 300 * 12^2.6 = 57559 Nmm, f_h,0,k = 0.082 * (1 - 0.12) * 350 = 25.256 N/mm²,
  // beta = 1: t_req = 1.15 * (2 * sqrt(0.5) + 2) * sqrt(57559 / (25.256 * 12)) = 54.11 mm.
  const std::vector<DetailCase> cases = {
      {"ho 5.42", [](RoofDetail& d) { d.Double("ho", 5.42); }, {}},
      {"ho 5.40", [](RoofDetail& d) { d.Double("ho", 5.40); }, {{81, 1, 5, 2, 10, 1}}},
      {"ho 0", [](RoofDetail& d) { d.Double("ho", 0.0); }, {{29, 1, 5, 2, 10, 1}, {81, 1, 5, 2, 10, 1}}},
      {"ho 0, notched", [](RoofDetail& d) {
         d.Double("ho", 0.0);
         Notched(d, 4.0);
       },
       {}},
  };
  RunTable(RoofDetail::Roof, 1, 0, cases);
  RunTable(RoofDetail::Own, 1, 0, cases);
}

TEST_F(RoofDetailsCheckFootPoint, LoadCases)
{
  // Three counted cases with normal forces 2, -1 and 0.5: the lifting ones 0 and 2.
  const auto loads = [](RoofDetail& d) {
    d.Int("AnzahlFu", 3);
    d.Load(0, {{"N_Fu", 2.0}});
    d.Load(1, {{"N_Fu", -1.0}});
    d.Load(2, {{"N_Fu", 0.5}, {"Q_Fu", 1.0}});
  };
  RunTable(RoofDetail::Own, 2, 1,
           {
               {"own: lifting cases", loads, {{74, 0, 5, 3, 0, 1}, {74, 0, 5, 3, 2, 1}}, TRUE},
               {"own: no loaded case", [](RoofDetail& d) { d.Load(0, {{"N_Fu", 2.0}}); }, {{3, 1, 5, 3, 0, 0}},
                TRUE},
               {"own: KERTO rafter and purlin",
                [](RoofDetail& d) {
                  d.Member("Sparren_Fuss", 10.0, 24.0, "KERTO-Q", 30.0);
                  d.Member("Fusspfette", 14.0, 14.0, "KERTO-Q");
                },
                {{173, 0, 5, 0, 14, 1}}},
           });
  RunTable(RoofDetail::Roof, 2, 1,
           {
               {"the roof's own check", loads, {}},
               {"roof: lifting cases are no note",
                [](RoofDetail& d) {
                  d.Int("Anzahl", 2);
                  d.Load(0, {{"N", 2.0}});
                  d.Load(1, {{"M", -0.02}});
                },
                {}, TRUE},
               {"roof: no loaded case",
                [](RoofDetail& d) {
                  d.Int("Anzahl", 1);
                  d.Load(0, {{"N", 0.0}});
                },
                {{3, 1, 5, 3, 0, 0}}, TRUE},
           });
}

}  // namespace
