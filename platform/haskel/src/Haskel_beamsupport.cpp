// Haskel: the beam supports after EN 1995-1-1 with the German annex. Kind 12: the end support of a
// beam (member 0) notched on its underside, in shear at the notch (6.5.2), in bearing (6.1.5), at
// an inclined cut (6.4.2) and with a reinforcement against splitting (NCI to 6.5). Kind 9 with a
// beam-support code: a beam (member 0) lying on a supporting beam or sill (member 1).
#include <haskel.h>

#include "Haskel_beamsupport.h"
#include "Haskel_joints.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace haskel {

// k_v of a notch on the supported side, 6.5.2 (6.62): h and x in mm, alpha = h_ef / h, i the
// inclination of the cut (0 for a square notch), k_n 5 solid timber, 6.5 glued laminated timber,
// 4.5 LVL; at most 1.
double InclinedNotchShearFactor(const Member& m, double hmm, double alpha, double xmm, double i)
{
  const double kn = m.kind == "BS" ? 6.5 : m.kind == "FSH" ? 4.5 : 5.0;
  const double kv = kn * (1.0 + 1.1 * std::pow(i, 1.5) / std::sqrt(hmm)) /
                    (std::sqrt(hmm) * (std::sqrt(alpha * (1.0 - alpha)) + 0.8 * xmm / hmm *
                                                                              std::sqrt(1.0 / alpha - alpha * alpha)));
  return std::min(1.0, kv);
}

namespace {

constexpr double kSpread = 3.0;   // cm, 6.1.5(1): the contact length grows by 30 mm on a side

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

std::string CaseText(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// k_c,90 of a member on a discrete support, 6.1.5(4): 1.5 solid softwood, 1.75 glued laminated
// softwood for a contact length up to 40 cm; 1.0 otherwise.
double DiscreteKc90(const Member& m, double l)
{
  if (l > 40.0)
    return 1.0;
  return m.kind == "NH" ? 1.5 : m.kind == "BS" ? 1.75 : 1.0;
}

// k_c,90 of a member on a continuous support, 6.1.5(4): 1.25 solid softwood, 1.5 glued laminated
// softwood when the clear distance to the next load is at least 2 h; 1.0 otherwise.
double ContinuousKc90(const Member& m, bool bClose)
{
  if (bClose)
    return 1.0;
  return m.kind == "NH" ? 1.25 : m.kind == "BS" ? 1.5 : 1.0;
}

struct Strengths
{
  double kmod = 0.0, fm = 0.0, ft90 = 0.0, fc90 = 0.0, fv = 0.0, kcr = 1.0;
};

bool StrengthsOf(const Session& s, int member, int cls, Strengths& f, std::string& message)
{
  return Kmod(s, member, cls, f.kmod, message) && DesignStrength(s, member, 0, cls, f.fm, message) &&
         DesignStrength(s, member, 2, cls, f.ft90, message) && DesignStrength(s, member, 4, cls, f.fc90, message) &&
         DesignStrength(s, member, 5, cls, f.fv, message) && Kcr(s, member, f.kcr, message);
}

bool EndSupportCase(const Session& s, const LoadCase& lc, int nCase, SupportCase& c, std::string& message)
{
  const SupportDetail& d = s.support;
  const Member& m = s.m[0];
  const double A = lc.values[0];
  if (!std::isfinite(A))
  {
    message = CaseText("Lastfall %d: die Auflagerkraft ist keine Zahl", nCase);
    return false;
  }
  Strengths f;
  if (!StrengthsOf(s, 0, lc.loadClass, f, message))
    return false;
  const double V = std::fabs(A);
  const double b = m.t, h = m.h, he = d.he;
  // The notch weakens the end only when the support force acts on its side (6.5.2 Figure 6.11):
  // else k_v = 1 and nothing splits.
  const bool bOwnSide = (A > 0.0 && d.typN == 0) || (A < 0.0 && d.typN != 0);
  const double alpha = he / h;
  const double x = d.c - d.aufT / 2.0;
  const double i = d.le > 0.0 ? (h - he) / d.le : 0.0;
  const double kv = bOwnSide && he < h ? InclinedNotchShearFactor(m, h * 10.0, alpha, x * 10.0, i) : 1.0;
  // 6.5.2 (6.60) with 6.1.7(2): tau_d = 1.5 V / (k_cr b h_ef), kN/cm² to N/mm².
  c.without[0] = 1.5 * V / (f.kcr * b * he) * 10.0;
  c.without[1] = kv * f.fv;
  c.without[2] = kv;
  c.without[3] = Ratio(c.without[0], c.without[1]);
  // Bearing 6.1.5 (6.3): l_ef = the support depth + 30 mm on the inner side (the end has none).
  const double lef = d.aufT + std::min(kSpread, d.aufT);
  const double Aef = b * lef;
  const double kc90 = DiscreteKc90(m, d.aufT);
  c.without[4] = V / Aef * 10.0;
  c.without[5] = Ratio(c.without[4], kc90 * f.fc90);
  c.without[6] = Aef;
  c.without[7] = kc90;
  c.without[8] = A;
  if (d.le > 0.0)
  {
    // The cut fibres at the inclined cut, 6.4.2: M_d = A c at the corner, sigma_m,alpha,d =
    // 6 M_d / (b h_ef²) against k_m,alpha f_m,d with k_m,alpha of the edge in tension (6.39),
    // the smaller of the two, whichever edge the cut lies on.
    const double M = V * d.c;   // kNcm
    const double t = std::tan(std::atan(i));
    const double a1 = f.fm / (0.75 * f.fv) * t, a2 = f.ft90 > 0.0 ? f.fm / f.ft90 * t * t : 0.0;
    const double km = 1.0 / std::sqrt(1.0 + a1 * a1 + a2 * a2);
    const double sigma = 6.0 * M / (b * he * he) * 10.0;
    c.cut[0] = M / 100.0;
    c.cut[1] = Ratio(sigma, km * f.fm);
    c.cut[2] = f.fm;
    c.cut[3] = f.fv;
    c.cut[4] = km;
  }
  // NCI to 6.5: the tension perpendicular to the grain a reinforcement takes,
  // F_t,90,d = 1.3 V_d (3 (1 - alpha)² - 2 (1 - alpha)³).
  const double r = 1.0 - alpha;
  const double Ft90 = bOwnSide ? 1.3 * V * (3.0 * r * r - 2.0 * r * r * r) : 0.0;
  const Bracing& br = s.joint.bracing;
  const double hn = h - he;   // cm
  // Screws from above (diameter positive) reach down past the crack at the notch corner into the
  // depth hn below it; from below (negative) up into the h_ef above it; the weaker side counts.
  const double L = (br.screwLength > 0.0 ? std::min(br.screwLength, h) : h) * 10.0;
  const bool bFromBelow = br.screwD < 0.0;
  const double point = bFromBelow ? std::min(he * 10.0, L - hn * 10.0) : std::min(hn * 10.0, L - he * 10.0);
  const double head = bFromBelow ? std::min(hn * 10.0, L) : std::min(he * 10.0, L);
  if (!NotchReinforcement(br, m, hn, std::min(point, head), Ft90, f.kmod, c.outside, c.inside, message))
    return false;
  if (br.outside)
    c.outside[0] = Ft90;
  if (br.inside)
    c.inside[0] = Ft90;
  // A reinforced notch takes no k_v, but its residual section stays in shear (NCI to 6.5.2).
  if (br.outside || br.inside)
    ReinforcedNotchShear(V, b, he, f.kcr, f.fv, c.reinforced);
  return true;
}

double Largest(const SupportCase& c, const Bracing& br)
{
  double u = std::max(c.without[5], c.cut[1]);
  if (!br.outside && !br.inside)
    u = std::max(u, c.without[3]);
  else
    u = std::max(u, c.reinforced[2]);
  return std::max({u, c.outside[2], c.outside[4], c.inside[2]});
}

}  // namespace

bool DesignEndSupport(Session& s, std::string& message)
{
  SupportDetail& d = s.support;
  d.calculated = false;
  d.cases.assign(s.loads.size() + 1, SupportCase());
  const Member& m = s.m[0];
  if (!(m.t > 0.0) || !(m.h > 0.0))
  {
    message = "Bauteil 0: Maße fehlen";
    return false;
  }
  if (!(d.he > 0.0) || !(d.he < m.h))
  {
    message = "Die Resthöhe he muss größer als 0 und kleiner als die Trägerhöhe sein";
    return false;
  }
  if (!(d.aufT > 0.0) || !(d.c >= d.aufT / 2.0) || d.le < 0.0)
  {
    message = "Auflagertiefe, Maß c oder Anschnittlänge fehlen oder passen nicht zueinander";
    return false;
  }
  double worst = -1.0;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    SupportCase& c = d.cases[i + 1];
    if (!EndSupportCase(s, s.loads[i], static_cast<int>(i) + 1, c, message))
      return false;
    const double u = Largest(c, s.joint.bracing);
    if (u > worst)
    {
      worst = u;
      d.cases[0] = c;
    }
  }
  d.calculated = true;
  return true;
}

bool IsBeamSupportCode(int type)
{
  return type == 1 || type == 2 || type == 4 || type == 5 || type == 6;
}

bool DesignBeamCrossPressure(Session& s, std::string& message)
{
  PressDetail& p = s.press;
  p.calculated = false;
  p.cases.assign(s.loads.size() + 1, PressCase());
  std::fill(std::begin(p.decisive), std::end(p.decisive), 0);
  const Member& beam = s.m[0];
  const Member& support = s.m[1];
  const bool bSill = p.type == 6;
  if (!(support.t > 0.0) || !(support.h > 0.0) || (!bSill && !(beam.t > 0.0)) || (bSill && !(p.aufT > 0.0)))
  {
    message = "Abmessungen der Balken oder die Auflagertiefe fehlen";
    return false;
  }
  DecisiveCases<4> decisive(p.decisive);
  for (std::size_t n = 0; n < s.loads.size(); ++n)
  {
    const LoadCase& lc = s.loads[n];
    PressCase& c = p.cases[n + 1];
    const double A = lc.values[3];
    if (!std::isfinite(A) || A < 0.0)
    {
      message = CaseText("Lastfall %d: die Auflagerkraft ist keine Zahl oder abhebend; Kontakt überträgt keinen Zug",
                       static_cast<int>(n) + 1);
      return false;
    }
    Strengths f1;
    if (!StrengthsOf(s, 1, lc.loadClass, f1, message))
      return false;
    // Cross pressure 6.1.5 (6.3) at the contact, sigma_c,90,d = A / A_ef <= k_c,90 f_c,90,d: the
    // supporting member's check in the case's pressure values and, off a sill, the beam's own in
    // its beam values.
    double sigma = 0.0, rel = 0.0, kc90 = 0.0, Aef = 0.0;
    const bool bClose = !p.single && p.distance - (bSill ? p.aufT : beam.t) < 2.0 * support.h;
    if (bSill)
    {
      // The sill bedded along its length: continuous support, spread on both sides.
      const double lef = p.aufT + 2.0 * std::min(kSpread, p.aufT);
      Aef = support.t * lef;
      kc90 = ContinuousKc90(support, bClose);
      sigma = A / Aef * 10.0;
      rel = Ratio(sigma, kc90 * f1.fc90);
    }
    else
    {
      Strengths f0;
      if (!StrengthsOf(s, 0, lc.loadClass, f0, message))
        return false;
      // The beam on a discrete support: spread on both sides where it continues past the
      // contact (codes 1, 4), on the inner side only where it ends there (2, 5). A continuing
      // beam bears over the supporting member's whole width; an ending one over the support
      // depth, when one is given that is shorter than that width.
      const bool bContinues = p.type == 1 || p.type == 4;
      const int sides = bContinues ? 2 : 1;
      const double l0 = !bContinues && p.aufT > 0.0 ? std::min(p.aufT, support.t) : support.t;
      const double Aef0 = beam.t * (l0 + sides * std::min(kSpread, l0));
      const double k0 = DiscreteKc90(beam, l0);
      c.beams[0] = A / Aef0 * 10.0;
      c.beams[1] = Ratio(c.beams[0], k0 * f0.fc90);
      c.beams[2] = Aef0;
      c.beams[3] = k0;
      // The supporting member loaded across its grain over the beam's width, spread on both
      // sides, and over the depth the beam bears on it; loaded, not supported there:
      // k_c,90 = 1 (6.1.5(1)).
      const double l1 = beam.t;
      Aef = l0 * (l1 + 2.0 * std::min(kSpread, l1));
      kc90 = 1.0;
      sigma = A / Aef * 10.0;
      rel = Ratio(sigma, f1.fc90);
    }
    c.pressure[0] = sigma;
    c.pressure[1] = rel;
    c.pressure[2] = kc90;
    const double W = support.t * support.h * support.h / 6.0;
    c.section[0] = support.t * support.h;
    c.section[1] = support.t * support.h * support.h * support.h / 12.0;
    c.section[2] = W;
    c.section[3] = Aef;
    if (p.sDistance > 0.0)
    {
      // The supporting beam as a simply supported span under the point load: a middle beam
      // carries the beams of both sides (codes 4, 5). M = F l / 4 (6.1.6), V = F / 2 (6.1.7).
      const double F = (p.type == 4 || p.type == 5) ? 2.0 * A : A;
      const double M = F * p.sDistance / 4.0;   // kNcm
      c.stresses[0] = M / W * 10.0;
      c.stresses[1] = Ratio(c.stresses[0], f1.fm);
      c.stresses[2] = 1.5 * (F / 2.0) / (f1.kcr * support.t * support.h) * 10.0;
      c.stresses[3] = Ratio(c.stresses[2], f1.fv);
    }
    const double u[4] = {c.pressure[1], c.beams[1], c.stresses[1], c.stresses[3]};
    if (decisive.Take(static_cast<int>(n) + 1, u))
      p.cases[0] = c;
  }
  p.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::Session;
using haskel::SupportCase;
using haskel::SupportDetail;
using haskel::Trace;

namespace {

template <class Fill>
int SupportGet(int session, int loadcase, const char** message, Fill fill)
{
  return haskel::KindCaseGet(
      session, 12, loadcase, message,
      [](const Session& s, std::size_t& n) {
        n = s.support.cases.size();
        return s.support.calculated;
      },
      [&](Session& s) { fill(s.support.cases[static_cast<std::size_t>(loadcase)]); });
}

}  // namespace

extern "C" {

int HASKEL_SUPPORT_SetSupportValues(int session, int typN, double c, double le, double he, double aufT)
{
  Trace("HASKEL_SUPPORT_SetSupportValues", session, typN, c, le, he, aufT);
  HASKEL_WITH(session);
  if (s->kind != 12)
    return 0;
  SupportDetail& d = s->support;
  d.typN = typN != 0 ? 1 : 0;
  d.c = c;
  d.le = le;
  d.he = he;
  d.aufT = aufT;
  return 1;
}

int HASKEL_SUPPORT_SetOutsideBracingValues(int session, const char* kind, double lb, double tb, double ft0k)
{
  Trace("HASKEL_SUPPORT_SetOutsideBracingValues", session, kind, lb, tb, ft0k);
  HASKEL_WITH(session);
  if (s->kind != 12)
    return 0;
  haskel::Bracing& b = s->joint.bracing;
  b.outside = true;
  b.boardKind = kind ? kind : "";
  b.lb = lb;
  b.tb = tb;
  b.ft0k = ft0k;
  return 1;
}

int HASKEL_SUPPORT_SetLoadcase(int session, double A, int loadClass)
{
  Trace("HASKEL_SUPPORT_SetLoadcase", session, A, loadClass);
  HASKEL_WITH(session);
  if (s->kind != 12)
    return 0;
  haskel::LoadCase lc;
  lc.values[0] = A;
  lc.loadClass = loadClass;
  s->loads.push_back(lc);
  return 1;
}

// tau_d = 1.5 A / (k_cr b h_ef) (EN 1995-1-1 6.5.2 (6.60), 6.1.7), k_v f_v,d, k_v (6.62) with
// x = c - support depth / 2 and i = (h - h_ef) / l_e, tau_d over k_v f_v,d; the bearing
// sigma_c,90,d = A / A_ef with l_ef = support depth + 3 cm (6.1.5), its utilisation against
// k_c,90 f_c,90,d, A_ef (cm²), k_c,90 (1.5 solid, 1.75 glued laminated softwood up to 40 cm)
// and the support force A (kN).
int HASKEL_SUPPORT_GetResultsWithoutBracing(int session, int loadcase, double* Td, double* zTd, double* kv,
                                            double* rTd, double* sc90d, double* rsc90d, double* Aeff, double* kc90,
                                            double* Az, const char** message)
{
  Trace("HASKEL_SUPPORT_GetResultsWithoutBracing", session, loadcase);
  const std::initializer_list<double*> out = {Td, zTd, kv, rTd, sc90d, rsc90d, Aeff, kc90, Az};
  haskel::ZeroOut(out);
  return SupportGet(session, loadcase, message, [&](const SupportCase& c) { haskel::PutAll(c.without, out); });
}

// The inclined cut, EN 1995-1-1 6.4.2: M_d = A c (kNm), sigma_m,alpha,d = 6 M_d / (b h_ef²) over
// k_m,alpha f_m,d with k_m,alpha of (6.39), f_m,d, f_v,d (N/mm²) and k_m,alpha; zeros without a cut.
int HASKEL_SUPPORT_GetResultsCuttedFibre(int session, int loadcase, double* Md, double* rel, double* fmd,
                                         double* fvd, double* kmAlpha, const char** message)
{
  Trace("HASKEL_SUPPORT_GetResultsCuttedFibre", session, loadcase);
  const std::initializer_list<double*> out = {Md, rel, fmd, fvd, kmAlpha};
  haskel::ZeroOut(out);
  return SupportGet(session, loadcase, message, [&](const SupportCase& c) { haskel::PutAll(c.cut, out); });
}

// Boards glued on both sides (DIN EN 1995-1-1/NA, NCI to 6.5): F_t,90,d = 1.3 V_d (3 (1 - alpha)²
// - 2 (1 - alpha)³), tau_ef,d = F_t,90,d / (2 (h - h_ef) l_b) and its utilisation against f_k3,d,
// sigma_t,d = F_t,90,d / (2 t_b l_b) and its utilisation against the boards' f_t,0,d.
int HASKEL_SUPPORT_GetResultsWithOutsideBracing(int session, int loadcase, double* Ft90d, double* tefd,
                                                double* rtefd, double* st0d, double* rst0d, const char** message)
{
  Trace("HASKEL_SUPPORT_GetResultsWithOutsideBracing", session, loadcase);
  const std::initializer_list<double*> out = {Ft90d, tefd, rtefd, st0d, rst0d};
  haskel::ZeroOut(out);
  return SupportGet(session, loadcase, message, [&](const SupportCase& c) { haskel::PutAll(c.outside, out); });
}

// Screws (NCI to 6.5): F_t,90,d, R_ax,d by EN 1995-1-1 8.7.2 over the penetration on the weaker
// side of the crack at the notch corner, and F_t,90,d over it (kN).
int HASKEL_SUPPORT_GetResultsWithInsideBracing(int session, int loadcase, double* Ft90d, double* Rad, double* rRad,
                                               const char** message)
{
  Trace("HASKEL_SUPPORT_GetResultsWithInsideBracing", session, loadcase);
  const std::initializer_list<double*> out = {Ft90d, Rad, rRad};
  haskel::ZeroOut(out);
  return SupportGet(session, loadcase, message, [&](const SupportCase& c) { haskel::PutAll(c.inside, out); });
}

// A reinforced notch's residual section in shear (DIN EN 1995-1-1/NA, NCI to 6.5.2, k_v = 1):
// tau_d = 1.5 A / (b h_ef), k_cr f_v,d (N/mm²) and tau_d over it; zeros without a reinforcement.
int HASKEL_SUPPORT_GetResultsReinforcedShear(int session, int loadcase, double* Td, double* zTd, double* rTd,
                                             const char** message)
{
  Trace("HASKEL_SUPPORT_GetResultsReinforcedShear", session, loadcase);
  const std::initializer_list<double*> out = {Td, zTd, rTd};
  haskel::ZeroOut(out);
  return SupportGet(session, loadcase, message, [&](const SupportCase& c) { haskel::PutAll(c.reinforced, out); });
}

}  // extern "C"
