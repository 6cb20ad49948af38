/*
 * Draws the roof for the report: stored sketch pictures, the structural system, the loads of one
 * action and result lines along the members. Plot opens a drawing, draws the members and keeps
 * their end points in m_dEnden; PlotLast adds loads to that drawing and runs Plot again to
 * continue it, while PlotZx feeds in line points, places them by the kept ends and closes. Plot
 * and a successful PlotLast leave the drawing open, so a PlotClose must follow. Component 2, the
 * right rafter, is drawn from its upper end, and positions along it are mirrored to match.
 */
#include "C1DachPLot.h"

#include "C1Dach.h"
#include "C1DachInput.h"
#include "C1Exception.h"
#include "C1Ostrel.h"
#include "ZustandsLinie.h"
#include "debug_streams.h"
#include "plot_frontend.h"
#include "rtf_helpers.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>

int g_iPlotNummer = 0;

namespace
{
// The program object's own stream comes first, then the global one. The result can be null, so
// callers test it before printing.
FILE* DebugFile(C1Ostrel* pOstrel)
{
  return pOstrel && pOstrel->m_pDebug ? pOstrel->m_pDebug : g_pDebug;
}

bool FileExists(const CString& name)
{
  // With an error code the query does not throw on a file system error; an unreadable path simply
  // counts as no file.
  std::error_code ec;
  return !name.IsEmpty() && std::filesystem::is_regular_file(static_cast<const char*>(name), ec);
}

// The system sketches print 10 cm high, their width following the picture's shape; the dialog
// saves them with their texts sized for that height.
constexpr double kSketchHeightCm = 10.0;

// Returns 0 only when the switch is off. A missing picture still gives 1, with nothing inserted.
int SketchIntoReport(int on, const CString& file)
{
  if (!on)
    return 0;
  if (FileExists(file))
    GetPlotGenerator().pPicture(file, 0, 0.0, kSketchHeightCm);
  return 1;
}

// Where a component's member starts along its own positions (the first support) and its drawn
// length (first to last support).
double StartOf(const C1DachInput::BauteilDef& b)
{
  return b.Auflager[0].d1;
}

double DrawnLength(const C1DachInput::BauteilDef& b)
{
  return b.Auflager[b.Auflager.GetSize() - 1].d1 - b.Auflager[0].d1;
}

// The full length along the member of a component (its load positions count from its lower end).
double MemberLength(const C1DachInput::BauteilDef& b)
{
  // When ls is not set, the last support's position serves as the length, and the origin of the
  // right rafter in PlotLast becomes 0.
  return b.ls > 0 ? b.ls : b.Auflager[b.Auflager.GetSize() - 1].d1;
}
}

C1DachPLot::C1DachPLot(C1Ostrel* pOstrel, C1RTFX* pRtfx, C1Dach* pDach, C1DachInput* pInput)
    : m_pOstrel(pOstrel), m_pRtfx(pRtfx), m_pDach(pDach), m_pInput(pInput)
{
}

int C1DachPLot::PlotSystem()
{
  return SketchIntoReport(m_pInput->m_Ausg.skizze2d, m_pInput->m_Ausg.skizze2d_datei);
}

int C1DachPLot::PlotSystem3D()
{
  return SketchIntoReport(m_pInput->m_Ausg.skizze3d, m_pInput->m_Ausg.skizze3d_datei);
}

// With a > 0 the supports and their labels are drawn; e spreads the rafters apart to make room for
// result lines; bWeiter continues the open drawing instead of starting one.
int C1DachPLot::Plot(int a, int b, int iBreite, int iHoehe, int e, int bWeiter)
{
  // Continuing calls count as well, though only an opening call uses the name, so the names of
  // successive drawings can have gaps.
  ++g_iPlotNummer;
  CString name;
  name.Format("plt%d", g_iPlotNummer);
  const auto& B = m_pInput->m_Bauteile;
  const C1DachInput::BauteilDef& b1 = B[1];
  const C1DachInput::BauteilDef& b2 = B[2];
  // With e set, kind 1 moves left and kind 2 right by this amount, and the picture widens to suit:
  // two rafters of 5 m without cantilevers give d = 3.5 and W = 17, then 22.1 after the factor
  // 1.3.
  const double d = e ? 0.7 * b1.l : 0.0;
  double W = d + b1.lku + b1.l + b1.lko, H = b1.h;
  if (m_pDach->IsBauteilVorhanden(2))
  {
    W = 2 * d + b1.lku + b1.l + b1.lko + b2.lku + b2.l + b2.lko;
    H = std::max(b1.h, b2.h);
  }
  if (e)
    W *= 1.3;
  const int nAll = m_pDach->m_nBauteile;
  if (!bWeiter)
    PlotInit(nAll, m_dTextFaktor, m_dLinienFaktor, "", W, H, iBreite, iHoehe, 0, 1, 0, name);

  const int n = e ? std::min(nAll, 4) : nAll;
  for (int i = 1; i <= n; ++i)
  {
    if (!m_pDach->IsBauteilVorhanden(i))
      continue;
    const C1DachInput::BauteilDef& c = B[i];
    const auto& A = c.Auflager;
    const int last = static_cast<int>(A.GetSize()) - 1;
    double xs = A[0].d2, ys = A[0].d3, xe = A[last].d2, ye = A[last].d3;
    const double shift = c.art == 1 ? -d : c.art == 2 ? d : 0.0;
    xs += shift, xe += shift;
    if (a > 0)
    {
      const double start = StartOf(c), length = DrawnLength(c);
      for (int k = 0; k <= last; ++k)
      {
        const C1DachInput::AuflagerDef& s = A[k];
        const CString label = s.vertikal || s.horizontal ? s.desc : CString();
        // Positions from the start of the drawn member (its upper end for the right rafter).
        double pos = s.d1 - start;
        // A foot at 0 on a drawn length of 5.77 is passed as 5.77, in line with the exchanged ends
        // given to PlotStab below.
        if (i == 2)
          pos = length - pos;
        PlotDiagrammWert(i, k + 1, label, pos, s.vertikal ? 1 : 0, 0, s.horizontal ? 1 : 0);
        PlotSelectFont(1.4, 0, 1, 0);
        if (s.vertikal || !s.horizontal)
          PlotText(s.d2 + shift, s.d3 + 0.7, label);
        else
          PlotText(s.d2 + shift + 0.7, s.d3 - 0.1, label);
        PlotPopFont();
      }
    }
    if (i == 2)
      PlotStab(i, xe, ye, xs, ys, std::min(a, 1), b, 0, 1, 1);
    else
      PlotStab(i, xs, ys, xe, ye, std::min(a, 1), b, 0, 1, 1);
    // Kept from first to last support, with the shift included but not exchanged for component 2;
    // PlotZx therefore exchanges them itself.
    m_dEnden[i][0] = xs, m_dEnden[i][1] = ys, m_dEnden[i][2] = xe, m_dEnden[i][3] = ye;
  }
  for (int j = 1; j <= n; ++j)
    if (m_pDach->IsBauteilVorhanden(j))
      PlotStab(j, m_dEnden[j][0], m_dEnden[j][1], m_dEnden[j][2], m_dEnden[j][3], 0, 0, 0, 1, 1);
  return 1;
}

// Returns 0 when the switch is off or the action has no loads, with no drawing left open. After 1
// the drawing is still open, and ClosePlot can end it.
int C1DachPLot::PlotLast(int iEinw, int iBreite, int iHoehe)
{
  if (!m_pInput->m_Ausg.plotLast)
    return 0;
  Plot(1, 0, iBreite, iHoehe, 0, 0);
  FILE* debug = DebugFile(m_pOstrel);
  int matched = 0;
  const int n = m_pDach->m_nBauteile;
  for (int c = 1; c <= n; ++c)
  {
    if (!m_pDach->IsBauteilVorhanden(c))
      continue;
    const C1DachInput::BauteilDef& bt = m_pInput->m_Bauteile[c];
    // Input positions count from the member's lower end; the drawn member starts at its first
    // support (the right rafter at its last).
    const double full = MemberLength(bt);
    // Distance from the drawing's starting end of the member to its first drawn support. With a
    // length of 7 and supports at 0.5 and 6, the right rafter gets 7 - 6 = 1; a load from 2 to 5
    // is mirrored to x = 2 and drawn at 1.
    const double origin = c == 2 ? full - (StartOf(bt) + DrawnLength(bt)) : StartOf(bt);
    for (INT_PTR k = 0; k < m_pDach->m_Lasten.GetSize(); ++k)
    {
      const C1Dach::LastDef& L = m_pDach->m_Lasten[k];
      if (L.iEinw != iEinw || L.iBauteil != c)
        continue;
      double x = L.xa, l = L.l, qa = L.qa, qe = L.qe, Px = L.P1, Pz = L.P3;
      const CString code = L.sCode;
      if (c == 2)
      {
        // The right rafter is drawn from its upper end: positions mirrored, values exchanged.
        // Its horizontal loads ("SGX", "FGS") are drawn with the list's values, which hold the
        // analysis's global values negated: drawn from the ridge, a horizontal band turns its
        // arrows round, so the picture shows the sense in which the analysis applies the load.
        x = full - (x + l);
        std::swap(qa, qe);
      }
      int direction = 0;
      double shown1 = qa, shown2 = qe;
      if (L.iArt == 1)
      {
        // A band with another code is still drawn, with direction 0.
        direction = code == "SLZ" ? 1 : code == "SGZ" ? 2 : code == "SGX" ? 3 : code == "SPZ" ? 4 : 0;
        PlotAddLasten(c, 1, 0, x - origin, l, qa, qe, 0, iEinw, "", "", direction);
      }
      else if (L.iArt == 2)
      {
        if (code == "FGS")
        {
          // One global point load becomes two, Pz and Px, with the direction numbers that the
          // bands "SGZ" and "SGX" use.
          PlotAddLasten(c, 2, 0, x - origin, l, Pz, 0, 0, iEinw, "", "", 2);
          PlotAddLasten(c, 2, 0, x - origin, l, Px, 0, 0, iEinw, "", "", 3);
        }
        else if (code == "FLS")
          PlotAddLasten(c, 2, 0, x - origin, l, Pz, 0, 0, iEinw, "", "", 1);
        shown1 = Pz, shown2 = code == "FGS" ? Px : 0.0;
      }
      // The logged x is already mirrored for component 2 but still counts from the member's end,
      // not from the drawn support. For point loads the qa and qe columns hold forces, and the
      // direction stays 0.
      if (debug)
        std::fprintf(debug,
                     "PlotLast iEinw=%2d,  iBauteil=%2d,  Code=%4s,  Richtg=%2d,   xa=%6.2lf,  xl=%6.2lf,  "
                     "qa=%6.2lf,  qe=%6.2lf\n",
                     iEinw, c, static_cast<const char*>(code), direction, x, l, shown1, shown2);
      ++matched;
    }
  }
  if (!matched)
  {
    // The drawing was opened before the loads were searched, so it has to be closed here too.
    PlotClose(1);
    return 0;
  }
  // Continues without PlotInit, which keeps the loads just added in the same drawing.
  Plot(1, 1, iBreite, iHoehe, 0, 1);
  return 1;
}

// Kinds 1 to 4 draw a pair of max and min lines for one action, kind 5 a single line per
// component, and kind 6 the line of additional cross-section z. False comes back only for kinds 1
// to 4 without notable values, before a drawing is opened.
bool C1DachPLot::PlotZx(int iEinw, int iArt, int z, const char* sLabel, const char* /*sName*/, int iBreite,
                        int iHoehe, int bReport, int, int, int)
{
  ThrowIf(iEinw < 0, "Parameter iEinw", "C1DachPLot::PLotZx");
  // The input holds up to ten additional cross-sections, each with its utilisation line.
  ThrowIf(z > 10, "Parameter iZusatzQuerschnitt", "C1DachPLot::PlotZx");
  // One unusable size replaces both, so width and height stay a matching pair.
  if (iBreite <= 0 || iHoehe <= 0)
  {
    iBreite = m_iGroesse == 2 ? 75 : 160;
    iHoehe = m_iGroesse == 2 ? 100 : 60;
  }
  const int n = std::min(m_pDach->m_nBauteile, 4);
  const CString label = sLabel ? sLabel : "";
  auto& store = m_pDach->m_ZustandsLinien;
  auto maxLine = [&](int i) -> ZustandsLinie* {
    const std::size_t at = C1Dach::ZustandsLinienIndex(iArt - 1, i, iEinw);
    return iEinw < C1Dach::kZustandsEinw && at < store.size() ? &store[at] : nullptr;
  };
  // The min lines lie four kinds behind the max lines: kind 2 asks for 1 above and 5 here. Null
  // stands for an action or index out of range, and the later tests take it as no line.
  auto minLine = [&](int i) -> ZustandsLinie* {
    const std::size_t at = C1Dach::ZustandsLinienIndex(iArt - 1 + 4, i, iEinw);
    return iEinw < C1Dach::kZustandsEinw && at < store.size() ? &store[at] : nullptr;
  };
  if (iArt >= 1 && iArt <= 4)
  {
    // A peak of 0.05 is enough for kind 4 but not for kinds 1 to 3. One such value in any
    // component lets the whole picture be drawn.
    const double limit = iArt == 4 ? 0.01 : 0.1;
    bool any = false;
    for (int i = 1; i <= n && !any; ++i)
    {
      if (!m_pDach->IsBauteilVorhanden(i))
        continue;
      for (ZustandsLinie* line : {maxLine(i), minLine(i)})
        if (line && line->HasPoints() && (std::fabs(line->Zmax) > limit || std::fabs(line->Zmin) > limit))
          any = true;
    }
    if (!any)
    {
      if (FILE* debug = DebugFile(m_pOstrel))
        std::fprintf(debug, "keine Werte für %s vorhanden\n", static_cast<const char*>(label));
      return false;
    }
  }

  // Must run before the results are placed, since it fills m_dEnden with the spread member ends.
  Plot(0, 0, iBreite, iHoehe, 1, 0);
  if (bReport && !label.IsEmpty())
    GetRtfGenerator().pParagraph(3, label);

  for (int i = 1; i <= n; ++i)
  {
    if (!m_pDach->IsBauteilVorhanden(i))
      continue;
    // Kind 6 keeps ten lines per component: component 2 with z = 3 reads index 22. The limit on z
    // at the top stops it from reaching the next component's lines.
    ZustandsLinie* A = nullptr;
    ZustandsLinie* B = nullptr;
    if (iArt >= 1 && iArt <= 4)
      A = maxLine(i), B = minLine(i);
    else if (iArt == 5 && static_cast<std::size_t>(i) < m_pDach->m_ZustandsLinienA.size())
      A = &m_pDach->m_ZustandsLinienA[static_cast<std::size_t>(i)];
    else if (iArt == 6 && z >= 1 && static_cast<std::size_t>(10 * i + z - 1) < m_pDach->m_ZustandsLinienC.size())
      A = &m_pDach->m_ZustandsLinienC[static_cast<std::size_t>(10 * i + z - 1)];
    const bool usedA = A && A->HasPoints() && (iArt != 6 || A->Zmax > 0.01);
    const bool usedB = B && B->HasPoints();
    const double length = DrawnLength(m_pInput->m_Bauteile[i]);
    // Mirrors the points of component 2: on a drawn length of 5.77, a point at 1.00 goes in at
    // 4.77. Number 1 is the max or single line, 2 the min line.
    auto feed = [&](ZustandsLinie* line, int number) {
      for (int k = 0; k < line->GetAnz(); ++k)
      {
        const float x = static_cast<float>(i == 2 ? length - line->GetX(k) : line->GetX(k));
        const float v = static_cast<float>(line->GetZ(k));
        PlotAddLinienPunkt(i, number, x, v);
      }
    };
    if (usedA)
      feed(A, 1);
    if (usedB)
      feed(B, 2);
    if (bReport)
    {
      // The ends are exchanged for component 2 so that they agree with its mirrored points.
      const double* e = m_dEnden[i];
      const bool bUtilisation = iArt == 5 || iArt == 6;
      const int m = bUtilisation ? 1 : 2;
      if (i == 2)
        PlotErgebnis(i, e[2], e[3], e[0], e[1], usedA, usedB, 1, 1, 1, m, 1, bUtilisation);
      else
        PlotErgebnis(i, e[0], e[1], e[2], e[3], usedA, usedB, 1, 1, 1, m, 1, bUtilisation);
    }
  }
  PlotClose(bReport);
  return true;
}

int C1DachPLot::ClosePlot(const char* /*sName*/, int /*iBreite*/, int /*iHoehe*/)
{
  PlotClose(1);
  return 1;
}
