/*
 * Holds the behaviour of a single load on a member: storing it in a document element, finding
 * where it acts, cutting it to a stretch, and naming and ordering loads. Reading, writing and
 * attaching the formula parser all run over the same ten number fields, reached by index through
 * one helper that is paired with a table of attribute names. The load kind steers the geometry: it
 * decides how the end is computed and whether a load can be split. Splitting asks for the extent
 * of the uncut load first, because the new end values are interpolated between its ends.
 */
#include "CLoad.h"

#include "COstrelParser.h"

#include <sarnik.h>
#include <trelm.h>
#include <windows.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <vector>

namespace {

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "zaduro_v_ovovuv", "Load", pszText); }

// Indexed by ltype, so the order is fixed by the kinds in stored documents. The German text is
// also what is handed to the translation.
const char* const kTypeNames[14] = {"Gleichlast",       "Trapezlast",           "Dreieckslast", "Trapezlast 2",
                                    "Temperatur",       "Zwangsverformung",     "Linienmoment", "Linienmoment(Trapez)",
                                    "Einzellast",       "Einzelmoment",         "Einzellast/Moment",
                                    "Eigengewicht",     "Flächenlast",          "Linienlast/Moment"};
const char* const kDirectionNames[3] = {"X-Richtung", "Y-Richtung", "Z-Richtung"};

// Entry i names the field that Numbers returns for i, so both lists must change together. The
// order here is also the order of writing, and a renamed entry would no longer find values already
// stored.
const char* const kNumberNames[10] = {"offset", "length", "ey", "ez", "val0", "val1", "val2", "val3", "val4", "val5"};

// There is no range check; i must be 0 to 9. The pointer leads into the load itself and is valid
// only as long as that load.
CDouble* Numbers(CLoad& l, int i)
{
  CDouble* numbers[10] = {&l.offset, &l.length, &l.ey, &l.ez, &l.val0, &l.val1, &l.val2, &l.val3, &l.val4, &l.val5};
  return numbers[i];
}

}  // namespace

// ---- NamedIntList

NamedIntList& NamedIntList::operator=(const NamedIntList& other)
{
  // Without this check, RemoveAll would empty the source too when a list is assigned to itself.
  if (this != &other) {
    m_strText = other.m_strText;
    m_arrValues.RemoveAll();
    for (int i = 0; i < other.m_arrValues.GetSize(); ++i)
      m_arrValues.Add(other.m_arrValues[i]);
  }
  return *this;
}

NamedIntList::~NamedIntList() = default;

// An empty part counts as 0, but a comma at the end adds nothing: "3, 7," gives 3 and 7, while
// ",5" gives 0 and 5. The text itself stays as it was, blanks included.
void NamedIntList::Parse()
{
  m_arrValues.RemoveAll();
  CString rest = m_strText;
  while (!rest.IsEmpty()) {
    const int comma = rest.Find(',');
    if (comma < 0) {
      m_arrValues.Add(TextToInt(rest));
      break;
    }
    m_arrValues.Add(TextToInt(rest.Left(comma)));
    rest = rest.Mid(comma + 1);
    rest.Trim(' ');
  }
}

void NamedIntList::Format()
{
  m_strText.Empty();
  for (int i = 0; i < m_arrValues.GetSize(); ++i)
    m_strText.AppendFormat(i == 0 ? "%ld" : ",%ld", static_cast<long>(m_arrValues[i]));
}

int TextToInt(LPCTSTR pszText)
{
  // Where long has 64 bits, strtol can return more than an int holds: "3000000000" becomes INT_MAX
  // through the checks below. Where long has 32 bits, strtol has already clamped it.
  const long v = std::strtol(pszText, nullptr, 10);
  if (v > INT_MAX)
    return INT_MAX;
  if (v < INT_MIN)
    return INT_MIN;
  return static_cast<int>(v);
}

// ---- CLoad

CLoad::~CLoad() = default;

void CLoad::Read(int hElement)
{
  lc = TRELM_GetInt(hElement, "lc");
  LCGen.m_strText = TRELM_GetString(hElement, "LCGen");
  LCGen.Parse();
  desc = TRELM_GetString(hElement, "desc");
  ltype = TRELM_GetInt(hElement, "ltype");
  node = TRELM_GetInt(hElement, "node");
  direction = TRELM_GetInt(hElement, "direction");
  bHasDirection = TRELM_GetInt(hElement, "bHasDirection");
  for (int i = 0; i < 10; ++i)
    Numbers(*this, i)->ReadFromStore(hElement, kNumberNames[i]);
}

void CLoad::Write(int hElement)
{
  TRELM_SetInt(hElement, "lc", lc);
  // The text is stored, not the list, so after a change to m_arrValues Format must run first or
  // the change is lost.
  TRELM_SetString(hElement, "LCGen", LCGen.m_strText);
  TRELM_SetString(hElement, "desc", desc);
  TRELM_SetInt(hElement, "ltype", ltype);
  TRELM_SetInt(hElement, "node", node);
  TRELM_SetInt(hElement, "direction", direction);
  TRELM_SetInt(hElement, "bHasDirection", bHasDirection);
  for (int i = 0; i < 10; ++i)
    Numbers(*this, i)->WriteToStore(hElement, kNumberNames[i]);
}

bool CLoad::GetExtent(const CArray<double, double>& nodeCoords, double& start, double& end) const
{
  if (ltype < 0 || ltype > 13)
    return false;
  // These two kinds have no place along the member. They report 0 to 0 before the node is checked,
  // so an invalid node does not make them fail.
  if (ltype == 11 || ltype == 12) {
    start = end = 0.0;
    return true;
  }
  if (node < 0 || node >= nodeCoords.GetSize())
    return false;
  start = offset.GetValue() + nodeCoords[node];
  switch (ltype) {
  case 0:
  case 1:
  case 4:
  case 6:
  case 7: end = start + length.GetValue(); break;
  // Here val0 counts as a further length. With the node at 2.0, offset 0.5, length 1.0 and val0
  // 0.5 the load runs from 2.5 to 4.0.
  case 2: end = start + length.GetValue() + val0.GetValue(); break;
  case 3: end = start + length.GetValue() + val0.GetValue() + val1.GetValue(); break;
  default: end = start; break;  // acts at its start point
  }
  return true;
}

CLoad CLoad::Split(const CArray<double, double>& nodeCoords, double a, double b) const
{
  CLoad part(*this);
  const bool bUniform = ltype == 0 || ltype == 4 || ltype == 6;
  const bool bLinear = ltype == 1 || ltype == 2 || ltype == 3 || ltype == 7;
  if (bUniform || bLinear) {
    // The part is placed anew from node 0, whatever node the load used before, with a as its
    // offset.
    part.node = 0;
    part.offset.SetValue(a);
    part.length.SetValue(b - a);
    double s = 0.0, t = 0.0;
    // An extent of zero length would divide by zero below. In that case, or when the node is
    // invalid, the part keeps the end values of the whole load.
    if (bLinear && GetExtent(nodeCoords, s, t) && s != t) {
      // linear interpolation of the end values, from the values before the split
      const double v0 = val0.GetValue(), v1 = val1.GetValue();
      // A load from 1 to 5 rising from 2 to 10, cut to 2 to 3, gets 2 + 8 * 1 / 4 = 4 and 2 + 8 *
      // 2 / 4 = 6. Nothing limits a and b to the load, so a stretch beyond its ends is
      // extrapolated.
      part.val0.SetValue(v0 + (v1 - v0) * (a - s) / (t - s));
      part.val1.SetValue(v0 + (v1 - v0) * (b - s) / (t - s));
    }
  } else if (ltype >= 5 && ltype <= 13) {
    // Reached for kind 5 and kinds 8 to 13. The message box holds up the caller until it is
    // closed; kinds outside 0 to 13 come back unchanged without a message.
    MessageBoxA(0, Tr("Cload::Split() Eigengewicht kann nicht aufgeteilt werden!"), nullptr, MB_OK);
  }
  return part;
}

// Takes all six values into account whatever the kind. An absolute value is never negative, so the
// first number found replaces the start value; 0.0 is returned if none did.
double CLoad::GetMaxAbsValue() const
{
  double result = -1e10;
  for (int i = 0; i < 6; ++i)
    result = std::max(result, std::fabs(Value(i).GetValue()));
  return result == -1e10 ? 0.0 : result;
}

// An index outside the range is moved to the nearest end: -1 gives val0 and 9 gives val5.
CDouble& CLoad::Value(int i)
{
  CDouble* values[6] = {&val0, &val1, &val2, &val3, &val4, &val5};
  return *values[i < 0 ? 0 : i > 5 ? 5 : i];
}

const CDouble& CLoad::Value(int i) const { return const_cast<CLoad*>(this)->Value(i); }

// Only the pointer is stored in each number, so the parser must live as long as the load uses it.
void CLoad::SetVariableTable(COstrelParser* pParser)
{
  for (int i = 0; i < 10; ++i)
    Numbers(*this, i)->m_pParser = pParser;
}

// ---- Names and order

CString GetLoadTypeName(int nKind)
{
  return (nKind >= 0 && nKind <= 13) ? Tr(kTypeNames[nKind]) : CString();
}

CString GetLoadDirectionName(int nDirection)
{
  return (nDirection >= 0 && nDirection <= 2) ? Tr(kDirectionNames[nDirection]) : CString();
}

// Compares instead of subtracting, since the difference of two distant ints can overflow.
int CompareLoadsByCase(const CLoad& a, const CLoad& b) { return a.lc < b.lc ? -1 : a.lc > b.lc ? 1 : 0; }

// Sorts a copy in a vector with stable_sort and assigns the result back element by element; the
// size of the array does not change.
void SortLoadsByCase(CLoadArray& loads)
{
  std::vector<CLoad> sorted;
  sorted.reserve(static_cast<size_t>(loads.GetSize()));
  for (int i = 0; i < loads.GetSize(); ++i)
    sorted.push_back(loads[i]);
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const CLoad& a, const CLoad& b) { return CompareLoadsByCase(a, b) < 0; });
  for (int i = 0; i < loads.GetSize(); ++i)
    loads[i] = sorted[static_cast<size_t>(i)];
}

// Kind, node, offset and length of the target stay as they are, so the values take on the meaning
// that the target's kind gives them.
void CopySixNumbers(CLoad* pTarget, const CLoad* pSource)
{
  if (!pTarget || !pSource)
    return;
  for (int i = 0; i < 6; ++i)
    pTarget->Value(i) = pSource->Value(i);
}
