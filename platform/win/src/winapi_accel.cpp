// Accelerator tables: resources registered in code, tables made at run time, and the translation
// of key messages into commands.
#include <windows.h>

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

namespace
{
struct AcceleratorTable
{
  std::vector<ACCEL> entries;
};

// Tables handed out by handle (a counter, as handles are 32 bits wide here); a stale or foreign
// handle is an ordinary failure.
std::map<HACCEL, std::unique_ptr<AcceleratorTable>>& Tables()
{
  static std::map<HACCEL, std::unique_ptr<AcceleratorTable>> tables;
  return tables;
}

std::map<UINT, std::vector<ACCEL>>& Resources()
{
  static std::map<UINT, std::vector<ACCEL>> resources;
  return resources;
}

HACCEL MakeTable(const ACCEL* entries, int count)
{
  auto table = std::make_unique<AcceleratorTable>();
  if (entries && count > 0)
    table->entries.assign(entries, entries + count);
  static HACCEL next = 0xACC00000u;
  const HACCEL h = ++next;
  Tables()[h] = std::move(table);
  return h;
}

bool Down(int vk) { return (GetKeyState(vk) & 0x8000) != 0; }
}

void RegisterAcceleratorResource(UINT id, const std::vector<ACCEL>& entries) { Resources()[id] = entries; }

extern "C" HACCEL WINAPI CreateAcceleratorTableA(LPACCEL entries, INT count) { return MakeTable(entries, count); }

extern "C" HACCEL WINAPI LoadAcceleratorsA(HINSTANCE instance, LPCSTR name)
{
  (void)instance;
  const std::uintptr_t id = reinterpret_cast<std::uintptr_t>(name);
  if (id > 0xFFFF)
    return 0; // tables are registered by number only
  auto it = Resources().find(static_cast<UINT>(id));
  if (it == Resources().end())
    return 0;
  return MakeTable(it->second.data(), static_cast<int>(it->second.size()));
}

extern "C" BOOL WINAPI DestroyAcceleratorTable(HACCEL table) { return Tables().erase(table) ? TRUE : FALSE; }

extern "C" INT WINAPI TranslateAcceleratorA(HWND hWnd, HACCEL table, LPMSG msg)
{
  if (!msg || !IsWindow(hWnd))
    return 0;
  auto it = Tables().find(table);
  if (it == Tables().end())
    return 0;
  if (msg->message != WM_KEYDOWN && msg->message != WM_SYSKEYDOWN)
    return 0;
  const bool shift = Down(VK_SHIFT);
  const bool control = Down(VK_CONTROL);
  const bool alt = msg->message == WM_SYSKEYDOWN || Down(VK_MENU);
  for (const ACCEL& a : it->second->entries)
  {
    if (!(a.fVirt & FVIRTKEY) || a.key != static_cast<WORD>(msg->wParam))
      continue;
    if (((a.fVirt & FSHIFT) != 0) != shift || ((a.fVirt & FCONTROL) != 0) != control ||
        ((a.fVirt & FALT) != 0) != alt)
      continue;
    SendMessageA(hWnd, WM_COMMAND, MAKEWPARAM(a.cmd, 1), 0);
    return 1;
  }
  return 0;
}
