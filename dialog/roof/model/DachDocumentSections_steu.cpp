// The roof document's control section "steu" with the standard settings "norm", the fire settings
// "brand" with the cladding child "tch", and the output switches "ausg" / "user".
#include "DachDocumentSections.h"

#include <cstring>
#include <vector>

// ---- Store helpers

int& DachStoreFailures()
{
  // The counter is created at 0 on the first call and lives until the program ends. Callers get a
  // reference, so they can read it, add to it or set it back to 0 around a save.
  static int s_nFailures = 0;
  return s_nFailures;
}

// Adds a child and counts a failure. The null handle is still returned, so callers can skip what
// they would have written while the count keeps the failure visible after the save.
TRELM_HANDLE DachAddChild(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = TRELM_AddChildElement(hParent, pszName);
  if (!h)
    ++DachStoreFailures();
  return h;
}

// Returns the first child of that name and adds one only if there is none. Do not use it for lists
// such as "querZus", where it would return the first entry again and again.
TRELM_HANDLE DachFindOrAddChild(TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  return h ? h : DachAddChild(hParent, pszName);
}

CString DachGetString(TRELM_HANDLE h, LPCTSTR pszName)
{
  return CString(TRELM_GetString(h, pszName));
}

namespace
{
// One row of a switch table: the stored key, the field it belongs to and the value for a missing
// key. The default is used for reading alone; WriteSwitches stores the field as it is.
struct IntSwitch
{
  LPCTSTR key;
  int DACH_GrafikType::*field;
  int nDefault;
};

// The int switches of the sketch options in their stored order, with the value a missing key reads as.
const IntSwitch kSwitchesBeforeScale[] = {
    {"bLastfall3", &DACH_GrafikType::bLastfall3, 1},   {"bemassung2d", &DACH_GrafikType::bemassung2d, 1},
    {"bemassung3d", &DACH_GrafikType::bemassung3d, 1}, {"lasten2d", &DACH_GrafikType::lasten2d, 1},
    {"lasten3d", &DACH_GrafikType::lasten3d, 1},       {"hlasten2d", &DACH_GrafikType::hlasten2d, 1},
    {"hlasten3d", &DACH_GrafikType::hlasten3d, 1},     {"vlasten2d", &DACH_GrafikType::vlasten2d, 1},
    {"vlasten3d", &DACH_GrafikType::vlasten3d, 1},     {"zlasten2d", &DACH_GrafikType::zlasten2d, 1},
    {"zlasten3d", &DACH_GrafikType::zlasten3d, 1},     {"auflager2d", &DACH_GrafikType::auflager2d, 1},
    {"auflager3d", &DACH_GrafikType::auflager3d, 1}};

// The tables are split where other values are stored in between: the text sizes come before these
// two rows and the file names after them.
const IntSwitch kSketchSwitches[] = {{"skizze2d", &DACH_GrafikType::skizze2d, 1},
                                     {"skizze3d", &DACH_GrafikType::skizze3d, 1}};

// The defaults are not uniform here: the "koecherloch" and "querschnittsverst" rows start at 0 and
// the others at 1, so check the default when adding a pair.
const IntSwitch kSwitchesAfterFiles[] = {
    {"erdreich2d", &DACH_GrafikType::erdreich2d, 1},
    {"erdreich3d", &DACH_GrafikType::erdreich3d, 1},
    {"grundwasser2d", &DACH_GrafikType::grundwasser2d, 1},
    {"grundwasser3d", &DACH_GrafikType::grundwasser3d, 1},
    {"schichten2d", &DACH_GrafikType::schichten2d, 1},
    {"schichten3d", &DACH_GrafikType::schichten3d, 1},
    {"koecherloch2d", &DACH_GrafikType::koecherloch2d, 0},
    {"koecherloch3d", &DACH_GrafikType::koecherloch3d, 0},
    {"querschnittsverst2d", &DACH_GrafikType::querschnittsverst2d, 0},
    {"querschnittsverst3d", &DACH_GrafikType::querschnittsverst3d, 0},
    {"fundtransparent2d", &DACH_GrafikType::fundtransparent2d, 1},
    {"fundtransparent3d", &DACH_GrafikType::fundtransparent3d, 1}};

// Unlike most of the sketch switches above, these all read as 0 when missing, so a document
// without the keys has the result sketches switched off.
const IntSwitch kResultSwitches[] = {
    {"skizzeresult_geom", &DACH_GrafikType::skizzeresult_geom, 0},
    {"skizzeresult_bome", &DACH_GrafikType::skizzeresult_bome, 0},
    {"skizzeresult_bewe", &DACH_GrafikType::skizzeresult_bewe, 0},
    {"skizzeresult_stue", &DACH_GrafikType::skizzeresult_stue, 0},
    {"skizzeresult_gebr", &DACH_GrafikType::skizzeresult_gebr, 0},
    {"skizzeresult_stand", &DACH_GrafikType::skizzeresult_stand, 0},
    {"skizzeresult_beme", &DACH_GrafikType::skizzeresult_beme, 0},
    {"skizzeresult_spann_kopf", &DACH_GrafikType::skizzeresult_spann_kopf, 0},
    {"skizzeresult_spann_fuss", &DACH_GrafikType::skizzeresult_spann_fuss, 0},
    {"skizzeresult_spann_mitte", &DACH_GrafikType::skizzeresult_spann_mitte, 0},
    {"skizzeresult_schub_kopf", &DACH_GrafikType::skizzeresult_schub_kopf, 0},
    {"skizzeresult_schub_fuss", &DACH_GrafikType::skizzeresult_schub_fuss, 0},
    {"skizzeresult_schub_mitte", &DACH_GrafikType::skizzeresult_schub_mitte, 0},
    {"skizzeresult_druck_kopf", &DACH_GrafikType::skizzeresult_druck_kopf, 0},
    {"skizzeresult_druck_fuss", &DACH_GrafikType::skizzeresult_druck_fuss, 0},
    {"skizzeresult_druck_mitte", &DACH_GrafikType::skizzeresult_druck_mitte, 0},
    {"skizzeresult_druck_zusatz", &DACH_GrafikType::skizzeresult_druck_zusatz, 0},
    {"skizzeresult_norm", &DACH_GrafikType::skizzeresult_norm, 0},
    {"skizzeresult_auflast", &DACH_GrafikType::skizzeresult_auflast, 0}};

// Taking the table by reference to an array keeps its length N, so the loop covers all rows
// without a count being passed.
template <size_t N> void ReadSwitches(DACH_GrafikType& g, TRELM_HANDLE h, const IntSwitch (&table)[N])
{
  for (const IntSwitch& s : table)
    g.*s.field = TRELM_GetIntWithDefault(h, s.key, s.nDefault, 1);
}

// Counterpart of ReadSwitches over the same tables, which keeps the keys for reading and writing
// identical.
template <size_t N> void WriteSwitches(DACH_GrafikType& g, TRELM_HANDLE h, const IntSwitch (&table)[N])
{
  for (const IntSwitch& s : table)
    TRELM_SetInt(h, s.key, g.*s.field);
}

// ReadD and WriteD put the store handle first, so that a call lines up with the plain store
// functions around it.
void ReadD(TRELM_HANDLE h, LPCTSTR pszName, CDouble& v)
{
  v.ReadFromStore(h, pszName);
}

void WriteD(TRELM_HANDLE h, LPCTSTR pszName, CDouble& v)
{
  v.WriteToStore(h, pszName);
}
}  // namespace

// ---- Sketch options

void ReadGraphicsFlags(DACH_GrafikType& g, TRELM_HANDLE hInput)
{
  // No defaults are set here: without a "steu" section g keeps what it held, so the caller has to
  // provide sensible starting values.
  const TRELM_HANDLE steu = TRELM_FindFirstChild(hInput, "steu");
  if (!steu)
    return;
  g.berart = TRELM_GetInt(steu, "berart");
  g.lastfall = TRELM_GetInt(steu, "lastfall");
  ReadSwitches(g, steu, kSwitchesBeforeScale);
  // The text sizes are factors, and 1.0 is the normal size that a missing key gives.
  g.schriftgrad2d = TRELM_GetDoubleWithDefault(steu, "schriftgrad2d", 1.0, 1);
  g.schriftgrad3d = TRELM_GetDoubleWithDefault(steu, "schriftgrad3d", 1.0, 1);
  ReadSwitches(g, steu, kSketchSwitches);
  g.skizze2d_datei = DachGetString(steu, "skizze2d_datei");
  g.skizze3d_datei = DachGetString(steu, "skizze3d_datei");
  ReadSwitches(g, steu, kSwitchesAfterFiles);
  // Stored as a number and held as a switch: any value other than 0 turns it on, and the writer
  // stores it back as 1 or 0.
  g.ausgabesw = TRELM_GetIntWithDefault(steu, "ausgabesw", 0, 1) != 0;
  ReadSwitches(g, steu, kResultSwitches);

  // the saved 3D view: one float per whole 4 bytes; a block of 3 bytes or less holds none
  g.perspektive3d.clear();
  const int nBytes = TRELM_GetBinDataLength(steu, "perspektive3d");
  if (nBytes > 3) {
    // The bytes are fetched into a buffer of the full stored length, and whole floats are then
    // copied out of it. A block of 10 bytes gives 10 / 4 = 2 floats: 8 bytes are copied and the
    // last 2 are dropped, so the copy never runs past the buffer.
    std::vector<unsigned char> bytes(static_cast<size_t>(nBytes));
    TRELM_GetBinDataEx(steu, "perspektive3d", bytes.data(), nBytes);
    g.perspektive3d.resize(static_cast<size_t>(nBytes / 4));
    std::memcpy(g.perspektive3d.data(), bytes.data(), g.perspektive3d.size() * 4);
  }

  // A missing key inside the child "norm" reads as -1, while a missing child leaves the eight
  // fields untouched. The same child also holds the values handled by ReadStandardSettings.
  if (const TRELM_HANDLE norm = TRELM_FindFirstChild(steu, "norm")) {
    g.normLast = TRELM_GetIntWithDefault(norm, "last", -1, 1);
    g.normBeton = TRELM_GetIntWithDefault(norm, "beton", -1, 1);
    g.normStahl = TRELM_GetIntWithDefault(norm, "stahl", -1, 1);
    g.normVerbund = TRELM_GetIntWithDefault(norm, "verbund", -1, 1);
    g.normHolz = TRELM_GetIntWithDefault(norm, "holz", -1, 1);
    g.normMauer = TRELM_GetIntWithDefault(norm, "mauer", -1, 1);
    g.normGeo = TRELM_GetIntWithDefault(norm, "geo", -1, 1);
    g.normGrund = TRELM_GetIntWithDefault(norm, "grund", -1, 1);
  }
}

// Writes in the order of the tables, with the text sizes and file names between them. The
// parameter is not const because the text sizes may be corrected in g itself.
void WriteGraphicsFlags(DACH_GrafikType& g, TRELM_HANDLE hInput)
{
  const TRELM_HANDLE steu = DachFindOrAddChild(hInput, "steu");
  if (!steu)
    return;
  TRELM_SetInt(steu, "berart", g.berart);
  TRELM_SetInt(steu, "lastfall", g.lastfall);
  WriteSwitches(g, steu, kSwitchesBeforeScale);
  // a text size of 0 or less would draw nothing: it is stored, and kept, as normal size
  if (g.schriftgrad2d <= 0.0)
    g.schriftgrad2d = 1.0;
  if (g.schriftgrad3d <= 0.0)
    g.schriftgrad3d = 1.0;
  TRELM_SetDouble(steu, "schriftgrad2d", g.schriftgrad2d);
  TRELM_SetDouble(steu, "schriftgrad3d", g.schriftgrad3d);
  WriteSwitches(g, steu, kSketchSwitches);
  TRELM_SetString(steu, "skizze2d_datei", g.skizze2d_datei);
  TRELM_SetString(steu, "skizze3d_datei", g.skizze3d_datei);
  WriteSwitches(g, steu, kSwitchesAfterFiles);
  TRELM_SetInt(steu, "ausgabesw", g.ausgabesw ? 1 : 0);
  WriteSwitches(g, steu, kResultSwitches);
  // An empty view writes nothing, so a block already stored in the section stays there. The length
  // is given in bytes, four per float, which matches the division by 4 in ReadGraphicsFlags.
  if (!g.perspektive3d.empty())
    TRELM_SetBinData(steu, "perspektive3d", static_cast<int>(g.perspektive3d.size() * 4), g.perspektive3d.data(), 1);
}

// ---- Control values

LPCTSTR DachStandardText(int nDesignCode)
{
  // Several codes may share one text: 3 and 32 both give "EC5". A code without a case gives an
  // empty text. The results are string literals, so callers must not free them.
  switch (nDesignCode) {
  case 3:
  case 32: return "EC5";
  case 4: return "DIN 1052 - 2004";
  case 5: return "DIN 1052 - 1988";
  default: return "";
  }
}

namespace
{
// Like IntSwitch but without a default, since these values are read with the plain integer call.
struct SteuInt
{
  LPCTSTR key;
  int DACH_SteuType::*field;
};

// Shared by ReadControlValues and WriteControlSection, so a new row is stored and read back at
// once.
const SteuInt kBemauf[] = {{"bemaufs10", &DACH_SteuType::bemaufs10}, {"bemaufs11", &DACH_SteuType::bemaufs11},
                           {"bemaufs20", &DACH_SteuType::bemaufs20}, {"bemaufs21", &DACH_SteuType::bemaufs21},
                           {"bemaufk10", &DACH_SteuType::bemaufk10}, {"bemaufk11", &DACH_SteuType::bemaufk11},
                           {"bemaufk20", &DACH_SteuType::bemaufk20}, {"bemaufk21", &DACH_SteuType::bemaufk21}};
}  // namespace

// Reads only the values lying directly on "steu". The sketch options and the standard settings
// have readers of their own, ReadGraphicsFlags and ReadStandardSettings, which the caller must
// call too; WriteControlSection, in contrast, writes all three.
void ReadControlValues(DACH_SteuType& s, TRELM_HANDLE hInput, double dVersion)
{
  const TRELM_HANDLE steu = TRELM_FindFirstChild(hInput, "steu");
  if (!steu)
    return;
  s.dachtyp = TRELM_GetInt(steu, "dachtyp");
  s.drovik = TRELM_GetInt(steu, "drovik");
  // The stored count goes through DachRafterPairs on reading, whereas the writer stores the field
  // unchanged.
  s.anzsparren3d = DachRafterPairs(TRELM_GetInt(steu, "anzsparren3d"));
  s.previewauflager = TRELM_GetInt(steu, "previewauflager");
  // older documents know only the classic single points
  s.eipu = dVersion >= 2013.12 ? TRELM_GetInt(steu, "eipu") != 0 : true;
  // The lowest valid value is 1. A missing key gives 1 by the default, and a stored 0 or negative
  // number is raised to 1.
  s.bemauff = TRELM_GetIntWithDefault(steu, "bemauff", 1, 1);
  if (s.bemauff < 1)
    s.bemauff = 1;
  for (const SteuInt& b : kBemauf)
    s.*b.field = TRELM_GetInt(steu, b.key);
}

// Writes the whole control section: the sketch options, then the values of s, then the standard
// settings with the fire data. nDesignCode supplies the name of the standard and affects the creep
// switch in WriteStandardSettings.
void WriteControlSection(DACH_SteuType& s, TRELM_HANDLE hInput, int nDesignCode)
{
  // This call already finds or adds "steu", so the lookup after it normally returns the same
  // section. The check for null is still needed in case adding it failed.
  WriteGraphicsFlags(s.grafik, hInput);
  const TRELM_HANDLE steu = DachFindOrAddChild(hInput, "steu");
  if (!steu)
    return;
  TRELM_SetInt(steu, "dachtyp", s.dachtyp);
  // The name "norm" is used twice under "steu": here for the text with the standard's name, and
  // for the child that WriteStandardSettings fills at the end.
  TRELM_SetString(steu, "norm", DachStandardText(nDesignCode));
  TRELM_SetInt(steu, "drovik", s.drovik);
  TRELM_SetInt(steu, "anzsparren3d", s.anzsparren3d);
  TRELM_SetInt(steu, "previewauflager", s.previewauflager);
  TRELM_SetInt(steu, "eipu", s.eipu ? 1 : 0);
  TRELM_SetInt(steu, "bemauff", s.bemauff);
  for (const SteuInt& b : kBemauf)
    TRELM_SetInt(steu, b.key, s.*b.field);
  WriteStandardSettings(s.norm, steu, nDesignCode);
}

// ---- Standard settings

namespace
{
// One deflection set: its switch and its four limits (span, cantilever, collar beams 1 and 2).
struct DeflectionSet
{
  // The first key names the switch and the next four the limits, so limits[i] belongs to keys[i +
  // 1]. Both reading and writing depend on this offset.
  LPCTSTR keys[5];
  int DACH_NormType::*on;
  CDouble DACH_NormType::*limits[4];
};

// The position in the array is the set number: SetLimits and CopyOlderLimits take 0, 1 or 2 as an
// index, so the sets must stay in this order.
const DeflectionSet kSets[3] = {
    {{"berechneDubi0", "zulF_Feld0", "zulF_Kragarm0", "zulF_Kehlbalken10", "zulF_Kehlbalken20"},
     &DACH_NormType::berechneDubi0,
     {&DACH_NormType::zulF_Feld0, &DACH_NormType::zulF_Kragarm0, &DACH_NormType::zulF_Kehlbalken10,
      &DACH_NormType::zulF_Kehlbalken20}},
    {{"berechneDubi1", "zulF_Feld1", "zulF_Kragarm1", "zulF_Kehlbalken11", "zulF_Kehlbalken21"},
     &DACH_NormType::berechneDubi1,
     {&DACH_NormType::zulF_Feld1, &DACH_NormType::zulF_Kragarm1, &DACH_NormType::zulF_Kehlbalken11,
      &DACH_NormType::zulF_Kehlbalken21}},
    {{"berechneDubi2", "zulF_Feld2", "zulF_Kragarm2", "zulF_Kehlbalken12", "zulF_Kehlbalken22"},
     &DACH_NormType::berechneDubi2,
     {&DACH_NormType::zulF_Feld2, &DACH_NormType::zulF_Kragarm2, &DACH_NormType::zulF_Kehlbalken12,
      &DACH_NormType::zulF_Kehlbalken22}}};

// Sets the four limits of one set in the order of DeflectionSet: span, cantilever, collar beam 1,
// collar beam 2. nSet must be 0 to 2, as it is not checked.
void SetLimits(DACH_NormType& n, int nSet, double a, double b, double c, double d)
{
  const double v[4] = {a, b, c, d};
  for (int i = 0; i < 4; ++i)
    (n.*kSets[nSet].limits[i]).SetValue(v[i]);
}

// Copies the four limits without a set number into one set. The pointers must stand in the same
// order as DeflectionSet::limits, and the older fields must have been read before.
void CopyOlderLimits(DACH_NormType& n, int nSet)
{
  CDouble* older[4] = {&n.zulF_Feld, &n.zulF_Kragarm, &n.zulF_Kehlbalken1, &n.zulF_Kehlbalken2};
  for (int i = 0; i < 4; ++i)
    (n.*kSets[nSet].limits[i]).Assign(*older[i]);
}

// The cladding child "tch" of "brand": the child without "exp" (the formula of the value "tch"
// has a child of the same name); a document that kept both in one child has only that one.
TRELM_HANDLE FindCladdingChild(TRELM_HANDLE hBrand)
{
  // If each child has "exp", the loop finds nothing and the first one is returned, which is the
  // case of the shared child. Without a child of this name the result is null, and the caller
  // skips the cladding.
  const TRELM_HANDLE first = TRELM_FindFirstChild(hBrand, "tch");
  for (TRELM_HANDLE h = first; h; h = TRELM_FindNextChild(h, "tch"))
    if (!TRELM_DoesAttributeExist(h, "exp"))
      return h;
  return first;
}
}  // namespace

// Reads the child "norm" of hSteu and leaves n as it was if there is none. The older single set of
// limits is read as well, because the conversion for documents before 2015.01 at the end draws on
// it.
void ReadStandardSettings(DACH_NormType& n, TRELM_HANDLE hSteu, double dVersion)
{
  const TRELM_HANDLE norm = TRELM_FindFirstChild(hSteu, "norm");
  if (!norm)
    return;
  n.nutzKlasse = TRELM_GetInt(norm, "nutzKlasse");
  n.kriechen = TRELM_GetInt(norm, "kriechen");
  for (const DeflectionSet& s : kSets) {
    // keys[0] is the switch of the set; the loop below starts at keys[1] for the limits.
    n.*s.on = TRELM_GetInt(norm, s.keys[0]);
    for (int i = 0; i < 4; ++i)
      ReadD(norm, s.keys[i + 1], n.*s.limits[i]);
  }
  n.negativF_relevant = TRELM_GetInt(norm, "negativF_relevant");
  // This setting counts as on when the document does not have it, unlike its neighbours, which are
  // read without a default of their own.
  n.sogMitcp1 = TRELM_GetIntWithDefault(norm, "sogMitcp1", 1, 1);
  n.WindEinzelWieSatteldach = TRELM_GetInt(norm, "WindEinzelWieSatteldach");
  // written as a number with its formula, read back as the plain value
  n.FaktorEGSog.SetValue(TRELM_GetDoubleWithDefault(norm, "FaktorEGSog", 1.0, 1));
  n.kcrIrrevant = TRELM_GetInt(norm, "kcrIrrevant");
  n.MannlastKragarm = TRELM_GetInt(norm, "MannlastKragarm");
  n.MannlastFeld = TRELM_GetInt(norm, "MannlastFeld");
  n.MannlastKehlbalken = TRELM_GetInt(norm, "MannlastKehlbalken");
  n.lastkombDubi = TRELM_GetInt(norm, "lastkombDubi");
  // The limits without a set number belong to the older form; CopyOlderLimits moves them into a
  // numbered set below.
  ReadD(norm, "zulF_Feld", n.zulF_Feld);
  ReadD(norm, "zulF_Kragarm", n.zulF_Kragarm);
  ReadD(norm, "zulF_Kehlbalken1", n.zulF_Kehlbalken1);
  ReadD(norm, "zulF_Kehlbalken2", n.zulF_Kehlbalken2);
  // The result is not needed here: without a "brand" child the fire data simply stay as they were.
  ReadFireSection(n.brand, norm);

  // This has to come after the reads above, as it overwrites the numbered sets with the older
  // data. For lastkombDubi 0, set 0 is switched on and gets the older limits, while sets 1 and 2
  // stay off with 200/100/200/200 and 300/150/300/300.
  if (dVersion < 2015.01) {
    // one set of limits before: it becomes set 0 (quasi-permanent) or set 1 (rare)
    n.berechneDubi0 = n.berechneDubi1 = n.berechneDubi2 = 0;
    // All three sets get standard values first, so the two sets that do not receive the older
    // limits still hold usable numbers.
    SetLimits(n, 0, 200.0, 100.0, 200.0, 200.0);
    SetLimits(n, 1, 200.0, 100.0, 200.0, 200.0);
    SetLimits(n, 2, 300.0, 150.0, 300.0, 300.0);
    if (n.lastkombDubi == 0) {
      n.berechneDubi0 = 1;
      CopyOlderLimits(n, 0);
    } else {
      // Any value other than 0 is treated as the second case and stored as 1; an older 2, for
      // instance, also becomes 1.
      n.lastkombDubi = 1;
      n.berechneDubi1 = 1;
      CopyOlderLimits(n, 1);
    }
  }
}

// Writes the standard settings and, below them, the fire data. If "norm" cannot be added nothing
// is written, and if "brand" cannot, the settings before it are already stored.
void WriteStandardSettings(DACH_NormType& n, TRELM_HANDLE hSteu, int nDesignCode)
{
  const TRELM_HANDLE norm = DachFindOrAddChild(hSteu, "norm");
  if (!norm)
    return;
  // Except for design code 5, creep follows from the load combination: 0 and 1 switch kriechen on,
  // 2 switches it off, and another value leaves it alone. The change is made in n itself, so the
  // caller sees it after the save.
  if (nDesignCode != 5) {
    if (n.lastkombDubi == 0 || n.lastkombDubi == 1)
      n.kriechen = 1;
    else if (n.lastkombDubi == 2)
      n.kriechen = 0;
  }
  TRELM_SetInt(norm, "nutzKlasse", n.nutzKlasse);
  TRELM_SetInt(norm, "kriechen", n.kriechen);
  for (const DeflectionSet& s : kSets) {
    TRELM_SetInt(norm, s.keys[0], n.*s.on);
    for (int i = 0; i < 4; ++i)
      WriteD(norm, s.keys[i + 1], n.*s.limits[i]);
  }
  TRELM_SetInt(norm, "negativF_relevant", n.negativF_relevant);
  TRELM_SetInt(norm, "sogMitcp1", n.sogMitcp1);
  TRELM_SetInt(norm, "WindEinzelWieSatteldach", n.WindEinzelWieSatteldach);
  WriteD(norm, "FaktorEGSog", n.FaktorEGSog);
  TRELM_SetInt(norm, "kcrIrrevant", n.kcrIrrevant);
  TRELM_SetInt(norm, "MannlastKragarm", n.MannlastKragarm);
  TRELM_SetInt(norm, "MannlastFeld", n.MannlastFeld);
  TRELM_SetInt(norm, "MannlastKehlbalken", n.MannlastKehlbalken);

  DACH_BrandType& b = n.brand;
  // The fire child is reused if present, so its old "tch" children may still be there at this
  // point.
  const TRELM_HANDLE brand = DachFindOrAddChild(norm, "brand");
  if (!brand)
    return;
  TRELM_SetInt(brand, "brandKlasse", b.brandKlasse);
  TRELM_SetInt(brand, "brandSeiten", b.brandSeiten);
  TRELM_SetInt(brand, "geschuetzt", b.geschuetzt);
  TRELM_SetInt(brand, "modus", b.modus);
  WriteD(brand, "beta", b.beta);
  TRELM_SetString(brand, "brandseitenDesc", b.brandseitenDesc);
  // The value "tch" and the cladding share the child name "tch": writing the value removes every
  // such child (and adds its formula child), so the cladding gets a child of its own after it.
  WriteD(brand, "tch", b.tch);
  WriteD(brand, "tf", b.tf);
  WriteD(brand, "k2", b.k2);
  WriteD(brand, "k3", b.k3);
  // The child must be added and not searched for: a search would return the formula child that
  // writing b.tch has just made. On loading, FindCladdingChild tells the two apart by "exp", which
  // the cladding does not carry.
  const TRELM_HANDLE tch = DachAddChild(brand, "tch");
  TRELM_SetInt(tch, "typ", b.typ);
  TRELM_SetInt(tch, "typGips", b.typGips);
  TRELM_SetInt(tch, "nL", b.nL);
  TRELM_SetDouble(tch, "tp0", b.tp0);
  TRELM_SetDouble(tch, "beta0", b.beta0);
  TRELM_SetDouble(tch, "tp1", b.tp1);
  TRELM_SetDouble(tch, "tp2", b.tp2);
  TRELM_SetDouble(tch, "rho", b.rho);
}

// Returns false if there is no "brand" child, with b unchanged, and true otherwise, even if single
// entries or the cladding are missing.
bool ReadFireSection(DACH_BrandType& b, TRELM_HANDLE hNorm)
{
  const TRELM_HANDLE brand = TRELM_FindFirstChild(hNorm, "brand");
  if (!brand)
    return false;
  b.brandKlasse = TRELM_GetInt(brand, "brandKlasse");
  b.brandSeiten = TRELM_GetInt(brand, "brandSeiten");
  b.geschuetzt = TRELM_GetInt(brand, "geschuetzt");
  // A document without this key gets mode 1.
  b.modus = TRELM_GetIntWithDefault(brand, "modus", 1, 1);
  ReadD(brand, "beta", b.beta);
  b.brandseitenDesc = DachGetString(brand, "brandseitenDesc");
  // This reads the value "tch" with its formula; the cladding data under the same child name
  // follow separately below.
  ReadD(brand, "tch", b.tch);
  ReadD(brand, "tf", b.tf);
  ReadD(brand, "k2", b.k2);
  ReadD(brand, "k3", b.k3);
  // Without any "tch" child the eight cladding fields keep the values they had before the call.
  if (const TRELM_HANDLE tch = FindCladdingChild(brand)) {
    b.typ = TRELM_GetInt(tch, "typ");
    b.typGips = TRELM_GetInt(tch, "typGips");
    b.nL = TRELM_GetInt(tch, "nL");
    b.tp0 = TRELM_GetDouble(tch, "tp0");
    b.beta0 = TRELM_GetDouble(tch, "beta0");
    b.tp1 = TRELM_GetDouble(tch, "tp1");
    b.tp2 = TRELM_GetDouble(tch, "tp2");
    b.rho = TRELM_GetDouble(tch, "rho");
  }
  return true;
}

// ---- Output switches

namespace
{
// One row of the output switches: the stored key and its field, with no default of its own.
struct ReportFlag
{
  LPCTSTR key;
  int DACH_AusgType::*field;
};

// ReadReportFlags and WriteReportFlags share this table, so a new switch needs just one row here.
const ReportFlag kReportFlags[] = {
    {"protSyst", &DACH_AusgType::protSyst},
    {"protMate", &DACH_AusgType::protMate},
    {"protQuer", &DACH_AusgType::protQuer},
    {"protLast", &DACH_AusgType::protLast},
    {"protLastGen", &DACH_AusgType::protLastGen},
    {"protKomb", &DACH_AusgType::protKomb},
    {"protAuflEinw", &DACH_AusgType::protAuflEinw},
    {"protAuflExtr", &DACH_AusgType::protAuflExtr},
    {"protAuflDesign", &DACH_AusgType::protAuflDesign},
    {"protSchnittgrEinw", &DACH_AusgType::protSchnittgrEinw},
    {"protSchnittgrExtr", &DACH_AusgType::protSchnittgrExtr},
    {"protBemess", &DACH_AusgType::protBemess},
    {"protSognachweis", &DACH_AusgType::protSognachweis},
    {"protBrandschutz", &DACH_AusgType::protBrandschutz},
    {"plotLast", &DACH_AusgType::plotLast},
    {"plotQuer", &DACH_AusgType::plotQuer},
    {"plotSchnittgrEinw", &DACH_AusgType::plotSchnittgrEinw},
    {"plotSchnittgrExtr", &DACH_AusgType::plotSchnittgrExtr},
    {"plotAusn", &DACH_AusgType::plotAusn},
    {"vorgabe", &DACH_AusgType::vorgabe}};
}  // namespace

// The child name is a parameter, so one table serves several sets of switches of the same type. If
// the child is missing, a keeps its values, and the caller decides what they are beforehand.
void ReadReportFlags(DACH_AusgType& a, TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = TRELM_FindFirstChild(hParent, pszName);
  if (!h)
    return;
  for (const ReportFlag& f : kReportFlags)
    a.*f.field = TRELM_GetInt(h, f.key);
}

// Counterpart for saving; the child is added if it does not exist yet, and nothing is written if
// that fails.
void WriteReportFlags(DACH_AusgType& a, TRELM_HANDLE hParent, LPCTSTR pszName)
{
  const TRELM_HANDLE h = DachFindOrAddChild(hParent, pszName);
  if (!h)
    return;
  for (const ReportFlag& f : kReportFlags)
    TRELM_SetInt(h, f.key, a.*f.field);
}
