// SheetDetail: the lap joint of a design session (kind 2): a member halved over the joint and
// fastened in single shear between its halves; what its type setter passes and what its design
// leaves besides the group results.
#pragma once

#include <string>
#include <vector>

namespace haskel {

struct SheetCase
{
  double stresses[8] = {};   // utilisation of tau, of sigma, tau, sigma, edge stresses top/bottom left/right
  double excenter[4] = {};   // exQ (cm), exM (kNcm), utilisation, sigma
  double lying[8] = {};      // the lying blade's seat: bearing, utilisation, tau, utilisation, resistance, utilisation, combination, Q
};

struct SheetDetail
{
  int groups = 0;            // 0 one group, 1 two groups at distance `distance`
  int cut = 0;               // 20 and above: the lying blade, halved in height
  double distance = 0.0;     // cm
  int check = 1, task = 0;
  std::vector<SheetCase> cases;   // 0 the governing case, then 1 … n
};

struct Session;
bool DesignLapJoint(Session& s, std::string& message);

}  // namespace haskel
