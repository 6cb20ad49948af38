// CPelagonDlgVBS: the script dialog of the editor: the maker's and the user's macro file (edited
// in the script engine's editor) and the page's own script.
#pragma once

#include <afxwin.h>

class CPelagonSubData;

class CPelagonDlgVBS : public CDialog
{
public:
  enum
  {
    IDD = 104,
    IDC_MAKER_FILE = 1009,
    IDC_USER_FILE = 1010,
    IDC_EDIT_MAKER = 1011,
    IDC_EDIT_USER = 1012,
    IDC_EDIT_SCRIPT = 1013,
    IDC_CHOOSE_USER = 1014,
    IDC_HELP_VBS = 1015,
    IDC_HELP_SCRIPT = 1016,
  };

  explicit CPelagonDlgVBS(CWnd* pParent = nullptr);

  // The editor command: the dialog with the macro file paths and the data's script; on OK the
  // paths go to the settings, the script to the data, and the macros are loaded again (not
  // quiet); a failed load opens the dialog again until it loads or the user cancels. Returns
  // IDOK when the macros loaded, IDCANCEL otherwise.
  static INT_PTR RunScriptDialog(CPelagonSubData& data, CWnd* pParent);

  CString m_strMakerFile;
  CString m_strUserFile;
  CString m_strScript;
  int m_hSession = 0;  // the editor data's script session, not owned

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  afx_msg void OnEditMaker();
  afx_msg void OnEditUser();
  afx_msg void OnEditScript();
  afx_msg void OnChooseUser();
  afx_msg void OnHelpVbs();
  afx_msg void OnHelpScript();
  DECLARE_MESSAGE_MAP()
};
