// CConnectionDraw: the utilisation bar charts and the dashed line of the connection drawings, and
// the small routines beside them: a nail in 3D, the global 3D system, the scale, two stresses.
#include "CConnectionDraw.h"

#include "CMateHandler.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "ConnectionDrawingTexts.h"
#include "PlavoxControl.h"
#include "toolbox_numeric.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr long kBlack = 0x000000;
constexpr long kGreen = 0x40C040;
constexpr long kRed = 0x4040C0;

// A utilisation that was not computed: no number, or the design library's 1e9 of a check
// without resistance. Its bar is the longest red one and its value reads "--".
bool NotComputed(double value) { return !std::isfinite(value) || std::fabs(value) >= 1e9; }

// A bar's value rounded up to the three decimals shown, as the report's tables show a utilisation.
CString ValueText(double value)
{
  if (NotComputed(value))
    return CString("--");
  CString text;
  text.Format("%.3lf", RoundUpToDecimals(value, 3));
  return text;
}

// The room between two texts of a row, in text heights: more than the pictures' own margin
// between texts, so that the pictures leave the chart's texts where it put them.
constexpr double kChartTextGap = 0.45;

}  // namespace

// The chart is laid out from the line for 1 at y towards the zero line one chart height away.
// A text stands on its baseline and reaches one text height upwards on the picture, whichever
// way the control's y runs (up = +1: y up, as the sketches draw; -1: y down). So the value of a
// bar stands above the line for 1 and above its bar, a value that would run into its neighbour
// goes one row higher, a label hangs below the zero line (and below a bar that reaches past it),
// labels that would run into their neighbour go one row lower, and the title hangs below the
// lowest labels. Neighbours in a row keep a third of a text height apart, as every picture keeps
// its texts.
UtilisationChartLayout LayOutUtilisationChart(double x, double y, double dHeight, double dBarWidth, int nCount,
                                              const double* pValues, const CString& strTitle,
                                              const CString* pLabels, double dGap, const ChartTextPlaces& t,
                                              double up)
{
  UtilisationChartLayout l;
  const int n = std::max(nCount, 0);
  const double H = dHeight;
  l.width = (n + 1) * dBarWidth + (n - 1) * dGap;
  l.zero = y - up * H;
  const auto box = [up](double x1, double width, double baseline, double h) {
    ChartBox b;
    b.x1 = x1;
    b.x2 = x1 + width;
    b.y1 = std::min(baseline, baseline + up * h);
    b.y2 = std::max(baseline, baseline + up * h);
    return b;
  };
  // how far the bars reach past the zero line (negative values)
  double below = 0.0;
  for (int i = 0; i < n; ++i)
  {
    const double value = pValues ? pValues[i] : 0.0;
    ChartBox bar;
    bar.x1 = x + dBarWidth / 2 + i * (dBarWidth + dGap);
    bar.x2 = bar.x1 + dBarWidth;
    // A bar reaches at most half a chart height past the line for 1; below zero it has no limit.
    const double top2 = y + up * (NotComputed(value) ? H / 2 : std::min(H * (value - 1.0), H / 2));
    bar.y1 = std::min(l.zero, top2);
    bar.y2 = std::max(l.zero, top2);
    l.barTop.push_back(top2);
    l.bars.push_back(bar);
    below = std::max(below, -(top2 - l.zero) * up);
  }
  // the "1" at the end of the line for 1
  const ChartBox one = box(x + l.width + 1, CPlavoxModel2D::TextWidth(t.oneHeight, "1"), y - up * t.oneOffset, t.oneHeight);
  for (int i = 0; i < n; ++i)
  {
    const double centre = l.bars[i].x1 + dBarWidth / 2;
    const CString value = ValueText(pValues ? pValues[i] : 0.0);
    const double w = CPlavoxModel2D::TextWidth(t.valueHeight, value.GetString());
    const double x1 = centre - w / 2, margin = kChartTextGap * t.valueHeight;
    // above the line for 1 as far as the form says, and clear of its own bar's top; a row
    // higher while it runs into a value before it
    double rise = std::max(-t.valueOffset, (l.barTop[i] - y) * up + 0.1 * t.valueHeight);
    const auto meets = [&](double r) {
      const ChartBox b = box(x1 - margin, w + 2 * margin, y + up * r, t.valueHeight);
      return b.Overlaps(one) ||
             std::any_of(l.values.begin(), l.values.end(), [&](const ChartText& v) { return b.Overlaps(v.box); });
    };
    while (meets(rise))
      rise += 1.25 * t.valueHeight;
    l.values.push_back({x1, y + up * rise, box(x1, w, y + up * rise, t.valueHeight)});
  }
  // Labels: their top the form's distance below the zero line (0.05 H) and below any bar that
  // reaches past it; a label that would run into the one before it in its row goes a row lower.
  const double drop = std::max(t.labelOffset - H, 0.0) + below;
  const double rowStep = 1.25 * t.labelHeight;
  std::vector<double> rowEnd;
  double lowest = l.zero - up * drop;   // the lowest edge of the labels so far
  for (int i = 0; i < n; ++i)
  {
    const CString text = pLabels ? pLabels[i] : CString();
    const double centre = l.bars[i].x1 + dBarWidth / 2;
    const double w = CPlavoxModel2D::TextWidth(t.labelHeight, text.GetString());
    const double x1 = centre - w / 2, margin = kChartTextGap * t.labelHeight;
    std::size_t row = 0;
    while (row < rowEnd.size() && x1 < rowEnd[row] + margin)
      ++row;
    if (row == rowEnd.size())
      rowEnd.push_back(0.0);
    rowEnd[row] = x1 + w;
    const double baseline = l.zero - up * (drop + t.labelHeight + row * rowStep);
    l.labels.push_back({x1, baseline, box(x1, w, baseline, t.labelHeight)});
    lowest = up > 0 ? std::min(lowest, baseline) : std::max(lowest, baseline);
  }
  // The title: its top where the form puts it (1.35 H below the line for 1), lower when the
  // labels reach further.
  const double formTop = y - up * (t.titleOffset);
  const double clearTop = lowest - up * 0.25 * t.titleHeight;
  const double titleTop = up > 0 ? std::min(formTop, n > 0 ? clearTop : formTop)
                                 : std::max(formTop, n > 0 ? clearTop : formTop);
  const double wt = CPlavoxModel2D::TextWidth(t.titleHeight, strTitle.GetString());
  const double titleBaseline = titleTop - up * t.titleHeight;
  l.title = {x + l.width / 2 - wt / 2, titleBaseline, box(x + l.width / 2 - wt / 2, wt, titleBaseline, t.titleHeight)};
  return l;
}

static void DrawChart(CPlavox2D& g, double x, double y, double dHeight, double dBarWidth, int nCount,
                      const double* pValues, const CString& strTitle, const CString* pLabels, double dGap,
                      const ChartTextPlaces& t)
{
  constexpr double kUp = 1.0; // the sketches' controls draw with y up
  const int n = std::max(nCount, 0);
  const UtilisationChartLayout l =
      LayOutUtilisationChart(x, y, dHeight, dBarWidth, n, pValues, strTitle, pLabels, dGap, t, kUp);

  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawLine(x, y, x + l.width, y);
  g.DrawLine(x, l.zero, x + l.width, l.zero);
  for (int i = 0; i < n; ++i)
  {
    const double value = pValues ? pValues[i] : 0.0;
    g.SetStyle(kGreen, 0, 0, FALSE);
    if (value > 1.0 || NotComputed(value))
      g.SetStyle(kRed, 0, 0, FALSE);
    g.DrawRectangle(l.bars[i].x1, l.zero, l.bars[i].x2, l.barTop[i]);
  }
  g.UpdateExtents();

  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawText(x + l.width + 1, y - kUp * t.oneOffset, 0.0, t.oneHeight, "1");
  g.DrawText(x + l.width + 1, y - kUp * t.zeroOffset, 0.0, t.zeroHeight, "0");
  for (int i = 0; i < n; ++i)
  {
    g.DrawText(l.values[i].x, l.values[i].y, 0.0, t.valueHeight, ValueText(pValues ? pValues[i] : 0.0));
    g.DrawText(l.labels[i].x, l.labels[i].y, 0.0, t.labelHeight, pLabels ? pLabels[i] : CString());
  }
  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawText(l.title.x, l.title.y, 0.0, t.titleHeight, strTitle);
  g.Refresh();
}

void CConnectionDraw::DrawUtilisationChartEx(double x, double y, double dHeight, double dBarWidth, int nCount,
                                             const double* pValues, CString strTitle, const CString* pLabels,
                                             double dGap, double dTextHeight)
{
  const double T = dTextHeight, H = dHeight;
  const ChartTextPlaces t{T, -H / 20 - T / 3, T, 0.95 * H - T / 3, T, -T - 3, T, 1.05 * H, 1.25 * T, 1.35 * H};
  DrawChart(*m_pPlavox2D, x, y, dHeight, dBarWidth, nCount, pValues, strTitle, pLabels, dGap, t);
}

void CConnectionDraw::DrawUtilisationChart(double x, double y, double dHeight, double dBarWidth, int nCount,
                                           const double* pValues, CString strTitle, const CString* pLabels,
                                           double dGap)
{
  const double H = dHeight;
  const ChartTextPlaces t{H / 10, -H / 20, H / 10, 0.95 * H, 2.0, -3.0, 2.0, 1.05 * H, H / 6, 1.35 * H};
  DrawChart(*m_pPlavox2D, x, y, dHeight, dBarWidth, nCount, pValues, strTitle, pLabels, dGap, t);
}

bool CConnectionDraw::SplittingBar(TRELM_HANDLE hCase, double& dValue)
{
  if (!hCase || !TRELM_DoesAttributeExist(hCase, "rel_Spalt") || TRELM_GetDouble(hCase, "FvEd") == 0.0 ||
      TRELM_GetDouble(hCase, "F90Rd") < 0.0)
    return false;
  dValue = TRELM_GetDouble(hCase, "rel_Spalt");
  return true;
}

void CConnectionDraw::DrawDashedLine(double x1, double y1, double x2, double y2, int nSegments, long nColour)
{
  // more dashes than a picture can show would only grow it (a count taken from an absurd size)
  constexpr int kMostSegments = 201;
  nSegments = std::min(nSegments, kMostSegments);
  CPlavox2D& g = *m_pPlavox2D;
  g.SetStyle(nColour, 0, 0, FALSE);
  const double dx = nSegments > 0 ? (x2 - x1) / nSegments : 0.0, dy = nSegments > 0 ? (y2 - y1) / nSegments : 0.0;
  for (int k = 0; k < nSegments; k += 2)
    g.DrawLine(x1 + k * dx, y1 + k * dy, x1 + (k + 1) * dx, y1 + (k + 1) * dy);
}

void CConnectionDraw::DrawNail3D(LPCTSTR pszSize, float x, float y, float z, float dx, float dy, float dz)
{
  if (!m_pPlavox3D)
    return;
  CPlavox3D& g = *m_pPlavox3D;
  CString strSize = pszSize ? pszSize : "";
  CMateObj nail;
  GetMateHandler().GetMaterial(nail, "Verbindungsmittel", "Nagel", GetFastenerNorm(), strSize);
  // The catalogue keeps the diameter in tenths of a millimetre and the length in millimetres.
  const double d = std::atof(nail.GetProperty("dn")) / 100.0;
  const double l = std::atof(nail.GetProperty("ln")) / 10.0;
  g.SetFont(SketchColourTable[1], FALSE, "Arial", 14, 5.0f);
  auto circle = [&](double r) {
    constexpr int kPoints = 25;
    float xy[2 * kPoints];
    for (int k = 0; k < kPoints; ++k)
    {
      const double a = 2.0 * M_PI * k / kPoints;
      xy[2 * k] = static_cast<float>(r * std::cos(a));
      xy[2 * k + 1] = static_cast<float>(r * std::sin(a));
    }
    return g.DefineProfile(kPoints, xy);
  };
  auto at = [&](double t) { return P3(x + dx * t, y + dy * t, z + dz * t); };
  const long nHead = circle(d);
  g.DrawExtrusion(at(0), at(d / 2), nHead, nHead, 0.0f);
  const long nShank = circle(d / 2);
  g.DrawExtrusion(at(d / 2), at(l - d), nShank, nShank, 0.0f);
  g.DrawExtrusion(at(l - d), at(l), nShank, 0, 0.0f);
}

void CConnectionDraw::SetCoordinateSystem3D(const float* pOrigin, const float* pAxisX, const float* pAxisY,
                                            const float* pAxisZ, BOOL bFlag)
{
  for (int i = 0; i < 3; ++i)
  {
    m_fOrigin[i] = pOrigin[i];
    m_fAxisX[i] = pAxisX[i];
    m_fAxisY[i] = pAxisY[i];
    m_fAxisZ[i] = pAxisZ[i];
  }
  m_bSystemFlag = bFlag;
  if (m_pPlavox3D)
    m_pPlavox3D->SetCoordinateSystem(m_fOrigin, m_fAxisX, m_fAxisY, m_fAxisZ, m_bSystemFlag);
}

void CConnectionDraw::SetDrawScale(double dScale) { m_dDrawScale = dScale; }

double CConnectionDraw::GetShearStress(double a, double b, double c, double d) const
{
  return std::fabs(15.0 * std::fabs(a) / (b * c * d));
}

double CConnectionDraw::GetCombinedStress(double a, double b, double c, double d, double e, double f,
                                          double g) const
{
  const double s = 1000.0 * std::fabs(a) / (b * g);
  if (c >= 0.0)
    return 10.0 * c / (d * e) + s;
  const double bending = 10.0 * std::fabs(c) / (d * f);
  if (GetNorm() != 0 && a != 0.0)
    return bending * bending + s;
  return s + bending;
}
