// Haskel: the group results every connection kind with fastener groups answers (the lap joint,
// the dowel circle, the splice and slotted-in plates, and the roof details' spacings and net
// sections), the reinforcement of a notched end, and its results.
#include <haskel.h>

#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace haskel {

double NotchShearFactor(const Member& m, double hn, double x)
{
  if (!(m.h > 0.0) || hn >= m.h)
    return 1.0;
  const double h = m.h * 10.0;             // mm
  const double a = hn / m.h;
  const double kn = m.kind == "BS" ? 6.5 : m.kind == "FSH" ? 4.5 : 5.0;
  const double kv = kn / (std::sqrt(h) * (std::sqrt(a * (1.0 - a)) + 0.8 * x * 10.0 / h * std::sqrt(1.0 / a - a * a)));
  return std::min(1.0, kv);
}

void ReinforcedNotchShear(double V, double b, double hef, double kcr, double fv, double out[3])
{
  const double area = b * hef;   // cm²
  out[0] = area > 0.0 ? 1.5 * std::fabs(V) / area * 10.0 : 0.0;
  out[1] = kcr * fv;
  if (!(std::fabs(V) > 0.0))
    out[2] = 0.0;
  else
    out[2] = area > 0.0 && out[1] > 0.0 ? out[0] / out[1] : 1e9;
}

double SplittingResistance(double b, double he, double h, double kmod)
{
  if (!(b > 0.0) || !(he > 0.0) || !(h > he))
    return 0.0;
  // mm in (8.4): 14 b w sqrt(h_e / (1 - h_e / h)) in N
  const double rk = 14.0 * b * 10.0 * 1.0 * std::sqrt(he * 10.0 / (1.0 - he / h));
  return kmod * rk / kGammaMFastener / 1000.0;
}

bool GermanSplittingRule(const Session& s) { return s.code == 1 || (s.code == 2 && s.annex == 1); }

double AnnexSplittingResistance(const SplittingGroup& g, const std::vector<double>& hi, double he, double h,
                                double kmod, double& ks, double& kr)
{
  ks = kr = 0.0;
  if (!(h > 0.0) || !(he > 0.0) || !(he < h))
    return 0.0;
  const double hMm = h * 10.0, arMm = g.ar * 10.0;
  ks = std::max(1.0, 0.7 + 1.4 * arMm / hMm);
  // k_r over the rows, h_1 the row farthest from the loaded edge; one row gives 1. A row outside
  // the member leaves k_r unknown.
  double h1 = 0.0, sum = 0.0;
  if (!hi.empty())
    h1 = *std::min_element(hi.begin(), hi.end());
  const bool inside = std::all_of(hi.begin(), hi.end(), [h](double v) { return v <= h + 1e-9; });
  if (h1 > 0.0 && inside)
    for (double v : hi)
      sum += (h1 / v) * (h1 / v);
  if (sum > 0.0)
    kr = static_cast<double>(hi.size()) / sum;
  const double ft90d = kmod * g.ft90k / kGammaMFastener;   // N/mm²
  if (!(kr > 0.0) || !(g.tef > 0.0) || !(ft90d > 0.0))
    return 0.0;
  const double a = he / h;
  return ks * kr * (6.5 + 18.0 * a * a) * std::pow(g.tef * hMm, 0.8) * ft90d / 1000.0;
}

namespace {

// The splitting check with the edge y = 0 (lower) or y = h loaded.
void SplittingAtEdge(const Session& s, double b, double h, double kmod, int loadClass, double F,
                     const SplittingGroup& g, bool lower, double out[kSplitValues])
{
  std::fill(out, out + kSplitValues, 0.0);
  // The rows by their distances from the unloaded edge; the farthest from the loaded edge, h_1 =
  // min h_i, lies h_e = h - h_1 from it.
  std::vector<double> hi;
  for (double y : g.rows)
    hi.push_back(lower ? h - y : y);
  const double he = hi.empty() ? 0.0 : h - *std::min_element(hi.begin(), hi.end());
  double F90 = SplittingResistance(b, he, h, kmod);
  bool annexRule = false;
  if (GermanSplittingRule(s) && h > 0.0 && he > 0.0 && he <= h)
  {
    const double ratio = he / h;
    if (ratio > 0.7)
      // NCI to 8.1.4: with the farthest fastener beyond 0.7 h of the loaded edge the member need
      // not be checked for splitting.
      F90 = -1.0;
    else
    {
      // NCI to 8.1.4: the annex's rule in place of (8.4) up to h_e/h = 0.7.
      F90 = AnnexSplittingResistance(g, hi, he, h, kmod, out[6], out[7]);
      out[8] = g.tef / 10.0;
      annexRule = true;
    }
  }
  // A row outside the member is no connection the rules know: not verified.
  const bool inside = std::all_of(g.rows.begin(), g.rows.end(), [h](double y) { return y >= -1e-9 && y <= h + 1e-9; });
  double rel = F > 0.0 ? (F90 > 0.0 && inside ? F / F90 : 1e9) : 0.0;
  if (F90 < 0.0 && inside)
    rel = 0.0;
  // NCI to 8.1.4: a connection with h_e/h below 0.2 may carry short-term actions only.
  if (annexRule && he / h < 0.2 && loadClass < 3 && F > 0.0)
    rel = 1e9;
  out[0] = F;
  out[1] = F90;
  out[2] = rel;
  out[3] = b;
  out[4] = he;
  out[5] = h;
}

}  // namespace

void SplittingCheck(const Session& s, double b, double h, double kmod, int loadClass, double Fv,
                    const SplittingGroup& g, double out[kSplitValues])
{
  const double F = std::fabs(Fv);
  // The force can pull the fasteners towards either edge: the edge of the larger utilisation.
  double upper[kSplitValues] = {};
  SplittingAtEdge(s, b, h, kmod, loadClass, F, g, true, out);
  SplittingAtEdge(s, b, h, kmod, loadClass, F, g, false, upper);
  if (upper[2] > out[2])
    std::copy(upper, upper + kSplitValues, out);
}

double SplittingDepth(const Group& fastener, bool steelToTimber, bool bothFaces, double b, double t)
{
  Session k;
  static_cast<Group&>(k) = fastener;
  const bool screw = IsScrew(k);
  // A screw by its effective diameter d_ef, 8.7.1(3),(4).
  const double d = screw ? LateralDiameter(k) : k.d;
  if (!(d > 0.0) || !(b > 0.0))
    return 0.0;
  double factor = 0.0;
  if (IsNail(k) || IsStaple(k) || (screw && d <= 6.0))
    factor = steelToTimber ? 15.0 : 12.0;
  else if (IsBoltLike(k) || screw)
    factor = 6.0;
  else
    return 0.0;
  const double bMm = b * 10.0;
  if (bothFaces)
    return std::min(bMm, 2.0 * factor * d);
  return std::max(0.0, std::min({bMm, t * 10.0, factor * d}));
}

double PointSidePenetration(const Group& fastener, const Member& head, const Member& point)
{
  Session k;
  static_cast<Group&>(k) = fastener;
  return PointSide(k, head, point) / 10.0;
}

Group DesignedFastener(const Session& s, int group, const GroupDesign& gd)
{
  Group f = group == 0 ? static_cast<const Group&>(s) : s.more[std::clamp(group, 1, kGroups - 1) - 1];
  f.d = gd.d;
  if (!gd.size.empty())
    for (const Candidate& c : f.candidates)
      if (c.size == gd.size)
      {
        f.d = c.d1;
        f.hole = c.d2;
        std::copy(c.values, c.values + 5, f.fv);
        break;
      }
  return f;
}

void GroupRows(const GroupDesign& gd, SplittingGroup& g)
{
  g.rows.clear();
  for (int j = 0; j < std::max(1, gd.nAcross); ++j)
    g.rows.push_back(gd.ars + j * gd.aus);
  g.ar = (std::max(1, gd.nAlong) - 1) * gd.aup;
}

void CentredRows(const GroupDesign& gd, double depth, SplittingGroup& g)
{
  const int n = std::max(1, gd.nAcross);
  const double first = (depth - (n - 1) * gd.aus) / 2.0;
  g.rows.clear();
  for (int j = 0; j < n; ++j)
    g.rows.push_back(first + j * gd.aus);
  g.ar = (std::max(1, gd.nAlong) - 1) * gd.aup;
}

double BearingKc90(const Member& m)
{
  return m.kind == "NH" ? 1.25 : m.kind == "BS" ? 1.5 : 1.0;
}

}  // namespace haskel

using haskel::GroupDesign;
using haskel::JointCase;
using haskel::JointDetail;
using haskel::Session;
using haskel::Put;
using haskel::PutAll;
using haskel::ZeroOut;
using haskel::Trace;
using haskel::ZeroAll;

namespace {

bool RoofKind(int kind) { return kind >= 81 && kind <= 84; }
bool JointKind(int kind) { return kind >= 2 && kind <= 5; }

// The designed groups of a calculated session, null for a kind without groups or before its
// calculation; *count the number of load-case results (0 … n).
const GroupDesign* Groups(const Session& s, std::size_t* count)
{
  if (RoofKind(s.kind) && s.roof.calculated)
  {
    *count = s.roof.cases.size();
    return s.roof.groups;
  }
  if (JointKind(s.kind) && s.joint.calculated)
  {
    *count = s.joint.cases.size();
    return s.joint.groups;
  }
  return nullptr;
}

int Answer(Session& s, const std::string& text, const char** message)
{
  s.message = text;
  if (message)
    *message = s.message.c_str();
  return text.empty() ? 1 : 0;
}

// A getter of group `group` in load case 0 … n: fill(design of the group, the joint's case or
// null for the roof kinds) under the table's lock, or 0 with the reason.
template <class Fill>
int GroupGet(int session, int loadcase, int group, const char** message, Fill fill)
{
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = haskel::Find(session);
  if (!s)
    return 0;
  std::size_t count = 0;
  const GroupDesign* groups = Groups(*s, &count);
  if (!groups)
    return Answer(*s, "Die Verbindung ist nicht berechnet", message);
  if (loadcase < 0 || static_cast<std::size_t>(loadcase) >= count)
    return Answer(*s, "Lastfall ist nicht vorhanden", message);
  if (group < 0 || group >= haskel::kGroups)
    return Answer(*s, "Verbindungsmittelgruppe ist nicht vorhanden", message);
  const JointCase* c = JointKind(s->kind) ? &s->joint.cases[static_cast<std::size_t>(loadcase)] : nullptr;
  fill(groups[group], c);
  return Answer(*s, "", message);
}

// A getter of the notched end of a lap joint's load case: fill(case).
template <class Fill>
int CaseGet(int session, int loadcase, const char** message, Fill fill)
{
  return GroupGet(session, loadcase, 0, message, [&](const GroupDesign&, const JointCase* c) {
    if (c)
      fill(*c);
  });
}

// A setter of a lap joint's reinforcement.
template <class Set>
int BracingSet(int session, Set set)
{
  HASKEL_WITH(session);
  // The end support (kind 12) takes the same reinforcement.
  if (!JointKind(s->kind) && s->kind != 12)
    return 0;
  set(s->joint.bracing);
  return 1;
}

}  // namespace

extern "C" {

// "effQ" the force across the governing row, "KFW" atan(effQ / |N|) of the group, "vorhF" the
// group's resultant (kN, rad).
int HASKEL_GetResultsFastenerForcesWithIndex(int session, int loadcase, int group, double* effQ, double* KFW,
                                             double* vorhF, const char** message)
{
  Trace("HASKEL_GetResultsFastenerForcesWithIndex", session, loadcase, group);
  ZeroAll(effQ, KFW, vorhF);
  return GroupGet(session, loadcase, group, message, [&](const GroupDesign&, const JointCase* c) {
    if (!c)
      return;
    Put(effQ, c->group[group].effQ);
    Put(KFW, c->group[group].KFW);
    Put(vorhF, c->group[group].vorhF);
  });
}

int HASKEL_GetResultsFastenerForces(int session, int loadcase, double* effQ, double* KFW, double* vorhF,
                                    const char** message)
{
  return HASKEL_GetResultsFastenerForcesWithIndex(session, loadcase, 0, effQ, KFW, vorhF, message);
}

// Spacings as designed (cm): a1 along, the end distance, a2 across, the edge distance.
int HASKEL_GetResultsDiameterDistancesWithIndex(int session, int loadcase, int group, double* aup, double* arp,
                                                double* aus, double* ars, const char** message)
{
  Trace("HASKEL_GetResultsDiameterDistancesWithIndex", session, loadcase, group);
  ZeroAll(aup, arp, aus, ars);
  return GroupGet(session, loadcase, group, message, [&](const GroupDesign& g, const JointCase*) {
    Put(aup, g.aup);
    Put(arp, g.arp);
    Put(aus, g.aus);
    Put(ars, g.ars);
  });
}

int HASKEL_GetResultsDiameterDistances(int session, int loadcase, double* aup, double* arp, double* aus, double* ars,
                                       const char** message)
{
  return HASKEL_GetResultsDiameterDistancesWithIndex(session, loadcase, 0, aup, arp, aus, ars, message);
}

// The group as designed and in the case: d (mm), the size text, the counts along and across,
// the effective numbers n_ef (EN 1995-1-1 (8.34) along the grain), the number required
// (F_group / R_d), the utilisation F_max / R_d and R_d per fastener and shear plane (kN).
int HASKEL_GetResultsDiameterGroupWithIndex(int session, int loadcase, int group, double* d, const char** size,
                                            int* countAlong, int* countAcross, double* nefAlong, double* nefAcross,
                                            double* erfn, double* relF, double* Rd, const char** message)
{
  Trace("HASKEL_GetResultsDiameterGroupWithIndex", session, loadcase, group);
  ZeroAll(d, countAlong, countAcross, nefAlong, nefAcross, erfn, relF, Rd);
  if (size)
    *size = "";
  return GroupGet(session, loadcase, group, message, [&](const GroupDesign& g, const JointCase* c) {
    if (!g.present)
      return;
    Put(d, g.d);
    if (size)
      *size = g.size.c_str();
    Put(countAlong, g.nAlong);
    Put(countAcross, g.nAcross);
    if (!c)
      return;
    const haskel::GroupCaseResult& r = c->group[group].r;
    Put(nefAlong, r.nefAlong);
    Put(nefAcross, r.nefAcross);
    Put(erfn, r.erfn);
    Put(relF, r.relF);
    Put(Rd, r.Rd);
  });
}

int HASKEL_GetResultsDiameterGroup(int session, int loadcase, double* d, const char** size, int* countAlong,
                                   int* countAcross, double* nefAlong, double* nefAcross, double* erfn, double* relF,
                                   double* Rd, const char** message)
{
  return HASKEL_GetResultsDiameterGroupWithIndex(session, loadcase, 0, d, size, countAlong, countAcross, nefAlong,
                                                 nefAcross, erfn, relF, Rd, message);
}

// Net sections at the group less the holes: part 0 the middle member, 1 the sides together
// (the lap joint: one half of the member), cm², cm⁴, cm³.
int HASKEL_GetResultsDiameterSectionWithIndex(int session, int loadcase, int group, int part, double* A, double* I,
                                              double* W, const char** message)
{
  Trace("HASKEL_GetResultsDiameterSectionWithIndex", session, loadcase, group, part);
  ZeroAll(A, I, W);
  if (part < 0 || part > 1)
    return 0;
  return GroupGet(session, loadcase, group, message, [&](const GroupDesign& g, const JointCase*) {
    Put(A, g.A[part]);
    Put(I, g.I[part]);
    Put(W, g.W[part]);
  });
}

int HASKEL_GetResultsDiameterSection(int session, int loadcase, int part, double* A, double* I, double* W,
                                     const char** message)
{
  return HASKEL_GetResultsDiameterSectionWithIndex(session, loadcase, 0, part, A, I, W, message);
}

// The notched end without reinforcement: tau_d = 1.5 V_d / (k_cr b h_ef), k_v f_v,d, k_v (EN 1995-1-1
// 6.5.2 (6.62)), the utilisation; outputs 5 to 9 are not used by these kinds (0).
int HASKEL_GetResultsWithoutBracing(int session, int loadcase, double* tau, double* allowed, double* kv, double* rel,
                                    double* v5, double* v6, double* v7, double* v8, double* v9, const char** message)
{
  Trace("HASKEL_GetResultsWithoutBracing", session, loadcase);
  const std::initializer_list<double*> out = {tau, allowed, kv, rel, v5, v6, v7, v8, v9};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.without, out); });
}

// V_d, the tension perpendicular to the grain to be carried by a reinforcement F_t,90,d =
// 1.3 V_d (3 (1 - alpha)² - 2 (1 - alpha)³) (DIN EN 1995-1-1/NA, NCI to 6.5), the resistance of
// the unreinforced notch k_v f_v,d k_cr b h_ef / 1.5, V_d over it; outputs 5 and 6 0 (kN).
int HASKEL_GetOtherResults1(int session, int loadcase, double* Vd, double* Ft90d, double* resistance, double* rel,
                            double* v5, double* v6, const char** message)
{
  Trace("HASKEL_GetOtherResults1", session, loadcase);
  const std::initializer_list<double*> out = {Vd, Ft90d, resistance, rel, v5, v6};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.other, out); });
}

// The reinforced notched end's residual section in shear, DIN EN 1995-1-1/NA, NCI to 6.5.2 with
// k_v = 1: tau_d = 1.5 V_d / (b h_ef), k_cr f_v,d (N/mm²), tau_d over it; zeros without reinforcement.
int HASKEL_GetResultsReinforcedShear(int session, int loadcase, double* tau, double* allowed, double* rel,
                                     const char** message)
{
  Trace("HASKEL_GetResultsReinforcedShear", session, loadcase);
  const std::initializer_list<double*> out = {tau, allowed, rel};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.reinforced, out); });
}

// Splitting by the force across the grain, EN 1995-1-1 8.1.4: F_v,Ed, F_90,Rd (kN), its
// utilisation, the b, h_e and h (cm) of the member, and the German annex's k_s, k_r, t_ef (cm).
int HASKEL_GetResultsSplitting(int session, int loadcase, double* FvEd, double* F90Rd, double* rel, double* b,
                               double* he, double* h, double* ks, double* kr, double* tef, const char** message)
{
  Trace("HASKEL_GetResultsSplitting", session, loadcase);
  const std::initializer_list<double*> out = {FvEd, F90Rd, rel, b, he, h, ks, kr, tef};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.split, out); });
}

// Boards glued on both sides (NCI to 6.5): F_t,90,d, tau_ef,d = F_t,90,d / (2 (h - h_ef) l_b)
// and its utilisation against f_k3,d, sigma_t,d = F_t,90,d / (2 t_b l_b) and its utilisation
// against the boards' f_t,d (kN, N/mm²).
int HASKEL_GetResultsWithOutsideBracing(int session, int loadcase, double* Ft90d, double* tauEf, double* relTauEf,
                                        double* sigmaT, double* relSigmaT, const char** message)
{
  Trace("HASKEL_GetResultsWithOutsideBracing", session, loadcase);
  const std::initializer_list<double*> out = {Ft90d, tauEf, relTauEf, sigmaT, relSigmaT};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.outside, out); });
}

// Screws (NCI to 6.5): F_t,90,d, the screws' withdrawal resistance R_ax,d below the notch
// (EN 1995-1-1 8.7.2) and F_t,90,d over it (kN).
int HASKEL_GetResultsWithInsideBracing(int session, int loadcase, double* Ft90d, double* Raxd, double* rel,
                                       const char** message)
{
  Trace("HASKEL_GetResultsWithInsideBracing", session, loadcase);
  const std::initializer_list<double*> out = {Ft90d, Raxd, rel};
  ZeroOut(out);
  return CaseGet(session, loadcase, message, [&](const JointCase& c) { PutAll(c.inside, out); });
}

int HASKEL_SetOutsideBracingValues(int session, const char* kind, double lb, double tb, double ft0k)
{
  Trace("HASKEL_SetOutsideBracingValues", session, kind, lb, tb, ft0k);
  return BracingSet(session, [&](haskel::Bracing& b) {
    b.outside = true;
    b.boardKind = kind ? kind : "";
    b.lb = lb;
    b.tb = tb;
    b.ft0k = ft0k;
  });
}

int HASKEL_SetInsideBracingValues(int session, int type, double d, int count, int grade)
{
  Trace("HASKEL_SetInsideBracingValues", session, type, d, count, grade);
  return BracingSet(session, [&](haskel::Bracing& b) {
    b.inside = true;
    b.screwType = type;
    b.screwD = d;
    b.screwCount = count;
    b.screwGrade = grade;
  });
}

int HASKEL_SetInsideBracingValues2(int session, double length, double head)
{
  Trace("HASKEL_SetInsideBracingValues2", session, length, head);
  return BracingSet(session, [&](haskel::Bracing& b) {
    b.screwLength = length;
    b.screwHead = head;
  });
}

}  // extern "C"
