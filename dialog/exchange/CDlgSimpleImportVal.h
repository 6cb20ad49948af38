// CDlgSimpleImportVal: the value-import dialog for one value of one input cell; it only chooses,
// the caller applies the value with ApplyToPosition. The position and tree item chosen last are
// remembered for the next time while the library is loaded.
#pragma once

#include "CDlgImportValBase.h"

class CBaseData;

class CDlgSimpleImportVal : public CDlgImportValBase
{
public:
  enum
  {
    IDD = 536
  };

  explicit CDlgSimpleImportVal(CWnd* pParent = nullptr);

  // Enters the chosen value into the position's variable definitions and makes it known to the
  // position's formulas.
  void ApplyToPosition(CBaseData* pPosition);
  void FillPositionList() override;
  void OnPositionChanged() override;

  // The remembered position name and tree path, shared by every instance.
  static CString& LastPosition();
  static CString& LastTreePath();

  ImpVal m_ImpVal;  // the chosen value, its variable name formed

protected:
  BOOL OnInitDialog() override;
  void OnOK() override;
  bool IsPreselected(const CString& strName) const override;
  afx_msg void OnHelp();
  afx_msg void OnTreeDblClk(NMHDR* pHdr, LRESULT* pResult);
  DECLARE_MESSAGE_MAP()
};
