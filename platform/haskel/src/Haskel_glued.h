// GluedDetail: the glued-in steel rods of a design session (kind 10): a grid of rods in the end
// grain (system 31) or the side (system 32) of member 0, its load cases or load combinations,
// and what its design leaves per case.
#pragma once

#include <string>
#include <vector>

namespace haskel {

// One load case as passed: its number, N, Qy, Qz (kN), Mx, My, Mz (kNm) and its class.
struct GluedLoad
{
  int number = 0;
  double f[6] = {};
  int loadClass = 0;
};

// One rod of one case.
struct GluedRod
{
  double forces[5] = {};   // F_ax, F_la,y, F_la,z, F_la (kN), angle of F_la to the grain (degrees)
  double rd[5] = {};       // R_ax,d, R_la,d (kN), their utilisations, the combined utilisation
  double wood[5] = {};     // y, z (cm), A_ef (cm²), sigma_t (N/mm²), its utilisation
};

struct GluedCase
{
  int loadClass = 0;
  double ay = 0.0, az = 0.0;   // spacings used (cm)
  int nY = 0, nZ = 0;
  std::string size;
  double N = 0.0, R90d = 0.0, relR90d = 0.0;   // kN, kN, 1
  double utilisation = 0.0;
  std::vector<GluedRod> rods;
};

struct GluedDetail
{
  int check = 1;        // not 0: the layout is given
  int task = 0;         // without check: 0 spacings, 1 counts, 2 diameter designed
  int design = 1;       // 1 single load cases, otherwise combinations
  int fibre = 0;        // 0 rods along the grain, 1 into the side across the height, 2 across the width
  std::vector<GluedLoad> loads;
  std::vector<std::string> combinations;
  bool calculated = false;
  std::vector<GluedCase> cases;   // 0-based: the load cases, or the combinations, in order
  int decisive[9] = {};           // case, rod of the largest axial, lateral, combined, wood tension; case of R90
};

struct Session;
bool DesignGluedRods(Session& s, std::string& message);
// The factors of a combination rule "1.35 * (1 + 2) + 1.5 * (3)" by load-case number; the pairs
// in the rule's order (a case named twice keeps both).
std::vector<std::pair<int, double>> CombinationFactors(const std::string& rule);

// R_ax,d of one glued-in rod (N): the smaller of its steel (a threaded rod's stress area at
// 0.9 f_u / gamma_M2, a reinforcing bar's yield) and the bond line pi d l_ad f_k1,d.
double GluedRodAxialResistance(double d, double ladMm, double kmod, int grade, bool rebar);

}  // namespace haskel
