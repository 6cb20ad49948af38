/*
 * Edits the general output settings of a position through the CGeneralOutputSettings interface.
 * The constructor sees to the dialog template, OnInitDialog copies the settings into the members
 * and on to the controls, and OnOK takes the way back. The caller sets m_pSettings between
 * construction and DoModal; while it is null, the dialog opens with the values of its members and
 * OK stores nothing outside them. The help button picks its document by the language in the
 * registry settings.
 */
#include "CDlgAllg.h"

#include "CRegSettings.h"
#include "toolbox_shell.h"

#include <sarnik.h>

BEGIN_MESSAGE_MAP(CDlgAllg, CDialog)
  ON_BN_CLICKED(IDHELP, OnHelpButton)
END_MESSAGE_MAP()

namespace
{
const char kApp[] = "Ostrel Eingabe";
const char kLib[] = "zaduro_v_ovovuv";
const char kCls[] = "dlgAllg";
// The compiled help of the French installation, in the program folder.
const char kFrenchHelp[] = "Ausgabesteuerung Allgemeines.chm";

// Limits the spin arrows only; a number typed into the field is taken over even if it is larger.
constexpr int kMaxFirstPage = 16960;

// The initializer of the static local runs at the first call only, so further dialogs find the
// template already registered.
void RegisterTemplate()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDlgAllg::IDD;
    t.caption = "Allgemeine Einstellungen";
    t.cx = 230;
    t.cy = 150;
    // The spin control must directly follow its edit field: UDS_AUTOBUDDY takes the window before
    // it as its partner. UDS_NOTHOUSANDS keeps 16960 free of a separator, which DDX_Text could not
    // read as a number.
    t.items = {
        {"BUTTON", "Freie Textzeile", 0xFFFF, BS_GROUPBOX, 7, 5, 216, 32},
        {"EDIT", "", CDlgAllg::IDC_FREETEXT, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 14, 17, 202, 13},
        {"BUTTON", "Erste Seitennummer", 0xFFFF, BS_GROUPBOX, 7, 40, 216, 32},
        {"EDIT", "", CDlgAllg::IDC_FIRSTPAGE, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 14, 52, 50, 13},
        {UPDOWN_CLASSA, "", CDlgAllg::IDC_FIRSTPAGE_SPIN,
         UDS_SETBUDDYINT | UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_ARROWKEYS | UDS_NOTHOUSANDS, 64, 52, 10, 13},
        {"BUTTON", "Seitenumbruch nach Vortexttabellen einfügen", CDlgAllg::IDC_PAGEBREAK,
         WS_TABSTOP | BS_AUTOCHECKBOX, 14, 80, 202, 10},
        {"BUTTON", "Höhere Strichstärke bei Grafiken", CDlgAllg::IDC_THICKLINES, WS_TABSTOP | BS_AUTOCHECKBOX, 14, 95,
         202, 10},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 33, 128, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 90, 128, 50, 14},
        {"BUTTON", "Hilfe", IDHELP, WS_TABSTOP, 147, 128, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}

CDlgAllg::CDlgAllg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CDlgAllg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_FIRSTPAGE_SPIN, m_Spin);
  DDX_Text(pDX, IDC_FIRSTPAGE, m_nFirstPage);
  DDX_Text(pDX, IDC_FREETEXT, m_strFreeText);
  DDX_Check(pDX, IDC_PAGEBREAK, m_nPageBreak);
  DDX_Check(pDX, IDC_THICKLINES, m_nThickLines);
}

BOOL CDlgAllg::OnInitDialog()
{
  // Must come first: its data exchange attaches m_Spin, which SetRange32 below needs.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  if (m_pSettings)
  {
    const GeneralOutputValues values = m_pSettings->GetGeneralOutput();
    m_strFreeText = values.strFreeText;
    m_nFirstPage = values.nFirstPage;
    m_nPageBreak = values.nPageBreak;
    m_nThickLines = values.bThickLines ? 1 : 0;
    // A second transfer, since the one in the base class still showed the members as they were
    // before the settings were read.
    UpdateData(FALSE);
  }
  m_Spin.SetRange32(0, kMaxFirstPage);
  if (CWnd* pThick = GetDlgItem(IDC_THICKLINES))
    pThick->ShowWindow(m_bShowThickLines ? SW_SHOW : SW_HIDE);
  return TRUE;
}

void CDlgAllg::OnOK()
{
  // With text that is no number, UpdateData shows a box and fails; the dialog stays open and the
  // settings stay untouched.
  if (!UpdateData(TRUE))
    return;
  if (m_pSettings)
  {
    // Starts from the stored values, so that a field not assigned below, such as the hidden
    // thicker-lines option, goes back unchanged.
    GeneralOutputValues values = m_pSettings->GetGeneralOutput();
    values.strFreeText = m_strFreeText;
    values.nFirstPage = m_nFirstPage;
    values.nPageBreak = m_nPageBreak;
    if (m_bShowThickLines)
      values.bThickLines = m_nThickLines != 0;
    m_pSettings->SetGeneralOutput(values);
  }
  EndDialog(IDOK);
}

void CDlgAllg::OnHelpButton()
{
  CRegSettings& settings = GetRegSettings();
  CString strLanguage;
  // The settings object is shared and keeps its base key, so the key is moved up for this one read
  // and set to the Brevanix branch again afterwards.
  settings.SetBaseKey("software\\Ostrel");
  settings.GetStringValue("SARNIK", "Ostrel Eingabe", strLanguage, "deutsch");
  settings.SetBaseKey("software\\Ostrel\\Brevanix");
  if (strLanguage == "französisch")
    OpenProgramFile(kFrenchHelp);
  else
    OpenDataFile(SARNIK_Translate(kApp, kLib, kCls, "help\\Ausgabesteuerung Allgemeines.pdf"));
}
