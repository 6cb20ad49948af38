/*
 * Finds, creates, selects, deletes and lists tree items by backslash-separated paths. The searches
 * go through FindBelow, which handles one level and calls itself for the rest of the path;
 * insertion searches first and creates only what is missing, parents before children. Listing
 * gathers item handles first and turns them into paths afterwards by climbing to the top level.
 */
#include "TreePaths.h"

#include "StartupLog.h"

namespace {

bool SameText(const CString& a, const CString& b, bool bIgnoreCase)
{
  return bIgnoreCase ? a.CompareNoCase(b) == 0 : a == b;
}

// Searches one level; the item data counts as a match on the first level when bByData is set.
bool FindBelow(HTREEITEM& hItem, HTREEITEM hParent, const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase,
               bool bByData, DWORD_PTR dwData)
{
  // Cleared first, so a failed search leaves null in the caller's handle.
  hItem = nullptr;
  if (!pTree || strPath.IsEmpty())
    return false;
  const int at = strPath.Find('\\');
  // For "A\B\C" the part is "A" and the rest "B\C"; without a backslash the whole path is the part
  // and this is the last level.
  const CString part = at >= 0 ? strPath.Left(at) : strPath;
  const CString rest = at >= 0 ? strPath.Mid(at + 1) : CString();
  for (HTREEITEM h = pTree->GetChildItem(hParent ? hParent : TVI_ROOT); h; h = pTree->GetNextSiblingItem(h)) {
    // Text and data are tried on each sibling in turn, so the first sibling matching by either one
    // is taken.
    if (!SameText(pTree->GetItemText(h), part, bIgnoreCase) && !(bByData && pTree->GetItemData(h) == dwData))
      continue;
    if (at < 0) {
      hItem = h;
      return true;
    }
    // The result is final, with no return to later siblings: if two items are named "A" and only
    // the second holds "B", "A\B" is not found. Matching by data ends here, as the deeper levels
    // get false.
    return FindBelow(hItem, h, rest, pTree, bIgnoreCase, false, 0);
  }
  return false;
}

CString TrimLeadingBlanks(const CString& s)
{
  CString t = s;
  t.TrimLeft(" ");
  return t;
}

void Collect(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& arrItems)
{
  // The whole level is appended before any deeper one. If A holds B and C, B holds D, D holds F
  // and C holds E, the order is B, C, D, F, E; CollectDepthFirst gives B, D, F, C, E.
  CArray<HTREEITEM, HTREEITEM> children;
  for (HTREEITEM h = pTree->GetChildItem(hStart); h; h = pTree->GetNextSiblingItem(h))
    children.Add(h);
  arrItems.Append(children);
  for (int i = 0; i < children.GetSize(); ++i)
    Collect(children[i], pTree, arrItems);
}

void CollectDepthFirst(HTREEITEM hItem, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& arrItems)
{
  for (HTREEITEM h = pTree->GetChildItem(hItem); h; h = pTree->GetNextSiblingItem(h)) {
    arrItems.Add(h);
    CollectDepthFirst(h, pTree, arrItems);
  }
}

}  // namespace

bool FindTreeItemByPath(HTREEITEM& hItem, HTREEITEM hParent, const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase)
{
  return FindBelow(hItem, hParent, strPath, pTree, bIgnoreCase, false, 0);
}

bool InsertTreeItemByPath(HTREEITEM& hItem, const CString& strPath, CTreeCtrl* pTree, HTREEITEM hInsertAfter,
                          bool bIgnoreCase)
{
  hItem = nullptr;
  if (!pTree || strPath.IsEmpty())
    return false;
  // An existing item is returned as it is, so inserting the same path twice adds nothing.
  if (FindTreeItemByPath(hItem, TVI_ROOT, strPath, pTree, bIgnoreCase))
    return true;
  const int at = strPath.ReverseFind('\\');
  HTREEITEM hParent = TVI_ROOT;
  // Makes the parent path by the same function. With only "X" present, "X\Y\Z" first asks for
  // "X\Y", which finds "X" and adds "Y"; then "Z" is added below it. hInsertAfter applies to each
  // level created.
  if (at >= 0 && !InsertTreeItemByPath(hParent, strPath.Left(at), pTree, hInsertAfter, bIgnoreCase))
    return false;
  // For a path of one part, at is -1, so Mid(0) is the whole text and the parent stays TVI_ROOT.
  hItem = pTree->InsertItem(strPath.Mid(at + 1), hParent, hInsertAfter);
  return hItem != nullptr;
}

bool SelectTreeItemByPath(HTREEITEM& hItem, const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase)
{
  hItem = nullptr;
  if (!pTree)
    return false;
  const bool found = FindTreeItemByPath(hItem, TVI_ROOT, strPath, pTree, bIgnoreCase);
  if (found) {
    pTree->EnsureVisible(hItem);
    pTree->SelectItem(hItem);
  } else {
    // hItem stays null here, so the caller cannot mistake this fallback for the item it asked for.
    pTree->SelectItem(pTree->GetFirstVisibleItem());
  }
  RedrawTree(pTree);
  return found;
}

void CollectTreeItems(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& arrItems, bool bWithStart)
{
  if (!pTree)
    return;
  if (!bWithStart) {
    Collect(hStart, pTree, arrItems);
    return;
  }
  // Without a start item only the items below are listed.
  if (hStart)
    arrItems.Add(hStart);
  CollectDepthFirst(hStart, pTree, arrItems);
}

bool GetTreeItemPath(CString& strPath, HTREEITEM hItem, CTreeCtrl* pTree)
{
  strPath.Empty();
  if (!pTree || !hItem || hItem == TVI_ROOT)
    return false;
  strPath = pTree->GetItemText(hItem);
  // Climbs from the item and puts each parent in front: "C", then "B\C", then "A\B\C".
  for (HTREEITEM h = pTree->GetParentItem(hItem); h; h = pTree->GetParentItem(h))
    strPath = pTree->GetItemText(h) + "\\" + strPath;
  return true;
}

bool FindTreeItemByPathOrData(HTREEITEM& hItem, HTREEITEM hParent, const CString& strPath, DWORD_PTR dwData,
                              CTreeCtrl* pTree, bool bIgnoreCase)
{
  return FindBelow(hItem, hParent, TrimLeadingBlanks(strPath), pTree, bIgnoreCase, true, dwData);
}

bool InsertTreeItemWithData(HTREEITEM& hItem, const CString& strPath, DWORD_PTR dwData, int nImage, CTreeCtrl* pTree,
                            HTREEITEM hInsertAfter, bool bIgnoreCase)
{
  if (!InsertTreeItemByPath(hItem, TrimLeadingBlanks(strPath), pTree, hInsertAfter, bIgnoreCase))
    return false;
  // Also overwrites the data and images of an item that already existed. Levels created on the way
  // keep theirs unset.
  pTree->SetItemData(hItem, dwData);
  pTree->SetItemImage(hItem, nImage, nImage);
  return true;
}

bool DeleteTreeItemByPath(const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase)
{
  HTREEITEM hItem = nullptr;
  // The search also fails for a null tree, so pTree can be used below.
  if (!FindTreeItemByPath(hItem, TVI_ROOT, strPath, pTree, bIgnoreCase))
    return false;
  return pTree->DeleteItem(hItem) != FALSE;
}

void RedrawTree(CTreeCtrl* pTree)
{
  if (!pTree || !pTree->GetSafeHwnd())
    return;
  // Drawing must be on before the repaint is requested; this also ends a SetRedraw(FALSE) made by
  // the caller. The painting itself follows with the next WM_PAINT.
  pTree->SetRedraw(TRUE);
  pTree->RedrawWindow(nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN);
}

void LogTreePaths(CTreeCtrl* pTree, LPCTSTR pszLogFile)
{
  if (!pTree)
    return;
  HTREEITEM hFirst = pTree->GetRootItem();
  if (!hFirst)
    return;
  CArray<HTREEITEM, HTREEITEM> items;
  // The first top-level item and its siblings are left out, yet its text begins every logged path,
  // because GetTreeItemPath climbs to the top.
  CollectTreeItems(hFirst, pTree, items, false);
  StartupLog log(pszLogFile);
  for (int i = 0; i < items.GetSize(); ++i) {
    CString path;
    if (GetTreeItemPath(path, items[i], pTree))
      log.Write(path);
  }
}
