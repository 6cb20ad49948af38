/*
 * Collects search text, replacement and options, stores them in the editor data and starts the
 * control's replace. RunReplace fills the dialog from the data and, after OK, writes the settings
 * back before building the parameters from them. ReplaceNext builds its parameters from the same
 * stored fields, so it repeats the last confirmed settings without a dialog. The search dialog
 * uses these fields too, except the replacement text, so a text entered in one appears in the
 * other.
 */
#include "CPelagonDlgReplace.h"

#include "COleRichEditCtrl.h"
#include "CPelagonDlgSearch.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  // Registration happens once, at the first construction of the dialog. In the list below the
  // order matters for the two radios: "Aufwärts" opens the group with WS_GROUP, "Abwärts" follows
  // without it, and OK starts the next group.
  static const bool registered = [] {
    using D = CPelagonDlgReplace;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Ersetzen";
    t.cx = 250;
    t.cy = 126;
    t.items = {
        {"STATIC", "Suchen nach:", 0xFFFF, SS_LEFT, 7, 9, 50, 8},
        {"EDIT", "", D::IDC_SEARCH_TEXT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 7, 120, 12},
        {"STATIC", "Ersetzen mit:", 0xFFFF, SS_LEFT, 7, 25, 50, 8},
        {"EDIT", "", D::IDC_REPLACE_TEXT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 60, 23, 120, 12},
        {"BUTTON", "Groß/Kleinschreibung", D::IDC_MATCH_CASE, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 42, 100, 10},
        {"BUTTON", "Nur ganze Wörter", D::IDC_WHOLE_WORD, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 56, 100, 10},
        {"BUTTON", "Gesamter Text", D::IDC_WHOLE_TEXT, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 70, 100, 10},
        {"BUTTON", "Nachfragen", D::IDC_CONFIRM, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 84, 100, 10},
        {"BUTTON", "Alle ersetzen", D::IDC_REPLACE_ALL, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 98, 100, 10},
        {"BUTTON", "Richtung", 0xFFFF, BS_GROUPBOX, 115, 40, 65, 40},
        {"BUTTON", "Aufwärts", D::IDC_UP, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 120, 52, 55, 10},
        {"BUTTON", "Abwärts", D::IDC_DOWN, BS_AUTORADIOBUTTON, 120, 64, 55, 10},
        {"STATIC", "Hinweis: 'Nochmal Ersetzen' mit der Taste Alt-F3.", 0xFFFF, SS_LEFT, 7, 112, 190, 8},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 193, 7, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 193, 24, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Covers only what the data stores. Confirm and replace-all are not part of it, so both callers
// set them afterwards.
COleRichEditCtrl::CSearchParams ReplaceParams(const CPelagonSubData& data)
{
  COleRichEditCtrl::CSearchParams params;
  params.strFind = data.searchStr;
  params.strReplace = data.replaceStr;
  params.bMatchCase = data.bCase ? TRUE : FALSE;
  params.bWholeWord = data.bWord ? TRUE : FALSE;
  params.nDirection = data.bDirection ? 1 : 0;
  return params;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonDlgReplace, CDialog)
  ON_BN_CLICKED(IDC_WHOLE_TEXT, OnWholeText)
END_MESSAGE_MAP()

CPelagonDlgReplace::CPelagonDlgReplace(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CPelagonDlgReplace::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_REPLACE_ALL, m_bReplaceAll);
  DDX_Check(pDX, IDC_WHOLE_TEXT, m_bWholeText);
  DDX_Check(pDX, IDC_MATCH_CASE, m_bMatchCase);
  DDX_Check(pDX, IDC_CONFIRM, m_bConfirm);
  // Transfers the index within the radio group that starts at IDC_UP: 0 is up, 1 is down. A
  // WS_GROUP style on the second radio would break this numbering.
  DDX_Radio(pDX, IDC_UP, m_nDirection);
  DDX_Text(pDX, IDC_SEARCH_TEXT, m_strSearch);
  DDX_Text(pDX, IDC_REPLACE_TEXT, m_strReplace);
  DDX_Check(pDX, IDC_WHOLE_WORD, m_bWholeWord);
}

BOOL CPelagonDlgReplace::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgReplace");
  // Has to follow the base call, which puts the members into the controls, because the function
  // reads the check box and not m_bWholeText. It works here since both dialogs use the same IDs
  // for the check box and the radios.
  EnableDirectionRadios(*this);
  return TRUE;
}

// The automatic check box has already changed its state when the click arrives, so the radios
// follow the new state.
void CPelagonDlgReplace::OnWholeText() { EnableDirectionRadios(*this); }

INT_PTR CPelagonDlgReplace::RunReplace(COleRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent)
{
  CPelagonDlgReplace dlg(pParent);
  dlg.m_bMatchCase = data.bCase;
  dlg.m_bWholeWord = data.bWord;
  // Any nonzero value becomes 1, since the radio transfer knows only the indexes 0 and 1.
  dlg.m_nDirection = data.bDirection ? 1 : 0;
  dlg.m_strSearch = data.searchStr;
  dlg.m_strReplace = data.replaceStr;
  const INT_PTR result = dlg.DoModal();
  // Cancel leaves the stored settings, the selection and the text as they were.
  if (result != IDOK)
    return result;
  if (dlg.m_bWholeText)
  {
    // Replacing the whole text means going down from position 0; upwards from there nothing would
    // be left to search. The forced direction is also stored below, so a later ReplaceNext runs
    // downwards as well.
    dlg.m_nDirection = 1;
    ctrl.SetSelection(0, 0);
  }
  data.bCase = dlg.m_bMatchCase;
  data.bWord = dlg.m_bWholeWord;
  data.bDirection = dlg.m_nDirection;
  data.searchStr = dlg.m_strSearch;
  data.replaceStr = dlg.m_strReplace;
  COleRichEditCtrl::CSearchParams params = ReplaceParams(data);
  // Taken straight from the dialog and not stored, so both boxes are unchecked again the next
  // time.
  params.bConfirm = dlg.m_bConfirm ? TRUE : FALSE;
  params.bReplaceAll = dlg.m_bReplaceAll ? TRUE : FALSE;
  ctrl.ReplaceText(params);
  return result;
}

void CPelagonDlgReplace::ReplaceNext(COleRichEditCtrl& ctrl, const CPelagonSubData& data)
{
  COleRichEditCtrl::CSearchParams params = ReplaceParams(data);
  // Set regardless of what the dialog last used, so a repeat after an unconfirmed replace-all
  // still handles one place at a time with a question.
  params.bConfirm = TRUE;
  params.bReplaceAll = FALSE;
  ctrl.ReplaceText(params);
}
