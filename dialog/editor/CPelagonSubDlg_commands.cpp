// The commands of the editor dialog: toolbar buttons and combo boxes, keys and their menus.
#include "CPelagonSubDlg.h"

#include "CBaseData.h"
#include "CDlgImportVal.h"
#include "CMenuCreator.h"
#include "CPelagonDlgFormula.h"
#include "CPelagonDlgInputVal.h"
#include "CPelagonDlgReplace.h"
#include "CPelagonDlgSearch.h"
#include "CPelagonDlgSettings.h"
#include "CPelagonDlgVBS.h"
#include "CPelagonGridDlg.h"
#include "CPelagonSubData.h"
#include "toolbox_folders.h"

#include <sarnik.h>

#include <algorithm>

namespace {
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_Pelagon", "SubDlg", pszText); }
}  // namespace

// The three combo boxes are handled here and the rest goes to RunCommand, which sees the id but
// not the notification code. An id unknown to RunCommand ends up in the base class.
BOOL CPelagonSubDlg::OnCommand(WPARAM wParam, LPARAM lParam)
{
  const UINT id = LOWORD(wParam);
  const UINT code = HIWORD(wParam);
  if (id == ID_STYLE_COMBO || id == ID_HEIGHT_COMBO || id == ID_ZOOM_COMBO) {
    if (code == CBN_SELCHANGE) {
      if (id == ID_STYLE_COMBO)
        OnStyle(m_wndToolBar2.m_cbStyle.GetCurSel());
      else if (id == ID_HEIGHT_COMBO)
        OnHeight(m_wndToolBar2.m_cbHeight.GetCurSel());
      else
        ApplyZoom();
    }
    // The other notifications of the combo boxes, such as opening the list or a change of focus,
    // count as handled and do nothing.
    return TRUE;
  }
  if (RunCommand(id))
    return TRUE;
  return CDialog::OnCommand(wParam, lParam);
}

// Shared by the toolbars, keys and the context menu, whose RunContextCommand calls it with the
// same ids. TRUE means only that the id is known: a handler may still have returned early, for
// instance because the edit control has no window yet.
BOOL CPelagonSubDlg::RunCommand(UINT nId)
{
  switch (nId) {
  case 11503: case 11504: case 11505: case 11526: case 11527: case 11525: case 40049: OnCheckFormat(nId); break;
  case 11529: m_Edit.Cut(); break;
  case 11535: m_Edit.Copy(); break;
  case 11536: m_Edit.Paste(); break;
  case 11537: m_Edit.Undo(); break;
  case 11538: m_Edit.Redo(); break;
  case 11539: OnSearch(); break;
  case 11540: OnReplace(); break;
  case 11541: OnNewTable(); break;
  case 11542: OnChangeTable(); break;
  case 40011: OnSettings(); break;
  case 11545: OnFormulaOverview(); break;
  case 40003: OnScript(); break;
  case 11544: CalculatePage(); break;
  case 40050: OnInsertMenu(); break;
  case 40033: OnHelp(); break;
  case 11506: OnAlignment(0); break;
  case 11507: OnAlignment(1); break;
  case 11509: OnAlignment(2); break;
  case 11528: OnAlignment(3); break;
  case 11530: OnLineSpacingMenu(); break;
  case 11531: OnNumberingMenu(); break;
  case 11532: OnBullets(); break;
  case 11533: OnIndent(1); break;
  case 11534: OnIndent(0); break;
  case 11547: OnLoadTakeOver(); break;
  case 40044: OnCalculateAndShow(); break;
  case 40001: InsertPageBreak(); break;
  case 40034:
    // OnCheckFormat takes the wanted state from the button, so a command that does not come from
    // that button has to flip it first. Without this line the formula state would just be applied
    // again as it was.
    SetToolbarCheck(m_wndToolBar1, 11525, !IsToolbarChecked(m_wndToolBar1, 11525));
    OnCheckFormat(11525);
    break;
  case 40035: OnFindNext(FALSE); break;
  case 40042: OnFindNext(TRUE); break;
  case 40043: InsertMaterialValues(); break;
  case 40051: ShowSymbolDialog(); break;
  case 40052: OnCalculateAll(); break;
  case IDC_BITMAP_BUTTON:
    if (CWnd* main = AfxGetMainWnd())
      main->SendMessage(WM_COMMAND, 40032, 0);
    break;
  default:
    // The ten styles lie in two blocks of ids, because 40042 to 40044 belong to other commands:
    // 40036 to 40041 give styles 0 to 5, 40045 to 40048 give 6 to 9. For example 40047 becomes
    // 40047 - 40045 + 6 = 8.
    if (nId >= 40036 && nId <= 40041)
      OnStyle(static_cast<int>(nId) - 40036);
    else if (nId >= 40045 && nId <= 40048)
      OnStyle(static_cast<int>(nId) - 40045 + 6);
    else
      return FALSE;
    break;
  }
  return TRUE;
}

// Applies the state the toolbar button already shows; it does not toggle anything itself. Callers
// other than the button must set the check first. The mask names the effect to change, so
// switching off passes the mask with 0 and leaves the remaining effects of the selection alone.
void CPelagonSubDlg::OnCheckFormat(UINT nId)
{
  if (!m_Edit.m_hWnd)
    return;
  const BOOL on = IsToolbarChecked(m_wndToolBar1, nId);
  switch (nId) {
  case 11503: m_bBold = on; m_Edit.SetCharEffects(CFM_BOLD, on ? CFE_BOLD : 0, FALSE); break;
  case 11504: m_bItalic = on; m_Edit.SetCharEffects(CFM_ITALIC, on ? CFE_ITALIC : 0, FALSE); break;
  case 11505: m_bUnderline = on; m_Edit.SetCharEffects(CFM_UNDERLINE, on ? CFE_UNDERLINE : 0, FALSE); break;
  // In the rich edit control the masks for subscript and superscript cover both effects, so
  // setting one of them also removes the other from the selected text.
  case 11526: m_bSubscript = on; m_Edit.SetCharEffects(CFM_SUBSCRIPT, on ? CFE_SUBSCRIPT : 0, FALSE); break;
  case 11527: m_bSuperscript = on; m_Edit.SetCharEffects(CFM_SUPERSCRIPT, on ? CFE_SUPERSCRIPT : 0, FALSE); break;
  case 11525: m_bFormula = on; m_Edit.SetFormulaColor(on); break;
  // Switching the symbol font off sets Arial, not the font the text had before.
  case 40049: m_bSymbol = on; m_Edit.SetFaceName(on ? "Symbol" : "Arial", FALSE); break;
  default: break;
  }
}

void CPelagonSubDlg::OnAlignment(int nAlignment)
{
  // Indexed by the numbers of m_nAlignment: 0 left, 1 centre, 2 right, 3 justified. The range
  // check below protects this table.
  static const WORD kAlign[4] = {PFA_LEFT, PFA_CENTER, PFA_RIGHT, PFA_JUSTIFY};
  if (nAlignment < 0 || nAlignment > 3 || !m_Edit.m_hWnd)
    return;
  m_nAlignment = nAlignment;
  m_Edit.SetAlignment(kAlign[nAlignment]);
  UpdateFormatState();
}

// The numbers 0 to 6 are those of the rich edit control (1 bullet, 2 arabic, 3 and 4 letters, 5
// and 6 roman), so they are passed on without a table. The start indent goes back to 0 in either
// case, which drops a shift made earlier by OnIndent; the offset equals the tab width, or 0
// without numbering.
void CPelagonSubDlg::ApplyNumbering(int nNumbering, WORD wTab)
{
  m_nNumbering = nNumbering;
  m_Edit.SetNumbering(static_cast<WORD>(nNumbering), PFNS_PERIOD, wTab);
  m_Edit.SetIndents(0, nNumbering ? wTab : 0);
  UpdateFormatState();
}

// Entry ids start at 1 so that 0 stays free for a menu closed without a choice. An nChecked of 0
// ticks no entry.
UINT CPelagonSubDlg::TrackListMenu(const char* const* texts, UINT nCount, UINT nChecked)
{
  CMenuCreator menu;
  for (UINT id = 1; id <= nCount; ++id)
    menu.AddEntry(Tr(texts[id - 1]), id, false, id == nChecked);
  const CPoint pt = CursorPoint();
  const UINT choice = menu.TrackMenu(pt.x, pt.y, this);
  return choice >= 1 && choice <= nCount ? choice : 0;
}

void CPelagonSubDlg::OnBullets()
{
  if (!m_Edit.m_hWnd)
    return;
  // Refreshes m_nNumbering first, since the next line decides by it whether to switch on or off.
  UpdateFormatState();
  // Bullets go off only if they are on now; a numbered paragraph (2 to 6) turns into bullets. The
  // tab is 227 twips, about 0.4 cm.
  ApplyNumbering(m_nNumbering == 1 ? 0 : 1, 227);
}

void CPelagonSubDlg::OnNumberingMenu()
{
  if (!m_Edit.m_hWnd)
    return;
  UpdateFormatState();
  const char* const texts[6] = {"Keine Numerierung", "(1, 2, 3, 4, ...)", "(a, b, c, d, ...)",
                                "(A, B, C, D, ...)", "(i, ii, iii, iv, ...)", "(I, II, III, IV, ...)"};
  // "Keine Numerierung" stands checked for bullets as well.
  const UINT choice = TrackListMenu(texts, 6, m_nNumbering < 2 ? 1u : static_cast<UINT>(m_nNumbering));
  // From the second entry on, the menu id equals the numbering value, so choice 3 gives 3 (a, b,
  // c). Only the first entry needs translating, because 1 would mean bullets. The tab is 567
  // twips, 1 cm.
  if (choice)
    ApplyNumbering(choice == 1 ? 0 : static_cast<int>(choice), 567);
}

void CPelagonSubDlg::OnLineSpacingMenu()
{
  if (!m_Edit.m_hWnd)
    return;
  const char* const texts[3] = {"1 - facher Zeilenabstand", "1.5 - facher Zeilenabstand", "2 - facher Zeilenabstand"};
  // The menu ids are one higher than m_nLineSpacing. A mixed selection has -1, which becomes 0 and
  // ticks nothing.
  const UINT choice = TrackListMenu(texts, 3, static_cast<UINT>(m_nLineSpacing + 1));
  if (!choice)
    return;
  m_nLineSpacing = static_cast<int>(choice) - 1;
  m_Edit.SetLineSpacing(static_cast<BYTE>(m_nLineSpacing));
}

void CPelagonSubDlg::OnInsertMenu()
{
  CMenuCreator menu;
  menu.AddEntry(Tr("Sonderzeichen"), 1, false, false);
  menu.AddEntry(Tr("Datenbank"), 3, false, false);
  // The backslash separates submenu and entry. The whole path goes through the translation, so a
  // translated text has to keep the backslash.
  menu.AddEntry(Tr("Dokument\\Aktuelles Projekt"), 330, false, false);
  menu.AddEntry(Tr("Dokument\\Anwendervorlage"), 331, false, false);
  menu.AddEntry(Tr("Dokument\\Bibliothek"), 332, false, false);
  menu.AddEntry(Tr("Übernahmeprotokoll"), 5, false, false);
  menu.AddEntry(Tr("Seitenumbruch"), 6, false, false);
  const CPoint pt = CursorPoint();
  const UINT choice = menu.TrackMenu(pt.x, pt.y, this);
  switch (choice) {
  case 1: ShowSymbolDialog(); break;
  case 3: InsertMaterialValues(); break;
  // Ids 330 to 332 become the kinds 0 to 2 of ImportDocument; the context menu uses the same three
  // ids.
  case 330: case 331: case 332: ImportDocument(static_cast<int>(choice) - 330); break;
  case 5: InsertTakeOverProtocol(); break;
  case 6: InsertPageBreak(); break;
  default: break;
  }
}

void CPelagonSubDlg::OnIndent(int bIn)
{
  if (!m_Edit.m_hWnd)
    return;
  ExchangeDocument(1);
  UpdateFormatState();
  // One step is 567 twips, 1 cm. Moving out stops at the margin: from 300 twips, 300 - 567 = -267
  // is raised to 0.
  const long start = bIn ? m_nStartIndent + 567 : std::max(0L, m_nStartIndent - 567);
  // A negative offset is raised to 0 as well, so indenting such a paragraph also changes its
  // offset.
  const long offset = std::max(0L, m_nOffset);
  m_Edit.SetIndents(start, offset);
  UpdateFormatState();
}

void CPelagonSubDlg::OnStyle(int nStyle)
{
  // The lower bound also catches the -1 that GetCurSel returns when the combo box has no
  // selection.
  if (nStyle < 0 || nStyle > 9 || !m_Edit.m_hWnd)
    return;
  m_nStyle = nStyle;
  // The control counts styles from 1, the dialog from 0: standard is passed as 1, heading 3 as 4.
  m_Edit.SetParagraphStyle(nStyle + 1);
  UpdateFormatState();
}

void CPelagonSubDlg::OnHeight(int nIndex)
{
  if (nIndex < 0 || nIndex >= static_cast<int>(std::size(kHeights)) || !m_Edit.m_hWnd)
    return;
  // The list holds points and the control takes twips, 20 to the point: 12 points are passed as
  // 240.
  m_Edit.SetCharHeight(kHeights[nIndex] * 20, FALSE);
}

void CPelagonSubDlg::InsertPageBreak()
{
  if (m_Edit.m_hWnd)
    m_Edit.ReplaceSelection(Tr("[Seitenumbruch]"));
}

void CPelagonSubDlg::OnLoadTakeOver()
{
  CBaseData* owner = Owner();
  if (!owner)
    return;
  CDlgImportVal dlg(this);
  dlg.m_pPosition = owner;
  if (dlg.DoModal() != IDOK)
    return;
  // Reached only after OK. The owner collects its exports before the page is calculated;
  // cancelling leaves both undone.
  owner->CollectExports();
  CalculatePage();
}

void CPelagonSubDlg::OnCalculateAndShow()
{
  // Stores the page first, so that the owner calculates with the text as it stands in the editor.
  ExchangeDocument(1);
  if (CBaseData* owner = Owner())
    owner->CalculateAndShow();
}

void CPelagonSubDlg::OnCalculateAll()
{
  // The order matters: the editor text is stored, the owner writes its data if its document is
  // open, the input values run, and only then is the page loaded again and calculated. Loading
  // without storing first would lose what was typed since the last exchange.
  ExchangeDocument(1);
  CBaseData* owner = Owner();
  if (owner && owner->m_hDoc)
    owner->WriteData(owner->m_hDoc);
  RunInputValues(1, m_pData);
  ExchangeDocument(0);
  CalculatePage();
}

void CPelagonSubDlg::OnHelp()
{
  if (!IsWindowVisible())
    return;
  const CString file = GetProgramDir() + "/velk-pelagon.chm";
  ShellExecuteA(m_hWnd, "open", file, nullptr, GetProgramDir(), SW_SHOWNORMAL);
}

// ---- The sub-dialogs

void CPelagonSubDlg::OnSearch()
{
  if (m_pData && m_Edit.m_hWnd)
    CPelagonDlgSearch::RunSearch(m_Edit, *m_pData, this);
}

void CPelagonSubDlg::OnReplace()
{
  if (m_pData && m_Edit.m_hWnd)
    CPelagonDlgReplace::RunReplace(m_Edit, *m_pData, this);
}

void CPelagonSubDlg::OnFindNext(BOOL bReplace)
{
  if (!m_pData || !m_Edit.m_hWnd)
    return;
  // Both branches continue without opening a dialog and take what they need from the control and
  // m_pData.
  if (bReplace)
    CPelagonDlgReplace::ReplaceNext(m_Edit, *m_pData);
  else
    CPelagonDlgSearch::FindNext(m_Edit, *m_pData);
}

void CPelagonSubDlg::OnNewTable()
{
  if (m_pData && m_Edit.m_hWnd)
    CPelagonGridDlg::InsertNewTable(m_Edit, m_pData->m_TableProp, this);
}

void CPelagonSubDlg::OnChangeTable()
{
  if (m_Edit.m_hWnd)
    CPelagonGridDlg::ChangeSelectedTable(m_Edit, this);
}

void CPelagonSubDlg::OnSettings()
{
  // Settings work on the data alone, so they need no edit window; searching and inserting a table
  // need both.
  if (m_pData)
    CPelagonDlgSettings::RunSettings(*m_pData, this);
}

void CPelagonSubDlg::OnFormulaOverview()
{
  if (m_pData && m_Edit.m_hWnd)
    CPelagonDlgFormula::RunOverview(m_Edit, *m_pData, this);
}

void CPelagonSubDlg::OnScript()
{
  if (m_pData)
    CPelagonDlgVBS::RunScriptDialog(*m_pData, this);
}

void CPelagonSubDlg::RunInputValues(int bAlways, CPelagonSubData* pData)
{
  // The leading colons call the free function; inside this class the plain name finds this
  // two-parameter member. The control's formula colour is handed on with the data.
  if (pData)
    ::RunInputValues(bAlways, pData, m_Edit.m_crFormula, this);
}
