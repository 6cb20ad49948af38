// The roof's results reader: the "result" element that the calculation library writes (message,
// state lines, loads per action, single-point utilisations) into DACH_ResultType, with the tables
// of the results page.
#include "CDachData.h"

#include "toolbox_numeric.h"

#include <sarnik.h>

#include <algorithm>
#include <cstring>

namespace
{
using Rows = std::vector<std::vector<CString>>;
using Result = DACH_ResultType;

// Action numbers above this would make table codes run into the member bits (n · 0x100 < 0x10000);
// a document holding one is damaged, and the load is skipped.
constexpr int kMaxActionNumber = 255;

// The index ties the tables together: entry i is the bit and the element name of member i + 1,
// which MemberName(i, ...) turns into a path piece. The bits lie above the action and diagram
// fields, so they can be or-ed in. The right rafter in action 3 gets 0x2200000 | 0x300 | 0x20000 =
// 0x2220300.
const int kCurveBits[4] = {0x10000, 0x20000, 0x40000, 0x80000};
const char* const kCurveNames[4] = {"spl", "spr", "k1", "k2"};

CString Tr(LPCTSTR pszText)
{
  return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachData", pszText);
}

CString Str(int h, LPCTSTR pszName)
{
  return CString(TRELM_GetString(h, pszName));
}

CString Join(const CString& strParent, const CString& strPiece)
{
  return strParent + "\\" + strPiece;
}

// Path pieces of members 1 to 4 (index 0 to 3) for the roof type the document holds.
CString MemberName(int nMember, int nRoofType)
{
  // Roof types 5 and 6 rename the first member. Roof types 1 and 2 change the name shared by
  // members 3 and 4, which differ in their closing number.
  switch (nMember) {
  case 0: return Tr(nRoofType == 5 ? "Gratsparren" : nRoofType == 6 ? "Kehlsparren" : "Sparren links");
  case 1: return Tr("Sparren rechts");
  default:
    return Tr((nRoofType == 1 || nRoofType == 2) ? "Holzbalkendecke" : "Kehlbalken") + (nMember == 2 ? " 1" : " 2");
  }
}

int RoofTypeOf(int hElement)
{
  // The type comes from the input part of the same document, so the names fit the roof that was
  // calculated. The fallback -999999 matches no roof type and leads to "Sparren links" and
  // "Kehlbalken".
  return TRELM_GetIntByPath(TRELM_GetDocument(hElement), "input\\steu", "dachtyp", -999999);
}

// True as soon as one member's element exists, even if it holds no points. ReadResultCurve decides
// later whether the curve has data.
bool HasCurve(int h)
{
  for (const char* name : kCurveNames)
    if (TRELM_FindFirstChild(h, name))
      return true;
  return false;
}

// Walks the elements of one result tree and fills the Result it was given. Each method appends
// tables in reading order, parent before children in most cases, so the order of the calls is the
// order of the rows on the page.
class CResultReader
{
public:
  explicit CResultReader(Result& result) : r(result) {}

  void ReadStateLines(int h, int nCode, const CString& strParent);
  void ReadResultDiagrams(Result::ResultDiagramSet& set, int h, int nCode, const CString& strParent);
  void ReadResultDiagram(Result::ResultDiagram& d, int h, int nCode, const CString& strPath);
  void ReadResultCurve(Result::ResultCurve& c, int h, int nCode, const CString& strPath, const CString& strUnit);
  void ReadResultLoads(int h, int nCode, const CString& strParent);
  void ReadConnectionResults(int h, int nCode, const CString& strParent, int hDoc);

private:
  // A reference, not a copy: the reader must not outlive the result it fills.
  Result& r;
};

void CResultReader::ReadStateLines(int h, int nCode, const CString& strParent)
{
  (void)nCode;
  if (const int ext = TRELM_FindFirstChild(h, "Extremals")) {
    ReadResultDiagrams(r.extremal, ext, 0x1100000, strParent);
    // Set for the element itself, whether or not one of its diagrams holds a curve.
    r.bStateLines = true;
  }
  int e = TRELM_FindFirstChild(h, "Einw");
  if (!e)
    return;
  const CString strGroup = Join(strParent, Tr("Einwirkungen"));
  r.AddResultTable(0x1200000, strGroup, {}, 519, 0, "");
  // i counts the elements from 1, so the first action's set has code 0x1200001 and the group keeps
  // 0x1200000. The set is stored even when it is empty, which keeps actionSets[i - 1] in step with
  // the i-th element.
  for (int i = 1; e; e = TRELM_FindNextChild(e, "Einw"), ++i) {
    Result::ResultDiagramSet set;
    ReadResultDiagrams(set, e, 0x1200000 + i, strGroup);
    r.actionSets.push_back(set);
    r.bStateLines = true;
  }
}

void CResultReader::ReadResultDiagrams(Result::ResultDiagramSet& set, int h, int nCode, const CString& strParent)
{
  static const char* const kDiagrams[5] = {"N", "Qz", "My", "wz", "Bemessung"};
  static const int kBits[5] = {0x100, 0x200, 0x400, 0x800, 0x1000};
  static const char* const kPieces[5] = {"Normalkraft", "Querkraft", "Biegemoment", "Verformung", "Bemessung"};
  // Presence is settled before anything is written, because the set's own table has to stand ahead
  // of those of its diagrams. A diagram element without a member curve counts as absent.
  bool present[5];
  for (int i = 0; i < 5; ++i) {
    const int d = TRELM_FindFirstChild(h, kDiagrams[i]);
    present[i] = d && HasCurve(d);
  }
  const bool bExtra = TRELM_FindFirstChild(h, "Bemessung_Zusatz") != 0;
  set.strTitle = Str(h, "title");
  const CString strSet = Join(strParent, set.strTitle);
  // the deflection alone makes no set
  set.bPresent = present[0] || present[1] || present[2] || present[4] || bExtra;
  if (set.bPresent)
    r.AddResultTable(nCode, strSet, {{Tr("Titel"), set.strTitle}}, 519, 0, "");
  for (int i = 0; i < 5; ++i) {
    set.diagrams[i] = Result::ResultDiagram();
    if (present[i])
      ReadResultDiagram(set.diagrams[i], TRELM_FindFirstChild(h, kDiagrams[i]), nCode | kBits[i],
                        Join(strSet, Tr(kPieces[i])));
  }
  // j advances for skipped elements too, so a code names the element's place in the data: if the
  // second has no curve, the third still gets nCode | 0x2003.
  int j = 1;
  for (int z = TRELM_FindFirstChild(h, "Bemessung_Zusatz"); z; z = TRELM_FindNextChild(z, "Bemessung_Zusatz"), ++j) {
    if (!HasCurve(z))
      continue;
    Result::ResultDiagram d;
    ReadResultDiagram(d, z, nCode | (0x2000 + j), Join(strSet, Tr("Bemessung (Zusatz)")));
    set.extra.push_back(d);
  }
  // The group's table follows its diagrams and depends on the element being there, not on a curve
  // having been read. It shares its path with the diagrams above.
  if (bExtra)
    r.AddResultTable(nCode | 0x2000, Join(strSet, Tr("Bemessung (Zusatz)")), {{Tr("Titel"), set.strTitle}}, 519, 0,
                     "");
}

void CResultReader::ReadResultDiagram(Result::ResultDiagram& d, int h, int nCode, const CString& strPath)
{
  d = Result::ResultDiagram();
  if (!h)
    return;
  d.strTitle = Str(h, "title");
  d.strUnit = Str(h, "unit");
  // A dash stands for no unit. It is emptied here because the unit is appended directly to the
  // numbers in the curve's rows.
  if (d.strUnit == "-")
    d.strUnit.Empty();
  r.AddResultTable(nCode, strPath, {}, 520, 0, "");
  const int nRoofType = RoofTypeOf(h);
  // A missing member gives handle 0, which ReadResultCurve ignores, so its curve stays absent. The
  // diagram is present once one of the four has points. The extremal moment of the right rafter
  // gets the code 0x1100000 | 0x400 | 0x20000 = 0x1120400.
  for (int i = 0; i < 4; ++i) {
    ReadResultCurve(d.curves[i], TRELM_FindFirstChild(h, kCurveNames[i]), nCode | kCurveBits[i],
                    Join(strPath, MemberName(i, nRoofType)), d.strUnit);
    d.bPresent = d.bPresent || d.curves[i].bPresent;
  }
}

void CResultReader::ReadResultCurve(Result::ResultCurve& c, int h, int nCode, const CString& strPath,
                                    const CString& strUnit)
{
  if (!h)
    return;
  c.strTitle = Str(h, "title");
  c.nType = TRELM_GetInt(h, "type");
  // never more points than the data holds: a damaged length must not invent points
  const int nBytes = TRELM_GetBinDataLength(h, "data");
  // Twelve bytes make one point. A dataLength of 5 with 30 bytes gives min(5, 30 / 12) = 2 points,
  // and the 6 bytes left over are ignored. Zero or a negative length ends in the return below,
  // with title and type set but bPresent not.
  const int n = std::min(TRELM_GetInt(h, "dataLength"), nBytes / 12);
  if (n <= 0)
    return;
  std::vector<unsigned char> bytes(static_cast<size_t>(nBytes));
  TRELM_GetBinDataEx(h, "data", bytes.data(), nBytes);
  // The raw copy below needs ResultPoint to stay exactly three 4-byte floats in the order x, zmin,
  // zmax. Another field, or a change to double, would shift every value.
  c.points.assign(static_cast<size_t>(n), Result::ResultPoint{0, 0, 0});
  // records of three little-endian IEEE floats: x, zmin, zmax
  std::memcpy(c.points.data(), bytes.data(), static_cast<size_t>(n) * 12);
  c.bPresent = true;
  Rows rows;
  for (const Result::ResultPoint& p : c.points)
    rows.push_back({"(x,zmin,zmax)", "(" + FormatNumber(p.x, 2) + "m, " + FormatNumber(p.zmin, 2) + strUnit + ", " +
                                         FormatNumber(p.zmax, 2) + strUnit + ")"});
  r.AddResultTable(nCode, strPath, rows, 520, 0, "");
}

// Gives the place in the list plus one, ignoring case: "sgx" gives 2, an unknown text 0.
// kDirections in ReadResultLoads is indexed by this number and the sign change there tests for 2
// and 4, so the order must not change.
int DirectionCode(const CString& strText)
{
  static const char* const kCodes[6] = {"SGZ", "SGX", "SLZ", "FGS", "FLS", "SPZ"};
  for (int i = 0; i < 6; ++i)
    if (strText.CompareNoCase(kCodes[i]) == 0)
      return i + 1;
  return 0;
}

// Works in three steps: collect the valid loads and the highest action number, sort the loads into
// actions and members, then write the tables. The actions can be sized only once the highest
// number is known.
void CResultReader::ReadResultLoads(int h, int nCode, const CString& strParent)
{
  (void)nCode;
  r.loads.clear();
  int nMax = 0;
  for (int e = TRELM_FindFirstChild(h, "last"); e; e = TRELM_FindNextChild(e, "last")) {
    Result::ResultLoad l;
    l.einw = TRELM_GetInt(e, "einw");
    // The lower bound matters as well: number 0 would index the action list at -1 further down.
    if (l.einw < 1 || l.einw > kMaxActionNumber)
      continue;
    l.bauteil = TRELM_GetInt(e, "bauteil");
    l.art = TRELM_GetInt(e, "art");
    l.einwDesc = Str(e, "einwDesc");
    l.richtg = DirectionCode(Str(e, "richtg"));
    l.xa = TRELM_GetDouble(e, "xa");
    l.xl = TRELM_GetDouble(e, "xl");
    l.qa = TRELM_GetDouble(e, "qa");
    l.qe = TRELM_GetDouble(e, "qe");
    l.Px = TRELM_GetDouble(e, "Px");
    l.Pz = TRELM_GetDouble(e, "Pz");
    nMax = std::max(nMax, l.einw);
    r.loads.push_back(l);
  }
  // The list is indexed by action number and may have gaps. Loads of actions 1 and 4 give four
  // entries; 2 and 3 keep an empty text and no loads, so they produce no table.
  r.actions.assign(static_cast<size_t>(nMax), Result::ResultAction());
  for (const Result::ResultLoad& l : r.loads) {
    Result::ResultAction& a = r.actions[static_cast<size_t>(l.einw - 1)];
    a.nNumber = l.einw;
    // Each load of an action overwrites the text, so the last one read decides the name.
    a.strText = l.einwDesc;
    // A load on another member still names its action and stays in r.loads, but appears in no
    // member list.
    if (l.bauteil < 1 || l.bauteil > 4)
      continue;
    // The sign is changed on a copy, so r.loads keeps the values as they were read.
    Result::ResultLoad entry = l;
    // horizontal loads of the right rafter point the other way in its own axes
    if (l.bauteil == 2 && (l.richtg == 2 || l.richtg == 4))
      entry.qa = -entry.qa, entry.qe = -entry.qe;
    a.loads[l.bauteil - 1].push_back(entry);
  }

  static const char* const kDirections[7] = {"",
                                             "vertikal (SGZ)",
                                             "horizontal (SGX)",
                                             "senkr. auf Dachfläche (SLZ)",
                                             "globale Einzellast (FGS)",
                                             "Einzellast senkr. auf Dachfläche (FLS)",
                                             "Projektion (SPZ)"};
  const int nRoofType = RoofTypeOf(h);
  for (size_t i = 0; i < r.actions.size(); ++i) {
    const Result::ResultAction& a = r.actions[i];
    const int n = static_cast<int>(i) + 1;
    const int nActionCode = 0x2200000 | (n * 0x100);
    const CString strAction = Join(strParent, a.strText);
    const CString strNumber = IntToString(n, 10);
    // An action without a text gets no table of its own, though tables for its members still
    // follow if they hold loads.
    if (!a.strText.IsEmpty())
      r.AddResultTable(nActionCode, strAction, {{Tr("Einwirkungsnummer"), strNumber}}, 519, 0, "");
    for (int m = 0; m < 4; ++m) {
      if (a.loads[m].empty())
        continue;
      const int nMemberCode = nActionCode | kCurveBits[m];
      const CString strMember = Join(strAction, MemberName(m, nRoofType));
      r.AddResultTable(nMemberCode, strMember, {{Tr("Einwirkungsnummer"), strNumber}}, 520, 0, "");
      int k = 1;
      for (const Result::ResultLoad& l : a.loads[m]) {
        const CString strKind = l.art == 1 ? Tr("Linienlast") : l.art == 2 ? Tr("Einzellast") : CString();
        const Rows rows = {{Tr("Art"), strKind},
                           {Tr("Richtung"), l.richtg >= 1 && l.richtg <= 6 ? Tr(kDirections[l.richtg]) : CString()},
                           {"xa", FormatNumber(l.xa, 2) + " m"},
                           {"xl", FormatNumber(l.xl, 2) + " m"},
                           {"qa", FormatNumber(l.qa, 2) + " kN/m"},
                           {"qe", FormatNumber(l.qe, 2) + " kN/m"},
                           {"px", FormatNumber(l.Px, 2) + " kN/m"},
                           {"pz", FormatNumber(l.Pz, 2) + " kN/m"}};
        // The load's number goes into the low byte, counted from 1 because 0 is the member's own
        // table. The second load of the right rafter in action 3 has code 0x2220302.
        r.AddResultTable(nMemberCode + k, Join(strMember, Tr("Last") + " " + IntToString(k, 10)), rows, 520, 0, "");
        ++k;
      }
    }
  }
}

void CResultReader::ReadConnectionResults(int h, int nCode, const CString& strParent, int hDoc)
{
  (void)nCode;
  r.connections.clear();
  int j = 1;
  for (int e = TRELM_FindFirstChild(h, "tirsk"); e; e = TRELM_FindNextChild(e, "tirsk"), ++j) {
    Result::ConnectionResult c;
    c.hInput = Str(e, "hInput");
    c.hInputLoad = Str(e, "hInputLoad");
    c.hResult = Str(e, "hResult");
    c.nIndex = TRELM_GetInt(e, "Index");
    // The utilisations are not in the "tirsk" element itself: hResult is a path to another place
    // in the document, and the largest "Value" found there is kept.
    const int hRes = TRELM_GetHandleByPath(hDoc, c.hResult);
    for (int v = TRELM_FindFirstChild(hRes, "result"); v; v = TRELM_FindNextChild(v, "result"))
      c.dMaxUtilisation = std::max(c.dMaxUtilisation, TRELM_GetDouble(v, "Value"));
    r.connections.push_back(c);
    CString strName;
    // If the input path leads nowhere, the entry is named by its place in the list, such as
    // "Einzelpunkt 2".
    if (TRELM_GetHandleByPath(hDoc, c.hInput))
      strName = TRELM_GetStringByPath(hDoc, c.hInput, "extName", "");
    else
      strName.Format("Einzelpunkt %d", j);
    r.AddResultTable(0x3000000 + j, Join(strParent, strName),
                     {{Tr("max. Aussnutzung"), FormatNumber(c.dMaxUtilisation, 2)}}, 519, 0, "");
  }
}
}  // namespace

void DACH_ResultType::AddResultTable(int nCode, LPCTSTR pszPath, const std::vector<std::vector<CString>>& rows,
                                     int nIcon, int nFlag, LPCTSTR pszContext)
{
  ResultTable t;
  t.nCode = nCode;
  t.strPath = pszPath;
  t.strContext = pszContext ? pszContext : "";
  // An empty context is taken over from the table before, so a context given once carries on until
  // another is passed. Tables therefore can't be reordered or inserted without regard to their
  // neighbours.
  if (t.strContext.IsEmpty() && !tables.empty())
    t.strContext = tables.back().strContext;
  t.nIcon = nIcon;
  t.nFlag = static_cast<unsigned char>(nFlag);
  t.rows = rows;
  tables.push_back(t);
}

void CDachData::ReadResults(int hDoc)
{
  // The base class reads its share first; the roof's part follows from the root element of the
  // same document.
  CBaseData::ReadResults(hDoc);
  ReadRoofResults(TRELM_GetRootElement(hDoc), hDoc);
}

void CDachData::ReadRoofResults(int hRoot, int hDoc)
{
  // Without a root the earlier results stay as they are, whereas a root without a "result" element
  // leaves them cleared.
  if (!hRoot)
    return;
  // The reader appends tables and action sets, so a second read without this step would add to the
  // first.
  m_Result.Clear();
  const int result = TRELM_FindFirstChild(hRoot, "result");
  if (!result)
    return;
  m_Result.strMessage = Str(result, "message");
  CResultReader reader(m_Result);
  if (const int h = TRELM_FindFirstChild(result, "ZustandsLinien")) {
    const CString strPath = Tr("Zustandslinien");
    // The section's heading table must be added before the reader appends the entries below it.
    // The same holds for the two sections that follow, each of which may be missing.
    m_Result.AddResultTable(0x1000000, strPath, {}, 519, 0, "");
    reader.ReadStateLines(h, 0x1000000, strPath);
  }
  if (const int h = TRELM_FindFirstChild(result, "lasten")) {
    const CString strPath = Tr("Lasten");
    m_Result.AddResultTable(0x2000000, strPath, {}, 519, 0, "");
    reader.ReadResultLoads(h, 0x2000000, strPath);
  }
  if (const int h = TRELM_FindFirstChild(result, "tirsks")) {
    const CString strPath = Tr("Einzelpunkte");
    m_Result.AddResultTable(0x3000000, strPath, {}, 519, 0, "");
    reader.ReadConnectionResults(h, 0x3000000, strPath, hDoc);
  }
}
