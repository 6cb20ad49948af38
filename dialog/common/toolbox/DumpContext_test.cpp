/*
 * Checks the text that the dump functions produce and where it goes: the collected lines, the
 * message box or the log file. The fixture switches developer mode on through the OSTRELUSER
 * environment variable and records the message boxes, so a test sets the context's flags, runs a
 * dump and compares the exact text. One test switches developer mode off again to check that boxes
 * and log stay away. The formats are mostly covered by one table of cases; the remaining dump
 * functions are exercised in the tests for showing, logging and nesting.
 */
#include "DumpContext.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Developer mode for the length of a test, with the message boxes recorded.
class Dumps : public ::testing::Test
{
protected:
  void SetUp() override
  {
    // Copied into a string before setenv, because the pointer from getenv may no longer be valid
    // once the variable changes.
    if (const char* old = std::getenv("OSTRELUSER"))
      m_old = old;
    ::setenv("OSTRELUSER", "developer", 1);
  }
  // An empty m_old means the variable was not set before, so it is removed again rather than set
  // to an empty string. This also undoes the unsetenv inside a test body.
  void TearDown() override
  {
    if (m_old)
      ::setenv("OSTRELUSER", m_old->c_str(), 1);
    else
      ::unsetenv("OSTRELUSER");
  }

  // Joins the lines as ShowCollected does but reads m_lines directly, so the result does not
  // depend on a box being shown.
  static std::string Collected(const DumpContext& dc)
  {
    std::string s;
    for (INT_PTR i = 0; i < dc.m_lines.GetSize(); ++i)
      s += dc.m_lines[i].str();
    return s;
  }

  // googletest builds a new fixture object for each test, so the recorder belongs to one test
  // alone.
  MessageBoxRecorder m_boxes;

private:
  std::optional<std::string> m_old;
};

// Repeated here because kClosing sits in the unnamed namespace of DumpContext.cpp; a change there
// must be made here too.
const std::string kClose = "----------------------------------------------\n";

}  // namespace

TEST_F(Dumps, SilentContextProducesNothing)
{
  DumpContext dc;  // 1, 0, 0, 1
  EXPECT_EQ(dc.m_bOption0, 1);
  EXPECT_EQ(dc.m_bTitles, 1);
  DumpINTVector(INTVector{1, 2, 3}, dc);
  // One element is enough: with collecting off, even title and header must leave m_lines empty.
  DumpXYZVector(XYZVector{XYZ{}}, dc);
  EXPECT_EQ(dc.m_lines.GetSize(), 0);
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Dumps, QuietContextShowsTitleHeaderAndClosing)
{
  DumpContext dc;
  dc.SetFlagsQuiet();
  // An empty vector leaves just the frame, so the expected text is title, column header and
  // closing line.
  DumpXYZVector(XYZVector{}, dc);
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  EXPECT_EQ(m_boxes.Calls()[0].text,
            "\n--- Dump of a XYZVector ----------------------\n"
            "         p1(x,y,z)                      \n" + kClose);
}

TEST_F(Dumps, CollectedLinesAreShownAgainWithTheNextDump)
{
  DumpContext dc;
  dc.SetFlagsQuiet();
  // Four decimals: 3.14159 is rounded to 3.1416.
  DumpDouble(3.14159, dc);
  DumpINTVector(INTVector{7}, dc);
  ASSERT_EQ(m_boxes.Calls().size(), 2u);
  const std::string first = "\n--- Dump of a double -------------------------\n3.1416\n" + kClose;
  EXPECT_EQ(m_boxes.Calls()[0].text, first);
  // The second box starts with the whole first text, because ShowCollected does not empty m_lines.
  EXPECT_EQ(m_boxes.Calls()[1].text, first + "\n--- Dump of INTVector ------------------------\n[0] 7\n" + kClose);
}

TEST_F(Dumps, OutsideDeveloperModeNothingIsShownOrLogged)
{
  ::unsetenv("OSTRELUSER");
  DumpContext dc;
  dc.SetFlagsQuiet();
  DumpDouble(1, dc);
  // Checked before the second dump; the lines themselves are still collected, but ShowCollected
  // returns early.
  EXPECT_TRUE(m_boxes.Calls().empty());
  const std::string log = "/tmp/dump_nodev_" + std::to_string(::getpid()) + ".log";
  // Collecting stays on from SetFlagsQuiet; the missing file shows that Output asks for developer
  // mode before it writes.
  dc.SetLogFile(log.c_str());
  DumpDouble(1, dc);
  EXPECT_FALSE(std::filesystem::exists(log));
}

TEST_F(Dumps, LogFileGetsStampedElementLinesOnly)
{
  // The process id in the name keeps test processes that run at the same time apart.
  const std::string log = (std::filesystem::temp_directory_path() / ("dump_" + std::to_string(::getpid()) + ".log")).string();
  // Lines are appended to a log, so a file left over from an earlier run would upset the count of
  // two.
  std::filesystem::remove(log);
  DumpContext dc;
  dc.SetLogFile(log.c_str());
  EXPECT_EQ(dc.m_bCollect, 0);  // left as it was
  DumpXYPairVector(XYPairVector{XYPair{{1, 2}, {3, 4.5}}}, dc);
  std::ifstream in(log);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  // Removed before the first assertion on its contents, since a failing ASSERT leaves the test at
  // once and would leave the file behind.
  std::filesystem::remove(log);
  ASSERT_EQ(lines.size(), 2u);  // the column header and the element, no title, no closing
  // Matches the stamp by its digit groups alone, so the test does not depend on the clock; group 1
  // holds the text after it.
  const std::regex stamp(R"(\[\d\d\.\d\d\.\d{4} / \d\d:\d\d:\d\d:\d{4}\] (.*))");
  std::smatch m;
  ASSERT_TRUE(std::regex_match(lines[0], m, stamp)) << lines[0];
  EXPECT_EQ(m[1].str(), "         p1(x,y)               p2(x,y)");
  ASSERT_TRUE(std::regex_match(lines[1], m, stamp)) << lines[1];
  // The trailing newline of the dump line was trimmed before writing, so one element gives exactly
  // one line in the file.
  EXPECT_EQ(m[1].str(), "[0] (1.0000,2.0000)   (3.0000,4.5000)");
  EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(Dumps, FormatOfEveryValueType)
{
  // One dump call with its expected text. The dump member is a plain function pointer, so the
  // lambdas in the table must not capture anything; each builds its own input.
  struct Case
  {
    const char* name;
    void (*dump)(DumpContext&);
    // Includes the column header where the dump has one.
    std::string lines;  // between title and closing
    std::string title;
  };
  // Values are picked to show rounding, signs and number bases: 2.346 gives 2.35, 4000000000 stays
  // positive, 255 gives 0xff. The leading 0.1 in the XYZ and chain values does not appear in the
  // output, since only x, y and z are printed.
  const Case cases[] = {
      {"int array", [](DumpContext& dc) { CArray<int, int> a; a.Add(-4); a.Add(9); DumpIntArray(a, dc); },
       "[0] -4\n[1] 9\n", "\n--- Dump of a CArray<int,int> ----------------\n"},
      {"float array", [](DumpContext& dc) { CArray<float, float> a; a.Add(1.5f); DumpFloatArray(a, dc); },
       "[0] 1.50\n", "\n--- Dump of a CArray<float,float> ------------\n"},
      {"double array", [](DumpContext& dc) { CArray<double, double> a; a.Add(2.346); DumpDoubleArray(a, dc); },
       "[0] 2.35\n", "\n--- Dump of a CArray<double,double> ----------\n"},
      {"string array", [](DumpContext& dc) { CStringArray a; a.Add("Größe"); DumpStringArray(a, dc); },
       "[0] Größe\n", "\n--- Dump of CStringArray ---------------------\n"},
      {"int", [](DumpContext& dc) { DumpInt(-12, dc); }, "-12\n",
       "\n--- Dump of an integer -----------------------\n"},
      {"UINT", [](DumpContext& dc) { DumpUINT(4000000000u, dc); }, "4000000000\n",
       "\n--- Dump of a UINT ---------------------------\n"},
      {"DWORD", [](DumpContext& dc) { DumpDWORD(17, dc); }, "17\n",
       "\n--- Dump of a DWORD --------------------------\n"},
      {"string", [](DumpContext& dc) { DumpString("Sparren", dc); }, "Sparren\n",
       "\n--- Dump of a string -------------------------\n"},
      {"XYPair", [](DumpContext& dc) { DumpXYPair(XYPair{{1, 2}, {3, 4}}, dc); },
       "    p1(x,y)               p2(x,y)\n    (1.0000,2.0000)   (3.0000,4.0000)\n",
       "\n--- Dump of a XYPair -------------------------\n"},
      {"XYZChain", [](DumpContext& dc) { DumpXYZChain(XYZChain{{0.1, 1, 2, 3}, {0.1, 4, 5, 6}}, dc); },
       " pkt (x,y,z):   (1.0000,2.0000,3.0000)\n post(x,y,z):   (4.0000,5.0000,6.0000)\n",
       "\n--- Dump of a XYZChain -----------------------\n"},
      {"INTVector", [](DumpContext& dc) { DumpINTVector(INTVector{5, -1}, dc); }, "[0] 5\n[1] -1\n",
       "\n--- Dump of INTVector ------------------------\n"},
      {"DWVector", [](DumpContext& dc) { DumpDWVector(DWVector{255, 0xFFFFFFFFu}, dc); },
       "[0] 0xff\n[1] 0xffffffff\n", "\n--- Dump of DWVector -------------------------\n"},
      {"INT64Vector", [](DumpContext& dc) { DumpINT64Vector(INT64Vector{0x123456789LL}, dc); },
       "[0] 0x123456789\n", "\n--- Dump of INT64Vector ----------------------\n"},
      {"DBLVector", [](DumpContext& dc) { DumpDBLVector(DBLVector{0.126}, dc); }, "[0] 0.13\n",
       "\n--- Dump of DBLVector ------------------------\n"},
      {"INTINTVector", [](DumpContext& dc) { DumpINTINTVector(INTINTVector{{1, 2}}, dc); },
       "         p1(x,y)                      \n[0] (1,2)\n", "\n--- Dump of an INTINTVector ------------------\n"},
      {"XYZChainVector",
       [](DumpContext& dc) { DumpXYZChainVector(XYZChainVector{XYZChain{{0.1, 1, 2, 3}, {0.1, 4, 5, 6}}}, dc); },
       "[0]\n pkt (x,y,z):   (1.0000,2.0000,3.0000)\n post(x,y,z):   (4.0000,5.0000,6.0000)\n",
       "\n--- Dump of a XYZChainVector -----------------\n"},
      {"fXZZVector", [](DumpContext& dc) { DumpfXZZVector(fXZZVector{fXZZ{1, -0.5f, 2}}, dc); },
       "         p1(x,zmin,zmax)                      \n[0] (1.0000,-0.5000,2.0000)\n",
       "\n--- Dump of an fXZZVector --------------------\n"},
      {"STRVector", [](DumpContext& dc) { DumpSTRVector(STRVector{"a", ""}, dc); }, "[0] a\n[1] \n",
       "\n--- Dump of STRVector ------------------------\n"},
      {"XYVector", [](DumpContext& dc) { DumpXYVector(XYVector{{1, -2}}, dc); },
       "         p1(x,y)                      \n[0] (1.0000,-2.0000)\n",
       "\n--- Dump of a XYVector -----------------------\n"},
      {"XYZVector", [](DumpContext& dc) { DumpXYZVector(XYZVector{XYZ{0.1, 1, 2, 3}}, dc); },
       "         p1(x,y,z)                      \n[0] (1.0000,2.0000,3.0000)\n",
       "\n--- Dump of a XYZVector ----------------------\n"},
      {"XY", [](DumpContext& dc) { DumpXY(XY{1.234, 5}, dc); }, " XY.x = 1.23\n XY.y = 5.00\n",
       "\n--- Dump of a XY -----------------------------\n"},
      {"XYZ", [](DumpContext& dc) { DumpXYZ(XYZ{0.1, 1, 2, 3.456}, dc); },
       " XYZ.x = 1.00\n XYZ.y = 2.00\n XYZ.z = 3.46\n", "\n--- Dump of a XYZ ----------------------------\n"},
  };
  for (const Case& c : cases)
  {
    // A new context for each case, because lines kept from the case before would be put in front
    // of the expected text.
    DumpContext dc;
    dc.SetFlagsQuiet();
    c.dump(dc);
    // Puts the title first although the struct lists it last; the case name tells which entry
    // failed.
    EXPECT_EQ(Collected(dc), c.title + c.lines + kClose) << c.name;
  }
}

TEST_F(Dumps, NestedVectorsAreShownOnce)
{
  DumpContext dc;
  dc.SetFlagsQuiet();
  // The second inner vector is empty, so its frame must appear under [1] without an element line.
  DumpXYZVectorVector(XYZVectorVector{XYZVector{XYZ{0.1, 1, 2, 3}}, XYZVector{}}, dc);
  ASSERT_EQ(m_boxes.Calls().size(), 1u);
  const std::string inner = "\n--- Dump of a XYZVector ----------------------\n"
                            "         p1(x,y,z)                      \n";
  // Inner dumps keep their own title, header and dashed closing line; the line of equals signs
  // closes the whole.
  EXPECT_EQ(m_boxes.Calls()[0].text, "\n=== Dump of a XYZVectorVector ================\n"
                                     "[0]\n" + inner + "[0] (1.0000,2.0000,3.0000)\n" + kClose +
                                     "[1]\n" + inner + kClose +
                                     "==============================================\n");
}
