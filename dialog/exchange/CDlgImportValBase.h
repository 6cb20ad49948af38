// CDlgImportValBase: what both value-import dialogs share: the list of the project's positions
// and the tree of the values the selected one exports.
#pragma once

#include "ImpVal.h"

#include <afxcmn.h>
#include <afxtempl.h>

class CDlgImportValBase : public CDialog
{
public:
  enum
  {
    IDC_POSITIONS = 11076,
    IDC_TREE = 11077,
    IDC_HELPBUTTON = 9
  };

  CDlgImportValBase(UINT nIDTemplate, CWnd* pParent);

  // The position files of the current folder that the module register knows, sorted by name.
  virtual void FillPositionList();
  // The exports of "<position>.vkx" as a tree; a value item's data is its index + 1.
  virtual void ShowPositionExports(const CString& strFile);
  // Selects and focuses the list item of the name and shows its exports.
  void SelectPosition(const CString& strName);
  // The record of a value item of the tree; null for a folder or a message.
  const ImpVal* GetTreeValue(HTREEITEM hItem) const;
  // The item of the only selected position, -1 unless exactly one is selected.
  int GetSelectedPosition() const;

  CListCtrl m_List;
  CTreeCtrl m_Tree;
  CImageList m_ImageList;
  CMap<CString, LPCTSTR, int, int> m_mapPositions;              // position name -> list index
  CMap<CString, LPCTSTR, HTREEITEM, HTREEITEM> m_mapTreeItems;  // source address -> tree item
  CString m_strShownFile;
  CArray<ImpVal, const ImpVal&> m_arrTreeValues;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  // Columns, widths, the module images and full-row selection.
  void SetupPositionList();
  // Whether the position is inserted selected.
  virtual bool IsPreselected(const CString& strName) const;
  // After the tree of a position was built.
  virtual void OnExportsShown() {}
  // A position was chosen in the list.
  virtual void OnPositionChanged() = 0;
  afx_msg void OnPositionItemChanged(NMHDR* pHdr, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};

// The translated texts of the value-import dialogs, by dialog context.
CString TranslateImportText(LPCTSTR pszContext, LPCTSTR pszText);
