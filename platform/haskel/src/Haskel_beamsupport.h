// SupportDetail: the end support of a notched beam in a design session (kind 12), and the beam
// supports of the cross-pressure session (kind 9, codes 1, 2, 4, 5 and 6).
#pragma once

#include <string>
#include <vector>

namespace haskel {

// One load case of the end support.
struct SupportCase
{
  double without[9] = {};   // tau_d, k_v f_v,d, k_v, utilisation; sigma_c,90,d, utilisation, A_ef (cm²), k_c,90, A (kN)
  double cut[5] = {};       // M_d (kNm), utilisation, f_m,d, f_v,d (N/mm²), k_m,alpha
  double outside[5] = {};   // boards: F_t,90,d (kN), tau_ef,d, utilisation, sigma_t,d, utilisation
  double inside[3] = {};    // screws: F_t,90,d, R_ax,d (kN), utilisation
};

struct SupportDetail
{
  int typN = 0;             // 0 the notch on the side of a positive support force, 1 of a negative one
  double c = 0.0;           // distance of the notch corner from the beam's end (cm)
  double le = 0.0;          // length of an inclined cut from the corner (cm), 0 a square notch
  double he = 0.0;          // the beam's height left at the support (cm)
  double aufT = 0.0;        // support depth (cm)
  bool calculated = false;
  std::vector<SupportCase> cases;   // 0 the governing values, then 1 … n
};

struct Session;
bool DesignEndSupport(Session& s, std::string& message);
// Kind 9 with a beam-support code (1, 2, 4, 5, 6): true when the code is one of them.
bool IsBeamSupportCode(int type);
bool DesignBeamCrossPressure(Session& s, std::string& message);

}  // namespace haskel
