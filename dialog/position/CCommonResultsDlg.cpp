/*
 * Shows the tables of a linked result list as a tree and the selected table's rows in a list.
 * FillTree turns each table's backslash path into a tree item that carries the table's id;
 * selecting an item runs FillList, which finds the table by that id and copies its rows, name,
 * message and tip to the page. FillList also stores the id in the data model's m_nSelResult and,
 * if refreshing is switched on, redraws the preview and both sketches when the id has changed.
 * Tree and list are plain members, so they can be filled without a window; updates of the controls
 * wait for m_hWnd.
 */
#include "CCommonResultsDlg.h"

#include "CBaseData.h"
#include "CProgDB.h"
#include "host_tip.h"

#include <sarnik.h>
#include <winsys_layer.h>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "CommonResultsDlg", pszText); }

// The static initialiser registers the template once, however many pages are built. The
// constructor calls this so that the template is known before the dialog is created from IDD.
void RegisterTemplate()
{
  static const bool registered = [] {
    DialogTemplate t;
    t.id = CCommonResultsDlg::IDD;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    using D = CCommonResultsDlg;
    t.items = {
        // Tree and list are held by the page itself; the windows mark their places.
        {"STATIC", "", D::IDC_TREE, WS_BORDER, 5, 5, 150, 230},
        {"EDIT", "", D::IDC_NAME, ES_READONLY | WS_BORDER, 160, 5, 235, 12},
        {"STATIC", "", D::IDC_LIST, WS_BORDER, 160, 20, 235, 170},
        {"EDIT", "", D::IDC_MESSAGE, ES_READONLY | ES_MULTILINE | WS_BORDER, 160, 195, 235, 40, 0, true},
        {"BUTTON", "Ergebnisdokument erzeugen", D::IDC_RESULTDOC, WS_TABSTOP, 5, 240, 150, 14},
        {"BUTTON", "Einzelpunktnachweise mit Velk-TIRSK", D::IDC_CONNECTIONS, WS_TABSTOP, 160, 240, 150, 14, 0, true},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

}  // namespace

// Carriage returns go first, otherwise an existing CR LF would become CR CR LF: "a\r\nb\nc" gives
// "a\r\nb\r\nc". This also makes a second pass harmless, which matters because FillList writes the
// result back into the list and normalises it again at the next selection.
CString NormaliseResultMessage(const CString& strMessage)
{
  CString text = strMessage;
  text.Remove('\r');
  text.Replace("\n", "\r\n");
  text.Replace("{\\par \\pard}", "\r\n");
  return text;
}

BEGIN_MESSAGE_MAP(CCommonResultsDlg, CDlgBase)
  ON_BN_CLICKED(IDC_RESULTDOC, OnResultDocument)
  ON_BN_CLICKED(IDC_CONNECTIONS, OnConnections)
END_MESSAGE_MAP()

CCommonResultsDlg::CCommonResultsDlg(CWnd* pParent) : CDlgBase(IDD, pParent) { RegisterTemplate(); }

CCommonResultsDlg::~CCommonResultsDlg() = default;

BOOL CCommonResultsDlg::OnInitDialog()
{
  CDlgBase::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "CommonResultsDlg", m_hWnd);
  SetDlgItemText(IDC_RESULTDOC, Tr("Ergebnisdokument erzeugen"));
  GetProgDB().CreateModuleImageList();
  // FALSE tells the dialog manager not to set the default focus.
  return FALSE;
}

void CCommonResultsDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBase::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_NAME, m_strName);
}

// Rebuilds the tree and selects the first item that could be inserted, which also fills the list.
// Without a linked table list the page stays as it is.
void CCommonResultsDlg::FillTree(int bExpand)
{
  if (!m_pResultTables)
    return;
  m_Tree.DeleteAllItems();
  int first = -1;
  for (const ResultTable& table : m_pResultTables->tables) {
    int item = -1;
    if (!InsertTreeItemByPath(item, table.strName, &m_Tree, -1, 0))
      continue;
    // The step through unsigned keeps a negative id from being sign-extended into the wider value;
    // the cast to int in FillList gets the same id back.
    m_Tree.GetItem(item).data = static_cast<DWORD_PTR>(static_cast<unsigned>(table.nId));
    m_Tree.GetItem(item).image = GetProgDB().GetModuleIconIndex(table.nIconId);
    // GetState enlarges its vector to the size of the tree, so this reference must not be kept
    // beyond the current table.
    CResultsTree::State& state = m_Tree.GetState(item);
    // A name without a backslash is a top-level entry: "A" is bold and visible whatever its
    // bVisible says, while "A\B" becomes visible through its own flag.
    if (table.strName.Find('\\') < 0) {
      state.bBold = true;
      state.bVisible = true;
      if (bExpand)
        state.bExpanded = true;
    }
    if (table.bVisible)
      state.bVisible = true;
    if (first < 0)
      first = item;
  }
  m_Tree.m_crBackground = RGB(255, 255, 255);
  SelectTreeItem(first);
  if (m_hWnd)
    UpdateData(FALSE);
}

void CCommonResultsDlg::SelectTreeItem(int nItem)
{
  m_Tree.SelectItem(nItem);
  FillList();
}

void CCommonResultsDlg::FillList()
{
  if (!m_pResultTables)
    return;
  const int sel = m_Tree.GetSelectedItem();
  if (sel < 0)
    return;
  // The tree item holds the id, not a position, so the table is searched for; with duplicate ids
  // the first one would win.
  const int id = static_cast<int>(m_Tree.GetItem(sel).data);
  const ResultTable* entry = nullptr;
  for (const ResultTable& table : m_pResultTables->tables)
    if (table.nId == id) {
      entry = &table;
      break;
    }
  if (entry) {
    m_List.pSmallImages = &GetProgDB().CreateModuleImageList();
    m_List.rows.clear();
    m_List.columns.clear();
    // The first row sets the number of columns, and a table without rows gets none. Three cells
    // give "Größe" with width 170, then "Wert" and a blank header with 150 each.
    const std::size_t n = entry->rows.empty() ? 0 : entry->rows.front().size();
    for (std::size_t c = 0; c < n; ++c)
      m_List.columns.push_back({c == 0 ? Tr("Größe") : c == 1 ? Tr("Wert") : CString(" "), c == 0 ? 170 : 150});
    for (const auto& cells : entry->rows) {
      CResultsList::Row row;
      // A row never has fewer cells than the first one; a shorter row leaves its cells empty.
      row.cells.assign(n, CString());
      for (std::size_t c = 0; c < n && c < cells.size(); ++c)
        row.cells[c] = cells[c];
      row.nImage = GetProgDB().GetModuleIconIndex(ROW_ICON);
      m_List.rows.push_back(row);
    }
    m_pResultTables->strMessage = NormaliseResultMessage(m_pResultTables->strMessage);
    if (m_hWnd) {
      SetDlgItemText(IDC_MESSAGE, m_pResultTables->strMessage);
      if (CWnd* edit = GetDlgItem(IDC_MESSAGE))
        edit->ShowWindow(m_pResultTables->strMessage.IsEmpty() ? SW_HIDE : SW_SHOW);
    }
    m_strName = entry->strName;
    if (m_hWnd)
      UpdateData(FALSE);
    ShowRtfTip(entry->strTipFile);
  }
  // Picking the stored result again redraws nothing. With refreshing off, a new id is still
  // stored, so the data model follows the selection.
  if (m_pData && id != m_pData->m_nSelResult) {
    m_pData->m_nSelResult = id;
    if (m_bRefreshPreview)
      RedrawPreview();
  }
  if (m_hWnd)
    UpdateData(FALSE);
}

// Needs m_pData; both callers check it beforehand.
void CCommonResultsDlg::RedrawPreview()
{
  m_pData->RefreshPreview(nullptr);
  m_pData->RefreshSketch2D(nullptr);
  m_pData->RefreshSketch3D(nullptr);
}

void CCommonResultsDlg::ShowNoResults()
{
  // The tables of an earlier calculation go with or without a preview: they are not this one's.
  ClearResults();
  m_Tree.InsertItem(Tr("Keine Rechenergebnisse"), -1);
  if (m_pData && m_pResultControl)
    m_pData->ShowNoResultsText(m_pResultControl);
}

// Empties the page but leaves the linked table list and the data model's m_nSelResult untouched,
// so a later FillTree shows whatever the list then holds.
void CCommonResultsDlg::ClearResults()
{
  m_Tree.DeleteAllItems();
  m_List.rows.clear();
  m_List.columns.clear();
  m_strName.Empty();
  if (m_hWnd) {
    SetDlgItemText(IDC_MESSAGE, "");
    if (CWnd* edit = GetDlgItem(IDC_MESSAGE))
      edit->ShowWindow(SW_HIDE);
    UpdateData(FALSE);
  }
}

// The button follows bShow, not whether files is empty. The paths are stored even without a
// window.
void CCommonResultsDlg::SetConnectionFiles(int bShow, const std::vector<CString>& files)
{
  if (m_hWnd)
    if (CWnd* button = GetDlgItem(IDC_CONNECTIONS))
      button->ShowWindow(bShow ? SW_SHOW : SW_HIDE);
  m_arrConnectionFiles = files;
}

void CCommonResultsDlg::OnConnections()
{
  for (const CString& path : m_arrConnectionFiles)
    ::ShellExecuteA(m_hWnd, "open", path, nullptr, nullptr, SW_SHOWNORMAL);
}

void CCommonResultsDlg::OnResultDocument()
{
  if (m_hWnd)
    UpdateData(TRUE);
  if (!m_pData)
    return;
  // Taken before the calculation, which may leave another id in m_nSelResult. If 2 was selected
  // and the calculation leaves 99, the id goes to -1 and then back to 2; m_nShownDrawing stays at
  // -1.
  const int selected = m_pData->m_nSelResult;
  m_pData->PrepareResultDocument();
  m_pData->CalculateAndShow();
  m_pData->m_nSelResult = -1;
  m_pData->m_nShownDrawing = -1;
  if (selected != -1) {
    m_pData->m_nSelResult = selected;
    if (m_bRefreshPreview)
      RedrawPreview();
  }
}
