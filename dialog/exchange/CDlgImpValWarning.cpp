/*
 * Shows take-overs whose source is missing as a tree of their paths and lets the user drop them.
 * The caller fills m_arrTexts; FillTree builds the tree from it and notes each text's place in its
 * item's data, by which the context menu finds the texts to empty. Texts are emptied in place and
 * stay so even when the dialog is cancelled afterwards, so a caller needs the result of DoModal as
 * well as the array.
 */
#include "CDlgImpValWarning.h"

#include "CMenuCreator.h"
#include "TreePaths.h"

#include <afxwin_controls.h>

namespace {

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDlgImpValWarning;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Wertübernahme";
    t.cx = 320;
    t.cy = 220;
    t.items = {
        {"STATIC",
         "Die folgenden übernommenen Werte sind nicht mehr verfügbar. Durch die Auswahl 'Alle entfernen' oder "
         "'Rechte Maustaste->Entfernen' können Sie diese Verweise aufheben.",
         0xFFFF, 0, 7, 7, 246, 26},
        {WC_TREEVIEWA, "", D::IDC_TREE,
         WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 7, 38, 246, 140},
        {"STATIC",
         "HINWEIS: Falls Sie diese Verweise entfernen, erhalten die Variablen den Wert 0. Andernfalls wird mit den "
         "zuletzt gültigen Werten gerechnet.",
         0xFFFF, 0, 7, 184, 246, 26},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 263, 7, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 263, 25, 50, 14},
        {"BUTTON", "Alle entfernen", D::IDC_REMOVE_ALL, WS_TABSTOP, 263, 50, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgImpValWarning, CDialog)
  ON_WM_CONTEXTMENU()
  ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
  ON_NOTIFY(NM_RCLICK, IDC_TREE, OnTreeRClick)
END_MESSAGE_MAP()

CDlgImpValWarning::CDlgImpValWarning() : CDialog(IDD, nullptr) { RegisterTemplate(); }

void CDlgImpValWarning::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREE, m_Tree);
}

// The dialog and its menu are shown as stored, without translation.
BOOL CDlgImpValWarning::OnInitDialog()
{
  // The base call runs DoDataExchange, which binds m_Tree; FillTree needs the bound control and so
  // comes after it.
  CDialog::OnInitDialog();
  FillTree();
  return TRUE;
}

void CDlgImpValWarning::FillTree()
{
  // the tree's text holds the take-overs one a line, for whoever reads the dialog without a screen
  CString shown;
  for (int i = 0; i < m_arrTexts.GetSize(); ++i)
    if (!m_arrTexts[i].IsEmpty())
      shown += m_arrTexts[i] + "\n";
  m_Tree.SetWindowText(shown);
  for (int i = 0; i < m_arrTexts.GetSize(); ++i) {
    if (m_arrTexts[i].IsEmpty())
      continue;
    HTREEITEM h = nullptr;
    // Index + 1 leaves 0 free for inner items, which stand for no text.
    if (InsertTreeItemByPath(h, m_arrTexts[i], &m_Tree, TVI_LAST, true))
      m_Tree.SetItemData(h, static_cast<DWORD_PTR>(i + 1));
  }
  CArray<HTREEITEM, HTREEITEM> items;
  CollectTreeItems(TVI_ROOT, &m_Tree, items, true);
  // With true the collected list begins with TVI_ROOT itself: real items start at 1, and a tree
  // without texts gives a size of 1.
  if (items.GetSize() > 1) {
    for (int i = 1; i < items.GetSize(); ++i)
      m_Tree.Expand(items[i], TVE_EXPAND);
    m_Tree.SelectItem(items[1]);
  }
  RedrawTree(&m_Tree);
}

void CDlgImpValWarning::OnContextMenu(CWnd* pWnd, CPoint point)
{
  (void)pWnd;
  HTREEITEM selected = m_Tree.GetSelectedItem();
  if (!selected)
    return;
  CMenuCreator menu;
  menu.AddEntry("Übernahme entfernen", 1, false, false);
  if (menu.TrackMenu(point.x, point.y, this) != 1)
    return;
  CArray<HTREEITEM, HTREEITEM> items;
  // With true the selected item is collected too, so a leaf removes itself and an inner item every
  // take-over below it.
  CollectTreeItems(selected, &m_Tree, items, true);
  for (int i = 0; i < items.GetSize(); ++i) {
    const DWORD_PTR d = m_Tree.GetItemData(items[i]);
    if (d >= 1 && d <= static_cast<DWORD_PTR>(m_arrTexts.GetSize()))
      m_arrTexts[static_cast<int>(d - 1)].Empty();
  }
  // The texts are emptied, not taken out, so the places of the others stay valid. FillTree only
  // adds items, so the old ones go first; inner items with nothing left below them do not come
  // back.
  m_Tree.DeleteAllItems();
  FillTree();
}

void CDlgImpValWarning::OnRemoveAll()
{
  for (int i = 0; i < m_arrTexts.GetSize(); ++i)
    m_arrTexts[i].Empty();
  // Ends as if OK had been pressed, so that the caller acts on the removal.
  EndDialog(IDOK);
}

void CDlgImpValWarning::OnTreeRClick(NMHDR* pHdr, LRESULT* pResult)
{
  // the menu comes with the dialog's context-menu message
  (void)pHdr;
  *pResult = 1;
}
