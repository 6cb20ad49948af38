// ValleyRafterGeometry: the coordinates of the valley-rafter pictures computed from the sketch
// data: the plan of the main and the secondary roof with both valley rafters, the secondary ridge
// and all rafters, and the section through the main roof with its dimension points, support
// figures, load bands and titles. Each lives for one drawing call.
#pragma once

#include "RoofSketchRecords.h"
#include "ValleyRafterSketchData.h"

#include <vector>

// A figure's points followed by a copy of its entry.
using SupportFigure = SupportSketchItem;
using LoadFigure = AdditionalLoadSketchItem;
using ReinforcementFigure = ReinforcementSketchItem;

// Metres. Plan: x from the main roof towards the secondary roof, y along the main eaves, the
// origin between the secondary roof's eaves corners. Section: x across the main roof, y up.
struct ValleyRafterGeometry
{
  // ---- Plan
  XY outlinePoints[17];  // P0 … P16, the outline of both roofs
  XY wallCornerA, gableWallA, gableWallB, wallCornerB, gableMid, valleyPoint;
  XY ridgeCornerPlus, ridgeCornerMinus, ridgeValleyBJoint, valleyBCornerPlus, valleyBCornerMinus,
      valleyBValleyAJoint, valleyACornerPlus, valleyACornerMinus, valleyARidgeJoint, valleyAValleyBJoint,
      valleyBWallCross;
  XY valleyBAtRidgeStrip, valleyAAtRidgeStrip, ridgeAtRidgeStrip, valleyBAtWall, valleyAAtWall;
  XY dimRidgeBottom, dimWallBottom, dimEavesBottom, dimGableMid, dimGableWallB, angleMarkCorner, angleMarkLow;
  XYPairVector mainRafters, secondaryRafters;
  Line2D eavesLineA, gableLine, eavesLineB, valleyAPlus, valleyAMinus, valleyBPlus, valleyBMinus, ridgePlus,
      ridgeMinus, valleyLineA, valleyLineB, ridgeLine;
  std::vector<SupportFigure> planSupportFigures;

  // ---- Section
  XY sectionOffset, apex, eavesLeft, eavesRight, valleyTop, secondaryRidgeEnd, wallRight, eavesLevelEnd;
  XY rightUpperStart, rightUpperEnd, rightLowerEnd, rightLowerStart, leftLowerEnd, leftUpperEnd;
  XY ridgeBandUpperJoint, ridgeBandEndUpper, ridgeBandEndLower, ridgeBandLowerJoint, ridgeBandUnderJoint;
  XY farApexLevel, farLowerEndLevel, farEavesLevel, valleyCutFoot;
  XY dimChainWall, dimChainSecondaryRidge, dimChainApex, dimValleyEaves, dimValleyTop, dimOverhangEaves,
      dimOverhangWall;
  XY windStart, windEnd, snowAxisLow, snowAxisTop, snowStart, snowEnd, driftStart, driftEnd;
  XYPairVector sectionRafters;
  Line2D rafterLeft, rafterRight, rightUpper, rightLower, leftLower, leftUpper, secondaryRidge;
  std::vector<SupportFigure> sectionSupportFigures;
  XYVector supportLabelPoints;
  XY planTitle, sectionTitle;
  std::vector<LoadFigure> loadFigures;
  std::vector<ReinforcementFigure> reinforcementFigures;
  XY extentMin, extentMax;

  // Calls f on every point of the record but the Line2D members: the named points, both points
  // of every segment, the figures' points, the label points, the titles and the extents.
  template <class F> void ForEachPoint(F&& f);
};

// Fills g from the sketch data (a copy the routine owns). loadsHidden: the caller draws no
// loads, so the additional loads neither compete with the dimension bands nor raise the snow.
void ComputeValleyRafterGeometry(ValleyRafterGeometry& g, ValleyRafterSketchData data, bool loadsHidden);

template <class F> void ValleyRafterGeometry::ForEachPoint(F&& f)
{
  for (XY& p : outlinePoints)
    f(p);
  for (XY* p :
       {&wallCornerA, &gableWallA, &gableWallB, &wallCornerB, &gableMid, &valleyPoint, &ridgeCornerPlus,
        &ridgeCornerMinus, &ridgeValleyBJoint, &valleyBCornerPlus, &valleyBCornerMinus, &valleyBValleyAJoint,
        &valleyACornerPlus, &valleyACornerMinus, &valleyARidgeJoint, &valleyAValleyBJoint, &valleyBWallCross,
        &valleyBAtRidgeStrip, &valleyAAtRidgeStrip, &ridgeAtRidgeStrip, &valleyBAtWall, &valleyAAtWall,
        &dimRidgeBottom, &dimWallBottom, &dimEavesBottom, &dimGableMid, &dimGableWallB, &angleMarkCorner,
        &angleMarkLow, &sectionOffset, &apex, &eavesLeft, &eavesRight, &valleyTop, &secondaryRidgeEnd, &wallRight,
        &eavesLevelEnd, &rightUpperStart, &rightUpperEnd, &rightLowerEnd, &rightLowerStart, &leftLowerEnd,
        &leftUpperEnd, &ridgeBandUpperJoint, &ridgeBandEndUpper, &ridgeBandEndLower, &ridgeBandLowerJoint,
        &ridgeBandUnderJoint, &farApexLevel, &farLowerEndLevel, &farEavesLevel, &valleyCutFoot, &dimChainWall,
        &dimChainSecondaryRidge, &dimChainApex, &dimValleyEaves, &dimValleyTop, &dimOverhangEaves,
        &dimOverhangWall, &windStart, &windEnd, &snowAxisLow, &snowAxisTop, &snowStart, &snowEnd, &driftStart,
        &driftEnd, &planTitle, &sectionTitle, &extentMin, &extentMax})
    f(*p);
  for (XYPairVector* list : {&mainRafters, &secondaryRafters, &sectionRafters})
    for (XYPair& pair : *list)
      f(pair.p1), f(pair.p2);
  for (std::vector<SupportFigure>* list : {&planSupportFigures, &sectionSupportFigures})
    for (SupportFigure& s : *list)
      f(s.position), f(s.dimensionStart), f(s.dimensionEnd);
  for (XY& p : supportLabelPoints)
    f(p);
  for (LoadFigure& l : loadFigures)
    f(l.first), f(l.second);
  for (ReinforcementFigure& r : reinforcementFigures)
    f(r.first), f(r.second);
}
