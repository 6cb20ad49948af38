// Test support of the grid tests: a dialog with a grid between an edit field with a text, an edit
// field without one and an OK button, a grid that writes down its hooks, and the user's clicks
// on cells.
#pragma once

#include "COstrelGridCtrl.h"

#include <afxwin.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace gridtest
{
enum : UINT
{
  IDD_GRIDTEST = 32100,
  IDC_BEFORE = 1100,
  IDC_GRID = 1101,
  IDC_EMPTY = 1102,
};

inline void RegisterGridDialog(bool withOk)
{
  DialogTemplate t;
  t.id = withOk ? IDD_GRIDTEST : IDD_GRIDTEST + 1;
  t.caption = "Gitter";
  t.cx = 320;
  t.cy = 200;
  t.items = {
      {"EDIT", "vorher", IDC_BEFORE, WS_TABSTOP | WS_BORDER, 7, 7, 100, 12},
      {GRIDCTRL_CLASSNAME, "", IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 24, 300, 120},
      {"EDIT", "", IDC_EMPTY, WS_TABSTOP | WS_BORDER, 7, 150, 100, 12},
  };
  if (withOk)
    t.items.push_back({"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 200, 170, 50, 14});
  RegisterDialogTemplate(t);
}

// A grid whose hooks are written down.
class CLogGrid : public COstrelGridCtrl
{
public:
  std::vector<std::string> log;

  void OnCheckChanged(int r, int c) override { log.push_back("check " + Cell(r, c)); }
  void OnComboSelected(int r, int c, int i) override { log.push_back("combo " + Cell(r, c) + " " + std::to_string(i)); }
  void OnButtonClicked(int r, int c) override { log.push_back("button " + Cell(r, c)); }
  void CheckCell(int r, int c, int type) override { log.push_back("checkcell " + Cell(r, c) + " " + std::to_string(type)); }
  void OnRowCommand(int r, int c, UINT id) override { log.push_back("command " + Cell(r, c) + " " + std::to_string(id)); }
  void ShowRow(int r) override { log.push_back("showrow " + std::to_string(r)); }

  bool Logged(const std::string& entry) const
  {
    for (const std::string& e : log)
      if (e == entry)
        return true;
    return false;
  }

  static std::string Cell(int r, int c) { return std::to_string(r) + "," + std::to_string(c); }
};

// A modeless dialog holding the grid.
class CGridDlg : public CDialog
{
public:
  explicit CGridDlg(COstrelGridCtrl& grid, bool withOk = true)
      : CDialog(withOk ? IDD_GRIDTEST : IDD_GRIDTEST + 1), m_grid(grid)
  {
    RegisterGridDialog(withOk);
  }
  bool Open()
  {
    if (!Create(m_nIDTemplate))
      return false;
    ShowWindow(SW_SHOW);
    return m_grid.m_hWnd != 0;
  }

protected:
  void DoDataExchange(CDataExchange* pDX) override { DDX_Control(pDX, IDC_GRID, m_grid); }
  COstrelGridCtrl& m_grid;
};

// The dialog open with a grid of 1 header row and 4 data rows, 1 header column and 3 data columns,
// each 100 pixels wide.
class GridFixture : public ::testing::Test
{
protected:
  explicit GridFixture(bool withOk = true) : dlg(grid, withOk) {}

  void SetUp() override
  {
    ASSERT_TRUE(dlg.Open());
    grid.SetupGrid(5, 4, 1, 1);
    for (int c = 0; c < 4; ++c)
      grid.SetColumnWidth(c, 100);
    grid.RecalcLayout();
    grid.log.clear();
  }

  CWnd* Focus() { return CWnd::GetFocus(); }

  CLogGrid grid;
  CGridDlg dlg;
};

class GridWithoutOk : public GridFixture
{
protected:
  GridWithoutOk() : GridFixture(false) {}
};

inline CPoint CentreOf(CGridCtrl& grid, int r, int c)
{
  CRect rc;
  grid.GetCellRect(r, c, &rc);
  return rc.CenterPoint();
}

inline bool ClickCell(CGridCtrl& grid, int r, int c, bool right = false)
{
  return AfxSimulateClick(&grid, CentreOf(grid, r, c), right) != FALSE;
}

// Chooses a menu item by its path while it lives, and remembers what the menu offered.
class MenuChoice
{
public:
  explicit MenuChoice(std::string path) : m_path(std::move(path))
  {
    m_old = SetPopupMenuChooser([this](HMENU menu, HWND) {
      shown = true;
      items = ListMenuItems(menu);
      return FindMenuCommand(menu, m_path.c_str());
    });
  }
  ~MenuChoice() { SetPopupMenuChooser(std::move(m_old)); }
  bool shown = false;
  std::vector<std::string> items;

private:
  std::string m_path;
  PopupMenuChooser m_old;
};
}
