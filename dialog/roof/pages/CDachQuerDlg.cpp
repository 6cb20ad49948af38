/*
 * Edits the cross-sections, spacing and material of the roof in three linked grids whose cells are
 * bound to m_Quer of the shared roof data. BuildGrid lays a grid out, ShowRow gives the cells
 * their types, and ExchangeData loads or stores them. An edited cell reaches CheckCell, which
 * compares it with the stored value, stores through ExchangeData and then marks the affected side
 * in m_Eipu. The comparison has to come first, because after storing there is no difference left
 * to find. The page's UpdateData runs the three exchanges together.
 */
#include "CDachQuerDlg.h"

#include "CDachData.h"
#include "CDachQuerZusDlg.h"
#include "CMateHandler.h"
#include "TimberStandardName.h"

#include <sarnik.h>

#include <initializer_list>

namespace {

const char kContext[] = "DachQuer";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachQuerDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.style = WS_CHILD | DS_CONTROL | DS_SETFONT;
    t.cx = 400;
    t.cy = 260;
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_RAFTERS, WS_TABSTOP | WS_BORDER, 4, 4, 196, 100},
        {GRIDCTRL_CLASSNAME, "", D::IDC_COLLARBEAMS, WS_TABSTOP | WS_BORDER, 204, 4, 192, 100},
        {GRIDCTRL_CLASSNAME, "", D::IDC_SPACING, WS_TABSTOP | WS_BORDER, 4, 110, 196, 80},
        {"BUTTON", "Querschnittsverstärkung", D::IDC_REINFORCEMENT, WS_TABSTOP, 4, 196, 110, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Without data the type is 0, which HasOneMember counts among the roofs with one member.
int RoofType(const CDachData* pData) { return pData ? pData->m_Steu.dachtyp : 0; }
bool IsCheckMode(const CDachData* pData) { return pData && pData->m_Steu.grafik.berart == 1; }
// The single rafter, hip and valley rafter have one member: no right side, no collar beams.
bool HasOneMember(int nType) { return nType == 0 || nType == 5 || nType == 6; }

// One value column of a grid: the cells of rows 1 to n bound to the given values.
template <int N> struct ValueColumn
{
  // The pointers lead into the caller's DACH_QuerType, with values[0] belonging to row 1. The
  // column owns nothing and must not outlive that data.
  CDouble* values[N];
};

// Whether a stored column differs from its cells; storing and showing a column.
template <int N> bool ColumnChanged(COstrelGridCtrl& g, int nCol, const ValueColumn<N>& c)
{
  bool changed = false;
  for (int r = 0; r < N; ++r)
    changed |= g.IsCellCDoubleChanged(r + 1, nCol, c.values[r], true);
  return changed;
}
template <int N> void StoreColumn(COstrelGridCtrl& g, int nCol, const ValueColumn<N>& c)
{
  for (int r = 0; r < N; ++r)
    g.StoreCellCDouble(r + 1, nCol, c.values[r], true);
}
template <int N> void ShowColumn(COstrelGridCtrl& g, int nCol, const ValueColumn<N>& c)
{
  for (int r = 0; r < N; ++r)
    g.ShowCellCDouble(r + 1, nCol, *c.values[r], true);
}

ValueColumn<4> RafterColumn(DACH_QuerType& q, bool bLeft)
{
  // The order must follow the captions set in CDachQuerGrid01::BuildGrid: width, thickness, then
  // the same two for the cantilever.
  return bLeft ? ValueColumn<4>{{&q.lb, &q.ld, &q.lbK, &q.ldK}} : ValueColumn<4>{{&q.rb, &q.rd, &q.rbK, &q.rdK}};
}

ValueColumn<3> CollarBeamColumn(DACH_QuerType& q, bool bFirst)
{
  // Covers rows 1 to 3. Row 4 holds a list choice stored as an int, so it is exchanged separately.
  return bFirst ? ValueColumn<3>{{&q.k1b, &q.k1d, &q.k1skz}} : ValueColumn<3>{{&q.k2b, &q.k2d, &q.k2skz}};
}

// The button in column 2 copies to the right and the one in column 3 to the left; the
// OnButtonClicked methods rely on these positions.
void DefineCopyButtons(COstrelGridCtrl& g, int nRow)
{
  g.DefineCell(nRow, 2, COstrelGridCtrl::typeButton, "");
  g.SetButtonText(nRow, 2, ">>");
  g.DefineCell(nRow, 3, COstrelGridCtrl::typeButton, "");
  g.SetButtonText(nRow, 3, "<<");
}

}  // namespace

CString DachQuerText(LPCTSTR pszText) { return Tr(pszText); }

// ---- Rafters

void CDachQuerGrid01::BuildGrid()
{
  SetupGrid(6, 4, 1, 0);
  const int widths[] = {40, 10, 30, 30};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Sparren"));
  SetCenteredText(0, 2, Tr("links"));
  SetCenteredText(0, 3, Tr("rechts"));
  const char* const captions[] = {"Breite", "Dicke", "Breite Kragarm", "Dicke Kragarm"};
  for (int r = 1; r <= 4; ++r)
    SetCellText(r, 0, Tr(captions[r - 1]));
  RecalcLayout();
}

void CDachQuerGrid01::ShowRow(int nRow)
{
  // The call for row 1 defines the cells of the whole grid, and calls for other rows return at
  // once.
  if (nRow != 1)
    return;
  for (int r = 1; r <= 4; ++r)
    for (int c = 2; c <= 3; ++c)
      DefineCell(r, c, typeValue, "%.1lf cm");
  DefineCopyButtons(*this, 5);
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
}

void CDachQuerGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_QuerType& q = m_pData->m_Quer;
  if (bSave) {
    // Both columns are compared before anything is written, so an exchange without a change does
    // not redraw the preview.
    if (ColumnChanged(*this, 2, RafterColumn(q, true)) || ColumnChanged(*this, 3, RafterColumn(q, false))) {
      StoreColumn(*this, 2, RafterColumn(q, true));
      StoreColumn(*this, 3, RafterColumn(q, false));
      m_pData->RefreshPreview(nullptr);
    }
  } else {
    ShowColumn(*this, 2, RafterColumn(q, true));
    ShowColumn(*this, 3, RafterColumn(q, false));
  }
  const bool check = IsCheckMode(m_pData);
  const bool twoSides = !HasOneMember(RoofType(m_pData));
  // Outside check mode only the width in row 1 is offered. The hidden rows are still loaded and
  // stored with the others.
  SetRowVisible(2, check);
  SetRowVisible(3, check);
  SetRowVisible(4, check);
  SetRowVisible(5, twoSides);
  // With one member there is no right side, so column 3 and the row of copy buttons disappear.
  SetColumnVisible(3, twoSides, true);
  Redraw();
}

void CDachQuerGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nType;
  if (!m_pData || nRow < 1 || nRow > 4 || (nCol != 2 && nCol != 3))
    return;
  // a cell passed with Enter or Tab changes nothing the single points depend on
  const bool changed = IsCellCDoubleChanged(nRow, nCol, RafterColumn(m_pData->m_Quer, nCol == 2).values[nRow - 1], true);
  ExchangeData(true);
  if (changed)
    m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 1 : 2);
}

void CDachQuerGrid01::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pData || nRow != 5 || (nCol != 2 && nCol != 3))
    return;
  const int to = nCol == 2 ? 3 : 2;
  // The four rows are copied whether or not the check-mode rows are visible. ExchangeData then
  // stores them, and the target side is marked even if the values were already equal.
  for (int r = 1; r <= 4; ++r)
    SetCellCDouble(r, to, GetCellCDouble(r, nCol));
  ExchangeData(true);
  // ">>" gave the right rafter new values, "<<" the left one
  m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 2 : 1);
}

void CDachQuerGrid01::OnCellClicked(int nRow, int nCol) { (void)nRow, (void)nCol; }

// ---- Collar beams or joist floors

void CDachQuerGrid02::BuildGrid()
{
  // Emptied first, so that building the grid again does not list the entries twice.
  m_Parts.ClearItems();
  // The first argument is the id that ends up in k1nt and k2nt, the second the text shown.
  m_Parts.AddItem(1, "1");
  m_Parts.AddItem(2, "2");
  SetupGrid(6, 4, 1, 0);
  const int widths[] = {38, 12, 30, 30};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  const char* const captions[] = {"Breite", "Dicke", "Knicklänge", "Teiligkeit"};
  for (int r = 1; r <= 4; ++r)
    SetCellText(r, 0, Tr(captions[r - 1]));
  SetCellText(3, 1, "skz");
  SetColumnCaption(0, Tr("Kehlbalken"));
  SetCenteredText(0, 2, "1");
  SetCenteredText(0, 3, "2");
  RecalcLayout();
}

void CDachQuerGrid02::ShowRow(int nRow)
{
  if (nRow != 1)
    return;
  for (int c = 2; c <= 3; ++c) {
    DefineCell(1, c, typeValue, "%.1lf cm");
    DefineCell(2, c, typeValue, "%.1lf cm");
    DefineCell(3, c, typeValue, "%.2lf m");
    DefineCell(4, c, typeCombo, "");
    m_Parts.FillGridCombo(this, 4, c, -1);
  }
  DefineCopyButtons(*this, 5);
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
}

void CDachQuerGrid02::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  const int type = RoofType(m_pData);
  // Types 1 and 2 have a joist floor in place of collar beams, so the same cells appear under
  // another heading.
  const CString header = Tr(type == 1 || type == 2 ? "Holzbalkendecke" : "Kehlbalken");
  SetColumnCaption(0, header);
  SetHeaderText(0, header);  // the strip keeps the caption it was laid out with
  SetRowVisible(2, IsCheckMode(m_pData));
  // Grid column and index into bauteil are the same number: the first beam uses 2 for both, the
  // second 3. This must come before the storing below, which asks IsCellEnabled.
  for (int beam = 0; beam < 2; ++beam)
    SetColumnEnabled(2 + beam, m_pData->m_Syst.bauteil[2 + beam].exist);
  DACH_QuerType& q = m_pData->m_Quer;
  int* parts[] = {&q.k1nt, &q.k2nt};
  if (bSave) {
    bool changed = ColumnChanged(*this, 2, CollarBeamColumn(q, true)) || ColumnChanged(*this, 3, CollarBeamColumn(q, false));
    for (int beam = 0; beam < 2; ++beam) {
      // The choice is picked into a copy, so the stored number is still there to compare with. A
      // disabled column or a cell without a choice counts as unchanged.
      int id = *parts[beam];
      changed |= IsCellEnabled(4, 2 + beam) && m_Parts.PickFromGridCell(this, 4, 2 + beam, id) && id != *parts[beam];
    }
    if (changed) {
      StoreColumn(*this, 2, CollarBeamColumn(q, true));
      StoreColumn(*this, 3, CollarBeamColumn(q, false));
      // Now the choice goes straight into the data. For a beam that does not exist the stored
      // number is kept.
      for (int beam = 0; beam < 2; ++beam)
        if (IsCellEnabled(4, 2 + beam))
          m_Parts.PickFromGridCell(this, 4, 2 + beam, *parts[beam]);
      m_pData->RefreshPreview(nullptr);
    }
  } else {
    ShowColumn(*this, 2, CollarBeamColumn(q, true));
    ShowColumn(*this, 3, CollarBeamColumn(q, false));
    for (int beam = 0; beam < 2; ++beam)
      m_Parts.ShowInGridCell(this, 4, 2 + beam, *parts[beam], "");
  }
  Redraw();
}

void CDachQuerGrid02::CheckCell(int nRow, int nCol, int nType)
{
  (void)nType;
  if (!m_pData || nRow < 1 || nRow > 4 || (nCol != 2 && nCol != 3))
    return;
  // Row 4 has no number to compare, so a choice made there counts as a change even if it repeats
  // the old one. Rows 1 to 3 replace this with a real comparison.
  bool changed = true;
  if (nRow <= 3)
    changed = IsCellCDoubleChanged(nRow, nCol, CollarBeamColumn(m_pData->m_Quer, nCol == 2).values[nRow - 1], true);
  ExchangeData(true);
  if (changed)
    m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 3 : 4);
}

void CDachQuerGrid02::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  // A choice in the list is stored at once, by the same path as an edited cell.
  CheckCell(nRow, nCol, typeDropList);
}

void CDachQuerGrid02::OnButtonClicked(int nRow, int nCol)
{
  // Row 1 stands for the whole column here: if the source beam does not exist, its column is
  // disabled and nothing is copied.
  if (!m_pData || nRow != 5 || (nCol != 2 && nCol != 3) || !IsCellEnabled(1, nCol))
    return;
  const int to = nCol == 2 ? 3 : 2;
  for (int r = 1; r <= 3; ++r)
    SetCellCDouble(r, to, GetCellCDouble(r, nCol));
  // The list choice is copied by its index, which works because both cells are filled from the
  // same m_Parts.
  SetComboIndex(4, to, GetComboIndex(4, nCol));
  ExchangeData(true);
  m_pData->m_Eipu.MarkSideChanged(nCol == 2 ? 4 : 3);
}

void CDachQuerGrid02::OnCellClicked(int nRow, int nCol) { (void)nRow, (void)nCol; }

// ---- Spacing, notch depth and material

void CDachQuerGrid03::FillMaterials()
{
  m_Materials.RemoveAll();
  CMateHandler& h = GetMateHandler();
  h.OpenStandardDb(1);
  h.OpenUserDb(1);
  const int annex = m_pData ? m_pData->m_nLaendercode : 0;
  h.ListObjects("Holz", "Natur- u. Brettschichtholz", TimberStandardName(m_pData ? m_pData->m_nNorm : 0, annex),
                m_Materials);
  // BuildGrid calls this before SetupGrid, when row 3 may not exist yet; it sets the items itself
  // afterwards.
  if (GetRowCount() > 3)
    SetComboItems(3, 2, m_Materials);
}

void CDachQuerGrid03::BuildGrid()
{
  FillMaterials();
  SetupGrid(5, 3, 0, 0);
  const int widths[] = {30, 5, 20};
  for (int c = 0; c < 3; ++c)
    SetColumnWidth(c, widths[c]);
  SetRowVisible(0, false);
  const char* const captions[] = {"Sparrenabstand", "Aufklauung", "Material      ", "Materialeditor"};
  for (int r = 1; r <= 4; ++r)
    SetCellText(r, 0, Tr(captions[r - 1]));
  SetColumnCaption(0, " ");
  SetComboItems(3, 2, m_Materials);
  RecalcLayout();
}

void CDachQuerGrid03::ShowRow(int nRow)
{
  if (nRow != 1)
    return;
  DefineCell(1, 2, typeValue, "%.2lf m");
  DefineCell(2, 2, typeValue, "%.1lf cm");
  DefineCell(3, 2, typeCombo, "");
  DefineCell(4, 2, typeButton, "");
  SetButtonText(4, 2, Tr("Materialeditor"));
  SetColumnDisabled(0, true);
  SetColumnDisabled(1, true);
}

void CDachQuerGrid03::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_QuerType& q = m_pData->m_Quer;
  // The text is read before FillMaterials replaces the list's items, which could lose the
  // selection.
  const CString chosen = GetComboText(3, 2);
  FillMaterials();
  if (bSave) {
    if (IsCellCDoubleChanged(1, 2, &q.e, true) || IsCellCDoubleChanged(2, 2, &q.t, true)) {
      StoreCellCDouble(1, 2, &q.e, true);
      StoreCellCDouble(2, 2, &q.t, true);
      m_pData->RefreshPreview(nullptr);
    }
    // An empty text means no choice and keeps the stored material. The charring rate depends on
    // the material, so it is updated only when that changes.
    if (!chosen.IsEmpty() && chosen != q.material) {
      q.material = chosen;
      m_pData->UpdateCharringRate();
    }
  } else {
    ShowCellCDouble(1, 2, q.e, true);
    ShowCellCDouble(2, 2, q.t, true);
  }
  // The list has just been refilled, so the stored material is shown again after storing as well
  // as after loading.
  ShowCellComboText(3, 2, q.material, false);
  const int type = RoofType(m_pData);
  // Roof types 5 and 6 have no rafter spacing to enter.
  SetRowVisible(1, type != 5 && type != 6);
  Redraw();
}

void CDachQuerGrid03::CheckCell(int nRow, int nCol, int nType)
{
  (void)nType;
  if (!m_pData)
    return;
  // Only the notch depth in row 2 marks anything in m_Eipu; a new spacing or material is stored
  // without a mark.
  const bool notchChanged = nRow == 2 && nCol == 2 && IsCellCDoubleChanged(2, 2, &m_pData->m_Quer.t, true);
  ExchangeData(true);
  if (notchChanged)
    m_pData->m_Eipu.MarkSideChanged(5);
}

void CDachQuerGrid03::OnButtonClicked(int nRow, int nCol)
{
  if (!m_pData || nRow != 4 || nCol != 2)
    return;
  // Pending input is stored first, so the editor opens with the material now chosen and the reload
  // below does not discard it.
  ExchangeData(true);
  const CDachData& d = *m_pData;
  GetMateHandler().OpenMaterialEditor("Holz", "Natur- u. Brettschichtholz", TimberStandardName(d.m_nNorm, d.m_nLaendercode),
                                      d.m_Quer.material, 0);
  // the editor may have added or renamed materials, or not have run at all
  ExchangeData(false);
}

void CDachQuerGrid03::OnCellClicked(int nRow, int nCol) { (void)nRow, (void)nCol; }

// ---- Page

IMPLEMENT_DYNAMIC(CDachQuerDlg, CDlgBaseDach)

BEGIN_MESSAGE_MAP(CDachQuerDlg, CDlgBaseDach)
  ON_BN_CLICKED(CDachQuerDlg::IDC_REINFORCEMENT, OnReinforcement)
END_MESSAGE_MAP()

CDachQuerDlg::CDachQuerDlg(CWnd* pParent) : CDlgBaseDach(IDD, pParent)
{
  RegisterTemplate();
  for (COstrelGridCtrlDach* g : std::initializer_list<COstrelGridCtrlDach*>{&m_Grid01, &m_Grid02, &m_Grid03})
    g->UseHeaderStrip(true);
}

CDachQuerDlg::~CDachQuerDlg() = default;

void CDachQuerDlg::DoDataExchange(CDataExchange* pDX)
{
  CDlgBaseDach::DoDataExchange(pDX);
  DDX_Control(pDX, IDC_RAFTERS, m_Grid01);
  DDX_Control(pDX, IDC_COLLARBEAMS, m_Grid02);
  DDX_Control(pDX, IDC_SPACING, m_Grid03);
}

BOOL CDachQuerDlg::OnInitDialog()
{
  CDlgBaseDach::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  AttachGrid(&m_Grid01, m_pData);
  AttachGrid(&m_Grid02, m_pData);
  AttachGrid(&m_Grid03, m_pData);
  // The leading 3 is the number of grids that follow and must be changed together with the list.
  LinkGrids(3, &m_Grid01, &m_Grid02, &m_Grid03);
  // FALSE tells the dialog manager not to move the focus to the first control.
  return FALSE;
}

BOOL CDachQuerDlg::UpdateData(BOOL bSave)
{
  // The grids get their data in OnInitDialog. A call before that finds m_Grid01 without data and
  // must leave the cells alone.
  if (!m_pData || !m_hWnd || !m_Grid01.m_pData)
    return TRUE;
  ShowGrid(m_Grid02, !HasOneMember(m_pData->m_Steu.dachtyp));
  // Reinforcement can be edited in check mode only.
  if (CWnd* button = GetDlgItem(IDC_REINFORCEMENT))
    button->EnableWindow(IsCheckMode(m_pData));
  const bool bStore = bSave != FALSE;
  m_Grid01.ExchangeData(bStore);
  m_Grid02.ExchangeData(bStore);
  m_Grid03.ExchangeData(bStore);
  return CDlgBaseDach::UpdateData(bSave);
}

void CDachQuerDlg::OnReinforcement()
{
  if (!m_pData)
    return;
  CDachQuerZusDlg dlg;
  dlg.SetData(m_pData);
  dlg.DoModal();
  // The result of DoModal is not looked at, so the preview is redrawn however the dialog was
  // closed.
  m_pData->RefreshPreview(nullptr);
}
