// The tree control, the list control (report view) and the image list of the framework, over the
// tree view and list view of the win layer. Included by afxcmn.h.
#pragma once

#include <commctrl.h>

#include "afxwin.h"

// Keeps a count of images; without a screen the pictures themselves are not needed.
class CImageList {
 public:
  // A new object has no list yet: the handle is null and Add returns -1 until Create is called.
  CImageList() = default;
  // The handle is the object's own address, so a copy would carry a handle that refers to the
  // source object.
  CImageList(const CImageList&) = delete;
  CImageList& operator=(const CImageList&) = delete;

  // Cannot fail, and may be called again to start over with an empty list. nInitial does not add
  // images: after Create(16, 16, 0, 4, 4) the count is still 0.
  BOOL Create(int cx, int cy, UINT nFlags, int nInitial, int nGrow) {
    (void)nFlags, (void)nInitial, (void)nGrow;
    m_cx = cx;
    m_cy = cy;
    m_nCount = 0;
    // The address serves as a non-null token that differs between live objects. It does not point
    // to a system image list, and it goes stale with the object, so keep the object alive while a
    // control holds its handle.
    m_hImageList = reinterpret_cast<HIMAGELIST>(this);
    return TRUE;
  }
  // Returns the index of the new image, which is the count before the increment: 0 for the first,
  // 1 for the second. Without a list it returns -1 and counts nothing. The bitmap is not kept, so
  // it stays the caller's.
  int Add(HBITMAP hBitmap, COLORREF crMask) { (void)hBitmap, (void)crMask; return m_hImageList ? m_nCount++ : -1; }
  int Add(HICON hIcon) { (void)hIcon; return m_hImageList ? m_nCount++ : -1; }
  int GetImageCount() const { return m_nCount; }
  // A negative number counts as 0. The next Add goes on from here: after SetImageCount(5) it
  // returns 5.
  void SetImageCount(int n) { m_nCount = n < 0 ? 0 : n; }
  // Returns TRUE even when there was no list. Add then fails until the next Create.
  BOOL DeleteImageList() { m_hImageList = nullptr; m_nCount = 0; return TRUE; }
  HIMAGELIST GetSafeHandle() const { return m_hImageList; }
  operator HIMAGELIST() const { return m_hImageList; }

  HIMAGELIST m_hImageList = nullptr;

 private:
  int m_cx = 0, m_cy = 0;
  int m_nCount = 0;
};

// Items are named by handles that stay the same while others come and go. The methods that walk
// the tree all go through GetNextItem, whose code says which neighbour is wanted; null means there
// is none.
class CTreeCtrl : public CWnd {
  DECLARE_DYNAMIC(CTreeCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_TREEVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  HTREEITEM InsertItem(LPTVINSERTSTRUCT lpInsertStruct) {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(lpInsertStruct)));
  }
  // With the defaults the item is appended at the top level.
  HTREEITEM InsertItem(LPCTSTR lpszItem, HTREEITEM hParent = TVI_ROOT, HTREEITEM hInsertAfter = TVI_LAST);
  HTREEITEM InsertItem(LPCTSTR lpszItem, int nImage, int nSelectedImage, HTREEITEM hParent = TVI_ROOT,
                       HTREEITEM hInsertAfter = TVI_LAST);
  BOOL DeleteItem(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_DELETEITEM, 0, reinterpret_cast<LPARAM>(hItem))); }
  // Deleting an item takes its children along, and TVI_ROOT stands for the parent of every
  // top-level item, so one message empties the tree.
  BOOL DeleteAllItems() { return DeleteItem(TVI_ROOT); }
  UINT GetCount() const { return static_cast<UINT>(SendMessage(TVM_GETCOUNT)); }

  // For the root, the selection and the first visible item the control needs no starting item, so
  // the callers below pass null. To visit one level, take GetChildItem of the parent and repeat
  // GetNextSiblingItem until it gives null.
  HTREEITEM GetNextItem(HTREEITEM hItem, UINT nCode) const {
    return reinterpret_cast<HTREEITEM>(SendMessage(TVM_GETNEXTITEM, nCode, reinterpret_cast<LPARAM>(hItem)));
  }
  HTREEITEM GetRootItem() const { return GetNextItem(nullptr, TVGN_ROOT); }
  HTREEITEM GetChildItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_CHILD); }
  HTREEITEM GetNextSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_NEXT); }
  HTREEITEM GetPrevSiblingItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PREVIOUS); }
  HTREEITEM GetParentItem(HTREEITEM hItem) const { return GetNextItem(hItem, TVGN_PARENT); }
  HTREEITEM GetSelectedItem() const { return GetNextItem(nullptr, TVGN_CARET); }
  HTREEITEM GetFirstVisibleItem() const { return GetNextItem(nullptr, TVGN_FIRSTVISIBLE); }
  // Looks for a real child, so an item whose children are to be inserted later counts as having
  // none.
  BOOL ItemHasChildren(HTREEITEM hItem) const { return GetChildItem(hItem) != nullptr; }

  // Null removes the selection.
  BOOL SelectItem(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_SELECTITEM, TVGN_CARET, reinterpret_cast<LPARAM>(hItem))); }
  BOOL Expand(HTREEITEM hItem, UINT nCode) { return static_cast<BOOL>(SendMessage(TVM_EXPAND, nCode, reinterpret_cast<LPARAM>(hItem))); }
  BOOL EnsureVisible(HTREEITEM hItem) { return static_cast<BOOL>(SendMessage(TVM_ENSUREVISIBLE, 0, reinterpret_cast<LPARAM>(hItem))); }

  // The caller sets hItem and mask first; for text, pszText and cchTextMax as well.
  BOOL GetItem(TVITEM* pItem) const { return static_cast<BOOL>(SendMessage(TVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem))); }
  BOOL SetItem(TVITEM* pItem) { return static_cast<BOOL>(SendMessage(TVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem))); }
  CString GetItemText(HTREEITEM hItem) const;
  BOOL SetItemText(HTREEITEM hItem, LPCTSTR lpszItem);
  DWORD_PTR GetItemData(HTREEITEM hItem) const;
  BOOL SetItemData(HTREEITEM hItem, DWORD_PTR dwData);
  BOOL SetItemImage(HTREEITEM hItem, int nImage, int nSelectedImage);
  UINT GetItemState(HTREEITEM hItem, UINT nStateMask) const;
  BOOL SetItemState(HTREEITEM hItem, UINT nState, UINT nStateMask);
  CImageList* SetImageList(CImageList* pImageList, int nImageListType) {
    // A null pImageList sends a null handle, which takes the list away from the control.
    SendMessage(TVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr));
    // The previous list is not reported, so a caller that wants to put it back has to remember it.
    return nullptr;
  }
};

// Rows and columns are named by zero-based indexes, with sub-item 0 being the item itself. Unlike
// tree handles, row indexes shift when a row before them is inserted or deleted.
class CListCtrl : public CWnd {
  DECLARE_DYNAMIC(CListCtrl)
 public:
  BOOL Create(DWORD dwStyle, const RECT& rect, CWnd* pParentWnd, UINT nID) {
    return CWnd::Create(WC_LISTVIEWA, nullptr, dwStyle, rect, pParentWnd, nID);
  }
  int InsertColumn(int nCol, LPCTSTR lpszColumnHeading, int nFormat = LVCFMT_LEFT, int nWidth = -1, int nSubItem = -1);
  // The width travels in the low word, so it has to fit 16 bits.
  BOOL SetColumnWidth(int nCol, int cx) { return static_cast<BOOL>(SendMessage(LVM_SETCOLUMNWIDTH, static_cast<WPARAM>(nCol), MAKELPARAM(cx, 0))); }
  int GetColumnWidth(int nCol) const { return static_cast<int>(SendMessage(LVM_GETCOLUMNWIDTH, static_cast<WPARAM>(nCol))); }

  int InsertItem(const LVITEM* pItem) { return static_cast<int>(SendMessage(LVM_INSERTITEMA, 0, reinterpret_cast<LPARAM>(pItem))); }
  int InsertItem(int nItem, LPCTSTR lpszItem);
  int InsertItem(int nItem, LPCTSTR lpszItem, int nImage);
  BOOL SetItem(const LVITEM* pItem) { return static_cast<BOOL>(SendMessage(LVM_SETITEMA, 0, reinterpret_cast<LPARAM>(pItem))); }
  BOOL GetItem(LVITEM* pItem) const { return static_cast<BOOL>(SendMessage(LVM_GETITEMA, 0, reinterpret_cast<LPARAM>(pItem))); }
  BOOL SetItemText(int nItem, int nSubItem, LPCTSTR lpszText);
  CString GetItemText(int nItem, int nSubItem) const;
  // The rows below move up by one, so delete several rows from the highest index down; going
  // upwards would skip rows.
  BOOL DeleteItem(int nItem) { return static_cast<BOOL>(SendMessage(LVM_DELETEITEM, static_cast<WPARAM>(nItem))); }
  BOOL DeleteAllItems() { return static_cast<BOOL>(SendMessage(LVM_DELETEALLITEMS)); }
  int GetItemCount() const { return static_cast<int>(SendMessage(LVM_GETITEMCOUNT)); }

  BOOL SetItemState(int nItem, UINT nState, UINT nMask);
  UINT GetItemState(int nItem, UINT nMask) const { return static_cast<UINT>(SendMessage(LVM_GETITEMSTATE, static_cast<WPARAM>(nItem), static_cast<LPARAM>(nMask))); }
  UINT GetSelectedCount() const { return static_cast<UINT>(SendMessage(LVM_GETSELECTEDCOUNT)); }
  // The search begins after nItem, so start with -1 to include row 0. With rows 2 and 5 selected,
  // LVNI_SELECTED gives 2 from -1, then 5 from 2, then -1 for the end.
  int GetNextItem(int nItem, int nFlags) const {
    return static_cast<int>(SendMessage(LVM_GETNEXTITEM, static_cast<WPARAM>(nItem), MAKELPARAM(nFlags, 0)));
  }
  // With bPartialOK nonzero a row that is partly in view counts as visible and nothing scrolls.
  BOOL EnsureVisible(int nItem, BOOL bPartialOK) {
    return static_cast<BOOL>(SendMessage(LVM_ENSUREVISIBLE, static_cast<WPARAM>(nItem), bPartialOK));
  }
  // The zero mask makes the message replace all extended styles. To add one, combine it with
  // GetExtendedStyle() first; the result is the previous set.
  DWORD SetExtendedStyle(DWORD dwNewStyle) { return static_cast<DWORD>(SendMessage(LVM_SETEXTENDEDLISTVIEWSTYLE, 0, static_cast<LPARAM>(dwNewStyle))); }
  DWORD GetExtendedStyle() const { return static_cast<DWORD>(SendMessage(LVM_GETEXTENDEDLISTVIEWSTYLE)); }
  CImageList* SetImageList(CImageList* pImageList, int nImageListType) {
    // As in the tree control, a null list sends a null handle; nImageListType says which of the
    // control's lists is meant, such as LVSIL_SMALL.
    SendMessage(LVM_SETIMAGELIST, static_cast<WPARAM>(nImageListType), reinterpret_cast<LPARAM>(pImageList ? pImageList->m_hImageList : nullptr));
    return nullptr;
  }
};
