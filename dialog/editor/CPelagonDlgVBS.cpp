/*
 * Runs the modal dialog for the two macro files and the page's script. RunScriptDialog fills a new
 * dialog from the settings and the editor data, and the buttons then work on the dialog's members,
 * passing texts to the script engine's editor through the session. OK carries the members back and
 * loads the macros; Cancel leaves settings and data as they were before that round.
 */
#include "CPelagonDlgVBS.h"

#include "CPelagonSubData.h"
#include "CRegSettings.h"
#include "editor_dialog_texts.h"

#include <afxdlgs.h>
#include <vospa.h>

namespace
{
void RegisterTemplate()
{
  // The static runs the registration once, at the first construction; the dialog later finds its
  // template by IDD.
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

void CPelagonDlgVBS::OnEditMaker()
{
  UpdateData(TRUE);
  EditMacroFile(m_hSession, m_strMakerFile, nullptr, -1, -1);
}

void CPelagonDlgVBS::OnEditUser()
{
  // Reads the field first, so the file opened is the one typed just now, not the one last stored.
  UpdateData(TRUE);
  EditMacroFile(m_hSession, m_strUserFile, nullptr, -1, -1);
}

void CPelagonDlgVBS::OnEditScript()
{
  // A null answer keeps the script; an edited one stays in the dialog's member until OK hands it
  // to the data.
  if (const char* edited = VOSPA_EditMacro(m_hSession, m_strScript, "", -1, -1))
    m_strScript = edited;
}

void CPelagonDlgVBS::OnChooseUser()
{
  UpdateData(TRUE);
  const CString folder = GetWorkingDir();
  const CString filter = TranslateEditorText("DlgVBS", "Visual BasicScript Dateien|*.bas;*.vbs||");
  CFileDialog dlg(TRUE, "bas", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter, this);
  // the folder of the present file
  int cut = m_strUserFile.GetLength();
  while (cut > 0 && m_strUserFile[cut - 1] != '\\' && m_strUserFile[cut - 1] != '/')
    --cut;
  const CString start = cut > 0 ? m_strUserFile.Left(cut - 1) : CString();
  if (!start.IsEmpty())
    dlg.m_ofn.lpstrInitialDir = start;
  if (dlg.DoModal() == IDOK)
  {
    m_strUserFile = dlg.GetPathName();
    // Without this the next UpdateData(TRUE) would bring back the old path from the field.
    UpdateData(FALSE);
  }
  RestoreCurrentDirectory(folder);
}

void CPelagonDlgVBS::OnHelpVbs() { OpenEditorHelp("velk-pelagon.chm", "/Visual_Basic_Script.htm"); }

void CPelagonDlgVBS::OnHelpScript() { OpenEditorHelp("script56.chm", "/html/vsgrpfeatures.htm"); }

INT_PTR CPelagonDlgVBS::RunScriptDialog(CPelagonSubData& data, CWnd* pParent)
{
  // again until the macros load or the user gives up
  for (;;)
  {
    CPelagonDlgVBS dlg(pParent);
    // After a failed load this reads the paths stored in the round before, so the user sees the
    // rejected file again.
    GetMacroFilePaths(dlg.m_strMakerFile, dlg.m_strUserFile);
    dlg.m_strScript = data.m_strScript;
    dlg.m_hSession = data.GetScriptSession();
    if (dlg.DoModal() != IDOK)
      return IDCANCEL;
    CRegSettings& settings = GetRegSettings();
    // The paths are stored before the load because LoadMacroFiles is given none. A Cancel in a
    // later round does not undo them.
    settings.SetStringValue("Pelagon", "ostrelMacroFile", dlg.m_strMakerFile);
    settings.SetStringValue("Pelagon", "userMacroFile", dlg.m_strUserFile);
    data.m_strScript = dlg.m_strScript;
    if (data.LoadMacroFiles(0))
      return IDOK;
  }
}
