// Combination numbering over alternative groups and the small array helpers of the
// load-combination code: search, count, bits, allocation and debug printing.
#pragma once

#include <cstdio>

// The k-th choice (k from 0) of one alternative per group: groups are n rows whose
// alternatives stand from column 0 on, ended by 0 (double rows: by a magnitude below 1e-7),
// looking at the first m columns; the first group changes fastest. Returns 1 and writes out[j]
// for every group with alternatives, or 0 and leaves out as it was when k does not exist.
int GetKombinationNr(int k, int n, int m, const int* const* groups, int* out);
int GetKombinationNrD(int k, int n, int m, const double* const* groups, double* out);

// Searching and counting.
int FindIndex(const int* values, int n, int key);  // first index of key, -1 if none
int FindZero(const int* values, int n);            // first index of 0, -1 if none
int CountNonZero(const int* values, int n);
// bits[i] = bit i of value (lowest first); 0 and nothing written when value >= 2^n
int IntToBits(int value, int n, unsigned char* bits);

// Allocation: zero-filled arrays and matrices of separately allocated rows.
int* AllocInts(int n);
double* AllocDoubles(int n);
int** AllocIntMatrix(int n, int m);
double** AllocDoubleMatrix(int n, int m);
void FreeIntMatrix(int n, int** rows);
void FreeDoubleMatrix(int n, double** rows);
void ZeroInts(int* values, int n);
void ZeroDoubles(double* values, int n);
void ZeroIntMatrix(int** rows, int n, int m);
void ZeroDoubleMatrix(double** rows, int n, int m);

// Debug printing into a text file; a null file prints nothing.
void PrintIntVector(FILE* file, const int* values, int end, const char* title, int start);
void PrintVector(FILE* file, const double* values, int end, const char* title, int start,
                 int decimals, bool column);
void PrintMatrix(FILE* file, const double* const* rows, int rowEnd, int colEnd, const char* title,
                 int start, int decimals);
