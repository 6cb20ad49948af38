// Haskel: the step joint (kind 6) after EN 1995-1-1 with the German annex (NCI on step joints):
// one or two struts (members 1, 2) notched into a beam (member 0) at the inclination alpha of
// the strut. Per load case and strut the compression of each step face at an angle to the grain
// of both members (6.2.2, (6.16)), the shear of the fore-wood and the beam's net section.
#include <haskel.h>

#include "Haskel_session.h"
#include "Haskel_stepjoint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;
constexpr double kMinDepth = 1.5;   // cm, the smallest step depth

// The faces of a step: bisecting the angle between strut and beam, square to the strut, or the
// breast step (a bisecting face of half the depth).
enum class Face
{
  None,
  Bisect,
  Square,
  Breast
};

struct KindFaces
{
  Face front, rear;
};

// The kinds 0 … 7 by their front and rear faces.
const KindFaces kKinds[8] = {
    {Face::Bisect, Face::None},   {Face::Square, Face::None},   {Face::Breast, Face::None},
    {Face::Bisect, Face::None},   {Face::Bisect, Face::Bisect}, {Face::Square, Face::Square},
    {Face::Bisect, Face::Square}, {Face::Breast, Face::Square},
};

std::string CaseText(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// f_c,alpha,d of 6.2.2 (6.16) with k_c,90 = 1.
double AngleStrength(double fc0d, double fc90d, double angle)
{
  const double s = std::sin(angle), c = std::cos(angle);
  return fc90d > 0.0 ? fc0d / (fc0d / fc90d * s * s + c * c) : 0.0;
}

// One face of depth tv: its length (cm), the angles of its normal to the strut's and to the
// beam's grain, and the share of the strut force normal to it.
struct FaceGeometry
{
  double length = 0.0, toStrut = 0.0, toBeam = 0.0, normal = 0.0;
};

FaceGeometry Geometry(Face f, double tv, double alpha)
{
  FaceGeometry g;
  switch (f)
  {
  case Face::Bisect:
  case Face::Breast:
    g.length = tv / std::cos(alpha / 2.0) / (f == Face::Breast ? 2.0 : 1.0);
    g.toStrut = g.toBeam = alpha / 2.0;
    g.normal = std::cos(alpha / 2.0);
    break;
  case Face::Square:
    g.length = tv / std::cos(alpha);
    g.toStrut = 0.0;
    g.toBeam = alpha;
    g.normal = 1.0;
    break;
  case Face::None:
    break;
  }
  return g;
}

struct Strengths
{
  double fc0[3] = {}, fc90[3] = {};   // members 0 … 2
  double fv = 0.0, fm = 0.0, ft0 = 0.0, fc0Beam = 0.0, kcr = 0.0;
};

// One strut's step for the force N (kN) with the depths tvv, tvh.
NotchBrace DesignBrace(const NotchDetail& p, const Session& s, const Strengths& f, int brace, double N, double tvv,
                       double tvh)
{
  NotchBrace r;
  const KindFaces kind = kKinds[std::clamp(p.type, 0, 7)];
  const Member& strut = s.m[brace + 1];
  const double alpha = std::fabs(strut.angle);
  const double b = std::min(strut.t, s.m[0].t);   // the contact width (cm)
  const Face faces[2] = {kind.front, kind.rear};
  const double depths[2] = {tvv, kind.rear == Face::None ? 0.0 : tvh};
  FaceGeometry g[2];
  double capacity[2] = {};
  for (int k = 0; k < 2; ++k)
  {
    if (faces[k] == Face::None || depths[k] <= 0.0)
      continue;
    g[k] = Geometry(faces[k], depths[k], alpha);
    const double strength = std::min(AngleStrength(f.fc0[brace + 1], f.fc90[brace + 1], g[k].toStrut),
                                     AngleStrength(f.fc0[0], f.fc90[0], g[k].toBeam));
    r.stresses[4 + k] = strength;
    // The strut force the face bears: sigma = N_face·normal / (b·l) reaches f_c,alpha,d; N/mm² to kN/cm².
    capacity[k] = strength / 10.0 * b * g[k].length / g[k].normal;
  }
  const double compression = capacity[0] + capacity[1];
  const double Nabs = std::fabs(N);
  // The faces share the force in proportion to their resistances.
  for (int k = 0; k < 2; ++k)
    if (compression > 0.0 && capacity[k] > 0.0)
      r.stresses[k] = Nabs * capacity[k] / compression * g[k].normal / (b * g[k].length) * 10.0;
  // Fore-wood shear: tau = |N|·cos(alpha) / (k_cr·b·l_v,ef), l_v,ef = min(l_v, 8 t_v). The front
  // step's fore-wood takes its face's share; the plane below the rear step takes the whole
  // horizontal force over the given fore-wood length.
  const double H = Nabs * std::cos(alpha);
  const double shareFront = compression > 0.0 ? capacity[0] / compression : 1.0;
  const double lvFront = std::min(p.lv, 8.0 * depths[0]);
  const double lvRear = depths[1] > 0.0 ? std::min(p.lv, 8.0 * depths[1]) : 0.0;
  const double shearArea = f.kcr * b;
  if (shearArea > 0.0)
  {
    if (lvFront > 0.0)
      r.stresses[2] = H * shareFront / (shearArea * lvFront) * 10.0;
    if (lvRear > 0.0)
      r.stresses[3] = H / (shearArea * lvRear) * 10.0;
  }
  // The capacity of the strut: the faces' and that of the fore-wood shear, the smaller governs.
  double shearCapacity = 0.0;
  const double cosA = std::cos(alpha);
  if (shearArea > 0.0 && cosA > 0.0)
  {
    const double front = shareFront > 0.0 ? f.fv / 10.0 * shearArea * lvFront / (shareFront * cosA) : 0.0;
    shearCapacity = front;
    if (lvRear > 0.0)
      shearCapacity = std::min(front, f.fv / 10.0 * shearArea * lvRear / cosA);
  }
  r.forces[1] = std::min(compression, shearCapacity);
  r.forces[2] = capacity[0];
  r.forces[3] = capacity[1];
  r.forces[0] = r.forces[1] > 0.0 ? Nabs / r.forces[1] : (Nabs > 0.0 ? 1e9 : 0.0);
  r.cut[0] = depths[0];
  r.cut[1] = depths[1];
  // The depths the faces need: a face's capacity grows with its depth, so the depth that bears N
  // is t_v N / (R_1 + R_2); a depth the force does not need stays as it is cut.
  const double need = p.check && compression > 0.0 ? Nabs / compression : 1.0;
  r.geometry[0] = depths[0] * need;
  r.geometry[1] = depths[1] * need;
  // The fore-wood lengths the shear needs, l_v = H share / (k_cr·b·f_v,d): the front step's
  // fore-wood for its share, the plane below the rear step for the whole H.
  const double perLength = shearArea > 0.0 && f.fv > 0.0 ? shearArea * f.fv / 10.0 : 0.0;
  r.geometry[2] = perLength > 0.0 && lvFront > 0.0 ? H * shareFront / perLength : 0.0;
  r.geometry[3] = perLength > 0.0 && lvRear > 0.0 ? H / perLength : 0.0;
  r.geometry[4] = perLength > 0.0 ? H / perLength : 0.0;
  return r;
}

// The rear depth a double step needs with the front depth tv: max(tv + 1, tv / 0.8), up to mm.
double RearDepth(double tv) { return std::ceil(10.0 * std::max(tv + 1.0, tv / 0.8) - 1e-9) / 10.0; }

// A strut's step: given, or designed as the smallest depth from 1.5 cm in mm steps that passes,
// at most the allowed depth.
NotchBrace StepOf(const NotchDetail& p, const Session& s, const Strengths& f, int brace, double N)
{
  if (p.check)
    return DesignBrace(p, s, f, brace, N, p.tvv[brace], p.tvh[brace]);
  const bool bDouble = p.type >= 4;
  NotchBrace last;
  for (int mm = static_cast<int>(kMinDepth * 10.0 + 0.5); mm <= static_cast<int>(p.allowedDepth * 10.0 + 1e-9); ++mm)
  {
    const double tv = mm / 10.0;
    const double rear = bDouble ? RearDepth(tv) : 0.0;
    if (bDouble && rear > p.allowedDepth + 1e-9)
      break;
    last = DesignBrace(p, s, f, brace, N, tv, rear);
    if (last.forces[0] <= 1.0)
      return last;
  }
  if (last.forces[1] == 0.0 && last.cut[0] == 0.0)
    last = DesignBrace(p, s, f, brace, N, p.allowedDepth, bDouble ? p.allowedDepth : 0.0);
  return last;
}

// The beam's net section and stresses: net height h - the larger depth, e = t_v / 2,
// sigma = |Nb|/A_n + |My + Nb·e|/W_n (6.2.3, 6.2.4), tau = 1.5·|Qz|/(k_cr·A_n) (6.1.7).
void DesignBeam(const Session& s, const Strengths& f, const LoadCase& lc, double depth, NotchCase& c)
{
  const Member& beam = s.m[0];
  const double hn = beam.h - depth;
  const double A = beam.t * hn, I = beam.t * hn * hn * hn / 12.0, W = beam.t * hn * hn / 6.0;
  const double e = depth / 2.0;
  c.section[0] = A;
  c.section[1] = I;
  c.section[2] = W;
  c.section[3] = hn;
  c.section[4] = e;
  c.section[5] = 1.0;
  const double Nb = lc.values[0], Qz = lc.values[1], My = lc.values[2];
  if (!(A > 0.0 && W > 0.0))
    return;
  const double sN = Nb / A * 10.0;                     // N/mm²
  const double sM = (My * 100.0 + Nb * e) / W * 10.0;  // kNcm over cm³ to N/mm²
  c.stresses[0] = std::fabs(sN) + std::fabs(sM);
  // Tension 6.2.3 (6.17), compression 6.2.4 (6.19).
  const double relN = Nb >= 0.0 ? Ratio(sN, f.ft0) : std::pow(Ratio(-sN, f.fc0Beam), 2.0);
  c.stresses[2] = relN + Ratio(std::fabs(sM), f.fm);
  c.stresses[1] = f.kcr > 0.0 ? 1.5 * std::fabs(Qz) / (f.kcr * A) * 10.0 : 0.0;
  c.stresses[3] = Ratio(c.stresses[1], f.fv);
  // Positive My stretches the bottom edge.
  c.stresses[4] = c.stresses[5] = sN - sM;
  c.stresses[6] = c.stresses[7] = sN + sM;
}

bool ReadStrengths(const Session& s, int loadClass, Strengths& f, std::string& message)
{
  for (int m = 0; m < 3; ++m)
    if (!DesignStrength(s, m, 3, loadClass, f.fc0[m], message) || !DesignStrength(s, m, 4, loadClass, f.fc90[m], message))
      return false;
  f.fc0Beam = f.fc0[0];
  return DesignStrength(s, 0, 5, loadClass, f.fv, message) && DesignStrength(s, 0, 0, loadClass, f.fm, message) &&
         DesignStrength(s, 0, 1, loadClass, f.ft0, message) && Kcr(s, 0, f.kcr, message);
}

}  // namespace

namespace {

// The allowed depth h / divisor: 4 below 50°, 6 above 60°, 4 + 0.2 (alpha - 50) between, 6 for
// two struts (the German annex, NCI on step joints).
double AllowedDepth(const Session& s)
{
  double divisor = 6.0;
  if (s.notch.oneSided)
  {
    const double a = std::fabs(s.m[1].angle) * 180.0 / kPi;
    divisor = a < 50.0 ? 4.0 : a > 60.0 ? 6.0 : 4.0 + 0.2 * (a - 50.0);
  }
  return s.m[0].h / divisor;
}

}  // namespace

bool DesignStepJoint(Session& s, std::string& message)
{
  NotchDetail& p = s.notch;
  p.calculated = false;
  p.cases.assign(s.loads.size() + 1, NotchCase());
  std::fill(std::begin(p.decisive), std::end(p.decisive), 0);
  const int nBraces = p.oneSided ? 1 : 2;
  if (p.type < 0 || p.type > 7)
  {
    message = CaseText("Versatzart %d ist nicht bekannt", p.type);
    return false;
  }
  for (int m = 0; m <= nBraces; ++m)
    if (!(s.m[m].t > 0.0 && s.m[m].h > 0.0))
    {
      message = "Abmessungen von Balken oder Strebe fehlen";
      return false;
    }
  for (int k = 0; k < nBraces; ++k)
  {
    const double a = std::fabs(s.m[k + 1].angle);
    if (!(a > 0.0 && a < kPi / 2.0))
    {
      message = CaseText("Die Neigung der Strebe %d muss zwischen 0° und 90° liegen", k + 1);
      return false;
    }
  }
  p.allowedDepth = AllowedDepth(s);
  DecisiveCases<4> decisive(p.decisive);
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    const LoadCase& lc = s.loads[i];
    const int nCase = static_cast<int>(i) + 1;
    for (double v : lc.values)
      if (!std::isfinite(v))
      {
        message = CaseText("Lastfall %d: eine Kraft ist keine Zahl", nCase);
        return false;
      }
    Strengths f;
    if (!ReadStrengths(s, lc.loadClass, f, message))
      return false;
    NotchCase& c = p.cases[i + 1];
    double depth = 0.0;
    for (int k = 0; k < nBraces; ++k)
    {
      c.brace[k] = StepOf(p, s, f, k, lc.values[3 + k]);
      depth = std::max({depth, c.brace[k].cut[0], c.brace[k].cut[1]});
    }
    DesignBeam(s, f, lc, depth, c);
    const double u[4] = {c.stresses[2], c.stresses[3], c.brace[0].forces[0], c.brace[1].forces[0]};
    if (decisive.Take(nCase, u))
      p.cases[0] = c;
  }
  p.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::NotchBrace;
using haskel::NotchCase;
using haskel::Session;
using haskel::Trace;

namespace {

bool Calculated(const Session& s, std::size_t& count)
{
  count = s.notch.cases.size();
  return s.notch.calculated;
}

// A getter of a load case: its outputs zeroed, then filled from the case's values.
template <class Values>
int NotchGet(int session, int loadcase, const char** message, std::initializer_list<double*> out, Values values)
{
  haskel::ZeroOut(out);
  return haskel::KindCaseGet(session, 6, loadcase, message, Calculated, [&](Session& s) {
    haskel::PutAll(values(s.notch.cases[static_cast<std::size_t>(loadcase)]), out);
  });
}

// A strut's getter: strut 1 or 2; strut 2 of a one-sided joint answers zeros.
template <class Values>
int BraceGet(int session, int brace, int loadcase, const char** message, std::initializer_list<double*> out,
             Values values)
{
  if (brace != 1 && brace != 2)
  {
    haskel::ZeroOut(out);
    if (message)
      *message = "Strebe ist nicht vorhanden";
    return 0;
  }
  return NotchGet(session, loadcase, message, out, [&](const NotchCase& c) { return values(c.brace[brace - 1]); });
}

}  // namespace

extern "C" {

int HASKEL_NOTCH_SetType(int session, int oneSided, int type, int check)
{
  Trace("HASKEL_NOTCH_SetType", session, oneSided, type, check);
  HASKEL_WITH(session);
  if (s->kind != 6)
    return 0;
  s->notch.oneSided = oneSided != 0 ? 1 : 0;
  s->notch.type = type;
  s->notch.check = check != 0 ? 1 : 0;
  s->notch.calculated = false;
  return 1;
}

int HASKEL_NOTCH_SetValues(int session, double tvv1, double tvh1, double tvv2, double tvh2, double lv)
{
  Trace("HASKEL_NOTCH_SetValues", session, tvv1, tvh1, tvv2, tvh2, lv);
  HASKEL_WITH(session);
  if (s->kind != 6)
    return 0;
  haskel::NotchDetail& p = s->notch;
  p.tvv[0] = tvv1;
  p.tvh[0] = tvh1;
  p.tvv[1] = tvv2;
  p.tvh[1] = tvh2;
  p.lv = lv;
  p.calculated = false;
  return 1;
}

// A_n = b (h - t_v), I_n, W_n = b h_n² / 6, h_n, e = t_v / 2, the factor 1.0.
int HASKEL_NOTCH_GetResultsMBSection(int session, int loadcase, double* A, double* I, double* W, double* h, double* e,
                                     double* factor, const char** message)
{
  Trace("HASKEL_NOTCH_GetResultsMBSection", session, loadcase);
  return NotchGet(session, loadcase, message, {A, I, W, h, e, factor}, [](const NotchCase& c) { return c.section; });
}

// sigma = |Nb|/A_n + |My + Nb e|/W_n (6.2.3, 6.2.4); tau = 1.5 |Qz| / (k_cr A_n) (6.1.7) against
// f_v,d; the edge stresses Nb/A_n -/+ (My + Nb e)/W_n.
int HASKEL_GetResultsMainBeamStresses(int session, int loadcase, double* sigma, double* tau, double* relSigma,
                                      double* relTau, double* topLeft, double* topRight, double* bottomLeft,
                                      double* bottomRight, const char** message)
{
  Trace("HASKEL_GetResultsMainBeamStresses", session, loadcase);
  if (haskel::IsTenonSession(session))
  {
    double* out[8] = {sigma, tau, relSigma, relTau, topLeft, topRight, bottomLeft, bottomRight};
    return haskel::TenonMainBeamStresses(session, loadcase, out, message);
  }
  return NotchGet(session, loadcase, message, {sigma, tau, relSigma, relTau, topLeft, topRight, bottomLeft, bottomRight},
                  [](const NotchCase& c) { return c.stresses; });
}

// The face stresses N_face·(normal share) / (b·l_face) against f_c,alpha,d of 6.2.2 (6.16) in
// both members; the fore-wood shear |N| cos(alpha) / (k_cr b l_v,ef), l_v,ef = min(l_v, 8 t_v).
int HASKEL_NOTCH_GetResultsBraceStresses(int session, int brace, int loadcase, double* sigmaV, double* sigmaH,
                                         double* tauV, double* tauH, double* strengthV, double* strengthH,
                                         const char** message)
{
  Trace("HASKEL_NOTCH_GetResultsBraceStresses", session, brace, loadcase);
  return BraceGet(session, brace, loadcase, message, {sigmaV, sigmaH, tauV, tauH, strengthV, strengthH},
                  [](const NotchBrace& b) { return b.stresses; });
}

// relN = |N| / zulN, zulN the smaller of the faces' capacity and the fore-wood's.
int HASKEL_NOTCH_GetResultsBraceForces(int session, int brace, int loadcase, double* rel, double* capacity,
                                       double* capacityV, double* capacityH, const char** message)
{
  Trace("HASKEL_NOTCH_GetResultsBraceForces", session, brace, loadcase);
  return BraceGet(session, brace, loadcase, message, {rel, capacity, capacityV, capacityH},
                  [](const NotchBrace& b) { return b.forces; });
}

// The depths, l_v,ef of the front and rear planes and H / (k_cr b f_v,d).
int HASKEL_NOTCH_GetResultsBraceGeometry(int session, int brace, int loadcase, double* tvV, double* tvH, double* lvV,
                                         double* lvH, double* lvNeeded, const char** message)
{
  Trace("HASKEL_NOTCH_GetResultsBraceGeometry", session, brace, loadcase);
  return BraceGet(session, brace, loadcase, message, {tvV, tvH, lvV, lvH, lvNeeded},
                  [](const NotchBrace& b) { return b.geometry; });
}

// h / divisor, unrounded.
int HASKEL_NOTCH_GetResultsAllowedDepth(int session, double* depth, const char** message)
{
  Trace("HASKEL_NOTCH_GetResultsAllowedDepth", session);
  haskel::Put(depth, 0.0);
  return haskel::KindCaseGet(session, 6, 0, message, Calculated,
                             [&](Session& s) { haskel::Put(depth, s.notch.allowedDepth); });
}

int HASKEL_GetDecisiveLC(int session, int* sigma, int* tau, int* brace1, int* brace2, const char** message)
{
  Trace("HASKEL_GetDecisiveLC", session);
  int* out[4] = {sigma, tau, brace1, brace2};
  if (haskel::IsTenonSession(session))
    return haskel::TenonDecisive(session, out, message);
  for (int* o : out)
    haskel::Put(o, 0);
  return haskel::KindCaseGet(session, 6, 0, message, Calculated, [&](Session& s) {
    for (int k = 0; k < 4; ++k)
      haskel::Put(out[k], s.notch.decisive[k]);
  });
}

}  // extern "C"
