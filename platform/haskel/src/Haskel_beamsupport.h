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
  double reinforced[3] = {};   // a reinforced notch's residual section: tau_d, k_cr f_v,d (N/mm²), utilisation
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

// One load case of the tenon (kind 7).
struct TenonCase
{
  double tenon[6] = {};     // k_v, ao/h, au/h, k_c,90 of the tenon, its resistance (kN), utilisation
  double hole[8] = {};      // main beam: tau (N/mm²), k_v; mortise: l_ef (cm), sigma_c,90,d, k_c,90, f_c,90,d (N/mm²), resistance (kN), utilisation
  double area[4] = {};      // main beam's net A (cm²), I (cm⁴), W (cm³), shear area (cm²)
  double stresses[8] = {};  // sigma, tau, their utilisations, edge stresses top left/right, bottom left/right
};

struct TenonDetail
{
  double b = 0.0, h = 0.0, t = 0.0;   // tenon width, height and depth into the mortise (cm)
  double ao = 0.0;          // the secondary beam's depth above the tenon (cm)
  double dh = 0.0;          // the secondary beam's top below the main beam's top (cm)
  bool calculated = false;
  std::vector<TenonCase> cases;   // 0 the governing values, then 1 … n
  int decisive[4] = {};     // load cases (from 1) of the largest rel_Loch, rel_Zapfen, rel_Sigma, rel_Schub
};

struct Member;
// k_v of a notch on the supported side, 6.5.2 (6.62): h and x in mm, alpha = h_ef / h, i the
// inclination of the cut (0 for a square notch); at most 1.
double InclinedNotchShearFactor(const Member& m, double hmm, double alpha, double xmm, double i);

struct Session;
bool DesignTenon(Session& s, std::string& message);
// Whether the handle is an open tenon session; its main beam's stresses and decisive cases.
bool IsTenonSession(int session);
int TenonMainBeamStresses(int session, int loadcase, double* out[8], const char** message);
int TenonDecisive(int session, int* out[4], const char** message);
bool DesignEndSupport(Session& s, std::string& message);
// Kind 9 with a beam-support code (1, 2, 4, 5, 6): true when the code is one of them.
bool IsBeamSupportCode(int type);
bool DesignBeamCrossPressure(Session& s, std::string& message);

}  // namespace haskel
