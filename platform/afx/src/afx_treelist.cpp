/*
 * Wraps the item messages of the tree and list controls. Most members fill a zeroed item
 * structure, set the mask bits for the fields that count, and hand it to a more basic overload or
 * send it directly. Fields without a mask bit are ignored by the control, so a new field needs its
 * bit as well.
 */
#include "afxcmn.h"

IMPLEMENT_DYNAMIC(CTreeCtrl, CWnd)
IMPLEMENT_DYNAMIC(CListCtrl, CWnd)

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, HTREEITEM hParent, HTREEITEM hInsertAfter)
{
  TVINSERTSTRUCT ins{};
  ins.hParent = hParent;
  ins.hInsertAfter = hInsertAfter;
  ins.item.mask = TVIF_TEXT;
  // A null text becomes an empty one. The cast is needed because the same structure also serves
  // for reading, where pszText is writable.
  ins.item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
  return InsertItem(&ins);
}

HTREEITEM CTreeCtrl::InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent,
                                HTREEITEM hInsertAfter)
{
  TVINSERTSTRUCT ins{};
  ins.hParent = hParent;
  ins.hInsertAfter = hInsertAfter;
  // Without the two image bits the control would ignore the indices set below.
  ins.item.mask = TVIF_TEXT | TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  ins.item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
  ins.item.iImage = nImage;
  ins.item.iSelectedImage = nSelectedImage;
  return InsertItem(&ins);
}

CString CTreeCtrl::GetItemText(HTREEITEM hItem) const
{
  char buffer[1024] = {0};
  TVITEM item{};
  item.mask = TVIF_TEXT;
  item.hItem = hItem;
  item.pszText = buffer;
  // The size includes the terminating zero, so at most 1023 bytes of text come back.
  item.cchTextMax = static_cast<int>(sizeof buffer);
  return GetItem(&item) ? CString(buffer) : CString();
}

BOOL CTreeCtrl::SetItemText(HTREEITEM hItem, LPCTSTR lpszItem)
{
  TVITEM item{};
  item.mask = TVIF_TEXT;
  item.hItem = hItem;
  item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
  return SetItem(&item);
}

DWORD_PTR CTreeCtrl::GetItemData(HTREEITEM hItem) const
{
  TVITEM item{};
  item.mask = TVIF_PARAM;
  item.hItem = hItem;
  // A result of 0 can mean a failed query or a stored 0; callers cannot tell them apart.
  return GetItem(&item) ? static_cast<DWORD_PTR>(item.lParam) : 0;
}

BOOL CTreeCtrl::SetItemData(HTREEITEM hItem, DWORD_PTR dwData)
{
  TVITEM item{};
  item.mask = TVIF_PARAM;
  item.hItem = hItem;
  item.lParam = static_cast<LPARAM>(dwData);
  return SetItem(&item);
}

BOOL CTreeCtrl::SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage)
{
  TVITEM item{};
  // Both images are written together, so a caller who wants to change one must pass the current
  // value of the other.
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = hItem;
  item.iImage = nImage;
  item.iSelectedImage = nSelectedImage;
  return SetItem(&item);
}

UINT CTreeCtrl::GetItemState(HTREEITEM hItem, UINT nStateMask) const
{
  TVITEM item{};
  item.mask = TVIF_STATE;
  item.hItem = hItem;
  item.stateMask = nStateMask;
  // The answer is masked again, so bits that the caller did not ask for cannot slip through.
  return GetItem(&item) ? (item.state & nStateMask) : 0;
}

BOOL CTreeCtrl::SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask)
{
  // Selection and expansion go through their own messages so that the control keeps its caret
  // and tells its parent.
  if ((nStateMask & TVIS_SELECTED) && (nState & TVIS_SELECTED))
    SelectItem(hItem);
  // Expansion changes only if the mask names it; the state bit then chooses between expanding and
  // collapsing.
  if (nStateMask & TVIS_EXPANDED)
    Expand(hItem, (nState & TVIS_EXPANDED) ? TVE_EXPAND : TVE_COLLAPSE);
  TVITEM item{};
  item.mask = TVIF_STATE;
  item.hItem = hItem;
  item.state = nState;
  // The bits handled above are taken out of the mask, so this call cannot set them a second time
  // without notice to the parent. For TVIS_SELECTED | TVIS_BOLD only the bold bit is left.
  item.stateMask = nStateMask & ~static_cast<UINT>(TVIS_SELECTED | TVIS_EXPANDED);
  // The result tells only whether this last step worked, not whether selecting or expanding did.
  return SetItem(&item);
}

int CListCtrl::InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat, int nWidth, int nSubItem)
{
  LVCOLUMN col{};
  col.mask = LVCF_TEXT | LVCF_FMT;
  col.fmt = nFormat;
  col.pszText = const_cast<LPSTR>(lpszColumnHeading ? lpszColumnHeading : "");
  // A negative width or subitem means "not given" and leaves its mask bit off, so the control uses
  // its default. 0 is a real value and is passed on.
  if (nWidth >= 0) {
    col.mask |= LVCF_WIDTH;
    col.cx = nWidth;
  }
  if (nSubItem >= 0) {
    col.mask |= LVCF_SUBITEM;
    col.iSubItem = nSubItem;
  }
  // The control answers with the index of the new column, or -1 on failure.
  return static_cast<int>(SendMessage(LVM_INSERTCOLUMNA, static_cast<WPARAM>(nCol), reinterpret_cast<LPARAM>(&col)));
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem)
{
  LVITEM item{};
  item.mask = LVIF_TEXT;
  item.iItem = nItem;
  item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
  // The returned index can differ from nItem, for example in a sorted list, so callers should use
  // it for the subitems.
  return InsertItem(&item);
}

int CListCtrl::InsertItem(int nItem, LPCTSTR lpszItem, int nImage)
{
  LVITEM item{};
  item.mask = LVIF_TEXT | LVIF_IMAGE;
  item.iItem = nItem;
  item.pszText = const_cast<LPSTR>(lpszItem ? lpszItem : "");
  item.iImage = nImage;
  return InsertItem(&item);
}

BOOL CListCtrl::SetItemText(int nItem, int nSubItem, LPCTSTR lpszText)
{
  LVITEM item{};
  item.mask = LVIF_TEXT;
  item.iItem = nItem;
  // Subitem 0 is the item's own text in the first column; higher numbers are the further columns.
  item.iSubItem = nSubItem;
  item.pszText = const_cast<LPSTR>(lpszText ? lpszText : "");
  return SetItem(&item);
}

CString CListCtrl::GetItemText(int nItem, int nSubItem) const
{
  char buffer[1024] = {0};
  LVITEM item{};
  item.iSubItem = nSubItem;
  item.pszText = buffer;
  item.cchTextMax = static_cast<int>(sizeof buffer);
  // This message takes the row as its first parameter and needs no mask. If the row does not
  // exist, the zeroed buffer gives an empty string.
  SendMessage(LVM_GETITEMTEXTA, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item));
  return CString(buffer);
}

BOOL CListCtrl::SetItemState(int nItem, UINT nState, UINT nMask)
{
  LVITEM item{};
  item.state = nState;
  // Only bits named in nMask change: a state of 0 with LVIS_SELECTED in the mask deselects the
  // item and leaves its focus alone.
  item.stateMask = nMask;
  return static_cast<BOOL>(SendMessage(LVM_SETITEMSTATE, static_cast<WPARAM>(nItem), reinterpret_cast<LPARAM>(&item)));
}
