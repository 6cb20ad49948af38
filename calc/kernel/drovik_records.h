// Record layouts of the frame-analysis kernel: the byte images of the 21 chapters of the
// record database, as they are held in memory and written to the record file.
#pragma once

#include <bit>
#include <cstddef>
#include <cstdint>

static_assert(std::endian::native == std::endian::little,
              "the kernel's records are little-endian byte images");

// Chapter numbers of the model schema.
enum drovik_chapter {
  DROVIK_CH_DROVIK = 1, // control record
  DROVIK_CH_KOSY = 2,   // local coordinate systems
  DROVIK_CH_GELE = 3,   // support and hinge types
  DROVIK_CH_MATE = 4,   // materials
  DROVIK_CH_QUER = 5,   // cross-sections
  DROVIK_CH_KNOT = 6,   // nodes
  DROVIK_CH_KOPP = 7,   // couplings
  DROVIK_CH_STAB = 8,   // members
  DROVIK_CH_LAST = 9,   // loads
  DROVIK_CH_KOLL = 10,  // load combinations
  DROVIK_CH_STLB = 11,  // linear load cases
  DROVIK_CH_STNB = 12,  // nonlinear load cases
  DROVIK_CH_DYNA = 13,  // eigenmodes
  DROVIK_CH_EVLB = 14,  // linear results
  DROVIK_CH_EVN1 = 15,  // first-iteration nonlinear results
  DROVIK_CH_EVNB = 16,  // final nonlinear results
  DROVIK_CH_EVDB = 17,  // dynamic results
  DROVIK_CH_VIEW = 18,
  DROVIK_CH_AGRP = 19,
  DROVIK_CH_DOKU = 20,
  DROVIK_CH_LIST = 21,
};

// Control record, chapter 1, record 1 (288 bytes). Fields marked "kept" are not read by the
// kernel; they are stored for other readers of the record file.
struct drovik_ctrl {
  double version;         // 0: 12.23
  int8_t systype;         // 8: 1 plane frame (x-z), 2 grillage (x-y, loads in z), 3 space frame
  uint8_t ndof;           // 9: degrees of freedom per node
  int8_t dof[6];          // 10: active ux, uy, uz, rx, ry, rz
  int32_t group;          // 16: active output group of the result delivery (-1 none)
  int32_t kept20;         // 20
  int32_t kept24;         // 24
  int32_t kept28;         // 28
  int32_t zero32;         // 32
  int32_t shear;          // 36: factor on the shear areas (0: no shear deformation)
  int32_t band;           // 40: band width (stored columns per equation)
  int32_t selfweight_lc;  // 44: load case carrying the self-weight (0 none)
  double g[3];            // 48: direction of gravity, also the mass direction
  double kept72;          // 72
  int32_t lin_outcome;    // 80: outcome of the last linear analysis
  int32_t lin_start;      // 84
  int32_t zero88[4];      // 88
  int32_t nl_outcome;     // 104: outcome of the last nonlinear load case
  int32_t end_flag;       // 108: set to 0 at the end of every analysis
  int32_t nl_divide;      // 112: 1 divides E and G by the material divisor
  int32_t nl_axial;       // 116: <0 ignored, 0 compression only, >0 both
  int32_t nl_maxiter;     // 120
  int32_t nl_mode;        // 124
  double nl_tol;          // 128: per cent
  int32_t dyn_outcome;    // 136
  int32_t dyn_start;      // 140
  int32_t dyn_modes;      // 144
  int32_t dyn_records;    // 148
  int32_t kept152[4];     // 152
  double kept168[8];      // 168
  int32_t nl_first_count; // 232: results per object in EVN1
  int32_t nl_final_count; // 236: results per object in EVNB
  double kept240[6];      // 240
};

// Local coordinate system (104 bytes).
struct drovik_kosy {
  int32_t nr;
  int32_t zero4;
  double angle[3]; // 8: about x, y, z, degrees
  double m[9];     // 32: rotation matrix row by row (local to global), written by the check
};

// Support or hinge type (112 bytes).
struct drovik_gele {
  int32_t nr;
  int16_t side[6]; // 4: one-sided action per DOF (0 both ways, +1/-1)
  double c[6];     // 16: spring value (negative rigid, stored -1e15; 0 free; >0 stiffness)
  double flex[6];  // 64: flexibility written by the check (1/c, 1e15 free, 0 rigid)
};

// Material (168 bytes).
struct drovik_mate {
  int32_t nr;
  int32_t kept4;
  char name[32];      // 8
  double E;           // 40: N/mm²
  double G;           // 48: N/mm²
  double alpha_t;     // 56: thermal expansion, 1/K
  double gamma;       // 64: weight density, kN/m³
  double divisor;     // 72: divisor of E and G in the nonlinear analysis
  double kept80[10];  // 80
  int32_t kept160;    // 160
  int32_t kept164;    // 164
};

// Cross-section (304 bytes).
struct drovik_quer {
  int32_t nr;
  int32_t kept4;
  int32_t mat;        // 8: material number
  int32_t code;       // 12: last digit tension/compression-only, tens tolerance in per cent
  int32_t kept16[2];  // 16
  char name[40];      // 24
  double alpha;       // 64: angle of the principal axes, radians
  double hy, hz;      // 72, 80: outer dimensions, cm
  double A;           // 88: cm²
  double Ay, Az;      // 96, 104: shear areas, cm²
  double It;          // 112: cm⁴
  double Iy, Iz;      // 120, 128: cm⁴
  double kept136[9];  // 136
  int32_t nstations;  // 208: library section objects along a segment (below 2: own values)
  int32_t station[23];// 212: library handles per station
};

// Node (120 bytes).
struct drovik_knot {
  int32_t nr;
  int32_t kosy;       // 4: coordinate system (0 global)
  int32_t gele;       // 8: support type (0 none)
  int32_t eq;         // 12: first equation (from 0); -1 not reached by the numbering
  int32_t back;       // 16: profile of the node at this sort position: back reach
  int32_t fwd;        // 20: forward reach
  double x, y, z;     // 24: m
  double weight;      // 48
  int32_t nload;      // 56
  int32_t first_load; // 60
  int32_t res[4];     // 64: first EVLB, EVN1, EVNB, EVDB record
  int32_t mask[10];   // 80: output-group mask
};

// Coupling between two nodes (184 bytes).
struct drovik_kopp {
  int32_t nr;
  int32_t a, b;       // 4, 8: nodes
  int32_t kosy;       // 12
  int32_t gele;       // 16: spring type (0: six springs 1e10)
  int32_t zero20;
  double t;           // 24: position of the springs as a fraction from node A
  double L;           // 32: coupling length, m (written by the check)
  double m[9];        // 40: direction matrix of the line (line to global)
  int32_t res[4];     // 112: first EVLB, EVN1, EVNB, EVDB record
  int32_t zero128[4];
  int32_t mask[10];   // 144
};

// Member (456 bytes).
struct drovik_stab {
  int32_t nr;
  int32_t a, b;       // 4, 8: nodes
  int32_t ga, gb;     // 12, 16: hinge types at A and B (0 rigid)
  int32_t nseg;       // 20: segments (up to 40)
  int32_t quer[40];   // 24: section per segment
  float len[40];      // 184: segment lengths, m
  double L;           // 344: member length, m
  double angle[3];    // 352: radians
  int32_t nload;      // 376
  int32_t first_load; // 380
  int32_t res[4];     // 384: first EVLB, EVN1, EVNB, EVDB record
  int32_t zero400[4];
  int32_t mask[10];   // 416
};

// Load (128 bytes): input form at 0..63, internal form written by the check at 64..127.
struct drovik_last {
  int32_t target;     // 0: 1 node, 2 member
  int32_t nr;         // 4: node or member number
  int32_t lc;         // 8: load case
  int32_t kind;       // 12: 1 to 32
  int32_t proj;       // 16: projection code 1 to 8 (0 means 8)
  int32_t zero20;
  double a, l;        // 24, 32
  double P[3];        // 40
  double xa, xb;      // 64, 72: start and end along the member, m
  double p[6];        // 80: components (distributed: intercepts at x = 0 and slopes)
};

// Load combination (4016 bytes); combination k is record k + 1.
struct drovik_koll {
  int32_t nr;         // record number k + 1
  int32_t kind;
  double f[501];      // 8: f[0] global factor, f[j] factor of load case j
};

// Load case of the linear (STLB) or the nonlinear (STNB) analysis (160 bytes).
struct drovik_stlb {
  int32_t nr;
  int32_t one;
  char name[24];
  double resultant[6];  // 32: Fx, Fy, Fz, Mx, My, Mz about the origin
  int32_t zero80[12];
  int32_t status;       // 128
  int32_t detail;       // 132
  double value;         // 136
  union {
    int32_t ctl[4];     // 144: STLB: display kinds and indices of the result writer
    struct {
      double limit;     // 144: STNB: limit load factor (-1 none)
      int32_t first_status; // 152
      int32_t kind;     // 156
    } nl;
  } u;
};

// Eigenmode (128 bytes).
struct drovik_dyna {
  int32_t zero0, zero4;
  double f;           // 8: Hz
  double omega2;      // 16
  double gmass;       // 24
  double maxtrans;    // 32
  double part[3];     // 40
  double partsum;     // 64
  double eff[3];      // 72
  double effsum;      // 96
  double zero104[3];
};

// Result record of EVLB, EVN1, EVNB, EVDB (224 bytes).
struct drovik_erg {
  int32_t analysis;   // 1 linear, 2 nonlinear, 3 dynamic
  int32_t lc;         // load case, combination or mode
  int32_t kind;       // 1 node, 2 member, 3 coupling
  int32_t nr;
  double g[4][6];     // 16, 64, 112, 160
  // Members of the nonlinear analysis (zero otherwise): the axial force of second-order theory
  // and the extra elongation of a member switched off axially, for the march along the member.
  double axial;       // 208: kN
  double elong;       // 216: m
};

struct drovik_view {
  char name[16];
  double angle[3];    // 16: degrees
  double zero40[6];
};

struct drovik_agrp {
  int32_t nr;
  char name[16];
  int32_t zero20;
};

struct drovik_list {
  int32_t i[6];
  double d[6];        // 24
  double zero72[12];
  char name[32];      // 168
  int32_t i200, i204;
};

#define DROVIK_CHECK_SIZE(T, n) static_assert(sizeof(T) == (n), #T " has the wrong size")
#define DROVIK_CHECK_AT(T, f, o) static_assert(offsetof(T, f) == (o), #T "." #f " is misplaced")

DROVIK_CHECK_SIZE(drovik_ctrl, 288);
DROVIK_CHECK_AT(drovik_ctrl, group, 16);
DROVIK_CHECK_AT(drovik_ctrl, shear, 36);
DROVIK_CHECK_AT(drovik_ctrl, band, 40);
DROVIK_CHECK_AT(drovik_ctrl, g, 48);
DROVIK_CHECK_AT(drovik_ctrl, lin_outcome, 80);
DROVIK_CHECK_AT(drovik_ctrl, nl_outcome, 104);
DROVIK_CHECK_AT(drovik_ctrl, nl_tol, 128);
DROVIK_CHECK_AT(drovik_ctrl, dyn_modes, 144);
DROVIK_CHECK_AT(drovik_ctrl, kept168, 168);
DROVIK_CHECK_AT(drovik_ctrl, nl_first_count, 232);
DROVIK_CHECK_AT(drovik_ctrl, kept240, 240);
DROVIK_CHECK_SIZE(drovik_kosy, 104);
DROVIK_CHECK_AT(drovik_kosy, m, 32);
DROVIK_CHECK_SIZE(drovik_gele, 112);
DROVIK_CHECK_AT(drovik_gele, c, 16);
DROVIK_CHECK_AT(drovik_gele, flex, 64);
DROVIK_CHECK_SIZE(drovik_mate, 168);
DROVIK_CHECK_AT(drovik_mate, E, 40);
DROVIK_CHECK_AT(drovik_mate, divisor, 72);
DROVIK_CHECK_AT(drovik_mate, kept160, 160);
DROVIK_CHECK_SIZE(drovik_quer, 304);
DROVIK_CHECK_AT(drovik_quer, name, 24);
DROVIK_CHECK_AT(drovik_quer, alpha, 64);
DROVIK_CHECK_AT(drovik_quer, A, 88);
DROVIK_CHECK_AT(drovik_quer, It, 112);
DROVIK_CHECK_AT(drovik_quer, Iz, 128);
DROVIK_CHECK_AT(drovik_quer, nstations, 208);
DROVIK_CHECK_AT(drovik_quer, station, 212);
DROVIK_CHECK_SIZE(drovik_knot, 120);
DROVIK_CHECK_AT(drovik_knot, x, 24);
DROVIK_CHECK_AT(drovik_knot, weight, 48);
DROVIK_CHECK_AT(drovik_knot, nload, 56);
DROVIK_CHECK_AT(drovik_knot, res, 64);
DROVIK_CHECK_AT(drovik_knot, mask, 80);
DROVIK_CHECK_SIZE(drovik_kopp, 184);
DROVIK_CHECK_AT(drovik_kopp, t, 24);
DROVIK_CHECK_AT(drovik_kopp, m, 40);
DROVIK_CHECK_AT(drovik_kopp, res, 112);
DROVIK_CHECK_AT(drovik_kopp, mask, 144);
DROVIK_CHECK_SIZE(drovik_stab, 456);
DROVIK_CHECK_AT(drovik_stab, quer, 24);
DROVIK_CHECK_AT(drovik_stab, len, 184);
DROVIK_CHECK_AT(drovik_stab, L, 344);
DROVIK_CHECK_AT(drovik_stab, angle, 352);
DROVIK_CHECK_AT(drovik_stab, nload, 376);
DROVIK_CHECK_AT(drovik_stab, res, 384);
DROVIK_CHECK_AT(drovik_stab, mask, 416);
DROVIK_CHECK_SIZE(drovik_last, 128);
DROVIK_CHECK_AT(drovik_last, a, 24);
DROVIK_CHECK_AT(drovik_last, P, 40);
DROVIK_CHECK_AT(drovik_last, xa, 64);
DROVIK_CHECK_AT(drovik_last, p, 80);
DROVIK_CHECK_SIZE(drovik_koll, 4016);
DROVIK_CHECK_SIZE(drovik_stlb, 160);
DROVIK_CHECK_AT(drovik_stlb, resultant, 32);
DROVIK_CHECK_AT(drovik_stlb, status, 128);
DROVIK_CHECK_AT(drovik_stlb, value, 136);
DROVIK_CHECK_AT(drovik_stlb, u, 144);
static_assert(offsetof(drovik_stlb, u.nl.first_status) == 152, "STNB first status is misplaced");
static_assert(offsetof(drovik_stlb, u.nl.kind) == 156, "STNB kind is misplaced");
DROVIK_CHECK_SIZE(drovik_dyna, 128);
DROVIK_CHECK_AT(drovik_dyna, effsum, 96);
DROVIK_CHECK_SIZE(drovik_erg, 224);
DROVIK_CHECK_AT(drovik_erg, g, 16);
DROVIK_CHECK_SIZE(drovik_view, 88);
DROVIK_CHECK_SIZE(drovik_agrp, 24);
DROVIK_CHECK_SIZE(drovik_list, 208);
DROVIK_CHECK_AT(drovik_list, name, 168);

#undef DROVIK_CHECK_SIZE
#undef DROVIK_CHECK_AT
