/*
 * Tests the message collector, its tree and both dialogs without a user. An answerer installed
 * with AfxSetDialogAnswerer is called during DoModal with the open dialog; it reads the controls
 * or sends commands, and the checks follow once DoModal has returned. The answerers capture locals
 * of the test by reference, so each test puts the previous answerer back before those locals go
 * away. The jump test adds a real tab control and grid to follow a message to its cell.
 */
#include "CPlauCtrlV2.h"

#include "CMainDlgBase.h"
#include "COstrelTabCtrl.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

namespace {

using Plau = CPlauCtrlV2;

// What the open dialog showed, copied out so that it can be checked after the dialog has closed.
// ok starts as true, so a test expecting the button hidden fails if Look never ran.
struct DialogView
{
  CString errors, warnings, tree;
  bool cancel = false, calculate = false, ok = true, gotoEnabled = false;
  int items = 0;
};

// Only for a CPlauDlg, because the cast to reach m_Tree is unchecked.
DialogView Look(CDialog& d)
{
  DialogView v;
  d.GetDlgItemText(Plau::CPlauDlg::IDC_ERRORS, v.errors);
  d.GetDlgItemText(Plau::CPlauDlg::IDC_WARNINGS, v.warnings);
  d.GetDlgItemText(Plau::CPlauDlg::IDC_TREE, v.tree);
  v.cancel = d.GetDlgItem(IDCANCEL)->IsWindowVisible();
  v.calculate = d.GetDlgItem(Plau::CPlauDlg::IDC_CALCULATE)->IsWindowVisible();
  v.ok = d.GetDlgItem(IDOK)->IsWindowVisible();
  v.gotoEnabled = d.GetDlgItem(Plau::CPlauDlg::IDC_GOTO)->IsWindowEnabled();
  v.items = static_cast<Plau::CPlauDlg&>(d).m_Tree.GetCount();
  return v;
}

// Mixes both kinds and both add methods. The errors decide the buttons: cancel is offered, the
// calculation is not.
TEST(CPlauCtrlV2, TwoErrorsAndOneWarning)
{
  Plau plau;
  plau.AddMessage(Plau::KindError, "System\\Spannweite fehlt", 0, nullptr, 1, 2);
  plau.AddMessage(Plau::KindWarning, "Lasten\\Schnee gering", 2, nullptr, -1, -1);
  // With page -1, no grid and no cell, this message has no target, although it counts as an error.
  plau.AddGridMessage(Plau::KindError, "System\\Auflager fehlt", -1, nullptr, 0);
  EXPECT_EQ(plau.GetMessageCount(), 3);
  EXPECT_EQ(plau.CountNotes(), 2);
  EXPECT_EQ(plau.CountWarnings(), 1);
  EXPECT_EQ(plau.GetMessage(1).bWarning, 1);
  EXPECT_FALSE(plau.GetMessage(2).HasTarget());

  DialogView view;
  AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog& d) {
    view = Look(d);
    // No command ended the dialog, so this value becomes the result of DoModal.
    return 2;
  });
  Plau::CPlauDlg dlg;
  dlg.SetMessages(&plau);
  EXPECT_EQ(dlg.DoModal(), 2);
  AfxSetDialogAnswerer(old);
  EXPECT_EQ(view.errors, "2");
  EXPECT_EQ(view.warnings, "1");
  EXPECT_TRUE(view.cancel);
  EXPECT_FALSE(view.calculate);
  EXPECT_FALSE(view.ok);
  EXPECT_TRUE(view.gotoEnabled);  // the first message has a target
  EXPECT_EQ(view.items, 5);       // two groups, three messages
  // What a user without a screen reads in the tree's window: icon, tab, message.
  EXPECT_EQ(view.tree, "0\tSystem\\Spannweite fehlt\n1\tLasten\\Schnee gering\n0\tSystem\\Auflager fehlt\n");
}

// With 0 errors the calculate button takes the place of cancel. The single message has page -1 and
// no grid, so the jump stays disabled even though its item is selected.
TEST(CPlauCtrlV2, OnlyWarningsOfferTheCalculation)
{
  Plau plau;
  plau.AddMessage(Plau::KindWarning, "Hinweis", -1, nullptr, -1, -1);
  DialogView view;
  AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog& d) {
    view = Look(d);
    // The command reaches OnCalculate, which ends the dialog with 3; that result wins over the 0
    // returned below.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(Plau::CPlauDlg::IDC_CALCULATE, BN_CLICKED), 0);
    return 0;
  });
  Plau::CPlauDlg dlg;
  dlg.SetMessages(&plau);
  EXPECT_EQ(dlg.DoModal(), 3);
  AfxSetDialogAnswerer(old);
  EXPECT_FALSE(view.cancel);
  EXPECT_TRUE(view.calculate);
  EXPECT_FALSE(view.gotoEnabled);
}

// The first path creates "System" and "Sparren", the second finds both again, and the third adds
// only "Pfette" below the same parent, which makes 3 items. An empty path and a missing tree both
// give 0.
TEST(CPlauCtrlV2, TreePathsShareTheirItems)
{
  CPlauTreeCtrl tree;
  int a = -1, b = -1, c = -1;
  ASSERT_EQ(InsertTreeItemByPath(a, "System\\Sparren", &tree, -1, 0), 1);
  ASSERT_EQ(InsertTreeItemByPath(b, "System\\Sparren", &tree, -1, 0), 1);
  ASSERT_EQ(InsertTreeItemByPath(c, "System\\Pfette", &tree, -1, 0), 1);
  EXPECT_EQ(a, b);
  EXPECT_EQ(tree.GetCount(), 3);
  EXPECT_EQ(tree.GetPath(c), "System\\Pfette");
  EXPECT_EQ(tree.GetItem(c).parent, tree.GetItem(a).parent);
  EXPECT_EQ(InsertTreeItemByPath(a, "", &tree, -1, 0), 0);
  EXPECT_EQ(InsertTreeItemByPath(a, "x", nullptr, -1, 0), 0);
}

// Counts the page selections that reach the main dialog, which shows that the jump went through
// it.
class CMainRecorder : public CMainDlgBase
{
public:
  void OnTabPageSelected() override { ++selected; }
  int selected = 0;
};

// The fixture supplies the dialog and the grid that the jump test uses.
class Jump : public gridtest::GridFixture
{
};

TEST_F(Jump, AMessageLeadsBackToItsCell)
{
  COstrelTabCtrl tab;
  ASSERT_TRUE(tab.Create(WS_CHILD | WS_VISIBLE, CRect(0, 0, 200, 20), &dlg, 4711));
  tab.AddPage(0, "System");
  tab.AddPage(1, "Lasten");
  // Starts on the other page, so that arriving on page 1 proves a switch took place.
  tab.SetCurrentPage(0);
  CMainRecorder main;
  Plau plau;
  plau.m_pMainDlg = &main;
  plau.m_pTabCtrl = &tab;
  plau.AddMessage(Plau::KindError, "Lasten\\Wert fehlt", 1, &grid, 2, 3);
  plau.AddMessage(Plau::KindError, "Ohne Ziel", -1, nullptr, -1, -1);

  // In the dialog: the user picks the message and jumps.
  Plau::CPlauMessage chosen;
  AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog& d) {
    auto& pd = static_cast<Plau::CPlauDlg&>(d);
    int none = -1;
    // The path is already in the tree, so this call only looks up its item and adds nothing.
    InsertTreeItemByPath(none, "Ohne Ziel", &pd.m_Tree, -1, 0);
    pd.SelectTreeItem(none);
    EXPECT_FALSE(d.GetDlgItem(Plau::CPlauDlg::IDC_GOTO)->IsWindowEnabled());
    int item = -1;
    InsertTreeItemByPath(item, "Lasten\\Wert fehlt", &pd.m_Tree, -1, 0);
    pd.SelectTreeItem(item);
    EXPECT_TRUE(d.GetDlgItem(Plau::CPlauDlg::IDC_GOTO)->IsWindowEnabled());
    // OnGoto stores the selected message and ends the dialog with 1, which DoModal returns in
    // place of the 0 below.
    d.SendMessage(WM_COMMAND, MAKEWPARAM(Plau::CPlauDlg::IDC_GOTO, BN_CLICKED), 0);
    return 0;
  });
  Plau::CPlauDlg pdlg;
  pdlg.SetMessages(&plau);
  ASSERT_EQ(pdlg.DoModal(), 1);
  AfxSetDialogAnswerer(old);
  chosen = pdlg.GetSelectedMessage();
  EXPECT_EQ(chosen.strText, "Lasten\\Wert fehlt");

  // The jump runs after the dialog has closed and uses the copy of the message: page 1 is selected
  // once and the focus moves to row 2, column 3.
  plau.GotoControl(chosen);
  EXPECT_EQ(tab.GetCurrentPageId(), 1);
  EXPECT_EQ(main.selected, 1);
  int r = -1, c = -1;
  ASSERT_TRUE(grid.GetFocusCell(r, c));
  EXPECT_EQ(r, 2);
  EXPECT_EQ(c, 3);

  // Without a main dialog (a calculation without dialog) a jump does nothing.
  Plau alone;
  alone.AddMessage(Plau::KindError, "x", 0, &grid, 1, 1);
  // m_pMainDlg is null here, so GotoControl returns at once and the focus stays in row 2 instead
  // of moving to row 1.
  alone.GotoControl(alone.GetMessage(0));
  grid.GetFocusCell(r, c);
  EXPECT_EQ(r, 2);
}

// Each of the two texts brings its own group, which makes 4 items. gotoVisible starts as true, so
// the check fails unless the answerer saw the button hidden.
TEST(CPlausibilitaetDlg, ListsTheTextsWithoutAJump)
{
  CStringArray texts;
  texts.Add("Sparren\\zu kurz");
  texts.Add("Pfette\\zu schwach");
  bool gotoVisible = true;
  int items = 0;
  AfxDialogAnswerer old = AfxSetDialogAnswerer([&](CDialog& d) {
    gotoVisible = d.GetDlgItem(Plau::CPlauDlg::IDC_GOTO)->IsWindowVisible();
    items = static_cast<CPlausibilitaetDlg&>(d).m_Tree.GetCount();
    return IDOK;
  });
  CPlausibilitaetDlg dlg;
  dlg.SetMessages(texts);
  dlg.DoModal();
  AfxSetDialogAnswerer(old);
  EXPECT_FALSE(gotoVisible);
  EXPECT_EQ(items, 4);
  EXPECT_EQ(dlg.m_arrMessages.size(), 2u);
}

}  // namespace
