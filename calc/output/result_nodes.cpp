/*
 * Builds the result nodes of a position document and completes the records of the frame model's
 * database. For the diagrams, WriteZustandsLinienNode opens a new node, pulls the lines through a
 * callback, decides which are used and hands sampled points to WriteCurveElement, which packs them
 * into bytes. NonFiniteNumberPath unpacks the same bytes to look for numbers that are not finite.
 * WriteDrovikRecords leads each load case through its action to name and codes and rebuilds its
 * record before the optional file is written. Record offsets and the curve layout are fixed by
 * hand, so writers and readers must change together.
 */
#include "result_nodes.h"

#include "dbm.h"
#include "numeric_helpers.h"
#include "rtf_helpers.h"
#include "wind_actions.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstring>

namespace
{
constexpr double kZero = 1e-4;  // lines within it carry no data

// Stores the lowest byte first whatever the byte order of the machine: 1100 (0x44C) becomes 4C 04
// 00 00. The unsigned copy keeps the shifts well defined for negative values, and -1 becomes four
// bytes FF.
void PutInt32(unsigned char* record, int offset, int value)
{
  const std::uint32_t u = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i)
    record[offset + i] = static_cast<unsigned char>(u >> (8 * i));
}

// Narrows to float before packing, so a value such as 0.1 comes back from GetFloat32 with float
// precision only. NaN and infinity pass through and can still be detected after decoding.
void PutFloat32(std::vector<unsigned char>& out, double value)
{
  const std::uint32_t u = std::bit_cast<std::uint32_t>(static_cast<float>(value));
  for (int i = 0; i < 4; ++i)
    out.push_back(static_cast<unsigned char>(u >> (8 * i)));
}

double GetFloat32(const unsigned char* p)
{
  std::uint32_t u = 0;
  for (int i = 0; i < 4; ++i)
    u |= static_cast<std::uint32_t>(p[i]) << (8 * i);
  return std::bit_cast<float>(u);
}

const char* const kWindNames[12] = {
    "Wind l, Rand,  max cp", "Wind l, Mitte, max cp", "Wind l, Rand,  min cp",
    "Wind l, Mitte, min cp", "Wind r, Rand,  max cp", "Wind r, Mitte, max cp",
    "Wind r, Rand,  min cp", "Wind r, Mitte, min cp", "Wind G, Rand,  max cp",
    "Wind G, Mitte, max cp", "Wind G, Rand,  min cp", "Wind G, Mitte, min cp",
};
// the mixed cases of the duo-pitch roof, 29 to 36 (24 characters at most)
const char* const kWindNamesIJ[8] = {
    "Wind l, Rand, max IJ min", "Wind l, Mitte,max IJ min", "Wind l, Rand, min IJ max",
    "Wind l, Mitte,min IJ max", "Wind r, Rand, max IJ min", "Wind r, Mitte,max IJ min",
    "Wind r, Rand, min IJ max", "Wind r, Mitte,min IJ max",
};
}  // namespace

// Kinds from 6 up share the element name "Bemessung_Zusatz" and differ by title alone: kind 7
// gives "Ausnutzung: Zusatzquerschnitt 2".
SResultDiagram GetResultDiagram(int kind)
{
  switch (kind) {
    case 1: return {"N", "Normalkraft Nx", "kN"};
    case 2: return {"Qz", "Querkraft Qz", "kN"};
    case 3: return {"My", "Biegemoment My", "kNm"};
    case 4: return {"wz", "Verformung wz", "mm"};
    case 5: return {"Bemessung", "Ausnutzung (Biegung incl. Knicknachweis & Schub)", "-"};
    default: break;
  }
  SResultDiagram d{"Bemessung_Zusatz", "", "-"};
  d.title.Format("Ausnutzung: Zusatzquerschnitt %d", kind - 5);
  return d;
}

CString GetCurveElementName(int component)
{
  static const char* const names[] = {"spl", "spr", "k1", "k2"};
  return component >= 1 && component <= 4 ? CString(names[component - 1]) : CString();
}

TRELM_HANDLE OpenResultNode(TRELM_HANDLE doc, const char* name, const char* title)
{
  const TRELM_HANDLE root = TRELM_GetRootElement(doc);
  if (!root)
    return 0;
  TRELM_HANDLE result = TRELM_FindFirstChild(root, "result");
  if (!result)
    result = TRELM_AddChildElement(root, "result");
  // The old node goes with everything below it, so a repeated calculation replaces its results
  // instead of adding a second node of the same name. Handles into the old subtree must not be
  // used after this call.
  const TRELM_HANDLE old = TRELM_FindFirstChild(result, name);
  if (old)
    TRELM_DeleteElement(old);
  const TRELM_HANDLE node = TRELM_AddChildElement(result, name);
  TRELM_SetString(node, "title", title);
  return node;
}

std::vector<unsigned char> EncodeCurveData(const std::vector<SCurvePoint>& points)
{
  std::vector<unsigned char> out;
  out.reserve(points.size() * 12);
  for (const SCurvePoint& p : points) {
    PutFloat32(out, p.x);
    PutFloat32(out, p.zMin);
    PutFloat32(out, p.zMax);
  }
  return out;
}

std::vector<SCurvePoint> DecodeCurveData(const unsigned char* data, int length)
{
  std::vector<SCurvePoint> points;
  // Stops when fewer than 12 bytes are left, so an incomplete last record is dropped: 30 bytes
  // give two points. A null pointer gives an empty list.
  for (int k = 0; data && k + 12 <= length; k += 12)
    points.push_back({GetFloat32(data + k), GetFloat32(data + k + 4), GetFloat32(data + k + 8)});
  return points;
}

bool CurveCarriesData(double aMax, double aMin, bool bUsed, double bMax, double bMin)
{
  // aMax needs no magnitude as long as aMin is not above it: with -2 and -5 the first test fails,
  // but the 5 of aMin counts.
  if (aMax > kZero || std::fabs(aMin) > kZero)
    return true;
  return bUsed && (std::fabs(bMax) > kZero || std::fabs(bMin) > kZero);
}

// Searches depth first, an element's own attributes before its children, and stops at the first
// hit. Each level of the recursion puts its element name in front, which builds the path from the
// inside out.
CString NonFiniteNumberPath(TRELM_HANDLE element)
{
  if (!element)
    return "";
  const CString path = TRELM_GetElementName(element);
  for (TRELM_HANDLE a = TRELM_GetFirstAttrHandle(element); a; a = TRELM_GetNextAttrHandle(a)) {
    const int type = TRELM_GetAttrTypeByHandle(a);
    bool bFinite = true;
    // Binary data is decoded only in an attribute "data" of an element with "type" 2, the mark
    // WriteCurveElement sets. Other binary attributes are passed over, since their bytes need not
    // be floats.
    if (type == TRELM_TYPE_DOUBLE) {
      bFinite = std::isfinite(TRELM_GetDoubleByHandle(a));
    } else if (type == TRELM_TYPE_BINARY && std::strcmp(TRELM_GetAttrNameByHandle(a), "data") == 0 &&
               TRELM_GetIntWithDefault(element, "type", 0, 0) == 2) {
      // A negative length is raised to 0 before the cast, which would otherwise turn it into a
      // huge size.
      std::vector<unsigned char> data(static_cast<size_t>(std::max(0, TRELM_GetBinDataLengthByHandle(a))));
      if (!data.empty())
        TRELM_GetBinDataByHandleEx(a, data.data(), static_cast<int>(data.size()));
      for (const SCurvePoint& p : DecodeCurveData(data.data(), static_cast<int>(data.size())))
        bFinite = bFinite && std::isfinite(p.x) && std::isfinite(p.zMin) && std::isfinite(p.zMax);
    }
    if (!bFinite)
      return path + "\\" + TRELM_GetAttrNameByHandle(a);
  }
  for (TRELM_HANDLE c = TRELM_GetFirstChild(element); c; c = TRELM_GetNextChild(c)) {
    const CString below = NonFiniteNumberPath(c);
    if (!below.IsEmpty())
      return path + "\\" + below;
  }
  return "";
}

TRELM_HANDLE WriteCurveElement(TRELM_HANDLE diagram, int component, const char* title,
                               const std::vector<SCurvePoint>* points, bool bDefault)
{
  const TRELM_HANDLE curve = TRELM_AddChildElement(diagram, GetCurveElementName(component));
  TRELM_SetString(curve, "title", title);
  // Without points the element still appears with its title, but has no "type" and no "data".
  if (points && !points->empty()) {
    const std::vector<unsigned char> data = EncodeCurveData(*points);
    TRELM_SetInt(curve, "type", 2);
    // Counts points, not bytes: three points give "dataLength" 3 and 36 bytes of "data".
    TRELM_SetInt(curve, "dataLength", static_cast<int>(points->size()));
    TRELM_SetBinData(curve, "data", static_cast<int>(data.size()), data.data(), 1);
    if (bDefault)
      TRELM_SetInt(curve, "default", 1);
  }
  return curve;
}

bool WriteResultLast(TRELM_HANDLE lasten, const SResultLast& last, double componentEnd)
{
  // Tested for line loads only; a point load has no length and is written even when xa equals xe.
  if (last.art == 1 && last.xa >= last.xe)
    return false;
  const double xe = std::min(last.xe, componentEnd);
  const TRELM_HANDLE e = TRELM_AddChildElement(lasten, "last");
  TRELM_SetInt(e, "einw", last.einw);
  TRELM_SetInt(e, "bauteil", last.bauteil);
  TRELM_SetInt(e, "art", last.art);
  TRELM_SetString(e, "einwDesc", last.einwDesc);
  TRELM_SetString(e, "richtg", last.richtg);
  TRELM_SetDouble(e, "xa", last.xa);
  // The document stores a length, not an end: xa 1.0 and xe 6.0 on a component that ends at 5.0
  // give xl 4.0.
  TRELM_SetDouble(e, "xl", xe - last.xa);
  TRELM_SetDouble(e, "qa", last.qa);
  TRELM_SetDouble(e, "qe", last.qe);
  TRELM_SetDouble(e, "Px", last.Px);
  TRELM_SetDouble(e, "Pz", last.Pz);
  return true;
}

TRELM_HANDLE WriteResultTirsk(TRELM_HANDLE tirsks, const char* hInput, const char* hInputLoad,
                              const char* hResult, int index)
{
  const TRELM_HANDLE e = TRELM_AddChildElement(tirsks, "tirsk");
  TRELM_SetString(e, "hInput", hInput);
  TRELM_SetString(e, "hInputLoad", hInputLoad);
  TRELM_SetString(e, "hResult", hResult);
  TRELM_SetInt(e, "Index", index);
  return e;
}

// Touches eight bytes of an existing record and leaves the rest, so the caller must pass a record
// that was read before and has at least 92 bytes.
bool SetDrovikSettingsCodes(int designCode, unsigned char* record)
{
  int at88 = 0;
  int at28 = 0;
  switch (designCode) {
    case 3: at88 = 3; at28 = 1100; break;
    case 9: at88 = 1; at28 = 200; break;
    case 23: at88 = 2; at28 = 300; break;
    default: return false;
  }
  PutInt32(record, 88, at88);
  PutInt32(record, 28, at28);
  return true;
}

void GetStlbCodes(int action, int fireAction, int& groupCode, int& classCode)
{
  groupCode = 0;
  classCode = 0;
  // Must come first: were action 21 the fire action, the ranges below would give it class 4
  // instead of 3.
  if (fireAction > 0 && action == fireAction) {
    groupCode = 6;
    classCode = 3;
    return;
  }
  // An action outside all the groups keeps the codes 0 and 0 set above; this includes action 0,
  // which stands for a load case without an action.
  if (action == 1) {
    groupCode = 1;
    classCode = 0;
  } else if (action == 2) {
    groupCode = 2;
    classCode = 1;
  } else if (action >= 3 && action <= 5) {
    groupCode = 3;
    classCode = 2;
  } else if (IsWindEinw(action)) {
    groupCode = 4;
    classCode = 2;
  } else if (action >= 18 && action <= 20) {
    groupCode = 5;
    classCode = 3;
  } else if (action >= 21 && action <= 26) {
    groupCode = 6;
    classCode = 4;
  }
}

CString GetStlbWindName(int action)
{
  // The gap from 18 to 28 holds no wind names, hence two tables: action 17 reads kWindNames[11],
  // action 31 reads kWindNamesIJ[2].
  if (action >= 6 && action <= 17)
    return CString(kWindNames[action - 6]);
  if (action >= 29 && action <= 36)
    return CString(kWindNamesIJ[action - 29]);
  return CString();
}

void BuildStlbRecord(unsigned char* record, int loadCase, const char* name, int groupCode,
                     int classCode, int art, int kled)
{
  // Clearing all 160 bytes also ends the name, because the copy below leaves out the terminating
  // zero. Whatever the caller needs from the old record must be read before this call.
  std::memset(record, 0, 160);
  PutInt32(record, 0, loadCase);
  PutInt32(record, 4, 1);
  // at most 24 characters; even in UTF-8 they end before the control values at 144
  const CString cut = Utf8Left(name, 24);
  std::memcpy(record + 8, static_cast<const char*>(cut), static_cast<size_t>(cut.GetLength()));
  PutInt32(record, 144, groupCode);
  PutInt32(record, 148, classCode);
  // Both values are stored counting from 0, so an art or kled of 0, left when no action data is
  // supplied, is stored as -1.
  PutInt32(record, 152, art - 1);
  PutInt32(record, 156, kled - 1);
}

int WriteDrovikRecords(const SDrovikFileInput& in)
{
  std::vector<unsigned char> settings(288);
  // Written back only when the record could be read and the design code is known; otherwise the
  // stored settings stay as they are.
  if (dbm_get(1, 1, settings.data()) == 1 && SetDrovikSettingsCodes(in.designCode, settings.data()))
    dbm_put(1, 1, settings.data());

  std::vector<unsigned char> material(168);
  if (dbm_get(4, 1, material.data()) == 1) {
    PutInt32(material.data(), 160, in.serviceClass);
    dbm_put(4, 1, material.data());
  }

  // every record of the chapter, also when its slots have gaps (a walk of 1 to the count alone
  // would lose the records beyond a gap)
  const int count = dbm_count(11);
  const int capacity = dbm_capacity(11);
  std::vector<std::vector<unsigned char>> records;
  // Ends as soon as count records are collected, or at the last slot. A slot counts as filled when
  // dbm_get returns its own number.
  for (int i = 1; i <= capacity && static_cast<int>(records.size()) < count; ++i) {
    std::vector<unsigned char> r(160);
    if (dbm_get(11, i, r.data()) == i)
      records.push_back(std::move(r));
  }
  // The chapter may be cleared only now that its records are held in memory; they go back under
  // their load-case number, which can differ from the slot they came from.
  dbm_clear(11);
  for (std::vector<unsigned char>& r : records) {
    std::int32_t loadCase = 0;
    // The number is the one thing kept from the old record; BuildStlbRecord zeroes the buffer and
    // fills in the rest anew.
    std::memcpy(&loadCase, r.data(), 4);
    const int a = in.actionOfLoadCase ? in.actionOfLoadCase(loadCase) : 0;
    CString name;
    int art = 0;
    int kled = 0;
    // Wind actions are asked for as well, because their art and kled come from here even though
    // the name is replaced below.
    if (in.action)
      in.action(a, name, art, kled);
    const CString wind = GetStlbWindName(a);
    if (!wind.IsEmpty())
      name = in.translate ? in.translate(wind) : wind;
    int group = 0;
    int cls = 0;
    GetStlbCodes(a, in.fireAction, group, cls);
    BuildStlbRecord(r.data(), loadCase, name, group, cls, art, kled);
    dbm_put(11, loadCase, r.data());
  }
  dbm_sort(11, "pack");

  // Without the switch the database has still been changed above; only the sorting of chapters 8
  // and 6 and the file are left out.
  if (!in.bWriteFile)
    return 0;
  dbm_sort(8, "pack");
  dbm_sort(6, "pack");
  return dbm_write(in.fileName) == 1 ? 1 : -1;
}

namespace
{
// Every point of A equals B's value at the same x within 0.1 %; an empty A counts as equal.
bool LinesEqual(const SStateLine& a, const SStateLine& b)
{
  // Looks only at the x positions of A. The curve data is sampled at the same positions, so a
  // difference between them would not show there either.
  for (int k = 0; k < a.n; ++k)
    if (!IsEqualTol(a.z(k), b.zAt(a.x(k))))
      return false;
  return true;
}
}  // namespace

TRELM_HANDLE WriteZustandsLinienNode(const SZustandsLinienInput& in)
{
  const TRELM_HANDLE node = OpenResultNode(in.doc, "ZustandsLinien", "Zustandslinien");
  if (!node)
    return 0;
  // GetCurveElementName knows four names, so further components are ignored.
  const int c = std::min(static_cast<int>(in.componentKinds.size()), 4);
  const int nActions = static_cast<int>(in.actionTitles.size());
  // Slot 0 is the envelope, slot d the action d, whose title lies at index d - 1. The same d is
  // passed to the line source.
  for (int d = 0; d <= nActions; ++d) {
    const TRELM_HANDLE slot = TRELM_AddChildElement(node, d == 0 ? "Extremals" : "Einw");
    TRELM_SetString(slot, "title",
                    d == 0 ? CString("Extremalwerte") : in.actionTitles[static_cast<size_t>(d - 1)]);
    const int kinds = d == 0 ? 5 + in.nZusatz : 4;
    for (int i = 1; i <= kinds; ++i) {
      const SResultDiagram kind = GetResultDiagram(i);
      const TRELM_HANDLE diagram = TRELM_AddChildElement(slot, kind.element);
      TRELM_SetString(diagram, "title", kind.title);
      TRELM_SetString(diagram, "unit", kind.unit);
      // j stays the component number even when one is absent: with component 1 missing, component
      // 2 is still written as "spr".
      for (int j = 1; j <= c; ++j) {
        if (in.componentKinds[static_cast<size_t>(j - 1)] == 0)
          continue;
        SStateLine a;
        SStateLine b;
        const bool hasA = in.lines && in.lines(d, i, j, false, a);
        const bool hasB = i <= 4 && in.lines && in.lines(d, i, j, true, b);
        // utilisations of additional sections count only above 0.01
        const bool useA = hasA && a.n > 0 && (i <= 5 || a.zMax > 0.01);
        // The minimum line is dropped when it matches the maximum line. An unusable maximum line
        // is compared as an empty one, which matches everything, so a minimum line never stands
        // alone.
        bool useB = hasB && b.n > 0;
        if (useB && LinesEqual(useA ? a : SStateLine(), b))
          useB = false;
        if (!useA && !useB)
          continue;
        const CString& title = j - 1 < static_cast<int>(in.componentTitles.size())
                                   ? in.componentTitles[static_cast<size_t>(j - 1)]
                                   : CString();
        // A used line within 1e-4 of zero still gets its element and title, but no data; the same
        // holds when bWriteData is off.
        const bool data = in.bWriteData &&
                          CurveCarriesData(useA ? a.zMax : 0.0, useA ? a.zMin : 0.0, useB,
                                           b.zMax, b.zMin);
        std::vector<SCurvePoint> points;
        // The points of the maximum line set the positions, and the minimum line is evaluated
        // there through zAt. With the minimum line left out, zMin is written as 0.0.
        if (data && hasA)
          for (int k = 0; k < a.n; ++k) {
            const double x = a.x(k);
            points.push_back({x, useB ? b.zAt(x) : 0.0, useA ? a.z(k) : 0.0});
          }
        WriteCurveElement(diagram, j, title, data ? &points : nullptr, i == 5);
      }
    }
  }
  return node;
}
