/*
 * Lets the user edit a list of named values in a grid and carries them into the formulas of a
 * page. RunInputValues decides whether to ask, shows the dialog and then calls ApplyInputValues,
 * which can also be used alone. The grid works on the addresses of the values in the caller's
 * array, so the dialog hands nothing back separately. Applying parses the page into a formula
 * list, changes the matching definitions there and writes the list back once at the end.
 */
#include "CPelagonDlgInputVal.h"

#include "CBaseData.h"
#include "CPelagonRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

#include <GridCtrl.h>
#include <trelm.h>

#include <memory>

namespace
{
void RegisterTemplate()
{
  // The static's initialiser runs on the first construction only, so the template is registered
  // once and before DoModal needs it.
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
  m_Grid.ClearEntries();
  m_arrFormats.RemoveAll();
  if (m_pValues)
  {
    // A separate first loop completes the format array before the grid receives its entries. The
    // unit "kN" gives "%.2lf [kN]".
    for (int i = 0; i < m_pValues->GetSize(); ++i)
    {
      // two decimals and the unit in brackets
      CString format;
      format.Format("%%.2lf [%s]", static_cast<LPCTSTR>(m_pValues->GetAt(i).unit));
      m_arrFormats.Add(format);
    }
    for (int i = 0; i < m_pValues->GetSize(); ++i)
    {
      CVariableDef& v = m_pValues->ElementAt(i);
      // The grid gets the address of the array's own value, so the array must not be resized while
      // the dialog is open.
      m_Grid.AddDouble(v.desc, &v.val, m_arrFormats[i], 1.0);
    }
  }
  m_Grid.BuildGrid();
  m_Grid.ExchangeData(FALSE);
  m_Grid.SetColumnWidth(0, 75);
  m_Grid.SetColumnWidth(1, 25);
  m_Grid.RecalcLayout();
  return TRUE;
}

void CPelagonDlgInputVal::OnOK()
{
  // This transfer happens only on OK; Cancel ends the dialog without it.
  m_Grid.ExchangeData(TRUE);
  EndDialog(IDOK);
}

namespace
{
// A template document: its root has "info" with "bIsTemplate" not 0.
bool IsTemplateDocument(const CPelagonSubData& data)
{
  // Data without an owner or an open document counts as no template, so RunInputValues with
  // bAlways 0 then returns without asking.
  if (!data.m_pOwner || !data.m_pOwner->m_hDoc)
    return false;
  const int root = TRELM_GetRootElement(data.m_pOwner->m_hDoc);
  const int info = root ? TRELM_FindFirstChild(root, "info") : 0;
  return info && TRELM_GetInt(info, "bIsTemplate") != 0;
}
}  // namespace

int RunInputValues(int bAlways, CPelagonSubData* pData, unsigned long crFormula, CWnd* pParent)
{
  if (!pData || pData->m_arrInputValues.GetSize() == 0)
    return 0;
  if (!bAlways && !IsTemplateDocument(*pData))
    return 0;
  CPelagonDlgInputVal dlg(&pData->m_arrInputValues, pParent);
  if (dlg.DoModal() != IDOK)
    return 0;
  // The return value reports the confirmation, so it is 1 even if no definition matched.
  ApplyInputValues(pData, crFormula);
  return 1;
}

int ApplyInputValues(CPelagonSubData* pData, unsigned long crFormula)
{
  if (!pData || pData->m_Pages.GetSize() == 0)
    return 0;
  CFormulaList list;
  CPelagonRichEditCtrl::ParseFormulas(pData->m_Pages, list, crFormula);
  // The kind tested in the loop below is set by this classification, so it has to come first.
  for (CFormula& f : list)
    CPelagonRichEditCtrl::ClassifyFormula(f);
  // Stands in when the data has no owner whose parser could be used; it lives until the function
  // returns.
  std::unique_ptr<COstrelParser> own;
  COstrelParser* pTable = pData->m_pOwner ? &pData->m_pOwner->m_Parser : nullptr;
  if (!pTable)
  {
    own = std::make_unique<COstrelParser>();
    pTable = own.get();
  }
  int changed = 0;
  for (int i = 0; i < pData->m_arrInputValues.GetSize(); ++i)
  {
    const CVariableDef& v = pData->m_arrInputValues[i];
    for (std::size_t k = 0; k < list.size(); ++k)
    {
      CFormula& f = list[k];
      // There is no break after a match, so each definition with this name receives the value.
      if (f.kind != CFormula::KindDefinition || f.valuePos < 0 || f.name != v.varName)
        continue;
      CString text;
      // The rounded text becomes the expression itself: 3.14159 with two decimals is stored as
      // "3.14", and the evaluation works with that.
      text.Format("%.*lf", f.decimals, v.val);
      f.expression = text;
      f.resultText = text;
      CPelagonRichEditCtrl::EvaluateFormulas(list, static_cast<int>(k), pData->GetScriptSession(), pTable);
      changed = 1;
    }
  }
  // Without a match the pages are not touched.
  if (changed)
    ApplyFormulaTexts(pData->m_Pages, list);
  return changed;
}
