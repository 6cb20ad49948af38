/*
 * Edits the timber section of one reinforcement in a grid with fixed rows: sizes in rows 1 to 3,
 * timber class in row 4, the material editor's button in row 5, then the fastener rows handled by
 * the base grid. ExchangeData moves values between the cells and the entry. The edit handlers
 * first store the cells, then update the fastener group from the entry, and where that changes
 * what is shown they load the cells again; loading first would discard the input.
 */
#include "CDachQuerZusHolzDlg.h"

#include "CDachData.h"
#include "CMateHandler.h"
#include "TimberStandardName.h"

namespace {

const char kContext[] = "DachQuerZusHolz";

}  // namespace

CDachQuerZusHolzGrid01::CDachQuerZusHolzGrid01() : CDachQuerZusDetailGrid(kContext) { UseHeaderStrip(true); }

void CDachQuerZusHolzGrid01::UpdateStandardName()
{
  if (!m_pData)
    return;
  const int code = m_pData->m_nNorm, annex = m_pData->m_nLaendercode;
  // Code 32 also needs an annex from 0 to 2. With 32 and annex 3 the name stays as it was, which
  // is empty if no listed code came before.
  const bool listed = code == 3 || code == 4 || code == 5 || code == 14 || (code == 32 && annex >= 0 && annex <= 2);
  if (listed)
    m_strStandard = TimberStandardName(code, annex);
}

void CDachQuerZusHolzGrid01::FillMaterials()
{
  UpdateStandardName();
  CMateHandler& h = GetMateHandler();
  h.OpenStandardDb(1);
  h.OpenUserDb(1);
  m_Materials.RemoveAll();
  h.ListObjects("Holz", "Natur- u. Brettschichtholz", m_strStandard, m_Materials);
  // The timber combo sits in row 4, so the rows must have been set up before the list can be
  // attached.
  if (GetRowCount() > 4)
    SetComboItems(4, 1, m_Materials);
}

void CDachQuerZusHolzGrid01::BuildGrid()
{
  static const char* const captions[9] = {"Breite",         "Dicke",
                                          "Abstand der Oberkante z", "Holzart und Sortierklasse",
                                          "Materialeditor", "Verbindungsmitteltyp",
                                          "Verbindungsmittelart",    "Durchmesser",
                                          "vorgebohrt"};
  SetupRows("Holzverstärkung", captions);
  FillMaterials();
}

void CDachQuerZusHolzGrid01::ShowRow(int nRow)
{
  if (nRow != 1)
    return;
  for (int r = 1; r <= 3; ++r)
    DefineCell(r, 1, typeValue, "%.1lf cm");
  DefineCell(4, 1, typeCombo, "");
  DefineCell(5, 1, typeButton, "");
  SetButtonText(5, 1, Tr("Materialeditor"));
  DefineFastenerRows();
}

void CDachQuerZusHolzGrid01::ExchangeData(bool bSave)
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  if (bSave) {
    StoreCellCDouble(1, 1, &z->b, true);
    StoreCellCDouble(2, 1, &z->d, true);
    StoreCellCDouble(3, 1, &z->z, true);
    const CString timber = GetComboText(4, 1);
    // An empty combo text does not erase the stored timber class.
    if (!timber.IsEmpty())
      z->holz = timber;
    StoreFastener();
  } else {
    ShowCellCDouble(1, 1, z->b, true);
    ShowCellCDouble(2, 1, z->d, true);
    ShowCellCDouble(3, 1, z->z, true);
    ShowCellComboText(4, 1, z->holz, false);
  }
  ShowFastener();
  Redraw();
}

void CDachQuerZusHolzGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol;
  if (nType == typeCombo || nType == typeDropList)
    return;
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  // Must come first, since SetMemberSize reads the width and thickness from the entry: a typed 12
  // has to be in z->b by then. The diameters are refilled after that, because they depend on the
  // member size.
  ExchangeData(true);
  if (nRow == 1 || nRow == 2) {
    z->verbMittel.SetMemberSize(true, z->b.GetValue(), z->d.GetValue());
    RefillSizes();
  }
  ExchangeData(false);
}

void CDachQuerZusHolzGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  ExchangeData(true);
  if (nRow == 4) {
    z->verbMittel.SetMemberMaterials(z->holz, m_pData->m_Quer.material);
    return;
  }
  if (nRow == rowType || nRow == rowKind) {
    OnFastenerChosen(nRow);
    ExchangeData(false);
  }
}

void CDachQuerZusHolzGrid01::OnButtonClicked(int nRow, int nCol)
{
  (void)nCol;
  DACH_SubZusatzQuerType* z = Entry();
  if (!z || nRow != 5)
    return;
  // Saves what the cells hold before the editor opens; the load at the end would otherwise
  // overwrite it with the older entry values.
  ExchangeData(true);
  GetMateHandler().OpenMaterialEditor("Holz", "Natur- u. Brettschichtholz", m_strStandard, z->holz, 0);
  FillMaterials();
  ExchangeData(false);
}

// The base receives m_Grid before that member is constructed, so its constructor may keep the
// reference but not use the grid.
CDachQuerZusHolzDlg::CDachQuerZusHolzDlg(CWnd* pParent)
    : CDachQuerZusDetailDlg(IDD, "Querschnittsverstärkung mit einem Holzquerschnitt", IDC_GRID, IDC_PICTURE, kContext, m_Grid)
{
  (void)pParent;
}

CDachQuerZusHolzDlg::~CDachQuerZusHolzDlg() = default;
