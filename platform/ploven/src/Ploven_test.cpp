#include "ploven.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

std::string ReadFile(const fs::path& p)
{
  std::ifstream in(p, std::ios::binary);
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

// What an RTF reader needs first: one group from the first to the last byte, braces balanced
// (escaped ones not counted), the \rtf1 header once.
::testing::AssertionResult IsStructurallySoundRtf(const std::string& rtf)
{
  if (rtf.rfind("{\\rtf1", 0) != 0) return ::testing::AssertionFailure() << "no \\rtf1 header";
  if (Count(rtf, "\\rtf1") != 1) return ::testing::AssertionFailure() << "\\rtf1 more than once";
  int depth = 0;
  for (std::size_t i = 0; i < rtf.size(); ++i) {
    const char c = rtf[i];
    if (c == '\\') { ++i; continue; }
    if (c == '{') ++depth;
    if (c == '}' && --depth < 0) return ::testing::AssertionFailure() << "stray } at " << i;
    if (depth == 0 && c == '}' && rtf.find_first_not_of("\r\n", i + 1) != std::string::npos)
      return ::testing::AssertionFailure() << "text after the document group at " << i;
    if (static_cast<unsigned char>(c) >= 0x80) return ::testing::AssertionFailure() << "8-bit byte at " << i;
  }
  if (depth != 0) return ::testing::AssertionFailure() << depth << " groups left open";
  return ::testing::AssertionSuccess();
}

// An enhanced metafile drawn with libEMF: a 5 cm × 2.5 cm frame with a rectangle and a line.
void WriteEmf(const fs::path& path)
{
  const RECT frame{0, 0, 5000, 2500};  // 0.01 mm
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, "ploven test\0\0");
  ASSERT_NE(dc, static_cast<HDC>(0));
  Rectangle(dc, 10, 10, 150, 80);
  MoveToEx(dc, 0, 0, nullptr);
  LineTo(dc, 180, 90);
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  DeleteEnhMetaFile(h);
}

// A 6 cm × 3 cm metafile holding one text, so that the page a picture prints on can be read
// from the laid-out text.
void WriteEmfWithText(const fs::path& path, const std::string& text)
{
  const RECT frame{0, 0, 6000, 3000};  // 0.01 mm
  HDC dc = CreateEnhMetaFileA(0, path.c_str(), &frame, "ploven test\0\0");
  ASSERT_NE(dc, static_cast<HDC>(0));
  Rectangle(dc, 10, 10, 200, 100);
  TextOutA(dc, 30, 40, text.c_str(), static_cast<int>(text.size()));
  HENHMETAFILE h = CloseEnhMetaFile(dc);
  DeleteEnhMetaFile(h);
}

std::string Hex(const std::string& bytes)
{
  static const char* hex = "0123456789abcdef";
  std::string out;
  for (unsigned char c : bytes) {
    out += hex[c >> 4];
    out += hex[c & 0xF];
  }
  return out;
}

std::string WithoutLineEnds(std::string s)
{
  s.erase(std::remove(s.begin(), s.end(), '\n'), s.end());
  return s;
}

class PlovenTest : public ::testing::Test {
protected:
  void SetUp() override
  {
    m_dir = fs::temp_directory_path() / ("ploven_test_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::create_directories(m_dir);
    m_settings = (m_dir / "settings" / "ploven.ini").string();
    ::setenv("PLOVEN_SETTINGS", m_settings.c_str(), 1);
    PLOVEN_22();
  }
  void TearDown() override
  {
    while (PLOVEN_2(0)) {
    }
    PLOVEN_22();
    ::unsetenv("PLOVEN_SETTINGS");
    fs::remove_all(m_dir);
  }
  std::string Query(const char* key, const char* preset = "", int size = 256)
  {
    char buffer[1024];
    std::snprintf(buffer, sizeof buffer, "%s", preset);
    m_lastResult = PLOVEN_23(key, buffer, size);
    return buffer;
  }

  fs::path m_dir;
  std::string m_settings;
  int m_lastResult = 0;
};

TEST_F(PlovenTest, ReportWithParagraphsTableNumberCellMetafileAndInsertedFileIsSoundRtf)
{
  const fs::path report = m_dir / "Pos 1.rtf";
  const fs::path emf = m_dir / "plt1.emf";
  WriteEmf(emf);
  const fs::path inserted = m_dir / "vardef.temp.rtf";
  fs::copy_file(fs::path(OSTREL_TESTDATA) / "inserted.rtf", inserted);

  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 0, 1, "Name=Velk-DOZA\0Version=V 1.00\0Titel= Dach\0@T=Pos. 1\0"), 1);
  EXPECT_EQ(PLOVEN_35(inserted.c_str(), "", 10, 0), 1);
  EXPECT_EQ(PLOVEN_7(-2, "Abmessungen"), 1);
  EXPECT_EQ(PLOVEN_7(0, "\\b0 Sparren links"), 1);
  const double widths[] = {6.0, 10.0};
  EXPECT_EQ(PLOVEN_11(2, widths), 1);
  EXPECT_EQ(PLOVEN_12(0), 1);
  EXPECT_EQ(PLOVEN_18("\\ql Länge"), 1);
  EXPECT_EQ(PLOVEN_17("@2", 3.14159), 1);
  EXPECT_EQ(PLOVEN_14(), 1);
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 0.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_3("{\\page}"), 1);
  EXPECT_EQ(PLOVEN_2(0), 1);

  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f1\\fswiss\\fcharset0 Arial;}"
                     "{\\f2\\ftech\\fcharset2 Symbol;}{\\f3\\fmodern\\fcharset0 Courier New;}"), std::string::npos);
  EXPECT_NE(rtf.find("{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
                     "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;"), std::string::npos);
  // 6 cm and 16 cm from the left margin: 6 × 1440 / 2.54 = 3401.6, 16 × 1440 / 2.54 = 9070.9 twips.
  EXPECT_NE(rtf.find("\\cellx3402\\cellx9071"), std::string::npos);
  EXPECT_NE(rtf.find("\\ql\\f0\\fs20 \\ql L\\'e4nge\\cell"), std::string::npos);
  EXPECT_NE(rtf.find("\\qr\\f0\\fs20 3.14\\cell\n\\row"), std::string::npos);
  // The picture: the metafile's own bytes, its frame (5000 × 2500 in 0.01 mm) at its own size.
  EXPECT_NE(rtf.find("{\\pict\\emfblip\\picw5000\\pich2500\\picwgoal2835\\pichgoal1417\n"), std::string::npos);
  EXPECT_NE(WithoutLineEnds(rtf).find(Hex(ReadFile(emf))), std::string::npos);
  // The inserted file's text once, its own header gone.
  EXPECT_EQ(Count(rtf, "Eingef\\'fcgter Variablenblock"), 1u);
  EXPECT_EQ(Count(rtf, "Fremder Kopf"), 0u);
  EXPECT_EQ(Count(rtf, "Msftedit"), 0u);
  EXPECT_NE(rtf.find("{\\page}"), std::string::npos);
  EXPECT_LT(rtf.find("Variablenblock"), rtf.find("Abmessungen"));
  for (const auto& e : fs::directory_iterator(report.parent_path()))   // no temporary file left
    EXPECT_EQ(e.path().filename().string().find(".tmp"), std::string::npos) << e.path();
}

TEST_F(PlovenTest, HeaderBlockEntriesGoIntoThePageHeaderWithNumbersFromTheFirstPage)
{
  ASSERT_EQ(PLOVEN_23("sets/Customer0", const_cast<char*>("Ingenieurbüro Nord"), 0), 1);
  const fs::path report = m_dir / "h.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 0, 3,
                     "Name=Velk-Tirsk/H1\0Titel=Aufhängung\0Version=  2.5\0@T=Pos. 12 Pfette\0"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  const auto header = rtf.find("{\\header");
  ASSERT_NE(header, std::string::npos);
  const std::string h = rtf.substr(header, rtf.find("\n}\n", header) - header);
  for (const char* part : {"Ingenieurb\\'fcro Nord", "Velk-Tirsk/H1\\tab Aufh\\'e4ngung\\tab 2.5\\par",
                           "Pos. 12 Pfette\\tab Seite {\\field{\\*\\fldinst PAGE }{\\fldrslt 3}}"})
    EXPECT_NE(h.find(part), std::string::npos) << part << "\n" << h;
  EXPECT_NE(rtf.find("\\pgnrestart\\pgnstarts3"), std::string::npos);
  EXPECT_NE(rtf.find("{\\info{\\title Aufh\\'e4ngung}}"), std::string::npos);

  // Options: "nologo" drops the customer lines, "nohead" the page header.
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, "nologo\0Name=Velk-Pelagon\0"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string nologo = ReadFile(report);
  EXPECT_NE(nologo.find("Velk-Pelagon"), std::string::npos);
  EXPECT_EQ(nologo.find("Ingenieurb"), std::string::npos);
  EXPECT_NE(nologo.find("\\pgnstarts1"), std::string::npos);
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, "nohead\0"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  EXPECT_EQ(ReadFile(report).find("{\\header"), std::string::npos);
}

// The position's description leads the second header line, before the free text.
TEST_F(PlovenTest, ThePositionDescriptionLeadsTheSecondHeaderLine)
{
  using namespace std::string_literals;
  struct Case
  {
    std::string block;  // the entries after the name, each ended by a zero
    const char* line;   // the second header line up to the page number
  };
  const Case cases[] = {
      {"Position=Pos. 3 Sparrendach 5,0 m, 30\xc2\xb0\0"s, "Pos. 3 Sparrendach 5,0 m, 30\\'b0\\tab Seite"},
      {"Position=Pos. 3\0@T=Dachgeschoss\0"s, "Pos. 3   Dachgeschoss\\tab Seite"},
      {"@T=Dachgeschoss\0"s, "\\brsp40 Dachgeschoss\\tab Seite"},
      // the free text and the description are the document's plain texts: shown as they stand
      {"Position=Pos. {7}\0@T=}{\\rtf1 injected}{\\par\\page\0"s,
       "Pos. \\{7\\}   \\}\\{\\\\rtf1 injected\\}\\{\\\\par\\\\page\\tab Seite"},
      {"@T=\\b\\i\\ul\\fs400 gro\xc3\x9f\0"s, "\\brsp40 \\\\b\\\\i\\\\ul\\\\fs400 gro\\'df\\tab Seite"},
  };
  const fs::path report = m_dir / "p.rtf";
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    const std::string block = "Name=Velk-DOZA\0"s + c.block + '\0';
    ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 0, 1, block.c_str()), 1);
    ASSERT_EQ(PLOVEN_2(0), 1);
    EXPECT_NE(ReadFile(report).find(c.line), std::string::npos) << ReadFile(report).substr(0, 2000);
  }
}

TEST_F(PlovenTest, TextsAreEscapedAndTheCallersControlWordsStay)
{
  const fs::path report = m_dir / "t.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double widths[] = {1.5, 1.5, 0.5, 1.5, 1.25};
  PLOVEN_11(5, widths);
  PLOVEN_12(1);
  PLOVEN_18("\\ql zul{\\f2 s}\\sub l");
  PLOVEN_18("\\qc \\f2 £");
  PLOVEN_17("\\cf6 @1", 12.25);
  PLOVEN_18("\\ql \\cf6 N/mm²");  // a fourth cell; the fifth is filled when the table ends
  PLOVEN_14();
  PLOVEN_7(0, "Größe }{ unausgeglichen");
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  for (const char* part : {"\\trhdr", "\\b \\ql zul{\\f2 s}\\sub l\\cell", "\\b {\\f0\\u8203?}\\qc \\f2 \\'a3\\cell",
                           "\\qr\\f0\\fs20\\b \\cf6 12.2", "\\b \\ql \\cf6 N/mm\\'b2\\cell",
                           "Gr\\'f6\\'dfe \\}{ unausgeglichen}\\par"})
    EXPECT_NE(rtf.find(part), std::string::npos) << part;
  EXPECT_EQ(Count(rtf, "\\cell\n"), 5u);
}

TEST_F(PlovenTest, RowsStartAfterColumnCountCellsAndANewLayoutCompletesTheOpenRow)
{
  const fs::path report = m_dir / "rows.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double two[] = {7.0, 4.0}, three[] = {4.75, 4.5, 5.75};
  PLOVEN_11(2, two);
  for (const char* c : {"a", "b", "c"}) PLOVEN_18(c);
  PLOVEN_11(3, three);  // a new layout without ending the table: the open row gets its cell
  for (const char* c : {"d", "e", "f"}) PLOVEN_18(c);
  PLOVEN_14();
  PLOVEN_18("ohne Tabelle");  // outside a table a line of text
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  EXPECT_EQ(Count(rtf, "\\row"), 3u);
  EXPECT_EQ(Count(rtf, "\\cell\n"), 7u);
  // 4.75 / 9.25 / 15.0 cm: 2693, 5244, 8504 twips
  EXPECT_NE(rtf.find("\\cellx2693\\cellx5244\\cellx8504"), std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\s0\\ql\\f0\\fs20 ohne Tabelle\\par"), std::string::npos);
}

TEST_F(PlovenTest, ReportLevelsNestAndTheFileIsWrittenWhenTheLastOneCloses)
{
  const fs::path report = m_dir / "level.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  ASSERT_EQ(PLOVEN_1("", 0, 1, 0, ""), 1);  // the same report, one level deeper
  EXPECT_EQ(PLOVEN_1((m_dir / "other.rtf").c_str(), 0, 1, 0, ""), 0);  // one report at a time
  PLOVEN_7(0, "Inhalt");
  EXPECT_EQ(PLOVEN_2(0), 1);
  EXPECT_FALSE(fs::exists(report));
  EXPECT_EQ(PLOVEN_2(0), 1);
  EXPECT_TRUE(IsStructurallySoundRtf(ReadFile(report)));
  EXPECT_EQ(PLOVEN_2(0), 0);
  EXPECT_EQ(PLOVEN_7(0, "ohne Bericht"), 0);
  EXPECT_FALSE(fs::exists(m_dir / "other.rtf"));
}

// A run that stops drops its report at every level: the file of an earlier run stays as it was.
TEST_F(PlovenTest, ADiscardedReportLeavesTheEarlierFileAsItWas)
{
  const fs::path report = m_dir / "stop.rtf";
  std::ofstream(report, std::ios::binary) << "{\\rtf1 earlier}";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  ASSERT_EQ(PLOVEN_1("", 0, 1, 0, ""), 1);
  PLOVEN_7(0, "halb");
  EXPECT_EQ(PLOVEN_42(), 1);
  EXPECT_EQ(ReadFile(report), "{\\rtf1 earlier}");
  EXPECT_EQ(PLOVEN_2(0), 0);  // nothing open any more
  EXPECT_EQ(PLOVEN_42(), 0);
  EXPECT_FALSE(fs::exists(m_dir / ("stop.rtf.tmp" + std::to_string(::getpid()))));
}

// A link or a folder of the report's name is neither written through nor replaced.
TEST_F(PlovenTest, ALinkOrFolderNamedLikeTheReportIsNotReplaced)
{
  const fs::path outside = m_dir / "outside.txt";
  std::ofstream(outside) << "elsewhere";
  fs::create_symlink(outside, m_dir / "link.rtf");
  fs::create_directory(m_dir / "folder.rtf");
  for (const char* name : {"link.rtf", "folder.rtf"}) {
    EXPECT_EQ(PLOVEN_1((m_dir / name).c_str(), 0, 1, 0, ""), 0) << name;
    EXPECT_EQ(PLOVEN_7(0, "Inhalt"), 0) << name;
  }
  // a link put in the report's place while it is open
  ASSERT_EQ(PLOVEN_1((m_dir / "later.rtf").c_str(), 0, 1, 0, ""), 1);
  fs::create_symlink(outside, m_dir / "later.rtf");
  EXPECT_EQ(PLOVEN_2(0), 0);
  EXPECT_EQ(ReadFile(outside), "elsewhere");
  EXPECT_TRUE(fs::is_symlink(m_dir / "link.rtf"));
  EXPECT_TRUE(fs::is_symlink(m_dir / "later.rtf"));
  EXPECT_TRUE(fs::is_directory(m_dir / "folder.rtf"));
}

TEST_F(PlovenTest, BadInputFailsClearlyAndLeavesTheReportSound)
{
  EXPECT_EQ(PLOVEN_1((m_dir / "no such folder" / "x.rtf").c_str(), 0, 1, 0, ""), 0);
  EXPECT_EQ(PLOVEN_1("", 0, 1, 0, ""), 0);  // no name, no output file, no run
  const fs::path report = m_dir / "bad.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, nullptr), 1);
  const double bad[] = {2.0, -1.0};
  EXPECT_EQ(PLOVEN_11(2, bad), 0);
  EXPECT_EQ(PLOVEN_11(0, bad), 0);
  EXPECT_EQ(PLOVEN_11(2, nullptr), 0);
  EXPECT_EQ(PLOVEN_9((m_dir / "missing.emf").c_str(), 0, 1.0, 1.0), 0);
  EXPECT_EQ(PLOVEN_9((fs::path(OSTREL_TESTDATA) / "not_rtf.rtf").c_str(), 0, 1.0, 1.0), 0);
  EXPECT_EQ(PLOVEN_35((fs::path(OSTREL_TESTDATA) / "not_rtf.rtf").c_str(), "", 10, 0), 0);
  EXPECT_EQ(PLOVEN_35((fs::path(OSTREL_TESTDATA) / "truncated.rtf").c_str(), "", 10, 0), 0);
  EXPECT_EQ(PLOVEN_35(nullptr, "", 10, 0), 0);
  EXPECT_EQ(PLOVEN_7(0, nullptr), 1);
  EXPECT_EQ(PLOVEN_6(0, 1.0, 1.0), 0);
  const double one[] = {3.0, 3.0};
  PLOVEN_11(2, one);
  EXPECT_EQ(PLOVEN_19((m_dir / "missing.png").c_str(), 0, 1.0, 1.0), 0);  // an empty cell instead
  PLOVEN_18("zweite Spalte");  // never ended: the row is completed when the file is written
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  EXPECT_EQ(Count(rtf, "\\cell\n"), 2u);
  EXPECT_EQ(Count(rtf, "abgebrochen"), 0u);
}

// A caption or heading right before a picture is kept with it on one page (\keepn), so that no
// caption stands alone at a page's foot, nor a text over a table apart from its first row; a
// paragraph that something else follows and an empty one keep nothing.
TEST_F(PlovenTest, ACaptionRightBeforeAPictureKeepsWithIt)
{
  const fs::path emf = m_dir / "plt1.emf";
  WriteEmf(emf);
  const fs::path report = m_dir / "keep.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  EXPECT_EQ(PLOVEN_7(0, "Lastfall 1:"), 1);
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_7(-3, "Abmessungen"), 1);
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_7(0, "Text davor"), 1);
  EXPECT_EQ(PLOVEN_7(0, ""), 1);
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_7(0, "Vor der Tabelle"), 1);
  const double widths[] = {8.0};
  PLOVEN_11(1, widths);
  EXPECT_EQ(PLOVEN_19(emf.c_str(), 1, 5.0, 0.0), 1);
  PLOVEN_14();
  EXPECT_EQ(PLOVEN_7(0, "Zuletzt"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  const auto paragraph = [&](const std::string& text) {
    const std::size_t at = rtf.find(text);
    const std::size_t start = rtf.rfind("\\pard", at);
    return at == std::string::npos || start == std::string::npos ? std::string() : rtf.substr(start, at - start);
  };
  EXPECT_NE(paragraph("Lastfall 1:").find("\\keepn"), std::string::npos);
  EXPECT_NE(paragraph("Abmessungen").find("\\keepn"), std::string::npos);
  // a paragraph right before a table stands over it and keeps with its first row
  EXPECT_NE(paragraph("Vor der Tabelle").find("\\keepn"), std::string::npos);
  for (const char* text : {"Text davor", "Zuletzt"})
    EXPECT_EQ(paragraph(text).find("\\keepn"), std::string::npos) << text;
}

// A heading keeps with the next paragraph (its style's \keepn), and so does an empty paragraph
// right after it: the heading and its blank line never stand alone at a page's foot. An empty
// paragraph after body text keeps nothing.
TEST_F(PlovenTest, AHeadingsBlankLineKeepsWithTheNextParagraph)
{
  const fs::path report = m_dir / "heading.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  EXPECT_EQ(PLOVEN_7(-2, "Nachweis:"), 1);
  EXPECT_EQ(PLOVEN_7(0, ""), 1);
  EXPECT_EQ(PLOVEN_7(0, "Beanspruchungen"), 1);
  EXPECT_EQ(PLOVEN_7(0, ""), 1);
  EXPECT_EQ(PLOVEN_7(0, "Zuletzt"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  const std::size_t heading = rtf.find("Nachweis:");
  const std::size_t body = rtf.find("Beanspruchungen");
  ASSERT_NE(heading, std::string::npos);
  ASSERT_NE(body, std::string::npos);
  // the empty paragraph between them keeps with the next; the one after the body text does not
  const std::string blank = rtf.substr(heading, body - heading);
  EXPECT_NE(blank.find("\\fs20\\keepn \\par"), std::string::npos) << blank;
  const std::string after = rtf.substr(body, rtf.find("Zuletzt") - body);
  EXPECT_EQ(after.find("\\keepn"), std::string::npos) << after;
}

// A block of rows (a check's lines down to its verdict, up to an empty row or the next text)
// keeps together: every row but its last keeps with the next (\keepn in each of its cells), also
// across a new layout and a table that follows at once; a row of empty cells (control words
// only) ends the block and keeps nothing. A long block keeps only its first three rows together
// and its last three. Empty paragraphs that end the report are left out.
TEST_F(PlovenTest, ABlockOfRowsKeepsTogetherAndTheReportEndsWithoutBlankLines)
{
  const fs::path report = m_dir / "block.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  EXPECT_EQ(PLOVEN_7(0, "Nachweis der Schwelle:"), 1);
  const double two[] = {7.0, 4.0}, three[] = {4.0, 4.0, 4.0};
  PLOVEN_11(2, two);
  for (const char* c : {"Einschnitt:", "N = 1 kN", "", "A = 2 cm²", "", "rel. = 0.5"}) PLOVEN_18(c);
  PLOVEN_14();  // a table begun right after the last one ended continues its block
  PLOVEN_11(3, three);
  for (const char* c : {"", "", "Schluss = 0.6"}) PLOVEN_18(c);
  for (const char* c : {"\\ql", "", "\\qr"}) PLOVEN_18(c);  // an empty row
  for (const char* c : {"Allein:", "", "rel. = 0.7"}) PLOVEN_18(c);
  PLOVEN_14();
  EXPECT_EQ(PLOVEN_7(0, "Lange Tabelle"), 1);
  PLOVEN_11(1, two);
  for (int i = 1; i <= 14; ++i) PLOVEN_18(("Zeile " + std::to_string(i)).c_str());
  PLOVEN_14();
  // a text over a table with an empty line between: both keep with the table
  EXPECT_EQ(PLOVEN_7(0, "Lastfall 2:"), 1);
  EXPECT_EQ(PLOVEN_7(0, ""), 1);
  PLOVEN_11(1, two);
  for (const char* c : {"Zeile A", "Zeile B"}) PLOVEN_18(c);
  PLOVEN_14();
  EXPECT_EQ(PLOVEN_7(0, "Ende"), 1);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(PLOVEN_7(0, ""), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  // the words of the paragraph or cell that holds a text
  const auto words = [&](const std::string& text) {
    const std::size_t at = rtf.find(text);
    const std::size_t start = rtf.rfind("\\pard", at);
    return at == std::string::npos || start == std::string::npos ? std::string("?") : rtf.substr(start, at - start);
  };
  const auto kept = [&](const std::string& text) { return words(text).find("\\keepn") != std::string::npos; };
  EXPECT_TRUE(kept("Nachweis der Schwelle:"));
  for (const char* c : {"Einschnitt:", "N = 1 kN", "A = 2 cm", "rel. = 0.5"}) EXPECT_TRUE(kept(c)) << c;
  EXPECT_FALSE(kept("Schluss = 0.6"));  // the block's last row
  EXPECT_FALSE(kept(" \\qr\\cell"));          // the empty row
  EXPECT_FALSE(kept("Allein:"));        // a block of one row
  EXPECT_TRUE(kept("Lange Tabelle"));
  for (int i = 1; i <= 14; ++i) {
    const std::string row = "Zeile " + std::to_string(i) + "\\cell";
    EXPECT_EQ(kept(row), i <= 2 || i == 12 || i == 13) << row;
  }
  EXPECT_TRUE(kept("Lastfall 2:"));
  const std::size_t lead = rtf.find("Lastfall 2:");
  ASSERT_NE(lead, std::string::npos);
  EXPECT_NE(rtf.find("\\pard\\plain\\keepn\\s0\\ql\\f0\\fs20 \\par", lead), std::string::npos);
  EXPECT_LT(rtf.find("\\pard\\plain\\keepn\\s0\\ql\\f0\\fs20 \\par", lead), rtf.find("Zeile A", lead));
  // the report's text ends with "Ende" and the closing paragraph, no blank lines between them
  const std::size_t end = rtf.find("Ende\\par\n");
  ASSERT_NE(end, std::string::npos);
  EXPECT_EQ(rtf.substr(end), "Ende\\par\n\\pard\\plain\\s0\\ql\\f0\\fs20\\par\n}\n");
}

// As a word processor lays the report out: twenty checks of a heading and six lines each run
// over several pages, and none of them is split between two pages; text near a page's foot
// followed by blank lines ends the report on that page, with no blank page after it.
TEST_F(PlovenTest, LaidOutNoCheckIsSplitAndNoBlankPageEndsTheReport)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftotext");
  const fs::path report = m_dir / "pages.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, "nohead\0"), 1);
  const double widths[] = {5.0, 5.0, 5.0};
  for (int b = 1; b <= 20; ++b) {
    const std::string n = std::to_string(b);
    PLOVEN_7(0, ("Nachweis " + n + ":").c_str());
    PLOVEN_11(3, widths);
    for (int r = 1; r <= 6; ++r) {
      PLOVEN_18(r == 1 ? ("Block " + n + ":").c_str() : "");
      PLOVEN_18(("Wert " + n + "." + std::to_string(r)).c_str());
      PLOVEN_18(r == 6 ? ("Nachweis " + n + " erfüllt").c_str() : "");
    }
    for (int c = 0; c < 3; ++c) PLOVEN_18("");
    PLOVEN_14();
  }
  ASSERT_EQ(PLOVEN_2(0), 1);
  const fs::path tail = m_dir / "tail.rtf";
  ASSERT_EQ(PLOVEN_1(tail.c_str(), 0, 1, 0, "nohead\0"), 1);
  for (int i = 1; i <= 50; ++i) PLOVEN_7(0, ("Text " + std::to_string(i)).c_str());
  for (int i = 0; i < 40; ++i) PLOVEN_7(0, "");
  ASSERT_EQ(PLOVEN_2(0), 1);
  ASSERT_EQ(std::system(OfficeConvertCommand(m_dir.string(), "pages.rtf tail.rtf").c_str()), 0);
  const auto pages = [&](const char* name) {
    const fs::path pdf = m_dir / name, text = m_dir / (std::string(name) + ".txt");
    EXPECT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    std::vector<std::string> out(1);
    for (char c : ReadFile(text))
      if (c == '\f') out.emplace_back();
      else out.back() += c;
    // every page ends in a page break: the text after the last one is empty, a blank page stays
    if (out.back().find_first_not_of(" \n") == std::string::npos) out.pop_back();
    return out;
  };
  const std::vector<std::string> laid = pages("pages.pdf");
  EXPECT_GE(laid.size(), 2u);
  const auto pageOf = [&](const std::string& text) {
    for (std::size_t p = 0; p < laid.size(); ++p)
      if (laid[p].find(text) != std::string::npos) return static_cast<int>(p);
    return -1;
  };
  for (int b = 1; b <= 20; ++b) {
    const std::string n = std::to_string(b);
    const int page = pageOf("Nachweis " + n + ":");
    EXPECT_NE(page, -1) << n;
    EXPECT_EQ(pageOf("Wert " + n + ".1"), page) << n;
    EXPECT_EQ(pageOf("Nachweis " + n + " erfüllt"), page) << n;
  }
  const std::vector<std::string> ended = pages("tail.pdf");
  ASSERT_FALSE(ended.empty());
  EXPECT_NE(ended.back().find("Text 50"), std::string::npos) << ended.size() << " pages, the last blank";
}

// A long block of rows (a member's checks one under the other, 15 rows) keeps each of its checks
// whole: a check starts at a row with text in its first cell ("Biegung und Schub:") and runs to
// the next such row, so the page may break only between checks. Rows 4, 8 and 15 end the
// checks of 4, 4 and 7 rows; every other row keeps with the next.
TEST_F(PlovenTest, ALongBlockKeepsEachOfItsChecksWhole)
{
  const fs::path report = m_dir / "checks.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double widths[] = {5.0, 5.0, 5.0};
  PLOVEN_11(3, widths);
  const int rows[] = {4, 4, 7};
  int n = 0;
  for (int c = 0; c < 3; ++c)
    for (int r = 0; r < rows[c]; ++r) {
      ++n;
      PLOVEN_18(r == 0 ? ("Nachweis " + std::to_string(c + 1) + ":").c_str() : "");
      PLOVEN_18("Wert:");
      PLOVEN_18(("Zeile " + std::to_string(n) + " ").c_str());
    }
  PLOVEN_14();
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  for (int i = 1; i <= 15; ++i) {
    const std::string cell = "Zeile " + std::to_string(i) + " ";
    const std::size_t at = rtf.find(cell);
    ASSERT_NE(at, std::string::npos) << cell;
    const std::string words = rtf.substr(rtf.rfind("\\pard", at), at - rtf.rfind("\\pard", at));
    EXPECT_EQ(words.find("\\keepn") != std::string::npos, i != 4 && i != 8 && i != 15) << cell;
  }
}

// The lines before a table keep with its first row: a heading with all that follows it to the
// table (a heading, a sub-heading, a line, an empty line and the table's caption: none stands at
// a page's foot apart from the table), and without a heading the lines of text right before it
// (a legend of five lines), but not the empty line above those. Before a picture an empty line
// between a text and the picture parts them.
TEST_F(PlovenTest, TheLinesBeforeATableKeepWithIt)
{
  const fs::path emf = m_dir / "plt.emf";
  WriteEmf(emf);
  const fs::path report = m_dir / "lead.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double widths[] = {7.0, 7.0};
  PLOVEN_7(-2, "Firstpunkt");
  PLOVEN_7(-3, "Nachweis:");
  PLOVEN_7(0, "Ausklinkungstiefe: t = 2.0 cm");
  PLOVEN_7(0, "");
  PLOVEN_7(0, "\\ul Nachweis der Ausklinkung:\\ul0");
  PLOVEN_11(2, widths);
  for (const char* c : {"Pressung:", "F = 1.95 kN", "", "rel. = 0.25"}) PLOVEN_18(c);
  PLOVEN_14();
  PLOVEN_7(0, "");
  for (int i = 1; i <= 5; ++i) PLOVEN_7(0, ("Legende " + std::to_string(i)).c_str());
  PLOVEN_11(2, widths);
  for (const char* c : {"Kreis", "rel. F", "1", "0.463"}) PLOVEN_18(c);
  PLOVEN_14();
  PLOVEN_7(0, "Text davor");
  PLOVEN_7(0, "");
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  const auto words = [&](const std::string& text, std::size_t from = 0) {
    const std::size_t at = rtf.find(text, from);
    const std::size_t start = rtf.rfind("\\pard", at);
    return at == std::string::npos || start == std::string::npos ? std::string("?") : rtf.substr(start, at - start);
  };
  const auto kept = [&](const std::string& text) { return words(text).find("\\keepn") != std::string::npos; };
  for (const char* text : {"Firstpunkt", "Nachweis:", "Ausklinkungstiefe", "Nachweis der Ausklinkung"})
    EXPECT_TRUE(kept(text)) << text;
  // the empty line between the heading's line and the caption
  const std::size_t depth = rtf.find("Ausklinkungstiefe");
  ASSERT_NE(depth, std::string::npos);
  EXPECT_NE(words("\\par\n", depth + 30).find("\\keepn"), std::string::npos);
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(kept("Legende " + std::to_string(i))) << i;
  // the empty line after the first table, over the legend
  const std::size_t legend = rtf.find("Legende 1");
  ASSERT_NE(legend, std::string::npos);
  const std::size_t blank = rtf.rfind("\\pard", rtf.rfind("\\pard", legend) - 1);
  EXPECT_EQ(rtf.substr(blank, rtf.rfind("\\pard", legend) - blank).find("\\keepn"), std::string::npos);
  EXPECT_FALSE(kept("Text davor"));
}

// A picture right after a table keeps with it: a short table (the checks under a caption, 8 rows
// with empty ones between its blocks) keeps every row with the next and its last row with the
// picture; after a long one only its last block keeps with the picture.
TEST_F(PlovenTest, APictureRightAfterATableKeepsWithItsRows)
{
  const fs::path emf = m_dir / "plt.emf";
  WriteEmf(emf);
  const fs::path report = m_dir / "after.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double widths[] = {7.0, 7.0};
  PLOVEN_7(0, "\\ul Nachweis des Sparrens:\\ul0");
  PLOVEN_11(2, widths);
  for (int b = 1; b <= 3; ++b) {
    const std::string n = std::to_string(b);
    for (const std::string& c : std::vector<std::string>{"Kurz " + n + ":", "a = " + n, "", "rel. " + n}) PLOVEN_18(c.c_str());
    if (b < 3) for (int c = 0; c < 2; ++c) PLOVEN_18("");
  }
  PLOVEN_14();
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  PLOVEN_7(0, "Lang:");
  PLOVEN_11(2, widths);
  for (int r = 1; r <= 14; ++r) {
    PLOVEN_18(("Lang " + std::to_string(r) + " ").c_str());
    PLOVEN_18("");
  }
  for (int c = 0; c < 2; ++c) PLOVEN_18("");
  for (const char* c : {"Letzter:", "b = 1", "", "rel. 4"}) PLOVEN_18(c);
  PLOVEN_14();
  EXPECT_EQ(PLOVEN_9(emf.c_str(), 0, 5.0, 0.0), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  const auto kept = [&](const std::string& text) {
    const std::size_t at = rtf.find(text);
    const std::size_t start = rtf.rfind("\\pard", at);
    return at != std::string::npos && start != std::string::npos &&
           rtf.substr(start, at - start).find("\\keepn") != std::string::npos;
  };
  // the short table: every cell, the empty rows' too
  const std::size_t from = rtf.find("Kurz 1:"), to = rtf.find("{\\pict", from);
  ASSERT_NE(to, std::string::npos);
  std::size_t cells = 0, keeping = 0;
  for (auto at = rtf.find("\\intbl", rtf.rfind("\\trowd", from)); at < to; at = rtf.find("\\intbl", at + 1)) {
    ++cells;
    if (rtf.compare(at, 12, "\\intbl\\keepn") == 0) ++keeping;
  }
  EXPECT_EQ(cells, 16u);
  EXPECT_EQ(keeping, cells);
  // the long table: its last block keeps with the picture, its rows before the empty one as a
  // long block does (the first three and the last three together)
  for (const char* c : {"Letzter:", "b = 1", "rel. 4"}) EXPECT_TRUE(kept(c)) << c;
  for (int r = 1; r <= 14; ++r) {
    const std::string row = "Lang " + std::to_string(r) + " ";
    EXPECT_EQ(kept(row), r <= 2 || r == 12 || r == 13) << row;
  }
}

// The values under a heading lead into the check after them: a joint's heading, a line, its
// resulting force and angle (a list of two rows, each with its label), two lines of the numbers
// needed and the fasteners' table. The list keeps whole with the lines after it and the next
// table's first row, so that the page cannot break between the forces and their check. It does
// not where no heading stands over the values, where they are a long list (13 rows), where the
// table is a check (its last row, the verdict, has no label of its own), where a heading of its
// own opens the next table, or where more than eight lines stand between.
TEST_F(PlovenTest, AHeadingsValuesKeepWithTheCheckTheyLeadInto)
{
  const double widths[] = {7.0, 7.0};
  const struct {
    const char* name;
    bool bHeading;
    int valueRows;
    bool bCheck;
    bool bSecondHeading;
    int lines;
    bool bKept;
  } cases[] = {
      {"under a heading", true, 2, false, false, 2, true},
      {"twelve values", true, 12, false, false, 2, true},
      {"eight lines between", true, 2, false, false, 8, true},
      {"no heading", false, 2, false, false, 2, false},
      {"thirteen values", true, 13, false, false, 2, false},
      {"a check", true, 2, true, false, 2, false},
      {"a heading of its own", true, 2, false, true, 2, false},
      {"nine lines between", true, 2, false, false, 9, false},
  };
  for (const auto& c : cases) {
    const fs::path report = m_dir / "values.rtf";
    ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
    PLOVEN_7(c.bHeading ? -3 : 0, "Anschluss:");
    PLOVEN_7(0, "(Bemessung der Anzahl)");
    PLOVEN_7(0, "");
    PLOVEN_11(2, widths);
    for (int r = 1; r < c.valueRows; ++r) {
      PLOVEN_18(("Kraft " + std::to_string(r) + ":").c_str());
      PLOVEN_18("F = 4.30 kN");
    }
    PLOVEN_18(c.bCheck ? "" : "Winkel:");
    PLOVEN_18("a = 8.67 ");
    PLOVEN_14();
    PLOVEN_7(0, "");
    if (c.bSecondHeading) PLOVEN_7(-4, "Verbindungsmittel:");
    for (int i = 1; i <= c.lines; ++i) PLOVEN_7(0, ("Anzahl " + std::to_string(i)).c_str());
    PLOVEN_7(0, "");
    PLOVEN_11(2, widths);
    PLOVEN_12(1);
    PLOVEN_18("d");
    PLOVEN_18("rel. F");
    PLOVEN_12(0);
    PLOVEN_18("M 12");
    PLOVEN_18("Ergebnis 0.691");
    PLOVEN_14();
    ASSERT_EQ(PLOVEN_2(0), 1);
    const std::string rtf = ReadFile(report);
    EXPECT_TRUE(IsStructurallySoundRtf(rtf)) << c.name;
    const auto words = [&](std::size_t at) {
      const std::size_t start = rtf.rfind("\\pard", at);
      return at == std::string::npos || start == std::string::npos ? std::string("?") : rtf.substr(start, at - start);
    };
    const auto kept = [&](std::size_t at) { return words(at).find("\\keepn") != std::string::npos; };
    // the values' last row and the empty line after them
    const std::size_t angle = rtf.find("a = 8.67 "), blank = rtf.find("\\par\n", angle);
    ASSERT_NE(blank, std::string::npos) << c.name;
    EXPECT_EQ(kept(angle), c.bKept) << c.name;
    EXPECT_EQ(kept(blank), c.bKept) << c.name;
    // as before: the lines right before each table keep with it
    EXPECT_TRUE(kept(rtf.find("Anzahl " + std::to_string(c.lines)))) << c.name;
    EXPECT_TRUE(kept(rtf.find("(Bemessung der Anzahl)"))) << c.name;
  }
}

// A "less or equal" alone in a cell (the Symbol font's sign) sits on the line of the cells beside
// it: a zero-width space of the text font in front gives its line the text's baseline. A cell
// where the sign stands among text is written as it is.
TEST_F(PlovenTest, ASymbolSignAloneInACellGetsTheTextsBaseline)
{
  const fs::path report = m_dir / "sign.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  const double widths[] = {3.0, 1.5, 1.5};
  PLOVEN_11(3, widths);
  PLOVEN_18("\\qc 0.366");
  PLOVEN_18("\\qc \\f2 £");
  PLOVEN_18("\\ql rel. {\\f2 s} = 0.3 {\\f2 £} 1.00");
  PLOVEN_14();
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  EXPECT_NE(rtf.find("\\f0\\fs20 {\\f0\\u8203?}\\qc \\f2 \\'a3\\cell"), std::string::npos);
  EXPECT_NE(rtf.find("\\f0\\fs20 \\ql rel. {\\f2 s} = 0.3 {\\f2 \\'a3} 1.00\\cell"), std::string::npos);
  EXPECT_NE(rtf.find("\\f0\\fs20 \\qc 0.366\\cell"), std::string::npos);
  EXPECT_EQ(Count(rtf, "\\u8203"), 1u);
}

// As LibreOffice lays them out, a check keeps with its verdict, a heading with its block, a legend
// with its table, a table with the picture after it and a heading's values with the check they
// lead into, wherever the page breaks: each of these reports repeats its case with one to five
// filler lines before it, so that the page breaks fall at the rows of the case in turn.
TEST_F(PlovenTest, LaidOutChecksHeadingsLegendsAndPicturesStayWithTheirBlocks)
{
  OSTREL_REQUIRE_PROGRAMS("soffice", "pdftotext");
  const double three[] = {5.0, 5.0, 5.5}, two[] = {8.0, 7.0};
  const auto fill = [](int n) {
    for (int i = 0; i < n; ++i) PLOVEN_7(0, ("Fülltext " + std::to_string(i)).c_str());
  };
  // the checks of a member, as the hanger's beam: 4, 4 and 7 rows, each ending in its verdict
  const auto checks = [&](const std::string& n) {
    PLOVEN_7(-4, ("Balken " + n + ":").c_str());
    PLOVEN_11(3, three);
    const int rows[] = {4, 4, 7};
    for (int c = 0; c < 3; ++c)
      for (int r = 0; r < rows[c]; ++r) {
        const std::string id = n + "." + std::to_string(c);
        PLOVEN_18(r == 0 ? ("Check " + id + ":").c_str() : "");
        PLOVEN_18(r + 2 == rows[c] ? "Ausnutzungen:" : "Wert:");
        PLOVEN_18(r + 1 == rows[c] ? ("Verdikt " + id).c_str() : "x = 1.0");
      }
    PLOVEN_14();
    PLOVEN_7(0, "");
  };
  // a heading, its line and a caption over a table, as the ridge's notch
  const auto heading = [&](const std::string& n) {
    PLOVEN_7(-2, ("Firstpunkt " + n).c_str());
    PLOVEN_7(-3, "Nachweis:");
    PLOVEN_7(0, ("Tiefe " + n).c_str());
    PLOVEN_7(0, "");
    PLOVEN_7(0, ("\\ul Ausklinkung " + n + ":\\ul0").c_str());
    PLOVEN_11(2, two);
    for (int r = 1; r <= 5; ++r) {
      PLOVEN_18(r == 1 ? ("Pressung " + n + ":").c_str() : "");
      PLOVEN_18(("y = " + std::to_string(r)).c_str());
    }
    PLOVEN_14();
    PLOVEN_7(0, "");
  };
  // a legend of six lines over its table, as the dowel circle's
  const auto legend = [&](const std::string& n) {
    for (int i = 1; i <= 6; ++i) PLOVEN_7(0, ("Legende " + n + "." + std::to_string(i)).c_str());
    PLOVEN_11(2, two);
    for (const std::string& c : std::vector<std::string>{"Kreis " + n, "rel. F", "1", "0.463"}) PLOVEN_18(c.c_str());
    PLOVEN_14();
    PLOVEN_7(0, "");
  };
  // a heading's resulting force and angle, the numbers they need and the fasteners' table, as
  // the collar's joint; or a load case's forces, the legend and the dowels' table
  const auto values = [&](const std::string& n) {
    PLOVEN_7(-3, ("Anschluss " + n + ":").c_str());
    PLOVEN_7(0, "(Bemessung der erforderlichen Anzahl)");
    PLOVEN_7(0, "");
    PLOVEN_11(2, two);
    for (const std::string& c :
         std::vector<std::string>{"Kraft " + n + ":", "F = 4.30 kN", "Winkel " + n + ":", "a = 8.67"})
      PLOVEN_18(c.c_str());
    PLOVEN_14();
    PLOVEN_7(0, "");
    PLOVEN_7(0, ("Anzahl " + n + " horizontal: 1").c_str());
    PLOVEN_7(0, "Anzahl vertikal: 1");
    PLOVEN_7(0, "");
    PLOVEN_11(2, two);
    PLOVEN_12(1);
    PLOVEN_18("d");
    PLOVEN_18("rel. F");
    PLOVEN_12(0);
    PLOVEN_18(("Ergebnis " + n).c_str());
    PLOVEN_18("0.691");
    PLOVEN_14();
    PLOVEN_7(0, "");
  };
  // a caption, a table of three blocks and the picture of their check, as the roof's foot
  const auto picture = [&](const std::string& n) {
    PLOVEN_7(0, ("\\ul Sparren " + n + ":\\ul0").c_str());
    PLOVEN_11(2, two);
    for (int b = 1; b <= 3; ++b) {
      for (const std::string& c : std::vector<std::string>{"Block " + n + "." + std::to_string(b) + ":", "z = 1", "", "rel. = 0.3"})
        PLOVEN_18(c.c_str());
      if (b < 3) for (int c = 0; c < 2; ++c) PLOVEN_18("");
    }
    PLOVEN_14();
    const fs::path emf = m_dir / ("bild" + n + ".emf");
    WriteEmfWithText(emf, "Bild " + n);
    PLOVEN_9(emf.c_str(), 0, 12.0, 6.0);
    PLOVEN_7(0, "");
  };
  const struct {
    const char* name;
    std::function<void(const std::string&)> write;
    int repeats;
    std::vector<std::string> together;  // texts of one repetition, "#" its number in brackets
  } cases[] = {
      {"checks", checks, 20, {"Balken #:", "Check #.0:", "Verdikt #.0"}},
      {"checks", checks, 20, {"Check #.1:", "Verdikt #.1"}},
      {"checks", checks, 20, {"Check #.2:", "Verdikt #.2"}},
      {"heading", heading, 24, {"Firstpunkt #", "Tiefe #", "Ausklinkung #:", "Pressung #:"}},
      {"legend", legend, 30, {"Legende #.1", "Kreis #"}},
      {"picture", picture, 16, {"Sparren #:", "Block #.3:", "Bild #"}},
      {"values", values, 30, {"Anschluss #:", "Kraft #:", "Winkel #:", "Anzahl # horizontal", "Ergebnis #"}},
  };
  std::map<std::string, std::vector<std::string>> laid;
  for (const auto& c : cases) {
    if (laid.count(c.name)) continue;
    const fs::path report = m_dir / (std::string(c.name) + ".rtf");
    ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, "nohead\0"), 1);
    for (int i = 1; i <= c.repeats; ++i) {
      fill(i % 5 + 1);
      c.write("[" + std::to_string(i) + "]");
    }
    ASSERT_EQ(PLOVEN_2(0), 1);
    ASSERT_EQ(std::system(OfficeConvertCommand(m_dir.string(), std::string(c.name) + ".rtf").c_str()), 0);
    const fs::path pdf = m_dir / (std::string(c.name) + ".pdf"), text = m_dir / (std::string(c.name) + ".txt");
    ASSERT_EQ(std::system(("pdftotext '" + pdf.string() + "' '" + text.string() + "'").c_str()), 0);
    std::vector<std::string>& pages = laid[c.name];
    pages.emplace_back();
    for (char ch : ReadFile(text))
      if (ch == '\f') pages.emplace_back();
      else pages.back() += ch;
  }
  for (const auto& c : cases) {
    const std::vector<std::string>& pages = laid[c.name];
    EXPECT_GE(pages.size(), 4u) << c.name;
    for (int i = 1; i <= c.repeats; ++i) {
      const std::string n = "[" + std::to_string(i) + "]";
      std::vector<int> on;
      std::string names;
      for (std::string t : c.together) {
        if (t.find('#') != std::string::npos) t.replace(t.find('#'), 1, n);
        int page = -1;
        for (std::size_t p = 0; p < pages.size() && page < 0; ++p)
          if (pages[p].find(t) != std::string::npos) page = static_cast<int>(p);
        on.push_back(page);
        names += t + " p" + std::to_string(page + 1) + "; ";
      }
      EXPECT_NE(on.front(), -1) << c.name << ": " << names;
      for (int page : on) EXPECT_EQ(page, on.front()) << c.name << ": " << names;
    }
  }
}

TEST_F(PlovenTest, PictureFileNamesWithDoubledBackslashesAndSizesFromTheOtherSide)
{
  WriteEmf(m_dir / "TirskGeomGraf.emf");
  std::string name = m_dir.string();
  for (std::size_t at = name.find('/'); at != std::string::npos; at = name.find('/', at + 2))
    name.replace(at, 1, "\\\\");
  name += "\\\\TirskGeomGraf.emf";
  const fs::path report = m_dir / "pict.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  EXPECT_EQ(PLOVEN_9(name.c_str(), 0, 15.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_9(name.c_str(), 0, 0.0, 10.0), 1);
  const double widths[] = {8.0};
  PLOVEN_11(1, widths);
  EXPECT_EQ(PLOVEN_19(name.c_str(), 1, 7.5, 0.0), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  // 15 cm wide, 7.5 cm high (2:1): 8504 × 4252 twips; 10 cm high, 20 cm wide: 11339 × 5669.
  EXPECT_NE(rtf.find("\\picwgoal8504\\pichgoal4252"), std::string::npos);
  EXPECT_NE(rtf.find("\\picwgoal11339\\pichgoal5669"), std::string::npos);
  EXPECT_NE(rtf.find("\\intbl\\qc\\f0\\fs20 {\\pict\\emfblip\\picw5000\\pich2500\\picwgoal4252\\pichgoal2126"),
            std::string::npos);
}

TEST_F(PlovenTest, MetafileHandleIsEmbeddedWithItsBytes)
{
  const fs::path emf = m_dir / "h.emf";
  WriteEmf(emf);
  HENHMETAFILE h = GetEnhMetaFileA(emf.c_str());
  ASSERT_NE(h, static_cast<HENHMETAFILE>(0));
  const fs::path report = m_dir / "handle.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 0, ""), 1);
  EXPECT_EQ(PLOVEN_6(h, 16.0, 0.0), 1);
  EXPECT_EQ(PLOVEN_6(static_cast<HENHMETAFILE>(0), 16.0, 0.0), 0);
  ASSERT_EQ(PLOVEN_2(0), 1);
  DeleteEnhMetaFile(h);  // the handle stays the caller's
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  // 16 cm wide, 8 cm high after the 2:1 frame: 9071 × 4535 twips.
  EXPECT_NE(rtf.find("\\emfblip\\picw5000\\pich2500\\picwgoal9071\\pichgoal4535"), std::string::npos);
  EXPECT_NE(WithoutLineEnds(rtf).find(Hex(ReadFile(emf))), std::string::npos);
  EXPECT_EQ(Count(rtf, "\\pict"), 1u);
}

TEST_F(PlovenTest, AppendingContinuesAnEarlierReport)
{
  const fs::path report = m_dir / "append.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 1, 1, "Name=Velk-DOZA\0"), 1);
  PLOVEN_7(0, "Erster Teil");
  ASSERT_EQ(PLOVEN_2(0), 1);
  ASSERT_EQ(PLOVEN_1(report.c_str(), 1, 1, 1, "Name=Velk-DOZA\0"), 1);
  PLOVEN_7(0, "Zweiter Teil");
  ASSERT_EQ(PLOVEN_2(0), 1);
  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  EXPECT_EQ(Count(rtf, "Erster Teil"), 1u);
  EXPECT_EQ(Count(rtf, "Zweiter Teil"), 1u);
  EXPECT_LT(rtf.find("Erster Teil"), rtf.find("Zweiter Teil"));
  EXPECT_EQ(Count(rtf, "{\\header"), 1u);

  // A file that is not RTF is not overwritten by appending to it.
  const fs::path text = m_dir / "notes.rtf";
  std::ofstream(text) << "Notizen";
  EXPECT_EQ(PLOVEN_1(text.c_str(), 1, 1, 1, ""), 0);
  EXPECT_EQ(ReadFile(text), "Notizen");
}

TEST_F(PlovenTest, SettingsPersistInTheSettingsFileAndMissingKeysKeepTheDefault)
{
  EXPECT_EQ(Query("gets/Lister", "/usr/bin/sorbel"), "/usr/bin/sorbel");
  EXPECT_EQ(m_lastResult, 0);
  ASSERT_EQ(PLOVEN_23("sets/Vorlage", const_cast<char*>("/data/Standard Vorlage.rtf"), 0), 1);
  ASSERT_EQ(PLOVEN_23("sets/Customer1", const_cast<char*>("Zeile mit\nUmbruch und \\"), 0), 1);
  EXPECT_EQ(Query("gets/Vorlage", "default"), "/data/Standard Vorlage.rtf");
  EXPECT_EQ(m_lastResult, 1);
  EXPECT_EQ(Query("gets/vorlage", "default"), "/data/Standard Vorlage.rtf");  // keys ignore case
  EXPECT_EQ(Query("gets/Customer1"), "Zeile mit\nUmbruch und \\");
  const std::string file = ReadFile(m_settings);
  EXPECT_NE(file.find("Vorlage=/data/Standard Vorlage.rtf\n"), std::string::npos) << file;
  EXPECT_NE(file.find("Customer1=Zeile mit\\nUmbruch und \\\\\n"), std::string::npos) << file;
  // An empty value removes the key, so the caller's default holds again.
  ASSERT_EQ(PLOVEN_23("sets/Vorlage", const_cast<char*>(""), 0), 1);
  EXPECT_EQ(Query("gets/Vorlage", "default"), "default");
  EXPECT_EQ(PLOVEN_23("sets/a=b", const_cast<char*>("x"), 0), 0);
  EXPECT_EQ(PLOVEN_23("sets/", const_cast<char*>("x"), 0), 0);
  EXPECT_EQ(PLOVEN_23(nullptr, nullptr, 0), 0);
}

TEST_F(PlovenTest, AnswersNeverOverflowTheCallersBuffer)
{
  ASSERT_EQ(PLOVEN_23("sets/Customer2", const_cast<char*>("Müller & Söhne"), 0), 1);
  const struct {
    int size;
    const char* expected;
  } cases[] = {{3, "M"},  // "Mü" would need 3 bytes and the NUL: cut before the ü
               {4, "Mü"},
               {5, "Mül"},
               {1, ""},
               {100, "Müller & Söhne"}};
  for (const auto& c : cases) {
    char buffer[32];
    std::memset(buffer, '#', sizeof buffer);
    EXPECT_EQ(PLOVEN_23("gets/Customer2", buffer, c.size), 1);
    EXPECT_STREQ(buffer, c.expected) << c.size;
    if (c.size < 32) {
      EXPECT_EQ(buffer[c.size], '#') << c.size;
    }
  }
  char probe[4] = {'x', 'y', 'z', '\0'};
  EXPECT_EQ(PLOVEN_23("gets/Customer2", probe, 0), 1);  // a probe: the buffer is not touched
  EXPECT_STREQ(probe, "xyz");
  EXPECT_EQ(PLOVEN_23("Velk-Version/ploven", nullptr, 0), 1);
}

TEST_F(PlovenTest, HeaderTablesAreHandedOutAndTakenOverByNumberWithoutBeingStored)
{
  // As a report opens: the fixed fonts, the 16 colours and the fixed styles.
  const std::string opening = Query("gets/HeaderTables", "", 1024);
  EXPECT_EQ(m_lastResult, 1);
  EXPECT_EQ(opening.rfind("{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}", 0), 0u) << opening;
  EXPECT_NE(opening.find("{\\colortbl;\\red0\\green0\\blue0;"), std::string::npos);
  EXPECT_NE(opening.find("{\\stylesheet{\\s0\\ql\\f0\\fs20 Normal;}"), std::string::npos);
  // Without an open report there is nothing to take the tables.
  char given[] = "{\\colortbl;\\red1\\green2\\blue3;}";
  EXPECT_EQ(PLOVEN_23("sets/HeaderTables", given, 0), 0);

  const fs::path report = m_dir / "Seite.rtf";
  ASSERT_EQ(PLOVEN_1(report.c_str(), 0, 0, 1, "Name=Velk-Pelagon\0"), 1);
  // A page's tables: font 5 past the fixed four, colour 17 the formula blue, a style 30 with a
  // destination and binary data in its definition, a font number past the limit.
  std::string tables =
    "{\\fonttbl{\\f0\\fswiss\\fcharset0 Arial;}{\\f5\\fnil\\fcharset0 Calibri;}{\\f2000\\fnil Zu weit;}}"
    "{\\colortbl;\\red0\\green0\\blue0;\\red0\\green0\\blue255;\\red0\\green255\\blue255;"
    "\\red0\\green255\\blue0;\\red255\\green0\\blue255;\\red255\\green0\\blue0;\\red255\\green255\\blue0;"
    "\\red255\\green255\\blue255;\\red0\\green0\\blue128;\\red0\\green128\\blue128;\\red0\\green128\\blue0;"
    "\\red128\\green0\\blue128;\\red128\\green0\\blue0;\\red128\\green128\\blue0;\\red128\\green128\\blue128;"
    "\\red192\\green192\\blue192;\\red7\\green13\\blue255;}"
    "{\\stylesheet{\\s30\\b\\fonttbl\\bin2 xy\\f5 Formel;}}";
  EXPECT_EQ(PLOVEN_23("sets/HeaderTables", tables.data(), 0), 1);
  char broken[] = "{\\fonttbl{\\f9 Offen;}";
  EXPECT_EQ(PLOVEN_23("sets/HeaderTables", broken, 0), 0);
  EXPECT_EQ(PLOVEN_3("{\\cf17\\f5 a + b = 3.00}\\par "), 1);
  EXPECT_EQ(PLOVEN_2(0), 1);

  const std::string rtf = ReadFile(report);
  EXPECT_TRUE(IsStructurallySoundRtf(rtf));
  // Font 4, between the fixed fonts and 5, takes the text font.
  EXPECT_NE(rtf.find("{\\f3\\fmodern\\fcharset0 Courier New;}{\\f4\\fswiss\\fcharset0 Arial;}"
                     "{\\f5\\fnil\\fcharset0 Calibri;}}"), std::string::npos) << rtf;
  EXPECT_EQ(Count(rtf, "Zu weit"), 0u);
  EXPECT_EQ(Count(rtf, "Offen"), 0u);
  EXPECT_NE(rtf.find("\\red192\\green192\\blue192;\\red7\\green13\\blue255;}"), std::string::npos);
  EXPECT_NE(rtf.find("{\\s30\\b\\f5 Formel;}"), std::string::npos);
  EXPECT_EQ(Count(rtf, "\\bin"), 0u);
  // Derived keys never reach the settings file.
  EXPECT_FALSE(fs::exists(m_settings) && ReadFile(m_settings).find("HeaderTables") != std::string::npos);
}

TEST_F(PlovenTest, VersionKeysPassTheCallersChecks)
{
  // The plausibility check: strtod of the whole answer at least 4.08.
  EXPECT_GE(std::strtod(Query("Velk-Version/ploven.dll").c_str(), nullptr), 4.08);
  // The report writer's check: the number from the answer's second character at least 2.0.
  const std::string v = Query("Velk-Version/ploven");
  ASSERT_GE(v.size(), 2u);
  EXPECT_EQ(v[0], 'V');
  EXPECT_GE(std::strtod(v.c_str() + 1, nullptr), 2.0);
}

TEST_F(PlovenTest, CommandLineNamesTheRunsFilesAndTheDefaultReport)
{
  const fs::path doc = m_dir / "Projekt A" / "Dach 1.vkx";
  fs::create_directories(doc.parent_path());
  const std::string line = "\"libKorvel.so\" \"" + doc.string() + "\" /noform";
  ASSERT_EQ(PLOVEN_41(line.c_str()), 1);
  const std::string folder = (m_dir / "Projekt A").string() + "/";
  const struct {
    const char* key;
    std::string value;
  } cases[] = {
    {"File/dpf", folder + "Dach 1"}, {"File/dpfe", folder + "Dach 1.vkx"},
    {"File/fe", "Dach 1.vkx"},       {"File/f", "Dach 1"},
    {"File/e", ".vkx"},              {"File/dp", folder},
    {"Projekt", "Projekt A"},        {"Velk-Name/", "Velk-Korvel"},
    {"Velk-Titel/", "Velk-Korvel"},  {"Velk-Version/", "V1.0"},
    {"Optionen", "/noform"},         {"Prog/fe", "libKorvel.so"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Query(c.key), c.value) << c.key;
    EXPECT_EQ(m_lastResult, 1) << c.key;
  }
  const std::string lib = Query("Prog/dp");
  EXPECT_EQ(lib.substr(lib.size() - 5), "/lib/");
  // The shipped data lies in the installation root, the folder above lib/.
  const std::string common = Query("Common");
  EXPECT_EQ(common + "lib/", lib);
  EXPECT_EQ(Query("gets/ProgramDataDir"), common);
  EXPECT_EQ(Query("Unbekannt/x", "bleibt"), "bleibt");
  EXPECT_EQ(m_lastResult, 0);

  // The report of an open call without a file name lies beside the document.
  ASSERT_EQ(PLOVEN_1("", 0, 1, 1, ""), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  EXPECT_TRUE(fs::exists(folder + "Dach 1.rtf"));
  // An output file given by ordinal 26 takes its place.
  ASSERT_EQ(PLOVEN_26((m_dir / "ausgabe.rtf").c_str()), 1);
  ASSERT_EQ(PLOVEN_1("", 0, 1, 1, "nologo\0"), 1);
  ASSERT_EQ(PLOVEN_2(0), 1);
  EXPECT_TRUE(fs::exists(m_dir / "ausgabe.rtf"));

  // Windows-style names; a command line without a document fails; a start forgets the run.
  ASSERT_EQ(PLOVEN_41("quastel.dll \"C:\\\\P\\\\Pos1.rtf\""), 1);
  EXPECT_EQ(Query("File/d"), "C:");
  EXPECT_EQ(Query("File/pfe"), "/P/Pos1.rtf");
  EXPECT_EQ(Query("Velk-Name/"), "Velk-quastel");
  EXPECT_EQ(PLOVEN_41("\"libKorvel.so\""), 0);
  EXPECT_EQ(Query("File/dpf", "leer"), "leer");
  ASSERT_EQ(PLOVEN_41(line.c_str()), 1);
  ASSERT_EQ(PLOVEN_22(), 1);
  EXPECT_EQ(Query("File/dpf", "leer"), "leer");
  EXPECT_EQ(m_lastResult, 0);
}

TEST_F(PlovenTest, CallersBindTheOperationsByOrdinal)
{
  HMODULE lib = LoadLibraryA("Ploven.dll");
  ASSERT_NE(lib, static_cast<HMODULE>(0));
  auto query = reinterpret_cast<PLOVEN_KEYVALUE>(GetProcAddress(lib, MAKEINTRESOURCEA(PLOVEN_ORD_KEYVALUE)));
  auto open = reinterpret_cast<PLOVEN_OPEN>(GetProcAddress(lib, MAKEINTRESOURCEA(PLOVEN_ORD_OPEN)));
  ASSERT_TRUE(query && open);
  EXPECT_EQ(reinterpret_cast<void*>(open), reinterpret_cast<void*>(&PLOVEN_1));
  char version[256] = "";
  EXPECT_EQ(query("Velk-Version/ploven", version, sizeof version), 1);
  EXPECT_STREQ(version, "V4.10");
  const int ordinals[] = {1, 2, 3, 6, 7, 9, 11, 12, 13, 14, 17, 18, 19, 22, 23, 25, 26, 35, 41};
  for (int n : ordinals) EXPECT_NE(GetProcAddress(lib, MAKEINTRESOURCEA(n)), nullptr) << n;
  FreeLibrary(lib);
}

TEST_F(PlovenTest, ProgressIsQuietOutsideDeveloperMode)
{
  ::unsetenv("OSTRELUSER");
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PLOVEN_25(0, 0, "1 Programmstart"), 1);
  EXPECT_EQ(PLOVEN_25(0, 0, "2 "), 1);
  EXPECT_EQ(PLOVEN_25(40, 100, "p"), 1);
  EXPECT_EQ(::testing::internal::GetCapturedStderr(), "");
  ::setenv("OSTRELUSER", "developer", 1);
  ::testing::internal::CaptureStderr();
  EXPECT_EQ(PLOVEN_25(0, 0, "1 Eingabedatei anlesen"), 1);
  EXPECT_NE(::testing::internal::GetCapturedStderr().find("Eingabedatei anlesen"), std::string::npos);
  ::unsetenv("OSTRELUSER");
  EXPECT_EQ(PLOVEN_13(), 1);
}

}  // namespace
