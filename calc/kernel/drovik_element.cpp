// Member element by transfer matrices: the member is marched from A to B in pieces (field
// matrices with their load terms, spring joints as point matrices); the 12 end-state equations
// are then solved for the end forces, giving the stiffness matrix and the fixed-end forces.
//
// The chain array W keeps the state at the current point as a linear function of 24 unknowns:
// row r (r < 6) the section forces at A, rows 6..11 the negated section forces at B, rows 12..17
// the displacements of node A, rows 18..23 those of node B, and rows 24.. the load columns. Column
// c of row r is the coefficient of unknown r in state component c.
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

namespace {

void identity12(double U[144])
{
  // The step of 13 (12 + 1) walks the diagonal of the row-major 12×12 array.
  std::memset(U, 0, sizeof(double) * 144);
  for (int i = 0; i < 12; ++i)
    U[13 * i] = 1.0;
}

// v_l = R·v_p for each 3-block of a 12-vector of principal-axis values.
void to_local(double v[12], const double R[9])
{
  drovik_rotate_vector(v, 12, R, -1);
}

// A zero denominator yields 0 instead of a division, so a section whose flexibility is zero gives
// no infinite or NaN entry. The callers' numerators also vanish without a second-order effect.
double ratio(double numerator, double denominator)
{
  return numerator == 0.0 || denominator == 0.0 ? 0.0 : numerator / denominator;
}

// Load factor and first row of a load; false when the load takes no part.
bool load_factor(int mode, const drovik_last& l, const int32_t* lcmap, int m, int comb,
                 double level, double* factor, int* row)
{
  // Load case 0 marks a load that is left out in every mode. This also covers the self-weight
  // record that drovik_build_member_layout appends whenever selfweight_lc is 0.
  if (l.lc == 0)
    return false;
  double f = 0.0;
  if (mode == 1) {
    // lcmap is indexed directly by the load case number, so it must hold entries 0 to 1001. Column
    // 1 goes to row 24, the first load row, and column m to row 23 + m, the last one.
    if (!lcmap || l.lc < 0 || l.lc > 1001)
      return false;
    const int col = lcmap[l.lc];
    if (col < 1 || col > m)
      return false; // a load case without a load column is left out
    *row = 23 + col;
    f = 1.0;
  } else if (mode == 2) {
    // Mode 2 puts the whole combination into the single row 24, scaled by the load level; mode 3
    // uses combination 0 without a level.
    f = drovik_koll_factor(comb, l.lc, nullptr) * level;
    *row = 24;
  } else {
    f = drovik_koll_factor(0, l.lc, nullptr);
    *row = 24;
  }
  // The limit applies to the product, so a combination factor of 1 at level 0.0005 is dropped as
  // well.
  if (std::fabs(f) < 0.001)
    return false;
  *factor = f;
  return true;
}

} // namespace

// Mode 3 uses this to fill its second load row. Of the point forces, kinds 10 and 12 are excluded
// although drovik_member_load_terms treats them like 9 and 11.
bool drovik_load_carries_mass(int kind)
{
  return kind == 9 || kind == 11 || (kind >= 13 && kind <= 21);
}

// Gives the state that a load alone adds at the end of a piece of length pw[0] starting at x0, for
// zero state at the start. t[0..5] are displacements and rotations, t[6..11] section forces, all
// in local axes. S, T and f must belong to the same piece and axial force as the field matrix,
// otherwise load and stiffness terms do not match.
void drovik_member_load_terms(double t[12], const drovik_last& l, double phi, double phi_comb,
                              double x0, const double pw[4], const double R[9], const double f[6],
                              const double S[7], const double T[7], double k, double alpha_t,
                              double hy, double hz, int mode, double N, double L)
{
  std::memset(t, 0, sizeof(double) * 12);
  const double* p = l.p;
  const double d = pw[0], d2 = pw[1], d3 = pw[2], d4 = pw[3];
  switch (l.kind) {
  case 7:
  case 8:
    // These kinds are jumps in displacement or rotation, so they enter the first half of the state
    // directly and cause no section force by themselves.
    for (int i = 0; i < 6; ++i)
      t[i] = phi * p[i];
    break;
  case 9:
  case 10:
  case 11:
  case 12:
    // The force part holds section forces: a point force enters with the opposite sign.
    for (int i = 0; i < 6; ++i)
      t[6 + i] = -phi * p[i];
    break;
  case 13: case 14: case 15: case 16: case 17: case 18: case 19: case 20: case 21:
    // drovik_load_term adds to its target, so it relies on t having been cleared above.
    drovik_load_term(t, p, phi, x0, pw, R, f, S, T, k);
    break;
  case 22: {
    // The load is linear in x from the member start; m0 is its value at the start of the piece.
    // The moment drops by the integral m0·d + slope·d²/2, and the twist follows from integrating
    // once more.
    const double m0 = p[0] + p[3] * x0;
    t[3] = -(phi * p[3] * d / 6.0 + phi * m0 / 2.0) * d2 * f[3];
    t[9] = -(phi * p[3] * d / 2.0 + phi * m0) * d;
    break;
  }
  case 25: case 30: case 31: case 32: {
    const double a = alpha_t * phi;
    double v[12] = {};
    double q[3] = {(p[0] + p[3] * x0) * a, 0.0, 0.0};
    double dq[3] = {p[3] * a * d, 0.0, 0.0};
    // A section without a depth in this direction gets no curvature from the temperature
    // difference, which avoids a division by zero.
    if (hy > 0.0) {
      q[1] = (p[1] + p[4] * x0) * a * 100.0 / hy;
      dq[1] = p[4] * a * 100.0 / hy * d;
    }
    if (hz > 0.0) {
      q[2] = (p[2] + p[5] * x0) * a * 100.0 / hz;
      dq[2] = p[5] * a * 100.0 / hz * d;
    }
    // Curvatures are turned into principal axes, where the two bending directions are uncoupled
    // and S and T apply; to_local turns the result back.
    drovik_rotate_vector(q, 3, R, +1);
    drovik_rotate_vector(dq, 3, R, +1);
    v[0] = (dq[0] / 2.0 + q[0]) * d;
    v[1] = -(T[2] * dq[1] + T[3] * q[1]) * d2;
    v[2] = -(S[2] * dq[2] + S[3] * q[2]) * d2;
    v[4] = (S[4] * q[2] + S[3] * dq[2]) * d;
    v[5] = -(T[4] * q[1] + T[3] * dq[1]) * d;
    // Without a second-order effect S[5] and T[5] are 1, so imposed curvature alone produces no
    // moment, only deflection and rotation.
    v[10] = -ratio((1.0 - S[5]) * q[2], f[4]);
    v[11] = ratio((1.0 - T[5]) * q[1], f[5]);
    to_local(v, R);
    std::memcpy(t, v, sizeof v);
    break;
  }
  case 26:
  case 27: {
    // Kinds 26 and 27 act only through a compressive axial force, since their load is proportional
    // to N. The negated comparisons also reject NaN, and L must be positive because it is a
    // divisor.
    if (mode != 2 || !(N < 0.0) || !(L > 0.0))
      break;
    // Uses the combination factor without the load level, unlike the phi of the other loads.
    const double psi = 2.0 * phi_comb * N / L;
    double g[3] = {0.0, p[1] * psi, p[2] * psi};
    drovik_rotate_vector(g, 3, R, +1);
    // s is the distance from the piece start to midspan, negative in the second half. With L = 4
    // and x0 = 1 it is 1, with x0 = 3 it is -1.
    const double g1 = g[1], g2 = g[2], s = L / 2.0 - x0;
    double v[12] = {};
    v[1] = (T[1] * d4 - T[2] * s * d3) * g1 * f[5] - (d2 / 2.0 - d * s) * g1 * f[1];
    v[2] = (S[1] * d4 - S[2] * s * d3) * g2 * f[4] - (d2 / 2.0 - d * s) * g2 * f[2];
    v[4] = -(S[2] * d3 - S[3] * s * d2) * g2 * f[4];
    v[5] = (T[2] * d3 - T[3] * s * d2) * g1 * f[5];
    v[10] = -(S[3] * d2 - S[4] * s * d) * g2;
    v[11] = (T[3] * d2 - T[4] * s * d) * g1;
    to_local(v, R);
    std::memcpy(t, v, sizeof v);
    break;
  }
  case 28:
  case 29: {
    // As for kinds 26 and 27, nothing arises without compression in mode 2. These terms do not
    // depend on x0, so each piece gets them from its own length alone.
    if (mode != 2 || !(N < 0.0))
      break;
    double g[3] = {0.0, p[1] * phi_comb * N, p[2] * phi_comb * N};
    drovik_rotate_vector(g, 3, R, +1);
    const double g1 = g[1], g2 = g[2];
    double v[12] = {};
    v[1] = -(T[2] * d3 * f[5] + d * f[1]) * g1;
    v[2] = -(S[2] * d3 * f[4] + d * f[2]) * g2;
    v[4] = S[3] * d2 * f[4] * g2;
    v[5] = -T[3] * d2 * f[5] * g1;
    v[10] = S[4] * d * g2;
    v[11] = -T[4] * d * g1;
    to_local(v, R);
    std::memcpy(t, v, sizeof v);
    break;
  }
  default:
    break; // distributed bending moments (23, 24) and unknown kinds add nothing
  }
}

// Fills the series coefficients for a piece of length d under axial force N with bending
// flexibility f. For compression, with ε = √β, c[5] = cos ε, c[4] = sin ε / ε and c[6] = -ε·sin ε;
// tension gives the hyperbolic counterparts. The defaults are the first-order limits for β = 0 and
// stay when N is negligible or the effect is switched off. Returns 1, or 5 when β is out of range.
int drovik_second_order(double c[7], double N, double d, double f, int on)
{
  c[0] = 1.0 / 120.0;
  c[1] = 1.0 / 24.0;
  c[2] = 1.0 / 6.0;
  c[3] = 0.5;
  c[4] = 1.0;
  c[5] = 1.0;
  c[6] = 0.0;
  if (std::fabs(N) <= 1e-5 || !on)
    return 1;
  // For example N = -100, d = 2 and f = 1/8000 give β = 0.05 and c[5] = cos 0.2236 = 0.9751.
  const double beta = -d * d * N * f;
  // The NaN test is needed because both comparisons are false for NaN, which would otherwise pass
  // into the series.
  if (beta > 1000.0 || beta < -1000.0 || std::isnan(beta))
    return 5;
  // c0 = Σ (-β)^j / (2j+5)!, c1 = Σ (-β)^j / (2j+4)!
  double term = 1.0 / 120.0, sum = term;
  for (int j = 0; j < 200 && std::fabs(term) > 1e-5 * std::fabs(sum); ++j) {
    term *= -beta / ((2.0 * j + 6.0) * (2.0 * j + 7.0));
    sum += term;
  }
  c[0] = sum;
  term = 1.0 / 24.0;
  sum = term;
  for (int j = 0; j < 200 && std::fabs(term) > 1e-5 * std::fabs(sum); ++j) {
    term *= -beta / ((2.0 * j + 5.0) * (2.0 * j + 6.0));
    sum += term;
  }
  c[1] = sum;
  // Only the two highest coefficients are summed; the rest follow by multiplying with β. The
  // closed forms would divide by β and lose digits when it is small.
  c[2] = 1.0 / 6.0 - beta * c[0];
  c[3] = 0.5 - beta * c[1];
  c[4] = 1.0 - beta * c[2];
  c[5] = 1.0 - beta * c[3];
  c[6] = -beta * c[4];
  return 1;
}

// Builds the matrix that takes the state at the start of a piece to its end. Row i gives the new
// component i, column j the old one. It is set up in principal axes, S for bending in the z
// direction and T for the y direction, whose coupling signs are opposite. k stretches the axial
// flexibility only.
void drovik_field_matrix(double U[144], double k, const double pw[4], const double R[9],
                         const double f[6], const double S[7], const double T[7])
{
  const double d = pw[0], d2 = pw[1], d3 = pw[2];
  double P[144];
  identity12(P);
  auto at = [&P](int i, int j) -> double& { return P[12 * i + j]; };
  at(4, 4) = S[5];
  at(10, 10) = S[5];
  at(5, 5) = T[5];
  at(11, 11) = T[5];
  at(0, 6) = k * d * f[0];
  at(3, 9) = d * f[3];
  at(2, 4) = -S[4] * d;
  at(2, 8) = f[2] * d - S[2] * d3 * f[4];
  at(2, 10) = -S[3] * d2 * f[4];
  at(4, 8) = S[3] * d2 * f[4];
  at(4, 10) = S[4] * d * f[4];
  // Zero in first-order theory, where S[6] is 0; otherwise it is the moment the axial force causes
  // through the rotation at the start.
  at(10, 4) = ratio(S[6], d * f[4]);
  at(10, 8) = S[4] * d;
  at(1, 5) = T[4] * d;
  at(1, 7) = f[1] * d - T[2] * d3 * f[5];
  at(1, 11) = T[3] * d2 * f[5];
  at(5, 7) = -T[3] * d2 * f[5];
  at(5, 11) = T[4] * d * f[5];
  at(11, 5) = ratio(T[6], d * f[5]);
  at(11, 7) = -T[4] * d;
  // Into the member's local axes: U = R4 · P · R4ᵀ.
  std::memcpy(U, P, sizeof P);
  drovik_rotate_matrix(U, 12, R, -1);
}

// A joint leaves the section forces unchanged and adds flexibility times force to each
// displacement. A flexibility of 0 therefore means a rigid connection.
void drovik_spring_matrix(double H[144], const double flex[6])
{
  identity12(H);
  for (int i = 0; i < 6; ++i)
    H[12 * i + 6 + i] = flex[i];
}

// Adds the effect of a linearly varying distributed load to row. q is the intensity at the start
// of the piece and D its change over the piece. With q = 10 along z, d = 0.5, no slope, no
// rotation and no axial force, the shear changes by -5 and the moment by -10·0.5²/2 = -1.25.
void drovik_load_term(double row[12], const double p[6], double factor, double x0,
                      const double pw[4], const double R[9], const double f[6], const double S[7],
                      const double T[7], double k)
{
  const double d = pw[0], d2 = pw[1], d3 = pw[2], d4 = pw[3];
  double q[3], D[3];
  for (int i = 0; i < 3; ++i) {
    q[i] = factor * (p[i] + p[3 + i] * x0);
    D[i] = factor * p[3 + i] * d;
  }
  drovik_rotate_vector(q, 3, R, +1);
  drovik_rotate_vector(D, 3, R, +1);
  double t[12] = {};
  t[0] = -(D[0] / 6.0 + q[0] / 2.0) * d2 * f[0] * k;
  t[1] = (T[1] * q[1] + T[0] * D[1]) * d4 * f[5] - (D[1] / 6.0 + q[1] / 2.0) * d2 * f[1];
  t[2] = (S[1] * q[2] + S[0] * D[2]) * d4 * f[4] - (D[2] / 6.0 + q[2] / 2.0) * d2 * f[2];
  t[4] = -(S[2] * q[2] + S[1] * D[2]) * d3 * f[4];
  t[5] = (T[2] * q[1] + T[1] * D[1]) * d3 * f[5];
  t[6] = -(D[0] / 2.0 + q[0]) * d;
  t[7] = -(D[1] / 2.0 + q[1]) * d;
  t[8] = -(D[2] / 2.0 + q[2]) * d;
  t[10] = -(S[3] * q[2] + S[2] * D[2]) * d2;
  t[11] = (T[3] * q[1] + T[2] * D[1]) * d2;
  to_local(t, R);
  for (int i = 0; i < 12; ++i)
    row[i] += t[i];
}

void drovik_sparse_make(const double A[144], drovik_sparse12* sp)
{
  // Field and point matrices are sparse: only their non-zero entries are applied.
  int nz = 0;
  for (int c = 0; c < 12; ++c)
    for (int k = 0; k < 12; ++k)
      if (A[12 * c + k] != 0.0) {
        sp->ci[nz] = c;
        sp->ki[nz] = k;
        sp->av[nz] = A[12 * c + k];
        ++nz;
      }
  sp->nz = nz;
}

namespace {

// A row of +0.0 only: multiplied by any matrix it stays one (every product is ±0, and +0 plus
// ±0 is +0).
bool positive_zero_row(const double* w)
{
  for (int k = 0; k < 12; ++k) {
    uint64_t b;
    // Comparing bits keeps -0.0 from counting as zero: the multiplication would turn it into +0.0,
    // so skipping such a row would give a different bit pattern.
    std::memcpy(&b, &w[k], sizeof b);
    if (b != 0)
      return false;
  }
  return true;
}

} // namespace

void drovik_sparse_apply(const drovik_sparse12& sp, double* W, int rows)
{
  for (int r = 0; r < rows; ++r) {
    double* w = W + 12 * r;
    if (positive_zero_row(w))
      continue;
    // The sums need a separate buffer, because each new component reads old values of the same
    // row.
    double v[12] = {};
    for (int e = 0; e < sp.nz; ++e)
      v[sp.ci[e]] += sp.av[e] * w[sp.ki[e]];
    std::memcpy(w, v, sizeof v);
  }
}

// Advances the state in each row of W by A, in place. Both paths add the same products in the same
// order, so a row gives the same result whether it is marched alone or with others.
void drovik_chain_multiply(const double A[144], double* W, int rows)
{
  if (rows == 1) {
    // One row: the same sums straight from the matrix, without its sparse form.
    if (positive_zero_row(W))
      return;
    double v[12] = {};
    for (int c = 0; c < 12; ++c)
      for (int k = 0; k < 12; ++k)
        if (A[12 * c + k] != 0.0)
          v[c] += A[12 * c + k] * W[k];
    std::memcpy(W, v, sizeof v);
    return;
  }
  drovik_sparse12 sp;
  drovik_sparse_make(A, &sp);
  drovik_sparse_apply(sp, W, rows);
}

int drovik_eliminate(double* W, int m)
{
  // Gauss-Jordan over the 12 force unknowns (rows 0..11), pivoting over the equations (columns).
  // Rows of unknowns already eliminated are unit rows: their entries in the columns still to be
  // worked on are 0, so the loops start at the current row.
  const int rows = 24 + m;
  for (int i = 0; i < 12; ++i) {
    double* wi = W + 12 * i;
    int p = i;
    for (int c = i + 1; c < 12; ++c)
      if (std::fabs(wi[c]) > std::fabs(wi[p]))
        p = c;
    if (std::fabs(wi[p]) < 1e-150)
      return 5;
    if (p != i)
      for (int r = i; r < rows; ++r)
        std::swap(W[12 * r + i], W[12 * r + p]);
    // A copy is needed because the first pass of the division loop sets wi[i] itself to 1.
    const double pivot = wi[i];
    for (int r = i; r < rows; ++r)
      W[12 * r + i] /= pivot;
    for (int c = 0; c < 12; ++c) {
      if (c == i)
        continue;
      // Saved for the same reason: the first step of the subtraction turns wi[c] into 0 while the
      // later rows still need the factor.
      const double f = wi[c];
      if (f == 0.0)
        continue;
      for (int r = i; r < rows; ++r)
        W[12 * r + c] -= f * W[12 * r + i];
    }
  }
  return 1;
}

// Collects what the march along a member needs: sections and materials per segment, the piece ends
// in ascending order, and the loads with self-weight first. Returns 0 when the segment count is
// outside 1..40 or a record cannot be read; out may then be partly filled.
int drovik_build_member_layout(const drovik_stab* stab, const double T[9],
                               drovik_member_layout* out)
{
  const drovik_ctrl ctl = drovik_ctl();
  const double gl = std::sqrt(ctl.g[0] * ctl.g[0] + ctl.g[1] * ctl.g[1] + ctl.g[2] * ctl.g[2]);
  const int nseg = stab->nseg;
  if (nseg < 1 || nseg > 40)
    return 0;
  drovik_member_layout& lay = *out;
  lay = drovik_member_layout{};
  lay.quers.resize(static_cast<size_t>(nseg));
  lay.mates.resize(static_cast<size_t>(nseg));
  lay.library.assign(static_cast<size_t>(nseg), 0);
  double xs = 0.0;
  for (int i = 0; i < nseg; ++i) {
    drovik_quer& q = lay.quers[static_cast<size_t>(i)];
    drovik_mate& mt = lay.mates[static_cast<size_t>(i)];
    if (!dbm_get(DROVIK_CH_QUER, stab->quer[i], &q) || !dbm_get(DROVIK_CH_MATE, q.mat, &mt))
      return 0;
    const double len = stab->len[i];
    const int n = std::min(q.nstations, 23);
    drovik_zanvo_result s0, s1;
    double q0, slope = 0.0;
    if (n >= 2 && drovik_library_section(q.station[0], &s0) &&
        drovik_library_section(q.station[n - 1], &s1)) {
      lay.library[static_cast<size_t>(i)] = 1;
      lay.longest_library = std::max(lay.longest_library, len);
      // Each inner station governs half a spacing on both sides. With n = 3 the events lie at the
      // quarter points, and (station + 1) / 2 in drovik_member_element picks stations 0, 1, 1, 2
      // for the four pieces.
      for (int j = 0; j < 2 * n - 2; ++j)
        lay.events.push_back({i, j, xs + (j + 1) * len / (2 * n - 2)});
      const double w0 = s0.A * mt.gamma * 0.0001, w1 = s1.A * mt.gamma * 0.0001;
      slope = len > 0.0 ? (w1 - w0) / len : 0.0;
      // Load values count from the member start, not the segment start. With w0 = 2 at xs = 3, w1
      // = 4 and len = 2 the slope is 1 and q0 = -1, which gives 2 at x = 3 and 4 at x = 5.
      q0 = w0 - slope * xs;
    } else {
      lay.events.push_back({i, -3, xs + len});
      q0 = q.A * mt.gamma * 0.0001;
    }
    drovik_last sw = {};
    sw.lc = ctl.selfweight_lc;
    sw.kind = 13;
    sw.xa = xs;
    sw.xb = xs + len;
    // Without gravity there is no direction to normalise; the record is still appended, with zero
    // load.
    if (gl > 0.0) {
      for (int c = 0; c < 3; ++c) {
        sw.p[c] = ctl.g[c] * q0 / gl;
        sw.p[3 + c] = ctl.g[c] * slope / gl;
      }
      drovik_rotate_vector(sw.p, 6, T, +1); // global into local
    }
    lay.loads.push_back(sw);
    xs += len;
  }
  for (int j = 0; j < stab->nload; ++j) {
    drovik_last l;
    if (!dbm_get(DROVIK_CH_LAST, stab->first_load + j, &l))
      return 0;
    lay.loads.push_back(l);
  }
  return 1;
}

// Fills W, which must have room for 12·(24 + m) values. Mode 1 gives one load row per mapped load
// case, mode 2 the nonlinear step for combination comb at a load level, mode 3 the loads of
// combination 0. N and k may be null; otherwise they carry axial force and axial softening from
// one call to the next and are written only on success. Returns 1, 5 on a numerical failure, or
// the fault code.
int drovik_member_element(int mode, int index, const drovik_stab* stab, const double T[9], int m,
                          const int32_t* lcmap, int comb, double* W, double level, double* N,
                          double* k)
{
  const drovik_ctrl ctl = drovik_ctl();
  const double L = stab->L;
  if (m < 0)
    return drovik_fault(DROVIK_FAULT_ACCESS);

  drovik_member_layout lay;
  if (drovik_build_member_layout(stab, T, &lay) != 1)
    return drovik_fault(DROVIK_FAULT_ACCESS);
  const std::vector<drovik_piece_event>& events = lay.events;
  std::vector<drovik_quer>& quers = lay.quers;
  std::vector<drovik_mate>& mates = lay.mates;
  const std::vector<char>& library = lay.library;
  const std::vector<drovik_last>& loads = lay.loads;

  // Axial behaviour in the nonlinear analysis.
  double Nm = N ? *N : 0.0;
  double km = k ? *k : 1.0;
  const int code = quers[0].code;
  if (mode == 2) {
    if (code % 10 != 0) {
      // The sign of code is the sign of axial force the member can take, so a negative product
      // means it is loaded the wrong way.
      if (code * Nm < 0.0) {
        const int tens = (std::abs(code) / 10) % 10;
        const drovik_work& w = drovik_w();
        const double ncr = index >= 0 && static_cast<size_t>(index) < w.n_cr.size()
                               ? w.n_cr[static_cast<size_t>(index)]
                               : 0.0;
        // The tens digit permits a share of the critical force: code 21 with n_cr = 500 gives a
        // limit of 10. N = -8 leaves k as it is, while N = -12 multiplies it by 1.2e7 and
        // continues without axial force.
        const double limit = tens > 0 ? tens * 0.01 * std::fabs(ncr) : 1e-6;
        if (std::fabs(Nm) > limit) {
          km *= std::fabs(Nm / 1e-6);
          Nm = 0.0;
        }
      } else {
        km = 1.0;
      }
    }
    // A negative nl_axial switches the second-order effect off, 0 keeps it for compression only,
    // and a positive value keeps it for tension too.
    if (ctl.nl_axial < 0 || (ctl.nl_axial == 0 && Nm > 0.0))
      Nm = 0.0;
    // The member results along the member march with the same axial force.
    drovik_work& wr = drovik_w();
    if (index >= 0 && static_cast<size_t>(index) < wr.n_used.size())
      wr.n_used[static_cast<size_t>(index)] = Nm;
  }
  const int divide = mode == 2 && ctl.nl_divide == 1 ? 1 : 0;
  const int rows = 24 + m;

  // Rows 6..11 and 18..23 stay zero during the march, because the unknowns at B enter only after
  // the last piece.
  std::memset(W, 0, sizeof(double) * 12 * static_cast<size_t>(rows));
  for (int r = 0; r < 6; ++r) {
    W[12 * r + 6 + r] = 1.0;
    W[12 * (12 + r) + r] = 1.0;
  }
  double H[144];
  drovik_gele joint;
  if (stab->ga > 0 && dbm_get(DROVIK_CH_GELE, stab->ga, &joint)) {
    drovik_spring_matrix(H, joint.flex);
    drovik_chain_multiply(H, W, rows);
  }

  double f[6] = {}, R[9] = {}, hy = 0.0, hz = 0.0;
  double U[144], S[7], Tc[7], t[12];
  int current = -1;
  double extreme = 0.0;
  double x = 0.0;
  // Every piece is marched, however short: a point load's piece is 1e-5 m long, and leaving out
  // the pieces below that length would move loads and the member end by their rounding.
  while (x < L) {
    // The piece ends at the nearest load limit or event beyond x, so section and load law do not
    // change within it. The strict comparisons guarantee that x advances.
    double xn = L;
    for (const drovik_last& l : loads) {
      if (l.xa > x && l.xa < xn)
        xn = l.xa;
      if (l.xb > x && l.xb < xn)
        xn = l.xb;
    }
    // Falls back to the last event when none lies beyond x, as can happen when the segment lengths
    // add up to slightly less than L.
    int ev = static_cast<int>(events.size()) - 1;
    for (size_t e = 0; e < events.size(); ++e)
      if (events[e].x > x) {
        if (events[e].x < xn)
          xn = events[e].x;
        ev = static_cast<int>(e);
        break;
      }
    // Pieces split only by load limits share a section, so its values are fetched again just when
    // the event changes.
    if (ev != current) {
      current = ev;
      const drovik_piece_event& e = events[static_cast<size_t>(ev)];
      const int station = std::max(0, (e.station + 1) / 2);
      drovik_section_values(f, R, &hy, &hz, &quers[e.seg], library[e.seg] ? station : 0,
                            &mates[e.seg], divide);
    }
    const double d = xn - x;
    const double pw[4] = {d, d * d, d * d * d, d * d * d * d};
    // Bending with f[4] includes the axial force in every system type, bending with f[5] only for
    // type 3.
    if (drovik_second_order(S, Nm, d, f[4], 1) == 5 ||
        drovik_second_order(Tc, Nm, d, f[5], ctl.systype == 3) == 5)
      return 5;
    drovik_field_matrix(U, km, pw, R, f, S, Tc);
    drovik_chain_multiply(U, W, rows);
    const drovik_mate& mate = mates[events[static_cast<size_t>(current)].seg];
    for (const drovik_last& l : loads) {
      if (!(l.xa < xn && l.xb > x))
        continue;
      if (l.kind <= 12 && l.xb > xn)
        continue; // a point load acts at the end of the piece that ends at its position
      double phi = 0.0;
      int row = 0;
      if (!load_factor(mode, l, lcmap, m, comb, level, &phi, &row))
        continue;
      const double phi_comb = mode == 2 ? drovik_koll_factor(comb, l.lc, nullptr) : phi;
      drovik_member_load_terms(t, l, phi, phi_comb, x, pw, R, f, S, Tc, km, mate.alpha_t, hy, hz,
                               mode, Nm, L);
      // Must follow the multiplication by U: t already describes the end of this piece, and the
      // later field matrices carry it on to B.
      for (int c = 0; c < 12; ++c)
        W[12 * row + c] += t[c];
      if (mode == 3 && m >= 2 && drovik_load_carries_mass(l.kind))
        for (int c = 0; c < 12; ++c)
          W[12 * 25 + c] += t[c];
      if (mode == 2 && (ctl.systype == 1 || ctl.systype == 3)) {
        // Normal force at this point from the loads alone. It has to be recorded during the march,
        // since drovik_eliminate overwrites the row.
        const double n24 = W[12 * 24 + 6];
        extreme = code < 0 ? std::max(extreme, n24) : std::min(extreme, n24);
      }
    }
    x = xn;
  }

  if (stab->gb > 0 && dbm_get(DROVIK_CH_GELE, stab->gb, &joint)) {
    drovik_spring_matrix(H, joint.flex);
    drovik_chain_multiply(H, W, rows);
  }
  // Closes the system: state at B minus the displacements and section forces of B equals zero.
  // Setting these rows before the march or the joint at B would have them transformed along with
  // the rest.
  for (int r = 0; r < 6; ++r) {
    W[12 * (6 + r) + 6 + r] = 1.0;
    W[12 * (18 + r) + r] = -1.0;
  }
  if (drovik_eliminate(W, m) != 1)
    return 5;
  // Only the rows from 12 on are results, so only they are checked.
  if (!drovik_all_finite(W + 12 * 12, 12 * static_cast<size_t>(12 + m))) {
    drovik_nonfinite();
    return 5;
  }

  if (mode == 2 && m >= 1) {
    // A softened member cannot pass on axial load of the wrong sign, so one end takes it all and
    // the sum is kept. With code 1, na = 3 and nb = 2 become 0 and 5.
    if (km > 1.0) {
      double& na = W[12 * 24 + 0];
      double& nb = W[12 * 24 + 6];
      if (code * na > 0.0) {
        nb = na + nb;
        na = 0.0;
      } else if (code * nb < 0.0) {
        na = na + nb;
        nb = 0.0;
      }
    }
    // The entry is the negated normal force at A for fixed nodes, so this adds the extreme along
    // the member to the force at A. It must come after the shift between the ends.
    Nm = extreme - W[12 * 24 + 0];
  }
  if (N)
    *N = Nm;
  if (k)
    *k = km;
  return 1;
}
