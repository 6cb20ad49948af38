// Brenth: the steel member design library (libBrenth.so): stresses, cross-section resistance,
// flexural and lateral-torsional buckling of one profile after EN 1993-1-1 or DIN 18800.
#pragma once

// Rules of every entry point:
// - A design handle is a positive int started on a section object of the cross-section library
//   (Zanvo); the section's values are copied when the handle starts, so the section object may
//   change or go afterwards. No entry point throws or crashes on bad input.
// - Units: lengths of sections in cm (cm², cm⁴, cm⁶, cm³), member lengths in m, forces in kN,
//   moments in kNm, stresses in kN/cm², strengths fy and the moduli E and G in N/mm².
// - Force block (8 doubles): N, Qy, Qz, Mx, My, Mz, 0, 0 about the section's own axes
//   (y horizontal, z vertical; N positive in tension, My positive with tension at the bottom).
// - A check answers 1 when it ran, 0 when it could not. For an unknown handle or invalid
//   input its result is left cleared; where the rules do not cover the section (a cross-section
//   of class 4, the plastic method of DIN 18800 on slender walls) the utilisation is 99: not
//   met.
// - Standard text "EC": EN 1993-1-1 with γM0, γM1, γM2 = partial factors 1, 2 and 3;
//   "DIN": DIN 18800-1/-2 with γM = partial factor 1 throughout.
// - Buckling curves are given as character codes: 'a' to 'd', or 96 ('`') for the curve of the
//   standard's table for the section; a result reports the curve it used, curve a0 as '`'.

#include <stdint.h>

// Profile families (BRENTH_iGetProfTypFei).
#define BRENTH_FAMILY_OTHER 0     // a section of wall lines that is none of the shapes below
#define BRENTH_FAMILY_I 1         // rolled I and H sections
#define BRENTH_FAMILY_WELDED_I 2  // welded I sections (three wall lines: two flanges, a web)
#define BRENTH_FAMILY_L 8         // angles
#define BRENTH_FAMILY_U 11        // channels
#define BRENTH_FAMILY_RHS 41      // rectangular hollow sections
#define BRENTH_FAMILY_CHS 51      // circular hollow sections
#define BRENTH_FAMILY_SOLID 61    // solid rectangles

// Elastic result (21,816 bytes). v[0] the number of stress points filled; v[1] the elastic
// utilisation; from v[8] on, six doubles per stress point (y, z in cm from the centroid, σ, τ,
// σv, utilisation), at most 450 points; v[2708] to v[2713]: the governing normal stress, shear
// stress and comparison stress, and the utilisations by the normal stress, by the comparison
// stress and by the shear stress; v[2714] the design strength fy/γ (kN/cm²).
typedef struct BRENTHdefElastic
{
  double v[2727];
} BRENTHdefElastic;

#define BRENTH_EL_POINTS 450
#define BRENTH_EL_SIGMA 2708
#define BRENTH_EL_TAU 2709
#define BRENTH_EL_SIGMAV 2710
#define BRENTH_EL_AUSN_SIGMA 2711
#define BRENTH_EL_AUSN_SIGMAV 2712
#define BRENTH_EL_AUSN_TAU 2713
#define BRENTH_EL_FYD 2714

// Flexural buckling result (96 bytes).
typedef struct BRENTHdefBuckling
{
  double utilisation;           // byte 0: the governing interaction (or N/Nb,Rd)
  char curveY, curveZ;          // bytes 8, 9: the curves used
  char reserved[6];
  double lambdaY, lambdaZ;      // relative slendernesses
  double chiY, chiZ;            // reduction factors
  double NcrY, NcrZ;            // elastic critical forces, kN (0: held against buckling)
  double kyy, kyz, kzy, kzz;    // interaction factors (DIN: ky, kz in kyy, kzz)
} BRENTHdefBuckling;

// Lateral-torsional buckling result (144 bytes).
typedef struct BRENTHdefLTB
{
  double utilisation;           // byte 0
  double Mcr;                   // elastic critical moment, kNm (0: held against it)
  double lambdaLT;              // relative slenderness
  double chiLT;                 // reduction factor (DIN: κM)
  double MbRd;                  // χLT · My,Rk / γM1, kNm
  char curve;                   // byte 40: the curve used ('`' for DIN's κM line)
  char reserved[7];
  double C1;                    // moment factor used
  double kyy, kyz, kzy, kzz;    // interaction factors
  double chiY, chiZ;
  double sectionClass;
  double spare[4];
} BRENTHdefLTB;

// Parameters of the lateral-torsional buckling check handed by value (64 bytes); 0 takes the
// value in brackets: C1 moment factor [1], C2 load-height factor [0], zg point of load
// application above the shear centre in cm [0], k and kw effective length factors [1],
// method: 0 the general case, 1 the case of rolled or equivalent welded sections [0],
// CmLT [1] and Cmy = Cmz [1] of the interaction.
typedef struct BRENTHdefLTBParams
{
  double C1, C2, zg, k, kw, method, CmLT, Cm;
} BRENTHdefLTBParams;

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

// ---- Handles -----------------------------------------------------------------------------
// Starts a design handle on a section object with the standard text ("EC" or "DIN"), a library
// flag (kept), the three partial factors, a reserved value and a reserved text: the handle, or
// 0 when the section has no values, the standard is unknown or a factor is not positive.
int BRENTH_iStart(int section, const char* norm, int libFlag, double gammaM0, double gammaM1,
                  double gammaM2, double reserved, const char* reservedText);
// 1, or 0 for an unknown handle.
int BRENTH_iEnd(int handle);

// ---- Profile values ----------------------------------------------------------------------
// The profile family (BRENTH_FAMILY_...), -1 for an unknown handle.
int BRENTH_iGetProfTypFei(int handle);
// Plastic values with the design strength fyd (N/mm²): [0] Npl,Rd kN, [1] Vpl,z,Rd kN,
// [2] Vpl,y,Rd kN, [3] Wpl,y cm³, [4] Mpl,y,Rd kNm, [5] Mpl,z,Rd kNm (6 doubles). 1 or 0.
int BRENTH_iGetPlasticValues(int handle, double fyd, double* block);
// Dimensions (11 doubles, cm): [0] root radius, [1] depth h, [2] width b, [3] 0, [4] web
// height between the flanges (rectangular hollow: h; circular hollow: outer radius), [5] web
// thickness (circular hollow: inner radius), [6] angle of the principal axes in degrees,
// [7] top flange width, [8] top flange thickness, [9] bottom flange width, [10] bottom flange
// thickness. 1 or 0.
int BRENTH_iGetDimensions(int handle, double* block);
// Section values (20 doubles, cm): [0] A, [1] Iy, [2] Iz, [3] It, [4] angle of the principal
// axes (radians), [5] Iw (cm⁶), [6] Iyz, [7] Wy top, [8] Wy bottom, [9] Wz left, [10] Wz right,
// [11] centroid y, [12] lowest z, [13] highest z, [14] iy, [15] iz, [16] shear centre y,
// [17] shear centre z, [18] lowest y, [19] centroid z (all in the section's own
// coordinates). 1 or 0.
int BRENTH_iGetTqsValues(int handle, double* block);
// The cross-section class (1 to 4) under a force block, 0 for an unknown handle.
int BRENTH_iGetSectionClass(int handle, double fy, const double* forces);

// ---- Settings ----------------------------------------------------------------------------
// Additional values: [0] E, [1] G (N/mm²); count 1 or 2. 1 or 0.
int BRENTH_iSetAdditionalValues(int handle, const double* values, int count);
int BRENTH_iSetBLines(int handle, int curveY, int curveZ);
int BRENTH_iSetLTBLines(int handle, int curve);

// ---- Checks ------------------------------------------------------------------------------
int BRENTH_iCalcElastic(int handle, double fy, const double* forces, int mode,
                        BRENTHdefElastic* result);
int BRENTH_iCalcPlastic(int handle, double fy, const double* forces, double* utilisation);
// Buckling values: Lcr,y and Lcr,z (m; 0 held against buckling in that plane), then the
// equivalent moment factors Cmy and Cmz (EN 1993-1-1 Annex B; DIN: βm) [1].
int BRENTH_iCalcBuckling(int handle, double fy, const double* forces, const double* values,
                         BRENTHdefBuckling* result);
// Lengths: Ly and Lz (m) of flexural buckling in the interaction, then the lateral buckling
// length of bending about y and one of bending about z (m; 0 held laterally).
int BRENTH_iCalcLTBuckling(int handle, double fy, const double* forces, const double* lengths,
                           BRENTHdefLTBParams params, BRENTHdefLTB* result);

// ---- Result blocks -----------------------------------------------------------------------
void BRENTH_ClearElastic(BRENTHdefElastic* result);
void BRENTH_CopyElastic(BRENTHdefElastic* target, const BRENTHdefElastic* source);
void BRENTH_ClearBuckling(BRENTHdefBuckling* result);
void BRENTH_ClearLTB(BRENTHdefLTB* result);

#pragma GCC visibility pop

#ifdef __cplusplus
}

static_assert(sizeof(BRENTHdefElastic) == 21816, "BRENTHdefElastic is 21,816 bytes");
static_assert(sizeof(BRENTHdefBuckling) == 96, "BRENTHdefBuckling is 96 bytes");
static_assert(sizeof(BRENTHdefLTB) == 144, "BRENTHdefLTB is 144 bytes");
static_assert(sizeof(BRENTHdefLTBParams) == 64, "BRENTHdefLTBParams is 64 bytes");
#endif
