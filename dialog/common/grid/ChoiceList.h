// ChoiceList: the model behind a fixed list of choices (a combo box, a grid combo cell): per item a
// display index, the id kept in the data, a number and the text shown, with look-ups between them
// and the filling of and picking from the controls.
#pragma once

#include <afx.h>
#include <afxcoll.h>

#include <vector>

class COstrelGridCtrl;
class CDouble;
class CWnd;

class ChoiceList
{
public:
  // building
  ChoiceList();
  ChoiceList(const ChoiceList& other);
  ChoiceList& operator=(const ChoiceList& other);
  ~ChoiceList();

  // Empties the items and the child lists; the scalar fields stay.
  void ClearItems();
  void AddItem(int nId, const CString& strText);
  void AddItemFull(int nIndex, int nId, double dValue, const CString& strText);
  void AddItemWithValue(int nId, double dValue, const CString& strText);
  void AddValueItem(double dValue, const CString& strText);
  void AddTextItem(const CString& strText);
  void AppendItems(const CStringArray& texts);
  void AppendTexts(const std::vector<CString>& texts);
  // Removes the item at the position equal to the display index of the id (0 when the id is
  // absent) and numbers the display indices again from 0; the child lists stay as they are.
  void RemoveItem(int nId);
  void SetChildList(int nId, const ChoiceList& list);
  void SetChildPointer(int nId, ChoiceList* pList);

  // look-ups (the first match from the front)
  int PositionOfIndex(int nIndex) const;
  int IndexOfId(int nId, int nDefault) const;
  int IndexOfText(const CString& strText, int nDefault) const;
  int IndexOfValue(double dValue, int nDefault) const;
  int IdAtIndex(int nIndex, int nDefault) const;
  CString TextAtIndex(int nIndex, const CString& strDefault) const;
  double ValueAtIndex(int nIndex, double dDefault) const;
  int IdOfText(const CString& strText, int nDefault) const;
  void GetTexts(CStringArray& texts) const;
  std::vector<int> GetIndices() const { return m_arIndices; }
  std::vector<int> GetIds() const { return m_arIds; }
  std::vector<double> GetValues() const { return m_arValues; }
  std::vector<CString> GetTextVector() const { return m_arTexts; }
  ChoiceList GetChildList(int nId) const;
  ChoiceList* GetChildPointer(int nId) const;
  int GetCount() const { return static_cast<int>(m_arIds.size()); }

  // grid cells (row and column given)
  void FillGridCombo(COstrelGridCtrl* pGrid, int nRow, int nCol, int nIndex) const;
  void FillGridComboByText(COstrelGridCtrl* pGrid, int nRow, int nCol, const CString& strText) const;
  void ShowInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, int nId, const CString& strOtherText) const;
  void ShowTextInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, const CString& strText,
                          const CString& strOtherText) const;
  void ShowValueInGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, double dValue,
                           const CString& strOtherText) const;
  bool PickFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, int& nId) const;
  bool PickValueFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, double& dValue) const;
  bool PickCDoubleFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, CDouble& value) const;
  bool PickTextFromGridCell(COstrelGridCtrl* pGrid, int nRow, int nCol, CString& strText) const;
  // combo boxes
  void FillComboBox(CWnd* pComboBox, int nIndex) const;

  // A listing of the items (index, id, value, text, child pointer and child list), built
  // without being written anywhere.
  void DebugListing(CStringArray& lines) const;

private:
  void CopyFrom(const ChoiceList& other);
  bool HoldsPosition(int nPosition) const;

  std::vector<int> m_arIndices;
  std::vector<int> m_arIds;
  std::vector<double> m_arValues;
  std::vector<CString> m_arTexts;
  std::vector<ChoiceList*> m_arChildPointers; // per display index; not owned
  std::vector<ChoiceList> m_arChildLists;     // per display index; owned
  int m_nCurrent;
  int m_nReserved1;
  int m_nReserved2;
  ChoiceList* m_pLink;
};

// Selects an index in a grid combo cell (0 when the index is not there); a disabled cell shows the
// other text instead.
void SelectGridComboItem(COstrelGridCtrl* pGrid, int nRow, int nCol, int nIndex, const CString& strOtherText);
// Stores the index selected in a grid combo cell; true when it changed.
bool PickGridComboIndex(COstrelGridCtrl* pGrid, int nRow, int nCol, int& nIndex);
