// CMenuCreator: builds nested pop-up menus from entry paths ("Lasten\Schnee") for the grids' context
// menus and the other menus of the library, and shows them.
#pragma once

#include <afxtempl.h>
#include <afxwin.h>

class CMenuCreator {
 public:
  class CEntry {
   public:
    CEntry(LPCTSTR lpszText, UINT nFlags, UINT nId, CEntry* pParent) : m_strText(lpszText), m_nFlags(nFlags), m_nId(nId), m_pParent(pParent) {}
    ~CEntry();
    CEntry(const CEntry&) = delete;
    CEntry& operator=(const CEntry&) = delete;

    CString m_strText;
    UINT m_nFlags; // MF_SEPARATOR, MF_CHECKED
    UINT m_nId;
    CArray<CEntry*, CEntry*> m_arChildren; // owned
    CEntry* m_pParent;
  };

  CMenuCreator() = default;
  ~CMenuCreator();
  CMenuCreator(const CMenuCreator&) = delete;
  CMenuCreator& operator=(const CMenuCreator&) = delete;

  // Adds the entry at the end of its path (segments separated by '\'), making the entries on
  // the way; an entry whose text exists at its level keeps its first id and flags.
  void AddEntry(LPCTSTR lpszPath, UINT nId, bool bSeparator, bool bChecked);
  // Shows the menu at a screen point for the owner and returns the command chosen, 0 when dismissed.
  UINT TrackMenu(int x, int y, CWnd* pOwner);
  // The menu as pop-up menus (the caller destroys it).
  HMENU BuildMenu() const;
  const CArray<CEntry*, CEntry*>& GetRootEntries() const { return m_arRoot; }

 private:
  CArray<CEntry*, CEntry*> m_arRoot; // owned
};

// Shows the soil bedding list as a pop-up menu at the mouse cursor for the window and returns the
// value of the soil chosen (MN/m²), 0 when the menu is closed without a choice.
double SoilBeddingMenu(CWnd* pParent);
