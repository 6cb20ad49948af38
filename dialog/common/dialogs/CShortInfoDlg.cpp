/*
 * Shows a modal text box that a timer closes through OnOK. SetText has to come before DoModal,
 * because OnInitDialog reads the stored text and time once, to fill the label and start the timer.
 */
#include "CShortInfoDlg.h"

BEGIN_MESSAGE_MAP(CShortInfoDlg, CDialog)
  ON_WM_TIMER()
END_MESSAGE_MAP()

namespace
{
void RegisterTemplate()
{
  // The static initialiser runs on the first construction only, so later dialogs reuse the
  // registered template.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CShortInfoDlg::IDD;
    t.style = WS_POPUP | WS_BORDER | DS_MODALFRAME | DS_SETFONT;
    t.caption = "";
    t.cx = 186;
    t.cy = 90;
    t.fontFace = "MS Sans Serif";
    t.pointSize = 8;
    t.items = {
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 68, 70, 50, 14},
        {"BUTTON", "", 0xFFFF, BS_GROUPBOX, 7, 3, 172, 62},
        {"STATIC", "Informationen werden hier ausgegeben", CShortInfoDlg::IDC_TEXT, SS_LEFT, 14, 13, 158, 48},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}

CShortInfoDlg::CShortInfoDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CShortInfoDlg::SetText(LPCTSTR pszText, UINT nDisplayTime)
{
  m_strText = pszText ? pszText : "";
  m_nDisplayTime = nDisplayTime;
}

BOOL CShortInfoDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  SetDlgItemText(IDC_TEXT, m_strText);
  SetTimer(TIMER_ID, m_nDisplayTime);
  return TRUE;
}

void CShortInfoDlg::OnTimer(UINT_PTR nIDEvent)
{
  if (nIDEvent != TIMER_ID)
  {
    CDialog::OnTimer(nIDEvent);
    return;
  }
  // A window timer keeps firing until it is killed, so it is stopped before the dialog ends.
  KillTimer(TIMER_ID);
  OnOK();
}

void ShowShortInfo(LPCTSTR text, UINT displayTime)
{
  // Logged first, because DoModal returns only when the box has closed.
  WriteMessageLog("ShortInfo", text ? text : "");
  CShortInfoDlg dlg(NULL);
  dlg.SetText(text, displayTime);
  dlg.DoModal();
}
