// CPelagonDlgReplace: the editor's replace dialog; its options reach the control's replace.
#pragma once

#include <afxwin.h>

class COleRichEditCtrl;
class CPelagonSubData;

class CPelagonDlgReplace : public CDialog
{
public:
  enum
  {
    IDD = 11511,
    IDC_SEARCH_TEXT = 11557,
    IDC_MATCH_CASE = 11558,
    IDC_WHOLE_WORD = 11559,
    IDC_UP = 11560,
    IDC_DOWN = 11561,
    IDC_WHOLE_TEXT = 11562,
    IDC_REPLACE_TEXT = 11563,
    IDC_CONFIRM = 11564,
    IDC_REPLACE_ALL = 11565,
  };

  explicit CPelagonDlgReplace(CWnd* pParent = nullptr);

  // The editor command: the dialog with the stored settings (confirm and replace-all unchecked,
  // whole text checked); on OK the settings are stored and the replace runs.
  static INT_PTR RunReplace(COleRichEditCtrl& ctrl, CPelagonSubData& data, CWnd* pParent);
  // Alt+F3: the replace again with the stored texts, confirm on, replace-all off.
  static void ReplaceNext(COleRichEditCtrl& ctrl, const CPelagonSubData& data);

  int m_bReplaceAll = 0;
  int m_bWholeText = 1;
  int m_bMatchCase = 0;
  int m_bConfirm = 0;
  int m_nDirection = 1;  // 0 up, 1 down
  CString m_strSearch;
  CString m_strReplace;
  int m_bWholeWord = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnWholeText();
  DECLARE_MESSAGE_MAP()
};
