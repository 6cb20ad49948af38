// CDachEipuDlg2: the connection detail dialog of one single point (ridge, intermediate support or
// foot point of a rafter) with its drawing, the member grid and the fastener and anchorage grid.
// It edits the roof data in place; its opener restores a copy on Cancel.
#pragma once

#include "CFingerPrint.h"
#include "CSimpleGrid.h"
#include "ChoiceList.h"

#include <afxwin.h>

#include <map>
#include <memory>

class CBauteil;
class CDachData;
class CDachEipuDlg2;
class CPlavox2D;
class CVerankerung;

// The property grids of the dialog: each row added is remembered under a row id.
class CDachEipuGridDetail : public CSimpleGrid
{
public:
  CDachEipuDlg2* m_pDlg = nullptr;
  CDachData* m_pData = nullptr;  // not owned

  // The grid row of a row id, -1 when the grid has no such row.
  int RowOf(int nRowId) const;
  // Focuses the value cell of a row id; false when the grid has no such row.
  bool FocusRow(int nRowId);
  virtual void RefreshRows() {}
  int Kind() const;

protected:
  void Remember(int nRowId, int nEntry) { m_RowIds[nRowId] = nEntry; }
  void ShowId(int nRowId, bool bShow);
  int IdOfRow(int nRow) const;
  void SetCombo(int nRowId, const ChoiceList& list, int nIndex);
  std::map<int, int> m_RowIds;  // row id -> entry index
};

// The purlin of the point, or at the ridge of roofs without a ridge purlin the side plates.
class CDachEipuGrid1 : public CDachEipuGridDetail
{
public:
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void RefreshRows() override;

  // The purlin of the point kind, null for the ridge plates.
  CBauteil* Purlin() const;
  bool IsPlateRidge() const;

  int m_nMaterial = 0, m_nSeries = 0, m_nProfile = 0;

private:
  void FillMaterials(CBauteil& purlin, ChoiceList& list) const;
  // The entry of the purlin's material in the material list, 0 when absent.
  int MaterialIndex(const CBauteil& purlin) const;
  void FillSeries(ChoiceList& list) const;
  void FillProfiles(const CString& strSeries, ChoiceList& list) const;
  void ResetMaterial(CBauteil& purlin);
  void GiveAnchorageGeometry();

  ChoiceList m_Materials, m_SeriesList, m_Profiles;
  int m_nCategory = 0;
  bool m_bBusy = false;
};

// The fasteners of the ridge plates, the anchorages of the rafters and the foot cleat.
class CDachEipuGrid2 : public CDachEipuGridDetail
{
public:
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void RefreshRows() override;

  // The anchorage of a side (0 left, 1 right; the point's own for kinds 2 to 5), null for none.
  CVerankerung* Anchorage(int nSide) const;

  // grid values: per side the anchorage choice
  struct Side
  {
    int calculate = 0, kind = 0, series = 0, type = 0, max = 3, drilled = 0;
    ChoiceList kinds, series_, types;
  };
  Side m_Side[2];
  int m_nBemAuf = 0, m_nHorizontal = 0, m_nTransfer = 0;

private:
  bool IsRidgePlates() const;
  bool IsRidgeAnchorages() const;
  bool IsFoot() const { return Kind() == 4 || Kind() == 5; }
  int Sides() const { return IsRidgeAnchorages() ? 2 : 1; }
  bool HasCleat() const;
  // A steel purlin without a profile: no connector can be chosen for it yet.
  bool IsSteelPurlinWithoutProfile() const;
  void ShowAnchorage(int nSide);
  bool StoreAnchorage(int nSide, bool bHorizontal);
  void FillLists(int nSide);
  bool m_bBusy = false;
  bool m_bToldNoProfile = false;  // the missing profile said once per opening
};

class CDachEipuDlg2 : public CDialog
{
public:
  enum { IDD = 7065 };
  enum : UINT { IDC_SKETCH = 24166, IDC_MEMBERS = 24167, IDC_FASTENERS = 24168, IDC_HINT = 24169 };

  explicit CDachEipuDlg2(CWnd* pParent = NULL);
  ~CDachEipuDlg2() override;

  // 1 ridge, 2 and 3 intermediate support left and right, 4 and 5 foot point left and right.
  void SetKind(int nKind) { m_nKind = nKind; }
  int GetKind() const { return m_nKind; }
  void SetData(CDachData* pData) { m_pData = pData; }
  CDachData* GetData() const { return m_pData; }

  CDachEipuGrid1& MemberGrid() { return m_Grid1; }
  CDachEipuGrid2& FastenerGrid() { return m_Grid2; }
  CPlavox2D* Sketch() { return m_pSketch.get(); }

  void ExchangeGrids(bool bSave);
  void DrawConnectionSketch();
  // Whether the roof's data are as the dialog showed them when it opened: after an OK, the user
  // changed nothing.
  bool IsUnchanged();
  // A click on an object of the drawing: the row that edits it gets the focus.
  void OnSketchObjectClicked(int nCode, double x, double y, BOOL b1, BOOL b2);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  void OnCancel() override;
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  DECLARE_MESSAGE_MAP()

private:
  int m_nKind = 1;
  CDachData* m_pData = nullptr;
  CDachEipuGrid1 m_Grid1;
  CDachEipuGrid2 m_Grid2;
  std::unique_ptr<CPlavox2D> m_pSketch;
  bool m_bBuilt = false;
  CFingerPrint m_shown;  // of the data as the opened dialog showed them
};
