// JointDetail: what the connection kinds 2 to 5 (lap joint, dowel circle, splice plates,
// slotted-in plates) share in a design session: the reinforcement of a notched end as passed, and
// the results of their fastener groups per load case, which the generic group getters answer.
#pragma once

#include "Haskel_groups.h"

#include <string>
#include <vector>

namespace haskel {

// The values of a splitting check, EN 1995-1-1 8.1.4: F_v,Ed, F_90,Rd (kN; -1 when no check is
// needed), F_v,Ed / F_90,Rd (1e9 when it cannot be verified), b, h_e, h (cm), and under the German
// annex's rule k_s, k_r and t_ef (cm), 0 under (8.4).
constexpr int kSplitValues = 9;

// The reinforcement against splitting of a notched end: boards glued on both sides or screws.
struct Bracing
{
  bool outside = false;        // boards passed
  std::string boardKind;       // material kind code of the boards
  double lb = 0.0, tb = 0.0;   // board length and thickness (cm)
  double ft0k = 0.0;           // the boards' tensile strength along the grain (N/mm²)
  bool inside = false;         // screws passed
  int screwType = 0;           // connector type number
  double screwD = 0.0;         // mm
  int screwCount = 0;
  int screwGrade = 0;
  double screwLength = 0.0, screwHead = 0.0;   // cm
};

// One group in one load case.
struct JointGroupCase
{
  double effQ = 0.0;    // transverse force on the governing fastener row (kN)
  double KFW = 0.0;     // force-to-grain angle of the group's resultant (rad)
  double vorhF = 0.0;   // the group's resultant (kN)
  GroupCaseResult r;
};

// One load case: its groups and the notched end of the member.
struct JointCase
{
  JointGroupCase group[3];
  double without[9] = {};   // the notch without reinforcement: tau_d, k_v f_v,d, k_v, utilisation, …
  double other[6] = {};     // V_d, F_t,90,d, the unreinforced notch's resistance, its utilisation, …
  double outside[5] = {};   // boards: F_t,90,d, tau_ef,d, utilisation, sigma_t,d, utilisation
  double inside[3] = {};    // screws: F_t,90,d, R_ax,d, utilisation
  double reinforced[3] = {};   // the reinforced notch's residual section: tau_d, k_cr f_v,d, utilisation
  // splitting by the force across the grain, EN 1995-1-1 8.1.4: the kSplitValues of the check
  double split[kSplitValues] = {};
};

// A fastener group in a member as the splitting check sees it: the rows (parallel to the grain) by
// their distances y_i from the member's edge y = 0, the outermost fasteners' distance a_r along the
// grain, the effective connection depth t_ef of the German annex's rule (DIN EN 1995-1-1/NA, NCI
// to 8.1.4) and the member's f_t,90,k. From the loaded edge (EN 1995-1-1 Figure 8.1) the farthest
// row lies h_e away: max y_i from the edge y = 0, h - min y_i from the edge y = h; the annex's rule
// takes the rows by their distances h_i from the unloaded edge.
struct SplittingGroup
{
  std::vector<double> rows;   // y_i (cm)
  double ar = 0.0;            // cm
  double tef = 0.0;           // mm
  double ft90k = 0.0;         // N/mm²
};

// EN 1995-1-1 8.1.4 (8.4): F_90,Rd = k_mod 14 b w sqrt(h_e / (1 - h_e / h)) / gamma_M (kN) of a
// member of thickness b, height h and loaded-edge distance h_e of the farthest fastener (cm),
// w = 1; 0 when the geometry gives none.
double SplittingResistance(double b, double he, double h, double kmod);
// DIN EN 1995-1-1/NA, NCI to 8.1.4: F_90,Rd = k_s k_r (6.5 + 18 h_e²/h²) (t_ef h)^0.8 f_t,90,d
// (kN) with k_s = max(1, 0.7 + 1.4 a_r/h), k_r = n / sum (h_1/h_i)² over the n rows at the
// distances hi (cm) from the unloaded edge, h_1 the smallest, f_t,90,d = k_mod f_t,90,k / gamma_M;
// a_r, t_ef and f_t,90,k of g; ks, kr as used. 0 when a value is missing or a row lies outside
// the member.
double AnnexSplittingResistance(const SplittingGroup& g, const std::vector<double>& hi, double he, double h,
                                double kmod, double& ks, double& kr);
// The splitting check of a member b wide (cm) of depth h across the grain by the force Fv across
// its grain, the group's rows in g: out = the kSplitValues above. The force is taken to pull the
// fasteners towards either edge (the halves of a lap joint, the members of a splice or a circle and
// the roof's collar beams take it in both directions), the edge of the larger utilisation is kept;
// rows centred in the member give both alike. EN 1995-1-1 (8.4); with the German annex (design code
// 1, or 2 with the annex) its NCI to 8.1.4: h_e/h > 0.7 needs no check, up to 0.7 its own rule
// replaces (8.4), and h_e/h < 0.2 carries short-term actions only (load-duration classes 3 to 5).
struct Session;
void SplittingCheck(const Session& s, double b, double h, double kmod, int loadClass, double Fv,
                    const SplittingGroup& g, double out[kSplitValues]);

struct Group;
// t_ef (mm) of the annex's rule, by the fastener: nails (and screws with d_ef <= 6 mm, EN 1995-1-1
// 8.7.1(4)) min(b, t, 12 d) in a member joined on one face and min(b, 24 d) in one joined on both
// faces or inside, 15 d and 30 d steel-to-timber; dowels, bolts, fitted bolts and the larger
// screws min(b, t, 6 d) and min(b, 12 d); b the member's thickness, t the fastener's penetration
// (cm). 0 for another fastener or a missing diameter.
double SplittingDepth(const Group& fastener, bool steelToTimber, bool bothFaces, double b, double t);
// The penetration (cm) of a nail or screw of the fastener driven through the head-side member into
// the point-side one, at most its thickness; the point-side member's thickness for other fasteners.
struct Member;
double PointSidePenetration(const Group& fastener, const Member& head, const Member& point);
// The fastener of group g of a session as designed: the design's diameter and, when a size was
// designed, that candidate's values.
Group DesignedFastener(const Session& s, int group, const GroupDesign& gd);
// The rows of a group as the design lays them out from the member's edge y = 0: a_4 + j a_2 for
// each of its rows across (cm), and the spread of its rows along the grain (n_along - 1) a_1.
void GroupRows(const GroupDesign& gd, SplittingGroup& g);
// The rows of a group centred over the depth (cm) of the member, a_2 apart, as the lap joint, the
// splice plates and the slotted-in plates place them; the spread along the grain as above.
void CentredRows(const GroupDesign& gd, double depth, SplittingGroup& g);

struct JointDetail
{
  Bracing bracing;
  bool calculated = false;
  GroupDesign groups[3];
  std::vector<JointCase> cases;   // 0 the governing values, then load cases 1 … n
};

struct Member;
// 6.5.2 (6.62): k_v of a member notched on its supported side (i = 0) to the height hn, x the
// distance of the support force from the notch corner (cm); 1 without a notch.
double NotchShearFactor(const Member& m, double hn, double x);
// k_c,90 of a member bearing on a support, 6.1.5(4): 1.25 solid softwood, 1.5 glued laminated
// softwood, 1.0 otherwise.
double BearingKc90(const Member& m);
// The reinforcement of a notched end against the tension perpendicular to the grain Ft90 (kN),
// DIN EN 1995-1-1/NA, NCI to 6.5: boards glued on both sides over the notch depth hn (cm), or
// screws of member m with the threaded penetration lef (mm) on the weaker side of the crack;
// outside and inside in the order of the bracing getters. False with the reason when a size is
// missing.
bool NotchReinforcement(const Bracing& br, const Member& m, double hn, double lef, double Ft90, double kmod,
                        double outside[5], double inside[3], std::string& message);
// The residual section of a reinforced notch in shear, DIN EN 1995-1-1/NA, NCI to 6.5.2: with
// k_v = 1, tau_d = 1.5 V / (b h_ef) against k_cr f_v,d (6.60 with 6.1.7(2)); V in kN, b and h_ef
// in cm. out: tau_d, k_cr f_v,d (N/mm²), tau_d over it (1e9 when there is no section or no
// strength to compare with, 0 without a force).
void ReinforcedNotchShear(double V, double b, double hef, double kcr, double fv, double out[3]);

}  // namespace haskel
