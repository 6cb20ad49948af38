// The grids of the single-points tab.
#include "CDachEipuDlg.h"

#include "CDachData.h"
#include "CDachEipuDlg2.h"
#include "CDachEipuKBDlg.h"
#include "CMateHandler.h"
#include "CVerbind.h"

#include <algorithm>
#include <array>

namespace
{
// Labels, captions and message texts of this file are looked up here before display. The fastener
// names in the combo lists are shown as the database gives them.
CString Tr(LPCTSTR pszText) { return DachEipuText(pszText); }

// One fixed header row, no fixed column; the heading is the caption of column 0.
void SetUp(COstrelGridCtrl& g, int nRows, std::initializer_list<int> widths, LPCTSTR pszHeading, bool bHideHeader)
{
  // nRows counts the header, so a grid with six points asks for seven rows, and the data rows keep
  // the numbers 1 to 6 even when row 0 is hidden.
  g.SetupGrid(nRows, static_cast<int>(widths.size()), 1, 0);
  int c = 0;
  for (int w : widths)
    g.SetColumnWidth(c++, w);
  g.SetColumnCaption(0, Tr(pszHeading));
  if (bHideHeader)
    g.SetRowVisible(0, false);
  g.RecalcLayout();
}

// Fills the caption column and locks the leading cells of the row. Grids with a spacer column pass
// 2; the default of 1 leaves column 1 free for a check box.
void Label(COstrelGridCtrl& g, int nRow, LPCTSTR pszText, int nDisabledColumns = 1)
{
  g.SetCellText(nRow, 0, Tr(pszText));
  for (int c = 0; c < nDisabledColumns; ++c)
    g.SetCellDisabled(nRow, c, true);
}

// Selects a stored text in a combo cell; a text the list no longer holds shows no choice (and
// stays stored, since storing skips a cell without choice).
void ShowStoredText(COstrelGridCtrl& g, const ChoiceList& list, int nRow, int nCol, const CString& text)
{
  g.SetComboIndex(nRow, nCol, list.IndexOfText(text, -1));
}

// nCheck refers to the document's own value, so hiding a row also drops the choice of a point the
// roof no longer has. Showing the row again later does not bring the tick back.
void ShowRowClearing(COstrelGridCtrl& g, int nRow, bool bVisible, int& nCheck, int nCheckColumn)
{
  g.SetRowVisible(nRow, bVisible);
  if (!bVisible && nCheck) {
    nCheck = 0;
    g.ShowCellCheck(nRow, nCheckColumn, 0, false);
  }
}

// The point checks in the order of the point-choice rows.
std::array<int*, 6> PointChecks(CDachData& d)
{
  // The pointers lead into d and hold only as long as it does. The row tables of grids 01 and 07
  // are matched to this order by index, so a change here has to be made there too.
  DACH_EipuType& e = d.m_Eipu;
  return {&e.first.first_chk, &e.kehlbalken[0].chk, &e.kehlbalken[1].chk, &e.fuss.fuss_chk,
          &e.zwischen.zwischen_chk, &e.SaveAs};
}

// Reads the checks of the cells into the data only when one of them changed; whether one did.
bool StoreChecksIfChanged(COstrelGridCtrl& g, const std::array<int*, 6>& values, const std::array<int, 6>& rows,
                          int nColumn)
{
  // Cell and value are compared as true or false, so a stored 2 and a ticked cell count as equal.
  bool changed = false;
  for (std::size_t i = 0; i < values.size(); ++i)
    changed = changed || ((g.GetCheck(rows[i], nColumn) != 0) != (*values[i] != 0));
  // One difference is enough to store all six cells. Without a difference the data stay untouched
  // and the caller can spare the preview refresh.
  if (changed)
    for (std::size_t i = 0; i < values.size(); ++i)
      g.StoreCellCheck(rows[i], nColumn, values[i], true);
  return changed;
}
}  // namespace

// ---- Base

int CDachEipuGridBase::RoofType() const { return m_pData ? m_pData->m_Steu.dachtyp : 0; }

// nBeam is 0 or 1 and selects member 2 or 3 of the roof. Without data RoofType gives 0, and the
// test of m_pData comes before the member list is read, so the answer is then false.
bool CDachEipuGridBase::CollarBeamShown(int nBeam) const
{
  const int type = RoofType();
  return m_pData && m_pData->m_Syst.bauteil[2 + nBeam].exist && type >= 1 && type <= 4;
}

void CDachEipuGridBase::RefreshPreview()
{
  if (m_pData)
    m_pData->RefreshPreview(nullptr);
}

// ---- Grid 01: the choice of points

void CDachEipuGrid01::BuildGrid()
{
  SetUp(*this, 7, {55, 10, 15}, "Auswahl der Einzelpunkte", true);
  const char* const labels[] = {"Firstpunkt", "Kehlbalkenanschluss 1", "Kehlbalkenanschluss 2", "Fußpunkt",
                                "Zwischenlager", "Velk-Tirsk/H8-Pos. erzeugen"};
  for (int r = 1; r <= 6; ++r)
    Label(*this, r, labels[r - 1], 2);
}

void CDachEipuGrid01::ShowRow(int nRow)
{
  if (nRow >= 1 && nRow <= 6)
    DefineCell(nRow, 2, typeCheck, "");
}

// Both directions end in UpdateRows, because stored checks and freshly shown ones alike have to be
// matched with the rows the roof type allows.
void CDachEipuGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  const std::array<int*, 6> checks = PointChecks(*m_pData);
  const std::array<int, 6> rows = {1, 2, 3, 4, 5, 6};
  if (bSave) {
    if (StoreChecksIfChanged(*this, checks, rows, 2))
      RefreshPreview();
  } else {
    for (std::size_t i = 0; i < checks.size(); ++i)
      ShowCellCheck(rows[i], 2, *checks[i], false);
  }
  UpdateRows();
}

void CDachEipuGrid01::UpdateRows()
{
  // Relies on the caller having tested m_pData. ExchangeData does so before it comes here.
  CDachData& d = *m_pData;
  const int type = RoofType();
  const bool floors = type == 1 || type == 2;
  // Types 0, 5 and 6 have no ridge point, and type 1 has one only with a vertical ridge support.
  // Type 2 without such a support still shows the row, while type 1 without it hides the row and
  // clears its check.
  const bool ridge = !(type == 0 || type == 5 || type == 6) && (type != 1 || d.HasVerticalRidgeSupport());
  ShowRowClearing(*this, 1, ridge, d.m_Eipu.first.first_chk, 2);
  ShowRowClearing(*this, 2, CollarBeamShown(0), d.m_Eipu.kehlbalken[0].chk, 2);
  ShowRowClearing(*this, 3, CollarBeamShown(1), d.m_Eipu.kehlbalken[1].chk, 2);
  SetCellText(2, 0, Tr(floors ? "Anschluss Holzbalkendecke 1" : "Kehlbalkenanschluss 1"));
  SetCellText(3, 0, Tr(floors ? "Anschluss Holzbalkendecke 2" : "Kehlbalkenanschluss 2"));
  SetCellText(4, 0, Tr("Fußpunkt"));
  const CString& module = d.m_strModuleName;
  // For these modules the row also stands for the ridge support, hence the combined caption.
  const bool oneRafter = module == "H4" || module == "H5" || module == "H6";
  SetCellText(5, 0, Tr(oneRafter ? "Zwischen- / Firstlager" : "Zwischenlager"));
  SetRowVisible(5, true);
  SetRowVisible(6, true);
  Redraw();
}

void CDachEipuGrid01::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  if (!m_pData)
    return;
  // Inside the input dialog all tabs are updated together; a page standing alone updates just
  // itself. ShowControls follows afterwards so that it finds the new checks in the data.
  if (CDachInputDialog* dlg = m_pData->GetInputDialog())
    dlg->UpdateAllTabs(TRUE);
  else if (m_pPage)
    m_pPage->UpdateData(TRUE);
  if (m_pPage)
    m_pPage->ShowControls();
}

// ---- Grid 02: the ridge point

void CDachEipuGrid02::FillFastenerChoices(bool bNailsOnly, int nCollarBeam)
{
  // Emptied before the test for data, so that a grid without a document offers no fasteners left
  // from an earlier fill.
  m_Fasteners.ClearItems();
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  CMateHandler& m = GetMateHandler();
  m.OpenStandardDb(1);
  m.OpenUserDb(1);
  const int code = d.m_nNorm;
  const CString codeName = code == 3 ? "EC5" : "DIN 1052 Neu";
  // The narrower rafter decides. Widths of 10 and 8 give 8; if one side is still 0 the minimum is
  // 0 and the fallback of 8 below applies, even when the other side is filled in.
  double width = std::min(d.m_Quer.lb.GetValue(), d.m_Quer.rb.GetValue());
  double thickness = 5.0;
  if (nCollarBeam == 1 && d.m_Quer.k1nt == 2)
    thickness = d.m_Quer.k1b.GetValue();
  else if (nCollarBeam == 2 && d.m_Quer.k2nt == 2)
    thickness = d.m_Quer.k2b.GetValue();
  // Written as a negated comparison so that zero, negative values and NaN all end in the fallback.
  if (!(width > 0.0))
    width = 8.0;
  if (!(thickness > 0.0))
    thickness = 5.0;

  // A local connection that serves just to produce the list of nail sizes. The connections stored
  // in the document are not touched by it.
  CVerbind v;
  // Codes 3 and 32 map to 2, code 4 to 1 and all others to 0. The country's annex is passed for
  // code 32 alone.
  v.SetDesignCode(code == 3 || code == 32 ? 2 : (code == 4 ? 1 : 0), code == 32 ? DachAnnexOfCountry(d.m_nLaendercode) : 0);
  v.SetConnectionSystem(20);
  v.m_strNailNorm = "DIN EN10230";
  v.SetMemberSize(true, thickness, 12.0);
  v.SetMemberSize(false, width, d.m_Quer.ld.GetValue());
  v.SetMemberMaterials(d.m_Quer.material, d.m_Quer.material);
  v.FillKindList(81);
  // The selections are reset to the first entry before the type and size lists are built, so the
  // sizes belong to a defined kind and type.
  v.Typ = v.Art = v.bohr = 0;
  v.RefreshTypeList(false);
  v.FillSizeList(true, false);
  for (int i = 0; i < v.m_arrSizes.GetSize(); ++i)
    m_Fasteners.AddTextItem(v.m_arrSizes[i]);
  // The ridge grid asks for nails only. For the collar beams the dowels are appended, so nail
  // sizes come first in the list and dowel names after them.
  if (bNailsOnly)
    return;
  CStringArray dowels;
  m.ListObjects("Verbindungsmittel", "Duebel", codeName, dowels);
  // the series the collar-beam connections are not made with
  const char* const dropped[] = {"B1", "B2", "B3", "B4", "C2", "C4", "C7", "C9"};
  for (int i = 0; i < dowels.GetSize(); ++i) {
    const CString& name = dowels[i];
    // C11 needs three characters: comparing just "C1" would also drop C10. The other series are
    // matched by their first two characters, without regard to case.
    bool keep = name.Left(3).CompareNoCase("C11") != 0;
    for (const char* p : dropped)
      keep = keep && name.Left(2).CompareNoCase(p) != 0;
    if (keep)
      m_Fasteners.AddTextItem(name);
  }
}

void CDachEipuGrid02::BuildGrid()
{
  SetUp(*this, 3, {46, 8, 26}, "Firstpunkt", true);
  Label(*this, 1, "Verbindungsmittel", 2);
  Label(*this, 2, "Verankerung m. Sparrenpfettenankern", 2);
  SetCellAlignment(2, 0, DT_CENTER);
}

void CDachEipuGrid02::ShowRow(int nRow)
{
  if (nRow == 1)
    DefineCell(1, 2, typeDropList, "");
  else if (nRow == 2)
    DefineCell(2, 2, typeCheck, "");
}

void CDachEipuGrid02::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_EipuFirstType& f = m_pData->m_Eipu.first;
  const bool h2 = m_pData->m_strModuleName == "H2";
  if (bSave) {
    // a text the list no longer holds shows as no choice and stays stored
    if (IsRowVisible(1) && GetComboIndex(1, 2) >= 0) {
      // Showing selects the entry by its text, so the index is merely stored along with it. Hidden
      // rows are skipped so that a cell the user cannot see does not overwrite its value.
      f.first_verb = GetComboText(1, 2);
      f.first_verb_idx = GetComboIndex(1, 2);
    }
    if (IsRowVisible(2)) {
      StoreCellCheck(2, 2, &f.first_VerExist_l, true);
      // One switch stands for both rafters. Showing reads the right flag, and storing writes both,
      // so they agree after each store of this row.
      f.first_VerExist_r = f.first_VerExist_l;
    }
    return;
  }
  SetColumnWidth(0, h2 ? 56 : 46);
  // Refilled at each showing, because the list depends on the design code and the rafter widths,
  // which may have changed on other tabs.
  FillFastenerChoices(true, 0);
  m_Fasteners.FillGridCombo(this, 1, 2, -1);
  ShowStoredText(*this, m_Fasteners, 1, 2, f.first_verb);
  ShowCellCheck(2, 2, f.first_VerExist_r, false);
  // Exactly one of the two rows is visible: the anchor switch for module H2, the fastener choice
  // for the others.
  SetRowVisible(1, !h2);
  SetRowVisible(2, h2);
  RecalcLayout();
  Redraw();
}

void CDachEipuGrid02::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(true);
  Redraw();
}

// ---- Grid 03: the collar-beam connections

void CDachEipuGrid03::BuildGrid()
{
  // Set up without the shared helper because the header row stays visible here and carries
  // captions in columns 2 and 3 as well.
  SetupGrid(3, 4, 1, 0);
  const int widths[] = {45, 8, 26, 26};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Kehlbalken"));
  SetCenteredText(0, 2, Tr("am Sparren"));
  SetCenteredText(0, 3, Tr("am Kehlbalken"));
  Label(*this, 1, "Verbindungsmittel KB1", 2);
  Label(*this, 2, "Verbindungsmittel KB2", 2);
  RecalcLayout();
}

void CDachEipuGrid03::ShowRow(int nRow)
{
  if (nRow == 1 || nRow == 2) {
    DefineCell(nRow, 2, typeDropList, "");
    DefineCell(nRow, 3, typeDropList, "");
  }
}

void CDachEipuGrid03::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  // Stores a fastener only from a visible, enabled cell with a choice. A greyed collar-beam cell
  // or a text missing from the list thus leaves the stored text and index alone.
  auto store = [this](int row, int col, CString& text, int& index) {
    if (IsRowVisible(row) && IsCellEnabled(row, col) && GetComboIndex(row, col) >= 0) {
      text = GetComboText(row, col);
      index = GetComboIndex(row, col);
    }
  };
  if (bSave) {
    for (int c = 0; c < 2; ++c) {
      DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[c];
      store(1 + c, 2, k.as_verb, k.as_verb_idx);
      store(1 + c, 3, k.ak_verb, k.ak_verb_idx);
    }
    return;
  }
  const int type = RoofType();
  const bool floors = type == 1 || type == 2;
  SetColumnCaption(0, Tr(floors ? "Holzbalkendecke" : "Kehlbalken"));
  SetCellText(1, 0, Tr(floors ? "Verbindungsmittel HBD1" : "Verbindungsmittel KB1"));
  SetCellText(2, 0, Tr(floors ? "Verbindungsmittel HBD2" : "Verbindungsmittel KB2"));
  FillFastenerChoices(false, 1);
  m_AtRafter = m_Fasteners;
  m_AtCollarBeam = m_Fasteners;
  // Without a page, with a design code the page does not accept, or in the connection-detail mode,
  // both rows stay hidden whatever the checks say.
  const bool shown = m_pPage && m_pPage->IsCodeAccepted() && d.m_Steu.eipu;
  for (int c = 0; c < 2; ++c) {
    const DACH_EipuKehlbalkenType& k = d.m_Eipu.kehlbalken[c];
    const int row = 1 + c;
    m_AtRafter.FillGridCombo(this, row, 2, -1);
    ShowStoredText(*this, m_AtRafter, row, 2, k.as_verb);
    m_AtCollarBeam.FillGridCombo(this, row, 3, -1);
    ShowStoredText(*this, m_AtCollarBeam, row, 3, k.ak_verb);
    // A two-part collar beam takes no fastener of its own in column 3. The cell keeps showing the
    // stored one, but the store above passes over it.
    SetCellEnabled(row, 3, !d.IsTwoPartCollarBeam(c));
    SetRowVisible(row, k.chk && CollarBeamShown(c) && shown);
  }
  RecalcLayout();
  Redraw();
}

// ---- Grid 05: the foot points

void CDachEipuGrid05::BuildGrid()
{
  SetUp(*this, 4, {46, 16}, "Fußpunkte", true);
  Label(*this, 1, "Ausführung mit Bolzen");
  Label(*this, 2, "Verankerung mit Sparrenpfettenanker");
  Label(*this, 3, "Verankerung wird horizontal angeordnet");
}

void CDachEipuGrid05::ShowRow(int nRow)
{
  if (nRow >= 1 && nRow <= 3)
    DefineCell(nRow, 1, typeCheck, "");
}

void CDachEipuGrid05::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_EipuFussType& f = m_pData->m_Eipu.fuss;
  // The order follows rows 1 to 3, with row r using entry r - 1.
  int* values[] = {&f.FusspktTyp, &f.FusspktVerExist, &f.FusspktVerHori};
  for (int r = 1; r <= 3; ++r)
    if (bSave)
      StoreCellCheck(r, 1, values[r - 1], true);
    else
      ShowCellCheck(r, 1, *values[r - 1], false);
  // Runs after both directions, since the anchor rows follow the cell of row 1 and not the stored
  // value.
  EnableAnchorRows();
}

void CDachEipuGrid05::EnableAnchorRows()
{
  // With row 1 ticked the anchor rows are locked, but their ticks are not cleared, so unticking
  // row 1 brings the former choice back into reach.
  const bool cleat = GetCheck(1, 1) != 0;
  SetCellDisabled(2, 1, cleat);
  SetCellDisabled(3, 1, cleat);
  Redraw();
}

void CDachEipuGrid05::OnCheckChanged(int nRow, int nCol)
{
  (void)nCol;
  // A click only adjusts the locking; the values reach the document with the next storing
  // exchange. Grid 06, in contrast, stores at once.
  if (nRow == 1)
    EnableAnchorRows();
}

// ---- Grid 06: the intermediate supports

void CDachEipuGrid06::BuildGrid()
{
  SetUp(*this, 3, {46, 16}, "Zwischenlager", true);
  Label(*this, 1, "Verankerung mit Sparrenpfettenanker");
  Label(*this, 2, "Verankerung wird horizontal angeordnet");
}

void CDachEipuGrid06::ShowRow(int nRow)
{
  if (nRow == 1 || nRow == 2)
    DefineCell(nRow, 1, typeCheck, "");
}

void CDachEipuGrid06::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_EipuZwischenType& z = m_pData->m_Eipu.zwischen;
  int* values[] = {&z.ZwischenpktVerExist, &z.ZwischenpktVerHori};
  for (int r = 1; r <= 2; ++r)
    if (bSave)
      StoreCellCheck(r, 1, values[r - 1], true);
    else
      ShowCellCheck(r, 1, *values[r - 1], false);
}

void CDachEipuGrid06::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(true);
}

// ---- Grid 07: the connection points

void CDachEipuGrid07::BuildGrid()
{
  SetUp(*this, 11, {50, 10, 25}, "Auswahl der Einzelpunkte", true);
  const char* const labels[] = {"Firstpunkt",           "Kehlbalkenanschluss 1 links", "Kehlbalkenanschluss 1 rechts",
                                "Kehlbalkenanschluss 2 links", "Kehlbalkenanschluss 2 rechts", "Fußpunkt links",
                                "Fußpunkt rechts",      "Zwischenlager links",         "Zwischenlager rechts",
                                "Velk-Tirsk/H8-Pos. erzeugen"};
  for (int r = 1; r <= 10; ++r)
    Label(*this, r, labels[r - 1]);
}

void CDachEipuGrid07::ShowRow(int nRow)
{
  if (nRow >= 1 && nRow <= 9) {
    DefineCell(nRow, 1, typeCheck, "");
    DefineCell(nRow, 2, typeButton, "");
    SetButtonText(nRow, 2, Tr("bearbeiten"));
  } else if (nRow == 10) {
    // The last row has its check in column 2, where the point rows have their button. That is why
    // the exchange needs a column for each row.
    DefineCell(nRow, 2, typeCheck, "");
    SetCellDisabled(nRow, 1, true);
  }
}

namespace
{
// The check of each point row (1 to 9): the left row's check serves both sides.
int* PointCheckOfRow(CDachData& d, int nRow)
{
  DACH_EipuType& e = d.m_Eipu;
  switch (nRow) {
  case 1: return &e.first.first_chk;
  case 2: case 3: return &e.kehlbalken[0].chk;
  case 4: case 5: return &e.kehlbalken[1].chk;
  case 6: case 7: return &e.fuss.fuss_chk;
  case 8: case 9: return &e.zwischen.zwischen_chk;
  // Row 10 has no entry here. Callers that use the result unchecked must keep to rows 1 to 9, as
  // the loop in UpdateRows and the range test in OpenConnectionDetail do.
  default: return nullptr;
  }
}

// The edit flag of each point row.
int* EditFlagOfRow(CDachData& d, int nRow)
{
  // A flag of 1 marks a side confirmed with OK in its detail dialog. Toggling the point's check
  // sets it back to 0.
  DACH_EipuType& e = d.m_Eipu;
  switch (nRow) {
  case 1: return &e.first.first_edit;
  case 2: return &e.kehlbalken[0].edit_l;
  case 3: return &e.kehlbalken[0].edit_r;
  case 4: return &e.kehlbalken[1].edit_l;
  case 5: return &e.kehlbalken[1].edit_r;
  case 6: return &e.fuss.fuss_edit0;
  case 7: return &e.fuss.fuss_edit1;
  case 8: return &e.zwischen.zwischen_edit_l;
  case 9: return &e.zwischen.zwischen_edit_r;
  default: return nullptr;
  }
}

bool HasVerticalIntermediateSupport(const CDachData& d)
{
  return std::any_of(d.m_Syst.SupportList.begin(), d.m_Syst.SupportList.end(),
                     [](const DACH_LagerType& l) { return l.art == 3 && l.vertikal == 1; });
}
}  // namespace

void CDachEipuGrid07::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  const std::array<int*, 6> checks = PointChecks(d);
  // Of each pair only the left row is read. The right rows are locked copies that UpdateRows fills
  // from the same value.
  const std::array<int, 6> rows = {1, 2, 4, 6, 8, 10};
  const std::array<int, 6> columns = {1, 1, 1, 1, 1, 2};
  if (bSave) {
    bool changed = false;
    for (std::size_t i = 0; i < checks.size(); ++i)
      changed = changed || ((GetCheck(rows[i], columns[i]) != 0) != (*checks[i] != 0));
    if (changed) {
      for (std::size_t i = 0; i < checks.size(); ++i)
        StoreCellCheck(rows[i], columns[i], checks[i], true);
      RefreshPreview();
    }
  }
  UpdateRows();
}

void CDachEipuGrid07::UpdateRows()
{
  CDachData& d = *m_pData;
  const int type = RoofType();
  // Symmetry 1 shows one row for both sides, 2 shows a single foot and support row, and 0 shows
  // left and right rows separately.
  const int s = d.GetSymmetry();
  const bool floors = type == 1 || type == 2;
  const bool ridge = !(type == 0 || type == 5 || type == 6) && (type != 1 || d.HasVerticalRidgeSupport());
  ShowRowClearing(*this, 1, ridge, d.m_Eipu.first.first_chk, 1);
  for (int c = 0; c < 2; ++c) {
    const int left = 2 + 2 * c;
    ShowRowClearing(*this, left, CollarBeamShown(c), d.m_Eipu.kehlbalken[c].chk, 1);
    // Plain hiding is enough for the right row, as the shared check was already cleared with the
    // left row if the beam is gone.
    SetRowVisible(left + 1, CollarBeamShown(c) && s == 0);
    CString l, r;
    if (s == 1) {
      l.Format(floors ? "Anschluss Holzbalkendecke %d" : "Kehlbalkenanschluss %d", c + 1);
    } else {
      l.Format(floors ? "Anschluss Holzbalkendecke %d links" : "Kehlbalkenanschluss %d links", c + 1);
      r.Format(floors ? "Anschluss Holzbalkendecke %d rechts" : "Kehlbalkenanschluss %d rechts", c + 1);
      // Looked up after formatting, so Tr receives the finished caption such as
      // "Kehlbalkenanschluss 1 links", the same form BuildGrid uses.
      SetCellText(left + 1, 0, Tr(r));
    }
    SetCellText(left, 0, Tr(l));
  }
  const bool intermediate = HasVerticalIntermediateSupport(d);
  if (s == 1) {
    SetCellText(6, 0, Tr("Fußpunkte"));
    SetCellText(8, 0, Tr("Zwischenlager"));
    SetRowVisible(7, false);
    SetRowVisible(9, false);
    SetRowVisible(8, intermediate);
  } else if (s == 2) {
    SetCellText(6, 0, Tr("Fußpunkt"));
    SetCellText(8, 0, Tr("Zwischen- / Firstlager"));
    SetRowVisible(7, false);
    SetRowVisible(9, false);
    // This row stands for the ridge support too, so a vertical ridge support alone is enough to
    // show it.
    SetRowVisible(8, intermediate || d.HasVerticalRidgeSupport());
  } else {
    SetCellText(6, 0, Tr("Fußpunkt links"));
    SetCellText(7, 0, Tr("Fußpunkt rechts"));
    SetCellText(8, 0, Tr("Zwischenlager links"));
    SetCellText(9, 0, Tr("Zwischenlager rechts"));
    SetRowVisible(7, true);
    SetRowVisible(8, intermediate);
    SetRowVisible(9, intermediate);
  }
  SetRowVisible(6, true);
  SetRowVisible(10, true);
  // Has to follow the visibility steps, because those may have cleared checks. The cells are then
  // redrawn from the data, and a button is enabled only for a chosen point.
  for (int r = 1; r <= 9; ++r) {
    const int check = *PointCheckOfRow(d, r);
    ShowCellCheck(r, 1, check, false);
    SetCellDisabled(r, 1, r == 3 || r == 5 || r == 7 || r == 9);
    SetCellEnabled(r, 2, check != 0);
  }
  ShowCellCheck(10, 2, d.m_Eipu.SaveAs, false);
  Redraw();
}

void CDachEipuGrid07::OnCheckChanged(int nRow, int nCol)
{
  (void)nCol;
  if (!m_pData)
    return;
  // Stores first and then resets the edit flags. Row 10 must stay out of the reset, since it has
  // no edit flag and the lookup would return null.
  ExchangeData(true);
  // a point chosen anew takes its defaults again at the next "bearbeiten"; the left row's check
  // serves both sides
  if (nRow == 1) {
    m_pData->m_Eipu.first.first_edit = 0;
  } else if (nRow >= 2 && nRow <= 8 && nRow % 2 == 0) {
    *EditFlagOfRow(*m_pData, nRow) = 0;
    *EditFlagOfRow(*m_pData, nRow + 1) = 0;
  }
  if (m_pPage)
    m_pPage->ShowControls();
}

void CDachEipuGrid07::OnButtonClicked(int nRow, int nCol)
{
  if (nCol == 2)
    OpenConnectionDetail(nRow);
}

int CDachEipuGrid07::GetMaxNotchDepth() const { return m_pData ? m_pData->GetMaxNotchDepth() : 0; }

// Checks the point and its cross-sections, takes a snapshot, runs the matching dialog on the live
// data, and then either keeps the result or puts the snapshot back.
void CDachEipuGrid07::OpenConnectionDetail(int nRow)
{
  if (!m_pData || nRow < 1 || nRow > 9)
    return;
  CDachData& d = *m_pData;
  int* check = PointCheckOfRow(d, nRow);
  if (!*check)
    return;

  // what Cancel restores
  const DACH_EipuType eipu = d.m_Eipu;
  DACH_SteuType& st = d.m_Steu;
  // These nine values lie in m_Steu, outside the copied section, so they need a copy of their own.
  // Both copies are taken before PreparePoint can change anything.
  int* const bases[] = {&st.bemauff,   &st.bemaufs10, &st.bemaufs11, &st.bemaufs20, &st.bemaufs21,
                        &st.bemaufk10, &st.bemaufk11, &st.bemaufk20, &st.bemaufk21};
  int saved[9];
  for (int i = 0; i < 9; ++i)
    saved[i] = *bases[i];

  const DACH_QuerType& q = d.m_Quer;
  auto missing = [](const CDouble& a, const CDouble& b) { return a.GetValue() == 0.0 || b.GetValue() == 0.0; };
  // Even rows are left-hand, odd ones right-hand; row 1 is tested apart because the ridge needs
  // both rafters. Row 3, for example, checks the right rafter first and then collar beam 1.
  const bool left = nRow % 2 == 0;
  LPCTSTR message = nullptr;
  if (nRow == 1) {
    if (missing(q.lb, q.ld) || missing(q.rb, q.rd))
      message = "Bitte geben Sie zuerst die Querschnittswerte der Sparren ein.";
  } else if (left ? missing(q.lb, q.ld) : missing(q.rb, q.rd)) {
    message = left ? "Bitte geben Sie zuerst die Querschnittswerte des linken Sparren ein."
                   : "Bitte geben Sie zuerst die Querschnittswerte des rechten Sparren ein.";
  } else if ((nRow == 2 || nRow == 3) && missing(q.k1b, q.k1d)) {
    message = "Bitte geben Sie zuerst die Querschnittswerte des Kehlbalkens 1 ein.";
  } else if ((nRow == 4 || nRow == 5) && missing(q.k2b, q.k2d)) {
    message = "Bitte geben Sie zuerst die Querschnittswerte des Kehlbalkens 2 ein.";
  }
  if (message) {
    AfxMessageBox(Tr(message), MB_OK | MB_ICONINFORMATION);
    return;
  }

  // The cross-section's notch depth is the user's until a notch of the points changes: a
  // document may hold one that differs from the points' deepest notch.
  const int notchBefore = d.GetMaxNotchDepth();
  // Read before the dialog runs, since it has to tell whether the point was defined beforehand.
  const bool defined = *EditFlagOfRow(d, nRow) == 1;
  INT_PTR result = IDCANCEL;
  bool unchanged = false;
  if (nRow >= 2 && nRow <= 5) {
    CDachEipuKBDlg dlg;
    dlg.SetData(&d);
    dlg.SetPoint(nRow);
    d.PreparePoint(nRow);
    result = dlg.DoModal();
    unchanged = result == IDOK && dlg.IsUnchanged();
  } else {
    // Indexed by row: 1 gives kind 1, rows 6 and 7 give 4 and 5, rows 8 and 9 give 2 and 3. The
    // zeros belong to rows that do not reach this branch.
    const int kinds[] = {0, 1, 0, 0, 0, 0, 4, 5, 2, 3};
    CDachEipuDlg2 dlg;
    dlg.SetData(&d);
    dlg.SetKind(kinds[nRow]);
    d.PreparePoint(nRow);
    result = dlg.DoModal();
    unchanged = result == IDOK && dlg.IsUnchanged();
  }
  // OK on a point defined before, with nothing changed in the dialog: the roof stays as it was,
  // without what the dialog filled in for showing the point (its defaults, derived values).
  // A point not defined yet (or marked changed since) is defined by OK as shown.
  if (unchanged && defined)
    result = IDCANCEL;
  if (result == IDOK) {
    *EditFlagOfRow(d, nRow) = 1;
    // Only the left rows are visible on a symmetric roof, so the right side has to be brought in
    // line here, after the edited flag is set.
    if (d.GetSymmetry() == 1 && (nRow == 2 || nRow == 4 || nRow == 6 || nRow == 8))
      d.SymmetrizeSinglePoints();
    const int notch = d.GetMaxNotchDepth();
    if (notch != notchBefore) {
      d.m_Quer.t.SetValue(notch);
      // the cross-section tab shows the notch depth too; refresh it, or its next store puts back
      // the depth it showed before
      if (CDachInputDialog* input = d.GetInputDialog())
        input->ExchangeTabPage(4, FALSE);
    }
    RefreshPreview();
  } else {
    // The edit flags are part of this section and return with it. The notch depth of the
    // cross-section needs no restoring, as it is written only in the OK branch.
    d.m_Eipu = eipu;
    for (int i = 0; i < 9; ++i)
      *bases[i] = saved[i];
  }
  UpdateRows();
}
