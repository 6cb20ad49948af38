// Connection report pieces: the cells written for checks, values, load classes, materials, steel
// and the fastener table header, recorded instead of going to the report generator.
#include "CConnectionBase.h"

#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <cmath>

#include <string>
#include <vector>

namespace {

struct Call
{
  int ordinal;
  std::string text;
  double value;
};

class ReportPieces : public TimberMaterials
{
protected:
  ReportPieces() { CConnectionBase::SetReportSink(&Record, &m_calls); }
  ~ReportPieces() override { CConnectionBase::SetReportSink(nullptr, nullptr); }
  static void Record(int ordinal, const char* text, double value, void* context)
  {
    static_cast<std::vector<Call>*>(context)->push_back({ordinal, text ? text : "", value});
  }
  std::vector<std::string> Texts() const
  {
    std::vector<std::string> out;
    for (const Call& c : m_calls)
      out.push_back(c.text);
    return out;
  }
  std::vector<Call> m_calls;
};

TEST_F(ReportPieces, CheckCells)
{
  CConnectionBase c;
  c.SetNorm(2, 0);
  // Exactly 0.001 above the limit still counts as kept.
  c.FormatCheckCell("Abscheren", "{\\f2 t}", 2, 1.0, "f{\\sub v,d}", 0.999, "MN/m²");
  ASSERT_EQ(m_calls.size(), 10u);
  EXPECT_EQ(m_calls[3].ordinal, 17);
  EXPECT_EQ(m_calls[3].text, "@2");
  EXPECT_EQ(m_calls[3].value, 1.0);
  EXPECT_EQ(m_calls[5].text, "\\qc \\f2 £");
  EXPECT_EQ(m_calls[6].text, "\\ql f{\\sub v,d}");
  m_calls.clear();
  c.FormatCheckCell("Abscheren", "{\\f2 t}", 2, 1.0011, "f{\\sub v,d}", 1.0, "MN/m²");
  ASSERT_EQ(m_calls.size(), 10u);
  EXPECT_EQ(m_calls[5].text, "\\qc \\cf6 >");
  EXPECT_EQ(m_calls[6].text, "\\ql \\cf6 f{\\sub v,d}");
  EXPECT_EQ(m_calls[8].text, "\\cf6 @2");
  EXPECT_EQ(m_calls[9].text, "\\ql \\cf6 MN/m²");
  // the value unmarked there; with bMarkValue coloured as well, met exactly at its limit
  EXPECT_EQ(m_calls[3].text, "@2");
  m_calls.clear();
  c.FormatCheckCell("Abscheren", "{\\f2 t}", 3, 1.0005, "zul", 1.0, "", true);
  ASSERT_EQ(m_calls.size(), 10u);
  EXPECT_EQ(m_calls[3].text, "\\cf6 @3");
  EXPECT_EQ(m_calls[3].value, 1.0005);
  EXPECT_EQ(m_calls[5].text, "\\qc \\cf6 >");
  EXPECT_EQ(m_calls[8].text, "\\cf6 @3");
  m_calls.clear();
  c.FormatCheckCell("Abscheren", "{\\f2 t}", 3, 1.0, "zul", 1.0, "", true);
  ASSERT_EQ(m_calls.size(), 10u);
  EXPECT_EQ(m_calls[3].text, "@3");
  EXPECT_EQ(m_calls[5].text, "\\qc \\f2 £");

  m_calls.clear();
  c.FormatValueCell(0.5, 0.5);
  c.FormatValueCell(0.5004, 0.5);
  // above its limit, shown rounded up: never "0.500" over a limit of 0.500
  EXPECT_EQ(Texts(), (std::vector<std::string>{"\\qc 0.500", "\\qc \\cf6 0.501"}));
  m_calls.clear();
  c.WriteEmptyLines(0);
  c.WriteEmptyParagraphs(-1);
  EXPECT_TRUE(m_calls.empty());
  c.WriteEmptyParagraphs(2);
  ASSERT_EQ(m_calls.size(), 2u);
  EXPECT_EQ(m_calls[0].ordinal, 7);
}

// A utilisation the calculation could not compute (1e9 and above, or no number) prints as a failed
// "--" in the check row and the value cell, never as 1000000000.000.
TEST_F(ReportPieces, AUtilisationNotComputedPrintsAsFailed)
{
  CConnectionBase c;
  c.SetNorm(2, 0);
  for (const double v : {1e9, std::nan("")})
  {
    m_calls.clear();
    c.FormatCheckCell("Ausnutzung", "rel.", 3, v, "", 1.0, "", true);
    ASSERT_EQ(m_calls.size(), 10u);
    EXPECT_EQ(m_calls[3].text, "\\qc \\cf6 --");
    EXPECT_EQ(m_calls[5].text, "\\qc \\cf6 >");
    m_calls.clear();
    c.FormatValueCell(v, 1.0);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"\\qc \\cf6 --"}));
  }
}

TEST_F(ReportPieces, LoadClassesAndDesignCode)
{
  CConnectionBase c;
  c.SetNorm(0, 0);
  c.WriteLoadClassLine(0);
  c.WriteLoadClassLine(12);
  c.SetNorm(1, 0);
  c.WriteLoadClassLine(12);
  c.WriteLoadClassLine(5);
  c.SetNorm(3, 0);
  c.WriteLoadClassLine(0);
  c.WriteLoadClassLine(1);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"\\qc H", "\\qc HZM", "\\ql kurz", "\\ql kurz/sehr kurz (Wind)",
                                               "\\ql normal", "\\ql stoßartig"}));
  m_calls.clear();
  c.SetNorm(2, 1);
  c.WriteDesignCodeLine(FALSE);
  c.SetNorm(1, 0);
  c.m_nVerfahren = 2;
  c.WriteDesignCodeLine(TRUE);
  EXPECT_EQ(Texts(), (std::vector<std::string>{"\\ql Bemessungsvorschrift:",
                                               "\\ql DIN EN 1995-1-1  Nationaler Anhang: NA (DE)",
                                               "\\ql Bemessungsvorschrift:", "\\ql DIN 1052 (Vereinfachtes Verf.)"}));
}

TEST_F(ReportPieces, MaterialAndSteelBlocks)
{
  CConnectionBase c;
  // SIA 265: characteristic strengths divided by 1.5 (C24: 24 / 1.5 = 16.0).
  c.SetNorm(3, 0);
  c.WriteMaterialBlock("C24");
  const std::vector<std::string> t = Texts();
  ASSERT_GE(t.size(), 20u);
  EXPECT_EQ(t[0], "\\ql C24");
  EXPECT_EQ(t[1], "\\ql EModul");
  EXPECT_EQ(t[4], "11000");
  EXPECT_EQ(t[14], "\\ql f\\sub m,d");
  EXPECT_EQ(t[16], "16.0");

  // Under DIN 1052 three rows of the table's six cells, then an empty row.
  m_calls.clear();
  c.SetNorm(1, 0);
  c.WriteSteelPropertyBlock("S235");
  ASSERT_EQ(m_calls.size(), 24u);
  EXPECT_EQ(m_calls[0].text, "\\ql S235");
  EXPECT_EQ(m_calls[4].value, 210000.0);
  EXPECT_EQ(m_calls[6].text, "");
  EXPECT_EQ(m_calls[7].text, "\\ql Schubmodul");
  EXPECT_EQ(m_calls[16].value, 240.0);   // f_y,k of S235 after DIN 18800-1
  for (size_t i = 18; i < 24; ++i)
    EXPECT_EQ(m_calls[i].text, "") << i;
}

TEST_F(ReportPieces, FastenerTableHeader)
{
  CConnectionBase c;
  c.SetNorm(2, 0);
  c.WriteFastenerCountLines(TRUE, 9, "H1");
  ASSERT_EQ(m_calls.front().ordinal, 11);
  EXPECT_EQ(m_calls.front().value, 9.0);
  EXPECT_EQ(m_calls[1].ordinal, 12);
  EXPECT_EQ(m_calls[1].value, 1.0);
  EXPECT_EQ(m_calls.back().ordinal, 12);
  EXPECT_EQ(m_calls.back().value, 0.0);
  size_t cells = 0;
  for (const Call& k : m_calls)
    cells += k.ordinal == 18 ? 1 : 0;
  EXPECT_EQ(cells, 18u);   // two rows of nine
  EXPECT_EQ(m_calls[4].text, "\\qc R{\\sub d}");
}

}  // namespace
