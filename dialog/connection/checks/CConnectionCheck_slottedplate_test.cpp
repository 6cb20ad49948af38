// The slotted-in plate check (H5) by a table of cases on an own position: beam 16/24 of C24 with
// one plate of S235 10 × 200 mm, dowels 12 mm 2 × 2 (a1 8.4, a3 8.4, a2 4.8, a4 4.8 cm), bending-stiff, one load case.
#include "CConnectionCheck.h"

#include "plate_joint_test_support.h"
#include "roof_detail_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using plate_joint_test::GroupSpec;

// Runs the slotted-in plate check on a valid joint with a few values changed and compares the
// messages. Slotted writes the joint into "input" and the loads with the beam size into "data";
// cases alter them through the public handles, and Run gives both to a new CConnectionCheck. The
// flag for own input decides how the joint kind is written and whether the own program's notes are
// expected. The table compares complete lists, the later tests only look for single entries.
class Slotted
{
public:
  explicit Slotted(bool bOwn = true)
      : m_doc(TRELM_CreateDoc("root")),
        input(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input")),
        data(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "data")),
        m_bOwn(bOwn)
  {
    TRELM_SetString(input, "progname", bOwn ? "TIRSK" : "STAB");
    TRELM_SetString(input, "modulename", "H5");
    TRELM_SetInt(input, "calc", 51);
    TRELM_SetInt(input, "Norm", 2);
    TRELM_SetInt(input, "NAD", 1);
    anschluss = plate_joint_test::WriteSlottedPlate(input, GroupSpec());
    if (!bOwn)
      TRELM_SetInt(anschluss, "Art", 1);   // other programs: 1 bending-stiff
    // The plate is a child of the input, not of the connection. Its "b" is the thickness and its
    // "h" the height, both in mm.
    plate = TRELM_FindFirstChild(input, "blech");
    plate_joint_test::Load(data, 0, 20.0, 0.0, 0.0, bOwn);
    // For another program these values replace the size in "balken", so a case that changed only
    // that element would still be checked as 16/24.
    TRELM_SetDouble(data, "b", 16.0);
    TRELM_SetDouble(data, "h", 24.0);
  }
  ~Slotted() { TRELM_CloseDoc(m_doc); }
  // A copy would close the same document twice.
  Slotted(const Slotted&) = delete;
  Slotted& operator=(const Slotted&) = delete;

  std::vector<std::string> Run()
  {
    CConnectionCheck check;
    CPlausiMessageList list;
    // TRUE says that the data element holds the caller's data; without it the check of another
    // program's input would end before the load cases.
    check.CheckConnection(input, data, &list, TRUE);
    return DescribeMessages(list);
  }

  int m_doc;
  int input, data, anschluss = 0, plate = 0;
  bool m_bOwn;
};

struct SlottedCase
{
  const char* name;
  bool bOwn;
  // Null leaves the joint as the constructor wrote it.
  std::function<void(Slotted&)> change;
  std::vector<ExpectedMessage> expected;
};

// A weld on a plate of 10 mm with an end plate ("System" 1): at least max(2.0, sqrt(10) - 0.5)
// = 2.662 mm, at most 0.7 · 10 = 7.0 mm.
void Weld(Slotted& s, double aw)
{
  // With any other "System" the check does not look at "aw" at all.
  TRELM_SetInt(s.anschluss, "System", 1);
  TRELM_SetDouble(s.plate, "aw", aw);
}

// A plate of the height hp (mm) in a beam 16/30.
void Tall(Slotted& s, double hp)
{
  // The beam is made 30 cm high so that plates of 250 and 255 mm stay inside it. In the usual 24
  // cm they would stick out and bring note 39 as well.
  plate_joint_test::Member(s.input, "balken", 16, 30);
  TRELM_SetDouble(s.plate, "h", hp);
}

TEST(SlottedPlateCheck, TableOfCases)
{
  // The second field is the kind, 0 for a note and 1 for an error. Note 170 is given only on own
  // input, so the same weld from another program expects entry 55 alone.
  const ExpectedMessage note170{170, 0, -1, 0, -1, -1};
  const ExpectedMessage weld55{55, 1, 2, 1, 17, 1};
  // The sizes also show what counts as preferred: 260 mm gives only note 39, so it is in the list,
  // while 255 is not. A thickness of 0 gives two messages, as missing and as not preferred.
  const std::vector<SlottedCase> cases = {
      {"complete", true, nullptr, {}},
      {"weld 2.66", true, [](Slotted& s) { Weld(s, 2.67); }, {note170}},
      {"weld 7.0", true, [](Slotted& s) { Weld(s, 7.0); }, {note170}},
      {"weld 2.5", true, [](Slotted& s) { Weld(s, 2.5); }, {note170, weld55}},
      {"weld 7.5", true, [](Slotted& s) { Weld(s, 7.5); }, {note170, weld55}},
      {"weld 7.5 of another program", false, [](Slotted& s) { Weld(s, 7.5); }, {weld55}},
      {"weld 4 of another program", false, [](Slotted& s) { Weld(s, 4.0); }, {}},
      {"plate height 250 preferred", true, [](Slotted& s) { Tall(s, 250.0); }, {}},
      {"plate height 255", true, [](Slotted& s) { Tall(s, 255.0); }, {{38, 0, 2, 1, 6, 1}}},
      {"plate height 255 of another program", false, [](Slotted& s) { TRELM_SetDouble(s.plate, "h", 255.0); }, {}},
      {"plate thickness 11", true, [](Slotted& s) { TRELM_SetDouble(s.plate, "b", 11.0); }, {{38, 0, 2, 1, 4, 1}}},
      {"plate sticking out", true, [](Slotted& s) { TRELM_SetDouble(s.plate, "h", 260.0); }, {{39, 0, 2, 1, 6, 1}}},
      {"no plate thickness", true, [](Slotted& s) { TRELM_SetDouble(s.plate, "b", 0.0); },
       {{29, 1, 2, 1, 4, 1}, {38, 0, 2, 1, 4, 1}}},
      {"hinged, one dowel", true, [](Slotted& s) {
         // One dowel is only a note here: the demand for two belongs to norms 0 and 1, and the
         // fixture uses norm 2. The load has no moment, so entry 95 stays away.
         TRELM_SetString(s.anschluss, "Art", "Gelenkiger Anschluss");
         GroupSpec one;
         one.AnzF = one.AnzS = 1;
         // The 2 × 2 group from the constructor has to go first, so that the single dowel is the
         // only group.
         TRELM_DeleteElement(TRELM_FindFirstChild(s.input, "Gruppe"));
         plate_joint_test::WriteGroup(s.input, 50, one, 22, 1.0, 20.0, 16, 24, "S235", "C24");
       },
       {{61, 0, 2, 2, 5, 1}}},
      {"bending-stiff, no distance", true, [](Slotted& s) { TRELM_SetDouble(s.anschluss, "Abstand", 0.0); },
       {{45, 1, 2, 2, 4, 1}}},
      {"hinged, no distance", true, [](Slotted& s) {
         // A hinged joint has no groups sharing a moment, so a distance of 0 is accepted, unlike
         // in the bending-stiff case before.
         TRELM_SetString(s.anschluss, "Art", "Gelenkiger Anschluss");
         TRELM_SetDouble(s.anschluss, "Abstand", 0.0);
       },
       {}},
      {"empty kind is bending-stiff", true, [](Slotted& s) {
         TRELM_SetString(s.anschluss, "Art", "");
         TRELM_SetDouble(s.anschluss, "Abstand", 0.0);
       },
       {{45, 1, 2, 2, 4, 1}}},
      {"no loads", true, [](Slotted& s) { TRELM_SetInt(s.data, "Anzahl", 0); }, {{3, 1, 3, 4, 0, 0}}},
  };
  for (const SlottedCase& c : cases)
  {
    Slotted s(c.bOwn);
    if (c.change)
      c.change(s);
    EXPECT_EQ(s.Run(), DescribeMessages(c.expected)) << c.name;
  }
}

// One dowel cannot carry a moment, hinged or bending-stiff (95).
TEST(SlottedPlateCheck, MomentOnOneFastener)
{
  // The test for entry 95 does not ask for the joint kind, so both must give it.
  for (const char* art : {"Gelenkiger Anschluss", "Biegesteifer Anschluss"})
  {
    Slotted s;
    TRELM_SetString(s.anschluss, "Art", art);
    GroupSpec one;
    one.AnzF = one.AnzS = 1;
    TRELM_DeleteElement(TRELM_FindFirstChild(s.input, "Gruppe"));
    plate_joint_test::WriteGroup(s.input, 50, one, 22, 1.0, 20.0, 16, 24, "S235", "C24");
    // The last value is the moment; anything above 0.0001 in size counts as one.
    plate_joint_test::Load(s.data, 0, 20.0, 2.0, 1.0);
    const std::vector<std::string> found = s.Run();
    // Only this entry is looked for, because the hinged joint also gives note 61. The text is the
    // kind and code, then section, block, row and column.
    EXPECT_NE(std::find(found.begin(), found.end(), "E95 (6,0,0,0)"), found.end()) << art;
  }
}

// Two plates of 10 mm in a member 20 cm wide leave s = (20 - 2 · 1.0) / 3 = 6 cm beside them: a
// glued-in rod of 16 mm (l_min = max(0.5 · 256, 160) / 10 = 16 cm) needs more than that.
TEST(SlottedPlateCheck, TimberBesideTwoPlates)
{
  Slotted s;
  // The value 1 means two plates; one plate would leave (20 - 1.0) / 2 = 9.5 cm.
  TRELM_SetInt(s.anschluss, "Anz_Bleche", 1);
  hanger_test::Member(s.input, "balken", 20, 24);
  GroupSpec rod;
  rod.kind = "Eingeklebte Verbindungsmittel";
  rod.size = "M 16";
  TRELM_DeleteElement(TRELM_FindFirstChild(s.input, "Gruppe"));
  // 23 is the connection system the check sets for two plates, 22 the one for a single plate.
  plate_joint_test::WriteGroup(s.input, 50, rod, 23, 1.0, 20.0, 20, 24, "S235", "C24");
  // Fetched only now, since the earlier group has been deleted.
  TRELM_HANDLE g = TRELM_FindFirstChild(s.input, "Gruppe");
  // 6.0 cm of glue length just fits beside the plates; 6.01 does not.
  TRELM_SetDouble(g, "lad", 6.0);
  std::vector<std::string> found = s.Run();
  // 6.0 - 6.0 = 0 is within the tolerance of 0.001 cm, so the length passes; entry 185 still comes
  // because the minimum of 16 cm exceeds 6.
  EXPECT_EQ(std::count(found.begin(), found.end(), "E186 (2,2,14,1)"), 0);
  EXPECT_EQ(std::count(found.begin(), found.end(), "E185 (2,2,14,1)"), 1);
  TRELM_SetDouble(g, "lad", 6.01);
  // Run creates a new check each time, so the second run reads the changed length: 6.01 - 6.0 =
  // 0.01 is over the tolerance.
  found = s.Run();
  EXPECT_EQ(std::count(found.begin(), found.end(), "E186 (2,2,14,1)"), 1);
}

}  // namespace
