// CDachSteuDlg: the control-values tab of the roof dialog: design standard and national annex,
// system calculation, roof type within the module, single-point calculation, and the dialogs of
// the general, output, standard and fire-protection settings.
#pragma once

#include "CDlgBaseDach.h"

class CDachSteuDlg : public CDlgBaseDach
{
  DECLARE_DYNAMIC(CDachSteuDlg)

public:
  enum { IDD = 7002 };
  enum : UINT
  {
    IDC_BOX_VORSCHRIFT = 24012,
    IDC_BOX_DACHTYP = 24013,
    IDC_BOX_KEHLBALKEN = 24026,
    IDC_NORM_DIN1988 = 24027,
    IDC_NORM_DIN = 24024,
    IDC_NORM_EC5 = 24025,
    IDC_NORM_EC5NA = 24028,
    IDC_ANNEX = 10133,
    IDC_BEMESSUNG = 24021,
    IDC_NACHWEIS = 24022,
    IDC_TYPE_FIRST = 24111,  // the seven roof types 24111 to 24117
    IDC_TYPE_LAST = 24117,
    IDC_DROVIK = 24132,
    IDC_EIPU_EXTENDED = 24122,
    IDC_EIPU_CLASSIC = 24123,
    IDC_MODE_BEMESSUNG = 24124,
    IDC_MODE_NACHWEIS = 24125,
    IDC_ALLGEMEINES = 19140,
    IDC_AUSGABE = 24092,
    IDC_NORMSTEUERWERTE = 24119,
    IDC_BRANDSCHUTZ = 24121,
    IDC_LOGO_DIN = 19736,
    IDC_LOGO_EC = 19737,
    IDC_LOGO_OTHER = 19738,
    IDC_NOTE = 24134,
  };

  explicit CDachSteuDlg(CWnd* pParent = NULL);
  ~CDachSteuDlg() override;

  // ---- Data exchange (the framework's first, then the page's members into the roof data)
  virtual void ExchangeData(BOOL bSave);
  // Reloads the page and shows only the roof types the position's module offers.
  void RefreshRoofTypeOptions();

  // The standard index shown for a standard code (5, 4, 3, 32), -1 for another code; and back.
  static int StandardIndexOfCode(int nCode);
  static int StandardCodeOfIndex(int nIndex);

  // ---- Command handlers
  void OnStandardClicked();
  void OnSystemCalculationClicked();
  void OnRoofTypeClicked();
  void OnMethodClicked();
  void OnModeClicked();
  void OnAnnexChanged();
  void OnAllgemeines();
  void OnAusgabe();
  void OnNormsteuerwerte();
  void OnBrandschutz();

  // page members
  int m_nStandard = 0;  // 0 DIN 1052:1988, 1 DIN 1052, 2 EC 5, 3 EC 5 with national annex
  int m_nMethod = 0;    // 0 extended, 1 classic single points
  int m_nMode = 0;      // 0 design, 1 check

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override {}
  void OnCancel() override {}
  DECLARE_MESSAGE_MAP()

private:
  int m_nShownStandard = 0;  // the standard index the last load showed

  void StandardStep();
  void UpdateNote();
  void EnableModeRadios();
};
