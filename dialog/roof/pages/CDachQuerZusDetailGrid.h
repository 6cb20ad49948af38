// CDachQuerZusDetailGrid and CDachQuerZusDetailDlg: the base of the timber and steel
// reinforcement grids (the entry they edit, the fastener rows 6 to 9: type, kind, size,
// predrilled) and of their dialogs (a working copy of the list's, the program help on F1).
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "DACH_Records.h"

class CDachQuerZusDetailGrid : public COstrelGridCtrlDach
{
public:
  enum { rowType = 6, rowKind = 7, rowSize = 8, rowPredrilled = 9 };

  explicit CDachQuerZusDetailGrid(LPCTSTR pszContext) : m_pszContext(pszContext) {}

  // The index of the entry the grid edits, set by the opener.
  void SetEntry(int nIndex) { m_nEntry = nIndex; }
  // The entry, null while the index names none.
  DACH_SubZusatzQuerType* Entry() const;

  void OnCheckChanged(int nRow, int nCol) override;

protected:
  CString Tr(LPCTSTR pszText) const;
  // Grid, header strip and captions of rows 1 to 9 (row 0 hidden).
  void SetupRows(LPCTSTR pszHeader, const char* const (&captions)[9]);
  void DefineFastenerRows();
  void ShowFastener();
  void StoreFastener();
  // The sizes for the group's members again; with none fitting the message, and type, kind and
  // size back to the first entries.
  void RefillSizes();
  // A choice of row 6 (type) or 7 (kind): the lists below it, the steel grade and the spacings.
  void OnFastenerChosen(int nRow);

  LPCTSTR m_pszContext;
  int m_nEntry = -1;
};

class CDachQuerZusDetailDlg : public CDachGridPopUpDlg
{
public:
  // The dialog resource: the grid, a picture, OK and Cancel.
  CDachQuerZusDetailDlg(UINT nIDTemplate, LPCTSTR pszCaption, UINT nGridId, UINT nPictureId, LPCTSTR pszContext,
                        CDachQuerZusDetailGrid& grid);
  ~CDachQuerZusDetailDlg() override;

  void SetEntry(int nIndex) { m_rDetailGrid.SetEntry(nIndex); }
  // The roof's program help, translated in the dialog's context.
  void OpenHelp();

protected:
  DECLARE_MESSAGE_MAP()

private:
  CDachQuerZusDetailGrid& m_rDetailGrid;  // a member of the derived dialog
  LPCTSTR m_pszHelpContext;
};
