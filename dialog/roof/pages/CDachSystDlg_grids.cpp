// The six grids of the system tab.
#include "CDachSystDlg.h"

#include "CDachData.h"
#include "CDachSystFederDlg.h"
#include "toolbox_geometry.h"

#include <algorithm>

namespace {

CString Tr(LPCTSTR pszText) { return DachSystText(pszText); }

// Types 1 to 4 have a left and a right rafter. Type 0 is the single rafter, 5 the hip rafter and 6
// the valley rafter, each with just one.
bool IsRafterRoof(int nType) { return nType >= 1 && nType <= 4; }
bool HasJoistFloors(int nType) { return nType == 1 || nType == 2; }
// A stiffness is a spring unless it is -1 (rigid) to 0 (free).
bool IsSpring(const CDouble& value)
{
  // So -1, -0.5 and 0 are no springs, while 250 or -2 is one.
  const double v = value.GetValue();
  return v < -1.0 || v > 0.0;
}

// A property row: caption in column 0, symbol in column 1 (rich text when it has markup).
void SetCaptionRow(COstrelGridCtrl& grid, int nRow, LPCTSTR pszCaption, LPCTSTR pszSymbol)
{
  grid.SetCellText(nRow, 0, Tr(pszCaption));
  // A null symbol counts as empty. A backslash, as in \symbol a, is taken as markup and sends the
  // text to the rich-text path.
  const CString symbol = pszSymbol ? pszSymbol : "";
  if (symbol.Find('\\') >= 0)
    grid.SetRichText(nRow, 1, symbol);
  else
    grid.SetCellText(nRow, 1, symbol);
}

}  // namespace

// ---- Shared

int CDachSystGridBase::RoofType() const { return m_pData ? m_pData->m_Steu.dachtyp : 0; }

void CDachSystGridBase::RefreshPreview()
{
  if (m_pData)
    m_pData->RefreshPreview(nullptr);
}

// ---- Rafters

CDouble DACH_BauteilType::*const CDachSystGrid01::kFields[5] = {&DACH_BauteilType::l, &DACH_BauteilType::lku,
                                                                 &DACH_BauteilType::lko, &DACH_BauteilType::h,
                                                                 &DACH_BauteilType::alpha};

void CDachSystGrid01::BuildGrid()
{
  // Rows 1 to 5 follow the order of kFields, so row r maps to kFields[r - 1]; row 6 holds the copy
  // buttons.
  SetupGrid(7, 4, 1, 0);
  const int widths[] = {35, 10, 25, 25};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Sparren"));
  SetCenteredText(0, 2, Tr("links"));
  SetCenteredText(0, 3, Tr("rechts"));
  SetCaptionRow(*this, 1, "Stützweite", "l");
  SetCaptionRow(*this, 2, "Kragarm unten", "lku");
  SetCaptionRow(*this, 3, "Kragarm oben", "lko");
  SetCaptionRow(*this, 4, "Höhe", "h");
  SetCaptionRow(*this, 5, "Dachneigung", "\\symbol a");
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
  RecalcLayout();
}

void CDachSystGrid01::ShowRow(int nRow)
{
  if (nRow == 6) {
    DefineCell(nRow, 2, typeButton, "");
    SetButtonText(nRow, 2, ">>");
    DefineCell(nRow, 3, typeButton, "");
    SetButtonText(nRow, 3, "<<");
    return;
  }
  const char* format = nRow == 5 ? "%.2lf °" : "%.2lf m";
  DefineCell(nRow, 2, typeValue, format);
  DefineCell(nRow, 3, typeValue, format);
  if (nRow == 3)
    SetCellDisabled(nRow, 3, true);
}

// A save first compares all ten cells and stores only if one differs, because storing makes cells
// and fields equal and the change could no longer be seen. A load changes the roof data too: it
// sets which members exist and clears the upper cantilever of two-rafter roofs, besides hiding the
// rows and columns the roof type lacks.
void CDachSystGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_SystType& s = m_pData->m_Syst;
  if (bSave) {
    bool bChanged = false;
    for (int side = 0; side < 2; ++side)
      for (int r = 1; r <= 5; ++r)
        bChanged |= IsCellCDoubleChanged(r, 2 + side, &(s.bauteil[side].*kFields[r - 1]), true);
    if (!bChanged)
      return;
    for (int side = 0; side < 2; ++side)
      for (int r = 1; r <= 5; ++r)
        StoreCellCDouble(r, 2 + side, &(s.bauteil[side].*kFields[r - 1]), true);
    // The supports grid updates the support positions when it loads, so it has to run after the
    // rafters are stored.
    if (m_pPage)
      m_pPage->m_Grid02.ExchangeData(false);
    RefreshPreview();
    return;
  }
  for (int side = 0; side < 2; ++side)
    for (int r = 1; r <= 5; ++r)
      ShowCellCDouble(r, 2 + side, s.bauteil[side].*kFields[r - 1], true);
  const int type = RoofType();
  // The flags follow the roof type: the first rafter exists for every type, the second for types 1
  // to 4. For the other types bauteil[2] and bauteil[3] are switched off as well; for 1 to 4 they
  // keep what the user chose.
  s.bauteil[0].exist = true;
  if (IsRafterRoof(type))
    s.bauteil[1].exist = true;
  else
    s.bauteil[1].exist = s.bauteil[2].exist = s.bauteil[3].exist = false;
  SetRowVisible(0, IsRafterRoof(type));
  SetRowVisible(3, type == 0);
  // Only the single rafter has an upper cantilever; a hip or valley rafter keeps the rafter
  // values out of sight, so that they are there again when the roof type goes back.
  if (IsRafterRoof(type))
    s.bauteil[0].lko.SetValue(0.0);
  SetRowVisible(6, IsRafterRoof(type));
  SetColumnVisible(3, IsRafterRoof(type), true);
  Redraw();
}

// Keeps span, height and pitch consistent after an edit of one of them. The change has to be
// tested before ExchangeData(true) stores the cell; afterwards cell and field agree. Edits of the
// cantilevers, rows 2 and 3, are stored but recompute nothing.
void CDachSystGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nType;
  if (!m_pData || (nCol != 2 && nCol != 3) || nRow < 1 || nRow > 5)
    return;
  DACH_BauteilType& b = m_pData->m_Syst.bauteil[nCol - 2];
  // An edit that leaves the value as it was (a cell passed with Enter or Tab) changes nothing
  // the single points depend on.
  const bool bChanged = IsCellCDoubleChanged(nRow, nCol, &(b.*kFields[nRow - 1]), true);
  ExchangeData(true);
  if (!bChanged || (nRow != 1 && nRow != 4 && nRow != 5))
    return;
  const double l = b.l.GetValue();
  // A new pitch gives the height, while a new span or height gives the pitch, so changing the span
  // keeps the height. With l = 4 m, 45 degrees gives h = 4 m; raising l to 8 m then lowers the
  // pitch to about 26.57 degrees.
  if (nRow == 5)
    b.h.SetValue(TanTimes(DegToRad(b.alpha.GetValue()), l));
  else
    b.alpha.SetValue(RadToDeg(AtanRatio(l, b.h.GetValue())));
  // Computed values are written to their cells before the next save; otherwise the old cell text
  // would count as a change and overwrite them.
  for (int r : {1, 4, 5})
    ShowCellCDouble(r, nCol, b.*kFields[r - 1], true);
  ExchangeData(true);
  m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 1 : 2);
}

// Copies one rafter's values to the other after open edits are stored. Supports grid and preview
// are refreshed explicitly, since the store after the reload may find no changed cell and then
// returns before doing so.
void CDachSystGrid01::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pData || nRow != 6 || (nCol != 2 && nCol != 3))
    return;
  ExchangeData(true);
  DACH_SystType& s = m_pData->m_Syst;
  const DACH_BauteilType& from = s.bauteil[nCol - 2];
  DACH_BauteilType& to = s.bauteil[nCol == 2 ? 1 : 0];
  // not the upper cantilever, which only the single rafter has
  for (CDouble DACH_BauteilType::*f : {&DACH_BauteilType::l, &DACH_BauteilType::lku, &DACH_BauteilType::h,
                                       &DACH_BauteilType::alpha})
    (to.*f).Assign(from.*f);
  ExchangeData(false);
  // The side that received the values is marked: the button in column 2 changes the right rafter,
  // side 2.
  m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 2 : 1);
  ExchangeData(true);
  if (m_pPage)
    m_pPage->m_Grid02.ExchangeData(false);
  RefreshPreview();
}

void CDachSystGrid01::OnCellClicked(int nRow, int nCol)
{
  CDachSystGridBase::OnCellClicked(nRow, nCol);
  if (!m_pData)
    return;
  unsigned code = 0;
  // Left rows give codes 1 to 5, right rows 7 to 11: the height of the right rafter, row 4, is 4 +
  // 6 = 10. Any other cell gives 0.
  if (nRow >= 1 && nRow <= 5 && (nCol == 2 || nCol == 3))
    code = static_cast<unsigned>(nRow + (nCol == 3 ? 6 : 0));
  DachHighlightSketchObject(*m_pData, code, 0);
}

// ---- Supports

bool CDachSystGrid02::s_bBusy = false;

// Refilled on every load because member and design choices depend on the roof type. The IDs are
// what a support stores: the kind in art, the design in ausb. Kind 3, the intermediate support, is
// the one whose position the user enters.
void CDachSystGrid02::FillChoices()
{
  const int type = RoofType();
  DachFillMemberChoices(m_Members, type, "DachSyst");
  m_Kinds.ClearItems();
  m_Kinds.AddItem(1, Tr("Fußlager"));
  m_Kinds.AddItem(2, Tr("Firstlager"));
  m_Kinds.AddItem(3, Tr("Zwischenlager"));
  m_Designs.ClearItems();
  m_Designs.AddItem(1, Tr("Stütze"));
  m_Designs.AddItem(2, Tr("umlaufende Pfette"));
  if (type == 5)
    m_Designs.AddItem(3, Tr("Pfette nur am Walmdach"));
  if (type == 6)
    m_Designs.AddItem(4, Tr("Pfette nur am Nebendach"));
  m_Designs.AddItem(5, Tr("Pfette nur am Hauptdach"));
}

bool CDachSystGrid02::IsShownMember(int nMember) const { return m_Members.IndexOfId(nMember, -1) >= 0; }

// Row 0 is the heading. With m_arRowSupport = {0, 2}, row 1 gives 0, row 2 gives 2 and row 3, the
// entry row, gives -1.
int CDachSystGrid02::SupportOfRow(int nRow) const
{
  const int i = nRow - 1;
  return i >= 0 && i < static_cast<int>(m_arRowSupport.size()) ? m_arRowSupport[static_cast<std::size_t>(i)] : -1;
}

void CDachSystGrid02::BuildGrid()
{
  m_bHasCopy = false;
  FillChoices();
  SetupGrid(2, colCount, 1, 1);
  const int widths[colCount] = {6, 25, 25, 15, 20, 10, 10, 20};
  for (int c = 0; c < colCount; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Lagerung bezogen auf die Fußpunkte"));
  const char* const headers[colCount] = {"", "Bauteil", "Typ", "xA", "Ausbildung", "Cv", "Ch", ""};
  for (int c = 1; c < colCount; ++c)
    SetCenteredText(0, c, Tr(headers[c]));
  RecalcLayout();
}

void CDachSystGrid02::ShowRow(int nRow)
{
  DefineCell(nRow, colNumber, typeText, "");
  DefineCell(nRow, colMember, typeCombo, "");
  m_Members.FillGridCombo(this, nRow, colMember, -1);
  DefineCell(nRow, colKind, typeText, "");
  SetCellDisabled(nRow, colKind, true);
  DefineCell(nRow, colX, typeValue, "%.3lf m");
  DefineCell(nRow, colDesign, typeCombo, "");
  m_Designs.FillGridCombo(this, nRow, colDesign, -1);
  DefineCell(nRow, colCv, typeCheck, "");
  DefineCell(nRow, colCh, typeCheck, "");
  DefineCell(nRow, colSprings, typeButton, "");
  // Rows are reused by later loads, and a row may have been locked for a foot or ridge support
  // before, so its cells are unlocked again here.
  for (int c : {colMember, colX, colDesign, colCv, colCh, colSprings})
    SetCellEnabled(nRow, c, true);
}

// Rebuilds the support list from the rows on a save, and the rows from the list on a load. s_bBusy
// stops calls that the cell updates set off in between; each path clears it again, so a new return
// between setting and clearing would block every supports grid for good.
void CDachSystGrid02::ExchangeData(bool bSave)
{
  if (!m_pData || s_bBusy)
    return;
  s_bBusy = true;
  CDachData& d = *m_pData;
  std::vector<DACH_LagerType>& list = d.m_Syst.SupportList;
  const int type = RoofType();
  if (bSave) {
    const std::vector<DACH_LagerType> old = list;
    std::vector<DACH_LagerType> rebuilt;
    std::vector<bool> kept(old.size(), false);
    for (int r = 1; r + 1 < GetRowCount(); ++r) {
      const int index = SupportOfRow(r);
      const DACH_LagerType* before = index >= 0 ? &old[static_cast<std::size_t>(index)] : nullptr;
      // Starting from the old record keeps what has no column, such as the spring stiffnesses; a
      // row without an old record starts from a default one.
      DACH_LagerType s = before ? *before : DACH_LagerType();
      if (type == 0 || type == 5 || type == 6) {
        // The member column is hidden for these types, so the member is fixed: 1 for the single
        // rafter, otherwise the type number itself, 5 or 6.
        s.bauteil = type == 0 ? 1 : type;
      } else {
        int member = 0;
        m_Members.PickFromGridCell(this, r, colMember, member);
        // 0 means that no member was picked; then the old one stays, and a new support goes to
        // member 1.
        s.bauteil = member != 0 ? member : before ? before->bauteil : 1;
      }
      // An empty kind cell, as in a new row, becomes 3, an intermediate support.
      s.art = m_Kinds.IdOfText(GetItemText(r, colKind), 3);
      StoreCellCDouble(r, colX, &s.x, true);
      m_Designs.PickFromGridCell(this, r, colDesign, s.ausb);
      StoreCellCheck(r, colCv, &s.vertikal, true);
      StoreCellCheck(r, colCh, &s.horizontal, true);
      // A new support takes its stiffness from the check boxes, rigid (-1) when checked and free
      // (0) when not. An existing one keeps its stiffness here, since it may be a spring value.
      if (!before) {
        s.feder_cv.SetValue(s.vertikal ? -1.0 : 0.0);
        s.feder_ch.SetValue(s.horizontal ? -1.0 : 0.0);
      } else {
        kept[static_cast<std::size_t>(index)] = true;
      }
      s.ForEachDouble([&](CDouble& v) { v.m_pParser = &d.m_Parser; });
      rebuilt.push_back(s);
    }
    // Supports of members this roof type does not show stay as they are.
    for (std::size_t i = 0; i < old.size(); ++i)
      if (!kept[i] && !IsShownMember(old[i].bauteil))
        rebuilt.push_back(old[i]);
    // With old supports A, B and C, of which B belongs to a member not shown, the result is A, C,
    // B, and rows 1 and 2 now map to 0 and 1.
    list = rebuilt;
    // the shown supports now lead the list in row order
    m_arRowSupport.resize(static_cast<std::size_t>(std::max(0, GetRowCount() - 2)));
    for (std::size_t i = 0; i < m_arRowSupport.size(); ++i)
      m_arRowSupport[i] = static_cast<int>(i);
    // The positions are updated before the comparison below, so a support that moved counts as a
    // change.
    d.UpdateSupportPositions();
    UpdateSpringColumn();
    s_bBusy = false;
    bool bChanged = list.size() != old.size();
    for (std::size_t i = 0; !bChanged && i < list.size(); ++i) {
      const DACH_LagerType &a = list[i], &b = old[i];
      bChanged = a.bauteil != b.bauteil || a.art != b.art || a.ausb != b.ausb || a.x.GetValue() != b.x.GetValue() ||
                 a.vertikal != b.vertikal || a.horizontal != b.horizontal ||
                 a.feder_cv.GetValue() != b.feder_cv.GetValue() || a.feder_ch.GetValue() != b.feder_ch.GetValue();
    }
    if (bChanged)
      RefreshPreview();
    return;
  }

  FillChoices();
  d.UpdateSupportPositions();
  m_arRowSupport.clear();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (IsShownMember(list[i].bauteil))
      m_arRowSupport.push_back(static_cast<int>(i));
  const int rows = static_cast<int>(m_arRowSupport.size()) + 2;
  SetDataRowCount(rows);
  // the row commands cover the rows there are now
  AddRowMenuWithBlankRow();
  for (int r = 1; r < rows; ++r) {
    ShowRow(r);
    const int index = SupportOfRow(r);
    if (index < 0) {
      // the entry row: empty cells, the position bound to a fresh value
      SetCellText(r, colNumber, "");
      SetComboText(r, colMember, "");
      SetCellText(r, colKind, "");
      SetCellCDouble(r, colX, CDouble());
      SetCellText(r, colX, "");
      SetComboText(r, colDesign, "");
      ExchangeCheck(r, colCv, 0);
      ExchangeCheck(r, colCh, 0);
      continue;
    }
    const DACH_LagerType& s = list[static_cast<std::size_t>(index)];
    SetCellInt(r, colNumber, r);
    m_Members.ShowInGridCell(this, r, colMember, s.bauteil, "");
    if (!IsShownMember(s.bauteil))
      SetComboText(r, colMember, "");
    SetCellText(r, colKind, m_Kinds.TextAtIndex(m_Kinds.IndexOfId(s.art, -1), ""));
    // Foot and ridge supports do not take a typed position: the cell shows a plain number to two
    // decimals and is locked together with the member. An intermediate support keeps its editable
    // CDouble.
    if (s.art != 3) {
      DefineCell(r, colX, typeDouble, "%.2lf m");
      SetCellDouble(r, colX, s.x.GetValue());
      SetCellDisabled(r, colMember, true);
      SetCellDisabled(r, colX, true);
    } else {
      SetCellCDouble(r, colX, s.x);
    }
    if (m_Designs.IndexOfId(s.ausb, -1) >= 0)
      m_Designs.ShowInGridCell(this, r, colDesign, s.ausb, "");
    else
      SetComboText(r, colDesign, "");
    ExchangeCheck(r, colCv, s.vertikal);
    ExchangeCheck(r, colCh, s.horizontal);
  }
  UpdateSpringColumn();
  Redraw();
  s_bBusy = false;
}

// Fits all columns to the roof type as well as the spring buttons. It reads stiffnesses through
// SupportOfRow, so list and row mapping must agree when it is called; both exchange paths call it
// after updating them.
void CDachSystGrid02::UpdateSpringColumn()
{
  if (!m_pData)
    return;
  const int type = RoofType();
  const bool single = type == 0 || type == 5 || type == 6;
  SetColumnVisible(colMember, !single, false);
  if (single) {
    const int widths[colCount] = {6, 0, 16, 12, 32, 10, 10, 20};
    for (int c = 0; c < colCount; ++c)
      if (c != colMember)
        SetColumnWidth(c, widths[c]);
  } else {
    const int widths[colCount] = {6, 25, 25, 15, 20, 10, 10, 20};
    for (int c = 0; c < colCount; ++c)
      SetColumnWidth(c, widths[c]);
  }
  SetColumnVisible(colDesign, type == 5 || type == 6, false);
  const std::vector<DACH_LagerType>& list = m_pData->m_Syst.SupportList;
  for (int r = 1; r < GetRowCount(); ++r) {
    const int index = SupportOfRow(r);
    if (index < 0) {
      // the entry row has no springs to open
      DefineCell(r, colSprings, typeText, "");
      SetCellText(r, colSprings, "");
      SetCellDisabled(r, colSprings, true);
      continue;
    }
    const DACH_LagerType& s = list[static_cast<std::size_t>(index)];
    // A spring locks its check box, because a toggle would replace the stiffness by -1 or 0; the
    // spring dialog has to be used instead.
    SetCellEnabled(r, colCv, !IsSpring(s.feder_cv));
    SetCellEnabled(r, colCh, !IsSpring(s.feder_ch));
    const bool spring = IsSpring(s.feder_cv) || IsSpring(s.feder_ch);
    SetButtonText(r, colSprings, Tr(spring ? "->Federwerte<-" : "Federwerte"));
  }
  RecalcLayout();
}

// Content typed in the entry row creates a support. With three supports the entry row is row 4 of
// a 5-row grid; AppendRow adds a sixth, so row 4 becomes a data row without a record, and the
// second save turns it into a support. Its Cv is checked before that, which makes it rigid
// vertically. The load then numbers the row and sets its locks.
void CDachSystGrid02::CheckCell(int nRow, int nCol, int nType)
{
  if (!m_pData || s_bBusy)
    return;
  const bool entryRow = nRow == GetRowCount() - 1;
  const bool content = entryRow && EditGaveContent(nRow, nCol, nType);
  ExchangeData(true);
  if (content) {
    AppendRow();
    MarkRow(nRow);
    ExchangeCheck(nRow, colCv, 1);
    ExchangeData(true);
    ExchangeData(false);
    FocusCell(nRow, nCol);
  }
}

void CDachSystGrid02::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  CheckCell(nRow, nCol, typeDropList);
}

void CDachSystGrid02::OnCheckChanged(int nRow, int nCol)
{
  if (!m_pData)
    return;
  const int index = SupportOfRow(nRow);
  CheckCell(nRow, nCol, typeCheck);
  // A support just created from the entry row already got its stiffnesses in ExchangeData.
  if (index < 0 || (nCol != colCv && nCol != colCh))
    return;
  DACH_LagerType& s = m_pData->m_Syst.SupportList[static_cast<std::size_t>(index)];
  if (nCol == colCv)
    s.feder_cv.SetValue(s.vertikal ? -1.0 : 0.0);
  else
    s.feder_ch.SetValue(s.horizontal ? -1.0 : 0.0);
  UpdateSpringColumn();
}

void CDachSystGrid02::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pData || nCol != colSprings)
    return;
  ExchangeData(true);
  // Looked up after the store, because a save can reorder the list.
  const int index = SupportOfRow(nRow);
  if (index < 0)
    return;
  CDachSystFederDlg dlg;
  dlg.SetData(m_pData);
  dlg.SetSupportIndex(index);
  dlg.DoModal();
  // The check boxes follow the stiffnesses the dialog may have changed: -1 or 250 checks the box,
  // 0 clears it.
  for (DACH_LagerType& s : m_pData->m_Syst.SupportList) {
    s.vertikal = s.feder_cv.GetValue() != 0.0 ? 1 : 0;
    s.horizontal = s.feder_ch.GetValue() != 0.0 ? 1 : 0;
  }
  ExchangeData(false);
}

void CDachSystGrid02::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pData)
    return;
  ExchangeData(true);
  std::vector<DACH_LagerType>& list = m_pData->m_Syst.SupportList;
  const int index = SupportOfRow(nRow);
  // Only intermediate supports can be deleted, copied or duplicated; rowInsert is exempt because
  // it adds the remembered copy and leaves the row's own support alone.
  if (index >= 0 && list[static_cast<std::size_t>(index)].art != 3 && nId != rowInsert) {
    const char* text = nullptr;
    switch (nId) {
      case rowDelete: text = " können nicht gelöscht werden!"; break;
      case rowCopy: text = " können nicht kopiert werden!"; break;
      case rowDuplicate: text = " können nicht dupliziert werden!"; break;
      default: break;
    }
    if (text) {
      AfxMessageBox(GetItemText(nRow, colKind) + Tr(text), MB_OK | MB_ICONSTOP);
      return;
    }
  }
  auto insertCopy = [&] {
    if (!m_bHasCopy)
      return;
    // The copy goes in front of the row's support, or to the end when the command came from the
    // entry row. The insert shifts later indices, so each caller reloads the grid afterwards.
    const auto at = index >= 0 ? list.begin() + index : list.end();
    list.insert(at, m_Copied);
  };
  switch (nId) {
    case rowDelete:
      if (index < 0)
        return;
      // m_arRowSupport is stale after the erase; the load rebuilds it before anything looks up a
      // row.
      list.erase(list.begin() + index);
      ExchangeData(false);
      FocusCell(nRow, colKind);
      break;
    case rowCopy:
      if (index < 0)
        return;
      m_Copied = list[static_cast<std::size_t>(index)];
      m_bHasCopy = true;
      break;
    case rowInsert:
      insertCopy();
      ExchangeData(false);
      break;
    case rowDuplicate:
      if (index < 0)
        return;
      m_Copied = list[static_cast<std::size_t>(index)];
      m_bHasCopy = true;
      insertCopy();
      ExchangeData(false);
      break;
    default: return;
  }
  RefreshPreview();
}

void CDachSystGrid02::OnCellClicked(int nRow, int nCol)
{
  CDachSystGridBase::OnCellClicked(nRow, nCol);
  if (!m_pData || nRow < 1)
    return;
  MarkRow(nRow);
  // Support rows are numbered from 256 on, so row 1 gives 256 and row 2 gives 257.
  DachHighlightSketchObject(*m_pData, 255u + static_cast<unsigned>(nRow), 0);
}

// ---- Collar beams or joist floors

void CDachSystGrid03::BuildGrid()
{
  SetupGrid(3, 5, 1, 0);
  const int widths[] = {40, 15, 20, 20, 20};
  for (int c = 0; c < 5; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr(HasJoistFloors(RoofType()) ? "Holzbalkendecke" : "Kehlbalken"));
  const char* const headers[] = {"", "vorh.", "Höhe", "Länge", "Aufhängung"};
  for (int c = 1; c < 5; ++c)
    SetCenteredText(0, c, Tr(headers[c]));
  SetColumnDisabled(0, true);
  RecalcLayout();
}

void CDachSystGrid03::ShowRow(int nRow)
{
  DefineCell(nRow, 1, typeCheck, "");
  DefineCell(nRow, 2, typeValue, "%.3lf m");
  DefineCell(nRow, 3, typeValue, "%.3lf m");
  SetCellDisabled(nRow, 3, true);
  DefineCell(nRow, 4, typeCheck, "");
}

// A save recomputes the beam lengths and reloads, changed or not, because the lengths follow the
// rafters too; the page's UpdateData saves this grid once more for that reason. The nested load
// does not save again, so the recursion ends there.
void CDachSystGrid03::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_BauteilType* beams = &m_pData->m_Syst.bauteil[2];
  if (bSave) {
    bool bChanged = false;
    for (int i = 0; i < 2; ++i) {
      const int r = i + 1;
      bChanged |= (GetCheck(r, 1) != 0) != beams[i].exist;
      bChanged |= IsCellCDoubleChanged(r, 2, &beams[i].h, true);
      // A locked hanger cell of an absent beam is not compared, so what it shows cannot count as a
      // change.
      bChanged |= IsCellEnabled(r, 4) && GetCheck(r, 4) != beams[i].aufhaengung;
    }
    if (bChanged) {
      for (int i = 0; i < 2; ++i) {
        StoreCellCheckBool(i + 1, 1, &beams[i].exist, true);
        StoreCellCDouble(i + 1, 2, &beams[i].h, true);
        StoreCellCheck(i + 1, 4, &beams[i].aufhaengung, true);
      }
      RefreshPreview();
    }
    m_pData->ComputeCollarBeamLengths();
    ExchangeData(false);
    return;
  }
  const int type = RoofType();
  const bool floors = HasJoistFloors(type);
  SetColumnCaption(0, Tr(floors ? "Holzbalkendecke" : "Kehlbalken"));
  SetCellText(1, 0, Tr(floors ? "Holzbalkendecke 1" : "Kehlbalken 1"));
  SetCellText(2, 0, Tr(floors ? "Holzbalkendecke 2" : "Kehlbalken 2"));
  SetColumnVisible(4, type != 1, true);
  for (int i = 0; i < 2; ++i) {
    const int r = i + 1;
    // An absent beam keeps showing its height, locked, while its length is blank.
    const bool exist = beams[i].exist;
    SetCellEnabled(r, 2, exist);
    SetCellEnabled(r, 4, exist);
    ExchangeCheck(r, 1, exist ? 1 : 0);
    ShowCellCDouble(r, 2, beams[i].h, true);
    if (exist)
      SetCellCDouble(r, 3, beams[i].l);
    else
      SetCellText(r, 3, "");
    ExchangeCheck(r, 4, beams[i].aufhaengung);
  }
  Redraw();
}

void CDachSystGrid03::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
  ExchangeData(true);
}

void CDachSystGrid03::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(true);
}

void CDachSystGrid03::OnCellClicked(int nRow, int nCol)
{
  CDachSystGridBase::OnCellClicked(nRow, nCol);
  if (m_pData)
    DachHighlightSketchObject(*m_pData, nRow == 1 ? 13u : nRow == 2 ? 14u : 0u, 0);
}

// ---- Tie

void CDachSystGrid04::BuildGrid()
{
  // There is no heading row here, so the two values are rows 0 and 1, unlike in the other grids.
  SetupGrid(2, 3, 0, 0);
  SetColumnWidth(0, 31);
  SetColumnWidth(1, 8);
  SetColumnWidth(2, 29);
  SetColumnCaption(0, Tr("Zugband"));
  SetCellText(0, 0, Tr("Fläche"));
  SetCellText(1, 0, Tr("E - Modul"));
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
  RecalcLayout();
}

void CDachSystGrid04::ShowRow(int nRow) { DefineCell(nRow, 2, typeValue, nRow == 0 ? "%.2lf cm²" : "%.2lf MN/m²"); }

void CDachSystGrid04::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_SystType& s = m_pData->m_Syst;
  if (bSave) {
    if (!IsCellCDoubleChanged(0, 2, &s.zugBand_Flaeche, true) && !IsCellCDoubleChanged(1, 2, &s.zugBand_EModul, true))
      return;
    StoreCellCDouble(0, 2, &s.zugBand_Flaeche, true);
    StoreCellCDouble(1, 2, &s.zugBand_EModul, true);
    RefreshPreview();
    return;
  }
  SetCellCDouble(0, 2, s.zugBand_Flaeche);
  SetCellCDouble(1, 2, s.zugBand_EModul);
  Redraw();
}

void CDachSystGrid04::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
  ExchangeData(true);
}

// ---- Hip and valley rafters

namespace {

// format is null for a row without a number; ShowRow gives that row a check box instead.
struct PlanRow
{
  const char* caption;
  const char* symbol;
  const char* format;
};

// The order has to match HipField, since both are addressed by row - 1.
const PlanRow kHipRows[5] = {{"Stützweite des Hauptdachs", "lh", "%.3lf m"},
                             {"Länge des Walms an der Traufe", "lwt", "%.3lf m"},
                             {"Länge des Walms am First", "lwf", "%.3lf m"},
                             {"Höhe des Hauptdachs", "hh", "%.3lf m"},
                             {"Kragarmlänge des Hauptdachs", "lkh", "%.3lf m"}};

// The order has to match ValleyField, and the ridge-purlin row must stay row 7, which the valley
// grid addresses by number.
const PlanRow kValleyRows[8] = {{"Stützweite des Hauptdachs", "lh", "%.3lf m"},
                                {"Stützweite des Nebendachs", "ln", "%.3lf m"},
                                {"Kragarmlänge des Hauptdachs", "lkh", "%.3lf m"},
                                {"Höhe des Nebendachs", "hn", "%.3lf m"},
                                {"Winkel zwischen den Traufen", "\\symbol a", "%.1lf °"},
                                {"Höhendifferenz Haupt-/Nebendach", "\\symbol d\\symbol0 \\sub hn", "%.3lf m"},
                                {"Tragende Firtspfette am Hauptdach", "", nullptr},
                                {"Einflussbreite der anderen Seite des Hauptdachs", "", "%.3lf m"}};

void BuildPlanGrid(COstrelGridCtrl& grid, const PlanRow* rows, int nRows, LPCTSTR pszCaption)
{
  grid.SetupGrid(nRows + 1, 3, 1, 0);
  grid.SetColumnWidth(0, 41);
  grid.SetColumnWidth(1, 7);
  grid.SetColumnWidth(2, 22);
  // Row 0 is hidden but kept, so that data rows count from 1 as in the field tables.
  grid.SetRowVisible(0, false);
  grid.SetColumnCaption(0, Tr(pszCaption));
  for (int r = 1; r <= nRows; ++r)
    SetCaptionRow(grid, r, rows[r - 1].caption, rows[r - 1].symbol);
  grid.SetColumnDisabled(0, true);
  grid.SetColumnDisabled(1, true);
  grid.RecalcLayout();
}

CDouble* HipField(DACH_GratType& g, int nRow)
{
  CDouble* const fields[5] = {&g.lh, &g.lwt, &g.lwf, &g.hh, &g.lkh};
  return nRow >= 1 && nRow <= 5 ? fields[nRow - 1] : nullptr;
}

CDouble* ValleyField(DACH_KehlType& k, int nRow)
{
  // Row 7 is the check box bound to FirstpfetteTragend, a flag without a CDouble; the null tells
  // callers to skip it.
  CDouble* const fields[8] = {&k.lh, &k.ln, &k.lkh, &k.hn, &k.a, &k.dhn, nullptr, &k.LastBreiteAndereSeite};
  return nRow >= 1 && nRow <= 8 ? fields[nRow - 1] : nullptr;
}

}  // namespace

void CDachSystGrid05::BuildGrid() { BuildPlanGrid(*this, kHipRows, 5, "Gratsparren"); }

void CDachSystGrid05::ShowRow(int nRow) { DefineCell(nRow, 2, typeValue, kHipRows[nRow - 1].format); }

// HipField is non-null for rows 1 to 5, so its result is used here unchecked. A change also
// reloads the supports grid, whose load updates the support positions.
void CDachSystGrid05::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_GratType& g = m_pData->m_Syst.grat;
  if (bSave) {
    bool bChanged = false;
    for (int r = 1; r <= 5; ++r)
      bChanged |= IsCellCDoubleChanged(r, 2, HipField(g, r), true);
    if (!bChanged)
      return;
    for (int r = 1; r <= 5; ++r)
      StoreCellCDouble(r, 2, HipField(g, r), true);
    if (m_pPage)
      m_pPage->m_Grid02.ExchangeData(false);
    RefreshPreview();
    return;
  }
  for (int r = 1; r <= 5; ++r)
    SetCellCDouble(r, 2, *HipField(g, r));
  Redraw();
}

void CDachSystGrid05::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pData)
    return;
  ExchangeData(true);
  // the cantilever of the main roof is not part of any connection
  if (nRow != 5)
    m_pData->m_Eipu.MarkSideChanged(0);
}

void CDachSystGrid05::OnCellClicked(int nRow, int nCol)
{
  CDachSystGridBase::OnCellClicked(nRow, nCol);
  if (m_pData)
    DachHighlightSketchObject(*m_pData, nRow >= 1 && nRow <= 5 ? 14u + static_cast<unsigned>(nRow) : 0u, 0);
}

void CDachSystGrid06::BuildGrid() { BuildPlanGrid(*this, kValleyRows, 8, "Kehlsparren"); }

void CDachSystGrid06::ShowRow(int nRow)
{
  if (nRow == 7)
    DefineCell(nRow, 2, typeCheck, "");
  else
    DefineCell(nRow, 2, typeValue, kValleyRows[nRow - 1].format);
}

void CDachSystGrid06::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_KehlType& k = m_pData->m_Syst.kehl;
  if (bSave) {
    bool bChanged = (GetCheck(7, 2) != 0) != k.FirstpfetteTragend;
    for (int r = 1; r <= 8; ++r)
      if (CDouble* f = ValleyField(k, r))
        bChanged |= IsCellCDoubleChanged(r, 2, f, true);
    if (!bChanged)
      return;
    for (int r = 1; r <= 8; ++r)
      if (CDouble* f = ValleyField(k, r))
        StoreCellCDouble(r, 2, f, true);
    StoreCellCheckBool(7, 2, &k.FirstpfetteTragend, true);
    if (m_pPage)
      m_pPage->m_Grid02.ExchangeData(false);
    RefreshPreview();
    return;
  }
  for (int r = 1; r <= 8; ++r)
    if (CDouble* f = ValleyField(k, r))
      SetCellCDouble(r, 2, *f);
  ExchangeCheck(7, 2, k.FirstpfetteTragend ? 1 : 0);
  // the other side's width only counts while the ridge purlin does not carry
  SetCellEnabled(8, 2, !k.FirstpfetteTragend);
  Redraw();
}

void CDachSystGrid06::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pData)
    return;
  ExchangeData(true);
  // The main roof's cantilever, the ridge-purlin box and the other side's width do not mark the
  // single points as changed.
  if (nRow != 3 && nRow != 7 && nRow != 8)
    m_pData->m_Eipu.MarkSideChanged(0);
}

void CDachSystGrid06::OnCheckChanged(int nRow, int nCol)
{
  // The width cell follows the box at once, since a save does not run the load branch that locks
  // or unlocks it.
  if (nRow == 7)
    SetCellEnabled(8, 2, GetCheck(nRow, nCol) == 0);
  CheckCell(nRow, nCol, typeCheck);
}

void CDachSystGrid06::OnCellClicked(int nRow, int nCol)
{
  CDachSystGridBase::OnCellClicked(nRow, nCol);
  if (m_pData)
    DachHighlightSketchObject(*m_pData, nRow >= 1 && nRow <= 6 ? 20u + static_cast<unsigned>(nRow) : 0u, 0);
}
