// The roof document's cross-section section "quer": rafter, overhang and collar-beam sections,
// spacing, notch depth, minimum depths, the timber material and the reinforcements "querZus"
// with their material or steel profile and their fasteners "verbMittel".
#include "DachDocumentSections.h"

#include "CDachData.h"
#include "toolbox_selection.h"

#include <algorithm>

namespace
{
// The order matters: WriteCrossSectionSection writes the first 12 rows by index and then "t" and
// "e" by name, while the reader walks all 14. A row inserted before "t" needs the writer's bound
// raised as well.
const std::pair<LPCTSTR, CDouble DACH_QuerType::*> kSections[] = {
    {"lb", &DACH_QuerType::lb},   {"ld", &DACH_QuerType::ld},   {"rb", &DACH_QuerType::rb},
    {"rd", &DACH_QuerType::rd},   {"lbK", &DACH_QuerType::lbK}, {"ldK", &DACH_QuerType::ldK},
    {"rbK", &DACH_QuerType::rbK}, {"rdK", &DACH_QuerType::rdK}, {"k1b", &DACH_QuerType::k1b},
    {"k1d", &DACH_QuerType::k1d}, {"k2b", &DACH_QuerType::k2b}, {"k2d", &DACH_QuerType::k2d},
    {"t", &DACH_QuerType::t},     {"e", &DACH_QuerType::e}};

// These are plain doubles and not CDouble fields, so they need a table of their own and go through
// the store's double functions.
const std::pair<LPCTSTR, double DACH_QuerType::*> kMinimumDepths[] = {{"min_ld", &DACH_QuerType::min_ld},
                                                                     {"min_rd", &DACH_QuerType::min_rd},
                                                                     {"min_k1d", &DACH_QuerType::min_k1d},
                                                                     {"min_k2d", &DACH_QuerType::min_k2d}};

// Category and group passed to WriteMaterialSelection for timber, shared by the roof's own
// material and by timber reinforcements.
LPCTSTR const kTimberCategory = "Holz";
LPCTSTR const kTimberGroup = "Natur- u. Brettschichtholz";

// The entry of a list, or a blank where the list has none: a stale index must not stop a save.
CString EntryOrBlank(const CStringArray& arr, int nIndex)
{
  // The blank is a single space and not an empty text. The size is cast to int so that a negative
  // index is compared as a signed number.
  if (nIndex < 0 || nIndex >= static_cast<int>(arr.GetSize()))
    return " ";
  return arr[nIndex];
}

// Brings an index into the list's range: with five entries, 7 becomes 4 and -1 becomes 0. An empty
// list is handled apart, because std::clamp with an upper bound of -1 below its lower bound of 0
// is undefined.
int Clamp(int nIndex, const CStringArray& arr)
{
  const int n = static_cast<int>(arr.GetSize());
  return n == 0 ? 0 : std::clamp(nIndex, 0, n - 1);
}

// An empty text counts as missing, so the default also replaces a key that was stored empty.
CString TextOr(const CString& str, LPCTSTR pszDefault)
{
  return str.IsEmpty() ? CString(pszDefault) : str;
}

// Material standard of a steel reinforcement for the roof's design code.
int SteelStandard(int nDesignCode)
{
  // The roof's design code and the steel standard are numbered differently, hence the translation.
  // Codes without a case of their own, 32 among them, give 31.
  switch (nDesignCode) {
  case 3: return 8;
  case 4: return 7;
  case 14: return 13;
  default: return 31;
  }
}
}  // namespace

// Pulls the three fastener indices back into the lists that v holds at the moment, so it has to
// run after those lists were filled or changed. For an empty list the index becomes 0, which still
// names no entry; EntryOrBlank covers that on saving.
void ClampFastenerSelection(CVerbind& v)
{
  v.Typ = Clamp(v.Typ, v.m_arrKinds);
  v.Art = Clamp(v.Art, v.m_arrTypes);
  v.Durchm = Clamp(v.Durchm, v.m_arrSizes);
}

// Fills q from the child "quer", again with the defaults set first so that a missing section
// leaves a usable state. The design code and the country are not used here themselves; they are
// passed on to ReadReinforcement for the fastener selection.
void ReadCrossSectionSection(DACH_QuerType& q, TRELM_HANDLE hInput, int nDesignCode, int nCountry)
{
  q.SetDefaults();
  const TRELM_HANDLE quer = TRELM_FindFirstChild(hInput, "quer");
  if (!quer)
    return;
  for (const auto& [key, field] : kSections)
    (q.*field).ReadFromStore(quer, key);
  q.k1nt = TRELM_GetInt(quer, "k1nt");
  q.k2nt = TRELM_GetInt(quer, "k2nt");
  q.k1skz.ReadFromStore(quer, "k1skz");
  q.k2skz.ReadFromStore(quer, "k2skz");
  // A minimum depth missing from the document reads as 8.0.
  for (const auto& [key, field] : kMinimumDepths)
    q.*field = TRELM_GetDoubleWithDefault(quer, key, 8.0, 1);
  // Of the material only the entry "spez" is taken. On saving, WriteMaterialSelection is given
  // this text together with the timber category and group.
  q.material = DachGetString(TRELM_FindFirstChild(quer, "material"), "spez");
  for (TRELM_HANDLE h = TRELM_FindFirstChild(quer, "querZus"); h; h = TRELM_FindNextChild(h, "querZus")) {
    DACH_SubZusatzQuerType z;
    z.R = 0.0;
    z.gamma_m = 1.1;
    // The selection is reset before each child is read, since ReadReinforcement sets only part of
    // it when the document has no fastener child or an older one.
    z.verbMittel.Reset();
    ReadReinforcement(z, h, nDesignCode, nCountry);
    q.zusatz.push_back(z);
  }
}

// Fills one reinforcement from its child h. The kind z.art has to be read ahead of the fasteners,
// because it decides which connection system and which group they are looked up in. The design
// code selects the fastener standard.
void ReadReinforcement(DACH_SubZusatzQuerType& z, TRELM_HANDLE h, int nDesignCode, int nCountry)
{
  z.bauteil = TRELM_GetInt(h, "bauteil");
  z.art = TRELM_GetInt(h, "art");
  z.fazit = DachGetString(h, "fazit");
  z.xa.ReadFromStore(h, "xa");
  z.xl.ReadFromStore(h, "xl");
  z.z.ReadFromStore(h, "z");
  z.b.ReadFromStore(h, "b");
  z.d.ReadFromStore(h, "d");
  // The material and profile texts get their defaults whatever the kind is, so a reinforcement
  // later switched to steel or timber already has a valid-looking choice, such as "U 100" in
  // "S235".
  z.holz = TextOr(DachGetString(h, "holz"), "NH C 24");
  z.profilSerie = TextOr(DachGetString(h, "profilSerie"), "U");
  z.profilName = TextOr(DachGetString(h, "profilName"), "U 100");
  z.stahlguete = TextOr(DachGetString(h, "stahlguete"), "S235");

  CVerbind& v = z.verbMittel;
  // Without a fastener child the three indices, the resistance R and gamma_m are all set to 0, and
  // the function ends before any connection system is chosen.
  const TRELM_HANDLE vm = TRELM_FindFirstChild(h, "verbMittel");
  if (!vm) {
    v.Typ = v.Art = v.Durchm = 0;
    z.R = 0.0;
    z.gamma_m = 0.0;
    return;
  }
  // The selection is set up first, with system, standard and group, and only then read from the
  // document. System 10 with group 123 is the general case; steel plates with art 1 replace both
  // below.
  v.SetConnectionSystem(10);
  int nCode = 0;
  // Maps the roof's design code to the selection's own numbering: 3 and 32 give 2, 14 gives 3, 4
  // gives 1, and other codes stay at 0.
  switch (nDesignCode) {
  case 3:
  case 32: nCode = 2; break;
  case 14: nCode = 3; break;
  case 4: nCode = 1; break;
  default: break;
  }
  // the annex of the position's country (the one PrepareReinforcements gives the group as well)
  v.SetDesignCode(nCode, nDesignCode == 32 ? DachAnnexOfCountry(nCountry) : 0);
  // The group number must be the one WriteReinforcement stores under: 123 in general and 124 for
  // art 1.
  int nGroup = 123;
  if (z.art == 1) {
    v.SetConnectionSystem(11);
    nGroup = 124;
  }
  if (!v.ReadFromDocument(vm, nGroup, true, true)) {
    // older documents: the kind and size index only
    v.Typ = TRELM_GetInt(vm, "indexTyp");
    // The key "indexName" holds the size index. This fits the writer, which stores the size text
    // under "name".
    v.Durchm = TRELM_GetInt(vm, "indexName");
  }
  // R and gamma_m lie directly on the fastener child, so they are read whether or not the
  // selection itself could be read in the newer form.
  z.R = TRELM_GetDouble(vm, "R");
  z.gamma_m = TRELM_GetDouble(vm, "gamma_m");
}

// Stores q in the child "quer", reusing an existing one. The reinforcements are written last, each
// into a new child.
void WriteCrossSectionSection(DACH_QuerType& q, TRELM_HANDLE hInput, int nDesignCode)
{
  const TRELM_HANDLE quer = DachFindOrAddChild(hInput, "quer");
  if (!quer)
    return;
  // Twelve rows only; "t" and "e", the last two of kSections, follow by name right after.
  for (int i = 0; i < 12; ++i)
    (q.*kSections[i].second).WriteToStore(quer, kSections[i].first);
  q.t.WriteToStore(quer, "t");
  q.e.WriteToStore(quer, "e");
  TRELM_SetInt(quer, "k1nt", q.k1nt);
  TRELM_SetInt(quer, "k2nt", q.k2nt);
  q.k1skz.WriteToStore(quer, "k1skz");
  q.k2skz.WriteToStore(quer, "k2skz");
  for (const auto& [key, field] : kMinimumDepths)
    TRELM_SetDouble(quer, key, q.*field);
  WriteMaterialSelection(quer, "material", kTimberCategory, kTimberGroup, q.material, nDesignCode, "");
  // The old reinforcements are dropped before the list is written, otherwise every save would
  // double them. It also means that a reinforcement changed from steel to timber leaves no steel
  // profile behind.
  TRELM_DeleteAllElements(quer, "querZus");
  for (DACH_SubZusatzQuerType& z : q.zusatz)
    if (const TRELM_HANDLE h = DachAddChild(quer, "querZus"))
      WriteReinforcement(z, h, nDesignCode);
}

// Writes one reinforcement into h, which the caller has just added. The kind z.art decides about
// the material children: 1 writes steel and a profile, 2 writes timber, and other values write
// neither.
void WriteReinforcement(DACH_SubZusatzQuerType& z, TRELM_HANDLE h, int nDesignCode)
{
  if (z.art == 1) {
    // Steel goes through SteelStandard to get its own standard number, whereas timber below takes
    // the roof's design code unchanged.
    WriteMaterialSelection(h, "material", "Stahl", "Baustahl", z.stahlguete, SteelStandard(nDesignCode), "");
    WriteSectionProfileSelection(h, "profil", z.profilSerie, z.profilName);
  } else if (z.art == 2) {
    WriteMaterialSelection(h, "material", kTimberCategory, kTimberGroup, z.holz, nDesignCode, "");
  }
  // The plain fields are written for every kind, including the timber and steel texts that the
  // current kind does not use. ReadReinforcement reads them back, so switching the kind later does
  // not lose an earlier choice.
  TRELM_SetInt(h, "bauteil", z.bauteil);
  TRELM_SetInt(h, "art", z.art);
  TRELM_SetString(h, "fazit", z.fazit);
  z.xa.WriteToStore(h, "xa");
  z.xl.WriteToStore(h, "xl");
  z.z.WriteToStore(h, "z");
  z.b.WriteToStore(h, "b");
  z.d.WriteToStore(h, "d");
  TRELM_SetString(h, "holz", z.holz);
  TRELM_SetString(h, "profilSerie", z.profilSerie);
  TRELM_SetString(h, "profilName", z.profilName);
  TRELM_SetString(h, "stahlguete", z.stahlguete);

  // fastener texts from the group's lists; an index outside a list gives a blank, never a
  // failure half way through the save
  CVerbind& v = z.verbMittel;
  // The indices are looked up without being changed, so a stale one is stored as a blank text
  // while v keeps its value.
  const CString strKind = EntryOrBlank(v.m_arrKinds, v.Typ);
  const CString strType = EntryOrBlank(v.m_arrTypes, v.Art);
  // A special dowel is named by kind and type together, separated by a space; other fasteners go
  // by the type alone.
  CString strTyp;
  if (v.IsSpecialDowel())
    strTyp.Format("%s %s", (LPCTSTR)strKind, (LPCTSTR)strType);
  else
    strTyp.Format("%s", (LPCTSTR)strType);
  // A new child is added without a search, because h itself is new and holds no fasteners yet.
  const TRELM_HANDLE vm = DachAddChild(h, "verbMittel");
  TRELM_SetString(vm, "typ", strTyp);
  TRELM_SetString(vm, "name", EntryOrBlank(v.m_arrSizes, v.Durchm));
  TRELM_SetDouble(vm, "R", z.R);
  TRELM_SetDouble(vm, "gamma_m", z.gamma_m);
  // Gives 124 for art 1 and 123 otherwise, the same groups ReadReinforcement looks under.
  v.WriteToDocument(vm, 123 + (z.art == 1 ? 1 : 0));

  // Indexed by art. A value outside 0 to 2 leaves artDesc as it was, and that text is then stored.
  static const char* const kKinds[] = {"keine Verstärkung", "Stahlverstärkung", "Holzverstärkung"};
  if (z.art >= 0 && z.art <= 2)
    z.artDesc = kKinds[z.art];
  TRELM_SetString(h, "artDesc", z.artDesc);
}
