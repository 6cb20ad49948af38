// Nonlinear analysis: second-order theory with one-sided supports and coupling springs and
// tension-only or compression-only members, combination by combination. Each combination is
// iterated until the axial forces and the spring states no longer change; optionally the load
// factor is raised or lowered to bracket the limit load factor. The first solution and the final
// one are stored in "EVN1" and "EVNB".
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

namespace {

const char* const k_title = "Nichtlineare Berechnung";

// Objects are stored in the slot of their own number; the comparison of nr rejects a slot that
// holds something else. After a false result r may still have been filled.
template <class R> bool find(int ic, int nr, R* r)
{
  return nr > 0 && dbm_get(ic, nr, r) && r->nr == nr;
}

// Slot of the "STNB" record of combination k.
int stnb_slot(int k, drovik_stlb* lc)
{
  // The slot equal to the number is tried first; only if it holds another combination are the
  // records searched by position. Returns 0 if there is none.
  if (find(DROVIK_CH_STNB, k, lc))
    return k;
  const int n = dbm_count(DROVIK_CH_STNB);
  for (int p = 1; p <= n; ++p) {
    const int slot = dbm_sget(DROVIK_CH_STNB, p, lc);
    if (slot && lc->nr == k)
      return slot;
  }
  return 0;
}

// Result of a load step. Status 1 is converged; 2, 6 and 7 mean that members, supports or
// couplings asked for another iteration; other values end the step. The default 2 stands if no
// iteration runs.
struct step_outcome {
  int status = 2;
  int detail = 0;
  double value = 0.0;
};

// One load step at the work's load level: iterations until the states no longer change.
step_outcome load_step(int position, int k, int kind, int s, int n, bool* first_done,
                       int* first_status, int* first_count)
{
  drovik_work& w = drovik_w();
  // Each load level starts afresh with all springs on, full member stiffness and no axial forces,
  // so its result does not depend on the levels tried before.
  std::fill(w.dof_state.begin(), w.dof_state.end(), 1);
  std::fill(w.kopp_state.begin(), w.kopp_state.end(), 1);
  std::fill(w.k_fac.begin(), w.k_fac.end(), 1.0);
  std::fill(w.n_cur.begin(), w.n_cur.end(), 0.0);
  std::fill(w.n_prev.begin(), w.n_prev.end(), 0.0);
  step_outcome out;
  for (int i = 1; i <= n; ++i) {
    char text[128];
    std::snprintf(text, sizeof text, ", %8.3lf x %c %i ( %i / %i / %i )", w.level,
                  static_cast<char>('A' + (kind & 0xFF)), k, i, s, n);
    const bool first = s == 1 && i == 1;
    std::fill(w.band.begin(), w.band.end(), 0.0);
    std::fill(w.loads.begin(), w.loads.end(), 0.0);
    int status = 1, code = 0;
    double value = 0.0;
    drovik_assemble_all(k_title, text, k, &status, &code);
    if (status != 1) {
      if (first && !*first_done) {
        *first_done = true;
        *first_status = status;
      }
      out = {status, code, 0.0};
      return out;
    }
    // Must stay between assembly and solution: the vector read by drovik_equilibrium_nl holds
    // loads now and displacements after drovik_solve.
    if (first) {
      drovik_step_status(k_title, text, "Gleichgewichtskontrolle");
      drovik_equilibrium_nl(k);
    }
    drovik_step_status(k_title, text, "Gleichungssystem");
    drovik_solve(1, &status, &code);
    // The final step at the combination's own factor can run with s still 1, for instance when n
    // is 1. first_done keeps the first solution from being stored and counted twice.
    if (first && !*first_done) {
      *first_done = true;
      *first_status = status;
      if (status == 1) {
        drovik_save_nonlinear(position, DROVIK_CH_EVN1);
        ++*first_count;
      }
    }
    if (status != 1) {
      out = {status, code, 0.0};
      return out;
    }
    drovik_step_status(k_title, text, "Konvergenz, Stabilität");
    // The checks run in the order members, supports, couplings, and a later one is reached only
    // when the earlier ones ask for no new iteration. A change found by one check is thus solved
    // for before the next one judges the forces.
    drovik_check_members(&status, &code, &value);
    out = {status, code, value};
    if (status == 4)
      return out;
    if (status == 2)
      continue;
    drovik_check_supports(&status, &code, &value);
    out = {status, code, value};
    if (status == 6)
      continue;
    drovik_check_couplings(&status, &code, &value);
    out = {status, code, value};
    if (status == 7)
      continue;
    // The detail of a converged step is ten times its iterations: 30 after the third.
    out = {1, i * 10, value};
    return out;
  }
  return out; // the iteration limit: the last status (2, 6 or 7) stands
}

// Links every object to its first record of a result chapter that is sorted by object.
void link_first_records(int ic, int field)
{
  if (dbm_count(ic) == 0)
    return;
  // Records of one object must become neighbours, because the loop below writes a link only where
  // kind or number changes, and drovik_member_results reads on from the linked slot until the
  // object changes.
  dbm_sort(ic, "i4:8 i4:12 i4:4 ");
  // The links are slot numbers, so the sorted order has to hold for the slots themselves.
  dbm_sort(ic, "perm");
  const int n = dbm_count(ic);
  int kind = 0, nr = 0;
  for (int slot = 1; slot <= n; ++slot) {
    drovik_erg r;
    if (!dbm_get(ic, slot, &r) || (r.kind == kind && r.nr == nr))
      continue;
    kind = r.kind;
    nr = r.nr;
    if (kind == 1) {
      drovik_knot k;
      if (find(DROVIK_CH_KNOT, nr, &k)) {
        k.res[field] = slot;
        dbm_put(DROVIK_CH_KNOT, nr, &k);
      }
    } else if (kind == 2) {
      drovik_stab s;
      if (find(DROVIK_CH_STAB, nr, &s)) {
        s.res[field] = slot;
        dbm_put(DROVIK_CH_STAB, nr, &s);
      }
    } else if (kind == 3) {
      drovik_kopp c;
      if (find(DROVIK_CH_KOPP, nr, &c)) {
        c.res[field] = slot;
        dbm_put(DROVIK_CH_KOPP, nr, &c);
      }
    }
  }
}

} // namespace

// Sums the assembled nodal loads, less the supports' own loads, to three forces and three moments
// about the global origin and adds them to the combination's record.
void drovik_equilibrium_nl(int k)
{
  const drovik_work& w = drovik_w();
  double res[6] = {};
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot node;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &node))
      continue;
    double F[6], own[6];
    drovik_node_displacements(node, 0, F); // before the solution: the assembled loads
    if (node.gele > 0) {
      drovik_support_loads(node, 2, k, own);
      for (int c = 0; c < 6; ++c)
        F[c] -= own[c];
    }
    // Moment of the nodal force about the origin, r × F: a force of 10 in z at x = 3 adds −30 to
    // the moment about y.
    F[3] += F[2] * node.y - F[1] * node.z;
    F[4] += F[0] * node.z - F[2] * node.x;
    F[5] += F[1] * node.x - F[0] * node.y;
    for (int c = 0; c < 6; ++c)
      res[c] += F[c];
  }
  drovik_stlb lc;
  const int slot = stnb_slot(k, &lc);
  if (!slot)
    return;
  // Added to the stored values, which drovik_calc_nonlinear sets to zero before the first
  // combination.
  for (int c = 0; c < 6; ++c)
    lc.resultant[c] += res[c];
  dbm_put(DROVIK_CH_STNB, slot, &lc);
}

// Stores the current solution of the combination at this position in the chapter. Returns the
// combination's number if a member's hinge rotation was reported, otherwise 0, also when the
// record is not found. The displacements are read from the work arrays, so it must run before the
// next assembly.
int drovik_save_nonlinear(int position, int chapter)
{
  drovik_work& w = drovik_w();
  drovik_stlb lc;
  const int lslot = dbm_sget(DROVIK_CH_STNB, position, &lc);
  if (!lslot)
    return 0;
  const int k = lc.nr;

  drovik_step_status(k_title, "", "Ergebnisse speichern: Knoten");
  for (int i = 1; i <= w.nnodes; ++i) {
    drovik_status(21, i, w.nnodes, nullptr);
    drovik_knot node;
    if (!dbm_sget(DROVIK_CH_KNOT, i, &node))
      continue;
    drovik_erg r = {};
    r.analysis = 2;
    r.lc = k;
    r.kind = 1;
    r.nr = node.nr;
    drovik_node_displacements(node, 0, r.g[0]);
    double M[36];
    // Without a support matrix the reactions keep the zeros set by the initialisation.
    if (drovik_support_matrix(node, &w.dof_state[static_cast<size_t>(node.eq)], M)) {
      double own[6];
      drovik_support_loads(node, 2, k, own);
      drovik_node_reactions(M, r.g[0], own, r.g[1]);
    }
    dbm_put(chapter, 0, &r);
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Stäbe");
  int marked = 0;
  // Members count from 0 in the work arrays but from 1 in the database, hence i + 1 for the record
  // and plain i for the arrays.
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_status(21, i + 1, w.nmembers, nullptr);
    drovik_stab s;
    if (!dbm_sget(DROVIK_CH_STAB, i + 1, &s))
      continue;
    drovik_erg r = {};
    r.analysis = 2;
    r.lc = k;
    r.kind = 2;
    r.nr = s.nr;
    drovik_member_end_results(i, s, 0, r.g);
    const size_t m = static_cast<size_t>(i);
    // The axial force the element was computed with; drovik_member_results needs the same one to
    // carry the member's state with matching second-order terms.
    r.axial = w.n_used[m];
    // A member switched off axially stretches freely: the part of its end displacement that the
    // march along the member with the full axial stiffness does not give.
    if (w.k_fac[m] > 1.0)
      r.elong = (r.g[2][0] - r.g[0][0]) * (w.k_fac[m] - 1.0) / w.k_fac[m];
    // Only the first member with a reported hinge rotation is recorded; later ones leave the
    // status alone.
    if (!marked) {
      double phi = 0.0;
      const int comp = drovik_hinge_rotation(s, r.g, &phi);
      if (comp) {
        dbm_get(DROVIK_CH_STNB, lslot, &lc);
        lc.status = 8;
        // Member and component share one number: member 12, component 5 gives 125.
        lc.detail = s.nr * 10 + comp;
        lc.value = phi;
        dbm_put(DROVIK_CH_STNB, lslot, &lc);
        marked = k;
      }
    }
    dbm_put(chapter, 0, &r);
  }

  drovik_step_status(k_title, "", "Ergebnisse speichern: Kopplungen");
  for (int i = 1; i <= w.ncouplings; ++i) {
    drovik_status(21, i, w.ncouplings, nullptr);
    drovik_kopp c;
    if (!dbm_sget(DROVIK_CH_KOPP, i, &c))
      continue;
    drovik_gele g;
    const bool spring = c.gele > 0 && find(DROVIK_CH_GELE, c.gele, &g);
    int32_t states[6];
    // The states are packed with ndof entries per coupling; components outside the model count as
    // switched on.
    drovik_unpack_flags(states, &w.kopp_state[static_cast<size_t>(i - 1) * w.ndof], w.dof, 1);
    double d[6];
    drovik_coupling_deformation(c, 0, d);
    drovik_erg r = {};
    r.analysis = 2;
    r.lc = k;
    r.kind = 3;
    r.nr = c.nr;
    for (int j = 0; j < 6; ++j) {
      // Without a spring element the coupling is rigid, represented by this large stiffness.
      double kj = 1e10;
      if (spring) {
        if (states[j] != 1) {
          r.g[1][j] = 0.0; // the spring is switched off
          continue;
        }
        kj = std::clamp(std::fabs(g.c[j]), 1e-10, 1e10);
        if (j >= 4)
          kj = std::max(kj, 0.1);
      }
      double F = kj * d[j];
      // Wrong-way forces up to 0.001 are kept: with side = 1, −0.0005 stays and −0.002 becomes 0.
      if (spring && g.side[j] != 0 && F * g.side[j] < -0.001)
        F = 0.0; // a one-sided spring carries no force against its direction
      r.g[1][j] = F;
    }
    dbm_put(chapter, 0, &r);
  }
  return marked;
}

// Runs each combination through load_step, first at its own factor and, depending on the mode, at
// further levels to find the limit. The results are linked to their objects once all combinations
// are stored.
void drovik_calc_nonlinear()
{
  drovik_ctl_rw().end_flag = 0;
  const int nlc = dbm_count(DROVIK_CH_STNB);
  drovik_work_open(2, 1);
  drovik_work& w = drovik_w();
  for (int i = 0; i < w.nmembers; ++i) {
    drovik_stab s;
    if (dbm_sget(DROVIK_CH_STAB, i + 1, &s))
      w.n_cr[static_cast<size_t>(i)] = drovik_critical_force(&s);
  }
  {
    drovik_ctrl& ctl = drovik_ctl_rw();
    ctl.nl_first_count = 0;
    ctl.nl_final_count = 0;
  }
  for (int p = 1; p <= nlc; ++p) {
    drovik_stlb lc;
    const int slot = dbm_sget(DROVIK_CH_STNB, p, &lc);
    if (!slot)
      continue;
    lc.status = 0;
    lc.u.nl.first_status = 0;
    std::fill(lc.resultant, lc.resultant + 6, 0.0);
    // −1 stands for no limit found and remains if no search is completed.
    lc.u.nl.limit = -1.0;
    dbm_put(DROVIK_CH_STNB, slot, &lc);
  }

  const drovik_ctrl ctl = drovik_ctl();
  // Caps both the iterations within a load step and the number of load steps in the search.
  const int n = ctl.nl_maxiter;
  int first_count = 0, final_count = 0, outcome = 0;
  for (int p = 1; p <= nlc; ++p) {
    drovik_stlb lc;
    const int slot = dbm_sget(DROVIK_CH_STNB, p, &lc);
    if (!slot)
      continue;
    const int k = lc.nr;
    const double lambda0 = drovik_koll_factor(k, 0, nullptr);
    // Written as a negation so that a factor that is not a number is skipped too.
    if (!(lambda0 >= 0.01))
      continue; // not analysed: status 0
    double lambda = lambda0, delta = lambda0, limit = -1.0;
    // Mode 1 solves at the own factor and searches only if that fails, mode 2 searches in any
    // case, mode 3 makes one step and stops.
    int mode = ctl.nl_mode + 1, s = 1;
    int first_status = 0;
    bool first_done = false;
    step_outcome t;
    for (;;) {
      w.level = lambda;
      w.comb = k;
      t = load_step(p, k, lc.u.nl.kind, s, n, &first_done, &first_status, &first_count);
      bool finished = false;
      if (mode == 3) {
        finished = true;
      } else if (t.status == 1) {
        // Success while descending turns the search upwards with 0.4 of the step. From factor 1: 2
        // fails, 1.6 fails, 1.2 holds, then 1.36 is tried.
        if (mode == 1)
          finished = true;
        else if (delta < 0.0)
          delta = -0.4 * delta;
      } else if (t.status == 3 || t.status == 4 || t.status == 5) {
        if (mode == 1)
          mode = 2;
        if (delta > 0.0)
          delta = -0.4 * delta;
        // Keeps the next level positive: at level 0.3 a step of −0.4 becomes −0.24, which leads to
        // 0.06.
        if (-delta >= lambda)
          delta = -0.8 * lambda;
      } else {
        // An exhausted iteration limit (2, 6 or 7) says nothing about which side of the limit the
        // level lies on, so the search ends here.
        finished = true;
      }
      if (finished)
        break;
      // The search also ends when s reaches n, whatever the step size.
      if (std::fabs(delta) >= 0.01 && s < n) {
        ++s;
        lambda += delta;
      } else {
        // The limit is bracketed: one more step at the combination's own factor.
        limit = lambda;
        mode = 3;
        lambda = lambda0;
      }
    }
    // Read again because load_step has changed the stored record, among others its resultant;
    // writing back the old copy would lose that.
    dbm_get(DROVIK_CH_STNB, slot, &lc);
    lc.status = t.status;
    lc.detail = t.detail;
    lc.value = t.value;
    lc.u.nl.limit = limit;
    lc.u.nl.first_status = first_status;
    dbm_put(DROVIK_CH_STNB, slot, &lc);
    // Saving comes after the record is written, since drovik_save_nonlinear may replace the status
    // by 8 for a hinge rotation.
    if (t.status == 1) {
      outcome = drovik_save_nonlinear(p, DROVIK_CH_EVNB);
      ++final_count;
    } else {
      outcome = 1;
    }
    drovik_status(52, p, 0, nullptr);
  }

  // Sorting moves records to other slots, so linking has to wait until the last combination is
  // stored.
  link_first_records(DROVIK_CH_EVN1, 1);
  link_first_records(DROVIK_CH_EVNB, 2);
  drovik_ctrl& out = drovik_ctl_rw();
  out.nl_first_count = first_count;
  out.nl_final_count = final_count;
  out.nl_outcome = outcome;
  drovik_work_close();
  drovik_ctl_rw().end_flag = 0;
}
