/*
 * Shows materials and profiles in a tree and the values of the selected entry in a grid, where
 * single values can be checked. Each tree entry keeps its untranslated path as a text in
 * m_arrTexts; a selection change first stores the checks of the old entry, then splits the new
 * path and fills the grid from the material database or the profile catalogue. The checks live in
 * m_pData as bit flags under lastPath, so entries with the same path share them. lastPath and
 * lastObj also bring the last entry back when the dialog opens again.
 */
#include "CPelagonMatDlg.h"

#include "CMateHandler.h"
#include "CPelagonSubData.h"
#include "CStdProfile.h"
#include "TreePaths.h"
#include "editor_dialog_texts.h"

#include <GridCtrl.h>
#include <trelm.h>

#include <algorithm>

namespace
{
CString Tr(LPCTSTR pszText) { return TranslateEditorText("MatDlg", pszText); }

// Names of the material database in its own contexts.
CString TrMate(const CString& strText) { return SARNIK_Translate("Ostrel Eingabe", "mate", "MateEdit", strText); }

// Gives at least one part, also for an empty path, so callers may read arrParts[0] unchecked.
// "A\B" gives "A" and "B"; a trailing backslash gives an empty last part.
void SplitPath(const CString& strPath, CStringArray& arrParts)
{
  arrParts.RemoveAll();
  int at = 0;
  for (int bs = strPath.Find('\\'); bs >= 0; bs = strPath.Find('\\', at))
  {
    arrParts.Add(strPath.Mid(at, bs - at));
    at = bs + 1;
  }
  arrParts.Add(strPath.Mid(at));
}

void RegisterTemplate()
{
  // The static local runs the lambda on the first call only, so further dialogs don't register the
  // template again.
  static const bool registered = [] {
    using D = CPelagonMatDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Datenbank Import";
    t.cx = 460;
    t.cy = 260;
    t.items = {
        {WC_TREEVIEWA, "", D::IDC_TREE,
         WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 7, 7, 160, 226},
        {"STATIC", "", D::IDC_TITLE, SS_LEFT, 175, 7, 278, 10},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 175, 20, 278, 180},
        {"STATIC",
         "Für den links gewählten Datenbankeintrag können auf der rechten Seite die gewünschten Werte aktiviert "
         "werden. Diese werden dann als Tabelle ins Dokument eingefügt.",
         D::IDC_HINT, SS_LEFT, 175, 205, 278, 24},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 349, 239, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 403, 239, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonMatDlg, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
END_MESSAGE_MAP()

CPelagonMatDlg::CPelagonMatDlg(CPelagonSubData* pData, CWnd* pParent) : CDialog(IDD, pParent), m_pData(pData)
{
  RegisterTemplate();
}

CPelagonMatDlg::~CPelagonMatDlg() = default;

void CPelagonMatDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_TREE, m_Tree);
  DDX_Control(pDX, IDC_GRID, m_Grid);
  DDX_Text(pDX, IDC_TITLE, m_strTitle);
}

// The base call comes first because its data exchange attaches m_Tree and m_Grid to their windows.
// The grid is built before the tree is filled and an entry selected, since a selection change
// already writes into it.
BOOL CPelagonMatDlg::OnInitDialog()
{
  CDialog::OnInitDialog();
  TranslateEditorDialog(*this, "MatDlg");
  m_Grid.BuildGrid();
  m_Grid.m_arrItems.RemoveAll();
  m_Grid.Exchange(0);
  FillTree();
  if (m_pData)
  {
    HTREEITEM hItem = nullptr;
    // lastPath holds the names as shown, translated like the tree's own, so it is searched in the
    // visible texts and not in m_arrTexts.
    SelectTreeItemByPath(hItem, m_pData->lastPath + "\\" + m_pData->lastObj, &m_Tree, false);
    // a tree that tells no selection change is shown here
    const HTREEITEM hSelected = m_Tree.GetSelectedItem();
    if (hSelected && hSelected != m_hSelected)
    {
      m_hSelected = hSelected;
      ShowItem(hSelected);
    }
  }
  return TRUE;
}

// The stored number is the index plus one, which leaves 0 for items without a text: the first path
// gets 1 and is read back as m_arrTexts[0].
void CPelagonMatDlg::AddTreeEntry(const CString& strShownPath, const CString& strPath)
{
  HTREEITEM hItem = nullptr;
  if (!InsertTreeItemByPath(hItem, strShownPath, &m_Tree, TVI_LAST, false) || !hItem)
    return;
  // the item's data is the number of its text (item data is narrower than a pointer here)
  m_arrTexts.push_back(strPath);
  m_Tree.SetItemData(hItem, static_cast<DWORD_PTR>(m_arrTexts.size()));
}

// Every entry has two paths: the shown one with translated names, and the stored one with the
// database's own names, which the later lookup needs. Empty names are skipped at each level, as
// they would give paths with an empty part.
void CPelagonMatDlg::FillTree()
{
  CMateHandler& mate = GetMateHandler();
  CStringArray categories, subcategories, norms, objects;
  mate.ListCategories(categories);
  for (int c = 0; c < categories.GetSize(); ++c)
  {
    const CString cat = categories[c];
    if (cat.IsEmpty())
      continue;
    mate.ListSubcategories(cat, subcategories);
    for (int s = 0; s < subcategories.GetSize(); ++s)
    {
      const CString sub = subcategories[s];
      if (sub.IsEmpty())
        continue;
      mate.ListNorms(cat, sub, norms);
      for (int n = 0; n < norms.GetSize(); ++n)
      {
        const CString norm = norms[n];
        if (norm.IsEmpty())
          continue;
        mate.ListObjects(cat, sub, norm, objects);
        for (int o = 0; o < objects.GetSize(); ++o)
        {
          if (objects[o].IsEmpty())
            continue;
          CString shown;
          shown.Format("%s\\%s\\%s\\%s", static_cast<LPCTSTR>(TrMate(cat)), static_cast<LPCTSTR>(TrMate(sub)),
                       static_cast<LPCTSTR>(TrMate(norm)), static_cast<LPCTSTR>(objects[o]));
          AddTreeEntry(shown, cat + "\\" + sub + "\\" + norm + "\\" + objects[o]);
        }
      }
    }
  }
  CStdProfile& profiles = GetProfileCatalogue();
  profiles.RefreshIfChanged();
  CStringArray series, names;
  profiles.GetSeriesNames(series);
  // The translated text is used as a format, so a translation must keep both %s, series first and
  // profile second.
  const CString format = Tr("Profile\\%s\\%s");
  for (int s = 0; s < series.GetSize(); ++s)
  {
    profiles.GetProfileNames(series[s], names, -1);
    for (int p = 0; p < names.GetSize(); ++p)
    {
      CString shown;
      shown.Format(format, static_cast<LPCTSTR>(series[s]), static_cast<LPCTSTR>(names[p]));
      AddTreeEntry(shown, "Profile\\" + series[s] + "\\" + names[p]);
    }
  }
}

// The numbers are set back to 0 before the texts go, so no item is left pointing at a text that no
// longer exists.
void CPelagonMatDlg::FreeItemTexts()
{
  if (m_Tree.GetSafeHwnd())
  {
    CArray<HTREEITEM, HTREEITEM> items;
    for (HTREEITEM h = m_Tree.GetRootItem(); h; h = m_Tree.GetNextSiblingItem(h))
      CollectTreeItems(h, &m_Tree, items, true);
    for (int i = 0; i < items.GetSize(); ++i)
      m_Tree.SetItemData(items[i], 0);
  }
  m_arrTexts.clear();
}

// Searches with find, so that asking for a path without checks adds no entry to the map; such a
// path counts as nothing checked.
int CPelagonMatDlg::StoredFlags() const
{
  if (!m_pData)
    return 0;
  const auto it = m_pData->m_mapPathCheck.find(m_pData->lastPath);
  return it == m_pData->m_mapPathCheck.end() ? 0 : it->second;
}

// With 0 the items and the title go to the controls; otherwise the controls are read back and the
// checks stored under lastPath, which must then still name the entry the grid shows.
void CPelagonMatDlg::Exchange(int bSave)
{
  if (!bSave)
  {
    m_Grid.Exchange(0);
    if (m_hWnd)
      UpdateData(FALSE);
    return;
  }
  if (m_hWnd)
    UpdateData(TRUE);
  m_Grid.Exchange(1);
  if (!m_pData || m_pData->lastPath.IsEmpty() || m_pData->lastObj.IsEmpty())
    return;
  // the bits beyond this entry's items stay, so that an object of the norm with fewer values
  // does not clear the checks of one with more
  const int n = static_cast<int>(std::min<INT_PTR>(m_Grid.m_arrItems.GetSize(), 32));
  // Only the bits of the shown items are replaced. With 13 (binary 1101) stored and two items, the
  // first off and the second on, bits 0 and 1 become 10 and the result is 14 (1110).
  unsigned flags = static_cast<unsigned>(StoredFlags());
  for (int j = 0; j < n; ++j)
  {
    flags &= ~(1u << j);
    if (m_Grid.m_arrItems[j].active)
      flags |= 1u << j;
  }
  m_pData->m_mapPathCheck[m_pData->lastPath] = static_cast<int>(flags);
}

// An item without a text, such as a branch of the tree, empties the grid and clears lastPath and
// lastObj, so that a later Exchange(1) stores nothing for it.
void CPelagonMatDlg::ShowItem(HTREEITEM hItem)
{
  m_Grid.m_arrItems.RemoveAll();
  const DWORD_PTR nText = hItem && m_Tree.GetSafeHwnd() ? m_Tree.GetItemData(hItem) : 0;
  const CString* pText = nText >= 1 && nText <= m_arrTexts.size() ? &m_arrTexts[nText - 1] : nullptr;
  if (!m_pData)
    return;
  if (!pText || pText->IsEmpty())
  {
    m_pData->lastPath.Empty();
    m_pData->lastObj.Empty();
    Exchange(0);
    return;
  }
  CStringArray parts;
  SplitPath(*pText, parts);
  // The first part is the untranslated "Profile", so this test works in every language. Materials
  // have four parts, profiles three.
  if (parts[0] != "Profile" && parts.GetSize() == 4)
    ShowMaterial(parts[0], parts[1], parts[2], parts[3]);
  else if (parts[0] == "Profile" && parts.GetSize() == 3)
    ShowProfile(parts[1], parts[2]);
  Exchange(0);
}

void CPelagonMatDlg::ShowMaterial(const CString& strCategory, const CString& strSubcategory, const CString& strNorm,
                                  const CString& strObject)
{
  CString object = strObject;
  const CMateObj mate = GetMateHandler().GetMaterial(strCategory, strSubcategory, strNorm, object);
  m_pData->lastPath.Format("%s\\%s\\%s", static_cast<LPCTSTR>(TrMate(strCategory)),
                           static_cast<LPCTSTR>(TrMate(strSubcategory)), static_cast<LPCTSTR>(TrMate(strNorm)));
  m_pData->lastObj = object;
  m_strTitle.Format("%s - %s - %s", static_cast<LPCTSTR>(TrMate(strSubcategory)), static_cast<LPCTSTR>(TrMate(strNorm)),
                    static_cast<LPCTSTR>(object));
  // StoredFlags looks up lastPath, so this must come after lastPath is set. The path ends at the
  // norm, hence all objects of a norm share their checks.
  const int flags = StoredFlags();
  for (int i = 0; i < mate.m_arrPropertyElements.GetSize(); ++i)
  {
    const int p = mate.m_arrPropertyElements[i];
    CPelagonMatGrid::CImportItem item;
    // Item i belongs to bit i. The test i < 32 comes first because a shift by 32 or more is
    // undefined; later items start unchecked.
    item.active = i < 32 && (static_cast<unsigned>(flags) >> i & 1u) ? 1 : 0;
    item.name = TrMate(TRELM_GetString(p, "Name"));
    item.variable = TRELM_GetString(p, "Kurzname");
    item.value = TRELM_GetString(p, "Wert01");
    item.unit = TRELM_GetString(p, "Einheit");
    m_Grid.m_arrItems.Add(item);
  }
}

void CPelagonMatDlg::ShowProfile(const CString& strSeries, const CString& strProfile)
{
  CStdProfile& profiles = GetProfileCatalogue();
  int nSeries = -1, nProfile = -1;
  profiles.LocateProfile(strSeries, strProfile, nSeries, nProfile);
  // An index still at -1 means the profile was not found, and the grid stays empty.
  if (nSeries < 0 || nProfile < 0)
    return;
  CStringArray labels, symbols, units;
  CArray<double, double> values;
  profiles.WriteProfileValueTable(nSeries, nProfile, labels, symbols, values, units);
  m_pData->lastPath.Format(Tr("Profile\\%s"), static_cast<LPCTSTR>(strSeries));
  m_pData->lastObj = strProfile;
  m_strTitle.Format(Tr("Querschnittswerte für %s - %s"), static_cast<LPCTSTR>(strSeries), static_cast<LPCTSTR>(strProfile));
  MakeProfileItems(labels, symbols, values, units, StoredFlags(), m_Grid.m_arrItems);
}

// Appends to arrItems without clearing it; ShowItem has emptied it before. Rows run only as far as
// the shortest of the four arrays.
void CPelagonMatDlg::MakeProfileItems(const CStringArray& arrLabels, const CStringArray& arrSymbols,
                                      const CArray<double, double>& arrValues, const CStringArray& arrUnits,
                                      int nFlags, CPelagonMatGrid::CImportItemArray& arrItems)
{
  const INT_PTR n = std::min({arrLabels.GetSize(), arrSymbols.GetSize(), arrValues.GetSize(), arrUnits.GetSize()});
  for (int i = 0; i < n; ++i)
  {
    CPelagonMatGrid::CImportItem item;
    item.active = i < 32 && (static_cast<unsigned>(nFlags) >> i & 1u) ? 1 : 0;
    item.name = Tr(arrLabels[i]);
    item.variable = arrSymbols[i];
    // Millimetres get one decimal, other units two: 7.5 gives "7.5" in mm and "7.50" otherwise.
    item.value.Format("%.*lf", arrUnits[i] == "mm" ? 1 : 2, arrValues[i]);
    item.unit = arrUnits[i];
    arrItems.Add(item);
  }
}

void CPelagonMatDlg::OnSelChanged(NMHDR* pHdr, LRESULT* pResult)
{
  if (pResult)
    *pResult = 0;
  const NMTREEVIEW* pTree = reinterpret_cast<const NMTREEVIEW*>(pHdr);
  if (!pTree)
    return;
  // Must run before ShowItem, which replaces the grid's items and lastPath; afterwards the old
  // entry's checks would be lost. Without an earlier selection there is nothing to store.
  if (m_hSelected)
    Exchange(1);
  m_hSelected = pTree->itemNew.hItem;
  ShowItem(m_hSelected);
}

// The checks of the current entry are stored here, as no selection change follows to do it.
void CPelagonMatDlg::OnOK()
{
  Exchange(1);
  FreeItemTexts();
  EndDialog(IDOK);
}

// Drops only the checks of the entry now shown; those stored at earlier selection changes stay in
// m_pData, as do lastPath and lastObj.
void CPelagonMatDlg::OnCancel()
{
  FreeItemTexts();
  EndDialog(IDCANCEL);
}
