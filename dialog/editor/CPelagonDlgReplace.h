// CPelagonDlgReplace: the editor's replace dialog; its options reach the control's replace.
#pragma once

#include "CPelagonDlgSearch.h"

class CPelagonDlgReplace : public CPelagonFindOptionsDlg
{
public:
  enum
  {
    IDD = 11511,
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
  int m_bConfirm = 0;
  CString m_strReplace;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  LPCTSTR TextContext() const override { return "DlgReplace"; }
};
