/*
 * Checks that a foreign RTF document's body is moved onto a report's tables. The tests build fresh
 * CRtfTables, pass them with a document to ExtractRtfBody, then look at both the table sizes and
 * the control words in the returned body. Documents come from fixture files or are assembled in
 * the test from the tables' own output. Expected numbers are mostly derived from the tables, so
 * the body is compared with what was really added.
 */
#include "rtf_insert.h"

#include "CRtfTables.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

namespace {

std::string ReadFixture(const char* name)
{
  // Binary mode keeps the line ends as stored; an expected text below contains a bare line feed.
  std::ifstream in(std::string(OSTREL_TESTDATA) + "/" + name, std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::size_t Count(const std::string& text, const std::string& part)
{
  std::size_t n = 0;
  for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
  return n;
}

TEST(RtfInsert, BodyIsMappedOntoTheReportsFontsColoursAndStyles)
{
  CRtfTables tables;
  // Taken before the insert: a new entry goes to the end, so the old count is also the number that
  // the new font or colour must carry in the body.
  const std::size_t fonts = tables.Fonts().size(), colours = tables.Colours().size();
  std::string body, error;
  ASSERT_TRUE(ExtractRtfBody(ReadFixture("inserted.rtf"), tables, body, error)) << error;

  // Arial and red are the report's f0 and cf6; Times New Roman and the dark blue are new.
  ASSERT_EQ(tables.Fonts().size(), fonts + 1);
  EXPECT_EQ(tables.Fonts().back().name, "Times New Roman");
  ASSERT_EQ(tables.Colours().size(), colours + 1);
  EXPECT_EQ(tables.Colours().back().blue, 30);
  const int style = tables.FindStyle("Eigene \\'dcberschrift");
  ASSERT_GE(style, 20);
  const std::string s = std::to_string(style), f = std::to_string(fonts), c = std::to_string(colours);

  EXPECT_NE(body.find("\\pard\\s" + s + "\\f0\\cf6 Eingef\\'fcgter Variablenblock\\par"), std::string::npos) << body;
  EXPECT_NE(body.find("\\pard\\f" + f + "\\cf" + c + " Zweite Zeile {\\b fett}\\par"), std::string::npos) << body;
  // The open last paragraph is ended; header, page header and page numbering are gone.
  EXPECT_NE(body.find("Letzte Zeile ohne Absatzende\n\\par}"), std::string::npos) << body;
  for (const char* gone : {"\\rtf1", "fonttbl", "colortbl", "Fremder Kopf", "pgnstarts", "paperw",
                           "margl", "viewkind", "Msftedit"})
    EXPECT_EQ(body.find(gone), std::string::npos) << gone;
  EXPECT_EQ(Count(body, "{"), Count(body, "}"));
}

TEST(RtfInsert, TheReportsOwnStylesAndFontsAreNotAddedTwice)
{
  CRtfTables tables;
  std::string own;
  tables.AppendTables(own);
  // The header is the tables' own output, so each entry in it has a match and the numbers in the
  // body must come back unchanged.
  const std::string file = "{\\rtf1\\ansi\\deff0" + own +
                           "\\pard\\plain\\s1\\b\\f0\\fs28 Kapitel\\par\\pard\\plain\\f2 s\\par}";
  std::string body, error;
  ASSERT_TRUE(ExtractRtfBody(file, tables, body, error)) << error;
  EXPECT_EQ(tables.Fonts().size(), 4u);
  EXPECT_EQ(tables.Colours().size(), 17u);
  EXPECT_EQ(tables.Styles().size(), CRtfTables().Styles().size());
  EXPECT_NE(body.find("\\s1\\b\\f0\\fs28 Kapitel"), std::string::npos) << body;
  EXPECT_NE(body.find("\\f2 s\\par"), std::string::npos) << body;
}

TEST(RtfInsert, DamagedFilesAreRefusedAndChangeNothing)
{
  for (const char* name : {"not_rtf.rtf", "truncated.rtf"}) {
    CRtfTables tables;
    // Starts non-empty so that the check below proves a refused file clears it.
    std::string body = "x", error;
    EXPECT_FALSE(ExtractRtfBody(ReadFixture(name), tables, body, error)) << name;
    EXPECT_TRUE(body.empty());
    EXPECT_FALSE(error.empty());
    EXPECT_EQ(tables.Fonts().size(), 4u);
  }
}

}  // namespace
