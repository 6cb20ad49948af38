// Helpers for the dialog tests: a stand-in for the user in front of modal dialogs, restored at the
// end, and a host window with a few controls to put pages and controls on.
#pragma once

#include <afxcmn.h>

#include <utility>

// A test's stand-in for the user in front of modal dialogs while it lives.
class DialogAnswererScope
{
public:
  explicit DialogAnswererScope(AfxDialogAnswerer answerer) : m_old(AfxSetDialogAnswerer(std::move(answerer))) {}
  ~DialogAnswererScope() { AfxSetDialogAnswerer(std::move(m_old)); }
  DialogAnswererScope(const DialogAnswererScope&) = delete;
  DialogAnswererScope& operator=(const DialogAnswererScope&) = delete;

private:
  AfxDialogAnswerer m_old;
};

// A modeless top-level window made from a template of the test's own: a tab control 2001, two
// edits 2002 and 2003 and a button 2004, 300 x 200 dialog units.
class CTestHostDlg : public CDialog
{
public:
  enum : UINT { IDD = 32700, IDC_TAB = 2001, IDC_EDIT1 = 2002, IDC_EDIT2 = 2003, IDC_BUTTON = 2004 };

  CTestHostDlg() : CDialog(IDD)
  {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "Testfenster";
    t.cx = 300;
    t.cy = 200;
    t.items = {
        {WC_TABCONTROLA, "", IDC_TAB, WS_TABSTOP, 5, 5, 290, 150},
        {"EDIT", "", IDC_EDIT1, WS_TABSTOP | WS_BORDER, 5, 160, 80, 12},
        {"EDIT", "", IDC_EDIT2, WS_TABSTOP | WS_BORDER, 90, 160, 80, 12},
        {"BUTTON", "Knopf", IDC_BUTTON, WS_TABSTOP, 200, 160, 50, 14},
    };
    RegisterDialogTemplate(t);
  }
  BOOL Open()
  {
    if (!Create(IDD))
      return FALSE;
    ShowWindow(SW_SHOW);
    return TRUE;
  }
};
