// Skyline decomposition and the eigen numerics of the frame kernel (see drovik_numerics.h).
#include "drovik_numerics.h"
#include "drovik_analysis.h"

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <limits>
#include <vector>

namespace {

// Stays null until num_debug_file opens a trace, and num_trace and num_print return at once while
// it is null.
std::FILE* g_trace = nullptr;

// Top row (from 1) of column j.
inline int top(const int* d, int j)
{
  // d[j] − d[j−1] is the number of stored entries of column j, diagonal included. With d = 1, 2,
  // 4, 6, 10 column 4 has four entries, so its top is 4 − 3 = 1.
  return j - (d[j] - d[j - 1] - 1);
}
inline double& at(double* A, const int* d, int i, int j)
{
  // A column starts with its diagonal and runs upwards, so d[j−1] is the address, counted from 1,
  // of diagonal j. Rows and columns count from 1 and i must lie between top(d, j) and j, because
  // nothing is checked here.
  return A[d[j - 1] + (j - i) - 1];
}
inline double at(const double* A, const int* d, int i, int j)
{
  return A[d[j - 1] + (j - i) - 1];
}

// Index of (i, j), i <= j, of a packed p × p upper triangle (from 0).
inline int packed(int i, int j, int p)
{
  if (i > j)
    std::swap(i, j);
  // Row by row, the rows before i hold i·p − i(i−1)/2 entries. For p = 3, entry (1, 2) gives 3 − 0
  // + 1 = 4.
  return i * p - i * (i - 1) / 2 + (j - i);
}

} // namespace

void num_debug_file(const char* path)
{
  // A trace already open is closed first, so a null path just switches tracing off. A failed open
  // leaves the pointer null, which also means no trace.
  if (g_trace) {
    std::fclose(g_trace);
    g_trace = nullptr;
  }
  if (path)
    g_trace = std::fopen(path, "w+");
}

void num_trace(const char* format, ...)
{
  if (!g_trace)
    return;
  va_list args;
  va_start(args, format);
  std::vfprintf(g_trace, format, args);
  va_end(args);
}

void num_print(const char* name, const double* v, int m, int n)
{
  if (!g_trace)
    return;
  std::fprintf(g_trace, " MATRIX ->%s<- ia = %d ma = %d na = %d\n", name ? name : "", 0, m, n);
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j)
      std::fprintf(g_trace, j == 0 ? "  %.2e" : " %.2e", v[static_cast<size_t>(i) * n + j]);
    // A single-column matrix is written on one line, with the line break only after its last row.
    if (n != 1 || i == m - 1)
      std::fputc('\n', g_trace);
  }
}

// Node indices count from 0 and the equation numbers from 1: node 2 with fw = 3 gives 7, 8, 9.
// Index −1 gives −2, −1, 0, which the height and assembly routines skip as not positive.
void num_lm_vector(int* lm, const int* nodes, int count, int fw)
{
  for (int k = 0; k < count; ++k)
    for (int j = 1; j <= fw; ++j)
      lm[k * fw + j - 1] = fw * nodes[k] + j;
}

// Raises the heights for one element, so h must be preset and the call repeated per element before
// num_addresses. An element couples all its equations, hence each column has to reach up to the
// smallest one: lm = 3, 0, 7 asks for height 4 in column 7.
void num_column_heights(int* h, int count, const int* lm)
{
  int m = std::numeric_limits<int>::max();
  for (int i = 0; i < count; ++i)
    if (lm[i] > 0)
      m = std::min(m, lm[i]);
  for (int i = 0; i < count; ++i) {
    const int e = lm[i];
    if (e > 0)
      h[e - 1] = std::max(h[e - 1], e - m);
  }
}

// Turns heights into diagonal addresses; d needs n + 1 entries, the last one closing column n.
// Heights 0, 1, 0, 3 give d = 1, 2, 4, 6, 10, length 9 and maximum height 4, diagonal included.
void num_addresses(int* d, const int* h, int n, int* max_height, int* length)
{
  int mh = 0;
  d[0] = 1;
  if (n >= 1)
    d[1] = 2;
  // From column 2 on at least one entry above the diagonal is stored, so a skyline with n ≥ 2 is
  // always longer than n. num_multiply relies on this to tell it from a purely diagonal matrix.
  for (int j = 2; j <= n; ++j)
    d[j] = d[j - 1] + std::max(h[j - 1], 1) + 1;
  for (int j = 0; j < n; ++j)
    mh = std::max(mh, h[j]);
  if (max_height)
    *max_height = mh + 1;
  if (length)
    *length = n >= 1 ? d[n] - d[0] : 0;
}

// Takes the upper triangle row by row, the order in which num_assemble reads pk. The lower
// triangle is ignored, so src has to be symmetric.
void num_pack_element(const double* src, double* dst, int n)
{
  int k = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j)
      dst[k++] = src[i * n + j];
}

int num_assemble(double* A, const int* d, const double* pk, const int* lm, int count)
{
  int k = 0, refused = 0;
  // k advances in the loop header, so skipped pairs still consume their packed entry.
  for (int a = 0; a < count; ++a)
    for (int b = a; b < count; ++b, ++k) {
      const int ea = lm[a], eb = lm[b];
      if (ea <= 0 || eb <= 0)
        continue;
      // Only the upper triangle is stored, so a pair whose equations come in descending order is
      // mirrored.
      const int row = std::min(ea, eb), col = std::max(ea, eb);
      // Above the column's top the entry has no storage: it would land in the next column.
      if (row < top(d, col)) {
        ++refused;
        continue;
      }
      at(A, d, row, col) += pk[k];
    }
  return refused;
}

// Overwrites A in place with L·D·Lᵀ: D on the diagonal, the unit-diagonal L above it. For 4, 2, 3
// (diagonal, coupling, diagonal) l = 2/4 = 0.5 and the second pivot is 3 − 2·0.5 = 2. The outcome
// is reported through fail, not through the return value.
int num_decompose(double* A, const int* d, int n, int no_test, int* fail)
{
  if (fail)
    *fail = 0;
  for (int j = 1; j <= n; ++j) {
    double& diag = at(A, d, j, j);
    if (diag == 0.0)
      continue; // a column without stiffness is left as it is
    const int mj = top(d, j);
    // The entries of L·D from the top, each against the column of its row.
    for (int i = mj + 1; i < j; ++i) {
      // Both columns must have storage in the row, so the sum starts at the lower of the two tops.
      const int r0 = std::max(top(d, i), mj);
      double s = 0.0;
      for (int r = r0; r < i; ++r)
        s += at(A, d, r, i) * at(A, d, r, j);
      // Column i already holds L while column j still holds L·D, so the product needs no separate
      // pivot factor. Dividing here instead of in the next loop would spoil the sums of the rows
      // below.
      at(A, d, i, j) -= s;
    }
    double w = diag;
    for (int i = mj; i < j; ++i) {
      double& g = at(A, d, i, j);
      const double di = at(A, d, i, i);
      const double l = di != 0.0 ? g / di : 0.0;
      w -= g * l;
      g = l;
    }
    diag = w;
    // The decomposition goes on after a pivot that is not positive, so fail ends up with the last
    // such column. With no_test set these pivots pass unreported.
    if (!no_test && w - 1e-15 <= 0.0) {
      num_trace(" negativ def bei n = %d w = %f\n", j, w);
      if (fail)
        *fail = j;
    }
  }
  return 0;
}

// Solves L·y = v in place. With l = 0.5 and v = 2, 3 the second value becomes 3 − 0.5·2 = 2.
void num_forward(const double* A, const int* d, double* v, int n)
{
  for (int j = 2; j <= n; ++j) {
    double s = 0.0;
    for (int i = top(d, j); i < j; ++i)
      s += at(A, d, i, j) * v[i - 1];
    v[j - 1] -= s;
  }
}

void num_back(const double* A, const int* d, double* v, int n)
{
  for (int j = 1; j <= n; ++j) {
    const double piv = at(A, d, j, j);
    // A zero pivot yields 0 instead of a division by zero, which fits the columns num_decompose
    // leaves alone.
    v[j - 1] = piv > 0.0 ? v[j - 1] / piv : v[j - 1] * piv;
  }
  // Solves Lᵀ·x = y column by column from the end, each known value being taken out of the rows
  // above. Continuing the example, 2/4 = 0.5 and 2/2 = 1 give x2 = 1 and x1 = 0.5 − 0.5·1 = 0.
  for (int j = n; j >= 2; --j) {
    const double x = v[j - 1];
    if (x == 0.0)
      continue;
    for (int i = top(d, j); i < j; ++i)
      v[i - 1] -= at(A, d, i, j) * x;
  }
}

void num_multiply(const double* A, const double* x, double* y, const int* d, int n, int length)
{
  // A length equal to n marks a diagonal matrix, for which d is not used.
  if (length == n) {
    for (int i = 0; i < n; ++i)
      y[i] = A[i] * x[i];
    return;
  }
  // y is cleared before x is read, so the two must not overlap.
  for (int i = 0; i < n; ++i)
    y[i] = 0.0;
  for (int j = 1; j <= n; ++j) {
    y[j - 1] += at(A, d, j, j) * x[j - 1];
    // Each stored entry stands for two positions of the symmetric matrix and therefore contributes
    // twice.
    for (int i = top(d, j); i < j; ++i) {
      const double a = at(A, d, i, j);
      y[i - 1] += a * x[j - 1];
      y[j - 1] += a * x[i - 1];
    }
  }
}

// Mode 0 only decomposes, a positive mode decomposes and solves, and a negative mode solves with
// an A decomposed earlier. A failed pivot test returns its column and leaves v untouched.
int num_solve(double* A, const int* d, double* v, int n, int mode, int no_test)
{
  if (mode >= 0) {
    int fail = 0;
    num_decompose(A, d, n, no_test, &fail);
    if (fail)
      return fail;
    if (mode == 0)
      return 0;
  }
  num_forward(A, d, v, n);
  num_back(A, d, v, n);
  return 0;
}

int num_start_vectors(const double* kdiag, const double* mdiag, int n, int p, double* X)
{
  std::vector<double> r(static_cast<size_t>(n), 0.0);
  int massive = 0;
  for (int i = 0; i < n; ++i) {
    // The first vector is the mass diagonal, which excites every degree of freedom that has mass.
    // The others become unit vectors where mass over stiffness is largest, since these move most
    // at low frequencies.
    X[i] = mdiag[i];
    if (kdiag[i] != 0.0)
      r[static_cast<size_t>(i)] = mdiag[i] / kdiag[i];
    if (mdiag[i] > 0.0)
      ++massive;
  }
  for (size_t k = static_cast<size_t>(n); k < static_cast<size_t>(n) * p; ++k)
    X[k] = 0.0;
  // p independent modes need at least p degrees of freedom with mass.
  if (massive < p) {
    num_trace("nicht genügend angeregte freiheitsgrade\n");
    return 1;
  }
  const int s = p > 0 ? n / p : n;
  int L = n - s;
  for (int j = 1; j < p; ++j) {
    double best = -std::numeric_limits<double>::infinity();
    int pos = 0;
    // Among equal ratios the last one up to L wins, and beyond L only a strictly larger ratio
    // does. L drops by n/p per vector, which spreads the picks: n = 10, p = 3 gives L = 7, then 4.
    for (int i = 1; i <= L; ++i)
      if (r[static_cast<size_t>(i - 1)] >= best) {
        best = r[static_cast<size_t>(i - 1)];
        pos = i;
      }
    for (int i = std::max(L, 1); i <= n; ++i)
      if (r[static_cast<size_t>(i - 1)] > best) {
        best = r[static_cast<size_t>(i - 1)];
        pos = i;
      }
    if (pos < 1)
      pos = 1;
    X[static_cast<size_t>(j) * n + pos - 1] = 1.0;
    // Clearing the ratio keeps a later vector from preferring the same place.
    r[static_cast<size_t>(pos - 1)] = 0.0;
    num_trace("angeregt %d\n", pos);
    L -= s;
  }
  num_trace("Startvektoren\n");
  return 0;
}

// Solves A·x = λ·B·x by generalised Jacobi rotations. Returns 1 when a diagonal is not positive
// and 2 when a rotation has no real solution. Running out of sweeps is not an error: the last
// values are delivered with 0.
int num_jacobi(double* Ap, double* Bp, double* X, double* lambda, double* previous, int p,
               double tolerance, int max_sweeps)
{
  const size_t pp = static_cast<size_t>(p);
  std::vector<double> A(pp * pp), B(pp * pp);
  for (int i = 0; i < p; ++i)
    for (int j = 0; j < p; ++j) {
      A[i * pp + j] = Ap[packed(i, j, p)];
      B[i * pp + j] = Bp[packed(i, j, p)];
    }
  auto a = [&](int i, int j) -> double& { return A[i * pp + j]; };
  auto b = [&](int i, int j) -> double& { return B[i * pp + j]; };
  auto store = [&]() {
    for (int i = 0; i < p; ++i)
      for (int j = i; j < p; ++j) {
        Ap[packed(i, j, p)] = a(i, j);
        Bp[packed(i, j, p)] = b(i, j);
      }
  };
  for (int i = 0; i < p; ++i) {
    // Written as a negated comparison so that NaN is rejected too.
    if (!(a(i, i) > 0.0) || !(b(i, i) > 0.0))
      return 1;
    lambda[i] = previous[i] = a(i, i) / b(i, i);
  }
  for (size_t k = 0; k < pp * pp; ++k)
    X[k] = 0.0;
  for (int i = 0; i < p; ++i)
    X[i * pp + i] = 1.0;
  // Column j of X is at X[j·p].
  auto x = [&](int row, int col) -> double& { return X[col * pp + row]; };

  for (int sweep = 1; sweep <= max_sweeps; ++sweep) {
    // The threshold tightens from 1e-4 in the first sweep to 1e-8 in the second, so early sweeps
    // spend no work on weak couplings.
    const double eps = std::pow(0.01, 2.0 * sweep);
    for (int j = 0; j < p - 1; ++j)
      for (int k = j + 1; k < p; ++k) {
        const double ca = a(j, k) * a(j, k) / (a(j, j) * a(k, k));
        const double cb = b(j, k) * b(j, k) / (b(j, j) * b(k, k));
        if (ca < eps && cb < eps)
          continue;
        // α and γ are chosen so that one step removes the coupling in both matrices. For A = 2, 1,
        // 2 and B the unit matrix, akk = ajj = −1 and ab = 0, so den = 1, α = −1, γ = 1; the new
        // diagonals 6/2 and 2/2 are the eigenvalues 3 and 1.
        const double akk = a(k, k) * b(j, k) - b(k, k) * a(j, k);
        const double ajj = a(j, j) * b(j, k) - b(j, j) * a(j, k);
        const double ab = a(j, j) * b(k, k) - a(k, k) * b(j, j);
        const double check = (ab * ab + 4.0 * akk * ajj) / 4.0;
        if (check < 0.0)
          return 2;
        const double sq = std::sqrt(check);
        const double d1 = ab / 2.0 + sq, d2 = ab / 2.0 - sq;
        // Taking the root of larger magnitude avoids cancellation in the divisor.
        const double den = std::fabs(d2) > std::fabs(d1) ? d2 : d1;
        double alpha, gamma;
        if (den != 0.0) {
          alpha = akk / den;
          gamma = -ajj / den;
        } else {
          alpha = 0.0;
          gamma = -a(j, k) / a(k, k);
        }
        // Rows and columns: j += γ·k, k += α·j (with the old j).
        for (double* M : {A.data(), B.data()}) {
          auto m = [&](int r, int c) -> double& { return M[r * pp + c]; };
          for (int i = 0; i < p; ++i) {
            const double mj = m(i, j), mk = m(i, k);
            m(i, j) = mj + gamma * mk;
            m(i, k) = mk + alpha * mj;
          }
          for (int i = 0; i < p; ++i) {
            const double mj = m(j, i), mk = m(k, i);
            m(j, i) = mj + gamma * mk;
            m(k, i) = mk + alpha * mj;
          }
          // Zero by construction; setting it removes the rounding remainder.
          m(j, k) = m(k, j) = 0.0;
        }
        for (int i = 0; i < p; ++i) {
          const double xj = x(i, j), xk = x(i, k);
          x(i, j) = xj + gamma * xk;
          x(i, k) = xk + alpha * xj;
        }
      }
    for (int i = 0; i < p; ++i) {
      if (!(a(i, i) > 0.0) || !(b(i, i) > 0.0)) {
        store();
        return 1; // the projected matrices lost their positive diagonal
      }
      lambda[i] = a(i, i) / b(i, i);
    }
    num_trace("Jacobi sweep %d\n", sweep);
    bool converged = true;
    for (int i = 0; i < p && converged; ++i)
      if (std::fabs(lambda[i] - previous[i]) > tolerance * previous[i])
        converged = false;
    // The couplings are squared ratios, so they are compared with the squared tolerance.
    const double t2 = tolerance * tolerance;
    for (int j = 0; j < p - 1 && converged; ++j)
      for (int k = j + 1; k < p && converged; ++k) {
        const double ca = a(j, k) * a(j, k) / (a(j, j) * a(k, k));
        const double cb = b(j, k) * b(j, k) / (b(j, j) * b(k, k));
        if (!(ca < t2 && cb < t2))
          converged = false;
      }
    if (converged)
      break;
    for (int i = 0; i < p; ++i)
      previous[i] = lambda[i];
  }
  for (int j = 0; j < p; ++j) {
    // Scales each vector to xᵀ·B·x = 1; b(j, j) is that product before scaling.
    const double s = std::sqrt(b(j, j));
    for (int i = 0; i < p; ++i)
      x(i, j) /= s;
  }
  store();
  return 0;
}

// Subspace iteration for the p lowest modes. K must already be decomposed, M is a diagonal of n
// values, and X holds the start vectors on entry and the modes, column after column, on return.
int num_subspace(const double* K, const int* d, const double* M, int n, int p, double* X,
                 double* lambda, double tolerance, int max_iterations)
{
  const size_t nn = static_cast<size_t>(n), pp = static_cast<size_t>(p);
  const size_t tri = pp * (pp + 1) / 2;
  std::vector<double> Xb(nn * pp), R(nn * pp), Kt(tri), Mt(tri), Q(pp * pp), lam(pp),
      prev(pp), old(pp, 0.0);
  drovik_step_status("Dynamische Berechnung", "", "Eigenfrequenzen Iteration");
  bool final_pass = false;
  for (int it = 1;; ++it) {
    drovik_status(21, std::min(it, max_iterations), max_iterations, nullptr);
    for (size_t j = 0; j < pp; ++j) {
      const double* xj = X + j * nn;
      double* rj = &R[j * nn];
      // The start vectors serve directly as right-hand sides, so the mass is not applied to them
      // again.
      if (it == 1)
        std::copy(xj, xj + nn, rj);
      else
        num_multiply(M, xj, rj, d, n, n);
      double* bj = &Xb[j * nn];
      std::copy(rj, rj + nn, bj);
      num_forward(K, d, bj, n);
      num_back(K, d, bj, n);
    }
    for (size_t i = 0; i < pp; ++i)
      for (size_t j = i; j < pp; ++j) {
        double k = 0.0, m = 0.0;
        const double* bi = &Xb[i * nn];
        const double* bj = &Xb[j * nn];
        const double* rj = &R[j * nn];
        for (size_t e = 0; e < nn; ++e) {
          // Since K·Xb = R, the product Xbᵀ·R is the projected stiffness, and the original K, lost
          // in the decomposition, is not needed.
          k += bi[e] * rj[e];
          m += bi[e] * M[e] * bj[e];
        }
        Kt[static_cast<size_t>(packed(static_cast<int>(i), static_cast<int>(j), p))] = k;
        Mt[static_cast<size_t>(packed(static_cast<int>(i), static_cast<int>(j), p))] = m;
      }
    const int r = num_jacobi(Kt.data(), Mt.data(), Q.data(), lam.data(), prev.data(), p, 1e-6, 12);
    if (r == 1)
      return -4802; // a projected matrix without positive diagonal: no modes
    if (r != 0)
      return -4801;
    // Ascending eigenvalues with their vectors.
    for (bool swapped = true; swapped;) {
      swapped = false;
      for (size_t i = 0; i + 1 < pp; ++i)
        if (lam[i + 1] < lam[i]) {
          std::swap(lam[i], lam[i + 1]);
          for (size_t e = 0; e < pp; ++e)
            std::swap(Q[i * pp + e], Q[(i + 1) * pp + e]);
          swapped = true;
        }
    }
    for (size_t j = 0; j < pp; ++j) {
      double* xj = X + j * nn;
      std::fill(xj, xj + nn, 0.0);
      for (size_t i = 0; i < pp; ++i) {
        const double q = Q[j * pp + i];
        if (q == 0.0)
          continue;
        const double* bi = &Xb[i * nn];
        for (size_t e = 0; e < nn; ++e)
          xj[e] += bi[e] * q;
      }
    }
    std::copy(lam.begin(), lam.end(), lambda);
    // After convergence, or at the iteration limit, one more pass refines the vectors before
    // returning. Reaching the limit therefore also returns 0.
    if (final_pass)
      return 0;
    bool converged = true;
    for (size_t i = 0; i < pp; ++i)
      if (!(std::fabs(lam[i] - old[i]) <= tolerance * std::fabs(lam[i])))
        converged = false;
    if (converged || it >= max_iterations)
      final_pass = true;
    else
      old = lam;
  }
}

// Returns 0, the column of a failed pivot as a positive number, or a negative code from
// num_subspace. K is overwritten by its decomposition.
int num_eigen_solve(double* K, const int* d, const double* M, int n, int p, double* X,
                    double* lambda)
{
  // The stiffness diagonal has to be copied before num_decompose replaces it with pivots.
  std::vector<double> kdiag(static_cast<size_t>(n));
  for (int j = 1; j <= n; ++j)
    kdiag[static_cast<size_t>(j - 1)] = at(K, d, j, j);
  num_start_vectors(kdiag.data(), M, n, p, X);
  int fail = 0;
  num_decompose(K, d, n, 0, &fail);
  if (fail)
    return fail;
  return num_subspace(K, d, M, n, p, X, lambda, 1e-8, 40);
}
