/*
 * Fills the list of positions and the tree of exported values that the derived import dialogs
 * share. Selecting a single position reaches the derived class through OnPositionChanged, and
 * ShowPositionExports then rebuilds the tree from that position's file. Tree, value array and
 * address map are always rebuilt together, because the item data are indices into the array.
 * SetupPositionList needs the controls that DoDataExchange attaches, and it has to run before the
 * list is filled.
 */
#include "CDlgImportValBase.h"

#include "CFileSystem.h"
#include "CProgDB.h"
#include "TreePaths.h"
#include "import_values.h"
#include "module_kinds.h"

#include <sarnik.h>
#include <trelm.h>

#include <memory>

CString TranslateImportText(LPCTSTR pszContext, LPCTSTR pszText)
{
  // The first two arguments must stay equal to those CDlgSimpleImportVal gives
  // SARNIK_HWNDTranslate, so that both look up the same texts.
  return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", pszContext, pszText);
}

BEGIN_MESSAGE_MAP(CDlgImportValBase, CDialog)
  ON_NOTIFY(LVN_ITEMCHANGED, IDC_POSITIONS, OnPositionItemChanged)
END_MESSAGE_MAP()

CDlgImportValBase::CDlgImportValBase(UINT nIDTemplate, CWnd* pParent) : CDialog(nIDTemplate, pParent)
{
  // The table size has to be set while the maps are still empty.
  m_mapPositions.InitHashTable(513);
  m_mapTreeItems.InitHashTable(513);
}

void CDlgImportValBase::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_POSITIONS, m_List);
  DDX_Control(pDX, IDC_TREE, m_Tree);
}

void CDlgImportValBase::SetupPositionList()
{
  CRect rc;
  m_List.GetWindowRect(&rc);
  // Frame and vertical scroll bar are taken off first. A room of 300 gives columns of 178 and 118,
  // together 296, since the cast cuts the fractions.
  const int room = rc.Width() - 2 * GetSystemMetrics(SM_CXFRAME) - GetSystemMetrics(SM_CXVSCROLL);
  // the two columns share the room 60 : 40, a little less so that no horizontal bar appears
  m_List.InsertColumn(0, TranslateImportText("DlgImportVal", "Position"), LVCFMT_LEFT, static_cast<int>(room * 0.6 / 1.01));
  m_List.InsertColumn(1, TranslateImportText("DlgImportVal", "Programm"), LVCFMT_LEFT, static_cast<int>(room * 0.4 / 1.01));
  m_ImageList.Create(16, 16, ILC_COLOR32 | ILC_MASK, 8, 8);
  m_ImageList.SetImageCount(static_cast<int>(GetProgDB().CreateModuleImageList().size()));
  m_List.SetImageList(&m_ImageList, LVSIL_SMALL);
  m_List.SetExtendedStyle(m_List.GetExtendedStyle() | LVS_EX_FULLROWSELECT);
}

bool CDlgImportValBase::IsPreselected(const CString& strName) const
{
  (void)strName;
  return false;
}

void CDlgImportValBase::FillPositionList()
{
  m_mapPositions.RemoveAll();
  m_List.DeleteAllItems();
  CFileSystem fs;
  std::unique_ptr<CStringList> files(fs.FindFiles("*.vkx"));
  SortStringList(*files, FALSE);
  CProgDB& db = GetProgDB();
  for (POSITION pos = files->GetHeadPosition(); pos;) {
    const CString file = files->GetNext(pos);
    const CString name = file.Left(file.GetLength() - 4);
    const ProgDBEntry* entry = db.GetPositionFileType(file);
    // A file whose module the register does not know gets no row and no map entry.
    if (!entry)
      continue;
    // the variable-section program appears under the suite's general name
    CString program = entry->m_strShortProgName == "Lodra" ? CString("STATIK") : entry->m_strShortProgName;
    // Gives for example "Velk-DOZA/H3", or just "Velk-STATIK" when the module name is empty.
    CString text = "Velk-" + program;
    if (!entry->m_strShortModuleName.IsEmpty())
      text += "/" + entry->m_strShortModuleName;
    LVITEM item{};
    item.mask = LVIF_TEXT | LVIF_IMAGE;
    item.iItem = m_List.GetItemCount();
    item.pszText = const_cast<LPSTR>(static_cast<LPCTSTR>(name));
    item.iImage = db.GetModuleIconIndex(entry->m_nIcon);
    if (IsPreselected(name)) {
      item.mask |= LVIF_STATE;
      item.state = item.stateMask = LVIS_SELECTED | LVIS_FOCUSED;
    }
    // Rows are only appended, so the sorted order holds and the index stored in the map stays
    // valid until the next refill.
    const int at = m_List.InsertItem(&item);
    m_List.SetItemText(at, 1, text);
    m_mapPositions.SetAt(name, at);
  }
}

void CDlgImportValBase::ShowPositionExports(const CString& strFile)
{
  // The map holds handles of the tree and the item data are indices into the array, so none of the
  // three may outlive the others.
  m_mapTreeItems.RemoveAll();
  m_Tree.DeleteAllItems();
  m_arrTreeValues.RemoveAll();
  const CString name = strFile.GetLength() > 4 ? strFile.Left(strFile.GetLength() - 4) : CString();
  // A name that is not plain, or a file that does not open, leaves the tree empty without a
  // message.
  const int doc = IsPlainPositionName(name) ? TRELM_OpenDoc(strFile) : 0;
  if (doc) {
    const int root = TRELM_GetRootElement(doc);
    const int exports = root ? TRELM_FindFirstChild(root, "exports") : 0;
    if (exports) {
      CStringArray texts;
      CollectExportValues(exports, name, texts, m_arrTreeValues);
      for (int i = 0; i < texts.GetSize(); ++i) {
        // Cuts the part up to the first backslash. Without a backslash Find gives -1, and Mid(0)
        // keeps the whole text.
        const CString path = texts[i].Mid(texts[i].Find('\\') + 1);
        HTREEITEM h = nullptr;
        if (!InsertTreeItemByPath(h, path, &m_Tree, TVI_LAST, true))
          continue;
        // Counted from 1, so that 0, the data of an item that was given none, means "no value".
        m_Tree.SetItemData(h, static_cast<DWORD_PTR>(i + 1));
        m_mapTreeItems.SetAt(m_arrTreeValues[i].varPath, h);
      }
    } else {
      CString text;
      text.Format(TranslateImportText("DlgImportVal", "Die Datei '%s' exportiert keine Ergebnisse!"), (LPCTSTR)strFile);
      // The message item gets no data, so GetTreeValue returns null for it and it cannot be chosen
      // as a value.
      m_Tree.InsertItem(text);
    }
    TRELM_CloseDoc(doc);
  }
  // The hook runs before the new name is stored: m_strShownFile still holds the previous file
  // here.
  OnExportsShown();
  m_strShownFile = strFile;
}

void CDlgImportValBase::SelectPosition(const CString& strName)
{
  int at = -1;
  // The name must match in case too; an unknown one leaves selection and tree as they are.
  if (!m_mapPositions.Lookup(strName, at))
    return;
  // Index -1 addresses all items, so the old selection is gone before the new one is set.
  m_List.SetItemState(-1, 0, LVIS_SELECTED | LVIS_FOCUSED);
  m_List.SetItemState(at, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
  m_List.EnsureVisible(at, FALSE);
  ShowPositionExports(strName + ".vkx");
}

const ImpVal* CDlgImportValBase::GetTreeValue(HTREEITEM hItem) const
{
  if (!hItem)
    return nullptr;
  const DWORD_PTR data = m_Tree.GetItemData(hItem);
  // The upper bound is inclusive because the data are index + 1: with two values, 1 and 2 are
  // valid.
  if (data < 1 || data > static_cast<DWORD_PTR>(m_arrTreeValues.GetSize()))
    return nullptr;
  return &m_arrTreeValues[static_cast<int>(data - 1)];
}

int CDlgImportValBase::GetSelectedPosition() const
{
  return m_List.GetSelectedCount() == 1 ? m_List.GetNextItem(-1, LVNI_SELECTED) : -1;
}

void CDlgImportValBase::OnPositionItemChanged(NMHDR* pHdr, LRESULT* pResult)
{
  (void)pHdr;
  *pResult = 0;
  // The notification also comes when an item loses its selection; with none or several selected
  // nothing is reloaded.
  if (GetSelectedPosition() >= 0)
    OnPositionChanged();
}
