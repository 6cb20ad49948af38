#include "drovik_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double k_pi = 3.14159265358979323846;

// Dense symmetric n × n matrix from a skyline one.
std::vector<double> dense(const std::vector<double>& A, const std::vector<int>& d, int n)
{
  std::vector<double> M(static_cast<size_t>(n * n), 0.0);
  for (int j = 1; j <= n; ++j) {
    const int h = d[j] - d[j - 1] - 1;
    for (int i = j - h; i <= j; ++i) {
      const double v = A[d[j - 1] + (j - i) - 1];
      M[(i - 1) * n + j - 1] = M[(j - 1) * n + i - 1] = v;
    }
  }
  return M;
}

TEST(NumericsTest, Addresses)
{
  // Heights 0, 0, 1: the zero height of column 2 counts as 1, so d = 1, 2, 4, 6.
  const int h[3] = {0, 0, 1};
  int d[4], mh = 0, len = 0;
  num_addresses(d, h, 3, &mh, &len);
  EXPECT_EQ(d[0], 1);
  EXPECT_EQ(d[1], 2);
  EXPECT_EQ(d[2], 4);
  EXPECT_EQ(d[3], 6);
  EXPECT_EQ(mh, 2);
  EXPECT_EQ(len, 5);
  // Element equations of nodes 0 and 2 with 2 DOFs each: 1, 2, 5, 6; heights up to 6 − 1.
  int lm[4];
  const int nodes[2] = {0, 2};
  num_lm_vector(lm, nodes, 2, 2);
  EXPECT_EQ(lm[0], 1);
  EXPECT_EQ(lm[3], 6);
  int hh[6] = {};
  num_column_heights(hh, 4, lm);
  EXPECT_EQ(hh[5], 5);
  EXPECT_EQ(hh[4], 4);
  EXPECT_EQ(hh[2], 0);
}

TEST(NumericsTest, OneByOne)
{
  // [4]: D = 4, no failure; 8 solves to 2.
  std::vector<double> A = {4.0};
  const int d[2] = {1, 2};
  int fail = -1;
  num_decompose(A.data(), d, 1, 0, &fail);
  EXPECT_EQ(fail, 0);
  EXPECT_EQ(A[0], 4.0);
  double v = 8.0;
  num_forward(A.data(), d, &v, 1);
  num_back(A.data(), d, &v, 1);
  EXPECT_EQ(v, 2.0);
}

TEST(NumericsTest, ThreeByThreeSolve)
{
  // A = [[4, 1, 0], [1, 3, 1], [0, 1, 2]], x = (1, 2, 3): b = (6, 10, 8).
  // Element matrices assembled: the full matrix as one packed element on equations 1..3, with
  // the column heights that element needs (0, 1, 2).
  const int lm[3] = {1, 2, 3};
  int h[3] = {0, 0, 0};
  num_column_heights(h, 3, lm);
  EXPECT_EQ(std::vector<int>(h, h + 3), (std::vector<int>{0, 1, 2}));
  int d[4];
  int length = 0;
  num_addresses(d, h, 3, nullptr, &length);
  EXPECT_EQ(length, 6);
  std::vector<double> A(static_cast<size_t>(length), 0.0);
  const double full[9] = {4, 1, 0, 1, 3, 1, 0, 1, 2};
  double pk[6];
  num_pack_element(full, pk, 3);
  EXPECT_EQ(num_assemble(A.data(), d, pk, lm, 3), 0);
  EXPECT_EQ(dense(A, std::vector<int>(d, d + 4), 3), std::vector<double>(full, full + 9));
  const double x[3] = {1, 2, 3};
  double y[3];
  num_multiply(A.data(), x, y, d, 3, 5);
  EXPECT_EQ(y[0], 6.0);
  EXPECT_EQ(y[1], 10.0);
  EXPECT_EQ(y[2], 8.0);
  double b[3] = {6, 10, 8};
  EXPECT_EQ(num_solve(A.data(), d, b, 3, 1, 0), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(b[i], x[i], 1e-14) << i;
}

TEST(NumericsTest, AssemblyRefusesEntriesAboveTheColumnTop)
{
  // Heights (0, 1, 1) give column 3 no storage for row 1: the element's (1, 3) entry is refused
  // and nothing is written outside the five stored entries.
  const int h[3] = {0, 1, 1};
  int d[4];
  int length = 0;
  num_addresses(d, h, 3, nullptr, &length);
  ASSERT_EQ(length, 5);
  std::vector<double> A(static_cast<size_t>(length), 0.0);
  const double full[9] = {4, 1, 7, 1, 3, 1, 7, 1, 2};
  double pk[6];
  num_pack_element(full, pk, 3);
  const int lm[3] = {1, 2, 3};
  EXPECT_EQ(num_assemble(A.data(), d, pk, lm, 3), 1);
  const std::vector<double> expected = {4, 1, 0, 1, 3, 1, 0, 1, 2};   // the 7s refused
  EXPECT_EQ(dense(A, std::vector<int>(d, d + 4), 3), expected);
}

TEST(NumericsTest, PivotTest)
{
  // A pivot of exactly 1e-15 fails, 2e-15 does not; without the test nothing is reported.
  for (double pivot : {1e-15, 2e-15}) {
    // [[1, 0], [0, pivot]] in skyline form.
    std::vector<double> A = {1.0, pivot, 0.0};
    const int d[3] = {1, 2, 4};
    int fail = -1;
    num_decompose(A.data(), d, 2, 0, &fail);
    EXPECT_EQ(fail, pivot == 1e-15 ? 2 : 0) << pivot;
    fail = -1;
    std::vector<double> B = {1.0, pivot, 0.0};
    num_decompose(B.data(), d, 2, 1, &fail);
    EXPECT_EQ(fail, 0);
  }
  // A reduced pivot: [[1, 1], [1, 1]] leaves 0 in the second column and fails there.
  {
    std::vector<double> A = {1.0, 1.0, 1.0};
    const int d[3] = {1, 2, 4};
    int fail = -1;
    num_decompose(A.data(), d, 2, 0, &fail);
    EXPECT_EQ(fail, 2);
    EXPECT_EQ(A[1], 0.0);
    EXPECT_EQ(A[2], 1.0); // L = 1
  }
  // A column with a zero diagonal is neither reduced nor reported; its unknown comes out 0.
  std::vector<double> A = {2.0, 0.0, 0.0, 5.0, 0.0, 0.0};
  const int d[4] = {1, 2, 4, 7}; // columns 2 and 3 with heights 1 and 2
  int fail = -1;
  num_decompose(A.data(), d, 3, 0, &fail);
  EXPECT_EQ(fail, 0);
  double v[3] = {4.0, 3.0, 10.0};
  num_forward(A.data(), d, v, 3);
  num_back(A.data(), d, v, 3);
  EXPECT_EQ(v[0], 2.0);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 2.0);
}

TEST(NumericsTest, JacobiOnDiagonalMatrices)
{
  // Diagonal A and B: converged in the first sweep without rotations; the eigenvalues are the
  // ratios, the vectors B-normalised.
  double A[3] = {6.0, 0.0, 2.0}; // packed [[6, 0], [0, 2]]
  double B[3] = {4.0, 0.0, 1.0};
  double X[4], lam[2], prev[2];
  EXPECT_EQ(num_jacobi(A, B, X, lam, prev, 2, 1e-12, 12), 0);
  EXPECT_EQ(lam[0], 1.5);
  EXPECT_EQ(lam[1], 2.0);
  EXPECT_EQ(X[0], 0.5);
  EXPECT_EQ(X[1], 0.0);
  EXPECT_EQ(X[3], 1.0);
  // One by one: λ = a/b and x = 1/√b.
  double a1 = 9.0, b1 = 4.0, x1, l1, p1;
  EXPECT_EQ(num_jacobi(&a1, &b1, &x1, &l1, &p1, 1, 1e-12, 12), 0);
  EXPECT_EQ(l1, 2.25);
  EXPECT_EQ(x1, 0.5);
}

TEST(NumericsTest, JacobiGeneralProblem)
{
  // A = [[2, −1], [−1, 2]], B = diag(2, 1): det(A − λB) = 2λ² − 6λ + 3 = 0,
  // λ = (3 ∓ √3)/2 = 0.633975, 2.366025; each x satisfies A·x = λ·B·x and xᵀBx = 1.
  double A[3] = {2.0, -1.0, 2.0}, B[3] = {2.0, 0.0, 1.0};
  const double A0[4] = {2, -1, -1, 2}, B0[4] = {2, 0, 0, 1};
  double X[4], lam[2], prev[2];
  ASSERT_EQ(num_jacobi(A, B, X, lam, prev, 2, 1e-12, 12), 0);
  const double l[2] = {(3.0 - std::sqrt(3.0)) / 2.0, (3.0 + std::sqrt(3.0)) / 2.0};
  for (int j = 0; j < 2; ++j) {
    const int k = std::fabs(lam[j] - l[0]) < 1e-9 ? 0 : 1;
    EXPECT_NEAR(lam[j], l[k], 1e-12) << j;
    const double* x = X + 2 * j;
    double bx = 0.0;
    for (int r = 0; r < 2; ++r) {
      const double ax = A0[2 * r] * x[0] + A0[2 * r + 1] * x[1];
      const double bxr = B0[2 * r] * x[0] + B0[2 * r + 1] * x[1];
      EXPECT_NEAR(ax, lam[j] * bxr, 1e-12) << j << r;
      bx += x[r] * bxr;
    }
    EXPECT_NEAR(bx, 1.0, 1e-12) << j;
  }
}

TEST(NumericsTest, JacobiFailures)
{
  // A diagonal entry that is not positive at the start; an indefinite A whose sweep leaves a
  // negative diagonal (eigenvalues −1 and 3); both are failures, not solutions.
  double A[3] = {0.0, 1.0, 2.0}, B[3] = {1.0, 0.0, 1.0};
  double X[4], lam[2], prev[2];
  EXPECT_EQ(num_jacobi(A, B, X, lam, prev, 2, 1e-12, 12), 1);
  double C[3] = {1.0, 2.0, 1.0}, D[3] = {1.0, 0.0, 1.0};
  EXPECT_EQ(num_jacobi(C, D, X, lam, prev, 2, 1e-12, 12), 1);
}

TEST(NumericsTest, SubspaceIterationOfASpringChain)
{
  // Ten unit masses in a chain of springs k = 100 between two walls: λ_j = 2k(1 − cos(jπ/11)).
  const int n = 10, p = 3;
  std::vector<int> h(n, 1);
  h[0] = 0;
  std::vector<int> d(n + 1);
  int len = 0;
  num_addresses(d.data(), h.data(), n, nullptr, &len);
  std::vector<double> K(static_cast<size_t>(len), 0.0), M(n, 1.0);
  for (int j = 1; j <= n; ++j) {
    K[d[j - 1] - 1] = 200.0;
    if (j > 1)
      K[d[j - 1]] = -100.0; // (j − 1, j)
  }
  std::vector<double> X(static_cast<size_t>(n * p)), lam(p);
  ASSERT_EQ(num_eigen_solve(K.data(), d.data(), M.data(), n, p, X.data(), lam.data()), 0);
  for (int j = 0; j < p; ++j) {
    const double exact = 200.0 * (1.0 - std::cos((j + 1) * k_pi / 11.0));
    EXPECT_NEAR(lam[j], exact, 1e-9 * exact) << j;
    // Mass-normalised sine shapes.
    double s = 0.0;
    for (int i = 0; i < n; ++i)
      s += X[j * n + i] * X[j * n + i];
    EXPECT_NEAR(s, 1.0, 1e-9);
    // The vectors converge as (λ_j/λ_4)^k while the eigenvalues converge quadratically: the
    // iteration stops on the eigenvalues, so the highest vector is the least accurate.
    const double ratio = X[j * n + 1] / X[j * n];
    EXPECT_NEAR(ratio, std::sin(2 * (j + 1) * k_pi / 11.0) / std::sin((j + 1) * k_pi / 11.0),
                j == 0 ? 1e-8 : 1e-3);
  }
}

TEST(NumericsTest, SubspaceFailsWithoutPositiveProjectedMass)
{
  // Two uncoupled springs, mass only on the first; start vectors at both equations: the second
  // iteration vector has no mass, the projected mass matrix no positive diagonal. The iteration
  // reports the failure instead of modes.
  const int d[3] = {1, 2, 4};
  std::vector<double> K = {100.0, 50.0, 0.0};
  const double M[2] = {1.0, 0.0};
  int fail = 0;
  num_decompose(K.data(), d, 2, 0, &fail);
  ASSERT_EQ(fail, 0);
  double X[4] = {1.0, 0.0, 0.0, 1.0}, lam[2];
  EXPECT_LT(num_subspace(K.data(), d, M, 2, 2, X, lam, 1e-8, 40), 0);
}

TEST(NumericsTest, StartVectors)
{
  // The mass diagonal first, then unit vectors at the largest mass-to-stiffness ratios.
  const double k[4] = {10.0, 1.0, 5.0, 2.0};
  const double m[4] = {1.0, 1.0, 1.0, 1.0};
  double X[12];
  EXPECT_EQ(num_start_vectors(k, m, 4, 3, X), 0);
  for (int i = 0; i < 4; ++i)
    EXPECT_EQ(X[i], 1.0);
  EXPECT_EQ(X[4 + 1], 1.0); // ratio 1 at equation 2
  EXPECT_EQ(X[8 + 3], 1.0); // then 0.5 at equation 4
  // Fewer equations with mass than vectors.
  const double m2[4] = {1.0, 0.0, 0.0, 1.0};
  EXPECT_EQ(num_start_vectors(k, m2, 4, 3, X), 1);
}

} // namespace
