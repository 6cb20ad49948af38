// CVarDefGrid: the grid that edits a position's variable definitions, one row per entry and an
// empty row for a new one; CDlgVarDef: the tab that holds it.
#pragma once

#include "COstrelGridCtrl.h"

#include "CEditorDialogHost.h"

#include <afxwin.h>

#include <memory>

class CBaseData;

class CVarDefGrid : public COstrelGridCtrl
{
public:
  void SetPosition(CBaseData* pPosition) { m_pPosition = pPosition; }

  // ---- The grid family's hooks
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void OnCellClicked(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;
  // A picture row's "Datei wählen" chooses its file, a sketch row's "Erstellen" runs the sketch
  // program, a taken-over value's "Auswahl" opens the value import.
  void OnButtonClicked(int nRow, int nCol) override;

  // The folder the picture file dialog starts in: the installation's "Abbildungen" at first, then
  // the folder of the last picture chosen, for the program's run.
  static CString& PictureFolder();

  // 1: cells into the block; 0: the block into the cells.
  virtual void ExchangeData(int bSave);
  virtual void RefreshValues();
  void FillTypeAndUnitLists(int nRow);
  void SetColumnHeaders(int nEntry);
  void ShowContextMenu();
  // The kind chosen in a row's first column; -1 none.
  int RowType(int nRow);

  CBaseData* m_pPosition = nullptr;
};

class CDlgVarDef : public CDialog
{
public:
  enum
  {
    IDD = 509,
    IDC_GRID = 11050
  };
  explicit CDlgVarDef(CWnd* pParent = nullptr);
  ~CDlgVarDef() override;
  void SetPosition(CBaseData* pPosition);
  // With the setting "bPelagon" the document editor's dialog takes the grid's place: save (1)
  // before the tab is left, load (0) when it is shown.
  BOOL ExchangeData(int bSave);
  // The host's messages go to the editor dialog first, when there is one.
  BOOL PreTranslateMessage(MSG* pMsg) override;
  IEditorDialog* GetEditorDialog() const { return m_pEditor.get(); }

  CVarDefGrid m_Grid;
  CBaseData* m_pPosition = nullptr;
  std::unique_ptr<IEditorDialog> m_pEditor;  // made by the editor's factory

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
  void PlaceEditor();
};
