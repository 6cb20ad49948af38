/*
 * Edits one connection point of the roof with a member grid, a fastener grid and a sketch. The
 * kind picks the point: 1 the ridge, 2 and 3 the left and right intermediate purlin, 4 and 5 the
 * left and right foot. Both grids write straight into the roof data, and the fastener grid is
 * reloaded after changes to the member, because the connectors on offer depend on it. Each grid
 * sets m_bBusy while it exchanges, so that calls coming back from its own cell writes return at
 * once. Edits end with a new sketch, and a click in the sketch leads back to the matching row.
 */
#include "CDachEipuDlg2.h"

#include "CDachData.h"
#include "CMateHandler.h"
#include "CPlavox2D.h"
#include "CStdProfile.h"
#include "DachDetailSketch.h"
#include "TimberStandardName.h"
#include "toolbox_shell.h"

#include <sarnik.h>

#include <algorithm>

namespace
{
const char kContext[] = "EipuDialog2";
CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", kContext, pszText); }

void RegisterTemplate()
{
  static const bool registered = [] {
    using D = CDachEipuDlg2;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Einzelpunkt";
    t.cx = 520;
    t.cy = 260;
    t.items = {
        {"STATIC", "", D::IDC_SKETCH, 0, 7, 7, 250, 220},
        {GRIDCTRL_CLASSNAME, "", D::IDC_MEMBERS, WS_TABSTOP | WS_BORDER, 264, 7, 120, 220},
        {GRIDCTRL_CLASSNAME, "", D::IDC_FASTENERS, WS_TABSTOP | WS_BORDER, 390, 7, 123, 220},
        {"STATIC", "Im Bemessungsmodus werden die Querschnitte an die Einzelpunkte angepasst.", D::IDC_HINT, 0, 7,
         232, 300, 10},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 400, 240, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 460, 240, 50, 14},
    };
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// Catalogue names go in as they are; the overload below passes its texts through Tr first.
ChoiceList TextList(const CStringArray& texts)
{
  ChoiceList l;
  l.AppendItems(texts);
  return l;
}

ChoiceList TextList(std::initializer_list<const char*> texts)
{
  ChoiceList l;
  for (const char* t : texts)
    l.AddTextItem(Tr(t));
  return l;
}

// Gives -1 for a missing text. The callers decide what that means: the first entry, or an entry
// added for the stored name.
int FindNoCase(const CStringArray& list, const CString& text)
{
  for (int i = 0; i < list.GetSize(); ++i)
    if (list[i].CompareNoCase(text) == 0)
      return i;
  return -1;
}

// An empty list gives 0, not -1, so test the count before using the result as an index. Clamp(5,
// 3) is 2, Clamp(-1, 3) is 0.
int Clamp(int n, int count) { return count <= 0 ? 0 : std::clamp(n, 0, count - 1); }

// A steel purlin whose profile is not chosen (an older document, one written by hand).
bool HasNoProfile(const CBauteil& purlin)
{
  // The range test comes before the index into Categories. PName is trimmed on a copy, so asking
  // does not change the purlin.
  return purlin.Kat > 0 && purlin.Kat < purlin.Categories.GetSize() && purlin.Categories[purlin.Kat] == "Stahl" &&
         CString(purlin.PName).Trim().IsEmpty();
}

// The purlin of a point kind ("first_Pfette" at the ridge).
CBauteil& PointPurlin(CDachData& d, int nKind)
{
  // Any kind outside 2 to 5 gets the ridge purlin, so a reference comes back in each case.
  DACH_EipuType& e = d.m_Eipu;
  switch (nKind) {
  case 2: return e.zwischen.bauteil[DACH_PFETTE_L];
  case 3: return e.zwischen.bauteil[DACH_PFETTE_R];
  case 4: return e.fuss.bauteil[DACH_PFETTE_L];
  case 5: return e.fuss.bauteil[DACH_PFETTE_R];
  default: return e.first.bauteil[DACH_FIRST_PFETTE];
  }
}

// The ridge minima of both sides at their pitches, then the member minima (design mode).
void RecomputeRidgeMinima(CDachData& d)
{
  double aL = 0, aR = 0;
  d.GetRafterPitches(aL, aR);
  // The pitches come in radians and the minimum wants degrees; the factor is 180 / pi, so 0.5236
  // becomes 30. Both sides must be done before the member depths are computed from them.
  d.UpdateRidgeMinimum(0, aL * 57.29577951308232);
  d.UpdateRidgeMinimum(1, aR * 57.29577951308232);
  d.ComputeMinimumMemberDepths();
}

// The point number of the roof data for a point kind.
int PointOfKind(int nKind)
{
  // Indexed by kind, with place 0 unused: kind 3 is point 9, kind 4 is point 6. A kind out of
  // range gives 0.
  const int points[] = {0, 1, 8, 9, 6, 7};
  return nKind >= 1 && nKind <= 5 ? points[nKind] : 0;
}
}  // namespace

// ---- Shared part of both grids

int CDachEipuGridDetail::Kind() const { return m_pDlg ? m_pDlg->GetKind() : 1; }

// Rows are addressed by ids that stay the same while the row numbers depend on which entries a
// point has. The map holds the entry number, and the grid is asked for the row of its value cell
// on each call. An id that was not built gives -1.
int CDachEipuGridDetail::RowOf(int nRowId) const
{
  const auto it = m_RowIds.find(nRowId);
  if (it == m_RowIds.end())
    return -1;
  int cr = 0, cc = 0, vr = 0, vc = 0;
  GetEntryCells(it->second, cr, cc, vr, vc);
  return vr;
}

// The way back from a row to its id, by trying each one. A row without an id gives -1, which
// matches none of the ids the handlers compare with.
int CDachEipuGridDetail::IdOfRow(int nRow) const
{
  for (const auto& [id, entry] : m_RowIds)
    if (RowOf(id) == nRow)
      return id;
  return -1;
}

bool CDachEipuGridDetail::FocusRow(int nRowId)
{
  // Points differ in their rows, so an id may be missing here; that gives false and leaves the
  // focus alone.
  const int row = RowOf(nRowId);
  if (row < 0 || row >= GetRowCount())
    return false;
  SetFocusCell(row, 1);
  return true;
}

void CDachEipuGridDetail::ShowId(int nRowId, bool bShow)
{
  const int row = RowOf(nRowId);
  if (row >= 0 && row < GetRowCount())
    SetRowVisible(row, bShow);
}

void CDachEipuGridDetail::SetCombo(int nRowId, const ChoiceList& list, int nIndex)
{
  const auto it = m_RowIds.find(nRowId);
  if (it == m_RowIds.end())
    return;
  const int entry = it->second;
  // The list goes into the entry as well as into the cell, because the entry is what CSimpleGrid
  // exchanges by. The index is clamped for the cell alone: with three texts an index of 4 shows
  // the third, while the caller's variable keeps 4.
  SetEntry(entry, m_arCaptions[static_cast<std::size_t>(entry)], m_arVariables[static_cast<std::size_t>(entry)], list);
  const int row = RowOf(nRowId);
  if (row < 0 || row >= GetRowCount())
    return;
  CStringArray texts;
  list.GetTexts(texts);
  SetComboItems(row, 1, texts);
  SetComboIndex(row, 1, texts.GetSize() ? Clamp(nIndex, static_cast<int>(texts.GetSize())) : -1);
}

// ---- Member grid

CBauteil* CDachEipuGrid1::Purlin() const
{
  // Null at a ridge with plates, where the grid edits the plates instead, and for kinds outside 1
  // to 5. Callers test for it, except BuildGrid, which needs a valid kind.
  if (!m_pData || IsPlateRidge() || Kind() < 1 || Kind() > 5)
    return nullptr;
  return &PointPurlin(*m_pData, Kind());
}

// In module "H2" the ridge has a purlin, in the others plates. Without data the answer is false.
bool CDachEipuGrid1::IsPlateRidge() const { return Kind() == 1 && m_pData && m_pData->m_strModuleName != "H2"; }

void CDachEipuGrid1::FillMaterials(CBauteil& purlin, ChoiceList& list) const
{
  list.ClearItems();
  CStringArray names;
  m_pData->ListConnectionMaterials(purlin, names);
  list.AppendItems(names);
  // A stored name the catalogue lacks is never replaced behind the user's back: it stays, shown
  // as one more entry, and the roof's check reports it.
  if (!purlin.Mat.IsEmpty() && FindNoCase(names, purlin.Mat) < 0)
    list.AddTextItem(purlin.Mat);
}

int CDachEipuGrid1::MaterialIndex(const CBauteil& purlin) const
{
  // FillMaterials adds a stored name that the catalogue lacks, so after it the fallback to 0 is
  // left for a purlin without a material.
  for (int i = 0; i < m_Materials.GetCount(); ++i)
    if (m_Materials.TextAtIndex(i, "").CompareNoCase(purlin.Mat) == 0)
      return i;
  return 0;
}

void CDachEipuGrid1::FillSeries(ChoiceList& list) const
{
  CStringArray names;
  GetProfileCatalogue().GetSeriesNamesOfType(names, 0, FALSE);
  list = TextList(names);
}

void CDachEipuGrid1::FillProfiles(const CString& strSeries, ChoiceList& list) const
{
  CStringArray names;
  GetProfileCatalogue().GetProfileNames(strSeries, names, 0);
  list = TextList(names);
}

// Builds the rows for the kind and binds them to the members of that one point by address, so
// another kind or other data needs a new build. The row ids belong to this grid: 4 is a notch here
// and a fastener count in the other grid.
void CDachEipuGrid1::BuildGrid()
{
  ClearEntries();
  m_RowIds.clear();
  UseHeaderStrip(true);
  if (!m_pData)
    return;
  DACH_EipuType& e = m_pData->m_Eipu;
  const int kind = Kind();
  m_strTitle = Tr(IsPlateRidge() ? "Laschen" : "Pfette");
  // at build time the lists of a timber purlin; ExchangeData puts in those of the stored member
  FillSeries(m_SeriesList);
  FillProfiles(m_SeriesList.TextAtIndex(0, ""), m_Profiles);
  m_Materials.ClearItems();
  {
    CStringArray names;
    GetMateHandler().ListObjects("Holz", "Natur- u. Brettschichtholz",
                                 TimberStandardName(m_pData->m_nNorm, m_pData->m_nLaendercode), names);
    m_Materials.AppendItems(names);
  }
  const ChoiceList category = TextList({"Holz", "Stahl"});
  const char* const lf = "%.1lf cm";
  if (IsPlateRidge()) {
    CBauteil& plate = e.first.bauteil[DACH_FIRST_LASCHE];
    Remember(1, AddValue(Tr("Breite der Laschen"), &plate.b, lf));
    Remember(2, AddValue(Tr("Höhe der Laschen"), &plate.h, lf));
  } else {
    CBauteil& purlin = *Purlin();
    const bool foot = kind == 4 || kind == 5;
    if (foot)
      Remember(0, AddCheck(Tr("Ausführung mit Bolzen"), &e.fuss.FusspktTyp));
    Remember(6, AddEditCombo(Tr("Pfette aus"), &purlin.Kat, category));
    Remember(1, AddValue(Tr(foot ? "Breite der Pfette" : "Breite"), &purlin.b, lf));
    Remember(2, AddValue(Tr(foot ? "Höhe der Pfette" : "Höhe"), &purlin.h, lf));
    // Series, profile and material are bound to indices of the grid, since the purlin keeps names.
    // ExchangeData turns names into indices on loading and back on storing.
    Remember(7, AddEditCombo(Tr("Profilreihe"), &m_nSeries, m_SeriesList));
    Remember(8, AddEditCombo(Tr("Profil"), &m_nProfile, m_Profiles));
    Remember(3, AddEditCombo(Tr("Material"), &m_nMaterial, m_Materials));
    if (kind == 1) {
      Remember(4, AddValue(Tr("Ausklinkung links"), &e.first.first_tvl, lf));
      Remember(5, AddValue(Tr("Ausklinkung rechts"), &e.first.first_tvr, lf));
    } else if (kind == 2 || kind == 3) {
      Remember(4, AddValue(Tr("Ausklinkung"), kind == 2 ? &e.zwischen.zwischen_tv_l : &e.zwischen.zwischen_tv_r, lf));
    } else {
      Remember(4, AddValue(Tr("Ausklinkung"), kind == 4 ? &e.fuss.fuss_tv0 : &e.fuss.fuss_tv1, lf));
    }
  }
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 60);
  SetColumnWidth(1, 40);
  RecalcLayout();
}

// Hands the sections of rafter and purlin to the anchorages of the point. At the ridge two
// anchorages share one purlin, elsewhere there is one. It has to run after a section has changed
// and before the fastener grid lists its connectors again.
void CDachEipuGrid1::GiveAnchorageGeometry()
{
  DACH_EipuType& e = m_pData->m_Eipu;
  switch (Kind()) {
  case 1:
    e.first.verankerung[0].SetGeometry(e.first.bauteil[DACH_FIRST_SPARREN_L], e.first.bauteil[DACH_FIRST_PFETTE]);
    e.first.verankerung[1].SetGeometry(e.first.bauteil[DACH_FIRST_SPARREN_R], e.first.bauteil[DACH_FIRST_PFETTE]);
    break;
  case 2: e.zwischen.verankerung[0].SetGeometry(e.zwischen.bauteil[DACH_SPARREN_L], e.zwischen.bauteil[DACH_PFETTE_L]); break;
  case 3: e.zwischen.verankerung[1].SetGeometry(e.zwischen.bauteil[DACH_SPARREN_R], e.zwischen.bauteil[DACH_PFETTE_R]); break;
  case 4: e.fuss.verankerung[0].SetGeometry(e.fuss.bauteil[DACH_SPARREN_L], e.fuss.bauteil[DACH_PFETTE_L]); break;
  case 5: e.fuss.verankerung[1].SetGeometry(e.fuss.bauteil[DACH_SPARREN_R], e.fuss.bauteil[DACH_PFETTE_R]); break;
  default: break;
  }
}

// Loading fills the lists from the purlin, finds the indices of its names and then lets the base
// class write the cells. Storing lets the base class read the cells first and then works from the
// category down to the section, since each choice rests on the one before.
BOOL CDachEipuGrid1::ExchangeData(BOOL bSave)
{
  if (!m_pData || m_bBusy)
    return TRUE;
  // CheckCell and a nested ExchangeData return while this is set, so cells written here do not
  // store a half-loaded grid.
  m_bBusy = true;
  CBauteil* purlin = Purlin();
  if (!bSave) {
    if (purlin) {
      FillMaterials(*purlin, m_Materials);
      m_nMaterial = MaterialIndex(*purlin);
      FillSeries(m_SeriesList);
      // The series is found by name and the profile list is filled from it, which is why the
      // profile index comes last. That index is the stored number, clamped to the list.
      m_nSeries = std::max(0, m_SeriesList.IndexOfText(purlin->Pfami, 0));
      FillProfiles(m_SeriesList.TextAtIndex(m_nSeries, ""), m_Profiles);
      // no profile chosen: the cell stays empty, and storing keeps the purlin without one
      m_nProfile = HasNoProfile(*purlin) ? -1 : Clamp(purlin->ProfN, m_Profiles.GetCount());
      SetCombo(3, m_Materials, m_nMaterial);
      SetCombo(7, m_SeriesList, m_nSeries);
      SetCombo(8, m_Profiles, m_nProfile);
    }
    CSimpleGrid::ExchangeData(FALSE);
  } else {
    // The category combo may have no selection and hand back a negative index; the old category is
    // then put back.
    const int kat = purlin ? purlin->Kat : 0;
    CSimpleGrid::ExchangeData(TRUE);
    if (purlin) {
      if (purlin->Kat < 0)
        purlin->Kat = kat;
      // The category may just have changed, so the subcategories and materials are listed anew
      // before their indices are used. A material index of 6 in a new list of 4 becomes 3.
      purlin->FillSubcategoryList();
      purlin->UKat = Clamp(purlin->UKat, static_cast<int>(purlin->Subcategories.GetSize()));
      FillMaterials(*purlin, m_Materials);
      m_nMaterial = Clamp(m_nMaterial, m_Materials.GetCount());
      if (m_Materials.GetCount() > 0)
        purlin->Mat = m_Materials.TextAtIndex(m_nMaterial, purlin->Mat);
      // Needs the material name set above. The last argument asks for the steel standard instead
      // of the timber one.
      purlin->LoadStrengthValues(CDachData::GetMaterialStandard(m_pData->m_nNorm, m_pData->m_nLaendercode, purlin->Kat != 0));
      if (purlin->Kat != 0) {
        // Skipped when the purlin has no profile and none was picked (-1). Clamping would
        // otherwise turn -1 into 0 and choose the first profile unasked.
        if (m_nProfile >= 0 || !HasNoProfile(*purlin)) {
          m_nSeries = Clamp(m_nSeries, m_SeriesList.GetCount());
          m_nProfile = Clamp(m_nProfile, m_Profiles.GetCount());
          purlin->ProfF = m_nSeries;
          purlin->Pfami = m_SeriesList.TextAtIndex(m_nSeries, purlin->Pfami);
          purlin->ProfN = m_nProfile;
          purlin->PName = m_Profiles.TextAtIndex(m_nProfile, purlin->PName);
          // the anchors are chosen for the profile's section
          purlin->LoadSteelSection();
        }
        if (Kind() >= 2)
          if (CVerankerung* a = m_pDlg ? m_pDlg->FastenerGrid().Anchorage(0) : nullptr)
            a->SetHorizontal(false);
      }
      // Comes last, when a steel section has been loaded and the timber sizes have been read from
      // the cells.
      GiveAnchorageGeometry();
    }
  }
  RefreshRows();
  m_bBusy = false;
  return TRUE;
}

// Shows the rows that fit the purlin: width and height for timber, series and profile for steel.
// ShowId passes over ids this kind does not have, so the kinds need no cases of their own.
void CDachEipuGrid1::RefreshRows()
{
  if (!m_pData)
    return;
  const DACH_EipuType& e = m_pData->m_Eipu;
  const int kind = Kind();
  // With a cleat the category and the notch are hidden here; the notch depth of the foot then has
  // its row in the fastener grid.
  const bool cleat = (kind == 4 || kind == 5) && e.fuss.FusspktTyp;
  if (IsPlateRidge()) {
    const bool timber = e.first.bauteil[DACH_FIRST_PFETTE].Kat == 0;
    ShowId(1, timber);
    ShowId(2, timber);
  } else if (const CBauteil* purlin = Purlin()) {
    const bool timber = purlin->Kat == 0;
    ShowId(6, !cleat);
    ShowId(1, timber);
    ShowId(2, timber);
    ShowId(7, !timber);
    ShowId(8, !timber);
    // The notch is an input when a given connection is checked; in design mode its rows are
    // hidden.
    const bool check = e.Nachweis != 0;
    ShowId(4, check && !cleat);
    ShowId(5, check);
  }
  Redraw();
}

void CDachEipuGrid1::ResetMaterial(CBauteil& purlin)
{
  purlin.FillSubcategoryList();
  // a purlin turned to timber gets the roof's timber; one turned to steel the first steel
  if (purlin.Kat == 0) {
    purlin.Mat = m_pData->DefaultPurlinTimber();
  } else {
    // If no steel is listed the old name stays, and FillMaterials then adds it to the list.
    CStringArray names;
    m_pData->ListConnectionMaterials(purlin, names);
    if (names.GetSize() > 0)
      purlin.Mat = names[0];
  }
  FillMaterials(purlin, m_Materials);
  m_nMaterial = MaterialIndex(purlin);
  SetCombo(3, m_Materials, m_nMaterial);
}

// All cells are stored first, so the purlin already has the new choice when the dependent ones are
// reset. A new category resets series, profile and material; a new series resets the profile.
void CDachEipuGrid1::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  ExchangeData(TRUE);
  CBauteil* purlin = Purlin();
  const int id = IdOfRow(nRow);
  if (purlin && id == 6) {
    if (purlin->Kat != 0) {
      FillSeries(m_SeriesList);
      m_nSeries = 0;
      purlin->ProfF = 0;
      purlin->Pfami = m_SeriesList.TextAtIndex(0, "");
      FillProfiles(purlin->Pfami, m_Profiles);
      m_nProfile = 0;
      purlin->ProfN = 0;
      purlin->PName = m_Profiles.TextAtIndex(0, "");
      SetCombo(7, m_SeriesList, 0);
      SetCombo(8, m_Profiles, 0);
    } else {
      purlin->UKat = 0;
    }
    ResetMaterial(*purlin);
    // The anchor kinds differ between timber and steel purlins, so the other grid lists them
    // again.
    if (m_pDlg)
      m_pDlg->FastenerGrid().ExchangeData(FALSE);
  } else if (purlin && id == 7) {
    // The store above still read the profile from the list of the former series. Name, number and
    // section are therefore set again from the new list, and the anchorages get the new section.
    purlin->Pfami = m_SeriesList.TextAtIndex(m_nSeries, purlin->Pfami);
    purlin->ProfF = m_nSeries;
    FillProfiles(purlin->Pfami, m_Profiles);
    m_nProfile = 0;
    purlin->ProfN = 0;
    purlin->PName = m_Profiles.TextAtIndex(0, "");
    SetCombo(8, m_Profiles, 0);
    purlin->LoadSteelSection();
    GiveAnchorageGeometry();
  }
  // another section of the purlin: the anchors' lists follow it
  if (purlin && (id == 7 || id == 8) && m_pDlg)
    m_pDlg->FastenerGrid().ExchangeData(FALSE);
  RefreshRows();
  if (m_pDlg)
    m_pDlg->DrawConnectionSketch();
}

// The one check of this grid is the bolt construction of a foot. Storing first puts it into the
// data, where both grids look to decide between cleat and anchorage rows.
void CDachEipuGrid1::OnCheckChanged(int nRow, int nCol)
{
  (void)nRow, (void)nCol;
  ExchangeData(TRUE);
  CBauteil* purlin = Purlin();
  if (!purlin || !(Kind() == 4 || Kind() == 5))
    return;
  // A cleat sits on a timber purlin: a steel purlin becomes one of the roof's timber; a timber
  // purlin keeps its material, known to the catalogue or not.
  if (purlin->Kat != 0) {
    purlin->Kat = 0;
    purlin->UKat = 0;
    ResetMaterial(*purlin);
  }
  ExchangeData(FALSE);
  if (m_pDlg) {
    m_pDlg->FastenerGrid().ExchangeData(FALSE);
    m_pDlg->DrawConnectionSketch();
  }
}

// Carries an edited number on to whatever depends on it: plate sizes to the fastener group, a
// notch to the roof minima and the anchorage, purlin sizes to the list of connectors.
void CDachEipuGrid1::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pData || m_bBusy)
    return;
  ExchangeData(TRUE);
  CDachData& d = *m_pData;
  DACH_EipuType& e = d.m_Eipu;
  const int id = IdOfRow(nRow);
  const int kind = Kind();
  CDachEipuGrid2* fasteners = m_pDlg ? &m_pDlg->FastenerGrid() : nullptr;
  if (kind == 1 && !IsPlateRidge()) {
    if (id == 2 && fasteners)
      fasteners->ExchangeData(FALSE);
  } else if (IsPlateRidge()) {
    CBauteil& plate = e.first.bauteil[DACH_FIRST_LASCHE];
    // The group must know the plate before the size list is filled, because the plate limits the
    // sizes that fit.
    e.first.verb.SetMemberSize(true, plate.b.GetValue(), plate.h.GetValue());
    if (id == 1) {
      CVerbind& v = e.first.verb;
      // The size is kept by its text, since its index moves when the list changes. If two smaller
      // sizes drop out, index 3 becomes 1. A size that is gone gives the first one, an empty list
      // gives -1.
      const CString old = v.SizeText();
      v.FillSizeList(e.Nachweis == 1 || d.m_Steu.bemauff != 2, false);
      const int at = FindNoCase(v.m_arrSizes, old);
      v.Durchm = v.m_arrSizes.GetSize() == 0 ? -1 : std::max(at, 0);
      if (fasteners)
        fasteners->ExchangeData(FALSE);
    }
  } else if (id == 4) {
    // The ridge was dealt with above, so here the kind is 2 to 5 with a single notch.
    const double t = (kind == 2 ? e.zwischen.zwischen_tv_l
                      : kind == 3 ? e.zwischen.zwischen_tv_r
                      : kind == 4 ? e.fuss.fuss_tv0
                                  : e.fuss.fuss_tv1)
                         .GetValue();
    // The minimum that follows from the notch is applied before the members of the point are set
    // up again.
    d.ApplyNotchMinimum(PointOfKind(kind), t);
    if (CVerankerung* a = fasteners ? fasteners->Anchorage(0) : nullptr)
      a->SetNotchDepth(t);
    d.SetupPointMembers(PointOfKind(kind));
    // the foot's force transfer follows its notch: the fastener grid shows and stores it
    if (fasteners && kind >= 4)
      fasteners->ExchangeData(FALSE);
  } else if (id == 1 || id == 2) {
    GiveAnchorageGeometry();
    if (fasteners)
      fasteners->ExchangeData(FALSE);
  }
  if (m_pDlg)
    m_pDlg->DrawConnectionSketch();
}

// ---- Fastener and anchorage grid

namespace
{
// Row ids of the anchorage rows of a side: calculate, kind, series, type, maximum, pre-drilled.
struct SideRows
{
  int calculate, kind, series, type, max, drilled;
};
// One set of code serves both ridge sides through these ids; the other points use the first set.
// Within one built grid the ids must differ. Id 7 also stands for the pre-drilling of the plate
// fasteners, which works because plates and anchorages are not built together.
constexpr SideRows kSideRows[2] = {{10, 6, 8, 9, 26, 7}, {20, 21, 22, 23, 28, 27}};
const char* const kBoltGrades[] = {"3.6", "4.6", "4.8", "5.6", "5.8", "8.8"};

// The cleat group of a foot point.
CVerbind* CleatGroup(CDachData& d, int nKind)
{
  // Null for anything but a foot, so callers ask IsFoot or HasCleat first.
  return nKind == 4 ? &d.m_Eipu.fuss.verb[0] : nKind == 5 ? &d.m_Eipu.fuss.verb[1] : nullptr;
}

// A list with a single blank entry also means that nothing fits.
bool IsEmptySeries(const CStringArray& a) { return a.GetSize() == 0 || (a.GetSize() == 1 && a[0] == " "); }
}  // namespace

// The two forms of the ridge exclude each other through the module name. Without data both are
// false.
bool CDachEipuGrid2::IsRidgePlates() const { return Kind() == 1 && m_pData && m_pData->m_strModuleName != "H2"; }
bool CDachEipuGrid2::IsRidgeAnchorages() const { return Kind() == 1 && m_pData && m_pData->m_strModuleName == "H2"; }
bool CDachEipuGrid2::HasCleat() const { return IsFoot() && m_pData && m_pData->m_Eipu.fuss.FusspktTyp == 1; }

// The side counts at the ridge alone; the other kinds have one anchorage and ignore it. A ridge
// with plates has none and gives null.
CVerankerung* CDachEipuGrid2::Anchorage(int nSide) const
{
  if (!m_pData)
    return nullptr;
  DACH_EipuType& e = m_pData->m_Eipu;
  switch (Kind()) {
  case 1: return IsRidgeAnchorages() ? &e.first.verankerung[nSide == 0 ? 0 : 1] : nullptr;
  case 2: return &e.zwischen.verankerung[0];
  case 3: return &e.zwischen.verankerung[1];
  case 4: return &e.fuss.verankerung[0];
  case 5: return &e.fuss.verankerung[1];
  default: return nullptr;
  }
}

// Plate and cleat rows are mostly bound to the roof data, anchorage rows to the buffers in m_Side.
// ShowAnchorage and StoreAnchorage carry those buffers from and to the data.
void CDachEipuGrid2::BuildGrid()
{
  ClearEntries();
  m_RowIds.clear();
  UseHeaderStrip(true);
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  const int kind = Kind();
  const char* const lf = "%.1lf cm";
  if (IsRidgePlates()) {
    CVerbind& v = d.m_Eipu.first.verb;
    m_strTitle = Tr("Verbindungsmittel");
    Remember(0, AddEditCombo(Tr("Bemessung auf"), &m_nBemAuf, TextList({"Anzahl", "Durchmesser"})));
    Remember(1, AddEditCombo(Tr("Typ"), &v.Typ, TextList(v.m_arrKinds)));
    Remember(2, AddEditCombo(Tr("Art"), &v.Art, TextList(v.m_arrTypes)));
    Remember(7, AddCheck(Tr("vorgebohrt"), &v.bohr));
    Remember(3, AddEditCombo(Tr("Durchmesser"), &v.Durchm, TextList(v.m_arrSizes)));
    Remember(4, AddInt(Tr("Anz. par. Lasche"), &v.AnzF));
    Remember(5, AddInt(Tr("Anz. par. Sparren"), &v.AnzS));
  } else {
    m_strTitle = Tr(IsRidgeAnchorages() ? "Verankerung der Sparren" : "Verankerung des Sparrens");
    for (int s = 0; s < Sides(); ++s) {
      // The entries below take their lists on being added, so the lists must be filled first.
      FillLists(s);
      Side& side = m_Side[s];
      const SideRows& r = kSideRows[s];
      if (IsRidgeAnchorages())
        Remember(24 + s, AddHeading(Tr(s == 0 ? "links:" : "rechts:")));
      Remember(r.calculate, AddCheck(Tr("Verankerung berechnen"), &side.calculate));
      Remember(r.kind, AddEditCombo(Tr("Art der Sogverankerung"), &side.kind, side.kinds));
      Remember(r.series, AddEditCombo(Tr("Reihe"), &side.series, side.series_));
      Remember(r.type, AddEditCombo(Tr("Typ"), &side.type, side.types));
      if (!IsRidgeAnchorages())
        Remember(11, AddCheck(Tr("Horizontal einbauen"), &m_nHorizontal));
      Remember(r.max, AddInt(Tr("Anzahl begrenzen auf max."), &side.max));
      Remember(r.drilled, AddCheck(Tr("vergebohrt"), &side.drilled));
    }
    // A foot gets the anchorage rows and the cleat rows together. RefreshRows shows the set that
    // applies, so switching the construction needs no new build.
    if (IsFoot()) {
      DACH_EipuFussType& f = d.m_Eipu.fuss;
      const bool left = kind == 4;
      CVerbind& v = *CleatGroup(d, kind);
      // The order matters: the types belong to the kind, the sizes to kind and type.
      v.FillKindList(83);
      v.RefreshTypeList(false);
      v.FillSizeList(d.m_Eipu.Nachweis == 1, false);
      Remember(12, AddEditCombo(Tr("Normalkraftübertrag."), &m_nTransfer, TextList({"über Versatz", "über Verbindungsmittel"})));
      Remember(13, AddValue(Tr("Länge"), left ? &f.fuss_l0 : &f.fuss_l1, lf));
      Remember(14, AddValue(Tr("Einschnitttiefe"), left ? &f.fuss_tv0 : &f.fuss_tv1, lf));
      Remember(15, AddValue(Tr("Höhe der Knagge oben"), left ? &f.fuss_ho0 : &f.fuss_ho1, lf));
      Remember(16, AddValue(Tr("Abst. Pfette - unt. VM"), left ? &f.fuss_a10 : &f.fuss_a11, lf));
      Remember(17, AddValue(Tr("Abstand der VM"), left ? &f.fuss_a20 : &f.fuss_a21, lf));
      Remember(1, AddEditCombo(Tr("Verbindungsmitteltyp"), &v.Typ, TextList(v.m_arrKinds)));
      Remember(2, AddEditCombo(Tr("Verbindungsmittelart"), &v.Art, TextList(v.m_arrTypes)));
      Remember(3, AddEditCombo(Tr("Durchmesser"), &v.Durchm, TextList(v.m_arrSizes)));
      ChoiceList grades;
      for (const char* g : kBoltGrades)
        grades.AddTextItem(g);
      Remember(18, AddEditCombo(Tr("Material"), &v.Fest, grades));
      Remember(19, AddEditCombo(Tr("Sicherungsbolzen"), &v.dSB, TextList(v.m_arrSecuringBolts)));
    }
  }
  CSimpleGrid::BuildGrid();
  SetColumnWidth(0, 60);
  SetColumnWidth(1, 40);
  RecalcLayout();
}

// Fills the three dependent lists from the indices held in m_Side. Each index is clamped before it
// is used to ask for the next list, and an empty list passes an empty name on.
void CDachEipuGrid2::FillLists(int nSide)
{
  Side& side = m_Side[nSide];
  CVerankerung* a = Anchorage(nSide);
  if (!a)
    return;
  const CBauteil* purlin = &PointPurlin(*m_pData, Kind());
  CStringArray kinds, series, types;
  a->ListKinds(kinds, purlin->Kat != 0);
  side.kinds = TextList(kinds);
  side.kind = Clamp(side.kind, static_cast<int>(kinds.GetSize()));
  a->ListSeries(kinds.GetSize() ? (LPCTSTR)kinds[side.kind] : "", series);
  side.series_ = TextList(series);
  side.series = Clamp(side.series, static_cast<int>(series.GetSize()));
  a->ListTypes(kinds.GetSize() ? (LPCTSTR)kinds[side.kind] : "", series.GetSize() ? (LPCTSTR)series[side.series] : "", types);
  side.types = TextList(types);
  side.type = Clamp(side.type, static_cast<int>(types.GetSize()));
}

bool CDachEipuGrid2::IsSteelPurlinWithoutProfile() const
{
  return m_pData && !IsRidgePlates() && HasNoProfile(PointPurlin(*m_pData, Kind()));
}

// Turns the stored names into indices. A kind, series or type that is no longer offered gives way
// to the first one, which is also written to the anchorage, so loading can change the roof data.
void CDachEipuGrid2::ShowAnchorage(int nSide)
{
  Side& side = m_Side[nSide];
  CVerankerung* a = Anchorage(nSide);
  if (!a)
    return;
  const bool steel = PointPurlin(*m_pData, Kind()).Kat != 0;
  CStringArray kinds, series, types;
  a->ListKinds(kinds, steel);
  side.calculate = a->GetCalculateFlag() ? 1 : 0;
  // a steel purlin of an intermediate support takes no horizontal anchor
  if (!IsRidgeAnchorages())
    m_nHorizontal = (steel && (Kind() == 2 || Kind() == 3)) ? 0 : (a->IsHorizontal() ? 1 : 0);
  side.drilled = a->m_Screws.bohr;
  side.kind = FindNoCase(kinds, a->GetProductName());
  if (side.kind < 0) {
    side.kind = 0;
    if (kinds.GetSize())
      a->SetProductName(kinds[0]);
  }
  // Asks with the name in the anchorage, which may have been replaced just above; the old one
  // would list the series of another kind.
  a->ListSeries(a->GetProductName(), series);
  side.series = FindNoCase(series, a->GetTypeText());
  if (side.series < 0) {
    side.series = 0;
    if (series.GetSize())
      a->SetTypeText(series[0]);
  }
  const int n = a->ListTypes(a->GetProductName(), a->GetTypeText(), types);
  if (n == 0 || types.GetSize() == 0) {
    // Without the purlin's profile no type can fit yet; the design stays as the user set it (the
    // missing profile is said once for the dialog).
    if (side.calculate && !IsSteelPurlinWithoutProfile()) {
      AfxMessageBox(Tr("Aufgrund der Bauteilabmessungen können keine Verbinder dieser Reihe untergebracht werden."),
                    MB_OK | MB_ICONINFORMATION);
      side.calculate = 0;
      a->SetCalculate(false);
    }
    side.type = 0;
  } else {
    side.type = FindNoCase(types, a->GetSizeText());
    if (side.type < 0) {
      side.type = 0;
      a->SetSizeText(types[0]);
    }
  }
  // A stored 0 stands for no limit set yet and is replaced by 3, in the data too.
  side.max = a->GetMaxMode();
  if (side.max == 0) {
    side.max = 3;
    a->SetMaxMode(3);
  }
  side.kinds = TextList(kinds);
  side.series_ = TextList(series);
  side.types = TextList(types);
  const SideRows& r = kSideRows[nSide];
  SetCombo(r.kind, side.kinds, side.kind);
  SetCombo(r.series, side.series_, side.series);
  SetCombo(r.type, side.types, side.type);
}

// Writes one side's buffer to its anchorage. False means that no connector series fits, in which
// case the calculation is switched off.
bool CDachEipuGrid2::StoreAnchorage(int nSide, bool bHorizontal)
{
  Side& side = m_Side[nSide];
  CVerankerung* a = Anchorage(nSide);
  if (!a)
    return true;
  // Switching the calculation off leaves the chosen product in the data, so it is there when it is
  // switched on again.
  if (!side.calculate) {
    a->SetCalculate(false);
    return true;
  }
  // Without the purlin's profile no connector fits yet: the design stays on, its choice as it was.
  if (IsSteelPurlinWithoutProfile()) {
    a->SetCalculate(true);
    return true;
  }
  a->m_Screws.bohr = side.drilled;
  a->SetHorizontal(bHorizontal);
  CStringArray series, types;
  const CString kind = side.kinds.TextAtIndex(side.kind, a->GetProductName());
  // The list is asked for anew because the buffer may still hold the series of another kind or of
  // an earlier section.
  a->ListSeries(kind, series);
  side.series = Clamp(side.series, static_cast<int>(series.GetSize()));
  // Must come before series is indexed: for an empty list the clamp above gives 0, which would
  // reach past its end.
  if (IsEmptySeries(series)) {
    AfxMessageBox(Tr("Aufgrund der Bauteilabmessungen können keine Verbinder untergebracht werden."),
                  MB_OK | MB_ICONINFORMATION);
    side.calculate = side.kind = side.series = 0;
    a->SetCalculate(false);
    return false;
  }
  a->ListTypes(kind, series[side.series], types);
  a->SetProductName(kind);
  a->SetTypeText(series[side.series]);
  // Without a type the stored size stays as it was.
  if (types.GetSize())
    a->SetSizeText(types[Clamp(side.type, static_cast<int>(types.GetSize()))]);
  a->SetCalculate(true);
  a->SetMaxMode(side.max);
  return true;
}

// On loading, lists and indices are prepared for the form of the point and the base class writes
// the cells last. On storing, the base class reads the cells first and the buffers go to the data
// afterwards.
BOOL CDachEipuGrid2::ExchangeData(BOOL bSave)
{
  if (!m_pData || m_bBusy)
    return TRUE;
  m_bBusy = true;
  CDachData& d = *m_pData;
  DACH_EipuType& e = d.m_Eipu;
  const int kind = Kind();
  const bool left = kind == 4;
  if (!bSave) {
    // The data counts from 1, the combo from 0: a stored 2 selects entry 1, "Durchmesser". Storing
    // adds the 1 again.
    if (IsRidgePlates())
      m_nBemAuf = std::max(0, d.m_Steu.bemauff - 1);
    if (!IsRidgePlates() && !HasCleat()) {
      // Grids are reloaded after many edits, so the flag keeps the message to one showing per
      // dialog.
      if (IsSteelPurlinWithoutProfile() && !m_bToldNoProfile) {
        m_bToldNoProfile = true;
        AfxMessageBox(Tr("Für die Stahlpfette ist kein Profil gewählt: ohne Profil kann kein Verbinder der "
                         "Verankerung gewählt werden."),
                      MB_OK | MB_ICONINFORMATION);
      }
      for (int s = 0; s < Sides(); ++s)
        ShowAnchorage(s);
    }
    if (IsFoot()) {
      bool& versatz = left ? e.fuss.fuss_versatz0 : e.fuss.fuss_versatz1;
      const CDouble& tv = left ? e.fuss.fuss_tv0 : e.fuss.fuss_tv1;
      CVerbind& v = *CleatGroup(d, kind);
      v.FillSizeList(e.Nachweis == 1, false);
      // When checking, the way of transfer follows from the notch: a depth of 2.5 means the notch,
      // 0 means fasteners. In design mode it is the notch in any case, and a fastener kind other
      // than the first is reset.
      if (e.Nachweis == 1) {
        // a notch carries the normal force through the offset, none through the fasteners
        versatz = tv.GetValue() != 0.0;
        if (!versatz) {
          v.FillKindList(83);
          v.RefreshTypeList(false);
        }
      } else {
        versatz = true;
        if (v.Typ != 0) {
          v.Typ = 0;
          v.RefreshTypeList(false);
          v.FillSizeList(false, false);
          v.Durchm = 0;
        }
      }
      m_nTransfer = versatz ? 0 : 1;
      SetCombo(1, TextList(v.m_arrKinds), v.Typ);
      SetCombo(2, TextList(v.m_arrTypes), v.Art);
      SetCombo(3, TextList(v.m_arrSizes), v.Durchm);
      SetCombo(19, TextList(v.m_arrSecuringBolts), v.dSB);
    }
    if (IsRidgePlates()) {
      CVerbind& v = e.first.verb;
      SetCombo(1, TextList(v.m_arrKinds), v.Typ);
      SetCombo(2, TextList(v.m_arrTypes), v.Art);
      SetCombo(3, TextList(v.m_arrSizes), v.Durchm);
    }
    // Runs after the lists are in place, so that the indices meet the entries they belong to.
    CSimpleGrid::ExchangeData(FALSE);
  } else {
    CSimpleGrid::ExchangeData(TRUE);
    if (IsRidgePlates()) {
      m_nBemAuf = Clamp(m_nBemAuf, 2);
      d.m_Steu.bemauff = m_nBemAuf + 1;
    } else if (IsRidgeAnchorages()) {
      // The ridge has no row for horizontal fitting, so both sides are stored without it.
      for (int s = 0; s < 2; ++s)
        StoreAnchorage(s, false);
    } else if (!HasCleat()) {
      StoreAnchorage(0, m_nHorizontal != 0);
    }
    if (IsFoot())
      (left ? e.fuss.fuss_versatz0 : e.fuss.fuss_versatz1) = m_nTransfer == 0;
  }
  m_bBusy = false;
  RefreshRows();
  return TRUE;
}

// Hides all rows and then shows those that apply, so a row missing below stays hidden. It reads
// the buffers and the data, which must be up to date before.
void CDachEipuGrid2::RefreshRows()
{
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  DACH_EipuType& e = d.m_Eipu;
  const bool check = e.Nachweis == 1;
  for (const auto& [id, entry] : m_RowIds)
    ShowId(id, false);
  if (IsRidgePlates()) {
    const CVerbind& v = e.first.verb;
    const int bemAuf = d.m_Steu.bemauff;
    ShowId(0, e.Nachweis == 0);
    ShowId(1, true);
    ShowId(2, v.m_arrTypes.GetSize() != 1);
    // In design mode the quantity looked for is not asked: designing for the number (1) shows the
    // diameter, designing for the diameter (2) shows the two counts. A check shows all three.
    ShowId(3, bemAuf == 1 || check);
    ShowId(4, bemAuf == 2 || check);
    ShowId(5, bemAuf == 2 || check);
    ShowId(7, v.IsNail() || v.IsScrew());
  } else if (HasCleat()) {
    CVerbind& v = *CleatGroup(d, Kind());
    for (int id : {13, 16, 17, 18})
      ShowId(id, true);
    const int row3 = RowOf(3), row1 = RowOf(1), row14 = RowOf(14);
    if (check) {
      ShowId(12, true);
      ShowId(3, true);
      // Design mode disables cells of this same grid, so they have to be enabled again here.
      SetCellEnabled(row14, 1, true);
      SetCellEnabled(row3, 1, true);
      SetCellEnabled(row1, 1, true);
      // A notch needs its depth; fasteners need the height of the cleat above and their kind.
      if (m_nTransfer == 0) {
        ShowId(14, true);
      } else {
        ShowId(15, true);
        ShowId(1, true);
        ShowId(2, v.m_arrTypes.GetSize() != 1);
        ShowId(19, v.IsSpecialDowel());
      }
    } else {
      SetCellEnabled(row1, 1, false);
      SetCellEnabled(row3, 1, false);
    }
    SetColumnCaption(0, Tr("Geometrie des Fußpunkts"));
  } else {
    for (int s = 0; s < Sides(); ++s) {
      CVerankerung* a = Anchorage(s);
      const SideRows& r = kSideRows[s];
      if (IsRidgeAnchorages())
        ShowId(24 + s, true);
      ShowId(r.calculate, true);
      // While the calculation is off, its check is the one row of the anchorage shown.
      if (!m_Side[s].calculate || !a)
        continue;
      ShowId(r.kind, true);
      ShowId(r.series, true);
      ShowId(r.type, check);
      const CString product = a->GetProductName();
      const bool strongTie = a->GetTypeText() == "Strong-Tie Sparrennagel";
      if (IsRidgeAnchorages()) {
        // A limit on the number belongs to nails and screws. Away from the ridge, the other
        // connectors except the connection profiles get the check for horizontal fitting instead.
        ShowId(r.max, strongTie || product == "Schrauben");
      } else if (!strongTie && product != "Schrauben" && product != "Anschlussprofile") {
        ShowId(11, true);
      } else {
        ShowId(r.max, product != "Anschlussprofile");
      }
      ShowId(r.drilled, product == "Schrauben");
    }
    if (IsFoot())
      SetColumnCaption(0, Tr("Verankerung des Sparrens"));
  }
  Redraw();
}

// Has three ways: the fastener group of the ridge plates, the cleat of a foot, and the anchorages.
// In each, a new choice resets the ones that depend on it before the cells are written again.
void CDachEipuGrid2::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nCol, (void)nIndex;
  if (!m_pData)
    return;
  CDachData& d = *m_pData;
  DACH_EipuType& e = d.m_Eipu;
  const int id = IdOfRow(nRow);
  if (IsRidgePlates()) {
    if (m_pDlg)
      m_pDlg->ExchangeGrids(true);
    CVerbind& v = e.first.verb;
    // Carries a change down the list: a new kind resets the type, a new type the size, a new size
    // the spacings. Choosing a kind thus runs all three steps.
    bool chain = false;
    if (id == 1) {
      v.RefreshTypeList(false);
      v.Art = 0;
      chain = true;
    }
    if (id == 2 || chain) {
      v.FillSizeList(e.Nachweis == 1, false);
      v.Durchm = 0;
      if (v.m_arrSizes.GetSize() == 0) {
        AfxMessageBox(Tr("Es wurden keine zu der vorhandenen Geometrie passenden Durchmesser gefunden!"),
                      MB_OK | MB_ICONINFORMATION);
        // No size fits, so the group goes back to the first kind, type and size, and the spacing
        // step is left out.
        v.Typ = v.Art = v.Durchm = 0;
        v.RefreshTypeList(false);
        v.FillSizeList(e.Nachweis == 1, false);
        chain = false;
      } else {
        chain = true;
      }
    }
    if (id == 3 || chain) {
      // The spacings come first, since the number that fits in a row depends on them.
      v.UpdateMinimumDistances(8);
      v.ApplyMinimumSpacingsAtAngle();
      // A negative result sets no limit. With 6 fasteners and room for 4 the count becomes 4.
      const int across = d.MaxFastenersPerRow(0, 1);
      if ((e.Nachweis != 0 || d.m_Steu.bemauff == 2) && across >= 0 && v.AnzS > across) {
        AfxMessageBox(Tr("Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!"), MB_OK | MB_ICONINFORMATION);
        v.AnzS = across;
      }
      const int along = d.MaxFastenersPerRow(0, 0);
      if (e.Nachweis != 0 && along >= 0 && v.AnzF > along) {
        AfxMessageBox(Tr("Die Anzahl an Verbindungsmitteln kann nicht untergebracht werden!"), MB_OK | MB_ICONINFORMATION);
        v.AnzF = along;
      }
      // In design mode the members follow the fasteners, so their minimum depths are computed
      // again.
      if (e.Nachweis == 0)
        RecomputeRidgeMinima(d);
    }
    ExchangeData(FALSE);
  } else if (HasCleat() || (IsFoot() && id >= 1 && id <= 19 && id != 6 && id != 8 && id != 9)) {
    CSimpleGrid::ExchangeData(TRUE);
    CVerbind& v = *CleatGroup(d, Kind());
    const bool left = Kind() == 4;
    // Changing the way of transfer clears the notch depth, the cleat height above and the fastener
    // choice, which were entered for the other way.
    if (id == 12) {
      const bool versatz = m_nTransfer == 0;
      (left ? e.fuss.fuss_versatz0 : e.fuss.fuss_versatz1) = versatz;
      if (!versatz) {
        v.FillKindList(83);
        v.RefreshTypeList(false);
      }
      (left ? e.fuss.fuss_tv0 : e.fuss.fuss_tv1).SetValue(0.0);
      (left ? e.fuss.fuss_ho0 : e.fuss.fuss_ho1).SetValue(0.0);
      v.Typ = v.Durchm = v.dSB = 0;
      v.FillSizeList(e.Nachweis == 1, false);
    } else if (id == 1) {
      v.RefreshTypeList(false);
      v.Art = 0;
    } else if (id == 2) {
      v.FillSizeList(e.Nachweis == 1, false);
      v.Durchm = 0;
    } else if (id == 3) {
      v.RefreshTypeList(false);
    }
    m_bBusy = true;
    SetCombo(1, TextList(v.m_arrKinds), v.Typ);
    SetCombo(2, TextList(v.m_arrTypes), v.Art);
    SetCombo(3, TextList(v.m_arrSizes), v.Durchm);
    // The base class is called directly on purpose. The grid's own loading derives the transfer
    // from the notch depth, which was just set to 0, and would turn a chosen notch back into
    // fasteners.
    CSimpleGrid::ExchangeData(FALSE);
    m_bBusy = false;
    RefreshRows();
  } else {
    // an anchorage: a new kind starts its series and type anew, a new series its type
    CSimpleGrid::ExchangeData(TRUE);
    for (int s = 0; s < Sides(); ++s) {
      const SideRows& r = kSideRows[s];
      if (id == r.kind)
        m_Side[s].series = m_Side[s].type = 0;
      else if (id == r.series)
        m_Side[s].type = 0;
    }
    // the cells take the reset choices, so that storing the grids keeps them
    m_bBusy = true;
    CSimpleGrid::ExchangeData(FALSE);
    m_bBusy = false;
    if (m_pDlg)
      m_pDlg->ExchangeGrids(true);
    // Loading after storing brings the lists in line with the new choice and shows what the
    // anchorage accepted.
    ExchangeData(FALSE);
  }
  if (m_pDlg)
    m_pDlg->DrawConnectionSketch();
}

void CDachEipuGrid2::OnCheckChanged(int nRow, int nCol)
{
  (void)nCol;
  if (!m_pData)
    return;
  if (m_pDlg)
    m_pDlg->ExchangeGrids(true);
  DACH_EipuType& e = m_pData->m_Eipu;
  // Pre-drilling changes the sizes on offer and the spacings. The index is cut to the new list: 5
  // becomes 3 in a list of four, and an empty list gives -1.
  if (IsRidgePlates() && IdOfRow(nRow) == 7) {
    CVerbind& v = e.first.verb;
    v.FillSizeList(e.Nachweis == 1, false);
    v.Durchm = std::min(v.Durchm, static_cast<int>(v.m_arrSizes.GetSize()) - 1);
    v.UpdateMinimumDistances(8);
    v.ApplyMinimumSpacingsAtAngle();
    SetCombo(3, TextList(v.m_arrSizes), v.Durchm);
  }
  if (m_pDlg)
    m_pDlg->DrawConnectionSketch();
}

// Limits the counts of the plate fasteners and the notch of a foot; for other rows it stores the
// grid.
void CDachEipuGrid2::CheckCell(int nRow, int nCol, int nType)
{
  (void)nCol, (void)nType;
  if (!m_pData || m_bBusy)
    return;
  CDachData& d = *m_pData;
  DACH_EipuType& e = d.m_Eipu;
  const int id = IdOfRow(nRow);
  if (IsRidgePlates() && (id == 4 || id == 5)) {
    CVerbind& v = e.first.verb;
    ExchangeData(TRUE);
    const int n = id == 4 ? v.AnzF : v.AnzS;
    const int max = d.MaxFastenersPerRow(0, id == 4 ? 0 : 1);
    // The count along the plate is limited when checking; in design mode the member minima are
    // raised for it below. The count across is limited in both modes.
    const bool limited = id == 5 || e.Nachweis != 0;
    if (limited && max >= 0 && n > max) {
      AfxMessageBox(Tr("Die Anzahl kann nicht untergebracht werden!"), MB_OK | MB_ICONINFORMATION);
      (id == 4 ? v.AnzF : v.AnzS) = max;
      // The value is corrected in the data and in the cell, or the next store would bring the old
      // number back.
      SetCellInt(nRow, 1, max);
    } else if (id == 5 && n >= 1) {
      // the rows centred in the plate
      v.ars.SetValue((e.first.bauteil[DACH_FIRST_LASCHE].h.GetValue() - (n - 1) * v.aus.GetValue()) / 2.0);
    }
    if (id == 4 && e.Nachweis == 0)
      RecomputeRidgeMinima(d);
  } else if (IsFoot() && id == 14) {
    ExchangeData(TRUE);
    const bool left = Kind() == 4;
    CDouble& tv = left ? e.fuss.fuss_tv0 : e.fuss.fuss_tv1;
    const double depth = (left ? d.m_Quer.ld : d.m_Quer.rd).GetValue();
    const double t = tv.GetValue();
    // A rafter 20 deep takes a notch of up to 10. With 12 the test is 20 < 24: a check cuts the
    // notch to 10, design mode raises the minimum depth of the member instead.
    if (depth < 2.0 * t) {
      if (e.Nachweis != 0) {
        AfxMessageBox(Tr("Eine Ausklinkung von mehr als der halben Sparrenhöhe ist nicht erlaubt!"),
                      MB_OK | MB_ICONINFORMATION);
        tv.SetValue(depth / 2.0);
        m_bBusy = true;
        CSimpleGrid::ExchangeData(FALSE);
        m_bBusy = false;
      } else {
        d.UpdateFootMinimum(left ? 0 : 1);
        d.ComputeMinimumMemberDepths();
      }
    }
  } else {
    ExchangeData(TRUE);
  }
  if (m_pDlg)
    m_pDlg->DrawConnectionSketch();
}

// ---- Dialog

BEGIN_MESSAGE_MAP(CDachEipuDlg2, CDialog)
  ON_WM_SHOWWINDOW()
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, *pResult = pThis->OnHelpInfo(reinterpret_cast<HELPINFO*>(lParam)); return TRUE;)
END_MESSAGE_MAP()

CDachEipuDlg2::CDachEipuDlg2(CWnd* pParent) : CDialog(IDD, pParent) { RegisterTemplate(); }

CDachEipuDlg2::~CDachEipuDlg2()
{
  // the sketch's sink calls into this dialog
  if (m_pSketch)
    m_pSketch->SetEventSink({});
}

void CDachEipuDlg2::DoDataExchange(CDataExchange* pDX)
{
  CDialog::DoDataExchange(pDX);
  DDX_Control(pDX, static_cast<int>(IDC_MEMBERS), m_Grid1);
  DDX_Control(pDX, static_cast<int>(IDC_FASTENERS), m_Grid2);
}

BOOL CDachEipuDlg2::OnInitDialog()
{
  CDialog::OnInitDialog();
  SARNIK_HWNDTranslate("Ostrel Eingabe", "statik_i_dach", kContext, m_hWnd);
  m_pSketch = CreateDetailSketch(*this, static_cast<int>(IDC_SKETCH), [this](long nCode, double x, double y, BOOL b1, BOOL b2) {
    OnSketchObjectClicked(static_cast<int>(nCode), x, y, b1, b2);
  });
  // Must precede BuildGrid: without its dialog a grid takes its kind as 1 and a foot would get the
  // rows of the ridge.
  for (CDachEipuGridDetail* g : {static_cast<CDachEipuGridDetail*>(&m_Grid1), static_cast<CDachEipuGridDetail*>(&m_Grid2)}) {
    g->m_pDlg = this;
    g->m_pData = m_pData;
  }
  m_Grid1.BuildGrid();
  m_Grid2.BuildGrid();
  if (CWnd* hint = GetDlgItem(static_cast<int>(IDC_HINT)))
    hint->ShowWindow(m_pData && m_pData->m_Steu.grafik.berart == 0 ? SW_SHOW : SW_HIDE);
  // ExchangeGrids does nothing until this is set, so a show message that comes earlier cannot
  // touch grids without rows.
  m_bBuilt = true;
  ExchangeGrids(false);
  DrawConnectionSketch();
  // Taken after loading, which may itself replace stored choices. IsUnchanged thus compares with
  // what the user was first shown.
  if (m_pData)
    m_pData->GetWrittenInputPrint(m_shown);
  return TRUE;
}

// Compares the data as stored, without reading the cells. Without data, or before the grids are
// built, the answer is false.
bool CDachEipuDlg2::IsUnchanged()
{
  if (!m_pData || !m_bBuilt)
    return false;
  CFingerPrint now;
  m_pData->GetWrittenInputPrint(now);
  return now == m_shown;
}

void CDachEipuDlg2::ExchangeGrids(bool bSave)
{
  if (!m_bBuilt)
    return;
  // The member grid goes first: storing it gives the anchorages the current sections, on which the
  // connectors listed by the fastener grid depend.
  m_Grid1.ExchangeData(bSave ? TRUE : FALSE);
  m_Grid2.ExchangeData(bSave ? TRUE : FALSE);
  m_Grid1.Redraw();
  m_Grid2.Redraw();
}

void CDachEipuDlg2::OnShowWindow(BOOL bShow, UINT nStatus)
{
  CDialog::OnShowWindow(bShow, nStatus);
  // Being hidden stores the grids, being shown loads them.
  ExchangeGrids(!bShow);
  if (bShow)
    DrawConnectionSketch();
}

// Both endings store the grids, as the hidden dialog would: the opener's copy undoes a Cancel.
void CDachEipuDlg2::OnOK()
{
  ExchangeGrids(true);
  CDialog::OnOK();
}

void CDachEipuDlg2::OnCancel()
{
  ExchangeGrids(true);
  CDialog::OnCancel();
}

BOOL CDachEipuDlg2::OnHelpInfo(HELPINFO* pHelpInfo)
{
  (void)pHelpInfo;
  OpenDataFile(Tr("help\\Velk-DOZA Einzelpunkte.pdf"));
  return TRUE;
}

void CDachEipuDlg2::DrawConnectionSketch()
{
  if (!m_pData || !m_pSketch)
    return;
  CDachData& d = *m_pData;
  const int kind = m_nKind;
  const int intermediate = d.CountIntermediateSupports();
  // Picks the sketch objects of the point by index. With one intermediate support, kind 2 takes
  // indices from 8 up and kind 3 from 9 up; the feet are 6 and 7.
  auto matches = [kind, intermediate](int index) {
    switch (kind) {
    case 1: return index == 1;
    case 2: return index > 7;
    case 3: return index > 7 + intermediate;
    case 4: return index == 6;
    case 5: return index == 7;
    default: return false;
    }
  };
  const int code = kind == 1 ? 1 : (kind <= 3 ? 8 : (d.m_Eipu.fuss.FusspktTyp == 1 ? 4 : 8));
  DrawRoofDetailSketch(d, m_pSketch.get(), matches, code);
}

// Leads from a dimension in the sketch to its input row. The numbers given to FocusRow are row
// ids, and where the current point lacks the row the click has no effect.
void CDachEipuDlg2::OnSketchObjectClicked(int nCode, double x, double y, BOOL b1, BOOL b2)
{
  (void)x, (void)y, (void)b1, (void)b2;
  switch (nCode) {
  case 24: case 58: case 75: m_Grid1.FocusRow(1); break;
  case 26: case 59: case 76: m_Grid1.FocusRow(2); break;
  case 74: m_Grid1.FocusRow(4); break;
  case 57: m_Grid2.FocusRow(13); break;
  case 54: m_Grid2.FocusRow(14); break;
  case 82: m_Grid2.FocusRow(15); break;
  case 55: m_Grid2.FocusRow(16); break;
  case 56: m_Grid2.FocusRow(17); break;
  default: break;
  }
}
