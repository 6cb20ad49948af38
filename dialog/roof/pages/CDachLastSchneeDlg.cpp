/*
 * Runs the pop-up for a roof's snow and wind loads: a grid with fixed rows on a working copy of
 * the load data, and beside it buttons that pick zones or show lists and maps. Row numbers tie it
 * together, as they select the cell's kind and the DACH_LastType field behind it. ExchangeData
 * moves values between cells and fields. A changed site input first stores the grid, then
 * recomputes s_k or q from the fields and shows the result. skEigen and qEigen mark a load the
 * user typed himself. OK stores once more before the base class gives the copy back.
 */
#include "CDachLastSchneeDlg.h"

#include "CCommonZonenDlg.h"
#include "CDachData.h"
#include "CDachLastSchneeECPopupDlg.h"
#include "CDachLastSchnee_WINDKAT.h"
#include "DachValueTakeOver.h"
#include "toolbox_folders.h"

#include <sarnik.h>

#include <algorithm>
#include <cmath>

namespace {

// The text context for the translations; the base dialog and the help call get the same one.
const char kContext[] = "DachLastSchnee";
CString Tr(LPCTSTR pszText) { return DachPageText(kContext, pszText); }

// Six buttons with one caption and one handler. PlaceSideControls puts them all on the same spot
// and shows the one that kWindZoneButtons names for the roof type; the terrain buttons work alike.
const UINT kWindZoneIds[6] = {24124, 24129, 24130, 24131, 24134, 24135};
const UINT kTerrainIds[6] = {24125, 24136, 24137, 24138, 24139, 24140};

void RegisterTemplate()
{
  // The initialiser of a local static runs once, so the template is registered with the first
  // dialog and later constructors pass straight through.
  static const bool registered = [] {
    using D = CDachLastSchneeDlg;
    DialogTemplate t;
    t.id = D::IDD;
    t.caption = "Schnee- & Windlast";
    t.cx = 420;
    t.cy = 380;
    // The places of the zone button and the two lists are start values: PlaceSideControls moves
    // them beside their grid rows and keeps their sizes.
    t.items = {
        {GRIDCTRL_CLASSNAME, "", D::IDC_GRID, WS_TABSTOP | WS_BORDER, 7, 7, 300, 340},
        {"BUTTON", "Schneelastzone wählen", D::IDC_SNOW_ZONE, WS_TABSTOP, 310, 10, 100, 12},
        {"COMBOBOX", "", D::IDC_BUILDUP_LEFT, CBS_DROPDOWNLIST | WS_TABSTOP, 310, 40, 100, 60},
        {"COMBOBOX", "", D::IDC_BUILDUP_RIGHT, CBS_DROPDOWNLIST | WS_TABSTOP, 310, 52, 100, 60},
        {"STATIC", "Sämtlichen Längenangaben sind auf das Hauptdach zu beziehen", D::IDC_NOTE, SS_LEFT, 7, 352, 300,
         10},
        {"BUTTON", "OK", IDOK, WS_TABSTOP | BS_DEFPUSHBUTTON, 300, 362, 50, 14},
        {"BUTTON", "Abbrechen", IDCANCEL, WS_TABSTOP, 360, 362, 50, 14},
    };
    for (UINT id : kWindZoneIds)
      t.items.push_back({"BUTTON", "Windzone wählen", static_cast<int>(id), WS_TABSTOP, 310, 150, 100, 12});
    for (UINT id : kTerrainIds)
      t.items.push_back({"BUTTON", "Geländekategorien", static_cast<int>(id), WS_TABSTOP, 310, 162, 100, 12});
    RegisterDialogTemplate(t);
    return true;
  }();
  (void)registered;
}

// DIN 1055, or the Eurocode with the German annex: the zones by municipality and the German lists.
bool GermanRules(int nNormEC, int nNormNAD) { return nNormEC != 1 || nNormNAD == 1; }
// NormEC 0 is German whatever NormNAD holds; NormEC 1 needs NormNAD 1 as well, so 1 with 0 gives
// the general Eurocode lists.
bool GermanRules(const DACH_LastType& l) { return GermanRules(l.NormEC, l.NormNAD); }

// Types 0, 5 and 6 are single members. A type outside 0 to 6 is neither, so callers must not take
// "not two sides" for "single".
bool HasTwoSides(int nType) { return nType >= 1 && nType <= 4; }

// s_k and q of the load data as they stand, from the load library.
double SnowLoadOf(const DACH_LastType& l)
{
  // Works on the stored fields, not on the cells: whoever has edits pending in the grid must store
  // them first.
  return CalcSnowLoadSk(l.schneeZone, l.schneeGelaendeH.GetValue(), l.NormEC, l.NormNAD, l.schneeKlima);
}

double GustPressureOf(const DACH_LastType& l)
{
  // Like s_k this reads the stored fields. Building height and topography factor enter it, so a
  // change of either calls for a new q.
  return CalcGustPressure(l.iWindZone, l.windGelKat, l.windBauH.GetValue(), l.windCo.GetValue(), l.NormEC, l.NormNAD);
}

// Decides the cell type in DefineCells and, in CheckCell, which rows are left to OnComboSelected.
enum CellKind { kCombo, kCheck, kNumber };

// The texts are German keys that go through Tr when shown. The position in the table is the row
// number, so a row added in between shifts the numbers in the field functions, the visibility
// rules and the event handlers.
struct RowSpec
{
  // Filled in the first row of a group and empty in the rows below it.
  const char* category;
  const char* text;       // the text of a roof with two sides
  const char* textOneSide;  // the text of a single member (types 0, 5, 6) where it differs
  CellKind kind;
  // The printf format of a number cell with its unit; combo and check rows leave it empty.
  const char* format;
};

// Rows 1 to 30; row 0 is the header.
const RowSpec kRowSpecs[CDachLastSchneeGrid01::kRows] = {
    {"", "", nullptr, kNumber, ""},
    {"Vorschrift", "Lastnorm", nullptr, kCombo, ""},
    {"", "Nationales Dokument", nullptr, kCombo, ""},
    {"Schnee", "Zone", nullptr, kCombo, ""},
    {"", "Geländehöhe", nullptr, kNumber, "%.2lf m"},
    {"", "Charakteristische Schneelast", nullptr, kNumber, "%.2lf kN/m²"},
    {"", "Umgebungskoeffizient Ce", nullptr, kNumber, "%.2lf "},
    {"", "Temperaturkoeffizient Ct", nullptr, kNumber, "%.2lf "},
    {"", "Höhe des Aufbaus bei Schneesack links", "Höhe des Aufbaus bei Schneesack", kNumber, "%.2lf m"},
    {"", "Höhe des Aufbaus bei Schneesack rechts", nullptr, kNumber, "%.2lf m"},
    {"", "Schneefanggitter links (Abstand xC)", "Schneefanggitter (Abstand xC)", kNumber, "%.2lf m"},
    {"", "Schneefanggitter rechts (Abstand xC)", nullptr, kNumber, "%.2lf m"},
    {"", "Faktor zur Abminderung der Traufen-Linienlasten", nullptr, kNumber, "%.2lf"},
    {"Zusatz", "Außergewöhnliche Verhältnisse", nullptr, kCheck, ""},
    {"", "Faktor für außergew. Verh. Cest", nullptr, kNumber, "%.2lf"},
    {"Wind", "Gebäudehöhe", nullptr, kNumber, "%.2lf m"},
    {"", "Gebäudelänge", nullptr, kNumber, "%.2lf m"},
    {"", "Gebäudebreite, wenn ungleich Sparrenlänge", nullptr, kNumber, "%.2lf m"},
    {"", "Abstand Traufe-Sparren (normalerweise=0)", nullptr, kNumber, "%.2lf m"},
    {"", "Windzone", nullptr, kCombo, ""},
    {"", "Geländekategorie", nullptr, kCombo, ""},
    {"", "Topographiebeiwert Co", nullptr, kNumber, "%.2lf "},
    {"", "Böengeschwindigkeitsdruck", nullptr, kNumber, "%.2lf kN/m²"},
    {"", "Wind von links  nicht erforderlich", nullptr, kCheck, ""},
    {"", "Wind von rechts nicht erforderlich", nullptr, kCheck, ""},
    {"", "Wind auf Giebel nicht erforderlich", nullptr, kCheck, ""},
    {"", "Wind auf Randzone nicht erforderlich", nullptr, kCheck, ""},
    {"", "Wind auf Mittelzone nicht erforderlich", nullptr, kCheck, ""},
    {"Unterwindlänge", "links unten (xA)", "unten (xA)", kNumber, "%.2lf m"},
    {"", "rechts unten (xB)", nullptr, kNumber, "%.2lf m"},
    {"", "oben (xC)", nullptr, kNumber, "%.2lf m"},
};

// Maps a row of kind kNumber to its field and gives null for the rest. The row numbers must agree
// with kRowSpecs: row 4 is "Geländehöhe" there and schneeGelaendeH here.
CDouble* NumberField(DACH_LastType& l, int nRow)
{
  switch (nRow) {
    case 4: return &l.schneeGelaendeH;
    case 5: return &l.sk;
    case 6: return &l.schneeCe;
    case 7: return &l.schneeCt;
    case 8: return &l.schneeAnsammHL;
    case 9: return &l.schneeAnsammHR;
    case 10: return &l.schneeGitterL;
    case 11: return &l.schneeGitterR;
    case 12: return &l.schneeAbminTraufe;
    case 14: return &l.schneeCest;
    case 15: return &l.windBauH;
    case 16: return &l.windHausL;
    case 17: return &l.windHausB;
    case 18: return &l.windxaSparren;
    case 21: return &l.windCo;
    case 22: return &l.q;
    case 28: return &l.unterWindLU;
    case 29: return &l.unterWindRU;
    case 30: return &l.unterWindLO;
    default: return nullptr;
  }
}

// Must cover exactly the rows of ListOfRow (1, 2, 3, 19 and 20), because ExchangeData dereferences
// the result without a check wherever that function returns a list.
int* ChoiceField(DACH_LastType& l, int nRow)
{
  switch (nRow) {
    case 1: return &l.NormEC;
    case 2: return &l.NormNAD;
    case 3: return &l.schneeZone;
    case 19: return &l.iWindZone;
    case 20: return &l.windGelKat;
    default: return nullptr;
  }
}

// The flags are ints, like the choices, but are stored and shown through the check cell functions,
// hence a function of their own.
int* CheckField(DACH_LastType& l, int nRow)
{
  switch (nRow) {
    case 13: return &l.schneeZusatzBetrachtung;
    case 23: return &l.windLNicht;
    case 24: return &l.windRNicht;
    case 25: return &l.windGNicht;
    case 26: return &l.windRandNicht;
    case 27: return &l.windMitteNicht;
    default: return nullptr;
  }
}

// The zone code of a zone text of the zone file (case aside); -1 when it is none of them.
int ZoneCodeOfText(const CString& strZone, const char* const* pszZones, int nZones)
{
  // The index found is the code that gets stored, so the caller's texts must stand in the order of
  // the choice list: "2A" matches "2a" at index 3, the code of "Zone 2a".
  for (int i = 0; i < nZones; ++i)
    if (strZone.CompareNoCase(pszZones[i]) == 0)
      return i;
  return -1;
}

}  // namespace

// ---- Grid

void CDachLastSchneeGrid01::FillChoiceLists(int nNormEC, int nNormNAD)
{
  // The same code names different things under the two rule sets: snow code 1 is "Zone 1a" in the
  // German list and "Zone 2" in the other. The lists therefore have to be refilled whenever the
  // standard or the national document changes.
  const bool german = GermanRules(nNormEC, nNormNAD);
  m_Standards.ClearItems();
  m_Standards.AddItem(0, Tr("DIN 1055"));
  m_Standards.AddItem(1, Tr("DIN EN 1991"));
  m_NationalDocs.ClearItems();
  m_NationalDocs.AddItem(0, Tr("global"));
  m_NationalDocs.AddItem(1, Tr("Deutschland"));
  m_SnowZones.ClearItems();
  const char* const germanZones[] = {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"};
  const char* const euroZones[] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"};
  for (int i = 0; i < 5; ++i)
    m_SnowZones.AddItem(i, Tr(german ? germanZones[i] : euroZones[i]));
  m_WindZones.ClearItems();
  const char* const windZones[] = {"Windzone 1", "Windzone 2", "Windzone 3", "Windzone 4"};
  for (int i = 0; i < 4; ++i)
    m_WindZones.AddItem(i, Tr(windZones[i]));
  m_TerrainCategories.ClearItems();
  if (german) {
    const char* const cats[] = {"Geländekategorie I",   "Mischprofil Küste",    "Geländekategorie II",
                                "Mischprofil Binnenland", "Geländekategorie III", "Geländekategorie IV"};
    for (int i = 0; i < 6; ++i)
      m_TerrainCategories.AddItem(i, Tr(cats[i]));
  } else {
    const char* const cats[] = {"Geländekategorie 0", "Geländekategorie I", "Geländekategorie II",
                                "Geländekategorie III", "Geländekategorie IV"};
    for (int i = 0; i < 5; ++i)
      m_TerrainCategories.AddItem(i, Tr(cats[i]));
  }
}

void CDachLastSchneeGrid01::BuildGrid()
{
  if (m_pData)
    FillChoiceLists(m_pData->m_Last.NormEC, m_pData->m_Last.NormNAD);
  SetupGrid(kRows, 4, 1, 0);
  const int widths[4] = {24, 58, 5, 33};
  for (int c = 0; c < 4; ++c)
    SetColumnWidth(c, widths[c]);
  SetColumnCaption(0, Tr("Schnee- & Windlast"));
  SetCenteredText(0, 0, Tr("Kategorie"));
  SetCenteredText(0, 1, Tr("Art"));
  SetCenteredText(0, 3, "");
  // These are the texts for a roof with two sides; ShowRowsByRoofType later exchanges those of
  // rows 8, 10 and 28 for a single member.
  for (int r = 1; r < kRows; ++r) {
    SetCellText(r, 0, Tr(kRowSpecs[r].category));
    SetCellText(r, 1, Tr(kRowSpecs[r].text));
  }
  SetSymbolText(5, 2, Tr("sk"), false);
  SetSymbolText(22, 2, Tr("q"), false);
  RecalcLayout();
  if (!m_pData)
    return;
  // A formula may depend on variables changed elsewhere: what it gives now is what the roof uses,
  // unless the user gave the value himself.
  DACH_LastType& l = m_pData->m_Last;
  // A plain ground height leaves the stored s_k as it is. With a formula s_k is computed anew at
  // each build of the grid, unless skEigen is 1.
  if (!l.schneeGelaendeH.IsPlain() && l.skEigen != 1) {
    l.sk.SetValue(SnowLoadOf(l));
    l.skEigen = 0;
  }
  // Two inputs of q can hold a formula, and one of them being a formula is enough to recompute it.
  if ((!l.windBauH.IsPlain() || !l.windCo.IsPlain()) && l.qEigen != 1) {
    l.q.SetValue(GustPressureOf(l));
    l.qEigen = 0;
  }
}

// Gives the value column its cell types and fills the combos from the choice lists, so
// FillChoiceLists has to come first. The cells stay without values until ExchangeData(false).
void CDachLastSchneeGrid01::DefineCells()
{
  for (int r = 1; r < kRows; ++r) {
    const RowSpec& spec = kRowSpecs[r];
    if (spec.kind == kCombo) {
      DefineCell(r, kValueColumn, typeDropList, "");
      if (ChoiceList* list = ListOfRow(r))
        list->FillGridCombo(this, r, kValueColumn, -1);
      SetComboText(r, kValueColumn, "");
    } else if (spec.kind == kCheck) {
      DefineCell(r, kValueColumn, typeCheck, "");
    } else {
      DefineCell(r, kValueColumn, typeValue, spec.format);
    }
    // The columns before the value are labels and must not take input.
    for (int c = 0; c < kValueColumn; ++c)
      SetCellDisabled(r, c, true);
  }
}

void CDachLastSchneeGrid01::ShowRow(int nRow)
{
  // The call for row 1 sets up all rows at once; repeating it for the others would define every
  // cell again.
  if (nRow != 1)
    return;
  DefineCells();
  // The take-over command is offered on the snow zone and on the Cest factor, and comes back
  // through OnRowCommand.
  for (int r : {3, 14})
    AddMenuItem(r, kValueColumn, r, kValueColumn, Tr("Lastübernahme"), kDachTakeOverCommand, 0);
}

void CDachLastSchneeGrid01::ShowRowsByRoofType()
{
  const int type = m_pData ? m_pData->m_Steu.dachtyp : 0;
  const bool two = HasTwoSides(type);
  // Not simply the opposite of two: for an unknown type both are false, and the rows that depend
  // on either stay hidden.
  const bool single = type == 0 || type == 5 || type == 6;
  SetRowVisible(9, two);
  SetRowVisible(11, two);
  SetRowVisible(17, single);
  SetRowVisible(18, single);
  SetRowVisible(29, two);
  // The upper length belongs to type 0 alone; types 5 and 6 do not show it although they are
  // single members too.
  SetRowVisible(30, type == 0);
  for (int r : {8, 10, 28})
    SetCellText(r, 1, Tr(two || !kRowSpecs[r].textOneSide ? kRowSpecs[r].text : kRowSpecs[r].textOneSide));
  int standard = m_pData ? m_pData->m_Last.NormEC : 0;
  // The standard comes from the cell where it gives one, with the stored NormEC as the starting
  // value, so the visible rows fit the standard being shown.
  m_Standards.PickFromGridCell(this, 1, kValueColumn, standard);
  const bool ec = standard == 1;
  for (int r : {2, 6, 7, 21})
    SetRowVisible(r, ec);
  RecalcLayout();
}

void CDachLastSchneeGrid01::ExchangeData(bool bSave)
{
  if (!m_pData)
    return;
  DACH_LastType& l = m_pData->m_Last;
  if (bSave) {
    // A row has at most one of list, flag and number, and the first that fits takes the cell. The
    // standard in row 1 is stored along with all the others.
    for (int r = 1; r < kRows; ++r) {
      // hidden rows (another standard's or roof type's inputs) leave their fields
      if (!IsRowVisible(r))
        continue;
      if (ChoiceList* list = ListOfRow(r)) {
        list->PickFromGridCell(this, r, kValueColumn, *ChoiceField(l, r));
      } else if (int* flag = CheckField(l, r)) {
        StoreCellCheck(r, kValueColumn, flag, true);
      } else if (CDouble* value = NumberField(l, r)) {
        StoreCellCDouble(r, kValueColumn, value, true);
        // A formula in the value is evaluated with the variables of this data's parser, so the
        // value has to point to the one in the working copy.
        value->m_pParser = &m_pData->m_Parser;
      }
    }
    return;
  }
  // Comes before the cells are filled because saving goes by visibility: the rows shown here are
  // those the next save writes back.
  ShowRowsByRoofType();
  for (int r = 1; r < kRows; ++r) {
    if (ChoiceList* list = ListOfRow(r)) {
      // a code the list does not hold shows the list's first item
      const int id = *ChoiceField(l, r);
      // Terrain code 5, for example, has no entry in the five-item list, so the item with id 0 is
      // shown, and the next save stores 0.
      list->ShowInGridCell(this, r, kValueColumn, list->IndexOfId(id, -1) >= 0 ? id : list->IdAtIndex(0, 0), "");
    } else if (int* flag = CheckField(l, r)) {
      ExchangeCheck(r, kValueColumn, *flag);
    } else if (CDouble* value = NumberField(l, r)) {
      ShowCellCDouble(r, kValueColumn, *value, true);
    }
  }
  Redraw();
}

ChoiceList* CDachLastSchneeGrid01::ListOfRow(int nRow)
{
  switch (nRow) {
    case 1: return &m_Standards;
    case 2: return &m_NationalDocs;
    case 3: return &m_SnowZones;
    case 19: return &m_WindZones;
    case 20: return &m_TerrainCategories;
    default: return nullptr;
  }
}

// Stores the grid, computes s_k from the fields and shows it again. The order matters: computing
// before storing would use the old site inputs. An s_k typed by the user is overwritten.
void CDachLastSchneeGrid01::RecalcSnowLoad()
{
  if (!m_pData)
    return;
  ExchangeData(true);
  m_pData->m_Last.sk.SetValue(SnowLoadOf(m_pData->m_Last));
  m_pData->m_Last.skEigen = 0;  // it follows the site again
  ExchangeData(false);
}

// The counterpart for q, run after a change of building height, wind zone, terrain category or
// topography factor. It likewise replaces a q the user typed.
void CDachLastSchneeGrid01::RecalcGustPressure()
{
  if (!m_pData)
    return;
  ExchangeData(true);
  m_pData->m_Last.q.SetValue(GustPressureOf(m_pData->m_Last));
  m_pData->m_Last.qEigen = 0;
  ExchangeData(false);
}

void CDachLastSchneeGrid01::CheckCell(int nRow, int nCol, int nType)
{
  (void)nType;
  // a choice reaches OnComboSelected next, which knows what it changed
  if (!m_pData || m_bBusy || nCol != kValueColumn || nRow < 1 || nRow >= kRows || kRowSpecs[nRow].kind == kCombo)
    return;
  // Recomputing writes cells, and a report coming back from that must not start another round; the
  // flag turns it away until the outer call is done.
  m_bBusy = true;
  DACH_LastType& l = m_pData->m_Last;
  // Ground height is the input of s_k in the number rows, building height and topography factor
  // are those of q. The zones are combos and go through OnComboSelected.
  if (nRow == 4) {
    RecalcSnowLoad();
  } else if (nRow == 15 || nRow == 21) {
    RecalcGustPressure();
  } else if (nRow == 5 || nRow == 22) {
    // a value typed into s_k or q is the user's own: it stays until a site input recomputes it
    CDouble& value = nRow == 5 ? l.sk : l.q;
    // Taken before the store, because value refers to the field that ExchangeData overwrites.
    // Replacing a formula by a plain number counts as a change even if the result is equal. The
    // tolerance is 1e-9 for values up to 1 and grows with larger ones: 5e-9 at 5.
    const double before = value.GetValue();
    const bool bPlain = value.IsPlain();
    ExchangeData(true);
    // leaving the cell as it was changes nothing (the cell's text gives the value back to within
    // its last digits)
    if (std::fabs(value.GetValue() - before) > 1e-9 * std::max(1.0, std::fabs(before)) || value.IsPlain() != bPlain)
      (nRow == 5 ? l.skEigen : l.qEigen) = 1;
  } else {
    ExchangeData(true);
  }
  m_bBusy = false;
}

// Stores the whole grid and tells whether standard or national document changed. The old codes
// must be read first. Choosing the same entry again gives false, which keeps a load the user typed
// from being recomputed. Needs m_pData set.
bool CDachLastSchneeGrid01::StoreStandard()
{
  DACH_LastType& l = m_pData->m_Last;
  const int oldEC = l.NormEC, oldNAD = l.NormNAD;
  ExchangeData(true);
  return l.NormEC != oldEC || l.NormNAD != oldNAD;
}

// The index is ignored, since the choice is read from the cell. That lets the zone buttons call
// this directly with -1 to have the load recomputed.
void CDachLastSchneeGrid01::OnComboSelected(int nRow, int nCol, int nIndex)
{
  (void)nIndex;
  if (!m_pData || m_bBusy || nCol != kValueColumn)
    return;
  m_bBusy = true;
  if (nRow == 1 || nRow == 2) {
    if (StoreStandard()) {
      DACH_LastType& l = m_pData->m_Last;
      FillChoiceLists(l.NormEC, l.NormNAD);
      // Of the combos only snow zone and terrain category have entries that depend on the
      // standard; the wind zones are the same four in both.
      for (int r : {3, 20}) {
        ChoiceList* list = ListOfRow(r);
        if (list)
          list->FillGridCombo(this, r, kValueColumn, -1);
      }
      // The refilled combos must show the stored codes again before the recalculation, whose first
      // step reads every visible cell back into its field.
      ExchangeData(false);
      // s_k and q belong to the standard: a zone code means another zone under another one
      RecalcSnowLoad();
      RecalcGustPressure();
      // The Eurocode shows more rows, so the controls beside the grid have to move along.
      if (m_pDlg)
        m_pDlg->PlaceSideControls();
    }
  } else if (nRow == 3) {
    RecalcSnowLoad();
  } else if (nRow == 19 || nRow == 20) {
    RecalcGustPressure();
  } else {
    ExchangeData(true);
  }
  m_bBusy = false;
}

void CDachLastSchneeGrid01::OnRowCommand(int nRow, int nCol, UINT nId)
{
  // the grid edits a working copy: the value goes into the main dialog's roof data as well
  if (nId == kDachTakeOverCommand && m_pDlg)
    DachTakeOverValue(*this, nRow, nCol, m_pDlg->GetData());
}

// ---- Dialog

const UINT CDachLastSchneeDlg::kWindZoneButtons[7] = {24131, 24129, 24130, 24124, 24124, 24134, 24135};
// Both tables are indexed by dachtyp from 0 to 6; types 3 and 4 share a button. PlaceSideControls
// checks the range before it looks up an entry.
const UINT CDachLastSchneeDlg::kTerrainButtons[7] = {24138, 24136, 24137, 24125, 24125, 24139, 24140};

BEGIN_MESSAGE_MAP(CDachLastSchneeDlg, CDachGridPopUpDlg)
  ON_BN_CLICKED(CDachLastSchneeDlg::IDC_SNOW_ZONE, OnSnowZoneButton)
  ON_BN_CLICKED(24124, OnWindZoneButton)
  ON_BN_CLICKED(24129, OnWindZoneButton)
  ON_BN_CLICKED(24130, OnWindZoneButton)
  ON_BN_CLICKED(24131, OnWindZoneButton)
  ON_BN_CLICKED(24134, OnWindZoneButton)
  ON_BN_CLICKED(24135, OnWindZoneButton)
  ON_BN_CLICKED(24125, OnTerrainCategoriesButton)
  ON_BN_CLICKED(24136, OnTerrainCategoriesButton)
  ON_BN_CLICKED(24137, OnTerrainCategoriesButton)
  ON_BN_CLICKED(24138, OnTerrainCategoriesButton)
  ON_BN_CLICKED(24139, OnTerrainCategoriesButton)
  ON_BN_CLICKED(24140, OnTerrainCategoriesButton)
  ON_CBN_SELCHANGE(CDachLastSchneeDlg::IDC_BUILDUP_LEFT, OnBuildUpSideChanged)
  ON_CBN_SELCHANGE(CDachLastSchneeDlg::IDC_BUILDUP_RIGHT, OnBuildUpSideChanged)
  AFX_MSG_ENTRY(WM_HELP, 0, 0, 0, pThis->OpenHelp(); *pResult = TRUE; return TRUE;)
END_MESSAGE_MAP()

CDachLastSchneeDlg::CDachLastSchneeDlg(CWnd* pParent) : CDachGridPopUpDlg(IDD, IDC_GRID, kContext, m_Grid)
{
  (void)pParent;
  // The template has to be registered before DoModal creates the window from it.
  RegisterTemplate();
}

CDachLastSchneeDlg::~CDachLastSchneeDlg() = default;

// Takes effect when called before DoModal, as OnInitDialog looks at the request once.
void CDachLastSchneeDlg::SetFocusRequest(int nRow, int nCol)
{
  m_nFocus = 1;
  m_nFocusRow = nRow;
  m_nFocusCol = nCol;
}

void CDachLastSchneeDlg::DoDataExchange(CDataExchange* pDX)
{
  CDachGridPopUpDlg::DoDataExchange(pDX);
  // These are list positions; ExchangeData turns them into the stored codes and back.
  DDX_CBIndex(pDX, IDC_BUILDUP_LEFT, m_nBuildUpLeft);
  DDX_CBIndex(pDX, IDC_BUILDUP_RIGHT, m_nBuildUpRight);
}

BOOL CDachLastSchneeDlg::OnInitDialog()
{
  // translation, the working copy and the grid attached to it
  CDachGridPopUpDlg::OnInitDialog();
  if (m_nFocus == 1)
    m_Grid.FocusCell(m_nFocusRow, m_nFocusCol);
  // Must be filled before ExchangeData(false), which looks up the positions of the stored codes in
  // this list.
  m_BuildUpSides.ClearItems();
  m_BuildUpSides.AddItem(0, Tr("Aufbau traufseitig"));
  m_BuildUpSides.AddItem(1, Tr("Aufbau firstseitig"));
  m_BuildUpSides.FillComboBox(GetDlgItem(IDC_BUILDUP_LEFT), 0);
  m_BuildUpSides.FillComboBox(GetDlgItem(IDC_BUILDUP_RIGHT), 0);
  ExchangeData(false);
  PlaceSideControls();
  // FALSE keeps Windows from moving the focus to the first control, so a requested focus cell
  // stays in effect.
  return FALSE;
}

void CDachLastSchneeDlg::ExchangeData(bool bSave)
{
  DACH_LastType& l = WorkingCopy().m_Last;
  if (bSave) {
    // Fetches the two list positions through DoDataExchange before they are translated. A list
    // without a selection stores -1.
    UpdateData(TRUE);
    l.schneeAnsammSL = m_BuildUpSides.IdAtIndex(m_nBuildUpLeft, -1);
    l.schneeAnsammSR = m_BuildUpSides.IdAtIndex(m_nBuildUpRight, -1);
  } else {
    // Gives the grid its way back to the dialog, which it needs to move the side controls and to
    // reach the roof data for the take-over.
    m_Grid.m_pDlg = this;
    m_nBuildUpLeft = m_BuildUpSides.IndexOfId(l.schneeAnsammSL, -1);
    m_nBuildUpRight = m_BuildUpSides.IndexOfId(l.schneeAnsammSR, -1);
    UpdateData(FALSE);
  }
  m_Grid.ExchangeData(bSave);
}

void CDachLastSchneeDlg::OnOK()
{
  // The base class hands back the working copy as it stands, so the cells and the two lists have
  // to be in it by then.
  ExchangeData(true);
  // gives the working copy back and closes
  CDachGridPopUpDlg::OnOK();
}

void CDachLastSchneeDlg::OnBuildUpSideChanged() { ExchangeData(true); }

void CDachLastSchneeDlg::PlaceSideControls()
{
  CWnd* grid = GetDlgItem(IDC_GRID);
  if (!grid)
    return;
  CRect dlgRect, gridRect;
  GetWindowRect(&dlgRect);
  grid->GetWindowRect(&gridRect);
  const bool ec = WorkingCopy().m_Last.NormEC == 1;
  const double rowHeight = m_Grid.GetRowHeight(1);
  // The slot counts rows, with one number per standard: the Eurocode shows rows 2, 6 and 7 as
  // well, so the controls below them lie three further, 5 becoming 8 and 14 becoming 17. At a row
  // height of 17, slot 3 gives floor(25.5) = 25 below the grid's top and slot 1 gives floor(-8.5)
  // = -9, exactly two rows apart.
  auto place = [&](UINT nId, int nSlotDin, int nSlotEc) {
    CWnd* w = GetDlgItem(static_cast<int>(nId));
    if (!w)
      return;
    CRect r;
    w->GetWindowRect(&r);
    const int x = gridRect.right - dlgRect.left;
    // rounded down alike above and below the grid's top, so that a slot further is a row further
    const int y = static_cast<int>(std::floor(((ec ? nSlotEc : nSlotDin) - 1.5) * rowHeight)) +
                  (gridRect.top - dlgRect.top);
    w->MoveWindow(x, y, r.Width(), r.Height(), FALSE);
    // Shows each control it places, so the hiding by roof type has to follow after all calls of
    // place.
    w->ShowWindow(SW_SHOW);
  };
  place(IDC_SNOW_ZONE, 1, 3);
  place(IDC_BUILDUP_LEFT, 5, 8);
  place(IDC_BUILDUP_RIGHT, 6, 9);
  for (UINT id : kWindZoneIds)
    place(id, 14, 17);
  for (UINT id : kTerrainIds)
    place(id, 15, 18);
  Invalidate();
  const int type = WorkingCopy().m_Steu.dachtyp;
  // Protects the table lookups below; for an unknown type all twelve buttons are hidden.
  const bool known = type >= 0 && type <= 6;
  for (UINT id : kWindZoneIds)
    GetDlgItem(static_cast<int>(id))->ShowWindow(known && id == kWindZoneButtons[type] ? SW_SHOW : SW_HIDE);
  for (UINT id : kTerrainIds)
    GetDlgItem(static_cast<int>(id))->ShowWindow(known && id == kTerrainButtons[type] ? SW_SHOW : SW_HIDE);
  GetDlgItem(IDC_BUILDUP_RIGHT)->ShowWindow(HasTwoSides(type) ? SW_SHOW : SW_HIDE);
}

// Lets the user pick a municipality from a zone file and takes over its location and zone. Cancel
// returns false and changes nothing. After OK the result is true even if the zone text was
// unknown, so the caller recomputes in both cases.
bool CDachLastSchneeDlg::PickZone(LPCTSTR pszFile, LPCTSTR pszTitle, LPCTSTR pszZoneLabel, const char* const* pszZones,
                                  int nZones, int* pZone)
{
  CCommonZonenDlg picker(GetInstallRootDir() + pszFile, NULL);
  picker.SetCaptions(Tr(pszTitle), Tr("Bundesland"), Tr("Landkreis"), Tr("Gemeinde"), Tr(pszZoneLabel));
  DACH_LastType& l = WorkingCopy().m_Last;
  picker.SetSelection(l.txtbundesland, l.txtlandkreis, l.txtgemeinde);
  if (picker.DoModal() != IDOK)
    return false;
  // Pending edits are stored before the zone is written. The other way round, the zone cell's old
  // choice would overwrite the new code, and without storing, the refresh below would drop the
  // edits.
  ExchangeData(true);
  CString zone;
  picker.GetSelection(l.txtbundesland, l.txtlandkreis, l.txtgemeinde, zone);
  // a zone text the page does not know leaves the zone; the location is taken over all the same
  const int code = ZoneCodeOfText(zone, pszZones, nZones);
  if (code >= 0)
    *pZone = code;
  ExchangeData(false);
  return true;
}

void CDachLastSchneeDlg::OnSnowZoneButton()
{
  DACH_LastType& l = WorkingCopy().m_Last;
  if (GermanRules(l)) {
    // In the order of the German snow zone list, as the index becomes the stored code: "2a" is 3.
    static const char* const zones[] = {"1", "1a", "2", "2a", "3"};
    if (PickZone("\\schneelastzonen.dat", "Schneelastzonen nach Verwaltungsgrenzen", "Schneezone", zones, 5,
                 &l.schneeZone))
      m_Grid.OnComboSelected(3, CDachLastSchneeGrid01::kValueColumn, -1);
    return;
  }
  ChooseClimateRegion();
}

// Outside the German rules s_k depends on a climate region instead of a municipality. Cancel, the
// same region again or a negative one leave the load data alone, including an s_k the user typed.
void CDachLastSchneeDlg::ChooseClimateRegion()
{
  CDachLastSchneeECPopupDlg chooser(NULL);
  DACH_LastType& l = WorkingCopy().m_Last;
  chooser.m_nRegion = l.schneeKlima;
  if (chooser.DoModal() != IDOK || chooser.m_nRegion == l.schneeKlima || chooser.m_nRegion < 0)
    return;
  // Stores the grid first, since SnowLoadOf reads zone and ground height from the fields and the
  // refresh at the end rewrites the cells.
  ExchangeData(true);
  l.schneeKlima = chooser.m_nRegion;
  l.sk.SetValue(SnowLoadOf(l));
  l.skEigen = 0;
  ExchangeData(false);
}

void CDachLastSchneeDlg::OnWindZoneButton()
{
  DACH_LastType& l = WorkingCopy().m_Last;
  if (GermanRules(l)) {
    static const char* const zones[] = {"1", "2", "3", "4"};
    if (PickZone("\\windzonen.dat", "Windzonen nach Verwaltungsgrenzen", "Windzone", zones, 4, &l.iWindZone))
      m_Grid.OnComboSelected(19, CDachLastSchneeGrid01::kValueColumn, -1);
    return;
  }
  // Without the German rules there is a map to look at; nothing from it is stored, and the user
  // sets the zone in the grid.
  CDachLastWINDECPopup1Dlg map(NULL);
  map.DoModal();
}

void CDachLastSchneeDlg::OnTerrainCategoriesButton()
{
  // Stores the grid first, so that the choice between the two lists goes by the standard now
  // selected in it.
  ExchangeData(true);
  if (GermanRules(WorkingCopy().m_Last)) {
    CDachLastSchnee_WINDKAT_DIN info(this);
    info.DoModal();
  } else {
    CDachLastSchnee_WINDKAT_EC info(this);
    info.DoModal();
  }
}

void CDachLastSchneeDlg::OpenHelp()
{
  // The file depends on the roof type; when there is none, no help opens.
  if (LPCTSTR file = DachLoadHelpFile(WorkingCopy().m_Steu.dachtyp, nullptr))
    DachOpenHelp(kContext, file);
}
