/*
 * Lets the user pick a single exported value and keeps a copy of it in m_ImpVal for the caller.
 * Position and tree path live in static strings, so the next dialog can open at the same place. OK
 * and a double click both end in OnOK, which closes the dialog only for a real value. The
 * position's definitions change only when the caller then runs ApplyToPosition.
 */
#include "CDlgSimpleImportVal.h"

#include "CBaseData.h"
#include "TreePaths.h"
#include "import_values.h"
#include "toolbox_shell.h"

#include <sarnik.h>

namespace {

void RegisterTemplate()
{
  // The initializer of the static runs once, so further dialogs do not register the template
  // again.
  static const bool registered = [] {
    using D = CDlgSimpleImportVal;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Wertübernahme";
    t.cx = 400;
    t.cy = 180;
    // The ids of list and tree must be those the base class attaches in DoDataExchange.
    t.items = {
        {"BUTTON", "Bitte wählen Sie eine Position", 0xFFFF, BS_GROUPBOX, 7, 4, 160, 170},
        {WC_LISTVIEWA, "", D::IDC_POSITIONS, WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 13, 16, 148, 152},
        {"BUTTON", "Bitte wählen Sie den gewünschten Wert", 0xFFFF, BS_GROUPBOX, 173, 4, 160, 170},
        {WC_TREEVIEWA, "", D::IDC_TREE,
         WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 179, 16, 148, 152},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 343, 16, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 343, 36, 50, 14},
        {"BUTTON", "Hilfe", D::IDC_HELPBUTTON, WS_TABSTOP, 343, 56, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgSimpleImportVal, CDlgImportValBase)
  ON_BN_CLICKED(IDC_HELPBUTTON, OnHelp)
  ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnTreeDblClk)
END_MESSAGE_MAP()

CDlgSimpleImportVal::CDlgSimpleImportVal(CWnd* pParent) : CDlgImportValBase(IDD, pParent) { RegisterTemplate(); }

CString& CDlgSimpleImportVal::LastPosition()
{
  static CString s_strPosition;
  return s_strPosition;
}

CString& CDlgSimpleImportVal::LastTreePath()
{
  static CString s_strTreePath;
  return s_strTreePath;
}

BOOL CDlgSimpleImportVal::OnInitDialog()
{
  // Attaches the controls through DoDataExchange, so it has to come before the list gets its
  // columns and rows.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "DlgSimpleImportVal", m_hWnd);
  SetupPositionList();
  FillPositionList();
  UpdateData(FALSE);
  return TRUE;
}

bool CDlgSimpleImportVal::IsPreselected(const CString& strName) const
{
  // Without a remembered name nothing is preselected; case does not count, so "POS1" finds "pos1".
  return !LastPosition().IsEmpty() && strName.CompareNoCase(LastPosition()) == 0;
}

void CDlgSimpleImportVal::FillPositionList()
{
  // the remembered path is read before the preselection shows a tree
  const CString path = LastTreePath();
  CDlgImportValBase::FillPositionList();
  const int at = GetSelectedPosition();
  // Nothing is remembered yet, or the remembered position is not in this folder.
  if (at < 0)
    return;
  m_List.EnsureVisible(at, FALSE);
  LastPosition() = m_List.GetItemText(at, 0);
  ShowPositionExports(LastPosition() + ".vkx");
  if (!path.IsEmpty()) {
    HTREEITEM h = nullptr;
    SelectTreeItemByPath(h, path, &m_Tree, true);
  }
}

void CDlgSimpleImportVal::OnPositionChanged()
{
  const int at = GetSelectedPosition();
  if (at < 0)
    return;
  // Remembered on selection, so it is kept even after Cancel; the tree path is stored only in
  // OnOK.
  LastPosition() = m_List.GetItemText(at, 0);
  ShowPositionExports(LastPosition() + ".vkx");
}

void CDlgSimpleImportVal::OnOK()
{
  UpdateData(TRUE);
  HTREEITEM h = m_Tree.GetSelectedItem();
  const ImpVal* value = GetTreeValue(h);
  if (!value)
    return;  // a folder or nothing chosen: the dialog stays open
  // Copied, because value points into m_arrTreeValues, which the next tree rebuild empties.
  m_ImpVal = *value;
  GetTreeItemPath(LastTreePath(), h, &m_Tree);
  // Puts the position in front of the name: Ax from pos1.vkx becomes "pos1_Ax".
  m_ImpVal.varName = FormImportVariableName(m_strShownFile, value->varName);
  EndDialog(IDOK);
}

void CDlgSimpleImportVal::ApplyToPosition(CBaseData* pPosition)
{
  if (!pPosition)
    return;
  AddImportedValueToVarDef(pPosition, m_ImpVal);
  // Has to follow the insertion, so that the new entry is included and formulas can use its name.
  pPosition->CollectExports();
}

void CDlgSimpleImportVal::OnHelp() { OpenProgramFile("Grundlagen.chm"); }

void CDlgSimpleImportVal::OnTreeDblClk(NMHDR* pHdr, LRESULT* pResult)
{
  (void)pHdr;
  *pResult = 0;
  UpdateData(TRUE);
  // Takes the selected item; a double click on a folder therefore leaves the dialog open.
  OnOK();
}
