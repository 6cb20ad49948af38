/*
 * Checks the menu calls on a small menu with one sub-menu, and pop-up tracking with a test
 * function in the user's place. Each test builds its own menu and destroys it, while the chooser
 * is shared by the process and so is installed only for a scope.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
// Four entries, of which one is the sub-menu. The caller destroys only the returned menu, and the
// sub-menu goes with it.
HMENU BuildMenu()
{
  const HMENU loads = CreatePopupMenu();
  AppendMenuA(loads, MF_STRING, 11, "Schnee");
  AppendMenuA(loads, MF_STRING | MF_GRAYED, 12, "Wind");
  const HMENU menu = CreatePopupMenu();
  AppendMenuA(menu, MF_STRING, 1, "Zeile löschen");
  AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
  AppendMenuA(menu, MF_POPUP, loads, "Lasten");
  AppendMenuA(menu, MF_STRING | MF_CHECKED, 2, "&Bemaßung");
  return menu;
}

class ChooserScope
{
public:
  // The old chooser returns when the scope ends, even if a failed assertion leaves it early.
  explicit ChooserScope(PopupMenuChooser c) : m_old(SetPopupMenuChooser(std::move(c))) {}
  ~ChooserScope() { SetPopupMenuChooser(std::move(m_old)); }

private:
  PopupMenuChooser m_old;
};
}

TEST(Menu, ItemsAreFoundByTheirPath)
{
  const HMENU menu = BuildMenu();
  EXPECT_EQ(GetMenuItemCount(menu), 4);
  EXPECT_EQ(FindMenuCommand(menu, "Lasten\\Schnee"), 11u);
  EXPECT_EQ(FindMenuCommand(menu, "Bemaßung"), 2u); // the mnemonic need not be written
  // A sub-menu has no command of its own.
  EXPECT_EQ(FindMenuCommand(menu, "Lasten"), 0u);
  EXPECT_EQ(FindMenuCommand(menu, "Dach"), 0u);
  const std::vector<std::string> expected = {"Zeile löschen", "-", "Lasten\\Schnee", "Lasten\\Wind [disabled]",
                                             "&Bemaßung [checked]"};
  EXPECT_EQ(ListMenuItems(menu), expected);
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYCOMMAND) & MF_CHECKED, static_cast<UINT>(MF_CHECKED));
  CheckMenuItem(menu, 2, MF_BYCOMMAND | MF_UNCHECKED);
  EXPECT_EQ(GetMenuState(menu, 2, MF_BYCOMMAND) & MF_CHECKED, 0u);
  DestroyMenu(menu);
  EXPECT_FALSE(IsMenu(menu));
}

TEST(Menu, TrackPopupMenuReturnsWhatTheChooserPicks)
{
  const HMENU menu = BuildMenu();
  // Nobody there: dismissed.
  EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 10, 10, 0, 0, nullptr), 0);
  {
    ChooserScope scope([](HMENU m, HWND) { return FindMenuCommand(m, "Lasten\\Schnee"); });
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD | TPM_RIGHTBUTTON, 10, 10, 0, 0, nullptr), 11);
    // Four entries give five lines, since the sub-menu is replaced by its two items.
    EXPECT_EQ(LastPopupMenuItems().size(), 5u);
  }
  {
    // A grayed item cannot be chosen, nor an id that is not in the menu.
    ChooserScope scope([](HMENU, HWND) { return 12u; });
    EXPECT_EQ(TrackPopupMenu(menu, TPM_RETURNCMD, 0, 0, 0, 0, nullptr), 0);
  }
  DestroyMenu(menu);
}
