// CDachAddForcesDlg: the dialog "Zus. Schnittgrößenausgabe" of the single-points tab: the extra
// places (member and x) at which the calculation reports internal forces, and the switch for all
// supports. It edits the roof data in place; its opener restores a copy on Cancel.
#pragma once

#include "COstrelGridCtrl.h"

#include <afxwin.h>

class CDachData;

// Row 1 the switch "alle Auflager", then one row a place; the last place is the entry row.
class CDachDetailForcesGrid : public COstrelGridCtrl
{
public:
  enum { colBlank, colMember, colPosition, colCount };
  enum : UINT { cmdDeletePlace = 1 };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave);
  void OnCheckChanged(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // The members the places choose from, by their position in this list: the hip, else the valley,
  // else the left rafter; the right rafter; the two collar beams or joist floors; those that exist.
  void BuildMemberList(CStringArray& list) const;

  CDachData* m_pData = nullptr;  // not owned

private:
  void AppendPlace();
  bool m_bExchanging = false;
};

class CDachAddForcesDlg : public CDialog
{
public:
  enum { IDD = 7067 };
  enum : UINT { IDC_GRID = 24170, IDC_HINT = 24171 };

  explicit CDachAddForcesDlg(CWnd* pParent = NULL);
  ~CDachAddForcesDlg() override;

  void SetData(CDachData* pData) { m_Grid.m_pData = pData; }
  CDachDetailForcesGrid& Grid() { return m_Grid; }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;

private:
  CDachDetailForcesGrid m_Grid;
};
