// CCommonResultsDlg: the results page of a module's main dialog: the result tables of the last
// calculation as a tree, the rows of the selected table in a list, the result-document button.
#pragma once

#include "CDlgBase.h"
#include "CPlauCtrlV2.h"

#include <afxwin.h>

#include <vector>

class CBaseData;

// One result table of a calculation, placed in the tree by its backslash path.
struct ResultTable
{
  int nId = 0;  // unique within the list
  CString strName;
  CString strTipFile;
  int nIconId = 0;  // module-register icon id
  BYTE bVisible = 0;
  std::vector<std::vector<CString>> rows;  // every row has at least the cells of the first
};

// What the data model fills after a calculation: a message text and the tables in order.
struct ResultTableList
{
  CString strMessage;
  std::vector<ResultTable> tables;
};

// The tree of the page (headless): the items of the paths with their display state.
class CResultsTree : public CPlauTreeCtrl
{
public:
  struct State
  {
    bool bBold = false;
    bool bExpanded = false;
    bool bVisible = false;
  };
  void DeleteAllItems()
  {
    CPlauTreeCtrl::DeleteAllItems();
    m_states.clear();
  }
  State& GetState(int i)
  {
    if (static_cast<int>(m_states.size()) < GetCount())
      m_states.resize(GetCount());
    return m_states.at(i);
  }
  COLORREF m_crBackground = RGB(255, 255, 255);

private:
  std::vector<State> m_states;
};

// The list of the page (headless): columns and rows of cell texts, an image on the first cell.
struct CResultsList
{
  struct Column
  {
    CString strHeader;
    int nWidth;
  };
  struct Row
  {
    std::vector<CString> cells;
    int nImage = -1;
  };
  std::vector<Column> columns;
  std::vector<Row> rows;
  const std::vector<int>* pSmallImages = nullptr;
};

class CCommonResultsDlg : public CDlgBase
{
public:
  enum
  {
    IDD = 6552,
    IDC_TREE = 53034,
    IDC_LIST = 22058,
    IDC_NAME = 11082,
    IDC_MESSAGE = 11126,
    IDC_RESULTDOC = 53346,
    IDC_CONNECTIONS = 11127,
    ROW_ICON = 519
  };

  explicit CCommonResultsDlg(CWnd* pParent = nullptr);
  ~CCommonResultsDlg() override;

  // ---- Links (not owned)
  void SetData(CBaseData* pData) override { m_pData = pData; }
  void SetResultTables(ResultTableList* pList) { m_pResultTables = pList; }
  void SetResultControl(CWnd* pControl) { m_pResultControl = pControl; }
  CWnd* GetResultControl() const { return m_pResultControl; }

  // ---- Contents
  void FillTree(int bExpand);
  // The selected tree item's table into the list; what the tree's selection change runs.
  void FillList();
  // The user picks a tree item.
  void SelectTreeItem(int nItem);
  // "Keine Rechenergebnisse" in the tree, the list emptied, and the data model's no-results text
  // on the preview's results control when one is linked.
  void ShowNoResults();
  // Tree, list, name and message emptied: the page shows nothing of a calculation.
  void ClearResults();
  void SetConnectionFiles(int bShow, const std::vector<CString>& files);
  void SetRefreshPreview(int bRefresh) { m_bRefreshPreview = static_cast<BYTE>(bRefresh ? 1 : 0); }
  BYTE GetRefreshPreview() const { return m_bRefreshPreview; }
  const std::vector<CString>& GetConnectionFiles() const { return m_arrConnectionFiles; }
  // "Ergebnisdokument erzeugen": the report of the position, the tree's selection kept.
  void OnResultDocument();

  CResultsTree m_Tree;
  CResultsList m_List;
  CString m_strName;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  void OnConnections();
  void RedrawPreview();
  DECLARE_MESSAGE_MAP()

  CBaseData* m_pData = nullptr;
  ResultTableList* m_pResultTables = nullptr;
  CWnd* m_pResultControl = nullptr;
  BYTE m_bRefreshPreview = 0;
  std::vector<CString> m_arrConnectionFiles;
};

// A message text as the page shows it: carriage returns dropped, line feeds and "{\par \pard}"
// made CR LF.
CString NormaliseResultMessage(const CString& strMessage);
