// The formula overview, the input values of a template page, find and replace, and the editor
// settings.
#include "CPelagonDlgFormula.h"

#include "CBaseData.h"
#include "CPelagonDlgInputVal.h"
#include "CPelagonDlgReplace.h"
#include "CPelagonDlgSearch.h"
#include "CPelagonDlgSettings.h"
#include "CRegSettings.h"
#include "editor_dialog_test_support.h"

#include <trelm.h>

#include <gtest/gtest.h>

namespace {

using namespace editor_dialog_test;

// Gives the template test an owner with a document handle; its plausibility check passes whatever
// it is given.
class CPagePos : public CBaseData
{
public:
  bool CheckPlausibilityClassic(CStringArray&, int) override { return true; }
};

// Builds a list entry by hand, so the grid tests need no page and no evaluation. The result text
// is taken as given and not computed from the expression.
CFormula Formula(int kind, const char* name, const char* expression, const char* result)
{
  CFormula f;
  f.kind = kind;
  f.name = name;
  f.expression = expression;
  f.resultText = result;
  return f;
}

CVariableDef Def(const char* desc, const char* name, double val, const char* unit)
{
  CVariableDef d;
  d.desc = desc;
  d.varName = name;
  d.val = val;
  d.unit = unit;
  return d;
}

// Checks a check cell as a click does: the check flips and the grid hears of it.
void CheckCell(CFormulaGrid& grid, int row, int col)
{
  // The last argument sets the check to 1 whatever it was before, so a second call does not clear
  // it. Clearing takes the same two calls with 0, as the export test does for row 3.
  grid.ExchangeCheck(row, col, 1);
  grid.OnCheckChanged(row, col);
}

}  // namespace

TEST_F(EditorDialog, ARowCheckedForExportAndInputGivesBothValues)
{
  CFormulaList list = {Formula(CFormula::KindDefinition, "l", "4.25", "4.25"),
                       Formula(CFormula::KindResult, "", "l * 2", "8.50"),
                       Formula(CFormula::KindNamedResult, "q", "l * 3", "12.75")};
  CArray<CVariableDef, const CVariableDef&> exports, inputs;
  exports.Add(Def("alt", "q", 1.0, "kN"));  // replaced by what the rows say
  Answer<CPelagonDlgFormula> answer([](CPelagonDlgFormula& d) -> INT_PTR {
    CFormulaGrid& g = d.m_Grid;
    // Row 0 is not a formula, so list entry i stands in row i + 1: "l" in row 1, the unnamed
    // result in row 2, "q" in row 3, four rows in all.
    EXPECT_EQ(g.GetRowCount(), 4);
    // the row of a result without a name offers nothing to mark
    EXPECT_FALSE(g.IsCellEnabled(2, CFormulaGrid::colExport));
    EXPECT_FALSE(g.IsCellEnabled(2, CFormulaGrid::colDesc));
    // a known export value shows checked with its texts; unmarked rows keep them closed
    EXPECT_EQ(g.GetCheck(3, CFormulaGrid::colExport), 1);
    EXPECT_EQ(g.GetPlainCellText(3, CFormulaGrid::colDesc), "alt");
    EXPECT_FALSE(g.IsCellEnabled(1, CFormulaGrid::colDesc));
    CheckCell(g, 1, CFormulaGrid::colExport);
    CheckCell(g, 1, CFormulaGrid::colInput);
    EXPECT_TRUE(g.IsCellEnabled(1, CFormulaGrid::colDesc));
    EXPECT_TRUE(g.IsCellEnabled(1, CFormulaGrid::colUnit));
    g.SetCellText(1, CFormulaGrid::colDesc, "Länge");
    g.SetCellText(1, CFormulaGrid::colUnit, "m");
    g.ExchangeCheck(3, CFormulaGrid::colExport, 0);
    g.OnCheckChanged(3, CFormulaGrid::colExport);
    EXPECT_FALSE(g.IsCellEnabled(3, CFormulaGrid::colDesc));
    // The click leads to OnOK, whose Exchange(1) writes the marks and texts of the grid into the
    // two arrays.
    Click(d, IDOK);
    return IDOK;
  });
  CPelagonDlgFormula dlg(&list, &exports, &inputs);
  ASSERT_EQ(dlg.DoModal(), IDOK);
  // Row 1 was checked in both columns and enters both arrays. The old entry for "q" is gone
  // because its export check was cleared, so one entry is left in each.
  ASSERT_EQ(exports.GetSize(), 1);
  ASSERT_EQ(inputs.GetSize(), 1);
  for (const CVariableDef* d : {&exports[0], &inputs[0]})
  {
    EXPECT_EQ(d->desc, "Länge");
    EXPECT_EQ(d->varName, "l");
    EXPECT_DOUBLE_EQ(d->val, 4.25);
    EXPECT_EQ(d->unit, "m");
  }
}

TEST_F(EditorDialog, TheInputValueWinsTheTextsOfARowAndCancelKeepsTheLists)
{
  CFormulaList list = {Formula(CFormula::KindDefinition, "h", "2.00", "2.00")};
  CArray<CVariableDef, const CVariableDef&> exports, inputs;
  // The same variable stands in both arrays with different texts, so the description and unit
  // shown tell which array the row took them from.
  exports.Add(Def("Export", "h", 2.0, "cm"));
  inputs.Add(Def("Höhe", "h", 2.0, "m"));
  Answer<CPelagonDlgFormula> answer([](CPelagonDlgFormula& d) -> INT_PTR {
    EXPECT_EQ(d.m_Grid.GetPlainCellText(1, CFormulaGrid::colDesc), "Höhe");
    EXPECT_EQ(d.m_Grid.GetPlainCellText(1, CFormulaGrid::colUnit), "m");
    EXPECT_EQ(d.m_Grid.GetCheck(1, CFormulaGrid::colExport), 1);
    EXPECT_EQ(d.m_Grid.GetCheck(1, CFormulaGrid::colInput), 1);
    // Gives the cancel something to lose: if the grid were written back, the input array would
    // shrink from one entry to none.
    d.m_Grid.ExchangeCheck(1, CFormulaGrid::colInput, 0);
    return IDCANCEL;
  });
  CPelagonDlgFormula dlg(&list, &exports, &inputs);
  EXPECT_EQ(dlg.DoModal(), IDCANCEL);
  EXPECT_EQ(inputs.GetSize(), 1);
  EXPECT_EQ(exports.GetSize(), 1);
}

TEST_F(EditorDialog, TheOverviewEvaluatesACopyOfThePage)
{
  // RunOverview reads the formula colour from the control and passes it to the evaluation, so it
  // has to be set before the call.
  m_ctrl.m_crFormula = kFormulaColour;
  const std::string page = FormulaPage({"a = 2", "a * 3 = #.##"});
  Load(page);
  const std::string before = Out();
  // No owner is set, so RunOverview skips clearing the table and registering imported values, and
  // evaluates with a null table pointer.
  CPelagonSubData data;
  std::vector<std::string> rows;
  Answer<CPelagonDlgFormula> answer([&](CPelagonDlgFormula& d) -> INT_PTR {
    // Starts behind row 0 and joins columns 1 to 3 as name, expression and result. A result
    // without a name therefore gives a string that begins with a bar.
    for (int r = 1; r < d.m_Grid.GetRowCount(); ++r)
      rows.push_back((d.m_Grid.GetPlainCellText(r, 1) + "|" + d.m_Grid.GetPlainCellText(r, 2) + "|" +
                      d.m_Grid.GetItemText(r, 3)).str());
    return IDCANCEL;
  });
  CPelagonDlgFormula::RunOverview(m_ctrl, data, &m_host);
  // a = 2, and 2 * 3 = 6 with two decimals
  EXPECT_EQ(rows, std::vector<std::string>({"a|2|2", "|a * 3|6.00"}));
  // The evaluated 6.00 went into the copy and the list; the control still streams out the same
  // text as before the call.
  EXPECT_EQ(Out(), before);
}

// ---- Input values

class EditorInputValues : public EditorDialogTest
{
protected:
  // The tests of this fixture start with one input value, x = 3.0 m, and set their own page.
  EditorInputValues() { m_data.m_arrInputValues.Add(Def("Spannweite", "x", 3.0, "m")); }
  std::string Page() { return PageText(m_data.m_Pages); }
  CPelagonSubData m_data;
};

TEST_F(EditorInputValues, ADefinitionByValueTakesTheInputValueWithItsDecimals)
{
  struct Case
  {
    const char* what;
    std::vector<const char*> formulas;
    std::vector<const char*> expected;  // parts the page holds afterwards
    int changed;
  };
  // The old number decides the decimals of the new one: 12.50 has two, so 3.0 is written as 3.00,
  // while 7.5 has one and gives 3.0. An x defined by an expression is left alone, and so is a page
  // that does not define x.
  const Case cases[] = {
    {"a value of two decimals", {"x = 12.50", "x * 2 = #.##"}, {"x = 3.00", "x * 2 = #.##"}, 1},
    {"a value of one decimal", {"x = 7.5"}, {"x = 3.0"}, 1},
    {"a definition by an expression", {"y = 4", "x = y * 2"}, {"x = y * 2"}, 0},
    {"no definition of the name", {"z = 12.50"}, {"z = 12.50"}, 0},
  };
  for (const Case& c : cases)
  {
    SCOPED_TRACE(c.what);
    std::string page = kHeader;
    for (const char* f : c.formulas)
      page += FormulaLine(f);
    page += "}\r\n";
    SetPage(m_data.m_Pages, page);
    // Accepts the dialog without touching the grid, so the page can take nothing but the stored
    // value. A new Answer in each round lets its call count start from zero.
    Answer<CPelagonDlgInputVal> answer([](CPelagonDlgInputVal&) -> INT_PTR { return IDOK; });
    // The return value tells that the dialog was accepted, not that the page changed: the last two
    // cases also expect 1.
    EXPECT_EQ(RunInputValues(1, &m_data, kFormulaColour, nullptr), 1);
    EXPECT_EQ(answer.calls, 1);
    for (const char* e : c.expected)
      EXPECT_NE(Page().find(e), std::string::npos) << Page();
    // Finding the expected part would not notice a change elsewhere in the page, so the unchanged
    // cases compare the whole text.
    if (!c.changed)
    {
      EXPECT_EQ(Page(), page);
    }
  }
}

TEST_F(EditorInputValues, TheGridShowsAndTakesTheValues)
{
  SetPage(m_data.m_Pages, FormulaPage({"x = 12.50"}));
  std::string shown;
  Answer<CPelagonDlgInputVal> answer([&](CPelagonDlgInputVal& d) -> INT_PTR {
    int cr = 0, cc = 0, vr = 0, vc = 0;
    // Asks the grid for the caption and value cells of entry 0, so the test does not depend on how
    // the entries are laid out.
    d.m_Grid.GetEntryCells(0, cr, cc, vr, vc);
    shown = (d.m_Grid.GetPlainCellText(cr, cc) + "|" + d.m_Grid.GetItemText(vr, vc)).str();
    // The cell shows "3.00 [m]" but takes a bare number. The 4.5 typed here is stored as the value
    // and written to the page as 4.50, with the two decimals of the old 12.50.
    d.m_Grid.SetCellText(vr, vc, "4.5");
    Click(d, IDOK);
    return IDOK;
  });
  ASSERT_EQ(RunInputValues(1, &m_data, kFormulaColour, nullptr), 1);
  EXPECT_EQ(shown, "Spannweite|3.00 [m]");
  EXPECT_DOUBLE_EQ(m_data.m_arrInputValues[0].val, 4.5);
  EXPECT_NE(Page().find("x = 4.50"), std::string::npos) << Page();

  // cancelled: values and page stay
  const std::string before = Page();
  // Made while the first Answer is still in scope; the next dialog is expected to be answered by
  // this one. Its typed 9 must reach neither the value nor the page.
  Answer<CPelagonDlgInputVal> cancel([](CPelagonDlgInputVal& d) -> INT_PTR {
    int cr = 0, cc = 0, vr = 0, vc = 0;
    d.m_Grid.GetEntryCells(0, cr, cc, vr, vc);
    d.m_Grid.SetCellText(vr, vc, "9");
    return IDCANCEL;
  });
  EXPECT_EQ(RunInputValues(1, &m_data, kFormulaColour, nullptr), 0);
  EXPECT_DOUBLE_EQ(m_data.m_arrInputValues[0].val, 4.5);
  EXPECT_EQ(Page(), before);
}

TEST_F(EditorInputValues, OnlyATemplateDocumentAsksUnlessAlways)
{
  SetPage(m_data.m_Pages, FormulaPage({"x = 12.50"}));
  CPagePos pos;
  pos.m_hDoc = TRELM_CreateDoc("position");
  m_data.SetOwner(&pos);
  Answer<CPelagonDlgInputVal> answer([](CPelagonDlgInputVal&) -> INT_PTR { return IDOK; });
  // With 0 as first argument the dialog opens only for a template document. The root has no "info"
  // child yet, which counts as no template, just like bIsTemplate = 0 below; with 1 the dialog
  // opens.
  EXPECT_EQ(RunInputValues(0, &m_data, kFormulaColour, nullptr), 0);
  EXPECT_EQ(answer.calls, 0);
  const int info = TRELM_AddChildElement(TRELM_GetRootElement(pos.m_hDoc), "info");
  TRELM_SetInt(info, "bIsTemplate", 0);
  EXPECT_EQ(RunInputValues(0, &m_data, kFormulaColour, nullptr), 0);
  EXPECT_EQ(answer.calls, 0);
  TRELM_SetInt(info, "bIsTemplate", 1);
  EXPECT_EQ(RunInputValues(0, &m_data, kFormulaColour, nullptr), 1);
  EXPECT_EQ(answer.calls, 1);
  EXPECT_NE(Page().find("x = 3.00"), std::string::npos);
  // without input values nothing is asked
  m_data.m_arrInputValues.RemoveAll();
  // Even the argument 1, which otherwise asks regardless of the document, returns 0 on an empty
  // array; the call count stays at 1.
  EXPECT_EQ(RunInputValues(1, &m_data, kFormulaColour, nullptr), 0);
  EXPECT_EQ(answer.calls, 1);
  // m_data belongs to the fixture and outlives the local pos, so the owner is taken off before pos
  // goes out of scope.
  m_data.SetOwner(nullptr);
  TRELM_CloseDoc(pos.m_hDoc);
}

// ---- Find, replace and settings

TEST_F(EditorDialog, SearchWithWholeTextStartsAtTheBeginningAndStoresTheOptions)
{
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Holz Stahl holz\\par}");
  // Positions count from 0: "Holz" starts at 0, "Stahl" at 5 and "holz" at 11. A search downwards
  // from 12 would miss both words, so a hit at 11 shows that it began at the top.
  m_ctrl.SetSel(12, 12);  // behind both "Holz"s but the last
  CPelagonSubData data;
  data.searchStr = "holz";
  // Set to 0 so that the 1 found afterwards shows that the search stored its own direction.
  data.bDirection = 0;
  Answer<CPelagonDlgSearch> answer([](CPelagonDlgSearch& d) -> INT_PTR {
    EXPECT_EQ(d.IsDlgButtonChecked(CPelagonDlgSearch::IDC_WHOLE_TEXT), BST_CHECKED);
    EXPECT_FALSE(d.GetDlgItem(CPelagonDlgSearch::IDC_UP)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(CPelagonDlgSearch::IDC_DOWN)->IsWindowEnabled());
    // Without this check the first hit from the start would be "Holz" at 0 instead of "holz" at
    // 11.
    d.CheckDlgButton(CPelagonDlgSearch::IDC_MATCH_CASE, BST_CHECKED);
    Click(d, IDOK);
    return IDOK;
  });
  ASSERT_EQ(CPelagonDlgSearch::RunSearch(m_ctrl, data, &m_host), IDOK);
  long s = 0, e = 0;
  m_ctrl.GetSelection(s, e);
  // from the start, downwards, with case: the lower-case "holz" at 11
  EXPECT_EQ(s, 11);
  EXPECT_EQ(e, 15);
  EXPECT_EQ(data.bCase, 1);
  EXPECT_EQ(data.bDirection, 1);
  EXPECT_EQ(data.searchStr, "holz");
}

TEST_F(EditorDialog, TheDirectionRadiosFollowTheWholeTextCheck)
{
  Answer<CPelagonDlgReplace> answer([](CPelagonDlgReplace& d) -> INT_PTR {
    EXPECT_EQ(d.IsDlgButtonChecked(CPelagonDlgReplace::IDC_CONFIRM), BST_UNCHECKED);
    EXPECT_EQ(d.IsDlgButtonChecked(CPelagonDlgReplace::IDC_REPLACE_ALL), BST_UNCHECKED);
    // CheckDlgButton changes the mark without sending a click notification. The Click that follows
    // makes the dialog react to the new state and switch the direction buttons.
    d.CheckDlgButton(CPelagonDlgReplace::IDC_WHOLE_TEXT, BST_UNCHECKED);
    Click(d, CPelagonDlgReplace::IDC_WHOLE_TEXT);
    EXPECT_TRUE(d.GetDlgItem(CPelagonDlgReplace::IDC_UP)->IsWindowEnabled());
    d.CheckDlgButton(CPelagonDlgReplace::IDC_WHOLE_TEXT, BST_CHECKED);
    Click(d, CPelagonDlgReplace::IDC_WHOLE_TEXT);
    EXPECT_FALSE(d.GetDlgItem(CPelagonDlgReplace::IDC_UP)->IsWindowEnabled());
    d.SetDlgItemText(CPelagonDlgReplace::IDC_SEARCH_TEXT, "Holz");
    d.SetDlgItemText(CPelagonDlgReplace::IDC_REPLACE_TEXT, "BSH");
    d.CheckDlgButton(CPelagonDlgReplace::IDC_REPLACE_ALL, BST_CHECKED);
    Click(d, IDOK);
    return IDOK;
  });
  Load("{\\rtf1{\\fonttbl{\\f0 Arial;}}\\f0\\fs20 Holz Stahl Holz\\par}");
  // The caret stands between the two words, at 0 and 11. Both are replaced, so the run covers the
  // whole text and not just the part behind the caret.
  m_ctrl.SetSel(8, 8);
  CPelagonSubData data;
  ASSERT_EQ(CPelagonDlgReplace::RunReplace(m_ctrl, data, &m_host), IDOK);
  EXPECT_EQ(Text(), "BSH Stahl BSH");
  EXPECT_EQ(data.searchStr, "Holz");
  EXPECT_EQ(data.replaceStr, "BSH");
}

TEST_F(EditorDialog, TheSettingsEnableTheWarningsOnlyWithTheErrorEntries)
{
  // Written before the dialog opens, because its first state comes from this setting: with 0 the
  // two warning boxes start disabled.
  GetRegSettings().SetIntValue("Pelagon", "bGenErrors", 0);
  CPelagonSubData data;
  data.iPage = 4;
  Answer<CPelagonDlgSettings> answer([](CPelagonDlgSettings& d) -> INT_PTR {
    EXPECT_EQ(d.GetDlgItemInt(CPelagonDlgSettings::IDC_FIRST_PAGE), 4u);
    EXPECT_FALSE(d.GetDlgItem(CPelagonDlgSettings::IDC_OVERWRITTEN)->IsWindowEnabled());
    EXPECT_FALSE(d.GetDlgItem(CPelagonDlgSettings::IDC_UNKNOWN_VAR)->IsWindowEnabled());
    d.CheckDlgButton(CPelagonDlgSettings::IDC_GEN_ERRORS, BST_CHECKED);
    Click(d, CPelagonDlgSettings::IDC_GEN_ERRORS);
    EXPECT_TRUE(d.GetDlgItem(CPelagonDlgSettings::IDC_OVERWRITTEN)->IsWindowEnabled());
    EXPECT_TRUE(d.GetDlgItem(CPelagonDlgSettings::IDC_UNKNOWN_VAR)->IsWindowEnabled());
    // Cleared while enabled, so its 0 is stored; the box for overwritten variables is left
    // untouched and is stored as 1.
    d.CheckDlgButton(CPelagonDlgSettings::IDC_UNKNOWN_VAR, BST_UNCHECKED);
    d.CheckDlgButton(CPelagonDlgSettings::IDC_LT_HIDE, BST_CHECKED);
    d.SetDlgItemText(CPelagonDlgSettings::IDC_FIRST_PAGE, "7");
    Click(d, IDOK);
    return IDOK;
  });
  ASSERT_EQ(CPelagonDlgSettings::RunSettings(data, &m_host), IDOK);
  EXPECT_EQ(data.iPage, 7);
  CRegSettings& s = GetRegSettings();
  // The default of -1 differs from both stored states, so a setting that was not written cannot
  // pass for 0 or 1. This matters for ltCmd, which the test does not touch and still expects as 0.
  EXPECT_EQ(s.GetIntValue("Pelagon", "bGenErrors", -1), 1);
  EXPECT_EQ(s.GetIntValue("Pelagon", "bVariableOverwritten", -1), 1);
  EXPECT_EQ(s.GetIntValue("Pelagon", "bUnknownVar", -1), 0);
  EXPECT_EQ(s.GetIntValue("Pelagon", "ltHide", -1), 1);
  EXPECT_EQ(s.GetIntValue("Pelagon", "ltCmd", -1), 0);
}
