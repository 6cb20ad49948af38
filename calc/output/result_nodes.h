// result_nodes: the pieces of the roof's result nodes and record file that stand apart from the
// roof model: the "result" children of the position document, the state-line diagrams and their
// 12-byte curve records, the load entries, and the rebuild of the frame model's load-case records.
#pragma once

#include <afx.h>
#include <trelm.h>

#include <functional>
#include <vector>

// One diagram of the node "ZustandsLinien": kind 1 N, 2 Qz, 3 My, 4 wz, 5 utilisation, 5 + z the
// utilisation of additional cross-section z.
struct SResultDiagram
{
  CString element;
  CString title;
  CString unit;
};
SResultDiagram GetResultDiagram(int kind);
// "spl", "spr", "k1", "k2" for the components 1 to 4; empty otherwise.
CString GetCurveElementName(int component);

// Opens one node of "result": finds the root's "result" or adds it, deletes its child of that
// name with its subtree, adds a new one and gives it its "title". 0 without a document.
TRELM_HANDLE OpenResultNode(TRELM_HANDLE doc, const char* name, const char* title);

// One point of a curve: x, the minimum line's value at x and the maximum line's value.
struct SCurvePoint
{
  double x = 0.0;
  double zMin = 0.0;
  double zMax = 0.0;
};
// n records of three float32 little-endian values (x, minimum, maximum).
std::vector<unsigned char> EncodeCurveData(const std::vector<SCurvePoint>& points);
std::vector<SCurvePoint> DecodeCurveData(const unsigned char* data, int length);
// Whether a curve carries data: the maximum line's largest value or the magnitude of one of the
// other extremes (its smallest, the minimum line's largest or smallest when it is used) exceeds
// 1e-4.
bool CurveCarriesData(double aMax, double aMin, bool bUsed, double bMax, double bMin);
// Adds the curve element of a component under a diagram with its title and, when points are
// given, "type" 2, "dataLength", "data" and (utilisation) "default" 1.
TRELM_HANDLE WriteCurveElement(TRELM_HANDLE diagram, int component, const char* title,
                               const std::vector<SCurvePoint>* points, bool bDefault);

// The path of the first number in the element's subtree that is no finite number, a double
// attribute or a value of a curve's "data" ("result\ZustandsLinien\My\spl\data"); empty when
// every number is finite. The path starts with the element's own name.
CString NonFiniteNumberPath(TRELM_HANDLE element);

// One load of the roof model in document coordinates (xa, xe: positions along the component as
// the document counts them, m).
struct SResultLast
{
  int einw = 0;
  int bauteil = 0;
  int art = 0;  // 1 line load, 2 point load
  CString einwDesc;
  CString richtg;  // load code
  double xa = 0.0;
  double xe = 0.0;
  double qa = 0.0;
  double qe = 0.0;
  double Px = 0.0;
  double Pz = 0.0;
};
// Adds the "last" child of one load; a line load whose end does not lie beyond its start is left
// out (false). The end is cut at the component's end (l + lko).
bool WriteResultLast(TRELM_HANDLE lasten, const SResultLast& last, double componentEnd);
// Adds the "tirsk" child of one connection detail.
TRELM_HANDLE WriteResultTirsk(TRELM_HANDLE tirsks, const char* hInput, const char* hInputLoad,
                              const char* hResult, int index);

// Record file of the frame model.
// The two int32 of the settings record at bytes 88 and 28 for a design code (3: 3 and 1100,
// 9: 1 and 200, 23: 2 and 300); false, record unchanged, for the other codes.
bool SetDrovikSettingsCodes(int designCode, unsigned char* record);
// Group and class codes of a load-case record for its action; the fire action (0: none) is 6/3
// whatever its group.
void GetStlbCodes(int action, int fireAction, int& groupCode, int& classCode);
// The fixed (untranslated) name of the wind actions 6 to 17 and 29 to 36; empty for the others.
CString GetStlbWindName(int action);
// A load-case record (160 bytes, zero but for the fields): number, 1, the name cut to 24
// characters, the two codes, kind - 1 and load-duration class - 1.
void BuildStlbRecord(unsigned char* record, int loadCase, const char* name, int groupCode,
                     int classCode, int art, int kled);

// What the record-file step needs of the roof model, its input and its combinations.
struct SDrovikFileInput
{
  int designCode = 0;
  int serviceClass = 1;  // 1-based
  bool bWriteFile = false;  // the input switch "drovik"
  CString fileName;         // "<File/dpf>.drovik.dvk"
  int fireAction = 0;
  std::function<int(int loadCase)> actionOfLoadCase;
  // description, kind Art and load-duration class KLED of an action
  std::function<void(int action, CString& desc, int& art, int& kled)> action;
  std::function<CString(const char* text)> translate;  // output translation of the wind names
};
// Completes the settings, material and load-case records of the frame model's database and, with
// the switch, writes the record file. The result of the file write: 1 written, 0 not asked for,
// -1 not written.
int WriteDrovikRecords(const SDrovikFileInput& in);

// One state line as the node writer reads it: its points (x along the component in m, value Z),
// its extremes and its value at any x.
struct SStateLine
{
  int n = 0;  // point count; 0 for an empty line
  std::function<double(int k)> x;
  std::function<double(int k)> z;
  double zMax = 0.0;
  double zMin = 0.0;
  std::function<double(double x)> zAt;
};
// The line of a slot (0 the envelope, d an action), a diagram kind (1 to 5 + m), a component
// (1 to 4) and, for the kinds 1 to 4, its maximum (false) or minimum (true) line; false when
// there is none.
using StateLineSource =
    std::function<bool(int slot, int kind, int component, bool bMinimum, SStateLine& line)>;

struct SZustandsLinienInput
{
  TRELM_HANDLE doc = 0;
  bool bWriteData = false;              // a document whose result switch is on
  std::vector<int> componentKinds;      // "art" of the components 1 to c (0: absent)
  std::vector<CString> componentTitles; // their descriptions
  std::vector<CString> actionTitles;    // descriptions of the actions 1 to n
  int nZusatz = 0;                      // additional cross-sections m
  StateLineSource lines;
};
// Writes "result"/"ZustandsLinien": "Extremals" with 5 + m diagrams, one "Einw" with 4 diagrams
// per action, a curve element per component whose lines are used.
TRELM_HANDLE WriteZustandsLinienNode(const SZustandsLinienInput& in);
