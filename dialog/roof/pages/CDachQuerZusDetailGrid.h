// CDachQuerZusDetailGrid: the base of the timber and steel reinforcement grids: the entry they
// edit and the fastener rows 6 to 9 (type, kind, size, predrilled) both share.
#pragma once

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
