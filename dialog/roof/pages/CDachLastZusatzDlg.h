// CDachLastZusatzDlg: the pop-up "Zusatzlasten" of the loads tab: the additional uniform,
// trapezoidal and point loads of the members, a growing list on a working copy of the roof data,
// beside a 2D sketch of the roof that shows them.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "CPlavox2D.h"
#include "ChoiceList.h"
#include "DACH_Records.h"

class CDachLastZusatzDlg;

// One additional load a row, then the empty entry row.
class CDachLastZusatzGrid01 : public COstrelGridCtrlDach
{
public:
  enum
  {
    colNumber,
    colMember,
    colKind,
    colDirection,
    colReference,
    colAction,
    colXa,
    colXl,
    colQa,
    colQe,
    colCount
  };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // Enables the value cells by each row's kind and reference and gives the load cells their unit.
  void UpdateCellStates();
  // The captions of the value columns follow the kind of the row (none chosen: they stay).
  void UpdateValueCaptions(int nRow);

  // The dialog the grid redraws the sketch of (none: no sketch).
  void SetDialog(CDachLastZusatzDlg* pDlg) { m_pDlg = pDlg; }

  ChoiceList m_Members, m_Kinds, m_Directions, m_References, m_Actions;

private:
  void FillChoiceLists();
  int RoofType() const;
  // The kind and reference a row shows: its record's, the cells' for the entry row (-1: none).
  void RowChoices(int nRow, int& nKind, int& nReference);
  void RedrawSketch();

  CDachLastZusatzDlg* m_pDlg = nullptr;
  DACH_ZusatzLastType m_Clipboard;
  bool m_bClipboardValid = false;
  bool m_bExchanging = false;
  // Storing the entry row's edit refills the grid, whose combos report again.
  static bool s_bChecking;
};

class CDachLastZusatzDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 7020 };
  enum : UINT { IDC_GRID = 24115, IDC_SKETCH = 24116, IDC_NOTE = 24148 };

  explicit CDachLastZusatzDlg(CWnd* pParent = NULL);
  ~CDachLastZusatzDlg() override;

  // The cell focused when the dialog opens.
  void SetFocusRequest(int nRow, int nCol);

  CDachLastZusatzGrid01& Grid() { return m_Grid; }
  CPlavox2D& Sketch() { return m_Sketch; }

  // Draws the caller's roof with the working copy's loads into the dialog's own control: the
  // caller's loads and control values are lent for the drawing and put back on every path.
  void DrawRoofSketch();
  // Highlights an object of the dialog's sketch (0 only restores the last one).
  void HighlightObject(long nCode);
  // The sketch's context menu: the option belongs to the caller's roof at once.
  void OnSketchMenuCommand(long nCommand);
  // An additional load clicked in the sketch: highlighted, its row focused in the kind column.
  void OnSketchObjectClicked(long nCode, double x, double y, BOOL b1, BOOL b2);
  // The help PDF of the loads by roof type.
  void OpenHelp();

protected:
  BOOL OnInitDialog() override;
  DECLARE_MESSAGE_MAP()

private:
  CDachLastZusatzGrid01 m_Grid;
  CPlavox2D m_Sketch;
  int m_nFocusRow = -1;
  int m_nFocusCol = -1;
};
