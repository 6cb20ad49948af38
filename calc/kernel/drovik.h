// The frame-analysis kernel's entry: the model schema over the record database, the command
// driver with its status, fatal-error and abort paths, and the delivery of node, coupling and
// member results to callbacks.
#pragma once

#include "dbm.h"
#include "drovik_records.h"

#include <cstddef>
#include <cstdint>

// Model schema: frees the database and defines the 21 chapters with their default records for
// system type 1 (plane frame), 2 (grillage) or 3 (space frame; any other value). Returns 0.
int drovik_create(int systype);

// Load combinations ("KOLL" record k + 1). drovik_koll_factor returns the factor of load case j
// in combination k (j = 0: the global factor) and its kind through `kind`; 0 and kind 0 when
// k < 0 or the combination is missing.
double drovik_koll_factor(int k, int j, int* kind);
int drovik_koll_set(int k, int j, double value);
int drovik_koll_delete(int k);
int drovik_koll_text(int k, int size, char* text);
int drovik_koll_kinds();
// Deletes couplings and (all = 1) members whose nodes are missing, and loads whose target is
// missing; returns the number of records deleted.
int drovik_remove_dangling(int all);
// Matches the load-case and combination records to the load cases the loads use (and `lc`).
int drovik_sync_load_cases(int lc);

// Commands: 10 clear results and check, 11 linear, 12 nonlinear, 13 dynamic analysis.
// drovik_run loads the control record, runs the command and stores the control record back;
// it returns 0 on success, -1 after a fatal error or a processor fault, -2 after an abort.
int drovik_run(int command);
int drovik_command(int command);

// Messages: mode 'I' sets the caption and enables boxes; 'A'/'a' ask (1 yes), 'W'/'w' warn,
// 'X'/'x' report an error and end the running calculation at once (code -1). Outside a running
// command 'X' and 'x' return -1 instead.
int drovik_fatal(int mode, const char* text);

// Progress and status lines (types 0, 1, 10, 11, 20, 21, 50, 51, 52, -1); returns 1, or -2 when
// an abort was performed outside a running command.
int drovik_status(int type, intptr_t a, intptr_t b, const char* text);
int drovik_step_status(const char* title, const char* middle, const char* step);

// The text and code (-1 fatal or fault, -2 abort, 0 none) of the last calculation end; reset
// by every drovik_run.
const char* drovik_last_error(int* code);

// Runs fn(ctx) as a kernel step would run inside a command: fatal errors, aborts and processor
// faults end it with -1 or -2 instead of ending the caller. Inside a running command it simply
// calls fn, so that a fatal error still ends the whole command.
int drovik_guarded(int (*fn)(void*), void* ctx);

// Result delivery. kind: 1 EVLB, 2 EVNB, 3 EVDB, 4 EVN1. set: group set/2 (0 displacements,
// 1 reactions or forces, 2, 3); an even set turns the values into the object's own coordinate
// system. The callbacks receive rows of six doubles, one per load case; a negative result stops
// the walk and is returned.
typedef int (*drovik_knot_callback)(int kind, int set, int node, int rows, const int* cases,
                                    const double* values);
typedef int (*drovik_kopp_callback)(int kind, int set, int coupling, int rows, const int* cases,
                                    const double* values, double distance);
typedef int (*drovik_stab_callback)(int kind, int quantity, int member, int states,
                                    const int* numbers, const double* values, double x,
                                    int section, const drovik_quer* quer,
                                    const drovik_mate* mate);
int drovik_erg_knot(int kind, int set, int node, int lc, drovik_knot_callback callback);
int drovik_erg_kopp(int kind, int set, int coupling, int lc, drovik_kopp_callback callback);
// Member results along a member (all members for member 0), one callback per point with six
// values per state (load case, combination or mode; lc 0: all). quantity: 0 displacements and
// rotations in member axes, 1 the same in global axes, 2 section forces N, Vy, Vz, Mx, My, Mz
// in the axes of the deformed member (final nonlinear results with second-order axial forces;
// otherwise as 3), 3 section forces in member axes. mode: 0 division points and ends, 1 also
// load boundaries, 2 also section stations, 3 only the point x, 4 as 2 with constant-segment
// ends; points > 0 divisions, points <= 0 divisions from the spacing x (at least -points).
int drovik_erg_stab(int kind, int quantity, int member, int lc, int mode, int points, double x,
                    drovik_stab_callback callback);
// The same with two quantities from one walk: twelve values per state, the six of quantity
// followed by the six of quantity2, each as drovik_erg_stab gives it.
int drovik_erg_stab_pair(int kind, int quantity, int quantity2, int member, int lc, int mode, int points,
                         double x, drovik_stab_callback callback);

// Number of points of the member-result walk for a member of length L, and the position or
// spacing x after the limits of mode 3.
int drovik_point_count(double L, int mode, int points, double* x);
