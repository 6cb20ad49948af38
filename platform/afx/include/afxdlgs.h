// afxdlgs.h: the framework's file dialog. There is no screen: a modal run shows a small frame
// (file name, file type, OK and Cancel) to the dialog answerer, which chooses a file through
// SelectFile/ChooseFile, or cancels.
#pragma once

#include "afxwin.h"

#include <commdlg.h>

#include <string>

class CFileDialog : public CDialog {
  DECLARE_DYNAMIC(CFileDialog)
 public:
  // The frame's template id (registered in code when the first file dialog is made).
  enum { IDD = 30720 };

  // lpszFilter: pairs "description|patterns|", ending with "||"; the patterns are separated by ';'.
  explicit CFileDialog(BOOL bOpenFileDialog, LPCTSTR lpszDefExt = nullptr, LPCTSTR lpszFileName = nullptr,
                       DWORD dwFlags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR lpszFilter = nullptr,
                       CWnd* pParentWnd = nullptr, DWORD dwSize = 0, BOOL bVistaStyle = TRUE);
  ~CFileDialog() override;

  // IDOK with a chosen path, IDCANCEL otherwise. Unless OFN_NOCHANGEDIR is set, a choice makes the
  // chosen file's folder the current folder.
  INT_PTR DoModal() override;

  // ---- The choice (after DoModal, or during the run for the hooks)
  CString GetPathName() const;
  CString GetFileName() const;   // the last part of the path
  CString GetFileExt() const;    // behind the last '.' of the file name, without it
  CString GetFileTitle() const;  // the file name without its extension
  CString GetFolderPath() const; // the path up to its last separator, without it

  // ---- What the dialog was made with
  BOOL IsOpenFileDialog() const { return m_bOpenFileDialog; }
  CString GetDefaultExtension() const { return m_strDefExt; }
  CString GetInitialFolder() const { return m_ofn.lpstrInitialDir ? CString(m_ofn.lpstrInitialDir) : CString(); }
  int GetFilterCount() const;
  // Description and patterns of filter i (0-based); FALSE outside the list.
  BOOL GetFilter(int i, CString& strDescription, CString& strPatterns) const;

  // ---- The answerer's hands (during a modal run)
  // Makes the file the current selection: a name without a folder is taken from the initial
  // folder (else the current one), a name without an extension gets the default one; then
  // OnFileNameChange runs. An empty name clears the selection.
  void SelectFile(LPCTSTR lpszPath);
  // SelectFile, then OK as the user presses it: the dialog's own checks (a file to open must
  // exist unless OFN_FILEMUSTEXIST is clear, a file to save over is asked about with
  // OFN_OVERWRITEPROMPT) and OnFileNameOK. TRUE when the dialog ended with IDOK.
  BOOL ChooseFile(LPCTSTR lpszPath);
  // The frame the dialog shows (this dialog's own window here).
  CWnd* GetFrame() { return this; }

  OPENFILENAME m_ofn{};

 protected:
  // Called whenever the selection changes.
  virtual void OnFileNameChange();
  // Called when OK is pressed on a file that passed the dialog's checks; TRUE keeps the dialog
  // open (the file is refused).
  virtual BOOL OnFileNameOK();

  BOOL OnInitDialog() override;
  void OnOK() override;

  BOOL m_bOpenFileDialog = TRUE;
  CString m_strDefExt;
  CString m_strFilter;  // as given, with '|'
  CString m_strPath;    // the selection
  std::string m_filterZ;  // the filter with zeros for m_ofn
  char m_szFile[MAX_PATH + 1] = {};
};
