/*
 * Lets the user reshape an RTF table in a modal dialog with a drawing of it. The static entry
 * points parse the table's RTF into m_arrRows, run the dialog and, after OK, have WriteBackRows
 * put the rows back into the text. Inside the dialog m_arrRows is the shared state: events of the
 * graphics control and the buttons change it, then DrawTable paints it anew and refreshes the
 * fields. A row's borders are the right edges of its columns in twips, counted from the table's
 * left edge, while the drawing works in cm.
 */
#include "CPelagonGridDlg.h"

#include "CPelagonSubData.h"
#include "PlavoxControl.h"
#include "editor_dialog_texts.h"
#include "toolbox_folders.h"

#include <afxdlgs.h>
#include <trelm.h>

#include <cstring>
#include <vector>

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
  // The order of the entries fixes m_nWidthMode: 0 scales all columns, 1 changes the first, 2 the
  // last. The list must be filled before CDialog::OnInitDialog, whose data exchange selects an
  // entry by its index.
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
    // GetWindowRect answers in screen coordinates, but a child is placed in those of its parent.
    // The 580 x 260 above serve only when the template has no placeholder.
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
  // The sink holds this dialog's pointer, so it is taken out before the window goes and no event
  // can reach a dialog being torn down.
  m_Graph.SetEventSink(nullptr);
  CDialog::OnDestroy();
}

void CPelagonGridDlg::OnHelpTable()
{
  OpenEditorHelp("velk-pelagon.chm", "/Tabellen.htm");
}

// Sorts the control's events by number: 2 brings a shift in cm, 3 the id of the object picked, 7 a
// menu command. Other events are ignored.
void CPelagonGridDlg::OnGraphEvent(long nEvent, const PlavoxArgs& args)
{
  if (nEvent == 2)
    MoveSelectedBorder(args.GetDouble(0));
  else if (nEvent == 3)
    SelectObject(args.GetLong(0));
  else if (nEvent == 7)
    OnGraphCommand(args.GetLong(0));
}

// The first row stands for the whole table, though rows may differ in length.
int CPelagonGridDlg::ColumnCount() const { return m_arrRows.GetSize() > 0 ? m_arrRows[0].m_nCells : 0; }


namespace
{
constexpr long kBlack = 0x000000;
constexpr long kGrey = 0xC0C0C0;
constexpr long kHighlight = 0x404040;
constexpr int kMinColumn = 50;  // twips a column keeps when the total width changes

// The leading rows that are not marked deleted.
int LeadingRowCount(const COleRichEditCtrl::CRtfTableRowArray& rows)
{
  // Stops at the first deleted row. ApplyCounts marks rows only from the end, so this is the
  // number of rows still shown.
  int r = 0;
  while (r < rows.GetSize() && !rows[r].m_bDeleted)
    ++r;
  return r;
}

void Message(CWnd* pWnd, LPCTSTR pszText, UINT nType)
{
  const CString text = TranslateEditorText("GridDlg", pszText);
  if (pWnd && pWnd->GetSafeHwnd())
    pWnd->MessageBox(text, nullptr, nType);
  else
    AfxMessageBox(text, nType);
}

CString TemplateFolder() { return GetCommonDataDir() + "/Vorlagen/Tabellenvorlagen/"; }

// The one path chosen in a file dialog for table templates, or empty.
CString ChooseTemplateFile(BOOL bOpen, CWnd* pParent)
{
  const CString filter = Tr("Velk-Pelagon Tabellenvorlagen|*.ttp||");
  CFileDialog dlg(bOpen, "ttp", nullptr, OFN_HIDEREADONLY | OFN_NOCHANGEDIR, filter, pParent);
  // m_ofn keeps just the pointer, so the folder string has to live until DoModal returns.
  const CString folder = TemplateFolder();
  dlg.m_ofn.lpstrInitialDir = folder;
  return dlg.DoModal() == IDOK ? dlg.GetPathName() : CString();
}

BOOL FileExists(LPCTSTR path)
{
  const DWORD a = ::GetFileAttributesA(path);
  return a != INVALID_FILE_ATTRIBUTES && !(a & FILE_ATTRIBUTE_DIRECTORY);
}

void StreamRtfIn(COleRichEditCtrl& ctrl, const CString& strRtf)
{
  // GetLength leaves out the closing zero; the 1 added takes it along.
  RtfBufferList list;
  list.AddCopy(static_cast<LPCTSTR>(strRtf), strRtf.GetLength() + 1);
  ctrl.StreamIn(list, TRUE);
}
}  // namespace

// ---- Drawing

void CPelagonGridDlg::DrawTable()
{
  m_Graph.Clear();
  // Fetches what the user has typed, such as a width not yet applied; the UpdateData(FALSE) at the
  // end would otherwise overwrite it with the old member.
  if (m_hWnd)
    UpdateData(TRUE);
  const int n = ColumnCount();
  if (n <= 0 || m_arrRows[0].m_arrBorders.GetSize() < n)
  {
    m_Graph.Graph2DDispatch15();
    return;
  }
  const COleRichEditCtrl::CRtfTableRow& first = m_arrRows[0];
  const int r = LeadingRowCount(m_arrRows);
  std::vector<double> x(static_cast<std::size_t>(n) + 1, 0.0);  // cm
  for (int j = 0; j < n; ++j)
    x[static_cast<std::size_t>(j) + 1] = TwipsToCm(first.m_arrBorders[j]);
  // The unit for marks and handles grows with the table: at 16 cm it is 2 cm, and a column's
  // circle gets 0.2 cm.
  const double u = x[n] / 8.0;
  const double h = 0.5 * r;  // rows are 0.5 cm high, y upwards from the lower edge

  // The ids set here are what SelectObject gets back: 1 to n are columns, n + 1 to 2n - 1 the
  // inner borders, then four frame lines, and 2n + 4 the inner grid. With three columns that is
  // 1-3, 4-5, 6-9 and 10. MoveSelectedBorder, Highlight and OnGraphCommand rely on this numbering.
  m_Graph.Graph2DDispatch21(2 * n + 4, 0);
  m_Graph.SetStyle(kGrey, 3, 1, FALSE);
  for (int e = 1; e < r; ++e)
    m_Graph.DrawLine(x[0], 0.5 * e, x[n], 0.5 * e);
  for (int j = 1; j < n; ++j)
    m_Graph.DrawLine(x[j], 0, x[j], h);

  m_Graph.SetStyle(kBlack, 3, 2, FALSE);
  const double frame[4][4] = {{x[0], 0, x[0], h}, {x[n], 0, x[n], h}, {x[0], h, x[n], h}, {x[0], 0, x[n], 0}};
  for (int k = 0; k < 4; ++k)
  {
    m_Graph.Graph2DDispatch21(2 * n + k, 0);
    m_Graph.DrawLine(frame[k][0], frame[k][1], frame[k][2], frame[k][3]);
  }

  m_Graph.SetStyle(kBlack, 3, 3, FALSE);  // width 3: closed shapes as outlines
  for (int j = 1; j <= n; ++j)
  {
    // Stem, circle and outline share the id j, so each of them stands for column j.
    const double m = (x[j - 1] + x[j]) / 2;
    m_Graph.Graph2DDispatch21(j, 0);
    m_Graph.DrawLine(m, h, m, h + 0.3 * u);
    m_Graph.DrawCircle(m, h + 0.4 * u, 0.1 * u);
    m_Graph.DrawRectangle(x[j - 1], 0, x[j], h);
  }

  for (int j = 1; j < n; ++j)
  {
    // A handle below each inner border: a stem with a double arrow across it. The right edge of
    // the table gets none, as its place is changed through ChangeTotalWidth.
    m_Graph.Graph2DDispatch21(n + j, 3);
    const double b = -0.4 * u, l = x[j] - 0.1 * u, rr = x[j] + 0.1 * u;
    m_Graph.DrawLine(x[j], 0, x[j], -0.5 * u);
    m_Graph.DrawLine(l, b, rr, b);
    m_Graph.DrawLine(l, b, l + 0.05 * u, -0.45 * u);
    m_Graph.DrawLine(l, b, l + 0.05 * u, -0.35 * u);
    m_Graph.DrawLine(rr, b, rr - 0.05 * u, -0.45 * u);
    m_Graph.DrawLine(rr, b, rr - 0.05 * u, -0.35 * u);
  }

  // Back to id 0, which Highlight treats as no selection, so the dimensions belong to no column or
  // border.
  m_Graph.Graph2DDispatch21(0, 0);
  m_Graph.Graph2DDispatch55();
  m_Graph.SetStyle(kBlack, 0, 1, FALSE);
  for (int j = 0; j < n; ++j)
    m_Graph.DrawDimension(x[j], 0, x[j + 1], 0, 0, -u, 0.2 * u, 0.1 * u, "", 1, FALSE, 0);
  m_Graph.DrawDimension(x[0], 0, x[n], 0, 0, -u - 0.5, 0.2 * u, 0.1 * u, "", 1, FALSE, 0);

  m_strLabel.Format(Tr("Aktuell: %.1lf cm ändern auf:"), x[n] - x[0]);
  // The count fields follow the table, so counts typed but not applied are lost at each redraw.
  m_nRows = r;
  m_nColumns = n;
  if (m_hWnd)
    UpdateData(FALSE);
  m_Graph.Graph2DDispatch15();
}

void CPelagonGridDlg::Highlight()
{
  if (m_nSelected == 0)
    return;
  m_Graph.Graph2DDispatch37(m_nSelected, kHighlight, 1, 1);
  // The menu belongs to columns alone. Each command is a base plus the column's id, which
  // OnGraphCommand sorts by range.
  if (m_nSelected >= 1 && m_nSelected <= ColumnCount())
  {
    m_Graph.AddMenuItem(Tr("Spalte löschen"), kCmdDeleteColumn + m_nSelected, TRUE, FALSE);
    m_Graph.AddMenuItem(Tr("Spalte einfügen LINKS"), kCmdInsertLeft + m_nSelected, TRUE, FALSE);
    m_Graph.AddMenuItem(Tr("Spalte einfügen RECHTS"), kCmdInsertRight + m_nSelected, TRUE, FALSE);
  }
}

void CPelagonGridDlg::SelectObject(long nId)
{
  m_nSelected = nId;
  DrawTable();
  Highlight();
}

// ---- Changes by the mouse

BOOL CPelagonGridDlg::MoveSelectedBorder(double dx)
{
  const int n = ColumnCount();
  if (n < 2 || m_nSelected < n + 1 || m_nSelected > 2 * n - 1)
    return FALSE;
  // Index of the border in the row: with three columns, id 5 gives k = 1, the border between the
  // second and third column.
  const int k = static_cast<int>(m_nSelected) - n - 1;
  const int d = CmToTwips(dx);
  const CArray<int, int>& b = m_arrRows[0].m_arrBorders;
  if (b.GetSize() <= k + 1)
    return FALSE;
  // The border may touch its neighbours but not pass them. With 1000, 2000, 3000 and k = 1 the
  // shift can run from -1000 to 1000; beyond that nothing changes and nothing is redrawn.
  const int moved = b[k] + d;
  const int low = k == 0 ? 0 : b[k - 1];
  if (moved < low || moved > b[k + 1])
    return FALSE;
  for (int i = 0; i < m_arrRows.GetSize(); ++i)
    if (m_arrRows[i].m_arrBorders.GetSize() > k)
      m_arrRows[i].m_arrBorders[k] += d;
  DrawTable();
  Highlight();
  return TRUE;
}

void CPelagonGridDlg::OnGraphCommand(long nCommand)
{
  const int c = static_cast<int>(m_nSelected);
  if (c < 1 || c > ColumnCount())
    return;
  // The command tells only the kind of change; the column comes from m_nSelected. The tests need
  // the three bases in rising order, and a base itself is no command since columns count from 1.
  const bool del = nCommand > kCmdDeleteColumn && nCommand < kCmdInsertLeft;
  const bool left = nCommand > kCmdInsertLeft && nCommand < kCmdInsertRight;
  const bool right = nCommand > kCmdInsertRight && nCommand < kCmdInsertRight + 1000;
  if (!del && !left && !right)
    return;
  for (int i = 0; i < m_arrRows.GetSize(); ++i)
  {
    COleRichEditCtrl::CRtfTableRow& row = m_arrRows[i];
    CArray<int, int>& b = row.m_arrBorders;
    if (b.GetSize() < c || row.m_arrCells.GetSize() < c)
      continue;
    if (del)
    {
      // the last column of a row stays: a row needs one cell
      if (row.m_nCells <= 1)
        continue;
      // Taking out the right border gives the space to the next column: 1000, 2000, 3000 without
      // column 2 becomes 1000, 3000. Without its last column the table gets narrower.
      b.RemoveAt(c - 1);
      row.m_arrCells.RemoveAt(c - 1);
      --row.m_nCells;
      continue;
    }
    const int w = c == 1 ? b[0] : b[c - 1] - b[c - 2];
    if (left)
    {
      // The new column takes the left half of the selected one and the table keeps its width:
      // 1000, 2000, 3000 with c = 2 and w = 1000 becomes 1000, 1500, 2000, 3000.
      b.InsertAt(c - 1, 0);
      b[c - 1] = b[c] - w / 2;
      row.m_arrCells.InsertAt(c - 1, CString(" "));
    }
    else
    {
      // The borders end up as for an insert on the left, but the empty cell goes behind the
      // selected one, whose text stays in the left half.
      b.InsertAt(c, b[c - 1]);
      b[c - 1] -= w / 2;
      row.m_arrCells.InsertAt(c, CString());
    }
    ++row.m_nCells;
  }
  DrawTable();
}

// ---- Changes by the buttons

void CPelagonGridDlg::ApplyCounts()
{
  if (m_hWnd && !UpdateData(TRUE))
    return;
  const int R = m_nRows, C = m_nColumns;
  const int b = static_cast<int>(m_arrRows.GetSize());
  if (R > 0 && b > 0)
  {
    for (int i = b; i < R; ++i)
    {
      // A new row copies the last one, so it has the same borders, with blanks for the texts. The
      // -1 tells WriteBackRows that it has no place in the text yet.
      COleRichEditCtrl::CRtfTableRow row = m_arrRows[b - 1];
      for (int k = 0; k < row.m_arrCells.GetSize(); ++k)
        row.m_arrCells[k] = " ";
      row.m_nStart = row.m_nEnd = -1;
      m_arrRows.Add(row);
    }
    // Surplus rows are marked, not removed: WriteBackRows needs their positions to erase them from
    // the text. A higher count later brings them back with their texts.
    for (int i = 0; i < m_arrRows.GetSize(); ++i)
      m_arrRows[i].m_bDeleted = i < R ? 0 : 1;
  }
  if (C > 0 && b > 0 && C != m_arrRows[0].m_arrBorders.GetSize())
  {
    for (int i = 0; i < m_arrRows.GetSize(); ++i)
    {
      COleRichEditCtrl::CRtfTableRow& row = m_arrRows[i];
      const int d = static_cast<int>(row.m_arrBorders.GetSize());
      row.m_nCells = C;
      if (C < d)
        row.m_arrBorders.SetSize(C);
      const int last = d > 0 ? row.m_arrBorders[d - 1] : 0;
      for (int j = d; j < C; ++j)
        row.m_arrBorders.Add(last + CmToTwips(j - d + 1));  // 1 cm more for each new column
      // Cells are fitted apart from the borders, as a row may hold a different number of each.
      // Texts cut off here do not return when the count is raised again.
      if (C < row.m_arrCells.GetSize())
        row.m_arrCells.SetSize(C);
      while (row.m_arrCells.GetSize() < C)
        row.m_arrCells.Add(" ");
    }
  }
  DrawTable();
}

void CPelagonGridDlg::ChangeTotalWidth()
{
  if (m_hWnd && !UpdateData(TRUE))
    return;
  const int e = CmToTwips(m_dTotalWidth);
  if (TwipsToCm(e) > 0.1 && m_arrRows.GetSize() > 0 && m_arrRows[0].m_arrBorders.GetSize() > 0)
  {
    // The first row's right edge is the present width; the factor and the difference taken from it
    // apply to all rows.
    const int h = m_arrRows[0].m_arrBorders[m_arrRows[0].m_arrBorders.GetSize() - 1];
    const int diff = e - h;
    const double factor = h > 0 ? static_cast<double>(e) / h : 0.0;
    for (int i = 0; i < m_arrRows.GetSize(); ++i)
    {
      CArray<int, int>& b = m_arrRows[i].m_arrBorders;
      const int n = static_cast<int>(b.GetSize());
      if (n == 0)
        continue;
      // Scaling from 3000 to 6000 twips turns 1000, 2000, 3000 into 2000, 4000, 6000. Fractions of
      // a twip are cut off.
      if (m_nWidthMode == 0)
      {
        if (h <= 0)
          break;
        for (int j = 0; j < n; ++j)
          b[j] = static_cast<int>(b[j] * factor);
      }
      else if (m_nWidthMode == 1)
      {
        // Shifting all borders alike changes only the first column: -500 turns 1000, 2000, 3000
        // into 500, 1500, 2500.
        if (b[0] + diff < kMinColumn)
        {
          Message(this, "Die erste Spalte ist zu schmal für die gewünschte Änderung", MB_OK | MB_ICONEXCLAMATION);
          break;
        }
        for (int j = 0; j < n; ++j)
          b[j] += diff;
      }
      else
      {
        // a one-column table compares with its left edge
        const int before = n >= 2 ? b[n - 2] : 0;
        // Only the last border moves, and it must stay kMinColumn to the right of the one before:
        // with 2000 and 3000 the lowest place is 2050.
        if (b[n - 1] + diff < before + kMinColumn)
        {
          Message(this, "Die letzte Spalte ist zu schmal für die gewünschte Änderung", MB_OK | MB_ICONEXCLAMATION);
          break;
        }
        b[n - 1] += diff;
      }
    }
  }
  DrawTable();
}

void CPelagonGridDlg::GetTableProp(CTableProp& prop) const
{
  prop.nCol = m_nColumns;
  prop.nRow = m_nRows;
  prop.colWidths.RemoveAll();
  prop.nWidth = 0;
  if (m_arrRows.GetSize() == 0)
    return;
  const CArray<int, int>& b = m_arrRows[0].m_arrBorders;
  if (m_nColumns >= 1 && m_nColumns <= b.GetSize())
    prop.nWidth = b[m_nColumns - 1];
  // Turns borders into widths: 1000, 1500, 3000 gives 1000, 500, 1500. LoadTemplate adds them up
  // again.
  for (int j = 0; j < b.GetSize(); ++j)
    prop.colWidths.Add(j == 0 ? b[0] : b[j] - b[j - 1]);
}

void CPelagonGridDlg::SaveTemplate()
{
  if (m_hWnd && !UpdateData(TRUE))
    return;
  CTableProp prop;
  GetTableProp(prop);
  const CString folder = GetWorkingDir();
  const CString path = ChooseTemplateFile(FALSE, this);
  // An empty path means the user cancelled; an existing file is replaced only after a Yes.
  if (!path.IsEmpty() &&
      (!FileExists(path) ||
       MessageBox(Tr("Die angegebene Datei existiert bereits. Überschreiben?"), nullptr, MB_YESNO | MB_ICONQUESTION) ==
           IDYES))
  {
    const int doc = TRELM_CreateDoc(path);
    if (doc)
    {
      const int table = TRELM_AddChildElement(TRELM_GetRootElement(doc), "table");
      prop.Write(table);
      if (!TRELM_SaveDoc(doc))
        WriteMessageLog("GridDlg", CString("the table template could not be saved: ") + path);
      TRELM_CloseDoc(doc);
    }
  }
  RestoreCurrentDirectory(folder);
}

void CPelagonGridDlg::LoadTemplate()
{
  const CString folder = GetWorkingDir();
  const CString path = ChooseTemplateFile(TRUE, this);
  RestoreCurrentDirectory(folder);
  if (path.IsEmpty())
    return;
  const int doc = TRELM_OpenDoc(path);
  if (!doc)
    return;
  const int root = TRELM_GetRootElement(doc);
  const int table = root ? TRELM_FindFirstChild(root, "table") : 0;
  if (!table)
  {
    TRELM_CloseDoc(doc);
    return;
  }
  CTableProp prop;
  prop.Read(table);
  TRELM_CloseDoc(doc);
  const int widths = static_cast<int>(prop.colWidths.GetSize());
  // A template without widths leaves the table as it is.
  if (widths == 0)
    return;
  m_nRows = prop.nRow;
  m_nColumns = prop.nCol;
  for (int i = 0; i < m_arrRows.GetSize(); ++i)
  {
    COleRichEditCtrl::CRtfTableRow& row = m_arrRows[i];
    row.m_nCells = widths;
    row.m_arrBorders.SetSize(widths);
    // The running sum makes borders of the widths, the same in each row: 1000, 500, 1500 becomes
    // 1000, 1500, 3000.
    int sum = 0;
    for (int j = 0; j < widths; ++j)
      row.m_arrBorders[j] = sum += prop.colWidths[j];
    row.m_arrCells.SetSize(widths);
    for (int j = 0; j < widths; ++j)
      if (row.m_arrCells[j].IsEmpty())
        row.m_arrCells[j] = " ";
  }
  // DrawTable begins by reading the controls, so the loaded values must be in them first.
  if (m_hWnd)
    UpdateData(FALSE);
  DrawTable();
}

// ---- The editor's table commands

void CPelagonGridDlg::WriteBackRows(const COleRichEditCtrl::CRtfTableRowArray& rows, CString& strText, BOOL bNewTable)
{
  std::string text = strText.str();
  // Rows of a new table go before the closing paragraph, otherwise before the last brace, or at
  // the end of a text without one.
  std::size_t insertAt = bNewTable ? text.rfind("\\par}") : std::string::npos;
  if (insertAt == std::string::npos)
    insertAt = text.rfind('}');
  if (insertAt == std::string::npos)
    insertAt = text.size();
  // From the last row to the first, because the positions refer to the text as parsed and a
  // replacement shifts what follows it. Added rows stand at the end of the array, so they go in
  // while insertAt still holds, each before the one inserted just now, which keeps their order.
  for (int i = static_cast<int>(rows.GetSize()) - 1; i >= 0; --i)
  {
    const COleRichEditCtrl::CRtfTableRow& row = rows[i];
    CString rebuilt;
    row.ToRtf(rebuilt);
    if (row.m_nStart < 0)
    {
      if (!row.m_bDeleted)
        text.insert(insertAt, rebuilt.str());
      continue;
    }
    const std::size_t start = static_cast<std::size_t>(row.m_nStart);
    // A row whose range does not fit the text is passed over; an end beyond the text is cut to its
    // length below.
    if (start > text.size() || row.m_nEnd < row.m_nStart)
      continue;
    text.erase(start, std::min(text.size(), static_cast<std::size_t>(row.m_nEnd)) - start);
    if (!row.m_bDeleted)
      text.insert(start, rebuilt.str());
  }
  strText = text.c_str();
}

BOOL CPelagonGridDlg::InsertNewTable(COleRichEditCtrl& ctrl, CTableProp& defaults, CWnd* pParent)
{
  CString rtf;
  const CStringArray noTexts;
  COleRichEditCtrl::BuildTableRtf(defaults.nRow, defaults.nCol, defaults.colWidths, noTexts, rtf);
  CPelagonGridDlg dlg(pParent);
  // The new table is built as RTF and parsed back, so the dialog handles it like an existing one.
  COleRichEditCtrl::ParseTableRows(rtf, dlg.m_arrRows);
  dlg.m_nColumns = defaults.nCol;
  dlg.m_nRows = defaults.nRow;
  if (dlg.DoModal() != IDOK)
    return FALSE;
  // After OK the caller's defaults take over the table's final counts and widths; Cancel leaves
  // them and the control untouched.
  defaults.nCol = dlg.m_nColumns;
  defaults.nRow = dlg.m_nRows;
  if (dlg.m_arrRows.GetSize() > 0)
  {
    const CArray<int, int>& b = dlg.m_arrRows[0].m_arrBorders;
    defaults.colWidths.RemoveAll();
    for (int j = 0; j < b.GetSize(); ++j)
      defaults.colWidths.Add(j == 0 ? b[0] : b[j] - b[j - 1]);
  }
  WriteBackRows(dlg.m_arrRows, rtf, TRUE);
  StreamRtfIn(ctrl, rtf);
  return TRUE;
}

BOOL CPelagonGridDlg::ChangeSelectedTable(COleRichEditCtrl& ctrl, CWnd* pParent)
{
  RtfBufferList list;
  ctrl.StreamOut(list, TRUE);
  CString rtf;
  // The buffer may or may not end in a zero; strnlen stops at the first one or at the buffer's
  // size.
  if (list.GetSize() > 0)
    rtf = CString(list.GetAt(0), static_cast<int>(strnlen(list.GetAt(0), static_cast<std::size_t>(list.GetSizeAt(0)))));
  if (!ChangeTableText(rtf, pParent))
    return FALSE;
  StreamRtfIn(ctrl, rtf);
  return TRUE;
}

BOOL CPelagonGridDlg::ChangeTableText(CString& strRtf, CWnd* pParent)
{
  CPelagonGridDlg dlg(pParent);
  const int found = COleRichEditCtrl::ParseTableRows(strRtf, dlg.m_arrRows);
  // The parser answers the number of rows, 0 for no table and a negative number for nested ones.
  // Past both checks row 0 exists, which the column count below needs.
  if (found < 0)
  {
    Message(pParent, "Verschachtelte Tabellen bitte in MS-WORD bearbeiten.", MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  if (found == 0)
  {
    Message(pParent, "Bitte zunächst die zu ändernde Tabelle markieren.", MB_OK | MB_ICONINFORMATION);
    return FALSE;
  }
  dlg.m_nColumns = dlg.m_arrRows[0].m_nCells;
  dlg.m_nRows = found;
  if (dlg.DoModal() != IDOK)
    return FALSE;
  WriteBackRows(dlg.m_arrRows, strRtf, FALSE);
  return TRUE;
}
