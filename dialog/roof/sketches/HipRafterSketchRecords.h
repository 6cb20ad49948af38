// HipRafterSketchRecords: the records a hip-rafter sketch passes from its computation to its
// drawing: the annotations gathered from the input and the coordinates of the plan of the hip
// corner and of the section through the main roof. Each lives for one drawing call.
#pragma once

#include "RoofSketchRecords.h"

#include <afx.h>

#include <vector>

// Everything the hip-rafter sketches show besides coordinates (lengths m, angles radians, loads
// in the units of the input). Sizes that are not coordinates are shares of the extent M.
struct HipRafterSketchAnnotations
{
  SketchColourSet colours;
  bool mirrored = false;  // every x of the geometry negated
  bool drawPlan = false, drawSection = false;
  bool supportsAtUnderside = false;  // support points moved by the notch offset
  bool hasDrift = false, driftAtEave = false;
  double lh = 0, lwt = 0, lwf = 0, hh = 0, lkh = 0;  // the hip member's plan and height values
  double sh = 0;                                     // spacing of the jack rafters drawn
  double qb = 0, qd = 0;                             // width and depth of the hip's section
  double t = 0;                                      // notch depth
  double e = 0;                                      // clear spacing of the main rafters in 3D
  double driftHeight = 0;
  double aT = 0;  // the hip in plan against x (the direction at right angles to the ridge)
  double aF = 0;  // the hip end's wall line against x
  double aH = 0;  // pitch of the main roof
  double lkhTanT = 0, qbVertT = 0, qdVertH = 0, qbSinT = 0, qbCosT = 0, dT = 0, dF = 0, lkhTanH = 0;
  double qdSinH = 0, qdCosH = 0;
  double hipPlanLength = 0, hipTrueLength = 0, hipTrueAngle = 0;
  CString txtLh, txtLwt, txtLwf, txtHh, txtLkh, txtSh;
  CString txtG, txtGa1, txtGa2, txtGa3, txtGa4, txtGa5, txtGa6, txtGaKrag;
  CString txtSk, txtGust, txtUnderWind, txtDrift;
  double g = 0, ga1 = 0, ga2 = 0, ga3 = 0, ga4 = 0, ga5 = 0, ga6 = 0, gaKrag = 0;
  double sk = 0, gustPressure = 0;
  double underWind = 0;  // value and horizontal length of the wind-from-below figure
  double loadReference = 0;
  double additionalLoadReference = 0;
  std::vector<SupportAnnotation> supports;  // sorted; "ausb" carries the support's construction
  std::vector<AdditionalLoadAnnotation> additionalLoads;
  std::vector<ReinforcementAnnotation> reinforcements;
  double extent = 0;  // M, the largest of lh, lwf and lwt
  double planCutDepth = 0, otherSideLength = 0, supportSymbolSize = 0, dimensionSpacing = 0, sectionGap = 0;
  double loadLineGap = 0, loadBandHeight = 0, underWindOffset = 0, titleGap = 0, extension3D = 0, viewMargin = 0;

  bool operator==(const HipRafterSketchAnnotations&) const = default;
};

// The plan of the hip corner (origin at the hip's top, x at right angles to the ridge towards the
// main eaves, y along the ridge towards the hip end) and, beside it, the section through the main
// roof (x as in the plan, y the height); metres. With `mirrored` every x is negated.
struct HipRafterSketchGeometry
{
  // ---- Plan
  XY planOrigin, hipTop, hipTip, hipFoot, ridgeCut, otherHipEnd, eaveEdgeAtTop, eaveEdgeCut, wallCut, cutCorner;
  XY hipEndWallCentre, hipEndEdgeCentre, hipEndWallCut, hipEndEdgeCut, otherHipTip;
  XY ridgeEnd3D, eaveEnd3D, otherEaveEnd3D;
  XY hipUpperEdgeTop, hipUpperEdgeTip, hipLowerEdgeTip, hipLowerEdgeTop;
  XY ridgeBandRightCut, ridgeBandLeftCut, ridgeBandLeftTop, otherHipLowerCut, otherHipUpperCut;
  XY lhDimStart, lhDimEnd, lkhDimEnd, lwtDimStart, lwtDimEnd, lwfDimStart, lwfDimEnd, shMarkStart, shMarkEnd;
  XYPairVector mainJacks, hipEndJacks;
  std::vector<SupportSketchItem> planSupports;
  // ---- Section
  XY sectionOrigin, sectionRidge, eaveTipAxis, eaveSupportAxis, otherSideAxisCut;
  XY sectionCutTop, sectionCutBottom, eaveTipLevelCut, supportLevelCut;
  XY sectionRidgeTop, eaveTipTop, eaveTipBottom, sectionRidgeBottom, otherSideCutBottom, otherSideCutTop;
  XY hhDimBottom, hhDimTop;
  XY deadLoadStart, deadLoadEnd, cantileverLoadStart, cantileverLoadEnd, underWindStart, underWindEnd;
  XY gustLineStart, gustLineEnd, snowLineStart, snowLineEnd, driftStart, driftEnd;
  XYPairVector sectionJacks;
  std::vector<SupportSketchItem> sectionSupports;
  XYVector spanPoints;  // the field loads' ends, one above each support
  XY titlePlan, titleSection;
  std::vector<AdditionalLoadSketchItem> additionalLoads;
  std::vector<ReinforcementSketchItem> reinforcements;
  XY viewLow, viewHigh;

  // Calls f on every point of the record but the view corners: the named points, both points of
  // every pair, the items' points, the span points and the titles.
  template <class F> void ForEachPoint(F&& f);

  bool operator==(const HipRafterSketchGeometry&) const = default;
};

template <class F> void HipRafterSketchGeometry::ForEachPoint(F&& f)
{
  for (XY* p : {&planOrigin, &hipTop, &hipTip, &hipFoot, &ridgeCut, &otherHipEnd, &eaveEdgeAtTop, &eaveEdgeCut,
                &wallCut, &cutCorner, &hipEndWallCentre, &hipEndEdgeCentre, &hipEndWallCut, &hipEndEdgeCut,
                &otherHipTip, &ridgeEnd3D, &eaveEnd3D, &otherEaveEnd3D, &hipUpperEdgeTop, &hipUpperEdgeTip,
                &hipLowerEdgeTip, &hipLowerEdgeTop, &ridgeBandRightCut, &ridgeBandLeftCut, &ridgeBandLeftTop,
                &otherHipLowerCut, &otherHipUpperCut, &lhDimStart, &lhDimEnd, &lkhDimEnd, &lwtDimStart, &lwtDimEnd,
                &lwfDimStart, &lwfDimEnd, &shMarkStart, &shMarkEnd, &sectionOrigin, &sectionRidge, &eaveTipAxis,
                &eaveSupportAxis, &otherSideAxisCut, &sectionCutTop, &sectionCutBottom, &eaveTipLevelCut,
                &supportLevelCut, &sectionRidgeTop, &eaveTipTop, &eaveTipBottom, &sectionRidgeBottom,
                &otherSideCutBottom, &otherSideCutTop, &hhDimBottom, &hhDimTop, &deadLoadStart, &deadLoadEnd,
                &cantileverLoadStart, &cantileverLoadEnd, &underWindStart, &underWindEnd, &gustLineStart,
                &gustLineEnd, &snowLineStart, &snowLineEnd, &driftStart, &driftEnd, &titlePlan, &titleSection})
    f(*p);
  for (XYPairVector* list : {&mainJacks, &hipEndJacks, &sectionJacks})
    for (XYPair& pair : *list)
      f(pair.p1), f(pair.p2);
  for (std::vector<SupportSketchItem>* list : {&planSupports, &sectionSupports})
    for (SupportSketchItem& s : *list)
      f(s.position), f(s.dimensionStart), f(s.dimensionEnd);
  for (XY& p : spanPoints)
    f(p);
  for (AdditionalLoadSketchItem& l : additionalLoads)
    f(l.first), f(l.second);
  for (ReinforcementSketchItem& r : reinforcements)
    f(r.first), f(r.second);
}
