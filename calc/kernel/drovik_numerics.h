// Numerics of the frame kernel's eigenvalue solver: a symmetric matrix in skyline storage with its
// LDLᵀ decomposition, the start vectors and the generalised Jacobi method of the subspace
// iteration, and an optional trace file.
//
// Skyline storage: column j (1..n) is kept from its diagonal upwards to its highest non-zero row.
// d[j - 1] is the address (from 1) of the diagonal of column j and d[n] one past the last column,
// so that element (i, j), i <= j, lies at A[d[j - 1] + (j - i) - 1]. Equation numbers count from
// 1; 0 or a negative number marks an equation that is left out. Dense p × p matrices of the
// subspace iteration are symmetric and stored as the upper triangle row by row; vectors of n
// values per column are stored column after column.
#pragma once

#include <cstdio>

// Equation numbers fw·node + j (j = 1..fw) of an element's nodes, node after node.
void num_lm_vector(int* lm, const int* nodes, int count, int fw);
// Raises the column heights h[e - 1] to e - (smallest equation of the element).
void num_column_heights(int* h, int count, const int* lm);
// Diagonal addresses from the column heights (a height of 0 counts as 1 from the second column
// on); returns the largest height + 1 and the storage length d[n] - d[0].
void num_addresses(int* d, const int* h, int n, int* max_height, int* length);
// Packs the upper triangle of an n × n row-major matrix row by row.
void num_pack_element(const double* src, double* dst, int n);
// Adds a packed element matrix at its equations; returns the count of entries refused because
// they lie above their column's top (heights too short for the element), 0 when all fit.
int num_assemble(double* A, const int* d, const double* packed, const int* lm, int count);
// LDLᵀ in place; a pivot not above 1e-15 is reported through *fail (the last such equation, 0
// when none) unless no_test is set; the decomposition is completed anyway. Returns 0.
int num_decompose(double* A, const int* d, int n, int no_test, int* fail);
void num_forward(const double* A, const int* d, double* v, int n);
void num_back(const double* A, const int* d, double* v, int n);
// y = A·x for a symmetric skyline matrix, element by element when length == n (a diagonal).
void num_multiply(const double* A, const double* x, double* y, const int* d, int n, int length);
// mode >= 0 decomposes first (returning the failing equation, if any; mode 0 stops there), then
// solves A·x = v in place. Returns 0 or the failing equation.
int num_solve(double* A, const int* d, double* v, int n, int mode, int no_test);

// Start vectors of the subspace iteration into X (n × p): the mass diagonal, then unit vectors at
// the equations of the largest mass-to-stiffness ratios. Returns 1 when fewer than p equations
// carry mass, else 0.
int num_start_vectors(const double* kdiag, const double* mdiag, int n, int p, double* X);
// Generalised Jacobi method for A·x = λ·B·x (packed p × p): eigenvalues into lambda, B-normalised
// eigenvectors into X (p × p, column after column). Returns 0, 1 for a diagonal entry that is not
// positive (at the start or after a sweep) or 2 for a negative discriminant.
int num_jacobi(double* A, double* B, double* X, double* lambda, double* previous, int p,
               double tolerance, int max_sweeps);
// Subspace iteration on the decomposed stiffness K and the mass diagonal M: X holds the p start
// vectors and receives the modes (ascending eigenvalues in lambda). Returns 0, or a negative
// value when the projected problem cannot be solved.
int num_subspace(const double* K, const int* d, const double* M, int n, int p, double* X,
                 double* lambda, double tolerance, int max_iterations);
// Start vectors, decomposition and subspace iteration in one call. Returns 0, the failing
// equation of the decomposition, or the negative result of the iteration.
int num_eigen_solve(double* K, const int* d, const double* M, int n, int p, double* X,
                    double* lambda);

// Trace: closes an open trace file and opens `path` (null: none). Lines are written only while
// a trace file is open.
void num_debug_file(const char* path);
void num_print(const char* name, const double* v, int m, int n);
void num_trace(const char* format, ...);
