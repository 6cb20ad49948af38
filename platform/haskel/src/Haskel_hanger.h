// HangerDetail: the hanger of a design session (kind 1): a beam hung from a post by two steel
// straps, a pressure plate under the beam, the straps' welds, a screw bolt and the fasteners
// between the straps and the post; what its setters pass and what its design leaves.
#pragma once

#include <string>
#include <vector>

namespace haskel {

struct HangerPlate
{
  double b = 0.0, t = 0.0, l = 0.0;   // width, thickness, length (cm)
  double s0 = 0.0, s1 = 0.0, s2 = 0.0, s3 = 0.0;   // design strengths as passed (N/mm²): normal, …, shear
};

// One load case of the hanger; the index lists of the checks follow HangerCase::rel.
struct HangerCase
{
  double hb[4] = {};    // the beam's bearing area on the plate (cm²), post net A, I, W
  double hbS[4] = {};   // post: sigma_t,0, its utilisation, tau, its utilisation
  double hbC[4] = {};   // sigma_c,90 and utilisation of the beam's upper face under the cross
                        // timber, then of the beam on the pressure plate
  double cb[3] = {};    // beam net A, I, W
  double cbS[4] = {};   // beam: sigma, its utilisation, tau, its utilisation
  double cbC[2] = {};   // the cross timber's lower face on the beam (without one: the beam on the
                        // pressure plate)
  int kpOk = 0;         // 1: the straps' eccentricity moment finds fasteners in tension above the
                        // compression zone on the post
  double kp[7] = {};    // cross timber A_n; the compression zone x on the post (cm), k_c,90 of it;
                        // cross timber sigma (N_q, M_q), rel, tau (Q_q), rel
  double ppS[4] = {};   // pressure plate: sigma, rel, tau, rel
  double ppF[4] = {};   // q, g (kN/m), the support force of one bolt (kN), extreme M (kNm)
  double ppSec[7] = {}; // effective width b_m, cantilever (or load length), span (cm), shear area,
                        // A_n (cm²), I_n (cm⁴), W_n (cm³)
  double smpS[4] = {};  // straps: sigma, rel, tau, rel
  double smpSec[5] = {};// eccentricity (cm), M (kNcm), A_n, I_n, W_n
  double weld[4] = {};  // A_Naht (mm²), sigma, allowed, rel
  double bolt[3] = {};  // N of one bolt, allowed N (kN), rel
  double fast[8] = {};  // force per fastener, tension of one strap's fasteners (kN), R_d, R_ax,d,
                        // rel, rel axial, interaction (8.28), n_ef
  double press[5] = {}; // post across the grain under a strap: D (kN), sigma_c,90,d, k_c,90 f_c,90,d
                        // (N/mm²), rel; the largest fastener's tension (kN)
  double weight[4] = {};// design self-weights (kN): the pressure plate, one bolt, one strap; gamma_G
  double block[6] = {}; // block shear of the post at the straps' fasteners (Annex A): F_bs,Ed, F_bs,Rd (kN),
                        // the utilisation, A_net,t, A_net,v (mm²) of one face, t_ef (mm)
};

struct HangerDetail
{
  double aw = 0.0, al = 0.0, w0 = 0.0, w11 = 0.0;   // weld throat, length (mm), strengths (N/mm²)
  int cross = 0, hole = 0;                          // cross timber present, bolt hole through the beam
  double d = 0.0, As = 0.0, fb = 0.0;               // bolt diameter (mm), stress area (cm²), strength (N/mm²)
  HangerPlate plate[2];                             // 0 the pressure plate, 1 the straps
  bool calculated = false;
  std::vector<HangerCase> cases;                    // 0 the governing case, then 1 … n
  int decisive[16] = {};                            // load cases (from 1) of the sixteen checks
};

struct Session;
bool DesignHanger(Session& s, std::string& message);

}  // namespace haskel
