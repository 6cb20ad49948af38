/*
 * Calculates proposals for tch, tf, k2 and k3 and offers each in a small modal dialog. The caller
 * loads an aid from the record where it has inputs, runs it, and calls TakeOver after IDOK; until
 * then the record stays untouched. In the tch and k2 aids, Compute reads the controls into the
 * members, calls a free function that holds the formula, and shows the result. Both aids keep
 * their inputs in the same record fields, so a thickness or density entered in one turns up in the
 * other.
 */
#include "CDlgHolzBrand.h"

#include <sarnik.h>

#include <cmath>

namespace
{
const char kApp[] = "Ostrel Eingabe";
const char kLib[] = "statik_i_stabh";
const char kCls[] = "BrandDlg";

CString Tr(LPCTSTR pszText) { return SARNIK_Translate(kApp, kLib, kCls, pszText); }

void Enable(CWnd* pDlg, UINT nID, bool bEnable)
{
  // A control that the dialog does not have is skipped.
  if (CWnd* pCtrl = pDlg->GetDlgItem(static_cast<int>(nID)))
    pCtrl->EnableWindow(bEnable);
}

void RegisterTemplates()
{
  // Registers the templates of the four aids together, whichever constructor runs first; later
  // constructors find the work done.
  static const bool registered = [] {
    {
      DialogTemplate t;
      t.id = CDlgHolzBrandTch::IDD;
      t.caption = "Eingabehilfe für tch";
      t.cx = 300;
      t.cy = 200;
      // The order of the entries matters. DDX_Radio numbers the buttons from the one with WS_GROUP
      // up to the next WS_GROUP, so timber is 0, gypsum 1 and rock fibre 2, and the boards are 0
      // for types A and H and 1 for F. The formula and the record use these numbers. The WS_GROUP
      // on the label after each set ends its numbering.
      t.items = {
          {"BUTTON", "Holzbekleidung", CDlgHolzBrandTch::IDC_TIMBER, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7, 7,
           120, 10},
          {"BUTTON", "Gipsplatten Typ A,F,H", CDlgHolzBrandTch::IDC_GYPSUM, BS_AUTORADIOBUTTON, 7, 52, 120, 10},
          {"BUTTON", "Steinwollematten", CDlgHolzBrandTch::IDC_ROCKFIBRE, BS_AUTORADIOBUTTON, 7, 112, 120, 10},
          {"STATIC", "Dicke hp0 [mm]", 0xFFFF, WS_GROUP | SS_LEFT, 20, 21, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_HP0, WS_TABSTOP | WS_GROUP | WS_BORDER, 95, 19, 40, 12},
          {"STATIC", "Abbrand beta0 [mm/min]", 0xFFFF, SS_LEFT, 20, 36, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_BETA0, WS_TABSTOP | WS_BORDER, 95, 34, 40, 12},
          {"BUTTON", "Typ A,  Typ H", CDlgHolzBrandTch::IDC_TYPE_AH, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 20, 65,
           60, 10},
          {"BUTTON", "Typ F", CDlgHolzBrandTch::IDC_TYPE_F, BS_AUTORADIOBUTTON, 85, 65, 50, 10},
          {"STATIC", "Anzahl Lagen n", 0xFFFF, WS_GROUP | SS_LEFT, 20, 80, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_LAYERS, WS_TABSTOP | WS_GROUP | WS_BORDER, 95, 78, 40, 12},
          {"STATIC", "Dicke hp [mm]", 0xFFFF, SS_LEFT, 20, 95, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_HP, WS_TABSTOP | WS_BORDER, 95, 93, 40, 12},
          {"STATIC", "Dicke h [mm]", 0xFFFF, SS_LEFT, 20, 126, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_H, WS_TABSTOP | WS_BORDER, 95, 124, 40, 12},
          {"STATIC", "Rohdichte rho [kg/m3]", 0xFFFF, SS_LEFT, 20, 141, 70, 8},
          {"EDIT", "", CDlgHolzBrandTch::IDC_RHO, WS_TABSTOP | WS_BORDER, 95, 139, 40, 12},
          {"STATIC", "Nadel und Laubholz: beta=0.65", 0xFFFF, SS_LEFT, 150, 19, 140, 8},
          {"STATIC", "Laubhloz(rho>450 kg/m3): beta=0.5", 0xFFFF, SS_LEFT, 150, 29, 140, 8},
          {"STATIC", "Furnierschichtholz: beta=0.65", 0xFFFF, SS_LEFT, 150, 39, 140, 8},
          {"STATIC", "Holzplatten: beta=0.90", 0xFFFF, SS_LEFT, 150, 49, 140, 8},
          {"STATIC", "Sperrholzplatten: beta=1.0", 0xFFFF, SS_LEFT, 150, 59, 140, 8},
          {"STATIC", "", CDlgHolzBrandTch::IDC_RESULT, SS_LEFT, 7, 160, 200, 8},
          {"BUTTON", "tch übernehmen", IDOK, WS_TABSTOP | WS_GROUP | BS_DEFPUSHBUTTON, 160, 178, 70, 14},
          {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 235, 178, 55, 14},
      };
      RegisterDialogTemplate(t);
    }
    {
      DialogTemplate t;
      t.id = CDlgHolzBrandTf::IDD;
      t.caption = "Eingabehilfe für tf";
      t.cx = 240;
      t.cy = 90;
      t.items = {
          {"STATIC",
           "Für Bekleidungen aus Holz und Holzwerkstoffen sowie Gipsplatten Typ A und H ist tf gleich tch.", 0xFFFF,
           SS_LEFT, 7, 7, 226, 30},
          {"STATIC", "", CDlgHolzBrandTf::IDC_RESULT, SS_LEFT, 7, 45, 226, 8},
          {"BUTTON", "tf übernehmen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 70, 70, 14},
          {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 175, 70, 55, 14},
      };
      RegisterDialogTemplate(t);
    }
    {
      DialogTemplate t;
      t.id = CDlgHolzBrandK2::IDD;
      t.caption = "Eingabehilfe für k2";
      t.cx = 220;
      t.cy = 130;
      // Two choices here, type F as 0 and rock fibre as 1, which is one less than the numbers of
      // the tch aid.
      t.items = {
          {"BUTTON", "Gipsplatten Typ F", CDlgHolzBrandK2::IDC_GYPSUM_F, WS_TABSTOP | WS_GROUP | BS_AUTORADIOBUTTON, 7,
           7, 120, 10},
          {"BUTTON", "Steinwollematten", CDlgHolzBrandK2::IDC_ROCKFIBRE, BS_AUTORADIOBUTTON, 7, 40, 120, 10},
          {"STATIC", "Dicke hp [mm]", 0xFFFF, WS_GROUP | SS_LEFT, 20, 22, 70, 8},
          {"EDIT", "", CDlgHolzBrandK2::IDC_HP, WS_TABSTOP | WS_GROUP | WS_BORDER, 95, 20, 40, 12},
          {"STATIC", "Dicke h [mm]", 0xFFFF, SS_LEFT, 20, 55, 70, 8},
          {"EDIT", "", CDlgHolzBrandK2::IDC_H, WS_TABSTOP | WS_BORDER, 95, 53, 40, 12},
          {"STATIC", "Rohdichte rho [kg/m3]", 0xFFFF, SS_LEFT, 20, 70, 70, 8},
          {"EDIT", "", CDlgHolzBrandK2::IDC_RHO, WS_TABSTOP | WS_BORDER, 95, 68, 40, 12},
          {"STATIC", "", CDlgHolzBrandK2::IDC_RESULT, SS_LEFT, 7, 90, 200, 8},
          {"BUTTON", "k2 übernehmen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 80, 108, 70, 14},
          {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 155, 108, 55, 14},
      };
      RegisterDialogTemplate(t);
    }
    {
      DialogTemplate t;
      t.id = CDlgHolzBrandK3::IDD;
      t.caption = "Eingabehilfe für k3";
      t.cx = 220;
      t.cy = 70;
      t.items = {
          {"STATIC", "Nach dem Versagen der Bekleidung sollte k3 = 2.0 betragen.", 0xFFFF, SS_LEFT, 7, 7, 206, 20},
          {"BUTTON", "k3 = 2.0  übernehmen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 60, 48, 90, 14},
          {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 155, 48, 55, 14},
      };
      RegisterDialogTemplate(t);
    }
    return true;
  }();
  (void)registered;
}
}

// Returns the start of charring in minutes for thicknesses in mm. nKind selects the formula, and
// the arguments belonging to the other kinds are ignored. The result can be negative for thin
// claddings; the caller has to deal with that.
double ComputeCharringStart(int nKind, double dHp0, double dBeta0, int nLayers, double dHp, int nBoardType, double dH,
                            double dRho)
{
  switch (nKind)
  {
  case 0:
    // Thickness divided by charring rate, for example 26 mm / 0.65 mm/min = 40 min. A rate of zero
    // or less gives 0 instead of a division by zero.
    return dBeta0 > 0.0 ? dHp0 / dBeta0 : 0.0;
  case 1:
  {
    // Each layer after the first counts with the share f of its thickness.
    const double f = nBoardType == 1 ? 0.8 : 0.5;
    // Two layers of 12.5 mm type F count as 12.5 + 0.8 * 12.5 = 22.5 mm and give 2.8 * 22.5 - 14 =
    // 49 min; with type A or H it is 18.75 mm and 38.5 min. A single layer below 5 mm comes out
    // negative.
    return 2.8 * (dHp + (nLayers - 1) * f * dHp) - 14.0;
  }
  case 2:
    // 40 mm at 100 kg/m3 give 0.07 * 20 * 10 = 14 min. A negative density has no real root and
    // returns 0, while a thickness below 20 mm makes the result negative.
    return dRho < 0.0 ? 0.0 : 0.07 * (dH - 20.0) * std::sqrt(dRho);
  default:
    return 0.0;
  }
}

// nKind is 0 for gypsum type F and 1 for rock fibre, not the numbering of ComputeCharringStart.
double ComputeInsulationFactorK2(int nKind, double dHp, double dH, double dRho)
{
  // Linear without a lower limit: 15 mm give 0.73, but from about 56 mm on the factor is negative,
  // which OnOK of the k2 aid catches.
  if (nKind == 0)
    return 1.0 - 0.018 * dHp;
  // Falls in a straight line from 1 at 20 mm to 0.6 at 45 mm and stays there, so there is no jump
  // at 45; 30 mm give 0.84. Thinner or lighter mats, and a kind that is not set, end at 1.0, which
  // means no reduction.
  if (nKind == 1 && dH > 20.0 && dRho > 26.0)
    return dH < 45.0 ? 1.0 - (dH - 20.0) * 0.4 / 25.0 : 0.6;
  return 1.0;
}

// ---- tch ------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgHolzBrandTch, CDialog)
  ON_BN_CLICKED(IDC_TIMBER, OnKind)
  ON_BN_CLICKED(IDC_GYPSUM, OnKind)
  ON_BN_CLICKED(IDC_ROCKFIBRE, OnKind)
  ON_BN_CLICKED(IDC_TYPE_AH, OnInputChanged)
  ON_BN_CLICKED(IDC_TYPE_F, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_HP0, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_BETA0, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_LAYERS, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_HP, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_H, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_RHO, OnInputChanged)
END_MESSAGE_MAP()

CDlgHolzBrandTch::CDlgHolzBrandTch(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplates(); }

// To be called before DoModal, whose initial exchange copies these members into the controls.
void CDlgHolzBrandTch::LoadFrom(const DACH_BrandType& record)
{
  m_nKind = record.typ;
  m_nBoardType = record.typGips;
  m_dHp0 = record.tp0;
  m_dBeta0 = record.beta0;
  m_dLayers = record.nL;
  m_dHp = record.tp1;
  m_dH = record.tp2;
  m_dRho = record.rho;
  m_dTch = record.tch.GetValue();
}

// Works from the members alone, because the controls no longer exist once DoModal has returned.
// The inputs are stored along with the result, so the aid opens with them next time.
void CDlgHolzBrandTch::TakeOver(DACH_BrandType& record) const
{
  record.tch.SetValue(m_dTch);
  record.typ = m_nKind;
  record.typGips = m_nBoardType;
  record.tp0 = m_dHp0;
  record.beta0 = m_dBeta0;
  // The cast cuts off a fraction just as Compute does, so the stored count is the one the result
  // was calculated with.
  record.nL = static_cast<int>(m_dLayers);
  record.tp1 = m_dHp;
  record.tp2 = m_dH;
  record.rho = m_dRho;
}

void CDlgHolzBrandTch::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  // The radio buttons are exchanged before the numbers, so the chosen kind is already in m_nKind
  // if a number turns out to be unreadable.
  DDX_Radio(pDX, IDC_TIMBER, m_nKind);
  DDX_Radio(pDX, IDC_TYPE_AH, m_nBoardType);
  DDX_Text(pDX, IDC_HP0, m_dHp0);
  DDX_Text(pDX, IDC_BETA0, m_dBeta0);
  DDX_Text(pDX, IDC_LAYERS, m_dLayers);
  DDX_Text(pDX, IDC_HP, m_dHp);
  DDX_Text(pDX, IDC_H, m_dH);
  DDX_Text(pDX, IDC_RHO, m_dRho);
}

BOOL CDlgHolzBrandTch::OnInitDialog()
{
  // The base call fills the controls from the members. Compute reads them back, so running it
  // earlier would overwrite the loaded values with empty controls.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  EnableInputs();
  Compute();
  return TRUE;
}

void CDlgHolzBrandTch::Compute()
{
  // If the input cannot be read, the previous result and its text stay as they are.
  if (!ExchangeData(TRUE))
    return;
  m_dTch = ComputeCharringStart(m_nKind, m_dHp0, m_dBeta0, static_cast<int>(m_dLayers), m_dHp, m_nBoardType, m_dH,
                                m_dRho);
  CString strText;
  // The translated text serves as the format string, so a translation must keep exactly one
  // placeholder for a double.
  strText.Format(Tr("errechnetes T2 = %6.2lf min"), m_dTch);
  SetDlgItemText(IDC_RESULT, strText);
}

// Opens the fields of the chosen kind and greys the others. Greyed fields keep their values and
// are still exchanged and stored, so switching back and forth loses nothing.
void CDlgHolzBrandTch::EnableInputs()
{
  Enable(this, IDC_HP0, m_nKind == 0);
  Enable(this, IDC_BETA0, m_nKind == 0);
  for (UINT nID : {IDC_LAYERS, IDC_HP, IDC_TYPE_AH, IDC_TYPE_F})
    Enable(this, nID, m_nKind == 1);
  Enable(this, IDC_H, m_nKind == 2);
  Enable(this, IDC_RHO, m_nKind == 2);
}

void CDlgHolzBrandTch::OnKind()
{
  // Compute comes first because its exchange brings the new choice into m_nKind, which
  // EnableInputs then reads.
  Compute();
  EnableInputs();
}

void CDlgHolzBrandTch::OnInputChanged() { Compute(); }

void CDlgHolzBrandTch::OnOK()
{
  if (!ExchangeData(TRUE))
    return;
  // Calculated again here because the return key triggers OK without the edit field losing the
  // focus, so OnInputChanged may not have seen the last entry.
  Compute();
  // A negative start of charring, or a negative density that gives none, is no valid result.
  if (m_dTch < 0.0 || (m_nKind == 2 && m_dRho < 0.0))
  {
    m_dTch = 0.0;
    MessageBox(Tr("tch muss größer 0 sein"), NULL, MB_OK | MB_ICONWARNING);
  }
  EndDialog(IDOK);
}

// ---- tf -------------------------------------------------------------------------------------------

CDlgHolzBrandTf::CDlgHolzBrandTf(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplates(); }

void CDlgHolzBrandTf::LoadFrom(const DACH_BrandType& record) { m_dTch = record.tch.GetValue(); }

// Passes on the tch that LoadFrom read, unchanged. With no input fields in this aid, the value
// cannot change while it is open.
void CDlgHolzBrandTf::TakeOver(DACH_BrandType& record) const { record.tf.SetValue(m_dTch); }

BOOL CDlgHolzBrandTf::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  CString strText;
  strText.Format("Berechnetes tch = %6.2lf min", m_dTch);
  SetDlgItemText(IDC_RESULT, strText);
  return TRUE;
}

// ---- k2 -------------------------------------------------------------------------------------------

BEGIN_MESSAGE_MAP(CDlgHolzBrandK2, CDialog)
  ON_BN_CLICKED(IDC_GYPSUM_F, OnKind)
  ON_BN_CLICKED(IDC_ROCKFIBRE, OnKind)
  ON_EN_KILLFOCUS(IDC_HP, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_H, OnInputChanged)
  ON_EN_KILLFOCUS(IDC_RHO, OnInputChanged)
END_MESSAGE_MAP()

CDlgHolzBrandK2::CDlgHolzBrandK2(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplates(); }

void CDlgHolzBrandK2::LoadFrom(const DACH_BrandType& record)
{
  // The record counts timber as 0, gypsum as 1 and rock fibre as 2, while this aid starts at
  // gypsum. Timber therefore becomes -1, which checks neither button, and TakeOver adds the 1
  // again, so an untouched choice returns as it was.
  m_nKind = record.typ - 1;
  m_dHp = record.tp1;
  m_dH = record.tp2;
  m_dRho = record.rho;
  m_dK2 = record.k2.GetValue();
}

void CDlgHolzBrandK2::TakeOver(DACH_BrandType& record) const
{
  // By now m_dK2 is the calculated factor; the one loaded from the record is replaced as soon as
  // OnInitDialog calls Compute.
  record.k2.SetValue(m_dK2);
  record.typ = m_nKind + 1;
  record.tp1 = m_dHp;
  record.tp2 = m_dH;
  record.rho = m_dRho;
}

void CDlgHolzBrandK2::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_GYPSUM_F, m_nKind);
  DDX_Text(pDX, IDC_HP, m_dHp);
  DDX_Text(pDX, IDC_H, m_dH);
  DDX_Text(pDX, IDC_RHO, m_dRho);
}

BOOL CDlgHolzBrandK2::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  EnableInputs();
  Compute();
  return TRUE;
}

void CDlgHolzBrandK2::Compute()
{
  if (!ExchangeData(TRUE))
    return;
  // With no kind chosen, m_nKind is -1 and the factor is 1.0.
  m_dK2 = ComputeInsulationFactorK2(m_nKind, m_dHp, m_dH, m_dRho);
  CString strText;
  strText.Format(Tr("errechnetes k2 = %6.2lf"), m_dK2);
  SetDlgItemText(IDC_RESULT, strText);
}

void CDlgHolzBrandK2::EnableInputs()
{
  // For a kind of -1 the three fields stay grey until a button is chosen.
  Enable(this, IDC_HP, m_nKind == 0);
  Enable(this, IDC_H, m_nKind == 1);
  Enable(this, IDC_RHO, m_nKind == 1);
}

void CDlgHolzBrandK2::OnKind()
{
  // Same order as in the tch aid: the exchange in Compute has to update m_nKind before the fields
  // are switched.
  Compute();
  EnableInputs();
}

void CDlgHolzBrandK2::OnInputChanged() { Compute(); }

void CDlgHolzBrandK2::OnOK()
{
  if (!ExchangeData(TRUE))
    return;
  Compute();
  // 60 mm type F give 1 - 1.08 = -0.08, and a negative thickness gives more than 1. Both fall back
  // to 1.0, the neutral factor, and after the message the dialog still ends with IDOK, so the
  // caller stores 1.0.
  if (m_dK2 < 0.0 || m_dK2 > 1.0)
  {
    m_dK2 = 1.0;
    MessageBox(Tr("k2 sollte kleiner 1 sein"), NULL, MB_OK | MB_ICONWARNING);
  }
  EndDialog(IDOK);
}

// ---- k3 -------------------------------------------------------------------------------------------

CDlgHolzBrandK3::CDlgHolzBrandK3(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplates(); }

// The value is fixed, so this aid needs neither LoadFrom nor a calculation, and whatever k3 was in
// the record is replaced.
void CDlgHolzBrandK3::TakeOver(DACH_BrandType& record) const { record.k3.SetValue(2.0); }

BOOL CDlgHolzBrandK3::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate(kApp, kLib, kCls, m_hWnd);
  return TRUE;
}
