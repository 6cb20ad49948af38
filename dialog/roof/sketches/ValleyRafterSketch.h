// ValleyRafterSketch: the 2D sketch (plan and section) and the 3D model of the valley-rafter
// roof, and the polygon sets of the model built from the sketch data and its geometry.
#pragma once

#include "CPolyField.h"
#include "ValleyRafterGeometry.h"
#include "ValleyRafterSketchData.h"

#include <vector>

class CDachData;
class CPlavox2D;
class CPlavox3D;

// The plan with its title "Draufsicht" and the section "Schnitt durch Hauptdach" into the given
// control, or the roof's current 2D control when none is given (nothing without either); the
// given control stands in for the roof's while drawing. dialogMode (the additional-loads page)
// leaves the plan and the section title out and lays the loads out alone.
void DrawValleyRafterSketch2D(CDachData& roof, CPlavox2D* control, bool dialogMode);

// The 3D model into the roof's current 3D control; nothing without one.
void DrawValleyRafterSketch3D(CDachData& roof);

// The eleven drawn polygon sets of the model, in the order they are drawn.
struct ValleyRafterModel
{
  enum Set
  {
    kRidgePurlin,
    kSecondaryRidge,
    kValleyB,
    kValleyA,
    kFarRafters,
    kNearRafters,
    kSecondaryRafters,
    kSecondaryRaftersMirrored,
    kSupports,
    kSteel,
    kTimber,
    kSetCount
  };
  std::vector<CPolyField> sets;
};

// Builds the model on the control (null: fields without a window) from the unmirrored geometry
// of the data; with the data's mirror flag set every set is mirrored at x = 0 afterwards. The
// supports and the reinforcements are built when asked.
ValleyRafterModel BuildValleyRafterModel(const ValleyRafterSketchData& data, const ValleyRafterGeometry& g,
                                         CPlavox3D* control, bool supports, bool reinforcements);

// The turns of the valley rafters built along y: B about x by tiltB (up from P4 to V), then
// about z by turnB; A likewise by −tiltA and −turnA towards P1.
struct ValleyRafterTurns
{
  double tiltB = 0, turnB = 0, tiltA = 0, turnA = 0;
};
ValleyRafterTurns ValleyRafterAngles(const ValleyRafterSketchData& data, const ValleyRafterGeometry& g);
// Turns and moves a field built along y from the origin onto valley rafter B's axis, whose start
// lies at (P4, ze + qd / 2).
void PlaceOnValleyB(const ValleyRafterSketchData& data, const ValleyRafterGeometry& g, CPolyField& field);
