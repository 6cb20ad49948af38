/*
 * Shows the import items as rows of a grid and reads their checks back. Row 0 holds the headers,
 * so item k stands in row k + 1 in both directions.
 */
#include "CPelagonMatGrid.h"

#include "editor_dialog_texts.h"
#include "formula_text.h"

namespace
{
CString Tr(LPCTSTR pszText) { return TranslateEditorText("MatGrid", pszText); }

CString Plain(const CString& strRtf)
{
  CString plain;
  RtfToPlainText(plain, strRtf, 0, nullptr);
  return plain;
}
}  // namespace

void CPelagonMatGrid::BuildGrid()
{
  SetupGrid(1, 5, 1, 0);
  const char* const headers[5] = {"Aktiv?", "Bezeichnung", "Variable", "Wert", "Einheit"};
  const int weights[5] = {10, 50, 20, 15, 15};
  for (int c = 0; c < 5; ++c)
  {
    SetCenteredText(0, c, Tr(headers[c]));
    SetColumnWidth(c, weights[c]);
  }
  RecalcLayout();
}

void CPelagonMatGrid::ShowRow(int nRow)
{
  SetCellType(nRow, 0, typeCheck);
  SetCellEnabled(nRow, 0, true);
  for (int c = 1; c < 5; ++c)
  {
    SetCellType(nRow, c, typeText);
    SetCellEnabled(nRow, c, false);
  }
}

void CPelagonMatGrid::Exchange(int bSave)
{
  const int n = static_cast<int>(m_arrItems.GetSize());
  if (bSave)
  {
    // The second bound stops at the rows that exist; items without a row keep their flag.
    for (int k = 0; k < n && k + 1 < GetRowCount(); ++k)
      m_arrItems[k].active = GetCheck(k + 1, 0);
    return;
  }
  SetGridRowCount(n + 1);
  for (int k = 0; k < n; ++k)
  {
    const CImportItem& item = m_arrItems[k];
    ShowRow(k + 1);
    ExchangeCheck(k + 1, 0, item.active);
    SetCellText(k + 1, 1, Plain(item.name));
    SetCellText(k + 1, 2, Plain(item.variable));
    // The value is shown as it is, while name, variable and unit may carry RTF markup, such as a
    // superscript, and are converted first.
    SetCellText(k + 1, 3, item.value);
    SetCellText(k + 1, 4, Plain(item.unit));
  }
  Redraw();
}
