/*
 * Turns the dimensions of a rolled, hollow or solid shape, given in mm, into an outline, wall
 * midlines, a shape record and torsion constants, all in cm. BuildShape checks and converts the
 * dimensions, then hands them to the builder of that shape, which tests the proportions before it
 * writes to the model. A refused shape leaves an empty model behind. ShapeShearAreas is separate:
 * it starts again from the mm dimensions and takes the area from its caller. No state is kept
 * between calls.
 */
#include "ZanvoShapes.h"

#include <algorithm>
#include <cmath>

namespace zanvo {

namespace {

constexpr double kPi = 3.14159265358979323846;

// Looks at the first n values only and turns away both NaN and infinities.
bool Finite(const double* v, int n)
{
  for (int i = 0; i < n; ++i)
    if (!std::isfinite(v[i]))
      return false;
  return true;
}

// The builders pass the root or inner radius at the wall's start in r0 and at its end in r1; the
// toe radius of a flange goes in r3, at the free end.
Wall MakeWall(double y1, double z1, double y2, double z2, double t, double r0, double r1, double r2,
              double r3)
{
  Wall w;
  w.y1 = y1;
  w.z1 = z1;
  w.y2 = y2;
  w.z2 = z2;
  w.t = t;
  w.r[0] = r0;
  w.r[1] = r1;
  w.r[2] = r2;
  w.r[3] = r3;
  return w;
}

// The corners go round from (ymin, zmax) through (ymax, zmax) and (ymax, zmin) to (ymin, zmin).
void SetBox(ZANVOdefSqs& s, double ymin, double ymax, double zmin, double zmax)
{
  s.y1 = ymin;
  s.z1 = zmax;
  s.y2 = ymax;
  s.z2 = zmax;
  s.y3 = ymax;
  s.z3 = zmin;
  s.y4 = ymin;
  s.z4 = zmin;
}

bool BuildI(const double* d, ShapeModel& m)
{
  const double h = d[0], b = d[1], tw = d[2], tf = d[3], r = d[4];
  if (!(h > 0 && b > tw && tw > 0 && tf > 0 && h > 2 * tf && r >= 0))
    return false;
  const double H = h / 2, B = b / 2, T = tw / 2;
  Contour c;
  // The corners run counter-clockwise, and just the four where web and flanges meet carry the
  // radius. A radius too large for its sides makes this call fail, and the shape is refused.
  if (!MakeRoundedPolygon({{{-B, -H}, 0}, {{B, -H}, 0}, {{B, -H + tf}, 0}, {{T, -H + tf}, r},
                           {{T, H - tf}, r}, {{B, H - tf}, 0}, {{B, H}, 0}, {{-B, H}, 0},
                           {{-B, H - tf}, 0}, {{-T, H - tf}, r}, {{-T, -H + tf}, r}, {{-B, -H + tf}, 0}},
                          c))
    return false;
  m.contours = {c};
  const double hm = (h - tf) / 2;
  // The web reaches to the flange midlines, and each flange is two walls starting there, so the
  // joints are already common end points. For h = 20 and tf = 0.85, hm is 9.575. The web comes
  // first, and callers read it as wall 0.
  m.walls = {MakeWall(0, -hm, 0, hm, tw, r, r, 0, 0),
             MakeWall(0, hm, -B, hm, tf, r, 0, 0, 0), MakeWall(0, hm, B, hm, tf, r, 0, 0, 0),
             MakeWall(0, -hm, -B, -hm, tf, r, 0, 0, 0), MakeWall(0, -hm, B, -hm, tf, r, 0, 0, 0)};
  ZANVOdefSqs& s = m.sqs;
  s.family = ZANVO_FAMILY_ROLLED;
  s.Ptyp = ZANVO_SHAPE_I;
  s.hs = h - 2 * tf;
  s.ts = tw;
  s.r = r;
  s.bo = s.bu = b;
  s.to = s.tu = tf;
  SetBox(s, -B, B, -H, H);
  m.It1 = RolledITorsion(b, tf, h - 2 * tf, tw, r);
  m.centreAtOrigin = true;
  return true;
}

bool BuildU(const double* d, ShapeModel& m)
{
  const double h = d[0], b = d[1], tw = d[2], tf = d[3], r1 = d[4], r2 = d[5], s = d[6] / 100.0;
  if (!(h > 0 && b > tw && tw > 0 && tf > 0 && h > 2 * tf && r1 >= 0 && r2 >= 0 && s >= 0 && s < 0.5))
    return false;
  const double H = h / 2;
  // tf is the thickness at half the flange width, so the inner face slopes about that point. UPN
  // 200 with 8 % slope: zw = 8.85 - 0.08·(3.75 - 0.85) = 8.618 and zt = 8.85 + 0.3 = 9.15, a
  // flange 1.382 cm thick at the web and 0.85 cm at the toe.
  const double zw = H - tf - s * (b / 2 - tw);   // inner flange face at the web
  const double zt = H - tf + s * b / 2;          // inner flange face at the toe
  if (!(zw > 0 && zt < H))
    return false;
  Contour c;
  if (!MakeRoundedPolygon({{{0, -H}, 0}, {{b, -H}, 0}, {{b, -zt}, r2}, {{tw, -zw}, r1},
                           {{tw, zw}, r1}, {{b, zt}, r2}, {{b, H}, 0}, {{0, H}, 0}},
                          c))
    return false;
  m.contours = {c};
  // Midway between the thickness at the web and at the toe: (1.382 + 0.85)/2 = 1.116 = 1.15 -
  // 0.08·0.85/2 for UPN 200.
  const double tm = tf - s * tw / 2;   // mean flange thickness over the free flange
  const double zm = H - tm / 2;
  m.walls = {MakeWall(tw / 2, -zm, tw / 2, zm, tw, r1, r1, 0, 0),
             MakeWall(tw / 2, zm, b, zm, tm, r1, 0, 0, r2),
             MakeWall(tw / 2, -zm, b, -zm, tm, r1, 0, 0, r2)};
  ZANVOdefSqs& q = m.sqs;
  q.family = ZANVO_FAMILY_ROLLED;
  q.Ptyp = ZANVO_SHAPE_U;
  q.hs = h - 2 * tf;
  q.ts = tw;
  q.r = r1;
  q.r2 = r2;
  q.bo = q.bu = b;
  q.to = q.tu = tf;
  SetBox(q, 0, b, -H, H);
  // The open walls with the full flange width and the web between the flanges; the fillets'
  // share is left out, which keeps the value a little below that of the section tables.
  m.It1 = (2 * b * tf * tf * tf + (h - 2 * tf) * tw * tw * tw) / 3.0;
  return true;
}

bool BuildL(const double* d, ShapeModel& m)
{
  const double h = d[0], b = d[1], t = d[2], r1 = d[3], r2 = d[4];
  if (!(h > t && b > t && t > 0 && r1 >= 0 && r2 >= 0))
    return false;
  Contour c;
  if (!MakeRoundedPolygon({{{0, 0}, 0}, {{b, 0}, 0}, {{b, t}, r2}, {{t, t}, r1}, {{t, h}, r2}, {{0, h}, 0}}, c))
    return false;
  m.contours = {c};
  // Both legs start where their midlines meet, at (t/2, t/2) from the heel.
  m.walls = {MakeWall(t / 2, t / 2, b, t / 2, t, r1, 0, 0, r2),
             MakeWall(t / 2, t / 2, t / 2, h, t, r1, 0, 0, r2)};
  ZANVOdefSqs& q = m.sqs;
  q.family = ZANVO_FAMILY_ROLLED;
  q.Ptyp = ZANVO_SHAPE_L;
  q.hs = h - t;   // so that hs + to + tu is the height, as for every shape
  q.ts = t;
  q.r = r1;
  q.r2 = r2;
  q.bo = 0;
  q.to = 0;
  q.bu = b;
  q.tu = t;
  SetBox(q, 0, b, 0, h);
  // The corner square is counted once, in the leg along y: L 100x10 gives (10 + 10 - 1)·1/3 = 6.33
  // cm⁴.
  m.It1 = (b + h - t) * t * t * t / 3.0;
  return true;
}

bool BuildRHS(const double* d, ShapeModel& m)
{
  const double h = d[0], b = d[1], t = d[2], ro = d[3], ri = d[4];
  if (!(h > 2 * t && b > 2 * t && t > 0 && ro >= 0 && ri >= 0))
    return false;
  const double H = h / 2, B = b / 2, Hi = H - t, Bi = B - t;
  Contour outer, inner;
  if (!MakeRoundedPolygon({{{-B, -H}, ro}, {{B, -H}, ro}, {{B, H}, ro}, {{-B, H}, ro}}, outer) ||
      !MakeRoundedPolygon({{{-Bi, -Hi}, ri}, {{Bi, -Hi}, ri}, {{Bi, Hi}, ri}, {{-Bi, Hi}, ri}}, inner))
    return false;
  // The inner outline runs against the outer one, so that a signed area integral subtracts the
  // hole.
  m.contours = {outer, Reversed(inner)};
  const double hm = (h - t) / 2, bm = (b - t) / 2;
  m.walls = {MakeWall(-bm, -hm, bm, -hm, t, ri, ri, ro, ro), MakeWall(bm, -hm, bm, hm, t, ri, ri, ro, ro),
             MakeWall(bm, hm, -bm, hm, t, ri, ri, ro, ro), MakeWall(-bm, hm, -bm, -hm, t, ri, ri, ro, ro)};
  ZANVOdefSqs& q = m.sqs;
  q.family = ZANVO_FAMILY_HOLLOW;
  q.Ptyp = ZANVO_SHAPE_RHS;
  q.hs = h - 2 * t;
  q.ts = t;
  q.r = ri;
  q.r2 = ro;
  q.bo = q.bu = b;
  q.to = q.tu = t;
  SetBox(q, -B, B, -H, H);
  // EN 10219-2, Annex B: It = t³·hp/3 + 2·K·Ap with the mean corner radius Rc.
  const double rc = (ro + ri) / 2;
  // Rounding four sharp corners of the midline shortens it by 2·rc·(4 - π) and takes rc²·(4 - π)
  // off the enclosed area.
  const double hp = 2 * ((b - t) + (h - t)) - 2 * rc * (4 - kPi);
  const double ap = (b - t) * (h - t) - rc * rc * (4 - kPi);
  const double k = 2 * ap * t / hp;
  m.It1 = t * t * t * hp / 3.0;
  m.It2 = 2 * k * ap;
  m.centreAtOrigin = true;
  m.closed = true;
  return true;
}

bool BuildCHS(const double* d, ShapeModel& m)
{
  const double D = d[0], t = d[1];
  if (!(D > 2 * t && t > 0))
    return false;
  const double R = D / 2, Ri = R - t;
  m.contours = {MakeCircle({0, 0}, R, true), MakeCircle({0, 0}, Ri, false)};
  const double rm = (D - t) / 2;
  const int n = 16;
  for (int i = 0; i < n; ++i)
  {
    // The last chord ends at 2π, which can miss the first start point by a rounding error; the
    // node tolerance of AnalyseThinWalled still closes the ring.
    const double a1 = 2 * kPi * i / n, a2 = 2 * kPi * (i + 1) / n;
    m.walls.push_back(MakeWall(rm * std::cos(a1), rm * std::sin(a1), rm * std::cos(a2), rm * std::sin(a2),
                               t, 0, 0, 0, 0));
  }
  ZANVOdefSqs& q = m.sqs;
  q.family = ZANVO_FAMILY_HOLLOW;
  q.Ptyp = ZANVO_SHAPE_CHS;
  q.hs = D - 2 * t;
  q.ts = t;
  q.bo = q.bu = D;
  q.to = q.tu = t;
  SetBox(q, -R, R, -R, R);
  const double it = kPi * (std::pow(D, 4) - std::pow(D - 2 * t, 4)) / 32.0;
  m.It1 = kPi * (D - t) * t * t * t / 3.0;
  // The closed share is the exact total less the open-wall share, so the two add up to the exact
  // value whatever the wall thickness. CHS 168.3x6.3: about 4.2 of 2107 cm⁴ is It1.
  m.It2 = it - m.It1;
  m.centreAtOrigin = true;
  m.closed = true;
  return true;
}

bool BuildRect(const double* d, ShapeModel& m)
{
  const double h = d[0], b = d[1];
  if (!(h > 0 && b > 0))
    return false;
  const double H = h / 2, B = b / 2;
  Contour c;
  if (!MakeRoundedPolygon({{{-B, -H}, 0}, {{B, -H}, 0}, {{B, H}, 0}, {{-B, H}, 0}}, c))
    return false;
  m.contours = {c};
  // The wall follows the longer side, so its thickness is the shorter one; a square takes the
  // upright wall.
  m.walls = {h >= b ? MakeWall(0, -H, 0, H, b, 0, 0, 0, 0) : MakeWall(-B, 0, B, 0, h, 0, 0, 0, 0)};
  ZANVOdefSqs& q = m.sqs;
  q.family = ZANVO_FAMILY_SOLID;
  q.Ptyp = ZANVO_SHAPE_RECT;
  q.hs = h;
  q.ts = b;
  q.bo = q.bu = b;
  SetBox(q, -B, B, -H, H);
  m.It1 = SolidRectangleTorsion(h, b);
  m.centreAtOrigin = true;
  return true;
}

} // namespace

int ShapeDimensionCount(int shape)
{
  switch (shape)
  {
  case ZANVO_SHAPE_I: return 5;
  case ZANVO_SHAPE_U: return 7;
  case ZANVO_SHAPE_L: return 5;
  case ZANVO_SHAPE_RHS: return 5;
  case ZANVO_SHAPE_RECT: return 2;
  case ZANVO_SHAPE_CHS: return 2;
  default: return 0;
  }
}

bool BuildShape(int shape, const double* dimsMm, ShapeModel& out)
{
  // Cleared before the checks, so a refusal cannot leave the previous shape in place.
  out = ShapeModel{};
  const int n = ShapeDimensionCount(shape);
  if (n == 0 || !Finite(dimsMm, n))
    return false;
  double d[16] = {};
  for (int i = 0; i < n; ++i)
    d[i] = dimsMm[i] / 10.0;   // mm to cm
  // The loop has divided the slope by 10 as well, so it is written again; BuildU turns 8 into
  // 0.08.
  if (shape == ZANVO_SHAPE_U)
    d[6] = dimsMm[6];          // the flange slope stays in %
  bool ok = false;
  switch (shape)
  {
  case ZANVO_SHAPE_I: ok = BuildI(d, out); break;
  case ZANVO_SHAPE_U: ok = BuildU(d, out); break;
  case ZANVO_SHAPE_L: ok = BuildL(d, out); break;
  case ZANVO_SHAPE_RHS: ok = BuildRHS(d, out); break;
  case ZANVO_SHAPE_RECT: ok = BuildRect(d, out); break;
  case ZANVO_SHAPE_CHS: ok = BuildCHS(d, out); break;
  default: break;
  }
  if (!ok)
    out = ShapeModel{};
  return ok;
}

void ShapeShearAreas(int shape, const double* dimsMm, double A, double& Avy, double& Avz)
{
  double d[8] = {};
  for (int i = 0; i < ShapeDimensionCount(shape) && i < 6; ++i)
    d[i] = dimsMm[i] / 10.0;
  // Stays the answer for the solid rectangle and for an unknown shape.
  Avy = Avz = A;
  switch (shape)
  {
  case ZANVO_SHAPE_I:
  {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3], r = d[4], hw = h - 2 * tf;
    // IPE 200: 28.48 - 17 + (0.56 + 2.4)·0.85 = 14.0 cm², above the web's own 18.3·0.56 = 10.2
    // cm², which is the lower bound.
    Avz = std::max(A - 2 * b * tf + (tw + 2 * r) * tf, hw * tw);   // η = 1
    Avy = A - hw * tw;
    break;
  }
  case ZANVO_SHAPE_U:
  {
    const double h = d[0], b = d[1], tw = d[2], tf = d[3], r1 = d[4], hw = h - 2 * tf;
    // One r1 instead of two, since a channel has a fillet on one side of the web only.
    Avz = A - 2 * b * tf + (tw + r1) * tf;
    Avy = A - hw * tw;
    break;
  }
  case ZANVO_SHAPE_L:
    Avz = d[0] * d[2];
    Avy = d[1] * d[2];
    break;
  case ZANVO_SHAPE_RHS:
    Avz = A * d[0] / (d[0] + d[1]);
    Avy = A * d[1] / (d[0] + d[1]);
    break;
  case ZANVO_SHAPE_CHS:
    Avy = Avz = 2 * A / kPi;
    break;
  default:
    break;
  }
}

double RolledITorsion(double b, double tf, double hs, double tw, double r)
{
  const double alpha = (0.145 + 0.1 * r / tf) * tw / tf;
  // Diameter of the circle inscribed where web and flange meet. Without fillets it becomes tf +
  // tw²/(4·tf), so r = 0 needs no special case.
  const double D = ((tw / 4 + r) * tw + (tf + r) * (tf + r)) / (2 * r + tf);
  return 2 * b * tf * tf * tf / 3 * (1 - 0.63 * tf / b) + hs * tw * tw * tw / 3 + 2 * alpha * std::pow(D, 4);
}

double SolidRectangleTorsion(double h, double b)
{
  const double a = std::max(h, b), c = std::min(h, b);
  double sum = 0.0;
  // The terms fall with the fifth power of n, so the first odd ones decide the sum: for h/b = 2 it
  // is about 1.0008, of which n = 1 gives 0.9963.
  for (int n = 1; n < 200; n += 2)
    sum += std::tanh(n * kPi * a / (2 * c)) / std::pow(n, 5);
  return a * c * c * c / 3 * (1 - 192 / std::pow(kPi, 5) * (c / a) * sum);
}

} // namespace zanvo
