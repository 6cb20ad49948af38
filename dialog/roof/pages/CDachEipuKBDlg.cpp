/*
 * The dialog edits one collar beam connection: fasteners at rafter and beam, side plates, spacings
 * and, in design mode, the quantity to design for. Its six grids are bound by address to fields of
 * CDachData, so SetData and then SetPoint have to run before the window opens. An edit is saved
 * with ExchangeData(TRUE), corrected in the data and shown again with ExchangeData(FALSE). In
 * check mode counts and spacings are cut to fit the given members; otherwise
 * RecomputeMinimumDimensions derives the depths the connection needs and reloads all grids.
 */
#include "CDachEipuKBDlg.h"

#include "CDachData.h"
#include "CPlavox2D.h"
#include "DachDetailSketch.h"
#include "toolbox_shell.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>

namespace
{
const char kContext[] = "EipuKBDialog";
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", kContext, pszText); }
void Message(LPCTSTR pszText) { AfxMessageBox(Tr(pszText), MB_OK | MB_ICONINFORMATION); }

constexpr double kTolerance = 0.001;  // cm a spacing may lie below its minimum
constexpr double kFlatSine = 1e-9;    // below this sine a pitch gives no length along the rafter
const char kFormat[] = "%.1lf cm";

void RegisterTemplate()
{
  // The local static runs the lambda once, on the first dialog constructed, so later dialogs do
  // not register the template again.
  static const bool registered = [] {
    using D = CDachEipuKBDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Kehlbalkenanschluss";
    t.cx = 463;
    t.cy = 421;
    t.items = {
        {"STATIC", "", D::IDC_SKETCH, 0, 7, 7, 220, 250},
        {GRIDCTRL_CLASSNAME, "", D::IDC_VMS, WS_TABSTOP | WS_BORDER, 234, 7, 110, 130},
        {GRIDCTRL_CLASSNAME, "", D::IDC_VMK, WS_TABSTOP | WS_BORDER, 347, 7, 110, 130},
        {GRIDCTRL_CLASSNAME, "", D::IDC_PLATES, WS_TABSTOP | WS_BORDER, 234, 142, 110, 40},
        {GRIDCTRL_CLASSNAME, "", D::IDC_BASIS, WS_TABSTOP | WS_BORDER, 347, 142, 110, 40},
        {GRIDCTRL_CLASSNAME, "", D::IDC_ABSTS, WS_TABSTOP | WS_BORDER, 234, 187, 110, 80},
        {GRIDCTRL_CLASSNAME, "", D::IDC_ABSTK, WS_TABSTOP | WS_BORDER, 347, 187, 110, 80},
        {"STATIC",
         "Hinweis: Im System-Berechnungsmodus \"Be-\rmessung\" wird ggf. für die Bauteilhöhe ein aus der "
         "Geometrie des Anschlusses resultieren-\rdes Mindestmaß berechnet, dass der Bemes-\rsung zugrunde "
         "gelegt wird.",
         D::IDC_HINT, 0, 7, 270, 220, 60},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 340, 400, 55, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 401, 400, 55, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

ChoiceList TextList(const CStringArray& texts)
{
  ChoiceList l;
  l.AppendItems(texts);
  return l;
}

ChoiceList BasisList()
{
  ChoiceList l;
  // The position in this list is the number stored as basis: 0 for distances, 1 for count, 2 for
  // diameter. The tests on the basis in the grids depend on this order.
  for (const char* t : {"Abstände", "Anzahl", "Durchmesser"})
    l.AddTextItem(Tr(t));
  return l;
}

// The whole part of a depth; a value a rounding error below a whole number counts as that number.
double WholePart(double v) { return std::floor(v + 1e-9); }

void RefreshMinima(CVerbind& v, int nCode)
{
  // a group without a chosen fastener has no distances to compute: it keeps its minima
  if (v.HasSelection())
    v.UpdateMinimumDistances(nCode);
}

// The edge distance across that centres AnzS rows in a depth.
void CentreAcross(CVerbind& v, double dDepth) { v.ars.SetValue((dDepth - (v.AnzS - 1) * v.aus.GetValue()) / 2.0); }
}  // namespace

// ---- Shared part of the grids

int CDachEipuKbGrid::RowOfEntry(int nEntry) const
{
  // An entry outside the list gives -1, which the callers test before they touch a row.
  if (nEntry < 0 || nEntry >= GetEntryCount())
    return -1;
  // The call yields the caption cell and the value cell; the row of the value cell counts.
  int cr = 0, cc = 0, vr = 0, vc = 0;
  GetEntryCells(nEntry, cr, cc, vr, vc);
  return vr;
}

int CDachEipuKbGrid::EntryOfRow(int nRow) const
{
  // Searches with RowOfEntry, so both directions agree. A row that carries no entry gives -1.
  for (int e = 0; e < GetEntryCount(); ++e)
    if (RowOfEntry(e) == nRow)
      return e;
  return -1;
}

bool CDachEipuKbGrid::FocusEntry(int nEntry)
{
  const int row = RowOfEntry(nEntry);
  if (row < 0 || row >= GetRowCount())
    return false;
  SetFocusCell(row, 1);
  return true;
}

void CDachEipuKbGrid::SetHeading(const CString& strText)
{
  // The text is kept even while the grid has no columns; the caption itself can only be set once
  // column 0 exists.
  m_strTitle = strText;
  if (GetColumnCount() > 0)
    SetColumnCaption(0, strText);
}

void CDachEipuKbGrid::ShowEntry(int nEntry, bool bShow)
{
  const int row = RowOfEntry(nEntry);
  if (row >= 0 && row < GetRowCount())
    SetRowVisible(row, bShow);
}

void CDachEipuKbGrid::SetComboList(int nEntry, const ChoiceList& list, int nIndex)
{
  if (nEntry < 0 || nEntry >= GetEntryCount())
    return;
  // Caption and bound variable stay the same, only the choice list is replaced. The cell is then
  // filled separately, and only if the entry has a row.
  SetEntry(nEntry, m_arCaptions[static_cast<std::size_t>(nEntry)], m_arVariables[static_cast<std::size_t>(nEntry)], list);
  const int row = RowOfEntry(nEntry);
  if (row < 0 || row >= GetRowCount())
    return;
  CStringArray texts;
  list.GetTexts(texts);
  SetComboItems(row, 1, texts);
  const int n = static_cast<int>(texts.GetSize());
  // A stored index may not fit the new list, so it is clamped: with three texts 5 becomes 2 and -1
  // becomes 0. An empty list gets -1.
  SetComboIndex(row, 1, n ? std::clamp(nIndex, 0, n - 1) : -1);
}

// ---- Fasteners

CVerbind* CDachEipuKbVMGrid::Group() const
{
  // RafterGroup and BeamGroup dereference the data without a test, so this check has to come
  // first. Callers take null as "nothing to do".
  if (!m_pDlg || !m_pData)
    return nullptr;
  return AtRafter() ? &m_pDlg->RafterGroup() : &m_pDlg->BeamGroup();
}

void CDachEipuKbVMGrid::BuildGrid()
{
  ClearEntries();
  UseHeaderStrip(true);
  CVerbind* v = Group();
  if (!v)
    return;
  m_strTitle = Tr(AtRafter() ? "Verbindungsmittel am Sparren" : "Verbindungsmittel am Kehlbalken");
  CStringArray grades;
  v->GetSteelGrades(grades);
  // Entries are addressed by position (TYP, ART, DURCHM and so on, with the heading counted too),
  // so the order of these calls must match those constants.
  AddEditCombo(Tr("Typ"), &v->Typ, TextList(v->m_arrKinds));
  AddEditCombo(Tr("Art"), &v->Art, TextList(v->m_arrTypes));
  AddEditCombo(Tr("Durchmesser"), &v->Durchm, TextList(v->m_arrSizes));
  AddCheck(Tr("vorgebohrt"), &v->bohr);
  // AnzF goes with the spacings aup and arp, AnzS with aus and ars. Only the labels differ between
  // rafter and beam.
  AddInt(Tr(AtRafter() ? "Anz. par. Kehlbalken" : "Anz. par. Faser"), &v->AnzF);
  AddInt(Tr(AtRafter() ? "Anz. par. Sparren" : "Anz. senkr. Faser"), &v->AnzS);
  AddHeading("Sicherungsbolzen");
  AddEditCombo(Tr("Material"), &v->Fest, TextList(grades));
  AddEditCombo(Tr("Durchmesser"), &v->dSB, TextList(v->m_arrSecuringBolts));
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 60);
  SetColumnWidth(1, 40);
  RecalcLayout();
}

void CDachEipuKbVMGrid::RefreshLists(CVerbind& v)
{
  // The grades are asked from the group on each refresh because they are not kept in a member list
  // like the other choices.
  CStringArray grades;
  v.GetSteelGrades(grades);
  SetComboList(TYP, TextList(v.m_arrKinds), v.Typ);
  SetComboList(ART, TextList(v.m_arrTypes), v.Art);
  SetComboList(DURCHM, TextList(v.m_arrSizes), v.Durchm);
  SetComboList(FEST, TextList(grades), v.Fest);
  SetComboList(DSB, TextList(v.m_arrSecuringBolts), v.dSB);
}

void CDachEipuKbVMGrid::ApplyVisibility(CVerbind& v)
{
  // A two-part collar beam has no fastener group of its own to edit, so the whole beam grid is
  // hidden. The rafter grid is never hidden this way.
  const bool hidden = !AtRafter() && m_pDlg->IsTwoPart();
  const int basis = AtRafter() ? *m_pDlg->RafterBasis() : *m_pDlg->BeamBasis();
  const bool design = !m_pDlg->IsCheckMode();
  const bool special = v.IsSpecialDowel();
  ShowEntry(TYP, !hidden);
  ShowEntry(ART, !hidden && v.m_arrTypes.GetSize() != 1);
  // In design mode the quantity being designed for has no input row: basis 2 hides the diameter,
  // basis 1 hides both counts. Check mode shows them all.
  ShowEntry(DURCHM, !hidden && (!design || basis == 0 || basis == 1));
  ShowEntry(BOHR, !hidden && (v.IsNail() || v.IsScrew()));
  ShowEntry(ANZF, !hidden && (!design || basis != 1));
  ShowEntry(ANZS, !hidden && (!design || basis != 1));
  ShowEntry(BOLT_HEADING, !hidden && special);
  ShowEntry(FEST, !hidden && !v.IsNail() && !v.IsScrew());
  ShowEntry(DSB, !hidden && special);
  SetHeading(hidden ? Tr("Kehlbalken zweiteilig")
                             : Tr(AtRafter() ? "Verbindungsmittel am Sparren" : "Verbindungsmittel am Kehlbalken"));
}

BOOL CDachEipuKbVMGrid::ExchangeData(BOOL bSave)
{
  CVerbind* v = Group();
  // m_bBusy stops handlers and nested exchanges that arrive while cells are being transferred;
  // without it a half-loaded grid could be saved back into the data.
  if (!v || m_bBusy)
    return TRUE;
  m_bBusy = true;
  if (bSave) {
    CSimpleGrid::ExchangeData(TRUE);
  } else {
    // The choice lists come first, because the values loaded next are indices into them.
    // Visibility follows last, from the loaded state.
    RefreshLists(*v);
    CSimpleGrid::ExchangeData(FALSE);
    ApplyVisibility(*v);
  }
  m_bBusy = false;
  return TRUE;
}

void CDachEipuKbVMGrid::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(TRUE);
  if (m_pDlg)
    m_pDlg->DrawPreview();
}

void CDachEipuKbVMGrid::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  CVerbind* pv = Group();
  if (!pv || m_bBusy)
    return;
  CVerbind& v = *pv;
  CDachEipuKBDlg& dlg = *m_pDlg;
  CDachData& d = *m_pData;
  const int entry = EntryOfRow(nRow);
  // Only kind, type and diameter affect the lists and spacings below; the other combos are saved
  // and drawn.
  if (entry != TYP && entry != ART && entry != DURCHM) {
    ExchangeData(TRUE);
    dlg.DrawPreview();
    return;
  }
  ExchangeData(TRUE);
  const bool check = dlg.IsCheckMode();
  // The lists depend on each other in the order kind, type, size. A new kind rebuilds the types,
  // and a new kind or type rebuilds the sizes; each index restarts at 0 because the old one
  // belonged to another list.
  if (entry == TYP) {
    v.RefreshTypeList(false);
    v.Art = 0;
  }
  if (entry == TYP || entry == ART) {
    v.FillSizeList(check, false);
    v.Durchm = 0;
    // Without a fitting size the group falls back to the first kind, its first type and its first
    // size, rebuilding the lists in the same order.
    if (v.m_arrSizes.GetSize() == 0) {
      Message("Es wurden keine zu der vorhandenen Geometrie passenden Durchmesser gefunden!");
      v.Typ = 0;
      v.RefreshTypeList(false);
      v.Art = 0;
      v.FillSizeList(check, false);
      v.Durchm = 0;
    }
    v.Fest = 0;
  }
  const int basis = AtRafter() ? *dlg.RafterBasis() : *dlg.BeamBasis();
  // When designing for the count, the counts are not an input, so neither minima nor fit are
  // worked out here.
  if (check || basis != 1) {
    RefreshMinima(v, 8);
    const int p = dlg.GetPoint();
    if (AtRafter()) {
      v.ApplyMinimumSpacings(dlg.CollarDepth());
      // A rafter of depth D cut along the collar beam has the length D / sin(pitch). With depth 20
      // and 30 degrees that is 40 cm; three fasteners 10 cm apart take 20, which leaves arp = (40
      // - 20) / 2 = 10 on each side.
      const double s = std::sin(dlg.PitchDegrees() * M_PI / 180.0);
      if (s > kFlatSine)
        v.arp.SetValue((dlg.RafterDepth() / s - (v.AnzF - 1) * v.aup.GetValue()) / 2.0);
      if (check) {
        // Points 2 to 5 map to groups 1 to 4 at the rafter (p - 1) and 5 to 8 at the beam (p + 3).
        // The second argument is 1 for the limit on AnzS and 0 for that on AnzF; a negative result
        // sets no limit.
        const int across = d.MaxFastenersPerRow(p - 1, 1);
        if (across >= 0 && across < v.AnzS) {
          Message("Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!");
          v.AnzS = across;
        }
        const int along = d.MaxFastenersPerRow(p - 1, 0);
        if (along >= 0 && along < v.AnzF) {
          Message("Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!");
          v.AnzF = along;
        }
      } else {
        // Outside check mode the count stays as chosen and the required depths are worked out from
        // it instead.
        dlg.RecomputeMinimumDimensions();
      }
    } else {
      const double plate = dlg.PlateHeight().GetValue();
      // The fasteners at the beam must lie within both plate and beam, so the smaller height
      // counts: plate 18 and beam 20 give 18. A two-part beam shows no plates and uses its own
      // depth.
      v.ApplyMinimumSpacings(dlg.IsTwoPart() ? dlg.CollarDepth() : std::min(plate, dlg.CollarDepth()));
      const int g = d.MaxFastenersPerRow(p + 3, 1);
      if ((g >= 0 && g < v.AnzS) || dlg.IsDesignSystem()) {
        if (check) {
          if (g >= 0 && g < v.AnzS) {
            Message("Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!");
            v.AnzS = g;
          }
        } else {
          dlg.RecomputeMinimumDimensions();
        }
      }
    }
  }
  // The corrections above changed the data, so this grid and the matching spacings grid are both
  // reloaded before the sketch is drawn.
  ExchangeData(FALSE);
  Redraw();
  CDachEipuKbAbstGrid& spacings =
      AtRafter() ? static_cast<CDachEipuKbAbstGrid&>(dlg.RafterSpacings()) : dlg.BeamSpacings();
  spacings.ExchangeData(FALSE);
  spacings.Redraw();
  dlg.DrawPreview();
}

void CDachEipuKbVMGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  CVerbind* pv = Group();
  if (!pv || m_bBusy)
    return;
  const int entry = EntryOfRow(nRow);
  if (entry != ANZF && entry != ANZS) {
    ExchangeData(TRUE);
    return;
  }
  CVerbind& v = *pv;
  CDachEipuKBDlg& dlg = *m_pDlg;
  CDachData& d = *m_pData;
  const int p = dlg.GetPoint();
  const bool check = dlg.IsCheckMode();
  // Has to be read before the save, which overwrites the count. If 0 is typed over 4, the 4 comes
  // back; if the old count was below 1 as well, the result is 1.
  const int before = entry == ANZF ? v.AnzF : v.AnzS;
  ExchangeData(TRUE);
  int& count = entry == ANZF ? v.AnzF : v.AnzS;
  if (count < 1) {
    // a group has at least one fastener in each direction
    count = std::max(before, 1);
  }
  auto cutTo = [&](int m) {
    Message("Die Anzahl kann nicht untergebracht werden!");
    count = m;
  };
  if (AtRafter()) {
    if (check) {
      // A count above the limit is cut to it. An accepted number of rows is centred instead: three
      // rows 6 cm apart in a depth of 20 leave ars = (20 - 12) / 2 = 4.
      const int m = d.MaxFastenersPerRow(p - 1, entry == ANZF ? 0 : 1);
      if (m >= 0 && count > m)
        cutTo(m);
      else if (entry == ANZS)
        CentreAcross(v, dlg.CollarDepth());
    } else {
      dlg.RecomputeMinimumDimensions();
    }
  } else if (entry == ANZS) {
    // At the beam only the rows across are held against a limit here; a change of AnzF is just
    // saved.
    const int m = d.MaxFastenersPerRow(p + 3, 1);
    if ((m < 0 || count <= m) && !dlg.IsDesignSystem()) {
      CentreAcross(v, dlg.CollarDepth());
    } else if (check) {
      if (m >= 0 && count > m)
        cutTo(m);
    } else {
      dlg.RecomputeMinimumDimensions();
    }
  }
  ExchangeData(FALSE);
  CDachEipuKbAbstGrid& spacings =
      AtRafter() ? static_cast<CDachEipuKbAbstGrid&>(dlg.RafterSpacings()) : dlg.BeamSpacings();
  // The spacings grid shows fields of the same group, and centring may have changed ars.
  spacings.ExchangeData(FALSE);
  spacings.Redraw();
  dlg.DrawPreview();
}

// ---- Plates

void CDachEipuKbLaGrid::BuildGrid()
{
  ClearEntries();
  UseHeaderStrip(true);
  if (!m_pDlg || !m_pData)
    return;
  m_strTitle = Tr("Laschen");
  AddValue(Tr("Breite der Laschen"), &m_pDlg->PlateWidth(), kFormat);
  AddValue(Tr("Höhe der Laschen"), &m_pDlg->PlateHeight(), kFormat);
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 60);
  SetColumnWidth(1, 40);
  RecalcLayout();
}

BOOL CDachEipuKbLaGrid::ExchangeData(BOOL bSave)
{
  if (!m_pDlg || !m_pData || m_bBusy)
    return TRUE;
  m_bBusy = true;
  CSimpleGrid::ExchangeData(bSave);
  if (!bSave) {
    // A two-part beam leaves this grid without rows and without a heading.
    const bool two = m_pDlg->IsTwoPart();
    ShowEntry(WIDTH, !two);
    ShowEntry(HEIGHT, !two);
    SetHeading(two ? CString() : Tr("Laschen"));
  }
  m_bBusy = false;
  // Drawn only after the busy flag is cleared, and only on loading; a save does not draw.
  if (!bSave)
    m_pDlg->DrawPreview();
  return TRUE;
}

void CDachEipuKbLaGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nRow, (void)nCol, (void)nType;
  if (!m_pDlg || !m_pData || m_bBusy)
    return;
  ExchangeData(TRUE);
  CDachEipuKBDlg& dlg = *m_pDlg;
  CDachData& d = *m_pData;
  const int p = dlg.GetPoint();
  const double b = dlg.PlateWidth().GetValue(), h = dlg.PlateHeight().GetValue();
  const bool check = dlg.IsCheckMode();
  // Pairs each group with its design basis and its group number for MaxFastenersPerRow, so both
  // sides go through the same steps.
  struct
  {
    CVerbind* v;
    int basis, group;
  } sides[] = {{&dlg.RafterGroup(), *dlg.RafterBasis(), p - 1}, {&dlg.BeamGroup(), *dlg.BeamBasis(), p + 3}};
  for (auto& s : sides) {
    CVerbind& v = *s.v;
    // The plate size goes in first, so that the size list and the minima asked for next are taken
    // with it.
    v.SetMemberSize(true, b, h);
    v.FillSizeList(check || s.basis != 2, false);
    RefreshMinima(v, 8);
    // Spacings are only raised: 5 against a minimum of 6 becomes 6, while 8 stays. ars is left out
    // because the next loop sets it by centring.
    for (auto [value, minimum] : {std::pair{&v.arp, &v.min_arp}, {&v.aup, &v.min_aup}, {&v.aus, &v.min_aus}})
      if (value->GetValue() < minimum->GetValue())
        value->Assign(*minimum);
  }
  // A second loop, so that the spacings of both groups are settled before a limit is asked for. A
  // count above the limit is cut without a message.
  for (auto& s : sides) {
    const int m = d.MaxFastenersPerRow(s.group, 1);
    if (m >= 0 && s.v->AnzS > m)
      s.v->AnzS = m;
    CentreAcross(*s.v, dlg.CollarDepth());
  }
  dlg.ExchangeAll(false);
  dlg.RecomputeMinimumDimensions();
}

// ---- Spacings

CVerbind* CDachEipuKbAbstGrid::Group() const
{
  if (!m_pDlg || !m_pData)
    return nullptr;
  return AtRafter() ? &m_pDlg->RafterGroup() : &m_pDlg->BeamGroup();
}

void CDachEipuKbAbstGrid::BuildGrid()
{
  ClearEntries();
  UseHeaderStrip(true);
  CVerbind* v = Group();
  if (!v)
    return;
  // The button entry receives the address of this text, so it has to be a member that outlives the
  // call.
  m_strSet = Tr("setzen");
  const bool r = AtRafter();
  m_strTitle = Tr(r ? "Abstände Verbindungsmittel am Sparren" : "Abstände Verbindungsmittel am Kehlbalken");
  // The order must match AUP, ARP, AUS, ARS and MINIMA; CheckCell also uses these numbers as
  // indices into its arrays.
  AddValue(Tr(r ? "par. Kb untereinander" : "par. Faser untereinander"), &v->aup, kFormat);
  AddValue(Tr(r ? "par. Kb zum Rand" : "par. Faser zum Rand"), &v->arp, kFormat);
  AddValue(Tr(r ? "senkr. Kb untereinander" : "senkr. Faser untereinander"), &v->aus, kFormat);
  AddValue(Tr(r ? "senkr. Kb zum Rand" : "senkr. Faser zum Rand"), &v->ars, kFormat);
  AddButton(Tr("Mindestwerte"), &m_strSet);
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 2);
  SetColumnWidth(1, 1);
  RecalcLayout();
}

bool CDachEipuKbAbstGrid::AnyValueShown()
{
  // Tells ExchangeData whether there is anything to save; the button row does not count.
  for (int e = AUP; e <= ARS; ++e)
    if (IsEntryVisible(e))
      return true;
  return false;
}

void CDachEipuKbAbstGrid::ApplyVisibility()
{
  CDachEipuKBDlg& dlg = *m_pDlg;
  const bool check = dlg.IsCheckMode();
  CString title;
  if (AtRafter()) {
    // When designing for distances the spacings are a result and not an input, so the rows go and
    // the title says what is designed.
    const bool shown = check || *dlg.RafterBasis() != 0;
    ShowEntry(AUP, shown);
    ShowEntry(AUS, shown);
    ShowEntry(MINIMA, shown);
    // At the rafter both edge distances are derived, arp from depth and pitch and ars from the
    // collar depth, so neither gets a row.
    ShowEntry(ARP, false);
    ShowEntry(ARS, false);
    title = Tr(shown ? "Abstände Verbindungsmittel am Sparren" : "Bemessung auf Abstände");
  } else {
    const bool byDistances = !check && *dlg.BeamBasis() == 0;
    const bool shown = !byDistances && !dlg.IsTwoPart();
    for (int e : {AUP, ARP, AUS, MINIMA})
      ShowEntry(e, shown);
    ShowEntry(ARS, false);
    title = dlg.IsTwoPart() ? CString()
                            : Tr(byDistances ? "Bemessung auf Abstände" : "Abstände Verbindungsmittel am Kehlbalken");
  }
  SetHeading(title);
  // with one row across the edge distance follows from the depth
  const int row = RowOfEntry(ARS);
  if (row >= 0 && row < GetRowCount())
    SetCellEnabled(row, 1, Group()->AnzS != 1);
}

BOOL CDachEipuKbAbstGrid::ExchangeData(BOOL bSave)
{
  if (!Group() || m_bBusy)
    return TRUE;
  m_bBusy = true;
  if (bSave) {
    // With all value rows hidden nothing is written back, so the contents of hidden cells cannot
    // replace the data.
    if (AnyValueShown())
      CSimpleGrid::ExchangeData(TRUE);
  } else {
    CSimpleGrid::ExchangeData(FALSE);
    ApplyVisibility();
  }
  m_bBusy = false;
  return TRUE;
}

void CDachEipuKbAbstGrid::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  CVerbind* pv = Group();
  if (!pv || m_bBusy)
    return;
  CVerbind& v = *pv;
  CDachEipuKBDlg& dlg = *m_pDlg;
  const bool check = dlg.IsCheckMode();
  const int entry = EntryOfRow(nRow);
  // the values the edit replaces: a value that is no number or not positive is refused
  const double old[] = {v.aup.GetValue(), v.arp.GetValue(), v.aus.GetValue(), v.ars.GetValue()};
  // The old values had to be copied before this save, which overwrites them.
  ExchangeData(TRUE);
  CDouble* values[] = {&v.aup, &v.arp, &v.aus, &v.ars};
  if (entry >= AUP && entry <= ARS) {
    const double x = values[entry]->GetValue();
    if (!std::isfinite(x) || x < 0.0)
      values[entry]->SetValue(old[entry]);
  }
  // The minima are refreshed after the save and before the comparison, so the edit is judged by
  // the current ones.
  RefreshMinima(v, 0);
  const std::pair<CDouble*, CDouble*> limits[] = {{&v.aup, &v.min_aup}, {&v.arp, &v.min_arp}, {&v.aus, &v.min_aus}};
  // ars has no place in the limits array, so the range ends at AUS.
  if (entry >= AUP && entry <= AUS) {
    auto [value, minimum] = limits[entry];
    // With a minimum of 6 a value of 5.9995 is accepted and 5.99 is replaced by 6.
    if (value->GetValue() < minimum->GetValue() - kTolerance) {
      Message("Der gewählte Abstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird korrigiert.");
      value->Assign(*minimum);
    }
  }
  // A new spacing along the collar beam moves the outer fasteners, so the edge distance arp has to
  // be worked out again.
  if (AtRafter() && entry == AUP) {
    const double s = std::sin(dlg.PitchDegrees() * M_PI / 180.0);
    // without a pitch there is no length along the rafter to fit the row into
    if (s > kFlatSine) {
      const double L = dlg.RafterDepth() / s;
      v.arp.SetValue((L - (v.AnzF - 1) * v.aup.GetValue()) / 2.0);
      // arp is measured along the collar beam; times the sine it is the distance square to the
      // rafter edge. At 30 degrees an arp of 10 is 5 cm from the edge, too little for a min_ars of
      // 6.
      const bool tooTight = v.min_ars.GetValue() > v.arp.GetValue() * s || v.arp.GetValue() < v.min_arp.GetValue();
      if ((dlg.RafterDepth() != 0.0 && tooTight) || dlg.IsDesignSystem()) {
        if (check) {
          Message("Die gewählte Anzahl an Verbindungsmittel passt parallel zum Kehlbalken nicht in das Bauteil!\n"
                  "Der Wert wird korrigiert.");
          // one fastener along keeps its spacing: only its edge distance is set
          if (v.AnzF > 1)
            v.aup.SetValue((L - 2.0 * v.min_arp.GetValue() / s) / (v.AnzF - 1));
          // Repeated because aup may just have changed. With L = 40, sine 0.5, min_arp 4 and three
          // fasteners, aup becomes (40 - 16) / 2 = 12 and arp (40 - 24) / 2 = 8, which is min_arp
          // / s. A single fastener ends up in the middle.
          v.arp.SetValue((L - (v.AnzF - 1) * v.aup.GetValue()) / 2.0);
        } else {
          dlg.RecomputeMinimumDimensions();
        }
      }
    }
  }
  if (!check) {
    dlg.RecomputeMinimumDimensions();
  } else if (entry == AUS) {
    // The rows are centred first and the spacing gives way only if the edge gets too small. Depth
    // 20 with three rows 8 apart leaves 2; with min_ars 3 the edge becomes 3 and aus (20 - 6) / 2
    // = 7.
    const double depth = dlg.CollarDepth();
    CentreAcross(v, depth);
    if (v.ars.GetValue() < v.min_ars.GetValue() - kTolerance) {
      Message("Der resultierende Randabstand ist kleiner als der erforderliche Mindestabstand!\nDer Wert wird korrigiert.");
      v.ars.Assign(v.min_ars);
      // one row across keeps its spacing: only its edge distance is set
      if (v.AnzS > 1)
        v.aus.SetValue((depth - 2.0 * v.ars.GetValue()) / (v.AnzS - 1));
    }
  }
  ExchangeData(FALSE);
  Redraw();
  dlg.DrawPreview();
}

void CDachEipuKbAbstGrid::OnButtonClicked(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  CVerbind* pv = Group();
  if (!pv)
    return;
  CVerbind& v = *pv;
  CDachEipuKBDlg& dlg = *m_pDlg;
  RefreshMinima(v, 0);
  // At the rafter arp is then replaced by the centred value, since it has to follow the depth and
  // pitch there.
  v.ApplyMinimumSpacings(dlg.CollarDepth());
  if (AtRafter()) {
    const double s = std::sin(dlg.PitchDegrees() * M_PI / 180.0);
    if (s > kFlatSine)
      v.arp.SetValue((dlg.RafterDepth() / s - (v.AnzF - 1) * v.aup.GetValue()) / 2.0);
  }
  ExchangeData(FALSE);
  Redraw();
  dlg.DrawPreview();
}

// ---- Design basis

void CDachEipuKbEinGrid::BuildGrid()
{
  ClearEntries();
  UseHeaderStrip(true);
  if (!m_pDlg)
    return;
  // The two combos write straight into the basis fields that SetPoint selected for this
  // connection.
  m_strTitle = Tr("Bemessung auf...");
  AddEditCombo(Tr("am Sparren"), m_pDlg->RafterBasis(), BasisList());
  AddEditCombo(Tr("am Kehlbalken"), m_pDlg->BeamBasis(), BasisList());
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 60);
  SetColumnWidth(1, 40);
  RecalcLayout();
}

BOOL CDachEipuKbEinGrid::ExchangeData(BOOL bSave)
{
  if (!m_pDlg || m_bBusy)
    return TRUE;
  m_bBusy = true;
  CSimpleGrid::ExchangeData(bSave);
  // A two-part beam has no group of its own to design, so only the rafter basis remains.
  if (!bSave)
    ShowEntry(AT_BEAM, !m_pDlg->IsTwoPart());
  m_bBusy = false;
  if (!bSave)
    m_pDlg->DrawPreview();
  return TRUE;
}

void CDachEipuKbEinGrid::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nRow, (void)nCol, (void)nIndex;
  if (!m_pDlg || m_bBusy)
    return;
  // All grids are saved before any is reloaded; otherwise input still sitting in another grid's
  // cells would be lost.
  m_pDlg->ExchangeAll(true);
  // the rows shown follow the new basis
  m_pDlg->ExchangeAll(false);
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachEipuKBDlg, CDialog)
  ON_WM_SHOWWINDOW()
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, *pResult = pThis->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); return TRUE;)
END_MESSAGE_MAP()

CDachEipuKBDlg::CDachEipuKBDlg(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CDachEipuKBDlg::~CDachEipuKBDlg()
{
  // the sketch's sink calls into this dialog
  if (m_pSketch)
    m_pSketch->SetEventSink({});
}

void CDachEipuKBDlg::SetData(CDachData* pData)
{
  // The grids reach the data and each other only through these two pointers, and build nothing
  // while they are null.
  m_pData = pData;
  for (CDachEipuKbGrid* g : {static_cast<CDachEipuKbGrid*>(&m_VMS), static_cast<CDachEipuKbGrid*>(&m_VMK),
                             static_cast<CDachEipuKbGrid*>(&m_La), static_cast<CDachEipuKbGrid*>(&m_AbstS),
                             static_cast<CDachEipuKbGrid*>(&m_AbstK), static_cast<CDachEipuKbGrid*>(&m_Ein)}) {
    g->m_pDlg = this;
    g->m_pData = pData;
  }
}

void CDachEipuKBDlg::SetPoint(int nPoint)
{
  // Other numbers are clamped, because the point indexes the four-element arrays below: point 4
  // takes bemaufs20 and bemaufk20.
  m_nPoint = std::clamp(nPoint, 2, 5);
  // Without data the basis pointers are left as they are, which is why SetData has to come first.
  if (!m_pData)
    return;
  DACH_SteuType& s = m_pData->m_Steu;
  int* const rafter[] = {&s.bemaufs10, &s.bemaufs11, &s.bemaufs20, &s.bemaufs21};
  int* const beam[] = {&s.bemaufk10, &s.bemaufk11, &s.bemaufk20, &s.bemaufk21};
  m_pBasisS = rafter[m_nPoint - 2];
  m_pBasisK = beam[m_nPoint - 2];
}

bool CDachEipuKBDlg::IsTwoPart() const { return (Beam() == 0 ? m_pData->m_Quer.k1nt : m_pData->m_Quer.k2nt) == 2; }
// The four groups of a collar beam are stored as rafter left, rafter right, beam left, beam right.
// This accessor and its neighbours need the data to be set.
CVerbind& CDachEipuKBDlg::RafterGroup() const { return m_pData->m_Eipu.kehlbalken[Beam()].verb[IsLeft() ? 0 : 1]; }
CVerbind& CDachEipuKBDlg::BeamGroup() const { return m_pData->m_Eipu.kehlbalken[Beam()].verb[IsLeft() ? 2 : 3]; }

CDouble& CDachEipuKBDlg::PlateWidth() const
{
  // Returned by reference, because the plates grid binds to the address and
  // RecomputeMinimumDimensions writes through it.
  DACH_EipuKehlbalkenType& k = m_pData->m_Eipu.kehlbalken[Beam()];
  return IsLeft() ? k.la_l_b : k.la_r_b;
}

CDouble& CDachEipuKBDlg::PlateHeight() const
{
  DACH_EipuKehlbalkenType& k = m_pData->m_Eipu.kehlbalken[Beam()];
  return IsLeft() ? k.la_l_h : k.la_r_h;
}

double CDachEipuKBDlg::RafterDepth() const { return (IsLeft() ? m_pData->m_Quer.ld : m_pData->m_Quer.rd).GetValue(); }
double CDachEipuKBDlg::CollarDepth() const { return (Beam() == 0 ? m_pData->m_Quer.k1d : m_pData->m_Quer.k2d).GetValue(); }

double CDachEipuKBDlg::PitchDegrees() const
{
  double aL = 0, aR = 0;
  // The pitches arrive in radians and are returned in degrees; callers convert back before taking
  // the sine.
  m_pData->GetRafterPitches(aL, aR);
  return (IsLeft() ? aL : aR) * 180.0 / M_PI;
}

bool CDachEipuKBDlg::IsCheckMode() const { return m_pData->m_Eipu.Nachweis != 0; }
bool CDachEipuKBDlg::IsDesignSystem() const { return m_pData->m_Steu.grafik.berart == 0; }

void CDachEipuKBDlg::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  // On the first exchange this attaches the grid objects to the windows created from the template.
  DDX_Control(pDX, static_cast<int>(IDC_VMS), m_VMS);
  DDX_Control(pDX, static_cast<int>(IDC_VMK), m_VMK);
  DDX_Control(pDX, static_cast<int>(IDC_PLATES), m_La);
  DDX_Control(pDX, static_cast<int>(IDC_ABSTS), m_AbstS);
  DDX_Control(pDX, static_cast<int>(IDC_ABSTK), m_AbstK);
  DDX_Control(pDX, static_cast<int>(IDC_BASIS), m_Ein);
}

BOOL CDachEipuKBDlg::OnInitDialog()
{
  // The base call runs DoDataExchange, so the grids have their windows before BuildGrid uses them.
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  m_pSketch = CreateDetailSketch(*this, static_cast<int>(IDC_SKETCH), [this](long nCode, double x, double y, BOOL b1, BOOL b2) {
    OnSketchObjectClicked(static_cast<int>(nCode), x, y, b1, b2);
  });
  // Without data m_bBuilt stays false, and with it ExchangeAll does nothing.
  if (!m_pData)
    return TRUE;
  SetData(m_pData);
  for (CDachEipuKbGrid* g : {static_cast<CDachEipuKbGrid*>(&m_VMS), static_cast<CDachEipuKbGrid*>(&m_VMK),
                             static_cast<CDachEipuKbGrid*>(&m_La), static_cast<CDachEipuKbGrid*>(&m_AbstS),
                             static_cast<CDachEipuKbGrid*>(&m_AbstK), static_cast<CDachEipuKbGrid*>(&m_Ein)})
    g->BuildGrid();
  if (CWnd* hint = GetDlgItem(static_cast<int>(IDC_HINT)))
    hint->ShowWindow(IsDesignSystem() ? SW_SHOW : SW_HIDE);
  m_Ein.ShowWindow(IsCheckMode() ? SW_HIDE : SW_SHOW);
  // Has to be set before the next call, which returns at once otherwise.
  m_bBuilt = true;
  ExchangeAll(false);
  if (IsDesignSystem())
    RecomputeMinimumDimensions();
  // Taken last, so that changes made by loading and recomputing do not count as input by the user.
  m_pData->GetWrittenInputPrint(m_shown);
  return TRUE;
}

bool CDachEipuKBDlg::IsUnchanged()
{
  // With no print taken yet the answer is "changed".
  if (!m_pData || !m_bBuilt)
    return false;
  CFingerPrint now;
  m_pData->GetWrittenInputPrint(now);
  return now == m_shown;
}

void CDachEipuKBDlg::OnShowWindow(BOOL bShow, UINT nStatus)
{
  CDialog::OnShowWindow(bShow, nStatus);
  if (!bShow || !m_bBuilt)
    return;
  // The data may have changed while the window was hidden, so the cells are loaded again whenever
  // it is shown.
  ExchangeAll(false);
  if (IsDesignSystem())
    RecomputeMinimumDimensions();
}

void CDachEipuKBDlg::ExchangeAll(bool bSave)
{
  // Calls that come before the grids are built are ignored.
  if (!m_bBuilt)
    return;
  const BOOL save = bSave ? TRUE : FALSE;
  for (CDachEipuKbGrid* g : {static_cast<CDachEipuKbGrid*>(&m_Ein), static_cast<CDachEipuKbGrid*>(&m_La),
                             static_cast<CDachEipuKbGrid*>(&m_VMS), static_cast<CDachEipuKbGrid*>(&m_VMK),
                             static_cast<CDachEipuKbGrid*>(&m_AbstS), static_cast<CDachEipuKbGrid*>(&m_AbstK)})
    g->ExchangeData(save);
  // Redrawing starts only after all six grids have exchanged, so none is painted from a
  // half-updated state.
  for (CDachEipuKbGrid* g : {static_cast<CDachEipuKbGrid*>(&m_Ein), static_cast<CDachEipuKbGrid*>(&m_La),
                             static_cast<CDachEipuKbGrid*>(&m_VMS), static_cast<CDachEipuKbGrid*>(&m_VMK),
                             static_cast<CDachEipuKbGrid*>(&m_AbstS), static_cast<CDachEipuKbGrid*>(&m_AbstK)})
    g->Redraw();
  DrawPreview();
}

void CDachEipuKBDlg::ComputeRequiredDepths(int nSide, bool bTwoPart, double dPitchDegrees)
{
  if (!m_pData)
    return;
  DACH_EipuKehlbalkenType& k = m_pData->m_Eipu.kehlbalken[Beam()];
  const CVerbind& r = RafterGroup();
  const CVerbind& c = BeamGroup();
  const double s = std::sin(dPitchDegrees * M_PI / 180.0);
  // The row along the collar beam is projected onto the rafter depth. Three fasteners with aup 10
  // and min_arp 8 at sine 0.5 need 10 + 8 = 18, and the added 1 gives 19. A need of 18.4 also
  // gives 19, so the result always lies above the need.
  const double rafter =
      WholePart((r.AnzF - 1) * r.aup.GetValue() * s + 2.0 * r.min_arp.GetValue() * s + 1.0);
  auto across = [](const CVerbind& v) {
    // Same rounding across: min_ars 3 and three rows 7 apart give 6 + 14 + 1 = 21.
    return WholePart(2.0 * v.min_ars.GetValue() + (v.AnzS - 1) * v.aus.GetValue() + 1.0);
  };
  const double h = across(r);
  // The beam group is not used with a two-part beam, so the rafter group's need stands in for it.
  const double kk = bTwoPart ? h : across(c);
  const double plate = (nSide == 0 ? k.la_l_h : k.la_r_h).GetValue();
  // The present plate height takes part, so the result never falls below it: needs of 21 and 19
  // with a plate of 24 give 24.
  const double beam = std::max({h, kk, plate});
  if (nSide == 0) {
    k.min_ld = rafter;
    k.min_kld = beam;
  } else {
    k.min_rd = rafter;
    k.min_krd = beam;
  }
}

void CDachEipuKBDlg::RecomputeMinimumDimensions()
{
  if (!m_pData)
    return;
  const int side = IsLeft() ? 0 : 1;
  // The needs of this side are stored first, so that they are in place when the member depths are
  // computed from the data.
  ComputeRequiredDepths(side, IsTwoPart(), PitchDegrees());
  m_pData->ComputeMinimumMemberDepths();
  DACH_EipuKehlbalkenType& k = m_pData->m_Eipu.kehlbalken[Beam()];
  PlateHeight().SetValue(side == 0 ? k.min_kld : k.min_krd);
  // Reloads every grid, so a handler has to save its cells before it calls this method; unsaved
  // input is overwritten.
  ExchangeAll(false);
}

void CDachEipuKBDlg::DrawPreview()
{
  // Grids also call this while loading, so it has to cope with a sketch that does not exist yet.
  if (!m_pData || !m_pSketch)
    return;
  // The point is copied so that the filter does not depend on the dialog; it picks just the detail
  // being edited.
  const int point = m_nPoint;
  DrawRoofDetailSketch(*m_pData, m_pSketch.get(), [point](int index) { return index == point; }, 2);
}

void CDachEipuKBDlg::OnSketchObjectClicked(int nCode, double x, double y, BOOL b1, BOOL b2)
{
  (void)x, (void)y, (void)b1, (void)b2;
  switch (nCode) {
  // Click codes lead to the matching input row: 34 to the plate height, 35 to its width. Codes 91
  // to 93 and 94 to 96 count from 0 in the spacings grids, so 95 focuses entry 1 at the beam.
  // Other codes are ignored.
  case 34: m_La.FocusEntry(1); break;
  case 35: m_La.FocusEntry(0); break;
  case 91: case 92: case 93: m_AbstS.FocusEntry(nCode - 91); break;
  case 94: case 95: case 96: m_AbstK.FocusEntry(nCode - 94); break;
  default: break;
  }
}

BOOL CDachEipuKBDlg::OnHelpInfo(HELPINFO* pHelpInfo)
{
  (void)pHelpInfo;
  // The path goes through the translation, so a language can name its own help document.
  OpenDataFile(Tr("help\\Velk-DOZA Einzelpunkte.pdf"));
  return TRUE;
}
