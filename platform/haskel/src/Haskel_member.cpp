// Haskel: the mechanically jointed section of the timber member program (kind 110) after
// EN 1995-1-1 Annex B in both bending axes: up to three parts (members 0, 1, 2); part 1 is the
// main part (gamma 1), parts 2 and 3 are each joined to it by a row of fasteners at the spacing s,
// driven from their side into part 1. Section types 2, 5 and 6 set parts 2 and 3 beside part 1
// (their top edges the passed offset below part 1's); every other type stacks them (part 2 on
// top of part 1, part 3 below it). Lengths passed in cm, forces in kN and kNm; computed in N, mm.
#include <haskel.h>

#include "Haskel_member.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kESteel = 210000.0;   // N/mm², EN 1993-1-1 3.2.6
constexpr double kKm = 0.7;            // EN 1995-1-1 6.1.6(2), rectangular timber sections

bool SideBySide(int type) { return type == 2 || type == 5 || type == 6; }

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// Mean density (kg/m³) from the characteristic one: EN 338 softwood rho_mean = 1.2 rho_k (C24:
// 420/350), EN 14080 glued laminated timber about 1.1 rho_k.
double MeanDensity(const Member& m) { return (m.kind == "BS" ? 1.1 : 1.2) * m.ssd[7]; }

// Axial utilisation of a stress: tension sigma/f_t,0,d (6.1.2), compression (sigma/f_c,0,d)² as
// it enters (6.19) and (6.20).
double AxialUse(double sigma, double ft, double fc)
{
  return sigma >= 0.0 ? Ratio(sigma, ft) : std::pow(Ratio(-sigma, fc), 2.0);
}

struct Strengths
{
  double fm = 0, ft = 0, fc = 0, fv = 0, kcr = 0, fy = 0;
};

}  // namespace

// (B.9) generalised: the largest shear stress of the reference part at the neutral axis per N of
// shear, tau = V S / (b EI_ef), S over the joined parts on one side and the reference part's own
// share of that side (1/mm²).
double ShearFactor(const ConnectDetail& p, int ax)
{
  const ConnectPart& r = p.parts[p.reference];
  if (r.width[ax] <= 0.0 || p.EI[ax] <= 0.0)
    return 0.0;
  double factor = 0.0;
  for (int sign : {-1, 1})
  {
    double S = 0.0;
    for (int i = 0; i < 3; ++i)
      if (i != p.reference && p.parts[i].present && p.parts[i].a[ax] * sign > 0.0)
        S += p.parts[i].gamma[ax] * p.parts[i].E * p.parts[i].A * std::fabs(p.parts[i].a[ax]);
    const double c0 = std::max(0.0, r.extent[ax] / 2.0 + sign * r.a[ax]);
    S += r.E * r.width[ax] * c0 * c0 / 2.0;
    factor = std::max(factor, S / (r.width[ax] * p.EI[ax]));
  }
  return factor;
}

bool DesignMemberConnection(Session& s, std::string& message)
{
  ConnectDetail& p = s.connect;
  p.calculated = false;
  p.cases.clear();
  const bool side = SideBySide(p.type);
  p.reference = 0;
  int count = 0;
  for (int i = 0; i < 3; ++i)
  {
    ConnectPart& q = p.parts[i];
    q = ConnectPart();
    const Member& m = s.m[i];
    q.steel = IsSteel(m);
    const double* prof = p.profile[i];
    if (q.steel && prof[0] > 0.0)
    {
      q.A = prof[0] * 100.0;
      q.I[0] = prof[2] * 1e4;
      q.I[1] = prof[1] * 1e4;
    }
    else
    {
      q.A = 100.0 * m.t * m.h;
      q.I[0] = 1e4 * m.t * std::pow(m.h, 3) / 12.0;
      q.I[1] = 1e4 * m.h * std::pow(m.t, 3) / 12.0;
    }
    q.present = q.A > 0.0 && m.h > 0.0;
    if (!q.present)
      continue;
    ++count;
    q.E = q.steel ? (m.ssd[6] > 0.0 ? m.ssd[6] : kESteel) : m.ssd[6];
    q.extent[0] = 10.0 * m.h;
    q.extent[1] = 10.0 * m.t;
    // A steel profile carries the shear in its web.
    const double web = q.steel && m.profile[0] > 0.0 ? m.profile[0] : 10.0 * m.t;
    q.width[0] = web;
    q.width[1] = 10.0 * m.h;
    if (q.E <= 0.0)
    {
      message = "Elastizitätsmodul von Bauteil " + std::to_string(i) + " fehlt";
      return false;
    }
  }
  ConnectPart* parts = p.parts;
  if (!parts[p.reference].present)
  {
    message = "Bauteil Q1 fehlt";
    return false;
  }
  // The centroids (z down from part 1's top edge, y across).
  if (side)
  {
    const double e = 10.0 * p.top;
    parts[0].pos[0] = parts[0].extent[0] / 2.0;
    parts[1].pos[0] = e + parts[1].extent[0] / 2.0;
    parts[2].pos[0] = e + parts[2].extent[0] / 2.0;
    parts[1].pos[1] = (parts[0].extent[1] + parts[1].extent[1]) / 2.0;
    parts[2].pos[1] = -(parts[0].extent[1] + parts[2].extent[1]) / 2.0;
  }
  else
  {
    const double h2 = parts[1].present ? parts[1].extent[0] : 0.0;
    parts[1].pos[0] = h2 / 2.0;
    parts[0].pos[0] = h2 + parts[0].extent[0] / 2.0;
    parts[2].pos[0] = h2 + parts[0].extent[0] + parts[2].extent[0] / 2.0;
  }

  // Slip modulus of one fastener, EN 1995-1-1 Table 7.1 with rho_m = sqrt(rho_m,1 rho_m,2)
  // (7.1(2)), doubled for steel to timber (7.1(3)); the ultimate K_u = 2/3 K_ser (2.3.2.2(2)).
  Session probe;
  probe.code = s.code;
  probe.annex = s.annex;
  probe.type = p.fastenerType;
  probe.d = p.d1;
  probe.grade = p.grade;
  probe.predrilled = s.predrilled;
  std::copy(s.fv, s.fv + 7, probe.fv);
  if (!Supported(probe))
  {
    message = "Verbindungsmittel wird für zusammengesetzte Querschnitte nicht bemessen";
    return false;
  }
  if (p.d1 <= 0.0)
  {
    message = "Durchmesser des Verbindungsmittels fehlt";
    return false;
  }
  // The joints: part i to the reference part.
  const auto joint = [&](int i) { return i != p.reference && parts[i].present; };
  double rhoTimber[3] = {};
  bool steelJoint = false;
  for (int i = 0; i < 3; ++i)
  {
    rhoTimber[i] = parts[i].present && !parts[i].steel ? MeanDensity(s.m[i]) : 0.0;
    steelJoint = steelJoint || (parts[i].present && parts[i].steel);
  }
  double rhoM = 0.0;
  {
    double prod = 1.0;
    int n = 0;
    for (int i = 0; i < 3; ++i)
      if (rhoTimber[i] > 0.0 && (i == p.reference || joint(i)))
      {
        prod *= rhoTimber[i];
        ++n;
      }
    // Two timber parts at a joint: sqrt(rho_1 rho_2); of three the reference with each side the same
    // in practice, taken as the geometric mean over all.
    rhoM = n > 0 ? std::pow(prod, 1.0 / n) : 0.0;
  }
  if (rhoM <= 0.0)
  {
    message = "Rohdichte der Bauteile fehlt";
    return false;
  }
  const double d = p.d1;
  double Kser = 0.0;
  if (IsNail(probe))
    Kser = probe.predrilled ? std::pow(rhoM, 1.5) * d / 23.0 : std::pow(rhoM, 1.5) * std::pow(d, 0.8) / 30.0;
  else if (IsStaple(probe))
    Kser = std::pow(rhoM, 1.5) * std::pow(d, 0.8) / 80.0;
  else
    Kser = std::pow(rhoM, 1.5) * d / 23.0;
  if (steelJoint)
    Kser *= 2.0;
  p.K = p.state == 0 ? 2.0 / 3.0 * Kser : Kser;

  const double s_mm = 10.0 * p.spacing;
  const double spans[2] = {10.0 * p.l, 10.0 * (p.lz > 0.0 ? p.lz : p.l)};
  if (count > 1 && (s_mm <= 0.0 || spans[0] <= 0.0))
  {
    message = "Abstand der Verbindungsmittel oder Stützweite fehlt";
    return false;
  }
  for (int ax = 0; ax < 2; ++ax)
  {
    // (B.5) gamma_i, the neutral axis of the gamma-weighted section and (B.1) EI_ef.
    double sumEA = 0.0, sumEAz = 0.0;
    for (int i = 0; i < 3; ++i)
    {
      ConnectPart& q = parts[i];
      if (!q.present)
        continue;
      q.gamma[ax] = i == p.reference ? 1.0
                                     : 1.0 / (1.0 + kPi * kPi * q.E * q.A * s_mm / (p.K * spans[ax] * spans[ax]));
      sumEA += q.gamma[ax] * q.E * q.A;
      sumEAz += q.gamma[ax] * q.E * q.A * q.pos[ax];
    }
    const double zs = sumEAz / sumEA;
    p.EI[ax] = 0.0;
    for (ConnectPart& q : p.parts)
      if (q.present)
      {
        q.a[ax] = q.pos[ax] - zs;
        p.EI[ax] += q.E * q.I[ax] + q.gamma[ax] * q.E * q.A * q.a[ax] * q.a[ax];
      }
  }

  // The strengths of each part for a class.
  const auto strengths = [&](int part, int loadClass, Strengths& f) {
    if (parts[part].steel)
    {
      f.fy = s.m[part].ssd[9] / kGammaM0;
      return f.fy > 0.0 || (message = "Festigkeit von Bauteil " + std::to_string(part) + " fehlt", false);
    }
    return DesignStrength(s, part, 0, loadClass, f.fm, message) && DesignStrength(s, part, 1, loadClass, f.ft, message) &&
           DesignStrength(s, part, 3, loadClass, f.fc, message) && DesignStrength(s, part, 5, loadClass, f.fv, message) &&
           Kcr(s, part, f.kcr, message);
  };
  const int others[2] = {1, 2};   // the joints of parts 2 and 3

  // The fastener's design capacity between a part and the reference part (N).
  const auto capacity = [&](int part, int loadClass, double& rd) {
    const bool stacked = !side;
    Session q;
    q.code = s.code;
    q.annex = s.annex;
    q.type = p.fastenerType;
    q.d = p.d1;
    q.grade = p.grade;
    q.predrilled = s.predrilled;
    std::copy(s.fv, s.fv + 7, q.fv);
    q.m[1] = s.m[part];
    q.m[0] = s.m[p.reference];
    q.m[1].angle = q.m[0].angle = 0.0;
    // The fastener runs through the parts' depths when stacked, their widths side by side.
    if (stacked)
    {
      q.m[1].t = s.m[part].h;
      q.m[0].t = s.m[p.reference].h;
    }
    q.system = IsSteel(q.m[1]) || IsSteel(q.m[0]) ? 11 : 10;
    int status = HASKEL_STATUS_OK;
    const double rk = LateralPerPlane(q, 0.0, &status);
    double kmod = 0.0;
    if (status != HASKEL_STATUS_OK || rk <= 0.0)
    {
      message = "Tragfähigkeit des Verbindungsmittels nicht bestimmbar";
      return false;
    }
    if (!JointKmod(s, part, p.reference, loadClass, kmod, message))
      return false;
    rd = kmod * rk / kGammaMFastener;
    return true;
  };

  double sumEA0 = 0.0;
  for (const ConnectPart& q : p.parts)
    if (q.present)
      sumEA0 += q.E * q.A;
  std::size_t governing = 0;
  p.cases.resize(1);
  for (std::size_t k = 0; k < p.loads.size(); ++k)
  {
    const ConnectDetail::Load& L = p.loads[k];
    ConnectCase c;
    c.number = static_cast<int>(k) + 1;
    int timberPart = -1;
    for (int i = 0; i < 3 && timberPart < 0; ++i)
      if (parts[i].present && !parts[i].steel)
        timberPart = i;
    if (timberPart >= 0 && !Kmod(s, timberPart, L.loadClass, c.kmod, message))
      return false;
    const double M[2] = {L.My * 1e6, L.Mz * 1e6};   // Nmm
    const double V[2] = {L.Qz * 1e3, L.Qy * 1e3};   // N: V_z with M_y, V_y with M_z
    const double sigmaN = L.N * 1e3 / sumEA0;       // per unit E
    Strengths ref;
    if (!strengths(p.reference, L.loadClass, ref))
      return false;
    const ConnectPart& r = parts[p.reference];
    // The largest shear stress of the reference part with k_cr (6.1.7).
    for (int ax = 0; ax < 2; ++ax)
    {
      const double tau = std::fabs(V[ax]) * ShearFactor(p, ax) / (r.steel ? 1.0 : ref.kcr);
      // Outputs: Tauy with V_y (about z), Tauz with V_z (about y).
      c.shear[ax == 0 ? 1 : 0] = tau;
      c.shear[ax == 0 ? 3 : 2] = r.steel ? Ratio(tau, ref.fy / std::sqrt(3.0)) : Ratio(tau, ref.fv);
    }
    // (B.10) the fastener forces of the joints, per axis; their resultant against R_d.
    for (int o = 0; o < 2; ++o)
    {
      const int i = others[o];
      if (!joint(i))
        continue;
      double F[2];
      for (int ax = 0; ax < 2; ++ax)
        F[ax] = parts[i].gamma[ax] * parts[i].E * parts[i].A * parts[i].a[ax] * s_mm * V[ax] / p.EI[ax];
      c.shear[4 + o] = F[1] / 1e3;   // ty, ty3
      c.shear[6 + o] = F[0] / 1e3;   // tz, tz3
      double rd = 0.0;
      if (!capacity(i, L.loadClass, rd))
        return false;
      c.fastener[o] = Ratio(std::hypot(F[0], F[1]), rd);
    }
    // (B.7), (B.8) per part, with the normal force shared by the axial stiffnesses.
    for (int i = 0; i < 3; ++i)
    {
      const ConnectPart& q = parts[i];
      if (!q.present)
        continue;
      Strengths f;
      if (!strengths(i, L.loadClass, f))
        return false;
      double centre[2], bend[2];
      for (int ax = 0; ax < 2; ++ax)
      {
        centre[ax] = q.gamma[ax] * q.E * q.a[ax] * M[ax] / p.EI[ax];
        bend[ax] = 0.5 * q.E * q.extent[ax] * M[ax] / p.EI[ax];
        const double mid = q.E * sigmaN + centre[ax];
        c.stress[i][3 * ax] = mid;
        c.stress[i][3 * ax + 1] = mid - bend[ax];
        c.stress[i][3 * ax + 2] = mid + bend[ax];
        if (q.steel)
          for (int j = 0; j < 3; ++j)
            c.rel[i][3 * ax + j] = Ratio(std::fabs(c.stress[i][3 * ax + j]), f.fy);
        else
        {
          // 6.2.3, 6.2.4: the axial stress of the part's centre with its bending stress.
          const double axial = AxialUse(mid, f.ft, f.fc);
          c.rel[i][3 * ax] = axial;
          c.rel[i][3 * ax + 1] = c.rel[i][3 * ax + 2] = axial + Ratio(std::fabs(bend[ax]), f.fm);
        }
      }
      // Biaxial bending of a timber part, 6.1.6(2) with k_m in turn on either axis.
      if (!q.steel && M[0] != 0.0 && M[1] != 0.0)
      {
        const double axial = AxialUse(q.E * sigmaN + centre[0] + centre[1], f.ft, f.fc);
        const double by = std::fabs(bend[0]), bz = std::fabs(bend[1]);
        for (double v : {by + kKm * bz, kKm * by + bz})
        {
          c.twoAxis.push_back(v);
          c.twoAxis.push_back(axial + Ratio(v, f.fm));
        }
      }
    }
    c.utilisation = std::max({c.shear[2], c.shear[3], c.fastener[0], c.fastener[1]});
    for (int i = 0; i < 3; ++i)
      for (double u : c.rel[i])
        c.utilisation = std::max(c.utilisation, u);
    for (std::size_t j = 1; j < c.twoAxis.size(); j += 2)
      c.utilisation = std::max(c.utilisation, c.twoAxis[j]);
    p.cases.push_back(c);
    if (governing == 0 || c.utilisation > p.cases[governing].utilisation)
      governing = p.cases.size() - 1;
  }
  // Case 0 is the governing load case as a whole, with its number.
  p.cases[0] = governing > 0 ? p.cases[governing] : ConnectCase();
  p.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::ConnectCase;
using haskel::ConnectDetail;
using haskel::ConnectPart;
using haskel::Session;
using haskel::Trace;

namespace {

bool Calculated(const Session& s, std::size_t& count)
{
  count = s.connect.cases.size();
  return s.connect.calculated;
}

// A section getter: the values of the calculated section in output order.
template <class Values>
int SectionGet(int session, const char** message, std::initializer_list<double*> out, Values values)
{
  haskel::ZeroOut(out);
  return haskel::KindCaseGet(session, 110, 0, message, Calculated, [&](Session& s) {
    const std::vector<double> v = values(s.connect);
    haskel::PutAll(v.data(), out);
  });
}

template <class Values>
int CaseGet(int session, int loadcase, const char** message, std::initializer_list<double*> out, Values values)
{
  haskel::ZeroOut(out);
  return haskel::KindCaseGet(session, 110, loadcase, message, Calculated, [&](Session& s) {
    const std::vector<double> v = values(s.connect.cases[static_cast<std::size_t>(loadcase)]);
    haskel::PutAll(v.data(), out);
  });
}

constexpr double kCm2 = 1e-2, kCm3 = 1e-3, kCm4 = 1e-4;

// Part i's area, net area, I_y, net I_y, I_z, net I_z (no holes are deducted), and with
// bStatic its static moments A a_z, A a_y about the neutral axes (cm², cm⁴, cm³).
std::vector<double> PartValues(const ConnectPart& q, bool bStatic)
{
  std::vector<double> v = {q.A * kCm2, q.A * kCm2, q.I[0] * kCm4, q.I[0] * kCm4, q.I[1] * kCm4, q.I[1] * kCm4};
  if (bStatic)
  {
    v.push_back(q.A * q.a[0] * kCm3);
    v.push_back(q.A * q.a[1] * kCm3);
  }
  return v;
}

// Unit values of part i: centre and edge stress per 1 kNm (N/mm²), for y then z.
double UnitCentre(const ConnectDetail& p, int i, int ax)
{
  const ConnectPart& q = p.parts[i];
  return q.present && p.EI[ax] > 0.0 ? q.gamma[ax] * q.E * q.a[ax] * 1e6 / p.EI[ax] : 0.0;
}
double UnitBend(const ConnectDetail& p, int i, int ax)
{
  const ConnectPart& q = p.parts[i];
  return q.present && p.EI[ax] > 0.0 ? 0.5 * q.E * q.extent[ax] * 1e6 / p.EI[ax] : 0.0;
}
// The fastener force of part i's joint per 1 kN of shear (kN/kN): gamma E A a s / EI_ef (B.10).
double UnitFastener(const ConnectDetail& p, int i, int ax)
{
  const ConnectPart& q = p.parts[i];
  if (!q.present || i == p.reference || p.EI[ax] <= 0.0)
    return 0.0;
  return q.gamma[ax] * q.E * q.A * q.a[ax] * 10.0 * p.spacing / p.EI[ax];
}
// The largest shear stress of the reference part per 1 kN (N/mm² per kN), without k_cr.
double UnitTau(const ConnectDetail& p, int ax) { return 1e3 * haskel::ShearFactor(p, ax); }
// Static moment (cm³) about the neutral axis of the reference part's share above (sign −1) or
// below (+1) it.
double ShareStatic(const ConnectDetail& p, int ax, int sign)
{
  const ConnectPart& r = p.parts[p.reference];
  const double c0 = std::max(0.0, r.extent[ax] / 2.0 + sign * r.a[ax]);
  return r.width[ax] * c0 * c0 / 2.0 * kCm3;
}

// The part joined by the first row of fasteners.
int First(const ConnectDetail& p) { return p.reference == 0 ? 1 : 0; }

// Two unit values of an outer part i's joint, then its centre and edge stresses per kNm of M_y,
// then of M_z.
std::vector<double> OuterUnitValues(const ConnectDetail& p, int i, double dFirst, double dSecond)
{
  return {dFirst,
          dSecond,
          UnitCentre(p, i, 0),
          UnitCentre(p, i, 0) + UnitBend(p, i, 0),
          UnitCentre(p, i, 1),
          UnitCentre(p, i, 1) + UnitBend(p, i, 1)};
}

}  // namespace

extern "C" {

int HASKEL_CONNECT_SetType(int session, int type, int state, int second, double l, double lz)
{
  Trace("HASKEL_CONNECT_SetType", session, type, state, second, l, lz);
  HASKEL_WITH(session);
  if (s->kind != 110)
    return 0;
  ConnectDetail& p = s->connect;
  p.type = type;
  p.state = state;
  p.second = second;
  p.l = l;
  p.lz = lz;
  p.calculated = false;
  return 1;
}

int HASKEL_CONNECT_SetFastener(int session, int type, double d1, double d2, int grade, double spacing, int method)
{
  Trace("HASKEL_CONNECT_SetFastener", session, type, d1, d2, grade, spacing, method);
  HASKEL_WITH(session);
  if (s->kind != 110)
    return 0;
  ConnectDetail& p = s->connect;
  p.fastenerType = type;
  p.d1 = d1;
  p.d2 = d2;
  p.grade = grade;
  p.spacing = spacing;
  p.method = method;
  p.calculated = false;
  return 1;
}

int HASKEL_CONNECT_SetBeamTopDistance(int session, double distance)
{
  Trace("HASKEL_CONNECT_SetBeamTopDistance", session, distance);
  HASKEL_WITH(session);
  if (s->kind != 110)
    return 0;
  s->connect.top = distance;
  s->connect.calculated = false;
  return 1;
}

int HASKEL_CONNECT_SetBeamProfileSectionValues(int session, int member, double A, double Izz, double Iyy, double dy,
                                               double dz)
{
  Trace("HASKEL_CONNECT_SetBeamProfileSectionValues", session, member, A, Izz, Iyy, dy, dz);
  HASKEL_WITH(session);
  if (s->kind != 110 || member < 0 || member > 2)
    return 0;
  const double v[5] = {A, Izz, Iyy, dy, dz};
  std::copy(v, v + 5, s->connect.profile[member]);
  s->connect.calculated = false;
  return 1;
}

int HASKEL_CONNECT_SetLoadcase(int session, double N, double Qy, double Qz, double My, double Mz, int loadClass)
{
  Trace("HASKEL_CONNECT_SetLoadcase", session, N, Qy, Qz, My, Mz, loadClass);
  HASKEL_WITH(session);
  if (s->kind != 110)
    return 0;
  s->connect.loads.push_back({N, Qy, Qz, My, Mz, loadClass});
  s->connect.calculated = false;
  return 1;
}

// A = sum A_i, A_n the same, the gamma-weighted axial stiffnesses sum gamma_i E_i A_i about y and
// about z (kN), I_y, I_z = EI_ef (B.1) / E of the middle part (cm⁴).
int HASKEL_CONNECT_GetResultsTotalSection(int session, double* A, double* An, double* EAn, double* EAnz, double* Iy,
                                          double* Iz, const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsTotalSection", session);
  return SectionGet(session, message, {A, An, EAn, EAnz, Iy, Iz}, [](const ConnectDetail& p) {
    double a = 0, ea[2] = {};
    for (const ConnectPart& q : p.parts)
      if (q.present)
      {
        a += q.A;
        ea[0] += q.gamma[0] * q.E * q.A;
        ea[1] += q.gamma[1] * q.E * q.A;
      }
    const double E = p.parts[p.reference].E;
    return std::vector<double>{a * kCm2, a * kCm2, ea[0] / 1e3, ea[1] / 1e3, p.EI[0] / E * kCm4, p.EI[1] / E * kCm4};
  });
}

// Part 1: A, A_n, I_y, I_y,n, I_z, I_z,n, the static moments A a about the neutral axes.
int HASKEL_CONNECT_GetResults1ForSection1(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, double* Sy, double* Sz, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults1ForSection1", session);
  return SectionGet(session, message, {A, An, Iy, Iyn, Iz, Izn, Sy, Sz},
                    [](const ConnectDetail& p) { return PartValues(p.parts[0], true); });
}

// Unit values of part 1's joint and part 1: its fastener force per kN of V_z (B.10), the largest
// shear stress of the middle part per kN of V_z (B.9), the centre (B.7) and edge stress (B.7 +
// B.8) per kNm of M_y, then of M_z.
int HASKEL_CONNECT_GetResults2ForSection1(int session, double* tz, double* tauz, double* sSy, double* sRy,
                                          double* sSz, double* sRz, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults2ForSection1", session);
  return SectionGet(session, message, {tz, tauz, sSy, sRy, sSz, sRz}, [](const ConnectDetail& p) {
    return OuterUnitValues(p, 0, UnitFastener(p, First(p), 0), UnitTau(p, 0));
  });
}

// Part 1: the slip modulus K (N/mm) for each axis, gamma_y, gamma_z (B.5), its distances a_y, a_z
// from the neutral axes (cm).
int HASKEL_CONNECT_GetResults3ForSection1(int session, double* Cy, double* Cz, double* gy, double* gz, double* y,
                                          double* z, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults3ForSection1", session);
  return SectionGet(session, message, {Cy, Cz, gy, gz, y, z}, [](const ConnectDetail& p) {
    const ConnectPart& q = p.parts[0];
    return std::vector<double>{p.K, p.K, q.gamma[0], q.gamma[1], q.a[1] / 10.0, q.a[0] / 10.0};
  });
}

int HASKEL_CONNECT_GetResults1ForSection2(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults1ForSection2", session);
  return SectionGet(session, message, {A, An, Iy, Iyn, Iz, Izn},
                    [](const ConnectDetail& p) { return PartValues(p.parts[1], false); });
}

// Part 2: its static moment A a_z and those of the middle part's shares above and below the
// neutral axis about y, then the same about z (cm³).
int HASKEL_CONNECT_GetResults2ForSection2(int session, double* Sy, double* Syo, double* Syu, double* Sz, double* Szo,
                                          double* Szu, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults2ForSection2", session);
  return SectionGet(session, message, {Sy, Syo, Syu, Sz, Szo, Szu}, [](const ConnectDetail& p) {
    const ConnectPart& q = p.parts[1];
    return std::vector<double>{q.A * q.a[0] * kCm3, ShareStatic(p, 0, -1), ShareStatic(p, 0, 1),
                               q.A * q.a[1] * kCm3, ShareStatic(p, 1, -1), ShareStatic(p, 1, 1)};
  });
}

// Unit values with V_y and M_z's partner: the fastener force of part 1's joint per kN of V_y, the
// middle part's largest shear stress per kN of V_y; part 2's centre, top and bottom edge stress
// per kNm of M_y, then of M_z.
int HASKEL_CONNECT_GetResults3ForSection2(int session, double* ty, double* tauy, double* sSy, double* sRy,
                                          double* sRyu, double* sSz, double* sRz, double* sRzu, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults3ForSection2", session);
  return SectionGet(session, message, {ty, tauy, sSy, sRy, sRyu, sSz, sRz, sRzu}, [](const ConnectDetail& p) {
    const int i = 1;
    return std::vector<double>{UnitFastener(p, First(p), 1),
                               UnitTau(p, 1),
                               UnitCentre(p, i, 0),
                               UnitCentre(p, i, 0) - UnitBend(p, i, 0),
                               UnitCentre(p, i, 0) + UnitBend(p, i, 0),
                               UnitCentre(p, i, 1),
                               UnitCentre(p, i, 1) - UnitBend(p, i, 1),
                               UnitCentre(p, i, 1) + UnitBend(p, i, 1)};
  });
}

int HASKEL_CONNECT_GetResults4ForSection2(int session, double* gy, double* gz, double* y, double* z,
                                          const char** message)
{
  Trace("HASKEL_CONNECT_GetResults4ForSection2", session);
  return SectionGet(session, message, {gy, gz, y, z}, [](const ConnectDetail& p) {
    const ConnectPart& q = p.parts[1];
    return std::vector<double>{q.gamma[0], q.gamma[1], q.a[1] / 10.0, q.a[0] / 10.0};
  });
}

int HASKEL_CONNECT_GetResults1ForSection3(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, double* Sy, double* Sz, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults1ForSection3", session);
  return SectionGet(session, message, {A, An, Iy, Iyn, Iz, Izn, Sy, Sz},
                    [](const ConnectDetail& p) { return PartValues(p.parts[2], true); });
}

// Part 3's joint: fastener forces per kN of V_y and of V_z (B.10); part 3's centre and edge
// stresses per kNm of M_y, then of M_z.
int HASKEL_CONNECT_GetResults2ForSection3(int session, double* ty, double* tz, double* sSy, double* sRy, double* sSz,
                                          double* sRz, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults2ForSection3", session);
  return SectionGet(session, message, {ty, tz, sSy, sRy, sSz, sRz}, [](const ConnectDetail& p) {
    return OuterUnitValues(p, 2, UnitFastener(p, 2, 1), UnitFastener(p, 2, 0));
  });
}

int HASKEL_CONNECT_GetResults3ForSection3(int session, double* Cy, double* Cz, double* gy, double* gz, double* y,
                                          double* z, const char** message)
{
  Trace("HASKEL_CONNECT_GetResults3ForSection3", session);
  return SectionGet(session, message, {Cy, Cz, gy, gz, y, z}, [](const ConnectDetail& p) {
    const ConnectPart& q = p.parts[2];
    const double K = q.present ? p.K : 0.0;
    return std::vector<double>{K, K, q.gamma[0], q.gamma[1], q.a[1] / 10.0, q.a[0] / 10.0};
  });
}

// Load case 0 (the governing one) or 1 … n: the middle part's largest shear stresses with V_y and
// V_z (N/mm², B.9 with k_cr of 6.1.7), their utilisations against f_v,d, and the fastener
// forces of the joints of parts 1 and 3 with V_y, then with V_z (kN, B.10).
int HASKEL_CONNECT_GetResultsLCShear(int session, int loadcase, double* tauy, double* tauz, double* rtauy,
                                     double* rtauz, double* ty, double* ty3, double* tz, double* tz3,
                                     const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCShear", session, loadcase);
  return CaseGet(session, loadcase, message, {tauy, tauz, rtauy, rtauz, ty, ty3, tz, tz3},
                 [](const ConnectCase& c) { return std::vector<double>(c.shear, c.shear + 8); });
}

// Part p (0 … 2): the centre stress (N/A share plus B.7), the top and bottom edge stresses
// (± B.8) under M_y, then under M_z (N/mm²).
int HASKEL_CONNECT_GetResultsLCStresses(int session, int loadcase, int part, double* s1, double* s2, double* s3,
                                        double* s4, double* s5, double* s6, const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCStresses", session, loadcase, part);
  const int q = std::clamp(part, 0, 2);
  return CaseGet(session, loadcase, message, {s1, s2, s3, s4, s5, s6}, [&](const ConnectCase& c) {
    return part == q ? std::vector<double>(c.stress[q], c.stress[q] + 6) : std::vector<double>(6, 0.0);
  });
}

// Their utilisations: the centre's axial term sigma/f_t,0,d or (sigma/f_c,0,d)², at the edges
// with sigma_m/f_m,d added (6.2.3, 6.2.4); a steel part |sigma|/f_y,d.
int HASKEL_CONNECT_GetResultsLCRelStresses(int session, int loadcase, int part, double* r1, double* r2, double* r3,
                                           double* r4, double* r5, double* r6, const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCRelStresses", session, loadcase, part);
  const int q = std::clamp(part, 0, 2);
  return CaseGet(session, loadcase, message, {r1, r2, r3, r4, r5, r6}, [&](const ConnectCase& c) {
    return part == q ? std::vector<double>(c.rel[q], c.rel[q] + 6) : std::vector<double>(6, 0.0);
  });
}

// The fasteners of the joints of parts 1 and 3: their resultant force against R_d (8.2.2, k_mod
// of the joint, gamma_M 1.3).
int HASKEL_CONNECT_GetResultsLCFastener(int session, int loadcase, double* rel1, double* rel3, const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCFastener", session, loadcase);
  return CaseGet(session, loadcase, message, {rel1, rel3},
                 [](const ConnectCase& c) { return std::vector<double>(c.fastener, c.fastener + 2); });
}

// k_mod of the case, its number (from 1) and the number of biaxial results.
int HASKEL_CONNECT_GetResultsLCOthers(int session, int loadcase, double* kmod, int* number, int* count,
                                      const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCOthers", session, loadcase);
  haskel::ZeroAll(number, count);
  return CaseGet(session, loadcase, message, {kmod}, [&](const ConnectCase& c) {
    haskel::Put(number, c.number);
    haskel::Put(count, static_cast<int>(c.twoAxis.size() / 2));
    return std::vector<double>{c.kmod};
  });
}

// Biaxial result j: sigma_m,y + k_m sigma_m,z or k_m sigma_m,y + sigma_m,z of a timber part
// (N/mm², 6.1.6(2)) and its utilisation with the axial term.
int HASKEL_CONNECT_GetResultsLCTwoAxis(int session, int loadcase, int j, double* sigma, double* rel,
                                       const char** message)
{
  Trace("HASKEL_CONNECT_GetResultsLCTwoAxis", session, loadcase, j);
  return CaseGet(session, loadcase, message, {sigma, rel}, [&](const ConnectCase& c) {
    const std::size_t k = 2 * static_cast<std::size_t>(std::max(0, j));
    return k + 1 < c.twoAxis.size() ? std::vector<double>{c.twoAxis[k], c.twoAxis[k + 1]} : std::vector<double>(2, 0.0);
  });
}

}  // extern "C"
