#include "drovik_dense.h"
#include "drovik_numerics.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

constexpr double k_pi = 3.14159265358979323846;

TEST(DenseNumericsTest, IntegerAndScalarHelpers)
{
  EXPECT_EQ(num_sign_int(-3, 2), 3);
  EXPECT_EQ(num_sign_int(3, -1), -3);
  EXPECT_EQ(num_sign_int(-3, 0), 3);
  int a = 1, b = 2;
  num_swap_int(&a, &b);
  EXPECT_EQ(a, 2);
  EXPECT_EQ(b, 1);
  EXPECT_EQ(num_ceil_div(7, 3), 3);
  EXPECT_EQ(num_ceil_div(6, 3), 2);
  const int v[6] = {5, 0, -7, 1, 9, 2};
  EXPECT_EQ(num_find_int(v, 2, 3, 9), 2); // 5, -7, 9
  EXPECT_EQ(num_find_int(v, 2, 3, 0), -1);
  int value = 0;
  EXPECT_EQ(num_extreme_int(v, 1, 6, 4, &value), 4); // largest: 9
  EXPECT_EQ(value, 9);
  EXPECT_EQ(num_extreme_int(v, 1, 6, 5, &value), 2); // smallest: -7
  EXPECT_EQ(num_extreme_int(v, 1, 6, 0, &value), 0); // largest sign: the first positive, 5
  EXPECT_EQ(value, 5);
  int f[4] = {1, 1, 1, 1};
  num_fill_int(f, 2, 2, 7);
  EXPECT_EQ(f[0], 7);
  EXPECT_EQ(f[1], 1);
  EXPECT_EQ(f[2], 7);
  double g[3] = {};
  num_fill(g, 1, 3, 2.5);
  EXPECT_EQ(g[2], 2.5);
  EXPECT_EQ(num_sign_of_int(-4), -1);
  EXPECT_EQ(num_sign_of_int(0), 0);
  EXPECT_EQ(num_sign_of(0.3), 1);
  EXPECT_EQ(num_floor(-1.5), -2);
  EXPECT_EQ(num_trunc(-1.5), -1.0);
  EXPECT_EQ(num_abs(-1.5), 1.5);
  EXPECT_TRUE(num_flag_match(2.0, 1));
  EXPECT_TRUE(num_flag_match(0.0, 0));
  EXPECT_FALSE(num_flag_match(0.0, 1));
  EXPECT_FALSE(num_flag_match(1.0, 0));
  double sh = 0, ch = 0;
  num_sinh_cosh(std::log(2.0), &sh, &ch); // e^x = 2: sinh = (2 − 0.5)/2, cosh = (2 + 0.5)/2
  EXPECT_NEAR(sh, 0.75, 1e-14);
  EXPECT_NEAR(ch, 1.25, 1e-14);
}

TEST(DenseNumericsTest, ArcSineAndArcCosine)
{
  struct Case { double x; int type; double expected; };
  const Case cases[] = {
    {0.5, 1, k_pi / 6},       {-0.5, 1, -k_pi / 6},      {1.0, 1, k_pi / 2},
    {0.5, 2, k_pi / 3},       {-0.5, 2, 2 * k_pi / 3},   {0.0, 2, k_pi / 2},
    {-1.0, 2, k_pi},          {0.5, 3, 0.0},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(num_arcsin_arccos(c.x, c.type), c.expected, 1e-12) << c.x << " type " << c.type;
}

TEST(DenseNumericsTest, ExtremeOfAStridedVector)
{
  const double v[5] = {2.0, -5.0, 1.0, 4.0, -0.5};
  EXPECT_EQ(num_extreme(v, 1, 5, 0), 1); // |−5|
  EXPECT_EQ(num_extreme(v, 1, 5, 1), 4); // |−0.5|
  EXPECT_EQ(num_extreme(v, 1, 5, 2), 3); // 4
  EXPECT_EQ(num_extreme(v, 1, 5, 3), 1); // −5
  EXPECT_EQ(num_extreme(v, 2, 3, 2), 0); // every second: 2, 1, −0.5
  EXPECT_EQ(num_extreme_test(v, 1, 5, 0, 5.0), 0);
  EXPECT_EQ(num_extreme_test(v, 1, 5, 2, 5.0), -1);
  EXPECT_EQ(num_extreme_test(v, 1, 5, 3, -6.0), 1);
}

TEST(DenseNumericsTest, VectorOperationsByCode)
{
  struct Case { int code; double y0; double expected; };
  // x = 2, s = 3, y = 10 before.
  const Case cases[] = {
    {k_num_set, 10, 6},  {k_num_add, 10, 16}, {k_num_subtract, 10, 4},
    {k_num_subtract_reversed, 10, -4}, {k_num_quotient, 10, 1.5}, {k_num_exchange, 10, 2},
  };
  for (const Case& c : cases) {
    double x[2] = {2.0, 2.0}, y[4] = {c.y0, -1, c.y0, -1};
    num_vector_op(c.code, 3.0, x, 1, y, 2, 2);
    EXPECT_DOUBLE_EQ(y[0], c.expected) << c.code;
    EXPECT_DOUBLE_EQ(y[2], c.expected) << c.code;
    EXPECT_EQ(y[1], -1.0) << c.code; // stride 2 leaves the gaps alone
    if (c.code == k_num_exchange) {
      EXPECT_EQ(x[0], 10.0);
    }
  }
  double x0[1] = {0.0}, y0[1] = {5.0};
  num_vector_op(k_num_quotient, 3.0, x0, 1, y0, 1, 1);
  EXPECT_EQ(y0[0], 0.0);
  const double p[3] = {1, 2, 3}, q[3] = {4, 5, 6};
  EXPECT_EQ(num_dot(p, 1, q, 1, 3), 32.0); // 4 + 10 + 18
  double z[3];
  num_elementwise(p, 1, q, 1, z, 1, 3);
  EXPECT_EQ(z[2], 18.0);
  double c[3];
  num_copy(p, c, 3);
  num_scale(c, 3, 2.0);
  EXPECT_EQ(c[2], 6.0);
}

TEST(DenseNumericsTest, BlocksAndTransposition)
{
  double X[4] = {1, 2, 3, 4}, Y[4] = {10, 10, 10, 10};
  num_block_op(k_num_add, 1.0, X, 2, Y, 2, 2, 2, true); // Y += Xᵀ
  EXPECT_EQ(Y[1], 13.0);
  EXPECT_EQ(Y[2], 12.0);
  double I[9];
  num_identity(I, 3);
  EXPECT_EQ(I[4], 1.0);
  EXPECT_EQ(I[1], 0.0);
  num_diagonal(I, 3, 2.0);
  EXPECT_EQ(I[8], 2.0);
  double A[4] = {1, 2, 4, 3}, B[4] = {};
  num_transpose_op(k_num_set, A, 2, B, 2, 2, 2);
  EXPECT_EQ(B[1], 4.0);
  EXPECT_EQ(B[2], 2.0);
  num_transpose_op(k_num_subtract_reversed, A, 2, A, 2, 2, 2); // symmetric part in place
  EXPECT_EQ(A[1], 3.0);
  EXPECT_EQ(A[2], 3.0);
  EXPECT_EQ(A[0], 1.0);
}

TEST(DenseNumericsTest, MatrixProducts)
{
  // A = [1 2; 3 4], B = [5 6; 7 8]: A·B = [19 22; 43 50], Aᵀ·B = [26 30; 38 44].
  const double A[4] = {1, 2, 3, 4}, B[4] = {5, 6, 7, 8};
  double C[4];
  num_matmul(k_num_set, A, false, B, false, C, 2, 2, 2);
  EXPECT_EQ(C[0], 19.0);
  EXPECT_EQ(C[3], 50.0);
  num_matmul(k_num_subtract, A, true, B, false, C, 2, 2, 2);
  EXPECT_EQ(C[0], 19.0 - 26.0);
  EXPECT_EQ(C[1], 22.0 - 30.0);
  num_matmul(k_num_set, A, false, B, true, C, 2, 2, 2); // A·Bᵀ = [17 23; 39 53]
  EXPECT_EQ(C[1], 23.0);
  EXPECT_EQ(C[2], 39.0);
  double T[3];
  num_matmul_tri(k_num_set, A, true, B, T, 2, 2); // upper triangle of Aᵀ·B
  EXPECT_EQ(T[0], 26.0);
  EXPECT_EQ(T[1], 30.0);
  EXPECT_EQ(T[2], 44.0);
  // Tᵀ·K·T for K = [2 −1; −1 2], T = [1; 1]: 2 − 1 − 1 + 2 = 2.
  const double K[4] = {2, -1, -1, 2}, t[2] = {1, 1};
  double c1[1] = {0};
  num_congruence(k_num_set, K, t, c1, 2, 1);
  EXPECT_EQ(c1[0], 2.0);
  // A block of a 3-wide matrix times a 2 × 1 vector into the second column of a 2 × 2 target.
  const double W[6] = {1, 2, 0, 3, 4, 0}, v[2] = {1, 1};
  double D[4] = {};
  num_matmul_block(k_num_set, W, 3, false, v, 1, false, D + 1, 2, 2, 2, 1);
  EXPECT_EQ(D[1], 3.0);
  EXPECT_EQ(D[3], 7.0);
  EXPECT_EQ(D[0], 0.0);
}

TEST(DenseNumericsTest, CroutFactorisationAndSolution)
{
  // A = [4 2 0; 2 5 3; 0 3 10]. By hand, L (with its diagonal) and U (unit diagonal):
  // L11 = 4, L21 = 2, L31 = 0; U12 = 2/4 = 0.5, L22 = 5 − 2·0.5 = 4, L32 = 3;
  // U13 = 0, U23 = 3/4 = 0.75, L33 = 10 − 3·0.75 = 7.75. b = A·(1, 2, 3) = (8, 21, 36).
  double A[9] = {4, 2, 0, 2, 5, 3, 0, 3, 10};
  double b[3] = {8, 21, 36};
  EXPECT_EQ(num_crout(A, 3, b, 1), 0);
  const double LU[9] = {4, 0.5, 0, 2, 4, 0.75, 0, 3, 7.75};
  for (int i = 0; i < 9; ++i)
    EXPECT_DOUBLE_EQ(A[i], LU[i]) << i;
  EXPECT_NEAR(b[0], 1.0, 1e-14);
  EXPECT_NEAR(b[1], 2.0, 1e-14);
  EXPECT_NEAR(b[2], 3.0, 1e-14);
  // A vanishing pivot gives 0, no division: [1 0; 0 0]·x = (2, 5) → x = (2, 0).
  double S[4] = {1, 0, 0, 0}, s[2] = {2, 5};
  EXPECT_EQ(num_crout(S, 2, s, 1), 1);
  EXPECT_EQ(s[0], 2.0);
  EXPECT_EQ(s[1], 0.0);
}

TEST(DenseNumericsTest, LuSolveWithRowExchanges)
{
  // A(1,1) = 0 forces a row exchange. x = (1, 2, 3): b = (0+4+3, 1+2+3, 2+2+9) = (7, 6, 13);
  // a second right-hand side x = (1, 0, 0) gives the first column (0, 1, 2).
  double A[9] = {0, 2, 1, 1, 1, 1, 2, 1, 3};
  double B[6] = {7, 0, 6, 1, 13, 2};
  ASSERT_EQ(num_lu_solve(A, 3, B, 2), 0);
  const double x[6] = {1, 1, 2, 0, 3, 0};
  for (int i = 0; i < 6; ++i)
    EXPECT_NEAR(B[i], x[i], 1e-14) << i;
  // A singular matrix reports its column and leaves the right-hand side as it was.
  double Z[4] = {1, 2, 2, 4}, z[2] = {1, 1};
  EXPECT_EQ(num_lu_solve(Z, 2, z, 1), 2);
  EXPECT_EQ(z[0], 1.0);
}

TEST(DenseNumericsTest, InverseOfAThreeByThree)
{
  // [2 1 0; 1 2 1; 0 1 2]: det = 2·3 − 1·2 = 4, adjugate [3 −2 1; −2 4 −2; 1 −2 3].
  double A[9] = {2, 1, 0, 1, 2, 1, 0, 1, 2}, Ai[9];
  ASSERT_EQ(num_inverse(A, 3, Ai), 0);
  const double expected[9] = {0.75, -0.5, 0.25, -0.5, 1.0, -0.5, 0.25, -0.5, 0.75};
  for (int i = 0; i < 9; ++i)
    EXPECT_NEAR(Ai[i], expected[i], 1e-14) << i;
}

TEST(DenseNumericsTest, PrincipalValues)
{
  struct Case { double sx, sy, sxy, s1, s2, angle; };
  const double r2 = std::sqrt(2.0);
  const Case cases[] = {
    {3, 1, 1, 2 + r2, 2 - r2, 22.5}, // tan 2φ = 2·1/(3 − 1) = 1
    {2, 2, 1, 3, 1, 45},             // equal diagonals: 45°
    {2, 2, -1, 3, 1, -45},
    {1, 3, 0, 3, 1, 90},             // no shear: the larger value along y
    {100, 50, 1e-4, 100, 50, 0},     // shear below 1e-5 of 100 counts as none
  };
  for (const Case& c : cases) {
    double s1, s2, a;
    num_principal2(c.sx, c.sy, c.sxy, &s1, &s2, &a);
    EXPECT_NEAR(s1, c.s1, 1e-12) << c.sx << " " << c.sy << " " << c.sxy;
    EXPECT_NEAR(s2, c.s2, 1e-12);
    EXPECT_NEAR(a, c.angle, 1e-10);
  }
}

TEST(DenseNumericsTest, PolygonClipping)
{
  // Unit square with v = x − 0.5: the part v ≥ 0 is x ≥ 0.5, four vertices.
  double x[8] = {0, 1, 1, 0}, y[8] = {0, 0, 1, 1}, v[8] = {-0.5, 0.5, 0.5, -0.5};
  ASSERT_EQ(num_clip_zero(x, y, v, 4), 4);
  const double ex[4] = {0.5, 1, 1, 0.5}, ey[4] = {0, 0, 1, 1};
  for (int i = 0; i < 4; ++i) {
    EXPECT_NEAR(x[i], ex[i], 1e-15) << i;
    EXPECT_NEAR(y[i], ey[i], 1e-15) << i;
  }
  EXPECT_EQ(v[0], 0.0);
  // Triangle (0,0) v 0, (2,0) v 2, (0,2) v 2 at level 1: crossings (1,0) and (0,1); area of the
  // kept quadrilateral = 2 − 0.5 = 1.5.
  double tx[6] = {0, 2, 0}, ty[6] = {0, 0, 2}, tv[6] = {0, 2, 2};
  const int m = num_clip_level(tx, ty, tv, 3, 1.0);
  ASSERT_EQ(m, 4);
  double area = 0;
  for (int i = 0; i < m; ++i)
    area += tx[i] * ty[(i + 1) % m] - tx[(i + 1) % m] * ty[i];
  EXPECT_NEAR(area / 2, 1.5, 1e-14);
  // Wholly below the level: nothing left.
  double nx[6] = {0, 1, 0}, ny[6] = {0, 0, 1}, nv[6] = {-1, -1, -1};
  EXPECT_EQ(num_clip_zero(nx, ny, nv, 3), 0);
}

TEST(DenseNumericsTest, FlagsAndRowsThroughAnIndex)
{
  double v[3] = {1, 2, 3};
  const double flag[3] = {1.0, 0.99, 0.995};
  num_zero_unflagged(v, flag, 3);
  EXPECT_EQ(v[0], 1.0);
  EXPECT_EQ(v[1], 0.0);
  EXPECT_EQ(v[2], 3.0);
  double R[6] = {1, 1, 2, 2, 3, 3};
  num_zero_unflagged_rows(R, 2, flag, 3);
  EXPECT_EQ(R[2] + R[3], 0.0);
  EXPECT_EQ(R[4], 3.0);
  double src[6] = {1, 2, 3, 4, 5, 6}, dst[4] = {};
  const int index[2] = {2, 0};
  num_gather(src, index, 2, dst, 2);
  EXPECT_EQ(dst[0], 5.0);
  EXPECT_EQ(dst[3], 2.0);
  num_gather_op(k_num_add, 2.0, src, index, 2, dst, 2); // dst += 2·(rows 2, 0)
  EXPECT_EQ(dst[0], 15.0);
  EXPECT_EQ(dst[2], 3.0);
  double big[6] = {};
  num_scatter_op(k_num_subtract, 1.0, dst, index, 2, big, 2);
  EXPECT_EQ(big[4], -15.0);
  EXPECT_EQ(big[1], -6.0);
  EXPECT_EQ(big[2], 0.0);
}

TEST(DenseNumericsTest, ConstrainedSkylineEquation)
{
  // Full 3 × 3 skyline [4 1 1; 1 4 1; 1 1 4] (heights 0, 1, 2 → d = 1, 2, 4, 7), equation 2
  // held, a spring of 2 on equation 3. What remains: [4 · 1; · 0 ·; 1 · 6]; for b = (5, 7, 13)
  // the held unknown is 0 and 4x1 + x3 = 5, x1 + 6x3 = 13 give x3 = 47/23, x1 = 17/23.
  const int d[4] = {1, 2, 4, 7};
  double A[6] = {4, 4, 1, 4, 1, 1};
  const double c[3] = {0, -1, 2};
  num_constrain(A, d, 3, c);
  const double expected[6] = {4, 0, 0, 6, 0, 1};
  for (int i = 0; i < 6; ++i)
    EXPECT_EQ(A[i], expected[i]) << i;
  int fail = 0;
  num_decompose(A, d, 3, 0, &fail);
  double b[3] = {5, 7, 13};
  num_forward(A, d, b, 3);
  num_back(A, d, b, 3);
  EXPECT_NEAR(b[0], 17.0 / 23.0, 1e-14);
  EXPECT_EQ(b[1], 0.0);
  EXPECT_NEAR(b[2], 47.0 / 23.0, 1e-14);
}

TEST(DenseNumericsTest, FirstOrderFormOfADampedOscillator)
{
  // m = 2, c = 4, k = 8: S = [0 1; −k/m −c/m] = [0 1; −4 −2]; f = 6 → r = (0, 3).
  const double M[1] = {2}, C[1] = {4}, K[1] = {8}, f[1] = {6};
  double S[4], r[2];
  ASSERT_EQ(num_state_matrix(M, C, K, 1, S), 0);
  EXPECT_EQ(S[0], 0.0);
  EXPECT_EQ(S[1], 1.0);
  EXPECT_DOUBLE_EQ(S[2], -4.0);
  EXPECT_DOUBLE_EQ(S[3], -2.0);
  ASSERT_EQ(num_state_rhs(M, f, 1, r), 0);
  EXPECT_EQ(r[0], 0.0);
  EXPECT_DOUBLE_EQ(r[1], 3.0);
  // x = (1, 0), dt = 0.1: x' = (0, −4 + 3) → x = (1, −0.1).
  double x[2] = {1, 0};
  num_state_step(S, r, x, 1, 0.1);
  EXPECT_DOUBLE_EQ(x[0], 1.0);
  EXPECT_DOUBLE_EQ(x[1], -0.1);
  double A[4], B[4];
  num_state_matrix2(M, C, K, 1, A, B);
  const double ea[4] = {4, 2, 2, 0}, eb[4] = {8, 0, 0, -2};
  for (int i = 0; i < 4; ++i) {
    EXPECT_EQ(A[i], ea[i]) << i;
    EXPECT_EQ(B[i], eb[i]) << i;
  }
  const double M0[1] = {0};
  EXPECT_NE(num_state_matrix(M0, C, K, 1, S), 0); // no mass: no first-order form
}

TEST(DenseNumericsTest, AdjacencyOfNodes)
{
  // Two triangles 0-1-2 and 1-2-3 sharing the edge 1-2: nodes 1 and 2 have three neighbours.
  const int nodes[6] = {0, 1, 2, 1, 2, 3};
  std::vector<std::vector<int>> adj;
  EXPECT_EQ(num_adjacency(nodes, 3, 2, 4, adj), 3);
  EXPECT_EQ(adj[0], (std::vector<int>{1, 2}));
  EXPECT_EQ(adj[1], (std::vector<int>{0, 2, 3}));
  EXPECT_EQ(adj[3], (std::vector<int>{1, 2}));
  const int low[2] = {0, -1}, high[2] = {0, 4};
  EXPECT_EQ(num_adjacency(low, 2, 1, 4, adj), -2);
  EXPECT_EQ(num_adjacency(high, 2, 1, 4, adj), -3);
}

} // namespace
