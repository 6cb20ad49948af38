// CConnectionDraw: the utilisation bar charts and the dashed line of the connection drawings, and
// the small routines beside them: a nail in 3D, the global 3D system, the scale, two stresses.
#include "CConnectionDraw.h"

#include "CMateHandler.h"
#include "CPlavox2D.h"
#include "CPlavox3D.h"
#include "ColourScheme.h"
#include "ConnectionDrawingTexts.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr long kBlack = 0x000000;
constexpr long kGreen = 0x40C040;
constexpr long kRed = 0x4040C0;

// Text sizes and vertical places of one chart form; offsets are measured from the line for 1
// towards the zero line.
struct ChartTexts
{
  double oneHeight, oneOffset;
  double zeroHeight, zeroOffset;
  double valueHeight, valueOffset;
  double labelHeight, labelOffset;
  double titleHeight, titleOffset;
};

}  // namespace

// The chart is laid out from the line for 1 at y towards the zero line one chart height away.
// The sketches draw with y up, so every vertical offset is taken downwards: bars grow up from the
// zero line, the values stand above the line for 1 and the title under the chart.
static void DrawChart(CPlavox2D& g, double x, double y, double dHeight, double dBarWidth, int nCount,
                      const double* pValues, const CString& strTitle, const CString* pLabels, double dGap,
                      const ChartTexts& t)
{
  constexpr double kDown = -1.0; // the sign of "towards the zero line" on a y-up control
  const int n = std::max(nCount, 0);
  const double width = (n + 1) * dBarWidth + (n - 1) * dGap;
  const double zero = y + kDown * dHeight;
  auto left = [&](int i) { return x + dBarWidth / 2 + i * (dBarWidth + dGap); };
  auto centred = [&](double cx, double h, double at, const CString& text) {
    g.DrawText(cx - g.GetTextWidth(h, text) / 2, at, 0.0, h, text);
  };

  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawLine(x, y, x + width, y);
  g.DrawLine(x, zero, x + width, zero);
  for (int i = 0; i < n; ++i)
  {
    // A bar reaches at most half a chart height past the line for 1; below zero it has no limit.
    const double value = pValues ? pValues[i] : 0.0;
    const double top = std::min(zero - kDown * dHeight * value, y - kDown * dHeight / 2);
    g.SetStyle(kGreen, 0, 0, FALSE);
    if (value > 1.0)
      g.SetStyle(kRed, 0, 0, FALSE);
    g.DrawRectangle(left(i), zero, left(i) + dBarWidth, top);
  }
  g.UpdateExtents();

  g.SetStyle(kBlack, 0, 0, FALSE);
  g.DrawText(x + width + 1, y + kDown * t.oneOffset, 0.0, t.oneHeight, "1");
  g.DrawText(x + width + 1, y + kDown * t.zeroOffset, 0.0, t.zeroHeight, "0");
  for (int i = 0; i < n; ++i)
  {
    const double centre = left(i) + dBarWidth / 2;
    CString value;
    value.Format("%.3lf", pValues ? pValues[i] : 0.0);
    centred(centre, t.valueHeight, y + kDown * t.valueOffset, value);
    centred(centre, t.labelHeight, y + kDown * t.labelOffset, pLabels ? pLabels[i] : CString());
  }
  g.SetStyle(kBlack, 0, 0, FALSE);
  centred(x + width / 2, t.titleHeight, y + kDown * t.titleOffset, strTitle);
  g.Refresh();
}

void CConnectionDraw::DrawUtilisationChartEx(double x, double y, double dHeight, double dBarWidth, int nCount,
                                             const double* pValues, CString strTitle, const CString* pLabels,
                                             double dGap, double dTextHeight)
{
  const double T = dTextHeight, H = dHeight;
  const ChartTexts t{T, -H / 20 - T / 3, T, 0.95 * H - T / 3, T, -T - 3, T, 1.05 * H, 1.25 * T, 1.35 * H};
  DrawChart(*m_pPlavox2D, x, y, dHeight, dBarWidth, nCount, pValues, strTitle, pLabels, dGap, t);
}

void CConnectionDraw::DrawUtilisationChart(double x, double y, double dHeight, double dBarWidth, int nCount,
                                           const double* pValues, CString strTitle, const CString* pLabels,
                                           double dGap)
{
  const double H = dHeight;
  const ChartTexts t{H / 10, -H / 20, H / 10, 0.95 * H, 2.0, -3.0, 2.0, 1.05 * H, H / 6, 1.35 * H};
  DrawChart(*m_pPlavox2D, x, y, dHeight, dBarWidth, nCount, pValues, strTitle, pLabels, dGap, t);
}

void CConnectionDraw::DrawDashedLine(double x1, double y1, double x2, double y2, int nSegments, long nColour)
{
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
