/*
 * Asks for a search text with its options and runs the control's find. RunSearch loads the dialog
 * from the editor data, stores the confirmed settings there and passes on to FindNext, which reads
 * nothing but that data. The first search and each repeat therefore take the same path. The file
 * also provides the enabling of the direction radios that the replace dialog shares.
 */
#include "CPelagonDlgSearch.h"

#include "COleRichEditCtrl.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  // One registration serves all later instances of this dialog.
  static const bool registered = [] {
    using D = CPelagonDlgSearch;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Suchen";
    t.cx = 250;
    t.cy = 96;
    t.items = {
        {"STATIC", "Suchen nach:", 0xFFFF, SS_LEFT, 7, 9, 50, 8},
        {"EDIT", "", D::IDC_SEARCH_TEXT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 7, 120, 12},
        {"BUTTON", "Groß/Kleinschreibung", D::IDC_MATCH_CASE, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 26, 100, 10},
        {"BUTTON", "Nur ganze Wörter", D::IDC_WHOLE_WORD, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 40, 100, 10},
        {"BUTTON", "Gesamter Text", D::IDC_WHOLE_TEXT, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 54, 100, 10},
        {"BUTTON", "Richtung", 0xFFFF, BS_GROUPBOX, 115, 24, 65, 40},
        {"BUTTON", "Aufwärts", D::IDC_UP, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 120, 36, 55, 10},
        {"BUTTON", "Abwärts", D::IDC_DOWN, BS_AUTORADIOBUTTON, 120, 48, 55, 10},
        {"STATIC", "Hinweis: 'Weitersuchen' mit der Taste F3.", 0xFFFF, SS_LEFT, 7, 76, 170, 8},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 193, 7, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 193, 24, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

// Reads the check box in the window and not a member, so it gives the right result only after the
// members have been transferred to the controls. Any dialog using these three IDs can call it; a
// missing radio is skipped.
void EnableDirectionRadios(CWnd& dlg)
{
  const BOOL bWholeText = dlg.IsDlgButtonChecked(CPelagonDlgSearch::IDC_WHOLE_TEXT) == BST_CHECKED;
  for (int id : {CPelagonDlgSearch::IDC_UP, CPelagonDlgSearch::IDC_DOWN})
    if (CWnd* p = dlg.GetDlgItem(id))
      p->EnableWindow(!bWholeText);
}

BEGIN_MESSAGE_MAP(CPelagonDlgSearch, CDialog)
  ON_BN_CLICKED(IDC_WHOLE_TEXT, OnWholeText)
END_MESSAGE_MAP()

CPelagonDlgSearch::CPelagonDlgSearch(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CPelagonDlgSearch::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_MATCH_CASE, m_bMatchCase);
  // The index counts from IDC_UP, which opens the group, so 0 selects up and 1 selects down.
  DDX_Radio(pDX, IDC_UP, m_nDirection);
  DDX_Text(pDX, IDC_SEARCH_TEXT, m_strSearch);
  DDX_Check(pDX, IDC_WHOLE_WORD, m_bWholeWord);
  DDX_Check(pDX, IDC_WHOLE_TEXT, m_bWholeText);
}

BOOL CPelagonDlgSearch::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgSearch");
  // Called once here because the box can start checked, and no click has been sent yet to disable
  // the radios.
  EnableDirectionRadios(*this);
  return TRUE;
}

void CPelagonDlgSearch::OnWholeText() { EnableDirectionRadios(*this); }

INT_PTR CPelagonDlgSearch::RunSearch(COleRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent)
{
  CPelagonDlgSearch dlg(pParent);
  // The whole-text option is not loaded from the data, so it starts checked each time.
  dlg.m_bMatchCase = data.bCase;
  dlg.m_bWholeWord = data.bWord;
  dlg.m_nDirection = data.bDirection ? 1 : 0;
  dlg.m_strSearch = data.searchStr;
  const INT_PTR result = dlg.DoModal();
  // Anything but OK returns before the stored settings or the selection change.
  if (result != IDOK)
    return result;
  if (dlg.m_bWholeText)
  {
    // The start of the text leaves only the downward direction useful. It overrides the chosen
    // radio and is stored, so repeats continue downwards.
    dlg.m_nDirection = 1;
    ctrl.SetSelection(0, 0);
  }
  data.bCase = dlg.m_bMatchCase;
  data.bWord = dlg.m_bWholeWord;
  data.bDirection = dlg.m_nDirection;
  data.searchStr = dlg.m_strSearch;
  // The settings must be stored by now, as FindNext takes them from the data. Its result is
  // dropped: the caller learns how the dialog was closed, not whether the text was found.
  FindNext(ctrl, data);
  return result;
}

BOOL CPelagonDlgSearch::FindNext(COleRichEditCtrl& ctrl, const CPelagonSubData& data)
{
  COleRichEditCtrl::CSearchParams params;
  params.strFind = data.searchStr;
  params.bMatchCase = data.bCase ? TRUE : FALSE;
  params.bWholeWord = data.bWord ? TRUE : FALSE;
  // Reduces the stored number to 0 or 1, the two directions the dialog uses.
  params.nDirection = data.bDirection ? 1 : 0;
  params.bSilent = FALSE;
  return ctrl.FindText(params);
}
