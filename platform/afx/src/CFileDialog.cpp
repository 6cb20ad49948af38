/*
 * Runs a file-choosing dialog on its own template and keeps the chosen path in m_strPath, from
 * which name, title, extension and folder are cut on request. SelectFile sets that path; OnOK
 * checks it and ends the dialog only if it passes. ChooseFile does both in one call, for code that
 * answers the dialog in place of a user. After the run, DoModal copies the path into the buffer
 * behind m_ofn.lpstrFile, so the structure and GetPathName agree. The flags in m_ofn steer the
 * checks, so changes to them must come before the choice.
 */
#include "afxdlgs.h"

#include "afx_path.h"

#include <cstring>

IMPLEMENT_DYNAMIC(CFileDialog, CDialog)

namespace {

// The initializer of a function-local static runs once, so each constructor can call this and the
// template is still registered a single time.
void RegisterFileDialogTemplate() {
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CFileDialog::IDD;
    t.caption = "";
    t.cx = 300;
    t.cy = 60;
    t.items = {
        {"STATIC", "Dateiname:", stc3, SS_LEFT, 7, 9, 50, 8},
        {"EDIT", "", edt1, WS_TABSTOP | ES_AUTOHSCROLL, 60, 7, 180, 12},
        {"COMBOBOX", "", cmb1, WS_TABSTOP | CBS_DROPDOWNLIST, 60, 24, 180, 60},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 246, 7, 47, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 246, 24, 47, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

bool IsSeparator(char c) { return c == '/' || c == '\\'; }

// A folder does not count as a file here: it fails the must-exist check and raises no overwrite
// question.
bool FileExists(const CString& path) {
  const DWORD a = ::GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

}  // namespace

CFileDialog::CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt, LPCTSTR lpszFileName, DWORD dwFlags,
                         LPCTSTR lpszFilter, CWnd* pParentWnd, DWORD dwSize, BOOL bVistaStyle)
    : CDialog(IDD, pParentWnd), m_bOpenFileDialog(bOpenFileDialog) {
  (void)dwSize;
  (void)bVistaStyle;
  RegisterFileDialogTemplate();
  m_strDefExt = lpszDefExt ? lpszDefExt : "";
  m_strFilter = lpszFilter ? lpszFilter : "";
  m_filterZ = std::string(static_cast<LPCTSTR>(m_strFilter));
  // Each '|' becomes a zero byte, the form OPENFILENAME expects: "A|*.a||" turns into "A", "*.a"
  // and an empty text that ends the list. The result is a member because m_ofn.lpstrFilter points
  // into it.
  for (char& c : m_filterZ)
    if (c == '|') c = '\0';
  if (lpszFileName) {
    std::strncpy(m_szFile, lpszFileName, MAX_PATH);
    m_strPath = m_szFile;
  }
  m_ofn.lStructSize = sizeof(m_ofn);
  m_ofn.lpstrFilter = m_filterZ.empty() ? nullptr : m_filterZ.c_str();
  m_ofn.nFilterIndex = 1;
  m_ofn.lpstrFile = m_szFile;
  m_ofn.nMaxFile = MAX_PATH;
  m_ofn.lpstrDefExt = m_strDefExt.IsEmpty() ? nullptr : static_cast<LPCTSTR>(m_strDefExt);
  m_ofn.Flags = dwFlags | OFN_EXPLORER | OFN_ENABLESIZING;
  // Opening demands an existing file unless the caller passes OFN_NOVALIDATE; OnOK later reads the
  // flag from m_ofn, not from dwFlags.
  if (bOpenFileDialog && !(dwFlags & OFN_NOVALIDATE)) m_ofn.Flags |= OFN_FILEMUSTEXIST | OFN_PATHMUSTEXIST;
}

CFileDialog::~CFileDialog() = default;

INT_PTR CFileDialog::DoModal() {
  m_ofn.hwndOwner = HwndOf(m_pParentWnd);
  const INT_PTR result = CDialog::DoModal();
  if (result == -1) return -1;
  // An OK without a path counts as Cancel, so IDOK guarantees a non-empty GetPathName. The -1 of a
  // failed run is passed on before this test.
  if (result != IDOK || m_strPath.IsEmpty()) return IDCANCEL;
  std::strncpy(m_szFile, m_strPath, MAX_PATH);
  m_szFile[MAX_PATH] = '\0';
  if (!(m_ofn.Flags & OFN_NOCHANGEDIR)) {
    const CString folder = GetFolderPath();
    if (!folder.IsEmpty()) ::SetCurrentDirectoryA(folder);
  }
  return IDOK;
}

BOOL CFileDialog::OnInitDialog() {
  CDialog::OnInitDialog();
  SetWindowText(m_bOpenFileDialog ? "Öffnen" : "Speichern unter");
  SetDlgItemText(IDOK, m_bOpenFileDialog ? "Öffnen" : "Speichern");
  SetDlgItemText(edt1, GetFileName());
  if (CWnd* combo = GetDlgItem(cmb1)) {
    CString description, patterns;
    for (int i = 0; GetFilter(i, description, patterns); ++i)
      combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(description)));
    // nFilterIndex counts from 1 and the combo box from 0; an index of 0 also selects the first
    // entry.
    combo->SendMessage(CB_SETCURSEL, m_ofn.nFilterIndex ? m_ofn.nFilterIndex - 1 : 0);
  }
  return TRUE;
}

CString CFileDialog::GetPathName() const { return m_strPath; }

CString CFileDialog::GetFileName() const {
  const int n = m_strPath.GetLength();
  int i = n;
  while (i > 0 && !IsSeparator(m_strPath[i - 1])) --i;
  return m_strPath.Mid(i);
}

CString CFileDialog::GetFileExt() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? CString() : name.Mid(dot + 1);
}

CString CFileDialog::GetFileTitle() const {
  const CString name = GetFileName();
  const int dot = name.ReverseFind('.');
  return dot < 0 ? name : name.Left(dot);
}

CString CFileDialog::GetFolderPath() const {
  int i = m_strPath.GetLength();
  while (i > 0 && !IsSeparator(m_strPath[i - 1])) --i;
  return i > 0 ? m_strPath.Left(i - 1) : CString();
}

int CFileDialog::GetFilterCount() const {
  int n = 0;
  CString d, p;
  while (GetFilter(n, d, p)) ++n;
  return n;
}

// Each round of the loop skips one description and pattern pair. For "A|*.a||" the first bars are
// at 1 and 5, giving "A" and "*.a"; the next search starts at 6 and finds a bar right there, so
// the description is empty and the list ends. A pair whose closing bar is absent is not reported.
BOOL CFileDialog::GetFilter(int i, CString& strDescription, CString& strPatterns) const {
  if (i < 0) return FALSE;
  // the texts between '|', in pairs; an empty description ends the list
  int pos = 0;
  for (int k = 0;; ++k) {
    const int bar1 = m_strFilter.Find('|', pos);
    if (bar1 <= pos) return FALSE;
    const int bar2 = m_strFilter.Find('|', bar1 + 1);
    if (bar2 < 0) return FALSE;
    if (k == i) {
      strDescription = m_strFilter.Mid(pos, bar1 - pos);
      strPatterns = m_strFilter.Mid(bar1 + 1, bar2 - bar1 - 1);
      return TRUE;
    }
    pos = bar2 + 1;
  }
}

void CFileDialog::SelectFile(LPCTSTR lpszPath) {
  CString path = lpszPath ? lpszPath : "";
  if (!path.IsEmpty()) {
    // A leading separator or a colon at index 1, as in "C:\alt", marks a path that needs no
    // folder. Other names are put behind the initial folder, or behind the current one if none is
    // set.
    if (!IsSeparator(path[0]) && path.Find(':') != 1) {
      CString folder = GetInitialFolder();
      if (folder.IsEmpty()) {
        char buf[MAX_PATH + 1] = {};
        if (::GetCurrentDirectoryA(MAX_PATH, buf)) folder = buf;
      }
      if (!folder.IsEmpty()) {
        if (!IsSeparator(folder[folder.GetLength() - 1])) folder += "/";
        path = folder + path;
      }
    }
    m_strPath = path;
    // GetFileExt looks at the last path part only, so a dot in a folder name does not stop the
    // default extension: "/v1.2/plan" with "ttp" becomes "/v1.2/plan.ttp".
    if (GetFileExt().IsEmpty() && !m_strDefExt.IsEmpty() && !GetFileName().IsEmpty()) m_strPath += "." + m_strDefExt;
  } else {
    m_strPath.Empty();
  }
  if (m_hWnd) SetDlgItemText(edt1, GetFileName());
  OnFileNameChange();
}

// OnOK returns nothing, so success is read from the dialog's ended state. FALSE means the name was
// refused and the dialog is still open for another try, or that there is no window; the path stays
// selected either way.
BOOL CFileDialog::ChooseFile(LPCTSTR lpszPath) {
  SelectFile(lpszPath);
  if (!m_hWnd) return FALSE;
  OnOK();
  INT_PTR result = 0;
  return IsDialogEnded(m_hWnd, &result) && result == IDOK;
}

void CFileDialog::OnOK() {
  if (m_strPath.IsEmpty() || GetFileName().IsEmpty()) return;
  if (m_bOpenFileDialog && (m_ofn.Flags & OFN_FILEMUSTEXIST) && !FileExists(m_strPath)) {
    MessageBox(m_strPath + "\nDatei nicht gefunden.\nÜberprüfen Sie den Dateinamen, und versuchen Sie es erneut.",
               nullptr, MB_OK | MB_ICONWARNING);
    return;
  }
  if (!m_bOpenFileDialog && (m_ofn.Flags & OFN_OVERWRITEPROMPT) && FileExists(m_strPath) &&
      MessageBox(m_strPath + " ist bereits vorhanden.\nMöchten Sie sie ersetzen?", nullptr,
                 MB_YESNO | MB_ICONWARNING) != IDYES)
    return;
  // The hook comes last, so an override sees only names that passed the checks above; a nonzero
  // result keeps the dialog open.
  if (OnFileNameOK()) return;
  EndDialog(IDOK);
}

void CFileDialog::OnFileNameChange() {}

BOOL CFileDialog::OnFileNameOK() { return FALSE; }
