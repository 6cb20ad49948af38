// Result diagrams of a series: the 2D diagram with its axis, labels and marks, the 3D faces, the
// value labels along a sloped member, the direction symbol, and the standard values by class.
#include "CBaseData.h"

#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr long kHighlight = 0x4040C0;

// The format must take a precision, a double and a string in that order, as "%.*lf %s" does,
// because the arguments are passed on as they stand.
CString Format(LPCTSTR pszFormat, int nDigits, double v, const CString& unit)
{
  CString s;
  s.Format(pszFormat, nDigits, v, static_cast<LPCTSTR>(unit));
  return s;
}

}  // namespace

// Draws series of type 0, 2 and 3; type 1 and unknown types draw nothing. Values are placed
// through Y, so the base line lies at m_fOffset: with offset 10 and scale 2 the value 3 lands at
// 16. The filled polygon goes first so that the base line, axis, marks and texts come on top of
// it.
void CBaseData::CResult::DrawDiagram(CPlavox2D* pControl)
{
  if (!pControl)
    return;
  const int f = FloatsPerRecord();
  const int n = RecordCount();
  if (n < 1 || (m_nType != 0 && m_nType != 2 && m_nType != 3))
    return;
  auto X = [&](int r) { return static_cast<double>(m_arrData[r * f]); };
  // With m_bAbsolut set, the extremes, labels and marks below all work on magnitudes, since they
  // read values through V.
  auto V = [&](int r, int k) {
    const double v = m_arrData[r * f + k];
    return m_bAbsolut ? std::fabs(v) : v;
  };
  auto Y = [&](double v) { return m_fOffset + m_fScale * v; };
  const int values = f - 1;
  // The extremes are searched again instead of taken from m_fMin and m_fMax, which come from the
  // signed values and may have been widened to hold zero. The labels also need the record and
  // column. On equal values the first record wins.
  double lo = 1e300, hi = -1e300;
  int rLo = 0, rHi = 0, kLo = 1;
  for (int r = 0; r < n; ++r)
    for (int k = 1; k <= values; ++k) {
      const double v = V(r, k);
      if (v > hi) { hi = v; rHi = r; }
      if (v < lo) { lo = v; rLo = r; kLo = k; }
    }
  const double x0 = X(0), x1 = X(n - 1);
  // The lower limit keeps the text height above zero for a single record or records at one x. A
  // length of 2 gives a text height of 0.06.
  const double length = std::max(std::fabs(x1 - x0), 1e-6);
  const double h = 0.03 * length;   // text height
  const CString unit = m_strUnit;

  // The values as one filled polygon: along the first value, back along the second (or the base).
  std::vector<double> xs, ys;
  for (int r = 0; r < n; ++r) {
    xs.push_back(X(r));
    ys.push_back(Y(V(r, 1)));
  }
  for (int r = n - 1; r >= 0; --r) {
    xs.push_back(X(r));
    ys.push_back(values > 1 ? Y(V(r, 2)) : Y(0.0));
  }
  pControl->SetStyle(0xC0C0C0, 4, 0, FALSE);
  pControl->DrawPolygon(static_cast<long>(xs.size()), xs.data(), ys.data());
  pControl->SetStyle(0, 3, 0, FALSE);
  pControl->DrawLine(x0, Y(0.0), x1, Y(0.0));

  // The value axis left of the diagram with its ticks inside the value range.
  std::vector<double> ticks;
  const double a = std::min(lo, 0.0), b = std::max(hi, 0.0);
  // Labels without decimals would repeat or mislead at fractional steps, so the ticks are whole
  // numbers here: a range of -1.5 to 3.2 gives -1, 0, 1, 2, 3.
  if (m_nDigits < 1) {
    for (double t = std::ceil(a); t <= std::floor(b) + 1e-9; t += 1.0)
      ticks.push_back(t);
  } else {
    MakeAxisTicks(a, b, m_nTicks, ticks);
  }
  const double xa = x0 - 0.05 * length;
  pControl->SetStyle(0, 1, 0, FALSE);
  pControl->DrawLine(xa, Y(a), xa, Y(b));
  for (double t : ticks) {
    if (t < a - 1e-9 || t > b + 1e-9)
      continue;
    pControl->DrawLine(xa - 0.01 * length, Y(t), xa, Y(t));
    CString s;
    s.Format("%.*lf", std::max(0, m_nDigits), t);
    pControl->SetStyle(0, 0, 0, FALSE);
    // Subtracting the text width makes the label end 0.01 of the length left of its tick, whatever
    // its number of digits.
    pControl->DrawText(xa - 0.02 * length - pControl->GetTextWidth(h, s), Y(t), 0.0, h, s);
    pControl->SetStyle(0, 1, 0, FALSE);
  }

  // Extreme labels.
  pControl->SetStyle(0, 0, 0, FALSE);
  const int digits = std::max(0, m_nDigits);
  if (values == 1) {
    pControl->DrawText(X(rHi), Y(hi), 0.0, h, Format("%.*lf %s", digits, hi, unit));
    // Both extremes fall on the same record when there is only one or when the values are all
    // equal; a second label would then cover the first.
    if (rLo != rHi)
      pControl->DrawText(X(rLo), Y(lo), 0.0, h, Format("%.*lf %s", digits, lo, unit));
  } else {
    pControl->DrawText(X(rHi), Y(hi), 0.0, h, Format("Max=%.*lf %s", digits, hi, unit));
    // The Min label only where the band between the two values has a width.
    const double other = V(rLo, kLo == 1 ? 2 : 1);
    // kLo is the column of the minimum and other the value opposite it. The record (0, 2, -1) has
    // lo -1 and other 2, a width of 3, and gets its label; (0, 1, 1) has width 0 and gets none.
    if (std::fabs(other - lo) > 1e-4)
      pControl->DrawText(X(rLo), Y(lo), 0.0, h, Format("Min=%.*lf %s", digits, lo, unit));
  }

  // Marked positions: a line from the base to the (first) value there, labelled with that value.
  for (INT_PTR i = 0; i < m_arrMarks.GetSize(); ++i) {
    const double xm = m_arrMarks[i];
    int r = 0;
    // Finds the segment holding the mark. The search stops at the last segment, so r + 1 stays a
    // valid record when n > 1.
    while (r + 1 < n - 1 && X(r + 1) < xm)
      ++r;
    double v = V(r, 1);
    if (n > 1 && X(r + 1) != X(r)) {
      // A mark outside the series takes the value of the nearest end. Between (0, 2) and (1, -1) a
      // mark at 0.5 gives t = 0.5 and v = 2 + 0.5 * (-3) = 0.5. Where two records share an x, v
      // stays the left one's value.
      const double t = std::clamp((xm - X(r)) / (X(r + 1) - X(r)), 0.0, 1.0);
      v = V(r, 1) + t * (V(r + 1, 1) - V(r, 1));
    }
    pControl->SetStyle(0, 2, 0, FALSE);
    pControl->DrawLine(xm, Y(0.0), xm, Y(v));
    CString s;
    s.Format("%.*lf", digits, v);
    pControl->SetStyle(0, 0, 0, FALSE);
    pControl->DrawText(xm, Y(v), 0.0, h, s);
  }

  if (m_bShowTitle) {
    CString title = m_strTitle;
    if (!unit.IsEmpty())
      title += " (" + unit + ")";
    // above the diagram's upper edge, whichever end of the value range a negative scale puts there
    pControl->DrawText(x0, std::max(Y(a), Y(b)) + 2.0 * h, 0.0, h, title);
  }
}

void CBaseData::CResult::Draw3D(CPlavox3D* pControl)
{
  if (!pControl || m_nType != 0)
    return;
  const int n = RecordCount();
  for (int r = 0; r + 1 < n; ++r) {
    const float xa = m_arrData[2 * r], xb = m_arrData[2 * r + 2];
    const float va = m_arrData[2 * r + 1], vb = m_arrData[2 * r + 3];
    const float za = m_fOffset + m_fScale * va, zb = m_fOffset + m_fScale * vb;
    const float face[12] = {xa, 0, 0, xb, 0, 0, xb, 0, zb, xa, 0, za};
    // One colour serves the whole face, chosen by the mean of its two end values: 2 and 1 give 1.5
    // and 0xFF0000, while a mean of exactly 0 gets 0x0000FF. A segment that changes sign is not
    // split here; InsertZeroCrossings can do that beforehand.
    pControl->SetFont(0.5 * (va + vb) > 0 ? 0xFF0000 : 0x0000FF, FALSE, "", 0, 0.0f);
    pControl->DrawPolygonPtr(4, face, FALSE);
    const float line[6] = {xa, 0, za, xb, 0, zb};
    pControl->SetFont(0, FALSE, "", 0, 0.0f);
    pControl->DrawPolyline(2, line);
  }
}

void CBaseData::CResult::DrawValueLabels(CPlavox2D* pControl, BOOL bValues, BOOL bAngle)
{
  if (!pControl || m_nType != 0)
    return;
  const int n = RecordCount();
  if (n < 2)
    return;
  auto X = [&](int r) { return static_cast<double>(m_arrData[2 * r]); };
  auto Y = [&](int r) { return m_fOffset + m_fScale * static_cast<double>(m_arrData[2 * r + 1]); };
  // The slope is that of the straight line from the first to the last drawn point, so m_fScale
  // influences the angle. From (0, 0) to (4, 3) it is 36.87 degrees, with a text height of 0.03 *
  // 5 = 0.15.
  const double dx = X(n - 1) - X(0), dy = Y(n - 1) - Y(0);
  const double angle = std::atan2(dy, dx) * 180.0 / kPi;
  const double h = 0.03 * std::max(std::hypot(dx, dy), 1e-6);
  pControl->SetStyle(0, 0, 0, FALSE);
  if (bValues)
    for (int r = 0; r < n; ++r) {
      CString s;
      if (m_strUnit.IsEmpty())
        s.Format("%.3lf", static_cast<double>(m_arrData[2 * r + 1]));
      else
        s.Format("%.3lf %s", static_cast<double>(m_arrData[2 * r + 1]), static_cast<LPCTSTR>(m_strUnit));
      pControl->DrawText(X(r), Y(r), angle, h, s);
    }
  if (bAngle) {
    CString s;
    s.Format("%.2lf", angle);
    pControl->DrawText(0.5 * (X(0) + X(n - 1)), 0.5 * (Y(0) + Y(n - 1)) - 1.5 * h, angle, h, s);
  }
}

void DrawDirectionSymbol(CPlavox2D* pControl, double x, double y, double length, int nKind, double dAngle)
{
  if (!pControl || nKind == 0)
    return;
  const double a = dAngle * kPi / 180.0;
  // The vector runs against dAngle: 90 degrees and length 0.5 give (0, -0.5).
  const double dx = -length * std::cos(a), dy = -length * std::sin(a);
  const double kind = nKind == 1 ? 0.0 : (nKind == 2 ? -1.0 : 1.0);
  pControl->SetStyle(kHighlight, 3, 0, FALSE);
  pControl->Graph2DDispatch45(x, y, dx, dy, -1.0, kind, 0.0, FALSE);
  pControl->SetStyle(0, 3, 3, FALSE);
  pControl->Graph2DDispatch45(x, y, dx, dy, -1.0, kind, 0.0, FALSE);
}

// Fills record.dValues by interpolating each value's five-point table at dArgument and returns the
// number of values. Any selector out of range returns 0 and leaves dValues untouched. The checks
// must come before the table access, where nKind counts from 1 and nClass and nVariant from 0.
int CBaseData::GetStandardValuesByClass(CStandardValuesRecord& record) const
{
  if (record.nKind < 1 || record.nKind > 3 || record.nClass < 0 || record.nClass > 3 || record.nVariant < 0 ||
      record.nVariant > 2 || record.nValues < 1 || record.nValues > 10)
    return 0;
  // With x 1 to 5 and values 10 to 50, the argument 2.5 gives 25, which becomes 35 where the
  // factor 1.4 applies.
  const double factor = (m_nNorm == 1 || (m_nNorm == 30 && m_nLaendercode == 0)) ? 1.4 : 1.0;
  const double* xs = record.dXs[record.nKind - 1][record.nClass][record.nVariant];
  for (int k = 0; k < record.nValues; ++k)
    record.dValues[k] =
        InterpolateTable(5, xs, record.dYs[record.nKind - 1][record.nClass][record.nVariant][k], record.dArgument) *
        factor;
  return record.nValues;
}
