// CDachQuerZusDlg: the pop-up "Querschnittsverstärkungen" of the cross-section tab: the
// reinforcements of the members, a growing list on a working copy, with their timber and steel
// detail dialogs.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"
#include "DACH_Records.h"

#include <vector>

// One reinforcement a row, then the empty entry row.
class CDachQuerZusGrid01 : public COstrelGridCtrlDach
{
public:
  enum { colNumber, colMember, colStart, colLength, colKind, colEdit, colDescription, colCount };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // The index in the reinforcement list of a row's entry, -1 for the entry row or outside.
  int EntryOfRow(int nRow) const;
  // Builds every entry's description and writes it into its row.
  void UpdateDescriptions();

  ChoiceList m_Members, m_Kinds;

private:
  void FillChoiceLists();
  int RoofType() const;

  std::vector<int> m_arRowEntry;  // entry index of each data row (row 1 first)
  DACH_SubZusatzQuerType m_Copied;
  bool m_bHasCopy = false;
  bool m_bExchanging = false;
  bool m_bChecking = false;
};

class CDachQuerZusDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 3015 };
  enum : UINT { IDC_GRID = 16052, IDC_NOTE = 24146 };

  explicit CDachQuerZusDlg(CWnd* pParent = NULL);
  ~CDachQuerZusDlg() override;

  CDachQuerZusGrid01& Grid() { return m_Grid; }
  // The help PDF of the cross-sections by roof type.
  void OpenHelp();

protected:
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

private:
  CDachQuerZusGrid01 m_Grid;
};

// The description of a reinforcement as the list shows it ("z=5.00cm, b=10.00, d=20.00, Holz=NH C 24").
CString DachReinforcementDescription(const DACH_SubZusatzQuerType& z, LPCTSTR pszContext);
