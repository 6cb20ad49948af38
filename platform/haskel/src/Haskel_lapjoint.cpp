// Haskel: the lap joint (kind 2) after EN 1995-1-1 with the German annex: member 0 halved over
// the joint, its halves lapped and fastened by group 0 in single shear between them (system 10).
// A standing blade is halved in its width, a lying one (cut 20 and above) in its height; the
// halved end of each half is a notched end (6.5.2), reinforced by glued boards or screws when
// they are passed (DIN EN 1995-1-1/NA, NCI to 6.5).
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_joints.h"
#include "Haskel_glued.h"
#include "Haskel_lapjoint.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace haskel {

namespace {

// Characteristic shear strength of the glue line of a reinforcing board, DIN EN 1995-1-1/NA,
// NCI to 6.5 (f_k3,k).
constexpr double kGlueLineShear = 0.75;

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

bool LyingBlade(const SheetDetail& g) { return g.cut >= 20; }

// One half of the member at the joint: its width b across the fasteners' rows and its depth in
// the plane of the moment (cm).
struct Half
{
  double b = 0.0, depth = 0.0;
  double thickness = 0.0;   // along the fasteners
  double rowsWidth = 0.0;   // the dimension the rows are laid across
};

Half HalfOf(const Member& m, const SheetDetail& g)
{
  Half h;
  if (LyingBlade(g))
  {
    // Halved in height: fasteners through the depth h/2 of each half, rows across the width.
    h.b = m.t;
    h.depth = m.h / 2.0;
    h.thickness = m.h / 2.0;
    h.rowsWidth = m.t;
  }
  else
  {
    // Halved in width: fasteners through t/2, rows across the height.
    h.b = m.t / 2.0;
    h.depth = m.h;
    h.thickness = m.t / 2.0;
    h.rowsWidth = m.h;
  }
  return h;
}

// The net section of one half less the holes of the rows (cm², cm⁴, cm³).
void HalfSection(const Half& h, const SheetDetail& g, int rows, double spacing, double d0, GroupDesign& out)
{
  double A = 0.0, I = 0.0;
  if (LyingBlade(g))
  {
    // The holes run through the depth: each row takes d0 of the width.
    const double bn = std::max(0.0, h.b - rows * d0);
    A = bn * h.depth;
    I = bn * h.depth * h.depth * h.depth / 12.0;
  }
  else
  {
    A = h.b * std::max(0.0, h.depth - rows * d0);
    I = h.b * h.depth * h.depth * h.depth / 12.0;
    for (int j = 0; j < rows; ++j)
    {
      const double z = (j - (rows - 1) / 2.0) * spacing;
      I -= h.b * d0 * (d0 * d0 / 12.0 + z * z);
    }
    I = std::max(0.0, I);
  }
  const double W = h.depth > 0.0 ? 2.0 * I / h.depth : 0.0;
  for (int p = 0; p < 2; ++p)
  {
    out.A[p] = A;
    out.I[p] = I;
    out.W[p] = W;
  }
}

// The forces of the governing group in one case (kN, kNcm). With two groups at a distance each
// takes half of N and Q and the moment as a couple across the member; with two groups at no
// distance there is no couple to form, so the one group's forces hold.
struct GroupForces
{
  double N = 0.0, effQ = 0.0, M = 0.0;
};

GroupForces ForcesOf(const SheetDetail& g, const LoadCase& lc)
{
  const double N = lc.values[0], Q = lc.values[1], M = lc.values[2] * 100.0;
  GroupForces f;
  if (g.groups != 0 && g.distance > 0.0)
  {
    f.N = N / 2.0;
    f.effQ = std::fabs(Q) / 2.0 + std::fabs(M) / g.distance;
    f.M = 0.0;
  }
  else
  {
    f.N = N;
    f.effQ = std::fabs(Q);
    f.M = M;
  }
  return f;
}

struct Strengths
{
  double kmod = 0.0, fm = 0.0, ft0 = 0.0, fc0 = 0.0, fc90 = 0.0, fv = 0.0, kcr = 1.0;
};

bool StrengthsOf(const Session& s, int cls, Strengths& f, std::string& message)
{
  return Kmod(s, 0, cls, f.kmod, message) && DesignStrength(s, 0, 0, cls, f.fm, message) &&
         DesignStrength(s, 0, 1, cls, f.ft0, message) && DesignStrength(s, 0, 3, cls, f.fc0, message) &&
         DesignStrength(s, 0, 4, cls, f.fc90, message) && DesignStrength(s, 0, 5, cls, f.fv, message) &&
         Kcr(s, 0, f.kcr, message);
}

// The halved end as a notched end and its reinforcement, with the lying blade's seat.
bool NotchedEnd(const Session& s, const Half& h, double exQ, double Q, const Strengths& f, JointCase& jc,
                SheetCase& c, std::string& message)
{
  const Member& m = s.m[0];
  const SheetDetail& g = s.sheet;
  const Bracing& br = s.joint.bracing;
  const double V = std::fabs(Q);
  // Halved in height the end keeps h_ef = h/2 of the full height; halved in width it keeps its height.
  const double hFull = LyingBlade(g) ? m.h : h.depth;
  const double hef = h.depth;
  const double b = h.b;
  const double alpha = hFull > 0.0 ? hef / hFull : 1.0;
  Member full = m;
  full.h = hFull;
  const double kv = NotchShearFactor(full, hef, exQ);
  const double area = b * hef;
  // 6.5.2 (6.60) with b_ef = k_cr b (6.1.7(2)), as the beam support's notch takes it
  const double tau = area > 0.0 ? 1.5 * V / (f.kcr * area) * 10.0 : 0.0;
  jc.without[0] = tau;
  jc.without[1] = kv * f.fv;
  jc.without[2] = kv;
  jc.without[3] = Ratio(tau, kv * f.fv);
  // NCI to 6.5: the tension perpendicular to the grain a reinforcement takes.
  const double r = 1.0 - alpha;
  const double Ft90 = 1.3 * V * (3.0 * r * r - 2.0 * r * r * r);
  const double resistance = kv * f.fv * f.kcr * area / 1.5 / 10.0;   // kN
  jc.other[0] = V;
  jc.other[1] = Ft90;
  jc.other[2] = resistance;
  jc.other[3] = Ratio(V, resistance);
  const double hn = hFull - hef;   // the depth taken away at the notch
  // Screws anchored on the shorter side of the crack at the notch corner.
  const double reach = std::min(br.screwLength > 0.0 ? br.screwLength : hFull, hFull) * 10.0;
  if (!NotchReinforcement(br, m, hn, std::min(hn * 10.0, reach - hn * 10.0), Ft90, f.kmod, jc.outside, jc.inside,
                          message))
    return false;
  // A reinforced halved end takes no k_v, but its residual section stays in shear (NCI to 6.5.2).
  const bool reinforced = br.outside || br.inside;
  if (reinforced)
    ReinforcedNotchShear(V, b, hef, f.kcr, f.fv, jc.reinforced);
  if (LyingBlade(g))
  {
    // The lying blade's seat: bearing over the overlap (6.1.5), the notched seat in shear with
    // k_v, the unreinforced notch's resistance and the combination of bearing and shear; with a
    // reinforcement the combination takes the residual section's shear (k_v = 1) in place of
    // the unreinforced notch's.
    const double seat = b * 2.0 * exQ;
    c.lying[0] = seat > 0.0 ? V / seat * 10.0 : 0.0;
    c.lying[1] = Ratio(c.lying[0], BearingKc90(m) * f.fc90);
    c.lying[2] = tau;
    c.lying[3] = jc.without[3];
    c.lying[4] = resistance;
    c.lying[5] = Ratio(V, resistance);
    const double shear = reinforced ? jc.reinforced[2] : c.lying[3];
    c.lying[6] = c.lying[1] * c.lying[1] + shear * shear;
    c.lying[7] = V;
  }
  return true;
}

// The largest utilisation of a load case; a reinforced halved end leaves out the unreinforced
// notch's checks (its shear with k_v and the resistance from it), which the reinforcement and its
// residual section's shear replace (NCI to 6.5).
double Largest(const JointCase& jc, const SheetCase& c, bool reinforced)
{
  const double v[] = {jc.group[0].r.relF, c.stresses[0], c.stresses[1], c.excenter[2], jc.outside[2],
                      jc.outside[4],      jc.inside[2],  c.lying[1],    c.lying[6],    jc.split[2],
                      jc.reinforced[2]};
  double u = *std::max_element(std::begin(v), std::end(v));
  if (!reinforced)
    u = std::max({u, jc.other[3], c.lying[3], c.lying[5]});
  return u;
}

}  // namespace

bool NotchReinforcement(const Bracing& br, const Member& m, double hn, double lef, double Ft90, double kmod,
                        double outside[5], double inside[3], std::string& message)
{
  if (br.outside)
  {
    // Boards glued on both sides: the glue line over (h - h_ef) l_b and the boards in tension.
    const double glue = 2.0 * hn * br.lb;
    const double board = 2.0 * br.tb * br.lb;
    if (!(glue > 0.0) || !(board > 0.0))
    {
      message = "Verstärkung: Maße der Verstärkungsplatten fehlen";
      return false;
    }
    outside[0] = Ft90;
    outside[1] = Ft90 / glue * 10.0;
    outside[2] = Ratio(outside[1], kmod * kGlueLineShear / kGammaMFastener);
    outside[3] = Ft90 / board * 10.0;
    outside[4] = Ratio(outside[3], kmod * br.ft0k / kGammaMFastener);
  }
  if (br.inside)
  {
    // Screws across the crack: withdrawal of 8.7.2 (8.38) with f_ax,k of (8.39), at 90° to the
    // grain, n_ef = n^0.9 (8.41).
    const double d = std::fabs(br.screwD);   // mm
    const double rho = m.ssd[7];
    if (!(d > 0.0) || br.screwCount <= 0 || !(lef > 0.0) || !(rho > 0.0))
    {
      message = "Verstärkung: Schrauben ohne Durchmesser, Anzahl oder Einschraublänge";
      return false;
    }
    const double nef = std::pow(static_cast<double>(br.screwCount), 0.9);
    inside[0] = Ft90;
    if (br.screwType == HASKEL_THREADED_ROD || br.screwType == HASKEL_REBAR)
    {
      // Glued-in rods: each the smaller of its steel and its bond line over the shorter glued
      // length either side of the crack (German annex, NCI on glued-in rods).
      inside[1] = nef * GluedRodAxialResistance(d, lef, kmod, br.screwGrade, br.screwType == HASKEL_REBAR) / 1000.0;
    }
    else
    {
      const double fax = 0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho, 0.8);
      const double kd = std::min(d / 8.0, 1.0);
      const double Rk = nef * kd * fax * d * lef;   // N
      inside[1] = kmod * Rk / kGammaMFastener / 1000.0;
    }
    inside[2] = Ratio(Ft90, inside[1]);
  }
  return true;
}

bool DesignLapJoint(Session& s, std::string& message)
{
  SheetDetail& g = s.sheet;
  JointDetail& jd = s.joint;
  jd.calculated = false;
  jd.cases.assign(s.loads.size() + 1, JointCase());
  g.cases.assign(s.loads.size() + 1, SheetCase());
  const Member& m = s.m[0];
  if (!(m.t > 0.0) || !(m.h > 0.0))
  {
    message = "Bauteil 0: Maße fehlen";
    return false;
  }
  const Half h = HalfOf(m, g);

  // The group between the two halves, each a member of the half's size.
  Session lap = s;
  Member half = m;
  half.t = h.thickness;
  half.h = h.rowsWidth;
  half.angle = 0.0;
  lap.m[0] = half;
  lap.m[1] = half;
  GroupJoint joint;
  joint.group = 0;
  joint.middle = 0;
  joint.side = 1;
  joint.sides = 1;
  joint.check = g.check;
  joint.task = g.task;
  std::vector<GroupLoad> loads;
  std::vector<GroupForces> forces;
  for (const LoadCase& lc : s.loads)
  {
    const GroupForces f = ForcesOf(g, lc);
    GroupLoad L;
    L.along = std::fabs(f.N);
    L.across = f.effQ;
    L.moment = f.M;
    // The force-to-grain angle of the group's resultant, the same in both halves.
    const double angle = std::atan2(f.effQ, std::fabs(f.N));
    L.angleMiddle = L.angleSide = L.angleReference = angle;
    L.loadClass = lc.loadClass;
    loads.push_back(L);
    forces.push_back(f);
  }
  GroupDesign& design = jd.groups[0];
  if (!DesignGroup(lap, joint, loads, design, message))
    return false;
  const int rows = std::max(1, design.nAcross);
  Group designed = s;
  designed.d = design.d;
  HalfSection(h, g, rows, design.aus, HoleDeduction(designed), design);
  // The halves against splitting (German annex, NCI to 8.1.4): a nail or screw penetrates the
  // point-side half, the smaller t_ef of the two. The rows lie centred across the half; the
  // halves take the force across the grain in opposite directions, so either edge is loaded.
  SplittingGroup split;
  CentredRows(design, h.rowsWidth, split);
  const Group fastener = DesignedFastener(s, 0, design);
  split.tef = SplittingDepth(fastener, false, false, h.thickness, PointSidePenetration(fastener, half, half));
  split.ft90k = m.ssd[2];
  // Half the overlap: the end distances and the rows between them.
  const double exQ = (2.0 * design.arp + (std::max(1, design.nAlong) - 1) * design.aup) / 2.0;

  double worst = -1.0;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const LoadCase& lc = s.loads[i];
    JointCase& jc = jd.cases[i + 1];
    SheetCase& c = g.cases[i + 1];
    Strengths f;
    if (!StrengthsOf(s, lc.loadClass, f, message))
      return false;
    const GroupForces& gf = forces[i];
    jc.group[0].effQ = gf.effQ;
    jc.group[0].KFW = loads[i].angleMiddle;
    jc.group[0].vorhF = std::hypot(gf.N, gf.effQ);
    jc.group[0].r = design.cases[i];

    // The half at the end of the overlap carries the member's forces alone: 6.2.3/6.2.4 and 6.1.7.
    const double N = lc.values[0], Q = lc.values[1], M = lc.values[2] * 100.0;
    const double A = design.A[1], W = design.W[1];
    if (A > 0.0 && W > 0.0)
    {
      const double sn = std::fabs(N) / A * 10.0;
      const double sm = std::fabs(M) / W * 10.0;
      c.stresses[3] = sn + sm;
      c.stresses[1] = N >= 0.0 ? Ratio(sn, f.ft0) + Ratio(sm, f.fm)
                               : Ratio(sn, f.fc0) * Ratio(sn, f.fc0) + Ratio(sm, f.fm);
      c.stresses[2] = 1.5 * std::fabs(Q) / (f.kcr * A) * 10.0;
      c.stresses[0] = Ratio(c.stresses[2], f.fv);
      // Edge stresses N/A ∓ M/W at the top and bottom of the left half (its section at the
      // right end of the overlap, M + Q exQ) and of the right half (M - Q exQ).
      const double ML = M + Q * exQ, MR = M - Q * exQ;
      const double s0 = N / A * 10.0;
      c.stresses[4] = s0 - ML / W * 10.0;
      c.stresses[5] = s0 - MR / W * 10.0;
      c.stresses[6] = s0 + ML / W * 10.0;
      c.stresses[7] = s0 + MR / W * 10.0;
      // The shear force acts at half the overlap from the half's end section.
      c.excenter[0] = exQ;
      c.excenter[1] = std::fabs(Q) * exQ;
      c.excenter[3] = c.excenter[1] / W * 10.0;
      c.excenter[2] = Ratio(c.excenter[3], f.fm);
    }
    if (!NotchedEnd(s, h, exQ, Q, f, jc, c, message))
      return false;
    // Splitting of a half by the force its fasteners take across the grain, 8.1.4, each half
    // joined on one face.
    SplittingCheck(s, h.thickness, h.rowsWidth, f.kmod, lc.loadClass, gf.effQ, split, jc.split);
    const double u = Largest(jc, c, s.joint.bracing.outside || s.joint.bracing.inside);
    // Load case 0 holds the case of the largest utilisation.
    if (u > worst)
    {
      worst = u;
      jd.cases[0] = jc;
      g.cases[0] = c;
    }
  }
  jd.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::JointCase;
using haskel::Session;
using haskel::SheetCase;
using haskel::Trace;

namespace {

// A getter of the lap joint's load case 0 … n: the outputs in order from the case's row.
template <class Row>
int SheetGet(int session, int loadcase, const char** message, std::initializer_list<double*> out, Row row)
{
  haskel::ZeroOut(out);
  return haskel::KindCaseGet(
      session, 2, loadcase, message,
      [](const Session& s, std::size_t& count) {
        count = s.sheet.cases.size();
        return s.joint.calculated;
      },
      [&](const Session& s) { haskel::PutAll(row(s.sheet.cases[static_cast<std::size_t>(loadcase)]), out); });
}

}  // namespace

extern "C" {

int HASKEL_SHEET_SetType(int session, int groups, int cut, double distance, int check, int task)
{
  Trace("HASKEL_SHEET_SetType", session, groups, cut, distance, check, task);
  HASKEL_WITH(session);
  if (s->kind != 2)
    return 0;
  s->sheet.groups = groups;
  s->sheet.cut = cut;
  s->sheet.distance = distance;
  s->sheet.check = check ? 1 : 0;
  s->sheet.task = task;
  return 1;
}

// The half at the joint: utilisations of tau = 1.5 Q / (k_cr A_n) (6.1.7) and of sigma =
// |N|/A_n + |M|/W_n (6.2.3/6.2.4), tau, sigma, and the edge stresses N/A ∓ M/W at the top and
// bottom of the left and right half (N/mm²).
int HASKEL_SHEET_GetResultsDiameterStresses(int session, int loadcase, double* relTau, double* relSigma, double* tau,
                                            double* sigma, double* topLeft, double* topRight, double* bottomLeft,
                                            double* bottomRight, const char** message)
{
  Trace("HASKEL_SHEET_GetResultsDiameterStresses", session, loadcase);
  return SheetGet(session, loadcase, message,
                  {relTau, relSigma, tau, sigma, topLeft, topRight, bottomLeft, bottomRight},
                  [](const SheetCase& c) { return c.stresses; });
}

// The shear force's eccentricity: exQ half the overlap (arp + (AnzF - 1) aup / 2, cm), exM =
// Q exQ (kNcm), the utilisation of sigma = exM / W_n against f_m,d (6.1.6) and sigma.
int HASKEL_SHEET_GetResultsDiameterExcenterStresses(int session, int loadcase, double* exQ, double* exM,
                                                    double* relSigma, double* sigma, const char** message)
{
  Trace("HASKEL_SHEET_GetResultsDiameterExcenterStresses", session, loadcase);
  return SheetGet(session, loadcase, message, {exQ, exM, relSigma, sigma},
                  [](const SheetCase& c) { return c.excenter; });
}

// The lying blade's seat: bearing Q / (b l_s) and its utilisation against k_c,90 f_c,90,d
// (6.1.5), tau of the notched seat and its utilisation against k_v f_v,d (6.5.2), the notch's
// resistance k_v f_v,d k_cr b h_ef / 1.5 (kN) and Q over it, the combination of the squared bearing
// and shear utilisations, and Q (kN).
int HASKEL_SHEET_GetResultsDiameterLyingSheet(int session, int loadcase, double* bearing, double* relBearing,
                                              double* tau, double* relTau, double* resistance, double* relTension,
                                              double* relCombined, double* Qz, const char** message)
{
  Trace("HASKEL_SHEET_GetResultsDiameterLyingSheet", session, loadcase);
  return SheetGet(session, loadcase, message,
                  {bearing, relBearing, tau, relTau, resistance, relTension, relCombined, Qz},
                  [](const SheetCase& c) { return c.lying; });
}

}  // extern "C"
