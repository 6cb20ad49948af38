#include "CDachLastZusatzDlg.h"

#include "CDachData.h"
#include "DachListRows.h"
#include "DachValueTakeOver.h"
#include "sketch_menu.h"

#include <sarnik.h>

namespace {

const char kContext[] = "DachLastZusatz";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

// The colour the additional loads are drawn in, given back when a highlight goes.
constexpr COLORREF kLoadColour = 0xC04040;

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachLastZusatzDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Zusatzlasten";
    t.cx = 590;
    t.cy = 400;
    t.items = {
        // the place of the sketch control, which the dialog creates there
        {"STATIC", "", D::IDC_SKETCH, 0, 7, 7, 576, 213},
        {"STATIC", "Sämtlichen Längenangaben sind auf das Hauptdach zu beziehen", D::IDC_NOTE, 0, 7, 224, 576, 10},
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 238, 576, 132},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 473, 378, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 533, 378, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// The unit of the load values by kind (0 uniform, 1 trapezoidal, 2 point) and reference (0 per
// running metre of roof, 1 on the member).
LPCTSTR LoadFormat(int nKind, int nReference)
{
  if (nKind == 2)
    return nReference == 1 ? "%.2lf kN" : "%.2lf kN/m";
  return nReference == 1 ? "%.2lf kN/m" : "%.2lf kN/m²";
}

}  // namespace

bool CDachLastZusatzGrid01::s_bChecking = false;

int CDachLastZusatzGrid01::RoofType() const { return m_pData ? m_pData->m_Steu.dachtyp : 0; }

void CDachLastZusatzGrid01::FillChoiceLists()
{
  const int type = RoofType();
  DachFillMemberChoices(m_Members, type, kContext);
  m_Kinds.ClearItems();
  m_Kinds.AddItem(0, Tr("Gleichlast"));
  m_Kinds.AddItem(1, Tr("Trapezlast"));
  m_Kinds.AddItem(2, Tr("Einzellast"));
  m_Directions.ClearItems();
  m_Directions.AddItem(0, Tr("vertikal"));
  m_Directions.AddItem(1, Tr("horizontal"));
  m_Directions.AddItem(2, Tr("senk.z.Dachfläche"));
  m_References.ClearItems();
  // hip and valley rafters carry their loads on the member only
  if (type >= 0 && type <= 4)
    m_References.AddItem(0, Tr("bezug auf lfd. m"));
  m_References.AddItem(1, Tr("bezug auf Bauteil"));
  m_Actions.ClearItems();
  const char* const actions[] = {"ständige Last", "Nutzlast",         "Schnee",
                                 "Wind von links", "Wind von rechts", "Wind auf Giebel"};
  for (int i = 0; i < 6; ++i)
    m_Actions.AddItem(i, Tr(actions[i]));
}

void CDachLastZusatzGrid01::RedrawSketch()
{
  if (m_pDlg)
    m_pDlg->DrawRoofSketch();
}

void CDachLastZusatzGrid01::BuildGrid()
{
  FillChoiceLists();
  SetupGrid(2, colCount, 1, 1);
  const int widths[colCount] = {8, 32, 23, 33, 30, 28, 18, 18, 21, 21};
  for (int c = 0; c < colCount; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Zusatzlasten"));
  SetCenteredText(0, colMember, Tr("Bauteil"));
  SetCenteredText(0, colKind, Tr("Art"));
  SetCenteredText(0, colDirection, Tr("Richtung"));
  SetCenteredText(0, colReference, Tr("Lastbreite"));
  SetCenteredText(0, colAction, Tr("Einwirkung"));
  SetRichHeaderCell(0, colXa, Tr("x\\sub A"));
  SetRichHeaderCell(0, colXl, Tr("x\\sub L"));
  SetRichHeaderCell(0, colQa, Tr("q\\sub A"));
  SetRichHeaderCell(0, colQe, Tr("q\\sub E"));
  RecalcLayout();
  m_bClipboardValid = false;
  RedrawSketch();
}

void CDachLastZusatzGrid01::ShowRow(int nRow)
{
  DefineCell(nRow, colNumber, typeInt, "");
  ChoiceList* lists[] = {&m_Members, &m_Kinds, &m_Directions, &m_References, &m_Actions};
  for (int c = colMember; c <= colAction; ++c) {
    DefineCell(nRow, c, typeCombo, "");
    lists[c - colMember]->FillGridCombo(this, nRow, c, -1);
    SetComboText(nRow, c, "");
  }
  DachShowEmptyLengthCells(*this, nRow, {colXa, colXl, colQa, colQe}, m_pData ? &m_pData->m_Parser : nullptr);
  if (nRow == 1) {
    AddRowMenuWithBlankRow();
    // the value cells of every row take over values of other positions
    AddMenuItem(1, colXa, kAllCells, colQe, "Separator", static_cast<UINT>(-1), 0);
    AddMenuItem(1, colXa, kAllCells, colQe, Tr("Lastübernahme"), kDachTakeOverCommand, 0);
  }
  SetColumnVisible(colMember, DachHasMemberChoice(RoofType()), false);
  RecalcLayout();
}

void CDachLastZusatzGrid01::RowChoices(int nRow, int& nKind, int& nReference)
{
  nKind = nReference = -1;
  if (!m_pData)
    return;
  const std::vector<DACH_ZusatzLastType>& list = m_pData->m_Last.zusatz;
  if (nRow >= 1 && nRow < GetRowCount() - 1 && nRow - 1 < static_cast<int>(list.size())) {
    nKind = list[static_cast<std::size_t>(nRow - 1)].art;
    nReference = list[static_cast<std::size_t>(nRow - 1)].lastbreite;
    return;
  }
  m_Kinds.PickFromGridCell(this, nRow, colKind, nKind);
  m_References.PickFromGridCell(this, nRow, colReference, nReference);
}

void CDachLastZusatzGrid01::UpdateCellStates()
{
  if (!m_pData)
    return;
  std::vector<DACH_ZusatzLastType>& list = m_pData->m_Last.zusatz;
  for (int r = 1; r < GetRowCount(); ++r) {
    int kind = 0, reference = 0;
    RowChoices(r, kind, reference);
    const bool record = r < GetRowCount() - 1 && r - 1 < static_cast<int>(list.size());
    int member = -1;
    if (record)
      member = list[static_cast<std::size_t>(r - 1)].bauteil;
    else
      m_Members.PickFromGridCell(this, r, colMember, member);
    SetCellEnabled(r, colDirection, member != 3 && member != 4);
    SetCellEnabled(r, colXa, true);
    SetCellEnabled(r, colQa, true);
    SetCellEnabled(r, colXl, kind != 2);
    SetCellEnabled(r, colQe, kind == 1);
    if (!record)
      continue;
    DACH_ZusatzLastType& z = list[static_cast<std::size_t>(r - 1)];
    CDouble* values[] = {&z.xa, &z.xl, &z.qa, &z.qe};
    for (int c = colXa; c <= colQe; ++c)
      StoreCellCDouble(r, c, values[c - colXa], true);
    const LPCTSTR unit = LoadFormat(kind, reference);
    SetCellFormat(r, colQa, "%lf", unit, 1.0);
    SetCellFormat(r, colQe, "%lf", unit, 1.0);
    for (int c = colXa; c <= colQe; ++c) {
      ShowCellCDouble(r, c, *values[c - colXa], true);
      if (!IsCellEnabled(r, c))
        SetCellText(r, c, "");
    }
  }
  SetColumnVisible(colMember, DachHasMemberChoice(RoofType()), false);
  Redraw();
}

void CDachLastZusatzGrid01::UpdateValueCaptions(int nRow)
{
  int kind = -1, reference = -1;
  RowChoices(nRow, kind, reference);
  static const char* const captions[3][4] = {{"x\\sub A", "x\\sub L", "q", ""},
                                             {"x\\sub A", "x\\sub L", "q\\sub A", "q\\sub E"},
                                             {"x\\sub A", " ", "P", " "}};
  if (kind < 0 || kind > 2)
    return;
  for (int c = colXa; c <= colQe; ++c) {
    const char* text = captions[kind][c - colXa];
    SetRichHeaderCell(0, c, *text && std::string(text) != " " ? Tr(text) : CString(text));
  }
  Redraw();
}

void CDachLastZusatzGrid01::ExchangeData(bool bSave)
{
  if (!m_pData || m_bExchanging)
    return;
  m_bExchanging = true;
  CDachData& d = *m_pData;
  std::vector<DACH_ZusatzLastType>& list = d.m_Last.zusatz;
  const int type = RoofType();
  if (bSave) {
    list.clear();
    // one record carried from row to row: a cell without a valid choice, or a disabled value
    // cell, keeps the value of the row above
    DACH_ZusatzLastType z;
    z.bauteil = z.art = z.richtg = z.lastbreite = z.einwArt = 0;
    for (int r = 1; r + 1 < GetRowCount(); ++r) {
      m_Members.PickFromGridCell(this, r, colMember, z.bauteil);
      m_Kinds.PickFromGridCell(this, r, colKind, z.art);
      m_Directions.PickFromGridCell(this, r, colDirection, z.richtg);
      m_References.PickFromGridCell(this, r, colReference, z.lastbreite);
      m_Actions.PickFromGridCell(this, r, colAction, z.einwArt);
      StoreCellCDouble(r, colXa, &z.xa, true);
      StoreCellCDouble(r, colXl, &z.xl, true);
      StoreCellCDouble(r, colQa, &z.qa, true);
      StoreCellCDouble(r, colQe, &z.qe, true);
      z.bauteil = DachMemberOfRoofType(type, z.bauteil);
      // collar beams and floors carry vertical loads only
      if (type >= 1 && type <= 4 && (z.bauteil == 3 || z.bauteil == 4))
        z.richtg = 0;
      for (CDouble* v : {&z.xa, &z.xl, &z.qa, &z.qe})
        v->m_pParser = &d.m_Parser;
      list.push_back(z);
    }
    m_bExchanging = false;
    RedrawSketch();
    return;
  }

  FillChoiceLists();
  SetDataRowCount(1);
  SetDataRowCount(static_cast<int>(list.size()) + 2);
  int row = 1;
  for (const DACH_ZusatzLastType& z : list) {
    // A single rafter has only the left rafter; records of other members go at the next store.
    if (type == 0 && z.bauteil != 1)
      continue;
    SetCellInt(row, colNumber, row);
    m_Members.ShowInGridCell(this, row, colMember, z.bauteil, "");
    m_Kinds.ShowInGridCell(this, row, colKind, z.art, "");
    m_Directions.ShowInGridCell(this, row, colDirection, z.bauteil == 3 || z.bauteil == 4 ? 0 : z.richtg, "");
    if (z.bauteil == 3 || z.bauteil == 4)
      SetComboText(row, colDirection, "");
    m_References.ShowInGridCell(this, row, colReference, z.lastbreite, "");
    m_Actions.ShowInGridCell(this, row, colAction, z.einwArt, "");
    ShowCellCDouble(row, colXa, z.xa, true);
    ShowCellCDouble(row, colXl, z.xl, true);
    ShowCellCDouble(row, colQa, z.qa, true);
    ShowCellCDouble(row, colQe, z.qe, true);
    ++row;
  }
  SetDataRowCount(row + 1);
  ShowRow(row);
  m_bExchanging = false;
  UpdateCellStates();
  Redraw();
}

void CDachLastZusatzGrid01::CheckCell(int nRow, int nCol, int nType)
{
  if (!m_pData || s_bChecking)
    return;
  s_bChecking = true;
  DachStoreListEdit(*this, nRow, nCol, nType);
  UpdateCellStates();
  UpdateValueCaptions(nRow);
  s_bChecking = false;
}

void CDachLastZusatzGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  CheckCell(nRow, nCol, typeDropList);
}

void CDachLastZusatzGrid01::OnCellClicked(int nRow, int nCol)
{
  COstrelGridCtrlDach::OnCellClicked(nRow, nCol);
  if (nRow < 1)
    return;
  UpdateCellStates();
  UpdateValueCaptions(nRow);
  if (m_pDlg)
    m_pDlg->HighlightObject(0x2000 + nRow);
  MarkRow(nRow);
}

void CDachLastZusatzGrid01::OnRowCommand(int nRow, int nCol, UINT nId)
{
  (void)nCol;
  if (!m_pData)
    return;
  if (nId == kDachTakeOverCommand) {
    // the grid edits a working copy: the value goes into the main dialog's roof data as well
    if (nCol >= colXa && nCol <= colQe)
      DachTakeOverValue(*this, nRow, nCol, m_pDlg ? m_pDlg->GetData() : nullptr);
    RedrawSketch();
    return;
  }
  // a delete leaves the focus where it is
  DachListRowCommand(*this, m_pData->m_Last.zusatz, nRow, nId, m_Clipboard, m_bClipboardValid, -1);
  RedrawSketch();
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachLastZusatzDlg, CDachGridPopUpDlg)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, pThis->OpenHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

CDachLastZusatzDlg::CDachLastZusatzDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  RegisterTemplate();
}

CDachLastZusatzDlg::~CDachLastZusatzDlg()
{
  // the sink calls into this dialog
  m_Sketch.SetEventSink({});
  m_Grid.SetDialog(nullptr);
}

void CDachLastZusatzDlg::SetFocusRequest(int nRow, int nCol)
{
  m_nFocusRow = nRow;
  m_nFocusCol = nCol;
}

BOOL CDachLastZusatzDlg::OnInitDialog()
{
  CDachGridPopUpDlg::OnInitDialog();
  // the sketch control takes the place and the id the template keeps for it
  CRect place(0, 0, 576, 213);
  if (CWnd* p = GetDlgItem(static_cast<int>(IDC_SKETCH))) {
    p->GetWindowRect(&place);
    ScreenToClient(&place);
    // through the handle: the temporary object GetDlgItem gave goes with its window
    ::DestroyWindow(p->GetSafeHwnd());
  }
  m_Sketch.Create(place, this, IDC_SKETCH);
  m_Sketch.SetEventHandlers(
      [this](long nCode, double x, double y, BOOL b1, BOOL b2) { OnSketchObjectClicked(nCode, x, y, b1, b2); },
      [this](long nCommand) { OnSketchMenuCommand(nCommand); });
  m_Grid.SetDialog(this);
  // the forced members and directions go into the working copy at once
  m_Grid.ExchangeData(true);
  if (m_nFocusRow >= 0)
    m_Grid.FocusCell(m_nFocusRow, m_nFocusCol);
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  if (CWnd* note = GetDlgItem(static_cast<int>(IDC_NOTE)))
    note->ShowWindow(type == 5 || type == 6 ? SW_SHOW : SW_HIDE);
  DrawRoofSketch();
  return FALSE;
}

void CDachLastZusatzDlg::DrawRoofSketch()
{
  if (!m_pData)
    return;
  CDachData& caller = *m_pData;
  // The caller is the main dialog's own roof data: whatever the drawing does, its loads and
  // control values are what they were afterwards.
  struct Lent
  {
    CDachData& data;
    DACH_LastType last;
    DACH_SteuType steu;
    ~Lent()
    {
      data.m_Last = last;
      data.m_Steu = steu;
    }
  } lent{caller, caller.m_Last, caller.m_Steu};
  caller.m_Last = WorkingCopy().m_Last;
  DACH_GrafikType& g = caller.m_Steu.grafik;
  g.lasten2d = 0;
  g.auflager2d = 1;
  g.querschnittsverst2d = 0;
  caller.DrawRoofSketch2D(&m_Sketch, TRUE);
  // a new drawing has nothing highlighted
  WorkingCopy().m_nHighlightId = 0;
}

void CDachLastZusatzDlg::HighlightObject(long nCode)
{
  // a click reaches the grid both as a focus change and as a click: a highlight stays as it is
  if (nCode != 0 && nCode == WorkingCopy().m_nHighlightId)
    return;
  WorkingCopy().HighlightSketchObject(&m_Sketch, static_cast<int>(nCode), FALSE, kLoadColour);
}

void CDachLastZusatzDlg::OnSketchMenuCommand(long nCommand)
{
  if (!m_pData || !ToggleSketchOption(static_cast<int>(nCommand), &m_pData->m_Steu.grafik))
    return;
  // a display option: it stays with the caller also on Cancel, and OK does not take it back
  WorkingCopy().m_Steu.grafik = m_pData->m_Steu.grafik;
  DrawRoofSketch();
}

void CDachLastZusatzDlg::OnSketchObjectClicked(long nCode, double x, double y, BOOL b1, BOOL b2)
{
  (void)x, (void)y, (void)b1, (void)b2;
  if (nCode != 0 && !(nCode & 0x2000))
    return;
  HighlightObject(nCode);
  if (nCode != 0)
    m_Grid.FocusCell(static_cast<int>(nCode & 0xFFF), CDachLastZusatzGrid01::colKind);
}

void CDachLastZusatzDlg::OpenHelp()
{
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  DachOpenHelp(kContext, DachLoadHelpFile(type, DachLoadHelpFile(0, nullptr)));
}
