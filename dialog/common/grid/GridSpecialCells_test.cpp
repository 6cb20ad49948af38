/*
 * Covers the menu builder and the cell kinds that draw or react in their own way: radio, rich text
 * and button. The menu tests build a tree of entries from paths, inspect it, and turn it into a
 * real menu or track it with a prepared choice. The cell tests set a type or content on the
 * fixture's grid, force a paint with UpdateWindow, and then click or read back what was drawn. The
 * paint comes first because they rely on windows and rectangles that have to exist by then.
 */
#include "CGridCellButton.h"
#include "CMenuCreator.h"
#include "COstrelGridCellRadio.h"
#include "COstrelGridCellRich.h"
#include "COstrelGridCtrl.h"
#include "grid_test_support.h"

#include <gtest/gtest.h>

using namespace gridtest;

// A backslash separates the levels of a path. "Lasten" comes from the first entry, and the second
// only adds a child below it.
TEST(CMenuCreator, PathsWithACommonStartShareOneSubMenu)
{
  CMenuCreator menu;
  menu.AddEntry("Lasten\\Schnee", 1, false, false);
  menu.AddEntry("Lasten\\Wind", 2, false, true);
  menu.AddEntry("", 3, false, false); // an empty path adds nothing
  const auto& root = menu.GetRootEntries();
  ASSERT_EQ(root.GetSize(), 1);
  EXPECT_EQ(root[0]->m_strText, "Lasten");
  // An entry that only opens a submenu has no command, hence id 0.
  EXPECT_EQ(root[0]->m_nId, 0u);
  ASSERT_EQ(root[0]->m_arChildren.GetSize(), 2);
  EXPECT_EQ(root[0]->m_arChildren[1]->m_nFlags, static_cast<UINT>(MF_CHECKED));
  EXPECT_EQ(root[0]->m_arChildren[1]->m_pParent, root[0]);
  const HMENU built = menu.BuildMenu();
  EXPECT_EQ(ListMenuItems(built), (std::vector<std::string>{"Lasten\\Schnee", "Lasten\\Wind [checked]"}));
  EXPECT_EQ(FindMenuCommand(built, "Lasten\\Wind"), 2u);
  ::DestroyMenu(built);
}

TEST(CMenuCreator, AnEntryWhoseTextExistsKeepsItsFirstIdSoSeparatorsNeedDistinctTexts)
{
  CMenuCreator menu;
  menu.AddEntry("Schnee", 1, false, false);
  menu.AddEntry("Separator1", 2, true, false);
  menu.AddEntry("Wind", 3, false, false);
  menu.AddEntry("Separator1", 4, true, false);
  // Neither the new id nor the check mark reaches the existing entry. Of six calls, this one and
  // the second "Separator1" add nothing, which leaves four entries.
  menu.AddEntry("Schnee", 5, false, true);
  menu.AddEntry("Separator2", 6, true, false);
  const auto& root = menu.GetRootEntries();
  ASSERT_EQ(root.GetSize(), 4);
  EXPECT_EQ(root[0]->m_nId, 1u);
  EXPECT_EQ(root[0]->m_nFlags, 0u);
  EXPECT_EQ(root[1]->m_nFlags, static_cast<UINT>(MF_SEPARATOR));
  EXPECT_EQ(root[3]->m_strText, "Separator2");
}

TEST(CMenuCreator, TrackingReturnsTheChosenCommandOrZero)
{
  CMenuCreator menu;
  menu.AddEntry("Lasten\\Schnee", 7, false, false);
  {
    // The inner block ends this choice before the next one is made, so the two don't overlap.
    MenuChoice choice("Lasten\\Schnee");
    EXPECT_EQ(menu.TrackMenu(10, 10, nullptr), 7u);
  }
  MenuChoice none("nicht da");
  EXPECT_EQ(menu.TrackMenu(10, 10, nullptr), 0u);
}

TEST_F(GridFixture, ARadioCellFlipsOnAClickAndADisabledOneDoesNot)
{
  grid.SetCellType(2, 2, COstrelGridCtrl::typeRadio);
  grid.UpdateWindow();
  ASSERT_TRUE(ClickCell(grid, 2, 2));
  EXPECT_EQ(grid.GetRadio(2, 2), 1);
  EXPECT_TRUE(grid.Logged("check 2,2"));
  ASSERT_TRUE(ClickCell(grid, 2, 2)); // already on: turned off
  EXPECT_EQ(grid.GetRadio(2, 2), 0);
  // The clicks above have logged the same text, which would hide whether the disabled cell reports
  // anything.
  grid.log.clear();
  grid.SetCellDisabled(2, 2, true);
  EXPECT_FALSE(grid.IsCellEnabled(2, 2));
  ClickCell(grid, 2, 2);
  // The keyboard is a second way to flip the cell and has to be blocked like the mouse.
  grid.SetFocusCell(2, 2);
  AfxSimulateKey(VK_SPACE);
  EXPECT_EQ(grid.GetRadio(2, 2), 0);
  EXPECT_FALSE(grid.Logged("check 2,2"));
  auto* radio = dynamic_cast<COstrelGridCellRadio*>(grid.GetCell(2, 2));
  ASSERT_NE(radio, nullptr);
  EXPECT_FALSE(radio->CanTakeFocus());
  // The result is the state before the call: it was disabled, and in the next line it was off.
  EXPECT_EQ(radio->SetDisabled(FALSE), TRUE);
  EXPECT_EQ(radio->SetCheck(1), 0);
}

TEST(COstrelGridCellRich, MarkupBecomesRichTextControlWordsInTheOrderOfTheRules)
{
  // \sub0 and the blank: \nosupersub, then \fs0, then back to \fs16.
  EXPECT_EQ(ConvertCaptionMarkup("a\\sub i\\sub0 "), "a\\sub \\fs20i\\nosupersub\\fs16 ");
  // Without a blank after \super0 only \fs0 follows; the return to \fs16 belongs to the form with
  // the blank.
  EXPECT_EQ(ConvertCaptionMarkup("m\\super 2\\super0"), "m\\super \\fs202\\nosupersub\\fs0");
  EXPECT_EQ(ConvertCaptionMarkup("\\nosupersub"), "\\nosupersub\\fs0");
  // Each font switch selects a number of the font table, \f2 for symbol and \f1 for arial, and its
  // end mark goes back to \f0.
  EXPECT_EQ(ConvertCaptionMarkup("\\symbol a\\symbol0 \\arial b\\arial0"), "\\f2 a\\f0 \\f1 b\\f0");
  EXPECT_EQ(ConvertCaptionMarkup("\\cfred x\\cfdefault"), "\\cf5 x\\cf1");
  EXPECT_EQ(ConvertCaptionMarkup("\\greek l\\greek0\\times t\\times0"), "\\f2 l\\f0\\f3 t\\f0");
}

TEST_F(GridFixture, ARichTextCellShowsItsMarkupAsRichTextOnWhite)
{
  grid.SetRichText(1, 1, "a\\sub i\\sub0 ");
  EXPECT_EQ(grid.GetCellType(1, 1), COstrelGridCtrl::typeRich);
  // A default background has to come out as white, the second colour of the table checked below.
  grid.SetItemBkColour(1, 1, CLR_DEFAULT);
  // Three different parts, so that swapped colour channels would show.
  grid.SetItemFgColour(1, 1, RGB(1, 2, 3));
  grid.UpdateWindow();
  auto* rich = dynamic_cast<COstrelGridCellRich*>(grid.GetCell(1, 1));
  ASSERT_NE(rich, nullptr);
  ASSERT_TRUE(rich->HasRichWindow());
  const std::string built = rich->BuildRtf().str();
  EXPECT_NE(built.find("{\\colortbl;\\red1\\green2\\blue3;\\red255\\green255\\blue255;"), std::string::npos);
  EXPECT_NE(built.find("\\plain\\f0\\fs16\\cf1\\cb2\\ql a\\sub \\fs20i\\nosupersub\\fs16 \\par }"), std::string::npos);
  // A search backwards from position 0 can only match at the start, so this checks how the text
  // begins.
  EXPECT_EQ(built.rfind("{\\rtf1\\ansi\\deff0\\deftab720{\\fonttbl{\\f0\\froman", 0), 0u);
  // The control holds that text: the colour of the cell, the white behind it, the lowered i.
  const std::string rtf = GetRichEditRtf(rich->GetRichEdit().m_hWnd);
  EXPECT_NE(rtf.find("\\red1\\green2\\blue3;\\red255\\green255\\blue255;"), std::string::npos) << rtf;
  // The control writes its own rich text with its own colour numbers: \cf1 and \cb2 went in, \cf2
  // and \highlight3 come out. That is why this string differs from the one built above.
  EXPECT_NE(rtf.find("\\cf2\\highlight3 a\\fs20\\sub i\\fs16\\nosupersub\\par"), std::string::npos) << rtf;
  // The cell keeps its markup: drawing again gives the same rich text.
  EXPECT_EQ(grid.GetRichText(1, 1), "a\\sub i\\sub0 ");
  grid.Invalidate();
  grid.UpdateWindow();
  ASSERT_TRUE(rich->HasRichWindow());
  EXPECT_EQ(GetRichEditRtf(rich->GetRichEdit().m_hWnd), rtf);
  // A centred cell is centred in the rich text too.
  grid.SetItemFormat(1, 1, DT_CENTER);
  // The alignment is read when the text is built: \ql from above has become \qc.
  EXPECT_NE(rich->BuildRtf().Find("\\cb2\\qc "), -1);
}

TEST_F(GridFixture, AClickOnARichTextCellActsOnTheGrid)
{
  grid.SetRichText(3, 2, "x\\super 2\\super0");
  grid.UpdateWindow();
  auto* rich = dynamic_cast<COstrelGridCellRich*>(grid.GetCell(3, 2));
  ASSERT_NE(rich, nullptr);
  ASSERT_TRUE(rich->HasRichWindow());
  CRect rc;
  rich->GetRichEdit().GetClientRect(&rc);
  // The click lands on the child window lying over the cell, not on the grid, and still has to
  // move the grid's focus to that cell.
  ASSERT_TRUE(AfxSimulateClick(&rich->GetRichEdit(), rc.CenterPoint()));
  EXPECT_EQ(grid.GetFocusCell(), CCellID(3, 2));
}

TEST_F(GridFixture, AButtonCellIsDrawnAsAButtonWithItsTextAndAFrame)
{
  grid.SetCellType(1, 3, COstrelGridCtrl::typeButton);
  grid.SetButtonText(1, 3, "Wählen");
  EXPECT_EQ(grid.GetButtonText(1, 3), "Wählen");
  auto* button = dynamic_cast<CGridCellButton*>(grid.GetCell(1, 3));
  ASSERT_NE(button, nullptr);
  grid.Invalidate();
  // The button's last rectangle comes from drawing, so the paint has to happen before it is
  // compared with the cell.
  grid.UpdateWindow();
  CRect cell;
  grid.GetCellRect(1, 3, &cell);
  EXPECT_EQ(button->GetLastRect().Width(), cell.Width());
  // A click on the frame's margin outside the button presses nothing.
  AfxSimulateClick(&grid, CPoint(cell.left, cell.top));
  EXPECT_FALSE(grid.Logged("button 1,3"));
  EXPECT_TRUE(button->CanTakeFocus());
}
