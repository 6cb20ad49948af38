#include "CPelagonDlgVBS.h"

#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CPelagonDlgVBS;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Visual Basic Scripting";
    t.cx = 320;
    t.cy = 120;
    t.items = {
        {"STATIC", "Makrodatei des Herstellers:", 0xFFFF, SS_LEFT, 7, 9, 100, 8},
        {"EDIT", "", D::IDC_MAKER_FILE, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL | ES_READONLY, 7, 19, 220, 12},
        {"BUTTON", "Bearbeiten", D::IDC_EDIT_MAKER, WS_TABSTOP, 250, 18, 60, 14},
        {"STATIC", "Makrodatei des Anwenders:", 0xFFFF, SS_LEFT, 7, 37, 100, 8},
        {"EDIT", "", D::IDC_USER_FILE, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 7, 47, 220, 12},
        {"BUTTON", "...", D::IDC_CHOOSE_USER, WS_TABSTOP, 230, 46, 16, 14},
        {"BUTTON", "Bearbeiten", D::IDC_EDIT_USER, WS_TABSTOP, 250, 46, 60, 14},
        {"STATIC", "Aktuelles Dokument", 0xFFFF, SS_LEFT, 7, 69, 100, 8},
        {"BUTTON", "Bearbeiten", D::IDC_EDIT_SCRIPT, WS_TABSTOP, 250, 66, 60, 14},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 99, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 61, 99, 50, 14},
        {"BUTTON", "Hilfe", D::IDC_HELP_VBS, WS_TABSTOP, 115, 99, 50, 14},
        {"BUTTON", "Visual Basic Script Hilfe", D::IDC_HELP_SCRIPT, WS_TABSTOP, 210, 99, 100, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonDlgVBS, CDialog)
  ON_BN_CLICKED(IDC_EDIT_MAKER, OnEditMaker)
  ON_BN_CLICKED(IDC_EDIT_USER, OnEditUser)
  ON_BN_CLICKED(IDC_EDIT_SCRIPT, OnEditScript)
  ON_BN_CLICKED(IDC_CHOOSE_USER, OnChooseUser)
  ON_BN_CLICKED(IDC_HELP_VBS, OnHelpVbs)
  ON_BN_CLICKED(IDC_HELP_SCRIPT, OnHelpScript)
END_MESSAGE_MAP()

CPelagonDlgVBS::CPelagonDlgVBS(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CPelagonDlgVBS::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_MAKER_FILE, m_strMakerFile);
  DDX_Text(pDX, IDC_USER_FILE, m_strUserFile);
}

BOOL CPelagonDlgVBS::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "DlgVBS");
  return TRUE;
}

void CPelagonDlgVBS::OnEditMaker() {}
void CPelagonDlgVBS::OnEditUser() {}
void CPelagonDlgVBS::OnEditScript() {}
void CPelagonDlgVBS::OnChooseUser() {}
void CPelagonDlgVBS::OnHelpVbs() {}
void CPelagonDlgVBS::OnHelpScript() {}

INT_PTR CPelagonDlgVBS::RunScriptDialog(CPelagonSubData& data, CWnd* pParent)
{
  (void)data;
  (void)pParent;
  return IDCANCEL;
}
