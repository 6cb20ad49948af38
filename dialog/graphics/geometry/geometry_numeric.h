// Numeric routines of the geometry kernel: angle normalization and quadrants, readable text
// angles, chord counts of arcs, the cubic solver, decimal rounding and small sorts.
#pragma once

// Angles in radians.
double NormalizeAngle(double a);  // 0…2π
int GetQuadrant(double a);        // 0…3 of the normalized angle
bool IsReadableAngle(double a);
double ReadableAngle(double a);  // a text direction that is never upside down
bool IsRightAngleMultiple(double a, double& rest);

// Chords of an arc of the given sweep: n ≥ 1 chords per full circle, n < 1 a fixed |n| chords.
int ChordCount(double sweep, int n);

// Real roots of a·x³ + b·x² + c·x + d = 0 into roots[3]; returns how many were written.
int SolveCubic(double a, double b, double c, double d, double roots[3]);

// Rounds half a digit up from 0.49 of the last digit (offset 0.51); n counts as unsigned 16-bit.
// The kernel's own rounding, in a namespace of its own: the global RoundToDecimals of the toolbox
// (offset 0.5) is the one the rest of the library calls.
namespace CSBNumeric {
double RoundToDecimals(double x, int n);
}
double RoundedFmod(double a, double b, int n);
// Rounds x to a multiple of 1/n; returns the number of decimals used.
int RoundToFraction(int n, double& x);

void Swap(char& a, char& b);
void Swap(int& a, int& b);
void Swap(double& a, double& b);
void OrderDescending(int& a, int& b);
void OrderDescending(double& a, double& b);
void OrderAscending(int& a, int& b);
void OrderAscending(double& a, double& b);
void ShellSort(int* values, int count, bool bAscending);
void ShellSort(double* values, int count, bool bAscending);
void SortDescending(int* values, int count);
void SortDescending(double* values, int count);
