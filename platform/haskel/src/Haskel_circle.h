// CircleDetail: the dowel circle of a design session (kind 3): a post and a beam joined at a
// frame corner by dowels on a circle; what its setter passes and what its design leaves.
#pragma once

#include <string>
#include <vector>

namespace haskel {

struct CircleCase
{
  int circles = 0;          // dowel circles (0 without dowels)
  double forces[7] = {};    // H, V, H/n, V/n, the moment's share per dowel (kN), Qv (beam), Qh (post) (kN)
  double radius = 0.0;      // cm
  double d = 0.0;           // mm
  double erfn = 0.0;
  int count = 0;            // dowels on the circle
  double dowel[5] = {};     // R_d, utilisation, the force, its utilisation, its angle to the beam's grain (°)
  double direction = 0.0;   // the force's angle to the horizontal, 0 … 90°
  double stresses[4] = {};  // tau of beam and post, their utilisations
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
