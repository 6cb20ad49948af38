// Haskel: the slotted-in steel plates (kind 5) after EN 1995-1-1 with the German annex, EN
// 1993-1-1 and EN 1993-1-8: one or two steel plates in a timber member (library member 0),
// fastened by dowels or bolts in two or four shear planes (8.11), hinged or bending-stiff, with
// an end plate welded to the steel.
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_plates.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace haskel {

namespace {

constexpr double kSqrt2 = 1.4142135623730951;

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// beta_w of a fillet weld by the grade's f_u, EN 1993-1-8 Table 4.1: S235 0.8, S275 0.85, S355
// and higher 0.9 (the safe side for an unknown grade) and 1.0 from S420.
double CorrelationFactor(double fu)
{
  if (fu <= 360.0 + 0.5)
    return 0.8;
  if (fu <= 430.0 + 0.5)
    return 0.85;
  if (fu <= 510.0 + 0.5)
    return 0.9;
  return 1.0;
}

// A net section of width b and height h (cm) less rows of holes d0 at the spacing aus about the
// middle: A (cm²), W (cm³).
void NetSection(double b, double h, int rows, double aus, double d0, double& A, double& W)
{
  A = b * (h - rows * d0);
  double I = b * h * h * h / 12.0;
  for (int j = 0; j < rows; ++j)
  {
    const double z = (j - (rows - 1) / 2.0) * aus;
    I -= b * d0 * (d0 * d0 / 12.0 + z * z);
  }
  W = h > 0.0 ? 2.0 * I / h : 0.0;
  if (A <= 0.0 || W <= 0.0)
    A = W = 0.0;
}

// Block shear and plug shear of the timber at a group of dowels along the grain, EN 1995-1-1
// 8.2.3(5) and Annex A: F_bs,Rk = max(1.5 A_net,t f_t,0,k; 0.7 A_net,v f_v,k) (A.1) for each of
// the p + 1 timber parts of thickness t_1 beside the plates, A_net,t = L_net,t t_1 (A.2) across the
// outer rows, A_net,v over the two outer rows' shear lengths L_net,v: L_net,v t_1 where the
// timber's embedment governs (8.11 f), else L_net,v / 2 (L_net,t + 2 t_ef) (A.3) with t_ef of (A.4):
// t_1 (sqrt(2 + 4 M_y,Rk / (f_h,k d t_1²)) - 1) for mode g, 2 sqrt(M_y,Rk / (f_h,k d)) for mode h.
// The force F_bs,Ed is the group's force along the grain. out: F_bs,Ed, F_bs,Rd (kN), the
// utilisation, A_net,t, A_net,v (mm²), t_ef (mm).
bool BlockShear(const Session& c, const Group& holes, const GroupDesign& gd, double rest, int p, int loadClass,
                double along, double out[6], std::string& message)
{
  Session t = c;
  static_cast<Group&>(t) = holes;
  const Member& timber = t.m[0];
  const double d = gd.d, t1 = rest * 10.0;   // mm
  const double d0 = HoleDeduction(holes) * 10.0;   // mm
  const double fh = Embedment(t, timber, 0.0), My = YieldMoment(t);
  double kmod = 0.0;
  if (!Kmod(c, 0, loadClass, kmod, message))
    return false;
  const double ft0k = timber.ssd[1], fvk = timber.ssd[5];
  const int nAlong = std::max(1, gd.nAlong), nAcross = std::max(1, gd.nAcross);
  const double Lt = std::max(0.0, (nAcross - 1) * (gd.aus * 10.0 - d0));
  const double Lv = std::max(0.0, 2.0 * (gd.arp * 10.0 + (nAlong - 1) * gd.aup * 10.0 - (nAlong - 0.5) * d0));
  double Av = 0.0, tef = t1;
  if (fh > 0.0 && My > 0.0 && d > 0.0 && t1 > 0.0)
  {
    const double modeF = fh * t1 * d;
    const double modeG = fh * t1 * d * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0);
    const double modeH = 2.3 * std::sqrt(My * fh * d);
    if (modeF <= modeG && modeF <= modeH)
      Av = Lv * t1;
    else
    {
      tef = modeG <= modeH ? t1 * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0)
                           : 2.0 * std::sqrt(My / (fh * d));
      tef = std::min(tef, t1);
      Av = Lv / 2.0 * (Lt + 2.0 * tef);
    }
  }
  const double At = Lt * t1;
  const double Rk = std::max(1.5 * At * ft0k, 0.7 * Av * fvk);   // N, one timber part
  out[0] = std::fabs(along);
  out[1] = (p + 1) * kmod * Rk / kGammaMFastener / 1000.0;
  out[2] = out[0] > 0.0 ? (out[1] > 0.0 ? out[0] / out[1] : 1e9) : 0.0;
  out[3] = At;
  out[4] = Av;
  out[5] = tef;
  return true;
}

}  // namespace

bool DesignSlottedPlates(Session& s, std::string& message)
{
  ResetPlateJoint(s);
  PlateJointDetail& d = s.plates;
  JointDetail& jd = s.joint;
  const Member& beam = s.m[0];
  const int p = d.twoPlates ? 2 : 1;
  // The timber on either side of and between the plates, t_1 of (8.11) (cm).
  const double rest = (beam.t - p * d.t) / (p + 1);
  if (!(rest > 0.0) || !(d.t > 0.0) || !(d.hp > 0.0))
  {
    message = "Schlitzblech: Holz oder Blech ohne Maße";
    return false;
  }
  // The connection module passes s0 = f_y / 1.1 for the codes 1 and 2.
  const double fy = 1.1 * d.s[0];
  const double fu = SteelUltimate(fy);
  if (fu <= 0.0)
  {
    message = "Schlitzblech: Stahlsorte unbekannt";
    return false;
  }

  // The group engine's view: the timber of thickness t_1 in the middle, the plate at the side, in
  // 2 p shear planes of a slotted-in plate.
  Session c = s;
  c.m[0].t = rest;
  c.m[1] = Member();
  c.m[1].t = d.t;
  c.m[1].h = d.hp;
  c.m[1].kind = "Stahl";
  c.m[1].ssd[9] = fy;
  const int nGroups = d.system == 2 ? 2 : 1;
  std::vector<GroupLoad> loads[2];
  for (int g = 0; g < nGroups; ++g)
  {
    GroupJoint j;
    j.group = g;
    j.middle = 0;
    j.side = 1;
    j.sides = 2 * p;
    j.check = d.check;
    j.task = d.task;
    j.system = 22;
    const bool couple = !d.hinged && (d.system == 2 ? g == 1 : g == 0);
    for (const LoadCase& lc : s.loads)
      loads[g].push_back(PlateGroupLoad(lc, couple, d.distance, !d.hinged, false));
    if (!DesignGroup(c, j, loads[g], jd.groups[g], message) || !MomentCarried(c, g, jd.groups[g], loads[g], message))
      return false;
  }

  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    PlateJointCase& k = d.cases[i + 1];
    const LoadCase& lc = s.loads[i];
    const double N = lc.values[0], Q = lc.values[1], M = lc.values[2];
    for (int g = 0; g < nGroups; ++g)
    {
      const GroupDesign& gd = jd.groups[g];
      KeepGroupCase(jd, i + 1, g, loads[g][i], 2 * p);
      const double e = gd.arp + (std::max(1, gd.nAlong) - 1) * gd.aup / 2.0;   // cm from the member's end
      if (g == 0)
        k.exM = std::fabs(Q) * e;
      // The sections at the group: the member's forces, the moment at the centroid (a hinge there
      // leaves only the shear's eccentricity).
      const double Msec = (d.hinged ? 0.0 : std::fabs(M) * 100.0) + std::fabs(Q) * e;   // kNcm
      const int rows = std::max(1, gd.nAcross);
      Group holes = *GroupAt(s, g);
      holes.d = gd.d;
      const double d0 = HoleDeduction(holes);
      double A = 0.0, W = 0.0;
      NetSection(beam.t - p * d.t, beam.h, rows, gd.aus, d0, A, W);
      if (!TimberSectionStresses(s, 0, lc.loadClass, A, W, rest, N, Q, Msec, k.stress[g][0], message))
        return false;
      // The group's sections as reported are the ones checked: part 0 the timber beside the
      // plates, part 1 the plates, not the group engine's one timber part and 2 p plate sides.
      GroupDesign& kept = jd.groups[g];
      kept.A[0] = A;
      kept.W[0] = W;
      kept.I[0] = W * beam.h / 2.0;
      NetSection(p * d.t, d.hp, rows, gd.aus, d0, A, W);
      SteelSectionStresses(fy, A, W, d.t, N, Q, Msec, k.stress[g][1]);
      if (!BlockShear(c, holes, gd, rest, p, lc.loadClass, loads[g][i].along, k.block[g], message))
        return false;
      // the timber beside the plates split by the group's force across the grain, the rows
      // centred over the member's depth (wherever the plate lies, its rows keep to the middle);
      // the plates sit inside the member (German annex, NCI to 8.1.4: t_ef of a member joined
      // inside)
      SplittingGroup sg;
      CentredRows(gd, beam.h, sg);
      sg.tef = SplittingDepth(DesignedFastener(s, g, gd), true, true, beam.t - p * d.t, beam.t - p * d.t);
      if (!KeepSplitting(s, 0, beam.t - p * d.t, beam.h, sg, loads[g][i].across, lc.loadClass, k.split[g], message))
        return false;
      kept.A[1] = A;
      kept.W[1] = W;
      kept.I[1] = W * d.hp / 2.0;
    }

    // The end plate's fillet welds, two along the height of each plate.
    const GroupDesign& g0 = jd.groups[0];
    double* geo = k.weldGeometry;
    geo[0] = d.hp * 10.0;
    geo[1] = d.aw;
    geo[2] = 2.0 * d.aw * geo[0];
    geo[3] = 2.0 * d.aw * geo[0] * geo[0] * geo[0] / 12.0;
    geo[4] = d.a + g0.arp + (std::max(1, g0.nAlong) - 1) * g0.aup / 2.0;
    geo[5] = std::fabs(Q) * geo[4];
    geo[6] = (std::max(1, g0.nAlong) - 1) * g0.aup;
    geo[7] = (std::max(1, g0.nAcross) - 1) * g0.aus;
    double* w = k.weld;
    w[0] = N;
    w[1] = Q;
    w[2] = (d.hinged ? 0.0 : std::fabs(M) * 100.0) + geo[5];
    const double area = p * geo[2], modulus = geo[0] > 0.0 ? p * geo[3] / (geo[0] / 2.0) : 0.0;   // mm², mm³
    if (area > 0.0 && modulus > 0.0)
    {
      // EN 1993-1-8 4.5.3.2: the normal stress on the throat split into sigma_perp = tau_perp =
      // sigma_w / sqrt 2, tau_par from the shear; (4.1).
      const double sigmaN = std::fabs(N) * 1000.0 / area, sigmaM = w[2] * 1.0e4 / modulus;
      const double sPerp = (sigmaN + sigmaM) / kSqrt2;
      const double tPar = std::fabs(Q) * 1000.0 / area;
      w[3] = sPerp;
      w[4] = sigmaM / kSqrt2;
      w[5] = tPar;
      w[6] = std::sqrt(sPerp * sPerp + 3.0 * (sPerp * sPerp + tPar * tPar));
      w[7] = Ratio(w[6], fu / (CorrelationFactor(fu) * kGammaM2));
      w[8] = Ratio(sPerp, 0.9 * fu / kGammaM2);
    }
  }
  // The welds count where the plate is welded to an end plate (system 1).
  KeepGoverningCase(d, jd, d.system == 1);
  d.calculated = jd.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::PlateJointCase;
using haskel::PlateJointDetail;
using haskel::Session;
using haskel::Trace;

extern "C" {

int HASKEL_SLOTTED_SetSteel(int session, int plate, double b, double h, double s2, double s1, double s0, double s3,
                            double s4, double s5)
{
  Trace("HASKEL_SLOTTED_SetSteel", session, plate, b, h, s2, s1, s0, s3, s4, s5);
  if (plate != 0)
    return 0;
  return haskel::PlateSet(session, 5, [&](Session&, PlateJointDetail& d) {
    // Sizes arrive in mm; the session keeps cm.
    d.t = b / 10.0;
    d.hp = h / 10.0;
    const double v[6] = {s0, s1, s2, s3, s4, s5};
    std::copy(v, v + 6, d.s);
  });
}

int HASKEL_SLOTTED_SetSteel1988(int session, int plate, double s2, double s1, double s0, double s3, double s4,
                                double s5)
{
  // DIN 1052:1988 is not designed: its values are taken and not used.
  Trace("HASKEL_SLOTTED_SetSteel1988", session, plate, s2, s1, s0, s3, s4, s5);
  return plate == 0 ? haskel::PlateSet(session, 5, [](Session&, PlateJointDetail&) {}) : 0;
}

int HASKEL_SLOTTED_SetFrontPlate(int session, double a, double aw)
{
  Trace("HASKEL_SLOTTED_SetFrontPlate", session, a, aw);
  return haskel::PlateSet(session, 5, [&](Session&, PlateJointDetail& d) {
    d.a = a / 10.0;
    d.aw = aw;
  });
}

int HASKEL_SLOTTED_SetType(int session, int twoPlates, int hinged, int centred, int system, int inVM,
                           double distance, int check, int task)
{
  Trace("HASKEL_SLOTTED_SetType", session, twoPlates, hinged, centred, system, inVM, distance, check, task);
  return haskel::PlateSet(session, 5, [&](Session&, PlateJointDetail& d) {
    d.twoPlates = twoPlates;
    d.hinged = hinged;
    d.centred = centred;
    d.system = system;
    d.inVM = inVM;
    d.distance = distance;
    d.check = check;
    d.task = task;
  });
}

// N, Q (kN), M + Q e (kNcm, M only when bending-stiff), sigma_perp = sigma_w/sqrt 2 from N/A + M/W,
// its moment part, tau_par = Q/A, sigma_VM = sqrt(sigma_perp² + 3 (tau_perp² + tau_par²)) (N/mm²),
// sigma_VM against f_u/(beta_w gamma_M2) and sigma_perp against 0.9 f_u/gamma_M2, EN 1993-1-8
// 4.5.3.2 (4.1) with beta_w of Table 4.1.
int HASKEL_SLOTTED_GetResultsWeldingForces(int session, int loadcase, double* N, double* Q, double* M, double* SR,
                                           double* SM, double* T, double* SVM, double* rSR, double* rSM,
                                           const char** message)
{
  Trace("HASKEL_SLOTTED_GetResultsWeldingForces", session, loadcase);
  haskel::ZeroOut({N, Q, M, SR, SM, T, SVM, rSR, rSM});
  return haskel::PlateGet(session, loadcase, message, [&](Session& s, PlateJointDetail&, const PlateJointCase& c) {
    if (s.kind == 5)
      haskel::PutAll(c.weld, {N, Q, M, SR, SM, T, SVM, rSR, rSM});
  });
}

// al = h, aw (mm), A = 2 aw h (mm²), I = 2 aw h³/12 (mm⁴) of one plate's welds, e = a + arp +
// (AnzF - 1) aup / 2 (cm), Q e (kNcm), the group's extents (AnzF - 1) aup and (AnzS - 1) aus (cm).
int HASKEL_SLOTTED_GetResultsWeldingGeometry(int session, int loadcase, double* al, double* aw, double* A, double* I,
                                             double* e, double* Me, double* along, double* across,
                                             const char** message)
{
  Trace("HASKEL_SLOTTED_GetResultsWeldingGeometry", session, loadcase);
  haskel::ZeroOut({al, aw, A, I, e, Me, along, across});
  return haskel::PlateGet(session, loadcase, message, [&](Session& s, PlateJointDetail&, const PlateJointCase& c) {
    if (s.kind == 5)
      haskel::PutAll(c.weldGeometry, {al, aw, A, I, e, Me, along, across});
  });
}

}  // extern "C"
