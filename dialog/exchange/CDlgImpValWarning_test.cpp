/*
 * Tests the warning dialog from two sides: alone, with texts put straight into m_arrTexts, and
 * through CVarDef::CalculateVariables, which opens it for take-overs without a source. In both, a
 * DialogAnswererScope plays the user while DoModal runs. The tree is read inside that callback,
 * because its window is gone once the modal run ends; the results are checked afterwards.
 */
#include "CDlgImpValWarning.h"

#include "CRegSettings.h"
#include "CVarDef.h"
#include "TreePaths.h"
#include "dialog_test_support.h"
#include "impval_test_support.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

std::vector<std::string> Paths(CTreeCtrl& tree)
{
  CArray<HTREEITEM, HTREEITEM> items;
  // With false the root is left out. Items come level by level, not branch by branch, and the
  // expected lists below depend on that order.
  CollectTreeItems(TVI_ROOT, &tree, items, false);
  std::vector<std::string> out;
  for (int i = 0; i < items.GetSize(); ++i) {
    CString p;
    GetTreeItemPath(p, items[i], &tree);
    out.push_back(std::string(p));
  }
  return out;
}

// Right click in the dialog with the menu's entry chosen on the item of the path.
void RemoveByMenu(CDlgImpValWarning& d, const char* path)
{
  HTREEITEM h = nullptr;
  // A failed ASSERT leaves this helper only; the calling test goes on.
  ASSERT_TRUE(FindTreeItemByPath(h, TVI_ROOT, path, &d.m_Tree, false));
  // OnContextMenu acts on the selected item, not on the one at the message's coordinates, so the
  // selection must come first.
  d.m_Tree.SelectItem(h);
  // SendMessage returns only after the handler is done, so the chooser is needed just for this
  // call and the previous one is put back right after it.
  PopupMenuChooser old = SetPopupMenuChooser([](HMENU menu, HWND) { return FindMenuCommand(menu, "Übernahme entfernen"); });
  d.SendMessage(WM_CONTEXTMENU, static_cast<WPARAM>(d.m_Tree.m_hWnd), MAKELPARAM(20, 20));
  SetPopupMenuChooser(old);
}

// The backslashes part the tree levels: A and B share an inner item, C hangs directly below the
// same source, and D belongs to another source.
const char* const kA = "Quelle\\Auflager\\A [kN] = 3.00";
const char* const kB = "Quelle\\Auflager\\B [kN] = 4.00";
const char* const kC = "Quelle\\C [m] = 1.50";
const char* const kD = "Andere\\D [kN] = 2.00";

class ImpValWarningTest : public ::testing::Test
{
protected:
  INT_PTR Run(CDlgImpValWarning& dlg, std::function<INT_PTR(CDlgImpValWarning&)> work)
  {
    // The cast holds as long as dlg is the only dialog opened during the run.
    DialogAnswererScope scope([&](CDialog& d) { return work(static_cast<CDlgImpValWarning&>(d)); });
    return dlg.DoModal();
  }
};

}  // namespace

TEST_F(ImpValWarningTest, TakeOversOfOneSourceShareItsItemAndAllIsExpanded)
{
  CDlgImpValWarning dlg;
  dlg.m_arrTexts.Add(kA);
  dlg.m_arrTexts.Add(kB);
  std::vector<std::string> paths;
  CString selected;
  bool expanded = false;
  DWORD_PTR dataB = 0;
  Run(dlg, [&](CDlgImpValWarning& d) {
    paths = Paths(d.m_Tree);
    HTREEITEM top = d.m_Tree.GetRootItem();
    selected = d.m_Tree.GetItemText(d.m_Tree.GetSelectedItem());
    // Checks both inner levels, "Quelle" and "Auflager"; the leaves below have nothing to expand.
    expanded = d.m_Tree.GetItemState(top, TVIS_EXPANDED) && d.m_Tree.GetItemState(d.m_Tree.GetChildItem(top), TVIS_EXPANDED);
    HTREEITEM b = nullptr;
    FindTreeItemByPath(b, TVI_ROOT, kB, &d.m_Tree, false);
    dataB = d.m_Tree.GetItemData(b);
    return IDCANCEL;
  });
  EXPECT_EQ(paths, (std::vector<std::string>{"Quelle", "Quelle\\Auflager", "Quelle\\Auflager\\A [kN] = 3.00",
                                             "Quelle\\Auflager\\B [kN] = 4.00"}));
  EXPECT_EQ(selected, "Quelle");
  EXPECT_TRUE(expanded);
  EXPECT_EQ(dataB, 2u);  // index + 1
}

TEST_F(ImpValWarningTest, TheContextMenuRemovesEveryTakeOverBelowTheItem)
{
  CDlgImpValWarning dlg;
  for (const char* t : {kA, kB, kC, kD})
    dlg.m_arrTexts.Add(t);
  std::vector<std::string> afterFolder, afterPosition;
  EXPECT_EQ(Run(dlg,
                [&](CDlgImpValWarning& d) {
                  // Empties texts 0 and 1. "Quelle" stays in the tree because C is still below it,
                  // until the second removal empties text 2 as well.
                  RemoveByMenu(d, "Quelle\\Auflager");
                  afterFolder = Paths(d.m_Tree);
                  RemoveByMenu(d, "Quelle");
                  afterPosition = Paths(d.m_Tree);
                  return IDCANCEL;
                }),
            IDCANCEL);
  EXPECT_EQ(afterFolder, (std::vector<std::string>{"Quelle", "Andere", "Quelle\\C [m] = 1.50", "Andere\\D [kN] = 2.00"}));
  EXPECT_EQ(afterPosition, (std::vector<std::string>{"Andere", "Andere\\D [kN] = 2.00"}));
  // The run ended with IDCANCEL, yet the removed texts stay empty, and D keeps its index 3.
  EXPECT_EQ(ToVector(dlg.m_arrTexts), (std::vector<std::string>{"", "", "", kD}));
}

TEST_F(ImpValWarningTest, RemoveAllEmptiesEveryTextAndEndsWithOk)
{
  CDlgImpValWarning dlg;
  dlg.m_arrTexts.Add(kA);
  dlg.m_arrTexts.Add(kD);
  EXPECT_EQ(Run(dlg,
                [&](CDlgImpValWarning& d) {
                  ClickButton(d, CDlgImpValWarning::IDC_REMOVE_ALL);
                  // Comes too late to count: OnRemoveAll has already ended the dialog with IDOK,
                  // which is the result expected.
                  return IDCANCEL;
                }),
            IDOK);
  EXPECT_EQ(ToVector(dlg.m_arrTexts), (std::vector<std::string>{"", ""}));
}

namespace {

// Definitions with a variable and two take-overs whose source is missing.
void FillDefinitions(CVarDef& vd)
{
  auto v = std::make_unique<CVarDef::CVarDefVariable>();
  v->varName = "x";
  v->val.SetText("1");
  vd.SetEntry(0, std::move(v));
  for (const char* path : {"Fehlt\\Auflager\\A", "Fehlt\\B"}) {
    auto e = std::make_unique<CVarDef::CVarDefImpVal>();
    e->impVal.varPath = path;
    e->impVal.varName = "v";
    e->impVal.value = 3.0;
    e->impVal.unit = "kN";
    // Setting the entry at the current count appends it, so the take-overs become entries 1 and 2
    // behind the variable.
    vd.SetEntry(vd.GetEntryCount(), std::move(e));
  }
}

class WarningCallerTest : public ::testing::Test
{
protected:
  // Must stay declared before registry, whose initialiser uses the folder's path; members are
  // initialised in the order of declaration.
  ProjectFolder folder;
  ScopedEnv registry{"OSTREL_REGISTRY", (folder.Path() + "/registry.xml").c_str()};
};

}  // namespace

TEST_F(WarningCallerTest, RemovedTakeOversLeaveTheDefinitionsOnOkOnly)
{
  for (INT_PTR answer : {IDCANCEL, IDOK}) {
    CVarDef vd;
    FillDefinitions(vd);
    int shown = 0;
    std::vector<std::string> texts;
    {
      DialogAnswererScope scope([&](CDialog& d) -> INT_PTR {
        auto& w = static_cast<CDlgImpValWarning&>(d);
        ++shown;
        texts = ToVector(w.m_arrTexts);
        // "Fehlt" is the common top item, so one removal empties both texts.
        RemoveByMenu(w, "Fehlt");
        return answer;
      });
      vd.CalculateVariables();
      vd.CalculateVariables();  // once per life of the definitions
    }
    EXPECT_EQ(shown, 1);
    EXPECT_EQ(texts, (std::vector<std::string>{"Fehlt\\Auflager\\A [kN] = 3.00", "Fehlt\\B [kN] = 3.00"}));
    // Three entries were filled in: on OK both take-overs go and x remains, on Cancel all three
    // stay although the texts were emptied.
    EXPECT_EQ(vd.GetEntryCount(), answer == IDOK ? 1 : 3) << answer;
  }
}

TEST_F(WarningCallerTest, NoDialogWhenTheWarningIsSwitchedOff)
{
  GetRegSettings().SetIntValue("", "bLTWarning", 0);
  CVarDef vd;
  FillDefinitions(vd);
  int shown = 0;
  DialogAnswererScope scope([&](CDialog&) -> INT_PTR {
    ++shown;
    return IDOK;
  });
  vd.CalculateVariables();
  // Switched on again before the checks, since a failed ASSERT_EQ leaves the test at once.
  GetRegSettings().SetIntValue("", "bLTWarning", 1);
  EXPECT_EQ(shown, 0);
  // ASSERT rather than EXPECT, because the next line dereferences entry 2.
  ASSERT_EQ(vd.GetEntryCount(), 3);
  EXPECT_DOUBLE_EQ(static_cast<CVarDef::CVarDefImpVal*>(vd.GetEntry(2))->impVal.value, 3.0);  // the last value kept
}
