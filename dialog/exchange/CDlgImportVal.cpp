/*
 * Lets the user choose values exported by other positions and takes them into the variable
 * definitions of m_pPosition. Three holders must agree while the dialog is open: the grid with the
 * chosen values, m_arrChosen as their copy, and the bold marks in the tree of the position shown.
 * Handlers change tree and grid first and then call ExchangeData(1) to bring m_arrChosen up to
 * date. The definitions are only read at the start and written in OnOK, so cancelling leaves them
 * as they were.
 */
#include "CDlgImportVal.h"

#include "CBaseData.h"
#include "import_values.h"
#include "toolbox_shell.h"

#include <afxwin_controls.h>
#include <sarnik.h>

#include <memory>

namespace {

CString Tr(LPCTSTR pszText) { return TranslateImportText("DlgImportVal", pszText); }

void RegisterTemplate()
{
  // The initialiser of a static local runs once, so later dialogs find the template registered
  // already.
  static const bool registered = [] {
    using D = CDlgImportVal;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Wertübernahme";
    t.cx = 440;
    t.cy = 300;
    t.items = {
        {"BUTTON", "Bitte wählen Sie eine Position", 0xFFFF, BS_GROUPBOX, 7, 4, 160, 130},
        {WC_LISTVIEWA, "", D::IDC_POSITIONS, WS_TABSTOP | WS_BORDER | LVS_REPORT | LVS_SHOWSELALWAYS, 13, 16, 148, 112},
        {"BUTTON", "Werte durch 'Doppelklick' auswählen / entfernen", 0xFFFF, BS_GROUPBOX, 173, 4, 200, 130},
        {WC_TREEVIEWA, "", D::IDC_TREE,
         WS_TABSTOP | WS_BORDER | TVS_HASLINES | TVS_HASBUTTONS | TVS_LINESATROOT | TVS_SHOWSELALWAYS, 179, 16, 188, 112},
        {"BUTTON", "", D::IDC_ADD, WS_TABSTOP | BS_BITMAP, 379, 30, 20, 18},
        {"BUTTON", "", D::IDC_REMOVE, WS_TABSTOP | BS_BITMAP, 379, 54, 20, 18},
        {"BUTTON", "", D::IDC_REMOVE_ALL, WS_TABSTOP | BS_BITMAP, 379, 78, 20, 18},
        {"BUTTON", "Übernommene Werte", 0xFFFF, BS_GROUPBOX, 7, 140, 366, 150},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 13, 152, 354, 132},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 383, 200, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 383, 220, 50, 14},
        {"BUTTON", "Hilfe", D::IDC_HELPBUTTON, WS_TABSTOP, 383, 240, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// A plain placeholder picture for a bitmap button: a square of one colour.
HBITMAP PlaceholderBitmap(COLORREF colour)
{
  std::uint32_t pixels[16 * 16];
  // A COLORREF keeps red in the lowest byte, a 32-bit pixel keeps blue there, so the channels are
  // put together anew: RGB(192, 0, 0) is 0x0000C0 as a COLORREF and becomes 0xC00000 here.
  const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
  for (std::uint32_t& p : pixels)
    p = rgb;
  // CreateBitmap copies the pixels, so the local array may go out of scope.
  return CreateBitmap(16, 16, 1, 32, pixels);
}

}  // namespace

BEGIN_MESSAGE_MAP(CDlgImportVal, CDlgImportValBase)
  ON_BN_CLICKED(IDC_ADD, OnAdd)
  ON_BN_CLICKED(IDC_REMOVE, OnRemove)
  ON_BN_CLICKED(IDC_REMOVE_ALL, OnRemoveAll)
  ON_BN_CLICKED(IDC_HELPBUTTON, OnHelp)
  ON_NOTIFY(NM_DBLCLK, IDC_TREE, OnTreeDblClk)
END_MESSAGE_MAP()

CDlgImportVal::CDlgImportVal(CWnd* pParent) : CDlgImportValBase(IDD, pParent) { RegisterTemplate(); }

void CDlgImportVal::DoDataExchange(CDataExchange* pDX)
{
  CDlgImportValBase::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_GRID, m_Grid);
  DDX_Control(pDX, IDC_ADD, m_btnAdd);
  DDX_Control(pDX, IDC_REMOVE, m_btnRemove);
  DDX_Control(pDX, IDC_REMOVE_ALL, m_btnRemoveAll);
}

BOOL CDlgImportVal::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "zaduro_v_ovovuv", "DlgImportVal", m_hWnd);
  // the pictures of bitmaps 167, 166 and 146
  m_btnAdd.SetBitmap(PlaceholderBitmap(RGB(0, 128, 0)));
  m_btnRemove.SetBitmap(PlaceholderBitmap(RGB(192, 0, 0)));
  m_btnRemoveAll.SetBitmap(PlaceholderBitmap(RGB(128, 0, 0)));
  // Emptied first, so that a further modal run of the same object does not list its values twice.
  m_arrChosen.RemoveAll();
  TakeOverEntries();
  m_Grid.m_pDlg = this;
  m_Grid.BuildGrid();
  SetupPositionList();
  FillPositionList();
  if (!m_arrChosen.IsEmpty()) {
    const CString& last = m_arrChosen[m_arrChosen.GetSize() - 1].varPath;
    // The first part of a path names the position: "Quelle\Auflager\A" selects "Quelle". The last
    // chosen value decides where the dialog opens.
    const int at = last.Find('\\');
    SelectPosition(at >= 0 ? last.Left(at) : last);
  }
  ExchangeData(0);
  return TRUE;
}

void CDlgImportVal::TakeOverEntries()
{
  if (!m_pPosition)
    return;
  const CVarDef& defs = m_pPosition->m_VarDef;
  for (int i = 0; i < defs.GetEntryCount(); ++i) {
    const CVarDef::CVarDefEntry* e = defs.GetEntry(i);
    if (e && e->type == CVarDef::TypeImpVal) {
      const ImpVal& v = static_cast<const CVarDef::CVarDefImpVal*>(e)->impVal;
      // Adds a copy, so changes in the dialog do not reach the definitions before OnOK.
      if (!v.varPath.IsEmpty())
        m_arrChosen.Add(v);
    }
  }
}

// Nonzero reads the grid into m_arrChosen, zero puts m_arrChosen into the grid. The second way
// adds or replaces values but removes none, so it cannot take a value out of the grid.
void CDlgImportVal::ExchangeData(int bSave)
{
  if (bSave) {
    m_Grid.CopyValuesTo(m_arrChosen);
  } else {
    for (int i = 0; i < m_arrChosen.GetSize(); ++i)
      m_Grid.AddOrReplaceValue(m_arrChosen[i]);
  }
  UpdateData(bSave ? TRUE : FALSE);
}

void CDlgImportVal::OnPositionChanged()
{
  const int at = GetSelectedPosition();
  if (at >= 0)
    ShowPositionExports(m_List.GetItemText(at, 0) + ".vkx");
}

void CDlgImportVal::OnExportsShown()
{
  for (int i = 0; i < m_arrChosen.GetSize(); ++i) {
    HTREEITEM h = nullptr;
    // The map holds items of the position shown; chosen values from other positions are not found
    // and are passed over. With several hits the last one stays selected.
    if (m_mapTreeItems.Lookup(m_arrChosen[i].varPath, h)) {
      m_Tree.SetItemState(h, TVIS_BOLD, TVIS_BOLD);
      m_Tree.SelectItem(h);
    }
  }
}

bool CDlgImportVal::IsBold(HTREEITEM hItem) const { return (m_Tree.GetItemState(hItem, TVIS_BOLD) & TVIS_BOLD) != 0; }

void CDlgImportVal::AddTreeItem(HTREEITEM hItem)
{
  if (!hItem)
    return;
  const ImpVal* value = GetTreeValue(hItem);
  // An item without a value is an inner one: the call goes down to its children, so adding a whole
  // branch adds each value below it.
  if (!value) {
    for (HTREEITEM h = m_Tree.GetChildItem(hItem); h; h = m_Tree.GetNextSiblingItem(h))
      AddTreeItem(h);
    return;
  }
  // Bold means already chosen; without this test, adding a branch would put its chosen values into
  // the grid again.
  if (IsBold(hItem))
    return;
  m_Tree.SetItemState(hItem, TVIS_BOLD, TVIS_BOLD);
  // Works on a copy, because the name is formed anew from the shown file and the value's own name
  // while the tree's value keeps its own.
  ImpVal chosen(*value);
  chosen.varName = FormImportVariableName(m_strShownFile, value->varName);
  m_Grid.AddOrReplaceValue(chosen);
}

void CDlgImportVal::RemoveTreeItem(HTREEITEM hItem)
{
  if (!hItem)
    return;
  const ImpVal* value = GetTreeValue(hItem);
  if (!value) {
    for (HTREEITEM h = m_Tree.GetChildItem(hItem); h; h = m_Tree.GetNextSiblingItem(h))
      RemoveTreeItem(h);
    return;
  }
  if (!IsBold(hItem))
    return;
  m_Tree.SetItemState(hItem, 0, TVIS_BOLD);
  // The value passed has the name from the source, not the one AddTreeItem formed for the grid.
  m_Grid.RemoveValue(*value);
}

void CDlgImportVal::OnAdd()
{
  AddTreeItem(m_Tree.GetSelectedItem());
  ExchangeData(1);
}

void CDlgImportVal::OnRemove()
{
  RemoveTreeItem(m_Tree.GetSelectedItem());
  ExchangeData(1);
}

void CDlgImportVal::OnTreeDblClk(NMHDR* pHdr, LRESULT* pResult)
{
  (void)pHdr;
  *pResult = 0;
  HTREEITEM h = m_Tree.GetSelectedItem();
  RemoveTreeItem(h);
  AddTreeItem(h);
  ExchangeData(1);
}

void CDlgImportVal::OnRemoveAll()
{
  m_Grid.m_arrValues.RemoveAll();
  m_Grid.ExchangeData(0);
  ExchangeData(1);
  // Shows the exports anew to clear the bold marks. This must follow ExchangeData(1):
  // OnExportsShown marks whatever m_arrChosen still holds.
  if (GetSelectedPosition() >= 0)
    OnPositionChanged();
}

void CDlgImportVal::OnHelp()
{
  CString file = Tr("help\\Lastübernahme Einzelwerte.pdf");
  // Replaced only after the lookup, since the text to translate is written with a backslash.
  file.Replace('\\', '/');
  OpenDataFile(file);
}

// Brings the imported entries in line with m_arrChosen in three passes: drop those no longer
// chosen, renew those still chosen in place, insert the new ones. Other entries keep their order.
// m_pPosition must not be null; OnOK checks it.
void CDlgImportVal::MergeIntoPosition()
{
  CVarDef& defs = m_pPosition->m_VarDef;
  auto isChosen = [&](const CString& path) {
    for (int k = 0; k < m_arrChosen.GetSize(); ++k)
      if (m_arrChosen[k].varPath.CompareNoCase(path) == 0)
        return true;
    return false;
  };
  // imported entries no longer chosen go; the insertion point follows the last one kept
  int insertAt = -1;
  // No step in the loop head: after a removal the next entry has moved to i. With x, A, B, y and B
  // and C chosen, A goes and insertAt is 0, then B at 1 makes it 1, and C is later inserted at 2,
  // giving x, B, C, y.
  for (int i = 0; i < defs.GetEntryCount();) {
    const CVarDef::CVarDefEntry* e = defs.GetEntry(i);
    if (!e || e->type != CVarDef::TypeImpVal) {
      ++i;
    } else if (isChosen(static_cast<const CVarDef::CVarDefImpVal*>(e)->impVal.varPath)) {
      insertAt = i++;
    } else {
      defs.RemoveEntry(i);
      insertAt = i - 1;
    }
  }
  bool anyImported = false;
  CArray<int, int> fresh;  // chosen values without an entry
  for (int k = 0; k < m_arrChosen.GetSize(); ++k) {
    bool found = false;
    for (int i = 0; i < defs.GetEntryCount(); ++i)
      if (IsImportedEntryOf(defs.GetEntry(i), m_arrChosen[k].varPath)) {
        // Replaces the whole value, name and unit included, in every entry of that path; the loop
        // does not stop at the first.
        static_cast<CVarDef::CVarDefImpVal*>(defs.GetEntry(i))->impVal = m_arrChosen[k];
        found = anyImported = true;
      }
    if (!found)
      fresh.Add(k);
  }
  for (int j = 0; j < fresh.GetSize(); ++j) {
    const CVarDef::CVarDefEntry* first = defs.GetEntry(0);
    // A heading is added once, before the first new value, and only if no chosen value had an
    // entry and the definitions are neither empty nor begin with a header. From x alone with A and
    // B chosen comes x, heading, A, B.
    if (j == 0 && !anyImported && defs.HasEntries() && !(first && first->type == CVarDef::TypeHeader)) {
      auto heading = std::make_unique<CVarDef::CVarDefHeader>();
      heading->title = TakeOverHeading();
      defs.SetEntry(defs.GetEntryCount(), std::move(heading));
      insertAt = defs.GetEntryCount() - 1;
    }
    auto entry = std::make_unique<CVarDef::CVarDefImpVal>();
    entry->impVal = m_arrChosen[fresh[j]];
    // With no insertion point, or one at the last entry, the value is appended. Otherwise it goes
    // behind insertAt, which moves along so that new values keep the order in which they were
    // chosen.
    if (insertAt < 0 || insertAt == defs.GetEntryCount() - 1) {
      defs.SetEntry(defs.GetEntryCount(), std::move(entry));
      insertAt = defs.GetEntryCount() - 1;
    } else {
      defs.InsertEntry(insertAt + 1, std::move(entry));
      ++insertAt;
    }
  }
}

void CDlgImportVal::OnOK()
{
  // Reads the grid a last time, so that the merge works on what it holds now.
  ExchangeData(1);
  if (m_pPosition) {
    MergeIntoPosition();
    // Comes after the merge, so that the exports are collected from the changed definitions.
    m_pPosition->CollectExports();
  }
  EndDialog(IDOK);
}
