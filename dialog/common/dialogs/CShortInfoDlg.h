// CShortInfoDlg: an info box that shows a text for a fixed time and then closes itself, as if OK
// had been pressed; OK closes it earlier.
#pragma once

#include <afxwin.h>

class CShortInfoDlg : public CDialog
{
public:
  enum { IDD = 508, IDC_TEXT = 13368, TIMER_ID = 4660 };

  explicit CShortInfoDlg(CWnd* pParent = NULL);

  void SetText(LPCTSTR pszText, UINT nDisplayTime);  // ms

protected:
  BOOL OnInitDialog() override;
  afx_msg void OnTimer(UINT_PTR nIDEvent);
  DECLARE_MESSAGE_MAP()

private:
  CString m_strText;
  UINT m_nDisplayTime = 1000;  // ms
};

// Shows the self-closing info box with the text for the display time (ms) and returns when it
// closes; the text also goes to the message log.
void ShowShortInfo(LPCTSTR text, UINT displayTime);
