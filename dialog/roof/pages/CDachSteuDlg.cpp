/*
 * Runs the tab that sets the design standard, system calculation, roof type and single-point
 * options of a roof. ExchangeData carries values both ways between CDachData and the controls:
 * some controls are bound straight to roof data in DoDataExchange, while standard, method and mode
 * pass through page members that it converts. The click handlers store the choice and then update
 * what depends on it, such as logos, locked buttons, the other tabs and the preview. The private
 * helpers StandardStep, UpdateNote and EnableModeRadios rely on their callers having checked
 * m_pData.
 */
#include "CDachSteuDlg.h"

#include "CDachAusgDlg.h"
#include "CDachData.h"
#include "CDachNormDlg.h"
#include "CDlgAllg.h"
#include "CDlgBrandHolz.h"
#include "FontCache.h"
#include "toolbox_selection.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachSteu";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

// Called from the constructor, so the template is registered before the dialog window can be
// created; the function-local static makes later pages skip the work.
void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachSteuDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    // DDX_Radio numbers the buttons of a group by their order in this list, not by their IDs, and
    // a group runs from one WS_GROUP control to the next. Moving a radio or dropping a WS_GROUP
    // therefore changes the stored values. The annex combo box, for instance, carries WS_GROUP and
    // so ends the group of the four standards.
    const DWORD radio = BS_AUTORADIOBUTTON | WS_TABSTOP;
    t.items = {
        {"BUTTON", "Vorschrift", D::IDC_BOX_VORSCHRIFT, BS_GROUPBOX, 4, 4, 190, 70},
        {"BUTTON", "DIN 1052 - 1988", D::IDC_NORM_DIN1988, radio | WS_GROUP, 10, 16, 120, 10},
        {"BUTTON", "DIN 1052", D::IDC_NORM_DIN, radio, 10, 28, 120, 10},
        {"BUTTON", "DIN EN 1995", D::IDC_NORM_EC5, radio, 10, 40, 120, 10},
        {"BUTTON", "DIN EN 1995/NA", D::IDC_NORM_EC5NA, radio, 10, 52, 120, 10},
        {"COMBOBOX", "", D::IDC_ANNEX, CBS_DROPDOWNLIST | WS_TABSTOP | WS_GROUP, 130, 52, 60, 60},
        {"STATIC", "", D::IDC_LOGO_DIN, SS_BITMAP, 150, 14, 40, 30},
        {"STATIC", "", D::IDC_LOGO_EC, SS_BITMAP, 150, 14, 40, 30, 0, true},
        {"STATIC", "", D::IDC_LOGO_OTHER, SS_BITMAP, 150, 14, 40, 30, 0, true},
        {"BUTTON", "Berechnung System", 24014, BS_GROUPBOX | WS_GROUP, 4, 78, 190, 30},
        {"BUTTON", "&Bemessung", D::IDC_BEMESSUNG, radio | WS_GROUP, 10, 90, 80, 10},
        {"BUTTON", "&Nachweis", D::IDC_NACHWEIS, radio, 100, 90, 80, 10},
        {"BUTTON", "Dachtyp", D::IDC_BOX_DACHTYP, BS_GROUPBOX | WS_GROUP, 200, 4, 196, 100},
        {"BUTTON", "Dachtyp", D::IDC_BOX_KEHLBALKEN, BS_GROUPBOX, 200, 4, 196, 40},
        {"BUTTON", "Einzelsparren", 24111, radio | WS_GROUP, 206, 16, 180, 10},
        {"BUTTON", "Pfettendach", 24112, radio, 206, 28, 180, 10},
        {"BUTTON", "Sparrendach", 24113, radio, 206, 40, 180, 10},
        {"BUTTON", "Kehlbalkendach verschieblich", 24114, radio, 206, 16, 180, 10},
        {"BUTTON", "Kehlbalkendach unverschieblich", 24115, radio, 206, 28, 180, 10},
        {"BUTTON", "Gratsparren", 24116, radio, 206, 76, 180, 10},
        {"BUTTON", "Kehlsparren", 24117, radio, 206, 88, 180, 10},
        {"BUTTON", "Velk-Drovik Position generieren", D::IDC_DROVIK, BS_AUTOCHECKBOX | WS_TABSTOP | WS_GROUP, 4, 112,
         190, 10},
        {"BUTTON", "Berechnung Einzelpunkte", 24015, BS_GROUPBOX | WS_GROUP, 4, 126, 190, 50},
        {"BUTTON", "erweitert", D::IDC_EIPU_EXTENDED, radio | WS_GROUP, 10, 138, 80, 10},
        {"BUTTON", "klassisch", D::IDC_EIPU_CLASSIC, radio, 100, 138, 80, 10},
        {"STATIC", "Berechnen als", 24016, SS_LEFT | WS_GROUP, 10, 152, 60, 10},
        {"BUTTON", "Bemessung", D::IDC_MODE_BEMESSUNG, radio | WS_GROUP, 70, 152, 60, 10},
        {"BUTTON", "Nachweis", D::IDC_MODE_NACHWEIS, radio, 130, 152, 60, 10},
        {"BUTTON", "Ausgabesteuerung", 24017, BS_GROUPBOX | WS_GROUP, 200, 110, 196, 30},
        {"BUTTON", "Allgemeines", D::IDC_ALLGEMEINES, WS_TABSTOP | WS_GROUP, 206, 122, 80, 14},
        {"BUTTON", "Ausgabe", D::IDC_AUSGABE, WS_TABSTOP, 296, 122, 80, 14},
        {"BUTTON", "Normsteuerung", 24018, BS_GROUPBOX, 200, 144, 196, 30},
        {"BUTTON", "Normsteuerwerte", D::IDC_NORMSTEUERWERTE, WS_TABSTOP, 206, 156, 80, 14},
        {"BUTTON", "Brandschutz", D::IDC_BRANDSCHUTZ, WS_TABSTOP, 296, 156, 80, 14},
        {"EDIT", "", D::IDC_NOTE, ES_MULTILINE | ES_READONLY, 4, 180, 392, 40},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

void ShowItem(CWnd* pPage, UINT nID, bool bShow)
{
  if (CWnd* w = pPage->GetDlgItem(static_cast<int>(nID)))
    w->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
}

void EnableItem(CWnd* pPage, UINT nID, bool bEnable)
{
  if (CWnd* w = pPage->GetDlgItem(static_cast<int>(nID)))
    w->EnableWindow(bEnable ? TRUE : FALSE);
}

}  // namespace

IMPLEMENT_DYNAMIC(CDachSteuDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachSteuDlg, CDlgBaseDach)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NORM_DIN1988, OnStandardClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NORM_DIN, OnStandardClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NORM_EC5, OnStandardClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NORM_EC5NA, OnStandardClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_BEMESSUNG, OnSystemCalculationClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NACHWEIS, OnSystemCalculationClicked)
  ON_BN_CLICKED(24111, OnRoofTypeClicked)
  ON_BN_CLICKED(24112, OnRoofTypeClicked)
  ON_BN_CLICKED(24113, OnRoofTypeClicked)
  ON_BN_CLICKED(24114, OnRoofTypeClicked)
  ON_BN_CLICKED(24115, OnRoofTypeClicked)
  ON_BN_CLICKED(24116, OnRoofTypeClicked)
  ON_BN_CLICKED(24117, OnRoofTypeClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_EIPU_EXTENDED, OnMethodClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_EIPU_CLASSIC, OnMethodClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_MODE_BEMESSUNG, OnModeClicked)
  ON_BN_CLICKED(CDachSteuDlg::IDC_MODE_NACHWEIS, OnModeClicked)
  ON_CBN_SELCHANGE(CDachSteuDlg::IDC_ANNEX, OnAnnexChanged)
  ON_BN_CLICKED(CDachSteuDlg::IDC_ALLGEMEINES, OnAllgemeines)
  ON_BN_CLICKED(CDachSteuDlg::IDC_AUSGABE, OnAusgabe)
  ON_BN_CLICKED(CDachSteuDlg::IDC_NORMSTEUERWERTE, OnNormsteuerwerte)
  ON_BN_CLICKED(CDachSteuDlg::IDC_BRANDSCHUTZ, OnBrandschutz)
END_MESSAGE_MAP()

CDachSteuDlg::CDachSteuDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent) { RegisterTemplate(); }

CDachSteuDlg::~CDachSteuDlg() = default;

// The index is the position of the radio in the template's standard group, so this switch,
// StandardCodeOfIndex and the template have to change together.
int CDachSteuDlg::StandardIndexOfCode(int nCode)
{
  switch (nCode) {
    case 5: return 0;
    case 4: return 1;
    case 3: return 2;
    case 32: return 3;
    default: return -1;
  }
}

int CDachSteuDlg::StandardCodeOfIndex(int nIndex)
{
  static const int codes[] = {5, 4, 3, 32};
  return nIndex >= 0 && nIndex < 4 ? codes[nIndex] : -1;
}

BOOL CDachSteuDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  if (CWnd* annex = GetDlgItem(IDC_ANNEX)) {
    annex->SendMessage(CB_RESETCONTENT);
    annex->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(Tr("Deutschland"))));
  }
  FontCache::SetBoldFont(GetDlgItem(IDC_NOTE));
  return FALSE;
}

// The framework already runs an exchange while the dialog is being created, when no roof data may
// be set yet, hence the early return. Annex, system calculation, roof type and drovik are written
// directly into the roof data; ExchangeData repairs the two radio values afterwards.
void CDachSteuDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  if (!m_pData)
    return;
  DDX_Radio(pDX, IDC_NORM_DIN1988, m_nStandard);
  DDX_CBIndex(pDX, IDC_ANNEX, m_pData->m_nLaendercode);
  DDX_Radio(pDX, IDC_BEMESSUNG, m_pData->m_Steu.grafik.berart);
  // The type is the offset from the first radio: type 4 checks 24115, since 24111 + 4 = 24115.
  DDX_Radio(pDX, IDC_TYPE_FIRST, m_pData->m_Steu.dachtyp);
  DDX_Check(pDX, IDC_DROVIK, m_pData->m_Steu.drovik);
  DDX_Radio(pDX, IDC_EIPU_EXTENDED, m_nMethod);
  DDX_Radio(pDX, IDC_MODE_BEMESSUNG, m_nMode);
}

// Loading turns the roof data into page members before UpdateData shows them; saving lets
// UpdateData fill the members first and converts them afterwards.
void CDachSteuDlg::ExchangeData(BOOL bSave)
{
  if (!m_pData || !m_hWnd)
    return;
  CDachData& d = *m_pData;
  if (!bSave) {
    if (const int index = StandardIndexOfCode(d.m_nNorm); index >= 0)
      m_nStandard = index;
    m_nShownStandard = m_nStandard;
    m_nMethod = d.m_Steu.eipu ? 1 : 0;
    m_nMode = d.m_Eipu.Nachweis;
  }
  // Taken before UpdateData, because DDX_Radio writes -1 over the roof data when no radio of the
  // group is checked. A stored type 3 would become -1 and is put back to 3 below.
  const int berart = d.m_Steu.grafik.berart, dachtyp = d.m_Steu.dachtyp;
  UpdateData(bSave);
  if (bSave) {
    // A group with nothing checked leaves its value.
    if (d.m_Steu.grafik.berart < 0)
      d.m_Steu.grafik.berart = berart;
    if (d.m_Steu.dachtyp < 0)
      d.m_Steu.dachtyp = dachtyp;
    // A code the radios cannot show stays until the user picks a standard.
    const int code = StandardCodeOfIndex(m_nStandard);
    // With code 14 loaded while radio 3 was shown, a save finds m_nStandard still 3, equal to
    // m_nShownStandard, and keeps 14. After a click on DIN 1052 the member is 1, which differs
    // from 3, so code 4 is stored.
    if (code >= 0 && (StandardIndexOfCode(d.m_nNorm) >= 0 || m_nStandard != m_nShownStandard))
      d.m_nNorm = code;
    d.m_Steu.eipu = m_nMethod != 0;
    if (m_nMode >= 0)
      d.m_Eipu.Nachweis = m_nMode;
  }
  EnableModeRadios();
}

void CDachSteuDlg::EnableModeRadios()
{
  const bool bExtended = !m_pData->m_Steu.eipu;
  EnableItem(this, IDC_MODE_BEMESSUNG, bExtended);
  EnableItem(this, IDC_MODE_NACHWEIS, bExtended);
}

void CDachSteuDlg::RefreshRoofTypeOptions()
{
  if (!m_pData || !m_hWnd)
    return;
  // The load has to precede StandardStep, which saves the page: without it, radios that still show
  // old values would be written over the roof data.
  ExchangeData(FALSE);
  // The module fixes the roof type; only the collar-beam module leaves the choice of two.
  for (UINT nID : {static_cast<UINT>(IDC_BOX_DACHTYP), 24111u, 24112u, 24113u, 24116u, 24117u})
    ShowItem(this, nID, false);
  const bool bCollar = m_pData->m_strModuleName == "H1";
  // Hidden radios keep their check mark and still take part in the exchange, so module H3 with
  // type 1 has 24112 checked out of sight and a save returns 1 again.
  for (UINT nID : {static_cast<UINT>(IDC_BOX_KEHLBALKEN), 24114u, 24115u})
    ShowItem(this, nID, bCollar);
  StandardStep();
  OnSystemCalculationClicked();
  UpdateNote();
}

void CDachSteuDlg::OnStandardClicked()
{
  if (m_pData)
    StandardStep();
}

// Stores the page and then works from the code in the roof data, not from the clicked radio, so
// that a code without a radio is handled too. Reloads come through here as well, by way of
// RefreshRoofTypeOptions.
void CDachSteuDlg::StandardStep()
{
  ExchangeData(TRUE);
  CDachData& d = *m_pData;
  const int code = d.m_nNorm;
  ShowItem(this, IDC_LOGO_DIN, code == 4 || code == 5);
  ShowItem(this, IDC_LOGO_EC, code == 3 || code == 32);
  ShowItem(this, IDC_LOGO_OTHER, false);
  EnableItem(this, IDC_BRANDSCHUTZ, code == 3 || code == 4 || code == 32);
  // Codes 4 and 5 clear NormEC and leave NormNAD alone; code 32 with annex index 0 gives 1 and 1;
  // every other case, such as code 3, gives 1 and 0.
  if (code == 4 || code == 5) {
    d.m_Last.NormEC = 0;
  } else if (code == 32 && d.m_nLaendercode == 0) {
    d.m_Last.NormEC = 1;
    d.m_Last.NormNAD = 1;
  } else {
    d.m_Last.NormEC = 1;
    d.m_Last.NormNAD = 0;
  }
  d.ClearInputFingerprint();
  EnsureMaterialForStandard(code, "Holz", "Natur- u. Brettschichtholz", d.m_Quer.material);
  d.SyncLoadStandard(code);
}

void CDachSteuDlg::OnSystemCalculationClicked()
{
  if (!m_pData)
    return;
  ExchangeData(TRUE);
  if (CDachInputDialog* main = m_pData->GetInputDialog())
    main->UpdateAllTabs(FALSE);
  m_pData->RefreshPreview(nullptr);
}

// The document is read back only if writing it succeeded; otherwise the reader would bring back
// the old type. The note comes last, since reading may have altered the roof type it depends on.
void CDachSteuDlg::OnRoofTypeClicked()
{
  if (!m_pData)
    return;
  ExchangeData(TRUE);
  // Written and read back first, so that the reader's conversions for the new type apply before
  // the pages show it; without a document there is nothing to convert.
  if (m_pData->m_hDoc && m_pData->WriteDocument(m_pData->m_hDoc))
    m_pData->ReadDocument(m_pData->m_hDoc);
  if (CDachInputDialog* main = m_pData->GetInputDialog())
    main->UpdateAllTabs(FALSE);
  m_pData->RefreshPreview(nullptr);
  UpdateNote();
}

void CDachSteuDlg::UpdateNote()
{
  CString note;
  if (m_pData->m_Steu.dachtyp == 1)
    note = Tr("Die Sparren sind nicht kraftschlüssig miteinander verbunden. Eingegebene Holzbalkendecken verfügen "
              "über keine aussteifende Wirkung.");
  else if (m_pData->m_Steu.dachtyp == 2)
    note = Tr("Eingegebene Holzbalkendecken verfügen über keine aussteifende Wirkung.");
  SetDlgItemText(IDC_NOTE, note);
}

void CDachSteuDlg::OnMethodClicked()
{
  if (!m_pData)
    return;
  // The button is read directly and both copies are set, so a later save from m_nMethod finds the
  // same choice.
  m_pData->m_Steu.eipu = IsDlgButtonChecked(IDC_EIPU_CLASSIC) == BST_CHECKED;
  m_nMethod = m_pData->m_Steu.eipu ? 1 : 0;
  EnableModeRadios();
}

void CDachSteuDlg::OnModeClicked()
{
  if (!m_pData)
    return;
  m_pData->m_Eipu.Nachweis = IsDlgButtonChecked(IDC_MODE_NACHWEIS) == BST_CHECKED ? 1 : 0;
  m_nMode = m_pData->m_Eipu.Nachweis;
  // Marks the single points as affected by the new mode: an edit flag of 1 becomes 2, while 0
  // stays 0.
  m_pData->m_Eipu.MarkSideChanged(0);
}

void CDachSteuDlg::OnAnnexChanged()
{
  if (!m_pData)
    return;
  CWnd* annex = GetDlgItem(IDC_ANNEX);
  // Any index but 0 is refused, and so is CB_ERR when nothing is selected. CB_SETCURSEL sends no
  // CBN_SELCHANGE, so putting the selection back does not call this handler again.
  if (annex && annex->SendMessage(CB_GETCURSEL) != 0) {
    AfxMessageBox(Tr("Das gewählt nationale Anwendungsdokument ist in Vorbereiung"), MB_OK | MB_ICONINFORMATION);
    annex->SendMessage(CB_SETCURSEL, 0);
    m_pData->m_nLaendercode = 0;
  }
  m_pData->m_Eipu.MarkSideChanged(0);
}

void CDachSteuDlg::OnAllgemeines()
{
  if (!m_pData)
    return;
  CDlgAllg dlg(this);
  dlg.m_pSettings = m_pData;
  dlg.DoModal();
}

void CDachSteuDlg::OnAusgabe()
{
  if (!m_pData)
    return;
  CDachAusgDlg dlg;
  dlg.SetData(m_pData);
  dlg.DoModal();
  m_pData->RefreshPreview(nullptr);
}

void CDachSteuDlg::OnNormsteuerwerte()
{
  if (!m_pData)
    return;
  CDachNormDlg dlg;
  dlg.SetData(m_pData);
  dlg.DoModal();
}

void CDachSteuDlg::OnBrandschutz()
{
  if (!m_pData)
    return;
  DACH_BrandType& brand = m_pData->m_Steu.norm.brand;
  // Standard and annex are written into the stored record before the copy is made, so they stay
  // current even when the dialog is cancelled; what the user changes in the dialog reaches the
  // roof data only on OK.
  brand.nNorm = m_pData->m_nNorm;
  brand.nLaendercode = m_pData->m_nLaendercode;
  DACH_BrandType copy = brand;
  CDlgBrandHolz dlg(this);
  dlg.SetData(&copy);
  // The whole record, cladding included: the cladding is what the input aids computed tch and
  // tf from.
  if (dlg.DoModal() == IDOK)
    brand = copy;
}
