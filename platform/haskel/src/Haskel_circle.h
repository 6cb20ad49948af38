// CircleDetail: the dowel circle of a design session (kind 3): a post and a beam joined at a
// frame corner by dowels on a circle; what its setter passes and what its design leaves.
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

struct CircleCase
{
  double forces[7] = {};    // H, V, H/n, V/n, the moment's share per dowel (kN), Qv (beam), Qh (post) (kN)
  double radius = 0.0;      // cm
  double d = 0.0;           // mm
  double erfn = 0.0;
  int count = 0;            // dowels on the circle
  std::vector<CircleDowel> dowels;   // counterclockwise from the one level with the centre, on its right
  double governing = 0.0;   // the largest utilisation of a dowel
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
