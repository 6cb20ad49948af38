#include "C1LastTool.h"

#include "C1Exception.h"

namespace
{
int ZoneIndex(char Bereich, char first, char last)
{
  return (Bereich >= first && Bereich <= last) ? Bereich - first : -1;
}

// Flat roofs, zones F, G, H over the grid of each kind of eaves: c_pe,1 then c_pe,10.
struct FlatRow
{
  double cp1[3];
  double cp10[3];
};

const double kParapetGrid[3] = {0.025, 0.05, 0.10};  // hp/h
const FlatRow kParapet[3] = {
  {{-2.2, -2.0, -1.8}, {-1.6, -1.4, -1.2}},
  {{-1.8, -1.6, -1.4}, {-1.1, -0.9, -0.8}},
  {{-1.2, -1.2, -1.2}, {-0.7, -0.7, -0.7}},
};
const double kCurvedGrid[3] = {0.05, 0.10, 0.20};  // r/h
const FlatRow kCurved[3] = {
  {{-1.5, -1.2, -0.8}, {-1.0, -0.7, -0.5}},
  {{-1.8, -1.4, -0.8}, {-1.2, -0.8, -0.5}},
  {{-0.4, -0.3, -0.3}, {-0.4, -0.3, -0.3}},
};
const double kMansardGrid[3] = {30.0, 45.0, 60.0};  // degrees
const FlatRow kMansard[3] = {
  {{-1.5, -1.8, -1.9}, {-1.0, -1.2, -1.3}},
  {{-1.5, -1.9, -1.9}, {-1.0, -1.3, -1.3}},
  {{-0.3, -0.4, -0.5}, {-0.3, -0.4, -0.5}},
};
const double kSharp1[3] = {-2.5, -2.0, -1.2};
const double kSharp10[3] = {-1.8, -1.2, -0.7};

// Zone I of sharp eaves and parapets: +0.2 for pressure; for suction -0.6 under the German
// tables and under the Eurocode with the German annex (NormNAD 1), else -0.2.
double ZoneISharp(int iSogDruck, bool ec, int NormNAD)
{
  if (iSogDruck == 1)
    return 0.2;
  return (!ec || NormNAD == 1) ? -0.6 : -0.2;
}

double ZoneIPlain(int iSogDruck)
{
  return iSogDruck == 1 ? 0.2 : -0.2;
}
}  // namespace

double C1LastTool::CalcWindCPFlachdach(int iWindRichtg, int iSogDruck, char Bereich,
                                       double alpha, double A, double h, double hp, double r,
                                       double alphaMansard, int NormEC, int NormNAD)
{
  (void)iWindRichtg;  // a flat roof's zones turn with the wind
  (void)alpha;
  const bool ec = NormEC != 0;
  if (A <= 0.0)
    throw C1Exception("parameter A < 0", "C1LastTool::CalcWindCPultdach");
  if (iSogDruck != 1 && iSogDruck != 2)
    return 0.0;
  const int k = ZoneIndex(Bereich, 'F', 'I');
  if (k < 0)
    return 0.0;
  const bool zoneI = k == 3;

  // A kind of eaves counts from 1 cm on; below that the eaves are sharp, so that a tiny
  // parapet or radius never leaves the roof without suction.
  const bool parapet = hp > 0.01;
  const bool curved = r > 0.01;
  const bool mansard = alphaMansard > 0.01;

  double cp = 0.0;
  if (!parapet && !curved && !mansard) {
    const double one[1] = {0.0};
    cp = zoneI ? ZoneISharp(iSogDruck, ec, NormNAD)
               : CalcWindCP(0.0, A, &kSharp1[k], &kSharp10[k], one, 1, iSogDruck);
  }
  // With several kinds of eaves given the last one applies.
  if (parapet) {
    if (h <= 0.0) {
      if (ec)
        throw C1Exception("Gebauedehoehe>0.00", "C1LastTool::CalcWindCPultdach");
      throw C1Exception("parameter Gebauedehoehe < 0", "C1LastTool::CalcWindCPultdach");
    }
    cp = zoneI ? ZoneISharp(iSogDruck, ec, NormNAD)
               : CalcWindCP(hp / h, A, kParapet[k].cp1, kParapet[k].cp10, kParapetGrid, 3,
                            iSogDruck);
  }
  if (curved) {
    if (h <= 0.0) {
      if (ec)
        throw C1Exception("Gebauedehoehe>0.00",
                          "C1LastTool::CalcWindCPultdach; parameter Gebauedehoehe < 0");
      throw C1Exception("parameter Gebauedehoehe < 0", "C1LastTool::CalcWindCPultdach");
    }
    cp = zoneI ? ZoneIPlain(iSogDruck)
               : CalcWindCP(r / h, A, kCurved[k].cp1, kCurved[k].cp10, kCurvedGrid, 3,
                            iSogDruck);
  }
  if (mansard) {
    cp = zoneI ? ZoneIPlain(iSogDruck)
               : CalcWindCP(alphaMansard, A, kMansard[k].cp1, kMansard[k].cp10, kMansardGrid,
                            3, iSogDruck);
  }
  return cp;
}

namespace
{
// Mono-pitch roofs: one row per zone over the angle grid.
struct MonoRow
{
  double cp1[7];
  double cp10[7];
};

// German tables, grid 5, 10, 15, 30, 45, 60, 75.
const double kDinGrid[7] = {5, 10, 15, 30, 45, 60, 75};
const MonoRow kDin0Druck[3] = {  // F, G, H
  {{-2.5, -2.2, 0.2, 0.7, 0.7, 0.7, 0.8}, {-1.7, -1.3, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{-2.0, -1.7, 0.2, 0.7, 0.7, 0.7, 0.8}, {-1.2, -1.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{0.0, -0.7, 0.2, 0.4, 0.6, 0.7, 0.8}, {0.0, 0.2, 0.2, 0.4, 0.6, 0.7, 0.8}},
};
const MonoRow kDin0Sog[3] = {
  {{-2.5, -2.2, -2.0, -1.5, 0.7, 0.7, 0.8}, {-1.7, -1.3, -0.9, -0.5, 0.7, 0.7, 0.8}},
  {{-2.0, -1.7, -1.5, -1.5, 0.7, 0.7, 0.8}, {-1.2, -1.0, -0.8, -0.5, 0.7, 0.7, 0.8}},
  {{-1.2, 0.0, -0.3, -0.2, 0.6, 0.7, 0.8}, {-0.6, -0.4, -0.3, -0.2, 0.6, 0.7, 0.8}},
};
const MonoRow kDin180Sog[3] = {
  {{-2.5, -2.6, -2.8, -2.3, -1.3, -1.0, -1.0}, {-2.3, -2.4, -2.5, -1.1, -0.6, -0.5, -0.5}},
  {{-2.0, -2.0, -2.0, -1.5, -0.5, -0.5, -0.5}, {-1.3, -1.3, -1.3, -0.8, -0.5, -0.5, -0.5}},
  {{-1.2, -1.2, -1.2, -0.8, -0.7, -0.5, -0.5}, {-0.8, -0.8, -0.8, -0.8, -0.7, -0.5, -0.5}},
};
const MonoRow kDin90Sog[5] = {  // F at the lower eave, F at the higher eave, G, H, I
  {{-2.4, -2.4, -2.4, -2.0, -2.0, -2.0, -2.0}, {-2.1, -1.8, -1.6, -1.3, -1.3, -1.2, -1.2}},
  {{-2.6, -2.7, -2.9, -2.9, -2.4, -2.0, -2.0}, {-2.1, -2.2, -2.4, -2.1, -1.5, -1.2, -1.2}},
  {{-2.0, -2.2, -2.5, -2.0, -2.0, -2.0, -2.0}, {-1.8, -1.8, -1.9, -1.5, -1.4, -1.2, -1.2}},
  {{-1.2, -1.2, -1.2, -1.3, -1.3, -1.3, -1.3}, {-0.6, -0.7, -0.8, -1.0, -1.0, -1.0, -1.0}},
  {{-0.6, -0.6, -1.2, -1.2, -1.2, -1.2, -1.2}, {-0.6, -0.6, -0.7, -0.8, -0.9, -0.7, -0.5}},
};

// Eurocode tables (EN 1991-1-4 Tables 7.3a and 7.3b), grid 5, 15, 30, 45, 60, 75.
const double kEcGrid[6] = {5, 15, 30, 45, 60, 75};
// Pressure takes the standard's upper value (+0.0 for F, G and H at 5°, +0.8 at 75°), suction
// its lower one (−0.0 at 45°); at 60° and 75° the standard has one value, +0.7 and +0.8, for
// both.
const MonoRow kEc0Druck[3] = {
  {{0.0, 0.2, 0.7, 0.7, 0.7, 0.8}, {0.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{0.0, 0.2, 0.7, 0.7, 0.7, 0.8}, {0.0, 0.2, 0.7, 0.7, 0.7, 0.8}},
  {{0.0, 0.2, 0.4, 0.6, 0.7, 0.8}, {0.0, 0.2, 0.4, 0.6, 0.7, 0.8}},
};
const MonoRow kEc0Sog[3] = {
  {{-2.5, -2.0, -1.5, 0.0, 0.7, 0.8}, {-1.7, -0.9, -0.5, 0.0, 0.7, 0.8}},
  {{-2.0, -1.5, -1.5, 0.0, 0.7, 0.8}, {-1.2, -0.8, -0.5, 0.0, 0.7, 0.8}},
  {{-1.2, -0.3, -0.2, 0.0, 0.7, 0.8}, {-0.6, -0.3, -0.2, 0.0, 0.7, 0.8}},
};
const MonoRow kEc180Sog[3] = {
  {{-2.5, -2.8, -2.3, -1.3, -1.0, -1.0}, {-2.3, -2.5, -1.1, -0.6, -0.5, -0.5}},
  {{-2.0, -2.0, -1.5, -0.5, -0.5, -0.5}, {-1.3, -1.3, -0.8, -0.5, -0.5, -0.5}},
  {{-1.2, -1.2, -0.8, -0.7, -0.5, -0.5}, {-0.8, -0.9, -0.8, -0.7, -0.5, -0.5}},
};
const MonoRow kEc90Sog[5] = {
  {{-2.4, -2.4, -2.0, -2.0, -2.0, -2.0}, {-2.1, -1.6, -1.3, -1.3, -1.2, -1.2}},
  {{-2.6, -2.9, -2.9, -2.4, -2.0, -2.0}, {-2.1, -2.4, -2.1, -1.5, -1.2, -1.2}},
  {{-2.0, -2.5, -2.0, -2.0, -2.0, -2.0}, {-1.8, -1.9, -1.5, -1.4, -1.2, -1.2}},
  {{-1.2, -1.2, -1.3, -1.3, -1.3, -1.3}, {-0.6, -0.8, -1.0, -1.0, -1.0, -1.0}},
  {{-0.5, -1.2, -1.2, -1.2, -1.2, -0.5}, {-0.5, -0.7, -0.8, -0.9, -0.7, -0.5}},
};
}  // namespace

double C1LastTool::CalcWindCPultdach(int iWindRichtg, int iSogDruck, char Bereich, double alpha,
                                     double A, int iFTeil, int NormEC, int NormNAD)
{
  if (A <= 0.0)
    throw C1Exception("C1LastTool::CalcWindCPultdach; parameter A     < 0");
  // Below 5° the roof counts as flat with sharp eaves (German values in both forms).
  if (alpha < 4.99)
    return CalcWindCPFlachdach(iWindRichtg, iSogDruck, Bereich, alpha, A, 0.0, 0.0, 0.0, 0.0, 0,
                               NormNAD);
  if (iSogDruck != 1 && iSogDruck != 2)
    return 0.0;

  const bool ec = NormEC != 0;
  const MonoRow* row = nullptr;
  if (iWindRichtg == 1) {
    const int k = ZoneIndex(Bereich, 'F', 'H');
    if (k >= 0)
      row = &(ec ? (iSogDruck == 1 ? kEc0Druck : kEc0Sog) : (iSogDruck == 1 ? kDin0Druck : kDin0Sog))[k];
  } else if (iWindRichtg == 2 && iSogDruck == 2) {
    const int k = ZoneIndex(Bereich, 'F', 'H');
    if (k >= 0)
      row = &(ec ? kEc180Sog : kDin180Sog)[k];
  } else if (iWindRichtg == 3 && iSogDruck == 2) {
    int k = -1;
    if (Bereich == 'F' && (iFTeil == 1 || iFTeil == 2))
      k = iFTeil - 1;
    else if (Bereich >= 'G' && Bereich <= 'I')
      k = Bereich - 'G' + 2;
    if (k >= 0)
      row = &(ec ? kEc90Sog : kDin90Sog)[k];
  }
  if (!row)
    return 0.0;
  return ec ? CalcWindCP(alpha, A, row->cp1, row->cp10, kEcGrid, 6, iSogDruck)
            : CalcWindCP(alpha, A, row->cp1, row->cp10, kDinGrid, 7, iSogDruck);
}
