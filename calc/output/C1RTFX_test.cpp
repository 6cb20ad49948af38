/*
 * Drives the report writer through whole lines: load a block, format a line with values, write it,
 * then compare the calls that reached the report generator. The fixture replaces the generator
 * with a recorder whose entries read "number|arguments", so order, cell texts and widths are
 * checked together. One-off settings for a row, such as a footnote or a replaced cell, are made
 * before the line is written and must be gone with the next. Opening and closing, the stops by
 * exception and the annotations are covered as well. The last two tests use the real generator and
 * look at files on disk.
 */
#include "C1RTFX.h"

#include "C1Exception.h"
#include "C1RTFX_test_support.h"

#include <winapi_layer.h>

#include <cmath>

using namespace rtfx_test;

namespace
{
// Turns the exception into "text|place|code" so that one comparison covers all three. Other
// exception types are not caught and fail the test.
std::string Thrown(auto f)
{
  try {
    f();
  } catch (const C1Exception& e) {
    return std::string(e.m_sText) + "|" + std::string(e.m_sPlace) + "|" +
           std::to_string(e.m_iCode);
  }
  return "no exception";
}

// Builds the writer after recording is switched on and destroys it before the base fixture is torn
// down, since its destructor may still close an open report.
class C1RTFXTest : public RtfxFixture
{
protected:
  void SetUp() override
  {
    RtfxFixture::SetUp();
    MakeRun();
    UseRecording();
    m_rtf = std::make_unique<C1RTFX>(m_ostrel.get());
  }
  void TearDown() override
  {
    m_rtf.reset();
    RtfxFixture::TearDown();
  }
  // The calls after the first `from`.
  std::vector<std::string> CallsFrom(size_t from) const
  {
    // A table row starts with two calls, for its columns and its style, so CallsFrom(2) leaves the
    // cells of the first row. There must be at least `from` calls.
    return std::vector<std::string>(Calls().begin() + static_cast<long>(from), Calls().end());
  }

  // The document's "input\\annotations" element, new.
  int AddAnnotations() const
  {
    return TRELM_AddChildElement(TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "input"), "annotations");
  }

  std::unique_ptr<C1RTFX> m_rtf;
};

// 22 columns of 5 mm: enough for the footnote and cell tests on row 7, column 8.
const char kEightColumns[] = "a|b|c|d|e|f|g|h             #Z7  #V11 000  5  5  5  5  5  5  5  5";
}  // namespace

TEST_F(C1RTFXTest, NullContextIsAnInternalError)
{
  // The context is checked in the constructor, so no writer exists after this exception.
  EXPECT_EQ(Thrown([] { C1RTFX r(nullptr); }), "C1RTFX::ctor, pOstrel=null|debug|-1");
}

// String 22 has the widths -50, -15, 25 and 70 in millimetres: the generator gets them as 5.0,
// 1.5, 2.5 and 7.0, and the sign is used up for the "\ql" in front of the first two cells.
TEST_F(C1RTFXTest, TableRowLaysOutTheWidthsInCentimetresAndAlignsLeftColumns)
{
  m_rtf->Liesformat(21, 30);
  m_rtf->FormatZeile(2, {"Sparren links", 30.0});
  EXPECT_TRUE(m_rtf->WriteZeile(1));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"11|4|5.0,1.5,2.5,7.0", "12|1",
                                               "18|\\ql Sparren links", "18|\\ql  \\f2 a \\f1=",
                                               "18|30.0 Grad", "18|"}));
  // Writing consumes the line, so a second WriteZeile without FormatZeile would find it empty.
  EXPECT_TRUE(m_rtf->m_sZeile.IsEmpty());

  // a width of -5 is not left-aligned, -6 is
  Calls().clear();
  // The widths "- 5", " -6" and " 10" lie on both sides of the limit for left alignment, and the
  // first also has its sign apart from the digit.
  m_rtf->LiesformatText(1, {"x|y|z    #Z1  #V11 000- 5 -6 10"});
  m_rtf->FormatZeile(1);
  m_rtf->WriteZeile(1);
  EXPECT_EQ(Calls(),
            (std::vector<std::string>{"11|3|0.5,0.6,1.0", "12|0", "18|x", "18|\\ql  y", "18|z"}));
}

// Style 0 puts "\b0" in front of a paragraph, style 2 does not, as the heading of block 21 shows.
// Braces group text in RTF, so those in values arrive as parentheses, in paragraphs and in cells
// alike.
TEST_F(C1RTFXTest, ParagraphsOfStyleZeroTurnBoldOffAndBracesBecomeParentheses)
{
  m_rtf->Liesformat(1701, 38);
  m_rtf->FormatZeile(2, {30.0});
  m_rtf->WriteZeile(1);
  m_rtf->Liesformat(21, 30);
  m_rtf->FormatZeile(1);
  m_rtf->WriteZeile(1);
  m_rtf->LiesformatText(1, {"Text @A        #Z1  #V 1 000", "@A|@A       #Z2  #V11 000 20 20"});
  m_rtf->FormatZeile(1, {"{a}"});
  m_rtf->WriteZeile(1);
  m_rtf->FormatZeile(2, {"{b", "c}"});
  m_rtf->WriteZeile(1);
  EXPECT_EQ(Calls(), (std::vector<std::string>{"7|0|\\b0 Branddauer:  30.0 min", "7|2|Abmessungen",
                                               "7|0|\\b0 Text (a)", "11|2|2.0,2.0", "12|0",
                                               "18|(b", "18|c)"}));
}

// A document's text in a line is shown as it stands: no control word, no cell split, no row
// redirected; the report's own cell alignment in front of a value stays.
TEST_F(C1RTFXTest, TextValuesOfALineShowAsTheyStand)
{
  m_rtf->LiesformatText(1, {"@A|@A|@A       #Z1  #V11 000 20 20 20"});
  // Each value carries something the writer would otherwise act on: control words, a separator, a
  // row mark and braces. Backslashes are doubled, '|' becomes a broken bar, "#Z9" is split by a
  // blank so that it does not redirect the row, and the leading "\qc" of the third value is kept
  // as alignment.
  m_rtf->FormatZeile(1, {"Lager \\bin 999999 A", "\\b\\fs400 x|y#Z9{z}", "\\qc - "});
  EXPECT_TRUE(m_rtf->WriteZeile(1));
  EXPECT_EQ(CallsFrom(2), (std::vector<std::string>{"18|Lager \\\\bin 999999 A",
                                                    "18|\\\\b\\\\fs400 x\xc2\xa6y# Z9(z)",
                                                    "18|\\qc -"}));
}

// A value that is no number stops the run with its message instead of printing "nan" or "inf".
TEST_F(C1RTFXTest, AResultThatIsNoNumberStopsTheRun)
{
  m_rtf->Liesformat(21, 30);
  // The message gives the first id of the block and the line number, which leads back to string
  // 22. FormatZeile throws before anything is written, so no half row reaches the report.
  for (const double v : {std::nan(""), HUGE_VAL, -HUGE_VAL})
    EXPECT_EQ(Thrown([&] { m_rtf->FormatZeile(2, {"Sparren links", v}); }),
              "Ergebnis ist keine Zahl (Berichtsblock 21, Zeile 2)||1");
  EXPECT_TRUE(Calls().empty());
}

// Seven columns meet six texts: the first five fill in order, the last text goes to the last
// column, and the gap falls in front of it.
TEST_F(C1RTFXTest, MissingSeparatorsLeaveMiddleCellsEmptyAndTheLastTakesTheLastText)
{
  m_rtf->LiesformatText(1, {"1|2|3|4|5|6        #Z1  #V11 000 10 10 10 10 10 10 10"});
  m_rtf->FormatZeile(1);
  EXPECT_TRUE(m_rtf->WriteZeile(1));
  EXPECT_EQ(CallsFrom(2), (std::vector<std::string>{"18|1", "18|2", "18|3", "18|4", "18|5", "18|",
                                                    "18|6"}));
}

// The refusal comes after the row was started, so the two opening calls are recorded but no cell.
// Unlike a written line, the refused one stays in m_sZeile.
TEST_F(C1RTFXTest, ALineWithoutSeparatorOnAMultiColumnRowIsRefused)
{
  MessageBoxRecorder boxes;
  m_rtf->LiesformatText(5, {"", "nur ein Text        #Z2  #V11 000 20 20 20"});
  m_rtf->FormatZeile(2);
  EXPECT_FALSE(m_rtf->WriteZeile(1));
  EXPECT_EQ(boxes.Texts(), (std::vector<std::string>{
                               "Liesformat: iAnf=5, iZeile=2 : zuwenig Tabellenspaltenlängen "
                               "definiert"}));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"11|3|2.0,2.0,2.0", "12|0"}));
  EXPECT_FALSE(m_rtf->m_sZeile.IsEmpty());
}

TEST_F(C1RTFXTest, LinesOutsideTheBlockAreDroppedAndEmptyLinesWriteNothing)
{
  m_rtf->Liesformat(21, 3);
  // The block has three rows, so row 4 is unknown. The line is dropped without a call, yet
  // WriteZeile returns true and empties it; false is returned for the blank lines below.
  m_rtf->m_sZeile = "Text      #Z4  #V 1 000";
  EXPECT_TRUE(m_rtf->WriteZeile(1));
  EXPECT_TRUE(m_rtf->m_sZeile.IsEmpty());
  for (const char* line : {"", " ", "   "}) {
    m_rtf->m_sZeile = line;
    EXPECT_FALSE(m_rtf->WriteZeile(1)) << '"' << line << '"';
  }
  // kind 2 (sub-headings) writes nothing
  m_rtf->LiesformatText(1, {"Einzellasten        #Z1  #V 2 003"});
  m_rtf->FormatZeile(1);
  EXPECT_TRUE(m_rtf->WriteZeile(1));
  EXPECT_TRUE(Calls().empty());
}

TEST_F(C1RTFXTest, AFootnoteGoesWithTheNextLineOfItsRowOnly)
{
  // Six empty templates put the real one into slot 7. Blank footnotes, a column past the eighth
  // and a row without columns are refused.
  m_rtf->LiesformatText(1, {"", "", "", "", "", "", kEightColumns});
  EXPECT_FALSE(m_rtf->SetFussnote(7, 8, ""));
  EXPECT_FALSE(m_rtf->SetFussnote(7, 8, " "));
  EXPECT_FALSE(m_rtf->SetFussnote(7, 9, "F"));
  EXPECT_FALSE(m_rtf->SetFussnote(6, 1, "F"));
  EXPECT_TRUE(m_rtf->SetFussnote(7, 8, "F"));
  // Each line makes ten calls, two to start the row and eight for cells, so entries 9 and 19 are
  // the eighth cell of the first and second line. The note must be in the first and gone from the
  // second.
  for (int i = 0; i < 2; ++i) {
    m_rtf->FormatZeile(7);
    m_rtf->WriteZeile(1);
  }
  ASSERT_EQ(Calls().size(), 20u);
  EXPECT_EQ(Calls()[9], "18|h{\\ftnbj\\cs16\\super\\chftn{\\footnote{\\cs16\\super\\chftn}\\fs20 F}}");
  EXPECT_EQ(Calls()[19], "18|h");
}

// Both the replaced cell and the bold setting last for one line of the row. Columns count from 1
// here: column 1 is "a" at entry 2, column 8 is "h" at entry 9, and ten entries later both show
// their template text again.
TEST_F(C1RTFXTest, SetZelleReplacesOneCellOfTheNextLineOfItsRow)
{
  m_rtf->LiesformatText(1, {"", "", "", "", "", "", kEightColumns});
  EXPECT_FALSE(m_rtf->SetZelle(7, 9, "x"));
  EXPECT_TRUE(m_rtf->SetZelle(7, 8, "neu"));
  EXPECT_TRUE(m_rtf->SetFett(7, 1, 1));
  for (int i = 0; i < 2; ++i) {
    m_rtf->FormatZeile(7);
    m_rtf->WriteZeile(1);
  }
  EXPECT_EQ(Calls()[2], "18|\\b a");
  EXPECT_EQ(Calls()[9], "18|neu");
  EXPECT_EQ(Calls()[12], "18|a");
  EXPECT_EQ(Calls()[19], "18|h");
}

TEST_F(C1RTFXTest, ColumnsThatAreNotPrintedAreLeftOut)
{
  m_rtf->LiesformatText(1, {"a|b|c      #Z1  #V11 000 10 20 30"});
  // Columns count from 0 in this call, unlike in SetZelle, SetFett and SetFussnote: 1 drops "b"
  // and its width of 20. The remaining widths close up, and the cell's text is skipped with it
  // instead of moving into the next column.
  m_rtf->SetSpalteDrucken(1, false);
  m_rtf->FormatZeile(1);
  m_rtf->WriteZeile(1);
  m_rtf->WriteLeerZellen(2);
  m_rtf->EndTabelle();
  EXPECT_EQ(Calls(), (std::vector<std::string>{"11|2|1.0,3.0", "12|0", "18|a", "18|c", "18| ",
                                               "13", "18| ", "13", "14"}));
}

// The stored block goes through a temporary file that the generator is told to insert and that is
// gone once rtf_open returns. The recorder therefore keeps the file's content at the time of the
// call, and the test compares that.
TEST_F(C1RTFXTest, OpenPassesTheHeaderBlockAndInsertsTheVardefBlock)
{
  const int root = TRELM_GetRootElement(m_doc);
  const std::string vardef = "{\\rtf1 Variablen}";
  TRELM_SetBinData(TRELM_AddChildElement(root, "rtfFiles"), "vardef",
                   static_cast<int>(vardef.size()), vardef.data(), 1);
  EXPECT_TRUE(m_rtf->rtf_open(3, "Pos. 12"));
  ASSERT_EQ(Calls().size(), 2u);
  EXPECT_EQ(Calls()[0],
            "1||0|1|3|Name=Velk-DACH|Version=V 1.0|Titel= Dachkonstruktionen|@T=Pos. 12|");
  EXPECT_EQ(Calls()[1].rfind("35||10|0|", 0), 0u) << Calls()[1];
  EXPECT_EQ(Rec().insertedContent, vardef);
  // What follows the fixed front part of the call is the path of the temporary file. It must not
  // be the bare name, which would land in the working directory.
  const std::string inserted = Calls()[1].substr(std::string("35||10|0|").size());
  EXPECT_NE(inserted, "vardef.temp.rtf");
  EXPECT_FALSE(fs::exists(inserted));
  EXPECT_FALSE(fs::exists("vardef.temp.rtf"));
  EXPECT_EQ(m_rtf->GetOpenLevel(), 1);

  // A second open is refused without a call, and a second Close returns false, so the generator
  // sees one closing call, even after the destructor has run.
  EXPECT_FALSE(m_rtf->rtf_open(3, ""));  // already open
  EXPECT_EQ(Calls().size(), 2u);
  EXPECT_TRUE(m_rtf->Close(0));
  EXPECT_FALSE(m_rtf->Close(0));
  m_rtf.reset();  // closed already: the destructor calls nothing
  EXPECT_EQ(Calls().back(), "2|0");
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "2|0"), 1);
}

// Closing without an open report returns false and makes no call. After a successful open, the
// destructor makes the closing call that was left out.
TEST_F(C1RTFXTest, TheDestructorClosesAReportLeftOpenOnce)
{
  EXPECT_FALSE(m_rtf->Close(0));
  EXPECT_TRUE(Calls().empty());
  ASSERT_TRUE(m_rtf->rtf_open(1, ""));
  EXPECT_EQ(Calls().size(), 1u);  // no vardef block, no insertion
  m_rtf.reset();
  EXPECT_EQ(std::count(Calls().begin(), Calls().end(), "2|0"), 1);
}

// A failed close still resets the open level; the failure shows in the return value alone.
TEST_F(C1RTFXTest, CloseReportsAFileThatWasNotWritten)
{
  ASSERT_TRUE(m_rtf->rtf_open(1, ""));
  Rec().closeResult = 0;
  EXPECT_FALSE(m_rtf->Close(0));
  EXPECT_EQ(m_rtf->GetOpenLevel(), 0);
}

TEST_F(C1RTFXTest, NamesAndTitlesThatAreTooLongStopTheRun)
{
  const int root = TRELM_GetRootElement(m_doc);
  TRELM_SetString(root, "progname", std::string(32, 'N').c_str());
  EXPECT_EQ(Thrown([&] { m_rtf->rtf_open(1, ""); }), "rtf_open: Name zu lang (max=31)||1");
  // Trailing blanks do not count: 31 letters and three blanks pass the name check, and the message
  // that follows is the one about the module. The checks run in the order name, module, title.
  TRELM_SetString(root, "progname", (std::string(31, 'N') + "   ").c_str());
  TRELM_SetString(root, "modulename", std::string(32, 'M').c_str());
  EXPECT_EQ(Thrown([&] { m_rtf->rtf_open(1, ""); }), "rtf_open: Modul zu lang (max=31)||1");
  TRELM_SetString(root, "modulename", "H1");
  TRELM_SetString(TRELM_FindFirstChild(root, "info"), "progDesc", std::string(64, 'T').c_str());
  EXPECT_EQ(Thrown([&] { m_rtf->rtf_open(1, ""); }), "rtf_open: Titel zu lang (max=63)||1");
  // 63 characters, umlauts among them, are allowed
  TRELM_SetString(TRELM_FindFirstChild(root, "info"), "progDesc",
                  ("Ä" + std::string(61, 'T') + "ü").c_str());
  EXPECT_TRUE(m_rtf->rtf_open(1, ""));
  EXPECT_EQ(m_rtf->GetOpenLevel(), 1);
  // The three stopped attempts left no call behind, so the one recorded is the successful open.
  ASSERT_EQ(Calls().size(), 1u);
  EXPECT_EQ(Calls()[0].rfind("1||0|1|1|Name=Velk-" + std::string(31, 'N') + "|", 0), 0u);
}

TEST_F(C1RTFXTest, AnnotationsAreWrittenWithTheirBlankParagraphs)
{
  const int ann = AddAnnotations();
  TRELM_SetString(ann, "syst", "Sparren nach Bestand");
  TRELM_SetString(ann, "quer", "");
  // An empty annotation and a missing one are treated alike: false, and no blank paragraphs
  // either.
  EXPECT_FALSE(m_rtf->WriteAnmerkung("quer", 1, 1));
  EXPECT_FALSE(m_rtf->WriteAnmerkung("last", 1, 1));
  EXPECT_TRUE(Calls().empty());
  // The two numbers are the blank paragraphs before and after the text, here one and two.
  EXPECT_TRUE(m_rtf->WriteAnmerkung("syst", 1, 2));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"7|0| ", "7|5|Sparren nach Bestand", "7|0| ",
                                               "7|0| "}));
}

// An annotation is the rich-edit control's RTF; one that could break the report is shown as text.
TEST_F(C1RTFXTest, AnAnnotationThatCouldBreakTheReportIsWrittenAsText)
{
  const int ann = AddAnnotations();
  // Balanced groups with ordinary control words pass unchanged and keep their formatting. The
  // second text begins by closing a group it never opened and ends in an unclosed "\bin", so its
  // braces and backslashes are escaped.
  TRELM_SetString(ann, "syst", "{\\b Bestand} gepr\\'fcft");
  TRELM_SetString(ann, "quer", "}{\\rtf1 x}{\\bin 9");
  EXPECT_TRUE(m_rtf->WriteAnmerkung("syst", 0, 0));
  EXPECT_TRUE(m_rtf->WriteAnmerkung("quer", 0, 0));
  EXPECT_EQ(Calls(), (std::vector<std::string>{"7|5|{\\b Bestand} gepr\\'fcft",
                                               "7|5|\\}\\{\\\\rtf1 x\\}\\{\\\\bin 9"}));
}

TEST_F(C1RTFXTest, GetZeileCopiesTheSlotWithoutLeadingBlanks)
{
  m_rtf->Liesformat(231, 3);
  // 18 bytes remain beside the terminator, but the 18th would be the first half of "ä", so the
  // copy stops at 17.
  char buffer[19];
  m_rtf->GetZeile(1, buffer, sizeof buffer);
  EXPECT_STREQ(buffer, "Querschnittsverst");  // "ä" is not cut in half
  char big[128];
  // The block has three lines; a slot beyond them is empty and gives just the line end.
  m_rtf->GetZeile(40, big, sizeof big);
  EXPECT_STREQ(big, "\n");
}

// The real generator: the report folder does not exist, so the file cannot be opened.
class C1RTFXFileTest : public RtfxFixture
{
};

TEST_F(C1RTFXFileTest, AReportThatCannotBeOpenedStopsTheRunWithTheLockedFileMessage)
{
  // Recording is not switched on here, so the open really fails on the missing folder. The user
  // sees the message in a box and the run stops with the same text, while the open level stays 0.
  MakeRun("DACH", "H1", "fehlt");
  C1RTFX rtf(m_ostrel.get());
  MessageBoxRecorder boxes;
  const std::string report = (m_dir / "fehlt" / "Dach 1.rtf").string();
  const std::string text = "Die zu öffnende rtf-Ausgabdatei " + report +
                           " ist bereits geöffnet, bitte schließen Sie diese Datei, bevor Sie "
                           "fortfahren.";
  EXPECT_EQ(Thrown([&] { rtf.rtf_open(1, ""); }), text + "||1");
  EXPECT_EQ(boxes.Texts(), std::vector<std::string>{text});
  EXPECT_EQ(rtf.GetOpenLevel(), 0);
}

// Runs a small report in the order a module would: open, annotation, heading, two tables, close.
// It needs the real generator, because the checks read the finished file.
TEST_F(C1RTFXFileTest, SampleReport)
{
  C1Ostrel& ostrel = MakeRun();
  const int root = TRELM_GetRootElement(m_doc);
  const std::string vardef =
      "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}\\pard\\b Variablen\\b0\\par\\pard a = 2,50 m\\par}";
  TRELM_SetBinData(TRELM_AddChildElement(root, "rtfFiles"), "vardef",
                   static_cast<int>(vardef.size()), vardef.data(), 1);
  TRELM_SetString(TRELM_AddChildElement(TRELM_AddChildElement(root, "input"), "annotations"),
                  "syst", "Bestandsdach, Sparren nach Aufmaß.");
  {
    // The writer lives in its own block, so it is closed and destroyed before the file is read.
    C1RTFX rtf(&ostrel);
    ASSERT_TRUE(rtf.rtf_open(1, "Beispiel"));
    rtf.WriteAnmerkung("syst", 1, 1);
    rtf.Liesformat(21, 30);
    rtf.FormatZeile(1);
    rtf.WriteZeile(1);
    rtf.FormatZeile(2, {"Sparren links", 35.0});
    rtf.WriteZeile(1);
    // Ends the first table before a row with other columns begins.
    rtf.EndTabelle();
    rtf.FormatZeile(3);
    rtf.WriteZeile(1);
    // Set before the line is written, as it goes with the next line of row 4. That row takes its
    // twelve columns from row 3, so column 10 exists.
    rtf.SetFussnote(4, 10, "Auflager am Fußpunkt");
    // The values must match the conversions in type and order, doubles for the lengths and texts
    // for the rest; one of the wrong type would leave its conversion standing in the report as
    // text.
    rtf.FormatZeile(4, {0.5, 0.29, 0.58, " ", " ", " "});
    rtf.WriteZeile(1);
    rtf.EndTabelle();
    EXPECT_TRUE(rtf.Close(0));
  }
  const fs::path report = m_dir / "Projekt A" / "Dach 1.rtf";
  ASSERT_TRUE(fs::exists(report));
  std::ifstream in(report, std::ios::binary);
  std::stringstream ss;
  ss << in.rdbuf();
  const std::string rtfText = ss.str();
  EXPECT_NE(rtfText.find("Abmessungen"), std::string::npos);
  EXPECT_NE(rtfText.find("Variablen"), std::string::npos);
  EXPECT_NE(rtfText.find("\\footnote"), std::string::npos);
  // The value 0.29 must appear with a decimal point at two places, which shows that it passed
  // through its "%6.2lf" conversion.
  EXPECT_NE(rtfText.find("0.29"), std::string::npos);
  const fs::path sample = fs::path(OSTREL_BUILD_ROOT) / "tests" / "output" / "rtfx_sample.rtf";
  fs::create_directories(sample.parent_path());
  // A copy stays in the build tree for viewing and replaces the one from the previous run.
  fs::copy_file(report, sample, fs::copy_options::overwrite_existing);
}
