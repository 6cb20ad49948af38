// CProgressDlg: the modeless progress window of a long operation on the user-interface thread,
// with a bar, a percentage, a status line and a cancel button. Its owner is disabled while it is
// open, and every progress call first dispatches the pending window messages, so the user
// interface stays alive and the cancel button can be pressed.
#pragma once

#include <afxcmn.h>

class CProgressDlg : public CDialog
{
public:
  enum { IDD = 504 };

  // The caption comes from the string id (505 when 0).
  explicit CProgressDlg(UINT nCaptionID = 0);
  ~CProgressDlg() override;

  // Disables the owner (the parent's top-level window) when it is enabled and creates the
  // window; false, with the owner enabled again, when the window cannot be created.
  BOOL Create(CWnd* pParent = NULL);
  // Gives the owner its input back when the dialog took it, then destroys the window.
  BOOL DestroyWindow() override;

  void SetRange(int nLower, int nUpper);  // 16-bit range of the bar; callers give lower < upper
  int SetStep(int nStep);                 // the previous step
  // Each of these dispatches pending messages first and returns the previous position.
  int SetProgressPos(int nPos);
  int OffsetProgressPos(int nDelta);
  int StepIt();
  void SetStatusText(LPCTSTR pszText);
  // Dispatches pending messages, then returns whether cancel was pressed since the last call.
  bool CheckCancelButton();

  // The percentage text shown for a position ("25%"); 0 % and 100 % bound it.
  CString PercentText(int nPos) const;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override {}
  void OnCancel() override;

private:
  void PumpPendingMessages();
  void UpdatePercent(int nPos);
  void ReEnableOwner();

  UINT m_nCaptionID;
  int m_nLower = 0;
  int m_nUpper = 100;
  int m_nStep = 10;
  bool m_bCancel = false;
  bool m_bOwnerDisabled = false;
  HWND m_hOwner = 0;
  CProgressCtrl m_Progress;
};
