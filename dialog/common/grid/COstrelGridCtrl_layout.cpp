// COstrelGridCtrl: set-up with rows and columns, proportional column widths, the header strip,
// showing and hiding rows and columns, cell formatting, drawing and the context menu.
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "CMenuCreator.h"
#include "COstrelGridCellRich.h"
#include "COstrelParser.h"

#include <cmath>
#include <cstring>

namespace {
// The order is fixed: the text at index i belongs to the command with id i + 1, as AddRowMenu
// reads kRowCommandTexts[id - 1]. "Zeile kopieren" stands at index 1 and is therefore command 2.
const char* const kRowCommandTexts[] = {"Zeile löschen", "Zeile kopieren", "Zeile einfügen", "Zeile duplizieren",
                                        "Leerzeile einfügen"};
constexpr UINT kCentredSingleLine = DT_CENTER | DT_VCENTER | DT_SINGLELINE;  // 37
}  // namespace

// ---- Set-up and rows ------------------------------------------------------------------------------

void COstrelGridCtrl::SetupGrid(int nRows, int nColumns, int nFixedRows, int nFixedColumns) {
  // Font and styles need a window; the counts, weights and captions below are set with or without
  // one.
  if (m_hWnd) {
    if (CWnd* parent = GetParent())
      if (CFont* font = parent->GetFont()) SetFont(font, FALSE);
    ModifyStyle(WS_BORDER, 0);
    ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  }
  GetDefaultCell(FALSE, FALSE)->SetBackClr(OSTREL_GRID_WHITE);

  m_nRows = nRows;
  m_nColumns = nColumns;
  m_nFixedRowsSet = nFixedRows;
  m_nFixedColumnsSet = nFixedColumns;
  SetEnterKeyAction(VK_TAB);

  // A weight of 0 in every column makes RecalcLayout share the width equally until SetColumnWidth
  // gives other weights.
  m_arColumnWeights.SetSize(nColumns);
  m_arColumnVisible.SetSize(nColumns);
  for (int c = 0; c < nColumns; ++c) {
    m_arColumnWeights[c] = 0;
    m_arColumnVisible[c] = 1;
  }
  m_arRowHeightsStored.SetSize(nRows);
  // Descriptions of cells the new counts leave out would describe cells that are made anew.
  for (int r = 0; r < GetRowCount(); ++r)
    for (int c = 0; c < GetColumnCount(); ++c)
      if (r >= nRows || c >= nColumns) DeleteCellInfo(r, c);
  // The total counts come first because the fixed rows and columns are a part of them.
  SetRowCount(nRows);
  SetColumnCount(nColumns);
  SetFixedRowCount(nFixedRows);
  SetFixedColumnCount(nFixedColumns);

  SetTrackFocusCell(FALSE);
  SetSelectedRange(-1, -1, -1, -1);
  EnableSelection(FALSE);
  SetSelectedRange(-1, -1, -1, -1);
  SetRowResize(FALSE);
  SetColumnResize(FALSE);

  // Hiding a row sets its height to 0, so the height is noted here for SetRowVisible to put back.
  for (int r = 0; r < nRows; ++r) m_arRowHeightsStored[r] = GetRowHeight(r);
  // Fixed rows are not passed to ShowRow. With 5 rows and 1 of them fixed, it is called for rows 1
  // to 4.
  for (int r = GetFixedRowCount(); r < nRows; ++r) ShowRow(r);

  m_arCaptions.SetSize(nColumns);
  for (int c = 0; c < nColumns; ++c) m_arCaptions[c].Empty();

  if (m_bUseHeaderStrip) CreateHeaderStrip();
  // RecalcLayout returns at once until this flag is set, so it comes last, when the counts and all
  // the arrays agree.
  m_bSetUp = 1;
}

// Places a second grid as the header where the grid's top edge was and moves the grid down below
// it. The strip is a child of the same parent, hence the parent's client coordinates. Once the
// strip exists the method returns early, so a second SetupGrid does not push the grid down again.
void COstrelGridCtrl::CreateHeaderStrip() {
  CWnd* parent = GetParent();
  if (!m_hWnd || !parent || m_HeaderStrip.m_hWnd) return;
  GetWindowRect(&m_rectGrid);
  parent->ScreenToClient(&m_rectGrid);
  const int h = GetFixedRowHeight();
  const CRect strip(m_rectGrid.left, m_rectGrid.top, m_rectGrid.right, m_rectGrid.top + h);
  if (!m_HeaderStrip.Create(strip, parent, 0xFFFF, WS_CHILD | WS_VISIBLE)) return;
  if (CFont* font = parent->GetFont()) m_HeaderStrip.SetFont(font, FALSE);
  m_HeaderStrip.ModifyStyle(WS_BORDER, 0);
  m_HeaderStrip.ModifyStyleEx(WS_EX_CLIENTEDGE, 0);
  m_HeaderStrip.SetTrackFocusCell(FALSE);
  m_HeaderStrip.EnableSelection(FALSE);
  m_HeaderStrip.SetRowResize(FALSE);
  m_HeaderStrip.SetColumnResize(FALSE);
  for (BOOL fr : {TRUE, FALSE})
    for (BOOL fc : {TRUE, FALSE})
      if (fr || fc) m_HeaderStrip.GetDefaultCell(fr, fc)->SetBackClr(::GetSysColor(COLOR_MENU));
  // One pixel stays free between the two. With the grid at top 100 and h = 20, the strip covers
  // 100 to 120 and the grid starts at 121. Its height is kept, so its lower edge moves down by 21
  // as well.
  MoveWindow(m_rectGrid.left, m_rectGrid.top + h + 1, m_rectGrid.Width(), m_rectGrid.Height());
  GetWindowRect(&m_rectGrid);
  parent->ScreenToClient(&m_rectGrid);
}

// nRows counts the fixed rows too. When the grid shrinks, the descriptions of the dropped cells go
// first, so that a row added later under the same number does not inherit them. When it grows, the
// new rows get a stored height and a call of ShowRow.
void COstrelGridCtrl::SetDataRowCount(int nRows) {
  if (nRows < 0) return;
  const int old = GetRowCount();
  if (nRows < old)
    for (int r = nRows; r < old; ++r)
      for (int c = 0; c < GetColumnCount(); ++c) DeleteCellInfo(r, c);
  SetRowCount(nRows);
  m_nRows = nRows;
  m_arRowHeightsStored.SetSize(nRows);
  // The loop has nothing to do when the grid shrinks. It must follow SetRowCount, since the height
  // of a new row can be read only once the row exists.
  for (int r = old; r < nRows; ++r) {
    m_arRowHeightsStored[r] = GetRowHeight(r);
    ShowRow(r);
  }
  if (nRows != old) RecalcLayout();
}

// Hides a row by giving it the height 0 and shows it again with its stored height. A row number
// outside the grid or a state that already holds changes nothing.
void COstrelGridCtrl::SetRowVisible(int nRow, bool bVisible) {
  if (nRow < 0 || nRow >= GetRowCount()) return;
  if (IsRowVisible(nRow) == bVisible) return;
  // A row past the end of the stored heights gets the height of the default cell.
  const int stored = nRow < m_arRowHeightsStored.GetSize() ? m_arRowHeightsStored[nRow] : GetDefaultCell(FALSE, FALSE)->GetHeight();
  SetRowHeight(nRow, bVisible ? stored : 0);
  Redraw();
}

// The result is 0 without a header strip. If there are no fixed rows, the first row that is not
// hidden gives the height, the same choice LayoutHeaderStrip makes.
int COstrelGridCtrl::GetHeaderStripHeight() const {
  if (!m_bUseHeaderStrip) return 0;
  if (GetFixedRowCount() > 0) return GetFixedRowHeight();
  for (int r = 0; r < GetRowCount(); ++r)
    if (GetRowHeight(r) > 0) return GetRowHeight(r);
  return 0;
}

// ---- Columns and the header strip ---------------------------------------------------------------------

void COstrelGridCtrl::SetColumnWidth(int nCol, int nWeight) {
  if (nCol < 0 || nCol >= m_arColumnWeights.GetSize()) return;
  // This is a share, not a width in pixels. It takes effect at the next RecalcLayout, which turns
  // it into pixels through the base class method of the same name.
  m_arColumnWeights[nCol] = nWeight;
}

int COstrelGridCtrl::GetColumnWeight(int nCol) const {
  return nCol >= 0 && nCol < m_arColumnWeights.GetSize() ? m_arColumnWeights[nCol] : 0;
}

// Pass bRecalc as false when several columns change in a row, and true with the last one, so that
// the layout is worked out once. A call that changes nothing returns before the layout, whatever
// bRecalc says.
void COstrelGridCtrl::SetColumnVisible(int nCol, bool bVisible, bool bRecalc) {
  if (nCol < 0 || nCol >= m_arColumnVisible.GetSize()) return;
  if ((m_arColumnVisible[nCol] != 0) == bVisible) return;
  m_arColumnVisible[nCol] = bVisible ? 1 : 0;
  if (bRecalc) RecalcLayout();
}

bool COstrelGridCtrl::IsColumnVisible(int nCol) const {
  return nCol >= 0 && nCol < m_arColumnVisible.GetSize() && m_arColumnVisible[nCol] != 0;
}

// Gives each visible column but the last the share weight * W / total of the client width W,
// hidden ones 0, and lets the last visible one take what remains. That column also absorbs the
// rounding, so the widths fill the client area.
void COstrelGridCtrl::RecalcLayout() {
  if (!m_bSetUp || GetRowCount() < 1 || !m_hWnd) return;
  const int columns = std::min<int>(GetColumnCount(), static_cast<int>(m_arColumnWeights.GetSize()));
  long long sum = 0;
  int lastVisible = -1, visibleCount = 0;
  for (int c = 0; c < columns; ++c)
    if (IsColumnVisible(c)) {
      sum += m_arColumnWeights[c];
      lastVisible = c;
      ++visibleCount;
    }
  CRect client;
  GetClientRect(&client);
  const int W = client.Width();
  if (lastVisible >= 0) {
    for (int c = 0; c < columns; ++c) {
      // One pixel keeps this column from counting as hidden, which is what a width of 0 means,
      // until ExpandLastColumn stretches it.
      if (c == lastVisible) {
        CGridCtrl::SetColumnWidth(c, 1);
        continue;
      }
      if (!IsColumnVisible(c)) {
        CGridCtrl::SetColumnWidth(c, 0);
        continue;
      }
      // Weights that add up to nothing share the width equally.
      const double weight = sum > 0 ? m_arColumnWeights[c] : 1.0;
      const double total = sum > 0 ? static_cast<double>(sum) : visibleCount;
      // Adding 0.5 and cutting off rounds to the nearest pixel: weight 1 of 3 over 400 pixels is
      // 133.33, so 133, and a last column of weight 2 is stretched to 267.
      CGridCtrl::SetColumnWidth(c, static_cast<int>(std::trunc(weight * W / total + 0.5)));
    }
    ExpandLastColumn();
    Redraw();
  }
  // This must come last because the strip adds up the column widths just set.
  LayoutHeaderStrip();
}

// Puts the strip right above the grid and gives it one column per caption group, as wide as the
// grid columns under it. The position is read anew each time, so the strip follows a grid that was
// moved or resized.
void COstrelGridCtrl::LayoutHeaderStrip() {
  if (!m_bUseHeaderStrip || !m_HeaderStrip.m_hWnd) return;
  CWnd* parent = GetParent();
  if (!parent) return;
  GetWindowRect(&m_rectGrid);
  parent->ScreenToClient(&m_rectGrid);
  int firstVisible = -1;
  for (int r = 0; r < GetRowCount(); ++r)
    if (GetRowHeight(r) > 0) {
      firstVisible = r;
      break;
    }
  // With every row hidden there is no height to take, and the strip stays as it is.
  if (firstVisible < 0) return;
  const int h = GetFixedRowCount() > 0 ? GetFixedRowHeight() : GetRowHeight(firstVisible);
  // The extra pixel closes the gap left by CreateHeaderStrip: with the grid at 121 and h = 20 the
  // strip runs from 100 to 121.
  m_HeaderStrip.MoveWindow(m_rectGrid.left, m_rectGrid.top - h - 1, m_rectGrid.Width(), h + 1);

  // The groups: a column with a caption starts one, a column without adds to it.
  CArray<int, int> widths;
  CStringArray captions;
  for (int c = 0; c < GetColumnCount(); ++c) {
    const CString caption = c < m_arCaptions.GetSize() ? m_arCaptions[c] : CString();
    const int w = GetColumnWidth(c);
    // Widths 100, 200, 100 with the captions "A", "" and "B" give the groups A = 300 and B = 100.
    // A hidden column with a caption still forms a group, of width 0.
    if (!caption.IsEmpty()) {
      widths.Add(w);
      captions.Add(caption);
    } else {
      // SetupGrid empties the captions, so a grid with a header strip needs a caption for column 0
      // before its first RecalcLayout.
      if (widths.GetSize() == 0) AfxThrowInvalidArgException();  // the first column needs a caption
      widths[widths.GetSize() - 1] += w;
    }
  }
  const int groups = static_cast<int>(widths.GetSize());
  // The strip's columns and texts are made in the first layout. Later layouts adjust widths alone,
  // so a text changed afterwards goes through SetHeaderText.
  if (m_HeaderStrip.GetColumnCount() == 0) {
    m_HeaderStrip.SetRowCount(1);
    m_HeaderStrip.SetFixedRowCount(1);
    m_HeaderStrip.SetColumnCount(groups);
    for (int g = 0; g < groups; ++g) {
      m_HeaderStrip.SetItemFormat(0, g, kCentredSingleLine);
      m_HeaderStrip.SetItemText(0, g, captions[g]);
      m_HeaderStrip.SetColumnWidth(g, widths[g]);
    }
    if (groups > 1) {
      m_HeaderStrip.SetColumnWidth(groups - 1, 1);
      m_HeaderStrip.ExpandLastColumn();
    }
  } else {
    for (int g = 0; g < groups && g < m_HeaderStrip.GetColumnCount(); ++g) m_HeaderStrip.SetColumnWidth(g, widths[g]);
    if (groups > 1 && groups < m_HeaderStrip.GetColumnCount()) {
      m_HeaderStrip.SetColumnWidth(groups - 1, 1);
      m_HeaderStrip.ExpandLastColumn();
    }
  }
  if (m_HeaderStrip.GetRowCount() > 0) m_HeaderStrip.SetRowHeight(0, h);
  m_HeaderStrip.Invalidate();
}

// Stores the caption for the next layout of the strip. A null text counts as empty and joins the
// column to the group on its left.
void COstrelGridCtrl::SetColumnCaption(int nCol, LPCTSTR lpszText) {
  if (nCol < 0 || nCol >= m_arCaptions.GetSize()) AfxThrowInvalidArgException();
  m_arCaptions[nCol] = lpszText ? lpszText : "";
}

// Here nCol counts the groups of the strip, not the grid's columns: with the captions "A", "" and
// "B", the text "B" is at 1.
void COstrelGridCtrl::SetHeaderText(int nCol, LPCTSTR lpszText) {
  m_HeaderStrip.SetItemText(0, nCol, lpszText);
  if (m_HeaderStrip.m_hWnd) m_HeaderStrip.Invalidate();
}

// Makes a rich-text cell look like one of the fixed rows: it takes their state flags, the colours
// of their default cell and centred text.
void COstrelGridCtrl::SetRichHeaderCell(int nRow, int nCol, LPCTSTR lpszText) {
  if (!IsValid(nRow, nCol)) return;
  SetCellType(nRow, nCol, typeRich);
  SetItemState(nRow, nCol, GetItemState(nRow, nCol) | GVIS_FIXED | GVIS_FIXEDROW);
  const CGridDefaultCell* def = GetDefaultCell(TRUE, FALSE);
  SetItemFgColour(nRow, nCol, def->GetTextClr());
  SetItemBkColour(nRow, nCol, def->GetBackClr());
  SetItemFormat(nRow, nCol, kCentredSingleLine);
  SetItemText(nRow, nCol, lpszText);
}

// The strip is a window of its own beside the grid, so invalidating the grid would not repaint it.
void COstrelGridCtrl::Redraw(bool bErase) {
  if (m_bUseHeaderStrip && m_HeaderStrip.m_hWnd) m_HeaderStrip.Invalidate(bErase);
  if (m_hWnd) Invalidate(bErase);
}

// ---- Cell formatting -------------------------------------------------------------------------------------

void COstrelGridCtrl::SetCellAlignment(int nRow, int nCol, int nAlignment) {
  // DT_VCENTER works only together with DT_SINGLELINE. DT_NOPREFIX shows an ampersand as it is
  // instead of underlining the next letter.
  static const UINT kBits = DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS;  // 0x8824
  switch (nAlignment) {
    case 0: SetItemFormat(nRow, nCol, DT_LEFT | kBits); break;
    case 1: SetItemFormat(nRow, nCol, DT_CENTER | kBits); break;
    case 2: SetItemFormat(nRow, nCol, DT_RIGHT | kBits); break;
    // Any other code leaves the format unchanged.
    default: break;
  }
}

// Changes a copy of the cell's present font and sets it again. A null face and a height of -1 keep
// the present ones, while italic, underline and weight are overwritten in every call.
void COstrelGridCtrl::SetCellFont(int nRow, int nCol, LPCTSTR lpszFace, bool bItalic, bool bUnderline, int nHeight,
                                  int nWeight) {
  const LOGFONT* current = GetItemFont(nRow, nCol);
  if (!current || !IsValid(nRow, nCol)) return;
  LOGFONT lf = *current;
  if (lpszFace) {
    std::memset(lf.lfFaceName, 0, sizeof lf.lfFaceName);
    // Copying at most LF_FACESIZE - 1 characters into the zeroed field keeps the closing zero,
    // even if the name is too long.
    std::strncpy(lf.lfFaceName, lpszFace, LF_FACESIZE - 1);
  }
  lf.lfItalic = bItalic ? TRUE : FALSE;
  lf.lfUnderline = bUnderline ? TRUE : FALSE;
  if (nHeight != -1) lf.lfHeight = nHeight;
  lf.lfWeight = nWeight;
  SetItemFont(nRow, nCol, &lf);
}

void COstrelGridCtrl::SetCellFontStyle(int nRow, int nCol, bool bItalic, bool bUnderline, bool bBold) {
  SetCellFont(nRow, nCol, nullptr, bItalic, bUnderline, -1, bBold ? FW_BOLD : FW_NORMAL);
}

void COstrelGridCtrl::SetCellColours(int nRow, int nCol, COLORREF crText, COLORREF crBack) {
  SetItemFgColour(nRow, nCol, crText);
  SetItemBkColour(nRow, nCol, crBack);
}

void COstrelGridCtrl::SetCellTextColour(int nRow, int nCol, COLORREF crText) { SetItemFgColour(nRow, nCol, crText); }

// ---- Context menu ------------------------------------------------------------------------------------------

void COstrelGridCtrl::AddMenuItem(int nFirstRow, int nFirstColumn, int nLastRow, int nLastColumn, LPCTSTR lpszText,
                                  UINT nId, UINT nFlags) {
  menuItem item;
  item.nFirstRow = nFirstRow;
  item.nFirstColumn = nFirstColumn;
  item.nLastRow = nLastRow;
  item.nLastColumn = nLastColumn;
  item.strText = lpszText ? lpszText : "";
  item.nId = nId;
  item.nFlags = nFlags;
  // Entries are offered in the order they are added. Both ends of the cell range belong to it, as
  // the comparisons in OnRightClick show.
  m_arMenuItems.Add(item);
}

void COstrelGridCtrl::AddMenuItemAllCells(LPCTSTR lpszText, UINT nId, UINT nFlags) {
  AddMenuItem(0, 0, kAllCells, kAllCells, lpszText, nId, nFlags);
}

void COstrelGridCtrl::AddRowMenuWithBlankRow() { AddRowMenu(-1); }

// Replaces the whole menu by the five row commands. They apply from row 1 to the row that is last
// at the time of this call; a negative nLastColumn stands for all columns.
void COstrelGridCtrl::AddRowMenu(int nLastColumn) {
  ClearMenuItems();
  const int lastRow = GetRowCount() - 1;
  const int lastColumn = nLastColumn < 0 ? kAllCells : nLastColumn;
  for (UINT id = rowDelete; id <= rowInsertBlank; ++id)
    AddMenuItem(1, 0, lastRow, lastColumn, kRowCommandTexts[id - 1], id, 0);
}

// Builds the menu for the clicked cell from the entries whose range holds it, then the variables
// if it is a formula cell, and acts on the choice. A chosen variable changes the formula; any
// other choice ends in OnRowCommand.
void COstrelGridCtrl::OnRightClick(UINT nFlags, CPoint point) {
  const CCellID cell = GetCellFromPt(point);
  if (!IsValid(cell)) return;
  CMenuCreator menu;
  UINT highest = 0;
  bool any = false;
  for (INT_PTR i = 0; i < m_arMenuItems.GetSize(); ++i) {
    const menuItem& item = m_arMenuItems[i];
    if (cell.row < item.nFirstRow || cell.row > item.nLastRow || cell.col < item.nFirstColumn ||
        cell.col > item.nLastColumn)
      continue;
    menu.AddEntry(item.strText, item.nId, item.strText.Find("Separator") >= 0, item.nFlags != 0);
    // The variables get the ids above the highest one offered for this cell, so the two kinds
    // cannot be confused: after the ids 11 and 13 the first variable is 14.
    if (item.nId > highest) highest = item.nId;
    any = true;
  }
  // A formula cell offers the variables of its table.
  CStringArray names;
  const cellInfo* info = Info(cell.row, cell.col);
  if (info && info->type == typeValue && info->pValue && info->pValue->m_pParser) {
    CStringArray lines;
    info->pValue->m_pParser->ListVariables(lines, names);
    if (lines.GetSize() > 0 && any) menu.AddEntry("Seperator1", static_cast<UINT>(-1), true, false);
    for (INT_PTR i = 0; i < lines.GetSize(); ++i) {
      menu.AddEntry(lines[i], highest + 1 + static_cast<UINT>(i), false, false);
      any = true;
    }
  }
  // Leaving before MarkRow means that a click without a menu does not move the marked row.
  if (!any) return;
  MarkRow(cell.row);
  Redraw();
  CPoint screen = point;
  ClientToScreen(&screen);
  const UINT chosen = menu.TrackMenu(screen.x, screen.y, this);
  // 0 means that nothing was chosen. The window is tested because messages handled while the menu
  // is open may have destroyed it.
  if (chosen == 0 || !::IsWindow(m_hWnd)) return;
  if (chosen > highest && chosen <= highest + static_cast<UINT>(names.GetSize())) {
    const CString name = names[chosen - highest - 1];
    // An open editor is closed before the cell's value is read and changed.
    EndEditing();
    CDouble value = GetCellCDouble(cell.row, cell.col);
    CString text = value.GetText();
    const char last = text.IsEmpty() ? '\0' : text[text.GetLength() - 1];
    // After an open operator the name completes the formula, so "b*" becomes "b*a"; otherwise it
    // replaces the text, so "3" becomes "a".
    if (last == '(' || last == '*' || last == '+' || last == '-' || last == '/')
      text += name;
    else
      text = name;
    value.SetText(text);
    // The value is stored and passed to CheckCell before the editor opens, so leaving the editor
    // with Escape keeps the chosen variable.
    SetCellCDouble(cell.row, cell.col, value);
    CheckCell(cell.row, cell.col, typeValue);
    OnBeginEdit(cell.row, cell.col, CPoint(-1, -1), VK_LBUTTON);
    return;
  }
  // The flag is set just for the time the base class handles the click.
  m_bMouse = 1;
  CGridCtrl::OnRightClick(nFlags, point);
  m_bMouse = 0;
  OnRowCommand(cell.row, cell.col, chosen);
}

// ---- Drawing ------------------------------------------------------------------------------------------------

void COstrelGridCtrl::DrawCells(CDC* pDC) {
  // Each drawing of a rich-text cell makes its rich edit window anew.
  for (int r = GetFixedRowCount(); r < GetRowCount(); ++r)
    for (int c = GetFixedColumnCount(); c < GetColumnCount(); ++c)
      if (GetCellType(r, c) == typeRich)
        if (COstrelGridCellRich* rich = dynamic_cast<COstrelGridCellRich*>(GetCell(r, c))) rich->DestroyRichWindow();
  CGridCtrl::DrawCells(pDC);
}
