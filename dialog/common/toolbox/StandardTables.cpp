#include "StandardTables.h"


#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

struct StandardName
{
  const char* eurocode;  // the flag set
  const char* national;  // the flag clear
};

// Indexed by the standard number; the texts are stored in position documents as they stand.
const StandardName kStandardNames[] = {
    {"EC2", "EC2"},
    {"DIN 1045-1", "DIN 1045-1"},
    {"SIA 162", "SIA 162"},
    {"EC5", "EC5"},
    {"DIN 1052 Neu", "DIN 1052 Neu"},
    {"DIN 1052", "DIN 1052"},
    {"DIN 1045", "DIN 1045"},
    {"DIN 18800", "DIN 18800"},
    {"EC 3", "EC 3"},
    {"DIN 1053", "DIN 1053"},
    {"DIN 1053 100", "DIN 1053 100"},
    {"SIA 161", "SIA 161"},
    {"SIA 262:2003", "SIA 262:2003"},
    {"SIA 263:2003", "SIA 263:2003"},
    {"SIA 265:2003", "SIA 265:2003"},
    {"SIA 266:2003", "SIA 266:2003"},
    {"SIA 264:2003", "SIA 264:2003"},
    {"SIA 267:2003", "SIA 267:2003"},
    {"DIN 1054", "DIN 1054"},
    {"DIN 1054-1", "DIN 1054-1"},
    {"DIN 4017", "DIN 4017"},
    {"DIN 4017-1", "DIN 4017-1"},
    {"SIA 163", "SIA 163"},
    {"SIA 164", "SIA 164"},
    {"SIA 165", "SIA 165"},
    {"SIA 166", "SIA 166"},
    {"SIA 167", "SIA 167"},
    {"SIA 261:2003", "SIA 261:2003"},
    {"EC7", "EC7"},
    {"DIN 1045-1", "DIN 1045-1"},
    {"EC2", "EC2 NA (DE)"},
    {"EC 3", "EC3 NA (DE)"},
    {"EC5", "EC5 NA (DE)"},
};
constexpr int kStandardCount = sizeof(kStandardNames) / sizeof(kStandardNames[0]);

struct SoilEntry
{
  const char* soil;
  const char* range;
  double value;  // MN/m², the middle of the range
};

const SoilEntry kSoils[kSoilBeddingCount] = {
    {"Torf", "(0.4-1.0 MN/m²)", 0.7},
    {"Schlick Klei, org. fett", "(0.5-3.0 MN/m²)", 1.75},
    {"Ton, breiig", "(0.4-1.0 MN/m²)", 0.7},
    {"Ton, leicht knetbar,weich", "(1.5-3.0 MN/m²)", 2.25},
    {"Schlick Klei, org. mager", "(2.0-5.0 MN/m²)", 3.5},
    {"Ton, leicht knetbar, steif", "(3.0-6.0 MN/m²)", 4.5},
    {"Schluff", "(3.0-8.0 MN/m²)", 5.5},
    {"Lehm, weich Lößlehm", "(4.0-8.0 MN/m²)", 6.0},
    {"Ton, halbfest", "(6.0-20.0 MN/m²)", 13.0},
    {"Lehm, Geschiebemergel, fest", "(6.0-50.0 MN/m²)", 28.0},
    {"Ton, hart", "(8.0-50.0 MN/m²)", 29.0},
    {"Sand, locker, rund", "(40.0-80.0 MN/m²)", 60.0},
    {"Sand, locker, eckig", "(50.0-100.0 MN/m²)", 75.0},
    {"Sand, mitteldicht, rund", "(80.0-160.0 MN/m²)", 120.0},
    {"Sand, mitteldicht, eckig", "(100.0-200.0 MN/m²)", 150.0},
    {"Kies, ohne Sand, hart", "(100.0-200.0 MN/m²)", 150.0},
    {"Naturschotter, scharfkantig", "(150.0-300.0 MN/m²)", 225.0},
};

// Masonry tables (MN/m²). Only the rows below are built in; every other cell reads 0, the value
// of a combination that is not allowed, so a missing cell never overstates a strength. Rows of
// the first family by strength value 2, 4, 6, 8, 12, 20, 28, 36, 48, 60; columns: 0 unused,
// 1 to 5 the mortar groups, 6 thin-bed mortar, 7 and 8 the two lightweight mortars.
constexpr double kMasonryFirst[10][9] = {
    {0, 0.3, 0.5, 0.5, 0, 0, 0.6, 0.5, 0.5},
};
const double kMasonryFirstRows[10] = {2, 4, 6, 8, 12, 20, 28, 36, 48, 60};

// Natural stone rows of the other family (quality class and rock strength), columns by the
// mortar group selector; divided by 2.67.
constexpr double kMasonryStone[12][4] = {
    {0.6, 1.5, 2.4, 3.6},
    {}, {}, {}, {}, {}, {}, {}, {}, {}, {},
    {9, 13.5, 16.5, 21},
};

// Rows of the other family by strength value 2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60,
// columns as in the first family; divided by 2.67.
constexpr double kMasonryOther[12][9] = {
    {0, 0.9, 1.5, 1.5, 0, 0, 1.8, 1.5, 1.5},
};
const double kMasonryOtherRows[12] = {2, 4, 6, 8, 10, 12, 16, 20, 28, 36, 48, 60};

// The column of the first and the other family's unit tables.
int MasonryColumn(int nSel1, int nSel2)
{
  if (nSel1 == 0 && nSel2 >= 0 && nSel2 <= 4)
    return nSel2 + 1;
  if (nSel1 == 1)
    return 6;
  if (nSel1 == 2 && (nSel2 == 0 || nSel2 == 1))
    return nSel2 + 7;
  return 0;
}

int RowOfStrength(const double* rows, int count, double v)
{
  for (int i = 0; i < count; ++i)
    if (rows[i] == v)
      return i;
  return 0;
}

int StoneRow(int nSel4, double v)
{
  switch (nSel4)
  {
  case 0:
    return v >= 50 ? 1 : 0;
  case 1:
    return v >= 50 ? 3 : v >= 20 ? 2 : 0;
  case 2:
    return v >= 100 ? 6 : v >= 50 ? 5 : v >= 20 ? 4 : 0;
  case 3:
    return v >= 100 ? 11 : v >= 50 ? 10 : v >= 20 ? 9 : v >= 10 ? 8 : v >= 5 ? 7 : 0;
  default:
    return 0;
  }
}

double ThinBedStep(double v, bool bFlag)
{
  if (bFlag)
  {
    if (v <= 4) return 2.8;
    if (v <= 6) return 3.7;
    if (v <= 8) return 4.4;
    if (v <= 10) return 5.0;
    if (v <= 12) return 5.6;
    if (v <= 16) return 6.0;
    return 7.5;
  }
  if (v <= 2) return 1.8;
  if (v <= 4) return 3.4;
  if (v <= 6) return 4.7;
  if (v <= 8) return 6.2;
  if (v <= 10) return 6.6;
  if (v <= 12) return 6.9;
  if (v <= 16) return 8.5;
  if (v <= 20) return 10.0;
  return 11.6;
}

struct AngleHoles
{
  std::int64_t key;
  double d1, d2, w1, w2, wLeg2;  // mm
};

// Angle profiles keyed by the digits of their names. Only these rows are built in; other keys
// answer as unknown (five zeros).
const AngleHoles kAngleHoles[] = {
    {203, 4.3, 4.3, 12, 0, 12},
    {305, 11, 11, 17, 0, 17},
    {20020, 28, 28, 65, 150, 65},
    {30203, 8.4, 4.3, 17, 0, 12},
};

}  // namespace

LPCTSTR GetStandardName(int nStandard, BOOL bEurocodeName)
{
  if (nStandard < 0 || nStandard >= kStandardCount)
    return "DIN 1045-1";
  return bEurocodeName ? kStandardNames[nStandard].eurocode : kStandardNames[nStandard].national;
}

CString GetStandardNameText(int nStandard, BOOL bEurocodeName)
{
  return CString(GetStandardName(nStandard, bEurocodeName));
}

double TimberDensityFactor(LPCTSTR kind, double rho, int nStandard, int /*nCountry*/, double size)
{
  return TimberDensityFactor(kind, rho, nStandard, size);
}

double TimberDensityFactor(LPCTSTR kind, double rho, int nStandard, double size)
{
  if (!(rho > 0.0))
    return 0.0;
  const auto is = [kind](const char* k) { return kind && std::strcmp(kind, k) == 0; };
  if (nStandard == 3 || nStandard == 32)
  {
    // Later rules that match override earlier ones.
    double f = 0.0;
    if (is("NH") && rho >= 290) f = 0.8;
    if (is("BS") && rho >= 290) f = 0.7;
    if (is("BS") && rho >= 450) f = 0.55;
    if (is("LH") && rho >= 290) f = 0.7;
    if (is("LH") && rho >= 450) f = 0.55;
    if (is("FSH") && rho >= 450)
      return 0.7;
    if (f < 0.01)
      f = 0.65 * std::sqrt(450.0 / rho) * std::sqrt(20.0 / (10.0 * size));
    return f;
  }
  if (is("NH"))
    return 0.8;
  if (is("BS"))
    return 0.7;
  if (is("LH"))
    return rho > 450 ? 0.7 : 0.5;
  return 0.0;
}

CString SoilBeddingEntryText(int id)
{
  if (id < 1 || id > kSoilBeddingCount)
    return CString();
  const SoilEntry& e = kSoils[id - 1];
  return CString(e.soil) + " \t" + e.range;
}

double SoilBeddingValue(int id)
{
  if (id < 1 || id > kSoilBeddingCount)
    return 0.0;
  return kSoils[id - 1].value;
}

double MasonryStrengthValue(int nStandard, int nSeries, double dStrength, int nSel1, int nSel2,
                            int nSel3, int nSel4)
{
  const double v = dStrength;
  if (nStandard == 9)
  {
    if (nSeries == 1)
      return kMasonryFirst[RowOfStrength(kMasonryFirstRows, 10, v)][MasonryColumn(nSel1, nSel2)];
    if (nSeries == 0)
    {
      if (v >= 1 && v <= 9) return 0.35 * v;
      if (v >= 11 && v <= 13) return 0.32 * v;
      if (v >= 16 && v <= 25) return 0.3 * v;
      return 0.0;
    }
    return 0.0;
  }
  if (nSel3 == 0)
  {
    const int column = (nSel2 >= 1 && nSel2 <= 3) ? nSel2 : 0;
    return kMasonryStone[StoneRow(nSel4, v)][column] / 2.67;
  }
  if (nSeries == 1)
  {
    if (nSel1 == 1)
      return ThinBedStep(v, nSel4 != 0) / 2.67;
    return kMasonryOther[RowOfStrength(kMasonryOtherRows, 12, v)][MasonryColumn(nSel1, nSel2)] / 2.67;
  }
  if (nSeries == 0)
    return v / 2.67;
  return 0.0;
}

void AngleHoleGauges(LPCTSTR profileName, double& dDiameter1, double& dDiameter2, double& dGauge1,
                     double& dGauge2, double& dGaugeLeg2)
{
  dDiameter1 = dDiameter2 = dGauge1 = dGauge2 = dGaugeLeg2 = 0.0;
  std::int64_t key = 0;
  for (const char* p = profileName ? profileName : ""; *p; ++p)
  {
    if (*p < '0' || *p > '9')
      continue;
    if (key > 100000000000LL)  // longer than any key of the table
      return;
    key = key * 10 + (*p - '0');
  }
  for (const AngleHoles& a : kAngleHoles)
  {
    if (a.key == key)
    {
      dDiameter1 = a.d1;
      dDiameter2 = a.d2;
      dGauge1 = a.w1;
      dGauge2 = a.w2;
      dGaugeLeg2 = a.wLeg2;
      return;
    }
  }
}
