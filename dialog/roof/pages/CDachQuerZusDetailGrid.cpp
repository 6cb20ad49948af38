/*
 * Edits the fastener of one reinforcement entry in grid rows and gives the dialogs around such a
 * grid their template and help. The entry is looked up by index on each use, and without one the
 * fastener methods do nothing. Loading fills the combos from the fastener group's lists and
 * storing takes the chosen indices back. After a new type or kind the dependent lists are rebuilt
 * from the group, not from the cells, so the choice has to be stored in the group first.
 */
#include "CDachQuerZusDetailGrid.h"

#include "CDachData.h"
#include "CDlgBaseDach.h"
#include "toolbox_shell.h"

#include <map>

// The pointer leads into the vector and is void once the list grows or is reassigned, so fetch it
// anew instead of keeping it. The initial index of -1 gives null.
DACH_SubZusatzQuerType* CDachQuerZusDetailGrid::Entry() const
{
  if (!m_pData || m_nEntry < 0 || m_nEntry >= static_cast<int>(m_pData->m_Quer.zusatz.size()))
    return nullptr;
  return &m_pData->m_Quer.zusatz[static_cast<std::size_t>(m_nEntry)];
}

CString CDachQuerZusDetailGrid::Tr(LPCTSTR pszText) const { return DachPageText(m_pszContext, pszText); }

void CDachQuerZusDetailGrid::SetupRows(LPCTSTR pszHeader, const char* const (&captions)[9])
{
  SetupGrid(10, 2, 1, 0);
  SetColumnWidth(0, 20);
  SetColumnWidth(1, 10);
  SetRowVisible(0, false);
  SetColumnCaption(0, Tr(pszHeader));
  // Row 0 is hidden, so captions are shifted by one: captions[5] lands in row 6, the fastener
  // type.
  for (int r = 1; r <= 9; ++r)
    SetCellText(r, 0, Tr(captions[r - 1]));
  SetColumnDisabled(0, true);
  RecalcLayout();
}

void CDachQuerZusDetailGrid::DefineFastenerRows()
{
  for (int r : {rowType, rowKind, rowSize})
    DefineCell(r, 1, typeDropList, "");
  DefineCell(rowPredrilled, 1, typeCheck, "");
}

void CDachQuerZusDetailGrid::ShowFastener()
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  CVerbind& v = z->verbMittel;
  SetComboItems(rowType, 1, v.m_arrKinds);
  SetComboIndex(rowType, 1, v.Typ);
  SetComboItems(rowKind, 1, v.m_arrTypes);
  SetComboIndex(rowKind, 1, v.Art);
  SetComboItems(rowSize, 1, v.m_arrSizes);
  SetComboIndex(rowSize, 1, v.Durchm);
  ExchangeCheck(rowPredrilled, 1, v.bohr);
  // With one kind there is nothing to choose, so the row is hidden; its combo is still filled, and
  // storing still reads it.
  SetRowVisible(rowKind, v.m_arrTypes.GetSize() > 1);
  SetRowVisible(rowPredrilled, v.IsNail() || v.IsScrew());
}

void CDachQuerZusDetailGrid::StoreFastener()
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  CVerbind& v = z->verbMittel;
  // a combo without a choice keeps the group's index
  const int type = GetComboIndex(rowType, 1), kind = GetComboIndex(rowKind, 1), size = GetComboIndex(rowSize, 1);
  if (type >= 0)
    v.Typ = type;
  if (kind >= 0)
    v.Art = kind;
  if (size >= 0)
    v.Durchm = size;
  v.bohr = GetCheck(rowPredrilled, 1);
}

void CDachQuerZusDetailGrid::RefillSizes()
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z)
    return;
  CVerbind& v = z->verbMittel;
  v.FillSizeList(true, false);
  // The old index pointed into the previous list, so the choice restarts at the first size.
  v.Durchm = v.dSB = 0;
  if (v.m_arrSizes.GetSize() > 0)
    return;
  AfxMessageBox(Tr("Es wurden keine zu der vorhandenen Geometrie passenden Durchmesser gefunden!"), MB_OK | MB_ICONSTOP);
  // Top down, because each list depends on the choice above it: type, then kinds, then sizes.
  v.Typ = 0;
  v.RefreshTypeList(false);
  v.Art = 0;
  v.FillSizeList(true, false);
  v.Durchm = 0;
  SetComboItems(rowSize, 1, v.m_arrSizes);
}

// A new type rebuilds the kinds and the sizes, a new kind only the sizes. The spacings come last
// because refilling the sizes may itself have reset type and kind.
void CDachQuerZusDetailGrid::OnFastenerChosen(int nRow)
{
  DACH_SubZusatzQuerType* z = Entry();
  if (!z || (nRow != rowType && nRow != rowKind))
    return;
  CVerbind& v = z->verbMittel;
  if (nRow == rowType) {
    v.RefreshTypeList(false);
    v.Art = 0;
  }
  RefillSizes();
  v.Fest = 0;
  v.UpdateMinimumDistances(8);
  v.ApplyMinimumSpacingsAtAngle();
}

void CDachQuerZusDetailGrid::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(true);
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachQuerZusDetailDlg, CDachGridPopUpDlg)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, pThis->OpenHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

CDachQuerZusDetailDlg::CDachQuerZusDetailDlg(UINT nIDTemplate, LPCTSTR pszCaption, UINT nGridId, UINT nPictureId,
                                             LPCTSTR pszContext, CDachQuerZusDetailGrid& grid)
    : CDachGridPopUpDlg(nIDTemplate, nGridId, pszContext, grid), m_rDetailGrid(grid), m_pszHelpContext(pszContext)
{
  // Shared by all derived dialogs: each template id is registered once per program run, and the
  // first lookup of an id creates its entry as false.
  static std::map<UINT, bool> registered;
  if (registered[nIDTemplate])
    return;
  DialogTemplate t;
  t.id = nIDTemplate;
  t.caption = pszCaption;
  t.cx = 300;
  t.cy = 200;
  t.items = {
      {GRIDCTRL_CLASSNAME, "", static_cast<int>(nGridId), WS_TABSTOP | WS_BORDER, 7, 7, 170, 160},
      {"STATIC", "", static_cast<int>(nPictureId), 0, 184, 7, 110, 110},
      {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 180, 178, 50, 14},
      {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 240, 178, 50, 14},
  };
  RegisterDialogTemplate(t);
  registered[nIDTemplate] = true;
}

CDachQuerZusDetailDlg::~CDachQuerZusDetailDlg() = default;

// The file name itself goes through the translation, so a language can name its own help file.
void CDachQuerZusDetailDlg::OpenHelp() { OpenProgramFile(DachPageText(m_pszHelpContext, "dach.chm")); }
