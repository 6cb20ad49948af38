// The tree view and the list view (report mode) without a screen: they keep their items and
// states and tell their parent through WM_NOTIFY when they are worked by their messages.
#include "winapi_window_internal.h"
#include <commctrl.h>
#include <windows.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <string>
#include <vector>

using namespace winlayer;

namespace
{

// Copies text into a caller's buffer of room bytes, terminator included, and cuts what does not
// fit: "hello" with room 4 leaves "hel" and a zero.
void CopyOut(const std::string& text, LPSTR out, int room)
{
  // Null, a small integer resource value and the callback marker are not buffers, so writing
  // through them would crash; with no room not even the terminator fits.
  if (!out || room <= 0 || IS_INTRESOURCE(out) || out == LPSTR_TEXTCALLBACKA)
    return;
  const std::size_t n = std::min(text.size(), static_cast<std::size_t>(room - 1));
  std::memcpy(out, text.data(), n);
  out[n] = 0;
}

// Values that are not real strings become an empty text instead of being dereferenced. A callback
// item therefore simply has an empty text; the parent is not asked for one.
std::string TextIn(LPCSTR text)
{
  return (text && !IS_INTRESOURCE(text) && text != LPSTR_TEXTCALLBACKA) ? std::string(text) : std::string();
}

// SendNotify passes idFrom on as wParam, so the control id has to be filled in here; an unknown
// window leaves it 0.
NMHDR Header(HWND h, UINT code)
{
  NMHDR hdr{};
  hdr.hwndFrom = h;
  if (Window* w = Find(h))
    hdr.idFrom = static_cast<UINT_PTR>(w->id);
  hdr.code = code;
  return hdr;
}

// Gives 0 for an unknown window or one without a parent. No window has the handle 0, so
// SendMessageA then drops the notification.
HWND ParentOf(HWND h)
{
  Window* w = Find(h);
  return w ? w->parent : 0;
}

// ---- Tree view ---------------------------------------------------------------------------------------

struct TreeNode
{
  std::string text;
  LPARAM data = 0;
  int image = 0;
  int selImage = 0;
  // The TVIS_SELECTED bit in here must agree with TreeState::selected, so Select alone sets it.
  UINT state = 0;
  std::uintptr_t parent = 0;  // 0: the top level
  std::vector<std::uintptr_t> children;
};

// The nodes lie flat in one map and refer to each other by key, and a key is also the item handle
// the parent window holds. A map keeps its nodes in place, so a TreeNode pointer stays valid while
// other items come and go.
struct TreeState : ControlState
{
  std::map<std::uintptr_t, TreeNode> nodes;  // key 0 is the root pseudo-item
  // Counts up without reuse, so the handle of a deleted item finds nothing rather than a newer
  // item.
  std::uintptr_t next = 1;
  std::uintptr_t selected = 0;
  HIMAGELIST images[3]{};
  // The lookup creates the root node, which NodeOf and NextItem expect to exist.
  TreeState() { nodes[0]; }
};

// Handles are map keys dressed as pointers and are never dereferenced.
std::uintptr_t Key(HTREEITEM item) { return reinterpret_cast<std::uintptr_t>(item); }
HTREEITEM Handle(std::uintptr_t key) { return reinterpret_cast<HTREEITEM>(key); }

// The node a handle names; TVI_ROOT and null name the top level when allowed.
TreeNode* NodeOf(TreeState& s, HTREEITEM item, bool rootAllowed)
{
  if (item == TVI_ROOT || !item)
    return rootAllowed ? &s.nodes[0] : nullptr;
  auto it = s.nodes.find(Key(item));
  return (it == s.nodes.end() || it->first == 0) ? nullptr : &it->second;
}

// Fills what item.mask asks for and leaves the other fields as the caller set them; hItem is
// written in any case. Serves both TVM_GETITEMA and the notifications.
void FillTreeItem(const TreeNode& n, std::uintptr_t key, TVITEMA& item)
{
  item.hItem = Handle(key);
  if (item.mask & TVIF_TEXT)
    CopyOut(n.text, item.pszText, item.cchTextMax);
  if (item.mask & TVIF_PARAM)
    item.lParam = n.data;
  if (item.mask & TVIF_IMAGE)
    item.iImage = n.image;
  if (item.mask & TVIF_SELECTEDIMAGE)
    item.iSelectedImage = n.selImage;
  // A stateMask of 0 counts as all bits: a state of 0x22 gives 0x20 under mask 0x20, but 0x22
  // under mask 0.
  if (item.mask & TVIF_STATE)
    item.state = n.state & (item.stateMask ? item.stateMask : ~0u);
  if (item.mask & TVIF_CHILDREN)
    item.cChildren = n.children.empty() ? 0 : 1;
}

void StoreTreeItem(TreeNode& n, const TVITEMA& item)
{
  if (item.mask & TVIF_TEXT)
    n.text = TextIn(item.pszText);
  if (item.mask & TVIF_PARAM)
    n.data = item.lParam;
  if (item.mask & TVIF_IMAGE)
    n.image = item.iImage;
  if (item.mask & TVIF_SELECTEDIMAGE)
    n.selImage = item.iSelectedImage;
  if (item.mask & TVIF_STATE) {
    // The selected bit is kept out of reach: setting it here would mark a second node without
    // moving TreeState::selected or telling the parent.
    const UINT mask = item.stateMask & ~static_cast<UINT>(TVIS_SELECTED);
    n.state = (n.state & ~mask) | (item.state & mask);
  }
}

// Removes a node after its descendants. The key stays in the parent's child list, so whoever
// erases a single item must unlink it first, as TVM_DELETEITEM does. Key 0 empties the tree but
// keeps the root node.
void EraseSubtree(TreeState& s, std::uintptr_t key)
{
  auto it = s.nodes.find(key);
  if (it == s.nodes.end())
    return;
  const std::vector<std::uintptr_t> kids = it->second.children;
  for (std::uintptr_t k : kids)
    EraseSubtree(s, k);
  // The selection is dropped silently; TVM_DELETEITEM compares before and after and notifies once.
  if (s.selected == key)
    s.selected = 0;
  if (key != 0)
    s.nodes.erase(key);
  else
    s.nodes[0].children.clear();
}

// To be called after the selection has changed, since itemNew is read from s.selected. A side
// without a node keeps a null hItem.
void NotifySelection(HWND h, TreeState& s, std::uintptr_t oldKey, UINT action)
{
  NMTREEVIEWA nm{};
  nm.hdr = Header(h, TVN_SELCHANGEDA);
  nm.action = action;
  nm.itemOld.mask = nm.itemNew.mask = TVIF_HANDLE | TVIF_PARAM | TVIF_STATE;
  if (oldKey && s.nodes.count(oldKey))
    FillTreeItem(s.nodes[oldKey], oldKey, nm.itemOld);
  if (s.selected)
    FillTreeItem(s.nodes[s.selected], s.selected, nm.itemNew);
  SendNotify(ParentOf(h), &nm.hdr);
}

// Moves the selection and keeps the key and the TVIS_SELECTED bits in step. Selecting the same
// item again sends nothing, and key 0 clears the selection. A nonzero key must exist, because the
// lookup would otherwise create an empty node for it.
void Select(HWND h, TreeState& s, std::uintptr_t key)
{
  if (key == s.selected)
    return;
  const std::uintptr_t old = s.selected;
  if (old && s.nodes.count(old))
    s.nodes[old].state &= ~static_cast<UINT>(TVIS_SELECTED);
  s.selected = key;
  if (key)
    s.nodes[key].state |= TVIS_SELECTED;
  // Sent last, so that a parent asking for the caret item in its handler already gets the new one.
  NotifySelection(h, s, old, TVC_UNKNOWN);
}

LRESULT InsertTreeItem(TreeState& s, const TVINSERTSTRUCTA* ins)
{
  if (!ins)
    return 0;
  TreeNode* parent = NodeOf(s, ins->hParent, true);
  if (!parent)
    return 0;
  const std::uintptr_t parentKey = (ins->hParent == TVI_ROOT || !ins->hParent) ? 0 : Key(ins->hParent);
  std::vector<std::uintptr_t>& kids = parent->children;
  // The end is the default, also when hInsertAfter names an item that is not a child of this
  // parent.
  std::size_t at = kids.size();
  if (ins->hInsertAfter == TVI_FIRST)
    at = 0;
  else if (ins->hInsertAfter == TVI_SORT) {
    at = 0;
    const std::string text = TextIn(ins->item.pszText);
    // Passes smaller and equal texts, so equal ones keep their order of insertion: "b" into "a",
    // "b", "c" lands at index 2. This relies on the siblings being sorted already and compares
    // bytes, so "Z" comes before "a".
    while (at < kids.size() && s.nodes[kids[at]].text <= text)
      ++at;
  } else if (ins->hInsertAfter != TVI_LAST && ins->hInsertAfter) {
    auto it = std::find(kids.begin(), kids.end(), Key(ins->hInsertAfter));
    if (it != kids.end())
      at = static_cast<std::size_t>(it - kids.begin()) + 1;
  }
  const std::uintptr_t key = s.next++;
  TreeNode n;
  n.parent = parentKey;
  StoreTreeItem(n, ins->item);
  s.nodes[key] = n;
  s.nodes[parentKey].children.insert(s.nodes[parentKey].children.begin() + static_cast<std::ptrdiff_t>(at), key);
  return reinterpret_cast<LRESULT>(Handle(key));
}

// Answers with a key; 0 means no such item and becomes a null handle.
std::uintptr_t NextItem(TreeState& s, UINT code, HTREEITEM from)
{
  switch (code) {
  case TVGN_ROOT:
  case TVGN_FIRSTVISIBLE: {
    const auto& top = s.nodes[0].children;
    return top.empty() ? 0 : top.front();
  }
  case TVGN_CARET: return s.selected;
  case TVGN_CHILD: {
    TreeNode* n = NodeOf(s, from, true);
    return (n && !n->children.empty()) ? n->children.front() : 0;
  }
  case TVGN_PARENT: {
    TreeNode* n = NodeOf(s, from, false);
    return n ? n->parent : 0;
  }
  case TVGN_NEXT:
  case TVGN_PREVIOUS: {
    TreeNode* n = NodeOf(s, from, false);
    if (!n)
      return 0;
    // Top-level items have parent 0, so the root's child list serves them without a case of their
    // own.
    const auto& kids = s.nodes[n->parent].children;
    auto it = std::find(kids.begin(), kids.end(), Key(from));
    if (code == TVGN_NEXT)
      return (it != kids.end() && it + 1 != kids.end()) ? *(it + 1) : 0;
    return (it != kids.end() && it != kids.begin()) ? *(it - 1) : 0;
  }
  default: return 0;
  }
}

LRESULT CALLBACK TreeViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  TreeState* s = StateOf<TreeState>(h);
  // WM_NCCREATE arrives before WM_CREATE has made the state; DefWindowProcA answers it with TRUE,
  // without which the creation would be given up.
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  switch (msg) {
  case WM_CREATE:
    if (Window* w = Find(h))
      w->control = std::make_unique<TreeState>();
    return 0;
  case TVM_INSERTITEMA: return InsertTreeItem(*s, reinterpret_cast<const TVINSERTSTRUCTA*>(lParam));
  case TVM_DELETEITEM: {
    HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
    const std::uintptr_t old = s->selected;
    if (item == TVI_ROOT || !item) {
      EraseSubtree(*s, 0);
    } else {
      TreeNode* n = NodeOf(*s, item, false);
      if (!n)
        return FALSE;
      // Unlinking comes first: n dangles after EraseSubtree, and a key left in the list would come
      // back as an empty node at the next lookup.
      auto& kids = s->nodes[n->parent].children;
      kids.erase(std::remove(kids.begin(), kids.end(), Key(item)), kids.end());
      EraseSubtree(*s, Key(item));
    }
    if (old && !s->selected)
      NotifySelection(h, *s, 0, TVC_UNKNOWN);
    return TRUE;
  }
  case TVM_EXPAND: {
    TreeNode* n = NodeOf(*s, reinterpret_cast<HTREEITEM>(lParam), false);
    if (!n)
      return FALSE;
    // TVE_TOGGLE holds both the expand and the collapse bit, so the mask drops further flags and
    // keeps the action. What is neither an expand nor a toggle of a closed item collapses it.
    const UINT how = static_cast<UINT>(wParam) & TVE_TOGGLE;
    if (how == TVE_EXPAND || (how == TVE_TOGGLE && !(n->state & TVIS_EXPANDED)))
      n->state |= TVIS_EXPANDED;
    else
      n->state &= ~static_cast<UINT>(TVIS_EXPANDED);
    return TRUE;
  }
  // The root pseudo-item is not counted.
  case TVM_GETCOUNT: return static_cast<LRESULT>(s->nodes.size() - 1);
  case TVM_SETIMAGELIST: {
    const std::size_t i = wParam < 3 ? wParam : 0;
    HIMAGELIST old = s->images[i];
    s->images[i] = reinterpret_cast<HIMAGELIST>(lParam);
    return reinterpret_cast<LRESULT>(old);
  }
  case TVM_GETNEXTITEM:
    return reinterpret_cast<LRESULT>(Handle(NextItem(*s, static_cast<UINT>(wParam), reinterpret_cast<HTREEITEM>(lParam))));
  case TVM_SELECTITEM: {
    HTREEITEM item = reinterpret_cast<HTREEITEM>(lParam);
    // No scroll position is kept, so this request just confirms that the item exists.
    if (wParam == TVGN_FIRSTVISIBLE)
      return item && NodeOf(*s, item, false);
    // A null item passes and clears the selection, while TVI_ROOT fails because the root cannot be
    // selected.
    if (item && !NodeOf(*s, item, false))
      return FALSE;
    Select(h, *s, Key(item));
    return TRUE;
  }
  case TVM_GETITEMA: {
    auto* item = reinterpret_cast<TVITEMA*>(lParam);
    TreeNode* n = item ? NodeOf(*s, item->hItem, false) : nullptr;
    if (!n)
      return FALSE;
    FillTreeItem(*n, Key(item->hItem), *item);
    return TRUE;
  }
  case TVM_SETITEMA: {
    auto* item = reinterpret_cast<const TVITEMA*>(lParam);
    TreeNode* n = item ? NodeOf(*s, item->hItem, false) : nullptr;
    if (!n)
      return FALSE;
    StoreTreeItem(*n, *item);
    return TRUE;
  }
  case TVM_ENSUREVISIBLE: {
    TreeNode* n = NodeOf(*s, reinterpret_cast<HTREEITEM>(lParam), false);
    // Making an item visible opens every folder above it.
    for (std::uintptr_t p = n ? n->parent : 0; p; p = s->nodes[p].parent)
      s->nodes[p].state |= TVIS_EXPANDED;
    return n != nullptr;
  }
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN: {
    NMHDR hdr = Header(h, msg == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RCLICK);
    SendNotify(ParentOf(h), &hdr);
    return 0;
  }
  default: return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// ---- List view ---------------------------------------------------------------------------------------

struct ListItem
{
  // May be shorter than the number of columns; readers take a missing column as an empty text.
  std::vector<std::string> texts;  // column 0 first
  int image = 0;
  UINT state = 0;
  LPARAM data = 0;
};

// The columns and widths run in parallel, so a column has to be inserted into both at the same
// index.
struct ListState : ControlState
{
  std::vector<std::string> columns;
  std::vector<int> widths;
  std::vector<ListItem> items;
  DWORD exStyle = 0;
  HIMAGELIST images[3]{};
  int visible = -1;  // the item last scrolled into view
};

void NotifyItemChanged(HWND h, int item, UINT oldState, UINT newState)
{
  NMLISTVIEW nm{};
  nm.hdr = Header(h, LVN_ITEMCHANGED);
  nm.iItem = item;
  nm.uOldState = oldState;
  nm.uNewState = newState;
  nm.uChanged = LVIF_STATE;
  SendNotify(ParentOf(h), &nm.hdr);
}

// Every change of an item's state goes through here, so the parent hears of real changes and of
// nothing else. The index must be valid. Example: 0x1 with state 0x2 under mask 0x3 becomes 0x2.
void SetState(HWND h, ListState& s, int item, UINT state, UINT mask)
{
  ListItem& it = s.items[static_cast<std::size_t>(item)];
  const UINT old = it.state;
  it.state = (old & ~mask) | (state & mask);
  if (it.state != old)
    NotifyItemChanged(h, item, old, it.state);
}

// Leaves the state out, because that needs SetState and its notification.
void StoreListItem(ListItem& it, const LVITEMA& item)
{
  if (item.mask & LVIF_TEXT) {
    const std::size_t sub = item.iSubItem > 0 ? static_cast<std::size_t>(item.iSubItem) : 0;
    if (it.texts.size() <= sub)
      it.texts.resize(sub + 1);
    it.texts[sub] = TextIn(item.pszText);
  }
  // Image and lParam belong to the whole item, so a call for a later column ends here.
  if (item.iSubItem > 0)
    return;
  if (item.mask & LVIF_IMAGE)
    it.image = item.iImage;
  if (item.mask & LVIF_PARAM)
    it.data = item.lParam;
}

LRESULT CALLBACK ListViewProc(HWND h, UINT msg, WPARAM wParam, LPARAM lParam)
{
  ListState* s = StateOf<ListState>(h);
  if (!s && msg != WM_CREATE)
    return DefWindowProcA(h, msg, wParam, lParam);
  const int count = s ? static_cast<int>(s->items.size()) : 0;
  const int index = static_cast<int>(wParam);
  auto* item = reinterpret_cast<LVITEMA*>(lParam);
  switch (msg) {
  case WM_CREATE:
    if (Window* w = Find(h))
      w->control = std::make_unique<ListState>();
    return 0;
  case LVM_INSERTCOLUMNA: {
    auto* col = reinterpret_cast<const LVCOLUMNA*>(lParam);
    if (!col)
      return -1;
    const std::size_t at = std::min(static_cast<std::size_t>(std::max(index, 0)), s->columns.size());
    s->columns.insert(s->columns.begin() + static_cast<std::ptrdiff_t>(at), (col->mask & LVCF_TEXT) ? TextIn(col->pszText) : "");
    s->widths.insert(s->widths.begin() + static_cast<std::ptrdiff_t>(at), (col->mask & LVCF_WIDTH) ? col->cx : 0);
    return static_cast<LRESULT>(at);
  }
  case LVM_SETCOLUMNWIDTH:
    if (index < 0 || index >= static_cast<int>(s->widths.size()))
      return FALSE;
    // The cast to short keeps the sign: a low word of 0xFFFF is stored as -1, not as 65535.
    s->widths[static_cast<std::size_t>(index)] = static_cast<short>(LOWORD(lParam));
    return TRUE;
  case LVM_GETCOLUMNWIDTH:
    return (index >= 0 && index < static_cast<int>(s->widths.size())) ? s->widths[static_cast<std::size_t>(index)] : 0;
  case LVM_INSERTITEMA: {
    if (!item || item->iSubItem != 0)
      return -1;
    // A position past the end appends: 99 in a list of three becomes 3, and the caller learns the
    // real index from the result.
    const int at = std::clamp(item->iItem, 0, count);
    ListItem it;
    StoreListItem(it, *item);
    if (it.texts.empty())
      it.texts.resize(1);
    s->items.insert(s->items.begin() + at, it);
    // The state follows the insertion, because SetState works on an index in the list and the
    // notified parent may read the item at once.
    if (item->mask & LVIF_STATE)
      SetState(h, *s, at, item->state, item->stateMask);
    return at;
  }
  case LVM_SETITEMA:
    if (!item || item->iItem < 0 || item->iItem >= count)
      return FALSE;
    StoreListItem(s->items[static_cast<std::size_t>(item->iItem)], *item);
    if ((item->mask & LVIF_STATE) && item->iSubItem == 0)
      SetState(h, *s, item->iItem, item->state, item->stateMask);
    return TRUE;
  case LVM_GETITEMA: {
    if (!item || item->iItem < 0 || item->iItem >= count)
      return FALSE;
    const ListItem& it = s->items[static_cast<std::size_t>(item->iItem)];
    const std::size_t sub = static_cast<std::size_t>(std::max(item->iSubItem, 0));
    if (item->mask & LVIF_TEXT)
      CopyOut(sub < it.texts.size() ? it.texts[sub] : std::string(), item->pszText, item->cchTextMax);
    if (item->mask & LVIF_IMAGE)
      item->iImage = it.image;
    if (item->mask & LVIF_PARAM)
      item->lParam = it.data;
    // Unlike in the tree, a stateMask of 0 yields no bits at all.
    if (item->mask & LVIF_STATE)
      item->state = it.state & item->stateMask;
    return TRUE;
  }
  case LVM_GETITEMTEXTA: {
    if (!item || index < 0 || index >= count)
      return 0;
    const ListItem& it = s->items[static_cast<std::size_t>(index)];
    const std::size_t sub = static_cast<std::size_t>(std::max(item->iSubItem, 0));
    const std::string text = sub < it.texts.size() ? it.texts[sub] : std::string();
    CopyOut(text, item->pszText, item->cchTextMax);
    // The length really copied, without the terminator: "abcdef" with cchTextMax 4 gives 3.
    return static_cast<LRESULT>(std::min(text.size(), static_cast<std::size_t>(std::max(item->cchTextMax - 1, 0))));
  }
  case LVM_DELETEITEM:
    if (index < 0 || index >= count)
      return FALSE;
    s->items.erase(s->items.begin() + index);
    return TRUE;
  case LVM_DELETEALLITEMS:
    s->items.clear();
    s->visible = -1;
    return TRUE;
  case LVM_GETITEMCOUNT: return count;
  case LVM_SETITEMSTATE: {
    if (!item)
      return FALSE;
    // Index -1 addresses all items; those whose state already fits send no notification.
    if (index == -1) {
      for (int i = 0; i < count; ++i)
        SetState(h, *s, i, item->state, item->stateMask);
      return TRUE;
    }
    if (index < 0 || index >= count)
      return FALSE;
    SetState(h, *s, index, item->state, item->stateMask);
    return TRUE;
  }
  case LVM_GETITEMSTATE:
    return (index >= 0 && index < count) ? static_cast<LRESULT>(s->items[static_cast<std::size_t>(index)].state & static_cast<UINT>(lParam)) : 0;
  case LVM_GETNEXTITEM: {
    // The search starts after index, so -1 begins at the top. With both flags an item must have
    // both; with neither, the next item of whatever state answers.
    const UINT want = LOWORD(lParam) & (LVNI_SELECTED | LVNI_FOCUSED);
    for (int i = index + 1; i < count; ++i)
      if (want == 0 || (s->items[static_cast<std::size_t>(i)].state & want) == want)
        return i;
    return -1;
  }
  case LVM_GETSELECTEDCOUNT:
    return std::count_if(s->items.begin(), s->items.end(), [](const ListItem& it) { return (it.state & LVIS_SELECTED) != 0; });
  case LVM_ENSUREVISIBLE:
    if (index < 0 || index >= count)
      return FALSE;
    s->visible = index;
    return TRUE;
  case LVM_SETEXTENDEDLISTVIEWSTYLE: {
    const DWORD old = s->exStyle;
    // A wParam of 0 replaces all bits. Otherwise the rest survives: 0x1 with value 0x20 under mask
    // 0x20 becomes 0x21.
    const DWORD mask = wParam ? static_cast<DWORD>(wParam) : ~0u;
    s->exStyle = (old & ~mask) | (static_cast<DWORD>(lParam) & mask);
    return old;
  }
  case LVM_GETEXTENDEDLISTVIEWSTYLE: return s->exStyle;
  case LVM_SETIMAGELIST: {
    const std::size_t i = wParam < 3 ? wParam : 0;
    HIMAGELIST old = s->images[i];
    s->images[i] = reinterpret_cast<HIMAGELIST>(lParam);
    return reinterpret_cast<LRESULT>(old);
  }
  case WM_LBUTTONDBLCLK:
  case WM_RBUTTONDOWN: {
    NMHDR hdr = Header(h, msg == WM_LBUTTONDBLCLK ? NM_DBLCLK : NM_RCLICK);
    SendNotify(ParentOf(h), &hdr);
    return 0;
  }
  default: return DefWindowProcA(h, msg, wParam, lParam);
  }
}

// The global object below registers both classes during static initialisation, before main runs.
// That works in whatever order the source files are initialised, because S() makes its table on
// first use.
struct TreeListRegistration
{
  TreeListRegistration()
  {
    RegisterBuiltinClass(WC_TREEVIEWA, TreeViewProc, CS_DBLCLKS, 0);
    RegisterBuiltinClass(WC_LISTVIEWA, ListViewProc, CS_DBLCLKS, 0);
  }
} g_treeListClasses;

}  // namespace
