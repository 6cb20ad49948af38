// CDachQuerZusStahlDlg: the detail dialog of a steel reinforcement: its catalogue profile,
// distance from the member's top, steel grade and the fasteners joining it to the member.
#pragma once

#include "CDachQuerZusDetailGrid.h"
#include "CStdProfile.h"

#include <afxcoll.h>

class CDachQuerZusStahlGrid01 : public CDachQuerZusDetailGrid
{
public:
  CDachQuerZusStahlGrid01();

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnButtonClicked(int nRow, int nCol) override;

  CStringArray m_Series, m_Profiles, m_Grades;
  CString m_strStandard;  // of the steel grades

private:
  void FillLists();
  // The group's member 1 from the entry's profile, then its sizes again.
  void TakeProfile();

  CStdProfile m_Catalogue;
};

class CDachQuerZusStahlDlg : public CDachQuerZusDetailDlg
{
public:
  enum { IDD = 3017 };
  enum : UINT { IDC_GRID = 16055, IDC_PICTURE = 24119 };

  explicit CDachQuerZusStahlDlg(CWnd* pParent = NULL);
  ~CDachQuerZusStahlDlg() override;

  CDachQuerZusStahlGrid01& Grid() { return m_Grid; }

private:
  CDachQuerZusStahlGrid01 m_Grid;
};
