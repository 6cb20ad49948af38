// PlateJointDetail: the splice plates (kind 4) and the slotted-in steel plates (kind 5) of a design
// session: what their type setters pass and what their design leaves for the getters.
#pragma once

#include "Haskel_groups.h"
#include "Haskel_joints.h"

#include <functional>
#include <string>
#include <vector>

namespace haskel {

struct Session;
struct LoadCase;

// One load case (0 the governing one, then 1 … n); the groups' results are the joint's.
struct PlateJointCase
{
  double exM = 0.0;                  // eccentric moment Q e of group 0 (kNcm)
  // per group and part (0 the member, 1 the plates): thickness (cm), tau utilisation, sigma
  // utilisation, tau, sigma (N/mm²)
  double stress[2][2][5] = {};
  double weld[9] = {};               // N, Q (kN), M (kNcm), sigma_perp, its moment part, tau_par, sigma_VM (N/mm²), two utilisations
  double weldGeometry[8] = {};       // al, aw (mm), A (mm²), I (mm⁴), e (cm), M_e (kNcm), the group's extents (cm)
  // per group, slotted-in plates: block shear of EN 1995-1-1 8.2.3(5), Annex A: F_bs,Ed, F_bs,Rd
  // (kN), the utilisation, A_net,t, A_net,v (mm²) of one timber part, t_ef (mm)
  double block[2][6] = {};
  // per group: splitting of the member by the group's force across the grain, EN 1995-1-1 8.1.4:
  // the kSplitValues of the check
  double split[2][kSplitValues] = {};
  // per group, timber splice plates: splitting of one plate by its share of the force across the
  // grain, the kSplitValues of the check
  double splitPlates[2][kSplitValues] = {};
};

struct Session;
// The splitting check of member m, b thick and h deep across the grain (cm), by the force across
// its grain (kN), the group's rows and t_ef in g: k_mod and f_t,90,k of the member. A steel member
// does not split: no check.
bool KeepSplitting(const Session& s, int member, double b, double h, SplittingGroup g, double across, int loadClass,
                   double out[kSplitValues], std::string& message);

struct PlateJointDetail
{
  // splice plates
  int spliceKind = 0;     // 0 … 5
  int twoSides = 0;       // plates on both sides
  // slotted-in plates
  int twoPlates = 0;
  int hinged = 0, centred = 0, system = 0, inVM = 0;
  double t = 0.0, hp = 0.0;          // plate thickness and height (cm)
  double s[6] = {};                  // the plate grade's design strengths as passed (N/mm²): s0 … s5
  double a = 0.0, aw = 0.0;          // end plate: distance (cm) and weld throat (mm)
  // both
  double distance = 0.0;             // between the two groups (cm)
  int check = 1, task = 0;

  bool calculated = false;
  std::vector<PlateJointCase> cases;
};

bool DesignSplicePlates(Session& s, std::string& message);
bool DesignSlottedPlates(Session& s, std::string& message);

// ---- shared by both kinds (Haskel_buttstrap.cpp)

// The session's plate and group results emptied for a new design: case 0 the governing one, then
// one per load case.
void ResetPlateJoint(Session& s);

// The forces on a group at its centroid: N, Q and M (+ Q e when the group takes the eccentricity)
// as one group, or N/2 and Q/2 + |M| 100 / distance as one of two groups sharing the moment as a
// couple (only with a distance above 0).
GroupLoad PlateGroupLoad(const LoadCase& lc, bool bCouple, double distance, bool bMoment, bool bEccentric);
// The group's moment at its centroid for a load (kNcm) with the design's spacings.
double CentroidMoment(const GroupLoad& L, const GroupDesign& g);
// False when a group of one fastener (no polar moment) should carry a given moment.
bool MomentCarried(const Session& s, int group, const GroupDesign& g, const std::vector<GroupLoad>& loads,
                   std::string& message);
// The stresses of a net section (A cm², W cm³, thickness b cm) under N, Q (kN) and M (kNcm):
// timber member m by 6.2.3/6.2.4 and 6.1.7; steel of f_y (N/mm²) by EN 1993-1-1 6.2.
bool TimberSectionStresses(const Session& s, int member, int loadClass, double A, double W, double b, double N,
                           double Q, double M, double out[5], std::string& message);
void SteelSectionStresses(double fy, double A, double W, double b, double N, double Q, double M, double out[5]);
// f_u of a structural steel by its f_y, EN 1993-1-1 Table 3.1 (t <= 40 mm); 0 when unknown.
double SteelUltimate(double fy);
// The joint's results of group g in load case i (from 1) for a load: the forces, and R_d of one
// fastener over its shear planes.
void KeepGroupCase(JointDetail& jd, std::size_t i, int g, const GroupLoad& L, int planes);
// Load case 0 of both records: the case of the largest utilisation (fasteners and sections, with
// bWelds the end-plate welds too).
void KeepGoverningCase(PlateJointDetail& d, JointDetail& jd, bool bWelds);
// A setter of kind 4 or 5 under the session table's lock: 0 for another kind or handle.
int PlateSet(int session, int kind, const std::function<void(Session&, PlateJointDetail&)>& set);
// A getter of load case 0 … n after the calculation: 0 with the reason otherwise.
int PlateGet(int session, int loadcase, const char** message,
             const std::function<void(Session&, PlateJointDetail&, const PlateJointCase&)>& fill);

}  // namespace haskel
