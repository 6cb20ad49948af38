// The clipboard of the layer, in-process: the text (CF_TEXT) and registered formats such as
// "Rich Text Format", each kept as a copy of the global memory block put on it; global memory
// blocks are plain heap blocks with their size.
#include <windows.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
// Global memory blocks by handle (handles are numbers in this layer).
std::map<HGLOBAL, std::vector<char>>& Blocks()
{
  static std::map<HGLOBAL, std::vector<char>> blocks;
  return blocks;
}

std::map<UINT, std::string>& Formats()
{
  static std::map<UINT, std::string> formats;
  return formats;
}

std::vector<std::string>& Registered()
{
  static std::vector<std::string> names;
  return names;
}

// Registered formats are numbered from here on, as the system numbers them.
constexpr UINT kFirstRegistered = 0xC000;

HGLOBAL BlockOf(const std::string& bytes)
{
  HGLOBAL h = GlobalAlloc(0, static_cast<DWORD>(bytes.size() + 1));
  if (h)
  {
    char* p = static_cast<char*>(GlobalLock(h));
    std::memcpy(p, bytes.data(), bytes.size());
    p[bytes.size()] = 0;
    GlobalUnlock(h);
  }
  return h;
}

std::vector<HGLOBAL>& Handed()
{
  // Blocks GetClipboardData handed out; the clipboard owns them until it changes.
  static std::vector<HGLOBAL> blocks;
  return blocks;
}

void FreeHanded()
{
  for (HGLOBAL h : Handed())
    GlobalFree(h);
  Handed().clear();
}
}

extern "C" HGLOBAL WINAPI GlobalAlloc(UINT flags, DWORD bytes)
{
  (void)flags;
  static HGLOBAL next = 0x6000;
  const HGLOBAL h = ++next;
  Blocks()[h].assign(bytes, 0);
  return h;
}

extern "C" LPVOID WINAPI GlobalLock(HGLOBAL h)
{
  const auto it = Blocks().find(h);
  return it == Blocks().end() ? nullptr : it->second.data();
}

extern "C" BOOL WINAPI GlobalUnlock(HGLOBAL h)
{
  (void)h;
  return FALSE; // no lock count is kept
}

extern "C" DWORD WINAPI GlobalSize(HGLOBAL h)
{
  const auto it = Blocks().find(h);
  return it == Blocks().end() ? 0 : static_cast<DWORD>(it->second.size());
}

extern "C" HGLOBAL WINAPI GlobalFree(HGLOBAL h)
{
  Blocks().erase(h);
  return 0;
}

extern "C" UINT WINAPI RegisterClipboardFormatA(LPCSTR name)
{
  if (!name || !*name)
    return 0;
  auto& names = Registered();
  for (std::size_t i = 0; i < names.size(); ++i)
    if (names[i] == name)
      return kFirstRegistered + static_cast<UINT>(i);
  names.emplace_back(name);
  return kFirstRegistered + static_cast<UINT>(names.size() - 1);
}

extern "C" BOOL WINAPI OpenClipboard(HWND owner)
{
  (void)owner;
  return TRUE;
}

extern "C" BOOL WINAPI CloseClipboard(void)
{
  return TRUE;
}

extern "C" BOOL WINAPI EmptyClipboard(void)
{
  Formats().clear();
  FreeHanded();
  return TRUE;
}

// The block is taken over, as the system takes it.
extern "C" HANDLE WINAPI SetClipboardData(UINT format, HANDLE data)
{
  const char* p = static_cast<const char*>(GlobalLock(data));
  if (!p)
    return 0;
  std::string bytes(p, strnlen(p, GlobalSize(data)));
  GlobalFree(data);
  Formats()[format] = bytes;
  return data;
}

extern "C" HANDLE WINAPI GetClipboardData(UINT format)
{
  const auto it = Formats().find(format);
  if (it == Formats().end())
    return 0;
  HGLOBAL h = BlockOf(it->second);
  Handed().push_back(h);
  return h;
}

extern "C" BOOL WINAPI IsClipboardFormatAvailable(UINT format)
{
  return Formats().count(format) != 0;
}

// The text alone: the other formats go, as with an emptied clipboard that gets only text.
void SetClipboardText(const std::string& text)
{
  EmptyClipboard();
  Formats()[CF_TEXT] = text;
}

std::string GetClipboardText()
{
  const auto it = Formats().find(CF_TEXT);
  return it == Formats().end() ? std::string() : it->second;
}
