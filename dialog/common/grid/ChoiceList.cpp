/*
 * Keeps the items of a choice list in four parallel arrays and translates between display index,
 * id, value and text by searching from the front. Look-ups by id, text or value give a display
 * index, and the reverse direction first turns that index into an array position. The control
 * functions send the texts in storage order and later translate the selected index back, so index
 * and position have to agree there. They do unless AddItemFull was given other indices. Child
 * lists sit in separate arrays addressed by display index, which grow only when a child is set.
 */
#include "ChoiceList.h"

#include "CDouble.h"
#include "COstrelGridCtrl.h"
#include "DumpContext.h"
#include "toolbox_numeric.h"

#include <afxwin.h>

// ---- Building ------------------------------------------------------------------------------------

ChoiceList::ChoiceList() : m_nCurrent(-1), m_nReserved1(0), m_nReserved2(0), m_pLink(nullptr) {}

ChoiceList::ChoiceList(const ChoiceList& other) : ChoiceList() { CopyFrom(other); }

ChoiceList& ChoiceList::operator=(const ChoiceList& other)
{
  if (this != &other)
    CopyFrom(other);
  return *this;
}

ChoiceList::~ChoiceList() = default;

// Serves both the copy constructor and the assignment, so a new member has to be added here as
// well. Child lists are copied with all their contents, but child pointers and m_pLink still point
// to the same lists as in the source, which must outlive both copies.
void ChoiceList::CopyFrom(const ChoiceList& other)
{
  m_arIndices = other.m_arIndices;
  m_arIds = other.m_arIds;
  m_arValues = other.m_arValues;
  m_arTexts = other.m_arTexts;
  m_arChildPointers = other.m_arChildPointers;
  m_arChildLists = other.m_arChildLists;
  m_nCurrent = other.m_nCurrent;
  m_nReserved1 = other.m_nReserved1;
  m_nReserved2 = other.m_nReserved2;
  m_pLink = other.m_pLink;
}

// The child arrays are emptied with the items; otherwise a refilled list would find the old
// children under the same display indices.
void ChoiceList::ClearItems()
{
  m_arIndices.clear();
  m_arIds.clear();
  m_arValues.clear();
  m_arTexts.clear();
  m_arChildPointers.clear();
  m_arChildLists.clear();
}

// The only place that appends, one slot to each of the four arrays, which keeps their lengths
// equal. Duplicates are accepted, and the look-ups then answer with the first one.
void ChoiceList::AddItemFull(int nIndex, int nId, double dValue, const CString& strText)
{
  m_arIndices.push_back(nIndex);
  m_arIds.push_back(nId);
  m_arValues.push_back(dValue);
  m_arTexts.push_back(strText);
}

void ChoiceList::AddItem(int nId, const CString& strText)
{
  // The count before appending is the position of the new item. It takes no account of indices
  // given to AddItemFull: after a first item with index 5, the next one gets 1, not 6.
  const int n = GetCount();
  AddItemFull(n, nId, n, strText);
}

void ChoiceList::AddItemWithValue(int nId, double dValue, const CString& strText)
{
  AddItemFull(GetCount(), nId, dValue, strText);
}

// The id is the position here: 2.5 added as second item gives index 1, id 1 and value 2.5.
void ChoiceList::AddValueItem(double dValue, const CString& strText)
{
  const int n = GetCount();
  AddItemFull(n, n, dValue, strText);
}

void ChoiceList::AddTextItem(const CString& strText)
{
  const int n = GetCount();
  AddItemFull(n, n, n, strText);
}

void ChoiceList::AppendItems(const CStringArray& texts)
{
  for (INT_PTR i = 0; i < texts.GetSize(); ++i)
    AddTextItem(texts[i]);
}

void ChoiceList::AppendTexts(const std::vector<CString>& texts)
{
  for (const CString& t : texts)
    AddTextItem(t);
}

void ChoiceList::RemoveItem(int nId)
{
  const int position = IndexOfId(nId, 0);
  // In an empty list the default of 0 is no position either, so erase is not reached.
  if (!HoldsPosition(position))
    return;
  m_arIndices.erase(m_arIndices.begin() + position);
  m_arIds.erase(m_arIds.begin() + position);
  m_arValues.erase(m_arValues.begin() + position);
  m_arTexts.erase(m_arTexts.begin() + position);
  // Closes the gap so that index and position agree again: ids 10, 20, 30 without 10 leave 20 and
  // 30 with indices 0 and 1. Indices chosen through AddItemFull are replaced too.
  for (std::size_t i = 0; i < m_arIndices.size(); ++i)
    m_arIndices[i] = static_cast<int>(i);
}

void ChoiceList::SetChildList(int nId, const ChoiceList& list)
{
  const int at = IndexOfId(nId, 0);
  if (at < 0)
    return;
  // Grows just far enough, filling the slots before it with empty lists: the first child set at
  // index 2 makes three slots.
  if (static_cast<int>(m_arChildLists.size()) <= at)
    m_arChildLists.resize(static_cast<std::size_t>(at) + 1);
  // Stores a copy, so later changes to the caller's list don't arrive here.
  m_arChildLists[at] = list;
}

void ChoiceList::SetChildPointer(int nId, ChoiceList* pList)
{
  const int at = IndexOfId(nId, 0);
  if (at < 0)
    return;
  // Slots filled in on the way are null, which GetChildPointer treats as no child.
  if (static_cast<int>(m_arChildPointers.size()) <= at)
    m_arChildPointers.resize(static_cast<std::size_t>(at) + 1, nullptr);
  m_arChildPointers[at] = pList;
}

// ---- Look-ups -----------------------------------------------------------------------------------------

// A position of the item arrays. Not IsWithinInt: its bounds swap, so -1 would lie within 0 .. -1
// of an empty list.
bool ChoiceList::HoldsPosition(int nPosition) const { return nPosition >= 0 && nPosition < GetCount(); }

// Index and position differ when AddItemFull set the index: an item added first with index 5 is
// found at position 0. No match gives -1, which HoldsPosition rejects.
int ChoiceList::PositionOfIndex(int nIndex) const
{
  for (std::size_t i = 0; i < m_arIndices.size(); ++i)
    if (m_arIndices[i] == nIndex)
      return static_cast<int>(i);
  return -1;
}

// Answers with the display index stored for the match, not with its place in the array.
int ChoiceList::IndexOfId(int nId, int nDefault) const
{
  for (std::size_t i = 0; i < m_arIds.size(); ++i)
    if (m_arIds[i] == nId)
      return m_arIndices[i];
  return nDefault;
}

int ChoiceList::IndexOfText(const CString& strText, int nDefault) const
{
  for (std::size_t i = 0; i < m_arTexts.size(); ++i)
    if (m_arTexts[i] == strText)
      return m_arIndices[i];
  return nDefault;
}

// Compares doubles exactly, so a number must come from the same source as the stored one: 0.1 +
// 0.2 does not find 0.3.
int ChoiceList::IndexOfValue(double dValue, int nDefault) const
{
  for (std::size_t i = 0; i < m_arValues.size(); ++i)
    if (m_arValues[i] == dValue)
      return m_arIndices[i];
  return nDefault;
}

int ChoiceList::IdAtIndex(int nIndex, int nDefault) const
{
  DumpContext dc; // silent: the dump goes nowhere
  DumpINTVector(m_arIds, dc);
  if (m_arIds.empty())
    return nDefault;
  const int position = PositionOfIndex(nIndex);
  return HoldsPosition(position) ? m_arIds[position] : nDefault;
}

CString ChoiceList::TextAtIndex(int nIndex, const CString& strDefault) const
{
  const int position = PositionOfIndex(nIndex);
  return HoldsPosition(position) ? m_arTexts[position] : strDefault;
}

double ChoiceList::ValueAtIndex(int nIndex, double dDefault) const
{
  const int position = PositionOfIndex(nIndex);
  return HoldsPosition(position) ? m_arValues[position] : dDefault;
}

// Goes by way of the display index: an unknown text becomes -1, and IdAtIndex then gives the
// default unless an item carries the index -1.
int ChoiceList::IdOfText(const CString& strText, int nDefault) const
{
  return IdAtIndex(IndexOfText(strText, -1), nDefault);
}

// The order is that of the array, not of the display indices, and the old contents of the caller's
// array are dropped.
void ChoiceList::GetTexts(CStringArray& texts) const
{
  texts.RemoveAll();
  for (const CString& t : m_arTexts)
    texts.Add(t);
}

// Returns a copy. An item without a child and one with an empty child list look the same to the
// caller.
ChoiceList ChoiceList::GetChildList(int nId) const
{
  const int at = IndexOfId(nId, 0);
  if (at >= 0 && at < static_cast<int>(m_arChildLists.size()))
    return m_arChildLists[at];
  return ChoiceList();
}

ChoiceList* ChoiceList::GetChildPointer(int nId) const
{
  const int at = IndexOfId(nId, 0);
  if (at >= 0 && at < static_cast<int>(m_arChildPointers.size()) && m_arChildPointers[at])
    return m_arChildPointers[at];
  // No child: an empty list (the same one each time, emptied at each such call).
  static ChoiceList empty;
  empty = ChoiceList();
  return &empty;
}

// ---- Grid cells ------------------------------------------------------------------------------------------

void ChoiceList::FillGridCombo(COstrelGridCtrl* pGrid, int nRow, int nCol, int nIndex) const
{
  if (!pGrid)
    return;
  CStringArray texts;
  GetTexts(texts);
  pGrid->SetComboItems(nRow, nCol, texts);
  // A negative index means that only the choices are set and no selection is made.
  if (nIndex >= 0)
    pGrid->SetComboIndex(nRow, nCol, nIndex);
}

void ChoiceList::FillGridComboByText(COstrelGridCtrl* pGrid, int nRow, int nCol, const CString& strText) const
{
  if (!pGrid)
    return;
  CStringArray texts;
  GetTexts(texts);
  pGrid->SetComboItems(nRow, nCol, texts);
  // An empty text selects nothing. A text not in the list passes -1 on to the grid, whereas
  // ShowTextInGridCell falls back to index 0.
  if (!strText.IsEmpty())
    pGrid->SetComboIndex(nRow, nCol, IndexOfText(strText, -1));
}

// The enabled state decides what the cell shows: an item of the list, or the other text in its
// place. An id not in the list falls back to index 0.
void ChoiceList::ShowInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, int nId, const CString& strOtherText) const
{
  if (!pGrid)
    return;
  if (pGrid->IsCellEnabled(nRow, nCol))
    pGrid->SetComboIndex(nRow, nCol, IndexOfId(nId, 0));
  else
    pGrid->SetCellText(nRow, nCol, strOtherText);
}

void ChoiceList::ShowTextInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, const CString& strText,
                                    const CString& strOtherText) const
{
  if (!pGrid)
    return;
  if (pGrid->IsCellEnabled(nRow, nCol))
    pGrid->SetComboIndex(nRow, nCol, IndexOfText(strText, 0));
  else
    pGrid->SetCellText(nRow, nCol, strOtherText);
}

void ChoiceList::ShowValueInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, double dValue,
                                     const CString& strOtherText) const
{
  if (!pGrid)
    return;
  if (pGrid->IsCellEnabled(nRow, nCol))
    pGrid->SetComboIndex(nRow, nCol, IndexOfValue(dValue, 0));
  else
    pGrid->SetCellText(nRow, nCol, strOtherText);
}

// True only when nId took a new value, so a caller can use the result to mark its data as changed.
// A disabled cell or one without a selection leaves nId alone.
bool ChoiceList::PickFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, int& nId) const
{
  if (!pGrid || nRow < 0 || !pGrid->IsCellEnabled(nRow, nCol))
    return false;
  const int id = IdAtIndex(pGrid->GetComboIndex(nRow, nCol), -1);
  // -1 stands for no selection here, so an item whose own id is -1 cannot be picked.
  if (id == -1)
    return false;
  const bool changed = id != nId;
  nId = id;
  return changed;
}

bool ChoiceList::PickValueFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, double& dValue) const
{
  if (!pGrid || nRow < 0 || !pGrid->IsCellEnabled(nRow, nCol))
    return false;
  // Without a matching index the value becomes -1 and is stored, unlike in PickFromGridCell, which
  // keeps the old id.
  const double value = ValueAtIndex(pGrid->GetComboIndex(nRow, nCol), -1);
  const bool changed = value != dValue;
  dValue = value;
  return changed;
}

bool ChoiceList::PickCDoubleFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, CDouble& value) const
{
  if (!pGrid || nRow < 0 || !pGrid->IsCellEnabled(nRow, nCol))
    return false;
  const double picked = ValueAtIndex(pGrid->GetComboIndex(nRow, nCol), -1);
  const bool changed = picked != value.GetValue();
  // Set even when the number is the same; only the result tells whether it changed.
  value.SetValue(picked);
  return changed;
}

bool ChoiceList::PickTextFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, CString& strText) const
{
  if (!pGrid || nRow < 0 || !pGrid->IsCellEnabled(nRow, nCol))
    return false;
  // Without a matching index the text is empty, and that replaces the caller's text.
  const CString text = TextAtIndex(pGrid->GetComboIndex(nRow, nCol), CString());
  const bool changed = text != strText;
  strText = text;
  return changed;
}

void ChoiceList::FillComboBox(CWnd* pComboBox, int nIndex) const
{
  // The messages need a window, and a control object not yet created has a null handle.
  if (!pComboBox || !pComboBox->m_hWnd)
    return;
  // Emptying first keeps a second filling from appending to the old texts. It also drops the
  // selection, so a negative index leaves the box with none.
  pComboBox->SendMessage(CB_RESETCONTENT);
  // CB_ADDSTRING appends in this order only if the box does not sort; with CBS_SORT its positions
  // would no longer match the indices.
  for (const CString& t : m_arTexts)
    pComboBox->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(t)));
  if (nIndex >= 0)
    pComboBox->SendMessage(CB_SETCURSEL, static_cast<WPARAM>(nIndex));
}

void ChoiceList::DebugListing(CStringArray& lines) const
{
  lines.RemoveAll();
  for (std::size_t i = 0; i < m_arIds.size(); ++i)
  {
    const bool pointer = i < m_arChildPointers.size() && m_arChildPointers[i];
    // Tells whether a slot exists, not whether it has items: a child list set at index 2 gives
    // "yes" for the indices 0 to 2.
    const bool list = i < m_arChildLists.size();
    CString line;
    line.Format("%d %d %.2f %s %s %s", m_arIndices[i], m_arIds[i], m_arValues[i], static_cast<LPCTSTR>(m_arTexts[i]),
                pointer ? "yes" : "no", list ? "yes" : "no");
    lines.Add(line);
  }
}

// The fallback looks at the selection the cell ends up with, not at nIndex: if the grid keeps a
// selected 2 when given 7, the 2 stays.
void SelectGridComboItem(COstrelGridCtrl* pGrid, int nRow, int nCol, int nIndex, const CString& strOtherText)
{
  if (!pGrid)
    return;
  if (!pGrid->IsCellEnabled(nRow, nCol))
  {
    pGrid->SetCellText(nRow, nCol, strOtherText);
    return;
  }
  pGrid->SetComboIndex(nRow, nCol, nIndex);
  // An index the list does not hold selects the first item.
  if (pGrid->GetComboIndex(nRow, nCol) == -1)
    pGrid->SetComboIndex(nRow, nCol, 0);
}

// Does not ask whether the cell is enabled, and stores -1 like any other index when nothing is
// selected.
bool PickGridComboIndex(COstrelGridCtrl* pGrid, int nRow, int nCol, int& nIndex)
{
  if (!pGrid)
    return false;
  const int index = pGrid->GetComboIndex(nRow, nCol);
  const bool changed = index != nIndex;
  nIndex = index;
  return changed;
}
