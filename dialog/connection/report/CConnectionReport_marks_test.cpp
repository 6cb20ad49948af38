// The utilisation marks, the load-duration class texts, the cross-tension lines and the quotients
// of stored results with their "--" for a divisor of 0.
#include "CConnectionReport.h"

#include "report_test_support.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace {

std::string S(const CString& s) { return s.GetString(); }

TEST(ReportMarks, UtilisationLineMarksOnlyAboveOne)
{
  const struct
  {
    double value;
    const char* line;
  } cases[] = {{0.8, "\\ql rel. A = 0.800 {\\f2 £} 1.00"},
               {0.9999, "\\ql rel. A = 1.000 {\\f2 £} 1.00"},  // below 1.0, rounded in print only
               {1.0, "\\ql rel. A = 1.000 {\\f2 £} 1.00"},     // at the limit: met
               {1.0 + 1e-12, "\\ql rel. A = 1.000 {\\f2 £} 1.00"},  // designed to the limit
               // above the limit: rounded up, never "1.000 > 1.00"
               {1.0004, "\\ql rel. A = 1.001 \\cf6 > 1.00"},
               {0.4513, "\\ql rel. A = 0.452 {\\f2 £} 1.00"},
               {NAN, "\\ql rel. A = -- \\cf6 > 1.00"},  // not computed
               {1e9, "\\ql rel. A = -- \\cf6 > 1.00"},
               {1.25, "\\ql rel. A = 1.250 \\cf6 > 1.00"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(S(CConnectionReport::UtilisationLine("\\ql rel. A = %.3lf %s 1.00", c.value)), c.line);
  }
}

TEST(ReportMarks, RequiredValuesRoundUp)
{
  // a required depth of 1.548 cm asks for 1.6 cm, not 1.5; a multiple stays as it is
  const struct
  {
    double value;
    int decimals;
    double printed;
  } cases[] = {{1.548, 1, 1.6}, {1.51, 1, 1.6}, {2.4, 1, 2.4}, {1.5 + 1e-12, 1, 1.5}, {12.301, 2, 12.31}, {0.0, 1, 0.0}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.value);
    EXPECT_NEAR(CConnectionReport::RequiredValue(c.value, c.decimals), c.printed, 1e-12);
  }
  EXPECT_TRUE(std::isnan(CConnectionReport::RequiredValue(NAN, 1)));
}

TEST(ReportMarks, UtilisationCellColouredOnlyAboveOne)
{
  EXPECT_EQ(S(CConnectionReport::UtilisationCellText(0.5)), "\\qc 0.500");
  EXPECT_EQ(S(CConnectionReport::UtilisationCellText(1.0)), "\\qc 1.000");
  EXPECT_EQ(S(CConnectionReport::UtilisationCellText(1.1)), "\\qc \\cf6 1.100");
  EXPECT_EQ(S(CConnectionReport::UtilisationCellText(1e9)), "\\qc \\cf6 --");
  EXPECT_EQ(S(CConnectionReport::MarkedUtilisation("\\ql rel. = %.3lf", 1e9)), "\\ql \\cf6 rel. = --");
  EXPECT_EQ(S(CConnectionReport::MarkedUtilisation("%.1lf %%", NAN)), "\\cf6 -- %");
  EXPECT_EQ(S(CConnectionReport::MarkedUtilisation("\\qc %.3lf", 1.2)), "\\qc \\cf6 1.200");
  RtfRecorder rec;
  CConnectionReport::UtilisationCell(1.1);
  EXPECT_TRUE(rec.Has("18|\\qc \\cf6 1.100"));
}

// Every utilisation the reports show is rounded up at its last decimal, as the roof's summary
// rounds: the cell, the marked text and the checked text with its verdict agree with the verdict
// at the limit, and a check not computed reads "--".
TEST(ReportMarks, UtilisationsShowRoundedUpWithTheirVerdict)
{
  const struct
  {
    double value;
    const char* cell;
    const char* checked;
  } cases[] = {{0.4513, "\\qc 0.452", "\\ql rel. = 0.452 {\\f2 £} 1.00"},
               {0.8, "\\qc 0.800", "\\ql rel. = 0.800 {\\f2 £} 1.00"},   // a multiple stays
               {1.0, "\\qc 1.000", "\\ql rel. = 1.000 {\\f2 £} 1.00"},
               {1.0002, "\\qc \\cf6 1.001", "\\ql \\cf6 rel. = 1.001 \\cf6 > 1.00"},
               {1e9, "\\qc \\cf6 --", "\\ql \\cf6 rel. = -- \\cf6 > 1.00"}};
  for (const auto& c : cases)
  {
    SCOPED_TRACE(c.value);
    EXPECT_EQ(S(CConnectionReport::UtilisationCellText(c.value)), c.cell);
    EXPECT_EQ(S(CConnectionReport::CheckedUtilisation("\\ql rel. = %.3lf", c.value)), c.checked);
  }
  // the format's own decimals decide: 0.4513 at two decimals is 0.46
  EXPECT_EQ(S(CConnectionReport::MarkedUtilisation("\\ql rel. = %.2lf", 0.4513)), "\\ql rel. = 0.46");
  EXPECT_DOUBLE_EQ(CConnectionReport::ShownUtilisation(0.4741, 2), 0.48);
}

// A small negative value that rounds to 0 prints as 0.00, never "-0.00"; one that does not keeps
// its sign.
TEST(ReportMarks, NoNegativeZeroInTheTexts)
{
  EXPECT_EQ(S(CConnectionReport::Fmt("M{\\sub d} = %.2lf kNm", -0.001)), "M{\\sub d} = 0.00 kNm");
  EXPECT_EQ(S(CConnectionReport::Fmt("%.3lf / %.1lf", -0.0004, -0.04)), "0.000 / 0.0");
  EXPECT_EQ(S(CConnectionReport::Fmt("M = %.2lf kNm", -0.006)), "M = -0.01 kNm");
  EXPECT_EQ(S(CConnectionReport::Fmt("LK-0.00 %.2lf", -1.5)), "LK-0.00 -1.50");
}

TEST(ReportMarks, KledTextsAndOutsideTheTable)
{
  const char* texts[] = {"ständig", "lang", "mittel", "kurz", "sehr kurz", "kurz/sehr kurz (Wind)"};
  for (int i = 0; i <= 5; ++i)
    EXPECT_EQ(S(CConnectionReport::KledText(i)), texts[i]);
  EXPECT_EQ(S(CConnectionReport::KledText(-1)), "");
  EXPECT_EQ(S(CConnectionReport::KledText(6)), "");
  EXPECT_EQ(S(CConnectionReport::CrossTensionLine(3.5, 3)), "F{\\sub t, d} = 3.50 kN, KLED = kurz");
  EXPECT_EQ(S(CConnectionReport::CrossTensionLine(1.0, 9)), "F{\\sub t, d} = 1.00 kN, KLED = ");
}

TEST(ReportMarks, CrossTensionLinesOnlyAboveTheThreshold)
{
  TRELM_HANDLE hDoc = TRELM_CreateDoc("marks.vkx");
  const TRELM_HANDLE h = TRELM_GetRootElement(hDoc);
  TRELM_SetDouble(h, "Ft_V0", 0.001);  // not above 0.001: left out
  TRELM_SetDouble(h, "Ft_V1", 2.0);
  TRELM_SetDouble(h, "Ft_V5", 0.25);
  RtfRecorder rec;
  CConnectionReport::WriteCrossTensionLines(h, "Ft_V%i");
  ASSERT_EQ(rec.Lines().size(), 2u);
  EXPECT_EQ(rec.Lines()[0], "7|0|F{\\sub t, d} = 2.00 kN, KLED = lang");
  EXPECT_EQ(rec.Lines()[1], "7|0|F{\\sub t, d} = 0.25 kN, KLED = kurz/sehr kurz (Wind)");
  TRELM_CloseDoc(hDoc);
}

TEST(ReportMarks, QuotientWritesDashesForAZeroDivisor)
{
  // 22 / 0.55 = 40.00; 13 / 0.65 = 20.00
  EXPECT_EQ(S(CConnectionReport::Quotient("\\ql R{\\sub d} = %.2lf kN", 22.0, 0.55)), "\\ql R{\\sub d} = 40.00 kN");
  EXPECT_EQ(S(CConnectionReport::Quotient("\\ql R{\\sub ax,d} = %.2lf kN", 13.0, 0.65)),
            "\\ql R{\\sub ax,d} = 20.00 kN");
  EXPECT_EQ(S(CConnectionReport::Quotient("\\ql R{\\sub d} = %.2lf kN", 22.0, 0.0)), "\\ql R{\\sub d} = -- kN");
  EXPECT_EQ(S(CConnectionReport::Quotient("\\ql f = %.3lf N/mm²", 0.0, 0.0)), "\\ql f = -- N/mm²");
  const double inf = std::numeric_limits<double>::infinity();
  EXPECT_EQ(S(CConnectionReport::Quotient("\\ql e = %.2lf cm", inf, 2.0)), "\\ql e = -- cm");
  EXPECT_EQ(S(CConnectionReport::FiniteValue("%.1lf %%", std::nan(""))), "-- %");
  EXPECT_EQ(S(CConnectionReport::FiniteValue("%.1lf %%", 12.25)), "12.2 %");
}

}  // namespace
