// The roof's links to the dialogs that edit and preview a CDachData: what the roof data model asks
// of the input dialog (tab pages, grids, load pop-ups) and of the preview (pages, sketches).
#pragma once

#include <afx.h>
#include <windows.h>

class CMainDlgBase;
class COstrelGridCtrl;
class COstrelTabCtrl;
class CWnd;

// The grids of the input pages that a sketch object can lead to.
enum DachInputGrid
{
  DACH_GRID_NONE = 0,
  DACH_GRID_RAFTERS,       // page 2: rafter geometry
  DACH_GRID_SUPPORTS,      // page 2: supports
  DACH_GRID_COLLARBEAMS,   // page 2: collar beams
  DACH_GRID_HIP,           // page 2: hip rafter
  DACH_GRID_VALLEY,        // page 2: valley rafter
  DACH_GRID_ROOFLOADS,     // page 3: roof loads
  DACH_GRID_COLLARLOADS,   // page 3: collar-beam and floor loads
};

// Implemented by the main roof input dialog (CDachDlg).
class CDachInputDialog
{
public:
  // Selects the tab page (1 control values, 2 system, 3 loads, 4 cross-sections, 5 single points).
  virtual int SelectTabPage(int nPage) = 0;
  // Focuses a cell of a grid of the selected page.
  virtual int SetFocusCell(DachInputGrid grid, int nRow, int nColumn) = 0;
  // The load page's pop-ups, opened modally on the same roof data with that cell focused.
  virtual int OpenSnowWindDialog(int nGrid, int nRow, int nColumn) = 0;
  virtual int OpenAdditionalLoadsDialog(int nGrid, int nRow, int nColumn) = 0;

  // The data exchange of the dialog and every page (TRUE: the controls into the model).
  virtual BOOL UpdateAllTabs(BOOL bSave) { (void)bSave; return TRUE; }
  // The data exchange of one tab page (numbered as SelectTabPage): a page that changed the model
  // behind another page shows it there, so that page's next store keeps the new value.
  virtual void ExchangeTabPage(int nPage, BOOL bSave) { (void)nPage, (void)bSave; }
  // The data exchange of the dialog's variable page, after values were taken over into the
  // position's variables (TRUE: the page into the position).
  virtual void ExchangeVariablePage(BOOL bSave) { (void)bSave; }

  // What the plausibility messages point at: the dialog, its tab control, and a grid or button
  // of a page by its control id (null where the dialog has none).
  virtual CMainDlgBase* GetMainDialog() { return nullptr; }
  virtual COstrelTabCtrl* GetTabControl() { return nullptr; }
  virtual COstrelGridCtrl* GetGridControl(int nControlId) { (void)nControlId; return nullptr; }
  virtual CWnd* GetButtonControl(int nControlId) { (void)nControlId; return nullptr; }
  // A results control that goes: the dialog's results page lets go of it where it holds it.
  virtual void ForgetResultControl(CWnd* pControl) { (void)pControl; }

protected:
  ~CDachInputDialog() = default;
};

// Implemented by the roof's preview dialog (CDachPreviewDlg) and by its windowless stand-in. The
// preview registers its controls in the roof data (m_p3DControl of page 0, m_p2DControl of page 1,
// m_pResultControl of page 3) while its pages exist; the model draws, saves and highlights
// through them.
class CDachPreviewDialog
{
public:
  // Makes a page current (0 3D sketch, 1 2D sketch, 2 report, 3 results); a page change lets
  // CDachData::RefreshPreview draw it.
  virtual void SelectPage(int nPage, int nRedraw) = 0;
  // The page shown: the tab control's current selection, -1 before the first.
  virtual int GetCurrentPage() = 0;
  // Takes the 3D view stored in the roof's sketch options after a document was read.
  virtual void Restore3DPerspective() {}
  // The data exchange of the preview's own controls, with every exchange of the input tabs.
  virtual void ExchangePreview(BOOL bSave) { (void)bSave; }
  // The roof data goes before the preview: from now on the preview draws and exchanges nothing.
  virtual void ForgetData() {}

protected:
  ~CDachPreviewDialog() = default;
};
