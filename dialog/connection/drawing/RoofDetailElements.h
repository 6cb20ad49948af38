// RoofDetailElements: the detail codes of the roof-details drawing and the document elements its
// frame finds once for the branch that draws.
#pragma once

#include "ConnectionPicture.h"

#include <trelm.h>

// The picture a roof-details drawing is asked for. A negative collar-beam code is turned into the
// positive one before its branch runs; 99 (roof positions) asks for the detail stored in the input.
enum RoofDetailCode : long
{
  kRoofPictogram = -1,
  kRoofOverview = 0,
  kRoofRidge = 1,
  kRoofCollarBeam = 2,
  kRoofFootPurlin = 4,
  kRoofNotch = 8,
  kRoofRidgeFasteners = 16,
  kRoofCollarBeamFasteners = 32,
  kRoofCollarBeamPlate = 64,
  kRoofStoredDetail = 99,
};

// The result flag of a roof-details picture (its third flag).
enum RoofDetailResults : int
{
  // the input alone: a value still to be designed reads "?"
  kRoofInput = 0,
  // the results: the design and the utilisation charts of the load case
  kRoofResults = 1,
  // the design without the charts: the report's input and load pictures of a calculated design
  kRoofDesign = kPictureDesign,
};

// The elements every branch reads; a handle is 0 where its child does not exist.
struct RoofDetailElements
{
  // Own positions: the numbered child of each kind chosen by its index key, in the input and in
  // the result element; 0 for the roof.
  TRELM_HANDLE hRidgeInput = 0, hRidgeResult = 0;
  TRELM_HANDLE hCollarInput = 0, hCollarResult = 0;
  TRELM_HANDLE hNotchInput = 0, hNotchResult = 0;
  TRELM_HANDLE hFootInput = 0, hFootResult = 0;
  // The detail drawn: the kind's elements (own positions) or the input and the result root (roof).
  TRELM_HANDLE hDetailInput = 0;
  TRELM_HANDLE hDetailResult = 0;
  // The result element; for the roof its child "all".
  TRELM_HANDLE hResultRoot = 0;
  // "lasten_<load case - 1>" and "LF_<load case>" of the detail.
  TRELM_HANDLE hLoad = 0;
  TRELM_HANDLE hLoadCaseResult = 0;
  // "LF_0" of the detail's result: the decisive case, whose designed values (counts, sizes,
  // notch depths) every picture of a calculated design draws, whichever load case it shows.
  TRELM_HANDLE hDesign = 0;
  // Own positions: "anschluss" of the input element.
  TRELM_HANDLE hConnection = 0;
  // "Nachweis" not 0: the position is checked, not designed.
  bool bCheck = false;
  // The code the branches see: 99 resolved, negative collar-beam codes made positive.
  long nCode = 0;
};
