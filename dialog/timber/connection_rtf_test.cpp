// The connection code's report-generator table: a recording table sees every cell of a member
// section and of the report pieces, texts from the document are escaped, and the library comes
// back once the table is taken away.
#include "connection_rtf.h"

#include "CBauteil.h"
#include "CConnectionBase.h"
#include "connection_rtf_test_support.h"
#include "timber_test_support.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Adds nothing to TimberMaterials; it gives these tests their own group name.
class ConnectionRtf : public TimberMaterials
{
};

TEST_F(ConnectionRtf, MemberSectionCellByCell)
{
  // Must exist before the section is written, since its constructor puts the recording table in
  // place.
  RtfRecorder rec;
  CBauteil m;
  m.Mat = "C24";
  m.b.SetValue(6.0);
  m.h.SetValue(12.0);
  m.WinkG.SetValue(30.0);
  m.WriteRtfSection("Sparren:", "NKL 1", TRUE, TRUE, "Neigung");
  // Blank cells are listed too: the whole sequence is compared, so a dropped or swapped cell fails
  // the test.
  const std::vector<std::string> expected = {
      "18|\\ql Sparren:", "18|\\ql b/h = 2 * 6.0/12.0 cm", "18| ", "18| ", "18|\\ql C24",
      "18|\\ql NKL 1",    "18| ",                          "18|\\ql Neigung", "18|\\ql {\\f2a} = 30.0°"};
  EXPECT_EQ(rec.Lines(), expected);
}

TEST_F(ConnectionRtf, BearingStrengthCells)
{
  RtfRecorder rec;
  CBauteil m;
  m.LZS = 5.5;
  m.BZS = 12.25;
  m.WriteRtfBearingStrength(FALSE, TRUE, "Seitenholz");
  // 5.5 and 12.25 appear as "5.50" and "12.25" because the recorder writes values with two
  // decimals; "@1" is the template the code passed, recorded unfilled.
  const std::vector<std::string> expected = {
      "18|\\ql Seitenholz", "18|\\ql Zul. Lochleibung:", "18|\\ql zul{\\f2 s}\\sub l", "18|=",
      "17|@1|5.50",         "18|MN/m²",                  "18| ",                       "18|\\ql Festwert B:",
      "18|\\ql B",          "18|=",                      "17|@1|12.25",                "18| "};
  EXPECT_EQ(rec.Lines(), expected);
}

TEST_F(ConnectionRtf, DocumentTextsAreEscaped)
{
  RtfRecorder rec;
  CBauteil m;
  m.Mat = "NH \\b {C24}";
  m.WriteRtfSection("Balken:", "", FALSE, FALSE, "");
  // The literals double each backslash: the single one in the material name comes back as two, and
  // each brace gets one in front.
  EXPECT_TRUE(rec.Has("18|\\ql NH \\\\b \\{C24\\}"));
  // The trailing character 1 is dropped, not escaped.
  EXPECT_EQ(RtfEscape("a\\b{c}\x01"), CString("a\\\\b\\{c\\}"));
  EXPECT_EQ(RtfEscape(nullptr), CString(""));
  EXPECT_EQ(RtfEscape("Aufhängung"), CString("Aufhängung"));
}

TEST_F(ConnectionRtf, ReportPiecesGoThroughTheTable)
{
  RtfRecorder rec;
  CConnectionBase c;
  c.WriteParagraph(-3, "Lastfall 1");
  // Comparing the whole list also shows that the paragraph caused no other report call.
  EXPECT_EQ(rec.Lines(), std::vector<std::string>{"7|-3|Lastfall 1"});
}

TEST_F(ConnectionRtf, NullRestoresTheLibrary)
{
  {
    // The inner block ends the recorder's life, so its destructor has run before the checks below.
    RtfRecorder rec;
    EXPECT_NE(GetConnectionRtf().pTextCell, &PLOVEN_18);
  }
  EXPECT_EQ(GetConnectionRtf().pTextCell, &PLOVEN_18);
  EXPECT_EQ(GetConnectionRtf().pOpen, &PLOVEN_1);
  EXPECT_EQ(GetConnectionRtf().pCommandLine, &PLOVEN_41);
}

}  // namespace
