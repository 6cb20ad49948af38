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
