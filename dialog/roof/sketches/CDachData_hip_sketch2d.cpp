// CDachData: the 2D sketch of the hip rafter: the plan of the hip corner with its jack rafters,
// walls, purlins and dimensions, beside it the section through the main roof with the loads,
// reinforcements, additional loads, supports and their dimensions, and the two titles.
#include "CDachData.h"

#include "CPlavox2D.h"
#include "HipRafterSketchRecords.h"
#include "SketchPainter.h"
#include "roof_sketch_shared.h"
#include "toolbox_builders.h"
#include "toolbox_geometry.h"
#include "toolbox_numeric.h"

#include <sarnik.h>

#include <numbers>

namespace
{
constexpr COLORREF kBlack = 0;
constexpr COLORREF kLightGrey = 0xC0C0C0;
constexpr COLORREF kPurlinGrey = 0x808080;

// The field loads ga1 … ga6: a seventh and further span draws nothing.
constexpr std::size_t kFieldLoads = 6;

CString Tr(LPCTSTR pszText) { return SARNIK_Translate("Ostrel Eingabe", "statik_i_dach", "DachDraftGS", pszText); }

// The line through p parallel to the line through a and b, up to where it meets the line through
// c and d.
XY ParallelUpTo(XY p, XY a, XY b, XY c, XY d)
{
  return IntersectLines(LineThrough(p, MakePoint2D(p.x + b.x - a.x, p.y + b.y - a.y)), LineThrough(c, d));
}
} // namespace

void CDachData::DrawHipRafterSketch2D(CPlavox2D* pControl, BOOL bSecondaryControl)
{
  const DACH_GrafikType& opt = m_Steu.grafik;
  HipRafterSketchAnnotations a;
  CollectHipRafterSketchAnnotations(a, false);
  if (bSecondaryControl)
    a.drawPlan = false;
  HipRafterSketchGeometry g;
  ComputeHipRafterGeometry(g, a, opt.lasten2d == 0 || bSecondaryControl);

  const SketchControlScope scope(m_p2DControl, pControl);
  CPlavox2D* c = m_p2DControl;
  if (!c)
    return;

  SketchPainter p;
  const double h = BeginRoofSketch2D(*this, p, c, g.viewLow, g.viewHigh, bSecondaryControl ? pControl : nullptr);
  const CString title = Tr("Gratsparren");

  auto polygon = [&](COLORREF fill, const XYVector& points) {
    p.SetLineStyle(c, kBlack, 0, fill, 0);
    p.DrawPolygon(c, points);
  };
  const std::vector<SupportSketchItem>* supportLists[] = {&g.planSupports, &g.sectionSupports};
  auto drawSupports = [&](int view) {
    p.Style().symbolSize = a.supportSymbolSize;
    if (opt.auflager2d)
      for (const SupportSketchItem& s : *supportLists[view])
        p.DrawSupport(c, s.position, s.kind, s.symbolAngle, s.letter);
  };

  if (a.drawPlan)
  {
    // Roof edges, the cut-off edges and the jack rafters in light grey, the walls in black.
    p.SetColourAndKind(c, kLightGrey, 0);
    DrawSegment(p, c, g.hipTip, g.eaveEdgeCut);
    DrawSegment(p, c, g.hipTip, g.hipEndEdgeCentre);
    DrawSegment(p, c, g.hipEndEdgeCentre, g.hipEndEdgeCut);
    DrawSegment(p, c, g.hipTop, g.eaveEdgeAtTop);
    DrawSegment(p, c, g.hipTop, g.hipEndEdgeCentre);
    p.SetColourAndKind(c, kLightGrey, 3);
    DrawSegment(p, c, g.eaveEdgeCut, g.cutCorner);
    DrawSegment(p, c, g.cutCorner, g.hipEndEdgeCut);
    p.SetColourAndKind(c, kLightGrey, 0);
    for (const XYPairVector* jacks : {&g.mainJacks, &g.hipEndJacks})
      for (const XYPair& j : *jacks)
        DrawSegment(p, c, j.p1, j.p2);
    p.SetColourAndKind(c, kBlack, 0);
    DrawSegment(p, c, g.hipFoot, g.wallCut);
    DrawSegment(p, c, g.hipFoot, g.hipEndWallCentre);
    DrawSegment(p, c, g.hipEndWallCentre, g.hipEndWallCut);

    // Purlins from an intermediate support: along the hip end's wall to its centre line (round
    // the hip end), along the ridge to the main roof's line across the hip's top (main roof).
    p.SetLineStyle(c, kPurlinGrey, 0, kPurlinGrey, 0);
    for (const SupportSketchItem& s : g.planSupports)
    {
      if (s.art != 3)
        continue;
      if (s.ausb == 2 || s.ausb == 3)
        DrawSegment(p, c, s.position,
                    ParallelUpTo(s.position, g.hipFoot, g.hipEndWallCentre, g.hipTop, g.hipEndEdgeCentre));
      if (s.ausb == 2 || s.ausb == 5)
        DrawSegment(p, c, s.position,
                    ParallelUpTo(s.position, g.hipTop, g.ridgeCut, g.hipTop, g.eaveEdgeAtTop));
    }

    // The hip in colour 0, the ridge and the opposite hip in colour 1.
    polygon(a.colours[0], MakeXYVector5(g.hipUpperEdgeTop, g.hipUpperEdgeTip, g.hipLowerEdgeTip, g.hipLowerEdgeTop,
                                        g.hipTop));
    polygon(a.colours[1], MakeXYVector8(g.hipTop, g.hipLowerEdgeTop, g.ridgeBandRightCut, g.ridgeBandLeftCut,
                                        g.ridgeBandLeftTop, g.otherHipLowerCut, g.otherHipUpperCut,
                                        g.hipUpperEdgeTop));
    drawSupports(0);
    if (opt.bemassung2d)
    {
      DrawDimensionX(p, c, g.lhDimStart, g.lhDimEnd, a.txtLh, 15);
      DrawDimensionX(p, c, g.lhDimEnd, g.lkhDimEnd, a.txtLkh, 19);
      DrawDimensionY(p, c, g.lwtDimStart, g.lwtDimEnd, a.txtLwt, 16);
      DrawDimensionY(p, c, g.lwfDimStart, g.lwfDimEnd, a.txtLwf, 17);
    }
  }

  if (a.drawSection)
  {
    const double s = a.mirrored ? -1.0 : 1.0, pi = std::numbers::pi;
    p.SetColourAndKind(c, kLightGrey, 3);
    DrawSegment(p, c, g.sectionCutTop, g.sectionCutBottom);
    p.SetColourAndKind(c, kLightGrey, 0);
    for (const XYPair& j : g.sectionJacks)
      DrawSegment(p, c, j.p1, j.p2);
    DrawSegment(p, c, g.eaveSupportAxis, g.supportLevelCut);
    p.SetColourAndKind(c, kBlack, 0);
    DrawSegment(p, c, g.eaveTipAxis, g.eaveTipLevelCut);
    polygon(a.colours[0], MakeXYVector4(g.sectionRidgeTop, g.eaveTipTop, g.eaveTipBottom, g.sectionRidgeBottom));
    polygon(a.colours[1],
            MakeXYVector4(g.sectionRidgeTop, g.sectionRidgeBottom, g.otherSideCutBottom, g.otherSideCutTop));

    const double R = a.loadReference, B = a.loadBandHeight;
    if (opt.lasten2d)
    {
      auto load = [&](XY p1, XY p2, double value, double angle, long code, const CString& text) {
        p.DrawAreaLoad(c, p1, p2, R, B, value, value, angle, code, text, "", -1);
      };
      load(g.deadLoadStart, g.deadLoadEnd, a.g, -a.aH * s, 0x1000, a.txtG);
      load(g.cantileverLoadStart, g.cantileverLoadEnd, a.gaKrag, -a.aH * s, 0x1010, a.txtGaKrag);
      load(g.underWindStart, g.underWindEnd, a.underWind, -pi, 0x1037, a.txtUnderWind);
      // The gust figure stands outside the eaves: right of its line when the eaves lie left of
      // it, else left of it.
      load(g.gustLineStart, g.gustLineEnd, a.gustPressure, g.gustLineStart.x >= g.eaveTipTop.x ? pi : 2 * pi,
           0x1035, GustLabel(c, p.Style().textHeight, a.txtGust, g.gustLineStart, g.gustLineEnd));
      load(g.snowLineStart, g.snowLineEnd, R, 0, 0x1036, a.txtSk);
      const double fields[kFieldLoads] = {a.ga1, a.ga2, a.ga3, a.ga4, a.ga5, a.ga6};
      const CString* const texts[kFieldLoads] = {&a.txtGa1, &a.txtGa2, &a.txtGa3, &a.txtGa4, &a.txtGa5, &a.txtGa6};
      for (std::size_t i = 0; i + 1 < g.spanPoints.size() && i < kFieldLoads; ++i)
        load(g.spanPoints[i], g.spanPoints[i + 1], fields[i], -a.aH * s, 0x1001 + static_cast<long>(i), *texts[i]);
      // The load figure's first value belongs to its left end: the drift is highest at the eaves
      // end (driftEnd) or at the ridge end, whichever side the sketch draws them.
      if (a.hasDrift)
      {
        const bool highAtLeft = a.driftAtEave == (g.driftEnd.x < g.driftStart.x);
        p.DrawAreaLoad(c, g.driftStart, g.driftEnd, 1.0, B, highAtLeft ? 1 : 0, highAtLeft ? 0 : 1, 0, 0x1040, "",
                       a.txtDrift, -1);
      }
    }

    if (opt.querschnittsverst2d && opt.berart == 1)
      DrawReinforcementBars(p, c, g.reinforcements, a.colours);

    // Additional loads; qe belongs to the far end (first), qa to the near one, on whichever side
    // of the figure they are drawn.
    if (opt.zlasten2d)
      for (const AdditionalLoadSketchItem& l : g.additionalLoads)
      {
        const double R2 = a.additionalLoadReference;
        if (l.kind == 2)
          p.DrawPointLoad(c, l.first, R2, B, l.qa, s * l.angle, l.objectCode, l.valueText, -1);
        else
        {
          const bool farAtLeft = l.first.x <= l.second.x;
          p.DrawAreaLoad(c, l.first, l.second, R2, B, farAtLeft ? l.qe : l.qa, farAtLeft ? l.qa : l.qe, s * l.angle,
                         l.objectCode, l.valueText, l.secondText, -1);
        }
      }

    drawSupports(1);
    if (opt.bemassung2d)
    {
      DrawDimensionY(p, c, g.hhDimBottom, g.hhDimTop, a.txtHh, 18);
      if (opt.auflager2d)
        for (const SupportSketchItem& item : g.sectionSupports)
          DrawDimensionX(p, c, item.dimensionStart, item.dimensionEnd, FormatNumber(item.x, 2) + " m",
                         item.objectCode);
    }
  }

  p.SetColour(c, kBlack, FALSE);
  p.SetTextSize(c, static_cast<float>(1.1 * h), 16);
  p.ShowMessage(c, title, 36, FALSE, 25);
  if (a.drawPlan)
    p.DrawTextCentered(c, g.titlePlan, a.mirrored ? 2 : 1, Tr("Draufsicht"), 0);
  if (a.drawSection && !bSecondaryControl)
    p.DrawTextCentered(c, g.titleSection, a.mirrored ? 1 : 2, Tr("Schnitt durch Hauptdach"), 0);
  p.Refresh2D(c);
}
