// COstrelGridCtrl: reading typed cells into values, writing values into cells with their formats,
// and the store and show conveniences of the dialogs' data exchange.
#include "COstrelGridCtrl.h"

#include "CDouble.h"
#include "CGridCellButton.h"
#include "COstrelGridCellRadio.h"
#include "COstrelGridCellRich.h"
#include "GridCellCheck.h"
#include "GridCellCombo.h"

#include <cstring>

namespace {
// Both combo types share the readers, writers and item lists below; they differ only in what the
// dialogs bind to them.
bool IsCombo(int type) { return type == COstrelGridCtrl::typeCombo || type == COstrelGridCtrl::typeDropList; }
}  // namespace

// ---- Readers ---------------------------------------------------------------------------------------

int COstrelGridCtrl::GetCellInt(int nRow, int nCol) {
  // An open in-place editor has to be closed first, so that the text typed so far is in the cell
  // before it is scanned. The other readers start the same way.
  EndEditing();
  const cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeInt) return 0;
  double v = 0;
  // The scanned number is cut towards zero, and text that does not scan gives 0. Unlike the
  // floating-point readers this one leaves commas alone, so "2,75" under "%ld" reads as 2. The
  // cell's factor is not applied.
  return ScanCellNumber(GetItemText(nRow, nCol), info->strScanFormat, v) ? static_cast<int>(v) : 0;
}

// Undoes the scaling of SetCellDouble: the cell shows value times factor, so the scanned number is
// divided by the factor. With factor 100 the text "12,5 cm" scans as 12.5 and returns 0.125. The
// factor must not be 0 for a cell of this type.
double COstrelGridCtrl::GetCellDouble(int nRow, int nCol) {
  EndEditing();
  const cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeDouble) return 0.0;
  CString text = GetItemText(nRow, nCol);
  // Each comma becomes a point, so a comma counts as the decimal mark and cannot serve for
  // grouping thousands.
  text.Replace(",", ".");
  double v = 0;
  if (!ScanCellNumber(text, info->strScanFormat, v)) return 0.0;
  return v / info->dFactor;
}

// A value cell can carry a CDouble beside its text. That object wins over the text, because the
// text is rounded by the display format and would lose digits.
CDouble COstrelGridCtrl::GetCellCDouble(int nRow, int nCol) {
  EndEditing();
  const cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeValue) return CDouble(0.0);
  if (info->pValue) return *info->pValue;
  // Without a stored object the text is scanned as in GetCellDouble, but the factor plays no part
  // in value cells.
  CString text = GetItemText(nRow, nCol);
  text.Replace(",", ".");
  double v = 0;
  if (!ScanCellNumber(text, info->strScanFormat, v)) v = 0;
  return CDouble(v);
}

int COstrelGridCtrl::GetCheck(int nRow, int nCol) {
  EndEditing();
  if (GetCellType(nRow, nCol) != typeCheck) return 0;
  // The type alone is not relied on: if the cell object is not of the check class, the cast gives
  // null and the result is 0, the same as for an unchecked cell.
  const CGridCellCheck* check = dynamic_cast<CGridCellCheck*>(GetCell(nRow, nCol));
  return check && check->GetCheck() ? 1 : 0;
}

// Returns the state as the radio cell reports it, without reducing it to 0 or 1 as GetCheck does.
int COstrelGridCtrl::GetRadio(int nRow, int nCol) {
  EndEditing();
  if (GetCellType(nRow, nCol) != typeRadio) return 0;
  const COstrelGridCellRadio* radio = dynamic_cast<COstrelGridCellRadio*>(GetCell(nRow, nCol));
  return radio ? radio->GetCheck() : 0;
}

CString COstrelGridCtrl::GetComboText(int nRow, int nCol) {
  EndEditing();
  return IsCombo(GetCellType(nRow, nCol)) ? GetItemText(nRow, nCol) : CString();
}

// The index is not stored anywhere; it is found by comparing the cell's text with the list. Text
// that is not an item, such as free text or an empty cell, gives -1.
int COstrelGridCtrl::GetComboIndex(int nRow, int nCol) {
  EndEditing();
  if (!IsCombo(GetCellType(nRow, nCol))) return -1;
  const CGridCellCombo* combo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol));
  if (!combo) return -1;
  const CString text = GetItemText(nRow, nCol);
  const CStringArray& items = combo->GetOptions();
  // The search runs from the end, so of two equal items the later position is reported: in A, B, A
  // the text A gives 2, even if it was set through index 0.
  for (INT_PTR i = items.GetSize() - 1; i >= 0; --i)
    if (items[i] == text) return static_cast<int>(i);
  return -1;
}

// For a cell that is no combo the result is 0 and the caller's list keeps its old contents;
// otherwise the list is replaced, not extended.
int COstrelGridCtrl::GetComboItems(int nRow, int nCol, CStringArray& list) {
  EndEditing();
  if (!IsCombo(GetCellType(nRow, nCol))) return 0;
  const CGridCellCombo* combo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol));
  if (!combo) return 0;
  list.RemoveAll();
  const CStringArray& items = combo->GetOptions();
  for (INT_PTR i = 0; i < items.GetSize(); ++i) list.Add(items[i]);
  return static_cast<int>(list.GetSize());
}

CString COstrelGridCtrl::GetButtonText(int nRow, int nCol) {
  EndEditing();
  return GetCellType(nRow, nCol) == typeButton ? GetItemText(nRow, nCol) : CString();
}

CString COstrelGridCtrl::GetRichText(int nRow, int nCol) {
  EndEditing();
  return GetCellType(nRow, nCol) == typeRich ? GetItemText(nRow, nCol) : CString();
}

// Plain means that the cell has no cellInfo record. A cell with such a record gives an empty
// string even when it shows text, so the typed readers must be used there.
CString COstrelGridCtrl::GetPlainCellText(int nRow, int nCol) {
  EndEditing();
  return Info(nRow, nCol) ? CString() : GetItemText(nRow, nCol);
}

// ---- Store operations ----------------------------------------------------------------------------------

int COstrelGridCtrl::StoreCellInt(int nRow, int nCol, int* pValue, bool bSkip) {
  // All the Store functions follow this pattern: a null target gives the neutral value, and a
  // skipped cell leaves the target alone and returns what it already held.
  if (!pValue) return 0;
  // Only bSkip together with a disabled cell prevents the write. A cell of the wrong type is not
  // skipped: its reader returns 0, and that 0 overwrites the target.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetCellInt(nRow, nCol);
  return *pValue;
}

double COstrelGridCtrl::StoreCellDouble(int nRow, int nCol, double* pValue, bool bSkip) {
  if (!pValue) return 0.0;
  // The target receives the unscaled value, since GetCellDouble has already divided by the factor.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetCellDouble(nRow, nCol);
  return *pValue;
}

CDouble COstrelGridCtrl::StoreCellCDouble(int nRow, int nCol, CDouble* pValue, bool bSkip) {
  if (!pValue) return CDouble(0.0);
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetCellCDouble(nRow, nCol);
  return *pValue;
}

int COstrelGridCtrl::StoreCellCheck(int nRow, int nCol, int* pValue, bool bSkip) {
  if (!pValue) return 0;
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetCheck(nRow, nCol);
  return *pValue;
}

bool COstrelGridCtrl::StoreCellCheckBool(int nRow, int nCol, bool* pValue, bool bSkip) {
  if (!pValue) return false;
  // The target is bool, so the 0 or 1 of GetCheck is compared with 0 instead of being stored as an
  // int.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetCheck(nRow, nCol) != 0;
  return *pValue;
}

int COstrelGridCtrl::StoreCellRadio(int nRow, int nCol, int* pValue, bool bSkip) {
  if (!pValue) return 0;
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetRadio(nRow, nCol);
  return *pValue;
}

bool COstrelGridCtrl::StoreCellRadioBool(int nRow, int nCol, bool* pValue, bool bSkip) {
  if (!pValue) return false;
  // Any nonzero radio state counts as true here, whereas StoreCellRadio keeps the state itself.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetRadio(nRow, nCol) != 0;
  return *pValue;
}

int COstrelGridCtrl::StoreComboIndex(int nRow, int nCol, int* pValue, bool bSkip) {
  if (!pValue) return -1;
  // A text outside the list is stored as -1, which SetComboIndex later turns into an empty cell.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetComboIndex(nRow, nCol);
  return *pValue;
}

CString COstrelGridCtrl::StoreComboText(int nRow, int nCol, CString* pValue, bool bSkip) {
  if (!pValue) return CString();
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetComboText(nRow, nCol);
  return *pValue;
}

CString COstrelGridCtrl::StorePlainCellText(int nRow, int nCol, CString* pValue, bool bSkip) {
  if (!pValue) return CString();
  // For a cell with a cellInfo record this stores an empty string, following GetPlainCellText.
  if (!(bSkip && !IsCellEnabled(nRow, nCol))) *pValue = GetPlainCellText(nRow, nCol);
  return *pValue;
}

// Chooses the reader by the cell's type and tells whether the target's number changed. The
// comparison is numeric: a target of 7 over a ticked check cell becomes 1 and is reported as
// changed.
bool COstrelGridCtrl::StoreCellChoice(int nRow, int nCol, int* pValue, bool bSkip) {
  if (!pValue) return false;
  const int before = *pValue;
  switch (GetCellType(nRow, nCol)) {
    case typeCheck: StoreCellCheck(nRow, nCol, pValue, bSkip); break;
    case typeCombo:
    case typeDropList: StoreComboIndex(nRow, nCol, pValue, bSkip); break;
    case typeRadio: StoreCellRadio(nRow, nCol, pValue, bSkip); break;
    // Types without a case of their own go to the integer reader, which yields 0 unless the cell
    // is an integer cell.
    default: StoreCellInt(nRow, nCol, pValue, bSkip); break;
  }
  return *pValue != before;
}

bool COstrelGridCtrl::IsCellCDoubleChanged(int nRow, int nCol, const CDouble* pValue, bool bSkip) {
  if (!pValue) return false;
  // The store runs on a copy, so the caller's value is not modified. If the cell is skipped, the
  // copy stays as it was and the answer is unchanged.
  CDouble copy(*pValue);
  StoreCellCDouble(nRow, nCol, &copy, bSkip);
  return !copy.IsEqual(*pValue);
}

bool COstrelGridCtrl::IsCellCDoubleChanged(int nRow, int nCol, CDouble value, bool bSkip) {
  // The address of the by-value parameter is valid for the whole call, and passing a pointer
  // selects the other overload.
  return IsCellCDoubleChanged(nRow, nCol, &value, bSkip);
}

bool COstrelGridCtrl::IsCellTextChanged(int nRow, int nCol, const CString& text, bool bSkip) {
  // As with the CDouble comparison, a skipped cell leaves this copy equal to the text and so
  // counts as unchanged.
  CString copy = text;
  StorePlainCellText(nRow, nCol, &copy, bSkip);
  return copy != text;
}

// The default replaces the cell's value only when the cell is disabled; an enabled cell with
// unreadable text gives 0, not the default.
CDouble COstrelGridCtrl::GetEnabledCellCDouble(int nRow, int nCol, const CDouble& defaultValue) {
  return IsCellEnabled(nRow, nCol) ? GetCellCDouble(nRow, nCol) : CDouble(defaultValue);
}

// ---- Writers --------------------------------------------------------------------------------------------

CString COstrelGridCtrl::SetCellText(int nRow, int nCol, LPCTSTR lpszText) {
  if (!IsValid(nRow, nCol)) return CString();
  const CString previous = GetItemText(nRow, nCol);
  SetItemText(nRow, nCol, lpszText);
  RedrawCell(nRow, nCol);
  return previous;
}

int COstrelGridCtrl::SetCellInt(int nRow, int nCol, int nValue) {
  const cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeInt) return 0;
  // Reading the old value first also closes an open editor, so pending input ends up in the
  // returned value and not on top of the new text.
  const int previous = GetCellInt(nRow, nCol);
  CString text;
  // The display format is a printf format and must contain exactly one conversion, fitting an
  // integer.
  text.Format(info->strDisplayFormat, nValue);
  SetItemText(nRow, nCol, text);
  RedrawCell(nRow, nCol);
  return previous;
}

double COstrelGridCtrl::SetCellDouble(int nRow, int nCol, double dValue) {
  const cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeDouble) return 0.0;
  const double previous = GetCellDouble(nRow, nCol);
  CString text;
  // Here the factor is multiplied in, the reverse of GetCellDouble. With factor 1000 and "%.0lf
  // mm" the value 0.24 is shown as "240 mm".
  text.Format(info->strDisplayFormat, dValue * info->dFactor);
  SetItemText(nRow, nCol, text);
  RedrawCell(nRow, nCol);
  return previous;
}

// Keeps the full value in the cell's CDouble and shows a rounded text beside it, so that a later
// read returns the value without rounding.
CDouble COstrelGridCtrl::SetCellCDouble(int nRow, int nCol, const CDouble& value) {
  cellInfo* info = Info(nRow, nCol);
  if (!info || info->type != typeValue) return CDouble(0.0);
  // This is a copy, taken before the stored object is overwritten below.
  const CDouble previous = GetCellCDouble(nRow, nCol);
  // The object is created at the first write and reused afterwards; until then GetCellCDouble
  // falls back on the text.
  if (!info->pValue) info->pValue = new CDouble(0.0);
  *info->pValue = value;
  CString text;
  text.Format(info->strDisplayFormat, info->pValue->GetValue());
  SetItemText(nRow, nCol, text);
  // The underline marks values that are not plain, and it is cleared again when a plain value is
  // written.
  SetUnderline(nRow, nCol, !info->pValue->IsPlain());
  RedrawCell(nRow, nCol);
  return previous;
}

int COstrelGridCtrl::ExchangeCheck(int nRow, int nCol, int nState) {
  if (GetCellType(nRow, nCol) != typeCheck) return 0;
  CGridCellCheck* check = dynamic_cast<CGridCellCheck*>(GetCell(nRow, nCol));
  if (!check) return 0;
  const int previous = GetCheck(nRow, nCol);
  // Any nonzero state ticks the cell, so the returned previous state is 0 or 1 whatever number was
  // passed.
  check->SetCheck(nState != 0);
  RedrawCell(nRow, nCol);
  return previous;
}

int COstrelGridCtrl::SetRadio(int nRow, int nCol, int nState) {
  if (GetCellType(nRow, nCol) != typeRadio) return 0;
  COstrelGridCellRadio* radio = dynamic_cast<COstrelGridCellRadio*>(GetCell(nRow, nCol));
  if (!radio) return 0;
  const int previous = GetRadio(nRow, nCol);
  // The state goes to the radio cell as given, without the reduction that ExchangeCheck makes.
  radio->SetCheck(nState);
  RedrawCell(nRow, nCol);
  return previous;
}

// The text is not checked against the item list; with a text that is not listed, GetComboIndex
// returns -1 afterwards.
CString COstrelGridCtrl::SetComboText(int nRow, int nCol, LPCTSTR lpszText) {
  if (!IsCombo(GetCellType(nRow, nCol))) return CString();
  const CString previous = GetComboText(nRow, nCol);
  SetItemText(nRow, nCol, lpszText);
  RedrawCell(nRow, nCol);
  return previous;
}

// Selecting means writing the item's text into the cell. Valid positions run from 0 to the item
// count less 1, -1 empties the cell, and other numbers leave it as it is. The former index is
// returned in all three cases.
int COstrelGridCtrl::SetComboIndex(int nRow, int nCol, int nIndex) {
  if (!IsCombo(GetCellType(nRow, nCol))) return -1;
  const CGridCellCombo* combo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol));
  if (!combo) return -1;
  const int previous = GetComboIndex(nRow, nCol);
  const CStringArray& items = combo->GetOptions();
  if (nIndex >= 0 && nIndex < items.GetSize())
    SetItemText(nRow, nCol, items[nIndex]);
  else if (nIndex == -1)
    SetItemText(nRow, nCol, "");
  else
    return previous;
  RedrawCell(nRow, nCol);
  return previous;
}

// Only the list is replaced; this function does not adjust the cell's text, so the index found for
// it may differ afterwards.
void COstrelGridCtrl::SetComboItems(int nRow, int nCol, const CStringArray& list) {
  if (!IsCombo(GetCellType(nRow, nCol))) return;
  if (CGridCellCombo* combo = dynamic_cast<CGridCellCombo*>(GetCell(nRow, nCol))) combo->SetOptions(list);
}

CString COstrelGridCtrl::SetButtonText(int nRow, int nCol, LPCTSTR lpszText) {
  if (GetCellType(nRow, nCol) != typeButton) return CString();
  const CString previous = GetButtonText(nRow, nCol);
  SetItemText(nRow, nCol, lpszText);
  RedrawCell(nRow, nCol);
  return previous;
}

CString COstrelGridCtrl::SetRichText(int nRow, int nCol, LPCTSTR lpszText) {
  if (!IsValid(nRow, nCol)) return CString();
  // Unlike SetButtonText, which refuses a cell of another type, this turns the cell into a rich
  // cell first. The returned text is read after that change.
  SetCellType(nRow, nCol, typeRich);
  const CString previous = GetItemText(nRow, nCol);
  SetItemText(nRow, nCol, lpszText);
  RedrawCell(nRow, nCol);
  return previous;
}

// ---- Formats and fonts -------------------------------------------------------------------------------------

void COstrelGridCtrl::SetCellFormat(int nRow, int nCol, LPCTSTR lpszScanFormat, LPCTSTR lpszDisplayFormat,
                                    double dFactor) {
  cellInfo* info = Info(nRow, nCol);
  if (!info || (info->type != typeInt && info->type != typeDouble && info->type != typeValue)) return;
  info->strScanFormat = lpszScanFormat ? lpszScanFormat : "";
  info->strDisplayFormat = lpszDisplayFormat ? lpszDisplayFormat : "";
  info->dFactor = dFactor;
}

void COstrelGridCtrl::SetCenteredText(int nRow, int nCol, LPCTSTR lpszText) {
  if (!IsValid(nRow, nCol)) return;
  SetItemFormat(nRow, nCol, DT_CENTER | DT_VCENTER | DT_SINGLELINE);
  SetCellText(nRow, nCol, lpszText);
}

void COstrelGridCtrl::SetSymbolText(int nRow, int nCol, LPCTSTR lpszText, bool bSymbol) {
  // The font is set in both cases, so a cell that showed symbols returns to Verdana when bSymbol
  // is false.
  SetCellFont(nRow, nCol, bSymbol ? "Symbol" : "Verdana", false, false, -1, FW_NORMAL);
  SetCenteredText(nRow, nCol, lpszText);
}

// Differs from SetSymbolText in leaving the alignment alone and in returning the former text.
CString COstrelGridCtrl::ExchangeSymbolText(int nRow, int nCol, LPCTSTR lpszText, bool bSymbol) {
  SetCellFont(nRow, nCol, bSymbol ? "Symbol" : "Verdana", false, false, -1, FW_NORMAL);
  return SetCellText(nRow, nCol, lpszText);
}

// ---- Show operations -------------------------------------------------------------------------------------

int COstrelGridCtrl::ShowCellCheck(int nRow, int nCol, int nValue, bool bSkip) {
  // In the Show functions bSkip leaves a disabled cell untouched, whereas bBlank empties it. A
  // skipped cell returns 0 without being read, so callers cannot take that result for its state.
  if (bSkip && !IsCellEnabled(nRow, nCol)) return 0;
  return ExchangeCheck(nRow, nCol, nValue);
}

int COstrelGridCtrl::ShowCellCheckBool(int nRow, int nCol, bool bValue, bool bSkip) {
  return ShowCellCheck(nRow, nCol, bValue ? 1 : 0, bSkip);
}

int COstrelGridCtrl::ShowCellRadio(int nRow, int nCol, int nValue, bool bSkip) {
  if (bSkip && !IsCellEnabled(nRow, nCol)) return 0;
  return SetRadio(nRow, nCol, nValue);
}

int COstrelGridCtrl::ShowCellRadioBool(int nRow, int nCol, bool bValue, bool bSkip) {
  return ShowCellRadio(nRow, nCol, bValue ? 1 : 0, bSkip);
}

int COstrelGridCtrl::ShowCellComboIndex(int nRow, int nCol, int nIndex, bool bSkip) {
  // Skipping returns 0 here too, which is also a valid index; the no-selection result of
  // SetComboIndex is -1.
  if (bSkip && !IsCellEnabled(nRow, nCol)) return 0;
  return SetComboIndex(nRow, nCol, nIndex);
}

CString COstrelGridCtrl::ShowCellText(int nRow, int nCol, const CString& text, bool bBlank) {
  // Both branches return the text that the cell held before.
  if (bBlank && !IsCellEnabled(nRow, nCol)) return SetCellText(nRow, nCol, "");
  return SetCellText(nRow, nCol, text);
}

int COstrelGridCtrl::ShowCellInt(int nRow, int nCol, int nValue, bool bBlank) {
  if (bBlank && !IsCellEnabled(nRow, nCol)) {
    // The old number must be read before the cell is emptied, since an empty cell has none to
    // scan.
    const int previous = GetCellInt(nRow, nCol);
    // Emptying goes through SetCellText because SetCellInt would format a number and show at least
    // a digit.
    SetCellText(nRow, nCol, "");
    return previous;
  }
  return SetCellInt(nRow, nCol, nValue);
}

double COstrelGridCtrl::ShowCellDouble(int nRow, int nCol, double dValue, bool bBlank) {
  if (bBlank && !IsCellEnabled(nRow, nCol)) {
    const double previous = GetCellDouble(nRow, nCol);
    SetCellText(nRow, nCol, "");
    return previous;
  }
  return SetCellDouble(nRow, nCol, dValue);
}

CString COstrelGridCtrl::ShowCellComboText(int nRow, int nCol, const CString& text, bool bBlank) {
  if (bBlank && !IsCellEnabled(nRow, nCol)) {
    const CString previous = GetComboText(nRow, nCol);
    SetCellText(nRow, nCol, "");
    return previous;
  }
  // Without bBlank a disabled cell is written like an enabled one; the same holds for the other
  // functions with this flag.
  return SetComboText(nRow, nCol, text);
}

CDouble COstrelGridCtrl::ShowCellCDouble(int nRow, int nCol, const CDouble& value, bool bBlank) {
  if (bBlank && !IsCellEnabled(nRow, nCol)) {
    const CDouble previous = GetCellCDouble(nRow, nCol);
    SetCellText(nRow, nCol, "");
    return previous;
  }
  return SetCellCDouble(nRow, nCol, value);
}

// Stricter than ShowCellCDouble: a disabled cell does not receive the value even without bBlank,
// which only decides whether its text is emptied. The result is then 0, not the former value.
CDouble COstrelGridCtrl::SetCellCDoubleIfEnabled(int nRow, int nCol, const CDouble& value, bool bBlank) {
  if (!IsCellEnabled(nRow, nCol)) {
    if (bBlank) SetCellText(nRow, nCol, "");
    return CDouble(0.0);
  }
  return SetCellCDouble(nRow, nCol, value);
}
