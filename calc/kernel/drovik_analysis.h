// Building blocks of the frame kernel's analyses: processor-fault reports, the control record's
// working copy, the shared equation system of a running analysis, section values, the member
// element by transfer matrices, the assembly of supports, couplings, loads and members, the
// banded solver and the band-width optimisation.
#pragma once

#include "drovik.h"

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <vector>

// ---- Processor faults -------------------------------------------------------------------------
// Arithmetic runs without traps; a non-finite value, or an index that would leave an array, is
// reported as the fault the processor would have raised: through drovik_fatal mode 'W' with the
// fault's text, after which the running command ends with -1.
enum drovik_fault_kind {
  DROVIK_FAULT_ACCESS,       // invalid memory access (an index from a damaged record)
  DROVIK_FAULT_FLT_DIVIDE,
  DROVIK_FAULT_FLT_OVERFLOW,
  DROVIK_FAULT_FLT_UNDERFLOW,
  DROVIK_FAULT_INT_DIVIDE,
  DROVIK_FAULT_INT_OVERFLOW,
  DROVIK_FAULT_OTHER,
};
const char* drovik_fault_text(int kind);
// Ends the running command with the fault; outside a command it reports it and returns -1.
int drovik_fault(int kind);
// The fault that explains a non-finite value, from the floating-point flags raised since the
// command began (division by zero, overflow, otherwise "Abbruch"); reports it like drovik_fault.
int drovik_nonfinite();
bool drovik_all_finite(const double* v, size_t n);

// ---- Control record ---------------------------------------------------------------------------
// While a command runs, its working copy; otherwise the working copy is reloaded from chapter 1
// (a zero record when the chapter is missing) on every call.
const drovik_ctrl& drovik_ctl();
// The working copy for writing; drovik_run stores it back at the end of the command.
drovik_ctrl& drovik_ctl_rw();
bool drovik_command_running();

// Switches message boxes off again after drovik_fatal('I', …) (for a host that stops showing
// them, and for tests).
void drovik_messages_off();

// ---- Analysis steps of the commands -----------------------------------------------------------
// The model check; its steps return false after an error that ends the check.
void drovik_plausi(int iterate);
void drovik_plausi_couplings();
bool drovik_plausi_members();
bool drovik_plausi_loads();
void drovik_calc_linear();
void drovik_calc_nonlinear();
void drovik_calc_dynamic();
// With a second quantity (>= 0) each state has twelve values: the six of quantity, then the six
// of quantity2, from the one walk.
int drovik_member_results(int kind, int quantity, int lc, int n, int mode, double x,
                          const drovik_stab* stab, drovik_stab_callback callback, int quantity2 = -1);
// Element matrices handed to the eigenvalue module in the dynamic analysis: operation 1 a 12×12
// element (members, then couplings), operation 2 the 6×6 spring of a node.
void drovik_eigen_add(int operation, int number, const double* matrix);
// The eigenvalue module, driven by modes: 0 start (a = modes requested), 1 add an element
// (a = index, data 12×12 global), 2 add a support spring (a = node index, data 6×6), 3 add node
// masses (a = node index, data x, y, z), 10 solve (0, 3 nothing to solve, 4 the iteration
// failed, component·10 + node·100 + 2 not positive definite), 11 mode b at node a (data: six
// values out), -1 free. Node index = first equation / DOFs per node.
int drovik_eigen(int mode, int a, int b, double* data);
void drovik_masses();
void drovik_save_dynamic();

// The steps the command driver calls; tests replace them to watch the driver's sequence. A null
// table, or a null member, restores the kernel's own step.
struct drovik_steps {
  void (*plausi)(int iterate);
  void (*linear)();
  void (*nonlinear)();
  void (*dynamic)();
};
void drovik_set_steps(const drovik_steps* steps);

// ---- Equation system of a running analysis ----------------------------------------------------
// Matrices of one size kept once per content: the members of one length, section and joints
// share their stiffness, the members of one direction their rotation, so a regular frame of many
// members holds a few matrices. Equal means equal in every bit.
class drovik_matrix_pool {
public:
  explicit drovik_matrix_pool(int size = 1) : size_(static_cast<size_t>(size)) {}
  // The number of a matrix equal to m, kept now if there is none yet.
  int32_t keep(const double* m);
  const double* at(int32_t number) const { return &values_[static_cast<size_t>(number) * size_]; }
  // The matrices kept, the zero matrix (number 0) included.
  int count() const { return values_.empty() ? 1 : static_cast<int>(values_.size() / size_); }
  // Only the zero matrix is left.
  void reset();

private:
  size_t size_;
  std::vector<double> values_;
  std::unordered_multimap<size_t, int32_t> by_hash_;
  size_t hash(const double* m) const;
};

struct drovik_work {
  int mode = 0;               // 1 linear, 2 nonlinear, 3 dynamic
  int systype = 1;
  int ndof = 0;
  int8_t dof[6] = {};
  int nnodes = 0, nmembers = 0, ncouplings = 0;
  int neq = 0;                // nodes × DOFs per node
  int width = 0;              // band width
  int ncols = 0;              // load columns
  std::vector<int32_t> eqtab; // per equation: height, last coupled equation (from 1), row length
  std::vector<double> band;   // row e: K[e][e] .. K[e][e + width - 1]
  std::vector<double> loads;  // entry (e, c) at e·ncols + c
  std::vector<int32_t> lcmap; // load-case number 0..1001 → load column 1..ncols (0 none)
  // member store: 3×3 rotation (local to global) and 12×12 local stiffness per member, as
  // numbers in the pools; a member not yet assembled has the zero matrices
  drovik_matrix_pool rot_pool{9}, stiff_pool{144};
  std::vector<int32_t> rot, stiff;
  std::vector<double> fef;    // per member ncols rows of 12 negated local fixed-end forces
  std::vector<double> kstiff; // 12×12 global stiffness per coupling, for the node equilibrium
  std::vector<double> W;      // chain array, (24 + ncols) rows of 12
  // Nonlinear analysis (the arrays per member are taken by an analysis of mode 2 only).
  double level = 1.0;         // load level
  int comb = 0;               // combination (record index of "KOLL")
  std::vector<double> n_cur, n_prev, k_fac, n_cr; // per member
  std::vector<double> n_used;                     // axial force of the last element, per member
  std::vector<int32_t> dof_state;                 // per equation, 1 while the support acts
  std::vector<int32_t> kopp_state;                // ndof per coupling, 1 while the spring acts
};
drovik_work& drovik_w();
// Allocates the arrays for an analysis of the given mode with ncols load columns and builds the
// equation table from the node profile (and, for mode 1, the load-case map from "STLB" in sort
// order). Returns 1; a profile that does not fit the band is reported as an access fault.
int drovik_work_open(int mode, int ncols);
void drovik_work_close();
inline const double* drovik_member_rotation(const drovik_work& w, int member_index)
{
  return w.rot_pool.at(w.rot[static_cast<size_t>(member_index)]);
}
inline const double* drovik_member_stiffness(const drovik_work& w, int member_index)
{
  return w.stiff_pool.at(w.stiff[static_cast<size_t>(member_index)]);
}
inline double& drovik_band(drovik_work& w, int e, int j)
{
  return w.band[static_cast<size_t>(e) * w.width + j];
}

// Active degrees of freedom: q receives their numbers 1..6 in order; returns their count.
int drovik_active_dofs(const int8_t dof[6], int q[6]);
void drovik_pack_values(double* out, const double* in6, const int8_t dof[6]);
void drovik_unpack_values(double* out6, const double* in, const int8_t dof[6], double dflt);
void drovik_pack_flags(int32_t* out, const int32_t* in6, const int8_t dof[6]);
void drovik_unpack_flags(int32_t* out6, const int32_t* in, const int8_t dof[6], int32_t dflt);

// ---- Rotations --------------------------------------------------------------------------------
// drovik_rotation: rows are the local axes in global components (global to local).
// drovik_rotation_member: its transpose (local to global). For a matrix A that turns local into
// global components, direction -1 turns local values into global ones (A·v, A·M·Aᵀ) and
// direction +1 global into local (Aᵀ·v, Aᵀ·M·A); n is a multiple of 3.
void drovik_rotation(double R[9], double a, double b, double g);
void drovik_rotation_member(double T[9], double a, double b, double g);
void drovik_rotate_matrix(double* M, int n, const double A[9], int dir);
void drovik_rotate_rows(double* rows, int nrows, int ncols, const double A[9], int dir);
void drovik_rotate_vector(double* v, int n, const double A[9], int dir);

// ---- Section values ---------------------------------------------------------------------------
// Result fields of a section object of the cross-section library (lengths in cm).
struct drovik_zanvo_result {
  double ymin, ymax, zmin, zmax;
  double yc, zc;
  double alpha;   // principal axes, radians
  double A;       // cm²
  double It1, It2;// the two parts of the torsion constant, cm⁴
  double Iz, Iy;  // cm⁴
};
// The kernel's seam to the cross-section library: the values of a library section object,
// 0 when the library cannot give them; an interpolated object between two station objects at
// relative position b (-1 when none can be made); release of such an object.
int drovik_library_section(int handle, drovik_zanvo_result* out);
int drovik_library_interpolate(int first, int last, double b);
void drovik_library_delete(int handle);

// f: flexibilities per metre (10/EA, 10/(G·Ay·s), 10/(G·Az·s), 1e5/(G·It), 1e5/(E·Iy,eff),
// 1e5/(E·Iz)); R: local to principal axes (its columns are the principal axes); hy, hz in cm.
void drovik_section_values(double f[6], double R[9], double* hy, double* hz,
                           const drovik_quer* quer, int station, const drovik_mate* mate,
                           int divide);
struct drovik_section_ref {
  int handle;   // library section object, -1 none
  int stations; // station count of the section record
};
drovik_section_ref drovik_section_at(const drovik_stab* stab, double x, int* created);

// ---- Member element ---------------------------------------------------------------------------
// State vector order: ux, uy, uz, φx, φy, φz, N, Vy, Vz, Mx, My, Mz (local member axes).
int drovik_second_order(double c[7], double N, double d, double f, int on);
void drovik_field_matrix(double U[144], double k, const double pw[4], const double R[9],
                         const double f[6], const double S[7], const double T[7]);
void drovik_spring_matrix(double H[144], const double flex[6]);
void drovik_load_term(double row[12], const double p[6], double factor, double x0,
                      const double pw[4], const double R[9], const double f[6], const double S[7],
                      const double T[7], double k);
// W ← rows of W times Aᵀ (row r becomes A·w_r), over the non-zero entries of A in order.
void drovik_chain_multiply(const double A[144], double* W, int rows);
// The non-zero entries of a 12×12 matrix, to apply one matrix to many rows (the same arithmetic
// as drovik_chain_multiply).
struct drovik_sparse12 {
  int nz = 0;
  int ci[144], ki[144];
  double av[144];
};
void drovik_sparse_make(const double A[144], drovik_sparse12* sp);
void drovik_sparse_apply(const drovik_sparse12& sp, double* W, int rows);
// Solves the 12 end-state equations; afterwards row 12 + j of W holds column j of the stiffness
// matrix K and row 24 + l the fixed-end forces F0 of load column l, so that the end forces acting
// on the member are K·(uA, uB) + F0. Returns 1, or 5 for a pivot below 1e-150.
int drovik_eliminate(double* W, int m);
// The pieces of a member: the ends of its constant segments and of the halves between the
// stations of its library segments, the sections and materials of its segments, and its load list
// (one self-weight record per segment, then the member's own loads). Returns 1, or 0 when a
// section, material or load record is missing.
struct drovik_piece_event {
  int seg;
  int station; // -3 for a constant section
  double x;    // end of the piece, m
};
struct drovik_member_layout {
  std::vector<drovik_piece_event> events;
  std::vector<drovik_quer> quers;
  std::vector<drovik_mate> mates;
  std::vector<char> library;     // per segment: 1 when it carries library stations
  std::vector<drovik_last> loads;
  double longest_library = 0.0;  // m
};
int drovik_build_member_layout(const drovik_stab* stab, const double T[9],
                               drovik_member_layout* out);
// Terms of one member load over the piece [x0, x0 + d] (pw = d, d², d³, d⁴) in local axes; t is
// zeroed first. phi is the load's factor, phi_comb its factor in the combination without the load
// level (imperfections), N the axial force of second-order theory.
void drovik_member_load_terms(double t[12], const drovik_last& l, double phi, double phi_comb,
                              double x0, const double pw[4], const double R[9], const double f[6],
                              const double S[7], const double T[7], double k, double alpha_t,
                              double hy, double hz, int mode, double N, double L);
// Point forces and distributed loads also load the mass column of the dynamic analysis.
bool drovik_load_carries_mass(int kind);
// W: (24 + m) rows of 12. Returns 1, or 5 when the element cannot be formed.
int drovik_member_element(int mode, int index, const drovik_stab* stab, const double T[9], int m,
                          const int32_t* lcmap, int comb, double* W, double level, double* N,
                          double* k);

// ---- Assembly and solution --------------------------------------------------------------------
void drovik_assemble_supports();
void drovik_assemble_couplings();
void drovik_assemble_node_loads(int comb);
void drovik_assemble_members(int* status, int* code, int comb);
// Supports, couplings, node loads and members of combination comb (0: the load cases) into the
// equation system, each step announced under title and middle; status and code as for the members.
void drovik_assemble_all(const char* title, const char* middle, int comb, int* status, int* code);
void drovik_solve(int m, int* status, int* code);
void drovik_dof_code(int e, int* code);

// ---- Stored results -----------------------------------------------------------------------------
// Result chapter of a result kind (1 linear, 2 nonlinear final, 3 dynamic, 4 nonlinear first order)
// and the index of its first-record field in the objects' four-field arrays (EVLB, EVN1, EVNB, EVDB).
bool drovik_result_chapter(int kind, int* ic, int* field);
// Number of result sets of a kind.
int drovik_result_count(int kind, const drovik_ctrl& ctl);
// The index from node and member numbers to their slots that the result queries for one number
// use; built when an analysis has stored its results, dropped when they are cleared.
void drovik_result_index_build();
void drovik_result_index_clear();
// Copies rows × cols doubles from src (row stride ls) to dst (row stride ld).
void drovik_copy_block(double* dst, int ld, const double* src, int ls, int rows, int cols);
// C (n × m) = A (n × k) · B (k × m), row-major; transA / transB use the transposed operand.
void drovik_mat_mul(double* C, const double* A, const double* B, int n, int k, int m, int transA,
                    int transB);

// ---- Result pieces shared by the analyses ----------------------------------------------------
// Six global displacements of a node in load column col of the solution (inactive DOFs 0); before
// the solution the same values are the assembled loads.
void drovik_node_displacements(const drovik_knot& k, int col, double u[6]);
// The 6×6 spring matrix of a node's support in global axes (with `states`, one flag per active
// DOF, only the springs that act); false without support.
bool drovik_support_matrix(const drovik_knot& k, const int32_t* states, double M[36]);
// A supported node's own settlement loads (kinds 1 and 2): mode 1 those of load case `number`,
// mode 2 weighted with their factors in combination `number` and its global factor, mode 3
// weighted with their factors in the first combination.
void drovik_support_loads(const drovik_knot& k, int mode, int number, double out[6]);
// Reactions: the force on the support, M·u minus the node's own settlement loads.
void drovik_node_reactions(const double M[36], const double u[6], const double own[6],
                           double r[6]);
// Member i (sort position i + 1) in load column col: group 0 the displacements at A and group 2
// those at B in member axes, groups 1 and 3 the end forces, stored minus K·u (group 1 is the
// state of section forces at the start).
void drovik_member_end_results(int i, const drovik_stab& s, int col, double g[4][6]);
// Component 4, 5 or 6 of the first end rotation behind the start hinge beyond 45°, 0 none.
int drovik_hinge_rotation(const drovik_stab& s, const double g[4][6], double* value);
// Relative displacement of B against A at the springs of a coupling, in the springs' axes.
void drovik_coupling_deformation(const drovik_kopp& c, int col, double d[6]);
void drovik_coupling_deformation_of(const drovik_kopp& c, const double ua[6], const double ub[6],
                                    double d[6]);
void drovik_equilibrium();
int drovik_save_linear();

// ---- Nonlinear state checks -------------------------------------------------------------------
// Each sets status, code and value when it finds a change: supports 6 and couplings 7 (a
// one-sided spring switched), members 1 converged, 2 axial forces still changing, 4 stability
// lost. The critical axial force is negative (compression); 1e10 where none applies and -1e-10
// where none was found, so that such a member counts as unstable once it is compressed.
void drovik_check_supports(int* status, int* code, double* value);
void drovik_check_couplings(int* status, int* code, double* value);
void drovik_check_members(int* status, int* code, double* value);
double drovik_critical_force(const drovik_stab* stab);
void drovik_equilibrium_nl(int k);
int drovik_save_nonlinear(int position, int chapter);

// ---- Band-width optimisation ------------------------------------------------------------------
void drovik_optimize_band(int offset);
