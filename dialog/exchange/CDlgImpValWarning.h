// CDlgImpValWarning: the tree of taken-over values whose source could not be read; the user may
// remove single take-overs (context menu) or all of them.
#pragma once

#include <afxcmn.h>

class CDlgImpValWarning : public CDialog
{
public:
  enum
  {
    IDD = 562,
    IDC_TREE = 11159,
    IDC_REMOVE_ALL = 11160
  };

  CDlgImpValWarning();

  // Filled before the modal run, read afterwards: a removed take-over has an empty text. A text
  // is "<source address> [<unit>] = <value>"; a tree item's data is its index + 1.
  CStringArray m_arrTexts;
  CTreeCtrl m_Tree;

  // Builds the tree from the texts, everything expanded, the first top-level item selected.
  void FillTree();

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnContextMenu(CWnd* pWnd, CPoint point);
  afx_msg void OnRemoveAll();
  afx_msg void OnTreeRClick(NMHDR* pHdr, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};
