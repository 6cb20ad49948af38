/*
 * Turns backslash-separated paths into a tree of entries, and that tree into nested Win32 pop-up
 * menus. AddEntry grows the tree, Build walks it recursively, and TrackMenu builds a fresh menu,
 * shows it, destroys it and returns the chosen id. SoilBeddingMenu numbers its entries from 1,
 * because 0 is the result of a dismissed menu.
 */
#include "CMenuCreator.h"

#include "StandardTables.h"

CMenuCreator::CEntry::~CEntry() {
  for (INT_PTR i = 0; i < m_arChildren.GetSize(); ++i) delete m_arChildren[i];
}

CMenuCreator::~CMenuCreator() {
  for (INT_PTR i = 0; i < m_arRoot.GetSize(); ++i) delete m_arRoot[i];
}

void CMenuCreator::AddEntry(LPCTSTR lpszPath, UINT nId, bool bSeparator, bool bChecked) {
  const CString path = lpszPath ? lpszPath : "";
  if (path.IsEmpty()) return;
  CArray<CEntry*, CEntry*>* level = &m_arRoot;
  CEntry* parent = nullptr;
  int start = 0;
  // Goes one level down per segment: "Lasten\Schnee" finds or makes "Lasten" at the root, then
  // "Schnee" among its children.
  for (;;) {
    const int cut = path.Find('\\', start);
    const CString segment = cut < 0 ? path.Mid(start) : path.Mid(start, cut - start);
    const bool last = cut < 0;
    CEntry* entry = nullptr;
    for (INT_PTR i = 0; i < level->GetSize(); ++i)
      if ((*level)[i]->m_strText == segment) {
        entry = (*level)[i];
        break;
      }
    if (!entry) {
      // Entries made on the way keep id 0 and no flags; only the last segment carries the caller's
      // values.
      UINT flags = 0, id = 0;
      if (last) {
        id = nId;
        flags = (bSeparator ? MF_SEPARATOR : 0) | (bChecked ? MF_CHECKED : 0);
      }
      entry = new CEntry(segment, flags, id, parent);
      level->Add(entry);
    }
    if (last) return;
    parent = entry;
    level = &entry->m_arChildren;
    start = cut + 1;
  }
}

namespace {
HMENU Build(const CArray<CMenuCreator::CEntry*, CMenuCreator::CEntry*>& entries) {
  const HMENU menu = ::CreatePopupMenu();
  for (INT_PTR i = 0; i < entries.GetSize(); ++i) {
    const CMenuCreator::CEntry* e = entries[i];
    // An entry with children becomes a submenu, and its own id and flags are ignored. The submenu
    // then belongs to its parent, so destroying the top menu frees the whole tree.
    if (e->m_arChildren.GetSize() > 0)
      ::AppendMenuA(menu, MF_POPUP, Build(e->m_arChildren), e->m_strText);
    else
      ::AppendMenuA(menu, e->m_nFlags, e->m_nId, e->m_strText);
  }
  return menu;
}
}  // namespace

HMENU CMenuCreator::BuildMenu() const { return Build(m_arRoot); }

UINT CMenuCreator::TrackMenu(int x, int y, CWnd* pOwner) {
  const HMENU menu = BuildMenu();
  // Return the command (0x100) without notifications (0x80).
  const BOOL chosen = ::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY, x, y, 0, CWnd::HwndOf(pOwner), nullptr);
  ::DestroyMenu(menu);
  return static_cast<UINT>(chosen);
}

double SoilBeddingMenu(CWnd* pParent)
{
  CMenuCreator menu;
  for (int id = 1; id <= kSoilBeddingCount; ++id)
    menu.AddEntry(SoilBeddingEntryText(id), static_cast<UINT>(id), false, false);
  POINT cursor{0, 0};
  ::GetCursorPos(&cursor);
  return SoilBeddingValue(static_cast<int>(menu.TrackMenu(cursor.x, cursor.y, pParent)));
}
