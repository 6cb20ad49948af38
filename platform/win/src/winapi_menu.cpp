// Menus without a screen: menus and pop-up menus with their items, and TrackPopupMenu, which
// returns the command that a test's chooser picked (none when there is no chooser).
#include "winapi_window_internal.h"
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace winlayer;

namespace
{
struct MenuItem
{
  UINT flags = 0; // MF_ state and type bits; MF_POPUP for a sub-menu
  UINT id = 0;
  // Meaningful only while flags holds MF_POPUP; the two are set together.
  HMENU sub = 0;
  std::string text;
  // The caller's own value; for an owner-drawn item it is the pointer passed in place of a text.
  ULONG_PTR data = 0;
};

struct Menu
{
  bool popup = false;
  std::vector<MenuItem> items;
  // A command id, not a position; -1 means that no default is set.
  UINT defaultItem = static_cast<UINT>(-1);
};

constexpr HMENU kFirstMenu = 0x20000000;

struct MenuTable
{
  // A map keeps its entries in place, so a Menu pointer survives the creation of other menus.
  // Pointers to items do not survive a change to their vector.
  std::map<HMENU, Menu> menus;
  // Only counts up, so the handle of a destroyed menu is not given out again and stays unknown.
  HMENU next = kFirstMenu;
  PopupMenuChooser chooser;
  // What the latest tracked pop-up menu held, in the form ListMenuItems gives.
  std::vector<std::string> lastShown;
};

// Made on first use and never destroyed, so menus can be used during static initialisation and at
// exit.
MenuTable& T()
{
  static auto* table = new MenuTable;
  return *table;
}

// Null for an unknown handle, which is how the calls below recognise a bad or destroyed menu. The
// pointer holds until that menu is erased.
Menu* FindMenu(HMENU h)
{
  auto it = T().menus.find(h);
  return it == T().menus.end() ? nullptr : &it->second;
}

// The item addressed by position or by command (searching sub-menus), with the menu holding it.
MenuItem* Locate(HMENU h, UINT item, UINT flags, Menu** owner = nullptr, std::size_t* index = nullptr)
{
  Menu* m = FindMenu(h);
  if (!m)
    return nullptr;
  // A position counts from 0 and applies to this menu alone; sub-menus are not entered.
  if (flags & MF_BYPOSITION)
  {
    if (item >= m->items.size())
      return nullptr;
    if (owner)
      *owner = m;
    if (index)
      *index = item;
    return &m->items[item];
  }
  // This menu's own commands are tried before any sub-menu, so with duplicate ids the outer one
  // wins. Sub-menu entries are passed over, since they have no command id.
  for (std::size_t i = 0; i < m->items.size(); ++i)
  {
    MenuItem& it = m->items[i];
    if (!(it.flags & MF_POPUP) && it.id == item)
    {
      if (owner)
        *owner = m;
      if (index)
        *index = i;
      return &it;
    }
  }
  // Owner and index are filled in by the inner call, so they name the sub-menu that really holds
  // the item. The search relies on no menu containing itself.
  for (MenuItem& it : m->items)
    if (it.flags & MF_POPUP)
      if (MenuItem* found = Locate(it.sub, item, flags, owner, index))
        return found;
  return nullptr;
}

MenuItem MakeItem(UINT flags, UINT_PTR idOrSub, LPCSTR text)
{
  MenuItem item;
  // MF_BYPOSITION says how an item is addressed and is no property of the item, so it is not
  // stored.
  item.flags = flags & ~(MF_BYPOSITION);
  if (flags & MF_POPUP)
    item.sub = static_cast<HMENU>(idOrSub);
  else
    item.id = static_cast<UINT>(idOrSub);
  // With these types the text argument need not point to characters, so it is not copied.
  if (!(flags & (MF_SEPARATOR | MF_BITMAP | MF_OWNERDRAW)) && text)
    item.text = text;
  if (flags & MF_OWNERDRAW)
    item.data = static_cast<ULONG_PTR>(reinterpret_cast<std::uintptr_t>(text));
  return item;
}

// Drops a single "&" and turns "&&" into one: "&Open" becomes "Open" and "A && B" becomes "A & B".
// An "&" at the very end is dropped too.
std::string WithoutMnemonics(const std::string& s)
{
  std::string r;
  for (std::size_t i = 0; i < s.size(); ++i)
  {
    if (s[i] == '&')
    {
      if (i + 1 < s.size() && s[i + 1] == '&')
        r += '&', ++i;
      continue;
    }
    r += s[i];
  }
  return r;
}

void List(HMENU h, const std::string& prefix, std::vector<std::string>& out)
{
  const Menu* m = FindMenu(h);
  if (!m)
    return;
  for (const MenuItem& it : m->items)
  {
    if (it.flags & MF_SEPARATOR)
    {
      out.push_back(prefix + "-");
      continue;
    }
    // A sub-menu gets no line of its own; its text becomes the prefix of its items, as in
    // "Lasten\Schnee". An empty one therefore leaves no trace in the list.
    if (it.flags & MF_POPUP)
    {
      List(it.sub, prefix + it.text + "\\", out);
      continue;
    }
    std::string line = prefix + it.text;
    if (it.flags & MF_CHECKED)
      line += " [checked]";
    if (it.flags & (MF_GRAYED | MF_DISABLED))
      line += " [disabled]";
    out.push_back(line);
  }
}

// True when id is a command the user can choose in the menu: an enabled item, not a separator.
bool IsChoosable(HMENU h, UINT id)
{
  const Menu* m = FindMenu(h);
  // Id 0 stands for "nothing chosen", so it is refused even if an item carries it.
  if (!m || id == 0)
    return false;
  for (const MenuItem& it : m->items)
  {
    // Comes before the sub-menu check, so a grayed sub-menu also shuts off everything below it.
    if (it.flags & (MF_GRAYED | MF_DISABLED))
      continue;
    if (it.flags & MF_POPUP)
    {
      if (IsChoosable(it.sub, id))
        return true;
    }
    else if (!(it.flags & MF_SEPARATOR) && it.id == id)
      return true;
  }
  return false;
}
}

extern "C" HMENU WINAPI CreateMenu(void)
{
  const HMENU h = T().next++;
  T().menus[h] = Menu{};
  return h;
}

extern "C" HMENU WINAPI CreatePopupMenu(void)
{
  const HMENU h = CreateMenu();
  T().menus[h].popup = true;
  return h;
}

extern "C" BOOL WINAPI IsMenu(HMENU h)
{
  return FindMenu(h) != nullptr;
}

extern "C" BOOL WINAPI DestroyMenu(HMENU h)
{
  Menu* m = FindMenu(h);
  if (!m)
    return FALSE;
  // The copy is needed because erasing the menu ends the life of its items. Erasing before
  // descending also means that a sub-menu reached twice is simply not found the second time.
  const std::vector<MenuItem> items = m->items;
  T().menus.erase(h);
  for (const MenuItem& it : items)
    if (it.flags & MF_POPUP)
      DestroyMenu(it.sub);
  return TRUE;
}

extern "C" BOOL WINAPI AppendMenuA(HMENU h, UINT flags, UINT idOrSub, LPCSTR text)
{
  Menu* m = FindMenu(h);
  if (!m)
    return FALSE;
  m->items.push_back(MakeItem(flags, idOrSub, text));
  return TRUE;
}

// Without MF_BYPOSITION, position is a command id and the new item goes in front of that command,
// in whichever sub-menu holds it. An unknown id fails.
extern "C" BOOL WINAPI InsertMenuA(HMENU h, UINT position, UINT flags, UINT idOrSub, LPCSTR text)
{
  Menu* m = FindMenu(h);
  if (!m)
    return FALSE;
  if (!(flags & MF_BYPOSITION))
  {
    Menu* owner = nullptr;
    std::size_t index = 0;
    if (!Locate(h, position, MF_BYCOMMAND, &owner, &index))
      return FALSE;
    owner->items.insert(owner->items.begin() + static_cast<std::ptrdiff_t>(index), MakeItem(flags, idOrSub, text));
    return TRUE;
  }
  // A position past the end appends: with 4 items, position 9 becomes 4.
  const std::size_t at = std::min<std::size_t>(position, m->items.size());
  m->items.insert(m->items.begin() + static_cast<std::ptrdiff_t>(at), MakeItem(flags, idOrSub, text));
  return TRUE;
}

// Replaces the item as a whole. A check mark or gray state is lost unless flags names it again.
extern "C" BOOL WINAPI ModifyMenuA(HMENU h, UINT position, UINT flags, UINT idOrSub, LPCSTR text)
{
  MenuItem* it = Locate(h, position, flags);
  if (!it)
    return FALSE;
  *it = MakeItem(flags, idOrSub, text);
  return TRUE;
}

// Only detaches the item: a sub-menu behind it lives on under its handle, unlike with DeleteMenu.
extern "C" BOOL WINAPI RemoveMenu(HMENU h, UINT position, UINT flags)
{
  Menu* owner = nullptr;
  std::size_t index = 0;
  if (!Locate(h, position, flags, &owner, &index))
    return FALSE;
  owner->items.erase(owner->items.begin() + static_cast<std::ptrdiff_t>(index));
  return TRUE;
}

extern "C" BOOL WINAPI DeleteMenu(HMENU h, UINT position, UINT flags)
{
  MenuItem* it = Locate(h, position, flags);
  if (!it)
    return FALSE;
  // Read before the removal, which shifts the vector and leaves the item pointer useless.
  // Sub-menus are reached only by position, as a search by command skips their entries.
  const HMENU sub = (it->flags & MF_POPUP) ? it->sub : 0;
  RemoveMenu(h, position, flags);
  if (sub)
    DestroyMenu(sub);
  return TRUE;
}

// An unknown menu gives -1, which tells it from an empty one with 0.
extern "C" INT WINAPI GetMenuItemCount(HMENU h)
{
  const Menu* m = FindMenu(h);
  return m ? static_cast<INT>(m->items.size()) : -1;
}

// A sub-menu entry and a position out of range both give -1.
extern "C" UINT WINAPI GetMenuItemID(HMENU h, INT position)
{
  const Menu* m = FindMenu(h);
  if (!m || position < 0 || position >= static_cast<INT>(m->items.size()))
    return static_cast<UINT>(-1);
  const MenuItem& it = m->items[position];
  return (it.flags & MF_POPUP) ? static_cast<UINT>(-1) : it.id;
}

extern "C" HMENU WINAPI GetSubMenu(HMENU h, INT position)
{
  const Menu* m = FindMenu(h);
  if (!m || position < 0 || position >= static_cast<INT>(m->items.size()))
    return 0;
  const MenuItem& it = m->items[position];
  return (it.flags & MF_POPUP) ? it.sub : 0;
}

extern "C" UINT WINAPI GetMenuState(HMENU h, UINT item, UINT flags)
{
  const MenuItem* it = Locate(h, item, flags);
  if (!it)
    return static_cast<UINT>(-1);
  const UINT state = it->flags & (MF_CHECKED | MF_GRAYED | MF_DISABLED | MF_SEPARATOR | MF_POPUP | MF_MENUBREAK |
                                  MF_MENUBARBREAK | MF_HILITE | MF_OWNERDRAW | MF_BITMAP);
  // A sub-menu entry reports its item count above the low byte: two items and no other state give
  // 0x210. The mask keeps higher type bits out of the count.
  if (it->flags & MF_POPUP)
    return (static_cast<UINT>(GetMenuItemCount(it->sub)) << 8) | (state & 0xFF);
  return state;
}

extern "C" INT WINAPI GetMenuStringA(HMENU h, UINT item, LPSTR buffer, INT count, UINT flags)
{
  const MenuItem* it = Locate(h, item, flags);
  if (!it)
    return 0;
  // Without a usable buffer the full length is returned, so a caller can ask for the size first.
  if (!buffer || count <= 0)
    return static_cast<INT>(it->text.size());
  // The count includes the terminator: "Schnee" with a count of 4 yields "Sch" and returns 3.
  const int n = std::min<int>(static_cast<int>(it->text.size()), count - 1);
  std::memcpy(buffer, it->text.data(), n);
  buffer[n] = 0;
  return n;
}

// The flags both address the item and carry the new state; MF_UNCHECKED is 0, so leaving out
// MF_CHECKED clears the mark. The old state is returned, or -1 if there is no such item.
extern "C" DWORD WINAPI CheckMenuItem(HMENU h, UINT item, UINT flags)
{
  MenuItem* it = Locate(h, item, flags);
  if (!it)
    return static_cast<DWORD>(-1);
  const DWORD old = it->flags & MF_CHECKED;
  it->flags = (it->flags & ~MF_CHECKED) | (flags & MF_CHECKED);
  return old;
}

// Gray and disabled are replaced together, so flags without either bit enable the item.
extern "C" UINT WINAPI EnableMenuItem(HMENU h, UINT item, UINT flags)
{
  MenuItem* it = Locate(h, item, flags);
  if (!it)
    return static_cast<UINT>(-1);
  const UINT old = it->flags & (MF_GRAYED | MF_DISABLED);
  it->flags = (it->flags & ~(MF_GRAYED | MF_DISABLED)) | (flags & (MF_GRAYED | MF_DISABLED));
  return old;
}

extern "C" BOOL WINAPI CheckMenuRadioItem(HMENU h, UINT first, UINT last, UINT check, UINT flags)
{
  bool any = false;
  // Numbers without an item are skipped, and one item found is enough for success. With 5 to 7 and
  // check 6, items 5 and 7 lose their mark and 6 gets it.
  for (UINT i = first; i <= last; ++i)
    if (MenuItem* it = Locate(h, i, flags))
    {
      it->flags = i == check ? (it->flags | MF_CHECKED) : (it->flags & ~MF_CHECKED);
      any = true;
    }
  return any;
}

extern "C" BOOL WINAPI SetMenuDefaultItem(HMENU h, UINT item, UINT byPosition)
{
  Menu* m = FindMenu(h);
  if (!m)
    return FALSE;
  // A position is turned into its command id here, so the default stays with its command when
  // items are inserted later.
  m->defaultItem = byPosition ? GetMenuItemID(h, static_cast<INT>(item)) : item;
  return TRUE;
}

extern "C" UINT WINAPI GetMenuDefaultItem(HMENU h, UINT byPosition, UINT flags)
{
  (void)flags;
  const Menu* m = FindMenu(h);
  if (!m || m->defaultItem == static_cast<UINT>(-1))
    return static_cast<UINT>(-1);
  if (!byPosition)
    return m->defaultItem;
  // Looks at this menu only; a default command that sits in a sub-menu has no position here and
  // gives -1.
  for (std::size_t i = 0; i < m->items.size(); ++i)
    if (m->items[i].id == m->defaultItem)
      return static_cast<UINT>(i);
  return static_cast<UINT>(-1);
}

extern "C" BOOL WINAPI GetMenuItemInfoA(HMENU h, UINT item, BOOL byPosition, LPMENUITEMINFOA info)
{
  const MenuItem* it = Locate(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!it || !info)
    return FALSE;
  // Only the fields named in fMask are written; the rest keep what the caller had in them.
  if (info->fMask & MIIM_ID)
    info->wID = it->id;
  if (info->fMask & MIIM_SUBMENU)
    info->hSubMenu = it->sub;
  if (info->fMask & MIIM_STATE)
    info->fState = it->flags & (MFS_CHECKED | MFS_GRAYED | MFS_DISABLED | MFS_HILITE | MFS_DEFAULT);
  // The field is a DWORD, so only the low 32 bits of the stored value are handed out.
  if (info->fMask & MIIM_DATA)
    info->dwItemData = static_cast<DWORD>(it->data);
  if (info->fMask & (MIIM_TYPE | 0x40 /* MIIM_STRING */))
  {
    info->fType = it->flags & (MFT_SEPARATOR | MFT_OWNERDRAW | MFT_BITMAP | MFT_RADIOCHECK | MFT_MENUBREAK);
    if (info->dwTypeData && info->cch > 0)
    {
      const UINT n = std::min<UINT>(static_cast<UINT>(it->text.size()), info->cch - 1);
      std::memcpy(info->dwTypeData, it->text.data(), n);
      info->dwTypeData[n] = 0;
    }
    // On entry cch is the buffer size, on return the full text length. "Schnee" with cch 4 copies
    // "Sch" and sets cch to 6, which shows that the text was cut.
    info->cch = static_cast<UINT>(it->text.size());
  }
  return TRUE;
}

extern "C" BOOL WINAPI SetMenuItemInfoA(HMENU h, UINT item, BOOL byPosition, const MENUITEMINFOA* info)
{
  MenuItem* it = Locate(h, item, byPosition ? MF_BYPOSITION : MF_BYCOMMAND);
  if (!it || !info)
    return FALSE;
  if (info->fMask & MIIM_ID)
    it->id = info->wID;
  if (info->fMask & MIIM_SUBMENU)
  {
    it->sub = info->hSubMenu;
    // The flag has to follow the handle, because the other calls enter a sub-menu by MF_POPUP and
    // not by a non-zero handle.
    it->flags = info->hSubMenu ? (it->flags | MF_POPUP) : (it->flags & ~MF_POPUP);
  }
  if (info->fMask & MIIM_STATE)
    it->flags = (it->flags & ~(MFS_CHECKED | MFS_GRAYED | MFS_DISABLED)) |
                (info->fState & (MFS_CHECKED | MFS_GRAYED | MFS_DISABLED));
  if (info->fMask & MIIM_DATA)
    it->data = info->dwItemData;
  if ((info->fMask & (MIIM_TYPE | 0x40)) && info->dwTypeData && !(info->fType & MFT_SEPARATOR))
    it->text = info->dwTypeData;
  // Of the type bits only the separator bit is taken over, and only for MIIM_TYPE; setting the
  // string alone leaves the type as it was.
  if (info->fMask & MIIM_TYPE)
    it->flags = (it->flags & ~MFT_SEPARATOR) | (info->fType & MFT_SEPARATOR);
  return TRUE;
}

extern "C" BOOL WINAPI InsertMenuItemA(HMENU h, UINT item, BOOL byPosition, const MENUITEMINFOA* info)
{
  if (!info)
    return FALSE;
  UINT flags = MF_STRING;
  if ((info->fMask & MIIM_TYPE) && (info->fType & MFT_SEPARATOR))
    flags = MF_SEPARATOR;
  if ((info->fMask & MIIM_SUBMENU) && info->hSubMenu)
    flags |= MF_POPUP;
  // InsertMenuA has one parameter for both meanings, so a sub-menu takes precedence over an id.
  const UINT_PTR idOrSub = (flags & MF_POPUP) ? info->hSubMenu : ((info->fMask & MIIM_ID) ? info->wID : 0);
  const char* text = (info->fMask & (MIIM_TYPE | 0x40)) && !(flags & MF_SEPARATOR) ? info->dwTypeData : "";
  if (!InsertMenuA(h, byPosition ? item : item, byPosition ? (flags | MF_BYPOSITION) : flags,
                   static_cast<UINT>(idOrSub), text))
    return FALSE;
  return TRUE;
}

// A window's id field holds its menu for a top-level window. For a child window it is no menu
// handle, so children give 0.
extern "C" HMENU WINAPI GetMenu(HWND hWnd)
{
  const Window* w = Find(hWnd);
  return w && !(w->style & WS_CHILD) ? static_cast<HMENU>(w->id) : 0;
}

extern "C" BOOL WINAPI SetMenu(HWND hWnd, HMENU menu)
{
  Window* w = Find(hWnd);
  if (!w || (w->style & WS_CHILD))
    return FALSE;
  w->id = static_cast<LPARAM>(menu);
  return TRUE;
}

// There is no menu bar to draw; the result only says whether the window exists.
extern "C" BOOL WINAPI DrawMenuBar(HWND hWnd)
{
  return Find(hWnd) != nullptr;
}

extern "C" HMENU WINAPI LoadMenuA(HINSTANCE instance, LPCSTR name)
{
  (void)instance;
  (void)name;
  // Every load fails this way, whatever the name, so callers must build their menus in code.
  SetLastError(ERROR_RESOURCE_NAME_NOT_FOUND);
  return 0;
}

extern "C" BOOL WINAPI TrackPopupMenuEx(HMENU h, UINT flags, INT x, INT y, HWND owner, LPTPMPARAMS params)
{
  (void)x;
  (void)y;
  (void)params;
  if (!FindMenu(h))
    return FALSE;
  const bool notify = owner && !(flags & TPM_NONOTIFY);
  if (notify)
  {
    // Sent, not posted, so the owner has finished filling or graying the menu before it is listed
    // and offered to the chooser.
    SendMessageA(owner, WM_ENTERMENULOOP, TRUE, 0);
    SendMessageA(owner, WM_INITMENUPOPUP, h, 0);
  }
  T().lastShown = ListMenuItems(h);
  UINT chosen = 0;
  if (T().chooser)
  {
    // Called through a copy, because the chooser may itself install another one, which would
    // replace the function while it runs.
    const PopupMenuChooser chooser = T().chooser;
    chosen = chooser(h, owner);
  }
  // A pick that a user could not make, such as a grayed item or a foreign id, counts as dismissing
  // the menu.
  if (!IsChoosable(h, chosen))
    chosen = 0;
  // The owner may have been destroyed while the chooser ran.
  if (notify && IsWindow(owner))
    SendMessageA(owner, WM_EXITMENULOOP, TRUE, 0);
  if (flags & TPM_RETURNCMD)
    return static_cast<BOOL>(chosen);
  // Posted, so the owner handles the command only after this call has returned. With TPM_RETURNCMD
  // this point is not reached and the caller gets the id instead.
  if (chosen && owner && !(flags & TPM_NONOTIFY))
    PostMessageA(owner, WM_COMMAND, chosen, 0);
  return chosen != 0;
}

extern "C" BOOL WINAPI TrackPopupMenu(HMENU h, UINT flags, INT x, INT y, INT reserved, HWND owner, const RECT* rect)
{
  (void)reserved;
  (void)rect;
  return TrackPopupMenuEx(h, flags, x, y, owner, nullptr);
}

// Hands back the previous chooser so that the caller can restore it; an empty one means that menus
// are dismissed.
PopupMenuChooser SetPopupMenuChooser(PopupMenuChooser chooser)
{
  PopupMenuChooser old = std::move(T().chooser);
  T().chooser = std::move(chooser);
  return old;
}

UINT FindMenuCommand(HMENU menu, const char* path)
{
  std::string rest = path ? path : "";
  HMENU h = menu;
  // Each round resolves one segment. "Lasten\Schnee" first finds the sub-menu "Lasten", then goes
  // round again in it with "Schnee". An unknown menu ends the loop with 0.
  while (const Menu* m = FindMenu(h))
  {
    const std::size_t cut = rest.find('\\');
    const std::string segment = rest.substr(0, cut);
    const MenuItem* found = nullptr;
    // The first match wins, with or without the mnemonic marks. Grayed items are found too;
    // TrackPopupMenuEx is what refuses them.
    for (const MenuItem& it : m->items)
      if (!(it.flags & MF_SEPARATOR) && (it.text == segment || WithoutMnemonics(it.text) == segment))
      {
        found = &it;
        break;
      }
    if (!found)
      return 0;
    // A path must end at a command: one that stops at a sub-menu gives 0, the same as a text that
    // is not found.
    if (cut == std::string::npos)
      return (found->flags & MF_POPUP) ? 0 : found->id;
    if (!(found->flags & MF_POPUP))
      return 0;
    h = found->sub;
    rest = rest.substr(cut + 1);
  }
  return 0;
}

std::vector<std::string> ListMenuItems(HMENU menu)
{
  std::vector<std::string> out;
  List(menu, "", out);
  return out;
}

// Returns a copy, empty until a menu has been tracked; a later pop-up does not change it.
std::vector<std::string> LastPopupMenuItems()
{
  return T().lastShown;
}
