/*
 * Runs Refresh against source documents written into the project folder and checks result code,
 * value and message; further tests cover copying, the number format and the list form. A refresh
 * test sets up the folder first and then writes its source if it needs one, because Refresh opens
 * the document by name.
 */
#include "ImpVal.h"

#include "impval_test_support.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <cstdio>
#include <ostream>

namespace {

ImpVal Record(const char* varPath, double value = 12.5, const char* unit = "kN")
{
  ImpVal v;
  v.varPath = varPath;
  v.desc = "max Az";
  v.varName = "P_12_Decke_q";
  v.value = value;
  v.unit = unit;
  return v;
}

// One row: the path and source to set up, then the result, value and message expected of Refresh.
// Without a source the last field has no effect on the refresh.
struct RefreshCase
{
  const char* varPath;
  bool withSource;
  int result;
  double value;
  const char* message;
  double source = 12.5;  // the value the source exports
};

// The test's name: the address and what the source exports ("ohne Quelle" without a source), so
// that cases of one address differ by name.
void PrintTo(const RefreshCase& c, std::ostream* os)
{
  *os << '"' << c.varPath << '"';
  if (c.withSource)
    *os << " Quelle " << c.source;
  else
    *os << " ohne Quelle";
}

}  // namespace

class ImpValRefreshTest : public ::testing::TestWithParam<RefreshCase>
{
};

TEST_P(ImpValRefreshTest, ResultValueAndMessage)
{
  const RefreshCase& c = GetParam();
  ProjectFolder folder;
  if (c.withSource)
    WriteDecke(c.source);
  // No row exports 3.0, so finding it afterwards proves that the old value stayed.
  ImpVal v = Record(c.varPath, 3.0, "kN");  // the stored (old) value is 3.00 kN
  EXPECT_EQ(v.Refresh(), c.result);
  EXPECT_DOUBLE_EQ(v.value, c.value);
  EXPECT_EQ(v.message, c.message);
  EXPECT_EQ(v.varPath, c.varPath);  // the address is never changed
  EXPECT_EQ(v.varName, "P_12_Decke_q");
}

// The row without the folder step ends in 2 because "max Az" is sought among the direct children
// of the exports. A forward slash does not split, so "sub/12 Decke" stays one first part and is
// refused although "12 Decke" exists. For ".." the file name is ".." plus ".vkx", hence the three
// dots.
INSTANTIATE_TEST_SUITE_P(
    Cases, ImpValRefreshTest,
    ::testing::Values(
        RefreshCase{"12 Decke\\Auflager A\\max Az", true, 0, 12.5, ""},
        RefreshCase{"12 Decke\\Auflager A\\max Az\\", true, 0, 12.5, ""},  // trailing backslash: no empty step
        RefreshCase{"12 Decke\\Auflager A\\max Az", false, 1, 3.0,
                    "Datei '12 Decke.vkx' nicht gefunden (alter Wert P_12_Decke_q=3.00 kN)."},
        RefreshCase{"12 Decke\\Auflager B\\max Az", true, 2, 3.0,
                    "Datei '12 Decke.vkx': Variable 'max Az' nicht gefunden (alter Wert:3.00 kN)."},
        RefreshCase{"12 Decke\\max Az", true, 2, 3.0,
                    "Datei '12 Decke.vkx': Variable 'max Az' nicht gefunden (alter Wert:3.00 kN)."},
        // a source name reaching another folder is never opened
        RefreshCase{"..\\x\\a", true, 1, 3.0, "Datei '...vkx' nicht gefunden (alter Wert P_12_Decke_q=3.00 kN)."},
        RefreshCase{"sub/12 Decke\\Auflager A\\max Az", true, 1, 3.0,
                    "Datei 'sub/12 Decke.vkx' nicht gefunden (alter Wert P_12_Decke_q=3.00 kN)."},
        RefreshCase{"", false, 0, 3.0, ""},
        // a source exporting a number that is none: the old value stays, never NaN
        RefreshCase{"12 Decke\\Auflager A\\max Az", true, 3, 3.0,
                    "Datei '12 Decke.vkx': Variable 'max Az' ist keine Zahl (alter Wert:3.00 kN).", std::nan("")},
        RefreshCase{"12 Decke\\Auflager A\\max Az", true, 3, 3.0,
                    "Datei '12 Decke.vkx': Variable 'max Az' ist keine Zahl (alter Wert:3.00 kN).", -HUGE_VAL}));

TEST(ImpValTest, TheTableCaseOfTheOldValueAndUnitWithTheSourceGone)
{
  ProjectFolder folder;
  ImpVal v = Record("12 Decke\\Auflager A\\max Az", 12.5, "kN");
  EXPECT_EQ(v.Refresh(), 1);
  EXPECT_EQ(v.message, "Datei '12 Decke.vkx' nicht gefunden (alter Wert P_12_Decke_q=12.50 kN).");
  EXPECT_DOUBLE_EQ(v.value, 12.5);
  EXPECT_EQ(v.unit, "kN");
}

// A single part leaves no step to walk, so the exports element itself counts as the value and its
// own attributes are read.
TEST(ImpValTest, APositionNameAloneReadsTheExportsElementAndWithoutExportsNamesTheVariable)
{
  ProjectFolder folder;
  WriteSourcePosition("Pos", [](int exports) {
    TRELM_SetDouble(exports, "val", 4.25);
    TRELM_SetString(exports, "unit", "kN/m");
  });
  ImpVal v = Record("Pos", 0.0, "");
  EXPECT_EQ(v.Refresh(), 0);
  EXPECT_DOUBLE_EQ(v.value, 4.25);
  EXPECT_EQ(v.unit, "kN/m");
  // With false no exports element is made and the filler is not called; as the path has a single
  // part, the message falls back on the variable name.
  WriteSourcePosition("Bare", [](int) {}, false);
  ImpVal w = Record("Bare", 1.0, "m");
  w.varName = "Bare_x";
  EXPECT_EQ(w.Refresh(), 2);
  EXPECT_EQ(w.message, "Datei 'Bare.vkx': Variable 'Bare_x' nicht gefunden (alter Wert:1.00 m).");
}

TEST(ImpValTest, TheFirstFolderOfADescriptionIsFollowedEvenWhenTheValueLiesInTheSecond)
{
  ProjectFolder folder;
  // Two folders share one description. The search enters the first, finds no "max Az" there and
  // does not try the second, so 9.0 is not reached.
  WriteSourcePosition("Pos", [](int exports) {
    AddExportValue(AddExportFolder(exports, "Auflager"), "other", "o", 1.0, "kN");
    AddExportValue(AddExportFolder(exports, "Auflager"), "max Az", "q", 9.0, "kN");
  });
  ImpVal v = Record("Pos\\Auflager\\max Az", 2.0);
  EXPECT_EQ(v.Refresh(), 2);
  EXPECT_DOUBLE_EQ(v.value, 2.0);
}

TEST(ImpValTest, ASuccessfulRefreshAfterAFailedOneLeavesNoMessage)
{
  ProjectFolder folder;
  ImpVal v = Record("12 Decke\\Auflager A\\max Az", 1.0);
  EXPECT_EQ(v.Refresh(), 1);
  EXPECT_FALSE(v.message.IsEmpty());
  // The source appears between two refreshes of the same object, so the second has to clear what
  // the first left in the message.
  WriteDecke(12.5);
  EXPECT_EQ(v.Refresh(), 0);
  EXPECT_TRUE(v.message.IsEmpty());
  EXPECT_DOUBLE_EQ(v.value, 12.5);
}

TEST(ImpValTest, CopyingDropsTheMessageAndAssignmentKeepsTheTargets)
{
  ImpVal a = Record("x\\y", 1.5);
  a.message = "source message";
  ImpVal copy(a);
  EXPECT_EQ(copy.varPath, "x\\y");
  EXPECT_DOUBLE_EQ(copy.value, 1.5);
  EXPECT_TRUE(copy.message.IsEmpty());
  // The target gets a text of its own, different from the source's, so that a copied, a cleared
  // and a kept message can be told apart.
  ImpVal target;
  target.message = "target message";
  target = a;
  EXPECT_EQ(target.varName, "P_12_Decke_q");
  EXPECT_EQ(target.message, "target message");
}

TEST(ImpValTest, TheMessageKeepsADecimalPointUnderAGermanLocale)
{
  ProjectFolder folder;
  const char* old = std::setlocale(LC_NUMERIC, nullptr);
  // Copied at once, as a later setlocale call may overwrite the string behind the returned
  // pointer.
  const CString saved = old ? old : "C";
  if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8") && !std::setlocale(LC_NUMERIC, "de_DE.utf8"))
    GTEST_SKIP() << "no German locale installed";
  char probe[16];
  std::snprintf(probe, sizeof probe, "%.2f", 12.5);
  ImpVal v = Record("12 Decke\\Auflager A\\max Az", 12.5);
  v.Refresh();
  // Restored before the checks so that the locale does not leak into later tests; probe and
  // message were formatted while it was in force.
  std::setlocale(LC_NUMERIC, saved);
  EXPECT_STREQ(probe, "12,50");  // the locale is in force
  EXPECT_EQ(v.message, "Datei '12 Decke.vkx' nicht gefunden (alter Wert P_12_Decke_q=12.50 kN).");
}

TEST(CImportDataTest, TheListFormKeepsRecordsByIndexAndSkipsStrayOnes)
{
  const int doc = TRELM_CreateDoc("root");
  const int list = TRELM_AddChildElement(TRELM_GetRootElement(doc), "imported");
  TRELM_SetInt(list, "numOfValues", 3);
  // Path and value follow the index: 0 gives p\a with 1.0, 1 gives p\b with 2.0. Index 5 lies
  // outside the announced three and is dropped, which leaves slot 2 with default values.
  for (int idx : {0, 1, 5}) {
    const int c = TRELM_AddChildElement(list, "value");
    TRELM_SetInt(c, "idx", idx);
    Record(CString("p\\") + char('a' + idx), idx + 1.0).Write(c);
  }
  CImportData data;
  data.Read(list);
  ASSERT_EQ(data.m_arrValues.GetSize(), 3);
  EXPECT_EQ(data.m_arrValues[0].varPath, "p\\a");
  EXPECT_DOUBLE_EQ(data.m_arrValues[1].value, 2.0);
  EXPECT_TRUE(data.m_arrValues[2].varPath.IsEmpty());
  EXPECT_DOUBLE_EQ(data.m_arrValues[2].value, 0.0);

  // written and read back: the same three records
  const int copy = TRELM_AddChildElement(TRELM_GetRootElement(doc), "copy");
  // Write numbers the records by position and includes the unfilled slot 2, so the count stays 3.
  data.Write(copy);
  EXPECT_EQ(TRELM_GetInt(copy, "numOfValues"), 3);
  CImportData back;
  back.Read(copy);
  ASSERT_EQ(back.m_arrValues.GetSize(), 3);
  EXPECT_EQ(back.m_arrValues[1].varPath, "p\\b");
  EXPECT_EQ(back.m_arrValues[1].unit, "kN");
  back.Read(0);  // a null element changes nothing
  EXPECT_EQ(back.m_arrValues.GetSize(), 3);
  TRELM_CloseDoc(doc);
}
