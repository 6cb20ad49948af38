// The profile of one design handle of the steel design library: dimensions and section values
// copied from the cross-section library, and the rules of EN 1993-1-1 and DIN 18800 on it.
#pragma once

#include <brenth.h>

#include <string>
#include <utility>
#include <vector>

namespace brenth {

struct Profile
{
  int family = BRENTH_FAMILY_OTHER;
  bool welded = false;       // welded I or a section of wall lines
  bool din = false;          // DIN 18800 rules, else EN 1993-1-1
  int libFlag = 0;
  double gM0 = 1.0, gM1 = 1.0, gM2 = 1.25;   // DIN: gM0 = gM1 = γM
  double E = 210000.0, G = 81000.0;          // N/mm²
  int curveY = 96, curveZ = 96, curveLT = 96;

  // dimensions, cm
  double h = 0.0, b = 0.0, tw = 0.0, r = 0.0;
  double bo = 0.0, to = 0.0, bu = 0.0, tu = 0.0, hs = 0.0;
  double t = 0.0;            // wall of hollow sections and angles
  double D = 0.0;            // circular hollow: outer diameter
  double phiDeg = 0.0;       // principal axes, degrees

  // section values, cm
  double A = 0.0, Iy = 0.0, Iz = 0.0, Iyz = 0.0, It = 0.0, Iw = 0.0;
  double yc = 0.0, zc = 0.0, ymin = 0.0, ymax = 0.0, zmin = 0.0, zmax = 0.0, ym = 0.0, zm = 0.0;
  double phi = 0.0;          // radians
  double Wply = 0.0, Wplz = 0.0, Avy = 0.0, Avz = 0.0;
  double tmax = 0.0;         // thickest wall
  std::vector<std::pair<double, double>> points;   // stress points from the centroid
  std::vector<std::pair<double, double>> walls;    // other sections: (c, t) of every wall

  double Wely() const;
  double Welz() const;
  double Wt() const;          // torsional modulus for the shear stress of Mx
  // second moments for flexural buckling: Iy and Iz, or for inclined principal axes (angles)
  // the major and the minor principal one
  double IBuckleY() const;
  double IBuckleZ() const;
};

// Internal forces in kN and kNcm, compression negative, from a force block (kNm moments).
struct Forces
{
  double N = 0.0, Vy = 0.0, Vz = 0.0, Mx = 0.0, My = 0.0, Mz = 0.0;
};
Forces ReadForces(const double* block);

// Copies the values of a cross-section library section; false when it has none.
bool LoadProfile(int section, Profile& p);

// ε of the standard: EN 1993-1-1 Table 5.2 sqrt(235/fy), DIN 18800-1 sqrt(240/fy).
double Epsilon(const Profile& p, double fy);

// Cross-section class 1 to 4 after EN 1993-1-1, 5.5 and Table 5.2 (fy in N/mm²).
int SectionClass(const Profile& p, double fy, const Forces& f);

// Reduction factor of a buckling curve ('`' a0, 'a' to 'd') at relative slenderness λ̄.
double CurveAlpha(char curve);
double Chi(char curve, double lambda);

// The curves of the standard's table for the section about y and z, and for LTB.
char TableCurveY(const Profile& p, double fy);
char TableCurveZ(const Profile& p, double fy);

// Elastic critical moment (kNcm) of bending about y for a lateral buckling length L (cm).
double CriticalMoment(const Profile& p, double L, const BRENTHdefLTBParams& q);

// The checks (fy in N/mm²); each returns 1, or 0 when the rule does not cover the case.
int CalcElastic(const Profile& p, double fy, const Forces& f, BRENTHdefElastic& r);
int CalcPlasticEC(const Profile& p, double fy, const Forces& f, double& util);
int CalcPlasticDIN(const Profile& p, double fy, const Forces& f, double& util);
int CalcBucklingEC(const Profile& p, double fy, const Forces& f, const double* v,
                   BRENTHdefBuckling& r);
int CalcBucklingDIN(const Profile& p, double fy, const Forces& f, const double* v,
                    BRENTHdefBuckling& r);
int CalcLTBEC(const Profile& p, double fy, const Forces& f, const double* L,
              const BRENTHdefLTBParams& q, BRENTHdefLTB& r);
int CalcLTBDIN(const Profile& p, double fy, const Forces& f, const double* L,
               const BRENTHdefLTBParams& q, BRENTHdefLTB& r);

} // namespace brenth
