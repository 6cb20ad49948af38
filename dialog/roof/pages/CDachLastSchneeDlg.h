// CDachLastSchneeDlg: the page "Schnee- & Windlast" of the loads tab: load standard, snow zone and
// altitude with s_k, the wind inputs with q, and the zone pickers, on a working copy of the roof data.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"
#include "ChoiceList.h"

class CDachLastSchneeDlg;

// The 31-row grid of the snow and wind inputs; the value cells are in column 3.
class CDachLastSchneeGrid01 : public COstrelGridCtrlDach
{
public:
  enum { kRows = 31, kValueColumn = 3 };

  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  void CheckCell(int nRow, int nCol, int nType) override;
  void OnComboSelected(int nRow, int nCol, int nIndex) override;
  void OnRowCommand(int nRow, int nCol, UINT nId) override;

  // The lists of the load standard and national document codes given.
  void FillChoiceLists(int nNormEC, int nNormNAD);
  void ShowRowsByRoofType();
  // s_k and q from the current inputs, stored as plain numbers and shown.
  void RecalcSnowLoad();
  void RecalcGustPressure();

  const ChoiceList& SnowZones() const { return m_SnowZones; }
  const ChoiceList& TerrainCategories() const { return m_TerrainCategories; }

  CDachLastSchneeDlg* m_pDlg = nullptr;  // set by the dialog's exchange; re-places its side controls

private:
  // Stores the grid; whether the standard of rows 1 and 2 changed with it.
  bool StoreStandard();
  void DefineCells();
  // The choice list of a combo row (1, 2, 3, 19, 20), else null.
  ChoiceList* ListOfRow(int nRow);

  ChoiceList m_Standards, m_NationalDocs, m_SnowZones, m_WindZones, m_TerrainCategories;
  bool m_bBusy = false;
};

class CDachLastSchneeDlg : public CDachGridPopUpDlg
{
public:
  enum { IDD = 7019 };
  enum : UINT
  {
    IDC_GRID = 24033,
    IDC_SNOW_ZONE = 24121,
    IDC_BUILDUP_LEFT = 24149,
    IDC_BUILDUP_RIGHT = 24150,
    IDC_NOTE = 24147,
  };
  // The wind-zone and terrain buttons, one of each shown, by roof type code 0 to 6.
  static const UINT kWindZoneButtons[7];
  static const UINT kTerrainButtons[7];

  explicit CDachLastSchneeDlg(CWnd* pParent = NULL);
  ~CDachLastSchneeDlg() override;

  // The cell to focus when the page opens (row and column of the grid); none by default.
  void SetFocusRequest(int nRow, int nCol);

  // true: the controls into the working copy; false: the working copy into the controls.
  void ExchangeData(bool bSave);
  // Moves the zone and terrain buttons and the build-up combos beside the grid rows they serve and
  // shows those of the roof type.
  void PlaceSideControls();
  // The help PDF of the loads by roof type.
  void OpenHelp();

  CDachLastSchneeGrid01& Grid() { return m_Grid; }
  const ChoiceList& BuildUpSides() const { return m_BuildUpSides; }

  afx_msg void OnSnowZoneButton();
  afx_msg void OnWindZoneButton();
  afx_msg void OnTerrainCategoriesButton();
  afx_msg void OnBuildUpSideChanged();

protected:
  void DoDataExchange(CDataExchange* pDX) override;
  BOOL OnInitDialog() override;
  void OnOK() override;
  DECLARE_MESSAGE_MAP()

private:
  // A zone picker by municipality over a zone file below the install root; on OK the location texts
  // are stored, and the zone code of the text found among pszZones (case aside) into *pZone.
  bool PickZone(LPCTSTR pszFile, LPCTSTR pszTitle, LPCTSTR pszZoneLabel, const char* const* pszZones, int nZones,
                int* pZone);

  // Eurocode without German annex: the climate region chooser, s_k recomputed for a new region.
  void ChooseClimateRegion();

  ChoiceList m_BuildUpSides;
  CDachLastSchneeGrid01 m_Grid;
  int m_nBuildUpLeft = 0;
  int m_nBuildUpRight = 0;
  int m_nFocus = -1;
  int m_nFocusRow = -1;
  int m_nFocusCol = -1;
};
