/*
 * Edits the roof's load widths as a list in a pop-up grid, one record per row and a blank row at
 * the end for a new one. ExchangeData carries the list both ways: loading rebuilds the rows from
 * the records, storing empties the list and builds it again from the rows. Edits, typed or chosen
 * from a combo, go through CheckCell, and row commands work on the same list. The roof type
 * decides which members can be chosen, so the choices are filled again at each load.
 */
#include "CDachLastEinzugDlg.h"

#include "CDachData.h"
#include "DachListRows.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachLastEinzug";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  // The initializer of a local static runs once, so the template is registered a single time
  // however many dialogs are created.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachLastEinzugDlg::IDD;
    t.caption = "Lasteinzugsbreiten";
    t.cx = 330;
    t.cy = 170;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", CDachLastEinzugDlg::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 316, 136},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 210, 150, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 270, 150, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

// Shared by all grids of this class, so a check in progress holds off any other.
bool CDachLastEinzugGrid01::s_bChecking = false;

int CDachLastEinzugGrid01::RoofType() const { return m_pData ? m_pData->m_Steu.dachtyp : 0; }

void CDachLastEinzugGrid01::FillChoiceLists()
{
  const int type = RoofType();
  DachFillMemberChoices(m_Members, type, kContext);
  m_Widths.ClearItems();
  const char* const widths[] = {"keine Lasteinflußbreite", "halber Sparrenabstand", "voller Sparrenabstand",
                                "1.5x Sparrenabstand",     "2.0x Sparrenabstand",  "2.5x Sparrenabstand"};
  // The position in the list is also the number stored in iBreite: 1 stands for half the rafter
  // spacing.
  for (int i = 0; i < 6; ++i)
    m_Widths.AddItem(i, Tr(widths[i]));
}

void CDachLastEinzugGrid01::BuildGrid()
{
  FillChoiceLists();
  SetupGrid(2, colCount, 1, 1);
  const int widths[colCount] = {5, 30, 22, 22, 46};
  for (int c = 0; c < colCount; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Lasteinzugsbreiten"));
  SetCenteredText(0, colMember, Tr("Bauteil"));
  SetRichHeaderCell(0, colStart, Tr("x\\sub A"));
  SetRichHeaderCell(0, colLength, Tr("x\\sub L"));
  SetCenteredText(0, colWidth, Tr("Breite"));
  RecalcLayout();
  m_bClipboardValid = false;
}

void CDachLastEinzugGrid01::ShowMemberColumn()
{
  SetColumnVisible(colMember, DachHasMemberChoice(RoofType()), false);
}

// Sets up a blank row for a new record. The index -1 and the empty texts leave both combos without
// a choice, which the store recognises.
void CDachLastEinzugGrid01::ShowRow(int nRow)
{
  DefineCell(nRow, colNumber, typeInt, "");
  DefineCell(nRow, colMember, typeCombo, "");
  m_Members.FillGridCombo(this, nRow, colMember, -1);
  DachShowEmptyLengthCells(*this, nRow, {colStart, colLength}, m_pData ? &m_pData->m_Parser : nullptr);
  DefineCell(nRow, colWidth, typeCombo, "");
  m_Widths.FillGridCombo(this, nRow, colWidth, -1);
  SetComboText(nRow, colMember, "");
  SetComboText(nRow, colWidth, "");
  AddRowMenuWithBlankRow();
  ShowMemberColumn();
  Redraw();
  RecalcLayout();
}

// m_bExchanging keeps a call that comes in during a load or store from starting another one on
// half-filled rows.
void CDachLastEinzugGrid01::ExchangeData(bool bSave)
{
  if (!m_pData || m_bExchanging)
    return;
  m_bExchanging = true;
  CDachData& d = *m_pData;
  std::vector<DACH_EinzugType>& list = d.m_Last.einzug;
  const int type = RoofType();
  if (bSave) {
    list.clear();
    // Row 0 is the header and the last row the blank one, so neither is stored: with four rows in
    // the grid, rows 1 and 2 become records.
    for (int r = 1; r + 1 < GetRowCount(); ++r) {
      DACH_EinzugType e;
      // a cell without a valid choice keeps -1 and takes the value of the row above
      e.bauteil = e.iBreite = -1;
      m_Members.PickFromGridCell(this, r, colMember, e.bauteil);
      m_Widths.PickFromGridCell(this, r, colWidth, e.iBreite);
      // Looks at the record stored just before, so rows must be read from top to bottom; the first
      // row has none above it and takes 0.
      if (e.bauteil < 0)
        e.bauteil = list.empty() ? 0 : list.back().bauteil;
      if (e.iBreite < 0)
        e.iBreite = list.empty() ? 0 : list.back().iBreite;
      StoreCellCDouble(r, colStart, &e.xa, true);
      StoreCellCDouble(r, colLength, &e.xl, true);
      // with a single member there is nothing to choose: it follows from the roof type
      e.bauteil = DachMemberOfRoofType(type, e.bauteil);
      // The records are built anew at each store, so both lengths need the parser set again before
      // the copy goes into the list.
      e.xa.m_pParser = &d.m_Parser;
      e.xl.m_pParser = &d.m_Parser;
      list.push_back(e);
    }
    ShowMemberColumn();
    Redraw();
    m_bExchanging = false;
    return;
  }

  FillChoiceLists();
  SetDataRowCount(1);
  // Room for the header, every record and the blank row; rows of skipped records are cut off after
  // the loop.
  SetDataRowCount(static_cast<int>(list.size()) + 2);
  int row = 1;
  for (const DACH_EinzugType& e : list) {
    // A single rafter has only the left rafter; records of other members go at the next store.
    if (type == 0 && e.bauteil != 1)
      continue;
    SetCellInt(row, colNumber, row);
    m_Members.ShowInGridCell(this, row, colMember, e.bauteil, "");
    m_Widths.ShowInGridCell(this, row, colWidth, e.iBreite, "");
    ShowCellCDouble(row, colStart, e.xa, true);
    ShowCellCDouble(row, colLength, e.xl, true);
    ++row;
  }
  // With three records of which one is skipped, row ends at 3: five rows were reserved, four
  // remain, and row 3 becomes the blank one.
  SetDataRowCount(row + 1);
  ShowRow(row);
  m_bExchanging = false;
}

void CDachLastEinzugGrid01::CheckCell(int nRow, int nCol, int nType)
{
  if (!m_pData || s_bChecking)
    return;
  // Storing an edit can change cells and lead back here; the flag ends such a nested call at once.
  s_bChecking = true;
  DachStoreListEdit(*this, nRow, nCol, nType);
  s_bChecking = false;
}

void CDachLastEinzugGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  // A choice from a combo takes the same way as a typed value, so it is stored at once too.
  CheckCell(nRow, nCol, typeDropList);
}

void CDachLastEinzugGrid01::OnCellClicked(int nRow, int nCol)
{
  COstrelGridCtrlDach::OnCellClicked(nRow, nCol);
  if (nRow >= 1)
    MarkRow(nRow);
}

void CDachLastEinzugGrid01::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pData)
    return;
  // The rows stand for the records only once the list is stored: records a single rafter does not
  // show go now, not with whatever record the row numbers would otherwise hit.
  DachListRowCommand(*this, m_pData->m_Last.einzug, nRow, nId, m_Clipboard, m_bClipboardValid, colStart);
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachLastEinzugDlg, CDachGridPopUpDlg)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, pThis->OpenHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

CDachLastEinzugDlg::CDachLastEinzugDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  // The template must be registered before the dialog window is created from its id.
  RegisterTemplate();
}

CDachLastEinzugDlg::~CDachLastEinzugDlg() = default;

void CDachLastEinzugDlg::OpenHelp()
{
  // a roof type outside the known ones gets the single rafter's help
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  // The inner call fetches the help file of roof type 0, which the outer one receives as its
  // fallback.
  DachOpenHelp(kContext, DachLoadHelpFile(type, DachLoadHelpFile(0, nullptr)));
}
