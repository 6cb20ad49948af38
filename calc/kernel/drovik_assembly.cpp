// Assembly of the banded equation system (supports and couplings as penalty springs, node
// loads, member elements with their fixed-end forces) and its solution for all load columns.
#include "drovik_analysis.h"

#include <cmath>
#include <cstring>

namespace {

constexpr double k_pi = 3.14159265358979323846;

// Equation index of a node that the equation system can hold, or a fault.
int node_equation(const drovik_work& w, const drovik_knot& node)
{
  // The sum is formed in 64 bits so that a huge equation index from a damaged record cannot wrap
  // round and pass. The fault returns -1, which callers recognise by testing for a negative index.
  if (node.eq < 0 || static_cast<int64_t>(node.eq) + w.ndof > w.neq)
    return drovik_fault(DROVIK_FAULT_ACCESS);
  return node.eq;
}

// True only if the record found carries the number asked for; a zero or negative number is refused
// before the lookup.
bool read_node(int nr, drovik_knot* node)
{
  return nr > 0 && dbm_get(DROVIK_CH_KNOT, nr, node) && node->nr == nr;
}

// Adds the active part of a 6×6 block (row-major, leading dimension ld, at M) to the band
// as the diagonal block of the node with equation index e0 (checked by node_equation).
bool add_node_block(drovik_work& w, int e0, const double* M, int ld, const int q[6], int n)
{
  if (n > w.width) {
    drovik_fault(DROVIK_FAULT_ACCESS);
    return false;
  }
  // Only the upper triangle is stored, so j starts at i and M must be symmetric. The entries of q
  // count from 1 and pick the active rows and columns out of the full block.
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      drovik_band(w, e0 + i, j - i) += M[(q[i] - 1) * ld + q[j] - 1];
  return true;
}

// Adds a 12×12 element matrix between the nodes with equation indices ea and eb. An element
// whose nodes share their equations, or reach beyond the band, comes from a damaged model.
bool add_element(drovik_work& w, const double K[144], int ea, int eb)
{
  int q[6];
  const int n = drovik_active_dofs(w.dof, q);
  const bool a_small = ea < eb;
  const int es = a_small ? ea : eb, el = a_small ? eb : ea;
  // The band columns used below run from el - es - (n - 1) to el - es + (n - 1), and both ends
  // must lie inside the row. With n = 3, es = 0 and el = 6 they are 4 to 8, so the width must be
  // at least 9.
  if (el - es - (n - 1) < 0 || static_cast<int64_t>(el - es) + (n - 1) >= w.width) {
    drovik_fault(DROVIK_FAULT_ACCESS);
    return false;
  }
  // The equation profile must cover the coupling, or the solver would skip it.
  for (int i = 0; i < n; ++i)
    if (w.eqtab[static_cast<size_t>(es + i) * 3 + 1] < el + n ||
        w.eqtab[static_cast<size_t>(el + i) * 3] < el + i - es) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      return false;
    }
  if (!add_node_block(w, ea, K, 12, q, n) || !add_node_block(w, eb, K + 6 * 12 + 6, 12, q, n))
    return false;
  const int bs = a_small ? 0 : 6, bl = a_small ? 6 : 0;
  // Only the block in the rows of the lower-numbered node lies in the upper triangle. It is read
  // from K with row and column exchanged, which relies on K being symmetric.
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j)
      drovik_band(w, es + i, (el - es) + j - i) += K[(bl + q[j] - 1) * 12 + bs + q[i] - 1];
  return true;
}

// Stiffness from the eliminated chain array: K[i][j] = W[12 + j][i].
void stiffness_from_chain(double K[144], const double* W)
{
  for (int i = 0; i < 12; ++i)
    for (int j = 0; j < 12; ++j)
      K[12 * i + j] = W[12 * (12 + j) + i];
}

// Each row of W is a state vector at the start of the chain: rows 0 to 5 a unit section force
// each, rows 12 to 17 a unit displacement each. Rows 6 to 11 and 18 to 23 stay zero, and so pass
// unchanged through the chain products, until close_chain fills them.
void init_chain(double* W)
{
  std::memset(W, 0, sizeof(double) * 24 * 12);
  for (int r = 0; r < 6; ++r) {
    W[12 * r + 6 + r] = 1.0;
    W[12 * (12 + r) + r] = 1.0;
  }
}

// Adds the end forces as unknowns and the end displacements with -1, which completes the 12
// end-state equations for drovik_eliminate. It must follow the last chain product, which would
// otherwise transform these rows too.
void close_chain(double* W)
{
  for (int r = 0; r < 6; ++r) {
    W[12 * (6 + r) + 6 + r] = 1.0;
    W[12 * (18 + r) + r] = -1.0;
  }
}

// Rigid arm of length a along the line (a field matrix without flexibility).
void rigid_arm(double U[144], double a)
{
  std::memset(U, 0, sizeof(double) * 144);
  for (int i = 0; i < 12; ++i)
    U[13 * i] = 1.0;
  // A rotation at the start moves the end of the arm, and a shear force changes the moment along
  // it. With a = 0.5 and φz = 0.002, uy grows by 0.001.
  U[12 * 1 + 5] = a;
  U[12 * 2 + 4] = -a;
  U[12 * 10 + 8] = a;
  U[12 * 11 + 7] = -a;
}

} // namespace

void drovik_assemble_supports()
{
  drovik_work& w = drovik_w();
  int q[6];
  const int n = drovik_active_dofs(w.dof, q);
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot node;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &node)) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      return;
    }
    drovik_gele g;
    if (node.gele <= 0 || !dbm_get(DROVIK_CH_GELE, node.gele, &g))
      continue;
    const int e0 = node_equation(w, node);
    if (e0 < 0)
      return;
    // One-sided springs can be switched off in the nonlinear analysis only; elsewhere all six act.
    // DOFs outside the system get the default 1.
    int32_t active[6] = {1, 1, 1, 1, 1, 1};
    if (w.mode == 2)
      drovik_unpack_flags(active, &w.dof_state[static_cast<size_t>(e0)], w.dof, 1);
    double M[36] = {};
    // The sign of a spring value does not enter the stiffness. A switched-off spring leaves a zero
    // on the diagonal.
    for (int k = 0; k < 6; ++k)
      if (active[k] == 1)
        M[7 * k] = std::fabs(g.c[k]);
    // The springs act along the axes of the support's own coordinate system, so the diagonal
    // matrix is turned into global axes before it is added.
    drovik_kosy cs;
    if (node.kosy > 0 && dbm_get(DROVIK_CH_KOSY, node.kosy, &cs))
      drovik_rotate_matrix(M, 6, cs.m, -1);
    if (!add_node_block(w, e0, M, 6, q, n))
      return;
    if (w.mode == 3)
      drovik_eigen_add(2, e0 / w.ndof, M);
  }
}

// Forms each coupling as a chain of rigid arm, spring and rigid arm in the coupling's own axes,
// then turns the eliminated stiffness into global axes.
void drovik_assemble_couplings()
{
  drovik_work& w = drovik_w();
  double W[24 * 12], U[144], K[144];
  for (int p = 1; p <= w.ncouplings; ++p) {
    drovik_status(21, p, w.ncouplings, nullptr);
    drovik_kopp c;
    drovik_knot na, nb;
    if (!dbm_sget(DROVIK_CH_KOPP, p, &c) || !read_node(c.a, &na) || !read_node(c.b, &nb)) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      return;
    }
    const int ea = node_equation(w, na), eb = node_equation(w, nb);
    if (ea < 0 || eb < 0)
      return;
    drovik_gele g;
    const bool spring = c.gele > 0 && dbm_get(DROVIK_CH_GELE, c.gele, &g);
    drovik_kosy cs;
    const bool local = c.kosy > 0 && dbm_get(DROVIK_CH_KOSY, c.kosy, &cs);

    init_chain(W);
    // t is the part of the length L that lies before the spring; above 1 it is cut to 1, which
    // leaves no arm behind the spring.
    const double t = c.t > 1.0 ? 1.0 : c.t;
    rigid_arm(U, t * c.L);
    drovik_chain_multiply(U, W, 24);

    double flex[6];
    int32_t active[6] = {1, 1, 1, 1, 1, 1};
    if (w.mode == 2)
      drovik_unpack_flags(active, &w.kopp_state[static_cast<size_t>(p - 1) * w.ndof], w.dof, 1);
    // Flexibility is the reciprocal of stiffness, so the stiffness is held between 0.1 and 1e10 to
    // avoid dividing by zero. A value of 500 gives 0.002 and a value of 0 gives 10, the same as a
    // switched-off spring, which thus keeps a small remainder of stiffness.
    for (int k = 0; k < 6; ++k) {
      if (!spring)
        flex[k] = 1e-10; // rigid coupling
      else if (active[k] == 1)
        flex[k] = 1.0 / std::fmax(0.1, std::fmin(std::fabs(g.c[k]), 1e10));
      else
        flex[k] = 10.0;
    }
    drovik_spring_matrix(U, flex);
    // The spring matrix goes from the spring's axes to global ones and then into the coupling's
    // axes, in which the arms are written. Without a coordinate system of its own the spring is
    // taken as global already.
    if (local)
      drovik_rotate_matrix(U, 12, cs.m, -1);
    drovik_rotate_matrix(U, 12, c.m, +1);
    drovik_chain_multiply(U, W, 24);

    rigid_arm(U, (1.0 - t) * c.L);
    drovik_chain_multiply(U, W, 24);
    close_chain(W);
    drovik_eliminate(W, 0);
    stiffness_from_chain(K, W);
    // Checked before the matrix reaches the band, where a single non-finite value would spread
    // through the whole solution.
    if (!drovik_all_finite(K, 144)) {
      drovik_nonfinite();
      return;
    }
    drovik_rotate_matrix(K, 12, c.m, -1);
    if (w.kstiff.size() >= static_cast<size_t>(p) * 144)
      std::memcpy(&w.kstiff[static_cast<size_t>(p - 1) * 144], K, sizeof K);
    if (!add_element(w, K, ea, eb))
      return;
    // Couplings are numbered after the members: with 10 members the first coupling is element 10.
    if (w.mode == 3)
      drovik_eigen_add(1, w.nmembers + p - 1, K);
  }
}

void drovik_assemble_node_loads(int comb)
{
  drovik_work& w = drovik_w();
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot node;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &node)) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      return;
    }
    if (node.nload <= 0)
      continue;
    const int e0 = node_equation(w, node);
    if (e0 < 0)
      return;
    for (int j = 0; j < node.nload; ++j) {
      drovik_last l;
      if (!dbm_get(DROVIK_CH_LAST, node.first_load + j, &l)) {
        drovik_fault(DROVIK_FAULT_ACCESS);
        return;
      }
      int col = 1;
      double factor = 1.0;
      // The linear analysis keeps one column per load case with factor 1. The other modes gather
      // all loads, weighted by their factors, in column 1, and the nonlinear one also applies the
      // load level.
      if (w.mode == 1) {
        col = l.lc >= 0 && l.lc <= 1001 ? w.lcmap[static_cast<size_t>(l.lc)] : 0;
        if (col < 1)
          continue; // a load case without a load column is left out
      } else {
        factor = w.mode == 2 ? drovik_koll_factor(comb, l.lc, nullptr) * w.level
                             : drovik_koll_factor(0, l.lc, nullptr);
        if (std::fabs(factor) < 0.001)
          continue;
      }
      if (col > w.ncols)
        continue;
      double packed[6];
      drovik_pack_values(packed, l.p, w.dof);
      for (int k = 0; k < w.ndof; ++k) {
        w.loads[static_cast<size_t>(e0 + k) * w.ncols + col - 1] += factor * packed[k];
        // In the dynamic analysis loads of kinds 3 and 5 enter the second column too, the one that
        // carries the masses.
        if (w.mode == 3 && (l.kind == 3 || l.kind == 5) && w.ncols >= 2)
          w.loads[static_cast<size_t>(e0 + k) * w.ncols + 1] += factor * packed[k];
      }
    }
  }
}

void drovik_assemble_members(int* status, int* code, int comb)
{
  drovik_work& w = drovik_w();
  const drovik_ctrl ctl = drovik_ctl();
  const int m = w.ncols;
  int q[6];
  const int n = drovik_active_dofs(w.dof, q);
  *status = 1;
  *code = 0;
  double Kg[144], K[144], T[9];
  std::vector<double> F0(static_cast<size_t>(m) * 12);
  // Every member is formed afresh: the member store keeps the matrices of this pass only.
  w.rot_pool.reset();
  w.stiff_pool.reset();
  // Number 0 is the zero matrix; numbers from an earlier pass would point at matrices the pools no
  // longer hold.
  std::fill(w.rot.begin(), w.rot.end(), 0);
  std::fill(w.stiff.begin(), w.stiff.end(), 0);
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_status(21, i + 1, w.nmembers, nullptr);
    drovik_stab s;
    drovik_knot na, nb;
    if (!dbm_sget(DROVIK_CH_STAB, i + 1, &s) || !read_node(s.a, &na) || !read_node(s.b, &nb)) {
      drovik_fault(DROVIK_FAULT_ACCESS);
      *status = 5;
      return;
    }
    *code = s.nr * 10;
    drovik_rotation_member(T, s.angle[0], s.angle[1], s.angle[2]);
    w.rot[static_cast<size_t>(i)] = w.rot_pool.keep(T);
    const int ea = node_equation(w, na), eb = node_equation(w, nb);
    if (ea < 0 || eb < 0) {
      *status = 5;
      return;
    }

    double N = 0.0, k = 1.0;
    // The element starts from the axial force and factor of the previous pass and returns new
    // ones. n_prev keeps the starting force, so the change can be measured afterwards.
    if (w.mode == 2) {
      N = w.n_cur[static_cast<size_t>(i)];
      w.n_prev[static_cast<size_t>(i)] = N;
      k = w.k_fac[static_cast<size_t>(i)];
    }
    *status = drovik_member_element(w.mode, i, &s, T, m, w.lcmap.data(), comb, w.W.data(),
                                    w.level, &N, &k);
    if (*status != 1)
      return;
    if (w.mode == 2) {
      w.n_cur[static_cast<size_t>(i)] = N;
      w.k_fac[static_cast<size_t>(i)] = k;
    }

    stiffness_from_chain(K, w.W.data());
    w.stiff[static_cast<size_t>(i)] = w.stiff_pool.keep(K);
    double* fe = w.fef.data() + static_cast<size_t>(i) * 12 * m;   // no load case: fef is empty
    // The load rows of W begin at row 24. The store takes them negated in member axes, while F0
    // itself is turned into global axes below.
    for (int r = 0; r < 12 * m; ++r) {
      F0[static_cast<size_t>(r)] = w.W[12 * 24 + static_cast<size_t>(r)];
      fe[r] = -F0[static_cast<size_t>(r)];
    }
    std::memcpy(Kg, K, sizeof Kg);
    drovik_rotate_matrix(Kg, 12, T, -1);
    drovik_rotate_rows(F0.data(), m, 12, T, -1);
    if (w.mode == 3)
      drovik_eigen_add(1, i, Kg);
    if (!add_element(w, Kg, ea, eb)) {
      *status = 5;
      return;
    }

    // The end forces are K·u + F0, so F0 moves to the right-hand side with a minus sign. A member
    // without loads of its own is skipped when no self-weight load case is set.
    if (ctl.selfweight_lc > 0 || s.nload > 0)
      for (int l = 0; l < m; ++l)
        for (int j = 0; j < n; ++j) {
          w.loads[static_cast<size_t>(ea + j) * m + l] -= F0[static_cast<size_t>(l) * 12 + q[j] - 1];
          w.loads[static_cast<size_t>(eb + j) * m + l] -=
              F0[static_cast<size_t>(l) * 12 + 6 + q[j] - 1];
        }
  }
}

// Gaussian elimination without pivoting within the equation profile, followed by back
// substitution. Status stays 3 until every check has passed; code then names the node and DOF at
// fault, or is 0 after a fault.
void drovik_solve(int m, int* status, int* code)
{
  drovik_work& w = drovik_w();
  const int n = w.neq;
  *status = 3;
  *code = 0;
  // The load array is laid out with ncols as its row length, so another m would address the wrong
  // entries.
  if (m != w.ncols) {
    drovik_fault(DROVIK_FAULT_ACCESS);
    return;
  }
  double* L = w.loads.data();
  const size_t mc = static_cast<size_t>(m);
  for (int i = 1; i < n; ++i) {
    drovik_status(21, i, 2 * static_cast<intptr_t>(n), nullptr);
    const int h = w.eqtab[static_cast<size_t>(i) * 3];
    // Only the h rows above i that reach column i can change it. The factor uses K[l][i] in place
    // of K[i][l], which symmetry allows, and the same step is applied to all load columns.
    for (int l = i - h; l < i; ++l) {
      const double d = drovik_band(w, l, 0);
      if (std::fabs(d) <= 1e-150) {
        drovik_dof_code(l, code);
        return;
      }
      const double f = drovik_band(w, l, i - l) / d;
      if (!(std::fabs(f) > 1e-150))
        continue;
      // As last counts from 1, columns i to last - 1 are updated: with last = 9 and i = 5 these
      // are the four columns 5 to 8.
      const int last = w.eqtab[static_cast<size_t>(l) * 3 + 1]; // from 1
      const double* rl = &drovik_band(w, l, 0) + (i - l);
      double* ri = &drovik_band(w, i, 0);
      for (int t = 0; t < last - i; ++t)
        ri[t] -= f * rl[t];
      for (size_t c = 0; c < mc; ++c)
        L[static_cast<size_t>(i) * mc + c] -= f * L[static_cast<size_t>(l) * mc + c];
    }
  }
  for (int i = n - 1; i >= 0; --i) {
    drovik_status(21, 2 * static_cast<intptr_t>(n) - i, 2 * static_cast<intptr_t>(n), nullptr);
    const double d = drovik_band(w, i, 0);
    // The forward pass refuses only pivots near zero and never tests the last one; here each pivot
    // must be positive.
    if (d <= 1e-150) {
      drovik_dof_code(i, code); // zero or negative pivot: not positive definite
      return;
    }
    double* xi = L + static_cast<size_t>(i) * mc;
    for (size_t c = 0; c < mc; ++c)
      xi[c] /= d;
    const int len = w.eqtab[static_cast<size_t>(i) * 3 + 2];
    // The row length counts the diagonal, so k = 2 is its first neighbour. The unknowns i + k - 1
    // are already solved because the rows run backwards.
    for (int k = 2; k <= len; ++k) {
      const double o = drovik_band(w, i, k - 1) / d;
      if (!(std::fabs(o) > 1e-150))
        continue;
      const double* xk = L + static_cast<size_t>(i + k - 1) * mc;
      for (size_t c = 0; c < mc; ++c)
        xi[c] -= o * xk[c];
    }
  }
  if (!drovik_all_finite(L, static_cast<size_t>(n) * mc)) {
    drovik_nonfinite();
    return;
  }
  // A kinematic or far too soft system shows as huge displacements or rotations.
  for (int e = 0; e < n; ++e) {
    const int p = e % w.ndof;
    // The rotations are the last systype DOFs of a node. In system type 1 with three DOFs that is
    // p = 2, limited to 45 degrees.
    const bool rotation = p >= w.ndof - w.systype;
    const double limit = rotation ? k_pi / 4.0 : 1000000.0;
    for (size_t c = 0; c < mc; ++c)
      if (std::fabs(L[static_cast<size_t>(e) * mc + c]) > limit) {
        drovik_dof_code(e, code);
        return;
      }
  }
  *status = 1;
}

// Writes node number · 10 + DOF number, with the DOF counted 1 to 6. In system type 1 with three
// DOFs, equation 35 gives p = 2 and base 33; if node 12 starts there, the DOF is 5 and the code
// 125. The node number stays 0 when no node starts at that equation.
void drovik_dof_code(int e, int* code)
{
  const drovik_work& w = drovik_w();
  const int ndof = w.ndof > 0 ? w.ndof : 1;
  const int p = e % ndof;
  const int base = e - p;
  int nr = 0;
  const int count = dbm_count(DROVIK_CH_KNOT);
  for (int i = 1; i <= count; ++i) {
    drovik_knot node;
    if (dbm_sget(DROVIK_CH_KNOT, i, &node) && node.eq == base) {
      nr = node.nr;
      break;
    }
  }
  int dof = p + 1;
  if (w.systype == 1)
    dof = 2 * p + 1;
  else if (w.systype == 2)
    dof = p + 3;
  *code = nr * 10 + dof;
}

// Only the member step sets status and code; the three steps before it report trouble through
// drovik_fault alone.
void drovik_assemble_all(const char* title, const char* middle, int comb, int* status, int* code)
{
  drovik_step_status(title, middle, "Auflager");
  drovik_assemble_supports();
  drovik_step_status(title, middle, "Kopplungen");
  drovik_assemble_couplings();
  drovik_step_status(title, middle, "Knotenlasten");
  drovik_assemble_node_loads(comb);
  drovik_step_status(title, middle, "Stäbe und Stablasten");
  drovik_assemble_members(status, code, comb);
}
