// CPelagonDlgSearch: the editor's find dialog; its options reach the control's find.
#pragma once

#include <afxwin.h>

class COleRichEditCtrl;
class CPelagonSubData;

class CPelagonDlgSearch : public CDialog
{
public:
  enum
  {
    IDD = 11510,
    IDC_SEARCH_TEXT = 11557,
    IDC_MATCH_CASE = 11558,
    IDC_WHOLE_WORD = 11559,
    IDC_UP = 11560,
    IDC_DOWN = 11561,
    IDC_WHOLE_TEXT = 11562,
  };

  explicit CPelagonDlgSearch(CWnd* pParent = nullptr);

  // The editor command: the dialog with the data's search settings; on OK (with "Gesamter Text"
  // from the start of the text, downwards) the settings are stored and the text is searched.
  static INT_PTR RunSearch(COleRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent);
  // F3: the find again with the stored settings; TRUE when found.
  static BOOL FindNext(COleRichEditCtrl& ctrl, const CPelagonSubData& data);

  int m_bMatchCase = 0;
  int m_nDirection = 0;  // 0 up, 1 down
  CString m_strSearch;
  int m_bWholeWord = 0;
  int m_bWholeText = 1;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnWholeText();
  DECLARE_MESSAGE_MAP()
};

// The radios of a find dialog are usable only while "Gesamter Text" is not checked.
void EnableDirectionRadios(CWnd& dlg);
