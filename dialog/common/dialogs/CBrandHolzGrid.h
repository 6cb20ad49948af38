// CBrandHolzGrid: the property grid of the timber fire-resistance dialog: fire resistance class,
// exposure, charring rate, calculation method, protection, and tch, tf, k2, k3 of a protected
// member.
#pragma once

#include "CSimpleGrid.h"
#include "ChoiceList.h"

struct DACH_BrandType;
class CDlgBrandHolz;

class CBrandHolzGrid : public CSimpleGrid
{
public:
  enum
  {
    rowClass = 0,
    rowExposure = 1,
    rowBeta = 2,
    rowMethod = 3,
    rowProtected = 4,
    rowTch = 5,
    rowTf = 6,
    rowK2 = 7,
    rowK3 = 8,
  };

  CBrandHolzGrid();

  void SetRecord(DACH_BrandType* pRecord) { m_pRecord = pRecord; }
  void SetFourSidedOnly(bool bOnly) { m_bFourSidedOnly = bOnly; }
  void SetDialog(CDlgBrandHolz* pDlg) { m_pDlg = pDlg; }

  // The entries of the record's fields, then the simple grid's build, then the choices again.
  void BuildGrid() override;
  // Builds the lists of classes, exposures (translated and as stored) and methods; with the
  // four-sided-only option the exposure is fixed to "4-seitig".
  void FillChoices();
  // Enables the cells of tch, tf, k2 and k3 exactly while the member is protected.
  void ApplyProtection(bool bProtected);

  // The exposure's untranslated text at a position of the list ("" outside it).
  CString ExposureText(int nIndex) const;

protected:
  void OnCheckChanged(int nRow, int nCol) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;

private:
  DACH_BrandType* m_pRecord = nullptr;
  ChoiceList m_Classes;
  ChoiceList m_Exposures;           // translated
  ChoiceList m_ExposuresUntranslated;
  ChoiceList m_Methods;
  bool m_bFourSidedOnly = false;
  CDlgBrandHolz* m_pDlg = nullptr;
};
