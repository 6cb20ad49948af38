// The step-joint check (H6) by a table of cases on an own position: beam 14/20 of C24, struts
// 12/14 at 45°, "Stirnversatz" on one side, depth 3.5 cm, fore-wood 20 cm, verifying, one load
// case N1 -30 kN. Allowed depth h/4 = 5.0; the face needs 3.5/cos 22.5° = 3.79 cm of the strut.
#include "CConnectionCheck.h"

#include "hanger_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Builds a small input document for a joint that passes, lets each test change a few values, and
// compares the messages of a real check with the expected ones. The changes go through methods
// that replace or overwrite elements, so handles to beam and struts are looked up anew each time;
// only input, data and the connection element keep their handles. Every run uses a new check
// object, so nothing carries over from one run to the next. Further tests call the allowed depth
// and the geometry flags directly.
class StepJoint
{
public:
  // The defaults must give no message at all, since every case in the table lists only what its
  // own change brings about. lv is written after Beam(20) and the depths after the struts, because
  // those elements must exist first.
  StepJoint()
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data"))
  {
    TRELM_SetString(input, "progname", "TIRSK");
    TRELM_SetString(input, "modulename", "H6");
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = TRELM_AddChildElement(input, "anschluss");
    TRELM_SetString(anschluss, "Feuchte", "Nutzungsklasse 1");
    TRELM_SetInt(anschluss, "Nachweis", 1);
    TRELM_SetInt(anschluss, "Einseitig", 1);
    TRELM_SetString(anschluss, "Art", "Stirnversatz");
    Beam(20);
    Strut(0, 45, 14);
    Strut(1, 45, 14);
    Depths(3.5, 0.0);
    TRELM_SetDouble(TRELM_FindFirstChild(input, "balken"), "lv", 20.0);
    Load(0, -30, 0);
  }
  ~StepJoint() { TRELM_CloseDoc(m_doc); }
  // A copy would close the same document a second time.
  StepJoint(const StepJoint&) = delete;
  StepJoint& operator=(const StepJoint&) = delete;

  void Beam(double h)
  {
    // Read before the element is deleted, so that a case can change the beam's height without
    // losing the fore-wood length.
    const double lv = TRELM_GetDouble(TRELM_FindFirstChild(input, "balken"), "lv");
    TRELM_DeleteAllElements(input, "balken");
    hanger_test::Member(input, "balken", 14, h);
    TRELM_SetDouble(TRELM_FindFirstChild(input, "balken"), "lv", lv);
  }
  void Strut(int k, double angle, double h)
  {
    const char* name = k == 0 ? "strebe_0" : "strebe_1";
    const int old = TRELM_FindFirstChild(input, name);
    // The depths move to the new element; on the first call, from the constructor, there is none
    // and they start at 0.
    const double tvv = old ? TRELM_GetDouble(old, "tvv") : 0.0, tvh = old ? TRELM_GetDouble(old, "tvh") : 0.0;
    TRELM_DeleteAllElements(input, name);
    hanger_test::Member(input, name, 12, h, 2, angle);
    Depth(k, tvv, tvh);
  }
  void Depth(int k, double tvv, double tvh)
  {
    const int h = TRELM_FindFirstChild(input, k == 0 ? "strebe_0" : "strebe_1");
    TRELM_SetDouble(h, "tvv", tvv);
    TRELM_SetDouble(h, "tvh", tvh);
  }
  void Depths(double tvv, double tvh)
  {
    Depth(0, tvv, tvh);
    Depth(1, tvv, tvh);
  }
  void Two() { TRELM_SetInt(anschluss, "Einseitig", 0); }
  // Overwrites a case that exists, so Load(0, …) replaces the default load. The count only grows,
  // so new cases should be added without gaps in their numbers.
  void Load(int i, double N1, double N2, double Nb = 0.0)
  {
    const std::string name = "lasten_" + std::to_string(i);
    int h = TRELM_FindFirstChild(data, name.c_str());
    if (!h)
      h = TRELM_AddChildElement(data, name.c_str());
    TRELM_SetDouble(h, "Nb", Nb);
    TRELM_SetDouble(h, "N1", N1);
    TRELM_SetDouble(h, "N2", N2);
    TRELM_SetInt(data, "Anzahl", std::max(i + 1, TRELM_GetInt(data, "Anzahl")));
  }
  std::vector<std::string> Run(BYTE* pResult = nullptr)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    const BYTE r = check.CheckConnection(input, data, &list, TRUE);
    if (pResult)
      *pResult = r;
    return DescribeMessages(list);
  }
  int Geometry(double& dAllowed)
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    // Run first because it gives the new check object its input; the messages of this run are
    // ignored.
    check.CheckConnection(input, data, &list, TRUE);
    return check.ReadStepJointGeometry(dAllowed);
  }

  // Must stay ahead of input and data: members are initialised in the order of their declaration,
  // and both are created from m_doc.
  int m_doc;
  int input, data, anschluss = 0;
};

// The allowed depth cut to mm: one strut at 55° h/5 (24 → 4.8); h 25 at 45°: 6.25 → 6.2 (not
// rounded up to 6.3, which would pass a step deeper than h/4); h 21 at 51°: 21/4.2 = 5.0 exactly,
// kept in spite of binary rounding; two struts h/6: 14 → 2.33 → 2.3.
TEST(StepJointCheck, AllowedDepth)
{
  struct Case { double h, alpha; bool two; double depth; };
  // The divisor grows with the inclination: 4 at 45°, 4.2 at 51°, 5 at 55° and 6 at 65°, where 30
  // / 6 = 5.0.
  for (const Case c : {Case{24, 55, false, 4.8}, Case{25, 45, false, 6.2}, Case{21, 51, false, 5.0},
                       Case{14, 45, true, 2.3}, Case{20, 45, false, 5.0}, Case{30, 65, false, 5.0}})
    EXPECT_DOUBLE_EQ(CConnectionBase::AllowedStepDepth(c.h, c.alpha, c.two), c.depth) << c.h << " " << c.alpha;
}

// The second number of an expected message is 1 for an error and 0 for a note.
struct StepCase
{
  const char* name;
  std::function<void(StepJoint&)> edit;
  std::vector<ExpectedMessage> expected;
};

// The lists are compared whole and in order, so an additional message or a changed sequence of
// tests in CheckStepJoint fails a case too.
TEST(StepJointCheck, TableOfCases)
{
  const std::vector<StepCase> cases = {
      {"complete", [](StepJoint&) {}, {}},
      // Designing, two struts, double step, beam 14: allowed 2.3 below 2.5; nothing else is tested.
      {"designing a double step in a low beam",
       [](StepJoint& j) {
         j.Two();
         TRELM_SetInt(j.anschluss, "Nachweis", 0);
         TRELM_SetString(j.anschluss, "Art", "Doppelter Stirnversatz");
         j.Beam(14);
         j.Depths(0, 0);
         // Strut 2 needs compression as well, otherwise its default force of 0 would add message
         // 35.
         j.Load(0, -30, -30);
       },
       {{62, 1, 2, 0, 6, 1}}},
      // Rear depth needed max(2 + 1, 2/0.8) = 3.0 > 2.9; l_v 20 > 8·2 = 16 (a note).
      {"rear depth too small",
       [](StepJoint& j) {
         TRELM_SetString(j.anschluss, "Art", "Doppelter Stirnversatz");
         j.Depths(2.0, 2.9);
       },
       {{1, 1, 2, 1, 19, 1}, {8, 0, 2, 0, 21, 1}}},
      {"rear depth enough, kind in other letter case",
       [](StepJoint& j) {
         TRELM_SetString(j.anschluss, "Art", "doppelter stirnversatz");
         // Exactly the depth needed passes, as only a larger need is reported.
         j.Depths(2.0, 3.0);
       },
       {{8, 0, 2, 0, 21, 1}}},
      {"kind in other letter case recognised",
       [](StepJoint& j) {
         // The case before would also pass if the name were not recognised, because an unknown
         // kind has no rear depth to test. With 2.9, message 1 appears only when the name is found
         // among the double steps.
         TRELM_SetString(j.anschluss, "Art", "doppelter stirnversatz");
         j.Depths(2.0, 2.9);
       },
       {{1, 1, 2, 1, 19, 1}, {8, 0, 2, 0, 21, 1}}},
      // Two struts: allowed 20/6 = 3.3 < 5.5 for both, strut 2 first.
      {"both front depths too deep",
       [](StepJoint& j) {
         j.Two();
         j.Depths(5.5, 0);
         j.Load(0, -30, -30);
       },
       {{15, 1, 2, 2, 20, 1}, {15, 1, 2, 1, 20, 1}}},
      {"strut 2 at 80° with one strut: a note",
       [](StepJoint& j) { j.Strut(1, 80, 14); },
       {{12, 0, 2, 2, 25, 1}}},
      // Strut 1 at 80°: divisor 6, allowed 3.3 ≥ 3.0; l_v 20 ≤ 24.
      {"strut 1 at 80°: an error",
       [](StepJoint& j) {
         j.Strut(0, 80, 14);
         // The default depth of 3.5 would exceed the allowed 3.3 and add message 15.
         j.Depths(3.0, 0);
       },
       {{12, 1, 2, 1, 25, 1}}},
      {"strut 1 at 15°", [](StepJoint& j) { j.Strut(0, 15, 14); }, {{11, 1, 2, 1, 25, 1}}},
      {"strut 1 at 90°",
       [](StepJoint& j) {
         j.Strut(0, 90, 14);
         // The strut's height stays out of it: 3.0 / cos 45° = 4.24 cm of 14.
         j.Depths(3.0, 0);
       },
       {{14, 1, 2, 1, 25, 1}, {12, 1, 2, 1, 25, 1}}},
      // The face needs 3.79 cm of a strut 3.7 high.
      {"strut too steep for its step", [](StepJoint& j) { j.Strut(0, 45, 3.7); }, {{32, 1, 2, 1, 25, 1}}},
      {"depth below 1.5",
       [](StepJoint& j) { j.Depths(1.2, 0); },
       {{30, 1, 2, 1, 20, 1}, {8, 0, 2, 0, 21, 1}}},
      {"short fore-wood",
       [](StepJoint& j) { TRELM_SetDouble(TRELM_FindFirstChild(j.input, "balken"), "lv", 15.0); },
       {{7, 0, 2, 0, 21, 1}}},
      // Height 0: allowed depth 0 below the depth 3.5, then the missing dimension.
      {"beam without height", [](StepJoint& j) { j.Beam(0); }, {{15, 1, 2, 1, 20, 1}, {29, 1, 2, 0, 6, 1}}},
      {"shear forces", [](StepJoint& j) { TRELM_SetInt(j.anschluss, "Q", 1); }, {{200, 0, -1, 0, -1, -1}}},
      {"every case without forces",
       [](StepJoint& j) {
         // Two empty cases still give the message once, as it follows the loop over all cases.
         j.Load(0, 0, 0);
         j.Load(1, 0, 0);
       },
       {{3, 1, 3, 3, 0, 0}}},
      {"strut 2 without compression",
       [](StepJoint& j) {
         j.Two();
         // Two struts in a beam 20 high allow 3.3 cm, so the default 3.5 has to go down.
         j.Depths(3.0, 0);
         j.Load(0, -20, 0);
         // Strut 1 is in tension in the second case, hence message 34 in row 2; the first case
         // fails for strut 2 in row 1.
         j.Load(1, 5, -20);
       },
       {{35, 1, 3, 3, 1, 5}, {34, 1, 3, 3, 2, 4}}},
  };
  for (const StepCase& c : cases)
  {
    StepJoint j;
    c.edit(j);
    BYTE result = 0;
    EXPECT_EQ(j.Run(&result), DescribeMessages(c.expected)) << c.name;
    // A note alone already makes the result FALSE; TRUE needs an empty list.
    EXPECT_EQ(result, c.expected.empty() ? TRUE : FALSE) << c.name;
  }
}

// The flags: two struts both too deep 1 | 2; designing with allowed 2.3 < 2.5: 16; a missing
// strut: 0 with the depth left as it was.
TEST(StepJointCheck, GeometryFlags)
{
  double dAllowed = -1.0;
  {
    StepJoint j;
    j.Two();
    TRELM_SetString(j.anschluss, "Art", "Doppelter Stirnversatz");
    // Both depths lie above 3.3 but below the 5.0 that a single strut would allow, so the four
    // bits also depend on Two().
    j.Depths(3.5, 4.5);
    EXPECT_EQ(j.Geometry(dAllowed), 1 | 2 | 4 | 8);
    EXPECT_DOUBLE_EQ(dAllowed, 3.3);
  }
  {
    StepJoint j;
    j.Two();
    TRELM_SetInt(j.anschluss, "Nachweis", 0);
    TRELM_SetString(j.anschluss, "Art", "Doppelter Stirnversatz");
    // The depths are still 3.5 and thus above 2.3, yet bits 1 and 2 stay clear because given
    // depths are not compared when designing.
    j.Beam(14);
    EXPECT_EQ(j.Geometry(dAllowed), 16);
    EXPECT_DOUBLE_EQ(dAllowed, 2.3);
  }
  StepJoint j;
  // The joint is one-sided here, and still the element of strut 2 must exist.
  TRELM_DeleteAllElements(j.input, "strebe_1");
  // A value no calculation gives, so the test can see that dAllowed was not written.
  dAllowed = -1.0;
  EXPECT_EQ(j.Geometry(dAllowed), 0);
  EXPECT_EQ(dAllowed, -1.0);
  // Preset to 1 so that the FALSE must come from the run. FALSE with an empty list marks a check
  // that could not be made.
  BYTE result = 1;
  EXPECT_TRUE(j.Run(&result).empty());
  EXPECT_EQ(result, FALSE);
}

}  // namespace
