// ConnectDetail: the mechanically jointed section of a design session (kind 110): up to three
// parts (members 0, 1, 2) joined along the member by one row of fasteners, what its setters pass
// and what its design leaves: the section values and the results per load case.
#pragma once

#include <string>
#include <vector>

namespace haskel {

// The section values of one part and one axis (index 0 bending about y, 1 about z).
struct ConnectPart
{
  bool present = false, steel = false;
  double A = 0.0, I[2] = {}, E = 0.0;   // mm², mm⁴, N/mm²
  double extent[2] = {};                // depth in the bending direction (mm): z for y-bending, y for z-bending
  double width[2] = {};                 // width across the shear of that bending (mm)
  double pos[2] = {};                   // centroid z and y (mm)
  double gamma[2] = {}, a[2] = {};      // (B.5), distance from the neutral axis (mm)
};

// One load case's results in output order of the getters.
struct ConnectCase
{
  double shear[8] = {};        // Tauy, Tauz (N/mm²), their utilisations, fastener forces ty, ty3, tz, tz3 (kN)
  double stress[3][6] = {};    // per part: centre, top, bottom edge under My; the same under Mz (N/mm²)
  double rel[3][6] = {};       // their utilisations
  double fastener[2] = {};     // utilisation of the fasteners at part 1 and part 3
  double kmod = 0.0;
  int number = 0;              // the load case (from 1)
  std::vector<double> twoAxis; // pairs of stress (N/mm²) and utilisation
  double utilisation = 0.0;
};

struct ConnectDetail
{
  int type = 0;                // the section type
  int state = 0;               // 0 the ultimate slip modulus, otherwise the serviceability one
  int second = 0;              // the member program's module "Q2"
  double l = 0.0, lz = 0.0;    // spans for bending about y and z (cm)
  double top = 0.0;            // offset of the side parts' top edge below part 1's (cm)
  int fastenerType = 0;
  double d1 = 0.0, d2 = 0.0;   // mm
  int grade = 0;
  double spacing = 0.0;        // cm
  int method = 0;
  double profile[3][5] = {};   // A (cm²), I_zz, I_yy (cm⁴), outline offsets y, z (cm) of a steel part
  struct Load
  {
    double N = 0, Qy = 0, Qz = 0, My = 0, Mz = 0;   // kN, kNm
    int loadClass = 0;
  };
  std::vector<Load> loads;
  bool calculated = false;
  ConnectPart parts[3];
  double K = 0.0;              // slip modulus of one fastener (N/mm)
  double EI[2] = {};           // EI_ef (Nmm²)
  int reference = 1;           // the part with gamma 1
  std::vector<ConnectCase> cases;   // 0 the governing case, then 1 … n
};

struct Session;
bool DesignMemberConnection(Session& s, std::string& message);
// tau / V of the main part at the neutral axis about y (ax 0) or z (1), without k_cr (1/mm²).
double ShearFactor(const ConnectDetail& p, int ax);

}  // namespace haskel
