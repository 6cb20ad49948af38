/*
 * Pins down how CDouble switches between a plain number and a formula text, and when a formula is
 * evaluated against its COstrelParser table. Most tests bind an object to a local table, give it a
 * text and then compare the stored m_dValue with what GetValue returns, since the stored value can
 * lag behind the variables. Changing a variable between two reads shows which operations evaluate
 * afresh. The CDoubleStore tests send the same objects through a document, where a formula is a
 * double attribute plus a child element of the same name holding its text.
 */
#include "CDouble.h"

#include "COstrelParser.h"

#include <trelm.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

namespace
{
// One input text with the state expected right after SetText, before any read has evaluated the
// formula again.
struct SetTextCase
{
  const char* text;
  bool plain;
  // Compared with m_dValue, not with GetValue: "a+1" is listed with 0 although a read would give
  // 3.
  double value;
  const char* formula; // m_strFormula afterwards
};

// Parameterised test names show the text, not the case's bytes.
void PrintTo(const SetTextCase& c, std::ostream* os)
{
  *os << '"' << c.text << '"';
}

// With the variable a = 2 in the table.
const SetTextCase kSetTextCases[] = {
    {"2,5", true, 2.5, ""},
    {"12.5", true, 12.5, ""},
    {" 7", true, 7, ""},
    {"a+1", false, 0, "a+1"},     // no number at the start: not evaluated yet
    {"2*3", false, 6, "2*3"},
    {"2,5*2", false, 5, "2,5*2"}, // the text as typed, commas and all
    {"2*a", false, 4, "2*a"},
    {"1e-5", true, 0.00001, ""},   // the exponent's sign belongs to the number
    {"2*1e-5", false, 0.00002, "2*1e-5"},
    {"5 m", true, 5, ""},          // the evaluation fails at the name; the scanned number stays
    {"3/0", true, 3, ""},
    {"6/2*1", false, 3, "6/2*1"},
    {"4/2*2", true, 4, ""},        // evaluates to the scanned number: plain
    {"abc", false, 0, "abc"},
    {"", false, 0, ""},
};

class CDoubleSetText : public ::testing::TestWithParam<SetTextCase>
{
};

TEST_P(CDoubleSetText, TakesTheUserText)
{
  const SetTextCase& c = GetParam();
  COstrelParser table;
  table.SetVariable("a", "", "", 2.0);
  // The start value 99 appears in no case, so a value that SetText failed to replace would be
  // noticed.
  CDouble d(99.0, &table);
  d.SetText(c.text);
  EXPECT_EQ(c.plain, d.IsPlain()) << c.text;
  EXPECT_DOUBLE_EQ(c.value, d.m_dValue) << c.text;
  EXPECT_STREQ(c.formula, d.m_strFormula) << c.text;
  EXPECT_EQ(&table, d.m_pParser);
}

INSTANTIATE_TEST_SUITE_P(Cases, CDoubleSetText, ::testing::ValuesIn(kSetTextCases));

TEST(CDouble, FormulaFollowsItsVariablesAtEveryRead)
{
  COstrelParser table;
  table.SetVariable("a", "", "", 2.0);
  CDouble d(0.0, &table);
  d.SetText("a+1");
  EXPECT_EQ(3.0, d.GetValue());
  // A changed value adds a redefinition warning of kind 1. The next GetValue evaluates, and
  // Evaluate empties m_Warnings first, so the warning does not disturb the count checked below.
  table.SetVariable("a", "", "", 10.0);
  EXPECT_EQ(11.0, d.GetValue());
  // abc reads as 0 with a warning while it is undefined
  d.SetText("abc");
  EXPECT_EQ(0.0, d.GetValue());
  ASSERT_EQ(1, table.m_Warnings.GetSize());
  EXPECT_EQ(32, table.m_Warnings[0].m_nKind);
}

TEST(CDouble, FailedEvaluationKeepsTheLastGoodValue)
{
  COstrelParser table;
  table.SetVariable("a", "", "", 2.0);
  CDouble d(0.0, &table);
  d.SetText("4/a");
  EXPECT_EQ(2.0, d.GetValue());
  // 4/0 now fails, and Evaluate leaves its result untouched on failure, so the 2 from the earlier
  // read of 4/2 remains.
  table.SetVariable("a", "", "", 0.0);
  EXPECT_EQ(2.0, d.GetValue());
  // Index 0 is the evaluator's division message; the redefinition warning for a was cleared when
  // the evaluation began.
  EXPECT_EQ(64, table.m_Warnings[0].m_nKind);
}

TEST(CDouble, WithoutATableAFormulaIsNeverEvaluated)
{
  CDouble d("1+1");
  // The constructor binds the global table, so the pointer has to be cleared by hand to get an
  // object without one.
  d.m_pParser = nullptr;
  EXPECT_EQ(0.0, d.GetValue());
  d.SetText("3*2"); // the scanned number is kept without a table
  EXPECT_TRUE(d.IsPlain());
  EXPECT_EQ(3.0, d.GetValue());
}

TEST(CDouble, ConstructionAndAssignment)
{
  CDouble zero;
  EXPECT_TRUE(zero.IsPlain());
  EXPECT_EQ(0.0, zero.GetValue());
  EXPECT_EQ(GetGlobalParser(), zero.m_pParser);

  CDouble formula("2+2");
  EXPECT_FALSE(formula.IsPlain());
  EXPECT_EQ(0.0, formula.m_dValue) << "not evaluated by the constructor";
  EXPECT_EQ(4.0, formula.GetValue());

  COstrelParser table;
  CDouble bound(1.5, &table);
  CDouble copy(bound);
  EXPECT_EQ(&table, copy.m_pParser) << "copies share the table";
  // Assigning a whole CDouble takes over the table as well: copy was bound to the local table and
  // ends up with the global one.
  copy = formula;
  EXPECT_STREQ("2+2", copy.m_strFormula);
  EXPECT_EQ(GetGlobalParser(), copy.m_pParser);

  // Assigning a number or a text keeps the object's own table.
  bound = 4.0;
  EXPECT_EQ(&table, bound.m_pParser);
  EXPECT_TRUE(bound.IsPlain());
  bound = "1+2";
  EXPECT_EQ(&table, bound.m_pParser);
  EXPECT_EQ(3.0, bound.GetValue());

  // The literal 0 would also convert to a null text pointer, so this checks which assignment the
  // call resolves to.
  bound = 0; // a number, not a formula text
  EXPECT_TRUE(bound.IsPlain());
  EXPECT_EQ(&table, bound.m_pParser);
  CDouble fromInt = 3;
  EXPECT_EQ(3.0, fromInt.GetValue());
  bound.SetValue(7);
  EXPECT_TRUE(bound.IsPlain());
  EXPECT_TRUE(bound.m_strFormula.IsEmpty());
  bound.Reset();
  EXPECT_EQ(0.0, bound.GetValue());
  EXPECT_EQ(&table, bound.m_pParser);
}

TEST(CDouble, GetTextFormatsPlainNumbers)
{
  struct
  {
    double value;
    const char* text;
  } cases[] = {{0.1, "0.1"}, {1e20, "1e+20"}, {2.5, "2.5"}, {-3, "-3"}, {1234567, "1.23457e+06"}};
  // The expected texts have at most six significant digits, so 1234567 becomes 1.23457e+06 and the
  // text can be less exact than the number.
  for (const auto& c : cases)
  {
    CDouble d(c.value);
    EXPECT_STREQ(c.text, d.GetText());
    // A plain number may therefore have a non-empty m_strFormula; test IsPlain, not the text, to
    // tell the two forms apart.
    EXPECT_STREQ(c.text, d.m_strFormula) << "kept in the formula text";
    EXPECT_TRUE(d.IsPlain());
  }
  CDouble f("a*2");
  EXPECT_STREQ("a*2", f.GetText());
}

TEST(CDouble, ArithmeticAndInPlaceOperations)
{
  COstrelParser table;
  table.SetVariable("a", "", "", 3.0);
  CDouble a(0.0, &table);
  a.SetText("a*2"); // 6
  CDouble b(4.0);
  // SetText did not evaluate "a*2", as it starts with a name, so the operator has to evaluate its
  // left side: 3*2 = 6, then 6*4 = 24.
  EXPECT_EQ(24.0, a * b);
  EXPECT_EQ(2.0, a - b);
  EXPECT_EQ(10.0, a + b);
  EXPECT_EQ(1.5, a / b);
  EXPECT_EQ(12.0, a * 2);
  EXPECT_EQ(3.0, a / 2.0);
  EXPECT_FALSE(a.IsPlain()) << "arithmetic does not change the object";
  // In-place operations replace the formula by its result: 6*2 = 12, and the following steps give
  // 12+1-3 = 10 and 10/5 = 2.
  a.ScaleBy(2);
  EXPECT_TRUE(a.IsPlain());
  EXPECT_EQ(12.0, a.GetValue());
  a.IncreaseBy(1);
  a.DecreaseBy(3);
  a.DivideBy(5);
  EXPECT_EQ(2.0, a.GetValue());
}

TEST(CDouble, ComparisonsUseTheOtherSidesStoredValue)
{
  COstrelParser table;
  table.SetVariable("a", "", "", 1.0);
  // Holds the same value that a gets below, so that "A+0" and "a+0" can differ in nothing but
  // their text.
  table.SetVariable("A", "", "", 5.0);
  CDouble a(0.0, &table);
  a.SetText("a+0");
  // This read is what stores the 1 that the comparisons below depend on.
  EXPECT_EQ(1.0, a.GetValue());
  table.SetVariable("a", "", "", 5.0); // a's stored value 1 is now stale
  CDouble b(3.0);
  // Must come before a > b, which evaluates a and refreshes its stored value; with 5 in place of
  // 1, 3 > 5 would be false.
  EXPECT_TRUE(b > a) << "a's stale value 1 is used";
  EXPECT_TRUE(a > b) << "a is evaluated first: 5 > 3";
  EXPECT_TRUE(a == 5.0);
  EXPECT_TRUE(a != 1.0);
  EXPECT_TRUE(a >= 5);
  EXPECT_TRUE(a < 5.5);
  EXPECT_FALSE(a <= b);

  CDouble c(0.0, &table);
  c.SetText("a+0");
  EXPECT_TRUE(c.IsEqual(a));
  c.m_strFormula = "A+0";
  EXPECT_TRUE(c.IsNotEqual(a)) << "texts compare case-sensitively";
  CDouble p(5.0);
  // Both sides have the value 5 here, so the result rests on the form alone.
  EXPECT_FALSE(p.IsEqual(a)) << "plain and formula differ";
  CDouble q(5.0);
  p.GetText(); // leaves "5" in p's text
  EXPECT_TRUE(p.IsEqual(q)) << "equal plain numbers stay equal after one was shown";
  EXPECT_FALSE(p.IsEqual(CDouble(5.5)));
}

// The document form, through the document store.
class CDoubleStore : public ::testing::Test
{
protected:
  void SetUp() override
  {
    m_hDoc = TRELM_CreateDoc("position");
    ASSERT_NE(0, m_hDoc);
    m_hRoot = TRELM_GetRootElement(m_hDoc);
    m_table.SetVariable("x", "", "", 2.0);
    m_table.SetVariable("a", "", "", 3.0);
    m_table.SetVariable("b", "", "", 7.0);
  }
  void TearDown() override { TRELM_CloseDoc(m_hDoc); }
  // Counts the direct children of the root with this name; a handle of 0 ends the walk.
  int CountChildren(const char* pszName) const
  {
    int n = 0;
    for (int h = TRELM_FindFirstChild(m_hRoot, pszName); h; h = TRELM_FindNextChild(h, pszName))
      ++n;
    return n;
  }
  int m_hDoc = 0;
  int m_hRoot = 0;
  // The objects under test hold a bare pointer to this table, which as a fixture member outlives
  // the locals of each test.
  COstrelParser m_table;
};

TEST_F(CDoubleStore, PlainNumberIsOneDoubleAttribute)
{
  CDouble d(2.5, &m_table);
  d.WriteToStore(m_hRoot, "hoehe");
  EXPECT_EQ(2.5, TRELM_GetDouble(m_hRoot, "hoehe"));
  EXPECT_EQ(0, CountChildren("hoehe"));
  CDouble r(0.0, &m_table);
  r.ReadFromStore(m_hRoot, "hoehe");
  EXPECT_TRUE(r.IsPlain());
  EXPECT_EQ(2.5, r.GetValue());
  EXPECT_TRUE(r.m_strFormula.IsEmpty());
}

TEST_F(CDoubleStore, FormulaIsTheValueAndAChildWithItsText)
{
  CDouble d(0.0, &m_table);
  d.SetText("2,5*x");
  EXPECT_STREQ("2,5*x", d.m_strFormula);
  d.WriteToStore(m_hRoot, "l");
  // written with a point, and the object's own text changed the same way
  EXPECT_STREQ("2.5*x", d.m_strFormula);
  EXPECT_EQ(5.0, TRELM_GetDouble(m_hRoot, "l"));
  int hChild = TRELM_FindFirstChild(m_hRoot, "l");
  ASSERT_NE(0, hChild);
  EXPECT_STREQ("2.5*x", TRELM_GetString(hChild, "exp"));
  EXPECT_EQ(1, CountChildren("l"));

  // The document is saved and read back as a file.
  std::filesystem::path file = std::filesystem::temp_directory_path() /
                               ("ostrel_cdouble_" + std::to_string(::getpid()) + ".vkx");
  ASSERT_EQ(1, TRELM_SaveDocAs(m_hDoc, file.c_str()));
  int hDoc2 = TRELM_OpenDoc(file.c_str());
  ASSERT_NE(0, hDoc2);
  CDouble r(0.0, &m_table);
  r.ReadFromStore(TRELM_GetRootElement(hDoc2), "l");
  // Closed before the checks, so r has to hold its text and value independently of the document.
  TRELM_CloseDoc(hDoc2);
  std::filesystem::remove(file);
  EXPECT_FALSE(r.IsPlain());
  EXPECT_STREQ("2.5*x", r.m_strFormula);
  EXPECT_EQ(5.0, r.m_dValue);
  // Doubling x from 2 to 4 moves the result from 5 to 2.5*4 = 10, which proves that the formula
  // came back and not just its number.
  m_table.SetVariable("x", "", "", 4.0);
  EXPECT_EQ(10.0, r.GetValue());
}

TEST_F(CDoubleStore, StoredValueStandsUntilTheNextRead)
{
  CDouble d(0.0, &m_table);
  d.SetText("a*b");
  // SetText leaves "a*b" unevaluated, so writing has to evaluate it to store 3*7 = 21.
  d.WriteToStore(m_hRoot, "v");
  EXPECT_EQ(21.0, TRELM_GetDouble(m_hRoot, "v"));
  m_table.SetVariable("a", "", "", 1.0);
  CDouble r(0.0, &m_table);
  r.ReadFromStore(m_hRoot, "v");
  EXPECT_EQ(21.0, r.m_dValue) << "not evaluated while reading";
  // The first read after loading evaluates with a = 1, giving 1*7 = 7 in place of the stored 21.
  EXPECT_EQ(7.0, r.GetValue());
}

TEST_F(CDoubleStore, CommaInAStoredTextIsTheArgumentSeparator)
{
  TRELM_SetDouble(m_hRoot, "m", 7.0);
  int hChild = TRELM_AddChildElement(m_hRoot, "m");
  TRELM_SetString(hChild, "exp", "max(a,b)");
  CDouble r = CDouble::CreateFromStore(m_hRoot, "m");
  // Formulas are written with decimal points, so a stored comma can be turned into a semicolon.
  // Left as it is, NormalizeFormulaText would make it a decimal point and the two arguments would
  // run together.
  EXPECT_STREQ("max(a;b)", r.m_strFormula);
  // CreateFromStore takes no table, so the one that knows a and b is set before the first read.
  r.m_pParser = &m_table;
  EXPECT_EQ(7.0, r.GetValue());
}

TEST_F(CDoubleStore, WritingRemovesEveryChildOfTheName)
{
  for (int i = 0; i < 3; ++i)
    TRELM_SetString(TRELM_AddChildElement(m_hRoot, "w"), "exp", "1+1");
  TRELM_AddChildElement(m_hRoot, "other");
  CDouble d(4.0, &m_table);
  d.WriteToStore(m_hRoot, "w");
  EXPECT_EQ(0, CountChildren("w"));
  EXPECT_EQ(1, CountChildren("other"));

  CDouble f(0.0, &m_table);
  f.SetText("a+1");
  f.WriteToStore(m_hRoot, "w");
  EXPECT_EQ(1, CountChildren("w"));
  f.SetValue(2.0);
  // A child left over from the formula would make the number read back as a formula, so writing a
  // plain value must remove it.
  f.WriteToStore(m_hRoot, "w");
  EXPECT_EQ(0, CountChildren("w"));
  EXPECT_EQ(2.0, TRELM_GetDouble(m_hRoot, "w"));
}

TEST_F(CDoubleStore, MissingAttributeAndDefaults)
{
  // Starts at 5 to show that a missing attribute overwrites the old value with 0.
  CDouble r(5.0, &m_table);
  r.ReadFromStore(m_hRoot, "none");
  EXPECT_TRUE(r.IsPlain());
  EXPECT_EQ(0.0, r.GetValue());

  // a child without the attribute: a formula with the value 0
  TRELM_SetString(TRELM_AddChildElement(m_hRoot, "f"), "exp", "a");
  r.ReadFromStore(m_hRoot, "f");
  EXPECT_FALSE(r.IsPlain());
  EXPECT_EQ(0.0, r.m_dValue);

  CDouble def(1.25, &m_table);
  CDouble got = CDouble::ReadFromStoreDefault(m_hRoot, "none", def, TRUE);
  EXPECT_EQ(1.25, got.GetValue());
  EXPECT_EQ(&m_table, got.m_pParser) << "the default's table comes with it";

  TRELM_SetDouble(m_hRoot, "zero", 0.0);
  // The last argument says whether a 0 is accepted: with TRUE the stored 0 is returned, with FALSE
  // the default 1.25 takes its place.
  EXPECT_EQ(0.0, CDouble::ReadFromStoreDefault(m_hRoot, "zero", def, TRUE).GetValue());
  EXPECT_EQ(1.25, CDouble::ReadFromStoreDefault(m_hRoot, "zero", def, FALSE).GetValue());

  // a formula that evaluates to 0 counts as missing when zero is not accepted
  TRELM_SetDouble(m_hRoot, "fz", 3.0);
  TRELM_SetString(TRELM_AddChildElement(m_hRoot, "fz"), "exp", "2-2");
  CDouble kept = CDouble::ReadFromStoreDefault(m_hRoot, "fz", def, TRUE);
  EXPECT_FALSE(kept.IsPlain());
  // The evaluated 2-2 = 0 decides here, not the 3 stored beside it, so the default replaces the
  // formula as well.
  CDouble replaced = CDouble::ReadFromStoreDefault(m_hRoot, "fz", def, FALSE);
  EXPECT_TRUE(replaced.IsPlain());
  EXPECT_EQ(1.25, replaced.GetValue());
}

TEST_F(CDoubleStore, FreeFunctionWritesTheSame)
{
  CDouble d(0.0, &m_table);
  d.SetText("2*a");
  WriteCDoubleToStore(m_hRoot, "q", d);
  EXPECT_EQ(6.0, TRELM_GetDouble(m_hRoot, "q"));
  EXPECT_STREQ("2*a", TRELM_GetString(TRELM_FindFirstChild(m_hRoot, "q"), "exp"));
}

TEST(CDoubleArray, ElementsCopyWithAssign)
{
  COstrelParser table;
  CArray<CDouble, const CDouble&> arr;
  CDouble f(0.0, &table);
  f.SetText("1+2");
  arr.Add(f);
  arr.Add(CDouble(4.0));
  // Growing from two to five elements must keep the first two with their formula and table, and
  // give the new ones the value 0.
  arr.SetSize(5);
  ASSERT_EQ(5, arr.GetSize());
  EXPECT_EQ(&table, arr[0].m_pParser);
  EXPECT_EQ(3.0, arr[0].GetValue());
  EXPECT_EQ(4.0, arr[1].GetValue());
  EXPECT_EQ(0.0, arr[4].GetValue());
}
} // namespace
