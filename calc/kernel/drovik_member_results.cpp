// Member results along a member: every stored start state of the member (displacements and
// section forces at A per load case, combination or mode) is carried along the member with the
// field matrices and load terms of the member element, and the values at the chosen points are
// handed to the caller's callback together with the section at that point.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <vector>

namespace {

struct state {
  int number = 0;       // load case, combination or mode
  double s[12] = {};    // ux, uy, uz, φx, φy, φz, N, Vy, Vz, Mx, My, Mz in member axes
  double N = 0.0;       // axial force of second-order theory, kN
  double elong = 0.0;   // extra elongation of a member switched off axially, m
  double global = 0.0;  // global factor of the combination (nonlinear results)
};

std::vector<state> collect(int kind, int lc, const drovik_stab& stab, const drovik_ctrl& ctl)
{
  std::vector<state> out;
  int ic = 0, field = 0;
  if (!drovik_result_chapter(kind, &ic, &field))
    return out;
  const int first = stab.res[field];
  const int count = drovik_result_count(kind, ctl);
  for (int j = 0; j < count && first >= 1; ++j) {
    drovik_erg r;
    if (!dbm_get(ic, first + j, &r) || r.kind != 2 || r.nr != stab.nr)
      break;
    if (lc != 0 && r.lc != lc)
      continue;
    if (kind == 3 && lc == 0 && j >= ctl.dyn_records && j != count - 1)
      continue; // the modes beyond the requested ones; the static part is always taken
    state st;
    st.number = r.lc;
    std::memcpy(st.s, r.g[0], sizeof(double) * 6);
    std::memcpy(st.s + 6, r.g[1], sizeof(double) * 6);
    if (kind == 2) {
      // Tension takes part in second-order theory only where the element used it.
      st.N = r.axial;
      if (ctl.nl_axial < 0 || (ctl.nl_axial == 0 && !(st.N < 0.0)))
        st.N = 0.0;
      st.elong = r.elong;
    }
    if (kind == 2 || kind == 4)
      st.global = drovik_koll_factor(st.number, 0, nullptr);
    out.push_back(st);
  }
  return out;
}

void first_order(double c[7])
{
  drovik_second_order(c, 0.0, 0.0, 0.0, 0);
}

// Which points an output mode shows.
bool admitted(int mode, int flags, bool library)
{
  switch (mode) {
  case 0: return flags & (2 | 0x20);
  case 1: return flags & (1 | 2 | 0x20);
  case 2:
    return (flags & (1 | 0x20)) || ((flags & 2) && !library) || ((flags & 8) && library);
  case 3: return flags & 4;
  case 4: return (flags & (1 | 2 | 0x20)) || ((flags & 8) && !library);
  default: return false;
  }
}

} // namespace

int drovik_member_results(int kind, int quantity, int lc, int n, int mode, double x,
                          const drovik_stab* stab, drovik_stab_callback callback, int quantity2)
{
  if (!stab || !callback)
    return 0;
  const drovik_ctrl ctl = drovik_ctl();
  const double L = stab->L;
  if (!(L > 0.0) || n < 1)
    return 0;
  double T[9];
  drovik_rotation_member(T, stab->angle[0], stab->angle[1], stab->angle[2]);
  if (quantity == 2 && !(kind == 2 && ctl.nl_axial >= 0))
    quantity = 3;
  if (quantity2 == 2 && !(kind == 2 && ctl.nl_axial >= 0))
    quantity2 = 3;
  // six values per state, twelve with a second quantity
  const size_t per = quantity2 >= 0 ? 12 : 6;

  std::vector<state> states = collect(kind, lc, *stab, ctl);
  drovik_member_layout lay;
  if (drovik_build_member_layout(stab, T, &lay) != 1 || lay.events.empty())
    return 0;
  if (mode == 2 && L / n < lay.longest_library / 10.0)
    mode = 4;

  // The start joint acts before the first piece.
  drovik_gele joint;
  if (stab->ga > 0 && dbm_get(DROVIK_CH_GELE, stab->ga, &joint) && joint.nr == stab->ga) {
    double H[144];
    drovik_spring_matrix(H, joint.flex);
    for (state& st : states)
      drovik_chain_multiply(H, st.s, 1);
  }

  const int nst = static_cast<int>(states.size());
  std::vector<int> numbers(static_cast<size_t>(nst));
  std::vector<double> values(static_cast<size_t>(nst) * per);
  for (int i = 0; i < nst; ++i)
    numbers[static_cast<size_t>(i)] = states[static_cast<size_t>(i)].number;
  const int divide = kind == 2 && ctl.nl_divide == 1 ? 1 : 0;
  const int static_number = drovik_result_count(3, ctl);
  const double tol = 1e-9;

  // The load boundaries, sorted and merged once: boundaries closer than the tolerance are one
  // point, at the smaller position, so that a load starting a rounding error before another's
  // end makes one step end there, not two.
  std::vector<double> bounds;
  for (const drovik_last& l : lay.loads)
    if (l.lc != 0) {
      bounds.push_back(l.xa);
      bounds.push_back(l.xb);
    }
  std::sort(bounds.begin(), bounds.end());
  std::vector<double> points;
  for (double b : bounds)
    if (points.empty() || b - points.back() > tol)
      points.push_back(b);

  double f[6] = {}, R[9] = {}, hy = 0.0, hz = 0.0;
  double U[144], S[7], Tc[7], t[12];
  first_order(S);
  first_order(Tc);
  int cur_ev = -1, cur_seg = -1;
  int result = 0;
  double xc = 0.0;
  // second-order coefficients per state, set afresh for every piece
  std::vector<double> Sx(static_cast<size_t>(nst) * 7), Ty(static_cast<size_t>(nst) * 7);
  for (int guard = 0; guard < 100000; ++guard) {
    const int ne = static_cast<int>(lay.events.size());
    int ev = ne - 1;
    for (int e = 0; e < ne; ++e)
      if (lay.events[static_cast<size_t>(e)].x > xc) {
        ev = e;
        break;
      }
    const drovik_piece_event& event = lay.events[static_cast<size_t>(ev)];
    int flags = 0;
    double next = L;
    if (event.seg != cur_seg) {
      flags = 10; // a point just inside the new segment
      next = xc + 1e-6;
      cur_seg = event.seg;
    } else {
      auto candidate = [&](double c, int fl) {
        if (!(c > xc + tol))
          return;
        if (c < next - tol) {
          next = c;
          flags = fl;
        } else if (c <= next + tol) {
          flags |= fl;
        }
      };
      const auto bound = std::upper_bound(points.begin(), points.end(), xc + tol);
      if (bound != points.end())
        candidate(*bound, 1);
      double i = std::floor(xc * n / L);
      while (i * L / n <= xc + tol)
        i += 1.0;
      candidate(std::min(i * L / n, L), 2);
      if (mode == 3)
        candidate(x, 4);
      const bool station = event.station == -3 || event.station % 2 == 1;
      candidate(event.x, station ? 8 : 0);
    }
    if (L - next < 1e-5)
      next = L;
    if (xc == 0.0 || next == L)
      flags |= 0x20;
    if (ev != cur_ev) {
      cur_ev = ev;
      const int st = std::max(0, (event.station + 1) / 2);
      drovik_section_values(f, R, &hy, &hz, &lay.quers[static_cast<size_t>(event.seg)],
                            lay.library[static_cast<size_t>(event.seg)] ? st : 0,
                            &lay.mates[static_cast<size_t>(event.seg)], divide);
    }

    // Every piece is carried, the short one just inside a segment too: skipping it would shift
    // the rest of the walk against the member by its length.
    const double d = next - xc;
    const bool carried = d > 0.0;
    const double pw[4] = {d, d * d, d * d * d, d * d * d * d};
    drovik_sparse12 Usp;
    if (carried) {
      first_order(S);
      first_order(Tc);
      drovik_field_matrix(U, 1.0, pw, R, f, S, Tc);
      if (nst > 1)
        drovik_sparse_make(U, &Usp);
    }
    for (int i = 0; i < nst; ++i) {
      state& st = states[static_cast<size_t>(i)];
      double* Si = &Sx[static_cast<size_t>(i) * 7];
      double* Ti = &Ty[static_cast<size_t>(i) * 7];
      first_order(Si);
      first_order(Ti);
      if (kind == 2 && st.global != 0.0 && st.N != 0.0) {
        if (drovik_second_order(Si, st.N, d, f[4], 1) == 5 ||
            drovik_second_order(Ti, st.N, d, f[5], ctl.systype == 3) == 5) {
          first_order(Si);
          first_order(Ti);
        }
      }
      if (!carried)
        continue;
      if (kind == 2 && st.global != 0.0) {
        double Us[144];
        drovik_field_matrix(Us, 1.0, pw, R, f, Si, Ti);
        drovik_chain_multiply(Us, st.s, 1);
        if (st.elong != 0.0)
          st.s[0] += st.elong / L * d;
      } else if (nst > 1) {
        drovik_sparse_apply(Usp, st.s, 1);
      } else {
        drovik_chain_multiply(U, st.s, 1);
      }
    }

    const drovik_mate& mate = lay.mates[static_cast<size_t>(cur_seg)];
    // A step lies between two neighbouring load boundaries, so a distributed load covers it
    // wholly or not at all: its middle decides, free of the rounding at the step's ends. A point
    // load acts at the end of the step that ends at its position (within the tolerance).
    const double middle = 0.5 * (xc + next);
    for (const drovik_last& l : lay.loads) {
      if (l.lc == 0)
        continue;
      if (l.kind <= 12 ? !(l.xb > xc + tol && l.xb <= next + tol)
                       : !(carried && l.xa < middle && l.xb > middle))
        continue;
      if (l.kind <= 12 && std::fabs(L - l.xb) < 1e-5)
        continue; // a point load at the member end acts on the end node
      for (int i = 0; i < nst; ++i) {
        state& st = states[static_cast<size_t>(i)];
        double phi = 0.0, phi_comb = 0.0;
        if (kind == 1) {
          if (st.number != l.lc)
            continue;
          phi = phi_comb = 1.0;
        } else if (kind == 3) {
          if (st.number != static_number)
            continue;
          phi = phi_comb = drovik_koll_factor(0, l.lc, nullptr);
        } else {
          phi_comb = drovik_koll_factor(st.number, l.lc, nullptr);
          phi = phi_comb * st.global;
        }
        if (std::fabs(phi) < 0.001)
          continue;
        const double* Si = kind == 2 ? &Sx[static_cast<size_t>(i) * 7] : S;
        const double* Ti = kind == 2 ? &Ty[static_cast<size_t>(i) * 7] : Tc;
        drovik_member_load_terms(t, l, phi, phi_comb, xc, pw, R, f, Si, Ti, 1.0, mate.alpha_t,
                                 hy, hz, kind == 2 ? 2 : 1, st.N, L);
        for (int c = 0; c < 12; ++c)
          st.s[c] += t[c];
      }
    }

    // The six values of one quantity of a state at the end of the step.
    auto give = [&](int q, const state& st, double* v) {
      if (q == 0 || q == 1) {
        std::memcpy(v, st.s, sizeof(double) * 6);
        if (q == 1)
          drovik_rotate_vector(v, 6, T, -1); // member axes into global
      } else if (q == 2) {
        // Section forces in the axes of the deformed member, its imperfect shape included.
        double A = 0.0, B = 0.0;
        if (st.N < 0.0)
          for (const drovik_last& l : lay.loads) {
            if (l.lc == 0 || l.kind < 26 || l.kind > 29)
              continue;
            const double phi = drovik_koll_factor(st.number, l.lc, nullptr);
            if (std::fabs(phi) < 0.001)
              continue;
            const double s = l.kind <= 27 ? 2.0 * next / L - 1.0 : -1.0;
            A += s * l.p[1] * phi;
            B -= s * l.p[2] * phi;
          }
        const double t1 = std::atan(B) + st.s[4], t2 = std::atan(A) + st.s[5];
        const double c1 = std::cos(t1), s1 = std::sin(t1), c2 = std::cos(t2), s2 = std::sin(t2);
        for (int g = 0; g < 2; ++g) {
          const double a = st.s[6 + 3 * g], b = st.s[7 + 3 * g], c = st.s[8 + 3 * g];
          v[3 * g] = a * c1 * c2 + b * s2 - c * s1;
          v[3 * g + 1] = b * c2 - a * s2;
          v[3 * g + 2] = c * c1 + a * s1;
        }
      } else {
        std::memcpy(v, st.s + 6, sizeof(double) * 6);
      }
    };
    if (admitted(mode, flags, lay.library[static_cast<size_t>(cur_seg)] != 0)) {
      for (int i = 0; i < nst; ++i) {
        const state& st = states[static_cast<size_t>(i)];
        double* v = &values[static_cast<size_t>(i) * per];
        give(quantity, st, v);
        if (quantity2 >= 0)
          give(quantity2, st, v + 6);
      }
      int created = 0;
      const drovik_section_ref sec = drovik_section_at(stab, next, &created);
      result = callback(kind, quantity, stab->nr, nst, numbers.data(), values.data(), next,
                        sec.handle, &lay.quers[static_cast<size_t>(cur_seg)], &mate);
      if (created)
        drovik_library_delete(sec.handle);
      if (result < 0 || flags == 4)
        return result;
    }
    xc = next;
    if (xc >= L)
      break;
  }
  return result;
}
