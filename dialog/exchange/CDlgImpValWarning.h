// CDlgImpValWarning: lists the taken-over values whose source could not be read; the user may
// remove single take-overs or all of them.
#pragma once

#include <afxwin.h>

class CDlgImpValWarning : public CDialog
{
public:
  enum
  {
    IDD = 562,
    IDC_LIST = 10562,
    IDC_REMOVE = 10563,
    IDC_REMOVE_ALL = 10564
  };

  CDlgImpValWarning();

  // Filled before the modal run, read afterwards: a removed take-over has an empty text.
  CStringArray m_arrTexts;

protected:
  BOOL OnInitDialog() override;
  void OnRemove();
  void OnRemoveAll();
  void FillList();
  DECLARE_MESSAGE_MAP()
};
