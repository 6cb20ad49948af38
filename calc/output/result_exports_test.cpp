/*
 * Checks the export writers against a document created for each test and reads the result back
 * element by element. The first two tests call WriteExports directly and look at nesting, reuse
 * and overwriting. The other two feed WriteSupportExports from a table of reactions, flatten the
 * written tree into a list and compare that list in order. The table also logs its queries, so the
 * tests can check what was asked as well as what was written.
 */
#include "result_exports.h"

#include <afx.h>

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

namespace
{
// Each test runs on its own fixture object, so SetUp gives it a new document with an empty
// "exports" element and no values from another test.
class WriteExportsTest : public testing::Test
{
protected:
  void SetUp() override
  {
    m_doc = TRELM_CreateDoc("position");
    m_exports = TRELM_AddChildElement(TRELM_GetRootElement(m_doc), "exports");
  }
  void TearDown() override { TRELM_CloseDoc(m_doc); }

  static std::vector<int> Children(int element)
  {
    std::vector<int> out;
    // A handle of 0 ends the walk. The tests index the returned list, so they depend on the order
    // of the children too.
    for (int c = TRELM_GetFirstChild(element); c; c = TRELM_GetNextChild(c))
      out.push_back(c);
    return out;
  }
  static std::string Name(int e) { return TRELM_GetElementName(e); }
  static std::string Desc(int e) { return TRELM_GetString(e, "desc"); }

  int m_doc = 0;
  int m_exports = 0;
};
}  // namespace

// The second call repeats path and desc of the first with another varName, number and unit. All
// three must be replaced, leaving two values in the folder, not three.
TEST_F(WriteExportsTest, AValueFoundAgainIsOverwrittenInItsNestedFolders)
{
  const char path[] = "Auflager A\\Sparren links\\Lager 1\\max Ax";
  WriteExports(m_exports, path, "max Ax", "maxAx_1", 2.5, "kN/m");
  WriteExports(m_exports, path, "max Ax", "maxAx_2", 6.25, "kN");
  // The float literal selects the float overload. -1.0 and 6.25 are exact in binary, so the checks
  // below can use EXPECT_EQ.
  WriteExports(m_exports, "Auflager A\\Sparren links\\Lager 1\\min Ax", "min Ax", "minAx_1", -1.0f,
               "kN/m");
  const std::vector<int> top = Children(m_exports);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(Name(top[0]), "folder");
  EXPECT_EQ(Desc(top[0]), "Auflager A");
  const std::vector<int> second = Children(top[0]);
  ASSERT_EQ(second.size(), 1u);
  EXPECT_EQ(Desc(second[0]), "Sparren links");
  const std::vector<int> third = Children(second[0]);
  ASSERT_EQ(third.size(), 1u);
  EXPECT_EQ(Name(third[0]), "folder");
  EXPECT_EQ(Desc(third[0]), "Lager 1");
  const std::vector<int> values = Children(third[0]);
  ASSERT_EQ(values.size(), 2u);
  EXPECT_EQ(Name(values[0]), "value");
  EXPECT_EQ(Desc(values[0]), "max Ax");
  EXPECT_EQ(std::string(TRELM_GetString(values[0], "varName")), "maxAx_2");
  EXPECT_EQ(TRELM_GetDouble(values[0], "val"), 6.25);
  // values[0] came through the double overload and values[1] through the float one; both must
  // store the same attribute type.
  EXPECT_EQ(TRELM_GetAttrType(values[0], "val"), TRELM_GetAttrType(values[1], "val"));
  EXPECT_EQ(std::string(TRELM_GetString(values[0], "unit")), "kN");
  EXPECT_EQ(Desc(values[1]), "min Ax");
  EXPECT_EQ(TRELM_GetDouble(values[1], "val"), -1.0);
  // the label after the last backslash is stored nowhere
  for (int v : values)
    for (int a = TRELM_GetFirstAttrHandle(v); a; a = TRELM_GetNextAttrHandle(a))
      EXPECT_NE(std::string(TRELM_GetStringByHandle(a)), "Lager 1\\max Ax");
}

TEST_F(WriteExportsTest, APathWithoutBackslashPutsTheValueUnderTheElement)
{
  WriteExports(m_exports, "Az", "Az (g)", "Az_g", 6.25, "kN/m");
  // a folder and a value are found by their desc alike
  WriteExports(m_exports, "Az (g)\\x", "Az", "Az_x", 1.0, "kN/m");
  // The folder search for "Az (g)" hits the value of the first call, so "exports" keeps one child,
  // still named "value", with "Az" now below it.
  const std::vector<int> top = Children(m_exports);
  ASSERT_EQ(top.size(), 1u);
  EXPECT_EQ(Name(top[0]), "value");
  EXPECT_EQ(std::string(TRELM_GetString(top[0], "varName")), "Az_g");
  ASSERT_EQ(Children(top[0]).size(), 1u);
  EXPECT_EQ(Desc(Children(top[0])[0]), "Az");
}

namespace
{
// Reactions of a frame model as a table: code, max or min, component → value (kN, kNm); every
// query is recorded.
struct Reactions
{
  std::map<std::tuple<int, bool, int>, double> values;
  std::vector<std::tuple<int, bool, int>> queries;
  // The returned function keeps a pointer to this object, so the table must outlive it and must
  // not be moved meanwhile.
  SupportReaction Func()
  {
    return [this](int code, bool bMax, int comp) {
      // Recorded before the lookup, so a query for a reaction that is not in the table, answered
      // with 0.0, is logged too.
      queries.emplace_back(code, bMax, comp);
      const auto it = values.find({code, bMax, comp});
      return it == values.end() ? 0.0 : it->second;
    };
  }
};

struct Value
{
  std::string path;  // folder descs joined by '/'
  std::string desc, varName, unit;
  double val;
};

// Walks depth first and appends in document order, so the expected lists below also fix the order
// of writing. Whatever is not a "folder" is taken as a value and not entered.
void Collect(int element, const std::string& path, std::vector<Value>& out)
{
  for (int c = TRELM_GetFirstChild(element); c; c = TRELM_GetNextChild(c)) {
    const std::string name = TRELM_GetElementName(c);
    const std::string desc = TRELM_GetString(c, "desc");
    if (name == "folder")
      Collect(c, path.empty() ? desc : path + "/" + desc, out);
    else
      out.push_back({path, desc, TRELM_GetString(c, "varName"), TRELM_GetString(c, "unit"),
                     TRELM_GetDouble(c, "val")});
  }
}
}  // namespace

// Support A of the left rafter, one action "Eigengewicht" with Az = 5.0 kN in every query,
// spacing 0.8 m: 5.0 / 0.8 = 6.25 kN/m everywhere; max - g = min - g = 0.
TEST_F(WriteExportsTest, SupportReactionsOfOneActionPerMetreOfRoof)
{
  Reactions r;
  // Component 9 alone gets numbers; the others answer 0.0, which is why no direction but z-z may
  // appear.
  for (int code : {1, -4, -1, -2})
    for (bool bMax : {true, false})
      r.values[{code, bMax, 9}] = 5.0;
  // The trailing blanks of the description must be gone in the folder name "1: Eigengewicht".
  WriteSupportExports(m_exports, "A", 1, 0.8, true, {{1, true, "Eigengewicht  "}}, r.Func());
  std::vector<Value> v;
  Collect(m_exports, "", v);
  // Two values for the action and five for "Extremal". ASSERT stops here on a mismatch, since the
  // loop below indexes expected by the size of v.
  ASSERT_EQ(v.size(), 7u);
  const std::string action = "Auflager A/z-z/1: Eigengewicht";
  const std::string ext = "Auflager A/z-z/Extremal";
  const Value expected[] = {
      {action, "max Az", "maxAz_1", "kN/m", 6.25}, {action, "min Az", "minAz_1", "kN/m", 6.25},
      {ext, "Az (g)", "Az_g", "kN/m", 6.25},       {ext, "max Az", "maxAz", "kN/m", 6.25},
      {ext, "min Az", "minAz", "kN/m", 6.25},      {ext, "Az (max-g)", "max_g_Az", "kN/m", 0.0},
      {ext, "Az (min-g)", "min_g_Az", "kN/m", 0.0},
  };
  for (size_t i = 0; i < v.size(); ++i) {
    EXPECT_EQ(v[i].path, expected[i].path) << i;
    EXPECT_EQ(v[i].desc, expected[i].desc) << i;
    EXPECT_EQ(v[i].varName, expected[i].varName) << i;
    EXPECT_EQ(v[i].unit, expected[i].unit) << i;
    EXPECT_DOUBLE_EQ(v[i].val, expected[i].val) << i;
  }
  // ten queries per code, max Ax … Mz before min Ax … Mz
  ASSERT_EQ(r.queries.size(), 40u);
  // With the components 7, 8, 9, 11 and 12, index 4 is the last maximum and index 5 the first
  // minimum of a code; the next code starts at 10.
  EXPECT_EQ(r.queries[0], std::make_tuple(1, true, 7));
  EXPECT_EQ(r.queries[4], std::make_tuple(1, true, 12));
  EXPECT_EQ(r.queries[5], std::make_tuple(1, false, 7));
  EXPECT_EQ(r.queries[10], std::make_tuple(-4, true, 7));
  EXPECT_EQ(r.queries[20], std::make_tuple(-1, true, 7));
  EXPECT_EQ(r.queries[30], std::make_tuple(-2, true, 7));
}

TEST_F(WriteExportsTest, RightRafterHipRafterAndUnusedActions)
{
  Reactions r;
  r.values[{2, true, 7}] = 2.0;
  r.values[{2, false, 7}] = -1.0;
  r.values[{2, true, 11}] = 3.0;
  // Below 1e-4 on its own, yet expected in the output as v[3], because the maximum 3.0 of the same
  // component is large enough for the pair.
  r.values[{2, false, 11}] = 0.00005;
  r.values[{-1, true, 9}] = 0.00009;  // within 1e-4: nothing
  WriteSupportExports(m_exports, "B", 2, 0.005, false,
                      {{1, false, "Eigengewicht"}, {2, true, "Nutzlast"}}, r.Func());
  std::vector<Value> v;
  Collect(m_exports, "", v);
  // Max and min of Bx and of MBy for action 2; the envelope adds nothing, as its one entry of
  // 0.00009 is too small.
  ASSERT_EQ(v.size(), 4u);
  // Ax of the right-hand rafter changes sign, max and min exchanged; e below 0.01 divides by 1
  EXPECT_EQ(v[0].path, "Auflager B/x-x/2: Nutzlast");
  EXPECT_EQ(v[0].desc, "max Bx");
  EXPECT_EQ(v[0].varName, "maxBx_2");
  // The smallest Ax, -1.0, becomes the maximum 1.0 and the largest, 2.0, becomes the minimum -2.0.
  EXPECT_DOUBLE_EQ(v[0].val, 1.0);
  EXPECT_EQ(v[0].unit, "kN");
  EXPECT_EQ(v[1].desc, "min Bx");
  EXPECT_DOUBLE_EQ(v[1].val, -2.0);
  EXPECT_EQ(v[2].path, "Auflager B/y-y/2: Nutzlast");
  EXPECT_EQ(v[2].desc, "max MBy");
  EXPECT_EQ(v[2].varName, "maxMBy_2");
  EXPECT_EQ(v[2].unit, "kNm");
  EXPECT_DOUBLE_EQ(v[3].val, 0.00005);
  // the unused action was never asked for
  for (const auto& q : r.queries)
    EXPECT_NE(std::get<0>(q), 1);
}
