// CBaseData's result series and variables: reading the result element back, extremes and zero
// crossings of a series, and the position's variable table.
#include "CBaseData.h"

#include "CRegSettings.h"

#include <trelm.h>
#include <winapi_layer.h>

#include <cmath>
#include <vector>

namespace {

// Values within this distance of zero count as zero when a crossing is looked for, and a range
// narrower than this counts as having no width.
constexpr float kZeroTolerance = 1e-4f;

void LogDamaged(const CString& title, const char* why)
{
  CString msg;
  msg.Format("Ergebnisreihe '%s' ist beschädigt (%s) und wird übergangen.", (LPCTSTR)title, why);
  WriteMessageLog("BaseData", msg);
}

}  // namespace

// The arrays go through Copy because MFC's CArray has no assignment of its own. Self-assignment
// returns early, so no array is copied onto itself.
CBaseData::CResult& CBaseData::CResult::operator=(const CResult& o)
{
  if (this == &o)
    return *this;
  m_arrData.Copy(o.m_arrData);
  m_arrMarks.Copy(o.m_arrMarks);
  m_arrPoi.Copy(o.m_arrPoi);
  m_fMin = o.m_fMin;
  m_fMax = o.m_fMax;
  m_fXMin = o.m_fXMin;
  m_fXMax = o.m_fXMax;
  m_fOffset = o.m_fOffset;
  m_fScale = o.m_fScale;
  m_bShowTitle = o.m_bShowTitle;
  m_bAbsolut = o.m_bAbsolut;
  m_bPerNode = o.m_bPerNode;
  m_nType = o.m_nType;
  m_nDefault = o.m_nDefault;
  m_strTitle = o.m_strTitle;
  m_strFullTitle = o.m_strFullTitle;
  m_strUnit = o.m_strUnit;
  m_nLKNr = o.m_nLKNr;
  m_nResType = o.m_nResType;
  m_nDigits = o.m_nDigits;
  m_nTicks = o.m_nTicks;
  return *this;
}

// The first float of a record of type 0, 2 or 3 is its x and the rest are values. Unknown types
// give 0, which callers must test before dividing or indexing.
int CBaseData::CResult::FloatsPerRecord() const
{
  switch (m_nType) {
  case 0: return 2;
  case 1: return 7;
  case 2:
  case 3: return 3;
  default: return 0;
  }
}

int CBaseData::CResult::RecordCount() const
{
  int f = FloatsPerRecord();
  return f ? static_cast<int>(m_arrData.GetSize()) / f : 0;
}

// Works on the signed values, whatever m_bAbsolut says. The positions of the extremes are appended
// to m_arrMarks without clearing it, so a second call on the same series would add two more marks.
void CBaseData::CResult::ComputeExtremes()
{
  if (m_nType == 0 || m_nType == 2 || m_nType == 3) {
    m_fMin = 1e10f;
    m_fMax = -1e10f;
    const int f = FloatsPerRecord();
    for (int r = 0; r < RecordCount(); ++r) {
      float x = m_arrData[r * f];
      for (int k = 1; k < f; ++k) {
        float v = m_arrData[r * f + k];
        if (v < m_fMin) {
          m_fMin = v;
          m_fXMin = x;
        }
        if (v > m_fMax) {
          m_fMax = v;
          m_fXMax = x;
        }
      }
    }
    m_arrMarks.Add(m_fXMin);
    m_arrMarks.Add(m_fXMax);
  }
  // The range always holds zero.
  if (std::fabs(m_fMax - m_fMin) < kZeroTolerance || (m_fMax < 0 && m_fMin < 0) || (m_fMax > 0 && m_fMin > 0)) {
    // Values from 2 to 5 become the range 0 to 5, and values from -5 to -2 become -5 to 0. A
    // constant series of 3 becomes 0 to 3, so its range has a width.
    if (m_fMax < 0)
      m_fMax = 0;
    else
      m_fMin = 0;
  }
}

// For type 0, adds a record with value 0 wherever neighbouring values change sign; for type 2,
// flattens a very thin band to one side of the base. Other types stay as they are. The extremes
// and marks are not recomputed.
void CBaseData::CResult::InsertZeroCrossings()
{
  const int n = RecordCount();
  if (m_nType == 0 && n >= 2) {
    std::vector<float> data;
    std::vector<int> poi;
    const bool hasPoi = m_arrPoi.GetSize() > 0;
    for (int i = 0; i + 1 < n; ++i) {
      float x = m_arrData[2 * i], v = m_arrData[2 * i + 1];
      float x1 = m_arrData[2 * i + 2], w = m_arrData[2 * i + 3];
      if (i < m_arrPoi.GetSize())
        poi.push_back(m_arrPoi[i]);
      data.push_back(x);
      data.push_back(v);
      // Both ends must lie beyond the tolerance, because an end that is practically zero already
      // marks the crossing. Between (0, 2) and (1, -1) the new record lies at 0 + 1 * 2 / 3 =
      // 0.667.
      if ((v < -kZeroTolerance && w > kZeroTolerance) || (v > kZeroTolerance && w < -kZeroTolerance)) {
        data.push_back(x + (x1 - x) * std::fabs(v) / std::fabs(w - v));
        data.push_back(0.0f);
        // The new record gets an entry of its own, so that later entries of m_arrPoi keep the
        // index of their record.
        poi.push_back(0);
      }
    }
    if (m_arrPoi.GetSize() > 1)
      poi.push_back(m_arrPoi[m_arrPoi.GetSize() - 1]);
    data.push_back(m_arrData[2 * (n - 1)]);
    data.push_back(m_arrData[2 * (n - 1) + 1]);
    // The data has grown only if a crossing was inserted; otherwise both arrays are left alone.
    if (static_cast<INT_PTR>(data.size()) > m_arrData.GetSize()) {
      m_arrData.SetSize(static_cast<INT_PTR>(data.size()));
      for (std::size_t k = 0; k < data.size(); ++k)
        m_arrData[k] = data[k];
      if (hasPoi && !poi.empty()) {
        m_arrPoi.SetSize(static_cast<INT_PTR>(poi.size()));
        for (std::size_t k = 0; k < poi.size(); ++k)
          m_arrPoi[k] = poi[k];
      }
    }
  } else if (m_nType == 2 && n > 1) {
    double b = 0.0, s = 0.0;
    for (int r = 0; r < n; ++r) {
      double v1 = m_arrData[3 * r + 1], v2 = m_arrData[3 * r + 2];
      b = std::max({b, std::fabs(v1), std::fabs(v2)});
      s += std::fabs(v1 - v2);
    }
    s /= n;
    // b is the largest magnitude and s the mean width. For records around (100, 100.5), b / 100 =
    // 1.005 exceeds s = 0.5, so the first value becomes 0 and the area from the base to 100.5 is
    // filled. A negative first value is kept and the second set to 0 instead.
    if (b / 100.0 > s)  // the band is thinner than 1 % of the largest value
      for (int r = 0; r < n; ++r) {
        if (m_arrData[3 * r + 1] < 0)
          m_arrData[3 * r + 2] = 0;
        else
          m_arrData[3 * r + 1] = 0;
      }
  }
}

// Drops inner records that lie nearly on the line between their neighbours; the first and last
// always stay. Deviations are measured against m_fMax - m_fMin, so ComputeExtremes has to run
// before this.
void CBaseData::CResult::Simplify()
{
  if (m_nType != 0 && m_nType != 2)
    return;
  const int f = FloatsPerRecord();
  int n = RecordCount();
  if (n < 3)
    return;
  const double span = m_arrData[(n - 1) * f] - m_arrData[0];
  const double range = m_fMax - m_fMin;
  if (span == 0.0 || range == 0.0)
    return;
  for (int i = 1; i + 1 < RecordCount();) {
    double x0 = m_arrData[(i - 1) * f], x = m_arrData[i * f], x1 = m_arrData[(i + 1) * f];
    double dx = (x1 - x) / span;
    bool small = std::fabs(dx) < 1e-6, tenth = true;
    for (int k = 1; k < f; ++k) {
      double v0 = m_arrData[(i - 1) * f + k], v = m_arrData[i * f + k], v1 = m_arrData[(i + 1) * f + k];
      double lin = x1 != x0 ? v0 + (v1 - v0) * (x - x0) / (x1 - x0) : v0;
      double d = (lin - v) / range;
      small = small && std::fabs(d) < 1e-6;
      // With span 10 and range 10, the middle of (0, 0), (1, 1.05), (2, 2) is 0.05 off the line:
      // 0.005 against a limit of 0.1 / 10 = 0.01, so it goes. At 1.2 it would be 0.02 and stay.
      // Where x equals the next x the limit is 0, so a real step in the values survives.
      tenth = tenth && std::fabs(d) < std::fabs(dx) / 10.0;
    }
    if (small || tenth) {
      m_arrData.RemoveAt(i * f, f);
      if (i < m_arrPoi.GetSize())
        m_arrPoi.RemoveAt(i);
      // The previous record now has a new right neighbour and must be tested again.
      if (i > 1)
        --i;
    } else {
      ++i;
    }
  }
}

void CBaseData::CResult::ExtendRange(double value)
{
  // Both limits at 0 stand for a range not yet set, so the first value replaces them instead of
  // stretching the range from 0: 5 and then 3 give 3 to 5.
  if (m_dRangeMin == 0 && m_dRangeMax == 0) {
    m_dRangeMin = m_dRangeMax = value;
    return;
  }
  m_dRangeMin = std::min(m_dRangeMin, value);
  m_dRangeMax = std::max(m_dRangeMax, value);
}

// ---- Reading

void CBaseData::ReadResults(int hDoc)
{
  // Cleared before the element is looked up, so a document without a result leaves no series or
  // message of an earlier run.
  m_arrResults.RemoveAll();
  m_strMessage.Empty();
  int root = TRELM_GetRootElement(hDoc);
  int result = TRELM_FindFirstChild(root, "result");
  if (!result)
    return;
  m_strMessage = TRELM_GetString(result, "message");
  int nodes = TRELM_GetInt(result, "nNode");
  int elems = TRELM_GetInt(result, "nElem");
  for (int c = TRELM_GetFirstChild(result); c; c = TRELM_GetNextChild(c))
    ReadResult(c, CString(), nodes, elems);
}

// Reads one element as a series or, if title, length or data is missing, as a group whose children
// are read under its title. Attributes are taken in stored order: dataLength must precede data and
// poi, because it sizes their arrays. A damaged element is logged and skipped with its children,
// while its siblings are still read.
void CBaseData::ReadResult(int hElement, const CString& strParentPath, int nNodes, int nElems)
{
  int type = TRELM_GetInt(hElement, "type");
  if (type == -1)
    return;
  CResult r;
  r.m_nType = type;
  const int f = r.FloatsPerRecord();
  r.m_nDefault = TRELM_GetInt(hElement, "default");
  r.m_nDigits = TRELM_GetIntWithDefault(hElement, "nDigits", 2, 0);
  bool hasTitle = false, hasLength = false, hasData = false;
  const CString title = TRELM_GetString(hElement, "title");
  for (int a = TRELM_GetFirstAttrHandle(hElement); a; a = TRELM_GetNextAttrHandle(a)) {
    CString name = TRELM_GetAttrNameByHandle(a);
    if (name == "title") {
      r.m_strTitle = TRELM_GetStringByHandle(a);
      hasTitle = true;
    } else if (name == "unit") {
      r.m_strUnit = TRELM_GetStringByHandle(a);
      // A dash stands for no unit; emptied, it keeps the diagram title free of "(-)".
      if (r.m_strUnit == "-")
        r.m_strUnit.Empty();
    } else if (name == "bAbsolut") {
      r.m_bAbsolut = TRELM_GetIntByHandle(a);
    } else if (name == "dataLength") {
      if (f == 0) {
        LogDamaged(title, "unbekannter Typ");
        return;
      }
      long long length = TRELM_GetIntByHandle(a);
      hasLength = true;
      r.m_bPerNode = length == nNodes;
      // The records must fit the stored bytes; a length the data cannot hold is damage, and
      // nothing of that size is allocated.
      long long bytes = TRELM_GetBinDataLength(hElement, "data");
      // Four records of type 2 need 4 * 3 * 4 = 48 bytes. The product is formed in long long so
      // that a huge stored length cannot overflow and pass the test.
      if (length < 0 || length * f * static_cast<long long>(sizeof(float)) > bytes) {
        LogDamaged(title, "Länge");
        return;
      }
      r.m_arrData.SetSize(static_cast<INT_PTR>(length * f));
      // An empty series ends the attribute loop with hasData still false, so the element is
      // treated as a group.
      if (r.m_arrData.GetSize() == 0)
        break;
    } else if (name == "data") {
      if (r.m_arrData.GetSize() == 0) {
        LogDamaged(title, "Daten vor der Länge");
        return;
      }
      TRELM_GetBinDataByHandleEx(a, r.m_arrData.GetData(), static_cast<int>(r.m_arrData.GetSize() * sizeof(float)));
      hasData = true;
    } else if (name == "poi") {
      int records = f ? static_cast<int>(r.m_arrData.GetSize()) / f : 0;
      if (records == 0) {
        LogDamaged(title, "Punkte vor der Länge");
        return;
      }
      r.m_arrPoi.SetSize(records);
      // Bytes beyond the records are not read; missing ones stay 0.
      TRELM_GetBinDataByHandleEx(a, r.m_arrPoi.GetData(), static_cast<int>(records * sizeof(int)));
    } else if (name == "lkNr") {
      r.m_nLKNr = TRELM_GetIntByHandle(a);
    } else if (name == "resType") {
      r.m_nResType = TRELM_GetIntByHandle(a);
    }
  }
  // Below "LK 1" the title "N" becomes "LK 1\N". FindOrAddResultPath splits at the same backslash,
  // so one inside a title would count as a further level.
  r.m_strFullTitle = strParentPath.IsEmpty() ? r.m_strTitle : strParentPath + "\\" + r.m_strTitle;
  if (hasTitle && hasLength && hasData) {
    // The extremes must come first: flattening a thin band sets values to 0 and would shift the
    // minimum and the marks.
    r.ComputeExtremes();
    if (r.m_nResType == -1)
      r.InsertZeroCrossings();
    m_arrResults.Add(r);
    return;
  }
  for (int c = TRELM_GetFirstChild(hElement); c; c = TRELM_GetNextChild(c))
    ReadResult(c, r.m_strFullTitle, nNodes, nElems);
}

// Walks the path one level per call, reusing elements that exist, and returns the element of the
// last part. The title attribute keeps the original text, since the element name may differ from
// it; parts that map to the same name share an element.
int CBaseData::FindOrAddResultPath(int hElement, const CString& strPath)
{
  int at = strPath.Find('\\');
  CString head = at < 0 ? strPath : strPath.Left(at);
  CString name = TRELM_MakeValidElementName(head);
  int child = TRELM_FindFirstChild(hElement, name);
  if (!child)
    child = TRELM_AddChildElement(hElement, name);
  TRELM_SetString(child, "title", head);
  if (at >= 0 && at + 1 < strPath.GetLength())
    return FindOrAddResultPath(child, strPath.Mid(at + 1));
  return child;
}

void CBaseData::WriteResult(const CResult& r, int hElement)
{
  int e = FindOrAddResultPath(hElement, r.m_strFullTitle);
  TRELM_SetString(e, "unit", r.m_strUnit);
  TRELM_SetInt(e, "nDigits", r.m_nDigits);
  // The length counts records, not floats, and is set before the data because ReadResult refuses
  // data that come ahead of it.
  TRELM_SetInt(e, "dataLength", r.RecordCount());
  TRELM_SetBinData(e, "data", static_cast<int>(r.m_arrData.GetSize() * sizeof(float)), r.m_arrData.GetData(), 1);
  TRELM_SetInt(e, "type", r.m_nType);
  TRELM_SetInt(e, "resType", r.m_nResType);
}

// ---- Variables

void CBaseData::CollectExports()
{
  // Emptied first so that variables deleted since the last call do not linger. UpdateExports runs
  // CalculateVariables before this, so the values collected are current.
  m_Parser.Clear();
  CStringArray names, descs, units;
  CArray<double, double> values;
  m_VarDef.CollectValues(names, descs, units, values, false);
  for (int i = 0; i < names.GetSize(); ++i)
    m_Parser.SetVariable(names[i], descs[i], units[i], values[i]);
  if (GetRegSettings().GetIntValue("", "bPelagon", 0))
    m_PelagonData.RegisterImportedValues(0);
}
