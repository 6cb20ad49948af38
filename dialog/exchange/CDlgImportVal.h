// CDlgImportVal: the value-import dialog for several values at once; the chosen values are listed
// in a grid where their variable names can be edited, and OK merges them into the position's
// variable definitions.
#pragma once

#include "CDlgImportValBase.h"
#include "CImportValGrid.h"

class CBaseData;

class CDlgImportVal : public CDlgImportValBase
{
public:
  enum
  {
    IDD = 522,
    IDC_GRID = 11079,
    IDC_ADD = 11080,
    IDC_REMOVE = 11081,
    IDC_REMOVE_ALL = 11082
  };

  explicit CDlgImportVal(CWnd* pParent = nullptr);

  // 1: the grid into the chosen list; 0: the chosen list into the grid. Then the controls.
  virtual void ExchangeData(int bSave);
  void OnPositionChanged() override;
  // A folder adds or removes every value below it; a value item is marked bold while chosen.
  void AddTreeItem(HTREEITEM hItem);
  void RemoveTreeItem(HTREEITEM hItem);
  // Appends the position's imported entries that have an address to the chosen list.
  void TakeOverEntries();

  CBaseData* m_pPosition = nullptr;  // set by the caller
  CImportValGrid m_Grid;
  CArray<ImpVal, const ImpVal&> m_arrChosen;
  CButton m_btnAdd, m_btnRemove, m_btnRemoveAll;

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnExportsShown() override;
  afx_msg void OnAdd();
  afx_msg void OnRemove();
  afx_msg void OnRemoveAll();
  afx_msg void OnHelp();
  afx_msg void OnTreeDblClk(NMHDR* pHdr, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

private:
  bool IsBold(HTREEITEM hItem) const;
  void MergeIntoPosition();
};
