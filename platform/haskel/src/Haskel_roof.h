// The roof details of a design session (kinds 81 ridge, 82 collar beam, 83 notch at a purlin,
// 84 foot purlin): what their type setters ask and what their design leaves for the getters.
#pragma once

#include "Haskel_groups.h"

#include <string>
#include <vector>

namespace haskel {

// A rafter notched over a purlin: the birdsmouth, its bearing and the rafter's net section.
struct NotchResult
{
  unsigned char notched = 0;
  double depth = 0.0, hn = 0.0, kv = 0.0;       // t_v and h_n (cm), k_v
  double A = 0.0, I = 0.0, W = 0.0;             // net section, cm², cm⁴, cm³
  double sigma = 0.0, tau = 0.0;                // N/mm²
  double relSigma = 0.0, relTau = 0.0;
  double bearing[8] = {};   // (utilisation, design strength N/mm²): rafter vertical, purlin vertical, rafter horizontal, purlin horizontal
  double area[4] = {};      // effective bearing areas, cm²: rafter vertical, horizontal, purlin vertical, horizontal
  double flange[7] = {};    // steel purlin: F_h, F_v (kN), M (kNcm), sigma, tau (N/mm²), their utilisations
};

// The foot purlin of one load case.
struct FootResult
{
  double tension = 0.0;     // utilisation of the bolt in tension
  double shear = 0.0;       // utilisation of the bolts in shear, or of the birdsmouth
  double lever = 0.0;       // cm
  double washer = 0.0;      // net washer area, cm²
  double bearing = 0.0;     // utilisation under the washer
  double cleat[9] = {};     // t_v required (cm), A_n, I_n, W_n, M_d (kNm), sigma, tau, their utilisations
  double rafter[7] = {};    // A_n, I_n, W_n, sigma, tau, their utilisations
};

struct RoofCase
{
  double angles[3] = {};     // ridge vw1 … vw3, collar beam vw4 … vw6 (rad)
  double forces[3] = {};     // ridge H, V, F; collar beam F of groups 1 and 2 (kN)
  GroupCaseResult group[3];
  double stresses[3][2][4] = {};   // group, part (0 middle, 1 sides): sigma, tau, their utilisations
  // group, part (0 middle, 1 one of the two sides): splitting by the force across the member's
  // grain, EN 1995-1-1 8.1.4 (8.4): F_v,Ed, F_90,Rd (kN), their ratio, b, h_e, h (cm)
  double split[3][2][6] = {};
  NotchResult notch[2];      // ridge: side 1 left, side 0 right; notch: 0
  FootResult foot;
};

struct RoofDetail
{
  // what the type setters passed
  int check = 1;
  int task = 0, taskCollar = 0;   // ridge plates or collar beam at the rafter; at the collar beam
  int parts = 0;                  // collar beam: 0 through plates, else joined directly
  bool purlin = false;            // ridge over a purlin (its notch setter was called)
  double tv[2] = {};              // ridge: notch depth of side 0 (right) and side 1 (left), cm
  double t = 0.0;                 // notch: depth, cm
  int notched = 0;                // foot: birdsmouth instead of a cleat
  double ho = 0.0, tvFoot = 0.0, l = 0.0, a1 = 0.0, a2 = 0.0;   // foot geometry, cm

  // results of the last calculation: cases 0 (governing) … n
  bool calculated = false;
  GroupDesign groups[3];
  std::vector<RoofCase> cases;
  int stressCase[2] = {}, shearCase[2] = {};   // by side (notch: 0), load-case numbers from 1
  double torsion[6][2] = {};                   // by load-duration class: left, right (kNm)
  double flangeGeometry[5] = {};               // l_f, b_ef (cm), A, W, I
  int footCases[6] = {};
  std::string bolt;                            // foot: the bolt's size text
};

struct Session;
// The designer of kinds 81 to 84: false with the reason in message.
bool DesignRoofDetail(Session& s, std::string& message);

}  // namespace haskel
