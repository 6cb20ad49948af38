// The faults of a roof document's input as it was read: repeated single elements, missing keys
// and values that are no number, each named by its key and what it takes.
#include "DachInputFaults.h"

#include <sarnik.h>
#include <trelm.h>

#include <cmath>
#include <cstring>
#include <limits>

namespace
{
CString Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachData", pszText);
}

// what a key takes: a code of a list, or a number
enum Kind { Code, Number };

// One row of the site check. The text in expect only ends the message; DachFindInputFaults tests
// presence and number form, so a whole code outside the listed range raises no error here.
struct SiteKey
{
  LPCTSTR key;
  LPCTSTR label;
  Kind kind;
  LPCTSTR expect;   // what it takes, after "erwartet"
  double since;     // documents older than this lack the key: their converter gives it
};

// A row without an expected text gets it in DachFindInputFaults, where expectOf picks it by the
// snow zone system; another such row needs its own branch there.
const SiteKey kSiteKeys[] = {
    {"schneeZone", "Schneelastzone", Code, nullptr, 0.0},
    {"schneeGelaendeH", "Geländehöhe für Schneelast", Number, "eine Höhe in m über NN", 0.0},
    {"iWindZone", "Windzone", Code, "0 bis 3 (Zone 1, 2, 3, 4)", 0.0},
    {"windGelKat", "Geländekategorie", Code, nullptr, 0.0},
    {"windBauH", "Gebäudehöhe für Windlast", Number, "eine Höhe in m, größer als 0", 0.0},
    {"windHausL", "Gebäudelänge für Windlast", Number, "eine Länge in m, größer als 0", 0.0},
    {"NormEC", "Lastnorm", Code, "0 oder 1 (0 DIN 1055, 1 EN 1991)", 13.879},
};

struct MemberKey
{
  int art;
  LPCTSTR key;
  LPCTSTR expect;
};

// One row for each key of a member id, so "l" stands once for 1 and once for 2. A new row is
// checked without further code, but DachGeometryName shows the bare key until it has a name for
// it.
const MemberKey kMemberKeys[] = {
    {1, "l", "eine Länge in m, größer als 0"},
    {1, "alpha", "einen Winkel in Grad, zwischen 0° und 90°"},
    {2, "l", "eine Länge in m, größer als 0"},
    {2, "alpha", "einen Winkel in Grad, zwischen 0° und 90°"},
    {3, "h", "eine Länge in m, zwischen 0 m und der Firsthöhe"},
    {4, "h", "eine Länge in m, zwischen 0 m und der Firsthöhe"},
    {5, "lh", "eine Länge in m, größer als 0"},
    {5, "lwt", "eine Länge in m, größer als 0"},
    {5, "lwf", "eine Länge in m, 0 oder größer"},
    {5, "hh", "eine Höhe in m, größer als 0"},
    {6, "lh", "eine Länge in m, größer als 0"},
    {6, "ln", "eine Länge in m, größer als 0"},
    {6, "hn", "eine Höhe in m, größer als 0"},
    {6, "a", "einen Winkel in Grad, zwischen 10° und 170°"},
    {6, "dhn", "eine Höhe in m, 0 oder größer"},
};

// The value's text is a number (as the store reads numbers).
bool IsNumber(int hElement, LPCTSTR pszKey)
{
  // The lowest double is the default handed to the store: getting it back means no number was
  // read, while a default of 0 could not be told from a real 0.
  const double kNone = -std::numeric_limits<double>::max();
  return TRELM_GetDoubleWithDefault(hElement, pszKey, kNone, 1) != kNone;
}

// A code is a whole number: "2.5" is none.
bool IsWhole(int hElement, LPCTSTR pszKey)
{
  const double v = TRELM_GetDouble(hElement, pszKey);
  // Infinity equals its own floor, so isfinite has to rule it out first; 2.5 fails because its
  // floor is 2.
  return std::isfinite(v) && v == std::floor(v);
}

CString Missing(const CString& strLabel, const CString& strPath, Kind kind, const CString& strExpect)
{
  // Gives, for example, "Windzone (input/last/iWindZone) fehlt, erwartet Code 0 bis 3 (Zone 1, 2,
  // 3, 4)"; for a number the word "Code " is left out.
  return strLabel + " (" + strPath + ") " + Tr("fehlt, erwartet ") + (kind == Code ? Tr("Code ") : CString()) +
         strExpect;
}

CString NoNumber(const CString& strLabel, const CString& strText, Kind kind, const CString& strExpect)
{
  // Quotes the text as it stands in the document, as in "Windzone: '2.5' ist kein Code, erwartet 0
  // bis 3 (Zone 1, 2, 3, 4)".
  return strLabel + ": '" + strText + "' " + Tr(kind == Code ? "ist kein Code, erwartet " : "ist keine Zahl, erwartet ") +
         strExpect;
}
}  // namespace

// Callers test a member with members & (1u << art). Type 5 gives 32, so only id 5 passes; types 1
// to 4 give 30, which is ids 1 to 4. Bit 0 is set only in the default.
unsigned DachUsableMembers(int nRoofType)
{
  switch (nRoofType) {
  case 0: return 1u << 1;
  case 1:
  case 2:
  case 3:
  case 4: return (1u << 1) | (1u << 2) | (1u << 3) | (1u << 4);
  case 5: return 1u << 5;
  case 6: return 1u << 6;
  default: return ~0u;
  }
}

bool DachInputFaults::NamesMemberKey(int nArt, LPCTSTR pszKey) const
{
  // The key must be built in the same format as in DachFindInputFaults, or no entry would ever
  // match.
  CString key;
  key.Format("%d:%s", nArt, pszKey);
  for (const CString& k : memberKeys)
    if (k == key)
      return true;
  return false;
}

CString DachMemberLabel(int nArt, int nRoofType)
{
  // Ids 3 and 4 are joist floors on types 1 and 2 and collar beams on the other types.
  const bool bFloor = nRoofType == 1 || nRoofType == 2;
  switch (nArt) {
  case 1: return Tr(nRoofType == 0 ? "Sparren" : "Sparren links");
  case 2: return Tr("Sparren rechts");
  case 3: return Tr(bFloor ? "Holzbalkendecke 1" : "Kehlbalken 1");
  case 4: return Tr(bFloor ? "Holzbalkendecke 2" : "Kehlbalken 2");
  case 5: return Tr("Gratsparren");
  default: return Tr("Kehlsparren");
  }
}

CString DachGeometryName(int nArt, LPCTSTR pszKey)
{
  // The first row that fits both the id and the key wins, so a row with id 0 placed before a
  // special one for the same key would hide it. A key without a row is returned as it is.
  static const struct
  {
    int art;  // 0 for every member that has the key
    LPCTSTR key, name;
  } kNames[] = {{0, "l", "Spannweite l"},
                {0, "alpha", "Dachneigung α"},
                {0, "h", "Höhe h unter dem First"},
                {5, "lh", "Spannweite des Hauptdachs lh"},
                {5, "lwt", "Länge an der Traufe lwt"},
                {5, "lwf", "Länge am First lwf"},
                {5, "hh", "Höhe des Hauptdachs hh"},
                {6, "lh", "Spannweite des Hauptdachs lh"},
                {6, "ln", "Spannweite des Nebendachs ln"},
                {6, "hn", "Höhe des Nebendachs hn"},
                {6, "a", "Winkel zwischen den Traufen a"},
                {6, "dhn", "Höhenunterschied der Dächer dhn"},
                {0, "lkh", "Überstand lkh"}};
  for (const auto& n : kNames)
    if ((n.art == 0 || n.art == nArt) && std::strcmp(n.key, pszKey) == 0)
      return Tr(n.name);
  return pszKey;
}

namespace
{
const LPCTSTR kRootSingles[] = {"info", "input"};
const LPCTSTR kInputSingles[] = {"lastUeberlagerung", "annotations", "steu", "ausg", "syst",
                                 "last", "quer", "eipu", "Detailschnittgroessen"};

CString RepeatedText(LPCTSTR pszPath, int nCount)
{
  // The translated text serves as the format string, so each translation must keep %s before %d.
  CString text;
  text.Format(Tr("Das Element %s steht %d-mal in der Position, es darf nur einmal stehen; nicht gerechnet, nichts "
                 "geändert"),
              pszPath, nCount);
  return text;
}

// The store reads only the first copy of each single element of a position document's file, and
// counts the others (registered as the library is loaded, before a document is opened).
const bool kSinglesRegistered = [] {
  // Builds one list with a semicolon after each path: "info;input;input/lastUeberlagerung;" and so
  // on. The sections carry their parent's name, the root elements none.
  CString paths;
  for (LPCTSTR name : kRootSingles)
    paths += CString(name) + ";";
  for (LPCTSTR name : kInputSingles)
    paths += CString("input/") + name + ";";
  TRELM_SetSingleElements(paths);
  return true;
}();
}  // namespace

CString DachRepeatedElement(int hDoc)
{
  (void)kSinglesRegistered;
  int nCount = 0;
  // Further copies in a file were dropped while it was read, so the walk below would find just
  // one; only the store still knows their count.
  const CString strFile = TRELM_GetRepeatedElement(hDoc, &nCount);
  if (nCount > 1)
    return RepeatedText(strFile, nCount);
  // a document built in memory holds its copies
  const auto repeated = [](int hParent, LPCTSTR pszParent, const LPCTSTR* names, std::size_t nNames) {
    // One counter for each name, at the same index as in the names array.
    std::vector<int> counts(nNames, 0);
    // one walk over the children, however many there are
    for (int h = TRELM_GetFirstChild(hParent); h; h = TRELM_GetNextChild(h)) {
      const char* name = TRELM_GetElementName(h);
      for (std::size_t i = 0; i < nNames; ++i)
        if (std::strcmp(name, names[i]) == 0)
          ++counts[i];
    }
    // With several names repeated, the order of the array decides which one is reported, not the
    // order in the document: two "syst" and three "last" give "input/syst" with 2.
    for (std::size_t i = 0; i < nNames; ++i)
      if (counts[i] > 1)
        return RepeatedText(CString(pszParent) + names[i], counts[i]);
    return CString();
  };
  // The root level comes first because the second pass looks only into the first "input"; with two
  // of them, the sections of the other would go uncounted.
  const int root = TRELM_GetRootElement(hDoc);
  CString text = repeated(root, "", kRootSingles, std::size(kRootSingles));
  if (text.IsEmpty())
    text = repeated(TRELM_FindFirstChild(root, "input"), "input/", kInputSingles, std::size(kInputSingles));
  return text;
}

DachInputFaults DachFindInputFaults(int hDoc, int nRoofType, double dVersion, bool bGermanSnowZones)
{
  DachInputFaults faults;
  const int root = TRELM_GetRootElement(hDoc);
  const int input = TRELM_FindFirstChild(root, "input");
  if (!input)
    return faults;
  const auto expectOf = [&](const SiteKey& k) -> CString {
    if (std::strcmp(k.key, "schneeZone") == 0)
      return Tr(bGermanSnowZones ? "0 bis 4 (Zone 1, 1a, 2, 2a, 3)" : "0 bis 4 (Zone 1, 2, 3, 4, 5)");
    if (std::strcmp(k.key, "windGelKat") == 0)
      return Tr(bGermanSnowZones ? "0 bis 5 (I, Mischprofil Küste, II, Mischprofil Binnenland, III, IV)"
                                 : "0 bis 4 (0, I, II, III, IV)");
    return Tr(k.expect);
  };
  std::vector<CString> named;  // the paths named already
  const int last = TRELM_FindFirstChild(input, "last");
  // One error stands for the whole element; the loop below then stops at once instead of reporting
  // each of its keys as missing.
  if (!last)
    faults.errors.push_back(Tr("Die Position hat keine Lastangaben (input/last)"));
  for (const SiteKey& k : kSiteKeys) {
    if (!last)
      break;
    const CString path = CString("input/last/") + k.key;
    if (!TRELM_DoesAttributeExist(last, k.key)) {
      // NormEC has since 13.879: a document of version 13.5 without it gets no error, one of
      // version 14 does. The other rows have 0.0 and are required from version 0 on.
      if (dVersion >= k.since)
        faults.errors.push_back(Missing(Tr(k.label), path, k.kind, expectOf(k)));
    } else if (!IsNumber(last, k.key) || (k.kind == Code && !IsWhole(last, k.key)))
      faults.errors.push_back(NoNumber(Tr(k.label), TRELM_GetString(last, k.key), k.kind, expectOf(k)));
    // Noted whether or not an error was raised, so that the misread loop at the end does not
    // report the same key a second time.
    named.push_back(path);
  }

  const int syst = TRELM_FindFirstChild(input, "syst");
  const unsigned members = DachUsableMembers(nRoofType);
  for (int h = TRELM_FindFirstChild(syst, "bauteil"); h; h = TRELM_FindNextChild(h, "bauteil")) {
    const int art = TRELM_GetInt(h, "art");
    // The range test must stand before the shift, since art comes from the document and a negative
    // or too large shift count is undefined. Members the roof type cannot hold, or with exist 0,
    // may lack keys without an error.
    if (art < 1 || art > 6 || !(members & (1u << art)) || TRELM_GetInt(h, "exist") == 0)
      continue;
    for (const MemberKey& k : kMemberKeys) {
      if (k.art != art)
        continue;
      const CString label = DachMemberLabel(art, nRoofType) + ": " + DachGeometryName(art, k.key);
      CString key;
      key.Format("%d:%s", art, k.key);
      if (!TRELM_DoesAttributeExist(h, k.key)) {
        faults.errors.push_back(Missing(label, CString("input/syst/bauteil/") + k.key, Number, Tr(k.expect)));
        // Recorded beside the error text so that NamesMemberKey can tell a range check to pass
        // over this value.
        faults.memberKeys.push_back(key);
      } else if (!IsNumber(h, k.key)) {
        faults.errors.push_back(NoNumber(label, TRELM_GetString(h, k.key), Number, Tr(k.expect)));
        faults.memberKeys.push_back(key);
      }
    }
  }
  // These paths carry no member id, so they cover the skipped members too: a misread "l" of a
  // member with exist 0 is not reported below either.
  for (const MemberKey& k : kMemberKeys)
    named.push_back(CString("input/syst/bauteil/") + k.key);

  // every other value the model read as a number and found none in
  for (int i = 0; i < TRELM_GetMisreadCount(hDoc); ++i) {
    // named as "input/quer/lb": a backslash would part the message into levels of the list
    CString path = TRELM_GetMisreadPath(hDoc, i);
    // Must come before the comparison, as the paths in named are written with slashes.
    path.Replace("\\", "/");
    bool bNamed = false;
    for (const CString& n : named)
      bNamed = bNamed || n == path;
    if (!bNamed)
      faults.errors.push_back(NoNumber(path, TRELM_GetMisreadText(hDoc, i), Number, Tr("eine Zahl")));
  }
  return faults;
}
