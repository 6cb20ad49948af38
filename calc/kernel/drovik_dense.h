// Dense and auxiliary numerics of the frame kernel: small integer helpers, strided vector
// operations, dense matrix products, a Crout and a pivoting LU solver, principal values of a
// 2 × 2 tensor, polygon clipping, row gathering, constraints on a skyline matrix, first-order
// systems of a damped oscillator and node adjacency lists.
//
// Dense matrices are row-major. A strided vector is (first element, stride, count). Operation
// codes of the vector and block routines: 0 set (y = s·x), 1 exchange (x and y swap), 2 add
// (y += s·x), 4 subtract (y -= s·x), 8 subtract reversed (y = s·x − y), 16 quotient (y = s / x).
// Positions returned by the search routines count from 0.
#pragma once

#include <vector>

enum : int {
  k_num_set = 0,
  k_num_exchange = 1,
  k_num_add = 2,
  k_num_subtract = 4,
  k_num_subtract_reversed = 8,
  k_num_quotient = 16,
};

// |a| with the sign of b (b = 0 counts as positive).
int num_sign_int(int a, int b);
void num_swap_int(int* a, int* b);
// a / b rounded up, for positive a and b.
int num_ceil_div(int a, int b);
// Position of key in the strided vector, -1 if absent.
int num_find_int(const int* v, int stride, int n, int key);
// Position of the largest (even type) or smallest (odd type) element; types below 4 compare only
// the signs (-1, 0, 1) of the elements. The element itself into *value. -1 for n < 1.
int num_extreme_int(const int* v, int stride, int n, int type, int* value);
void num_fill_int(int* v, int stride, int n, int value);
void num_fill(double* v, int stride, int n, double value);
int num_sign_of_int(int a);
int num_sign_of(double a);
int num_floor(double a);
double num_trunc(double a);
double num_abs(double a);
// True when a ≠ 0 and the flag is set, or a = 0 and the flag is not.
bool num_flag_match(double a, int flag);
// Type 1: arc sine, type 2: arc cosine (0 … π), both through the arc tangent; any other type 0.
double num_arcsin_arccos(double x, int type);
// Position of the largest (type 0) or smallest (type 1) absolute value, or of the largest (type 2)
// or smallest (type 3) value. -1 for n < 1.
int num_extreme(const double* v, int stride, int n, int type);
// The extreme of num_extreme compared with a bound: -1, 0 or 1 by the sign of extreme − bound
// (absolute extreme for types below 2); 0 for n < 1.
int num_extreme_test(const double* v, int stride, int n, int type, double bound);
// y op= s·x; code 16 stores s / x (0 where x is 0).
void num_vector_op(int code, double s, double* x, int incx, double* y, int incy, int n);
void num_copy(const double* x, double* y, int n);
void num_scale(double* x, int n, double factor);
// Y(i, j) op= s·X(i, j) over a rows × cols block (X(j, i) when transposed), with the leading
// dimensions ldx and ldy.
void num_block_op(int code, double s, double* X, int ldx, double* Y, int ldy, int rows, int cols,
                  bool transposed);
void num_identity(double* A, int n);
void num_diagonal(double* A, int n, double value);
// B(j, i) op= A(i, j) for the rows × cols block A; code 8 stores (A(i, j) + B(j, i)) / 2, the
// symmetric part when B holds A.
void num_transpose_op(int code, double* A, int lda, double* B, int ldb, int rows, int cols);
double num_dot(const double* x, int incx, const double* y, int incy, int n);
// C (m × n) set (0), add (2) or subtract (4) op(A)·op(B), inner dimension k; op transposes when
// the flag is set (A is then stored k × m, B n × k).
void num_matmul(int code, const double* A, bool ta, const double* B, bool tb, double* C, int m,
                int k, int n);
// As num_matmul with leading dimensions.
void num_matmul_block(int code, const double* A, int lda, bool ta, const double* B, int ldb,
                      bool tb, double* C, int ldc, int m, int k, int n);
// The upper triangle of op(A)·B (n × n, inner k) into C packed row by row (n(n+1)/2 values).
void num_matmul_tri(int code, const double* A, bool ta, const double* B, double* C, int n, int k);
// C (n × n) op= Tᵀ·A·T for A (m × m) and T (m × n).
void num_congruence(int code, const double* A, const double* T, double* C, int m, int n);
// z(i) = x(i)·y(i) over strided vectors.
void num_elementwise(const double* x, int incx, const double* y, int incy, double* z, int incz,
                     int n);
// Crout decomposition A = L·U (U with unit diagonal) of the dense n × n matrix, column j (0 …
// n−1) in place; a pivot below 1e-15 in absolute value gives 0 instead of a division.
void num_crout_column(double* A, int n, int j);
// Decomposes A in place and solves for nrhs right-hand sides (B is n × nrhs, overwritten by the
// solution). Returns the number of pivots below 1e-15 (their unknowns come out 0).
int num_crout(double* A, int n, double* B, int nrhs);
// LU decomposition with row exchanges to the largest absolute pivot, solving for nrhs right-hand
// sides B (n × nrhs, overwritten). Returns 0, or the column (from 1) of a vanishing pivot; B is
// then unchanged.
int num_lu_solve(double* A, int n, double* B, int nrhs);
// Inverse of A (n × n) into Ainv; A is overwritten. Returns as num_lu_solve.
int num_inverse(double* A, int n, double* Ainv);
// Principal values s1 ≥ s2 of the symmetric tensor (x, y, xy) and the angle (degrees) from x to
// the direction of s1.
void num_principal2(double sx, double sy, double sxy, double* s1, double* s2, double* angle);
// Clips the polygon (x, y with a value v at each vertex) to the part with v ≥ 0 (num_clip_zero)
// or v ≥ level, inserting the interpolated crossings; the result replaces the vertices (the
// arrays hold at least 2n values). Returns the new vertex count.
int num_clip_zero(double* x, double* y, double* v, int n);
int num_clip_level(double* x, double* y, double* v, int n, double level);
// Zeroes the entries (or rows of cols values) whose flag is at most 0.99.
void num_zero_unflagged(double* v, const double* flag, int n);
void num_zero_unflagged_rows(double* A, int cols, const double* flag, int rows);
// dst row r = src row index[r] (cols values per row).
void num_gather(const double* src, const int* index, int count, double* dst, int cols);
// dst row r op= src row index[r].
void num_gather_op(int code, double s, double* src, const int* index, int count, double* dst,
                   int cols);
// dst row index[r] op= src row r.
void num_scatter_op(int code, double s, double* src, const int* index, int count, double* dst,
                    int cols);
// For each equation j with c[j−1] < 0 the skyline column and row of j are cleared (its unknown
// then comes out 0); a positive c[j−1] is added to the diagonal (a spring).
void num_constrain(double* A, const int* d, int n, const double* c);
// First-order form x' = S·x + r of M·u'' + C·u' + K·u = f with x = (u, u'):
// S = [0 I; −M⁻¹K −M⁻¹C] (2n × 2n). Returns num_inverse's result for M.
int num_state_matrix(const double* M, const double* C, const double* K, int n, double* S);
// The symmetric pair A·x' + B·x = (0, f): A = [C M; M 0], B = [K 0; 0 −M].
void num_state_matrix2(const double* M, const double* C, const double* K, int n, double* A,
                       double* B);
// r = (0, M⁻¹f). Returns num_inverse's result for M.
int num_state_rhs(const double* M, const double* f, int n, double* r);
// One explicit step x += dt·(S·x + r) of the 2n system.
void num_state_step(const double* S, const double* r, double* x, int n, double dt);
// Adjacency lists (ascending, without repeats) of nodes 0 … n−1 from the elements' node lists
// (per nodes each). Returns the largest degree, -2 for a node index below 0, -3 for one above n−1.
int num_adjacency(const int* nodes, int per, int elements, int n,
                  std::vector<std::vector<int>>& adjacent);
// sinh and cosh of x from one exponential.
void num_sinh_cosh(double x, double* sh, double* ch);
