// CDachNormDlg: the pop-up "Normsteuerwerte" of the control-values tab: service class, creep, the
// deflection checks with their limits, the wind-suction check and the man loads, on a working copy.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"

class CDachNormGrid01 : public COstrelGridCtrlDach
{
public:
  enum { kRows = 26 };
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override { (void)nRow, (void)nCol, (void)nIndex; }

  const ChoiceList& ServiceClasses() const { return m_ServiceClasses; }

private:
  ChoiceList m_ServiceClasses;
};

class CDachNormDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 7026 };
  enum : UINT { IDC_GRID = 24133 };

  explicit CDachNormDlg(CWnd* pParent = NULL);
  ~CDachNormDlg() override;

  CDachNormGrid01& Grid() { return m_Grid; }

protected:
  DECLARE_MESSAGE_MAP()

private:
  CDachNormGrid01 m_Grid;
};
