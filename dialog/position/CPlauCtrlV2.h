// CPlauCtrlV2: the collector of plausibility messages, each pointing at the input to correct,
// with its message dialog; and the classic dialog that only lists texts.
#pragma once

#include <afx.h>
#include <afxwin.h>

#include <vector>

class CMainDlgBase;
class COstrelTabCtrl;
class COstrelGridCtrl;

// The message tree of the plausibility dialogs: items with a parent, a text, item data and an
// image, one of them selected.
class CPlauTreeCtrl
{
public:
  struct Item
  {
    int parent;  // -1 for a top item
    CString text;
    DWORD_PTR data = 0;
    int image = 0;
  };
  void DeleteAllItems() { m_items.clear(); m_nSel = -1; m_nVisible = -1; }
  int InsertItem(const CString& text, int parent);
  int FindChild(int parent, const CString& text) const;
  int GetCount() const { return static_cast<int>(m_items.size()); }
  Item& GetItem(int i) { return m_items[i]; }
  const Item& GetItem(int i) const { return m_items[i]; }
  int GetSelectedItem() const { return m_nSel; }
  void SelectItem(int i) { m_nSel = (i >= 0 && i < GetCount()) ? i : -1; }
  void EnsureVisible(int i) { m_nVisible = i; }
  int GetVisibleItem() const { return m_nVisible; }
  // The full backslash path of an item.
  CString GetPath(int i) const;

private:
  std::vector<Item> m_items;
  int m_nSel = -1;
  int m_nVisible = -1;
};

// Finds the item of a backslash path, creating the missing ones; 1 on success, 0 for no tree
// or an empty text.
int InsertTreeItemByPath(int& nItem, LPCTSTR pszPath, CPlauTreeCtrl* pTree, int nInsertAfter, int nFlag);

class CPlauCtrlV2
{
public:
  enum
  {
    KindError = 0x2000,
    KindWarning = 0x3000
  };

  struct CPlauMessage
  {
    int bWarning = 0;
    int nKind = KindError;
    CString strText;
    int nPageId = -1;
    COstrelGridCtrl* pGrid = nullptr;
    int nRow = -1, nCol = -1;
    CWnd* pControl = nullptr;
    BYTE bClick = 0;
    bool HasTarget() const { return nPageId >= 0 || pGrid || nRow >= 0 || nCol >= 0; }
  };

  // The message dialog (template 518): results 1 jump to the input, 2 cancelled, 3 calculate.
  class CPlauDlg : public CDialog
  {
  public:
    enum
    {
      IDD = 518,
      IDC_TREE = 10098,
      IDC_GOTO = 11116,
      IDC_ERRORS = 11117,
      IDC_WARNINGS = 11118,
      IDC_ERRORS_LABEL = 11119,
      IDC_WARNINGS_LABEL = 11120,
      IDC_MESSAGES_LABEL = 11137,
      IDC_CALCULATE = 3
    };
    explicit CPlauDlg(CWnd* pParent = nullptr);
    void SetMessages(CPlauCtrlV2* pCollector) { m_pCollector = pCollector; }
    CPlauMessage GetSelectedMessage() const { return m_Selected; }
    // The user picks a tree item (what a click in the tree does).
    void SelectTreeItem(int nItem);
    void ActivateTreeItem(int nItem);  // a double click

    CPlauTreeCtrl m_Tree;

  protected:
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;
    void OnGoto();
    void OnCalculate();
    void UpdateGotoButton();
    DECLARE_MESSAGE_MAP()

    CPlauCtrlV2* m_pCollector = nullptr;
    CPlauMessage m_Selected;
  };

  // ---- Messages
  void Clear() { m_arrMessages.clear(); }
  void AddMessage(int nKind, LPCTSTR pszText, int nPageId, COstrelGridCtrl* pGrid, int nRow, int nCol);
  void AddGridMessage(int nKind, LPCTSTR pszText, int nPageId, CWnd* pControl, BYTE bClick);
  int GetMessageCount() const { return static_cast<int>(m_arrMessages.size()); }
  int CountNotes() const { return CountKind(KindError); }
  int CountWarnings() const { return CountKind(KindWarning); }
  int CountKind(int nKind) const;
  CPlauMessage GetMessage(int i) const { return m_arrMessages.at(i); }
  // Leads to the message's input: its tab page, grid cell or control.
  void GotoControl(const CPlauMessage& msg);

  CMainDlgBase* m_pMainDlg = nullptr;
  COstrelTabCtrl* m_pTabCtrl = nullptr;

private:
  std::vector<CPlauMessage> m_arrMessages;
};

// The classic dialog: the texts of a text-only check, as a tree.
class CPlausibilitaetDlg : public CDialog
{
public:
  struct Message
  {
    int bFlag = 1;
    CString strText;
    int nIcon = 0;
  };
  explicit CPlausibilitaetDlg(CWnd* pParent = nullptr);
  void SetMessages(const CStringArray& arrTexts);

  CPlauTreeCtrl m_Tree;
  std::vector<Message> m_arrMessages;

protected:
  BOOL OnInitDialog() override;
};
