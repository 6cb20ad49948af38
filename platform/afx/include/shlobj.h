// The shell's folder selection dialog and item lists, without a screen: a test's (or caller's)
// stand-in for the user chooses the folder. An item list stands for one folder or file of the
// file system, or for a virtual folder that has no file-system path.
#pragma once

#include <windows.h>

#include <cstddef>

typedef struct _ITEMIDLIST ITEMIDLIST;
typedef ITEMIDLIST* LPITEMIDLIST;
typedef const ITEMIDLIST* LPCITEMIDLIST;
typedef ITEMIDLIST* PIDLIST_ABSOLUTE;
typedef const ITEMIDLIST* PCIDLIST_ABSOLUTE;

typedef int(CALLBACK* BFFCALLBACK)(HWND hwnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

typedef struct _browseinfoA
{
  HWND hwndOwner;
  LPCITEMIDLIST pidlRoot;   // the folder the dialog is limited to, null for the whole tree
  LPSTR pszDisplayName;     // MAX_PATH bytes: the chosen item's name
  LPCSTR lpszTitle;
  UINT ulFlags;
  BFFCALLBACK lpfn;
  LPARAM lParam;
  int iImage;
} BROWSEINFOA, *PBROWSEINFOA, *LPBROWSEINFOA, BROWSEINFO, *LPBROWSEINFO;

#define BIF_RETURNONLYFSDIRS 0x0001
#define BIF_DONTGOBELOWDOMAIN 0x0002
#define BIF_STATUSTEXT 0x0004
#define BIF_RETURNFSANCESTORS 0x0008
#define BIF_EDITBOX 0x0010
#define BIF_VALIDATE 0x0020
#define BIF_NEWDIALOGSTYLE 0x0040

// Messages to the callback, and from it to the dialog window.
#define BFFM_INITIALIZED 1
#define BFFM_SELCHANGED 2
#define BFFM_SETSTATUSTEXTA (WM_USER + 100)
#define BFFM_ENABLEOK (WM_USER + 101)
#define BFFM_SETSELECTIONA (WM_USER + 102)
#define BFFM_SETSTATUSTEXT BFFM_SETSTATUSTEXTA
#define BFFM_SETSELECTION BFFM_SETSELECTIONA

#ifdef __cplusplus
extern "C" {
#endif

// Shows the dialog (the callback hears BFFM_INITIALIZED, then BFFM_SELCHANGED for the item the
// user picks) and returns the item chosen, null when the user cancels. Free it with CoTaskMemFree.
LPITEMIDLIST WINAPI SHBrowseForFolderA(LPBROWSEINFOA lpbi);
// The file-system path of an item ('/' separators) into a buffer of MAX_PATH bytes; FALSE for a
// virtual folder or a path too long for the buffer.
BOOL WINAPI SHGetPathFromIDListA(LPCITEMIDLIST pidl, LPSTR pszPath);
// The item of an existing folder or file ('\' or '/' separators), null when the path names none.
LPITEMIDLIST WINAPI ILCreateFromPathA(LPCSTR pszPath);
void WINAPI ILFree(LPITEMIDLIST pidl);
void* CoTaskMemAlloc(std::size_t cb);
void WINAPI CoTaskMemFree(void* pv);

#ifdef __cplusplus
}

#include <functional>
#include <string>

// What the stand-in for the user does in front of the dialog: choose a folder by its path, or a
// virtual folder (one without a file-system path) by its name, or cancel. A folder that does not
// exist or lies outside the dialog's root cannot be chosen; the dialog then ends as cancelled.
struct FolderBrowserAnswer
{
  bool chosen = false;
  std::string path;          // the folder chosen ('\' or '/'), or the virtual folder's name
  bool virtualFolder = false;
};

// What the dialog shows while it is open, for a stand-in that looks before it chooses.
struct FolderBrowserView
{
  std::string title;
  std::string root;          // the root folder's path, empty for the whole tree
  std::string selection;     // the folder selected so far ('/' separators)
  std::string statusText;
  bool okEnabled = true;
  UINT flags = 0;
  HWND owner = 0;
};

// The stand-in is called once the callback has heard BFFM_INITIALIZED. Without one the dialog ends
// as cancelled and says so in the message log. An empty function removes it; returns the old one.
using FolderBrowserAnswerer = std::function<FolderBrowserAnswer(HWND dialog, const FolderBrowserView& view)>;
FolderBrowserAnswerer SetFolderBrowserAnswerer(FolderBrowserAnswerer answerer);
// The view of an open dialog window (empty for any other window).
FolderBrowserView GetFolderBrowserView(HWND dialog);
// An item for a virtual folder of that name, as the stand-in's choice makes one.
LPITEMIDLIST CreateVirtualItem(const char* name);
#endif
