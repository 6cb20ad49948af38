#include "COstrelParser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
std::vector<int> Kinds(const COstrelParser& table)
{
  std::vector<int> kinds;
  for (INT_PTR i = 0; i < table.m_Warnings.GetSize(); ++i)
    kinds.push_back(table.m_Warnings[i].m_nKind);
  return kinds;
}

TEST(NormalizeFormulaText, RewritesOperatorsCommasSignsAndPoints)
{
  struct
  {
    const char* in;
    const char* out;
  } cases[] = {
      {"a.GT.b.AND.c.lt.2", "a>b&&c<2"},
      {"a.Gt.b", "a0.Gt0.b"}, // mixed case is no operator; its points are marked
      {"x.EQ.1.OR.y.ne.2", "x==1||y!=2"},
      {"a.LE.b.or.c.GE.d", "a<=b||c>=d"},
      {".TRUE..and..false.", "1&&0"},
      {".5*x", "0.5*x"},
      {"2,5", "2.5"},
      {"max(a,b)", "max(a0.b)"}, // a comma is a decimal point, never a separator
      {"a-b+c", "a - b + c"},
      {"-.5", " - 0.5"},
      {"1e-5", "1e-5"},     // the sign of an exponent stays with its number
      {"2*1E+3", "2*1E+3"},
      {"e-1", "e - 1"},     // a name e, not an exponent
      {"x.e-1", "x0.e - 1"}, // after a point, not a digit
      {"x-=1", "x-=1"},     // the assignment operators keep their sign
      {"x+=-1", "x+= - 1"},
      {"a#b", "a0.b"},
      {"1.5", "1.5"},
      {"", ""},
  };
  for (const auto& c : cases)
  {
    CString str(c.in);
    NormalizeFormulaText(str);
    EXPECT_STREQ(c.out, str) << c.in;
  }
}

// The dotted operators are rewritten in one pass with the result of replacing each of them in
// turn, in the order of the table, also where they overlap (".EQ.LT.": the table's earlier
// ".LT." takes the shared point) and in a text of 200000 of them.
TEST(NormalizeFormulaText, DottedOperatorsInOnePassAsInTurn)
{
  const struct
  {
    std::string in;
    std::string out;
  } cases[] = {
      {".EQ.LT.", "0.EQ<"},
      {".LT.EQ.", "<EQ0."},
      {".GT.GT.", ">GT0."},
      {".gt..GT.", ">>"},
      {"a.AND..OR.b", "a&&||b"},
      {".FALSE.TRUE.", "0TRUE0."},
      {"x.GE.y.ge.", "x>=y>="},
  };
  for (const auto& c : cases)
  {
    std::string str = c.in;
    NormalizeFormulaText(str);
    EXPECT_EQ(c.out, str) << c.in.substr(0, 40);
  }
  std::string many;
  for (int i = 0; i < 200000; ++i)
    many += ".GT.";
  NormalizeFormulaText(many);
  EXPECT_EQ(many, std::string(200000, '>'));
}

TEST(COstrelParser, RedefinitionWarnsOnlyForAChangedValue)
{
  COstrelParser table;
  table.SetVariable("Dach\\l", "Länge", "m", 4.0);
  EXPECT_EQ(0, table.m_Warnings.GetSize());
  table.SetVariable("l", "Länge", "m", 4.0 + 1e-9);
  EXPECT_EQ(0, table.m_Warnings.GetSize());
  table.SetVariable("Other\\l", "neu", "cm", 5.0);
  ASSERT_EQ(1, table.m_Warnings.GetSize());
  EXPECT_EQ(1, table.m_Warnings[0].m_nKind);
  EXPECT_STREQ("l wird überschrieben mit 5.00", table.m_Warnings[0].m_strText);

  // The second definition replaced the first, group path included.
  CStringArray names, descs, units;
  CArray<double, double> values;
  EXPECT_EQ(1, table.CollectVariables(names, descs, units, values));
  EXPECT_STREQ("Other\\l", names[0]);
  EXPECT_STREQ("neu", descs[0]);
  EXPECT_STREQ("cm", units[0]);
  EXPECT_EQ(5.0, values[0]);

  double d = 0;
  ASSERT_TRUE(table.Evaluate("l*2", d));
  EXPECT_EQ(10.0, d);
  EXPECT_EQ(0, table.m_Warnings.GetSize()) << "every evaluation starts without warnings";
}

TEST(COstrelParser, ParentVariablesAreVisibleAndTheLaterSortingDefinitionWins)
{
  COstrelParser global;
  global.SetVariable("q", "Schnee", "kN/m2", 0.85);
  global.SetVariable("h", "Höhe", "m", 3.0);
  COstrelParser position;
  position.SetParent(&global);
  double d = 0;
  ASSERT_TRUE(position.Evaluate("q*2", d));
  EXPECT_DOUBLE_EQ(1.7, d);

  // Same short name in both tables: the full names "Pos\h" and "h" compare at 'P' (0x50) and
  // 'h' (0x68), so the parent's "h" sorts later and wins.
  position.SetVariable("Pos\\h", "Höhe", "m", 5.0);
  ASSERT_TRUE(position.Evaluate("h", d));
  EXPECT_EQ(3.0, d);
  // With the full name "z\h" the position's definition sorts after "h" and wins.
  position.Clear();
  position.SetVariable("z\\h", "Höhe", "m", 5.0);
  ASSERT_TRUE(position.Evaluate("h", d));
  EXPECT_EQ(5.0, d);
  // Equal full names: the description decides, then the unit, then the value text.
  position.Clear();
  position.SetVariable("h", "Höhe", "m", 2.0); // "2.0000000000000000e+00" < "3.0000…"
  ASSERT_TRUE(position.Evaluate("h", d));
  EXPECT_EQ(3.0, d);
  position.SetVariable("h", "Höhe", "n", 2.0); // "h|Höhe|n|…" sorts after "h|Höhe|m|…"
  ASSERT_TRUE(position.Evaluate("h", d));
  EXPECT_EQ(2.0, d);

  // The listing shows the first of a short name, while evaluation takes the last.
  CStringArray lines, listed;
  position.ListVariables(lines, listed);
  ASSERT_EQ(2, lines.GetSize());
  EXPECT_STREQ("h", listed[0]);
  EXPECT_STREQ("Höhe\t(h=3 m)", lines[0]);
  EXPECT_STREQ("q", listed[1]);
}

TEST(COstrelParser, UndefinedVariableCountsAsZeroWithAWarning)
{
  COstrelParser table;
  double d = -1;
  ASSERT_TRUE(table.Evaluate("x+1", d));
  EXPECT_EQ(1.0, d);
  ASSERT_EQ(1, table.m_Warnings.GetSize());
  EXPECT_EQ(32, table.m_Warnings[0].m_nKind);
  EXPECT_STREQ("'x' nicht definiert", table.m_Warnings[0].m_strText);
}

TEST(COstrelParser, FailuresLeaveTheResultAndGiveWarnings)
{
  COstrelParser table;
  double d = 7;
  EXPECT_FALSE(table.Evaluate("1/0", d));
  EXPECT_EQ(7, d);
  EXPECT_EQ(std::vector<int>{64}, Kinds(table));
  EXPECT_STREQ("Division durch Null.", table.m_Warnings[0].m_strText);

  EXPECT_FALSE(table.Evaluate("mod(1;0)", d));
  EXPECT_EQ(std::vector<int>{4}, Kinds(table));
  EXPECT_STREQ("Divide by zero in mod", table.m_Warnings[0].m_strText);

  EXPECT_FALSE(table.Evaluate(nullptr, d));
  EXPECT_EQ(std::vector<int>{128}, Kinds(table));
}

TEST(COstrelParser, AssignmentsNeverReachTheTable)
{
  COstrelParser table;
  table.SetVariable("a", "", "", 1.0);
  double d = 0;
  ASSERT_TRUE(table.Evaluate("a=5;a*2", d));
  EXPECT_EQ(10, d);
  ASSERT_TRUE(table.Evaluate("a", d));
  EXPECT_EQ(1, d);
}

TEST(COstrelParser, ClearKeepsParentAndWarnings)
{
  COstrelParser parent, table;
  table.SetParent(&parent);
  table.SetVariable("a", "", "", 1.0);
  table.SetVariable("a", "", "", 2.0);
  ASSERT_EQ(1, table.m_Warnings.GetSize());
  table.Clear();
  EXPECT_EQ(&parent, table.GetParent());
  EXPECT_EQ(1, table.m_Warnings.GetSize());
  EXPECT_EQ(0, table.m_mapVariables.GetCount());
}

TEST(COstrelParser, CopyFromTakesParentAndDeepCopiesVariables)
{
  COstrelParser parent, source, target;
  source.SetParent(&parent);
  source.SetVariable("G\\a", "desc", "m", 1.0);
  target.SetVariable("a", "old", "", 9.0);
  target.SetVariable("b", "", "", 2.0);
  target.CopyFrom(source);
  EXPECT_EQ(&parent, target.GetParent());
  source.SetVariable("a", "", "", 3.0); // the copy does not follow the source
  double d = 0;
  ASSERT_TRUE(target.Evaluate("a*10+b", d));
  EXPECT_EQ(12.0, d);

  COstrelParser copy(target);
  ASSERT_TRUE(copy.Evaluate("a+b", d));
  EXPECT_EQ(3.0, d);
}

TEST(COstrelParser, ListingsOfVariablesAndGroups)
{
  COstrelParser table;
  table.SetVariable("Lasten\\q", "Schnee", "kN/m2", 0.85);
  table.SetVariable("Lasten\\Wind\\w", "Wind", "kN/m2", 0.5);
  table.SetVariable("b", "Breite", "m", 1.25);

  CStringArray lines, listed;
  table.ListVariables(lines, listed);
  ASSERT_EQ(3, lines.GetSize());
  // ordered by full name: "Lasten\Wind\w" < "Lasten\q" < "b"
  EXPECT_STREQ("Lasten\\Wind\\Wind\t(w=0.5 kN/m2)", lines[0]);
  EXPECT_STREQ("Lasten\\Schnee\t(q=0.85 kN/m2)", lines[1]);
  EXPECT_STREQ("Breite\t(b=1.25 m)", lines[2]);

  CStringArray groupLines, groupKeys;
  table.ListGroups(groupLines, groupKeys);
  ASSERT_EQ(3, groupLines.GetSize());
  EXPECT_STREQ("Lasten\\Wind", groupLines[0]);
  EXPECT_STREQ("Lasten\\Wind\\", groupKeys[0]);
  EXPECT_STREQ("Lasten", groupLines[1]);
  EXPECT_STREQ("Lasten\\", groupKeys[1]);
  EXPECT_STREQ("b", groupKeys[2]);

  CStringArray memberLines, memberKeys;
  table.ListGroupMembers("Lasten\\", memberLines, memberKeys);
  ASSERT_EQ(1, memberLines.GetSize());
  EXPECT_STREQ("q", memberKeys[0]);
  EXPECT_STREQ("Lasten\\Schnee\t(q=0.85 kN/m2)", memberLines[0]);
}

TEST(COstrelParser, SeparatorInADescriptionDoesNotShiftTheFields)
{
  COstrelParser table;
  table.SetVariable("G\\v", "a|b", "k|N", 0.1);
  CStringArray names, descs, units;
  CArray<double, double> values;
  ASSERT_EQ(1, table.CollectVariables(names, descs, units, values));
  EXPECT_STREQ("G\\v", names[0]);
  EXPECT_STREQ("a|b", descs[0]);
  EXPECT_STREQ("k|N", units[0]);
  EXPECT_EQ(0.1, values[0]);
}

TEST(COstrelParser, ParentChainThatLoopsEndsInsteadOfHanging)
{
  COstrelParser a, b;
  a.SetParent(&b);
  b.SetParent(&a);
  b.SetVariable("x", "", "", 2.0);
  double d = 0;
  EXPECT_TRUE(a.Evaluate("x+y", d));
  EXPECT_EQ(2.0, d);
  CStringArray lines, listed;
  a.ListVariables(lines, listed);
  EXPECT_EQ(1, lines.GetSize());
}

TEST(COstrelParser, GlobalTableExistsWithoutParent)
{
  ASSERT_NE(nullptr, GetGlobalParser());
  EXPECT_EQ(nullptr, GetGlobalParser()->GetParent());
  EXPECT_EQ(GetGlobalParser(), GetGlobalParser());
}

TEST(SortHelpers, OrderAndDirection)
{
  CStringArray texts;
  for (const char* p : {"b", "\xc3\xa4", "A", "a"})
    texts.Add(p);
  SortStringArrayQsort(texts, 1);
  EXPECT_STREQ("A", texts[0]);
  EXPECT_STREQ("a", texts[1]);
  EXPECT_STREQ("b", texts[2]);
  EXPECT_STREQ("\xc3\xa4", texts[3]); // bytes above 0x7F sort last
  SortStringArrayQsort(texts, 0);
  EXPECT_STREQ("\xc3\xa4", texts[0]);

  CArray<double, double> d;
  for (double x : {2.0, -1.0, 3.5, 2.0})
    d.Add(x);
  SortDoubleArrayQsort(d, 1);
  EXPECT_EQ(3.5, d[0]);
  EXPECT_EQ(-1.0, d[3]);
  SortDoubleArrayQsort(d, 0);
  EXPECT_EQ(-1.0, d[0]);

  CArray<int, int> n;
  for (int x : {3, 1, 2})
    n.Add(x);
  SortIntArrayQsort(n, 0);
  EXPECT_EQ(1, n[0]);
  SortIntArrayQsort(n, 1);
  EXPECT_EQ(3, n[0]);
}
} // namespace
