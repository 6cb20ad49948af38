// Haskel: the roof details, kinds 81 ridge (plates or a notch over the ridge purlin), 82 collar
// beam, 83 notch at a middle purlin and 84 foot purlin, after EN 1995-1-1 with the German annex
// (design codes 1 and 2): their setters, designers and result getters.
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_plates.h"
#include "Haskel_roof.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kDeg = kPi / 180.0;

std::string Format(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

double Sq(double x) { return x * x; }

// Design values of a timber member for a load-duration class (N/mm²) and its crack factor.
struct Strengths
{
  double fm = 0.0, ft0 = 0.0, fc0 = 0.0, fc90 = 0.0, fv = 0.0;
  double kcr = 0.0;
};

bool StrengthsOf(const Session& s, int member, int loadClass, Strengths& f, std::string& message)
{
  return DesignStrength(s, member, 0, loadClass, f.fm, message) &&
         DesignStrength(s, member, 1, loadClass, f.ft0, message) &&
         DesignStrength(s, member, 3, loadClass, f.fc0, message) &&
         DesignStrength(s, member, 4, loadClass, f.fc90, message) &&
         DesignStrength(s, member, 5, loadClass, f.fv, message) && Kcr(s, member, f.kcr, message);
}

// Axial force with bending: 6.2.3 (6.17) in tension, 6.2.4 (6.19) in compression (N/mm²).
double AxialWithBending(double axial, bool tension, double bending, const Strengths& f)
{
  return tension ? axial / f.ft0 + bending / f.fm : Sq(axial / f.fc0) + bending / f.fm;
}

// 6.1.5 (6.16): compression at the angle beta (rad) to the grain, k_c,90 = 1.0.
double CompressionAtAngle(const Strengths& f, double beta)
{
  const double s = std::sin(beta), c = std::cos(beta);
  return f.fc0 / (f.fc0 / f.fc90 * s * s + c * c);
}

// The notch depth a rafter may have at a purlin (cm): h/4 up to 50°, h/6 from 60° of the angle
// between the purlin face and the rafter axis, straight between.
double AllowedNotchDepth(const Member& rafter)
{
  const double beta = 90.0 - rafter.angle / kDeg;
  const double divisor = beta < 50.0 ? 4.0 : beta > 60.0 ? 6.0 : 4.0 + 0.2 * (beta - 50.0);
  return rafter.h / divisor;
}

struct NotchLoad
{
  double N = 0.0, Q = 0.0, M = 0.0, Av = 0.0, Ah = 0.0;   // kN, kNm
  int loadClass = 0;
};

// A steel purlin's flange under the rafter: its geometry (cm) from the profile values (mm).
bool FlangeGeometry(const Member& rafter, const Member& purlin, double out[5], std::string& message)
{
  const double tw = purlin.profile[0] / 10.0, tf = purlin.profile[1] / 10.0, r1 = purlin.profile[3] / 10.0;
  if (!(tf > 0.0) || !(purlin.t > 0.0))
  {
    message = "Profilwerte der Stahlpfette fehlen";
    return false;
  }
  const double b = rafter.t;
  out[0] = (purlin.t - tw) / 2.0 - r1;
  out[1] = b;
  out[2] = b * tf;
  out[3] = b * tf * tf / 6.0;
  out[4] = b * tf * tf * tf / 12.0;
  return true;
}

// The birdsmouth of depth tv (cm) square to the rafter axis over a purlin, in one load case.
bool NotchCase(const Session& s, int rafterIndex, int purlinIndex, double tv, const NotchLoad& L, NotchResult& r,
               std::string& message)
{
  r = NotchResult();
  const Member& R = s.m[rafterIndex];
  const Member& P = s.m[purlinIndex];
  const double sa = std::sin(R.angle), ca = std::cos(R.angle);
  if (!(R.t > 0.0 && R.h > 0.0) || !(sa > 0.0 && ca > 0.0))
  {
    message = Format("Bauteil %d: Maße oder Neigung des Sparrens fehlen", rafterIndex);
    return false;
  }
  if (!(tv < R.h))
  {
    message = Format("Bauteil %d: Ausklinkung so tief wie der Sparren", rafterIndex);
    return false;
  }
  Strengths f;
  if (!StrengthsOf(s, rafterIndex, L.loadClass, f, message))
    return false;
  const bool steel = IsSteel(P);
  const double b = R.t;
  r.notched = tv > 0.0 ? 1 : 0;
  r.depth = tv;
  r.hn = R.h - tv;
  if (tv > 0.0)
  {
    const double ls = tv / sa, lp = tv / ca;   // seat and plumb face, cm
    r.area[0] = b * ls;
    r.area[1] = b * lp;
    // 6.1.5(1): on the purlin the contact grows along the purlin's grain; the purlin continues
    // on both sides of the rafter.
    r.area[2] = PurlinContactArea(b, ls, kPurlinContinues, kPurlinContinues);
    r.area[3] = PurlinContactArea(b, lp, kPurlinContinues, kPurlinContinues);
    // 6.2.2 (6.16): the rafter at 90° - alpha to the vertical force and alpha to the horizontal.
    const double fv = CompressionAtAngle(f, kPi / 2.0 - R.angle);
    const double fh = CompressionAtAngle(f, R.angle);
    r.bearing[0] = std::fabs(L.Av) / r.area[0] * 10.0 / fv;
    r.bearing[1] = fv;
    r.bearing[4] = std::fabs(L.Ah) / r.area[1] * 10.0 / fh;
    r.bearing[5] = fh;
    if (!steel)
    {
      Strengths p;
      if (!StrengthsOf(s, purlinIndex, L.loadClass, p, message))
        return false;
      // 6.1.5(2): the purlin spans between its posts and takes the rafter as a load on its
      // face, neither a member on a continuous support (6.1.5(3)) nor one on discrete supports
      // (6.1.5(4)): k_c,90 = 1.0.
      const double fp = p.fc90;
      r.bearing[2] = std::fabs(L.Av) / r.area[2] * 10.0 / fp;
      r.bearing[3] = fp;
      r.bearing[6] = std::fabs(L.Ah) / r.area[3] * 10.0 / fp;
      r.bearing[7] = fp;
    }
    r.kv = NotchShearFactor(R, r.hn, ls / 2.0);
  }
  else
    r.kv = 1.0;
  r.A = b * r.hn;
  r.I = b * r.hn * r.hn * r.hn / 12.0;
  r.W = b * r.hn * r.hn / 6.0;
  const double axial = std::fabs(L.N) / r.A * 10.0, bending = std::fabs(L.M) * 100.0 / r.W * 10.0;
  r.sigma = axial + bending;
  r.relSigma = AxialWithBending(axial, L.N > 0.0, bending, f);
  r.tau = 1.5 * std::fabs(L.Q) / (f.kcr * r.A) * 10.0;
  r.relTau = r.tau / (r.kv * f.fv);
  if (steel)
  {
    double g[5] = {};
    if (!FlangeGeometry(R, P, g, message))
      return false;
    const double fy = P.ssd[9];
    if (!(fy > 0.0))
    {
      message = Format("Festigkeitswerte von Bauteil %d fehlen", purlinIndex);
      return false;
    }
    const double tf = P.profile[1] / 10.0;
    // The flange as a cantilever from the web: M = F_v l_f / 2; EN 1993-1-1 6.2.5, 6.2.6.
    r.flange[0] = std::fabs(L.Ah);
    r.flange[1] = std::fabs(L.Av);
    r.flange[2] = r.flange[1] * g[0] / 2.0;
    r.flange[3] = r.flange[2] / g[3] * 10.0;
    r.flange[4] = 1.5 * r.flange[1] / (b * tf) * 10.0;
    r.flange[5] = r.flange[3] / (fy / kGammaM0);
    r.flange[6] = r.flange[4] / (fy / (std::sqrt(3.0) * kGammaM0));
  }
  return true;
}

bool BearingPasses(const NotchResult& r)
{
  return r.bearing[0] <= 1.0 && r.bearing[2] <= 1.0 && r.bearing[4] <= 1.0 && r.bearing[6] <= 1.0;
}

// The bearing of a notch of that depth over all load cases: 1 passes in every case, 0 fails in
// one, -1 a value is missing (message). out[k] is load case k + 1.
int NotchBearingAt(const Session& s, int rafter, int purlin, double depth, const std::vector<NotchLoad>& loads,
                   std::vector<NotchResult>& out, std::string& message)
{
  out.assign(loads.size(), NotchResult());
  bool pass = true;
  for (std::size_t i = 0; i < loads.size(); ++i)
  {
    if (!NotchCase(s, rafter, purlin, depth, loads[i], out[i], message))
      return -1;
    pass = pass && BearingPasses(out[i]);
  }
  return pass ? 1 : 0;
}

// The depth the bearing needs: the smallest of 1.5, 2.0, … cm up to the allowed depth whose
// bearing passes in every case; 0 when none does. False when a value is missing.
bool RequiredNotchDepth(const Session& s, int rafter, int purlin, const std::vector<NotchLoad>& loads,
                        double& required, std::string& message)
{
  required = 0.0;
  std::vector<NotchResult> trial;
  const double allowed = AllowedNotchDepth(s.m[rafter]);
  for (double depth = 1.5; depth <= allowed + 1e-9; depth += 0.5)
  {
    const int r = NotchBearingAt(s, rafter, purlin, depth, loads, trial, message);
    if (r < 0)
      return false;
    if (r == 1)
    {
      required = depth;
      return true;
    }
  }
  return true;
}

// The notch of one rafter over all load cases: the given depth when checking, else the depth
// the bearing needs (none: the allowed depth). required: the depth the bearing needs, in both
// modes (0: none up to the allowed depth). out[k] is load case k + 1.
bool NotchCases(const Session& s, int rafter, int purlin, bool check, double tv, const std::vector<NotchLoad>& loads,
                std::vector<NotchResult>& out, double& required, std::string& message)
{
  if (!RequiredNotchDepth(s, rafter, purlin, loads, required, message))
    return false;
  const double depth = check ? tv : required > 0.0 ? required : AllowedNotchDepth(s.m[rafter]);
  return NotchBearingAt(s, rafter, purlin, depth, loads, out, message) >= 0;
}

// The case (1-based) of the largest value; 0 without cases.
template <class Get>
int Governing(std::size_t n, Get get)
{
  int best = 0;
  double value = -1.0;
  for (std::size_t i = 0; i < n; ++i)
    if (get(i) > value)
    {
      value = get(i);
      best = static_cast<int>(i) + 1;
    }
  return best;
}

// The governing notch values over the cases: each check from the case of its largest
// utilisation.
NotchResult GoverningNotch(const std::vector<NotchResult>& cases)
{
  if (cases.empty())
    return NotchResult();
  NotchResult g = cases[0];
  const std::size_t n = cases.size();
  const NotchResult& sigma = cases[Governing(n, [&](std::size_t i) { return cases[i].relSigma; }) - 1];
  g.sigma = sigma.sigma;
  g.relSigma = sigma.relSigma;
  const NotchResult& tau = cases[Governing(n, [&](std::size_t i) { return cases[i].relTau; }) - 1];
  g.tau = tau.tau;
  g.relTau = tau.relTau;
  for (int k = 0; k < 4; ++k)
  {
    const NotchResult& b = cases[Governing(n, [&](std::size_t i) { return cases[i].bearing[2 * k]; }) - 1];
    g.bearing[2 * k] = b.bearing[2 * k];
    g.bearing[2 * k + 1] = b.bearing[2 * k + 1];
  }
  const NotchResult& fl =
      cases[Governing(n, [&](std::size_t i) { return std::max(cases[i].flange[5], cases[i].flange[6]); }) - 1];
  std::copy(fl.flange, fl.flange + 7, g.flange);
  return g;
}

void SetGroupCases(RoofDetail& r, int group)
{
  const GroupDesign& d = r.groups[group];
  for (std::size_t i = 0; i < d.cases.size() && i + 1 < r.cases.size(); ++i)
    r.cases[i + 1].group[group] = d.cases[i];
  const int g = Governing(d.cases.size(), [&](std::size_t i) { return d.cases[i].relF; });
  if (g > 0)
    r.cases[0].group[group] = d.cases[g - 1];
}

// The governing stresses of a group's part over the cases.
void SetGoverningStresses(RoofDetail& r, int group)
{
  const std::size_t n = r.cases.size() - 1;
  for (int part = 0; part < 2; ++part)
  {
    const int g = Governing(n, [&](std::size_t i) {
      const double* v = r.cases[i + 1].stresses[group][part];
      return std::max(v[2], v[3]);
    });
    if (g > 0)
      std::copy(r.cases[g].stresses[group][part], r.cases[g].stresses[group][part] + 4, r.cases[0].stresses[group][part]);
    const int k = Governing(n, [&](std::size_t i) { return r.cases[i + 1].split[group][part][2]; });
    if (k > 0)
      std::copy(r.cases[k].split[group][part], r.cases[k].split[group][part] + kSplitValues,
                r.cases[0].split[group][part]);
  }
}

// Splitting of a group's member by the force across its grain, EN 1995-1-1 8.1.4: member m of
// group g (the group's middle member, or a side member joined on one face) takes F at the
// force-to-grain angle beta (rad), shared by its parts (the two side members each half); the one of
// the larger ratio stays in out. The rows lie where the group's edge distance places them, a_4 +
// j a_2 from one edge of the member, and the force across the grain may pull towards either
// edge (a collar beam in tension or compression): both are tried.
bool KeepRoofSplitting(const Session& s, int group, int member, bool side, double F, double beta, int parts,
                       int loadClass, double out[kSplitValues], std::string& message)
{
  const GroupDesign& g = s.roof.groups[group];
  const Member& m = s.m[member];
  SplittingGroup sg;
  GroupRows(g, sg);
  // German annex, NCI to 8.1.4: t_ef of a side member by its own thickness (the fasteners pass it),
  // of the middle member joined from both faces.
  sg.tef = SplittingDepth(DesignedFastener(s, group, g), false, !side, m.t, m.t);
  double v[kSplitValues] = {};
  if (!KeepSplitting(s, member, m.t, m.h, sg, std::fabs(F * std::sin(beta)) / parts, loadClass, v, message))
    return false;
  if (v[2] >= out[2])
    std::copy(v, v + kSplitValues, out);
  return true;
}

// ---- ridge -----------------------------------------------------------------------------------

bool DesignRidgePlates(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  const double a = s.m[0].angle, ar = s.m[1].angle;
  std::vector<GroupLoad> loads;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const double N = s.loads[i].values[0], Q = s.loads[i].values[1];
    RoofCase& c = r.cases[i + 1];
    const double H = N * std::cos(a) + Q * std::sin(a);
    const double V = N * std::sin(a) - Q * std::cos(a);
    const double F = std::hypot(H, V);
    const double theta = std::atan2(V, H);
    c.forces[0] = H;
    c.forces[1] = V;
    c.forces[2] = F;
    c.angles[0] = Fold(theta - a);
    c.angles[1] = Fold(theta - (kPi - ar));
    c.angles[2] = Fold(theta - s.m[2].angle);
    GroupLoad L;
    L.along = F * std::cos(theta - a);
    L.across = F * std::sin(theta - a);
    // The vertical force acts at the ridge, arp before the first fastener, on a lever measured
    // horizontally to the group's centroid.
    L.leverForce = V;
    L.leverFactor = std::cos(a);
    // Both rafters carry the same group: the capacity at the larger angle, the effective
    // number at the smaller one.
    L.angleMiddle = std::max(c.angles[0], c.angles[1]);
    L.angleSide = c.angles[2];
    L.angleReference = std::min(c.angles[0], c.angles[1]);
    L.loadClass = s.loads[i].loadClass;
    loads.push_back(L);
  }
  GroupJoint j;
  j.group = 0;
  j.middle = 0;
  j.side = 2;
  j.sides = 2;
  j.check = r.check;
  j.task = r.task;
  if (!DesignGroup(s, j, loads, r.groups[0], message))
    return false;
  SetGroupCases(r, 0);
  const GroupDesign& g = r.groups[0];
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    RoofCase& c = r.cases[i + 1];
    const double N = s.loads[i].values[0], Q = s.loads[i].values[1];
    const double H = c.forces[0], V = c.forces[1];
    Strengths fp, fr;
    if (!StrengthsOf(s, 2, s.loads[i].loadClass, fp, message) || !StrengthsOf(s, 0, s.loads[i].loadClass, fr, message))
      return false;
    // The plates at the first row: H and the moment of V over arp.
    double* p = c.stresses[0][1];
    const double pa = std::fabs(H) / g.A[1] * 10.0, pm = std::fabs(V) * g.arp * std::cos(a) / g.W[1] * 10.0;
    p[0] = pa + pm;
    p[1] = 1.5 * std::fabs(V) / (fp.kcr * g.A[1]) * 10.0;
    p[2] = AxialWithBending(pa, H > 0.0, pm, fp);
    p[3] = p[1] / fp.fv;
    double* m = c.stresses[0][0];
    const double ma = std::fabs(N) / g.A[0] * 10.0, mm = std::fabs(Q) * g.arp / g.W[0] * 10.0;
    m[0] = ma + mm;
    m[1] = 1.5 * std::fabs(Q) / (fr.kcr * g.A[0]) * 10.0;
    m[2] = AxialWithBending(ma, N > 0.0, mm, fr);
    m[3] = m[1] / fr.fv;
    // Splitting: each rafter at its own angle to F, each plate half of F at the plates' angle.
    const int k = s.loads[i].loadClass;
    if (!KeepRoofSplitting(s, 0, 0, false, c.forces[2], c.angles[0], 1, k, c.split[0][0], message) ||
        !KeepRoofSplitting(s, 0, 1, false, c.forces[2], c.angles[1], 1, k, c.split[0][0], message) ||
        !KeepRoofSplitting(s, 0, 2, true, c.forces[2], c.angles[2], 2, k, c.split[0][1], message))
      return false;
  }
  SetGoverningStresses(r, 0);
  const int gov = Governing(g.cases.size(), [&](std::size_t i) { return g.cases[i].relF; });
  if (gov > 0)
  {
    std::copy(r.cases[gov].angles, r.cases[gov].angles + 3, r.cases[0].angles);
    std::copy(r.cases[gov].forces, r.cases[gov].forces + 3, r.cases[0].forces);
  }
  return true;
}

bool DesignRidgePurlin(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  const Member& P = s.m[2];
  const std::size_t n = s.loads.size();
  // side 1 left (member 0, N, Q, Avl, Ahl), side 0 right (member 1, Nr, Qr, Avr, Ahr)
  for (int side = 0; side < 2; ++side)
  {
    const int rafter = side == 1 ? 0 : 1;
    std::vector<NotchLoad> loads;
    for (const LoadCase& lc : s.loads)
    {
      NotchLoad L;
      const int o = side == 1 ? 0 : 4;
      L.N = lc.values[o];
      L.Q = lc.values[o + 1];
      L.Ah = lc.values[o + 2];
      L.Av = lc.values[o + 3];
      L.loadClass = lc.loadClass;
      loads.push_back(L);
    }
    std::vector<NotchResult> results;
    if (!NotchCases(s, rafter, 2, r.check != 0, r.tv[side], loads, results, r.requiredRidge[side], message))
      return false;
    for (std::size_t i = 0; i < n; ++i)
      r.cases[i + 1].notch[side] = results[i];
    r.cases[0].notch[side] = GoverningNotch(results);
    r.stressCase[side] = Governing(n, [&](std::size_t i) { return results[i].relSigma; });
    r.shearCase[side] = Governing(n, [&](std::size_t i) { return results[i].relTau; });
    // The purlin takes the horizontal force at the notch's seat as torsion, per load-duration
    // class the moment of the largest magnitude (kNm).
    const Member& R = s.m[rafter];
    const double depth = results.empty() ? r.tv[side] : results[0].depth;
    for (std::size_t i = 0; i < n; ++i)
    {
      const int k = s.loads[i].loadClass;
      if (k < 0 || k > 5)
        continue;
      const double mt = loads[i].Ah * (P.h / 2.0 - depth / (2.0 * std::cos(R.angle))) / 100.0;
      double& slot = r.torsion[k][side == 1 ? 0 : 1];
      if (std::fabs(mt) > std::fabs(slot))
        slot = mt;
    }
  }
  if (IsSteel(P) && !FlangeGeometry(s.m[0], P, r.flangeGeometry, message))
    return false;
  // The flange of a steel purlin under the more loaded rafter, in both side nodes.
  for (RoofCase& c : r.cases)
  {
    NotchResult& left = c.notch[1];
    NotchResult& right = c.notch[0];
    NotchResult& more = left.flange[1] >= right.flange[1] ? left : right;
    std::copy(more.flange, more.flange + 7, left.flange);
    std::copy(left.flange, left.flange + 7, right.flange);
  }
  return true;
}

// ---- collar beam -------------------------------------------------------------------------------

bool DesignCollar(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  const bool plates = r.parts == 0;
  const int side = plates ? 7 : 6;
  const double aRafter = s.m[5].angle, aCollar = s.m[6].angle, aSide = s.m[side].angle;
  std::vector<GroupLoad> g1, g2;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const double Nk = s.loads[i].values[3], Qk = s.loads[i].values[4];
    RoofCase& c = r.cases[i + 1];
    // Nk and Qk are the collar beam's normal and shear force at its end (the frame's sense: z
    // downwards, the beam running from the joint towards the ridge's plumb line, the rafter
    // rising at aRafter). The collar beam puts (Nk, Qk) on the joint, upwards (Nk, -Qk): a
    // compressed collar beam carrying its own weight pushes the rafter outwards and down.
    const double F = std::hypot(Nk, Qk);
    const double theta = std::atan2(-Qk, Nk);
    c.angles[0] = Fold(theta - aRafter);
    c.angles[1] = Fold(theta - aSide);
    c.angles[2] = Fold(theta - aCollar);
    c.forces[0] = F;
    c.forces[1] = plates ? F : 0.0;
    GroupLoad L;
    L.along = F * std::cos(theta - aRafter);
    L.across = F * std::sin(theta - aRafter);
    L.angleMiddle = c.angles[0];
    L.angleSide = c.angles[1];
    L.angleReference = c.angles[0];
    L.loadClass = s.loads[i].loadClass;
    g1.push_back(L);
    L.along = F * std::cos(theta - aCollar);
    L.across = F * std::sin(theta - aCollar);
    L.angleMiddle = c.angles[2];
    L.angleReference = c.angles[2];
    g2.push_back(L);
  }
  GroupJoint j;
  j.group = 1;
  j.middle = 5;
  j.side = side;
  j.sides = 2;
  j.check = r.check;
  j.task = r.task;
  if (!DesignGroup(s, j, g1, r.groups[1], message))
    return false;
  SetGroupCases(r, 1);
  if (plates)
  {
    j.group = 2;
    j.middle = 6;
    j.side = 7;
    j.task = r.taskCollar;
    if (!DesignGroup(s, j, g2, r.groups[2], message))
      return false;
    SetGroupCases(r, 2);
  }
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const LoadCase& lc = s.loads[i];
    const double N = lc.values[0], Q = lc.values[1], M = lc.values[2], Nk = lc.values[3], Qk = lc.values[4];
    RoofCase& c = r.cases[i + 1];
    Strengths fs, fm;
    // Side members: the collar beam's force alone.
    const auto sideStress = [&](int group, int member) {
      const GroupDesign& g = r.groups[group];
      if (!StrengthsOf(s, member, lc.loadClass, fs, message))
        return false;
      double* v = c.stresses[group][1];
      v[0] = std::fabs(Nk) / g.A[1] * 10.0;
      v[1] = 1.5 * std::fabs(Qk) / (fs.kcr * g.A[1]) * 10.0;
      v[2] = AxialWithBending(v[0], Nk > 0.0, 0.0, fs);
      v[3] = v[1] / fs.fv;
      return true;
    };
    const auto middleStress = [&](int group, int member, double n, double q, double m) {
      const GroupDesign& g = r.groups[group];
      if (!StrengthsOf(s, member, lc.loadClass, fm, message))
        return false;
      double* v = c.stresses[group][0];
      const double axial = std::fabs(n) / g.A[0] * 10.0, bending = std::fabs(m) * 100.0 / g.W[0] * 10.0;
      v[0] = axial + bending;
      v[1] = 1.5 * std::fabs(q) / (fm.kcr * g.A[0]) * 10.0;
      v[2] = AxialWithBending(axial, n > 0.0, bending, fm);
      v[3] = v[1] / fm.fv;
      return true;
    };
    if (!sideStress(1, side) || !middleStress(1, 5, N, Q, M))
      return false;
    if (plates && (!sideStress(2, 7) || !middleStress(2, 6, Nk, Qk, 0.0)))
      return false;
    // Splitting by the collar beam's force: the rafter and the side members of group 1, the
    // collar beam and the plates of group 2; the two side members take half each.
    const double F = c.forces[0];
    const int k = lc.loadClass;
    if (!KeepRoofSplitting(s, 1, 5, false, F, c.angles[0], 1, k, c.split[1][0], message) ||
        !KeepRoofSplitting(s, 1, side, true, F, c.angles[1], 2, k, c.split[1][1], message))
      return false;
    if (plates && (!KeepRoofSplitting(s, 2, 6, false, F, c.angles[2], 1, k, c.split[2][0], message) ||
                   !KeepRoofSplitting(s, 2, 7, true, F, c.angles[1], 2, k, c.split[2][1], message)))
      return false;
  }
  SetGoverningStresses(r, 1);
  if (plates)
    SetGoverningStresses(r, 2);
  const std::size_t n = s.loads.size();
  const int gov = Governing(n, [&](std::size_t i) {
    return std::max(r.cases[i + 1].group[1].relF, r.cases[i + 1].group[2].relF);
  });
  if (gov > 0)
  {
    std::copy(r.cases[gov].angles, r.cases[gov].angles + 3, r.cases[0].angles);
    std::copy(r.cases[gov].forces, r.cases[gov].forces + 3, r.cases[0].forces);
  }
  return true;
}

// ---- notch at a middle purlin --------------------------------------------------------------------

bool DesignRecess(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  std::vector<NotchLoad> loads;
  for (const LoadCase& lc : s.loads)
  {
    NotchLoad L;
    L.N = lc.values[0];
    L.Q = lc.values[1];
    L.M = lc.values[2];
    L.Av = lc.values[3];
    L.Ah = lc.values[4];
    L.loadClass = lc.loadClass;
    loads.push_back(L);
  }
  std::vector<NotchResult> results;
  if (!NotchCases(s, 8, 9, r.check != 0, r.t, loads, results, r.requiredDepth, message))
    return false;
  const std::size_t n = results.size();
  for (std::size_t i = 0; i < n; ++i)
    r.cases[i + 1].notch[0] = results[i];
  r.cases[0].notch[0] = GoverningNotch(results);
  r.stressCase[0] = Governing(n, [&](std::size_t i) { return results[i].relSigma; });
  r.shearCase[0] = Governing(n, [&](std::size_t i) { return results[i].relTau; });
  if (IsSteel(s.m[9]) && !FlangeGeometry(s.m[8], s.m[9], r.flangeGeometry, message))
    return false;
  return true;
}

// ---- foot purlin -------------------------------------------------------------------------------

// The rafter's seat on the foot purlin in one load case: the forces on it are the support's
// reaction, A_v pressing the purlin down and A_h across it, where the roof hands it over (with an
// eaves overhang it is more than the rafter's end force inside the support: the overhang's load
// reaches the purlin through the same seat); else what the rafter's end forces N, Q (x from the
// foot up the rafter, z below it) give, F_v = Q cos(alpha) - N sin(alpha) and F_h = N cos(alpha) +
// Q sin(alpha). With a birdsmouth of depth t_v (square to the rafter axis) the seat face is t_v /
// sin(alpha) long and the plumb face t_v / cos(alpha) high; without one the rafter lies on the
// purlin's full width and the cleat takes the horizontal force. The seat is at most as long as
// the purlin is wide. Only a force pressing the rafter down bears on the seat (an uplift lifts it
// off and goes to the bolt); the plumb face takes the horizontal force whichever way it acts.
bool FootSeat(const Session& s, double tv, const LoadCase& lc, const Strengths& fr, FootResult& f, std::string& message)
{
  const Member& R = s.m[3];
  const Member& P = s.m[4];
  const double b = R.t, sa = std::sin(R.angle), ca = std::cos(R.angle);
  const double N = lc.values[0], Q = lc.values[1];
  const double Fv = lc.reaction ? lc.values[3] : Q * ca - N * sa;
  const double Fh = lc.reaction ? lc.values[4] : N * ca + Q * sa;
  const double ls = tv > 0.0 ? std::min(tv / sa, P.t) : P.t;
  const double lp = tv > 0.0 ? tv / ca : 0.0;
  const auto check = [](double* v, double F, double bearing, double A, double fd) {
    v[0] = A;
    v[1] = A > 0.0 ? bearing / A * 10.0 : 0.0;
    v[2] = fd;
    v[3] = fd > 0.0 ? v[1] / fd : 0.0;
    v[4] = F;
  };
  const double pressing = std::max(0.0, Fv), across = std::fabs(Fh);
  for (int k = 0; k < 4; ++k)
    f.seat[k][4] = k % 2 == 0 ? Fv : Fh;
  // 6.2.2 (6.16): the force at 90° - alpha to the rafter's grain on the seat, at alpha on the
  // plumb face.
  check(f.seat[0], Fv, pressing, b * ls, CompressionAtAngle(fr, kPi / 2.0 - R.angle));
  if (lp > 0.0)
    check(f.seat[1], Fh, across, b * lp, CompressionAtAngle(fr, R.angle));
  // 6.1.5: the purlin under the seat and, on its side face, under the plumb face, the purlin
  // continuing on both sides of the rafter. Under the seat the foot purlin lies on its wall, a
  // member on a continuous support: k_c,90 of 6.1.5(3). The side face takes the horizontal force
  // with k_c,90 = 1.0 (6.1.5(2)): it is no member on a support, the arrangement 6.1.5(3) and (4)
  // ask for the larger factors.
  if (!IsSteel(P))
  {
    Strengths fp;
    if (!StrengthsOf(s, 4, lc.loadClass, fp, message))
      return false;
    check(f.seat[2], Fv, pressing, PurlinContactArea(b, ls, kPurlinContinues, kPurlinContinues),
          BearingKc90(P) * fp.fc90);
    if (lp > 0.0)
      check(f.seat[3], Fh, across, PurlinContactArea(b, lp, kPurlinContinues, kPurlinContinues), fp.fc90);
  }
  return true;
}

// The net area (cm²) of a square washer of side a (mm) with a hole of d0 (mm).
double SquareWasherArea(double a, double d0) { return (Sq(a) - kPi * d0 * d0 / 4.0) / 100.0; }

// The catalogue's square washers for a bolt of d (mm): the washer of EN 1995-1-1 10.4.3 (side
// 3 d), then sides of 20 to 120 mm in steps of 10 mm above it. The net area of the smallest one
// of at least `need` cm², else of the largest (whose bearing then fails).
double CatalogueWasherArea(double d, double d0, double need)
{
  double area = SquareWasherArea(3.0 * d, d0);
  for (double a = 20.0; area < need && a <= 120.0; a += 10.0)
    if (a > 3.0 * d)
      area = SquareWasherArea(a, d0);
  return area;
}

// The foot purlin for one bolt (d mm, tensile stress area mm²) over all cases; false with a
// message when a value is missing. pass: every check of the bolt carries every case.
bool FootCases(Session& s, double d, double As, bool designWasher, bool& pass, std::string& message)
{
  RoofDetail& r = s.roof;
  const Member& R = s.m[3];
  const Member& P = s.m[4];
  const double b = R.t, h = R.h;
  const double tv = r.notched ? r.tvFoot : 0.0;
  const double sa = std::sin(R.angle);
  const double eN = (P.t - tv) / 2.0;   // cm
  const double eV = r.a2;                // a1 + a2 - a1
  const double d0 = d + 1.0;             // mm
  const double fub = Fu(s.grade);
  pass = true;
  if (!(b > 0.0 && h > tv) || !(eV > 0.0) || !(P.t > 0.0) || !(fub > 0.0) || !(As > 0.0))
  {
    message = "Fußpunkt: Maße, Abstände oder Schraubenwerte fehlen";
    return false;
  }
  if (r.notched && !(tv > 0.0 && sa > 0.0))
  {
    message = "Fußpunkt: Versatztiefe fehlt";
    return false;
  }
  // EN 1993-1-8 Table 3.4: F_t,Rd = 0.9 f_ub A_s / gamma_M2.
  const double FtRd = 0.9 * fub * As / kGammaM2 / 1000.0;
  // EN 1995-1-1 10.4.3: a square washer of side 3 d and thickness 0.3 d; a design takes the
  // washer of the catalogue that carries every case.
  double washer = SquareWasherArea(3.0 * d, d0);   // cm²
  if (designWasher)
  {
    double need = 0.0;   // cm², 8.5.2(2): V / (3.0 f_c,90,d)
    for (const LoadCase& lc : s.loads)
    {
      Strengths fr;
      if (!StrengthsOf(s, 3, lc.loadClass, fr, message))
        return false;
      need = std::max(need, std::fabs(lc.values[0]) * eN / eV * 10.0 / (3.0 * fr.fc90));
    }
    washer = CatalogueWasherArea(d, d0, need);
  }
  // The cleat: two bolts in single shear between cleat and rafter along the grain.
  double rdBolt = 0.0, nef = 0.0;
  if (!r.notched)
  {
    Session t;
    static_cast<Group&>(t) = static_cast<const Group&>(s);
    t.code = s.code;
    t.annex = s.annex;
    t.system = 10;
    t.d = d;
    t.m[1] = R;
    t.m[1].t = r.ho;
    t.m[0] = R;
    t.m[0].t = h;
    t.m[1].angle = t.m[0].angle = 0.0;
    int status = HASKEL_STATUS_OK;
    rdBolt = LateralPerPlane(t, 0.0, &status);   // N, (8.6)
    if (status != HASKEL_STATUS_OK || !(rdBolt > 0.0))
    {
      message = "Fußpunkt: keine Tragfähigkeit der Knaggenbolzen";
      return false;
    }
    t.nAlong = 2;
    t.aup = r.a2;
    nef = EffectiveAlong(t, 0.0);   // (8.34) over a2
  }
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const LoadCase& lc = s.loads[i];
    const double N = lc.values[0], Q = lc.values[1], M = lc.values[2];
    FootResult& f = r.cases[i + 1].foot;
    f = FootResult();
    Strengths fr;
    if (!StrengthsOf(s, 3, lc.loadClass, fr, message))
      return false;
    const double V = std::fabs(N) * eN / eV;   // kN, the bolt's tension
    f.lever = r.a1;
    f.tension = V / FtRd;
    f.washer = washer;
    // 8.5.2(2): the washer bears 3.0 f_c,90,d.
    f.bearing = V / washer * 10.0 / (3.0 * fr.fc90);
    if (r.notched)
    {
      // 6.1.4: the notch face square to the grain takes N at f_c,0,d.
      f.cleat[0] = 10.0 * std::fabs(N) / (b * fr.fc0);
      f.shear = f.cleat[0] / tv;
    }
    else
    {
      double kmod = 0.0;
      if (!JointKmod(s, 3, 3, lc.loadClass, kmod, message))
        return false;
      const double Rd = kmod * rdBolt / kGammaMFastener / 1000.0;
      f.shear = std::fabs(N) / (nef * Rd);
      f.cleatSection = true;
      const double w = b - d0 / 10.0, ho = r.ho;
      if (!(w > 0.0 && ho > 0.0))
      {
        message = "Fußpunkt: Maße der Knagge fehlen";
        return false;
      }
      f.cleat[1] = w * ho;
      f.cleat[2] = w * ho * ho * ho / 12.0;
      f.cleat[3] = w * ho * ho / 6.0;
      f.cleat[4] = eN * std::fabs(N) / 100.0;
      const double axial = std::fabs(N) / f.cleat[1] * 10.0, bending = f.cleat[4] * 100.0 / f.cleat[3] * 10.0;
      f.cleat[5] = axial + bending;
      f.cleat[6] = 1.5 * V / (fr.kcr * f.cleat[1]) * 10.0;
      f.cleat[7] = AxialWithBending(axial, false, bending, fr);
      f.cleat[8] = f.cleat[6] / fr.fv;
    }
    if (!FootSeat(s, tv, lc, fr, f, message))
      return false;
    // The depth the birdsmouth needs for its seat and plumb face and for the purlin under them
    // (the faces grow with t_v), beside the depth N needs at f_c,0,d.
    if (r.notched)
    {
      const double ca = std::cos(R.angle);
      const double need[4] = {
          f.seat[0][2] > 0.0 ? std::max(0.0, f.seat[0][4]) * 10.0 * sa / (b * f.seat[0][2]) : 0.0,
          f.seat[1][2] > 0.0 ? std::fabs(f.seat[1][4]) * 10.0 * ca / (b * f.seat[1][2]) : 0.0,
          f.seat[2][2] > 0.0 ? tv * f.seat[2][3] : 0.0, f.seat[3][2] > 0.0 ? tv * f.seat[3][3] : 0.0};
      f.cleat[0] = std::max({f.cleat[0], need[0], need[1], need[2], need[3]});
      // The birdsmouth may take a quarter of the rafter's depth, as the foot point's
      // plausibility check holds it; a deeper one fails.
      f.depth[0] = tv;
      f.depth[1] = h / 4.0;
      f.depth[2] = tv / f.depth[1];
    }
    // The rafter above the birdsmouth (its depth 0 at a cleat).
    const double hn = h - tv;
    f.rafter[0] = b * hn;
    f.rafter[1] = b * hn * hn * hn / 12.0;
    f.rafter[2] = b * hn * hn / 6.0;
    const double axial = std::fabs(N) / f.rafter[0] * 10.0, bending = std::fabs(M) * 100.0 / f.rafter[2] * 10.0;
    f.rafter[3] = axial + bending;
    f.rafter[4] = 1.5 * std::fabs(Q) / (fr.kcr * f.rafter[0]) * 10.0;
    f.rafter[5] = AxialWithBending(axial, N > 0.0, bending, fr);
    const double kv = tv > 0.0 ? NotchShearFactor(R, hn, tv / sa / 2.0) : 1.0;
    f.rafter[6] = f.rafter[4] / (kv * fr.fv);
    pass = pass && f.tension <= 1.0 && f.bearing <= 1.0 && (r.notched || f.shear <= 1.0);
  }
  return true;
}

bool DesignFoot(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  const bool check = r.check != 0;
  // The bolts offered, in order; checking takes the group's own.
  std::vector<std::pair<double, std::string>> bolts;
  for (const Candidate& c : s.candidates)
    bolts.push_back({c.d1, c.size});
  if (check || bolts.empty())
  {
    std::string size;
    for (const auto& b : bolts)
      if (std::fabs(b.first - s.d) < 1e-9)
      {
        size = b.second;
        break;
      }
    if (size.empty())
    {
      char buf[32];
      std::snprintf(buf, sizeof buf, "M %g", s.d);
      size = buf;
    }
    bolts.assign(1, {s.d, size});
  }
  std::size_t chosen = bolts.size() - 1;
  for (std::size_t k = 0; k < bolts.size(); ++k)
  {
    const double As = BoltStressArea(bolts[k].first);
    if (!(As > 0.0))
      continue;
    bool pass = false;
    std::string reason;
    if (FootCases(s, bolts[k].first, As, !check, pass, reason) && pass)
    {
      chosen = k;
      break;
    }
  }
  const double As = BoltStressArea(bolts[chosen].first);
  if (!(As > 0.0))
  {
    message = "Fußpunkt: Schraubendurchmesser ohne Spannungsquerschnitt";
    return false;
  }
  bool pass = false;
  if (!FootCases(s, bolts[chosen].first, As, !check, pass, message))
    return false;
  r.bolt = bolts[chosen].second;
  const std::size_t n = s.loads.size();
  const auto foot = [&](std::size_t i) -> const FootResult& { return r.cases[i + 1].foot; };
  r.footCases[0] = Governing(n, [&](std::size_t i) { return foot(i).rafter[5]; });
  r.footCases[1] = Governing(n, [&](std::size_t i) { return foot(i).rafter[6]; });
  r.footCases[2] = Governing(n, [&](std::size_t i) { return std::max(foot(i).cleat[7], foot(i).cleat[8]); });
  r.footCases[3] = Governing(n, [&](std::size_t i) { return foot(i).tension; });
  r.footCases[4] = Governing(n, [&](std::size_t i) { return foot(i).shear; });
  r.footCases[5] = Governing(n, [&](std::size_t i) { return foot(i).bearing; });
  for (int k = 0; k < 4; ++k)
    r.seatCases[k] = Governing(n, [&](std::size_t i) { return foot(i).seat[k][3]; });
  if (n > 0)
  {
    FootResult& g = r.cases[0].foot;
    const auto at = [&](int k) -> const FootResult& { return foot(static_cast<std::size_t>(r.footCases[k] - 1)); };
    g.lever = r.a1;
    const FootResult& sigma = at(0);
    g.rafter[0] = sigma.rafter[0];
    g.rafter[1] = sigma.rafter[1];
    g.rafter[2] = sigma.rafter[2];
    g.rafter[3] = sigma.rafter[3];
    g.rafter[5] = sigma.rafter[5];
    g.rafter[4] = at(1).rafter[4];
    g.rafter[6] = at(1).rafter[6];
    std::copy(at(2).cleat + 1, at(2).cleat + 9, g.cleat + 1);
    g.tension = at(3).tension;
    g.shear = at(4).shear;
    g.cleat[0] = at(4).cleat[0];
    g.washer = at(5).washer;
    g.bearing = at(5).bearing;
    g.cleatSection = at(2).cleatSection;
    // each bearing check with the force of its own case, so that the force shown beside a
    // stress is the one that causes it
    for (int k = 0; k < 4; ++k)
    {
      const FootResult& c = foot(static_cast<std::size_t>(r.seatCases[k] - 1));
      std::copy(c.seat[k], c.seat[k] + 5, g.seat[k]);
    }
    std::copy(foot(0).depth, foot(0).depth + 3, g.depth);
  }
  return true;
}

}  // namespace

bool DesignRoofDetail(Session& s, std::string& message)
{
  RoofDetail& r = s.roof;
  r.calculated = false;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
    for (double v : s.loads[i].values)
      if (!std::isfinite(v))
      {
        message = Format("Lastfall %d: Schnittgröße ist keine Zahl", static_cast<int>(i) + 1);
        return false;
      }
  r.cases.assign(s.loads.size() + 1, RoofCase());
  for (GroupDesign& g : r.groups)
    g = GroupDesign();
  std::fill(&r.torsion[0][0], &r.torsion[0][0] + 12, 0.0);
  std::fill(r.flangeGeometry, r.flangeGeometry + 5, 0.0);
  std::fill(r.footCases, r.footCases + 6, 0);
  std::fill(r.seatCases, r.seatCases + 4, 0);
  r.stressCase[0] = r.stressCase[1] = r.shearCase[0] = r.shearCase[1] = 0;
  r.bolt.clear();
  bool ok = false;
  switch (s.kind)
  {
  case 81:
    ok = r.purlin ? DesignRidgePurlin(s, message) : DesignRidgePlates(s, message);
    break;
  case 82:
    ok = DesignCollar(s, message);
    break;
  case 83:
    ok = DesignRecess(s, message);
    break;
  case 84:
    ok = DesignFoot(s, message);
    break;
  default:
    message = Format("Verbindungsart %d wird nicht bemessen", s.kind);
    return false;
  }
  r.calculated = ok;
  return ok;
}

}  // namespace haskel

using haskel::Find;
using haskel::RoofCase;
using haskel::RoofDetail;
using haskel::Session;
using haskel::Put;
using haskel::Trace;
using haskel::ZeroAll;

namespace {

int RoofAnswer(Session& s, bool ok, const std::string& text, const char** message)
{
  s.message = ok ? std::string() : text;
  if (message)
    *message = s.message.c_str();
  return ok ? 1 : 0;
}

// The answer of a roof getter: fill(session, detail, case) under the table's lock, for a
// calculated session of a roof kind and a load case 0 … n (loadcase -1: the getter has none).
template <class Fill>
int RoofGet(int session, int loadcase, const char** message, Fill fill)
{
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = Find(session);
  if (!s)
    return 0;
  RoofDetail& r = s->roof;
  if (s->kind < 81 || s->kind > 84 || !r.calculated)
    return RoofAnswer(*s, false, "Die Verbindung ist nicht berechnet", message);
  if (loadcase >= static_cast<int>(r.cases.size()))
    return RoofAnswer(*s, false, haskel::Format("Lastfall %d fehlt", loadcase), message);
  static RoofCase none;
  none = RoofCase();
  fill(*s, r, loadcase >= 0 ? r.cases[static_cast<std::size_t>(loadcase)] : none);
  return RoofAnswer(*s, true, "", message);
}

// A setter of a roof kind's session.
template <class Set>
int RoofSet(int session, int kind, Set set)
{
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = Find(session);
  if (!s || s->kind != kind)
    return 0;
  set(*s, s->roof);
  return 1;
}

// reaction: the values end with the support reaction (A_v, A_h) the detail bears
int AddLoad(int session, int kind, std::initializer_list<double> values, int loadClass, bool reaction = false)
{
  return RoofSet(session, kind, [&](Session& s, RoofDetail&) {
    haskel::LoadCase lc;
    std::copy(values.begin(), values.end(), lc.values);
    lc.loadClass = loadClass;
    lc.reaction = reaction;
    s.loads.push_back(lc);
  });
}

bool ValidSide(int side) { return side == 0 || side == 1; }

void PutNotchGeometry(const haskel::NotchResult& n, double* A, double* I, double* W, double* sigma, double* tau,
                      double* relSigma, double* relTau)
{
  Put(A, n.A);
  Put(I, n.I);
  Put(W, n.W);
  Put(sigma, n.sigma);
  Put(tau, n.tau);
  Put(relSigma, n.relSigma);
  Put(relTau, n.relTau);
}

void PutPairs(const double* v, double* p[8])
{
  for (int k = 0; k < 8; ++k)
    Put(p[k], v[k]);
}

}  // namespace

extern "C" {

// ---- type setters and loads -----------------------------------------------------------------------

int HASKEL_RIDGE_SetType(int session, int check, int task)
{
  Trace("HASKEL_RIDGE_SetType", session, check, task);
  return RoofSet(session, 81, [&](Session&, RoofDetail& r) {
    r.check = check ? 1 : 0;
    r.task = task;
    r.purlin = false;
  });
}

int HASKEL_RIDGE_SetTypeNotch(int session, int check, double tvl, double tvr)
{
  Trace("HASKEL_RIDGE_SetTypeNotch", session, check, tvl, tvr);
  return RoofSet(session, 81, [&](Session&, RoofDetail& r) {
    r.check = check ? 1 : 0;
    r.purlin = true;
    r.tv[1] = tvl;
    r.tv[0] = tvr;
  });
}

int HASKEL_RIDGE_SetLoadcase(int session, double N, double Q, int loadClass)
{
  Trace("HASKEL_RIDGE_SetLoadcase", session, N, Q, loadClass);
  return AddLoad(session, 81, {N, Q}, loadClass);
}

int HASKEL_RIDGE_SetLoadcaseWithPurlin(int session, double N, double Q, double Ahl, double Avl, double Nr, double Qr,
                                       double Ahr, double Avr, int loadClass)
{
  Trace("HASKEL_RIDGE_SetLoadcaseWithPurlin", session, N, Q, Ahl, Avl, Nr, Qr, Ahr, Avr, loadClass);
  return AddLoad(session, 81, {N, Q, Ahl, Avl, Nr, Qr, Ahr, Avr}, loadClass);
}

int HASKEL_COLLAR_SetType(int session, int check, int taskRafter, int taskCollar, int parts)
{
  Trace("HASKEL_COLLAR_SetType", session, check, taskRafter, taskCollar, parts);
  return RoofSet(session, 82, [&](Session&, RoofDetail& r) {
    r.check = check ? 1 : 0;
    r.task = taskRafter;
    r.taskCollar = taskCollar;
    r.parts = parts;
  });
}

int HASKEL_COLLAR_SetLoadcase(int session, double N, double Q, double M, double Nk, double Qk, int loadClass)
{
  Trace("HASKEL_COLLAR_SetLoadcase", session, N, Q, M, Nk, Qk, loadClass);
  return AddLoad(session, 82, {N, Q, M, Nk, Qk}, loadClass);
}

int HASKEL_RECESS_SetType(int session, int check, double depth)
{
  Trace("HASKEL_RECESS_SetType", session, check, depth);
  return RoofSet(session, 83, [&](Session&, RoofDetail& r) {
    r.check = check ? 1 : 0;
    r.t = depth;
  });
}

int HASKEL_RECESS_SetLoadcase(int session, double N, double Q, double M, double Av, double Ah, int loadClass)
{
  Trace("HASKEL_RECESS_SetLoadcase", session, N, Q, M, Av, Ah, loadClass);
  return AddLoad(session, 83, {N, Q, M, Av, Ah}, loadClass);
}

int HASKEL_BASE_SetType(int session, int check, int notched)
{
  Trace("HASKEL_BASE_SetType", session, check, notched);
  return RoofSet(session, 84, [&](Session&, RoofDetail& r) {
    r.check = check ? 1 : 0;
    r.notched = notched ? 1 : 0;
  });
}

int HASKEL_BASE_SetLoadcase(int session, double N, double Q, double M, double Av, double Ah, int loadClass)
{
  Trace("HASKEL_BASE_SetLoadcase", session, N, Q, M, Av, Ah, loadClass);
  return AddLoad(session, 84, {N, Q, M, Av, Ah}, loadClass, true);
}

int HASKEL_BASE_SetGeometryCleat(int session, double ho, double tv, double l, double a1, double a2)
{
  Trace("HASKEL_BASE_SetGeometryCleat", session, ho, tv, l, a1, a2);
  return RoofSet(session, 84, [&](Session&, RoofDetail& r) {
    r.ho = ho;
    r.tvFoot = tv;
    r.l = l;
    r.a1 = a1;
    r.a2 = a2;
  });
}

// ---- results -------------------------------------------------------------------------------------

int HASKEL_ROOF_GetResultsFastenerForces(int session, int loadcase, int group, double* maxFd, double* Rd,
                                         double* relF, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsFastenerForces", session, loadcase, group);
  ZeroAll(maxFd, Rd, relF);
  if (group < 0 || group > 2)
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(maxFd, c.group[group].Fmax);
    Put(Rd, c.group[group].Rd);
    Put(relF, c.group[group].relF);
  });
}

int HASKEL_ROOF_GetResultsFastenerGeometry(int session, int loadcase, int group, double* diameter, const char** size,
                                           double* required, int* countAlong, int* countAcross, double* nefAlong,
                                           double* nefAcross, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsFastenerGeometry", session, loadcase, group);
  ZeroAll(diameter, required, countAlong, countAcross, nefAlong, nefAcross);
  if (size)
    *size = "";
  if (group < 0 || group > 2)
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail& r, const RoofCase& c) {
    const haskel::GroupDesign& g = r.groups[group];
    if (!g.present)
      return;
    Put(diameter, g.d);
    if (size)
      *size = g.size.c_str();
    Put(required, c.group[group].erfn);
    Put(countAlong, g.nAlong);
    Put(countAcross, g.nAcross);
    Put(nefAlong, c.group[group].nefAlong);
    Put(nefAcross, c.group[group].nefAcross);
  });
}

int HASKEL_ROOF_GetResultsBeamStresses(int session, int loadcase, int group, int part, double* sigma, double* tau,
                                       double* relSigma, double* relTau, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsBeamStresses", session, loadcase, group, part);
  ZeroAll(sigma, tau, relSigma, relTau);
  if (group < 0 || group > 2 || part < 0 || part > 1)
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    const double* v = c.stresses[group][part];
    Put(sigma, v[0]);
    Put(tau, v[1]);
    Put(relSigma, v[2]);
    Put(relTau, v[3]);
  });
}

int HASKEL_ROOF_GetResultsSplitting(int session, int loadcase, int group, int part, double* FvEd, double* F90Rd,
                                    double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                    double* tef, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsSplitting", session, loadcase, group, part);
  ZeroAll(FvEd, F90Rd, rel, b, he, h, ks, kr, tef);
  if (group < 0 || group > 2 || part < 0 || part > 1)
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    haskel::PutAll(c.split[group][part], {FvEd, F90Rd, rel, b, he, h, ks, kr, tef});
  });
}

int HASKEL_ROOF_GetResultsTorsion(int session, int loadClass, double* left, double* right, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsTorsion", session, loadClass);
  ZeroAll(left, right);
  if (loadClass < 0 || loadClass > 5)
    return 0;
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) {
    Put(left, r.torsion[loadClass][0]);
    Put(right, r.torsion[loadClass][1]);
  });
}

int HASKEL_ROOF_GetResultsSteelFlangeGeometry(int session, double* length, double* width, double* A, double* W,
                                              double* I, const char** message)
{
  Trace("HASKEL_ROOF_GetResultsSteelFlangeGeometry", session);
  ZeroAll(length, width, A, W, I);
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) {
    double* out[5] = {length, width, A, W, I};
    for (int k = 0; k < 5; ++k)
      Put(out[k], r.flangeGeometry[k]);
  });
}

int HASKEL_ROOF_GetResultsSteelFlangeStresses(int session, int loadcase, double* Fh, double* Fv, double* M,
                                              double* sigma, double* tau, double* relSigma, double* relTau,
                                              const char** message)
{
  Trace("HASKEL_ROOF_GetResultsSteelFlangeStresses", session, loadcase);
  ZeroAll(Fh, Fv, M, sigma, tau, relSigma, relTau);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    double* out[7] = {Fh, Fv, M, sigma, tau, relSigma, relTau};
    for (int k = 0; k < 7; ++k)
      Put(out[k], c.notch[0].flange[k]);
  });
}

int HASKEL_RIDGE_GetResultsAngles(int session, int loadcase, double* vw1, double* vw2, double* vw3,
                                  const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsAngles", session, loadcase);
  ZeroAll(vw1, vw2, vw3);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(vw1, c.angles[0]);
    Put(vw2, c.angles[1]);
    Put(vw3, c.angles[2]);
  });
}

int HASKEL_RIDGE_GetResultsForces(int session, int loadcase, double* H, double* V, double* F, const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsForces", session, loadcase);
  ZeroAll(H, V, F);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(H, c.forces[0]);
    Put(V, c.forces[1]);
    Put(F, c.forces[2]);
  });
}

int HASKEL_RIDGE_GetResultsLoadcases(int session, int side, int* stress, int* shear, const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsLoadcases", session, side);
  ZeroAll(stress, shear);
  if (!ValidSide(side))
    return 0;
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) {
    Put(stress, r.stressCase[side]);
    Put(shear, r.shearCase[side]);
  });
}

int HASKEL_RIDGE_GetResultsNotch(int session, int loadcase, int side, unsigned char* notched, double* depth,
                                 double* hn, double* kv, const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsNotch", session, loadcase, side);
  ZeroAll(notched, depth, hn, kv);
  if (!ValidSide(side))
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    const haskel::NotchResult& n = c.notch[side];
    Put(notched, n.notched);
    Put(depth, n.depth);
    Put(hn, n.hn);
    Put(kv, n.kv);
  });
}

int HASKEL_RIDGE_GetResultsGeometry(int session, int loadcase, int side, double* A, double* I, double* W,
                                    double* sigma, double* tau, double* relSigma, double* relTau,
                                    const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsGeometry", session, loadcase, side);
  ZeroAll(A, I, W, sigma, tau, relSigma, relTau);
  if (!ValidSide(side))
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    PutNotchGeometry(c.notch[side], A, I, W, sigma, tau, relSigma, relTau);
  });
}

int HASKEL_RIDGE_GetResultsStresses(int session, int loadcase, int side, double* v1, double* f1, double* v2,
                                    double* f2, double* v3, double* f3, double* v4, double* f4, const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsStresses", session, loadcase, side);
  ZeroAll(v1, f1, v2, f2, v3, f3, v4, f4);
  if (!ValidSide(side))
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    double* out[8] = {v1, f1, v2, f2, v3, f3, v4, f4};
    PutPairs(c.notch[side].bearing, out);
  });
}

int HASKEL_RIDGE_GetResultsAreas(int session, int loadcase, int side, double* rafterV, double* rafterH,
                                 double* purlinV, double* purlinH, const char** message)
{
  Trace("HASKEL_RIDGE_GetResultsAreas", session, loadcase, side);
  ZeroAll(rafterV, rafterH, purlinV, purlinH);
  if (!ValidSide(side))
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    const double* a = c.notch[side].area;
    Put(rafterV, a[0]);
    Put(rafterH, a[1]);
    Put(purlinV, a[2]);
    Put(purlinH, a[3]);
  });
}

int HASKEL_COLLAR_GetResultsAngles(int session, int loadcase, double* vw4, double* vw5, double* vw6,
                                   const char** message)
{
  Trace("HASKEL_COLLAR_GetResultsAngles", session, loadcase);
  ZeroAll(vw4, vw5, vw6);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(vw4, c.angles[0]);
    Put(vw5, c.angles[1]);
    Put(vw6, c.angles[2]);
  });
}

int HASKEL_COLLAR_GetResultsForces(int session, int loadcase, int group, double* F, const char** message)
{
  Trace("HASKEL_COLLAR_GetResultsForces", session, loadcase, group);
  ZeroAll(F);
  if (group != 1 && group != 2)
    return 0;
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(F, c.forces[group - 1]);
  });
}

int HASKEL_RECESS_GetResultsLoadcases(int session, int* stress, int* shear, const char** message)
{
  Trace("HASKEL_RECESS_GetResultsLoadcases", session);
  ZeroAll(stress, shear);
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) {
    Put(stress, r.stressCase[0]);
    Put(shear, r.shearCase[0]);
  });
}

int HASKEL_RECESS_GetResultsNotch(int session, int loadcase, unsigned char* notched, double* depth, double* hn,
                                  double* kv, const char** message)
{
  Trace("HASKEL_RECESS_GetResultsNotch", session, loadcase);
  ZeroAll(notched, depth, hn, kv);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    Put(notched, c.notch[0].notched);
    Put(depth, c.notch[0].depth);
    Put(hn, c.notch[0].hn);
    Put(kv, c.notch[0].kv);
  });
}

int HASKEL_RIDGE_GetRequiredDepth(int session, int side, double* depth, const char** message)
{
  Trace("HASKEL_RIDGE_GetRequiredDepth", session, side);
  ZeroAll(depth);
  if (side != 0 && side != 1)
    return 0;
  return RoofGet(session, -1, message,
                 [&](Session&, RoofDetail& r, const RoofCase&) { Put(depth, r.requiredRidge[side]); });
}

int HASKEL_RECESS_GetRequiredDepth(int session, double* depth, const char** message)
{
  Trace("HASKEL_RECESS_GetRequiredDepth", session);
  ZeroAll(depth);
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) { Put(depth, r.requiredDepth); });
}

int HASKEL_RECESS_GetResultsGeometry(int session, int loadcase, double* A, double* I, double* W, double* sigma,
                                     double* tau, double* relSigma, double* relTau, const char** message)
{
  Trace("HASKEL_RECESS_GetResultsGeometry", session, loadcase);
  ZeroAll(A, I, W, sigma, tau, relSigma, relTau);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    PutNotchGeometry(c.notch[0], A, I, W, sigma, tau, relSigma, relTau);
  });
}

int HASKEL_RECESS_GetResultsStresses(int session, int loadcase, double* v1, double* f1, double* v2, double* f2,
                                     double* v3, double* f3, double* v4, double* f4, const char** message)
{
  Trace("HASKEL_RECESS_GetResultsStresses", session, loadcase);
  ZeroAll(v1, f1, v2, f2, v3, f3, v4, f4);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    double* out[8] = {v1, f1, v2, f2, v3, f3, v4, f4};
    PutPairs(c.notch[0].bearing, out);
  });
}

int HASKEL_RECESS_GetResultsAreas(int session, int loadcase, double* rafterV, double* rafterH, double* purlinV,
                                  double* purlinH, const char** message)
{
  Trace("HASKEL_RECESS_GetResultsAreas", session, loadcase);
  ZeroAll(rafterV, rafterH, purlinV, purlinH);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    const double* a = c.notch[0].area;
    Put(rafterV, a[0]);
    Put(rafterH, a[1]);
    Put(purlinV, a[2]);
    Put(purlinH, a[3]);
  });
}

int HASKEL_BASE_GetResultsLoadcases(int session, int* rafterStress, int* rafterShear, int* cleat, int* tension,
                                    int* shear, int* washer, const char** message)
{
  Trace("HASKEL_BASE_GetResultsLoadcases", session);
  ZeroAll(rafterStress, rafterShear, cleat, tension, shear, washer);
  return RoofGet(session, -1, message, [&](Session&, RoofDetail& r, const RoofCase&) {
    int* out[6] = {rafterStress, rafterShear, cleat, tension, shear, washer};
    for (int k = 0; k < 6; ++k)
      Put(out[k], r.footCases[k]);
  });
}

int HASKEL_BASE_GetResultsFastener(int session, int loadcase, const char** bolt, int* count, double* tension,
                                   double* shear, double* distance, double* washer, double* bearing,
                                   const char** message)
{
  Trace("HASKEL_BASE_GetResultsFastener", session, loadcase);
  ZeroAll(count, tension, shear, distance, washer, bearing);
  if (bolt)
    *bolt = "";
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail& r, const RoofCase& c) {
    if (bolt)
      *bolt = r.bolt.c_str();
    Put(count, 2);
    Put(tension, c.foot.tension);
    Put(shear, c.foot.shear);
    Put(distance, c.foot.lever);
    Put(washer, c.foot.washer);
    Put(bearing, c.foot.bearing);
  });
}

int HASKEL_BASE_GetResultsCleat(int session, int loadcase, double* tv, double* A, double* I, double* W, double* M,
                                double* sigma, double* tau, double* relSigma, double* relTau, const char** message)
{
  Trace("HASKEL_BASE_GetResultsCleat", session, loadcase);
  ZeroAll(tv, A, I, W, M, sigma, tau, relSigma, relTau);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    double* out[9] = {tv, A, I, W, M, sigma, tau, relSigma, relTau};
    for (int k = 0; k < 9; ++k)
      Put(out[k], c.foot.cleat[k]);
  });
}

int HASKEL_BASE_GetResultsRafter(int session, int loadcase, double* A, double* I, double* W, double* sigma,
                                 double* tau, double* relSigma, double* relTau, const char** message)
{
  Trace("HASKEL_BASE_GetResultsRafter", session, loadcase);
  ZeroAll(A, I, W, sigma, tau, relSigma, relTau);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    double* out[7] = {A, I, W, sigma, tau, relSigma, relTau};
    for (int k = 0; k < 7; ++k)
      Put(out[k], c.foot.rafter[k]);
  });
}

int HASKEL_BASE_GetResultsSeat(int session, int loadcase, double* F, double* A, double* sigma, double* strength,
                               double* rel, int* cases, const char** message)
{
  Trace("HASKEL_BASE_GetResultsSeat", session, loadcase);
  for (double* p : {F, A, sigma, strength, rel})
    if (p)
      std::fill(p, p + 4, 0.0);
  if (cases)
    std::fill(cases, cases + 4, 0);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail& r, const RoofCase& c) {
    for (int k = 0; k < 4; ++k)
    {
      double* out[5] = {A, sigma, strength, rel, F};
      for (int v = 0; v < 5; ++v)
        if (out[v])
          out[v][k] = c.foot.seat[k][v];
      if (cases)
        cases[k] = r.seatCases[k];
    }
  });
}

int HASKEL_BASE_GetResultsDepth(int session, int loadcase, double* tv, double* allowed, double* rel,
                                const char** message)
{
  Trace("HASKEL_BASE_GetResultsDepth", session, loadcase);
  ZeroAll(tv, allowed, rel);
  return RoofGet(session, loadcase, message, [&](Session&, RoofDetail&, const RoofCase& c) {
    haskel::PutAll(c.foot.depth, {tv, allowed, rel});
  });
}

}  // extern "C"
