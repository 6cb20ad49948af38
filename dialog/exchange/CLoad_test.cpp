/*
 * Checks the load record and its helpers: the number list that is kept both as text and as values,
 * the stretch a load covers along a member, splitting a load, storing it as a document element,
 * and sorting by load case. Most tests fill a load by hand, call one operation and compare the
 * numbers it leaves. The storage test writes a load to an element, reads a second one back from it
 * and then evaluates formulas against a variable table. The message log is shared state, so the
 * split test clears it before counting lines.
 */
#include "CLoad.h"

#include "COstrelParser.h"
#include "takeover_test_support.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<int> Values(const NamedIntList& list) { return ToVector(list.m_arrValues); }

TEST(NamedIntList, ParseAndFormat)
{
  struct Case
  {
    const char* text;
    std::vector<int> values;
    const char* formatted;
  };
  // An empty field between two commas counts as 0, while an empty text gives no values at all.
  // Reading a number stops at the first character that does not fit, so "7x" gives 7.
  const Case cases[] = {
      {"1, 2 ,3", {1, 2, 3}, "1,2,3"},
      {"1,,3", {1, 0, 3}, "1,0,3"},
      {"5", {5}, "5"},
      {"", {}, ""},
      {" 4 , 5 ", {4, 5}, "4,5"},
      {"7x,-2", {7, -2}, "7,-2"},
  };
  for (const Case& c : cases) {
    NamedIntList list;
    list.m_strText = c.text;
    list.Parse();
    EXPECT_EQ(Values(list), c.values) << c.text;
    // Formatting rebuilds the text from the parsed values, so blanks and stray characters of the
    // input disappear: " 4 , 5 " comes back as "4,5".
    list.Format();
    EXPECT_EQ(list.m_strText, c.formatted) << c.text;
  }
  NamedIntList copy;
  NamedIntList source;
  source.m_strText = "3,7";
  source.Parse();
  // Assignment has to carry both the values and the text, since nothing parses the copy
  // afterwards.
  copy = source;
  EXPECT_EQ(Values(copy), (std::vector<int>{3, 7}));
  EXPECT_EQ(copy.m_strText, "3,7");
}

TEST(CLoad, ExtentAlongTheMember)
{
  // node coordinate 10 m, offset 1 m, length 2 m
  struct Case
  {
    int kind;
    double val0, val1;
    bool written;
    double start, end;
  };
  const Case cases[] = {
      {0, 0.5, 0.0, true, 11.0, 13.0},   // 11 + 2
      {2, 0.5, 0.0, true, 11.0, 13.5},   // 11 + 2 + 0.5
      {3, 0.5, 0.25, true, 11.0, 13.75}, // 11 + 2 + 0.5 + 0.25
      {8, 0.5, 0.0, true, 11.0, 11.0},   // at the start point
      {13, 0.5, 0.0, true, 11.0, 11.0},
      {11, 0.5, 0.0, true, 0.0, 0.0},
      {12, 0.5, 0.0, true, 0.0, 0.0},
      {14, 0.5, 0.0, false, -1.0, -1.0},
  };
  CArray<double, double> coords;
  coords.Add(0.0);
  coords.Add(10.0);
  for (const Case& c : cases) {
    CLoad l;
    l.ltype = c.kind;
    // The node is an index into the coordinates: index 1 is the 10.0 added second, and with the
    // offset of 1 the start is 11.
    l.node = 1;
    l.offset.SetValue(1.0);
    l.length.SetValue(2.0);
    l.val0.SetValue(c.val0);
    l.val1.SetValue(c.val1);
    // The expected extents that are written are 0 or more, so a remaining -1 shows that the call
    // left the output alone.
    double s = -1.0, t = -1.0;
    EXPECT_EQ(l.GetExtent(coords, s, t), c.written) << c.kind;
    EXPECT_DOUBLE_EQ(s, c.start) << c.kind;
    EXPECT_DOUBLE_EQ(t, c.end) << c.kind;
  }
  // a node beyond the coordinates writes nothing
  CLoad l;
  // Only indices 0 and 1 exist here.
  l.node = 5;
  double s = -1.0, t = -1.0;
  EXPECT_FALSE(l.GetExtent(coords, s, t));
  EXPECT_EQ(s, -1.0);
}

TEST(CLoad, Split)
{
  CArray<double, double> coords;
  coords.Add(0.0);

  CLoad uniform;
  uniform.ltype = 0;
  uniform.node = 0;
  uniform.offset.SetValue(0.0);
  uniform.length.SetValue(6.0);
  uniform.val2.SetValue(1.25);
  // The limits are positions along the member and the result holds a length: 2 to 5 gives offset 2
  // and length 5 - 2 = 3. The load value of a uniform load is carried over unchanged.
  CLoad part = uniform.Split(coords, 2.0, 5.0);
  EXPECT_EQ(part.node, 0);
  EXPECT_DOUBLE_EQ(part.offset.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(part.length.GetValue(), 3.0);
  EXPECT_DOUBLE_EQ(part.val2.GetValue(), 1.25);

  // trapezoid 1 ... 3 over 0 ... 4, split 1 ... 3: 1 + 2·1/4 = 1.5 and 1 + 2·3/4 = 2.5
  CLoad trapez;
  trapez.ltype = 1;
  trapez.length.SetValue(4.0);
  trapez.val0.SetValue(1.0);
  trapez.val1.SetValue(3.0);
  part = trapez.Split(coords, 1.0, 3.0);
  EXPECT_DOUBLE_EQ(part.offset.GetValue(), 1.0);
  EXPECT_DOUBLE_EQ(part.length.GetValue(), 2.0);
  EXPECT_DOUBLE_EQ(part.val0.GetValue(), 1.5);
  EXPECT_DOUBLE_EQ(part.val1.GetValue(), 2.5);

  // Without this, messages logged earlier would also count towards the single line expected below.
  ClearMessageLog();
  CLoad point;
  point.ltype = 8;
  point.offset.SetValue(1.5);
  point.val2.SetValue(4.0);
  // This kind comes back with its own offset of 1.5, although that lies outside the requested 2 to
  // 3, and one message is logged.
  part = point.Split(coords, 2.0, 3.0);
  EXPECT_DOUBLE_EQ(part.offset.GetValue(), 1.5);
  EXPECT_DOUBLE_EQ(part.val2.GetValue(), 4.0);
  const auto lines = GetMessageLogLines();
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("Cload::Split() Eigengewicht kann nicht aufgeteilt werden!"), std::string::npos);
}

TEST(CLoad, MaxAbsValue)
{
  CLoad l;
  EXPECT_EQ(l.GetMaxAbsValue(), 0.0);
  // The negative value has the larger magnitude, so the result is 3 and not 2.
  l.val1.SetValue(-3.0);
  l.val4.SetValue(2.0);
  EXPECT_EQ(l.GetMaxAbsValue(), 3.0);
}

TEST(CLoad, DocumentFormKeepsFormulasAndTheLoadCaseList)
{
  CLoad l;
  l.lc = 4;
  l.ltype = 13;
  l.node = 1;
  l.direction = 2;
  l.bHasDirection = 1;
  // Assigning text stores a formula. Reading the load back must return both the text and its
  // value, 2 * 1.5 = 3.
  l.offset = "2*1.5";
  l.length.SetValue(0.75);
  l.ez.SetValue(-0.1);
  l.val2.SetValue(3.5);
  l.val5.SetValue(-1.25);
  l.LCGen.m_strText = "1, 3";
  l.LCGen.Parse();
  l.desc = "infolge Einw. Schnee";
  const int doc = TRELM_CreateDoc("root");
  const int e = TRELM_AddChildElement(TRELM_GetRootElement(doc), "load");
  l.Write(e);
  // the stored order of the attributes
  std::vector<std::string> names;
  for (int a = TRELM_GetFirstAttrHandle(e); a; a = TRELM_GetNextAttrHandle(a))
    names.push_back(TRELM_GetAttrNameByHandle(a));
  // Fields this test never sets, such as ey and val0, are stored too, so the element has all 17
  // attributes.
  const std::vector<std::string> order = {"lc",     "LCGen",  "desc", "ltype", "node", "direction", "bHasDirection",
                                          "offset", "length", "ey",   "ez",    "val0", "val1",      "val2",
                                          "val3",   "val4",   "val5"};
  EXPECT_EQ(names, order);

  CLoad r;
  r.Read(e);
  EXPECT_EQ(r.lc, 4);
  EXPECT_EQ(r.ltype, 13);
  EXPECT_EQ(r.node, 1);
  EXPECT_EQ(r.direction, 2);
  EXPECT_EQ(r.bHasDirection, 1);
  EXPECT_FALSE(r.offset.IsPlain());
  EXPECT_EQ(r.offset.m_strFormula, "2*1.5");
  EXPECT_DOUBLE_EQ(r.offset.GetValue(), 3.0);
  EXPECT_DOUBLE_EQ(r.length.GetValue(), 0.75);
  EXPECT_DOUBLE_EQ(r.ez.GetValue(), -0.1);
  EXPECT_DOUBLE_EQ(r.val2.GetValue(), 3.5);
  EXPECT_DOUBLE_EQ(r.val5.GetValue(), -1.25);
  EXPECT_EQ(r.LCGen.m_strText, "1, 3");  // written from the text, not the list
  ASSERT_EQ(r.LCGen.m_arrValues.GetSize(), 2);
  EXPECT_EQ(r.LCGen.m_arrValues[1], 3);
  EXPECT_EQ(r.desc, "infolge Einw. Schnee");
  TRELM_CloseDoc(doc);

  // the formulas evaluate against the table given
  COstrelParser table;
  table.SetVariable("b", "", "m", 1.25);
  CLoad f;
  f.offset = "b*2";
  f.val3 = "b+1";
  // The table is attached after the formulas were assigned, and the values still follow it: b =
  // 1.25 gives 1.25 * 2 = 2.5 and 1.25 + 1 = 2.25.
  f.SetVariableTable(&table);
  EXPECT_DOUBLE_EQ(f.offset.GetValue(), 2.5);
  EXPECT_DOUBLE_EQ(f.val3.GetValue(), 2.25);
}

TEST(CLoad, SortByCaseKeepsTheOrderWithinACase)
{
  CLoadArray loads;
  const int cases[] = {3, 1, 3, 2, 1};
  for (int i = 0; i < 5; ++i) {
    CLoad l;
    l.lc = cases[i];
    // The value records the position before sorting, which makes the order among loads of equal
    // case visible: case 1 stood at positions 1 and 4, case 3 at 0 and 2.
    l.val0.SetValue(i);
    loads.Add(l);
  }
  SortLoadsByCase(loads);
  const int lc[] = {1, 1, 2, 3, 3};
  const double order[] = {1, 4, 3, 0, 2};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(loads[i].lc, lc[i]);
    EXPECT_EQ(loads[i].val0.GetValue(), order[i]);
  }
  // The comparison looks at the case alone and gives 0 for two loads of case 3, so keeping their
  // order is up to the sort.
  EXPECT_LT(CompareLoadsByCase(loads[0], loads[3]), 0);
  EXPECT_EQ(CompareLoadsByCase(loads[3], loads[4]), 0);

  CLoad copy;
  CopySixNumbers(&copy, &loads[4]);
  EXPECT_EQ(copy.val0.GetValue(), 2.0);
  // A null target must be tolerated; the test passes here if the call returns.
  CopySixNumbers(nullptr, &loads[4]);
}

TEST(CLoad, Names)
{
  EXPECT_EQ(GetLoadTypeName(0), "Gleichlast");
  EXPECT_EQ(GetLoadTypeName(10), "Einzellast/Moment");
  EXPECT_EQ(GetLoadTypeName(13), "Linienlast/Moment");
  EXPECT_EQ(GetLoadTypeName(14), "");
  EXPECT_EQ(GetLoadDirectionName(2), "Z-Richtung");
  EXPECT_EQ(GetLoadDirectionName(-1), "");
}

}  // namespace
