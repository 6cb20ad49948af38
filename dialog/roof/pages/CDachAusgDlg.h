// CDachAusgDlg: the pop-up "Ausgabe" of the control-values tab: which report sections and graphics
// the calculation writes, with the presets "minimal", "optimal" and "maximal", on a working copy.
#pragma once

#include "CDlgBaseDach.h"
#include "COstrelGridCtrlDach.h"

class CDachAusgDlg;

// The text output switches.
class CDachAusgGrid01 : public COstrelGridCtrlDach
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;
  void ExchangeData(bool bSave) override;
  // Any toggled switch makes the flags the user's own ("benutzerdef.").
  void OnCheckChanged(int nRow, int nCol) override;

  CDachAusgDlg* m_pDlg = nullptr;

protected:
  // The flag of a data row, null for none.
  virtual int* Flag(int nRow);
  // The rows the standard hides (done on every load).
  virtual void ShowRowsForStandard();
};

// The graphics switches: the two sketches and the plots.
class CDachAusgGrid02 : public CDachAusgGrid01
{
public:
  void BuildGrid() override;
  void ShowRow(int nRow) override;

protected:
  int* Flag(int nRow) override;
  void ShowRowsForStandard() override {}
};

class CDachAusgDlg : public CDlgBaseDach
{
public:
  enum { IDD = 7013 };
  enum : UINT { IDC_GRID_TEXT = 24093, IDC_PRESET = 24094, IDC_GRID_GRAPHICS = 24095, IDC_ALLGEMEINES = 13376 };

  explicit CDachAusgDlg(CWnd* pParent = NULL);
  ~CDachAusgDlg() override;

  // Makes the flags those of preset 0 to 3; a preset the user chose sets the sketch flags too.
  void ApplyPreset(int nPreset, bool bWithSketchFlags);
  // A switch was toggled: the flags are the user's own now.
  void OnFlagToggled();

  CDachAusgGrid01& TextGrid() { return m_Grid1; }
  CDachAusgGrid02& GraphicsGrid() { return m_Grid2; }
  CDachData& WorkingCopy() { return m_Copy.Data(); }

protected:
  BOOL OnInitDialog() override;
  void DoDataExchange(CDataExchange* pDX) override;
  void OnOK() override;
  afx_msg void OnPresetChanged();
  afx_msg void OnAllgemeines();
  DECLARE_MESSAGE_MAP()

private:
  CDachAusgGrid01 m_Grid1;
  CDachAusgGrid02 m_Grid2;
  DachWorkingCopy m_Copy;
};
