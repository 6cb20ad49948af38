/*
 * Shows a page's formulas in a grid inside a modal dialog and carries the marks set there back
 * into the caller's export and input arrays. RunOverview evaluates a streamed copy of the page
 * into a local list, then opens the dialog on it. The grid is bound in the constructor, filled in
 * OnInitDialog and read back in OnOK, so list and arrays must live until DoModal returns.
 */
#include "CPelagonDlgFormula.h"

#include "CPelagonRichEditCtrl.h"
#include "CBaseData.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  // The initialiser of the static runs once, so further dialogs do not register the template
  // again.
  static const bool registered = [] {
    using D = CPelagonDlgFormula;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Übersicht Formeln";
    t.cx = 460;
    t.cy = 250;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 446, 214},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 349, 229, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 403, 229, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

CPelagonDlgFormula::CPelagonDlgFormula(CFormulaList* pFormulas, CArray<CVariableDef, const CVariableDef&>* pExports,
                                       CArray<CVariableDef, const CVariableDef&>* pInputs, CWnd* pParent)
  : CDialog(IDD, pParent)
{
  RegisterTemplate();
  m_Grid.Bind(pFormulas, pExports, pInputs);
}

void CPelagonDlgFormula::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_Grid);
}

BOOL CPelagonDlgFormula::OnInitDialog()
{
  // The base call runs DoDataExchange, which ties m_Grid to its window; the grid is built after
  // that.
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgFormula");
  m_Grid.BuildGrid();
  m_Grid.Exchange(0);
  return TRUE;
}

void CPelagonDlgFormula::OnOK()
{
  // Has to come before EndDialog; Cancel does not pass here, so the arrays stay as they were.
  m_Grid.Exchange(1);
  EndDialog(IDOK);
}

INT_PTR CPelagonDlgFormula::RunOverview(CPelagonRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent)
{
  COstrelParser* pTable = nullptr;
  if (data.m_pOwner)
  {
    pTable = &data.m_pOwner->m_Parser;
    pTable->Clear();
    data.RegisterImportedValues(1);
  }
  // the page is evaluated from a copy; the control keeps its text
  RtfBufferList pages;
  ctrl.StreamOut(pages, FALSE);
  CFormulaList list;
  CPelagonRichEditCtrl::EvaluatePageFormulas(pages, ctrl.m_crFormula, list, data.GetScriptSession(), pTable, nullptr);
  CPelagonDlgFormula dlg(&list, &data.m_arrExportValues, &data.m_arrInputValues, pParent);
  const INT_PTR result = dlg.DoModal();
  if (ctrl.GetSafeHwnd())
    ctrl.SetFocus();
  return result;
}
