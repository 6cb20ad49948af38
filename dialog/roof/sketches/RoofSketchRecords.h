// RoofSketchRecords: the plain records a rafter-roof sketch passes from its computation to its
// drawing: the colour set, the annotations gathered from the input and the sketch geometry with
// its support, reinforcement and additional-load items. Each lives for one drawing call; the
// generated copy, comparison and destruction are all they need.
#pragma once

#include "ValueTypes.h"

#include <afx.h>
#include <windows.h>

#include <vector>

// The fourteen colours at the head of every roof-sketch annotation record (0x00BBGGRR; the top
// byte 0x01 of colours 3, 7 and 9 is passed on to the control as it stands).
struct SketchColourSet
{
  COLORREF colours[14] = {};

  COLORREF& operator[](int i) { return colours[i]; }
  COLORREF operator[](int i) const { return colours[i]; }
  bool operator==(const SketchColourSet&) const = default;
};

// Fills the set from the shared sketch colours as they are now (the preview reloads them before
// every redraw): 0 the timber members' colour, 4 and 10, 11 the two scheme colours.
void InitSketchColours(SketchColourSet& set);

// ---- Annotations (lengths m, angles radians unless named degrees)

// One drawn support.
struct SupportAnnotation
{
  int index = 0;        // 1-based place in the sorted support list
  int member = 0;       // 1 left rafter, 2 right rafter, 3 and 4 the collar beams
  int kind = 0;         // 0 free, 1 held one way, 2 held both ways
  int art = 0;          // 1 foot, 2 ridge, others intermediate
  int ausb = 0;         // the support's construction "ausb" (the hip's purlins); 0 on the rafter roofs
  CString letter;
  double symbolAngle = 0;  // degrees: 270, 180 or 0
  XYZ direction;
  double x = 0;            // position along the member as entered
  double dx = 0, dy = 0;   // notch offset
  int objectCode = 0;      // 256 + the support's index in the roof's list

  bool operator==(const SupportAnnotation&) const = default;
};

// One reinforcement of a member.
struct ReinforcementAnnotation
{
  int member = 0;
  int kind = 0;  // 1 steel profile, 2 timber
  double xa = 0, xl = 0;
  double z = 0, b = 0, depth = 0, halfWidth = 0;  // m
  CString profileSeries, profileName;
  XYVector outline;

  bool operator==(const ReinforcementAnnotation&) const = default;
};

// One additional load.
struct AdditionalLoadAnnotation
{
  int member = 0;
  int kind = 0;       // 0 uniform, 1 trapezoidal, 2 point load
  int direction = 0;  // 0 vertical, 1 horizontal, 2 normal to the roof, 3 along the roof
  double xa = 0, xl = 0, qa = 0, qe = 0;
  double angle = 0;
  int objectCode = 0;  // 0x2001 + the load's index
  CString valueText, secondText;

  bool operator==(const AdditionalLoadAnnotation&) const = default;
};

struct RoofSketchAnnotations
{
  SketchColourSet colours;
  int roofType = 0;
  bool isSingleRafter = false, isPurlinRoof = false, isRafterRoof = false, isNonSwayCollarRoof = false,
       isSwayCollarRoof = false, isHipRafter = false, isValleyRafter = false;
  bool hasLeftRafter = false, hasRightRafter = false, hasCollar1 = false, hasCollar2 = false, hasHanger1 = false,
       hasHanger2 = false, hasTie = false, supportsAtUnderside = false, hasLeftSnowGuard = false,
       hasRightSnowGuard = false, hasLeftDrift = false, hasRightDrift = false, leftDriftAtEave = false,
       rightDriftAtEave = false;
  double lb = 0, ld = 0, la = 0, ll = 0, lh = 0, lku = 0, lko = 0, lg = 0, lDriftHeight = 0;
  double rb = 0, rd = 0, ra = 0, rl = 0, rh = 0, rku = 0, rko = 0, rg = 0, rDriftHeight = 0;
  double k1b = 0, k1d = 0, k1h = 0;
  double k2b = 0, k2d = 0, k2h = 0;
  double e = 0;
  double t = 0;
  double k1ab = 0, k1ad = 0, k2ab = 0, k2ad = 0;
  double gL = 0, gaL1 = 0, gaL2 = 0, gaL3 = 0, gaL4 = 0, gaL5 = 0, gaL6 = 0, gaKragLu = 0, gaKragLo = 0;
  double gR = 0, gaR1 = 0, gaR2 = 0, gaR3 = 0, gaR4 = 0, gaR5 = 0, gaR6 = 0, gaKragRu = 0;
  double gK1 = 0, qK1 = 0, gK2 = 0, qK2 = 0;
  double sk = 0;
  double gustPressure = 0;
  double underWindLeftLower = 0, underWindRightLower = 0, underWindLeftUpper = 0;  // horizontal extents
  double loadReference = 0;
  double additionalLoadReference = 0;
  std::vector<SupportAnnotation> supports;
  std::vector<double> leftPositions, rightPositions, collar1Positions, collar2Positions;
  std::vector<ReinforcementAnnotation> reinforcements;
  std::vector<AdditionalLoadAnnotation> additionalLoads;
  double ldVertical = 0, lTotal = 0, lRise = 0, ldSin = 0, ldCos = 0;
  double rdVertical = 0, rTotal = 0, rRise = 0, rdSin = 0, rdCos = 0;
  double k1xLeft = 0, k1xRight = 0, k2xLeft = 0, k2xRight = 0;
  CString txtLku, txtLl, txtLko, txtLh, txtLa, txtLg, txtRku, txtRl, txtRko, txtRh, txtRa, txtRg, txtK1h, txtK2h;
  CString txtGL, txtGaL1, txtGaL2, txtGaL3, txtGaL4, txtGaL5, txtGaL6, txtGaKragLu, txtGaKragLo, txtGR, txtGaR1,
      txtGaR2, txtGaR3, txtGaR4, txtGaR5, txtGaR6, txtGaKragRu, txtGK1, txtQK1, txtGK2, txtQK2;
  CString txtSk, txtGust;
  CString txtUnderWind1, txtUnderWind2, txtUnderWind3;
  CString txtLeftDrift, txtRightDrift;
  double extent = 0;  // L, the largest of lh, rh, ll, rl
  double supportSymbolSize = 0, supportSymbolSize3D = 0;
  double snowGuardThickness = 0;
  double snowGuardHeight = 0;
  double supportBeamSize = 0;
  double dimensionSpacing = 0;
  double loadLineGap = 0;
  double loadBandHeight = 0;
  double loadBandHeight3D = 0;
  double underWindOffset = 0;
  double viewMargin = 0;

  bool operator==(const RoofSketchAnnotations&) const = default;
};

// ---- Geometry items

struct SupportSketchItem
{
  XY position;
  XY dimensionStart, dimensionEnd;  // intermediate supports only
  int index = 0, member = 0, kind = 0, art = 0, ausb = 0;
  CString letter;
  double symbolAngle = 0;  // degrees
  XYZ direction;
  double x = 0, dx = 0, dy = 0;
  int objectCode = 0;

  bool operator==(const SupportSketchItem&) const = default;
};

struct ReinforcementSketchItem
{
  XY first, second;  // the ends of the reinforcement's axis
  int member = 0, kind = 0;
  double xa = 0, xl = 0, z = 0, b = 0, depth = 0, halfWidth = 0;
  CString profileSeries, profileName;
  XYVector outline;

  bool operator==(const ReinforcementSketchItem&) const = default;
};

struct AdditionalLoadSketchItem
{
  XY first, second;  // the load line
  int member = 0, kind = 0, direction = 0;
  double xa = 0, xl = 0, qa = 0, qe = 0, angle = 0;
  int objectCode = 0;
  CString valueText, secondText;

  bool operator==(const AdditionalLoadSketchItem&) const = default;
};

// The item of an annotation: its fields copied, its points left at (0, 0) for the geometry.
SupportSketchItem MakeSketchItem(const SupportAnnotation& s);
ReinforcementSketchItem MakeSketchItem(const ReinforcementAnnotation& r);
AdditionalLoadSketchItem MakeSketchItem(const AdditionalLoadAnnotation& l);

// The cross-section sketch of a rafter roof: metres, the origin at the top of the ridge, x to the
// right, y up; the left rafter at x < 0.
struct RoofSketchGeometry
{
  XY ridgeTop;
  XY leftRidgeCentre, leftEaveReference, leftFootAxis, leftUpperAxis;
  XY leftRidgeBottom, leftEaveBottom, leftEaveTop, leftRidgeTop;  // the outline in drawing order
  XY leftRidgeAxis, leftEaveAxis;
  XY leftSnowGuard[4];
  XY leftChainEave, leftChainFoot, leftChainUpper, leftChainRidge;
  XY leftHeightTop, leftHeightBottom;
  XY leftAngleVertex, leftAngleEnd;
  XY leftSnowGuardMark, leftRidgeMark;
  XY leftDeadLoadStart, leftDeadLoadEnd;
  XY leftLowerCantileverLoadStart, leftLowerCantileverLoadEnd;
  XY leftUpperCantileverLoadStart, leftUpperCantileverLoadEnd;
  XYVector leftFieldPoints;
  XY rightRidgeCentre, rightEaveReference, rightFootAxis;
  XY rightRidgeBottom, rightEaveBottom, rightEaveTop, rightRidgeTop;
  XY rightRidgeAxis, rightEaveAxis;
  XY rightSnowGuard[4];
  XY rightChainEave, rightChainFoot, rightChainUpper, rightChainRidge;
  XY rightHeightTop, rightHeightBottom;
  XY rightAngleVertex, rightAngleEnd;
  XY rightSnowGuardMark, rightRidgeMark;
  XY rightDeadLoadStart, rightDeadLoadEnd;
  XY rightLowerCantileverLoadStart, rightLowerCantileverLoadEnd;
  XYVector rightFieldPoints;
  XY collar1Centre, collar1FootLevel;
  XY collar1Outline[4];  // bottom left, top left, top right, bottom right
  XY collar1AxisLeft, collar1AxisRight;
  XY hanger1Outline[6];
  XY collar1HeightTop, collar1HeightBottom;
  XY collar1DeadLoadStart, collar1DeadLoadEnd, collar1LiveLoadStart, collar1LiveLoadEnd;
  XY collar2Centre, collar2FootLevel;
  XY collar2Outline[4];
  XY collar2AxisLeft, collar2AxisRight;
  XY hanger2Outline[6];
  XY collar2HeightTop, collar2HeightBottom;
  XY collar2DeadLoadStart, collar2DeadLoadEnd, collar2LiveLoadStart, collar2LiveLoadEnd;
  XY leftFootSupport, rightFootSupport;  // the tie's ends
  XY gustLineStart, gustLineEnd;
  XY snowLineStart, snowLineEnd;
  XY leftLowerUnderWindStart, leftLowerUnderWindEnd;
  XY rightLowerUnderWindStart, rightLowerUnderWindEnd;
  XY leftUpperUnderWindStart, leftUpperUnderWindEnd;
  XY leftDriftStart, leftDriftEnd, rightDriftStart, rightDriftEnd;
  std::vector<SupportSketchItem> supports;
  std::vector<ReinforcementSketchItem> reinforcements;
  std::vector<AdditionalLoadSketchItem> additionalLoads;
  XY viewLow, viewHigh;

  bool operator==(const RoofSketchGeometry&) const = default;
};
