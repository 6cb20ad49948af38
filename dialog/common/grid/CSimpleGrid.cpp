/*
 * Builds a two-line form, caption beside or above value, from a list of entries and moves data
 * between its cells and the caller's variables. An entry is one index across parallel vectors,
 * which must stay equally long. Entries are added first, then BuildGrid creates and types the
 * cells, and ExchangeData shows the variables or saves the cells into them. The variables are held
 * as untyped pointers and belong to the caller, who must keep them alive as long as data is
 * exchanged.
 */
#include "CSimpleGrid.h"

#include "CDouble.h"
#include "ChoiceList.h"

// Lets MFC create the grid from its runtime class, which requires a default constructor.
IMPLEMENT_DYNCREATE(CSimpleGrid, COstrelGridCtrl)

CSimpleGrid::~CSimpleGrid() { ClearEntries(); }

// Appends to all six vectors and returns the new entry's zero-based index. The variable must be of
// the C++ type that ExchangeData casts to for nType, as nothing checks it.
int CSimpleGrid::Add(LPCTSTR lpszCaption, int nType, void* pVariable, LPCTSTR lpszFormat, double dFactor,
                     const ChoiceList* pChoices) {
  m_arCaptions.push_back(lpszCaption ? lpszCaption : "");
  m_arTypes.push_back(nType);
  m_arVariables.push_back(pVariable);
  m_arFormats.push_back(lpszFormat ? lpszFormat : "");
  m_arFactors.push_back(dFactor);
  // The choices are copied, so the caller's list may go away; the copy is owned here and freed by
  // ClearEntries.
  m_arChoices.push_back(pChoices ? new ChoiceList(*pChoices) : nullptr);
  return static_cast<int>(m_arCaptions.size()) - 1;
}

// A heading has no variable, so it takes part in the layout but not in the data exchange.
int CSimpleGrid::AddHeading(LPCTSTR lpszCaption) { return Add(lpszCaption, typeHeading, nullptr, nullptr, 0, nullptr); }
int CSimpleGrid::AddText(LPCTSTR lpszCaption, CString* pText) { return Add(lpszCaption, typeText, pText, nullptr, 0, nullptr); }
int CSimpleGrid::AddInt(LPCTSTR lpszCaption, int* pValue) { return Add(lpszCaption, typeInt, pValue, nullptr, 0, nullptr); }
int CSimpleGrid::AddCheck(LPCTSTR lpszCaption, int* pValue) { return Add(lpszCaption, typeCheck, pValue, nullptr, 0, nullptr); }
int CSimpleGrid::AddButton(LPCTSTR lpszCaption, CString* pText) {
  return Add(lpszCaption, typeButton, pText, nullptr, 0, nullptr);
}
int CSimpleGrid::AddDouble(LPCTSTR lpszCaption, double* pValue, LPCTSTR lpszDisplayFormat, double dFactor) {
  return Add(lpszCaption, typeDouble, pValue, lpszDisplayFormat, dFactor, nullptr);
}
// The factor of 0 is not used: ExchangeData sets the format of value cells with 1.0.
int CSimpleGrid::AddValue(LPCTSTR lpszCaption, CDouble* pValue, LPCTSTR lpszDisplayFormat) {
  return Add(lpszCaption, typeValue, pValue, lpszDisplayFormat, 0, nullptr);
}
// Binds the chosen text, whereas AddEditCombo binds the position in the list.
int CSimpleGrid::AddCombo(LPCTSTR lpszCaption, CString* pText, const ChoiceList& choices) {
  return Add(lpszCaption, typeCombo, pText, nullptr, 0, &choices);
}
int CSimpleGrid::AddEditCombo(LPCTSTR lpszCaption, int* pIndex, const ChoiceList& choices) {
  return Add(lpszCaption, typeDropList, pIndex, nullptr, 0, &choices);
}

// The entry keeps its type, so the new variable must be of the same C++ type as the old one. The
// caption appears with the next BuildGrid.
void CSimpleGrid::SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable) {
  if (nIndex < 0 || nIndex >= GetEntryCount()) return;
  m_arCaptions[nIndex] = lpszCaption ? lpszCaption : "";
  m_arVariables[nIndex] = pVariable;
}

void CSimpleGrid::SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable, LPCTSTR lpszDisplayFormat) {
  if (nIndex < 0 || nIndex >= GetEntryCount()) return;
  SetEntry(nIndex, lpszCaption, pVariable);
  // ExchangeData passes the format on again when it shows double and value entries, so no rebuild
  // is needed for it.
  m_arFormats[nIndex] = lpszDisplayFormat ? lpszDisplayFormat : "";
}

void CSimpleGrid::SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable, const ChoiceList& choices) {
  if (nIndex < 0 || nIndex >= GetEntryCount()) return;
  SetEntry(nIndex, lpszCaption, pVariable);
  // The entry owns its list, so the old copy is freed before a new one takes its place. The cell
  // gets the new items only from BuildGrid.
  delete m_arChoices[nIndex];
  m_arChoices[nIndex] = new ChoiceList(choices);
}

// The owned lists must be deleted before the vector of pointers is cleared. The cells are not
// touched, so the grid shows the old entries until it is rebuilt.
void CSimpleGrid::ClearEntries() {
  for (ChoiceList* c : m_arChoices) delete c;
  m_arCaptions.clear();
  m_arTypes.clear();
  m_arVariables.clear();
  m_arFormats.clear();
  m_arFactors.clear();
  m_arChoices.clear();
}

// Layout 1 puts the entries in columns, any other layout in rows. Entry 2 has its caption at (0,
// 2) and value at (1, 2) in the first case, and at (2, 0) and (2, 1) in the second.
void CSimpleGrid::GetEntryCells(int nIndex, int& nCaptionRow, int& nCaptionCol, int& nValueRow, int& nValueCol) const {
  if (m_nLayout == 1) {
    nCaptionRow = 0;
    nCaptionCol = nIndex;
    nValueRow = 1;
    nValueCol = nIndex;
  } else {
    nCaptionRow = nIndex;
    nCaptionCol = 0;
    nValueRow = nIndex;
    nValueCol = 1;
  }
}

// Lays out captions, types, formats and choices but writes no variable into the cells;
// ExchangeData(FALSE) has to follow for that.
void CSimpleGrid::BuildGrid() {
  const int entries = GetEntryCount();
  if (m_nLayout == 1) {
    SetupGrid(2, entries, 0, 0);
    for (int c = 0; c < entries; ++c) SetColumnWidth(c, 100);
  } else {
    SetupGrid(entries, 2, 0, 0);
    SetColumnWidth(0, 100);
    SetColumnWidth(1, 100);
  }
  for (int i = 0; i < entries; ++i) {
    int cr = 0, cc = 0, vr = 0, vc = 0;
    GetEntryCells(i, cr, cc, vr, vc);
    SetItemText(cr, cc, m_arCaptions[i]);
    SetCellDisabled(cr, cc, true);
    // A heading's value cell is emptied and disabled, and the rest of the loop is skipped because
    // typeHeading is not meant for that cell.
    if (m_arTypes[i] == typeHeading) {
      SetCellFont(cr, cc, "Arial", false, false, -1, FW_BOLD);
      SetCellType(vr, vc, typeText);
      SetItemText(vr, vc, "");
      SetCellDisabled(vr, vc, true);
      continue;
    }
    SetCellType(vr, vc, m_arTypes[i]);
    if (m_arTypes[i] == typeDouble) SetCellFormat(vr, vc, "%lf", m_arFormats[i], m_arFactors[i]);
    // The items must be in the cell before data is shown, since SetComboIndex refuses positions
    // outside the list.
    if ((m_arTypes[i] == typeCombo || m_arTypes[i] == typeDropList) && m_arChoices[i]) {
      CStringArray texts;
      m_arChoices[i]->GetTexts(texts);
      SetComboItems(vr, vc, texts);
    }
  }
  // In layout 1 a grid without entries has no columns, and then there is no column 0 to carry the
  // title.
  if (!m_strTitle.IsEmpty() && GetColumnCount() > 0) SetColumnCaption(0, m_strTitle);
  RecalcLayout();
}

// Saves cells into variables when bSave is set and shows variables otherwise. Saving does not look
// at whether a cell is enabled, so disabled value cells are stored too.
BOOL CSimpleGrid::ExchangeData(BOOL bSave) {
  for (int i = 0; i < GetEntryCount(); ++i) {
    int cr = 0, cc = 0, r = 0, c = 0;
    GetEntryCells(i, cr, cc, r, c);
    void* v = m_arVariables[i];
    // Entries without a variable are passed over. Headings get through this test but end in the
    // default case, which does nothing.
    if (!v && m_arTypes[i] != typeHeading) continue;
    switch (m_arTypes[i]) {
      case typeText:
        if (bSave)
          *static_cast<CString*>(v) = GetPlainCellText(r, c);
        else
          SetCellText(r, c, *static_cast<CString*>(v));
        break;
      case typeInt:
        if (bSave)
          *static_cast<int*>(v) = GetCellInt(r, c);
        else
          SetCellInt(r, c, *static_cast<int*>(v));
        break;
      case typeDouble:
        if (bSave) {
          *static_cast<double*>(v) = GetCellDouble(r, c);
        } else {
          // The format is set before the number because SetCellDouble uses it and the factor at
          // once; this also picks up a format changed by SetEntry.
          SetCellFormat(r, c, "%lf", m_arFormats[i], m_arFactors[i]);
          SetCellDouble(r, c, *static_cast<double*>(v));
        }
        break;
      case typeCheck:
        if (bSave)
          *static_cast<int*>(v) = GetCheck(r, c);
        else
          ExchangeCheck(r, c, *static_cast<int*>(v));
        break;
      case typeCombo:
        if (bSave)
          *static_cast<CString*>(v) = GetComboText(r, c);
        else
          SetComboText(r, c, *static_cast<CString*>(v));
        break;
      case typeDropList:
        if (bSave)
          *static_cast<int*>(v) = GetComboIndex(r, c);
        else
          SetComboIndex(r, c, *static_cast<int*>(v));
        break;
      case typeButton:
        // Button texts are only shown; saving leaves the variable as it is.
        if (!bSave) SetCellText(r, c, *static_cast<CString*>(v));
        break;
      case typeValue:
        if (bSave) {
          *static_cast<CDouble*>(v) = GetCellCDouble(r, c);
        } else {
          SetCellFormat(r, c, "%lf", m_arFormats[i], 1.0);
          SetCellCDouble(r, c, *static_cast<CDouble*>(v));
        }
        break;
      default: break;
    }
  }
  return TRUE;
}
