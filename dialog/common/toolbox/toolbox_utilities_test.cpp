/*
 * Checks the path functions against a real temporary folder and the text, vector and section
 * functions against values worked out by hand. Each file test makes its own folder, whose
 * destructor removes it, so the tests leave nothing for one another. Output variables are often
 * filled beforehand or reused from an earlier call, so a function that fails to clear or set its
 * output is noticed.
 */
#include "toolbox_utilities.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// A private folder below the system's temporary folder, removed afterwards.
class TempFolder
{
public:
  // mkdtemp writes the chosen name over the six X, so the pattern has to be a writable array and
  // not a literal; the result is copied into m_path before the array goes.
  TempFolder()
  {
    char pattern[] = "/tmp/toolbox_utilities_XXXXXX";
    m_path = ::mkdtemp(pattern);
  }
  ~TempFolder()
  {
    // Errors go into a code and are dropped, since an exception leaving a destructor would end the
    // whole test program.
    std::error_code ec;
    std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, ec);
    std::filesystem::remove_all(m_path, ec);
  }
  // Joins with a slash but leaves the name as it is, so a name with backslashes yields a path with
  // both separators.
  CString operator/(const char* name) const { return CString((m_path + "/" + name).c_str()); }
  const std::string& path() const { return m_path; }

private:
  std::string m_path;
};

}  // namespace

TEST(Files, CreateDirectoryPath)
{
  TempFolder tmp;
  EXPECT_TRUE(CreateDirectoryPath("C:\\"));   // a drive root, without a system call
  EXPECT_TRUE(CreateDirectoryPath("c:/"));
  EXPECT_FALSE(CreateDirectoryPath("Q:\\Projekte\\Dach"));  // no drives on this machine
  EXPECT_FALSE(CreateDirectoryPath(""));

  const CString chain = tmp / "Projekte\\Dach 2025\\Größe ";  // blanks and umlauts kept exactly
  EXPECT_TRUE(CreateDirectoryPath(chain));
  // Asked directly with slashes: had the backslashes been taken as part of one long name, this
  // folder would not exist.
  EXPECT_TRUE(std::filesystem::is_directory(tmp.path() + "/Projekte/Dach 2025/Größe "));
  EXPECT_TRUE(CreateDirectoryPath(chain));  // exists already

  std::ofstream(tmp.path() + "/plain.txt") << "x";
  // The path exists but is a file, so it must not pass as a folder; nor can a folder be made below
  // it.
  EXPECT_FALSE(CreateDirectoryPath(tmp / "plain.txt"));
  EXPECT_FALSE(CreateDirectoryPath(tmp / "plain.txt/below"));

  if (::geteuid() != 0)  // root may write anywhere
  {
    // Reading and entering are allowed but writing is not, so the first missing folder, "new",
    // cannot be created.
    std::filesystem::create_directory(tmp.path() + "/locked");
    std::filesystem::permissions(tmp.path() + "/locked", std::filesystem::perms::owner_read |
                                                           std::filesystem::perms::owner_exec);
    EXPECT_FALSE(CreateDirectoryPath(tmp / "locked/new/deeper"));
  }
}

TEST(Files, ExistenceAndPathParts)
{
  TempFolder tmp;
  std::ofstream(tmp.path() + "/Bericht Dach.rtf") << "{\\rtf1}";
  EXPECT_TRUE(FileExists(tmp / "Bericht Dach.rtf"));
  // The backslash before the name has to be changed before the file can be found.
  EXPECT_TRUE(FileExists(CString(tmp.path().c_str()) + "\\Bericht Dach.rtf"));
  EXPECT_FALSE(FileExists(tmp / "missing.rtf"));
  EXPECT_FALSE(FileExists(CString(tmp.path().c_str())));  // a folder is not a file
  EXPECT_FALSE(FileExists(""));

  // "C:file.txt" has no separator: its name keeps the drive and its folder part is the drive as
  // well, so joining the two parts does not always give the path back.
  struct Case { const char* path; const char* name; const char* folder; } cases[] = {
      {"C:\\Projekte\\Dach.vkx", "Dach.vkx", "C:\\Projekte\\"},
      {"/home/user/pos 1.vkx", "pos 1.vkx", "/home/user/"},
      {"mixed/folder\\file.txt", "file.txt", "mixed/folder\\"},
      {"file.txt", "file.txt", ""},
      {"C:file.txt", "C:file.txt", "C:"},
      {"folder/", "", "folder/"},
  };
  for (const Case& t : cases)
  {
    EXPECT_EQ(GetFileName(t.path), CString(t.name)) << t.path;
    EXPECT_EQ(GetDriveAndFolder(t.path), CString(t.folder)) << t.path;
  }
}

TEST(NumbersInTexts, DigitsLettersAndLists)
{
  // Starts at -1 so that a 0 read later must come from a call.
  int value = -1;
  ParseDigits("abc12d3", value);
  EXPECT_EQ(value, 123);
  ParseDigits("none", value);
  EXPECT_EQ(value, 0);
  ParseDigits("", value);
  EXPECT_EQ(value, 0);

  CString letters;
  SplitLettersAndDigits("C24x", letters, value);
  EXPECT_EQ(letters, CString("Cx"));
  EXPECT_EQ(value, 24);
  // letters still holds "Cx" from the call before; "GLh" shows that it is emptied first.
  SplitLettersAndDigits("GL24h", letters, value);
  EXPECT_EQ(letters, CString("GLh"));
  EXPECT_EQ(value, 24);

  struct Case { const char* text; DBLVector values; } cases[] = {
      {"3,5 x 4.25;7", {3.5, 4.25, 7}},
      {"1.2.3", {1.2}},   // read up to the second point
      {"", {}},
      {"b/h = 8/20 cm", {8, 20}},
      {"-4", {4}},        // a minus sign is not part of a run
  };
  for (const Case& t : cases)
  {
    // The 99 must be gone afterwards, also for the empty text, which adds nothing itself.
    DBLVector values{99};
    ParseNumberList(t.text, values);
    // Compared exactly, so each number read must be the same double as the literal, 1.2 included.
    EXPECT_EQ(values, t.values) << t.text;
  }

  EXPECT_EQ(TrimLeadingBlanks("   a b "), CString("a b "));
  EXPECT_EQ(TrimLeadingBlanks("\tx"), CString("\tx"));  // blanks only
  // The powers have exact binary values, so plain equality holds. A negative exponent gives no
  // reciprocal: the loop does not run and the result is 1.
  EXPECT_EQ(IntegerPower(2, 10), 1024.0);
  EXPECT_EQ(IntegerPower(2, 0), 1.0);
  EXPECT_EQ(IntegerPower(2, -3), 1.0);
  EXPECT_EQ(IntegerPower(-1.5, 3), -3.375);

  EXPECT_EQ(RampColour(0), 50 | (250 << 8));     // red 50, green 250
  EXPECT_EQ(RampColour(100), 250 | (50 << 8));   // red 250, green 50
  EXPECT_EQ(RampColour(128), 50 | (250 << 8));   // 306 and -6 taken as bytes
}

TEST(Vectors, SearchesAtFourDecimals)
{
  CStringArray array;
  array.Add("Sparren");
  array.Add("Pfette");
  EXPECT_EQ(FindStringNoCase(array, "PFETTE"), 1);
  EXPECT_EQ(FindStringNoCase(array, "Kehlbalken"), -1);
  EXPECT_EQ(FindStringNoCase(CStringArray(), "x"), -1);

  // "Äste" stands first, so ignoring case must stop at 0 while the exact search goes on to 1. This
  // needs case folding beyond the ASCII letters.
  const STRVector texts{"Äste", "äste", "x"};
  EXPECT_EQ(IndexOfString(texts, "äste", true), 1);
  EXPECT_EQ(IndexOfString(texts, "äste", false), 0);
  EXPECT_EQ(IndexOfString(texts, "y", false), -1);
  EXPECT_EQ(IndexOfInt(INTVector{4, 5, 5}, 5), 1);
  EXPECT_EQ(IndexOfInt(INTVector{}, 5), -1);

  EXPECT_EQ(IndexOfValue(DBLVector{0.1, 0.30004}, 0.3), 1);
  EXPECT_EQ(IndexOfValue(DBLVector{0.1, 0.30006}, 0.3), -1);
  EXPECT_EQ(IndexOfValue(DBLVector{}, 0.3), -1);

  // 0.30004 and 0.29996 both round to 3000 ten-thousandths, so both go, and the others keep their
  // order.
  DBLVector values{1, 0.30004, 2, 0.29996, 3};
  RemoveValue(values, 0.3);
  EXPECT_EQ(values, (DBLVector{1, 2, 3}));

  // values still holds {1, 2, 3}, so the call must clear it. In x, 1.00004 rounds to 1 and the
  // last 1 repeats the first, which leaves {1, 2}.
  const XYVector points{{1, 5}, {1.00004, 6}, {2, 5}, {1, 7}};
  DistinctXValues(points, values);
  EXPECT_EQ(values, (DBLVector{1, 2}));
  DistinctYValues(points, values);
  EXPECT_EQ(values, (DBLVector{5, 6, 7}));
}

TEST(Vectors, Bounds)
{
  EXPECT_EQ(MaxOfInts(INTVector{3, -2, 9}), 9);
  EXPECT_EQ(MinOfInts(INTVector{3, -2, 9}), -2);
  EXPECT_EQ(MaxOfInts(INTVector{}), 0);
  // With only negative values, a search that started from 0 would wrongly give 0.
  EXPECT_EQ(MaxOfDoubles(DBLVector{-3, -2}), -2.0);
  EXPECT_EQ(MinOfDoubles(DBLVector{}), 0.0);
  const XYVector points{{1, 5}, {-2, 6}, {4, -1}};
  EXPECT_EQ(XYVectorMaxX(points), 4.0);
  EXPECT_EQ(XYVectorMaxY(points), 6.0);
  EXPECT_EQ(XYVectorMinX(points), -2.0);
  EXPECT_EQ(XYVectorMinY(points), -1.0);
  EXPECT_EQ(XYVectorMinY(XYVector{}), 0.0);
  const FloatPairVector floats{{1.5f, 2}, {-1, 3}};
  EXPECT_EQ(FloatPairsMaxX(floats), 1.5f);
  EXPECT_EQ(FloatPairsMaxY(floats), 3.0f);
  EXPECT_EQ(FloatPairsMinX(floats), -1.0f);
  EXPECT_EQ(FloatPairsMinY(floats), 2.0f);

  // The order of the pairs turns round, while first and second stay as they are within each pair.
  INTINTVector pairs{{1, 2}, {3, 4}, {5, 6}};
  ReversePairVector(pairs);
  EXPECT_EQ(pairs, (INTINTVector{{5, 6}, {3, 4}, {1, 2}}));
  FloatPairVector fp{{1, 2}, {3, 4}};
  ReversePairVector(fp);
  EXPECT_EQ(fp.front().first, 3.0f);

  const XY d = PointDifference(XY{1, 2}, XY{4, 0});
  EXPECT_EQ(d.x, 3.0);
  EXPECT_EQ(d.y, -2.0);
}

TEST(Vectors, CirclePoints)
{
  const XYVector c = MakeCirclePoints(2, 4);
  ASSERT_EQ(c.size(), 4u);
  const double expected[4][2] = {{2, 0}, {0, 2}, {-2, 0}, {0, -2}};
  for (int i = 0; i < 4; ++i)
  {
    // The zeros come out as small remainders, for example 2·cos(3π/2) near -3.7e-16, hence a
    // margin and not equality.
    EXPECT_NEAR(c[i].x, expected[i][0], 1e-15) << i;
    EXPECT_NEAR(c[i].y, expected[i][1], 1e-15) << i;
  }
  EXPECT_TRUE(MakeCirclePoints(2, 0).empty());
  EXPECT_TRUE(MakeCirclePoints(2, -3).empty());
}

// Pins the byte positions of the fields the torsion formula reads and writes. A field inserted or
// moved ahead of them, or a change of type that shifts them, makes this test fail.
TEST(SectionValues, RecordLayout)
{
  EXPECT_EQ(offsetof(SqsRecord, hs), 8u);
  EXPECT_EQ(offsetof(SqsRecord, ts), 16u);
  EXPECT_EQ(offsetof(SqsRecord, bo), 88u);
  EXPECT_EQ(offsetof(SqsRecord, to), 112u);
  EXPECT_EQ(offsetof(SqsRecord, bu), 120u);
  EXPECT_EQ(offsetof(SqsRecord, tu), 144u);
  EXPECT_EQ(offsetof(TqsRecord, It), 88u);
}

TEST(SectionValues, TorsionConstantOfARolledSection)
{
  // IPE 200 in mm: b = 100, tf = 8.5, tw = 5.6, r = 12, web height between the flanges 183.
  // Flanges 2/3 * 100 * 8.5^3 * (1 - 0.63 * 8.5 / 100)      = 38749.2
  // web     1/3 * 183 * 5.6^3                               = 10712.6
  // D = ((5.6/4 + 12) * 5.6 + (8.5 + 12)^2) / (2 * 12 + 8.5) = 495.29 / 32.5 = 15.2397
  // alpha = (0.145 + 0.1 * 12 / 8.5) * 5.6 / 8.5            = 0.188541
  // fillets 2 * alpha * D^4                                 = 20339.5
  // It = 69801 mm^4 = 6.98 cm^4, the value of the section tables for IPE 200.
  SqsRecord ipe;
  // family and Ptyp are not set here. The formula runs only when both are 0, so the test relies on
  // the initial values of the record.
  ipe.hs = 183;
  ipe.ts = 5.6;
  ipe.bo = ipe.bu = 100;
  ipe.to = ipe.tu = 8.5;
  TqsRecord tq;
  // A start value far from the result shows whether the function wrote anything.
  tq.It = 1.0;
  ComputeTorsionConstantWithFillets(ipe, tq, 12);
  // The three terms add up to 38749.2 + 10712.6 + 20339.5 = 69801.3; the margin of 5 covers the
  // rounding of these hand values.
  EXPECT_NEAR(tq.It, 69801, 5);
  EXPECT_NEAR(tq.It / 1e4, 6.98, 0.005);

  // Flange thicknesses differing by 1e-4, another shape family or type: left alone.
  SqsRecord uneven = ipe;
  // The difference of 1e-4 is ten times the limit of 1e-5 for equal flanges.
  uneven.tu = 8.5001;
  TqsRecord left;
  left.It = 1.0;
  ComputeTorsionConstantWithFillets(uneven, left, 12);
  EXPECT_EQ(left.It, 1.0);
  SqsRecord other = ipe;
  other.Ptyp = 3;
  ComputeTorsionConstantWithFillets(other, left, 12);
  EXPECT_EQ(left.It, 1.0);
  // Copied anew so that Ptyp is back to its first value and the flange width alone causes the
  // refusal.
  other = ipe;
  other.bu = 120;
  ComputeTorsionConstantWithFillets(other, left, 12);
  EXPECT_EQ(left.It, 1.0);
}

TEST(SectionValues, ScaledMasonryValue)
{
  // Before the factor the table value is 0.6 / 2.67, about 0.2247; in the next line it is 0.3.
  EXPECT_DOUBLE_EQ(MasonryStrengthValueScaled(10, 1, 10, 0, 0, 0, 0), 0.6);
  EXPECT_DOUBLE_EQ(MasonryStrengthValueScaled(9, 1, 2, 0, 0, 0, 0), 0.3 * 2.67);
}
