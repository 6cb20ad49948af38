// Haskel: the hanger (kind 1) after EN 1995-1-1 with the German annex and EN 1993-1-8: a beam
// (member 0) hung from a post (member 1) by two steel straps welded to a pressure plate under
// the beam, a screw bolt through the plate and a cross timber (member 2) when there is one, lying
// on the beam under the post's end; the straps fastened to the post by fastener group 0 in double
// shear steel–timber–steel.
#include <haskel.h>

#include "Haskel_groups.h"
#include "Haskel_hanger.h"
#include "Haskel_rules.h"
#include "Haskel_session.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

namespace haskel {

namespace {

constexpr double kPi = 3.14159265358979323846;

double Ratio(double value, double limit) { return limit > 0.0 ? value / limit : 0.0; }

// Design strengths of a timber member for a load-duration class (N/mm²).
struct TimberValues
{
  double fm = 0.0, ft0 = 0.0, fc0 = 0.0, fc90 = 0.0, fv = 0.0, kcr = 1.0;
};

bool TimberOf(const Session& s, int member, int loadClass, TimberValues& f, std::string& message)
{
  return DesignStrength(s, member, 0, loadClass, f.fm, message) &&
         DesignStrength(s, member, 1, loadClass, f.ft0, message) &&
         DesignStrength(s, member, 3, loadClass, f.fc0, message) &&
         DesignStrength(s, member, 4, loadClass, f.fc90, message) &&
         DesignStrength(s, member, 5, loadClass, f.fv, message) && Kcr(s, member, f.kcr, message);
}

// The post as the straps see it: t the thickness the fasteners pass, h the face they lie on. With
// the bolt through the hung beam ("Bohrung" 1) the straps lie in the beam's plane, on the post's
// faces of its width, so that the fasteners pass its height.
Member StrappedPost(const Session& s)
{
  Member p = s.m[1];
  if (s.hanger.hole == 1)
    std::swap(p.t, p.h);
  return p;
}

// The fastener-group session of the straps on the post: group 0 between a strap (first member,
// steel) and the post (second member) in double shear, system 21.
Session StrapSession(const Session& s)
{
  Session t;
  static_cast<Group&>(t) = s;
  t.code = s.code;
  t.annex = s.annex;
  t.system = 21;
  t.m[1].kind = "Stahl";
  t.m[1].t = s.hanger.plate[1].t;
  t.m[0] = StrappedPost(s);
  t.m[0].angle = 0.0;
  return t;
}

constexpr double kSteelWeight = 78.5;   // kN/m³, EN 1991-1-1 Table A.4
// The load cases arrive as design values without their partial factors: the steel parts' own
// weight enters as a permanent action with gamma_G of EN 1990 (6.10), Table A1.2(B) (1.35, also
// in the German annex, DIN 1052:2008 and SIA 260).
constexpr double kGammaG = 1.35;
constexpr double kESteel = 210000.0;   // N/mm², EN 1993-1-1 3.2.6
constexpr double kNotVerified = 1e9;   // the utilisation of a check that cannot be made

// Design self-weight (kN) of a steel volume in cm³.
double SelfWeight(double volume) { return kGammaG * kSteelWeight * volume * 1e-6; }

// The pressure plate as a beam over the two bolts (its supports, cm apart by span) with the
// cantilevers beyond them: the pressure under the timber q (kN/cm) over the load length s centred
// on it and its own weight g (kN/cm) over its length L. Gives the extreme moment (kNcm) and the
// extreme shear force (kN).
void PlateForces(double L, double span, double s, double q, double g, double& M, double& V)
{
  const double c = std::max(0.0, (L - span) / 2.0);
  const double R = (q * s + g * L) / 2.0;
  // sagging at mid-span, hogging at a support from what stands out beyond it
  const double mid = R * span / 2.0 - g * L * L / 8.0 - q * s * s / 8.0;
  const double out = std::max(0.0, (s - span) / 2.0);
  const double support = g * c * c / 2.0 + q * out * out / 2.0;
  M = std::max(std::fabs(mid), support);
  const double Vout = g * c + q * out;
  V = std::max(std::fabs(R - Vout), Vout);
}

// Axial design resistance of one of the straps' fasteners (kN), pulled away from the post.
// Screws, 8.7.2: k_mod F_ax,Rk / gamma_M with withdrawal, pull-through (none under a steel head)
// and tension. Bolts, 8.5.2(1): the lower of the bolt's tension 0.9 f_ub A_s / gamma_M2
// (EN 1993-1-8 Table 3.4) and the bearing of the steel plate as a washer of diameter
// min(12 t, 4 d) (8.5.2(3)) at 3.0 f_c,90,k (8.5.2(2)). Dowels and nails: 0, no axial capacity
// is taken.
double AxialResistance(const Session& t, const Member& post, double strapT, double kmod)
{
  if (IsScrew(t))
    return kmod * AxialCapacity(t) / kGammaMFastener / 1000.0;
  if (t.type != HASKEL_BOLT && t.type != HASKEL_FITTED_BOLT)
    return 0.0;
  const double d = t.d;                        // mm
  const double tension = 0.9 * Fu(t.grade) * BoltStressArea(d) / kGammaM2;
  const double D = std::min(12.0 * strapT * 10.0, 4.0 * d);
  const double hole = HoleDeduction(t) * 10.0;   // mm
  const double area = std::max(0.0, kPi * (D * D - hole * hole) / 4.0);
  const double bearing = kmod * 3.0 * post.ssd[4] * area / kGammaMFastener;
  return std::min(tension, bearing) / 1000.0;
}

// The straps' eccentricity moment M (kNcm, one strap) carried by the post: the strap, stiff
// against the fasteners and the timber, turns about a neutral axis at the height x above its
// lower edge; below it the strap presses on the post across the grain in a triangle over its
// width b (cm), above it the fastener rows at the heights y (cm, each with nRow fasteners) are
// pulled out in proportion to their distance from the axis (a cracked elastic section). The
// fasteners count with their axial stiffness E_s A_f / (t_post / 2 + t_strap) against the bearing
// stiffness E_90,mean / (t_post / 2) of the post (E_90,mean = E_0,mean / 30, EN 338), both halves
// of the symmetric joint. Gives x, the peak pressure (kN/cm²), the tension D of one strap's
// fasteners and the largest fastener's (kN); false when no row can be pulled.
bool StrapCouple(double M, double b, const std::vector<double>& y, int nRow, double ratioArea, double& x,
                 double& sigma, double& D, double& Fmax)
{
  x = sigma = D = Fmax = 0.0;
  if (y.empty() || !(b > 0.0) || !(ratioArea > 0.0) || nRow < 1)
    return false;
  const double top = *std::max_element(y.begin(), y.end());
  if (!(top > 0.0))
    return false;
  const double Ar = nRow * ratioArea;   // transformed area of a row (cm²)
  // The first moment about the axis vanishes: b x² / 2 = sum Ar (y - x) over the rows above it;
  // the left side grows and the right falls with x, so the root lies in (0, top).
  const auto balance = [&](double z) {
    double t = 0.0;
    for (double yi : y)
      t += Ar * std::max(0.0, yi - z);
    return b * z * z / 2.0 - t;
  };
  double lo = 0.0, hi = top;
  for (int i = 0; i < 200; ++i)
  {
    const double mid = (lo + hi) / 2.0;
    (balance(mid) < 0.0 ? lo : hi) = mid;
  }
  x = (lo + hi) / 2.0;
  double I = b * x * x * x / 3.0;
  for (double yi : y)
    if (yi > x)
      I += Ar * (yi - x) * (yi - x);
  if (!(I > 0.0))
    return false;
  sigma = M * x / I;
  D = b * x * sigma / 2.0;
  Fmax = ratioArea * M * (top - x) / I;
  return true;
}

// One load case: A the support force of the beam (kN), N, Q, M its internal forces at the hanger.
bool DesignCase(const Session& s, const LoadCase& lc, HangerCase& c, std::string& message)
{
  const HangerDetail& g = s.hanger;
  const HangerPlate& pp = g.plate[0];
  const HangerPlate& sp = g.plate[1];
  const Member& beam = s.m[0];
  const Member post = StrappedPost(s);
  const Member& cross = s.m[2];
  const double N = lc.values[0], Q = lc.values[1], M = lc.values[2];
  // The beam's support force and, with a cross timber, the cross timber's own A_q, which it
  // passes to the beam it lies on: the beam's seat on the plate, the plate, the straps, the
  // welds, the bolt, the fasteners and the post carry both.
  const double Ab = std::fabs(lc.values[3]);
  const double Aq = g.cross ? std::fabs(lc.values[7]) : 0.0;
  const double A = Ab + Aq;
  const int cls = lc.loadClass;
  TimberValues fb, fp;
  if (!TimberOf(s, 0, cls, fb, message) || !TimberOf(s, 1, cls, fp, message))
    return false;
  const double d0 = (g.d + 1.0) / 10.0;   // bolt hole d + 1 mm (cm)
  const double dBolt = g.d / 10.0;        // cm

  // Self-weights of the steel parts (design values, kN): the plate, one bolt from under its nut
  // (washer and nut taken as 2 d) through the plate and the timber it passes to the top of its
  // weld on the strap, and one strap.
  const double rodLength = beam.h + (g.cross ? cross.h : 0.0) + pp.t + g.al / 10.0 + 2.0 * dBolt;   // cm
  c.weight[0] = SelfWeight(pp.b * pp.t * pp.l);
  c.weight[1] = SelfWeight(kPi * dBolt * dBolt / 4.0 * rodLength);
  c.weight[2] = SelfWeight(sp.b * sp.t * sp.l);
  c.weight[3] = kGammaG;
  // The chain of forces: the plate's supports, each bolt at its weld, each strap at the
  // fasteners, and the post.
  const double Rplate = (A + c.weight[0]) / 2.0;
  const double Nbolt = Rplate + c.weight[1];
  const double Nstrap = Nbolt + c.weight[2];
  const double F = 2.0 * Nstrap;

  // Pressure plate: a beam over the two bolts, which sit against the straps' outer faces (span =
  // post thickness + two straps + d), with cantilevers to the plate's ends. The bolt through the
  // hung beam ("Bohrung" 1): the plate lies along the beam, loaded over its whole length; else it
  // carries the beam that bears on it over the beam's width, centred.
  const double span = post.t + 2.0 * sp.t + dBolt;
  const double loadLength = g.hole == 1 ? pp.l : std::min(beam.t, pp.l);
  const double q = loadLength > 0.0 ? A / loadLength : 0.0;   // kN/cm
  const double gp = pp.l > 0.0 ? c.weight[0] / pp.l : 0.0;     // kN/cm
  double Mp = 0.0, Vp = 0.0;
  PlateForces(pp.l, span, loadLength, q, gp, Mp, Vp);
  c.ppF[0] = (g.hole == 1 ? q + gp : q) * 100.0;   // kN/m
  c.ppF[1] = gp * 100.0;
  c.ppF[2] = Rplate;
  c.ppF[3] = Mp / 100.0;   // kNm
  const double bn = std::max(0.0, pp.b - d0);
  c.ppSec[0] = bn;
  c.ppSec[1] = g.hole == 1 ? std::max(0.0, (pp.l - span) / 2.0) : loadLength;
  c.ppSec[2] = span;
  c.ppSec[3] = pp.b * pp.t;
  c.ppSec[4] = bn * pp.t;
  c.ppSec[5] = bn * pp.t * pp.t * pp.t / 12.0;
  c.ppSec[6] = bn * pp.t * pp.t / 6.0;
  // EN 1993-1-1 6.2.5 bending and 6.2.6 shear (1.5 V/A of the rectangle), N/mm² from kN, cm.
  c.ppS[0] = c.ppSec[6] > 0.0 ? Mp / c.ppSec[6] * 10.0 : 0.0;
  c.ppS[1] = Ratio(c.ppS[0], pp.s0);
  c.ppS[2] = c.ppSec[3] > 0.0 ? 1.5 * Vp / c.ppSec[3] * 10.0 : 0.0;
  c.ppS[3] = Ratio(c.ppS[2], pp.s3);
  // A plate shorter than the bolts' distance has no support under one of them: not verified.
  if (pp.l < span)
    c.ppS[1] = c.ppS[3] = kNotVerified;

  // Straps: each takes its bolt and its own weight; the bolt welded against the strap's outer
  // face pulls at e = t/2 + d/2 from its centre; net section at the fastener row.
  const int across = std::max(1, s.nAcross);
  const double dHole = HoleDeduction(s);
  const double sn = std::max(0.0, sp.b - across * dHole);
  c.smpSec[0] = sp.t / 2.0 + dBolt / 2.0;
  c.smpSec[1] = Nbolt * c.smpSec[0];   // kNcm
  c.smpSec[2] = sn * sp.t;
  c.smpSec[3] = sn * sp.t * sp.t * sp.t / 12.0;
  c.smpSec[4] = sn * sp.t * sp.t / 6.0;
  // EN 1993-1-1 6.2.9 (6.2): N/A_n + M/W_n.
  c.smpS[0] = c.smpSec[2] > 0.0 && c.smpSec[4] > 0.0 ? (Nstrap / c.smpSec[2] + c.smpSec[1] / c.smpSec[4]) * 10.0 : 0.0;
  c.smpS[1] = Ratio(c.smpS[0], sp.s0);

  // Weld of a bolt to its strap: two fillet welds aw × al, EN 1993-1-8 4.5.3.3 with the weld
  // strength as passed.
  c.weld[0] = 2.0 * g.aw * g.al;
  c.weld[1] = c.weld[0] > 0.0 ? Nbolt * 1000.0 / c.weld[0] : 0.0;
  c.weld[2] = g.w0;
  c.weld[3] = Ratio(c.weld[1], g.w0);

  // One of the two screw bolts in tension: N against A_s f_b.
  c.bolt[0] = Nbolt;
  c.bolt[1] = g.As * g.fb / 10.0;
  c.bolt[2] = Ratio(Nbolt, c.bolt[1]);

  // Fasteners: both straps' forces over n_ef along the post's grain times the rows, each in two
  // shear planes steel–timber–steel (8.13); k_mod of the post (2.3.2.1).
  Session t = StrapSession(s);
  int status = HASKEL_STATUS_OK;
  const double rk = LateralPerPlane(t, 0.0, &status);
  double kmod = 0.0;
  if (status != HASKEL_STATUS_OK || !(rk > 0.0))
  {
    message = "Verbindungsmittelgruppe 0: keine Tragfähigkeit des Verbindungsmittels";
    return false;
  }
  if (!Kmod(s, 1, cls, kmod, message))
    return false;
  const double nef = EffectiveAlong(t, 0.0);
  c.fast[0] = F / (nef * across);
  c.fast[2] = 2.0 * kmod * rk / kGammaMFastener / 1000.0;
  c.fast[4] = Ratio(c.fast[0], c.fast[2]);
  c.fast[7] = nef;

  // The straps' eccentricity moment on the post (StrapCouple): the rows at a_3 + i a_1 above the
  // strap's lower edge, which lies at the post's end; the compression checked by 6.1.5 (6.3) with
  // k_c,90 = 1.0, the tension of the most loaded fastener against its axial resistance (8.5.2,
  // 8.7.2), a screw also in (8.28).
  {
    std::vector<double> rows;
    for (int i = 0; i < std::max(0, t.nAlong); ++i)
      rows.push_back(t.arp + i * t.aup);
    const double df = (IsScrew(t) && t.fv[6] > 0.0 ? t.fv[6] : t.d) / 10.0;   // the screw's core, else the shank (cm)
    const double Af = kPi * df * df / 4.0;                                     // cm²
    const double E90 = post.ssd[6] / 30.0;
    const double half = post.t / 2.0;
    const double ratioArea = E90 > 0.0 && half > 0.0 ? kESteel / E90 * Af * half / (half + sp.t) : 0.0;
    double x = 0.0, sigma = 0.0, D = 0.0, Fmax = 0.0;
    const bool couple = StrapCouple(c.smpSec[1], sp.b, rows, across, ratioArea, x, sigma, D, Fmax);
    const double kc90 = 1.0;
    c.kpOk = couple ? 1 : 0;
    c.kp[1] = x;
    c.kp[2] = kc90;
    c.press[0] = D;
    c.press[1] = sigma * 10.0;
    c.press[2] = kc90 * fp.fc90;
    c.press[3] = couple ? Ratio(c.press[1], c.press[2]) : (c.smpSec[1] > 0.0 ? kNotVerified : 0.0);
    c.press[4] = Fmax;
    c.fast[1] = D;
    c.fast[3] = AxialResistance(t, post, sp.t, kmod);
    // A tension below 0.1 kN is negligible and not verified; a fastener without axial resistance
    // cannot take a tension that is not.
    if (!couple || D < 0.1)
      c.fast[5] = 0.0;
    else
      c.fast[5] = c.fast[3] > 0.0 ? Fmax / c.fast[3] : kNotVerified;
    // (8.28): (F_ax,Ed / F_ax,Rd)² + (F_v,Ed / F_v,Rd)² for screws.
    c.fast[6] = IsScrew(t) ? c.fast[5] * c.fast[5] + c.fast[4] * c.fast[4] : 0.0;
  }

  // Block shear of the post at the fasteners, EN 1995-1-1 8.2.3(5) and Annex A: the post between
  // the straps tears out towards its end along the outer rows, from each of its two faces:
  // F_bs,Rk = max(1.5 A_net,t f_t,0,k; 0.7 A_net,v f_v,k) (A.1), A_net,t = L_net,t t_1 (A.2) and
  // A_net,v = L_net,v / 2 (L_net,t + 2 t_ef) (A.3) with t_1 = half the post, t_ef of (A.4) by the governing mode of (8.13):
  // thin straps 1.4 sqrt(M_y,Rk / (f_h,k d)), thick 2 sqrt(M_y,Rk / (f_h,k d)); where the post's
  // embedment governs (j, l) A_net,v = L_net,v t_2 / 2 per face.
  {
    const double d = t.d, t2 = post.t * 10.0, ts = sp.t * 10.0;   // mm
    const double fh = Embedment(t, t.m[0], 0.0), My = YieldMoment(t);
    const double dh = dHole * 10.0;
    const int nAlong = std::max(1, t.nAlong), nAcross = std::max(1, s.nAcross);
    const double Lt = std::max(0.0, (nAcross - 1) * (t.aus * 10.0 - dh));
    const double Lv = std::max(0.0, 2.0 * (t.arp * 10.0 + (nAlong - 1) * t.aup * 10.0 - (nAlong - 0.5) * dh));
    double tef = t2 / 2.0, Av = Lv * t2 / 2.0;
    if (fh > 0.0 && My > 0.0 && d > 0.0)
    {
      const double modeJ = 0.5 * fh * t2 * d;
      const double thin = 1.15 * std::sqrt(2.0 * My * fh * d), thick = 2.3 * std::sqrt(My * fh * d);
      const double w = std::clamp((ts - 0.5 * d) / (0.5 * d), 0.0, 1.0);
      const double modeK = thin + w * (thick - thin);
      if (modeK < modeJ)
      {
        tef = (w < 0.5 ? 1.4 : 2.0) * std::sqrt(My / (fh * d));
        tef = std::min(tef, t2 / 2.0);
        Av = Lv / 2.0 * (Lt + 2.0 * tef);
      }
    }
    const double At = Lt * t2 / 2.0;   // (A.2) with each face's half of the post
    const double Rk = std::max(1.5 * At * post.ssd[1], 0.7 * Av * post.ssd[5]);   // N, one face
    c.block[0] = F;
    c.block[1] = 2.0 * kmod * Rk / kGammaMFastener / 1000.0;
    c.block[2] = F > 0.0 ? (c.block[1] > 0.0 ? F / c.block[1] : kNotVerified) : 0.0;
    c.block[3] = At;
    c.block[4] = Av;
    c.block[5] = tef;
  }

  // Bearing, 6.1.5 (6.3): the beam on the pressure plate over its width times the plate width,
  // with the cross timber's A_q on top of its own support force. The cross timber lies on the
  // beam: A_q over the beam's width times the cross timber's, the beam's upper face against the
  // beam's strength, the cross timber's lower face against its own.
  TimberValues fs = fb;
  if (g.cross && !TimberOf(s, 2, cls, fs, message))
    return false;
  c.hb[0] = beam.t * pp.b;
  const double sigmaSeat = c.hb[0] > 0.0 ? A / c.hb[0] * 10.0 : 0.0;
  c.hbC[2] = sigmaSeat;
  c.hbC[3] = Ratio(sigmaSeat, BearingKc90(beam) * fb.fc90);
  if (g.cross)
  {
    const double area = beam.t * cross.t;
    const double sigmaTop = area > 0.0 ? Aq / area * 10.0 : 0.0;
    c.hbC[0] = sigmaTop;
    c.hbC[1] = Aq > 0.0 && !(area > 0.0) ? kNotVerified : Ratio(sigmaTop, BearingKc90(beam) * fb.fc90);
    c.cbC[0] = sigmaTop;
    c.cbC[1] = Aq > 0.0 && !(area > 0.0) ? kNotVerified : Ratio(sigmaTop, BearingKc90(cross) * fs.fc90);
  }
  else
  {
    c.cbC[0] = c.hbC[2];
    c.cbC[1] = c.hbC[3];
  }

  // The post in tension at the fastener holes, 6.1.2 (6.1): both straps' forces over t (h - rows d0).
  const double hn = std::max(0.0, post.h - across * dHole);
  c.hb[1] = post.t * hn;
  c.hb[2] = post.t * hn * hn * hn / 12.0;
  c.hb[3] = post.t * hn * hn / 6.0;
  c.hbS[0] = c.hb[1] > 0.0 ? F / c.hb[1] * 10.0 : 0.0;
  c.hbS[1] = Ratio(c.hbS[0], fp.ft0);

  // The hung beam less the bolt hole through its height when it is drilled: 6.2.3/6.2.4 and 6.1.7.
  const double bb = std::max(0.0, beam.t - (g.hole == 1 ? d0 : 0.0));
  c.cb[0] = bb * beam.h;
  c.cb[1] = bb * beam.h * beam.h * beam.h / 12.0;
  c.cb[2] = bb * beam.h * beam.h / 6.0;
  if (c.cb[0] > 0.0 && c.cb[2] > 0.0)
  {
    const double sn0 = std::fabs(N) / c.cb[0] * 10.0;
    const double sm = std::fabs(M) * 100.0 / c.cb[2] * 10.0;
    c.cbS[0] = sn0 + sm;
    c.cbS[1] = N >= 0.0 ? sn0 / fb.ft0 + sm / fb.fm : (sn0 / fb.fc0) * (sn0 / fb.fc0) + sm / fb.fm;
    c.cbS[2] = 1.5 * std::fabs(Q) / (fb.kcr * c.cb[0]) * 10.0;
    c.cbS[3] = Ratio(c.cbS[2], fb.fv);
  }

  // The cross timber over the beam carries its own internal forces N_q, Q_q, M_q there, on its
  // section less the bolt hole when the bolt passes it ("Bohrung" 2): 6.2.3/6.2.4 and 6.1.7, as
  // the beam.
  if (g.cross)
  {
    const double Nq = lc.values[4], Qq = lc.values[5], Mq = lc.values[6];
    const double bq = std::max(0.0, cross.t - (g.hole == 2 ? d0 : 0.0));
    const double An = bq * cross.h;
    const double W = bq * cross.h * cross.h / 6.0;
    c.kp[0] = An;
    if (An > 0.0 && W > 0.0)
    {
      const double sn = std::fabs(Nq) / An * 10.0;
      const double sm = std::fabs(Mq) * 100.0 / W * 10.0;
      c.kp[3] = sn + sm;
      c.kp[4] = Nq >= 0.0 ? Ratio(sn, fs.ft0) + Ratio(sm, fs.fm) : Ratio(sn, fs.fc0) * Ratio(sn, fs.fc0) + Ratio(sm, fs.fm);
      c.kp[5] = 1.5 * std::fabs(Qq) / (fs.kcr * An) * 10.0;
      c.kp[6] = Ratio(c.kp[5], fs.fv);
    }
    else if (Nq != 0.0 || Qq != 0.0 || Mq != 0.0)
      c.kp[4] = c.kp[6] = kNotVerified;
  }
  return true;
}

// The sixteen utilisations of a case in the order of the decisive load cases; the post's cross
// pressure under the straps counts with the straps, its block shear and the fasteners' tension
// with the fasteners.
void Utilisations(const HangerCase& c, double u[16])
{
  const double v[16] = {c.hbS[1], c.hbS[3], c.hbC[1], c.hbC[3], c.cbS[1], c.cbS[3], c.cbC[1], c.kp[4],
                        c.kp[6],  c.ppS[1], c.ppS[3], std::max(c.smpS[1], c.press[3]), c.smpS[3], c.weld[3], c.bolt[2],
                        std::max({c.fast[4], c.block[2], c.fast[5], c.fast[6]})};
  std::copy(v, v + 16, u);
}

}  // namespace

bool DesignHanger(Session& s, std::string& message)
{
  HangerDetail& g = s.hanger;
  g.calculated = false;
  g.cases.assign(s.loads.size() + 1, HangerCase());
  std::fill(std::begin(g.decisive), std::end(g.decisive), 0);
  if (!RequireDiameter(s, message))
    return false;
  double best[16] = {};
  double worst = -1.0;
  for (std::size_t i = 0; i < s.loads.size(); ++i)
  {
    HangerCase& c = g.cases[i + 1];
    if (!DesignCase(s, s.loads[i], c, message))
      return false;
    double u[16];
    Utilisations(c, u);
    for (int k = 0; k < 16; ++k)
      if (u[k] > best[k] || g.decisive[k] == 0)
      {
        best[k] = u[k];
        g.decisive[k] = static_cast<int>(i) + 1;
      }
    const double m = *std::max_element(u, u + 16);
    // Load case 0 holds the case of the largest utilisation.
    if (m > worst)
    {
      worst = m;
      g.cases[0] = c;
    }
  }
  g.calculated = true;
  return true;
}

}  // namespace haskel

using haskel::HangerCase;
using haskel::HangerDetail;
using haskel::Session;
using haskel::Trace;

namespace {

template <class Set>
int HangSet(int session, Set set)
{
  std::lock_guard<std::mutex> lock(haskel::g_mutex);
  Session* s = haskel::Find(session);
  if (!s || s->kind != 1)
    return 0;
  set(*s, s->hanger);
  return 1;
}

// A getter of load case 0 … n: its outputs from the case, or 0 with the reason.
template <class Fill>
int HangGet(int session, int loadcase, const char** message, Fill fill)
{
  return haskel::KindCaseGet(
      session, 1, loadcase, message,
      [](const Session& s, std::size_t& count) {
        count = s.hanger.cases.size();
        return s.hanger.calculated;
      },
      [&](Session& s) { fill(s, s.hanger.cases[static_cast<std::size_t>(loadcase)]); });
}

// The getter of one result row of a case: the outputs zeroed, then the row's values in order.
template <class Row>
int HangRow(int session, int loadcase, const char** message, std::initializer_list<double*> out, Row row)
{
  haskel::ZeroOut(out);
  return HangGet(session, loadcase, message, [&](const Session&, const HangerCase& c) { haskel::PutAll(row(c), out); });
}

}  // namespace

extern "C" {

int HASKEL_HANG_SetWeldingLine(int session, double aw, double al, double w0, double w11)
{
  Trace("HASKEL_HANG_SetWeldingLine", session, aw, al, w0, w11);
  return HangSet(session, [&](Session&, HangerDetail& g) {
    g.aw = aw;
    g.al = al;
    g.w0 = w0;
    g.w11 = w11;
  });
}

int HASKEL_HANG_SetScrewBolt(int session, int crossTimber, int hole, double d, double As, double fb)
{
  Trace("HASKEL_HANG_SetScrewBolt", session, crossTimber, hole, d, As, fb);
  return HangSet(session, [&](Session&, HangerDetail& g) {
    g.cross = crossTimber;
    g.hole = hole;
    g.d = d;
    g.As = As;
    g.fb = fb;
  });
}

int HASKEL_HANG_SetSteelPlate(int session, int straps, double b, double h, double l, double s2, double s1, double s0,
                              double s3)
{
  Trace("HASKEL_HANG_SetSteelPlate", session, straps, b, h, l, s2, s1, s0, s3);
  return HangSet(session, [&](Session&, HangerDetail& g) {
    haskel::HangerPlate& p = g.plate[straps ? 1 : 0];
    // Sizes arrive in mm; the session keeps cm.
    p.b = b / 10.0;
    p.t = h / 10.0;
    p.l = l / 10.0;
    p.s0 = s0;
    p.s1 = s1;
    p.s2 = s2;
    p.s3 = s3;
  });
}

int HASKEL_HANG_SetSteelPlate1988(int session, int straps, double s2, double s1, double s0, double s3)
{
  // DIN 1052:1988 is not designed: its values are taken and not used.
  Trace("HASKEL_HANG_SetSteelPlate1988", session, straps, s2, s1, s0, s3);
  return HangSet(session, [](Session&, HangerDetail&) {});
}

int HASKEL_HANG_SetLoadcase(int session, double N, double Q, double M, double A, double Nq, double Qq, double Mq,
                            double Aq, int loadClass)
{
  Trace("HASKEL_HANG_SetLoadcase", session, N, Q, M, A, Nq, Qq, Mq, Aq, loadClass);
  return HangSet(session, [&](Session& s, HangerDetail&) {
    haskel::LoadCase lc;
    const double v[8] = {N, Q, M, A, Nq, Qq, Mq, Aq};
    std::copy(v, v + 8, lc.values);
    lc.loadClass = loadClass;
    s.loads.push_back(lc);
  });
}

// Bearing area b_beam · b_plate (cm²) and the post's net A_n, I_n, W_n at the fastener row.
int HASKEL_HANG_GetResultsHBSection(int session, int loadcase, double* area, double* A, double* I, double* W,
                                    const char** message)
{
  Trace("HASKEL_HANG_GetResultsHBSection", session, loadcase);
  return HangRow(session, loadcase, message, {area, A, I, W}, [](const HangerCase& c) { return c.hb; });
}

// The post in tension, 6.1.2 (6.1): sigma_t,0,d = A/A_n against f_t,0,d; no shear (0).
int HASKEL_HANG_GetResultsHBStressesS(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message)
{
  Trace("HASKEL_HANG_GetResultsHBStressesS", session, loadcase);
  return HangRow(session, loadcase, message, {sigma, relSigma, tau, relTau}, [](const HangerCase& c) { return c.hbS; });
}

// Bearing 6.1.5 (6.3), sigma_c,90,d against k_c,90 f_c,90,d: the beam's upper face under the cross
// timber (A_q / (b_beam b_cross); 0 without a cross timber), then the beam on the pressure plate
// ((A + A_q) / (b_beam b_plate)).
int HASKEL_HANG_GetResultsHBStressesC(int session, int loadcase, double* sigma1, double* rel1, double* sigma0,
                                      double* rel0, const char** message)
{
  Trace("HASKEL_HANG_GetResultsHBStressesC", session, loadcase);
  return HangRow(session, loadcase, message, {sigma1, rel1, sigma0, rel0}, [](const HangerCase& c) { return c.hbC; });
}

// The beam's net section (less the bolt hole when it is drilled through).
int HASKEL_HANG_GetResultsCBSection(int session, int loadcase, double* A, double* I, double* W, const char** message)
{
  Trace("HASKEL_HANG_GetResultsCBSection", session, loadcase);
  return HangRow(session, loadcase, message, {A, I, W}, [](const HangerCase& c) { return c.cb; });
}

// The beam: |N|/A_n + |M|/W_n by 6.2.3 (6.17) / 6.2.4 (6.19); tau = 1.5 Q/(k_cr A_n), 6.1.7.
int HASKEL_HANG_GetResultsCBStressesS(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message)
{
  Trace("HASKEL_HANG_GetResultsCBStressesS", session, loadcase);
  return HangRow(session, loadcase, message, {sigma, relSigma, tau, relTau}, [](const HangerCase& c) { return c.cbS; });
}

// The cross timber's lower face on the beam (A_q / (b_beam b_cross)) against the cross timber's
// k_c,90 f_c,90,d, 6.1.5; without a cross timber the beam on the pressure plate.
int HASKEL_HANG_GetResultsCBStressesC(int session, int loadcase, double* sigma, double* relSigma, const char** message)
{
  Trace("HASKEL_HANG_GetResultsCBStressesC", session, loadcase);
  return HangRow(session, loadcase, message, {sigma, relSigma}, [](const HangerCase& c) { return c.cbC; });
}

// The straps' couple on the post found fasteners in tension (1) or not (0), the cross timber's
// A_n, the compression zone x under a strap above its lower edge (cm), k_c,90 of that bearing, the
// cross timber under its own N_q, Q_q, M_q: sigma = |N_q|/A_n + |M_q|/W_n by 6.2.3 (6.17) / 6.2.4
// (6.19), tau = 1.5 Q_q/(k_cr A_n) against f_v,d (6.1.7), and the utilisations.
int HASKEL_HANG_GetResultsKP(int session, int loadcase, int* ok, double* A, double* length, double* factor,
                             double* sigma, double* relSigma, double* tau, double* relTau, const char** message)
{
  Trace("HASKEL_HANG_GetResultsKP", session, loadcase);
  if (ok)
    *ok = 0;
  return HangRow(session, loadcase, message, {A, length, factor, sigma, relSigma, tau, relTau},
                 [&](const HangerCase& c) {
                   if (ok)
                     *ok = c.kpOk;
                   return c.kp;
                 });
}

// The pressure plate: M/W_n against s0, 1.5 (A/2)/(b t) against s3 (EN 1993-1-1 6.2.5, 6.2.6).
int HASKEL_HANG_GetResultsPPStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                     double* relTau, const char** message)
{
  Trace("HASKEL_HANG_GetResultsPPStresses", session, loadcase);
  return HangRow(session, loadcase, message, {sigma, relSigma, tau, relTau}, [](const HangerCase& c) { return c.ppS; });
}

// The pressure under the timber q (with the bolt through the beam including the plate's weight)
// and the plate's weight g (kN/m), the support force of one bolt (kN), the extreme moment (kNm).
int HASKEL_HANG_GetResultsPPForces(int session, int loadcase, double* load, double* half, double* support,
                                   double* moment, const char** message)
{
  Trace("HASKEL_HANG_GetResultsPPForces", session, loadcase);
  return HangRow(session, loadcase, message, {load, half, support, moment}, [](const HangerCase& c) { return c.ppF; });
}

// The effective width b_m = b - (d + 1 mm), the cantilevers beyond the bolts (with the bolt
// through the beam) or else the load length, the span between the bolts (post + 2 straps + d),
// all cm, the shear area b t and the net A_n, I_n, W_n.
int HASKEL_HANG_GetResultsPPSection(int session, int loadcase, double* bm, double* c, double* l, double* shear,
                                    double* A, double* I, double* W, const char** message)
{
  Trace("HASKEL_HANG_GetResultsPPSection", session, loadcase);
  return HangRow(session, loadcase, message, {bm, c, l, shear, A, I, W}, [](const HangerCase& k) { return k.ppSec; });
}

// A strap: (A/2)/A_n + M_La/W_n against s0 (EN 1993-1-1 6.2.9); no shear (0).
int HASKEL_HANG_GetResultsSMPStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message)
{
  Trace("HASKEL_HANG_GetResultsSMPStresses", session, loadcase);
  return HangRow(session, loadcase, message, {sigma, relSigma, tau, relTau}, [](const HangerCase& c) { return c.smpS; });
}

// exz = t/2 + d/2 (cm), M_La = N exz (kNcm) of one strap, net A_n, I_n, W_n at the fastener row.
int HASKEL_HANG_GetResultsSMPSection(int session, int loadcase, double* exz, double* moment, double* A, double* I,
                                     double* W, const char** message)
{
  Trace("HASKEL_HANG_GetResultsSMPSection", session, loadcase);
  return HangRow(session, loadcase, message, {exz, moment, A, I, W}, [](const HangerCase& c) { return c.smpSec; });
}

// The welds of a strap: A_Naht = 2 aw al (mm²), sigma = (A/2)/A_Naht against w0 (EN 1993-1-8
// 4.5.3.3).
int HASKEL_HANG_GetResultsWeldingLine(int session, int loadcase, double* area, double* sigma, double* allowed,
                                      double* rel, const char** message)
{
  Trace("HASKEL_HANG_GetResultsWeldingLine", session, loadcase);
  return HangRow(session, loadcase, message, {area, sigma, allowed, rel}, [](const HangerCase& c) { return c.weld; });
}

// One screw bolt: N (half the plate's load and its own weight) against A_s f_b (kN).
int HASKEL_HANG_GetResultsScrewBolt(int session, int loadcase, double* N, double* allowed, double* rel,
                                    const char** message)
{
  Trace("HASKEL_HANG_GetResultsScrewBolt", session, loadcase);
  return HangRow(session, loadcase, message, {N, allowed, rel}, [](const HangerCase& c) { return c.bolt; });
}

// Block shear of the post at the straps' fasteners (Annex A): F_bs,Ed, F_bs,Rd (kN), the
// utilisation, A_net,t, A_net,v (mm²) of one face, t_ef (mm).
int HASKEL_HANG_GetResultsBlockShear(int session, int loadcase, double* Ed, double* Rd, double* rel, double* At,
                                     double* Av, double* tef, const char** message)
{
  Trace("HASKEL_HANG_GetResultsBlockShear", session, loadcase);
  return HangRow(session, loadcase, message, {Ed, Rd, rel, At, Av, tef}, [](const HangerCase& c) { return c.block; });
}

// The fasteners: both straps' force / (n_ef AnzS), the tension D of one strap's fasteners from the
// eccentricity, R_d over both shear planes (8.13), R_ax,d of one fastener, the utilisations (the
// axial one of the most loaded fastener), the interaction of a screw (8.28) and n_ef.
int HASKEL_HANG_GetResultsFastener(int session, int loadcase, double* force, double* axial, double* Rd, double* Raxd,
                                   double* rel, double* relAxial, double* relCombined, double* nef,
                                   const char** message)
{
  Trace("HASKEL_HANG_GetResultsFastener", session, loadcase);
  return HangRow(session, loadcase, message, {force, axial, Rd, Raxd, rel, relAxial, relCombined, nef},
                 [](const HangerCase& c) { return c.fast; });
}

// The post across the grain under a strap (6.1.5): the compression D (kN), its peak
// sigma_c,90,d and k_c,90 f_c,90,d (N/mm²), the utilisation, and the tension of the most loaded
// fastener (kN).
int HASKEL_HANG_GetResultsPostPressure(int session, int loadcase, double* D, double* sigma, double* strength,
                                       double* rel, double* tension, const char** message)
{
  Trace("HASKEL_HANG_GetResultsPostPressure", session, loadcase);
  return HangRow(session, loadcase, message, {D, sigma, strength, rel, tension},
                 [](const HangerCase& c) { return c.press; });
}

// The design self-weights (kN) of the pressure plate, one bolt and one strap, and their gamma_G.
int HASKEL_HANG_GetResultsSelfWeights(int session, int loadcase, double* plate, double* bolt, double* strap,
                                      double* gammaG, const char** message)
{
  Trace("HASKEL_HANG_GetResultsSelfWeights", session, loadcase);
  return HangRow(session, loadcase, message, {plate, bolt, strap, gammaG}, [](const HangerCase& c) { return c.weight; });
}

namespace {

int Decisive(int session, int first, std::initializer_list<int*> out, const char** message)
{
  for (int* p : out)
    if (p)
      *p = 0;
  return HangGet(session, 0, message, [&](const Session& s, const HangerCase&) {
    int k = first;
    for (int* p : out)
    {
      if (p)
        *p = s.hanger.decisive[k];
      ++k;
    }
  });
}

}  // namespace

// The load cases (from 1) of the sixteen checks: the post in tension and shear, the beam's upper
// face under the cross timber and its bearing on the plate, the beam's stresses and shear, the
// cross timber on the beam, in bending and in shear, the pressure plate in bending and shear, the
// straps, the welds, the screw bolt, the fasteners.
int HASKEL_HANG_GetDecisiveLC1(int session, int* c1, int* c2, int* c3, int* c4, int* c5, int* c6, int* c7, int* c8,
                               const char** message)
{
  Trace("HASKEL_HANG_GetDecisiveLC1", session);
  return Decisive(session, 0, {c1, c2, c3, c4, c5, c6, c7, c8}, message);
}

int HASKEL_HANG_GetDecisiveLC2(int session, int* c9, int* c10, int* c11, int* c12, int* c13, int* c14, int* c15,
                               int* c16, const char** message)
{
  Trace("HASKEL_HANG_GetDecisiveLC2", session);
  return Decisive(session, 8, {c9, c10, c11, c12, c13, c14, c15, c16}, message);
}

}  // extern "C"
