// Small dense helpers of the frame kernel: rotation matrices and their application to
// matrices and vectors of 3-blocks, degree-of-freedom packing, block copies and products.
#include "drovik_analysis.h"

#include <cmath>
#include <cstring>

namespace {

// Values below 1e-5 become exactly 0: cos(π/2) comes out near 6e-17 and would otherwise leave
// specks in the matrix. The exact tests in identity() rely on this.
double trimmed(double v)
{
  return std::fabs(v) < 1e-5 ? 0.0 : v;
}

// G = A for direction -1, Aᵀ for +1.
void oriented(double G[9], const double A[9], int dir)
{
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      G[3 * i + j] = dir < 0 ? A[3 * i + j] : A[3 * j + i];
}

// Members along the global axes, and plane models' principal axes, need no turning.
bool identity(const double A[9])
{
  // Exact comparison is enough because the sines and cosines are trimmed; the −0.0 that −sb gives
  // for b = 0 also equals 0.0.
  return A[0] == 1.0 && A[4] == 1.0 && A[8] == 1.0 && A[1] == 0.0 && A[2] == 0.0 &&
         A[3] == 0.0 && A[5] == 0.0 && A[6] == 0.0 && A[7] == 0.0;
}

} // namespace

// Row i of R holds the i-th axis after turning by a about x, then b about y, then g about z. For a
// = b = 0 and g = 90° the rows are (0, 1, 0), (−1, 0, 0), (0, 0, 1).
void drovik_rotation(double R[9], double a, double b, double g)
{
  const double sa = trimmed(std::sin(a)), ca = trimmed(std::cos(a));
  const double sb = trimmed(std::sin(b)), cb = trimmed(std::cos(b));
  const double sg = trimmed(std::sin(g)), cg = trimmed(std::cos(g));
  R[0] = cg * cb;
  R[1] = sg * cb;
  R[2] = -sb;
  R[3] = sb * sa * cg - sg * ca;
  R[4] = sb * sa * sg + cg * ca;
  R[5] = cb * sa;
  R[6] = sb * ca * cg + sg * sa;
  R[7] = sb * ca * sg - cg * sa;
  R[8] = cb * ca;
}

// The transpose of drovik_rotation: the turned axes stand in the columns, so T times a vector in
// member axes gives global components.
void drovik_rotation_member(double T[9], double a, double b, double g)
{
  double R[9];
  drovik_rotation(R, a, b, g);
  for (int i = 0; i < 3; ++i)
    for (int j = 0; j < 3; ++j)
      T[3 * i + j] = R[3 * j + i];
}

// Replaces each 3×3 block B of the n×n matrix by G·B·Gᵀ, in place. Rows and columns beyond the
// last full three stay as they are.
void drovik_rotate_matrix(double* M, int n, const double A[9], int dir)
{
  if (identity(A))
    return;
  double G[9];
  oriented(G, A, dir);
  for (int I = 0; I + 3 <= n; I += 3)
    for (int J = 0; J + 3 <= n; J += 3) {
      double B[9], GB[9];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          B[3 * i + j] = M[(I + i) * n + J + j];
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          GB[3 * i + j] = G[3 * i] * B[j] + G[3 * i + 1] * B[3 + j] + G[3 * i + 2] * B[6 + j];
      // G is read by rows here, which multiplies by Gᵀ from the right.
      for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
          M[(I + i) * n + J + j] =
              GB[3 * i] * G[3 * j] + GB[3 * i + 1] * G[3 * j + 1] + GB[3 * i + 2] * G[3 * j + 2];
    }
}

void drovik_rotate_rows(double* rows, int nrows, int ncols, const double A[9], int dir)
{
  if (identity(A))
    return;
  double G[9];
  oriented(G, A, dir);
  for (int r = 0; r < nrows; ++r)
    for (int c = 0; c + 3 <= ncols; c += 3) {
      double* v = rows + static_cast<size_t>(r) * ncols + c;
      // All three components are read first, since v is overwritten.
      const double x = v[0], y = v[1], z = v[2];
      v[0] = G[0] * x + G[1] * y + G[2] * z;
      v[1] = G[3] * x + G[4] * y + G[5] * z;
      v[2] = G[6] * x + G[7] * y + G[8] * z;
    }
}

void drovik_rotate_vector(double* v, int n, const double A[9], int dir)
{
  drovik_rotate_rows(v, 1, n, A, dir);
}

// The numbers in q count from 1: dof = {1, 0, 1, 0, 1, 0} gives q = 1, 3, 5 and returns 3. The
// rest of q is not written.
int drovik_active_dofs(const int8_t dof[6], int q[6])
{
  int n = 0;
  for (int i = 0; i < 6; ++i)
    if (dof[i] == 1)
      q[n++] = i + 1;
  return n;
}

void drovik_pack_values(double* out, const double* in6, const int8_t dof[6])
{
  int k = 0;
  for (int i = 0; i < 6; ++i)
    if (dof[i] == 1)
      out[k++] = in6[i];
}

// Inverse of drovik_pack_values. The arrays must not overlap: a default written for an inactive
// component could destroy a packed value not yet read.
void drovik_unpack_values(double* out6, const double* in, const int8_t dof[6], double dflt)
{
  int k = 0;
  for (int i = 0; i < 6; ++i)
    out6[i] = dof[i] == 1 ? in[k++] : dflt;
}

void drovik_pack_flags(int32_t* out, const int32_t* in6, const int8_t dof[6])
{
  int k = 0;
  for (int i = 0; i < 6; ++i)
    if (dof[i] == 1)
      out[k++] = in6[i];
}

void drovik_unpack_flags(int32_t* out6, const int32_t* in, const int8_t dof[6], int32_t dflt)
{
  int k = 0;
  for (int i = 0; i < 6; ++i)
    out6[i] = dof[i] == 1 ? in[k++] : dflt;
}

// memmove covers overlap within one row only; rows go in ascending order, so a shifted copy can
// overwrite source rows still to come.
void drovik_copy_block(double* dst, int ld, const double* src, int ls, int rows, int cols)
{
  for (int r = 0; r < rows; ++r)
    std::memmove(dst + static_cast<size_t>(r) * ld, src + static_cast<size_t>(r) * ls,
                 sizeof(double) * static_cast<size_t>(cols));
}

// C (n×m) = op(A)·op(B), stored by rows without gaps. C must not share storage with A or B, which
// are read until the last entry.
void drovik_mat_mul(double* C, const double* A, const double* B, int n, int k, int m, int transA,
                    int transB)
{
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) {
      double s = 0.0;
      for (int l = 0; l < k; ++l) {
        // A transposed factor is stored in its own shape, A as k×n and B as m×k, hence the other
        // row lengths.
        const double a = transA ? A[l * n + i] : A[i * k + l];
        const double b = transB ? B[j * k + l] : B[l * m + j];
        s += a * b;
      }
      C[i * m + j] = s;
    }
}
