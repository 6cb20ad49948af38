/*
 * Runs the open-file dialog with a rich-edit preview below the standard controls. OnInitDialog
 * enlarges the window and creates the preview, OnFileNameChange fills it from each newly chosen
 * file, and OnFileNameOK copies from it to the clipboard. The preview control is therefore also
 * the carrier of the imported text: whatever is selected in it at the end is copied. Each handler
 * opens the document itself and closes it again, so no document handle outlives a call.
 */
#include "CPelagonDlgImportDoc.h"

#include "CPelagonDlgInputVal.h"
#include "CPelagonSubData.h"
#include "editor_dialog_texts.h"
#include "formula_text.h"

#include <trelm.h>

#include <cstdlib>
#include <vector>

CPelagonDlgImportDoc::CPelagonDlgImportDoc(CWnd* pOwnerDlg, LPCTSTR lpszFilter)
  : CFileDialog(TRUE, "vkx", nullptr, OFN_HIDEREADONLY | OFN_FILEMUSTEXIST, lpszFilter, pOwnerDlg),
    m_pOwnerDlg(pOwnerDlg), m_crFormula(kFormulaColour)
{
}

CPelagonDlgImportDoc::~CPelagonDlgImportDoc() = default;

namespace
{
double VersionOf(int hRoot)
{
  // The attribute can be stored as text or as a number. Both forms end up as a double, so
  // FindEditorElement can compare it with 2.099.
  if (TRELM_GetAttrType(hRoot, "version") == TRELM_TYPE_STRING)
    return std::atof(TRELM_GetString(hRoot, "version"));
  return TRELM_GetDouble(hRoot, "version");
}

// The page of an editor element as one buffer, empty when it has none.
bool ReadPage(int hElement, RtfBufferList& list)
{
  const int n = TRELM_GetBinDataLength(hElement, "rtfData");
  // On failure the list is left as it was; it is emptied only once there is a page to put in.
  if (n <= 0)
    return false;
  std::vector<char> bytes(static_cast<std::size_t>(n));
  TRELM_GetBinDataEx(hElement, "rtfData", bytes.data(), n);
  // The stored bytes may lack the final zero. It is added here and counted in the size passed to
  // AddCopy.
  if (bytes.back() != '\0')
    bytes.push_back('\0');
  list.RemoveAll();
  list.AddCopy(bytes.data(), static_cast<int>(bytes.size()));
  return true;
}

bool IsPositionFile(const CString& strExt) { return strExt.CompareNoCase("vkx") == 0; }
}  // namespace

int CPelagonDlgImportDoc::FindEditorElement(int hDocument)
{
  const int root = hDocument ? TRELM_GetRootElement(hDocument) : 0;
  if (!root)
    return 0;
  const int input = TRELM_FindFirstChild(root, "input");
  if (!input)
    return 0;
  // the editor's own older documents keep the page in "input" itself
  if (CString(TRELM_GetString(root, "progname")) == "Pelagon" && VersionOf(root) < 2.099)
    return input;
  return TRELM_FindFirstChild(input, "Pelagon");
}

BOOL CPelagonDlgImportDoc::OnInitDialog()
{
  CFileDialog::OnInitDialog();
  CWnd* frame = GetFrame();
  CRect window, client;
  frame->GetWindowRect(&window);
  // The client area is measured before the window grows, so client.bottom is the old lower edge.
  // With a client height of 400 the preview spans 350 to 860, inside the 500 pixels added below.
  frame->GetClientRect(&client);
  frame->SetWindowPos(nullptr, 0, 0, window.Width() + 100, window.Height() + 500, SWP_NOMOVE | SWP_NOZORDER);
  const CRect place(8, client.bottom - 50, 8 + window.Width() + 77, client.bottom - 50 + 510);
  m_Preview.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL |
                       ES_WANTRETURN,
                   place, frame, IDC_PREVIEW);
  m_Preview.ResetToTemplate();
  m_Preview.SetReadOnly(TRUE);
  frame->SetDlgItemText(IDOK, TranslateEditorText("DlgImportDoc", m_bSelectMode ? "Auswählen" : "Importieren"));
  return TRUE;
}

void CPelagonDlgImportDoc::OnFileNameChange()
{
  if (!m_Preview.GetSafeHwnd())
    return;
  // Clearing comes first, so a file of another type or one that can't be opened doesn't leave the
  // previous file's page on show.
  m_Preview.ResetToTemplate();
  if (!IsPositionFile(GetFileExt()))
    return;
  const int doc = TRELM_OpenDoc(GetPathName());
  if (!doc)
    return;
  RtfBufferList page;
  if (const int element = FindEditorElement(doc); element && ReadPage(element, page))
  {
    m_Preview.StreamIn(page, FALSE);
    CRect rc;
    m_Preview.GetRect(&rc);
    // Scales the page to the control's width in whole percent: a width of 520 gives 520 * 100 /
    // 650 = 80.
    m_Preview.SetZoomPercent(rc.Width() * 100 / 650);
    m_Preview.EnableWindow(TRUE);
  }
  TRELM_CloseDoc(doc);
}

BOOL CPelagonDlgImportDoc::OnFileNameOK()
{
  // Reset on each OK, so HasCopiedText never reports the result of an earlier one.
  m_bCopied = FALSE;
  if (m_bSelectMode || !m_Preview.GetSafeHwnd())
  {
    m_strPath = GetPathName();
    return FALSE;
  }
  const int doc = TRELM_OpenDoc(GetPathName());
  const int element = doc ? FindEditorElement(doc) : 0;
  // an element without a page has nothing to import
  if (element && TRELM_GetBinDataLength(element, "rtfData") > 0)
  {
    long start = 0, end = 0;
    m_Preview.GetSelection(start, end);
    if (start == end)
    {
      // the whole page, with the input values of a template asked first
      CPelagonSubData data;
      data.Read(element);
      // The 1 skips the template check, so the dialog appears whenever the data has input values.
      // The result is ignored: after Cancel the page is still imported, with its definitions
      // unchanged. A partial selection doesn't come through here and is copied as previewed.
      RunInputValues(1, &data, m_crFormula, m_pOwnerDlg);
      m_Preview.StreamIn(data.m_Pages, FALSE);
      m_Preview.GetSelection(start, end);
      if (start == end)
        m_Preview.SetSel(0, -1);
    }
    m_Preview.GetSelection(start, end);
    if (start != end)
    {
      m_Preview.Copy();
      m_bCopied = TRUE;
    }
  }
  if (doc)
    TRELM_CloseDoc(doc);
  m_strPath = GetPathName();
  // FALSE lets the file dialog close, even when nothing was copied.
  return FALSE;
}
