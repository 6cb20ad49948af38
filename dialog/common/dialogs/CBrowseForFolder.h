// CBrowseForFolder: the shell's folder selection dialog with hooks for its start and for a
// changed selection; CProjectBrowser asks for the folder below which the projects are kept.
#pragma once

#include <afxwin.h>
#include <shlobj.h>

class CBrowseForFolder
{
public:
  // The title from the text, or from the library's string table when the id is at least 1.
  CBrowseForFolder(HWND hOwner = 0, LPCITEMIDLIST pidlRoot = NULL, LPCTSTR pszTitle = NULL);
  CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, UINT nTitleID);
  virtual ~CBrowseForFolder() = 0;
  CBrowseForFolder(const CBrowseForFolder&) = delete;
  CBrowseForFolder& operator=(const CBrowseForFolder&) = delete;

  // ---- Settings: changed only while no dialog is shown (the root item is not copied)
  void SetTitle(LPCTSTR pszTitle);
  BOOL LoadTitle(UINT nTitleID);  // false for an id below 1 or a missing string
  void SetFlags(UINT nFlags);
  void SetOwner(HWND hOwner);
  void SetRoot(LPCITEMIDLIST pidlRoot);
  CString GetTitle() const { return m_strTitle; }

  // Shows the dialog; true when the user chose a folder that has a file-system path.
  BOOL SelectFolder();
  // The display-name buffer: the chosen folder's path after a successful selection.
  CString GetFolderPath() const { return CString(m_szDisplayName); }

protected:
  // Hooks: the dialog has been created; its selection has changed.
  virtual void OnInit() {}
  virtual void OnSelChanged(LPCITEMIDLIST pidl) { (void)pidl; }

  // While the dialog is shown (from the hooks); without a dialog they do nothing.
  void SetStatusText(LPCTSTR pszText);
  void EnableOK(BOOL bEnable);
  void SetSelection(LPCTSTR pszPath);
  void SetSelection(LPCITEMIDLIST pidl);

private:
  static int CALLBACK BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData);

  CString m_strTitle;
  BROWSEINFOA m_bi;
  char m_szDisplayName[MAX_PATH];
  CString m_strChosenPath;
  HWND m_hDialog;  // while the dialog is shown
};

class CProjectBrowser : public CBrowseForFolder
{
public:
  // Limited to the root folder when one is given (else the whole tree), owned by the application's
  // main window; only file-system folders, with a status text.
  CProjectBrowser(LPCTSTR pszTitle, LPCTSTR pszRootFolder);
  ~CProjectBrowser() override;

private:
  CString m_strTitle;
  LPITEMIDLIST m_pidlRoot;  // made here, freed here
};

// The shell's item list of a path; null, after the message "Fehler beim Erzeugen der
// ItemIDList", when it cannot be made. Free it with CoTaskMemFree.
LPITEMIDLIST PathToItemList(LPCTSTR pszPath);

// Asks for the project folder with CProjectBrowser (no root folder); the settings object's
// project-folder chooser.
BOOL ChooseProjectFolder(LPCTSTR pszTitle, CString& strFolder);
