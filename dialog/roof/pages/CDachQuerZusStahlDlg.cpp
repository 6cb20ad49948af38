/*
 * Edits the steel profile of one reinforcement: series, profile, distance and grade in rows 1 to
 * 4, the material editor in row 5, then the base grid's fastener rows. The choices depend on each
 * other: the series decides the profile list, and the profile decides the member size given to the
 * fastener group. So a selection is stored in the entry first, the dependent lists and sizes are
 * worked out from the entry, and the cells are loaded last.
 */
#include "CDachQuerZusStahlDlg.h"

#include "CDachData.h"
#include "CMateHandler.h"
#include "DachSteelProfile.h"

namespace {

const char kContext[] = "DachQuerZusStahl";

// The steel standard of the grades for a design code and annex; null for an unlisted one.
LPCTSTR SteelStandardName(int nCode, int nAnnex)
{
  // The null result matters to FillLists, which then keeps the standard it used before.
  switch (nCode) {
    case 3: return "EC 3";
    case 4:
    case 5: return "DIN 18800";
    case 14: return "SIA 263:2003";
    case 32:
      switch (nAnnex) {
        case 0: return "EC3 NA (DE)";
        case 1: return "EC3 NA (F)";
        case 2: return "EC3 NA (GB)";
        default: return nullptr;
      }
    default: return nullptr;
  }
}

bool Holds(const CStringArray& list, const CString& text)
{
  for (INT_PTR i = 0; i < list.GetSize(); ++i)
    if (list[i] == text)
      return true;
  return false;
}

}  // namespace

CDachQuerZusStahlGrid01::CDachQuerZusStahlGrid01() : CDachQuerZusDetailGrid(kContext) { UseHeaderStrip(true); }

void CDachQuerZusStahlGrid01::FillLists()
{
  if (m_pData)
    if (LPCTSTR name = SteelStandardName(m_pData->m_nNorm, m_pData->m_nLaendercode))
      m_strStandard = name;
  CMateHandler& h = GetMateHandler();
  h.OpenStandardDb(1);
  h.OpenUserDb(1);
  m_Grades.RemoveAll();
  h.ListObjects("Stahl", "Baustahl", m_strStandard, m_Grades);
  m_Catalogue.RefreshIfChanged();
  m_Catalogue.GetSeriesNames(m_Series);
  m_Profiles.RemoveAll();
  // The profile list follows the series stored in the entry, not the one in the cell, so a newly
  // chosen series has to be stored before this runs. Without an entry the list stays empty.
  if (const DACH_SubZusatzQuerType* z = Entry())
    m_Catalogue.GetProfileNames(z->profilSerie, m_Profiles, -1);
  if (GetRowCount() > 4) {
    SetComboItems(1, 1, m_Series);
    SetComboItems(2, 1, m_Profiles);
    SetComboItems(4, 1, m_Grades);
  }
}

void CDachQuerZusStahlGrid01::BuildGrid()
{
  static const char* const captions[9] = {"Profilserie",    "Profil",
                                          "Abstand der Oberkante z", "Stahlgüte nach DIN 18800",
                                          "Materialeditor", "Verbindungsmitteltyp",
                                          "Verbindungsmittelart",    "Durchmesser",
                                          "vorgebohrt"};
  SetupRows("Stahlverstärkung", captions);
  FillLists();
}

void CDachQuerZusStahlGrid01::ShowRow(int nRow)
{
  if (nRow != 1)
    return;
  DefineCell(1, 1, typeDropList, "");
  DefineCell(2, 1, typeDropList, "");
  DefineCell(3, 1, typeValue, "%.1lf cm");
  DefineCell(4, 1, typeDropList, "");
  DefineCell(5, 1, typeButton, "");
  SetButtonText(5, 1, Tr("Materialeditor"));
  DefineFastenerRows();
}

void CDachQuerZusStahlGrid01::ExchangeData(bool bSave)
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  if (bSave) {
    // a series or profile the catalogue does not hold shows empty and stays as stored
    const CString series = GetComboText(1, 1), profile = GetComboText(2, 1), grade = GetComboText(4, 1);
    if (!series.IsEmpty() && Holds(m_Series, series))
      z->profilSerie = series;
    if (!profile.IsEmpty() && Holds(m_Profiles, profile))
      z->profilName = profile;
    if (!grade.IsEmpty())
      z->stahlguete = grade;
    StoreCellCDouble(3, 1, &z->z, true);
    StoreFastener();
  } else {
    // The defaults "U" and "U 100" are not in the catalogue lists and so appear as empty cells,
    // while the entry keeps them.
    SetComboText(1, 1, Holds(m_Series, z->profilSerie) ? z->profilSerie : CString());
    SetComboText(2, 1, Holds(m_Profiles, z->profilName) ? z->profilName : CString());
    ShowCellComboText(4, 1, z->stahlguete, false);
    ShowCellCDouble(3, 1, z->z, true);
  }
  ShowFastener();
  Redraw();
}

void CDachQuerZusStahlGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol;
  // Selections are left to OnComboSelected. The distance is the value typed here, and it has no
  // part in the member size, so storing is enough.
  if (nType != typeCombo && nType != typeDropList)
    ExchangeData(true);
}

void CDachQuerZusStahlGrid01::TakeProfile()
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  double s = 0, h = 0;
  // Fills s and h with the web's thickness and straight height in centimetres; UPN 100 gives 0.6
  // and 6.6. The fasteners are sized for this web, so the diameters are refilled afterwards.
  DachSteelWebMember(z->profilSerie, z->profilName, s, h);
  z->verbMittel.SetMemberSize(true, s, h);
  RefillSizes();
}

void CDachQuerZusStahlGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  // Puts the new selection into the entry, from which all the cases below read.
  ExchangeData(true);
  switch (nRow) {
    case 4: z->verbMittel.SetMemberMaterials(z->stahlguete, m_pData->m_Quer.material); return;
    case 1:
      // the profiles of the new series, its first one chosen
      FillLists();
      // A profile the new series also holds is kept; otherwise the first one is taken. Changing
      // from "U" to "UPN" replaces "U 100" with the first UPN profile. If the series has no
      // profiles, the old name stays.
      if (m_Profiles.GetSize() > 0 && !Holds(m_Profiles, z->profilName))
        z->profilName = m_Profiles[0];
      // Needed even though the user chose only a series, because the profile may have just changed
      // and the fastener group would still have the old web.
      TakeProfile();
      break;
    case 2: TakeProfile(); break;
    case rowType:
    case rowKind: OnFastenerChosen(nRow); break;
    default: return;
  }
  ExchangeData(false);
}

void CDachQuerZusStahlGrid01::OnButtonClicked(int nRow, int nCol)
{
  (void)nCol;
  DACH_SubZusatzQuerType* z = Entry();
  if (!z || nRow != 5)
    return;
  GetMateHandler().OpenMaterialEditor("Stahl", "Baustahl", m_strStandard, z->stahlguete, 0);
  // The editor may have changed the available grades, so the lists are read again before the cells
  // are shown.
  FillLists();
  ExchangeData(false);
}

CDachQuerZusStahlDlg::CDachQuerZusStahlDlg(CWnd* pParent)
    : CDachQuerZusDetailDlg(IDD, "Querschnittsverstärkung mit einem Stahlprofil", IDC_GRID, IDC_PICTURE, kContext, m_Grid)
{
  (void)pParent;
}

CDachQuerZusStahlDlg::~CDachQuerZusStahlDlg() = default;
