/*
 * Shows the extra output places in a grid and keeps grid and roof data in step while the user
 * edits. Each handler first stores the grid with ExchangeData(true), then changes the place lists
 * if needed and reloads with ExchangeData(false). The last row always serves for entry: filling it
 * appends a new empty place. The lists bauteil and wert are kept equally long, and place i sits in
 * row i + 2, below the caption and the switch.
 */
#include "CDachAddForcesDlg.h"

#include "CDachData.h"
#include "CDlgBaseDach.h"

#include <sarnik.h>

#include <algorithm>

namespace
{
const char kContext[] = "DachEipu";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

constexpr int kSwitchRow = 1;
constexpr int kFirstPlaceRow = 2;

// The function-local static runs the registration once, however many dialogs are constructed. The
// constructor calls this because the template has to be known before the dialog's window is
// created.
void RegisterTemplate()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachAddForcesDlg::IDD;
    t.caption = "Zus. Schnittgrößenausgabe";
    t.cx = 300;
    t.cy = 160;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", CDachAddForcesDlg::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 180, 126},
        {"STATIC",
         "x = 0.00 m ist\r - bei Sparren am Fußpunkt (Kragarm negativ)\r - sonst am linken Ende\r\rBezug ist die "
         "Horizontale.",
         CDachAddForcesDlg::IDC_HINT, 0, 194, 7, 99, 80},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 180, 140, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 240, 140, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

// ---- Grid

void CDachDetailForcesGrid::BuildMemberList(CStringArray& list) const
{
  // The position in this list is what a place stores as its member, so the order matters. With
  // both rafters and one collar beam the beam is index 2; without the right rafter it is index 1.
  list.RemoveAll();
  if (!m_pData)
    return;
  const DACH_SystType& s = m_pData->m_Syst;
  if (s.grat.exist)
    list.Add(Tr("Gratsparren"));
  else if (s.kehl.exist)
    list.Add(Tr("Kehlsparren"));
  else if (s.bauteil[0].exist)
    list.Add(Tr("Sparren links"));
  if (s.bauteil[1].exist)
    list.Add(Tr("Sparren rechts"));
  const bool floors = m_pData->m_Steu.dachtyp == 1 || m_pData->m_Steu.dachtyp == 2;
  if (s.bauteil[2].exist)
    list.Add(Tr(floors ? "Holzbalkendecke 1" : "Kehlbalken 1"));
  if (s.bauteil[3].exist)
    list.Add(Tr(floors ? "Holzbalkendecke 2" : "Kehlbalken 2"));
}

void CDachDetailForcesGrid::BuildGrid()
{
  UseHeaderStrip(true);
  SetupGrid(4, colCount, 1, 1);
  SetColumnCaption(0, Tr("Zusätzl. Schnittgrößenausgabe"));
  SetCenteredText(0, colBlank, " ");
  SetCenteredText(0, colMember, Tr("Bauteil"));
  SetCenteredText(0, colPosition, Tr("bei x ="));
  const int widths[colCount] = {2, 10, 10};
  for (int c = 0; c < colCount; ++c)
    SetColumnWidth(c, widths[c]);
  RecalcLayout();
  ClearMenuItems();
  AddMenuItemAllCells(Tr("Stelle löschen"), cmdDeletePlace, 0);
}

// The switch row has a check box in the position column, the other rows a member list and a length
// with two decimals.
void CDachDetailForcesGrid::ShowRow(int nRow)
{
  SetCellText(nRow, colBlank, "");
  if (nRow == kSwitchRow) {
    DefineCell(nRow, colMember, typeText, "");
    SetCellText(nRow, colMember, Tr("alle Auflager"));
    DefineCell(nRow, colPosition, typeCheck, "");
    return;
  }
  DefineCell(nRow, colMember, typeCombo, "");
  DefineCell(nRow, colPosition, typeValue, "%.2lf m");
  SetCellFormat(nRow, colPosition, "%lf", "%.2lf m", 1.0);
}

// Adds to both lists together so that they stay parallel. The new value needs the document's
// parser, as do the values stored in ExchangeData.
void CDachDetailForcesGrid::AppendPlace()
{
  DACH_DetailSchnittgroessenType& d = m_pData->m_Detail;
  d.bauteil.push_back(-1);
  CDouble x(0.0);
  x.m_pParser = &m_pData->m_Parser;
  d.wert.push_back(x);
}

// Moves the places between data and grid, to the data if bSave is set. The flag m_bExchanging
// stops nested calls: a handler triggered while cells are being filled would otherwise store a
// half-filled grid.
void CDachDetailForcesGrid::ExchangeData(bool bSave)
{
  if (!m_pData || m_bExchanging)
    return;
  m_bExchanging = true;
  DACH_DetailSchnittgroessenType& d = m_pData->m_Detail;
  // the two lists run in parallel; a shorter one would leave places without member or position
  const std::size_t n = std::min(d.bauteil.size(), d.wert.size());
  d.bauteil.resize(n);
  d.wert.resize(n);
  if (bSave) {
    int bAll = d.fuerAuflager ? 1 : 0;
    StoreCellCheck(kSwitchRow, colPosition, &bAll, false);
    d.fuerAuflager = bAll != 0;
    for (std::size_t i = 0; i < n; ++i) {
      const int row = static_cast<int>(i) + kFirstPlaceRow;
      // A place appended since the last load has no row yet; stopping here keeps it from being
      // overwritten.
      if (row >= GetRowCount())
        break;
      d.bauteil[i] = GetComboIndex(row, colMember);
      StoreCellCDouble(row, colPosition, &d.wert[i], false);
      d.wert[i].m_pParser = &m_pData->m_Parser;
    }
    m_bExchanging = false;
    return;
  }

  // there is always an entry row: an empty list gets one place without member
  if (n == 0)
    AppendPlace();
  CStringArray members;
  BuildMemberList(members);
  SetDataRowCount(static_cast<int>(d.bauteil.size()) + kFirstPlaceRow);
  ShowCellCheck(kSwitchRow, colPosition, d.fuerAuflager ? 1 : 0, false);
  for (std::size_t i = 0; i < d.bauteil.size(); ++i) {
    const int row = static_cast<int>(i) + kFirstPlaceRow;
    SetComboItems(row, colMember, members);
    const int index = d.bauteil[i];
    // A member index beyond the current list, for example after a collar beam was removed, is
    // shown as no selection.
    SetComboIndex(row, colMember, index >= 0 && index < members.GetSize() ? index : -1);
    ShowCellCDouble(row, colPosition, d.wert[i], false);
  }
  SetCellDisabled(kSwitchRow, colMember, true);
  Redraw();
  m_bExchanging = false;
}

void CDachDetailForcesGrid::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(true);
}

// Stores the choice before growing the list, because the reload refills the rows from the data.
// Only a choice in the last row adds a place.
void CDachDetailForcesGrid::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  if (!m_pData)
    return;
  ExchangeData(true);
  if (nRow == GetRowCount() - 1) {
    AppendPlace();
    ExchangeData(false);
  }
}

// A position in the entry row adds a place only if it is not 0, so confirming the default "0.00 m"
// does not grow the list.
void CDachDetailForcesGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pData)
    return;
  ExchangeData(true);
  const DACH_DetailSchnittgroessenType& d = m_pData->m_Detail;
  if (nRow == GetRowCount() - 1 && !d.wert.empty() && d.wert.back().GetValue() != 0.0) {
    AppendPlace();
    ExchangeData(false);
  }
}

void CDachDetailForcesGrid::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pData || nId != cmdDeletePlace)
    return;
  ExchangeData(true);
  DACH_DetailSchnittgroessenType& d = m_pData->m_Detail;
  // neither the switch row nor the entry row can go
  const int index = nRow - kFirstPlaceRow;
  // With three places there are five rows, 0 to 4: rows 2 and 3 can be deleted as places 0 and 1,
  // while row 4 is the entry row.
  if (index >= 0 && nRow < GetRowCount() - 1 && index < static_cast<int>(d.bauteil.size())) {
    d.bauteil.erase(d.bauteil.begin() + index);
    d.wert.erase(d.wert.begin() + index);
    ExchangeData(false);
  }
  // The focus returns to the switch row even if nothing was deleted.
  SetFocusCell(kSwitchRow, colMember);
}

// ---- Dialog

CDachAddForcesDlg::CDachAddForcesDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CDachAddForcesDlg::~CDachAddForcesDlg() = default;

void CDachAddForcesDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(IDC_GRID), m_Grid);
}

BOOL CDachAddForcesDlg::OnInitDialog()
{
  // The base call runs DoDataExchange, which connects m_Grid to its window; the grid can be built
  // and filled only after that.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  m_Grid.BuildGrid();
  m_Grid.ExchangeData(false);
  return TRUE;
}
