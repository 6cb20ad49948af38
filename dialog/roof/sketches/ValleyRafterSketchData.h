// ValleyRafterSketchData: the value record of the valley-rafter pictures: the valley inputs with
// their defaults, derived angles and lengths, the scale and its multiples, colours, view flags,
// supports, reinforcements, additional loads and the load texts, gathered from a roof position.
#pragma once

#include "RoofSketchRecords.h"

#include <afx.h>

#include <vector>

class CDachData;

// The entries share the layout of the rafter-roof sketches' annotations.
using SketchSupportEntry = SupportAnnotation;
using SketchAdditionalLoadEntry = AdditionalLoadAnnotation;
using SketchReinforcementEntry = ReinforcementAnnotation;

// Lengths in metres, angles in radians. Copies copy every member.
struct ValleyRafterSketchData
{
  SketchColourSet colours;

  // View flags.
  bool mirrorX = true, planView = true, sectionView = true;
  bool supportOffset = false;     // supports moved by the notch depth (the 3D sketch)
  bool driftHeightGiven = false;  // "schneeAnsammHL" > 0
  bool driftAtEaves = false;      // "schneeAnsammSL" is 0

  // Valley inputs (syst\kehl), the defaults in place of values not entered.
  double lh = 0, ln = 0, lkh = 0, lkh2 = 0, hn = 0;
  double a = 0;  // angle between the eaves of the main and the secondary roof
  double dhn = 0;

  // Cross-section and the rafter spacing drawn.
  double qb = 0, qd = 0, t = 0, e = 0;
  double driftHeight = 0;

  // Derived values.
  double valleyPlanAngle = 0;  // β, valley rafter B in plan against the main eaves
  double pitchMain = 0;        // φ
  double pitchSecondary = 0;
  double widthA = 0, overhangA = 0, eavesLengthA = 0, eavesLengthB = 0;
  double valleyRun = 0, overhangDrop = 0, depthVertical = 0;

  // Texts: the dimensions 1 to 6 (left empty), the values of g, ga1 … ga6 and ga_krag.
  CString dimensionTexts[6];
  CString loadTexts[8];
  CString snowText, gustText, underWindText, driftText;

  // Loads as entered.
  double g_l = 0, ga_l[6] = {}, ga_krag_lu = 0, sk = 0, q = 0;
  double underWindExtent = 0;  // "unterWindLU" + lkh
  double maxLoad = 0, maxAdditionalLoad = 0;

  std::vector<SketchSupportEntry> supports;
  std::vector<SketchAdditionalLoadEntry> additionalLoads;
  std::vector<SketchReinforcementEntry> reinforcements;

  // S and the offsets, text sizes and margins in proportion to it.
  double sketchScale = 0;
  double gableOffset = 0;      // 0.9 S: the secondary roof beyond the main roof's eaves
  double planMargin = 0;       // 0.4 S: the plan beyond the secondary roof's eaves
  double symbolSize = 0;       // 0.05 S
  double dimensionGap = 0;     // 0.15 S
  double sectionGap = 0;       // 0.4 S: between plan and section
  double ridgeExtension = 0;   // 0.9 S: the secondary ridge beyond the eaves in the section
  double loadBandHeight = 0;   // 0.17 S
  double labelRowStep = 0;     // 0.15 S
  double loadLineGap = 0;      // 0.07 S
  double angleMarkOffset = 0;  // 0.2 S
  double extension3D = 0;      // 0.5 S
  double viewMargin = 0;       // 0.15 S

  bool operator==(const ValleyRafterSketchData&) const = default;
};

// Fills data from the roof's valley rafter; supportOffset moves the supports by the notch depth.
// Writes each drawn support's letter into the description of its support in the roof's support
// list and in the valley rafter's list.
void PrepareValleyRafterSketchData(CDachData& roof, ValleyRafterSketchData& data, bool supportOffset);
