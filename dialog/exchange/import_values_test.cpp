/*
 * Checks the collecting of exports, the forming of names and the merge into variable definitions.
 * Definitions are compared as listings with one "V:", "H:" or "I:" text per entry, so that order
 * and headings are checked together with the contents.
 */
#include "import_values.h"

#include "impval_test_support.h"

#include <gtest/gtest.h>

namespace {

// The description stays empty, as the merge finds its entry by varPath.
ImpVal Value(const char* varPath, const char* varName, double value)
{
  ImpVal v;
  v.varPath = varPath;
  v.varName = varName;
  v.value = value;
  v.unit = "kN";
  return v;
}

}  // namespace

TEST(CollectExportValues, AnElementsOwnValuesComeBeforeThoseOfItsFolders)
{
  const int doc = TRELM_CreateDoc("root");
  const int exports = TRELM_AddChildElement(TRELM_GetRootElement(doc), "exports");
  const int folder = AddExportFolder(exports, "Auflager A");
  AddExportValue(folder, "max Az", "q", 12.5, "kN");
  AddExportValue(AddExportFolder(folder, "Extremal"), "min Az", "qmin", -3.25, "kN");
  AddExportValue(exports, "Länge", "l", 4.0, "m");  // written after the folder, listed first
  CStringArray texts;
  CArray<ImpVal, const ImpVal&> values;
  CollectExportValues(exports, "12 Decke", texts, values);
  // Numbers are padded to six characters after "= ": 4.00 has four, so three spaces show, while
  // 12.50 and -3.25 have five and show two.
  EXPECT_EQ(ToVector(texts), (std::vector<std::string>{"12 Decke\\Länge [m] =   4.00",
                                                       "12 Decke\\Auflager A\\max Az [kN] =  12.50",
                                                       "12 Decke\\Auflager A\\Extremal\\min Az [kN] =  -3.25"}));
  ASSERT_EQ(values.GetSize(), 3);
  EXPECT_EQ(values[1].varPath, "12 Decke\\Auflager A\\max Az");
  EXPECT_EQ(values[1].desc, "max Az");
  EXPECT_EQ(values[1].varName, "q");
  EXPECT_DOUBLE_EQ(values[1].value, 12.5);
  EXPECT_EQ(values[2].varPath, "12 Decke\\Auflager A\\Extremal\\min Az");
  TRELM_CloseDoc(doc);
}

TEST(FormImportVariableName, FileNameAndSourceNameBecomeOneIdentifier)
{
  struct Case
  {
    const char* file;
    const char* varName;
    const char* expected;
  };
  // Each file name exercises another step: a leading digit, a hyphen with an upper-case extension,
  // a doubled extension, folders in front, and a letter of two bytes.
  const Case cases[] = {
      {"12 Decke.vkx", "q", "P_12_Decke_q"},
      {"Pos-1.VKX", "maxAz_1", "Pos_1_maxAz_1"},
      {"a.vkx.vkx", "x", "a_x"},
      {"C:\\Projekt\\Dach.vkx", "Ax", "Dach_Ax"},  // only the part after the last backslash
      {"Träger.vkx", "max Az", "Tr_ger_max_Az"},   // one "_" for one character
  };
  for (const Case& c : cases)
    EXPECT_EQ(FormImportVariableName(c.file, c.varName), c.expected) << c.file;
}

// An empty list and one that starts with a heading get no further heading. The list that starts
// with a variable gets one at the first take-over; the second finds an imported entry and adds
// none.
TEST(AddImportedValueToVarDef, AHeadingOnlyBeforeTheFirstTakeOverOfAListStartingWithAVariable)
{
  {
    TakeOverPos empty;
    AddImportedValueToVarDef(&empty, Value("a\\x", "a_x", 1.0));
    EXPECT_EQ(DefinitionListing(empty.m_VarDef, true), (std::vector<std::string>{"I:a\\x=a_x"}));
  }
  {
    TakeOverPos headed;
    AddTestHeading(headed.m_VarDef, "Werte");
    AddImportedValueToVarDef(&headed, Value("a\\x", "a_x", 1.0));
    EXPECT_EQ(DefinitionListing(headed.m_VarDef, true), (std::vector<std::string>{"H:Werte", "I:a\\x=a_x"}));
  }
  TakeOverPos pos;
  AddTestVariable(pos.m_VarDef, "b", "2");
  AddImportedValueToVarDef(&pos, Value("a\\x", "a_x", 1.0));
  AddImportedValueToVarDef(&pos, Value("a\\y", "a_y", 2.0));
  EXPECT_EQ(DefinitionListing(pos.m_VarDef, true), (std::vector<std::string>{"V:b", "H:Lastübernahmen", "I:a\\x=a_x", "I:a\\y=a_y"}));
  // the same address in other case: the entry takes the record, nothing is added
  AddImportedValueToVarDef(&pos, Value("A\\X", "neu", 7.0));
  // The entry keeps its place but shows the new spelling of the path and the new name, because the
  // whole record was assigned.
  EXPECT_EQ(DefinitionListing(pos.m_VarDef, true), (std::vector<std::string>{"V:b", "H:Lastübernahmen", "I:A\\X=neu", "I:a\\y=a_y"}));
}
