// Test and benchmark support: builds small plane-frame models in the kernel's record database,
// either with the derived fields that the model check would write (flexibilities, lengths,
// angles, internal load form, load links, equation numbers) for the assembly steps, or in the
// input form that the commands check themselves; reads results through the delivery functions.
#pragma once

#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace drovik_fixture {

constexpr double rigid = -1.0;

// Support or hinge type with spring values c (negative rigid, 0 free).
inline void gele(int nr, double c0, double c1, double c2, double c3, double c4, double c5)
{
  drovik_gele g = {};
  g.nr = nr;
  const double c[6] = {c0, c1, c2, c3, c4, c5};
  for (int i = 0; i < 6; ++i) {
    if (c[i] < 0.0 || c[i] > 1e15) {
      g.c[i] = -1e15;
      g.flex[i] = 0.0;
    } else {
      g.c[i] = c[i];
      g.flex[i] = c[i] > 0.0 ? 1.0 / c[i] : 1e15;
      if (i >= 3)
        g.flex[i] = std::min(g.flex[i], 1e10);
    }
  }
  dbm_put(DROVIK_CH_GELE, nr, &g);
}

inline void mate(int nr, double E, double G, double gamma = 0.0, double alpha_t = 0.0)
{
  drovik_mate m = {};
  m.nr = nr;
  m.E = E;
  m.G = G;
  m.gamma = gamma;
  m.alpha_t = alpha_t;
  m.divisor = 1.0;
  dbm_put(DROVIK_CH_MATE, nr, &m);
}

inline void quer(int nr, int mat, double A, double Iy, double Iz, double It, double Ay = 0.0,
                 double Az = 0.0, double hy = 0.0, double hz = 0.0)
{
  drovik_quer q = {};
  q.nr = nr;
  q.mat = mat;
  q.A = A;
  q.Iy = Iy;
  q.Iz = Iz;
  q.It = It;
  q.Ay = Ay;
  q.Az = Az;
  q.hy = hy;
  q.hz = hz;
  dbm_put(DROVIK_CH_QUER, nr, &q);
}

inline void knot(int nr, double x, double z, int support = 0, int kosy = 0)
{
  drovik_knot k = {};
  k.nr = nr;
  k.x = x;
  k.z = z;
  k.gele = support;
  k.kosy = kosy;
  dbm_put(DROVIK_CH_KNOT, nr, &k);
}

// A member with one segment; length and angles as the model check computes them in the x-z
// plane.
inline void stab(int nr, int a, int b, int section, int ga = 0, int gb = 0)
{
  drovik_knot ka, kb;
  dbm_get(DROVIK_CH_KNOT, a, &ka);
  dbm_get(DROVIK_CH_KNOT, b, &kb);
  drovik_stab s = {};
  s.nr = nr;
  s.a = a;
  s.b = b;
  s.ga = ga;
  s.gb = gb;
  s.nseg = 1;
  s.quer[0] = section;
  const double dx = kb.x - ka.x, dy = kb.y - ka.y, dz = kb.z - ka.z;
  s.L = std::sqrt(dx * dx + dy * dy + dz * dz);
  s.len[0] = static_cast<float>(s.L);
  s.angle[1] = -std::atan2(dz, dx);
  dbm_put(DROVIK_CH_STAB, nr, &s);
}

inline void coupling(int nr, int a, int b, int spring = 0, double t = 0.5)
{
  drovik_knot ka, kb;
  dbm_get(DROVIK_CH_KNOT, a, &ka);
  dbm_get(DROVIK_CH_KNOT, b, &kb);
  drovik_kopp c = {};
  c.nr = nr;
  c.a = a;
  c.b = b;
  c.gele = spring;
  c.t = t;
  const double dx = kb.x - ka.x, dz = kb.z - ka.z;
  c.L = std::sqrt(dx * dx + dz * dz);
  const double beta = c.L < 0.001 ? 0.0 : -std::atan2(dz, dx);
  if (c.L < 0.001)
    c.L = 0.0;
  drovik_rotation_member(c.m, 0.0, beta, 0.0);
  dbm_put(DROVIK_CH_KOPP, nr, &c);
}

inline void load_case(int nr)
{
  drovik_stlb r = {};
  r.nr = nr;
  r.one = 1;
  dbm_put(DROVIK_CH_STLB, nr, &r);
}

// Node force or moment in global axes (kind 5: Fx, Fz; kind 6: My).
inline void node_load(int node, int lc, double Fx, double Fz, double My = 0.0)
{
  drovik_last l = {};
  l.target = 1;
  l.nr = node;
  l.lc = lc;
  l.kind = My != 0.0 && Fx == 0.0 && Fz == 0.0 ? 6 : 5;
  l.p[0] = Fx;
  l.p[2] = Fz;
  l.p[4] = My;
  dbm_put(DROVIK_CH_LAST, 0, &l);
}

// Distributed load in local z over [xa, xb], q1 at xa and q2 at xb (kN/m).
inline void member_load_z(int member, int lc, double xa, double xb, double q1, double q2)
{
  drovik_last l = {};
  l.target = 2;
  l.nr = member;
  l.lc = lc;
  l.kind = 15;
  l.xa = xa;
  l.xb = xb;
  const double slope = (q2 - q1) / (xb - xa);
  l.p[2] = q1 - slope * xa;
  l.p[5] = slope;
  dbm_put(DROVIK_CH_LAST, 0, &l);
}

// Point force in local z at x.
inline void member_point_z(int member, int lc, double x, double P)
{
  drovik_last l = {};
  l.target = 2;
  l.nr = member;
  l.lc = lc;
  l.kind = 9;
  l.xa = x;
  l.xb = x + 1e-5;
  l.p[2] = P;
  dbm_put(DROVIK_CH_LAST, 0, &l);
}

// Packs the chapters, orders and links the loads and numbers the equations.
inline void finish(int band_offset = 0)
{
  for (int ic : {DROVIK_CH_KNOT, DROVIK_CH_STAB, DROVIK_CH_KOPP, DROVIK_CH_STLB})
    dbm_sort(ic, "pack");
  if (dbm_count(DROVIK_CH_LAST) > 0) {
    dbm_sort(DROVIK_CH_LAST, "i4:0 i4:4 i4:8 i4:12 ");
    dbm_sort(DROVIK_CH_LAST, "perm");
  }
  const int nl = dbm_count(DROVIK_CH_LAST);
  for (int i = 1; i <= nl;) {
    drovik_last l;
    dbm_get(DROVIK_CH_LAST, i, &l);
    int j = i + 1;
    drovik_last o;
    while (j <= nl && dbm_get(DROVIK_CH_LAST, j, &o) && o.target == l.target && o.nr == l.nr)
      ++j;
    if (l.target == 1) {
      drovik_knot k;
      dbm_get(DROVIK_CH_KNOT, l.nr, &k);
      k.nload = j - i;
      k.first_load = i;
      dbm_put(DROVIK_CH_KNOT, l.nr, &k);
    } else {
      drovik_stab s;
      dbm_get(DROVIK_CH_STAB, l.nr, &s);
      s.nload = j - i;
      s.first_load = i;
      dbm_put(DROVIK_CH_STAB, l.nr, &s);
    }
    i = j;
  }
  drovik_optimize_band(band_offset);
}

// Assembles and solves the linear system for every load case; returns the solver's status.
inline int solve(int* code = nullptr)
{
  const int nlc = dbm_count(DROVIK_CH_STLB);
  if (drovik_work_open(1, nlc) != 1)
    return -1;
  int status = 0, c = 0;
  drovik_assemble_supports();
  drovik_assemble_couplings();
  drovik_assemble_node_loads(0);
  drovik_assemble_members(&status, &c, 0);
  if (status == 1)
    drovik_solve(nlc, &status, &c);
  if (code)
    *code = c;
  return status;
}

// Solution value of DOF position k (0 ux, 1 uz, 2 φy in a plane frame) of a node, column col.
inline double displacement(int node, int k, int col = 0)
{
  drovik_knot n;
  dbm_get(DROVIK_CH_KNOT, node, &n);
  const drovik_work& w = drovik_w();
  return w.loads[static_cast<size_t>(n.eq + k) * w.ncols + col];
}

// ---- Input form for the commands ----------------------------------------------------------

// A load as the member-chain analysis supplies it (target 1 node, 2 member); the model check
// converts it. proj: projection code of a and l (7: member length, 8: relative).
inline void load(int target, int nr, int lc, int kind, double a, double l, double P1, double P2,
                 double P3, int proj = 7)
{
  drovik_last r = {};
  r.target = target;
  r.nr = nr;
  r.lc = lc;
  r.kind = kind;
  r.proj = proj;
  r.a = a;
  r.l = l;
  r.P[0] = P1;
  r.P[1] = P2;
  r.P[2] = P3;
  dbm_put(DROVIK_CH_LAST, 0, &r);
}

// Combination k ("KOLL" record k + 1) with its global factor and factors per load case, and its
// nonlinear load case ("STNB").
inline void combination(int k, double global, std::initializer_list<std::pair<int, double>> f,
                        bool nonlinear = true)
{
  drovik_koll c = {};
  c.nr = k + 1;
  c.f[0] = global;
  for (const auto& [lc, v] : f)
    c.f[lc] = v;
  dbm_put(DROVIK_CH_KOLL, k + 1, &c);
  if (nonlinear) {
    drovik_stlb r = {};
    r.nr = k;
    r.one = 1;
    dbm_put(DROVIK_CH_STNB, k, &r);
  }
}

template <class F> void control(F edit)
{
  drovik_ctrl c;
  dbm_get(DROVIK_CH_DROVIK, 1, &c);
  edit(c);
  dbm_put(DROVIK_CH_DROVIK, 1, &c);
}

inline drovik_ctrl stored_control()
{
  drovik_ctrl c = {};
  dbm_get(DROVIK_CH_DROVIK, 1, &c);
  return c;
}

template <class R> R record(int ic, int nr)
{
  R r = {};
  dbm_get(ic, nr, &r);
  return r;
}

namespace detail {
inline std::vector<double>& values()
{
  static std::vector<double> v;
  return v;
}
inline int knot_cb(int, int, int, int rows, const int*, const double* v)
{
  values().assign(v, v + 6 * rows);
  return 1;
}
inline int stab_cb(int, int, int, int states, const int*, const double* v, double, int,
                   const drovik_quer*, const drovik_mate*)
{
  values().assign(v, v + 6 * states);
  return 1;
}
} // namespace detail

// Six values of a node (set 0 displacements, 2 reactions) or of a member at x (quantity 0
// displacements, 3 section forces) for one load case; empty when nothing was delivered.
inline std::vector<double> node_values(int kind, int set, int node, int lc)
{
  detail::values().clear();
  drovik_erg_knot(kind, set, node, lc, detail::knot_cb);
  return detail::values();
}
inline std::vector<double> member_values(int kind, int quantity, int member, int lc, double x)
{
  detail::values().clear();
  drovik_erg_stab(kind, quantity, member, lc, 3, 0, x, detail::stab_cb);
  return detail::values();
}

} // namespace drovik_fixture
