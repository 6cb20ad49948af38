// The roof details of a design session (kinds 81 ridge, 82 collar beam, 83 notch at a purlin,
// 84 foot purlin): what their type setters ask and what their design leaves for the getters.
#pragma once

#include "Haskel_groups.h"
#include "Haskel_joints.h"

#include <algorithm>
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
  // The rafter's seat on the purlin: four bearing checks, each area (cm²), stress, design
  // strength (N/mm²), utilisation and the force on the face (kN, signed: the vertical F_v on
  // faces 0 and 2, the horizontal F_h on 1 and 3): 0 the rafter's seat face (6.2.2 (6.16) at
  // 90° - alpha), 1 the rafter's plumb face ((6.16) at alpha), 2 the purlin under the seat, 3 the
  // purlin's side face under the plumb face (6.1.5; 1 and 3 with a birdsmouth only). In the
  // governing case 0 each check comes with the force of its own case.
  double seat[4][5] = {};
  // The birdsmouth's depth t_v against the quarter of the rafter's depth it may have (cm) and
  // their ratio (0 at a cleat).
  double depth[3] = {};
  bool cleatSection = false;   // a cleat whose net section is checked (none with a birdsmouth)
};

struct RoofCase
{
  double angles[3] = {};     // ridge vw1 … vw3, collar beam vw4 … vw6 (rad)
  double forces[3] = {};     // ridge H, V, F; collar beam F of groups 1 and 2 (kN)
  GroupCaseResult group[3];
  double stresses[3][2][4] = {};   // group, part (0 middle, 1 sides): sigma, tau, their utilisations
  // group, part (0 middle, 1 one of the two sides): splitting by the force across the member's
  // grain, EN 1995-1-1 8.1.4: the kSplitValues of the check
  double split[3][2][kSplitValues] = {};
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
  double requiredDepth = 0.0;                  // notch: the depth its bearing needs, cm
  double requiredRidge[2] = {};                // ridge over a purlin: the same by side
  int footCases[6] = {};
  int seatCases[4] = {};                       // foot: the case of each bearing check
  std::string bolt;                            // foot: the bolt's size text
};

// 6.1.5(1): the effective contact area (cm²) of a rafter of width b (cm) on a purlin, l_s (cm)
// across the purlin. The contact is lengthened along the purlin's grain, which is the rafter's
// width, by up to 30 mm on each side, no more than the contact length b and no more than the
// purlin leaves free on that side (cm: to its end, or half the distance to the next contact).
inline double PurlinContactArea(double b, double ls, double freeBefore, double freeAfter)
{
  if (!(b > 0.0) || !(ls > 0.0))
    return 0.0;
  const auto extra = [b](double free) { return std::max(0.0, std::min({3.0, b, free})); };
  return (b + extra(freeBefore) + extra(freeAfter)) * ls;
}
// What a purlin running on past the rafter leaves free on each side (cm): more than 30 mm.
constexpr double kPurlinContinues = 1.0e9;

struct Session;
// The designer of kinds 81 to 84: false with the reason in message.
bool DesignRoofDetail(Session& s, std::string& message);

}  // namespace haskel
