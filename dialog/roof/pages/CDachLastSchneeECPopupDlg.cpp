/*
 * Builds the map dialogs for the snow-load climate regions and the wind zones from templates put
 * together in code. One table, indexed by region 0 to 8, supplies the chooser's radio buttons as
 * well as each region pop-up's template id, caption and figure text. Each dialog's constructor
 * passes a template id to CDialog and then registers the template, so construction has to come
 * before DoModal. In the chooser, the checked button becomes a region index, and that index
 * selects the pop-up class to run.
 */
#include "CDachLastSchneeECPopupDlg.h"

#include <cstdio>

// The maps themselves are not shipped: each picture control names the figure of the standard that
// belongs there.

namespace {

struct Region
{
  // Template id the region's pop-up is registered and opened under; the ids are not evenly spaced,
  // so they must be looked up, not computed from the index.
  UINT nTemplate;
  // Also ends the figure text that FigureOf builds.
  const char* caption;    // of the region pop-up
  // Kept apart from the caption because the two can differ: index 7 has "UK, Irland" as caption
  // but "UK; Irland " on the button.
  const char* button;     // of the chooser's radio button
  UINT nButton;
};

// By region index, the order of the chooser's buttons.
const Region kRegions[9] = {
    {7043, "Alpine Region", "Alpine Region", 24164},
    {7045, "Zentral Ost", "Zentral Ost", 24165},
    {7047, "Griechenland", "Griechenland", 24166},
    {7049, "Spanische Halbinsel", "Spanische Halbinsel", 24167},
    {7051, "Mediterrane Region", "Mediterrane Region ", 24168},
    {7053, "Zentral West", "Zentral West", 24170},
    {7054, "Schweden, Finnland", "Schweden, Finnland", 24169},
    {7056, "UK, Irland", "UK; Irland ", 24171},
    {7058, "Norwegen", "Norwegen", 24172},
};

bool ValidRegion(int nRegion) { return nRegion >= 0 && nRegion < 9; }

void RegisterChooser()
{
  // The static initialiser runs the lambda on the first call only, so opening the chooser again
  // does not register the template a second time.
  static const bool registered = [] {
    using D = CDachLastSchneeECPopupDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Schneelasten";
    t.cx = 560;
    t.cy = 360;
    t.items.push_back({"BUTTON", "Klimaregion:", 24174, BS_GROUPBOX, 7, 7, 120, 150});
    // Position in the template decides the region index, so the buttons must be added in table
    // order. WS_GROUP on the first one starts the radio group, and WS_GROUP on the push button
    // after the loop ends it.
    for (int i = 0; i < 9; ++i)
      t.items.push_back({"BUTTON", kRegions[i].button, static_cast<int>(kRegions[i].nButton),
                         static_cast<DWORD>(BS_AUTORADIOBUTTON | WS_TABSTOP | (i == 0 ? WS_GROUP : 0)), 14, 20 + 14 * i, 108, 10});
    t.items.push_back({"BUTTON", "Gewählte Region zeigen", D::IDC_SHOW_REGION, WS_TABSTOP | WS_GROUP, 7, 164, 120, 14});
    t.items.push_back({"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 7, 320, 55, 14});
    t.items.push_back({"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 72, 320, 55, 14});
    t.items.push_back({"STATIC", "EN 1991-1-3, Bild C.1: Europäische Klimaregionen", D::IDC_PICTURE,
                       SS_CENTER | SS_SUNKEN, 134, 7, 419, 326});
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Registers one region's template on first use. The range test comes first because the index is
// then used on the arrays; an invalid index registers nothing.
void RegisterRegion(int nRegion)
{
  static bool registered[9] = {};
  if (!ValidRegion(nRegion) || registered[nRegion])
    return;
  registered[nRegion] = true;
  // Static storage keeps each figure text alive after this function returns, with one slot per
  // region so that a later region does not overwrite an earlier text.
  static CString figures[9];
  figures[nRegion] = CDachLastSchneeECRegionDlg::FigureOf(nRegion);
  DialogTemplate t;
  t.id = kRegions[nRegion].nTemplate;
  t.caption = kRegions[nRegion].caption;
  t.cx = 443;
  t.cy = 310;
  t.items = {
      {"STATIC", figures[nRegion], CDachLastSchneeECRegionDlg::IDC_PICTURE, SS_CENTER | SS_SUNKEN, 7, 7, 429, 277},
      {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 321, 290, 55, 14},
      {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 381, 290, 55, 14},
  };
  RegisterDialogTemplate(t);
}

void RegisterWind()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachLastWINDECPopup1Dlg::IDD;
    t.caption = "Windzonen nach NA Deutschland";
    t.cx = 197;
    t.cy = 264;
    t.items = {
        {"STATIC", "DIN EN 1991-1-4/NA, Bild NA.A.1: Windzonenkarte für das Gebiet der Bundesrepublik Deutschland",
         CDachLastWINDECPopup1Dlg::IDC_PICTURE, SS_CENTER | SS_SUNKEN, 7, 7, 183, 230},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 75, 244, 55, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 135, 244, 55, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Works for the numbered pop-up classes because they are default-constructible. The DoModal result
// is dropped, so OK and Abbrechen have the same effect here.
template <class T> void RunRegionPopup()
{
  T dlg;
  dlg.DoModal();
}

}  // namespace

// ---- The climate region chooser

const UINT CDachLastSchneeECPopupDlg::kRegionButtons[9] = {24164, 24165, 24166, 24167, 24168,
                                                           24170, 24169, 24171, 24172};

BEGIN_MESSAGE_MAP(CDachLastSchneeECPopupDlg, CDialog)
  ON_BN_CLICKED(CDachLastSchneeECPopupDlg::IDC_SHOW_REGION, OnShowRegion)
END_MESSAGE_MAP()

CDachLastSchneeECPopupDlg::CDachLastSchneeECPopupDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterChooser(); }

CDachLastSchneeECPopupDlg::~CDachLastSchneeECPopupDlg() = default;

BOOL CDachLastSchneeECPopupDlg::OnInitDialog() { return CDialog::OnInitDialog(); }

// DDX_Radio counts buttons from the first of the group, not by id: checking 24170, the sixth
// button, stores 5, and 24169 stores 6. With no button checked it stores -1.
void CDachLastSchneeECPopupDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Radio(pDX, IDC_FIRST_REGION, m_nRegion);
}

void CDachLastSchneeECPopupDlg::OnShowRegion()
{
  // Brings the current choice into m_nRegion before the switch reads it. The member therefore
  // changes before OK is pressed, and a later Cancel does not restore it.
  UpdateData(TRUE);
  switch (m_nRegion) {
    // Class numbers are one higher than the index: Popup1 passes N - 1 = 0 to the base class.
    case 0: RunRegionPopup<CDachLastSchneeECPopup1Dlg>(); break;
    case 1: RunRegionPopup<CDachLastSchneeECPopup2Dlg>(); break;
    case 2: RunRegionPopup<CDachLastSchneeECPopup3Dlg>(); break;
    case 3: RunRegionPopup<CDachLastSchneeECPopup4Dlg>(); break;
    case 4: RunRegionPopup<CDachLastSchneeECPopup5Dlg>(); break;
    case 5: RunRegionPopup<CDachLastSchneeECPopup6Dlg>(); break;
    case 6: RunRegionPopup<CDachLastSchneeECPopup7Dlg>(); break;
    case 7: RunRegionPopup<CDachLastSchneeECPopup8Dlg>(); break;
    case 8: RunRegionPopup<CDachLastSchneeECPopup9Dlg>(); break;
    default: break;
  }
}

// ---- The region pop-ups

UINT CDachLastSchneeECRegionDlg::TemplateOf(int nRegion) { return ValidRegion(nRegion) ? kRegions[nRegion].nTemplate : 0; }

CString CDachLastSchneeECRegionDlg::CaptionOf(int nRegion)
{
  return ValidRegion(nRegion) ? CString(kRegions[nRegion].caption) : CString();
}

CString CDachLastSchneeECRegionDlg::FigureOf(int nRegion)
{
  if (!ValidRegion(nRegion))
    return CString();
  // The region maps are figures C.2 to C.10 of the snow-load standard, in region order.
  CString s;
  // The offset is 2 because C.1 is the chooser's overview map: region 5 gives "EN 1991-1-3, Bild
  // C.7: Zentral West".
  s.Format("EN 1991-1-3, Bild C.%d: %s", nRegion + 2, kRegions[nRegion].caption);
  return s;
}

CDachLastSchneeECRegionDlg::CDachLastSchneeECRegionDlg(int nRegion) : CDialog(TemplateOf(nRegion))
{
  // Runs after the CDialog base has received the id, which is early enough because the template is
  // first needed when the dialog opens.
  RegisterRegion(nRegion);
}

CDachLastSchneeECRegionDlg::~CDachLastSchneeECRegionDlg() = default;

BOOL CDachLastSchneeECRegionDlg::OnInitDialog() { return CDialog::OnInitDialog(); }

// ---- The wind zones

CDachLastWINDECPopup1Dlg::CDachLastWINDECPopup1Dlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterWind(); }

CDachLastWINDECPopup1Dlg::~CDachLastWINDECPopup1Dlg() = default;

BOOL CDachLastWINDECPopup1Dlg::OnInitDialog() { return CDialog::OnInitDialog(); }
