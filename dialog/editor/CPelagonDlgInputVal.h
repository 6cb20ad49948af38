// CPelagonDlgInputVal: the input values of a template document, asked before its page is
// calculated; RunInputValues writes them into the page's definitions.
#pragma once

#include <afxwin.h>
#include <afxtempl.h>

#include "CSimpleGrid.h"

struct CVariableDef;
class CPelagonSubData;

class CPelagonDlgInputVal : public CDialog
{
public:
  enum
  {
    IDD = 11622,
    IDC_GRID = 11622,
  };

  CPelagonDlgInputVal(CArray<CVariableDef, const CVariableDef&>* pValues, CWnd* pParent = nullptr);

  CSimpleGrid m_Grid;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;

  CArray<CVariableDef, const CVariableDef&>* m_pValues;
  CStringArray m_arrFormats;  // kept while the grid shows them
};

// Asks the input values of the data (unless bAlways, only for a template document: its root's
// "info" has "bIsTemplate" not 0) and writes them into the page's definitions of the same names,
// with the decimals each definition shows. The formulas are found in crFormula. Returns 1 when
// the dialog was confirmed, else 0.
int RunInputValues(int bAlways, CPelagonSubData* pData, unsigned long crFormula, CWnd* pParent);
// The same writing without a dialog (after the values were asked): 1 when a definition changed.
int ApplyInputValues(CPelagonSubData* pData, unsigned long crFormula);
