#include "CFormulaGrid.h"

#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

void CFormulaGrid::Bind(CFormulaList* pFormulas, CArray<CVariableDef, const CVariableDef&>* pExports,
                        CArray<CVariableDef, const CVariableDef&>* pInputs)
{
  m_pFormulas = pFormulas;
  m_pExports = pExports;
  m_pInputs = pInputs;
}

void CFormulaGrid::BuildGrid() {}
void CFormulaGrid::Exchange(int bSave) { (void)bSave; }
void CFormulaGrid::OnCheckChanged(int nRow, int nCol)
{
  (void)nCol;
  EnableRowTexts(nRow);
}
void CFormulaGrid::EnableRowTexts(int nRow) { (void)nRow; }
