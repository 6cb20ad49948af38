#include "CPelagonDlgInputVal.h"

#include "CPelagonRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

#include <GridCtrl.h>

namespace
{
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CPelagonDlgInputVal;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Eingabeparameter";
    t.cx = 260;
    t.cy = 200;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 246, 164},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 149, 179, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 203, 179, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

CPelagonDlgInputVal::CPelagonDlgInputVal(CArray<CVariableDef, const CVariableDef&>* pValues, CWnd* pParent)
  : CDialog(IDD, pParent), m_pValues(pValues)
{
  RegisterTemplate();
}

void CPelagonDlgInputVal::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_Grid);
}

BOOL CPelagonDlgInputVal::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgInputVal");
  return TRUE;
}

void CPelagonDlgInputVal::OnOK() { EndDialog(IDOK); }

int RunInputValues(int bAlways, CPelagonSubData* pData, unsigned long crFormula, CWnd* pParent)
{
  (void)bAlways;
  (void)pData;
  (void)crFormula;
  (void)pParent;
  return 0;
}

int ApplyInputValues(CPelagonSubData* pData, unsigned long crFormula)
{
  (void)pData;
  (void)crFormula;
  return 0;
}
