/*
 * Exercises the tree and list control wrappers through a dialog built from an in-memory template.
 * Creating the dialog runs the data exchange that binds the two members to their child windows, so
 * a test may touch them only after Create succeeds. The controls report back as notifications,
 * which the message map routes by code and control id to handlers that just record them. A test
 * therefore acts on a control and then reads the dialog's vectors and counters. Each test has its
 * own dialog, so no records carry over.
 */
#include "afxcmn.h"

#include <gtest/gtest.h>

#include <vector>

namespace {
// The control ids tie together the template, DoDataExchange and the message map; an id that
// differs in one of them leaves a member unbound or a handler silent.
enum : UINT { IDD_TREELIST = 31110, IDC_TREE = 1111, IDC_LIST = 1112 };

class CTreeListDlg : public CDialog {
 public:
  CTreeListDlg() : CDialog(IDD_TREELIST) {
    DialogTemplate t;
    t.id = IDD_TREELIST;
    t.caption = "Baum";
    t.cx = 300;
    t.cy = 200;
    // LVS_REPORT gives the list its columns, which the list test needs. The tree spans x from 5 to
    // 145 and the list from 150 to 295, within the width of 300.
    t.items = {
        {WC_TREEVIEWA, "", IDC_TREE, WS_TABSTOP | TVS_HASLINES | TVS_HASBUTTONS, 5, 5, 140, 190},
        {WC_LISTVIEWA, "", IDC_LIST, WS_TABSTOP | LVS_REPORT, 150, 5, 145, 190},
    };
    // Registered in the constructor because Create refers to the template only by its id.
    RegisterDialogTemplate(t);
  }
  CTreeCtrl m_tree;
  CListCtrl m_list;
  // One entry is added per notification, so the size also tells how many arrived.
  std::vector<LPARAM> selected;  // item data of the new selection at each TVN_SELCHANGED
  int dblClicks = 0, rClicks = 0;
  std::vector<int> changed;  // items of LVN_ITEMCHANGED

 protected:
  void DoDataExchange(CDataExchange* pDX) override {
    // Attaches the member to the child window with this id; before that the member has no window
    // to send messages to.
    DDX_Control(pDX, IDC_TREE, m_tree);
    DDX_Control(pDX, IDC_LIST, m_list);
  }
  // The cast holds because NMHDR is the first member of NMTREEVIEW and TVN_SELCHANGED sends that
  // larger structure. Mapping this handler to a code with a plain NMHDR would read past its end.
  afx_msg void OnSelChanged(NMHDR* hdr, LRESULT* pResult) {
    selected.push_back(reinterpret_cast<NMTREEVIEW*>(hdr)->itemNew.lParam);
    *pResult = 0;
  }
  afx_msg void OnDblClk(NMHDR*, LRESULT* pResult) { ++dblClicks; *pResult = 0; }
  // A nonzero result tells the control to skip its default handling of the right click.
  afx_msg void OnRClick(NMHDR*, LRESULT* pResult) { ++rClicks; *pResult = 1; }
  afx_msg void OnItemChanged(NMHDR* hdr, LRESULT* pResult) {
    changed.push_back(reinterpret_cast<NMLISTVIEW*>(hdr)->iItem);
    *pResult = 0;
  }
  DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTreeListDlg, CDialog)
  ON_NOTIFY(TVN_SELCHANGED, IDC_TREE, OnSelChanged)
  ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnDblClk)
  ON_NOTIFY(NM_RCLICK, IDC_TREE, OnRClick)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_LIST, OnItemChanged)
END_MESSAGE_MAP()

std::vector<CString> Texts(CTreeCtrl& tree, HTREEITEM parent) {
  // Collects direct children only, in sibling order; TVI_ROOT yields the top-level items and a
  // leaf yields an empty vector.
  std::vector<CString> out;
  for (HTREEITEM h = tree.GetChildItem(parent); h; h = tree.GetNextSiblingItem(h))
    out.push_back(tree.GetItemText(h));
  return out;
}
}  // namespace

TEST(TreeCtrlTest, ItemsGoFirstLastOrAfterASiblingAndTheWalksFindThem) {
  CTreeListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TREELIST));
  HTREEITEM a = dlg.m_tree.InsertItem("a");
  HTREEITEM c = dlg.m_tree.InsertItem("c");
  // The order grows from a, c to a, b, c and, with TVI_FIRST below, to 0, a, b, c.
  dlg.m_tree.InsertItem("b", TVI_ROOT, a);
  dlg.m_tree.InsertItem("0", TVI_ROOT, TVI_FIRST);
  HTREEITEM a1 = dlg.m_tree.InsertItem("a1", 3, 4, a);
  dlg.m_tree.InsertItem("a2", a);
  EXPECT_EQ(Texts(dlg.m_tree, TVI_ROOT), (std::vector<CString>{"0", "a", "b", "c"}));
  EXPECT_EQ(Texts(dlg.m_tree, a), (std::vector<CString>{"a1", "a2"}));
  EXPECT_EQ(dlg.m_tree.GetRootItem(), dlg.m_tree.GetFirstVisibleItem());
  EXPECT_EQ(dlg.m_tree.GetItemText(dlg.m_tree.GetRootItem()), "0");
  EXPECT_EQ(dlg.m_tree.GetParentItem(a1), a);
  EXPECT_EQ(dlg.m_tree.GetParentItem(a), nullptr);
  EXPECT_EQ(dlg.m_tree.GetNextSiblingItem(c), nullptr);
  // Four top-level items and two children of a.
  EXPECT_EQ(dlg.m_tree.GetCount(), 6u);
  TVITEM item{};
  // The mask names the fields to be read, so both image flags are needed for the two checks below.
  item.mask = TVIF_IMAGE | TVIF_SELECTEDIMAGE;
  item.hItem = a1;
  ASSERT_TRUE(dlg.m_tree.GetItem(&item));
  EXPECT_EQ(item.iImage, 3);
  EXPECT_EQ(item.iSelectedImage, 4);

  // data, bold and expanded states are the item's own
  EXPECT_TRUE(dlg.m_tree.SetItemData(a1, 17));
  EXPECT_EQ(dlg.m_tree.GetItemData(a1), 17u);
  dlg.m_tree.SetItemState(a1, TVIS_BOLD, TVIS_BOLD);
  EXPECT_EQ(dlg.m_tree.GetItemState(a1, TVIS_BOLD), static_cast<UINT>(TVIS_BOLD));
  // State 0 under the mask TVIS_BOLD clears that bit and leaves the others alone.
  dlg.m_tree.SetItemState(a1, 0, TVIS_BOLD);
  EXPECT_EQ(dlg.m_tree.GetItemState(a1, TVIS_BOLD), 0u);
  dlg.m_tree.Expand(a, TVE_EXPAND);
  EXPECT_EQ(dlg.m_tree.GetItemState(a, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));

  // deleting an item takes its subtree; deleting everything leaves an empty tree
  EXPECT_TRUE(dlg.m_tree.DeleteItem(a));
  // Six items less a, a1 and a2.
  EXPECT_EQ(dlg.m_tree.GetCount(), 3u);
  EXPECT_FALSE(dlg.m_tree.DeleteItem(a1));  // already gone with its parent
  EXPECT_TRUE(dlg.m_tree.DeleteAllItems());
  EXPECT_EQ(dlg.m_tree.GetCount(), 0u);
  EXPECT_EQ(dlg.m_tree.GetRootItem(), nullptr);
}

TEST(TreeCtrlTest, SelectionAndMouseMessagesAreToldToTheParent) {
  CTreeListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TREELIST));
  HTREEITEM a = dlg.m_tree.InsertItem("a");
  HTREEITEM b = dlg.m_tree.InsertItem("b", a);
  // Set before the selection, because the notification carries the item data of that moment.
  dlg.m_tree.SetItemData(b, 2);
  EXPECT_EQ(dlg.m_tree.GetSelectedItem(), nullptr);
  EXPECT_TRUE(dlg.m_tree.SelectItem(b));
  EXPECT_EQ(dlg.m_tree.GetSelectedItem(), b);
  EXPECT_EQ(dlg.m_tree.GetItemState(b, TVIS_SELECTED), static_cast<UINT>(TVIS_SELECTED));
  EXPECT_TRUE(dlg.m_tree.SelectItem(b));  // no change, no second notification
  // ASSERT rather than EXPECT, since the next line indexes the first entry.
  ASSERT_EQ(dlg.selected.size(), 1u);
  EXPECT_EQ(dlg.selected[0], 2);
  EXPECT_TRUE(dlg.m_tree.EnsureVisible(b));  // opens the folder above it
  EXPECT_EQ(dlg.m_tree.GetItemState(a, TVIS_EXPANDED), static_cast<UINT>(TVIS_EXPANDED));
  // SendMessage returns only after the control has handled the message, so the counters can be
  // read straight away.
  dlg.m_tree.SendMessage(WM_LBUTTONDBLCLK, 0, MAKELPARAM(10, 10));
  dlg.m_tree.SendMessage(WM_RBUTTONDOWN, 0, MAKELPARAM(10, 10));
  EXPECT_EQ(dlg.dblClicks, 1);
  EXPECT_EQ(dlg.rClicks, 1);
  // removing the selected item clears the selection
  dlg.m_tree.DeleteItem(a);
  // Item b was selected and goes with its parent a; the change to no selection is told as well,
  // which makes two entries.
  EXPECT_EQ(dlg.m_tree.GetSelectedItem(), nullptr);
  EXPECT_EQ(dlg.selected.size(), 2u);
}

TEST(ListCtrlTest, ReportColumnsItemsAndSelectedStates) {
  CTreeListDlg dlg;
  ASSERT_TRUE(dlg.Create(IDD_TREELIST));
  CImageList images;
  images.Create(16, 16, ILC_COLOR32 | ILC_MASK, 4, 4);
  // Add returns the index of the new image; a null icon is expected to take up a slot all the
  // same.
  EXPECT_EQ(images.Add(HICON(0)), 0);
  EXPECT_EQ(images.Add(HICON(0)), 1);
  EXPECT_EQ(images.GetImageCount(), 2);
  dlg.m_list.SetImageList(&images, LVSIL_SMALL);
  dlg.m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT);
  EXPECT_EQ(dlg.m_list.GetExtendedStyle(), static_cast<DWORD>(LVS_EX_FULLROWSELECT));
  EXPECT_EQ(dlg.m_list.InsertColumn(0, "Position", LVCFMT_LEFT, 120), 0);
  EXPECT_EQ(dlg.m_list.InsertColumn(1, "Programm", LVCFMT_LEFT, 80), 1);
  dlg.m_list.SetColumnWidth(1, 90);
  EXPECT_EQ(dlg.m_list.GetColumnWidth(0), 120);
  EXPECT_EQ(dlg.m_list.GetColumnWidth(1), 90);

  EXPECT_EQ(dlg.m_list.InsertItem(0, "Dach", 1), 0);
  EXPECT_EQ(dlg.m_list.InsertItem(5, "Decke", 0), 1);  // beyond the end: appended
  EXPECT_TRUE(dlg.m_list.SetItemText(1, 1, "Velk-DACH"));
  EXPECT_EQ(dlg.m_list.GetItemText(1, 0), "Decke");
  EXPECT_EQ(dlg.m_list.GetItemText(1, 1), "Velk-DACH");
  EXPECT_EQ(dlg.m_list.GetItemText(0, 1), "");
  EXPECT_EQ(dlg.m_list.GetItemCount(), 2);

  EXPECT_EQ(dlg.m_list.GetSelectedCount(), 0u);
  // Starting at -1 searches from the first item, while -1 as the result means that none was found.
  EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), -1);
  dlg.m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  EXPECT_EQ(dlg.m_list.GetSelectedCount(), 1u);
  EXPECT_EQ(dlg.m_list.GetNextItem(-1, LVNI_SELECTED), 1);
  // The search begins after the given item, so item 1 does not find itself.
  EXPECT_EQ(dlg.m_list.GetNextItem(1, LVNI_SELECTED), -1);
  EXPECT_EQ(dlg.m_list.GetItemState(1, LVIS_FOCUSED), static_cast<UINT>(LVIS_FOCUSED));
  dlg.m_list.SetItemState(1, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);  // unchanged: quiet
  // Setting both bits in one call counts as one change, and neither the insertions nor the
  // repeated call add an entry.
  EXPECT_EQ(dlg.changed, (std::vector<int>{1}));
  EXPECT_TRUE(dlg.m_list.EnsureVisible(1, FALSE));
  // Only indices 0 and 1 exist here.
  EXPECT_FALSE(dlg.m_list.EnsureVisible(4, FALSE));
  EXPECT_TRUE(dlg.m_list.DeleteAllItems());
  EXPECT_EQ(dlg.m_list.GetItemCount(), 0);
}
