/*
 * Builds a pop-up that edits the control values of the design standard in a grid with a label and
 * one input cell per row. Two lookup functions map a row number to the field it edits, so that
 * loading and storing walk the same rows in the same way. The standard code decides which rows
 * show and which class texts are offered; the roof type decides part of the labels and whether one
 * wind row can be edited. Row numbers are the link between labels, cell types, visibility and
 * fields, so a moved row has to be moved in each of these places.
 */
#include "CDachNormDlg.h"

#include "CDachData.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachNorm";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  // The initializer of a function-local static runs once, so the template is registered with the
  // first dialog and later constructors pass straight through.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachNormDlg::IDD;
    t.caption = "Normsteuerwerte";
    t.cx = 360;
    t.cy = 300;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", CDachNormDlg::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 346, 264},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 240, 278, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 300, 278, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// The field of a check row (2 to 5, 18, 19, 21 to 25) or a value row (6 to 17, 20).
int* CheckField(DACH_NormType& n, int nRow)
{
  // A null result means "not a check row" and makes the callers try ValueField next.
  switch (nRow) {
    case 2: return &n.kriechen;
    case 3: return &n.berechneDubi0;
    case 4: return &n.berechneDubi1;
    case 5: return &n.berechneDubi2;
    case 18: return &n.negativF_relevant;
    case 19: return &n.sogMitcp1;
    case 21: return &n.WindEinzelWieSatteldach;
    case 22: return &n.kcrIrrevant;
    case 23: return &n.MannlastKragarm;
    case 24: return &n.MannlastFeld;
    case 25: return &n.MannlastKehlbalken;
    default: return nullptr;
  }
}

CDouble* ValueField(DACH_NormType& n, int nRow)
{
  // The order is that of the rows: four groups of three, one entry per situation. Row 13 takes
  // values[7], zulF_Kehlbalken11, and carries the label for collar beam 1 in the second situation.
  CDouble* const values[] = {&n.zulF_Feld0,        &n.zulF_Feld1,        &n.zulF_Feld2,        &n.zulF_Kragarm0,
                             &n.zulF_Kragarm1,     &n.zulF_Kragarm2,     &n.zulF_Kehlbalken10, &n.zulF_Kehlbalken11,
                             &n.zulF_Kehlbalken12, &n.zulF_Kehlbalken20, &n.zulF_Kehlbalken21, &n.zulF_Kehlbalken22};
  if (nRow >= 6 && nRow <= 17)
    return values[nRow - 6];
  return nRow == 20 ? &n.FaktorEGSog : nullptr;
}

// The index is the same as the last digit of the limit fields, so reordering these texts would put
// labels beside the wrong values.
const char* const kSituations[3] = {"für Situation quasi-ständig (Endverformung)", "für Situation selten (Endverformung)",
                                    "für Situation selten (Anfangsverformung)"};

// The rows a standard code 5 (DIN 1052:1988) hides: every rare situation and the crack factor.
bool HiddenForOldStandard(int nRow)
{
  // Of each group of three limits from row 6 on, only the first stays: rows 6, 9, 12 and 15. Row 2
  // is missing here because it works the other way round and is handled in BuildGrid.
  switch (nRow) {
    case 4: case 5: case 7: case 8: case 10: case 11: case 13: case 14: case 16: case 17: case 22: return true;
    default: return false;
  }
}

}  // namespace

void CDachNormGrid01::BuildGrid()
{
  const int code = m_pData ? m_pData->m_nNorm : 0;
  // The list belongs to the grid and outlives a build, so it is emptied first; otherwise a second
  // build would append the classes again.
  m_ServiceClasses.ClearItems();
  const char* const oldClasses[] = {"Gleichgewichtsfeuchte < 18%", "Bauteil ist allseitig der Witterung ausgesetzt",
                                    "Bauteil steht dauernd im Wasser"};
  const char* const classes[] = {"Nutzklasse 1 - Holzfeuchte 5-15%", "Nutzklasse 2 - Holzfeuchte 10-20%",
                                 "Nutzklasse 3 - Holzfeuchte 12-24%"};
  // Both sets of texts use the ids 0 to 2, so a stored class stays valid when the standard changes
  // and only its wording differs.
  for (int i = 0; i < 3; ++i)
    m_ServiceClasses.AddItem(i, Tr(code == 5 ? oldClasses[i] : classes[i]));

  SetupGrid(kRows, 2, 1, 0);
  SetColumnWidth(0, 16);
  SetColumnWidth(1, 10);
  SetRowVisible(0, false);
  SetColumnCaption(0, Tr("Normsteuerwerte"));
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  const CString member = Tr(type == 1 || type == 2 ? "der Holzbalkendecke" : "des Kehlbalkens");
  const char* const plain[] = {"Nutzklasse", "Kriechen berücksichtigen",
                               "Verformung ermitteln für Situation quasi-ständig (Endverformung)",
                               "Verformung ermitteln für Situation selten (Endverformung)",
                               "Verformung ermitteln für Situation selten (Anfangsverformung)"};
  for (int r = 1; r <= 5; ++r)
    SetCellText(r, 0, Tr(plain[r - 1]));
  // One pass fills one row in each of the four groups: s = 1 writes rows 7, 10, 13 and 16.
  for (int s = 0; s < 3; ++s) {
    SetCellText(6 + s, 0, Tr(CString("zul. Verformungen der Sparren ") + kSituations[s]));
    SetCellText(9 + s, 0, Tr(CString("zul. Verformungen der Kragarme ") + kSituations[s]));
    SetCellText(12 + s, 0, Tr("zul. Verformungen ") + member + " 1 " + kSituations[s]);
    SetCellText(15 + s, 0, Tr("zul. Verformungen ") + member + " 2 " + kSituations[s]);
  }
  const char* const tail[] = {"neg. Verformungen sind bemessungsrelevant", "Windsognachweis mit cp1-Werten durchführen",
                              "Faktor für Eigengewichtslasten beim Sognachweis", "Windlasten wie beim Satteldach",
                              "Rissbeiwert kcr wird nicht berücksichtigt", "Kragarm-Mannlasten berücksichtigen",
                              "Feld-Mannlasten berücksichtigen", "Kehlbalken-Mannlasten berücksichtigen"};
  for (int r = 18; r <= 25; ++r)
    SetCellText(r, 0, Tr(tail[r - 18]));
  // Creep is offered for code 5 only. The call sets both states, unlike ShowRow, which only hides.
  SetRowVisible(2, code == 5);
  RecalcLayout();
}

void CDachNormGrid01::ShowRow(int nRow)
{
  const int code = m_pData ? m_pData->m_nNorm : 0;
  SetCellDisabled(nRow, 0, true);
  if (nRow == 1) {
    DefineCell(nRow, 1, typeCombo, "");
    m_ServiceClasses.FillGridCombo(this, nRow, 1, -1);
  } else if (nRow >= 6 && nRow <= 17) {
    // Limits are shown without decimals, while the factor in row 20 needs two.
    DefineCell(nRow, 1, typeValue, "%.0lf");
  } else if (nRow == 20) {
    DefineCell(nRow, 1, typeValue, "%.2lf");
  } else {
    DefineCell(nRow, 1, typeCheck, "");
  }
  if (code == 5 && HiddenForOldStandard(nRow))
    SetRowVisible(nRow, false);
}

void CDachNormGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_NormType& n = m_pData->m_Steu.norm;
  if (bSave) {
    m_ServiceClasses.PickFromGridCell(this, 1, 1, n.nutzKlasse);
    // Row 1 is the combo and has been stored above; the loop takes the check and value rows, and
    // the lookup decides which of the two a row is.
    for (int r = 2; r < kRows; ++r) {
      if (int* flag = CheckField(n, r))
        StoreCellCheck(r, 1, flag, true);
      else if (CDouble* value = ValueField(n, r))
        StoreCellCDouble(r, 1, value, true);
    }
    return;
  }
  // A stored class that is not in the list shows as an empty combo instead of as one of the three
  // classes.
  if (m_ServiceClasses.IndexOfId(n.nutzKlasse, -1) >= 0)
    m_ServiceClasses.ShowInGridCell(this, 1, 1, n.nutzKlasse, "");
  else
    SetComboText(1, 1, "");
  for (int r = 2; r < kRows; ++r) {
    if (int* flag = CheckField(n, r))
      ExchangeCheck(r, 1, *flag);
    else if (CDouble* value = ValueField(n, r))
      SetCellCDouble(r, 1, *value);
  }
  // Only roof type 0 can edit the wind row. For other types it stays visible but greyed.
  SetCellEnabled(21, 1, m_pData->m_Steu.dachtyp == 0);
  Redraw();
}

BEGIN_MESSAGE_MAP(CDachNormDlg, CDachGridPopUpDlg)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, DachOpenHelp(kContext, "help\\Velk-DOZA Steuerwerte.pdf"); *pResult = TRUE;
                return TRUE;)
END_MESSAGE_MAP()

CDachNormDlg::CDachNormDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  // The template has to be registered before DoModal needs it for this IDD, and the constructor is
  // a point that each instance passes.
  RegisterTemplate();
  m_Grid.UseHeaderStrip(true);
}

CDachNormDlg::~CDachNormDlg() = default;
