/*
 * Edits the fire-design values of one timber member as rows bound to the fields of a
 * DACH_BrandType record. The record has to be set before BuildGrid, which adds no entries without
 * one. The constructor already fills the choice lists, so they are there for the combo rows of the
 * first build, and BuildGrid fills them again at its end. A change of the protection check box
 * goes on to the dependent cells, the record and the dialog.
 */
#include "CBrandHolzGrid.h"

#include "CDlgBrandHolz.h"
#include "DACH_BrandType.h"

#include <sarnik.h>

namespace
{
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_stabh", "BrandDlg", pszText); }

const char* const kClasses[] = {"R 30", "R 60", "R 90", "R 120", "R 180"};
const char* const kExposures[] = {
    "1-seitig (Dicke wird an 1 Seite verringert)",
    "1-seitig (Breite wird an 1 Seite verringert)",
    "2-seitig (Dicke wird an 2 Seiten verringert)",
    "2-seitig (Breite wird an 2 Seiten verringert)",
    "2-seitig (Dicke und Breite werden  jeweils 1 mal verringert)",
    "3-seitig (Dicke wird an 2 Seiten und Breite wird 1 mal verringert)",
    "3-seitig (Breite wird an 2 Seiten und Dicke wird 1 mal verringert)",
    "4-seitig",
};
const char* const kMethods[] = {
    "Methode mit reduzierten Abmessungen (ideeller Querschnitt)",
    "Methode mit reduzierten Eigenschaften",
};
// Position of "4-seitig" in kExposures, counted from 0. It must be adjusted when entries are
// inserted before that text.
constexpr int kFourSided = 7;
}

CBrandHolzGrid::CBrandHolzGrid() { FillChoices(); }

void CBrandHolzGrid::FillChoices()
{
  m_Classes.ClearItems();
  m_Exposures.ClearItems();
  m_ExposuresUntranslated.ClearItems();
  m_Methods.ClearItems();
  for (const char* pszText : kClasses)
    m_Classes.AddTextItem(Tr(pszText));
  for (const char* pszText : kExposures)
  {
    m_Exposures.AddTextItem(Tr(pszText));
    m_ExposuresUntranslated.AddTextItem(pszText);
  }
  for (const char* pszText : kMethods)
    m_Methods.AddTextItem(Tr(pszText));
  if (m_bFourSidedOnly)
  {
    // The constructor gets here before a window or rows exist, so locking the cell is left to a
    // later call such as the one at the end of BuildGrid.
    if (m_hWnd && GetRowCount() > rowExposure)
      SetCellDisabled(rowExposure, 1, true);
    if (m_pRecord)
    {
      m_pRecord->brandSeiten = kFourSided;
      m_pRecord->brandseitenDesc = kExposures[kFourSided];
    }
  }
}

CString CBrandHolzGrid::ExposureText(int nIndex) const { return m_ExposuresUntranslated.TextAtIndex(nIndex, ""); }

void CBrandHolzGrid::BuildGrid()
{
  ClearEntries();
  if (m_pRecord)
  {
    // The entries have to follow the order of the row constants: the class becomes rowClass = 0
    // and k3, the ninth entry, rowK3 = 8.
    AddEditCombo(Tr("Feuerwiderstandsklasse"), &m_pRecord->brandKlasse, m_Classes);
    AddEditCombo(Tr("Brandbeanspruchung"), &m_pRecord->brandSeiten, m_Exposures);
    AddValue(Tr("Abbrandgeschwindigkeit"), &m_pRecord->beta, "%5.2lf mm/min");
    AddEditCombo(Tr("Berechnungsart"), &m_pRecord->modus, m_Methods);
    AddCheck(Tr("Geschütztes Bauteil nach DIN EN 1995-1-2 3.4.3"), &m_pRecord->geschuetzt);
    AddValue(Tr("Abbrandverzögerung tch"), &m_pRecord->tch, "%5.2lf min");
    AddValue(Tr("Abbrand des Schutzes tf"), &m_pRecord->tf, "%5.2lf min");
    AddValue(Tr("Abbrandfaktor k2"), &m_pRecord->k2, "%5.2lf");
    AddValue(Tr("Abbrandfaktor k3"), &m_pRecord->k3, "%5.2lf");
  }
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 50);
  SetColumnWidth(1, 50);
  RecalcLayout();
  FillChoices();
}

void CBrandHolzGrid::ApplyProtection(bool bProtected)
{
  // All nine rows are needed: with rowK3 = 8, a count of 8 or less returns here.
  if (!m_hWnd || GetRowCount() <= rowK3)
    return;
  for (int nRow = rowTch; nRow <= rowK3; ++nRow)
    SetCellEnabled(nRow, 1, bProtected);
  Redraw();
}

void CBrandHolzGrid::OnCheckChanged(int nRow, int nCol)
{
  if (nRow != rowProtected || nCol != 1)
    return;
  const bool bProtected = GetCheck(nRow, nCol) != 0;
  ApplyProtection(bProtected);
  if (m_pRecord)
    m_pRecord->geschuetzt = bProtected ? 1 : 0;
  if (m_pDlg)
    m_pDlg->EnableInputAids(bProtected);
}

void CBrandHolzGrid::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol;
  // The record keeps the untranslated wording, so the stored description does not depend on the
  // language of the list.
  if (nRow == rowExposure && m_pRecord)
    m_pRecord->brandseitenDesc = ExposureText(nIndex);
}
