/*
 * Runs the fire protection dialog as a loop between the grid and the record set by SetData.
 * OnInitDialog hands the record to the grid and fills it, OnOK reads the grid back and stays open
 * while ValidateInput finds warnings, and the four aid buttons share RunInputAid, which stores the
 * grid, runs a nested dialog and shows the changed record. SetData has to come before DoModal,
 * because the grid receives the record pointer once, during initialisation.
 */
#include "CDlgBrandHolz.h"

#include "CDlgHolzBrand.h"
#include "DACH_BrandType.h"
#include "toolbox_shell.h"

#include <GridCtrl.h>
#include <sarnik.h>

BEGIN_MESSAGE_MAP(CDlgBrandHolz, CDialog)
  ON_BN_CLICKED(IDC_AID_TCH, OnAidTch)
  ON_BN_CLICKED(IDC_AID_TF, OnAidTf)
  ON_BN_CLICKED(IDC_AID_K2, OnAidK2)
  ON_BN_CLICKED(IDC_AID_K3, OnAidK3)
END_MESSAGE_MAP()

namespace
{
const char kApp[] = "Ostrel Eingabe";
const char kLib[] = "statik_i_stabh";
const char kCls[] = "BrandDlg";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate(kApp, kLib, kCls, pszText); }

void RegisterTemplate()
{
  // The static initialiser runs once per process, however many dialogs are built. Doing it in the
  // constructor is early enough, because the template is not needed until DoModal.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDlgBrandHolz::IDD;
    t.caption = "Brandschutz";
    t.cx = 330;
    t.cy = 200;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", CDlgBrandHolz::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 316, 140},
        {"BUTTON", "Eingabehilfe für tch", CDlgBrandHolz::IDC_AID_TCH, WS_TABSTOP, 7, 155, 78, 14},
        {"BUTTON", "Eingabehilfe für tf", CDlgBrandHolz::IDC_AID_TF, WS_TABSTOP, 87, 155, 78, 14},
        {"BUTTON", "Eingabehilfe für k2", CDlgBrandHolz::IDC_AID_K2, WS_TABSTOP, 167, 155, 78, 14},
        {"BUTTON", "Eingabehilfe für k3", CDlgBrandHolz::IDC_AID_K3, WS_TABSTOP, 247, 155, 76, 14},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 213, 179, 53, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 270, 179, 53, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}

CDlgBrandHolz::CDlgBrandHolz(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

void CDlgBrandHolz::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_Grid);
}

BOOL CDlgBrandHolz::ExchangeData(BOOL bSave)
{
  m_Grid.ExchangeData(bSave);
  return UpdateData(bSave);
}

BOOL CDlgBrandHolz::OnInitDialog()
{
  // The base call has to come first: its data exchange attaches m_Grid to the control IDC_GRID.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  m_Grid.SetRecord(m_pRecord);
  m_Grid.SetFourSidedOnly(m_bFourSidedOnly);
  m_Grid.SetDialog(this);
  m_Grid.BuildGrid();
  ExchangeData(FALSE);
  const bool bProtected = m_pRecord && m_pRecord->geschuetzt != 0;
  m_Grid.ApplyProtection(bProtected);
  EnableInputAids(bProtected);
  return TRUE;
}

void CDlgBrandHolz::EnableInputAids(bool bEnable)
{
  for (UINT nID : {IDC_AID_TCH, IDC_AID_TF, IDC_AID_K2, IDC_AID_K3})
    if (CWnd* pButton = GetDlgItem(static_cast<int>(nID)))
      pButton->EnableWindow(bEnable);
}

int CDlgBrandHolz::ValidateInput()
{
  if (!m_pRecord || !m_pRecord->geschuetzt)
    return 0;
  CString strWarnings;
  int nCount = 0;
  auto warn = [&](LPCTSTR pszText) {
    // Each text brings its own leading line break, so a blank line follows the heading, which
    // itself ends with one.
    strWarnings += "\n" + Tr(pszText);
    ++nCount;
  };
  if (m_pRecord->tch.GetValue() > m_pRecord->tf.GetValue())
    warn("tch sollte nicht größer als tf sein");
  if (m_pRecord->k2.GetValue() > 1.0)
    warn("k2 sollte nicht größer als 1 sein");
  if (m_pRecord->k3.GetValue() < 1.0)
    warn("k3 sollte nicht kleiner als 1 sein");
  if (nCount > 0)
    MessageBox(Tr("Warnung :\n") + strWarnings, NULL, MB_OK);
  return nCount;
}

void CDlgBrandHolz::OnOK()
{
  m_Grid.ExchangeData(TRUE);
  if (!UpdateData(TRUE))
    return;
  // Checked after both exchanges, so the warnings judge what was just typed.
  if (ValidateInput() > 0)
    return;
  EndDialog(IDOK);
}

template <class TAid>
void CDlgBrandHolz::RunInputAid()
{
  if (!m_pRecord)
    return;
  // What the user typed into the grid counts: the aid starts from it and the grid shows it again.
  m_Grid.ExchangeData(TRUE);
  TAid aid(this);
  // An aid without LoadFrom, such as one that offers a constant, still compiles; the call is then
  // dropped.
  if constexpr (requires { aid.LoadFrom(*m_pRecord); })
    aid.LoadFrom(*m_pRecord);
  if (aid.DoModal() != IDOK)
    return;
  aid.TakeOver(*m_pRecord);
  ExchangeData(FALSE);
  m_Grid.ApplyProtection(m_pRecord->geschuetzt != 0);
  Invalidate();
}

void CDlgBrandHolz::OnAidTch() { RunInputAid<CDlgHolzBrandTch>(); }
void CDlgBrandHolz::OnAidTf() { RunInputAid<CDlgHolzBrandTf>(); }
void CDlgBrandHolz::OnAidK2() { RunInputAid<CDlgHolzBrandK2>(); }
void CDlgBrandHolz::OnAidK3() { RunInputAid<CDlgHolzBrandK3>(); }

void CDlgBrandHolz::ShowHelp() { OpenDataFile("help\\Velk-DAVA V1-3 Brandschutz.pdf"); }

BOOL CDlgBrandHolz::PreTranslateMessage(MSG* pMsg)
{
  // Keys go to the focused child, so F1 is caught before dispatch; TRUE keeps it from being
  // processed further.
  if (pMsg->message == WM_KEYDOWN && pMsg->wParam == VK_F1)
  {
    ShowHelp();
    return TRUE;
  }
  return CDialog::PreTranslateMessage(pMsg);
}
