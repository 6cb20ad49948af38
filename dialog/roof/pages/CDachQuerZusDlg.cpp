/*
 * Edits the list of cross-section reinforcements in a grid with one row per entry and a blank last
 * row for a new one. Loading decides which entries the roof type shows and records the entry
 * behind each row; storing rebuilds the list from the rows and renumbers that record. Details are
 * edited in a steel or timber dialog, opened on an entry index after a store. The description
 * texts are derived from the entries and have to be renewed after each change. Two flags keep
 * loading, storing and cell checks from re-entering themselves.
 */
#include "CDachQuerZusDlg.h"

#include "CDachData.h"
#include "CDachQuerZusHolzDlg.h"
#include "CDachQuerZusStahlDlg.h"
#include "DachListRows.h"

#include <sarnik.h>

#include <algorithm>

namespace {

const char kContext[] = "DachQuerZus";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  // A local static is initialised on the first call only, so opening the dialog again does not
  // register the template twice.
  static const bool registered = [] {
    using D = CDachQuerZusDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Querschnittsverstärkungen";
    t.cx = 420;
    t.cy = 190;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 406, 140},
        {"STATIC", "Sämtlichen Längenangaben sind auf das Hauptdach zu beziehen", D::IDC_NOTE, 0, 7, 152, 250, 10},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 300, 168, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 360, 168, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

CString TwoDecimals(double d)
{
  CString s;
  s.Format("%.2f", d);
  return s;
}

}  // namespace

// The kind picks the parts: kind 2 with z 5, b 8, d 16 and timber C24 gives "z=5.00cm, b=8.00,
// d=16.00, Holz=C24" before translation. A kind other than 1 or 2 gives an empty text, without the
// z part.
CString DachReinforcementDescription(const DACH_SubZusatzQuerType& z, LPCTSTR pszContext)
{
  auto tr = [&](LPCTSTR psz) { return DachPageText(pszContext, psz); };
  const CString top = tr("z=") + TwoDecimals(z.z.GetValue()) + "cm, ";
  switch (z.art) {
    case 1: return top + tr("Profil=") + z.profilName + ", " + tr("Stahlgüte=") + z.stahlguete;
    case 2:
      return top + tr("b=") + TwoDecimals(z.b.GetValue()) + ", " + tr("d=") + TwoDecimals(z.d.GetValue()) + ", " +
             tr("Holz=") + z.holz;
    default: return CString();
  }
}

// Without data this gives 0, which is also a real roof type.
int CDachQuerZusGrid01::RoofType() const { return m_pData ? m_pData->m_Steu.dachtyp : 0; }

void CDachQuerZusGrid01::FillChoiceLists()
{
  DachFillMemberChoices(m_Members, RoofType(), kContext);
  // The lists are filled again at each load, so the old items go first. The ids are the values
  // stored in the entry's art, which the description and the edit button test for 1 and 2.
  m_Kinds.ClearItems();
  m_Kinds.AddItem(0, Tr("keine Verstärkung"));
  m_Kinds.AddItem(1, Tr("Stahlverstärkung"));
  m_Kinds.AddItem(2, Tr("Holzverstärkung"));
}

void CDachQuerZusGrid01::BuildGrid()
{
  FillChoiceLists();
  SetupGrid(2, colCount, 1, 1);
  const int widths[colCount] = {5, 22, 10, 10, 28, 15, 40};
  for (int c = 0; c < colCount; ++c)
    SetColumnWidth(c, widths[c]);
  SetCenteredText(0, colMember, Tr("Bauteil"));
  SetCenteredText(0, colStart, Tr("xa"));
  SetCenteredText(0, colLength, Tr("xl"));
  SetCenteredText(0, colKind, Tr("Art der Verstärkung"));
  SetColumnVisible(colMember, DachHasMemberChoice(RoofType()), false);
  RecalcLayout();
  m_bHasCopy = false;
}

// Lays out an empty row. Loading writes the entry's values over it afterwards; the last row stays
// as it is here and serves for a new entry.
void CDachQuerZusGrid01::ShowRow(int nRow)
{
  DefineCell(nRow, colNumber, typeInt, "");
  DefineCell(nRow, colMember, typeCombo, "");
  m_Members.FillGridCombo(this, nRow, colMember, -1);
  SetComboText(nRow, colMember, "");
  DachShowEmptyLengthCells(*this, nRow, {colStart, colLength}, m_pData ? &m_pData->m_Parser : nullptr);
  DefineCell(nRow, colKind, typeCombo, "");
  m_Kinds.FillGridCombo(this, nRow, colKind, -1);
  SetComboText(nRow, colKind, "");
  DefineCell(nRow, colEdit, typeButton, "");
  SetButtonText(nRow, colEdit, Tr("eingeben"));
  DefineCell(nRow, colDescription, typeText, "");
  SetCellDisabled(nRow, colDescription, true);
  AddRowMenuWithBlankRow();
}

// Row 1 belongs to index 0 of the record. With {0, 2} recorded, row 2 gives entry 2, while the
// header and row 3, the blank one, give -1.
int CDachQuerZusGrid01::EntryOfRow(int nRow) const
{
  const int i = nRow - 1;
  return i >= 0 && i < static_cast<int>(m_arRowEntry.size()) ? m_arRowEntry[static_cast<std::size_t>(i)] : -1;
}

void CDachQuerZusGrid01::ExchangeData(bool bSave)
{
  // Filling or reading cells can trigger a cell check that stores again; the flag turns such a
  // nested call away.
  if (!m_pData || m_bExchanging)
    return;
  m_bExchanging = true;
  CDachData& d = *m_pData;
  std::vector<DACH_SubZusatzQuerType>& list = d.m_Quer.zusatz;
  const int type = RoofType();
  if (bSave) {
    // Each row writes into the entry it shows; a row past them (the one just filled in) starts
    // from a fresh entry. Entries the roof type does not show go with this store.
    std::vector<DACH_SubZusatzQuerType> rebuilt;
    // Leaves out the header and the blank last row: of 4 rows, 1 and 2 are stored.
    for (int r = 1; r + 1 < GetRowCount(); ++r) {
      const int index = EntryOfRow(r);
      // Starts from a copy of the whole entry, so what the grid does not show, such as the profile
      // name or the fastener, survives the store.
      DACH_SubZusatzQuerType z = index >= 0 ? list[static_cast<std::size_t>(index)] : DACH_SubZusatzQuerType();
      m_Members.PickFromGridCell(this, r, colMember, z.bauteil);
      m_Kinds.PickFromGridCell(this, r, colKind, z.art);
      StoreCellCDouble(r, colStart, &z.xa, true);
      StoreCellCDouble(r, colLength, &z.xl, true);
      // Runs after the pick, so the stored member is one that fits the current roof type.
      z.bauteil = DachMemberOfRoofType(type, z.bauteil);
      // Hands the roof's parser to every number, those of a fresh entry included.
      z.ForEachDouble([&](CDouble& v) { v.m_pParser = &d.m_Parser; });
      rebuilt.push_back(z);
    }
    list = rebuilt;
    // From here on row r shows entry r - 1. Had the rows shown entries 0 and 2 of three, the list
    // now has two and the former entry 2 is entry 1, so an index taken before a store may no
    // longer fit.
    m_arRowEntry.resize(list.size());
    for (std::size_t i = 0; i < list.size(); ++i)
      m_arRowEntry[i] = static_cast<int>(i);
    d.PrepareReinforcements();
    UpdateDescriptions();
    SetColumnVisible(colMember, DachHasMemberChoice(type), false);
    m_bExchanging = false;
    return;
  }

  FillChoiceLists();
  m_arRowEntry.clear();
  // Roof type 0 shows only the entries of member 1; the others stay in the list until the next
  // store.
  for (std::size_t i = 0; i < list.size(); ++i)
    if (type != 0 || list[i].bauteil == 1)
      m_arRowEntry.push_back(static_cast<int>(i));
  // One row for the header and one blank: two entries make 4 rows.
  const int rows = static_cast<int>(m_arRowEntry.size()) + 2;
  // Drops the old data rows before setting the new count, so that no row is carried over from the
  // previous load.
  SetDataRowCount(1);
  SetDataRowCount(rows);
  for (int r = 1; r < rows; ++r) {
    ShowRow(r);
    const int index = EntryOfRow(r);
    // The blank row has no entry and keeps its empty cells.
    if (index < 0)
      continue;
    const DACH_SubZusatzQuerType& z = list[static_cast<std::size_t>(index)];
    SetCellInt(r, colNumber, r);
    m_Members.ShowInGridCell(this, r, colMember, z.bauteil, "");
    ShowCellCDouble(r, colStart, z.xa, true);
    ShowCellCDouble(r, colLength, z.xl, true);
    m_Kinds.ShowInGridCell(this, r, colKind, z.art, "");
  }
  UpdateDescriptions();
  SetColumnVisible(colMember, DachHasMemberChoice(type), false);
  RecalcLayout();
  Redraw();
  m_bExchanging = false;
}

// Renews the text of each entry in the list, shown or not, and then writes it into the rows
// through the row record.
void CDachQuerZusGrid01::UpdateDescriptions()
{
  if (!m_pData)
    return;
  std::vector<DACH_SubZusatzQuerType>& list = m_pData->m_Quer.zusatz;
  for (DACH_SubZusatzQuerType& z : list)
    z.fazit = DachReinforcementDescription(z, kContext);
  for (int r = 1; r + 1 < GetRowCount(); ++r) {
    const int index = EntryOfRow(r);
    if (index >= 0)
      SetCellText(r, colDescription, list[static_cast<std::size_t>(index)].fazit);
  }
}

void CDachQuerZusGrid01::CheckCell(int nRow, int nCol, int nType)
{
  if (!m_pData || m_bChecking)
    return;
  // Storing an edit can change cells and so lead back here; the flag ends that loop at the first
  // nested call.
  m_bChecking = true;
  DachStoreListEdit(*this, nRow, nCol, nType);
  m_bChecking = false;
}

void CDachQuerZusGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  // Stores the choice before the descriptions are made, since a new kind changes which parts the
  // text has.
  CheckCell(nRow, nCol, typeDropList);
  UpdateDescriptions();
}

void CDachQuerZusGrid01::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pData || nCol != colEdit)
    return;
  // Stores first, so that the kind just chosen decides which dialog opens. The index is looked up
  // only afterwards because the store may renumber the entries.
  ExchangeData(true);
  const int index = EntryOfRow(nRow);
  if (index < 0)
    return;
  const int kind = m_pData->m_Quer.zusatz[static_cast<std::size_t>(index)].art;
  // Kind 0 has no details and opens nothing.
  if (kind == 1) {
    CDachQuerZusStahlDlg dlg;
    dlg.SetData(m_pData);
    dlg.SetEntry(index);
    dlg.DoModal();
  } else if (kind == 2) {
    CDachQuerZusHolzDlg dlg;
    dlg.SetData(m_pData);
    dlg.SetEntry(index);
    dlg.DoModal();
  }
  // The dialogs edit values the description is made of, so it is renewed however they were closed.
  UpdateDescriptions();
  m_pData->RefreshPreview(nullptr);
}

void CDachQuerZusGrid01::OnCellClicked(int nRow, int nCol)
{
  COstrelGridCtrlDach::OnCellClicked(nRow, nCol);
  if (nRow >= 1)
    MarkRow(nRow);
}

void CDachQuerZusGrid01::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pData)
    return;
  // The copied entry is kept in the grid, apart from the list, so it does not depend on its source
  // row staying there.
  DachListRowCommand(*this, m_pData->m_Quer.zusatz, nRow, nId, m_Copied, m_bHasCopy, colStart);
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachQuerZusDlg, CDachGridPopUpDlg)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, pThis->OpenHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

CDachQuerZusDlg::CDachQuerZusDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  RegisterTemplate();
}

CDachQuerZusDlg::~CDachQuerZusDlg() = default;

BOOL CDachQuerZusDlg::OnInitDialog()
{
  const BOOL result = CDachGridPopUpDlg::OnInitDialog();
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  // The note that lengths refer to the main roof is shown for types 5 and 6 only. The lookup comes
  // after the base call, when the controls exist.
  if (CWnd* note = GetDlgItem(IDC_NOTE))
    note->ShowWindow(type == 5 || type == 6 ? SW_SHOW : SW_HIDE);
  return result;
}

void CDachQuerZusDlg::OpenHelp()
{
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  const LPCTSTR single = "help\\Velk-DOZA Querschnitte Einzelsparren.pdf";
  DachOpenHelp(kContext,
               DachRoofTypeHelpFile(type, single, "help\\Velk-DOZA Querschnitte Sparren- und Pfettendächer.pdf",
                                    "help\\Velk-DOZA Querschnitte Kehlbalkendächer.pdf", single));
}
