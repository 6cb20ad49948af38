/*
 * Wraps the shell's modal folder dialog: the setters fill a BROWSEINFO, SelectFolder shows the
 * dialog, and the static callback leads its messages back to the virtual hooks of the object. The
 * window handle doubles as the state flag, since setters work only without it and the messages to
 * the dialog only with it. CProjectBrowser adds a root folder that it owns, and
 * ChooseProjectFolder is registered with the settings class during static initialization.
 */
#include "CBrowseForFolder.h"

#include "CRegSettings.h"

#include "StringTable.h"

#include <cstring>

CBrowseForFolder::CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, LPCTSTR pszTitle)
    : m_strTitle(pszTitle ? pszTitle : ""), m_bi{}, m_szDisplayName{}, m_hDialog(0)
{
  m_bi.hwndOwner = hOwner;
  m_bi.pidlRoot = pidlRoot;
  // The structure points into this object (name buffer, title and the object itself), so a copied
  // object would still refer to the first one.
  m_bi.pszDisplayName = m_szDisplayName;
  m_bi.lpszTitle = m_strTitle;
  m_bi.lpfn = BrowseCallback;
  m_bi.lParam = reinterpret_cast<LPARAM>(this);
}

// The cast selects the text constructor; a bare NULL could also match the overload with the string
// id.
CBrowseForFolder::CBrowseForFolder(HWND hOwner, LPCITEMIDLIST pidlRoot, UINT nTitleID)
    : CBrowseForFolder(hOwner, pidlRoot, static_cast<LPCTSTR>(NULL))
{
  if (nTitleID >= 1)
    LoadTitle(nTitleID);
}

CBrowseForFolder::~CBrowseForFolder() = default;

void CBrowseForFolder::SetTitle(LPCTSTR pszTitle)
{
  if (m_hDialog)
    return;
  m_strTitle = pszTitle ? pszTitle : "";
  // Assigning the string may move its buffer, so the pointer held by the structure is renewed each
  // time.
  m_bi.lpszTitle = m_strTitle;
}

BOOL CBrowseForFolder::LoadTitle(UINT nTitleID)
{
  if (m_hDialog || nTitleID < 1)
    return FALSE;
  CString strTitle;
  if (!LoadResourceString(nTitleID, strTitle))
    return FALSE;
  SetTitle(strTitle);
  return TRUE;
}

void CBrowseForFolder::SetFlags(UINT nFlags)
{
  if (!m_hDialog)
    m_bi.ulFlags = nFlags;
}

void CBrowseForFolder::SetOwner(HWND hOwner)
{
  if (!m_hDialog)
    m_bi.hwndOwner = hOwner;
}

void CBrowseForFolder::SetRoot(LPCITEMIDLIST pidlRoot)
{
  if (!m_hDialog)
    m_bi.pidlRoot = pidlRoot;
}

int CALLBACK CBrowseForFolder::BrowseCallback(HWND hWnd, UINT uMsg, LPARAM lParam, LPARAM lpData)
{
  CBrowseForFolder* pThis = reinterpret_cast<CBrowseForFolder*>(lpData);
  if (!pThis)
    return 0;
  // Stored before the hooks run, because SetStatusText, EnableOK and SetSelection do nothing
  // without the handle.
  pThis->m_hDialog = hWnd;
  if (uMsg == BFFM_INITIALIZED)
    pThis->OnInit();
  else if (uMsg == BFFM_SELCHANGED)
    pThis->OnSelChanged(reinterpret_cast<LPCITEMIDLIST>(lParam));
  return 0;
}

BOOL CBrowseForFolder::SelectFolder()
{
  LPITEMIDLIST pidl = SHBrowseForFolderA(&m_bi);
  BOOL bResult = FALSE;
  if (pidl)
  {
    m_strChosenPath.Empty();
    // Fails for virtual folders, which have no file-system path; the result then stays FALSE
    // although the user confirmed.
    if (SHGetPathFromIDListA(pidl, m_szDisplayName))
    {
      m_strChosenPath = m_szDisplayName;
      bResult = TRUE;
    }
    CoTaskMemFree(pidl);
  }
  // The dialog is closed by now. Clearing the handle lets the setters work again.
  m_hDialog = 0;
  return bResult;
}

void CBrowseForFolder::SetStatusText(LPCTSTR pszText)
{
  if (m_hDialog)
    ::SendMessageA(m_hDialog, BFFM_SETSTATUSTEXTA, 0, reinterpret_cast<LPARAM>(pszText ? pszText : ""));
}

void CBrowseForFolder::EnableOK(BOOL bEnable)
{
  if (m_hDialog)
    ::SendMessageA(m_hDialog, BFFM_ENABLEOK, 0, bEnable);
}

void CBrowseForFolder::SetSelection(LPCTSTR pszPath)
{
  // TRUE tells the dialog that the selection is a path; the overload below passes FALSE for an
  // item list.
  if (m_hDialog)
    ::SendMessageA(m_hDialog, BFFM_SETSELECTIONA, TRUE, reinterpret_cast<LPARAM>(pszPath ? pszPath : ""));
}

void CBrowseForFolder::SetSelection(LPCITEMIDLIST pidl)
{
  if (m_hDialog)
    ::SendMessageA(m_hDialog, BFFM_SETSELECTIONA, FALSE, reinterpret_cast<LPARAM>(pidl));
}

LPITEMIDLIST PathToItemList(LPCTSTR pszPath)
{
  LPITEMIDLIST pidl = NULL;
  // Leaves room for the terminator: with MAX_PATH = 260 a path of 259 characters is still
  // converted, while one of 260 gets the message below.
  if (pszPath && std::strlen(pszPath) < MAX_PATH)
    pidl = ILCreateFromPathA(pszPath);
  if (!pidl)
    AfxMessageBox("Fehler beim Erzeugen der ItemIDList");
  return pidl;
}

CProjectBrowser::CProjectBrowser(LPCTSTR pszTitle, LPCTSTR pszRootFolder)
    : CBrowseForFolder(0, NULL, 0u), m_strTitle(pszTitle ? pszTitle : ""), m_pidlRoot(NULL)
{
  CString strRoot = pszRootFolder ? pszRootFolder : "";
  if (!strRoot.IsEmpty() && strRoot.Right(1) != "\\" && strRoot.Right(1) != "/")
    strRoot += "/";
  SetTitle(m_strTitle);
  SetFlags(BIF_RETURNONLYFSDIRS | BIF_STATUSTEXT | BIF_RETURNFSANCESTORS);
  CWnd* pMain = AfxGetApp() ? AfxGetApp()->GetMainWnd() : NULL;
  SetOwner(pMain ? pMain->GetSafeHwnd() : 0);
  // If the conversion fails, the root stays NULL and the dialog offers the whole tree.
  if (!strRoot.IsEmpty())
    m_pidlRoot = PathToItemList(strRoot);
  SetRoot(m_pidlRoot);
}

CProjectBrowser::~CProjectBrowser()
{
  if (m_pidlRoot)
    CoTaskMemFree(m_pidlRoot);
}

// On cancel strFolder keeps its former value.
BOOL ChooseProjectFolder(LPCTSTR pszTitle, CString& strFolder)
{
  CProjectBrowser browser(pszTitle, NULL);
  if (!browser.SelectFolder())
    return FALSE;
  strFolder = browser.GetFolderPath();
  return TRUE;
}

namespace
{
// The settings object asks for the project folder through this browser.
const bool g_projectChooserInstalled = (CRegSettings::SetProjectFolderChooser(ChooseProjectFolder), true);
}
