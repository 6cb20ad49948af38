#include "ConnectionVerdict.h"

#include <gtest/gtest.h>

#include <cmath>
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

// The glued-in rods keep their load cases as "LK_n" and their utilisations as "Rel…".
TEST_F(VerdictOtherTypes, TheGluedInRodsCasesAndTheirRodsAreChecked)
{
  const TRELM_HANDLE lk1 = TRELM_AddChildElement(result, "LK_1");
  TRELM_SetDouble(lk1, "RelR90d", 0.2);
  TRELM_SetDouble(TRELM_AddChildElement(lk1, "St_0"), "RelRax", 1.1);
  EXPECT_EQ(FailingConnectionChecks(result), "Lastfall 1: St_0: RelRax = 1.100 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result), 1.1);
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
  EXPECT_EQ(FailingConnectionChecks(result, true), "Lastfall 1: v11 = 1.200 > 1.00\n");
  EXPECT_DOUBLE_EQ(LargestConnectionUtilisation(result, true), 1.2);
  EXPECT_EQ(FailingConnectionChecks(result, false), "");
}
}  // namespace
