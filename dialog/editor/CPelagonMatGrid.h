// CPelagonMatGrid: the values of one material or profile, each with a check that makes it part
// of the table the editor inserts.
#pragma once

#include "COstrelGridCtrl.h"

#include <afxtempl.h>

class CPelagonMatGrid : public COstrelGridCtrl
{
public:
  struct CImportItem
  {
    int active = 0;
    CString name, variable, value, unit;
  };
  typedef CArray<CImportItem, const CImportItem&> CImportItemArray;

  CPelagonMatGrid() = default;

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  // 0: the rows from the items; 1: the items' active flags from the rows' checks.
  void Exchange(int bSave);

  CImportItemArray m_arrItems;
};
