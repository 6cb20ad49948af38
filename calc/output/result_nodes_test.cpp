/*
 * Calls the writers of result nodes, load entries, curves and kernel records and reads back what
 * they leave behind. The ResultNodesTest cases work on a TRELM document made new for each test;
 * curve data written there is decoded again with DecodeCurveData. The record tests read plain byte
 * buffers at fixed offsets through Int32At. DrovikRecordsTest first fills the dbm store with load
 * cases whose numbers have a gap, then runs WriteDrovikRecords twice, without and with the file.
 */
#include "result_nodes.h"

#include "dbm.h"
#include "drovik.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{
// Copies the four bytes instead of casting the pointer, so the offset needs no alignment. The
// value is read in the machine's own byte order, and offset + 4 must lie within the buffer.
int Int32At(const unsigned char* r, int offset)
{
  std::int32_t v = 0;
  std::memcpy(&v, r + offset, 4);
  return v;
}

class ResultNodesTest : public testing::Test
{
protected:
  // Each test starts with an empty document, so a duplicate "result" or "lasten" node can only
  // stem from the calls of that test.
  void SetUp() override { m_doc = TRELM_CreateDoc("position"); }
  void TearDown() override { TRELM_CloseDoc(m_doc); }
  int m_doc = 0;
};
}  // namespace

TEST_F(ResultNodesTest, DiagramKindsAndCurveNames)
{
  // Kind 7 names the second additional section. The state-line test below finds the first one
  // under the same element name "Bemessung_Zusatz", so only the title with its number tells the
  // two apart.
  struct Case
  {
    int kind;
    const char* element;
    const char* title;
    const char* unit;
  } cases[] = {
      {1, "N", "Normalkraft Nx", "kN"},
      {2, "Qz", "Querkraft Qz", "kN"},
      {3, "My", "Biegemoment My", "kNm"},
      {4, "wz", "Verformung wz", "mm"},
      {5, "Bemessung", "Ausnutzung (Biegung incl. Knicknachweis & Schub)", "-"},
      {7, "Bemessung_Zusatz", "Ausnutzung: Zusatzquerschnitt 2", "-"},
  };
  for (const Case& c : cases) {
    const SResultDiagram d = GetResultDiagram(c.kind);
    EXPECT_EQ(std::string(d.element), c.element);
    EXPECT_EQ(std::string(d.title), c.title);
    EXPECT_EQ(std::string(d.unit), c.unit);
  }
  EXPECT_EQ(std::string(GetCurveElementName(1)), "spl");
  EXPECT_EQ(std::string(GetCurveElementName(2)), "spr");
  EXPECT_EQ(std::string(GetCurveElementName(3)), "k1");
  EXPECT_EQ(std::string(GetCurveElementName(4)), "k2");
  // Components beyond the four named ones have no curve element; an empty name stands for that,
  // and the state-line test relies on it for its fifth component.
  EXPECT_TRUE(GetCurveElementName(5).IsEmpty());
}

TEST_F(ResultNodesTest, ANodeReplacesOnlyItsOwnChildOfOneResult)
{
  const int root = TRELM_GetRootElement(m_doc);
  const int lasten = OpenResultNode(m_doc, "lasten", "Lasten");
  OpenResultNode(m_doc, "tirsks", "Einzelpunkte");
  // This child marks the first "lasten" node. If opening the node again reused it instead of
  // replacing it, the child would still be found below.
  TRELM_AddChildElement(lasten, "last");
  const int again = OpenResultNode(m_doc, "lasten", "Lasten");
  const int result = TRELM_FindFirstChild(root, "result");
  // Handle 0 means that nothing was found: "lasten" and "tirsks" went into one common "result"
  // element instead of opening one each.
  EXPECT_EQ(TRELM_FindNextChild(result, "result"), 0);
  EXPECT_EQ(TRELM_FindFirstChild(again, "last"), 0);
  EXPECT_EQ(std::string(TRELM_GetString(again, "title")), "Lasten");
  // Replacing "lasten" must leave its sibling "tirsks" alone, as that may already hold the output
  // of another writer.
  EXPECT_NE(TRELM_FindFirstChild(result, "tirsks"), 0);
  EXPECT_EQ(TRELM_FindNextChild(TRELM_FindFirstChild(result, "lasten"), "lasten"), 0);
  // A document handle of 0 is answered with node 0 instead of an element.
  EXPECT_EQ(OpenResultNode(0, "lasten", "Lasten"), 0);
  const int tirsk = WriteResultTirsk(TRELM_FindFirstChild(result, "tirsks"), "detail_1",
                                     "detail_input_1", "detail_result_1", 1);
  EXPECT_EQ(std::string(TRELM_GetString(tirsk, "hInputLoad")), "detail_input_1");
  EXPECT_EQ(TRELM_GetInt(tirsk, "Index"), 1);
}

// Simple span of 5 m under 2 kN/m: M = q l² / 8 = 6.25 kNm at mid-span. The single action's
// minimum line equals its maximum line and is dropped, so the minimum column holds 0.
TEST_F(ResultNodesTest, CurveRecordsAreLittleEndianFloats)
{
  const std::vector<SCurvePoint> points{{0.0, 0.0, 0.0}, {2.5, 0.0, 6.25}, {5.0, 0.0, 0.0}};
  const int diagram = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "My");
  const int curve = WriteCurveElement(diagram, 1, "Sparren links", &points, false);
  EXPECT_EQ(std::string(TRELM_GetElementName(curve)), "spl");
  // The type is 2 here although the curve belongs to component 1, so it does not follow the
  // component number.
  EXPECT_EQ(TRELM_GetInt(curve, "type"), 2);
  EXPECT_EQ(TRELM_GetInt(curve, "dataLength"), 3);
  EXPECT_FALSE(TRELM_DoesAttributeExist(curve, "default"));
  // Three points of three 4-byte floats each give 3 · 3 · 4 = 36 bytes, while "dataLength" counts
  // the points and not the bytes.
  ASSERT_EQ(TRELM_GetBinDataLength(curve, "data"), 36);
  unsigned char bytes[36];
  TRELM_GetBinData(curve, "data", bytes);
  // 2.5f = 0x40200000 and 6.25f = 0x40C80000, lowest byte first
  const unsigned char x1[] = {0x00, 0x00, 0x20, 0x40};
  const unsigned char m1[] = {0x00, 0x00, 0xC8, 0x40};
  // Point k starts at byte 12·k and holds x, zMin and zMax in this order. The middle point thus
  // has its x at byte 12 and its zMax at 12 + 8 = 20.
  EXPECT_EQ(std::memcmp(bytes + 12, x1, 4), 0);
  EXPECT_EQ(std::memcmp(bytes + 20, m1, 4), 0);
  const std::vector<SCurvePoint> back = DecodeCurveData(bytes, 36);
  ASSERT_EQ(back.size(), 3u);
  // Exact comparison is allowed here because 2.5, 6.25 and 5.0 are represented exactly in single
  // precision and survive the way through float unchanged.
  EXPECT_EQ(back[1].x, 2.5);
  EXPECT_EQ(back[1].zMin, 0.0);
  EXPECT_EQ(back[1].zMax, 6.25);
  EXPECT_EQ(back[2].x, 5.0);

  const int util = WriteCurveElement(diagram, 2, "Sparren rechts", &points, true);
  EXPECT_EQ(TRELM_GetInt(util, "default"), 1);
  // Without points the element keeps its title alone: neither "type" nor "default" is written,
  // even though the last argument asks for the default mark.
  const int bare = WriteCurveElement(diagram, 3, "Kehlbalken", nullptr, true);
  EXPECT_EQ(std::string(TRELM_GetString(bare, "title")), "Kehlbalken");
  EXPECT_FALSE(TRELM_DoesAttributeExist(bare, "type"));
  EXPECT_FALSE(TRELM_DoesAttributeExist(bare, "default"));
  // values are rounded to the nearest single-precision value
  EXPECT_EQ(DecodeCurveData(EncodeCurveData({{0.1, 0.0, 0.0}}).data(), 12)[0].x,
            static_cast<double>(0.1f));
}

// A number that is none is found wherever it lies in a written node: an attribute at any depth
// or a value of a curve's data; the path names it from the node down.
TEST_F(ResultNodesTest, ANumberThatIsNoneIsFoundWithItsPath)
{
  const double nan = std::nan(""), inf = HUGE_VAL;
  struct Case
  {
    const char* name;
    double attr;    // the support's "Az"
    double curveZ;  // the maximum line's value at the curve's middle point
    const char* path;
  } cases[] = {
      {"all finite", 4.33, 6.25, ""},
      {"attribute NaN", nan, 6.25, "result\\lager\\Az"},
      {"attribute -inf", -inf, 6.25, "result\\lager\\Az"},
      {"curve inf", 4.33, inf, "result\\ZustandsLinien\\My\\spl\\data"},
  };
  // Each case builds its own document, so the bad number of one case cannot be found in the next.
  for (const Case& c : cases) {
    const int doc = TRELM_CreateDoc("position");
    const int result = TRELM_AddChildElement(TRELM_GetRootElement(doc), "result");
    // The text "nan" is a decoy. It is a string and not a number, so the case "all finite" must
    // still give an empty path.
    TRELM_SetString(TRELM_AddChildElement(result, "info"), "title", "nan");
    TRELM_SetDouble(TRELM_AddChildElement(result, "lager"), "Az", c.attr);
    const int diagram = TRELM_AddChildElement(TRELM_AddChildElement(result, "ZustandsLinien"), "My");
    const std::vector<SCurvePoint> points{{0.0, 0.0, 0.0}, {2.5, 0.0, c.curveZ}, {5.0, 0.0, 0.0}};
    // Component 1 yields the element "spl", which is why the expected path of the curve case runs
    // through "My\spl" and ends at the attribute "data".
    WriteCurveElement(diagram, 1, "Sparren links", &points, false);
    EXPECT_EQ(std::string(NonFiniteNumberPath(result)), c.path) << c.name;
    TRELM_CloseDoc(doc);
  }
  // Node 0 has nothing to search and gives the empty path, the same answer as a node with finite
  // numbers only.
  EXPECT_EQ(std::string(NonFiniteNumberPath(0)), "");
}

TEST_F(ResultNodesTest, CurvesWithinTheToleranceCarryNoData)
{
  // The third argument switches the second pair of values on. With false, 5.0 and -5.0 are ignored
  // although they lie far outside the tolerance.
  EXPECT_FALSE(CurveCarriesData(0.0, 0.0, false, 5.0, -5.0));  // B not used
  // The limit itself still counts as within the tolerance: 1e-4 carries no data, 2e-4 in the next
  // line does.
  EXPECT_FALSE(CurveCarriesData(1e-4, -1e-4, true, 1e-4, -1e-4));
  EXPECT_TRUE(CurveCarriesData(2e-4, 0.0, false, 0.0, 0.0));
  EXPECT_TRUE(CurveCarriesData(-1.0, -2e-4, false, 0.0, 0.0));
  // The second pair is enough on its own once it is switched on, and a negative value counts by
  // its size.
  EXPECT_TRUE(CurveCarriesData(0.0, 0.0, true, 0.0, -2e-4));
}

// A load on the left rafter at 30°, lower overhang 0.5 m, from 1.0 m along the member over
// 2.0 m: xa = 1.0 cos 30° - 0.5 = 0.36603, xe = 3.0 cos 30° - 0.5 = 2.09808, xl = 1.73205 m.
TEST_F(ResultNodesTest, LoadEntries)
{
  const int lasten = OpenResultNode(m_doc, "lasten", "Lasten");
  const double c = std::cos(30.0 * 3.14159265358979 / 180.0);
  // The third number is the kind of load, read back below as "art": 1 for this line load, 2 for
  // the point load further down. The two positions are xa and xe; the length is not given but
  // derived by the writer.
  SResultLast last{1, 1, 1, "Eigengewicht", "SGZ", 1.0 * c - 0.5, 3.0 * c - 0.5, 0.4, 0.4, 0.0, 0.0};
  EXPECT_TRUE(WriteResultLast(lasten, last, 5.0));
  // a line load whose end lies at its start is left out; a point load never is
  SResultLast empty = last;
  // With xe equal to xa the length is 0. The writer answers false and must add no element, which
  // the walk through the siblings below confirms.
  empty.xe = empty.xa;
  EXPECT_FALSE(WriteResultLast(lasten, empty, 5.0));
  SResultLast point{21, 1, 2, "Mannlast", "FGS", 2.0, 2.0, 0.0, 0.0, 0.0, 1.0};
  // Here xa and xe are both 2.0 as well, but the kind 2 lets the entry through with a length of 0.
  EXPECT_TRUE(WriteResultLast(lasten, point, 5.0));
  // cut at the component's end l + lko = 4.2 m
  SResultLast beyond = last;
  beyond.xa = 3.0;
  beyond.xe = 4.5;
  EXPECT_TRUE(WriteResultLast(lasten, beyond, 4.2));

  // The entries follow each other in the order of writing. The refused one leaves no gap, so the
  // point load comes second and the cut load third.
  const int first = TRELM_FindFirstChild(lasten, "last");
  EXPECT_NEAR(TRELM_GetDouble(first, "xa"), 0.36603, 1e-5);
  EXPECT_NEAR(TRELM_GetDouble(first, "xl"), 1.73205, 1e-5);
  EXPECT_EQ(std::string(TRELM_GetString(first, "richtg")), "SGZ");
  EXPECT_EQ(std::string(TRELM_GetString(first, "einwDesc")), "Eigengewicht");
  const int second = TRELM_FindNextChild(first, "last");
  EXPECT_EQ(TRELM_GetInt(second, "art"), 2);
  EXPECT_EQ(TRELM_GetDouble(second, "xl"), 0.0);
  EXPECT_EQ(TRELM_GetDouble(second, "Pz"), 1.0);
  const int third = TRELM_FindNextChild(second, "last");
  // The load from 3.0 to 4.5 m would be 1.5 m long; cut at 4.2 m it keeps 4.2 - 3.0 = 1.2 m.
  EXPECT_NEAR(TRELM_GetDouble(third, "xl"), 1.2, 1e-12);
  EXPECT_EQ(TRELM_FindNextChild(third, "last"), 0);
}

TEST(StlbRecords, NamesAndCodes)
{
  EXPECT_EQ(std::string(GetStlbWindName(6)), "Wind l, Rand,  max cp");
  EXPECT_EQ(std::string(GetStlbWindName(17)), "Wind G, Mitte, min cp");
  EXPECT_EQ(std::string(GetStlbWindName(11)), "Wind r, Mitte, max cp");
  EXPECT_EQ(std::string(GetStlbWindName(13)), "Wind r, Mitte, min cp");
  // Names exist at 6 and 17; 5 and 18 are the neighbours just outside and must give an empty name,
  // not a wrong entry.
  EXPECT_TRUE(GetStlbWindName(5).IsEmpty());
  EXPECT_TRUE(GetStlbWindName(18).IsEmpty());
  struct Case
  {
    // An action that is itself the fire action loses its usual codes: action 2 has group 2 and
    // class 1, but with fire action 2 it gets group 6 and class 3. Action 28 without a fire action
    // gets 0 for both.
    int action, fire, group, cls;
  } cases[] = {{1, 0, 1, 0},  {2, 0, 2, 1},  {4, 0, 3, 2},  {6, 0, 4, 2},  {13, 0, 4, 2},
               {17, 0, 4, 2}, {19, 0, 5, 3}, {21, 0, 6, 4}, {26, 0, 6, 4}, {28, 28, 6, 3},
               {2, 2, 6, 3},  {28, 0, 0, 0}};
  for (const Case& c : cases) {
    // Both start at -1 because 0 is a valid answer; a value that GetStlbCodes failed to set would
    // otherwise go unnoticed.
    int group = -1;
    int cls = -1;
    GetStlbCodes(c.action, c.fire, group, cls);
    EXPECT_EQ(group, c.group) << c.action;
    EXPECT_EQ(cls, c.cls) << c.action;
  }
  unsigned char r[160];
  // The buffer is filled with a non-zero pattern so that the zeros checked below can only come
  // from BuildStlbRecord.
  std::memset(r, 0xAB, sizeof r);
  BuildStlbRecord(r, 7, "Schnee, Verteilung a, Nord-Süd", 3, 2, 3, 3);
  EXPECT_EQ(Int32At(r, 0), 7);
  EXPECT_EQ(Int32At(r, 4), 1);
  // The text field takes 24 bytes from offset 8, so the description is cut after "No".
  EXPECT_STREQ(reinterpret_cast<const char*>(r + 8), "Schnee, Verteilung a, No");
  EXPECT_EQ(Int32At(r, 144), 3);
  EXPECT_EQ(Int32At(r, 148), 2);
  // The last two arguments count from 1 but are stored from 0, so 3 becomes 2. Group and class
  // before them are stored as given.
  EXPECT_EQ(Int32At(r, 152), 2);
  EXPECT_EQ(Int32At(r, 156), 2);
  // The gap from byte 32 to 143 must be zero. Its first byte also ends the text, without which the
  // string comparison above would run on.
  for (int i = 8 + 24; i < 144; ++i)
    EXPECT_EQ(r[i], 0) << i;
  unsigned char settings[288] = {};
  for (auto [code, at88, at28] : {std::tuple{3, 3, 1100}, {9, 1, 200}, {23, 2, 300}}) {
    EXPECT_TRUE(SetDrovikSettingsCodes(code, settings));
    EXPECT_EQ(Int32At(settings, 88), at88);
    EXPECT_EQ(Int32At(settings, 28), at28);
  }
  // An unknown code is refused and leaves the settings alone: offset 88 still holds the 2 that
  // code 23, the last of the loop, put there.
  EXPECT_FALSE(SetDrovikSettingsCodes(6, settings));
  EXPECT_EQ(Int32At(settings, 88), 2);
}

namespace
{
class DrovikRecordsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    // The process number in the folder name keeps test processes that run at the same time out of
    // each other's files.
    m_dir = fs::temp_directory_path() / ("drovikrec_" + std::to_string(::getpid()));
    fs::create_directories(m_dir);
    // A failed assertion here skips the test body, but TearDown still runs and removes the folder.
    ASSERT_EQ(drovik_create(1), 0);
    unsigned char mate[168] = {};
    mate[0] = 1;
    dbm_put(4, 1, mate);
    // load cases 1 (action 1), 3 (action 7, wind) and 4 (action 28, the fire action)
    for (int lf : {1, 3, 4}) {
      unsigned char r[160];
      // The pattern fills everything but the number at the front, so bytes that the writer does
      // not clear would show up on reading.
      std::memset(r, 0x11, sizeof r);
      std::memcpy(r, &lf, 4);
      dbm_put(11, lf, r);
    }
  }
  void TearDown() override
  {
    dbm_free();
    fs::remove_all(m_dir);
  }
  SDrovikFileInput Input(bool bFile)
  {
    SDrovikFileInput in;
    in.designCode = 9;
    in.serviceClass = 2;
    in.bWriteFile = bFile;
    in.fileName = (m_dir / "Dach 1.drovik.dvk").c_str();
    in.fireAction = 28;
    // Load case numbers and action numbers differ on purpose: load case 3 is action 7, so mixing
    // them up would give other names and codes.
    in.actionOfLoadCase = [](int lf) { return lf == 1 ? 1 : (lf == 3 ? 7 : 28); };
    // This callback would call action 7 "Brand". The text expected for load case 3 therefore
    // proves that a wind action takes its name from the wind table.
    in.action = [](int a, CString& desc, int& art, int& kled) {
      desc = a == 1 ? "Eigengewicht Dach und Ausbau, ständig" : "Brand";
      art = a;
      kled = 1;
    };
    // The asterisk makes a translated text recognisable; the wind name of load case 3 must come
    // back with it.
    in.translate = [](const char* text) { return CString(text) + "*"; };
    return in;
  }
  fs::path m_dir;
};
}  // namespace

TEST_F(DrovikRecordsTest, RecordsAreCompletedAndTheFileWrittenOnlyOnRequest)
{
  // The result is 0 when no file is written and 1 when it is. The records in the store are
  // completed in either case.
  EXPECT_EQ(WriteDrovikRecords(Input(false)), 0);
  EXPECT_FALSE(fs::exists(m_dir / "Dach 1.drovik.dvk"));

  std::vector<unsigned char> settings(288);
  ASSERT_EQ(dbm_get(1, 1, settings.data()), 1);
  // Design code 9 gives 1 at offset 88 and 200 at offset 28, the same pair that
  // SetDrovikSettingsCodes is checked for above.
  EXPECT_EQ(Int32At(settings.data(), 88), 1);
  EXPECT_EQ(Int32At(settings.data(), 28), 200);
  unsigned char mate[168];
  ASSERT_EQ(dbm_get(4, 1, mate), 1);
  // The service class 2 of the input is stored in the material record as it stands, not counted
  // from 0.
  EXPECT_EQ(Int32At(mate, 160), 2);

  ASSERT_EQ(dbm_count(11), 3);
  unsigned char r[160];
  // stored under their numbers; the packed index lists them as 1 to 3
  ASSERT_EQ(dbm_sget(11, 1, r), 1);
  EXPECT_EQ(Int32At(r, 0), 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(r + 8), "Eigengewicht Dach und Au");
  EXPECT_EQ(Int32At(r, 144), 1);
  EXPECT_EQ(Int32At(r, 148), 0);
  EXPECT_EQ(Int32At(r, 128), 0);  // the rest of the record is cleared
  ASSERT_GT(dbm_sget(11, 2, r), 0);
  EXPECT_EQ(Int32At(r, 0), 3);
  EXPECT_STREQ(reinterpret_cast<const char*>(r + 8), "Wind l, Mitte, max cp*");
  EXPECT_EQ(Int32At(r, 144), 4);
  EXPECT_EQ(Int32At(r, 148), 2);
  ASSERT_GT(dbm_sget(11, 3, r), 0);
  EXPECT_EQ(Int32At(r, 0), 4);
  // Load case 4 belongs to action 28, which the input names as the fire action, hence group 6 and
  // class 3.
  EXPECT_EQ(Int32At(r, 144), 6);
  EXPECT_EQ(Int32At(r, 148), 3);
  // The action number is stored from 0, so action 28 appears as 27.
  EXPECT_EQ(Int32At(r, 152), 27);

  EXPECT_EQ(WriteDrovikRecords(Input(true)), 1);
  std::ifstream in(m_dir / "Dach 1.drovik.dvk", std::ios::binary);
  // The ninth byte stays 0 and ends the eight characters read, so that they can be compared as a
  // string.
  char magic[9] = {};
  in.read(magic, 8);
  EXPECT_STREQ(magic, "VL-DROV ");
}

namespace
{
// A polyline for the node writer, with linear interpolation (its end values outside).
struct TestLine
{
  std::vector<std::pair<double, double>> p;
  // The callbacks keep a pointer to this object, so it must outlive every SStateLine taken from
  // it. An empty line has no extremes set and must not be asked for zAt, which reads the first
  // point.
  SStateLine View() const
  {
    SStateLine l;
    l.n = static_cast<int>(p.size());
    l.x = [this](int k) { return p[static_cast<size_t>(k)].first; };
    l.z = [this](int k) { return p[static_cast<size_t>(k)].second; };
    if (!p.empty()) {
      // The extremes start from the first value and not from 0, otherwise a line lying wholly
      // below zero would report a maximum of 0.
      l.zMax = l.zMin = p[0].second;
      for (const auto& q : p) {
        l.zMax = std::max(l.zMax, q.second);
        l.zMin = std::min(l.zMin, q.second);
      }
    }
    l.zAt = [this](double x) {
      if (x <= p.front().first)
        return p.front().second;
      // Takes the first segment whose end reaches x, so the points must ascend in x. Between (0,
      // 0) and (2.5, 6.25), x = 1 gives 6.25 · 1 / 2.5 = 2.5.
      for (size_t k = 1; k < p.size(); ++k)
        if (x <= p[k].first)
          return p[k - 1].second + (p[k].second - p[k - 1].second) * (x - p[k - 1].first) /
                                       (p[k].first - p[k - 1].first);
      return p.back().second;
    };
    return l;
  }
};

// Counts direct children of whatever name, so an element too many is noticed as well as a missing
// one.
int CountChildren(int e)
{
  int n = 0;
  for (int c = TRELM_GetFirstChild(e); c; c = TRELM_GetNextChild(c))
    ++n;
  return n;
}
}  // namespace

// Simple span of 5 m under 2 kN/m for action 1: My = q l² / 8 = 6.25 kNm at mid-span; the
// collar beam stays unloaded; the additional section's utilisation peaks at 0.01.
TEST_F(ResultNodesTest, StateLineNodeOfASimpleSpan)
{
  const TestLine moment{{{0.0, 0.0}, {2.5, 6.25}, {5.0, 0.0}}};
  // The peak of 0.00005 is not zero but lies below the tolerance of 1e-4, so the line exists and
  // still carries no data.
  const TestLine zero{{{0.0, 0.0}, {1.0, 0.00005}, {2.0, 0.0}}};
  const TestLine utilisation{{{0.0, 0.1}, {5.0, 0.5}}};
  const TestLine small{{{0.0, 0.0}, {5.0, 0.01}}};
  SZustandsLinienInput in;
  in.doc = m_doc;
  in.bWriteData = true;
  // A 0 marks a component that is absent; its title is empty too. The position in the list is the
  // component number handed to the callback.
  in.componentKinds = {1, 0, 3, 4, 5};
  in.componentTitles = {"Sparren links", "", "Kehlbalken", "Kehlbalken 2", "Hänger"};
  in.actionTitles = {"Eigengewicht"};
  in.nZusatz = 1;
  // The return value decides whether a line exists at all. Slot 0 stands for the extremes and the
  // slots after it for the actions, so the utilisation is only offered for the extremes.
  in.lines = [&](int slot, int kind, int component, bool bMin, SStateLine& line) {
    if (component == 1 && kind == 3) {
      line = moment.View();  // envelope and action alike: minimum equals maximum
      return true;
    }
    if (component == 1 && kind == 5) {
      line = utilisation.View();
      return !bMin && slot == 0;
    }
    if (component == 1 && kind == 6) {
      line = small.View();
      return true;
    }
    if (component == 3 && kind == 1) {
      line = zero.View();
      return true;
    }
    return false;
  };
  const int node = WriteZustandsLinienNode(in);
  ASSERT_NE(node, 0);
  EXPECT_EQ(std::string(TRELM_GetString(node, "title")), "Zustandslinien");
  const int ext = TRELM_FindFirstChild(node, "Extremals");
  EXPECT_EQ(std::string(TRELM_GetString(ext, "title")), "Extremalwerte");
  // The extremes hold N, Qz, My, wz, the utilisation and one more utilisation for the single
  // additional section. An action gets only the first four, as checked below.
  EXPECT_EQ(CountChildren(ext), 6);
  const int einw = TRELM_FindFirstChild(node, "Einw");
  EXPECT_EQ(std::string(TRELM_GetString(einw, "title")), "Eigengewicht");
  EXPECT_EQ(CountChildren(einw), 4);
  EXPECT_EQ(std::string(TRELM_GetString(TRELM_FindFirstChild(einw, "My"), "unit")), "kNm");

  const int spl = TRELM_FindFirstChild(TRELM_FindFirstChild(einw, "My"), "spl");
  ASSERT_NE(spl, 0);
  EXPECT_EQ(std::string(TRELM_GetString(spl, "title")), "Sparren links");
  EXPECT_EQ(TRELM_GetInt(spl, "type"), 2);
  EXPECT_EQ(TRELM_GetInt(spl, "dataLength"), 3);
  EXPECT_FALSE(TRELM_DoesAttributeExist(spl, "default"));
  unsigned char bytes[36];
  ASSERT_EQ(TRELM_GetBinDataLength(spl, "data"), 36);
  TRELM_GetBinData(spl, "data", bytes);
  const std::vector<SCurvePoint> pts = DecodeCurveData(bytes, 36);
  // The columns are x, zMin and zMax. The callback gives 6.25 for the minimum as well, but an
  // equal minimum line is dropped and its column holds 0.
  const double expected[3][3] = {{0, 0, 0}, {2.5, 0, 6.25}, {5, 0, 0}};
  for (int k = 0; k < 3; ++k) {
    EXPECT_EQ(pts[k].x, expected[k][0]);
    EXPECT_EQ(pts[k].zMin, expected[k][1]);
    EXPECT_EQ(pts[k].zMax, expected[k][2]);
  }
  // the utilisation carries "default", only under "Bemessung"
  const int bem = TRELM_FindFirstChild(TRELM_FindFirstChild(ext, "Bemessung"), "spl");
  EXPECT_EQ(TRELM_GetInt(bem, "default"), 1);
  // the unloaded collar beam keeps its title only; component 2 is absent, 5 beyond the four
  const int k1 = TRELM_FindFirstChild(TRELM_FindFirstChild(ext, "N"), "k1");
  ASSERT_NE(k1, 0);
  EXPECT_EQ(std::string(TRELM_GetString(k1, "title")), "Kehlbalken");
  EXPECT_FALSE(TRELM_DoesAttributeExist(k1, "data"));
  // Only "k1" appears. For the other present components the callback answers false for N, and no
  // line means no element, unlike a line within the tolerance, which keeps its title.
  EXPECT_EQ(CountChildren(TRELM_FindFirstChild(ext, "N")), 1);
  // the additional section's utilisation of 0.01 gets no element
  const int zusatz = TRELM_FindFirstChild(ext, "Bemessung_Zusatz");
  EXPECT_EQ(std::string(TRELM_GetString(zusatz, "title")), "Ausnutzung: Zusatzquerschnitt 1");
  EXPECT_EQ(CountChildren(zusatz), 0);

  // without the result switch every curve keeps its title alone
  in.bWriteData = false;
  // The second run writes into the same document and must replace the node of the first; the last
  // check below finds no second "ZustandsLinien".
  const int again = WriteZustandsLinienNode(in);
  const int plain = TRELM_FindFirstChild(
      TRELM_FindFirstChild(TRELM_FindFirstChild(again, "Einw"), "My"), "spl");
  EXPECT_FALSE(TRELM_DoesAttributeExist(plain, "data"));
  EXPECT_EQ(TRELM_FindNextChild(TRELM_FindFirstChild(TRELM_FindFirstChild(TRELM_GetRootElement(m_doc), "result"), "ZustandsLinien"), "ZustandsLinien"), 0);
}
