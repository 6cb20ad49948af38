// CPelagonMatDlg: the material and profile import of the editor: a tree of the material
// database's materials and the profile catalogue's profiles and, for the chosen entry, its values,
// of which the checked ones are inserted as a table of formulas.
#pragma once

#include <afxcmn.h>
#include <afxwin.h>

#include "CPelagonMatGrid.h"

#include <vector>

class CPelagonSubData;

class CPelagonMatDlg : public CDialog
{
public:
  enum
  {
    IDD = 11512,
    IDC_TREE = 11561,
    IDC_GRID = 11562,
    IDC_HINT = 1000,
    IDC_TITLE = 1001,
  };

  // pData: the editor data whose material-import settings are used (lastPath, lastObj, the
  // checks per path); not owned.
  CPelagonMatDlg(CPelagonSubData* pData, CWnd* pParent = nullptr);
  ~CPelagonMatDlg() override;

  // 0: the grid shows the items; 1: the checks go into the items and, when lastPath and lastObj
  // are set, into the data's flags of lastPath (bit j for item j below 32).
  void Exchange(int bSave);
  // Shows the entry of a tree item (its path text); an item without text clears lastPath/lastObj.
  void ShowItem(HTREEITEM hItem);
  // The items of a profile's value table: each value with 1 decimal for "mm", else 2, active
  // from bit i of the flags for the first 32.
  static void MakeProfileItems(const CStringArray& arrLabels, const CStringArray& arrSymbols,
                               const CArray<double, double>& arrValues, const CStringArray& arrUnits, int nFlags,
                               CPelagonMatGrid::CImportItemArray& arrItems);
  // The items of the entry shown and its title; the editor inserts the active ones.
  const CPelagonMatGrid::CImportItemArray& GetItems() const { return m_Grid.m_arrItems; }

  CTreeCtrl m_Tree;
  CPelagonMatGrid m_Grid;
  CString m_strTitle;
  CPelagonSubData* m_pData;
  HTREEITEM m_hSelected = nullptr;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnSelChanged(NMHDR* pHdr, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()

  void FillTree();
  void AddTreeEntry(const CString& strShownPath, const CString& strPath);
  void FreeItemTexts();
  void ShowMaterial(const CString& strCategory, const CString& strSubcategory, const CString& strNorm,
                    const CString& strObject);
  void ShowProfile(const CString& strSeries, const CString& strProfile);
  int StoredFlags() const;  // of lastPath, 0 when none are stored

  std::vector<CString> m_arrTexts;  // the untranslated paths of the tree items, by their data - 1
};
