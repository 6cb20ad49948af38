/*
 * Edits two groups of settings that are kept in different places. The five check boxes come from
 * the registry settings in OnInitDialog and go back there in OnOK, while the first page number is
 * passed in and out of the editor data by RunSettings. Both are written only after OK with valid
 * input. The two warning boxes depend on the box for error entries and are enabled or disabled
 * with it.
 */
#include "CPelagonDlgSettings.h"

#include "CPelagonSubData.h"
#include "CRegSettings.h"
#include "editor_dialog_texts.h"

namespace
{
void RegisterTemplate()
{
  // Runs once per program run. The two warning boxes sit at 19 instead of 7 to show that they
  // belong to the box above them.
  static const bool registered = [] {
    using D = CPelagonDlgSettings;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Velk-Pelagon Einstellungen";
    t.cx = 300;
    t.cy = 150;
    t.items = {
        {"BUTTON", "Fehlermeldungen im Dokument eintragen", D::IDC_GEN_ERRORS, WS_TABSTOP | BS_AUTOCHECKBOX, 7, 7, 230, 10},
        {"BUTTON", "Vorhandene Variable wird mit einem neuen Wert überschrieben", D::IDC_OVERWRITTEN,
         WS_TABSTOP | BS_AUTOCHECKBOX, 19, 21, 230, 10},
        {"BUTTON", "Nicht definierte Variable wird benutzt", D::IDC_UNKNOWN_VAR, WS_TABSTOP | BS_AUTOCHECKBOX, 19, 35,
         230, 10},
        {"BUTTON",
         "Lastübernahmeprotokoll über die Zwischenablage kopierbar. Übernahmen werden im Zieldokument automatisch "
         "eingefügt.",
         D::IDC_LT_CMD, WS_TABSTOP | BS_AUTOCHECKBOX | BS_MULTILINE, 7, 53, 230, 20},
        {"BUTTON", "Lastübernahmeprotokoll in der Ausgabe ausblenden", D::IDC_LT_HIDE, WS_TABSTOP | BS_AUTOCHECKBOX, 7,
         77, 230, 10},
        {"STATIC", "Anfangsseitennummer:", 0xFFFF, SS_LEFT, 7, 97, 80, 8},
        {"EDIT", "", D::IDC_FIRST_PAGE, WS_TABSTOP | WS_BORDER | ES_NUMBER, 90, 95, 40, 12},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 243, 7, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 243, 24, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonDlgSettings, CDialog)
  ON_BN_CLICKED(IDC_GEN_ERRORS, OnGenErrors)
END_MESSAGE_MAP()

CPelagonDlgSettings::CPelagonDlgSettings(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CPelagonDlgSettings::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Check(pDX, IDC_GEN_ERRORS, m_bGenErrors);
  DDX_Check(pDX, IDC_OVERWRITTEN, m_bVariableOverwritten);
  DDX_Check(pDX, IDC_UNKNOWN_VAR, m_bUnknownVar);
  DDX_Check(pDX, IDC_LT_CMD, m_bLtCmd);
  DDX_Check(pDX, IDC_LT_HIDE, m_bLtHide);
  // An integer transfer: a field left empty can't be converted and makes UpdateData fail.
  // ES_NUMBER blocks letters while typing but doesn't prevent an empty field.
  DDX_Text(pDX, IDC_FIRST_PAGE, m_nFirstPage);
}

BOOL CPelagonDlgSettings::OnInitDialog()
{
  TranslateEditorDialog(*this, "DlgSettings");
  CRegSettings& settings = GetRegSettings();
  // The settings are read before the base call because that call copies the members into the check
  // boxes. Read later, they would not show. The last argument is the value for a missing entry:
  // the error entries and both warnings start on, the two protocol options off.
  settings.GetIntValue("Pelagon", "bGenErrors", m_bGenErrors, 1);
  settings.GetIntValue("Pelagon", "bVariableOverwritten", m_bVariableOverwritten, 1);
  settings.GetIntValue("Pelagon", "bUnknownVar", m_bUnknownVar, 1);
  settings.GetIntValue("Pelagon", "ltCmd", m_bLtCmd, 0);
  settings.GetIntValue("Pelagon", "ltHide", m_bLtHide, 0);
  CDialog::OnInitDialog();
  // Needs the check box already filled, so it follows the base call.
  EnableWarnings();
  return TRUE;
}

// Only the usability changes. A disabled warning box keeps its check mark, and OnOK saves it like
// the others.
void CPelagonDlgSettings::EnableWarnings()
{
  const BOOL bOn = IsDlgButtonChecked(IDC_GEN_ERRORS) == BST_CHECKED;
  for (int id : {IDC_OVERWRITTEN, IDC_UNKNOWN_VAR})
    if (CWnd* p = GetDlgItem(id))
      p->EnableWindow(bOn);
}

void CPelagonDlgSettings::OnGenErrors() { EnableWarnings(); }

void CPelagonDlgSettings::OnOK()
{
  // With an invalid page number the dialog stays open and no setting is written, so the settings
  // are saved together or not at all.
  if (!UpdateData(TRUE))
    return;
  CRegSettings& settings = GetRegSettings();
  settings.SetIntValue("Pelagon", "bGenErrors", m_bGenErrors);
  settings.SetIntValue("Pelagon", "bVariableOverwritten", m_bVariableOverwritten);
  settings.SetIntValue("Pelagon", "bUnknownVar", m_bUnknownVar);
  settings.SetIntValue("Pelagon", "ltCmd", m_bLtCmd);
  settings.SetIntValue("Pelagon", "ltHide", m_bLtHide);
  // Ends the dialog directly; the base OnOK would transfer the controls a second time.
  EndDialog(IDOK);
}

INT_PTR CPelagonDlgSettings::RunSettings(CPelagonSubData& data, CWnd* pParent)
{
  CPelagonDlgSettings dlg(pParent);
  // The page number is the only member worth setting here, as OnInitDialog overwrites the check
  // box members.
  dlg.m_nFirstPage = data.iPage;
  const INT_PTR result = dlg.DoModal();
  // After Cancel the data keeps its old page number. The check box settings need nothing here,
  // since OnOK has already saved them.
  if (result == IDOK)
    data.iPage = dlg.m_nFirstPage;
  return result;
}
