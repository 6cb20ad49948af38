// The roof document's loads section "last": member loads, snow and wind data, the place of the
// zone dialog, load widths "lasteinzugsBreite" and additional loads "zusatzLast".
#include "DachDocumentSections.h"

#include <utility>

namespace
{
enum Kind { D, I, S };  // CDouble, int, text

// One row of the key table. The tag kind tells which of the three member pointers is set; the
// other two are null, so a loop must look at kind before it goes through d, i or s.
struct LoadKey
{
  LPCTSTR key;
  Kind kind;
  CDouble DACH_LastType::*d;
  int DACH_LastType::*i;
  CString DACH_LastType::*s;
};

// These three builders pair each tag with its own pointer slot. Rows made through them cannot
// carry a tag that disagrees with the pointer, which the loops over kLoadKeys rely on.
constexpr LoadKey Dk(LPCTSTR k, CDouble DACH_LastType::*p) { return {k, D, p, nullptr, nullptr}; }
constexpr LoadKey Ik(LPCTSTR k, int DACH_LastType::*p) { return {k, I, nullptr, p, nullptr}; }
constexpr LoadKey Sk(LPCTSTR k, CString DACH_LastType::*p) { return {k, S, nullptr, nullptr, p}; }

// The keys after the finishing loads, in their stored order ("schneeAbminTraufe" has its own default).
const LoadKey kLoadKeys[] = {
    Ik("NormEC", &DACH_LastType::NormEC),
    Ik("NormNAD", &DACH_LastType::NormNAD),
    Ik("schneeKlima", &DACH_LastType::schneeKlima),
    Dk("schneeCest", &DACH_LastType::schneeCest),
    Dk("schneeCe", &DACH_LastType::schneeCe),
    Dk("schneeCt", &DACH_LastType::schneeCt),
    Dk("windCo", &DACH_LastType::windCo),
    Ik("schneeZone", &DACH_LastType::schneeZone),
    Dk("schneeGelaendeH", &DACH_LastType::schneeGelaendeH),
    Dk("sk", &DACH_LastType::sk),
    Ik("schneeZusatzBetrachtung", &DACH_LastType::schneeZusatzBetrachtung),
    Dk("schneeGitterL", &DACH_LastType::schneeGitterL),
    Dk("schneeGitterR", &DACH_LastType::schneeGitterR),
    Dk("schneeAnsammHL", &DACH_LastType::schneeAnsammHL),
    Dk("schneeAnsammHR", &DACH_LastType::schneeAnsammHR),
    Ik("schneeAnsammSL", &DACH_LastType::schneeAnsammSL),
    Ik("schneeAnsammSR", &DACH_LastType::schneeAnsammSR),
    Dk("schneeAbminTraufe", &DACH_LastType::schneeAbminTraufe),
    Ik("iWindZone", &DACH_LastType::iWindZone),
    Ik("windGelKat", &DACH_LastType::windGelKat),
    Dk("windBauH", &DACH_LastType::windBauH),
    Dk("windHausL", &DACH_LastType::windHausL),
    Dk("windHausB", &DACH_LastType::windHausB),
    Dk("windxaSparren", &DACH_LastType::windxaSparren),
    Dk("q", &DACH_LastType::q),
    Dk("unterWindLU", &DACH_LastType::unterWindLU),
    Dk("unterWindRU", &DACH_LastType::unterWindRU),
    Dk("unterWindLO", &DACH_LastType::unterWindLO),
    Ik("windLNicht", &DACH_LastType::windLNicht),
    Ik("windRNicht", &DACH_LastType::windRNicht),
    Ik("windGNicht", &DACH_LastType::windGNicht),
    Ik("windRandNicht", &DACH_LastType::windRandNicht),
    Ik("windMitteNicht", &DACH_LastType::windMitteNicht),
    Sk("txtbundesland", &DACH_LastType::txtbundesland),
    Sk("txtlandkreis", &DACH_LastType::txtlandkreis),
    Sk("txtgemeinde", &DACH_LastType::txtgemeinde)};

// Stored ahead of the span loads. ReadLoadSection and WriteLoadSection both walk this table, so a
// row added here is read and written without further code.
const std::pair<LPCTSTR, CDouble DACH_LastType::*> kMemberLoads[] = {
    {"g_l", &DACH_LastType::g_l},   {"g_r", &DACH_LastType::g_r},   {"g_K1", &DACH_LastType::g_K1},
    {"g_K2", &DACH_LastType::g_K2}, {"q_K1", &DACH_LastType::q_K1}, {"q_K2", &DACH_LastType::q_K2}};

// Kept apart from kMemberLoads because these keys are stored after the two runs of span fields.
const std::pair<LPCTSTR, CDouble DACH_LastType::*> kCantileverLoads[] = {
    {"ga_krag_lu", &DACH_LastType::ga_krag_lu},
    {"ga_krag_lo", &DACH_LastType::ga_krag_lo},
    {"ga_krag_ru", &DACH_LastType::ga_krag_ru}};

// Builds the key of one span field from its one-based number and its side letter: FieldKey(1, 'l')
// gives "ga_1_l" and FieldKey(7, 'r') gives "ga_7_r". Callers count from zero and therefore pass f
// + 1.
CString FieldKey(int nField, char cSide)
{
  CString key;
  key.Format("ga_%d_%c", nField, cSide);
  return key;
}

// The text of a code by its table; a code outside the table leaves the text as it was.
template <size_t N> void SetText(CString& str, int nCode, const char* const (&table)[N])
{
  // N is cast to int so that the comparison stays signed. With the four entries of kWindZones the
  // codes 0 to 3 set a text, while -1 and 4 leave str alone.
  if (nCode >= 0 && nCode < static_cast<int>(N))
    str = table[nCode];
}

// The position in a table is the stored code, so entries must not be sorted or inserted in the
// middle. The same snow code reads differently by standard: code 1 is "Zone 1a" here and "Zone 2"
// in kSnowZonesEC.
const char* const kSnowZones[] = {"Zone 1", "Zone 1a", "Zone 2", "Zone 2a", "Zone 3"};
const char* const kSnowZonesEC[] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4", "Zone 5"};
const char* const kWindZones[] = {"Zone 1", "Zone 2", "Zone 3", "Zone 4"};
// The two terrain tables differ in length and in meaning. Code 0 is "Geländekategorie 0" here but
// "Geländekategorie I" in kTerrain, and code 5 exists in kTerrain alone.
const char* const kTerrainEC[] = {"Geländekategorie 0", "Geländekategorie I", "Geländekategorie II",
                                  "Geländekategorie III", "Geländekategorie IV"};
const char* const kTerrain[] = {"Geländekategorie I",  "Mischprofil Küste",    "Geländekategorie II",
                                "Mischprofil Binnenland", "Geländekategorie III", "Geländekategorie IV"};
// Indexed by iBreite of a load width: 0 is no width, 1 half the rafter spacing, 2 the full
// spacing, and from there on in steps of half a spacing up to 2.5 at code 5.
const char* const kWidths[] = {"keine Lasteinflußbreite", "halber Sparrenabstand", "voller Sparrenabstand",
                               "1.5x Sparrenabstand",     "2.0x Sparrenabstand",   "2.5x Sparrenabstand"};
// This table and the three after it belong to the additional loads and are indexed by art, richtg,
// lastbreite and einwArt in that order; see WriteAdditionalLoad.
const char* const kShapes[] = {"Gleichlast", "Trapezlast", "Einzellast"};
const char* const kDirections[] = {"vertikal", "horizontal", "senkrecht zur Dachfläche", "parallel zur Dachfläche"};
const char* const kReferences[] = {"Bezug auf Lfd. Meter", "Bezug auf Bauteil"};
const char* const kActions[] = {"ständige Last",   "Nutzlast",        "Schneelast",
                                "Wind von links",  "Wind von rechts", "Wind auf Giebel"};
}  // namespace

// Fills l from the child "last" of hInput. Defaults are set before the child is looked up, so a
// document without the section ends with the default loads and not with those of an earlier
// document. The two lists at the end are appended to, starting from what SetDefaults leaves in
// them.
void ReadLoadSection(DACH_LastType& l, TRELM_HANDLE hInput)
{
  l.SetDefaults();
  const TRELM_HANDLE last = TRELM_FindFirstChild(hInput, "last");
  if (!last)
    return;
  for (const auto& [key, field] : kMemberLoads)
    (l.*field).ReadFromStore(last, key);
  // The array counts from 0 and the stored keys from 1: ga_l[0] comes from "ga_1_l" and ga_l[6]
  // from "ga_7_l". The bound 7 has to agree with the loops in WriteLoadSection.
  for (int f = 0; f < 7; ++f) {
    l.ga_l[f].ReadFromStore(last, FieldKey(f + 1, 'l'));
  }
  for (int f = 0; f < 7; ++f)
    l.ga_r[f].ReadFromStore(last, FieldKey(f + 1, 'r'));
  for (const auto& [key, field] : kCantileverLoads)
    (l.*field).ReadFromStore(last, key);
  // One pass over the table serves three value types; the tag picks the matching store call for
  // each row.
  for (const LoadKey& k : kLoadKeys) {
    // The one exception is recognised by its member pointer and not by its key text, so renaming
    // the key would not disturb it. It passes 1.0 as the default, where the other CDouble rows use
    // the plain read.
    if (k.kind == D && k.d == &DACH_LastType::schneeAbminTraufe)
      l.schneeAbminTraufe = CDouble::ReadFromStoreDefault(last, k.key, CDouble(1.0), TRUE);
    else if (k.kind == D)
      (l.*k.d).ReadFromStore(last, k.key);
    else if (k.kind == I)
      l.*k.i = TRELM_GetInt(last, k.key);
    else
      l.*k.s = DachGetString(last, k.key);
  }
  // a document without the marks was written before them: what its values are is decided when
  // they are compared with the site's (CDachData::UpdateSiteLoads)
  for (auto [key, mark] : {std::pair<LPCTSTR, int*>{"skEigen", &l.skEigen}, {"qEigen", &l.qEigen}})
    *mark = TRELM_DoesAttributeExist(last, key) ? (TRELM_GetInt(last, key) != 0 ? 1 : 0) : -1;
  // The next child is searched from the current one, h, and not from the parent. The entries
  // therefore land in l.einzug in document order, and WriteLoadSection stores them in that same
  // order.
  for (TRELM_HANDLE h = TRELM_FindFirstChild(last, "lasteinzugsBreite"); h;
       h = TRELM_FindNextChild(h, "lasteinzugsBreite")) {
    DACH_EinzugType e;
    e.bauteil = TRELM_GetInt(h, "bauteil");
    e.xa.ReadFromStore(h, "xa");
    e.xl.ReadFromStore(h, "xl");
    // The width's description is not read back. The code is what counts, and the text is made anew
    // from it on the next save.
    e.iBreite = TRELM_GetInt(h, "iBreite");
    l.einzug.push_back(e);
  }
  // The additional loads follow the same pattern. Their four codes are read without a range check
  // here; SetText does the checking when the descriptions are built for a save.
  for (TRELM_HANDLE h = TRELM_FindFirstChild(last, "zusatzLast"); h; h = TRELM_FindNextChild(h, "zusatzLast")) {
    DACH_ZusatzLastType z;
    z.bauteil = TRELM_GetInt(h, "bauteil");
    z.art = TRELM_GetInt(h, "art");
    z.richtg = TRELM_GetInt(h, "richtg");
    z.lastbreite = TRELM_GetInt(h, "lastbreite");
    z.einwArt = TRELM_GetInt(h, "einwArt");
    z.xa.ReadFromStore(h, "xa");
    z.xl.ReadFromStore(h, "xl");
    z.qa.ReadFromStore(h, "qa");
    z.qe.ReadFromStore(h, "qe");
    l.zusatz.push_back(z);
  }
}

// Stores l in the child "last" and returns the length of the additional-load list, or 0 if the
// section can be neither found nor added. A result of 0 can therefore also mean an empty list. The
// parameter is not const because the description texts inside l are refreshed on the way.
int WriteLoadSection(DACH_LastType& l, TRELM_HANDLE hInput)
{
  // An existing section is reused, so entries in it that this function does not write remain in
  // place.
  const TRELM_HANDLE last = DachFindOrAddChild(hInput, "last");
  if (!last)
    return 0;
  for (const auto& [key, field] : kMemberLoads)
    (l.*field).WriteToStore(last, key);
  // all seven span fields are stored as entered, field 7 as well (the load grid keeps it)
  for (int f = 0; f < 7; ++f)
    l.ga_l[f].WriteToStore(last, FieldKey(f + 1, 'l'));
  for (int f = 0; f < 7; ++f)
    l.ga_r[f].WriteToStore(last, FieldKey(f + 1, 'r'));
  for (const auto& [key, field] : kCantileverLoads)
    (l.*field).WriteToStore(last, key);
  // The key "schneeAbminTraufe" needs no special case here, because its default concerns only the
  // reading of a missing key.
  for (const LoadKey& k : kLoadKeys) {
    if (k.kind == D)
      (l.*k.d).WriteToStore(last, k.key);
    else if (k.kind == I)
      TRELM_SetInt(last, k.key, l.*k.i);
    else
      TRELM_SetString(last, k.key, l.*k.s);
  }
  // The unknown state -1 is expressed by leaving the key out, and ReadLoadSection turns a missing
  // key back into -1. Writing -1 itself would lose it: the reader maps a non-zero number to 1.
  for (auto [key, mark] : {std::pair<LPCTSTR, int>{"skEigen", l.skEigen}, {"qEigen", l.qEigen}})
    if (mark >= 0)
      TRELM_SetInt(last, key, mark);
  // the names of the page's lists: the Eurocode without the German annex has zones 1 to 5 and
  // the terrain categories 0 to IV
  const bool bGerman = l.NormEC != 1 || l.NormNAD == 1;
  // With NormEC 1 and NormNAD 0 the Eurocode table applies and schneeZone 1 becomes "Zone 2". With
  // NormNAD 1, or with NormEC other than 1, the same code becomes "Zone 1a".
  if (bGerman)
    SetText(l.schneeZoneDesc, l.schneeZone, kSnowZones);
  else
    SetText(l.schneeZoneDesc, l.schneeZone, kSnowZonesEC);
  // The wind zone names are the same in both cases, so no choice of table is needed.
  SetText(l.windZoneDesc, l.iWindZone, kWindZones);
  // Code 3 shows why the choice matters: it is "Mischprofil Binnenland" in kTerrain and
  // "Geländekategorie III" in kTerrainEC. Code 5 has no entry in kTerrainEC, so the text then
  // stays as it was.
  if (bGerman)
    SetText(l.windGelKatDesc, l.windGelKat, kTerrain);
  else
    SetText(l.windGelKatDesc, l.windGelKat, kTerrainEC);
  // These three texts go along with the codes for whoever reads the document; ReadLoadSection
  // takes the codes and passes over the texts.
  TRELM_SetString(last, "schneeZoneDesc", l.schneeZoneDesc);
  TRELM_SetString(last, "windZoneDesc", l.windZoneDesc);
  TRELM_SetString(last, "windGelKatDesc", l.windGelKatDesc);

  // The old children are removed first and the list is written from scratch. Without this, each
  // save would add another copy of the entries, and deleted entries would come back on loading.
  TRELM_DeleteAllElements(last, "lasteinzugsBreite");
  for (DACH_EinzugType& e : l.einzug) {
    const TRELM_HANDLE h = DachAddChild(last, "lasteinzugsBreite");
    // A child that could not be added is skipped and the rest of the list is still written;
    // DachAddChild has already counted the failure.
    if (!h)
      continue;
    TRELM_SetInt(h, "bauteil", e.bauteil);
    e.xa.WriteToStore(h, "xa");
    e.xl.WriteToStore(h, "xl");
    TRELM_SetInt(h, "iBreite", e.iBreite);
    // The text is refreshed in the entry itself, which is why the loop takes e by non-const
    // reference. iBreite 2, for example, stores "voller Sparrenabstand".
    SetText(e.iBreiteDesc, e.iBreite, kWidths);
    TRELM_SetString(h, "iBreiteDesc", e.iBreiteDesc);
  }
  // Same replacement as for the load widths, for the same reason.
  TRELM_DeleteAllElements(last, "zusatzLast");
  for (DACH_ZusatzLastType& z : l.zusatz)
    if (const TRELM_HANDLE h = DachAddChild(last, "zusatzLast"))
      WriteAdditionalLoad(z, h);
  return static_cast<int>(l.zusatz.size());
}

// Writes one additional load into h, a child the caller has already added and checked. The keys
// must match those ReadLoadSection reads from "zusatzLast".
void WriteAdditionalLoad(DACH_ZusatzLastType& z, TRELM_HANDLE h)
{
  TRELM_SetInt(h, "bauteil", z.bauteil);
  TRELM_SetInt(h, "art", z.art);
  TRELM_SetInt(h, "richtg", z.richtg);
  TRELM_SetInt(h, "lastbreite", z.lastbreite);
  TRELM_SetInt(h, "einwArt", z.einwArt);
  z.xa.WriteToStore(h, "xa");
  z.xl.WriteToStore(h, "xl");
  z.qa.WriteToStore(h, "qa");
  z.qe.WriteToStore(h, "qe");
  // The texts are derived from the codes just before they are stored, so a changed code cannot go
  // out with its old text as long as the code is in the table. For example, art 1 with richtg 0
  // gives "Trapezlast" and "vertikal".
  SetText(z.artDesc, z.art, kShapes);
  SetText(z.richtgDesc, z.richtg, kDirections);
  SetText(z.lastbreiteDesc, z.lastbreite, kReferences);
  SetText(z.einwArtDesc, z.einwArt, kActions);
  TRELM_SetString(h, "artDesc", z.artDesc);
  TRELM_SetString(h, "richtgDesc", z.richtgDesc);
  TRELM_SetString(h, "lastbreiteDesc", z.lastbreiteDesc);
  TRELM_SetString(h, "einwArtDesc", z.einwArtDesc);
}
