// CDachLastDlg: the loads tab of the roof dialog: the permanent loads of the rafters and the loads of
// the collar beams or joist floors, edited in place, and the entry to the load pop-ups.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"

class CDouble;

// Dead load and finishing loads of the left (column 3) and right (column 4) rafter; row 10 ("Feld 7")
// is never shown but its values are kept, row 11 holds the copy buttons.
class CDachLastGrid01 : public COstrelGridCtrlDach
{
public:
  enum { colLeft = 3, colRight = 4, rowCopy = 11 };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnButtonClicked(int nRow, int nCol) override;
  void OnCellClicked(int nRow, int nCol) override;
  // Command 6 of a value cell's context menu: a value of another position taken over.
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // The load field of a value cell, null for any other cell.
  CDouble* Field(int nRow, int nCol) const;
  // The 2D sketch object of a value cell's load, 0 for any other cell.
  static unsigned SketchObject(int nRow, int nCol);
};

// Dead and imposed load of collar beam (or joist floor) 1 (column 2) and 2 (column 3).
class CDachLastGrid02 : public COstrelGridCtrlDach
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  CDouble* Field(int nRow, int nCol) const;
  static unsigned SketchObject(int nRow, int nCol);
};

// "Nutzlasten": the imposed-load categories of the floors, for reading only.
class CDachLastPopup01Dlg : public CDialog
{
public:
  enum { IDD = 7029 };
  enum : UINT { IDC_FIRST_TITLE = 24130, IDC_LAST_TITLE = 24135 };

  explicit CDachLastPopup01Dlg(CWnd* pParent = NULL);
  ~CDachLastPopup01Dlg() override;

protected:
  BOOL OnInitDialog() override;
};

class CDachLastDlg : public CDlgBaseDach
{
  DECLARE_DYNAMIC(CDachLastDlg)

public:
  enum { IDD = 7004 };
  enum : UINT
  {
    IDC_ROOFLOADS = 24026,
    IDC_COLLARLOADS = 24027,
    IDC_ADDITIONAL = 24112,
    IDC_WIDTHS = 24113,
    IDC_SNOWWIND = 24114,
    IDC_INFO = 24129,
    IDC_BOX_SNOWWIND = 24145,
    IDC_BOX_ADDITIONAL = 24146,
    IDC_BOX_WIDTHS = 24147,
    IDC_TAKEOVER = 13355,
  };

  explicit CDachLastDlg(CWnd* pParent = NULL);
  ~CDachLastDlg() override;

  // The page's data exchange: controls shown by roof type, then both grids, then the page's own.
  BOOL UpdateData(BOOL bSave);

  // The snow and wind dialog, modal on the page's roof data; with nFocus 1 it focuses the cell
  // (nRow, nCol) of its grid. The preview is redrawn afterwards, whatever the dialog's result.
  void OpenSnowWindDialog(int nFocus, int nRow, int nCol);
  // The additional-loads dialog on the page's roof data, its loads sorted by member and position
  // first; with nFocus 1 it focuses the cell (nRow, nCol). The preview is redrawn afterwards.
  void OpenAdditionalLoadsDialog(int nFocus, int nRow, int nCol);

  CDachLastGrid01 m_Grid01;
  CDachLastGrid02 m_Grid02;

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  void ShowControlsByRoofType();
  afx_msg void OnSnowWindButton();
  afx_msg void OnLoadWidthsButton();
  afx_msg void OnAdditionalLoadsButton();
  afx_msg void OnImposedLoadsInfoButton();
  // Values of other positions taken over into the position's variable definitions.
  afx_msg void OnLoadTakeOverButton();
  DECLARE_MESSAGE_MAP()
};

// The translated caption or message of the loads tab.
CString DachLastText(LPCTSTR pszText);
