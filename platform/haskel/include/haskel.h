// Haskel: the timber-connection design library (libHaskel.so). A session holds one connection:
// a fastener group alone (kind 0), whose HASKEL_FAST_ questions each compute one answer after
// EN 1995-1-1 (with the German annex), DIN 1052:2008 and DIN 1052:1988, or a connection of one
// kind (hanger, lap joint, … roof details) with its members, fastener groups, candidate sizes and
// load cases, designed by HASKEL_StartCalculation.
//
// Units of a session: member thicknesses, heights, distances and lengths in cm, fastener
// diameters in mm, strengths in N/mm², densities in kg/m³, angles in radians, forces in kN,
// moments in kNm. Every question ends with an int* status (may be null): 0 answered, otherwise a
// HASKEL_STATUS_ code; a question that cannot be answered leaves its outputs at 0.
#pragma once

#ifdef __cplusplus
extern "C" {
#endif

#pragma GCC visibility push(default)

enum HaskelStatus {
  HASKEL_STATUS_OK = 0,
  HASKEL_STATUS_NO_SESSION = 1,     // the handle names no open session
  HASKEL_STATUS_UNSUPPORTED = 2,    // no rule for this fastener, system or design code
  HASKEL_STATUS_MISSING_VALUE = 3,  // a value the rule needs is 0 (density, diameter, thickness ...)
  HASKEL_STATUS_NO_SOLUTION = 4     // a design found no count that carries the forces
};

// Library type numbers of the fastener (HASKEL_SetGroup).
enum HaskelFastener {
  HASKEL_BOLT = 24,
  HASKEL_FITTED_BOLT = 25,   // also "no fastener" for callers without a selection
  HASKEL_DOWEL = 26,
  HASKEL_NAIL = 27,
  HASKEL_SCREW = 29,         // 30 to 35: product screws (fully threaded)
  HASKEL_STAPLE = 36,
  HASKEL_THREADED_ROD = 37,
  HASKEL_REBAR = 38
};

// sessions
// Kinds: 0 fastener group, 1 hanger, 2 lap joint, 3 dowel circle, 4 splice plates, 5 slotted-in
// plates, 6 step joint, 7 tenon, 9 cross pressure, 10 glued-in rods, 12 end support, 81 ridge,
// 82 collar beam, 83 notch, 84 foot purlin, 110 member connection. A new session's handle (> 0),
// 0 for another kind.
int HASKEL_StartSession(int kind);
int HASKEL_CloseSession(int session);        // 1, or 0 for an unknown handle
int HASKEL_CopySession(int source, int target);

// set-up; each returns 1, or 0 for an unknown session or an index out of range
// design code 0 DIN 1052:1988, 1 DIN 1052:2008, 2 EN 1995-1-1, 3 SIA 265; annex 1 the German annex
int HASKEL_SetCode(int session, int code, int annex);
// system code (10 timber-timber single shear, 11 steel-timber single shear, 20 timber-timber
// double shear, 21 two outer steel plates, 22 slotted-in steel plate, ...), flag, layout 0
// rectangular, 1 circle, 2 staggered, and the circle's radius
int HASKEL_DefineSystemValues(int session, int system, int flag, int layout, double radius);
// Members: kind 0 has member 1 (the first) and member 0 (the second; every index but 0 is the
// first); the other kinds address the members 0 to 11 (the roof details use 0 to 9).
// Thickness (width), height, kind ("NH", "LH", "BS", "FSH", "Stahl" ...), grain angle.
int HASKEL_SetBeam(int session, int member, double thickness, double height, const char* kind, double angle);
// Values (N/mm², kg/m³): 0 fmk, 1 ft0k, 2 ft90k, 3 fc0k, 4 fc90k, 5 fvk, 6 E0,mean, 7 rho_k,
// 8 fvk (kind 0) or the rolling-shear value (other kinds), 9 fyk of a steel member, 10 factor 1.0,
// 11 kind 0: rho_mean (optional, for the slip modulus); other kinds: gamma_M of the member's
// material.
int HASKEL_SetBeamSSD(int session, int member, int index, double value);
// DIN 1052:1988 bearing values: 0 sigma_le, 1 sigma_lzs, 2 sigma_lzm, 3 to 5 the fixed values B
int HASKEL_SetBeam1988(int session, int member, int index, double value);
// A steel profile: web thickness, top and bottom flange thickness, the two corner radii (mm).
int HASKEL_SetBeamProfileGeometry(int session, int member, double web, double topFlange, double bottomFlange,
                                  double radius1, double radius2);
// Fastener groups 0 to 2 (kind 0: group 0 only): the plain setters address group 0, the forms
// "WithIndex" the group given after the session.
int HASKEL_SetDowel1988(int session, int index, double value);
int HASKEL_SetDowel1988WithIndex(int session, int group, int index, double value);
int HASKEL_SetDowelSIA(int session, int index, double value);
int HASKEL_SetDowelSIAWithIndex(int session, int group, int index, double value);
// 0 connector height, 1 head diameter (cm), 2 length (cm), 3 bolt hole, 4 glue-in length, 5 staple
// width, 6 inner thread diameter of a screw (mm; without it a screw has no lateral capacity)
int HASKEL_SetFastenerValues(int session, int index, double value);
int HASKEL_SetFastenerValuesWithIndex(int session, int group, int index, double value);
int HASKEL_SetWasher(int session, int ownWasher, double diameter, double thickness);
// type number, diameter (mm), count along the grain, count across, hole value, steel grade code
// (0 to 5 bolt classes 3.6 to 8.8, 6 to 8 dowel steels S235 to S355, 9 and 10 rebar, 11 screws, 12 nails)
int HASKEL_SetGroup(int session, int type, double diameter, int countAlong, int countAcross, double hole, int grade);
int HASKEL_SetGroupWithIndex(int session, int group, int type, double diameter, int countAlong, int countAcross,
                             double hole, int grade);
int HASKEL_SetFastenerDistances(int session, double aup, double arp, double aus, double ars, double abr, int mode);
int HASKEL_SetFastenerDistancesWithIndex(int session, int group, double aup, double arp, double aus, double ars);
// Active positions of a group: one "1" or "0" per position, row by row; positions beyond the
// text are active.
int HASKEL_SetFastenerLayout(int session, int group, const char* flags);
int HASKEL_SetSpuded(int session, int predrilled);
int HASKEL_SetSpudedWithIndex(int session, int group, int predrilled);

// Candidate sizes of a diameter design, per group: the reset empties the list; each add appends
// one candidate and gives its 0-based number in *index (a candidate of the same diameters and
// size is not added twice: its number is given); the values of a candidate: 0 … 4 as
// HASKEL_SetFastenerValues, the forms …1988 (0 … 4) and …SIA (0 … 3) as the dowel values.
int HASKEL_ResetDiameterToDesign(int session);
int HASKEL_ResetDiameterToDesignWithIndex(int session, int group);
int HASKEL_AddDiameterToDesign(int session, int* index, double d1, double d2, const char* size);
int HASKEL_AddDiameterToDesignWithIndex(int session, int group, int* index, double d1, double d2, const char* size);
int HASKEL_SetDiameterToDesignValues(int session, int candidate, int index, double value);
int HASKEL_SetDiameterToDesignValuesWithIndex(int session, int group, int candidate, int index, double value);
int HASKEL_SetDiameterToDesignValues1988(int session, int candidate, int index, double value);
int HASKEL_SetDiameterToDesignValues1988WithIndex(int session, int group, int candidate, int index, double value);
int HASKEL_SetDiameterToDesignValuesSIA(int session, int candidate, int index, double value);
int HASKEL_SetDiameterToDesignValuesSIAWithIndex(int session, int group, int candidate, int index, double value);

// Service class index 0 to 2 (codes 1 and 2); 1: no crack factor k_cr; the share of permanent
// loads (stored; the French annex's rule that reads it is not built).
int HASKEL_SetDampness(int session, int serviceClass);
int HASKEL_SetKCR(int session, int noCrackFactor);
int HASKEL_SetPartofGforNAF(int session, double share);

// Load cases, numbered 1, 2, … in call order. The class is the load-duration class: 0 permanent,
// 1 long, 2 medium, 3 short, 4 very short, 5 short/very short (wind) of the German annex.
int HASKEL_DeleteAllLoads(int session);
int HASKEL_SetLoadcase2(int session, double N, double Q, double M, int loadClass);
int HASKEL_SetLoadcase(int session, double v1, double v2, double v3, double v4, double v5, int loadClass);

// Designs the session's connection over all its load cases: 1, or 0 with the reason in *message
// (a kind without a designer, design codes 0 and 3, a value a rule needs missing). A text output
// is owned by the session until its next call or its close.
int HASKEL_StartCalculation(int session, const char** message);

// Answers about a session. Every output starts at 0; an unknown session, member, group or index
// answers 0. The design values of a member for a load-duration class, codes 1 and 2:
// k_mod (EN 1995-1-1 Table 3.1; with a second member >= 0 the joint's sqrt(k_mod,1 k_mod,2)),
// f_d = k_mod f_k / gamma_M of value 0 … 8 (2.14; a steel member's value 9 f_y / gamma_M0) and
// the crack factor k_cr (6.1.7(2)).
int HASKEL_GetKmod(int session, int loadClass, int member, int secondMember, double* kmod, const char** message);
int HASKEL_GetDesignStrength(int session, int loadClass, int member, int value, double* design,
                             const char** message);
int HASKEL_GetKcr(int session, int member, double* kcr, const char** message);
// The input as the session holds it: the number of load cases, load case 1 … n, a group.
int HASKEL_GetLoadcaseCount(int session, int* count);
int HASKEL_GetLoadcase(int session, int loadcase, double* N, double* Q, double* M, int* loadClass,
                       const char** message);
int HASKEL_GetGroupValues(int session, int group, int* type, double* diameter, int* countAlong, int* countAcross,
                          int* active, int* candidates, const char** message);

// ---- hanger (kind 1) ----
// Library members: 0 the hung beam, 1 the post, 2 the cross timber; group 0 fastens the straps
// to the post (double shear steel–timber–steel). The weld: throat aw and length al of one of a
// strap's two fillet welds (mm), its design strengths for classes 0 and 11 (N/mm²).
int HASKEL_HANG_SetWeldingLine(int session, double aw, double al, double w0, double w11);
// Cross timber present, bolt hole through the beam, bolt diameter (mm), stress area (cm²) and
// bolt strength (N/mm²).
int HASKEL_HANG_SetScrewBolt(int session, int crossTimber, int hole, double d, double As, double fb);
// Plate 1 the straps, 0 the pressure plate: width b, thickness h and length l (mm), design
// strengths s2, s1, s0 (normal) and s3 (shear) of its grade (N/mm²).
int HASKEL_HANG_SetSteelPlate(int session, int straps, double b, double h, double l, double s2, double s1, double s0,
                              double s3);
int HASKEL_HANG_SetSteelPlate1988(int session, int straps, double s2, double s1, double s0, double s3);
// The beam's N, Q, M, its support force A, the cross timber's Nq, Qq, Mq, Aq and the class.
int HASKEL_HANG_SetLoadcase(int session, double N, double Q, double M, double A, double Nq, double Qq, double Mq,
                            double Aq, int loadClass);
// Results after HASKEL_StartCalculation for load case 0 (the case of the largest utilisation)
// or 1 … n: areas cm², I cm⁴, W cm³, lengths cm, forces kN, stresses N/mm².
int HASKEL_HANG_GetResultsHBSection(int session, int loadcase, double* area, double* A, double* I, double* W,
                                    const char** message);
int HASKEL_HANG_GetResultsHBStressesS(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message);
int HASKEL_HANG_GetResultsHBStressesC(int session, int loadcase, double* sigma1, double* rel1, double* sigma0,
                                      double* rel0, const char** message);
int HASKEL_HANG_GetResultsCBSection(int session, int loadcase, double* A, double* I, double* W, const char** message);
int HASKEL_HANG_GetResultsCBStressesS(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message);
int HASKEL_HANG_GetResultsCBStressesC(int session, int loadcase, double* sigma, double* relSigma, const char** message);
int HASKEL_HANG_GetResultsKP(int session, int loadcase, int* ok, double* A, double* length, double* factor,
                             double* sigma, double* relSigma, double* tau, double* relTau, const char** message);
int HASKEL_HANG_GetResultsPPStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                     double* relTau, const char** message);
int HASKEL_HANG_GetResultsPPForces(int session, int loadcase, double* load, double* half, double* support,
                                   double* moment, const char** message);
int HASKEL_HANG_GetResultsPPSection(int session, int loadcase, double* bm, double* c, double* l, double* shear,
                                    double* A, double* I, double* W, const char** message);
int HASKEL_HANG_GetResultsSMPStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                      double* relTau, const char** message);
int HASKEL_HANG_GetResultsSMPSection(int session, int loadcase, double* exz, double* moment, double* A, double* I,
                                     double* W, const char** message);
int HASKEL_HANG_GetResultsWeldingLine(int session, int loadcase, double* area, double* sigma, double* allowed,
                                      double* rel, const char** message);
int HASKEL_HANG_GetResultsScrewBolt(int session, int loadcase, double* N, double* allowed, double* rel,
                                    const char** message);
// Block shear of the post at the straps' fasteners, EN 1995-1-1 8.2.3(5), Annex A: F_bs,Ed, F_bs,Rd
// (kN), the utilisation, A_net,t, A_net,v (mm²) of one face, t_ef (mm).
int HASKEL_HANG_GetResultsBlockShear(int session, int loadcase, double* Ed, double* Rd, double* rel, double* At,
                                     double* Av, double* tef, const char** message);
int HASKEL_HANG_GetResultsFastener(int session, int loadcase, double* force, double* axial, double* Rd, double* Raxd,
                                   double* rel, double* relAxial, double* relCombined, double* nef,
                                   const char** message);
// The post across the grain under a strap, EN 1995-1-1 6.1.5: the compression D of the straps'
// eccentricity couple (kN), its peak sigma_c,90,d and k_c,90 f_c,90,d (N/mm²), the utilisation,
// and the tension of the most loaded fastener (kN).
int HASKEL_HANG_GetResultsPostPressure(int session, int loadcase, double* D, double* sigma, double* strength,
                                       double* rel, double* tension, const char** message);
// The design self-weights (kN) of the pressure plate, one bolt and one strap (steel 78.5 kN/m³), and
// the partial factor gamma_G they carry.
int HASKEL_HANG_GetResultsSelfWeights(int session, int loadcase, double* plate, double* bolt, double* strap,
                                      double* gammaG, const char** message);
// The load cases (from 1) governing the sixteen checks, eight each.
int HASKEL_HANG_GetDecisiveLC1(int session, int* c1, int* c2, int* c3, int* c4, int* c5, int* c6, int* c7, int* c8,
                               const char** message);
int HASKEL_HANG_GetDecisiveLC2(int session, int* c9, int* c10, int* c11, int* c12, int* c13, int* c14, int* c15,
                               int* c16, const char** message);

// ---- group results of the connection kinds with fastener groups ----
// After HASKEL_StartCalculation, for load case 0 (the governing values) or 1 … n; the plain forms
// answer group 0. Forces kN, angles rad, lengths cm, areas cm², I cm⁴, W cm³, stresses N/mm².
// "effQ" the force across the governing row, "KFW" the force-to-grain angle of the group's
// resultant, "vorhF" the resultant (kinds 2 to 5).
int HASKEL_GetResultsFastenerForces(int session, int loadcase, double* effQ, double* KFW, double* vorhF,
                                    const char** message);
int HASKEL_GetResultsFastenerForcesWithIndex(int session, int loadcase, int group, double* effQ, double* KFW,
                                             double* vorhF, const char** message);
// Spacing along, end distance, spacing across, edge distance as designed (also the roof details).
int HASKEL_GetResultsDiameterDistances(int session, int loadcase, double* aup, double* arp, double* aus, double* ars,
                                       const char** message);
int HASKEL_GetResultsDiameterDistancesWithIndex(int session, int loadcase, int group, double* aup, double* arp,
                                                double* aus, double* ars, const char** message);
// d (mm), size text, counts along and across, effective numbers, number required, utilisation
// and R_d per fastener and shear plane (kinds 2 to 5).
int HASKEL_GetResultsDiameterGroup(int session, int loadcase, double* d, const char** size, int* countAlong,
                                   int* countAcross, double* nefAlong, double* nefAcross, double* erfn, double* relF,
                                   double* Rd, const char** message);
int HASKEL_GetResultsDiameterGroupWithIndex(int session, int loadcase, int group, double* d, const char** size,
                                            int* countAlong, int* countAcross, double* nefAlong, double* nefAcross,
                                            double* erfn, double* relF, double* Rd, const char** message);
// Net section at the group: part 1 the side members together (the lap joint: one half of the
// member), 0 the middle member (also the roof details).
int HASKEL_GetResultsDiameterSection(int session, int loadcase, int part, double* A, double* I, double* W,
                                     const char** message);
int HASKEL_GetResultsDiameterSectionWithIndex(int session, int loadcase, int group, int part, double* A, double* I,
                                              double* W, const char** message);
// The member's notched end (the lap joint's halves): without reinforcement tau_d, k_v f_v,d, k_v,
// the utilisation and five outputs 0; V_d, F_t,90,d, the unreinforced resistance, its
// utilisation and two outputs 0; boards F_t,90,d, tau_ef,d, its utilisation, sigma_t,d, its
// utilisation; screws F_t,90,d, R_ax,d, the utilisation.
int HASKEL_GetResultsWithoutBracing(int session, int loadcase, double* tau, double* allowed, double* kv, double* rel,
                                    double* v5, double* v6, double* v7, double* v8, double* v9, const char** message);
int HASKEL_GetOtherResults1(int session, int loadcase, double* Vd, double* Ft90d, double* resistance, double* rel,
                            double* v5, double* v6, const char** message);
// The reinforced notched end's residual section in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI to
// 6.5.2): tau_d = 1.5 V_d / (b h_ef), k_cr f_v,d (N/mm²), tau_d over it; zeros without reinforcement.
int HASKEL_GetResultsReinforcedShear(int session, int loadcase, double* tau, double* allowed, double* rel,
                                     const char** message);
// Splitting by the force across the grain, EN 1995-1-1 8.1.4, of a lap joint's half: F_v,Ed,
// F_90,Rd (kN; -1 when the German annex needs no check), the utilisation, b, h_e, h (cm), and the
// factors of the German annex's rule (NCI to 8.1.4) k_s, k_r and t_ef (cm), 0 under (8.4).
int HASKEL_GetResultsSplitting(int session, int loadcase, double* FvEd, double* F90Rd, double* rel, double* b,
                               double* he, double* h, double* ks, double* kr, double* tef, const char** message);
int HASKEL_GetResultsWithOutsideBracing(int session, int loadcase, double* Ft90d, double* tauEf, double* relTauEf,
                                        double* sigmaT, double* relSigmaT, const char** message);
int HASKEL_GetResultsWithInsideBracing(int session, int loadcase, double* Ft90d, double* Raxd, double* rel,
                                       const char** message);
// The reinforcement of the notched end: boards (material kind code ("SH", "GK", …), length l_b and thickness t_b
// in cm, f_t,0,k in N/mm²) glued on both sides, or screws (type number, d in mm, count, steel
// grade code) with their length and head diameter (cm).
int HASKEL_SetOutsideBracingValues(int session, const char* kind, double lb, double tb, double ft0k);
int HASKEL_SetInsideBracingValues(int session, int type, double d, int count, int grade);
int HASKEL_SetInsideBracingValues2(int session, double length, double head);

// ---- lap joint (kind 2) ----
// Library member 0 the member, halved over the joint; group 0 between the halves in single shear
// (system 10). Groups 0: one group carries N, Q, M; 1: two groups at the distance (cm) take N/2,
// Q/2 and the moment as a couple (at a distance of 0 the one group's forces). Cut 20 and above:
// the lying blade, halved in height; below, halved in width. The check flag and task as for the
// roof details. Loads: HASKEL_SetLoadcase2 (N, Q, M). The reinforcement of the halved ends and
// the group results: the generic getters above.
int HASKEL_SHEET_SetType(int session, int groups, int cut, double distance, int check, int task);
// Utilisation of tau, of sigma, tau, sigma, the edge stresses top left, top right, bottom left,
// bottom right (N/mm²).
int HASKEL_SHEET_GetResultsDiameterStresses(int session, int loadcase, double* relTau, double* relSigma, double* tau,
                                            double* sigma, double* topLeft, double* topRight, double* bottomLeft,
                                            double* bottomRight, const char** message);
// Half the overlap (cm), the moment of the shear force over it (kNcm), the utilisation, sigma.
int HASKEL_SHEET_GetResultsDiameterExcenterStresses(int session, int loadcase, double* exQ, double* exM,
                                                    double* relSigma, double* sigma, const char** message);
// The lying blade's seat: bearing and utilisation, tau and utilisation, the notch's resistance
// (kN) and its utilisation, the combination, Q (kN).
int HASKEL_SHEET_GetResultsDiameterLyingSheet(int session, int loadcase, double* bearing, double* relBearing,
                                              double* tau, double* relTau, double* resistance, double* relTension,
                                              double* relCombined, double* Qz, const char** message);
// ---- splice plates (kind 4) and slotted-in steel plates (kind 5) ----
// Their groups answer the group getters above, R_d being that of one fastener over all its shear
// planes.
// Splice plates: library member 0 the spliced member, 1 the plates (timber, or steel "Stahl"
// after 8.2.3); group 0 and, for the kinds 4 and 5, group 1. Kind k 0 … 5 (10 … 15 as 0 … 5):
// 0, 2, 4 and group 0 of 5 carry N, Q and M + Q e at the centroid; 1, 3 and group 1 of 5 share
// the moment with the other group at the distance (cm) as a couple, N/2 and Q/2 each (without a
// distance as one group). Plates on both sides (1) or one; check 1 as passed, 0 designed by the
// task (0 spacings, 1 count, 2 size).
int HASKEL_BUTTSTRAP_SetType(int session, int kind, int twoSides, double distance, int check, int task);
// Slotted-in plates: library member 0 the member; plate 0 of thickness b and height h (mm) with
// the design strengths s2, s1, s0 (normal), s3 (shear), s4, s5 (weld) of its grade as the
// connection module passes them (N/mm², for codes 1 and 2 s0 = f_y / 1.1); the end plate at the
// distance a (mm) with fillet welds of throat aw (mm) along the plate height.
int HASKEL_SLOTTED_SetSteel(int session, int plate, double b, double h, double s2, double s1, double s0, double s3,
                            double s4, double s5);
int HASKEL_SLOTTED_SetSteel1988(int session, int plate, double s2, double s1, double s0, double s3, double s4,
                                double s5);
int HASKEL_SLOTTED_SetFrontPlate(int session, double a, double aw);
// Two plates (1) or one; hinged (1: the groups carry N and Q) or bending-stiff (N, Q, M; the group
// of a moment shared over the distance: group 0 of system 0 and 1, group 1 of system 2);
// centred, system (2: two groups), inVM, distance (cm), check, task.
int HASKEL_SLOTTED_SetType(int session, int twoPlates, int hinged, int centred, int system, int inVM,
                           double distance, int check, int task);
// Splitting of the member at group g of splice or slotted-in plates by the group's force across
// the grain, EN 1995-1-1 8.1.4: the values of HASKEL_GetResultsSplitting.
int HASKEL_GetResultsSplittingWithIndex(int session, int loadcase, int group, double* FvEd, double* F90Rd,
                                        double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                        double* tef, const char** message);
// Splitting of the timber splice plates at group g, each plate by its share of the group's force
// across the grain (half of it with plates on both faces), EN 1995-1-1 8.1.4: the values of
// HASKEL_GetResultsSplitting, zeros for steel plates.
int HASKEL_BUTTSTRAP_GetResultsPlateSplitting(int session, int loadcase, int group, double* FvEd, double* F90Rd,
                                              double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                              double* tef, const char** message);
// Block shear of the timber at group g, EN 1995-1-1 8.2.3(5), Annex A: F_bs,Ed, F_bs,Rd (kN), the
// utilisation, A_net,t, A_net,v (mm²) of one timber part beside the plates, t_ef (mm).
int HASKEL_SLOTTED_GetResultsBlockShear(int session, int loadcase, int group, double* Ed, double* Rd, double* rel,
                                        double* At, double* Av, double* tef, const char** message);
// The end-plate welds: N, Q (kN), M + Q e (kNcm), sigma_perp, its part of the moment, tau_par,
// sigma_VM (N/mm²) and the utilisations of EN 1993-1-8 4.5.3.2 (4.1).
int HASKEL_SLOTTED_GetResultsWeldingForces(int session, int loadcase, double* N, double* Q, double* M, double* SR,
                                           double* SM, double* T, double* SVM, double* rSR, double* rSM,
                                           const char** message);
// Weld length al = h, aw (mm), A = 2 aw h (mm²), I = 2 aw h³/12 (mm⁴), e from the weld to the
// group's centroid (cm), Q e (kNcm), the group's extents along and across (cm).
int HASKEL_SLOTTED_GetResultsWeldingGeometry(int session, int loadcase, double* al, double* aw, double* A, double* I,
                                             double* e, double* Me, double* along, double* across,
                                             const char** message);
// Kinds 4 and 5: the eccentric moment Q e of group 0 (kNcm).
int HASKEL_GetResultsExcenterMoment(int session, int loadcase, double* exM, const char** message);
// Kinds 4 and 5: the stresses of group g's net sections, part 0 the member (kind 5: the timber
// beside the plates), 1 the plates: thickness (cm), tau and sigma utilisations, tau, sigma (N/mm²).
int HASKEL_GetResultsDiameterStressesWithIndex(int session, int loadcase, int group, int part, double* b,
                                               double* relTau, double* relSigma, double* tau, double* sigma,
                                               const char** message);

// ---- dowel circle (kind 3) ----
// Library members 0 the post (its grain vertical), 1 the beam (its grain at its angle); group 0
// the dowels in double shear (system 20), the post at the sides, on the group's count across
// (at least one) of concentric circles of its count along each: the outermost of the radius of
// HASKEL_DefineSystemValues, each further one the group's spacing across (HASKEL_SetFastenerDistances,
// cm) inside it. Loads: HASKEL_SetLoadcase2 with the beam's N, Q and M at the corner. The check flag
// and task: 1 as passed; 0 designed, task 1 the count on each circle, 2 the size.
int HASKEL_CIRCLE_SetCheck(int session, int check, int task);
// Results for load case 0 (the governing case) or 1 … n and circle 0 … circles - 1 (0 the
// outermost): the number of circles (none without dowels), H, V, per dowel H/n and V/n of all n
// dowels and the moment's share M r / sum(n r²) on the outermost circle (kN), the shear forces Qv
// (beam) and Qh (post).
int HASKEL_CIRCLE_GetResultsForces(int session, int loadcase, int* circles, double* H, double* V, double* DH,
                                   double* DV, double* DM, double* Qv, double* Qh, const char** message);
// A circle's radius (cm), d (mm), the designed size text, the number it requires, the number on it.
int HASKEL_CIRCLE_GetResultsDiameterValues(int session, int loadcase, int circle, double* radius, double* d,
                                           const char** size, double* erfn, int* count, const char** message);
// A circle's dowel of the largest utilisation: R_d (kN), the largest utilisation of any circle, its
// force (kN), force over R_d, the force's angle to the beam's grain and to the horizontal (degrees,
// 0 … 90); the count passed is not used.
int HASKEL_CIRCLE_GetResultsDiameterForces(int session, int loadcase, int circle, double* Rd, double* relF,
                                           double* resP, double* relVE, double* angle, double* direction, int count,
                                           const char** message);
// tau of the beam and of the post (N/mm²) and their utilisations.
int HASKEL_CIRCLE_GetResultsDiameterStresses(int session, int loadcase, int circle, double* tauBeam, double* tauPost,
                                             double* relBeam, double* relPost, const char** message);
// Splitting of member 0 (one part of the post) or 1 (the beam) by its shear force beside the
// circle, EN 1995-1-1 8.1.4: the values of HASKEL_GetResultsSplitting.
int HASKEL_CIRCLE_GetResultsSplitting(int session, int loadcase, int member, double* FvEd, double* F90Rd, double* rel,
                                      double* b, double* he, double* h, double* ks, double* kr, double* tef,
                                      const char** message);
// ---- cross pressure (kind 9) ----
// Library members: 0 the supported member (the post), 1 the supporting member (the sill). Loads by
// HASKEL_SetLoadcase(N, Q, M, A, unused, class) with the support force A (kN, positive presses).
// type 0 a post at the sill's end, 3 a post away from it; beam supports: 1, 2 an edge beam on a
// middle or an end support, 4, 5 a middle beam on a middle or an end support (the beam, member 0,
// lying across the supporting beam, member 1), 6 support pressure on a sill over the depth aufT;
// with sDistance > 0 the supporting beam spans sDistance under the point load. single not 0 one post, else a
// neighbour at the axis distance "distance"; mortise the length of a tenon mortise along the
// sill (cm); sDistance, aufT and flag are stored.
int HASKEL_PRESS_SetValues(int session, int type, int single, double distance, double sDistance, double mortise,
                           double aufT, int flag);
// Results after HASKEL_StartCalculation for load case 0 (the governing values) or 1 … n.
// The load cases (from 1) of the largest cross-pressure, post, sill bending and sill shear
// utilisations.
int HASKEL_PRESS_GetDecisiveLC(int session, int* cross, int* post, int* bending, int* shear, const char** message);
// Member 0, the post's end: sigma_c,0,d (N/mm²), its utilisation, its area (cm²), k_c.
int HASKEL_PRESS_GetResultsBeams(int session, int member, int loadcase, double* sigma, double* rel, double* area,
                                 double* kc, const char** message);
// The sill's bending and shear: sigma_m,d, its utilisation, tau_d, its utilisation (N/mm²).
int HASKEL_PRESS_GetResultsCillStresses(int session, int loadcase, double* sigma, double* relSigma, double* tau,
                                        double* relTau, const char** message);
// The gross sill A (cm²), I (cm⁴), W (cm³) and the effective contact area A_ef (cm²).
int HASKEL_PRESS_GetResultsCillSection(int session, int loadcase, double* A, double* I, double* W, double* Aef,
                                       const char** message);
// sigma_c,90,d = A / A_ef (N/mm²), its utilisation against k_c,90 f_c,90,d, and k_c,90.
int HASKEL_PRESS_GetResultsCrossPressure(int session, int loadcase, double* sigma, double* rel, double* kc90,
                                         const char** message);

// ---- roof details (kinds 81 ridge, 82 collar beam, 83 notch at a purlin, 84 foot purlin) ----
// Library members: ridge 0 and 1 the left and right rafter, 2 the ridge plates or the ridge
// purlin; foot 3 rafter, 4 foot purlin; collar beam 5 rafter, 6 collar beam, 7 plates; notch 8
// rafter, 9 purlin. Groups: the ridge plates and the foot bolts 0, the collar beam 1 (at the
// rafter) and 2 (at the collar beam). The check flag of a type setter: 1 counts, spacings and
// sizes as passed, 0 designed by the task (0 spacings, 1 count, 2 size).
int HASKEL_RIDGE_SetType(int session, int check, int task);
// The ridge over a purlin: both rafters notched on it, depths left and right (cm).
int HASKEL_RIDGE_SetTypeNotch(int session, int check, double tvl, double tvr);
int HASKEL_RIDGE_SetLoadcase(int session, double N, double Q, int loadClass);
// The support forces of the left (Ahl, Avl) and right rafter (Ahr, Avr) on the purlin (Av
// pressing down, Ah towards the ridge) and the right rafter's forces Nr, Qr.
int HASKEL_RIDGE_SetLoadcaseWithPurlin(int session, double N, double Q, double Ahl, double Avl, double Nr, double Qr,
                                       double Ahr, double Avr, int loadClass);
// Tasks at the rafter and at the collar beam; parts 0: joined through plates, else directly.
int HASKEL_COLLAR_SetType(int session, int check, int taskRafter, int taskCollar, int parts);
// Rafter N, Q, M and the collar beam's Nk, Qk.
int HASKEL_COLLAR_SetLoadcase(int session, double N, double Q, double M, double Nk, double Qk, int loadClass);
int HASKEL_RECESS_SetType(int session, int check, double depth);
int HASKEL_RECESS_SetLoadcase(int session, double N, double Q, double M, double Av, double Ah, int loadClass);
// The foot purlin: a birdsmouth (notched) or a cleat; cleat height, birdsmouth depth, cleat
// length and the distances a1, a2 (cm). Its loads are the rafter's N, Q, M at the support and
// the support's reaction (kN: Av pressing the purlin down, Ah across it, positive as N cos(alpha)
// + Q sin(alpha)), which the seat bears; HASKEL_SetLoadcase2 (N, Q, M) takes the reaction from N
// and Q.
int HASKEL_BASE_SetType(int session, int check, int notched);
int HASKEL_BASE_SetGeometryCleat(int session, double ho, double tv, double l, double a1, double a2);
int HASKEL_BASE_SetLoadcase(int session, double N, double Q, double M, double Av, double Ah, int loadClass);

// Results of the roof details after HASKEL_StartCalculation, each for load case 0 (the governing
// values over all cases) or 1 … n; outputs start at 0, lengths cm, areas cm², section moduli
// cm³, forces kN, stresses N/mm², angles rad; texts stay with the session until its next
// calculation or its close.
int HASKEL_ROOF_GetResultsFastenerForces(int session, int loadcase, int group, double* maxFd, double* Rd,
                                         double* relF, const char** message);
int HASKEL_ROOF_GetResultsFastenerGeometry(int session, int loadcase, int group, double* diameter, const char** size,
                                           double* required, int* countAlong, int* countAcross, double* nefAlong,
                                           double* nefAcross, const char** message);
int HASKEL_ROOF_GetResultsBeamStresses(int session, int loadcase, int group, int part, double* sigma, double* tau,
                                       double* relSigma, double* relTau, const char** message);
// Splitting of group 0 … 2's member, part 0 (the middle member) or 1 (one side member), by the force
// across its grain, EN 1995-1-1 8.1.4: the values of HASKEL_GetResultsSplitting.
int HASKEL_ROOF_GetResultsSplitting(int session, int loadcase, int group, int part, double* FvEd, double* F90Rd,
                                    double* rel, double* b, double* he, double* h, double* ks, double* kr,
                                    double* tef, const char** message);
// The purlin's torsion from the horizontal forces at the notches, for a load-duration class
// (kNm): left and right rafter.
int HASKEL_ROOF_GetResultsTorsion(int session, int loadClass, double* left, double* right, const char** message);
int HASKEL_ROOF_GetResultsSteelFlangeGeometry(int session, double* length, double* width, double* A, double* W,
                                              double* I, const char** message);
int HASKEL_ROOF_GetResultsSteelFlangeStresses(int session, int loadcase, double* Fh, double* Fv, double* M,
                                              double* sigma, double* tau, double* relSigma, double* relTau,
                                              const char** message);
int HASKEL_RIDGE_GetResultsAngles(int session, int loadcase, double* vw1, double* vw2, double* vw3,
                                  const char** message);
int HASKEL_RIDGE_GetResultsForces(int session, int loadcase, double* H, double* V, double* F, const char** message);
// Sides: 1 the left rafter, 0 the right. The load cases (from 1) of the largest bending and shear
// utilisation of the notched rafter.
int HASKEL_RIDGE_GetResultsLoadcases(int session, int side, int* stress, int* shear, const char** message);
// Notch flag, notch depth, net height and k_v.
int HASKEL_RIDGE_GetResultsNotch(int session, int loadcase, int side, unsigned char* notched, double* depth,
                                 double* hn, double* kv, const char** message);
// Net area, second moment, section modulus, sigma, tau and their utilisations.
int HASKEL_RIDGE_GetResultsGeometry(int session, int loadcase, int side, double* A, double* I, double* W,
                                    double* sigma, double* tau, double* relSigma, double* relTau,
                                    const char** message);
// Bearing as (utilisation, design strength): rafter vertical, purlin vertical, rafter
// horizontal, purlin horizontal.
int HASKEL_RIDGE_GetResultsStresses(int session, int loadcase, int side, double* v1, double* f1, double* v2,
                                    double* f2, double* v3, double* f3, double* v4, double* f4, const char** message);
int HASKEL_RIDGE_GetResultsAreas(int session, int loadcase, int side, double* rafterV, double* rafterH,
                                 double* purlinV, double* purlinH, const char** message);
int HASKEL_COLLAR_GetResultsAngles(int session, int loadcase, double* vw4, double* vw5, double* vw6,
                                   const char** message);
int HASKEL_COLLAR_GetResultsForces(int session, int loadcase, int group, double* F, const char** message);
int HASKEL_RECESS_GetResultsLoadcases(int session, int* stress, int* shear, const char** message);
int HASKEL_RECESS_GetResultsNotch(int session, int loadcase, unsigned char* notched, double* depth, double* hn,
                                  double* kv, const char** message);
// The depth the notch's bearing needs (cm), in checking as in design: the smallest of 1.5, 2.0, …
// cm up to the depth the rafter may have that carries every case; 0 when none does.
int HASKEL_RECESS_GetRequiredDepth(int session, double* depth, const char** message);
// The same for a rafter notched over the ridge purlin, side 0 right, 1 left (other sides: 0).
int HASKEL_RIDGE_GetRequiredDepth(int session, int side, double* depth, const char** message);
int HASKEL_RECESS_GetResultsGeometry(int session, int loadcase, double* A, double* I, double* W, double* sigma,
                                     double* tau, double* relSigma, double* relTau, const char** message);
int HASKEL_RECESS_GetResultsStresses(int session, int loadcase, double* v1, double* f1, double* v2, double* f2,
                                     double* v3, double* f3, double* v4, double* f4, const char** message);
int HASKEL_RECESS_GetResultsAreas(int session, int loadcase, double* rafterV, double* rafterH, double* purlinV,
                                  double* purlinH, const char** message);
// The load cases (from 1) governing: rafter stress, rafter shear, cleat section, bolt tension,
// bolts in shear (or the birdsmouth), bearing under the washer.
int HASKEL_BASE_GetResultsLoadcases(int session, int* rafterStress, int* rafterShear, int* cleat, int* tension,
                                    int* shear, int* washer, const char** message);
// The bolt, the bolt count, the utilisations in tension and in shear (or of the birdsmouth), the
// distance the lever arm leaves out of a1 + a2, the net washer area and its bearing utilisation.
int HASKEL_BASE_GetResultsFastener(int session, int loadcase, const char** bolt, int* count, double* tension,
                                   double* shear, double* distance, double* washer, double* bearing,
                                   const char** message);
// Birdsmouth depth required, cleat A_n, I_n, W_n, M_d (kNm), sigma, tau and their utilisations.
int HASKEL_BASE_GetResultsCleat(int session, int loadcase, double* tv, double* A, double* I, double* W, double* M,
                                double* sigma, double* tau, double* relSigma, double* relTau, const char** message);
// The rafter's seat on the foot purlin: four bearing checks, arrays of four (0 the rafter's seat
// face, 1 its plumb face, 2 the purlin under the seat, 3 the purlin's side face under the plumb
// face): the force on the face (kN, signed: vertical on 0 and 2, horizontal on 1 and 3; at load
// case 0 that of each check's governing case), area (cm²), stress, design strength (N/mm²),
// utilisation, and the governing load case of each (from 1).
int HASKEL_BASE_GetResultsSeat(int session, int loadcase, double* F, double* A, double* sigma, double* strength,
                               double* rel, int* cases, const char** message);
// The birdsmouth's depth t_v, the depth it may have (a quarter of the rafter's, cm) and their
// ratio; 0 at a cleat.
int HASKEL_BASE_GetResultsDepth(int session, int loadcase, double* tv, double* allowed, double* rel,
                                const char** message);
// The rafter above the birdsmouth: A_n, I_n, W_n, sigma, tau and their utilisations.
int HASKEL_BASE_GetResultsRafter(int session, int loadcase, double* A, double* I, double* W, double* sigma,
                                 double* tau, double* relSigma, double* relTau, const char** message);

// The call trace (for tests): off by default; one line per call with the name, the handle and
// the arguments ("%g", texts quoted). GetTrace copies at most size - 1 bytes and a zero and
// answers the length of the whole trace.
void HASKEL_SetTrace(int on);
int HASKEL_GetTrace(char* buffer, int size);
void HASKEL_ClearTrace(void);
int HASKEL_FAST_SetInternalForces(int session, double forceX, double forceY, double moment);

// questions
// The characteristic lateral capacity of one fastener in one shear plane and its axial capacity
// (kN), at the force-to-grain angle alpha (radians) in both timber members.
int HASKEL_FAST_CharacteristicCapacity(int session, double alpha, double* lateral, double* axial, int* status);
// Design value of one fastener over all its shear planes: kmod · Rk / gamma_M (kN); first output
// the characteristic value over all shear planes.
int HASKEL_FAST_CalcAllowedForce(int session, double kmod, double alpha, double* characteristic, double* design,
                                 int* status);
// Axial (withdrawal) capacity of one fastener: characteristic and design value (kN).
int HASKEL_FAST_CalcRaxd(int session, double kmod, double* characteristic, double* design, int* status);
// Minimum spacings and distances (cm): a1 (aup), a3,t (arp), a2 (aus), a4,t (ars) and the
// unloaded distance (abr: a4,c, or 1.2 d0 to a steel plate edge for systems 22 and 23). Mode 0
// takes the force-to-grain angle of the internal forces, any other mode the most demanding angle.
int HASKEL_FAST_MinimumDistances(int session, double* aup, double* arp, double* aus, double* ars, double* abr,
                                 int mode, int* status);
// Effective numbers along the grain (one row) and across (rows); returns 1 when answered.
int HASKEL_FAST_EffectiveNumber(int session, double* along, double* across, int* status);
// Minimum thickness of member 1 (the first) or 0 (the second, the middle member in double shear),
// cm, codes 1 and 2: nails and staples up to 8 mm and screws up to 6 mm without pre-drilling
// EN 1995-1-1 (8.18); under code 1 bolts, fitted bolts and dowels between two timber members
// DIN 1052:2008 12.2.2; 0 for everything else (a steel member, pre-drilled nails, bolts and dowels
// under code 2, larger screws), which has no minimum thickness.
int HASKEL_FAST_CalcMinT(int session, int member, double* thickness, int* status);
// Slip modulus Kser of one fastener and shear plane (N/mm); flags: steel-to-timber doubling, unused.
int HASKEL_FAST_DisplacementModulus(int session, int steelFlag, int unused, double* kser, int* status);
int HASKEL_FAST_TensileStressArea(int session, double* area, int* status);   // mm²
int HASKEL_FAST_Ip(int session, int unused1, int unused2, double* ip, int* status);   // cm², about the centroid
int HASKEL_FAST_Max_Loading(int session, double* force, int* status);       // largest fastener force, kN
// Minimum number of fasteners of the group, codes 1 and 2: 2 for every dowel-type fastener, for
// dowels and fitted bolts at least 4 shear planes over the connection (4 in single shear).
int HASKEL_FAST_MinimumNumber(int session, int* count, int* status);
// Sets the count along the grain so that the group carries the forces: kmod, force-to-grain
// angle, largest count along, unused, the count across, the start count along, unused, unused.
int HASKEL_FAST_DesignGroup(int session, double kmod, double alpha, int maxAlong, int unused1, int countAcross,
                            int countAlong, int unused2, int unused3, int* status);
int HASKEL_FAST_GetNumberOfFasteners(int session, int* countAlong, int* countAcross, int* status);
// 1 when the group carries its forces (largest fastener force against the design value).
unsigned char HASKEL_FAST_CalculateGroup(int session, double kmod, double alpha, int unused1, int unused2,
                                         int* status);
// Net section of a member (library index) weakened by the session's group: countAcross rows of
// holes at the spacing aus across the member, countAlong holes per row at aup along it, the hole
// being the group's deduction (bolts d + 1 mm, dowels d, nails and small screws driven without
// pre-drilling none; a steel member the group's hole value when it is set). staggered not 0:
// every second row is shifted along by offset (mm; 0: half of aup). rule 0, timber, EN 1995-1-1
// 5.2(4): every hole within half the minimum spacing a1 along the grain of a cross-section counts
// in it; rule 1, steel, EN 1993-1-1 6.2.2.2(4): the larger deduction of the straight section and
// of the zigzag line through all rows, t (n d0 - sum s^2 / (4 p)). 1 on success; the results are
// read with HASKEL_FAST_GetNetSection.
int HASKEL_FAST_CalcNetSection(int session, int member, int staggered, int rule, int offset, int* status);
// The last net section: area and deducted area (cm²), holes in the decisive straight section.
int HASKEL_FAST_GetNetSection(int session, double* area, double* deducted, int* holes, int* status);

// ---- step joint (kind 6) ----
// Library members: 0 the beam, 1 strut 1, 2 strut 2 (its angle the inclination to the beam).
// Loads by HASKEL_SetLoadcase(Nb, Qz, My, N1, N2, class): the beam's force, shear and moment
// (kN, kNm) and the struts' forces (kN, compression negative).
// oneSided not 0: strut 1 only; type 0 "Stirnversatz" … 7 "Brust-Fersenversatz"; check not 0: the
// depths are given, 0: the front depths are designed.
int HASKEL_NOTCH_SetType(int session, int oneSided, int type, int check);
// The front and rear depths of struts 1 and 2 and the fore-wood length (cm).
int HASKEL_NOTCH_SetValues(int session, double tvv1, double tvh1, double tvv2, double tvh2, double lv);
// Results after HASKEL_StartCalculation for load case 0 (the governing values) or 1 … n.
// The beam's net section: A (cm²), I (cm⁴), W (cm³), h (cm), the eccentricity e (cm), the
// load-class factor.
int HASKEL_NOTCH_GetResultsMBSection(int session, int loadcase, double* A, double* I, double* W, double* h, double* e,
                                     double* factor, const char** message);
// Strut 1 or 2: the front and rear face stresses, the front and rear fore-wood shear stresses and
// the strengths of the faces (N/mm²).
int HASKEL_NOTCH_GetResultsBraceStresses(int session, int brace, int loadcase, double* sigmaV, double* sigmaH,
                                         double* tauV, double* tauH, double* strengthV, double* strengthH,
                                         const char** message);
// Strut 1 or 2: |N|/capacity, the capacity and those of the front and rear faces (kN).
int HASKEL_NOTCH_GetResultsBraceForces(int session, int brace, int loadcase, double* rel, double* capacity,
                                       double* capacityV, double* capacityH, const char** message);
// Strut 1 or 2: the depths, the fore-wood lengths used and the fore-wood length the shear needs (cm).
int HASKEL_NOTCH_GetResultsBraceGeometry(int session, int brace, int loadcase, double* tvV, double* tvH, double* lvV,
                                         double* lvH, double* lvNeeded, const char** message);
// The allowed step depth (cm).
int HASKEL_NOTCH_GetResultsAllowedDepth(int session, double* depth, const char** message);
// The beam's stresses: sigma, tau (N/mm²), their utilisations and the edge stresses top left,
// top right, bottom left, bottom right (N/mm²).
int HASKEL_GetResultsMainBeamStresses(int session, int loadcase, double* sigma, double* tau, double* relSigma,
                                      double* relTau, double* topLeft, double* topRight, double* bottomLeft,
                                      double* bottomRight, const char** message);
// The load cases (from 1) of the largest beam sigma, beam tau, relN1 and relN2.
int HASKEL_GetDecisiveLC(int session, int* sigma, int* tau, int* brace1, int* brace2, const char** message);

// ---- glued-in rods (kind 10) ----
// Library member 0 the timber member; system 31 rods along the grain (end grain), 32 across it.
// The rods: HASKEL_SetGroup (HASKEL_THREADED_ROD or HASKEL_REBAR, d mm, counts along y and z,
// grade), HASKEL_SetFastenerDistances (spacings aup in y, aus in z, edge distances arp, ars, cm),
// HASKEL_SetFastenerValues index 4 the glued length l_ad (cm); the candidates of a diameter
// design with their l_ad at value 4. Rods across the grain: y runs along the grain.
// check not 0: the layout is given; else task 0 designs the spacings, 1 the counts, 2 the
// diameter. design 1: single load cases, otherwise combinations of them. fibre 0 along the grain,
// 1 across it into the height, 2 into the width.
int HASKEL_GLUED_SetType(int session, int check, int task, int design, int fibre);
// One load case: its number, N, Qy, Qz (kN, N along the rods), Mx, My, Mz (kNm), class.
int HASKEL_GLUED_SetLoadcase(int session, int number, double N, double Qy, double Qz, double Mx, double My, double Mz,
                             int loadClass);
// One combination by its rule, "1.35 * (1 + 2) + 1.5 * (3)" over the load-case numbers.
int HASKEL_GLUED_SetCombination(int session, const char* rule);
// Results of case k from 0: the load cases in order, or (design not 1) the combinations in order.
int HASKEL_GLUED_GetResultsGroup(int session, int loadcase, int* loadClass, double* ay, double* az, int* countY,
                                 int* countZ, const char** size, double* N, double* R90d, double* relR90d,
                                 const char** message);
// Rod j (row by row, y fastest): F_ax, F_la,y, F_la,z, F_la (kN) and its angle to the grain (degrees).
int HASKEL_GLUED_GetResultsFastenerForces(int session, int loadcase, int rod, double* N, double* Qy, double* Qz,
                                          double* resQ, double* alpha, const char** message);
// Rod j: R_ax,d, R_la,d (kN), the axial, lateral and combined utilisations.
int HASKEL_GLUED_GetResultsFastenerRd(int session, int loadcase, int rod, double* Raxd, double* Rlad, double* relRax,
                                      double* relRla, double* relComb, const char** message);
// Rod j: y, z (cm), its share of the effective timber area (cm²), the timber's tensile stress
// (N/mm²) and its utilisation.
int HASKEL_GLUED_GetResultsFastenerWood(int session, int loadcase, int rod, double* y, double* z, double* Aef,
                                        double* sigma, double* relSigma, const char** message);
// The cases (from 0) and rods of the largest axial, lateral, combined and timber-tension
// utilisation, and the case of the largest N / R_90,d.
int HASKEL_GLUED_GetResultsDecisive(int session, int* axCase, int* axRod, int* laCase, int* laRod, int* combCase,
                                    int* combRod, int* woodCase, int* woodRod, int* r90Case, const char** message);

// ---- timber-member connection (kind 110) ----
// Library members 0, 1, 2 the parts "Q1", "Q2", "Q3" (thickness b, height h, cm): "Q1" the main
// part, "Q2" and "Q3" each joined to it by a row of fasteners; section types 2, 5, 6 set them
// beside "Q1", every other type stacks them ("Q2" on top of "Q1", "Q3" below it).
// state 0: the ultimate slip modulus, else the serviceability one;
// second not 0 for module "Q2"; the spans l about y and lz about z (cm, lz 0: l).
int HASKEL_CONNECT_SetType(int session, int type, int state, int second, double l, double lz);
// The fastener: type number, diameters (mm), grade, spacing along the member (cm), method flag.
int HASKEL_CONNECT_SetFastener(int session, int type, double d1, double d2, int grade, double spacing, int method);
// The offset of the side parts' top edges below part 1's (cm).
int HASKEL_CONNECT_SetBeamTopDistance(int session, double distance);
// A steel part's profile: A (cm²), I_zz, I_yy (cm⁴) and its outline offsets in y and z (cm).
int HASKEL_CONNECT_SetBeamProfileSectionValues(int session, int member, double A, double Izz, double Iyy, double dy,
                                               double dz);
// One load case: N, Qy, Qz (kN), My, Mz (kNm), class.
int HASKEL_CONNECT_SetLoadcase(int session, double N, double Qy, double Qz, double My, double Mz, int loadClass);
// Section values after HASKEL_StartCalculation (see the getters' comments for each output).
int HASKEL_CONNECT_GetResultsTotalSection(int session, double* A, double* An, double* EAn, double* EAnz, double* Iy,
                                          double* Iz, const char** message);
int HASKEL_CONNECT_GetResults1ForSection1(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, double* Sy, double* Sz, const char** message);
int HASKEL_CONNECT_GetResults2ForSection1(int session, double* tz, double* tauz, double* sSy, double* sRy,
                                          double* sSz, double* sRz, const char** message);
int HASKEL_CONNECT_GetResults3ForSection1(int session, double* Cy, double* Cz, double* gy, double* gz, double* y,
                                          double* z, const char** message);
int HASKEL_CONNECT_GetResults1ForSection2(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, const char** message);
int HASKEL_CONNECT_GetResults2ForSection2(int session, double* Sy, double* Syo, double* Syu, double* Sz, double* Szo,
                                          double* Szu, const char** message);
int HASKEL_CONNECT_GetResults3ForSection2(int session, double* ty, double* tauy, double* sSy, double* sRy,
                                          double* sRyu, double* sSz, double* sRz, double* sRzu, const char** message);
int HASKEL_CONNECT_GetResults4ForSection2(int session, double* gy, double* gz, double* y, double* z,
                                          const char** message);
int HASKEL_CONNECT_GetResults1ForSection3(int session, double* A, double* An, double* Iy, double* Iyn, double* Iz,
                                          double* Izn, double* Sy, double* Sz, const char** message);
int HASKEL_CONNECT_GetResults2ForSection3(int session, double* ty, double* tz, double* sSy, double* sRy, double* sSz,
                                          double* sRz, const char** message);
int HASKEL_CONNECT_GetResults3ForSection3(int session, double* Cy, double* Cz, double* gy, double* gz, double* y,
                                          double* z, const char** message);
// Results of load case 0 (the governing case) or 1 … n.
int HASKEL_CONNECT_GetResultsLCShear(int session, int loadcase, double* tauy, double* tauz, double* rtauy,
                                     double* rtauz, double* ty, double* ty3, double* tz, double* tz3,
                                     const char** message);
int HASKEL_CONNECT_GetResultsLCStresses(int session, int loadcase, int part, double* s1, double* s2, double* s3,
                                        double* s4, double* s5, double* s6, const char** message);
int HASKEL_CONNECT_GetResultsLCRelStresses(int session, int loadcase, int part, double* r1, double* r2, double* r3,
                                           double* r4, double* r5, double* r6, const char** message);
int HASKEL_CONNECT_GetResultsLCFastener(int session, int loadcase, double* rel1, double* rel3, const char** message);
int HASKEL_CONNECT_GetResultsLCOthers(int session, int loadcase, double* kmod, int* number, int* count,
                                      const char** message);
int HASKEL_CONNECT_GetResultsLCTwoAxis(int session, int loadcase, int j, double* sigma, double* rel,
                                       const char** message);
// ---- end support (kind 12) ----
// Library member 0: the beam, notched on its underside at the support. Loads by
// HASKEL_SUPPORT_SetLoadcase(A, class), the support force (kN). The reinforcement: boards by
// HASKEL_SUPPORT_SetOutsideBracingValues(kind, lb, tb, ft0k), screws by
// HASKEL_SetInsideBracingValues (a negative diameter: the screws come from below).
// typN 0 the notch on the side of a positive support force, 1 of a negative one; c the distance
// of the notch corner from the end, le the length of an inclined cut (0 square), he the height
// left, aufT the support depth (cm).
int HASKEL_SUPPORT_SetSupportValues(int session, int typN, double c, double le, double he, double aufT);
int HASKEL_SUPPORT_SetOutsideBracingValues(int session, const char* kind, double lb, double tb, double ft0k);
int HASKEL_SUPPORT_SetLoadcase(int session, double A, int loadClass);
// Results after HASKEL_StartCalculation for load case 0 (the governing values) or 1 … n.
// tau_d, k_v f_v,d, k_v, tau_d over it; sigma_c,90,d, its utilisation, A_ef (cm²), k_c,90, A (kN).
int HASKEL_SUPPORT_GetResultsWithoutBracing(int session, int loadcase, double* Td, double* zTd, double* kv,
                                            double* rTd, double* sc90d, double* rsc90d, double* Aeff, double* kc90,
                                            double* Az, const char** message);
// The inclined cut: M_d (kNm), its utilisation, f_m,d, f_v,d (N/mm²), k_m,alpha.
int HASKEL_SUPPORT_GetResultsCuttedFibre(int session, int loadcase, double* Md, double* rel, double* fmd,
                                         double* fvd, double* kmAlpha, const char** message);
// Boards: F_t,90,d (kN), tau_ef,d, its utilisation, sigma_t,d, its utilisation (N/mm²).
int HASKEL_SUPPORT_GetResultsWithOutsideBracing(int session, int loadcase, double* Ft90d, double* tefd,
                                                double* rtefd, double* st0d, double* rst0d, const char** message);
// Screws: F_t,90,d, R_ax,d (kN), the utilisation.
int HASKEL_SUPPORT_GetResultsWithInsideBracing(int session, int loadcase, double* Ft90d, double* Rad, double* rRad,
                                               const char** message);
// A reinforced notch's residual section in shear with k_v = 1 (DIN EN 1995-1-1/NA, NCI to
// 6.5.2): tau_d = 1.5 A / (b h_ef), k_cr f_v,d (N/mm²), tau_d over it; zeros without reinforcement.
int HASKEL_SUPPORT_GetResultsReinforcedShear(int session, int loadcase, double* Td, double* zTd, double* rTd,
                                             const char** message);

// ---- tenon (kind 7) ----
// Library members: 0 the main beam, 1 the secondary beam with the tenon. Loads by
// HASKEL_TENON_SetLoadcase(N, Q, M, A, class): the main beam's forces at the mortise (kN, kNm)
// and the support force A (kN). b, h, t the tenon's width, height and depth into the mortise, ao
// the secondary beam's depth above the tenon, dh its top below the main beam's top (cm).
// HASKEL_GetResultsMainBeamStresses and HASKEL_GetDecisiveLC (the cases of the largest rel_Loch,
// rel_Zapfen, rel_Sigma, rel_Schub) answer for this kind as well.
int HASKEL_TENON_SetTenonValues(int session, double b, double h, double t, double ao, double dh);
int HASKEL_TENON_SetLoadcase(int session, double N, double Q, double M, double A, int loadClass);
// k_v, ao/h, au/h, the tenon's k_c,90, its resistance (kN), the utilisation.
int HASKEL_TENON_GetResultsTenon(int session, int loadcase, double* KZ, double* KA, double* KU, double* KV,
                                 double* zulQ, double* rel, const char** message);
// The main beam's tau at the mortise and k_v; the mortise's l_ef (cm), sigma_c,90,d, k_c,90,
// f_c,90,d (N/mm²), resistance (kN), utilisation.
int HASKEL_TENON_GetResultsMainBeamHole(int session, int loadcase, double* tau0, double* kTau, double* KL,
                                        double* KZL, double* KR, double* KS, double* zulFL, double* rel,
                                        const char** message);
// The main beam's net A (cm²), I (cm⁴), W (cm³) and shear area (cm²).
int HASKEL_TENON_GetResultsMainBeamArea(int session, int loadcase, double* A, double* I, double* W, double* shear,
                                        const char** message);

#pragma GCC visibility pop

#ifdef __cplusplus
}
#endif
