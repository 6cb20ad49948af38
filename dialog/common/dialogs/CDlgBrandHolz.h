// CDlgBrandHolz: the dialog "Brandschutz" for the fire resistance of a timber member after
// DIN EN 1995-1-2, with its property grid and the input aids for tch, tf, k2 and k3 of a
// protected member. It edits the record it is given; the caller passes a copy and takes it over
// when the dialog ends with OK.
#pragma once

#include "CBrandHolzGrid.h"

#include <afxwin.h>

struct DACH_BrandType;

class CDlgBrandHolz : public CDialog
{
public:
  enum { IDD = 7525 };
  enum : UINT
  {
    IDC_GRID = 27062,
    IDC_AID_TCH = 16061,
    IDC_AID_TF = 16062,
    IDC_AID_K2 = 16063,
    IDC_AID_K3 = 16064,
  };

  explicit CDlgBrandHolz(CWnd* pParent = NULL);

  void SetData(DACH_BrandType* pRecord) { m_pRecord = pRecord; }
  // Only four-sided exposure (off unless a caller sets it).
  void SetFourSidedOnly(bool bOnly) { m_bFourSidedOnly = bOnly; }
  // The grid's exchange, then the dialog's, both in the given direction.
  BOOL ExchangeData(BOOL bSave);
  // The warnings of a protected member (tch above tf, k2 above 1, k3 below 1), shown together in
  // one message box; their number.
  int ValidateInput();
  void EnableInputAids(bool bEnable);

  CBrandHolzGrid& Grid() { return m_Grid; }

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  BOOL PreTranslateMessage(MSG* pMsg) override;
  afx_msg void OnAidTch();
  afx_msg void OnAidTf();
  afx_msg void OnAidK2();
  afx_msg void OnAidK3();
  DECLARE_MESSAGE_MAP()

private:
  template <class TAid>
  void RunInputAid();
  void ShowHelp();

  CBrandHolzGrid m_Grid;
  DACH_BrandType* m_pRecord = nullptr;
  bool m_bFourSidedOnly = false;
};
