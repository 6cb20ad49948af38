// Haskel: the dowel circle (kind 3) after EN 1995-1-1 with the German annex: a post (member 0,
// its grain vertical) and a beam (member 1, its grain at the beam's inclination) joined at a frame
// corner by dowels of group 0 in double shear (system 20, the post at the sides) on AnzS
// concentric circles (at least one) of AnzF dowels each: the outermost of the session's radius,
// each further one the group's spacing across (aus) inside it, their dowels on common radial lines.
// The corner's forces act at the circles' centre: every dowel takes H/n and V/n of all n dowels
// and tangentially the moment's share by the polar moment, M r_k / sum(n_j r_j²).
#include <haskel.h>

#include "Haskel_circle.h"
#include "Haskel_plates.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// The angle between the line of a force at theta and a grain at grain (rad), 0 … 90°.
double LineAngleDegrees(double theta, double grain)
{
  double a = std::fmod(std::fabs(theta - grain), kPi);
  if (a > kPi / 2.0)
    a = kPi - a;
  return a * 180.0 / kPi;
}

// The fastener session of the dowels: the post at the sides (member 1 of the rules), the beam in
// the middle (member 0), each at its grain angle in the corner's frame.
Session DowelSession(const Session& s)
{
  Session t;
  static_cast<Group&>(t) = s;
  t.code = s.code;
  t.annex = s.annex;
  t.system = 20;
  t.m[1] = s.m[0];
  t.m[1].angle = kPi / 2.0;
  t.m[0] = s.m[1];
  t.m[0].angle = s.m[1].angle;
  return t;
}

// The circles of n dowels each: AnzS of them (at least one), the outermost at the session's radius,
// each further one aus inside; false when a circle has no radius left.
bool Rings(const Session& s, int n, std::vector<CircleRing>& rings, std::string& message)
{
  rings.clear();
  const int circles = std::max(1, s.nAcross);
  if (circles > 1 && !(s.aus > 0.0))
  {
    message = "Abstand der Dübelkreise fehlt";
    return false;
  }
  for (int k = 0; k < circles; ++k)
  {
    CircleRing ring;
    ring.radius = s.radius - k * s.aus;
    ring.count = n;
    if (!(ring.radius > 0.0))
    {
      message = "Der innerste Dübelkreis hat keinen Radius";
      return false;
    }
    rings.push_back(ring);
  }
  return true;
}

// The splitting check of member m (0 the post, one of its two parts; 1 the beam) centred on the
// dowels at (x, y) about the centre (cm), its grain at grain (rad), by its force F across the grain.
// The rows are the distinct distances of the dowels across the grain, a_r their spread along it;
// the loaded edge may be either, the one of the larger utilisation stays in out.
bool CircleSplitting(const Session& s, const Session& dowels, int m, const std::vector<std::pair<double, double>>& at,
                     double grain, bool inside, double F, int loadClass, double out[kSplitValues], std::string& message)
{
  const Member& member = s.m[m];
  const double cg = std::cos(grain), sg = std::sin(grain);
  std::vector<double> across;
  double lo = 0.0, hi = 0.0;
  for (std::size_t i = 0; i < at.size(); ++i)
  {
    const double u = -at[i].first * sg + at[i].second * cg, a = at[i].first * cg + at[i].second * sg;
    if (std::none_of(across.begin(), across.end(), [&](double v) { return std::fabs(v - u) < 1e-6; }))
      across.push_back(u);
    lo = i == 0 ? a : std::min(lo, a);
    hi = i == 0 ? a : std::max(hi, a);
  }
  SplittingGroup g;
  g.ar = hi - lo;
  g.tef = SplittingDepth(dowels, false, inside, member.t, member.t);
  for (double u : across)
    g.rows.push_back(member.h / 2.0 + u);
  return KeepSplitting(s, m, member.t, member.h, g, F, loadClass, out, message);
}

// The moment's share of the shear force of a member whose axis lies at axis (rad) in the section
// through the circles' centre: the tangential forces M r_k / Ip of the dowels on the member's side
// of the section, across the member: for dowels spread evenly over a circle their mean over half
// of it, M sum(n r) / (pi Ip) (M / (pi r) of one circle); for the few dowels a circle has, the
// discrete sum over those beyond the section, sum_k (M r_k / Ip) sum_i cos(phi_i - axis), where
// that is larger (two dowels in line with the member: M / (2 r)). kN; M in kNcm.
double MomentShear(const std::vector<CircleRing>& rings, double M, double Ip, double r, double axis)
{
  if (!(Ip > 0.0))
    return r > 0.0 ? std::fabs(M) / (kPi * r) : 0.0;
  double spread = 0.0, discrete = 0.0;
  for (const CircleRing& ring : rings)
  {
    const double share = std::fabs(M) * ring.radius / Ip;   // each dowel's tangential force
    spread += ring.count * share / kPi;
    double across = 0.0;
    for (int i = 0; i < ring.count; ++i)
    {
      // a dowel on the section line pulls along the member: nothing across it
      const double c = std::cos(2.0 * kPi * i / ring.count - axis);
      if (c > 1e-9)
        across += c;
    }
    discrete += share * across;
  }
  return std::max(spread, discrete);
}

// One load case with n dowels on each circle: the forces, each circle's governing dowel and the
// members' shear; false when a dowel has no capacity.
bool DesignCase(const Session& s, const Session& t, int n, const LoadCase& lc, CircleCase& c, std::string& message)
{
  c = CircleCase();
  const double r = s.radius;
  const double w = s.m[1].angle;
  std::vector<CircleRing> rings;
  if (!Rings(s, std::max(0, n), rings, message))
    return false;
  // polar moment of all dowels sum(n_k r_k²) (cm²), their number
  double Ip = 0.0;
  int all = 0;
  for (const CircleRing& ring : rings)
  {
    Ip += ring.count * ring.radius * ring.radius;
    all += ring.count;
  }
  // The beam's N along its axis and Q across it, in the corner's frame (kN, kNcm).
  const double N = lc.values[0], Q = lc.values[1], M = lc.values[2] * 100.0;
  const double H = N * std::cos(w) - Q * std::sin(w);
  const double V = N * std::sin(w) + Q * std::cos(w);
  c.forces[0] = H;
  c.forces[1] = V;
  // Each member's shear force in the section through the centre across its axis: the dowel
  // forces on the member's part beyond that section, half its own shear force (Qv the beam's,
  // from V; Qh the post's, from H) and the moment's tangential forces M r_k / Ip of the dowels of
  // half of every circle, their components across the member summed (MomentShear).
  c.forces[5] = MomentShear(rings, M, Ip, r, w) + std::fabs(V) / 2.0;
  c.forces[6] = MomentShear(rings, M, Ip, r, kPi / 2.0) + std::fabs(H) / 2.0;
  c.d = t.d;

  double kmod = 0.0, fvPost = 0.0, fvBeam = 0.0, kcrPost = 1.0, kcrBeam = 1.0;
  if (!JointKmod(s, 0, 1, lc.loadClass, kmod, message) || !DesignStrength(s, 0, 5, lc.loadClass, fvPost, message) ||
      !DesignStrength(s, 1, 5, lc.loadClass, fvBeam, message) || !Kcr(s, 0, kcrPost, message) ||
      !Kcr(s, 1, kcrBeam, message))
    return false;
  // 6.1.7 (6.13) with k_cr: tau = 1.5 V / (k_cr b h) of each member's section. The post stands at
  // both sides of the beam in double shear: its two parts share Qh.
  const Member& post = s.m[0];
  const Member& beam = s.m[1];
  const double Ap = 2.0 * post.t * post.h, Ab = beam.t * beam.h;
  c.stresses[0] = Ab > 0.0 ? 1.5 * c.forces[5] / (kcrBeam * Ab) * 10.0 : 0.0;
  c.stresses[1] = Ap > 0.0 ? 1.5 * c.forces[6] / (kcrPost * Ap) * 10.0 : 0.0;
  c.stresses[2] = Ratio(c.stresses[0], fvBeam);
  c.stresses[3] = Ratio(c.stresses[1], fvPost);
  // Splitting, 8.1.4: the force across each member's grain beside the circle is its shear force
  // there (Qh the post's, shared by its two parts; Qv the beam's), each member centred on the
  // circle. The post's parts are joined on one face, the beam inside (German annex's t_ef).
  std::vector<std::pair<double, double>> at;
  for (const CircleRing& ring : rings)
    for (int i = 0; i < ring.count; ++i)
      at.emplace_back(ring.radius * std::cos(2.0 * kPi * i / ring.count),
                      ring.radius * std::sin(2.0 * kPi * i / ring.count));
  if (!CircleSplitting(s, t, 0, at, kPi / 2.0, false, c.forces[6] / 2.0, lc.loadClass, c.split[0], message) ||
      !CircleSplitting(s, t, 1, at, w, true, c.forces[5], lc.loadClass, c.split[1], message))
    return false;
  if (n <= 0)
    return true;

  c.forces[2] = H / all;
  c.forces[3] = V / all;
  c.forces[4] = M * rings.front().radius / Ip;
  for (CircleRing& ring : rings)
  {
    ring.moment = M * ring.radius / Ip;
    ring.governing = CircleDowel();
    ring.governing.rel = -1.0;
    // the dowels counterclockwise from the one level with the centre, on its right
    for (int i = 0; i < ring.count; ++i)
    {
      const double phi = 2.0 * kPi * i / ring.count;
      const double fx = c.forces[2] - ring.moment * std::sin(phi);
      const double fy = c.forces[3] + ring.moment * std::cos(phi);
      const double F = std::hypot(fx, fy);
      const double theta = std::atan2(fy, fx);
      int status = HASKEL_STATUS_OK;
      const double rk = LateralPerPlane(t, theta, &status);   // N per shear plane, each member at its angle
      if (status != HASKEL_STATUS_OK || !(rk > 0.0))
      {
        message = "Verbindungsmittelgruppe 0: keine Tragfähigkeit des Verbindungsmittels";
        return false;
      }
      CircleDowel dowel;
      dowel.Rd = 2.0 * kmod * rk / kGammaMFastener / 1000.0;   // two shear planes, kN
      dowel.force = F;
      dowel.rel = F / dowel.Rd;
      dowel.toBeam = LineAngleDegrees(theta, w);
      dowel.toHorizontal = LineAngleDegrees(theta, 0.0);
      if (dowel.rel > ring.governing.rel)
        ring.governing = dowel;
    }
    c.governing = std::max(c.governing, ring.governing.rel);
  }
  // the count each circle needs when every circle's count grows in the same proportion
  for (CircleRing& ring : rings)
    ring.erfn = ring.count * c.governing;
  c.rings = std::move(rings);
  return true;
}

double Largest(const CircleCase& c)
{
  return std::max({c.governing, c.stresses[2], c.stresses[3], c.split[0][2], c.split[1][2]});
}

// Every case with n dowels; the largest dowel utilisation in worst.
bool DesignAll(const Session& s, const Session& t, int n, std::vector<CircleCase>& cases, double& worst,
               std::string& message)
{
  worst = 0.0;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    if (!DesignCase(s, t, n, s.loads[i], cases[i + 1], message))
      return false;
    worst = std::max(worst, cases[i + 1].governing);
  }
  return true;
}

}  // namespace

bool DesignDowelCircle(Session& s, std::string& message)
{
  CircleDetail& g = s.circle;
  g.calculated = false;
  g.cases.assign(s.loads.size() + 1, CircleCase());
  g.size.clear();
  if (!(s.radius > 0.0))
  {
    message = "Radius des Dübelkreises fehlt";
    return false;
  }
  Session t = DowelSession(s);
  int n = std::max(0, s.nAlong);
  double worst = 0.0;
  if (!g.check && g.task == 2)
  {
    // The candidates in the order added: the first that carries every case, else the last.
    if (s.candidates.empty())
    {
      message = "Verbindungsmittelgruppe 0: keine Durchmesser zur Bemessung";
      return false;
    }
    for (std::size_t k = 0; k < s.candidates.size(); ++k)
    {
      const Candidate& c = s.candidates[k];
      t.d = c.d1;
      t.hole = c.d2;
      std::copy(c.values, c.values + 5, t.fv);
      g.size = c.size;
      std::string reason;
      if (t.d > 0.0 && DesignAll(s, t, n, g.cases, worst, reason) && worst <= 1.0)
        break;
    }
  }
  else if (!(t.d > 0.0))
  {
    message = "Verbindungsmittelgruppe 0: Durchmesser des Verbindungsmittels fehlt";
    return false;
  }
  else if (!g.check && g.task == 1)
  {
    // As many dowels on each circle as carry the cases, at most what the innermost circumference
    // holds at the minimum spacing a1 along the grain (Tables 8.4, 8.5); at least two.
    double a[6] = {};
    if (!Spacings(t, t.m[0], 0.0, a) || !(a[0] > 0.0))
    {
      message = "Keine Mindestabstände für dieses Verbindungsmittel";
      return false;
    }
    std::vector<CircleRing> rings;
    if (!Rings(s, 0, rings, message))
      return false;
    const int most = static_cast<int>(std::floor(2.0 * kPi * rings.back().radius * 10.0 / a[0] + 1e-9));
    if (most < 2)
    {
      message = "Der Dübelkreis fasst keine zwei Stabdübel";
      return false;
    }
    for (n = 2; n <= most; ++n)
    {
      if (!DesignAll(s, t, n, g.cases, worst, message))
        return false;
      if (worst <= 1.0)
        break;
    }
    n = std::min(n, most);
  }
  if (!DesignAll(s, t, n, g.cases, worst, message))
    return false;
  double largest = -1.0;
  for (std::size_t i = 1; i < g.cases.size(); ++i)
    if (Largest(g.cases[i]) > largest)
    {
      // Load case 0 holds the case of the largest utilisation.
      largest = Largest(g.cases[i]);
      g.cases[0] = g.cases[i];
    }
  g.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::CircleCase;
using haskel::Session;
using haskel::Trace;

namespace {

using haskel::Put;
using haskel::ZeroOut;

// A getter of circle `circle` (-1: none) of load case 0 … n: fill(session, case) or 0 with the
// reason.
template <class Fill>
int CircleGet(int session, int loadcase, int circle, const char** message, Fill fill)
{
  return haskel::KindCaseGet(
      session, 3, loadcase, message,
      [](const Session& s, std::size_t& count) {
        count = s.circle.cases.size();
        return s.circle.calculated;
      },
      [&](Session& s) {
        const CircleCase& c = s.circle.cases[static_cast<std::size_t>(loadcase)];
        if (circle >= static_cast<int>(c.rings.size()))
          s.message = "Dübelkreis ist nicht vorhanden";
        else
          fill(s, c);
      });
}

}  // namespace

extern "C" {

int HASKEL_CIRCLE_SetCheck(int session, int check, int task)
{
  Trace("HASKEL_CIRCLE_SetCheck", session, check, task);
  HASKEL_WITH(session);
  if (s->kind != 3)
    return 0;
  s->circle.check = check ? 1 : 0;
  s->circle.task = task;
  return 1;
}

// The number of circles (none without dowels), H and V at the centre, per dowel H/n and V/n of
// all n dowels and the moment's share M r / sum(n r²) of a dowel on the outermost circle (kN), and
// the shear force of each member in the section through the centre: the moment's share, M sum(n r)
// / (pi sum(n r²)) or the discrete sum over half the dowels where that is larger, plus half its own
// shear force (Qv the beam, Qh the post).
int HASKEL_CIRCLE_GetResultsForces(int session, int loadcase, int* circles, double* H, double* V, double* DH,
                                   double* DV, double* DM, double* Qv, double* Qh, const char** message)
{
  Trace("HASKEL_CIRCLE_GetResultsForces", session, loadcase);
  Put(circles, 0);
  ZeroOut({H, V, DH, DV, DM, Qv, Qh});
  return CircleGet(session, loadcase, -1, message, [&](const Session&, const CircleCase& c) {
    Put(circles, static_cast<int>(c.rings.size()));
    double* out[7] = {H, V, DH, DV, DM, Qv, Qh};
    for (int k = 0; k < 7; ++k)
      Put(out[k], c.forces[k]);
  });
}

// Circle `circle` (0 the outermost): its radius (cm), d (mm), the size text (a designed size,
// else empty), the number it requires and the number of dowels on it.
int HASKEL_CIRCLE_GetResultsDiameterValues(int session, int loadcase, int circle, double* radius, double* d,
                                           const char** size, double* erfn, int* count, const char** message)
{
  Trace("HASKEL_CIRCLE_GetResultsDiameterValues", session, loadcase, circle);
  ZeroOut({radius, d, erfn});
  Put(count, 0);
  if (size)
    *size = "";
  return CircleGet(session, loadcase, circle, message, [&](const Session& s, const CircleCase& c) {
    const haskel::CircleRing& ring = c.rings[static_cast<std::size_t>(circle)];
    Put(radius, ring.radius);
    Put(d, c.d);
    if (size)
      *size = s.circle.size.c_str();
    Put(erfn, ring.erfn);
    Put(count, ring.count);
  });
}

// The dowel of the largest utilisation on circle `circle`: R_d of its two shear planes at its
// force-to-grain angles in both members (EN 1995-1-1 8.2.2 (8.7), 8.6), the largest utilisation
// of any circle, its force, the force over R_d, the angle of the force to the beam's grain and to
// the horizontal (degrees, 0 … 90; the post's force-to-grain angle is 90 less the latter). The
// count passed is not used: the session holds it.
int HASKEL_CIRCLE_GetResultsDiameterForces(int session, int loadcase, int circle, double* Rd, double* relF,
                                           double* resP, double* relVE, double* angle, double* direction, int count,
                                           const char** message)
{
  Trace("HASKEL_CIRCLE_GetResultsDiameterForces", session, loadcase, circle, count);
  ZeroOut({Rd, relF, resP, relVE, angle, direction});
  return CircleGet(session, loadcase, circle, message, [&](const Session&, const CircleCase& c) {
    const haskel::CircleDowel& dowel = c.rings[static_cast<std::size_t>(circle)].governing;
    Put(Rd, dowel.Rd);
    Put(relF, c.governing);
    Put(resP, dowel.force);
    Put(relVE, dowel.rel);
    Put(angle, dowel.toBeam);
    Put(direction, dowel.toHorizontal);
  });
}

// tau = 1.5 Qv / (k_cr A) of the beam and 1.5 Qh / (k_cr A) of the post (6.1.7), their
// utilisations against f_v,d (N/mm²).
int HASKEL_CIRCLE_GetResultsDiameterStresses(int session, int loadcase, int circle, double* tauBeam, double* tauPost,
                                             double* relBeam, double* relPost, const char** message)
{
  Trace("HASKEL_CIRCLE_GetResultsDiameterStresses", session, loadcase, circle);
  ZeroOut({tauBeam, tauPost, relBeam, relPost});
  return CircleGet(session, loadcase, circle, message, [&](const Session&, const CircleCase& c) {
    double* out[4] = {tauBeam, tauPost, relBeam, relPost};
    for (int k = 0; k < 4; ++k)
      Put(out[k], c.stresses[k]);
  });
}

// Splitting of member 0 (one part of the post) or 1 (the beam) by its shear force beside the
// circle, EN 1995-1-1 8.1.4: F_v,Ed, F_90,Rd (kN), their ratio, b, h_e, h (cm), the German annex's
// k_s, k_r, t_ef (cm).
int HASKEL_CIRCLE_GetResultsSplitting(int session, int loadcase, int member, double* FvEd, double* F90Rd, double* rel,
                                      double* b, double* he, double* h, double* ks, double* kr, double* tef,
                                      const char** message)
{
  Trace("HASKEL_CIRCLE_GetResultsSplitting", session, loadcase, member);
  ZeroOut({FvEd, F90Rd, rel, b, he, h, ks, kr, tef});
  if (member < 0 || member > 1)
    return 0;
  return CircleGet(session, loadcase, -1, message, [&](const Session&, const CircleCase& c) {
    haskel::PutAll(c.split[member], {FvEd, F90Rd, rel, b, he, h, ks, kr, tef});
  });
}

}  // extern "C"
