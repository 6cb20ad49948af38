/*
 * Shows a pop-up grid in which the vertical and horizontal spring stiffness of one roof support
 * are edited. The caller sets the support index before the dialog opens, because the base class
 * fills the grid while the dialog initialises. The grid reads from and writes to the base's
 * working copy, and OK stores the cells there before the whole copy goes back to the caller.
 */
#include "CDachSystFederDlg.h"

#include "CDachData.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachSystFeder";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  // The initializer of the static runs once per process, so further dialogs do not register the
  // template again.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CDachSystFederDlg::IDD;
    t.caption = "Federwerte";
    t.cx = 220;
    t.cy = 90;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", CDachSystFederDlg::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 206, 56},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 100, 70, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 160, 70, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

void CDachSystFederGrid01::BuildGrid()
{
  SetupGrid(3, 2, 1, 0);
  SetColumnWidth(0, 55);
  SetColumnWidth(1, 45);
  SetCenteredText(0, 0, Tr("Bezeichnung"));
  SetCenteredText(0, 1, Tr("Federwert"));
  SetRichText(1, 0, Tr("C\\sub v\\sub0   (Wegfeder vertikal)"));
  SetRichText(2, 0, Tr("C\\sub h\\sub0   (Wegfeder horizontal)"));
  SetColumnDisabled(0, true);
  RecalcLayout();
}

void CDachSystFederGrid01::ShowRow(int nRow) { DefineCell(nRow, 1, typeValue, "%.0lf kN/m"); }

void CDachSystFederGrid01::ExchangeData(bool bSave)
{
  // With the default index -1, or one past the list, nothing is loaded or stored and the cells
  // stay as built.
  if (!m_pData || m_nSupport < 0 || m_nSupport >= static_cast<int>(m_pData->m_Syst.SupportList.size()))
    return;
  DACH_LagerType& s = m_pData->m_Syst.SupportList[static_cast<std::size_t>(m_nSupport)];
  if (bSave) {
    StoreCellCDouble(1, 1, &s.feder_cv, true);
    StoreCellCDouble(2, 1, &s.feder_ch, true);
    return;
  }
  SetCellCDouble(1, 1, s.feder_cv);
  SetCellCDouble(2, 1, s.feder_ch);
  Redraw();
}

// The base gets m_Grid before that member is constructed, so its constructor may only bind the
// reference.
CDachSystFederDlg::CDachSystFederDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  RegisterTemplate();
}

CDachSystFederDlg::~CDachSystFederDlg() = default;
