// CDachLastEinzugDlg: the pop-up "Lasteinzugsbreiten" of the loads tab: per member and stretch the
// load width in rafter spacings, a growing list on a working copy of the roof data.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"
#include "DACH_Records.h"

// One load-width record a row, then the empty entry row.
class CDachLastEinzugGrid01 : public COstrelGridCtrlDach
{
public:
  enum { colNumber, colMember, colStart, colLength, colWidth, colCount };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  ChoiceList m_Members, m_Widths;

private:
  void FillChoiceLists();
  int RoofType() const;
  void ShowMemberColumn();

  DACH_EinzugType m_Clipboard;
  bool m_bClipboardValid = false;
  bool m_bExchanging = false;
  // Storing the entry row's edit refills the grid, whose combos report again.
  static bool s_bChecking;
};

class CDachLastEinzugDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 7022 };
  enum : UINT { IDC_GRID = 24117 };

  explicit CDachLastEinzugDlg(CWnd* pParent = NULL);
  ~CDachLastEinzugDlg() override;

  CDachLastEinzugGrid01& Grid() { return m_Grid; }

  // The help PDF of the loads by roof type.
  void OpenHelp();

protected:
  DECLARE_MESSAGE_MAP()

private:
  CDachLastEinzugGrid01 m_Grid;
};
