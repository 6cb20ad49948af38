// The profile of a design handle from the cross-section library, its class after EN 1993-1-1
// Table 5.2, the buckling curves and the elastic stress check.
#include "BrenthProfile.h"

#include <zanvo.h>

#include <algorithm>
#include <cmath>

namespace brenth {

namespace {

const double kPi = 3.14159265358979323846;

bool Same(double a, double b)
{
  return std::fabs(a - b) < 1e-6;
}

// A welded I section: two horizontal flange lines and one vertical web line between them.
bool ReadWeldedI(int section, Profile& p)
{
  if (ZANVO_PRO_GetnWLine(section) != 3)
    return false;
  ZANVOdefWLine l[3];
  for (int i = 0; i < 3; ++i)
    if (ZANVO_PRO_GetWLine(section, i, &l[i]) < 0)
      return false;
  int web = -1;
  std::vector<int> flanges;
  for (int i = 0; i < 3; ++i) {
    if (Same(l[i].y1, l[i].y2) && !Same(l[i].z1, l[i].z2))
      web = i;
    else if (Same(l[i].z1, l[i].z2) && !Same(l[i].y1, l[i].y2))
      flanges.push_back(i);
  }
  if (web < 0 || flanges.size() != 2)
    return false;
  const ZANVOdefWLine& w = l[web];
  const ZANVOdefWLine* top = &l[flanges[0]];
  const ZANVOdefWLine* bot = &l[flanges[1]];
  if (top->z1 < bot->z1)
    std::swap(top, bot);
  const double zt = std::max(w.z1, w.z2), zb = std::min(w.z1, w.z2);
  if (!Same(zt, top->z1) || !Same(zb, bot->z1))
    return false;
  for (const ZANVOdefWLine* f : {top, bot})
    if (w.y1 < std::min(f->y1, f->y2) || w.y1 > std::max(f->y1, f->y2))
      return false;
  p.bo = std::fabs(top->y2 - top->y1);
  p.to = top->t;
  p.bu = std::fabs(bot->y2 - bot->y1);
  p.tu = bot->t;
  p.tw = w.t;
  p.h = zt - zb + 0.5 * (p.to + p.tu);
  p.hs = p.h - p.to - p.tu;
  p.b = std::max(p.bo, p.bu);
  p.family = BRENTH_FAMILY_WELDED_I;
  return true;
}

}  // namespace

double Profile::Wely() const
{
  const double e = std::max(zmax - zc, zc - zmin);
  return e > 0.0 ? Iy / e : 0.0;
}

double Profile::Welz() const
{
  const double e = std::max(ymax - yc, yc - ymin);
  return e > 0.0 ? Iz / e : 0.0;
}

double Profile::Wt() const
{
  // closed cells by Bredt's formula, open walls by It / t
  if (family == BRENTH_FAMILY_RHS)
    return 2.0 * (h - t) * (b - t) * t;
  if (family == BRENTH_FAMILY_CHS)
    return 2.0 * kPi * (D - t) * (D - t) / 4.0 * t;
  return tmax > 0.0 ? It / tmax : 0.0;
}

namespace {
bool Inclined(const Profile& p)
{
  return std::fabs(p.Iyz) > 1e-6 * (p.Iy + p.Iz);
}
double Mean(const Profile& p)
{
  return 0.5 * (p.Iy + p.Iz);
}
double Radius(const Profile& p)
{
  return std::hypot(0.5 * (p.Iy - p.Iz), p.Iyz);
}
}  // namespace

double Profile::IBuckleY() const
{
  return Inclined(*this) ? Mean(*this) + Radius(*this) : Iy;
}

double Profile::IBuckleZ() const
{
  // an angle buckles about its minor principal axis
  return Inclined(*this) ? Mean(*this) - Radius(*this) : Iz;
}

Forces ReadForces(const double* v)
{
  Forces f;
  if (!v)
    return f;
  f.N = v[0];
  f.Vy = v[1];
  f.Vz = v[2];
  f.Mx = v[3] * 100.0;
  f.My = v[4] * 100.0;
  f.Mz = v[5] * 100.0;
  return f;
}

bool LoadProfile(int section, Profile& p)
{
  if (ZANVO_PRO_Calculate(section) <= 0)
    return false;
  ZANVOdefGqs g{};
  ZANVOdefTqs tq{};
  ZANVOdefPlastic pl{};
  if (ZANVO_PRO_GetResultGqs(section, &g) < 0 || ZANVO_PRO_GetResultTqs(section, 0, &tq) < 0 ||
      ZANVO_PRO_GetResultPlastic(section, &pl) < 0)
    return false;
  p.A = g.A;
  p.Iy = g.Azz;
  p.Iz = g.Ayy;
  p.Iyz = g.Ayz;
  p.It = g.Ito + g.Itg;
  p.Iw = g.Aww;
  p.yc = g.y0;
  p.zc = g.z0;
  p.ym = g.ym;
  p.zm = g.zm;
  p.phi = g.phi;
  p.phiDeg = g.phi * 180.0 / kPi;
  p.ymin = tq.ymin;
  p.ymax = tq.ymax;
  p.zmin = tq.zmin;
  p.zmax = tq.zmax;
  p.Wply = pl.Wply;
  p.Wplz = pl.Wplz;
  p.Avy = pl.Avy;
  p.Avz = pl.Avz;
  if (!(p.A > 0.0) || !(p.Iy > 0.0) || !(p.Iz > 0.0))
    return false;

  ZANVOdefCalcParams b1{}, b2{};
  const int shape = ZANVO_PRO_GetCalcType(section, &b1, &b2);
  const double* d = b1.v;
  const double mm = 0.1;
  switch (shape) {
    case ZANVO_SHAPE_I:
    case ZANVO_SHAPE_U:  // the same dimensions: h, b, web, flange, root radius
      p.family = shape == ZANVO_SHAPE_I ? BRENTH_FAMILY_I : BRENTH_FAMILY_U;
      p.h = d[0] * mm;
      p.b = p.bo = p.bu = d[1] * mm;
      p.tw = d[2] * mm;
      p.to = p.tu = d[3] * mm;
      p.r = d[4] * mm;
      p.hs = p.h - 2.0 * p.to;
      break;
    case ZANVO_SHAPE_L:
      p.family = BRENTH_FAMILY_L;
      p.h = d[0] * mm;
      p.b = d[1] * mm;
      p.t = p.tw = d[2] * mm;
      p.r = d[3] * mm;
      p.hs = p.h;
      break;
    case ZANVO_SHAPE_RHS:
      p.family = BRENTH_FAMILY_RHS;
      p.h = p.hs = d[0] * mm;
      p.b = p.bo = p.bu = d[1] * mm;
      p.t = p.tw = p.to = p.tu = d[2] * mm;
      p.r = d[3] * mm;
      break;
    case ZANVO_SHAPE_CHS:
      p.family = BRENTH_FAMILY_CHS;
      p.D = p.h = p.b = d[0] * mm;
      p.t = p.tw = d[1] * mm;
      break;
    case ZANVO_SHAPE_RECT:
      p.family = BRENTH_FAMILY_SOLID;
      p.h = d[0] * mm;
      p.b = d[1] * mm;
      break;
    default:
      p.welded = true;
      if (!ReadWeldedI(section, p)) {
        p.family = BRENTH_FAMILY_OTHER;
        p.h = p.zmax - p.zmin;
        p.b = p.ymax - p.ymin;
        const int n = ZANVO_PRO_GetnWLine(section);
        for (int i = 0; i < n; ++i) {
          ZANVOdefWLine l{};
          if (ZANVO_PRO_GetWLine(section, i, &l) >= 0)
            p.walls.push_back({std::hypot(l.y2 - l.y1, l.z2 - l.z1), l.t});
        }
      }
      break;
  }
  p.tmax = std::max({p.tw, p.to, p.tu, p.t});
  for (const auto& w : p.walls)
    p.tmax = std::max(p.tmax, w.second);
  if (p.family == BRENTH_FAMILY_SOLID)
    p.tmax = std::min(p.h, p.b);

  // stress points: the corners of the outline; a circle by 36 points on its outer edge
  if (p.family == BRENTH_FAMILY_CHS) {
    for (int k = 0; k < 36; ++k)
      p.points.push_back({0.5 * p.D * std::cos(k * kPi / 18.0), 0.5 * p.D * std::sin(k * kPi / 18.0)});
  } else {
    int count = 0;
    if (ZANVO_PRO_GetDrawingPoints(section, nullptr, &count) == 0 && count > 0) {
      std::vector<ZANVOdefDrawPt> pts(static_cast<size_t>(count));
      ZANVO_PRO_GetDrawingPoints(section, pts.data(), &count);
      for (int k = 0; k < count && p.points.size() < BRENTH_EL_POINTS; ++k)
        if (pts[k].kind >= -1 && pts[k].kind <= 1)
          p.points.push_back({pts[k].x - p.yc, pts[k].y - p.zc});
    }
    if (p.points.empty())
      for (double y : {p.ymin, p.ymax})
        for (double z : {p.zmin, p.zmax})
          p.points.push_back({y - p.yc, z - p.zc});
  }
  return true;
}

double Epsilon(const Profile& p, double fy)
{
  return std::sqrt((p.din ? 240.0 : 235.0) / fy);
}

namespace {

// Class of an internal compression part of width c and thickness t (cm): EN 1993-1-1
// Table 5.2, sheet 1. Nalpha (kN, compression positive) is the normal force that moves the
// plastic neutral axis across this part; sN (kN/cm², compression positive) the elastic stress
// of the normal force and sM that of the bending at the part's ends.
int InternalClass(double c, double t, double fy, double eps, double Nalpha, double sN, double sM)
{
  if (c <= 0.0 || t <= 0.0)
    return 1;
  const double fyc = fy * 0.1;  // kN/cm²
  const double sc = sN + std::fabs(sM);
  const double st = sN - std::fabs(sM);
  if (sc <= 1e-12)
    return 1;  // the part is in tension throughout
  const double ct = c / t;
  // α: the compressed share of the part in the plastic distribution
  double alpha = 1.0;
  if (std::fabs(sM) > 1e-12)
    alpha = std::clamp(0.5 * (1.0 + Nalpha / (c * t * fyc)), 0.0, 1.0);
  alpha = std::max(alpha, 1e-6);
  const double l1 = alpha > 0.5 ? 396.0 * eps / (13.0 * alpha - 1.0) : 36.0 * eps / alpha;
  const double l2 = alpha > 0.5 ? 456.0 * eps / (13.0 * alpha - 1.0) : 41.5 * eps / alpha;
  const double psi = st / sc;
  const double l3 = psi > -1.0 ? 42.0 * eps / (0.67 + 0.33 * psi)
                               : 62.0 * eps * (1.0 - psi) * std::sqrt(-psi);
  if (ct <= l1)
    return 1;
  if (ct <= l2)
    return 2;
  return ct <= l3 ? 3 : 4;
}

// Class of an outstand flange in compression: Table 5.2, sheet 2 (uniform compression, the
// safe side for a flange that also bends about the weak axis).
int OutstandClass(double c, double t, double eps)
{
  if (c <= 0.0 || t <= 0.0)
    return 1;
  const double ct = c / t;
  return ct <= 9.0 * eps ? 1 : ct <= 10.0 * eps ? 2 : ct <= 14.0 * eps ? 3 : 4;
}

}  // namespace

int SectionClass(const Profile& p, double fy, const Forces& f)
{
  const double eps = Epsilon(p, fy);
  const double Nc = -f.N;  // compression positive
  const bool bending = std::fabs(f.My) > 1e-9 || std::fabs(f.Mz) > 1e-9;
  const bool compressed = Nc > 1e-9 || bending;
  if (!compressed)
    return 1;
  switch (p.family) {
    case BRENTH_FAMILY_I:
    case BRENTH_FAMILY_WELDED_I:
    case BRENTH_FAMILY_U: {
      const bool rolled = p.family != BRENTH_FAMILY_WELDED_I;
      const double cw = p.hs - (rolled ? 2.0 * p.r : 0.0);
      // the flanges yield in bending first: the whole normal force moves the plastic neutral
      // axis within the web
      const int web = InternalClass(cw, p.tw, fy, eps, Nc, Nc / p.A, f.My * 0.5 * cw / p.Iy);
      int flange = 1;
      const double tf = std::min(p.to, p.tu);
      const double bf = std::min(p.bo, p.bu);
      if (Nc > 1e-9 || bending) {
        const double c = p.family == BRENTH_FAMILY_U ? bf - p.tw - p.r
                                                     : 0.5 * (bf - p.tw) - (rolled ? p.r : 0.0);
        flange = OutstandClass(c, tf, eps);
      }
      return std::max(web, flange);
    }
    case BRENTH_FAMILY_RHS: {
      // Table 5.2, sheet 1 with c = h - 3t (b - 3t): two webs share the normal force; a
      // flange of the compressed side is in uniform compression
      const double cw = p.h - 3.0 * p.t, cf = p.b - 3.0 * p.t;
      const int web = InternalClass(cw, p.t, fy, eps, 0.5 * Nc, Nc / p.A, f.My * 0.5 * cw / p.Iy);
      const int side = InternalClass(cf, p.t, fy, eps, 0.5 * Nc, Nc / p.A, f.Mz * 0.5 * cf / p.Iz);
      int flange = 1;
      if (std::fabs(f.My) > 1e-9)
        flange = InternalClass(cf, p.t, fy, eps, 0.0, 1.0, 0.0);
      int flangeZ = 1;
      if (std::fabs(f.Mz) > 1e-9)
        flangeZ = InternalClass(cw, p.t, fy, eps, 0.0, 1.0, 0.0);
      return std::max({web, side, flange, flangeZ});
    }
    case BRENTH_FAMILY_CHS: {
      // Table 5.2, sheet 3: d/t against 50, 70 and 90 ε²
      const double dt = p.D / p.t, e2 = eps * eps;
      return dt <= 50.0 * e2 ? 1 : dt <= 70.0 * e2 ? 2 : dt <= 90.0 * e2 ? 3 : 4;
    }
    case BRENTH_FAMILY_L: {
      // Table 5.2, sheet 3: angles in compression are class 3 at best
      if (Nc > 1e-9) {
        const bool ok = p.h / p.t <= 15.0 * eps && (p.b + p.h) / (2.0 * p.t) <= 11.5 * eps;
        return ok ? 3 : 4;
      }
      return OutstandClass(std::max(p.h, p.b) - p.t - p.r, p.t, eps);
    }
    case BRENTH_FAMILY_SOLID:
      return 1;
    default: {
      // sections of wall lines: every wall as an outstand in compression, the safe side
      int cls = 1;
      for (const auto& w : p.walls)
        cls = std::max(cls, OutstandClass(w.first - 0.5 * p.tmax, w.second, eps));
      return cls;
    }
  }
}

double CurveAlpha(char c)
{
  // EN 1993-1-1 Table 6.1 (DIN 18800-2 Table 4: a 0.21, b 0.34, c 0.49, d 0.76)
  switch (c) {
    case 'a': return 0.21;
    case 'b': return 0.34;
    case 'c': return 0.49;
    case 'd': return 0.76;
    default: return 0.13;  // a0
  }
}

double Chi(char curve, double lambda)
{
  // EN 1993-1-1 (6.49); DIN 18800-2 Element 304, Eq. (4a): the same curves. Up to λ̄ = 0.2
  // no reduction.
  if (lambda <= 0.2)
    return 1.0;
  const double a = CurveAlpha(curve);
  const double phi = 0.5 * (1.0 + a * (lambda - 0.2) + lambda * lambda);
  return std::min(1.0, 1.0 / (phi + std::sqrt(phi * phi - lambda * lambda)));
}

char TableCurveY(const Profile& p, double fy)
{
  // EN 1993-1-1 Table 6.2 (DIN 18800-2 Table 5 agrees for these shapes; tf in mm)
  const double tf = std::max(p.to, p.tu) * 10.0;
  const bool s460 = !p.din && fy >= 440.0;
  switch (p.family) {
    case BRENTH_FAMILY_I:
      if (p.h / p.b > 1.2)
        return tf <= 40.0 ? (s460 ? '`' : 'a') : (s460 ? 'a' : 'b');
      return tf <= 100.0 ? (s460 ? 'a' : 'b') : (s460 ? 'c' : 'd');
    case BRENTH_FAMILY_WELDED_I:
      return tf <= 40.0 ? 'b' : 'c';
    case BRENTH_FAMILY_RHS:
    case BRENTH_FAMILY_CHS:
      // cold-formed hollow sections (the catalogue's EN 10219 series): curve c (DIN: b)
      return p.din ? 'b' : 'c';
    case BRENTH_FAMILY_L:
      return 'b';
    default:
      return 'c';  // channels, solid and other sections
  }
}

char TableCurveZ(const Profile& p, double fy)
{
  const double tf = std::max(p.to, p.tu) * 10.0;
  const bool s460 = !p.din && fy >= 440.0;
  switch (p.family) {
    case BRENTH_FAMILY_I:
      if (p.h / p.b > 1.2)
        return tf <= 40.0 ? (s460 ? '`' : 'b') : (s460 ? 'a' : 'c');
      return tf <= 100.0 ? (s460 ? 'a' : 'c') : (s460 ? 'c' : 'd');
    case BRENTH_FAMILY_WELDED_I:
      return tf <= 40.0 ? 'c' : 'd';
    default:
      return TableCurveY(p, fy);
  }
}

double CriticalMoment(const Profile& p, double L, const BRENTHdefLTBParams& q)
{
  // Elastic critical moment of a member bent about y: the three-factor formula (C1, C2, zg)
  // for doubly symmetric sections, Mcr = C1 π²E Iz/(kL)² {√[(k/kw)² Iw/Iz + (kL)² G It/(π²E Iz)
  // + (C2 zg)²] − C2 zg}
  if (L <= 0.0)
    return 0.0;
  const double C1 = q.C1 > 0.0 ? q.C1 : 1.0;
  const double k = q.k > 0.0 ? q.k : 1.0, kw = q.kw > 0.0 ? q.kw : 1.0;
  const double E = p.E * 0.1, G = p.G * 0.1;  // kN/cm²
  const double kL = k * L;
  const double Nz = kPi * kPi * E * p.Iz / (kL * kL);
  const double c2zg = q.C2 * q.zg;
  const double root = (k / kw) * (k / kw) * p.Iw / p.Iz + kL * kL * G * p.It / (kPi * kPi * E * p.Iz) +
                      c2zg * c2zg;
  return C1 * Nz * (std::sqrt(root) - c2zg);
}

int CalcElastic(const Profile& p, double fy, const Forces& f, BRENTHdefElastic& r)
{
  // EN 1993-1-1, 6.2.1(5) (DIN 18800-1, Elements 745 to 747): σx, τ and σv = √(σx² + 3τ²)
  // against fy/γM0; the shear stress is the mean one over the shear areas plus the torsional
  // stress, taken at every stress point (the safe side).
  std::fill(std::begin(r.v), std::end(r.v), 0.0);
  const double fyd = fy * 0.1 / p.gM0;
  if (!(fyd > 0.0))
    return 0;
  const double det = p.Iy * p.Iz - p.Iyz * p.Iyz;
  if (!(det > 0.0))
    return 0;
  double tau = 0.0;
  if (p.Avz > 0.0)
    tau += std::fabs(f.Vz) / p.Avz;
  if (p.Avy > 0.0)
    tau += std::fabs(f.Vy) / p.Avy;
  const double Wt = p.Wt();
  if (Wt > 0.0)
    tau += std::fabs(f.Mx) / Wt;
  double best = -1.0;
  int n = 0;
  for (const auto& pt : p.points) {
    const double y = pt.first, z = pt.second;
    // My positive with tension at the bottom (z below the centroid negative)
    const double s = f.N / p.A + (-f.My * (p.Iz * z - p.Iyz * y) + f.Mz * (p.Iy * y - p.Iyz * z)) / det;
    const double sv = std::sqrt(s * s + 3.0 * tau * tau);
    const double uS = std::fabs(s) / fyd, uT = tau * std::sqrt(3.0) / fyd, uV = sv / fyd;
    const double u = std::max({uS, uT, uV});
    if (n < BRENTH_EL_POINTS) {
      double* q = &r.v[8 + 6 * n];
      q[0] = y;
      q[1] = z;
      q[2] = s;
      q[3] = tau;
      q[4] = sv;
      q[5] = u;
      ++n;
    }
    if (u > best) {
      best = u;
      r.v[BRENTH_EL_SIGMA] = s;
      r.v[BRENTH_EL_TAU] = tau;
      r.v[BRENTH_EL_SIGMAV] = sv;
      r.v[BRENTH_EL_AUSN_SIGMA] = uS;
      r.v[BRENTH_EL_AUSN_SIGMAV] = uV;
      r.v[BRENTH_EL_AUSN_TAU] = uT;
    }
  }
  r.v[0] = n;
  r.v[1] = std::max(best, 0.0);
  r.v[BRENTH_EL_FYD] = fyd;
  return 1;
}

} // namespace brenth
