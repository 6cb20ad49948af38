// CSimpleGrid: a two-column (or two-row) property list on COstrelGridCtrl: each entry is a caption
// and a value cell bound to a variable of the owner, and one call exchanges all values.
#pragma once

#include "COstrelGridCtrl.h"

#include <vector>

class CDouble;
class ChoiceList;

class CSimpleGrid : public COstrelGridCtrl {
  DECLARE_DYNCREATE(CSimpleGrid)
 public:
  CSimpleGrid() = default;
  ~CSimpleGrid() override;

  // Adders append an entry and return its index.
  int AddHeading(LPCTSTR lpszCaption);
  int AddText(LPCTSTR lpszCaption, CString* pText);
  int AddInt(LPCTSTR lpszCaption, int* pValue);
  int AddCheck(LPCTSTR lpszCaption, int* pValue);
  int AddButton(LPCTSTR lpszCaption, CString* pText);
  int AddDouble(LPCTSTR lpszCaption, double* pValue, LPCTSTR lpszDisplayFormat, double dFactor);
  int AddValue(LPCTSTR lpszCaption, CDouble* pValue, LPCTSTR lpszDisplayFormat);
  int AddCombo(LPCTSTR lpszCaption, CString* pText, const ChoiceList& choices);
  int AddEditCombo(LPCTSTR lpszCaption, int* pIndex, const ChoiceList& choices);

  // Replace caption and variable (and format) of an entry; an index beyond the last changes nothing.
  void SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable);
  void SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable, LPCTSTR lpszDisplayFormat);
  // A combo entry with a new list of choices (the entry keeps a copy).
  void SetEntry(int nIndex, LPCTSTR lpszCaption, void* pVariable, const ChoiceList& choices);
  void ClearEntries();
  int GetEntryCount() const { return static_cast<int>(m_arCaptions.size()); }
  void GetEntryCells(int nIndex, int& nCaptionRow, int& nCaptionCol, int& nValueRow, int& nValueCol) const;

  void BuildGrid() override;
  // Moves every value between the cells and the variables (save: cells to variables); TRUE.
  virtual BOOL ExchangeData(BOOL bSave);

  // 0: one entry per row (captions in column 0); 1: one entry per column (captions in row 0).
  int m_nLayout = 0;
  // When not empty, the caption of column 0.
  CString m_strTitle;

 protected:
  int Add(LPCTSTR lpszCaption, int nType, void* pVariable, LPCTSTR lpszFormat, double dFactor, const ChoiceList* pChoices);

  std::vector<CString> m_arCaptions;
  std::vector<int> m_arTypes;
  std::vector<void*> m_arVariables; // the owner's, not owned
  std::vector<CString> m_arFormats;
  std::vector<double> m_arFactors;
  std::vector<ChoiceList*> m_arChoices; // owned copies
};
