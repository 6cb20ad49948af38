/*
 * Exercises inserting, finding, selecting, collecting and deleting tree items by
 * backslash-separated path, on a tree control inside a modeless dialog. The fixture creates that
 * dialog anew for each test, so a test starts with an empty tree. Insert builds the items with
 * case ignored, and Paths turns collected handles back into path texts so that a whole result can
 * be compared as one list.
 */
#include "TreePaths.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

class CTreeHostDlg : public CDialog
{
public:
  enum : UINT { IDD = 32710, IDC_TREE = 2101 };
  // Create in SetUp finds the template by its id, so it has to be registered by the time the
  // dialog object exists.
  CTreeHostDlg() : CDialog(IDD)
  {
    DialogTemplate t;
    t.id = IDD;
    t.caption = "Baum";
    t.cx = 200;
    t.cy = 200;
    t.items = {{WC_TREEVIEWA, "", IDC_TREE, WS_TABSTOP | TVS_HASLINES, 5, 5, 190, 190}};
    RegisterDialogTemplate(t);
  }
  CTreeCtrl m_tree;

protected:
  // m_tree has no window until the first data exchange, which CDialog runs while Create
  // initialises the dialog.
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_TREE, m_tree); }
};

class TreePathsTest : public ::testing::Test
{
protected:
  void SetUp() override { ASSERT_TRUE(dlg.Create(CTreeHostDlg::IDD)); }
  // An existing path also succeeds and gives the handle of the item already there.
  HTREEITEM Insert(const char* path)
  {
    HTREEITEM h = nullptr;
    EXPECT_TRUE(InsertTreeItemByPath(h, path, &tree(), TVI_LAST, true));
    return h;
  }
  CTreeCtrl& tree() { return dlg.m_tree; }
  std::vector<CString> Paths(const CArray<HTREEITEM, HTREEITEM>& items)
  {
    std::vector<CString> out;
    for (int i = 0; i < items.GetSize(); ++i) {
      CString p;
      // TVI_ROOT has no path, so the failed call is shown as "<root>" in the expected lists.
      out.push_back(GetTreeItemPath(p, items[i], &tree()) ? p : CString("<root>"));
    }
    return out;
  }
  CTreeHostDlg dlg;
};

}  // namespace

TEST_F(TreePathsTest, InsertingAPathMakesOnlyTheMissingLevels)
{
  HTREEITEM c = Insert("a\\b\\c");
  EXPECT_EQ(tree().GetCount(), 3u);
  HTREEITEM d = Insert("a\\b\\d");
  EXPECT_EQ(tree().GetCount(), 4u);
  EXPECT_EQ(tree().GetParentItem(c), tree().GetParentItem(d));
  EXPECT_EQ(Insert("A\\B\\C"), c);  // exists when case is ignored
  CString path;
  ASSERT_TRUE(GetTreeItemPath(path, c, &tree()));
  EXPECT_EQ(path, "a\\b\\c");
  HTREEITEM none = nullptr;
  EXPECT_FALSE(InsertTreeItemByPath(none, "", &tree(), TVI_LAST, true));
  EXPECT_FALSE(InsertTreeItemByPath(none, "x", nullptr, TVI_LAST, true));
  // path still holds the text read above, so the empty result shows that a failed call clears it.
  EXPECT_FALSE(GetTreeItemPath(path, nullptr, &tree()));
  EXPECT_TRUE(path.IsEmpty());
}

TEST_F(TreePathsTest, FindingHonoursTheCaseFlagAndFollowsOnlyTheFirstMatch)
{
  HTREEITEM b = Insert("A\\B");
  HTREEITEM h = nullptr;
  EXPECT_TRUE(FindTreeItemByPath(h, nullptr, "a\\b", &tree(), true));
  EXPECT_EQ(h, b);
  EXPECT_FALSE(FindTreeItemByPath(h, nullptr, "a\\b", &tree(), false));
  // h held b before this search; a failed search sets it to null.
  EXPECT_EQ(h, nullptr);
  // a second top-level "A" holding "x": the search stays below the first "A"
  HTREEITEM second = tree().InsertItem("A");
  tree().InsertItem("x", second);
  EXPECT_FALSE(FindTreeItemByPath(h, TVI_ROOT, "A\\x", &tree(), false));
  // by data on the first level
  tree().SetItemData(second, 7);
  // No item is called zz, so the first level can match only through the data 7, on the second "A".
  // The remaining level x is then found by its text below that item.
  EXPECT_TRUE(FindTreeItemByPathOrData(h, TVI_ROOT, "  zz\\x", 7, &tree(), false));
  EXPECT_EQ(tree().GetItemText(h), "x");
  EXPECT_FALSE(FindTreeItemByPathOrData(h, TVI_ROOT, "", 7, &tree(), false));
}

TEST_F(TreePathsTest, SelectingAMissingPathSelectsTheFirstVisibleItem)
{
  HTREEITEM first = Insert("p");
  HTREEITEM q = Insert("q\\r");
  HTREEITEM h = nullptr;
  EXPECT_TRUE(SelectTreeItemByPath(h, "Q\\R", &tree(), true));
  EXPECT_EQ(h, q);
  EXPECT_EQ(tree().GetSelectedItem(), q);
  // q exists but s does not; the partial match is not selected, and the selection moves from r to
  // p.
  EXPECT_FALSE(SelectTreeItemByPath(h, "q\\s", &tree(), true));
  EXPECT_EQ(h, nullptr);
  EXPECT_EQ(tree().GetSelectedItem(), first);
}

TEST_F(TreePathsTest, CollectingWithAndWithoutTheStartItem)
{
  Insert("a\\b\\c");
  Insert("a\\d");
  Insert("e\\f");
  CArray<HTREEITEM, HTREEITEM> all;
  CollectTreeItems(TVI_ROOT, &tree(), all, true);
  EXPECT_EQ(Paths(all), (std::vector<CString>{"<root>", "a", "a\\b", "a\\b\\c", "a\\d", "e", "e\\f"}));
  EXPECT_EQ(all[0], TVI_ROOT);
  // flag clear: the start's children, then below each child its children first
  CArray<HTREEITEM, HTREEITEM> levels;
  CollectTreeItems(TVI_ROOT, &tree(), levels, false);
  // Below a come b and d, then c below b, and only then f below e. A breadth-first walk would put
  // e\f before a\b\c.
  EXPECT_EQ(Paths(levels), (std::vector<CString>{"a", "e", "a\\b", "a\\d", "a\\b\\c", "e\\f"}));
}

TEST_F(TreePathsTest, DataInsertionAndDeletionByPath)
{
  HTREEITEM h = nullptr;
  ASSERT_TRUE(InsertTreeItemWithData(h, "  x\\y", 5, 2, &tree(), TVI_LAST, false));
  EXPECT_EQ(tree().GetItemData(h), 5u);
  CString path;
  GetTreeItemPath(path, h, &tree());
  // The two leading spaces of the inserted path do not become part of the name.
  EXPECT_EQ(path, "x\\y");
  EXPECT_FALSE(InsertTreeItemWithData(h, "", 5, 2, &tree(), TVI_LAST, false));
  EXPECT_FALSE(DeleteTreeItemByPath("x\\z", &tree(), false));
  // Deleting x takes its child y along, which leaves the tree empty.
  EXPECT_TRUE(DeleteTreeItemByPath("X", &tree(), true));
  EXPECT_EQ(tree().GetCount(), 0u);
}
