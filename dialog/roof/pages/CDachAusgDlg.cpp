/*
 * Lets the user switch the sections and graphics of the report on and off in two check grids, or
 * take a whole set of switches from a preset. Both grids work on the flags of the dialog's working
 * copy, which OnInitDialog takes from the roof data and OnOK gives back. Choosing a preset
 * overwrites the flags and reloads the grids; toggling a single switch calls back into the dialog
 * and turns the preset to 0. The caption tables and the flag tables of the two Flag methods must
 * keep the same order, since a row number is all that ties a caption to its flag.
 */
#include "CDachAusgDlg.h"

#include "CDachData.h"
#include "CDlgAllg.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachAusg";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  // The initialiser of a static runs once, so the first dialog constructed registers the template
  // and later ones skip it.
  static const bool registered = [] {
    using D = CDachAusgDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Ausgabe";
    t.cx = 300;
    t.cy = 300;
    t.items = {
        {"STATIC", "Vorgabe:", 13377, SS_LEFT, 7, 9, 40, 8},
        {"COMBOBOX", "", D::IDC_PRESET, CBS_DROPDOWNLIST | WS_TABSTOP | WS_VSCROLL, 50, 7, 100, 80},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID_TEXT, WS_TABSTOP | WS_BORDER, 7, 24, 286, 150},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID_GRAPHICS, WS_TABSTOP | WS_BORDER, 7, 178, 286, 90},
        {"BUTTON", "Allgemeines", D::IDC_ALLGEMEINES, WS_TABSTOP, 7, 278, 60, 14, 0, true},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 180, 278, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 240, 278, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Index r - 1 belongs to grid row r: "Sognachweis" at index 12 is row 13. A row put in here needs
// its flag at the same place in Flag, and the kRow constants below move with it.
const char* const kTextRows[14] = {"System protokollieren",
                                   "Material protokollieren",
                                   "Querschnitte protokollieren",
                                   "Lasten protokollieren",
                                   "generierte Lasten protokollieren",
                                   "Kombinationsregeln",
                                   "Auflagerkräfte (einwirkungsweise)",
                                   "Auflagerkräfte (extremal)",
                                   "Auflagerkräfte (Designwerte)",
                                   "Schnittgrößen (einwirkungsweise)",
                                   "Schnittgrößen (extremal)",
                                   "Bemessung",
                                   "Sognachweis",
                                   "Brandschutznachweis"};
const char* const kGraphicsRows[7] = {"2D Skizze",  "3D Skizze", "Lasten (einwirkungsweise)", "Querschnitt",
                                      "Schnittgrößen (einwirkungsweise)", "Schnittgrößen (extremal)", "Ausnutzung"};

constexpr int kRowSognachweis = 13;
constexpr int kRowKombination = 6;
constexpr int kRowQuerschnitt = 4;

void BuildCheckGrid(COstrelGridCtrlDach& grid, const char* const* rows, int nRows, LPCTSTR pszHeader)
{
  grid.SetupGrid(nRows + 1, 2, 1, 0);
  grid.SetColumnWidth(0, 60);
  grid.SetColumnWidth(1, 20);
  grid.SetCenteredText(0, 0, Tr(pszHeader));
  grid.SetCenteredText(0, 1, "");
  for (int r = 1; r <= nRows; ++r)
    grid.SetCellText(r, 0, Tr(rows[r - 1]));
}

}  // namespace

// ---- Text grid

int* CDachAusgGrid01::Flag(int nRow)
{
  // Row 0 is the header. It and rows past the table give null, which ExchangeData takes as nothing
  // to exchange.
  if (!m_pData || nRow < 1 || nRow > 14)
    return nullptr;
  DACH_AusgType& a = m_pData->m_Ausg;
  int* const flags[14] = {&a.protSyst,          &a.protMate,          &a.protQuer,   &a.protLast,
                          &a.protLastGen,       &a.protKomb,          &a.protAuflEinw, &a.protAuflExtr,
                          &a.protAuflDesign,    &a.protSchnittgrEinw, &a.protSchnittgrExtr, &a.protBemess,
                          &a.protSognachweis,   &a.protBrandschutz};
  return flags[nRow - 1];
}

void CDachAusgGrid01::BuildGrid()
{
  BuildCheckGrid(*this, kTextRows, 14, "Textausgabe");
  const int code = m_pData ? m_pData->m_nNorm : 0;
  // Without data the code counts as 0 and the row is hidden. Hiding does not take the row out of
  // ExchangeData, which runs over all rows.
  SetRowVisible(kRowSognachweis, code == 3 || code == 4 || code == 32);
  RecalcLayout();
}

void CDachAusgGrid01::ShowRow(int nRow)
{
  DefineCell(nRow, 1, typeCheck, "");
  SetCellDisabled(nRow, 0, true);
}

// Relies on the null test of ExchangeData, which calls it on each load, so a changed standard
// shows up without building the grid again.
void CDachAusgGrid01::ShowRowsForStandard() { SetRowVisible(kRowKombination, m_pData->m_nNorm != 5); }

void CDachAusgGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  if (!bSave)
    ShowRowsForStandard();
  for (int r = 1; r < GetRowCount(); ++r)
    if (int* flag = Flag(r)) {
      if (bSave)
        StoreCellCheck(r, 1, flag, true);
      else
        ExchangeCheck(r, 1, *flag);
    }
  if (!bSave)
    Redraw();
}

void CDachAusgGrid01::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  if (m_pDlg)
    m_pDlg->OnFlagToggled();
}

// ---- Graphics grid

int* CDachAusgGrid02::Flag(int nRow)
{
  if (!m_pData || nRow < 1 || nRow > 7)
    return nullptr;
  DACH_AusgType& a = m_pData->m_Ausg;
  DACH_GrafikType& g = m_pData->m_Steu.grafik;
  // The sketch flags live in the control data, the plot flags in m_Ausg. A preset replaces m_Ausg
  // as a whole and so leaves the sketches alone; ApplyPreset sets those separately.
  int* const flags[7] = {&g.skizze2d,          &g.skizze3d,          &a.plotLast, &a.plotQuer,
                         &a.plotSchnittgrEinw, &a.plotSchnittgrExtr, &a.plotAusn};
  return flags[nRow - 1];
}

void CDachAusgGrid02::BuildGrid()
{
  BuildCheckGrid(*this, kGraphicsRows, 7, "Grafische Ausgabe");
  RecalcLayout();
}

void CDachAusgGrid02::ShowRow(int nRow)
{
  CDachAusgGrid01::ShowRow(nRow);
  // The cross-section plot is not offered.
  if (nRow == 3)
    SetRowVisible(kRowQuerschnitt, false);
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachAusgDlg, CDlgBaseDach)
  ON_CBN_SELCHANGE(CDachAusgDlg::IDC_PRESET, OnPresetChanged)
  ON_BN_CLICKED(CDachAusgDlg::IDC_ALLGEMEINES, OnAllgemeines)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, DachOpenHelp(kContext, "help\\Velk-DOZA Steuerwerte.pdf"); *pResult = TRUE;
                return TRUE;)
END_MESSAGE_MAP()

CDachAusgDlg::CDachAusgDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent) { RegisterTemplate(); }

CDachAusgDlg::~CDachAusgDlg() = default;

void CDachAusgDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID_TEXT, m_Grid1);
  DDX_Control(pDX, IDC_GRID_GRAPHICS, m_Grid2);
  // The base class's OnInitDialog already runs an exchange, before the grids are attached and the
  // preset list is filled; this test keeps the index out of that first pass.
  if (m_Grid1.m_pData)
    DDX_CBIndex(pDX, IDC_PRESET, m_Copy.Data().m_Ausg.vorgabe);
}

BOOL CDachAusgDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  // The reference is taken before the copy is filled and the grids keep its address, so Data() has
  // to go on returning the same object.
  CDachData& copy = m_Copy.Data();
  if (m_pData)
    m_Copy.Take(*m_pData);
  m_Grid1.m_pDlg = this;
  m_Grid2.m_pDlg = this;
  AttachGrid(&m_Grid1, &copy);
  AttachGrid(&m_Grid2, &copy);
  LinkGrids(2, &m_Grid1, &m_Grid2);
  if (CWnd* list = GetDlgItem(IDC_PRESET)) {
    // The order of the entries is the preset number: index 0 is the user's own set, 3 is
    // "maximal".
    list->SendMessage(CB_RESETCONTENT);
    for (const char* text : {"benutzerdef.", "minimal", "optimal", "maximal"})
      list->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(Tr(text))));
  }
  // ApplyPreset copies from m_Vorgabe, so the presets must be rebuilt first. Passing false keeps
  // the stored sketch flags on opening.
  copy.RebuildOutputPresets();
  ApplyPreset(copy.m_Ausg.vorgabe, false);
  return TRUE;
}

void CDachAusgDlg::ApplyPreset(int nPreset, bool bWithSketchFlags)
{
  CDachData& d = m_Copy.Data();
  // Numbers outside 1 to 3 become 0, the user's own set. The assignment below also overwrites
  // vorgabe, hence n is written after it.
  const int n = nPreset >= 1 && nPreset <= 3 ? nPreset : 0;
  d.m_Ausg = d.m_Vorgabe[n];
  d.m_Ausg.vorgabe = n;
  if (bWithSketchFlags && n != 0) {
    // Presets 1 and 2 give the 2D sketch alone, preset 3 both sketches.
    d.m_Steu.grafik.skizze2d = 1;
    d.m_Steu.grafik.skizze3d = n == 3 ? 1 : 0;
  }
  UpdateData(FALSE);
  m_Grid1.ExchangeData(false);
  m_Grid2.ExchangeData(false);
}

void CDachAusgDlg::OnFlagToggled()
{
  m_Copy.Data().m_Ausg.vorgabe = 0;
  UpdateData(FALSE);
}

void CDachAusgDlg::OnPresetChanged()
{
  CWnd* list = GetDlgItem(IDC_PRESET);
  if (!list)
    return;
  const int n = static_cast<int>(list->SendMessage(CB_GETCURSEL));
  // CB_GETCURSEL yields -1 when nothing is selected; the flags then stay.
  if (n >= 0)
    ApplyPreset(n, true);
}

void CDachAusgDlg::OnAllgemeines()
{
  CDlgAllg dlg(this);
  // The sub-dialog gets the working copy, so what it changes there reaches the roof data through
  // OnOK of this dialog.
  dlg.m_pSettings = &m_Copy.Data();
  dlg.DoModal();
}

void CDachAusgDlg::OnOK()
{
  UpdateData(TRUE);
  m_Grid1.ExchangeData(true);
  m_Grid2.ExchangeData(true);
  CDachData& d = m_Copy.Data();
  // The flags have to be collected from the grids before this. With preset 1 to 3 the user's own
  // set stays as it was and can be chosen again later.
  if (d.m_Ausg.vorgabe == 0)
    d.m_User = d.m_Ausg;
  if (m_pData)
    m_Copy.GiveBack(*m_pData);
  CDlgBaseDach::OnOK();
}
