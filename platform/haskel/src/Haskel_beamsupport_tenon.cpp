// Haskel: the tenon (kind 7) after EN 1995-1-1 with the German annex: a secondary beam (member 1)
// with a tenon in a mortise of the main beam (member 0). The tenon as a notched end (6.5.2), the
// mortise's bearing (6.1.5) over the length DIN 1052:2008 gives, and the main beam's net section
// less the mortise (6.1.6, 6.1.7, 6.2.3, 6.2.4).
#include <haskel.h>

#include "Haskel_beamsupport.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace haskel {

namespace {

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

bool TenonCaseOf(const Session& s, const LoadCase& lc, TenonCase& c, std::string& message)
{
  const TenonDetail& d = s.tenon;
  const Member& main = s.m[0];
  const Member& sec = s.m[1];
  const double N = lc.values[0], Q = lc.values[1], M = lc.values[2] * 100.0, A = std::fabs(lc.values[3]);
  double fv0 = 0, fv1 = 0, fc90 = 0, fm = 0, ft0 = 0, fc0 = 0, kcr0 = 1, kcr1 = 1;
  const int k = lc.loadClass;
  if (!DesignStrength(s, 1, 5, k, fv1, message) || !Kcr(s, 1, kcr1, message) || !DesignStrength(s, 0, 5, k, fv0, message) ||
      !DesignStrength(s, 0, 4, k, fc90, message) || !DesignStrength(s, 0, 0, k, fm, message) ||
      !DesignStrength(s, 0, 1, k, ft0, message) || !DesignStrength(s, 0, 3, k, fc0, message) || !Kcr(s, 0, kcr0, message))
    return false;

  // The tenon: the secondary beam's end reduced to h_ef = ao + h_Z, the force at t/2 from the
  // shoulder; tau = 1.5 A / (k_cr b_Z h_Z) <= k_v f_v,d (6.5.2 (6.60), 6.1.7(2)).
  const double h0 = sec.h;
  const double hef = d.ao + d.h;
  const double au = h0 - hef;
  const double alpha = hef / h0;
  const double kv = au > 0.0 ? InclinedNotchShearFactor(sec, h0 * 10.0, alpha, d.t / 2.0 * 10.0, 0.0) : 1.0;
  c.tenon[0] = kv;
  c.tenon[1] = d.ao / h0;
  c.tenon[2] = au / h0;
  c.tenon[3] = 1.0;   // the tenon bears inside the mortise: no spread (6.1.5(1))
  c.tenon[4] = kv * fv1 * kcr1 * d.b * d.h / 1.5 / 10.0;
  c.tenon[5] = Ratio(A, c.tenon[4]);

  // The mortise: bearing length l_ef = min(10 t + 30, 20 t) mm (t in cm), sigma_c,90,d = A /
  // (b_Z l_ef) against k_c,90 f_c,90,d, k_c,90 = 1 for a load inside the beam (6.1.5(1)).
  const double lef = std::min(10.0 * d.t + 30.0, 20.0 * d.t) / 10.0;   // cm
  c.hole[2] = lef;
  c.hole[3] = A / (d.b * lef) * 10.0;
  c.hole[4] = 1.0;
  c.hole[5] = fc90;
  c.hole[6] = c.hole[4] * fc90 * d.b * lef / 10.0;
  c.hole[7] = Ratio(A, c.hole[6]);

  // The main beam's net section less the mortise t × h_Z in its cross-section (the mortise's
  // width b_Z runs along the main beam), its centroid from the top.
  const double b1 = main.t, h1 = main.h;
  const double t = std::min(d.t, b1);
  const double zh = d.dh + d.ao + d.h / 2.0;
  const double Ag = b1 * h1, Ah = t * d.h;
  const double An = Ag - Ah;
  const double zc = (Ag * h1 / 2.0 - Ah * zh) / An;
  const double In = b1 * h1 * h1 * h1 / 12.0 + Ag * (h1 / 2.0 - zc) * (h1 / 2.0 - zc) -
                    (t * d.h * d.h * d.h / 12.0 + Ah * (zh - zc) * (zh - zc));
  const double Wn = In / std::max(zc, h1 - zc);
  c.area[0] = An;
  c.area[1] = In;
  c.area[2] = Wn;
  c.area[3] = An;
  // Shear at the mortise, 6.1.7: tau = 1.5 Q / (k_cr A_n); no notch: k_v 1.
  c.hole[0] = 1.5 * std::fabs(Q) / (kcr0 * An) * 10.0;
  c.hole[1] = 1.0;
  // Bending and axial force, 6.2.3 (6.17) in tension, 6.2.4 (6.19) in compression.
  const double sN = N / An * 10.0, sM = std::fabs(M) / Wn * 10.0;
  c.stresses[0] = std::fabs(sN) + sM;
  c.stresses[1] = c.hole[0];
  c.stresses[2] = N >= 0.0 ? Ratio(sN, ft0) + Ratio(sM, fm) : Ratio(-sN, fc0) * Ratio(-sN, fc0) + Ratio(sM, fm);
  c.stresses[3] = Ratio(c.stresses[1], fv0);
  // Edge stresses, a positive moment compressing the top.
  const double top = sN - M * zc / In * 10.0, bottom = sN + M * (h1 - zc) / In * 10.0;
  c.stresses[4] = c.stresses[5] = top;
  c.stresses[6] = c.stresses[7] = bottom;
  return true;
}

}  // namespace

bool DesignTenon(Session& s, std::string& message)
{
  TenonDetail& d = s.tenon;
  d.calculated = false;
  d.cases.assign(s.loads.size() + 1, TenonCase());
  std::fill(std::begin(d.decisive), std::end(d.decisive), 0);
  const Member& main = s.m[0];
  const Member& sec = s.m[1];
  if (!(main.t > 0.0) || !(main.h > 0.0) || !(sec.t > 0.0) || !(sec.h > 0.0) || !(d.b > 0.0) || !(d.h > 0.0) ||
      !(d.t > 0.0) || d.ao < 0.0 || d.ao + d.h > sec.h || d.dh + d.ao + d.h > main.h || d.t > main.t)
  {
    message = "Maße von Zapfen, Haupt- oder Nebenträger fehlen oder passen nicht zueinander";
    return false;
  }
  DecisiveCases<4> decisive(d.decisive);
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    TenonCase& c = d.cases[i + 1];
    for (double v : s.loads[i].values)
      if (!std::isfinite(v))
      {
        message = "Eine Last ist keine Zahl";
        return false;
      }
    if (!TenonCaseOf(s, s.loads[i], c, message))
      return false;
    const double u[4] = {c.hole[7], c.tenon[5], c.stresses[2], c.stresses[3]};
    if (decisive.Take(static_cast<int>(i) + 1, u))
      d.cases[0] = c;
  }
  d.calculated = true;
  return true;
}

namespace {

bool TenonState(const Session& s, std::size_t& n)
{
  n = s.tenon.cases.size();
  return s.tenon.calculated;
}

template <class Fill>
int TenonGet(int session, int loadcase, const char** message, std::initializer_list<double*> out, Fill fill)
{
  ZeroOut(out);
  return KindCaseGet(session, 7, loadcase, message, TenonState,
                     [&](Session& s) { PutAll(fill(s.tenon.cases[static_cast<std::size_t>(loadcase)]), out); });
}

}  // namespace

bool IsTenonSession(int session)
{
  std::lock_guard<std::mutex> lock(g_mutex);
  const Session* s = Find(session);
  return s && s->kind == 7;
}

int TenonMainBeamStresses(int session, int loadcase, double* out[8], const char** message)
{
  return TenonGet(session, loadcase, message, {out[0], out[1], out[2], out[3], out[4], out[5], out[6], out[7]},
                  [](const TenonCase& c) { return c.stresses; });
}

int TenonDecisive(int session, int* out[4], const char** message)
{
  for (int k = 0; k < 4; ++k)
    Put(out[k], 0);
  return KindCaseGet(session, 7, 0, message, TenonState, [&](Session& s) {
    for (int k = 0; k < 4; ++k)
      Put(out[k], s.tenon.decisive[k]);
  });
}

}  // namespace haskel

using haskel::Session;
using haskel::TenonCase;
using haskel::Trace;

extern "C" {

int HASKEL_TENON_SetTenonValues(int session, double b, double h, double t, double ao, double dh)
{
  Trace("HASKEL_TENON_SetTenonValues", session, b, h, t, ao, dh);
  HASKEL_WITH(session);
  if (s->kind != 7)
    return 0;
  s->tenon.b = b;
  s->tenon.h = h;
  s->tenon.t = t;
  s->tenon.ao = ao;
  s->tenon.dh = dh;
  return 1;
}

int HASKEL_TENON_SetLoadcase(int session, double N, double Q, double M, double A, int loadClass)
{
  Trace("HASKEL_TENON_SetLoadcase", session, N, Q, M, A, loadClass);
  HASKEL_WITH(session);
  if (s->kind != 7)
    return 0;
  haskel::LoadCase lc;
  const double v[4] = {N, Q, M, A};
  std::copy(v, v + 4, lc.values);
  lc.loadClass = loadClass;
  s->loads.push_back(lc);
  return 1;
}

// k_v of the tenon (EN 1995-1-1 6.5.2 (6.62), h_ef = ao + h_Z, x = t/2), ao/h, au/h, its k_c,90
// (1: inside the mortise), its resistance k_v f_v,d k_cr b_Z h_Z / 1.5 (kN, 6.1.7(2)) and A over it.
int HASKEL_TENON_GetResultsTenon(int session, int loadcase, double* KZ, double* KA, double* KU, double* KV,
                                 double* zulQ, double* rel, const char** message)
{
  Trace("HASKEL_TENON_GetResultsTenon", session, loadcase);
  return haskel::TenonGet(session, loadcase, message, {KZ, KA, KU, KV, zulQ, rel},
                          [](const TenonCase& c) { return c.tenon; });
}

// The main beam's shear stress at the mortise 1.5 Q / (k_cr A_n) and its k_v (1); the mortise's
// bearing length min(10 t + 30, 20 t) mm (cm), sigma_c,90,d = A / (b_Z l_ef), k_c,90 (1,
// 6.1.5(1)), f_c,90,d (N/mm²), the resistance k_c,90 f_c,90,d b_Z l_ef (kN) and A over it.
int HASKEL_TENON_GetResultsMainBeamHole(int session, int loadcase, double* tau0, double* kTau, double* KL,
                                        double* KZL, double* KR, double* KS, double* zulFL, double* rel,
                                        const char** message)
{
  Trace("HASKEL_TENON_GetResultsMainBeamHole", session, loadcase);
  return haskel::TenonGet(session, loadcase, message, {tau0, kTau, KL, KZL, KR, KS, zulFL, rel},
                          [](const TenonCase& c) { return c.hole; });
}

// The main beam's net section less the mortise t × h_Z: A (cm²), I (cm⁴) about its own
// centroid, W (cm³) to the farther edge, and the shear area (cm²).
int HASKEL_TENON_GetResultsMainBeamArea(int session, int loadcase, double* A, double* I, double* W, double* shear,
                                        const char** message)
{
  Trace("HASKEL_TENON_GetResultsMainBeamArea", session, loadcase);
  return haskel::TenonGet(session, loadcase, message, {A, I, W, shear}, [](const TenonCase& c) { return c.area; });
}

}  // extern "C"
