// CPelagonDlgImportDoc: the open-file dialog of the editor's document import, with a read-only
// preview of the chosen position document's editor page; on OK the page (or the part selected in
// the preview) goes to the clipboard.
#pragma once

#include <afxdlgs.h>

#include "COleRichEditCtrl.h"

class CPelagonDlgImportDoc : public CFileDialog
{
public:
  enum
  {
    IDC_PREVIEW = 4677,
  };
  CPelagonDlgImportDoc(CWnd* pOwnerDlg, LPCTSTR lpszFilter = nullptr);
  ~CPelagonDlgImportDoc() override;

  // The editor element of an open position document: "Pelagon" below "input", or for an older
  // editor document (root "progname" "Pelagon", "version" below 2.099) "input" itself; 0 when
  // there is none.
  static int FindEditorElement(int hDocument);

  // TRUE when the last OK put a text on the clipboard (the editor pastes only then).
  BOOL HasCopiedText() const { return m_bCopied; }

  CString m_strPath;
  COleRichEditCtrl m_Preview;
  int m_bSelectMode = 0;
  CWnd* m_pOwnerDlg;
  unsigned long m_crFormula;  // the editor's formula colour, for the input values of the page

protected:
  BOOL OnInitDialog() override;
  void OnFileNameChange() override;
  BOOL OnFileNameOK() override;

  BOOL m_bCopied = FALSE;
};
