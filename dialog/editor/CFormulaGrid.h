// CFormulaGrid: the grid of the formula overview: one row per formula of the page with its name,
// expression and result, where the user marks variables as export or input values of the page.
#pragma once

#include "COstrelGridCtrl.h"

#include "CFormula.h"

struct CVariableDef;

class CFormulaGrid : public COstrelGridCtrl
{
public:
  enum
  {
    colDesc = 0,
    colName = 1,
    colExpr = 2,
    colResult = 3,
    colUnit = 4,
    colExport = 5,
    colInput = 6,
  };

  CFormulaGrid() = default;
  void Bind(CFormulaList* pFormulas, CArray<CVariableDef, const CVariableDef&>* pExports,
            CArray<CVariableDef, const CVariableDef&>* pInputs);

  void BuildGrid() override;
  // 0: the rows from the formulas and the two lists; 1: the two lists from the checked rows.
  void Exchange(int bSave);
  void OnCheckChanged(int nRow, int nCol) override;

private:
  void EnableRowTexts(int nRow);

  CFormulaList* m_pFormulas = nullptr;
  CArray<CVariableDef, const CVariableDef&>* m_pExports = nullptr;
  CArray<CVariableDef, const CVariableDef&>* m_pInputs = nullptr;
};
