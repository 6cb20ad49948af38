#include "CPelagonDlgImportDoc.h"

#include "CPelagonDlgInputVal.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"
#include "formula_text.h"

#include <trelm.h>

CPelagonDlgImportDoc::CPelagonDlgImportDoc(CWnd* pOwnerDlg, LPCTSTR lpszFilter)
  : CFileDialog(TRUE, "vkx", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, lpszFilter, pOwnerDlg),
    m_pOwnerDlg(pOwnerDlg), m_crFormula(kFormulaColour)
{
}

CPelagonDlgImportDoc::~CPelagonDlgImportDoc() = default;

int CPelagonDlgImportDoc::FindEditorElement(int hDocument)
{
  (void)hDocument;
  return 0;
}

BOOL CPelagonDlgImportDoc::OnInitDialog()
{
  CFileDialog::OnInitDialog();
  return TRUE;
}

void CPelagonDlgImportDoc::OnFileNameChange() {}

BOOL CPelagonDlgImportDoc::OnFileNameOK() { return FALSE; }
