// CDachSystFederDlg: the pop-up "Federwerte" of the system tab: the vertical and horizontal spring
// stiffness of one support, on a working copy.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"

class CDachSystFederGrid01 : public COstrelGridCtrlDach
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;

  int m_nSupport = -1;  // index in the roof's support list
};

class CDachSystFederDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 7030 };
  enum : UINT { IDC_GRID = 24144 };

  explicit CDachSystFederDlg(CWnd* pParent = NULL);
  ~CDachSystFederDlg() override;

  void SetSupportIndex(int nIndex) { m_Grid.m_nSupport = nIndex; }
  CDachSystFederGrid01& Grid() { return m_Grid; }

private:
  CDachSystFederGrid01 m_Grid;
};
