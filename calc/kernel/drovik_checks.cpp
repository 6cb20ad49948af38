// State checks of the nonlinear analysis after each solution: one-sided supports and coupling
// springs that lift off or come into contact, the convergence of the members' axial forces and
// their stability; and the critical axial force of a member, found as the root of the
// held-held determinant of its transfer chain.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <vector>

namespace {

constexpr double k_pi = 3.14159265358979323846;

// Accepts a record only when its own nr equals the number asked for; 0 and negative references are
// refused before the database is touched.
template <class R> bool find(int ic, int nr, R* r)
{
  return nr > 0 && dbm_get(ic, nr, r) && r->nr == nr;
}

// One stretch of constant section. f[4] and f[5] are its bending flexibilities 1/EI for the two
// planes, R its principal axes.
struct piece {
  double len;
  double f[6];
  double R[9];
};

} // namespace

// Switches one-sided support springs according to the displacements of the last solution and
// leaves the new states in w.dof_state. The outputs are written only when a spring switches, so
// the caller has to preset them; with several switches the last one is reported.
void drovik_check_supports(int* status, int* code, double* value)
{
  drovik_work& w = drovik_w();
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_knot k;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &k))
      continue;
    drovik_gele g;
    if (k.gele <= 0 || !find(DROVIK_CH_GELE, k.gele, &g))
      continue;
    // A node without equations, or whose block would run past the system, has no displacements to
    // test. The 64-bit sum cannot overflow.
    if (k.eq < 0 || static_cast<int64_t>(k.eq) + w.ndof > w.neq)
      continue;
    double u[6];
    drovik_node_displacements(k, 0, u);
    drovik_kosy cs;
    if (k.kosy > 0 && find(DROVIK_CH_KOSY, k.kosy, &cs))
      drovik_rotate_rows(u, 1, 6, cs.m, +1); // into the support's axes
    int32_t* packed = &w.dof_state[static_cast<size_t>(k.eq)];
    int32_t flags[6];
    drovik_unpack_flags(flags, packed, w.dof, 1);
    for (int d = 0; d < 6; ++d) {
      if (w.dof[d] != 1 || g.side[d] == 0 || g.c[d] == 0.0)
        continue; // two-sided and free springs never switch
      // side gives the direction in which the spring acts: with side = -1, u = -0.002 yields
      // +0.002 and contact, u = +0.001 lifts off. Exactly 0 counts as lifted off.
      const int acts = g.side[d] * u[d] > 0.0 ? 1 : 0;
      if (acts != (flags[d] == 1 ? 1 : 0)) {
        flags[d] = acts;
        *status = 6;
        *code = k.nr * 10 + d + 1;
        *value = u[d];
      }
    }
    drovik_pack_flags(packed, flags, w.dof);
  }
}

// The counterpart of the support check for couplings: it judges by spring force instead of
// displacement and reports status 7 with the coupling's number and direction.
void drovik_check_couplings(int* status, int* code, double* value)
{
  drovik_work& w = drovik_w();
  for (int i = 1; i <= w.ncouplings; ++i) {
    drovik_kopp c;
    if (!dbm_sget(DROVIK_CH_KOPP, i, &c))
      continue;
    drovik_gele g;
    if (c.gele <= 0 || !find(DROVIK_CH_GELE, c.gele, &g))
      continue;
    double d[6];
    drovik_coupling_deformation(c, 0, d);
    int32_t* packed = &w.kopp_state[static_cast<size_t>(i - 1) * w.ndof];
    int32_t flags[6];
    drovik_unpack_flags(flags, packed, w.dof, 1);
    for (int j = 0; j < 6; ++j) {
      if (w.dof[j] != 1)
        continue;
      const double lower = j < 3 ? 1e-10 : 0.1;
      const double kj = std::max(lower, std::min(std::fabs(g.c[j]), 1e10));
      const double F = g.side[j] * d[j] * kj;
      // Forces this small keep the previous state, so that rounding does not flip a spring: 1000 ·
      // 5e-8 = 5e-5 changes nothing. Two-sided springs have side 0, hence F = 0, and leave here as
      // well.
      if (std::fabs(F) < 0.0001)
        continue;
      const int acts = F > 0.0 ? 1 : 0;
      if (acts != (flags[j] == 1 ? 1 : 0)) {
        flags[j] = acts;
        *status = 7;
        *code = c.nr * 10 + j + 1;
        *value = d[j];
      }
    }
    drovik_pack_flags(packed, flags, w.dof);
  }
}

// Updates each member's axial force, then reports one verdict: 2 not converged, 4 unstable, 1 in
// order. Except for systype 2 it always overwrites the outputs.
void drovik_check_members(int* status, int* code, double* value)
{
  drovik_work& w = drovik_w();
  if (w.systype == 2)
    return;
  const double tol = drovik_ctl().nl_tol;
  double change = -1.0, ratio = 0.0;
  int change_member = 0, ratio_member = 0;
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_stab s;
    drovik_knot a, b;
    if (!dbm_sget(DROVIK_CH_STAB, i + 1, &s) || !find(DROVIK_CH_KNOT, s.a, &a) ||
        !find(DROVIK_CH_KNOT, s.b, &b))
      continue;
    double uA[6], uB[6];
    drovik_node_displacements(a, 0, uA);
    drovik_node_displacements(b, 0, uB);
    const double* T = drovik_member_rotation(w, i);
    drovik_rotate_vector(uA, 6, T, +1);
    drovik_rotate_vector(uB, 6, T, +1);
    const double* K = drovik_member_stiffness(w, i);
    const size_t m = static_cast<size_t>(i);
    // Tension is positive. n_cur enters as the part that does not come from the end displacements
    // and leaves as the full force, so a second call without refilling it would subtract the
    // elastic part twice.
    const double N = w.n_cur[m] - (K[0] * uA[0] + K[6] * uB[0]);
    w.n_cur[m] = N;
    const double prev = w.n_prev[m];
    const double delta = std::fabs(prev - N) * 100.0;
    const double big = std::max(std::fabs(prev), std::fabs(N));
    // Differences under 0.01 and forces under 0.01 are ignored, which also keeps the division away
    // from zero. The change is in percent of the larger force: from 40 to 50 gives 1000/50 = 20.
    if (delta >= 1.0 && big >= 0.01) {
      const double rel = delta / big;
      if (rel > change) {
        change = rel;
        change_member = s.nr;
      }
    }
    // Critical forces are negative, so only compression gives a positive ratio; tension never
    // passes the initial 0.
    if (w.n_cr[m] != 0.0 && w.k_fac[m] <= 1.0) {
      const double r = prev / w.n_cr[m];
      if (r > ratio) {
        ratio = r;
        ratio_member = s.nr;
      }
    }
  }
  // Lack of convergence takes precedence: the stability ratio is reported only once the forces
  // have settled.
  if (change >= 0.0 && change > tol) {
    *status = 2;
    *code = change_member * 10;
    *value = change;
  } else if (ratio > 1.0) {
    *status = 4;
    *code = ratio_member * 10;
    *value = ratio;
  } else {
    *status = 1;
    *code = 0;
    *value = change >= 0.0 ? change : 0.0;
  }
}

// Splits the member into pieces of constant section, then runs a secant search from N = 0 into
// compression for the first root of either plane's determinant. The result is negative, except for
// 1e10 where the check does not apply.
double drovik_critical_force(const drovik_stab* stab)
{
  // A member for which no critical force is found carries this compressive marker: once it is
  // in compression its stability ratio is huge, in tension never.
  constexpr double none = -1e-10;
  const drovik_ctrl ctl = drovik_ctl();
  if (ctl.systype == 2 || ctl.nl_axial < 0 || !(stab->L >= 0.05))
    return 1e10;
  const bool space = ctl.systype == 3;
  const int divide = ctl.nl_divide == 1 ? 1 : 0;

  std::vector<piece> pieces;
  const int nseg = std::clamp(stab->nseg, 1, 40);
  for (int i = 0; i < nseg; ++i) {
    drovik_quer q;
    drovik_mate mt;
    if (!find(DROVIK_CH_QUER, stab->quer[i], &q) || !find(DROVIK_CH_MATE, q.mat, &mt))
      return none;
    const double len = stab->len[i];
    const int n = std::min(q.nstations, 23);
    drovik_zanvo_result probe;
    const bool library = n >= 2 && drovik_library_section(q.station[0], &probe);
    // Each interval between stations is halved and each half takes the nearer station: n = 4 gives
    // 6 pieces with stations 0, 1, 1, 2, 2, 3.
    const int count = library ? 2 * n - 2 : 1;
    for (int j = 0; j < count; ++j) {
      piece p;
      p.len = len / count;
      double hy, hz;
      drovik_section_values(p.f, p.R, &hy, &hz, &q, library ? (j + 1) / 2 : 0, &mt, divide);
      pieces.push_back(p);
    }
  }
  size_t weakest = 0;
  double fmax = 0.0;
  for (size_t j = 0; j < pieces.size(); ++j) {
    const double f = space ? std::max(pieces[j].f[4], pieces[j].f[5]) : pieces[j].f[4];
    if (f > fmax) {
      fmax = f;
      weakest = j;
    }
  }
  if (!(fmax > 0.0))
    return none;

  // Joints in the weakest piece's principal axes.
  double Ha[144], Hb[144];
  bool ha = false, hb = false;
  drovik_gele g;
  if (stab->ga > 0 && find(DROVIK_CH_GELE, stab->ga, &g)) {
    drovik_spring_matrix(Ha, g.flex);
    drovik_rotate_matrix(Ha, 12, pieces[weakest].R, +1);
    ha = true;
  }
  if (stab->gb > 0 && find(DROVIK_CH_GELE, stab->gb, &g)) {
    drovik_spring_matrix(Hb, g.flex);
    drovik_rotate_matrix(Hb, 12, pieces[weakest].R, +1);
    hb = true;
  }
  const double I[9] = {1, 0, 0, 0, 1, 0, 0, 0, 1};

  // The end displacement and rotation of each plane for unit shear and moment at the held start.
  auto determinants = [&](double N, double D[2]) -> bool {
    double W[48] = {};
    W[0 * 12 + 7] = 1.0;  // Vy
    W[1 * 12 + 8] = 1.0;  // Vz
    W[2 * 12 + 10] = 1.0; // My
    W[3 * 12 + 11] = 1.0; // Mz
    if (ha)
      drovik_chain_multiply(Ha, W, 4);
    for (const piece& p : pieces) {
      if (p.len < 0.001)
        continue;
      double S[7], T[7], U[144];
      const double d = p.len;
      if (drovik_second_order(S, N, d, p.f[4], 1) == 5 ||
          drovik_second_order(T, N, d, p.f[5], space) == 5)
        return false;
      const double pw[4] = {d, d * d, d * d * d, d * d * d * d};
      // The identity in place of p.R keeps every piece in its own principal axes, so the planes
      // can be judged by two separate 2 × 2 determinants.
      drovik_field_matrix(U, 1.0, pw, I, p.f, S, T);
      drovik_chain_multiply(U, W, 4);
    }
    if (hb)
      drovik_chain_multiply(Hb, W, 4);
    D[0] = W[1 * 12 + 2] * W[2 * 12 + 4] - W[1 * 12 + 4] * W[2 * 12 + 2];
    D[1] = W[0 * 12 + 1] * W[3 * 12 + 5] - W[0 * 12 + 5] * W[3 * 12 + 1];
    return std::isfinite(D[0]) && std::isfinite(D[1]);
  };

  double D0[2];
  if (!determinants(0.0, D0))
    return none;
  // A plane whose determinant already vanishes without axial force cannot be scaled by it and
  // drops out of the search.
  const bool plane_on[2] = {D0[0] != 0.0, space && D0[1] != 0.0};
  if (!plane_on[0] && !plane_on[1])
    return none;
  auto normalised = [&](const double D[2], double r[2]) {
    for (int p = 0; p < 2; ++p)
      r[p] = plane_on[p] ? D[p] / D0[p] : 1.0;
  };

  const double L = stab->L;
  double Na = 0.0, ra[2] = {1.0, 1.0};
  // With EI = 8000 and L = 4 this starts at -π² · 8000/64 = -1234.
  double Nb = -k_pi * k_pi / (4.0 * L * L * fmax); // the cantilever's load, below the held one
  double Db[2], rb[2];
  if (!determinants(Nb, Db))
    return none;
  normalised(Db, rb);
  for (int evals = 1; evals < 2000; ++evals) {
    double next = -std::numeric_limits<double>::infinity();
    for (int p = 0; p < 2; ++p) {
      if (!plane_on[p] || rb[p] == ra[p])
        continue;
      // Zero of the line through the last two points: Na = 0, ra = 1 and Nb = -1000, rb = 0.8 give
      // 1000/(-0.2) = -5000. The larger estimate, the one nearer to zero, governs because that
      // plane buckles first.
      const double est = (rb[p] * Na - ra[p] * Nb) / (rb[p] - ra[p]);
      if (std::isfinite(est))
        next = std::max(next, est);
    }
    if (!std::isfinite(next) || next == 0.0)
      break;
    // Both ratios start at 1, so a negative one means the force has already passed a root of that
    // plane; such a force is not accepted as converged.
    if (std::fabs((Nb - next) / next) < 1e-8 && (!plane_on[0] || rb[0] > 0.0) &&
        (!plane_on[1] || rb[1] > 0.0))
      return Nb;
    // Beyond the range of the series: step back towards the last evaluated force.
    double D[2];
    int tries = 0;
    while (!determinants(next, D) && tries++ < 60)
      next = 0.5 * (next + Nb);
    // tries exceeds 60 only if every halving failed; D is then unusable and Nb remains the last
    // force evaluated successfully.
    if (tries > 60)
      break;
    Na = Nb;
    std::memcpy(ra, rb, sizeof ra);
    Nb = next;
    normalised(D, rb);
  }
  // Not converged: the last estimate when it is a compressive force, else the marker.
  return std::isfinite(Nb) && Nb < 0.0 ? Nb : none;
}
