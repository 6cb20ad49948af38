// PressDetail: the cross pressure of a design session (kind 9): a post (member 0) standing on a
// sill (member 1); what its setters pass and what its design leaves per load case.
#pragma once

#include <string>
#include <vector>

namespace haskel {

// One load case of the cross pressure.
struct PressCase
{
  double beams[4] = {};      // post end: sigma_c,0 (N/mm²), its utilisation, A (cm²), k_c; a beam on
                             // a supporting member: its sigma_c,90,d, utilisation, A_ef (cm²), k_c,90
  double stresses[4] = {};   // sill: sigma_m, its utilisation, tau, its utilisation (N/mm²)
  double section[4] = {};    // sill: A (cm²), I (cm⁴), W (cm³) and the effective contact area A_ef (cm²)
  double pressure[3] = {};   // sigma_c,90 (N/mm²), its utilisation, k_c,90
};

struct PressDetail
{
  int type = 3;              // 0 the post at the sill's end, 3 away from it
  int single = 1;            // 1 one post, 0 a neighbour at distance
  double distance = 0.0;     // axis distance to the neighbouring post (cm)
  double sDistance = 0.0, mortise = 0.0, aufT = 0.0;   // cm
  int flag = 0;
  bool calculated = false;
  std::vector<PressCase> cases;   // 0 the governing values, then 1 … n
  int decisive[4] = {};           // load cases (from 1) of the largest v11, v12, v09, v10
};

struct Session;
bool DesignPress(Session& s, std::string& message);

}  // namespace haskel
