#include "CPelagonGridDlg.h"

#include "CPelagonSubData.h"
#include "PlavoxControl.h"
#include "editor_dialog_texts.h"

namespace
{
CString Tr(LPCTSTR pszText) { return TranslateEditorText("GridDlg", pszText); }

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CPelagonGridDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Tabelle";
    t.cx = 400;
    t.cy = 250;
    t.items = {
        {"STATIC", "", D::IDC_GRAPH, SS_LEFT, 7, 7, 386, 160},
        {"STATIC", "Aktuell: 0.0 cm ändern auf:", D::IDC_LABEL, SS_LEFT, 7, 175, 110, 8},
        {"EDIT", "", D::IDC_TOTAL_WIDTH, WS_TABSTOP | WS_BORDER | ES_AUTOHSCROLL, 120, 173, 40, 12},
        {"COMBOBOX", "", D::IDC_WIDTH_MODE, WS_TABSTOP | CBS_DROPDOWNLIST | WS_VSCROLL, 165, 173, 90, 60},
        {"BUTTON", "Gesamtbreite jetzt ändern", D::IDC_CHANGE_WIDTH, WS_TABSTOP, 260, 172, 100, 14},
        {"STATIC", "Anzahl Spalten:", 0xFFFF, SS_LEFT, 7, 193, 60, 8},
        {"EDIT", "", D::IDC_COLUMNS, WS_TABSTOP | WS_BORDER | ES_NUMBER, 70, 191, 30, 12},
        {"STATIC", "Anzahl Zeilen:", 0xFFFF, SS_LEFT, 110, 193, 60, 8},
        {"EDIT", "", D::IDC_ROWS, WS_TABSTOP | WS_BORDER | ES_NUMBER, 170, 191, 30, 12},
        {"BUTTON", "Jetzt ändern", D::IDC_APPLY_COUNTS, WS_TABSTOP, 210, 190, 60, 14},
        {"BUTTON", "Als Vorlage speichern", D::IDC_SAVE_TEMPLATE, WS_TABSTOP, 7, 229, 90, 14},
        {"BUTTON", "Tabellenvorlage laden", D::IDC_LOAD_TEMPLATE, WS_TABSTOP, 102, 229, 90, 14},
        {"BUTTON", "Einfügen", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 236, 229, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 290, 229, 50, 14},
        {"BUTTON", "Hilfe", D::IDC_HELP_TABLE, WS_TABSTOP, 344, 229, 50, 14, 0, true},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}
}  // namespace

BEGIN_MESSAGE_MAP(CPelagonGridDlg, CDialog)
  ON_WM_DESTROY()
  ON_BN_CLICKED(IDC_CHANGE_WIDTH, OnChangeWidth)
  ON_BN_CLICKED(IDC_APPLY_COUNTS, OnApplyCounts)
  ON_BN_CLICKED(IDC_SAVE_TEMPLATE, OnSaveTemplate)
  ON_BN_CLICKED(IDC_LOAD_TEMPLATE, OnLoadTemplate)
  ON_BN_CLICKED(IDC_HELP_TABLE, OnHelpTable)
END_MESSAGE_MAP()

CPelagonGridDlg::CPelagonGridDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CPelagonGridDlg::~CPelagonGridDlg() = default;

void CPelagonGridDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Text(pDX, IDC_LABEL, m_strLabel);
  DDX_Text(pDX, IDC_TOTAL_WIDTH, m_dTotalWidth);
  DDX_CBIndex(pDX, IDC_WIDTH_MODE, m_nWidthMode);
  DDX_Text(pDX, IDC_COLUMNS, m_nColumns);
  DDX_Text(pDX, IDC_ROWS, m_nRows);
}

BOOL CPelagonGridDlg::OnInitDialog()
{
  TranslateEditorDialog(*this, "GridDlg");
  if (CWnd* combo = GetDlgItem(IDC_WIDTH_MODE))
    for (LPCTSTR mode : {"Alle gleichmäßig", "Erste Spalte ändern", "Letzte Spalte ändern"})
    {
      const CString text = Tr(mode);
      combo->SendMessage(CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(static_cast<LPCTSTR>(text)));
    }
  // the graphics control takes the place and the id the template keeps for it
  CRect place(0, 0, 580, 260);
  if (CWnd* p = GetDlgItem(IDC_GRAPH))
  {
    p->GetWindowRect(&place);
    ScreenToClient(&place);
    ::DestroyWindow(p->GetSafeHwnd());
  }
  m_Graph.Create(place, this, IDC_GRAPH);
  m_Graph.SetEventSink([this](long nEvent, const PlavoxArgs& args) { OnGraphEvent(nEvent, args); });
  CDialog::OnInitDialog();
  m_nSelected = 0;
  m_Graph.Graph2DDispatch17(TRUE);
  DrawTable();
  m_Graph.Graph2DDispatch34(0, 0, 0, 0);
  return TRUE;
}

void CPelagonGridDlg::OnDestroy()
{
  m_Graph.SetEventSink(nullptr);
  CDialog::OnDestroy();
}

void CPelagonGridDlg::OnHelpTable()
{
  ::ShellExecuteA(GetSafeHwnd(), "open", "velk-pelagon.chm", "/Tabellen.htm", nullptr, SW_SHOWNORMAL);
}

void CPelagonGridDlg::OnGraphEvent(long nEvent, const PlavoxArgs& args)
{
  if (nEvent == 2)
    MoveSelectedBorder(args.GetDouble(0));
  else if (nEvent == 3)
    SelectObject(args.GetLong(0));
  else if (nEvent == 7)
    OnGraphCommand(args.GetLong(0));
}

int CPelagonGridDlg::ColumnCount() const { return m_arrRows.GetSize() > 0 ? m_arrRows[0].m_nCells : 0; }

void CPelagonGridDlg::DrawTable() {}
void CPelagonGridDlg::Highlight() {}
BOOL CPelagonGridDlg::MoveSelectedBorder(double dx)
{
  (void)dx;
  return FALSE;
}
void CPelagonGridDlg::SelectObject(long nId)
{
  m_nSelected = nId;
  DrawTable();
  Highlight();
}
void CPelagonGridDlg::OnGraphCommand(long nCommand) { (void)nCommand; }
void CPelagonGridDlg::ApplyCounts() {}
void CPelagonGridDlg::ChangeTotalWidth() {}
void CPelagonGridDlg::SaveTemplate() {}
void CPelagonGridDlg::LoadTemplate() {}
void CPelagonGridDlg::GetTableProp(CTableProp& prop) const { (void)prop; }

BOOL CPelagonGridDlg::InsertNewTable(COleRichEditCtrl& ctrl, CTableProp& defaults, CWnd* pParent)
{
  (void)ctrl;
  (void)defaults;
  (void)pParent;
  return FALSE;
}

BOOL CPelagonGridDlg::ChangeSelectedTable(COleRichEditCtrl& ctrl, CWnd* pParent)
{
  (void)ctrl;
  (void)pParent;
  return FALSE;
}

void CPelagonGridDlg::WriteBackRows(const COleRichEditCtrl::CRtfTableRowArray& rows, CString& strText, BOOL bNewTable)
{
  (void)rows;
  (void)strText;
  (void)bNewTable;
}
