// CDachEipuKBDlg: the collar-beam connection dialog of one single point (collar beam 1 or 2 at the
// left or right rafter) with its fastener, plate, spacing and design-basis grids and its drawing.
// Every edit goes straight into the roof data; the opener restores its copy on Cancel.
#pragma once

#include "CFingerPrint.h"
#include "CSimpleGrid.h"
#include "ChoiceList.h"

#include <afxwin.h>

#include <memory>

class CDachData;
class CDachEipuKBDlg;
class CPlavox2D;
class CVerbind;

// The grids of the dialog: each knows the dialog and the roof data.
class CDachEipuKbGrid : public CSimpleGrid
{
public:
  CDachEipuKBDlg* m_pDlg = nullptr;
  CDachData* m_pData = nullptr;  // not owned

  // The grid row of an entry, -1 without one.
  int RowOfEntry(int nEntry) const;
  int EntryOfRow(int nRow) const;
  bool FocusEntry(int nEntry);
  bool IsEntryVisible(int nEntry) { return RowOfEntry(nEntry) >= 0 && IsRowVisible(RowOfEntry(nEntry)); }

protected:
  void ShowEntry(int nEntry, bool bShow);
  // The heading of the grid in its header strip.
  void SetHeading(const CString& strText);
  void SetComboList(int nEntry, const ChoiceList& list, int nIndex);
  bool m_bBusy = false;
};

// The fasteners of one side of the point: at the rafter or at the collar beam.
class CDachEipuKbVMGrid : public CDachEipuKbGrid
{
public:
  enum Entry { TYP, ART, DURCHM, BOHR, ANZF, ANZS, BOLT_HEADING, FEST, DSB };
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCheckChanged(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  virtual bool AtRafter() const = 0;
  CVerbind* Group() const;

private:
  void RefreshLists(CVerbind& v);
  void ApplyVisibility(CVerbind& v);
};

class CDachEipuKbVMSGrid : public CDachEipuKbVMGrid
{
public:
  bool AtRafter() const override { return true; }
};

class CDachEipuKbVMKGrid : public CDachEipuKbVMGrid
{
public:
  bool AtRafter() const override { return false; }
};

// The side plates of a one-piece collar beam.
class CDachEipuKbLaGrid : public CDachEipuKbGrid
{
public:
  enum Entry { WIDTH, HEIGHT };
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
};

// The spacings of one side's fasteners with their "Mindestwerte setzen" button.
class CDachEipuKbAbstGrid : public CDachEipuKbGrid
{
public:
  enum Entry { AUP, ARP, AUS, ARS, MINIMA };
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnButtonClicked(int nRow, int nCol) override;
  virtual bool AtRafter() const = 0;
  CVerbind* Group() const;
  // Whether one of the four value rows is shown.
  bool AnyValueShown();

  CString m_strSet;  // the button's text

private:
  void ApplyVisibility();
};

class CDachEipuKbAbstSGrid : public CDachEipuKbAbstGrid
{
public:
  bool AtRafter() const override { return true; }
};

class CDachEipuKbAbstKGrid : public CDachEipuKbAbstGrid
{
public:
  bool AtRafter() const override { return false; }
};

// The design basis ("Abstände", "Anzahl", "Durchmesser") at the rafter and at the collar beam.
class CDachEipuKbEinGrid : public CDachEipuKbGrid
{
public:
  enum Entry { AT_RAFTER, AT_BEAM };
  void BuildGrid() override;
  BOOL ExchangeData(BOOL bSave) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
};

class CDachEipuKBDlg : public CDialog
{
public:
  enum { IDD = 3028 };
  enum : UINT {
    IDC_HINT = 16074,
    IDC_SKETCH = 16075,
    IDC_VMS = 24135,
    IDC_VMK = 24136,
    IDC_PLATES = 24137,
    IDC_ABSTS = 24138,
    IDC_ABSTK = 24142,
    IDC_BASIS = 24145
  };

  explicit CDachEipuKBDlg(CWnd* pParent = NULL);
  ~CDachEipuKBDlg() override;

  void SetData(CDachData* pData);
  CDachData* GetData() const { return m_pData; }
  // 2 collar beam 1 left, 3 collar beam 1 right, 4 collar beam 2 left, 5 collar beam 2 right.
  void SetPoint(int nPoint);
  int GetPoint() const { return m_nPoint; }

  // ---- the point's members and groups
  bool IsLeft() const { return m_nPoint == 2 || m_nPoint == 4; }
  int Beam() const { return m_nPoint <= 3 ? 0 : 1; }
  bool IsTwoPart() const;
  CVerbind& RafterGroup() const;
  CVerbind& BeamGroup() const;
  CDouble& PlateWidth() const;
  CDouble& PlateHeight() const;
  double RafterDepth() const;
  double CollarDepth() const;
  double PitchDegrees() const;
  int* RafterBasis() const { return m_pBasisS; }
  int* BeamBasis() const { return m_pBasisK; }
  bool IsCheckMode() const;
  bool IsDesignSystem() const;  // "berart" 0

  CDachEipuKbVMSGrid& RafterFasteners() { return m_VMS; }
  CDachEipuKbVMKGrid& BeamFasteners() { return m_VMK; }
  CDachEipuKbLaGrid& Plates() { return m_La; }
  CDachEipuKbAbstSGrid& RafterSpacings() { return m_AbstS; }
  CDachEipuKbAbstKGrid& BeamSpacings() { return m_AbstK; }
  CDachEipuKbEinGrid& Basis() { return m_Ein; }
  CPlavox2D* Sketch() { return m_pSketch.get(); }

  void ExchangeAll(bool bSave);
  // Whether the roof's data are as the dialog showed them when it opened: after an OK, the user
  // changed nothing.
  bool IsUnchanged();
  // The minimum member depths the point's fasteners need (whole centimetres), for a side.
  void ComputeRequiredDepths(int nSide, bool bTwoPart, double dPitchDegrees);
  void RecomputeMinimumDimensions();
  void DrawPreview();
  // A click on an object of the drawing: the row that edits it gets the focus.
  void OnSketchObjectClicked(int nCode, double x, double y, BOOL b1, BOOL b2);

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  afx_msg void OnShowWindow(BOOL bShow, UINT nStatus);
  BOOL OnHelpInfo(HELPINFO* pHelpInfo);
  DECLARE_MESSAGE_MAP()

private:
  CDachData* m_pData = nullptr;
  int m_nPoint = 2;
  int m_nNoBasis = 0;
  int* m_pBasisS = &m_nNoBasis;
  int* m_pBasisK = &m_nNoBasis;
  CDachEipuKbVMSGrid m_VMS;
  CDachEipuKbVMKGrid m_VMK;
  CDachEipuKbLaGrid m_La;
  CDachEipuKbAbstSGrid m_AbstS;
  CDachEipuKbAbstKGrid m_AbstK;
  CDachEipuKbEinGrid m_Ein;
  std::unique_ptr<CPlavox2D> m_pSketch;
  bool m_bBuilt = false;
  CFingerPrint m_shown;  // of the data as the opened dialog showed them
};
