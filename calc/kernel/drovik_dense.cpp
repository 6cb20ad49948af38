/*
 * Provides the dense-matrix and small-array numerics of the kernel as free functions that work on
 * caller-owned raw arrays and keep no state between calls. The strided vector, block, gather and
 * scatter routines pass each element pair to apply, which interprets the operation code, while the
 * matrix products accumulate an inner product and hand it to store. Two linear solvers overwrite
 * their matrix: a Crout one without row exchanges that tolerates vanishing pivots, and an LU one
 * with row exchanges that stops at them. The inverse and the first-order system routines build on
 * the LU solver and pass its return code on.
 */
#include "drovik_dense.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace {

constexpr double k_pi = 3.14159265358979323846;
constexpr double k_tiny_pivot = 1e-15;

// Both operands are references because the exchange code writes x as well; the other codes change
// y alone. An unknown code leaves both untouched.
void apply(int code, double s, double& x, double& y)
{
  switch (code) {
  case k_num_set: y = s * x; break;
  case k_num_exchange: std::swap(x, y); break;
  case k_num_add: y += s * x; break;
  case k_num_subtract: y -= s * x; break;
  case k_num_subtract_reversed: y = s * x - y; break;
  case k_num_quotient: y = x != 0.0 ? s / x : 0.0; break;
  default: break;
  }
}

// Unlike apply, a code other than add or subtract overwrites the target, so the matrix products
// treat it as set.
void store(int code, double value, double& c)
{
  if (code == k_num_add)
    c += value;
  else if (code == k_num_subtract)
    c -= value;
  else
    c = value;
}

} // namespace

int num_sign_int(int a, int b)
{
  const int m = a < 0 ? -a : a;
  return b < 0 ? -m : m;
}

void num_swap_int(int* a, int* b) { std::swap(*a, *b); }

// Adding b - 1 before the truncating division rounds up: 7 and 3 give 9 / 3 = 3, while 6 and 3
// give 8 / 3 = 2. A zero divisor yields 0.
int num_ceil_div(int a, int b) { return b != 0 ? (a + b - 1) / b : 0; }

int num_find_int(const int* v, int stride, int n, int key)
{
  for (int i = 0; i < n; ++i)
    if (v[i * stride] == key)
      return i;
  // The position counts strided elements, so the caller multiplies it by stride to reach the array
  // slot.
  return -1;
}

int num_extreme_int(const int* v, int stride, int n, int type, int* value)
{
  if (n < 1)
    return -1;
  auto key = [&](int i) { return type < 4 ? num_sign_of_int(v[i * stride]) : v[i * stride]; };
  const bool largest = type % 2 == 0;
  int at = 0;
  // The strict comparison keeps the first of equal elements. This matters for the sign types,
  // where many elements tie: for 5, 0, -7, 1 and type 0 the result is position 0.
  for (int i = 1; i < n; ++i)
    if (largest ? key(i) > key(at) : key(i) < key(at))
      at = i;
  if (value)
    *value = v[at * stride];
  return at;
}

void num_fill_int(int* v, int stride, int n, int value)
{
  for (int i = 0; i < n; ++i)
    v[i * stride] = value;
}

void num_fill(double* v, int stride, int n, double value)
{
  for (int i = 0; i < n; ++i)
    v[i * stride] = value;
}

int num_sign_of_int(int a) { return (a > 0) - (a < 0); }
int num_sign_of(double a) { return (a > 0.0) - (a < 0.0); }
int num_floor(double a) { return static_cast<int>(std::floor(a)); }
double num_trunc(double a) { return std::trunc(a); }
double num_abs(double a) { return std::fabs(a); }
bool num_flag_match(double a, int flag) { return (a != 0.0) == (flag != 0); }

double num_arcsin_arccos(double x, int type)
{
  if (type == 1) {
    if (x >= 1.0)
      return k_pi / 2.0;
    if (x <= -1.0)
      return -k_pi / 2.0;
    // The bounds above have already returned, so the square root is positive here and the division
    // is defined.
    return std::atan(x / std::sqrt(1.0 - x * x));
  }
  if (type == 2) {
    if (x == 0.0)
      return k_pi / 2.0;
    // The max clamps the root to 0 when |x| exceeds 1, so such input gives 0 or pi instead of NaN.
    // For negative x the arc tangent lands in the fourth quadrant and pi moves it to the second: x
    // = -0.5 gives -60 degrees, then 120.
    const double r = std::atan(std::sqrt(std::max(0.0, 1.0 - x * x)) / x);
    return x < 0.0 ? r + k_pi : r;
  }
  return 0.0;
}

int num_extreme(const double* v, int stride, int n, int type)
{
  if (n < 1)
    return -1;
  auto key = [&](int i) { return type < 2 ? std::fabs(v[i * stride]) : v[i * stride]; };
  const bool largest = type % 2 == 0;
  int at = 0;
  for (int i = 1; i < n; ++i)
    if (largest ? key(i) > key(at) : key(i) < key(at))
      at = i;
  return at;
}

int num_extreme_test(const double* v, int stride, int n, int type, double bound)
{
  const int at = num_extreme(v, stride, n, type);
  // An empty vector reports 0, the same result as an extreme equal to the bound.
  if (at < 0)
    return 0;
  const double e = type < 2 ? std::fabs(v[at * stride]) : v[at * stride];
  return num_sign_of(e - bound);
}

void num_vector_op(int code, double s, double* x, int incx, double* y, int incy, int n)
{
  for (int i = 0; i < n; ++i)
    apply(code, s, x[i * incx], y[i * incy]);
}

void num_copy(const double* x, double* y, int n) { std::copy(x, x + n, y); }

void num_scale(double* x, int n, double factor)
{
  for (int i = 0; i < n; ++i)
    x[i] *= factor;
}

// Rows and cols describe Y; with transposed set, X is read as a cols × rows block and ldx must be
// at least rows.
void num_block_op(int code, double s, double* X, int ldx, double* Y, int ldy, int rows, int cols,
                  bool transposed)
{
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      apply(code, s, transposed ? X[j * ldx + i] : X[i * ldx + j], Y[i * ldy + j]);
}

void num_identity(double* A, int n) { num_diagonal(A, n, 1.0); }

void num_diagonal(double* A, int n, double value)
{
  // The whole n × n array is cleared first, so it has to be contiguous, without a larger leading
  // dimension.
  std::fill(A, A + n * n, 0.0);
  for (int i = 0; i < n; ++i)
    A[i * n + i] = value;
}

void num_transpose_op(int code, double* A, int lda, double* B, int ldb, int rows, int cols)
{
  if (code == k_num_subtract_reversed) {
    // Symmetric part: each pair once, so that B may hold A itself.
    for (int i = 0; i < rows; ++i)
      for (int j = 0; j < cols; ++j) {
        if (A == B && j < i)
          continue;
        const double m = 0.5 * (A[i * lda + j] + B[j * ldb + i]);
        B[j * ldb + i] = m;
        // In place, the mirrored entry must be written too, because the pass skips the pairs below
        // the diagonal. Off-diagonals 2 and 4 both become 3.
        if (A == B)
          B[i * ldb + j] = m;
      }
    return;
  }
  for (int i = 0; i < rows; ++i)
    for (int j = 0; j < cols; ++j)
      apply(code, 1.0, A[i * lda + j], B[j * ldb + i]);
}

double num_dot(const double* x, int incx, const double* y, int incy, int n)
{
  double s = 0.0;
  for (int i = 0; i < n; ++i)
    s += x[i * incx] * y[i * incy];
  return s;
}

// Entries of C are stored while later ones still read A and B, so C must not overlap either input.
void num_matmul_block(int code, const double* A, int lda, bool ta, const double* B, int ldb,
                      bool tb, double* C, int ldc, int m, int k, int n)
{
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      double s = 0.0;
      for (int l = 0; l < k; ++l)
        s += (ta ? A[l * lda + i] : A[i * lda + l]) * (tb ? B[j * ldb + l] : B[l * ldb + j]);
      store(code, s, C[i * ldc + j]);
    }
}

void num_matmul(int code, const double* A, bool ta, const double* B, bool tb, double* C, int m,
                int k, int n)
{
  // The leading dimensions are the row lengths as stored: a plain A is m × k and a transposed one
  // k × m, a plain B is k × n and a transposed one n × k.
  num_matmul_block(code, A, ta ? m : k, ta, B, tb ? k : n, tb, C, n, m, k, n);
}

void num_matmul_tri(int code, const double* A, bool ta, const double* B, double* C, int n, int k)
{
  int at = 0;
  for (int i = 0; i < n; ++i)
    for (int j = i; j < n; ++j) {
      double s = 0.0;
      for (int l = 0; l < k; ++l)
        s += (ta ? A[l * n + i] : A[i * k + l]) * B[l * n + j];
      // Entries are packed in visiting order, so for n = 2 the slots hold (0,0), (0,1), (1,1). The
      // part below the diagonal is not computed, which loses nothing only if the product is
      // symmetric.
      store(code, s, C[at++]);
    }
}

void num_congruence(int code, const double* A, const double* T, double* C, int m, int n)
{
  // Forming A·T first in an m × n scratch array replaces a fourfold sum by two ordinary products.
  // C is written only in the second one, which still reads T.
  std::vector<double> AT(static_cast<size_t>(m) * n);
  num_matmul(k_num_set, A, false, T, false, AT.data(), m, m, n);
  num_matmul(code, T, true, AT.data(), false, C, n, m, n);
}

void num_elementwise(const double* x, int incx, const double* y, int incy, double* z, int incz,
                     int n)
{
  for (int i = 0; i < n; ++i)
    z[i * incz] = x[i * incx] * y[i * incy];
}

// Columns must be processed in ascending order from 0, since column j uses the finished L and U
// entries of the columns to its left. L keeps its diagonal in A; the unit diagonal of U is not
// stored.
void num_crout_column(double* A, int n, int j)
{
  // U(i, j) for the rows above the diagonal, from the top.
  for (int i = 0; i < j; ++i) {
    // Going from the top matters, because the sum reads the U(l, j) of the rows above, already
    // written into this column.
    double s = A[i * n + j];
    for (int l = 0; l < i; ++l)
      s -= A[i * n + l] * A[l * n + j];
    const double p = A[i * n + i];
    // For [4 2; 2 5], column 1 gets U = 2 / 4 = 0.5 and then L = 5 - 2·0.5 = 4. A vanishing pivot
    // zeroes its whole row of U, which num_crout relies on in its back substitution.
    A[i * n + j] = std::fabs(p) < k_tiny_pivot ? 0.0 : s / p;
  }
  // L(i, j) on and below the diagonal.
  for (int i = j; i < n; ++i) {
    double s = A[i * n + j];
    for (int l = 0; l < j; ++l)
      s -= A[i * n + l] * A[l * n + j];
    A[i * n + j] = s;
  }
}

int num_crout(double* A, int n, double* B, int nrhs)
{
  int tiny = 0;
  for (int j = 0; j < n; ++j) {
    num_crout_column(A, n, j);
    if (std::fabs(A[j * n + j]) < k_tiny_pivot)
      ++tiny;
  }
  for (int r = 0; r < nrhs; ++r) {
    for (int i = 0; i < n; ++i) { // L·y = b
      double s = B[i * nrhs + r];
      for (int l = 0; l < i; ++l)
        s -= A[i * n + l] * B[l * nrhs + r];
      const double p = A[i * n + i];
      // The unknown of a vanishing pivot starts at 0 and stays there, because its row of U is zero
      // as well and the back substitution subtracts nothing from it.
      B[i * nrhs + r] = std::fabs(p) < k_tiny_pivot ? 0.0 : s / p;
    }
    // No division is needed, as U has a unit diagonal.
    for (int i = n - 1; i >= 0; --i) // U·x = y
      for (int l = i + 1; l < n; ++l)
        B[i * nrhs + r] -= A[i * n + l] * B[l * nrhs + r];
  }
  return tiny;
}

int num_lu_solve(double* A, int n, double* B, int nrhs)
{
  std::vector<int> perm(static_cast<size_t>(n));
  for (int i = 0; i < n; ++i)
    perm[i] = i;
  double scale = 0.0;
  for (int i = 0; i < n * n; ++i)
    scale = std::max(scale, std::fabs(A[i]));
  for (int c = 0; c < n; ++c) {
    int p = c;
    for (int i = c + 1; i < n; ++i)
      if (std::fabs(A[i * n + c]) > std::fabs(A[p * n + c]))
        p = i;
    // The threshold grows with the largest entry of A but does not fall below 1e-15. Returning
    // here leaves B untouched, since it is first written after the whole decomposition, while A is
    // already partly overwritten. For [1 2; 2 4] the second pivot is 2 - 0.5·4 = 0, so the result
    // is 2.
    if (std::fabs(A[p * n + c]) <= k_tiny_pivot * std::max(1.0, scale))
      return c + 1;
    if (p != c) {
      // Whole rows are swapped, including the multipliers already stored left of column c, so that
      // L stays consistent with the order recorded in perm.
      for (int j = 0; j < n; ++j)
        std::swap(A[c * n + j], A[p * n + j]);
      std::swap(perm[c], perm[p]);
    }
    for (int i = c + 1; i < n; ++i) {
      const double f = A[i * n + c] / A[c * n + c];
      A[i * n + c] = f;
      for (int j = c + 1; j < n; ++j)
        A[i * n + j] -= f * A[c * n + j];
    }
  }
  // The solution is built apart from B because the forward pass reads B in permuted order; writing
  // in place could overwrite entries still to be read.
  std::vector<double> x(static_cast<size_t>(n));
  for (int r = 0; r < nrhs; ++r) {
    for (int i = 0; i < n; ++i) {
      double s = B[perm[i] * nrhs + r];
      for (int l = 0; l < i; ++l)
        s -= A[i * n + l] * x[l];
      x[i] = s;
    }
    for (int i = n - 1; i >= 0; --i) {
      double s = x[i];
      for (int l = i + 1; l < n; ++l)
        s -= A[i * n + l] * x[l];
      x[i] = s / A[i * n + i];
    }
    for (int i = 0; i < n; ++i)
      B[i * nrhs + r] = x[i];
  }
  return 0;
}

int num_inverse(double* A, int n, double* Ainv)
{
  // Solving against the identity gives the inverse column by column. If the solver reports a
  // vanishing pivot, Ainv is left holding the identity.
  num_identity(Ainv, n);
  return num_lu_solve(A, n, Ainv, n);
}

void num_principal2(double sx, double sy, double sxy, double* s1, double* s2, double* angle)
{
  const double big = std::max(std::fabs(sx), std::fabs(sy));
  // The second condition catches the all-zero tensor, for which the strict comparison 0 < 0 fails;
  // it then gets angle 0.
  if (std::fabs(sxy) < 1e-5 * big || (sxy == 0.0 && big == 0.0)) {
    *s1 = std::max(sx, sy);
    *s2 = std::min(sx, sy);
    *angle = sx >= sy ? 0.0 : 90.0;
    return;
  }
  // Centre and radius of Mohr's circle. For (3, 1, 1) the centre is 2 and the radius sqrt(1 + 1),
  // giving 2 ± 1.414 and the angle 0.5·atan2(2, 2) = 22.5 degrees.
  const double c = 0.5 * (sx + sy);
  const double r = std::sqrt(0.25 * (sx - sy) * (sx - sy) + sxy * sxy);
  *s1 = c + r;
  *s2 = c - r;
  const double d = sx - sy;
  if (std::fabs(d) < 1e-8)
    *angle = sxy > 0.0 ? 45.0 : -45.0;
  else
    *angle = 0.5 * std::atan2(2.0 * sxy, d) * 180.0 / k_pi;
}

int num_clip_level(double* x, double* y, double* v, int n, double level)
{
  // The result is collected separately, because the closing edge reads vertex 0 again and the
  // output can run ahead of the input. Each edge adds at most its start vertex and one crossing,
  // hence the 2n bound on the arrays.
  std::vector<double> ox, oy, ov;
  for (int i = 0; i < n; ++i) {
    const int j = (i + 1) % n;
    const bool in_i = v[i] >= level, in_j = v[j] >= level;
    if (in_i) {
      ox.push_back(x[i]);
      oy.push_back(y[i]);
      ov.push_back(v[i]);
    }
    if (in_i != in_j) {
      // The ends lie on different sides of the level, so the denominator is not zero. At level 1,
      // an edge from value 0 to value 2 gives t = 0.5. A start vertex exactly on the level with
      // its successor below gives t = 0 and so appears twice.
      const double t = (level - v[i]) / (v[j] - v[i]);
      ox.push_back(x[i] + t * (x[j] - x[i]));
      oy.push_back(y[i] + t * (y[j] - y[i]));
      ov.push_back(level);
    }
  }
  const int m = static_cast<int>(ox.size());
  std::copy(ox.begin(), ox.end(), x);
  std::copy(oy.begin(), oy.end(), y);
  std::copy(ov.begin(), ov.end(), v);
  return m;
}

int num_clip_zero(double* x, double* y, double* v, int n) { return num_clip_level(x, y, v, n, 0.0); }

void num_zero_unflagged(double* v, const double* flag, int n)
{
  for (int i = 0; i < n; ++i)
    if (flag[i] <= 0.99)
      v[i] = 0.0;
}

void num_zero_unflagged_rows(double* A, int cols, const double* flag, int rows)
{
  for (int i = 0; i < rows; ++i)
    if (flag[i] <= 0.99)
      std::fill(A + i * cols, A + (i + 1) * cols, 0.0);
}

// Indices count from 0 and may repeat; dst must not overlap the source rows.
void num_gather(const double* src, const int* index, int count, double* dst, int cols)
{
  for (int r = 0; r < count; ++r)
    std::copy(src + index[r] * cols, src + (index[r] + 1) * cols, dst + r * cols);
}

void num_gather_op(int code, double s, double* src, const int* index, int count, double* dst,
                   int cols)
{
  for (int r = 0; r < count; ++r)
    num_vector_op(code, s, src + index[r] * cols, 1, dst + r * cols, 1, cols);
}

// Rows are applied in order, so a repeated index accumulates with add or subtract, while with set
// the last row wins.
void num_scatter_op(int code, double s, double* src, const int* index, int count, double* dst,
                    int cols)
{
  for (int r = 0; r < count; ++r)
    num_vector_op(code, s, src + r * cols, 1, dst + index[r] * cols, 1, cols);
}

// d holds n + 1 positions counted from 1: column j starts with its diagonal at d[j-1] and runs
// upwards to d[j] - 1. An equation whose c is zero is left alone.
void num_constrain(double* A, const int* d, int n, const double* c)
{
  for (int j = 1; j <= n; ++j) {
    if (c[j - 1] > 0.0) {
      A[d[j - 1] - 1] += c[j - 1];
      continue;
    }
    if (c[j - 1] >= 0.0)
      continue;
    for (int a = d[j - 1]; a < d[j]; ++a) // column j, diagonal included
      A[a - 1] = 0.0;
    for (int k = j + 1; k <= n; ++k) // row j in the later columns that reach it
      if (k - j < d[k] - d[k - 1])
        A[d[k - 1] + (k - j) - 1] = 0.0;
  }
}

int num_state_matrix(const double* M, const double* C, const double* K, int n, double* S)
{
  const int w = 2 * n;
  std::fill(S, S + w * w, 0.0);
  // M is copied because the inversion overwrites its matrix. On failure S is left all zero.
  std::vector<double> m(M, M + n * n), mi(static_cast<size_t>(n) * n);
  const int rc = num_inverse(m.data(), n, mi.data());
  if (rc != 0)
    return rc;
  for (int i = 0; i < n; ++i)
    S[i * w + n + i] = 1.0;
  // Subtracting from the cleared lower half stores the negated products directly; the offsets n·w
  // and n·w + n address its left and right blocks.
  num_matmul_block(k_num_subtract, mi.data(), n, false, K, n, false, S + n * w, w, n, n, n);
  num_matmul_block(k_num_subtract, mi.data(), n, false, C, n, false, S + n * w + n, w, n, n, n);
  return 0;
}

void num_state_matrix2(const double* M, const double* C, const double* K, int n, double* A,
                       double* B)
{
  const int w = 2 * n;
  std::fill(A, A + w * w, 0.0);
  std::fill(B, B + w * w, 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      A[i * w + j] = C[i * n + j];
      // The first block row reads C·u' + M·v' + K·u, the equation of motion, and the second M·u' -
      // M·v, which ties v to u' without inverting M.
      A[i * w + n + j] = A[(n + i) * w + j] = M[i * n + j];
      B[i * w + j] = K[i * n + j];
      B[(n + i) * w + n + j] = -M[i * n + j];
    }
}

int num_state_rhs(const double* M, const double* f, int n, double* r)
{
  // Copies keep M and f intact, and r is written only after a successful solve.
  std::vector<double> m(M, M + n * n), b(f, f + n);
  const int rc = num_lu_solve(m.data(), n, b.data(), 1);
  if (rc != 0)
    return rc;
  std::fill(r, r + n, 0.0);
  std::copy(b.begin(), b.end(), r + n);
  return 0;
}

void num_state_step(const double* S, const double* r, double* x, int n, double dt)
{
  const int w = 2 * n;
  // All derivatives are taken from the old state before x changes; updating row by row would mix
  // old and new values.
  std::vector<double> dx(static_cast<size_t>(w));
  for (int i = 0; i < w; ++i)
    dx[i] = num_dot(S + i * w, 1, x, 1, w) + r[i];
  for (int i = 0; i < w; ++i)
    x[i] += dt * dx[i];
}

int num_adjacency(const int* nodes, int per, int elements, int n,
                  std::vector<std::vector<int>>& adjacent)
{
  // All indices are checked before the lists are touched, so an error return leaves adjacent as it
  // was.
  for (int i = 0; i < per * elements; ++i) {
    if (nodes[i] < 0)
      return -2;
    if (nodes[i] >= n)
      return -3;
  }
  adjacent.assign(static_cast<size_t>(n), {});
  for (int e = 0; e < elements; ++e)
    for (int a = 0; a < per; ++a)
      for (int b = 0; b < per; ++b) {
        const int p = nodes[e * per + a], q = nodes[e * per + b];
        if (p != q)
          adjacent[p].push_back(q);
      }
  int largest = 0;
  for (auto& list : adjacent) {
    std::sort(list.begin(), list.end());
    // Nodes sharing several elements are pushed once per element. For triangles 0-1-2 and 1-2-3,
    // node 1 collects 0, 2, 2, 3, and sorting brings the repeats together so that unique leaves 0,
    // 2, 3.
    list.erase(std::unique(list.begin(), list.end()), list.end());
    largest = std::max(largest, static_cast<int>(list.size()));
  }
  return largest;
}

void num_sinh_cosh(double x, double* sh, double* ch)
{
  const double e = std::exp(x);
  *sh = 0.5 * (e - 1.0 / e);
  *ch = 0.5 * (e + 1.0 / e);
}
