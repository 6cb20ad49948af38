// Ulmar: the reinforced-concrete section library (libUlmar.so): section values of the concrete
// shapes, bending design with axial force, the general section check (required symmetric
// reinforcement or the stress state of a given one), shear links and the crack-control tables,
// after EN 1992-1-1 (parabola-rectangle stress block, bilinear steel).
#pragma once

// Rules of every entry point:
// - Section values are in cm and indexed from 1 as the calling section holds them (value 0 is
//   not read). Shapes: 1 rectangle (b = value 1, h = value 2); 2 T-beam (top part value 1 wide
//   and value 2 thick, lower part value 3 wide and value 4 + value 5 deep); 6 regular hexagon
//   (value 1 the side, so 2 value 1 wide and 1.732 value 1 deep); 7 circle (value 1 the
//   diameter).
// - Forces in kN and kNm; N positive in tension, My positive with tension at the bottom face,
//   Mz positive with tension at the right face. Strengths in N/mm², strains in per mille with
//   tension positive (the concrete limit strains are handed in as negative values).
// - d1 is the distance of the bottom (first) reinforcement layer from its face, d2 that of the
//   top (second) layer; reinforcement part 1 is the bottom layer, part 2 the top layer.
// - No entry point throws; bad input comes back as a status or result code.
// - One thread at a time.

#include <stdint.h>

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// Result codes of the bending design (ULMARdefBiegeOut.iCode).
#define ULMAR_BIEGE_OK 0
#define ULMAR_BIEGE_DRUCKBEWEHRUNG 1  // designed with compression reinforcement
#define ULMAR_BIEGE_NICHT_MOEGLICH 2  // the concrete section cannot carry the action
#define ULMAR_BIEGE_UNZULAESSIG 9     // unsupported shape, standard or values

// Status of the section check (ULMARdefMasqueOut.iStatus).
#define ULMAR_MASQUE_OK 0
#define ULMAR_MASQUE_NICHT_MOEGLICH 2  // the action is not carried within the limit ratio
#define ULMAR_MASQUE_UNZULAESSIG 9

// Status of the shear design (ULMARdefSchubOut.e[25]); never 0.
#define ULMAR_SCHUB_OHNE_BUEGEL 1     // no links needed for the force (minimum links only)
#define ULMAR_SCHUB_DRUCKSTREBE 2     // the struts fail: VEd above VRd,max
#define ULMAR_SCHUB_MIT_BUEGEL 3      // links designed
#define ULMAR_SCHUB_UNZULAESSIG 5     // unsupported shape or values

// Input of the bending design, 108 bytes.
typedef struct ULMARdefBiegeIn
{
  int32_t iNorm;
  int32_t iNormVar;
  float M;       // kNm about the design axis
  float N;       // kN
  char cArt;     // concrete kind letter
  char pad[3];
  float f;       // concrete strength: fcd, for DIN 1045 and SIA fck
  float fyk;
  float Es;      // 0: 200000
  float eps_yd;  // 0: fyd / Es
  float eps_ud;  // 0: 20
  float eps_cu;  // ultimate concrete strain, negative; a positive value is read as negative
  int32_t iForm;
  float w[9];    // section values 1 to 9
  int32_t r84;
  int32_t i88;
  int32_t i92;
  float d1;
  float d2;
  int32_t r104;
} ULMARdefBiegeIn;

// Output of the bending design, 44 bytes: the two parts (cm², bottom and top), then
//   out[0] strain of the compressed edge, out[1] strain of the tension layer (per mille),
//   out[2] relative moment mu_Eds, out[3] xi = x / d, out[4] x (cm), out[5] lever arm z (cm),
//   out[6] z / d, out[7] effective depth d (cm).
typedef struct ULMARdefBiegeOut
{
  float As1;
  float As2;
  float out[8];
  int32_t iCode;
} ULMARdefBiegeOut;

// Input of the section check (offsets in bytes as commented).
typedef struct ULMARdefMasqueIn
{
  int32_t iNorm;       // 0
  int32_t iNormVar;    // 4
  int32_t iBiegeArt;   // 8: 1 required symmetric reinforcement, 2 and 3 stress state
  int32_t r12;         // 12
  float fFaktor;       // 16: factor on the action in the search
  float fcd;           // 20
  float eps_c2;        // 24: strain at peak stress (negative)
  float eps_cu;        // 28: ultimate strain (negative)
  float r32;           // 32
  float fBeton6;       // 36
  float n;             // 40: exponent of the parabola
  float fyd;           // 44
  float eps_yd_neg;    // 48
  float eps_ud;        // 52
  float eps_yd;        // 56
  float fStahl6;       // 60
  float fStahl7;       // 64
  float weitere[24];   // 68: four further steels, six values each
  float N, My, Mz;     // 164
  int32_t iForm;       // 176
  int32_t iStuetzenTyp;
  int32_t iQuerBeton1;
  int32_t iQuerBeton2;
  float dQuerBeton1;   // 192
  float dQuerBeton2;
  float w[9];          // 200
  float d2, d1, d1T, d2T;  // 236
  float As1, As2;      // 252: the given reinforcement of the stress state (bottom, top), cm²
  float fStart;        // 260: reinforcement ratio (%) the search starts from
  float fGrenze;       // 264: largest reinforcement ratio (%)
  int32_t i268;        // 268
  int32_t r272[6];     // 272
} ULMARdefMasqueIn;

// Output of the section check: 19 entries of 4 bytes numbered from 1; entry 1 the status,
// entry 2 an int the caller sets, entries 3 to 19 floats (ULMAR_MASQUE_E): 4 As (cm², total,
// half at each face of the bending direction), 6 load factor of the result (99 without
// action), 7 N (kN), 8 moment of resistance (kNm), 13 curvature about z, 14 curvature about y
// (per mille per m), 16 strain of the top (left) edge, 17 strain of the bottom (right) edge,
// 18 strain of the most tensioned layer, 19 depth of the compression zone (cm).
typedef struct ULMARdefMasqueOut
{
  int32_t iStatus;
  int32_t iGesetzt;
  float e[17];
} ULMARdefMasqueOut;
#define ULMAR_MASQUE_E(out, k) ((out)->e[(k) - 3])

// Input of the shear design (offsets in bytes as commented).
typedef struct ULMARdefSchubIn
{
  int32_t iNorm;     // 0
  int32_t iNormVar;  // 4
  float V;           // 8: shear force VEd (kN)
  float V3;          // 12
  float VAufl;       // 16: support value of the analysis
  float V5;          // 20
  float N;           // 24 (kN, tension positive)
  float M;           // 28 moment of the shear direction (kNm)
  float T;           // 32 torsion (kNm)
  float z;           // 36: lever arm from the bending design (cm), 0: 0.9 d
  char cArt;         // 40
  char pad[3];
  float fBeton3;     // 44
  float fDruck;      // 48
  float fck;         // 52
  float fywk;        // 56
  float gamma_c;     // 60
  float gamma_s;     // 64
  float din[5];      // 68
  float r88;         // 88
  int32_t i92;       // 92
  int32_t i96;       // 96
  int32_t iWand;     // 100
  int32_t iForm;     // 104
  float w[9];        // 108
  float r144[10];    // 144
  float d1, d2;      // 184
  float Asl1, Asl2;  // 192: longitudinal reinforcement bottom and top (cm²)
  float weitere[4];  // 200
  int32_t i216;      // 216
  int32_t i220;      // 220
  float alpha;       // 224: angle of the links (degrees)
  float fLetzt;      // 228
  float r232;        // 232
  float fBeton13;    // 236
} ULMARdefSchubIn;

// Output of the shear design, 29 entries of 4 bytes (floats, the last four ints), numbered
// from 1 as e[0] = entry 1: 1 VEd, 2 VRd,c, 3 VRd,max (kN), 4 required links asw, 5 minimum
// links asw,min (cm²/m), 10 largest link spacing along the member, 11 across it (cm),
// 12 cot theta, 13 lever arm z (cm), 14 rho_l, 15 longitudinal torsion reinforcement (cm²),
// 16 nu1 fcd (N/mm²), 17 strut angle theta (degrees), 20 the required links again for
// DIN 1045, 23 sigma_cp (N/mm²); 26 status, 27 second code, 28 a third int, 29 unused.
typedef struct ULMARdefSchubOut
{
  float e[25];
  int32_t iStatus;
  int32_t iCode2;
  int32_t iDrei;
  int32_t iFrei;
} ULMARdefSchubOut;

// section values: o1 centroid from the left, o2 centroid from the top, o3 Iz, o4 Iy, o5 A,
// o6 depth, o7 width, o8 Wy (smaller of the two faces), o9 Wz (cm, cm², cm³, cm⁴); returns 0,
// or 9 for an unsupported shape (outputs 0)
int CalcBEMEQUERX(int iForm, double r, const double* w, double* o1, double* o2, double* o3,
                  double* o4, double* o5, double* o6, double* o7, double* o8, double* o9);
// bending design: required reinforcement for N and M; returns the result code
int BiegeCalc(const ULMARdefBiegeIn* in, ULMARdefBiegeOut* out);
// section check; returns the status
int CalcBEMEMASQUE(int iTrace, int iSIA, const ULMARdefMasqueIn* in, ULMARdefMasqueOut* out);
// shear links; returns the status
int SchubCalc(const ULMARdefSchubIn* in, ULMARdefSchubOut* out);
// steel stress (N/mm²) of a strain (per mille) in the bilinear law; <= 0 for no tension
double CalcSTAHL_SPANNUNG(int iNorm, double eps, double fyd, double eps_yd);
// crack-control table of bar diameters against steel stress (EN 1992-1-1, table 7.2N):
// iArt 1 from the stress *p2 the limit diameter (mm) into *p1; iArt 2 from the diameter *p1
// the stress into *p2. Class 4, 3 or 2 for wk 0.4, 0.3, 0.2 mm. Returns 0, or 9 for bad input.
int CalcZWANG_TABELLE_LIM_DS(int iNorm, int iArt, int iKlasse, int iNormVar, double* p1,
                             double* p2);
// restraint zones of a section: o1 Act of the whole section (central restraint), o2 Act of
// the upper tension zone, o3 Act of the lower tension zone (bending restraint, each half the
// section), o4 depth, o5 width, o6 and o7 the zone depths of the lower and upper zone (cm)
int CalcQUER_FLAECHEN(int iForm, const double* w, double* o1, double* o2, double* o3,
                      double* o4, double* o5, double* o6, double* o7);
// restraint zone z (1 lower, 2 upper, 3 whole section) of kind iArt (1 bending, 2 tension):
// *pG the force of the tension zone at cracking per N/mm² of fct (kN), *pWert the zone depth
// (cm), *pA the tension area (cm²)
int CalcZUGFLAECHE_I(int iNorm, int iForm, const double* w, double My, int iZone, int iArt,
                     double* pG, double* pWert, double* pA);
// the stress state of a restraint zone just before cracking, relative to the tensile strength:
// zone 3 the centroid value (0 bending restraint, 2.25 central tension, so that
// kc = 0.4 (1 + eps / 1.5) gives 0.4 and 1), zones 1 and 2 Fcr / (Act fct) of the zone
double CalcDehnungSchwerAchse(int iNorm, int iForm, double A, const double* w, double My,
                              int iZone, int iArt);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
