// Haskel: the session table and the fastener-group layer: sessions of fastener-group design
// values and the fastener rules of EN 1995-1-1 (design codes 1 and 2) and DIN 1052:1988 (design
// code 0).
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <mutex>
#include <string>
#include <vector>

namespace haskel {

std::mutex g_mutex;
std::map<int, Session> g_sessions;

Session* Find(int h)
{
  const auto it = g_sessions.find(h);
  return it == g_sessions.end() ? nullptr : &it->second;
}

Member* MemberAt(Session& s, int member)
{
  if (s.kind == 0)
    return &s.m[member ? 1 : 0];
  return member >= 0 && member < kMembers ? &s.m[member] : nullptr;
}

const Member* MemberAt(const Session& s, int member)
{
  return MemberAt(const_cast<Session&>(s), member);
}

Group* GroupAt(Session& s, int group)
{
  if (group == 0)
    return &s;
  if (s.kind == 0 || group < 0 || group >= kGroups)
    return nullptr;
  return &s.more[group - 1];
}

}  // namespace haskel

namespace {

int g_next = 1;

int Fail(int* status, int code)
{
  if (status)
    *status = code;
  return 0;
}

void Ok(int* status)
{
  if (status)
    *status = HASKEL_STATUS_OK;
}

}  // namespace

// The fastener rules, shared with the group engine of the connection kinds.
namespace haskel {

constexpr double kHalfPi = 1.5707963267948966;
constexpr double kPi = 3.14159265358979323846;

// ---- fastener classes -----------------------------------------------------------------------------

bool IsNail(const Session& s) { return s.type == HASKEL_NAIL; }
bool IsStaple(const Session& s) { return s.type == HASKEL_STAPLE; }
bool IsScrew(const Session& s) { return s.type >= HASKEL_SCREW && s.type <= 35; }
bool IsBoltLike(const Session& s)
{
  return s.type == HASKEL_BOLT || s.type == HASKEL_FITTED_BOLT || s.type == HASKEL_DOWEL;
}
// EN 1995-1-1, 8.3.1.1(6) and 8.7.1(4),(5): nails up to 8 mm and screws up to 6 mm follow the
// nail rules; larger ones the bolt rules.
bool NailRules(const Session& s)
{
  return ((IsNail(s) || IsStaple(s)) && s.d <= 8.0) || (IsScrew(s) && s.d <= 6.0);
}
bool Supported(const Session& s) { return IsNail(s) || IsStaple(s) || IsScrew(s) || IsBoltLike(s); }

bool IsSteel(const Member& m) { return m.kind == "Stahl"; }
bool IsTimber(const Member& m)
{
  return m.kind == "NH" || m.kind == "LH" || m.kind == "BS" || m.kind == "FSH" || m.kind == "LVL";
}

// Tensile strength of the grade codes (N/mm²).
double Fu(int grade)
{
  static const double fu[] = {300, 400, 400, 500, 500, 800, 360, 430, 510, 500, 550, 400, 600};
  return grade >= 0 && grade <= 12 ? fu[grade] : 0.0;
}

double Fold(double a)
{
  a = std::fabs(std::fmod(a, M_PI));
  if (a > kHalfPi)
    a = M_PI - a;
  return a;
}

double ForceAngle(const Session& s)
{
  if (s.Fx == 0.0 && s.Fy == 0.0)
    return 0.0;
  return std::atan2(std::fabs(s.Fy), std::fabs(s.Fx));
}

// ---- EN 1995-1-1 values -------------------------------------------------------------------------------

// The diameter of the lateral capacity (mm): a screw's effective diameter d_ef = 1.1 d_1 of its
// thread's inner diameter, 8.7.1(3), 0 when d_1 is not known; the diameter otherwise.
double LateralDiameter(const Session& s)
{
  if (IsScrew(s))
    return s.fv[6] > 0.0 ? 1.1 * s.fv[6] : 0.0;
  return s.d;
}

// Embedment strength (N/mm²) of a timber member at the force-to-grain angle, 0 when unknown.
double Embedment(const Session& s, const Member& m, double alpha)
{
  const double rho = m.ssd[7];
  const double d = LateralDiameter(s);
  if (rho <= 0.0 || d <= 0.0 || !IsTimber(m))
    return 0.0;
  if (NailRules(s))
  {
    // 8.3.1.1(5), (8.15)/(8.16): without and with pre-drilling; independent of the angle.
    return s.predrilled ? 0.082 * (1.0 - 0.01 * d) * rho : 0.082 * rho * std::pow(d, -0.3);
  }
  // 8.5.1.1(2), (8.31) to (8.33).
  const double fh0 = 0.082 * (1.0 - 0.01 * d) * rho;
  double k90 = 1.35 + 0.015 * d;       // softwoods
  if (m.kind == "LVL" || m.kind == "FSH")
    k90 = 1.30 + 0.015 * d;
  else if (m.kind == "LH")
    k90 = 0.90 + 0.015 * d;
  const double sa = std::sin(alpha), ca = std::cos(alpha);
  return fh0 / (k90 * sa * sa + ca * ca);
}

// Characteristic yield moment (Nmm), 0 when unknown.
double YieldMoment(const Session& s)
{
  const double fu = Fu(s.grade);
  if (IsStaple(s))
    return 240.0 * std::pow(s.d, 2.6);    // 8.4(5), (8.29)
  // 8.7.1(3): a screw's threaded part with d_ef = 1.1 times the inner thread diameter.
  const double d = LateralDiameter(s);
  if (fu <= 0.0 || d <= 0.0)
    return 0.0;
  return 0.3 * fu * std::pow(d, 2.6);     // (8.14) round nails, (8.30) bolts and dowels
}

// Share of the Johansen part that the rope effect may add, 8.2.2(2).
double RopeLimit(const Session& s)
{
  if (IsScrew(s))
    return 1.0;
  if (s.type == HASKEL_BOLT)
    return 0.25;
  if (IsNail(s))
    return 0.15;
  return 0.0;
}

// Withdrawal of a screw, 8.7.2 (8.38) to (8.40): N for the threaded penetration lef (mm) at the
// angle alpha between axis and grain.
double ScrewWithdrawal(const Session& s, const Member& m, double lef, double alpha)
{
  const double d = s.d;
  const double rho = m.ssd[7];
  if (d < 6.0 || d > 12.0 || rho <= 0.0 || lef <= 0.0)
    return 0.0;
  const double fax = 0.52 * std::pow(d, -0.5) * std::pow(lef, -0.1) * std::pow(rho, 0.8);
  const double kd = std::min(d / 8.0, 1.0);
  const double c = std::cos(alpha), sn = std::sin(alpha);
  return fax * d * lef * kd / (1.2 * c * c + sn * sn);
}

// Pointside penetration (mm) of a nail or screw into the second member, or the member thickness.
double PointSide(const Session& s, const Member& head, const Member& point)
{
  const double l = s.fv[2] * 10.0;
  const double t = point.t * 10.0;
  if ((IsNail(s) || IsStaple(s) || IsScrew(s)) && l > 0.0)
    return std::max(0.0, std::min(t, l - head.t * 10.0));
  return t;
}

int ShearPlanes(const Session& s)
{
  switch (s.system)
  {
  case 10: case 11: case 31: case 32: return 1;
  case 20: case 21: case 22: return 2;
  default: return 0;
  }
}

// Head pull-through of a screw (N): the German annex's f_2,k = 80e-6 rho_k² (N/mm²) over the head
// diameter d_h (fastener value 1, cm) squared; 0 when the head is not known.
double ScrewHeadPullThrough(const Session& s, const Member& head)
{
  const double dh = s.fv[1] * 10.0;   // mm
  const double rho = head.ssd[7];
  if (dh <= 0.0 || rho <= 0.0)
    return 0.0;
  return 80e-6 * rho * rho * dh * dh;
}

// Tensile capacity of a screw (N): f_u,k of its steel over the inner thread's area pi d_1² / 4.
double ScrewTension(const Session& s)
{
  const double fu = Fu(s.grade);
  const double d1 = s.fv[6];
  return fu > 0.0 && d1 > 0.0 ? fu * kPi * d1 * d1 / 4.0 : 0.0;
}

// Characteristic axial capacity F_ax,Rk (N) used for the rope effect and the withdrawal question:
// the smallest of withdrawal of the point side, pull-through of the head (a head on steel does
// not pull through) and the screw's tension, 8.7.2. A part whose values are not known does not
// limit the withdrawal question; for the rope effect (bRope) it counts as 0, so that no rope
// effect is taken on a capacity that is not shown.
double AxialCapacity(const Session& s, bool bRope)
{
  if (!IsScrew(s))
    return 0.0;   // the rope effect of nails and bolts is not counted (8.2.2(2) allows 0)
  const Member& head = s.m[1];
  const Member& point = s.m[0];
  if (!IsTimber(point))
    return 0.0;
  // The screw axis is taken perpendicular to the grain of the pointside member.
  double fax = ScrewWithdrawal(s, point, PointSide(s, head, point), kHalfPi);
  const auto limit = [&](double part) {
    if (part > 0.0 || bRope)
      fax = std::min(fax, part);
  };
  if (IsTimber(head))
    limit(ScrewHeadPullThrough(s, head));
  limit(ScrewTension(s));
  return fax;
}

// Johansen capacity of one shear plane (N), 8.2.2 and 8.2.3; 0 with *status set when unknown.
double LateralPerPlane(const Session& s, double alpha, int* status)
{
  *status = HASKEL_STATUS_OK;
  if (!Supported(s) || s.code < 1 || s.code > 2 || ShearPlanes(s) == 0)
  {
    *status = HASKEL_STATUS_UNSUPPORTED;
    return 0.0;
  }
  // 8.7.1(3): a screw's d_ef in the embedment and in the d-terms of the Johansen equations.
  const double d = LateralDiameter(s);
  const double My = YieldMoment(s);
  if (d <= 0.0 || My <= 0.0)
  {
    *status = HASKEL_STATUS_MISSING_VALUE;
    return 0.0;
  }
  const Member& m1 = s.m[1];
  const Member& m0 = s.m[0];
  const double a1 = Fold(alpha - m1.angle);
  const double a0 = Fold(alpha - m0.angle);
  const double fax4 = AxialCapacity(s, true) / 4.0;
  const double limit = RopeLimit(s);
  // Johansen part plus the rope effect, limited to its share of the Johansen part.
  const auto rope = [&](double johansen, double withRope) { return johansen + std::min(withRope, limit * johansen); };

  const bool steel1 = IsSteel(m1), steel0 = IsSteel(m0);
  if (!steel1 && !steel0)
  {
    if (!IsTimber(m1) || !IsTimber(m0))
    {
      *status = HASKEL_STATUS_UNSUPPORTED;
      return 0.0;
    }
    const double fh1 = Embedment(s, m1, a1), fh2 = Embedment(s, m0, a0);
    const double t1 = m1.t * 10.0;
    const double t2 = ShearPlanes(s) == 1 ? PointSide(s, m1, m0) : m0.t * 10.0;
    if (fh1 <= 0.0 || fh2 <= 0.0 || t1 <= 0.0 || t2 <= 0.0)
    {
      *status = HASKEL_STATUS_MISSING_VALUE;
      return 0.0;
    }
    const double b = fh2 / fh1;
    const double r = t2 / t1;
    const double modeF = rope(1.15 * std::sqrt(2.0 * b / (1.0 + b)) * std::sqrt(2.0 * My * fh1 * d), fax4);
    const double modeD = rope(1.05 * fh1 * t1 * d / (2.0 + b) *
                                  (std::sqrt(2.0 * b * (1.0 + b) + 4.0 * b * (2.0 + b) * My / (fh1 * d * t1 * t1)) - b),
                              fax4);
    if (ShearPlanes(s) == 1)
    {
      // (8.6): single shear.
      const double ma = fh1 * t1 * d;
      const double mb = fh2 * t2 * d;
      const double mc = rope(fh1 * t1 * d / (1.0 + b) *
                                 (std::sqrt(b + 2.0 * b * b * (1.0 + r + r * r) + b * b * b * r * r) - b * (1.0 + r)),
                             fax4);
      const double me = rope(1.05 * fh1 * t2 * d / (1.0 + 2.0 * b) *
                                 (std::sqrt(2.0 * b * b * (1.0 + b) + 4.0 * b * (1.0 + 2.0 * b) * My / (fh1 * d * t2 * t2)) - b),
                             fax4);
      return std::min({ma, mb, mc, modeD, me, modeF});
    }
    // (8.7): double shear, t1 the side members, t2 the middle member.
    const double mg = fh1 * t1 * d;
    const double mh = 0.5 * fh2 * t2 * d;
    return std::min({mg, mh, modeD, modeF});
  }

  // Steel-to-timber, (8.9) to (8.13).
  const Member& timber = steel1 ? m0 : m1;
  const Member& plate = steel1 ? m1 : m0;
  const double at = steel1 ? a0 : a1;
  if (!IsTimber(timber))
  {
    *status = HASKEL_STATUS_UNSUPPORTED;
    return 0.0;
  }
  const double fh = Embedment(s, timber, at);
  const double ts = plate.t * 10.0;
  if (fh <= 0.0 || ts <= 0.0 || timber.t <= 0.0)
  {
    *status = HASKEL_STATUS_MISSING_VALUE;
    return 0.0;
  }
  // Between a thin plate (t <= 0.5 d) and a thick one (t >= d) the capacity is interpolated, 8.2.3(1).
  const double w = std::clamp((ts - 0.5 * d) / (0.5 * d), 0.0, 1.0);
  const auto blend = [w](double thin, double thick) { return thin + w * (thick - thin); };
  switch (s.system)
  {
  case 11:
  {
    const double t1 = steel1 ? PointSide(s, plate, timber) : timber.t * 10.0;
    const double thin = std::min(0.4 * fh * t1 * d, rope(1.15 * std::sqrt(2.0 * My * fh * d), fax4));
    const double thick = std::min({fh * t1 * d,
                                   rope(fh * t1 * d * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0), fax4),
                                   rope(2.3 * std::sqrt(My * fh * d), fax4)});
    return blend(thin, thick);
  }
  case 21:
  {
    const double t2 = timber.t * 10.0;
    const double thin = std::min(0.5 * fh * t2 * d, rope(1.15 * std::sqrt(2.0 * My * fh * d), fax4));
    const double thick = std::min(0.5 * fh * t2 * d, rope(2.3 * std::sqrt(My * fh * d), fax4));
    return blend(thin, thick);
  }
  case 22:
  {
    // A central steel plate of any thickness, (8.11).
    const double t1 = timber.t * 10.0;
    return std::min({fh * t1 * d, rope(fh * t1 * d * (std::sqrt(2.0 + 4.0 * My / (fh * d * t1 * t1)) - 1.0), fax4),
                     rope(2.3 * std::sqrt(My * fh * d), fax4)});
  }
  default:
    *status = HASKEL_STATUS_UNSUPPORTED;
    return 0.0;
  }
}

// DIN 1052-2:1988, permissible load of one fastener (N) over all its shear planes.
double PermissibleLoad1988(const Session& s, int* status)
{
  *status = HASKEL_STATUS_OK;
  const double d = s.d;
  const int planes = ShearPlanes(s);
  if (planes == 0 || IsSteel(s.m[0]) || IsSteel(s.m[1]))
  {
    *status = HASKEL_STATUS_UNSUPPORTED;
    return 0.0;
  }
  if (d <= 0.0)
  {
    *status = HASKEL_STATUS_MISSING_VALUE;
    return 0.0;
  }
  if (IsNail(s))
  {
    // 6.2.1, zul N1 = 500 d² / (10 + d) per shear plane; for single shear the penetration s of
    // the point needs 12 d, from 6 d on the load is reduced by s / (12 d).
    const double n1 = 500.0 * d * d / (10.0 + d);
    double f = 1.0;
    if (planes == 1)
    {
      const double pen = PointSide(s, s.m[1], s.m[0]);
      if (pen < 6.0 * d)
        f = 0.0;
      else if (pen < 12.0 * d)
        f = pen / (12.0 * d);
    }
    return planes * n1 * f;
  }
  if (IsBoltLike(s))
  {
    // 5.5 and Tabelle 6: zul N = zul sigma_l · a · d, at most B · d², per member.
    const Member& side = s.m[1];
    const Member& mid = s.m[0];
    if (planes == 1)
    {
      const double a = std::min(side.t, mid.t) * 10.0;
      // Single shear: the smaller of the two members' values.
      const auto smaller = [](double x, double y) { return x > 0.0 && y > 0.0 ? std::min(x, y) : std::max(x, y); };
      const double sl = smaller(side.b1988[0], mid.b1988[0]);
      const double B = smaller(side.b1988[3], mid.b1988[3]);
      if (sl <= 0.0 || a <= 0.0)
      {
        *status = HASKEL_STATUS_MISSING_VALUE;
        return 0.0;
      }
      return B > 0.0 ? std::min(sl * a * d, B * d * d) : sl * a * d;
    }
    const double sm = mid.b1988[2], ss = side.b1988[1];
    if (sm <= 0.0 || ss <= 0.0 || mid.t <= 0.0 || side.t <= 0.0)
    {
      *status = HASKEL_STATUS_MISSING_VALUE;
      return 0.0;
    }
    double nm = sm * mid.t * 10.0 * d;
    if (mid.b1988[5] > 0.0)
      nm = std::min(nm, mid.b1988[5] * d * d);
    double ns = ss * side.t * 10.0 * d;
    if (side.b1988[4] > 0.0)
      ns = std::min(ns, side.b1988[4] * d * d);
    return std::min(nm, 2.0 * ns);
  }
  *status = HASKEL_STATUS_UNSUPPORTED;
  return 0.0;
}

// Partial factor of the connection: EN 1995-1-1 Table 2.3 (connections 1.3, also in the German
// annex); DIN 1052:2008 takes the same rules with gamma_M 1.3.
double GammaM(const Session&) { return 1.3; }

// Characteristic value of one fastener over all shear planes (N) and its design value (N).
bool Capacity(const Session& s, double kmod, double alpha, double& rk, double& rd, int* status)
{
  rk = rd = 0.0;
  int st = HASKEL_STATUS_OK;
  if (s.code == 0)
  {
    rk = PermissibleLoad1988(s, &st);
    rd = rk * kmod;
  }
  else
  {
    rk = LateralPerPlane(s, alpha, &st) * ShearPlanes(s);
    rd = kmod * rk / GammaM(s);
  }
  if (st != HASKEL_STATUS_OK)
  {
    rk = rd = 0.0;
    Fail(status, st);
    return false;
  }
  Ok(status);
  return true;
}

// Minimum spacings (mm) at one force-to-grain angle: a1, a2, a3,t, a3,c, a4,t, a4,c; false when
// no table covers the fastener.
bool Spacings(const Session& s, const Member& m, double alpha, double out[6])
{
  const double d = s.d;
  const double c = std::fabs(std::cos(alpha)), sn = std::sin(alpha);
  if (NailRules(s))
  {
    // Table 8.2 (nails; staples and small screws after 8.4 and 8.7.1(4) take the nail rules).
    const double rho = m.ssd[7];
    if (s.predrilled)
    {
      const double r[6] = {(4 + c) * d, (3 + sn) * d, (7 + 5 * c) * d, 7 * d,
                           (d < 5 ? 3 + 2 * sn : 3 + 4 * sn) * d, 3 * d};
      std::copy(r, r + 6, out);
    }
    else if (rho <= 420.0)
    {
      const double r[6] = {(d < 5 ? 5 + 5 * c : 5 + 7 * c) * d, 5 * d, (10 + 5 * c) * d, 10 * d,
                           (d < 5 ? 5 + 2 * sn : 5 + 5 * sn) * d, 5 * d};
      std::copy(r, r + 6, out);
    }
    else if (rho <= 500.0)
    {
      const double r[6] = {(7 + 8 * c) * d, 7 * d, (15 + 5 * c) * d, 15 * d,
                           (d < 5 ? 7 + 2 * sn : 7 + 5 * sn) * d, 7 * d};
      std::copy(r, r + 6, out);
    }
    else
      return false;   // above 500 kg/m³ nails are pre-drilled
    if (s.system == 11 || s.system == 21 || s.system == 22)
    {
      // 8.3.1.4(1): steel-to-timber, a1 and a2 times 0.7.
      out[0] *= 0.7;
      out[1] *= 0.7;
    }
    return true;
  }
  if (s.type == HASKEL_BOLT || (IsScrew(s) && s.d > 6.0))
  {
    // Table 8.4 (bolts; screws above 6 mm after 8.7.1(4)).
    const double r[6] = {(4 + c) * d, 4 * d, std::max(7 * d, 80.0), std::max((1 + 6 * sn) * d, 4 * d),
                         std::max((2 + 2 * sn) * d, 3 * d), 3 * d};
    std::copy(r, r + 6, out);
    return true;
  }
  if (s.type == HASKEL_DOWEL || s.type == HASKEL_FITTED_BOLT)
  {
    // Table 8.5 (dowels; fitted bolts as dowels).
    const double r[6] = {(3 + 2 * c) * d, 3 * d, std::max(7 * d, 80.0), std::max(std::max(7 * d, 80.0) * sn, 3 * d),
                         std::max((2 + 2 * sn) * d, 3 * d), 3 * d};
    std::copy(r, r + 6, out);
    return true;
  }
  return false;
}

const Member& FirstTimber(const Session& s)
{
  return IsTimber(s.m[1]) ? s.m[1] : s.m[0];
}

// Positions of the layout about the centroid (cm).
void Positions(const Session& s, std::vector<std::pair<double, double>>& p)
{
  p.clear();
  const int nA = std::max(1, s.nAlong), nS = std::max(1, s.nAcross);
  if (s.layout == 1)
  {
    for (int i = 0; i < nA; ++i)
    {
      const double a = 2.0 * M_PI * i / nA;
      p.push_back({s.radius * std::cos(a), s.radius * std::sin(a)});
    }
    return;
  }
  // Positions the layout text marks "0" carry no fastener; the ones beyond the text do.
  std::size_t k = 0;
  for (int j = 0; j < nS; ++j)
  {
    const bool shifted = s.layout == 2 && (j % 2 == 1);
    const int n = shifted ? nA - 1 : nA;
    for (int i = 0; i < n; ++i, ++k)
      if (k >= s.activeFlags.size() || s.activeFlags[k] != '0')
        p.push_back({(i + (shifted ? 0.5 : 0.0)) * s.aup, j * s.aus});
  }
  double cx = 0, cy = 0;
  for (const auto& q : p)
    cx += q.first, cy += q.second;
  if (!p.empty())
  {
    cx /= p.size();
    cy /= p.size();
  }
  for (auto& q : p)
    q.first -= cx, q.second -= cy;
}

double PolarMoment(const Session& s)
{
  std::vector<std::pair<double, double>> p;
  Positions(s, p);
  double ip = 0.0;
  for (const auto& q : p)
    ip += q.first * q.first + q.second * q.second;
  return ip;
}

// Largest resultant fastener force (kN) of the elastic distribution: the forces shared equally,
// the moment in proportion to the distance from the centroid.
double MaxLoading(const Session& s)
{
  std::vector<std::pair<double, double>> p;
  Positions(s, p);
  if (p.empty())
    return 0.0;
  const double ip = PolarMoment(s);
  const double n = static_cast<double>(p.size());
  double fmax = 0.0;
  for (const auto& q : p)
  {
    double fx = s.Fx / n, fy = s.Fy / n;
    if (ip > 0.0 && s.M != 0.0)
    {
      fx -= s.M * 100.0 * q.second / ip;
      fy += s.M * 100.0 * q.first / ip;
    }
    fmax = std::max(fmax, std::hypot(fx, fy));
  }
  return fmax;
}

double BoltStressArea(double d)
{
  // ISO 898-1, Table 4 (coarse threads).
  static const std::pair<double, double> kAs[] = {{6, 20.1},  {8, 36.6},  {10, 58.0},  {12, 84.3}, {16, 157.0},
                                                  {20, 245.0}, {22, 303.0}, {24, 353.0}, {27, 459.0}, {30, 561.0}};
  for (const auto& [dd, as] : kAs)
    if (std::fabs(dd - d) < 1e-6)
      return as;
  return 0.0;
}

// Effective number of one row of n fasteners along the grain at the force-to-grain angle.
double EffectiveAlong(const Session& s, double alpha)
{
  const int n = std::max(1, s.nAlong);
  const double a1 = s.aup * 10.0;
  const double d = s.d;
  // One fastener is no row: n_ef = 1 (8.5.1.1(4) and Table 8.1 hold for rows of n >= 2).
  if (d <= 0.0 || n < 2)
    return n;
  double nef0 = n;
  if (NailRules(s))
  {
    // 8.3.1.1(8), Table 8.1: n_ef = n^kef, kef interpolated over a1 / d.
    const double r = a1 / d;
    double kef;
    if (r >= 14.0)
      kef = 1.0;
    else if (r >= 10.0)
      kef = 0.85 + (r - 10.0) / 4.0 * 0.15;
    else if (r >= 7.0)
      kef = 0.7 + (r - 7.0) / 3.0 * 0.15;
    else
      kef = s.predrilled ? 0.5 + std::max(0.0, r - 4.0) / 3.0 * 0.2 : 0.7;
    nef0 = std::pow(n, kef);
    // Table 8.1 applies to forces along the grain; across the grain every nail counts.
    return nef0 + (n - nef0) * alpha / kHalfPi;
  }
  // 8.5.1.1(4), (8.34): n_ef = min(n, n^0.9 (a1 / 13 d)^0.25); across the grain n, between linear.
  nef0 = std::min(static_cast<double>(n), std::pow(n, 0.9) * std::pow(a1 / (13.0 * d), 0.25));
  return nef0 + (n - nef0) * alpha / kHalfPi;
}

}  // namespace haskel

using namespace haskel;

extern "C" {

int HASKEL_StartSession(int kind)
{
  static const int kKinds[] = {0, 1, 2, 3, 4, 5, 6, 7, 9, 10, 12, 81, 82, 83, 84, 110};
  int h = 0;
  if (std::find(std::begin(kKinds), std::end(kKinds), kind) != std::end(kKinds))
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    h = g_next++;
    Session& s = g_sessions[h] = Session();
    s.kind = kind;
  }
  Trace("HASKEL_StartSession", h, kind);
  return h;
}

int HASKEL_CloseSession(int session)
{
  Trace("HASKEL_CloseSession", session);
  std::lock_guard<std::mutex> lock(g_mutex);
  return g_sessions.erase(session) ? 1 : 0;
}

int HASKEL_CopySession(int source, int target)
{
  Trace("HASKEL_CopySession", source, target);
  std::lock_guard<std::mutex> lock(g_mutex);
  Session* a = Find(source);
  Session* b = Find(target);
  if (!a || !b)
    return 0;
  *b = *a;
  return 1;
}

int HASKEL_SetCode(int session, int code, int annex)
{
  Trace("HASKEL_SetCode", session, code, annex);
  HASKEL_WITH(session);
  s->code = code;
  s->annex = annex;
  return 1;
}

int HASKEL_DefineSystemValues(int session, int system, int flag, int layout, double radius)
{
  Trace("HASKEL_DefineSystemValues", session, system, flag, layout, radius);
  HASKEL_WITH(session);
  s->system = system;
  s->flag = flag;
  s->layout = layout;
  s->radius = radius;
  return 1;
}

int HASKEL_FAST_SetInternalForces(int session, double forceX, double forceY, double moment)
{
  Trace("HASKEL_FAST_SetInternalForces", session, forceX, forceY, moment);
  HASKEL_WITH(session);
  s->Fx = forceX;
  s->Fy = forceY;
  s->M = moment;
  return 1;
}

#define HASKEL_QUESTION(session)                   \
  std::lock_guard<std::mutex> lock(g_mutex);       \
  Session* s = Find(session);                      \
  if (!s)                                          \
    return Fail(status, HASKEL_STATUS_NO_SESSION);

int HASKEL_FAST_CharacteristicCapacity(int session, double alpha, double* lateral, double* axial, int* status)
{
  Trace("HASKEL_FAST_CharacteristicCapacity", session, alpha);
  if (lateral)
    *lateral = 0.0;
  if (axial)
    *axial = 0.0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2)
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  int st = 0;
  const double v = LateralPerPlane(*s, alpha, &st);
  if (st != HASKEL_STATUS_OK)
    return Fail(status, st);
  if (lateral)
    *lateral = v / 1000.0;
  if (axial)
    *axial = AxialCapacity(*s) / 1000.0;
  Ok(status);
  return 1;
}

int HASKEL_FAST_CalcAllowedForce(int session, double kmod, double alpha, double* characteristic, double* design,
                                 int* status)
{
  Trace("HASKEL_FAST_CalcAllowedForce", session, kmod, alpha);
  if (characteristic)
    *characteristic = 0.0;
  if (design)
    *design = 0.0;
  HASKEL_QUESTION(session);
  double rk = 0, rd = 0;
  if (!Capacity(*s, kmod, alpha, rk, rd, status))
    return 0;
  if (characteristic)
    *characteristic = rk / 1000.0;
  if (design)
    *design = rd / 1000.0;
  return 1;
}

int HASKEL_FAST_CalcRaxd(int session, double kmod, double* characteristic, double* design, int* status)
{
  Trace("HASKEL_FAST_CalcRaxd", session, kmod);
  if (characteristic)
    *characteristic = 0.0;
  if (design)
    *design = 0.0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2 || !IsScrew(*s))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  const double rk = AxialCapacity(*s);
  if (rk <= 0.0)
    return Fail(status, HASKEL_STATUS_MISSING_VALUE);
  if (characteristic)
    *characteristic = rk / 1000.0;
  if (design)
    *design = kmod * rk / GammaM(*s) / 1000.0;
  Ok(status);
  return 1;
}

int HASKEL_FAST_MinimumDistances(int session, double* aup, double* arp, double* aus, double* ars, double* abr,
                                 int mode, int* status)
{
  Trace("HASKEL_FAST_MinimumDistances", session, mode);
  for (double* p : {aup, arp, aus, ars, abr})
    if (p)
      *p = 0.0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2 || s->d <= 0.0)
    return Fail(status, s->d <= 0.0 ? HASKEL_STATUS_MISSING_VALUE : HASKEL_STATUS_UNSUPPORTED);
  const Member& m = FirstTimber(*s);
  double r[6] = {};
  if (mode == 0)
  {
    const double alpha = Fold(ForceAngle(*s) - m.angle);
    if (!Spacings(*s, m, alpha, r))
      return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  }
  else
  {
    // The most demanding angle for each distance.
    for (int k = 0; k <= 90; ++k)
    {
      double q[6];
      if (!Spacings(*s, m, k * M_PI / 180.0, q))
        return Fail(status, HASKEL_STATUS_UNSUPPORTED);
      for (int i = 0; i < 6; ++i)
        r[i] = std::max(r[i], q[i]);
    }
  }
  // a1, a3,t, a2, a4,t; the unloaded edge a4,c, or EN 1993-1-8 Table 3.3 e1 = 1.2 d0 to the edge
  // of a steel plate (systems 22 and 23).
  const double unloaded = (s->system == 22 || s->system == 23) ? 1.2 * (s->hole > 0 ? s->hole * 10.0 : s->d) : r[5];
  if (aup) *aup = r[0] / 10.0;
  if (arp) *arp = r[2] / 10.0;
  if (aus) *aus = r[1] / 10.0;
  if (ars) *ars = r[4] / 10.0;
  if (abr) *abr = unloaded / 10.0;
  Ok(status);
  return 1;
}

int HASKEL_FAST_EffectiveNumber(int session, double* along, double* across, int* status)
{
  Trace("HASKEL_FAST_EffectiveNumber", session);
  if (along)
    *along = 0.0;
  if (across)
    *across = 0.0;
  HASKEL_QUESTION(session);
  if (!Supported(*s))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  const double alpha = Fold(ForceAngle(*s) - FirstTimber(*s).angle);
  s->nefAlong = EffectiveAlong(*s, alpha);
  s->nefAcross = std::max(1, s->nAcross);
  if (along)
    *along = s->nefAlong;
  if (across)
    *across = s->nefAcross;
  Ok(status);
  return 1;
}

int HASKEL_FAST_CalcMinT(int session, int member, double* thickness, int* status)
{
  Trace("HASKEL_FAST_CalcMinT", session, member);
  if (thickness)
    *thickness = 0.0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2 || !Supported(*s))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  const Member& m = s->m[member ? 1 : 0];
  if (IsSteel(m))
  {
    Ok(status);   // a steel member has no timber thickness to keep
    return 1;
  }
  if (!IsTimber(m))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  if (s->d <= 0.0)
    return Fail(status, HASKEL_STATUS_MISSING_VALUE);
  double t = 0.0;   // mm
  if (NailRules(*s))
  {
    // EN 1995-1-1 8.3.1.2(6) asks a minimum thickness of members without pre-drilling only; staples
    // (8.4) and screws up to 6 mm (8.7.1(4)) follow the nail rule.
    if (s->predrilled)
    {
      Ok(status);
      return 1;
    }
    const double rho = m.ssd[7];
    if (rho <= 0.0)
      return Fail(status, HASKEL_STATUS_MISSING_VALUE);
    // (8.18): t = max(7 d, (13 d - 30) rho_k / 400).
    t = std::max(7.0 * s->d, (13.0 * s->d - 30.0) * rho / 400.0);
  }
  else if (s->code == 1 && IsBoltLike(*s))
  {
    // DIN 1052:2008 12.2.2: the thicknesses at which the fastener reaches its full capacity, from
    // the characteristic yield moment and the embedment strengths of both timber members.
    const Member& first = s->m[1];
    const Member& second = s->m[0];
    if (IsSteel(first) || IsSteel(second) || !IsTimber(first) || !IsTimber(second))
      return Fail(status, HASKEL_STATUS_UNSUPPORTED);
    const int planes = ShearPlanes(*s);
    if (planes == 0)
      return Fail(status, HASKEL_STATUS_UNSUPPORTED);
    const double My = YieldMoment(*s);
    const double fh1 = Embedment(*s, first, Fold(ForceAngle(*s) - first.angle));
    const double fh2 = Embedment(*s, second, Fold(ForceAngle(*s) - second.angle));
    if (My <= 0.0 || fh1 <= 0.0 || fh2 <= 0.0)
      return Fail(status, HASKEL_STATUS_MISSING_VALUE);
    const double beta = fh2 / fh1;
    const double d = s->d;
    if (member)
      t = 1.15 * (2.0 * std::sqrt(beta / (1.0 + beta)) + 2.0) * std::sqrt(My / (fh1 * d));
    else if (planes == 1)
      t = 1.15 * (2.0 * std::sqrt(1.0 / (1.0 + beta)) + 2.0) * std::sqrt(My / (fh2 * d));
    else
      t = 1.15 * 4.0 / std::sqrt(1.0 + beta) * std::sqrt(My / (fh2 * d));   // the middle member
  }
  // Bolts, dowels and larger screws under EN 1995-1-1: no minimum thickness is asked, the capacity
  // follows from the thickness there is.
  if (thickness)
    *thickness = t / 10.0;
  Ok(status);
  return 1;
}

int HASKEL_FAST_DisplacementModulus(int session, int steelFlag, int, double* kser, int* status)
{
  Trace("HASKEL_FAST_DisplacementModulus", session, steelFlag);
  if (kser)
    *kser = 0.0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2 || !Supported(*s))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  // 7.1(2): rho_m = sqrt(rho_m1 rho_m2); a steel member leaves the timber's, doubled, 7.1(3).
  const bool steel = IsSteel(s->m[0]) || IsSteel(s->m[1]);
  double rhom = 0.0;
  if (steel)
    rhom = IsTimber(s->m[1]) ? s->m[1].ssd[11] : s->m[0].ssd[11];
  else
    rhom = std::sqrt(s->m[0].ssd[11] * s->m[1].ssd[11]);
  const double d = s->d;
  if (rhom <= 0.0 || d <= 0.0)
    return Fail(status, HASKEL_STATUS_MISSING_VALUE);
  double k;
  if (IsStaple(*s))
    k = std::pow(rhom, 1.5) * std::pow(d, 0.8) / 80.0;
  else if (IsNail(*s) && !s->predrilled)
    k = std::pow(rhom, 1.5) * std::pow(d, 0.8) / 30.0;
  else
    k = std::pow(rhom, 1.5) * d / 23.0;   // Table 7.1: dowels, bolts, screws, pre-drilled nails
  if (steel || steelFlag)
    k *= 2.0;
  if (kser)
    *kser = k;
  Ok(status);
  return 1;
}

int HASKEL_FAST_TensileStressArea(int session, double* area, int* status)
{
  Trace("HASKEL_FAST_TensileStressArea", session);
  if (area)
    *area = 0.0;
  HASKEL_QUESTION(session);
  if (s->type != HASKEL_BOLT && s->type != HASKEL_THREADED_ROD)
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  const double as = BoltStressArea(s->d);
  if (!(as > 0.0))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  if (area)
    *area = as;
  Ok(status);
  return 1;
}

int HASKEL_FAST_Ip(int session, int, int, double* ip, int* status)
{
  Trace("HASKEL_FAST_Ip", session);
  if (ip)
    *ip = 0.0;
  HASKEL_QUESTION(session);
  if (ip)
    *ip = PolarMoment(*s);
  Ok(status);
  return 1;
}

int HASKEL_FAST_Max_Loading(int session, double* force, int* status)
{
  Trace("HASKEL_FAST_Max_Loading", session);
  if (force)
    *force = 0.0;
  HASKEL_QUESTION(session);
  if (force)
    *force = MaxLoading(*s);
  Ok(status);
  return 1;
}

int HASKEL_FAST_MinimumNumber(int session, int* count, int* status)
{
  Trace("HASKEL_FAST_MinimumNumber", session);
  if (count)
    *count = 0;
  HASKEL_QUESTION(session);
  if (s->code < 1 || s->code > 2 || !Supported(*s))
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  // DIN 1052:2008, taken for EN 1995-1-1 as well: at least two fasteners of a dowel type, and
  // dowels and fitted bolts with at least four shear planes over the connection.
  int n = 2;
  if (s->type == HASKEL_DOWEL || s->type == HASKEL_FITTED_BOLT)
  {
    const int planes = ShearPlanes(*s);
    if (planes == 0)
      return Fail(status, HASKEL_STATUS_UNSUPPORTED);
    n = std::max(n, (4 + planes - 1) / planes);
  }
  if (count)
    *count = n;
  Ok(status);
  return 1;
}

int HASKEL_FAST_DesignGroup(int session, double kmod, double alpha, int maxAlong, int, int countAcross, int countAlong,
                            int, int, int* status)
{
  Trace("HASKEL_FAST_DesignGroup", session, kmod, alpha, maxAlong, countAcross, countAlong);
  HASKEL_QUESTION(session);
  const int across = std::max(1, countAcross);
  const int last = maxAlong > 0 ? maxAlong : 50;
  const double force = std::hypot(s->Fx, s->Fy);
  Session trial = *s;
  trial.nAcross = across;
  for (int n = std::max(1, countAlong); n <= last; ++n)
  {
    trial.nAlong = n;
    double rk = 0, rd = 0;
    int st = 0;
    if (!Capacity(trial, kmod, alpha, rk, rd, &st))
      return Fail(status, st);
    const double a = Fold(alpha - FirstTimber(trial).angle);
    const double group = EffectiveAlong(trial, a) * across * rd / 1000.0;
    if (group >= force && MaxLoading(trial) <= rd / 1000.0 + 1e-12)
    {
      s->nAlong = n;
      s->nAcross = across;
      Ok(status);
      return 1;
    }
  }
  return Fail(status, HASKEL_STATUS_NO_SOLUTION);
}

int HASKEL_FAST_GetNumberOfFasteners(int session, int* countAlong, int* countAcross, int* status)
{
  Trace("HASKEL_FAST_GetNumberOfFasteners", session);
  HASKEL_QUESTION(session);
  if (countAlong)
    *countAlong = s->nAlong;
  if (countAcross)
    *countAcross = s->nAcross;
  Ok(status);
  return 1;
}

unsigned char HASKEL_FAST_CalculateGroup(int session, double kmod, double alpha, int, int, int* status)
{
  Trace("HASKEL_FAST_CalculateGroup", session, kmod, alpha);
  HASKEL_QUESTION(session);
  double rk = 0, rd = 0;
  if (!Capacity(*s, kmod, alpha, rk, rd, status))
    return 0;
  // The group's force against the effective numbers, and the largest single fastener force.
  const double a = Fold(alpha - FirstTimber(*s).angle);
  const double group = EffectiveAlong(*s, a) * std::max(1, s->nAcross) * rd / 1000.0;
  const bool ok = std::hypot(s->Fx, s->Fy) <= group + 1e-12 && MaxLoading(*s) <= rd / 1000.0 + 1e-12;
  return ok ? 1 : 0;
}

int HASKEL_FAST_CalcNetSection(int session, int member, int staggered, int rule, int offset, int* status)
{
  Trace("HASKEL_FAST_CalcNetSection", session, member, staggered, rule, offset);
  HASKEL_QUESTION(session);
  s->netArea = s->netDeducted = 0.0;
  s->netHoles = 0;
  const Member* m = MemberAt(*s, member);
  if (!m || rule < 0 || rule > 1)
    return Fail(status, HASKEL_STATUS_UNSUPPORTED);
  if (!(m->t > 0.0) || !(m->h > 0.0) || !(s->d > 0.0))
    return Fail(status, HASKEL_STATUS_MISSING_VALUE);
  const int rows = std::max(1, s->nAcross);
  const double d0 = (rule == 1 && s->hole > 0.0) ? s->hole : HoleDeduction(*s);   // cm
  // Stagger along (cm) between neighbouring rows.
  const double shift = staggered ? (offset > 0 ? offset / 10.0 : s->aup / 2.0) : 0.0;
  const bool twoRows = rows > 1 && shift > 0.0;
  // Holes of a straight cross-section: every row unless the rows are staggered, then the rows in
  // line (every second one, the larger set).
  int holes = twoRows ? (rows + 1) / 2 : rows;
  double deducted = holes * d0 * m->t;
  if (twoRows && rule == 0)
  {
    double r[6] = {};
    const double alpha = Fold(ForceAngle(*s) - m->angle);
    if (!Spacings(*s, *m, alpha, r))
      return Fail(status, HASKEL_STATUS_UNSUPPORTED);
    if (shift <= r[0] / 20.0 + 1e-12)   // within a1 / 2 (mm to cm): all rows in one section
    {
      holes = rows;
      deducted = rows * d0 * m->t;
    }
  }
  else if (twoRows && rule == 1)
  {
    if (!(s->aus > 0.0))
      return Fail(status, HASKEL_STATUS_MISSING_VALUE);
    const double zigzag = m->t * (rows * d0 - (rows - 1) * shift * shift / (4.0 * s->aus));
    deducted = std::max(deducted, zigzag);
  }
  s->netHoles = holes;
  s->netDeducted = deducted;
  s->netArea = std::max(0.0, m->t * m->h - deducted);
  Ok(status);
  return 1;
}

int HASKEL_FAST_GetNetSection(int session, double* area, double* deducted, int* holes, int* status)
{
  Trace("HASKEL_FAST_GetNetSection", session);
  if (area)
    *area = 0.0;
  if (deducted)
    *deducted = 0.0;
  if (holes)
    *holes = 0;
  HASKEL_QUESTION(session);
  if (area)
    *area = s->netArea;
  if (deducted)
    *deducted = s->netDeducted;
  if (holes)
    *holes = s->netHoles;
  Ok(status);
  return 1;
}

}  // extern "C"
