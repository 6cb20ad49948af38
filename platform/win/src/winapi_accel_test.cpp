/*
 * Drives accelerator tables through a real window whose procedure records the WM_COMMAND messages
 * it receives. The fixture registers a resource, loads a table from it and sends key messages
 * through the translation, with modifier keys simulated. Tests compare the return value with the
 * recorded commands.
 */
#include <windows.h>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// Shared by the window procedure and the tests; clear it before each key press whose commands are
// counted.
std::vector<WPARAM> g_commands;

LRESULT CALLBACK RecordingProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  if (msg == WM_COMMAND)
    g_commands.push_back(wParam);
  return DefWindowProcA(h, msg, wParam, lParam);
}

// Holds the simulated modifiers for one scope. The destructor releases all three, so no key stays
// down for the next case or test.
struct Keys
{
  Keys(bool shift, bool ctrl, bool alt)
  {
    SetSimulatedKeyState(VK_SHIFT, shift);
    SetSimulatedKeyState(VK_CONTROL, ctrl);
    SetSimulatedKeyState(VK_MENU, alt);
  }
  ~Keys()
  {
    SetSimulatedKeyState(VK_SHIFT, false);
    SetSimulatedKeyState(VK_CONTROL, false);
    SetSimulatedKeyState(VK_MENU, false);
  }
};

class Accelerators : public ::testing::Test
{
protected:
  void SetUp() override
  {
    WNDCLASSA wc{};
    wc.lpfnWndProc = RecordingProc;
    wc.lpszClassName = "AccelTestWindow";
    RegisterClassA(&wc);
    m_wnd = CreateWindowExA(0, "AccelTestWindow", "", WS_OVERLAPPED, 0, 0, 100, 100, 0, 0, 0, nullptr);
    g_commands.clear();
    // The resource must be registered before the load below, which copies its entries into a new
    // table.
    RegisterAcceleratorResource(31511, {{FVIRTKEY, 0, VK_F5, 11544},
                                        {FVIRTKEY | FSHIFT, 0, VK_F5, 40052},
                                        {FVIRTKEY | FALT, 0, '3', 40039},
                                        {FVIRTKEY | FCONTROL, 0, VK_RETURN, 40001}});
    m_table = LoadAcceleratorsA(0, MAKEINTRESOURCEA(31511));
  }
  void TearDown() override
  {
    DestroyAcceleratorTable(m_table);
    DestroyWindow(m_wnd);
  }
  int Press(UINT message, WPARAM key)
  {
    MSG m{};
    m.hwnd = m_wnd;
    m.message = message;
    m.wParam = key;
    // The command reaches RecordingProc before this returns, because the translation uses
    // SendMessageA; no message loop is needed.
    return TranslateAccelerator(m_wnd, m_table, &m);
  }
  HWND m_wnd = 0;
  HACCEL m_table = 0;
};
}

// The modifiers must match exactly: F5 and Shift+F5 are two commands, Ctrl+F5 none.
TEST_F(Accelerators, KeysWithTheirModifiersBecomeCommands)
{
  ASSERT_NE(m_table, 0u);
  struct Case
  {
    bool shift, ctrl, alt;
    UINT message;
    WPARAM key;
    int translated;
    UINT command;
  } cases[] = {
    {false, false, false, WM_KEYDOWN, VK_F5, 1, 11544},
    {true, false, false, WM_KEYDOWN, VK_F5, 1, 40052},
    {false, true, false, WM_KEYDOWN, VK_F5, 0, 0},
    {false, false, false, WM_KEYUP, VK_F5, 0, 0},
    {false, false, true, WM_SYSKEYDOWN, '3', 1, 40039},
    {false, false, false, WM_KEYDOWN, '3', 0, 0},
    {false, true, false, WM_KEYDOWN, VK_RETURN, 1, 40001},
  };
  for (const Case& c : cases)
  {
    g_commands.clear();
    // The modifiers must be set before Press, since the translation reads the key state at that
    // moment.
    Keys keys(c.shift, c.ctrl, c.alt);
    EXPECT_EQ(Press(c.message, c.key), c.translated) << c.key << " " << c.shift << c.ctrl << c.alt;
    if (c.translated)
    {
      ASSERT_EQ(g_commands.size(), 1u);
      // The low word carries the command number and the high word is 1 for an accelerator, so
      // 11544 arrives as 0x00012D18.
      EXPECT_EQ(LOWORD(g_commands[0]), c.command);
      EXPECT_EQ(HIWORD(g_commands[0]), 1); // from an accelerator
    }
    else
      EXPECT_TRUE(g_commands.empty());
  }
}

// Each failure gives 0 and sends no command: an unregistered number, a resource name given as
// text, an unknown handle and a null message.
TEST_F(Accelerators, UnknownTablesAndHandlesFailQuietly)
{
  EXPECT_EQ(LoadAcceleratorsA(0, MAKEINTRESOURCEA(31999)), 0u);
  EXPECT_EQ(LoadAcceleratorsA(0, "named"), 0u);
  MSG m{};
  m.hwnd = m_wnd;
  m.message = WM_KEYDOWN;
  m.wParam = VK_F5;
  EXPECT_EQ(TranslateAccelerator(m_wnd, 12345u, &m), 0);
  EXPECT_EQ(TranslateAccelerator(m_wnd, m_table, nullptr), 0);
  EXPECT_TRUE(g_commands.empty());
  // No entries still make a valid table: it matches no key, and it can be destroyed once but not
  // twice.
  const HACCEL made = CreateAcceleratorTable(nullptr, 0);
  EXPECT_EQ(TranslateAccelerator(m_wnd, made, &m), 0);
  EXPECT_TRUE(DestroyAcceleratorTable(made));
  EXPECT_FALSE(DestroyAcceleratorTable(made));
}
