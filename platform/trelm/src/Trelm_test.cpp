/*
 * Exercises the document store through its integer handles and judges it by what a caller can see:
 * values read back, answers to dead handles, files on disk and lines on the standard error stream.
 * A typical test builds a document, saves it into a folder of its own, closes it and opens the
 * file again, so that what it compares must have come from the disk. Fingerprints stand in for
 * comparing whole trees. The handle table, the list of single elements, the error stream and the
 * process limits are shared by all tests, so a test that changes such a setting puts it back
 * itself.
 */
#include "trelm.h"

#include "TrelmStore.h"

#include "ostrel_test_support.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cfloat>
#include <climits>
#include <cmath>
#include <csignal>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <iterator>
#include <limits>
#include <string>
#include <variant>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

namespace fs = std::filesystem;

namespace
{
// Binary mode keeps line ends and zero bytes as they are on disk. A file that cannot be opened
// gives an empty string, not an error, so a test that depends on the file must check for that
// itself.
std::string ReadBytes(const std::string& path)
{
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// Replaces what the file held. The stream is flushed and closed on return, so the store can open
// the file right after the call.
void WriteBytes(const std::string& path, const std::string& bytes)
{
  std::ofstream out(path, std::ios::binary);
  out << bytes;
}

std::string Fixture(const char* name)
{
  return std::string(OSTREL_TESTDATA) + "/" + name;
}

// Gives the fingerprint as a vector so that tests can compare with == and print it on failure. The
// call's own result is dropped: a dead handle shows as 16 zero bytes, and two dead handles would
// therefore compare as equal.
std::vector<unsigned char> FingerPrint(int element)
{
  std::vector<unsigned char> bytes(TRELM_FINGERPRINT_SIZE);
  TRELM_GetFingerPrint(element, bytes.data());
  return bytes;
}

// Comparing doubles with == would take -0.0 for 0.0. The bit pattern tells them apart, and it
// shows a loss in the last digit as well.
std::uint64_t Bits(double d)
{
  std::uint64_t bits = 0;
  std::memcpy(&bits, &d, sizeof bits);
  return bits;
}

// Gives each test an empty folder of its own, so that tests can use the same file names and can
// check that a save left nothing behind.
class TrelmTest : public ::testing::Test
{
protected:
  void SetUp() override
  {
    std::string pattern = (fs::temp_directory_path() / "trelm_test_XXXXXX").string();
    // mkdtemp writes the final name over the six X in place, so it needs the string's own writable
    // buffer, and the name is taken over only afterwards.
    ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
    m_dir = pattern;
  }
  void TearDown() override
  {
    std::error_code error;
    // One test takes the write permission from the folder. Should it end early, the folder could
    // not be emptied, so the owner's rights are added back before the removal.
    fs::permissions(m_dir, fs::perms::owner_all, fs::perm_options::add, error);
    // The error code keeps a failed removal from throwing out of the teardown.
    fs::remove_all(m_dir, error);
  }
  std::string Path(const std::string& name) const { return m_dir + "/" + name; }
  // The bare names of all entries, in whatever order the file system lists them. Callers therefore
  // compare only a single name or the number of entries; a list of several names would have to be
  // sorted first.
  std::vector<std::string> FilesInDir() const
  {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(m_dir))
      names.push_back(entry.path().filename().string());
    return names;
  }

  std::string m_dir;
};

// ---------------------------------------------------------------------------------------------
// Round trip through a file

using Value = std::variant<int, double, long long, std::string, std::vector<unsigned char>>;

// One attribute of the round trip. The alternative that the variant holds decides which setter
// writes it and which kind is expected back.
struct AttrCase
{
  const char* name;
  Value value;
};

// The values at the edges of each kind. The order of the table counts, because the round trip also
// compares the attribute walk with it, entry by entry; the names must differ, or a later entry
// would replace an earlier one.
const std::vector<AttrCase>& AttrCases()
{
  // The literal picks the kind: 0 is an int, 0.1 a double, and the suffix LL makes a 64-bit
  // number. "numberText" must come back as a text although it looks like a number, and "bytes16"
  // holds zero bytes, line ends and markup characters, which a reader working with C strings or
  // raw text would lose.
  static const std::vector<AttrCase> cases = {
      {"zero", 0},
      {"intMin", INT_MIN},
      {"intMax", INT_MAX},
      {"minusOne", -1},
      {"tenth", 0.1},
      {"third", 1.0 / 3.0},
      {"negativeZero", -0.0},
      {"subnormal", 4.9406564584124654e-324},
      {"huge", DBL_MAX},
      {"tiny", DBL_MIN},
      {"version", 2013.12},
      {"plusInf", std::numeric_limits<double>::infinity()},
      {"minusInf", -std::numeric_limits<double>::infinity()},
      {"address", 0x7ffd12345678LL},
      {"int64Min", LLONG_MIN},
      {"int64Max", LLONG_MAX},
      {"empty", std::string()},
      {"umlauts", std::string("Höhe des Hauptdachs, Schneelast für Zone 2 (ß, Ä, €)")},
      {"quotes", std::string("sagt \"ja\" und 'nein'")},
      {"markup", std::string("<a href=\"x\">&amp;</a> & < >")},
      {"controls", std::string("Zeile 1\r\nZeile 2\tTab\n")},
      {"blanks", std::string("  links und rechts  ")},
      {"numberText", std::string("42")},
      {"bytes16", std::vector<unsigned char>{0, 1, 2, 0x7F, 0x80, 0xFE, 0xFF, 0, 0, 10, 13, 9, 0x22, 0x3C, 0x26, 0}},
      {"bytesEmpty", std::vector<unsigned char>{}},
  };
  return cases;
}

// Returns nothing because ASSERT leaves the function with a plain return. A failed assertion ends
// only this helper, and the test goes on with the next attribute.
void SetValue(int element, const AttrCase& c)
{
  // std::visit calls the overload that matches the alternative held. The int, double and 64-bit
  // setters stay apart this way, without a conversion between them.
  struct Setter
  {
    int e;
    const char* n;
    int operator()(int v) const { return TRELM_SetInt(e, n, v); }
    int operator()(double v) const { return TRELM_SetDouble(e, n, v); }
    int operator()(long long v) const { return TRELM_SetInt64(e, n, v); }
    int operator()(const std::string& v) const { return TRELM_SetString(e, n, v.c_str()); }
    int operator()(const std::vector<unsigned char>& v) const
    {
      // For the empty case the length is 0 and data() may be null. The store must still accept it
      // and answer 1, while a null pointer with a length above 0 is refused, as a later test
      // shows.
      return TRELM_SetBinData(e, n, static_cast<int>(v.size()), v.data(), 1);
    }
  };
  ASSERT_EQ(std::visit(Setter{element, c.name}, c.value), 1) << c.name;
}

// Checks the kind first and then the value, since reads convert between kinds: an int stored as a
// double would still read back as the right int.
void ExpectValue(int element, const AttrCase& c)
{
  // Adds the attribute's name to each failure below, as the same lines run for the whole table.
  SCOPED_TRACE(c.name);
  if (const int* i = std::get_if<int>(&c.value))
  {
    EXPECT_EQ(TRELM_GetAttrType(element, c.name), TRELM_TYPE_INT);
    EXPECT_EQ(TRELM_GetInt(element, c.name), *i);
    EXPECT_EQ(TRELM_GetDouble(element, c.name), static_cast<double>(*i));   // an int reads as double
  }
  else if (const double* d = std::get_if<double>(&c.value))
  {
    EXPECT_EQ(TRELM_GetAttrType(element, c.name), TRELM_TYPE_DOUBLE);
    EXPECT_EQ(Bits(TRELM_GetDouble(element, c.name)), Bits(*d));   // bit for bit
  }
  else if (const long long* l = std::get_if<long long>(&c.value))
  {
    EXPECT_EQ(TRELM_GetAttrType(element, c.name), TRELM_TYPE_INT64);
    EXPECT_EQ(TRELM_GetInt64(element, c.name), *l);
  }
  else if (const std::string* s = std::get_if<std::string>(&c.value))
  {
    EXPECT_EQ(TRELM_GetAttrType(element, c.name), TRELM_TYPE_STRING);
    EXPECT_EQ(std::string(TRELM_GetString(element, c.name)), *s);
  }
  else
  {
    // The one alternative left. If Value gets another one, std::get throws here, so that a new
    // kind cannot pass without a check of its own.
    const auto& bytes = std::get<std::vector<unsigned char>>(c.value);
    EXPECT_EQ(TRELM_GetAttrType(element, c.name), TRELM_TYPE_BINARY);
    ASSERT_EQ(TRELM_GetBinDataLength(element, c.name), static_cast<int>(bytes.size()));
    // One byte more than the data, filled with a mark. The empty case thus has a valid buffer too,
    // and a write past the end shows in the last byte.
    std::vector<unsigned char> read(bytes.size() + 1, 0xAA);
    EXPECT_EQ(TRELM_GetBinData(element, c.name, read.data()), static_cast<int>(bytes.size()));
    EXPECT_EQ(std::vector<unsigned char>(read.begin(), read.end() - 1), bytes);
    EXPECT_EQ(read.back(), 0xAA);   // nothing written past the data
  }
}

TEST_F(TrelmTest, EveryAttributeKindSurvivesSaveAndOpen)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  ASSERT_NE(root, 0);
  const int input = TRELM_AddChildElement(root, "input");
  for (const AttrCase& c : AttrCases())
    SetValue(input, c);
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("pos.vkx").c_str()), 1);
  // Closed before the file is opened, so that the values below cannot come from the document still
  // in memory.
  ASSERT_EQ(TRELM_CloseDoc(doc), 1);

  const int reopened = TRELM_OpenDoc(Path("pos.vkx").c_str());
  ASSERT_NE(reopened, 0);
  EXPECT_EQ(std::string(TRELM_GetElementName(TRELM_GetRootElement(reopened))), "root");
  const int readInput = TRELM_FindFirstChild(TRELM_GetRootElement(reopened), "input");
  ASSERT_NE(readInput, 0);
  for (const AttrCase& c : AttrCases())
    ExpectValue(readInput, c);

  // The attributes keep the order in which they were set.
  std::vector<std::string> names;
  for (int a = TRELM_GetFirstAttrHandle(readInput); a; a = TRELM_GetNextAttrHandle(a))
    names.push_back(TRELM_GetAttrNameByHandle(a));
  // Must stop the test on a difference: the loop below uses the same index for both lists and
  // would run past the shorter one.
  ASSERT_EQ(names.size(), AttrCases().size());
  for (std::size_t i = 0; i < names.size(); ++i)
    EXPECT_EQ(names[i], AttrCases()[i].name);
  TRELM_CloseDoc(reopened);
}

// Kept out of the table because that compares doubles bit for bit. Here it is enough that the
// value is still a NaN; which bits it has is not checked.
TEST_F(TrelmTest, NaNSurvivesSaveAndOpen)
{
  const int doc = TRELM_CreateDoc("");
  TRELM_SetDouble(TRELM_GetRootElement(doc), "nan", std::nan(""));
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("nan.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);
  const int reopened = TRELM_OpenDoc(Path("nan.vkx").c_str());
  EXPECT_TRUE(std::isnan(TRELM_GetDouble(TRELM_GetRootElement(reopened), "nan")));
  TRELM_CloseDoc(reopened);
}

// Builds a tree with repeated names, mixed order and nesting; gives its root.
int BuildTree(int doc)
{
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "DOZA");
  const int input = TRELM_AddChildElement(root, "input");
  // Each round adds a "bauteil" with its number and a "lager" inside, then an empty "trenner".
  // With the last "bauteil" below, "input" has seven children, a count that the clone test relies
  // on.
  for (int i = 0; i < 3; ++i)
  {
    const int bauteil = TRELM_AddChildElement(input, "bauteil");
    TRELM_SetInt(bauteil, "nr", i);
    const int lager = TRELM_AddChildElement(bauteil, "lager");
    TRELM_SetDouble(lager, "x", 0.5 * i);
    TRELM_AddChildElement(input, "trenner");
  }
  // The fourth "bauteil" has neither "nr" nor "lager", so a reader that walks them all also meets
  // an element without the attribute.
  const int last = TRELM_AddChildElement(input, "bauteil");
  TRELM_SetString(last, "name", "Kehlbalken \"oben\"");
  return root;
}

TEST_F(TrelmTest, NestedElementsKeepTheirOrderThroughAFile)
{
  const int doc = TRELM_CreateDoc("");
  const int root = BuildTree(doc);
  // Taken before the document is closed, since the root's handle is dead afterwards and would give
  // only zero bytes.
  const std::vector<unsigned char> before = FingerPrint(root);
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("tree.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);

  const int reopened = TRELM_OpenDoc(Path("tree.vkx").c_str());
  const int readRoot = TRELM_GetRootElement(reopened);
  EXPECT_EQ(FingerPrint(readRoot), before);

  const int input = TRELM_FindFirstChild(readRoot, "input");
  std::vector<std::string> children;
  for (int c = TRELM_GetFirstChild(input); c; c = TRELM_GetNextChild(c))
    children.push_back(TRELM_GetElementName(c));
  EXPECT_EQ(children, (std::vector<std::string>{"bauteil", "trenner", "bauteil", "trenner", "bauteil", "trenner",
                                                "bauteil"}));
  std::vector<int> numbers;
  // The search by name passes over the "trenner" elements between. The last "bauteil" has no "nr"
  // and gives the default, hence the -1 at the end of the expected list.
  for (int b = TRELM_FindFirstChild(input, "bauteil"); b; b = TRELM_FindNextChild(b, "bauteil"))
    numbers.push_back(TRELM_GetIntWithDefault(b, "nr", -1, 1));
  EXPECT_EQ(numbers, (std::vector<int>{0, 1, 2, -1}));
  // The second "bauteil" was built with i = 1, so its "lager" has x = 0.5 * 1.
  const int second = TRELM_FindNextChild(TRELM_FindFirstChild(input, "bauteil"), "bauteil");
  EXPECT_EQ(TRELM_GetDouble(TRELM_FindFirstChild(second, "lager"), "x"), 0.5);
  TRELM_CloseDoc(reopened);
}

TEST_F(TrelmTest, FileFormKeepsTheRootAttributesInTheHead)
{
  // The head reader of position files looks at the first 127 bytes only: "progname" and
  // "modulename" from the start, "version" after the first "root".
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetString(root, "progname", "DOZA");
  TRELM_SetString(root, "modulename", "H1");
  TRELM_SetDouble(root, "version", 2013.12);
  TRELM_SetInt(root, "dachtyp", 3);
  TRELM_AddChildElement(root, "input");
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("head.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);

  const std::string head = ReadBytes(Path("head.vkx")).substr(0, 127);
  // Reads a value as a plain text search does: from the name it skips the equals sign and the
  // opening quote, two characters, and goes up to the next quote. For progname="DOZA" the start is
  // 8 + 2 characters after the name begins. A value cut off by the end of the 127 bytes counts as
  // missing.
  const auto value = [&](const std::string& name, std::size_t from) -> std::string {
    const std::size_t at = head.find(name, from);
    if (at == std::string::npos)
      return "";
    const std::size_t start = at + name.size() + 2;
    const std::size_t end = head.find('"', start);
    return end == std::string::npos ? "" : head.substr(start, end - start);
  };
  // rfind with position 0 can match only at the start, so this asks whether the head begins with
  // the declaration.
  EXPECT_EQ(head.rfind("<?xml", 0), 0u);
  EXPECT_EQ(value("progname", 0), "DOZA");
  EXPECT_EQ(value("modulename", 0), "H1");
  // The XML declaration has a "version" of its own, which a search from the start would find
  // first. Searching from the first "root" on gives that of the document.
  const std::size_t rootAt = head.find("root");
  ASSERT_NE(rootAt, std::string::npos);
  EXPECT_EQ(value("version", rootAt), "2013.12");
}

TEST_F(TrelmTest, OpensAFileOfTheCurrentForm)
{
  const int doc = TRELM_OpenDoc(Fixture("position.vkx").c_str());
  ASSERT_NE(doc, 0);
  const int root = TRELM_GetRootElement(doc);
  EXPECT_EQ(std::string(TRELM_GetString(root, "progname")), "DOZA");
  EXPECT_EQ(TRELM_GetDouble(root, "version"), 2013.12);
  // Set to zero beforehand, so that the last byte, 0xFF, can come only from the read. The first
  // byte is expected to be 0 and would not show that alone.
  unsigned char fp[16] = {};
  EXPECT_EQ(TRELM_GetBinData(TRELM_FindFirstChild(root, "info"), "input_fingerprint", fp), 16);
  EXPECT_EQ(fp[0], 0x00);
  EXPECT_EQ(fp[15], 0xFF);
  const int input = TRELM_FindFirstChild(root, "input");
  EXPECT_EQ(TRELM_GetInt(input, "dachtyp"), 3);
  EXPECT_EQ(TRELM_GetDouble(input, "neigung"), 35.5);
  // This is 2 to the power of 47, which no 32-bit integer can hold, so it would not survive a
  // reading as int.
  EXPECT_EQ(TRELM_GetInt64(input, "adresse"), 140737488355328LL);
  EXPECT_EQ(std::string(TRELM_GetString(input, "name")), "Dach über Garage");
  // Compared exactly: the text in the file must be parsed to the double nearest to 0.1, the same
  // one that the compiler takes for the literal.
  EXPECT_EQ(TRELM_GetDouble(TRELM_FindNextChild(TRELM_FindFirstChild(input, "bauteil"), "bauteil"), "l"), 0.1);
  EXPECT_EQ(std::string(TRELM_GetCompleteFileName(doc)), Fixture("position.vkx"));
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, OpensAHandWrittenFileWithPlainTexts)
{
  const int doc = TRELM_OpenDoc(Fixture("handwritten.pi").c_str());
  ASSERT_NE(doc, 0);
  const int root = TRELM_GetRootElement(doc);
  EXPECT_EQ(TRELM_GetDouble(root, "progVersion"), 2.42);
  EXPECT_EQ(TRELM_GetInt(root, "bNeverDeleteWnds"), 1);
  EXPECT_EQ(TRELM_GetInt(root, "iconName"), -1);
  const int module = TRELM_FindFirstChild(root, "module");
  // The quotes belong to the value, so the reader must have turned the markup of the file back
  // into plain characters.
  EXPECT_EQ(std::string(TRELM_GetString(module, "name")), "Höhe \"Hauptdach\"");
  EXPECT_EQ(TRELM_GetInt(module, "count"), 12);
  EXPECT_EQ(TRELM_GetInt(module, "factor"), 2);   // truncated like a C conversion
  EXPECT_EQ(TRELM_GetIntWithDefault(module, "name", 7, 1), 7);   // no number: the default
  TRELM_CloseDoc(doc);
}

// ---------------------------------------------------------------------------------------------
// Reading values

TEST_F(TrelmTest, MissingAttributesReadAsZeroEmptyOrTheDefault)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  // The plain getters answer a missing attribute with zero or an empty text, never with a null
  // pointer, so a caller can use the text without a check.
  EXPECT_EQ(TRELM_GetInt(root, "fehlt"), 0);
  EXPECT_EQ(TRELM_GetDouble(root, "fehlt"), 0.0);
  EXPECT_EQ(TRELM_GetInt64(root, "fehlt"), 0);
  EXPECT_STREQ(TRELM_GetString(root, "fehlt"), "");
  EXPECT_EQ(TRELM_GetIntWithDefault(root, "fehlt", 17, 1), 17);
  EXPECT_EQ(TRELM_GetDoubleWithDefault(root, "fehlt", -99382822.0, 1), -99382822.0);
  EXPECT_EQ(TRELM_GetBinDataLength(root, "fehlt"), 0);
  EXPECT_EQ(TRELM_DoesAttributeExist(root, "fehlt"), 0);
  EXPECT_EQ(TRELM_GetAttrType(root, "fehlt"), TRELM_TYPE_NONE);
  TRELM_SetInt(root, "da", 0);
  // A stored 0 is a value and not a gap, so the default 17 must not replace it.
  EXPECT_EQ(TRELM_GetIntWithDefault(root, "da", 17, 0), 0);
  EXPECT_EQ(TRELM_DoesAttributeExist(root, "da"), 1);
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, ReadsConvertBetweenKinds)
{
  const int doc = TRELM_CreateDoc("");
  const int e = TRELM_GetRootElement(doc);
  TRELM_SetInt(e, "i", -12);
  TRELM_SetDouble(e, "d", -2.75);
  TRELM_SetDouble(e, "big", 1e12);
  TRELM_SetString(e, "s", "3.5");
  TRELM_SetInt64(e, "l", 5000000000LL);
  const unsigned char raw[] = {0xAB, 0x01};
  TRELM_SetBinData(e, "b", 2, raw, 0);

  EXPECT_EQ(TRELM_GetDouble(e, "i"), -12.0);
  EXPECT_STREQ(TRELM_GetString(e, "i"), "-12");
  // The fraction is cut towards zero: -2.75 gives -2, where rounding or flooring would give -3.
  EXPECT_EQ(TRELM_GetInt(e, "d"), -2);
  EXPECT_STREQ(TRELM_GetString(e, "d"), "-2.75");
  EXPECT_EQ(TRELM_GetInt(e, "big"), INT_MAX);   // clamped, not wrapped
  EXPECT_EQ(TRELM_GetDouble(e, "s"), 3.5);
  EXPECT_EQ(TRELM_GetInt(e, "s"), 3);
  EXPECT_EQ(TRELM_GetDouble(e, "l"), 5e9);
  // 5,000,000,000 does not fit into an int and is clamped like the double above. Wrapping would
  // give 705,032,704, which looks like a real value.
  EXPECT_EQ(TRELM_GetInt(e, "l"), INT_MAX);
  // Binary data reads as text in upper-case hex with two digits for each byte, so 0x01 keeps its
  // leading zero.
  EXPECT_STREQ(TRELM_GetString(e, "b"), "AB01");
  // Binary data is not taken for a number, so the default is given.
  EXPECT_EQ(TRELM_GetDoubleWithDefault(e, "b", 9.0, 1), 9.0);
  // The length is meant for binary attributes only; for the text "3.5" it is 0 and not 3.
  EXPECT_EQ(TRELM_GetBinDataLength(e, "s"), 0);

  // A setter replaces value and kind and keeps the place.
  TRELM_SetString(e, "i", "neu");
  EXPECT_EQ(TRELM_GetAttrType(e, "i"), TRELM_TYPE_STRING);
  // The attribute is still the first in the walk. Had the setter deleted and added it, it would
  // stand at the end.
  EXPECT_STREQ(TRELM_GetAttrNameByHandle(TRELM_GetFirstAttrHandle(e)), "i");
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, ReturnedTextsSurviveTheNextCalls)
{
  const int doc = TRELM_CreateDoc("");
  const int e = TRELM_GetRootElement(doc);
  TRELM_SetString(e, "a", "erster");
  TRELM_SetString(e, "b", "zweiter");
  // Both pointers are held before either is compared. If the store returned its texts in one
  // shared buffer, the first pointer would show "zweiter" by now.
  const char* a = TRELM_GetString(e, "a");
  const char* b = TRELM_GetString(e, "b");
  EXPECT_STREQ(a, "erster");
  EXPECT_STREQ(b, "zweiter");
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, BinaryReadsStopAtTheBufferTheCallerGave)
{
  const int doc = TRELM_CreateDoc("");
  const int e = TRELM_GetRootElement(doc);
  const unsigned char stored[20] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17, 18, 19, 20};
  TRELM_SetBinData(e, "input_fingerprint", 20, stored, 0);

  // The guard lies directly behind the 16 bytes. The stored data goes on with 17 there, so a write
  // of all 20 bytes would show in guard[0], which starts at 0.
  struct
  {
    unsigned char fp[16];
    unsigned char guard[4];
  } target{};
  EXPECT_EQ(TRELM_GetBinData(e, "input_fingerprint", target.fp), 16);   // sized by the compiler
  EXPECT_EQ(target.fp[15], 16);
  EXPECT_EQ(target.guard[0], 0);
  unsigned char small[3] = {};
  // Here the caller names the size. The data is cut to it, and the result is the number of bytes
  // copied, not the number stored.
  EXPECT_EQ(TRELM_GetBinDataEx(e, "input_fingerprint", small, 3), 3);
  EXPECT_EQ(small[2], 3);
  EXPECT_EQ(TRELM_GetBinDataByHandle(TRELM_GetFirstAttrHandle(e), small), 3);
  // The length is that of the stored data and does not depend on an earlier, shorter read, so a
  // caller can size its buffer by it.
  EXPECT_EQ(TRELM_GetBinDataLengthByHandle(TRELM_GetFirstAttrHandle(e)), 20);
  // A negative length and a null pointer with a length are refused with 0.
  EXPECT_EQ(TRELM_SetBinData(e, "x", -1, stored, 0), 0);
  EXPECT_EQ(TRELM_SetBinData(e, "x", 4, nullptr, 0), 0);
  TRELM_CloseDoc(doc);
}

// ---------------------------------------------------------------------------------------------
// 0 and stale handles

struct HandleCase
{
  const char* operation;
  std::function<bool(int)> answersAsForNone;
};

// A new operation that takes a handle belongs in this table; it is then tried with every sort of
// dead handle at once. The defaults passed are other than zero, for example 5 and 2.5, so that an
// answer of plain zero in place of the default is noticed.
const std::vector<HandleCase>& HandleCases()
{
  // Static, so that the lambdas can use it without a capture and the stored functions never refer
  // to a local that is gone.
  static unsigned char buffer[16];
  static const std::vector<HandleCase> cases = {
      {"GetRootElement", [](int h) { return TRELM_GetRootElement(h) == 0; }},
      {"GetDocument", [](int h) { return TRELM_GetDocument(h) == 0; }},
      {"GetCompleteFileName", [](int h) { return *TRELM_GetCompleteFileName(h) == 0; }},
      {"SaveDoc", [](int h) { return TRELM_SaveDoc(h) == 0; }},
      {"SaveDocAs", [](int h) { return TRELM_SaveDocAs(h, "/nonexistent/x.vkx") == 0; }},
      {"CloseDoc", [](int h) { return TRELM_CloseDoc(h) == 0; }},
      {"AddChildElement", [](int h) { return TRELM_AddChildElement(h, "x") == 0; }},
      {"FindFirstChild", [](int h) { return TRELM_FindFirstChild(h, "x") == 0; }},
      {"FindNextChild", [](int h) { return TRELM_FindNextChild(h, "x") == 0; }},
      {"FindFirstChildWithAttr", [](int h) { return TRELM_FindFirstChildWithAttr(h, "num", "1") == 0; }},
      {"FindNextChildWithAttr", [](int h) { return TRELM_FindNextChildWithAttr(h, "num", "1") == 0; }},
      {"GetFirstChild", [](int h) { return TRELM_GetFirstChild(h) == 0; }},
      {"GetNextChild", [](int h) { return TRELM_GetNextChild(h) == 0; }},
      {"GetParentElement", [](int h) { return TRELM_GetParentElement(h) == 0; }},
      {"GetElementName", [](int h) { return *TRELM_GetElementName(h) == 0; }},
      {"DoesElementExist", [](int h) { return TRELM_DoesElementExist(h) == 0; }},
      {"DeleteElement", [](int h) { return TRELM_DeleteElement(h) == 0; }},
      {"DeleteAllElements", [](int h) { return TRELM_DeleteAllElements(h, "x") == 0; }},
      {"CloneElementTree", [](int h) { return TRELM_CloneElementTree(h, h) == 0; }},
      {"GetHandleByPath", [](int h) { return TRELM_GetHandleByPath(h, "input\\steu") == 0; }},
      {"GetIntByPath", [](int h) { return TRELM_GetIntByPath(h, "input", "a", 5) == 5; }},
      {"GetDoubleByPath", [](int h) { return TRELM_GetDoubleByPath(h, "input", "a", 2.5) == 2.5; }},
      {"GetStringByPath", [](int h) { return std::string(TRELM_GetStringByPath(h, "input", "a", "d")) == "d"; }},
      {"SetIntByPath", [](int h) { return TRELM_SetIntByPath(h, "input", "a", 1) == 0; }},
      {"SetString", [](int h) { return TRELM_SetString(h, "a", "x") == 0; }},
      {"SetInt", [](int h) { return TRELM_SetInt(h, "a", 1) == 0; }},
      {"SetDouble", [](int h) { return TRELM_SetDouble(h, "a", 1.0) == 0; }},
      {"SetInt64", [](int h) { return TRELM_SetInt64(h, "a", 1) == 0; }},
      {"DeleteAttr", [](int h) { return TRELM_DeleteAttr(h, "a") == 0; }},
      {"DoesAttributeExist", [](int h) { return TRELM_DoesAttributeExist(h, "a") == 0; }},
      {"GetString", [](int h) { return *TRELM_GetString(h, "a") == 0; }},
      {"GetInt", [](int h) { return TRELM_GetInt(h, "a") == 0; }},
      {"GetDouble", [](int h) { return TRELM_GetDouble(h, "a") == 0.0; }},
      {"GetInt64", [](int h) { return TRELM_GetInt64(h, "a") == 0; }},
      {"GetIntWithDefault", [](int h) { return TRELM_GetIntWithDefault(h, "a", 3, 1) == 3; }},
      {"GetDoubleWithDefault", [](int h) { return TRELM_GetDoubleWithDefault(h, "a", 1.5, 1) == 1.5; }},
      {"SetBinData", [](int h) { return TRELM_SetBinData(h, "a", 1, "x", 1) == 0; }},
      {"GetBinDataLength", [](int h) { return TRELM_GetBinDataLength(h, "a") == 0; }},
      {"GetBinData", [](int h) { return TRELM_GetBinData(h, "a", buffer) == 0; }},
      {"GetFirstAttrHandle", [](int h) { return TRELM_GetFirstAttrHandle(h) == 0; }},
      {"GetNextAttrHandle", [](int h) { return TRELM_GetNextAttrHandle(h) == 0; }},
      {"GetAttrNameByHandle", [](int h) { return *TRELM_GetAttrNameByHandle(h) == 0; }},
      {"GetStringByHandle", [](int h) { return *TRELM_GetStringByHandle(h) == 0; }},
      {"GetIntByHandle", [](int h) { return TRELM_GetIntByHandle(h) == 0; }},
      {"GetBinDataByHandle", [](int h) { return TRELM_GetBinDataByHandle(h, buffer) == 0; }},
      {"StoreFileInAttr", [](int h) { return TRELM_StoreFileInAttr(h, "a", "/etc/hostname", 1) == 0; }},
      {"LoadFileFromAttr", [](int h) { return TRELM_LoadFileFromAttr(h, "a", "/nonexistent/x") == 0; }},
      {"GetFingerPrint",
       [](int h) {
         // Filled with 0xFF first, so that the zeros checked below must have been written by the
         // call and are not left from an earlier case.
         std::memset(buffer, 0xFF, 16);
         return TRELM_GetFingerPrint(h, buffer) == 0 && buffer[0] == 0 && buffer[15] == 0;
       }},
  };
  return cases;
}

// Uses EXPECT, so one run names every operation that answers wrongly for this handle, not only the
// first.
void ExpectAnswersAsForNone(int handle, const char* what)
{
  for (const HandleCase& c : HandleCases())
    EXPECT_TRUE(c.answersAsForNone(handle)) << c.operation << " with " << what;
}

TEST_F(TrelmTest, EveryOperationAnswersZeroAsNone)
{
  ExpectAnswersAsForNone(0, "0");
  // The table's lookup rejects negative numbers before it takes a slot index from them.
  ExpectAnswersAsForNone(-5, "a negative number");
  // The low 21 bits of this number give slot 2,097,151, far beyond the few slots in use, so the
  // lookup must check the index before it reads the slot.
  ExpectAnswersAsForNone(0x7FFFFFFF, "a number never given out");
}

TEST_F(TrelmTest, HandlesOfDeletedElementsAndClosedDocumentsAreStale)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  const int doomed = TRELM_AddChildElement(root, "input");
  const int grandchild = TRELM_AddChildElement(doomed, "steu");
  TRELM_SetInt(grandchild, "a", 1);
  // The handle must be fetched while the element lives, since an attribute gets its handle only on
  // the first walk over it.
  const int attr = TRELM_GetFirstAttrHandle(grandchild);
  ASSERT_NE(attr, 0);
  // Deleting the element must also retire the handles of everything below it: of the child and of
  // the child's attribute, none of which the call names.
  ASSERT_EQ(TRELM_DeleteElement(doomed), 1);
  ExpectAnswersAsForNone(doomed, "a deleted element");
  ExpectAnswersAsForNone(grandchild, "a child of a deleted element");
  ExpectAnswersAsForNone(attr, "an attribute of a deleted element");

  // The objects above are already gone, so closing needs living ones of its own to show that it
  // retires the handles of a whole document.
  const int kept = TRELM_AddChildElement(root, "kept");
  TRELM_SetInt(kept, "a", 1);
  const int keptAttr = TRELM_GetFirstAttrHandle(kept);
  ASSERT_EQ(TRELM_CloseDoc(doc), 1);
  ExpectAnswersAsForNone(doc, "a closed document");
  ExpectAnswersAsForNone(root, "the root of a closed document");
  ExpectAnswersAsForNone(kept, "an element of a closed document");
  ExpectAnswersAsForNone(keptAttr, "an attribute of a closed document");

  // New objects do not take over the stale handles.
  const int other = TRELM_CreateDoc("");
  // A handle that was given out again at once would let a caller with an old number work on the
  // new document without noticing.
  EXPECT_NE(other, doc);
  EXPECT_NE(TRELM_GetRootElement(other), root);
  TRELM_CloseDoc(other);
}

// Documents, elements and attributes share one table and one range of numbers. The lookup
// therefore also compares the kind of the slot, so that an attribute's number, for instance, is
// not taken for an element.
TEST_F(TrelmTest, HandlesOfOneKindDoNotPassForAnother)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  TRELM_SetInt(root, "a", 1);
  const int attr = TRELM_GetFirstAttrHandle(root);
  EXPECT_EQ(TRELM_GetRootElement(root), 0);
  EXPECT_EQ(TRELM_GetInt(doc, "a"), 0);
  EXPECT_EQ(TRELM_GetInt(attr, "a"), 0);
  EXPECT_EQ(TRELM_GetIntByHandle(root), 0);
  EXPECT_EQ(TRELM_CloseDoc(root), 0);
  // The attribute still reads 1, so the refused close of the line before has not touched the
  // document.
  EXPECT_EQ(TRELM_GetIntByHandle(attr), 1);
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, DocumentsDoNotInterfere)
{
  const int first = TRELM_CreateDoc("");
  const int second = TRELM_CreateDoc("");
  TRELM_SetInt(TRELM_GetRootElement(first), "a", 1);
  TRELM_SetInt(TRELM_GetRootElement(second), "a", 2);
  const int child = TRELM_AddChildElement(TRELM_GetRootElement(second), "input");
  // An element answers with the document it was added to, not with the one created first.
  EXPECT_EQ(TRELM_GetDocument(child), second);
  // The first document goes while the second is in use. The reads below show that its handles and
  // contents are its own.
  TRELM_CloseDoc(first);
  EXPECT_EQ(TRELM_GetInt(TRELM_GetRootElement(second), "a"), 2);
  EXPECT_EQ(TRELM_FindFirstChild(TRELM_GetRootElement(second), "input"), child);
  TRELM_CloseDoc(second);
}

// ---------------------------------------------------------------------------------------------
// Elements

TEST_F(TrelmTest, DeletingTheFirstChildUntilNoneIsLeftVisitsAllInOrder)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  for (int i = 0; i < 4; ++i)
  {
    TRELM_SetInt(TRELM_AddChildElement(root, "result"), "n", i);
    TRELM_AddChildElement(root, "info");
  }
  std::vector<int> seen;
  // The search starts again at the parent each time, because the handle of the deleted element is
  // dead and can no longer lead to its sibling.
  for (int r = TRELM_FindFirstChild(root, "result"); r > 0; r = TRELM_FindFirstChild(root, "result"))
  {
    seen.push_back(TRELM_GetInt(r, "n"));
    TRELM_DeleteElement(r);
  }
  EXPECT_EQ(seen, (std::vector<int>{0, 1, 2, 3}));
  // The result is the number of deleted children: the four "info" elements, of which one was added
  // in each round.
  EXPECT_EQ(TRELM_DeleteAllElements(root, "info"), 4);
  EXPECT_EQ(TRELM_GetFirstChild(root), 0);
  // The refusal leaves the root as it was, so its handle still holds on the next line.
  EXPECT_EQ(TRELM_DeleteElement(root), 0);   // a document keeps its root
  EXPECT_EQ(TRELM_DoesElementExist(root), 1);
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, FindsChildrenByTheTextOfAnAttribute)
{
  // Call documents: parameters are children "param" found by their int "num".
  const int doc = TRELM_CreateDoc("dummy");
  const int root = TRELM_GetRootElement(doc);
  EXPECT_STREQ(TRELM_GetElementName(root), "dummy");
  for (int n = 0; n < 3; ++n)
  {
    const int p = TRELM_AddChildElement(root, "param");
    // The numbers become 0, 1, 0. One value is thus unique and the other stands twice, which the
    // searches for the first and the next match need.
    TRELM_SetInt(p, "num", n % 2);
    TRELM_SetString(p, "type", n == 2 ? "BOOL" : "int");
    TRELM_SetInt64(p, "value", 0x7f0000000000LL + n);
  }
  // "num" is stored as an int but searched for by its text, so "1" finds the child with n = 1.
  const int first = TRELM_FindFirstChildWithAttr(root, "num", "1");
  EXPECT_EQ(TRELM_GetInt64(first, "value"), 0x7f0000000001LL);
  EXPECT_EQ(TRELM_FindNextChildWithAttr(first, "num", "1"), 0);
  const int zero = TRELM_FindFirstChildWithAttr(root, "num", "0");
  // The search goes on behind the child given: after n = 0 comes n = 2, the only one with the type
  // "BOOL".
  EXPECT_STREQ(TRELM_GetString(TRELM_FindNextChildWithAttr(zero, "num", "0"), "type"), "BOOL");
  EXPECT_EQ(TRELM_FindFirstChildWithAttr(root, "type", "bool"), 0);   // exact comparison
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, PathsOfElementNamesSeparatedByBackslashes)
{
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  const int input = TRELM_AddChildElement(root, "input");
  TRELM_AddChildElement(input, "steu");
  const int steu2 = TRELM_AddChildElement(input, "detail_1");
  TRELM_SetInt(steu2, "Index", 4);
  TRELM_SetString(steu2, "extName", "Firstpunkt");

  EXPECT_EQ(TRELM_GetHandleByPath(doc, "input\\detail_1"), steu2);
  // Separators at the start and the end of a path are ignored, so both spellings lead to the same
  // handle.
  EXPECT_EQ(TRELM_GetHandleByPath(doc, "\\input\\detail_1\\"), steu2);
  EXPECT_EQ(TRELM_GetHandleByPath(doc, "input"), input);
  // An empty path has no step to take and stays at the root.
  EXPECT_EQ(TRELM_GetHandleByPath(doc, ""), root);
  EXPECT_EQ(TRELM_GetHandleByPath(doc, "input\\fehlt"), 0);
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\detail_1", "Index", -1), 4);
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\detail_1", "fehlt", -1), -1);
  // The default also stands in when an element on the way is missing, not only the attribute. A
  // caller cannot tell the two cases apart.
  EXPECT_EQ(TRELM_GetIntByPath(doc, "input\\fehlt", "Index", -1), -1);
  EXPECT_STREQ(TRELM_GetStringByPath(doc, "input\\detail_1", "extName", ""), "Firstpunkt");
  // The reads by path convert like the others: the int 4 is given as 4.0.
  EXPECT_EQ(TRELM_GetDoubleByPath(doc, "input\\detail_1", "Index", 0.0), 4.0);

  EXPECT_EQ(TRELM_SetIntByPath(doc, "result\\tirsks", "n", 2), 1);   // adds what is missing
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(TRELM_FindFirstChild(root, "result"), "tirsks"), "n"), 2);
  // A name with a blank is not valid, so this step cannot be added and the call answers 0.
  EXPECT_EQ(TRELM_SetIntByPath(doc, "result\\kein name", "n", 2), 0);
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, AttributeWalkByHandle)
{
  const int doc = TRELM_CreateDoc("");
  const int e = TRELM_AddChildElement(TRELM_GetRootElement(doc), "lu");
  TRELM_SetInt(e, "dataLength", 2);
  // Two floats of four bytes each, hence the 8 that the read by handle returns.
  const float data[2] = {1.5f, -2.0f};
  TRELM_SetBinData(e, "data", sizeof data, data, 1);
  TRELM_SetString(e, "title", "Einwirkung");
  TRELM_SetDouble(e, "faktor", 1.35);

  int a = TRELM_GetFirstAttrHandle(e);
  EXPECT_STREQ(TRELM_GetAttrNameByHandle(a), "dataLength");
  EXPECT_EQ(TRELM_GetIntByHandle(a), 2);
  a = TRELM_GetNextAttrHandle(a);
  EXPECT_STREQ(TRELM_GetAttrNameByHandle(a), "data");
  float read[2] = {};
  EXPECT_EQ(TRELM_GetBinDataByHandle(a, read), 8);
  EXPECT_EQ(read[1], -2.0f);
  // Kept for the check after the deletion: this handle must die, and the next one kept must live
  // on.
  const int dataHandle = a;
  a = TRELM_GetNextAttrHandle(a);
  EXPECT_STREQ(TRELM_GetStringByHandle(a), "Einwirkung");
  const int titleHandle = a;
  a = TRELM_GetNextAttrHandle(a);
  EXPECT_EQ(TRELM_GetDoubleByHandle(a), 1.35);
  EXPECT_EQ(TRELM_GetAttrTypeByHandle(a), TRELM_TYPE_DOUBLE);
  EXPECT_EQ(TRELM_GetNextAttrHandle(a), 0);

  // Deleting an attribute makes its handle stale; the handles of the others still hold.
  EXPECT_EQ(TRELM_DeleteAttr(e, "data"), 1);
  EXPECT_EQ(TRELM_GetAttrNameByHandle(dataHandle)[0], '\0');
  EXPECT_STREQ(TRELM_GetAttrNameByHandle(titleHandle), "title");
  // With "data" gone, "title" moves from place 2 to place 1 in its element, and its handle must
  // follow. If the handle kept the old index, it would now name "faktor".
  EXPECT_EQ(TRELM_GetNextAttrHandle(TRELM_GetFirstAttrHandle(e)), titleHandle);
  // The second deletion finds nothing and says so with 0.
  EXPECT_EQ(TRELM_DeleteAttr(e, "data"), 0);
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, CloneCopiesAttributesAndChildrenIntoTheTarget)
{
  const int doc = TRELM_CreateDoc("");
  const int source = BuildTree(doc);
  const std::vector<unsigned char> sourceInput = FingerPrint(TRELM_FindFirstChild(source, "input"));

  const int other = TRELM_CreateDoc("");
  // The target has the same name as the source, so that the fingerprints of the two whole elements
  // can be compared.
  const int target = TRELM_AddChildElement(TRELM_GetRootElement(other), "input");
  // The clone pours attributes and children into the target itself and does not add the source as
  // a new child below it.
  ASSERT_EQ(TRELM_CloneElementTree(TRELM_FindFirstChild(source, "input"), target), 1);
  EXPECT_EQ(FingerPrint(target), sourceInput);
  // The copied elements must belong to the target's document. If they still named the source's,
  // they would be tied to a document that may be closed first.
  EXPECT_EQ(TRELM_GetDocument(TRELM_GetFirstChild(target)), other);

  // Into its own descendant: the copy is taken before anything is added.
  const int input = TRELM_FindFirstChild(source, "input");
  const int inner = TRELM_FindFirstChild(input, "bauteil");
  // Counted before the clone, as the first "bauteil" already has a child, its "lager".
  const int childrenBefore = [&] {
    int n = 0;
    for (int c = TRELM_GetFirstChild(inner); c; c = TRELM_GetNextChild(c))
      ++n;
    return n;
  }();
  ASSERT_EQ(TRELM_CloneElementTree(input, inner), 1);
  int children = 0;
  for (int c = TRELM_GetFirstChild(inner); c; c = TRELM_GetNextChild(c))
    ++children;
  // "input" has seven children, so "bauteil" goes from 1 to 8. Were the tree copied while it
  // grows, the copy would meet its own additions and the count or the depth would not be bounded.
  EXPECT_EQ(children, childrenBefore + 7);
  // "input" has no attributes of its own, so the clone brings nothing that could replace the
  // target's "nr".
  EXPECT_EQ(TRELM_GetInt(inner, "nr"), 0);
  TRELM_CloseDoc(doc);
  TRELM_CloseDoc(other);
}

// A free text and the name that must be made of it.
struct NameCase
{
  const char* text;
  const char* name;
};

TEST_F(TrelmTest, MakeValidElementNameGivesNamesTheStoreAccepts)
{
  // Each character that a name may not hold becomes one underscore, and runs are not joined: the
  // quote, the blank and the "<" before the x give three. A character that is allowed but not at
  // the start, such as the 1 in "1. OG", is kept with an underscore put before it.
  const NameCase cases[] = {
      {"input", "input"},
      {"", "_"},
      {"1. OG", "_1._OG"},
      {"-links", "_-links"},
      {"Auflager A/B", "Auflager_A_B"},
      {"Profile\\HEA 200", "Profile_HEA_200"},
      {"a:b", "a_b"},
      {"Höhe_ü", "Höhe_ü"},
      {"Lager \"3\" <x> & y", "Lager__3___x____y"},
      {"Zone\xFC", "Zone_"},   // a byte that is no UTF-8
      {"_ok.1-2", "_ok.1-2"},
  };
  const int doc = TRELM_CreateDoc("");
  const int root = TRELM_GetRootElement(doc);
  for (const NameCase& c : cases)
  {
    // Copied into a string at once, since the function is called again before the name is last
    // used.
    const std::string name = TRELM_MakeValidElementName(c.text);
    EXPECT_EQ(name, c.name) << c.text;
    EXPECT_NE(TRELM_AddChildElement(root, name.c_str()), 0) << name;
    // A name that is already valid must come back unchanged, so callers may pass a name through
    // twice.
    EXPECT_EQ(std::string(TRELM_MakeValidElementName(name.c_str())), name);
  }
  // The adding calls do not repair a name. They refuse it, and the caller has to convert it first.
  EXPECT_EQ(TRELM_AddChildElement(root, "1. OG"), 0);
  EXPECT_EQ(TRELM_AddChildElement(root, ""), 0);
  EXPECT_EQ(TRELM_SetInt(root, "kein name", 1), 0);
  // Attributes of this name hold the kinds in the saved file. One set by a caller would clash with
  // it there.
  EXPECT_EQ(TRELM_SetInt(root, "trelm.kinds", 1), 0);   // the store's own
  EXPECT_EQ(TRELM_SaveDocAs(doc, Path("names.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);
  const int reopened = TRELM_OpenDoc(Path("names.vkx").c_str());
  EXPECT_NE(TRELM_FindFirstChild(TRELM_GetRootElement(reopened), "Höhe_ü"), 0);
  TRELM_CloseDoc(reopened);
}

TEST_F(TrelmTest, CreateDocTakesARootNameOrAPath)
{
  // A text that is a valid name becomes the name of the root, and the document has no file name.
  const int named = TRELM_CreateDoc("dummy");
  EXPECT_STREQ(TRELM_GetElementName(TRELM_GetRootElement(named)), "dummy");
  EXPECT_STREQ(TRELM_GetCompleteFileName(named), "");
  EXPECT_EQ(TRELM_SaveDoc(named), 0);   // no file name yet
  TRELM_CloseDoc(named);

  const std::string path = Path("export.vkx");
  const int byPath = TRELM_CreateDoc(path.c_str());
  // A path is no valid name. It is kept as the file name instead, and the root gets the name
  // "root".
  EXPECT_STREQ(TRELM_GetElementName(TRELM_GetRootElement(byPath)), "root");
  EXPECT_EQ(std::string(TRELM_GetCompleteFileName(byPath)), path);
  // The plain save needs no path here, because the one given on creation is used.
  EXPECT_EQ(TRELM_SaveDoc(byPath), 1);
  TRELM_CloseDoc(byPath);
  EXPECT_TRUE(fs::exists(path));

  // A text with a blank but no sign of a path also leaves the root with its standard name.
  const int invalid = TRELM_CreateDoc("kein Name");
  EXPECT_STREQ(TRELM_GetElementName(TRELM_GetRootElement(invalid)), "root");
  TRELM_CloseDoc(invalid);
}

// A tree as deep as the store allows goes through save, clone and open; one level more is refused
// by every way of adding it, and a file nested deeper does not open.
TEST_F(TrelmTest, ElementsNestNoDeeperThanTheStoreAllows)
{
  const int doc = TRELM_CreateDoc("");
  int e = TRELM_GetRootElement(doc);
  // The root is level 0, so 256 additions lead exactly to the deepest level allowed. If one of
  // them failed, the zero would pass through the remaining calls, and the single check after the
  // loop notices it.
  for (int i = 0; i < TRELM_MAX_DEPTH; ++i)
    e = TRELM_AddChildElement(e, "n");
  ASSERT_NE(e, 0);
  TRELM_SetInt(e, "tief", 1);
  // The refusals below are reported on the error stream. A capture must be ended before the next
  // may begin, which is why each one is fetched before the test goes on.
  testing::internal::CaptureStderr();
  EXPECT_EQ(TRELM_AddChildElement(e, "n"), 0);
  // One step here and 255 in the loop make 256 levels, which exist already. Only the last step,
  // "m", would have to be added, and it is one too many.
  std::string path = "n";
  for (int i = 1; i < TRELM_MAX_DEPTH; ++i)
    path += "\\n";
  path += "\\m";   // level 257 below the root
  EXPECT_EQ(TRELM_SetIntByPath(doc, path.c_str(), "a", 1), 0);
  // the whole tree cloned below its own first child would nest one level deeper
  EXPECT_EQ(TRELM_CloneElementTree(TRELM_GetRootElement(doc), TRELM_GetFirstChild(TRELM_GetRootElement(doc))), 0);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("TRELM_AddChildElement: elements would nest deeper than 256 levels"), std::string::npos) << log;
  EXPECT_NE(log.find("TRELM_CloneElementTree: elements would nest deeper"), std::string::npos) << log;

  const std::vector<unsigned char> before = FingerPrint(TRELM_GetRootElement(doc));
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("deep.vkx").c_str()), 1);
  const int copy = TRELM_CreateDoc("");
  // Into the root of an empty document the same tree fits exactly, as 0 + 256 stays within the
  // limit.
  EXPECT_EQ(TRELM_CloneElementTree(TRELM_GetRootElement(doc), TRELM_GetRootElement(copy)), 1);
  EXPECT_EQ(FingerPrint(TRELM_GetRootElement(copy)), before);
  TRELM_CloseDoc(copy);
  TRELM_CloseDoc(doc);
  const int reopened = TRELM_OpenDoc(Path("deep.vkx").c_str());
  ASSERT_NE(reopened, 0);
  EXPECT_EQ(FingerPrint(TRELM_GetRootElement(reopened)), before);
  TRELM_CloseDoc(reopened);

  // files nested one level too deep, 30,000 and 1,000,000 levels deep under "annotations"
  for (const int levels : {TRELM_MAX_DEPTH + 1, 30000, 1000000})
  {
    SCOPED_TRACE(levels);
    std::string xml = "<?xml version=\"1.0\"?>\n<root progname=\"DACH\"><annotations>";
    // "annotations" is level 1 and the loop adds levels - 1 more, so for 257 there are 256 "a"
    // elements and the innermost one is just too deep.
    for (int i = 1; i < levels; ++i)
      xml += "<a>";
    for (int i = 1; i < levels; ++i)
      xml += "</a>";
    xml += "</annotations></root>\n";
    WriteBytes(Path("nested.vkx"), xml);
    testing::internal::CaptureStderr();
    // The two deep files show that the limit takes effect while reading. A reader that called
    // itself for each level and checked afterwards could run out of stack first.
    EXPECT_EQ(TRELM_OpenDoc(Path("nested.vkx").c_str()), 0);
    const std::string why = testing::internal::GetCapturedStderr();
    EXPECT_NE(why.find("nested.vkx\" not opened: its elements nest deeper than 256 levels (at root/annotations/a/a"),
              std::string::npos) << why.substr(0, 400);
  }
}

// ---------------------------------------------------------------------------------------------
// Fingerprints

struct ChangeCase
{
  const char* change;
  std::function<void(int root)> apply;
};

TEST_F(TrelmTest, FingerprintsAreEqualForEqualTreesAndDifferAfterAnyChange)
{
  const int a = TRELM_CreateDoc("");
  const int b = TRELM_CreateDoc("");
  const std::vector<unsigned char> original = FingerPrint(BuildTree(a));
  // The second tree lives in another document and has other handles, so an equal fingerprint shows
  // that neither goes into it.
  EXPECT_EQ(FingerPrint(BuildTree(b)), original);
  TRELM_CloseDoc(b);
  // All zeros is the answer for a dead handle. Without this check two failed calls would pass for
  // equal trees.
  EXPECT_NE(original, std::vector<unsigned char>(16, 0));

  const auto input = [](int root) { return TRELM_FindFirstChild(root, "input"); };
  const auto first = [&](int root) { return TRELM_FindFirstChild(input(root), "bauteil"); };
  // Some changes keep the value and alter only its kind: "nr" of the first "bauteil" is 0, so it
  // becomes the double 0.0 and the text "0". Likewise x of the first "lager" is 0.0, so only its
  // sign changes to -0.0.
  const std::vector<ChangeCase> changes = {
      {"int value", [&](int r) { TRELM_SetInt(first(r), "nr", 9); }},
      {"int becomes an equal double", [&](int r) { TRELM_SetDouble(first(r), "nr", 0.0); }},
      {"int becomes its text", [&](int r) { TRELM_SetString(first(r), "nr", "0"); }},
      {"double sign of zero", [&](int r) { TRELM_SetDouble(TRELM_FindFirstChild(first(r), "lager"), "x", -0.0); }},
      {"text", [&](int r) { TRELM_SetString(r, "progname", "DOZB"); }},
      {"attribute added", [&](int r) { TRELM_SetInt(r, "neu", 0); }},
      {"attribute deleted", [&](int r) { TRELM_DeleteAttr(r, "progname"); }},
      {"attribute order",
       [&](int r) {
         TRELM_DeleteAttr(r, "progname");
         TRELM_SetInt(r, "zwei", 2);
         TRELM_SetString(r, "progname", "DOZA");
       }},
      {"empty child added", [&](int r) { TRELM_AddChildElement(first(r), "leer"); }},
      {"child deleted", [&](int r) { TRELM_DeleteElement(TRELM_FindFirstChild(input(r), "trenner")); }},
      {"child order",
       [&](int r) {
         const int in = input(r);
         // Moves the first "bauteil" to the end: a copy is added behind the last one, then the
         // original is deleted. Nothing is lost or added on balance, and only the order differs.
         const int moved = TRELM_AddChildElement(in, "bauteil");
         TRELM_CloneElementTree(first(r), moved);
         TRELM_DeleteElement(first(r));
       }},
      {"binary byte", [&](int r) { TRELM_SetBinData(r, "b", 2, "\x01\x02", 0); }},
      {"element moved up a level",
       [&](int r) {
         const int lager = TRELM_FindFirstChild(first(r), "lager");
         // The copy must be made before the original is deleted, since its handle is dead
         // afterwards. The same element then stands beside the "bauteil" elements and no longer
         // inside the first.
         TRELM_CloneElementTree(lager, TRELM_AddChildElement(input(r), "lager"));
         TRELM_DeleteElement(lager);
       }},
  };
  for (const ChangeCase& c : changes)
  {
    // Each change gets a tree of its own. On a shared one the earlier changes would already make
    // the fingerprint differ, and a change without effect would go unnoticed.
    const int doc = TRELM_CreateDoc("");
    const int root = BuildTree(doc);
    c.apply(root);
    EXPECT_NE(FingerPrint(root), original) << c.change;
    TRELM_CloseDoc(doc);
  }
  // Binary contents count byte for byte.
  const int doc = TRELM_CreateDoc("");
  const int root = BuildTree(doc);
  // In the table the attribute is new, which alone alters the fingerprint. Here both trees have it
  // with the same length, and only the second byte differs.
  TRELM_SetBinData(root, "b", 2, "\x01\x02", 0);
  const std::vector<unsigned char> withBinary = FingerPrint(root);
  TRELM_SetBinData(root, "b", 2, "\x01\x03", 0);
  EXPECT_NE(FingerPrint(root), withBinary);
  TRELM_CloseDoc(doc);
  TRELM_CloseDoc(a);
}

TEST_F(TrelmTest, FingerprintOfAFileFollowsItsBytes)
{
  WriteBytes(Path("a.rtf"), "{\\rtf1 Bericht}");
  WriteBytes(Path("b.rtf"), "{\\rtf1 Bericht}");
  WriteBytes(Path("c.rtf"), "{\\rtf1 Bericht!}");
  unsigned char a[16], b[16], c[16], missing[16];
  ASSERT_EQ(TRELM_GetFingerPrintOfFile(Path("a.rtf").c_str(), a), 1);
  ASSERT_EQ(TRELM_GetFingerPrintOfFile(Path("b.rtf").c_str(), b), 1);
  ASSERT_EQ(TRELM_GetFingerPrintOfFile(Path("c.rtf").c_str(), c), 1);
  EXPECT_EQ(std::memcmp(a, b, 16), 0);
  EXPECT_NE(std::memcmp(a, c, 16), 0);
  // Filled with 0xFF first, so that the zeros expected for a missing file must come from the
  // failed call.
  std::memset(missing, 0xFF, 16);
  EXPECT_EQ(TRELM_GetFingerPrintOfFile(Path("fehlt.rtf").c_str(), missing), 0);
  EXPECT_EQ(std::vector<unsigned char>(missing, missing + 16), std::vector<unsigned char>(16, 0));
}

// ---------------------------------------------------------------------------------------------
// Files in attributes

TEST_F(TrelmTest, FilesStoredInAttributesComeBackByteForByte)
{
  std::string bytes = "{\\rtf1\\ansi Vorbemerkung \xC3\xBC}";
  // Added on its own, because a string built from a literal ends at the first zero byte. The store
  // has to keep what stands behind it.
  bytes.push_back('\0');
  // The blank after \x01 ends the escape; without it the E of "Ende" would be read as a further
  // hex digit.
  bytes += "\xFF\x01 Ende";
  WriteBytes(Path("vardef.rtf"), bytes);
  const int doc = TRELM_CreateDoc("");
  const int files = TRELM_AddChildElement(TRELM_GetRootElement(doc), "rtfFiles");
  ASSERT_EQ(TRELM_StoreFileInAttr(files, "vardef", Path("vardef.rtf").c_str(), 1), 1);
  EXPECT_EQ(TRELM_GetBinDataLength(files, "vardef"), static_cast<int>(bytes.size()));
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("pos.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);

  const int reopened = TRELM_OpenDoc(Path("pos.vkx").c_str());
  const int readFiles = TRELM_FindFirstChild(TRELM_GetRootElement(reopened), "rtfFiles");
  ASSERT_EQ(TRELM_LoadFileFromAttr(readFiles, "vardef", Path("copy.rtf").c_str()), 1);
  EXPECT_EQ(ReadBytes(Path("copy.rtf")), bytes);

  // A missing file stores nothing; a missing attribute writes nothing.
  EXPECT_EQ(TRELM_StoreFileInAttr(readFiles, "vardef", Path("fehlt.rtf").c_str(), 1), 0);
  // The failed store has not replaced the attribute with an empty one: it still has the length of
  // the first file.
  EXPECT_EQ(TRELM_GetBinDataLength(readFiles, "vardef"), static_cast<int>(bytes.size()));
  EXPECT_EQ(TRELM_LoadFileFromAttr(readFiles, "fehlt", Path("none.rtf").c_str()), 0);
  EXPECT_FALSE(fs::exists(Path("none.rtf")));
  TRELM_CloseDoc(reopened);
}

// ---------------------------------------------------------------------------------------------
// Saving that fails

int SavedDocument(const std::string& path)
{
  const int doc = TRELM_CreateDoc("");
  TRELM_SetString(TRELM_GetRootElement(doc), "progname", "ALT");
  // EXPECT and not ASSERT, because ASSERT cannot be used in a function that returns a value.
  EXPECT_EQ(TRELM_SaveDocAs(doc, path.c_str()), 1);
  return doc;
}

TEST_F(TrelmTest, ADeviceOrANamedPipeIsRefusedAtOnce)
{
  // Opening a pipe for reading waits until somebody writes to it, and /dev/zero never ends. A
  // store that opened and read these would hang the test instead of failing it.
  ASSERT_EQ(::mkfifo(Path("pipe.vkx").c_str(), 0600), 0);
  for (const std::string& path : {std::string("/dev/zero"), Path("pipe.vkx"), m_dir})
  {
    testing::internal::CaptureStderr();
    EXPECT_EQ(TRELM_OpenDoc(path.c_str()), 0) << path;
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_NE(log.find("\"" + path + "\" is not a file"), std::string::npos) << log;
  }
}

TEST_F(TrelmTest, ASaveKeepsTheModeAndWritesThroughALink)
{
  const std::string real = Path("real.vkx");
  const int doc = SavedDocument(real);
  TRELM_CloseDoc(doc);
  // Set to a mode other than the usual one of new files, so that a save which simply puts a new
  // file in place would show.
  ASSERT_EQ(::chmod(real.c_str(), 0600), 0);
  // The target is given relative to the link's own folder, so the link leads to the file beside it
  // wherever the test folder lies.
  ASSERT_EQ(::symlink("real.vkx", Path("link.vkx").c_str()), 0);
  const int linked = TRELM_OpenDoc(Path("link.vkx").c_str());
  ASSERT_NE(linked, 0);
  TRELM_SetString(TRELM_GetRootElement(linked), "progname", "NEU");
  ASSERT_EQ(TRELM_SaveDoc(linked), 1);
  TRELM_CloseDoc(linked);
  // The save replaces its target by renaming. Done on the link's own name, that would leave a
  // plain file there and the old text in real.vkx.
  EXPECT_TRUE(fs::is_symlink(Path("link.vkx")));
  struct stat st{};
  ASSERT_EQ(::stat(real.c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 07777u, 0600u);
  const int reread = TRELM_OpenDoc(real.c_str());
  ASSERT_NE(reread, 0);
  EXPECT_STREQ(TRELM_GetString(TRELM_GetRootElement(reread), "progname"), "NEU");
  TRELM_CloseDoc(reread);
  // The file and its link, and no temporary file beside them.
  EXPECT_EQ(FilesInDir().size(), 2u);
}

// Damaged forms of a real document: each opens whole or is refused with a reason, and what
// opens saves and opens again the same. OSTREL_FUZZ_ITERATIONS and OSTREL_FUZZ_SEED run it longer.
TEST_F(TrelmTest, DamagedDocumentsOpenWholeOrNotAtAll)
{
  std::ifstream in(std::string(OSTREL_TESTDATA) + "/position.vkx", std::ios::binary);
  const std::string good((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  ASSERT_FALSE(good.empty());
  // The messages below name the seed and the case, so that a failing run can be repeated with the
  // same damage.
  const unsigned long seed = FuzzSeed(20261217);
  const long iterations = FuzzIterations(300);
  std::mt19937 rng(static_cast<std::mt19937::result_type>(seed));
  static const char* const kPieces[] = {"<", ">", "/>", "\"", "&", "&amp;", "&#0;", "&#xFFFF;", "trelm.kinds=\"dd\"",
                                        "\x00", "\xff", "<a>", "</a>", "<!--", "<![CDATA[", "=\"1e999\"", "\n"};
  int opened = 0;
  for (long n = 0; n < iterations; ++n)
  {
    std::string bytes = good;
    const int edits = 1 + static_cast<int>(rng() % 6);
    // Each edit picks a place by the remainder of the length, so the loop must end once the text
    // is empty.
    for (int e = 0; e < edits && !bytes.empty(); ++e)
    {
      const size_t at = rng() % bytes.size();
      switch (rng() % 4)
      {
      case 0: bytes[at] = static_cast<char>(rng() % 256); break;
      case 1: bytes.erase(at, 1 + rng() % 16); break;
      case 2: bytes.insert(at, kPieces[rng() % (sizeof kPieces / sizeof kPieces[0])]); break;
      // Cuts the text off at the chosen place, which may be 0; the store then gets an empty file.
      default: bytes.resize(at); break;
      }
    }
    const std::string path = Path("fuzz.vkx");
    // The unnamed stream is closed at the end of the statement, so the whole text is on disk
    // before the store opens it.
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    testing::internal::CaptureStderr();
    const int doc = TRELM_OpenDoc(path.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    if (!doc)
    {
      EXPECT_FALSE(log.empty()) << "refused without a reason; seed " << seed << ", case " << n;
      continue;
    }
    ++opened;
    unsigned char before[16], after[16];
    // The fingerprint is taken from what was opened, not from the good file: damage may change a
    // value and still leave a valid document, and that one must survive the save.
    TRELM_GetFingerPrint(TRELM_GetRootElement(doc), before);
    ASSERT_EQ(TRELM_SaveDocAs(doc, Path("again.vkx").c_str()), 1) << "seed " << seed << ", case " << n;
    TRELM_CloseDoc(doc);
    const int again = TRELM_OpenDoc(Path("again.vkx").c_str());
    ASSERT_NE(again, 0) << "seed " << seed << ", case " << n;
    TRELM_GetFingerPrint(TRELM_GetRootElement(again), after);
    EXPECT_EQ(std::memcmp(before, after, sizeof before), 0) << "seed " << seed << ", case " << n;
    TRELM_CloseDoc(again);
  }
  // At least one case must have been refused. If all opened, the edits would not have tested the
  // refusals.
  EXPECT_LT(opened, iterations);   // the damage reaches the reader
}

TEST_F(TrelmTest, SaveIntoAFolderThatCannotBeWrittenLeavesTheOldFile)
{
  if (::geteuid() == 0)
    GTEST_SKIP() << "folder permissions do not bind the superuser";
  const std::string path = Path("pos.vkx");
  const int doc = SavedDocument(path);
  const std::string old = ReadBytes(path);
  TRELM_SetString(TRELM_GetRootElement(doc), "progname", "NEU");
  // Reading and entering the folder stay allowed, so the old file can still be opened, but no
  // temporary file can be created beside it.
  fs::permissions(m_dir, fs::perms::owner_read | fs::perms::owner_exec);
  testing::internal::CaptureStderr();
  EXPECT_EQ(TRELM_SaveDoc(doc), 0);
  EXPECT_NE(testing::internal::GetCapturedStderr().find("pos.vkx"), std::string::npos);
  // Given back before the checks, so that the folder is in order again whatever they find.
  fs::permissions(m_dir, fs::perms::owner_all);
  EXPECT_EQ(ReadBytes(path), old);
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"pos.vkx"});
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, SaveThatFailsWhileWritingLeavesTheOldFile)
{
  // A file-size limit makes the write fail half-way, for any user.
  const std::string path = Path("pos.vkx");
  const int doc = SavedDocument(path);
  const std::string old = ReadBytes(path);
  const int root = TRELM_GetRootElement(doc);
  // 2,000 elements with long decimals take far more than the 4,096 bytes allowed below, so the
  // write is bound to fail after it has begun.
  for (int i = 0; i < 2000; ++i)
    TRELM_SetDouble(TRELM_AddChildElement(root, "wert"), "x", i / 7.0);

  struct rlimit saved{};
  ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
  // A write past the limit raises this signal, which would end the whole process. When it is
  // ignored, the write fails with an error that the store can handle.
  const auto oldHandler = std::signal(SIGXFSZ, SIG_IGN);
  struct rlimit limit = saved;
  // Only the soft limit is lowered. The hard one stays, so the process may raise the limit again
  // afterwards.
  limit.rlim_cur = 4096;
  ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &limit), 0);
  testing::internal::CaptureStderr();
  // The result is kept and judged only after limit and signal are back, as both bind the whole
  // process and not just the store.
  const int saved_ok = TRELM_SaveDoc(doc);
  const std::string log = testing::internal::GetCapturedStderr();
  ::setrlimit(RLIMIT_FSIZE, &saved);
  std::signal(SIGXFSZ, oldHandler);

  EXPECT_EQ(saved_ok, 0);
  EXPECT_NE(log.find("old file is unchanged"), std::string::npos) << log;
  EXPECT_EQ(ReadBytes(path), old);
  // The half-written temporary file must be gone as well.
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"pos.vkx"});
  TRELM_CloseDoc(doc);
}

TEST_F(TrelmTest, SaveOntoAFolderOrIntoAMissingFolderFails)
{
  fs::create_directory(Path("ordner"));
  const int doc = TRELM_CreateDoc("");
  testing::internal::CaptureStderr();
  // Here the folder itself is the target and must not be replaced; in the next line the folder
  // that should hold the file does not exist and must not be created.
  EXPECT_EQ(TRELM_SaveDocAs(doc, Path("ordner").c_str()), 0);
  EXPECT_EQ(TRELM_SaveDocAs(doc, Path("fehlt/pos.vkx").c_str()), 0);
  testing::internal::GetCapturedStderr();
  EXPECT_TRUE(fs::is_directory(Path("ordner")));
  EXPECT_EQ(FilesInDir(), std::vector<std::string>{"ordner"});
  EXPECT_STREQ(TRELM_GetCompleteFileName(doc), "");   // a failed save keeps the old name
  TRELM_CloseDoc(doc);
}

// ---------------------------------------------------------------------------------------------
// Files that are not documents

struct DamagedCase
{
  const char* fixture;
  const char* reason;   // a part of the logged reason
};

TEST_F(TrelmTest, FilesThatAreNotDocumentsOpenAsZeroWithAReason)
{
  const DamagedCase cases[] = {
      {"empty.vkx", "empty"},
      {"blank.vkx", "empty"},
      {"not_xml.vkx", "XML"},
      {"binary.vkx", "XML"},
      {"truncated.vkx", "XML"},
      {"odd_hex.vkx", "input_fingerprint"},
      {"bad_hex.vkx", "input_fingerprint"},
      {"two_roots.vkx", "more than one root"},
      {"twice.vkx", "twice"},
      {"kinds_twice.vkx", "element root/input has the attribute \"trelm.kinds\" twice"},
      {"does_not_exist.vkx", "No such file"},
  };
  for (const DamagedCase& c : cases)
  {
    testing::internal::CaptureStderr();
    const int doc = TRELM_OpenDoc(Fixture(c.fixture).c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_EQ(doc, 0) << c.fixture;
    EXPECT_EQ(TRELM_GetRootElement(doc), 0);
    // The log must name the file besides the reason, or a user who opens several could not tell
    // which one is meant.
    EXPECT_NE(log.find(c.fixture), std::string::npos) << c.fixture << ": " << log;
    EXPECT_NE(log.find(c.reason), std::string::npos) << c.fixture << ": " << log;
  }
  testing::internal::CaptureStderr();
  // The last three inputs only have to give 0 without a crash. Their messages are fetched to end
  // the capture and are not compared.
  EXPECT_EQ(TRELM_OpenDoc(OSTREL_TESTDATA), 0);   // a folder
  EXPECT_EQ(TRELM_OpenDoc(""), 0);
  EXPECT_EQ(TRELM_OpenDoc(nullptr), 0);
  testing::internal::GetCapturedStderr();
}

// Elements a document may hold once: of each, the first copy of the file is read and the others
// are counted, not read; other elements of the same name elsewhere and repeated elements that are
// not registered are read as they are. A document read without its repeats is not saved.
TEST_F(TrelmTest, TheRepeatsOfASingleElementAreCountedAndNotRead)
{
  // The list is separated by semicolons and holds paths below the root. It applies to documents
  // opened from now on, in the whole process.
  TRELM_SetSingleElements("input;input/eipu");
  testing::internal::CaptureStderr();
  const int doc = TRELM_OpenDoc(Fixture("repeated.vkx").c_str());
  // Emptied right after the opening, so that later documents are not affected. The document
  // already open keeps what was found, which the checks below read.
  TRELM_SetSingleElements("");
  ASSERT_NE(doc, 0);
  int count = 0;
  // the first element standing more than once is named, with its count
  EXPECT_STREQ(TRELM_GetRepeatedElement(doc, &count), "input/eipu");
  EXPECT_EQ(count, 3);
  const int input = TRELM_GetHandleByPath(doc, "input");
  EXPECT_EQ(TRELM_FindNextChild(input, "input"), 0);
  const int eipu = TRELM_FindFirstChild(input, "eipu");
  // The copies differ in "n", so the 1 tells that the first was kept and not the last.
  EXPECT_EQ(TRELM_GetInt(eipu, "n"), 1);
  EXPECT_EQ(TRELM_GetInt(TRELM_FindFirstChild(eipu, "first"), "b"), 8);
  EXPECT_EQ(TRELM_FindNextChild(eipu, "eipu"), 0);
  const int lager = TRELM_FindFirstChild(input, "lager");
  // "lager" also stands more than once but is not registered, so its second copy is there with its
  // own value.
  EXPECT_EQ(TRELM_GetInt(TRELM_FindNextChild(lager, "lager"), "x"), 2);
  // Neither way of saving may write: the copy would lack the repeats, and the plain save would
  // lose them from the original.
  EXPECT_EQ(TRELM_SaveDocAs(doc, Path("kopie.vkx").c_str()), 0);
  EXPECT_EQ(TRELM_SaveDoc(doc), 0);
  const std::string log = testing::internal::GetCapturedStderr();
  EXPECT_NE(log.find("input/eipu stands 3 times"), std::string::npos) << log;
  EXPECT_FALSE(fs::exists(Path("kopie.vkx")));
  TRELM_CloseDoc(doc);

  // without the registration every copy is read
  const int all = TRELM_OpenDoc(Fixture("repeated.vkx").c_str());
  ASSERT_NE(all, 0);
  EXPECT_STREQ(TRELM_GetRepeatedElement(all, &count), "");
  // The variable still held 3 from the first document, so the call must set it to 0 when nothing
  // is repeated.
  EXPECT_EQ(count, 0);
  int n = 0;
  for (int h = TRELM_FindFirstChild(TRELM_GetHandleByPath(all, "input"), "eipu"); h; h = TRELM_FindNextChild(h, "eipu"))
    ++n;
  EXPECT_EQ(n, 3);
  TRELM_CloseDoc(all);
}

// A number of the file that is none ("drei" for an int, "2a", an empty text) does not refuse the
// document: it is read as the text it is, says so by its handle, and a reader that asks for the
// number while its reads are tracked finds it among the misreads, with its path and text, once.
TEST_F(TrelmTest, ANumberThatIsNoneIsKeptAsTextAndNamedToItsReader)
{
  testing::internal::CaptureStderr();
  const int doc = TRELM_OpenDoc(Fixture("bad_int.vkx").c_str());
  const std::string log = testing::internal::GetCapturedStderr();
  ASSERT_NE(doc, 0);
  // Opening is silent about such a value. Only a reader that wants the number learns of it,
  // through the misreads.
  EXPECT_EQ(log, "");
  const int input = TRELM_GetHandleByPath(doc, "input");
  const int attr = TRELM_GetFirstAttrHandle(input);
  EXPECT_EQ(TRELM_GetAttrType(input, "dachtyp"), TRELM_TYPE_STRING);
  EXPECT_STREQ(TRELM_GetString(input, "dachtyp"), "drei");
  EXPECT_EQ(TRELM_HoldsNoNumberByHandle(attr), 1);

  // read without tracking: no misread
  EXPECT_EQ(TRELM_GetInt(input, "dachtyp"), 0);
  EXPECT_EQ(TRELM_GetMisreadCount(doc), 0);
  ASSERT_EQ(TRELM_BeginReadTracking(doc), 1);
  EXPECT_EQ(TRELM_GetIntWithDefault(input, "dachtyp", 7, 1), 7);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(input, "dachtyp"), 0.0);   // the same attribute: listed once
  EXPECT_EQ(TRELM_GetIntWithDefault(input, "fehlt", 3, 1), 3);  // an absent one is no misread
  // This text was written by the program and did not come from the file. Asked for as a number
  // while reads are tracked, it counts as a misread all the same.
  TRELM_SetString(input, "leer", "");
  EXPECT_DOUBLE_EQ(TRELM_GetDoubleWithDefault(input, "leer", 1.5, 1), 1.5);
  TRELM_EndReadTracking(doc);
  // Three reads met a text that is no number, but two of them were of "dachtyp", so there are two
  // entries.
  ASSERT_EQ(TRELM_GetMisreadCount(doc), 2);
  EXPECT_STREQ(TRELM_GetMisreadPath(doc, 0), "input\\dachtyp");
  EXPECT_STREQ(TRELM_GetMisreadText(doc, 0), "drei");
  EXPECT_STREQ(TRELM_GetMisreadPath(doc, 1), "input\\leer");
  EXPECT_STREQ(TRELM_GetMisreadText(doc, 1), "");
  // An index behind the last entry gives an empty text, like the other calls without an answer.
  EXPECT_STREQ(TRELM_GetMisreadPath(doc, 2), "");
  // saved, it keeps the kind the file gave it, so that a copy reads as the original
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("kopie.vkx").c_str()), 1);
  const std::string copy = ReadBytes(Path("kopie.vkx"));
  // The kinds string has one letter per attribute, in their order. "dachtyp" keeps its i although
  // it holds "drei", and the s belongs to "leer".
  EXPECT_NE(copy.find("dachtyp=\"drei\" leer=\"\" trelm.kinds=\"is\""), std::string::npos) << copy;
  const int again = TRELM_OpenDoc(Path("kopie.vkx").c_str());
  ASSERT_NE(again, 0);
  EXPECT_EQ(TRELM_HoldsNoNumberByHandle(TRELM_GetFirstAttrHandle(TRELM_GetHandleByPath(again, "input"))), 1);
  TRELM_CloseDoc(again);
  // a new tracking starts without them; a number written is one again
  ASSERT_EQ(TRELM_BeginReadTracking(doc), 1);
  EXPECT_EQ(TRELM_GetMisreadCount(doc), 0);
  TRELM_EndReadTracking(doc);
  // Writing a number replaces the text and takes the mark away, so the attribute counts as a
  // number again.
  TRELM_SetInt(input, "dachtyp", 3);
  EXPECT_EQ(TRELM_HoldsNoNumberByHandle(TRELM_GetFirstAttrHandle(input)), 0);
  EXPECT_EQ(TRELM_GetInt(input, "dachtyp"), 3);
  TRELM_CloseDoc(doc);
}

// A hand-edited element whose kinds no longer cover its attributes is read, with one line in the
// message log for the document: its attributes are texts (which the store's readers still read as
// numbers), since the kinds no longer say which is which, and the next save writes matching kinds.
TEST_F(TrelmTest, AnElementWhoseKindsDoNotCoverItsAttributesIsReadWithTexts)
{
  // One hand-edited file: the element as it is written, the kinds expected after opening, and the
  // number of elements the log line must count.
  struct Case
  {
    const char* element;  // the element "input" as written by hand
    const char* textKinds;  // per attribute of "input": 'i' read as int, 's' as text
    int uncovered;          // elements whose kinds do not cover their attributes
  };
  // When the number of letters and of attributes differ, no letter of that element is used, not
  // even for the attributes at its front. In the third case "input" has four attributes for three
  // letters and "last" has one for two, which gives the count of 2, while "quer" matches and stays
  // an int.
  const Case cases[] = {
      // one attribute added at the end
      {"<input dachtyp=\"3\" neigung=\"35.5\" sK=\"0.85\" trelm.kinds=\"id\"/>", "sss", 1},
      // added at the front, before a binary one: no letter is taken for the wrong attribute
      {"<input sK=\"0.85\" dachtyp=\"3\" neigung=\"35.5\" trelm.kinds=\"ib\"/>", "sss", 1},
      // two elements edited: still one line in the log; the covered one keeps its kinds
      {"<input dachtyp=\"3\" sK=\"0.85\" name=\"Dach\" neigung=\"35.5\" trelm.kinds=\"ids\"/>"
       "<last g=\"1\" trelm.kinds=\"dd\"/><quer b=\"8\" trelm.kinds=\"i\"/>",
       "ssss", 2},
      // one taken away: the kinds string is longer than the attributes
      {"<input dachtyp=\"3\" trelm.kinds=\"id\"/>", "s", 1},
      // the fixture of before: kinds "i" for two attributes
      {nullptr, "ss", 1},
  };
  for (const Case& c : cases)
  {
    // The fixture case has no element text of its own, so its file name stands in; a null pointer
    // must not reach the trace.
    SCOPED_TRACE(c.element ? c.element : "kinds_mismatch.vkx");
    std::string path = Fixture("kinds_mismatch.vkx");
    if (c.element)
    {
      path = Path("hand.vkx");
      WriteBytes(path, std::string("<?xml version=\"1.0\"?>\n<root progname=\"DOZA\">\n\t") + c.element + "\n</root>\n");
    }
    testing::internal::CaptureStderr();
    const int doc = TRELM_OpenDoc(path.c_str());
    const std::string log = testing::internal::GetCapturedStderr();
    ASSERT_NE(doc, 0) << log;
    EXPECT_NE(log.find(std::to_string(c.uncovered) +
                       " element(s) with attributes that their kinds do not cover, the first root/input;"),
              std::string::npos) << log;
    // Counting the line ends shows that several uncovered elements share one line and do not log
    // one each.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    const int input = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "input");
    // The attribute is a text now, but its "3" still reads as the number, so readers of such a
    // file go on working.
    EXPECT_EQ(TRELM_GetInt(input, "dachtyp"), 3);
    int n = 0;
    for (int a = TRELM_GetFirstAttrHandle(input); a; a = TRELM_GetNextAttrHandle(a), ++n)
    {
      const char want = c.textKinds[n];
      SCOPED_TRACE(TRELM_GetAttrNameByHandle(a));
      EXPECT_EQ(TRELM_GetAttrTypeByHandle(a), want == 'i' ? TRELM_TYPE_INT : TRELM_TYPE_STRING);
    }
    EXPECT_EQ(n, static_cast<int>(std::strlen(c.textKinds)));
    // Only one case has this element; in the others the search gives 0 and the check is left out.
    if (const int quer = TRELM_FindFirstChild(TRELM_GetRootElement(doc), "quer"))
    {
      EXPECT_EQ(TRELM_GetAttrType(quer, "b"), TRELM_TYPE_INT);
    }
    // The check for null must come first, as strstr may not be given a null pointer.
    if (c.element && std::strstr(c.element, "sK"))
    {
      EXPECT_STREQ(TRELM_GetString(input, "sK"), "0.85");
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(input, "sK"), 0.85);   // a text read as a number
      EXPECT_DOUBLE_EQ(TRELM_GetDouble(input, "neigung"), 35.5);
      // saved, the kinds match again and the document opens without a word
      ASSERT_EQ(TRELM_SaveDocAs(doc, Path("saved.vkx").c_str()), 1);
      testing::internal::CaptureStderr();
      const int again = TRELM_OpenDoc(Path("saved.vkx").c_str());
      // The first save has written letters that match the attributes, so nothing is left to
      // report.
      EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
      EXPECT_NE(again, 0);
      TRELM_CloseDoc(again);
    }
    TRELM_CloseDoc(doc);
  }
}

TEST_F(TrelmTest, ADocumentCutAnywhereDoesNotOpen)
{
  const int doc = TRELM_CreateDoc("");
  BuildTree(doc);
  ASSERT_EQ(TRELM_SaveDocAs(doc, Path("full.vkx").c_str()), 1);
  TRELM_CloseDoc(doc);
  const std::string full = ReadBytes(Path("full.vkx"));
  // The bound of the loop lies within this closing tag. It has 7 characters and the cuts stop
  // before its ">", so even the longest one leaves the root element open.
  const std::size_t end = full.rfind("</root>");
  ASSERT_NE(end, std::string::npos);
  // Steps of 7 keep the number of files small and still cut inside names, values and tags.
  for (std::size_t cut = 1; cut < end + 6; cut += 7)
  {
    WriteBytes(Path("cut.vkx"), full.substr(0, cut));
    testing::internal::CaptureStderr();
    const int cutDoc = TRELM_OpenDoc(Path("cut.vkx").c_str());
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(cutDoc, 0) << "cut at " << cut;
    // A refused file gives 0, and closing 0 does nothing; the call matters only if a cut document
    // did open.
    TRELM_CloseDoc(cutDoc);
  }
}
// ---- Read tracking

// input { syst(l=5, notiz) { lager, lager } , zukunft(a) { tief(b) } }
struct TrackedInput
{
  TrackedInput()
  {
    doc = TRELM_CreateDoc("pos");
    input = TRELM_AddChildElement(TRELM_GetRootElement(doc), "input");
    syst = TRELM_AddChildElement(input, "syst");
    TRELM_SetDouble(syst, "l", 5.0);
    TRELM_SetString(syst, "notiz", "von Hand");
    lager1 = TRELM_AddChildElement(syst, "lager");
    TRELM_SetDouble(lager1, "x", 0.0);
    lager2 = TRELM_AddChildElement(syst, "lager");
    TRELM_SetDouble(lager2, "x", 5.0);
    zukunft = TRELM_AddChildElement(input, "zukunft");
    TRELM_SetInt(zukunft, "a", 1);
    TRELM_SetInt(TRELM_AddChildElement(zukunft, "tief"), "b", 2);
  }
  ~TrackedInput() { TRELM_CloseDoc(doc); }
  int doc, input, syst, lager1, lager2, zukunft;
};

TEST_F(TrelmTest, ReadsDuringTrackingMarkWhatTheyReachAndNothingElse)
{
  TrackedInput t;
  // nothing is unread before the tracking begins
  EXPECT_EQ(TRELM_IsUnread(t.syst, "notiz"), 0);
  ASSERT_EQ(TRELM_BeginReadTracking(t.doc), 1);
  EXPECT_EQ(TRELM_IsUnread(t.syst, "l"), 1);
  // With a null name the question is about the element itself and not about one of its attributes.
  EXPECT_EQ(TRELM_IsUnread(t.input, nullptr), 1);

  // the reader finds "syst" by name, reads "l" and walks the supports reading "x" of the first
  const int syst = TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(t.doc), "input"), "syst");
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(syst, "l"), 5.0);
  // The path names no particular "lager", and the first one is taken. The second stays unread,
  // which is checked below.
  EXPECT_DOUBLE_EQ(TRELM_GetDoubleByPath(t.doc, "input\\syst\\lager", "x", -1.0), 0.0);
  // walking children and asking their names reads nothing
  for (int c = TRELM_GetFirstChild(t.input); c; c = TRELM_GetNextChild(c))
    TRELM_GetElementName(c);
  for (int a = TRELM_GetFirstAttrHandle(t.syst); a; a = TRELM_GetNextAttrHandle(a))
    TRELM_GetAttrNameByHandle(a);
  ASSERT_EQ(TRELM_EndReadTracking(t.doc), 1);
  // reads after the end mark nothing more
  EXPECT_EQ(TRELM_GetInt(t.zukunft, "a"), 1);

  EXPECT_EQ(TRELM_IsUnread(t.input, nullptr), 0);
  EXPECT_EQ(TRELM_IsUnread(t.syst, nullptr), 0);
  EXPECT_EQ(TRELM_IsUnread(t.syst, "l"), 0);
  EXPECT_EQ(TRELM_IsUnread(t.syst, "notiz"), 1);
  EXPECT_EQ(TRELM_IsUnread(t.lager1, "x"), 0);
  EXPECT_EQ(TRELM_IsUnread(t.lager2, nullptr), 1);
  EXPECT_EQ(TRELM_IsUnread(t.zukunft, nullptr), 1);
  EXPECT_EQ(TRELM_IsUnread(t.zukunft, "a"), 1);
  // An attribute that does not exist is not unread, so there is nothing of it to keep.
  EXPECT_EQ(TRELM_IsUnread(t.syst, "fehlt"), 0);
  EXPECT_EQ(TRELM_IsUnread(0, nullptr), 0);
}

// Every way of reading a value counts: by name, existence, kind, path, handle, binary; a value
// read deep inside marks the elements above it; copying a subtree out reads all of it.
TEST_F(TrelmTest, EveryWayOfReadingMarksTheEntryAndTheElementsAboveIt)
{
  using Read = std::function<void(const TrackedInput&)>;
  // Each entry reads "notiz" of "syst" in another way, so the same checks below fit them all. A
  // new call that gives away something about a value belongs here too.
  const std::vector<std::pair<const char*, Read>> reads{
      {"GetString", [](const TrackedInput& t) { TRELM_GetString(t.syst, "notiz"); }},
      {"DoesAttributeExist", [](const TrackedInput& t) { TRELM_DoesAttributeExist(t.syst, "notiz"); }},
      {"GetAttrType", [](const TrackedInput& t) { TRELM_GetAttrType(t.syst, "notiz"); }},
      {"GetStringByPath", [](const TrackedInput& t) { TRELM_GetStringByPath(t.doc, "input\\syst", "notiz", ""); }},
      {"GetStringByHandle",
       [](const TrackedInput& t) {
         // "notiz" is the second attribute of "syst", behind "l", so it takes one step from the
         // first handle.
         TRELM_GetStringByHandle(TRELM_GetNextAttrHandle(TRELM_GetFirstAttrHandle(t.syst)));
       }},
      {"FindFirstChildWithAttr", [](const TrackedInput& t) { TRELM_FindFirstChildWithAttr(t.input, "notiz", "von Hand"); }},
      {"CloneElementTree",
       [](const TrackedInput& t) {
         // The copy goes to another document, so that the tree being checked gets no new elements.
         const int other = TRELM_CreateDoc("copy");
         TRELM_CloneElementTree(t.input, TRELM_GetRootElement(other));
         TRELM_CloseDoc(other);
       }},
  };
  for (const auto& [name, read] : reads)
  {
    // A fresh tree for each way of reading, as the marks cleared by one would hide that the next
    // clears none.
    TrackedInput t;
    TRELM_BeginReadTracking(t.doc);
    read(t);
    TRELM_EndReadTracking(t.doc);
    EXPECT_EQ(TRELM_IsUnread(t.syst, "notiz"), 0) << name;
    EXPECT_EQ(TRELM_IsUnread(t.syst, nullptr), 0) << name;
    EXPECT_EQ(TRELM_IsUnread(t.input, nullptr), 0) << name;
    EXPECT_EQ(TRELM_IsUnread(TRELM_GetRootElement(t.doc), nullptr), 0) << name;
    // only the clone reads the rest
    EXPECT_EQ(TRELM_IsUnread(t.zukunft, "a"), std::string(name) == "CloneElementTree" ? 0 : 1) << name;
  }
}

// What the writer writes is known whether or not the tracking lasts; a copy keeps the marks.
TEST_F(TrelmTest, WritesClearTheMarksAndCopiesCarryThem)
{
  TrackedInput t;
  TRELM_BeginReadTracking(t.doc);
  // Ended at once, so that everything is unread and no tracking is active when the writes below
  // come.
  TRELM_EndReadTracking(t.doc);
  TRELM_SetString(t.syst, "notiz", "neu");
  // Adding a child is a write to "lager2": it clears the mark of that element and of those above
  // it, up to "input".
  TRELM_AddChildElement(t.lager2, "kind");
  EXPECT_EQ(TRELM_IsUnread(t.syst, "notiz"), 0);
  // Only the attribute that was written loses its mark. Its neighbour in the same element keeps
  // it.
  EXPECT_EQ(TRELM_IsUnread(t.syst, "l"), 1);
  EXPECT_EQ(TRELM_IsUnread(t.lager2, nullptr), 0);
  EXPECT_EQ(TRELM_IsUnread(t.input, nullptr), 0);

  const int other = TRELM_CreateDoc("copy");
  // The clone puts the children of "input" directly below the other root, so the paths below start
  // with "zukunft" and "syst" and not with "input".
  ASSERT_EQ(TRELM_CloneElementTree(t.input, TRELM_GetRootElement(other)), 1);
  const int zukunft = TRELM_GetHandleByPath(other, "zukunft");
  EXPECT_EQ(TRELM_IsUnread(zukunft, nullptr), 1);
  EXPECT_EQ(TRELM_IsUnread(zukunft, "a"), 1);
  EXPECT_EQ(TRELM_IsUnread(TRELM_GetHandleByPath(other, "syst"), "notiz"), 0);
  TRELM_CloseDoc(other);
}

// The writer's new input (syst with l and one support, and a "brand" it writes) takes from the
// old one only what was never read: the note on syst, and "zukunft" with all inside it. The second
// support was read and is gone from the new input on purpose; "brand" of the old input was not
// read but the writer wrote its own, which stays as it was written.
TEST_F(TrelmTest, CopyUnreadEntriesKeepsWhatTheReaderNeverLookedAt)
{
  TrackedInput t;
  // Nothing reads "brand" later, so it is unread as a whole, yet the new input will have an
  // element of the same name.
  const int brand = TRELM_AddChildElement(t.input, "brand");
  TRELM_SetInt(brand, "klasse", 30);
  TRELM_SetString(brand, "alt", "x");
  TRELM_BeginReadTracking(t.doc);
  // These three reads also count for the elements above them, so "syst" is known to the reader
  // while its "notiz" is not.
  TRELM_GetDouble(t.syst, "l");
  TRELM_GetDouble(t.lager1, "x");
  TRELM_GetDouble(t.lager2, "x");
  TRELM_EndReadTracking(t.doc);

  const int fresh = TRELM_CreateDoc("pos");
  const int input = TRELM_AddChildElement(TRELM_GetRootElement(fresh), "input");
  const int syst = TRELM_AddChildElement(input, "syst");
  TRELM_SetDouble(syst, "l", 6.0);
  TRELM_SetDouble(TRELM_AddChildElement(syst, "lager"), "x", 0.0);
  TRELM_SetInt(TRELM_AddChildElement(input, "brand"), "klasse", 60);

  // notiz; zukunft as one; brand's "alt" (unread, the written brand lacks it)
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.input, input), 3);
  EXPECT_DOUBLE_EQ(TRELM_GetDouble(syst, "l"), 6.0);
  EXPECT_STREQ(TRELM_GetString(syst, "notiz"), "von Hand");
  // The second "lager" was read and its absence from the new input is therefore meant; it must not
  // come back.
  EXPECT_EQ(TRELM_FindNextChild(TRELM_FindFirstChild(syst, "lager"), "lager"), 0);
  EXPECT_EQ(TRELM_GetIntByPath(fresh, "input\\zukunft\\tief", "b", 0), 2);
  // The new "brand" keeps its own 60; the old 30 does not replace what was written.
  EXPECT_EQ(TRELM_GetIntByPath(fresh, "input\\brand", "klasse", 0), 60);
  // kept entries stay unread, so a second write keeps them again
  EXPECT_EQ(TRELM_IsUnread(syst, "notiz"), 1);
  EXPECT_EQ(TRELM_IsUnread(TRELM_GetHandleByPath(fresh, "input\\zukunft"), nullptr), 1);
  EXPECT_EQ(TRELM_IsUnread(syst, "l"), 0);
  // and copying them again adds nothing twice
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.input, input), 0);
  // a subtree marked read as a whole is not kept
  const int other = TRELM_CreateDoc("pos");
  const int otherInput = TRELM_AddChildElement(TRELM_GetRootElement(other), "input");
  // Marks the element and all below it as read in one call, for a reader that knows the subtree
  // and has no use for its values.
  ASSERT_EQ(TRELM_MarkRead(t.zukunft), 1);
  EXPECT_EQ(TRELM_IsUnread(TRELM_GetHandleByPath(t.doc, "input\\zukunft\\tief"), "b"), 0);
  // into an empty input: "brand" as a whole (never read); "syst" was read, "zukunft" is marked
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.input, otherInput), 1);
  EXPECT_NE(TRELM_FindFirstChild(otherInput, "brand"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(otherInput, "syst"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(otherInput, "zukunft"), 0);
  TRELM_CloseDoc(other);
  // never into itself
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.input, t.zukunft), 0);
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.zukunft, t.input), 0);
  TRELM_CloseDoc(fresh);
}

// A document that was never tracked has nothing unread, so nothing of it is kept.
TEST_F(TrelmTest, AnUntrackedDocumentGivesNothingToKeep)
{
  TrackedInput t;
  const int fresh = TRELM_CreateDoc("pos");
  const int input = TRELM_AddChildElement(TRELM_GetRootElement(fresh), "input");
  // Without marks every entry counts as known to the reader, so the whole old input is taken as
  // replaced and the new one stays empty.
  EXPECT_EQ(TRELM_CopyUnreadEntries(t.input, input), 0);
  EXPECT_EQ(TRELM_GetFirstChild(input), 0);
  TRELM_CloseDoc(fresh);
}
}   // namespace
