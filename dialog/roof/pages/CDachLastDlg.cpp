/*
 * Edits the permanent and imposed loads of the roof on one page and opens the dialogs for snow and
 * wind, load widths, additional loads and take-over. In both grids Field() maps a cell to its
 * value in the roof data, or to null, and loading and storing go through that one mapping. A
 * checked cell leads to ExchangeData(true), which stores and redraws the preview only if some
 * value differs. The roof type decides which rows, columns and controls are shown. The grids need
 * their data attached first; until then the page's UpdateData does nothing.
 */
#include "CDachLastDlg.h"

#include "CDachData.h"
#include "CDachLastEinzugDlg.h"
#include "CDachLastZusatzDlg.h"
#include "CDachLastSchneeDlg.h"
#include "CDlgImportVal.h"
#include "DachInputLinks.h"
#include "DachValueTakeOver.h"
#include "FontCache.h"

#include <sarnik.h>

namespace {

// The same context serves the texts set in code and the translation of whole windows, so both look
// up their texts in one place.
const char kContext[] = "DachLast";
CString Tr(LPCTSTR pszText) { return DachLastText(pszText); }

const char kLoadFormat[] = "%.2lf kN/m²";

void RegisterPageTemplate()
{
  // The static runs the registration once, on the first construction, however many pages are made
  // later. The constructor calls this, so the template is there before the window is created.
  static const bool registered = [] {
    using D = CDachLastDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    const DWORD box = BS_GROUPBOX;
    // The doubled ampersand in the snow and wind caption shows as a single one; alone it would
    // underline the next letter.
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_ROOFLOADS, WS_TABSTOP | WS_BORDER, 4, 16, 250, 150},
        {GRIDCTRL_CLASSNAME, "", D::IDC_COLLARLOADS, WS_TABSTOP | WS_BORDER, 262, 16, 134, 40},
        {"BUTTON", "??", D::IDC_INFO, WS_TABSTOP, 376, 60, 20, 12},
        {"BUTTON", "", D::IDC_BOX_SNOWWIND, box, 4, 174, 124, 34},
        {"BUTTON", "Schnee- && Windlasten", D::IDC_SNOWWIND, WS_TABSTOP, 12, 186, 108, 14},
        {"BUTTON", "", D::IDC_BOX_ADDITIONAL, box, 138, 174, 124, 34},
        {"BUTTON", "Zusatzlasten", D::IDC_ADDITIONAL, WS_TABSTOP, 146, 186, 108, 14},
        {"BUTTON", "", D::IDC_BOX_WIDTHS, box, 272, 174, 124, 34},
        {"BUTTON", "Lasteinzugsbreiten", D::IDC_WIDTHS, WS_TABSTOP, 280, 186, 108, 14},
        {"BUTTON", "Lastübernahme", D::IDC_TAKEOVER, WS_TABSTOP, 4, 216, 80, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

struct ImposedLoadCategory
{
  const char* title;
  const char* use;
  const char* examples;
};

// The order here is the order on screen, and each title takes the next control id. A further entry
// needs IDC_LAST_TITLE to reach that far, or its title isn't set in bold.
const ImposedLoadCategory kCategories[] = {
    {"Kategorie A1  -  qk = 1,0 kN/m²", "Nutzung: Spitzböden",
     "Beispiele: Für Wohnzwecke nicht geeigneter, aber zugänglicher Dachraum bis 1,80m lichter Höhe."},
    {"Kategorie A2  -  qk = 1,5 kN/m²", "Nutzung: Wohn- und Aufenthaltsräume",
     "Beispiele: Räume mit ausreichender Querverteilung der Lasten. Räume und Flure in Wohngebäuden, Bettenräume in "
     "Krankenhäusern, Hotelzimmer einschl. zugehöriger Küchen und Bäder."},
    {"Kategorie A3  -  qk = 2,0 kN/m²", "Nutzung: Wohn- und Aufenthaltsräume",
     "Beispiele: wie A2, aber ohne ausreichende Querverteilung der Lasten."},
    {"Kategorie B1  -  qk = 2,0 kN/m²", "Nutzung: Büroflächen, Arbeitsflächen, Flure",
     "Beispiele: Flure in Bürogebäuden, Büroflächen, Arztpraxen, Stationsräume, Aufenthaltsräume einschl. der Flure, "
     "Kleinviehställe."},
    {"Kategorie B2  -  qk = 3,0 kN/m²", "Nutzung: Büroflächen, Arbeitsflächen, Flure",
     "Beispiele: Flure in Krankenhäusern, Hotels, Altenheimen, Internaten usw.; Küchen und Behandlungsräume einschl. "
     "Operationsräume ohne schweres Gerät."},
    {"Kategorie B3  -  qk = 5,0 kN/m²", "Nutzung: Büroflächen, Arbeitsflächen, Flure",
     "Beispiele: wie B2, jedoch mit schwerem Gerät."},
};

void RegisterPopupTemplate()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachLastPopup01Dlg::IDD;
    t.caption = "Nutzlasten";
    t.cx = 340;
    t.cy = 300;
    t.items = {{"STATIC", "Auszug aus der DIN1052-2004 (Teil 4):", -1, 0, 7, 7, 326, 10}};
    // Each category takes 44 units: six of them lead from 22 to 286, where the button of height 14
    // ends exactly at the dialog's height of 300. A seventh needs a larger cy.
    int y = 22;
    // Only the titles get ids of their own, because only they are looked up again; the other texts
    // share -1.
    int id = CDachLastPopup01Dlg::IDC_FIRST_TITLE;
    for (const ImposedLoadCategory& c : kCategories) {
      t.items.push_back({"STATIC", c.title, id++, 0, 7, y, 326, 10});
      t.items.push_back({"STATIC", c.use, -1, 0, 15, y + 11, 318, 10});
      t.items.push_back({"STATIC", c.examples, -1, 0, 15, y + 22, 318, 18});
      y += 44;
    }
    t.items.push_back({"BUTTON", "Schließen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 283, y, 50, 14});
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Hip and valley rafters and the single rafter have one rafter and no collar beams.
bool HasTwoRafters(int nType) { return nType >= 1 && nType <= 4; }
// Without data the type is 0, the same as a single rafter, so callers then show the layout with
// one rafter.
int RoofTypeOf(const CDachData* pData) { return pData ? pData->m_Steu.dachtyp : 0; }

void RefreshPreview(CDachData* pData)
{
  if (pData)
    pData->RefreshPreview(nullptr);
}

// Stores the value cells into their fields only when one of them differs from its field, so that
// passing through the grid does not redraw the preview; whether it stored.
template <class Grid> bool StoreChangedCells(Grid& grid, int nLastRow, int nFirstCol, int nLastCol)
{
  // The first pass only compares. Cells without a field are skipped, so the loops may cover the
  // full rectangle although some cells hold no value.
  bool bChanged = false;
  for (int r = 1; r <= nLastRow; ++r)
    for (int c = nFirstCol; c <= nLastCol; ++c)
      if (const CDouble* field = grid.Field(r, c))
        bChanged |= grid.IsCellCDoubleChanged(r, c, field, true);
  if (!bChanged)
    return false;
  // Once one cell differs, all are stored, not just the changed one, and the caller redraws the
  // preview a single time.
  for (int r = 1; r <= nLastRow; ++r)
    for (int c = nFirstCol; c <= nLastCol; ++c)
      if (CDouble* field = grid.Field(r, c))
        grid.StoreCellCDouble(r, c, field, true);
  return true;
}

// The counterpart of storing: it walks the same rectangle and skips the same cells without a
// field.
template <class Grid> void ShowCells(Grid& grid, int nLastRow, int nFirstCol, int nLastCol)
{
  for (int r = 1; r <= nLastRow; ++r)
    for (int c = nFirstCol; c <= nLastCol; ++c)
      if (const CDouble* field = grid.Field(r, c))
        grid.ShowCellCDouble(r, c, *field, true);
}

}  // namespace

CString DachLastText(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

// ---- Roof loads

CDouble* CDachLastGrid01::Field(int nRow, int nCol) const
{
  // Null says that the cell holds no value: headings, label columns, the copy row, or any cell
  // while there is no data. Callers have to test for it.
  if (!m_pData || (nCol != colLeft && nCol != colRight))
    return nullptr;
  DACH_LastType& l = m_pData->m_Last;
  const bool left = nCol == colLeft;
  switch (nRow) {
    case 1: return left ? &l.g_l : &l.g_r;
    case 2: return left ? &l.ga_krag_lu : &l.ga_krag_ru;
    case 3: return left ? &l.ga_krag_lo : nullptr;  // only the single rafter has an upper cantilever
    default: break;
  }
  // Row 4 is "Feld 1" and index 0, row 10 is "Feld 7" and index 6. The limits of the rows also
  // keep the index inside 0 to 6.
  if (nRow >= 4 && nRow <= 10)
    return left ? &l.ga_l[nRow - 4] : &l.ga_r[nRow - 4];
  return nullptr;
}

// Gives the code of the drawing object that a cell's load belongs to, 0 for none. The codes of the
// two grids don't overlap: this one ends at 0x1030, the collar-beam grid starts at 0x1031.
unsigned CDachLastGrid01::SketchObject(int nRow, int nCol)
{
  if (nCol == colLeft) {
    if (nRow == 1)
      return 0x1000;
    if (nRow == 2)
      return 0x1010;
    if (nRow == 3)
      return 0x1011;
    // The left fields run from 0x1001 to 0x1007, the right ones from 0x1020 to 0x1026; "Feld 2" in
    // row 5 is 0x1002 on the left and 0x1021 on the right.
    if (nRow >= 4 && nRow <= 10)
      return 0x1001 + static_cast<unsigned>(nRow - 4);
  } else if (nCol == colRight) {
    if (nRow == 1)
      return 0x1012;
    if (nRow == 2)
      return 0x1030;
    if (nRow >= 4 && nRow <= 10)
      return 0x1020 + static_cast<unsigned>(nRow - 4);
  }
  return 0;
}

void CDachLastGrid01::BuildGrid()
{
  SetupGrid(12, 5, 1, 0);
  const int widths[] = {40, 40, 10, 31, 31};
  for (int c = 0; c < 5; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Ständige Lasten"));
  SetCenteredText(0, 0, Tr("Kategorie"));
  SetCenteredText(0, 1, Tr("Art"));
  SetCenteredText(0, colLeft, Tr("links"));
  SetCenteredText(0, colRight, Tr("rechts"));
  SetCellText(1, 0, Tr("Dachlast"));
  SetCellText(1, 1, Tr("Eigengewicht"));
  SetCellText(2, 0, Tr("Ausbaulast"));
  SetCellText(2, 1, Tr("Kragarm unten"));
  SetCellText(3, 1, Tr("Kragarm oben"));
  // The offset of 3 puts "Feld 1" in row 4 and has to agree with the index arithmetic in Field()
  // and SketchObject().
  for (int field = 1; field <= 7; ++field) {
    CString text;
    text.Format("%s %d", static_cast<LPCTSTR>(Tr("Feld")), field);
    SetCellText(field + 3, 1, text);
  }
  // "Feld 7" keeps its values for documents that have them, but is not offered.
  SetRowVisible(10, false);
  RecalcLayout();
}

void CDachLastGrid01::ShowRow(int nRow)
{
  // All cells are defined in one go when row 1 comes up; calls for other rows have nothing left to
  // do.
  if (nRow != 1)
    return;
  // The right cell of row 3 stays without a definition, matching the null that Field() returns
  // there.
  for (int r = 1; r <= 10; ++r) {
    DefineCell(r, colLeft, typeValue, kLoadFormat);
    if (r != 3)
      DefineCell(r, colRight, typeValue, kLoadFormat);
  }
  // Each button stands in the column it copies from: ">>" on the left fills the right side, "<<"
  // the reverse.
  DefineCell(rowCopy, colLeft, typeButton, "");
  SetButtonText(rowCopy, colLeft, ">>");
  DefineCell(rowCopy, colRight, typeButton, "");
  SetButtonText(rowCopy, colRight, "<<");
  for (int c = 0; c <= 2; ++c)
    SetColumnDisabled(c, true);
  SetCellDisabled(3, colRight, true);
  // The menu covers the value cells of both sides; its command comes back through OnRowCommand
  // with the cell it was opened on.
  AddMenuItem(1, colLeft, 10, colRight, Tr("Lastübernahme"), kDachTakeOverCommand, 0);
  // Enter moves down the column, the way loads are typed one below the other.
  SetEnterKeyAction(VK_DOWN);
}

void CDachLastGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  if (bSave) {
    if (StoreChangedCells(*this, 10, colLeft, colRight))
      RefreshPreview(m_pData);
  } else {
    ShowCells(*this, 10, colLeft, colRight);
  }
  // Visibility is set on every exchange, loading or storing, so a changed roof type takes effect
  // the next time. Type 0 shows the upper cantilever, types 1 to 4 the right column and the copy
  // row, higher types none of these.
  const int type = RoofTypeOf(m_pData);
  SetRowVisible(3, type == 0);
  SetColumnVisible(colRight, HasTwoRafters(type), true);
  SetRowVisible(rowCopy, HasTwoRafters(type));
  Redraw();
}

// The position is not needed: the whole grid is compared each time, and nothing is stored or
// redrawn if no value differs.
void CDachLastGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
  ExchangeData(true);
}

void CDachLastGrid01::OnButtonClicked(int nRow, int nCol)
{
  if (nRow != rowCopy || (nCol != colLeft && nCol != colRight))
    return;
  const int from = nCol;
  const int to = nCol == colLeft ? colRight : colLeft;
  // The upper cantilever (row 3) belongs to the left rafter alone.
  for (int r = 1; r <= 10; ++r)
    if (r != 3)
      ShowCellCDouble(r, to, GetCellCDouble(r, from), false);
  // The copy only fills cells; this call stores them like typed values, so the whole column costs
  // one redraw of the preview. The hidden row 10 is copied along.
  ExchangeData(true);
}

void CDachLastGrid01::OnRowCommand(int nRow, int nCol, UINT nId)
{
  // Other commands are left alone, since only the take-over entry is added to this grid's menu
  // here.
  if (nId == kDachTakeOverCommand)
    DachTakeOverValue(*this, nRow, nCol, nullptr);
}

void CDachLastGrid01::OnCellClicked(int nRow, int nCol)
{
  // The base class handles the click first; the highlight comes on top. Cells without a drawing
  // object pass 0.
  COstrelGridCtrlDach::OnCellClicked(nRow, nCol);
  if (m_pData)
    DachHighlightSketchObject(*m_pData, SketchObject(nRow, nCol), 0);
}

// ---- Collar-beam or floor loads

CDouble* CDachLastGrid02::Field(int nRow, int nCol) const
{
  // Columns 0 and 1 hold the labels, so only 2 and 3, for collar beams 1 and 2, lead to a value.
  if (!m_pData || (nCol != 2 && nCol != 3))
    return nullptr;
  DACH_LastType& l = m_pData->m_Last;
  const bool first = nCol == 2;
  if (nRow == 1)
    return first ? &l.g_K1 : &l.g_K2;
  if (nRow == 2)
    return first ? &l.q_K1 : &l.q_K2;
  return nullptr;
}

unsigned CDachLastGrid02::SketchObject(int nRow, int nCol)
{
  if (nRow < 1 || nRow > 2 || (nCol != 2 && nCol != 3))
    return 0;
  // Two codes per beam, permanent load first: column 2 gives 0x1031 and 0x1032, column 3 gives
  // 0x1033 and 0x1034.
  return (nCol == 2 ? 0x1031u : 0x1033u) + static_cast<unsigned>(nRow - 1);
}

void CDachLastGrid02::BuildGrid()
{
  SetupGrid(3, 4, 1, 0);
  const int widths[] = {40, 10, 30, 30};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Kehlbalken"));
  SetCenteredText(0, 0, Tr("Art"));
  SetCenteredText(0, 2, "1");
  SetCenteredText(0, 3, "2");
  SetCellText(1, 0, Tr("Eigengewicht"));
  SetCellText(2, 0, Tr("Nutzlast"));
  SetRichText(2, 1, "q \\sub k");
  RecalcLayout();
}

void CDachLastGrid02::ShowRow(int nRow)
{
  if (nRow != 1)
    return;
  for (int r = 1; r <= 2; ++r)
    for (int c = 2; c <= 3; ++c)
      DefineCell(r, c, typeValue, kLoadFormat);
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
  AddMenuItem(1, 2, 2, 3, Tr("Lastübernahme"), kDachTakeOverCommand, 0);
}

void CDachLastGrid02::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  // Types 1 and 2 use the same two columns and fields for a timber floor, so only the heading
  // changes.
  const int type = RoofTypeOf(m_pData);
  // the caption kept for a later layout, and the strip above the grid as it is now
  const CString caption = Tr(type == 1 || type == 2 ? "Holzbalkendecke" : "Kehlbalken");
  SetColumnCaption(0, caption);
  SetHeaderText(0, caption);
  // A collar beam that does not exist keeps its loads untouched, out of reach.
  SetColumnEnabled(2, m_pData->m_Syst.bauteil[2].exist);
  // Column number and index in bauteil happen to agree: 2 is the first collar beam, 3 the second.
  SetColumnEnabled(3, m_pData->m_Syst.bauteil[3].exist);
  Redraw();
  if (bSave) {
    // Disabled columns are compared and stored as well; what keeps the loads of a missing beam as
    // they are is that nobody can type into its cells.
    if (StoreChangedCells(*this, 2, 2, 3))
      RefreshPreview(m_pData);
  } else {
    ShowCells(*this, 2, 2, 3);
  }
}

void CDachLastGrid02::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
  ExchangeData(true);
}

void CDachLastGrid02::OnRowCommand(int nRow, int nCol, UINT nId)
{
  if (nId == kDachTakeOverCommand)
    DachTakeOverValue(*this, nRow, nCol, nullptr);
}

void CDachLastGrid02::OnCellClicked(int nRow, int nCol)
{
  COstrelGridCtrlDach::OnCellClicked(nRow, nCol);
  // 0xC04040 is the colour the collar-beam loads are drawn in, given back when the highlight goes.
  if (m_pData)
    DachHighlightSketchObject(*m_pData, SketchObject(nRow, nCol), 0xC04040);
}

// ---- Imposed-load categories

CDachLastPopup01Dlg::CDachLastPopup01Dlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterPopupTemplate(); }

CDachLastPopup01Dlg::~CDachLastPopup01Dlg() = default;

BOOL CDachLastPopup01Dlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  // Relies on the titles having consecutive ids, as the template gives them out.
  for (UINT id = IDC_FIRST_TITLE; id <= IDC_LAST_TITLE; ++id)
    FontCache::SetBoldFont(GetDlgItem(static_cast<int>(id)));
  return FALSE;
}

// ---- The page

IMPLEMENT_DYNAMIC(CDachLastDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachLastDlg, CDlgBaseDach)
  ON_BN_CLICKED(CDachLastDlg::IDC_SNOWWIND, OnSnowWindButton)
  ON_BN_CLICKED(CDachLastDlg::IDC_WIDTHS, OnLoadWidthsButton)
  ON_BN_CLICKED(CDachLastDlg::IDC_ADDITIONAL, OnAdditionalLoadsButton)
  ON_BN_CLICKED(CDachLastDlg::IDC_INFO, OnImposedLoadsInfoButton)
  ON_BN_CLICKED(CDachLastDlg::IDC_TAKEOVER, OnLoadTakeOverButton)
END_MESSAGE_MAP()

CDachLastDlg::CDachLastDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent)
{
  RegisterPageTemplate();
  // Both grids get their header strip before their windows exist; the collar-beam grid later
  // changes its text there with the roof type.
  m_Grid01.UseHeaderStrip(true);
  m_Grid02.UseHeaderStrip(true);
}

CDachLastDlg::~CDachLastDlg() = default;

void CDachLastDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_ROOFLOADS, m_Grid01);
  DDX_Control(pDX, IDC_COLLARLOADS, m_Grid02);
}

BOOL CDachLastDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  // The grids get their data only here, after the base class has set up the controls. From then on
  // UpdateData passes its guard.
  AttachGrid(&m_Grid01, m_pData);
  AttachGrid(&m_Grid02, m_pData);
  // The first argument is the number of grids that follow and has to be changed along with them.
  LinkGrids(2, &m_Grid01, &m_Grid02);
  // FALSE keeps Windows from moving the focus to the page's first control.
  return FALSE;
}

void CDachLastDlg::ShowControlsByRoofType()
{
  const int type = RoofTypeOf(m_pData);
  const bool collarBeams = HasTwoRafters(type);
  // hip and valley rafters have no load-width input
  const bool widths = type >= 0 && type <= 4;
  // Type 0 shows only the load widths, types 1 to 4 everything in this table, higher types nothing
  // of it.
  const std::pair<UINT, bool> shown[] = {{IDC_COLLARLOADS, collarBeams}, {IDC_INFO, collarBeams},
                                         {IDC_BOX_WIDTHS, widths},       {IDC_WIDTHS, widths}};
  for (const auto& [id, show] : shown)
    if (CWnd* control = GetDlgItem(static_cast<int>(id)))
      control->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

BOOL CDachLastDlg::UpdateData(BOOL bSave)
{
  // A call can arrive before the window exists or the grids have their data. It then counts as
  // successful and leaves cells and roof data alone.
  if (!m_pData || !m_hWnd || !m_Grid01.m_pData)
    return TRUE;
  ShowControlsByRoofType();
  const bool bStore = bSave != FALSE;
  m_Grid01.ExchangeData(bStore);
  m_Grid02.ExchangeData(bStore);
  return CDlgBaseDach::UpdateData(bSave);
}

void CDachLastDlg::OpenSnowWindDialog(int nFocus, int nRow, int nCol)
{
  CDachLastSchneeDlg dlg;
  dlg.SetData(m_pData);
  // Only nFocus 1 passes a cell on for the dialog to start at; the button sends -1 and opens it
  // without a request.
  if (nFocus == 1)
    dlg.SetFocusRequest(nRow, nCol);
  dlg.DoModal();
  // The preview is redrawn whatever way the dialog was closed, as its result is not looked at.
  RefreshPreview(m_pData);
}

void CDachLastDlg::OnSnowWindButton() { OpenSnowWindDialog(-1, -1, -1); }

void CDachLastDlg::OnLoadWidthsButton()
{
  CDachLastEinzugDlg dlg;
  dlg.SetData(m_pData);
  dlg.DoModal();
  RefreshPreview(m_pData);
}

void CDachLastDlg::OpenAdditionalLoadsDialog(int nFocus, int nRow, int nCol)
{
  if (!m_pData)
    return;
  // Sorted before the dialog gets the data, so it finds the loads in their final order. The check
  // above has to come first, because this line already reads the data.
  CDachData::SortLoads(m_pData->m_Last.zusatz);
  CDachLastZusatzDlg dlg;
  dlg.SetData(m_pData);
  if (nFocus == 1)
    dlg.SetFocusRequest(nRow, nCol);
  dlg.DoModal();
  RefreshPreview(m_pData);
}

void CDachLastDlg::OnAdditionalLoadsButton() { OpenAdditionalLoadsDialog(-1, -1, -1); }

void CDachLastDlg::OnLoadTakeOverButton()
{
  if (!m_pData)
    return;
  // Stores what the cells show, so the take-over starts from the current values. These stay stored
  // even if the dialog is then cancelled.
  UpdateData(TRUE);
  CDlgImportVal dlg(this);
  dlg.m_pPosition = m_pData;
  if (dlg.DoModal() != IDOK)
    return;
  if (CDachInputDialog* input = m_pData->GetInputDialog()) {
    // Loading has to come before storing: the other way round, the old cell contents would
    // overwrite the values just taken over. The tabs are filled from the data last.
    input->ExchangeVariablePage(FALSE);
    input->ExchangeVariablePage(TRUE);
    input->UpdateAllTabs(FALSE);
  }
  m_pData->RefreshPreview(nullptr);
}

void CDachLastDlg::OnImposedLoadsInfoButton()
{
  // Purely for reading: no data go in and the result is ignored, so the loads stay as they are.
  CDachLastPopup01Dlg dlg;
  dlg.DoModal();
}
