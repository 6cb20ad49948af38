// CircleDetail: the dowel circle of a design session (kind 3): a post and a beam joined at a
// frame corner by dowels on one or more concentric circles; what its setter passes and what its
// design leaves.
#pragma once

#include "Haskel_joints.h"

#include <string>
#include <vector>

namespace haskel {

// One dowel on the circle: R_d, its force (kN), their ratio, the force's angle to the beam's grain
// and to the horizontal (0 … 90°).
struct CircleDowel
{
  double Rd = 0.0, force = 0.0, rel = 0.0, toBeam = 0.0, toHorizontal = 0.0;
};

// One circle of dowels: its radius, its count, the count it needs and its dowel of the largest
// utilisation.
struct CircleRing
{
  double radius = 0.0;      // cm
  int count = 0;
  double erfn = 0.0;
  double moment = 0.0;      // the moment's share of each of its dowels, M r / sum(n r²) (kN)
  CircleDowel governing;
};

struct CircleCase
{
  // H, V, per dowel H/n and V/n of all n dowels, the moment's share of a dowel on the outermost
  // circle (kN), Qv (beam), Qh (post) (kN)
  double forces[7] = {};
  double d = 0.0;           // mm
  std::vector<CircleRing> rings;   // from the outermost circle inwards; none without dowels
  double governing = 0.0;   // the largest utilisation of a dowel of any circle
  double stresses[4] = {};  // tau of beam and post, their utilisations
  // splitting by the shear force beside the circle, EN 1995-1-1 8.1.4, of 0 one part of the post
  // and 1 the beam: the kSplitValues of the check
  double split[2][kSplitValues] = {};
};

struct CircleDetail
{
  int check = 1, task = 0;
  std::string size;
  std::vector<CircleCase> cases;   // 0 the governing case, then 1 … n
  bool calculated = false;
};

struct Session;
bool DesignDowelCircle(Session& s, std::string& message);

}  // namespace haskel
