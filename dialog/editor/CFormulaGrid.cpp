/*
 * Fills a grid with one row per formula of an editor page and writes the user's export and input
 * marks back into two variable lists. Bind must come first, because Exchange does nothing without
 * a formula list. Exchange(0) builds the rows from the formulas and ticks those whose name is in a
 * list; Exchange(1) rebuilds both lists from the ticked rows. Grid row k + 1 belongs to formula k,
 * since row 0 holds the headers.
 */
#include "CFormulaGrid.h"

#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"
#include "formula_text.h"

// The pointers are kept, not owned, so the lists must outlive their use here; either variable list
// may be null.
void CFormulaGrid::Bind(CFormulaList* pFormulas, CArray<CVariableDef, const CVariableDef&>* pExports,
                        CArray<CVariableDef, const CVariableDef&>* pInputs)
{
  m_pFormulas = pFormulas;
  m_pExports = pExports;
  m_pInputs = pInputs;
}

namespace
{
CString Tr(LPCTSTR pszText) { return TranslateEditorText("FormulaGrid", pszText); }

// The first entry with the name wins. The pointer leads into the list and is stale once the list
// changes.
const CVariableDef* FindByName(const CArray<CVariableDef, const CVariableDef&>* pList, const CString& strName)
{
  if (!pList || strName.IsEmpty())
    return nullptr;
  for (int i = 0; i < pList->GetSize(); ++i)
    if (pList->GetAt(i).varName == strName)
      return &pList->GetAt(i);
  return nullptr;
}
}  // namespace

void CFormulaGrid::BuildGrid()
{
  SetupGrid(1, 7, 1, 0);
  const char* const headers[7] = {"Bezeichnung", "Variable", "Ausdruck", "Ergebnis", "Einheit", "Export", "Eingabe"};
  const int weights[7] = {20, 10, 20, 5, 5, 5, 5};
  for (int c = 0; c < 7; ++c)
  {
    SetCenteredText(0, c, Tr(headers[c]));
    SetColumnWidth(c, weights[c]);
  }
  RecalcLayout();
}

void CFormulaGrid::Exchange(int bSave)
{
  if (!m_pFormulas)
    return;
  const int n = static_cast<int>(m_pFormulas->size());
  if (bSave)
  {
    // Clearing first drops unticked variables; description and unit survive because they are read
    // back from the cells, not from the old entries.
    if (m_pExports)
      m_pExports->RemoveAll();
    if (m_pInputs)
      m_pInputs->RemoveAll();
    for (int k = 0; k < n && k + 1 < GetRowCount(); ++k)
    {
      const int row = k + 1;
      CVariableDef def;
      def.desc = GetPlainCellText(row, colDesc);
      def.varName = GetPlainCellText(row, colName);
      def.val = GetCellDouble(row, colResult);
      def.unit = GetPlainCellText(row, colUnit);
      if (GetCheck(row, colExport) && m_pExports)
        m_pExports->Add(def);
      if (GetCheck(row, colInput) && m_pInputs)
        m_pInputs->Add(def);
    }
    return;
  }
  SetGridRowCount(n + 1);
  for (int k = 0; k < n; ++k)
  {
    const CFormula& f = (*m_pFormulas)[static_cast<std::size_t>(k)];
    const int row = k + 1;
    SetCellType(row, colDesc, typeText);
    SetCellType(row, colName, typeText);
    SetCellType(row, colExpr, typeText);
    SetCellType(row, colResult, typeDouble);
    CString format;
    // 3 decimals give "%.3lf"; a count outside 0 to 15, such as -1, gives "%.2lf".
    format.Format("%%.%dlf", f.decimals >= 0 && f.decimals <= 15 ? f.decimals : 2);
    SetCellFormat(row, colResult, "%lf", format, 1.0);
    SetCellType(row, colUnit, typeText);
    SetCellType(row, colExport, typeCheck);
    SetCellType(row, colInput, typeCheck);
    SetCellText(row, colExpr, f.expression);
    double value = 0.0;
    ReadNumber(f.resultText.str(), value, false);
    SetCellDouble(row, colResult, value);
    SetCellEnabled(row, colName, false);
    SetCellEnabled(row, colExpr, false);
    SetCellEnabled(row, colResult, false);
    if (f.kind == CFormula::KindResult || f.name.IsEmpty())
    {
      // without a name there is nothing to export or ask for
      SetCellEnabled(row, colExport, false);
      SetCellEnabled(row, colInput, false);
      SetCellEnabled(row, colDesc, false);
      SetCellEnabled(row, colUnit, false);
      continue;
    }
    SetCellText(row, colName, f.name);
    if (const CVariableDef* e = FindByName(m_pExports, f.name))
    {
      ExchangeCheck(row, colExport, 1);
      SetCellText(row, colDesc, e->desc);
      SetCellText(row, colUnit, e->unit);
    }
    // Looked up after the exports, so the input entry's description and unit win when a variable
    // is in both lists.
    if (const CVariableDef* i = FindByName(m_pInputs, f.name))
    {
      ExchangeCheck(row, colInput, 1);
      SetCellText(row, colDesc, i->desc);
      SetCellText(row, colUnit, i->unit);
    }
    // Must follow the ticks above, which it reads.
    EnableRowTexts(row);
  }
  Redraw();
}

void CFormulaGrid::OnCheckChanged(int nRow, int nCol)
{
  (void)nCol;
  EnableRowTexts(nRow);
  Redraw();
}

void CFormulaGrid::EnableRowTexts(int nRow)
{
  const bool on = GetCheck(nRow, colExport) || GetCheck(nRow, colInput);
  SetCellEnabled(nRow, colDesc, on);
  SetCellEnabled(nRow, colUnit, on);
}
