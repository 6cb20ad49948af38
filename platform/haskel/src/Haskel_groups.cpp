// Haskel: the group engine of the connection kinds. A group's fastener forces follow the elastic
// distribution about its centroid (the force shared equally, the moment in proportion to the
// distance), its capacity the Johansen rules of EN 1995-1-1 8.2.2 and 8.2.3 with the embedment
// of 8.3 to 8.6 in each member at its own force-to-grain angle, its effective number 8.1.2(4),
// (5), 8.3.1.1(8) and 8.5.1.1(4).
#include "Haskel_groups.h"

#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace haskel {

namespace {

std::string Format(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

// The fastener-group session the rules are asked on: the group between the side member (member
// 1, the head side) and the middle member (member 0). Nails and small screws are counted per
// side, each in single shear with t_2 = min(l - t_1, middle thickness) (8.6); bolts and dowels
// through both sides shear in two planes (8.7).
Session FastenerSession(const Session& s, const Group& g, const GroupJoint& j)
{
  Session t;
  static_cast<Group&>(t) = g;
  t.code = s.code;
  t.annex = s.annex;
  t.m[1] = *MemberAt(s, j.side);
  t.m[0] = *MemberAt(s, j.middle);
  t.system = (j.sides == 2 && !NailRules(t)) ? 20 : 10;
  if (j.system != 0)
    t.system = j.system;
  t.layout = 0;
  return t;
}

int ActiveCount(const Session& t)
{
  std::vector<std::pair<double, double>> p;
  Positions(t, p);
  return static_cast<int>(p.size());
}

// One load case on the group as the trial session holds it; false when the fastener has no
// capacity here (a rule that does not answer, a value missing).
bool EvaluateCase(const Session& s, Session& t, const GroupJoint& j, const GroupLoad& L, GroupCaseResult& r,
                  std::string& message)
{
  r = GroupCaseResult();
  double kmod = 0.0;
  // The joint's k_mod of both members, EN 1995-1-1 2.3.2.1(2).
  if (!JointKmod(s, j.middle, j.side, L.loadClass, kmod, message))
    return false;
  // The rules take the angles as alpha - grain angle of each member.
  t.m[1].angle = -L.angleSide;
  t.m[0].angle = -L.angleMiddle;
  int status = HASKEL_STATUS_OK;
  const double rk = LateralPerPlane(t, 0.0, &status);   // N per shear plane
  if (status != HASKEL_STATUS_OK || !(rk > 0.0))
  {
    message = Format("Verbindungsmittelgruppe %d: keine Tragfähigkeit des Verbindungsmittels", j.group);
    return false;
  }
  r.Rd = kmod * rk / kGammaMFastener / 1000.0;
  const int planes = std::max(1, j.sides);
  const double arm = (t.arp + (std::max(1, t.nAlong) - 1) * t.aup / 2.0) * L.leverFactor;
  const double M = L.moment + std::fabs(L.leverForce) * arm;   // kNcm
  // Per shear plane: each side carries its share.
  t.Fx = L.along / planes;
  t.Fy = L.across / planes;
  t.M = M / planes / 100.0;
  r.Fmax = MaxLoading(t);
  r.nefAlong = EffectiveAlong(t, L.angleReference);
  r.nefAcross = std::max(1, t.nAcross);
  const double F = std::hypot(L.along, L.across);
  r.relF = std::max(r.Fmax / r.Rd, F / (planes * r.nefAlong * r.nefAcross * r.Rd));
  r.erfn = ActiveCount(t) * r.relF;
  return true;
}

// Every load case; the largest relF in worst. False when one case has no capacity.
bool EvaluateAll(const Session& s, Session& t, const GroupJoint& j, const std::vector<GroupLoad>& loads,
                 std::vector<GroupCaseResult>& out, double& worst, std::string& message)
{
  out.assign(loads.size(), GroupCaseResult());
  worst = 0.0;
  for (std::size_t i = 0; i < loads.size(); ++i)
  {
    if (!EvaluateCase(s, t, j, loads[i], out[i], message))
      return false;
    worst = std::max(worst, out[i].relF);
  }
  return true;
}

// The minimum spacings of the fastener (cm): aup a1, arp a3,t, aus a2, ars a4,t (Tables 8.2,
// 8.4, 8.5). They hold in every member the fastener passes through, each at its own
// force-to-grain angle: the largest over the members and the loads.
bool MinimumSpacings(const Session& t, const std::vector<GroupLoad>& loads, double out[4], std::string& message)
{
  std::fill(out, out + 4, 0.0);
  // (member, angle): the middle member at the reference and at its own angle, the side member at its own
  std::vector<std::pair<int, double>> at;
  for (const GroupLoad& L : loads)
  {
    at.push_back({0, L.angleReference});
    at.push_back({0, L.angleMiddle});
    at.push_back({1, L.angleSide});
  }
  if (at.empty())
    at.push_back({0, 0.0});
  for (const auto& [member, a] : at)
  {
    // a member without a section (a side member the joint does not have) sets no minimum
    if (member == 1 && (!(t.m[1].t > 0.0) || IsSteel(t.m[1])))
      continue;
    double r[6] = {};
    if (!Spacings(t, t.m[member], a, r))
    {
      message = "Keine Mindestabstände für dieses Verbindungsmittel";
      return false;
    }
    const double v[4] = {r[0], r[2], r[1], r[4]};
    for (int k = 0; k < 4; ++k)
      out[k] = std::max(out[k], v[k] / 10.0);
  }
  return true;
}

void NetSection(const Member& m, double width, int rows, double spacing, double d0, double& A, double& I, double& W)
{
  const double h = m.h;
  A = width * (h - rows * d0);
  I = width * h * h * h / 12.0;
  for (int j = 0; j < rows; ++j)
  {
    const double z = (j - (rows - 1) / 2.0) * spacing;
    I -= width * d0 * z * z;
  }
  W = h > 0.0 ? 2.0 * I / h : 0.0;
}

}  // namespace

double HoleDeduction(const Group& g)
{
  Session t;
  static_cast<Group&>(t) = g;
  if (t.type == HASKEL_BOLT)
    return (t.d + 1.0) / 10.0;
  if (NailRules(t) && !t.predrilled)
    return 0.0;   // EN 1995-1-1 deducts no hole of nails and small screws driven without pre-drilling
  return t.d / 10.0;
}

bool DesignGroup(const Session& s, const GroupJoint& j, const std::vector<GroupLoad>& loads, GroupDesign& out,
                 std::string& message)
{
  out = GroupDesign();
  const Group* g = GroupAt(const_cast<Session&>(s), j.group);
  const Member* middle = MemberAt(s, j.middle);
  const Member* side = MemberAt(s, j.side);
  if (!g || !middle || !side)
  {
    message = Format("Verbindungsmittelgruppe %d fehlt", j.group);
    return false;
  }
  if (!(middle->t > 0.0 && middle->h > 0.0 && side->t > 0.0 && side->h > 0.0))
  {
    message = Format("Verbindungsmittelgruppe %d: Bauteile ohne Maße", j.group);
    return false;
  }
  Session t = FastenerSession(s, *g, j);
  if (!Supported(t))
  {
    message = Format("Verbindungsmittel der Gruppe %d wird nicht bemessen", j.group);
    return false;
  }
  std::vector<GroupCaseResult> results;
  double worst = 0.0;
  const bool bySize = !j.check && j.task == 2;

  if (bySize)
  {
    // The candidates in the order added: the first that carries every case, else the last.
    if (g->candidates.empty())
    {
      message = Format("Verbindungsmittelgruppe %d: keine Durchmesser zur Bemessung", j.group);
      return false;
    }
    const auto take = [&](std::size_t c) {
      const Candidate& k = g->candidates[c];
      t.d = k.d1;
      t.hole = k.d2;
      std::copy(k.values, k.values + 5, t.fv);
      out.size = k.size;
    };
    std::size_t chosen = g->candidates.size() - 1;
    for (std::size_t c = 0; c < g->candidates.size(); ++c)
    {
      take(c);
      std::string reason;
      if (t.d > 0.0 && EvaluateAll(s, t, j, loads, results, worst, reason) && worst <= 1.0)
      {
        chosen = c;
        break;
      }
    }
    take(chosen);
  }
  else
  {
    if (!(t.d > 0.0))
    {
      message = Format("Verbindungsmittelgruppe %d: Durchmesser des Verbindungsmittels fehlt", j.group);
      return false;
    }
    if (!j.check && (j.task == 0 || j.task == 1))
    {
      double minimum[4] = {};
      if (!MinimumSpacings(t, loads, minimum, message))
        return false;
      if (j.task == 0)
      {
        t.aup = minimum[0];
        t.arp = minimum[1];
        t.aus = minimum[2];
        t.ars = minimum[3];
      }
      else
      {
        // Given spacings are kept where they exceed the minima.
        t.aup = std::max(t.aup, minimum[0]);
        t.arp = std::max(t.arp, minimum[1]);
        t.aus = std::max(t.aus, minimum[2]);
        t.ars = std::max(t.ars, minimum[3]);
        // As many rows as fit the narrower joined height, then the least count along them.
        const double h = std::min(middle->h, side->h);
        const int rows = t.aus > 0.0 ? static_cast<int>(std::floor((h - 2.0 * t.ars) / t.aus + 1e-9)) + 1 : 1;
        t.nAcross = std::max(1, rows);
        t.activeFlags.clear();
        for (int n = 1; n <= 20; ++n)
        {
          t.nAlong = n;
          if (!EvaluateAll(s, t, j, loads, results, worst, message))
            return false;
          if (worst <= 1.0)
            break;
        }
      }
    }
  }
  if (!EvaluateAll(s, t, j, loads, results, worst, message))
    return false;

  out.present = true;
  out.d = t.d;
  out.nAlong = t.nAlong;
  out.nAcross = t.nAcross;
  out.aup = t.aup;
  out.arp = t.arp;
  out.aus = t.aus;
  out.ars = t.ars;
  out.cases = results;
  const double d0 = HoleDeduction(t);
  const int rows = std::max(1, t.nAcross);
  NetSection(t.m[0], middle->t, rows, t.aus, d0, out.A[0], out.I[0], out.W[0]);
  NetSection(t.m[1], side->t * std::max(1, j.sides), rows, t.aus, d0, out.A[1], out.I[1], out.W[1]);
  return true;
}

}  // namespace haskel
