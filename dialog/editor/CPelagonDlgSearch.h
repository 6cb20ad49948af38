// CPelagonDlgSearch: the editor's find dialog; its options reach the control's find.
// CPelagonFindOptionsDlg: what find and replace share: the search text, match case, whole
// words, direction and "Gesamter Text", and the radios' rule.
#pragma once

#include <afxwin.h>

#include "COleRichEditCtrl.h"

class CPelagonSubData;

class CPelagonFindOptionsDlg : public CDialog
{
public:
  enum
  {
    IDC_SEARCH_TEXT = 11557,
    IDC_MATCH_CASE = 11558,
    IDC_WHOLE_WORD = 11559,
    IDC_UP = 11560,
    IDC_DOWN = 11561,
    IDC_WHOLE_TEXT = 11562,
  };

  int m_bMatchCase = 0;
  int m_nDirection = 0;  // 0 up, 1 down
  CString m_strSearch;
  int m_bWholeWord = 0;
  int m_bWholeText = 1;

protected:
  CPelagonFindOptionsDlg(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent) {}
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnWholeText();
  DECLARE_MESSAGE_MAP()

  // The data's stored options into the dialog.
  void TakeOptions(const CPelagonSubData& data);
  // After OK: with "Gesamter Text" downwards from the start of the text; the options stored.
  void StoreOptions(COleRichEditCtrl& ctrl, CPelagonSubData& data);
  // The class context of the dialog's texts.
  virtual LPCTSTR TextContext() const = 0;
};

// The search parameters of the data's stored options.
COleRichEditCtrl::CSearchParams StoredSearchParams(const CPelagonSubData& data);

class CPelagonDlgSearch : public CPelagonFindOptionsDlg
{
public:
  enum
  {
    IDD = 11510,
  };

  explicit CPelagonDlgSearch(CWnd* pParent = nullptr);

  // The editor command: the dialog with the data's search settings; on OK (with "Gesamter Text"
  // from the start of the text, downwards) the settings are stored and the text is searched.
  static INT_PTR RunSearch(COleRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent);
  // F3: the find again with the stored settings; TRUE when found.
  static BOOL FindNext(COleRichEditCtrl& ctrl, const CPelagonSubData& data);

protected:
  LPCTSTR TextContext() const override { return "DlgSearch"; }
};
