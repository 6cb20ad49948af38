#include "ConnectionVerdict.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace
{
// A result element with one summary and two load cases, the second with a fastener record.
struct VerdictResult : ::testing::Test
{
  TRELM_HANDLE doc = TRELM_CreateDoc("verdict.vkx");
  TRELM_HANDLE result = TRELM_AddChildElement(TRELM_GetRootElement(doc), "result");
  TRELM_HANDLE lf1 = TRELM_AddChildElement(result, "LF_1");
  TRELM_HANDLE lf2 = TRELM_AddChildElement(result, "LF_2");

  VerdictResult()
  {
    const TRELM_HANDLE summary = TRELM_AddChildElement(result, "result");
    TRELM_SetString(summary, "Long", "Max. Ausnutzung");
    TRELM_SetDouble(summary, "Value", 0.62);
    TRELM_SetDouble(lf1, "relSigma", 0.40);
    TRELM_SetDouble(lf2, "relSigma", -0.85);  // a sign of the force, not of the utilisation
    TRELM_SetDouble(TRELM_AddChildElement(lf2, "Erg_0"), "relF", 0.91);
  }
  ~VerdictResult() override { TRELM_CloseDoc(doc); }
};

TEST_F(VerdictResult, PassedChecksLeaveNoLinesAndTheirLargestUtilisation)
{
  EXPECT_EQ(FailingConnectionChecks(result), "");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result), 0.91);
  WriteConnectionVerdict(result);
  EXPECT_STREQ(TRELM_GetString(result, "nicht_erfuellt"), "");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(result, "max_ausnutzung"), 0.91);
}

TEST_F(VerdictResult, ACheckAboveOneIsNamedWithItsLoadCase)
{
  TRELM_SetDouble(lf2, "relTau", 1.25);
  EXPECT_EQ(FailingConnectionChecks(result), "Lastfall 2: relTau = 1.250 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result), 1.25);
}

// A utilisation that is no number is not verified: it fails, and no largest value is claimed
// even where a finite one follows it.
TEST_F(VerdictResult, AUtilisationThatIsNoNumberFailsAndLeavesNoLargestValue)
{
  TRELM_SetDouble(lf1, "relTau", std::nan(""));
  EXPECT_NE(FailingConnectionChecks(result).find("Lastfall 1: relTau"), std::string::npos);
  EXPECT_TRUE(std::isnan(LargestConnectionUtilisation(result)));
  WriteConnectionVerdict(result);
  EXPECT_FALSE(TRELM_DoesAttributeExist(result, "max_ausnutzung"));
}
}  // namespace

namespace
{
struct VerdictOtherTypes : ::testing::Test
{
  TRELM_HANDLE doc = TRELM_CreateDoc("verdict_types.vkx");
  TRELM_HANDLE result = TRELM_AddChildElement(TRELM_GetRootElement(doc), "result");
  ~VerdictOtherTypes() override { TRELM_CloseDoc(doc); }
};

// The glued-in rods keep their combinations as "LK_n" from 0 on, every one a case of its own
// (no governing copy), and their utilisations as "Rel…": the first combination counts as well.
TEST_F(VerdictOtherTypes, TheGluedInRodsCasesAndTheirRodsAreChecked)
{
  const TRELM_HANDLE lk0 = TRELM_AddChildElement(result, "LK_0");
  const TRELM_HANDLE lk1 = TRELM_AddChildElement(result, "LK_1");
  TRELM_SetDouble(lk1, "RelR90d", 0.2);
  TRELM_SetDouble(TRELM_AddChildElement(lk1, "St_0"), "RelRax", 1.1);
  TRELM_SetDouble(TRELM_AddChildElement(lk0, "St_0"), "RelKomb", 1.0988);
  EXPECT_EQ(FailingConnectionChecks(result, {"H10", 0}),
            "Kollektiv 1: St_0: RelKomb = 1.099 > 1.00\nKollektiv 2: St_0: RelRax = 1.100 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, {"H10", 0}), 1.1);
}

// An own roof-detail position keeps each detail's load cases under the detail.
TEST_F(VerdictOtherTypes, TheOwnRoofDetailsLoadCasesAreChecked)
{
  const TRELM_HANDLE first = TRELM_AddChildElement(result, "First_0");
  TRELM_SetDouble(TRELM_AddChildElement(TRELM_AddChildElement(first, "LF_1"), "VG_0"), "relF", 1.3);
  TRELM_SetDouble(TRELM_AddChildElement(TRELM_AddChildElement(result, "Fuss_0"), "LF_1"), "relRv", 0.4);
  EXPECT_EQ(FailingConnectionChecks(result), "First_0: Lastfall 1: VG_0: relF = 1.300 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result), 1.3);
}

// A roof's detail (program "DOZA") keeps its one detail under "all", the keys those of its kind:
// the foot purlin's numbered "v68" and its "rel…" (the birdsmouth's depth "relTv" among them),
// not those of another kind ("v30" is the notch's).
TEST_F(VerdictOtherTypes, TheRoofsDetailIsCheckedByItsKind)
{
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "detail_0");
  TRELM_SetString(input, "progname", "DOZA");
  TRELM_SetString(input, "modulename", "H5");
  TRELM_SetInt(input, "calc", 4);
  const ConnectionKind kind = ConnectionKindOf(input);
  EXPECT_EQ(kind.module, "DOZA");
  EXPECT_EQ(kind.art, 4);
  const TRELM_HANDLE all = TRELM_AddChildElement(result, "all");
  const TRELM_HANDLE lf1 = TRELM_AddChildElement(all, "LF_1");
  TRELM_SetDouble(lf1, "relTv", 1.2);
  TRELM_SetDouble(lf1, "v68", 0.5);
  TRELM_SetDouble(lf1, "v30", 3.0);
  TRELM_SetDouble(TRELM_AddChildElement(all, "LF_2"), "v68", 1.05);
  EXPECT_EQ(FailingConnectionChecks(result, kind), "Lastfall 1: relTv = 1.200 > 1.00\nLastfall 2: v68 = 1.050 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, kind), 1.2);
}

// A result with no utilisation the walk knows claims no largest one: 0 would read as passed.
TEST_F(VerdictOtherTypes, AResultWithoutKnownUtilisationsClaimsNoLargestOne)
{
  TRELM_SetDouble(TRELM_AddChildElement(result, "LF_1"), "v11", 0.6);
  EXPECT_TRUE(std::isnan(LargestConnectionUtilisation(result)));
  WriteConnectionVerdict(result);
  EXPECT_FALSE(TRELM_DoesAttributeExist(result, "max_ausnutzung"));
}
}  // namespace

namespace
{
// The cross-pressure results keep their utilisations as "v09" … "v12": read for them only.
TEST_F(VerdictOtherTypes, TheCrossPressureResultsNumberedUtilisationsAreTheirChecks)
{
  const TRELM_HANDLE lf1 = TRELM_AddChildElement(result, "LF_1");
  TRELM_SetDouble(lf1, "v11", 1.2);   // cross pressure of the sill
  TRELM_SetDouble(lf1, "v16", 5461.3);  // a net moment of inertia, cm⁴: no utilisation
  EXPECT_EQ(FailingConnectionChecks(result, {"H9", 1}), "Lastfall 1: v11 = 1.200 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, {"H9", 1}), 1.2);
  EXPECT_EQ(FailingConnectionChecks(result, {"H7", 1}), "Lastfall 1: v11 = 1.200 > 1.00\n");
  EXPECT_EQ(FailingConnectionChecks(result), "");
}
}  // namespace

namespace
{
// Each kind of connection reads the utilisations it keeps: a value of 1.2 under the key fails the
// kind named, and is no check of a kind that keeps other keys.
struct KeyCase
{
  ConnectionKind kind;
  const char* element;  // where the value lies below the result ("" the result itself)
  const char* key;
  const char* line;     // the verdict's line of the kind; "" when the key is no check of it
};

TRELM_HANDLE Element(TRELM_HANDLE result, const std::string& path)
{
  TRELM_HANDLE h = result;
  for (std::size_t from = 0; from < path.size();)
  {
    const std::size_t end = std::min(path.find('/', from), path.size());
    const std::string name = path.substr(from, end - from);
    const TRELM_HANDLE c = TRELM_FindFirstChild(h, name.c_str());
    h = c ? c : TRELM_AddChildElement(h, name.c_str());
    from = end + 1;
  }
  return h;
}

TEST_F(VerdictOtherTypes, EachKindReadsTheUtilisationsItKeeps)
{
  const KeyCase cases[] = {
      // the beam support's notched end: cross pressure, the notch's shear, the cut fibres, the
      // glued-on boards and the inner reinforcement
      {{"H7", 2}, "LF_1", "rsc90d", "Lastfall 1: rsc90d = 1.200 > 1.00\n"},
      {{"H7", 2}, "LF_1", "rTd", "Lastfall 1: rTd = 1.200 > 1.00\n"},
      {{"H7", 2}, "LF_1", "rel_RmAlphad", "Lastfall 1: rel_RmAlphad = 1.200 > 1.00\n"},
      {{"H7", 2}, "LF_2", "rtefd", "Lastfall 2: rtefd = 1.200 > 1.00\n"},
      {{"H7", 2}, "LF_2", "rst0d", "Lastfall 2: rst0d = 1.200 > 1.00\n"},
      {{"H7", 2}, "LF_1", "rRad", "Lastfall 1: rRad = 1.200 > 1.00\n"},
      // a reinforced notch's residual section in shear, with the tension the reinforcement takes
      {{"H7", 2}, "LF_1", "rTd_v", "Lastfall 1: rTd_v = 1.200 > 1.00\n"},
      // and a reinforced halved end of the lap joint's by its "rel…" name
      {{"H2", 0}, "LF_1", "relTd_v", "Lastfall 1: relTd_v = 1.200 > 1.00\n"},
      // the tenon
      {{"H7", 3}, "LF_1", "rel_Zapfen", "Lastfall 1: rel_Zapfen = 1.200 > 1.00\n"},
      {{"H7", 3}, "LF_1", "rel_Loch", "Lastfall 1: rel_Loch = 1.200 > 1.00\n"},
      {{"H7", 3}, "LF_1", "rel_Sigma", "Lastfall 1: rel_Sigma = 1.200 > 1.00\n"},
      {{"H7", 3}, "LF_1", "rel_Schub", "Lastfall 1: rel_Schub = 1.200 > 1.00\n"},
      // the formed part: the members' cross tension
      {{"H7", 0}, "LF_1/Querzug", "rel_R90d_H", "Lastfall 1: Querzug: rel_R90d_H = 1.200 > 1.00\n"},
      // keys of another kind are none of these
      {{"H7", 2}, "LF_1", "v11", ""},
      {{"H7", 1}, "LF_1", "rsc90d", ""},
      {{"H7", 3}, "LF_1", "rTd", ""},
      {{"H9", 0}, "LF_1", "v11", ""},
      // the slotted plates' welds to an end plate, of the system with one alone
      {{"H5", 1}, "LF_1", "rSR", "Lastfall 1: rSR = 1.200 > 1.00\n"},
      {{"H5", 1}, "LF_1", "rSM", "Lastfall 1: rSM = 1.200 > 1.00\n"},
      {{"H5", 0}, "LF_1", "rSR", ""},
      // the own roof details' numbered utilisations by the detail: the notch at the purlin, the
      // ridge's notch on the left, the foot point; none of the collar beam
      {{"H8", 0}, "Auskl_0/LF_1", "v30", "Auskl_0: Lastfall 1: v30 = 1.200 > 1.00\n"},
      {{"H8", 0}, "Auskl_0/LF_2", "flrT", "Auskl_0: Lastfall 2: flrT = 1.200 > 1.00\n"},
      {{"H8", 0}, "First_0/LF_1/links", "v46", "First_0: Lastfall 1: links: v46 = 1.200 > 1.00\n"},
      {{"H8", 0}, "Fuss_0/LF_1", "v51", "Fuss_0: Lastfall 1: v51 = 1.200 > 1.00\n"},
      {{"H8", 0}, "Fuss_0/LF_1", "v68", "Fuss_0: Lastfall 1: v68 = 1.200 > 1.00\n"},
      {{"H8", 0}, "Kehlb_0/LF_1", "v30", ""},
      {{"H8", 0}, "Fuss_0/LF_1", "v30", ""},
      // the glued-in rods and the other types by their "rel…"/"Rel…" names
      {{"H10", 0}, "LK_1/St_0", "RelRax", "Kollektiv 2: St_0: RelRax = 1.200 > 1.00\n"},
      {{"H2", 0}, "LF_3", "relN_Verb", "Lastfall 3: relN_Verb = 1.200 > 1.00\n"},
      // the timber member program's jointed section: its load cases "lasten_n" with the shear,
      // the parts' centre and edge stresses, the biaxial bending and the joints' fasteners; a
      // stress itself ("RSy1o") or a shear flow ("tz") is none, nor another kind's "rel…"
      {{"HOLZ", 0}, "lasten_1", "rTauz", "Lastfall 1: rTauz = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_2", "rRSy1o", "Lastfall 2: rRSy1o = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "rRSz2u", "Lastfall 1: rRSz2u = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "rSSy3", "Lastfall 1: rSSy3 = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "rSz1", "Lastfall 1: rSz1 = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "Rdm", "Lastfall 1: Rdm = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "Rdm3", "Lastfall 1: Rdm3 = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_0", "rTauy", "rTauy = 1.200 > 1.00\n"},
      {{"HOLZ", 0}, "lasten_1", "RSy1o", ""},
      {{"HOLZ", 0}, "lasten_1", "tz", ""},
      {{"HOLZ", 0}, "LF_1", "relF", ""},
      {{"H1", 0}, "LF_1", "rTauz", ""},
  };
  for (const KeyCase& c : cases)
  {
    SCOPED_TRACE(c.kind.module + "/" + std::to_string(c.kind.art) + " " + c.key);
    const TRELM_HANDLE fresh = TRELM_AddChildElement(TRELM_GetRootElement(doc), "result");
    TRELM_SetDouble(Element(fresh, c.element), c.key, 1.2);
    EXPECT_EQ(FailingConnectionChecks(fresh, c.kind), c.line);
    TRELM_DeleteElement(fresh);
  }
}

// A reinforced notch hands its tension perpendicular to the grain to the reinforcement: the
// notch's own shear with k_v of the unreinforced notch is no check of it, the shear of its
// residual section is.
TEST_F(VerdictOtherTypes, TheShearOfAReinforcedNotchIsNoCheck)
{
  const TRELM_HANDLE lf1 = TRELM_AddChildElement(result, "LF_1");
  TRELM_SetDouble(lf1, "rTd", 1.4);
  TRELM_SetDouble(lf1, "Ft90d", 12.0);
  TRELM_SetDouble(lf1, "rRad", 0.7);
  EXPECT_EQ(FailingConnectionChecks(result, {"H7", 2}), "");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, {"H7", 2}), 0.7);
  // its residual section stays in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI to 6.5.2)
  TRELM_SetDouble(lf1, "rTd_v", 1.0031);
  // 1.0031 shown rounded up, as the report shows it
  EXPECT_EQ(FailingConnectionChecks(result, {"H7", 2}), "Lastfall 1: rTd_v = 1.004 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, {"H7", 2}), 1.0031);
}

// The lap joint's reinforced halved end (its residual shear "relTd_v" written) leaves out the
// unreinforced notch's checks, the shear with k_v "relTd" and the lying seat's "relQ_A" and
// "relZug", and counts the reinforcement's and the residual section's; unreinforced they count.
TEST_F(VerdictOtherTypes, TheLapJointsReinforcedHalvedEndLeavesTheUnreinforcedNotchOut)
{
  const TRELM_HANDLE lf1 = TRELM_AddChildElement(result, "LF_1");
  const TRELM_HANDLE group = TRELM_AddChildElement(lf1, "Erg_0");
  TRELM_SetDouble(group, "relF", 0.5);
  TRELM_SetDouble(lf1, "relTd", 1.6);
  TRELM_SetDouble(group, "relQ_A", 1.6);
  TRELM_SetDouble(group, "relZug", 1.6);
  TRELM_SetDouble(group, "relPressung", 0.3);
  EXPECT_EQ(FailingConnectionChecks(result, {"H2", 20}),
            "Lastfall 1: relTd = 1.600 > 1.00\nLastfall 1: Erg_0: relQ_A = 1.600 > 1.00\n"
            "Lastfall 1: Erg_0: relZug = 1.600 > 1.00\n");
  TRELM_SetDouble(lf1, "rel_Rad", 0.8);
  TRELM_SetDouble(lf1, "relTd_v", 0.65);
  EXPECT_EQ(FailingConnectionChecks(result, {"H2", 20}), "");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, {"H2", 20}), 0.8);
  // what the reinforcement does not replace still counts: the seat's bearing
  TRELM_SetDouble(group, "relPressung", 1.1);
  EXPECT_EQ(FailingConnectionChecks(result, {"H2", 20}), "Lastfall 1: Erg_0: relPressung = 1.100 > 1.00\n");
  TRELM_SetDouble(lf1, "relTd_v", 1.2);
  EXPECT_NE(FailingConnectionChecks(result, {"H2", 20}).find("Lastfall 1: relTd_v = 1.200 > 1.00"), std::string::npos);
}

// The formed part (the beam support's, the post base's) keeps the utilisation of each direction
// it carries a force in, and of their interaction, in the result's block "Formteil".
TEST_F(VerdictOtherTypes, TheFormedPartsDirectionsAndTheirInteractionAreChecked)
{
  const TRELM_HANDLE part = TRELM_AddChildElement(result, "Formteil");
  TRELM_SetDouble(part, "Fd0", 22.0);
  TRELM_SetDouble(part, "Rd0", 4.5087);
  TRELM_SetDouble(part, "rRd0", 4.8795);  // 22 kN / 4.5087 kN
  TRELM_SetDouble(part, "Fd1", 0.0);
  TRELM_SetDouble(part, "rRd1", 3.0);     // no force in that direction: no row, no check
  TRELM_SetDouble(part, "rRdv", -1.0);    // no interaction
  for (const ConnectionKind& kind : {ConnectionKind{"H7", 0}, ConnectionKind{"H9", 0}})
  {
    SCOPED_TRACE(kind.module);
    EXPECT_EQ(FailingConnectionChecks(result, kind), "Formteil: rRd0 = 4.880 > 1.00\n");
    EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, kind), 4.8795);
  }
  // the cross-pressure kinds keep no formed part
  EXPECT_EQ(FailingConnectionChecks(result, {"H9", 1}), "");

  TRELM_SetDouble(part, "rRd0", 0.6);
  TRELM_SetDouble(part, "Fd4", 3.0);
  TRELM_SetDouble(part, "Rd4", 6.0);
  TRELM_SetDouble(part, "rRd4", 0.5);
  TRELM_SetDouble(part, "rRdv", 1.05);  // 0.6 + 0.5 over both directions
  EXPECT_EQ(FailingConnectionChecks(result, {"H7", 0}), "Formteil: rRdv = 1.050 > 1.00\n");
  WriteConnectionVerdict(result, {"H7", 0});
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(result, "max_ausnutzung"), 1.05);
}

// The own roof details' anchors against uplift (at the notch over the purlin, left and right of
// the ridge) are formed parts as well; a direction with a force and no resistance the anchor
// cannot take, and is not verified.
TEST_F(VerdictOtherTypes, TheRoofDetailsAnchorsAreChecked)
{
  const TRELM_HANDLE notch = TRELM_AddChildElement(result, "Auskl_0");
  const TRELM_HANDLE anchor = TRELM_AddChildElement(notch, "Anker");
  TRELM_SetDouble(anchor, "Fd6", 8.0);
  TRELM_SetDouble(anchor, "Rd6", 5.5106);
  TRELM_SetDouble(anchor, "rRd6", 1.4518);  // 8 kN / 5.5106 kN
  TRELM_SetDouble(anchor, "rRdv", -1.0);
  const TRELM_HANDLE ridge = TRELM_AddChildElement(TRELM_AddChildElement(result, "First_0"), "Anker_rechts");
  TRELM_SetDouble(ridge, "Fd2", 1.5);
  TRELM_SetDouble(ridge, "Rd2", 0.0);
  TRELM_SetDouble(ridge, "rRd2", 0.0);
  TRELM_SetDouble(ridge, "rRdv", -1.0);
  EXPECT_EQ(FailingConnectionChecks(result, {"H8", 0}),
            "Auskl_0: Anker: rRd6 = 1.452 > 1.00\nFirst_0: Anker_rechts: rRd2 nicht nachgewiesen\n");
  EXPECT_TRUE(std::isnan(LargestConnectionUtilisation(result, {"H8", 0})));
}

// A check the design library could not compute (its 1e9: a resistance of 0 against a force) or
// whose value is no number is not verified: it fails by name, and no largest value is claimed.
TEST_F(VerdictOtherTypes, ACheckThatWasNotComputedFailsAsNotVerified)
{
  const TRELM_HANDLE lf1 = TRELM_AddChildElement(result, "LF_1");
  TRELM_SetDouble(lf1, "relF", 0.4);
  TRELM_SetDouble(lf1, "rel_Spalt", 1e9);
  TRELM_SetDouble(lf1, "relTau", std::numeric_limits<double>::infinity());
  EXPECT_EQ(FailingConnectionChecks(result, {"H2", 0}),
            "Lastfall 1: rel_Spalt nicht nachgewiesen\nLastfall 1: relTau nicht nachgewiesen\n");
  EXPECT_TRUE(std::isnan(LargestConnectionUtilisation(result, {"H2", 0})));
  WriteConnectionVerdict(result, {"H2", 0});
  EXPECT_FALSE(TRELM_DoesAttributeExist(result, "max_ausnutzung"));
  EXPECT_NE(std::string(TRELM_GetString(result, "nicht_erfuellt")).find("rel_Spalt nicht nachgewiesen"),
            std::string::npos);
}
// The timber member program's two modules are one kind; its "lasten_0" repeats the governing
// load case: beside the cases it is not counted again, and the largest utilisation is the
// largest of the cases.
TEST_F(VerdictOtherTypes, TheMemberSectionsGoverningCaseIsNotCountedTwice)
{
  const TRELM_HANDLE input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
  TRELM_SetString(input, "progname", "HOLZ");
  TRELM_SetString(input, "modulename", "Q2");
  const ConnectionKind kind = ConnectionKindOf(input);
  EXPECT_EQ(kind.module, "HOLZ");
  for (const char* name : {"lasten_0", "lasten_1"})
    TRELM_SetDouble(TRELM_AddChildElement(result, name), "rTauz", 3.74);
  TRELM_SetDouble(TRELM_FindFirstChild(result, "lasten_1"), "rRSy1u", 6.05);
  EXPECT_EQ(FailingConnectionChecks(result, kind), "Lastfall 1: rTauz = 3.740 > 1.00\nLastfall 1: rRSy1u = 6.050 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, kind), 6.05);
}
}  // namespace
