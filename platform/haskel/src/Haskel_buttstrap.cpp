// Haskel: the splice plates (kind 4) after EN 1995-1-1 with the German annex and EN 1993-1-1: a
// member (library member 0) spliced by plates of timber or steel (member 1) on one side or on
// both, joined by fastener group 0 and, for the splice kinds 4 and 5, a second group 1.
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_plates.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>

namespace haskel {

namespace {

constexpr double kSqrt3 = 1.7320508075688772;

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// The splice kinds whose group g shares the moment with the other group as a couple.
bool SharesMoment(int kind, int group) { return kind == 1 || kind == 3 || (kind == 5 && group == 1); }

}  // namespace

GroupLoad PlateGroupLoad(const LoadCase& lc, bool bCouple, double distance, bool bMoment, bool bEccentric)
{
  GroupLoad L;
  const double N = lc.values[0], Q = lc.values[1], M = lc.values[2];
  L.loadClass = lc.loadClass;
  if (bCouple && distance > 0.0)
  {
    // Two groups at the distance take N/2 and Q/2 each and the moment as a couple across.
    L.along = N / 2.0;
    L.across = std::fabs(Q) / 2.0 + (bMoment ? std::fabs(M) * 100.0 / distance : 0.0);
  }
  else
  {
    L.along = N;
    L.across = Q;
    L.moment = bMoment ? M * 100.0 : 0.0;
    if (bEccentric)
    {
      // The shear acts at the joint, e = arp + (AnzF - 1) aup / 2 from the centroid.
      L.leverForce = Q;
      L.leverFactor = 1.0;
    }
  }
  const double angle = std::atan2(std::fabs(L.across), std::fabs(L.along));
  L.angleMiddle = L.angleSide = L.angleReference = angle;
  return L;
}

double CentroidMoment(const GroupLoad& L, const GroupDesign& g)
{
  const double arm = (g.arp + (std::max(1, g.nAlong) - 1) * g.aup / 2.0) * L.leverFactor;
  return std::fabs(L.moment) + std::fabs(L.leverForce) * arm;
}

bool MomentCarried(const Session& s, int group, const GroupDesign& g, const std::vector<GroupLoad>& loads,
                   std::string& message)
{
  Session t;
  static_cast<Group&>(t) = *GroupAt(const_cast<Session&>(s), group);
  t.nAlong = g.nAlong;
  t.nAcross = g.nAcross;
  t.aup = g.aup;
  t.aus = g.aus;
  t.layout = 0;
  if (PolarMoment(t) > 0.0)
    return true;
  // One fastener is a hinge: it carries no moment; the eccentricity of the shear is left to the
  // construction, a given moment is refused.
  for (const GroupLoad& L : loads)
    if (L.moment != 0.0)
    {
      char buf[160];
      std::snprintf(buf, sizeof buf, "Verbindungsmittelgruppe %d: ein Moment braucht mehr als ein Verbindungsmittel",
                    group);
      message = buf;
      return false;
    }
  return true;
}

bool TimberSectionStresses(const Session& s, int member, int loadClass, double A, double W, double b, double N,
                           double Q, double M, double out[5], std::string& message)
{
  std::fill(out, out + 5, 0.0);
  out[0] = b;
  if (!(A > 0.0) || !(W > 0.0))
    return true;
  double fm = 0, ft0 = 0, fc0 = 0, fv = 0, kcr = 0;
  if (!DesignStrength(s, member, 0, loadClass, fm, message) || !DesignStrength(s, member, 1, loadClass, ft0, message) ||
      !DesignStrength(s, member, 3, loadClass, fc0, message) || !DesignStrength(s, member, 5, loadClass, fv, message) ||
      !Kcr(s, member, kcr, message))
    return false;
  const double sn = std::fabs(N) / A * 10.0, sm = std::fabs(M) / W * 10.0;
  out[4] = sn + sm;
  // 6.2.3 (6.17) in tension, 6.2.4 (6.19) in compression, k_m = 1 for the rectangle's one axis.
  out[2] = N >= 0.0 ? sn / ft0 + sm / fm : (sn / fc0) * (sn / fc0) + sm / fm;
  // 6.1.7 (6.13) with b_ef = k_cr b.
  out[3] = 1.5 * std::fabs(Q) / (kcr * A) * 10.0;
  out[1] = Ratio(out[3], fv);
  return true;
}

void SteelSectionStresses(double fy, double A, double W, double b, double N, double Q, double M, double out[5])
{
  std::fill(out, out + 5, 0.0);
  out[0] = b;
  if (!(A > 0.0) || !(W > 0.0) || !(fy > 0.0))
    return;
  const double sn = std::fabs(N) / A * 10.0, sm = std::fabs(M) / W * 10.0;
  out[4] = sn + sm;
  // EN 1993-1-1 6.2.9.3 (6.42) with f_y / gamma_M0; in tension also the net section 6.2.3 (6.7)
  // 0.9 A_net f_u / gamma_M2.
  double rel = (sn + sm) / (fy / kGammaM0);
  const double fu = SteelUltimate(fy);
  if (N > 0.0 && fu > 0.0)
    rel = std::max(rel, sn / (0.9 * fu / kGammaM2) + sm / (fy / kGammaM0));
  out[2] = rel;
  // 6.2.6 (6.18): the rectangle's largest shear stress against f_y / (sqrt 3 gamma_M0).
  out[3] = 1.5 * std::fabs(Q) / A * 10.0;
  out[1] = Ratio(out[3], fy / (kSqrt3 * kGammaM0));
}

double SteelUltimate(double fy)
{
  static const std::pair<double, double> kGrades[] = {{235.0, 360.0}, {275.0, 430.0}, {355.0, 510.0}, {420.0, 520.0},
                                                      {440.0, 550.0}, {460.0, 540.0}};
  for (const auto& [y, u] : kGrades)
    if (std::fabs(y - fy) < 0.5)
      return u;
  return 0.0;
}

void KeepGroupCase(JointDetail& jd, std::size_t i, int g, const GroupLoad& L, int planes)
{
  JointGroupCase& c = jd.cases[i].group[g];
  c.effQ = std::fabs(L.across);
  c.KFW = std::atan2(std::fabs(L.across), std::fabs(L.along));
  c.vorhF = std::hypot(L.along, L.across);
  c.r = jd.groups[g].cases[i - 1];
  c.r.Rd *= planes;
}

bool KeepSplitting(const Session& s, int member, double b, double h, SplittingGroup g, double across, int loadClass,
                   double out[kSplitValues], std::string& message)
{
  std::fill(out, out + kSplitValues, 0.0);
  const Member* m = MemberAt(s, member);
  if (!m || IsSteel(*m))
    return true;
  double kmod = 0.0;
  if (!Kmod(s, member, loadClass, kmod, message))
    return false;
  g.ft90k = m->ssd[2];
  SplittingCheck(s, b, h, kmod, loadClass, across, g, out);
  return true;
}

void KeepGoverningCase(PlateJointDetail& d, JointDetail& jd, bool bWelds)
{
  double worst = -1.0;
  for (std::size_t i = 1; i < d.cases.size(); ++i)
  {
    const PlateJointCase& c = d.cases[i];
    double u = 0.0;
    for (int g = 0; g < 2; ++g)
    {
      u = std::max(u, jd.cases[i].group[g].r.relF);
      for (int p = 0; p < 2; ++p)
        u = std::max({u, c.stress[g][p][1], c.stress[g][p][2]});
      u = std::max({u, c.block[g][2], c.split[g][2], c.splitPlates[g][2]});
    }
    if (bWelds)
      u = std::max({u, c.weld[7], c.weld[8]});
    if (u > worst)
    {
      worst = u;
      d.cases[0] = c;
      jd.cases[0] = jd.cases[i];
    }
  }
}

void ResetPlateJoint(Session& s)
{
  PlateJointDetail& d = s.plates;
  d.calculated = false;
  d.cases.assign(s.loads.size() + 1, PlateJointCase());
  JointDetail& jd = s.joint;
  jd.calculated = false;
  jd.cases.assign(s.loads.size() + 1, JointCase());
  for (GroupDesign& g : jd.groups)
    g = GroupDesign();
}

bool DesignSplicePlates(Session& s, std::string& message)
{
  ResetPlateJoint(s);
  PlateJointDetail& d = s.plates;
  JointDetail& jd = s.joint;
  const Member& beam = s.m[0];
  const Member& plates = s.m[1];
  const bool steel = IsSteel(plates);
  const int sides = d.twoSides ? 2 : 1;
  const int nGroups = d.spliceKind >= 4 ? 2 : 1;
  std::vector<GroupLoad> loads[2];
  for (int g = 0; g < nGroups; ++g)
  {
    GroupJoint j;
    j.group = g;
    j.middle = 0;
    j.side = 1;
    j.sides = sides;
    j.check = d.check;
    j.task = d.task;
    // Steel plates: outer plates (8.13) or one plate on one side (8.10).
    if (steel)
      j.system = sides == 2 ? 21 : 11;
    for (const LoadCase& lc : s.loads)
      loads[g].push_back(PlateGroupLoad(lc, SharesMoment(d.spliceKind, g), d.distance, true, true));
    if (!DesignGroup(s, j, loads[g], jd.groups[g], message) || !MomentCarried(s, g, jd.groups[g], loads[g], message))
      return false;
  }

  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    PlateJointCase& c = d.cases[i + 1];
    const LoadCase& lc = s.loads[i];
    for (int g = 0; g < nGroups; ++g)
    {
      const GroupDesign& gd = jd.groups[g];
      const GroupLoad& L = loads[g][i];
      KeepGroupCase(jd, i + 1, g, L, steel || sides == 2 ? 2 : 1);
      // The sections at the group carry the member's forces and the moment at the centroid.
      const double e = gd.arp + (std::max(1, gd.nAlong) - 1) * gd.aup / 2.0;
      const double N = lc.values[0], Q = lc.values[1];
      const double M = std::fabs(lc.values[2]) * 100.0 + std::fabs(Q) * e;   // kNcm
      if (g == 0)
        c.exM = std::fabs(Q) * e;
      if (!TimberSectionStresses(s, 0, lc.loadClass, gd.A[0], gd.W[0], beam.t, N, Q, M, c.stress[g][0], message))
        return false;
      // The beam split by the group's force across its grain: the plates on one face, or on both
      // (German annex, NCI to 8.1.4: t_ef by the fastener). The rows lie centred over the depth
      // the plates and the beam share, the plates centred on the beam; the force across the grain
      // may pull towards either edge.
      SplittingGroup sg;
      CentredRows(gd, beam.h, sg);
      const Group f = DesignedFastener(s, g, gd);
      sg.tef = SplittingDepth(f, steel, sides == 2, beam.t, PointSidePenetration(f, plates, beam));
      if (!KeepSplitting(s, 0, beam.t, beam.h, sg, L.across, lc.loadClass, c.split[g], message))
        return false;
      // Timber plates split as well, each by its share of the force across the grain (Q/2 each
      // with plates on both faces), the rows centred over the plate, each joined on one face.
      if (!steel)
      {
        SplittingGroup sp;
        CentredRows(gd, plates.h, sp);
        sp.tef = SplittingDepth(f, false, false, plates.t, plates.t);
        if (!KeepSplitting(s, 1, plates.t, plates.h, sp, std::fabs(L.across) / sides, lc.loadClass,
                           c.splitPlates[g], message))
          return false;
      }
      if (steel)
        SteelSectionStresses(plates.ssd[9], gd.A[1], gd.W[1], plates.t, N, Q, M, c.stress[g][1]);
      else if (!TimberSectionStresses(s, 1, lc.loadClass, gd.A[1], gd.W[1], plates.t, N, Q, M, c.stress[g][1],
                                      message))
        return false;
    }
  }
  KeepGoverningCase(d, jd, false);
  d.calculated = jd.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::PlateJointCase;
using haskel::PlateJointDetail;
using haskel::Session;
using haskel::Trace;

using haskel::Put;

namespace haskel {

int PlateSet(int session, int kind, const std::function<void(Session&, PlateJointDetail&)>& set)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  Session* s = Find(session);
  if (!s || s->kind != kind)
    return 0;
  set(*s, s->plates);
  return 1;
}

int PlateGet(int session, int loadcase, const char** message,
             const std::function<void(Session&, PlateJointDetail&, const PlateJointCase&)>& fill)
{
  return KindCaseGet(
      session, 4, loadcase, message,
      [](const Session& s, std::size_t& count) {
        count = s.plates.cases.size();
        return s.plates.calculated;
      },
      [&](Session& s) { fill(s, s.plates, s.plates.cases[static_cast<std::size_t>(loadcase)]); }, 5);
}

// One of a plate joint's splitting results of group g (0 or 1) into the caller's values.
using SplitRows = double (PlateJointCase::*)[2][kSplitValues];
int SplittingOf(int session, int loadcase, int group, SplitRows rows, double* FvEd, double* F90Rd, double* rel,
                double* b, double* he, double* h, double* ks, double* kr, double* tef, const char** message)
{
  ZeroOut({FvEd, F90Rd, rel, b, he, h, ks, kr, tef});
  if (group < 0 || group > 1)
    return 0;
  return PlateGet(session, loadcase, message, [&](Session&, PlateJointDetail&, const PlateJointCase& c) {
    PutAll((c.*rows)[group], {FvEd, F90Rd, rel, b, he, h, ks, kr, tef});
  });
}

}  // namespace haskel

extern "C" {

int HASKEL_BUTTSTRAP_SetType(int session, int kind, int twoSides, double distance, int check, int task)
{
  Trace("HASKEL_BUTTSTRAP_SetType", session, kind, twoSides, distance, check, task);
  return haskel::PlateSet(session, 4, [&](Session&, PlateJointDetail& d) {
    d.spliceKind = kind >= 10 ? kind - 10 : kind;
    d.twoSides = twoSides;
    d.distance = distance;
    d.check = check;
    d.task = task;
  });
}

// Splitting of the member at group g by the group's force across the grain, EN 1995-1-1 8.1.4:
// F_v,Ed, F_90,Rd (kN), the utilisation, b, h_e, h (cm), and the German annex's k_s, k_r, t_ef (cm).
int HASKEL_GetResultsSplittingWithIndex(int session, int loadcase, int group, double* FvEd, double* F90Rd,
                                        double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                        double* tef, const char** message)
{
  Trace("HASKEL_GetResultsSplittingWithIndex", session, loadcase, group);
  return haskel::SplittingOf(session, loadcase, group, &PlateJointCase::split, FvEd, F90Rd, rel, b, he, h, ks, kr,
                             tef, message);
}

// The same for a timber splice plate of group g, by its share of the group's force.
int HASKEL_BUTTSTRAP_GetResultsPlateSplitting(int session, int loadcase, int group, double* FvEd, double* F90Rd,
                                              double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                              double* tef, const char** message)
{
  Trace("HASKEL_BUTTSTRAP_GetResultsPlateSplitting", session, loadcase, group);
  return haskel::SplittingOf(session, loadcase, group, &PlateJointCase::splitPlates, FvEd, F90Rd, rel, b, he, h, ks,
                             kr, tef, message);
}

// Block shear of the timber at group g of slotted-in plates, EN 1995-1-1 8.2.3(5), Annex A:
// F_bs,Ed, F_bs,Rd (kN), the utilisation, A_net,t, A_net,v (mm²) of one timber part, t_ef (mm).
int HASKEL_SLOTTED_GetResultsBlockShear(int session, int loadcase, int group, double* Ed, double* Rd, double* rel,
                                        double* At, double* Av, double* tef, const char** message)
{
  Trace("HASKEL_SLOTTED_GetResultsBlockShear", session, loadcase, group);
  haskel::ZeroOut({Ed, Rd, rel, At, Av, tef});
  if (group < 0 || group > 1)
    return 0;
  return haskel::PlateGet(session, loadcase, message, [&](Session&, PlateJointDetail&, const PlateJointCase& c) {
    haskel::PutAll(c.block[group], {Ed, Rd, rel, At, Av, tef});
  });
}

// "exM" = Q e, the eccentric moment of group 0's centroid, e = arp + (AnzF - 1) aup / 2 from the
// joint (kNcm).
int HASKEL_GetResultsExcenterMoment(int session, int loadcase, double* exM, const char** message)
{
  Trace("HASKEL_GetResultsExcenterMoment", session, loadcase);
  Put(exM, 0.0);
  return haskel::PlateGet(session, loadcase, message,
                          [&](Session&, PlateJointDetail&, const PlateJointCase& c) { Put(exM, c.exM); });
}

// The stresses of group g's net sections, part 0 the member (splice plates; the timber beside the
// plates of kind 5), 1 the plates: thickness b (cm), tau and sigma utilisations, tau and sigma
// (N/mm²). Timber: sigma = |N|/A_n + |M|/W_n by EN 1995-1-1 6.2.3 (6.17) / 6.2.4 (6.19),
// tau = 1.5 Q/(k_cr A_n) by 6.1.7; steel: against f_y/gamma_M0 and f_y/(sqrt 3 gamma_M0), EN
// 1993-1-1 6.2.9, 6.2.6, in tension also 0.9 A_n f_u/gamma_M2 (6.7).
int HASKEL_GetResultsDiameterStressesWithIndex(int session, int loadcase, int group, int part, double* b,
                                               double* relTau, double* relSigma, double* tau, double* sigma,
                                               const char** message)
{
  Trace("HASKEL_GetResultsDiameterStressesWithIndex", session, loadcase, group, part);
  haskel::ZeroOut({b, relTau, relSigma, tau, sigma});
  if (group < 0 || group > 1 || part < 0 || part > 1)
    return 0;
  return haskel::PlateGet(session, loadcase, message, [&](Session&, PlateJointDetail&, const PlateJointCase& c) {
    haskel::PutAll(c.stress[group][part], {b, relTau, relSigma, tau, sigma});
  });
}

}  // extern "C"
