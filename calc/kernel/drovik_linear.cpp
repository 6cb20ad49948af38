// Linear analysis of the frame model for all load cases at once: assembly, equilibrium control of
// the loads, banded solution and the result records of nodes, members and couplings. The result
// pieces (node displacements and reactions, member end states, coupling deformations) are shared
// with the nonlinear and the dynamic analysis.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <unordered_map>

namespace {

// Runs the linear analysis with one right-hand side column per load case, so a single assembly and
// solution serve them all. drovik_calc_linear drives the sequence: open the work area, reset the
// load case records, assemble, check equilibrium, solve, write results, close. The steps share the
// work area behind drovik_w(), whose loads array holds the assembled loads until drovik_solve has
// run and the displacements afterwards. drovik_equilibrium therefore has to run before the
// solution, and drovik_save_linear with its helpers after it. Reactions at rigid support
// components come from the balance of forces at the node, the other results from stiffness times
// displacement.
const char* const k_title = "Lineare Berechnung";

// A record counts as found only if its stored number equals the requested one; numbers of 0 or
// below mean "no reference" and are rejected before the database is asked.
template <class R> bool find(int ic, int nr, R* r)
{
  return nr > 0 && dbm_get(ic, nr, r) && r->nr == nr;
}

// The forces that act on the nodes with rigid support components, per load column, in global
// axes: node loads (without the settlements), end forces of the members and forces of the
// couplings. Their sum is what a rigid support takes; the penalty spring's own term
// 1e15·(u − s) would lose the digits of a prescribed displacement s.
struct rigid_nodes {
  std::unordered_map<int, size_t> at; // node number → block of ncols × 6 forces
  std::vector<double> sum;
  int ncols = 0;
  double* of(int nr, int col)
  {
    // Null tells the caller that the node has no rigid component and needs no sum. Columns are
    // zero-based here: block 2 with 3 columns, column 1, starts at (2·3 + 1)·6 = 42.
    const auto it = at.find(nr);
    return it == at.end() ? nullptr : &sum[(it->second * static_cast<size_t>(ncols) + col) * 6];
  }
};

bool has_rigid(const drovik_knot& k)
{
  drovik_gele g;
  if (k.gele <= 0 || !find(DROVIK_CH_GELE, k.gele, &g))
    return false;
  const drovik_work& w = drovik_w();
  // A negative spring value marks a rigid component. It matters only if the model has that degree
  // of freedom, so a plane frame ignores rigid entries outside its plane.
  for (int i = 0; i < 6; ++i)
    if (w.dof[i] && g.c[i] < 0.0)
      return true;
  return false;
}

// Works in two stages: first the nodes with rigid supports are collected, which fixes the size of
// the sum, then loads, member end forces and coupling forces are added. It needs the solved
// displacements, since members and couplings are evaluated from them.
void node_equilibrium(rigid_nodes& rn, int nlc)
{
  const drovik_work& w = drovik_w();
  rn.ncols = nlc;
  std::vector<drovik_knot> nodes;
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_knot k;
    if (dbm_sget(DROVIK_CH_KNOT, i, &k) && has_rigid(k) && !rn.at.count(k.nr)) {
      // The block index is taken before the push, so it equals the node's position in the list.
      // The count test above keeps a repeated node number from getting a second block.
      rn.at[k.nr] = nodes.size();
      nodes.push_back(k);
    }
  }
  rn.sum.assign(nodes.size() * static_cast<size_t>(nlc) * 6, 0.0);
  if (nodes.empty())
    return;

  for (const drovik_knot& k : nodes)
    for (int j = 0; j < k.nload; ++j) {
      drovik_last l;
      // Kinds 1 and 2 are the settlements, which drovik_support_loads handles; they are prescribed
      // movements, not forces on the node.
      if (!dbm_get(DROVIK_CH_LAST, k.first_load + j, &l) || l.kind == 1 || l.kind == 2)
        continue;
      // lcmap turns a load case number into a one-based column. The range test protects the table
      // access, and 0 means that the load case has no column in this run.
      const int col = l.lc >= 0 && l.lc <= 1001 ? w.lcmap[static_cast<size_t>(l.lc)] : 0;
      if (col < 1 || col > nlc)
        continue;
      double* f = rn.of(k.nr, col - 1);
      for (int c = 0; c < 6; ++c)
        f[c] += l.p[c];
    }

  for (int i = 0; i < w.nmembers; ++i) {
    drovik_stab s;
    if (!dbm_sget(DROVIK_CH_STAB, i + 1, &s) || (!rn.at.count(s.a) && !rn.at.count(s.b)))
      continue;
    const double* T = drovik_member_rotation(w, i);
    for (int p = 0; p < nlc; ++p) {
      double g[4][6];
      drovik_member_end_results(i, s, p, g);
      // the end forces of the member acting on its nodes, member axes into global
      drovik_rotate_vector(g[1], 6, T, -1);
      drovik_rotate_vector(g[3], 6, T, -1);
      // A member may have a rigid support at one end only, so each end is looked up separately.
      if (double* f = rn.of(s.a, p))
        for (int c = 0; c < 6; ++c)
          f[c] += g[1][c];
      if (double* f = rn.of(s.b, p))
        for (int c = 0; c < 6; ++c)
          f[c] += g[3][c];
    }
  }

  for (int i = 1; i <= w.ncouplings; ++i) {
    drovik_kopp c;
    // Each coupling owns 144 values, a 12 × 12 matrix. The size test skips couplings whose matrix
    // was not stored.
    if (!dbm_sget(DROVIK_CH_KOPP, i, &c) || (!rn.at.count(c.a) && !rn.at.count(c.b)) ||
        w.kstiff.size() < static_cast<size_t>(i) * 144)
      continue;
    drovik_knot na, nb;
    if (!find(DROVIK_CH_KNOT, c.a, &na) || !find(DROVIK_CH_KNOT, c.b, &nb))
      continue;
    const double* K = &w.kstiff[static_cast<size_t>(i - 1) * 144];
    for (int p = 0; p < nlc; ++p) {
      double u[12], F[12];
      drovik_node_displacements(na, p, u);
      drovik_node_displacements(nb, p, u + 6);
      for (int r = 0; r < 12; ++r) {
        F[r] = 0.0;
        for (int q = 0; q < 12; ++q)
          F[r] += K[12 * r + q] * u[q];
      }
      // K·u is the force needed to deform the coupling; the nodes feel the opposite, hence the
      // minus sign. Member end forces already carry the sign of the action on the node and are
      // added.
      if (double* f = rn.of(c.a, p))
        for (int q = 0; q < 6; ++q)
          f[q] -= F[q];
      if (double* f = rn.of(c.b, p))
        for (int q = 0; q < 6; ++q)
          f[q] -= F[6 + q];
    }
  }
}

// Replaces the rigid components of a reaction (global axes) by the node's equilibrium `eq`,
// both taken in the support's axes; springs keep k·u.
void rigid_reactions(const drovik_knot& k, const double eq[6], double r[6])
{
  drovik_gele g;
  if (k.gele <= 0 || !find(DROVIK_CH_GELE, k.gele, &g))
    return;
  const drovik_work& w = drovik_w();
  // The equilibrium is rotated in a copy because the caller's sums must stay in global axes.
  double e[6];
  std::memcpy(e, eq, sizeof e);
  drovik_kosy cs;
  // Rigidity is defined per support axis, so with an inclined support both vectors have to be
  // turned before single components can be exchanged.
  const bool local = k.kosy > 0 && find(DROVIK_CH_KOSY, k.kosy, &cs);
  if (local) {
    drovik_rotate_vector(e, 6, cs.m, +1);
    drovik_rotate_vector(r, 6, cs.m, +1);
  }
  for (int i = 0; i < 6; ++i)
    if (w.dof[i] && g.c[i] < 0.0)
      r[i] = e[i];
  // Back to global axes, the form in which the reaction came in.
  if (local)
    drovik_rotate_vector(r, 6, cs.m, -1);
}

} // namespace

void drovik_node_displacements(const drovik_knot& k, int col, double u[6])
{
  const drovik_work& w = drovik_w();
  double packed[6] = {};
  // Each equation has one row of ncols values. With eq = 6, three columns, j = 2 and column 1 the
  // index is (6 + 2)·3 + 1 = 25. The column is zero-based.
  for (int j = 0; j < w.ndof; ++j)
    packed[j] = w.loads[static_cast<size_t>(k.eq + j) * w.ncols + col];
  drovik_unpack_values(u, packed, w.dof, 0.0);
}

// Builds the support stiffness in global axes. Without a support it returns false and leaves M
// zero, so a caller may still use the matrix.
bool drovik_support_matrix(const drovik_knot& k, const int32_t* states, double M[36])
{
  std::memset(M, 0, sizeof(double) * 36);
  drovik_gele g;
  if (k.gele <= 0 || !find(DROVIK_CH_GELE, k.gele, &g))
    return false;
  const drovik_work& w = drovik_w();
  int32_t active[6] = {1, 1, 1, 1, 1, 1};
  // Null states mean that every component acts; otherwise only components whose flag is 1 receive
  // stiffness.
  if (states)
    drovik_unpack_flags(active, states, w.dof, 1);
  // 7·i walks the diagonal of the 6 × 6 matrix. The absolute value turns the negative mark of a
  // rigid component into a large penalty stiffness.
  for (int i = 0; i < 6; ++i)
    if (active[i] == 1)
      M[7 * i] = std::fabs(g.c[i]);
  drovik_kosy cs;
  if (k.kosy > 0 && find(DROVIK_CH_KOSY, k.kosy, &cs))
    drovik_rotate_matrix(M, 6, cs.m, -1);
  return true;
}

// Sums the settlement loads of a node. In mode 1 number is a load case and its loads count in
// full; in mode 2 it is a combination; any other mode takes the factors of combination 0.
void drovik_support_loads(const drovik_knot& k, int mode, int number, double out[6])
{
  std::fill(out, out + 6, 0.0);
  for (int j = 0; j < k.nload; ++j) {
    drovik_last l;
    if (!dbm_get(DROVIK_CH_LAST, k.first_load + j, &l) || (l.kind != 1 && l.kind != 2))
      continue;
    double f = 1.0;
    if (mode == 1) {
      if (l.lc != number)
        continue;
    } else if (mode == 2) {
      // The load case factor is multiplied by the factor at index 0 of the combination: 1.35 and
      // 1.1 give 1.485. Products below 0.001 in size count as not taking part.
      f = drovik_koll_factor(number, l.lc, nullptr) * drovik_koll_factor(number, 0, nullptr);
      if (std::fabs(f) < 0.001)
        continue;
    } else {
      f = drovik_koll_factor(0, l.lc, nullptr);
    }
    for (int i = 0; i < 6; ++i)
      out[i] += f * l.p[i];
  }
}

void drovik_node_reactions(const double M[36], const double u[6], const double own[6],
                           double r[6])
{
  for (int i = 0; i < 6; ++i) {
    double s = 0.0;
    for (int j = 0; j < 6; ++j)
      s += M[6 * i + j] * u[j];
    // The settlement part is taken off because the spring is strained only by the movement beyond
    // the settlement: M·u − M·s.
    r[i] = s - own[i];
  }
}

// Fills g in member axes: displacements and forces at the start in g[0] and g[1], at the end in
// g[2] and g[3]. The column must hold displacements, so the system has to be solved first.
void drovik_member_end_results(int i, const drovik_stab& s, int col, double g[4][6])
{
  const drovik_work& w = drovik_w();
  drovik_knot na, nb;
  find(DROVIK_CH_KNOT, s.a, &na);
  find(DROVIK_CH_KNOT, s.b, &nb);
  const double* T = drovik_member_rotation(w, i);
  double u[12];
  drovik_node_displacements(na, col, u);
  drovik_node_displacements(nb, col, u + 6);
  drovik_rotate_vector(u, 12, T, +1); // global into the member axes
  const double* K = drovik_member_stiffness(w, i);
  // Twelve values per member and column: member 2 with three columns, column 1, starts at (2·3 +
  // 1)·12 = 84.
  const double* fe = &w.fef[(static_cast<size_t>(i) * w.ncols + col) * 12];
  double F[12];
  for (int r = 0; r < 12; ++r) {
    double v = 0.0;
    for (int c = 0; c < 12; ++c)
      v += K[12 * r + c] * u[c];
    // With the nodes held still only the load part fe remains; the stiffness part is subtracted,
    // which gives the force the member exerts on its nodes.
    F[r] = fe[r] - v;
  }
  std::memcpy(g[0], u, sizeof(double) * 6);
  std::memcpy(g[1], F, sizeof(double) * 6);
  std::memcpy(g[2], u + 6, sizeof(double) * 6);
  std::memcpy(g[3], F + 6, sizeof(double) * 6);
}

// Returns 4, 5 or 6 for the first rotation beyond the limit and 0 if there is none or the member
// has no start hinge. value is written only in the first case.
int drovik_hinge_rotation(const drovik_stab& s, const double g[4][6], double* value)
{
  drovik_gele h;
  if (s.ga <= 0 || !find(DROVIK_CH_GELE, s.ga, &h))
    return 0;
  // atan(1) is π/4, about 0.785 rad or 45°. A node rotation of 0.1 with flexibility 0.5 and moment
  // 2 gives 1.1 and exceeds it.
  const double limit = std::atan(1.0);
  for (int j = 3; j < 6; ++j) {
    // The rotation of the member end behind the hinge: node rotation plus the hinge's jump.
    const double phi = g[0][j] + h.flex[j] * g[1][j];
    if (std::fabs(phi) > limit) {
      *value = phi;
      return j + 1;
    }
  }
  return 0;
}

void drovik_coupling_deformation(const drovik_kopp& c, int col, double d[6])
{
  drovik_knot na, nb;
  find(DROVIK_CH_KNOT, c.a, &na);
  find(DROVIK_CH_KNOT, c.b, &nb);
  double u1[6], u2[6];
  drovik_node_displacements(na, col, u1);
  drovik_node_displacements(nb, col, u2);
  drovik_coupling_deformation_of(c, u1, u2, d);
}

// Takes the displacements from the caller, so it also serves analyses that do not keep them in the
// columns of the work area. Both vectors are copied and stay unchanged.
void drovik_coupling_deformation_of(const drovik_kopp& c, const double ua[6], const double ub[6],
                                    double d[6])
{
  double u1[6], u2[6];
  std::memcpy(u1, ua, sizeof u1);
  std::memcpy(u2, ub, sizeof u2);
  drovik_rotate_vector(u1, 6, c.m, +1); // into the line axes
  drovik_rotate_vector(u2, 6, c.m, +1);
  const double t = std::min(c.t, 1.0);
  // The springs sit at the fraction t of the line, measured from node a: t = 0.25 and L = 4 give
  // arms of 1 and 3.
  const double a = t * c.L, b = c.L - a;
  // Carried to the springs through the rigid arms.
  u1[1] += u1[5] * a;
  // φy = −duz/dx, so a positive φy lowers uz along the arm: 0.01 rad over 1 m gives −0.01 m. The
  // arm from node b runs the other way, which flips both signs.
  u1[2] -= u1[4] * a;
  u2[1] -= u2[5] * b;
  u2[2] += u2[4] * b;
  for (int i = 0; i < 6; ++i)
    d[i] = u2[i] - u1[i];
  // The difference goes back to global axes first, because the coupling's own axes are defined
  // from there. Without such axes the result stays global.
  drovik_rotate_vector(d, 6, c.m, -1);
  drovik_kosy cs;
  if (c.kosy > 0 && find(DROVIK_CH_KOSY, c.kosy, &cs))
    drovik_rotate_vector(d, 6, cs.m, +1);
}

void drovik_equilibrium()
{
  const drovik_work& w = drovik_w();
  const int nlc = dbm_count(DROVIK_CH_STLB);
  std::vector<double> res(static_cast<size_t>(nlc) * 6, 0.0);
  std::vector<int> numbers(static_cast<size_t>(nlc), 0);
  for (int p = 1; p <= nlc; ++p) {
    drovik_stlb lc;
    if (dbm_sget(DROVIK_CH_STLB, p, &lc))
      numbers[static_cast<size_t>(p - 1)] = lc.nr;
  }
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot k;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &k))
      continue;
    for (int p = 0; p < nlc && p < w.ncols; ++p) {
      double F[6], own[6];
      drovik_node_displacements(k, p, F); // before the solution: the assembled loads
      if (k.gele > 0) {
        // Settlements enter the assembled loads as spring forces. They are removed here so that
        // the resultant holds only the applied loads.
        drovik_support_loads(k, 1, numbers[static_cast<size_t>(p)], own);
        for (int c = 0; c < 6; ++c)
          F[c] -= own[c];
      }
      // Moments are taken about the global origin. Fz = 10 at x = 4 adds −40 to the moment about
      // y.
      F[3] += F[2] * k.y - F[1] * k.z;
      F[4] += F[0] * k.z - F[2] * k.x;
      F[5] += F[1] * k.x - F[0] * k.y;
      for (int c = 0; c < 6; ++c)
        res[static_cast<size_t>(p) * 6 + c] += F[c];
    }
  }
  for (int p = 1; p <= nlc; ++p) {
    drovik_stlb lc;
    const int slot = dbm_sget(DROVIK_CH_STLB, p, &lc);
    if (!slot)
      continue;
    // Adds to the stored value, so the resultants must have been zeroed before, as
    // drovik_calc_linear does; a second call would double them.
    for (int c = 0; c < 6; ++c)
      lc.resultant[c] += res[static_cast<size_t>(p - 1) * 6 + c];
    dbm_put(DROVIK_CH_STLB, slot, &lc);
  }
}

// Returns the number of the load case marked for an excessive hinge rotation, or 0. Must run
// before the work area is closed.
int drovik_save_linear()
{
  const drovik_work& w = drovik_w();
  const int nlc = std::min(dbm_count(DROVIK_CH_STLB), w.ncols);
  std::vector<drovik_stlb> cases(static_cast<size_t>(nlc));
  std::vector<int> slots(static_cast<size_t>(nlc));
  for (int p = 0; p < nlc; ++p)
    slots[static_cast<size_t>(p)] = dbm_sget(DROVIK_CH_STLB, p + 1, &cases[static_cast<size_t>(p)]);
  if (nlc == 0)
    return 0;

  drovik_step_status(k_title, "", "Ergebnisse speichern: Knoten");
  rigid_nodes rigid;
  node_equilibrium(rigid, nlc);
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot k;
    const int kslot = dbm_sget(DROVIK_CH_KNOT, i, &k);
    if (!kslot)
      continue;
    double M[36];
    const bool support = drovik_support_matrix(k, nullptr, M);
    for (int p = 0; p < nlc; ++p) {
      drovik_erg r = {};
      r.analysis = 1;
      r.lc = cases[static_cast<size_t>(p)].nr;
      r.kind = 1;
      r.nr = k.nr;
      drovik_node_displacements(k, p, r.g[0]);
      if (support) {
        double own[6];
        drovik_support_loads(k, 1, r.lc, own);
        drovik_node_reactions(M, r.g[0], own, r.g[1]);
        // The support matrix gives usable reactions for springs only; rigid components are
        // overwritten with the node's equilibrium.
        if (const double* eq = rigid.of(k.nr, p))
          rigid_reactions(k, eq, r.g[1]);
      }
      const int slot = dbm_put(DROVIK_CH_EVLB, 0, &r);
      // The node keeps only the slot of its first result; the other load cases are written next,
      // in column order.
      if (p == 0) {
        k.res[0] = slot;
        dbm_put(DROVIK_CH_KNOT, kslot, &k);
      }
    }
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Stäbe");
  int marked = 0;
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_status(21, i + 1, w.nmembers, nullptr);
    drovik_stab s;
    const int sslot = dbm_sget(DROVIK_CH_STAB, i + 1, &s);
    if (!sslot)
      continue;
    for (int p = 0; p < nlc; ++p) {
      drovik_erg r = {};
      r.analysis = 1;
      r.lc = cases[static_cast<size_t>(p)].nr;
      r.kind = 2;
      r.nr = s.nr;
      drovik_member_end_results(i, s, p, r.g);
      // Only the first excessive rotation is recorded. Members form the outer loop, so member
      // order decides before load case order.
      if (!marked) {
        double phi = 0.0;
        const int comp = drovik_hinge_rotation(s, r.g, &phi);
        if (comp) {
          drovik_stlb& lc = cases[static_cast<size_t>(p)];
          lc.status = 8;
          // Member and component share one number: member 12 with component 5 gives 125.
          lc.detail = s.nr * 10 + comp;
          lc.value = phi;
          dbm_put(DROVIK_CH_STLB, slots[static_cast<size_t>(p)], &lc);
          marked = lc.nr;
        }
      }
      const int slot = dbm_put(DROVIK_CH_EVLB, 0, &r);
      if (p == 0) {
        s.res[0] = slot;
        dbm_put(DROVIK_CH_STAB, sslot, &s);
      }
    }
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Kopplungen");
  for (int i = 1; i <= w.ncouplings; ++i) {
    drovik_status(21, i, w.ncouplings, nullptr);
    drovik_kopp c;
    const int cslot = dbm_sget(DROVIK_CH_KOPP, i, &c);
    if (!cslot)
      continue;
    double k6[6];
    drovik_gele g;
    const bool spring = c.gele > 0 && find(DROVIK_CH_GELE, c.gele, &g);
    // The limits keep the product with tiny deformation differences in a usable range: rigid
    // components end at 1e10, free ones at 1e-10. A coupling without a spring type is rigid
    // throughout.
    for (int j = 0; j < 6; ++j)
      k6[j] = spring ? std::clamp(std::fabs(g.c[j]), 1e-10, 1e10) : 1e10;
    for (int p = 0; p < nlc; ++p) {
      drovik_erg r = {};
      r.analysis = 1;
      r.lc = cases[static_cast<size_t>(p)].nr;
      r.kind = 3;
      r.nr = c.nr;
      double d[6];
      drovik_coupling_deformation(c, p, d);
      for (int j = 0; j < 6; ++j)
        r.g[1][j] = k6[j] * d[j];
      const int slot = dbm_put(DROVIK_CH_EVLB, 0, &r);
      if (p == 0) {
        c.res[0] = slot;
        dbm_put(DROVIK_CH_KOPP, cslot, &c);
      }
    }
  }
  return marked;
}

void drovik_calc_linear()
{
  drovik_ctl_rw().lin_start = 0;
  const int nlc = dbm_count(DROVIK_CH_STLB);
  drovik_work_open(1, nlc);
  for (int p = 1; p <= nlc; ++p) {
    drovik_stlb lc;
    const int slot = dbm_sget(DROVIK_CH_STLB, p, &lc);
    if (!slot)
      continue;
    // Clears what an earlier run left: status 1 replaces old marks, and the resultants start from
    // zero because the equilibrium step adds to them.
    lc.status = 1;
    std::fill(lc.resultant, lc.resultant + 6, 0.0);
    dbm_put(DROVIK_CH_STLB, slot, &lc);
  }

  int status = 1, code = 0;
  drovik_assemble_all(k_title, "", 0, &status, &code);
  if (status == 1) {
    drovik_step_status(k_title, "", "Gleichgewichtskontrolle");
    drovik_equilibrium();
    drovik_step_status(k_title, "", "Gleichungssystem");
    drovik_solve(nlc, &status, &code);
  }

  drovik_ctrl& ctl = drovik_ctl_rw();
  if (status == 1) {
    // The results need the solution and the member store, not the factorised band: its memory
    // goes before the result records are written.
    drovik_work& w = drovik_w();
    // Swapping with an empty temporary really gives the memory back; clear() would keep the
    // capacity.
    std::vector<double>().swap(w.band);
    std::vector<int32_t>().swap(w.eqtab);
    ctl.lin_outcome = drovik_save_linear();
  } else if (nlc > 0) {
    // The system is kinematic or far too soft (or a member could not be formed): no results.
    drovik_stlb lc;
    // A failed solution concerns all columns alike, so the error code is stored once, in the first
    // load case.
    const int slot = dbm_sget(DROVIK_CH_STLB, 1, &lc);
    if (slot) {
      lc.status = 2;
      lc.detail = code;
      dbm_put(DROVIK_CH_STLB, slot, &lc);
    }
    ctl.lin_outcome = slot;
  }
  drovik_work_close();
  drovik_ctl_rw().end_flag = 0;
}
