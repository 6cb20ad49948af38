/*
 * Collects plausibility messages and shows them as a tree in a modal dialog, from which the user
 * can jump to the input concerned. The add methods only append to the collector's list. CPlauDlg
 * builds its tree from that list when it opens and keeps each message's index as item data, so the
 * list must not change while the dialog is open. The chosen message is copied before the dialog
 * ends, and the caller passes that copy to GotoControl once DoModal has returned 1. The classic
 * dialog shares the template and the tree type but holds plain texts.
 */
#include "CPlauCtrlV2.h"

#include "CMainDlgBase.h"
#include "COstrelGridCtrl.h"
#include "COstrelTabCtrl.h"
#include "FontCache.h"

#include <sarnik.h>

namespace {

// Both dialog constructors call this, because they share one template and it must be registered
// before a window is created from it.
void RegisterTemplate()
{
  // The initialiser of a static local runs once, so later dialogs do not register the template
  // again.
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CPlauCtrlV2::CPlauDlg::IDD;
    t.caption = "Plausibilitätskontrolle";
    t.cx = 320;
    t.cy = 200;
    using D = CPlauCtrlV2::CPlauDlg;
    t.items = {
        {"STATIC", "Meldung(en)", D::IDC_MESSAGES_LABEL, 0, 7, 7, 200, 10},
        {"STATIC", "", D::IDC_TREE, WS_BORDER, 7, 20, 306, 130},
        {"EDIT", "", D::IDC_ERRORS, ES_READONLY, 7, 156, 30, 12},
        {"STATIC", "Fehler", D::IDC_ERRORS_LABEL, 0, 40, 158, 40, 10},
        {"EDIT", "", D::IDC_WARNINGS, ES_READONLY, 90, 156, 30, 12},
        {"STATIC", "Warnung(en)", D::IDC_WARNINGS_LABEL, 0, 123, 158, 60, 10},
        {"BUTTON", "Zum Eingabefeld springen", D::IDC_GOTO, WS_TABSTOP | BS_DEFPUSHBUTTON, 7, 178, 100, 14},
        {"BUTTON", "OK", IDOK, WS_TABSTOP, 112, 178, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 165, 178, 60, 14, 0, true},
        {"BUTTON", "Berechnung starten", D::IDC_CALCULATE, WS_TABSTOP, 228, 178, 85, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

void Show(CWnd* dlg, int id, bool show)
{
  if (CWnd* w = dlg->GetDlgItem(id))
    w->ShowWindow(show ? SW_SHOW : SW_HIDE);
}

}  // namespace

// ---- Tree

int CPlauTreeCtrl::InsertItem(const CString& text, int parent)
{
  // Items are appended and not removed singly, so an index stays valid as parent or selection
  // until DeleteAllItems.
  m_items.push_back({parent, text});
  return GetCount() - 1;
}

// Compares the exact text among the direct children only; parent -1 searches the top items.
int CPlauTreeCtrl::FindChild(int parent, const CString& text) const
{
  for (int i = 0; i < GetCount(); ++i)
    if (m_items[i].parent == parent && m_items[i].text == text)
      return i;
  return -1;
}

CString CPlauTreeCtrl::GetPath(int i) const
{
  CString path;
  // Climbs to the top ancestor and puts each text in front, so "Pfette" becomes "System\Pfette".
  // The parent -1 of a top item ends the loop, and an index out of range gives an empty path.
  for (; i >= 0 && i < GetCount(); i = m_items[i].parent)
    path = path.IsEmpty() ? m_items[i].text : m_items[i].text + "\\" + path;
  return path;
}

// Looks up each part below the item of the part before it. If "System\Spannweite fehlt" is in the
// tree, "System\Auflager fehlt" reuses "System" and adds one item. nItem is left untouched when
// the result is 0.
int InsertTreeItemByPath(int& nItem, LPCTSTR pszPath, CPlauTreeCtrl* pTree, int, int)
{
  if (!pTree || !pszPath || !*pszPath)
    return 0;
  CString rest = pszPath;
  int parent = -1;
  for (;;) {
    int at = rest.Find('\\');
    CString part = at < 0 ? rest : rest.Left(at);
    int item = pTree->FindChild(parent, part);
    if (item < 0)
      item = pTree->InsertItem(part, parent);
    parent = item;
    if (at < 0)
      break;
    rest = rest.Mid(at + 1);
  }
  nItem = parent;
  return 1;
}

// ---- Collector

void CPlauCtrlV2::AddMessage(int nKind, LPCTSTR pszText, int nPageId, COstrelGridCtrl* pGrid, int nRow, int nCol)
{
  CPlauMessage m;
  m.nKind = nKind;
  // Every kind other than KindError is flagged as a warning, whereas CountWarnings counts
  // KindWarning alone.
  m.bWarning = nKind != KindError;
  // A null text is stored as an empty one; such a message is still counted but gets no item in the
  // tree.
  m.strText = pszText ? pszText : "";
  m.nPageId = nPageId;
  m.pGrid = pGrid;
  m.nRow = nRow;
  m.nCol = nCol;
  m_arrMessages.push_back(m);
}

// Grid, row and column keep their defaults here, so HasTarget depends on the page id alone.
void CPlauCtrlV2::AddGridMessage(int nKind, LPCTSTR pszText, int nPageId, CWnd* pControl, BYTE bClick)
{
  CPlauMessage m;
  m.nKind = nKind;
  m.bWarning = nKind != KindError;
  m.strText = pszText ? pszText : "";
  m.nPageId = nPageId;
  m.pControl = pControl;
  m.bClick = bClick;
  m_arrMessages.push_back(m);
}

int CPlauCtrlV2::CountKind(int nKind) const
{
  int n = 0;
  for (const CPlauMessage& m : m_arrMessages)
    n += m.nKind == nKind;
  return n;
}

void CPlauCtrlV2::GotoControl(const CPlauMessage& msg)
{
  if (!msg.HasTarget() || !m_pMainDlg || !m_pTabCtrl)
    return;
  // The page is switched first, so that the grid or control is on the current page when it
  // receives the focus.
  m_pMainDlg->SelectTabPage(msg.nPageId, m_pTabCtrl);
  if (msg.pGrid) {
    msg.pGrid->SetFocus();
    msg.pGrid->SetFocusCell(msg.nRow, msg.nCol);
  }
  if (msg.pControl) {
    msg.pControl->SetFocus();
    // The parent gets the same WM_COMMAND that a pressed button sends, so its click handler runs
    // as if the user had clicked.
    if (msg.bClick)
      if (CWnd* parent = msg.pControl->GetParent())
        parent->SendMessage(WM_COMMAND, MAKEWPARAM(msg.pControl->GetDlgCtrlID(), BN_CLICKED),
                            static_cast<LPARAM>(msg.pControl->m_hWnd));
  }
  m_pMainDlg->Invalidate();
}

// ---- Message dialog

BEGIN_MESSAGE_MAP(CPlauCtrlV2::CPlauDlg, CDialog)
  ON_BN_CLICKED(IDC_GOTO, OnGoto)
  ON_BN_CLICKED(IDC_CALCULATE, OnCalculate)
END_MESSAGE_MAP()

CPlauCtrlV2::CPlauDlg::CPlauDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

BOOL CPlauCtrlV2::CPlauDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "PlauCtrlV2", m_hWnd);
  SetWindowText(SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "PlauCtrlV2", "Plausibilitätskontrolle v.2.0"));
  // The tree is a member and outlives the window; without this a second DoModal would add to the
  // old items.
  m_Tree.DeleteAllItems();
  int first = -1;
  int errors = 0, warnings = 0;
  // Without a screen the tree's window shows its messages as text, one a line: the icon
  // (0 error, 1 warning), a tab and the message path.
  CString shown;
  if (m_pCollector) {
    for (int i = 0; i < m_pCollector->GetMessageCount(); ++i) {
      CPlauMessage m = m_pCollector->GetMessage(i);
      int item = -1;
      if (InsertTreeItemByPath(item, m.strText, &m_Tree, -1, 0)) {
        m_Tree.GetItem(item).data = static_cast<DWORD_PTR>(i);
        m_Tree.GetItem(item).image = m.bWarning;
        if (first < 0)
          first = item;
        shown += (m.bWarning ? "1\t" : "0\t") + m.strText + "\n";
      }
    }
    errors = m_pCollector->CountNotes();
    warnings = m_pCollector->CountWarnings();
  }
  // Without any item first is still -1, which clears the selection, and UpdateGotoButton below
  // then disables the jump.
  m_Tree.SelectItem(first);
  m_Tree.EnsureVisible(first);
  SetDlgItemText(IDC_TREE, shown);
  Show(this, IDC_GOTO, true);
  Show(this, IDOK, false);
  for (int id : {IDC_ERRORS, IDC_WARNINGS, IDC_ERRORS_LABEL, IDC_WARNINGS_LABEL})
    Show(this, id, true);
  CString n;
  n.Format("%d", errors);
  SetDlgItemText(IDC_ERRORS, n);
  n.Format("%d", warnings);
  SetDlgItemText(IDC_WARNINGS, n);
  // Exactly one of these two buttons is shown: with 2 errors the cancel button, with 0 errors the
  // calculate button. Warnings alone therefore do not block the calculation.
  Show(this, IDCANCEL, errors > 0);
  Show(this, IDC_CALCULATE, errors == 0);
  UpdateGotoButton();
  if (CWnd* label = GetDlgItem(IDC_MESSAGES_LABEL))
    FontCache::SetBoldFont(label);
  return TRUE;
}

// Enables the jump only if the selected item's message has a target. It reads the current
// selection, so it has to run after each change of it.
void CPlauCtrlV2::CPlauDlg::UpdateGotoButton()
{
  bool target = false;
  int sel = m_Tree.GetSelectedItem();
  if (sel >= 0 && m_pCollector) {
    int i = static_cast<int>(m_Tree.GetItem(sel).data);
    target = m_Tree.GetItem(sel).parent >= -1 && i < m_pCollector->GetMessageCount() &&
             m_pCollector->GetMessage(i).HasTarget();
  }
  if (CWnd* w = GetDlgItem(IDC_GOTO))
    w->EnableWindow(target);
}

void CPlauCtrlV2::CPlauDlg::SelectTreeItem(int nItem)
{
  m_Tree.SelectItem(nItem);
  UpdateGotoButton();
}

void CPlauCtrlV2::CPlauDlg::ActivateTreeItem(int nItem)
{
  SelectTreeItem(nItem);
  OnGoto();
}

void CPlauCtrlV2::CPlauDlg::OnGoto()
{
  int sel = m_Tree.GetSelectedItem();
  // Without a selection the dialog stays open and m_Selected is unchanged.
  if (sel < 0 || !m_pCollector)
    return;
  int i = static_cast<int>(m_Tree.GetItem(sel).data);
  if (i < 0 || i >= m_pCollector->GetMessageCount())
    return;
  m_Selected = m_pCollector->GetMessage(i);
  EndDialog(1);
}

// An IDOK command counts as a jump, so it closes the dialog only when a message is selected.
void CPlauCtrlV2::CPlauDlg::OnOK() { OnGoto(); }
void CPlauCtrlV2::CPlauDlg::OnCancel() { EndDialog(2); }
void CPlauCtrlV2::CPlauDlg::OnCalculate() { EndDialog(3); }

// ---- Classic dialog

CPlausibilitaetDlg::CPlausibilitaetDlg(CWnd* pParent) : CDialog(CPlauCtrlV2::CPlauDlg::IDD, pParent)
{
  RegisterTemplate();
}

// Replaces the earlier texts. Call it before DoModal, because OnInitDialog fills the tree from
// them.
void CPlausibilitaetDlg::SetMessages(const CStringArray& arrTexts)
{
  m_arrMessages.clear();
  for (int i = 0; i < arrTexts.GetSize(); ++i)
    m_arrMessages.push_back({1, arrTexts[i], 0});
}

BOOL CPlausibilitaetDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  m_Tree.DeleteAllItems();
  int last = -1;
  for (std::size_t i = 0; i < m_arrMessages.size(); ++i) {
    int item = -1;
    if (InsertTreeItemByPath(item, m_arrMessages[i].strText, &m_Tree, -1, 0)) {
      m_Tree.GetItem(item).data = i;
      m_Tree.GetItem(item).image = m_arrMessages[i].nIcon;
      last = item;
    }
  }
  // Unlike CPlauDlg, this dialog selects nothing and brings the last inserted text into view.
  m_Tree.EnsureVisible(last);
  // The texts carry no page, grid or control, so there is nothing to jump to.
  Show(this, CPlauCtrlV2::CPlauDlg::IDC_GOTO, false);
  return TRUE;
}
