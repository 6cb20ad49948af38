// Dynamic analysis: the static system with a second load column from which lumped node masses
// are taken, the lowest eigenmodes by subspace iteration on a skyline copy of the stiffness
// matrix ("DYNA"), and the mode shapes with their reactions and member and coupling forces
// ("EVDB").
#include "drovik_analysis.h"
#include "drovik_numerics.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

constexpr double k_pi = 3.14159265358979323846;
const char* const k_title = "Dynamische Berechnung";

// The record must also carry the number it was asked for, so a slot holding something else counts
// as missing. On false, r may already have been overwritten.
template <class R> bool find(int ic, int nr, R* r)
{
  return nr > 0 && dbm_get(ic, nr, r) && r->nr == nr;
}

// The eigen solver's state from mode 0 to mode -1.
struct eigen_state {
  bool active = false;
  // Number of modes: first what was asked for, limited to the equations, later lowered by
  // solve_modes to the equations that carry mass.
  int p = 0;
  int fw = 0;
  int8_t dof[6] = {};
  int nnodes = 0, nelements = 0;
  int n = 0;                   // equations
  // Holds two entries for each element, with -1 for an end that was not found.
  std::vector<int> ends;       // per element the node indices of A and B
  std::vector<int> d;          // diagonal addresses
  std::vector<double> K, M, S; // skyline stiffness, mass and support-stiffness diagonals
  std::vector<double> X, lambda;
  int length = 0;
};
eigen_state g_eig;

// Gives the equation numbers of one node, counted from 1; users subtract 1 to index the arrays.
// The node index counts from 0.
void lm_of_node(int node, int* lm)
{
  num_lm_vector(lm, &node, 1, g_eig.fw);
}

int solve_modes();

} // namespace

// One entry point for the whole eigen solution. Mode 0 sets up, 1 adds elements, 2 node stiffness
// and 3 or 31 masses, 10 solves, 11 reads a shape and -1 releases. All additions must come before
// 10, which decomposes K. Without a successful mode 0 the other modes, except -1, return 3 and
// change nothing.
int drovik_eigen(int mode, int a, int b, double* data)
{
  eigen_state& e = g_eig;
  if (mode == -1) {
    e = eigen_state{};
    return 0;
  }
  if (mode == 0) {
    // Starts clean even if an abort or fault unwound an earlier calculation before its mode -1.
    e = eigen_state{};
    // A copy, because drovik_ctl returns a reference to shared storage.
    const drovik_ctrl ctl = drovik_ctl();
    e.fw = ctl.ndof;
    std::copy(ctl.dof, ctl.dof + 6, e.dof);
    e.nnodes = dbm_count(DROVIK_CH_KNOT);
    // Compared in 64 bits. Asking for 10 modes with 2 nodes of 3 equations gives 6.
    e.p = std::min<int64_t>(a, static_cast<int64_t>(e.nnodes) * e.fw);
    // Leaves active false, so the additions that follow are ignored and mode 10 returns 3.
    if (e.p <= 0 || e.fw < 1 || e.fw > 6)
      return 0;
    e.n = e.nnodes * e.fw;
    // Column heights have to be collected from all elements before the skyline can be addressed
    // and allocated.
    std::vector<int> h(static_cast<size_t>(e.n), 0);
    int lm[12];
    // Turns a node number into its index in the equation order: eq 6 with 3 equations per node is
    // index 2. Missing nodes and indices out of range give -1.
    auto node_index = [&](int nr) {
      drovik_knot k;
      return find(DROVIK_CH_KNOT, nr, &k) && k.eq >= 0 && k.eq / e.fw < e.nnodes ? k.eq / e.fw
                                                                                   : -1;
    };
    // The ends are stored even when one is missing, so that positions in `ends` keep matching the
    // element numbers; mode 1 skips such elements.
    auto element = [&](int na, int nb) {
      e.ends.push_back(na);
      e.ends.push_back(nb);
      if (na < 0 || nb < 0)
        return;
      const int nodes[2] = {na, nb};
      num_lm_vector(lm, nodes, 2, e.fw);
      num_column_heights(h.data(), 2 * e.fw, lm);
    };
    // Members come first and couplings after them, so element a in mode 1 is a coupling from nm
    // upwards. Unreadable records still take their place.
    const int nm = dbm_count(DROVIK_CH_STAB), nc = dbm_count(DROVIK_CH_KOPP);
    for (int i = 1; i <= nm; ++i) {
      drovik_stab s;
      if (dbm_sget(DROVIK_CH_STAB, i, &s))
        element(node_index(s.a), node_index(s.b));
      else
        element(-1, -1);
    }
    for (int i = 1; i <= nc; ++i) {
      drovik_kopp c;
      if (dbm_sget(DROVIK_CH_KOPP, i, &c))
        element(node_index(c.a), node_index(c.b));
      else
        element(-1, -1);
    }
    // Each node is entered on its own too, so a node without elements still has room for its own
    // stiffness matrix.
    for (int i = 0; i < e.nnodes; ++i) {
      lm_of_node(i, lm);
      num_column_heights(h.data(), e.fw, lm);
    }
    e.nelements = nm + nc;
    e.d.assign(static_cast<size_t>(e.n) + 1, 0);
    int mh = 0;
    num_addresses(e.d.data(), h.data(), e.n, &mh, &e.length);
    e.K.assign(static_cast<size_t>(e.length), 0.0);
    e.M.assign(static_cast<size_t>(e.n), 0.0);
    e.S.assign(static_cast<size_t>(e.n), 0.0);
    e.active = true;
    return 0;
  }
  if (!e.active)
    return 3;
  int q[6];
  const int nq = drovik_active_dofs(e.dof, q);
  switch (mode) {
  case 1: {
    drovik_status(21, a + 1, e.nelements, nullptr);
    if (a < 0 || a >= e.nelements || !data)
      return 0;
    const int na = e.ends[static_cast<size_t>(2 * a)], nb = e.ends[static_cast<size_t>(2 * a + 1)];
    if (na < 0 || nb < 0)
      return 0;
    // Large enough for all 12 freedoms: 12 · 12 = 144 full entries and 12 · 13 / 2 = 78 packed
    // ones.
    double sub[144], pk[78];
    int idx[12];
    // Picks the active rows out of the 12 by 12 matrix. With active freedoms 1, 3 and 5 the
    // indices are 0, 2, 4 for end A and 6, 8, 10 for end B.
    for (int i = 0; i < nq; ++i) {
      idx[i] = q[i] - 1;
      idx[nq + i] = 6 + q[i] - 1;
    }
    const int m = 2 * nq;
    for (int i = 0; i < m; ++i)
      for (int j = 0; j < m; ++j)
        sub[i * m + j] = data[idx[i] * 12 + idx[j]];
    num_pack_element(sub, pk, m);
    int lm[12];
    const int nodes[2] = {na, nb};
    // Fills 2 · fw entries while m is 2 · nq, so the number of active freedoms must equal the
    // equations per node.
    num_lm_vector(lm, nodes, 2, e.fw);
    num_assemble(e.K.data(), e.d.data(), pk, lm, m);
    return 0;
  }
  case 2: {
    drovik_status(21, a + 1, e.nnodes, nullptr);
    if (a < 0 || a >= e.nnodes || !data)
      return 0;
    double sub[36], pk[21];
    for (int i = 0; i < nq; ++i)
      for (int j = 0; j < nq; ++j)
        sub[i * nq + j] = data[(q[i] - 1) * 6 + q[j] - 1];
    int lm[6];
    lm_of_node(a, lm);
    // The diagonal is kept separately from K, because solve_modes compares it with the mass to
    // find freedoms held by a support.
    for (int i = 0; i < nq; ++i)
      e.S[static_cast<size_t>(lm[i] - 1)] += sub[i * nq + i];
    num_pack_element(sub, pk, nq);
    num_assemble(e.K.data(), e.d.data(), pk, lm, nq);
    return 0;
  }
  case 3:
  case 31: {
    drovik_status(21, a + 1, e.nnodes, nullptr);
    if (a < 0 || a >= e.nnodes || !data)
      return 0;
    int lm[6];
    lm_of_node(a, lm);
    for (int i = 0; i < nq; ++i) {
      // Counted from 0: translations take data[0] to data[2]. In mode 31 the rotations 3 and 4
      // also take data[0] and data[1]; rotation 5 gets no mass.
      const int dof = q[i] - 1;
      double m = 0.0;
      if (dof < 3)
        m = data[dof];
      else if (mode == 31 && dof < 5)
        m = data[dof - 3];
      e.M[static_cast<size_t>(lm[i] - 1)] += m;
    }
    return 0;
  }
  case 10:
    return solve_modes();
  case 11: {
    if (!data)
      return 0;
    // Cleared first, so inactive freedoms and a node or mode out of range read as zero.
    std::fill(data, data + 6, 0.0);
    if (a < 0 || a >= e.nnodes || b < 0 || b >= e.p || e.X.empty())
      return 0;
    int lm[6];
    lm_of_node(a, lm);
    // Shapes lie one after another in X, each n values long.
    for (int i = 0; i < nq; ++i)
      data[q[i] - 1] = e.X[static_cast<size_t>(b) * e.n + lm[i] - 1];
    return 0;
  }
  default:
    return 0;
  }
}

// The const_cast holds for modes 1, 2, 3 and 31, which only read the matrix; mode 11 would write
// through it.
void drovik_eigen_add(int operation, int number, const double* matrix)
{
  drovik_eigen(operation, number, 0, const_cast<double*>(matrix));
}

namespace {

// Returns 0 on success, 3 when no mass is left, 4 when the subspace iteration fails, or a number
// ending in 2 that names the freedom and node where the decomposition failed.
int solve_modes()
{
  eigen_state& e = g_eig;
  const size_t n = static_cast<size_t>(e.n);
  double total = 0.0;
  int masses = 0;
  for (size_t i = 0; i < n; ++i) {
    // A freedom counts as held when its support stiffness is at least 1e10 times its mass. Mass 2
    // with stiffness 1e12 gives 5e11 and is dropped; with 1e6 it gives 5e5 and stays.
    if (e.M[i] > 0.0 && e.S[i] / e.M[i] < 1e10) {
      ++masses;
      total += e.M[i];
    } else {
      e.M[i] = 0.0; // held by a support, or no mass at all
    }
  }
  // There are no more finite eigenvalues than equations with mass.
  e.p = std::min(e.p, masses);
  if (e.p <= 0)
    return 3;
  int q[6];
  const int nq = drovik_active_dofs(e.dof, q);
  // Remaining mass per translation direction, the reference for the effective shares below. Held
  // freedoms are already zero and do not count.
  double dir_total[3] = {};
  for (int node = 0; node < e.nnodes; ++node)
    for (int i = 0; i < nq; ++i)
      if (q[i] <= 3)
        dir_total[q[i] - 1] += e.M[static_cast<size_t>(node) * e.fw + i];

  // Taken before num_decompose works on K, as the start vectors need the original diagonal.
  // Addresses in d count from 1.
  std::vector<double> kdiag(n);
  for (size_t j = 0; j < n; ++j)
    kdiag[j] = e.K[static_cast<size_t>(e.d[j]) - 1];
  e.X.assign(n * static_cast<size_t>(e.p), 0.0);
  e.lambda.assign(static_cast<size_t>(e.p), 0.0);
  num_start_vectors(kdiag.data(), e.M.data(), e.n, e.p, e.X.data());
  int fail = 0;
  num_decompose(e.K.data(), e.d.data(), e.n, 0, &fail);
  if (fail) {
    // `fail` counts equations from 1. With 3 per node, equation 8 gives c = 2 and first = 6; if
    // node 5 starts at 6, the code becomes 20 + 500 + 2 = 522.
    const int c = (fail - 1) % e.fw + 1;
    const int first = fail - c; // first equation of the node (from 0)
    int nr = 0;
    for (int i = 1; i <= dbm_count(DROVIK_CH_KNOT); ++i) {
      drovik_knot k;
      if (dbm_sget(DROVIK_CH_KNOT, i, &k) && k.eq == first) {
        nr = k.nr;
        break;
      }
    }
    return c * 10 + nr * 100 + 2;
  }
  if (num_subspace(e.K.data(), e.d.data(), e.M.data(), e.n, e.p, e.X.data(), e.lambda.data(),
                   1e-8, 40) < 0)
    return 4;

  // Old modes are dropped only once the new ones are known. The number of records here later tells
  // drovik_save_dynamic how many modes there are.
  dbm_clear(DROVIK_CH_DYNA);
  for (int i = 0; i < e.p; ++i) {
    const double* phi = &e.X[static_cast<size_t>(i) * n];
    drovik_dyna r = {};
    r.omega2 = e.lambda[static_cast<size_t>(i)];
    // Frequency from the squared angular frequency: 39.478 gives 6.283 and, divided by 2 pi, about
    // 1. The max keeps a slightly negative eigenvalue from becoming NaN.
    r.f = std::sqrt(std::max(r.omega2, 0.0)) * 0.5 / k_pi;
    double part[3] = {}, maxabs = 0.0, all = 0.0, gm = 0.0;
    for (int node = 0; node < e.nnodes; ++node)
      for (int j = 0; j < nq; ++j) {
        const size_t eq = static_cast<size_t>(node) * e.fw + j;
        const double m = e.M[eq];
        gm += phi[eq] * phi[eq] * m;
        all += m * phi[eq];
        if (q[j] <= 3) {
          part[q[j] - 1] += m * phi[eq];
          maxabs = std::max(maxabs, std::fabs(phi[eq]));
        }
      }
    r.gmass = gm;
    r.maxtrans = maxabs;
    for (int c = 0; c < 3; ++c) {
      r.part[c] = part[c];
      // A share of the direction's mass when the shape has modal mass 1. A single mass of 2 then
      // has phi 0.7071, part 1.414 and share 2 / 2 = 1. A direction without mass gives 0.
      r.eff[c] = dir_total[c] > 0.0 ? part[c] * part[c] / dir_total[c] : 0.0;
    }
    // Sums over all active freedoms, including rotations that carry mass, unlike part, which keeps
    // the three translations apart.
    r.partsum = all;
    r.effsum = total > 0.0 ? all * all / total : 0.0;
    dbm_put(DROVIK_CH_DYNA, i + 1, &r);
  }
  return 0;
}

// Member forces of a displacement state: the end forces from the member stiffness alone.
void member_mode_results(int i, const double uA[6], const double uB[6], double g[4][6])
{
  const drovik_work& w = drovik_w();
  const double* T = drovik_member_rotation(w, i);
  double u[12];
  std::memcpy(u, uA, sizeof(double) * 6);
  std::memcpy(u + 6, uB, sizeof(double) * 6);
  // Turned into member axes first, because the stiffness used below belongs to them.
  drovik_rotate_vector(u, 12, T, +1);
  const double* K = drovik_member_stiffness(w, i);
  double F[12];
  for (int r = 0; r < 12; ++r) {
    double v = 0.0;
    for (int c = 0; c < 12; ++c)
      v += K[12 * r + c] * u[c];
    // The sign is reversed, so g[1] and g[3] hold the negative of stiffness times displacement;
    // g[0] and g[2] hold the displacements of ends A and B.
    F[r] = -v;
  }
  std::memcpy(g[0], u, sizeof(double) * 6);
  std::memcpy(g[1], F, sizeof(double) * 6);
  std::memcpy(g[2], u + 6, sizeof(double) * 6);
  std::memcpy(g[3], F + 6, sizeof(double) * 6);
}

// Reads the shape from the eigen state, so it must run before mode -1. The max avoids dividing by
// zero when the state is empty.
void mode_shape(const drovik_knot& k, int mode, double u[6])
{
  drovik_eigen(11, k.eq / std::max(1, g_eig.fw), mode, u);
}

// Without a spring record the coupling counts as rigid, with 1e10 in each direction. Otherwise the
// sign is dropped and the value limited: -5 becomes 5, and 0 becomes 1e-10.
void coupling_springs(const drovik_kopp& c, double k6[6])
{
  drovik_gele g;
  const bool spring = c.gele > 0 && find(DROVIK_CH_GELE, c.gele, &g);
  for (int j = 0; j < 6; ++j)
    k6[j] = spring ? std::clamp(std::fabs(g.c[j]), 1e-10, 1e10) : 1e10;
}

} // namespace

void drovik_masses()
{
  const drovik_work& w = drovik_w();
  const drovik_ctrl ctl = drovik_ctl();
  const double g = std::sqrt(ctl.g[0] * ctl.g[0] + ctl.g[1] * ctl.g[1] + ctl.g[2] * ctl.g[2]);
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot k;
    const int slot = dbm_sget(DROVIK_CH_KNOT, i, &k);
    if (!slot || w.ncols < 2)
      continue;
    double F[6];
    drovik_node_displacements(k, 1, F); // before the solution: the mass column's loads
    double B = 0.0;
    if (g > 0.0) {
      // Weights each load component by the gravity direction. With gravity (0, 0, 10) and load (3,
      // 0, 50) the sideways 3 drops out and B is 50, which makes a mass of 5.
      const double fx = F[0] * ctl.g[0] / g, fy = F[1] * ctl.g[1] / g, fz = F[2] * ctl.g[2] / g;
      B = std::sqrt(fx * fx + fy * fy + fz * fz);
    }
    double m[3] = {B / 10.0, B / 10.0, B / 10.0}; // t from kN
    drovik_eigen(3, k.eq / w.ndof, 0, m);
    k.weight = m[0] * 10.0;
    dbm_put(DROVIK_CH_KNOT, slot, &k);
  }
}

// Writes p + 1 records for each object: load cases 1 to p are the modes, p + 1 is the static
// state. With 3 modes, load case 4 is static. It needs both the solved system and the eigen state,
// so it runs before either is released.
void drovik_save_dynamic()
{
  const drovik_work& w = drovik_w();
  const int p = dbm_count(DROVIK_CH_DYNA);
  const int ic = DROVIK_CH_EVDB;

  drovik_step_status(k_title, "", "Ergebnisse speichern: Knoten");
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot k;
    const int kslot = dbm_sget(DROVIK_CH_KNOT, i, &k);
    if (!kslot)
      continue;
    double M[36];
    const bool support = drovik_support_matrix(k, nullptr, M);
    const double none[6] = {};
    for (int mode = 0; mode <= p; ++mode) {
      drovik_erg r = {};
      r.analysis = 3;
      r.lc = mode + 1;
      r.kind = 1;
      r.nr = k.nr;
      // Loads of the support itself belong to the static state only; for a mode shape the
      // reactions are formed with zeros instead.
      double own[6] = {};
      if (mode < p) {
        mode_shape(k, mode, r.g[0]);
      } else {
        drovik_node_displacements(k, 0, r.g[0]);
        if (support)
          drovik_support_loads(k, 3, 0, own);
      }
      if (support)
        drovik_node_reactions(M, r.g[0], mode < p ? none : own, r.g[1]);
      const int slot = dbm_put(ic, 0, &r);
      // The object remembers the slot of its first mode, so it is written back once, right after
      // that record exists.
      if (mode == 0) {
        k.res[3] = slot;
        dbm_put(DROVIK_CH_KNOT, kslot, &k);
      }
    }
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Stäbe");
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_status(21, i + 1, w.nmembers, nullptr);
    drovik_stab s;
    drovik_knot a, b;
    const int sslot = dbm_sget(DROVIK_CH_STAB, i + 1, &s);
    // Skips a member whose end node is missing. The work arrays count members from 0, the database
    // from 1.
    if (!sslot || !find(DROVIK_CH_KNOT, s.a, &a) || !find(DROVIK_CH_KNOT, s.b, &b))
      continue;
    for (int mode = 0; mode <= p; ++mode) {
      drovik_erg r = {};
      r.analysis = 3;
      r.lc = mode + 1;
      r.kind = 2;
      r.nr = s.nr;
      if (mode < p) {
        double uA[6], uB[6];
        mode_shape(a, mode, uA);
        mode_shape(b, mode, uB);
        member_mode_results(i, uA, uB, r.g);
      } else {
        drovik_member_end_results(i, s, 0, r.g);
      }
      const int slot = dbm_put(ic, 0, &r);
      if (mode == 0) {
        s.res[3] = slot;
        dbm_put(DROVIK_CH_STAB, sslot, &s);
      }
    }
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Kopplungen");
  for (int i = 1; i <= w.ncouplings; ++i) {
    drovik_status(21, i, w.ncouplings, nullptr);
    drovik_kopp c;
    drovik_knot a, b;
    const int cslot = dbm_sget(DROVIK_CH_KOPP, i, &c);
    if (!cslot || !find(DROVIK_CH_KNOT, c.a, &a) || !find(DROVIK_CH_KNOT, c.b, &b))
      continue;
    double k6[6];
    coupling_springs(c, k6);
    for (int mode = 0; mode <= p; ++mode) {
      drovik_erg r = {};
      r.analysis = 3;
      r.lc = mode + 1;
      r.kind = 3;
      r.nr = c.nr;
      double d[6];
      if (mode < p) {
        double u1[6], u2[6];
        mode_shape(a, mode, u1);
        mode_shape(b, mode, u2);
        drovik_coupling_deformation_of(c, u1, u2, d);
      } else {
        drovik_coupling_deformation(c, 0, d);
      }
      // Coupling forces are spring stiffness times deformation, direction by direction.
      for (int j = 0; j < 6; ++j)
        r.g[1][j] = k6[j] * d[j];
      const int slot = dbm_put(ic, 0, &r);
      if (mode == 0) {
        c.res[3] = slot;
        dbm_put(DROVIK_CH_KOPP, cslot, &c);
      }
    }
  }
}

// Assembles, takes the masses, solves the static state, then finds the modes and saves both. A
// failure skips the later stages but still reaches the release and the outcome at the end.
void drovik_calc_dynamic()
{
  drovik_ctl_rw().dyn_start = 0;
  drovik_work_open(3, 2);
  // Has to precede the assembly: contributions offered to an eigen state that is not active are
  // turned away.
  drovik_eigen(0, drovik_ctl().dyn_modes, 0, nullptr);

  int status = 1, code = 0;
  drovik_assemble_all(k_title, "", 0, &status, &code);
  if (status == 1) {
    drovik_step_status(k_title, "", "Massenermittlung");
    // Between assembly and solution, while the second column still holds loads; drovik_masses
    // reads them from there.
    drovik_masses();
    drovik_step_status(k_title, "", "Gleichungssystem");
    drovik_solve(2, &status, &code);
  }
  int result;
  if (status == 1) {
    drovik_step_status(k_title, "", "Eigenfrequenzen");
    result = drovik_eigen(10, 0, 0, nullptr);
    if (result == 0)
      drovik_save_dynamic();
  } else {
    // Ends in 1 to mark a failure in the static part: code 4 becomes 41. Results from the eigen
    // solution are 0, 3, 4 or end in 2.
    result = code * 10 + 1;
  }
  // Only after saving, which still reads the shapes from this state.
  drovik_eigen(-1, 0, 0, nullptr);
  drovik_work_close();
  drovik_ctrl& ctl = drovik_ctl_rw();
  // Goes into the working copy; drovik_run stores it when the command has ended.
  ctl.dyn_outcome = result;
  ctl.end_flag = 0;
}
