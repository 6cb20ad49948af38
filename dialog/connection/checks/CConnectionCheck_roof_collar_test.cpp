// The collar-beam detail of the roof-details check on detail elements built here, against the
// exact message lists.
#include "CConnectionCheck.h"

#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

namespace
{

// Straps builds a detail without faults and each case changes one thing in it, so the listed
// messages come from that change alone. The helpers write the same detail either as member
// elements of an own position or as the keys of the roof, depending on IsOwn.
class RoofDetailsCheckCollarBeam : public TimberMaterials
{
protected:
  // Rafter 8/20 at 45°, collar beam 8/20, straps 4/20 on both sides; each group 2 x 2 pre-drilled
  // nails (group 0 straps to rafter, group 1 straps to collar beam).
  static void Straps(RoofDetail& d, const char* kind = "Nägel", const char* type = nullptr,
                     const char* type1 = nullptr)
  {
    d.Rafter("Sparren_Kehl", 8.0, 20.0, "C24", 45.0);
    Collar(d, 8.0, 20.0, "C24");
    StrapSize(d, 4.0, 20.0);
    d.Int("Teile", 0);
    // An index below 4 stands for "h_Kb1" where the calculation's data carry collar-beam depths.
    d.Int("Index", 2);
    Group(d, 82, kind, type, 8.0);
    // The second group takes the type of the first unless it is given its own.
    Group(d, 83, kind, type1 ? type1 : type, 8.0);
  }
  static void Collar(RoofDetail& d, double b, double h, const char* mat)
  {
    if (d.IsOwn())
      return d.Member("Kehlbalken", b, h, mat);
    d.Double("b_Kb", b);
    d.Double("h_Kb", h);
    d.String("Mat_Kb", mat);
  }
  static void StrapSize(RoofDetail& d, double b, double h)
  {
    // The material is written for an own position only; the roof's straps take the collar beam's.
    if (d.IsOwn())
      return d.Member("Laschen", b, h, "C24");
    d.Double("b_La", b);
    d.Double("h_La", h);
  }
  // Writes one group that passes the tests: nCode, 82 or 83, tells the two groups apart, while the
  // kind of joint is 82 for both, as in the check. second is the thickness of the member behind
  // the 4 cm strap.
  static void Group(RoofDetail& d, int nCode, const char* kind, const char* type, double second,
                    const std::function<void(CVerbind&)>& more = {})
  {
    d.Group(nCode, 82, kind, type, [=](CVerbind& v) {
      v.SetMemberSize(true, 4.0, 20.0);
      v.SetMemberSize(false, second, 20.0);
      v.SetMemberMaterials("C24", "C24");
      // 2 x 2 satisfies the least number of two, and bohr = 1 keeps the pre-drilling message 80
      // away.
      v.AnzF = v.AnzS = 2;
      v.bohr = 1;
      v.UpdateFastenerCount();
      // The changes of a case come last so that they win over the defaults. One that alters the
      // rows or columns after this point may have to call UpdateFastenerCount again.
      if (more)
        more(v);
    });
  }
  // Finds the index of the nails by their text, so the cases do not depend on the order of the
  // list for joint 82; -1 if there are none.
  static int NailKind()
  {
    CVerbind v;
    v.FillKindList(82);
    for (int i = 0; i < v.m_arrKinds.GetSize(); ++i)
      if (v.m_arrKinds[i] == "Nägel")
        return i;
    return -1;
  }
  static void RunTable(RoofDetail::Caller caller, int nNorm, int nNAD, const std::function<void(RoofDetail&)>& base,
                       const std::vector<DetailCase>& cases)
  {
    // The 2 is the value of "calc" for which CheckRoofDetails calls CheckCollarBeam.
    RunDetailCases(caller, 2, nNorm, nNAD, base, cases);
  }
};

TEST_F(RoofDetailsCheckCollarBeam, RoofCollarBeam)
{
  // The least number of fasteners fits at the rafter when the count is designed: nails 3.8 mm
  // with min_ars 2.66, aus 1.9, min_arp 5.7, aup 3.8 cm and rafter 8 cm deep at 45°:
  // columns = int((8 / 0.7071 - 5.7 - 2.66 / 0.7071) / 3.8 + 1) = int(0.487 + 1) = 1;
  // straps 6 high: rows = int((6 - 2 * 2.66) / 1.9 + 1) = int(1.358) = 1, 1 x 1 < 2 (EC5, 2 nails);
  // straps 8 high: rows = int((8 - 5.32) / 1.9 + 1) = int(2.41) = 2, 2 x 1 = 2;
  // rafter 12 deep: columns = int((16.971 - 5.7 - 3.762) / 3.8 + 1) = int(2.976) = 2.
  const auto designCount = [](RoofDetail& d, double straps, double rafter) {
    // Check mode has to be off, as DesignTask is false in it and "BemAufS" would have no effect.
    d.CheckMode(false);
    d.Int("BemAufS", 1);
    d.Double("h_Sp", rafter);
    d.Double("h_La", straps);
    Group(d, 82, "Nägel", nullptr, 8.0, [](CVerbind& v) {
      v.Durchm = 3;   // 3.8x100
      // The distances are set by hand so that the sums above hold whatever the size table would
      // give.
      v.min_ars.SetValue(2.66);
      v.aus.SetValue(1.9);
      v.min_arp.SetValue(5.7);
      v.aup.SetValue(3.8);
    });
  };
  const int nails = NailKind();
  // The kinds are given as nails and the remaining choices as -1. The check then sets the counts
  // of both groups to 0.
  const auto singlePoint = [nails](RoofDetail& d) {
    d.Int("eipu", 1);
    for (const char* key : {"VMTyp", "VMTypK"})
      d.Int(key, nails);
    for (const char* key : {"VMArt", "VMDurchm", "VMArtK", "VMDurchmK"})
      d.Int(key, -1);
  };
  // Too many rows of group 1 for the collar beam of 24: 2.5 mm nails pre-drilled, min_ars 5 d =
  // 1.25 cm, aus 2 cm: int((24 - 2.5) / 2 + 1) = 11 rows fit, 20 are asked.
  const auto manyRows = [](RoofDetail& d, double straps) {
    // The height of the straps does not change how many rows fit on the collar beam, only which
    // member the message names.
    d.Double("h_La", straps);
    d.Double("h_Kb", 24.0);
    Group(d, 83, "Nägel", nullptr, 8.0, [](CVerbind& v) {
      v.AnzS = 20;
      v.UpdateFastenerCount();
    });
    // One loaded case is needed, since the rows are tested only inside the load-case loop; such
    // cases also have to pass TRUE for the caller's data.
    d.Int("Anzahl", 1);
    d.Load(0, {{"N", 1.0}});
  };
  // An expected message reads code, kind, section, block, row, column: {29, 1, 3, 1, 4, 1} is
  // message 29 of kind 1 in section 3, block 1 (the collar beam), row 4 (the width), column 1. The
  // order in the list counts as well.
  const std::vector<DetailCase> cases = {
      {"sound", nullptr, {}},
      {"collar beam width 0", [](RoofDetail& d) { d.Double("b_Kb", 0.0); }, {{29, 1, 3, 1, 4, 1}}},
      {"collar beam height negative", [](RoofDetail& d) { d.Double("h_Kb", -20.0); }, {{75, 1, 3, 1, 6, 1}}},
      {"straps width 0", [](RoofDetail& d) { d.Double("b_La", 0.0); }, {{29, 1, 3, 2, 4, 1}}},
      {"two-part collar beam: no straps to test",
       [](RoofDetail& d) {
         // A width of 0 would give message 29 with straps; here it must go unnoticed.
         d.Int("Teile", 2);
         d.Double("b_La", 0.0);
       },
       {}},
      {"rafter angle 90°", [](RoofDetail& d) { d.Double("Alpha_Sp", 90.0); }, {{33, 1, 3, 0, 25, 1}}},
      {"one nail at the collar beam", [](RoofDetail& d) {
         // 1 x 1 is less than two fasteners, but neither count is 0, so 79 comes without 27.
         Group(d, 83, "Nägel", nullptr, 8.0, [](CVerbind& v) { v.AnzF = v.AnzS = 1; });
       },
       {{79, 1, 3, 4, 5, 1}}},
      // Group 1 takes part in no test of the two-part collar beam but the nail ones: its thickness
      // 0 asks pre-drilling, and so does the collar beam's density.
      {"two-part collar beam of 520 kg/m³, group 1 nails not pre-drilled",
       [](RoofDetail& d) {
         d.Int("Teile", 1);
         d.String("Mat_Kb", "NH-520");
         Group(d, 83, "Nägel", nullptr, 8.0, [](CVerbind& v) { v.bohr = 0; });
       },
       {{80, 1, 3, 4, 3, 1}, {80, 1, 3, 4, 3, 1}}},
      {"the same with the diameter of group 1 designed",
       [](RoofDetail& d) {
         d.Int("Teile", 1);
         d.String("Mat_Kb", "NH-520");
         Group(d, 83, "Nägel", nullptr, 8.0, [](CVerbind& v) { v.bohr = 0; });
         d.CheckMode(false);
         // Designing the diameter switches off the thickness test of group 1 but not the density
         // test, 520 being above 500: one of the two messages remains. Check mode must be off for
         // this.
         d.Int("BemAufK", 2);
       },
       {{80, 1, 3, 4, 3, 1}}},
      {"count designed: straps 6 high", [=](RoofDetail& d) { designCount(d, 6.0, 8.0); }, {{201, 1, 3, 3, 5, 1}}},
      {"count designed: straps 8 high", [=](RoofDetail& d) { designCount(d, 8.0, 8.0); }, {}},
      {"count designed: rafter 12 deep", [=](RoofDetail& d) { designCount(d, 6.0, 12.0); }, {}},
      {"count designed at the rafter, one nail at the collar beam",
       [=](RoofDetail& d) {
         // The two groups are judged independently: group 0 by what fits, group 1 by its entered
         // counts. Group 0 reports first.
         designCount(d, 6.0, 8.0);
         Group(d, 83, "Nägel", nullptr, 8.0, [](CVerbind& v) { v.AnzF = v.AnzS = 1; });
       },
       {{201, 1, 3, 3, 5, 1}, {79, 1, 3, 4, 5, 1}}},
      {"single point in check mode: no counts", singlePoint,
       {{27, 1, 3, 3, 5, 1}, {27, 1, 3, 3, 6, 1}, {79, 1, 3, 3, 5, 1},
        {27, 1, 3, 4, 5, 1}, {27, 1, 3, 4, 6, 1}, {79, 1, 3, 4, 5, 1}}},
      {"single point of a two-part collar beam",
       [=](RoofDetail& d) {
         singlePoint(d);
         // Of the six messages of the case before, the three of block 4 disappear because group 1
         // is not counted without straps.
         d.Int("Teile", 1);
       },
       {{27, 1, 3, 3, 5, 1}, {27, 1, 3, 3, 6, 1}, {79, 1, 3, 3, 5, 1}}},
      {"straps 20 lower than the collar beam 24", [=](RoofDetail& d) { manyRows(d, 20.0); }, {{22, 1, 3, 2, 6, 1}},
       TRUE},
      {"straps 30 higher than the collar beam 24", [=](RoofDetail& d) { manyRows(d, 30.0); }, {{22, 1, 3, 1, 6, 1}},
       TRUE},
      {"rows of group 1 designed",
       [=](RoofDetail& d) {
         manyRows(d, 20.0);
         d.CheckMode(false);
         // The same 20 rows as above are no fault once the count of group 1 is to be designed,
         // though the case is loaded.
         d.Int("BemAufK", 1);
       },
       {}, TRUE},
      {"no loads with the caller's data", nullptr, {{3, 1, 3, 5, 0, 0}}, TRUE},
  };
  // Norm 2 with annex 1, run as the roof: neither the special-dowel rules of norms 1 and 3 nor the
  // test of the permanent share apply.
  RunTable(RoofDetail::Roof, 2, 1, [](RoofDetail& d) { Straps(d); }, cases);
}

TEST_F(RoofDetailsCheckCollarBeam, OwnCollarBeamNotes)
{
  // The notes have kind 0 and appear in own positions only, so these cases run with the own
  // caller. With 2 x 2 bolts no count message joins them.
  const std::vector<DetailCase> cases = {
      {"sound", nullptr, {}},
      {"bolts at the rafter", [](RoofDetail& d) { Group(d, 82, "Bolzen", nullptr, 8.0); }, {{41, 0, 3, 3, 0, 1}}},
      {"bolts at both", [](RoofDetail& d) {
         Group(d, 82, "Bolzen", nullptr, 8.0);
         Group(d, 83, "Bolzen", nullptr, 8.0);
       },
       {{41, 0, 3, 3, 0, 1}, {41, 0, 3, 4, 0, 1}}},
      {"bolts at the collar beam of a two-part one", [](RoofDetail& d) {
         // Without straps the bolts of group 1 belong to no joint and are not noted.
         d.Int("Teile", 1);
         Group(d, 83, "Bolzen", nullptr, 8.0);
       },
       {}},
      {"KERTO collar beam and straps: the first is named", [](RoofDetail& d) {
         // Rafter, collar beam and straps are looked at in this order and the first hit ends the
         // search, so block 1 is named and block 2 is not.
         d.Member("Kehlbalken", 8.0, 20.0, "KERTO-Q");
         d.Member("Laschen", 4.0, 20.0, "KERTO-Q");
       },
       {{173, 0, 3, 1, 14, 1}}},
  };
  RunTable(RoofDetail::Own, 2, 1, [](RoofDetail& d) { Straps(d); }, cases);
}

TEST_F(RoofDetailsCheckCollarBeam, SpecialDowelsUnderDin1052)
{
  // Connectors "A1 " only in hardwood (DIN 1052:2008 with its approval), connectors of the types A
  // only in KERTO, aluminium connectors not in service class 3.
  const auto types = [](RoofDetail& d, const char* type0, const char* type1) {
    // A single connector on each side shows that special dowels are exempt from the least number
    // of two; otherwise each case would also list message 79.
    Group(d, 82, "Dübel bes. Bauart", type0, 8.0, [](CVerbind& v) { v.AnzF = v.AnzS = 1; });
    Group(d, 83, "Dübel bes. Bauart", type1, 8.0, [](CVerbind& v) { v.AnzF = v.AnzS = 1; });
  };
  const std::vector<DetailCase> cases = {
      {"A1 in softwood", nullptr, {}},
      {"A1 in a hardwood rafter", [](RoofDetail& d) { d.String("Mat_Sp", "LH-600"); }, {}},
      {"A2 in a hardwood rafter",
       [=](RoofDetail& d) {
         // Type "A2 " still starts with A, so only the hardwood rule of message 40 can answer.
         d.String("Mat_Sp", "LH-600");
         types(d, "A2 ", "A1 ");
       },
       {{40, 1, 3, 3, 1, 1}}},
      // the roof's straps are of the collar beam's timber
      {"A2 at the rafter, collar beam and straps of hardwood",
       [=](RoofDetail& d) {
         // The message comes from the straps, which lie in group 0. The collar beam lies in group
         // 1 and finds "A1 " there.
         d.String("Mat_Kb", "LH-600");
         types(d, "A2 ", "A1 ");
       },
       {{40, 1, 3, 3, 1, 1}}},
      {"A2 at the collar beam, collar beam and straps of hardwood",
       [=](RoofDetail& d) {
         // Listed twice on purpose: collar beam and straps are both hardwood and both lie in group
         // 1.
         d.String("Mat_Kb", "LH-600");
         types(d, "A1 ", "A2 ");
       },
       {{40, 1, 3, 4, 1, 1}, {40, 1, 3, 4, 1, 1}}},
      {"two-part hardwood collar beam, A2",
       [=](RoofDetail& d) {
         // In two parts the collar beam is tested at group 0, the joint with the rafter, and no
         // longer at group 1.
         d.Int("Teile", 1);
         d.String("Mat_Kb", "LH-600");
         types(d, "A2 ", "A1 ");
       },
       {{40, 1, 3, 3, 1, 1}}},
      {"collar beam in three parts: no hardwood test for it",
       [=](RoofDetail& d) {
         // Only a value of exactly 1 brings the collar beam into the test at group 0, and the
         // straps are out for any value but 0.
         d.Int("Teile", 2);
         d.String("Mat_Kb", "LH-600");
         types(d, "A2 ", "A1 ");
       },
       {}},
      {"C1 in a KERTO rafter",
       [=](RoofDetail& d) {
         // A KERTO rafter asks for a type starting with A at group 0; "C1 " gives 78.
         d.String("Mat_Sp", "KERTO-Q");
         types(d, "C1 ", "A1 ");
       },
       {{78, 1, 3, 3, 1, 1}}},
      {"C1 at a two-part KERTO collar beam",
       [=](RoofDetail& d) {
         // The rafter is ordinary timber here, so the message comes from the collar beam alone.
         d.Int("Teile", 1);
         d.String("Mat_Kb", "KERTO-Q");
         types(d, "C1 ", "A1 ");
       },
       {{78, 1, 3, 3, 1, 1}}},
      {"KERTO collar beam in three parts: no type test",
       [=](RoofDetail& d) {
         d.Int("Teile", 2);
         d.String("Mat_Kb", "KERTO-Q");
         types(d, "C1 ", "A1 ");
       },
       {}},
      {"KERTO straps and collar beam, C1 at the collar beam",
       [=](RoofDetail& d) {
         // The straps become KERTO along with the collar beam, so "C1 " at group 1 is found by
         // both and listed twice; group 0 with "A1 " passes.
         d.String("Mat_Kb", "KERTO-Q");
         types(d, "A1 ", "C1 ");
       },
       {{78, 1, 3, 4, 1, 1}, {78, 1, 3, 4, 1, 1}}},
      {"service class 3", [](RoofDetail& d) { d.Int("nutzklasse", 2); }, {{167, 1, 3, 4, 0, 1}}},
  };
  // Norm 1 as the roof. types runs after Straps to replace its 2 x 2 groups by single connectors.
  // In the last case "nutzklasse" 2 means the third class, as the index starts at 0.
  RunTable(RoofDetail::Roof, 1, 0, [=](RoofDetail& d) {
    Straps(d, "Dübel bes. Bauart", "A1 ");
    types(d, "A1 ", "A1 ");
  }, cases);
}

}  // namespace
