// Tree paths: addressing the items of a tree control by texts whose parts, separated by single
// backslashes, name one level each. Every search says whether case is ignored.
#pragma once

#include <afxcmn.h>
#include <afxtempl.h>

// The item of the path below the parent (null or TVI_ROOT: the top level). Only the first item
// of a level whose text matches is followed.
bool FindTreeItemByPath(HTREEITEM& hItem, HTREEITEM hParent, const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase);
// The item of the path, made with every missing level on the way (text only); false for no tree
// or an empty path.
bool InsertTreeItemByPath(HTREEITEM& hItem, const CString& strPath, CTreeCtrl* pTree, HTREEITEM hInsertAfter,
                          bool bIgnoreCase);
// Selects the item of the path (scrolled into view), else the first visible item; true when found.
bool SelectTreeItemByPath(HTREEITEM& hItem, const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase);
// bWithStart: the start item, then every item below it depth first. Otherwise the start item's
// children, then for each child in order its own children by the same rule.
void CollectTreeItems(HTREEITEM hStart, CTreeCtrl* pTree, CArray<HTREEITEM, HTREEITEM>& arrItems, bool bWithStart);
// The texts from the top level down to the item, joined by backslashes.
bool GetTreeItemPath(CString& strPath, HTREEITEM hItem, CTreeCtrl* pTree);
// As FindTreeItemByPath (leading blanks of the path dropped), except that on the first level an
// item also matches by its item data.
bool FindTreeItemByPathOrData(HTREEITEM& hItem, HTREEITEM hParent, const CString& strPath, DWORD_PTR dwData,
                              CTreeCtrl* pTree, bool bIgnoreCase);
// As InsertTreeItemByPath (leading blanks dropped), then the item's data and images are set.
bool InsertTreeItemWithData(HTREEITEM& hItem, const CString& strPath, DWORD_PTR dwData, int nImage, CTreeCtrl* pTree,
                            HTREEITEM hInsertAfter, bool bIgnoreCase);
// Deletes the item of the path with everything below it; false when there is none.
bool DeleteTreeItemByPath(const CString& strPath, CTreeCtrl* pTree, bool bIgnoreCase);
// Switches drawing on and repaints the tree with its children.
void RedrawTree(CTreeCtrl* pTree);
// One stamped line per item below the first top-level item: its full path.
void LogTreePaths(CTreeCtrl* pTree, LPCTSTR pszLogFile);
