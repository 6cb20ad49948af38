// CPelagonDlgFormula: the overview of the page's formulas, where variables become export or
// input values of the page.
#pragma once

#include <afxwin.h>

#include "CFormulaGrid.h"

class CPelagonRichEditCtrl;
class CPelagonSubData;

class CPelagonDlgFormula : public CDialog
{
public:
  enum
  {
    IDD = 11505,
    IDC_GRID = 11556,
  };

  CPelagonDlgFormula(CFormulaList* pFormulas, CArray<CVariableDef, const CVariableDef&>* pExports,
                     CArray<CVariableDef, const CVariableDef&>* pInputs, CWnd* pParent = nullptr);

  // The editor command: the position's table cleared and its imported values registered, the page
  // evaluated into a fresh list (the page in the control stays as it is), then the dialog.
  // Returns the dialog's result.
  static INT_PTR RunOverview(CPelagonRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent);

  CFormulaGrid m_Grid;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
};
