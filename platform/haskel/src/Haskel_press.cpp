// Haskel: the cross pressure (kind 9) after EN 1995-1-1 (with A1:2008): a timber post (member 0)
// standing on a timber sill (member 1) that is bedded along its length. Per load case the sill's
// compression perpendicular to the grain under the post (6.1.5) and the post's end in compression
// parallel to the grain (6.1.4); a bedded sill carries no bending or shear from the post.
#include <haskel.h>

#include "Haskel_press.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

namespace haskel {

namespace {

constexpr double kSpread = 3.0;   // cm, 6.1.5(1): the contact length grows by 30 mm on a side

std::string CaseText(const char* pattern, int n)
{
  char buf[160];
  std::snprintf(buf, sizeof buf, pattern, n);
  return buf;
}

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// k_c,90 of a sill on a continuous bedding, 6.1.5(4) and (5): 1.25 solid softwood, 1.5 glued
// laminated softwood, provided the clear distance to the next loaded area is at least 2 h;
// 1.0 otherwise.
double CrossPressureFactor(const Member& sill, bool bNeighbourClose)
{
  if (bNeighbourClose)
    return 1.0;
  return sill.kind == "NH" ? 1.25 : sill.kind == "BS" ? 1.5 : 1.0;
}

// The effective contact length of the post on the sill (cm) and whether the neighbour stands
// closer than 2 h_sill; false with the reason for a layout that has no contact length.
bool EffectiveLength(const PressDetail& p, const Member& post, const Member& sill, double& lef, bool& bClose,
                     std::string& message)
{
  const double l = post.h;
  int nSides = 0;
  if (p.type == 3)
    nSides = 2;
  else if (p.type == 0)
    nSides = 1;   // at the sill's end only the inner side spreads
  else
  {
    message = CaseText("Auflagerart %d wird nicht bemessen", p.type);
    return false;
  }
  double add = std::min(kSpread, l);
  bClose = false;
  if (!p.single)
  {
    const double clear = p.distance - l;
    if (!(clear >= 0.0))
    {
      message = "Der Abstand der Stützen ist kleiner als ihre Breite";
      return false;
    }
    // Each spread at most half the clear distance, so that two posts share none of the sill.
    add = std::min(add, clear / 2.0);
    bClose = clear < 2.0 * sill.h;
  }
  lef = l + nSides * add;
  return true;
}

bool DesignCase(const Session& s, const LoadCase& lc, int nCase, PressCase& c, std::string& message)
{
  const PressDetail& p = s.press;
  const Member& post = s.m[0];
  const Member& sill = s.m[1];
  const double A = lc.values[3];   // kN
  if (!std::isfinite(A))
  {
    message = CaseText("Lastfall %d: die Auflagerkraft ist keine Zahl", nCase);
    return false;
  }
  // Contact carries no tension: a lifting post needs an anchor this check does not give.
  if (A < 0.0)
  {
    message = CaseText("Lastfall %d: abhebende Kraft, der Kontakt zur Schwelle überträgt keinen Zug", nCase);
    return false;
  }
  double fc0d = 0.0, fc90d = 0.0;
  if (!DesignStrength(s, 0, 3, lc.loadClass, fc0d, message) || !DesignStrength(s, 1, 4, lc.loadClass, fc90d, message))
    return false;
  double lef = 0.0;
  bool bClose = false;
  if (!EffectiveLength(p, post, sill, lef, bClose, message))
    return false;
  const double bc = std::min(post.t, sill.t);
  const double Aef = bc * (lef - p.mortise);   // cm²
  if (!(Aef > 0.0))
  {
    message = "Die wirksame Kontaktfläche ist nicht größer als Null";
    return false;
  }
  // Cross pressure 6.1.5 (6.3): sigma_c,90,d = F / A_ef <= k_c,90 f_c,90,d; kN/cm² to N/mm².
  const double kc90 = CrossPressureFactor(sill, bClose);
  c.pressure[0] = A / Aef * 10.0;
  c.pressure[1] = Ratio(c.pressure[0], kc90 * fc90d);
  c.pressure[2] = kc90;
  // The post's end 6.1.4 (6.2): sigma_c,0,d = F / A <= f_c,0,d.
  const double area = post.t * post.h;
  c.beams[0] = A / area * 10.0;
  c.beams[1] = Ratio(c.beams[0], fc0d);
  c.beams[2] = area;
  c.beams[3] = 1.0;
  c.section[0] = sill.t * sill.h;
  c.section[1] = sill.t * sill.h * sill.h * sill.h / 12.0;
  c.section[2] = sill.t * sill.h * sill.h / 6.0;
  c.section[3] = Aef;
  // A sill bedded along its length: no bending, no shear (types 0 and 3).
  std::fill(std::begin(c.stresses), std::end(c.stresses), 0.0);
  return true;
}

}  // namespace

bool DesignPress(Session& s, std::string& message)
{
  if (IsBeamSupportCode(s.press.type))
    return DesignBeamCrossPressure(s, message);
  PressDetail& p = s.press;
  p.calculated = false;
  p.cases.assign(s.loads.size() + 1, PressCase());
  std::fill(std::begin(p.decisive), std::end(p.decisive), 0);
  if (!(s.m[0].t > 0.0 && s.m[0].h > 0.0 && s.m[1].t > 0.0 && s.m[1].h > 0.0))
  {
    message = "Abmessungen von Stütze oder Schwelle fehlen";
    return false;
  }
  DecisiveCases<4> decisive(p.decisive);
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    PressCase& c = p.cases[i + 1];
    if (!DesignCase(s, s.loads[i], static_cast<int>(i) + 1, c, message))
      return false;
    const double u[4] = {c.pressure[1], c.beams[1], c.stresses[1], c.stresses[3]};
    if (decisive.Take(static_cast<int>(i) + 1, u))
      p.cases[0] = c;
  }
  p.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::PressCase;
using haskel::PressDetail;
using haskel::Session;
using haskel::Trace;

namespace {

// A getter of load case 0 … n: its outputs zeroed, then filled from the case, or 0 with the reason.
template <class Fill>
int PressGet(int session, int loadcase, const char** message, std::initializer_list<double*> out, Fill fill)
{
  for (double* v : out)
    if (v)
      *v = 0.0;
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = haskel::Find(session);
  if (!s)
    return 0;
  PressDetail& p = s->press;
  if (s->kind != 9 || !p.calculated)
    s->message = "Die Verbindung ist nicht berechnet";
  else if (loadcase < 0 || loadcase >= static_cast<int>(p.cases.size()))
    s->message = "Lastfall ist nicht vorhanden";
  else
  {
    const double* v = fill(p.cases[loadcase]);
    for (double* o : out)
    {
      if (o)
        *o = *v;
      ++v;
    }
    s->message.clear();
  }
  if (message)
    *message = s->message.c_str();
  return s->message.empty() ? 1 : 0;
}

}  // namespace

extern "C" {

int HASKEL_PRESS_SetValues(int session, int type, int single, double distance, double sDistance, double mortise,
                           double aufT, int flag)
{
  Trace("HASKEL_PRESS_SetValues", session, type, single, distance, sDistance, mortise, aufT, flag);
  HASKEL_WITH(session);
  if (s->kind != 9)
    return 0;
  PressDetail& p = s->press;
  p.type = type;
  p.single = single != 0 ? 1 : 0;
  p.distance = distance;
  p.sDistance = sDistance;
  p.mortise = mortise;
  p.aufT = aufT;
  p.flag = flag;
  return 1;
}

int HASKEL_PRESS_GetDecisiveLC(int session, int* cross, int* post, int* bending, int* shear, const char** message)
{
  Trace("HASKEL_PRESS_GetDecisiveLC", session);
  int* out[4] = {cross, post, bending, shear};
  for (int* o : out)
    if (o)
      *o = 0;
  if (message)
    *message = "Sitzung ist nicht geöffnet";
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = haskel::Find(session);
  if (!s)
    return 0;
  if (s->kind != 9 || !s->press.calculated)
    s->message = "Die Verbindung ist nicht berechnet";
  else
  {
    for (int k = 0; k < 4; ++k)
      if (out[k])
        *out[k] = s->press.decisive[k];
    s->message.clear();
  }
  if (message)
    *message = s->message.c_str();
  return s->message.empty() ? 1 : 0;
}

int HASKEL_PRESS_GetResultsBeams(int session, int member, int loadcase, double* sigma, double* rel, double* area,
                                 double* kc, const char** message)
{
  Trace("HASKEL_PRESS_GetResultsBeams", session, member, loadcase);
  if (member != 0)
  {
    for (double* o : {sigma, rel, area, kc})
      if (o)
        *o = 0.0;
    if (message)
      *message = "Nur die Stütze (Bauteil 0) hat Ergebnisse";
    return 0;
  }
  return PressGet(session, loadcase, message, {sigma, rel, area, kc}, [](const PressCase& c) { return c.beams; });
}

int HASKEL_PRESS_GetResultsCillStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                        double* relTau, const char** message)
{
  Trace("HASKEL_PRESS_GetResultsCillStresses", session, loadcase);
  return PressGet(session, loadcase, message, {sigma, relSigma, tau, relTau},
                  [](const PressCase& c) { return c.stresses; });
}

int HASKEL_PRESS_GetResultsCillSection(int session, int loadcase, double* A, double* I, double* W, double* Aef,
                                       const char** message)
{
  Trace("HASKEL_PRESS_GetResultsCillSection", session, loadcase);
  return PressGet(session, loadcase, message, {A, I, W, Aef}, [](const PressCase& c) { return c.section; });
}

int HASKEL_PRESS_GetResultsCrossPressure(int session, int loadcase, double* sigma, double* rel, double* kc90,
                                         const char** message)
{
  Trace("HASKEL_PRESS_GetResultsCrossPressure", session, loadcase);
  return PressGet(session, loadcase, message, {sigma, rel, kc90}, [](const PressCase& c) { return c.pressure; });
}

}  // extern "C"
