// CPelagonDlgSettings: the editor's settings: error entries and warnings of the formula
// evaluation, the take-over protocol and the first page number.
#pragma once

#include <afxwin.h>

class CPelagonSubData;

class CPelagonDlgSettings : public CDialog
{
public:
  enum
  {
    IDD = 103,
    IDC_GEN_ERRORS = 1007,
    IDC_OVERWRITTEN = 1008,
    IDC_UNKNOWN_VAR = 1009,
    IDC_LT_CMD = 1023,
    IDC_LT_HIDE = 1024,
    IDC_FIRST_PAGE = 1025,
  };

  explicit CPelagonDlgSettings(CWnd* pParent = nullptr);

  // The editor command: the first page number from and back to the data.
  static INT_PTR RunSettings(CPelagonSubData& data, CWnd* pParent);

  int m_bGenErrors = 0;
  int m_bVariableOverwritten = 0;
  int m_bUnknownVar = 0;
  int m_bLtCmd = 0;
  int m_bLtHide = 0;
  int m_nFirstPage = 0;

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  afx_msg void OnGenErrors();
  DECLARE_MESSAGE_MAP()

  void EnableWarnings();
};
