// Numeric helpers of the calculation library: the 0.1 % comparison, rounding, list extremes
// with their sentinels, angle conversion and sorting. Results depend on these exact rules.
#pragma once

// Comparisons; each returns 1 or 0.
int IsEqualTol(double a, double b);            // a equals b within 0.1 %
int IsInBand(double a, double b, double c);    // a within the relative band c around b
int IsEqualRel(double a, double b, double c);  // |a - b| <= c * max(|a|, |b|)
int IsNearInteger(double a, double tol);       // fractional part within tol of 0 or 1

// Rounding and extremes.
int RoundInt(double x);  // fractions above .5 round away from zero, .5 itself truncates
// The magnitude rounded up to n decimals, the sign kept: how the report shows a utilisation, so
// that no printed utilisation is below the one computed. A value at most 1e-9 above a step stays on
// it (rounding noise of a value designed to it; the verdicts' tolerance at the limit 1.0), 0
// comes out as +0 (no "-0.00"), and a value that is no number is returned as it is.
double RoundUp(double x, int n);
double AbsMax(double a, double b);
double MaxOf(int n, ...);         // n doubles; -99999999.9 for n < 1
double MinOf(int n, ...);         // n doubles; 99999999.9 for n < 1
double AbsMaxOf(int n, ...);      // n doubles; signed value of largest magnitude, later wins
int MaxOfInt(int n, ...);         // n ints; -99999999 for n < 1
int MinOfInt(int n, ...);         // n ints; 99999999 for n < 1
int AbsMaxOfInt(int n, ...);      // n ints; 0 for n < 1

// Angles, with the stored constant 3.141592654.
double Grad2Rad(double x);
double Rad2Grad(double x);

// Ascending in-place sorts (quick sort, not stable).
void SortDoubles(double* values, int n);
void SortInts(int* values, int n);
void SortIndexByValue(const double* values, int* indices, int n);

// qsort comparators: -1, 0 or 1.
int CompareDoubles(const void* a, const void* b);
int CompareInts(const void* a, const void* b);
int CompareIndexedDoubles(const void* a, const void* b);
